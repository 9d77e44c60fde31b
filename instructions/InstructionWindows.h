#pragma once

namespace shell {
class MDIForm1;
}

namespace instructions {
// Registers the six instruction windows with the frame.
void registerWindows(shell::MDIForm1& frame);
} // namespace instructions
