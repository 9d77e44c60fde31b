/*
 * Chooses zoom steps by scanning kZoomSteps, relying on its ascending order.
 */
#include "Twips.h"

#include <algorithm>
#include <cmath>

namespace lab {

int nearestZoomStep(double percent) {
    if (!std::isfinite(percent))
        return 100;
    int best = kZoomSteps.front();
    // With <= the later, larger step wins a tie: 105 is 5 away from both 100 and 110 and gives
    // 110.
    for (int step : kZoomSteps)
        if (std::abs(step - percent) <= std::abs(best - percent))
            best = step;
    return best;
}

int neighbouringZoomStep(int percent, int direction) {
    // The search cannot miss, since nearestZoomStep returns an entry of the table.
    const auto at = std::find(kZoomSteps.begin(), kZoomSteps.end(), nearestZoomStep(percent));
    if (direction > 0)
        return at + 1 == kZoomSteps.end() ? *at : *(at + 1);
    if (direction < 0)
        return at == kZoomSteps.begin() ? *at : *(at - 1);
    return *at;
}

int fittingZoomStep(QSizeF availablePixels, QSizeF designTwips) {
    int fitting = kZoomSteps.front();
    // The last step that fits is the largest.
    for (int step : kZoomSteps) {
        const double scale = step / 100.0 / kTwipsPerPixel;
        if (designTwips.width() * scale <= availablePixels.width() &&
            designTwips.height() * scale <= availablePixels.height())
            fitting = step;
    }
    return fitting;
}

} // namespace lab
