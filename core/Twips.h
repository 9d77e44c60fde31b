#pragma once

#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QtGlobal>

#include <array>

// Design measures are twips, 1/1440 inch: 15 to a logical pixel at 96 dots per inch, times the zoom.
namespace lab {

inline constexpr double kTwipsPerPixel = 15.0;

// The zoom steps, in percent.
inline constexpr std::array<int, 12> kZoomSteps = {50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300};

// The step nearest `percent`; halfway between two steps, the larger. Non-finite values give 100.
int nearestZoomStep(double percent);
// The next step up (direction > 0) or down (direction < 0) from `percent`, held at the ends.
int neighbouringZoomStep(int percent, int direction);
// The largest step at which a design of `designTwips` fits into `availablePixels`; the smallest step
// when none does.
int fittingZoomStep(QSizeF availablePixels, QSizeF designTwips);

// The program's zoom, one of the steps: every conversion of a design measure to pixels multiplies
// by it, so windows, fonts, pens and drawings all grow together while the values in twips stay what
// they are. It is state of the program, which holds the one its windows are laid out at and hands
// it to what converts; made alone it is 100 %.
class Zoom {
public:
    int percent() const { return percent_; }
    double factor() const { return percent_ / 100.0; }
    // Sets the zoom to the step nearest `percent`. Open windows are not told: the frame applies the
    // new zoom to them.
    void setPercent(int percent) { percent_ = nearestZoomStep(percent); }

    double toPixels(double twips) const { return twips / kTwipsPerPixel * factor(); }
    int toPixelsRounded(double twips) const { return qRound(toPixels(twips)); }
    QRect toPixels(int left, int top, int width, int height) const {
        return {toPixelsRounded(left), toPixelsRounded(top), toPixelsRounded(width), toPixelsRounded(height)};
    }
    double toTwips(double pixels) const { return pixels / factor() * kTwipsPerPixel; }
    // A measure the design gives in pixels (a pen width), at the zoom.
    double zoomedPixels(double designPixels) const { return designPixels * factor(); }

private:
    int percent_ = 100;
};

// What holds the zoom its windows are laid out at (the frame): a control finds the zoom of the
// window it stands in through it, where only the control is at hand (the style's metrics).
class ZoomHolder {
public:
    virtual ~ZoomHolder() = default;
    virtual const Zoom& zoom() const = 0;
};

} // namespace lab
