#include "ShellWindows.h"

#include "MDIForm1.h"
#include "frmWelcome.h"

namespace shell {

void registerWindows(MDIForm1& frame) {
    frame.registerWindow(WindowId::frmWelcome, [](MDIForm1& f) { return new frmWelcome(f); });
}

} // namespace shell
