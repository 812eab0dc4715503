// Real X input under a private X server: XTest key presses and pointer motion
// reach the registered callbacks with the right codes, through Qt's own events.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QWindow>

#include <cstdlib>
#include <string>

#include "InputTestSupport.h"
#include "PrivateXServer.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "ui/UiInput.h"
#include "win/WinInput.h"

// After Qt: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

extern char** environ;

namespace {

using uitest::recorded;

using tvxtest::PrivateXServer;

TEST(UiInputX11, RealKeysAndPointerReachTheCallbacks) {
    PrivateXServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    pid_t child =
        tvxtest::spawnSelf("UiInputX11.DISABLED_Child", "TVX_UI_X_", {"TVX_UI_X_DISPLAY=" + server.display()}, nullptr);
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's checks failed (status " << status << ")";
}

bool sawMouse(int type, int windowX, int windowY) {
    for (const auto& r : recorded())
        if (r.kind == "mouse" && r.type == type && r.mouse.windowX == windowX && r.mouse.windowY == windowY)
            return true;
    return false;
}

int indexOf(const std::string& kind, int type, int code) {
    for (size_t i = 0; i < recorded().size(); ++i) {
        const auto& r = recorded()[i];
        if (r.kind == kind && r.type == type && (code < 0 || r.code == code)) return static_cast<int>(i);
    }
    return -1;
}

// The application side, in a process of its own on the private server.
TEST(UiInputX11, DISABLED_Child) {
    const char* display = std::getenv("TVX_UI_X_DISPLAY");
    ASSERT_NE(display, nullptr);
    setenv("DISPLAY", display, 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    uitest::guiApp();
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QWindow window;
    window.setFlags(Qt::FramelessWindowHint);
    window.setGeometry(100, 100, 300, 200);
    window.show();
    window.requestActivate();
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return window.isExposed() && window.isActive(); }));
    uitest::initInput();
    auto hwnd = static_cast<UiWindowHandle>(window.winId());

    Display* x = XOpenDisplay(display);
    ASSERT_NE(x, nullptr);
    auto flush = [x] { XFlush(x); };

    // The pointer into the window: a move in client coordinates.
    XTestFakeMotionEvent(x, 0, 150, 170, CurrentTime);
    flush();
    ASSERT_TRUE(tvxtest::pumpUntil([] { return sawMouse(UI_MOUSE_MOVE, 50, 70); }));
    const auto& move = recorded()[static_cast<size_t>(indexOf("mouse", UI_MOUSE_MOVE, -1))];
    EXPECT_EQ(move.window, hwnd);
    EXPECT_EQ(move.mouse.screenX, 150);
    EXPECT_EQ(move.mouse.screenY, 170);

    // A left click.
    recorded().clear();
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    flush();
    ASSERT_TRUE(tvxtest::pumpUntil([] { return indexOf("mouse", UI_MOUSE_LBUTTON_UP, -1) >= 0; }));
    EXPECT_LT(indexOf("mouse", UI_MOUSE_LBUTTON_DOWN, -1), indexOf("mouse", UI_MOUSE_LBUTTON_UP, -1));
    EXPECT_TRUE(sawMouse(UI_MOUSE_LBUTTON_DOWN, 50, 70));

    // Shift+A: the key callback in order with the Shift flag, the hook with the press.
    recorded().clear();
    KeyCode shift = XKeysymToKeycode(x, XK_Shift_L), a = XKeysymToKeycode(x, XK_a);
    XTestFakeKeyEvent(x, shift, True, CurrentTime);
    XTestFakeKeyEvent(x, a, True, CurrentTime);
    XTestFakeKeyEvent(x, a, False, CurrentTime);
    XTestFakeKeyEvent(x, shift, False, CurrentTime);
    flush();
    ASSERT_TRUE(tvxtest::pumpUntil([] { return indexOf("key", UI_KEY_EVENT_RELEASE, UI_KEY_SHIFT) >= 0; }));
    int shiftDown = indexOf("key", UI_KEY_EVENT_PRESS, UI_KEY_SHIFT);
    int aDown = indexOf("key", UI_KEY_EVENT_PRESS, UI_KEY_A);
    int aUp = indexOf("key", UI_KEY_EVENT_RELEASE, UI_KEY_A);
    ASSERT_GE(shiftDown, 0);
    ASSERT_GT(aDown, shiftDown);
    ASSERT_GT(aUp, aDown);
    EXPECT_EQ(recorded()[static_cast<size_t>(aDown)].flags, UI_KEY_FLAG_REPEAT_COUNT | UI_KEY_FLAG_SHIFT);
    EXPECT_EQ(recorded()[static_cast<size_t>(aDown)].window, hwnd);
    ASSERT_TRUE(tvxtest::pumpUntil([] { return indexOf("global", UI_KEY_EVENT_PRESS, UI_KEY_A) >= 0; }));
    EXPECT_EQ(recorded()[static_cast<size_t>(indexOf("global", UI_KEY_EVENT_PRESS, UI_KEY_A))].flags,
              UI_KEY_FLAG_SHIFT);
    EXPECT_GE(indexOf("global", UI_KEY_EVENT_PRESS, UI_KEY_UNDEFINED), 0);  // Shift alone: the side key

    // Raw mouse input: relative motion moves the virtual pointer from its start.
    recorded().clear();
    UiMouseEvent start;
    start.windowX = 10;
    start.windowY = 10;
    uiEnableRawMouse(hwnd, true, false, start);
    XTestFakeRelativeMotionEvent(x, 5, -3, CurrentTime);
    flush();
    ASSERT_TRUE(tvxtest::pumpUntil([] { return indexOf("mouse", UI_MOUSE_MOVE, -1) >= 0; }));
    const auto& raw = recorded()[static_cast<size_t>(indexOf("mouse", UI_MOUSE_MOVE, -1))];
    EXPECT_EQ(raw.mouse.windowX, 15);
    EXPECT_EQ(raw.mouse.windowY, 7);
    uiEnableRawMouse(hwnd, false, false, start);

    // The window functions in their X forms: the pointer's position on the
    // server, its confinement by barriers, the focus.
    EXPECT_EQ(winGetForegroundWindow(), hwnd);
    ASSERT_TRUE(winSetCursorPos(200, 150));
    WinPoint p;
    ASSERT_TRUE(winGetCursorPos(&p));
    EXPECT_EQ(p.x, 200);
    EXPECT_EQ(p.y, 150);
    WinRect clip{100, 100, 400, 300};
    ASSERT_TRUE(winClipCursor(&clip));
    XTestFakeRelativeMotionEvent(x, -500, 400, CurrentTime);
    XSync(x, False);
    ASSERT_TRUE(winGetCursorPos(&p));
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(p.y, 299);
    winClipCursor(nullptr);
    XTestFakeRelativeMotionEvent(x, -50, 0, CurrentTime);
    XSync(x, False);
    ASSERT_TRUE(winGetCursorPos(&p));
    EXPECT_EQ(p.x, 50);
    XCloseDisplay(x);
}

}  // namespace
