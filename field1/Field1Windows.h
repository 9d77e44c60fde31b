#pragma once

#include <QRect>

namespace shell {
class MDIForm1;
}

namespace field1 {
// The area the window's design covers, twips: its controls and its lines.
QRect designExtent();
// Registers Field 1 with the frame.
void registerWindows(shell::MDIForm1& frame);
} // namespace field1
