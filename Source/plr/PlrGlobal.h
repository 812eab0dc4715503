// The player's process-wide record and its lifecycle state. Built before main
// and never freed; nearly every unit of the player reads or writes it.
#pragma once

#include <QCommandLineParser>
#include <QPointer>
#include <QSize>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/Ui.h"
#include "xpl/XheldMutex.h"
#include "xpl/Xmutex.h"

class IpcClient;
class QObject;
class QQuickWindow;
class QTranslator;
class QWindow;
class VmmgrMachine;
class PlrAdsBackend;
class PlrBackend;
class UiBackend;
class PlrLsgBackend;
class PlrInputWindow;
class MediaGalleryBackend;
class PlrDevicesViewModel;
class PlrExitPromotionViewModel;
class PlrGameSettingModel;
class PlrScreenRecord;
class LumioCommunication;
class UiMousePosProvider;
class InterstitialAds;
class LumioBackend;
struct PlrBootPromotionState;
class IPlrAds;

enum PlrState : int32_t {
    Initializing = 0,
    StartingKernel = 1,
    StartingAndroid = 2,
    Ready = 3,
    Stopping = 4,
};

// A native window handle (the window system's id; 0 when there is none).
using PlrWindowHandle = uintptr_t;

struct PlrGlobal {
    PlrGlobal();
    PlrGlobal(const PlrGlobal&) = delete;
    PlrGlobal& operator=(const PlrGlobal&) = delete;

    // ---- Set once at start-up by main's thread (before the threads that read them run), then
    // only read. The pointers name objects made on the GUI thread: call into them only there.
    std::string instanceName;
    bool isWarmup = false;
    bool instanceSelected = false;
    QCommandLineParser cmdLineParser;
    std::string browserPackage = "com.tarvix.plrbrowser";
    bool silentProblemReport = true;
    bool hasTouchDigitizer = false;
    uint64_t memOptMode = 0;
    XmutexNamed takeoverMutex;
    XmutexNamed dontHandoverMutex;
    XmutexNamed chargerWarningMutex;
    IpcClient* bridgeClient = nullptr;
    std::shared_ptr<PlrAdsBackend> adsBackend;
    PlrBackend* plrBackend = nullptr;
    UiBackend* uiBackend = nullptr;
    PlrLsgBackend* lsgBackend = nullptr;
    LumioBackend* lumioBackend = nullptr;
    PlrScreenRecord* screenRecord = nullptr;
    LumioCommunication* lumioCommunication = nullptr;
    UiMousePosProvider* mousePosProvider = nullptr;
    MediaGalleryBackend* mediaGallery = nullptr;
    QObject* urlInterceptor = nullptr;  // the web module's request interceptor
    QObject* qmlRoot = nullptr;
    QQuickWindow* mainWindow = nullptr;
    PlrWindowHandle mainWindowHandle = 0;
    PlrInputWindow* inputWindow = nullptr;
    PlrWindowHandle inputWindowHandle = 0;

    // ---- Under stateMutex (recursive; held through a state change's bridge report). Readers on
    // other threads go through plrGetState and plrGetCurrentPackage.
    XplRecursiveMutex stateMutex;
    PlrState state XPL_GUARDED_BY(stateMutex) = Initializing;  // only through plrGetState / plrSetState
    std::string stateReason XPL_GUARDED_BY(stateMutex);
    std::string foregroundPackage XPL_GUARDED_BY(stateMutex);

    // ---- Atomics: any thread.
    std::atomic<bool> isHidden{false};
    std::atomic<int32_t> coreSvcErr{0};  // core service thread; read by the stop step
    std::atomic<bool> ecoMode{false};
    std::atomic<bool> isMuted{false};
    std::atomic<bool> textEditMode{false};
    std::atomic<bool> appActive{false};
    std::atomic<bool> vmLoopAwaitingAnswer{false};
    std::atomic<bool> isFreshStart{true};
    // The first app's boot statistic goes once per player; touched only by the guest-call worker.
    bool firstAppDisplayedStatSent = false;
    // While set, the app-launch promotions may show a home-screen onboarding.
    std::atomic<bool> homeOnboardingAllowed{true};
    // The boot-time data asks boot completion for the ads-information prompt (cloud thread writes).
    std::atomic<bool> bootDataFlag{false};
    // Set by the top bar's quest icon (GUI thread), taken by the quest app's display (guest-call worker).
    std::atomic<bool> questFromTopbar{false};
    // Android's input-debugging marks: the guest's boot report (guest-call worker) and the advanced
    // settings page (GUI thread) write them, the page reads them.
    std::atomic<bool> showTouchPoints{false};
    std::atomic<bool> showPointerLocation{false};

    // ---- Each behind the lock beside it.
    // The interstitial placement; only through plrGetInterstitialAds / plrSetInterstitialAds.
    XplMutex interstitialAdsMutex;
    std::shared_ptr<InterstitialAds> interstitialAds XPL_GUARDED_BY(interstitialAdsMutex);
    // Recursive: the promotions file writer and a click action run while it is held.
    XplRecursiveMutex bootPromotionMutex;
    PlrBootPromotionState* bootPromotionState XPL_GUARDED_BY(bootPromotionMutex) = nullptr;
    XplMutex guiAnswerMutex;
    // The GUI thread's answer to the core service thread; only through
    // plrGuiAnswerReset / plrGuiAnswer, which hold guiAnswerMutex.
    std::promise<int> guiAnswer XPL_GUARDED_BY(guiAnswerMutex);
    bool guiAnswered XPL_GUARDED_BY(guiAnswerMutex) = false;
    XplMutex apkInstallRequestsMutex;  // every access to apkInstallRequests
    // File name in the shared folder -> {APK path as requested, asked by the launcher bridge}.
    std::map<std::string, std::pair<std::string, bool>> apkInstallRequests XPL_GUARDED_BY(apkInstallRequestsMutex);
    XplMutex appNameCacheMutex;  // the boot-time data reader writes, the guest-call worker reads
    std::unordered_map<std::string, std::string> appNameCache
        XPL_GUARDED_BY(appNameCacheMutex);  // package -> title from the boot-time data
    XplMutex userAgentRulesMutex;           // the boot-time data reader writes, the browser's requests read
    // Host -> user agent in the reply's order (a repeated host keeps its place, the later agent).
    std::vector<std::pair<std::string, std::string>> userAgentRules XPL_GUARDED_BY(userAgentRulesMutex);
    // Guards cmdLaunchPackages: the IPC server thread adds, the guest-call worker removes.
    XplMutex cmdLaunchPackagesMutex;
    std::map<std::string, std::pair<std::string, bool>> cmdLaunchPackages XPL_GUARDED_BY(cmdLaunchPackagesMutex);
    // The banner placements (the boot-time reader appends, the app-change worker reads)
    // and the index of the one that showed last (-1 for none).
    XplMutex bannerAdsMutex;
    std::vector<std::shared_ptr<IPlrAds>> bannerAdsList XPL_GUARDED_BY(bannerAdsMutex);
    int32_t currentBannerAdsIndex XPL_GUARDED_BY(bannerAdsMutex) = -1;
    XplMutex shutdownListMutex;
    // Replaced on the IPC server thread, read on the GUI thread.
    std::vector<std::string> shutdownList XPL_GUARDED_BY(shutdownListMutex);

    // ---- Set once each, from any thread (a promise's first value wins).
    // Set once: 0 when the player is Ready, -1 by the stop (the later one finds it set).
    std::promise<int> readyPromise;

    // ---- The core service thread's: set by it and released under the holder's lock;
    // other threads reach it only through plrWithMachine.
    VmmgrMachine* machine = nullptr;

    // ---- The guest-call worker's: written by the guest's reports and the launch check. The GUI
    // thread still reads several of these plain values as they stand (no lock yet).
    std::string launchCheckPackage;
    bool launchCheckFlag = false;
    std::string semaphorePackage;
    bool semaphoreHeld = false;
    std::string cmdLinePackage;
    bool imeComposing = false;
    bool guestImeIsLatin = false;
    bool appGamepadSupport = false;
    bool consoleMode = false;
    int32_t guestVolume = 7;
    int32_t guestMaxVolume = 15;
    bool savedMute = false;
    bool restoreMuteOnShow = false;
    bool& muteRestorePending = restoreMuteOnShow;  // the name the window code uses

    // ---- Written before the guest call whose answer reads them on the guest-call worker (the
    // call and its answer order the two): on the GUI thread, the locale also on the IPC thread
    // (a launcher's change, which does not post yet).
    bool requestedAdbAccess = false;  // the debug-bridge access last asked of the guest (call 41 stores it)
    QString previousLocale;
    QString requestedLocale;  // the locale last asked of the guest (call 35 makes it final)

    // ---- The GUI thread's (main's thread, the Qt loop): windows, models, geometry and dialogs.
    // Guarded: a window closed and re-opened at once may be picked while the old one waits for
    // its deletion.
    QPointer<QObject> settingsWindow;
    QTranslator* translator = nullptr;
    QWindow* browserWindow = nullptr;
    PlrWindowHandle browserWindowHandle = 0;
    PlrWindowHandle chatWindowHandle = 0;  // 0 while there is no chat window
    int32_t guestFrameWidth = 0;
    int32_t guestFrameHeight = 0;
    float displayAspect = 16.0f / 9.0f;
    // Insets of the guest view in the main window, logical pixels (written by QML).
    int32_t glContainerLeft = 0;
    int32_t glContainerTop = 0;
    int32_t glContainerRight = 0;
    int32_t glContainerBottom = 0;
    int32_t minimumWidth = 0;
    bool tabletMode = false;
    QSize sizeBeforeRotation;
    QSize sizeAfterRotation;
    bool isMaximized = false;
    bool isMinimized = false;
    bool isFullscreen = false;
    int32_t resizeBorder = 0;
    int32_t resizeEdge = 1;
    int32_t orientation = 0;
    bool cursorLocked = false;
    bool rootAccess = false;
    QString profileCode;
    QString profileCaSelector;
    bool mutedBeforeEcoMode = false;
    bool screenChangedMark = false;
    bool nativeGamepad = false;
    bool imageProbe = false;  // image detection wants the right-click point
    int32_t lastMouseEventOnMainWindow = 0;
    std::string cursorName;
    std::string appCursorName;
    PlrDevicesViewModel* microphoneModel = nullptr;
    PlrDevicesViewModel* speakerModel = nullptr;
    PlrDevicesViewModel* cameraModel = nullptr;
    std::shared_ptr<PlrExitPromotionViewModel> exitPromotionModel;
    // Where the IME candidate list goes without a guest cursor position, as
    // fractions of the input window (a left click moves it).
    double imeAnchorX = 0.3;
    double imeAnchorY = 0.7;
    UiImageProvider imageProvider;
    bool showMousePercent = false;
    QString defaultProfileCode;
    QObject* coreDialogWindow = nullptr;  // the dialog the core service thread waits on
    bool gamepadMessageShown = false;
    int32_t gamepadCount = 0;
    std::set<std::string> gamepadStatsPackages;  // one gamepad statistic per package
    bool appImageWindowOpen = false;
    bool grmDialogShowing = false;  // a game-rule dialog is open
    bool diskOptimizationOnboarding = false;
    QSize lastWindowSize;
    QSize lastGuestSize;
    std::set<std::string> multiCameraNoticePackages;
    bool multiCameraNoticeShown = false;
    std::unique_lock<XmutexNamed> displayAdsLock;
    std::unique_lock<XmutexNamed> chargerWarningLock;
    std::unique_lock<XmutexNamed> chatWindowLock;
    bool chargerWarningPending = false;
    PlrGameSettingModel* gameSettingsModel = nullptr;
    std::string publicIpv4;
    std::string publicIpv6;
    int32_t mouseButtons = 0;
    bool browserAudioMuted = false;
    XplMutex programmaticAdRangesMutex;  // the boot-time data reader writes, the ads check reads
    // Days since install -> daily limit.
    std::map<int32_t, int32_t> programmaticAdRanges XPL_GUARDED_BY(programmaticAdRangesMutex);
    QObject* lowDiskDialog = nullptr;
    bool restartRequested = false;  // read by main once the loop has ended
    bool isTabletMode = false;
};

// Null only when the allocation before main failed.
extern PlrGlobal* g_plr;

PlrState plrGetState();
// The package in front, read under stateMutex (empty without g_plr); any thread. The
// module-facing readers (plrGetCurrentPackage, lumioForegroundPackage) return this.
inline std::string plrForegroundPackage() {
    if (!g_plr) return {};
    XplLock lock(g_plr->stateMutex);
    return g_plr->foregroundPackage;
}
// The interstitial placement of the last boot-time data (empty before); any thread. The
// copy keeps it alive for the caller while a new reply replaces it.
std::shared_ptr<InterstitialAds> plrGetInterstitialAds();
// Makes `ads` the placement; returns the previous one.
std::shared_ptr<InterstitialAds> plrSetInterstitialAds(std::shared_ptr<InterstitialAds> ads);
// Stores the state, makes "<instance> [<state>]" the log tag and reports the
// state to the launcher bridge; holds stateMutex throughout, so reports reach
// the bridge in the order of the transitions.
void plrSetState(PlrState newState);
// The main window's first frame, for threads whose work would only slow it: the
// window says it will draw one (GUI thread, once shown) and that it has (any
// thread). The wait ends at the frame, at the player's stop, or after `bound`,
// and at once when no frame was announced or on the application's thread (it
// draws the frame); true once the frame is out.
void plrExpectFirstFrame();
void plrFirstFrameDrawn();
bool plrWaitForFirstFrame(std::chrono::milliseconds bound);
// The state's name; any other value is a broken invariant.
std::string plrStateToString(int state);
void plrNotifyInstanceConfigurationChanged();
void plrUpdateListOnShutdown(const char* list);
bool plrIsInstanceInShutdownList(std::string name);

// A fresh answer channel: the waiting side blocks on the returned future.
std::future<int> plrGuiAnswerReset();
// Answers once: false (logged, ignored) when the current channel was already answered.
bool plrGuiAnswer(int value);

// State values print as their names in "{}" log messages.
std::ostream& operator<<(std::ostream& os, PlrState state);
