// The per-app launch-in-full-screen settings and the in-game prompts against the
// fake app cache: the settings model's edits and save, the toast's switch, the
// statistics, the full-screen blurb, the onboarding buttons, the charger warning
// on a fake clock, the raw-mode dialog, the sign-in buttons, the feedback list
// and the survey address.
#include <gtest/gtest.h>

#include <QDateTime>

#include <memory>
#include <thread>

#include "LogCapture.h"
#include "PlrChatFakes.h"
#include "PlrGuardedState.h"
#include "PlrQmlClick.h"
#include "PlrQmlSupport.h"
#include "PlrSettingsSupport.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "UiTestSupport.h"
#include "conf/Conf.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGameSettingModel.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWindow.h"

namespace {

using Calls = std::vector<std::string>;

// The version name contains a space so that the survey address has something to encode; the
// version code 7 comes back there too.
AppcAppInfo app(const char* label, bool fullScreen, bool firstLaunch = false) {
    AppcAppInfo info;
    info.appLabel = label;
    info.isFullScreen = fullScreen;
    info.isFirstLaunch = firstLaunch;
    info.versionName = "1.2 beta";
    info.versionCode = 7;
    return info;
}

// Each test has its own backend_, but the settings model, the window and the configuration are
// shared through g_plr. Tests that drive a real page therefore have to put backend_ in place of
// the shared backend for a while.
class PlrFullScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { chatfake::startWindow(); }
    void SetUp() override {
        chatfake::reset();
        // One app has the flag off and the other on, and the second is also in front and marked as
        // a first launch. In the model com.a is row 0 and com.b row 1.
        apps_.user = {{"com.a", app("Alpha", false)}, {"com.b", app("Beta", true, true)}};
        chatfake::setApps(&apps_);
        plrtest::setForegroundPackage("com.b");
        g_plr->isFullscreen = false;
        // The model belongs to the shared state and may still hold the rows of an earlier test.
        model()->clear();
    }
    // The clock and the dialog hook refer to local variables of the test that set them, so they
    // are removed before anything can call them again.
    void TearDown() override {
        plrBackendSetClock(nullptr);
        plrSetDialogHook(nullptr);
        plrtest::setForegroundPackage("");
        confDiscard();
    }
    static PlrGameSettingModel* model() { return g_plr->gameSettingsModel; }
    static bool row(int i) { return model()->data(model()->index(i), PlrGameSettingModel::IsFullScreen).toBool(); }
    PlrBackend backend_;
    // Outlives the test: the window's boot-time data worker may list the apps after it.
    chatfake::Apps& apps_ = tvxtest::keptForever<chatfake::Apps>();
};

// ---- Launch in full screen ----

TEST_F(PlrFullScreenTest, TheModelIsEditedAndCountedBeforeItIsSavedToTheCache) {
    backend_.populateFullScreenSettingModel();
    ASSERT_EQ(model()->rowCount(), 2);
    // The count is taken from the model's rows, where only com.b starts with the flag on.
    EXPECT_EQ(backend_.getFullScreenAppsCount(), 1);
    // No foreground app: an empty package changes nothing.
    plrtest::setForegroundPackage("");
    backend_.modifyFullScreenSetting(true, false, QString());
    EXPECT_EQ(backend_.getFullScreenAppsCount(), 1);
    backend_.modifyFullScreenSetting(true, false, QStringLiteral("com.a"));
    EXPECT_EQ(backend_.getFullScreenAppsCount(), 2) << "counted before it is saved";
    // "All apps" sets every row whatever the package.
    backend_.modifyFullScreenSetting(false, true, QStringLiteral("com.nothing"));
    EXPECT_EQ(backend_.getFullScreenAppsCount(), 0);
    backend_.modifyFullScreenSetting(true, false, QStringLiteral("com.b"));
    EXPECT_TRUE(chatfake::calls().empty()) << "only the model changed";
    backend_.setAppLaunchInFullScreen(true);
    // The save passes all rows in one call, with the unchanged com.a=0 beside com.b=1.
    EXPECT_EQ(chatfake::calls(), Calls{"setFullScreenForAll(com.a=0,com.b=1)"});
    backend_.clearGameSettingsModel();
    EXPECT_EQ(model()->rowCount(), 0);
}

// The page's "Launch every app in full screen": the switch edits every row; the save stores them and
// reports the switch, so the next launch of any app goes full screen.
TEST_F(PlrFullScreenTest, TheAllAppsSwitchActsWhenThePageIsSaved) {
    PlrBackend* saved = g_plr->plrBackend;
    // The page talks to whatever backend g_plr names, so the test's own takes that place until the
    // page is closed.
    g_plr->plrBackend = &backend_;
    plrsettings::Open page = plrsettings::open(QStringLiteral("gameSettings"), QStringLiteral("gameSetting"));
    ASSERT_NE(page.page, nullptr);
    // Opening the page fills the model by itself; the test did not call
    // populateFullScreenSettingModel.
    ASSERT_EQ(model()->rowCount(), 2);
    plrsettings::flip(page, "enable_fullscreen_all_apps");
    EXPECT_TRUE(row(0) && row(1)) << "every row switched on";
    EXPECT_TRUE(chatfake::calls().empty()) << "stored only by the save";
    plrsettings::save(page);
    // The statistic may follow the save a little later, so the test waits for both entries before
    // it compares them.
    EXPECT_TRUE(tvxtest::pumpUntil([] { return chatfake::calls().size() >= 2; }));
    // For the all-apps switch the package field stays empty and all_apps_clicked names the cause
    // instead.
    EXPECT_EQ(chatfake::calls(),
              (Calls{"setFullScreenForAll(com.a=1,com.b=1)",
                     "setting(game_settings|full_screen_launch||enabled|settings|all_apps_clicked||)"}));
    plrsettings::close(page);
    g_plr->plrBackend = saved;
    // The save has written the switch to the stored configuration, which confDiscard cannot undo.
    // It is set back and committed, or later tests would open with it on.
    confSetInstanceBool("enable_fullscreen_all_apps", false);
    confCommit();
}

// A per-app switch is an edit of the page: "Discard" and closing unsaved drop it, "Save changes" stores
// every row and reports the app that changed.
TEST_F(PlrFullScreenTest, APerAppSwitchIsStoredOnlyWhenThePageIsSaved) {
    PlrBackend* saved = g_plr->plrBackend;
    g_plr->plrBackend = &backend_;
    // Works only from off to on, because it expects the switch to be checked after the click. Its
    // assertion leaves the lambda, not the test.
    const auto flipAlpha = [](const plrsettings::Open& page) {
        QQuickItem* toggle = uitest::find(page.page, QStringLiteral("fullScreen_com.a"));
        ASSERT_NE(toggle, nullptr);
        plrsettings::click(page.window, toggle);
        EXPECT_TRUE(toggle->property("checked").toBool());
    };
    // The two buttons are looked up in the window because they belong to its frame, not to the
    // page.
    const auto button = [](const plrsettings::Open& page, const char* name) {
        return uitest::find(page.window, QString::fromLatin1(name));
    };

    plrsettings::Open page = plrsettings::open(QStringLiteral("gameSettings"), QStringLiteral("gameSetting"));
    ASSERT_NE(page.page, nullptr);
    ASSERT_FALSE(button(page, "settingsDiscardButton")->isEnabled());
    flipAlpha(page);
    EXPECT_TRUE(row(0)) << "Alpha's row edited";
    EXPECT_TRUE(button(page, "settingsSaveButton")->isEnabled());
    // Discard fills the model again from the cache, where Alpha's flag is still off, and both the
    // row and the Save button go back.
    plrsettings::click(page.window, button(page, "settingsDiscardButton"));
    EXPECT_FALSE(row(0)) << "refilled from the cache";
    EXPECT_FALSE(button(page, "settingsSaveButton")->isEnabled());
    // Flipped twice: no change left to save.
    flipAlpha(page);
    // The second flip turns the switch off, which flipAlpha would report as a failure, so it is
    // clicked directly. The page compares with the stored state and not with the number of clicks,
    // so nothing is left to save.
    plrsettings::click(page.window, uitest::find(page.page, QStringLiteral("fullScreen_com.a")));
    EXPECT_FALSE(button(page, "settingsSaveButton")->isEnabled());
    flipAlpha(page);
    plrsettings::close(page);
    EXPECT_FALSE(row(0)) << "closing unsaved drops the edit";
    EXPECT_TRUE(chatfake::calls().empty()) << "nothing stored";

    // The page is opened afresh, so the save below stores only the edit made after this point.
    page = plrsettings::open(QStringLiteral("gameSettings"), QStringLiteral("gameSetting"));
    ASSERT_NE(page.page, nullptr);
    flipAlpha(page);
    EXPECT_TRUE(chatfake::calls().empty()) << "stored only by the save";
    plrsettings::save(page);
    EXPECT_TRUE(tvxtest::pumpUntil([] { return chatfake::calls().size() >= 2; }));
    // All rows are stored, but only com.a is reported, since com.b did not change.
    EXPECT_EQ(chatfake::calls(), (Calls{"setFullScreenForAll(com.a=1,com.b=1)",
                                        "setting(game_settings|full_screen_launch|com.a|disabled|settings|||)"}))
        << "the fake cache keeps its flags: the report reads the stored one";
    EXPECT_FALSE(button(page, "settingsSaveButton")->isEnabled());
    plrsettings::close(page);
    g_plr->plrBackend = saved;
}

TEST_F(PlrFullScreenTest, TheToastSwitchReadsAndStoresTheForegroundAppsFlag) {
    EXPECT_TRUE(backend_.showFullScreenSetting());
    // An empty package stands for the app in front, com.b, whose flag is on.
    EXPECT_TRUE(backend_.getFullScreenSettingForApp(QString()));
    EXPECT_FALSE(backend_.getFullScreenSettingForApp(QStringLiteral("com.a")));
    // An app that is not in the cache has no flag, and the answer is false.
    EXPECT_FALSE(backend_.getFullScreenSettingForApp(QStringLiteral("com.system")));
    backend_.setLaunchInFullScreenForAppPkg(false);
    // The toast reports the value it was given: com.b is still on in the fake cache, yet the entry
    // says disabled. The settings page's report reads the cache instead.
    EXPECT_EQ(chatfake::calls(),
              (Calls{"setFullScreen(com.b,0)", "setting(game_settings|full_screen_launch|com.b|disabled|toast|||)"}));
    // Not cached, or no cache at all: no switch.
    plrtest::setForegroundPackage("com.system");
    EXPECT_FALSE(backend_.showFullScreenSetting());
    chatfake::setApps(nullptr);
    // With the cached app in front again, the missing cache is the only reason left for a refusal.
    plrtest::setForegroundPackage("com.b");
    EXPECT_FALSE(backend_.showFullScreenSetting());
    EXPECT_FALSE(backend_.getFullScreenSettingForApp(QString()));
}

// Opened, the page shows the all-apps switch on exactly while every listed app launches in full screen.
TEST_F(PlrFullScreenTest, TheAllAppsSwitchOpensOnWhileEveryAppLaunchesInFullScreen) {
    for (const bool all : {true, false}) {
        // The flag has to change before the page opens, because the switch gets its state at that
        // moment. With com.b always on, com.a alone decides the result.
        apps_.user["com.a"].isFullScreen = all;
        plrsettings::Open page = plrsettings::open(QStringLiteral("gameSettings"), QStringLiteral("gameSetting"));
        ASSERT_NE(page.page, nullptr);
        QQuickItem* row = uitest::find(page.page, QStringLiteral("enable_fullscreen_all_apps"));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->property("checked").toBool(), all) << "com.b always does";
        plrsettings::close(page);
    }
    EXPECT_TRUE(chatfake::calls().empty()) << "opening stores nothing";
}

// Entering full screen with a cached app in front: the toast's switch shows that app's flag and stores a flip.
TEST_F(PlrFullScreenTest, TheFullScreenToastsSwitchStoresTheForegroundAppsFlag) {
    ASSERT_TRUE(QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowExitFullScreenPopup"));
    // The popup is a window of its own that appears after the call, so the test waits for it by
    // name.
    QQuickWindow* popup = plrqml::waitForWindow(QStringLiteral("fullScreenPopup"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->property("text").toString(), QStringLiteral("Press F11 to exit full screen"));
    QQuickItem* toggle = uitest::find(popup, QStringLiteral("fullScreenLaunchSwitch"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->property("checked").toBool()) << "com.b launches in full screen";
    plrqml::click(toggle);
    EXPECT_EQ(chatfake::calls(),
              (Calls{"setFullScreen(com.b,0)", "setting(game_settings|full_screen_launch|com.b|disabled|toast|||)"}));
    QMetaObject::invokeMethod(popup, "fClosePopup");
    // The first popup must be gone before the second half, whose last check is that no such window
    // is shown.
    EXPECT_TRUE(plrqml::waitGone(QStringLiteral("fullScreenPopup")));
    // An app the cache does not hold: the plain toast, no switch.
    plrtest::setForegroundPackage("com.system");
    ASSERT_TRUE(QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowExitFullScreenPopup"));
    EXPECT_TRUE(plrqml::toastShown(QStringLiteral("Press F11 to exit full screen")));
    EXPECT_EQ(plrqml::shownWindow(QStringLiteral("fullScreenPopup")), nullptr);
}

TEST_F(PlrFullScreenTest, XvfbScreenshotTheFullScreenToastWithItsSwitch) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a display";
    ASSERT_TRUE(QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowExitFullScreenPopup"));
    QQuickWindow* popup = plrqml::waitForWindow(QStringLiteral("fullScreenPopup"));
    ASSERT_NE(popup, nullptr);
    plrtest::expectScreenshot(popup, plrqml::scaled("plr_full_screen_toast"));
    QMetaObject::invokeMethod(popup, "fClosePopup");
}

TEST_F(PlrFullScreenTest, TheSaveStatisticNamesEachChangedPackageOrTheAllAppsSwitch) {
    // The list is split at the plus signs, blanks are trimmed and the empty piece at the end is
    // dropped, which leaves com.a and com.b. Each state comes from the cache: off for the first,
    // on for the second.
    backend_.sendGameSettingsStats(QStringLiteral("com.a+ com.b +"));
    confSetInstanceBool("enable_fullscreen_all_apps", true);
    // With no package named, the stored all-apps switch decides what is reported.
    backend_.sendGameSettingsStats(QString());
    EXPECT_EQ(chatfake::calls(),
              (Calls{"setting(game_settings|full_screen_launch|com.a|disabled|settings|||)",
                     "setting(game_settings|full_screen_launch|com.b|enabled|settings|||)",
                     "setting(game_settings|full_screen_launch||enabled|settings|all_apps_clicked||)"}));
}

// ---- The blurb and the onboarding buttons ----

TEST_F(PlrFullScreenTest, TheBlurbShowsOnceThenThePopOutRulesAndTheMarkIsAlwaysCleared) {
    // Not a cached user app: nothing at all.
    plrtest::setForegroundPackage("com.system");
    plrShowFullScreenBlurb();
    EXPECT_TRUE(chatfake::calls().empty());
    EXPECT_FALSE(confGetBool("tvx.fullscreen_blurb_shown"));

    // In full screen: no blurb, no chat, but the first-launch mark goes.
    plrtest::setForegroundPackage("com.b");
    // Full screen rules out both the hint and the chat, so the only entry is the cleared mark. The
    // hint is not recorded as shown and can still come later.
    g_plr->isFullscreen = true;
    plrShowFullScreenBlurb();
    EXPECT_FALSE(confGetBool("tvx.fullscreen_blurb_shown"));
    EXPECT_EQ(chatfake::calls(), Calls{"setFirstLaunch(com.b,0)"});

    // The first time: the side bar's prompt, recorded as shown.
    chatfake::clear();
    g_plr->isFullscreen = false;
    // The mark is set again by hand for each step, so every step starts as a first launch.
    apps_.user["com.b"].isFirstLaunch = true;
    plrShowFullScreenBlurb();
    EXPECT_TRUE(confGetBool("tvx.fullscreen_blurb_shown"));
    EXPECT_EQ(chatfake::calls(), Calls{"setFirstLaunch(com.b,0)"});
    // Lets the side bar's prompt finish its queued work before the next step, which must not be
    // mixed up with it.
    plrtest::settle();

    // After it: the pop-out needs the chat feature and the pop-out lock (this player holds none).
    chatfake::clear();
    apps_.user["com.b"].isFirstLaunch = true;
    confSetBool("tvx.feature.ai_chat", true);
    // Another suite in the same process may have left this lock held. With the chat feature on and
    // the app marked, the missing lock is what keeps an aiChat entry out of the list.
    if (g_plr->chatWindowLock.owns_lock()) g_plr->chatWindowLock.unlock();
    plrShowFullScreenBlurb();
    plrtest::settle();
    EXPECT_EQ(chatfake::calls(), Calls{"setFirstLaunch(com.b,0)"});

    // The onboarding's close runs the blurb after closing; "never again" tells the onboarding.
    chatfake::clear();
    backend_.destroyOnboardingPopup();
    backend_.doNotShowOnboardingAgain();
    // The order shows that the popup closes before the blurb runs. The blurb was already recorded
    // as shown, so again only the mark is cleared.
    EXPECT_EQ(chatfake::calls(),
              (Calls{"onboardingClose()", "setFirstLaunch(com.b,0)", "onboardingDoNotShowAgain(1)"}));
}

// ---- Warnings ----

TEST_F(PlrFullScreenTest, TheChargerWarningShowsOncePerDayOnTheClock) {
    const qint64 start = 1'800'000'000'000;
    qint64 now = start;
    // The clock reads the variable by reference, so assigning to it moves the time without any
    // waiting.
    plrBackendSetClock([&now] { return QDateTime::fromMSecsSinceEpoch(now); });
    auto stored = [] { return confGetString("tvx.charger_warning_last_display_time"); };
    // The check re-reads the file: the stored time must reach it.
    confSetString("tvx.charger_warning_last_display_time", "");
    // TearDown and later reads see committed values, so this empty time means that the warning was
    // never shown.
    confCommit();
    EXPECT_TRUE(backend_.isChargerWarningRequired());
    // The check stores the time of the warning itself, as milliseconds in text form.
    EXPECT_EQ(stored(), std::to_string(start));
    // A day is 24 * 60 * 60 * 1000 = 86,400,000 ms. The difference has to be greater than that, so
    // the exact day is refused and one millisecond more is accepted.
    now = start + 86'400'000;
    EXPECT_FALSE(backend_.isChargerWarningRequired()) << "exactly a day later";
    EXPECT_EQ(stored(), std::to_string(start));
    now = start + 86'400'001;
    EXPECT_TRUE(backend_.isChargerWarningRequired());
    EXPECT_EQ(stored(), std::to_string(now));
    // A clock set back counts as within the day.
    now = start;
    EXPECT_FALSE(backend_.isChargerWarningRequired());

    // Switched off: false, the time untouched.
    confSetBool("tvx.show_charger_warning", false);
    confCommit();
    // Ten days would be enough for a new warning, so only the switch can be the reason for the
    // refusal.
    now = start + 10 * 86'400'000LL;
    EXPECT_FALSE(backend_.isChargerWarningRequired());
    EXPECT_EQ(stored(), std::to_string(start + 86'400'001));
    // Reaches the file with the commit a few lines below, before the check that needs it.
    confSetBool("tvx.show_charger_warning", true);

    // A time edited by hand counts as never shown.
    tvxtest::LogCapture log;
    confSetString("tvx.charger_warning_last_display_time", "yesterday");
    confCommit();
    EXPECT_TRUE(backend_.isChargerWarningRequired());
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "ignoring the stored time 'yesterday'"));
    // The unreadable text is replaced by the current time, so the daily rule applies again from
    // here.
    EXPECT_EQ(stored(), std::to_string(now));
    // These times were committed and would survive confDiscard, so the empty value is committed as
    // well.
    confSetString("tvx.charger_warning_last_display_time", "");
    confCommit();
}

TEST_F(PlrFullScreenTest, TheWarningLockIsReleasedOnlyWhenHeld) {
    XmutexNamed mutex;
    ASSERT_EQ(mutex.init("test_plrDisplayChargerWarning"), 0);
    // unique_lock throws when an unlocked one is released, so the method has to ask first whether
    // it holds the lock.
    backend_.releaseDisplayChargerWarningLock();  // not held: nothing
    g_plr->chargerWarningLock = std::unique_lock<XmutexNamed>(mutex, std::try_to_lock);
    ASSERT_TRUE(g_plr->chargerWarningLock.owns_lock());
    backend_.releaseDisplayChargerWarningLock();
    EXPECT_FALSE(g_plr->chargerWarningLock.owns_lock());
    // Checks the mutex itself, since a lock object could give up its claim without unlocking.
    EXPECT_FALSE(mutex.ownedByCaller());
    // Even after the release the shared lock still points at the local mutex, which ends with this
    // test. An empty lock removes that pointer.
    g_plr->chargerWarningLock = std::unique_lock<XmutexNamed>();
}

TEST_F(PlrFullScreenTest, TheRawModeWarningIsADescriptiveDialogWithOneFaqButton) {
    std::vector<PlrDialogInfo> dialogs;
    // The hook receives the dialog's description in place of a window, so the texts and actions
    // can be checked without a click.
    plrSetDialogHook([&dialogs](const PlrDialogInfo& info) { dialogs.push_back(info); });
    backend_.showRawModeWarningPopup();
    ASSERT_EQ(dialogs.size(), 1u);
    const PlrDialogInfo& d = dialogs[0];
    EXPECT_EQ(d.type, 3);
    EXPECT_EQ(d.title, QStringLiteral("Performance warning"));
    EXPECT_EQ(d.description, QStringLiteral("Tarvix is currently limited to using 1 CPU core on your PC. Read the FAQ "
                                            "that explains how to resolve this."));
    EXPECT_EQ(d.image, QStringLiteral("ErrorBanner"));
    EXPECT_EQ(d.button1Text, QStringLiteral("Read FAQ"));
    EXPECT_EQ(d.buttonSize, QStringLiteral("medium"));
    // The button must have an action behind it, while the missing second button and close action
    // leave closing without any effect of its own.
    EXPECT_TRUE(d.button1Action);
    EXPECT_TRUE(d.button2Text.isEmpty());
    EXPECT_FALSE(d.closeClickedAction);
}

// ---- Sign-in, feedback and survey ----

TEST_F(PlrFullScreenTest, SignInButtonsShowOnlyOnTheListedActivitiesWhileNoAccountIsSignedIn) {
    // Both the package and the activity have to match: the row with the store's activity under the
    // other package expects no button. Only PreAddAccountActivity also gets the scroll button.
    struct Case {
        const char* package;
        const char* activity;
        bool trouble, scroll;
    } cases[] = {
        {"com.android.vending", "com.android.vending.AssetBrowserActivity", true, false},
        {"com.android.vending", "com.google.android.finsky.unauthenticated.activity.UnauthenticatedMainActivity", true,
         false},
        {"com.google.android.gms", "com.google.android.gms.auth.uiflows.addaccount.PreAddAccountActivity", true, true},
        {"com.google.android.gms", "com.google.android.gms.auth.uiflows.minutemaid.MinuteMaidActivity", true, false},
        {"com.google.android.gms", "com.google.android.gms.setupservices.GoogleServicesActivity", true, false},
        {"com.android.vending", "com.android.vending.OtherActivity", false, false},
        {"com.google.android.gms", "com.android.vending.AssetBrowserActivity", false, false},
        {"", "", false, false},
    };
    for (const Case& c : cases) {
        const QString p = QString::fromLatin1(c.package), a = QString::fromLatin1(c.activity);
        EXPECT_EQ(backend_.isTroubleSigningInBtnRequired(p, a), c.trouble) << c.activity;
        EXPECT_EQ(backend_.isSignInScrollBtnRequired(p, a), c.scroll) << c.activity;
    }
    // One signed-in account is enough to remove the button on an activity that showed it in the
    // loop above.
    confSetInstanceList("google_account_logins", {"someone@example.test"});
    EXPECT_FALSE(backend_.isTroubleSigningInBtnRequired(QStringLiteral("com.android.vending"),
                                                        QStringLiteral("com.android.vending.AssetBrowserActivity")));
    // The version and the country are set because both appear as fields in the statistics below.
    backend_.setVersion(QStringLiteral("5.21.0.1"));
    confSetString("tvx.country", "BR");
    backend_.toggleSignInOnGameLaunchPopup(true);
    backend_.toggleSignInOnGameLaunchPopup(false);
    // Each toggle records its statistic first and then tells the guest, with 1 for on and 0 for
    // off.
    EXPECT_EQ(chatfake::calls(),
              (Calls{"legacyMisc(settings|Preferences|ToggleSignInWithGoogle_ON|5.21.0.1|vrd|BR|||)",
                     "gcallEnableSignInPopup(1)",
                     "legacyMisc(settings|Preferences|ToggleSignInWithGoogle_OFF|5.21.0.1|vrd|BR|||)",
                     "gcallEnableSignInPopup(0)"}));
}

TEST_F(PlrFullScreenTest, TheFeedbackListGrowsAndIsCommitted) {
    EXPECT_FALSE(backend_.checkInFeedbackPopupIgnoredList(QStringLiteral("com.a")));
    backend_.addToFeedbackPopupIgnoredList(QStringLiteral("com.a"));
    backend_.addToFeedbackPopupIgnoredList(QStringLiteral("com.b"));
    EXPECT_TRUE(backend_.checkInFeedbackPopupIgnoredList(QStringLiteral("com.a")));
    // Entries are compared whole: "com" is only the beginning of the stored names and does not
    // match.
    EXPECT_FALSE(backend_.checkInFeedbackPopupIgnoredList(QStringLiteral("com")));
    EXPECT_FALSE(confIsModified()) << "committed";
    // The additions were committed, so emptying the list needs a commit of its own.
    confSetList("tvx.feedback_popup_ignored_apps", {});
    confCommit();
}

TEST_F(PlrFullScreenTest, TheSurveyAddressEncodesEveryValue) {
    confSetString("tvx.tarvix_cloud_url", "https://cloud.test");
    confSetString("tvx.country", "BR");
    confSetString("tvx.tarvix_account_id", "id");
    confSetInstanceString("android_id", "a1");
    // The image name is the part of the instance name before the underscore, so Pie64_2 gives
    // Pie64.
    g_plr->instanceName = "Pie64_2";
    // The account id "id" is aWQ= in Base64 and arrives as aWQ%3D. Settings without a value keep
    // their key with nothing after the equals sign, so the set of parameters does not change.
    EXPECT_EQ(plrAppSurveyUrl("com.b").toStdString(),
              "https://cloud.test/loft_player/open_app_survey?oem=tvx&locale=en-US&app_package=com.b"
              "&tarvix_account_id=aWQ%3D&country=BR&instance=Pie64_2&machine_id=&version_machine_id="
              "&android_id=a1&android_image=Pie64&campaign_hash=&install_id=&app_versionName=1.2%20beta"
              "&app_versionCode=7");
    // Not cached: no version name, version code -1; a name without "_" is its own image.
    g_plr->instanceName = "Pie64";
    const std::string url = plrAppSurveyUrl("x&app_package=evil").toStdString();
    // The & and = inside the package are encoded, so the text remains one value and cannot add a
    // second app_package parameter.
    EXPECT_NE(url.find("&app_package=x%26app_package%3Devil&"), std::string::npos) << url;
    EXPECT_NE(url.find("&android_image=Pie64&"), std::string::npos) << url;
    EXPECT_NE(url.find("&app_versionName=&app_versionCode=-1"), std::string::npos) << url;
}

}  // namespace
