/*
 * Registers a factory with the frame that builds the Field 2 window on request.
 */
#include "Field2Windows.h"

#include "frmField2.h"

#include <MDIForm1.h>

namespace field2 {

void registerWindows(shell::MDIForm1& frame) {
    frame.registerWindow(shell::WindowId::frmField2,
                         [](shell::MDIForm1& f) { return new frmField2(f, f.program()); });
}

} // namespace field2
