/*
 * Draws a random launch angle and velocity, redrawing each until it is large enough.
 */
#include "NewProblem.h"

#include <cmath>

namespace field2 {

Problem NewProblem(float seconds, const std::function<float(float)>& Rnd) {
    const float redrawArgument = seconds != 0 ? seconds : 1.0f;
    // A draw of 0.5 gives floor(48.5) = 48.
    double A = std::floor(95.0 * Rnd(seconds) + 1);
    while (A <= 15)
        A = std::floor(95.0 * Rnd(redrawArgument) + 1);
    double v = std::floor(800.0 * Rnd(seconds) + 1);
    while (v <= 99)
        v = std::floor(800.0 * Rnd(redrawArgument) + 1);
    return {A, v};
}

} // namespace field2
