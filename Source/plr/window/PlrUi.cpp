#include "plr/window/PlrUi.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QtQml>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "appc/Appc.h"
#include "conf/Conf.h"
#include "gr/Gr.h"
#include "grm/Grm.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "lsg/Lsg.h"
#include "plr/PlrBackend.h"
#include "plr/PlrBootHost.h"
#include "plr/PlrLumioHost.h"
#include "plr/PlrMediaGallery.h"
#include "plr/PlrOnboardingHost.h"
#include "plr/PlrPromoHost.h"
#include "plr/PlrRecord.h"
#include "plr/PlrStreamHost.h"
#include "plr/PlrWindow.h"
#include "plr/geometry/PlrGeometry.h"
#include "ui/Ui.h"
#include "ui/UiNative.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

// The layout inputs and the last render rectangle, written on the GUI thread and
// read by the guest-call worker and detached threads.
std::mutex g_geoMutex;
PlrLayout g_layout;
QRect g_renderRect;

double windowDpr() { return g_plr && g_plr->mainWindow ? g_plr->mainWindow->devicePixelRatio() : 1.0; }

bool onGuiThread() { return QCoreApplication::instance() && QThread::currentThread() == qApp->thread(); }

PlrLayout layoutFromRecord() { return plrLayoutFromRecord(); }

// The layout as the GUI thread sees it; other threads get the last published copy.
PlrLayout currentLayout() {
    if (g_plr && onGuiThread()) return layoutFromRecord();
    std::lock_guard<std::mutex> lock(g_geoMutex);
    return g_layout;
}

// MoveWindow of a child window in device pixels relative to its parent.
void moveWindow(QWindow* window, const QRect& device) {
    if (!window) return;
    const double d = window->devicePixelRatio() > 0 ? window->devicePixelRatio() : 1.0;
    window->setGeometry(QRect(static_cast<int>(device.x() / d), static_cast<int>(device.y() / d),
                              static_cast<int>(device.width() / d), static_cast<int>(device.height() / d)));
}
}  // namespace

int plrBannerWidth() { return g_plr && g_plr->adsBackend ? g_plr->adsBackend->extendedBannerAdWidth() : 0; }

bool plrMainPinnedToTop() { return g_plr && g_plr->qmlRoot && g_plr->qmlRoot->property("pPinnedToTop").toBool(); }

PlrLayout plrLayoutFromRecord() {
    PlrLayout l;
    l.guestFrameWidth = g_plr->guestFrameWidth;
    l.guestFrameHeight = g_plr->guestFrameHeight;
    l.displayAspect = g_plr->displayAspect;
    l.left = g_plr->glContainerLeft;
    l.top = g_plr->glContainerTop;
    l.right = g_plr->glContainerRight;
    l.bottom = g_plr->glContainerBottom;
    l.minimumWidth = g_plr->minimumWidth;
    l.maximized = g_plr->isMaximized;
    l.fullscreen = g_plr->isFullscreen;
    return l;
}

double plrGetQtScaleFactor() { return plrParseScaleFactor(std::getenv("QT_SCALE_FACTOR")); }

int plrWindowWidthForHeight(int height) { return plrGeoWidthForHeight(currentLayout(), height); }
int plrWindowHeightForWidth(int width) { return plrGeoHeightForWidth(currentLayout(), width); }

void plrGetRenderRect(int* x, int* y, int* width, int* height) {
    QRect r;
    if (g_plr && g_plr->mainWindow && onGuiThread()) {
        const UiWindowRect wr = uiGetWindowRect(g_plr->mainWindowHandle);
        QScreen* screen = g_plr->mainWindow->screen();
        const double sdpr = screen ? screen->devicePixelRatio() : 1.0;
        const QSize ss = screen ? screen->geometry().size() : QSize();
        r = plrGeoRenderRect(layoutFromRecord(), wr.right - wr.left, wr.bottom - wr.top, windowDpr(),
                             static_cast<int>(ss.width() * sdpr), static_cast<int>(ss.height() * sdpr),
                             QSysInfo::prettyProductName().contains(QLatin1String("Windows 7")));
    } else {
        std::lock_guard<std::mutex> lock(g_geoMutex);
        r = g_renderRect;
    }
    if (x) *x = r.x();
    if (y) *y = r.y();
    if (width) *width = r.width();
    if (height) *height = r.height();
}

void plrRepositionChildWindows() {
    if (!g_plr || !g_plr->mainWindow) return;
    int x = 0, y = 0, w = 0, h = 0;
    plrGetRenderRect(&x, &y, &w, &h);
    {
        std::lock_guard<std::mutex> lock(g_geoMutex);
        g_layout = layoutFromRecord();
        g_renderRect = QRect(x, y, w, h);
    }
    imapSetOrientation(g_plr->orientation);
    if (GrApi* api = grGetApi(); api->setDisplayTransform != nullptr)
        api->setDisplayTransform(1.0f, 1.0f, g_plr->orientation);
    moveWindow(g_plr->inputWindow, QRect(x, y, w, h));
    // A locked cursor follows the view to its new rectangle (a rotation, a resize).
    if (g_plr->cursorLocked) plrClipCursorToWindow(true, false);
    plrBackendSetWindowRects(x, y, w, h, windowDpr());
    plrRepositionOverlay();
    plrStreamWindowRepositioned();
    plrInterstitialAdRepositionUi(plrGetInterstitialAds());
    plrOnboardingRepositionWindow();
    if (!g_plr->isMaximized) plrChatShrinkToView(static_cast<int>(h / windowDpr()));
    // The main window's move message comes before its size message, so the browser placed itself on
    // the input window's old rectangle; it follows the new one here.
    plrBrowserWindowReposition();
}

// The key-map overlay covers the guest view but for the split-screen ad strip on its left.
void plrRepositionOverlay() {
    if (!g_plr || !g_plr->mainWindow) return;
    int x = 0, y = 0, w = 0, h = 0;
    plrGetRenderRect(&x, &y, &w, &h);
    const double d = windowDpr();
    const int ads = plrBackendAdsScreenWidth();
    const float inset =
        g_plr->guestFrameWidth > 0 ? static_cast<float>(double(ads) / g_plr->guestFrameWidth * (w / d)) : 0.0f;
    const int originX = int(x / d + inset);
    const int originY = int(y / d);
    kmmOverlaySetContentOrigin(originX, originY);
    kmmOverlaySetGeometry(originX + g_plr->mainWindow->x(), originY + g_plr->mainWindow->y(), int(w / d - inset),
                          int(h / d));
    if (w > 0) imapSetHorizontalInsetPercent(inset / (w / d) * 100.0);
}

void plrSetMainWindowGeometry(int x, int y, int width, int height) {
    if (!g_plr || !g_plr->mainWindow) return;
    g_plr->resizeEdge = 1;
    g_plr->mainWindow->setPosition(x, y);
    g_plr->mainWindow->setGeometry(x, y, width, height);
}

PlrWindowHandle plrGetMainWindowHandle() { return g_plr ? g_plr->inputWindowHandle : 0; }

void plrRestoreGeometry() {
    if (!g_plr || !g_plr->mainWindow) return;
    const QString savedScreen = QString::fromStdString(confGetInstanceString("gl_win_screen"));
    QScreen* screen = QGuiApplication::primaryScreen();
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == savedScreen) {
            screen = s;
            break;
        }
    if (!screen) return;
    g_plr->mainWindow->setScreen(screen);
    const double sc = plrGetQtScaleFactor();
    const QRect a = screen->availableGeometry();
    const QRect avail(plrNearest(a.x() * sc), plrNearest(a.y() * sc), plrNearest(a.width() * sc),
                      plrNearest(a.height() * sc));
    PlrSavedGeometry saved;
    saved.height = confGetInstanceI32("gl_win_height");
    saved.x = confGetInstanceI32("gl_win_x");
    saved.y = confGetInstanceI32("gl_win_y");
    const QRect r = plrGeoRestore(layoutFromRecord(), avail, windowDpr(), saved);
    plrSetMainWindowGeometry(plrNearest(r.x() / sc), plrNearest(r.y() / sc), plrNearest(r.width() / sc),
                             plrNearest(r.height() / sc));
}

// On the shake worker. Each step is posted through the backend's guard, so a
// quit during the shake ends it without touching a destroyed window.
void plrShakeWindow() {
    for (int i = 0; i < 20; ++i) {
        const bool right = i % 2 == 0;
        const bool posted = plrBackendPost([right] {
            if (!g_plr || !g_plr->inputWindow) return;
            const QScreen* screen = g_plr->mainWindow ? g_plr->mainWindow->screen() : nullptr;
            const int amplitude = static_cast<int>(4.0 * (screen ? screen->devicePixelRatio() : 1.0));
            int x = 0, y = 0, w = 0, h = 0;
            plrGetRenderRect(&x, &y, &w, &h);
            moveWindow(g_plr->inputWindow, QRect(x + (right ? amplitude : -amplitude), y, w, h));
        });
        if (!posted) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    plrBackendPost([] { plrRepositionChildWindows(); });
}

void plrUpdateTabletMode() {
    // No slate mode and no touch digitizer on this platform.
    if (g_plr) g_plr->tabletMode = false;
}

namespace {
std::atomic<bool> g_framePresented{false};

// The renderer's thread, once it has ended its first frame.
void onFirstGuestFrame() {
    plrPostToGui([] { plrShowGuestView(); });
}

// The window's own state is the one the layout follows, whoever changed it (the
// QML frame, the window manager, the program).
void followWindowState(Qt::WindowState state) {
    if (state == Qt::WindowMinimized) return;  // a minimised window keeps the state it returns to
    // Full screen keeps the maximised flag: leaving it returns to that state.
    if (state != Qt::WindowFullScreen) g_plr->isMaximized = state == Qt::WindowMaximized;
    g_plr->isFullscreen = state == Qt::WindowFullScreen;
}
}  // namespace

bool plrGuestFramePresented() { return g_framePresented; }

void plrShowGuestView() {
    g_framePresented = true;
    if (!g_plr || !g_plr->inputWindow || g_plr->inputWindow->isVisible()) return;
    XLOGI(kLogModule, "%s: the guest's first frame replaces the boot screen", __func__);
    g_plr->inputWindow->show();
    plrRepositionChildWindows();
}

void plrAfterFirstFrame(std::function<void()> work) {
    XPL_ASSERT_GUI_THREAD();
    QQuickWindow* main = g_plr ? g_plr->mainWindow : nullptr;
    // On this thread the first-frame state is read without waiting.
    if (main == nullptr || !main->isVisible() || plrWaitForFirstFrame(std::chrono::milliseconds(0))) {
        work();
        return;
    }
    auto pending = std::make_shared<std::function<void()>>(std::move(work));
    const auto run = [pending] {
        if (*pending) std::exchange(*pending, nullptr)();
    };
    // Emitted on the render thread: queued to the window's (the GUI) thread.
    QObject::connect(main, &QQuickWindow::frameSwapped, main, run, Qt::SingleShotConnection);
    QTimer::singleShot(10000, main, run);
}

int plrUiLoadMainWindow() {
    QQmlApplicationEngine* engine = uiGetQmlEngine();
    if (!engine || !g_plr) return -1;
    engine->load(QUrl(QStringLiteral("qrc:/plr.qml")));
    if (engine->rootObjects().isEmpty()) {
        XLOGE(kLogModule, "%s: qrc:/plr.qml gave no root object", __func__);
        return -2;
    }
    g_plr->qmlRoot = engine->rootObjects().first();
    g_plr->mainWindow = qobject_cast<QQuickWindow*>(g_plr->qmlRoot);
    if (!g_plr->mainWindow) {
        XLOGE(kLogModule, "%s: the root of qrc:/plr.qml is not a window", __func__);
        return -3;
    }
    return 0;
}

void plrSetWindowIcon() {
    // A program run without an installation (a test of the window) has no assets folder.
    if (!utlMissingInstallation().empty()) return;
    const std::filesystem::path logo = plrAssetsDir() / "ProductLogo.png";
    // Without the file, QIcon would still probe the image plugins for it.
    std::error_code ec;
    const QIcon icon =
        std::filesystem::is_regular_file(logo, ec) ? QIcon(QString::fromStdString(utlPathToUtf8(logo))) : QIcon();
    if (icon.availableSizes().isEmpty()) {
        XLOGFW(kLogModule, "{}: no icon at {}", __func__, utlPathToUtf8(logo));
        return;
    }
    QGuiApplication::setWindowIcon(icon);
}

int plrUiInit(int guestFrameWidth, int guestFrameHeight) {
    if (!g_plr) return -1;
    g_plr->guestFrameWidth = guestFrameWidth;
    g_plr->guestFrameHeight = guestFrameHeight;
    uiSetQtRenderer(confGetString("tvx.qt_renderer"));
    g_plr->displayAspect = guestFrameHeight > 0 ? float(guestFrameWidth) / float(guestFrameHeight) : 16.0f / 9.0f;
    // The toolkit's filter first, so that the player's, installed after it, sees every message first.
    plrRegisterInputCallbacks();
    plrInstallNativeEventFilter();
    plrImeInit();
    plrSetWindowIcon();
    if (!g_plr->uiBackend) g_plr->uiBackend = new UiBackend(nullptr, QStringLiteral("Tarvix"));
    if (!g_plr->mousePosProvider) g_plr->mousePosProvider = new UiMousePosProvider();
    UiBackend::initImageTraitList(g_plr->uiBackend);
    const QString title = QString::fromStdString(confGetInstanceString("display_name"));
    plrUiMakeBackends(title);
    uiSetContextProperty(QStringLiteral("uiBackend"), g_plr->uiBackend);
    uiSetContextProperty(QStringLiteral("mouseProvider"), g_plr->mousePosProvider);
    kmmRegisterBackend();
    plrRecordUiInit();
    plrStreamUiInit();
    plrLumioUiInit();
    plrInitMediaGallery(g_plr->instanceName);
    lsgSetInstanceName(g_plr->instanceName);
    if (int rc = plrUiLoadMainWindow(); rc != 0) return rc;
    QQuickWindow* main = g_plr->mainWindow;
    plrInstallCloseGate(main);
    main->setTitle(title);
    appcInit(g_plr->instanceName);
    grmInit(g_plr->instanceName);
    QObject::connect(main, &QWindow::windowStateChanged, qApp, followWindowState);
    plrKeepKeysOnPlayer();
    g_plr->mainWindowHandle = main->winId();
    QObject::connect(
        main, &QWindow::screenChanged, qApp,
        [](QScreen*) {
            g_plr->screenChangedMark = true;
            plrRepositionChildWindows();
            g_plr->resizeBorder = plrNearest(6 * windowDpr());
            std::thread([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                plrForceRelayout();
            }).detach();
        },
        Qt::AutoConnection);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        QObject::connect(clipboard, &QClipboard::dataChanged, clipboard, plrOnHostClipboardChanged,
                         Qt::DirectConnection);
    g_plr->resizeBorder = plrNearest(6 * windowDpr());
    plrRestoreGeometry();
    if (!g_plr->isHidden) {
        plrExpectFirstFrame();
        // Straight from the render thread: it only sets a flag.
        QObject::connect(main, &QQuickWindow::frameSwapped, main, plrFirstFrameDrawn,
                         static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
        main->show();
    }
    auto* input = new PlrInputWindow(main);
    const double d = windowDpr();
    input->setGeometry(int(std::floor(d * g_plr->glContainerLeft)), int(std::floor(d * g_plr->glContainerTop)),
                       guestFrameWidth, guestFrameHeight);
    // Not shown yet: the boot screen below it stays in sight until the first frame.
    input->create();
    g_plr->inputWindow = input;
    g_plr->inputWindowHandle = input->winId();
    grSetFirstFrameHandler(onFirstGuestFrame);
    plrRepositionChildWindows();
    plrUpdateTabletMode();
    plrUiMakeUrlInterceptor();
    // The cached boot promotions show while the cloud is asked again (the app cache is open).
    plrBootPromotionsInit(g_plr->instanceName);
    plrOnboardingInit(g_plr->instanceName);
    // The window and its backend objects exist: the boot-time data may configure them.
    plrGetBootTimeDataAsync(g_plr->instanceName);
    return 0;
}
