/*
 * Tests the shortcuts from combination text to the action that runs: parsing, default bindings,
 * the choice among matching items, the conditions that hold shortcuts back, recording of a new
 * combination and the boss key. Input goes in through press(), plrShortcutsOnMouseEvent() or, for
 * the boss key, plrShortcutsCheckBossKey(); the result says whether it was taken, and
 * scfake::calls() shows which action ran. That log grows through a test, so it is cleared before a
 * step whose calls are compared on their own. The boss key has an item and a check of its own,
 * apart from the table.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "PlrQmlSupport.h"
#include "ShortcutFixture.h"
#include "gr/Gr.h"
#include "ui/UiKeyNames.h"
#include "ui/UiKeys.h"

namespace {
constexpr uint16_t C = UI_KEY_FLAG_CTRL, A = UI_KEY_FLAG_ALT, S = UI_KEY_FLAG_SHIFT, W = UI_KEY_FLAG_WIN;

// key holds the expected key, UI_KEY_UNDEFINED where the text ends with no usable one, and
// warnings the number of names the parser must reject.
struct ParseCase {
    const char* text;
    int key;
    bool ctrl, alt, shift, win;
    int warnings;
};

TEST(ShortcutParse, CombinationTexts) {
    // Modifiers add up in any order and a repeated one counts once, while the key is overwritten
    // by a later name that is no modifier: "A + B" ends with B. An unknown name overwrites it too,
    // with no key, so "Ctrl + Bogus + A" still ends with A but "Ctrl + A + Bogus" ends with none.
    // Empty parts, as in "+++" or after a trailing plus, are skipped without a warning.
    const ParseCase cases[] = {
        {"Ctrl + Shift + Down", UI_KEY_DOWN, true, false, true, false, 0},
        {"Ctrl+Shift+Down", UI_KEY_DOWN, true, false, true, false, 0},
        {"  Ctrl  +   Shift+  Down ", UI_KEY_DOWN, true, false, true, false, 0},
        {"Shift + Ctrl + Down", UI_KEY_DOWN, true, false, true, false, 0},
        {"Ctrl + Ctrl + A", UI_KEY_A, true, false, false, false, 0},
        {"A + B", UI_KEY_B, false, false, false, false, 0},
        {"F11", UI_KEY_F11, false, false, false, false, 0},
        {"Alt + WinCmd + MouseMButton", UI_KEY_MOUSE_MBUTTON, false, true, false, true, 0},
        {"ctrl + A", UI_KEY_A, false, false, false, false, 1},  // the case counts: "ctrl" is no name
        {"Ctrl + Bogus + A", UI_KEY_A, true, false, false, false, 1},
        {"Ctrl + A + Bogus", UI_KEY_UNDEFINED, true, false, false, false, 1},
        {"", UI_KEY_UNDEFINED, false, false, false, false, 0},
        {"Ctrl + Shift", UI_KEY_UNDEFINED, true, false, true, false, 0},
        {"Ctrl + ", UI_KEY_UNDEFINED, true, false, false, false, 0},
        {"+++", UI_KEY_UNDEFINED, false, false, false, false, 0},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        tvxtest::LogCapture log;
        const PlrShortcutItem item = plrParseShortcut(c.text);
        EXPECT_EQ(item.key, c.key);
        EXPECT_EQ(item.ctrl, c.ctrl);
        EXPECT_EQ(item.alt, c.alt);
        EXPECT_EQ(item.shift, c.shift);
        EXPECT_EQ(item.win, c.win);
        int warnings = 0;
        for (const auto& line : log.lines(XLOG_MODULE_PLR))
            warnings += line.level == XLOG_LEVEL_W &&
                        line.text.rfind("plrCreateShortcutItem: Unknown shortcut key name: ", 0) == 0;
        EXPECT_EQ(warnings, c.warnings);
    }
}

TEST_F(ShortcutTest, TheThirtyKeysAndTheirDefaults) {
    const std::pair<const char*, const char*> defaults[] = {
        {"decrease_volume", "Ctrl + Shift + Down"},
        {"enable_disable_game_controls", "Ctrl + Shift + F10"},
        {"go_back", "Ctrl + Shift + 2"},
        {"go_home", "Ctrl + Shift + 1"},
        {"increase_volume", "Ctrl + Shift + Up"},
        {"install_apk", "Ctrl + Shift + B"},
        {"mute_unmute", "Ctrl + Shift + M"},
        {"open_controls_editor", "Ctrl + Shift + A"},
        {"open_macro_recorder", "Ctrl + Shift + 7"},
        {"pause_play_macros", "Ctrl + Shift + U"},
        {"open_media_folder", "Ctrl + Shift + 6"},
        {"open_location_provider", "Ctrl + Shift + K"},
        {"open_mim", "Ctrl + Shift + 8"},
        {"open_recent_apps", "Ctrl + Shift + 5"},
        {"open_settings", "Ctrl + Shift + I"},
        {"open_sync_operations", "Ctrl + Shift + 9"},
        {"play_pause_sync_operations", "Ctrl + Shift + P"},
        {"rotate", "Ctrl + Shift + 4"},
        {"screen_translate", "Ctrl + Shift + L"},
        {"shake", "Ctrl + Shift + 3"},
        {"show_hide_on_screen_controls", "Ctrl + Shift + F6"},
        {"take_screenshot", "Ctrl + Shift + S"},
        {"toggle_eco_mode", "Ctrl + Shift + F"},
        {"airplane_mode", "Ctrl + Shift + H"},
        {"toggle_fullscreen", "F11"},
        {"toggle_mouse_cursor_lock", "Ctrl + Shift + F8"},
        {"trim_memory", "Ctrl + Shift + T"},
        {"record_screen", "Ctrl + Shift + R"},
        {"record_moment", "Ctrl + M"},
        {"boss_key", "Ctrl + Shift + X"},
    };
    const std::vector<std::string>& keys = plrShortcutConfKeys();
    // Must stop here on a mismatch, since the loop below uses the index of keys on defaults.
    ASSERT_EQ(keys.size(), std::size(defaults));
    tvxtest::LogCapture log;
    for (size_t i = 0; i < keys.size(); ++i) {
        // Position counts: the keys must come in the order of defaults, not just be present.
        EXPECT_EQ(keys[i], std::string("tvx.shortcut.") + defaults[i].first);
        EXPECT_EQ(confGetString(keys[i]), defaults[i].second) << keys[i];
        EXPECT_NE(plrParseShortcut(defaults[i].second).key, UI_KEY_UNDEFINED) << keys[i];
    }
    // No default text may hold an unknown name, which the parser would log.
    EXPECT_TRUE(log.lines(XLOG_MODULE_PLR).empty());
    // Every key is a shortcut-page row, and the boss key is never in the table.
    EXPECT_EQ(plrShortcutList()->size(), 29u);
    EXPECT_EQ(plrShortcutBossKey()->key, UI_KEY_X);
    // Macros off takes two items out, 29 to 27; TearDown discards the setting.
    ASSERT_EQ(confSetBool("tvx.feature.macros", false), 0);
    plrShortcutListReinit();
    EXPECT_EQ(plrShortcutList()->size(), 27u);
    EXPECT_FALSE(press(UI_KEY_7, C | S));  // the macro recorder's combination runs nothing now
}

TEST_F(ShortcutTest, ActionsAndTheirTestsOnTheRealBars) {
    struct Case {
        int key;
        uint16_t flags;
        const char* call;
    };
    const Case cases[] = {
        {UI_KEY_DOWN, C | S, "onVolumeDown()"},
        {UI_KEY_UP, C | S, "onVolumeUp()"},
        {UI_KEY_2, C | S, "onBackClicked()"},
        {UI_KEY_1, C | S, "onHomeClicked()"},
        {UI_KEY_5, C | S, "onRecentAppsClicked()"},
        {UI_KEY_3, C | S, "shake()"},
        {UI_KEY_4, C | S, "onRotateClicked()"},
        {UI_KEY_F11, 0, "fullScreen(1)"},
        {UI_KEY_F8, C | S, "onLockMouseCursorClicked()"},
        {UI_KEY_F10, C | S, "kmmToggleKeyMapping()"},
        {UI_KEY_F6, C | S, "kmmOverlaySetEnabled(0, 1)"},  // the overlay is on by default
        {UI_KEY_H, C | S, "airplane(1)"},
        {UI_KEY_F, C | S, "enableEcoMode(1)"},
        {UI_KEY_P, C | S, "mnsOnSyncPaused()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        scfake::clear();
        EXPECT_TRUE(press(c.key, c.flags));
        const auto calls = scfake::calls();
        // A search, not a comparison of the whole log, lets an action make further calls.
        EXPECT_NE(std::find(calls.begin(), calls.end(), c.call), calls.end());
    }
    // While the bars show the boot, their buttons' tests keep the shortcuts off.
    setBooting(true);
    EXPECT_FALSE(press(UI_KEY_DOWN, C | S));
    EXPECT_TRUE(press(UI_KEY_2, C | S));  // go back has no button test
    setBooting(false);
    // Pause-macros only while a macro plays.
    EXPECT_FALSE(press(UI_KEY_U, C | S));
    scfake::knobs().macroPlaying = true;
    EXPECT_TRUE(press(UI_KEY_U, C | S));
}

// Shortcuts of windows and programs without a side-bar button still take their key (it never
// reaches the game) and run: the windows not built say so.
TEST_F(ShortcutTest, ShortcutsWithoutAButtonTakeTheirKey) {
    // Each case sets either toast or call, and the null one is not checked.
    struct Case {
        int key;
        const char* toast;
        const char* call;
    };
    const Case cases[] = {
        {UI_KEY_7, "The macro recorder is not available in this version", nullptr},
        {UI_KEY_9, "Instance sync is not available in this version", nullptr},
        {UI_KEY_8, nullptr, "launchMultiInstanceManager()"},
        {UI_KEY_K, nullptr, "openLocationProvider()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        scfake::clear();
        EXPECT_TRUE(press(c.key, C | S));
        if (c.toast) {
            EXPECT_TRUE(plrqml::toastShown(QString::fromUtf8(c.toast)));
        }
        if (c.call) {
            // The whole log is compared, so the action must make this call and no other.
            EXPECT_EQ(scfake::calls(), (std::vector<std::string>{c.call}));
        }
    }
}

TEST_F(ShortcutTest, ModifiersMatchExactlyAndStateGatesTheActions) {
    // Volume down is Ctrl + Shift + Down: an extra Alt, a missing Shift and an extra Windows key
    // must each fail the match.
    EXPECT_FALSE(press(UI_KEY_DOWN, C | A | S));
    EXPECT_FALSE(press(UI_KEY_DOWN, C));
    EXPECT_FALSE(press(UI_KEY_DOWN, C | S | W));
    EXPECT_TRUE(scfake::calls().empty());
    // Auto-repeated presses repeat the action.
    EXPECT_TRUE(press(UI_KEY_UP, C | S | UI_KEY_FLAG_AUTO_REPEAT | UI_KEY_FLAG_REPEAT_COUNT));
    EXPECT_TRUE(press(UI_KEY_UP, C | S | UI_KEY_FLAG_AUTO_REPEAT));
    EXPECT_EQ(scfake::calls(), (std::vector<std::string>{"onVolumeUp()", "onVolumeUp()"}));
    // Out of Ready only the always-enabled ones run.
    plrSetState(StartingAndroid);
    // Drops the two volume calls above and whatever the state change may have recorded.
    scfake::clear();
    // Go back runs in Ready, so its refusal here comes from the state alone.
    EXPECT_FALSE(press(UI_KEY_2, C | S));
    EXPECT_TRUE(press(UI_KEY_P, C | S));
    EXPECT_EQ(scfake::calls(), (std::vector<std::string>{"mnsOnSyncPaused()"}));
}

TEST_F(ShortcutTest, FirstEnabledItemOfACombinationRuns) {
    bind("go_back", "Ctrl + Q");
    bind("go_home", "Ctrl + Q");
    // One press runs the first match and stops there; go home is not called as well.
    EXPECT_TRUE(press(UI_KEY_Q, C));
    EXPECT_EQ(scfake::calls(), (std::vector<std::string>{"onBackClicked()"}));
    // Rotate's test says no while the guest boots: the next item with the combination runs.
    bind("rotate", "Ctrl + J");
    bind("open_recent_apps", "Ctrl + J");
    setBooting(true);
    scfake::clear();
    EXPECT_TRUE(press(UI_KEY_J, C));
    EXPECT_EQ(scfake::calls(), (std::vector<std::string>{"onRecentAppsClicked()"}));
    setBooting(false);
    // An emptied field switches its shortcut off.
    bind("go_back", "");
    bind("go_home", "");
    EXPECT_FALSE(press(UI_KEY_Q, C));
    // An emptied item has no key and no modifiers, which is just what this press carries, so an
    // undefined key must not count as a match.
    EXPECT_FALSE(press(UI_KEY_UNDEFINED, 0));
}

TEST_F(ShortcutTest, GuardsKeepShortcutsOff) {
    const std::function<void()> guards[] = {
        [] { g_plr->uiBackend->setEditingTextfield(true); },
        [] { g_plr->uiBackend->setShortcutsEnabled(false); },
        [] { g_plr->textEditMode = true; },
    };
    for (const auto& guard : guards) {
        SetUp();
        guard();
        EXPECT_FALSE(press(UI_KEY_2, C | S));
        EXPECT_FALSE(plrShortcutsOnMouseEvent(0, UI_MOUSE_MBUTTON_DOWN));
        // The image probe's combination is no table item, but the guards hold it back as well, so
        // imageProbe stays false.
        EXPECT_FALSE(press(UI_KEY_I, C | A | S));
        EXPECT_FALSE(g_plr->imageProbe);
        EXPECT_TRUE(scfake::calls().empty());
    }
}

TEST_F(ShortcutTest, MouseButtonsIgnoreModifiers) {
    tvxtest::LogCapture log;
    bind("go_home", "Ctrl + MouseMButton");
    bind("go_back", "MouseXButton2");
    // A mouse event brings no modifier flags, so the Ctrl in the text is not asked for and the
    // button alone runs go home.
    EXPECT_TRUE(plrShortcutsOnMouseEvent(0, UI_MOUSE_MBUTTON_DOWN));
    EXPECT_TRUE(plrShortcutsOnMouseEvent(0, UI_MOUSE_MBUTTON_DOWN));  // a double click is a second press
    EXPECT_TRUE(plrShortcutsOnMouseEvent(0, UI_MOUSE_XBUTTON2_DOWN));
    EXPECT_FALSE(plrShortcutsOnMouseEvent(0, UI_MOUSE_XBUTTON1_DOWN));
    EXPECT_FALSE(plrShortcutsOnMouseEvent(0, UI_MOUSE_LBUTTON_DOWN));
    EXPECT_EQ(scfake::calls(), (std::vector<std::string>{"onHomeClicked()", "onHomeClicked()", "onBackClicked()"}));
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Mouse Shortcut combo pressed! Executing."));
}

// Starts at -1, which the masked scan code, 0 to 255, can't equal, so the check in the test shows
// that debugKey ran.
int g_debugScanCode = -1;
void debugKey(int scanCode) { g_debugScanCode = scanCode; }

TEST_F(ShortcutTest, CtrlAltShiftKeysForTheRendererAndImageProbe) {
    EXPECT_TRUE(press(UI_KEY_I, C | A | S));
    EXPECT_TRUE(g_plr->imageProbe);
    // The probe toggles, and unlike table items it accepts the Windows key on top of Ctrl + Alt +
    // Shift: on above, off here.
    EXPECT_TRUE(press(UI_KEY_I, C | A | S | W));
    EXPECT_FALSE(g_plr->imageProbe);
    EXPECT_FALSE(press(UI_KEY_I, C | S | W));  // open settings has Ctrl+Shift+I, not with the Windows key
    // An enabled table item with the combination wins over the probe.
    bind("go_back", "Ctrl + Alt + Shift + I");
    EXPECT_TRUE(press(UI_KEY_I, C | A | S));
    // Go back took the press, so the probe keeps the false from the second toggle.
    EXPECT_FALSE(g_plr->imageProbe);
    // The renderer table is unfilled here: the keys are taken and nothing is called.
    EXPECT_TRUE(press(UI_KEY_O, C | A | S));
    GrApi* api = grGetApi();
    ASSERT_NE(api, nullptr);
    api->onDebugKey = debugKey;
    // Trim memory has Ctrl + Shift + T, but the added Alt keeps it from matching and the key goes
    // to the renderer, which gets the low byte of the scan code.
    EXPECT_TRUE(press(UI_KEY_T, C | A | S));
    api->onDebugKey = nullptr;
    EXPECT_EQ(g_debugScanCode, uiGetScanCode(UI_KEY_T) & 0xFF);
}

TEST_F(ShortcutTest, RecordingBuildsTheNameTextAndConsumesNothing) {
    plrShortcutSetRecording(true);
    struct Case {
        int key;
        uint16_t flags;
        const char* text;
    };
    // A modifier pressed by itself leaves the text empty. The names come in the fixed order Ctrl,
    // Alt, Shift, WinCmd, since the flags carry no order of pressing, and UI_KEY_UNDEFINED is
    // written as Undefined.
    const Case cases[] = {
        {UI_KEY_SHIFT, S, ""},
        {UI_KEY_CTRL, C | S, ""},
        {UI_KEY_A, C | S, "Ctrl + Shift + A"},
        {UI_KEY_A, W | C, "Ctrl + WinCmd + A"},
        {UI_KEY_DOWN, C | A | S | W, "Ctrl + Alt + Shift + WinCmd + Down"},
        {UI_KEY_F11, 0, "F11"},
        {UI_KEY_UNDEFINED, C, "Ctrl + Undefined"},
        {UI_KEY_2, C | S, "Ctrl + Shift + 2"},  // a shortcut's own combination does not run
    };
    for (const Case& c : cases) {
        // False even for Ctrl + Shift + 2, which is go back: while recording, a key is noted and
        // passed on.
        EXPECT_FALSE(press(c.key, c.flags)) << c.text;
        EXPECT_EQ(plrShortcutGetCombo(), c.text);
        // Parsing the text back must give a key exactly when the case has a text and a real key;
        // the two sides are opposites, hence EXPECT_NE. "Ctrl + Undefined" has a text but parses
        // to no key, so the left side is true and the right false.
        EXPECT_NE(plrParseShortcut(plrShortcutGetCombo()).key == UI_KEY_UNDEFINED,
                  *c.text && c.key != UI_KEY_UNDEFINED);
    }
    EXPECT_FALSE(plrShortcutsOnKeyEvent(0, UI_KEY_EVENT_RELEASE, UI_KEY_B, 0));
    EXPECT_EQ(plrShortcutGetCombo(), "Ctrl + Shift + 2");  // a release records nothing
    EXPECT_FALSE(plrShortcutsOnMouseEvent(0, UI_MOUSE_MBUTTON_DOWN));
    // A button replaces the earlier text whole, without modifiers, as its event has no flags.
    EXPECT_EQ(plrShortcutGetCombo(), "MouseMButton");
    EXPECT_FALSE(plrShortcutsOnMouseEvent(0, UI_MOUSE_XBUTTON1_DOWN));
    EXPECT_EQ(plrShortcutGetCombo(), "MouseXButton1");
    EXPECT_TRUE(scfake::calls().empty());
}

TEST_F(ShortcutTest, BossKeyHidesMutesAndShowsAgain) {
    QQuickWindow* main = g_plr->mainWindow;
    main->show();
    plrtest::settle();
    // Starting unmuted gives the first press something to mute, and savedMute a known value to
    // keep: false.
    g_plr->isMuted = false;
    const uint16_t flags = C | S;
    // A release, a missing Shift and an extra Windows key are refused in turn.
    EXPECT_FALSE(plrShortcutsCheckBossKey(UI_KEY_EVENT_RELEASE, UI_KEY_X, flags));
    EXPECT_FALSE(plrShortcutsCheckBossKey(UI_KEY_EVENT_PRESS, UI_KEY_X, C));
    EXPECT_FALSE(plrShortcutsCheckBossKey(UI_KEY_EVENT_PRESS, UI_KEY_X, flags | W));
    ASSERT_TRUE(plrShortcutsCheckBossKey(UI_KEY_EVENT_PRESS, UI_KEY_X, flags));
    plrtest::settle();
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(g_plr->muteRestorePending);
    EXPECT_FALSE(g_plr->savedMute);
    EXPECT_TRUE(g_plr->browserAudioMuted);
    EXPECT_EQ(scfake::calls(), (std::vector<std::string>{"muteUnmuteVolume()"}));
    // Held down, the key repeats: the player stays hidden.
    EXPECT_FALSE(plrShortcutsCheckBossKey(UI_KEY_EVENT_PRESS, UI_KEY_X, flags | UI_KEY_FLAG_AUTO_REPEAT));
    plrtest::settle();
    EXPECT_FALSE(main->isVisible());
    // Recording, shortcuts off and the guest's text mode do not stop it; a player text field does.
    plrShortcutSetRecording(true);
    g_plr->uiBackend->setShortcutsEnabled(false);
    g_plr->isMuted = true;  // as the guest reports after the mute
    scfake::clear();
    // The second press undoes the first: savedMute is false and isMuted now true, so one more
    // toggle brings the sound back.
    ASSERT_TRUE(plrShortcutsCheckBossKey(UI_KEY_EVENT_PRESS, UI_KEY_X, flags));
    plrtest::settle();
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(g_plr->muteRestorePending);
    EXPECT_FALSE(g_plr->browserAudioMuted);
    EXPECT_EQ(scfake::calls(), (std::vector<std::string>{"muteUnmuteVolume()"}));
    g_plr->uiBackend->setEditingTextfield(true);
    EXPECT_FALSE(plrShortcutsCheckBossKey(UI_KEY_EVENT_PRESS, UI_KEY_X, flags));
    // SetUp does not reset isMuted, so the test puts it back.
    g_plr->isMuted = false;
}

TEST_F(ShortcutTest, BossKeyWithTheWindowsKey) {
    QQuickWindow* main = g_plr->mainWindow;
    main->show();
    plrtest::settle();
    // Replaces the default Ctrl + Shift + X; the rebuild in bind() renews the boss key along with
    // the table.
    bind("boss_key", "WinCmd + B");
    EXPECT_FALSE(plrShortcutsCheckBossKey(UI_KEY_EVENT_PRESS, UI_KEY_B, 0));  // the right Windows key sets no flag
    ASSERT_TRUE(plrShortcutsCheckBossKey(UI_KEY_EVENT_PRESS, UI_KEY_B, W));
    plrtest::settle();
    EXPECT_FALSE(main->isVisible());
    ASSERT_TRUE(plrShortcutsCheckBossKey(UI_KEY_EVENT_PRESS, UI_KEY_B, W));
    plrtest::settle();
    EXPECT_TRUE(main->isVisible());
}
}  // namespace
