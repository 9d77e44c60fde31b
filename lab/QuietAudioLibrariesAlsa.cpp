// Beneath PortAudio on Linux, ALSA and JACK write a line for every device they probe and cannot
// open; a computer without sound would fill standard error before the program says it once.
#include "SoundDevice.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>

namespace lab {

namespace {
void ignoreAlsa(const char*, int, const char*, int, const char*, ...) {}
void ignoreJack(const char*) {}
} // namespace

void quietAudioLibraries() {
    snd_lib_error_set_handler(&ignoreAlsa);
    jack_set_error_function(&ignoreJack);
    jack_set_info_function(&ignoreJack);
}

} // namespace lab
