#pragma once

namespace shell {
class MDIForm1;
}

namespace field2 {
// Registers Field 2 with the frame.
void registerWindows(shell::MDIForm1& frame);
} // namespace field2
