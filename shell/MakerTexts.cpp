/*
 * Decodes the maker's build-time constants from UTF-8 into a new QString on each call, keeping no
 * state.
 */
#include "MakerTexts.h"

#include "MakerSettings.h"

namespace shell::maker {

QString copyrightNotice() { return QString::fromUtf8(kCopyright); }
QString name() { return QString::fromUtf8(kName); }
QString street() { return QString::fromUtf8(kStreet); }
QString town() { return QString::fromUtf8(kTown); }
QString phone() { return QString::fromUtf8(kPhone); }
QString distributionNotice() { return QString::fromUtf8(kDistributionNotice); }
QString host() { return QString::fromUtf8(kHost); }
QString homePage() { return QString::fromUtf8(kHomePage); }
QString catalogueAddress() {
    // The scheme and the path's leading slash are added here, so kHost must be a bare host name.
    return QStringLiteral("http://") + host() + QStringLiteral("/pellmore/educat.php");
}

} // namespace shell::maker
