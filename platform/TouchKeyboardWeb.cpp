// For the web page's on-screen keyboard (packaging/web/arcwise-page.js): after a tap, the page asks
// whether the program's keyboard focus is in a box that takes text, and if so gives the focus to a
// text field of its own, which brings up a touch device's keyboard whatever the browser says it is.
// What is typed there reaches the program as the keys it would have had.

#include <QApplication>
#include <QWidget>

#include <emscripten/bind.h>

namespace {

bool textFocused()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus->isEnabled() && focus->testAttribute(Qt::WA_InputMethodEnabled);
}

} // namespace

EMSCRIPTEN_BINDINGS(arcwise_touch_keyboard) { emscripten::function("arcwiseTextFocused", &textFocused); }
