// One application, one configuration and one started player window per test process.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "GuiTestSupport.h"
#include "ScreenshotCompare.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "win/WinRegistry.h"
#include "xpl/Xreg.h"

namespace plrtest {

inline void startWindow() {
    static bool started = false;
    if (started) return;
    started = true;
    tvxtest::guiApp();
    static tvxtest::TempDir* dir = new tvxtest::TempDir();
    tvxtest::writeFile(dir->file("tarvix.conf"),
                       "tvx.instance.Pie64.display_name=\"Pie64 - Racing\"\n"
                       "tvx.instance.Nougat32.display_name=\"Nougat32\"\n");
    ASSERT_EQ(confInit(dir->file("tarvix.conf"), false, false), 0);
    ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
    // The window's start-up makes the instance's app cache in the data folder.
    if (xregGetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", "").empty()) {
        std::filesystem::create_directories(tvxtest::testRoot() + "/data");
        xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", tvxtest::testRoot() + "/data");
    }
    uiSetQtRenderer("Auto");
    uiInit();
    ASSERT_EQ(plrUiInit(1280, 720), 0);
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

inline void settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
}

// Compares the image (or the window) with Tests/plr/window/screenshots/<name>.png (0.5 % of
// the pixels may differ); with TVX_UPDATE_SCREENSHOTS set, writes it instead.
inline void expectImage(const QImage& image, const QString& name) {
#ifdef TVX_SCREENSHOT_DIR
    // The grabs are kept beside the build for review.
    tvxtest::expectScreenshot(image, QStringLiteral(TVX_PLR_WINDOW_TEST_DIR "/screenshots"), name,
                              QStringLiteral(TVX_SCREENSHOT_DIR "/shots"));
#else
    tvxtest::expectScreenshot(image, QStringLiteral(TVX_PLR_WINDOW_TEST_DIR "/screenshots"), name);
#endif
}

inline void expectScreenshot(QQuickWindow* window, const QString& name) {
    expectImage(tvxtest::steadyGrab(window), name);
}

}  // namespace plrtest
