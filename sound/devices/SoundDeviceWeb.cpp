// The sound device in a web browser: the samples go to the page's Web Audio, one buffer a tone, in
// place of what still plays. Web Audio plays them on the browser's own audio thread, so play() only
// hands them over. A browser lets a page's audio start only after a user gesture; a key press is
// one, and the plot's tones all follow key presses.
//
// A test reads what is handed over: where the page has an array window.arcwiseSoundTap, each buffer
// is added to it, with its sample rate, before it plays.
#include <SoundDevice.h>

#include <emscripten/emscripten.h>

// JavaScript, which clang-format would take for C++.
// clang-format off
// The one AudioContext of the page, made on first use and resumed at every use (it starts
// suspended until a gesture).
EM_JS(void, arcwise_sound_prepare, (), {
    const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Context)
        return;
    if (!globalThis.arcwiseAudio)
        globalThis.arcwiseAudio = { context : new Context(), source : null };
    if (globalThis.arcwiseAudio.context.state === "suspended")
        globalThis.arcwiseAudio.context.resume().catch(() => {});
});

EM_JS(void, arcwise_sound_stop, (), {
    const audio = globalThis.arcwiseAudio;
    if (audio && audio.source) {
        try {
            audio.source.stop();
        } catch (e) {
        }
        audio.source = null;
    }
});

// `samples` holds `count` floats, left and right interleaved, at `rate` samples a second.
EM_JS(void, arcwise_sound_play, (const float* samples, int count, int rate), {
    const frames = count >> 1;
    const left = new Float32Array(frames);
    const right = new Float32Array(frames);
    const all = HEAPF32.subarray(samples >> 2, (samples >> 2) + count);
    for (let i = 0; i < frames; ++i) {
        left[i] = all[2 * i];
        right[i] = all[2 * i + 1];
    }
    if (Array.isArray(globalThis.arcwiseSoundTap))
        globalThis.arcwiseSoundTap.push({ rate : rate, left : left, right : right });
    const audio = globalThis.arcwiseAudio;
    if (!audio || frames == 0)
        return;
    if (audio.source) {
        try {
            audio.source.stop();
        } catch (e) {
        }
    }
    const buffer = audio.context.createBuffer(2, frames, rate);
    buffer.copyToChannel(left, 0);
    buffer.copyToChannel(right, 1);
    const source = audio.context.createBufferSource();
    source.buffer = buffer;
    source.connect(audio.context.destination);
    source.start();
    audio.source = source;
});
// clang-format on

namespace lab {

struct SoundDevice::Impl {
    std::chrono::steady_clock::time_point handed{};
};

SoundDevice::SoundDevice() : impl_(std::make_unique<Impl>()) {}

SoundDevice::~SoundDevice() { arcwise_sound_stop(); }

void SoundDevice::play(std::vector<float> samples) {
    arcwise_sound_prepare();
    arcwise_sound_play(samples.data(), int(samples.size()), kSampleRate);
    impl_->handed = std::chrono::steady_clock::now();
}

void SoundDevice::stop() { arcwise_sound_stop(); }

void SoundDevice::prepare() { arcwise_sound_prepare(); }

// Web Audio takes the whole tone when it is handed over.
std::chrono::steady_clock::time_point SoundDevice::lastToneTaken() const { return impl_->handed; }

} // namespace lab
