/*
 * Sizes a label to its caption and turns a left press and release into Click. Caption, font and
 * sizing changes all lead to fit(). Emitting Click opens nothing by itself; OpenLink does that for
 * its caller.
 */
#include "LinkLabel.h"

#include <QMouseEvent>

namespace shell {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextInteractionFlags(Qt::NoTextInteraction);
    // The pointer stays the plain arrow over the link, and the keyboard never reaches it.
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
}

void LinkLabel::setAutoSize(bool on) {
    autoSize_ = on;
    fit();
}

// Hides QLabel::setText, which is not virtual: a call through a QLabel pointer changes the caption
// without fit().
void LinkLabel::setText(const QString& text) {
    QLabel::setText(text);
    fit();
}

void LinkLabel::setUpLink(const QString& address) {
    setAutoSize(true);
    setText(address);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(pal);
    QFont underlined = font();
    underlined.setUnderline(true);
    // The font change reaches changeEvent, which fits the box again.
    setFont(underlined);
}

void LinkLabel::fit() {
    if (!autoSize_)
        return;
    setWordWrap(false);
    resize(sizeHint());
}

void LinkLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fit();
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left is held clears this, so that click is dropped.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    // Emitted last, once pressed_ is reset.
    if (click)
        emit Click();
}

void OpenLink(platform::WebBrowser& browser, const QString& address) {
    browser.openAddress(address.toLocal8Bit().toStdString());
}

} // namespace shell
