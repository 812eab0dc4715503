// Its own unit so that a program may bring its own plrResizeWindow.
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

#include "conf/Conf.h"
#include "kmm/Kmm.h"
#include "plr/PlrWindow.h"
#include "plr/geometry/PlrGeometry.h"
#include "plr/window/PlrUi.h"
#include "xpl/Xpl.h"

void plrResizeWindow(int x, int y, int width, int height) {
    if (!g_plr || !QCoreApplication::instance()) return;
    // The window's state and size belong to the GUI thread: read them there.
    plrPostToGui(
        [=] {
            if (!g_plr->mainWindow) return;
            if (g_plr->isFullscreen || g_plr->isMaximized)
                QMetaObject::invokeMethod(g_plr->qmlRoot, "fUiShowNormal", Qt::AutoConnection);
            const QSize cur = g_plr->mainWindow->size();
            const bool portrait = cur.height() > 0 && float(cur.width()) / float(cur.height()) < 1.0f;
            const QSize s = plrGeoResizeRequest(plrLayoutFromRecord(), width, height, portrait);
            plrSetMainWindowGeometry(x, y, s.width(), s.height());
            kmmOnPlayerWindowResized(true, true);
        },
        Qt::QueuedConnection);
}
