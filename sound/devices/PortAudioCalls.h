#pragma once

#include <portaudio.h>

#include <string>

namespace lab {

// The PortAudio calls the sound device makes. Where the system keeps the library (Linux), it is
// opened on the first tone, so that a start or a field that never sounds loads no audio library at
// all; elsewhere the program is linked against it and these are its own functions.
struct PortAudioCalls {
    decltype(&Pa_Initialize) initialize;
    decltype(&Pa_Terminate) terminate;
    decltype(&Pa_GetErrorText) errorText;
    decltype(&Pa_GetDefaultOutputDevice) defaultOutputDevice;
    decltype(&Pa_GetDeviceInfo) deviceInfo;
    decltype(&Pa_OpenStream) openStream;
    decltype(&Pa_StartStream) startStream;
    decltype(&Pa_StopStream) stopStream;
    decltype(&Pa_AbortStream) abortStream;
    decltype(&Pa_CloseStream) closeStream;
};

// The calls, or null when the library cannot be had; then `why` says why, in a few words.
const PortAudioCalls* openPortAudio(std::string& why);

} // namespace lab
