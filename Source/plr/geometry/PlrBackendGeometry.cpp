/*
 * Fits window rectangles to the space the screen leaves, using only the arguments and keeping no
 * state. The re-fit gets its sizes from the layout's aspect helpers, so margins and guest aspect
 * stay matched. The other two convert physical pixels to logical ones and treat a scale of 0 or
 * below as 1.0.
 */
#include "plr/geometry/PlrBackendGeometry.h"

#include <algorithm>

QRect plrGeoRefit(const PlrLayout& l, const QRect& window, const QRect& avail) {
    int width = plrGeoWidthForHeight(l, window.height());
    int height = window.height();
    // The limits run in order and the later one wins: a window raised to the minimum width can
    // still be cut down by the available width, then by the height.
    if (width <= l.minimumWidth) {
        width = l.minimumWidth;
        height = plrGeoHeightForWidth(l, width);
    }
    if (width > avail.width()) {
        width = avail.width();
        height = plrGeoHeightForWidth(l, width);
    }
    if (height > avail.height()) {
        height = avail.height();
        width = plrGeoWidthForHeight(l, height);
    }
    // Holds the right edge: x 100 and width 500 end at 600, so a new width of 300 gives x 300.
    const int x = std::max(window.x() + window.width() - width, avail.x());
    return QRect(x, window.y(), width, height);
}

QRect plrGeoMiniPlayer(double aspect, bool bannerVisible, double dpr, const QRect& screen, const QRect& avail) {
    const bool landscape = aspect > 1.0;
    const int physicalWidth = landscape ? (bannerVisible ? 528 : 440) : (bannerVisible ? 396 : 244);
    const int physicalHeight = landscape ? 280 : 464;
    const double r = dpr > 0 ? dpr : 1.0;
    const int width = static_cast<int>(physicalWidth / r);
    const int height = static_cast<int>(physicalHeight / r);
    int right = screen.width();
    // Same left edge but narrower means the space is taken on the right: 1860 of 1920 gives 1860.
    // A taskbar on the left moves avail.x(), so the full width stands.
    if (avail.x() == screen.x() && avail.width() < screen.width()) right = avail.width();
    int bottom = screen.height();
    if (avail.y() == screen.y() && avail.height() < screen.height()) bottom = avail.height();
    return QRect(screen.x() + right - width, screen.y() + bottom - height, width, height);
}

QRect plrGeoMaximizedCorrection(const QRect& wanted, const QRect& monitor, const QRect& work, double dpr) {
    const double r = dpr > 0 ? dpr : 1.0;
    // Right and bottom edges as exclusive coordinates, as the system gives them.
    const int mRight = monitor.x() + monitor.width(), aRight = work.x() + work.width();
    const int mBottom = monitor.y() + monitor.height(), aBottom = work.y() + work.height();
    QRect out = wanted;
    if (monitor.y() == work.y() && mBottom == aBottom) {
        if (monitor.x() == work.x() && mRight == aRight) {
            // No visible taskbar (an auto-hidden one): one pixel short lets it come up.
            out.setHeight(wanted.height() - 1);
        } else {
            // The space is taken at the sides: 60 physical pixels at a scale of 1.5 take 40
            // logical ones off the width. At least 1 goes, even when the division truncates to 0.
            const int d = std::max(1, static_cast<int>(((mRight - aRight) + (work.x() - monitor.x())) / r));
            out.setWidth(wanted.width() - d);
        }
    } else {
        const int d = std::max(1, static_cast<int>(((mBottom - aBottom) + (work.y() - monitor.y())) / r));
        out.setHeight(wanted.height() - d);
    }
    return out;
}
