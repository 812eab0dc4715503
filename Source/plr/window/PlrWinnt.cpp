/*
 * Handles native window messages for the player's input window and main window ahead of Qt's own
 * handling. The filter, installed once on the application, offers each message to the macro
 * window's hit test and then routes it by window handle to one of two handlers. A handler that
 * returns true ends the message there, with any answer in result; false lets processing go on,
 * even where the structure behind lParam has been edited. State passes between messages through
 * g_plr: the main window's hit test records the resize edge, and the later position message
 * adjusts the size by it.
 */
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <memory>
#include <thread>

#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "imap/Imap.h"
#include "imap/ImapRuntime.h"
#include "mns/MnsControl.h"
#include "plr/PlrBackend.h"
#include "plr/PlrOnboardingHost.h"
#include "plr/PlrWindow.h"
#include "plr/geometry/PlrGeometry.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "win/WinInput.h"
#include "win/WinWindowState.h"

// The position message casts lParam to PlrWinPos and reads and writes through it, so a change that
// moves flags or alters the size of either struct must stop the build.
static_assert(sizeof(PlrWinPos) == sizeof(WinWindowPos) && offsetof(PlrWinPos, flags) == offsetof(WinWindowPos, flags));

namespace {
// The halves are signed: on a monitor left of the primary one, a packed x of 0xFFF6 must read as
// -10, not as 65526.
int16_t lo(intptr_t v) { return static_cast<int16_t>(v & 0xFFFF); }
int16_t hi(intptr_t v) { return static_cast<int16_t>((v >> 16) & 0xFFFF); }

PlrLayout layout() { return plrLayoutFromRecord(); }

int banner() { return g_plr->adsBackend ? g_plr->adsBackend->extendedBannerAdWidth() : 0; }

// The worker owns the drop from here; its cell goes with the thread.
bool takeDrop(const WinMsg& m) {
    plrUsageStatsOnInput();
    // wParam is copied while the message still exists; the detached thread may run after this call
    // has returned and must not touch m.
    std::thread([cell = std::make_unique<uintptr_t>(m.wParam)] { plrGetDropFiles(cell.get()); }).detach();
    return true;
}

// Keyboard focus for the guest lives in the input window, a child of the main window. Where focus
// in a child deactivates the main window's scene (X11), moving it there while a button is held
// would drop the press that a click on the bars is in the middle of: it moves once the buttons
// are up, unless another of the player's windows took the focus meanwhile (a window manager's
// click may leave Qt believing no window has it).
void focusInputWindow() {
    if (uiPointerButtonsHeld()) {
        // Asks again every 50 ms until the buttons are up. Nothing is captured, so focus,
        // visibility and g_plr itself are checked afresh when the timer fires.
        QTimer::singleShot(50, qApp, focusInputWindow);
        return;
    }
    QWindow* focus = QGuiApplication::focusWindow();
    if (g_plr && g_plr->inputWindow && g_plr->inputWindow->isVisible() &&
        (focus == nullptr || focus == g_plr->mainWindow))
        g_plr->inputWindow->requestActivate();
}

bool inputWindowMessage(const WinMsg& m, qintptr* result) {
    switch (m.message) {
        case WIN_WM_CHAR: plrUsageStatsOnInput(); return plrImeOnChar(static_cast<uint16_t>(m.wParam));
        case WIN_WM_IME_CHAR: return plrImeOnImeChar(static_cast<uint16_t>(m.wParam));
        case WIN_WM_DESTROY: winDragAcceptFiles(m.hwnd, false); return true;
        case WIN_WM_SIZE: {
            const int width = lo(m.lParam), height = hi(m.lParam);
            if (g_plr->inputWindow) {
                // The message carries device pixels while setGeometry takes device-independent
                // ones: at a ratio of 1.5, a width of 1920 becomes 1280. Only the first child
                // window is resized, and imap gets the pixel size unchanged.
                const double d = g_plr->inputWindow->devicePixelRatio();
                for (QObject* child : g_plr->inputWindow->children())
                    if (auto* w = qobject_cast<QWindow*>(child)) {
                        w->setGeometry(0, 0, int(width / d), int(height / d));
                        break;
                    }
            }
            imapSetGlWindowParams(0, 0, width, height);
            return false;
        }
        case WIN_WM_DROPFILES: return takeDrop(m);
        case WIN_WM_NCHITTEST: {
            if (g_plr->cursorLocked || g_plr->isFullscreen) return false;
            WinRect r;
            if (!winGetWindowRect(g_plr->mainWindowHandle, &r)) return false;
            const int x = lo(m.lParam), y = hi(m.lParam), b = g_plr->resizeBorder;
            // In the border band the answer is "transparent", which passes the hit test on to the
            // main window beneath, where the resize edge is chosen. With left 100, right 900 and a
            // border of 8, x = 107 and x = 892 are in the band, 108 and 891 are not.
            if (x < r.left + b || x >= r.right - b || y < r.top + b || y >= r.bottom - b) {
                if (result) *result = WIN_HTTRANSPARENT;
                return true;
            }
            return false;
        }
        default: return false;
    }
}

bool mainWindowMessage(const WinMsg& m, qintptr* result) {
    QQuickWindow* main = g_plr->mainWindow;
    switch (m.message) {
        case WIN_WM_DROPFILES: return takeDrop(m);
        case WIN_WM_DESTROY: winDragAcceptFiles(m.hwnd, false); return false;
        case WIN_WM_NCHITTEST: {
            if (g_plr->isFullscreen || g_plr->isMaximized || confGetBool("tvx.fixed_window_size")) return false;
            WinRect r;
            if (!winGetWindowRect(m.hwnd, &r)) return false;
            const PlrHit hit =
                plrGeoHitTest(r.left, r.top, r.right, r.bottom, lo(m.lParam), hi(m.lParam), g_plr->resizeBorder);
            // Stored before the early return, so that a hit with code 0 also replaces the edge
            // left by an earlier one.
            g_plr->resizeEdge = hit.edge;
            if (hit.code == 0) return false;
            if (result) *result = hit.code;
            return true;
        }
        case WIN_WM_GETMINMAXINFO: {
            auto* info = reinterpret_cast<PlrMinMaxInfo*>(m.lParam);
            if (!info || !main) return false;
            QScreen* screen = main->screen();
            const PlrMinMax mm =
                plrGeoMinMax(layout(), main->devicePixelRatio(), screen ? screen->devicePixelRatio() : 1.0,
                             screen ? screen->availableGeometry().size() : QSize(), banner());
            info->minTrackSize[0] = mm.minW;
            info->minTrackSize[1] = mm.minH;
            info->maxTrackSize[0] = mm.maxW;
            info->maxTrackSize[1] = mm.maxH;
            return false;
        }
        case WIN_WM_WINDOWPOSCHANGING: {
            auto* pos = reinterpret_cast<PlrWinPos*>(m.lParam);
            if (!pos || !main) return false;
            // A pure move keeps its size and needs no correction, unless the screen has changed:
            // the mark then forces one pass even with the no-size flag set.
            if (!g_plr->screenChangedMark && (pos->flags & WIN_SWP_NOSIZE)) return false;
            if (g_plr->isFullscreen || g_plr->isMaximized) g_plr->resizeEdge = 1;
            // Edge 1 stands for no edge to resize by, so the proposed rectangle passes as it is.
            // Fullscreen and maximised windows are put into this case just above.
            if (!g_plr->screenChangedMark && g_plr->resizeEdge == 1) return false;
            g_plr->screenChangedMark = false;
            QScreen* screen = main->screen();
            // The geometry code works on a copy, and the result is written back into the message's
            // own structure, which is how the system learns the corrected rectangle.
            PlrWindowPos p{pos->x, pos->y, pos->cx, pos->cy};
            plrGeoAspectResize(layout(), g_plr->resizeEdge, main->devicePixelRatio(), main->geometry(),
                               screen ? screen->geometry() : QRect(),
                               screen ? screen->availableGeometry().size() : QSize(), banner(), p);
            pos->x = p.x;
            pos->y = p.y;
            pos->cx = p.cx;
            pos->cy = p.cy;
            return false;
        }
        case WIN_WM_WINDOWPOSCHANGED:
            // The move is final here, unlike in the message above, so what is placed relative to
            // the window can follow it.
            plrRepositionOverlay();
            plrInterstitialAdRepositionUi(plrGetInterstitialAds());
            plrBrowserWindowReposition();
            plrOnboardingRepositionWindow();
            plrBackendUpdateSplitBannerAdWidth();
            return false;
        case WIN_WM_SIZE:
            g_plr->screenChangedMark = false;
            plrRepositionChildWindows();
            return false;
        case WIN_WM_SETFOCUS:
            focusInputWindow();
            imapClearTouchEvents();
            return false;
        case WIN_WM_POWERBROADCAST:
            if (m.wParam == WIN_PBT_APMRESUMEAUTOMATIC) gcallSynchronizeTimeRpc();
            if (m.wParam == WIN_PBT_APMPOWERSTATUSCHANGE) plrCheckChargerWarning();
            return false;
        case WIN_WM_SETTINGCHANGE:
            // lParam points to the name of the changed setting as UTF-16 text and may be null;
            // other settings are ignored.
            if (m.lParam != 0 && QString::fromUtf16(reinterpret_cast<const char16_t*>(m.lParam))
                                         .compare(QLatin1String("ConvertibleSlateMode"), Qt::CaseInsensitive) == 0)
                plrUpdateTabletMode();
            return false;
        default: return false;
    }
}
}  // namespace

bool PlrNativeEventFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) {
    if (!g_plr || eventType != WIN_NATIVE_EVENT_TYPE || !message) return false;
    const WinMsg& m = *static_cast<const WinMsg*>(message);
    // Messages posted to a thread carry no window; without this check they would match a g_plr
    // handle that is still 0.
    if (m.hwnd == 0) return false;
    // The macro manager's frameless window takes its resize bands first.
    int64_t hit = 0;
    if (mnsMacroWindowHitTest(m.hwnd, m.message, m.wParam, m.lParam, &hit)) {
        if (result) *result = static_cast<qintptr>(hit);
        return true;
    }
    if (m.hwnd == g_plr->inputWindowHandle) return inputWindowMessage(m, result);
    if (m.hwnd == g_plr->mainWindowHandle) return mainWindowMessage(m, result);
    return false;
}

void plrInstallNativeEventFilter() {
    static PlrNativeEventFilter* filter = nullptr;  // one, never deleted
    // A call before the application object exists does nothing and leaves filter null, so a later
    // call can still install it.
    if (filter || !QCoreApplication::instance()) return;
    filter = new PlrNativeEventFilter();
    QCoreApplication::instance()->installNativeEventFilter(filter);
}
