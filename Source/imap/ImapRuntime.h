// The input-map runtime's state record, touch table and the operations the
// runtime objects call. Everything here runs with `imapMutex` held unless a
// line says otherwise.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "imap/Imap.h"
#include "imap/ImapControl.h"
#include "imap/ImapRt.h"
#include "xpl/XheldMutex.h"

inline constexpr int IMAP_TOUCH_SLOTS = 16;
inline constexpr int32_t IMAP_TOUCH_FREE = 0x7fffffff;
inline constexpr int32_t IMAP_TOUCH_MAX = 32767;
inline constexpr int64_t IMAP_TICK_NS = 16'000'000;
inline constexpr int IMAP_TICK_MS = 16;
// Stick values 1..16 (left and right sticks, left and right triggers of pads
// 0..3); index 0 means none and is never used.
inline constexpr int IMAP_STICK_COUNT = 17;
// A stick value that may index the stick arrays.
inline bool imapStickIndexValid(int stick) { return stick >= 0 && stick < IMAP_STICK_COUNT; }

inline constexpr uint16_t IMAP_KEY_FLAG_CTRL = 0x2;
inline constexpr uint16_t IMAP_KEY_FLAG_GAMEPAD = 0x800;

// A finger a control can put down: the last point set through it (percent,
// before rotation) and the slot it holds, or -1.
class ImapTouch {
public:
    ImapTouch() = default;
    ImapTouch(float x0, float y0, int32_t slot0) : x(x0), y(y0), slot(slot0) {}
    // Takes the lowest free slot when it holds none; with the table full it
    // keeps slot -1 and its old point (the table still counts as changed).
    void set(const float point[2], bool snap);
    void set(float px, float py, bool snap = false) {
        const float p[2] = {px, py};
        set(p, snap);
    }
    void release();

    float x = 0;
    float y = 0;
    int32_t slot = -1;
};

struct ImgdTrackedImageInfo;

struct ImapGlobal {
    int32_t glX = 0;
    int32_t glY = 0;
    int32_t glWidth = 0;
    int32_t glHeight = 0;
    std::atomic<double> horizontalInsetPercent{0};
    std::atomic<bool> textEditMode{false};
    bool mouseTouchEnabled = true;
    std::array<std::unique_ptr<ImapTouch>, 4> autoMouseTouches;
    std::unique_ptr<ImapTouch> mouseTouch;
    ImapMouseEvent lastMouseEvent{};
    XplRecursiveMutex imapMutex;
    // Guarded by imapMutex from here on.
    std::vector<std::unique_ptr<ImapRt>> runtimes;
    std::vector<std::unique_ptr<ImapControl>> builtInControls;
    std::unordered_map<std::string, std::vector<double>> skillData;
    std::set<int> pressedKeys;
    uint32_t mouseButtons = 0;
    std::atomic<bool> keyMappingEnabled{true};
    int32_t orientation = 0;
    int32_t fbWidth = 0;
    int32_t fbHeight = 0;
    std::set<ImapRt*> exclusiveOwners;
    ImapRt* activeMobaDpad = nullptr;
    int64_t lastSkillStartNs = 0;
    ImapRt* activeMobaSkill = nullptr;
    bool isFreeFirePackage = false;
    bool isBrawlStarsPackage = false;
    std::atomic<int32_t> imageDetectionDisabled{0};
    std::unordered_map<std::string, const ImgdTrackedImageInfo*> registeredImages;
    std::unordered_map<std::string, ImapPoint> activeTags;
    std::unordered_map<std::string, ImapPoint> imageTags;
    std::atomic<bool> scrollOnEdge{false};
    bool inputEnabled = true;
    std::set<std::string> positionNames;
    bool schemeHasZoom = false;
    bool schemeHasMouseZoom = false;
    bool schemeHasScroll = false;
    bool isMinecraftPackage = false;
    bool cursorLocked = false;
    std::atomic<bool> gamepadDetection{true};
    std::atomic<bool> gamepadMouseMode{false};
    bool nativeCursorMode = false;
    int32_t nativeGamepadMode = 0;
    std::atomic<int32_t> lastGamepadMode{0};  // compared without the lock
    bool gamepadMouseMoving = false;
    bool dontForwardKeys = false;
    int64_t gamepadMouseMoveStartNs = 0;
    std::array<bool, IMAP_STICK_COUNT> stickFree{};
    std::array<int64_t, IMAP_STICK_COUNT> stickFreeSinceNs{};
    std::map<int, std::vector<int>> comboPartners;
    std::map<int, std::vector<ImapRt*>> keyRuntimes;
    // Every key combination a runtime registered, with that runtime.
    std::vector<std::pair<ImapRt*, std::vector<UiKeyCode>>> keyCombos;
    bool nativePanEnabled = false;
    bool ctrlForwarded = false;
    bool penDown = false;
    std::unordered_map<int, std::unique_ptr<ImapTouch>> touchIdSlots;
    bool gestureArmed = false;
    bool zoomWheelInverted = false;  // a MouseZoom with "Override" swaps wheel and Ctrl+wheel
    bool mouseZoomActive = false;    // a MouseZoom pinch is down
    int32_t freeLookState = 0;       // the keyboard FreeLook's; 0 while it rests
    // The pointer the raw-mouse input starts from, in window pixels (Pan, FreeLook).
    int32_t rawPointerX = 0;
    int32_t rawPointerY = 0;
    float gestureStartX = 0;
    float gestureStartY = 0;
    // Key events the guest had no buffer for, oldest first: scan code and
    // press; sent again, in order, before any newer key and on every tick.
    std::vector<std::pair<uint32_t, bool>> pendingKeys;
    bool sendFailing = false;  // a failed send was logged; cleared by the next success
    // Native gamepad mode: per pad, whether the last value sent of each of the
    // six analog values (triggers, then left and right sticks) was not zero.
    std::array<std::array<bool, 6>, 4> nativeAnalogNonZero{{{true, true, true, true, true, true}}};
};

// Built before main and never freed.
extern ImapGlobal* const g_imap;

inline bool imapRtIsEnabled(ImapRt* rt) {
    ImapControl* c = rt->getControl();
    return c != nullptr && c->enabled;
}

// Every enabled runtime, in list order; a runtime may re-enter an entry point,
// so the list is read by index each time.
template <typename Fn>
void imapForEachEnabledRt(Fn fn) {
    for (size_t i = 0; i < g_imap->runtimes.size(); ++i) {
        ImapRt* rt = g_imap->runtimes[i].get();
        if (imapRtIsEnabled(rt)) fn(rt);
    }
}

struct ImapTouchTable {
    int32_t touchPoints[IMAP_TOUCH_SLOTS][2] = {};
    uint8_t touchInUse[IMAP_TOUCH_SLOTS] = {};
    uint8_t touchDirty = 0;
};
extern ImapTouchTable g_imapTouch;

// --- Time. The monotonic clock in ns; tests replace it and the thread's sleep.
using ImapClockFn = int64_t (*)();
using ImapSleepFn = void (*)(int64_t ns);
int64_t imapNowNs();
// Null restores the monotonic clock / the real sleep. No lock; set before use.
void imapSetClock(ImapClockFn now, ImapSleepFn sleep = nullptr);

// Sets up the state from explicit values (what imapInit reads from the
// settings) without starting the thread.
void imapInitState(int32_t fbWidth, int32_t fbHeight, bool imageDetection, bool gamepadDetection);
// One step of the runtime thread: waits 16 ms from now, then ticks.
void imapTimerStep();
// One tick: every enabled runtime gets onTimerEvent, keys the guest missed are
// sent again and the touch table is flushed when it changed.
void imapTick();

// --- Touch table.
int imapAllocTouchPoint();
void imapFreeTouchPoint(int slot);
void imapSetTouchPoint(int slot, const float point[2], bool snap);
// Sends the table when it changed. A table the guest had no buffer for stays
// changed, so the next flush sends it again.
void imapFlushTouchPoints();
inline void imapFlushIfDirty() {
    if (g_imapTouch.touchDirty) imapFlushTouchPoints();
}
bool imapIsTouchSlotUsed(int slot);
// Percent point to table coordinates: rotated by the orientation, scaled to
// 0..32767, with snap moved to the start of its framebuffer pixel.
void imapConvertPoint(const float point[2], bool snap, int32_t out[2]);

// --- Output to the guest.
// The key's scan code pressed or released; a send without a guest buffer is
// kept and sent again with the next key or tick.
void imapSendKeyToGuest(int key, bool down);
// Sends the keys kept from failed sends, oldest first; stops at a failure.
void imapRetryPendingKeys();

// --- Key matching.
bool keyMatches(const ImapKeyCombo& combo, int key, int type);
bool isBindingPressed(const ImapKeyBinding& binding);
bool bindingUsesKey(const ImapKeyBinding& binding, int key);
bool isComboPressed(const ImapKeyCombo& combo);
// Some runtime bound to the key has an enabled control.
bool imapIsKeyBound(int key);
// The keys of the binding count as up until pressed again.
void imapForgetPressedKeys(const ImapKeyBinding& binding);

// --- Scheme application.
void imapAddBuiltInControls();
// Registers the runtime factories of the control types built here (again on every call).
void imapRegisterRtFactories();

// Re-evaluates every runtime's EnableCondition (calling its enable callback
// on a change) and recomputes its positions and combination partners; posts
// the overlay's redraw. Nothing changes while image detection is off.
void imapEvaluateConditions();
// One W line for each control of a new scheme whose StartCondition or
// EnableCondition does not parse (such a condition counts as true).
void imapWarnBrokenConditions(const std::vector<ImapControl*>& controls);
// Whether the detection result equals the active tags, each image unmoved.
bool imapTagsUnchanged(const std::unordered_set<std::string>& tags);
// base moved by the first term whose image was detected (base keeps the image's
// point), then, for axis "X", mapped right of the side area.
double imapEvalPosition(double& base, const std::vector<ImapExprTerm>& terms, const std::string& axis);
// Indexes every two-key combination of the binding, each key under the other.
void imapAddComboPartners(const ImapKeyBinding& bindings);
// Lifts every touch of real touch input.
void imapClearTouchEvents();
// The gamepad key path for events with the gamepad flag: false when it took
// the event, true when the ordinary key path goes on.
bool imapGamepadKeyPath(int type, int key, uint16_t flags);
// Script runtimes keep running when text-edit mode releases the controls.
bool imapRtIsScript(const ImapRt* rt);

// --- Pointer paths.
// Outside input (peers, macros) may carry any value; the guest's range is 0..100.
inline float imapClampPercent(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 100.0f); }
class ImapRtNativeCursor;
// The first NativeCursor runtime whose control is enabled, or null.
ImapRtNativeCursor* imapFindNativeCursor();
// The guest's mouse-data action of a mouse event kind 3..9.
int imapNativeMouseAction(int kind);
// The top-edge swipe asks for the exit-full-screen prompt; the others are logged.
void imapDetectGesture(const float start[2], const float end[2]);
// x mapped right of the side area.
double imapApplyInsetX(double x);

// --- Work that leaves the runtime: guest calls that may wait for the guest's
// buffer, the player window's calls and file writes run in order on one thread
// of their own, so nothing waits on the guest or the GUI with the lock held.
// Its guest calls wait for the guest's buffer at most 500 ms (gcallSetThreadWaitBound).
void imapPostOffLock(std::function<void()> job);
// Waits until every job posted so far has run (tests, shutdown).
void imapWaitOffLock();
// The player window's calls (imapSetPlayerCalls), posted.
void imapPlayerShowExitFullScreenPopup();
void imapPlayerSetCursorBlank(bool blank);
void imapPlayerShowCursor(bool show);
void imapPlayerClipCursorToWindow(bool lock, bool store);
void imapPlayerEnableRawMouse(bool enable, bool accelerate, const ImapMouseEvent& start);
// Window pixels.
void imapPlayerSetMouseCursorPos(int x, int y);
// Moves the host pointer by (dx, dy) screen pixels (gamepad-mouse mode).
void imapPlayerMoveHostCursor(int dx, int dy);
// Raw mouse from the window pixel point (the other fields 0).
void imapPlayerEnableRawMouseAt(bool enable, bool accelerate, int32_t windowX, int32_t windowY);
// One accelerometer reading (device axes, in g) turned for the orientation and
// sent to the guest, posted: a tick never waits on the guest's call service.
void imapSendAccelerometer(float x, float y, float z);
