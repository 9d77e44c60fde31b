#include "Sonification.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lab {

namespace {

// Loud enough to hear, with room left so that no sample reaches full scale: the bright tone's
// overtones raise its peak to about 1.2 times its fundamental's.
constexpr double kBrightLevel = 0.35;
constexpr double kDullLevel = 0.25;
// The overtones of a dot inside the field, relative to the fundamental; below one half each, so
// the wave still crosses zero once up and once down a period.
constexpr double kSecondHarmonic = 0.20;
constexpr double kThirdHarmonic = 0.10;

// Where `value` lies between `from` and `to`, from 0 to 1, held at the ends; `beyond` is set when it
// lies past either, and a value that is not a number lies past `to`.
double fraction(double value, double from, double to, bool& beyond) {
    if (std::isnan(value)) {
        beyond = true;
        return 1;
    }
    const double f = (value - from) / (to - from);
    if (f < 0 || f > 1)
        beyond = true;
    return std::clamp(f, 0.0, 1.0);
}

} // namespace

Tone dotTone(QPointF centre, const QRectF& area) {
    bool beyond = false;
    const double across = fraction(centre.x(), area.left(), area.right(), beyond);
    // Down the field from its top: a centre that is not a number sounds at the bottom.
    const double down = fraction(centre.y(), area.top(), area.bottom(), beyond);
    Tone tone;
    tone.frequency = kLowestPitch * std::pow(kHighestPitch / kLowestPitch, 1 - down);
    tone.pan = 2 * across - 1;
    tone.seconds = kDotToneSeconds;
    tone.dull = beyond;
    return tone;
}

Tone tickTone() { return Tone{kTickPitch, 0, kTickSeconds, false}; }

std::vector<float> synthesise(const Tone& tone, int sampleRate) {
    const int frames = std::max(0, int(std::lround(tone.seconds * sampleRate)));
    std::vector<float> samples(2 * std::size_t(frames));
    if (frames == 0)
        return samples;
    // Equal power across the pan, so that a tone keeps its loudness wherever it sits.
    const double angle = (std::clamp(tone.pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    const double left = std::cos(angle);
    const double right = std::sin(angle);
    const double level = tone.dull ? kDullLevel : kBrightLevel;
    const double fade = std::min(kFadeSeconds * sampleRate, frames / 2.0);
    const double step = 2 * std::numbers::pi * tone.frequency / sampleRate;
    for (int i = 0; i < frames; ++i) {
        const double phase = step * i;
        double wave = std::sin(phase);
        if (!tone.dull)
            wave += kSecondHarmonic * std::sin(2 * phase) + kThirdHarmonic * std::sin(3 * phase);
        // A raised cosine from silence at the first sample, and back to silence at the last.
        const double edge = std::min(double(i), double(frames - 1 - i));
        const double envelope = edge >= fade ? 1 : 0.5 - 0.5 * std::cos(std::numbers::pi * edge / fade);
        const double value = level * envelope * wave;
        samples[2 * i] = float(value * left);
        samples[2 * i + 1] = float(value * right);
    }
    return samples;
}

std::vector<float> synthesiseSequence(const std::vector<Tone>& tones, int stepMilliseconds, int sampleRate) {
    const std::size_t step = 2 * std::size_t(std::lround(double(stepMilliseconds) * sampleRate / 1000));
    std::vector<float> samples;
    for (std::size_t i = 0; i < tones.size(); ++i) {
        const std::vector<float> one = synthesise(tones[i], sampleRate);
        const std::size_t at = i * step;
        samples.resize(std::max(samples.size(), at + one.size()));
        std::copy(one.begin(), one.end(), samples.begin() + at);
    }
    return samples;
}

} // namespace lab
