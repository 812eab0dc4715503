// The currency's windows on the real QML and the real cloud-gaming backend: the
// top bar's currency button and pop-up (introduction with its fallbacks, balance,
// offers), the purchase-reward pop-up and its 30-s end, the gift-card windows with
// their code check and answers, and the sign-in windows. No cloud runs here, so
// the backend's data is applied directly as its replies would apply it.
#include <gtest/gtest.h>

#include <QCursor>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <boost/json.hpp>

#include <algorithm>
#include <functional>

#include "PlrQmlClick.h"
#include "PlrQmlSupport.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrLumio.h"
#include "plr/PlrLumioCurrency.h"
#include "plr/PlrPayloadCipher.h"
#include "plr/PlrWindow.h"
#include "plr/lumio/LumioCurrencyInt.h"
#include "plr/window/PlrUi.h"

using namespace std::chrono_literals;

// A cloud that takes the claims and gift cards it is given and answers none (until the test does):
// without it nothing is sent here, as no cloud runs.
namespace {
// Chooses between the two answers hold() can give. While false a request is refused on the spot
// and its callback dropped; while true it counts as sent and stays open. It is shared by the whole
// test program, so a case that sets it has to set it back.
bool g_cloudHolds = false;
// Callbacks of the requests taken so far, each owned here from the moment hold() moves it in until
// the test moves it out to play the cloud's answer.
std::vector<CldResponseCallback> g_held;
// A return of 1 tells the caller that nothing was sent; 0 means the request is on its way and the
// answer will come through the callback, which is now in g_held.
int hold(CldResponseCallback callback) {
    if (!g_cloudHolds) return 1;
    g_held.push_back(std::move(callback));
    return 0;
}
}  // namespace
// Defined between the two unnamed namespaces on purpose: inside one it would have internal
// linkage, and the backend's calls from other source files could not reach it. The arguments are
// ignored, as the test decides what is answered.
int cldClaimPebcoinRewards(const std::string&, int64_t, CldResponseCallback callback) {
    return hold(std::move(callback));
}
// Works like the claim above. The gift code is not looked at, so even a well-formed code gets an
// answer only when the test gives one.
int cldClaimPebcoinGiftCode(const std::string&, const std::string&, CldResponseCallback callback) {
    return hold(std::move(callback));
}

namespace {

// Searches the whole QObject tree below root and gives null when the name is missing or belongs to
// something that is not a QQuickItem. Most callers dereference the result directly, so the names
// used here must match the objectName values in the QML.
QQuickItem* item(QObject* root, const char* name) { return root->findChild<QQuickItem*>(QString::fromLatin1(name)); }
// For things without a visual side, such as a QML Timer, which item() would not find, and for
// places where a property is all that is needed.
QObject* object(QObject* root, const char* name) { return root->findChild<QObject*>(QString::fromLatin1(name)); }
QString text(QObject* root, const char* name) {
    QObject* o = object(root, name);
    return o ? o->property("text").toString() : QStringLiteral("<none>");
}

// True when Qt runs on its X11 plugin. Under another platform plugin, such as offscreen, the
// screenshot case is skipped.
bool onXcb() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Puts the scale factor into the name of the reference picture, so each scale is compared with its
// own: plr_pebcoin_gift_card at factor 2 becomes plr_pebcoin_gift_card_2x.
QString scaled(const char* name) {
    return QStringLiteral("%1_%2x").arg(QLatin1String(name)).arg(plrGetQtScaleFactor());
}

// Offers as the backend lists them (the cipher has no passphrase here: ids and types stay empty).
boost::json::value offers() {
    // The two offers differ on purpose. The first has a button text and a terms link; the second
    // has both empty and no terms summary, so one list covers the shown and the hidden state of
    // each control.
    return boost::json::parse(R"([
        {"reward_value_text": "50", "description": "Play Arcade Rush for 30 minutes", "reward_btn_text": "Play",
         "reward_tnc_url": "https://terms.test/a", "reward_tnc_summary": "Within 7 days", "reward_app_pkg": "com.arcade.rush",
         "reward_action_type": "InstallPlay", "reward_icon": "qrcAssets/Controller.svg"},
        {"reward_value_text": "5%", "description": "Cash back in Space Miner", "reward_btn_text": "",
         "reward_tnc_url": "", "reward_app_pkg": "com.space.miner", "reward_icon": "qrcAssets/Cashback.svg"}])");
}

// All cases share one started window, one configuration and one backend. SetUp therefore brings
// these to a known state, and TearDown closes what a case opened, even when a failed ASSERT ended
// it early.
class PlrPebcoinWindowsTest : public plrfake::RecordingTest {
protected:
    static void SetUpTestSuite() { plrtest::startWindow(); }
    // Leaves the currency on, the sign-in not completed, no red dot stored, and no introduction
    // texts or offers. Cases rely on this start and change just what they test.
    void SetUp() override {
        RecordingTest::SetUp();
        // Set anew for each case, since some cases switch the currency off halfway and TearDown
        // does so at the end.
        confSetBool("tvx.feature.pebcoin", true);
        confSetInstanceBool("pebcoin_signin_completed", false);
        confSetInstanceBool("show_pebcoin_rewards_red_dot_onboarding", false);
        g_plr->mainWindow->show();
        topbar = object(g_plr->mainWindow, "topbar");
        ASSERT_NE(topbar, nullptr);
        // Functions written in QML take their untyped parameters as QVariant, so the booleans are
        // wrapped; a plain bool argument would not match the method's signature and the call would
        // fail. TearDown calls the same function with false for both.
        QMetaObject::invokeMethod(topbar, "fToggleTopbarIconAfterBoot", Q_ARG(QVariant, false), Q_ARG(QVariant, true));
        lumio = g_plr->lumioBackend;
        // Empty data wipes what the previous case applied. An empty object also makes the pop-up
        // fall back to its built-in introduction.
        lumio->applyPebcoinIntroData(boost::json::object());
        lumio->applyPebcoinUserRewards(boost::json::array());
        plrtest::settle();
    }
    void TearDown() override {
        QMetaObject::invokeMethod(topbar, "fCloseAllPopups");
        QMetaObject::invokeMethod(g_plr->qmlRoot, "fCloseAllChildWindows");
        // Sweeps up windows that the two close functions above may not cover. It goes by the start
        // of the object name, so a new currency window needs a name beginning with pebcoin to be
        // closed here.
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->objectName().startsWith(QLatin1String("pebcoin"))) w->close();
        QMetaObject::invokeMethod(topbar, "fToggleTopbarIconAfterBoot", Q_ARG(QVariant, false), Q_ARG(QVariant, false));
        confSetBool("tvx.feature.pebcoin", false);
        plrtest::settle();
        // Waits for the pop-up to be really gone, so that the next case does not find the old one
        // when it asks for a new one.
        plrqml::waitGone(QStringLiteral("pebcoinRewardsPopup"));
        RecordingTest::TearDown();
    }
    // Opens the pop-up on the given tab, "balance" or "rewards". The QML function is a toggle, so
    // the pop-up must be closed beforehand: called while it shows, this would close it. Callers
    // check the result for null before using it.
    QQuickWindow* openPopup(const char* tab) {
        QMetaObject::invokeMethod(topbar, "fOpenPebcoinRewardsPopup", Q_ARG(QVariant, QString::fromLatin1(tab)));
        QQuickWindow* popup = plrqml::waitForWindow(QStringLiteral("pebcoinRewardsPopup"));
        plrtest::settle();
        return popup;
    }
    // Looked up again in every SetUp and not owned here; the same holds for the backend pointer
    // below.
    QObject* topbar = nullptr;
    LumioBackend* lumio = nullptr;
};

// With the sign-in not completed, the balance tab shows the introduction in place of the balance.
// Empty cloud data then has to bring up the built-in texts.
TEST_F(PlrPebcoinWindowsTest, IntroWithEmptyTextsShowsTheBuiltInIntroduction) {
    QQuickWindow* popup = openPopup("balance");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(item(popup, "pebcoinIntro")->isVisible());
    EXPECT_FALSE(item(popup, "pebcoinBalance")->isVisible());
    EXPECT_EQ(text(popup, "pebcoinIntroTitle"), QStringLiteral("Introducing pebCoin"));
    EXPECT_EQ(text(popup, "pebcoinIntroDescription"), QStringLiteral("The gaming currency you’ve been waiting for."));
    EXPECT_EQ(text(popup, "pebcoinIntroLink"), QStringLiteral("Read More"));
    EXPECT_EQ(object(popup, "pebcoinPrimaryOffer")->property("pIcon").toString(),
              QStringLiteral("qrcAssets/Cashback.svg"));
    EXPECT_EQ(object(popup, "pebcoinSecondaryOffer")->property("pText").toString(), QStringLiteral("Earn as you play"));
    // The login header exists as two items, one for the cloud's text and one built in, and exactly
    // one of them is expected to show. The checks below look for parts of the text, as the
    // built-in header holds both phrases in one string.
    EXPECT_TRUE(item(popup, "pebcoinLoginHeaderFallback")->isVisible());
    EXPECT_FALSE(item(popup, "pebcoinLoginHeader")->isVisible());
    EXPECT_TRUE(text(popup, "pebcoinLoginHeaderFallback").contains(QStringLiteral("Win upto")));
    EXPECT_TRUE(text(popup, "pebcoinLoginHeaderFallback").contains(QStringLiteral("10 pebCoin")));
    EXPECT_EQ(text(popup, "pebcoinLoginBody"), QStringLiteral("on your first login."));
    // The conversion line has no built-in text, so without cloud data it stays hidden rather than
    // showing empty.
    EXPECT_FALSE(item(popup, "pebcoinConversion")->isVisible());

    // The cloud's texts replace the built-in ones.
    lumio->applyPebcoinIntroData(boost::json::parse(
        R"({"title": "Hello <b>coins</b>", "conversion_text": "100 = 1 USD", "login_offer": {"header_subtext": "25 pebCoin"}})"));
    // The pop-up stays open while the data changes, so what follows shows that its contents follow
    // the backend without being opened again.
    plrtest::settle();
    // The text property gives back the source string, so the tags are part of the expected value
    // however the title is drawn.
    EXPECT_EQ(text(popup, "pebcoinIntroTitle"), QStringLiteral("Hello <b>coins</b>"));
    EXPECT_TRUE(item(popup, "pebcoinConversion")->isVisible());
    EXPECT_TRUE(item(popup, "pebcoinLoginHeader")->isVisible());
    EXPECT_FALSE(item(popup, "pebcoinLoginHeaderFallback")->isVisible());
}

TEST_F(PlrPebcoinWindowsTest, PopupTogglesAndTheRewardsTabClearsTheRedDotForGood) {
    // The red dot has two sides, the stored instance flag and the property on the top bar. Both
    // are set here, and both are checked after the rewards tab has opened.
    confSetInstanceBool("show_pebcoin_rewards_red_dot_onboarding", true);
    topbar->setProperty("pRewardsRedDot", true);
    QQuickWindow* popup = openPopup("balance");
    ASSERT_NE(popup, nullptr);
    // The inner lookup starts at the rewards tab, which ties the dot to that tab and not merely to
    // the pop-up.
    EXPECT_TRUE(item(item(popup, "pebcoinRewardsTab"), "pebcoinRedDot")->isVisible());
    // Asked again while it shows, the pop-up closes.
    QMetaObject::invokeMethod(topbar, "fOpenPebcoinRewardsPopup", Q_ARG(QVariant, QStringLiteral("balance")));
    EXPECT_TRUE(plrqml::waitGone(QStringLiteral("pebcoinRewardsPopup")));
    // Opening and closing the balance tab must leave the flag alone; only seeing the rewards
    // clears it.
    EXPECT_TRUE(confGetInstanceBool("show_pebcoin_rewards_red_dot_onboarding"));

    popup = openPopup("rewards");
    ASSERT_NE(popup, nullptr);
    // Opening directly on the rewards tab is enough, with no click on the tab. As the stored flag
    // is cleared too, the dot does not depend on the top bar's property alone.
    EXPECT_FALSE(confGetInstanceBool("show_pebcoin_rewards_red_dot_onboarding"));
    EXPECT_FALSE(topbar->property("pRewardsRedDot").toBool());
    // SetUp applied an empty list of offers, so the tab shows its placeholder.
    EXPECT_TRUE(item(popup, "pebcoinNoOffers")->isVisible());
}

TEST_F(PlrPebcoinWindowsTest, OffersShowTheirButtonAndTermsOnlyWhenGiven) {
    lumio->applyPebcoinUserRewards(offers());
    QQuickWindow* popup = openPopup("rewards");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(item(popup, "pebcoinNoOffers")->isVisible());
    QList<QQuickItem*> rows;
    // Follows the visual tree through childItems(), because rows a QML view creates from its model
    // need not be QObject children of the pop-up, and findChild would return a single match
    // anyway. It is a std::function so that the lambda can call itself.
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
        for (QQuickItem* child : at->childItems()) {
            if (child->objectName() == QLatin1String("pebcoinOffer")) rows << child;
            walk(child);
        }
    };
    walk(popup->contentItem());
    ASSERT_EQ(rows.size(), 2);
    // The order of child items need not be the order on the screen, so the rows are sorted from
    // top to bottom. Each y is relative to the row's parent, which makes the comparison valid for
    // rows that share one parent.
    std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    // After sorting, rows[0] is the offer with "Play" and a terms link, and rows[1] the one with
    // both empty.
    EXPECT_TRUE(item(rows[0], "pebcoinOfferButton")->isVisible());
    EXPECT_TRUE(item(rows[0], "pebcoinKnowMore")->isVisible());
    EXPECT_FALSE(item(rows[1], "pebcoinOfferButton")->isVisible());
    EXPECT_FALSE(item(rows[1], "pebcoinKnowMore")->isVisible());
}

TEST_F(PlrPebcoinWindowsTest, PurchaseRewardPopupGoesByItselfAfterThirtySeconds) {
    // Created without a parent and deleted by the test. The QML side works with the same object,
    // so it has to outlive the pop-up and the second call below.
    auto* data = new PebcoinRewardSuccessData(QStringLiteral("You won"), QStringLiteral("For your purchase"), 25);
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowPebcoinIapRewardDialog", Q_ARG(QVariant, true),
                              Q_ARG(QVariant, QVariant::fromValue<QObject*>(data)));
    QQuickWindow* popup = plrqml::waitForWindow(QStringLiteral("pebcoinIapRewardPopup"));
    ASSERT_NE(popup, nullptr);
    // The reward may appear in the middle of a game, so the pop-up must not take the keyboard
    // focus.
    EXPECT_TRUE(popup->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_EQ(text(popup, "pebcoinIapRewardTitle"), QStringLiteral("You won"));
    EXPECT_TRUE(item(popup, "pebcoinLoginToClaimButton")->isVisible());
    QObject* timer = object(popup, "pebcoinIapRewardTimer");
    ASSERT_NE(timer, nullptr);
    // The interval, the running state and the single shot are checked as properties, and the end
    // is then set off by emitting the timer's signal. Together they cover the 30 seconds without
    // waiting for them.
    EXPECT_EQ(timer->property("interval").toInt(), 30000);
    EXPECT_TRUE(timer->property("running").toBool());
    EXPECT_FALSE(timer->property("repeat").toBool());
    QMetaObject::invokeMethod(timer, "triggered");
    EXPECT_TRUE(plrqml::waitGone(QStringLiteral("pebcoinIapRewardPopup")));
    // A failed claim shows nothing.
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowPebcoinIapRewardDialog", Q_ARG(QVariant, false),
                              Q_ARG(QVariant, QVariant::fromValue<QObject*>(data)));
    plrtest::settle();
    EXPECT_EQ(plrqml::shownWindow(QStringLiteral("pebcoinIapRewardPopup")), nullptr);
    delete data;
}

TEST_F(PlrPebcoinWindowsTest, GiftCodeNeedsNoBlanksAndTheAnswersShowInTheWindow) {
    QMetaObject::invokeMethod(topbar, "fShowPebcoinAddGiftCardDialog");
    QQuickWindow* window = plrqml::waitForWindow(QStringLiteral("pebcoinGiftCardWindow"));
    ASSERT_NE(window, nullptr);
    plrtest::settle();
    QObject* field = object(window, "pebcoinGiftCodeField");
    QQuickItem* add = item(window, "pebcoinAddToAccountButton");
    // Blanks are tried in the middle, at the front and as a tab. An empty field is refused as
    // well, while a hyphen is allowed.
    const std::pair<const char*, bool> codes[] = {
        {"", false}, {"AB CD", false}, {" ABCD", false}, {"AB\tCD", false}, {"ABCD-1234", true}};
    for (const auto& [code, valid] : codes) {
        field->setProperty("text", QString::fromLatin1(code));
        plrtest::settle();
        EXPECT_EQ(add->isEnabled(), valid) << code;
    }
    // With the currency switched off (another instance's reload) the click is answered at once:
    // the window offers its button and its close again.
    confSetBool("tvx.feature.pebcoin", false);
    plrqml::click(add);
    plrtest::settle();
    EXPECT_EQ(text(window, "pebcoinGiftCardHint"), QStringLiteral("Something went wrong. Please try again."));
    EXPECT_TRUE(add->isVisible());
    EXPECT_TRUE(item(window, "pebcoinCloseButton")->isEnabled());
    // Busy, as while the cloud answers:
    window->setProperty("pBusy", true);
    plrtest::settle();
    EXPECT_FALSE(add->isVisible());
    EXPECT_TRUE(item(window, "pebcoinGiftCardBusy")->isVisible());
    EXPECT_FALSE(item(window, "pebcoinCloseButton")->isEnabled());
    // The answer goes through the root's function, the way a reply would. The window that is
    // already open must take the message as its hint and end its busy state, so the player can try
    // again.
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowPebcoinRedeemGiftCardDialog", Q_ARG(QVariant, false),
                              Q_ARG(QVariant, QStringLiteral("This gift card code is invalid or expired.")));
    plrtest::settle();
    EXPECT_EQ(text(window, "pebcoinGiftCardHint"), QStringLiteral("This gift card code is invalid or expired."));
    EXPECT_TRUE(add->isVisible());
    EXPECT_TRUE(item(window, "pebcoinCloseButton")->isEnabled());
    // On success the message is empty, as the result is shown in a window of its own: the entry
    // window has to go and the success window to come.
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowPebcoinRedeemGiftCardDialog", Q_ARG(QVariant, true),
                              Q_ARG(QVariant, QString()));
    EXPECT_TRUE(plrqml::waitGone(QStringLiteral("pebcoinGiftCardWindow")));
    QQuickWindow* success = plrqml::waitForWindow(QStringLiteral("pebcoinGiftCardSuccessWindow"));
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(text(success, "pebcoinHeadline"), QStringLiteral("Congratulations!"));
}

TEST_F(PlrPebcoinWindowsTest, SigninWindowsEndInTheirRewardWindow) {
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowPebcoinSigninSuccessfulDialog");
    // The second request comes while the first window may still be opening, and must not lead to a
    // second window.
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowPebcoinSigninSuccessfulDialog");
    QQuickWindow* signin = plrqml::waitForWindow(QStringLiteral("pebcoinSigninSuccessWindow"));
    ASSERT_NE(signin, nullptr);
    int shown = 0;
    // Counts over all top-level windows, since waitForWindow hands back just one and would hide a
    // duplicate. Hidden windows can still be in this list, hence the test for visibility.
    for (QWindow* w : QGuiApplication::topLevelWindows())
        shown += w->isVisible() && w->objectName() == QLatin1String("pebcoinSigninSuccessWindow");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(text(signin, "pebcoinHeadline"), QStringLiteral("Login successful"));
    signin->setProperty("pBusy", true);
    plrtest::settle();
    EXPECT_FALSE(item(signin, "pebcoinCloseButton")->isEnabled());
    // No wait outlives its bound: then the close is back (a cloud that never answers cannot lock the player).
    signin->setProperty("pBusyBoundMs", 200);
    // The busy state is already on from the step above, so it is switched off and on again: the
    // new wait then starts with the bound of 200 ms. The three seconds allowed below leave ample
    // room for a slow machine.
    signin->setProperty("pBusy", false);
    signin->setProperty("pBusy", true);
    plrtest::settle();
    EXPECT_FALSE(item(signin, "pebcoinCloseButton")->isEnabled());
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return item(signin, "pebcoinCloseButton")->isEnabled(); }, 3s));
    signin->setProperty("pBusy", false);

    // One way the sign-in can end, with the headline and button text the reward window must then
    // show.
    struct Case {
        bool success;
        bool withPurchases;
        const char* headline;
        const char* button;
    };
    // The amount is expected for the first row alone: success without purchases. A success with
    // purchases and a failure both leave it out.
    const Case cases[] = {{true, false, "Congratulations!\nYou won", "Claim reward"},
                          {true, true, "Congratulations!", "Okay"},
                          {false, false, "Better luck next time", "Continue"}};
    for (const Case& c : cases) {
        auto* data = new PebcoinRewardSuccessData(QString(), QStringLiteral("For logging in"), 10);
        QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowPebcoinSigninRewardDialog", Q_ARG(QVariant, c.success),
                                  Q_ARG(QVariant, QVariant::fromValue<QObject*>(data)),
                                  Q_ARG(QVariant, c.withPurchases));
        QQuickWindow* reward = plrqml::waitForWindow(QStringLiteral("pebcoinSigninRewardWindow"));
        ASSERT_NE(reward, nullptr);
        // The first pass sees the sign-in window replaced by the reward window; in the later
        // passes it is already gone and this holds at once.
        EXPECT_TRUE(plrqml::waitGone(QStringLiteral("pebcoinSigninSuccessWindow")));
        EXPECT_EQ(text(reward, "pebcoinHeadline"), QString::fromUtf8(c.headline));
        EXPECT_EQ(object(reward, "pebcoinWindowButton")->property("text").toString(), QString::fromLatin1(c.button));
        // The amount item may be absent or merely hidden; both count as not shown, which is why
        // null is tested before visibility.
        EXPECT_EQ(item(reward, "pebcoinAmount") != nullptr && item(reward, "pebcoinAmount")->isVisible(),
                  c.success && !c.withPurchases);
        // The window is closed and awaited before its data is deleted, and before the next pass
        // asks for a window of the same name.
        reward->close();
        plrqml::waitGone(QStringLiteral("pebcoinSigninRewardWindow"));
        delete data;
    }
}

TEST_F(PlrPebcoinWindowsTest, SigninContinueWithTheCurrencySwitchedOffEndsInTheFailureWindow) {
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowPebcoinSigninSuccessfulDialog");
    QQuickWindow* signin = plrqml::waitForWindow(QStringLiteral("pebcoinSigninSuccessWindow"));
    ASSERT_NE(signin, nullptr);
    plrtest::settle();
    // Switched off after the window has opened, so that the click itself meets the disabled
    // currency. The claim must still end in an answer, or the player would be left with a busy
    // window.
    confSetBool("tvx.feature.pebcoin", false);
    plrqml::click(item(signin, "pebcoinWindowButton"));
    QQuickWindow* reward = plrqml::waitForWindow(QStringLiteral("pebcoinSigninRewardWindow"));
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(plrqml::waitGone(QStringLiteral("pebcoinSigninSuccessWindow")));
    EXPECT_EQ(text(reward, "pebcoinHeadline"), QStringLiteral("Better luck next time"));
    EXPECT_TRUE(item(reward, "pebcoinCloseButton")->isEnabled());
    reward->close();
    plrqml::waitGone(QStringLiteral("pebcoinSigninRewardWindow"));
}

// The cloud takes the request and never answers: the spinner ends at the request's bound with the
// failure answer, and an answer after that changes nothing.
TEST_F(PlrPebcoinWindowsTest, AClaimOrGiftCardTheCloudNeverAnswersEndsInItsFailure) {
    // Kept so that the last lines can put the address back for the cases that follow.
    const std::string cloud = confGetString("tvx.tarvix_cloud_url");
    // These settings, with the passphrase below, let the claim and the gift card get as far as the
    // cloud functions at the top. That they did is confirmed by answerLate, which expects one held
    // callback.
    confSetString("tvx.tarvix_cloud_url", "https://cloud.test");
    confSetInstanceBool("pebcoin_signin_completed", true);
    confSetInstanceString("lumio_email", "lu@x.test");
    ASSERT_TRUE(plrSetPayloadPassphrase("0f8a2c4e-1b3d-4f5a-9c7e-2d4b6f8a0c1e"));
    // Shortens the wait to 400 ms so that the case need not sit through the 25000 ms restored at
    // its end.
    lumioSetCurrencyRequestBound(400);
    g_cloudHolds = true;
    g_held.clear();
    // Plays an answer that comes after the bound. Exactly one callback must be held, which also
    // shows that the click sent a single request. The list is emptied before the call, ready for
    // the next request. The condition that stays false keeps events running for the full 500 ms,
    // time for a wrong reaction to show.
    auto answerLate = [](const char* body) {
        ASSERT_EQ(g_held.size(), 1u);
        CldResponseCallback late = std::move(g_held.back());
        g_held.clear();
        late(0, QByteArray(body));
        tvxtest::pumpUntil([] { return false; }, 500ms);
    };

    QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowPebcoinSigninSuccessfulDialog");
    QQuickWindow* signin = plrqml::waitForWindow(QStringLiteral("pebcoinSigninSuccessWindow"));
    ASSERT_NE(signin, nullptr);
    plrtest::settle();
    plrqml::click(item(signin, "pebcoinWindowButton"));
    plrtest::settle();
    // Checked soon after the click, while the request is still within its bound: spinner on, close
    // button off.
    EXPECT_TRUE(item(signin, "pebcoinWindowBusy")->isVisible());
    EXPECT_FALSE(item(signin, "pebcoinCloseButton")->isEnabled());
    QQuickWindow* reward = plrqml::waitForWindow(QStringLiteral("pebcoinSigninRewardWindow"));
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(plrqml::waitGone(QStringLiteral("pebcoinSigninSuccessWindow")));
    EXPECT_EQ(text(reward, "pebcoinHeadline"), QStringLiteral("Better luck next time"));
    EXPECT_TRUE(item(reward, "pebcoinCloseButton")->isEnabled());
    // A success with 25 coins would normally open a winning window. Here the failure is already
    // shown, so there must still be one reward window with its headline unchanged.
    answerLate(R"({"success":true,"data":{"pebcoin_amount_won":25}})");
    int rewards = 0;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        rewards += w->isVisible() && w->objectName() == QLatin1String("pebcoinSigninRewardWindow");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(text(reward, "pebcoinHeadline"), QStringLiteral("Better luck next time"));
    reward->close();
    plrqml::waitGone(QStringLiteral("pebcoinSigninRewardWindow"));

    QMetaObject::invokeMethod(topbar, "fShowPebcoinAddGiftCardDialog");
    QQuickWindow* gift = plrqml::waitForWindow(QStringLiteral("pebcoinGiftCardWindow"));
    ASSERT_NE(gift, nullptr);
    plrtest::settle();
    // A code without blanks, as the add button is enabled for nothing else.
    object(gift, "pebcoinGiftCodeField")->setProperty("text", QStringLiteral("ABCD-1234"));
    plrtest::settle();
    QQuickItem* add = item(gift, "pebcoinAddToAccountButton");
    plrqml::click(add);
    plrtest::settle();
    EXPECT_TRUE(item(gift, "pebcoinGiftCardBusy")->isVisible());
    EXPECT_FALSE(item(gift, "pebcoinCloseButton")->isEnabled());
    // The spinner has to end through the request's bound, as the held callback has not been called
    // yet. Unlike the sign-in, the failure stays in the same window, as a hint.
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return !item(gift, "pebcoinGiftCardBusy")->isVisible(); }, 5s));
    EXPECT_EQ(text(gift, "pebcoinGiftCardHint"), QStringLiteral("Something went wrong. Please try again."));
    EXPECT_TRUE(add->isVisible());
    EXPECT_TRUE(item(gift, "pebcoinCloseButton")->isEnabled());
    // Without a guard against late answers this success would close the entry window and open the
    // success one.
    answerLate(R"({"success":true})");
    EXPECT_TRUE(gift->isVisible());
    EXPECT_EQ(plrqml::shownWindow(QStringLiteral("pebcoinGiftCardSuccessWindow")), nullptr);
    EXPECT_EQ(text(gift, "pebcoinGiftCardHint"), QStringLiteral("Something went wrong. Please try again."));

    // Brings back the refusing cloud, the normal bound and the saved address, all of which other
    // cases share.
    g_cloudHolds = false;
    lumioSetCurrencyRequestBound(25000);
    confSetString("tvx.tarvix_cloud_url", cloud);
}

TEST_F(PlrPebcoinWindowsTest, ScreenshotCurrencyWindows) {
    if (!onXcb()) GTEST_SKIP() << "needs a display";
    // The pointer where an earlier case left it would light up whatever opens below it.
    QCursor::setPos(0, 0);
    // The data is still empty from SetUp, so this picture shows the built-in introduction.
    QQuickWindow* popup = openPopup("balance");
    ASSERT_NE(popup, nullptr);
    plrtest::expectScreenshot(popup, scaled("plr_pebcoin_popup_intro"));
    popup->close();
    // The pop-up has to be gone before each new openPopup, which would otherwise toggle the old
    // one shut.
    plrqml::waitGone(QStringLiteral("pebcoinRewardsPopup"));

    lumio->applyPebcoinUserRewards(offers());
    popup = openPopup("rewards");
    ASSERT_NE(popup, nullptr);
    plrtest::expectScreenshot(popup, scaled("plr_pebcoin_popup_offers"));
    popup->close();
    plrqml::waitGone(QStringLiteral("pebcoinRewardsPopup"));

    // A completed sign-in makes the same tab show the balance, here 1250, in place of the
    // introduction.
    confSetInstanceBool("pebcoin_signin_completed", true);
    lumio->setPebcoinBalance(1250);
    popup = openPopup("balance");
    ASSERT_NE(popup, nullptr);
    plrtest::expectScreenshot(popup, scaled("plr_pebcoin_popup_balance"));
    popup->close();
    plrqml::waitGone(QStringLiteral("pebcoinRewardsPopup"));
    confSetInstanceBool("pebcoin_signin_completed", false);

    QMetaObject::invokeMethod(topbar, "fShowPebcoinAddGiftCardDialog");
    QQuickWindow* gift = plrqml::waitForWindow(QStringLiteral("pebcoinGiftCardWindow"));
    ASSERT_NE(gift, nullptr);
    object(gift, "pebcoinGiftCodeField")->setProperty("text", QStringLiteral("GIFT-2024"));
    // Calls the window's own function, so the error hint is in the picture without a request being
    // made.
    QMetaObject::invokeMethod(gift, "fShowError",
                              Q_ARG(QVariant, QStringLiteral("This gift card code is invalid or expired.")));
    plrtest::settle();
    plrtest::expectScreenshot(gift, scaled("plr_pebcoin_gift_card"));
    gift->close();

    // Serves both the purchase pop-up and the sign-in reward window, so it is deleted only after
    // both have been closed.
    auto* data = new PebcoinRewardSuccessData(QStringLiteral("You won pebCoin!"),
                                              QStringLiteral("Your purchase earned a reward."), 25);
    // The two rewards differ in form: this one carries a link text for its details, the next has a
    // description alone.
    data->addReward(QStringLiteral("pebcoin"),
                    boost::json::parse(R"({"description": "25 pebCoin", "details_link_text": "What is pebCoin?"})"));
    data->addReward(QStringLiteral("sweepstake"),
                    boost::json::parse(R"({"description": "One ticket to the monthly draw"})"));
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowPebcoinIapRewardDialog", Q_ARG(QVariant, true),
                              Q_ARG(QVariant, QVariant::fromValue<QObject*>(data)));
    QQuickWindow* iap = plrqml::waitForWindow(QStringLiteral("pebcoinIapRewardPopup"));
    ASSERT_NE(iap, nullptr);
    plrtest::settle();
    plrtest::expectScreenshot(iap, scaled("plr_pebcoin_iap_reward"));
    iap->close();

    // The last argument is false, for a sign-in without purchases, which is the form that shows
    // the amount.
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowPebcoinSigninRewardDialog", Q_ARG(QVariant, true),
                              Q_ARG(QVariant, QVariant::fromValue<QObject*>(data)), Q_ARG(QVariant, false));
    QQuickWindow* reward = plrqml::waitForWindow(QStringLiteral("pebcoinSigninRewardWindow"));
    ASSERT_NE(reward, nullptr);
    plrtest::settle();
    plrtest::expectScreenshot(reward, scaled("plr_pebcoin_signin_reward"));
    reward->close();
    plrqml::waitGone(QStringLiteral("pebcoinSigninRewardWindow"));
    delete data;
}

}  // namespace
