/*
 * Computes a launch's dots second by second and picks new velocities; neither function keeps
 * state. The magnifier stretches only the drawn drop, so both distances stay in metres for every
 * motion.
 */
#include "Trajectory1.h"

#include <cmath>

namespace field1 {

std::vector<Second> Trajectory(double velocity, double time, double magnifier, Motion motion) {
    std::vector<Second> seconds;
    // T = 2.5 gives seconds 1 and 2; T below 1 gives none.
    for (int t = 1; t <= time && t <= kLastSecond; ++t) {
        const double fallen = 4.9 * (t * t);
        const double y = kLaunchPoint.y() + magnifier * fallen;
        const double x = kLaunchPoint.x() + velocity * t;
        Second s{t, fallen, velocity * t, {}, {}};
        switch (motion) {
        case Motion::VerticalOnly:
            s.dot = {kLaunchPoint.x(), y};
            s.color = QColor(255, 0, 0);
            break;
        case Motion::HorizontalOnly:
            s.dot = {x, kLaunchPoint.y()};
            s.color = QColor(0, 255, 0);
            break;
        case Motion::HorizontalAndVertical:
            s.dot = {x, y};
            s.color = QColor(0, 0, 255);
            break;
        }
        seconds.push_back(s);
    }
    return seconds;
}

int NewProblemVelocity(float r) {
    const int n = static_cast<int>(std::floor(100.0 * r + 1));
    const int v = 10 * n;
    // n = 9 gives 90, raised to 900; n = 10 gives 100, kept.
    return v < 100 ? 10 * v : v;
}

} // namespace field1
