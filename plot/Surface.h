#pragma once

#include "PlotRecord.h"

#include <LabelSurface.h>
#include <Twips.h>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QWidget>

#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace lab {

class PlotStop;
class Sound;
class Surface;

// A line control: drawn on its window's surface, beneath the plot. Moving it repaints the strips
// under its old and new place, which wipes the plot there.
class LineControl {
public:
    QPointF p1() const { return p1_; }
    QPointF p2() const { return p2_; }
    QColor color() const { return color_; }
    int width() const { return width_; }
    const QString& name() const { return name_; }

    void move(QPointF p1, QPointF p2);
    // Sets both ends' x (a vertical line) or both ends' y (a horizontal line).
    void setX(double x) { move({x, p1_.y()}, {x, p2_.y()}); }
    void setY(double y) { move({p1_.x(), y}, {p2_.x(), y}); }

private:
    friend class Surface;
    LineControl(Surface& surface, QString name, QPointF p1, QPointF p2, QColor color, int width)
        : surface_(surface), name_(std::move(name)), p1_(p1), p2_(p2), color_(color), width_(width) {}
    QRect strip() const;

    Surface& surface_;
    QString name_;
    QPointF p1_, p2_;
    QColor color_;
    int width_;
};

// One item of PrintLabel: a text written as it stands, or a number written by the number rule.
using PrintItem = std::variant<QString, double>;

// The text PrintLabel writes for its items: texts unchanged, a number as a blank (or "-"), its
// magnitude as FormatNumber writes it, and a trailing blank.
QString PrintLabelText(std::initializer_list<PrintItem> items);

// The drawing surface of a laboratory window. It paints its background, then its line controls
// and plain labels, then the drawing layer; child widgets (boxes, buttons, frames, scroll bars) lie
// on top. The drawing is kept only in that layer, and the layer is erased wherever the window is
// painted anew: under a moved line, where a covering window went away, and on ClearPlot.
class Surface : public QWidget, public LabelSurface {
    Q_OBJECT
public:
    // Drawn at `zoom`, the program's, which must outlive it.
    explicit Surface(const Zoom& zoom, QWidget* parent = nullptr);
    ~Surface() override;

    const Zoom& zoom() const { return zoom_; }

    LineControl* addLine(const QString& name, QPointF from, QPointF to, QColor color, int widthPixels = 1);
    void addLabel(SurfaceLabel label) override;
    const std::deque<SurfaceLabel>& labels() const { return labels_; }
    // Where its line controls and plain labels stand, in pixels at the zoom.
    QRect contentRect() const override;
    LineControl* line(const QString& name) const;

    // The font PrintLabel writes in.
    void setPrintFont(const FontSpec& font);
    // Draws again at its zoom as that zoom stands now: fonts and pens take their new size and the drawing is
    // erased, as on any repaint of the whole window. Lines and labels keep their places in twips.
    void applyZoom() override;

    // Pen width in device-independent pixels at 100 %, used by PlotDot.
    void setDrawWidth(int pixels) { drawWidth_ = pixels; }
    int drawWidth() const { return drawWidth_; }

    // Circle of the given radius around (x, y), all in twips, stroked with the current pen width
    // and not filled. Leaves the text position at the centre.
    void PlotDot(double x, double y, double radius, QColor color);
    // Writes the items at the text position in the surface's font, then moves the text position to
    // the left edge, one line lower.
    void PrintLabel(std::initializer_list<PrintItem> items);
    // Erases every dot and label; lines and controls stay as they stand.
    void ClearPlot();

    QPointF textPosition() const { return textPosition_; }
    void setTextPosition(QPointF twips) { textPosition_ = twips; }

    // Erases the drawing in a region given in logical pixels and repaints it.
    void eraseDrawing(const QRegion& region);
    // The drawing layer alone, for tests and benchmarks. It covers what has been drawn, from the
    // top-left corner, and may be smaller than the surface.
    const QImage& drawing() const { return layer_; }

    // For a screen reader and the keyboard: the dots drawn since the plot was last cleared, and
    // the plot as a Tab stop (see PlotStop). A field describes each point of its trajectory right
    // after drawing it, in its own words; its markers stay undescribed and are not kept.
    const PlotRecord& plotRecord() const { return record_; }
    // `cells` are the dot's row of the plot's table (PlotMenu), as the field writes its numbers.
    void describeLastDot(double time, const QString& name, const QString& distances,
                         const QStringList& cells = {});
    // The inputs the plot was drawn from, for its table and picture; forgotten on ClearPlot.
    void setPlotInputs(std::vector<PlotInput> inputs) { record_.setInputs(std::move(inputs)); }
    // What was drawn, for the part of the field the surface shows: "12 dots, 1 to 12 seconds".
    QString plotSummary() const;
    // The field's drawing area in twips: the whole surface, as the summary counts it.
    QRectF fieldArea() const;
    // What the plot's sound spans, in twips: the field's own plot, as its scales and lines enclose
    // it in the design, so that a flight sounds the same on every screen and at every zoom. Until a
    // field sets one, the whole surface.
    void setSoundArea(const QRectF& twips) { soundArea_ = twips; }
    QRectF soundArea() const { return soundArea_.isEmpty() ? fieldArea() : soundArea_; }
    // Makes the plot's Tab stop, sounding its dots through `sound` (silent without); call after the
    // window's controls are made, so that it comes last.
    PlotStop* addPlotStop(Sound* sound = nullptr);
    PlotStop* plotStop() const { return stop_; }

    // Draws `window`, the surface's own window with its controls, on `painter` as the window
    // stands, the drawing made afresh from what the surface drew since it was cleared at the
    // painter's scale `scale`: for a vector device (`vectors`) as shapes and text, otherwise in a
    // layer of that resolution, as the screen's layer is drawn.
    void renderWindow(QWidget& window, QPainter& painter, qreal scale, bool vectors);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class LineControl;
    // One step of the drawing as it was made, kept so that the drawing can be made again at
    // another scale: a dot, a label, or an erased region, in logical pixels at the zoom.
    struct Ink {
        enum class Kind { Dot, Label, Erase } kind;
        QPointF at;
        double radius = 0;
        double pen = 0;
        QColor color;
        QString text;
        QFont font;
        QRegion erased;
    };
    static void drawInk(QPainter& painter, const Ink& ink);
    void paintInkAfresh(QPainter& painter) const;
    void lineMoved(QRect oldStrip, QRect newStrip);
    // Grows the drawing layer to hold `touched`; false when `touched` lies wholly off the surface,
    // so that there is nothing to draw.
    bool ensureLayer(const QRect& touched);

    const Zoom& zoom_;
    std::deque<LineControl> lines_;
    std::deque<SurfaceLabel> labels_;
    QImage layer_;
    // The part of the layer that may hold ink, in logical pixels: painting and clearing touch
    // only this, so an empty or lightly drawn surface costs little to paint.
    QRect inked_;
    int drawWidth_ = 1;
    QPointF textPosition_;
    std::optional<FontSpec> printFont_;
    PlotRecord record_;
    PlotStop* stop_ = nullptr;
    QRectF soundArea_;
    std::vector<Ink> inks_;
    struct Rendering {
        qreal scale;
        bool vectors;
    };
    std::optional<Rendering> rendering_;
};

} // namespace lab
