// Showing the player again in its previous or its normal state. Its own unit, so that a test may bring its own.
#include <QCoreApplication>
#include <QQuickWindow>

#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "xpl/Xpl.h"

PlrWindowHandle plrShowPlayer(bool normal) {
    if (!g_plr) return 0;
    g_plr->isHidden = false;
    if (plrGetState() == Stopping) return g_plr->mainWindowHandle;
    if (g_plr->muteRestorePending) {
        if (g_plr->isMuted != g_plr->savedMute && g_plr->plrBackend) g_plr->plrBackend->muteUnmuteVolume();
        g_plr->muteRestorePending = false;
    }
    if (g_plr->browserAudioMuted) {
        plrMuteBrowserAudio(false);
        g_plr->browserAudioMuted = false;
    }
    plrPostToGui([normal] {
        QQuickWindow* main = g_plr->mainWindow;
        if (!main) return;
        // A window manager forgets the state of a window it withdrew: the pin goes with the map.
        if (!main->isVisible() && plrMainPinnedToTop()) uiSetWindowStaysOnTop(main, true);
        if (normal) {
            if (g_plr->isFullscreen && g_plr->plrBackend) g_plr->plrBackend->checkSplitAdAndSetFullScreen(false);
            if (g_plr->isMaximized && g_plr->plrBackend) g_plr->plrBackend->onRestoreClicked();
            main->show();
        } else if (g_plr->isMinimized) {
            main->showMinimized();
            main->show();
            if (g_plr->isFullscreen) main->showFullScreen();
        } else if (g_plr->isFullscreen) {
            main->showFullScreen();
        } else if (g_plr->isMaximized) {
            main->showMaximized();
        } else {
            main->show();
        }
        main->raise();
        main->requestActivate();
    });
    return g_plr->mainWindowHandle;
}
