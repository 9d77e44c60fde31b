#pragma once

#include <QString>

#include <algorithm>
#include <vector>

namespace testsupport {

// The last few events of a long run, numbered from its start, for a failure report. Older events
// are dropped: the seed replays the whole run, and a report of every event would grow with it.
class RecentEvents {
public:
    explicit RecentEvents(int kept) : kept_(std::max(kept, 1)) { ring_.reserve(std::size_t(kept_)); }

    void add(QString event) {
        if (ring_.size() < std::size_t(kept_))
            ring_.push_back(std::move(event));
        else
            ring_[std::size_t(count_ % kept_)] = std::move(event);
        ++count_;
    }
    // Events added since the start, kept or not.
    qint64 count() const { return count_; }
    // One line per kept event, oldest first: "  <number> <event>".
    QString lines() const {
        QString text;
        const qint64 first = count_ - qint64(ring_.size());
        for (qint64 n = first; n < count_; ++n)
            text += QStringLiteral("  %1 %2\n").arg(n + 1).arg(ring_[std::size_t(n % kept_)]);
        return text;
    }

private:
    int kept_;
    qint64 count_ = 0;
    std::vector<QString> ring_;
};

} // namespace testsupport
