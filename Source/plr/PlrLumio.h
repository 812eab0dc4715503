// The cloud-gaming account backend (g_plr->lumioBackend, the QML object
// "lumioBackend"). It owns the screen recorder and reports its results to the
// side bar; the account and currency operations are still stand-ins.
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

class PlrScreenRecord;

class LumioBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(int pRecordMode READ pRecordMode NOTIFY recordModeChanged)
    Q_PROPERTY(bool pIsScreenRecorderOn READ pIsScreenRecorderOn NOTIFY screenRecordingChanged)
public:
    enum RecordMode { NONE = 0, MOMENT = 1, NORMAL = 2 };
    Q_ENUM(RecordMode)

    LumioBackend() = default;
    ~LumioBackend() override = default;

    virtual void sendPebcoinStats(const QString& eventType, const QString& arg1, const QString& arg2,
                                  const QString& arg3, const QString& arg4, const QString& arg5);
    // Keeps the tokens (never logged) and signs the instance in; with no access
    // token one is first obtained from the refresh token.
    virtual void pebcoinLoginCompleted(const QString& refreshToken, const QString& accessToken, bool fromAndroid);
    virtual void signOutLumioAccount(const QString& accountType, bool doneFromAndroid);
    virtual void getPebcoinBalance();
    virtual void checkAndClaimPebcoinReward(const QString& offerType, double amount, const QString& appPackage,
                                            const QString& purchaseSource, const QString& orderId,
                                            const QString& extraData);

    // The recorder, created on first use (on the GUI thread at UI start).
    PlrScreenRecord* getScreenRecorder();
    // On the renderer's thread for every frame read back.
    void onScreenPixels(const void* pixels, int length, int width, int height);
    // Queues the encoder choice; called once at UI start.
    void runEncoderDetection();

    int pRecordMode() const { return recordMode_; }
    bool pIsScreenRecorderOn() const { return recordMode_ != NONE; }

public slots:
    void startMomentMode(bool fromOrientationChange = false);
    void recordScreen();
    void startRecording(bool start);
    // Marks a moment in the running moments recording.
    virtual void addScreenMoment(bool fromShortcut = false);
    void onMomentCompleted(int momentId, std::string path);
    void onRecordCompleted(std::string path);
    void onRecordStopped();

signals:
    void recordModeChanged();
    void screenRecordingChanged();

private:
    void setRecordState(int mode);
    bool initAndStart(int momentLength);

    PlrScreenRecord* recorder_ = nullptr;
    std::atomic<int> recordMode_{NONE};
    bool momentBeingSaved_ = false;
    std::mutex momentMutex_;
};
