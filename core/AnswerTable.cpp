/*
 * Stores and reads answers only once inside() accepts the index.
 */
#include "AnswerTable.h"

namespace lab {

bool AnswerTable::store(double k, double value) {
    if (!inside(k))
        return false;
    // The cast loses nothing, since inside() already refused 2.5 or NaN.
    slots_[static_cast<std::size_t>(k)] = value;
    return true;
}

std::optional<double> AnswerTable::read(double k) const {
    if (!inside(k))
        return std::nullopt;
    return slots_[static_cast<std::size_t>(k)];
}

} // namespace lab
