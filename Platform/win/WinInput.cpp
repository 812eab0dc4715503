// Message dispatch, key state, capture, raw input, the keyboard hook and the
// window functions of the input stand-in.
#include <qpa/qplatformwindow.h>
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <vector>

#include "win/WinInputInt.h"

namespace {

// Each thread has its own value. Calls that succeed do not clear it, so it tells something only
// right after a failure.
thread_local uint32_t t_lastError = 0;

struct RawRecord {
    // 0 marks a slot that was never filled.
    WinHrawinput handle = 0;
    uint32_t size = 0;
    alignas(WinRawInputHeader) uint8_t bytes[64] = {};  // read in place as a header
};

// The application's windows by handle, so that a message's window is found
// without walking the window list.
struct WindowEntry {
    WinHwnd hwnd = 0;
    // Becomes null when the window is destroyed, so an outdated entry is passed over instead of
    // leading to a dead window.
    QPointer<QWindow> window;
};

struct Hook {
    WinHhook handle;
    WinHookProc proc;
};

// State shared by the functions below. It has no lock, so they must not run on two threads at
// once.
struct InputGlobal {
    uintptr_t extraInfo = 0;
    bool inHook = false;
    WinHwnd capture = 0;
    WinRawInputDevice rawMouse;
    // A ring: the record with handle h sits in slot h % 16. Handle 1 can therefore be read until
    // handle 17 takes slot 1.
    RawRecord raw[16];
    WinHrawinput nextRaw = 1;
    std::vector<Hook> hooks;  // newest last
    WinHhook nextHook = 1;
    uint32_t failNextHook = 0;
    int cursorCount = 0;
    int cursorCalls = 0;
    bool clipped = false;
    WinRect clip;
    WindowEntry windows[8];
    size_t nextWindow = 0;
    std::vector<WinDxgiAdapterDesc> dxgiAdapters;
    bool dxgiSimulated = false;
    uint32_t maxFeatureLevel = 0;
    int createDeviceCalls = 0;
};
InputGlobal g_in;

// Looks in the small cache first, then walks Qt's window list and remembers the hit. A result that
// is not null has a platform window, which qtWindowRect relies on.
QWindow* findWindow(WinHwnd hwnd) {
    if (hwnd == 0) return nullptr;
    for (const WindowEntry& e : g_in.windows)
        if (e.hwnd == hwnd && !e.window.isNull() && e.window->handle() != nullptr) return e.window;
    // The window list needs a QGuiApplication; with a plain QCoreApplication, or none, there is
    // nothing to search.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return nullptr;
    // handle() is tested before winId(), because winId() would create a native window for a
    // QWindow that has none yet.
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->handle() != nullptr && static_cast<WinHwnd>(w->winId()) == hwnd) {
            // Entries are replaced in turn: the ninth window stored overwrites the first of the
            // eight.
            WindowEntry& e = g_in.windows[g_in.nextWindow++ % std::size(g_in.windows)];
            e.hwnd = hwnd;
            e.window = w;
            return w;
        }
    return nullptr;
}

// From the platform window's own geometry, which is in device pixels already and
// costs no conversion: a child's position adds up its parents'.
WinRect qtWindowRect(QWindow* w) {
    QPlatformWindow* pw = w->handle();
    QRect r = pw->geometry();
    QPlatformWindow* parent = pw->parent();
    // Only a top-level window has a frame, and a window rectangle includes it.
    if (parent == nullptr) r = r.marginsAdded(pw->frameMargins());
    // A child at (10,20) in a parent at (100,50) ends up at (110,70).
    for (; parent != nullptr; parent = parent->parent()) r.translate(parent->geometry().topLeft());
    // The right and bottom edges lie just outside the window. QRect::right() would be one less:
    // with left 100 and width 50 it gives 149, where 150 is needed here.
    return WinRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// Passes the message to the native event filters under the type name Qt uses for Windows messages.
// True means that a filter consumed it; without an application or dispatcher nobody can, and the
// filter's result value is dropped.
bool offerToFilters(WinMsg* msg) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return false;
    // The dispatcher is that of the application's thread, whichever thread calls.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(app->thread());
    if (dispatcher == nullptr) return false;
    qintptr result = 0;
    return dispatcher->filterNativeEvent(QByteArrayLiteral("windows_generic_MSG"), msg, &result);
}

bool isKeyMessage(uint32_t m) {
    return m == WIN_WM_KEYDOWN || m == WIN_WM_KEYUP || m == WIN_WM_SYSKEYDOWN || m == WIN_WM_SYSKEYUP;
}

// The side-specific key of a generic modifier from the message's scan code.
int sideOfKeyMessage(int vk, intptr_t lParam) {
    // Right Control and right Alt share the scan code of the left key and differ by the extended
    // flag, while the two Shift keys differ by scan code. An lParam of 0x00360001 has 0x36 in bits
    // 16 to 23 and gives the right Shift, 0x002A0001 the left. 0 means that the key has no sides.
    bool extended = (lParam & WIN_KF_EXTENDED) != 0;
    switch (vk) {
        case WIN_VK_SHIFT: return ((lParam >> 16) & 0xFF) == 0x36 ? WIN_VK_RSHIFT : WIN_VK_LSHIFT;
        case WIN_VK_CONTROL: return extended ? WIN_VK_RCONTROL : WIN_VK_LCONTROL;
        case WIN_VK_MENU: return extended ? WIN_VK_RMENU : WIN_VK_LMENU;
        default: return 0;
    }
}

}  // namespace

uint32_t winGetLastError() { return t_lastError; }
void winSetLastError(uint32_t error) { t_lastError = error; }

bool winDispatchMessage(const WinMsg& msg, uintptr_t extraInfo) {
    // The thread's key state is updated before the filters run, so a filter that calls
    // winGetKeyState already sees this key in its new position.
    if (isKeyMessage(msg.message)) {
        int vk = static_cast<int>(msg.wParam & 0xFF);
        bool down = msg.message == WIN_WM_KEYDOWN || msg.message == WIN_WM_SYSKEYDOWN;
        winApplyKey(winThreadKeyState(), vk, sideOfKeyMessage(vk, msg.lParam), down);
    }
    // Filters get a pointer they can write through; the copy keeps the caller's message unchanged.
    WinMsg copy = msg;
    // Saved and put back because a filter may dispatch another message, after which the outer one
    // must find its own extra info again.
    uintptr_t saved = g_in.extraInfo;
    g_in.extraInfo = extraInfo;
    bool consumed = offerToFilters(&copy);
    g_in.extraInfo = saved;
    return consumed;
}

uintptr_t winGetMessageExtraInfo() { return g_in.extraInfo; }

int16_t winGetKeyState(int vk) {
    if (vk < 0 || vk > 255) return 0;
    // Inside a hook the asynchronous state is read. It does not yet hold the key being reported,
    // since winDispatchLowLevelKey applies that after the hook returns.
    uint8_t s = g_in.inHook ? winAsyncKeyState()[vk] : winThreadKeyState()[vk];
    // Bit 7 of the state byte moves to the sign bit and bit 0, the toggle, stays: 0x81 gives
    // 0x8001, so a key that is down reads as negative.
    return static_cast<int16_t>(((s & 0x80) ? 0x8000 : 0) | (s & 0x01));
}

int16_t winGetAsyncKeyState(int vk) {
    if (vk < 0 || vk > 255) return 0;
    // Reports only whether the key is down; the toggle bit is left out here.
    return static_cast<int16_t>((winAsyncKeyState()[vk] & 0x80) ? 0x8000 : 0);
}

// ---- Capture ----

// On X11 the capture is Qt's pointer grab of the window; other platforms have none.
void grabPointer(WinHwnd hwnd, bool grab) {
    if (!winX11Attached()) return;
    // Handle 0 finds no window, so winSetCapture can pass a previous or new capture of 0 without a
    // check.
    if (QWindow* w = findWindow(hwnd)) w->setMouseGrabEnabled(grab);
}

WinHwnd winSetCapture(WinHwnd hwnd) {
    WinHwnd previous = g_in.capture;
    g_in.capture = hwnd;
    // The old window's grab ends before the new one starts; capturing the same window again leaves
    // its grab alone.
    if (previous != hwnd) {
        grabPointer(previous, false);
        grabPointer(hwnd, true);
    }
    return previous;
}

WinHwnd winGetCapture() { return g_in.capture; }

bool winReleaseCapture() {
    // The grab is ended before the handle is cleared, as it is needed to find the window. With no
    // capture this does nothing and still reports true.
    grabPointer(g_in.capture, false);
    g_in.capture = 0;
    return true;
}

// ---- Window functions ----

bool winGetWindowRect(WinHwnd hwnd, WinRect* rect) {
    if (QWindow* w = findWindow(hwnd)) {
        *rect = qtWindowRect(w);
        return true;
    }
    // A handle that belongs to no Qt window is looked up through X11 before it is declared
    // invalid.
    if (winX11WindowRect(hwnd, rect)) return true;
    winSetLastError(WIN_ERROR_INVALID_WINDOW_HANDLE);
    return false;
}

bool winShowWindow(WinHwnd hwnd, int command) {
    QWindow* w = findWindow(hwnd);
    if (w == nullptr) {
        winSetLastError(WIN_ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    // The result is the visibility before the call, not success: showing a hidden window returns
    // false, just as an invalid handle does. Only the latter sets the last error.
    bool wasVisible = w->isVisible();
    if (command == WIN_SW_HIDE)
        w->hide();
    else
        w->show();
    return wasVisible;
}

// The cursor is hidden while the count is below 0. Two hides take it from 0 to -2, so two shows
// are needed to bring it back.
int winShowCursor(bool show) {
    ++g_in.cursorCalls;
    int before = g_in.cursorCount;
    g_in.cursorCount += show ? 1 : -1;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        // The override cursor is set only on the step from 0 to -1 and removed only on the step
        // back, so deeper hides do not pile up on Qt's override stack.
        if (before >= 0 && g_in.cursorCount < 0) QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
        if (before < 0 && g_in.cursorCount >= 0) QGuiApplication::restoreOverrideCursor();
    }
    return g_in.cursorCount;
}

int winShowCursorCalls() { return g_in.cursorCalls; }

bool winGetCursorPos(WinPoint* point) {
    if (winX11CursorPos(point)) return true;
    QPoint p = QCursor::pos();
    *point = WinPoint{p.x(), p.y()};
    return true;
}

bool winSetCursorPos(int x, int y) {
    if (g_in.clipped) {
        // The right and bottom edges are exclusive: a clip from 0 to 100 allows x up to 99. The
        // inner max keeps the upper bound from falling below the lower for an empty rectangle,
        // which std::clamp does not permit.
        x = std::clamp(x, g_in.clip.left, std::max(g_in.clip.left, g_in.clip.right - 1));
        y = std::clamp(y, g_in.clip.top, std::max(g_in.clip.top, g_in.clip.bottom - 1));
    }
    if (winX11SetCursorPos(x, y)) return true;
    QCursor::setPos(x, y);
    return true;
}

bool winClipCursor(const WinRect* rect) {
    // A null rect lifts the clip. The old rectangle then stays in g_in.clip, so clipped must be
    // tested before it is used.
    g_in.clipped = rect != nullptr;
    if (rect != nullptr) g_in.clip = *rect;
    winX11ClipCursor(rect);
    return true;
}

bool winGetClipCursor(WinRect* rect) {
    if (g_in.clipped) {
        *rect = g_in.clip;
    } else {
        // Unclipped: the whole virtual desktop.
        QRect all;
        // Uniting with the null start rectangle gives the first screen unchanged. Without a
        // QGuiApplication the result is all zeros.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
            for (QScreen* s : QGuiApplication::screens()) all |= s->geometry();
        *rect = WinRect{all.left(), all.top(), all.left() + all.width(), all.top() + all.height()};
    }
    return true;
}

WinHwnd winGetForegroundWindow() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        if (QWindow* w = QGuiApplication::focusWindow()) return static_cast<WinHwnd>(w->winId());
    return winX11Foreground();
}

bool winSetForegroundWindow(WinHwnd hwnd) {
    QWindow* w = findWindow(hwnd);
    if (w == nullptr) return false;
    // Only a request to the window system, so a return of true does not mean that the window is
    // active yet.
    w->requestActivate();
    return true;
}

// ---- Raw input ----

bool winRegisterRawInputDevices(const WinRawInputDevice* devices, uint32_t count, uint32_t size) {
    if (devices == nullptr || count == 0 || size != sizeof(WinRawInputDevice)) {
        winSetLastError(WIN_ERROR_INVALID_PARAMETER);
        return false;
    }
    // The whole array is checked before any entry is applied, so one bad entry leaves the present
    // registration as it was.
    for (uint32_t i = 0; i < count; ++i) {
        const WinRawInputDevice& d = devices[i];
        bool remove = (d.dwFlags & WIN_RIDEV_REMOVE) != 0;
        bool needsTarget = (d.dwFlags & (WIN_RIDEV_INPUTSINK | WIN_RIDEV_CAPTUREMOUSE)) != 0;
        // A removal must name no target, and the sink and capture flags need one. Only usage page
        // 1 with usage 2 is accepted, as the mouse is the one device kept here.
        if ((remove && d.hwndTarget != 0) || (!remove && needsTarget && d.hwndTarget == 0) || d.usUsagePage != 1 ||
            d.usUsage != 2) {
            winSetLastError(WIN_ERROR_INVALID_PARAMETER);
            return false;
        }
    }
    // Entries are applied in order, so the last one decides what stays registered.
    for (uint32_t i = 0; i < count; ++i) {
        const WinRawInputDevice& d = devices[i];
        if (d.dwFlags & WIN_RIDEV_REMOVE)
            g_in.rawMouse = WinRawInputDevice{};
        else
            g_in.rawMouse = d;
    }
    winX11RawMouse(g_in.rawMouse.dwFlags != 0);
    return true;
}

WinRawInputDevice winGetRawMouseRegistration() { return g_in.rawMouse; }

uint32_t winGetRawInputData(WinHrawinput input, uint32_t command, void* data, uint32_t* size, uint32_t headerSize) {
    constexpr uint32_t kFail = static_cast<uint32_t>(-1);
    // Used in two steps: with null data the call stores the needed size and returns 0, and with a
    // buffer it copies the record and returns its length. Failure is 0xFFFFFFFF, not 0.
    if (command != WIN_RID_INPUT || size == nullptr || headerSize != sizeof(WinRawInputHeader)) {
        winSetLastError(WIN_ERROR_INVALID_PARAMETER);
        return kFail;
    }
    const RawRecord* r = nullptr;
    // A handle whose slot was reused matches nothing, so a late request fails instead of returning
    // another record. The test against 0 keeps unused slots from matching.
    for (const RawRecord& rec : g_in.raw)
        if (rec.handle == input && input != 0) r = &rec;
    if (r == nullptr) {
        winSetLastError(WIN_ERROR_INVALID_PARAMETER);
        return kFail;
    }
    if (data == nullptr) {
        *size = r->size;
        return 0;
    }
    if (*size < r->size) {
        winSetLastError(WIN_ERROR_INSUFFICIENT_BUFFER);
        return kFail;
    }
    std::memcpy(data, r->bytes, r->size);
    return r->size;
}

bool winDispatchRawInput(WinHwnd hwnd, const void* record, uint32_t size, bool sink) {
    // The slot is picked before the counter moves, so index and handle agree: handle 17 goes to 17
    // % 16 = 1. Input longer than the 64 bytes of a slot is cut off.
    RawRecord& r = g_in.raw[static_cast<size_t>(g_in.nextRaw) % std::size(g_in.raw)];
    r.handle = g_in.nextRaw++;
    r.size = std::min<uint32_t>(size, sizeof r.bytes);
    std::memcpy(r.bytes, record, r.size);
    // The header is patched only if all of it was stored. Its size and wParam are overwritten, so
    // they agree with the stored length and the message below.
    if (r.size >= sizeof(WinRawInputHeader)) {
        auto* header = reinterpret_cast<WinRawInputHeader*>(r.bytes);
        header->dwSize = r.size;
        header->wParam = sink ? WIN_RIM_INPUTSINK : WIN_RIM_INPUT;
    }
    WinMsg msg;
    msg.hwnd = hwnd;
    msg.message = WIN_WM_INPUT;
    msg.wParam = sink ? WIN_RIM_INPUTSINK : WIN_RIM_INPUT;
    // The message carries only the handle; the receiver fetches the record through
    // winGetRawInputData, best while it handles this message, before later input reuses the slot.
    msg.lParam = r.handle;
    return winDispatchMessage(msg);
}

bool winDispatchRawMouse(WinHwnd hwnd, const WinRawMouse& mouse) {
    WinRawInput input;
    // Only the type is set here, since winDispatchRawInput fills in the size and wParam.
    input.header.dwType = WIN_RIM_TYPEMOUSE;
    input.data.mouse = mouse;
    return winDispatchRawInput(hwnd, &input, sizeof input);
}

// ---- The low-level keyboard hook ----

void winFailNextHook(uint32_t error) { g_in.failNextHook = error; }

WinHhook winSetWindowsHookEx(int idHook, WinHookProc proc, void*, uint32_t) {
    // Tested before the arguments, so even a valid call fails. The stored error is cleared at
    // once, and the next call runs normally.
    if (g_in.failNextHook != 0) {
        winSetLastError(g_in.failNextHook);
        g_in.failNextHook = 0;
        return 0;
    }
    if (idHook != WIN_WH_KEYBOARD_LL) {
        winSetLastError(WIN_ERROR_INVALID_HOOK_FILTER);
        return 0;
    }
    if (proc == nullptr) {
        winSetLastError(WIN_ERROR_INVALID_FILTER_PROC);
        return 0;
    }
    g_in.hooks.push_back({g_in.nextHook++, proc});
    // X11 key reading stays on while at least one hook is installed; winUnhookWindowsHookEx turns
    // it off with the last.
    winX11RawKeys(true);
    return g_in.hooks.back().handle;
}

bool winUnhookWindowsHookEx(WinHhook hook) {
    auto it = std::find_if(g_in.hooks.begin(), g_in.hooks.end(), [hook](const Hook& h) { return h.handle == hook; });
    if (it == g_in.hooks.end()) {
        winSetLastError(WIN_ERROR_INVALID_HOOK_HANDLE);
        return false;
    }
    g_in.hooks.erase(it);
    winX11RawKeys(!g_in.hooks.empty());
    return true;
}

// With hooks 1, 2 and 3 installed in that order, a call from 3 runs 2 and a call from 2 runs 1.
// The oldest hook and an unknown handle get 0, which lets the key through.
intptr_t winCallNextHookEx(WinHhook hook, int code, uintptr_t wParam, intptr_t lParam) {
    // The hook after `hook` in calling order (newest first).
    for (size_t i = g_in.hooks.size(); i-- > 0;)
        if (g_in.hooks[i].handle == hook) return i > 0 ? g_in.hooks[i - 1].proc(code, wParam, lParam) : 0;
    return 0;
}

// Calls only the newest hook directly; an older one gets the key only if the newer one passes it
// on through winCallNextHookEx. Returns true when the key was swallowed.
bool winDispatchLowLevelKey(uint32_t message, const WinKbdLlHookStruct& key) {
    WinKbdLlHookStruct copy = key;
    bool swallowed = false;
    if (!g_in.hooks.empty()) {
        // Restoring the saved value, not false, keeps the flag right when a hook dispatches
        // another key.
        bool saved = g_in.inHook;
        g_in.inHook = true;
        swallowed = g_in.hooks.back().proc(WIN_HC_ACTION, message, reinterpret_cast<intptr_t>(&copy)) != 0;
        g_in.inHook = saved;
    }
    // A swallowed key never reaches the asynchronous state. The caller's key is applied, not the
    // copy, so changes a hook makes to its struct have no effect here.
    if (!swallowed) winApplyKey(winAsyncKeyState(), static_cast<int>(key.vkCode), 0, (key.flags & WIN_LLKHF_UP) == 0);
    return swallowed;
}

int winHookCount() { return static_cast<int>(g_in.hooks.size()); }

// ---- Direct3D ----

struct WinDxgiFactory {
    // The factory holds no data: adapters are read from g_in, so one created earlier sees the list
    // of a later winD3DSimulate.
    int unused = 0;
};

void winD3DSimulate(const WinD3DSimulation* simulation) {
    // Everything is reset first, the call counter included, so each simulation counts from 0; null
    // then leaves Direct3D unsupported. The adapter array is copied and need not outlive the call.
    g_in.dxgiSimulated = simulation != nullptr;
    g_in.dxgiAdapters.clear();
    g_in.maxFeatureLevel = 0;
    g_in.createDeviceCalls = 0;
    if (simulation == nullptr) return;
    g_in.dxgiAdapters.assign(simulation->adapters, simulation->adapters + simulation->adapterCount);
    g_in.maxFeatureLevel = simulation->maxFeatureLevel;
}

int winD3DCreateDeviceCalls() { return g_in.createDeviceCalls; }

int32_t winCreateDxgiFactory1(WinDxgiFactory** factory) {
    *factory = nullptr;
    if (!g_in.dxgiSimulated) return WIN_DXGI_ERROR_UNSUPPORTED;
    *factory = new WinDxgiFactory;
    return 0;
}

int32_t winDxgiEnumAdapter(WinDxgiFactory* factory, uint32_t index, WinDxgiAdapterDesc* desc) {
    // Callers count index up from 0 until this error marks the end of the list.
    if (factory == nullptr || index >= g_in.dxgiAdapters.size()) return WIN_DXGI_ERROR_NOT_FOUND;
    *desc = g_in.dxgiAdapters[index];
    return 0;
}

void winDxgiRelease(WinDxgiFactory* factory) { delete factory; }

int32_t winD3D11CreateDevice(const uint32_t* levels, int count, uint32_t* obtained) {
    // Counts failed attempts too.
    ++g_in.createDeviceCalls;
    // The first level in the caller's order that is not above the maximum wins, so the list should
    // run from high to low: {0xb100, 0xb000} with a maximum of 0xb000 gives 0xb000. A maximum of 0
    // refuses all levels, and *obtained is left alone on failure.
    for (int i = 0; i < count; ++i)
        if (g_in.maxFeatureLevel != 0 && levels[i] <= g_in.maxFeatureLevel) {
            *obtained = levels[i];
            return 0;
        }
    return WIN_DXGI_ERROR_UNSUPPORTED;
}
