// Hiding the player (boss key, hidden start, shutdown). Its own unit, so that a test may bring its own.
#include <QCoreApplication>
#include <QQuickWindow>

#include "kmm/Kmm.h"
#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "xpl/Xpl.h"

void plrHidePlayer(bool closeChildWindows) {
    if (!g_plr) return;
    g_plr->isHidden = true;
    plrPostToGui([closeChildWindows] {
        if (closeChildWindows) {
            kmmEditorClose();
            kmmOverlayShow(false);
            plrInvokeRoot("fCloseAllChildWindows");
        } else if (g_plr->mainWindow && uiHasWindowManager()) {
            // Without a window manager the state would say minimised when it is back.
            g_plr->mainWindow->showMinimized();
        }
        if (g_plr->mainWindow) g_plr->mainWindow->hide();
    });
}
