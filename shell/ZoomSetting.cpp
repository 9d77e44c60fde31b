#include "ZoomSetting.h"

#include "MDIForm1.h"

#include <Twips.h>

#include <QSettings>

namespace shell {

namespace {

const QString kZoomKey = QStringLiteral("zoom");

} // namespace

StartZoom openingZoom(const StartZoom& asked, const QSettings& settings) {
    if (asked.asked)
        return asked;
    StartZoom remembered;
    bool isNumber = false;
    const int percent = settings.value(kZoomKey).toInt(&isNumber);
    // A value written by hand may be anything: a number goes to its nearest step, the rest is ignored.
    if (isNumber)
        remembered.percent = lab::nearestZoomStep(percent);
    return remembered;
}

void rememberZoomChoices(MDIForm1& frame, QSettings& settings) {
    frame.zoomChosen = [&settings](int percent) {
        settings.setValue(kZoomKey, percent);
        settings.sync();
    };
}

} // namespace shell
