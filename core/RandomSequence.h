#pragma once

#include <cstdint>

namespace lab {

// The program's one sequence of pseudo-random numbers, uniform on [0, 1) in single precision.
// It starts from the same state in every run, so the same clicks give the same problems.
class RandomSequence {
public:
    // A non-zero argument gives the next number of the sequence; 0 gives the number returned last
    // once more (before any draw, a fixed value of the sequence).
    float Rnd(float argument);

private:
    // A 32-bit linear congruential generator (Numerical Recipes' constants); its high 24 bits fill
    // the float's mantissa exactly, so every value is a multiple of 2^-24 below 1.
    static float toUnit(std::uint32_t state) { return static_cast<float>(state >> 8) / 16777216.0f; }

    std::uint32_t state_ = 0x2545F491u;
    float last_ = toUnit(0x2545F491u);
};

} // namespace lab
