#pragma once

#include "Sound.h"

#include <chrono>
#include <memory>

namespace lab {

// The computer's sound output. The audio library runs on threads of its own: play() and stop()
// only hand over the samples and return, so a key is never kept waiting. The device is opened on
// the first tone; where there is none, or it is busy, the program stays silent and says so in one
// line on standard error. The build chooses the library, or a silent stand-in where it has none.
class SoundDevice final : public SoundOutput {
public:
    SoundDevice();
    ~SoundDevice() override;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    void play(std::vector<float> samples) override;
    void stop() override;
    // Opens the device, and starts it, on the library's own thread.
    void prepare() override;

    // When the library last took the first sample of a tone; the clock's epoch before any did.
    std::chrono::steady_clock::time_point lastToneTaken() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Keeps the audio libraries beneath the device from writing their own complaints on standard
// error (every sound card they probe and fail), so that a program without sound says it once.
void quietAudioLibraries();

} // namespace lab
