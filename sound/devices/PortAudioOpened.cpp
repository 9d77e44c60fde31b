// PortAudio opened on the first tone, from the system's library folders, by the name of the library
// the program was built against: a start that never sounds loads neither it nor ALSA and JACK
// beneath it. The library is never closed again; the device's thread keeps using it to the end.
#include "PortAudioCalls.h"

#include <dlfcn.h>

#include <mutex>

namespace lab {

namespace {

// PortAudio v19's library name: the one Debian's libportaudio2 installs, and the one a build
// against portaudio19-dev links.
constexpr char kLibrary[] = "libportaudio.so.2";

template <class F> bool find(void* library, const char* name, F& call, std::string& why) {
    call = reinterpret_cast<F>(dlsym(library, name));
    if (!call)
        why = std::string(kLibrary) + " has no " + name;
    return call != nullptr;
}

} // namespace

const PortAudioCalls* openPortAudio(std::string& why) {
    static PortAudioCalls calls{};
    static const PortAudioCalls* opened = nullptr;
    static std::string failure;
    static std::once_flag once;
    std::call_once(once, [] {
        // A bare name: the dynamic loader looks in the system's folders, never beside the program
        // or in the current folder.
        void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* error = dlerror();
            failure = error ? error : kLibrary;
            return;
        }
        if (find(library, "Pa_Initialize", calls.initialize, failure) &&
            find(library, "Pa_Terminate", calls.terminate, failure) &&
            find(library, "Pa_GetErrorText", calls.errorText, failure) &&
            find(library, "Pa_GetDefaultOutputDevice", calls.defaultOutputDevice, failure) &&
            find(library, "Pa_GetDeviceInfo", calls.deviceInfo, failure) &&
            find(library, "Pa_OpenStream", calls.openStream, failure) &&
            find(library, "Pa_StartStream", calls.startStream, failure) &&
            find(library, "Pa_StopStream", calls.stopStream, failure) &&
            find(library, "Pa_AbortStream", calls.abortStream, failure) &&
            find(library, "Pa_CloseStream", calls.closeStream, failure))
            opened = &calls;
    });
    if (!opened)
        why = failure;
    return opened;
}

} // namespace lab
