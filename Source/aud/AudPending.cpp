// Until the audio device lands the machine has no sound and nothing plays.
#include "aud/Aud.h"
#include "xpl/Xpl.h"

XPL_PENDING void audLibInit(VmmgrMachine*) { xplPendingNotice(XLOG_MODULE_AUD, "aud", __func__); }
XPL_PENDING void audPlaybackStop() {}
