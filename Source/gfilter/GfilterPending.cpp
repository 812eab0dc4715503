// Until the colour filters land there is nothing to load.
#include "xpl/Xpending.h"
#include "xpl/Xlog.h"
#include "gfilter/Gfilter.h"

XPL_PENDING void gfilterOnActivityDisplayed(const std::string&) {}

XPL_PENDING void gfilterInit() { xplPendingNotice(XLOG_MODULE_GFILTER, "gfilter", __func__); }
