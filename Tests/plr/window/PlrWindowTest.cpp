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

#include "LogCapture.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrGeometry.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "win/WinInput.h"

namespace {

bool hasDisplay() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// One application, one configuration and one started player window per process.
class PlrWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "test_plr_window";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
        static tvxtest::TempDir* dir = new tvxtest::TempDir();
        tvxtest::writeFile(dir->file("tarvix.conf"),
                           "tvx.instance.Pie64.display_name=\"Pie64 - Racing\"\n"
                           "tvx.instance.Nougat32.display_name=\"Nougat32\"\n");
        ASSERT_EQ(confInit(dir->file("tarvix.conf"), false, false), 0);
        ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
        uiSetQtRenderer("Auto");
        uiInit();
        ASSERT_EQ(plrUiInit(1280, 720), 0);
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    }
    static void settle() {
        for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    }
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

// Under Xvfb (plr_window_screenshots_xvfb runs it at QT_SCALE_FACTOR 1 and 2).
TEST_F(PlrWindowTest, ScreenshotBootFrame) {
    if (!hasDisplay()) GTEST_SKIP() << "needs a display";
    plrSetMainWindowGeometry(20, 20, 800, plrWindowHeightForWidth(800));
    g_plr->mainWindow->show();
    for (int i = 0; i < 30; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    const QImage shot = g_plr->mainWindow->grabWindow().convertToFormat(QImage::Format_RGB32);
    const QString name = QStringLiteral("plr_boot_frame_%1x").arg(plrGetQtScaleFactor());
    const QString reference = QStringLiteral(TVX_PLR_WINDOW_TEST_DIR "/screenshots/") + name + ".png";
    if (std::getenv("TVX_UPDATE_SCREENSHOTS")) {
        ASSERT_TRUE(shot.save(reference));
        return;
    }
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << reference.toStdString();
    ASSERT_EQ(shot.size(), expected.size());
    qint64 differing = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb a = shot.pixel(x, y), b = expected.pixel(x, y);
            if (std::max(
                    {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) > 24)
                ++differing;
        }
    EXPECT_LE(differing, shot.width() * shot.height() / 200);
}

}  // namespace
