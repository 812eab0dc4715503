// Message sequences through the native event filter and the keyboard hook to the
// registered callbacks.
#include <gtest/gtest.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWindow>

#include <memory>
#include <utility>
#include <vector>

#include "InputTestSupport.h"
#include "LogCapture.h"
#include "ui/Ui.h"
#include "ui/UiInput.h"
#include "win/WinInput.h"
#include "xpl/Xlog.h"

namespace {

using uitest::recorded;

// Feeds synthetic Windows messages, low-level key events and raw mouse records into the input
// layer, then checks what reached the registered callbacks. A message goes from the fixture's
// helper through winDispatchMessage to the native event filter, whose callbacks append to the
// shared recorded() list that the assertions read. Hooks and raw input have dispatch calls of
// their own but end in the same list. The recording, the consume() answer, the mouse capture, the
// key state, the hook and the raw mouse state outlive a single test, so setup resets some of them
// and tests undo the rest before they end.
intptr_t point(int x, int y) { return static_cast<intptr_t>((static_cast<uint32_t>(y & 0xFFFF) << 16) | (x & 0xFFFF)); }
// Builds the lParam of a key message: repeat count 1 in the low word, the scan code from bit 16,
// the state bits on top. Scan 0x2C gives 0x2C0001. A release also sets the previous-state bit, as
// Windows does, because the key was down before it.
intptr_t keyLParam(int scan, bool up = false, bool repeat = false) {
    return 1 | (scan << 16) | (up ? WIN_KF_UP | WIN_KF_REPEAT : 0) | (repeat ? WIN_KF_REPEAT : 0);
}

class UiInputFilter : public testing::Test {
protected:
    // initInput comes first because a QWindow needs the application, and it empties the recording.
    // The consume() answer is a static that an earlier test may have left true.
    void SetUp() override {
        uitest::initInput();
        uitest::consume() = false;
        window_ = std::make_unique<QWindow>();
        window_->setFlags(Qt::FramelessWindowHint);  // frame margins would shift the rectangle
        window_->setGeometry(100, 50, 400, 300);
        window_->create();
        hwnd_ = static_cast<WinHwnd>(window_->winId());
        // The rectangle the filter measures from; offscreen windows have no frame.
        WinRect r;
        // Expected screen coordinates are client coordinates plus 100 and 50, and percentages
        // divide by 400 and 300. A wrong rectangle therefore ends the test here, before its body
        // reports misleading numbers.
        ASSERT_TRUE(winGetWindowRect(hwnd_, &r));
        ASSERT_EQ(r.left, 100);
        ASSERT_EQ(r.top, 50);
        ASSERT_EQ(r.right - r.left, 400);
    }
    // A test may end with the capture still held, as the one with the unknown X button does;
    // releasing it here keeps it out of the next test.
    void TearDown() override {
        winReleaseCapture();
        recorded().clear();
    }
    // Returns the filter's answer: true means the message was consumed and Qt does not get it.
    // extraInfo travels beside the message and carries the pen and touch signature.
    bool send(uint32_t message, uintptr_t wParam, intptr_t lParam, uintptr_t extraInfo = 0) {
        WinMsg msg;
        msg.hwnd = hwnd_;
        msg.message = message;
        msg.wParam = wParam;
        msg.lParam = lParam;
        return winDispatchMessage(msg, extraInfo);
    }
    bool key(uint32_t message, int vk, intptr_t lParam) { return send(message, static_cast<uintptr_t>(vk), lParam); }
    // Keeps the order of arrival and drops the other kinds, so a test can compare a whole sequence
    // of mouse events at once.
    std::vector<int> mouseTypes() const {
        std::vector<int> t;
        for (const auto& r : recorded())
            if (r.kind == "mouse") t.push_back(r.type);
        return t;
    }
    // Needs at least one record: back() on an empty vector is undefined. Tests assert the count or
    // the types first where a record might be absent.
    const uitest::Recorded& last() const { return recorded().back(); }

    std::unique_ptr<QWindow> window_;  // made once the application exists
    WinHwnd hwnd_ = 0;
};

TEST_F(UiInputFilter, AClickHoldsTheCaptureUntilNoButtonIsHeld) {
    send(WIN_WM_LBUTTONDOWN, WIN_MK_LBUTTON, point(10, 20));
    EXPECT_EQ(winGetCapture(), hwnd_);
    send(WIN_WM_MOUSEMOVE, WIN_MK_LBUTTON, point(11, 20));
    EXPECT_EQ(winGetCapture(), hwnd_);
    // The wParam lists the buttons still held after the release. Zero means none, and that is what
    // ends the capture.
    send(WIN_WM_LBUTTONUP, 0, point(12, 20));
    EXPECT_EQ(winGetCapture(), 0u);
    EXPECT_EQ(mouseTypes(), (std::vector<int>{UI_MOUSE_LBUTTON_DOWN, UI_MOUSE_MOVE, UI_MOUSE_LBUTTON_UP}));
    // Refers into the recording, so it is valid only until the next recorded event, which may
    // reallocate the vector. It is not used after the sends below.
    const UiMouseEvent& e = recorded()[0].mouse;
    EXPECT_EQ(recorded()[0].window, hwnd_);
    EXPECT_EQ(e.windowX, 10);
    EXPECT_EQ(e.windowY, 20);
    EXPECT_EQ(e.screenX, 110);
    EXPECT_EQ(e.screenY, 70);
    // 10 of 400 pixels is 2.5 percent; percentages run from 0 to 100, not from 0 to 1.
    EXPECT_FLOAT_EQ(e.percentX, 2.5f);
    EXPECT_FLOAT_EQ(e.percentY, 20 * 100.0f / 300);
    // A modifier held at the release is no button: the capture still goes.
    send(WIN_WM_RBUTTONDOWN, WIN_MK_RBUTTON, point(1, 1));
    send(WIN_WM_RBUTTONUP, WIN_MK_SHIFT, point(1, 1));
    EXPECT_EQ(winGetCapture(), 0u);
}

// A double click arrives in place of the second press, so it has to be reported as an ordinary
// press; otherwise a fast second click would show up as a release alone.
TEST_F(UiInputFilter, EachButtonAndItsDoubleClickMapsToItsEvent) {
    // clang-format off
    struct Case {
        uint32_t message;
        // For the X buttons the high word names the button and the low word the held state:
        // 0x20040 is button 2 with its own held bit 0x40.
        uintptr_t wParam;
        int type;
    } cases[] = {
        {WIN_WM_LBUTTONDOWN, 1, UI_MOUSE_LBUTTON_DOWN},     {WIN_WM_LBUTTONDBLCLK, 1, UI_MOUSE_LBUTTON_DOWN},
        {WIN_WM_LBUTTONUP, 0, UI_MOUSE_LBUTTON_UP},         {WIN_WM_MBUTTONDOWN, 0x10, UI_MOUSE_MBUTTON_DOWN},
        {WIN_WM_MBUTTONDBLCLK, 0x10, UI_MOUSE_MBUTTON_DOWN}, {WIN_WM_MBUTTONUP, 0, UI_MOUSE_MBUTTON_UP},
        {WIN_WM_RBUTTONDOWN, 2, UI_MOUSE_RBUTTON_DOWN},     {WIN_WM_RBUTTONDBLCLK, 2, UI_MOUSE_RBUTTON_DOWN},
        {WIN_WM_RBUTTONUP, 0, UI_MOUSE_RBUTTON_UP},         {WIN_WM_XBUTTONDOWN, 0x10020, UI_MOUSE_XBUTTON1_DOWN},
        {WIN_WM_XBUTTONUP, 0x10000, UI_MOUSE_XBUTTON1_UP},  {WIN_WM_XBUTTONDOWN, 0x20040, UI_MOUSE_XBUTTON2_DOWN},
        {WIN_WM_XBUTTONDBLCLK, 0x20040, UI_MOUSE_XBUTTON2_DOWN}, {WIN_WM_XBUTTONUP, 0x20000, UI_MOUSE_XBUTTON2_UP},
    };
    // clang-format on
    for (const Case& c : cases) {
        recorded().clear();
        send(c.message, c.wParam, point(5, 5));
        // Exactly one event per message is expected; the assertion also guarantees the record that
        // last() reads next.
        ASSERT_EQ(mouseTypes(), std::vector<int>{c.type}) << std::hex << c.message;
        EXPECT_EQ(last().delta, 0);
    }
}

TEST_F(UiInputFilter, TheCallbackDecidesWhetherQtSeesTheMessage) {
    EXPECT_FALSE(send(WIN_WM_MOUSEMOVE, 0, point(1, 1)));
    uitest::consume() = true;
    EXPECT_TRUE(send(WIN_WM_MOUSEMOVE, 0, point(1, 1)));
    // Pen and touch messages are never reported, whatever the callback would say.
    recorded().clear();
    // consume() is still true here, so the false answer shows that the callback was not asked.
    EXPECT_FALSE(send(WIN_WM_LBUTTONDOWN, 1, point(1, 1), WIN_MI_WP_SIGNATURE | 0x80));
    EXPECT_TRUE(recorded().empty());
    EXPECT_EQ(winGetCapture(), 0u);
}

TEST_F(UiInputFilter, AWheelNotchCarriesDesktopCoordinatesAndItsDelta) {
    // A wheel message carries screen coordinates in lParam, unlike button messages. The window
    // position is found by subtraction: 300 - 100 = 200 and 250 - 50 = 200.
    send(WIN_WM_MOUSEWHEEL, static_cast<uintptr_t>(120) << 16, point(300, 250));
    ASSERT_EQ(mouseTypes(), std::vector<int>{UI_MOUSE_WHEEL});
    EXPECT_EQ(last().mouse.screenX, 300);
    EXPECT_EQ(last().mouse.screenY, 250);
    EXPECT_EQ(last().mouse.windowX, 200);
    EXPECT_EQ(last().mouse.windowY, 200);
    EXPECT_EQ(last().delta, 120);
    // The cast to 16 bits keeps the sign bits of -240 inside the high word (0xFF10). The filter
    // has to read that word as signed to get -240 back.
    send(WIN_WM_MOUSEWHEEL, static_cast<uintptr_t>(static_cast<uint16_t>(-240)) << 16, point(50, 20));
    EXPECT_EQ(last().delta, -240);
    EXPECT_EQ(last().mouse.windowX, -50);  // left of the window: not clamped
    EXPECT_LT(last().mouse.percentX, 0);
}

TEST_F(UiInputFilter, AnUnknownXButtonTakesTheCaptureButSendsNothing) {
    // The high word is 3, which names neither X button. The capture does not depend on the button
    // being recognised.
    EXPECT_FALSE(send(WIN_WM_XBUTTONDOWN, 0x30000, point(5, 5)));
    EXPECT_EQ(winGetCapture(), hwnd_);
    EXPECT_TRUE(recorded().empty());
}

TEST_F(UiInputFilter, KeyFlagsFollowTheKeyState) {
    uitest::consume() = true;
    EXPECT_TRUE(key(WIN_WM_SYSKEYDOWN, WIN_VK_MENU, keyLParam(0x38) | WIN_KF_ALTDOWN));
    EXPECT_EQ(last().flags, UI_KEY_FLAG_REPEAT_COUNT | UI_KEY_FLAG_ALT);
    // Alt+F4: consumed, so Qt does not close the window.
    EXPECT_TRUE(key(WIN_WM_SYSKEYDOWN, WIN_VK_F4, keyLParam(0x3E) | WIN_KF_ALTDOWN));
    EXPECT_EQ(last().code, UI_KEY_F4);
    EXPECT_EQ(last().type, UI_KEY_EVENT_PRESS);
    EXPECT_EQ(last().flags, 0x400 | 0x4 | 0x1);
    // Alt is still held while F4 goes up, so the release is a system key message and keeps the Alt
    // flag.
    key(WIN_WM_SYSKEYUP, WIN_VK_F4, keyLParam(0x3E, true) | WIN_KF_ALTDOWN);
    EXPECT_EQ(last().type, UI_KEY_EVENT_RELEASE);
    EXPECT_EQ(last().flags, 0x400 | 0x4 | 0x1);
    // Alt's own release comes as a plain WM_KEYUP without the Alt bit, and its record no longer
    // has the Alt flag.
    key(WIN_WM_KEYUP, WIN_VK_MENU, keyLParam(0x38, true));
    EXPECT_EQ(last().flags, UI_KEY_FLAG_REPEAT_COUNT);

    // Ctrl+Shift+Z, the right Windows key held too; a repeated press is flagged.
    key(WIN_WM_KEYDOWN, WIN_VK_CONTROL, keyLParam(0x1D));
    key(WIN_WM_KEYDOWN, WIN_VK_SHIFT, keyLParam(0x36));
    key(WIN_WM_KEYDOWN, WIN_VK_RWIN, keyLParam(0x5C) | WIN_KF_EXTENDED);
    // Nothing in this message tells of Ctrl, Shift or the Windows key; the flags come from the key
    // state that the three presses above left behind.
    key(WIN_WM_KEYDOWN, 'Z', keyLParam(0x2C));
    EXPECT_EQ(last().code, UI_KEY_Z);
    EXPECT_EQ(last().flags, 0x1 | 0x2 | 0x8 | 0x10);
    key(WIN_WM_KEYDOWN, 'Z', keyLParam(0x2C, false, true));
    EXPECT_EQ(last().flags, 0x1 | 0x2 | 0x8 | 0x10 | UI_KEY_FLAG_AUTO_REPEAT);
    key(WIN_WM_KEYUP, 'Z', keyLParam(0x2C, true));
    // keyLParam sets the previous-state bit for a release too, yet only a press may count as an
    // auto-repeat.
    EXPECT_EQ(last().flags & UI_KEY_FLAG_AUTO_REPEAT, 0);
    // Lets go of the modifiers, since the key state lasts beyond this message and would add flags
    // to later ones.
    for (int vk : {WIN_VK_RWIN, WIN_VK_SHIFT, WIN_VK_CONTROL}) key(WIN_WM_KEYUP, vk, keyLParam(0, true));
    key(WIN_WM_KEYDOWN, 0xA0, keyLParam(0x2A));  // a side-specific key has no code
    EXPECT_EQ(last().code, UI_KEY_UNDEFINED);
    // A message with a zero repeat count.
    key(WIN_WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(last().flags & UI_KEY_FLAG_REPEAT_COUNT, 0);
}

TEST_F(UiInputFilter, TheHookReportsPressesOnlyAndPassesEveryKeyOn) {
    // A hook installed before the toolkit's is called after it.
    static int laterHookCalls = 0;
    // The counter is static because a lambda with captures cannot become a hook function pointer.
    // It is reset so that a repeated run starts from zero.
    laterHookCalls = 0;
    WinHhook earlier = winSetWindowsHookEx(
        WIN_WH_KEYBOARD_LL,
        [](int, uintptr_t, intptr_t) -> intptr_t {
            ++laterHookCalls;
            return 0;
        },
        nullptr, 0);
    // Init removes the toolkit's old hook and installs a new one, which puts it ahead of the
    // counting hook in the chain.
    uitest::initInput();  // the toolkit's hook is the newest again
    auto ll = [](uint32_t message, uint32_t vk, uint32_t flags = 0) {
        WinKbdLlHookStruct k;
        k.vkCode = vk;
        k.flags = flags;
        return winDispatchLowLevelKey(message, k);
    };
    EXPECT_FALSE(ll(WIN_WM_KEYDOWN, WIN_VK_LSHIFT));
    ASSERT_EQ(recorded().size(), 1u);
    EXPECT_EQ(last().kind, "global");
    EXPECT_EQ(last().type, UI_KEY_EVENT_PRESS);
    EXPECT_EQ(last().code, UI_KEY_UNDEFINED);  // Shift alone: the side-specific key
    // Shift's own press is reported without the Shift flag; the flag appears from the next key on.
    EXPECT_EQ(last().flags, 0);
    EXPECT_FALSE(ll(WIN_WM_KEYDOWN, 'B'));
    EXPECT_EQ(last().code, UI_KEY_B);
    EXPECT_EQ(last().flags, UI_KEY_FLAG_SHIFT);
    EXPECT_FALSE(ll(WIN_WM_KEYUP, 'B', WIN_LLKHF_UP));
    EXPECT_FALSE(ll(WIN_WM_KEYUP, WIN_VK_LSHIFT, WIN_LLKHF_UP));
    EXPECT_EQ(recorded().size(), 2u);  // releases are not reported
    // Two presses and two releases make four calls, although only the presses were recorded.
    EXPECT_EQ(laterHookCalls, 4);      // but every call went down the chain

    // The hook looks at the left Windows key only.
    ll(WIN_WM_KEYDOWN, WIN_VK_RWIN);
    ll(WIN_WM_KEYDOWN, 'C');
    EXPECT_EQ(last().flags & UI_KEY_FLAG_WIN, 0);
    ll(WIN_WM_KEYUP, WIN_VK_RWIN, WIN_LLKHF_UP);
    ll(WIN_WM_KEYDOWN, WIN_VK_LWIN);
    // With Alt down a press arrives as WM_SYSKEYDOWN, and it is reported like any other press.
    ll(WIN_WM_SYSKEYDOWN, 'C', WIN_LLKHF_ALTDOWN);
    EXPECT_EQ(last().flags & UI_KEY_FLAG_WIN, UI_KEY_FLAG_WIN);
    ll(WIN_WM_KEYUP, WIN_VK_LWIN, WIN_LLKHF_UP);
    // The hook count is process-wide, and the next test expects exactly one hook.
    winUnhookWindowsHookEx(earlier);
}

TEST_F(UiInputFilter, ASecondInitKeepsOneHookAndAFailedInstallIsLogged) {
    EXPECT_EQ(winHookCount(), 1);
    uitest::initInput();
    EXPECT_EQ(winHookCount(), 1);
    tvxtest::LogCapture log;
    winFailNextHook(5);
    // The old hook is removed before the new one is tried, so a failed install leaves none at all.
    // The next test's setup installs it again.
    uitest::initInput();
    EXPECT_EQ(winHookCount(), 0);  // the earlier hook went too
    EXPECT_TRUE(log.contains(XLOG_MODULE_UI, "Failed to register global keyboard hook"));
}

TEST_F(UiInputFilter, RawInputMovesTheVirtualPointer) {
    UiMouseEvent start;
    start.windowX = 200;
    start.windowY = 150;
    EXPECT_EQ(uiEnableRawMouse(hwnd_, true, false, start), 0);
    WinRawInputDevice reg = winGetRawMouseRegistration();
    EXPECT_EQ(reg.dwFlags, 0x330u);
    EXPECT_EQ(reg.hwndTarget, hwnd_);

    WinRawMouse m;
    m.lLastX = 5;
    m.lLastY = -3;
    // consume() is false here, so the true answer is the filter's own: relative mouse records are
    // kept from Qt whatever the callback says.
    EXPECT_TRUE(winDispatchRawMouse(hwnd_, m));
    ASSERT_EQ(mouseTypes(), std::vector<int>{UI_MOUSE_MOVE});
    EXPECT_EQ(last().mouse.windowX, 205);
    EXPECT_EQ(last().mouse.windowY, 147);
    EXPECT_EQ(last().mouse.screenX, 305);
    EXPECT_EQ(last().mouse.screenY, 197);
    EXPECT_FLOAT_EQ(last().mouse.percentX, 205 * 100.0f / 400);

    // A button in the same record: the button events only, the movement still applied.
    recorded().clear();
    m.usButtonFlags = WIN_RI_MOUSE_LEFT_BUTTON_DOWN;
    EXPECT_TRUE(winDispatchRawMouse(hwnd_, m));
    EXPECT_EQ(mouseTypes(), std::vector<int>{UI_MOUSE_LBUTTON_DOWN});
    // m still holds the movement of 5, so the pointer goes from 205 to 210 and the button event
    // carries the new position without a separate move event.
    EXPECT_EQ(last().mouse.windowX, 210);

    // Every button bit in its order, then the wheel; the horizontal wheel is ignored.
    recorded().clear();
    m = WinRawMouse{};
    m.usButtonFlags = 0xFFFF;
    m.usButtonData = static_cast<uint16_t>(-120);
    winDispatchRawMouse(hwnd_, m);
    // Ten button events and then the wheel, each a separate callback from a single record.
    EXPECT_EQ(mouseTypes(), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(last().delta, -120);
    recorded().clear();
    m.usButtonFlags = WIN_RI_MOUSE_HWHEEL;
    EXPECT_TRUE(winDispatchRawMouse(hwnd_, m));
    EXPECT_TRUE(recorded().empty());

    // The pointer may leave the window.
    m = WinRawMouse{};
    m.lLastX = 1000;
    winDispatchRawMouse(hwnd_, m);
    // The pointer stood at 210, so it is now at 1210 of 400 pixels, about 302 percent.
    EXPECT_GT(last().mouse.percentX, 100);

    uiEnableRawMouse(hwnd_, false, false, start);
    EXPECT_EQ(winGetRawMouseRegistration().dwFlags, 0u);
    const UiMouseEvent& p = uiGetRawMouseState().pointer;
    // Disabling clears the pointer and ignores the start position passed in, which was 200, 150.
    // The OR is zero only if all four coordinates are.
    EXPECT_EQ(p.windowX | p.windowY | p.screenX | p.screenY, 0);
    EXPECT_EQ(p.percentX, 0);
}

TEST_F(UiInputFilter, RawInputThroughTheCurve) {
    // Curve (0,0) (1,2) (2,6): 7 counts become 4.
    uiEnableRawMouse(hwnd_, true, true, UiMouseEvent{});
    EXPECT_TRUE(uiGetRawMouseState().accelerate);
    WinRawMouse m;
    m.lLastX = 7;
    m.lLastY = -7;
    tvxtest::LogCapture log;
    winDispatchRawMouse(hwnd_, m);
    // Without a curve in the registry every movement is 0.
    EXPECT_EQ(last().mouse.windowX, 0);
    EXPECT_TRUE(log.contains(XLOG_MODULE_UI, "Mouse deltaX 7, pointer deltaX 0"));
    EXPECT_TRUE(log.contains(XLOG_MODULE_UI, "Mouse deltaY -7, pointer deltaY 0"));
    // Raw mouse state is global, so it is switched off again for the tests that follow.
    uiEnableRawMouse(hwnd_, false, false, UiMouseEvent{});
}

TEST_F(UiInputFilter, RawInputThatIsNotARelativeMouseIsLeftToQt) {
    uiEnableRawMouse(hwnd_, true, false, UiMouseEvent{});
    tvxtest::LogCapture log;
    WinRawMouse m;
    m.usFlags = WIN_MOUSE_MOVE_ABSOLUTE;
    EXPECT_FALSE(winDispatchRawMouse(hwnd_, m));
    EXPECT_TRUE(log.contains(XLOG_MODULE_UI, "Unexpected mouse flag 1 - only expecting Relative raw mouse input"));
    // A keyboard record is shorter than the mouse record the filter reads.
    WinRawInput k;
    k.header.dwType = WIN_RIM_TYPEKEYBOARD;
    // The size passed covers just the header and the keyboard part. The filter finds it too short
    // for a mouse record, logs that and leaves the message to Qt.
    EXPECT_FALSE(winDispatchRawInput(hwnd_, &k, sizeof(WinRawInputHeader) + sizeof(WinRawKeyboard)));
    EXPECT_TRUE(log.contains(XLOG_MODULE_UI, "FATAL: DEBUG BREAK:"));
    EXPECT_TRUE(log.contains(XLOG_MODULE_UI, "UiNativeEventFilter::nativeEventFilter()"));
    // A 48-byte record of another device type.
    WinRawInput hid;
    hid.header.dwType = 2;
    // This record has the full size, so it passes the length check and is turned away by its type.
    EXPECT_FALSE(winDispatchRawInput(hwnd_, &hid, sizeof hid));
    EXPECT_TRUE(recorded().empty());
    uiEnableRawMouse(hwnd_, false, false, UiMouseEvent{});
}

TEST_F(UiInputFilter, AFailedRegistrationIsLoggedAndThePointerStillSet) {
    tvxtest::LogCapture log;
    UiMouseEvent start;
    start.windowX = 7;
    uiEnableRawMouse(0, true, true, start);  // a sink needs a target window
    EXPECT_TRUE(log.contains(XLOG_MODULE_UI, "enableRawMouse: enable true: RegisterRawInputDevices failed: err 87"));
    // The start position and the acceleration setting are stored even though registering failed.
    EXPECT_EQ(uiGetRawMouseState().pointer.windowX, 7);
    EXPECT_TRUE(uiGetRawMouseState().accelerate);
    uiEnableRawMouse(0, false, false, start);
}

TEST_F(UiInputFilter, SessionEndActivationAndDeviceChanges) {
    EXPECT_FALSE(uiIsOsShuttingDown());
    EXPECT_FALSE(send(WIN_WM_QUERYENDSESSION, 0, WIN_ENDSESSION_LOGOFF));
    EXPECT_TRUE(uiIsOsShuttingDown());
    EXPECT_TRUE(g_ui->osShuttingDown);  // the toolkit's record, which the UI backend reads
    send(WIN_WM_ENDSESSION, 1, 0);      // the session does end
    EXPECT_TRUE(uiIsOsShuttingDown());
    send(WIN_WM_QUERYENDSESSION, 0, 0);
    // A wParam of 0 withdraws the shutdown that the query announced. It also leaves the flag clear
    // for later tests.
    send(WIN_WM_ENDSESSION, 0, 0);  // cancelled: the program goes on
    EXPECT_FALSE(uiIsOsShuttingDown());

    tvxtest::LogCapture log;
    EXPECT_FALSE(send(WIN_WM_DEVICECHANGE, 7, 0));
    EXPECT_TRUE(log.contains(XLOG_MODULE_UI, "Got WM_DEVICECHANGE with wParam 7, enumerating dinput..."));
    // The low word holds the activation state and the high word the minimised state. 0x10002 is
    // therefore active, while 0x10000 is inactive although the whole value is not zero.
    EXPECT_FALSE(send(WIN_WM_ACTIVATE, 0x10002, 0));  // click-activated, minimised in the high word
    EXPECT_FALSE(send(WIN_WM_ACTIVATE, 0x10000, 0));
    EXPECT_FALSE(send(WIN_WM_ACTIVATEAPP, 1, 0));
    // One device, two window and one application record; the session messages above reported
    // nothing to the callbacks.
    ASSERT_EQ(recorded().size(), 4u);
    EXPECT_EQ(recorded()[0].kind, "device");
    EXPECT_EQ(recorded()[1].kind, "window");
    EXPECT_TRUE(recorded()[1].active);
    EXPECT_FALSE(recorded()[2].active);
    EXPECT_EQ(recorded()[3].kind, "app");
    EXPECT_TRUE(recorded()[3].active);
    EXPECT_EQ(recorded()[3].window, hwnd_);
}

TEST_F(UiInputFilter, AWindowWithoutARectangleGivesZeroPercentages) {
    WinMsg msg;
    msg.hwnd = 0xDEAD;  // no such window
    msg.message = WIN_WM_MOUSEMOVE;
    msg.lParam = point(10, 10);
    winDispatchMessage(msg);
    ASSERT_EQ(mouseTypes(), std::vector<int>{UI_MOUSE_MOVE});
    // With no rectangle to offset from, the client coordinates pass as screen coordinates, and the
    // percentages are 0 instead of a division by a zero size.
    EXPECT_EQ(last().mouse.screenX, 10);
    EXPECT_EQ(last().mouse.percentX, 0);
    EXPECT_EQ(last().mouse.percentY, 0);
}

// Sees every message first and lets each pass: which windows got which message.
class MessageWatch : public QAbstractNativeEventFilter {
public:
    MessageWatch() { QCoreApplication::instance()->installNativeEventFilter(this); }
    // Qt keeps only a pointer to the filter, so it must be removed before the object goes away.
    ~MessageWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        const auto* msg = static_cast<const WinMsg*>(message);
        seen_.emplace_back(msg->hwnd, msg->message);
        return false;
    }
    // Runs the event loop until `hwnd` got `message` (a window's geometry
    // events come through it), within a generous bound.
    bool waitFor(WinHwnd hwnd, uint32_t message) {
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            for (const auto& [h, m] : seen_)
                if (h == hwnd && m == message) return true;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        return false;
    }
    // Never cleared, so build the watch just before the change whose messages matter.
    std::vector<std::pair<WinHwnd, uint32_t>> seen_;
};

// The filter keeps a window's rectangle between its mouse messages. A child
// gets no message when its top-level moves, yet its rectangle moves with it.
TEST_F(UiInputFilter, RectanglesFollowTheWindowAndItsParents) {
    // A local object, so it is destroyed before window_. A parent that died first would delete it,
    // and it is not on the heap.
    QWindow child(window_.get());
    child.setGeometry(10, 20, 100, 80);
    child.create();
    const auto childHwnd = static_cast<WinHwnd>(child.winId());
    // A hidden window's geometry events wait for it to be shown.
    window_->show();
    child.show();
    QDeadlineTimer shown(10000);
    while (!(window_->isExposed() && child.isExposed()) && !shown.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(window_->isExposed() && child.isExposed());
    // Sends a move straight to the given window, as the fixture's helper only addresses hwnd_. The
    // event is returned by value because the next call clears the recording.
    auto moveIn = [&](WinHwnd hwnd) {
        recorded().clear();
        WinMsg msg;
        msg.hwnd = hwnd;
        msg.message = WIN_WM_MOUSEMOVE;
        msg.lParam = point(5, 4);
        winDispatchMessage(msg);
        return recorded().empty() ? UiMouseEvent{} : recorded().back().mouse;
    };
    // These first moves make the filter store both rectangles; without them the checks after the
    // move could not show a stale one.
    UiMouseEvent e = moveIn(childHwnd);
    EXPECT_EQ(e.screenX, 100 + 10 + 5);
    EXPECT_EQ(e.screenY, 50 + 20 + 4);
    EXPECT_FLOAT_EQ(e.percentX, 5.0f);
    EXPECT_EQ(moveIn(hwnd_).screenX, 100 + 5);

    MessageWatch watch;
    window_->setPosition(300, 200);
    ASSERT_TRUE(watch.waitFor(hwnd_, WIN_WM_MOVE));
    // Confirms the premise: the child got no move message, so its new position must come from
    // noticing that the parent moved.
    for (const auto& [h, m] : watch.seen_) EXPECT_FALSE(h == childHwnd && m == WIN_WM_MOVE);
    e = moveIn(childHwnd);
    EXPECT_EQ(e.screenX, 300 + 10 + 5);
    EXPECT_EQ(e.screenY, 200 + 20 + 4);
    EXPECT_EQ(moveIn(hwnd_).screenX, 300 + 5);

    // A new size of the child: its percentages follow.
    child.resize(200, 40);
    ASSERT_TRUE(watch.waitFor(childHwnd, WIN_WM_SIZE));
    e = moveIn(childHwnd);
    // The same point (5, 4) in a 200 by 40 window: 5 / 200 is 2.5 percent and 4 / 40 is 10
    // percent.
    EXPECT_FLOAT_EQ(e.percentX, 2.5f);
    EXPECT_FLOAT_EQ(e.percentY, 10.0f);
    EXPECT_EQ(e.screenX, 300 + 10 + 5);
}

TEST_F(UiInputFilter, OtherMessagesAndEventTypesPassUntouched) {
    EXPECT_FALSE(send(WIN_WM_CHAR, 'a', 1));
    EXPECT_FALSE(send(WIN_WM_MOUSEHWHEEL, 120 << 16, 0));
    UiNativeEventFilter filter;
    WinMsg msg;
    msg.message = WIN_WM_MOUSEMOVE;
    // The message itself would be reported as a mouse move, so only the event type name can make
    // the filter refuse it.
    EXPECT_FALSE(filter.nativeEventFilter("xcb_generic_event_t", &msg, nullptr));
    EXPECT_TRUE(recorded().empty());
}

}  // namespace
