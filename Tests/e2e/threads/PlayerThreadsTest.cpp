// One player from boot to stop through the paths where other threads hand work
// to the GUI thread: keys and a click, a Pan control started and stopped, the
// settings window opened and closed while the guest answers a setting for it.
// In the sanitizer pass the player runs with its thread checks on, so a broken
// one ends it here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "PlayerRun.h"
#include "PrivateXServer.h"
#include "QtTestSupport.h"
#include "ipc/Ipc.h"
#include "plr/client/PlrClient.h"
#include "utl/Utl.h"

// Last: Xlib's macros clash with the test framework's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "XWindows.h"

namespace {

using namespace e2e;

// The launcher's key map with a Pan control on F1 besides its taps.
void addPanControl(const Installation& install) {
    const std::string path = install.data() + "/Engine/UserData/DiderOvozar/com.tarvix.launcher.cfg";
    std::string cfg = tvxtest::readFile(path);
    const std::string list = "\"GameControls\": [";
    const size_t at = cfg.find(list);
    ASSERT_NE(at, std::string::npos) << path;
    cfg.insert(at + list.size(), R"({"Type": "Pan", "X": 50, "Y": 50, "KeyStartStop": "F1"},)");
    std::ofstream(path, std::ios::trunc) << cfg;
    // The input map's debug lines tell the Pan's start and stop.
    std::ofstream(install.data() + "/tarvix.conf", std::ios::app) << "tvx.log_levels=\"IMAP:D\"\n";
}

class Keyboard {
public:
    explicit Keyboard(Display* d) : d_(d) {}
    void tap(KeySym key, std::initializer_list<KeySym> modifiers = {}) {
        for (KeySym m : modifiers) send(m, true);
        send(key, true);
        send(key, false);
        for (KeySym m : modifiers) send(m, false);
    }
    void send(KeySym key, bool down) {
        XTestFakeKeyEvent(d_, XKeysymToKeycode(d_, key), down ? True : False, CurrentTime);
        XFlush(d_);
        std::this_thread::sleep_for(50ms);
    }

private:
    Display* d_;
};

// Asks the window to close as a window manager does (WM_DELETE_WINDOW).
void closeWindow(Display* d, Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
}

Window waitWindow(Display* d, const char* title, bool shown, std::chrono::seconds bound = 30s) {
    const auto end = std::chrono::steady_clock::now() + bound;
    for (;;) {
        Window w = tvxtest::findWindowByTitle(d, DefaultRootWindow(d), title);
        XWindowAttributes a{};
        const bool mapped = w != 0 && XGetWindowAttributes(d, w, &a) != 0 && a.map_state == IsViewable;
        if (mapped == shown || std::chrono::steady_clock::now() >= end) return mapped ? w : 0;
        std::this_thread::sleep_for(100ms);
    }
}

// The launcher's locale change over the endpoint: the player asks the guest,
// whose answer goes to the settings window when it is open.
void sendLocale(const char* locale) {
    tvxtest::qtApp();
    IpcClient client;
    ASSERT_EQ(client.ipcClientInit(utlGetObjectName("plr_Pie64")), 0);
    plrLocaleChangedRpc(&client, locale);
}

TEST(PlayerThreads, InputPanAndSettingsRepliesFromBootToStop) {
    Installation install;
    addPanControl(install);
    tvxtest::PrivateXServer server("1600x1000x24");
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    // The thread checks, not leaks, are this run's subject.
    Player player({"--instance", "Pie64"},
                  {"DISPLAY=" + server.display(), "QT_QPA_PLATFORM=xcb", "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_TRUE(player.started());
    ASSERT_TRUE(install.waitLog(" Pie64 [Ready] ")) << install.log();
    ASSERT_TRUE(install.waitLog("GCALL_CC_OnActivityDisplayed(1), com.tarvix.launcher")) << install.log();

    Display* display = XOpenDisplay(server.display().c_str());
    ASSERT_NE(display, nullptr);
    const Window main = tvxtest::findWindowByTitle(display, DefaultRootWindow(display), "Pie64");
    ASSERT_NE(main, 0u);
    // The guest view is mapped once its first frame is in, which may come after Ready.
    Window view = 0;
    for (int i = 0; i < 100 && view == 0; ++i) {
        view = tvxtest::largestMappedChild(display, main);
        if (view == 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_NE(view, 0u);
    XSetInputFocus(display, main, RevertToParent, CurrentTime);
    Keyboard keys(display);

    // Keys of the key map and a click on the guest view.
    keys.tap(XK_1);
    keys.tap(XK_6);
    int rx = 0, ry = 0;
    Window child = 0;
    XTranslateCoordinates(display, view, DefaultRootWindow(display), 500, 270, &rx, &ry, &child);
    XTestFakeMotionEvent(display, DefaultScreen(display), rx, ry, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);

    // Pan: started (raw mouse, the cursor hidden and confined), the mouse moved, stopped.
    keys.tap(XK_F1);
    EXPECT_TRUE(install.waitLog("called ImapRtPan::start", 20s)) << "the Pan control did not start";
    for (int k = 1; k <= 10; ++k) {
        XTestFakeMotionEvent(display, DefaultScreen(display), rx + 8 * k, ry + 4 * k, CurrentTime);
        XFlush(display);
        std::this_thread::sleep_for(20ms);
    }
    keys.tap(XK_F1);
    EXPECT_TRUE(install.waitLog("called ImapRtPan::stop", 20s)) << "the Pan control did not stop";

    // The settings window, closed just after the player asked the guest for a
    // setting it shows: the guest's answer comes around the close.
    for (int round = 0; round < 2; ++round) {
        XSetInputFocus(display, main, RevertToParent, CurrentTime);
        keys.tap(XK_i, {XK_Control_L, XK_Shift_L});
        const Window settings = waitWindow(display, "Settings", true);
        ASSERT_NE(settings, 0u) << "Ctrl+Shift+I opened no settings window";
        sendLocale("en-US");
        if (round == 1) std::this_thread::sleep_for(300ms);
        closeWindow(display, settings);
        EXPECT_EQ(waitWindow(display, "Settings", false), 0u) << "the settings window did not close";
    }
    EXPECT_TRUE(install.waitLog("OnSetLocaleCompleted", 20s)) << "the guest's answer did not come";
    XCloseDisplay(display);

    ASSERT_TRUE(requestStop("Pie64"));
    EXPECT_EQ(player.waitExit(), 0);
    const std::string log = install.log();
    EXPECT_THAT(log, testing::HasSubstr("Player state : Exiting err: 0")) << log;
}

}  // namespace
