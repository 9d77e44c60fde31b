// The one file that talks to PortAudio.
#include "PortAudioCalls.h"
#include <SoundDevice.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

namespace lab {

namespace {
// About 6 ms a buffer: a new tone is taken within that of being handed over.
constexpr unsigned long kFramesPerBuffer = 256;
// How far ahead of the speakers the library may run: a tenth of a second keeps a busy computer
// from running dry (a sound server then drops what comes late), and is still heard as at once.
constexpr double kLatencySeconds = 0.1;
// A device left idle this long is stopped again, so that it is not held while nothing sounds. Long:
// through ALSA's plugin for a sound server a stream takes over a second to start flowing, and
// tones handed over meanwhile replace one another.
constexpr auto kIdleClose = std::chrono::seconds(30);
using Clock = std::chrono::steady_clock;
} // namespace

// The GUI thread hands tones over under `mutex`, held only for a pointer's swap; the library's
// callback takes them with try_lock, so it never waits for the GUI thread. Opening, starting and
// stopping the stream, which may take long, happen on the worker thread.
struct SoundDevice::Impl {
    std::mutex mutex;
    std::condition_variable wake;
    std::unique_ptr<std::vector<float>> pending; // the next tone, not yet taken
    bool stopPending = false;
    bool quit = false;
    bool wanted = false; // a tone waits for the stream to run
    Clock::time_point lastUse;

    // The callback's own.
    std::unique_ptr<std::vector<float>> playing;
    std::size_t position = 0;
    std::atomic<Clock::rep> tookAt{0};

    // Started with the first tone (or the first wish for one), so that a start or a field that
    // never sounds makes no thread.
    std::thread worker;

    void ensureWorker() {
        if (!worker.joinable())
            worker = std::thread([this] { run(); });
    }
    ~Impl() {
        {
            std::lock_guard lock(mutex);
            quit = true;
        }
        wake.notify_all();
        if (worker.joinable())
            worker.join();
    }

    int fill(float* out, unsigned long frames) {
        std::unique_lock lock(mutex, std::try_to_lock);
        if (lock.owns_lock()) {
            if (stopPending) {
                playing.reset();
                stopPending = false;
            }
            if (pending) {
                // Freed here, once, at most a tone's worth: the GUI thread never waits for it.
                playing = std::move(pending);
                position = 0;
                tookAt.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
            }
            if (playing)
                lastUse = Clock::now();
        }
        const std::size_t wantedSamples = 2 * std::size_t(frames);
        std::size_t copied = 0;
        if (playing) {
            copied = std::min(wantedSamples, playing->size() - position);
            std::memcpy(out, playing->data() + position, copied * sizeof(float));
            position += copied;
            if (position >= playing->size())
                playing.reset();
        }
        std::memset(out + copied, 0, (wantedSamples - copied) * sizeof(float));
        return paContinue;
    }

    static int callback(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
                        PaStreamCallbackFlags, void* self) {
        return static_cast<Impl*>(self)->fill(static_cast<float*>(output), frames);
    }

    void run() {
        PaStream* stream = nullptr;
        bool running = false;
        bool failed = false;
        const PortAudioCalls* pa = nullptr;
        std::string unopened;
        auto giveUp = [&](PaError error) {
            std::fprintf(stderr, "arcwise: no sound: %s\n", pa ? pa->errorText(error) : unopened.c_str());
            failed = true;
        };
        std::unique_lock lock(mutex);
        while (!quit) {
            if (wanted && !running && !failed) {
                wanted = false;
                lock.unlock();
                PaError error = paNoError;
                if (!stream && !pa && !(pa = openPortAudio(unopened)))
                    error = paNotInitialized;
                if (!stream && pa) {
                    quietAudioLibraries();
                    error = pa->initialize();
                    if (error == paNoError) {
                        const PaDeviceIndex device = pa->defaultOutputDevice();
                        const PaDeviceInfo* info = device == paNoDevice ? nullptr : pa->deviceInfo(device);
                        if (!info) {
                            error = paDeviceUnavailable;
                        } else {
                            PaStreamParameters out{};
                            out.device = device;
                            out.channelCount = 2;
                            out.sampleFormat = paFloat32;
                            out.suggestedLatency = std::max(info->defaultLowOutputLatency, kLatencySeconds);
                            error = pa->openStream(&stream, nullptr, &out, kSampleRate, kFramesPerBuffer,
                                                   paNoFlag, &Impl::callback, this);
                        }
                        if (error != paNoError) {
                            stream = nullptr;
                            pa->terminate();
                        }
                    }
                }
                if (error == paNoError)
                    error = pa->startStream(stream);
                lock.lock();
                if (error == paNoError) {
                    running = true;
                    lastUse = Clock::now();
                } else {
                    giveUp(error);
                    pending.reset();
                }
                continue;
            }
            if (failed) {
                pending.reset();
                wanted = false;
            }
            if (running) {
                wanted = false;
                if (Clock::now() - lastUse >= kIdleClose && !pending) {
                    lock.unlock();
                    pa->stopStream(stream);
                    lock.lock();
                    running = false;
                    continue;
                }
                wake.wait_for(lock, kIdleClose);
            } else {
                wake.wait(lock);
            }
        }
        lock.unlock();
        if (stream) {
            pa->abortStream(stream);
            pa->closeStream(stream);
            pa->terminate();
        }
    }
};

SoundDevice::SoundDevice() : impl_(std::make_unique<Impl>()) {}

SoundDevice::~SoundDevice() = default;

void SoundDevice::play(std::vector<float> samples) {
    auto tone = std::make_unique<std::vector<float>>(std::move(samples));
    std::unique_ptr<std::vector<float>> replaced;
    {
        std::lock_guard lock(impl_->mutex);
        replaced = std::move(impl_->pending);
        impl_->pending = std::move(tone);
        impl_->stopPending = false;
        impl_->wanted = true;
        impl_->lastUse = Clock::now();
    }
    impl_->ensureWorker();
    impl_->wake.notify_one();
}

void SoundDevice::stop() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->pending.reset();
        impl_->stopPending = true;
    }
}

void SoundDevice::prepare() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->wanted = true;
        impl_->lastUse = Clock::now();
    }
    impl_->ensureWorker();
    impl_->wake.notify_one();
}

std::chrono::steady_clock::time_point SoundDevice::lastToneTaken() const {
    return Clock::time_point(Clock::duration(impl_->tookAt.load(std::memory_order_relaxed)));
}

} // namespace lab
