/*
 * Steps a 32-bit state by wrapping unsigned arithmetic; argument 0 leaves it alone.
 */
#include "RandomSequence.h"

namespace lab {

float RandomSequence::Rnd(float argument) {
    if (argument != 0) {
        state_ = state_ * 1664525u + 1013904223u;
        last_ = toUnit(state_);
    }
    return last_;
}

} // namespace lab
