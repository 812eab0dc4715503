// The cloud-gaming backend (g_plr->lumioBackend, the QML object "lumioBackend"):
// the service and currency accounts' sign-in and sign-out, the screen recorder
// it owns (moments and full recordings) and the currency's QML interface. One
// object per process, made on the GUI thread by the UI start and never freed.
// The sign-in completions and user-information answers run on the cloud
// client's thread and reach QML only through signals and queued calls.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <boost/json/fwd.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "xpl/XheldMutex.h"

class PlrScreenRecord;
class PebcoinRewardSuccessData;
class LumioOnce;

// One reward claim: a purchase remembered while the currency account is signed out goes along
// with the sign-in's claim.
struct PebcoinClaimRequest {
    std::string offerType;
    std::string orderId;
    double transactionAmount = 0;
    std::string appPackage;
    std::string iapSource;
    std::string extraData;
};

class LumioBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(int pRecordMode READ pRecordMode WRITE setPRecordMode NOTIFY recordModeChanged)
    Q_PROPERTY(
        bool pIsScreenRecorderOn READ pIsScreenRecorderOn WRITE setPIsScreenRecorderOn NOTIFY screenRecordingChanged)
    Q_PROPERTY(
        QString pLinkAccountSource READ pLinkAccountSource WRITE setPLinkAccountSource NOTIFY linkAccountSourceChanged)
    Q_PROPERTY(int pPebcoinBalance READ pPebcoinBalance WRITE setPPebcoinBalance NOTIFY pebcoinBalanceChanged)
    Q_PROPERTY(QList<QObject*> pPebcoinUserRewards READ pPebcoinUserRewards NOTIFY pebcoinUserRewardsChanged)
    Q_PROPERTY(int pPebcoinUserRewardsCount READ pPebcoinUserRewardsCount NOTIFY pebcoinUserRewardsCountChanged)
    Q_PROPERTY(QObject* pPebcoinIntroData READ pPebcoinIntroData NOTIFY pebcoinIntroDataChanged)
public:
    enum RecordMode { NONE = 0, MOMENT = 1, NORMAL = 2 };
    Q_ENUM(RecordMode)

    LumioBackend();
    ~LumioBackend() override;

    int pRecordMode() const { return shownRecordMode_; }
    void setPRecordMode(int mode);
    bool pIsScreenRecorderOn() const { return shownRecorderOn_; }
    void setPIsScreenRecorderOn(bool on);
    QString pLinkAccountSource() const;
    void setPLinkAccountSource(const QString& source);
    int pPebcoinBalance() const { return pebcoinBalance_; }
    void setPPebcoinBalance(int balance);
    QList<QObject*> pPebcoinUserRewards() const { return userRewards_; }
    int pPebcoinUserRewardsCount() const { return int(userRewards_.size()); }
    QObject* pPebcoinIntroData() const { return introData_; }

    // The mode all recording decisions follow (QML writes of pRecordMode only change what it shows).
    int activeRecordMode() const { return recordMode_; }
    // The only writer of the record mode: both properties follow, both signals, the top bar is told.
    void setRecordState(int mode);
    // GUI thread: 0 unless the currency is on and this instance's currency account is signed in.
    void setPebcoinBalance(int balance);

    // A currency sign-in: from the browser (cloud thread), or handed over by the Android side with
    // only its refresh token (token empty, doneFromAndroid true). Tokens are never logged.
    virtual void pebcoinLoginCompleted(const std::string& refreshToken, const std::string& token, bool doneFromAndroid);
    // The avatar of the signed-in currency account (after the service client was made).
    void updatePebcoinUserInfo();
    // ---- The currency's user data (LumioCurrency*.cpp) ----
    // Any thread: asks the cloud for the intro texts and offers; the reply runs on a thread of its own.
    void getPebcoinUserData();
    // GUI thread (the constructor): starts the loader of the cached reply, when there is one.
    void getPebcoinUserDataFromFile();
    // Reply thread, under the user-data mutex: the folder emptied, the reply (without "success") written.
    void savePebcoinUserDataToFile(const boost::json::value& reply);
    // Worker threads only: the cached image's path, fetched first when missing (at most 10 s).
    std::string downloadPebcoinImagesSync(const std::string& url, const std::string& fileName);
    // The same for several images, fetched side by side: none waits past `deadline`.
    std::vector<std::string> downloadPebcoinImages(const std::vector<std::pair<std::string, std::string>>& images,
                                                   std::chrono::steady_clock::time_point deadline);
    // Workers under the user-data mutex: icons cached and rewritten to file URLs, then the GUI
    // thread's apply step queued.
    void preparePebcoinIntroData(boost::json::value intro, std::chrono::steady_clock::time_point deadline);
    void preparePebcoinUserRewards(boost::json::value offers, std::chrono::steady_clock::time_point deadline);
    void applyPebcoinIntroData(const boost::json::value& intro);
    void applyPebcoinUserRewards(const boost::json::value& offers);
    // GUI thread: drops the sign-in offer once the currency account is signed in.
    void removePebcoinLoginOffer();
    // "<data>/Engine/<instance>/pebCoin", fixed on first use.
    const std::filesystem::path& pebcoinFolder();
    // The purchases waiting for the currency sign-in (a copy).
    std::vector<PebcoinClaimRequest> pendingPebcoinClaims() const;

    // The recorder, created on first use (on the GUI thread at UI start).
    PlrScreenRecord* getScreenRecorder();
    // On the renderer's thread for every frame read back.
    void onScreenPixels(const void* pixels, int length, int width, int height);
    // Queues the encoder choice; called once at UI start.
    void runEncoderDetection();
    // The guest display turned (GUI thread): a running moments recording restarts for the new shape.
    void onOrientationChanged();
    void onMomentCompleted(int momentId, std::string path);
    void onRecordCompleted(std::string path);
    // `failed`: the encoder ended or stopped taking input; a moments run is then started again.
    void onRecordStopped(bool failed);

public slots:
    void signinToPebCoin();
    void signinToLumio(bool showEnableMomentsDialog);
    void handleGuestLogin();
    void handleMomentsToggled(bool toggledOn);
    void sendMomentsStats(const QString& eventName, const QString& arg1 = QString(), const QString& arg2 = QString());
    void startMomentMode(bool fromOrientationChange = false);
    void recordScreen();
    void startRecording(bool start);
    // Marks a moment in the running moments recording.
    virtual void addScreenMoment(bool fromShortcut = false);
    void setLinkAccountSource(const QString& source);
    // Posts the sign-out to the GUI thread (at once when called there).
    virtual void signOutLumioAccount(const QString& accountType, bool doneFromAndroid = false);
    virtual void getPebcoinBalance();
    void checkPebcoinGuestReward(const QString& offerType, double transactionAmount, const QString& appPkg,
                                 const QString& iapSource, const QString& orderId, const QString& extraData);
    virtual void checkAndClaimPebcoinReward(const QString& offerType, double transactionAmount = 0,
                                            const QString& appPkg = QString(), const QString& iapSource = QString(),
                                            const QString& orderId = QString(), const QString& extraData = QString());
    virtual void sendPebcoinStats(const QString& eventName, const QString& arg1 = QString(),
                                  const QString& arg2 = QString(), const QString& arg3 = QString(),
                                  const QString& arg4 = QString(), const QString& encryptedArg1 = QString());
    void openPebcoinAccountPage();
    void handleRewardActionClicked(const QString& offerType, const QString& actionType,
                                   const QString& pkgName = QString());
    void redeemPebcoinGiftCard(const QString& giftCode);

signals:
    void recordModeChanged();
    void screenRecordingChanged();
    void linkAccountSourceChanged();
    void pebcoinBalanceChanged();
    void pebcoinUserRewardsChanged();
    void pebcoinUserRewardsCountChanged();
    void linkAccountAvatarUrlChanged(QString url);
    void pebcoinIntroDataChanged();

private:
    // The side bar's toast for a moment that ended without a file.
    void showMomentNotSaved();
    // False when the recorder refuses to start (the error shown, the mode back to NONE) and when the
    // start waits for the last recording to be finished (the mode kept; the start comes later).
    bool initAndStart(int momentLength, bool fromOrientationChange);
    bool startFailed(bool fromOrientationChange);
    // A start still waiting for the last recording: dropped, the mode back to NONE (false when none waits).
    bool cancelDeferredStart();
    void resumeDeferredStart(int momentLength, bool fromOrientationChange, int generation, bool idle);
    // The orientation restart's second half, on the GUI thread 2 s after the stop.
    void finishOrientationRestart(int session);
    void serviceSigninCompleted(const std::string& refreshToken, const std::string& token, bool showEnableMoments);
    void serviceUserInfo(const std::string& name, const std::string& email, const std::string& userId,
                         const std::string& avatarUrl, bool alsoCurrency);
    void currencyUserInfo(const std::string& name, const std::string& email, const std::string& userId,
                          const std::string& avatarUrl, bool doneFromAndroid, bool alsoService);
    void signOutOnGui(const std::string& accountType, bool doneFromAndroid);
    // ---- The currency (LumioCurrency*.cpp) ----
    void initCurrency();
    // `retried`: the request is the one resend after a token refresh (a 401 then fails it).
    void requestPebcoinUserData(bool retried);
    void handleUserDataReply(int error, int status, const QByteArray& body, bool retried);
    // `once`: the answer of a request already sent (its resend keeps it); null before the first send,
    // which makes it. A completion with a taken answer is dropped.
    void requestGuestReward(const PebcoinClaimRequest& claim, bool retried, std::shared_ptr<LumioOnce> once);
    void claimWorker(const PebcoinClaimRequest& claim, bool retried, std::shared_ptr<LumioOnce> once);
    void handleRewardReply(bool guest, const PebcoinClaimRequest& claim, const std::vector<std::string>& sentOrderIds,
                           int error, int status, const QByteArray& body, bool retried,
                           const std::shared_ptr<LumioOnce>& once);
    void redeemGiftCard(const QString& giftCode, bool retried, std::shared_ptr<LumioOnce> once);
    // The gift-card window's one answer, and its statistic.
    void finishGiftCard(const QString& giftCode, bool success, const QString& message, const std::string& reason,
                        const std::shared_ptr<LumioOnce>& once);
    void completeReward(bool guest, const PebcoinClaimRequest& claim, const std::vector<std::string>& sentOrderIds,
                        bool success, PebcoinRewardSuccessData* result, const std::shared_ptr<LumioOnce>& once = {});

    PlrScreenRecord* recorder_ = nullptr;
    std::atomic<int> recordMode_{NONE};
    int shownRecordMode_ = NONE;
    bool shownRecorderOn_ = false;
    XplMutex momentMutex_;
    bool momentBeingSaved_ XPL_GUARDED_BY(momentMutex_) = false;
    // The orientation restart: set while the recorder is stopped for it; the session changes when
    // moments are switched off, so a restart begun before that never starts a recording again.
    XplMutex restartMutex_;
    bool deferredStart_ = false;  // GUI thread
    int deferredStartGeneration_ = 0;
    std::atomic<bool> restartPending_{false};
    std::atomic<int> momentsSession_{0};
    // Stop reports still to come from restarts' stops (they may arrive after the restart itself).
    int restartStopsDue_ XPL_GUARDED_BY(restartMutex_) = 0;
    // Moments switched off: the stop report that follows ends the mode, also when its run failed.
    bool momentsStopAsked_ = false;  // GUI thread
    // When the last moments run that failed was started again (steady ms, GUI thread; 0: none yet).
    int64_t momentsRecoveredAtMs_ = 0;
    mutable XplMutex sourceMutex_;
    QString linkAccountSource_ XPL_GUARDED_BY(sourceMutex_);
    int pebcoinBalance_ = 0;
    QList<QObject*> userRewards_;
    QObject* introData_ = nullptr;
    XplMutex userDataMutex_;
    std::string lastResponseId_ XPL_GUARDED_BY(userDataMutex_);
    std::once_flag pebcoinFolderOnce_;
    std::filesystem::path pebcoinFolder_;
    bool userDataLoaded_ XPL_GUARDED_BY(userDataMutex_) = false;
    mutable XplMutex claimsMutex_;
    std::vector<PebcoinClaimRequest> pendingClaims_ XPL_GUARDED_BY(claimsMutex_);
};

// The process-wide condition on which reward claims wait for the account e-mail: the instance's
// "lumio_email" is written only with its mutex held, then every waiter is woken.
struct LumioEmailCondition {
    std::mutex mutex;
    std::condition_variable condition;
};
LumioEmailCondition& lumioEmailCondition();

// What the account flows need of the media gallery, which is built elsewhere (Source/PENDING.md).
void plrLumioGallerySetSignedIn(bool signedIn);
void plrLumioGalleryGetChannelHandle(bool openChannel, bool announceGuest);
void plrLumioGalleryGetVideoList(const std::string& cursor);
// The gallery's side of a service sign-out: tokens, flags and user fields cleared, committed, told.
void plrLumioGallerySignOut();
