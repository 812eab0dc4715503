// Synthetic mouse input: the records' layout, the sink tests use, and real
// buttons and motion arriving at an X window of a private server through XTest.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "PrivateXServer.h"
#include "TestSupport.h"
#include "win/WinInput.h"

#include <X11/Xlib.h>

namespace {

// The flag values and the byte layout are compared with literal numbers, so a changed constant or
// a reordered field shows up here even if the code using them still agrees with itself.
TEST(WinSendInput, RecordsHaveTheSystemsLayoutAndFlagValues) {
    EXPECT_EQ(WIN_INPUT_MOUSE, 0u);
    const uint32_t flags[] = {WIN_MOUSEEVENTF_MOVE,      WIN_MOUSEEVENTF_LEFTDOWN, WIN_MOUSEEVENTF_LEFTUP,
                              WIN_MOUSEEVENTF_RIGHTDOWN, WIN_MOUSEEVENTF_RIGHTUP,  WIN_MOUSEEVENTF_MIDDLEDOWN,
                              WIN_MOUSEEVENTF_MIDDLEUP,  WIN_MOUSEEVENTF_XDOWN,    WIN_MOUSEEVENTF_XUP};
    const uint32_t golden[] = {0x0001, 0x0002, 0x0004, 0x0008, 0x0010, 0x0020, 0x0040, 0x0080, 0x0100};
    for (size_t i = 0; i < std::size(flags); ++i) EXPECT_EQ(flags[i], golden[i]) << i;

    WinInputRecord in;
    in.mi.dx = -2;
    in.mi.dy = 3;
    in.mi.mouseData = WIN_XBUTTON2;
    in.mi.dwFlags = WIN_MOUSEEVENTF_XUP | WIN_MOUSEEVENTF_MOVE;
    in.mi.time = 7;
    in.mi.dwExtraInfo = 0x1122334455667788u;
    // Sized by the record, while the checks read up to byte 39: the record has to be at least 40
    // bytes long.
    uint8_t bytes[sizeof in];
    std::memcpy(bytes, &in, sizeof in);
    // Little-endian, fields of 4 bytes except the last. The flags 0x0100 and 0x0001 combine to
    // 0x0101, hence two bytes of 1. The sum is 4 + 4 + 5 * 4 + 4 + 8 = 40.
    const uint8_t expected[40] = {
        0,    0,    0,    0,                             // type: mouse
        0,    0,    0,    0,                             // (the union is 8-aligned)
        0xFE, 0xFF, 0xFF, 0xFF,                          // dx -2
        3,    0,    0,    0,                             // dy
        2,    0,    0,    0,                             // mouseData: X button 2
        0x01, 0x01, 0,    0,                             // flags: X up and move
        7,    0,    0,    0,                             // time
        0,    0,    0,    0,                             // (padding)
        0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11,  // extra info
    };
    // Padding is indeterminate: compare the fields' bytes only.
    for (size_t i : {0, 1, 2, 3}) EXPECT_EQ(bytes[i], expected[i]) << i;
    // Bytes 8 to 27 are the five 4-byte fields from dx to time; the gaps at 4 to 7 and 28 to 31
    // are left out.
    for (size_t i = 8; i < 28; ++i) EXPECT_EQ(bytes[i], expected[i]) << i;
    for (size_t i = 32; i < 40; ++i) EXPECT_EQ(bytes[i], expected[i]) << i;
}

TEST(WinSendInput, TheSinkGetsTheMouseRecordsInOrderAndBadCallsAreRefused) {
    std::vector<uint32_t> seen;
    // The sink holds a reference to the local vector, so it has to be removed before this test
    // returns.
    winSetSendInputSink([&](const WinInputRecord& in) { seen.push_back(in.mi.dwFlags); });
    WinInputRecord list[3];
    list[0].mi.dwFlags = WIN_MOUSEEVENTF_LEFTDOWN;
    list[1].mi.dwFlags = WIN_MOUSEEVENTF_LEFTUP;
    list[2].type = 1;  // a keyboard input: not known here
    EXPECT_EQ(winSendInput(2, list, sizeof list[0]), 2u);
    // The records before the refused one are still delivered and counted, so both calls add 2 and
    // 4 to the list.
    EXPECT_EQ(winSendInput(3, list, sizeof list[0]), 2u) << "stops at the first input that is not a mouse input";
    EXPECT_EQ(seen, (std::vector<uint32_t>{2, 4, 2, 4}));

    seen.clear();
    // Cleared before each refused call, so that an error left by an earlier one can't satisfy the
    // check.
    winSetLastError(0);
    // A record size that is 8 bytes too small refuses the whole call, before the sink sees a
    // record.
    EXPECT_EQ(winSendInput(1, list, sizeof list[0] - 8), 0u);
    EXPECT_EQ(winGetLastError(), WIN_ERROR_INVALID_PARAMETER);
    winSetLastError(0);
    EXPECT_EQ(winSendInput(1, nullptr, sizeof list[0]), 0u);
    EXPECT_EQ(winGetLastError(), WIN_ERROR_INVALID_PARAMETER);
    EXPECT_TRUE(seen.empty());
    winSetSendInputSink({});
}

// Runs DISABLED_Child in its own process, because that test changes DISPLAY and the connection to
// the X server would otherwise stay with this process. An empty display selects the case without a
// server. The result is the child's exit code, 0 when its checks passed, or -1 if it could not be
// started, waited for, or did not exit normally.
int runChild(const std::string& display) {
    pid_t child =
        tvxtest::spawnSelf("WinSendInput.DISABLED_Child", "TVX_SEND_", {"TVX_SEND_DISPLAY=" + display}, nullptr);
    if (child <= 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WinSendInput, ButtonsAndMotionReachAnXWindow) {
    tvxtest::PrivateXServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    EXPECT_EQ(runChild(server.display()), 0) << "the child's checks failed";
}

TEST(WinSendInput, WithoutAnXServerNothingIsSent) { EXPECT_EQ(runChild(""), 0) << "the child's checks failed"; }

// The next button event of `x` within a generous bound: type and button, or {0, 0}.
std::pair<int, unsigned> nextButton(Display* x) {
    pollfd p{ConnectionNumber(x), POLLIN, 0};
    for (int waited = 0; waited < 20000;) {
        // Looked at before poll: Xlib may already have read events into its own queue, and the
        // socket would then stay silent although a button event is there. Events of other types
        // are dropped.
        while (XPending(x) > 0) {
            XEvent e;
            XNextEvent(x, &e);
            if (e.type == ButtonPress || e.type == ButtonRelease) return {e.type, e.xbutton.button};
        }
        poll(&p, 1, 100);
        // Counts a full 100 ms even when poll returns early, so 20 seconds is the upper limit,
        // reached after 200 rounds.
        waited += 100;
    }
    return {0, 0};
}

// The prefix keeps this test out of normal runs. It needs the variable that runChild sets and
// fails at once without it.
TEST(WinSendInput, DISABLED_Child) {
    const char* display = std::getenv("TVX_SEND_DISPLAY");
    ASSERT_NE(display, nullptr);
    WinInputRecord click[2];
    click[0].mi.dwFlags = WIN_MOUSEEVENTF_LEFTDOWN;
    click[1].mi.dwFlags = WIN_MOUSEEVENTF_LEFTUP;
    if (*display == '\0') {
        // Removes an inherited display, so that the call can't reach the desktop the tests were
        // started from.
        unsetenv("DISPLAY");
        winSetLastError(0);
        EXPECT_EQ(winSendInput(2, click, sizeof click[0]), 0u);
        EXPECT_EQ(winGetLastError(), WIN_ERROR_ACCESS_DENIED);
        return;
    }
    // The input layer opens a connection of its own; the variable leads it to the same server as
    // the connection opened here.
    setenv("DISPLAY", display, 1);
    Display* x = XOpenDisplay(display);
    ASSERT_NE(x, nullptr);
    Window root = DefaultRootWindow(x);
    XSetWindowAttributes attributes{};
    // Keeps a window manager from moving or delaying the window. StructureNotifyMask below is what
    // makes the MapNotify event arrive.
    attributes.override_redirect = True;
    attributes.event_mask = ButtonPressMask | ButtonReleaseMask | StructureNotifyMask;
    Window w = XCreateWindow(x, root, 0, 0, 800, 600, 0, CopyFromParent, InputOutput, CopyFromParent,
                             CWOverrideRedirect | CWEventMask, &attributes);
    XMapWindow(x, w);
    // Button events reach the window only once it is mapped, so nothing is sent before that.
    for (XEvent e; XNextEvent(x, &e) == 0 && e.type != MapNotify;) {}
    // With no source window and the root as destination the position is absolute. (100, 100) lies
    // inside the window and is the start for the motion checked below.
    XWarpPointer(x, None, root, 0, 0, 0, 0, 100, 100);
    // Makes the server finish the warp before input arrives over the other connection; without it
    // the relative motion could start from elsewhere.
    XSync(x, False);

    WinInputRecord more[3];
    // One record may carry both flags: it gives a press and then a release, in that order.
    more[0].mi.dwFlags = WIN_MOUSEEVENTF_RIGHTDOWN | WIN_MOUSEEVENTF_RIGHTUP;
    more[1].mi.dwFlags = WIN_MOUSEEVENTF_XDOWN | WIN_MOUSEEVENTF_XUP;
    more[1].mi.mouseData = WIN_XBUTTON2;
    more[2].mi.dwFlags = WIN_MOUSEEVENTF_MOVE;
    more[2].mi.dx = 3;
    more[2].mi.dy = -2;
    ASSERT_EQ(winSendInput(2, click, sizeof click[0]), 2u);
    ASSERT_EQ(winSendInput(3, more, sizeof more[0]), 3u);
    using B = std::pair<int, unsigned>;
    EXPECT_EQ(nextButton(x), (B{ButtonPress, 1}));
    EXPECT_EQ(nextButton(x), (B{ButtonRelease, 1}));
    EXPECT_EQ(nextButton(x), (B{ButtonPress, 3}));
    EXPECT_EQ(nextButton(x), (B{ButtonRelease, 3}));
    // The second X button of the record arrives as button 9 of the X server.
    EXPECT_EQ(nextButton(x), (B{ButtonPress, 9}));
    EXPECT_EQ(nextButton(x), (B{ButtonRelease, 9}));
    Window rootReturn = 0, childReturn = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned mask = 0;
    // The motion came on the layer's own connection: wait for the server to have done it.
    for (int waited = 0; waited < 20000 && !(rx == 103 && ry == 98); waited += 50) {
        ASSERT_TRUE(XQueryPointer(x, root, &rootReturn, &childReturn, &rx, &ry, &wx, &wy, &mask));
        // A poll without descriptors is a plain 50 ms pause. The target is 100 + 3 = 103 and 100 -
        // 2 = 98.
        if (!(rx == 103 && ry == 98)) poll(nullptr, 0, 50);
    }
    EXPECT_EQ(rx, 103);
    EXPECT_EQ(ry, 98);
    XCloseDisplay(x);
}

}  // namespace
