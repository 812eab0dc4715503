// The player window: start-up, the guest view's placement, saved geometry,
// rotation, arrange requests, the window shake and the player's native filter.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QWindow>

#include <cstdint>

#include "plr/PlrGlobal.h"
#include "plr/window/PlrGeometry.h"

// The native window over the guest view that the renderer draws into.
class PlrInputWindow : public QWindow {
    Q_OBJECT
public:
    explicit PlrInputWindow(QWindow* parent) : QWindow(parent) {}
};

int plrUiInit(int guestFrameWidth, int guestFrameHeight);
// Loads qrc:/plr.qml and adopts its root window; non-zero without one.
int plrUiLoadMainWindow();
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
inline constexpr uint32_t PLR_SWP_NOSIZE = 0x0001;
