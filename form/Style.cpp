#include "Style.h"

#include <Twips.h>

#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>

#include <algorithm>
#include <deque>
#include <memory>

namespace lab {

namespace {

// The two strokes of an etched border: a grey line with a white one just below and to the right.
const QColor kEtchShadow(128, 128, 128);
const QColor kEtchLight(255, 255, 255);
// The check column Fusion measures a menu entry with, in pixels.
constexpr int kFusionCheckMarkWidth = 12;

// The zoom of the window a control stands in: the frame's, which holds the program's zoom; none for
// a control outside it (100 %).
const Zoom* zoomOf(const QWidget* widget) {
    const auto* holder = widget ? dynamic_cast<const ZoomHolder*>(widget->window()) : nullptr;
    return holder ? &holder->zoom() : nullptr;
}

class ArcwiseStyle : public QProxyStyle {
public:
    ArcwiseStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (option)
            return QProxyStyle::standardIcon(which, option, widget);
        auto found = icons_.constFind(which);
        if (found == icons_.constEnd())
            found = icons_.insert(which, QProxyStyle::standardIcon(which, nullptr, widget));
        return *found;
    }

    // The option and check marks and their spacing grow with the zoom, like the captions beside them.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing:
            if (const Zoom* zoom = zoomOf(widget); zoom && zoom->percent() != 100)
                return std::max(1, qRound(zoom->zoomedPixels(value)));
            return value;
        default:
            return value;
        }
    }

    // Fusion draws a menu entry's check column 0.79 of the entry's height wide but measures the
    // entry with a column of fixed width, so an entry in a large font would have its text cut short
    // in the middle. A menu given a font of its own (the plot's, at the zoom) has its entries
    // widened by the difference; a menu in the desktop's font stays as Fusion makes it.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type != CT_MenuItem || !item || item->menuItemType == QStyleOptionMenuItem::Separator ||
            !widget || !widget->testAttribute(Qt::WA_SetFont))
            return size;
        const int measured = std::max(item->maxIconWidth, kFusionCheckMarkWidth);
        size.rwidth() += std::max(0, int(size.height() * 0.79) - measured);
        return size;
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox))
            return QProxyStyle::subControlRect(control, option, sub, widget);
        const FrameGeometry at = frameGeometry(box->fontMetrics.height());
        const QRect r = box->rect;
        switch (sub) {
        case SC_GroupBoxFrame:
            return r.adjusted(0, at.borderTop, 0, 0);
        case SC_GroupBoxLabel: {
            const int width = box->fontMetrics.horizontalAdvance(box->text);
            return {r.left() + at.captionLeft, r.top(), width, box->fontMetrics.height()};
        }
        case SC_GroupBoxContents:
            return r.adjusted(2, box->fontMetrics.height(), -2, -2);
        default:
            return QProxyStyle::subControlRect(control, option, sub, widget);
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            const QStyleOptionButton shared = withSharedPalette(*button);
            QProxyStyle::drawPrimitive(element, &shared, painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control == CC_ScrollBar && bar) {
            const QStyleOptionSlider shared = withSharedPalette(*bar);
            QProxyStyle::drawComplexControl(control, &shared, painter, widget);
            return;
        }
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        painter->save();
        const QRect border = subControlRect(control, option, SC_GroupBoxFrame, widget);
        const QRect caption =
            box->text.isEmpty() ? QRect() : subControlRect(control, option, SC_GroupBoxLabel, widget);
        if (box->subControls & SC_GroupBoxFrame) {
            // The caption breaks the top edge, with a pixel to spare either side of its text.
            QRegion clip(box->rect);
            if (caption.isValid())
                clip -= QRect(caption.left() - 1, border.top(), caption.width() + 2, 2);
            painter->setClipRegion(clip, Qt::IntersectClip);
            drawEtchedRect(painter, border);
            painter->setClipping(false);
        }
        if (caption.isValid() && (box->subControls & SC_GroupBoxLabel)) {
            painter->setPen(box->palette.color(QPalette::WindowText));
            // The caption's box is the design face's line; a script whose face sets its letters
            // lower (Urdu, Persian) draws their feet below it rather than losing them.
            painter->drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextDontClip,
                              box->text);
        }
        painter->restore();
    }

private:
    // Fusion keeps its pictures of buttons and scroll bars in the application's pixmap cache, under
    // names made from the control's palette. Every control of a window that sets colours has a
    // palette of its own, so each window opened names new pictures, and Qt's cache keeps every name
    // it was given long after the picture has gone. Controls drawn with the one shared palette of
    // their colours give a window opened again the names, and the pictures, it had before.
    template <class Option> Option withSharedPalette(const Option& option) const {
        Option copy(option);
        copy.palette = sharedPalette(option.palette);
        copy.palette.setCurrentColorGroup(option.palette.currentColorGroup());
        return copy;
    }

    const QPalette& sharedPalette(const QPalette& palette) const {
        for (const QPalette& known : palettes_)
            if (known == palette)
                return known;
        return palettes_.emplace_back(palette);
    }

    static void drawEtchedRect(QPainter* painter, const QRect& r) {
        // Filled one-pixel strips rather than stroked lines: they land on whole device pixels at
        // any scale.
        const auto outline = [painter](const QRect& rect, const QColor& colour) {
            painter->fillRect(QRect(rect.topLeft(), QSize(rect.width(), 1)), colour);
            painter->fillRect(QRect(rect.bottomLeft(), QSize(rect.width(), 1)), colour);
            painter->fillRect(QRect(rect.topLeft(), QSize(1, rect.height())), colour);
            painter->fillRect(QRect(rect.topRight(), QSize(1, rect.height())), colour);
        };
        outline(r.adjusted(1, 1, 0, 0), kEtchLight);
        outline(r.adjusted(0, 0, -1, -1), kEtchShadow);
    }

    mutable QHash<StandardPixmap, QIcon> icons_;
    // One of each set of colours the controls were drawn with; a design has a handful.
    mutable std::deque<QPalette> palettes_;
};

} // namespace

QStyle* makeStyle() { return new ArcwiseStyle; }

QPalette designPalette() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = fusion->standardPalette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            palette.setBrush(g, r, palette.brush(g, r));
        }
    }
    return palette;
}

FrameGeometry frameGeometry(int captionLineHeight) { return {7, (captionLineHeight - 1) / 2}; }

} // namespace lab
