// The player window as a new user meets it, on a private X server: bare (no
// window manager, no compositing manager) and on a desktop (openbox with
// xcompmgr). What the screen shows of the guest picture under the key-controls
// overlay, a click's touch dot, and the keys reaching the guest after each
// window closes.
#include <gtest/gtest.h>

// This program alone writes PNGs: the writer is compiled here.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#undef STB_IMAGE_WRITE_IMPLEMENTATION

#include <QImage>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "PlayerRun.h"
#include "guest/GuestBoot.h"

// Last: Xlib's macros clash with the names above.
#include "PlayerX.h"

extern char** environ;

namespace {

using namespace e2e;

constexpr int kFbWidth = 1280, kFbHeight = 720;

enum class Desk { Bare, Desktop };
const char* deskName(Desk d) { return d == Desk::Bare ? "bare" : "desktop"; }

// A program on the test's display (a window manager, a compositing manager),
// ended with the test.
class OnDisplay {
public:
    OnDisplay(const std::string& display, const char* program) {
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e)
            if (std::string(*e).rfind("DISPLAY=", 0) != 0) env.emplace_back(*e);
        env.push_back("DISPLAY=" + display);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        const char* argv[] = {program, nullptr};
        if (posix_spawnp(&pid_, program, nullptr, nullptr, const_cast<char* const*>(argv), envp.data()) != 0) pid_ = -1;
    }
    ~OnDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    OnDisplay(const OnDisplay&) = delete;
    OnDisplay& operator=(const OnDisplay&) = delete;
    bool started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

bool ownsSelection(Display* d, const char* name) { return XGetSelectionOwner(d, XInternAtom(d, name, False)) != None; }

// One player on its own display, booted to the launcher; on the desktop with
// openbox and xcompmgr running before it starts.
class Desktop {
public:
    Desktop(Installation& install, Desk desk) : install_(install), server_("1920x1200x24") {
        if (server_.display().empty()) return;
        display_ = XOpenDisplay(server_.display().c_str());
        if (display_ == nullptr) return;
        tvxtest::toleratePassingWindows();
        if (desk == Desk::Desktop) {
            wm_ = std::make_unique<OnDisplay>(server_.display(), "openbox");
            compositor_ = std::make_unique<OnDisplay>(server_.display(), "xcompmgr");
            if (!waitUntil([&] { return ownsSelection(display_, "WM_S0") && ownsSelection(display_, "_NET_WM_CM_S0"); },
                           20s))
                return;
        }
        player_ =
            std::make_unique<Player>(std::vector<std::string>{"--instance", "Pie64"},
                                     std::vector<std::string>{"DISPLAY=" + server_.display(), "QT_QPA_PLATFORM=xcb",
                                                              "HOME=" + install.data() + "/home"});
    }
    ~Desktop() {
        if (player_ && requestStop("Pie64")) player_->waitExit();
        player_.reset();
        if (display_ != nullptr) XCloseDisplay(display_);
    }
    // Waits for the launcher behind its overlay; false when it did not come.
    bool boot() {
        if (!player_ || !install_.waitLog(" Pie64 [Ready] ") ||
            !install_.waitLog("GCALL_CC_OnActivityDisplayed(1), com.tarvix.launcher"))
            return false;
        if (!waitUntil([&] {
                main_ = shown(display_, "Pie64");
                return main_ != 0 && view() != 0 && shown(display_, "Key controls overlay") != 0;
            }))
            return false;
        std::this_thread::sleep_for(1000ms);
        return true;
    }
    Display* display() const { return display_; }
    int pid() const { return player_ ? player_->pid() : 0; }
    Window main() const { return main_; }
    Window view() const { return tvxtest::largestMappedChild(display_, main_); }
    int stop() {
        if (!requestStop("Pie64")) return -1;
        const int code = player_->waitExit();
        player_.reset();
        return code;
    }

private:
    Installation& install_;
    tvxtest::PrivateXServer server_;
    Display* display_ = nullptr;
    std::unique_ptr<OnDisplay> wm_, compositor_;
    std::unique_ptr<Player> player_;
    Window main_ = 0;
};

// Percent of the view's pixels below its top third (where the clock may have
// turned) that show the launcher's own drawing, as the screen shows them.
int launcherShown(const Shot& shot) {
    tvxtest::guiApp();
    static const std::vector<uint8_t> home = guestDrawHomeScreen(kFbWidth, kFbHeight, "00:00", {});
    long hits = 0, total = 0;
    for (int y = kFbHeight / 3; y < std::min(kFbHeight, shot.height()); ++y)
        for (int x = 0; x < std::min(kFbWidth, shot.width()); ++x, ++total) {
            const uint8_t* e = &home[(static_cast<size_t>(y) * kFbWidth + x) * 4];
            hits += same(shot.at(x, y), Rgb{e[0], e[1], e[2]}, 24);
        }
    return total == 0 ? 0 : static_cast<int>(hits * 100 / total);
}

// The touch dot's red (0xFF3030), told apart from the Camera tile's (0xEA4335).
bool isDot(Rgb p) { return p.r >= 0xF0 && p.g <= 0x40 && p.b <= 0x40; }

class PlayerWindowE2e : public testing::TestWithParam<Desk> {
protected:
    Installation install_;
};

// The first screen: the launcher's tiles under their key labels, and a click's
// dot, on the screen itself (what the overlay lets through, composed or masked).
TEST_P(PlayerWindowE2e, TheLauncherAndAClicksDotShowThroughTheKeyControlsOverlay) {
    Desktop desk(install_, GetParam());
    ASSERT_TRUE(desk.boot()) << install_.log();
    Display* d = desk.display();
    const std::string name = std::string("first_screen_") + deskName(GetParam());
    int shown = 0;
    waitUntil([&] { return (shown = launcherShown(Shot(d, desk.view()))) >= 95; }, 10s);
    { Shot(d, DefaultRootWindow(d), (name + ".png").c_str()); }
    EXPECT_GE(shown, 95) << "the guest picture is seen through the overlay";

    // The second tile of the upper row; the dot is looked for up and left of its
    // centre, as its label sits right below it.
    clickAt(d, desk.view(), 500, 270);
    EXPECT_TRUE(waitUntil([&] { return isDot(Shot(d, desk.view()).at(494, 264)); }, 10s));
    { Shot(d, DefaultRootWindow(d), (name + "_click.png").c_str()); }
    EXPECT_EQ(desk.stop(), 0);
}

// Each window opened from the player and closed again gives the keys back to the
// player: the next game key taps its tile, with no click on the player first.
TEST_P(PlayerWindowE2e, AGameKeyActsAfterEachWindowCloses) {
    Desktop desk(install_, GetParam());
    ASSERT_TRUE(desk.boot()) << install_.log();
    Display* d = desk.display();
    XSetInputFocus(d, desk.main(), RevertToParent, CurrentTime);
    XSync(d, False);
    const auto keyReaches = [&](const char* after, KeySym key, int x, int y) {
        std::this_thread::sleep_for(500ms);
        typeKeys(d, {}, key);
        // The guest screen scaled to the view's size, which a closing window may have changed.
        EXPECT_TRUE(waitUntil(
            [&] {
                const Shot shot(d, desk.view());
                return isDot(shot.at(x * shot.width() / kFbWidth, y * shot.height() / kFbHeight));
            },
            10s))
            << "the key after " << after << " reached the guest";
        Shot(d, DefaultRootWindow(d),
             (std::string("key_after_") + after[0] + "_" + deskName(GetParam()) + ".png").c_str());
    };
    // The key taps the tile of its number; the dot is looked for up and left of the tile's
    // centre, beside its label.
    struct Case {
        const char* title;
        KeySym open, key;
        int x, y;
    } cases[] = {{"Settings", XK_I, XK_2, 494, 264}, {"Controls editor", XK_A, XK_4, 1054, 264}};
    for (const Case& c : cases) {
        typeKeys(d, {XK_Control_L, XK_Shift_L}, c.open);
        Window w = 0;
        ASSERT_TRUE(waitUntil([&] { return (w = shown(d, c.title)) != 0; })) << c.title;
        std::this_thread::sleep_for(700ms);
        closeWindow(d, w);
        ASSERT_TRUE(waitUntil([&] { return shown(d, c.title) == 0; })) << c.title;
        keyReaches(c.title, c.key, c.x, c.y);
    }
    // The recording pop-up from the side bar's button, closed by a click beside it (on the top bar).
    const size_t before = windowsOf(d, desk.pid()).size();
    XWindowAttributes a;
    ASSERT_NE(XGetWindowAttributes(d, desk.main(), &a), 0);
    clickAt(d, desk.main(), a.width - 16, 33 + 6 + 7 * 27 + 12);
    ASSERT_TRUE(waitUntil([&] { return windowsOf(d, desk.pid()).size() > before; })) << "the recording pop-up";
    std::this_thread::sleep_for(700ms);
    clickAt(d, desk.main(), 400, 17);
    ASSERT_TRUE(waitUntil([&] { return windowsOf(d, desk.pid()).size() == before; }));
    keyReaches("Recording pop-up", XK_5, 214, 444);
    EXPECT_EQ(desk.stop(), 0);
}

// The top bar's window buttons: minimise where a window manager can (the window
// iconic and given back), nothing where none runs, after which maximise and restore
// still return to the normal size.
TEST_P(PlayerWindowE2e, MinimizeMaximizeAndRestoreFromTheTopBar) {
    Desktop desk(install_, GetParam());
    ASSERT_TRUE(desk.boot()) << install_.log();
    Display* d = desk.display();
    const Window main = desk.main();
    const Size normal = sizeOf(d, main);
    // From the right: close, maximise or restore, minimise.
    const auto button = [&](int fromRight) {
        const Size now = sizeOf(d, main);
        clickAt(d, main, now.w - fromRight, 12);
    };
    button(67);
    if (GetParam() == Desk::Desktop) {
        EXPECT_TRUE(waitUntil([&] { return !isMapped(d, main); })) << "iconified by the window manager";
        // As a task bar gives it back: through the window manager.
        XEvent activate{};
        activate.xclient.type = ClientMessage;
        activate.xclient.window = main;
        activate.xclient.message_type = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
        activate.xclient.format = 32;
        activate.xclient.data.l[0] = 2;  // from a pager
        XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &activate);
        XSync(d, False);
        ASSERT_TRUE(waitUntil([&] { return isMapped(d, main); }));
    } else {
        std::this_thread::sleep_for(1000ms);
        EXPECT_TRUE(isMapped(d, main)) << "nothing to minimise it";
    }
    // Given back or never minimised, the window's state says so: maximise keeps the normal size
    // that restore returns to.
    std::this_thread::sleep_for(500ms);
    button(48);
    EXPECT_TRUE(waitUntil([&] { return sizeOf(d, main).w > normal.w; })) << "maximised";
    std::this_thread::sleep_for(700ms);
    { Shot(d, DefaultRootWindow(d), (std::string("maximised_") + deskName(GetParam()) + ".png").c_str()); }
    std::this_thread::sleep_for(500ms);
    button(48);
    EXPECT_TRUE(waitUntil([&] { return sizeOf(d, main).w == normal.w && sizeOf(d, main).h == normal.h; }))
        << "restored to " << normal.w << "x" << normal.h << ", not " << sizeOf(d, main).w << "x" << sizeOf(d, main).h;
    EXPECT_EQ(desk.stop(), 0);
}

// The stacking of the player window's children, bottom first.
std::vector<Window> childrenOf(Display* d, Window w) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    std::vector<Window> out;
    if (XQueryTree(d, w, &root, &parent, &children, &n) == 0) return out;
    out.assign(children, children + n);
    if (children != nullptr) XFree(children);
    return out;
}

// The window's _NET_WM_STATE holds `state`.
bool hasNetState(Display* d, Window w, const char* state) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM, &type, &format, &items,
                           &after, &data) == Success &&
        data != nullptr && format == 32) {
        const Atom wanted = XInternAtom(d, state, False);
        for (unsigned long i = 0; i < items; ++i) found |= reinterpret_cast<Atom*>(data)[i] == wanted;
    }
    if (data != nullptr) XFree(data);
    return found;
}

// The boss key hides the player and brings it back, pinned on top or not: the same
// window with the guest picture in it, the key labels above the picture, and a top bar that
// takes the next click.
TEST_P(PlayerWindowE2e, TheBossKeyBringsBackThePictureAndTheLabelsPinnedOrNot) {
    Desktop desk(install_, GetParam());
    ASSERT_TRUE(desk.boot()) << install_.log();
    Display* d = desk.display();
    const Window main = desk.main();
    const Window view = desk.view();
    const Window overlay = tvxtest::findWindowByTitle(d, main, "Key controls overlay");
    ASSERT_NE(overlay, 0u) << "the overlay is a child of the player window";
    const auto labelsAboveView = [&] {
        const std::vector<Window> order = childrenOf(d, main);
        const auto o = std::find(order.begin(), order.end(), overlay), v = std::find(order.begin(), order.end(), view);
        return isMapped(d, overlay) && o != order.end() && v != order.end() && o > v;
    };
    EXPECT_TRUE(labelsAboveView());
    const auto size = sizeOf(d, main);
    for (const bool pinned : {true, false}) {
        const std::string name = std::string("boss_key_") + (pinned ? "pinned_" : "") + deskName(GetParam());
        // The top bar's "Keep on top", left of the mini player's and the window buttons: on, then
        // off.
        const auto pinIs = [&] { return hasNetState(d, main, "_NET_WM_STATE_ABOVE") == pinned; };
        // One click, also the first after the window came back (the guest view takes the focus
        // from the window only once the button is up).
        clickAt(d, main, size.w - 117, 12);
        ASSERT_TRUE(waitUntil(pinIs, 5s)) << name << ": the top bar took the click";
        std::this_thread::sleep_for(500ms);
        typeKeys(d, {XK_Control_L, XK_Shift_L}, XK_X);
        ASSERT_TRUE(waitUntil([&] { return shown(d, "Pie64") == 0; })) << name << ": hidden";
        std::this_thread::sleep_for(700ms);
        typeKeys(d, {XK_Control_L, XK_Shift_L}, XK_X);
        ASSERT_TRUE(waitUntil([&] { return shown(d, "Pie64") != 0; })) << name << ": back";
        EXPECT_EQ(shown(d, "Pie64"), main) << name << ": the same window";
        EXPECT_EQ(desk.view(), view) << name << ": the same guest view inside it";
        int seen = 0;
        waitUntil([&] { return (seen = launcherShown(Shot(d, desk.view()))) >= 95; }, 10s);
        EXPECT_GE(seen, 95) << name << ": the guest picture";
        EXPECT_TRUE(waitUntil(labelsAboveView, 5s)) << name << ": the labels above the picture";
        EXPECT_TRUE(waitUntil([&] { return hasNetState(d, main, "_NET_WM_STATE_ABOVE") == pinned; }, 5s))
            << name << ": above while pinned";
        Shot(d, DefaultRootWindow(d), (name + ".png").c_str());
    }
    EXPECT_EQ(desk.stop(), 0);
}

// Drops the file `path` on the top-level window `target` at (x, y) of it, as a file manager
// does (XDND 5): enter and position, then, when the target accepts, the drop with the file's
// address served from the selection. True when the target accepted and finished.
bool dropFile(Display* d, Window target, int x, int y, const std::string& path) {
    const auto atom = [d](const char* name) { return XInternAtom(d, name, False); };
    const Window source = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom uris = atom("text/uri-list");
    XSetSelectionOwner(d, atom("XdndSelection"), source, CurrentTime);
    const auto send = [&](const char* type, long l1, long l2, long l3, long l4) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = target;
        e.xclient.message_type = atom(type);
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(source);
        e.xclient.data.l[1] = l1, e.xclient.data.l[2] = l2, e.xclient.data.l[3] = l3, e.xclient.data.l[4] = l4;
        XSendEvent(d, target, False, NoEventMask, &e);
        XFlush(d);
    };
    int rx = 0, ry = 0;
    Window child = 0;
    XTranslateCoordinates(d, target, DefaultRootWindow(d), x, y, &rx, &ry, &child);
    XTestFakeMotionEvent(d, DefaultScreen(d), rx, ry, CurrentTime);
    send("XdndEnter", 5L << 24, long(uris), 0, 0);
    send("XdndPosition", 0, (long(rx) << 16) | ry, CurrentTime, long(atom("XdndActionCopy")));
    bool status = false, accepted = false, dropped = false, finished = false;
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!finished && std::chrono::steady_clock::now() < end) {
        if (status && !accepted) break;
        if (status && accepted && !dropped) {
            send("XdndDrop", 0, CurrentTime, 0, 0);
            dropped = true;
        }
        if (XPending(d) == 0) {
            std::this_thread::sleep_for(20ms);
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == ClientMessage && e.xclient.window == source) {
            if (e.xclient.message_type == atom("XdndStatus")) status = true, accepted = (e.xclient.data.l[1] & 1) != 0;
            if (e.xclient.message_type == atom("XdndFinished")) finished = true;
        } else if (e.type == SelectionRequest) {
            const XSelectionRequestEvent& r = e.xselectionrequest;
            XEvent n{};
            n.xselection.type = SelectionNotify;
            n.xselection.requestor = r.requestor;
            n.xselection.selection = r.selection;
            n.xselection.target = r.target;
            n.xselection.time = r.time;
            n.xselection.property = r.property;
            if (r.target == atom("TARGETS")) {
                Atom list[] = {uris};
                XChangeProperty(d, r.requestor, r.property, XA_ATOM, 32, PropModeReplace,
                                reinterpret_cast<unsigned char*>(list), 1);
            } else {
                const std::string uri = "file://" + path + "\r\n";
                XChangeProperty(d, r.requestor, r.property, uris, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(uri.data()), int(uri.size()));
            }
            XSendEvent(d, r.requestor, False, NoEventMask, &n);
            XFlush(d);
        }
    }
    if (!accepted) send("XdndLeave", 0, 0, 0, 0);
    XDestroyWindow(d, source);
    XFlush(d);
    return accepted && finished;
}

// A file dropped anywhere on the player window goes to the guest: on the top bar, on the side
// bar and on the guest view (an APK is installed).
TEST_P(PlayerWindowE2e, AFileDroppedAnywhereOnThePlayerIsTaken) {
    Desktop desk(install_, GetParam());
    ASSERT_TRUE(desk.boot()) << install_.log();
    Display* d = desk.display();
    const Window main = desk.main();
    const std::string apk = install_.data() + "/dropped.apk";
    { std::ofstream(apk) << "PK"; }
    const Size size = sizeOf(d, main);
    struct Case {
        const char* where;
        int x, y;
    } cases[] = {
        {"guest view", size.w / 2, size.h / 2}, {"side bar", size.w - 16, size.h / 2}, {"top bar", size.w / 2, 12}};
    size_t taken = 0;
    for (const Case& c : cases) {
        EXPECT_TRUE(dropFile(d, main, c.x, c.y, apk)) << c.where << ": accepted";
        ++taken;
        EXPECT_TRUE(
            waitUntil([&] { return countBy(install_, desk.pid(), "Installing apk from drop file") >= taken; }, 10s))
            << c.where << ": installed";
        // The simulated guest refuses the two-byte APK: its modal message goes before the next drop.
        Window message = 0;
        ASSERT_TRUE(waitUntil([&] { return (message = shown(d, "Installation error")) != 0; })) << c.where;
        Shot(d, DefaultRootWindow(d),
             (std::string("dropped_on_") + c.where[0] + "_" + deskName(GetParam()) + ".png").c_str());
        closeWindow(d, message);
        ASSERT_TRUE(waitUntil([&] { return shown(d, "Installation error") == 0; })) << c.where;
        std::this_thread::sleep_for(300ms);
    }
    EXPECT_EQ(desk.stop(), 0);
}

// The volume pop-up's mute button shows its tooltip below itself, over the "Mute all instances"
// button; a quick click there still reaches that button and mutes this instance.
TEST_P(PlayerWindowE2e, MuteAllUnderTheMuteButtonsTooltipMutes) {
    Desktop desk(install_, GetParam());
    ASSERT_TRUE(desk.boot()) << install_.log();
    Display* d = desk.display();
    XWindowAttributes a;
    ASSERT_NE(XGetWindowAttributes(d, desk.main(), &a), 0);
    const std::vector<Window> before = windowsOf(d, desk.pid());
    const auto added = [&](const std::vector<Window>& old) {
        for (Window w : windowsOf(d, desk.pid()))
            if (std::find(old.begin(), old.end(), w) == old.end()) return w;
        return Window(0);
    };
    clickAt(d, desk.main(), a.width - 16, 33 + 6 + 12);
    Window popup = 0;
    ASSERT_TRUE(waitUntil([&] { return (popup = added(before)) != 0; })) << "the volume pop-up";
    std::this_thread::sleep_for(300ms);
    // Its content is 234 x 75, inside a shadow margin where a compositing manager runs.
    const Size size = sizeOf(d, popup);
    const int margin = (size.w - 234) / 2;
    int rx = 0, ry = 0;
    Window child = 0;
    XTranslateCoordinates(d, popup, DefaultRootWindow(d), margin + 23, margin + 23, &rx, &ry, &child);
    const std::vector<Window> withPopup = windowsOf(d, desk.pid());
    XTestFakeMotionEvent(d, DefaultScreen(d), rx, ry, CurrentTime);
    XFlush(d);
    ASSERT_TRUE(waitUntil([&] { return added(withPopup) != 0; }, 5s)) << "the mute button's tooltip";
    // A quick click: the press comes before the player has seen the pointer leave the mute button.
    XTranslateCoordinates(d, popup, DefaultRootWindow(d), margin + 76, margin + 53, &rx, &ry, &child);
    XTestFakeMotionEvent(d, DefaultScreen(d), rx, ry, CurrentTime);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XFlush(d);
    EXPECT_TRUE(install_.waitLog("plrMuteMediaClbk: mute = 1")) << install_.log();
    { Shot(d, DefaultRootWindow(d), (std::string("mute_all_") + deskName(GetParam()) + ".png").c_str()); }
    EXPECT_EQ(desk.stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(Desks, PlayerWindowE2e, testing::Values(Desk::Bare, Desk::Desktop),
                         [](const testing::TestParamInfo<Desk>& i) { return std::string(deskName(i.param)); });

}  // namespace
