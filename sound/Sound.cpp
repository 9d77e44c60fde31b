/*
 * Passes tones on as samples only while there is an output and the sound is on; the choice is read
 * from the settings once, then kept in memory.
 */
#include "Sound.h"

#include <ProgramNames.h>

#include <QSettings>

namespace lab {

namespace {
const QString kSoundKey = QStringLiteral("sound");
const QString kOrganization = QLatin1String(kOrganizationName);
const QString kApplication = QLatin1String(kApplicationTitle);
} // namespace

bool Sound::enabled() const {
    // Empty means not read yet; with nothing stored, the sound is on.
    if (!enabled_)
        enabled_ = QSettings(kOrganization, kApplication).value(kSoundKey, true).toBool();
    return *enabled_;
}

void Sound::setEnabled(bool on) {
    enabled_ = on;
    QSettings(kOrganization, kApplication).setValue(kSoundKey, on);
    if (!on)
        stop();
}

void Sound::play(const Tone& tone) {
    if (output_ && enabled())
        output_->play(synthesise(tone));
}

void Sound::prepare() {
    if (output_ && enabled())
        output_->prepare();
}

void Sound::play(const std::vector<Tone>& tones, int stepMilliseconds) {
    if (output_ && enabled())
        output_->play(synthesiseSequence(tones, stepMilliseconds));
}

// Does not ask enabled(): setEnabled calls this when the choice is already off.
void Sound::stop() {
    if (output_)
        output_->stop();
}

QString Sound::switchedText(bool on) { return on ? tr("sound on") : tr("sound off"); }

} // namespace lab
