// Exit promotions (the list, its pictures and the model's readiness, also when two
// lists overlap), the app-launch decision and the boot screen's rotation.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThread>

#include <boost/json.hpp>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "PlrStoreFakes.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "plr/PlrExitPromotionViewModel.h"
#include "plr/PlrPromotions.h"
#include "plr/PlrWindow.h"
#include "xpl/Xpl.h"

namespace {

using Calls = std::vector<std::string>;
namespace fs = std::filesystem;

// Fixture for the tests that drive the live window's exit-promotion model. The model hangs off the
// global g_plr and so outlives a single test, which is why each SetUp resets the fakes and empties
// the model before the test body runs.
class PlrPromotionsTest : public plrfake::RecordingTest {
protected:
    // GoogleTest runs this once per suite rather than per test. PlrAppLaunchTest inherits it, so a
    // run of both suites calls it twice.
    static void SetUpTestSuite() { storefake::startWindowWithData(); }
    void SetUp() override {
        RecordingTest::SetUp();
        storefake::reset();
        model().clear();
    }
    static PlrExitPromotionViewModel& model() { return *g_plr->exitPromotionModel; }
};

std::string promotion(const std::string& package, const std::string& action, const std::string& extra = "") {
    return R"({"app_package":")" + package + R"(","app_label":"L )" + package + R"(","app_category":"Cat",)" +
           R"("action":")" + action + R"(","app_icon":"http://cdn/)" + package + R"(.png")" + extra + "}";
}

// The brackets are added here, so an empty string gives an empty array and several elements need
// commas between them. Text that is not valid JSON makes the parse throw.
boost::json::array list(const std::string& items) { return boost::json::parse("[" + items + "]").as_array(); }

// A request is addressed by its argument, which for a picture is the icon URL. The body "PNG" is
// what the tests later expect to find in the written file.
void answerAll(int error = 0) {
    for (const auto& r : storefake::pending()) storefake::answer(r.argument, error, "PNG");
}

TEST_F(PlrPromotionsTest, AListOfFourBecomesReadyInItsOrderOnceEveryPictureIsWritten) {
    const std::string items =
        promotion("com.a", "InstallPlay") + "," + promotion("com.b", "UserBrowser", R"(,"description":"")") + "," +
        promotion("com.c", "OpenGuestUrl", R"(,"description":"Fast")") + "," + promotion("com.d", "OpenGameCenter");
    ASSERT_EQ(plrParseExitPromotionsData("Try these", list(items)), 0);
    plrtest::settle();
    EXPECT_EQ(model().pTitleString(), "Try these");
    EXPECT_EQ(model().itemCount(), 4);
    // The count of items is known as soon as the list is parsed, but readiness waits for the
    // pictures: here four items are announced while four downloads are still open.
    EXPECT_FALSE(model().pReady());
    ASSERT_EQ(storefake::pending().size(), 4u);
    answerAll();
    // Readiness does not have to follow at once from the answers, so the event loop is pumped
    // until the model reports it.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return model().pReady(); }));
    ASSERT_EQ(model().rowCount(), 4);
    const char* packages[] = {"com.a", "com.b", "com.c", "com.d"};
    for (int i = 0; i < 4; ++i) {
        const QModelIndex at = model().index(i);
        EXPECT_EQ(model().data(at, PlrExitPromotionViewModel::NameRole).toString().toStdString(),
                  std::string("L ") + packages[i]);
        // The file name is derived from the package, so com.a is stored as
        // ExitPromotion_com.a.png. The image role must give the local file URL of that picture,
        // not the http address from the list.
        const fs::path file = plrExitPromotionsFolder() / (std::string("ExitPromotion_") + packages[i] + ".png");
        EXPECT_EQ(model().data(at, PlrExitPromotionViewModel::ImageRole).toString(),
                  QUrl::fromLocalFile(QString::fromStdString(file.string())).toString());
        EXPECT_EQ(tvxtest::readFile(file.string()), "PNG");
    }
    // An empty description keeps the category; a non-empty one wins.
    EXPECT_EQ(model().data(model().index(1), PlrExitPromotionViewModel::DescriptionRole).toString(), "Cat");
    EXPECT_EQ(model().data(model().index(2), PlrExitPromotionViewModel::DescriptionRole).toString(), "Fast");
    // QML delegates reach a role by this name, so renaming it would break them without a compile
    // error.
    EXPECT_EQ(model().roleNames().value(PlrExitPromotionViewModel::ActionRole), "action");
}

// Each case runs the same path: parse a list, answer its downloads with success or failure, then
// compare readiness and rows. In the first case com.b fails, leaving com.a and com.c, so two rows
// and ready. When no row survives, the list does not become ready.
TEST_F(PlrPromotionsTest, FailedPicturesAndUnknownActionsDropTheirRowsButNotTheReadiness) {
    struct Case {
        std::string items;
        std::vector<int> failing;  // indexes whose download fails
        int rows;
        bool ready;
    } cases[] = {
        {promotion("com.a", "InstallPlay") + "," + promotion("com.b", "InstallPlay") + "," +
             promotion("com.c", "InstallPlay"),
         {1},
         2,
         true},
        {promotion("com.a", "None"), {}, 0, false},
        {promotion("com.fail", "InstallPlay") + "," + promotion("com.b", "InstallPlay"), {0, 1}, 0, false},
        // An element that is not an object costs only itself: the valid ones after it stay.
        {promotion("com.a", "InstallPlay") + ",5," + promotion("com.c", "InstallPlay"), {}, 2, true},
        {"\"x\",[]," + promotion("com.c", "InstallPlay"), {}, 1, true},
        // A package that is no Android name gets no picture and counts as processed.
        {promotion("../x", "InstallPlay") + "," + promotion("com.b", "InstallPlay"), {}, 1, true},
    };
    for (const Case& c : cases) {
        model().clear();
        storefake::reset();
        ASSERT_EQ(plrParseExitPromotionsData("", list(c.items)), 0);
        plrtest::settle();
        // A copy, so the indexes stay put while the answers are given. They count requests, not
        // list elements: in the "../x" case the only request is that of com.b, at index 0.
        const auto pending = storefake::pending();
        for (size_t i = 0; i < pending.size(); ++i) {
            const bool fails = std::find(c.failing.begin(), c.failing.end(), int(i)) != c.failing.end();
            storefake::answer(pending[i].argument, fails ? 203 : 0, "PNG");
        }
        // A fixed number of rounds instead of pumpUntil, because some cases expect the model to
        // stay unready and there is no event to wait for.
        for (int i = 0; i < 50; ++i) plrtest::settle();
        EXPECT_EQ(model().pReady(), c.ready) << c.items;
        if (c.ready) {
            EXPECT_EQ(model().rowCount(), c.rows) << c.items;
        }
    }
    EXPECT_FALSE(fs::exists(plrExitPromotionsFolder() / "ExitPromotion_com.fail.png")) << "a failed picture is removed";
}

TEST_F(PlrPromotionsTest, TheTitleArrivesForAnEmptyListAndTheClearDoesNotAnnounceIt) {
    QSignalSpy titles(&model(), &PlrExitPromotionViewModel::pTitleStringChanged);
    plrParseExitPromotionsData("Before you go", list(""));
    plrtest::settle();
    EXPECT_EQ(model().pTitleString(), "Before you go");
    EXPECT_FALSE(model().pReady());
    // Drops the announcements made while the list arrived, so the count below covers the clear
    // alone.
    titles.clear();
    model().clear();
    EXPECT_EQ(model().pTitleString(), "");
    EXPECT_EQ(titles.count(), 0);
}

// Both lists are parsed before the event loop runs, so the download of the older one is still open
// when the newer one takes over.
TEST_F(PlrPromotionsTest, APictureOfAnOlderListChangesNothingInTheNewerOne) {
    plrParseExitPromotionsData("old", list(promotion("com.old", "InstallPlay")));
    plrParseExitPromotionsData("new",
                               list(promotion("com.a", "InstallPlay") + "," + promotion("com.b", "InstallPlay")));
    plrtest::settle();
    // The old picture and com.a make two finished downloads, and the newer list has two items. If
    // the old one were counted, the model would be ready at 2 of 2 with com.b still missing.
    storefake::answer("http://cdn/com.old.png", 0, "PNG");
    storefake::answer("http://cdn/com.a.png", 0, "PNG");
    for (int i = 0; i < 20; ++i) plrtest::settle();
    EXPECT_FALSE(model().pReady()) << "the old picture was not counted for the new list";
    EXPECT_EQ(model().pTitleString(), "new");
    storefake::answer("http://cdn/com.b.png", 0, "PNG");
    ASSERT_TRUE(tvxtest::pumpUntil([] { return model().pReady(); }));
    EXPECT_EQ(model().rowCount(), 2);
}

TEST_F(PlrPromotionsTest, TheRequestSendsTheInstalledAppsAndItsReplyFillsTheModel) {
    EXPECT_EQ(plrInstalledAppsJson(), "[]");
    storefake::Apps apps;
    // Inserted as z before a, while the expected request lists com.a first. The labels test the
    // encoding: the quotes must be escaped and the umlaut sent as its two UTF-8 bytes.
    apps.apps["com.z"].appLabel = "Zed \"Z\"";
    apps.apps["com.a"].appLabel = "Ä";
    storefake::setApps(&apps);
    plrParseExitPromotionsData("stale", list(promotion("com.s", "InstallPlay")));
    plrtest::settle();
    plrGetAppExitPromotions();
    plrtest::settle();
    // The request itself already removes the stale title, before any reply has come.
    EXPECT_EQ(model().pTitleString(), "");
    const std::string expected = "[{\"com.a\":\"\xC3\x84\"},{\"com.z\":\"Zed \\\"Z\\\"\"}]";
    // The answer is matched by the request's argument, so this assertion also checks the exact
    // JSON that was sent.
    ASSERT_TRUE(storefake::answer(expected, 0,
                                  "{\"title_string\":\"Go\",\"exit_popup_apps\":[" +
                                      QByteArray::fromStdString(promotion("com.p", "InstallPlay")) + "]}"));
    ASSERT_TRUE(tvxtest::pumpUntil([] { return model().pTitleString() == "Go"; }));
    // A late picture of the stale list. It must not add a row, so the count below stays at one.
    storefake::answer("http://cdn/com.s.png", 0, "PNG");
    ASSERT_TRUE(storefake::answer("http://cdn/com.p.png", 0, "PNG"));
    ASSERT_TRUE(tvxtest::pumpUntil([] { return model().pReady(); }));
    EXPECT_EQ(model().rowCount(), 1);
    // An error reply changes nothing; a reply that is no JSON gives an empty title, not ready.
    plrGetAppExitPromotions();
    storefake::answer(expected, 99, {});
    plrGetAppExitPromotions();
    storefake::answer(expected, 0, "nonsense");
    for (int i = 0; i < 10; ++i) plrtest::settle();
    EXPECT_FALSE(model().pReady());
    EXPECT_EQ(model().rowCount(), 0);
    // The apps object is a local of this test, so its address is withdrawn before it goes out of
    // scope.
    storefake::setApps(nullptr);
}

// The run's cloud (Tests/fakecloud) answers the request again after a language change with the
// boot-time list, so the exit popup keeps its promotions.
TEST_F(PlrPromotionsTest, TheRunCloudsExitPopupReplyFillsTheModel) {
    QByteArray body =
        QByteArray::fromStdString(tvxtest::readFile(TVX_PLR_WINDOW_TEST_DIR "/../../fakecloud/exit_popup_apps.json"));
    ASSERT_FALSE(body.isEmpty());
    // The reply file holds a placeholder for the server's base address. Replacing it makes the
    // icon URLs match those answered below.
    body.replace("{{BASE}}", "http://cdn");
    plrGetAppExitPromotions();
    plrtest::settle();
    ASSERT_TRUE(storefake::answer("[]", 0, body));
    ASSERT_TRUE(tvxtest::pumpUntil([] { return model().pTitleString() == "Before you go, try these games"; }));
    for (const char* icon : {"racing", "puzzle", "space"})
        ASSERT_TRUE(tvxtest::pumpUntil([&] {
            // The answer serves as the condition: it gives true only once a request with that URL
            // is pending, so the loop retries until the model has asked for the icon.
            return storefake::answer(std::string("http://cdn/icons/") + icon + ".png", 0, "PNG");
        })) << icon;
    ASSERT_TRUE(tvxtest::pumpUntil([] { return model().pReady(); }));
    EXPECT_EQ(model().rowCount(), 3);
}

// --- App launch ---

class PlrAppLaunchTest : public PlrPromotionsTest {
protected:
    // These g_plr fields feed the launch decision and outlive a test, so each test starts from the
    // same state: onboarding allowed, no launch check, no ads object and a landscape display.
    void SetUp() override {
        PlrPromotionsTest::SetUp();
        plrSetInterstitialAds(nullptr);
        g_plr->homeOnboardingAllowed = true;
        g_plr->launchCheckPackage.clear();
        g_plr->launchCheckFlag = false;
        g_plr->displayAspect = 16.0f / 9.0f;
    }
    void TearDown() override {
        plrSetInterstitialAds(nullptr);
        PlrPromotionsTest::TearDown();
    }
    // Runs one launch decision on a worker thread and returns the ad, onboarding and hint calls it
    // made, in order. Other recorded calls are filtered out, so the tests can compare whole lists.
    static Calls launch(const std::string& package) {
        plrfake::reset();
        // The GUI thread keeps running: the decision reads the window's geometry there.
        std::atomic<bool> done{false};
        std::thread worker([&] {
            plrHandleAppLaunchPromotions(package);
            done = true;
        });
        // Joining straight away would block the GUI thread while the worker waits for it. The loop
        // is pumped until the worker has finished, and only then is it joined.
        tvxtest::pumpUntil([&] { return done.load(); });
        worker.join();
        plrtest::settle();
        Calls out;
        for (const std::string& c : plrfake::calls())
            if (c.rfind("showAd", 0) == 0 || c.rfind("onboarding", 0) == 0 || c.rfind("showFullScreenBlurb", 0) == 0)
                out.push_back(c);
        return out;
    }
};

// The steps build on each other: a g_plr field or ads setting changed in one step stays in force
// for the later ones until it is set again.
TEST_F(PlrAppLaunchTest, TheDecisionTable) {
    auto ads = std::make_shared<storefake::Ads>();
    const std::string blurb = "showFullScreenBlurb()";
    // Own and system packages never reach the ads.
    plrSetInterstitialAds(ads);
    for (const char* p : {"com.android.vending", "com.google.x", "com.tarvix.gamecenter", "system"})
        EXPECT_EQ(launch(p), (Calls{std::string("onboarding(") + p + ",1)", blurb})) << p;
    // The home launcher: an onboarding only while allowed (not after a restart or a start-up action).
    EXPECT_EQ(launch("com.tarvix.launcher"), (Calls{"onboarding(com.tarvix.launcher,1)", blurb}));
    g_plr->homeOnboardingAllowed = false;
    EXPECT_EQ(launch("com.tarvix.launcher"), (Calls{blurb}));
    // A landscape game: the ad first; an onboarding only when it declines.
    const std::string ad =
        "showAd(com.game," +
        std::to_string(g_plr->mainWindow->width() - g_plr->glContainerLeft - g_plr->glContainerRight) + "x" +
        std::to_string(g_plr->mainWindow->height() - g_plr->glContainerTop - g_plr->glContainerBottom) + ")";
    EXPECT_EQ(launch("com.game"), (Calls{ad, "onboarding(com.game,1)", blurb}));
    // The registered object is shared, so changing it here affects the next launch without
    // registering it again.
    ads->shows = true;
    EXPECT_EQ(launch("com.game"), (Calls{ad, blurb}));
    // A portrait game never gets an ad.
    g_plr->displayAspect = 0.56f;
    EXPECT_EQ(launch("com.game"), (Calls{"onboarding(com.game,1)", blurb}));
    // Back from the recent apps: only the full-screen hint.
    g_plr->launchCheckPackage = "com.game";
    g_plr->launchCheckFlag = true;
    EXPECT_EQ(launch("com.game"), (Calls{blurb}));
    // No ads object: an onboarding; one that shows hides the hint.
    plrSetInterstitialAds(nullptr);
    g_plr->launchCheckFlag = false;
    storefake::knobs().onboardingShowing = true;
    EXPECT_EQ(launch("com.other"), (Calls{"onboarding(com.other,1)"}));
}

// --- Boot promotions ---

TEST_F(PlrPromotionsTest, TheBootRotationRunsUntilReadyAndADisplayTimeOfZeroShowsOne) {
    QObject* boot = plrMainChild("bootScreen");
    ASSERT_NE(boot, nullptr);
    plrSetState(StartingAndroid);
    storefake::knobs().bootPromotions = {"/p/one.png", "/p/two.png"};
    // With a display time of zero no further change follows, so exactly one promotion is fetched
    // and marked as shown although two are on offer.
    storefake::knobs().displayTimeMs = 0;
    plrRotateBootPromotion();
    plrtest::settle();
    EXPECT_EQ(plrfake::callsOf("nextBootPromotion").size(), 1u);
    EXPECT_EQ(plrfake::callsOf("markShown").size(), 1u);
    EXPECT_FALSE(boot->property("pPromotionImage").toString().isEmpty());
    EXPECT_EQ(boot->property("pPromotionButtonText").toString(), "Play now");

    plrfake::reset();
    storefake::knobs().displayTimeMs = 20;
    plrRotateBootPromotion();
    // Only two promotions exist, so a third showing proves that the rotation carries on past the
    // end of the list.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return plrfake::callsOf("markShown").size() >= 3; }));
    plrSetState(Ready);
    const size_t shown = plrfake::callsOf("nextBootPromotion").size();
    for (int i = 0; i < 20; ++i) {
        plrtest::settle();
        QThread::msleep(10);
    }
    // The wait above lasts at least 20 times 10 ms, about ten display periods of 20 ms, so a
    // running rotation would add far more than one. The one extra allows for a change already due
    // when the state became Ready.
    EXPECT_LE(plrfake::callsOf("nextBootPromotion").size(), shown + 1) << "the rotation ends with the boot";
    plrClearBootPromotion();
    plrtest::settle();
    EXPECT_EQ(boot->property("pPromotionImage").toString(), "");
    EXPECT_EQ(boot->property("pPromotionButtonText").toString(), "");
    plrSetDefaultAppSpecificBootBanner("/p/banner.png", "Racer", "Racing");
    plrtest::settle();
    EXPECT_EQ(boot->property("pBannerTitle").toString(), "Racer");
    storefake::knobs().bootPromotions.clear();
}

}  // namespace
