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
    int t;              // whole seconds since launch; the answer slot
    double fallen;      // metres below the launch height, 4.9 t^2
    double travelled;   // metres from the launch point, v t
    QPointF dot;        // where the dot of the chosen motion is drawn, twips
    QColor color;
};

// One dot for each whole second t = 1, 2, ... up to T (at most 100): x = 1300 + v t,
// y = 500 + M 4.9 t^2, shown in the chosen motion only.
std::vector<Second> Trajectory(double velocity, double time, double magnifier, Motion motion);

} // namespace field1
