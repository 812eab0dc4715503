// Until the stop path lands a stop request only moves the state.
#include "plr/PlrGlobal.h"
#include "plr/PlrStop.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
}

__attribute__((weak)) void plrStopPlayer(bool onlyIfHidden, const std::string& reason, bool) {
    XLOGI(kLogModule, "%s: onlyIfHidden = %d, reason = %s", __func__, int(onlyIfHidden), reason.c_str());
    if (onlyIfHidden && g_plr && !g_plr->isHidden) return;
    plrSetState(Stopping);
}

__attribute__((weak)) void plrRestartPlayer() {
    if (g_plr) g_plr->restartRequested = true;
    plrStopPlayer(false, "", false);
}
