#pragma once

#include "Twips.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QWidget>

#include <span>

namespace lab {

class Surface;

enum class Kind { Button, TextBox, Label, Frame, Option, HScroll, VScroll, Picture };

// One row of a window's design table. Positions and sizes are twips from the top-left corner of the
// window's client area, or of the frame named in `container`.
struct Control {
    Kind kind;
    const char* name;
    QString text; // caption, box text, or a scroll bar's spoken name
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    FontSpec font{};
    QColor back{};
    QColor fore{};
    const char* container = nullptr;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    int minimum = 0;
    int maximum = 0;
    int value = 0;
    bool selected = false;
    // The label whose caption names this control for a screen reader (boxes, scroll bars); a label
    // inside a frame is spoken after the frame's caption.
    const char* labelledBy = nullptr;
};

// Turns design rows into widgets on a window. Plain labels placed directly on a Surface are
// painted by it (the plot lies over them); everything else becomes a child widget, stacked and
// ordered for the keyboard in the order of the rows.
class FormBuilder {
public:
    explicit FormBuilder(QWidget* root) : root_(root) {}

    void build(std::span<const Control> rows);

    QWidget* widget(const char* name) const { return widgets_.value(QLatin1String(name)); }
    template <class W> W* get(const char* name) const {
        auto* w = qobject_cast<W*>(widget(name));
        Q_ASSERT_X(w, "FormBuilder::get", name);
        return w;
    }

private:
    QWidget* make(const Control& row, QWidget* parent);
    QString accessibleName(const Control& row) const;
    QString spokenCaption(const QString& label) const;

    QWidget* root_;
    QHash<QString, QWidget*> widgets_;
    QHash<QString, QString> captions_;
    QHash<QString, QString> containers_;
};

} // namespace lab
