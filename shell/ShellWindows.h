#pragma once

namespace shell {
class MDIForm1;
namespace platform {
class Platform;
}
// Registers the shell's own windows (welcome, general information, About) with the frame; they use
// the platform the program runs on.
void registerWindows(MDIForm1& frame);
// The same with a platform of the caller's, which must outlive the frame's windows.
void registerWindows(MDIForm1& frame, platform::Platform& platform);
} // namespace shell
