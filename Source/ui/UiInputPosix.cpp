// The native input path on this platform: the system's messages come from the
// input stand-in (Platform/win), which makes them from the X events that Qt
// delivers and offers them to the application's native event filters.
#include <QCoreApplication>

#include <cstring>
#include <iterator>

#include "ui/Ui.h"
#include "ui/UiInput.h"
#include "ui/UiKeys.h"
#include "ui/UiPointer.h"
#include "win/WinInput.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_UI;
// The low word of a mouse message's wParam tells which buttons are still held; when none of these
// bits is left, handleMouseMessage may give up the capture.
constexpr uintptr_t kMouseButtonBits =
    WIN_MK_LBUTTON | WIN_MK_RBUTTON | WIN_MK_MBUTTON | WIN_MK_XBUTTON1 | WIN_MK_XBUTTON2;
constexpr uint32_t kRawMouseOnFlags = WIN_RIDEV_NOLEGACY | WIN_RIDEV_INPUTSINK | WIN_RIDEV_CAPTUREMOUSE;

// A window's rectangle as the mouse messages last read it. A child's follows
// its parents' places, and a child gets no message when its top-level moves, so
// every window's move, size or destroy message forgets them all.
struct UiRectEntry {
    // 0 marks a free or forgotten entry. windowRect skips the lookup for handle 0, so such an
    // entry can never be returned.
    WinHwnd hwnd = 0;
    WinRect rect;
};

// State shared by the message filter, the keyboard hook and uiEnableRawMouse. The gamepad
// callbacks are not kept here; init passes them straight to the gamepad layer.
struct UiInputGlobal {
    UiKeyCallback key = nullptr;
    UiMouseCallback mouse = nullptr;
    UiDeviceChangeCallback deviceChange = nullptr;
    UiActivationCallback windowActivation = nullptr;
    UiActivationCallback appActivation = nullptr;
    UiGlobalKeyCallback globalKey = nullptr;
    WinHhook hook = 0;
    UiNativeEventFilter* filter = nullptr;
    UiRawMouseState raw;
    UiRectEntry rects[4];  // GUI thread only, like every message
    // Only ever counts up; windowRect takes it modulo the array size, so a fifth window replaces
    // the entry stored first.
    size_t nextRect = 0;
};
UiInputGlobal g_input;

// The cast to a signed type matters: a pointer left of or above the origin arrives as a large
// unsigned word, and 0xFFF6 must read as -10.
int16_t low16(uintptr_t v) { return static_cast<int16_t>(v & 0xFFFF); }
int16_t high16(uintptr_t v) { return static_cast<int16_t>((v >> 16) & 0xFFFF); }

// The key state's top bit means down, which makes the signed value negative. The toggle bit at the
// bottom, as set by Caps Lock, does not count.
bool keyDown(int vk) { return winGetKeyState(vk) < 0; }

// Percentages of a window's size; a window without a size (its rectangle could
// not be read) gives 0 rather than a division by zero.
float percentOf(int32_t offset, int32_t size) {
    // Offset 480 in a width of 1920 gives 25, and offset -96 gives -5.
    return size == 0 ? 0.0f : static_cast<float>(offset) * 100.0f / static_cast<float>(size);
}

// Reads windowX and windowY, so these must be set before the call.
void setPercentages(UiMouseEvent& e, const WinRect& rect) {
    e.percentX = percentOf(e.windowX, rect.right - rect.left);
    e.percentY = percentOf(e.windowY, rect.bottom - rect.top);
}

// A window whose rectangle cannot be read gives an empty one, and is asked
// again at its next message.
WinRect windowRect(WinHwnd hwnd) {
    if (hwnd != 0)
        for (const UiRectEntry& e : g_input.rects)
            if (e.hwnd == hwnd) return e.rect;
    WinRect rect;
    if (!winGetWindowRect(hwnd, &rect)) return WinRect{};
    // Reached only after a successful read, so a failure is never remembered. Handle 0 stays out
    // because it marks empty entries.
    if (hwnd != 0) g_input.rects[g_input.nextRect++ % std::size(g_input.rects)] = {hwnd, rect};
    return rect;
}

void forgetWindowRects() {
    for (UiRectEntry& e : g_input.rects) e.hwnd = 0;
}

// The second press of a double click arrives as a DBLCLK message in place of the DOWN one, so both
// kinds count as a press.
bool isButtonDown(uint32_t m) {
    switch (m) {
        case WIN_WM_LBUTTONDOWN:
        case WIN_WM_LBUTTONDBLCLK:
        case WIN_WM_RBUTTONDOWN:
        case WIN_WM_RBUTTONDBLCLK:
        case WIN_WM_MBUTTONDOWN:
        case WIN_WM_MBUTTONDBLCLK:
        case WIN_WM_XBUTTONDOWN:
        case WIN_WM_XBUTTONDBLCLK: return true;
        default: return false;
    }
}

// 0 for a message of the range that gives no event.
int mouseEventCode(const WinMsg& msg) {
    switch (msg.message) {
        case WIN_WM_MOUSEMOVE: return UI_MOUSE_MOVE;
        case WIN_WM_LBUTTONDOWN:
        case WIN_WM_LBUTTONDBLCLK: return UI_MOUSE_LBUTTON_DOWN;
        case WIN_WM_LBUTTONUP: return UI_MOUSE_LBUTTON_UP;
        case WIN_WM_MBUTTONDOWN:
        case WIN_WM_MBUTTONDBLCLK: return UI_MOUSE_MBUTTON_DOWN;
        case WIN_WM_MBUTTONUP: return UI_MOUSE_MBUTTON_UP;
        case WIN_WM_RBUTTONDOWN:
        case WIN_WM_RBUTTONDBLCLK: return UI_MOUSE_RBUTTON_DOWN;
        case WIN_WM_RBUTTONUP: return UI_MOUSE_RBUTTON_UP;
        case WIN_WM_XBUTTONDOWN:
        case WIN_WM_XBUTTONDBLCLK:
        case WIN_WM_XBUTTONUP: {
            bool down = msg.message != WIN_WM_XBUTTONUP;
            // For X button messages the high word of wParam names the button that changed, while
            // the low word holds the buttons that are down.
            uint16_t button = static_cast<uint16_t>(high16(msg.wParam));
            if (button == WIN_XBUTTON1) return down ? UI_MOUSE_XBUTTON1_DOWN : UI_MOUSE_XBUTTON1_UP;
            if (button == WIN_XBUTTON2) return down ? UI_MOUSE_XBUTTON2_DOWN : UI_MOUSE_XBUTTON2_UP;
            return 0;
        }
        case WIN_WM_MOUSEWHEEL: return UI_MOUSE_WHEEL;
        default: return 0;
    }
}

// Turns one mouse message into a callback call: keeps the capture up to date, works out the
// position in all three forms, then passes it on. The result says whether the message is consumed;
// false lets it travel further.
bool handleMouseMessage(const WinMsg& msg) {
    // Mouse messages that the system made from pen or touch input.
    if ((winGetMessageExtraInfo() & WIN_SIGNATURE_MASK) == WIN_MI_WP_SIGNATURE) return false;
    // Capturing on a press keeps moves and the release coming to this window when the pointer is
    // dragged outside it. The capture ends only with the last button: after left and right are
    // both pressed, releasing the left one still leaves the right button's bit in wParam, so the
    // window keeps the capture.
    if (isButtonDown(msg.message)) {
        winSetCapture(msg.hwnd);
    } else if (winGetCapture() == msg.hwnd && (msg.wParam & kMouseButtonBits) == 0) {
        winReleaseCapture();
    }
    int code = mouseEventCode(msg);
    if (code == 0) return false;
    int32_t x = low16(static_cast<uintptr_t>(msg.lParam));
    int32_t y = high16(static_cast<uintptr_t>(msg.lParam));
    WinRect rect = windowRect(msg.hwnd);
    UiMouseEvent e;
    // With the window's left edge at 100, a wheel message at x 400 gives windowX 300, while a move
    // at x 300 gives screenX 400. Swapping the two branches would shift positions by the window's
    // origin.
    if (code == UI_MOUSE_WHEEL) {  // desktop coordinates
        e.screenX = x;
        e.screenY = y;
        e.windowX = x - rect.left;
        e.windowY = y - rect.top;
    } else {  // client coordinates
        e.windowX = x;
        e.windowY = y;
        e.screenX = x + rect.left;
        e.screenY = y + rect.top;
    }
    setPercentages(e, rect);
    // Only the wheel message has a delta in the high word. An X button message has the button's
    // number there, which must not be passed on as a wheel step.
    int delta = code == UI_MOUSE_WHEEL ? high16(msg.wParam) : 0;
    return g_input.mouse != nullptr && g_input.mouse(msg.hwnd, static_cast<UiMouseEventType>(code), e, delta);
}

// Passes the shared virtual pointer by reference, so it must be up to date before the call. The
// callback's answer is dropped, because handleRawInput consumes the packet either way.
void sendRawEvent(WinHwnd hwnd, int code, int delta) {
    if (g_input.mouse != nullptr) g_input.mouse(hwnd, static_cast<UiMouseEventType>(code), g_input.raw.pointer, delta);
}

// Moves the virtual pointer by one raw packet and reports the result as ordinary mouse events.
// Returns true for every relative mouse packet, and false for input it does not use.
bool handleRawInput(const WinMsg& msg) {
    WinRawInput input;
    uint32_t size = sizeof input;
    uint32_t got = winGetRawInputData(msg.lParam, WIN_RID_INPUT, &input, &size, sizeof(WinRawInputHeader));
    if (got != sizeof input) {
        xplDebugBreak(kLogModule, __FILE__, __LINE__, __func__, "UiNativeEventFilter::nativeEventFilter");
        return false;
    }
    if (input.header.dwType != WIN_RIM_TYPEMOUSE) return false;
    const WinRawMouse& m = input.data.mouse;
    // Tested for equality, not as a bit: a packet with any further movement flag is turned away
    // before it can touch the pointer.
    if (m.usFlags != WIN_MOUSE_MOVE_RELATIVE) {
        XLOGD(kLogModule, "Unexpected mouse flag %X - only expecting Relative raw mouse input", m.usFlags);
        return false;
    }
    WinRect rect = windowRect(msg.hwnd);
    // The raw counts serve as pixels unless acceleration is on, in which case the curve replaces
    // each axis separately.
    int dx = m.lLastX, dy = m.lLastY;
    if (g_input.raw.accelerate) {
        getPointerFromMouseData(m.lLastX, dx);
        XLOGD(kLogModule, "Mouse deltaX %d, pointer deltaX %d", m.lLastX, dx);
        getPointerFromMouseData(m.lLastY, dy);
        XLOGD(kLogModule, "Mouse deltaY %d, pointer deltaY %d", m.lLastY, dy);
    }
    UiMouseEvent& p = g_input.raw.pointer;
    // The window position is what accumulates; the screen position is derived from it anew, so the
    // pointer travels along when the window moves. Nothing clamps it: from windowX 100 a step of
    // -150 leads to -50, and with the window's left edge at 200 screenX becomes 150.
    p.windowX += dx;
    p.windowY += dy;
    p.screenX = p.windowX + rect.left;
    p.screenY = p.windowY + rect.top;
    setPercentages(p, rect);
    static constexpr struct {
        uint16_t bit;
        int code;
    } kButtons[] = {
        {WIN_RI_MOUSE_LEFT_BUTTON_DOWN, UI_MOUSE_LBUTTON_DOWN},   {WIN_RI_MOUSE_LEFT_BUTTON_UP, UI_MOUSE_LBUTTON_UP},
        {WIN_RI_MOUSE_MIDDLE_BUTTON_DOWN, UI_MOUSE_MBUTTON_DOWN}, {WIN_RI_MOUSE_MIDDLE_BUTTON_UP, UI_MOUSE_MBUTTON_UP},
        {WIN_RI_MOUSE_RIGHT_BUTTON_DOWN, UI_MOUSE_RBUTTON_DOWN},  {WIN_RI_MOUSE_RIGHT_BUTTON_UP, UI_MOUSE_RBUTTON_UP},
        {WIN_RI_MOUSE_BUTTON_4_DOWN, UI_MOUSE_XBUTTON1_DOWN},     {WIN_RI_MOUSE_BUTTON_4_UP, UI_MOUSE_XBUTTON1_UP},
        {WIN_RI_MOUSE_BUTTON_5_DOWN, UI_MOUSE_XBUTTON2_DOWN},     {WIN_RI_MOUSE_BUTTON_5_UP, UI_MOUSE_XBUTTON2_UP}};
    // A packet without button or wheel data is a plain move. One that has them also moved the
    // pointer above, but sends no separate move event; the button or wheel event carries the new
    // position.
    if (m.usButtonFlags == 0) {
        sendRawEvent(msg.hwnd, UI_MOUSE_MOVE, 0);
        return true;
    }
    // One packet can report several changes at once, so every bit is tested. They go out in table
    // order, each button's press before its release.
    for (const auto& b : kButtons)
        if (m.usButtonFlags & b.bit) sendRawEvent(msg.hwnd, b.code, 0);
    // The wheel step is stored unsigned, so it is cast to a signed type first: 0xFF88 means -120,
    // a turn in the other direction.
    if (m.usButtonFlags & WIN_RI_MOUSE_WHEEL)
        sendRawEvent(msg.hwnd, UI_MOUSE_WHEEL, static_cast<int16_t>(m.usButtonData));
    return true;
}

// Handles the plain and the SYS key messages alike; the SYS ones arrive while Alt is held.
// Modifiers are read from the key state rather than from the message.
bool handleKeyMessage(const WinMsg& msg) {
    bool down = msg.message == WIN_WM_KEYDOWN || msg.message == WIN_WM_SYSKEYDOWN;
    bool alt = keyDown(WIN_VK_MENU);
    UiKeyFlags flags = 0;
    if ((msg.lParam & 0xFFFF) != 0) flags |= UI_KEY_FLAG_REPEAT_COUNT;
    if (keyDown(WIN_VK_CONTROL)) flags |= UI_KEY_FLAG_CTRL;
    if (alt) flags |= UI_KEY_FLAG_ALT;
    if (keyDown(WIN_VK_SHIFT)) flags |= UI_KEY_FLAG_SHIFT;
    if (keyDown(WIN_VK_LWIN) || keyDown(WIN_VK_RWIN)) flags |= UI_KEY_FLAG_WIN;
    // A release also reports that the key was down before, so without the test for a press each
    // release would look like auto-repeat.
    if (down && (msg.lParam & WIN_KF_REPEAT) != 0) flags |= UI_KEY_FLAG_AUTO_REPEAT;
    // Set in addition to the Alt flag: pressing F4 with only Alt held, and a repeat count of one,
    // gives 0x400 + 0x4 + 0x1 = 0x405.
    if (msg.wParam == WIN_VK_F4 && alt) flags |= UI_KEY_FLAG_ALT_F4;
    // A virtual key without a code still reaches the callback, as UI_KEY_UNDEFINED.
    auto code = static_cast<UiKeyCode>(uiVirtualKeyToKeyCode(static_cast<int>(msg.wParam)));
    return g_input.key != nullptr &&
           g_input.key(msg.hwnd, down ? UI_KEY_EVENT_PRESS : UI_KEY_EVENT_RELEASE, code, flags);
}

// Reports key presses whichever window has the focus; releases are passed on without a report. A
// negative code must go to the next hook untouched, which is why it is tested before lParam is
// read as a pointer.
intptr_t lowLevelKeyboardProc(int code, uintptr_t wParam, intptr_t lParam) {
    if (code >= 0 && lParam != 0 && (wParam == WIN_WM_KEYDOWN || wParam == WIN_WM_SYSKEYDOWN)) {
        const auto* key = reinterpret_cast<const WinKbdLlHookStruct*>(lParam);
        UiKeyFlags flags = 0;
        if (keyDown(WIN_VK_CONTROL)) flags |= UI_KEY_FLAG_CTRL;
        if (keyDown(WIN_VK_MENU)) flags |= UI_KEY_FLAG_ALT;
        if (keyDown(WIN_VK_SHIFT)) flags |= UI_KEY_FLAG_SHIFT;
        if (keyDown(WIN_VK_LWIN)) flags |= UI_KEY_FLAG_WIN;
        if (g_input.globalKey != nullptr)
            g_input.globalKey(UI_KEY_EVENT_PRESS,
                              static_cast<UiKeyCode>(uiVirtualKeyToKeyCode(static_cast<int>(key->vkCode))), flags);
    }
    // The hook never swallows a key.
    return winCallNextHookEx(g_input.hook, code, wParam, lParam);
}

void init(UiKeyCallback key, UiGamepadKeyCallback gamepadKey, UiMouseCallback mouse,
          UiGamepadAnalogCallback gamepadAnalog, UiGamepadsPresentCallback gamepadsPresent,
          UiDeviceChangeCallback deviceChange, UiActivationCallback windowActivation,
          UiActivationCallback appActivation, UiGlobalKeyCallback globalKey, UiGamepadComboCallback gamepadCombo) {
    // The callbacks are stored before the filter and the hook are installed, so the first message
    // already finds them.
    g_input.key = key;
    g_input.mouse = mouse;
    g_input.deviceChange = deviceChange;
    g_input.windowActivation = windowActivation;
    g_input.appActivation = appActivation;
    g_input.globalKey = globalKey;
    // The messages of this platform are made by the stand-in's own filter, which
    // must be in place before the application's filters.
    winInputAttach();
    if (g_input.filter == nullptr) {
        g_input.filter = new UiNativeEventFilter;  // installed for the life of the process
        QCoreApplication::instance()->installNativeEventFilter(g_input.filter);
    }
    // The new hook goes in before the old one is removed, so no key press slips through between
    // them. The error code is saved at once and put back, because unhooking may overwrite it.
    WinHhook previous = g_input.hook;
    g_input.hook = winSetWindowsHookEx(WIN_WH_KEYBOARD_LL, lowLevelKeyboardProc, nullptr, 0);
    uint32_t error = winGetLastError();
    if (previous != 0) {
        winUnhookWindowsHookEx(previous);
        winSetLastError(error);
    }
    if (g_input.hook == 0) XLOGW(kLogModule, "Failed to register global keyboard hook");
    UiPointerCurve::initialize();
    uiGamepadInit(gamepadKey, gamepadAnalog, gamepadsPresent, gamepadCombo);
}

}  // namespace

void uiInputInit(UiKeyCallback key, UiGamepadKeyCallback gamepadKey, UiMouseCallback mouse,
                 UiGamepadAnalogCallback gamepadAnalog, UiGamepadsPresentCallback gamepadsPresent,
                 UiDeviceChangeCallback deviceChange, UiActivationCallback windowActivation,
                 UiActivationCallback appActivation, UiGlobalKeyCallback globalKey,
                 UiGamepadComboCallback gamepadCombo) {
    init(key, gamepadKey, mouse, gamepadAnalog, gamepadsPresent, deviceChange, windowActivation, appActivation,
         globalKey, gamepadCombo);
}

int uiEnableRawMouse(UiWindowHandle window, bool enable, bool accelerate, const UiMouseEvent& start) {
    XPL_ASSERT_GUI_THREAD();
    WinRawInputDevice device;
    device.usUsagePage = 1;
    device.usUsage = 2;
    device.dwFlags = enable ? kRawMouseOnFlags : WIN_RIDEV_REMOVE;
    // Removing a raw input device requires an empty target; with a window given, Windows rejects
    // the call.
    device.hwndTarget = enable ? window : 0;
    if (!winRegisterRawInputDevices(&device, 1, sizeof device))
        XLOGFE(kLogModule, "{}: enable {}: RegisterRawInputDevices failed: err {}", "enableRawMouse",
               enable ? "true" : "false", winGetLastError());
    // Raw packets carry only steps, so the start position is what anchors the pointer. Switching
    // off clears it, and a later start does not continue from the old place.
    g_input.raw.pointer = enable ? start : UiMouseEvent{};
    g_input.raw.accelerate = accelerate;
    return 0;
}

// Refers to the live state, which changes with the next raw packet; copy it to keep a position.
const UiRawMouseState& uiGetRawMouseState() { return g_input.raw; }

// Returning true stops the message here, which only the mouse, raw input and key handlers can do.
// The notifications below are observed and always passed on.
bool UiNativeEventFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // sizeof counts the terminating zero, which the event type's size does not. Comparing the
    // lengths first also keeps memcmp inside both texts.
    constexpr size_t kTypeLength = sizeof WIN_NATIVE_EVENT_TYPE - 1;
    if (static_cast<size_t>(eventType.size()) != kTypeLength ||
        std::memcmp(eventType.constData(), WIN_NATIVE_EVENT_TYPE, kTypeLength) != 0)
        return false;
    const WinMsg& msg = *static_cast<const WinMsg*>(message);
    // The mouse range, with the X buttons' double click, which is a press like the others'.
    if (msg.message >= WIN_WM_MOUSEMOVE && msg.message <= WIN_WM_XBUTTONDBLCLK) return handleMouseMessage(msg);
    switch (msg.message) {
        case WIN_WM_INPUT: return handleRawInput(msg);
        case WIN_WM_KEYDOWN:
        case WIN_WM_KEYUP:
        case WIN_WM_SYSKEYDOWN:
        case WIN_WM_SYSKEYUP: return handleKeyMessage(msg);
        case WIN_WM_DEVICECHANGE:
            XLOGI(kLogModule, "Got WM_DEVICECHANGE with wParam %x, enumerating dinput...",
                  static_cast<unsigned>(msg.wParam));
            // The gamepad list is refreshed before the callback is told about the change.
            uiGamepadReenumerate();
            if (g_input.deviceChange != nullptr) g_input.deviceChange();
            return false;
        case WIN_WM_ACTIVATE:
            // Only the low word tells the activation; the high word is the minimised state. A
            // wParam of 0x10000 therefore means inactive, though it is not zero.
            if (g_input.windowActivation != nullptr) g_input.windowActivation(msg.hwnd, (msg.wParam & 0xFFFF) != 0);
            return false;
        case WIN_WM_ACTIVATEAPP:
            if (g_input.appActivation != nullptr) g_input.appActivation(msg.hwnd, msg.wParam != 0);
            return false;
        case WIN_WM_MOVE:
        case WIN_WM_SIZE:
        case WIN_WM_WINDOWPOSCHANGED:
        case WIN_WM_DESTROY: forgetWindowRects(); return false;
        // Set already at the query, so that a window closing before the final message sees it.
        // WM_ENDSESSION withdraws it if the session goes on after all.
        case WIN_WM_QUERYENDSESSION: uiSetOsShuttingDown(true); return false;
        case WIN_WM_ENDSESSION:
            // A session end that was cancelled: the program goes on running.
            if (msg.wParam == 0) uiSetOsShuttingDown(false);
            return false;
        default: return false;
    }
}

// These ordinary definitions take precedence over the weak ones at link time. They go through
// g_ui, so the toolkit's state must exist before the first call.
void uiSetOsShuttingDown(bool shuttingDown) { g_ui->osShuttingDown = shuttingDown; }
bool uiIsOsShuttingDown() { return g_ui->osShuttingDown; }
