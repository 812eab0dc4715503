// Until the graphics-stream device lands the machine has no display stream.
#include "hst/Hst.h"

__attribute__((weak)) void hstLibInit(VmmgrMachine*) {}
