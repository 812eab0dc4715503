// The player backend, ads, onboarding and media calls that the stop path and
// the IPC handlers use.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <string>

struct PlrAdsConfig;

// The player window's backend object (g_plr->plrBackend).
class PlrBackend : public QObject {
    Q_OBJECT
public:
    explicit PlrBackend(QObject* parent = nullptr) : QObject(parent) {}
    // Invalid until the first activity is displayed.
    QDateTime playStartTime() const { return playStartTime_; }
    void setPlayStartTime(const QDateTime& time) { playStartTime_ = time; }
    // Toggles the guest's mute state, keeping the volume.
    virtual void muteUnmuteVolume();
    virtual void setPlayerLocale(const QString& oldLocale, const QString& newLocale);
    virtual void enableEcoMode(bool enable);
    Q_INVOKABLE void instanceConfigChanged();
    // The app's launch-in-full-screen flag (empty package: the foreground app).
    virtual bool getFullScreenSettingForApp(const QString& package);
    virtual void checkSplitAdAndSetFullScreen(bool fullScreen);
    virtual bool isSignInScrollBtnRequired(const QString& package, const QString& activity);
    virtual bool isTroubleSigningInBtnRequired(const QString& package, const QString& activity);
    // Now becomes the boot-complete time.
    virtual void setBootCompleteTime();
    QDateTime bootCompleteTime() const { return bootCompleteTime_; }
    // The frame's insets and minimum width, from QML whenever its layout changes.
    Q_INVOKABLE void setBackendUiParams(int left, int top, int right, int bottom, int minimumWidth);

private:
    QDateTime playStartTime_;
    QDateTime bootCompleteTime_;
};

// The ads backend (g_plr->adsBackend).
class PlrAdsBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(int pExtendedBannerAdWidth READ extendedBannerAdWidth WRITE setExtendedBannerAdWidth)
public:
    explicit PlrAdsBackend(QObject* parent = nullptr) : QObject(parent) {}
    // Width of the extended banner at the window's left; 0 when there is none.
    // Set by the UI on the GUI thread, read by the resize handler on the IPC thread.
    int extendedBannerAdWidth() const { return extendedBannerAdWidth_.load(std::memory_order_relaxed); }
    void setExtendedBannerAdWidth(int width) { extendedBannerAdWidth_.store(width, std::memory_order_relaxed); }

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
};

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
void plrUpdateMediaGalleryOnSignOut();
