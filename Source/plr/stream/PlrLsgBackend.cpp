// The live-stream backend. Network and engine work runs on detached threads;
// their results come back to the GUI thread, where the flags change and the
// signals fire. A stop makes every result of the stream before it stale.
#include "plr/PlrLsgBackend.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonValue>
#include <QMetaObject>
#include <QPointer>
#include <QQuickWindow>
#include <QUrlQuery>
#include <QVariant>

#include <atomic>
#include <thread>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "lsg/Lsg.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "plr/PlrHcallInt.h"
#include "plr/PlrLiveStream.h"
#include "plr/PlrWindow.h"
#include "xpl/XguiThread.h"
#include "xpl/Xlog.h"

#ifndef TVX_PRODUCT_VERSION
// Runs a live stream for the window: it connects, brings up the engine, mutes, chats, stops and
// builds the survey address. connectStream asks the viewer module for a connection and answers
// with liveLsgConnectionReady; startLiveLsgEventListening brings up the engine, whose success
// raises the sidebar flag. Both note g_streamGeneration when they begin and compare it when their
// result arrives, while stopLiveLsg raises it. A failure that is still current ends in
// plrOnLiveStreamError. The flags belong to the GUI thread, so the stop paths move there first
// when called from elsewhere.
#define TVX_PRODUCT_VERSION "0.0.0.0"
#endif

namespace {

constexpr int kLogModule = XLOG_MODULE_PLR;

// Counts the stops: a connect result or an engine start that began before the
// latest stop belongs to a stream that is over.
std::atomic<unsigned> g_streamGeneration{0};

std::string foregroundPackage() { return plrForegroundPackage(); }

// One statistics event of the stream, with the app, streamer and room of now.
void sendStats(const std::string& event, const std::string& extraData) {
    cldSendLiveStreamStats(event, extraData, foregroundPackage(), lsgGetUserName().toStdString(), "agora",
                           lsgGetChannelId().toStdString());
}

void invokeMain(const char* function) {
    // Without a main window the call is dropped. AutoConnection runs the QML function at once on
    // the window's own thread and queues it from any other.
    QQuickWindow* main = g_plr ? g_plr->mainWindow : nullptr;
    if (main) QMetaObject::invokeMethod(main, function, Qt::AutoConnection);
}

}  // namespace

PlrLsgBackend::PlrLsgBackend(QObject* parent) : QObject(parent) {}

void PlrLsgBackend::setStreamAudioMuted(bool muted) {
    XPL_ASSERT_GUI_THREAD();
    // An unchanged value emits nothing, so a binding that writes the value back cannot loop. Only
    // the flag moves here; muteUnmuteStreamAudio is the one that also tells the engine.
    if (pIsStreamAudioMuted == muted) return;
    pIsStreamAudioMuted = muted;
    emit streamAudioMutedChanged();
}

void PlrLsgBackend::connectStream(const QString& userName) {
    // Read before the request goes out, so that a stop during the connect already makes the answer
    // stale.
    const unsigned generation = g_streamGeneration.load();
    QPointer<PlrLsgBackend> self(this);
    // Runs with the viewer module's lock held: it only posts.
    lsgStartStreaming(userName.toStdString(), foregroundPackage(), [self, generation](bool success) {
        plrPostToGui(
            [self, generation, success] {
                // With 4 noted at the start, one stop makes the counter 5, and the late answer is
                // dropped without a signal or an error dialog. The QPointer covers a backend
                // deleted in the meantime.
                if (!self || generation != g_streamGeneration.load()) return;
                // Listeners hear of a failure too, and before the error dialog is asked for.
                emit self->liveLsgConnectionReady(success);
                if (!success) self->onLiveStreamError();
            },
            Qt::QueuedConnection);
    });
}

void PlrLsgBackend::startStreaming(bool start, const QString& streamerName) {
    XPL_ASSERT_GUI_THREAD();
    if (start) {
        QPointer<PlrLsgBackend> self(this);
        // The request is made off the GUI thread, so a slow lsgStartStreaming does not hold up the
        // window. No flag changes on a start; the outcome comes through liveLsgConnectionReady.
        std::thread([self, streamerName] {
            if (self) self->connectStream(streamerName);
        }).detach();
        return;
    }
    pIsScreenStreamingOn = false;
    emit screenStreamingChanged();
    pIsStreamAudioMuted = false;
    // Already on the GUI thread, so the stop runs inline and the counter has moved on before this
    // returns.
    stopLiveLsg();
}

void PlrLsgBackend::copyStreamingUrl(const QString& text) {
    XPL_ASSERT_GUI_THREAD();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    clipboard->setText(text);
    // X11 keeps a second clipboard for middle-click paste; platforms without one skip this.
    if (clipboard->supportsSelection()) clipboard->setText(text, QClipboard::Selection);
}

// Makes the request on the caller's thread, unlike startStreaming(true), which gives it a thread
// of its own.
void PlrLsgBackend::startLiveLsg(const QString& userName) { connectStream(userName); }

void PlrLsgBackend::stopLiveLsg() {
    if (!xplIsGuiThread()) {
        // From the live-status listener: the stop is the GUI thread's.
        QPointer<PlrLsgBackend> self(this);
        plrPostToGui([self] {
            if (self) self->stopLiveLsg();
        });
        return;
    }
    // Raised before anything else, so results still queued for the GUI thread find themselves
    // stale. There is no test for a running stream: a second stop simply raises the counter again
    // and repeats the shutdown.
    ++g_streamGeneration;
    pIsScreenStreamingOn = false;
    emit screenStreamingChanged();
    pSidebarScreenStreamActive = false;
    emit sidebarScreenStreamActiveChanged();
    // The thread captures nothing of the backend, so the shutdown finishes even if the object is
    // deleted meanwhile.
    std::thread([] {
        lsgStopStreaming();
        plrReleaseAgoraEngine();
    }).detach();
}

void PlrLsgBackend::endFromLiveStatus() {
    if (!xplIsGuiThread()) {
        // From the live-status listener's thread.
        QPointer<PlrLsgBackend> self(this);
        // The whole function is posted, not just the stop, so the stop, the closing of the pop-ups
        // and the toast follow each other in one GUI-thread call.
        plrPostToGui([self] {
            if (self) self->endFromLiveStatus();
        });
        return;
    }
    stopLiveLsg();
    // The room is over for its viewers: its windows go, and the streamer is told why.
    invokeMain("fCloseStreamingPopups");
    if (QQuickWindow* main = g_plr ? g_plr->mainWindow : nullptr)
        QMetaObject::invokeMethod(main, "fShowToast",
                                  Q_ARG(QVariant, QCoreApplication::translate("QObject", "Your GameRoom has ended")));
}

void PlrLsgBackend::startLiveLsgEventListening() {
    XPL_ASSERT_GUI_THREAD();
    lsgAttachEventListener();
    // Taken here on the GUI thread, before the thread that creates the engine starts.
    plrRtcSnapshotCaptureGeometry();
    const unsigned generation = g_streamGeneration.load();
    QPointer<PlrLsgBackend> self(this);
    std::thread([self, generation] {
        const bool ok = plrCreateAgoraEngine();
        plrPostToGui(
            [self, generation, ok] {
                // Tested before self, so that a stale engine is released even when the backend is
                // gone. The release gets its own thread to keep the GUI free. A failed start has
                // nothing to release.
                if (generation != g_streamGeneration.load()) {
                    // Stopped while the engine started: the engine of that stream goes too.
                    if (ok) std::thread(plrReleaseAgoraEngine).detach();
                    return;
                }
                if (!self) return;
                if (ok) {
                    // Raised only once the engine is up. plrStreamWindowRepositioned reads this
                    // flag to decide whether a moved window must update the capture region.
                    self->pSidebarScreenStreamActive = true;
                    emit self->sidebarScreenStreamActiveChanged();
                    return;
                }
                // The stop comes first: it makes other pending results stale and clears the flags,
                // which the error report does not do.
                self->stopLiveLsg();
                self->onLiveStreamError();
            },
            Qt::QueuedConnection);
    }).detach();
}

void PlrLsgBackend::muteUnmuteStreamAudio() {
    XPL_ASSERT_GUI_THREAD();
    pIsStreamAudioMuted = !pIsStreamAudioMuted;
    // The engine is told before the signal fires, so handlers run when flag and engine have both
    // been switched.
    plrSetStreamAudioMuted(pIsStreamAudioMuted);
    emit streamAudioMutedChanged();
}

void PlrLsgBackend::sendLsgChat(const QString& message) {
    XPL_ASSERT_GUI_THREAD();
    lsgAddToDocument(message.toStdString());
}

void PlrLsgBackend::setScreenStreaming(bool enabled) {
    XPL_ASSERT_GUI_THREAD();
    // Records the state for the window only; no engine or connection is started or stopped here.
    // The signal fires even when the value is the same.
    pIsScreenStreamingOn = enabled;
    emit screenStreamingChanged();
}

void PlrLsgBackend::setChannelConfig(const QString& channelId, const QString& appId, const QString& appCertificate,
                                     const QString& rtcToken, const QString& liveSteamShareUrl) {
    plrSetRtcChannelConfig(channelId.toStdString(), appId.toStdString(), appCertificate.toStdString(),
                           rtcToken.toStdString(), liveSteamShareUrl.toStdString());
}

// Releases the engine on the caller's thread and nothing more: the flags, the stream counter and
// the viewer connection stay as they are, unlike in stopLiveLsg.
void PlrLsgBackend::leaveStreamingChannel() { plrReleaseAgoraEngine(); }

void PlrLsgBackend::updateScreenCaptureParams() {
    XPL_ASSERT_GUI_THREAD();
    // The snapshot has to be fresh before the region is updated.
    plrRtcSnapshotCaptureGeometry();
    plrUpdateScreenCaptureRegion();
}

bool PlrLsgBackend::isAppSupportedForStreaming() {
    const QString package = QString::fromStdString(foregroundPackage());
    // No foreground app means no streaming, and so does a list that has not been filled yet. The
    // match is exact, including case.
    return !package.isEmpty() && supportedPackages.contains(package);
}

QString PlrLsgBackend::getStreamerName() { return lsgGetUserName(); }

void PlrLsgBackend::updateStreamingSupportedPackages(const QJsonArray& appPkgJson) {
    XPL_ASSERT_GUI_THREAD();
    for (const QJsonValue& entry : appPkgJson) {
        if (!entry.isString()) {
            XLOGFE(kLogModule, "{}: a supported package is not a text; skipped", __func__);
            continue;
        }
        // Entries join those of earlier calls, and a package given twice is stored twice, which
        // contains() does not mind. The count logged below is therefore the whole list.
        supportedPackages.push_back(entry.toString());
    }
    XLOGFD(kLogModule, "{}: {} packages can stream", __func__, supportedPackages.size());
}

void PlrLsgBackend::sendLiveStreamStats(const QString& event, const QString& extraData) {
    sendStats(event.toStdString(), extraData.toStdString());
}

QUrl PlrLsgBackend::surveyPage() const {
    const QString setting = QString::fromStdString(confGetString("tvx.live_stream_survey_url"));
    // The configured page wins; the one from the boot data serves only while the setting is empty.
    const QString page = setting.isEmpty() ? bootSurveyUrl_ : setting;
    QUrl url(page);
    // A path alone is a page of the cloud, behind its base as the cloud's other links are; without
    // a base there is no page.
    if (url.scheme().isEmpty() && url.host().isEmpty() && page.startsWith(QLatin1Char('/'))) {
        // With the page "/survey" the result is the base followed by "/survey". A page written as
        // "//host/x" has a host of its own and does not come through here.
        const QString base = QString::fromStdString(confGetString("tvx.tarvix_cloud_url"));
        url = base.isEmpty() ? QUrl() : QUrl(base + page);
    }
    const QString scheme = url.scheme().toLower();
    // An empty address tells the callers that there is no page. A bare word such as "survey" ends
    // here because it has neither scheme nor host, and so does a local file.
    if (!url.isValid() || url.host().isEmpty() || (scheme != "https" && scheme != "http")) return {};
    return url;
}

void PlrLsgBackend::setBootSurveyUrl(const QString& url) {
    XPL_ASSERT_GUI_THREAD();
    bootSurveyUrl_ = url;
    emit liveStreamSurveyChanged();
}

void PlrLsgBackend::onConfigurationChanged() {
    XPL_ASSERT_GUI_THREAD();
    // The survey setting may be among the changed values, so listeners are told to read the
    // address again without a check for a real change.
    emit liveStreamSurveyChanged();
}

QUrl PlrLsgBackend::liveStreamSurveyUrl() const {
    QUrl url = surveyPage();
    if (url.isEmpty()) return {};
    const std::string package = foregroundPackage();
    // Stays -1 when there is no app cache or the app is not found in it, and is sent as such.
    int version = -1;
    if (AppcInstance* cache = appcGetInstance()) {
        AppcAppInfo info;
        if (cache->getUserApp(package, info) == 0) version = info.versionCode;
    }
    // Each value encoded whole: '+', '&' and '#' stay part of it. An empty value
    // keeps its '=' (a null one would drop it).
    auto encoded = [](const std::string& v) {
        // For example "a+b&c" becomes "a%2Bb%26c", so it cannot split into a second parameter.
        const QString text = QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(v)));
        return text.isEmpty() ? QStringLiteral("") : text;
    };
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("app_pkg"), encoded(package));
    query.addQueryItem(QStringLiteral("email"), encoded(confGetString("tvx.tarvix_account_id")));
    query.addQueryItem(QStringLiteral("survey_attempt_number"), QStringLiteral(""));
    query.addQueryItem(QStringLiteral("guid"), encoded(confGetString("tvx.guid")));
    query.addQueryItem(QStringLiteral("prod_ver"), encoded(TVX_PRODUCT_VERSION));
    query.addQueryItem(QStringLiteral("app_ver"), QString::number(version));
    query.addQueryItem(QStringLiteral("vm_id"), encoded(g_plr ? g_plr->instanceName : std::string()));
    query.addQueryItem(QStringLiteral("popup_type"), QStringLiteral(""));
    query.addQueryItem(QStringLiteral("locale"), encoded(confGetString("tvx.locale")));
    // Replaces the whole query, so parameters already present in the configured page are not kept.
    url.setQuery(query);
    return url;
}

void PlrLsgBackend::openLiveStreamSurveyUrl() {
    XPL_ASSERT_GUI_THREAD();
    const QUrl url = liveStreamSurveyUrl();
    if (url.isEmpty()) {
        XLOGW(kLogModule, "%s: no survey page is known", __func__);
        return;
    }
    plrOpenUrl(url);
}

void PlrLsgBackend::onLiveStreamError() { plrOnLiveStreamError(); }

// Reports the failure and tells the user. It neither stops the stream nor touches its flags, so a
// caller that needs a stop makes it first, as the failed engine start does.
void plrOnLiveStreamError() {
    sendStats("streaming_error", "");
    // The streaming pop-ups are told to close before the dialog is asked for.
    invokeMain("fCloseStreamingPopups");
    PlrDialogInfo info;
    info.type = 2;
    info.title = QCoreApplication::translate("PlrLsgBackend", "Something went wrong");
    info.description = QCoreApplication::translate(
        "PlrLsgBackend", "There was a problem connecting to the network. Please try again later.");
    info.image = QStringLiteral("ErrorLarge");
    info.button1Text = QCoreApplication::translate("PlrLsgBackend", "Okay");
    info.buttonSize = QStringLiteral("medium");
    plrShowDialog(info);
}
