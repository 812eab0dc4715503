// The backend's window arithmetic: the re-fit after a guest frame-size change,
// the mini player's place and the correction of a maximised window that would
// cover its whole monitor. Plain numbers in, plain numbers out.
#pragma once

#include <QRect>

#include "plr/geometry/PlrGeometry.h"

// The window after the guest frame took the aspect of `l`: its height is kept
// and its width follows, within the minimum width and the available area, and
// its right edge stays where it was (the left edge never leaves the available
// area's left side). Logical pixels.
QRect plrGeoRefit(const PlrLayout& l, const QRect& window, const QRect& avail);

// The mini player in logical pixels: its size by the display's aspect (above
// 1.0 is landscape) and whether a banner ad shows, physical sizes divided by
// `dpr`; placed in the bottom-right corner of `screen`, kept off a taskbar on
// the right or at the bottom of the available area `avail`.
QRect plrGeoMiniPlayer(double aspect, bool bannerVisible, double dpr, const QRect& screen, const QRect& avail);

// A maximised window of exactly its monitor's size made smaller where the shell
// takes space. `monitor` and `work` are the monitor's and its work area's
// rectangles in physical pixels; `wanted` and the result are logical.
QRect plrGeoMaximizedCorrection(const QRect& wanted, const QRect& monitor, const QRect& work, double dpr);
