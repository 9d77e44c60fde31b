/*
 * Wraps Fusion in a proxy style that answers icon requests carrying no style option from its own
 * cache, filled on first use.
 */
#include "Style.h"

#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>

namespace lab {

namespace {

class ArcwiseStyle : public QProxyStyle {
public:
    ArcwiseStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        // The cache key is the pixmap kind alone, so a request with an option bypasses it.
        if (option)
            return QProxyStyle::standardIcon(which, option, widget);
        auto found = icons_.constFind(which);
        if (found == icons_.constEnd())
            found = icons_.insert(which, QProxyStyle::standardIcon(which, nullptr, widget));
        return *found;
    }

private:
    // Mutable because the const standardIcon() fills it.
    mutable QHash<StandardPixmap, QIcon> icons_;
};

} // namespace

// Has no parent; the caller takes ownership.
QStyle* makeStyle() { return new ArcwiseStyle; }

} // namespace lab
