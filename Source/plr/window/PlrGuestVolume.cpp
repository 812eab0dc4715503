// The guest volume, rescaled to the guest's steps. Its own unit, so that a test may bring its own.
#include <QCoreApplication>
#include <QQuickWindow>

#include <cstdint>

#include "gcall/Gcall.h"
#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
}

// The level comes from peers and macro files: a scale of nothing and a negative
// level are refused, and the result never leaves the guest's range. The scaling
// runs in 64 bits, so that no level can overflow it before the clamp.
void plrSetGuestVolume(bool mute, int level, int maxLevel) {
    if (!g_plr) return;
    const int guestMax = g_plr->guestMaxVolume;
    if (maxLevel <= 0 || level < 0) {
        XLOGE(kLogModule, "%s: refused: level %d of maximum %d", __func__, level, maxLevel);
        return;
    }
    const int top = guestMax > 0 ? guestMax : 0;
    int64_t volume = level;
    if (maxLevel != guestMax) volume = int64_t{level} * top / maxLevel;
    if (volume > top) {
        XLOGW(kLogModule, "%s: level %d of %d clamped to 0..%d", __func__, level, maxLevel, top);
        volume = top;
    }
    gcallSetVolumeRpc(mute, static_cast<int>(volume));
}
