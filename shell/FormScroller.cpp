#include "FormScroller.h"

#include "ChildForm.h"

#include <FormBuilder.h>

#include <QAccessibleWidget>
#include <QApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace shell {

namespace {

// The first value of a bar that shows [start, start + length) within a view `view` long, moving
// as little as it can from `value`; a part longer than the view shows from its start.
int scrolledTo(int value, int view, int start, int length) {
    if (length >= view || start < value)
        return start;
    if (start + length > value + view)
        return start + length - view;
    return value;
}

bool hasTabStop(const QWidget* form) {
    const QList<QWidget*> children = form->findChildren<QWidget*>();
    return std::any_of(children.begin(), children.end(), [form](const QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(form);
    });
}

// What a screen reader reads of the holder: what Qt reads of any scroll area (the view, the bars'
// holders while the bars show, the corner), with the index of a child checked. Qt 6.4's own
// interface for a scroll area, QAccessibleAbstractScrollArea, makes that list afresh on each call
// and its child(index) reads it at `index` unchecked. A screen reader counts the children, then
// asks for each; the bars go meanwhile as soon as the window closes or the zoom lets the form fit,
// and the request, already queued at the accessibility bridge, reads past the list's end: the
// bridge then hands whatever stale pointer the heap holds there to QAccessible, and the program
// dies. Here an index out of range gives no child.
class ScrollerAccessible : public QAccessibleWidget {
public:
    explicit ScrollerAccessible(FormScroller* scroller) : QAccessibleWidget(scroller, QAccessible::Client) {}

    bool isValid() const override { return QAccessibleWidget::isValid() && scroller()->viewport(); }
    int childCount() const override { return int(parts().size()); }
    QAccessibleInterface* child(int index) const override {
        return QAccessible::queryAccessibleInterface(parts().value(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(parts().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (!scroller()->isVisible())
            return nullptr;
        for (QWidget* part : parts())
            if (QRect(part->mapToGlobal(QPoint(0, 0)), part->size()).contains(x, y))
                return QAccessible::queryAccessibleInterface(part);
        return nullptr;
    }

private:
    FormScroller* scroller() const { return static_cast<FormScroller*>(widget()); }
    QWidgetList parts() const {
        QWidgetList parts;
        if (QWidget* view = scroller()->viewport())
            parts << view;
        for (QScrollBar* bar : {scroller()->horizontalScrollBar(), scroller()->verticalScrollBar()})
            if (bar && bar->isVisible())
                parts << bar->parentWidget();
        if (QWidget* corner = scroller()->cornerWidget(); corner && corner->isVisible())
            parts << corner;
        return parts;
    }
};

QAccessibleInterface* scrollerAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(FormScroller::staticMetaObject.className()))
        return new ScrollerAccessible(static_cast<FormScroller*>(object));
    return nullptr;
}

} // namespace

FormScroller::FormScroller(ChildForm* form) {
    static const bool factoryInstalled = (QAccessible::installFactory(&scrollerAccessible), true);
    Q_UNUSED(factoryInstalled);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // Not a stop of its own unless the form has none and must scroll; see updateFocusPolicy.
    setFocusPolicy(Qt::NoFocus);
    // The design places every control from the left edge: a right-to-left language would
    // otherwise start the view at the form's right end. The form keeps the program's direction.
    form->setLayoutDirection(form->layoutDirection());
    setLayoutDirection(Qt::LeftToRight);
    // The holder shows nothing of its own: the form's palette reaches what the form leaves
    // uncovered, should it ever be smaller than its view.
    setPalette(form->palette());
    viewport()->setPalette(form->palette());
    setWidget(form);
    fitExtent();
    updateBars();

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
    // A focused control that moves its own point of interest (the plot's current dot) tells the
    // input method, as a text box does with its cursor.
    connect(QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged, this,
            &FormScroller::cursorMoved);
}

ChildForm* FormScroller::form() const { return qobject_cast<ChildForm*>(widget()); }

void FormScroller::fitExtent() {
    ChildForm* shown = form();
    if (!shown || !shown->opensMaximized())
        return; // its frame window fixes its size from the design
    const QRect extent = lab::FormBuilder::extent(shown);
    shown->setMinimumSize(std::max(0, extent.right() + 1), std::max(0, extent.bottom() + 1));
    updateBars();
    updateFocusPolicy();
}

bool FormScroller::overflows() const {
    const QWidget* shown = widget();
    if (!shown)
        return false;
    const QSize needed = shown->minimumSize().expandedTo(shown->isVisible() ? shown->size() : QSize());
    return needed.width() > maximumViewportSize().width() || needed.height() > maximumViewportSize().height();
}

void FormScroller::bringIntoView(const QRect& formRect) {
    if (!widget() || formRect.isEmpty())
        return;
    // The bars' ranges follow the form's size only once the layout has run.
    QApplication::sendPostedEvents(this, QEvent::LayoutRequest);
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    h->setValue(scrolledTo(h->value(), viewport()->width(), formRect.left(), formRect.width()));
    v->setValue(scrolledTo(v->value(), viewport()->height(), formRect.top(), formRect.height()));
}

QSize FormScroller::sizeHint() const {
    // The form's own: its fixed design size where it has one, so that its frame window is measured
    // around it, else whatever the form says (often nothing), as if the form stood there alone. Qt's
    // scroll area would bound its hint to a few dozen lines of text.
    const QWidget* shown = widget();
    if (!shown)
        return QScrollArea::sizeHint();
    if (shown->minimumSize() == shown->maximumSize())
        return shown->minimumSize();
    return shown->sizeHint();
}

bool FormScroller::focusNextPrevChild(bool next) {
    // Qt's scroll area would follow Tab with margins of its own choosing; focusMoved brings the
    // new control into view for every way the focus moves, Tab included.
    return QWidget::focusNextPrevChild(next);
}

QRect FormScroller::shownArea() const {
    return widget() ? QRect(-widget()->pos(), viewport()->size()) : QRect();
}

void FormScroller::scrollContentsBy(int dx, int dy) {
    QScrollArea::scrollContentsBy(dx, dy);
    shown_ = shownArea();
}

void FormScroller::resizeEvent(QResizeEvent* event) {
    updateBars();
    QScrollArea::resizeEvent(event);
    updateFocusPolicy();
    // The control with the focus stays in view, also where the window was given the focus before
    // it had its size.
    if (QWidget* focused = widget() ? widget()->focusWidget() : nullptr)
        bringIntoView(focusArea(focused));
    // What a smaller window no longer shows is painted afresh when it comes back, as on a window
    // that shrinks; moving the view with the bars keeps the drawing.
    const QRect before = std::exchange(shown_, shownArea());
    const QRegion lost = QRegion(before) - QRegion(shown_);
    if (ChildForm* shownForm = form(); shownForm && !lost.isEmpty() && !before.isEmpty())
        shownForm->uncovered(lost & shownForm->rect());
}

QRect FormScroller::focusArea(QWidget* focused) const {
    const QWidget* shown = widget();
    const QRect whole(focused->mapTo(shown, QPoint(0, 0)), focused->size());
    if (whole.width() <= viewport()->width() && whole.height() <= viewport()->height())
        return whole;
    // Longer than the view along an axis (a tall scroll bar, the plot): along that axis, the part
    // it points at (the plot's current dot), where it names one.
    const QRect named = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (named.isEmpty())
        return whole;
    const QRect part = named.translated(whole.topLeft());
    QRect area = whole;
    if (whole.width() > viewport()->width())
        area.setLeft(part.left()), area.setWidth(part.width());
    if (whole.height() > viewport()->height())
        area.setTop(part.top()), area.setHeight(part.height());
    return area;
}

void FormScroller::focusMoved(QWidget* now) {
    if (!now || !widget() || !widget()->isAncestorOf(now))
        return;
    // A click has chosen what it pressed on: the view stays where the pointer is.
    if (QApplication::mouseButtons() != Qt::NoButton)
        return;
    bringIntoView(focusArea(now));
}

void FormScroller::cursorMoved() {
    QWidget* focused = QApplication::focusWidget();
    if (focused && widget() && widget()->isAncestorOf(focused))
        bringIntoView(focusArea(focused));
}

void FormScroller::updateBars() {
    // Where the form fits its room, no bar may come and go on the way: the scroll area would show
    // them while it is measured at its first small size, lay the form out around them, and paint
    // them, only to take them away again once it has its room.
    const Qt::ScrollBarPolicy policy = overflows() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
}

void FormScroller::updateFocusPolicy() {
    // A window with no control of its own (an instruction text) scrolls from the keyboard with the
    // arrow and page keys once it needs to; while it fits, it is no stop at all.
    const QWidget* shown = widget();
    const bool scrollsFromKeyboard = shown && overflows() && !hasTabStop(shown);
    setFocusPolicy(scrollsFromKeyboard ? Qt::StrongFocus : Qt::NoFocus);
}

ChildForm* formIn(QWidget* frameWindowContent) {
    if (auto* scroller = qobject_cast<FormScroller*>(frameWindowContent))
        return scroller->form();
    return qobject_cast<ChildForm*>(frameWindowContent);
}

} // namespace shell
