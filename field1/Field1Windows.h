#pragma once

namespace shell {
class MDIForm1;
}

namespace field1 {
// Registers Field 1 with the frame.
void registerWindows(shell::MDIForm1& frame);
} // namespace field1
