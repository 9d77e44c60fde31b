/*
 * Collects the dots of a plot and turns them into the sentences a screen reader speaks. Drawing a
 * dot only makes it a candidate; describing it straight afterwards moves it into the kept list,
 * which the summary and the crossing texts read. Positions, radii and the visible area must share
 * one unit, as they are compared directly.
 */
#include "PlotRecord.h"

#include <NumberText.h>

#include <algorithm>
#include <cmath>

namespace lab {

namespace {

// How far the point c lies from the segment from a to b.
double distanceToSegment(QPointF c, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    // A segment of no length would divide by zero; it is measured from its point a instead.
    double along = length2 > 0 ? QPointF::dotProduct(c - a, ab) / length2 : 0;
    // Keeps the nearest point between the ends: from (0,0) to (10,0), c = (13,4) gives 1.3, held
    // to 1, so the distance is 5.
    along = std::clamp(along, 0.0, 1.0);
    const QPointF nearest = a + along * ab;
    return std::hypot(c.x() - nearest.x(), c.y() - nearest.y());
}

} // namespace

QString PlottedDot::spoken() const { return name + QStringLiteral(": ") + distances; }

void PlotRecord::drawn(QPointF centre, double radius, QColor color) {
    last_ = PlottedDot{centre, radius, color, 0, {}, {}};
}

bool PlotRecord::describeLast(double time, const QString& name, const QString& distances,
                              const QStringList& cells) {
    if (!last_)
        return false;
    PlottedDot dot = *last_;
    // The candidate is used up, so a second call without a new dot returns false.
    last_.reset();
    dot.time = time;
    dot.name = name;
    dot.distances = distances;
    dot.cells = cells;
    dots_.push_back(std::move(dot));
    return true;
}

void PlotRecord::clear() {
    last_.reset();
    dots_.clear();
    inputs_.clear();
}

QString PlotRecord::clearedText() { return tr("plot cleared"); }

QString PlotRecord::summary(const QRectF& visible) const {
    // Returns before `visible` is used, so PlotStop can pass an empty rectangle here.
    if (dots_.empty())
        return tr("nothing plotted");
    double first = dots_.front().time;
    double last = first;
    int right = 0, bottom = 0, left = 0, top = 0;
    for (const PlottedDot& dot : dots_) {
        first = std::min(first, dot.time);
        last = std::max(last, dot.time);
        // Each dot counts for one edge at most, right before bottom: with a visible area of 100 by
        // 100 from the origin, (120,130) counts only as right. The radius plays no part.
        const QPointF c = dot.centre;
        // A centre that is not a number lies on no edge of the field: it counts beyond the right.
        if (!(c.x() <= visible.right()))
            ++right;
        else if (!(c.y() <= visible.bottom()))
            ++bottom;
        else if (c.x() < visible.left())
            ++left;
        else if (c.y() < visible.top())
            ++top;
    }
    QString text;
    if (dots_.size() != 1)
        //: The count of dots has the language's plural forms; the times may have decimals.
        text = tr("%n dots, %1 to %2 seconds", nullptr, int(dots_.size()))
                   .arg(FormatNumber(first), FormatNumber(last));
    else if (first == 1)
        text = tr("1 dot, at 1 second");
    else
        text = tr("1 dot, at %1 seconds").arg(FormatNumber(first));
    QStringList beyond;
    if (right)
        //: How many of the dots lie beyond the edge.
        beyond << tr("%n beyond the right edge", nullptr, right);
    if (bottom)
        beyond << tr("%n beyond the bottom edge", nullptr, bottom);
    if (left)
        beyond << tr("%n beyond the left edge", nullptr, left);
    if (top)
        beyond << tr("%n beyond the top edge", nullptr, top);
    if (!beyond.isEmpty())
        text += QStringLiteral("; ") + beyond.join(QStringLiteral(", "));
    return text;
}

// Touching the ring counts, and so does passing inside it. The indices rise in drawing order and
// hold only until the record is cleared.
std::vector<int> PlotRecord::crossedBy(QPointF p1, QPointF p2) const {
    std::vector<int> crossed;
    for (int i = 0; i < int(dots_.size()); ++i)
        if (distanceToSegment(dots_[i].centre, p1, p2) <= std::abs(dots_[i].radius))
            crossed.push_back(i);
    return crossed;
}

QString PlotRecord::crossingText(QPointF p1, QPointF p2) const {
    QStringList names;
    for (int i : crossedBy(p1, p2))
        names << dots_[i].name;
    if (names.isEmpty())
        return {};
    if (names.size() == 1)
        return tr("on the dot at %1").arg(names.front());
    return tr("on the dots at %1").arg(names.join(QStringLiteral("; ")));
}

} // namespace lab
