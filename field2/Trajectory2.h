#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

// The launch at an angle from the ground, in the window's twips.
namespace field2 {

enum class Motion { VerticalOnly, HorizontalAndVertical, HorizontalOnly };
enum class Display { None, IntervalOnly, TimeOnly, TimeAndInterval };

// The left end of the ground line.
inline constexpr QPointF kLaunchPoint{1500, 6000};
inline constexpr double kDotRadius = 50;
inline constexpr int kOpeningPenWidth = 5;
inline constexpr int kPlotPenWidth = 4;
// The answer tables end at slot 100, so a plot ends at its 101st interval.
inline constexpr int kLastInterval = 100;

// What a plot reads from the window's boxes and options.
struct Launch {
    double angle = 0;      // degrees
    double velocity = 0;   // metres per second
    double intervals = 0;  // n
    double hMagnifier = 0; // twips per metre
    double vMagnifier = 0; // twips per metre
    Motion motion = Motion::HorizontalAndVertical;
    Display display = Display::None;
};

struct Interval {
    int k;                      // the interval number; its answer slot
    double t;                   // seconds since launch
    double x;                   // metres forward
    double y;                   // metres of height
    std::optional<QPointF> dot; // none once "Vertical Only" is past the top of the flight
    QColor color;
    // The label's text as PrintLabel writes it at the dot; none when no label is shown.
    std::optional<QString> label;
};

enum class Stop {
    NoIntervals,  // n is 0: the time interval has no value, nothing is plotted
    LoopEnded,    // t went past the flight time (also when no interval ran at all)
    BelowGround,  // a position fell below the ground line
    LastInterval, // the 101st interval has no answer slot
};

struct Plot {
    Stop stop = Stop::NoIntervals;
    QString timeInterval; // the "Time Int.(sec)" box: 1/n cut to two decimals
    std::vector<Interval> intervals;
    // One step past the last plotted interval, on the ground line.
    QPointF landing;
    // Written at the landing marker: "   t= " and the flight time cut to two decimals.
    QString flightLabel;
};

// The plot of one press of Start/Plot. The time runs from 1/n in steps of T/n (T the flight
// time), added one to the next; pi is taken as 3.14. Positions map to the screen as
// x = 1500 + H x, y = 6000 - V y.
Plot Trajectory(const Launch& launch);

} // namespace field2
