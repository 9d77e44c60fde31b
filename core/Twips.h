#pragma once

#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QtGlobal>

#include <array>

// Design measures are twips, 1/1440 inch: 15 to a logical pixel at 96 dots per inch, times the zoom.
namespace lab {

inline constexpr double kTwipsPerPixel = 15.0;

// The zoom steps, in percent. The zoom is one number for the whole program: every conversion of a
// design measure to pixels below multiplies by it, so windows, fonts, pens and drawings all grow
// together while the values in twips stay what they are.
inline constexpr std::array<int, 12> kZoomSteps = {50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300};

int zoomPercent();
double zoomFactor();
// Sets the zoom to the step nearest `percent`. Open windows are not told: the frame applies the
// new zoom to them.
void setZoomPercent(int percent);
// The step nearest `percent`; halfway between two steps, the larger. Non-finite values give 100.
int nearestZoomStep(double percent);
// The next step up (direction > 0) or down (direction < 0) from `percent`, held at the ends.
int neighbouringZoomStep(int percent, int direction);
// The largest step at which a design of `designTwips` fits into `availablePixels`; the smallest step
// when none does.
int fittingZoomStep(QSizeF availablePixels, QSizeF designTwips);

inline double toPixels(double twips) { return twips / kTwipsPerPixel * zoomFactor(); }
inline int toPixelsRounded(double twips) { return qRound(toPixels(twips)); }
inline QRect toPixels(int left, int top, int width, int height) {
    return {toPixelsRounded(left), toPixelsRounded(top), toPixelsRounded(width), toPixelsRounded(height)};
}
inline double toTwips(double pixels) { return pixels / zoomFactor() * kTwipsPerPixel; }
// A measure the design gives in pixels (a pen width), at the zoom.
inline double zoomedPixels(double designPixels) { return designPixels * zoomFactor(); }

} // namespace lab
