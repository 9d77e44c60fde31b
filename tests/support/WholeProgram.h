#pragma once

#include <Field1Windows.h>
#include <Field2Windows.h>
#include <InstructionWindows.h>
#include <MDIForm1.h>
#include <Program.h>
#include <ShellWindows.h>

namespace testsupport {

// Every window registered, in a frame as big as a school screen, shown and loaded as at start-up.
// Exit from a menu leaves the test running.
struct WholeProgram {
    WholeProgram() {
        frame.endProgram = [] {};
        shell::registerWindows(frame);
        field1::registerWindows(frame);
        field2::registerWindows(frame);
        instructions::registerWindows(frame);
        frame.resize(1600, 1200);
        frame.showMaximized();
        frame.Form_Load();
    }

    lab::Program program;
    shell::MDIForm1 frame{program};
};

} // namespace testsupport
