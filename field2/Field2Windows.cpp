#include "Field2Windows.h"

namespace field2 {

void registerWindows(shell::MDIForm1&) {}

} // namespace field2
