// Announcements in a web browser: the page's live region (AccessibilityWeb.cpp), which the browser's
// screen readers speak without the focus moving. The page has no announcer while its mirror is off.

#include "AccessibilityWeb.h"
#include "Announcer.h"

#include <QString>

namespace shell::platform {

namespace {

class PageAnnouncer final : public Announcer {
public:
    void announce(std::uintptr_t, const std::u16string& text) override { announceOnPage(QString::fromStdU16String(text).toUtf8().constData()); }
};

} // namespace

std::unique_ptr<Announcer> makeAnnouncer() {
    if (!startWebAccessibility())
        return nullptr;
    return std::make_unique<PageAnnouncer>();
}

} // namespace shell::platform
