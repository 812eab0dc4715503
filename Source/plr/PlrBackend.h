// The player backend, ads, onboarding and media calls that the stop path and
// the IPC handlers use.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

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
    // The frame's insets and minimum width, from QML whenever its layout changes.
    Q_INVOKABLE void setBackendUiParams(int left, int top, int right, int bottom, int minimumWidth);

private:
    QDateTime playStartTime_;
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

void plrDevicesInit();
// Posts the closing of the interstitial ad's window and drops it.
void plrInterstitialAdCloseUi(std::shared_ptr<PlrAdsConfig> ads);
void plrOnboardingCloseWindow();
void plrOnboardingReloadMetaData();
void plrUpdateMediaGalleryOnSignOut();
