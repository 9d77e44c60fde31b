// The sound device of a build without an audio library: it plays nothing, and says so once.
#include <SoundDevice.h>

#include <cstdio>

namespace lab {

struct SoundDevice::Impl {
    bool told = false;
};

SoundDevice::SoundDevice() : impl_(std::make_unique<Impl>()) {}

SoundDevice::~SoundDevice() = default;

void SoundDevice::play(std::vector<float>) {
    if (!impl_->told)
        std::fprintf(stderr, "arcwise: no sound: built without an audio library\n");
    impl_->told = true;
}

void SoundDevice::stop() {}

void SoundDevice::prepare() {}

std::chrono::steady_clock::time_point SoundDevice::lastToneTaken() const { return {}; }

} // namespace lab
