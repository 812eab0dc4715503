// Until the audio device lands the machine has no sound and nothing plays.
#include "aud/Aud.h"

__attribute__((weak)) void audLibInit(VmmgrMachine*) {}
__attribute__((weak)) void audPlaybackStop() {}
