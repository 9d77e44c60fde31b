#include "Trajectory2.h"

#include <NumberText.h>
#include <Surface.h> // PrintLabelText: the text a label's items make

#include <QCoreApplication>

#include <cmath>

namespace field2 {

namespace {

constexpr double kPi = 3.14; // the degree-to-radian conversion of this laboratory
constexpr double kGravity = 9.8;
constexpr double kHalfGravity = 0.5 * kGravity; // 4.9, in the height formula
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);

// Int(): the largest whole number not above x.
double Int(double x) { return std::floor(x); }

// The fixed part of a time label: "t=", translated, after the blanks given and before one more.
QString timeName(int blanksBefore) {
    //: The symbol of the time and its equals sign, before a time in seconds on the plot.
    return QString(blanksBefore, u' ') + QCoreApplication::translate("field2::Trajectory", "t=") + u' ';
}

std::optional<QString> labelText(Display display, int k, double tau) {
    using lab::PrintLabelText;
    switch (display) {
    case Display::None:
        return std::nullopt;
    case Display::IntervalOnly:
        return PrintLabelText({QStringLiteral(" "), double(k)});
    case Display::TimeOnly:
        return PrintLabelText({timeName(2), tau});
    case Display::TimeAndInterval:
        return PrintLabelText({QStringLiteral("  "), double(k), timeName(2), tau});
    }
    return std::nullopt;
}

} // namespace

Plot Trajectory(const Launch& launch) {
    Plot plot;
    const double H = launch.hMagnifier;
    const double V = launch.vMagnifier;
    const double n = launch.intervals;
    const double r = launch.angle * kPi / 180;
    const double vx = launch.velocity * std::cos(r);
    const double vy = launch.velocity * std::sin(r);
    const double T = 2 * vy / kGravity;

    // Without intervals there is no time interval to show and nothing to plot.
    if (n == 0)
        return plot;
    plot.timeInterval = lab::FormatNumber(lab::ParseNumber(lab::FormatNumber(Int(100 / n) / 100)));

    // The loop's end and step are fixed before the first pass, and which way the time is tested
    // depends on the step's sign. A step that is not a number counts as negative; either test
    // then fails at once.
    const double end = T;
    const double step = T / n;
    const bool upward = step >= 0;
    double t = 1 / n;
    int k = 0;
    plot.stop = Stop::LoopEnded;
    while (upward ? t <= end : t >= end) {
        ++k;
        // The answer tables have no slot for a 101st interval. This also ends a time that no
        // longer grows (a step lost in rounding) and positions that are not numbers.
        if (k > kLastInterval) {
            plot.stop = Stop::LastInterval;
            break;
        }
        const double y = vy * t - kHalfGravity * (t * t);
        const double screenY = kLaunchPoint.y() - V * y;
        if (screenY > kLaunchPoint.y()) {
            plot.stop = Stop::BelowGround;
            break;
        }
        const double x = vx * t;
        const double screenX = kLaunchPoint.x() + H * x;
        const double tau = Int(100 * t) / 100;

        Interval interval{k, t, x, y, std::nullopt, {}, labelText(launch.display, k, tau)};
        switch (launch.motion) {
        case Motion::VerticalOnly:
            if (t <= T / 2) {
                interval.dot = QPointF(kLaunchPoint.x(), screenY);
                interval.color = kRed;
            }
            break;
        case Motion::HorizontalAndVertical:
            interval.dot = QPointF(screenX, screenY);
            interval.color = kBlue;
            break;
        case Motion::HorizontalOnly:
            interval.dot = QPointF(screenX, kLaunchPoint.y());
            interval.color = kGreen;
            break;
        }
        plot.intervals.push_back(std::move(interval));
        t += step;
    }

    plot.landing = QPointF(kLaunchPoint.x() + H * (vx * t), kLaunchPoint.y());
    plot.flightLabel = lab::PrintLabelText({timeName(3), Int(T * 100) / 100});
    return plot;
}

} // namespace field2
