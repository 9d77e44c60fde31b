#include "InstructionWindows.h"

namespace instructions {

void registerWindows(shell::MDIForm1&) {}

} // namespace instructions
