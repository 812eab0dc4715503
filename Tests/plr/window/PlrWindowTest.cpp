// The live window: start-up with the QML frame, the native filter's messages,
// saved geometry per instance, and screenshots of the frame under Xvfb.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

#include <QThread>

#include <cmath>
#include <cstdlib>
#include <thread>

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "LogCapture.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "plr/PlrWindow.h"
#include "plr/geometry/PlrGeometry.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "win/WinInput.h"
#include "win/WinWindowState.h"

namespace {

bool hasDisplay() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

class PlrWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { plrtest::startWindow(); }
    static void settle() { plrtest::settle(); }
};

TEST_F(PlrWindowTest, StartUpBuildsTheFrame) {
    ASSERT_NE(g_plr->mainWindow, nullptr);
    EXPECT_NE(g_plr->mainWindowHandle, 0u);
    EXPECT_NE(g_plr->inputWindowHandle, 0u);
    EXPECT_EQ(plrGetMainWindowHandle(), g_plr->inputWindowHandle);
    EXPECT_EQ(g_plr->mainWindow->title(), QStringLiteral("Pie64 - Racing"));
    // The QML frame published its insets: border 1, top bar 32, side bar 32.
    EXPECT_EQ(g_plr->glContainerLeft, 1);
    EXPECT_EQ(g_plr->glContainerTop, 33);
    EXPECT_EQ(g_plr->glContainerRight, 33);
    EXPECT_EQ(g_plr->glContainerBottom, 1);
    EXPECT_EQ(g_plr->minimumWidth, 7 * 32 + 50 + 2);
    for (const char* name : {"topbar", "sidebar"})
        EXPECT_NE(g_plr->mainWindow->findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
    // The functions that other modules call by name exist with their argument counts.
    QObject* sidebar = g_plr->mainWindow->findChild<QObject*>(QStringLiteral("sidebar"));
    EXPECT_TRUE(QMetaObject::invokeMethod(sidebar, "fInitVolume", Q_ARG(QVariant, true), Q_ARG(QVariant, 5),
                                          Q_ARG(QVariant, 15)));
    EXPECT_EQ(sidebar->property("pVolume").toInt(), 5);
    EXPECT_TRUE(QMetaObject::invokeMethod(g_plr->qmlRoot, "fUiHideBootProgressBar", Q_ARG(QVariant, false)));
    EXPECT_FALSE(g_plr->qmlRoot->property("pBooting").toBool());
    g_plr->qmlRoot->setProperty("pBooting", true);
}

TEST_F(PlrWindowTest, InputWindowCoversTheGuestView) {
    plrSetMainWindowGeometry(100, 80, 1314, 754);
    settle();
    plrRepositionChildWindows();
    int x = 0, y = 0, w = 0, h = 0;
    plrGetRenderRect(&x, &y, &w, &h);
    const double d = g_plr->mainWindow->devicePixelRatio();
    EXPECT_EQ(x, int(std::floor(d * 1)));
    EXPECT_EQ(y, int(std::floor(d * 33)));
    const QRect input = g_plr->inputWindow->geometry();
    EXPECT_EQ(input.x(), int(x / d));
    EXPECT_EQ(input.y(), int(y / d));
}

TEST_F(PlrWindowTest, SavedGeometryPerInstance) {
    plrSetMainWindowGeometry(120, 60, 600, plrWindowHeightForWidth(600));
    settle();
    g_plr->isMaximized = true;
    confSetInstanceI32("gl_win_height", -1);
    plrSaveGeometry();
    EXPECT_EQ(confGetInstanceI32("gl_win_height"), -1) << "a maximised window is not saved";
    g_plr->isMaximized = false;
    plrSaveGeometry();
    const QRect saved = g_plr->mainWindow->geometry();
    EXPECT_EQ(confGetInstanceI32("gl_win_height"), saved.height() - 34);
    EXPECT_EQ(confGetInstanceString("gl_win_screen"), g_plr->mainWindow->screen()->name().toStdString());
    // Another instance keeps its own geometry.
    ASSERT_EQ(confSetCurrentInstance("Nougat32"), 0);
    EXPECT_EQ(confGetInstanceI32("gl_win_height"), -1);
    ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
    plrSetMainWindowGeometry(10, 10, 400, plrWindowHeightForWidth(400));
    settle();
    plrRestoreGeometry();
    settle();
    // Only the height is saved: the width comes back from the aspect, within a pixel.
    const QRect back = g_plr->mainWindow->geometry();
    EXPECT_EQ(back.topLeft(), saved.topLeft());
    EXPECT_EQ(back.height(), saved.height());
    EXPECT_LE(std::abs(back.width() - saved.width()), 1);
    // A screen that is gone restores onto the primary one.
    confSetInstanceString("gl_win_screen", "gone");
    plrRestoreGeometry();
    settle();
    EXPECT_EQ(g_plr->mainWindow->screen(), QGuiApplication::primaryScreen());
}

// The saved x counts the guest container's left edge, which a banner column moves right: the
// next start, whose column widens the window to the left again, lands where this one was.
TEST_F(PlrWindowTest, SavedGeometryLeavesTheBannerColumnOut) {
    ASSERT_TRUE(g_plr->adsBackend);
    plrSetMainWindowGeometry(300, 60, 600, plrWindowHeightForWidth(600));
    settle();
    plrSaveGeometry();
    const int without = confGetInstanceI32("gl_win_x");
    const int leftWithout = g_plr->glContainerLeft;
    g_plr->adsBackend->setPExtendedBannerAdWidth(160);
    settle();
    plrSaveGeometry();
    const int with = confGetInstanceI32("gl_win_x");
    const int leftWith = g_plr->glContainerLeft;
    g_plr->adsBackend->setPExtendedBannerAdWidth(0);
    settle();
    EXPECT_EQ(g_plr->mainWindow->geometry().x(), 300);
    EXPECT_GE(leftWith - leftWithout, static_cast<int>(std::lround(160 * plrGetQtScaleFactor())));
    EXPECT_EQ(with - without, leftWith - leftWithout);
}

TEST_F(PlrWindowTest, NativeFilterMessages) {
    PlrNativeEventFilter filter;
    plrSetMainWindowGeometry(50, 50, 600, plrWindowHeightForWidth(600));
    settle();
    WinRect r;
    ASSERT_TRUE(winGetWindowRect(g_plr->mainWindowHandle, &r));
    auto lparam = [](int x, int y) { return intptr_t((uint32_t(uint16_t(y)) << 16) | uint16_t(x)); };
    WinMsg m;
    m.hwnd = g_plr->mainWindowHandle;
    m.message = 0x84;
    qintptr result = 0;
    m.lParam = lparam(r.right - 1, r.bottom - 1);
    EXPECT_TRUE(filter.nativeEventFilter(WIN_NATIVE_EVENT_TYPE, &m, &result));
    EXPECT_EQ(result, 17);
    EXPECT_EQ(g_plr->resizeEdge, 6);
    m.lParam = lparam((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_FALSE(filter.nativeEventFilter(WIN_NATIVE_EVENT_TYPE, &m, &result));
    EXPECT_EQ(g_plr->resizeEdge, 1);
    // Fixed size: no border.
    confSetBool("tvx.fixed_window_size", true);
    m.lParam = lparam(r.left, r.top);
    EXPECT_FALSE(filter.nativeEventFilter(WIN_NATIVE_EVENT_TYPE, &m, &result));
    confSetBool("tvx.fixed_window_size", false);
    // The input window lets its border band through to the main window.
    WinMsg in = m;
    in.hwnd = g_plr->inputWindowHandle;
    in.lParam = lparam(r.left + 1, r.top + 50);
    result = 0;
    EXPECT_TRUE(filter.nativeEventFilter(WIN_NATIVE_EVENT_TYPE, &in, &result));
    EXPECT_EQ(result, -1);
    // Size limits.
    PlrMinMaxInfo info{};
    m.message = 0x24;
    m.lParam = reinterpret_cast<intptr_t>(&info);
    EXPECT_FALSE(filter.nativeEventFilter(WIN_NATIVE_EVENT_TYPE, &m, &result));
    const double d = g_plr->mainWindow->devicePixelRatio();
    EXPECT_EQ(info.minTrackSize[0], plrNearest(d * g_plr->minimumWidth));
    EXPECT_EQ(info.minTrackSize[1], plrNearest(d * plrWindowHeightForWidth(g_plr->minimumWidth)));
    EXPECT_GT(info.maxTrackSize[0], 0);
    // Aspect resize after a bottom-right hit; none after a program-made change.
    m.message = 0x84;
    m.lParam = lparam(r.right - 1, r.bottom - 1);
    filter.nativeEventFilter(WIN_NATIVE_EVENT_TYPE, &m, &result);
    PlrWinPos pos{m.hwnd, 0, r.left, r.top, int(700 * d), int(100 * d), 0};
    m.message = 0x46;
    m.lParam = reinterpret_cast<intptr_t>(&pos);
    EXPECT_FALSE(filter.nativeEventFilter(WIN_NATIVE_EVENT_TYPE, &m, &result));
    EXPECT_EQ(pos.cy, plrNearest(plrWindowHeightForWidth(700) * d));
    g_plr->resizeEdge = 1;
    PlrWinPos untouched{m.hwnd, 0, 5, 5, 300, 100, 0};
    m.lParam = reinterpret_cast<intptr_t>(&untouched);
    filter.nativeEventFilter(WIN_NATIVE_EVENT_TYPE, &m, &result);
    EXPECT_EQ(untouched.cy, 100);
    // Another window passes untouched.
    m.hwnd = 12345;
    m.message = 0x84;
    EXPECT_FALSE(filter.nativeEventFilter(WIN_NATIVE_EVENT_TYPE, &m, &result));
}

TEST_F(PlrWindowTest, ResizeRequestFromAnotherThreadIsQueued) {
    std::thread([] { plrResizeWindow(150, 90, 100, 60); }).join();
    settle();
    EXPECT_EQ(g_plr->mainWindow->width(), g_plr->minimumWidth);
    EXPECT_EQ(g_plr->mainWindow->x(), 150);
}

// An open key-map editor follows a turn of the guest and a posted geometry: it keeps
// the size it restores in step and the panel beside the window on the screen.
TEST_F(PlrWindowTest, RotationAndPostedResizeRelayToTheEditor) {
    g_plr->isFullscreen = false;
    g_plr->isMaximized = false;
    plrSetMainWindowGeometry(100, 80, 834, 484);
    settle();
    plrfake::clear();
    plrOnOrientationChanged(1, false);
    settle();
    EXPECT_EQ(plrfake::callsOf("kmmOnPlayerWindowResized"), std::vector<std::string>{"kmmOnPlayerWindowResized(1,1)"});
    plrfake::clear();
    plrOnOrientationChanged(0, false);
    std::thread([] { plrResizeWindow(120, 90, 834, 484); }).join();
    settle();
    EXPECT_EQ(plrfake::callsOf("kmmOnPlayerWindowResized"),
              (std::vector<std::string>{"kmmOnPlayerWindowResized(1,1)", "kmmOnPlayerWindowResized(1,1)"}));
}

// Processes events until `done` holds or 5 s pass.
template <typename F>
bool settleUntil(F done) {
    for (int i = 0; i < 500 && !done(); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return done();
}

// The input window's rectangle in device pixels of the main window.
QRect inputDeviceRect() {
    const double d = g_plr->inputWindow->devicePixelRatio();
    const QRect g = g_plr->inputWindow->geometry();
    return QRect(int(std::lround(g.x() * d)), int(std::lround(g.y() * d)), int(std::lround(g.width() * d)),
                 int(std::lround(g.height() * d)));
}

QRect renderRect() {
    int x = 0, y = 0, w = 0, h = 0;
    plrGetRenderRect(&x, &y, &w, &h);
    return QRect(x, y, w, h);
}

// Within a pixel each way: the logical geometry of the input window rounds.
bool near(const QRect& a, const QRect& b) {
    return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1 && std::abs(a.width() - b.width()) <= 1 &&
           std::abs(a.height() - b.height()) <= 1;
}

// Nobody calls the relayout here: the window's own resize and state changes
// reach the filter as WM_SIZE from the stand-in, and the guest view follows.
TEST_F(PlrWindowTest, GuestViewFollowsResizeMaximiseAndFullScreen) {
    plrfake::clear();
    plrShowGuestView();  // as after the guest's first frame
    g_plr->mainWindow->showNormal();
    g_plr->mainWindow->setGeometry(40, 40, 1314, 754);
    ASSERT_TRUE(settleUntil([] { return g_plr->mainWindow->width() == 1314; }));
    const double d = g_plr->mainWindow->devicePixelRatio();
    g_plr->mainWindow->resize(960, 560);
    ASSERT_TRUE(settleUntil([] { return g_plr->mainWindow->width() == 960; }));
    // A normal window without the guest's aspect: the guest view is letterboxed
    // in the space inside the bars.
    const QRect inside(int(std::floor(d * 1)), int(std::floor(d * 33)),
                       plrNearest(960 * d) - int(std::floor(d)) - int(std::ceil(33 * d)),
                       plrNearest(560 * d) - int(std::floor(33 * d)) - int(std::ceil(d)));
    const float aspect = g_plr->displayAspect;
    ASSERT_GT(float(inside.height()) * aspect, float(inside.width())) << "the window is wider than the guest";
    const int shownH = int(float(inside.width()) / aspect);
    const QRect expected(inside.x(), inside.y() + (inside.height() - shownH) / 2, inside.width(), shownH);
    EXPECT_TRUE(settleUntil([&] { return near(inputDeviceRect(), expected); }))
        << inputDeviceRect().width() << "x" << inputDeviceRect().height();
    EXPECT_EQ(renderRect(), expected);
    // The input window's own WM_SIZE gives the input map the view's size.
    const std::vector<std::string> gl = plrfake::callsOf("imapGlWindow(");
    ASSERT_FALSE(gl.empty());
    EXPECT_EQ(gl.back(), "imapGlWindow(0,0," + std::to_string(inputDeviceRect().width()) + "," +
                             std::to_string(inputDeviceRect().height()) + ")");

    struct Case {
        const char* name;
        void (QWindow::*show)();
        bool maximized, fullscreen;
    };
    for (const Case& c : {Case{"maximised", &QWindow::showMaximized, true, false},
                          // Full screen keeps the maximised flag that leaving it returns to.
                          Case{"full screen", &QWindow::showFullScreen, true, true}}) {
        SCOPED_TRACE(c.name);
        (g_plr->mainWindow->*c.show)();
        ASSERT_TRUE(
            settleUntil([&] { return g_plr->isMaximized == c.maximized && g_plr->isFullscreen == c.fullscreen; }));
        // Letterboxed: the guest's aspect, centred in the space inside the bars.
        EXPECT_TRUE(settleUntil([] { return near(inputDeviceRect(), renderRect()); }));
        const QRect r = renderRect();
        WinRect w;
        ASSERT_TRUE(winGetWindowRect(g_plr->mainWindowHandle, &w));
        const int areaW = (w.right - w.left) - int(std::floor(d * g_plr->glContainerLeft)) -
                          int(std::ceil(d * g_plr->glContainerRight));
        const int areaH = (w.bottom - w.top) - int(std::floor(d * g_plr->glContainerTop)) -
                          int(std::ceil(d * g_plr->glContainerBottom));
        EXPECT_NEAR(double(r.width()) / r.height(), 16.0 / 9.0, 0.01);
        EXPECT_TRUE(r.width() == areaW || r.height() == areaH) << "one side fills the space";
        const int barsX = areaW - r.width(), barsY = areaH - r.height();
        EXPECT_EQ(r.x(), int(std::floor(d * g_plr->glContainerLeft)) + barsX / 2);
        EXPECT_EQ(r.y(), int(std::floor(d * g_plr->glContainerTop)) + barsY / 2);
    }
    g_plr->mainWindow->showNormal();
    EXPECT_TRUE(settleUntil([] { return !g_plr->isMaximized && !g_plr->isFullscreen; }));
}

TEST_F(PlrWindowTest, PlayerFilterMessages) {
    plrfake::clear();
    PlrNativeEventFilter filter;
    qintptr result = 0;
    auto send = [&](WinHwnd hwnd, uint32_t message, uintptr_t wParam, intptr_t lParam) {
        WinMsg m;
        m.hwnd = hwnd;
        m.message = message;
        m.wParam = wParam;
        m.lParam = lParam;
        return filter.nativeEventFilter(WIN_NATIVE_EVENT_TYPE, &m, &result);
    };
    const WinHwnd input = g_plr->inputWindowHandle, main = g_plr->mainWindowHandle;
    EXPECT_FALSE(send(input, WIN_WM_SIZE, 0, (450 << 16) | 800));
    EXPECT_EQ(plrfake::callsOf("imapGlWindow("), std::vector<std::string>{"imapGlWindow(0,0,800,450)"});
    // Destroying the input window ends its drag and drop.
    winDragAcceptFiles(input, true);
    EXPECT_TRUE(send(input, WIN_WM_DESTROY, 0, 0));
    EXPECT_FALSE(winAcceptsDroppedFiles(input));
    // A drop goes to a worker thread, which owns and ends it.
    const WinHdrop drop = winMakeDrop({"/tmp/a b.png", "/tmp/Game.APK"});
    EXPECT_TRUE(send(input, WIN_WM_DROPFILES, drop, 0));
    ASSERT_TRUE(settleUntil([] { return !plrfake::callsOf("dropFiles(").empty(); }));
    EXPECT_EQ(plrfake::callsOf("dropFiles("), std::vector<std::string>{"dropFiles(/tmp/a b.png,/tmp/Game.APK,worker)"});
    EXPECT_EQ(plrfake::callsOf("usageStats("), std::vector<std::string>{"usageStats()"});
    EXPECT_EQ(winOpenDropCount(), 0);
    // Focus on the main window releases the guest's touch points.
    plrfake::clear();
    EXPECT_FALSE(send(main, WIN_WM_SETFOCUS, 0, 0));
    EXPECT_FALSE(plrfake::callsOf("imapClearTouches(").empty());
    // Power: the resume resynchronises the guest's clock, a power change checks the charger.
    EXPECT_FALSE(send(main, WIN_WM_POWERBROADCAST, WIN_PBT_APMRESUMEAUTOMATIC, 0));
    EXPECT_FALSE(send(main, WIN_WM_POWERBROADCAST, 0x4 /* suspend */, 0));
    EXPECT_FALSE(send(main, WIN_WM_POWERBROADCAST, WIN_PBT_APMPOWERSTATUSCHANGE, 0));
    EXPECT_EQ(plrfake::callsOf("gcallSynchronizeTime("), std::vector<std::string>{"gcallSynchronizeTime()"});
    EXPECT_EQ(plrfake::callsOf("chargerWarning("), std::vector<std::string>{"chargerWarning()"});
    // Only the slate-mode switch re-reads the tablet mode.
    struct Setting {
        const char16_t* section;
        bool reread;
    };
    for (const Setting& s :
         {Setting{u"ImmersiveColorSet", false}, Setting{nullptr, false}, Setting{u"convertibleSLATEmode", true}}) {
        g_plr->tabletMode = true;
        EXPECT_FALSE(send(main, WIN_WM_SETTINGCHANGE, 0, reinterpret_cast<intptr_t>(s.section)));
        EXPECT_EQ(g_plr->tabletMode, !s.reread);
    }
    // The input window's messages are not the main window's and the reverse.
    plrfake::clear();
    send(input, WIN_WM_POWERBROADCAST, WIN_PBT_APMRESUMEAUTOMATIC, 0);
    send(main, WIN_WM_SIZE, 0, (450 << 16) | 800);
    EXPECT_TRUE(plrfake::callsOf("gcallSynchronizeTime(").empty());
}

// What the stand-in makes of Qt's focus, drop, destroy and resume events.
TEST_F(PlrWindowTest, StandInDeliversTheWindowMessages) {
    plrfake::clear();
    g_plr->mainWindow->show();
    settle();
    // Focus: WM_SETFOCUS of the main window, coming from another window.
    QWindow other;
    other.setGeometry(900, 0, 50, 50);
    other.show();
    other.requestActivate();
    ASSERT_TRUE(settleUntil([&] { return QGuiApplication::focusWindow() == &other; }));
    plrfake::clear();
    g_plr->mainWindow->requestActivate();
    EXPECT_TRUE(settleUntil([] { return !plrfake::callsOf("imapClearTouches(").empty(); }));
    // Resume from sleep: every shown top-level window gets it.
    winDeliverResume();
    EXPECT_EQ(plrfake::callsOf("gcallSynchronizeTime("), std::vector<std::string>{"gcallSynchronizeTime()"});
    // A drop of files on the input window, once it accepts them.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/photo.png"))});
    QDropEvent refused(QPointF(5, 5), Qt::CopyAction, &mime, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(g_plr->inputWindow, &refused);
    winDragAcceptFiles(g_plr->inputWindowHandle, true);
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &mime, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(g_plr->inputWindow, &dropped);
    EXPECT_TRUE(dropped.isAccepted());
    ASSERT_TRUE(settleUntil([] { return !plrfake::callsOf("dropFiles(").empty(); }));
    EXPECT_EQ(plrfake::callsOf("dropFiles("), std::vector<std::string>{"dropFiles(/tmp/photo.png,worker)"});
    // Destroying a native window: WM_DESTROY (here for a scratch window in the input window's place).
    auto* scratch = new QWindow(g_plr->mainWindow);
    scratch->create();
    const WinHwnd saved = g_plr->inputWindowHandle;
    g_plr->inputWindowHandle = scratch->winId();
    winDragAcceptFiles(scratch->winId(), true);
    const WinHwnd scratchId = scratch->winId();
    delete scratch;
    g_plr->inputWindowHandle = saved;
    EXPECT_FALSE(winAcceptsDroppedFiles(scratchId));
    // A proposal that the filter changes is applied: after a screen change the
    // window refits to the guest's aspect once.
    g_plr->mainWindow->showNormal();
    settle();
    g_plr->screenChangedMark = true;
    g_plr->mainWindow->resize(700, 300);
    EXPECT_TRUE(settleUntil([] { return g_plr->mainWindow->size() == QSize(700, plrWindowHeightForWidth(700)); }))
        << g_plr->mainWindow->width() << "x" << g_plr->mainWindow->height();
    EXPECT_FALSE(g_plr->screenChangedMark);
}

// The guest view stays hidden over the boot screen until the renderer's first frame.
TEST_F(PlrWindowTest, ScreenshotBootScreenUntilTheFirstFrame) {
    if (!hasDisplay()) GTEST_SKIP() << "needs a display";
    g_plr->inputWindow->hide();  // booting: no frame yet
    plrSetMainWindowGeometry(20, 20, 800, plrWindowHeightForWidth(800));
    g_plr->mainWindow->show();
    settleUntil([] { return g_plr->mainWindow->isExposed(); });
    for (int i = 0; i < 30; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_FALSE(g_plr->inputWindow->isVisible());
    // The screen's pixels, with every native window on it.
    auto grab = [] {
        const QRect g = g_plr->mainWindow->geometry();
        return g_plr->mainWindow->screen()->grabWindow(0, g.x(), g.y(), g.width(), g.height()).toImage();
    };
    auto logoSeen = [](const QImage& shot) {
        const double d = shot.devicePixelRatio();
        const QRect view = g_plr->inputWindow->geometry();
        const QPoint c(int((view.x() + view.width() / 2) * d), int((view.y() + view.height() / 2) * d));
        for (int y = c.y() - int(80 * d); y < c.y() + int(40 * d); ++y)
            for (int x = c.x() - int(30 * d); x < c.x() + int(30 * d); ++x)
                if (shot.pixelColor(x, y) == QColor(0x1A, 0x90, 0xFF)) return true;
        return false;
    };
    const QImage boot = grab();
    boot.save(QStringLiteral(TVX_SCREENSHOT_DIR "/plr_boot_screen_%1x.png").arg(plrGetQtScaleFactor()));
    EXPECT_TRUE(logoSeen(boot)) << "the boot screen's logo shows in the guest view";
    plrShowGuestView();
    settleUntil([] { return g_plr->inputWindow->isExposed(); });
    for (int i = 0; i < 30; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_TRUE(g_plr->inputWindow->isVisible()) << "the first frame shows the guest view";
}

// Under Xvfb (plr_window_screenshots_xvfb runs it at QT_SCALE_FACTOR 1 and 2).
TEST_F(PlrWindowTest, ScreenshotBootFrame) {
    if (!hasDisplay()) GTEST_SKIP() << "needs a display";
    plrSetMainWindowGeometry(20, 20, 800, plrWindowHeightForWidth(800));
    g_plr->mainWindow->show();
    for (int i = 0; i < 30; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    plrtest::expectScreenshot(g_plr->mainWindow, QStringLiteral("plr_boot_frame_%1x").arg(plrGetQtScaleFactor()));
}

}  // namespace
