// Two players of one installation on one X server: the second one's start
// entry in the shared macro log shows in the first one's Logs tab, and the
// first one, leading an input sync started from its sync window, has its key
// of the launcher's key map touch the tile in the second one's guest.
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <filesystem>
#include <memory>

#include "PlayerRun.h"
#include "PrivateXServer.h"

// Last: Xlib's macros clash with the test framework's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "XWindows.h"

namespace {

using namespace e2e;

constexpr int kFbWidth = 1280, kFbHeight = 720;
// Wide enough for both players side by side, with the leader's sync window between them.
constexpr int kFollowerX = 1900;

template <typename F>
bool waitUntil(F&& done, std::chrono::milliseconds bound = 30s) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

// The lines of process `pid` that hold `text`: the log lines name their process after the time.
size_t countBy(const Installation& install, int pid, const std::string& text) {
    const std::string log = install.log(), tag = " " + std::to_string(pid) + " ";
    size_t n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
        const size_t begin = log.rfind('\n', at);
        n += log.substr(begin == std::string::npos ? 0 : begin + 1, 40).find(tag) != std::string::npos;
    }
    return n;
}

bool loggedBy(const Installation& install, int pid, const std::string& text) { return countBy(install, pid, text) > 0; }

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// What the screen shows in the window's rectangle, the overlays above the guest included;
// written to the screenshot folder under `png` when given.
class Shot {
public:
    Shot(Display* d, Window w, const char* png = nullptr) {
        XWindowAttributes a;
        if (w == 0 || XGetWindowAttributes(d, w, &a) == 0) return;
        int left = 0, top = 0;
        Window child = 0;
        XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &left, &top, &child);
        XImage* image = XGetImage(d, DefaultRootWindow(d), left, top, a.width, a.height, AllPlanes, ZPixmap);
        if (image == nullptr) return;
        w_ = a.width, h_ = a.height;
        rgb_.resize(static_cast<size_t>(w_) * h_);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                rgb_[static_cast<size_t>(y) * w_ + x] = {int(p >> 16) & 0xFF, int(p >> 8) & 0xFF, int(p) & 0xFF};
            }
        XDestroyImage(image);
        if (png == nullptr) return;
        std::vector<uint8_t> rgba;
        for (const Rgb& p : rgb_) rgba.insert(rgba.end(), {uint8_t(p.r), uint8_t(p.g), uint8_t(p.b), 255});
        std::filesystem::create_directories(TVX_SCREENSHOT_DIR);
        stbi_write_png((std::string(TVX_SCREENSHOT_DIR) + "/" + png).c_str(), w_, h_, 4, rgba.data(), w_ * 4);
    }
    int width() const { return w_; }
    int height() const { return h_; }
    Rgb at(int x, int y) const {
        return x >= 0 && y >= 0 && x < w_ && y < h_ ? rgb_[static_cast<size_t>(y) * w_ + x] : Rgb{};
    }
    // The touch dot (red 0xFF3030, told apart from the Camera tile's 0xEA4335) on the tile centred
    // at (x, y): looked for in the band above the centre, as the key-controls overlay labels the
    // tile from a few pixels up and left of its centre down.
    bool dotOnTile(int x, int y) const {
        for (int py = y - 12; py < y - 6; ++py)
            for (int px = x - 10; px <= x + 10; ++px)
                if (const Rgb p = at(px, py); p.r >= 0xF0 && p.g <= 0x40 && p.b <= 0x40) return true;
        return false;
    }

private:
    int w_ = 0, h_ = 0;
    std::vector<Rgb> rgb_;
};

bool same(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 12; }

void typeKeys(Display* d, std::initializer_list<KeySym> modifiers, KeySym key) {
    for (KeySym m : modifiers) XTestFakeKeyEvent(d, XKeysymToKeycode(d, m), True, CurrentTime);
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, key), True, CurrentTime);
    XFlush(d);
    std::this_thread::sleep_for(80ms);
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, key), False, CurrentTime);
    for (auto m = std::rbegin(modifiers); m != std::rend(modifiers); ++m)
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, *m), False, CurrentTime);
    XFlush(d);
}

void clickAt(Display* d, Window w, int x, int y) {
    int rx = 0, ry = 0;
    Window child = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &rx, &ry, &child);
    XTestFakeMotionEvent(d, DefaultScreen(d), rx, ry, CurrentTime);
    XFlush(d);
    std::this_thread::sleep_for(80ms);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XFlush(d);
    std::this_thread::sleep_for(80ms);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XFlush(d);
}

bool isMapped(Display* d, Window w) {
    XWindowAttributes a;
    return w != 0 && XGetWindowAttributes(d, w, &a) != 0 && a.map_state == IsViewable;
}

// The mapped top-level window of that title, or 0.
Window shown(Display* d, const char* title) {
    const Window w = tvxtest::findWindowByTitle(d, DefaultRootWindow(d), title);
    return isMapped(d, w) ? w : 0;
}

// As a window manager's close button closes a window.
void closeWindow(Display* d, Window w) {
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = w;
    close.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &close);
    XFlush(d);
}

// The display lacks a window manager: the player's window goes where the test puts it.
void placeAt(Display* d, Window w, int x, int y) {
    XMoveWindow(d, w, x, y);
    XSync(d, False);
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

using DisplayPtr = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

class PlayerSyncE2e : public testing::Test {
protected:
    // Fields are torn down last first: the display connection, the players, then Xvfb.
    Installation install_;
    tvxtest::PrivateXServer server_{"3300x1200x24"};
    std::vector<std::string> env_{"DISPLAY=" + server_.display(), "QT_QPA_PLATFORM=xcb"};
    std::unique_ptr<Player> leader_, follower_;
    DisplayPtr display_{nullptr, &XCloseDisplay};

    // Waits for `player` of `instance` to show the launcher, then places its window at (x, 0).
    Window boot(const Player& player, const char* instance, int x) {
        if (!waitUntil([&] { return loggedBy(install_, player.pid(), " " + std::string(instance) + " [Ready] "); },
                       kBootBound) ||
            !waitUntil(
                [&] {
                    return loggedBy(install_, player.pid(), "GCALL_CC_OnActivityDisplayed(1), com.tarvix.launcher");
                },
                kBootBound))
            return 0;
        Display* d = display_.get();
        Window main = 0;
        if (!waitUntil([&] { return (main = shown(d, instance)) != 0 && tvxtest::largestMappedChild(d, main) != 0; }))
            return 0;
        placeAt(d, main, x, 0);
        return main;
    }
};

TEST_F(PlayerSyncE2e, TheLeadersKeyTouchesTheFollowersGuestAndTheMacroLogIsShared) {
    ASSERT_FALSE(server_.display().empty()) << "Xvfb did not start";
    install_.addInstance("Pie64_1");
    display_.reset(XOpenDisplay(server_.display().c_str()));
    ASSERT_NE(display_, nullptr);
    Display* d = display_.get();
    tvxtest::toleratePassingWindows();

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
    ASSERT_FALSE(Shot(d, followerView).dotOnTile(220, 270));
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
    EXPECT_TRUE(waitUntil([&] { return Shot(d, followerView).dotOnTile(220, 270); }))
        << "the follower performed the leader's key\n"
        << install_.log();
    EXPECT_TRUE(waitUntil([&] { return Shot(d, leaderView).dotOnTile(220, 270); })) << "and the leader itself";
    Shot(d, DefaultRootWindow(d), "sync_key_touch.png");
    EXPECT_TRUE(loggedBy(install_, follower_->pid(), "plrMnsSyncKeyEventClbk: key = "));
    EXPECT_FALSE(Shot(d, followerView).dotOnTile(500, 270)) << "only tile 1";

    ASSERT_TRUE(requestStop("Pie64_1"));
    EXPECT_EQ(follower_->waitExit(), 0);
    ASSERT_TRUE(requestStop("Pie64"));
    EXPECT_EQ(leader_->waitExit(), 0);
}

}  // namespace
