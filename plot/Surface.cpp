#include "Surface.h"

#include "PlotStop.h"
#include <NumberText.h>
#include <Twips.h>

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lab {

namespace {

QPointF pixelPoint(const lab::Zoom& zoom, QPointF twips) {
    return {zoom.toPixels(twips.x()), zoom.toPixels(twips.y())};
}

// Far beyond any screen: coordinates past this are not handed to the painter, whose integer
// arithmetic would wrap them back onto the window.
constexpr double kDrawLimitPixels = 1.0e6;

bool drawable(QPointF px) {
    return std::isfinite(px.x()) && std::isfinite(px.y()) && std::abs(px.x()) < kDrawLimitPixels &&
           std::abs(px.y()) < kDrawLimitPixels;
}

} // namespace

void LineControl::move(QPointF p1, QPointF p2) {
    const QRect before = strip();
    p1_ = p1;
    p2_ = p2;
    surface_.lineMoved(before, strip());
}

QRect LineControl::strip() const {
    // The pixels the line covers, with one pixel to spare on each side for the pen's rounding.
    const Zoom& zoom = surface_.zoom();
    const QRectF r = QRectF(pixelPoint(zoom, p1_), pixelPoint(zoom, p2_)).normalized();
    const int margin = 1 + int(std::max(1.0, zoom.zoomedPixels(width_)) / 2);
    return r.toAlignedRect().adjusted(-margin, -margin, margin + 1, margin + 1);
}

QString PrintLabelText(std::initializer_list<PrintItem> items) {
    QString text;
    for (const PrintItem& item : items) {
        if (const auto* s = std::get_if<QString>(&item)) {
            text += *s;
        } else {
            const double n = std::get<double>(item);
            text += n < 0 ? u'-' : u' ';
            text += FormatNumber(std::abs(n));
            text += u' ';
        }
    }
    return text;
}

Surface::Surface(const Zoom& zoom, QWidget* parent) : QWidget(parent), zoom_(zoom) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

// The plot's stop reads the record: it goes first.
Surface::~Surface() { delete stop_; }

LineControl* Surface::addLine(const QString& name, QPointF from, QPointF to, QColor color, int widthPixels) {
    lines_.push_back(LineControl(*this, name, from, to, color, widthPixels));
    return &lines_.back();
}

void Surface::addLabel(SurfaceLabel label) { labels_.push_back(std::move(label)); }

void Surface::setPrintFont(const FontSpec& font) {
    printFont_ = font;
    setFont(font.toFont(zoom_));
}

void Surface::applyZoom() {
    for (SurfaceLabel& label : labels_)
        label.font = label.design.toFont(zoom_);
    if (printFont_)
        setFont(printFont_->toFont(zoom_));
    ClearPlot();
}

LineControl* Surface::line(const QString& name) const {
    for (const LineControl& l : lines_)
        if (l.name() == name)
            return const_cast<LineControl*>(&l);
    return nullptr;
}

bool Surface::ensureLayer(const QRect& touched) {
    // The layer reaches from the top-left corner to what has been drawn, in steps of a few
    // hundred pixels: a window that draws little allocates and clears little, and a plot across
    // the window grows it a few times, not at every dot.
    const QRect wanted = touched & rect();
    if (wanted.isEmpty())
        return false;
    const qreal dpr = devicePixelRatioF();
    const QSize held = layer_.isNull() || layer_.devicePixelRatio() != dpr
                           ? QSize()
                           : (QSizeF(layer_.size()) / dpr).toSize();
    if (held.width() > wanted.right() && held.height() > wanted.bottom())
        return true;
    constexpr int step = 256;
    const auto grown = [&](int reach, int have, int limit) {
        return std::max(have, std::min(limit, (reach / step + 1) * step));
    };
    const QSize logical(grown(wanted.right() + 1, held.width(), width()),
                        grown(wanted.bottom() + 1, held.height(), height()));
    QImage next((QSizeF(logical) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    next.fill(Qt::transparent);
    next.setDevicePixelRatio(dpr);
    if (held.isValid()) {
        QPainter p(&next);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, layer_);
    }
    layer_ = std::move(next);
    return true;
}

void Surface::PlotDot(double x, double y, double radius, QColor color) {
    textPosition_ = {x, y};
    record_.drawn({x, y}, radius, color);
    const QPointF centre = pixelPoint(zoom_, QPointF(x, y));
    const double r = zoom_.toPixels(radius);
    if (!drawable(centre) || !std::isfinite(r))
        return;
    const double pen = zoom_.zoomedPixels(drawWidth_);
    const double reach = std::abs(r) + pen;
    const QRectF bounds(centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach);
    const QRect touched = bounds.toAlignedRect().adjusted(-1, -1, 1, 1);
    if (!ensureLayer(touched))
        return;
    inks_.push_back({.kind = Ink::Kind::Dot, .at = centre, .radius = r, .pen = pen, .color = color});
    QPainter p(&layer_);
    drawInk(p, inks_.back());
    p.end();
    inked_ |= touched;
    update(touched);
}

void Surface::PrintLabel(std::initializer_list<PrintItem> items) {
    const QString text = PrintLabelText(items);
    const QPointF start = pixelPoint(zoom_, textPosition_);
    const QFontMetricsF metrics(font());
    // Far-off or non-finite positions are not turned into pixel rectangles at all.
    if (drawable(start)) {
        const QRect touched = QRectF(start, QSizeF(metrics.horizontalAdvance(text) + 2, metrics.height() + 1))
                                  .toAlignedRect()
                                  .adjusted(-2, -2, 2, 2);
        if (ensureLayer(touched)) {
            inks_.push_back({.kind = Ink::Kind::Label,
                             .at = start + QPointF(0, metrics.ascent()),
                             .color = palette().color(QPalette::ButtonText),
                             .text = text,
                             .font = font()});
            QPainter p(&layer_);
            drawInk(p, inks_.back());
            p.end();
            inked_ |= touched;
            update(touched);
        }
    }
    textPosition_ = {0, textPosition_.y() + zoom_.toTwips(metrics.height())};
}

void Surface::ClearPlot() {
    if (!inked_.isEmpty()) {
        QPainter p(&layer_);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(inked_, Qt::transparent);
    }
    inked_ = {};
    inks_.clear();
    update();
    record_.clear();
    if (stop_)
        stop_->recordChanged();
}

void Surface::describeLastDot(double time, const QString& name, const QString& distances,
                              const QStringList& cells) {
    if (record_.describeLast(time, name, distances, cells) && stop_)
        stop_->recordChanged();
}

QString Surface::plotSummary() const {
    return record_.summary(QRectF(0, 0, zoom_.toTwips(width()), zoom_.toTwips(height())));
}

QRectF Surface::fieldArea() const { return QRectF(0, 0, zoom_.toTwips(width()), zoom_.toTwips(height())); }

PlotStop* Surface::addPlotStop(Sound* sound) {
    if (!stop_)
        stop_ = new PlotStop(*this, sound);
    return stop_;
}

QRect Surface::contentRect() const {
    QRect content;
    for (const SurfaceLabel& label : labels_)
        content |=
            zoom_.toPixels(label.twips.x(), label.twips.y(), label.twips.width(), label.twips.height());
    for (const LineControl& line : lines_)
        content |= QRectF(pixelPoint(zoom_, line.p1()), pixelPoint(zoom_, line.p2()))
                       .normalized()
                       .toAlignedRect()
                       .adjusted(0, 0, 1, 1);
    return content;
}

void Surface::eraseDrawing(const QRegion& region) {
    if (layer_.isNull() || region.isEmpty())
        return;
    // Erasures in a row are one: a line dragged across the plot adds strip after strip.
    if (!inks_.empty()) {
        if (inks_.back().kind == Ink::Kind::Erase)
            inks_.back().erased += region;
        else
            inks_.push_back({.kind = Ink::Kind::Erase, .erased = region});
    }
    QPainter p(&layer_);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    for (const QRect& r : region)
        p.fillRect(r, Qt::transparent);
    p.end();
    update(region);
}

void Surface::lineMoved(QRect oldStrip, QRect newStrip) { eraseDrawing(QRegion(oldStrip).united(newStrip)); }

void Surface::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // Drawn on another device, the window is drawn whole, under the clip its painter has.
    if (!rendering_)
        p.setClipRegion(event->region());
    p.fillRect(rect(), palette().color(QPalette::Window));
    for (const SurfaceLabel& label : labels_) {
        const QRect box =
            zoom_.toPixels(label.twips.x(), label.twips.y(), label.twips.width(), label.twips.height());
        p.save();
        if (label.back.isValid())
            p.fillRect(box, label.back);
        p.setFont(label.font);
        p.setPen(label.fore.isValid() ? label.fore : palette().color(QPalette::ButtonText));
        // A box one line high shows its caption on that line even where our face runs a little
        // wider than the box; taller boxes wrap inside their width and cut at their height.
        const QFontMetrics metrics(label.font);
        if (box.height() < 2 * metrics.height()) {
            p.setClipRect(box.adjusted(-box.width(), 0, box.width(), 0), Qt::IntersectClip);
            p.drawText(box, int(label.alignment) | Qt::TextDontClip, label.caption);
        } else {
            p.setClipRect(box, Qt::IntersectClip);
            p.drawText(box, int(label.alignment) | Qt::TextWordWrap, label.caption);
        }
        p.restore();
    }
    for (const LineControl& line : lines_) {
        // A line keeps at least one whole pixel, so that it stays sharp below 100 %.
        p.setPen(
            QPen(line.color(), std::max(1.0, zoom_.zoomedPixels(line.width())), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(pixelPoint(zoom_, line.p1()), pixelPoint(zoom_, line.p2()));
    }
    if (rendering_) {
        paintInkAfresh(p);
        return;
    }
    const qreal dpr = layer_.devicePixelRatio();
    const QRect ink = event->rect() & inked_ & QRect(QPoint(0, 0), (QSizeF(layer_.size()) / dpr).toSize());
    if (!ink.isEmpty()) {
        p.drawImage(ink, layer_, QRectF(ink.x() * dpr, ink.y() * dpr, ink.width() * dpr, ink.height() * dpr));
    }
}

void Surface::drawInk(QPainter& p, const Ink& ink) {
    switch (ink.kind) {
    case Ink::Kind::Dot:
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ink.color, ink.pen));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(ink.at, ink.radius, ink.radius);
        break;
    case Ink::Kind::Label:
        p.setFont(ink.font);
        p.setPen(ink.color);
        p.drawText(ink.at, ink.text);
        break;
    case Ink::Kind::Erase:
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        for (const QRect& r : ink.erased)
            p.fillRect(r, Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        break;
    }
}

void Surface::paintInkAfresh(QPainter& p) const {
    if (inks_.empty())
        return;
    if (rendering_->vectors) {
        // A vector device cannot erase: each step is drawn clipped to what later erasures left.
        QRegion erasedLater;
        std::vector<QRegion> clips(inks_.size());
        for (std::size_t i = inks_.size(); i-- > 0;) {
            if (inks_[i].kind == Ink::Kind::Erase)
                erasedLater += inks_[i].erased;
            else
                clips[i] = QRegion(rect()).subtracted(erasedLater);
        }
        for (std::size_t i = 0; i < inks_.size(); ++i) {
            if (inks_[i].kind == Ink::Kind::Erase || clips[i].isEmpty())
                continue;
            p.save();
            p.setClipRegion(clips[i], Qt::IntersectClip);
            drawInk(p, inks_[i]);
            p.restore();
        }
        return;
    }
    // As on the screen: a layer of the surface's size at the wanted resolution, drawn step by step.
    QImage layer((QSizeF(size()) * rendering_->scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    layer.setDevicePixelRatio(rendering_->scale);
    QPainter lp(&layer);
    for (const Ink& ink : inks_)
        drawInk(lp, ink);
    lp.end();
    p.drawImage(QPointF(0, 0), layer);
}

void Surface::renderWindow(QWidget& window, QPainter& painter, qreal scale, bool vectors) {
    rendering_ = Rendering{scale, vectors};
    window.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    rendering_.reset();
}

void Surface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Ink beyond the new edge is lost, as under a covering window: the part that comes back into
    // view when the surface grows again is painted afresh, background and controls only.
    if (!rect().contains(inked_)) {
        eraseDrawing(QRegion(inked_).subtracted(rect()));
        inked_ &= rect();
    }
}

} // namespace lab
