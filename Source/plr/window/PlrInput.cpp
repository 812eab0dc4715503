// The player's input callbacks: which consumer sees each key, mouse, gamepad
// and activation event, and in which order.
#include <QGuiApplication>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <utility>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "effect/Effect.h"
#include "gcall/Gcall.h"
#include "imap/Imap.h"
#include "imap/ImapKeyNames.h"
#include "imgd/Imgd.h"
#include "kmm/Kmm.h"
#include "lsg/Lsg.h"
#include "mns/Mns.h"
#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "qst/Qst.h"
#include "ui/UiGamepad.h"
#include "ui/UiKeys.h"
#include "ui/UiNative.h"
#include "win/WinInput.h"
#include "xpl/Xpl.h"
#include "xpl/Xtimer.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

// Callers check g_plr first, since this reads it unguarded. A zero handle is refused up front;
// otherwise an event without a window would match a player window whose handle is still 0.
bool isPlayerWindow(uintptr_t window) {
    return window != 0 && (window == g_plr->inputWindowHandle || window == g_plr->mainWindowHandle);
}

// Called on key releases, so a held key that repeats its press counts once. The mouse path makes
// the same two calls separately, because moves count as usage but only a left or right press
// counts as a click.
void reportGuestInput() {
    plrUsageStatsOnInput();
    qstUpdateClickForPackage(plrGetCurrentPackage());
}

// Fills edges in the order left, top, right, bottom, not a width and height; kmmEditorOnMouseEvent
// receives the array as it is.
void inputWindowRect(int out[4]) {
    const UiWindowRect r = uiGetWindowRect(g_plr->inputWindowHandle);
    out[0] = r.left;
    out[1] = r.top;
    out[2] = r.right;
    out[3] = r.bottom;
}

// The guest's input stopped with the main window's activation (GUI thread).
bool g_guestFocusOff = false;

// The flag and the input map's focus change together here. plrOnMouseEvent relies on the flag to
// know whether a press must first give the guest its input back, so a direct call to
// imapSetWindowFocus would leave it stale.
void setGuestFocus(bool focused) {
    g_guestFocusOff = !focused;
    imapSetWindowFocus(focused);
}

// Read on the enumerating thread, which holds the registry while it reports;
// a report of presence counts at least one pad.
int countGamepads(bool present) { return present ? std::max(uiGamepadCount(), 1) : 0; }
}  // namespace

// Looks only at direct children of the main window; a window nested deeper, or one without that
// parent, does not count. Null-safe by itself, which plrOnGamepadAnalogEvent needs because it has
// no g_plr check of its own.
bool plrIsChildQuickWindowActive() {
    if (!g_plr || !g_plr->mainWindow) return false;
    for (QObject* child : g_plr->mainWindow->children())
        if (auto* w = qobject_cast<QQuickWindow*>(child); w && w->isActive()) return true;
    return false;
}

// True means the key is used up. Full screen comes before the cursor lock, so one press does one
// of the two, not both. With the full-screen setting on, Esc is consumed even when the player is
// not Ready and nothing else happens. The caller must have checked g_plr.
bool plrOnEscapeKey() {
    if (g_plr->isFullscreen && confGetBool("tvx.enable_esc_fullscreen")) {
        if (plrGetState() == Ready && g_plr->plrBackend) g_plr->plrBackend->checkSplitAdAndSetFullScreen(true);
        return true;
    }
    if (g_plr->cursorLocked && confGetBool("tvx.enable_esc_mousecursor")) {
        plrToggleMouseCursorLock();
        return true;
    }
    return false;
}

bool plrOnKeyEvent(UiWindowHandle window, UiKeyEventType type, UiKeyCode key, UiKeyFlags flags) {
    if (!g_plr) return false;
    const int k = static_cast<int>(key);
    // Tested before the chat window is let through, so Alt+F4 brings up the close message from
    // there too. The key counts as handled even when the top bar is not found.
    if (type == UI_KEY_EVENT_PRESS && (flags & UI_KEY_FLAG_ALT_F4)) {
        if (QObject* topbar = plrMainChild("topbar"))
            QMetaObject::invokeMethod(topbar, "fShowClosePlrMsg", Qt::AutoConnection);
        return true;
    }
    if (window != 0 && window == g_plr->chatWindowHandle) return false;
    if (type == UI_KEY_EVENT_PRESS) {
        // Player shortcuts pause while a shortcut is being edited, so the combination being
        // entered does not trigger one. Both shortcut checks come before the window test below and
        // so also work from windows other than the player's.
        if (!mnsIsEditingShortcut() && plrShortcutsOnKeyEvent(window, type, k, flags)) return true;
        if (mnsShortcutPressed(window, type, k, flags)) {
            if (g_plr->plrBackend) g_plr->plrBackend->temporarilyToggleSplitAds(false, false);
            return true;
        }
        // The press is recorded once here, ahead of the split by window; releases are recorded in
        // the branches below. A press taken by a shortcut above is not recorded.
        kmmRecordComboKey(UI_KEY_EVENT_PRESS, k, flags);
    }
    if (!isPlayerWindow(window)) {
        if (type == UI_KEY_EVENT_RELEASE) kmmRecordComboKey(UI_KEY_EVENT_RELEASE, k, flags);
        return false;
    }
    if (k == UI_KEY_UNDEFINED) return false;
    if (k == UI_KEY_ESC && type == UI_KEY_EVENT_PRESS && plrOnEscapeKey()) return true;
    // Outside text mode the guest gets both presses and releases, yet the result is still false:
    // handing a key to the guest does not mark it as consumed.
    if (!g_plr->textEditMode) {
        mnsHandleKeyEvent(window, type, k, flags);
        if (type == UI_KEY_EVENT_RELEASE) {
            reportGuestInput();
            kmmRecordComboKey(UI_KEY_EVENT_RELEASE, k, flags);
        }
        return false;
    }
    // A guest text field has the focus: typed characters reach it as text (the
    // native path), only shortcuts with exactly one of Ctrl and Alt are mapped.
    if (k == UI_KEY_ENTER || k == UI_KEY_BACKSPACE) return false;
    // C alone reads false and false, so it stays text. Ctrl+C reads true and false and goes to the
    // mapping. AltGr, which is reported as Ctrl and Alt together, reads true and true and stays
    // text, so characters typed with it still arrive.
    if (uiIsCharacterKey(k) && imapIsKeyPressed(UI_KEY_CTRL) == imapIsKeyPressed(UI_KEY_ALT)) return false;
    mnsHandleKeyEvent(window, type, k, flags);
    return false;
}

bool plrOnGamepadKeyEvent(uintptr_t window, int type, UiKeyCode key, uint16_t flags, bool xinputPad,
                          const std::string& deviceName) {
    if (!g_plr) return false;
    const int k = static_cast<int>(key);
    const auto event = static_cast<UiKeyEventType>(type);
    if (plrGetState() == Ready) {
        const std::string current = plrGetCurrentPackage();
        const std::string package = current.empty() ? "Home" : current;
        // insert().second is true only for the first insertion, so a package is reported once per
        // set, with the pad that was in use then. An empty package name is filed as "Home".
        if (g_plr->gamepadStatsPackages.insert(package).second)
            cldSendGamepadStats(package, xinputPad ? "XBox" : "PlayStation", deviceName);
    }
    if (isPlayerWindow(window)) {
        mnsHandleKeyEvent(window, event, k, flags);
        if (type == UI_KEY_EVENT_RELEASE) reportGuestInput();
    } else {
        if (kmmEditorOnKeyEvent(window, type, k, flags)) return true;
        // A child window gets pad keys only while the pad drives the mouse, except Start, which
        // passes in either mode. The foreground test drops keys reported for a window that is not
        // in front.
        if (plrIsChildQuickWindowActive() && (imapIsGamepadMouseMode() || k == UI_KEY_GAMEPAD_START) &&
            winGetForegroundWindow() == window)
            imapHandleEventKey(event, k, flags);
    }
    kmmRecordComboKey(type, k, flags);
    return false;
}

bool plrOnMouseEvent(UiWindowHandle window, UiMouseEventType type, const UiMouseEvent& event, int wheelDelta) {
    if (!g_plr) return false;
    if ((type == UI_MOUSE_MBUTTON_DOWN || type == UI_MOUSE_XBUTTON1_DOWN || type == UI_MOUSE_XBUTTON2_DOWN) &&
        plrShortcutsOnMouseEvent(window, type))
        return true;
    if (window != 0 && window == g_plr->inputWindowHandle) {
        plrUsageStatsOnInput();
        if (type == UI_MOUSE_LBUTTON_DOWN || type == UI_MOUSE_RBUTTON_DOWN) {
            qstUpdateClickForPackage(plrGetCurrentPackage());
            // The click that activates the window is the guest's too: its input
            // comes back before the press, not with the activation after it.
            if (g_guestFocusOff) {
                setGuestFocus(true);
                if (g_plr->mainWindow) g_plr->mainWindow->requestActivate();
            }
        }
        if (type == UI_MOUSE_LBUTTON_DOWN) {
            const UiWindowRect r = uiGetWindowRect(g_plr->inputWindowHandle);
            const int w = r.right - r.left, h = r.bottom - r.top;
            // An empty window rectangle would divide by zero; the old anchor is kept then.
            if (w > 0 && h > 0) {
                // The anchor is a fraction of the window, so it survives a resize;
                // plrImeMoveCandidateWindow multiplies it back when given negative coordinates.
                // The 20 pixels put the candidate list below the click. For a 1000x500 window at
                // (100, 50), a click at screen (350, 130) gives 250/1000 = 0.25 and (80 + 20)/500
                // = 0.2, which is the point (250, 100).
                g_plr->imeAnchorX = double(event.screenX - r.left) / w;
                g_plr->imeAnchorY = double(event.screenY - r.top + 20) / h;
            }
        } else if (type == UI_MOUSE_RBUTTON_DOWN) {
            if (g_plr->cursorName == "moba") plrSetCursorByName("moba_right");
        } else if (type == UI_MOUSE_RBUTTON_UP) {
            if (g_plr->cursorName == "moba") plrSetCursorByName("moba");
            if (g_plr->imageProbe) {
                // The probe takes percentages of the window: windowX 320 in a width of 1280 gives
                // 32000/1280 = 25. The call may block this thread until its timeout.
                const UiWindowRect r = uiGetWindowRect(g_plr->inputWindowHandle);
                const int w = r.right - r.left, h = r.bottom - r.top;
                if (w > 0 && h > 0)
                    plrUpdateScreenPoint(float(event.windowX * 100) / w, float(event.windowY * 100) / h);
            }
        }
        mnsHandleMouseEvent(type, event, wheelDelta);
        return false;
    }
    // Moves skip this block, so they do not overwrite the last recorded event. The wheel is
    // dropped unrecorded, other buttons are recorded and end here, and left and right presses go
    // on to the editor.
    if (window != 0 && window == g_plr->mainWindowHandle && type != UI_MOUSE_MOVE) {
        if (type == UI_MOUSE_WHEEL) return false;
        g_plr->lastMouseEventOnMainWindow = type;
        if (type != UI_MOUSE_LBUTTON_DOWN && type != UI_MOUSE_RBUTTON_DOWN) return false;
    }
    if (type == UI_MOUSE_MOVE || type == UI_MOUSE_LBUTTON_DOWN || type == UI_MOUSE_RBUTTON_DOWN) {
        int rect[4];
        inputWindowRect(rect);
        kmmEditorOnMouseEvent(type, event, double(wheelDelta), rect,
                              g_plr->mainWindow ? g_plr->mainWindow->devicePixelRatio() : 1.0);
    }
    return false;
}

// The capture test comes first, so while the editor captures a pad key even an event without a
// state is consumed.
bool plrOnGamepadAnalogEvent(int pad, const UiGamepadAnalogState* state) {
    if (kmmEditorIsCapturingGamepadKey()) return true;
    if (!state) return false;
    return imapHandleEventGamepadAnalog(pad, *state, plrIsChildQuickWindowActive());
}

void plrOnGamepadStateUpdate(bool present) {
    if (!g_plr) return;
    const int count = countGamepads(present);
    // Needs the previous count, so it must run before the count is stored below. Going from 0 to 1
    // pads shows the message; 1 to 1 does not, and a replug within ten seconds is silent because
    // the flag is still set. A pad that appears during onboarding is counted without a message.
    if (count > 0 && !g_plr->gamepadMessageShown && g_plr->gamepadCount < count && !plrOnboardingIsShowing()) {
        g_plr->gamepadMessageShown = true;
        plrInvokeRoot("fGamepadDetectionMessage");
        xtimerAdd(xtimeMsToUs(10000), [] { g_plr->gamepadMessageShown = false; });
    }
    g_plr->gamepadCount = count;
    ImapSetGamepadMode(g_plr->nativeGamepad && count > 0 ? 1 : 0);
    kmmSetGamepadConnectedState(present);
    plrSyncGamepadState();
}

int plrOnDeviceChange() {
    plrDevicesRefreshAsync(false);
    return 0;
}

void plrOnWindowActivate(UiWindowHandle window, bool active) {
    if (!g_plr) return;
    if (g_plr->plrBackend && g_plr->plrBackend->settingWindowInitializing()) return;
    if (window != 0 && window == g_plr->mainWindowHandle) {
        bool keepFocus = false;
        // Losing focus releases held keys and clears touches, which would break a running macro, a
        // sync or a stream. Those keep the guest's focus, a stream only while the window is not
        // minimised. On activation keepFocus stays false, so focus is restored. The cursor lock is
        // dropped unless the chat window took the foreground.
        if (!active) {
            const bool chatActive = g_plr->chatWindowHandle != 0 && winGetForegroundWindow() == g_plr->chatWindowHandle;
            if (g_plr->cursorLocked && !chatActive) plrToggleMouseCursorLock();
            keepFocus = mnsIsPlayingOrSyncing() || (lsgIsStreaming() && !g_plr->isMinimized);
        }
        if (!keepFocus) {
            setGuestFocus(active);
            if (plrGetState() == Ready) effectOnWindowActivate(active);
        }
    }
    // Runs for any window, and also when the guest keeps its focus.
    kmmEditorOnFocusChanged(active);
}

void plrOnAppActivate(UiWindowHandle window, bool active) {
    if (!g_plr) return;
    g_plr->appActive = active;
    if (window != 0 && window == g_plr->mainWindowHandle && g_plr->adsBackend)
        g_plr->adsBackend->setBannerRefreshEnabled(active);
    if (active && g_plr->mainWindow && g_plr->mainWindow->isVisible() && g_plr->appActive &&
        !mnsIsMacroOrSyncRunning() && plrGetState() == Ready && !plrOnboardingIsShowing())
        plrCheckChargerWarning();
}

int plrOnGlobalKeyEvent(UiKeyEventType type, UiKeyCode key, UiKeyFlags flags) {
    if (imapIsTextEditMode()) return 0;
    const int k = static_cast<int>(key);
    const int t = static_cast<int>(type);
    // The hook runs before the system's key state takes the press: a key that reads down
    // already is held, and its press an auto-repeat.
    const int virtualKey = uiKeyCodeToVirtualKey(k);
    // The key state is a signed value whose top bit means down, hence the test for a negative
    // number. Keys without a virtual key code are left unmarked.
    if (virtualKey != 0 && winGetAsyncKeyState(virtualKey) < 0) flags |= UI_KEY_FLAG_AUTO_REPEAT;
    // Queued, so the hook returns at once; on the GUI thread, so two presses never hide
    // the player both, nor interleave a hide with a show.
    plrPostToGui([t, k, flags] { plrShortcutsCheckBossKey(t, k, flags); }, Qt::QueuedConnection);
    return 0;
}

void plrOnConsoleModeButton() {
    if (!g_plr || !g_plr->consoleMode) return;
    static const std::string kConsolePackage = "com.tarvix.consolemode";
    AppcAppInfo info;
    std::string activity;
    // When the app list is not there or does not know the package, the launch still goes out, with
    // an empty activity.
    if (AppcInstance* cache = appcGetInstance(); cache && cache->getUserApp(kConsolePackage, info) == 0)
        activity = info.activity;
    gcallLaunchActivityRpc(kConsolePackage, activity, "");
}

void plrRegisterInputCallbacks() {
    // The input map calls these on its off-lock thread; the window, the cursor and
    // the raw input are the GUI thread's, so each hops there (in order).
    ImapPlayerCalls calls;
    calls.showExitFullScreenPopup = plrShowExitFullScreenPopup;
    calls.setCursorBlank = [](bool blank) { plrPostToGui([blank] { plrSetCursorBlank(blank); }); };
    calls.showCursor = plrShowCursor;
    calls.clipCursorToWindow = [](bool lock, bool store) {
        plrPostToGui([lock, store] { plrClipCursorToWindow(lock, store); });
        return 0;
    };
    calls.enableRawMouse = [](bool enable, bool accelerate, const UiMouseEvent& start) {
        plrPostToGui([enable, accelerate, start] { plrEnableRawMouse(enable, accelerate, start); });
        return 0;
    };
    calls.setMouseCursorPos = [](int x, int y) {
        plrPostToGui([x, y] { plrSetMouseCursorPos(x, y); });
        return 0;
    };
    // The off-lock thread holds no lock of the input map while it waits for the position.
    calls.getHostCursorPos = [](int* x, int* y) {
        const auto read = [] {
            WinPoint p{};
            return std::make_pair(winGetCursorPos(&p), p);
        };
        // Starts as failed, so a read that does not complete leaves the caller's x and y
        // untouched.
        std::pair<bool, WinPoint> got{false, {}};
        if (!plrReadOnGui(read, &got, "getHostCursorPos") || !got.first) return false;
        *x = got.second.x, *y = got.second.y;
        return true;
    };
    calls.setHostCursorPos = [](int x, int y) {
        plrPostToGui([x, y] { winSetCursorPos(x, y); });
        return 0;
    };
    imapSetPlayerCalls(calls);
    uiInputInit(plrOnKeyEvent, plrOnGamepadKeyEvent, plrOnMouseEvent, plrOnGamepadAnalogEvent, plrOnGamepadStateUpdate,
                plrOnDeviceChange, plrOnWindowActivate, plrOnAppActivate, plrOnGlobalKeyEvent, plrOnConsoleModeButton);
}

// The renderer takes the point in its draw hooks; the GUI thread waits for it
// only so long, so a stalled renderer cannot freeze the window.
bool plrUpdateScreenPoint(float xPercent, float yPercent, int timeoutMs) {
    struct Point {
        float x, y;
        std::promise<void> taken;
    };
    // Shared by this function and the thread, so the coordinates and the promise outlive a timeout
    // here; a late renderer then still writes to valid memory. A promise is used because the
    // future of std::async would wait in its destructor and undo the time limit.
    auto point = std::make_shared<Point>();
    point->x = xPercent;
    point->y = yPercent;
    std::future<void> taken = point->taken.get_future();
    std::thread([point] {
        imgdUpdateScreenPoint(&point->x, &point->y);
        point->taken.set_value();
    }).detach();
    if (taken.wait_for(std::chrono::milliseconds(timeoutMs)) == std::future_status::ready) return true;
    XLOGW(kLogModule, "%s: the renderer did not take the screen point (%.1f, %.1f) within %d ms", __func__,
          double(xPercent), double(yPercent), timeoutMs);
    // False means only that the time ran out: the detached thread goes on, and the point may still
    // be taken later.
    return false;
}
