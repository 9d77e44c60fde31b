#pragma once

#include <FormBuilder.h>

#include <QRect>

#include <span>

namespace shell {
class MDIForm1;
}

namespace field2 {
// The window's design rows.
std::span<const lab::Control> designRows();
// The area the window's design covers, twips: its controls and its lines.
QRect designExtent();
// Registers Field 2 with the frame.
void registerWindows(shell::MDIForm1& frame);
} // namespace field2
