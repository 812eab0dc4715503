// Until the texture maps land there is nothing to load.
#include "xpl/Xpending.h"
#include "tmap/Tmap.h"

XPL_PENDING void tmapOnActivityDisplayed(const std::string&, bool) {}
