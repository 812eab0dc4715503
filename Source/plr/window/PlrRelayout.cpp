// Its own unit so that a program may bring its own relayout and rotation calls.
#include <QCoreApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QThread>

#include "kmm/Kmm.h"
#include "plr/PlrBackend.h"
#include "plr/PlrLumioHost.h"
#include "plr/PlrWindow.h"
#include "plr/geometry/PlrGeometry.h"
#include "plr/window/PlrUi.h"

namespace {
void invokeOn(QObject* object, const char* function) {
    if (object) QMetaObject::invokeMethod(object, function, Qt::AutoConnection);
}
}  // namespace

void plrForceRelayout() {
    if (!g_plr || !g_plr->mainWindow) return;
    QMetaObject::invokeMethod(
        g_plr->mainWindow,
        [] {
            g_plr->glContainerBottom += 2;
            plrRepositionChildWindows();
            g_plr->glContainerBottom -= 2;
            plrRepositionChildWindows();
        },
        Qt::AutoConnection);
}

void plrOnOrientationChanged(int orientation, bool closeOnboarding) {
    if (!g_plr) return;
    // It moves windows: a guest-call worker's call is queued to the GUI thread, never waited for.
    if (QCoreApplication* app = QCoreApplication::instance(); app && QThread::currentThread() != app->thread()) {
        plrBackendPost([orientation, closeOnboarding] { plrOnOrientationChanged(orientation, closeOnboarding); });
        return;
    }
    const int previous = g_plr->orientation;
    g_plr->orientation = orientation;
    if (orientation == 1 || orientation == 3) {
        if (g_plr->guestFrameWidth > 0)
            g_plr->displayAspect = float(g_plr->guestFrameHeight) / float(g_plr->guestFrameWidth);
        plrInterstitialAdCloseUi(plrGetInterstitialAds());
    } else if (g_plr->guestFrameHeight > 0) {
        g_plr->displayAspect = float(g_plr->guestFrameWidth) / float(g_plr->guestFrameHeight);
    }
    if (closeOnboarding) plrOnboardingCloseWindow();
    if (previous != orientation) plrLumioOnOrientationChanged();
    if (!g_plr->mainWindow) return;
    if (g_plr->isFullscreen || g_plr->isMaximized) {
        plrRepositionChildWindows();
        return;
    }
    const bool changed = previous != orientation;
    const QRect cur = g_plr->mainWindow->geometry();
    QScreen* screen = g_plr->mainWindow->screen();
    const QRect avail = screen ? screen->availableGeometry() : cur;
    QSize use = cur.size();
    if (changed && cur.size() == g_plr->sizeAfterRotation && g_plr->sizeBeforeRotation.isValid())
        use = g_plr->sizeBeforeRotation;
    const QRect r = plrGeoRotate(plrLayoutFromRecord(), cur, use, avail, plrBannerWidth());
    plrSetMainWindowGeometry(r.x(), r.y(), r.width(), r.height());
    // An open key-map editor refits beside the turned window and keeps the size to restore in step.
    kmmOnPlayerWindowResized(true, true);
    if (changed) {
        g_plr->sizeBeforeRotation = cur.size();
        g_plr->sizeAfterRotation = g_plr->mainWindow->size();
    }
    // A locked cursor follows the view to its new rectangle.
    if (g_plr->cursorLocked) plrClipCursorToWindow(true, false);
    if (QObject* sidebar = g_plr->mainWindow->findChild<QObject*>(QStringLiteral("sidebar")))
        invokeOn(sidebar, "fCloseAllPopupsOnOrientationChange");
}
