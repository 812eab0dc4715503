// The player window's geometry arithmetic, free of windows and threads so that
// every rule can be checked on plain numbers. PlrWindow.cpp feeds it from g_plr
// and the live windows.
#pragma once

#include <QRect>
#include <QSize>

#include <cstdint>

// What the guest view's placement depends on (logical pixels unless said).
struct PlrLayout {
    int guestFrameWidth = 0;
    int guestFrameHeight = 0;
    float displayAspect = 16.0f / 9.0f;            // width / height of the picture as shown
    int left = 0, top = 0, right = 0, bottom = 0;  // insets of the guest view
    int minimumWidth = 0;
    bool maximized = false;
    bool fullscreen = false;
};

// Integer nearest to v, halves away from zero.
int plrNearest(double v);

int plrGeoWidthForHeight(const PlrLayout& l, int height);
int plrGeoHeightForWidth(const PlrLayout& l, int width);

// The guest view's rectangle in device pixels relative to the main window.
// windowW/H: the main window's size in device pixels; screenW/H: the screen's
// size in device pixels (for the one-pixel-short rule of old systems).
QRect plrGeoRenderRect(const PlrLayout& l, int windowW, int windowH, double dpr, int screenW, int screenH,
                       bool windows7);

// Saved geometry in the configuration's units (screen pixels times the scale factor).
struct PlrSavedGeometry {
    int x = 0;
    int y = 0;
    int height = -1;  // -1: nothing saved
};

// The window to restore, in scaled pixels. avail: the screen's available area,
// scaled; dpr: the window's device pixel ratio.
QRect plrGeoRestore(const PlrLayout& l, const QRect& avail, double dpr, const PlrSavedGeometry& saved);
// What to save for a window at `window` (scaled) on a screen whose scaled
// available area starts at availOrigin.
PlrSavedGeometry plrGeoSave(const PlrLayout& l, const QRect& window, const QPoint& availOrigin);

// The window after a rotation to l.displayAspect. cur: the current window
// geometry; useSize: the size to start from (the current one or the one saved
// before the last rotation); banner: the extended banner-ad width.
QRect plrGeoRotate(const PlrLayout& l, const QRect& cur, const QSize& useSize, const QRect& avail, int banner);

// The size of an arrange request; portrait: the window is taller than wide.
QSize plrGeoResizeRequest(const PlrLayout& l, int width, int height, bool portrait);

// The native filter's rules. Edges: 1 none, 2 top-left, 3 top, 4 top-right,
// 5 right, 6 bottom-right, 7 bottom, 8 bottom-left, 9 left.
struct PlrHit {
    int code = 0;  // 0: not consumed
    int edge = 1;
};
PlrHit plrGeoHitTest(int left, int top, int right, int bottom, int x, int y, int border);

struct PlrMinMax {
    int minW = 0, minH = 0, maxW = 0, maxH = 0;
};
PlrMinMax plrGeoMinMax(const PlrLayout& l, double dpr, double screenDpr, const QSize& availLogical, int banner);

struct PlrWindowPos {
    int x = 0, y = 0, cx = 0, cy = 0;
};
// Refits a proposed position and size (device pixels) so the aspect holds and
// the edge opposite the dragged one stays. win: the window's current geometry
// (logical); screen: the screen's geometry (logical); avail: its available size.
void plrGeoAspectResize(const PlrLayout& l, int edge, double dpr, const QRect& win, const QRect& screen,
                        const QSize& avail, int banner, PlrWindowPos& pos);

// The QT_SCALE_FACTOR text as a factor: missing, not a number or not positive is 1.0.
double plrParseScaleFactor(const char* text);
