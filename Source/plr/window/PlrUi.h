// The player window: start-up, the guest view's placement, saved geometry,
// rotation, arrange requests, the window shake and the player's native filter.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QWindow>

#include <cstdint>
#include <functional>

#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "plr/PlrInputWindow.h"
#include "plr/geometry/PlrGeometry.h"

int plrUiInit(int guestFrameWidth, int guestFrameHeight);
// The application's icon: "ProductLogo.png" of the assets folder (the default icon without it).
void plrSetWindowIcon();
// GUI thread, on every change of the host clipboard: once Ready, text from
// another program goes to the guest (cut as plrSyncClipboardToGuest cuts it);
// the key-map editor gets it in every state.
void plrOnHostClipboardChanged();
// The guest view (the input window) stays hidden over the boot screen until the
// renderer has its first frame; then this shows it. GUI thread; once.
void plrShowGuestView();
// GUI thread, once the main window exists: a closing window of the player that had the
// keys gives them back to the main window.
void plrKeepKeysOnPlayer();
// Loads qrc:/plr.qml and adopts its root window; non-zero without one.
int plrUiLoadMainWindow();
// The main window's close asks the user first, except at the session's end, in a stop or a quit.
class QQuickWindow;
void plrInstallCloseGate(QQuickWindow* main);
// GUI thread: `work` runs on it once the main window has drawn its first frame,
// for start-up work that frame does not show; at once without a shown main
// window or once the frame is out, and after 10 s at the latest (a window that
// draws nothing for long).
void plrAfterFirstFrame(std::function<void()> work);
void plrUpdateTabletMode();

void plrGetRenderRect(int* x, int* y, int* width, int* height);
int plrWindowWidthForHeight(int height);
int plrWindowHeightForWidth(int width);
void plrRepositionChildWindows();
void plrRepositionOverlay();
void plrForceRelayout();
void plrSetMainWindowGeometry(int x, int y, int width, int height);
double plrGetQtScaleFactor();
// The layout inputs of g_plr; GUI thread.
PlrLayout plrLayoutFromRecord();
// The extended banner ad beside the guest view, logical pixels (0 without one).
int plrBannerWidth();
// Whether the user pinned the player window on top (the main window's flags never say so).
bool plrMainPinnedToTop();

void plrRestoreGeometry();
void plrOnOrientationChanged(int orientation, bool closeOnboarding);
void plrShakeWindow();

// The player's own filter: resize borders, size limits, the aspect-keeping
// resize and the child windows' placement of the two player windows.
class PlrNativeEventFilter : public QAbstractNativeEventFilter {
public:
    ~PlrNativeEventFilter() override = default;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};
void plrInstallNativeEventFilter();

// The system's structures that WM_GETMINMAXINFO and WM_WINDOWPOSCHANGING carry.
struct PlrMinMaxInfo {
    int32_t reserved[2], maxSize[2], maxPosition[2], minTrackSize[2], maxTrackSize[2];
};
struct PlrWinPos {
    uintptr_t hwnd, insertAfter;
    int32_t x, y, cx, cy;
    uint32_t flags;
};

// ---- Input callbacks (registered with uiInputInit by plrUiInit) ----

#include <QCoreApplication>
#include <QString>
#include <QThread>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>

#include "ui/UiInput.h"

bool plrOnKeyEvent(UiWindowHandle window, UiKeyEventType type, UiKeyCode key, UiKeyFlags flags);
bool plrOnGamepadKeyEvent(uintptr_t window, int type, UiKeyCode key, uint16_t flags, bool xinputPad,
                          const std::string& deviceName);
bool plrOnMouseEvent(UiWindowHandle window, UiMouseEventType type, const UiMouseEvent& event, int wheelDelta);
bool plrOnGamepadAnalogEvent(int pad, const UiGamepadAnalogState* state);
void plrOnGamepadStateUpdate(bool present);
int plrOnDeviceChange();
void plrOnWindowActivate(UiWindowHandle window, bool active);
void plrOnAppActivate(UiWindowHandle window, bool active);
int plrOnGlobalKeyEvent(UiKeyEventType type, UiKeyCode key, UiKeyFlags flags);
void plrOnConsoleModeButton();
// Registers the ten callbacks above, in this order.
void plrRegisterInputCallbacks();

// One of the main window's direct child Quick windows is active.
bool plrIsChildQuickWindowActive();
// Esc: leaves full screen or releases the cursor lock when so configured.
bool plrOnEscapeKey();
// Hands the point (percent of the input window) to image detection; waits for
// the renderer at most `timeoutMs`, then logs and goes on. False on timeout.
bool plrUpdateScreenPoint(float xPercent, float yPercent, int timeoutMs = 2000);

// A member of the theme's buttons: group "sizes" or "colors", then the name ("medium", "accent").
QObject* plrThemeButtonMember(const char* group, const QString& name);
// GUI thread: the Android-image window (PlrAppImagePreferenceWindow.qml) over
// `parent`, with the launcher option offered when the launcher is installed; null
// when it cannot be made (logged).
class UiDialogWindow;
class QQuickWindow;
UiDialogWindow* plrCreateAppImagePreferenceWindow(const QString& title, const QString& subtitle,
                                                  const QString& description, QQuickWindow* parent);
// A named object of the main window ("topbar", "sidebar"), or null.
QObject* plrMainChild(const char* name);
// Invokes a function of the main QML file's root by name.
void plrInvokeRoot(const char* function, Qt::ConnectionType type = Qt::AutoConnection);

// ---- Window state and cursor ----

std::filesystem::path plrAssetsDir();
// GUI thread: the input window's cursor for the name ("blank", "moba", "moba_right", others).
void plrApplyCursor(const std::string& name);
// GUI thread: the input window's raw mouse input.
int plrEnableRawMouse(bool enable, bool accelerate, const UiMouseEvent& start);

// ---- IME and typed text for the guest ----

class QInputMethodEvent;
class QInputMethodQueryEvent;

// The input window's WM_CHAR and WM_IME_CHAR (one UTF-16 unit each); true when
// a line went to the guest. A high surrogate waits for its low half.
bool plrImeOnChar(uint16_t unit);
bool plrImeOnImeChar(uint16_t unit);
// The host input method's preedit and commit on the input window; true when handled.
bool plrImeOnInputMethodEvent(const QInputMethodEvent& event);
// Answers the input method's questions (enabled only in text mode, the cursor
// rectangle is the candidate list's point).
bool plrImeOnInputMethodQuery(QInputMethodQueryEvent& query);
void plrImeSendCompositionState(bool composing);
// Sends a space and its deletion, then cancels the host's composition.
void plrImeResetComposition();
// Follows the host input method's language switches (once, from plrUiInit).
void plrImeInit();
// The host keyboard layout is Traditional Chinese.
bool plrIsTraditionalChineseLayout();
// The candidate list's point in the input window, device pixels (last placed).
QPoint plrImeCandidatePoint();
void plrImeSetCandidatePoint(const QPoint& point);
// The window has an input context: the input window while a guest text field has the focus.
bool plrImeHasContext(PlrWindowHandle window);

// ---- Text cuts (code-point boundaries) ----

// At most `maxUnits` UTF-16 units, never ending inside a surrogate pair.
QString plrCutUtf16(const QString& text, int maxUnits);
// At most `maxBytes` bytes, never ending inside a UTF-8 sequence.
std::string plrCutUtf8(const std::string& text, size_t maxBytes);
