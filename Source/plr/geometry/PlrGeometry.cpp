/*
 * Converts between window and guest picture sizes and keeps windows at the guest's aspect within
 * the minimum width and the available area. Most functions follow one pattern: derive one side
 * from the other through the two helpers at the top, apply the limits in turn, then place the
 * result. After a limit changes one side, the other is derived again, so the aspect survives.
 * Layout margins and the minimum width are logical pixels, and functions that take a scale convert
 * at their edges. No state is kept between calls.
 */
#include "plr/geometry/PlrGeometry.h"

#include <cmath>
#include <cstdlib>

#include "ui/Ui.h"

// Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int plrNearest(double v) { return static_cast<int>(std::lround(v)); }

int plrGeoWidthForHeight(const PlrLayout& l, int height) {
    return plrNearest(uiWidthForHeight(height, l.left, l.right, l.top, l.bottom, l.displayAspect));
}

int plrGeoHeightForWidth(const PlrLayout& l, int width) {
    return plrNearest(uiHeightForWidth(width, l.left, l.right, l.top, l.bottom, l.displayAspect));
}

QRect plrGeoRenderRect(const PlrLayout& l, int windowW, int windowH, double dpr, int screenW, int screenH,
                       bool windows7) {
    // Left and top round down, right and bottom round up: a margin of 5 at 1.25 is 6.25, giving 6
    // on the left and 7 on the right.
    const int left = static_cast<int>(std::floor(dpr * l.left));
    const int right = static_cast<int>(std::ceil(dpr * l.right));
    const int top = static_cast<int>(std::floor(dpr * l.top));
    const int bottom = static_cast<int>(std::ceil(dpr * l.bottom));
    int w = windowW - right - left;
    int h = windowH - top - bottom;
    int x = left;
    int y = top;
    const float a = l.displayAspect;
    if (l.maximized || l.fullscreen) {
        // Too tall for the aspect means bars above and below, otherwise at the sides. With
        // 1920x1200 and aspect 2, 2400 > 1920, so the height becomes 960 and y moves down by 120.
        if (static_cast<float>(h) * a > static_cast<float>(w)) {
            const int newH = static_cast<int>(static_cast<float>(w) / a);
            y += (h - newH) / 2;
            h = newH;
        } else {
            const int newW = static_cast<int>(static_cast<float>(h) * a);
            x += (w - newW) / 2;
            w = newW;
        }
        if (w == screenW && h == screenH && windows7) h -= 1;
    } else if (a > 0) {
        const int gw = l.guestFrameWidth;
        const int gh = l.guestFrameHeight;
        // Within one pixel of a guest side, the picture takes that exact size instead of being
        // scaled by a pixel. Both guest sides are tried against both picture sides, which covers a
        // turned guest. Once the height has matched, the flag stops the width tests from replacing
        // it: a 1600x800 guest in 1601x801 ends at 1600x800.
        bool snapped = false;
        if (std::abs(gh - h) <= 1) {
            h = gh;
            w = static_cast<int>(static_cast<float>(h) * a);
            snapped = true;
        }
        if (std::abs(gw - h) <= 1) {
            h = gw;
            w = static_cast<int>(static_cast<float>(h) * a);
            snapped = true;
        }
        if (std::abs(gh - w) <= 1) {
            w = gh;
            if (!snapped) h = static_cast<int>(static_cast<float>(gh) / a);
        }
        if (std::abs(gw - w) <= 1) {
            w = gw;
            if (!snapped) h = static_cast<int>(static_cast<float>(gw) / a);
        }
    }
    return QRect(x, y, w, h);
}

namespace {
QRect centred(const QRect& avail, int w, int h) {
    return QRect(avail.x() + (avail.width() - w) / 2, avail.y() + (avail.height() - h) / 2, w, h);
}

// One guest pixel per physical pixel: a 1600 wide guest at scale 2 takes 800 logical pixels plus
// margins. If that is too big it shrinks to 98% of the available height, then of the width, and is
// centred.
QRect defaultPlacement(const PlrLayout& l, const QRect& avail, double dpr) {
    const double d = dpr > 0 ? dpr : 1.0;
    int w = static_cast<int>(l.left + l.guestFrameWidth / d + l.right);
    int h = static_cast<int>(l.top + l.guestFrameHeight / d + l.bottom);
    const int maxH = plrNearest(0.98 * avail.height());
    if (h > maxH) {
        h = maxH;
        w = plrGeoWidthForHeight(l, h);
    }
    const int maxW = plrNearest(0.98 * avail.width());
    if (w >= maxW) {
        w = maxW;
        h = plrGeoHeightForWidth(l, w);
    }
    return centred(avail, w, h);
}
}  // namespace

QRect plrGeoRestore(const PlrLayout& l, const QRect& avail, double dpr, const PlrSavedGeometry& saved) {
    // A height of 0 or below (other than "nothing saved") cannot show the guest.
    if (saved.height <= 0) return defaultPlacement(l, avail, dpr);
    const int h0 = saved.height;
    // Only the guest area's height is saved; the width comes from the current aspect.
    int w = l.left + l.right + plrNearest(static_cast<float>(h0) * l.displayAspect);
    int h = l.top + l.bottom + h0;
    // Undoes plrGeoSave(): with a left margin of 10 and the area at 0, a window at 100 is saved as
    // 110 and comes back to 100.
    int x = avail.x() + saved.x - l.left;
    int y = avail.y() + saved.y - l.top;
    // A window smaller than the minimum or wholly outside the screen's area was
    // saved under another layout or monitor set-up: start over.
    if (w < l.minimumWidth || !QRect(x, y, w, h).intersects(avail)) return defaultPlacement(l, avail, dpr);
    if (w > avail.width()) {
        w = static_cast<int>(avail.width() * 0.98);
        h = plrGeoHeightForWidth(l, w);
        const QRect c = centred(avail, w, h);
        x = c.x();
        y = c.y();
    }
    if (h > avail.height()) {
        h = static_cast<int>(avail.height() * 0.98);
        w = plrGeoWidthForHeight(l, h);
        const QRect c = centred(avail, w, h);
        x = c.x();
        y = c.y();
    }
    // Checked again because the cuts above may have taken the width below the minimum.
    if (w < l.minimumWidth) {
        w = l.minimumWidth;
        h = plrGeoHeightForWidth(l, w);
    }
    const int rightEdge = avail.x() + avail.width();
    const int bottomEdge = avail.y() + avail.height();
    // Pulls a partly hidden window back in: x 900 with width 300 in an area ending at 1000 becomes
    // 700.
    x = std::min(rightEdge - w, std::max(x, avail.x()));
    y = std::min(bottomEdge - h, std::max(y, avail.y()));
    return QRect(x, y, w, h);
}

// Stores the guest area's corner relative to the available area, without margins, so changed
// margins or a moved area do not shift the guest. plrGeoRestore() reverses it.
PlrSavedGeometry plrGeoSave(const PlrLayout& l, const QRect& window, const QPoint& availOrigin) {
    PlrSavedGeometry s;
    s.x = l.left + window.x() - availOrigin.x();
    s.y = l.top + window.y() - availOrigin.y();
    s.height = window.height() - l.top - l.bottom;
    return s;
}

QRect plrGeoRotate(const PlrLayout& l, const QRect& cur, const QSize& useSize, const QRect& avail, int banner) {
    int h = useSize.height();
    // An unchanged size still has the old aspect, so its width is derived afresh from the height;
    // a different size is used as given.
    int w = useSize == cur.size() ? plrGeoWidthForHeight(l, h) : useSize.width();
    // The banner's width is extra: the limits apply to what is left after taking it off.
    if (w - banner <= l.minimumWidth) {
        w = l.minimumWidth + banner;
        h = plrGeoHeightForWidth(l, w);
    }
    if (w - banner > avail.width()) {
        w = avail.width() + banner;
        h = plrGeoHeightForWidth(l, w);
    }
    if (h > avail.height()) {
        h = avail.height();
        w = plrGeoWidthForHeight(l, h);
    }
    // Turns about the horizontal centre with the top fixed: x 100 and width 800 becoming 400 gives
    // x 300.
    int x = cur.x() + (cur.width() - w) / 2;
    int y = cur.y();
    // These four tests act only on a window wholly past an edge; one that is partly visible stays
    // where it is.
    if (avail.x() + avail.width() < x) x = avail.x() + avail.width() - w;
    if (x + w < avail.x()) x = avail.x();
    if (avail.y() + avail.height() < y) y = avail.y() + avail.height() - h;
    if (y + h < avail.y()) y = avail.y();
    return QRect(x, y, w, h);
}

QSize plrGeoResizeRequest(const PlrLayout& l, int width, int height, bool portrait) {
    // In portrait the requested width is ignored and follows from the height.
    if (portrait) width = plrGeoWidthForHeight(l, height);
    if (l.minimumWidth >= width) {
        width = l.minimumWidth;
        height = plrGeoHeightForWidth(l, width);
    }
    return QSize(width, height);
}

// Corners come first because a corner point also lies on two edges. Right and bottom are
// exclusive: in a 0 to 100 square with border 8, x 92 to 99 is the right edge. The second number
// of each pair is the edge value plrGeoAspectResize() takes, and {0, 1} means no border was hit.
PlrHit plrGeoHitTest(int left, int top, int right, int bottom, int x, int y, int b) {
    const bool l = left <= x && x < left + b;
    const bool r = right - b <= x && x < right;
    const bool t = top <= y && y < top + b;
    const bool bo = bottom - b <= y && y < bottom;
    if (t && l) return {13, 2};
    if (t && r) return {14, 4};
    if (r && bo) return {17, 6};
    if (bo && l) return {16, 8};
    if (l) return {10, 9};
    if (t) return {12, 3};
    if (r) return {11, 5};
    if (bo) return {15, 7};
    return {0, 1};
}

// The minimum is scaled by the window's `dpr` and rounded, the maximum by `screenDpr` and
// truncated. The minimum height follows from the minimum width, so both limits agree with the
// aspect.
PlrMinMax plrGeoMinMax(const PlrLayout& l, double dpr, double screenDpr, const QSize& avail, int banner) {
    PlrMinMax m;
    m.minW = plrNearest(dpr * l.minimumWidth);
    m.minH = plrNearest(dpr * plrGeoHeightForWidth(l, l.minimumWidth));
    m.maxW = static_cast<int>(screenDpr * (avail.width() + banner));
    m.maxH = static_cast<int>(screenDpr * avail.height());
    return m;
}

// `pos` comes in and goes out in physical pixels, while the fitting is done in logical ones, so
// `dpr` must not be 0.
void plrGeoAspectResize(const PlrLayout& l, int edge, double dpr, const QRect& win, const QRect& screen,
                        const QSize& avail, int e, PlrWindowPos& pos) {
    int w = plrNearest(pos.cx / dpr);
    int h = plrNearest(pos.cy / dpr);
    // For these edges the dragged height leads and the width follows; for the others the width
    // leads.
    if (edge == 7 || edge == 2 || edge == 3 || edge == 4)
        w = plrGeoWidthForHeight(l, h);
    else
        h = plrGeoHeightForWidth(l, w);
    if (w - e <= l.minimumWidth) {
        w = e + l.minimumWidth;
        h = plrGeoHeightForWidth(l, w);
    }
    if (w - e > avail.width()) {
        w = e + avail.width();
        h = plrGeoHeightForWidth(l, w);
    }
    if (h > avail.height()) {
        h = avail.height();
        w = plrGeoWidthForHeight(l, avail.height());
    }
    const int sx = screen.x();
    const int sy = screen.y();
    const int wx = win.x() - sx;
    const int wy = win.y() - sy;
    const int ww = win.width();
    const int wh = win.height();
    // The side opposite the dragged one stays put. Dragging edge 9 from width 800 to 700 at x 100
    // moves x to 200, so the right side stays at 900. Offsets are scaled from the screen's origin,
    // which is added back unscaled.
    switch (edge) {
        case 5:
        case 6:
        case 7:
            pos.x = plrNearest(wx * dpr) + sx;
            pos.y = plrNearest(wy * dpr) + sy;
            break;
        case 3:
        case 4:
            pos.x = plrNearest(wx * dpr) + sx;
            pos.y = plrNearest((wh - h + wy) * dpr) + sy;
            break;
        case 2:
            pos.x = plrNearest((ww - w + wx) * dpr) + sx;
            pos.y = plrNearest((wh - h + wy) * dpr) + sy;
            break;
        case 8:
        case 9:
            pos.x = plrNearest((ww - w + wx) * dpr) + sx;
            pos.y = plrNearest(wy * dpr) + sy;
            break;
        default: break;
    }
    pos.cx = plrNearest(w * dpr);
    pos.cy = plrNearest(h * dpr);
}

// The whole text must be a finite number above 0, otherwise the scale is 1.0: "1.5" gives 1.5,
// while "1.5x", "-2" and "inf" give 1.0.
double plrParseScaleFactor(const char* text) {
    if (text == nullptr || *text == '\0') return 1.0;
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(v) || v <= 0) return 1.0;
    return v;
}
