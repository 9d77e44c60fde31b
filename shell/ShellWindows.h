#pragma once

namespace shell {
class MDIForm1;
// Registers the shell's own windows (welcome, general information, About) with the frame.
void registerWindows(MDIForm1& frame);
} // namespace shell
