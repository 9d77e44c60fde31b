#include "PlatformAnnouncements.h"

#include <QWidget>

namespace shell {

PlatformAnnouncements::PlatformAnnouncements(QWidget& frame)
    : frame_(frame), own_(platform::makeAnnouncer()), announcer_(own_.get()) {
    if (announcer_)
        lab::setAnnouncer(this);
}

PlatformAnnouncements::PlatformAnnouncements(QWidget& frame, platform::Announcer& announcer)
    : frame_(frame), announcer_(&announcer) {
    lab::setAnnouncer(this);
}

PlatformAnnouncements::~PlatformAnnouncements() {
    if (announcer_)
        lab::setAnnouncer(nullptr);
}

void PlatformAnnouncements::announce(QWidget*, const QString& text) {
    // The frame's own window: every other window of the program lives inside it. One that has no
    // window of the system's yet has nothing a screen reader could be reading.
    if (const WId window = frame_.internalWinId())
        announcer_->announce(std::uintptr_t(window), text.toStdU16String());
}

} // namespace shell
