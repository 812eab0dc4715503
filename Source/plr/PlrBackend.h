// The player backend, ads, onboarding and media calls that the stop path and
// the IPC handlers use.
#pragma once

#include <QDateTime>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "plr/PlrAdsHost.h"
#include "plr/PlrBackendPost.h"
#include "plr/PlrChat.h"
#include "plr/PlrLumio.h"
#include "plr/PlrLumioCommunication.h"
#include "plr/PlrMedia.h"
#include "plr/PlrOnboardingHost.h"

class PlrExitPromotionViewModel;
class InterstitialAds;
class PlrBannerAdUiModel;
class QQmlWebChannel;
class QQuickWindow;
class QRect;
Q_MOC_INCLUDE("plr/PlrExitPromotionViewModel.h")
Q_MOC_INCLUDE("plr/PlrBannerAdUi.h")
Q_MOC_INCLUDE(<QtWebChannel / qqmlwebchannel.h>)

// The player window's backend object (g_plr->plrBackend): the context property
// "plrBackend" through which the player window's QML asks the player to act.
// It lives on the GUI thread. Operations that other modules call on their own
// threads reach the GUI thread only through plrBackendPost or a QML function
// invoked by name with an automatic connection; none waits for the outcome.
class PlrBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString version READ version WRITE setVersion NOTIFY versionChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    // x, y, width, height of the guest display as the key-map editor uses it, logical pixels.
    Q_PROPERTY(QVariantList glWinRect MEMBER glWinRect NOTIFY glWinRectChanged)
    Q_PROPERTY(PlrExitPromotionViewModel* pExitPromotionViewModel READ exitPromotionViewModel CONSTANT)
    // Red dots on the disk-optimization entries while the feature is new to the user.
    Q_PROPERTY(
        bool pDiskOptimizationOnboarding MEMBER pDiskOptimizationOnboarding NOTIFY diskOptimizationOnboardingChanged)
    // Insets of the guest display in the main window: left, right, top, bottom.
    Q_PROPERTY(QVariantList plrWinOffsets MEMBER plrWinOffsets NOTIFY plrWinOffsetsChanged)
    // Written by QML while the settings window builds; window activations are ignored meanwhile.
    Q_PROPERTY(
        bool pSettingWindowInitializing MEMBER pSettingWindowInitializing NOTIFY settingWindowInitializingChanged)
    // The guest display window in the main window: x, y, width, height, logical pixels.
    Q_PROPERTY(QVariantList inputWinOffsets MEMBER inputWinOffsets NOTIFY inputWinOffsetsChanged)
    Q_PROPERTY(bool pPushNotificationSettingVisible MEMBER pPushNotificationSettingVisible NOTIFY
                   pushNotificationSettingVisibilityChanged)
    Q_PROPERTY(QString pBrowserHomeUrl MEMBER pBrowserHomeUrl NOTIFY browserHomeUrlChanged)
    Q_PROPERTY(QString pBrowserWelcomeUrl MEMBER pBrowserWelcomeUrl NOTIFY browserWelcomeUrlChanged)
    Q_PROPERTY(QString pBrowserUserAgent MEMBER pBrowserUserAgent NOTIFY browserUserAgentChanged)
    Q_PROPERTY(
        bool pShowProgrammaticAdsSkipBtn MEMBER pShowProgrammaticAdsSkipBtn NOTIFY showProgrammaticAdsSkipBtnChanged)
    Q_PROPERTY(int pProgrammaticAdsSkipBtnTimerMSecs MEMBER pProgrammaticAdsSkipBtnTimerMSecs NOTIFY
                   programmaticAdsSkipBtnTimerMSecsChanged)
    // The chat page's web channel; null while there is no chat bridge.
    Q_PROPERTY(QQmlWebChannel* pChatWebChannel READ chatWebChannel WRITE setChatWebChannel NOTIFY chatWebChannelChanged)

public:
    explicit PlrBackend(QObject* parent = nullptr,
                        std::shared_ptr<PlrExitPromotionViewModel> exitPromotionViewModel = {});
    ~PlrBackend() override;

    // ---- Setters of the UI set-up and the window controller (not for QML) ----
    // These store and emit every time, also when nothing changed.
    QString version() const { return version_; }
    QString title() const { return title_; }
    void setVersion(const QString& version);
    void setTitle(const QString& title);
    void setGlWinRect(int x, int y, int width, int height);
    void setInputWinOffsets(int x, int y, int width, int height);
    void setPlrWinOffsets(int left, int right, int top, int bottom);
    void setExitPromotionViewModel(std::shared_ptr<PlrExitPromotionViewModel> model);
    PlrExitPromotionViewModel* exitPromotionViewModel() const { return pExitPromotionViewModel.get(); }
    void setDiskOptimizationOnboarding(bool onboarding);
    void setPushNotificationSettingVisible(bool visible);
    QQmlWebChannel* chatWebChannel() const;
    void setChatWebChannel(QQmlWebChannel* channel);
    void setBrowserHomeUrl(const QString& url);
    void setBrowserWelcomeUrl(const QString& url);
    void setBrowserUserAgent(const QString& userAgent);
    bool settingWindowInitializing() const { return pSettingWindowInitializing; }
    bool diskOptimizationOnboarding() const { return pDiskOptimizationOnboarding; }
    bool pushNotificationSettingVisible() const { return pPushNotificationSettingVisible; }
    QVariantList glWinRectList() const { return glWinRect; }
    QVariantList inputWinOffsetsList() const { return inputWinOffsets; }
    QVariantList plrWinOffsetsList() const { return plrWinOffsets; }

    // Invalid until the first activity is displayed.
    QDateTime playStartTime() const { return playStartTime_; }
    void setPlayStartTime(const QDateTime& time) { playStartTime_ = time; }

    // Guards the split-screen bookkeeping between the guest-call worker and the
    // GUI thread; never held while waiting for another thread.
    QMutex backendMutex;

    // ---- Operations (in the order of the QML contract) ----
    Q_INVOKABLE void setBackendUiParams(int glContainerLeft, int glContainerTop, int glContainerRight,
                                        int glContainerBottom, int minimumWidth);
    Q_INVOKABLE void onMaximizeClicked();
    // Asks the QML root to show the window normal again.
    Q_INVOKABLE virtual void onRestoreClicked();
    Q_INVOKABLE void setWindowMaximizedState(bool isMaximized);
    Q_INVOKABLE void setWindowMinimizedState(bool isMinimized);
    Q_INVOKABLE void onCloseCalled(const QString& reason = QStringLiteral("Close_by_user"));
    Q_INVOKABLE void setFullScreen(bool showPopupInFullscreen);
    Q_INVOKABLE virtual void checkSplitAdAndSetFullScreen(bool showPopupInFullscreen);
    Q_INVOKABLE void changeFullScreenState(bool toFullscreen);
    Q_INVOKABLE void onSidebarVisibilityChanged();
    // Back, home and recent apps: the guest's key, then the onboarding window and the ads notice close.
    Q_INVOKABLE void onBackClicked();
    Q_INVOKABLE void onHomeClicked();
    Q_INVOKABLE void onRecentAppsClicked();
    Q_INVOKABLE void restartPlayer();
    Q_INVOKABLE void onVolumeUp();
    Q_INVOKABLE void onVolumeDown();
    // The expected boot time in milliseconds (30000 when none is configured).
    Q_INVOKABLE int getBootDuration();
    // The side bar's cursor lock.
    Q_INVOKABLE virtual void onLockMouseCursorClicked();
    Q_INVOKABLE void getDeviceProfileList();
    // Keep or drop the main window's child window "settingsWindow" in g_plr (the
    // settings window calls them when it opens and when it closes).
    Q_INVOKABLE void setSettingsWindowObject();
    Q_INVOKABLE void clearSettingsWindowObject();
    Q_INVOKABLE void setDeviceProfile(const QString& pcode, const QString& caSelector);
    Q_INVOKABLE void setCustomDeviceProfile(const QString& deviceManufacturer, const QString& deviceBrand,
                                            const QString& deviceModel, const QString& caSelector);
    Q_INVOKABLE QString getDefaultDeviceProfile();
    Q_INVOKABLE void setEnableRootAccess(bool enable);
    Q_INVOKABLE virtual void setPlayerLocale(const QString& oldLocale, const QString& newLocale);
    Q_INVOKABLE void launchMultiInstanceManager();
    Q_INVOKABLE virtual void onRotateClicked();
    Q_INVOKABLE QString getGraphicsRendererName();
    Q_INVOKABLE void enableFpsDisplay(bool enable);
    Q_INVOKABLE void setMaxFps(int fps);
    Q_INVOKABLE void enableVsync(bool enable);
    Q_INVOKABLE void enableHighFps(bool enable);
    Q_INVOKABLE void enableAdbAccess(bool enable);
    // Stores both flags and has the guest show touches and the pointer location.
    Q_INVOKABLE void setEnableInputDebugging(bool showTouchPoints, bool showPointerLocation);
    Q_INVOKABLE bool getRootAccessEnabled();
    Q_INVOKABLE bool getQuickLaunchEnabled();
    Q_INVOKABLE bool getShowGuestTouchPoints();
    Q_INVOKABLE bool getShowGuestPointerLocation();
    Q_INVOKABLE void openMediaFolder(const QString& filename);
    Q_INVOKABLE void takeScreenshot(const QString& mediaFolder);
    // "tvx.media_folder", or the user's Pictures folder joined with "Tarvix".
    Q_INVOKABLE virtual QString getMediaFolder();
    Q_INVOKABLE void openMediaManager();
    Q_INVOKABLE void onInstallApkClicked(const QString& apkfilePath);
    Q_INVOKABLE virtual void setEcoModeMaxFps(int ecoModeFps);
    // The guest's mute flag becomes `isMute` and the guest is told so.
    Q_INVOKABLE virtual void forceMuteUnmute(bool isMute);
    // Toggles the guest's mute state, keeping the volume; g_plr follows the guest's report.
    Q_INVOKABLE virtual void muteUnmuteVolume();
    Q_INVOKABLE virtual void enableEcoMode(bool enable, int fps);
    Q_INVOKABLE int getEcoModeMaxFps();
    Q_INVOKABLE void clearAppData(const QString& packageList);
    // The toast comes later from the worker, only when memory was freed.
    Q_INVOKABLE virtual void onTrimMemoryClicked();
    Q_INVOKABLE bool isDirWritable(const QString& dirPath);
    Q_INVOKABLE int getPgaIsHwAstcSupported();
    Q_INVOKABLE bool getIsVulkanSupported();
    Q_INVOKABLE void setPgaAstcConfig(const QString& astcDecoding);
    Q_INVOKABLE void bootPromotionButtonClicked();
    // "tvx.key_controls_overlay_opacity", committed at once.
    Q_INVOKABLE void saveOverlayOpacityInConf(int opacity);
    Q_INVOKABLE int getOrientation();
    Q_INVOKABLE QString getVmName();
    Q_INVOKABLE void checkForUpdate();
    Q_INVOKABLE void openAppSurvey(const QString& package);
    Q_INVOKABLE void addToFeedbackPopupIgnoredList(const QString& package);
    Q_INVOKABLE bool checkInFeedbackPopupIgnoredList(const QString& package);
    Q_INVOKABLE void discordSettingToggle();
    // The guest's sound on touches; the preferences page stores the setting itself.
    Q_INVOKABLE void androidSoundWhileTappingToggle(bool toggleState);
    Q_INVOKABLE bool canAccessWindowsFolder();
    Q_INVOKABLE void setAccessWindowsFolder(bool enable);
    Q_INVOKABLE void instanceConfigChanged();
    Q_INVOKABLE int getInstancesCount();
    // The combination recorded while the shortcut settings page edits a field.
    Q_INVOKABLE QString getShortcutCombo();
    // The shake key, then the guest display shakes on a worker; returns at once.
    Q_INVOKABLE virtual void shake();
    // Writes the declared defaults of the listed keys and rebuilds the shortcut list.
    Q_INVOKABLE void revertDefaultShortcuts(const QStringList& confProp);
    Q_INVOKABLE void updateShortcutList();
    // While on, key presses record a combination instead of running shortcuts.
    Q_INVOKABLE void shortcutsEditingMode(bool enable);
    // "Ctrl+ Shift +A" as the user reads it: "Ctrl + Shift + A".
    Q_INVOKABLE QString getDisplayComboFromNameCombo(const QString& nameCombo);
    Q_INVOKABLE void setMouseCursor(const QString& cursorStyle);
    Q_INVOKABLE void setPinToTop(bool isTopmost);
    Q_INVOKABLE void setMainWindowGeometryOnMaximized(int x, int y, int width, int height);
    // Logs "<location>: <name> clicked".
    Q_INVOKABLE void logUIAction(const QString& buttonLocation, const QString& buttonName);
    Q_INVOKABLE void setSpeakerDevice(int deviceId);
    Q_INVOKABLE void setMicrophoneDevice(int deviceID);
    Q_INVOKABLE void plrGamepadDetectionToggle(bool enable);
    // 0 off, 1 on, 2 automatic (on for an app with native gamepad support while a pad is attached).
    Q_INVOKABLE void plrSetNativeGamepadMode(int nativeGamepadMode);
    Q_INVOKABLE void getTranslatedImage();
    Q_INVOKABLE void setDeviceModelIndices();
    // The volume through the macro layer, which applies it with plrSetGuestVolume.
    Q_INVOKABLE virtual void requestSetVolume(bool isMuted, int volume, int maxVolume);
    // Asks the player of every configured instance, this one included, to mute or unmute.
    Q_INVOKABLE virtual void enableMuteModeForRunningInstances(bool mute);
    Q_INVOKABLE void openLocationProvider();
    Q_INVOKABLE void launchApp(const QString& pkgName, const QString& activity);
    Q_INVOKABLE void launchAppStore(const QString& store, const QString& packageName, const QString& extraData,
                                    const QString& source);
    Q_INVOKABLE void launchQelmora(const QString& param = QString());
    Q_INVOKABLE double getAspectedRatio();
    Q_INVOKABLE void launchAndArrangeAllInstances();
    Q_INVOKABLE void showRawModeWarningPopup();
    Q_INVOKABLE void onRestoreOrientation();
    Q_INVOKABLE void openKelvaneOnQelmora();
    Q_INVOKABLE bool isKelvaneButtonVisble();
    Q_INVOKABLE void toggleSignInOnGameLaunchPopup(bool enable);
    Q_INVOKABLE bool isMobaCursorSupported();
    Q_INVOKABLE bool showDiskOptimizationSetting();
    Q_INVOKABLE int computeOptimizationSpaceRequired();
    Q_INVOKABLE bool isOptimizationSpaceAvailable(int sizeRequired);
    Q_INVOKABLE void launchDiskOptimization(const QString& instance);
    Q_INVOKABLE void removeDiskOptimizationOnboarding();
    Q_INVOKABLE QString getDataDrive();
    Q_INVOKABLE void reloadConfInAllInstances(bool reloadForCurrentInstanceOnly = false);
    Q_INVOKABLE void setCameraDevice(int index, const QString& cameraName);
    Q_INVOKABLE QString getCameraDeviceInfo(int index);
    Q_INVOKABLE bool isCameraSupported(int index, const QString& cameraName);
    Q_INVOKABLE void handleAdsClick(bool close);
    Q_INVOKABLE void onQuestIconClick(const QString& source, const QString& extras);
    Q_INVOKABLE void sendPopupStats(const QString& popupType, const QString& eventType,
                                    const QString& package = QString(), const QString& popupUrl = QString(),
                                    const QString& arg1 = QString());
    Q_INVOKABLE void sendInterfaceScalingStat(const QString& oldUiScaleFactor);
    Q_INVOKABLE void launchDataManagerBinary(const QString& param);
    Q_INVOKABLE void destroyOnboardingPopup();
    Q_INVOKABLE void doNotShowOnboardingAgain();
    Q_INVOKABLE void onNotificationBarButtonClicked(const QString& notificationJson);
    Q_INVOKABLE void sendNotificationBarStats(const QString& event, const QString& notificationJson);
    Q_INVOKABLE void sendDisplayAdsStats(const QString& eventType, const QString& arg1, const QString& arg2 = QString(),
                                         const QString& arg3 = QString(), const QString& arg4 = QString());
    Q_INVOKABLE virtual void setGameOrientation(const QString& orientation);
    Q_INVOKABLE virtual bool isGameOrientationSupported();
    // Stores the instance's airplane mode and tells the guest.
    Q_INVOKABLE virtual void setAirplaneModeSetting(bool isAirplaneModeActive);
    Q_INVOKABLE void setAppLaunchInFullScreen(bool changedFromSettings);
    Q_INVOKABLE void modifyFullScreenSetting(bool isFullScreen, bool isAllAppsClicked,
                                             const QString& appName = QString());
    Q_INVOKABLE void populateFullScreenSettingModel();
    Q_INVOKABLE void clearGameSettingsModel();
    Q_INVOKABLE void setLaunchInFullScreenForAppPkg(bool isFullScreen);
    // The app's launch-in-full-screen flag (empty package: the foreground app).
    Q_INVOKABLE virtual bool getFullScreenSettingForApp(const QString& appPackage);
    Q_INVOKABLE bool showFullScreenSetting();
    Q_INVOKABLE bool isChargerWarningRequired();
    Q_INVOKABLE void releaseDisplayChargerWarningLock();
    Q_INVOKABLE bool getInstalledAppsCount();
    Q_INVOKABLE int getFullScreenAppsCount();
    Q_INVOKABLE void sendGameSettingsStats(const QString& packages);
    Q_INVOKABLE void showFullScreenBlurb();
    // The guest-call handlers ask with the package and activity as QString.
    Q_INVOKABLE virtual bool isTroubleSigningInBtnRequired(const QString& package, const QString& appToken);
    Q_INVOKABLE virtual bool isSignInScrollBtnRequired(const QString& package, const QString& appToken);
    // Scrolls the Google sign-in page down: a wheel turn at the guest display's centre.
    Q_INVOKABLE void handleMouseScrollOnSignIn();
    Q_INVOKABLE void sendFpsSliderSettingStats(const QString& arg1);
    Q_INVOKABLE void sendTroubleSigningInBtnStats(const QString& tag);
    Q_INVOKABLE void resizeToMiniPlayer();
    Q_INVOKABLE void sendMacroStopOnHomeStats(const QString& macroName, bool enabled);
    Q_INVOKABLE void sendMiniModeStats(bool disablePinToTop);
    Q_INVOKABLE bool runTarvixServicesNotificationManager();
    Q_INVOKABLE void openSystemFolder(const QString& filePath);
    Q_INVOKABLE bool isMomentsModeAvailable(const std::string& package);
    Q_INVOKABLE bool isDirInInstallationFolder(const QString& dirPath);
    Q_INVOKABLE void enableAndroidAds(bool enable);
    Q_INVOKABLE void sendWebshopIAPStats(const QString& actionData);
    Q_INVOKABLE void checkAndroidProgrammaticAds(int adLoadTimoutMSecs, int bootIncreaseTimeMSecs, bool skipBtnVisible,
                                                 int skipBtnTimerMSecs, int startDayFromIap);
    // Now becomes the boot-complete time.
    Q_INVOKABLE virtual void setBootCompleteTime();
    Q_INVOKABLE QString getTimeAfterBootComplete();
    Q_INVOKABLE void sendAndroidAdsStats(const QString& event);
    // Resizes the guest display for a split-screen ad; restoreResolution undoes it.
    Q_INVOKABLE virtual void changeResolution(int fbWidth, int fbHeight);
    Q_INVOKABLE virtual void restoreResolution();
    Q_INVOKABLE void setRatio(int fbWidth, int fbHeight);
    // Guest pixels reserved for split-screen ads at the guest view's left.
    Q_INVOKABLE virtual int getAdsScreenWidth();
    Q_INVOKABLE void enableSplitAds(bool enable);
    Q_INVOKABLE virtual void temporarilyToggleSplitAds(bool enable, bool isFromEditorWindow = false);
    Q_INVOKABLE virtual void resetSplitAdsState();
    // The split-screen overlay (nothing while the player stops).
    Q_INVOKABLE virtual void showSplitScreenOverlay(bool show);
    Q_INVOKABLE virtual void showChatWindow();
    Q_INVOKABLE void closeChatWindow();
    Q_INVOKABLE void showChatOnAppFirstLaunch();
    Q_INVOKABLE void bringChatOnTop();
    Q_INVOKABLE void initChat();
    Q_INVOKABLE void showPlayerBrowser(bool show);
    // The main window's store window: the page in a tab of the in-player browser.
    Q_INVOKABLE void openInPlayerBrowser(const QString& url);
    Q_INVOKABLE void closeAllBrowserTabs();
    Q_INVOKABLE void openFolderPath(const QUrl& folderPath);
    Q_INVOKABLE QObject* getWebEngineProfile();
    // `profile` is a WebEngineProfile; the web module configures it.
    Q_INVOKABLE void setWebEngineProfile(QObject* profile);
    // The in-player browser's home and welcome pages for the current locale.
    Q_INVOKABLE virtual void setLocaleInBrowser();
    Q_INVOKABLE void openPlayTogetherStore();

    // The side bar's own forms: its screenshot button, eco-mode switch and APK
    // picker (a local file URL or path).
    Q_INVOKABLE virtual void takeScreenshot();
    Q_INVOKABLE virtual void enableEcoMode(bool enable);
    Q_INVOKABLE virtual void installApkFromFile(const QUrl& file);

signals:
    void versionChanged();
    void titleChanged();
    void glWinRectChanged();
    void diskOptimizationOnboardingChanged();
    void plrWinOffsetsChanged();
    void settingWindowInitializingChanged();
    void inputWinOffsetsChanged();
    void pushNotificationSettingVisibilityChanged();
    // For the Hyper-V error window, which listens to it.
    void hypervDiagonosisCompleted(int exitCode);
    void browserHomeUrlChanged();
    void browserWelcomeUrlChanged();
    void browserUserAgentChanged();
    void showProgrammaticAdsSkipBtnChanged();
    void programmaticAdsSkipBtnTimerMSecsChanged();
    void plrWinPinToTopChanged(bool enable);
    void chatWebChannelChanged();

private:
    QVariantList glWinRect;
    bool pDiskOptimizationOnboarding = false;
    QVariantList plrWinOffsets;
    bool pSettingWindowInitializing = false;
    QVariantList inputWinOffsets;
    QString version_;
    QString title_;
    std::shared_ptr<PlrExitPromotionViewModel> pExitPromotionViewModel;
    bool pPushNotificationSettingVisible = true;
    QString pBrowserHomeUrl;
    QString pBrowserWelcomeUrl;
    QString pBrowserUserAgent;
    QPointer<QObject> webEngineProfile;  // not owned
    bool pShowProgrammaticAdsSkipBtn = false;
    int pProgrammaticAdsSkipBtnTimerMSecs = 25000;
    int bootDuration = -1;
    int savedFbWidth = 0;
    int savedFbHeight = 0;
    int adsScreenWidth = 0;
    QDateTime bootCompleteTime;
    std::function<void()> pendingAction;
    QDateTime playStartTime_;

    // ---- Window state, resolution and split-screen ads (PlrBackendWindowState.cpp, PlrBackendResolution.cpp) ----
    // GUI thread: the re-fit of setRatio; after a restore of the display the
    // pending action runs 1000 ms later, whatever the window's state.
    void refitWindow(int fbWidth, int fbHeight, bool afterRestore);
    void runPendingActionLater();
    // GUI thread: the bodies of changeResolution and restoreResolution.
    void applyResolutionChange(int fbWidth, int fbHeight);
    void applyResolutionRestore();
    // The full-screen worker's step and the rotation itself.
    void toggleFullScreen(bool showPopupInFullscreen);
    void rotate();
};

// ---- Backend II: the clock and the guest calls of the window, resolution and engine settings ----
// The clock the purchase age and the airplane-mode time read (local time);
// an empty function restores the system's.
void plrBackendSetClock(std::function<QDateTime()> clock);
QDateTime plrBackendNow();
// A host-to-guest call the caller never waits for (the guest posts no buffer
// before it has booted): on the GUI thread made at once, where gcall queues it in
// order with that thread's other calls; from other threads queued on the
// backend's one sender thread, in the order queued.
void plrBackendSendToGuest(std::function<void()> send);
// For tests: waits until every call queued so far has been sent; false after `timeoutMs`.
bool plrBackendGuestCallsFlushed(int timeoutMs);
// Hides a banner ad that shows (posted).
void plrAdsHideBannerAds();

// The ads backend (g_plr->adsBackend, "adsBackend"): the banner column's state
// that QML and the ad code share, and the ad values of the boot-time data.
class PlrAdsBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool editorWindowVisible READ editorWindowVisible WRITE setEditorWindowVisible NOTIFY
                   editorWindowVisibleChanged)
    Q_PROPERTY(bool currentBannerAdVisibile READ currentBannerAdVisibile WRITE setCurrentBannerAdVisibile NOTIFY
                   currentBannerAdVisibileChanged)
    Q_PROPERTY(PlrBannerAdUiModel* pLeftAds READ pLeftAds WRITE setPLeftAds NOTIFY leftAdsChanged)
    Q_PROPERTY(int pExtendedBannerAdWidth READ extendedBannerAdWidth WRITE setPExtendedBannerAdWidth NOTIFY
                   extendedBannerAdWidthChanged)
    Q_PROPERTY(
        int pSplitBannerAdWidth READ pSplitBannerAdWidth WRITE setPSplitBannerAdWidth NOTIFY splitBannerAdWidthChanged)
public:
    explicit PlrAdsBackend(QObject* parent = nullptr);
    ~PlrAdsBackend() override;
    // Seconds: local clock minus the cloud's, from the boot-time data reply; 0 until then.
    std::atomic<int> serverClockOffset{0};
    // Width of the extended banner at the window's left; 0 when there is none.
    // Set by the UI on the GUI thread, read by the resize handler on the IPC thread.
    int extendedBannerAdWidth() const { return extendedBannerAdWidth_.load(std::memory_order_relaxed); }
    void setPExtendedBannerAdWidth(int width);
    // Pauses the current placement's page timer while the window is inactive, and the pages' own counters.
    virtual void setBannerRefreshEnabled(bool enable);
    // Passes the app's game information to every banner page (GUI thread).
    virtual void updateGameInfo(const QString& package);
    // After a move or resize of the main window: the width split-screen ads add.
    void updateSplitBannerAdWidth();

    // ---- Split-screen ads and the banner beside them (backend II) ----
    // From the boot-time data's "split_screen_ads": whether split-screen ads
    // may show, and the days a purchase must be old before they may.
    std::atomic<bool> splitAdsPermitted{false};
    std::atomic<int> splitAdsMinIapAgeDays{60};
    // The days a purchase must be old before the guest's programmatic ads ("android_interstitial_ads").
    std::atomic<int> androidAdsMinIapAgeDays{60};
    // The display's aspect before split-screen ads widened it (GUI thread).
    double displayAspectWithoutStrip = 1.77;
    // Written by the banner selection worker: the change signal reaches QML queued.
    bool currentBannerAdVisibile() const { return bannerAdVisible_.load(); }
    void setCurrentBannerAdVisibile(bool visible);
    bool editorWindowVisible() const { return editorWindowVisible_; }
    void setEditorWindowVisible(bool visible);
    PlrBannerAdUiModel* pLeftAds() const { return leftAds_; }
    // Takes the model (the previous one and its views are freed later).
    void setPLeftAds(PlrBannerAdUiModel* model);
    int pSplitBannerAdWidth() const { return splitBannerAdWidth_; }
    void setPSplitBannerAdWidth(int width);

public slots:
    // Every view closes, then the model empties.
    void closeBannerAds();
    // Every view hides.
    void hideBannerAds();

signals:
    void editorWindowVisibleChanged();
    void currentBannerAdVisibileChanged();
    void leftAdsChanged();
    void extendedBannerAdWidthChanged();
    void splitBannerAdWidthChanged();

private:
    std::atomic<bool> bannerAdVisible_{false};
    bool editorWindowVisible_ = false;
    PlrBannerAdUiModel* leftAds_ = nullptr;
    int splitBannerAdWidth_ = 0;
    std::atomic<int> extendedBannerAdWidth_{0};
};

// After a purchase: the banner that needs a purchase age goes, the guest's ads are re-enabled.
void plrAdsOnIapCompleted(PlrAdsBackend* ads);

void plrDevicesInit();
// Starts the banner selection for the package when programmatic ads are on.
void plrBannerAdsOnAppChanged(const std::string& package);
void plrUpdateMediaGalleryOnSignOut();

// ---- Statistics, ads, media folders and disk optimisation (the backend's own helpers) ----
// Shows a folder, or a file selected in its folder, in the host's file manager
// without waiting for it (tests set another opener; null restores the desktop's).
using PlrFolderOpener = std::function<void(const QString& path, bool selectFile)>;
void plrSetFolderOpener(PlrFolderOpener open);
void plrShowInFileManager(const QString& path, bool selectFile);
// The media gallery's selected tab (0 moments, 1 recordings, 2 screenshots).
int plrMediaGallerySelectedTab();
// ---- Apps, instances, per-app full screen and the browser URLs (the backend's own helpers) ----
struct PlrLayout;
// Resizes one instance's window and brings it to the front; false when its player cannot be reached.
using PlrArrangePlacer = std::function<bool(const std::string& instance, int x, int y, int width, int height)>;
// For tests: replaces the resize and bring-to-front over the players' endpoints (empty restores it).
void plrSetArrangePlacer(PlrArrangePlacer placer);
// The pause between two player starts: "tvx.mim.batch_operation_interval", at least 1000 ms.
int plrBatchPauseMs();
// Every configured instance's window in a grid, or cascaded, on the available
// area `screen` (read on the GUI thread); `layout` is this player's frame.
void plrArrangeInstanceInGridLayout(const QRect& screen);
void plrArrangeInstanceInCascadeLayout(const QRect& screen, const PlrLayout& layout);
// The sidebar's one-time full-screen prompt, or the first-launch chat; any thread.
void plrShowFullScreenBlurb();
// The app survey page of the package.
QString plrAppSurveyUrl(const std::string& package);
// The translation service's reply (any thread): a picture replaces the screen
// translation's image, and the window hears whether there is one.
void plrOnTranslatedImage(int error, const QByteArray& body);
