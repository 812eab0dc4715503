// The backend's window state: maximise and restore, full screen, the
// stay-on-top pin, the mini player, the cursor style, and the re-fit that keeps
// the window's shape in line with the guest display whenever the guest frame
// size changes. Every window step runs on the GUI thread; callers on other
// threads get theirs queued there.
#include <QCoreApplication>
#include <QMutexLocker>
#include <QQuickWindow>
#include <QScreen>
#include <QThread>

#include <algorithm>

#include "cld/Cld.h"
#include "kmm/Kmm.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWindow.h"
#include "plr/geometry/PlrBackendGeometry.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr int kPendingActionDelayMs = 1000;

bool onGuiThread() {
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void invokeOnMain(const char* function, const QVariant& argument) {
    if (g_plr && g_plr->qmlRoot)
        QMetaObject::invokeMethod(g_plr->qmlRoot, function, Qt::AutoConnection, Q_ARG(QVariant, argument));
}
}  // namespace

void PlrBackend::onMaximizeClicked() {
    if (!g_plr) return;
    g_plr->isMaximized = true;
    plrInvokeRoot("fUiShowMaximized");
}

void PlrBackend::onRestoreClicked() {
    if (!g_plr) return;
    g_plr->isMaximized = false;
    plrInvokeRoot("fUiShowNormal");
}

void PlrBackend::setWindowMaximizedState(bool isMaximized) {
    if (g_plr) g_plr->isMaximized = isMaximized;
}

void PlrBackend::setWindowMinimizedState(bool isMinimized) {
    if (g_plr) g_plr->isMinimized = isMinimized;
}

// Always queued, from the GUI thread too: the switches run one after another
// in the order they were asked, each after the caller has returned, so two
// quick calls end in the state the second one leaves.
void PlrBackend::setFullScreen(bool showPopupInFullscreen) {
    auto step = [this, showPopupInFullscreen] { toggleFullScreen(showPopupInFullscreen); };
    if (onGuiThread())
        QMetaObject::invokeMethod(this, step, Qt::QueuedConnection);
    else
        plrBackendPost(step, this);
}

void PlrBackend::toggleFullScreen(bool showPopupInFullscreen) {
    if (!g_plr) return;
    bool full = false;
    {
        QMutexLocker lock(&backendMutex);
        g_plr->isFullscreen = !g_plr->isFullscreen;
        full = g_plr->isFullscreen;
    }
    if (full) {
        invokeOnMain("fUiShowFullscreen", QVariant(showPopupInFullscreen));
        plrChatWindowHide();
    } else {
        plrInvokeRoot(g_plr->isMaximized ? "fUiShowMaximized" : "fUiShowNormal");
    }
    plrUpdateEdgeScroll();
    plrClipCursorToWindow(g_plr->cursorLocked, false);
}

void PlrBackend::changeFullScreenState(bool toFullscreen) {
    if (g_plr && toFullscreen != g_plr->isFullscreen) checkSplitAdAndSetFullScreen(true);
}

void PlrBackend::onSidebarVisibilityChanged() {
    if (g_plr && g_plr->isMaximized) plrRepositionChildWindows();
}

void PlrBackend::setMainWindowGeometryOnMaximized(int x, int y, int width, int height) {
    QQuickWindow* main = g_plr ? g_plr->mainWindow : nullptr;
    if (!main) return;
    QRect wanted(x, y, width, height);
    if (QScreen* screen = main->screen()) {
        const double s = screen->devicePixelRatio();
        auto physical = [s](const QRect& r) {
            return QRect(plrNearest(r.x() * s), plrNearest(r.y() * s), plrNearest(r.width() * s),
                         plrNearest(r.height() * s));
        };
        wanted = plrGeoMaximizedCorrection(wanted, physical(screen->geometry()), physical(screen->availableGeometry()),
                                           main->devicePixelRatio());
    }
    main->setGeometry(wanted);
}

void PlrBackend::setPinToTop(bool isTopmost) {
    // Through the window manager: a change of the window's Qt flag would re-create its X window
    // at the next show (the boss key's), without the guest view inside it.
    if (g_plr && g_plr->mainWindow) uiSetWindowStaysOnTop(g_plr->mainWindow, isTopmost);
    kmmOverlaySetPinToTop(isTopmost);
    if (g_plr) plrInterstitialAdSetStayOnTop(plrGetInterstitialAds(), isTopmost);
    emit plrWinPinToTopChanged(isTopmost);
}

void PlrBackend::resizeToMiniPlayer() {
    QQuickWindow* main = g_plr ? g_plr->mainWindow : nullptr;
    QScreen* screen = main ? main->screen() : nullptr;
    if (!screen) return;
    const bool banner = g_plr->adsBackend && g_plr->adsBackend->currentBannerAdVisibile();
    const QRect r = plrGeoMiniPlayer(g_plr->displayAspect, banner, screen->devicePixelRatio(), screen->geometry(),
                                     screen->availableGeometry());
    plrSetMainWindowGeometry(r.x(), r.y(), r.width(), r.height());
    plrChatFitToPlayer();
    cldSendMiniModeStats(plrGetCurrentPackage(), false);
}

void PlrBackend::setMouseCursor(const QString& cursorStyle) {
    if (!g_plr || g_plr->cursorName == "blank") return;
    plrSetCursorByName(cursorStyle.toUtf8().toStdString());
}

double PlrBackend::getAspectedRatio() { return g_plr ? double(g_plr->displayAspect) : 16.0 / 9.0; }

bool PlrBackend::isMobaCursorSupported() { return g_plr && g_plr->cursorName == "moba"; }

void PlrBackend::setRatio(int fbWidth, int fbHeight) {
    plrBackendPost([this, fbWidth, fbHeight] { refitWindow(fbWidth, fbHeight, false); }, this);
}

void PlrBackend::refitWindow(int fbWidth, int fbHeight, bool afterRestore) {
    if (!g_plr) return;
    if (fbWidth <= 0 || fbHeight <= 0) {
        XLOGE(kLogModule, "%s: no window fits a %dx%d display", __func__, fbWidth, fbHeight);
        return;
    }
    g_plr->guestFrameWidth = fbWidth;
    g_plr->guestFrameHeight = fbHeight;
    g_plr->displayAspect = float(fbWidth) / float(fbHeight);
    if (QQuickWindow* main = g_plr->mainWindow) {
        const QRect cur = main->geometry();
        const QScreen* screen = main->screen();
        const QRect r = plrGeoRefit(plrLayoutFromRecord(), cur, screen ? screen->availableGeometry() : cur);
        if (!g_plr->isFullscreen && !g_plr->isMaximized) {
            if (g_plr->adsBackend) g_plr->adsBackend->setPSplitBannerAdWidth(std::max(r.width() - cur.width(), 0));
            plrSetMainWindowGeometry(r.x(), r.y(), r.width(), r.height());
            kmmOnPlayerWindowResized(false, false);
            if (QObject* sidebar = plrMainChild("sidebar"))
                QMetaObject::invokeMethod(sidebar, "fResizeControlsEditorWindow", Qt::AutoConnection);
            plrRepositionOverlay();
            plrClipCursorToWindow(g_plr->cursorLocked, false);
        } else {
            XLOGD(kLogModule, "[%s] g_plr.isFullscreen: %d, x=%d, y=%d, width=%d, height=%d", "operator ()",
                  g_plr->isFullscreen ? 1 : 0, r.x(), r.y(), r.width(), r.height());
            // The window keeps its size; the guest view takes the new aspect inside it
            // (in full screen too, or the picture would be stretched).
            plrRepositionChildWindows();
        }
    }
    if (afterRestore) runPendingActionLater();
}

void PlrBackend::runPendingActionLater() {
    plrBackendStartWorker("pending action", [this] {
        plrBackendSleepThenPost(
            kPendingActionDelayMs,
            [this] {
                std::function<void()> action = std::move(pendingAction);
                pendingAction = nullptr;
                if (action) action();
            },
            this);
    });
}
