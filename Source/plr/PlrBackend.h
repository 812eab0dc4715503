// The player backend, ads, onboarding and media calls that the stop path and
// the IPC handlers use.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <atomic>
#include <memory>
#include <string>

struct PlrAdsConfig;

// The player window's backend object (g_plr->plrBackend).
class PlrBackend : public QObject {
    Q_OBJECT
    // Written by QML while the settings window builds; window activations are ignored meanwhile.
    Q_PROPERTY(bool pSettingWindowInitializing MEMBER settingWindowInitializing_)
    // The product version (major.minor.build.revision) and the instance's display name.
    Q_PROPERTY(QString version MEMBER version_ NOTIFY versionChanged)
    Q_PROPERTY(QString title MEMBER title_ NOTIFY titleChanged)
public:
    explicit PlrBackend(QObject* parent = nullptr) : QObject(parent) {}
    // The split-screen overlay (nothing while the player stops).
    virtual void showSplitScreenOverlay(bool show);
    // Resizes the guest display for a split-screen ad; restoreResolution undoes it.
    virtual void changeResolution(int fbWidth, int fbHeight);
    virtual void restoreResolution();
    // "tvx.media_folder", or the user's Pictures folder joined with "Tarvix".
    virtual QString getMediaFolder();
    // The in-player browser's home and welcome pages for the current locale.
    virtual void setLocaleInBrowser();
    // Invalid until the first activity is displayed.
    QDateTime playStartTime() const { return playStartTime_; }
    void setPlayStartTime(const QDateTime& time) { playStartTime_ = time; }
    // Toggles the guest's mute state, keeping the volume.
    Q_INVOKABLE virtual void muteUnmuteVolume();
    virtual void setPlayerLocale(const QString& oldLocale, const QString& newLocale);
    Q_INVOKABLE virtual void enableEcoMode(bool enable);
    Q_INVOKABLE void instanceConfigChanged();
    // The app's launch-in-full-screen flag (empty package: the foreground app).
    virtual bool getFullScreenSettingForApp(const QString& package);
    Q_INVOKABLE virtual void checkSplitAdAndSetFullScreen(bool fullScreen);
    virtual bool isSignInScrollBtnRequired(const QString& package, const QString& activity);
    virtual bool isTroubleSigningInBtnRequired(const QString& package, const QString& activity);
    // Now becomes the boot-complete time.
    virtual void setBootCompleteTime();
    QDateTime bootCompleteTime() const { return bootCompleteTime_; }
    // The frame's insets and minimum width, from QML whenever its layout changes.
    Q_INVOKABLE void setBackendUiParams(int left, int top, int right, int bottom, int minimumWidth);
    bool settingWindowInitializing() const { return settingWindowInitializing_; }
    // The volume through the macro layer, which applies it with plrSetGuestVolume.
    Q_INVOKABLE virtual void requestSetVolume(bool muted, int volume, int maxVolume);
    // Asks the QML root to show the window normal again.
    Q_INVOKABLE virtual void onRestoreClicked();
    // Sends the shake key and shakes the guest view.
    Q_INVOKABLE virtual void shake();
    Q_INVOKABLE virtual void temporarilyToggleSplitAds(bool enable, bool isFromEditorWindow);
    // Guest pixels reserved for split-screen ads at the guest view's left.
    Q_INVOKABLE virtual int getAdsScreenWidth();
    // Keep or drop the main window's child window "settingsWindow" in g_plr (QML calls
    // them when the settings window is shown and when it goes).
    Q_INVOKABLE void setSettingsWindowObject();
    Q_INVOKABLE void clearSettingsWindowObject();
    // The side bar's actions.
    Q_INVOKABLE virtual void onLockMouseCursorClicked();
    Q_INVOKABLE virtual void onRotateClicked();
    // Stores the instance's airplane mode and tells the guest.
    Q_INVOKABLE virtual void setAirplaneModeSetting(bool enable);
    // Asks the guest for a screenshot once the media folder exists.
    Q_INVOKABLE virtual void takeScreenshot();
    // Trims the working sets of the product's processes, on a thread of its own.
    Q_INVOKABLE virtual void trimMemory();
    // Installs the APK the user picked (a local file URL or path), on a worker thread.
    Q_INVOKABLE virtual void installApkFromFile(const QUrl& file);

signals:
    void versionChanged();
    void titleChanged();

private:
    bool settingWindowInitializing_ = false;
    QString version_;
    QString title_;
    QDateTime playStartTime_;
    QDateTime bootCompleteTime_;
};

// The ads backend (g_plr->adsBackend).
class PlrAdsBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(int pExtendedBannerAdWidth READ extendedBannerAdWidth WRITE setExtendedBannerAdWidth)
public:
    explicit PlrAdsBackend(QObject* parent = nullptr) : QObject(parent) {}
    // Seconds: local clock minus the cloud's, from the boot-time data reply; 0 until then.
    std::atomic<int> serverClockOffset{0};
    // Width of the extended banner at the window's left; 0 when there is none.
    // Set by the UI on the GUI thread, read by the resize handler on the IPC thread.
    int extendedBannerAdWidth() const { return extendedBannerAdWidth_.load(std::memory_order_relaxed); }
    void setExtendedBannerAdWidth(int width) { extendedBannerAdWidth_.store(width, std::memory_order_relaxed); }
    virtual void setBannerRefreshEnabled(bool enable);
    // Passes the app's game information to every banner page (GUI thread).
    virtual void updateGameInfo(const QString& package);

private:
    std::atomic<int> extendedBannerAdWidth_{0};
};

// The interstitial ads (g_plr->interstitialAds).
class InterstitialAds {
public:
    virtual ~InterstitialAds() = default;
    // Refetches the server's ads when the current creative advertises the package.
    virtual void onAppInstalled(const std::string& package);
};

// The cloud-gaming account backend (g_plr->lumioBackend).
class LumioBackend {
public:
    virtual ~LumioBackend() = default;
    virtual void sendPebcoinStats(const QString& eventType, const QString& arg1, const QString& arg2,
                                  const QString& arg3, const QString& arg4, const QString& arg5);
    // Keeps the tokens (never logged) and signs the instance in; with no access
    // token one is first obtained from the refresh token.
    virtual void pebcoinLoginCompleted(const QString& refreshToken, const QString& accessToken, bool fromAndroid);
    virtual void signOutLumioAccount(const QString& accountType, bool doneFromAndroid);
    virtual void getPebcoinBalance();
    // Marks a moment in the running moments recording.
    virtual void addScreenMoment(bool fromShortcut);
    virtual void checkAndClaimPebcoinReward(const QString& offerType, double amount, const QString& appPackage,
                                            const QString& purchaseSource, const QString& orderId,
                                            const QString& extraData);
};

// After a purchase: the banner that needs a purchase age goes, the guest's ads are re-enabled.
void plrAdsOnIapCompleted(PlrAdsBackend* ads);
// Tells the chat page the UI language.
void plrChatUpdateLocale(const std::string& locale);

// The media gallery's record: which tab it shows on opening (0 moments, 1 recordings, 2 screenshots).
struct PlrMediaGlobal {
    std::atomic<int> openingTab{0};
};
PlrMediaGlobal& plrMediaGlobal();

void plrDevicesInit();
void plrChatUpdateGameInfo(const std::string& package);
// Shows the chat window (made when needed); `source` "automatic" for the automatic pop-up.
void plrChatWindowShow(const std::string& source);
void plrPromotionsSendBootPromoImpressionStats();
void plrBootPromotionsFree();
// Starts the banner selection for the package when programmatic ads are on.
void plrBannerAdsOnAppChanged(const std::string& package);
// Downloads the package's onboarding images when needed.
void plrOnboardingOnAppInstalled(const std::string& package);
// Posts the closing of the interstitial ad's window and drops it.
void plrInterstitialAdCloseUi(std::shared_ptr<PlrAdsConfig> ads);
void plrOnboardingCloseWindow();
void plrOnboardingReloadMetaData();
bool plrOnboardingIsShowing();
// Re-reads the audio and camera device lists on a detached thread.
void plrDevicesRefreshAsync(bool notify);
void plrUpdateMediaGalleryOnSignOut();
