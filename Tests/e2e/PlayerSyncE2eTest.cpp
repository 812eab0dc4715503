// Two players of one installation on one X server: the second one's start
// entry in the shared macro log shows in the first one's Logs tab, and the
// first one, leading an input sync started from its sync window, has its key
// of the launcher's key map touch the tile in the second one's guest; one shake of the leader's,
// live or played from a macro, is one shake of the follower's.
#include <gtest/gtest.h>

#include <memory>

#include "PlayerRun.h"

// Last: Xlib's macros clash with the test framework's names.
#include "PlayerX.h"

namespace {

using namespace e2e;

constexpr int kFbWidth = 1280, kFbHeight = 720;
// Wide enough for both players side by side, with the leader's sync window between them.
constexpr int kFollowerX = 1900;

// The touch dot (red 0xFF3030, told apart from the Camera tile's 0xEA4335) on the tile centred
// at (x, y): looked for in the band above the centre, as the key-controls overlay labels the
// tile from a few pixels up and left of its centre down.
bool dotOnTile(const Shot& shot, int x, int y) {
    for (int py = y - 12; py < y - 6; ++py)
        for (int px = x - 10; px <= x + 10; ++px)
            if (const Rgb p = shot.at(px, py); p.r >= 0xF0 && p.g <= 0x40 && p.b <= 0x40) return true;
    return false;
}

// The macro manager's tabs are pills in one row below the title (y 54 to 84): the centre of the
// `index`th, found by its edges, so that the labels' font does not matter; -1 when not found.
int tabCentre(const Shot& manager, int index) {
    constexpr int y = 69;
    const Rgb background = manager.at(8, y);
    int found = 0;
    for (int x = 16; x < manager.width() / 2; ++x) {
        if (same(manager.at(x, y), background)) continue;
        int end = x;
        while (end < manager.width() && !same(manager.at(end, y), background)) ++end;
        if (found++ == index) return (x + end) / 2;
        x = end;
    }
    return -1;
}

// Rows of the Logs tab with text in them: each is 44 pixels high from y 98, its activity and
// time stamp in light text on the dark list.
int logRowsShown(const Shot& manager) {
    int rows = 0;
    for (int top = 98; top + 44 < manager.height() - 100; top += 44, ++rows) {
        bool text = false;
        for (int y = top + 4; y < top + 40 && !text; ++y)
            for (int x = 20; x < 300 && !text; ++x) {
                const Rgb p = manager.at(x, y);
                text = p.r + p.g + p.b > 3 * 150;
            }
        if (!text) break;
    }
    return rows;
}

class PlayerSyncE2e : public TwoPlayers {
protected:
    std::unique_ptr<Player> leader_, follower_;
};

TEST_F(PlayerSyncE2e, TheLeadersKeyTouchesTheFollowersGuestAndTheMacroLogIsShared) {
    ASSERT_TRUE(openDisplay()) << "Xvfb did not start";
    Display* d = display_.get();
    // A macro of one shake, played by its shortcut while the leader syncs.
    const std::string macros = install_.data() + "/Engine/UserData/DiderOvozar/UserScripts";
    std::filesystem::create_directories(macros);
    tvxtest::writeFile(macros + "/Shake.json", R"({"Events": [{"EventType": "UiShake", "Timestamp": 0}]})");
    tvxtest::writeFile(macros + "/MetaData.json", R"({"Macros": [{"Acceleration": 1, "CreationTime": "20240506T070809",
        "DoNotShowWindowOnFinish": true, "LoopDuration": 0, "LoopInterval": 0, "LoopIterations": 1,
        "LoopType": "TillLoopNumber", "MergeConfigurations": [], "Name": "Shake", "RestartPlayer": false,
        "RestartPlayerAfterMinutes": 60, "Shortcut": "Ctrl + Alt + J", "StopOnHomeScreen": false}]})");

    leader_ = std::make_unique<Player>(std::vector<std::string>{"--instance", "Pie64"}, env_);
    ASSERT_TRUE(leader_->started());
    const Window leaderMain = boot(*leader_, "Pie64", 0);
    ASSERT_NE(leaderMain, 0u) << install_.log();

    // The Logs tab holds the leader's own start entry.
    XSetInputFocus(d, leaderMain, RevertToParent, CurrentTime);
    typeKeys(d, {XK_Control_L, XK_Shift_L}, XK_7);
    ASSERT_TRUE(waitUntil([&] { return shown(d, "Macro manager") != 0; })) << install_.log();
    int logsTab = -1;
    ASSERT_TRUE(waitUntil([&] { return (logsTab = tabCentre(Shot(d, shown(d, "Macro manager")), 2)) > 0; }));
    clickAt(d, shown(d, "Macro manager"), logsTab, 69);
    EXPECT_TRUE(waitUntil([&] { return logRowsShown(Shot(d, shown(d, "Macro manager"))) == 1; }))
        << "the leader's start entry";
    Shot(d, shown(d, "Macro manager"), "sync_macro_logs_one.png");

    // The follower's start entry reaches the leader's Logs tab through the shared file and call 2021.
    follower_ = std::make_unique<Player>(std::vector<std::string>{"--instance", "Pie64_1"}, env_);
    ASSERT_TRUE(follower_->started());
    const Window followerMain = boot(*follower_, "Pie64_1", kFollowerX);
    ASSERT_NE(followerMain, 0u) << install_.log();
    EXPECT_TRUE(waitUntil([&] { return loggedBy(install_, leader_->pid(), "plrMnsOnMacroLogsChangedClbk"); }))
        << install_.log();
    EXPECT_TRUE(waitUntil([&] { return logRowsShown(Shot(d, shown(d, "Macro manager"))) == 2; }))
        << "the follower's start entry in the leader's Logs tab";
    Shot(d, shown(d, "Macro manager"), "sync_macro_logs_two.png");
    const std::string log =
        tvxtest::readFile(install_.data() + "/Engine/UserData/DiderOvozar/UserScripts/MacroLogs.json");
    EXPECT_NE(log.find("\"Pie64_1\""), std::string::npos) << log;
    closeWindow(d, shown(d, "Macro manager"));
    ASSERT_TRUE(waitUntil([&] { return shown(d, "Macro manager") == 0; }));

    // The sync window lists the follower once the leader has heard it is ready and idle.
    ASSERT_TRUE(waitUntil([&] {
        return loggedBy(install_, leader_->pid(), "mnsOnPeerStateChanged: Pie64_1 state 2, Stopped");
    })) << install_.log();
    XSetInputFocus(d, leaderMain, RevertToParent, CurrentTime);
    typeKeys(d, {XK_Control_L, XK_Shift_L}, XK_9);
    ASSERT_TRUE(waitUntil([&] { return shown(d, "Sync operations") != 0; })) << install_.log();
    const Window syncWindow = shown(d, "Sync operations");
    // The first row's check box spans the row, below a hint of one or two lines: its label's
    // middle, found by its light text.
    int rowY = -1;
    ASSERT_TRUE(waitUntil([&] {
        const Shot s(d, syncWindow);
        auto lit = [&](int y) {
            for (int x = 30; x < 300; ++x)
                if (const Rgb p = s.at(x, y); p.r + p.g + p.b > 3 * 150) return true;
            return false;
        };
        int first = 90;
        while (first < 170 && !lit(first)) ++first;
        if (first == 170) return false;
        int last = first;
        while (last + 4 < 170 && (lit(last + 1) || lit(last + 2) || lit(last + 3) || lit(last + 4))) ++last;
        rowY = (first + last) / 2;
        return true;
    })) << "a row for the follower";
    clickAt(d, syncWindow, 200, rowY);
    {
        XWindowAttributes a;
        ASSERT_NE(XGetWindowAttributes(d, syncWindow, &a), 0);
        clickAt(d, syncWindow, a.width - 60, a.height - 34);  // "Start syncing"
    }
    ASSERT_TRUE(waitUntil([&] { return loggedBy(install_, leader_->pid(), "mnsSyncInstances: targets = Pie64_1"); }))
        << install_.log();
    ASSERT_TRUE(waitUntil([&] { return loggedBy(install_, follower_->pid(), "mnsSyncStart: following Pie64"); }))
        << install_.log();

    // Key 1 into the leader: its own tile 1 (centred at 220, 270) and the follower's show the dot.
    const Window followerView = tvxtest::largestMappedChild(d, followerMain);
    const Window leaderView = tvxtest::largestMappedChild(d, leaderMain);
    ASSERT_EQ(Shot(d, followerView).width(), kFbWidth) << "the follower shows its guest 1:1";
    ASSERT_EQ(Shot(d, leaderView).height(), kFbHeight);
    ASSERT_FALSE(dotOnTile(Shot(d, followerView), 220, 270));
    // The sync window took the keyboard: the leader's guest input is back once its window is
    // active again, which Qt reports after the focus change, maybe after a key typed at once.
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    const std::string activated = "[effectOnWindowActivate] active:1";
    const size_t activations = countBy(install_, leader_->pid(), activated);
    XSetInputFocus(d, leaderMain, RevertToParent, CurrentTime);
    XSync(d, False);
    if (focus != leaderMain) {
        ASSERT_TRUE(waitUntil([&] { return countBy(install_, leader_->pid(), activated) > activations; }))
            << install_.log();
    }
    typeKeys(d, {}, XK_1);
    EXPECT_TRUE(waitUntil([&] { return dotOnTile(Shot(d, followerView), 220, 270); }))
        << "the follower performed the leader's key\n"
        << install_.log();
    EXPECT_TRUE(waitUntil([&] { return dotOnTile(Shot(d, leaderView), 220, 270); })) << "and the leader itself";
    Shot(d, DefaultRootWindow(d), "sync_key_touch.png");
    EXPECT_TRUE(loggedBy(install_, follower_->pid(), "plrMnsSyncKeyEventClbk: key = "));
    EXPECT_FALSE(dotOnTile(Shot(d, followerView), 500, 270)) << "only tile 1";

    // One shake of the leader's (its shortcut) is one shake of the follower's.
    const std::string shake = "plrMnsSyncUiEventClbk: event = 5";
    typeKeys(d, {XK_Control_L, XK_Shift_L}, XK_3);
    EXPECT_TRUE(waitUntil([&] { return countBy(install_, follower_->pid(), shake) > 0; })) << install_.log();
    EXPECT_FALSE(
        waitUntil([&] { return countBy(install_, follower_->pid(), shake) > 1; }, std::chrono::milliseconds(2000)))
        << "one UI event 5 for one shake";
    // Played from a macro: one more, not one for the event and one for the shake it performs.
    typeKeys(d, {XK_Control_L, XK_Alt_L}, XK_j);
    EXPECT_TRUE(waitUntil([&] {
        return loggedBy(install_, leader_->pid(), "playback thread stopped, macroName: Shake");
    })) << install_.log();
    EXPECT_TRUE(waitUntil([&] { return countBy(install_, follower_->pid(), shake) > 1; })) << install_.log();
    EXPECT_FALSE(
        waitUntil([&] { return countBy(install_, follower_->pid(), shake) > 2; }, std::chrono::milliseconds(2000)))
        << "one UI event 5 for one played shake";

    ASSERT_TRUE(requestStop("Pie64_1"));
    EXPECT_EQ(follower_->waitExit(), 0);
    ASSERT_TRUE(requestStop("Pie64"));
    EXPECT_EQ(leader_->waitExit(), 0);
}

}  // namespace
