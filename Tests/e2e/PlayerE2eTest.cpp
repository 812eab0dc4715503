// The player executable from start to exit: the boot to the home screen on a
// private X server, a fresh installation's icon and language, two players side
// by side, a killed player started again, and main's exit codes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "GuiTestSupport.h"
#include "PlayerRun.h"
#include "PrivateXServer.h"
#include "ZipWriter.h"
#include "guest/GuestBoot.h"
#include "xpl/Xmutex.h"

// Last: Xlib's macros clash with the test framework's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>
#include <X11/keysym.h>

#include "XWindows.h"

namespace {

using namespace e2e;
using testing::ElementsAreArray;

constexpr int kFbWidth = 1280, kFbHeight = 720;

// What main logs from its start to its exit, in order.
const std::vector<std::string> kStartAndTeardown = {
    "main: #################### Player state : launched with args: '--instance Pie64 '",
    "Initializing configuration ...",
    "Setting configuration instance ...",
    "Initializing cld ...",
    "VM Session id: 1",
    "Initializing ads width...",
    "Initializing ui ...",
    "Initializing input mapping ...",
    "Initializing graphics ...",
    "Initializing gfilter ...",
    "Initializing ipc ...",
    "Initializing csm ...",
    "Initializing launcher bridge ipc ...",
    "Initializing mns ...",
    "Initializing shortcuts ...",
    "Initializing audio models...",
    "Initialization complete",
    "Player state: ready",
    "main exec loop exited",
    "Releasing global instance lock",
    "Player state : Exiting err: 0, coreSvcErr: 0",
};

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// The renderer presents into the player's window: every player gets a display.
std::vector<std::string> onDisplay(const tvxtest::PrivateXServer& server) {
    return {"DISPLAY=" + server.display(), "QT_QPA_PLATFORM=xcb"};
}

Window guestView(Display* d, Window w) { return tvxtest::largestMappedChild(d, w); }

// The window's pixels as RGBA; written to the screenshot folder under `png` when given.
std::vector<uint8_t> grab(Display* display, Window window, int w, int h, const char* png) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    XImage* shot = XGetImage(display, window, 0, 0, w, h, AllPlanes, ZPixmap);
    if (shot == nullptr) return rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned long p = XGetPixel(shot, x, y);
            uint8_t* s = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            s[0] = static_cast<uint8_t>(p >> 16);
            s[1] = static_cast<uint8_t>(p >> 8);
            s[2] = static_cast<uint8_t>(p);
            s[3] = 255;
        }
    XDestroyImage(shot);
    if (png != nullptr) {
        std::filesystem::create_directories(TVX_SCREENSHOT_DIR);
        stbi_write_png((std::string(TVX_SCREENSHOT_DIR) + "/" + png).c_str(), w, h, 4, rgba.data(), w * 4);
    }
    return rgba;
}

// A child's rectangle in its parent.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};
std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << r.w << "x" << r.h << " at " << r.x << "," << r.y;
}
Rect rectOf(Display* d, Window w) {
    XWindowAttributes a;
    if (w == 0 || XGetWindowAttributes(d, w, &a) == 0) return {};
    return {a.x, a.y, a.width, a.height};
}

// Plays the window manager, which this display lacks: the state the window is
// in (_NET_WM_STATE, as a manager keeps it), then the place it gives it.
void wmPlace(Display* d, Window w, const std::vector<const char*>& states, int x, int y, int width, int height) {
    std::vector<Atom> atoms;
    for (const char* s : states) atoms.push_back(XInternAtom(d, s, False));
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
    XMoveResizeWindow(d, w, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSync(d, False);
}

// Pixels of the view that match the home screen scaled to the view's size
// (below its top third, where the clock may have turned), in percent.
int homeScreenMatch(const std::vector<uint8_t>& seen, int w, int h) {
    tvxtest::guiApp();
    const std::vector<uint8_t> home = guestDrawHomeScreen(kFbWidth, kFbHeight, "00:00", {});
    const QImage expected = QImage(home.data(), kFbWidth, kFbHeight, kFbWidth * 4, QImage::Format_RGBA8888)
                                .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGBA8888);
    long same = 0, total = 0;
    for (int y = h / 3; y < h; ++y)
        for (int x = 0; x < w; ++x, ++total) {
            const uint8_t* a = &seen[(static_cast<size_t>(y) * w + x) * 4];
            const uint8_t* b = expected.constScanLine(y) + x * 4;
            same += std::abs(a[0] - b[0]) <= 64 && std::abs(a[1] - b[1]) <= 64 && std::abs(a[2] - b[2]) <= 64;
        }
    return total == 0 ? 0 : static_cast<int>(same * 100 / total);
}

// Keys as XTest types them: the modifiers down first, up last.
void typeKeys(Display* d, std::initializer_list<KeySym> modifiers, KeySym key) {
    for (KeySym m : modifiers) XTestFakeKeyEvent(d, XKeysymToKeycode(d, m), True, CurrentTime);
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, key), True, CurrentTime);
    XFlush(d);
    std::this_thread::sleep_for(80ms);
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, key), False, CurrentTime);
    for (auto m = std::rbegin(modifiers); m != std::rend(modifiers); ++m)
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, *m), False, CurrentTime);
    XFlush(d);
    std::this_thread::sleep_for(80ms);
}

// The pointer to (x, y) of `w`.
void pointerTo(Display* d, Window w, int x, int y) {
    int rx = 0, ry = 0;
    Window child = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &rx, &ry, &child);
    XTestFakeMotionEvent(d, DefaultScreen(d), rx, ry, CurrentTime);
    XFlush(d);
}

// A left click at (x, y) of `w`.
void clickAt(Display* d, Window w, int x, int y) {
    pointerTo(d, w, x, y);
    std::this_thread::sleep_for(50ms);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XFlush(d);
    std::this_thread::sleep_for(50ms);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XFlush(d);
}

// The touch dot's red (0xFF3030), told apart from the Camera tile's (0xEA4335).
bool isDotPixel(const std::vector<uint8_t>& rgba, int w, int x, int y) {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
    return p[0] >= 0xF0 && p[1] <= 0x40 && p[2] <= 0x40;
}

template <typename F>
bool waitUntil(F&& done, std::chrono::milliseconds bound = 20s) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

// The top-level windows in stacking order, bottom first.
std::vector<Window> stacking(Display* d) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    std::vector<Window> out;
    if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n) == 0) return out;
    out.assign(children, children + n);
    if (children != nullptr) XFree(children);
    return out;
}

bool isMapped(Display* d, Window w) {
    XWindowAttributes a;
    return w != 0 && XGetWindowAttributes(d, w, &a) != 0 && a.map_state == IsViewable;
}

// The whole screen into the screenshot folder.
void grabScreen(Display* d, const char* png) {
    XWindowAttributes a;
    XGetWindowAttributes(d, DefaultRootWindow(d), &a);
    grab(d, DefaultRootWindow(d), a.width, a.height, png);
}

// A player on its own display, booted to the launcher, with a home folder of
// its own (pictures, desktop entries).
class BootedPlayer {
public:
    explicit BootedPlayer(Installation& install, std::vector<std::string> env = {})
        : install_(install), server_("1920x1200x24"), home_(install.data() + "/home") {
        std::filesystem::create_directories(home_);
        env.push_back("DISPLAY=" + server_.display());
        env.push_back("QT_QPA_PLATFORM=xcb");
        env.push_back("HOME=" + home_);
        player_ = std::make_unique<Player>(std::vector<std::string>{"--instance", "Pie64"}, env);
    }
    ~BootedPlayer() {
        if (display_ != nullptr) XCloseDisplay(display_);
    }
    // Waits for the launcher and finds the windows; false when it did not come.
    bool boot() {
        if (server_.display().empty() || !install_.waitLog(" Pie64 [Ready] ") ||
            !install_.waitLog("GCALL_CC_OnActivityDisplayed(1), com.tarvix.launcher"))
            return false;
        std::this_thread::sleep_for(1000ms);
        display_ = XOpenDisplay(server_.display().c_str());
        if (display_ == nullptr) return false;
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        main_ = tvxtest::findWindowByTitle(display_, DefaultRootWindow(display_), "Pie64");
        XSetInputFocus(display_, main_, RevertToParent, CurrentTime);
        XSync(display_, False);
        return main_ != 0 && view() != 0;
    }
    Display* display() const { return display_; }
    Window main() const { return main_; }
    Window view() const { return guestView(display_, main_); }
    const std::string& home() const { return home_; }
    const std::string& displayName() const { return server_.display(); }
    int stop() {
        if (!requestStop("Pie64")) return -1;
        return player_->waitExit();
    }

private:
    Installation& install_;
    tvxtest::PrivateXServer server_;
    std::string home_;
    std::unique_ptr<Player> player_;
    Display* display_ = nullptr;
    Window main_ = 0;
};

class PlayerE2e : public testing::Test {
protected:
    Installation install_;
};

TEST_F(PlayerE2e, BootsToTheHomeScreenInsideTheRenderRectangleAndStopsOverIpc) {
    tvxtest::PrivateXServer server("1920x1200x24");
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    Player player({"--instance", "Pie64"}, {"DISPLAY=" + server.display(), "QT_QPA_PLATFORM=xcb"});
    ASSERT_TRUE(player.started());
    ASSERT_TRUE(install_.waitLog(" Pie64 [Ready] ")) << install_.log();
    ASSERT_TRUE(install_.waitLog("createContext: context 1")) << "the launcher's stream reached the renderer";
    std::this_thread::sleep_for(1500ms);  // a frame after the window settled

    Display* display = XOpenDisplay(server.display().c_str());
    ASSERT_NE(display, nullptr);
    const Window main = tvxtest::findWindowByTitle(display, DefaultRootWindow(display), "Pie64");
    ASSERT_NE(main, 0u) << "no window titled with the instance's display name";
    const Window view = guestView(display, main);
    ASSERT_NE(view, 0u) << "the main window holds no guest view";
    // The guest's own drawing below its clocks (which may have turned since).
    tvxtest::guiApp();
    const std::vector<uint8_t> expected = guestDrawHomeScreen(kFbWidth, kFbHeight, "00:00", {});
    const int top = kFbHeight / 3;
    // On a loaded machine the window may still be settling into its size: the view is
    // grabbed again until it shows the guest 1:1, within a bound.
    long same = 0, total = 0;
    int w = 0, h = 0;
    const auto end = std::chrono::steady_clock::now() + 10s;
    do {
        XWindowAttributes a;
        ASSERT_NE(XGetWindowAttributes(display, view, &a), 0);
        w = std::min(a.width, kFbWidth), h = std::min(a.height, kFbHeight);
        ASSERT_GT(w, kFbWidth / 4);
        ASSERT_GT(h, kFbHeight / 4);
        const std::vector<uint8_t> seen = grab(display, view, w, h, "player_home.png");
        same = 0, total = 0;
        for (int y = top; y < h; ++y)
            for (int x = 0; x < w; ++x, ++total)
                same += std::memcmp(&seen[(static_cast<size_t>(y) * w + x) * 4],
                                    &expected[(static_cast<size_t>(y) * kFbWidth + x) * 4], 3) == 0;
        if (same > total * 99 / 100) break;
        std::this_thread::sleep_for(300ms);
    } while (std::chrono::steady_clock::now() < end);
    XWindowAttributes frame;
    ASSERT_NE(XGetWindowAttributes(display, main, &frame), 0);
    grab(display, main, frame.width, frame.height, "player_window.png");
    XCloseDisplay(display);
    EXPECT_GT(same, total * 99 / 100) << "the home screen's tiles and dock fill the guest view";

    ASSERT_TRUE(requestStop("Pie64"));
    EXPECT_EQ(player.waitExit(), 0);
    const std::string log = install_.log();
    EXPECT_THAT(inOrder(log, kStartAndTeardown), ElementsAreArray(kStartAndTeardown)) << log;
    EXPECT_THAT(log, testing::HasSubstr("VM is powered off")) << "the guest shut down and powered off";
}

// A brand-new installation: the pictures the player reads from the data folder are there, and
// a configuration without a locale boots in the system's language with the window's icon.
TEST_F(PlayerE2e, AFreshInstallationBootsWithItsPicturesAndLanguage) {
    for (const char* name : {"ProductLogo.png", "Mouse_cursor.png", "Moba_cursor.png", "Moba_cursor_right.png"}) {
        std::error_code ec;
        EXPECT_GT(std::filesystem::file_size(install_.data() + "/Client/Assets/" + name, ec), 0u) << name;
    }
    BootedPlayer player(install_);
    ASSERT_TRUE(player.boot()) << install_.log();
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    ASSERT_EQ(XGetWindowProperty(player.display(), player.main(), XInternAtom(player.display(), "_NET_WM_ICON", False),
                                 0, 2, False, XA_CARDINAL, &type, &format, &items, &after, &data),
              Success);
    std::vector<unsigned long> size;
    if (data != nullptr && format == 32)
        size.assign(reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + items);
    if (data != nullptr) XFree(data);
    EXPECT_EQ(size, (std::vector<unsigned long>{256, 256})) << "the logo is the window's icon";
    EXPECT_EQ(player.stop(), 0);
    const std::string log = install_.log();
    EXPECT_THAT(log, testing::ContainsRegex("setting locale : [a-z][a-z]-[A-Z][A-Z]\n"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("Failed to load translation")));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("no icon at")));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("cannot be read; the system cursor is used")));
}

// Resized, maximised, full screen and restored: the guest view keeps to the
// render rectangle, letterboxed to the guest's aspect in every size (a window
// manager that keeps no aspect, or none), and the renderer scales the whole
// guest screen into it.
TEST_F(PlayerE2e, TheGuestViewFollowsTheWindowAndShowsTheWholeGuestScreen) {
    tvxtest::PrivateXServer server("1920x1200x24");
    ASSERT_FALSE(server.display().empty());
    Player player({"--instance", "Pie64"}, onDisplay(server));
    ASSERT_TRUE(install_.waitLog(" Pie64 [Ready] ")) << install_.log();
    ASSERT_TRUE(install_.waitLog("createContext: context 1"));
    std::this_thread::sleep_for(1500ms);

    Display* display = XOpenDisplay(server.display().c_str());
    ASSERT_NE(display, nullptr);
    const Window main = tvxtest::findWindowByTitle(display, DefaultRootWindow(display), "Pie64");
    ASSERT_NE(main, 0u);
    // The first window shows the guest 1:1, so its view gives the bars' widths.
    const Rect start = rectOf(display, guestView(display, main)), frame = rectOf(display, main);
    ASSERT_EQ(start.w, kFbWidth);
    ASSERT_EQ(start.h, kFbHeight);
    const int left = start.x, top = start.y, right = frame.w - start.x - start.w, bottom = frame.h - start.y - start.h;
    const float aspect = float(kFbWidth) / float(kFbHeight);

    struct Step {
        const char* name;
        std::vector<const char*> states;
        int x, y, w, h;
    };
    const std::vector<Step> steps = {
        {"resized_960x560", {}, 100, 100, 960, 560},
        {"resized_1600x900", {}, 50, 50, 1600, 900},
        {"resized_tall_800x900", {}, 50, 50, 800, 900},
        {"resized_wide_1800x600", {}, 50, 50, 1800, 600},
        {"maximised", {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}, 0, 0, 1920, 1200},
        {"full_screen", {"_NET_WM_STATE_FULLSCREEN"}, 0, 0, 1920, 1200},
        {"restored", {}, 100, 100, 960, 560},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        wmPlace(display, main, step.states, step.x, step.y, step.w, step.h);
        Rect want{left, top, step.w - left - right, step.h - top - bottom};
        {  // letterboxed in every size: the window manager keeps no aspect here
            if (float(want.h) * aspect > float(want.w)) {
                const int h = int(float(want.w) / aspect);
                want.y += (want.h - h) / 2;
                want.h = h;
            } else {
                const int w = int(float(want.h) * aspect);
                want.x += (want.w - w) / 2;
                want.w = w;
            }
        }
        Rect seen;
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (!((seen = rectOf(display, guestView(display, main))) == want) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(100ms);
        EXPECT_EQ(seen, want);
        std::this_thread::sleep_for(700ms);  // the renderer has drawn the last frame at the new size
        const std::string png = std::string("player_") + step.name + ".png";
        const std::vector<uint8_t> view = grab(display, guestView(display, main), seen.w, seen.h, nullptr);
        EXPECT_GE(homeScreenMatch(view, seen.w, seen.h), 90) << "the whole home screen, scaled into the view";
        grab(display, main, step.w, step.h, png.c_str());
    }
    XCloseDisplay(display);
    ASSERT_TRUE(requestStop("Pie64"));
    EXPECT_EQ(player.waitExit(), 0);
}

// The boot screen stays in sight until the guest's first frame; the guest view
// shows from then on.
TEST_F(PlayerE2e, TheBootScreenShowsUntilTheGuestsFirstFrame) {
    tvxtest::PrivateXServer server("1920x1200x24");
    ASSERT_FALSE(server.display().empty());
    Player player({"--instance", "Pie64"}, onDisplay(server));
    Display* display = XOpenDisplay(server.display().c_str());
    ASSERT_NE(display, nullptr);
    // The player makes and drops windows while the tree is walked.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Window main = 0;
    const auto end = std::chrono::steady_clock::now() + kBootBound;
    while (std::chrono::steady_clock::now() < end) {
        main = tvxtest::findWindowByTitle(display, DefaultRootWindow(display), "Pie64");
        XWindowAttributes a;
        if (main != 0 && XGetWindowAttributes(display, main, &a) != 0 && a.map_state == IsViewable) break;
        main = 0;
        std::this_thread::sleep_for(50ms);
    }
    ASSERT_NE(main, 0u) << install_.log();
    // Until the frame has drawn itself (its loop runs once start-up is done) or the guest's frame came.
    const Rect frame = rectOf(display, main);
    const std::string firstFrame = "the guest's first frame replaces the boot screen";
    auto logoPixels = [](const std::vector<uint8_t>& shot) {  // the boot screen's accent-coloured logo
        long n = 0;
        for (size_t i = 0; i < shot.size(); i += 4) n += shot[i] == 0x1A && shot[i + 1] == 0x90 && shot[i + 2] == 0xFF;
        return n;
    };
    std::vector<uint8_t> boot;
    bool framed = false, coveredEarly = false;
    long logo = 0;
    const auto drawn = std::chrono::steady_clock::now() + 30s;
    do {
        std::this_thread::sleep_for(50ms);
        // The view first: the player logs the first frame before it shows the view.
        const bool viewShown = guestView(display, main) != 0;
        framed = install_.log().find(firstFrame) != std::string::npos;
        coveredEarly = coveredEarly || (viewShown && !framed);
        if (!framed) {
            boot = grab(display, main, frame.w, frame.h, nullptr);
            logo = logoPixels(boot);
        }
    } while (!framed && logo < 2000 && std::chrono::steady_clock::now() < drawn);
    EXPECT_FALSE(coveredEarly) << "a guest view over the boot screen before the guest's first frame";
    if (!boot.empty())
        stbi_write_png((std::string(TVX_SCREENSHOT_DIR) + "/player_boot.png").c_str(), frame.w, frame.h, 4, boot.data(),
                       frame.w * 4);
    // A guest that draws before the frame's first render leaves no boot screen to see
    // (the window test's boot screenshot covers it then).
    if (!framed) {
        EXPECT_GE(logo, 2000) << "the boot screen's logo is in sight";
    }

    ASSERT_TRUE(install_.waitLog("the guest's first frame replaces the boot screen")) << install_.log();
    // Boot completion's relayout nudges the view's bottom inset by two pixels and back
    // about now (a view seen then is briefly 1276x718): the size it settles to is checked.
    Rect view;
    const auto shown = std::chrono::steady_clock::now() + 20s;
    while (((view = rectOf(display, guestView(display, main))).w != kFbWidth || view.h != kFbHeight) &&
           std::chrono::steady_clock::now() < shown)
        std::this_thread::sleep_for(100ms);
    EXPECT_EQ(view.w, kFbWidth);
    EXPECT_EQ(view.h, kFbHeight);
    XCloseDisplay(display);
    ASSERT_TRUE(requestStop("Pie64"));
    EXPECT_EQ(player.waitExit(), 0);
}

TEST_F(PlayerE2e, TwoInstancesRunAtOnceAndAThirdStartHandsOver) {
    install_.addInstance("Pie64_1");
    tvxtest::PrivateXServer server("1920x1200x24");
    ASSERT_FALSE(server.display().empty());
    Player first({"--instance", "Pie64"}, onDisplay(server));
    Player second({"--instance", "Pie64_1"}, onDisplay(server));
    ASSERT_TRUE(install_.waitLog(" Pie64 [Ready] ")) << install_.log();
    ASSERT_TRUE(install_.waitLog(" Pie64_1 [Ready] ")) << install_.log();

    Player again({"--instance", "Pie64"}, onDisplay(server));
    EXPECT_EQ(again.waitExit(), 114) << "the running player took the command";

    ASSERT_TRUE(requestStop("Pie64_1"));
    EXPECT_EQ(second.waitExit(), 0);
    ASSERT_TRUE(requestStop("Pie64"));
    EXPECT_EQ(first.waitExit(), 0);
    EXPECT_EQ(count(install_.log(), "Player state : Exiting err: 0, coreSvcErr: 0"), 2u);
}

// The player started after the kill also exits cleanly: its machine's power-off
// once unmapped the graphics slots under a renderer thread still at work.
TEST_F(PlayerE2e, AKilledPlayerStartsAgainWithoutCleanUp) {
    tvxtest::PrivateXServer server("1920x1200x24");
    ASSERT_FALSE(server.display().empty());
    {
        Player first({"--instance", "Pie64"}, onDisplay(server));
        ASSERT_TRUE(install_.waitLog(" Pie64 [Ready] ")) << install_.log();
        first.kill();
    }
    Player second({"--instance", "Pie64"}, onDisplay(server));
    ASSERT_TRUE(install_.waitLog("VM Session id: 2")) << install_.log();
    const auto end = std::chrono::steady_clock::now() + kBootBound;
    while (count(install_.log(), "Player state: ready") < 2 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(100ms);
    ASSERT_EQ(count(install_.log(), "Player state: ready"), 2u) << install_.log();
    ASSERT_TRUE(requestStop("Pie64"));
    EXPECT_EQ(second.waitExit(), 0);
}

// The installer's key map of the launcher: key 1 taps the first tile, key 6 the
// second of the lower row; the guest draws a dot where each touch lands.
TEST_F(PlayerE2e, AKeyOfTheLaunchersKeyMapTouchesItsTile) {
    tvxtest::PrivateXServer server("1920x1200x24");
    ASSERT_FALSE(server.display().empty());
    Player player({"--instance", "Pie64"}, onDisplay(server));
    ASSERT_TRUE(install_.waitLog(" Pie64 [Ready] ")) << install_.log();
    ASSERT_TRUE(install_.waitLog("GCALL_CC_OnActivityDisplayed(1), com.tarvix.launcher")) << install_.log();
    std::this_thread::sleep_for(1000ms);

    Display* display = XOpenDisplay(server.display().c_str());
    ASSERT_NE(display, nullptr);
    const Window main = tvxtest::findWindowByTitle(display, DefaultRootWindow(display), "Pie64");
    ASSERT_NE(main, 0u);
    const Window view = guestView(display, main);
    ASSERT_NE(view, 0u);
    XSetInputFocus(display, main, RevertToParent, CurrentTime);
    for (KeySym key : {XK_1, XK_6}) {
        const KeyCode code = XKeysymToKeycode(display, key);
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XFlush(display);
        std::this_thread::sleep_for(100ms);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        XFlush(display);
    }
    // Tile centres of the 1280x720 home screen (the key map's percentages).
    struct Spot {
        int x, y;
        bool touched;
    };
    const Spot spots[] = {{220, 270, true}, {500, 450, true}, {500, 270, false}, {780, 450, false}};
    auto isDot = [](const uint8_t* p) { return p[0] > 0xE0 && p[1] < 0x60 && p[2] < 0x60; };
    std::vector<uint8_t> seen;
    const auto end = std::chrono::steady_clock::now() + 10s;
    bool both = false;
    while (!both && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(200ms);
        seen = grab(display, view, kFbWidth, kFbHeight, nullptr);
        both = isDot(&seen[(264 * kFbWidth + 214) * 4]) && isDot(&seen[(444 * kFbWidth + 494) * 4]);
    }
    grab(display, view, kFbWidth, kFbHeight, "player_key_touch.png");
    XCloseDisplay(display);
    // Up and left of each centre: the key-controls overlay labels each tile right below its centre.
    for (const Spot& s : spots)
        EXPECT_EQ(isDot(&seen[(static_cast<size_t>(s.y - 6) * kFbWidth + s.x - 6) * 4]), s.touched)
            << s.x << "," << s.y;

    ASSERT_TRUE(requestStop("Pie64"));
    EXPECT_EQ(player.waitExit(), 0);
}

// A macro from the manager window: "Record new macro", the key "1" of the launcher's key map
// (tile 1's touch dot), the top bar's stop saves "Macro (1)"; a drag pushes the dot out of
// the guest's dot list, and the row's play button brings it back.
TEST_F(PlayerE2e, ARecordedKeyReplaysAsItsTilesTouch) {
    BootedPlayer p(install_);
    ASSERT_TRUE(p.boot()) << install_.log();
    Display* d = p.display();
    const Window view = p.view();
    auto isDot = [](const std::vector<uint8_t>& rgba, int x, int y) {
        const uint8_t* px = &rgba[(static_cast<size_t>(y) * kFbWidth + x) * 4];
        return px[0] > 0xE0 && px[1] < 0x60 && px[2] < 0x60;
    };
    // Up and right of tile 1's centre (220, 270): the overlay labels the tile below it, and
    // the manager window, once back, may reach over the tile's left half (a grab of the view
    // is undefined where another window covers it).
    auto tileDot = [&] { return isDot(grab(d, view, kFbWidth, kFbHeight, nullptr), 226, 264); };
    auto managerWindow = [&] { return tvxtest::findWindowByTitle(d, DefaultRootWindow(d), "Macro manager"); };

    typeKeys(d, {XK_Control_L, XK_Shift_L}, XK_7);
    ASSERT_TRUE(waitUntil([&] { return isMapped(d, managerWindow()); }, 10s)) << install_.log();
    const Window manager = managerWindow();
    grabScreen(d, "macro_manager_empty.png");
    const Rect m = rectOf(d, manager);
    clickAt(d, manager, 77, m.h - 30);  // "Record new macro"
    ASSERT_TRUE(install_.waitLog("mnsOnMacroRecordClick: recording a new macro", 20s)) << install_.log();
    ASSERT_TRUE(waitUntil([&] { return !isMapped(d, managerWindow()); }, 5s));
    XSetInputFocus(d, p.main(), RevertToParent, CurrentTime);
    XSync(d, False);
    std::this_thread::sleep_for(500ms);
    typeKeys(d, {}, XK_1);
    ASSERT_TRUE(waitUntil(tileDot, 10s)) << "the recorded key is performed as it is recorded";
    grabScreen(d, "macro_recording_strip.png");
    const Rect main = rectOf(d, p.main());
    // The strip's stop button; the top bar shows the strip a moment after the recording began,
    // which a loaded machine may stretch: one more click when the first found nothing there.
    clickAt(d, p.main(), main.w - 181, 17);
    if (!install_.waitLog("mnsOnMacroStop, macroStateBeforeStop: recording", 10s))
        clickAt(d, p.main(), main.w - 181, 17);
    ASSERT_TRUE(install_.waitLog("mnsOnMacroStop: saved Macro (1) with")) << install_.log();
    ASSERT_TRUE(waitUntil([&] { return isMapped(d, managerWindow()); }, 10s)) << "the manager shows the new macro";

    pointerTo(d, view, 400, 610);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    for (int x = 420; x <= 1260; x += 20) {
        pointerTo(d, view, x, 610);
        std::this_thread::sleep_for(30ms);
    }
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XFlush(d);
    ASSERT_TRUE(waitUntil([&] { return !tileDot(); }, 10s)) << "the drag's dots replaced the tile's";

    clickAt(d, managerWindow(), rectOf(d, managerWindow()).w - 64, 118);  // the row's play button
    ASSERT_TRUE(install_.waitLog("playback thread stopped, macroName: Macro (1)")) << install_.log();
    EXPECT_TRUE(waitUntil(tileDot, 10s)) << "the replayed key touches tile 1 again\n" << install_.log();
    grab(d, view, kFbWidth, kFbHeight, "macro_replayed_touch.png");
    EXPECT_EQ(p.stop(), 0);
}

// The key-map editor from Ctrl+Shift+A: tile 1's Tap dragged by its key to an empty spot and saved
// lands in the user's key-map file, and after the editor closes the key "1" touches the new spot.
TEST_F(PlayerE2e, ATapMovedInTheEditorAndSavedMovesItsKeysTouch) {
    BootedPlayer p(install_);
    ASSERT_TRUE(p.boot()) << install_.log();
    Display* d = p.display();
    const Rect before = rectOf(d, p.main());
    auto editorWindow = [&] { return tvxtest::findWindowByTitle(d, DefaultRootWindow(d), "Controls editor"); };
    typeKeys(d, {XK_Control_L, XK_Shift_L}, XK_A);
    ASSERT_TRUE(waitUntil([&] { return isMapped(d, editorWindow()); }, 20s)) << install_.log();
    // The player window shrinks or grows beside the panel, and the editor covers it and the panel.
    Window editor = editorWindow();
    Rect e;
    ASSERT_TRUE(waitUntil([&] {
        const Rect m = rectOf(d, p.main());
        e = rectOf(d, editor);
        return !(m == before) && e.w == m.w + 226 && e.h == m.h && e.x == m.x && e.y == m.y;
    })) << rectOf(d, p.main())
        << " / " << rectOf(d, editor);
    // The guest picture inside the editor: the player window's frame is 1 px left and bottom, 33 px
    // top and right.
    const double gx = 1, gy = 33, gw = e.w - 226 - 34, gh = e.h - 34;
    const double toX = 71.7, toY = 75.2;
    const int x0 = static_cast<int>(gx + gw * 17.19 / 100), y0 = static_cast<int>(gy + gh * 37.5 / 100);
    const int x1 = static_cast<int>(gx + gw * toX / 100), y1 = static_cast<int>(gy + gh * toY / 100);
    // Tile 1's item in its place: its key field's light face beside the key's text.
    ASSERT_TRUE(waitUntil([&] {
        const std::vector<uint8_t> px = grab(d, editor, e.w, e.h, nullptr);
        const uint8_t* at = &px[(static_cast<size_t>(y0) * e.w + x0 - 9) * 4];
        return at[0] > 0xC0 && at[1] > 0xC0 && at[2] > 0xC0;
    })) << "no key field at "
        << x0 << "," << y0;
    grabScreen(d, "editor_open.png");
    pointerTo(d, editor, x0, y0);
    std::this_thread::sleep_for(200ms);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XFlush(d);
    std::this_thread::sleep_for(200ms);
    for (int i = 1; i <= 60; ++i) {
        pointerTo(d, editor, x0 + (x1 - x0) * i / 60, y0 + (y1 - y0) * i / 60);
        std::this_thread::sleep_for(20ms);
    }
    std::this_thread::sleep_for(300ms);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XFlush(d);
    // Save, at the panel's foot, lights up with the edit; the user's key-map file takes the new place.
    const int saveX = e.w - 226 + 166, saveY = e.h - 24;
    ASSERT_TRUE(waitUntil([&] {
        const std::vector<uint8_t> px = grab(d, editor, e.w, e.h, nullptr);
        return px[(static_cast<size_t>(saveY) * e.w + saveX - 30) * 4 + 2] > 0xC8;
    })) << "Save is not enabled";
    grabScreen(d, "editor_tap_moved.png");
    const std::string user = install_.data() + "/Engine/UserData/DiderOvozar/UserFiles/com.tarvix.launcher.cfg";
    clickAt(d, editor, saveX, saveY);
    double savedX = 0, savedY = 0;
    ASSERT_TRUE(waitUntil([&] {
        std::error_code ec;
        if (!std::filesystem::exists(user, ec)) return false;
        const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(tvxtest::readFile(user))).object();
        for (const QJsonValue scheme : root.value(QStringLiteral("ControlSchemes")).toArray()) {
            const QJsonObject s = scheme.toObject();
            if (s.value(QStringLiteral("BuiltIn")).toBool() || !s.value(QStringLiteral("Selected")).toBool()) continue;
            const QJsonObject tap = s.value(QStringLiteral("GameControls")).toArray().at(0).toObject();
            savedX = tap.value(QStringLiteral("X")).toDouble();
            savedY = tap.value(QStringLiteral("Y")).toDouble();
            return true;
        }
        return false;
    })) << "no user scheme in "
        << user << "\n"
        << install_.log();
    // The drag's first step (its threshold) is not followed: a few pixels short at most.
    EXPECT_NEAR(savedX, toX, 1.5);
    EXPECT_NEAR(savedY, toY, 1.5);

    // Closed: the player window back as it was, and "1" touches the new place.
    clickAt(d, editor, e.w - 226 + 205, 22);
    ASSERT_TRUE(waitUntil([&] { return !isMapped(d, editorWindow()) && rectOf(d, p.main()) == before; }))
        << rectOf(d, p.main()) << " (was " << before << ")";
    std::this_thread::sleep_for(500ms);
    XSetInputFocus(d, p.main(), RevertToParent, CurrentTime);
    XSync(d, False);
    std::this_thread::sleep_for(300ms);
    typeKeys(d, {}, XK_1);
    const Window view = p.view();
    // Up and left of the touch's centre: the overlay labels it right below.
    const int tx = static_cast<int>(kFbWidth * savedX / 100) - 6, ty = static_cast<int>(kFbHeight * savedY / 100) - 6;
    std::vector<uint8_t> seen;
    EXPECT_TRUE(waitUntil([&] {
        seen = grab(d, view, kFbWidth, kFbHeight, nullptr);
        return isDotPixel(seen, kFbWidth, tx, ty);
    })) << "the touch at "
        << savedX << "," << savedY;
    grab(d, view, kFbWidth, kFbHeight, "editor_moved_key_touch.png");
    EXPECT_FALSE(isDotPixel(seen, kFbWidth, 220 - 6, 270 - 6)) << "not on tile 1";
    EXPECT_EQ(p.stop(), 0);
}

// Binding a key in the running player's editor: tile 1's key field clicked, then F11 and Ctrl+Shift+M
// typed. Neither goes full screen nor mutes: each binds, and Save keeps the last one.
TEST_F(PlayerE2e, ShortcutKeysTypedIntoAnEditorKeyFieldBindInsteadOfRunning) {
    BootedPlayer p(install_);
    ASSERT_TRUE(p.boot()) << install_.log();
    Display* d = p.display();
    auto editorWindow = [&] { return tvxtest::findWindowByTitle(d, DefaultRootWindow(d), "Controls editor"); };
    typeKeys(d, {XK_Control_L, XK_Shift_L}, XK_A);
    ASSERT_TRUE(waitUntil([&] { return isMapped(d, editorWindow()); }, 20s)) << install_.log();
    Window editor = editorWindow();
    Rect e;
    ASSERT_TRUE(waitUntil([&] {
        const Rect m = rectOf(d, p.main());
        e = rectOf(d, editor);
        return e.w == m.w + 226 && e.h == m.h && e.x == m.x && e.y == m.y;
    }));
    const double gw = e.w - 226 - 34, gh = e.h - 34;
    const int x0 = static_cast<int>(1 + gw * 17.19 / 100), y0 = static_cast<int>(33 + gh * 37.5 / 100);
    ASSERT_TRUE(waitUntil([&] {
        const std::vector<uint8_t> px = grab(d, editor, e.w, e.h, nullptr);
        const uint8_t* at = &px[(static_cast<size_t>(y0) * e.w + x0 - 9) * 4];
        return at[0] > 0xC0 && at[1] > 0xC0 && at[2] > 0xC0;
    })) << "no key field at "
        << x0 << "," << y0;
    const Rect shown = rectOf(d, p.main());
    clickAt(d, editor, x0, y0);
    std::this_thread::sleep_for(300ms);
    typeKeys(d, {}, XK_F11);
    typeKeys(d, {XK_Control_L, XK_Shift_L}, XK_M);
    std::this_thread::sleep_for(500ms);
    grabScreen(d, "editor_key_bound.png");
    EXPECT_TRUE(isMapped(d, editor));
    EXPECT_EQ(rectOf(d, p.main()), shown) << "not full screen";
    const int saveX = e.w - 226 + 166, saveY = e.h - 24;
    clickAt(d, editor, saveX, saveY);
    const std::string user = install_.data() + "/Engine/UserData/DiderOvozar/UserFiles/com.tarvix.launcher.cfg";
    std::string key;
    ASSERT_TRUE(waitUntil([&] {
        std::error_code ec;
        if (!std::filesystem::exists(user, ec)) return false;
        const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(tvxtest::readFile(user))).object();
        for (const QJsonValue scheme : root.value(QStringLiteral("ControlSchemes")).toArray()) {
            const QJsonObject s = scheme.toObject();
            if (s.value(QStringLiteral("BuiltIn")).toBool() || !s.value(QStringLiteral("Selected")).toBool()) continue;
            key = s.value(QStringLiteral("GameControls"))
                      .toArray()
                      .at(0)
                      .toObject()
                      .value(QStringLiteral("Key"))
                      .toString()
                      .toStdString();
            return true;
        }
        return false;
    })) << install_.log();
    EXPECT_EQ(key, "Shift + M") << "the last two keys held";
    EXPECT_EQ(p.stop(), 0);
}

// Rotating with the editor open: the editor follows the turned window with its panel on the screen,
// and closing it restores the old height in the new aspect.
TEST_F(PlayerE2e, RotatingWithTheEditorOpenRefitsItAndTheWindowItRestores) {
    BootedPlayer p(install_);
    ASSERT_TRUE(p.boot()) << install_.log();
    Display* d = p.display();
    const Rect before = rectOf(d, p.main());
    auto editorWindow = [&] { return tvxtest::findWindowByTitle(d, DefaultRootWindow(d), "Controls editor"); };
    typeKeys(d, {XK_Control_L, XK_Shift_L}, XK_A);
    ASSERT_TRUE(waitUntil([&] { return isMapped(d, editorWindow()); }, 20s)) << install_.log();
    const Window editor = editorWindow();
    std::this_thread::sleep_for(500ms);
    typeKeys(d, {XK_Control_L, XK_Shift_L}, XK_4);
    ASSERT_TRUE(install_.waitLog("hcallOnOrientationChangedClbk : orientation = 1", 20s)) << install_.log();
    Rect m, e;
    EXPECT_TRUE(waitUntil([&] {
        m = rectOf(d, p.main());
        e = rectOf(d, editor);
        return m.h > m.w && e.w == m.w + 226 && e.h == m.h && e.x == m.x && e.y == m.y;
    })) << m
        << " / " << e;
    EXPECT_LE(e.x + e.w, 1920) << "the panel stays on the screen";
    grabScreen(d, "editor_rotated.png");
    clickAt(d, editor, e.w - 226 + 205, 22);  // the panel's close button
    Rect restored;
    EXPECT_TRUE(waitUntil([&] {
        restored = rectOf(d, p.main());
        return !isMapped(d, editorWindow()) && restored.h == before.h && restored.w < restored.h;
    })) << restored
        << " (was " << before << ")";
    EXPECT_EQ(p.stop(), 0);
}

// The pointer through the player window: a left click on a tile puts the
// guest's touch dot under the cursor, a drag draws its path, and a wheel notch
// drags upward from the pointer (the launcher's Scroll control).
TEST_F(PlayerE2e, AClickADragAndTheWheelTouchTheGuestUnderThePointer) {
    tvxtest::PrivateXServer server("1920x1200x24");
    ASSERT_FALSE(server.display().empty());
    Player player({"--instance", "Pie64"}, onDisplay(server));
    ASSERT_TRUE(install_.waitLog(" Pie64 [Ready] ")) << install_.log();
    ASSERT_TRUE(install_.waitLog("GCALL_CC_OnActivityDisplayed(1), com.tarvix.launcher")) << install_.log();
    std::this_thread::sleep_for(1000ms);

    Display* display = XOpenDisplay(server.display().c_str());
    ASSERT_NE(display, nullptr);
    const Window main = tvxtest::findWindowByTitle(display, DefaultRootWindow(display), "Pie64");
    ASSERT_NE(main, 0u);
    const Window view = guestView(display, main);
    ASSERT_NE(view, 0u);
    XWindowAttributes a;
    ASSERT_NE(XGetWindowAttributes(display, view, &a), 0);
    ASSERT_EQ(a.width, kFbWidth) << "the view shows the guest screen 1:1";
    ASSERT_EQ(a.height, kFbHeight);
    XSetInputFocus(display, main, RevertToParent, CurrentTime);
    auto moveTo = [&](int x, int y) {
        pointerTo(display, view, x, y);
        std::this_thread::sleep_for(20ms);
    };
    auto button = [&](unsigned b, bool down) {
        XTestFakeButtonEvent(display, b, down ? True : False, CurrentTime);
        XFlush(display);
        std::this_thread::sleep_for(20ms);
    };
    auto isDot = [](const std::vector<uint8_t>& rgba, int x, int y) {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * kFbWidth + x) * 4];
        return p[0] > 0xE0 && p[1] < 0x60 && p[2] < 0x60;
    };
    struct Spot {
        int x, y;
    };
    // Until every spot shows a dot, or 10 s; the last grab.
    auto waitDots = [&](std::initializer_list<Spot> spots) {
        std::vector<uint8_t> seen;
        const auto end = std::chrono::steady_clock::now() + 10s;
        bool all = false;
        while (!all && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(100ms);
            seen = grab(display, view, kFbWidth, kFbHeight, nullptr);
            all = std::all_of(spots.begin(), spots.end(), [&](const Spot& s) { return isDot(seen, s.x, s.y); });
        }
        return seen;
    };
    const std::vector<uint8_t> before = grab(display, view, kFbWidth, kFbHeight, nullptr);
    for (Spot s : {Spot{500, 270}, Spot{300, 560}, Spot{600, 560}, Spot{900, 560}, Spot{1100, 400}, Spot{1100, 300}})
        ASSERT_FALSE(isDot(before, s.x, s.y)) << s.x << "," << s.y;

    // The second tile of the upper row.
    moveTo(500, 270);
    button(1, true);
    button(1, false);
    // The dot is looked for up and left of the centre: the key-controls overlay labels the tile right below it.
    std::vector<uint8_t> seen = waitDots({{494, 264}});
    grab(display, view, kFbWidth, kFbHeight, "player_click_touch.png");
    EXPECT_TRUE(isDot(seen, 494, 264));
    EXPECT_FALSE(isDot(seen, 1060, 270)) << "only where the pointer was";

    moveTo(300, 560);
    button(1, true);
    for (int x = 330; x <= 900; x += 30) moveTo(x, 560);
    button(1, false);
    seen = waitDots({{300, 560}, {600, 560}, {900, 560}});
    grab(display, view, kFbWidth, kFbHeight, "player_drag_touch.png");
    for (int x = 300; x <= 900; x += 100) EXPECT_TRUE(isDot(seen, x, 560)) << x;
    EXPECT_FALSE(isDot(seen, 300, 450)) << "nothing off the path";

    // A notch toward the user: the finger goes up 20 percent (144 pixels) from the pointer.
    moveTo(1100, 400);
    button(5, true);
    button(5, false);
    seen = waitDots({{1100, 400}, {1100, 300}});
    grab(display, view, kFbWidth, kFbHeight, "player_wheel_touch.png");
    EXPECT_TRUE(isDot(seen, 1100, 400));
    EXPECT_TRUE(isDot(seen, 1100, 300));
    EXPECT_FALSE(isDot(seen, 1100, 450)) << "the drag goes up only";
    XCloseDisplay(display);

    ASSERT_TRUE(requestStop("Pie64"));
    EXPECT_EQ(player.waitExit(), 0);
}

// The flows that wait for the guest end with its answer: a screenshot lands in
// the media folder with its pop-up, the volume keys move the guest's volume
// and the pop-up follows its report, and an APK installs while a file that is
// no APK ends with the failure message.
TEST_F(PlayerE2e, TheGuestAnswersScreenshotVolumeAndInstalls) {
    BootedPlayer p(install_);
    ASSERT_TRUE(p.boot()) << install_.log();
    Display* d = p.display();

    auto mappedWindows = [&] {
        const std::vector<Window> all = stacking(d);
        return std::count_if(all.begin(), all.end(), [&](Window w) { return isMapped(d, w); });
    };
    typeKeys(d, {XK_Control_L, XK_Shift_L}, XK_S);
    // The first screenshot asks where screenshots go: its accent button keeps the default folder.
    Window where = 0;
    ASSERT_TRUE(waitUntil([&] {
        return (where = tvxtest::findWindowByTitle(d, DefaultRootWindow(d), "Where should screenshots go?")) != 0 &&
               isMapped(d, where);
    })) << install_.log();
    std::this_thread::sleep_for(500ms);
    const Rect prompt = rectOf(d, where);
    const std::vector<uint8_t> pixels = grab(d, where, prompt.w, prompt.h, "player_screenshot_folder_prompt.png");
    int x0 = prompt.w, x1 = -1, y0 = prompt.h, y1 = -1;
    for (int y = prompt.h / 2; y < prompt.h; ++y)
        for (int x = 0; x < prompt.w; ++x) {
            const uint8_t* c = &pixels[(static_cast<size_t>(y) * prompt.w + x) * 4];
            if (std::abs(c[0] - 0x1A) < 8 && std::abs(c[1] - 0x90) < 8 && std::abs(c[2] - 0xFF) < 8)
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    ASSERT_GT(x1, x0) << "the prompt's accent button";
    const auto before = mappedWindows() - 1;  // the prompt goes
    clickAt(d, where, (x0 + x1) / 2, (y0 + y1) / 2);
    const std::string media = p.home() + "/Pictures/Tarvix";
    auto pngs = [&] {
        std::vector<std::string> found;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(media, ec))
            if (e.path().extension() == ".png") found.push_back(e.path().string());
        return found;
    };
    ASSERT_TRUE(waitUntil([&] { return pngs().size() == 1; })) << install_.log();
    const QImage shot(QString::fromStdString(pngs()[0]));
    EXPECT_EQ(shot.size(), QSize(kFbWidth, kFbHeight)) << "the guest's display";
    EXPECT_TRUE(waitUntil([&] { return !isMapped(d, where) && mappedWindows() > before; }, 3s))
        << "the pop-up beside the media button (windows " << mappedWindows() << ", before " << before << ")";
    std::this_thread::sleep_for(300ms);
    grabScreen(d, "player_screenshot_saved.png");
    EXPECT_THAT(install_.log(), testing::Not(testing::HasSubstr("no answer of the guest")));

    // Each step goes from the level the pop-up shows, which follows the guest's report.
    XSetInputFocus(d, p.main(), RevertToParent, CurrentTime);
    const std::string reported = "hcallOnVolumeChangedClbk : mute = 0, volume = ";
    auto reports = [&] {
        std::vector<int> levels;
        const std::string log = install_.log();
        for (size_t at = log.find(reported); at != std::string::npos; at = log.find(reported, at + 1))
            levels.push_back(std::atoi(log.c_str() + at + reported.size()));
        return levels;
    };
    typeKeys(d, {XK_Control_L, XK_Shift_L}, XK_Up);
    ASSERT_TRUE(waitUntil([&] { return reports().size() == 1; })) << install_.log();
    typeKeys(d, {XK_Control_L, XK_Shift_L}, XK_Up);
    ASSERT_TRUE(waitUntil([&] { return reports().size() == 2; })) << install_.log();
    EXPECT_EQ(reports()[1], reports()[0] + 1) << "the second step starts where the guest's report left the pop-up";
    std::this_thread::sleep_for(300ms);
    grabScreen(d, "player_volume_up.png");

    // An APK the guest takes, then an 8-byte file it refuses; both through a second start's handover.
    tvxtest::ZipWriter apk;
    apk.add("AndroidManifest.xml", "<manifest package=\"com.example.game\"/>");
    apk.write(install_.data() + "/game.apk");
    tvxtest::writeFile(install_.data() + "/broken.apk", "01234567");
    for (const char* file : {"game.apk", "broken.apk"}) {
        Player handover({"--instance", "Pie64", "--cmd", "installApk", "--filepath", install_.data() + "/" + file},
                        {"DISPLAY=" + p.displayName(), "QT_QPA_PLATFORM=xcb", "HOME=" + p.home()});
        EXPECT_EQ(handover.waitExit(), 114);
    }
    EXPECT_TRUE(install_.waitLog("status = 0, apkFileName = /mnt/shared/TvxSharedFolder/Tvx-", 30s)) << install_.log();
    EXPECT_TRUE(install_.waitLog("broken.apk errorString = INSTALL_FAILED_INVALID_APK", 30s)) << install_.log();
    EXPECT_TRUE(waitUntil([&] {
        return isMapped(d, tvxtest::findWindowByTitle(d, DefaultRootWindow(d), "Installation error"));
    })) << "the failure message";
    std::this_thread::sleep_for(500ms);
    grabScreen(d, "player_install_failed.png");
    EXPECT_EQ(p.stop(), 0);
}

// Rotated, the guest's home screen stands upright in the portrait window, and
// a click on a tile's picture lands on that tile.
TEST_F(PlayerE2e, AfterRotateTheHomeScreenIsUprightAndAClickLandsOnTheTileShown) {
    BootedPlayer p(install_);
    ASSERT_TRUE(p.boot()) << install_.log();
    Display* d = p.display();
    typeKeys(d, {XK_Control_L, XK_Shift_L}, XK_4);
    Rect view;
    ASSERT_TRUE(waitUntil([&] {
        view = rectOf(d, p.view());
        return view.h > view.w && view.w > 0;
    })) << install_.log();
    ASSERT_TRUE(install_.waitLog("hcallOnOrientationChangedClbk : orientation = 1", 20s)) << install_.log();
    std::this_thread::sleep_for(1500ms);
    view = rectOf(d, p.view());
    // Camera, the third tile, where the upright portrait picture (720 x 1280, scaled into the view) shows it.
    auto shownAt = [&](int index, double fx, double fy, int* x, int* y) {
        int r[4];
        guestHomeTileRect(kFbHeight, kFbWidth, index, r);
        *x = static_cast<int>((r[0] + r[2] * fx) * view.w / kFbHeight);
        *y = static_cast<int>((r[1] + r[3] * fy) * view.h / kFbWidth);
    };
    int cx = 0, cy = 0;
    shownAt(2, 0.5, 0.5, &cx, &cy);
    ASSERT_FALSE(isDotPixel(grab(d, p.view(), view.w, view.h, nullptr), view.w, cx, cy));
    XSetInputFocus(d, p.main(), RevertToParent, CurrentTime);
    clickAt(d, p.view(), cx, cy);
    std::vector<uint8_t> seen;
    EXPECT_TRUE(waitUntil([&] {
        seen = grab(d, p.view(), view.w, view.h, nullptr);
        return isDotPixel(seen, view.w, cx, cy);
    })) << "the touch dot on the Camera tile";
    grab(d, p.main(), rectOf(d, p.main()).w, rectOf(d, p.main()).h, "player_rotated_click.png");
    // The upright picture: another tile shows its own colour at its own place.
    int fx = 0, fy = 0;
    shownAt(5, 0.2, 0.5, &fx, &fy);
    const uint8_t* px = &seen[(static_cast<size_t>(fy) * view.w + fx) * 4];
    const uint32_t colour = guestHomeTileColor(5);
    EXPECT_NEAR(px[0], int(colour >> 16), 40);
    EXPECT_NEAR(px[1], int((colour >> 8) & 0xFF), 40);
    EXPECT_NEAR(px[2], int(colour & 0xFF), 40);
    EXPECT_EQ(p.stop(), 0);
}

// A window's mask (its bounding shape) as rectangles, as the X server has it.
std::vector<Rect> shapeOf(Display* d, Window w) {
    int count = 0, order = 0;
    XRectangle* r = XShapeGetRectangles(d, w, ShapeBounding, &count, &order);
    std::vector<Rect> out;
    for (int i = 0; i < count; ++i) out.push_back({r[i].x, r[i].y, r[i].width, r[i].height});
    if (r != nullptr) XFree(r);
    return out;
}

// Rotated, the key-controls overlay covers the portrait view and each label keeps its key map
// percentages of the new rectangle, which is also where its key touches: label 1 is below and
// right of the touch dot the key "1" draws.
TEST_F(PlayerE2e, AfterRotateTheOverlayLabelsFollowTheViewAndSitWhereTheirKeysTouch) {
    BootedPlayer p(install_);
    ASSERT_TRUE(p.boot()) << install_.log();
    Display* d = p.display();
    // Taken upright, where the view is the lower of two children of one size: turned, an overlay
    // left at the old size would be the largest child.
    const Window guest = p.view();
    // The overlay: the view's mapped sibling masked to the launcher's eight labels.
    auto overlay = [&] {
        Window root = 0, parent = 0, *children = nullptr, found = 0;
        unsigned n = 0;
        if (XQueryTree(d, p.main(), &root, &parent, &children, &n) == 0) return Window(0);
        for (unsigned i = 0; i < n && found == 0; ++i)
            if (children[i] != guest && isMapped(d, children[i]) && shapeOf(d, children[i]).size() == 8)
                found = children[i];
        if (children != nullptr) XFree(children);
        return found;
    };
    ASSERT_TRUE(waitUntil([&] { return overlay() != 0; })) << "the launcher's eight labels";
    typeKeys(d, {XK_Control_L, XK_Shift_L}, XK_4);
    ASSERT_TRUE(install_.waitLog("hcallOnOrientationChangedClbk : orientation = 1", 20s)) << install_.log();
    // Tile centres' percentages in the launcher's key map, columns then rows.
    const double xs[] = {17.19, 39.06, 60.94, 82.81}, ys[] = {37.5, 62.5};
    Rect view, over;
    std::vector<Rect> labels;
    EXPECT_TRUE(waitUntil([&] {
        view = rectOf(d, guest);
        over = rectOf(d, overlay());
        labels = shapeOf(d, overlay());
        if (!(view.h > view.w && over == view && labels.size() == 8)) return false;
        for (size_t i = 0; i < labels.size(); ++i)
            if (std::abs(labels[i].x - xs[i % 4] * view.w / 100.0) > 1.5 ||
                std::abs(labels[i].y - ys[i / 4] * view.h / 100.0) > 1.5)
                return false;
        return true;
    })) << "view "
        << view << ", overlay " << over << ", label 1 " << (labels.empty() ? Rect{} : labels.front());
    grabScreen(d, "overlay_rotated.png");
    ASSERT_FALSE(labels.empty());
    XSetInputFocus(d, p.main(), RevertToParent, CurrentTime);
    typeKeys(d, {}, XK_1);
    const int dotX = labels.front().x - 4, dotY = labels.front().y - 4;
    EXPECT_TRUE(waitUntil([&] { return isDotPixel(grab(d, guest, view.w, view.h, nullptr), view.w, dotX, dotY); }, 10s))
        << "the touch of key 1 at its label " << labels.front();
    EXPECT_EQ(p.stop(), 0);
}

// The APK picker is a window of its own above the player with the keyboard
// while it is open: a "4" typed there taps no tile. The settings window closed,
// the first click on the guest view reaches the guest.
TEST_F(PlayerE2e, TheFilePickerTakesTheKeyboardAndAClickAfterTheSettingsReachesTheGuest) {
    BootedPlayer p(install_);
    ASSERT_TRUE(p.boot()) << install_.log();
    Display* d = p.display();
    const Rect view = rectOf(d, p.view());
    ASSERT_EQ(view.w, kFbWidth);

    typeKeys(d, {XK_Control_L, XK_Shift_L}, XK_B);
    Window picker = 0;
    ASSERT_TRUE(waitUntil([&] {
        picker = tvxtest::findWindowByTitle(d, DefaultRootWindow(d), "Choose an APK file");
        return isMapped(d, picker);
    })) << "a top-level picker";
    std::this_thread::sleep_for(700ms);
    const std::vector<Window> order = stacking(d);
    const auto pickerAt = std::find(order.begin(), order.end(), picker);
    const auto mainAt = std::find(order.begin(), order.end(), p.main());
    ASSERT_NE(pickerAt, order.end()) << "the picker is a top-level window";
    EXPECT_GT(pickerAt, mainAt) << "above the player";
    // The picker takes the keyboard once it is shown, which a loaded machine may delay.
    Window focus = 0;
    waitUntil([&] {
        int revert = 0;
        XGetInputFocus(d, &focus, &revert);
        return focus == picker;
    });
    EXPECT_EQ(focus, picker) << "the picker has the keyboard";
    typeKeys(d, {}, XK_4);  // the launcher's key map taps tile 4 with it
    std::this_thread::sleep_for(1000ms);
    grabScreen(d, "player_apk_picker.png");
    int tile4[4];
    guestHomeTileRect(kFbWidth, kFbHeight, 3, tile4);
    const std::vector<uint8_t> seen = grab(d, p.view(), view.w, view.h, nullptr);
    EXPECT_FALSE(isDotPixel(seen, view.w, tile4[0] + tile4[2] / 2, tile4[1] + tile4[3] / 2)) << "no touch on tile 4";
    typeKeys(d, {}, XK_Escape);
    EXPECT_TRUE(waitUntil([&] { return !isMapped(d, picker); })) << "Esc closes the picker";

    // Settings opened and closed (as a window manager closes it), then a click on the guest view.
    XSetInputFocus(d, p.main(), RevertToParent, CurrentTime);
    typeKeys(d, {XK_Control_L, XK_Shift_L}, XK_I);
    Window settings = 0;
    ASSERT_TRUE(waitUntil([&] {
        settings = tvxtest::findWindowByTitle(d, DefaultRootWindow(d), "Settings");
        return isMapped(d, settings);
    })) << install_.log();
    std::this_thread::sleep_for(700ms);
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = settings;
    close.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, settings, False, NoEventMask, &close);
    XFlush(d);
    ASSERT_TRUE(waitUntil([&] { return !isMapped(d, settings); }));
    XSetInputFocus(d, PointerRoot, RevertToPointerRoot, CurrentTime);
    XSync(d, False);
    std::this_thread::sleep_for(500ms);
    clickAt(d, p.view(), 640, 600);
    std::vector<uint8_t> after;
    EXPECT_TRUE(waitUntil(
        [&] {
            after = grab(d, p.view(), view.w, view.h, nullptr);
            return isDotPixel(after, view.w, 640, 600);
        },
        10s))
        << "the first click reached the guest";
    grab(d, p.view(), view.w, view.h, "player_click_after_settings.png");
    EXPECT_EQ(p.stop(), 0);
}

// The local cloud's Android-image answer (Tests/fakecloud), here as the stored copy a start reads:
// the Files tile needs another image, so a click on it opens "Additional files required", and its
// Continue opens the download page in the host's browser (the fake one's log) and closes the window.
TEST_F(PlayerE2e, AFilesTileNeedingAnotherImageOpensItsWindowAndContinueOpensThePage) {
    std::string answer = tvxtest::readFile(TVX_SOURCE_DIR "/Tests/fakecloud/apps_image_preference.json");
    answer.replace(answer.find("{{BASE}}"), 8, "https://get.example");
    std::filesystem::create_directories(install_.data() + "/Engine");
    tvxtest::writeFile(install_.data() + "/Engine/AppImagePreference.json", answer);
    const std::string opened = install_.data() + "/browser.log";
    BootedPlayer p(install_,
                   {"DEFAULT_BROWSER=" TVX_SOURCE_DIR "/Tests/fakecloud/browser", "TVX_FAKE_BROWSER_LOG=" + opened});
    ASSERT_TRUE(p.boot()) << install_.log();
    ASSERT_TRUE(install_.waitLog("gcallSetDifferentImagesPkgRpc(.package_image_pref.json)", 20s)) << install_.log();
    // The guest reads the list on its next turn (once a second).
    std::this_thread::sleep_for(1500ms);
    Display* d = p.display();
    const Rect view = rectOf(d, p.view());
    ASSERT_EQ(view.w, kFbWidth);
    int r[4];
    guestHomeTileRect(kFbWidth, kFbHeight, 5, r);
    ASSERT_STREQ(guestHomeTilePackage(5), "com.tarvix.filemanager");
    clickAt(d, p.view(), r[0] + r[2] / 3, r[1] + r[3] / 3);
    Window window = 0;
    ASSERT_TRUE(waitUntil([&] {
        window = tvxtest::findWindowByTitle(d, DefaultRootWindow(d), "Files");
        XWindowAttributes a;
        return window != 0 && XGetWindowAttributes(d, window, &a) != 0 && a.map_state == IsViewable;
    })) << install_.log();
    std::this_thread::sleep_for(700ms);
    const Rect shown = rectOf(d, window);
    grab(d, window, shown.w, shown.h, "player_app_image_preference.png");
    // Continue: the accent button at the window's bottom right; the manual option is chosen (no launcher).
    clickAt(d, window, shown.w - 74, shown.h - 41);
    EXPECT_TRUE(waitUntil([&] {
        std::error_code ec;
        return std::filesystem::exists(opened, ec) &&
               tvxtest::readFile(opened).find("open https://get.example/apps/files") != std::string::npos;
    })) << install_.log();
    EXPECT_TRUE(waitUntil([&] {
        XWindowAttributes a;
        const Window w = tvxtest::findWindowByTitle(d, DefaultRootWindow(d), "Files");
        return w == 0 || XGetWindowAttributes(d, w, &a) == 0 || a.map_state != IsViewable;
    }));
    EXPECT_EQ(p.stop(), 0);
}

struct ExitCase {
    const char* name;
    std::function<void(Installation&)> setUp;
    std::vector<std::string> args;
    std::vector<std::string> env;
    int code;
    const char* logged;
};

TEST_F(PlayerE2e, ExitCodes) {
    tvxtest::PrivateXServer server("1920x1200x24");
    ASSERT_FALSE(server.display().empty());
    XmutexNamed installer;
    ASSERT_EQ(installer.init("Global\\Tarvix_Installer_Lockvrd"), 0);
    std::unique_lock<XmutexNamed> installerHeld(installer, std::defer_lock);
    // clang-format off
    const std::vector<ExitCase> cases = {
        {"an installer runs", [&](Installation&) { installerHeld.lock(); }, {"--instance", "Pie64"}, onDisplay(server),
         114, "An installer or uninstaller process is running. Exiting."},
        {"the configuration cannot be read",
         [&](Installation& i) {
             installerHeld.unlock();
             std::filesystem::rename(i.data() + "/tarvix.conf", i.data() + "/tarvix.conf.saved");
             std::filesystem::create_directory(i.data() + "/tarvix.conf");
         },
         // Hidden: nobody is there to close the dialog, which takes the hidden player's path.
         {"--instance", "Pie64", "--hidden"}, onDisplay(server), 1000, "FATAL: conf init failed: err 1000"},
        {"the renderer fails to start",
         [](Installation& i) {
             std::filesystem::remove(i.data() + "/tarvix.conf");
             std::filesystem::rename(i.data() + "/tarvix.conf.saved", i.data() + "/tarvix.conf");
         },
         {"--instance", "Pie64", "--hidden"}, {"DISPLAY=" + server.display(), "QT_QPA_PLATFORM=xcb", "TVX_RENDER_START_RC=7"}, 7,
         "FATAL: graphics init failed: err 7"},
    };
    // clang-format on
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp(install_);
        Player player(c.args, c.env);
        // The system keeps the low 8 bits of an exit code: 1000 arrives as 232.
        EXPECT_EQ(player.waitExit(), c.code & 0xFF);
        EXPECT_THAT(install_.log(), testing::HasSubstr(c.logged));
        if (c.code != 114) {
            EXPECT_THAT(install_.log(), testing::HasSubstr("Player state : Exiting err: " + std::to_string(c.code)))
                << "exits through the teardown";
        }
    }
    // The installer case leaves without the event loop and without the teardown.
    EXPECT_EQ(count(install_.log(), "main exec loop exited"), 2u);
}

}  // namespace
