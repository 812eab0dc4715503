// Until the colour filters land there is nothing to load.
#include "xpl/Xpending.h"
#include "gfilter/Gfilter.h"

XPL_PENDING void gfilterOnActivityDisplayed(const std::string&) {}
