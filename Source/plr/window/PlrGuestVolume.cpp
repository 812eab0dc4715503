// The guest volume, rescaled to the guest's steps. Its own unit, so that a test may bring its own.
#include <QCoreApplication>
#include <QQuickWindow>

#include "gcall/Gcall.h"
#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
}

// The level comes from peers and macro files: a scale of nothing is refused and
// the result never leaves the guest's range.
void plrSetGuestVolume(bool mute, int level, int maxLevel) {
    if (!g_plr) return;
    const int guestMax = g_plr->guestMaxVolume;
    if (maxLevel <= 0) {
        XLOGE(kLogModule, "%s: refused: maximum level %d (level %d)", __func__, maxLevel, level);
        return;
    }
    int volume = level;
    if (maxLevel != guestMax) volume = static_cast<int>(float(level) / float(maxLevel) * float(guestMax));
    const int top = guestMax > 0 ? guestMax : 0;
    if (volume < 0 || volume > top) {
        XLOGW(kLogModule, "%s: level %d of %d clamped to 0..%d", __func__, level, maxLevel, top);
        volume = volume < 0 ? 0 : top;
    }
    gcallSetVolumeRpc(mute, volume);
}
