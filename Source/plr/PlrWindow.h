// The player window's calls that the start-up, core service thread, stop path
// and IPC handlers use.
#pragma once

#include <QString>
#include <QStringList>

#include <boost/json/fwd.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "plr/PlrGlobal.h"
#include "plr/PlrWindowHost.h"

class QObject;
class QQuickWindow;
struct GrmMessageWindow;

// One modal dialog request, copied when it is posted.
struct PlrDialogInfo {
    int type = 0;  // a DialogTypes value of the dialog window
    QString title;
    QString description;
    QString image;
    QString button1Text, button1SubText, button1Image;
    std::function<void()> button1Action;
    QString button2Text, button2SubText, button2Image;  // empty button2Text: one button
    std::function<void()> button2Action;
    QString button2Color;
    QString buttonSize;
    bool imageAfterText = false;
    std::function<void()> closeClickedAction;
    QString hyperlink;
    std::function<void()> hyperlinkClickedAction;
    QString checkBoxText;
    bool checkBoxInitialState = false;
    QObject** dialogOut = nullptr;
    std::function<void()> closedAction;
    bool quitOnClose = false;  // closing stops the player and quits the application
};

// Any thread; returns at once. While the player is hidden nothing is shown:
// the close-clicked action, the closed action and, with quitOnClose, the stop
// and quit run instead.
void plrShowDialog(const PlrDialogInfo& info);
// For tests: while a hook is set it receives each request that would be shown
// (not while hidden) on the caller's thread, instead of a dialog window. An
// empty hook removes it.
void plrSetDialogHook(std::function<void(const PlrDialogInfo&)> hook);
// The stop path lies above the window: it hands the backend's close and restart
// buttons its plrStopPlayer and plrRestartPlayer when it is linked in.
struct PlrStopHooks {
    std::function<void(bool onlyIfHidden, const std::string& reason, bool discardPendingConf)> stop;
    std::function<void()> restart;
};
void plrSetStopHooks(PlrStopHooks hooks);
// Runs the restart hook (nothing while no stop path is linked in).
void plrRequestRestart();

void plrHidePlayer(bool closeChildWindows);
PlrWindowHandle plrShowPlayer(bool normal);
PlrWindowHandle plrGetMainWindowHandle();
// The renderer has presented the guest's first frame (the guest view shows); any thread.
bool plrGuestFramePresented();
void plrSetEcoMode(bool enable);
void plrSetMuted(bool mute);
void plrSetGuestVolume(bool mute, int level, int maxLevel);
void plrSaveGeometry();
void plrClearDesktopNotifications();
void plrUsageStatsSend(std::string event);
void plrCloseOnScreenKeyboard();
void plrResizeWindow(int x, int y, int width, int height);
void plrInjectUiEvent(int eventCode);
void plrLaunchAppStore(const std::string& store, const std::string& package, const std::string& extras,
                       const std::string& source, bool checkGoogleLogin);
void plrInstallApk(const std::string& apkPath, bool initiatedFromBridge, const std::string& attemptId,
                   const std::string& source, const std::string& package, const std::string& archivePath,
                   bool hasArchive);
// The token is never logged.
void plrCheckEffectUpdate(const std::string& uid, const std::string& token);
void plrOnGetShareData(const std::string& shareDataId, const std::string& package);
void plrUpdateWindowTitle();
// An empty locale is the "System language" choice: the carried translation closest to the
// system's UI languages (plrSystemLanguageLocale), English when none is near.
void plrLoadTranslations(const QString& locale);
// The carried locale (":/i18n.<locale>.qm") for the first of `uiLanguages` (BCP 47 tags, most
// preferred first) that one matches: the same tag, else the same language (and script), else "en-US".
QString plrSystemLanguageLocale(const QStringList& uiLanguages);
void plrHandleInstallAppCommand();
// Builds the shortcut table (start-up).
void plrShortcutListInit();
// The shortcut settings page's recording: while on, key and mouse-button presses
// build a combination instead of running shortcuts.
void plrShortcutSetRecording(bool recording);
// A copy of the recorded combination text.
std::string plrShortcutGetCombo();
// Rebuilds the shortcut list from the "tvx.shortcut.*" settings.
void plrShortcutListReinit();
// Starts the companion launcher with the request; false when it could not be started.
bool plrLaunchQlo(const std::string& request);
void plrSendCameraStats(const std::string& event, const std::string& subEvent, const std::string& arg1,
                        const std::string& arg2, const std::string& arg3, const std::string& arg4,
                        const std::string& arg5, const std::string& arg6, const std::string& arg7);

// Posts a relayout of the main window.
void plrForceRelayout();
// Sends the host clipboard text to the guest (cut to 4000 characters and 4000 bytes).
void plrSyncClipboardToGuest();
// Tells a running guest whether a gamepad is attached and native gamepads are on.
void plrSyncGamepadState();
// Runs on a thread of its own: the interstitial ad or onboarding of an app launch.
void plrHandleAppLaunchPromotions(std::string package);
void plrShowGrmDialog(const std::string& package, std::shared_ptr<const GrmMessageWindow> rule);
// A new guest display orientation (0..3) for the window.
void plrOnOrientationChanged(int orientation, bool closeOnboarding);
// Posts the main window's cursor change: "blank" hides it.
void plrSetCursorByName(const std::string& cursorName);
void plrOpenOnScreenKeyboard();
// GUI thread: the host input method's candidate window at (x, y) of the window.
void plrImeMoveCandidateWindow(PlrWindowHandle window, int x, int y);
// Offers the Android image the package needs; true when it needs another one.
bool plrCheckAppImagePreference(const std::string& package, QQuickWindow* parent);
int plrGetAppImagePreferenceFromCloud();

// Flows that wait for the guest's answer. Any thread: the wait starts (the
// sender may still wait for the guest's buffer) and, without an answer within
// the kind's bound, ends with a toast on the main window naming `shownName`.
enum class PlrGuestWait { Screenshot = 0, Install = 1, Import = 2 };
void plrAwaitGuestAnswer(PlrGuestWait kind, const std::string& key, const std::string& shownName = {});
// The guest answered the oldest wait of that kind and key; nothing when none waits.
void plrGuestAnswered(PlrGuestWait kind, const std::string& key);
// The bound of a kind (30 s for a screenshot, 5 min for an install, 2 min for an import).
void plrSetGuestAnswerTimeout(PlrGuestWait kind, std::chrono::milliseconds timeout);
size_t plrGuestAnswersAwaited();

// GUI thread: activates the input window over the guest display.
void plrActivateInputWindow();

// Refills the exit-popup promotions of the cached apps from the cloud.
void plrGetAppExitPromotions();
// Fills the exit-promotion model from a list (title and promotions), downloading one picture
// per promotion into plrExitPromotionsFolder; -1 when that folder cannot be made.
int plrParseExitPromotionsData(const std::string& title, const boost::json::array& promotions);
// Engine/<instance>/Promotions in the data folder (empty without an instance).
std::filesystem::path plrExitPromotionsFolder();
// The instance's user apps as [{"<package>":"<label>"},...], by package, without white space.
std::string plrInstalledAppsJson();
// Window state and cursor. Those marked "posted" may be called from any thread.
void plrShowMaximized();
// GUI thread; true when the window was maximised.
bool plrLeaveMaximized();
void plrShowExitFullScreenPopup();
// GUI thread: "blank" hides the cursor; otherwise the foreground app's cursor comes back.
void plrSetCursorBlank(bool blank);
void plrShowCursor(bool show);  // posted
// GUI thread: confines the cursor to the guest view (without the split-screen ad strip);
// with `store` the user's lock follows `lock`. A release while the user's lock
// is on keeps the cursor confined. 0.
int plrClipCursorToWindow(bool lock, bool store);
// GUI thread; the player state it read (the lock changes only while Ready).
PlrState plrToggleMouseCursorLock();
// GUI thread: (x, y) in the input window's client coordinates (device pixels). 0.
int plrSetMouseCursorPos(int x, int y);
void plrUpdateEdgeScroll();
// GUI thread: the loaded settings page with this object name, or null.
QObject* plrFindSettingsItem(const QString& objectName);

// Guest volume, clipboard and child windows.
void plrOpenVolumePopup();
void plrMuteBrowserAudio(bool mute);
// GUI thread: shows (made on the first show) or hides the in-player browser; without
// the web module it says in a toast that it cannot open.
void plrShowBrowserWindow(bool show);
// GUI thread: the store's page at `url` in a tab of the in-player browser (made on first use); a link
// that is not http or https gets the store's home page instead.
void plrBrowserOpenUrl(const QString& url);
// GUI thread: the main window's toast for a window that cannot open.
void plrShowCannotOpen(const QString& text);
// The main window's stay-on-top flag for the browser when `follow` is set, else none.
void plrBrowserWindowFollowOnTop(bool follow);
void plrRaiseActiveChildWindows();

// The worker of one file drop on the input window, on a thread of its own: it
// owns the drop (`*drop`, a WinHdrop) and ends it; the cell is the caller's.
void plrGetDropFiles(uintptr_t* drop);
// The install, drop and notification services live above the window and the
// stop path (plr/PlrFiles.h) and register here at start-up; until then
// plrInstallApk and plrClearDesktopNotifications do nothing and a drop is only ended.
struct PlrFileServices {
    std::function<void(const std::string&, bool, const std::string&, const std::string&, const std::string&,
                       const std::string&, bool)>
        installApk;
    std::function<void(uintptr_t*)> getDropFiles;
    std::function<void()> clearDesktopNotifications;
};
void plrSetFileServices(PlrFileServices services);
PlrFileServices plrGetFileServices();
// GUI thread: builds and shows the game-rule dialog of the package (at most one at a time).
void plrBuildGrmDialog(std::shared_ptr<const GrmMessageWindow> rule, const std::string& package);
// The dialog kind of the rule's buttons ("changeAndroidImage", "upgradeEngine",
// "upgradeEngineWithChangeAndroidImage"), or null for the standard message dialog.
const char* plrGrmDialogKind(const GrmMessageWindow& rule);
// The theme's button colour set of a rule's colour word ("Blue", "White", "Red"; else accent).
QString plrGrmButtonColor(const std::string& word);

// Usage statistics.
struct LaunchSource {
    std::string source;
    bool alreadyRunning = false;
};
void plrUsageStatsOnAppChanged(const std::string& package);
void setUpdateInterval(int seconds);
void plrSendAppClickStats(const std::string& package, const LaunchSource& launchSource);

// ---- Forwards of the player's services to the modules behind them ----

// Every host camera is offered.
bool plrIsCameraSupported(int cameraIndex, const QString& cameraName);
// The speaker (playback) or microphone device the guest's audio uses.
void plrSetAudioDevice(int deviceId, bool playback);
// The host camera the guest's camera uses, by name.
void plrSetCameraDevice(const QString& deviceName);
// The guest's foreground package (a copy; any thread).
std::string plrGetCurrentPackage();
// A text field of the player's QML has the keyboard; false before the UI backend exists.
bool plrIsEditingTextField();
// The player's shortcuts are on (off while a dialog is open); false before the UI backend exists.
bool plrAreShortcutsEnabled();
// The last mouse event on the main window pressed a button (left, middle, right, X1, X2).
bool plrIsMouseButtonDown();
