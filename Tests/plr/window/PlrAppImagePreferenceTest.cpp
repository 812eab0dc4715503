// The "Additional files required" window of an app that needs another Android
// image: what it shows with and without the companion launcher, what Continue
// starts or opens, and the four statistics rows.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <boost/json.hpp>

#include <filesystem>

#include "DiskTools.h"
#include "LogCapture.h"
#include "PlrStoreFakes.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "plr/PlrAppImagePreference.h"
#include "plr/PlrHcallInt.h"
#include "plr/PlrWindow.h"
#include "ui/UiWindow.h"
#include "utl/Utl.h"
#include "win/WinRegistry.h"
#include "xpl/Xpl.h"

namespace {

using Calls = std::vector<std::string>;
using Runs = std::vector<std::vector<std::string>>;

const std::string kTools = TVX_TOOLS_BIN_DIR;

class PlrAppImagePreferenceTest : public plrfake::RecordingTest {
protected:
    static void SetUpTestSuite() { storefake::startWindowWithData(); }
    void SetUp() override {
        RecordingTest::SetUp();
        disktest::resetTools();
        // Every test starts without a launcher; those that need one write the value themselves
        // before opening the window.
        xregDeleteValue(WIN_HKEY_CURRENT_USER, "SOFTWARE\\Qelmora", "run");
        // Collects addresses instead of opening a browser and reports success. The lambda holds
        // this fixture's pointer, so TearDown() has to take it out before the fixture is
        // destroyed.
        plrSetUrlOpener([this](const QUrl& url) {
            opened_.push_back(url.toString().toStdString());
            return true;
        });
        plrLoadAppImagePreference("Pie64", 3);
        // The list names two packages: one with an https page and one whose address has the file
        // scheme, which the refusal test uses.
        ASSERT_TRUE(plrParseAppImagePreferenceData(boost::json::parse(
            R"([{"supported_android_images":[{"android_image":"Rvc64"}],"allowed_apps":[)"
            R"({"app_package":"com.example.racer","app_name":"Example Racer","website_url":"https://get.example/racer"},)"
            R"({"app_package":"com.example.file","app_name":"File","website_url":"file:///etc/passwd"}]}])")));
    }
    void TearDown() override {
        // Closing matters beyond tidiness: shown() accepts any visible dialog, so one left open
        // would be taken for the next test's window.
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (qobject_cast<UiDialogWindow*>(w) && w->isVisible()) w->close();
        // Objects handed to deleteLater() are destroyed when their DeferredDelete event is
        // delivered; sending those events here destroys the closed dialogs now instead of during a
        // later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        plrtest::settle();
        plrSetUrlOpener({});
        RecordingTest::TearDown();
    }
    // Pumps events until a dialog is visible and returns null if the wait runs out, hence the
    // ASSERT_NE after each call. With several visible dialogs the last in the window list wins, so
    // it is only unambiguous while one is open.
    static UiDialogWindow* shown() {
        UiDialogWindow* found = nullptr;
        tvxtest::pumpUntil([&] {
            for (QWindow* w : QGuiApplication::topLevelWindows())
                if (auto* d = qobject_cast<UiDialogWindow*>(w); d && d->isVisible()) found = d;
            return found != nullptr;
        });
        return found;
    }
    static QObject* child(UiDialogWindow* d, const char* name) { return d->findChild<QObject*>(name); }
    // Emits the button's signal directly, so no focus or mouse position is involved and it works
    // on any platform. It first requires that Continue is the only button, since it takes the
    // front one.
    static void pressContinue(UiDialogWindow* d) {
        ASSERT_EQ(d->buttonsList()->list().size(), 1);
        emit d->buttonsList()->list().front()->clicked();
        plrtest::settle();
    }
    // Addresses passed to the opener, in order; empty means nothing was opened.
    std::vector<std::string> opened_;
};

// (plrCheckAppImagePreference is the store tests' fake here; a tap in the running player reaches it.)
TEST_F(PlrAppImagePreferenceTest, OnlyAListedPackageOpensTheWindow) {
    plrShowAppImagePreferenceWindow("com.not.listed", g_plr->mainWindow);
    plrtest::settle();
    // An unlisted package must leave no trace at all: neither a window nor an impression row.
    EXPECT_TRUE(plrfake::callsOf("popup(").empty());
    plrShowAppImagePreferenceWindow("com.example.racer", g_plr->mainWindow);
    UiDialogWindow* d = shown();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->title(), "Example Racer");
    EXPECT_EQ(d->subtitle(), "Additional files required");
    EXPECT_EQ(d->description(), "This game requires different android version. Please choose the option to download.");
    EXPECT_EQ(d->transientParent(), g_plr->mainWindow);
    EXPECT_EQ(d->buttonsList()->list().front()->text(), "Continue");
    EXPECT_EQ(d->buttonsList()->list().front()->color(), plrThemeButtonMember("colors", "accent"));
    // A row reads as window, event, package, address and choice. An impression comes before any
    // choice, so its last two fields are empty.
    EXPECT_EQ(plrfake::callsOf("popup("), (Calls{"popup(image_preference|impression|com.example.racer||)"}));
}

// The guest may report one press twice: the open window comes forward, and after Continue the next
// report opens a window again.
TEST_F(PlrAppImagePreferenceTest, APackageHasOneWindowAtATime) {
    // Counts visible dialogs only, so one that is closed but not yet destroyed does not count.
    const auto visible = [] {
        int n = 0;
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (qobject_cast<UiDialogWindow*>(w) && w->isVisible()) ++n;
        return n;
    };
    plrShowAppImagePreferenceWindow("com.example.racer", g_plr->mainWindow);
    UiDialogWindow* d = shown();
    ASSERT_NE(d, nullptr);
    plrShowAppImagePreferenceWindow("com.example.racer", g_plr->mainWindow);
    plrtest::settle();
    EXPECT_EQ(visible(), 1);
    // The repeated report must not add a second impression: the row belongs to opening a window,
    // not to the guest's report.
    EXPECT_EQ(plrfake::callsOf("popup(").size(), 1u);
    pressContinue(d);
    EXPECT_EQ(opened_.size(), 1u);
    EXPECT_EQ(visible(), 0);
    plrShowAppImagePreferenceWindow("com.example.racer", g_plr->mainWindow);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(visible(), 1);
    // The last row can only be an impression if the new window wrote one, because Continue had
    // added its own row after the first.
    EXPECT_EQ(plrfake::callsOf("popup(").back(), "popup(image_preference|impression|com.example.racer||)");
}

TEST_F(PlrAppImagePreferenceTest, WithoutTheLauncherTheWebPageIsChosenAndOpened) {
    plrShowAppImagePreferenceWindow("com.example.racer", g_plr->mainWindow);
    UiDialogWindow* d = shown();
    ASSERT_NE(d, nullptr);
    QObject* qlo = child(d, "qloOption");
    ASSERT_NE(qlo, nullptr);
    EXPECT_FALSE(qlo->property("enabled").toBool());
    EXPECT_EQ(qlo->property("text").toString(), "Automatically download using Qelmora");
    ASSERT_NE(child(d, "manualOption"), nullptr);
    EXPECT_EQ(child(d, "manualOption")->property("text").toString(), "Manually download from our official page");
    // Without the launcher the manual option is preselected, so Continue can be pressed without
    // choosing anything first.
    EXPECT_EQ(d->property("pSelectedOption").toString(), "secondary");
    pressContinue(d);
    EXPECT_EQ(opened_, std::vector<std::string>{"https://get.example/racer"});
    EXPECT_TRUE(disktest::toolRuns().empty());
    EXPECT_EQ(plrfake::callsOf("popup("),
              (Calls{"popup(image_preference|impression|com.example.racer||)",
                     "popup(image_preference|continue_clicked|com.example.racer|https://get.example/racer|website)"}));
    EXPECT_FALSE(d->isVisible());
}

TEST_F(PlrAppImagePreferenceTest, AnAddressThatIsNoWebPageIsNotOpened) {
    // The capture has to exist before Continue is pressed, as the refusal is logged during that
    // press.
    tvxtest::LogCapture log;
    plrShowAppImagePreferenceWindow("com.example.file", g_plr->mainWindow);
    UiDialogWindow* d = shown();
    ASSERT_NE(d, nullptr);
    pressContinue(d);
    // The list accepts the file address and the window opens normally; the scheme is checked only
    // when the link is about to be opened.
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "refused to open a link of scheme \"file\""));
}

TEST_F(PlrAppImagePreferenceTest, WithTheLauncherContinueStartsItForThePackage) {
    // Must be written before the window opens: the enabled option and the "primary" preselection
    // checked below both depend on it.
    xregSetString(WIN_HKEY_CURRENT_USER, "SOFTWARE\\Qelmora", "run", kTools + "/qelmora/Qelmora");
    plrShowAppImagePreferenceWindow("com.example.racer", g_plr->mainWindow);
    UiDialogWindow* d = shown();
    ASSERT_NE(d, nullptr);
    QObject* qlo = child(d, "qloOption");
    ASSERT_NE(qlo, nullptr);
    EXPECT_TRUE(qlo->property("enabled").toBool());
    EXPECT_EQ(d->property("pSelectedOption").toString(), "primary");
    pressContinue(d);
    ASSERT_TRUE(tvxtest::pumpUntil([] { return !disktest::toolRuns().empty(); }, std::chrono::seconds(20)));
    EXPECT_EQ(disktest::toolRuns(), (Runs{{"Qelmora", "-fle=com.example.racer"}}));
    EXPECT_TRUE(opened_.empty());
    // Compared with the web case, the address field is empty and the choice is "qlo" instead of
    // "website".
    EXPECT_EQ(plrfake::callsOf("popup("), (Calls{"popup(image_preference|impression|com.example.racer||)",
                                                 "popup(image_preference|continue_clicked|com.example.racer||qlo)"}));

    // The close button: its own row, nothing started.
    plrShowAppImagePreferenceWindow("com.example.racer", g_plr->mainWindow);
    d = shown();
    ASSERT_NE(d, nullptr);
    QMetaObject::invokeMethod(d, "fClose");
    plrtest::settle();
    EXPECT_EQ(plrfake::callsOf("popup(").back(), "popup(image_preference|close_clicked|com.example.racer||)");
    // The single run is the one from Continue above; closing must not add another.
    EXPECT_EQ(disktest::toolRuns().size(), 1u);
}

// Under Xvfb (plr_window_screenshots_xvfb runs it at QT_SCALE_FACTOR 1 and 2).
TEST_F(PlrAppImagePreferenceTest, ScreenshotAdditionalFilesRequired) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a display";
    // The order matters: SetUp() removed the launcher value, so the first pass shows the web
    // variant, and the second pass adds the value and keeps it.
    for (bool launcher : {false, true}) {
        if (launcher) xregSetString(WIN_HKEY_CURRENT_USER, "SOFTWARE\\Qelmora", "run", kTools + "/qelmora/Qelmora");
        plrShowAppImagePreferenceWindow("com.example.racer", g_plr->mainWindow);
        UiDialogWindow* d = shown();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        // 30 rounds of 10 ms give the window at least 300 ms of event handling to finish drawing
        // before the picture is taken.
        for (int i = 0; i < 30; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        // The two passes at factor 1 yield "plr_app_image_preference_web_1x" and
        // "plr_app_image_preference_launcher_1x".
        plrtest::expectScreenshot(d, QStringLiteral("plr_app_image_preference_%1_%2x")
                                         .arg(launcher ? "launcher" : "web")
                                         .arg(plrGetQtScaleFactor()));
        // Closed and destroyed within the pass, otherwise shown() could return the first window
        // again in the second one.
        d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        plrtest::settle();
    }
}

}  // namespace
