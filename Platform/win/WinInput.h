// Windows input for this platform: the window messages, raw mouse input, the
// low-level keyboard hook, keyboard layouts and the few window functions that the
// UI toolkit calls.
//
// Messages reach the application's native event filters as the event type
// WIN_NATIVE_EVENT_TYPE with a `WinMsg*`. On X11 they are made from the X events
// that Qt delivers (key, pointer and XInput2 events, raw motion and raw keys on
// the root window while a raw-input registration or a keyboard hook asks for
// them); tests inject them through the same path with the winDispatch* calls.
// Everything here runs on the GUI thread; last errors are per thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using WinHwnd = uintptr_t;  // a window: the Qt window id (the X window on xcb)
using WinHkl = uintptr_t;   // a keyboard layout; 0 is none
using WinHhook = uintptr_t;
using WinHrawinput = intptr_t;

struct WinPoint {
    int32_t x = 0;
    int32_t y = 0;
};
struct WinRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

struct WinMsg {
    WinHwnd hwnd = 0;
    uint32_t message = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
    uint32_t time = 0;
    WinPoint pt;
};

inline constexpr char WIN_NATIVE_EVENT_TYPE[] = "windows_generic_MSG";

// Messages.
inline constexpr uint32_t WIN_WM_DESTROY = 0x0002;
inline constexpr uint32_t WIN_WM_MOVE = 0x0003;
inline constexpr uint32_t WIN_WM_SIZE = 0x0005;
inline constexpr uint32_t WIN_WM_ACTIVATE = 0x0006;
inline constexpr uint32_t WIN_WM_SETFOCUS = 0x0007;
inline constexpr uint32_t WIN_WM_KILLFOCUS = 0x0008;
inline constexpr uint32_t WIN_WM_QUERYENDSESSION = 0x0011;
inline constexpr uint32_t WIN_WM_ENDSESSION = 0x0016;
inline constexpr uint32_t WIN_WM_SETTINGCHANGE = 0x001A;
inline constexpr uint32_t WIN_WM_ACTIVATEAPP = 0x001C;
inline constexpr uint32_t WIN_WM_GETMINMAXINFO = 0x0024;
inline constexpr uint32_t WIN_WM_WINDOWPOSCHANGING = 0x0046;
inline constexpr uint32_t WIN_WM_WINDOWPOSCHANGED = 0x0047;
inline constexpr uint32_t WIN_WM_NCHITTEST = 0x0084;
inline constexpr uint32_t WIN_WM_INPUT = 0x00FF;
inline constexpr uint32_t WIN_WM_KEYDOWN = 0x0100;
inline constexpr uint32_t WIN_WM_KEYUP = 0x0101;
inline constexpr uint32_t WIN_WM_CHAR = 0x0102;
inline constexpr uint32_t WIN_WM_SYSKEYDOWN = 0x0104;
inline constexpr uint32_t WIN_WM_SYSKEYUP = 0x0105;
inline constexpr uint32_t WIN_WM_SYSCHAR = 0x0106;
inline constexpr uint32_t WIN_WM_MOUSEMOVE = 0x0200;
inline constexpr uint32_t WIN_WM_LBUTTONDOWN = 0x0201;
inline constexpr uint32_t WIN_WM_LBUTTONUP = 0x0202;
inline constexpr uint32_t WIN_WM_LBUTTONDBLCLK = 0x0203;
inline constexpr uint32_t WIN_WM_RBUTTONDOWN = 0x0204;
inline constexpr uint32_t WIN_WM_RBUTTONUP = 0x0205;
inline constexpr uint32_t WIN_WM_RBUTTONDBLCLK = 0x0206;
inline constexpr uint32_t WIN_WM_MBUTTONDOWN = 0x0207;
inline constexpr uint32_t WIN_WM_MBUTTONUP = 0x0208;
inline constexpr uint32_t WIN_WM_MBUTTONDBLCLK = 0x0209;
inline constexpr uint32_t WIN_WM_MOUSEWHEEL = 0x020A;
inline constexpr uint32_t WIN_WM_XBUTTONDOWN = 0x020B;
inline constexpr uint32_t WIN_WM_XBUTTONUP = 0x020C;
inline constexpr uint32_t WIN_WM_XBUTTONDBLCLK = 0x020D;
inline constexpr uint32_t WIN_WM_MOUSEHWHEEL = 0x020E;
inline constexpr uint32_t WIN_WM_POWERBROADCAST = 0x0218;
inline constexpr uint32_t WIN_WM_DEVICECHANGE = 0x0219;
inline constexpr uint32_t WIN_WM_DROPFILES = 0x0233;
inline constexpr uint32_t WIN_WM_IME_CHAR = 0x0286;

// WM_SIZE wParam; lParam: the client area's width (low word) and height (high
// word) in device pixels.
inline constexpr uintptr_t WIN_SIZE_RESTORED = 0;
inline constexpr uintptr_t WIN_SIZE_MINIMIZED = 1;
inline constexpr uintptr_t WIN_SIZE_MAXIMIZED = 2;
// WM_POWERBROADCAST wParam.
inline constexpr uintptr_t WIN_PBT_APMPOWERSTATUSCHANGE = 0x000A;
inline constexpr uintptr_t WIN_PBT_APMRESUMEAUTOMATIC = 0x0012;
// WM_SETTINGCHANGE wParam for a change of the screens' work area; the lParam of
// WM_SETTINGCHANGE is null or a NUL-terminated UTF-16 section name (char16_t*).
inline constexpr uintptr_t WIN_SPI_SETWORKAREA = 0x002F;

// WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED carry a WINDOWPOS (lParam) in
// device pixels: a top-level window's frame on the desktop, a child's position
// in its parent. A filter may change the proposal of WM_WINDOWPOSCHANGING.
struct WinWindowPos {
    uintptr_t hwnd = 0;
    uintptr_t hwndInsertAfter = 0;
    int32_t x = 0, y = 0, cx = 0, cy = 0;
    uint32_t flags = 0;
};
inline constexpr uint32_t WIN_SWP_NOSIZE = 0x0001;
inline constexpr uint32_t WIN_SWP_NOMOVE = 0x0002;

// WM_NCHITTEST: the window lets the point through to the one below.
inline constexpr intptr_t WIN_HTTRANSPARENT = -1;

// WM_ACTIVATE, WM_ENDSESSION, WM_DEVICECHANGE values.
inline constexpr uintptr_t WIN_WA_INACTIVE = 0;
inline constexpr uintptr_t WIN_WA_ACTIVE = 1;
inline constexpr intptr_t WIN_ENDSESSION_LOGOFF = static_cast<intptr_t>(0x80000000u);
inline constexpr uintptr_t WIN_DBT_DEVNODES_CHANGED = 0x0007;

// Key-message lParam: repeat count (bits 0-15), scan code (16-23), extended key
// (24), Alt down (29), key was down before (30), key is being released (31).
inline constexpr intptr_t WIN_KF_EXTENDED = 1 << 24;
inline constexpr intptr_t WIN_KF_ALTDOWN = 1 << 29;
inline constexpr intptr_t WIN_KF_REPEAT = 1 << 30;
inline constexpr intptr_t WIN_KF_UP = static_cast<intptr_t>(1u << 31);

// Mouse-message wParam: the buttons and modifier keys held after the message;
// the X button messages carry the button in the high word.
inline constexpr uintptr_t WIN_MK_LBUTTON = 0x0001;
inline constexpr uintptr_t WIN_MK_RBUTTON = 0x0002;
inline constexpr uintptr_t WIN_MK_SHIFT = 0x0004;
inline constexpr uintptr_t WIN_MK_CONTROL = 0x0008;
inline constexpr uintptr_t WIN_MK_MBUTTON = 0x0010;
inline constexpr uintptr_t WIN_MK_XBUTTON1 = 0x0020;
inline constexpr uintptr_t WIN_MK_XBUTTON2 = 0x0040;
inline constexpr uint16_t WIN_XBUTTON1 = 1;
inline constexpr uint16_t WIN_XBUTTON2 = 2;
inline constexpr int WIN_WHEEL_DELTA = 120;
// The extra info of mouse messages made from pen or touch input: the signature
// in the high 24 bits (GetMessageExtraInfo() & 0xFFFFFF00).
inline constexpr uintptr_t WIN_MI_WP_SIGNATURE = 0xFF515700;
inline constexpr uintptr_t WIN_SIGNATURE_MASK = 0xFFFFFF00;

// Virtual keys the callers name.
inline constexpr int WIN_VK_BACK = 0x08;
inline constexpr int WIN_VK_TAB = 0x09;
inline constexpr int WIN_VK_RETURN = 0x0D;
inline constexpr int WIN_VK_SHIFT = 0x10;
inline constexpr int WIN_VK_CONTROL = 0x11;
inline constexpr int WIN_VK_MENU = 0x12;
inline constexpr int WIN_VK_CAPITAL = 0x14;
inline constexpr int WIN_VK_ESCAPE = 0x1B;
inline constexpr int WIN_VK_SPACE = 0x20;
inline constexpr int WIN_VK_LEFT = 0x25;
inline constexpr int WIN_VK_INSERT = 0x2D;
inline constexpr int WIN_VK_DELETE = 0x2E;
inline constexpr int WIN_VK_LWIN = 0x5B;
inline constexpr int WIN_VK_RWIN = 0x5C;
inline constexpr int WIN_VK_NUMPAD0 = 0x60;
inline constexpr int WIN_VK_F4 = 0x73;
inline constexpr int WIN_VK_F10 = 0x79;
inline constexpr int WIN_VK_NUMLOCK = 0x90;
inline constexpr int WIN_VK_LSHIFT = 0xA0;
inline constexpr int WIN_VK_RSHIFT = 0xA1;
inline constexpr int WIN_VK_LCONTROL = 0xA2;
inline constexpr int WIN_VK_RCONTROL = 0xA3;
inline constexpr int WIN_VK_LMENU = 0xA4;
inline constexpr int WIN_VK_RMENU = 0xA5;
inline constexpr int WIN_VK_OEM_1 = 0xBA;

// Errors (GetLastError).
inline constexpr uint32_t WIN_ERROR_INVALID_PARAMETER = 87;
inline constexpr uint32_t WIN_ERROR_INSUFFICIENT_BUFFER = 122;
inline constexpr uint32_t WIN_ERROR_INVALID_WINDOW_HANDLE = 1400;
inline constexpr uint32_t WIN_ERROR_INVALID_HOOK_HANDLE = 1404;
inline constexpr uint32_t WIN_ERROR_INVALID_HOOK_FILTER = 1426;
inline constexpr uint32_t WIN_ERROR_INVALID_FILTER_PROC = 1427;
uint32_t winGetLastError();
void winSetLastError(uint32_t error);

// ---- Messages ----

// Offers one message to the application's native event filters, as the system's
// message dispatch would: key messages first update the thread's key state, and
// GetMessageExtraInfo gives `extraInfo` while the filters run. True when a filter
// consumed it. Needs the application object; without one nothing is offered.
bool winDispatchMessage(const WinMsg& msg, uintptr_t extraInfo = 0);
uintptr_t winGetMessageExtraInfo();

// Makes the X events that Qt delivers into messages (see the top of this file);
// idempotent, and a no-op on other Qt platforms. Call it before the first
// native event filter of the application is installed.
//
// On every platform it also turns Qt's own window events into the window
// messages: a move or resize of a window gives WM_WINDOWPOSCHANGING (a changed
// proposal is applied to the window, as the system would have placed it),
// WM_WINDOWPOSCHANGED and WM_MOVE or WM_SIZE; a change of its state (maximised,
// minimised, full screen, normal) WM_SIZE, queued; a focus change WM_KILLFOCUS
// and WM_SETFOCUS; a native window about to be destroyed WM_DESTROY; a drop of
// files on a window that accepts them (winDragAcceptFiles) WM_DROPFILES; a
// change of a screen's work area WM_SETTINGCHANGE (SPI_SETWORKAREA); and the
// system's resume from sleep (logind's PrepareForSleep on the system bus)
// WM_POWERBROADCAST (PBT_APMRESUMEAUTOMATIC) to every top-level window.
void winInputAttach();

// The thread's key state as the dispatched key messages left it (high bit: down;
// low bit: toggled); inside a low-level keyboard hook, the state of the whole
// keyboard before the key of the hook call.
int16_t winGetKeyState(int vk);
int16_t winGetAsyncKeyState(int vk);

// ---- Mouse capture and window functions ----

// The capture window takes the pointer for the application (on X11 Qt's pointer
// grab for its own windows). SetCapture gives the previous capture window.
WinHwnd winSetCapture(WinHwnd hwnd);
WinHwnd winGetCapture();
bool winReleaseCapture();

// The whole window rectangle in desktop device pixels, frame included. False
// with WIN_ERROR_INVALID_WINDOW_HANDLE for a window that is neither the
// application's nor (on X11) an existing X window.
bool winGetWindowRect(WinHwnd hwnd, WinRect* rect);
inline constexpr int WIN_SW_HIDE = 0;
inline constexpr int WIN_SW_SHOW = 5;
// True when the window was visible before.
bool winShowWindow(WinHwnd hwnd, int command);
// The cursor's display counter: shown while it is 0 or more. Gives the new count.
int winShowCursor(bool show);
bool winGetCursorPos(WinPoint* point);
bool winSetCursorPos(int x, int y);
// Keeps the pointer inside `rect` (null: free again); on X11 pointer barriers.
bool winClipCursor(const WinRect* rect);
bool winGetClipCursor(WinRect* rect);
WinHwnd winGetForegroundWindow();
bool winSetForegroundWindow(WinHwnd hwnd);

// ---- Dropped files ----

// The record of one drop that WM_DROPFILES carries in wParam; the window's
// handler owns it and ends it with winDragFinish (a drop that no filter took is
// ended by the dispatch).
using WinHdrop = uintptr_t;
// The number of dropped paths, 0 for an unknown or finished drop.
uint32_t winDragQueryFileCount(WinHdrop drop);
// One dropped path (UTF-8), empty past the end.
std::string winDragQueryFile(WinHdrop drop, uint32_t index);
void winDragFinish(WinHdrop drop);
// Makes a drop record, as a drop on a window that accepts files does; for tests.
WinHdrop winMakeDrop(const std::vector<std::string>& paths);
// Drops not yet finished (tests check that none leaks).
int winOpenDropCount();

// The system's resume from sleep, as logind reports it; for tests and for a
// platform that learns of the resume otherwise.
void winDeliverResume();

// ---- Raw input ----

inline constexpr uint32_t WIN_RID_INPUT = 0x10000003;
inline constexpr uint32_t WIN_RIM_TYPEMOUSE = 0;
inline constexpr uint32_t WIN_RIM_TYPEKEYBOARD = 1;
inline constexpr uintptr_t WIN_RIM_INPUT = 0;
inline constexpr uintptr_t WIN_RIM_INPUTSINK = 1;
inline constexpr uint32_t WIN_RIDEV_REMOVE = 0x00000001;
inline constexpr uint32_t WIN_RIDEV_NOLEGACY = 0x00000030;
inline constexpr uint32_t WIN_RIDEV_INPUTSINK = 0x00000100;
inline constexpr uint32_t WIN_RIDEV_CAPTUREMOUSE = 0x00000200;
inline constexpr uint16_t WIN_MOUSE_MOVE_RELATIVE = 0;
inline constexpr uint16_t WIN_MOUSE_MOVE_ABSOLUTE = 1;
inline constexpr uint16_t WIN_RI_MOUSE_LEFT_BUTTON_DOWN = 0x0001;
inline constexpr uint16_t WIN_RI_MOUSE_LEFT_BUTTON_UP = 0x0002;
inline constexpr uint16_t WIN_RI_MOUSE_RIGHT_BUTTON_DOWN = 0x0004;
inline constexpr uint16_t WIN_RI_MOUSE_RIGHT_BUTTON_UP = 0x0008;
inline constexpr uint16_t WIN_RI_MOUSE_MIDDLE_BUTTON_DOWN = 0x0010;
inline constexpr uint16_t WIN_RI_MOUSE_MIDDLE_BUTTON_UP = 0x0020;
inline constexpr uint16_t WIN_RI_MOUSE_BUTTON_4_DOWN = 0x0040;
inline constexpr uint16_t WIN_RI_MOUSE_BUTTON_4_UP = 0x0080;
inline constexpr uint16_t WIN_RI_MOUSE_BUTTON_5_DOWN = 0x0100;
inline constexpr uint16_t WIN_RI_MOUSE_BUTTON_5_UP = 0x0200;
inline constexpr uint16_t WIN_RI_MOUSE_WHEEL = 0x0400;
inline constexpr uint16_t WIN_RI_MOUSE_HWHEEL = 0x0800;

// The records in the system's 64-bit layout.
struct WinRawInputHeader {
    uint32_t dwType = 0;
    uint32_t dwSize = 0;
    uintptr_t hDevice = 0;
    uintptr_t wParam = 0;
};
struct WinRawMouse {
    uint16_t usFlags = 0;
    uint16_t reserved = 0;
    uint16_t usButtonFlags = 0;
    uint16_t usButtonData = 0;
    uint32_t ulRawButtons = 0;
    int32_t lLastX = 0;
    int32_t lLastY = 0;
    uint32_t ulExtraInformation = 0;
};
struct WinRawKeyboard {
    uint16_t MakeCode = 0;
    uint16_t Flags = 0;
    uint16_t Reserved = 0;
    uint16_t VKey = 0;
    uint32_t Message = 0;
    uint32_t ExtraInformation = 0;
};
struct WinRawInput {
    WinRawInputHeader header;
    union {
        WinRawMouse mouse;
        WinRawKeyboard keyboard;
    } data{};
};
static_assert(sizeof(WinRawInputHeader) == 24 && sizeof(WinRawMouse) == 24 && sizeof(WinRawInput) == 48);

struct WinRawInputDevice {
    uint16_t usUsagePage = 0;
    uint16_t usUsage = 0;
    uint32_t dwFlags = 0;
    WinHwnd hwndTarget = 0;
};

// Registers or (RIDEV_REMOVE) removes the application's raw-input devices. Only
// the generic desktop mouse (page 1, usage 2) is known. False with
// WIN_ERROR_INVALID_PARAMETER for a wrong size, a sink or capture without a
// target window, or a removal with one.
bool winRegisterRawInputDevices(const WinRawInputDevice* devices, uint32_t count, uint32_t size);
// The mouse registration in force (dwFlags 0 when there is none).
WinRawInputDevice winGetRawMouseRegistration();
// The record behind a WM_INPUT lParam: its size with `data` null, else the bytes
// copied, or (uint32_t)-1 for a wrong header size, an unknown handle or a buffer
// too small for the record.
uint32_t winGetRawInputData(WinHrawinput input, uint32_t command, void* data, uint32_t* size, uint32_t headerSize);
// Sends WM_INPUT for a record of `size` bytes (its header's dwSize is set to it).
bool winDispatchRawInput(WinHwnd hwnd, const void* record, uint32_t size, bool sink = false);
// A relative or absolute mouse record, the common case.
bool winDispatchRawMouse(WinHwnd hwnd, const WinRawMouse& mouse);

// ---- The low-level keyboard hook ----

inline constexpr int WIN_WH_KEYBOARD_LL = 13;
inline constexpr int WIN_HC_ACTION = 0;
inline constexpr uint32_t WIN_LLKHF_EXTENDED = 0x01;
inline constexpr uint32_t WIN_LLKHF_INJECTED = 0x10;
inline constexpr uint32_t WIN_LLKHF_ALTDOWN = 0x20;
inline constexpr uint32_t WIN_LLKHF_UP = 0x80;
struct WinKbdLlHookStruct {
    uint32_t vkCode = 0;  // side-specific for Shift, Ctrl and Alt (VK_LSHIFT ...)
    uint32_t scanCode = 0;
    uint32_t flags = 0;
    uint32_t time = 0;
    uintptr_t dwExtraInfo = 0;
};
using WinHookProc = intptr_t (*)(int code, uintptr_t wParam, intptr_t lParam);

// Only WH_KEYBOARD_LL is known; the newest hook is called first.
WinHhook winSetWindowsHookEx(int idHook, WinHookProc proc, void* module, uint32_t threadId);
bool winUnhookWindowsHookEx(WinHhook hook);
intptr_t winCallNextHookEx(WinHhook hook, int code, uintptr_t wParam, intptr_t lParam);
// Runs the hook chain for one key of the whole keyboard (`message` WM_KEYDOWN,
// WM_SYSKEYDOWN, WM_KEYUP or WM_SYSKEYUP), then updates the keyboard state
// unless a hook swallowed the key. True when it was swallowed.
bool winDispatchLowLevelKey(uint32_t message, const WinKbdLlHookStruct& key);
int winHookCount();

// ---- Synthetic input (SendInput) ----

inline constexpr uint32_t WIN_INPUT_MOUSE = 0;
inline constexpr uint32_t WIN_MOUSEEVENTF_MOVE = 0x0001;
inline constexpr uint32_t WIN_MOUSEEVENTF_LEFTDOWN = 0x0002;
inline constexpr uint32_t WIN_MOUSEEVENTF_LEFTUP = 0x0004;
inline constexpr uint32_t WIN_MOUSEEVENTF_RIGHTDOWN = 0x0008;
inline constexpr uint32_t WIN_MOUSEEVENTF_RIGHTUP = 0x0010;
inline constexpr uint32_t WIN_MOUSEEVENTF_MIDDLEDOWN = 0x0020;
inline constexpr uint32_t WIN_MOUSEEVENTF_MIDDLEUP = 0x0040;
inline constexpr uint32_t WIN_MOUSEEVENTF_XDOWN = 0x0080;
inline constexpr uint32_t WIN_MOUSEEVENTF_XUP = 0x0100;

// The records in the system's 64-bit layout; the X button events name their
// buttons in mouseData (WIN_XBUTTON1, WIN_XBUTTON2, or both).
struct WinMouseInput {
    int32_t dx = 0;
    int32_t dy = 0;
    uint32_t mouseData = 0;
    uint32_t dwFlags = 0;
    uint32_t time = 0;
    uintptr_t dwExtraInfo = 0;
};
struct WinInputRecord {
    uint32_t type = WIN_INPUT_MOUSE;
    WinMouseInput mi;
};
static_assert(sizeof(WinMouseInput) == 32 && sizeof(WinInputRecord) == 40);

// Injects mouse inputs into the host's input stream, in order, each one's
// relative move before its buttons (in flag order). On X11 they go through XTest
// on the display that DISPLAY names, on a connection of their own; other flags
// (absolute moves, wheels) are not known here and are left out. Gives the
// number of inputs injected: 0 with WIN_ERROR_INVALID_PARAMETER for a null list
// or a wrong size, with WIN_ERROR_ACCESS_DENIED when there is no X server with
// XTest; it stops at the first record that is not a mouse input. Any thread.
inline constexpr uint32_t WIN_ERROR_ACCESS_DENIED = 5;
uint32_t winSendInput(uint32_t count, const WinInputRecord* inputs, int size);

// ---- Keyboard layouts (xkbcommon) ----

inline constexpr uint32_t WIN_MAPVK_VK_TO_VSC = 0;
inline constexpr uint32_t WIN_MAPVK_VSC_TO_VK = 1;
inline constexpr uint32_t WIN_MAPVK_VK_TO_CHAR = 2;

// The active layout: the one activated last, else the X server's keyboard layout
// (its current group), else the layout of XKB_DEFAULT_LAYOUT or "us".
WinHkl winGetKeyboardLayout(uint32_t threadId);
// An XKB layout by name, "de" or "de(nodeadkeys)"; 0 when it does not compile.
WinHkl winLoadKeyboardLayout(const std::string& xkbLayout);
// Makes a loaded layout active; gives the previous one (0 for an unknown layout).
WinHkl winActivateKeyboardLayout(WinHkl layout);
std::string winKeyboardLayoutName(WinHkl layout);
// Letter keys follow the layout (the key whose first level types the letter);
// every other key keeps its place on a PC keyboard. Scan codes are set-1 codes
// without the 0xE0 prefix.
uint32_t winMapVirtualKey(uint32_t code, uint32_t mapType);
uint32_t winMapVirtualKeyEx(uint32_t code, uint32_t mapType, WinHkl layout);
// The text the key types with the modifiers of `keyState` (VK_SHIFT, VK_CONTROL,
// VK_MENU high bits, VK_CAPITAL low bit): the number of UTF-16 units written,
// 0 for none, -1 for a dead key (its spacing character is written).
int winToUnicodeEx(uint32_t vk, uint32_t scanCode, const uint8_t keyState[256], char16_t* buffer, int bufferSize,
                   uint32_t flags, WinHkl layout);

// ---- Direct3D ----

struct WinDxgiAdapterDesc {
    uint32_t vendorId = 0;
    uint32_t deviceId = 0;
};
struct WinDxgiFactory;
inline constexpr int32_t WIN_DXGI_ERROR_NOT_FOUND = static_cast<int32_t>(0x887A0002u);
inline constexpr int32_t WIN_DXGI_ERROR_UNSUPPORTED = static_cast<int32_t>(0x887A0004u);
// This platform has no Direct3D: no factory is made unless a test simulates one.
int32_t winCreateDxgiFactory1(WinDxgiFactory** factory);
int32_t winDxgiEnumAdapter(WinDxgiFactory* factory, uint32_t index, WinDxgiAdapterDesc* desc);
void winDxgiRelease(WinDxgiFactory* factory);
// With no adapter, the hardware driver and SDK version 7; `obtained` gets the
// first level of `levels` that the device reaches.
int32_t winD3D11CreateDevice(const uint32_t* levels, int count, uint32_t* obtained);

// ---- Test knobs ----

// A simulated graphics stack: the adapters the factory lists and the highest
// feature level a device reaches (0: device creation fails). Null: none again.
struct WinD3DSimulation {
    const WinDxgiAdapterDesc* adapters = nullptr;
    int adapterCount = 0;
    uint32_t maxFeatureLevel = 0;
};
void winD3DSimulate(const WinD3DSimulation* simulation);
int winD3DCreateDeviceCalls();
// Makes the next install of a hook fail with `error` (0: none).
void winFailNextHook(uint32_t error);
// While a sink is set, the records of winSendInput go to it, in order, in place
// of the X server (tests never press buttons on the display they run on). The
// sink runs on the sending thread and must not send input itself. Empty: none.
using WinSendInputSink = std::function<void(const WinInputRecord&)>;
void winSetSendInputSink(WinSendInputSink sink);
// How often ShowCursor was called.
int winShowCursorCalls();
