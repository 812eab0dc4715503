// Until the player window and the input-map runtime land: no window is built
// and the runtime starts nothing.
#include "plr/PlrMain.h"
#include "xpl/Xpl.h"

XPL_PENDING int plrUiInit(int, int) {
    xplPendingNotice(XLOG_MODULE_PLR, "plr window", __func__);
    return 0;
}

XPL_PENDING void imapInit() { xplPendingNotice(XLOG_MODULE_IMAP, "imap", __func__); }
