// Its own unit so that a program may bring its own plrSaveGeometry.
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

#include "conf/Conf.h"
#include "plr/PlrWindow.h"
#include "plr/geometry/PlrGeometry.h"
#include "plr/window/PlrUi.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
}

// Writes the keys that plrRestoreGeometry reads back. No width is stored: plrGeoRestore gives the
// whole rectangle from the layout and these values.
void plrSaveGeometry() {
    if (!g_plr || !g_plr->mainWindow) return;
    // In these states the keys keep the last normal placement, instead of one that fills the
    // screen.
    if (g_plr->isMaximized || g_plr->isFullscreen || g_plr->isMinimized) return;
    QScreen* screen = g_plr->mainWindow->screen();
    if (!screen) return;
    const double sc = plrGetQtScaleFactor();
    const QRect a = screen->availableGeometry();
    const QRect g = g_plr->mainWindow->geometry();
    XLOGI(kLogModule, "QtScaleFactor: %g", sc);
    // Scaled by QT_SCALE_FACTOR, which the restore divides out again: at 1.5, an x of 100 goes in
    // as 150.
    const PlrSavedGeometry s = plrGeoSave(
        plrLayoutFromRecord(),
        QRect(plrNearest(g.x() * sc), plrNearest(g.y() * sc), plrNearest(g.width() * sc), plrNearest(g.height() * sc)),
        QPoint(plrNearest(a.x() * sc), plrNearest(a.y() * sc)));
    confSetInstanceI32("gl_win_x", s.x);
    confSetInstanceI32("gl_win_y", s.y);
    confSetInstanceI32("gl_win_height", s.height);
    // The restore looks the screen up by this name and falls back to the primary one.
    confSetInstanceString("gl_win_screen", screen->name().toStdString());
    XLOGI(kLogModule, "GEOMETRY_SAVED: screen:%s gl_win_x:%d gl_win_y:%d gl_win_height:%d",
          screen->name().toUtf8().constData(), s.x, s.y, s.height);
    confCommit();
}
