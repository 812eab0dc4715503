// The X11 side of the input stand-in: the X events that Qt delivers become the
// messages of the system, and the window functions their X forms.
//
// Key events become WM_(SYS)KEYDOWN/UP with the virtual key and set-1 scan code
// of the key, then WM_(SYS)CHAR with the text it types unless a filter consumed
// the key. XInput2 (or core) pointer events become the mouse messages with the
// buttons and modifiers held after the event, double clicks included. While a
// mouse raw-input registration is in force, XInput2 raw motion and raw buttons on
// the root window become WM_INPUT records for its target window (and, with
// RIDEV_NOLEGACY, pointer events make no messages and are withheld from Qt);
// while a keyboard hook is installed, raw key events run the hook chain.
// Activation, session end and device changes come from Qt's own signals and the
// device hierarchy events.

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QSessionManager>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/Xfixes.h>
#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "win/WinInputInt.h"

// Sits between Qt's X event stream and the message filters: X11Translator hands each xcb event to
// translate, which routes it by type to the key, pointer or raw-input translators, and these build
// a WinMsg or an input record and dispatch it at once. A true result travels back up the same path
// and withholds the X event from Qt. The connection, extension data, barriers and last press live
// in g_x, which attachX11 fills when winInputAttach runs on xcb; until then the winX11 functions
// report failure or do nothing. Raw events arrive only after winX11RawMouse or winX11RawKeys has
// selected them on the root window.
extern xkb_keymap* (*g_winServerKeymapSource)(xkb_context*);

namespace {

// The extra 0x80 lies in the low byte, which WIN_SIGNATURE_MASK drops, so the value 0xFF515780
// still compares equal to WIN_MI_WP_SIGNATURE after masking.
constexpr uintptr_t kTouchSignature = WIN_MI_WP_SIGNATURE | 0x80;
constexpr uint32_t kDoubleClickMs = 500;
constexpr int kDoubleClickSlop = 2;
constexpr uint32_t kPointerEmulated = 1u << 16;  // XIPointerEmulated
// XKB events: the kind in byte 1; a state notification has the group in byte 13.
constexpr uint8_t kXkbNewKeyboardNotify = 0, kXkbMapNotify = 1, kXkbStateNotify = 2;
constexpr size_t kXkbStateGroupAt = 13;

// State shared by the whole unit. `attached` is set on every Qt platform, while `conn` stays null
// unless the X11 part was set up, so the X functions test `conn` and not `attached`.
struct X11Global {
    bool attached = false;
    xcb_connection_t* conn = nullptr;
    Display* dpy = nullptr;
    xcb_window_t root = 0;
    int xiOpcode = -1;
    bool xi = false;
    // Event code shared by all XKB notifications; 0 means that XKB was not set up, and translate
    // then skips the test for them.
    uint8_t xkbEvent = 0;
    int32_t xkbDevice = -1;
    bool fixes = false;
    std::vector<PointerBarrier> barriers;
    // The last press, for double clicks.
    uint32_t lastButton = 0;
    uint32_t lastTime = 0;
    xcb_window_t lastWindow = 0;
    int lastX = 0;
    int lastY = 0;
    // A QPointer, so it turns null by itself when the window is destroyed and no deactivation is
    // sent to a dead window.
    QPointer<QWindow> activeWindow;
};
X11Global g_x;

// Reads a field at a byte offset by copying, because the wire offsets need not suit the alignment
// or type of T. Nothing checks the event's length; the caller must know that the field is there.
template <typename T>
T at(const void* event, size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const uint8_t*>(event) + offset, sizeof value);
    return value;
}

// Packs two signed coordinates into 16 bits each. For (-1, 5) the result is 0x0005FFFF, so a
// reader must widen each half as a signed 16-bit value. Masking y before the shift keeps a
// negative one out of the upper 32 bits.
intptr_t pointLParam(int x, int y) {
    return static_cast<intptr_t>((static_cast<uint32_t>(y & 0xFFFF) << 16) | static_cast<uint32_t>(x & 0xFFFF));
}

// Only windows that already have a platform window count, since winId() would create one for the
// others. Gives 0 when there is none, and callers pass that on as the message's window.
WinHwnd firstTopLevel() {
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->handle() != nullptr) return static_cast<WinHwnd>(w->winId());
    return 0;
}

// Dispatches immediately, so the filters have run when it returns. Time and point stay 0 and the
// filters' answer is dropped, which suits notifications that have no X event to withhold.
void post(WinHwnd hwnd, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    WinMsg msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    winDispatchMessage(msg);
}

// ---- Keys ----

struct ModifierKey {
    uint32_t mask;
    int vk;
    int left;
    int right;
};
// The Windows key has no generic virtual key, so its row repeats WIN_VK_LWIN in the generic and
// the left column; syncModifiers relies on that equality.
constexpr ModifierKey kModifiers[] = {{XCB_MOD_MASK_SHIFT, WIN_VK_SHIFT, WIN_VK_LSHIFT, WIN_VK_RSHIFT},
                                      {XCB_MOD_MASK_CONTROL, WIN_VK_CONTROL, WIN_VK_LCONTROL, WIN_VK_RCONTROL},
                                      {XCB_MOD_MASK_1, WIN_VK_MENU, WIN_VK_LMENU, WIN_VK_RMENU},
                                      {XCB_MOD_MASK_4, WIN_VK_LWIN, WIN_VK_LWIN, WIN_VK_RWIN}};

// Brings the thread's modifier keys in line with the state the server reports
// (a release missed while another client had the focus).
void syncModifiers(uint32_t coreState) {
    uint8_t* st = winThreadKeyState();
    for (const ModifierKey& m : kModifiers) {
        bool down = (coreState & m.mask) != 0;
        bool known = ((st[m.left] | st[m.right] | st[m.vk]) & 0x80) != 0;
        // Only the down bit is cleared, so the toggle bit survives. In the other direction the
        // server's mask does not tell which side is held, so the left key is assumed; for the
        // Windows key the side argument is 0 because its generic code is already the left one.
        if (!down && known) {
            for (int k : {m.vk, m.left, m.right}) st[k] &= static_cast<uint8_t>(~0x80);
        } else if (down && !known) {
            winApplyKey(st, m.vk, m.left == m.vk ? 0 : m.left, true);
        }
    }
}

// Turns one key event into a key message and, for a press that no filter took, into character
// messages. True means that a filter consumed one of them. The core state carries the layout group
// in bits 13 and 14 and NumLock as Mod2: 0x2010 means group 1 with NumLock on.
bool translateKey(const xcb_key_press_event_t* e, bool down) {
    xkb_keymap* keymap = winServerKeymap();
    auto group = static_cast<xkb_layout_index_t>((e->state >> 13) & 3);
    const WinKeyPlace* place = nullptr;
    int vk = winVirtualKeyOfXKey(keymap, group, e->detail, (e->state & XCB_MOD_MASK_2) != 0, &place);
    if (vk == 0 || place == nullptr) return false;
    // X reports the modifiers as they were before this event. Syncing first therefore leaves the
    // key's own change out, and `wasDown` below must be read before winDispatchMessage updates the
    // key state.
    syncModifiers(e->state);
    const uint8_t* st = winThreadKeyState();
    bool wasDown = (st[vk] & 0x80) != 0;
    // For Alt and Ctrl themselves the state is still the old one, so the event's direction
    // decides: pressing Alt already counts as Alt down, releasing it no longer does.
    bool alt = vk == WIN_VK_MENU ? down : (st[WIN_VK_MENU] & 0x80) != 0;
    bool ctrl = vk == WIN_VK_CONTROL ? down : (st[WIN_VK_CONTROL] & 0x80) != 0;
    // F10 and Alt itself make system messages whatever else is held. Other keys do so only with
    // Alt and without Ctrl: Alt+A gives WM_SYSKEYDOWN, Ctrl+Alt+A gives WM_KEYDOWN.
    bool sys = vk == WIN_VK_F10 || vk == WIN_VK_MENU || (alt && !ctrl);
    WinMsg msg;
    msg.hwnd = e->event;
    msg.message = down ? (sys ? WIN_WM_SYSKEYDOWN : WIN_WM_KEYDOWN) : (sys ? WIN_WM_SYSKEYUP : WIN_WM_KEYUP);
    msg.wParam = static_cast<uintptr_t>(vk);
    // With scan code 0x1E, the first press gives 0x001E0001, an auto-repeat 0x401E0001 and the
    // release 0xC01E0001. A release always carries the "was down" bit, and the repeat count is
    // fixed at 1.
    msg.lParam = 1 | (static_cast<intptr_t>(place->scan) << 16) | (place->extended ? WIN_KF_EXTENDED : 0) |
                 (alt ? WIN_KF_ALTDOWN : 0) | ((down ? wasDown : true) ? WIN_KF_REPEAT : 0) | (down ? 0 : WIN_KF_UP);
    msg.time = e->time;
    msg.pt = WinPoint{e->root_x, e->root_y};
    bool consumed = winDispatchMessage(msg);
    if (consumed || !down) return consumed;
    bool dead = false;
    std::string text = winXKeyText(keymap, group, e->detail, winXStateMods(e->state), &dead);
    if (dead || text.empty()) return false;
    QString units = QString::fromUtf8(text);
    msg.message = sys && vk != WIN_VK_MENU ? WIN_WM_SYSCHAR : WIN_WM_CHAR;
    // A character outside the 16-bit range goes out as two messages, one for each surrogate. Every
    // unit is dispatched even after one was consumed, and a single consumed unit is enough to
    // withhold the X event.
    for (QChar c : units) {
        msg.wParam = c.unicode();
        consumed |= winDispatchMessage(msg);
    }
    return consumed;
}

// Feeds the hook chain from a raw key event. Raw events bring no modifier state, so Alt and Ctrl
// come from the whole-keyboard state, which still shows the time before this key. Group 0 and
// NumLock on are passed as fixed values, so the current group and NumLock do not change the
// virtual key.
void translateRawKey(uint32_t keycode, uint32_t time, bool down) {
    const WinKeyPlace* place = nullptr;
    int vk = winVirtualKeyOfXKey(winServerKeymap(), 0, keycode, true, &place);
    if (vk == 0 || place == nullptr) return;
    const uint8_t* st = winAsyncKeyState();
    // An Alt press counts itself as held. On its release the state still shows Alt down, so
    // without Ctrl both ends of an Alt stroke are system messages.
    bool alt = (st[WIN_VK_MENU] & 0x80) != 0 || (vk == WIN_VK_MENU && down);
    bool ctrl = (st[WIN_VK_CONTROL] & 0x80) != 0;
    WinKbdLlHookStruct key;
    key.vkCode = static_cast<uint32_t>(place->sideVk != 0 ? place->sideVk : vk);
    key.scanCode = place->scan;
    key.flags = (place->extended ? WIN_LLKHF_EXTENDED : 0) | (alt ? WIN_LLKHF_ALTDOWN : 0) | (down ? 0 : WIN_LLKHF_UP);
    key.time = time;
    bool sys = alt && !ctrl;
    winDispatchLowLevelKey(down ? (sys ? WIN_WM_SYSKEYDOWN : WIN_WM_KEYDOWN) : (sys ? WIN_WM_SYSKEYUP : WIN_WM_KEYUP),
                           key);
}

// ---- Pointer ----

uintptr_t heldButtons(uint32_t buttonBits, uint32_t mods) {
    uintptr_t mk = 0;
    if (buttonBits & (1u << 1)) mk |= WIN_MK_LBUTTON;
    if (buttonBits & (1u << 2)) mk |= WIN_MK_MBUTTON;
    if (buttonBits & (1u << 3)) mk |= WIN_MK_RBUTTON;
    if (buttonBits & (1u << 8)) mk |= WIN_MK_XBUTTON1;
    if (buttonBits & (1u << 9)) mk |= WIN_MK_XBUTTON2;
    if (mods & XCB_MOD_MASK_SHIFT) mk |= WIN_MK_SHIFT;
    if (mods & XCB_MOD_MASK_CONTROL) mk |= WIN_MK_CONTROL;
    return mk;
}

enum class PointerKind { Press, Release, Motion };

// One pointer event; `buttonBits` has bit n for button n held before it.
bool translatePointer(PointerKind kind, xcb_window_t window, uint32_t button, uint32_t time, int ex, int ey, int rx,
                      int ry, uint32_t buttonBits, uint32_t mods, bool emulated) {
    // Returns before the last press is recorded, so clicks made during such a registration never
    // count towards a later double click.
    if (winGetRawMouseRegistration().dwFlags & WIN_RIDEV_NOLEGACY) return true;  // no legacy messages
    // X gives the buttons before the event and the messages need them after it, so the event's own
    // button is added or removed here. A press of button 1 with nothing held turns 0 into bit 1,
    // and wParam gets WIN_MK_LBUTTON.
    if (kind == PointerKind::Press) buttonBits |= 1u << button;
    if (kind == PointerKind::Release) buttonBits &= ~(1u << button);
    WinMsg msg;
    msg.hwnd = window;
    msg.time = time;
    msg.pt = WinPoint{rx, ry};
    msg.lParam = pointLParam(ex, ey);
    uintptr_t held = heldButtons(buttonBits, mods);
    msg.wParam = held;
    bool wheel = button >= 4 && button <= 7;
    if (kind == PointerKind::Motion) {
        msg.message = WIN_WM_MOUSEMOVE;
    } else if (wheel) {
        // X sends a press and a release for each wheel step; only the press makes a message, or
        // every step would count twice.
        if (kind == PointerKind::Release) return false;
        // Buttons 4 (up) and 7 (right) are positive, 5 and 6 negative. One step down with the left
        // button held gives wParam 0xFF880001: -120 as 16 bits above the held flags.
        int delta = (button == 4 || button == 7) ? WIN_WHEEL_DELTA : -WIN_WHEEL_DELTA;
        msg.message = button <= 5 ? WIN_WM_MOUSEWHEEL : WIN_WM_MOUSEHWHEEL;
        msg.wParam = (static_cast<uintptr_t>(static_cast<uint16_t>(delta)) << 16) | (held & 0xFFFF);
        // Wheel messages carry desktop coordinates, unlike the other mouse messages, which are
        // relative to the window.
        msg.lParam = pointLParam(rx, ry);
    } else {
        bool press = kind == PointerKind::Press;
        bool dbl = false;
        if (press) {
            // The unsigned time difference stays right when the server's millisecond clock wraps.
            // Presses at 1000 and 1400 on one spot make a double click; it then stores button 0,
            // which no press matches, so a third press at 1600 is a plain one again.
            dbl = button == g_x.lastButton && window == g_x.lastWindow && time - g_x.lastTime <= kDoubleClickMs &&
                  std::abs(ex - g_x.lastX) <= kDoubleClickSlop && std::abs(ey - g_x.lastY) <= kDoubleClickSlop;
            g_x.lastButton = dbl ? 0 : button;
            g_x.lastTime = time;
            g_x.lastWindow = window;
            g_x.lastX = ex;
            g_x.lastY = ey;
        }
        switch (button) {
            case 1: msg.message = press ? (dbl ? WIN_WM_LBUTTONDBLCLK : WIN_WM_LBUTTONDOWN) : WIN_WM_LBUTTONUP; break;
            case 2: msg.message = press ? (dbl ? WIN_WM_MBUTTONDBLCLK : WIN_WM_MBUTTONDOWN) : WIN_WM_MBUTTONUP; break;
            case 3: msg.message = press ? (dbl ? WIN_WM_RBUTTONDBLCLK : WIN_WM_RBUTTONDOWN) : WIN_WM_RBUTTONUP; break;
            case 8:
            case 9:
                msg.message = press ? (dbl ? WIN_WM_XBUTTONDBLCLK : WIN_WM_XBUTTONDOWN) : WIN_WM_XBUTTONUP;
                // The low word already holds the held flags: pressing button 8 alone gives
                // 0x00010020, releasing it 0x00010000.
                msg.wParam |= static_cast<uintptr_t>(button == 8 ? WIN_XBUTTON1 : WIN_XBUTTON2) << 16;
                break;
            default: return false;
        }
    }
    // The server also sets the emulated flag on wheel buttons that it derives from smooth
    // scrolling, so wheel messages are excluded; otherwise they would pass for touch input.
    return winDispatchMessage(msg, emulated && !wheel ? kTouchSignature : 0);
}

int fp1616(int32_t v) { return v >> 16; }

// Decodes an XInput2 device event by byte offset. xcb inserts its own 4-byte sequence number at
// byte 32, so every field from there on sits 4 bytes later than in the protocol: root x is at 36,
// not 32. The offsets hold only for events in xcb's form.
bool translateXiDevice(const xcb_ge_generic_event_t* e, uint16_t evtype) {
    uint32_t detail = at<uint32_t>(e, 16);
    auto window = at<xcb_window_t>(e, 24);
    int rx = fp1616(at<int32_t>(e, 36)), ry = fp1616(at<int32_t>(e, 40));
    int ex = fp1616(at<int32_t>(e, 44)), ey = fp1616(at<int32_t>(e, 48));
    uint16_t buttonsLen = at<uint16_t>(e, 52);
    uint32_t flags = at<uint32_t>(e, 60);
    uint32_t mods = at<uint32_t>(e, 76);
    // The first mask word covers buttons 0 to 31 with bit n for button n, the form that
    // translatePointer expects. The mask may be absent, and then no button is held.
    uint32_t buttonBits = buttonsLen > 0 ? at<uint32_t>(e, 84) : 0;
    PointerKind kind = evtype == XI_ButtonPress     ? PointerKind::Press
                       : evtype == XI_ButtonRelease ? PointerKind::Release
                                                    : PointerKind::Motion;
    return translatePointer(kind, window, kind == PointerKind::Motion ? 0 : detail, at<uint32_t>(e, 12), ex, ey, rx, ry,
                            buttonBits, mods, (flags & kPointerEmulated) != 0);
}

void translateXiRaw(const xcb_ge_generic_event_t* e, uint16_t evtype) {
    uint32_t detail = at<uint32_t>(e, 16);
    uint32_t time = at<uint32_t>(e, 12);
    if (evtype == XI_RawKeyPress || evtype == XI_RawKeyRelease) {
        translateRawKey(detail, time, evtype == XI_RawKeyPress);
        return;
    }
    WinRawInputDevice reg = winGetRawMouseRegistration();
    // Raw keys are handled above because they depend on the keyboard hook and not on this mouse
    // registration.
    if (reg.dwFlags == 0 || reg.hwndTarget == 0) return;
    WinRawMouse mouse;
    if (evtype == XI_RawMotion) {
        uint16_t masksLen = at<uint16_t>(e, 22);
        // The mask words start at byte 36, followed by 8 bytes for each set axis, accelerated
        // values first. With one mask word and axes 0, 1 and 2 set, values start at 40 and raw
        // values at 40 + 3 * 8 = 64, so x is at 64 and y at 72.
        const size_t maskAt = 36, valuesAt = maskAt + masksLen * 4u;
        int count = 0;
        for (uint16_t i = 0; i < masksLen; ++i) count += __builtin_popcount(at<uint32_t>(e, maskAt + i * 4u));
        // Unaccelerated values follow the accelerated ones; axes 0 and 1 are x and y.
        size_t rawAt = valuesAt + static_cast<size_t>(count) * 8;
        uint32_t mask0 = masksLen > 0 ? at<uint32_t>(e, maskAt) : 0;
        int index = 0;
        for (int axis = 0; axis < 2; ++axis) {
            // Values are stored only for axes that are set. When just y moved, its value is the
            // first one, so `index` advances separately from `axis`.
            if (!(mask0 & (1u << axis))) continue;
            // Each value is 32.32 fixed point with the integral half first; only that half is
            // read, so a movement of 0.5 counts as 0.
            int32_t integral = at<int32_t>(e, rawAt + static_cast<size_t>(index++) * 8);
            (axis == 0 ? mouse.lLastX : mouse.lLastY) = integral;
        }
        // Covers motion that touched only other axes, such as scrolling, as well as movement below
        // one unit; neither makes a record.
        if (mouse.lLastX == 0 && mouse.lLastY == 0) return;
    } else {
        bool press = evtype == XI_RawButtonPress;
        switch (detail) {
            case 1: mouse.usButtonFlags = press ? WIN_RI_MOUSE_LEFT_BUTTON_DOWN : WIN_RI_MOUSE_LEFT_BUTTON_UP; break;
            case 2:
                mouse.usButtonFlags = press ? WIN_RI_MOUSE_MIDDLE_BUTTON_DOWN : WIN_RI_MOUSE_MIDDLE_BUTTON_UP;
                break;
            case 3: mouse.usButtonFlags = press ? WIN_RI_MOUSE_RIGHT_BUTTON_DOWN : WIN_RI_MOUSE_RIGHT_BUTTON_UP; break;
            case 8: mouse.usButtonFlags = press ? WIN_RI_MOUSE_BUTTON_4_DOWN : WIN_RI_MOUSE_BUTTON_4_UP; break;
            case 9: mouse.usButtonFlags = press ? WIN_RI_MOUSE_BUTTON_5_DOWN : WIN_RI_MOUSE_BUTTON_5_UP; break;
            case 4:
            case 5:
            case 6:
            case 7:
                // As with the pointer messages, a wheel step is reported on its press alone.
                if (!press) return;
                mouse.usButtonFlags = detail <= 5 ? WIN_RI_MOUSE_WHEEL : WIN_RI_MOUSE_HWHEEL;
                mouse.usButtonData = static_cast<uint16_t>(
                    static_cast<int16_t>((detail == 4 || detail == 7) ? WIN_WHEEL_DELTA : -WIN_WHEEL_DELTA));
                break;
            default: return;
        }
    }
    WinRawInput input;
    input.header.dwType = WIN_RIM_TYPEMOUSE;
    input.data.mouse = mouse;
    winDispatchRawInput(reg.hwndTarget, &input, sizeof input, !(reg.dwFlags & WIN_RIDEV_INPUTSINK) ? false : true);
}

bool translate(xcb_generic_event_t* ev) {
    // The top bit marks events that a client sent with SendEvent; it is removed so that they are
    // translated like the server's own.
    uint8_t type = ev->response_type & 0x7F;
    switch (type) {
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE: return translateKey(reinterpret_cast<xcb_key_press_event_t*>(ev), type == XCB_KEY_PRESS);
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE:
        case XCB_MOTION_NOTIFY: {
            auto* e = reinterpret_cast<xcb_button_press_event_t*>(ev);
            PointerKind kind = type == XCB_BUTTON_PRESS     ? PointerKind::Press
                               : type == XCB_BUTTON_RELEASE ? PointerKind::Release
                                                            : PointerKind::Motion;
            // The core state has buttons 1 to 5 in bits 8 to 12; this moves them to bits 1 to 5.
            // With button 1 held, 0x100 becomes 2. Buttons 8 and 9 have no bit there, so core
            // events cannot report them as held before the event.
            uint32_t bits = static_cast<uint32_t>((e->state >> 8) & 0x1F) << 1;
            return translatePointer(kind, e->event, kind == PointerKind::Motion ? 0 : e->detail, e->time, e->event_x,
                                    e->event_y, e->root_x, e->root_y, bits, e->state, false);
        }
        case XCB_FOCUS_OUT: {
            uint8_t* st = winThreadKeyState();
            // Releases now go to another client, so every key is taken as up; keeping bit 0
            // preserves toggles such as Caps Lock.
            for (int k = 0; k < 256; ++k) st[k] &= 0x01;
            return false;
        }
        case XCB_MAPPING_NOTIFY: winKeyboardServerChanged(); return false;
        case XCB_GE_GENERIC: {
            auto* e = reinterpret_cast<xcb_ge_generic_event_t*>(ev);
            if (!g_x.xi || e->extension != g_x.xiOpcode) return false;
            uint16_t evtype = e->event_type;
            switch (evtype) {
                case XI_ButtonPress:
                case XI_ButtonRelease:
                case XI_Motion: return translateXiDevice(e, evtype);
                case XI_RawKeyPress:
                case XI_RawKeyRelease:
                case XI_RawButtonPress:
                case XI_RawButtonRelease:
                case XI_RawMotion: translateXiRaw(e, evtype); return false;
                case XI_HierarchyChanged:
                    post(firstTopLevel(), WIN_WM_DEVICECHANGE, WIN_DBT_DEVNODES_CHANGED, 0);
                    return false;
                default: return false;
            }
        }
        default:
            if (g_x.xkbEvent != 0 && type == g_x.xkbEvent) {
                uint8_t xkbType = at<uint8_t>(ev, 1);
                if (xkbType == kXkbNewKeyboardNotify || xkbType == kXkbMapNotify) winKeyboardServerChanged();
                if (xkbType == kXkbStateNotify) winKeyboardSetServerGroup(at<uint8_t>(ev, kXkbStateGroupAt));
            }
            return false;
    }
}

// winDispatchMessage offers its messages to the application's native filters, and this object is
// one of them. The type test keeps it from reading a WinMsg as an xcb event.
class X11Translator : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        return translate(static_cast<xcb_generic_event_t*>(message));
    }
};

// Adds or removes XInput2 event bits on the root window for one device id,
// keeping the bits that Qt selected there.
void selectOnRoot(int deviceId, std::initializer_list<int> events, bool on) {
    if (!g_x.xi) return;
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    int n = 0;
    // XISelectEvents replaces this client's whole mask for a device id, so the current bits are
    // read and merged first. Leaving that out would silently switch off what Qt selected through
    // the same display.
    XIEventMask* masks = XIGetSelectedEvents(g_x.dpy, g_x.root, &n);
    for (int i = 0; masks != nullptr && i < n; ++i)
        if (masks[i].deviceid == deviceId)
            std::memcpy(bits, masks[i].mask, std::min<size_t>(static_cast<size_t>(masks[i].mask_len), sizeof bits));
    if (masks != nullptr) XFree(masks);
    for (int e : events) {
        if (on)
            XISetMask(bits, e);
        else
            XIClearMask(bits, e);
    }
    XIEventMask mask{deviceId, sizeof bits, bits};
    XISelectEvents(g_x.dpy, g_x.root, &mask, 1);
    XFlush(g_x.dpy);
}

// Installed as g_winServerKeymapSource by attachX11. It returns a new keymap reference that the
// caller owns, or null without a connection or a keyboard device.
xkb_keymap* serverKeymap(xkb_context* context) {
    if (g_x.conn == nullptr || g_x.xkbDevice < 0) return nullptr;
    return xkb_x11_keymap_new_from_device(context, g_x.conn, g_x.xkbDevice, XKB_KEYMAP_COMPILE_NO_FLAGS);
}

// Sets up each extension on its own, so a missing one disables only its feature. The connection
// and display belong to Qt and are only borrowed here.
void attachX11() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr || x11->display() == nullptr) return;
    g_x.conn = x11->connection();
    g_x.dpy = x11->display();
    g_x.root = DefaultRootWindow(g_x.dpy);
    int event = 0, error = 0;
    if (XQueryExtension(g_x.dpy, "XInputExtension", &g_x.xiOpcode, &event, &error)) {
        int major = 2, minor = 2;
        g_x.xi = XIQueryVersion(g_x.dpy, &major, &minor) == Success;
    }
    if (xkb_x11_setup_xkb_extension(g_x.conn, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                    XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &g_x.xkbEvent, nullptr)) {
        g_x.xkbDevice = xkb_x11_get_core_keyboard_device_id(g_x.conn);
        g_winServerKeymapSource = serverKeymap;
        // Later group changes arrive as XKB state notifications, but the group in force at the
        // start has to be fetched once, or text would come from group 0 until the next switch.
        if (xkb_keymap* keymap = winServerKeymap()) {
            xkb_state* state = xkb_x11_state_new_from_device(keymap, g_x.conn, g_x.xkbDevice);
            if (state != nullptr) {
                winKeyboardSetServerGroup(xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE));
                xkb_state_unref(state);
            }
        }
    }
    int fixesEvent = 0, fixesError = 0, fixesMajor = 5, fixesMinor = 0;
    // Pointer barriers came with XFixes 5; the query overwrites `fixesMajor` with the version
    // agreed with the server, which is then tested.
    g_x.fixes = XFixesQueryExtension(g_x.dpy, &fixesEvent, &fixesError) &&
                XFixesQueryVersion(g_x.dpy, &fixesMajor, &fixesMinor) && fixesMajor >= 5;
    // Must follow the XInput2 query, because selectOnRoot does nothing while `g_x.xi` is false.
    // The protocol accepts hierarchy events only for XIAllDevices.
    selectOnRoot(XIAllDevices, {XI_HierarchyChanged}, true);
    // Kept for the rest of the process, past the application (whose filter list is its only other
    // reference): an event delivered while the application ends may still reach it.
    static X11Translator* const translator = new X11Translator;
    qGuiApp->installNativeEventFilter(translator);
}

}  // namespace

bool winX11Attached() { return g_x.conn != nullptr; }

void winInputAttach() {
    // Without a QGuiApplication it returns before setting the flag, so a later call can still
    // attach.
    if (g_x.attached || qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
    g_x.attached = true;
    // Activation and session end come from Qt on every platform.
    // Activation belongs to top-level windows: focus moving into a child (the
    // guest view's input window, on a click) leaves its window active.
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow* focus) {
        QWindow* now = focus;
        while (now != nullptr && now->parent() != nullptr) now = now->parent();
        if (g_x.activeWindow == now) return;
        // The old window is told first, then the new one. Moving from window A to B gives
        // WA_INACTIVE to A and WA_ACTIVE to B; when focus leaves the application, only the first
        // is sent. A window whose platform window is gone is skipped.
        if (!g_x.activeWindow.isNull() && g_x.activeWindow->handle() != nullptr)
            post(static_cast<WinHwnd>(g_x.activeWindow->winId()), WIN_WM_ACTIVATE, WIN_WA_INACTIVE, 0);
        g_x.activeWindow = now;
        if (now != nullptr) post(static_cast<WinHwnd>(now->winId()), WIN_WM_ACTIVATE, WIN_WA_ACTIVE, 0);
    });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, qGuiApp, [](Qt::ApplicationState state) {
        WinHwnd hwnd = !g_x.activeWindow.isNull() ? static_cast<WinHwnd>(g_x.activeWindow->winId()) : firstTopLevel();
        post(hwnd, WIN_WM_ACTIVATEAPP, state == Qt::ApplicationActive ? 1 : 0, 0);
    });
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, qGuiApp,
                     [](QSessionManager&) { post(firstTopLevel(), WIN_WM_QUERYENDSESSION, 0, WIN_ENDSESSION_LOGOFF); });
    winAttachWindowEvents();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) attachX11();
}

// Attaches first, so a registration may come before any explicit winInputAttach. Master devices
// are chosen because XIAllDevices would report each movement for the physical device and again for
// its master.
void winX11RawMouse(bool on) {
    winInputAttach();
    selectOnRoot(XIAllMasterDevices, {XI_RawMotion, XI_RawButtonPress, XI_RawButtonRelease}, on);
}

void winX11RawKeys(bool on) {
    winInputAttach();
    selectOnRoot(XIAllMasterDevices, {XI_RawKeyPress, XI_RawKeyRelease}, on);
}

bool winX11WindowRect(WinHwnd hwnd, WinRect* rect) {
    // X window ids have 32 bits; a larger value would be cut down by the cast and could name a
    // different window.
    if (g_x.conn == nullptr || hwnd == 0 || hwnd > 0xFFFFFFFFu) return false;
    auto window = static_cast<xcb_window_t>(hwnd);
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(g_x.conn, xcb_get_geometry(g_x.conn, window), nullptr);
    if (geometry == nullptr) return false;
    // The geometry's own position is relative to the parent, so the window's origin is translated
    // to the root instead. An origin at (100, 50) with size 800 x 600 gives right 900 and bottom
    // 650.
    xcb_translate_coordinates_reply_t* origin =
        xcb_translate_coordinates_reply(g_x.conn, xcb_translate_coordinates(g_x.conn, window, g_x.root, 0, 0), nullptr);
    bool ok = origin != nullptr;
    if (ok)
        *rect =
            WinRect{origin->dst_x, origin->dst_y, origin->dst_x + geometry->width, origin->dst_y + geometry->height};
    free(origin);
    free(geometry);
    return ok;
}

bool winX11ClipCursor(const WinRect* rect) {
    if (g_x.conn == nullptr || !g_x.fixes) return false;
    // The old barriers always go first, so at most one set of four exists and a null rectangle
    // simply frees the pointer.
    for (PointerBarrier b : g_x.barriers) XFixesDestroyPointerBarrier(g_x.dpy, b);
    g_x.barriers.clear();
    if (rect != nullptr) {
        // The pointer stops just before a barrier that it meets moving right or down,
        // on one it meets moving left or up: it keeps to [left, right) x [top, bottom).
        int l = rect->left, t = rect->top, r = rect->right, b = rect->bottom;
        // The direction flag names the movement a barrier lets through. The left edge passes only
        // movement to the right, and so on around, so the pointer can enter the rectangle but not
        // leave it.
        g_x.barriers.push_back(XFixesCreatePointerBarrier(g_x.dpy, g_x.root, l, t, l, b, BarrierPositiveX, 0, nullptr));
        g_x.barriers.push_back(XFixesCreatePointerBarrier(g_x.dpy, g_x.root, r, t, r, b, BarrierNegativeX, 0, nullptr));
        g_x.barriers.push_back(XFixesCreatePointerBarrier(g_x.dpy, g_x.root, l, t, r, t, BarrierPositiveY, 0, nullptr));
        g_x.barriers.push_back(XFixesCreatePointerBarrier(g_x.dpy, g_x.root, l, b, r, b, BarrierNegativeY, 0, nullptr));
        WinPoint p;
        // Barriers stop only crossings, so a pointer already outside is moved in. With left 100
        // and right 300, x = 350 becomes 299. The std::max keeps the clamp's bounds in order for
        // an empty rectangle: left = right = 100 gives 100.
        if (winX11CursorPos(&p) && (p.x < l || p.x >= r || p.y < t || p.y >= b))
            winX11SetCursorPos(std::clamp(p.x, l, std::max(l, r - 1)), std::clamp(p.y, t, std::max(t, b - 1)));
    }
    XFlush(g_x.dpy);
    return true;
}

bool winX11CursorPos(WinPoint* point) {
    if (g_x.conn == nullptr) return false;
    xcb_query_pointer_reply_t* reply =
        xcb_query_pointer_reply(g_x.conn, xcb_query_pointer(g_x.conn, g_x.root), nullptr);
    if (reply == nullptr) return false;
    *point = WinPoint{reply->root_x, reply->root_y};
    free(reply);
    return true;
}

bool winX11SetCursorPos(int x, int y) {
    if (g_x.conn == nullptr) return false;
    // With no source window and the root as destination, the position is absolute. Coordinates
    // must fit 16 signed bits. The true result means that the request was sent, not that the
    // pointer arrived, as a barrier or another client may intervene.
    xcb_warp_pointer(g_x.conn, XCB_NONE, g_x.root, 0, 0, 0, 0, static_cast<int16_t>(x), static_cast<int16_t>(y));
    xcb_flush(g_x.conn);
    return true;
}

WinHwnd winX11Foreground() {
    if (g_x.conn == nullptr) return 0;
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(g_x.conn, xcb_get_input_focus(g_x.conn), nullptr);
    if (reply == nullptr) return 0;
    // The focus values 0 (none) and 1 (pointer root) are markers and not windows, so both give 0.
    WinHwnd focus = reply->focus > XCB_INPUT_FOCUS_POINTER_ROOT ? reply->focus : 0;
    free(reply);
    return focus;
}
