// Where the backend's links go: the desktop's URL handler, behind a seam so that tests record the
// URLs instead of starting a browser; and the address rules of the help and support links.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

using UiUrlOpener = std::function<void(const QUrl&)>;

// Replaces the opener (QDesktopServices::openUrl); an empty one restores it.
void uiSetUrlOpener(UiUrlOpener opener);
// Hands `url` to the opener on the GUI thread (queued when called from another thread). An
// address without a scheme (a path on an empty cloud address) is not handed on; it and one the
// desktop has no handler for are told through uiLinkNotifier.
void uiOpenUrl(const QUrl& url);

// Tells of links that could not be opened (GUI thread); every UiBackend passes it on to QML.
class UiLinkNotifier : public QObject {
    Q_OBJECT
signals:
    void notOpened(const QString& address);
};
UiLinkNotifier* uiLinkNotifier();

// The help-article address for `article` from the configuration.
QUrl uiHelpArticleUrl(const QString& article);
// The cloud page address for `urlKey` ("tvx.tarvix_cloud_url" + "/tv3/" + key + the common query).
QUrl uiCloudPageUrl(const QString& urlKey);
// The raw-input article for a Windows version text ("10.0.22000") and the legacy version ("6.3").
QString uiRawModeArticle(const std::string& osVersion, const std::string& legacyVersion);
// The support chat link the cloud does not replace: "tvx.support_chat_host" and "tvx.support_chat_uin".
QUrl uiDefaultSupportUrl();
// Opens the link of a support-links reply, or `fallback` (see UiBackend::openQQSupportUrl).
void uiOnSupportLinksReply(int networkError, const QByteArray& body, const QUrl& fallback);
// Whether a link that came from outside may be opened in the browser: http and https only.
bool uiIsWebLink(const QUrl& url);
