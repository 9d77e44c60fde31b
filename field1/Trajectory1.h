#pragma once

#include <QColor>
#include <QPointF>

#include <vector>

// The horizontal launch from the top of the elevation, in the window's twips.
namespace field1 {

enum class Motion { VerticalOnly, HorizontalOnly, HorizontalAndVertical };

inline constexpr QPointF kLaunchPoint{1300, 500};
inline constexpr double kDotRadius = 50;
inline constexpr int kPenWidth = 6;
// The answer tables end at slot 100, so a plot ends there too.
inline constexpr int kLastSecond = 100;

struct Second {
    int t;            // whole seconds since launch; the answer slot
    double fallen;    // metres below the launch height, 4.9 t^2
    double travelled; // metres from the launch point, v t
    QPointF dot;      // where the dot of the chosen motion is drawn, twips
    QColor color;
};

// One dot for each whole second t = 1, 2, ... up to T (at most 100): x = 1300 + v t,
// y = 500 + M 4.9 t^2, shown in the chosen motion only.
std::vector<Second> Trajectory(double velocity, double time, double magnifier, Motion motion);

// A new problem's velocity from a number r of the random sequence, 0 <= r < 1: n = Int(100 r + 1)
// from 1 to 100, v = 10 n, and v < 100 taken ten times over, so v is a multiple of 10 from 100
// to 1000.
int NewProblemVelocity(float r);

} // namespace field1
