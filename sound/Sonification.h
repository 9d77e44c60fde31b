#pragma once

#include <QPointF>
#include <QRectF>

#include <vector>

namespace lab {

// What the plot sounds like, worked out without a device: each dot becomes a tone whose pitch
// follows the dot's height and whose place between the speakers follows its horizontal place, and
// a tone becomes stereo samples.

// The pitches at the bottom and the top of the field, in hertz: two octaves, so that equal heights
// sound as equal steps.
inline constexpr double kLowestPitch = 220;
inline constexpr double kHighestPitch = 880;
// A dot's tone, the crosshair's tick, and the time from one dot to the next when the whole flight
// plays (six dots a second).
inline constexpr double kDotToneSeconds = 0.120;
inline constexpr double kTickSeconds = 0.030;
inline constexpr int kFlightStepMilliseconds = 167;
// The tick is higher than any dot, so that it is not heard as one.
inline constexpr double kTickPitch = 1760;
// The fade in at the start of a tone and out at its end, so that it does not click.
inline constexpr double kFadeSeconds = 0.010;
inline constexpr int kSampleRate = 44100;

struct Tone {
    double frequency = 0; // hertz
    double pan = 0;       // -1 all left, 0 the middle, 1 all right
    double seconds = 0;
    // A dot beyond an edge of the field sounds at the edge's pitch, duller: a plain sine, softer,
    // where a dot inside has overtones.
    bool dull = false;
};

// The tone of a dot whose centre is `centre`, on a field drawn over `area` (both in twips, y down).
// A centre that is not a number lies beyond the right or the bottom edge, as the plot's summary
// counts it.
Tone dotTone(QPointF centre, const QRectF& area);
// The tick of a crosshair line reaching a dot.
Tone tickTone();

// The tone as interleaved left/right samples in [-1, 1] at `sampleRate`, fading in and out.
std::vector<float> synthesise(const Tone& tone, int sampleRate = kSampleRate);
// The tones one after another, each starting `stepMilliseconds` after the one before, silence
// between them: a flight as one piece, so that its rhythm is the device's own and no late timer
// can run two tones together.
std::vector<float> synthesiseSequence(const std::vector<Tone>& tones, int stepMilliseconds,
                                      int sampleRate = kSampleRate);

} // namespace lab
