// Until the texture maps land there is nothing to load.
#include "xpl/Xpending.h"
#include "xpl/Xlog.h"
#include "tmap/Tmap.h"

XPL_PENDING void tmapOnActivityDisplayed(const std::string&, bool) {}

XPL_PENDING void tmapInit(GrTexHooks*) { xplPendingNotice(XLOG_MODULE_TMAP, "tmap", __func__); }
