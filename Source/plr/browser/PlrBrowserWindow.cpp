// The in-player browser: a top-level QML window laid exactly over the guest view,
// created on its first show and then only hidden and shown, and the per-host
// User-Agent of its requests.
#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QUrl>

#include <cmath>
#include <mutex>

#include "plr/PlrBackend.h"
#include "plr/PlrWeb.h"
#include "plr/PlrWindow.h"
#include "plr/browser/PlrWebUrlRequestInterceptor.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "ui/UiLinks.h"
#include "ui/UiNative.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

// Changes this one window hint and leaves the window's other flags as they are.
void setOnTop(QWindow* window, bool onTop) { window->setFlag(Qt::WindowStaysOnTopHint, onTop); }

bool mainOnTop() { return plrMainPinnedToTop(); }
}  // namespace

// The first match wins, not the longest, so the order of the table matters: with entries for
// "a.com" and then "m.a.com", the host "m.a.com" gets the agent of "a.com". An entry with an empty
// host text matches every host, and entries after it are never reached.
std::string plrUserAgentForHost(const std::string& host, const PlrUserAgentRules& table,
                                const std::string& defaultAgent) {
    for (const auto& [entryHost, entryAgent] : table)
        if (host.find(entryHost) != std::string::npos) return entryAgent;
    return defaultAgent;
}

// Swaps the whole table rather than merging into it. Rules given while g_plr is null are dropped,
// not kept for later.
void plrSetUserAgentRules(PlrUserAgentRules rules) {
    if (!g_plr) return;
    XplLock lock(g_plr->userAgentRulesMutex);
    g_plr->userAgentRules = std::move(rules);
}

std::string plrBrowserAgentForHost(const std::string& host) {
    // The web engine asks on the GUI thread; the default agent is the backend's property.
    XPL_ASSERT_GUI_THREAD();
    if (!g_plr) return {};
    // The property is read before the lock is taken, so the mutex covers only the table lookup.
    // Without a backend the fallback is empty.
    const std::string fallback =
        g_plr->plrBackend ? g_plr->plrBackend->property("pBrowserUserAgent").toString().toStdString() : "";
    XplLock lock(g_plr->userAgentRulesMutex);
    return plrUserAgentForHost(host, g_plr->userAgentRules, fallback);
}

// False clears the hint whatever the main window does; true sets it only while the main window is
// itself pinned.
void plrBrowserWindowFollowOnTop(bool follow) {
    if (!g_plr || !g_plr->browserWindow) return;
    setOnTop(g_plr->browserWindow, follow && mainOnTop());
}

// In windowed mode the input window's own rectangle is copied; in fullscreen or maximized mode the
// place is worked out from the main window less the margins around the GL container.
void plrBrowserWindowReposition() {
    if (!g_plr || !g_plr->browserWindow || !g_plr->mainWindow) return;
    QWindow* browser = g_plr->browserWindow;
    if (!g_plr->isFullscreen && !g_plr->isMaximized) {
        const UiWindowRect rect = uiGetWindowRect(g_plr->inputWindowHandle);
        // An empty or inverted rectangle gives no usable size, so the browser keeps its last
        // geometry.
        if (rect.right <= rect.left || rect.bottom <= rect.top) return;
        // With the browser as context object the lambda runs at once on the browser's own thread
        // and is queued from another one; the rectangle is captured by value so that it outlives
        // this call.
        QMetaObject::invokeMethod(
            browser,
            [browser, rect] {
                // The window system's rectangle is in device pixels; Qt places in logical ones.
                const double r = browser->devicePixelRatio();
                // At a ratio of 1.5, device edges 300 and 1500 become x = 200 and width = 800.
                browser->setGeometry(int(rect.left / r), int(rect.top / r), int((rect.right - rect.left) / r),
                                     int((rect.bottom - rect.top) / r));
            },
            Qt::AutoConnection);
        return;
    }
    QQuickWindow* main = g_plr->mainWindow;
    const UiWindowRect rect = uiGetWindowRect(g_plr->mainWindowHandle);
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    const double r = main->devicePixelRatio();
    // The margins are logical and the window rectangle is in device pixels, so the margins are
    // scaled up before they are subtracted. At a ratio of 1.25, a right margin of 50 becomes 63;
    // with no left margin, a window 1920 wide leaves (1920 - 63) / 1.25, cut to 1485.
    const int left = int(std::floor(r * g_plr->glContainerLeft));
    const int top = int(std::floor(r * g_plr->glContainerTop));
    const int right = int(std::ceil(r * g_plr->glContainerRight));
    const int bottom = int(std::ceil(r * g_plr->glContainerBottom));
    browser->setX(main->x() + g_plr->glContainerLeft);
    browser->setY(main->y() + g_plr->glContainerTop);
    browser->setWidth(int((rect.right - rect.left - right - left) / r));
    browser->setHeight(int((rect.bottom - rect.top - bottom - top) / r));
}

void plrShowCannotOpen(const QString& text) {
    if (g_plr && g_plr->mainWindow) QMetaObject::invokeMethod(g_plr->mainWindow, "fShowToast", Q_ARG(QVariant, text));
}

void plrShowBrowserWindow(bool show) {
    if (!g_plr) return;
    QWindow* browser = g_plr->browserWindow;
    if (browser) {
        if (show) {
            QMetaObject::invokeMethod(browser, "fCreateHomeTab", Q_ARG(QVariant, false));
            // Placed before it is shown, since the main window may have moved or changed size
            // while the browser was hidden.
            plrBrowserWindowReposition();
            browser->show();
            browser->requestActivate();
            setOnTop(browser, mainOnTop());
            plrRaiseActiveChildWindows();
        } else {
            browser->hide();
            setOnTop(browser, false);
        }
        return;
    }
    // Hiding a browser that was never made must not create one.
    if (!show) return;
    // plrWebApi joins the loading thread, so the first opening can block here until the module has
    // loaded or failed.
    if (!plrWebApi()) {
        XLOGE(kLogModule, "%s: no web module: the browser cannot open", __func__);
        plrShowCannotOpen(QCoreApplication::translate("PlrBrowser", "The browser cannot open"));
        return;
    }
    QQmlEngine* engine = uiGetQmlEngine();
    if (!engine) return;
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/PlrBrowserWindow.qml")));
    // The parent is passed as an initial property so that it is set before the component
    // completes.
    QObject* object = component.createWithInitialProperties(
        {{QStringLiteral("transientParent"), QVariant::fromValue(static_cast<QObject*>(g_plr->mainWindow))}});
    for (const QQmlError& error : component.errors())
        XLOGE(kLogModule, "%s: %s", __func__, error.toString().toUtf8().constData());
    browser = qobject_cast<QWindow*>(object);
    if (!browser) {
        XLOGE(kLogModule, "%s: qrc:/PlrBrowserWindow.qml gave no window", __func__);
        // The object may exist without being a window, and nobody else owns it yet; when creation
        // failed it is null and the delete does nothing.
        delete object;
        return;
    }
    // Stored before the calls below, because repositioning and the on-top update both find the
    // window through g_plr. Asking for winId also makes the native window exist.
    g_plr->browserWindow = browser;
    g_plr->browserWindowHandle = browser->winId();
    plrBrowserWindowReposition();
    browser->show();
    browser->requestActivate();
    plrBrowserWindowFollowOnTop(true);
    plrRaiseActiveChildWindows();
}

void plrBrowserOpenUrl(const QString& url) {
    XPL_ASSERT_GUI_THREAD();
    if (!g_plr) return;
    // Pages from the guest or the cloud: a file or a script address never reaches the web view.
    const bool web = uiIsWebLink(QUrl(url, QUrl::TolerantMode));
    if (!web && !url.isEmpty())
        XLOGFW(kLogModule, "{}: {} is not a web link: the store's home instead", __func__, url.toStdString());
    // Must be read before the show call, which sets the pointer when it makes the window.
    const bool existed = g_plr->browserWindow != nullptr;
    plrShowBrowserWindow(true);
    QWindow* browser = g_plr->browserWindow;
    // The window is still null here when the web module or the QML failed to load;
    // plrShowBrowserWindow has already logged that.
    if (!browser) return;
    // A window made now already shows the home page.
    if (web)
        QMetaObject::invokeMethod(browser, "fOpenTab", Q_ARG(QVariant, url), Q_ARG(QVariant, false));
    else if (existed)
        QMetaObject::invokeMethod(browser, "fCreateHomeTab", Q_ARG(QVariant, true));
}

// Makes the interceptor at most once. If the web module gave no table, the pointer stays null and
// a later call tries again.
void plrUiMakeUrlInterceptor() {
    if (!g_plr || g_plr->urlInterceptor) return;
    if (const PlrWebApi* web = plrWebApi()) g_plr->urlInterceptor = web->makeInterceptor(plrBrowserAgentForHost);
}
