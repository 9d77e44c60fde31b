#pragma once

#include "Announcer.h"

#include <PlotStop.h>

#include <memory>

class QWidget;

namespace shell {

// The system's own announcements, where it has them (platform::makeAnnouncer): while this lives,
// lab::announce() hands every message to the system's announcer, raised on the frame's window. Where
// the system has none, announce() keeps to the accessibility tree's notifications.
class PlatformAnnouncements final : public lab::Announcer {
public:
    explicit PlatformAnnouncements(QWidget& frame);
    // With the given announcer, not owned (a test's).
    PlatformAnnouncements(QWidget& frame, platform::Announcer& announcer);
    ~PlatformAnnouncements() override;
    PlatformAnnouncements(const PlatformAnnouncements&) = delete;
    PlatformAnnouncements& operator=(const PlatformAnnouncements&) = delete;

    void announce(QWidget* fallback, const QString& text) override;

private:
    QWidget& frame_;
    std::unique_ptr<platform::Announcer> own_;
    platform::Announcer* announcer_;
};

} // namespace shell
