// The overlay's close, a unit of its own: programs that link the stop path without
// the window bring their own.
#include <QWindow>

#include "plr/PlrGui.h"
#include "plr/onboard/PlrOnboardingInt.h"
#include "xpl/XguiThread.h"

void plrOnboardingCloseWindow() {
    if (!xplIsGuiThread()) {
        plrPostToGui([] { plrOnboardingCloseWindow(); });
        return;
    }
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    QWindow* w = g.window.data();
    if (!w) return;
    if (g.singleShowOwned && g.singleShowHolder) g.singleShowHolder->unlock();
    g.singleShowOwned = false;
    g.window.clear();
    g.windowHandle = 0;
    g.windowOpen = false;
    w->removeEventFilter(plrOnboardingEventFilter());
    w->close();
    w->deleteLater();
}
