// The guest's mute state. Its own unit, so that a test may bring its own.
#include <QCoreApplication>
#include <QQuickWindow>

#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "xpl/Xpl.h"

void plrSetMuted(bool mute) {
    if (!g_plr || mute == g_plr->isMuted) return;
    if (g_plr->plrBackend) g_plr->plrBackend->muteUnmuteVolume();
}
