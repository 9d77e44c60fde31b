// The program is linked against PortAudio: its calls are the library's own functions.
#include "PortAudioCalls.h"

namespace lab {

const PortAudioCalls* openPortAudio(std::string&) {
    static const PortAudioCalls calls{&Pa_Initialize,  &Pa_Terminate,      &Pa_GetErrorText, &Pa_GetDefaultOutputDevice,
                                      &Pa_GetDeviceInfo, &Pa_OpenStream,   &Pa_StartStream,  &Pa_StopStream,
                                      &Pa_AbortStream, &Pa_CloseStream};
    return &calls;
}

} // namespace lab
