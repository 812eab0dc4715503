// The live stream's QML-facing hub ("lsgBackend"): starts and stops a stream,
// joins the viewers' side (lsg) to the media path (plr/PlrLiveStream.h), and
// gives the streaming windows their state, chat, mute, statistics and survey.
// Lives on the GUI thread; its flags change and its signals fire only there.
#pragma once

#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class PlrLsgBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        bool pIsScreenStreamingOn READ isScreenStreamingOn WRITE setScreenStreaming NOTIFY screenStreamingChanged)
    Q_PROPERTY(
        bool pIsStreamAudioMuted READ isStreamAudioMuted WRITE setStreamAudioMuted NOTIFY streamAudioMutedChanged)
    Q_PROPERTY(bool pSidebarScreenStreamActive READ sidebarScreenStreamActive NOTIFY sidebarScreenStreamActiveChanged)
    // Whether a survey page is known: the chat window shows its Feedback link only then.
    Q_PROPERTY(bool pLiveStreamSurveyAvailable READ liveStreamSurveyAvailable NOTIFY liveStreamSurveyChanged)

public:
    explicit PlrLsgBackend(QObject* parent = nullptr);

    bool isScreenStreamingOn() const { return pIsScreenStreamingOn; }
    bool isStreamAudioMuted() const { return pIsStreamAudioMuted; }
    void setStreamAudioMuted(bool muted);
    bool sidebarScreenStreamActive() const { return pSidebarScreenStreamActive; }
    QStringList streamingSupportedPackages() const { return supportedPackages; }
    // The survey page (the setting "tvx.live_stream_survey_url", else the boot-time data's; a path
    // alone behind the cloud's base) with its query; empty when neither names an http or https page.
    QUrl liveStreamSurveyUrl() const;
    bool liveStreamSurveyAvailable() const { return !surveyPage().isEmpty(); }
    // The boot-time data's survey page (GUI thread).
    void setBootSurveyUrl(const QString& url);
    // The configuration changed (GUI thread): the survey setting may have.
    void onConfigurationChanged();
    // The streaming flow failed (plrOnLiveStreamError).
    void onLiveStreamError();
    // The room's status says it is no longer live: the stream stops and its windows close (any thread).
    void endFromLiveStatus();

signals:
    void liveLsgConnectionReady(bool success);
    void screenStreamingChanged();
    void streamAudioMutedChanged();
    void sidebarScreenStreamActiveChanged();
    void liveStreamSurveyChanged();

public slots:
    void startStreaming(bool start, const QString& streamerName);
    void copyStreamingUrl(const QString& text);
    void startLiveLsg(const QString& userName);
    void stopLiveLsg();
    void startLiveLsgEventListening();
    void muteUnmuteStreamAudio();
    void sendLsgChat(const QString& message);
    void setScreenStreaming(bool enabled);
    void setChannelConfig(const QString& channelId, const QString& appId, const QString& appCertificate,
                          const QString& rtcToken, const QString& liveSteamShareUrl);
    void leaveStreamingChannel();
    void updateScreenCaptureParams();
    bool isAppSupportedForStreaming();
    QString getStreamerName();
    void updateStreamingSupportedPackages(const QJsonArray& appPkgJson);
    void sendLiveStreamStats(const QString& event, const QString& extraData);
    void openLiveStreamSurveyUrl();

private:
    // The start of startStreaming and startLiveLsg, on the calling thread.
    void connectStream(const QString& userName);
    QUrl surveyPage() const;

    bool pIsScreenStreamingOn = false;
    bool pIsStreamAudioMuted = false;
    bool pSidebarScreenStreamActive = false;
    QStringList supportedPackages;
    QString bootSurveyUrl_;
};

// The streaming flow failed: the "streaming_error" statistics, the streaming
// windows closed, the error dialog. Any thread.
void plrOnLiveStreamError();
