// Until the player keeps the display orientation: upright.
#include "cam/CamHost.h"

__attribute__((weak)) int plrGetOrientation() { return 0; }
