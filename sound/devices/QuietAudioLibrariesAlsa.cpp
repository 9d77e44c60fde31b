// Beneath PortAudio on Linux, ALSA and JACK write a line for every device they probe and cannot
// open; a computer without sound would fill standard error before the program says it once. Both
// are loaded with PortAudio, on the first tone: their handlers are set in the copies already
// loaded, and a library that is not there (no JACK installed) needs no quieting.
#include <SoundDevice.h>

#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <dlfcn.h>

namespace lab {

namespace {
void ignoreAlsa(const char*, int, const char*, int, const char*, ...) {}
void ignoreJack(const char*) {}

template <class F> F loaded(const char* library, const char* name) {
    void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    return handle ? reinterpret_cast<F>(dlsym(handle, name)) : nullptr;
}
} // namespace

void quietAudioLibraries() {
    if (auto alsa = loaded<decltype(&snd_lib_error_set_handler)>("libasound.so.2", "snd_lib_error_set_handler"))
        alsa(&ignoreAlsa);
    for (const char* name : {"jack_set_error_function", "jack_set_info_function"})
        if (auto jack = loaded<decltype(&jack_set_error_function)>("libjack.so.0", name))
            jack(&ignoreJack);
}

} // namespace lab
