#include <gtest/gtest.h>

#include "plr/geometry/PlrGeometry.h"

namespace {

// The standard frame: border 1, top bar 32, side bar 32 shown, 1280x720 guest.
PlrLayout standard() {
    PlrLayout l;
    l.guestFrameWidth = 1280;
    l.guestFrameHeight = 720;
    l.displayAspect = 1280.0f / 720.0f;
    l.left = 1;
    l.top = 33;
    l.right = 33;
    l.bottom = 1;
    l.minimumWidth = 7 * 32 + 50 + 2;
    return l;
}

TEST(PlrGeometry, AspectFormulas) {
    PlrLayout l = standard();
    // The guest view keeps 16:9 inside the insets.
    EXPECT_EQ(plrGeoHeightForWidth(l, 1280 + 34), 720 + 34);
    EXPECT_EQ(plrGeoWidthForHeight(l, 720 + 34), 1280 + 34);
    // Side bar hidden: the right inset is the border alone.
    l.right = 1;
    EXPECT_EQ(plrGeoHeightForWidth(l, 1282), 754);
    // Portrait.
    l.displayAspect = 720.0f / 1280.0f;
    EXPECT_EQ(plrGeoWidthForHeight(l, 1280 + 34), 720 + 2);
    // Halves go away from zero.
    EXPECT_EQ(plrNearest(2.5), 3);
    EXPECT_EQ(plrNearest(-2.5), -3);
}

TEST(PlrGeometry, RenderRectTable) {
    struct Case {
        const char* name;
        int guestW, guestH;
        float aspect;
        int left, top, right, bottom;
        bool maximized, fullscreen;
        int winW, winH;
        double dpr;
        bool win7;
        QRect expected;
    };
    const float wide = 16.0f / 9.0f;
    // clang-format off
    const Case cases[] = {
        {"normal exact", 1280, 720, wide, 1, 33, 33, 1, false, false, 1314, 754, 1.0, false, {1, 33, 1280, 720}},
        {"one pixel taller snaps", 1280, 720, wide, 1, 33, 33, 1, false, false, 1314, 755, 1.0, false,
         {1, 33, 1280, 720}},
        {"one pixel narrower snaps", 1280, 720, wide, 1, 33, 33, 1, false, false, 1313, 753, 1.0, false,
         {1, 33, 1280, 720}},
        {"portrait snaps to guest width", 1280, 720, 720.0f / 1280.0f, 1, 33, 33, 1, false, false, 754, 1314, 1.0,
         false, {1, 33, 720, 1280}},
        {"scaled insets floor and ceil", 1280, 720, wide, 1, 33, 33, 1, false, false, 1000, 600, 1.5, false,
         {1, 49, 1000 - 50 - 1, 600 - 49 - 2}},
        {"maximised 16:9 zero insets", 1280, 720, wide, 0, 0, 0, 0, true, false, 1920, 1080, 1.0, false,
         {0, 0, 1920, 1080}},
        {"maximised 16:9 on windows 7", 1280, 720, wide, 0, 0, 0, 0, true, false, 1920, 1080, 1.0, true,
         {0, 0, 1920, 1079}},
        {"full screen 4:3 pillarbox, odd rest to the right", 1024, 768, 4.0f / 3.0f, 0, 0, 0, 0, false, true, 1921,
         1080, 1.0, false, {240, 0, 1440, 1080}},
        {"full screen letterbox", 1280, 720, wide, 0, 0, 0, 0, false, true, 1600, 1200, 1.0, false,
         {0, 150, 1600, 900}},
    };
    // clang-format on
    for (const Case& c : cases) {
        PlrLayout l;
        l.guestFrameWidth = c.guestW;
        l.guestFrameHeight = c.guestH;
        l.displayAspect = c.aspect;
        l.left = c.left;
        l.top = c.top;
        l.right = c.right;
        l.bottom = c.bottom;
        l.maximized = c.maximized;
        l.fullscreen = c.fullscreen;
        EXPECT_EQ(plrGeoRenderRect(l, c.winW, c.winH, c.dpr, 1920, 1080, c.win7), c.expected) << c.name;
    }
}

TEST(PlrGeometry, RestoreFirstStartCentresOneToOne) {
    const PlrLayout l = standard();
    const QRect avail(0, 0, 1920, 1040);
    EXPECT_EQ(plrGeoRestore(l, avail, 1.0, {}), QRect((1920 - 1314) / 2, (1040 - 754) / 2, 1314, 754));
    // Guest larger than the screen: 98 % of the available height, aspect kept.
    const QRect small(0, 0, 1280, 700);
    const QRect r = plrGeoRestore(l, small, 1.0, {});
    EXPECT_EQ(r.height(), 686);
    EXPECT_EQ(r.width(), plrGeoWidthForHeight(l, 686));
}

TEST(PlrGeometry, RestoreSavedCases) {
    const PlrLayout l = standard();
    const QRect avail(0, 0, 1920, 1040);
    // Round trip: what is saved restores the same window.
    const QRect window(200, 100, 1314, 754);
    const PlrSavedGeometry saved = plrGeoSave(l, window, avail.topLeft());
    EXPECT_EQ(saved.x, 201);
    EXPECT_EQ(saved.y, 133);
    EXPECT_EQ(saved.height, 720);
    EXPECT_EQ(plrGeoRestore(l, avail, 1.0, saved), window);
    // On a second screen at negative coordinates the same holds.
    const QRect left(-1920, 0, 1920, 1040);
    const QRect there(-1700, 50, 1314, 754);
    EXPECT_EQ(plrGeoRestore(l, left, 1.0, plrGeoSave(l, there, left.topLeft())), there);
    // Wider than the area: 98 % of its width, centred.
    const QRect r = plrGeoRestore(l, QRect(0, 0, 1000, 1040), 1.0, {10, 40, 720});
    EXPECT_EQ(r.width(), 980);
    EXPECT_EQ(r.x(), 10);
    // Partly left of the area: pulled to its left edge; past the right edge: right - width.
    EXPECT_EQ(plrGeoRestore(l, avail, 1.0, {-100, 133, 720}).x(), 0);
    EXPECT_EQ(plrGeoRestore(l, avail, 1.0, {1000, 133, 720}).x(), 1920 - 1314);
    // Off the area altogether, or smaller than the minimum: the default placement.
    const QRect def = plrGeoRestore(l, avail, 1.0, {});
    EXPECT_EQ(plrGeoRestore(l, avail, 1.0, {5000, 133, 720}), def);
    EXPECT_EQ(plrGeoRestore(l, avail, 1.0, {201, 133, 50}), def);
    EXPECT_EQ(plrGeoRestore(l, avail, 1.0, {201, 133, 0}), def);
}

TEST(PlrGeometry, RotationAndResizeRequest) {
    PlrLayout l = standard();
    const QRect avail(0, 0, 1920, 1040);
    const QRect cur(300, 100, 1314, 754);
    l.displayAspect = 720.0f / 1280.0f;  // to portrait: the height stays
    const QRect portrait = plrGeoRotate(l, cur, cur.size(), avail, 0);
    EXPECT_EQ(portrait.height(), 754);
    EXPECT_EQ(portrait.width(), plrGeoWidthForHeight(l, 754));
    EXPECT_EQ(portrait.x(), 300 + (1314 - portrait.width()) / 2);
    // Back with the size from before the rotation: the user's window returns.
    l.displayAspect = 1280.0f / 720.0f;
    EXPECT_EQ(plrGeoRotate(l, portrait, cur.size(), avail, 0).size(), cur.size());
    // A portrait arrange request derives the width from the height.
    l.displayAspect = 720.0f / 1280.0f;
    EXPECT_EQ(plrGeoResizeRequest(l, 900, 754, true), QSize(plrGeoWidthForHeight(l, 754), 754));
    // Below the minimum width: the minimum, with the height to match.
    l.displayAspect = 1280.0f / 720.0f;
    EXPECT_EQ(plrGeoResizeRequest(l, 100, 50, false), QSize(l.minimumWidth, plrGeoHeightForWidth(l, l.minimumWidth)));
}

TEST(PlrGeometry, HitTestBands) {
    // Window (100,100)-(900,550), border 6; also left of the primary screen.
    for (int dx : {0, -2000}) {
        struct Case {
            int x, y, code, edge;
        } const cases[] = {{100, 100, 13, 2}, {899, 100, 14, 4}, {899, 549, 17, 6}, {100, 549, 16, 8},
                           {105, 300, 10, 9}, {500, 105, 12, 3}, {894, 300, 11, 5}, {500, 544, 15, 7},
                           {106, 300, 0, 1},  {500, 543, 0, 1},  {900, 300, 0, 1},  {99, 300, 0, 1}};
        for (const Case& c : cases) {
            const PlrHit hit = plrGeoHitTest(100 + dx, 100, 900 + dx, 550, c.x + dx, c.y, 6);
            EXPECT_EQ(hit.code, c.code) << c.x << "," << c.y << " dx " << dx;
            EXPECT_EQ(hit.edge, c.edge) << c.x << "," << c.y << " dx " << dx;
        }
    }
}

TEST(PlrGeometry, MinMaxAndAspectResize) {
    const PlrLayout l = standard();
    const PlrMinMax m = plrGeoMinMax(l, 1.5, 1.5, QSize(1280, 680), 10);
    EXPECT_EQ(m.minW, plrNearest(1.5 * 276));
    EXPECT_EQ(m.minH, plrNearest(1.5 * plrGeoHeightForWidth(l, 276)));
    EXPECT_EQ(m.maxW, 1935);
    EXPECT_EQ(m.maxH, 1020);

    const QRect screen(0, 0, 1920, 1080);
    const QSize avail(1920, 1040);
    const QRect win(100, 100, 800, 450);
    // Bottom-right: the height follows the width, the top-left corner stays.
    PlrWindowPos pos{100, 100, 1000, 300};
    plrGeoAspectResize(l, 6, 1.0, win, screen, avail, 0, pos);
    EXPECT_EQ(pos.x, 100);
    EXPECT_EQ(pos.y, 100);
    EXPECT_EQ(pos.cx, 1000);
    EXPECT_EQ(pos.cy, plrGeoHeightForWidth(l, 1000));
    // Top-left: the width follows the height, the bottom-right corner stays.
    pos = {50, 50, 900, 500};
    plrGeoAspectResize(l, 2, 1.0, win, screen, avail, 0, pos);
    EXPECT_EQ(pos.cy, 500);
    EXPECT_EQ(pos.cx, plrGeoWidthForHeight(l, 500));
    EXPECT_EQ(pos.x + pos.cx, 900);
    EXPECT_EQ(pos.y + pos.cy, 550);
    // Below the minimum: the minimum plus the banner width.
    pos = {100, 100, 100, 60};
    plrGeoAspectResize(l, 5, 1.0, win, screen, avail, 20, pos);
    EXPECT_EQ(pos.cx, l.minimumWidth + 20);
    // Device pixels at 1.5.
    pos = {150, 150, 1500, 10};
    plrGeoAspectResize(l, 6, 1.5, win, screen, avail, 0, pos);
    EXPECT_EQ(pos.cx, 1500);
    EXPECT_EQ(pos.cy, plrNearest(plrGeoHeightForWidth(l, 1000) * 1.5));
    EXPECT_EQ(pos.x, 150);
}

TEST(PlrGeometry, ScaleFactorText) {
    struct Case {
        const char* text;
        double value;
    } const cases[] = {{nullptr, 1.0}, {"", 1.0},    {"abc", 1.0}, {"0", 1.0},  {"-2", 1.0},
                       {"1.5x", 1.0},  {"1.5", 1.5}, {"2", 2.0},   {"nan", 1.0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(plrParseScaleFactor(c.text), c.value) << (c.text ? c.text : "null");
}

}  // namespace
