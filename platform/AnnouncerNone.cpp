// Where screen readers hear the accessibility tree's own notifications (AT-SPI), the program makes
// those itself (lab::announce) and needs no announcer of the system's.

#include "Announcer.h"

namespace shell::platform {

std::unique_ptr<Announcer> makeAnnouncer() { return nullptr; }

} // namespace shell::platform
