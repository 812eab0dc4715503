// Without the web module the player runs on: the browser and the chat window say
// in a toast that they cannot open, and a profile handed to the backend stays as
// it is.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickWindow>

#include "DiskTools.h"
#include "InstallDir.h"
#include "LogCapture.h"
#include "PlrQmlSupport.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "plr/PlrBackend.h"
#include "plr/PlrWeb.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "utl/UtlDirs.h"

namespace {

// Both tests run this first. plrtest::startWindow does its work once per process, so the second
// call only shows the window again and repeats the load attempt.
void startWithoutModule() {
    disktest::dataDir();
    testInstallDir();
    plrtest::startWindow();
    g_plr->mainWindow->show();
    // The folder in this path does not exist, so the load fails and the path turns up in the
    // loader's log message.
    plrWebStartLoading((utlDataDir() / "no-such-folder" / kPlrWebModuleName).string());
}

TEST(PlrWebMissing, TheBrowserAndTheChatWindowSayTheyCannotOpen) {
    // The capture has to exist before the load attempt, or the loader's message would be missed.
    tvxtest::LogCapture log;
    startWithoutModule();
    EXPECT_EQ(plrWebApi(), nullptr);
    EXPECT_TRUE(log.contains(XLOG_MODULE_XLIB, "no-such-folder/QV-PlayerWeb.so")) << "the loader's reason is logged";
    EXPECT_EQ(plrWebApi(), nullptr) << "and stays so";

    plrShowBrowserWindow(true);
    EXPECT_EQ(g_plr->browserWindow, nullptr);
    EXPECT_TRUE(plrqml::toastShown(QStringLiteral("The browser cannot open")));
    plrChatWindowShow("test");
    EXPECT_EQ(g_plr->chatWindowHandle, 0u);
    EXPECT_TRUE(plrqml::toastShown(QStringLiteral("The chat window cannot open")));
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "no web module: the browser cannot open"));

    // A plain QObject is enough here, since the test only checks that the getter still returns
    // null after the setter was given a real pointer.
    QObject profile;
    g_plr->plrBackend->setWebEngineProfile(&profile);
    EXPECT_EQ(g_plr->plrBackend->getWebEngineProfile(), nullptr);
}

TEST(PlrWebMissing, ScreenshotTheBrowserCannotOpen) {
    startWithoutModule();
    // The platform is asked after the start because startWithoutModule brings up the application
    // that it belongs to.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a display";
    plrShowBrowserWindow(true);
    ASSERT_TRUE(plrqml::toastShown(QStringLiteral("The browser cannot open")));
    QQuickWindow* toast = plrqml::shownToast(QStringLiteral("The browser cannot open"));
    ASSERT_NE(toast, nullptr);
    plrtest::settle();
    // The scale factor is part of the name, so each scale has its own reference image: a factor of
    // 1 gives plr_toast_no_web_module_1x.
    plrtest::expectScreenshot(toast, QStringLiteral("plr_toast_no_web_module_%1x").arg(plrGetQtScaleFactor()));
}

}  // namespace
