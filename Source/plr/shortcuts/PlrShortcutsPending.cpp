// Calls into the backends that are not built yet.
#include "plr/PlrBackend.h"
#include "xpl/Xpl.h"

XPL_PENDING void PlrAdsBackend::updateGameInfo(const QString&) {}
