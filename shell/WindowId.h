#pragma once

namespace shell {

// Every child window of the frame, addressed by its name. Each exists at most once.
enum class WindowId {
    frmWelcome,
    frmhelp,
    frmAbout,
    frmField,
    frmField2,
    frmHelp2,
    frmTheory1,
    frmHelp4,
    frmHelp5,
    frmthe2,
    frmHelp6,
};

} // namespace shell
