/*
 * Registers with the frame a factory that builds the Field 1 window on its program.
 */
#include "Field1Windows.h"

#include "frmField.h"

#include <MDIForm1.h>

namespace field1 {

void registerWindows(shell::MDIForm1& frame) {
    frame.registerWindow(shell::WindowId::frmField,
                         [](shell::MDIForm1& f) { return new frmField(f, f.program()); });
}

} // namespace field1
