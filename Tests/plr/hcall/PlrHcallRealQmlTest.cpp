// Guest-call handlers against the real player window: what they ask of the QML
// shows up as the toasts, dialogs and side-bar state the user sees.
#include <gtest/gtest.h>

#include <QQuickWindow>

#include <filesystem>

#include "HcallFixture.h"
#include "PlrQmlSupport.h"
#include "PlrWindowFixture.h"
#include "plr/PlrHcall.h"
#include "plr/PlrWindow.h"
#include "xpl/Xpl.h"

namespace {

// Shares one real player window across the suite. g_plr is global to the program, so the suite
// keeps its own pointers to the window and its QML root and puts them back before each test.
class HcallRealQmlTest : public ::testing::Test {
protected:
    // The data directory exists and is registered before the window starts, and the pointers are
    // read only after startWindow has filled g_plr. If the registry write fails, the ASSERT leaves
    // this function early and both pointers stay null.
    static void SetUpTestSuite() {
        hcalltest::guiApp();
        std::string data = tvxtest::testRoot() + "/data";
        std::filesystem::create_directories(data);
        ASSERT_TRUE(xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", data));
        plrtest::startWindow();
        mainWindow_ = g_plr->mainWindow;
        root_ = g_plr->qmlRoot;
    }
    // The other suites of this program put their stand-in window in g_plr.
    void SetUp() override {
        g_plr->mainWindow = mainWindow_;
        g_plr->qmlRoot = root_;
        g_plr->bridgeClient = nullptr;
        g_plr->isHidden = false;
        mainWindow_->show();
    }
    // Dialogs opened by a test would outlive it in the shared window, so they are closed and the
    // event loop settles before the next test.
    void TearDown() override {
        QMetaObject::invokeMethod(root_, "fCloseAllChildWindows");
        plrtest::settle();
    }
    static inline QQuickWindow* mainWindow_ = nullptr;
    static inline QObject* root_ = nullptr;
};

TEST_F(HcallRealQmlTest, ImportResultsShowTheirToasts) {
    struct Case {
        int status;
        const char* text;
    };
    // Status 0 is full success, 11 is partial success with its own text, and 3 shows the plain
    // failure text.
    for (const Case& c : {Case{0, "File(s) imported to Media Manager"},
                          Case{11, "Error importing some files. Check Media Manager to review"},
                          Case{3, "Error importing files to Media Manager"}}) {
        plrOnImportFilesCompletedHcall(c.status, "Tvx-none");
        EXPECT_TRUE(plrqml::toastShown(QString::fromLatin1(c.text))) << c.status;
    }
}

TEST_F(HcallRealQmlTest, VolumeReportsReachTheSideBar) {
    plrInitVolumeHcall(false, 4, 15);
    QObject* sidebar = mainWindow_->findChild<QObject*>(QStringLiteral("sidebar"));
    ASSERT_NE(sidebar, nullptr);
    // The level arrives through the event loop, so the test pumps until it reads 4. The maximum
    // comes from the same call and needs no second wait.
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return sidebar->property("pCurrentVolumeLevel").toInt() == 4; }));
    EXPECT_EQ(sidebar->property("pMaxVolumeLevel").toInt(), 15);
    plrOnVolumeChangedHcall(true, 6);
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return sidebar->property("pMuted").toBool(); }));
    EXPECT_EQ(sidebar->property("pCurrentVolumeLevel").toInt(), 6);
}

TEST_F(HcallRealQmlTest, FailedInstallShowsTheInstallationError) {
    plrOnInstallApkCompletedHcall(-7, "game.apk", "bad apk", "att", "com.game");
    QQuickWindow* dialog = plrqml::waitForWindow(QStringLiteral("installApkFailure"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("title").toString(), QStringLiteral("Installation error"));
}

}  // namespace
