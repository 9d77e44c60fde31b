#pragma once

namespace shell::platform {

// Ends the program once its windows are closed: on the desktop the event loop returns and the program
// exits; a web page, whose loop never returns, shows instead that Arcwise has ended.
void endOfProgram();

} // namespace shell::platform
