// The end of the program on the desktop (Linux and Windows); the web's is in PlatformWeb.cpp.
#include "ProgramEnd.h"

#include <QCoreApplication>

namespace shell::platform {

void endOfProgram() { QCoreApplication::exit(0); }

} // namespace shell::platform
