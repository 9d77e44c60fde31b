#pragma once

// Hearing samples the way the tests need: a tone's pitch from its zero crossings, its loudness in
// each ear, the strength of one frequency in it, and a recording cut into its tones.

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace testsupport {

// One channel of interleaved left/right samples.
inline std::vector<double> channel(const std::vector<float>& stereo, int which) {
    std::vector<double> out;
    out.reserve(stereo.size() / 2);
    for (std::size_t i = which; i < stereo.size(); i += 2)
        out.push_back(stereo[i]);
    return out;
}

// Left and right added: one wave whatever the pan.
inline std::vector<double> mono(const std::vector<float>& stereo) {
    std::vector<double> out;
    out.reserve(stereo.size() / 2);
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2)
        out.push_back(double(stereo[i]) + double(stereo[i + 1]));
    return out;
}

// The frequency of a wave from the times it crosses zero going up, each placed between its two
// samples; 0 where it crosses fewer than twice. A wave that ends on exactly zero has not crossed.
inline double zeroCrossingFrequency(const std::vector<double>& wave, int sampleRate) {
    double first = -1, last = -1;
    int crossings = 0;
    for (std::size_t i = 1; i < wave.size(); ++i) {
        if (wave[i - 1] <= 0 && wave[i] > 0) {
            const double at = double(i - 1) - wave[i - 1] / (wave[i] - wave[i - 1]);
            if (first < 0)
                first = at;
            last = at;
            ++crossings;
        }
    }
    return crossings < 2 ? 0 : (crossings - 1) * sampleRate / (last - first);
}

inline double rms(const std::vector<double>& wave) {
    double sum = 0;
    for (double v : wave)
        sum += v * v;
    return wave.empty() ? 0 : std::sqrt(sum / double(wave.size()));
}

inline double peak(const std::vector<double>& wave) {
    double p = 0;
    for (double v : wave)
        p = std::max(p, std::abs(v));
    return p;
}

// How strongly `frequency` sounds in the wave (Goertzel), as the amplitude of a sine that would give it.
inline double amplitudeAt(const std::vector<double>& wave, double frequency, int sampleRate) {
    const double w = 2 * std::numbers::pi * frequency / sampleRate;
    double re = 0, im = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        re += wave[i] * std::cos(w * double(i));
        im -= wave[i] * std::sin(w * double(i));
    }
    return wave.empty() ? 0 : 2 * std::hypot(re, im) / double(wave.size());
}

// A recording cut where it is silent: each stretch louder than `threshold` that lasts at least
// `shortest` samples, with the silences between stretches at least `gap` samples long.
struct Stretch {
    std::size_t begin = 0, end = 0;
};
inline std::vector<Stretch> soundingStretches(const std::vector<double>& wave, double threshold, std::size_t gap,
                                              std::size_t shortest) {
    std::vector<Stretch> found;
    std::size_t quiet = gap;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        if (std::abs(wave[i]) > threshold) {
            if (quiet >= gap)
                found.push_back({i, i + 1});
            else
                found.back().end = i + 1;
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    std::erase_if(found, [shortest](const Stretch& s) { return s.end - s.begin < shortest; });
    return found;
}

} // namespace testsupport
