// The guest's reports of its device and input state.
#include <QClipboard>
#include <QGuiApplication>

#include <boost/json.hpp>

#include <cstring>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "mns/Mns.h"
#include "plr/PlrBackend.h"
#include "plr/PlrCore.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrHcall.h"
#include "plr/PlrHcallInt.h"
#include "plr/PlrWindow.h"
#include "vmmgr/VmmgrDevice.h"
#include "win/WinWindowState.h"
#include "xpl/Xpl.h"

namespace {
// Takes in what the guest reports about its input method, volume, orientation, text entry,
// clipboard and mouse, and passes it on to the input map, the QML side and the configuration.
// Several handlers store the report in g_plr first and then act on it, while work on the
// clipboard, the window's input context or the cursor names is posted to the GUI thread. The
// input-method and text-edit reports are linked: the first leaves a flag in g_plr which the second
// reads, so a new input method affects key mapping only at the next text-edit report.
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr char kLatinIme[] = "com.android.inputmethod.latin";

// Set after the first orientation report, so the boot stat goes out once per process however often
// the guest rotates.
bool orientationStatSent = false;  // guest-call worker only

}  // namespace

void plrInitInputDebuggingStatusHcall(bool showTouches, bool showPointerLocation) {
    g_plr->showTouchPoints = showTouches;
    g_plr->showPointerLocation = showPointerLocation;
}

void plrOnImeChangedHcall(const std::string& imeName) {
    // A prefix match over the 29 characters before the terminating NUL:
    // "com.android.inputmethod.latin/.LatinIME" matches, while a shorter or empty name compares
    // unequal.
    g_plr->guestImeIsLatin = imeName.compare(0, sizeof kLatinIme - 1, kLatinIme) == 0;
}

void plrInitVolumeHcall(bool mute, int volume, int maxVolume) {
    if (xlogIsEnabled(kLogModule, XLOG_LEVEL_I))
        XLOGI(kLogModule, "%s: mute: %d, volume: %d, maxVolume: %d", __func__, int(mute), volume, maxVolume);
    // Only the maximum is stored here; g_plr's mute flag and current volume are written by
    // plrOnVolumeChangedHcall.
    g_plr->guestMaxVolume = maxVolume;
    plrHcallPostQml("sidebar", "fInitVolume", {QVariant(mute), QVariant(volume), QVariant(maxVolume)});
}

void plrOnVolumeChangedHcall(bool mute, int volume) {
    g_plr->isMuted = mute;
    g_plr->guestVolume = volume;
    plrHcallPostQml("sidebar", "fVolumeChangedCb", {QVariant(mute), QVariant(volume)});
    // One audible instance contradicts "mute all", so an unmuted report clears the setting. A
    // muted report leaves it alone, and the commit runs only when the value really changes.
    if (!mute && confGetBool("tvx.mute_all_instances")) {
        confSetBool("tvx.mute_all_instances", false);
        confCommit();
    }
}

void plrOnOrientationChangedHcall(int orientation) {
    if (!orientationStatSent) {
        cldSendEngineBootStats("orientation_changed_hcall_received", "", "success");
        orientationStatSent = true;
    }
    // A repeated report of the current orientation stops here, after the stat above has had its
    // chance to go out.
    if (orientation != g_plr->orientation) plrOnOrientationChanged(orientation, true);
}

void plrOnTextEditModeChangedHcall(bool isTextEditMode) {
    bool latin = g_plr->guestImeIsLatin;
    // Editing needs both text entry and the Latin input method. With another input method, text
    // entry leaves editing false, and key mapping is switched off below instead.
    bool editing = isTextEditMode && latin;
    g_plr->textEditMode = editing;
    if (!g_plr->isTabletMode) {
        imapSetTextEditMode(editing);
        if (!isTextEditMode) {
            // The end of text entry turns key mapping back on whatever the input method is, which
            // undoes the switch-off in the other branch.
            imapSetKeyMappingState(true);
        } else if (!latin) {
            imapSetKeyMappingState(false);
        }
    } else if (isTextEditMode) {
        // Tablet mode follows the same editing and key-mapping rules, and also opens or closes the
        // on-screen keyboard with text entry.
        plrOpenOnScreenKeyboard();
        imapSetTextEditMode(editing);
        if (!latin) imapSetKeyMappingState(false);
    } else {
        plrCloseOnScreenKeyboard();
        imapSetTextEditMode(editing);
        imapSetKeyMappingState(true);
    }
    plrPostToGui([isTextEditMode] {
        // The lambda runs later, when g_plr may already be gone. It uses this report's
        // isTextEditMode but reads textEditMode from g_plr at the time it runs.
        if (!g_plr) return;
        // The host input method serves the window only during text entry.
        winImmAssociateContextEx(g_plr->mainWindowHandle, 0, g_plr->textEditMode ? WIN_IACE_DEFAULT : 0);
        kmmOverlayShow(!isTextEditMode);
    });
}

void plrSetClipboardTextHcall(const std::string& text) {
    // Never logged: the guest's clipboard is private.
    QString value = QString::fromUtf8(text.c_str(), qsizetype(std::strlen(text.c_str())));
    plrPostToGui([value] {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard) return;
        clipboard->setText(value, QClipboard::Clipboard);
        // On X11 the selection is a second clipboard, pasted with the middle button; platforms
        // without one skip this.
        if (clipboard->supportsSelection()) clipboard->setText(value, QClipboard::Selection);
    });
}

void plrSetAppConfigDbParamsHcall(const std::string& package, bool macrosDisabled, bool showFeedbackPopup,
                                  const std::string& mouseCursorStyle, bool nativeGamepad) {
    // Held until the function returns, so the calls below are made with stateMutex taken.
    XplLock lock(g_plr->stateMutex);
    g_plr->appGamepadSupport = nativeGamepad;
    // At 2 the app's support and the connected gamepads decide together: support with one gamepad
    // gives mode 1, support with none gives 0. Other settings leave the mode untouched here.
    if (confGetI32("tvx.enable_native_gamepad") == 2)
        ImapSetGamepadMode(nativeGamepad && g_plr->gamepadCount > 0 ? 1 : 0);
    plrHcallPostQml("sidebar", "fUpdateMacroBtnEnabled", {QVariant(!macrosDisabled)});
    if (macrosDisabled) mnsCloseMacroManagerWindow();
    AppcAppInfo info;
    // Without a cache, info keeps its default values and the popup is posted with the default
    // label.
    if (AppcInstance* cache = appcGetInstance()) cache->getUserApp(package, info);
    plrHcallPostQml("topbar", "fShowFeedbackPopup",
                    {QVariant(QString::fromStdString(package)), QVariant(QString::fromStdString(info.appLabel)),
                     QVariant(showFeedbackPopup)});
    // The cursor names are the GUI thread's (the input map's cursor calls change them there).
    plrPostToGui([style = mouseCursorStyle] {
        // A "blank" cursor stays blank: the new style is not stored, and the call below applies
        // "blank" again.
        if (g_plr->cursorName != "blank") {
            g_plr->cursorName = style;
            g_plr->appCursorName = style;
        }
        plrSetCursorByName(g_plr->cursorName);
    });
}

void plrOnCursorLocationChangedHcall(int x, int y) {
    plrPostToGui([x, y] {
        if (g_plr) plrImeMoveCandidateWindow(g_plr->mainWindowHandle, x, y);
    });
}

void plrSetUsageStatsUpdateIntervalHcall(int secs) { setUpdateInterval(secs); }

void plrOnConsoleModeStateChangedHcall(bool consoleModeState) {
    g_plr->consoleMode = consoleModeState;
    kmmOverlaySetEnabled(!consoleModeState, false);
    // The backend is called only when fullscreen and console mode disagree: entering console mode
    // in a window does so, leaving it in a window does not.
    if (consoleModeState != g_plr->isFullscreen && g_plr->plrBackend)
        g_plr->plrBackend->checkSplitAdAndSetFullScreen(false);
}

// Only the third string is used. An empty action turns the native mouse off, while an unknown one
// matches no branch and changes nothing.
void plrSetMouseActionHcall(const std::string&, const std::string&, const std::string& action) {
    if (action == "enableNative") {
        imapEnableNativeMouse(true);
    } else if (action.empty()) {
        imapEnableNativeMouse(false);
    } else if (action == "enablePan") {
        imapEnableNativeMousePan(true, true);
    } else if (action == "disablePan") {
        imapEnableNativeMousePan(false, true);
    }
}

void plrOnDifferentImagePkgClickedHcall(const std::string& package) {
    plrCheckAppImagePreference(package, g_plr->mainWindow);
}

void plrOnCustomAppOrientationCompletedHcall(const std::string& json) {
    std::string package;
    std::string orientation;
    try {
        boost::json::value doc = boost::json::parse(json);
        // Thrown so that valid JSON of the wrong shape ends in the same handler as a syntax error.
        if (!doc.is_array()) throw std::invalid_argument("array required");
        // Each element overwrites both strings, so the last one wins, and a key it lacks falls
        // back to an empty string.
        for (const boost::json::value& element : doc.as_array()) {
            package = xjsonGetString(element, "packageName", std::string());
            orientation = xjsonGetString(element, "orientation", std::string());
        }
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "{} : failed to parse package from CustomAppOrientationCompletedHcall, exc {}", __func__,
               e.what());
    }
    kmmSwitchBuiltInScheme(orientation);
    AppcInstance* cache = appcGetInstance();
    AppcAppInfo info;
    bool found = cache && cache->getUserApp(package, info) == 0;
    if (found) gcallLaunchActivityRpc(info.package, info.activity, "");
    // Taken from the copy filled before setOrientation runs, so the stats carry the old
    // orientation beside the new one.
    std::string previous = found ? info.orientation : std::string();
    if (cache) cache->setOrientation(package, orientation);
    cldSendOrientationChangedStats(package, orientation, previous);
}

int plrConfigVDNoFlushHcall(bool enable) {
    // Stays -1 when there is no machine to run the lambda on; otherwise it becomes the machine's
    // own result.
    int result = -1;
    if (!plrWithMachine(__func__, [&](VmmgrMachine& machine) { result = machine.configVDNoFlush(enable); }))
        XLOGE(kLogModule, "%s: refused: the machine does not exist", __func__);
    return result;
}
