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

public:
    explicit PlrLsgBackend(QObject* parent = nullptr);

    bool isScreenStreamingOn() const { return pIsScreenStreamingOn; }
    bool isStreamAudioMuted() const { return pIsStreamAudioMuted; }
    void setStreamAudioMuted(bool muted);
    bool sidebarScreenStreamActive() const { return pSidebarScreenStreamActive; }
    QStringList streamingSupportedPackages() const { return supportedPackages; }
    // The survey page (the setting "tvx.live_stream_survey_url") with its query.
    QUrl liveStreamSurveyUrl() const;
    // The streaming flow failed (plrOnLiveStreamError).
    void onLiveStreamError();

signals:
    void liveLsgConnectionReady(bool success);
    void screenStreamingChanged();
    void streamAudioMutedChanged();
    void sidebarScreenStreamActiveChanged();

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

    bool pIsScreenStreamingOn = false;
    bool pIsStreamAudioMuted = false;
    bool pSidebarScreenStreamActive = false;
    QStringList supportedPackages;
};

// The streaming flow failed: the "streaming_error" statistics, the streaming
// windows closed, the error dialog. Any thread.
void plrOnLiveStreamError();
