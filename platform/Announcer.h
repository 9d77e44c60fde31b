#pragma once

// Asking a screen reader to say something without moving the focus, as the operating system offers
// it: on Windows a UI Automation notification (AnnouncerWin32.cpp). Where the screen readers read the
// accessibility tree's own notifications instead (AT-SPI on Linux), there is no announcer and the
// program keeps to those. Free of Qt, as Platform.h is, so that the Windows file needs nothing else.

#include <cstdint>
#include <memory>
#include <string>

namespace shell::platform {

class Announcer {
public:
    virtual ~Announcer() = default;
    // Has a listening screen reader say `text` (UTF-16), raised on the window whose native handle is
    // `window`. Nothing happens while no screen reader listens, nor where the system lacks the call.
    virtual void announce(std::uintptr_t window, const std::u16string& text) = 0;
};

// The system's announcer, or null where announcements go through the accessibility tree.
std::unique_ptr<Announcer> makeAnnouncer();

} // namespace shell::platform
