#pragma once

#include <QFont>
#include <QRect>
#include <QRectF>
#include <QtGlobal>

// Design measures are twips, 1/1440 inch: 15 to a logical pixel at 96 dots per inch.
namespace lab {

inline constexpr double kTwipsPerPixel = 15.0;

inline double toPixels(double twips) { return twips / kTwipsPerPixel; }
inline int toPixelsRounded(double twips) { return qRound(twips / kTwipsPerPixel); }
inline QRect toPixels(int left, int top, int width, int height) {
    return {toPixelsRounded(left), toPixelsRounded(top), toPixelsRounded(width), toPixelsRounded(height)};
}
inline double toTwips(double pixels) { return pixels * kTwipsPerPixel; }

enum class Face { SansSerif, Serif };

// A design font: its point size at 96 dots per inch, face and style.
struct FontSpec {
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Face face = Face::SansSerif;

    QFont toFont() const;
};

// The design's faces are served by metric-compatible fonts: "MS Sans Serif" by Liberation Sans and
// "Times New Roman" by Liberation Serif, with DejaVu behind them. Call once per process.
void installFontSubstitutions();

} // namespace lab
