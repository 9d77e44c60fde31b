#pragma once

#include <functional>

namespace field2 {

struct Problem {
    double angle;    // whole degrees, 16 to 95
    double velocity; // whole metres per second, 100 to 800
};

// A fresh launch from the program's random sequence. Every draw passes the seconds of the time of
// day; an angle of 15 or less or a velocity of 99 or less is drawn again. At second 0 the sequence
// gives its last number once more, so a redraw there asks for the next one instead: otherwise a
// rejected number would come back for ever.
Problem NewProblem(float seconds, const std::function<float(float)>& Rnd);

} // namespace field2
