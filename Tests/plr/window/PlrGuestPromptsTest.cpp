// The main window's prompts over the guest view, on the real QML: the Google
// sign-in pages' scroll and "Trouble signing in?" buttons (shown as the
// displayed-activity handler says, clicked by hand) and the notice while the
// guest shows an ad of its own.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>

#include <mutex>
#include <vector>

#include "PlrQmlClick.h"
#include "PlrQmlSupport.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "conf/Conf.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "ui/UiLinks.h"

namespace {

// Searches the whole object tree by objectName and returns null if no item has that name. Several
// callers use the result at once, so renaming an item in the QML breaks these tests.
QQuickItem* item(QObject* root, const char* name) { return root->findChild<QQuickItem*>(QString::fromLatin1(name)); }

bool onXcb() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Calls a function of the root QML object by name, with the value wrapped in a QVariant as untyped
// QML parameters require. Events are then processed, so the caller can check the effect straight
// away. The result of the call is ignored: a misspelt name shows up only as a Qt warning and a
// missing effect.
void invoke(const char* function, bool value) {
    QMetaObject::invokeMethod(g_plr->qmlRoot, function, Q_ARG(QVariant, value));
    plrtest::settle();
}

class PlrGuestPromptsTest : public plrfake::RecordingTest {
protected:
    static void SetUpTestSuite() { plrtest::startWindow(); }
    void SetUp() override {
        RecordingTest::SetUp();
        g_plr->mainWindow->show();
        // Collects the links instead of opening a browser. The function holds a pointer to the
        // fixture, so TearDown has to remove it before the fixture goes. The lock protects the
        // list should the opener run on another thread.
        uiSetUrlOpener([this](const QUrl& url) {
            std::lock_guard lock(mutex);
            urls.push_back(url);
        });
        plrtest::settle();
    }
    void TearDown() override {
        // The QML root is shared by the suite, so each prompt is switched off here even if a test
        // stopped halfway.
        invoke("fShowSignInScrollBtn", false);
        invoke("fShowTroubleSigningInBtn", false);
        invoke("fShowInterstitialAdsInfo", false);
        uiSetUrlOpener({});
        RecordingTest::TearDown();
    }
    std::mutex mutex;
    std::vector<QUrl> urls;
};

TEST_F(PlrGuestPromptsTest, SignInButtonsFollowTheDisplayedActivityAndAnswerTheirClicks) {
    EXPECT_EQ(plrqml::shownWindow(QStringLiteral("signInButtonsWindow")), nullptr);
    invoke("fShowSignInScrollBtn", true);
    QQuickWindow* buttons = plrqml::waitForWindow(QStringLiteral("signInButtonsWindow"));
    ASSERT_NE(buttons, nullptr);
    EXPECT_TRUE(item(buttons, "signInScrollButton")->isVisible());
    // Both buttons live in one window but are switched separately; asking for one must not bring
    // up the other.
    EXPECT_FALSE(item(buttons, "troubleSigningInButton")->isVisible());
    // Over the guest view's bottom edge, inside the main window.
    const QRect main = g_plr->mainWindow->geometry();
    EXPECT_TRUE(main.contains(buttons->geometry())) << buttons->geometry().x() << "," << buttons->geometry().y();
    // Drops the calls made while the window opened, so the check below sees the click alone.
    plrfake::clear();
    plrqml::click(item(buttons, "signInScrollButton"));
    EXPECT_EQ(plrfake::callsOf("imapMouse("), std::vector<std::string>{"imapMouse(0,14,50,50,-200)"});

    invoke("fShowTroubleSigningInBtn", true);
    EXPECT_TRUE(item(buttons, "troubleSigningInButton")->isVisible());
    EXPECT_EQ(plrfake::callsOf("legacyMisc(trouble_signing_in_shown"),
              std::vector<std::string>{"legacyMisc(trouble_signing_in_shown||||||||)"});
    invoke("fShowTroubleSigningInBtn", true);  // still shown: counted once
    // The configuration outlives the test, so the old address is kept and put back after the click
    // has been checked.
    const std::string cloud = confGetString("tvx.tarvix_cloud_url");
    ASSERT_EQ(confSetString("tvx.tarvix_cloud_url", "https://cloud.example.com"), 0);
    // callsOf() is given the start of a log line here, so the count does not depend on the fields
    // that follow.
    EXPECT_EQ(plrfake::callsOf("legacyMisc(trouble_signing_in_shown").size(), 1u);
    plrqml::click(item(buttons, "troubleSigningInButton"));
    EXPECT_EQ(plrfake::callsOf("legacyMisc(trouble_signing_in_clicked").size(), 1u);
    {
        // The lock ends with this block. The steps after it process events, and the opener takes
        // the same mutex.
        std::lock_guard lock(mutex);
        ASSERT_EQ(urls.size(), 1u);
        EXPECT_TRUE(urls[0].toString().contains(QStringLiteral("google_signin_help")))
            << urls[0].toString().toStdString();
    }
    confSetString("tvx.tarvix_cloud_url", cloud);
    // Another activity: both go.
    invoke("fShowSignInScrollBtn", false);
    invoke("fShowTroubleSigningInBtn", false);
    EXPECT_FALSE(buttons->isVisible());
}

TEST_F(PlrGuestPromptsTest, TheGuestsAdNoticeComesOnceAndGoesWithItsAd) {
    const QRect before = g_plr->mainWindow->geometry();
    // A height of 460 is above the 260 pixels the notice needs.
    g_plr->mainWindow->setGeometry(40, 40, 720, 460);
    plrtest::settle();
    invoke("fShowInterstitialAdsInfo", true);
    invoke("fShowInterstitialAdsInfo", true);
    QQuickWindow* notice = plrqml::waitForWindow(QStringLiteral("interstitialAdsInfoWindow"));
    ASSERT_NE(notice, nullptr);
    int shown = 0;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        shown += w->isVisible() && w->objectName() == QLatin1String("interstitialAdsInfoWindow");
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(g_plr->mainWindow->geometry().contains(notice->geometry()));
    // Its link explains the ads.
    QQuickItem* link = item(notice, "interstitialAdsInfoLink");
    ASSERT_NE(link, nullptr);
    // Raises the link's signal directly, so the test does not depend on where the fonts and the
    // text layout put the link.
    QMetaObject::invokeMethod(link, "linkActivated", Q_ARG(QString, QStringLiteral("about")));
    plrtest::settle();
    EXPECT_EQ(plrfake::callsOf("androidAds(").size(), 1u);
    EXPECT_NE(plrqml::waitForWindow(QStringLiteral("adsInfoPrompt")), nullptr);
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fCloseAllChildWindows");
    invoke("fShowInterstitialAdsInfo", false);
    // Waits for the window to go, since it need not have vanished when the call returns.
    EXPECT_TRUE(plrqml::waitGone(QStringLiteral("interstitialAdsInfoWindow")));

    // A window of 260 pixels or less gets no notice.
    g_plr->mainWindow->setHeight(250);
    plrtest::settle();
    invoke("fShowInterstitialAdsInfo", true);
    EXPECT_EQ(plrqml::shownWindow(QStringLiteral("interstitialAdsInfoWindow")), nullptr);
    // Withdraws the request before the window grows back, so that no notice is still wanted at the
    // old size.
    invoke("fShowInterstitialAdsInfo", false);
    g_plr->mainWindow->setGeometry(before);
    plrtest::settle();
}

TEST_F(PlrGuestPromptsTest, ScreenshotGuestPrompts) {
    if (!onXcb()) GTEST_SKIP() << "needs a display";
    const QRect before = g_plr->mainWindow->geometry();
    // A fixed size keeps the pictures comparable from run to run.
    g_plr->mainWindow->setGeometry(40, 40, 720, 460);
    plrtest::settle();
    invoke("fShowSignInScrollBtn", true);
    invoke("fShowTroubleSigningInBtn", true);
    QQuickWindow* buttons = plrqml::waitForWindow(QStringLiteral("signInButtonsWindow"));
    ASSERT_NE(buttons, nullptr);
    plrqml::pause();
    plrtest::expectScreenshot(buttons, plrqml::scaled("plr_signin_buttons"));
    invoke("fShowInterstitialAdsInfo", true);
    QQuickWindow* notice = plrqml::waitForWindow(QStringLiteral("interstitialAdsInfoWindow"));
    ASSERT_NE(notice, nullptr);
    plrqml::pause();
    plrtest::expectScreenshot(notice, plrqml::scaled("plr_guest_ad_notice"));
    g_plr->mainWindow->setGeometry(before);
}

}  // namespace
