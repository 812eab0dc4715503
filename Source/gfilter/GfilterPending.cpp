// Until the colour filters land there is nothing to load.
#include "gfilter/Gfilter.h"
#include "xpl/Xlog.h"
#include "xpl/Xpending.h"

XPL_PENDING void gfilterOnActivityDisplayed(const std::string&) {}

XPL_PENDING void gfilterInit() { xplPendingNotice(XLOG_MODULE_GFILTER, "gfilter", __func__); }
