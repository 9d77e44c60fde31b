#pragma once

#include "Fonts.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

namespace lab {

// A plain label painted on the surface, so that the plot lies over it.
struct SurfaceLabel {
    QString name;
    QString caption;
    QRect twips;
    QColor back;
    QColor fore;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    // The design font `font` was made from, made again at a new zoom.
    FontSpec design{};
};

// What a laboratory's drawing surface (plot/Surface.h) offers the builder: it paints the plain
// labels placed on it itself, beneath the plot, rather than holding them as widgets. The builder
// knows the surface only by this, so that the forms need nothing of the plot.
class LabelSurface {
public:
    virtual ~LabelSurface() = default;

    virtual void addLabel(SurfaceLabel label) = 0;
    // Where its line controls and plain labels stand, in pixels at the zoom.
    virtual QRect contentRect() const = 0;
    // Draws again at its zoom as that zoom stands now.
    virtual void applyZoom() = 0;
};

} // namespace lab
