// The input-map runtime's entry points: key, mouse, text, touch and pen input
// for the guest. Each takes the input-map lock, so any thread may call them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/UiGamepad.h"
#include "ui/UiKeyCode.h"

// One point of real touch input, in percent of the guest screen.
struct ImapTouchPoint {
    int32_t id = 0;
    float x = 0;
    float y = 0;
    int32_t state = 0;  // 0 pressed, 1 moved, 2 released, 3 stationary
};

// One mouse event: screen pixels, window pixels, then percent of the guest screen.
struct ImapMouseEvent {
    int32_t screenX = 0;
    int32_t screenY = 0;
    int32_t windowX = 0;
    int32_t windowY = 0;
    float xPercent = 0;
    float yPercent = 0;
};

// One pen event, in percent of the guest screen.
struct ImapTabletEvent {
    int32_t unused = 0;
    float x = 0;
    float y = 0;
    int32_t state = 0;  // 0 down, 1 move, 2 up
};

// Reads the settings ("fb_width", "fb_height", "tvx.enable_image_detection",
// "tvx.enable_gamepad_detection"), registers the control runtimes and starts
// the runtime thread, which ticks every control every 16 ms. Once, on the GUI
// thread, after the configuration is loaded.
void imapInit();

// flags 0x2 Ctrl held, 0x800 from a gamepad; 0.
int imapHandleEventKey(UiKeyEventType type, int key, uint16_t flags);
// A host mouse event (kind 3 move, 4..13 button down/up in the pairs left,
// middle, right, X1, X2, 14 wheel with its delta, 120 a notch); 0.
int imapProcessMouseEvent(int kind, const ImapMouseEvent* event, int delta);
// An injected mouse event of source 0..3; 0, or 22 for another source.
int imapHandleEventMouse(int source, int kind, float xPercent, float yPercent, int delta);
// Sends the text to the guest; 0.
int imapHandleEventIme(const std::string& text);
// The points now on the screen; 0.
int imapHandleEventTouch(const std::vector<ImapTouchPoint>& points);
int imapHandleEventTablet(const ImapTabletEvent& event);
// The built-in shake: Shake pressed and released.
int imapShake();
// A raw pad state handed to the gamepad layer as if the first pad had sent it
// (nothing without a pad). Call it without the input-map lock: the layer's
// analog report comes back into the runtime.
void imapInjectGamepadState(uint32_t packet, uint16_t buttons, uint8_t leftTrigger, uint8_t rightTrigger,
                            int16_t thumbLX, int16_t thumbLY, int16_t thumbRX, int16_t thumbRY);
// The key-map overlay's crosshair, and its popup of the enabled smart-scroll
// swipes (their indexes) with the selected one.
void imapShowCrosshair(bool show);
void imapShowSmartScrollPopup(const std::vector<int>& swipes, int index);
// Asks for the overlay to be drawn again (after the conditions changed).
void imapPostOverlayUpdate();
// Where those requests go: the key-map module's posts to the overlay, which
// sits above the runtime. Any thread may call them, the runtime's lock held;
// a null entry is skipped. Set by the key-map module at its start.
struct ImapOverlayCalls {
    void (*update)() = nullptr;
    void (*showCrosshair)(bool show) = nullptr;
    void (*showSmartScrollPopup)(const std::vector<int>& swipes, int index) = nullptr;
};
void imapSetOverlayCalls(const ImapOverlayCalls& calls);

struct UiMouseEvent;
// What the runtime asks of the player window. The runtime makes these calls
// in order on a thread of its own, never with its lock held; a null entry is
// skipped. Set before imapInit.
struct ImapPlayerCalls {
    void (*showExitFullScreenPopup)() = nullptr;
    void (*setCursorBlank)(bool blank) = nullptr;
    void (*showCursor)(bool show) = nullptr;
    int (*clipCursorToWindow)(bool lock, bool store) = nullptr;
    int (*enableRawMouse)(bool enable, bool accelerate, const UiMouseEvent& start) = nullptr;
    int (*setMouseCursorPos)(int x, int y) = nullptr;  // window pixels
    // The host pointer in screen pixels (gamepad-mouse mode).
    bool (*getHostCursorPos)(int* x, int* y) = nullptr;
    int (*setHostCursorPos)(int x, int y) = nullptr;
};
void imapSetPlayerCalls(const ImapPlayerCalls& calls);

// State switches of the player window and the guest calls.
void imapSetWindowFocus(bool focused);
void imapSetTextEditMode(bool on);
void imapSetKeyMappingState(bool on);
int imapSetOrientation(int orientation);
int imapSetGlWindowParams(int x, int y, int width, int height);
void imapSetHorizontalInsetPercent(double percent);
void imapEnableScrollOnEdge(bool on);
void imapEnableGamepadDetection(bool on);
// Every runtime lets go of its touches; held keys are forgotten (no key-ups).
void imapReleaseAllControls();
// Sends a key-up for every held key and forgets them; the caller holds the lock.
void imapGenerateFakeKeyUps();

bool imapIsTextEditMode();
bool imapIsGamepadMouseMode();
bool imapIsKeyPressed(int key);
// Whether an enabled control of the applied key map binds exactly this key
// with these modifier flags (Ctrl 0x2, Alt 0x4, Shift 0x8, Win 0x10) as one
// combination.
bool imapIsKeyComboBound(int key, uint16_t flags);
// The last host mouse event the runtime recorded.
ImapMouseEvent imapGetLastMouseEvent();
// A pad's sticks and triggers; true when the runtime took the state.
bool imapHandleEventGamepadAnalog(int pad, const UiGamepadAnalogState& state, bool childWindowActive);

// --- What the key-map module hands the runtime when it applies a scheme.

#include <unordered_map>
#include <unordered_set>

#include "imgd/Imgd.h"

class ImapControl;

// Replaces the runtime's copy of the key map's skill table.
void imapSetSkillData(const std::unordered_map<std::string, std::vector<double>>& skillData);
// Drops every runtime object and makes one per model (non-owning pointers kept
// until the next call), adds the built-in controls and evaluates conditions.
void imapSetControls(const std::vector<ImapControl*>& controls, const std::string& package);
// False when "tvx.enable_image_detection" is off.
bool imapIsImageDetectionEnabled();
// Whether the position expressions of the applied controls name this tag
// (imapIsPositionName under the key-map module's name).
bool imapIsPositionName(const std::string& name);
bool imapIsPositionExprTag(const std::string& name);
// Adds the image (kept by pointer until the next scheme) under its id; an id
// already known keeps its image.
void imapRegisterImageId(const ImgdTrackedImageInfo& image);
// A detection result: the registered images among the found ids become the
// image tags, start and enable conditions and positions are evaluated again
// and the effects learn the active tags. Ignored without focus or when nothing
// changed. 0.
int imapSetTags(const std::unordered_set<std::string>& found);
// The found-images callback of the key map's image group (the package is not used).
void imapSetTags(const std::unordered_set<std::string>& found, const std::string& package);
// The editor's check of a Script control's lines: 0, or 22 with the 0-based
// index of the first line that does not load. No lock.
int imapAreCommandsValid(const std::vector<std::string>& lines, int& failedLine);
// Native gamepad mode of the runtime: 0 off, 1 on.
void ImapSetGamepadMode(int mode);
// Guest text entry: keys that are down get their key-ups and every control is released.
void imapSetTextEditMode(bool enable);
// While off, keys bypass the controls and go straight to the guest.
void imapSetKeyMappingState(bool enable);
// The guest gets the mouse as a mouse (only while an enabled NativeCursor
// control exists), and its relative (pan) mode; 0.
int imapEnableNativeMouse(bool enable);
int imapEnableNativeMousePan(bool enable, bool releaseButtons);
