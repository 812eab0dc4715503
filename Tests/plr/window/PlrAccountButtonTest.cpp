// The top bar's account button on the real QML and the real cloud-gaming
// backend: shown with the currency on, its sign-in pop-up starts the currency
// sign-in, its sign-out pop-up shows the account and signs it out; the
// browser-check prompt. No service client exists here, so the sign-in stops at
// its first step.
#include <gtest/gtest.h>

#include <QPointer>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "PlrQmlSupport.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "conf/Conf.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrLumio.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"

namespace {

// findChild() searches the whole tree below root and gives null when no item has that name, so a
// renamed QML item surfaces as a null pointer here; click() asserts against it.
QQuickItem* item(QObject* root, const char* name) { return root->findChild<QQuickItem*>(QString::fromLatin1(name)); }

// A failed ASSERT in a helper returns from the helper only, so the calling test carries on and
// fails at its next check. The centre is computed in the item's own coordinates and mapped to the
// scene, because mouseClick() wants a position in the window.
void click(QQuickItem* target) {
    ASSERT_NE(target, nullptr);
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(target->window(), Qt::LeftButton, {}, centre.toPoint());
}

// Splits the suite in two: the click test skips itself on xcb, and the screenshot tests skip
// themselves everywhere else.
bool onXcb() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Gives each scale factor its own reference image: "plr_account_signin_popup" at factor 2 becomes
// "plr_account_signin_popup_2x".
QString scaled(const char* name) {
    return QStringLiteral("%1_%2x").arg(QLatin1String(name)).arg(plrGetQtScaleFactor());
}

class PlrAccountButtonTest : public plrfake::RecordingTest {
protected:
    static void SetUpTestSuite() { plrtest::startWindow(); }
    void SetUp() override {
        RecordingTest::SetUp();
        // The feature goes on and the account values are emptied before the window is shown, so
        // each test begins signed out whatever the previous one stored.
        confSetBool("tvx.feature.pebcoin", true);
        for (const char* key : {"lumio_username", "lumio_email", "lumio_userAvatarUrl"}) confSetInstanceString(key, "");
        confSetInstanceBool("pebcoin_signin_completed", false);
        g_plr->mainWindow->show();
        topbar = g_plr->mainWindow->findChild<QObject*>(QStringLiteral("topbar"));
        ASSERT_NE(topbar, nullptr);
        // Untyped QML function parameters are QVariants to the meta-object system, so plain bools
        // have to be wrapped or the call finds no matching method. TearDown() makes the same call
        // with the second value false.
        QMetaObject::invokeMethod(topbar, "fToggleTopbarIconAfterBoot", Q_ARG(QVariant, false), Q_ARG(QVariant, true));
        plrtest::settle();
    }
    void TearDown() override {
        // Pop-ups and child windows are closed first and the icon toggle and the feature are
        // turned back after that; settling lets the closing finish before the base fixture tears
        // down.
        QMetaObject::invokeMethod(topbar, "fCloseAllPopups");
        QMetaObject::invokeMethod(g_plr->qmlRoot, "fCloseAllChildWindows");
        QMetaObject::invokeMethod(topbar, "fToggleTopbarIconAfterBoot", Q_ARG(QVariant, false), Q_ARG(QVariant, false));
        confSetBool("tvx.feature.pebcoin", false);
        plrtest::settle();
        RecordingTest::TearDown();
    }
    // Looked up again for every test and owned by the QML side, never by the fixture.
    QObject* topbar = nullptr;
};

// Clicked on the offscreen platform: under a bare X server the pop-ups' focus rule closes them
// before a synthesized click reaches them (the running player is clicked with real X input).
TEST_F(PlrAccountButtonTest, SigninPopupStartsTheCurrencySigninAndSignoutPopupSignsOut) {
    if (onXcb()) GTEST_SKIP() << "clicked offscreen";
    QQuickItem* button = item(topbar, "lumioAccountButton");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    click(button);
    // A QPointer turns null when the window is destroyed, which is what the wait further down
    // relies on; a raw pointer could not show it.
    QPointer<QQuickWindow> signin = plrqml::waitForWindow(QStringLiteral("lumioAccountSigninPopup"));
    ASSERT_NE(signin, nullptr);
    plrtest::settle();
    click(item(signin, "lumioLoginButton"));
    plrtest::settle();
    // The sign-in gets no further than remembering where it was started from, so this source text
    // is the proof that the pop-up's button reached the backend.
    EXPECT_EQ(g_plr->lumioBackend->pLinkAccountSource(), QStringLiteral("topbar_account"));
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return signin.isNull(); })) << "the pop-up goes as it closes";

    // Stands in for a completed sign-in by writing its results straight to the instance settings.
    // With the completed flag true, the same button now leads to the sign-out pop-up instead of
    // the sign-in one.
    confSetInstanceString("lumio_username", "Ada Player");
    confSetInstanceString("lumio_email", "ada.player@example.com");
    confSetInstanceBool("pebcoin_signin_completed", true);
    click(button);
    QQuickWindow* signout = plrqml::waitForWindow(QStringLiteral("lumioAccountSignoutPopup"));
    ASSERT_NE(signout, nullptr);
    plrtest::settle();
    EXPECT_EQ(item(signout, "lumioAccountName")->property("text").toString(), QStringLiteral("Ada Player"));
    EXPECT_EQ(item(signout, "lumioAccountEmail")->property("text").toString(),
              QStringLiteral("ada.player@example.com"));
    click(item(signout, "lumioSignOutRow"));
    // Polled rather than read once, so the test does not depend on the sign-out finishing inside
    // the click. The e-mail is compared only after the flag has dropped.
    EXPECT_TRUE(tvxtest::pumpUntil([] { return !confGetInstanceBool("pebcoin_signin_completed"); }));
    EXPECT_EQ(confGetInstanceString("lumio_email"), "");
}

TEST_F(PlrAccountButtonTest, ScreenshotAccountPopups) {
    if (!onXcb()) GTEST_SKIP() << "needs a display";
    QMetaObject::invokeMethod(topbar, "fOpenLumioAccountSigninPopup");
    QQuickWindow* signin = plrqml::waitForWindow(QStringLiteral("lumioAccountSigninPopup"));
    ASSERT_NE(signin, nullptr);
    plrtest::settle();
    plrtest::expectScreenshot(signin, scaled("plr_account_signin_popup"));
    QMetaObject::invokeMethod(topbar, "fOpenLumioAccountSigninPopup");  // toggles: closes it
    plrtest::settle();
    // The completed flag stays false here: the pop-up is opened by its own function, not through
    // the button, so only the two texts it displays need values.
    confSetInstanceString("lumio_username", "Ada Player");
    confSetInstanceString("lumio_email", "ada.player@example.com");
    QMetaObject::invokeMethod(topbar, "fOpenLumioAccountSignoutPopup");
    QQuickWindow* signout = plrqml::waitForWindow(QStringLiteral("lumioAccountSignoutPopup"));
    ASSERT_NE(signout, nullptr);
    plrtest::settle();
    plrtest::expectScreenshot(signout, scaled("plr_account_signout_popup"));
}

TEST_F(PlrAccountButtonTest, ScreenshotCheckBrowserPrompt) {
    if (!onXcb()) GTEST_SKIP() << "needs a display";
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowCheckBrowserDialog", Q_ARG(QVariant, QStringLiteral("pebcoin")));
    // A second call while it is open opens no second prompt.
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowCheckBrowserDialog", Q_ARG(QVariant, QStringLiteral("pebcoin")));
    QQuickWindow* prompt = plrqml::waitForWindow(QStringLiteral("lumioCheckBrowserDialog"));
    ASSERT_NE(prompt, nullptr);
    plrtest::settle();
    int shown = 0;
    // Each comparison adds 0 or 1. Testing visibility as well as the name keeps a hidden window of
    // the same name out of the count.
    for (QWindow* w : QGuiApplication::topLevelWindows())
        shown += w->isVisible() && w->objectName() == QLatin1String("lumioCheckBrowserDialog");
    EXPECT_EQ(shown, 1);
    plrtest::expectScreenshot(prompt, scaled("plr_check_browser_prompt"));
}

}  // namespace
