#pragma once

#include <array>
#include <optional>

namespace lab {

// One of the two program-wide answer tables: 101 slots, indices 0 to 100, each empty or holding a
// distance in metres. Nothing ever empties a slot.
class AnswerTable {
public:
    static constexpr int kFirst = 0;
    static constexpr int kLast = 100;

    // Stores into slot k; an index outside the table stores nothing and gives false.
    bool store(double k, double value);
    // Reads slot k; an index outside the table reads as an empty slot.
    std::optional<double> read(double k) const;

private:
    static bool inside(double k) { return k >= kFirst && k <= kLast && k == static_cast<int>(k); }
    std::array<std::optional<double>, kLast + 1> slots_{};
};

} // namespace lab
