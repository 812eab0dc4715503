// The backend's side of the assistant chat and of the in-player browser: the
// chat's web channel and window operations, the browser's home and welcome
// URLs, user agent and profile.
#include <QtWebChannel/qqmlwebchannel.h>
#include <QCoreApplication>
#include <QQuickWindow>
#include <QThread>

#include <cctype>
#include <string>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "mns/Mns.h"
#include "plr/PlrBackend.h"
#include "plr/PlrBrowserHost.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWeb.h"
#include "plr/PlrWindow.h"
#include "plr/browser/PlrAiChat.h"
#include "ui/UiBackend.h"
#include "utl/UtlBase64.h"
#include "utl/UtlDirs.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_PLR;

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

// Without an application object the answer is false, so the callers in this file then do the same
// as they do from a worker thread.
bool onGui() {
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void sendChatStats(const char* subEvent, const char* source) {
    cldSendAiChatStats(plrGetCurrentPackage(), subEvent, source);
}

// The instance's own folder name: a name that could leave the cache folder gets a safe one.
std::string profileFolderName(const std::string& instance) {
    std::string name;
    // Letters, digits, '_', '-' and '.' stay and any other byte becomes '_', so "a/b:c" gives
    // "a_b_c". The cast is needed because std::isalnum is undefined for negative values, which
    // bytes of non-ASCII UTF-8 text can be as plain char.
    for (char c : instance)
        name += (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.') ? c : '_';
    // Dots pass the filter above, so "." and ".." have to be caught here: as a path component they
    // would mean the cache folder itself or its parent. An empty name would also give the cache
    // folder itself.
    if (name.empty() || name == "." || name == "..") return std::string(1, '_');
    return name;
}

// The common query is put on the base first and the player's own parameters are appended to that
// result. The account id travels as Base64, android_id comes from the instance's settings, and
// instance is empty while g_plr is not set.
QString browserUrl(const QString& base) {
    const std::string instance = g_plr ? g_plr->instanceName : std::string();
    return plrAppendUrlParams(cldGetCommonUrlQuery(utf8(base), false),
                              {{"tarvix_account_id", utlBase64Encode(confGetString("tvx.tarvix_account_id"))},
                               {"country", confGetString("tvx.country")},
                               {"instance", instance},
                               {"machine_id", confGetString("tvx.machine_id")},
                               {"version_machine_id", confGetString("tvx.version_machine_id")},
                               {"android_id", confGetInstanceString("android_id")},
                               {"campaign_hash", confGetString("tvx.campaign_hash")},
                               {"install_id", confGetString("tvx.install_id")}});
}

// Cuts at the first '?', so "home.html?country=x&instance=y" gives "home.html". An address without
// a '?' comes back whole.
QString withoutParams(const QString& url) { return url.section(QLatin1Char('?'), 0, 0); }

// Stores a browser text and emits its signal on the GUI thread, so that QML never
// reads a property while another thread replaces it.
void postBrowserText(PlrBackend* backend, QString* field, void (PlrBackend::*changed)(), const QString& text) {
    // The text is captured by value because the caller's reference may be gone when the work runs.
    // The field is captured as a pointer, so it has to be a member of the backend or live as long.
    plrBackendPost(
        [backend, field, changed, text] {
            *field = text;
            // Emitted after the assignment, so a handler that reads the property again gets the
            // new text.
            emit(backend->*changed)();
        },
        onGui() ? nullptr : backend);
}

}  // namespace

void plrBackendLaunchQelmora(const QString& param) {
    if (g_plr && g_plr->plrBackend) g_plr->plrBackend->launchQelmora(param);
}

// chatWebChannel() gives null while there is no bridge; the signal tells its listeners to ask
// again now that there is one.
void plrBackendChatBridgeMade() {
    if (g_plr && g_plr->plrBackend) emit g_plr->plrBackend->chatWebChannelChanged();
}

// The receiver is the connection's context, so the handler is dropped when the receiver is
// destroyed. A call made before the backend exists connects nothing and is not repeated later.
void plrBackendOnPinToTopChanged(QObject* receiver, std::function<void(bool)> handler) {
    if (g_plr && g_plr->plrBackend)
        QObject::connect(g_plr->plrBackend, &PlrBackend::plrWinPinToTopChanged, receiver, std::move(handler));
}

// ---- The backend's chat operations ----

QQmlWebChannel* PlrBackend::chatWebChannel() const {
    PlrChatZiDoz* bridge = plrChatState().bridge;
    return bridge ? bridge->webChannel() : nullptr;
}

void PlrBackend::setChatWebChannel(QQmlWebChannel* channel) {
    PlrChatZiDoz* bridge = plrChatState().bridge;
    // The bridge holds the channel, so without one the channel is not remembered and no signal
    // goes out.
    if (!bridge) return;
    bridge->setWebChannel(channel);
    emit chatWebChannelChanged();
}

void PlrBackend::showChatWindow() {
    // The pointer is loaded once, so the visibility test and the hide act on the same window. A
    // visible window is hidden, not closed, and the statistics still record this as "close"; a
    // missing or hidden one is shown.
    QQuickWindow* window = plrChatState().window.load();
    if (window && window->isVisible()) {
        window->hide();
        sendChatStats("close", "user_action");
        return;
    }
    plrChatWindowShow("user_action");
}

void PlrBackend::closeChatWindow() {
    if (QQuickWindow* window = plrChatState().window.load()) window->close();
}

void PlrBackend::showChatOnAppFirstLaunch() {
    // Every condition must hold: a player that is not fullscreen, no macro or sync running, the
    // chat window lock held by this player, "app_first_launch" in the pop-out list and the chat
    // feature switched on.
    if (!g_plr || g_plr->isFullscreen || mnsIsMacroOrSyncRunning() || !g_plr->chatWindowLock.owns_lock() ||
        confGetListString("tvx.feature.popout_ai_chat").find("app_first_launch") == std::string::npos ||
        !confGetBool("tvx.feature.ai_chat"))
        return;
    // The package is read when the posted work runs, not when it is asked for, and its
    // first-launch mark is cleared only after the call that shows the chat.
    plrBackendPost([] {
        plrChatWindowShow("automatic");
        if (AppcInstance* apps = appcGetInstance()) apps->setFirstLaunch(plrGetCurrentPackage(), false);
    });
}

void PlrBackend::bringChatOnTop() { plrChatBringToTop(); }

void PlrBackend::initChat() { plrChatInitProps(); }

// ---- The in-player browser ----

void PlrBackend::showPlayerBrowser(bool show) { plrShowBrowserWindow(show); }
void PlrBackend::openInPlayerBrowser(const QString& url) { plrBrowserOpenUrl(url); }

void PlrBackend::closeAllBrowserTabs() {
    if (g_plr && g_plr->browserWindow) QMetaObject::invokeMethod(g_plr->browserWindow, "fCloseAllTabs");
}

// The address is built on the calling thread; only the store and the signal are posted.
void PlrBackend::setBrowserHomeUrl(const QString& url) {
    postBrowserText(this, &pBrowserHomeUrl, &PlrBackend::browserHomeUrlChanged, browserUrl(url));
}

void PlrBackend::setBrowserWelcomeUrl(const QString& url) {
    postBrowserText(this, &pBrowserWelcomeUrl, &PlrBackend::browserWelcomeUrlChanged, browserUrl(url));
}

// The text is stored as given, without URL parameters. setWebEngineProfile() copies whatever is
// stored at the moment it runs.
void PlrBackend::setBrowserUserAgent(const QString& userAgent) {
    postBrowserText(this, &pBrowserUserAgent, &PlrBackend::browserUserAgentChanged, userAgent);
}

void PlrBackend::setLocaleInBrowser() {
    // The whole body is posted, not just the setters, because it also reads the two URL fields,
    // which are replaced on the GUI thread.
    plrBackendPost(
        [this] {
            if (!g_plr || !g_plr->browserWindow) return;
            // The setters append the parameters again through browserUrl(), so the old query is
            // cut off first; otherwise each locale change would add another set.
            setBrowserHomeUrl(withoutParams(pBrowserHomeUrl));
            setBrowserWelcomeUrl(withoutParams(pBrowserWelcomeUrl));
            QMetaObject::invokeMethod(g_plr->browserWindow, "fSetLoacleInHomeTabs");
        },
        onGui() ? nullptr : this);
}

QObject* PlrBackend::getWebEngineProfile() { return webEngineProfile; }

void PlrBackend::setWebEngineProfile(QObject* profile) {
    XLOGI(kLogModule, "set web engine profile");
    if (!profile) return;
    // Needed to configure the profile. Without it the method returns early and
    // getWebEngineProfile() keeps giving the earlier profile.
    const PlrWebApi* web = plrWebApi();
    if (!web) {
        XLOGE(kLogModule, "%s: no web module: the profile stays as it is", __func__);
        return;
    }
    PlrWebProfileSettings settings;
    settings.acceptLanguage = g_plr && g_plr->uiBackend ? g_plr->uiBackend->getPreferredLocaleWeighted() : QString();
    const std::string instance = g_plr ? g_plr->instanceName : std::string();
    // One folder per instance: two players never share one browser store.
    settings.folder = QString::fromStdString((utlDataDir() / "cache" / profileFolderName(instance)).string());
    // The storage name is the instance name unchanged; only the folder uses the filtered form.
    settings.storageName = QString::fromStdString(instance);
    settings.userAgent = pBrowserUserAgent;
    settings.interceptor = g_plr ? g_plr->urlInterceptor : nullptr;
    if (!web->configureProfile(profile, settings)) {
        XLOGE(kLogModule, "%s: %s is not a web profile", __func__, profile->metaObject()->className());
        return;
    }
    // Stored last, so a profile that was refused above never replaces one that was configured.
    webEngineProfile = profile;
}
