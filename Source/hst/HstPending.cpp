// Until the graphics-stream device lands the machine has no display stream.
#include "hst/Hst.h"
#include "xpl/Xpl.h"

XPL_PENDING void hstLibInit(VmmgrMachine*) { xplPendingNotice(XLOG_MODULE_HST, "hst", __func__); }
