#pragma once

#include <QString>

namespace shell::platform {

// The message box of the platforms drawn by Qt (the Linux desktop and the web): OK only, no icon,
// plain text. It is shown and this returns at once; the box stays modal to the whole program until it
// is dismissed and then deletes itself. No nested event loop waits for it, since a browser page has
// none to give.
void showQtMessage(const QString& text, const QString& title);

} // namespace shell::platform
