// The input callbacks against recording fakes: the key path's order and who
// takes a key, mouse and activation events, gamepads, the cursor lock and
// cursor image, and the text lines of typed characters and IME compositions.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QQuickWindow>
#include <QSignalSpy>

#include <algorithm>
#include <atomic>
#include <climits>
#include <thread>

#include "GuiContract.h"
#include "LogCapture.h"
#include "PlrGuardedState.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "imap/ImapRuntime.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "ui/UiGamepadInt.h"
#include "ui/UiNative.h"
#include "win/WinInput.h"

namespace {

using Calls = std::vector<std::string>;

constexpr int kA = 46;
constexpr int kF6 = 96;

class PlrInputTest : public plrfake::RecordingTest {
protected:
    static void SetUpTestSuite() { plrtest::startWindow(); }
    void SetUp() override {
        // The offscreen platform activates every window it shows, the no-focus toasts too, and
        // leaves none active once one closes: a toast of an earlier case that closed during this
        // one took the player's activation and with it the cursor lock. Each case starts with
        // no toast left and the player in front.
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->objectName() == QLatin1String("plrToast")) QMetaObject::invokeMethod(w, "fClosePopup");
        tvxtest::pumpUntil([] {
            for (QWindow* w : QGuiApplication::topLevelWindows())
                if (w->objectName() == QLatin1String("plrToast")) return false;
            return true;
        });
        if (QGuiApplication::focusWindow() != g_plr->mainWindow) {
            g_plr->mainWindow->requestActivate();
            EXPECT_TRUE(tvxtest::pumpUntil([] { return QGuiApplication::focusWindow() == g_plr->mainWindow; }));
        }
        RecordingTest::SetUp();
        g_plr->textEditMode = false;
        g_plr->isFullscreen = false;
        g_plr->cursorLocked = false;
        g_plr->imeComposing = false;
        g_plr->chatWindowHandle = 0;
        plrtest::setForegroundPackage("com.game");
        g_plr->gamepadStatsPackages.clear();
        input = g_plr->inputWindowHandle;
        main = g_plr->mainWindowHandle;
    }
    void TearDown() override {
        winClipCursor(nullptr);
        g_plr->cursorLocked = false;
        g_plr->textEditMode = false;
        RecordingTest::TearDown();
    }
    bool key(uintptr_t window, int type, int code, UiKeyFlags flags = 0) {
        return plrOnKeyEvent(window, UiKeyEventType(type), UiKeyCode(code), flags);
    }
    uintptr_t input = 0, main = 0;
};

TEST_F(PlrInputTest, KeyPressGoesThroughShortcutsMacrosEditorThenTheGuestInOrder) {
    struct Case {
        const char* what;
        bool shortcut, macro;
        int type, code;
        bool consumed;
        Calls calls;
    };
    // clang-format off
    const Case cases[] = {
        {"nothing takes the press", false, false, 1, kA, false,
         {"shortcuts(1,46)", "macroShortcut(1,46)", "comboKey(1,46)", "macroKey(1,46)"}},
        {"a shortcut takes it", true, false, 1, kA, true, {"shortcuts(1,46)"}},
        {"a macro shortcut takes it", false, true, 1, kA, true,
         {"shortcuts(1,46)", "macroShortcut(1,46)", "temporarilyToggleSplitAds(0,0)"}},
        {"a release reaches the guest, then the statistics and the capture", false, false, 2, kA, false,
         {"macroKey(2,46)", "usageStats()", "questClick(com.game)", "comboKey(2,46)"}},
        {"an undefined key is not mapped", false, false, 1, 1, false,
         {"shortcuts(1,1)", "macroShortcut(1,1)", "comboKey(1,1)"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        plrfake::reset();
        plrfake::knobs().shortcutTakesKey = c.shortcut;
        plrfake::knobs().macroShortcutTakesKey = c.macro;
        EXPECT_EQ(key(input, c.type, c.code), c.consumed) << c.what;
        EXPECT_EQ(plrfake::calls(), c.calls) << c.what;
    }
    // The main window is the guest's too; another window only feeds the capture.
    plrfake::reset();
    EXPECT_FALSE(key(main, 2, kA));
    EXPECT_EQ(plrfake::callsOf("macroKey"), Calls{"macroKey(2,46)"});
    plrfake::reset();
    EXPECT_FALSE(key(4242, 1, kA));
    EXPECT_FALSE(key(4242, 2, kA));
    EXPECT_EQ(plrfake::calls(), (Calls{"shortcuts(1,46)", "macroShortcut(1,46)", "comboKey(1,46)", "comboKey(2,46)"}));
}

TEST_F(PlrInputTest, ChatWindowAndAltF4) {
    g_plr->chatWindowHandle = 777;
    EXPECT_FALSE(key(777, 1, kA));
    EXPECT_TRUE(plrfake::calls().empty()) << "the chat page types normally";
    // Alt+F4 asks the top bar to confirm and is consumed before any shortcut.
    QObject* topbar = g_plr->mainWindow->findChild<QObject*>(QStringLiteral("topbar"));
    ASSERT_NE(topbar, nullptr);
    QSignalSpy confirm(topbar, SIGNAL(closeClicked()));
    EXPECT_TRUE(key(input, 1, 8, UI_KEY_FLAG_ALT_F4));
    EXPECT_TRUE(tvxtest::pumpUntil([] {
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->objectName() == QLatin1String("closePlayerPrompt") && w->isVisible()) return true;
        return false;
    }));
    EXPECT_EQ(confirm.count(), 0) << "only the prompt's Close button closes";
    // Only the focus reports of the prompt's own activation.
    for (const std::string& call : plrfake::calls())
        EXPECT_TRUE(call.rfind("editorFocus", 0) == 0 || call.rfind("imapFocus", 0) == 0 ||
                    call.rfind("effectActivate", 0) == 0)
            << call;
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fCloseAllChildWindows");
    plrtest::settle();
}

TEST_F(PlrInputTest, TextFieldKeepsTypedCharactersUnmapped) {
    g_plr->textEditMode = true;
    struct Case {
        const char* what;
        int code;
        std::set<int> held;
        bool mapped;
    };
    const Case cases[] = {
        {"plain letter", kA, {}, false},
        {"Shift+letter", kA, {6}, false},
        {"Ctrl+letter", kA, {7}, true},
        {"Alt+letter", kA, {8}, true},
        {"Ctrl+Alt+letter", kA, {7, 8}, false},
        {"Enter", 5, {7}, false},
        {"Backspace", 2, {}, false},
        {"F6", kF6, {}, true},
    };
    for (const Case& c : cases) {
        plrfake::reset();
        plrfake::knobs().pressedKeys = c.held;
        EXPECT_FALSE(key(input, 1, c.code)) << c.what;
        EXPECT_EQ(!plrfake::callsOf("macroKey").empty(), c.mapped) << c.what;
    }
}

TEST_F(PlrInputTest, EscapeLeavesFullScreenOrReleasesTheCursorLock) {
    g_plr->isFullscreen = true;
    confSetBool("tvx.enable_esc_fullscreen", true);
    EXPECT_TRUE(key(input, 1, 15));
    EXPECT_EQ(plrfake::callsOf("check"), Calls{"checkSplitAdAndSetFullScreen(1)"});
    EXPECT_TRUE(plrfake::callsOf("macroKey").empty());
    // Full screen not left by Esc, but the cursor lock is.
    plrfake::reset();
    confSetBool("tvx.enable_esc_fullscreen", false);
    confSetBool("tvx.enable_esc_mousecursor", true);
    g_plr->cursorLocked = true;
    EXPECT_TRUE(key(input, 1, 15));
    EXPECT_FALSE(g_plr->cursorLocked);
    EXPECT_TRUE(plrfake::callsOf("check").empty());
    // Neither: Esc goes to the guest.
    plrfake::reset();
    EXPECT_FALSE(key(input, 1, 15));
    EXPECT_EQ(plrfake::callsOf("macroKey"), Calls{"macroKey(1,15)"});
    confDiscard();
}

TEST_F(PlrInputTest, MouseEventsOfTheGuestViewAndTheFrame) {
    plrOnWindowActivate(main, true);
    plrfake::reset();
    UiMouseEvent e;
    const UiWindowRect r = uiGetWindowRect(input);
    e.screenX = r.left + (r.right - r.left) / 2;
    e.screenY = r.top + 10;
    EXPECT_FALSE(plrOnMouseEvent(input, UI_MOUSE_LBUTTON_DOWN, e, 0));
    EXPECT_EQ(plrfake::calls(), (Calls{"usageStats()", "questClick(com.game)", "macroMouse(4,0)"}));
    EXPECT_NEAR(g_plr->imeAnchorX, 0.5, 0.01);
    EXPECT_DOUBLE_EQ(g_plr->imeAnchorY, 30.0 / (r.bottom - r.top));
    // A middle press runs a shortcut first when one is bound.
    plrfake::reset();
    plrfake::knobs().shortcutTakesMouse = true;
    EXPECT_TRUE(plrOnMouseEvent(input, UI_MOUSE_MBUTTON_DOWN, e, 0));
    EXPECT_EQ(plrfake::calls(), Calls{"shortcutsMouse(6)"});
    plrfake::knobs().shortcutTakesMouse = false;
    // The frame: the wheel does nothing, buttons are kept, presses reach the editor.
    plrfake::reset();
    EXPECT_FALSE(plrOnMouseEvent(main, UI_MOUSE_WHEEL, e, 120));
    EXPECT_FALSE(plrOnMouseEvent(main, UI_MOUSE_MBUTTON_UP, e, 0));
    EXPECT_EQ(g_plr->lastMouseEventOnMainWindow, UI_MOUSE_MBUTTON_UP);
    EXPECT_TRUE(plrfake::calls().empty());
    EXPECT_FALSE(plrOnMouseEvent(main, UI_MOUSE_RBUTTON_DOWN, e, 0));
    EXPECT_FALSE(plrOnMouseEvent(main, UI_MOUSE_MOVE, e, 0));
    EXPECT_EQ(g_plr->lastMouseEventOnMainWindow, UI_MOUSE_RBUTTON_DOWN);
    EXPECT_EQ(plrfake::calls(), (Calls{"editorMouse(8)", "editorMouse(3)"}));
}

TEST_F(PlrInputTest, MobaCursorFollowsTheRightButtonAndImageProbeGetsThePoint) {
    confSetBool("tvx.custom_cursor_enabled", false);
    g_plr->cursorName = "moba";
    g_plr->imageProbe = true;
    UiMouseEvent e;
    const UiWindowRect r = uiGetWindowRect(input);
    e.windowX = (r.right - r.left) / 2;
    e.windowY = (r.bottom - r.top) / 2;
    plrOnMouseEvent(input, UI_MOUSE_RBUTTON_DOWN, e, 0);
    EXPECT_EQ(g_plr->cursorName, "moba") << "the field keeps the app's cursor";
    plrOnMouseEvent(input, UI_MOUSE_RBUTTON_UP, e, 0);
    EXPECT_EQ(plrfake::callsOf("screenPoint"), Calls{"screenPoint(50,50)"});
    // A renderer that never takes the point costs the GUI thread a bounded wait.
    tvxtest::LogCapture log;
    plrfake::knobs().holdScreenPoint = true;
    EXPECT_FALSE(plrUpdateScreenPoint(10, 10, 100));
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "did not take the screen point"));
    plrfake::knobs().holdScreenPoint = false;
    g_plr->imageProbe = false;
    g_plr->cursorName.clear();
    confDiscard();
}

TEST_F(PlrInputTest, WindowActivation) {
    // Switching away releases the lock and the guest's focus.
    g_plr->cursorLocked = true;
    plrOnWindowActivate(main, false);
    EXPECT_FALSE(g_plr->cursorLocked);
    EXPECT_EQ(plrfake::callsOf("imapFocus"), Calls{"imapFocus(0)"});
    EXPECT_EQ(plrfake::callsOf("effect"), Calls{"effectActivate(0)"});
    EXPECT_EQ(plrfake::calls().back(), "editorFocus(0)");
    // While a macro plays the guest keeps its focus; the lock still goes.
    plrfake::reset();
    plrfake::knobs().macroPlaying = true;
    g_plr->cursorLocked = true;
    plrOnWindowActivate(main, false);
    EXPECT_FALSE(g_plr->cursorLocked);
    EXPECT_TRUE(plrfake::callsOf("imapFocus").empty());
    // Other windows only tell the editor; while the settings window builds nothing happens.
    plrfake::reset();
    plrOnWindowActivate(4242, true);
    EXPECT_EQ(plrfake::calls(), Calls{"editorFocus(1)"});
    plrfake::reset();
    backend_.setProperty("pSettingWindowInitializing", true);
    plrOnWindowActivate(main, true);
    EXPECT_TRUE(plrfake::calls().empty());
    backend_.setProperty("pSettingWindowInitializing", false);
}

// Back from another window (the settings window closed): the click that
// activates the player is already the guest's, not swallowed by the activation.
TEST_F(PlrInputTest, TheClickThatActivatesTheWindowReachesTheGuest) {
    plrfake::knobs().macroPlaying = false;
    plrOnWindowActivate(main, false);
    plrfake::reset();
    UiMouseEvent e;
    EXPECT_FALSE(plrOnMouseEvent(input, UI_MOUSE_LBUTTON_DOWN, e, 0));
    const Calls calls = plrfake::calls();
    const auto focus = std::find(calls.begin(), calls.end(), "imapFocus(1)");
    const auto press = std::find(calls.begin(), calls.end(), "macroMouse(4,0)");
    ASSERT_NE(focus, calls.end()) << "the guest's input is back for the press";
    ASSERT_NE(press, calls.end());
    EXPECT_LT(focus, press);
    // Once active, further clicks change nothing of the focus.
    plrOnWindowActivate(main, true);
    plrfake::reset();
    plrOnMouseEvent(input, UI_MOUSE_LBUTTON_DOWN, e, 0);
    EXPECT_TRUE(plrfake::callsOf("imapFocus").empty());
}

TEST_F(PlrInputTest, GamepadKeysAndAnalogState) {
    EXPECT_FALSE(plrOnGamepadKeyEvent(input, 1, UiKeyCode(142), 0x800, true, "Pad One"));
    EXPECT_FALSE(plrOnGamepadKeyEvent(input, 2, UiKeyCode(142), 0x800, true, "Pad One"));
    plrtest::setForegroundPackage("");
    plrOnGamepadKeyEvent(input, 1, UiKeyCode(142), 0x800, false, "Pad Two");
    EXPECT_EQ(plrfake::callsOf("gamepadStats"),
              (Calls{"gamepadStats(com.game,XBox,Pad One)", "gamepadStats(Home,PlayStation,Pad Two)"}));
    // Another window: the editor may take it.
    plrfake::reset();
    plrfake::knobs().editorTakesKey = true;
    EXPECT_TRUE(plrOnGamepadKeyEvent(4242, 1, UiKeyCode(142), 0x800, true, "Pad One"));
    plrfake::knobs().editorTakesKey = false;
    UiGamepadAnalogState state;
    EXPECT_TRUE(plrOnGamepadAnalogEvent(1, &state));
    EXPECT_EQ(plrfake::callsOf("imapAnalog"), Calls{"imapAnalog(1,0)"});
    plrfake::reset();
    plrfake::knobs().editorCapturesGamepad = true;
    EXPECT_TRUE(plrOnGamepadAnalogEvent(1, &state));
    EXPECT_TRUE(plrfake::callsOf("imapAnalog").empty());
}

TEST_F(PlrInputTest, EveryAddedGamepadIsAnnounced) {
    UiGamepadRegistry& pads = uiGamepadRegistry();
    g_plr->gamepadCount = 0;
    g_plr->gamepadMessageShown = false;
    pads.count = 1;
    plrOnGamepadStateUpdate(true);
    EXPECT_TRUE(g_plr->gamepadMessageShown);
    g_plr->gamepadMessageShown = false;  // what the timer does 10 s later
    pads.count = 2;
    plrOnGamepadStateUpdate(true);
    EXPECT_TRUE(g_plr->gamepadMessageShown) << "a second pad is news too";
    EXPECT_EQ(g_plr->gamepadCount, 2);
    g_plr->gamepadMessageShown = false;
    plrOnGamepadStateUpdate(true);
    EXPECT_FALSE(g_plr->gamepadMessageShown) << "the same two pads again are not";
    pads.count = 0;
    plrOnGamepadStateUpdate(false);
    EXPECT_EQ(g_plr->gamepadCount, 0);
}

TEST_F(PlrInputTest, CursorLockAndClip) {
    WinRect view;
    ASSERT_TRUE(winGetWindowRect(input, &view));
    WinRect clip;
    auto confined = [&] {
        winGetClipCursor(&clip);  // unclipped: the whole desktop
        return clip.top == view.top && clip.bottom == view.bottom && clip.right == view.right;
    };
    // Before Ready nothing changes.
    plrSetState(StartingAndroid);
    EXPECT_EQ(plrToggleMouseCursorLock(), StartingAndroid);
    EXPECT_FALSE(g_plr->cursorLocked);
    plrSetState(Ready);
    EXPECT_EQ(plrToggleMouseCursorLock(), Ready);
    EXPECT_TRUE(g_plr->cursorLocked);
    EXPECT_EQ(plrfake::callsOf("edgeScroll"), Calls{"edgeScroll(1)"});
    EXPECT_TRUE(g_plr->qmlRoot->property("pCursorLocked").toBool());
    ASSERT_TRUE(confined());
    EXPECT_EQ(clip.left, view.left);
    // The runtime's release leaves the user's lock in place; a stored release frees it.
    plrClipCursorToWindow(false, false);
    EXPECT_TRUE(confined());
    plrClipCursorToWindow(false, true);
    EXPECT_FALSE(confined());
    // Split-screen ads: the strip on the left is outside the lock.
    backend_.adsWidth = 320;
    plrClipCursorToWindow(true, true);
    ASSERT_TRUE(confined());
    EXPECT_EQ(clip.left, view.left + int(320.0f / 1280.0f * float(view.right - view.left)));
    plrClipCursorToWindow(false, true);
}

TEST_F(PlrInputTest, ALockedCursorFollowsTheViewWhenItIsPlacedAgain) {
    // As after a rotation: the lock holds a rectangle the view has left.
    g_plr->cursorLocked = true;
    const WinRect stale{1, 1, 2, 2};
    winClipCursor(&stale);
    plrRepositionChildWindows();
    WinRect view, clip;
    ASSERT_TRUE(winGetWindowRect(input, &view));
    ASSERT_TRUE(winGetClipCursor(&clip));
    EXPECT_EQ(std::vector<int>({clip.left, clip.top, clip.right, clip.bottom}),
              std::vector<int>({view.left, view.top, view.right, view.bottom}));
    // Unlocked, placing the view leaves the cursor alone.
    g_plr->cursorLocked = false;
    winClipCursor(&stale);
    plrRepositionChildWindows();
    ASSERT_TRUE(winGetClipCursor(&clip));
    EXPECT_EQ(clip.right, 2);
}

TEST_F(PlrInputTest, CursorImageAndVisibility) {
    confSetBool("tvx.custom_cursor_enabled", false);
    g_plr->appCursorName = "moba";
    plrSetCursorBlank(true);
    EXPECT_EQ(g_plr->cursorName, "blank");
    EXPECT_EQ(g_plr->inputWindow->cursor().shape(), Qt::BlankCursor);
    plrSetCursorBlank(false);
    EXPECT_EQ(g_plr->cursorName, "moba") << "the app's cursor comes back, not the default";
    EXPECT_EQ(g_plr->inputWindow->cursor().shape(), Qt::ArrowCursor) << "custom cursors are off";
    const int before = winShowCursorCalls();
    plrShowCursor(false);
    plrShowCursor(false);
    EXPECT_EQ(winShowCursorCalls(), before + 1) << "the system is told only of changes";
    plrShowCursor(true);
    EXPECT_EQ(plrFindSettingsItem(QStringLiteral("audioSetting")), nullptr);
    confDiscard();
}

// The input map makes the window's cursor calls on its off-lock thread; the
// registered calls hop to the GUI thread, which alone changes the cursor, the
// clip and the raw input.
TEST_F(PlrInputTest, TheInputMapsCursorCallsRunOnTheGuiThreadInOrder) {
    g_plr->appCursorName = "default";
    g_plr->cursorName = "default";
    imapPlayerSetCursorBlank(true);
    imapPlayerClipCursorToWindow(true, true);
    imapPlayerSetMouseCursorPos(10, 10);
    imapWaitOffLock();
    EXPECT_EQ(g_plr->cursorName, "default") << "changed off the GUI thread";
    EXPECT_FALSE(g_plr->cursorLocked) << "changed off the GUI thread";
    ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->cursorName == "blank" && g_plr->cursorLocked; }));
    imapPlayerEnableRawMouse(true, false, ImapMouseEvent{});
    imapPlayerEnableRawMouse(false, false, ImapMouseEvent{});
    imapPlayerClipCursorToWindow(false, true);
    imapPlayerSetCursorBlank(false);
    imapWaitOffLock();
    EXPECT_TRUE(tvxtest::pumpUntil([] { return g_plr->cursorName == "default" && !g_plr->cursorLocked; }));
}

// The guest-call worker changes the foreground app under the state lock while
// the window reads it: the reads take the lock too (a torn copy shows under ASan
// and TSan otherwise).
TEST_F(PlrInputTest, TheForegroundAppIsReadUnderTheStateLockWhileTheWorkerChangesIt) {
    plrtest::setForegroundPackage("com.example.another.long.package");
    std::atomic<bool> stop{false};
    std::thread worker([&stop] {
        for (int i = 0; !stop; ++i) {
            std::string next = i % 2 ? "com.example.a.package.with.a.long.name" : "com.example.another.long.package";
            XplLock lock(g_plr->stateMutex);
            g_plr->foregroundPackage = std::move(next);  // frees the old text each time
        }
    });
    for (int i = 0; i < 3000; ++i) {
        plrfake::clear();
        plrOnMouseEvent(input, UI_MOUSE_LBUTTON_DOWN, UiMouseEvent{}, 0);
        plrOnMouseEvent(input, UI_MOUSE_LBUTTON_UP, UiMouseEvent{}, 0);
    }
    stop = true;
    worker.join();
    for (const std::string& c : plrfake::callsOf("questClick"))
        EXPECT_TRUE(c == "questClick(com.example.a.package.with.a.long.name)" ||
                    c == "questClick(com.example.another.long.package)")
            << c;
}

TEST_F(PlrInputTest, CursorAndSettingsCallsAreForTheGuiThreadOnly) {
    if (!tvxtest::kGuiContractsChecked) GTEST_SKIP() << "assertions are off in this build";
    tvxtest::expectGuiThreadOnly({
        {"plrSetCursorBlank", [] { plrSetCursorBlank(true); }},
        {"plrApplyCursor", [] { plrApplyCursor("blank"); }},
        {"plrClipCursorToWindow", [] { plrClipCursorToWindow(true, true); }},
        {"plrSetMouseCursorPos", [] { plrSetMouseCursorPos(1, 1); }},
        {"plrEnableRawMouse", [] { plrEnableRawMouse(true, false, UiMouseEvent{}); }},
        {"plrToggleMouseCursorLock", [] { plrToggleMouseCursorLock(); }},
        {"plrFindSettingsItem", [] { plrFindSettingsItem(QStringLiteral("audioSetting")); }},
    });
}

// ---- Text lines ----

class PlrImeTest : public PlrInputTest {
protected:
    void SetUp() override {
        PlrInputTest::SetUp();
        g_plr->textEditMode = true;
    }
    static bool ch(uint16_t unit) {
        WinMsg m;
        m.hwnd = g_plr->inputWindowHandle;
        m.message = WIN_WM_CHAR;
        m.wParam = unit;
        PlrNativeEventFilter filter;
        return filter.nativeEventFilter(WIN_NATIVE_EVENT_TYPE, &m, nullptr);
    }
    static void im(const QString& preedit, const QString& commit) {
        QInputMethodEvent event(preedit, {});
        if (!commit.isNull()) event.setCommitString(commit);
        QCoreApplication::sendEvent(g_plr->inputWindow, &event);
    }
    static Calls lines() {
        Calls out;
        for (const std::string& c : plrfake::callsOf("ime(")) out.push_back(c.substr(4, c.size() - 5));
        return out;
    }
};

TEST_F(PlrImeTest, TypedCharactersBecomeTextLines) {
    EXPECT_TRUE(ch('a'));
    EXPECT_TRUE(ch(8));
    EXPECT_TRUE(ch(13));
    EXPECT_FALSE(ch(9));
    EXPECT_FALSE(ch(27));
    EXPECT_TRUE(ch(0x00E9));
    EXPECT_EQ(lines(), (Calls{"s_a_e dl=0 en=0 cp=0", "s__e dl=1 en=0 cp=0", "s__e dl=0 en=1 cp=0",
                              "s_\xC3\xA9_e dl=0 en=0 cp=0"}));
    EXPECT_EQ(plrfake::callsOf("usageStats").size(), 6u);
    // A surrogate pair typed as two messages goes as one character; halves alone go nowhere.
    plrfake::reset();
    EXPECT_FALSE(ch(0xD83D));
    EXPECT_TRUE(ch(0xDE00));
    EXPECT_FALSE(ch(0xDE00));
    EXPECT_FALSE(ch(0xD83D));
    EXPECT_TRUE(ch('b'));
    EXPECT_EQ(lines(), (Calls{"s_\xF0\x9F\x98\x80_e dl=0 en=0 cp=0", "s_b_e dl=0 en=0 cp=0"}));
    // Ctrl+C is not text; AltGr (Ctrl and Alt) is.
    plrfake::reset();
    WinMsg ctrl;
    ctrl.hwnd = 4242;
    ctrl.message = WIN_WM_KEYDOWN;
    ctrl.wParam = WIN_VK_CONTROL;
    winDispatchMessage(ctrl);
    EXPECT_FALSE(ch(3));
    WinMsg alt = ctrl;
    alt.wParam = WIN_VK_MENU;
    winDispatchMessage(alt);
    EXPECT_TRUE(ch('@'));
    for (WinMsg* m : {&alt, &ctrl}) {
        m->message = WIN_WM_KEYUP;
        winDispatchMessage(*m);
    }
    EXPECT_EQ(lines(), Calls{"s_@_e dl=0 en=0 cp=0"});
    // Outside a text field nothing is sent.
    plrfake::reset();
    g_plr->textEditMode = false;
    EXPECT_FALSE(ch('a'));
    EXPECT_TRUE(lines().empty());
}

TEST_F(PlrImeTest, CompositionReachesTheGuestAsItsCommittedText) {
    im(QStringLiteral("n"), {});
    EXPECT_TRUE(g_plr->imeComposing);
    im(QStringLiteral("ni"), {});
    EXPECT_FALSE(ch('x')) << "characters wait while composing";
    im(QStringLiteral("你"), {});
    im(QString(), QStringLiteral("你好"));
    EXPECT_FALSE(g_plr->imeComposing);
    EXPECT_EQ(lines(), (Calls{"s__e dl=0 en=0 cp=1", "s_n_e dl=0 en=0 cp=1", "s_ni_e dl=0 en=0 cp=1",
                              "s_\xE4\xBD\xA0_e dl=0 en=0 cp=1", "s_\xE4\xBD\xA0\xE5\xA5\xBD_e dl=0 en=0 cp=0",
                              "s__e dl=0 en=0 cp=0"}));
    // A result that starts the next composition sends only the result.
    plrfake::reset();
    im(QStringLiteral("a"), {});
    im(QStringLiteral("b"), QStringLiteral("A"));
    EXPECT_EQ(lines(), (Calls{"s__e dl=0 en=0 cp=1", "s_a_e dl=0 en=0 cp=1", "s_A_e dl=0 en=0 cp=0"}));
    // A language switch mid-composition types and deletes a space and drops the composition.
    plrfake::reset();
    QMetaObject::invokeMethod(QGuiApplication::inputMethod(), "localeChanged");
    EXPECT_FALSE(g_plr->imeComposing);
    EXPECT_EQ(lines(), (Calls{"s_ _e dl=0 en=0 cp=0", "s__e dl=1 en=0 cp=0"}));
    // Outside a text field the input method is off and nothing is sent.
    plrfake::reset();
    g_plr->textEditMode = false;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(g_plr->inputWindow, &query);
    EXPECT_FALSE(query.value(Qt::ImEnabled).toBool());
    im(QStringLiteral("k"), {});
    EXPECT_TRUE(lines().empty());
    EXPECT_FALSE(g_plr->imeComposing);
}

TEST_F(PlrImeTest, CandidateListFollowsTheGuestCursor) {
    const QRect saved = g_plr->inputWindow->geometry();
    const double d = g_plr->inputWindow->devicePixelRatio();
    g_plr->inputWindow->setGeometry(saved.x(), saved.y(), int(640 / d), int(360 / d));
    plrtest::settle();
    const UiWindowRect r = uiGetWindowRect(input);
    ASSERT_EQ(r.right - r.left, 640);
    ASSERT_EQ(r.bottom - r.top, 360);
    g_plr->imeAnchorX = 0.3;
    g_plr->imeAnchorY = 0.7;
    // No composition: nothing moves.
    plrImeMoveCandidateWindow(input, 100, 200);
    EXPECT_EQ(g_plr->imeAnchorX, 0.3);
    // Starting a composition places it at the anchor.
    im(QStringLiteral("k"), {});
    EXPECT_EQ(plrImeCandidatePoint(), QPoint(int(640 * 0.3), int(360 * 0.7)));
    plrImeMoveCandidateWindow(input, 100, 200);
    EXPECT_EQ(plrImeCandidatePoint(), QPoint(70, 100));
    EXPECT_DOUBLE_EQ(g_plr->imeAnchorX, 70.0 / 640);
    EXPECT_DOUBLE_EQ(g_plr->imeAnchorY, 100.0 / 360);
    QInputMethodQueryEvent query(Qt::ImCursorRectangle);
    QCoreApplication::sendEvent(g_plr->inputWindow, &query);
    EXPECT_EQ(query.value(Qt::ImCursorRectangle).toRectF().topLeft(), QPointF(70 / d, 100 / d));
    // A guest cursor far outside its frame stays at the window's edge.
    plrImeMoveCandidateWindow(input, INT_MAX, INT_MAX);
    EXPECT_EQ(plrImeCandidatePoint(), QPoint(640, 360));
    tvxtest::LogCapture log;
    // The guest's report comes with the main window: the input window's list follows it.
    ASSERT_NE(g_plr->mainWindowHandle, PlrWindowHandle{0});
    plrImeMoveCandidateWindow(g_plr->mainWindowHandle, 100, 200);
    EXPECT_EQ(plrImeCandidatePoint(), QPoint(70, 100));
    EXPECT_FALSE(log.contains(XLOG_MODULE_PLR, "Failed to get Imm context"));
    // Another window has no input context.
    plrImeMoveCandidateWindow(4242, 1, 1);
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Failed to get Imm context"));
    im(QString(), QStringLiteral("k"));
    g_plr->inputWindow->setGeometry(saved);
    plrtest::settle();
}

}  // namespace
