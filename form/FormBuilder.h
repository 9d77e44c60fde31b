#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

#include "Fonts.h"
#include <Twips.h>

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <span>

namespace lab {

class DesignRows;

// A picture of the program's resources at the zoom: at 100 % its own pixels, otherwise smoothly
// scaled by the zoom.
QPixmap designPicture(const QString& resource, const Zoom& zoom);

enum class Kind { Button, TextBox, Label, Frame, Option, HScroll, VScroll, Picture };

// One row of a window's design table. Positions and sizes are twips from the top-left corner of the
// window's client area, or of the frame named in `container`.
struct Control {
    Kind kind;
    const char* name;
    // Caption, box text, or a scroll bar's spoken name. Captions and spoken names are written in
    // English and marked for translation where the row is written (QT_TRANSLATE_NOOP, with the
    // window's context); the builder shows them translated. Box texts are shown as written.
    QString text;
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

// The area the rows placed on the window itself cover, in twips (rows inside a frame lie within it).
QRect designExtent(std::span<const Control> rows);
// The same, with the window's line controls (rows with `from` and `to` in twips) taken in.
template <class LineRows> QRect designExtent(std::span<const Control> rows, const LineRows& lines) {
    QRect extent = designExtent(rows);
    for (const auto& line : lines)
        extent |= QRectF(line.from, line.to).normalized().toAlignedRect();
    return extent;
}

// The row named `name` among a window's design rows (its controls or its lines). Every caller names
// a row of its own window's source, so a name that is not there is a fault of that source.
template <class Rows> const auto& designRow(const Rows& rows, std::string_view name) {
    const auto row = std::find_if(std::begin(rows), std::end(rows), [name](const auto& r) { return name == r.name; });
    Q_ASSERT_X(row != std::end(rows), "designRow", "no design row of that name");
    return *row;
}

// Turns design rows into widgets on a window. Plain labels placed directly on a drawing surface
// (a LabelSurface) are painted by it (the plot lies over them); everything else becomes a child widget, stacked and
// ordered for the keyboard in the order of the rows. Captions and spoken names are translated in
// `context`, the window's translation context; without one they are shown as written.
//
// The root keeps the rows it was built from, so that the window can be laid out again from them at
// another zoom (applyZoom): places, sizes and fonts change, what the controls hold does not.
class FormBuilder {
public:
    // The root is laid out at `zoom`, the program's, which must outlive it.
    FormBuilder(QWidget* root, const Zoom& zoom, const char* context = nullptr);

    void build(std::span<const Control> rows);
    // The root's own font, which what is not built from rows inherits.
    void setRootFont(const FontSpec& font);
    // A widget made by hand, at a design place in twips; its size is its own.
    void place(QWidget* widget, int left, int top);

    // Lays out every window built by a FormBuilder under `window` (and `window` itself) again from its
    // design at the zoom it was built with, as that zoom stands now, and has every drawing surface there draw at it.
    static void applyZoom(QWidget* window);
    // What the rows built under `window` (and `window` itself) cover as they stand now, with the
    // lines and plain labels of its surfaces, in `window`'s pixels: the room the window needs to be
    // seen whole.
    static QRect extent(QWidget* window);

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
    Control translated(const Control& row) const;

    QWidget* root_;
    const Zoom& zoom_;
    const char* context_;
    DesignRows* design_;
    QHash<QString, QWidget*> widgets_;
    QHash<QString, QString> captions_;
    QHash<QString, QString> containers_;
};

} // namespace lab
