// The assistant chat window and its page's bridge.
#include "plr/browser/PlrAiChat.h"

#include <QtWebChannel/qqmlwebchannel.h>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <string>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "mns/Mns.h"
#include "plr/PlrBackendPost.h"
#include "plr/PlrBrowserHost.h"
#include "plr/PlrChat.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWeb.h"
#include "plr/PlrWindow.h"
#include "plr/browser/PlrWebUrlRequestInterceptor.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "ui/UiBackend.h"
#include "ui/UiLinks.h"
#include "utl/UtlBase64.h"
#include "utl/UtlDirs.h"
#include "utl/UtlText.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_PLR;
// Both the registration and the duplicate check in setWebChannel use this name; the page finds the
// bridge under it.
const QString kBridgeName = QStringLiteral("ChatZiDoz");

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

void sendChatStats(const char* subEvent, const char* source) {
    cldSendAiChatStats(plrGetCurrentPackage(), subEvent, source);
}

// Invokes a function of the chat window's QML; queued when off the GUI thread.
void invokeChat(const char* function, const QVariant& a, const QVariant& b = QVariant(), int count = 1) {
    // Without a window the call is dropped silently, so callers need not check first.
    QQuickWindow* window = plrChatState().window.load();
    if (!window) return;
    // The number of arguments has to match the QML function's, so count picks the form; b is
    // ignored when count is 1.
    if (count == 1)
        QMetaObject::invokeMethod(window, function, Qt::AutoConnection, Q_ARG(QVariant, a));
    else
        QMetaObject::invokeMethod(window, function, Qt::AutoConnection, Q_ARG(QVariant, a), Q_ARG(QVariant, b));
}

void refitChatWindow(QQuickWindow* window) { invokeChat("fSetChatWindowSize", window->width(), window->height(), 2); }

bool mainOnTop() { return plrMainPinnedToTop(); }

}  // namespace

QString plrAppendUrlParams(const std::string& base, const std::vector<std::pair<std::string, std::string>>& params) {
    QByteArray text = QByteArray::fromStdString(base);
    // Each pair starts with an ampersand, so base must already have its question mark. With
    // "page?x=1" and the pair q, "a b" the result is "page?x=1&q=a%20b". Keys are appended as they
    // are; only values are encoded.
    for (const auto& [key, value] : params)
        text += '&' + QByteArray::fromStdString(key) + '=' + QUrl::toPercentEncoding(QString::fromStdString(value));
    return QString::fromUtf8(text);
}

// Builds the text of a JavaScript call in which each argument is a quoted string, numbers
// included: a version code of 12 arrives as "12".
QString plrChatJsCall(const char* function, const QStringList& arguments) {
    QStringList encoded;
    for (const QString& argument : arguments) {
        // A QJsonDocument holds an array or an object and not a bare string, so the argument is
        // wrapped in an array and the brackets are cut off again. The escaping of quotes,
        // backslashes and line ends comes with it.
        QString json = QString::fromUtf8(QJsonDocument(QJsonArray{argument}).toJson(QJsonDocument::Compact));
        json = json.mid(1, json.size() - 2);
        // Valid in JSON, but a line end in older JavaScript.
        json.replace(QChar(0x2028), QStringLiteral("\\u2028")).replace(QChar(0x2029), QStringLiteral("\\u2029"));
        encoded << json;
    }
    return QString::fromLatin1(function) + QLatin1Char('(') + encoded.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Matches the whole request against a fixed list, so text from the page is never passed on itself.
// param is written only when the result is true.
bool plrChatLauncherParam(const QString& request, QString* param) {
    // What the page may ask the launcher for, each mapped to the argument we give it.
    static const std::pair<const char*, const char*> known[] = {
        {"", ""},  // the launcher's default page
        {"cloudgames", "-cloudgames"},
        {"-cloudgames", "-cloudgames"},
        {"kelvane", "-kelvane"},
        {"-kelvane", "-kelvane"},
    };
    for (const auto& [text, argument] : known)
        if (request == QLatin1String(text)) {
            *param = QString::fromLatin1(argument);
            return true;
        }
    return false;
}

// ---- The bridge ----

PlrChatZiDoz::PlrChatZiDoz() {
    // The bridge starts with a channel of its own, which setWebChannel replaces once another one
    // is handed over.
    channel_ = new QQmlWebChannel(this);
    channel_->registerObject(kBridgeName, this);
    // The signals are connected back to this same object. A direct connection runs the handler
    // inside the emit, on the emitting thread.
    connect(this, &PlrChatZiDoz::setChatWindowSize, this, &PlrChatZiDoz::onSetChatWindowSize, Qt::DirectConnection);
    connect(this, &PlrChatZiDoz::chatLaunchBrowser, this, &PlrChatZiDoz::onChatLaunchBrowser, Qt::DirectConnection);
    connect(this, &PlrChatZiDoz::chatInstallApp, this, &PlrChatZiDoz::onChatInstallApp, Qt::DirectConnection);
    connect(this, &PlrChatZiDoz::chatOpenReportProblem, this, &PlrChatZiDoz::onChatOpenReportProblem,
            Qt::DirectConnection);
    connect(this, &PlrChatZiDoz::chatLaunchQLO, this, &PlrChatZiDoz::onChatLaunchQLO, Qt::DirectConnection);
    connect(this, &PlrChatZiDoz::chatMinimize, this, &PlrChatZiDoz::onChatMinimize, Qt::DirectConnection);
}

void PlrChatZiDoz::setWebChannel(QQmlWebChannel* channel) {
    if (!channel || channel == channel_) return;
    // The name may already be taken on this channel, for instance when it was set before, and the
    // bridge is not registered a second time.
    if (!static_cast<QWebChannel*>(channel)->registeredObjects().contains(kBridgeName))
        channel->registerObject(kBridgeName, this);
    channel_ = channel;
}

void PlrChatZiDoz::onSetChatWindowSize(int width, int height) {
    XLOGFI(kLogModule, "ZiDoz - setChatWindowSize: height: {}, width: {}", height, width);
    // Refused before the flag is looked at, so an unusable size does not count as the page's first
    // report.
    if (width <= 0 || height <= 0) {
        XLOGFE(kLogModule, "{}: refusing the size {}x{}", __func__, width, height);
        return;
    }
    PlrChatWindowState& state = plrChatState();
    // The page's first request only marks that it reports; the window keeps its size.
    if (state.pageSizeReported) invokeChat("fSetChatWindowSize", width, height, 2);
    // If 400x600 comes first and 420x640 second, only the second resizes the window.
    state.pageSizeReported = true;
}

void PlrChatZiDoz::onChatLaunchBrowser(const QString& browserType, const QString& redirectionUrl) {
    XLOGI(kLogModule, "ZiDoz - chatLaunchBrowser called");
    const bool user = browserType == QLatin1String("UserBrowser");
    // A browser type other than these two is ignored.
    if (!user && browserType != QLatin1String("ApplicationBrowser")) return;
    const QUrl url(redirectionUrl, QUrl::TolerantMode);
    // Checked before the branch, so the host's browser and the guest get web links only.
    if (!uiIsWebLink(url)) {
        XLOGFE(kLogModule, "{}: refusing a link that is not http or https", __func__);
        return;
    }
    if (user)
        uiOpenUrl(url);
    else
        gcallLaunchUrlRpc(utf8(url.toString(QUrl::FullyEncoded)));
}

void PlrChatZiDoz::onChatInstallApp(const QString&) { XLOGI(kLogModule, "ZiDoz - chatInstallApp called"); }

void PlrChatZiDoz::onChatOpenReportProblem() {
    XLOGI(kLogModule, "ZiDoz - chatOpenReportProblem called");
    const std::string instance = g_plr ? g_plr->instanceName : std::string();
    const int err = xprocCreate(nullptr, {(utlInstallDir() / "QV-LogCollector").string(), "-instance=" + instance});
    if (err != 0) XLOGFE(kLogModule, "Failed to launch LogCollector: {}", err);
}

void PlrChatZiDoz::onChatLaunchQLO(const QString& params) {
    XLOGI(kLogModule, "ZiDoz - chatLaunchQLO called");
    QString param;
    // The launcher gets the argument from the table, not the page's own text.
    if (!plrChatLauncherParam(params, &param)) {
        XLOGFE(kLogModule, "{}: refusing an unknown launcher request", __func__);
        return;
    }
    plrBackendLaunchQelmora(param);
}

void PlrChatZiDoz::onChatMinimize() {
    XLOGI(kLogModule, "ZiDoz - minimizeChat called");
    // Hidden, not destroyed: the page stays loaded and plrChatWindowShow can bring the same window
    // back.
    if (QQuickWindow* window = plrChatState().window.load()) window->hide();
    sendChatStats("minimize", "user_action");
}

// ---- The chat window ----

PlrChatWindowState& plrChatState() {
    static PlrChatWindowState* state = new PlrChatWindowState();  // never freed: used until exit
    return *state;
}

void plrChatResetForTest() {
    PlrChatWindowState& state = plrChatState();
    // The pointer is cleared before the deletion is scheduled, so later calls find no window
    // instead of one about to go. The bridge is kept.
    if (QQuickWindow* window = state.window.exchange(nullptr)) window->deleteLater();
    state.pageSizeReported = false;
    if (g_plr) g_plr->chatWindowHandle = 0;
}

// The first call builds the window and leaves it hidden until plrChatInitProps shows it; later
// calls refit and show the one that exists. Each call counts as an opening in the statistics, even
// when no window comes of it.
void plrChatWindowShow(const std::string& source) {
    sendChatStats("open", source.c_str());
    PlrChatWindowState& state = plrChatState();
    if (QQuickWindow* window = state.window.load()) {
        refitChatWindow(window);
        window->show();
        return;
    }
    if (!g_plr) return;
    if (!plrWebApi()) {
        XLOGE(kLogModule, "%s: no web module: the chat window cannot open", __func__);
        plrShowCannotOpen(QCoreApplication::translate("PlrChat", "The chat window cannot open"));
        return;
    }
    // The bridge first: the window's web-channel binding reads it while it is built.
    if (!state.bridge) {
        // Made once and kept for the windows that follow.
        state.bridge = new PlrChatZiDoz();
        plrBackendChatBridgeMade();
    }
    QQmlEngine* engine = uiGetQmlEngine();
    if (!engine) return;
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/PlrChatWindow.qml")));
    // Passed as initial properties so that they are set before the window's bindings are first
    // evaluated.
    QVariantMap properties{
        {QStringLiteral("transientParent"), QVariant::fromValue(static_cast<QObject*>(g_plr->mainWindow))},
        {QStringLiteral("pImageName"), QString::fromStdString(g_plr->instanceName)}};
    if (g_plr->mainWindow && g_plr->mainWindow->screen())
        properties.insert(QStringLiteral("screen"), QVariant::fromValue(g_plr->mainWindow->screen()));
    QObject* object = component.createWithInitialProperties(properties);
    for (const QQmlError& error : component.errors())
        XLOGE(kLogModule, "%s: %s", __func__, error.toString().toUtf8().constData());
    auto* window = qobject_cast<QQuickWindow*>(object);
    if (!window) {
        XLOGE(kLogModule, "%s: qrc:/PlrChatWindow.qml gave no window", __func__);
        // The root object may exist without being a window and is freed here; deleting null does
        // nothing when creation failed.
        delete object;
        return;
    }
    // From here on the other chat functions can reach the window, even though it is not visible
    // yet.
    state.window.store(window);
    g_plr->chatWindowHandle = window->winId();
    plrBackendOnPinToTopChanged(
        window, [window](bool pinned) { window->setFlag(Qt::WindowStaysOnTopHint, pinned && mainOnTop()); });
    // The chat window is the connection's context, so Qt drops the connection when that window is
    // destroyed.
    if (g_plr->mainWindow)
        QObject::connect(g_plr->mainWindow, &QWindow::screenChanged, window, [window](QScreen* screen) {
            if (screen) window->setScreen(screen);
        });
    // Shown by plrChatInitProps once the page has loaded.
}

void plrChatInitProps() {
    // The page gets the game and the language first, so it has them when the window appears.
    plrChatUpdateGameInfo(plrGetCurrentPackage());
    plrChatUpdateLocale(confGetString("tvx.locale"));
    QQuickWindow* window = plrChatState().window.load();
    if (!window) return;
    if (g_plr && g_plr->mainWindow) {
        // Half the height between the container's margins is the minimum. With a height of 1000
        // and margins of 40 and 60 that is 450: a window of 400 grows to 450, one of 600 stays.
        const int half = (g_plr->mainWindow->height() - g_plr->glContainerBottom - g_plr->glContainerTop) / 2;
        window->setHeight(std::max(window->height(), half));
    }
    window->show();
    XLOGI(kLogModule, "showing vesk chat window");
}

void plrChatUpdateGameInfo(const std::string& package) {
    if (!plrChatState().window.load()) return;
    AppcInstance* apps = appcGetInstance();
    AppcAppInfo info;
    // An app that the app list does not know leaves the page's information as it was.
    if (!apps || apps->getApp(package, info) != 0) return;
    // The package name stands in until plrHandleAppPackageCustomInfo has stored a title for it.
    std::string title = package;
    if (g_plr) {
        XplLock lock(g_plr->appNameCacheMutex);
        auto it = g_plr->appNameCache.find(package);
        if (it != g_plr->appNameCache.end()) title = it->second;
    }
    const QString script = plrChatJsCall(
        "updateGameInfo", {QString::fromStdString(utlUrlEncode(package)), QString::fromStdString(utlUrlEncode(title)),
                           QString::fromStdString(info.category), QString::number(info.versionCode)});
    invokeChat("fRunJavaScriptMethod", script);
}

void plrChatUpdateLocale(const std::string& locale) {
    if (!plrChatState().window.load()) return;
    // "pt-BR" becomes "pt". Without a hyphen, find gives npos and the whole text is kept.
    const std::string language = locale.substr(0, locale.find('-'));
    invokeChat("fRunJavaScriptMethod", plrChatJsCall("updateLocale", {QString::fromStdString(language)}));
}

void plrChatBringToTop() {
    QQuickWindow* window = plrChatState().window.load();
    // A hidden chat stays hidden: this raises the window but does not open it.
    if (!window || !window->isVisible()) return;
    window->raise();
    window->requestActivate();
}

void plrChatFitToPlayer() {
    if (QQuickWindow* window = plrChatState().window.load()) {
        plrBackendPost([window] {
            // The window may be gone or replaced by the time the posted call runs, so the pointer
            // is compared before it is used.
            if (plrChatState().window.load() == window) refitChatWindow(window);
        });
    }
}

void plrChatShrinkToView(int viewHeight) {
    XPL_ASSERT_GUI_THREAD();
    QQuickWindow* window = plrChatState().window.load();
    // With a view height of 700 the limit is 699: a window of 720 shrinks to 699, and one of 699
    // or less is left alone. The width does not change.
    if (!window || !window->isVisible() || window->height() <= viewHeight - 1) return;
    invokeChat("fSetChatWindowSize", window->width(), viewHeight - 1, 2);
}

void plrChatWindowHide() {
    if (!plrChatState().window.load()) return;
    plrBackendPost([] {
        // Reads the window again instead of capturing it, since it may have changed after the
        // post.
        if (QQuickWindow* window = plrChatState().window.load()) window->hide();
    });
}
