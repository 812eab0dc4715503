// Until the texture maps land there is nothing to load.
#include "tmap/Tmap.h"
#include "xpl/Xlog.h"
#include "xpl/Xpending.h"

XPL_PENDING void tmapOnActivityDisplayed(const std::string&, bool) {}

XPL_PENDING void tmapInit(GrTexHooks*) { xplPendingNotice(XLOG_MODULE_TMAP, "tmap", __func__); }
