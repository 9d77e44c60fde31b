#include "Twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace lab {

namespace {

int currentZoom = 100;

} // namespace

int zoomPercent() { return currentZoom; }

double zoomFactor() { return currentZoom / 100.0; }

void setZoomPercent(int percent) { currentZoom = nearestZoomStep(percent); }

int nearestZoomStep(double percent) {
    if (!std::isfinite(percent))
        return 100;
    int best = kZoomSteps.front();
    for (int step : kZoomSteps)
        if (std::abs(step - percent) <= std::abs(best - percent))
            best = step;
    return best;
}

int neighbouringZoomStep(int percent, int direction) {
    const auto at = std::find(kZoomSteps.begin(), kZoomSteps.end(), nearestZoomStep(percent));
    if (direction > 0)
        return at + 1 == kZoomSteps.end() ? *at : *(at + 1);
    if (direction < 0)
        return at == kZoomSteps.begin() ? *at : *(at - 1);
    return *at;
}

int fittingZoomStep(QSizeF availablePixels, QSizeF designTwips) {
    int fitting = kZoomSteps.front();
    for (int step : kZoomSteps) {
        const double scale = step / 100.0 / kTwipsPerPixel;
        if (designTwips.width() * scale <= availablePixels.width() &&
            designTwips.height() * scale <= availablePixels.height())
            fitting = step;
    }
    return fitting;
}

QFont FontSpec::toFont() const {
    QFont font(face == Face::Serif ? QStringLiteral("Times New Roman") : QStringLiteral("MS Sans Serif"));
    // A font takes whole pixels while its box scales exactly. The size at 100 % is rounded, and a
    // zoomed size is rounded down from it, so that a caption that fills its box at 100 % stays
    // inside it at every zoom: at 90 % an 11-pixel font rounded to nearest would be 10 pixels,
    // wider than nine tenths of its box.
    const int designPixels = qRound(points * 96.0 / 72.0);
    font.setPixelSize(std::max(1, int(std::floor(designPixels * zoomFactor() + 1e-6))));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
#ifdef Q_OS_WIN
    // Hinted only up and down, as fontconfig hints on Linux: the faces' own widths, so that a
    // caption takes the same room on Windows as on Linux and fits its box there too.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return font;
}

void installFontSubstitutions() {
    const QDir ownFonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& file :
         ownFonts.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.ttc")}, QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(ownFonts.filePath(file));
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), QStringList()
                                                                    << QStringLiteral("Liberation Sans")
                                                                    << QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), QStringList()
                                                                      << QStringLiteral("Liberation Serif")
                                                                      << QStringLiteral("DejaVu Serif"));
}

} // namespace lab
