#include "ShellWindows.h"

#include "MDIForm1.h"
#include "frmAbout.h"
#include "frmWelcome.h"
#include "frmhelp.h"

#include <memory>

namespace shell {

namespace {

// The windows share one platform, kept alive by the frame's factories that hand it out.
void registerWith(MDIForm1& frame, const std::shared_ptr<platform::Platform>& platform) {
    frame.registerWindow(WindowId::frmWelcome, [](MDIForm1& f) { return new frmWelcome(f); });
    frame.registerWindow(WindowId::frmhelp, [platform](MDIForm1& f) { return new frmhelp(f, *platform); });
    frame.registerWindow(WindowId::frmAbout,
                         [platform](MDIForm1& f) { return new frmAbout(f, f.program(), *platform); });
}

} // namespace

void registerWindows(MDIForm1& frame) { registerWith(frame, platform::makePlatform()); }

void registerWindows(MDIForm1& frame, platform::Platform& platform) {
    registerWith(frame, std::shared_ptr<platform::Platform>(&platform, [](platform::Platform*) {}));
}

} // namespace shell
