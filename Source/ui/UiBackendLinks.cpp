// The backend's ways out of the player: help articles and cloud pages in the browser, mail, the
// support chat, the support programs, and the address helpers of the browser window.
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QUrlQuery>

#include "cld/CldUi.h"
#include "conf/Conf.h"
#include "ui/UiBackend.h"
#include "ui/UiLinks.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {
// Builds the addresses of help articles, cloud pages, mail and support chat, and passes them all
// to uiOpenUrl, which moves the opening to the application's thread and reports failures through
// UiLinkNotifier. The cloud addresses start from the configured base plus the query the cloud
// client adds. The support link is asked from the cloud first, with an address built from the
// configuration as fallback. The support programs are started from the install directory, and the
// last methods turn typed text into addresses for the browser window.
constexpr int kLogModule = XLOG_MODULE_UI;

// Holds the replacement opener; while it is empty, uiOpenUrl uses the desktop's handler.
UiUrlOpener& openerOverride() {
    static UiUrlOpener opener;
    return opener;
}

QString qt(const std::string& text) { return QString::fromStdString(text); }

// A value the query carries as data: "+", "/", "=", "&" and "#" stay inside it.
QString encoded(const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

// The cloud client's address with its common query, ready for items of our own.
QUrl commonUrl(const QString& base, bool mapChineseLocale, QUrlQuery* query) {
    // The query is also handed out separately so that a caller can add items and keep the common
    // ones. The returned address already carries the common query, so only a caller that adds
    // something has to call setQuery.
    QUrl url(qt(cldGetCommonUrlQuery(base.toStdString(), mapChineseLocale)), QUrl::TolerantMode);
    *query = QUrlQuery(url);
    return url;
}

QString cloudBase() { return qt(confGetString("tvx.tarvix_cloud_url")); }

// The prefix "http" covers "https" as well. The comparison is case-sensitive.
bool startsWithHttp(const QString& text) { return text.startsWith(QLatin1String("http")); }

std::string programPath(const char* name) { return utlPathToUtf8(utlInstallDir() / name); }
}  // namespace

void uiSetUrlOpener(UiUrlOpener opener) { openerOverride() = std::move(opener); }

UiLinkNotifier* uiLinkNotifier() {
    // Never deleted, so a queued opening can still emit through it late in the program's life.
    static auto* notifier = new UiLinkNotifier();
    return notifier;
}

// May be called from any thread. The lambda holds its own copy of the address, because a queued
// call runs after the caller has returned.
void uiOpenUrl(const QUrl& url) {
    auto open = [url] {
        // With no cloud address configured, "/tv3/..." has no scheme. It is stopped here, before
        // the replacement opener or the desktop sees it.
        if (url.scheme().isEmpty()) {
            XLOGW(kLogModule, "%s: not opened: %s names no server (no cloud address is configured)", "uiOpenUrl",
                  url.path().toUtf8().constData());
            // The query is removed because it can carry the account and machine ids, which have no
            // place in a message shown to the user.
            emit uiLinkNotifier()->notOpened(url.toString(QUrl::RemoveQuery));
            return;
        }
        if (openerOverride()) {
            openerOverride()(url);
        } else if (!QDesktopServices::openUrl(url)) {
            XLOGW(kLogModule, "%s: no handler for %s", "uiOpenUrl", url.scheme().toUtf8().constData());
            emit uiLinkNotifier()->notOpened(url.toString(QUrl::RemoveQuery));
        }
    };
    QCoreApplication* app = QCoreApplication::instance();
    // Desktop services belong on the application's thread. Other threads queue the opening there,
    // and it waits for that thread's event loop; without an application object there is nothing to
    // queue on, so it runs at once.
    if (app == nullptr || QThread::currentThread() == app->thread())
        open();
    else
        QMetaObject::invokeMethod(app, open, Qt::QueuedConnection);
}

QUrl uiHelpArticleUrl(const QString& article) {
    QUrlQuery query;
    QUrl url = commonUrl(cloudBase() + QStringLiteral("/tv3/help_articles"), true, &query);
    // Base64 can contain "+", "/" and "=", so this value needs the encoding below as well: the id
    // "ab" becomes "YWI=" and travels as "YWI%3D".
    const QByteArray accountId = QByteArray::fromStdString(confGetString("tvx.tarvix_account_id"));
    const std::pair<const char*, QString> items[] = {
        {"article", article},
        {"tarvix_account_id", QString::fromLatin1(accountId.toBase64())},
        {"country", qt(confGetString("tvx.country"))},
        {"machine_id", qt(confGetString("tvx.machine_id"))},
        {"version_machine_id", qt(confGetString("tvx.version_machine_id"))},
        {"campaign_hash", qt(confGetString("tvx.campaign_hash"))},
        {"install_id", qt(confGetString("tvx.install_id"))},
        {"vmname", qt(confGetCurrentInstance())},
    };
    // QUrlQuery leaves "+" as it is, and servers commonly read that as a space, hence the encoding
    // beforehand.
    for (const auto& [key, value] : items) query.addQueryItem(QString::fromLatin1(key), encoded(value));
    url.setQuery(query);
    return url;
}

QUrl uiCloudPageUrl(const QString& urlKey) {
    QUrlQuery query;
    // The query object is only there to satisfy commonUrl; nothing is added, so the address is
    // returned as it came.
    return commonUrl(cloudBase() + QStringLiteral("/tv3/") + urlKey, false, &query);
}

// Picks the article by Windows version. "10.0.22631" gives the Windows 11 article and "10.0.19045"
// the general one. A version with major number "0" is decided by legacyVersion instead, where
// "6.1" gives the Windows 7 article.
QString uiRawModeArticle(const std::string& osVersion, const std::string& legacyVersion) {
    const std::vector<std::string> parts = xstrSplit(osVersion, ".");
    if (!parts.empty() && parts[0] == "0") {
        if (legacyVersion == "6.1") return QStringLiteral("RawMode_help_Win7");
        if (legacyVersion == "6.2" || legacyVersion == "6.3") return QStringLiteral("RawMode_help_Win8");
        return QStringLiteral("RawMode_help");
    }
    // Exactly three parts are required: with a fourth, as in "10.0.22631.1", the general article
    // is used.
    if (parts.size() == 3 && parts[0] == "10" && parts[1] == "0") {
        bool ok = false;
        const qlonglong build = QString::fromStdString(parts[2]).toLongLong(&ok);
        // Windows 11 still reports 10.0 and differs only in its build number, which starts at
        // 22000.
        if (ok && build > 21999) return QStringLiteral("RawMode_help_Win11");
    }
    return QStringLiteral("RawMode_help");
}

// Assembled from parts instead of one text, so characters such as "&" in the configured uin stay
// inside their item. A uin of 123 gives the query "v=3&uin=123&site=qq&menu=yes".
QUrl uiDefaultSupportUrl() {
    const QString host = qt(confGetString("tvx.support_chat_host"));
    const QString uin = qt(confGetString("tvx.support_chat_uin"));
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host);
    url.setPath(QStringLiteral("/msgrd"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("v"), QStringLiteral("3"));
    query.addQueryItem(QStringLiteral("uin"), encoded(uin));
    query.addQueryItem(QStringLiteral("site"), QStringLiteral("qq"));
    query.addQueryItem(QStringLiteral("menu"), QStringLiteral("yes"));
    url.setQuery(query);
    return url;
}

// Demands a host as well as the scheme, so "http:" alone fails, as do "file" and "mailto"
// addresses.
bool uiIsWebLink(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void uiOnSupportLinksReply(int networkError, const QByteArray& body, const QUrl& fallback) {
    if (networkError != 0) {
        uiOpenUrl(fallback);
        return;
    }
    // A body that isn't a JSON object ends up as an empty object, so the key is undefined, link
    // stays empty and the fallback is opened.
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    const QJsonValue value = object.value(QStringLiteral("support_url"));
    QString link;
    if (value.isString()) {
        link = value.toString();
    } else if (!value.isUndefined() && !value.isNull()) {
        XLOGE(kLogModule, "%s: %d: json value %s: Invalid type %d expected %s", __func__, __LINE__, "support_url",
              static_cast<int>(value.type()), "String");
        return;
    }
    XLOGFI(kLogModule, "QQ url from cloud: {}, defaultSupportUrl: {}", link.toStdString(),
           fallback.toString().toStdString());
    if (link.isEmpty()) {
        uiOpenUrl(fallback);
        return;
    }
    const QUrl url(link, QUrl::TolerantMode);
    if (!uiIsWebLink(url)) {
        // The cloud's answer is outside input: only a web page may reach the desktop's handlers.
        XLOGW(kLogModule, "%s: refusing the support link of scheme \"%s\"; opening the default", __func__,
              url.scheme().toUtf8().constData());
        uiOpenUrl(fallback);
        return;
    }
    uiOpenUrl(url);
}

void UiBackend::openHelpArticle(const QString& article) { uiOpenUrl(uiHelpArticleUrl(article)); }

void UiBackend::openRawModeHelp() {
    // Goes through the virtual openHelpArticle, so a subclass that overrides it also receives the
    // raw-mode article.
    openHelpArticle(uiRawModeArticle(utlGetOsVersion(), utlGetWindowsCurrentVersion()));
}

void UiBackend::openUrl(const QString& urlKey) { uiOpenUrl(uiCloudPageUrl(urlKey)); }

void UiBackend::openEmail(const QString& emailId) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(emailId);
    uiOpenUrl(url);
}

void UiBackend::openQQSupportUrl() {
    // Built before the request and captured by value: the reply handler needs neither this backend
    // nor a second look at the configuration.
    const QUrl fallback = uiDefaultSupportUrl();
    cldGetSupportLinks(
        [fallback](int networkError, const QByteArray& body) { uiOnSupportLinksReply(networkError, body, fallback); });
}

void UiBackend::runForceGpu(const QString& enable) {
    // There is no elevation prompt here: a plain start is all there is.
    const std::vector<std::string> argv{programPath("QV-ForceGPU"), enable.toStdString(),
                                        utlPathToUtf8(utlInstallDir())};
    if (int err = xprocCreate(nullptr, argv); err != 0) XLOGE(kLogModule, "Failed to run ForceGPU: err %d", err);
}

void UiBackend::runLogCollector(const QString& args) {
    std::vector<std::string> argv{programPath("QV-LogCollector")};
    // Splits at each single space and knows no quoting, so an argument can't contain a space.
    // Empty pieces are kept: "a  b" passes "a", "" and "b", and an empty text passes one empty
    // argument.
    for (const QString& piece : args.split(QLatin1Char(' '), Qt::KeepEmptyParts)) argv.push_back(piece.toStdString());
    if (int err = xprocCreate(nullptr, argv); err != 0) XLOGE(kLogModule, "Failed to launch LogCollector: %d", err);
}

void UiBackend::launchDiskCleanup(const QString& instance, const QString& launchedFromMim) {
    const std::vector<std::string> argv{programPath("QV-DiskCompaction"), "--instance", instance.toStdString(),
                                        "--launch", launchedFromMim.toStdString()};
    // Unlike the other two tools, this one is started with elevated rights. A failed start is only
    // logged; QML isn't told.
    if (int err = xprocCreate_elevated(nullptr, argv); err != 0)
        XLOGE(kLogModule, "%s: Failed to launch DiskCompactionTool: err %d", __func__, err);
}

bool UiBackend::isUrlValid(const QString& url) {
    if (QFileInfo::exists(url)) return true;
    const QString text = startsWithHttp(url) ? url : QStringLiteral("http://") + url;
    const QUrl parsed(text, QUrl::TolerantMode);
    return parsed.isValid() && parsed.host(QUrl::FullyDecoded).contains(QLatin1Char('.'));
}

QUrl UiBackend::fromUserInputInBrowser(const QString& userInput) {
    // An existing file wins over a web address of the same spelling, in line with isUrlValid. The
    // path is made absolute first, since a file address can't carry the working directory.
    if (QFileInfo::exists(userInput)) return QUrl::fromLocalFile(QFileInfo(userInput).absoluteFilePath());
    return QUrl::fromUserInput(startsWithHttp(userInput) ? userInput : QStringLiteral("http://") + userInput);
}

// Everything from the first "?" on is cut, a fragment behind it included. A text without "?" comes
// back whole.
QString UiBackend::getUrlWithoutParams(const QString& url) { return url.split(QLatin1Char('?')).first(); }

// Builds a language preference list in the style of Accept-Language: "pt-BR" gives
// "pt,pt-BR;q=0.9,en;q=0.8", so the bare language ranks first and English last. "en-US" is
// shortened to "en", as a list would only repeat English.
QString UiBackend::getPreferredLocaleWeighted() {
    const QString locale = qt(::confGetString("tvx.locale"));
    if (locale == QLatin1String("en-US")) return QStringLiteral("en");
    return locale.left(2) + QLatin1Char(',') + locale + QStringLiteral(";q=0.9,en;q=0.8");
}
