#pragma once

#include <QRect>
#include <QScrollArea>

namespace shell {

class ChildForm;

// What holds a child window's form inside its frame window, and the one place where a window
// scrolls. While the form fits, the holder is invisible: no border, no scroll bars, the form fills
// it and looks as it would on its own. When the zoom makes the form's design extent larger than
// the space the frame gives it, scroll bars appear where it overflows, the mouse wheel scrolls, and
// whatever takes the keyboard focus is brought wholly into view (for the plot, its current dot).
// The form keeps its design geometry, left to right, in any language.
class FormScroller : public QScrollArea {
    Q_OBJECT
public:
    explicit FormScroller(ChildForm* form);

    ChildForm* form() const;
    // Takes the form's extent at the zoom now set as its least size: call after the form was
    // built or laid out again.
    void fitExtent();
    // Brings a rectangle in the form's pixels wholly into view where it fits, or as much of it as
    // fits from its top-left corner.
    void bringIntoView(const QRect& formRect);
    // Whether the form needs more room than it has, along either axis.
    bool overflows() const;

    QSize sizeHint() const override;

protected:
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void focusMoved(QWidget* now);
    void cursorMoved();
    // The part of `widget` that should be seen while it has the focus, in the form's pixels.
    QRect focusArea(QWidget* widget) const;
    void updateBars();
    void updateFocusPolicy();
    // The part of the form in view, in its pixels.
    QRect shownArea() const;

    // The part in view when last resized or scrolled.
    QRect shown_;
};

// The form a frame window holds, or null.
ChildForm* formIn(QWidget* frameWindowContent);

} // namespace shell
