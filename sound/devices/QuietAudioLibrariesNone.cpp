// Where the audio library writes nothing of its own to standard error.
#include <SoundDevice.h>

namespace lab {

void quietAudioLibraries() {}

} // namespace lab
