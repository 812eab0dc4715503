// The backend's statistics, ads, notification and quest operations against
// recording senders: the programmatic-ad gates on a set clock, what each
// statistic passes to its sender, the notification texts it refuses, and the
// quest icon's sources.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimeZone>

#include <thread>

#include "LogCapture.h"
#include "PlrGuardedState.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "plr/PlrAction.h"
#include "plr/PlrAds.h"
#include "plr/PlrBackend.h"

using plrfake::record;

namespace {
// A bar goes in only once the text is non-empty, so empty parts at the front leave no trace while
// later ones do: {"a", "", "b"} gives "a||b", but {"", "b"} gives just "b". A record whose first
// text is empty can therefore not be told from one that has a part fewer.
std::string join(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : "|") + p;
    return out;
}
std::string b(bool v) { return v ? "true" : "false"; }
}  // namespace

// The senders and guest calls, recorded.
void cldSendAndroidAdsStats(std::string eventType, std::string arg1) {
    // The parameter lists of these recorders have to match what the backend calls, since in C++ a
    // changed list makes a different function and the call would no longer land here. A trailing
    // bar in an expected record stands for an empty last argument.
    record("androidAds(" + join({eventType, arg1}) + ")");
}
int cldSendDisplayAdStats(const std::string& e, const std::string& p, const std::string& a1, const std::string& a2,
                          const std::string& a3, const std::string& a4) {
    // The package comes second in the record, right after the event, although callers of the
    // backend's own method don't pass it: the backend fills in the foreground package that SetUp
    // chose.
    record("displayAd(" + join({e, p, a1, a2, a3, a4}) + ")");
    return 0;
}
void cldSendPopupStats(const std::string& t, const std::string& e, const std::string& p, const std::string& u,
                       const std::string& a1) {
    record("popup(" + join({t, e, p, u, a1}) + ")");
}
int cldSendSettingStats(const std::string& e, const std::string& s, const std::string& a1, const std::string& a2,
                        const std::string& a3, const std::string& a4, const std::string& a5, const std::string& p) {
    // The package is the last of eight texts here. With only one detail given, the four unused
    // ones show as a run of five bars before the package, as in "performance|fps_slider|Restart
    // now|||||com.example.game".
    record("setting(" + join({e, s, a1, a2, a3, a4, a5, p}) + ")");
    return 0;
}
int cldSendLegacyMiscStats(const std::string& tag, const std::string& a2, const std::string& a3, const std::string& a4,
                           const std::string& a5, const std::string& a6, const std::string& a7, const std::string& a8,
                           const std::string& attempt) {
    // Nine texts, so a call that sets the tag alone is recorded with eight bars after it. The
    // expected text counts them, and a parameter added here changes every such expectation.
    record("legacyMisc(" + join({tag, a2, a3, a4, a5, a6, a7, a8, attempt}) + ")");
    return 0;
}
int cldSendMacroStopOnHomeStats(const std::string& m, const std::string& i, const std::string& p, bool on) {
    record("macroStopOnHome(" + join({m, i, p, b(on)}) + ")");
    return 0;
}
int cldSendWebshopStats(const std::string& e, const std::string& a2, const std::string& a3, const std::string& p) {
    record("webshop(" + join({e, a2, a3, p}) + ")");
    return 0;
}
int cldSendNotificationStats(const std::string& e, const std::string& p, const std::string& promo,
                             const std::string& a1, const std::string& a2) {
    record("notification(" + join({e, p, promo, a1, a2}) + ")");
    return 0;
}
void cldSendQuestButtonClickedStats(const std::string& e) { record("questButton(" + e + ")"); }
void gcallAndroidInterstitialAdSettingRpc(const std::string& json) { record("gcallInterstitial(" + json + ")"); }
void gcallEnableAndroidAdsRpc(bool enable, const std::string& settings) {
    record("gcallEnableAndroidAds(" + join({b(enable), settings}) + ")");
}
// A notification's action: "perform(<json>)" when performed.
class RecordedAction : public PlrActionNone {
public:
    // Keeps the text it was made from, so that the record of perform() proves which notification
    // the action came from.
    explicit RecordedAction(std::string json) : json_(std::move(json)) {}
    void perform() override { record("perform(" + json_ + ")"); }

private:
    std::string json_;
};
PlrAction* plrNotificationActionParseFromJson(const std::string& json) {
    // rfind with position 0 can only match at the start, so this is a starts-with test and no
    // parsing: a text that opens with a brace yields an action, and "not json" or an empty text
    // yields null. That gives the click handler both outcomes to deal with.
    return json.rfind("{", 0) == 0 ? new RecordedAction(json) : nullptr;
}

namespace {

using Calls = std::vector<std::string>;

class RecordingAds : public InterstitialAds {
public:
    // Records whether the click was only a close as 1 or 0, which lets a test see that the flag
    // reaches the ad object unchanged.
    void handleAdClick(bool closeOnly) override { record(std::string("adClick(") + (closeOnly ? "1" : "0") + ")"); }
};

// The window is started for the suite and g_plr is shared by its tests, so SetUp puts the fields
// they depend on into a known state and TearDown undoes what a test may have changed. Only
// backend_ is new for each test.
class PlrBackendStatsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { plrtest::startWindow(); }
    void SetUp() override {
        plrfake::reset();
        // Drops setting edits that were not committed. Committed ones stay, which is why a test
        // that commits has to write the old values back itself.
        confDiscard();
        savedAds_ = g_plr->adsBackend;
        plrtest::setForegroundPackage("com.example.game");
        g_plr->isHidden = false;
        g_plr->isWarmup = false;
    }
    void TearDown() override {
        // Calls queued for the guest land in this test's record, not the next one's.
        EXPECT_TRUE(plrBackendGuestCallsFlushed(10000));
        // From here the backend no longer uses a test's fixed date. Leaving the clock set would
        // make later tests run on 10/03/2027.
        plrBackendSetClock(nullptr);
        {
            // The table is shared state with a mutex of its own, so even the clean-up takes it.
            // The inner block limits the lock to this one change.
            XplLock lock(g_plr->programmaticAdRangesMutex);
            g_plr->programmaticAdRanges.clear();
        }
        plrtest::setForegroundPackage("");
        plrSetInterstitialAds(nullptr);
        // The window's own ads backend again: the tests after these find the window as it started.
        g_plr->adsBackend = savedAds_;
        g_plr->isHidden = false;
        confDiscard();
    }
    // Today is 10/03/2027, 12:00 local time.
    static QDateTime today() { return QDateTime(QDate(2027, 3, 10), QTime(12, 0)); }
    // Declared as a member, so it is built before SetUp runs and destroyed after TearDown, when
    // the queued guest calls have been flushed.
    PlrBackend backend_;
    std::shared_ptr<PlrAdsBackend> savedAds_;
};

// ---- The programmatic ad during boot ----

struct AdCase {
    const char* name;
    int64_t iapAgeSeconds;  // 0: no purchase recorded
    // Seconds the local clock runs ahead of the server, taken off the local time before the
    // purchase age is worked out. A purchase exactly 60 days back with an offset of 1 is one
    // second short of 60 days and blocks the ad; one second older and it passes.
    int clockOffset;
    // Whole days that must have passed since the purchase before ads may return: with 60, an age
    // of 59 days is refused and exactly 60 is enough.
    int startDayFromIap;
    // Day, month, year, as in "08/03/2027", which is two days before the test's today. An empty
    // date counts as an age of 0 days.
    const char* installDate;
    // Maps an install age in days to the number of ads allowed per day. The entry with the largest
    // key not above the age applies: with {0: 1, 3: 2}, age 2 allows one ad and age 5 allows two.
    // Without such an entry, as in an empty table or one starting at 1 on the install day, no ad
    // is shown.
    std::map<int32_t, int32_t> table;
    // Ads already counted. It is held against the table's limit only if showDate is today: 1 of 2
    // still shows, 2 of 2 does not, and a count of 5 from yesterday is no obstacle.
    int count;
    const char* showDate;
    bool shows;
};

TEST_F(PlrBackendStatsTest, TheProgrammaticAdFollowsThePurchaseAgeTheInstallAgeAndTheDailyCount) {
    // Seconds in a day, for writing purchase ages exactly. In the malformed-date row below,
    // reading "2027-03-05" as a real date would give an age of 5 and a limit of 2, and the ad
    // would show; the row expects that it doesn't.
    const int64_t day = 86400;
    // clang-format off
    const AdCase cases[] = {
        {"no purchase",                    0,            0,  60, "08/03/2027", {{0, 1}, {3, 2}}, 0, "",           true},
        {"purchase 59 days ago",           59 * day,     0,  60, "08/03/2027", {{0, 1}, {3, 2}}, 0, "",           false},
        {"purchase 60 days ago",           60 * day,     0,  60, "08/03/2027", {{0, 1}, {3, 2}}, 0, "",           true},
        {"60 days, local clock ahead 1 s", 60 * day,     1,  60, "08/03/2027", {{0, 1}, {3, 2}}, 0, "",           false},
        {"60 days and 1 s, ahead 1 s",     60 * day + 1, 1,  60, "08/03/2027", {{0, 1}, {3, 2}}, 0, "",           true},
        {"2 days old, one shown today",    0,            0,  60, "08/03/2027", {{0, 1}, {3, 2}}, 1, "10/03/2027", false},
        {"5 days old, one shown today",    0,            0,  60, "05/03/2027", {{0, 1}, {3, 2}}, 1, "10/03/2027", true},
        {"5 days old, two shown today",    0,            0,  60, "05/03/2027", {{0, 1}, {3, 2}}, 2, "10/03/2027", false},
        {"five shown yesterday",           0,            0,  60, "05/03/2027", {{0, 1}, {3, 2}}, 5, "09/03/2027", true},
        {"an empty table",                 0,            0,  60, "05/03/2027", {},               0, "",           false},
        {"installed today, table from 1",  0,            0,  60, "10/03/2027", {{1, 3}},         0, "",           false},
        {"no install date: age 0",         0,            0,  60, "",           {{0, 1}},         0, "",           true},
        {"a malformed install date",       0,            0,  60, "2027-03-05", {{0, 1}, {3, 2}}, 1, "garbage",    false},
    };
    // clang-format on
    plrBackendSetClock([] { return today(); });
    // Taken from the same fixed time as the backend's clock, so the ages are exact to the second.
    // With the real time, the rows that differ by one second could not be told apart.
    const int64_t now = today().toSecsSinceEpoch();
    for (const AdCase& c : cases) {
        SCOPED_TRACE(c.name);
        plrfake::clear();
        {
            // The lock ends with this block, before the backend is called, which leaves the call
            // free to take the same mutex for reading the table.
            XplLock lock(g_plr->programmaticAdRangesMutex);
            g_plr->programmaticAdRanges = c.table;
        }
        // A new ads backend for each row, so the clock offset is the only thing set on it and
        // nothing carries over from the row before.
        g_plr->adsBackend = std::make_shared<PlrAdsBackend>();
        g_plr->adsBackend->serverClockOffset = c.clockOffset;
        // 0 has to be written as it stands for "no purchase". Subtracting an age of 0 from now
        // would instead record a purchase made this very second, which blocks the ad. Each row
        // writes all four settings, so a value that an earlier row left behind, even a committed
        // one, decides nothing.
        ASSERT_EQ(confSetI64("tvx.iap_date", c.iapAgeSeconds == 0 ? 0 : now - c.iapAgeSeconds), 0);
        ASSERT_EQ(confSetString("tvx.install_date", c.installDate), 0);
        ASSERT_EQ(confSetI32("tvx.programmatic_android_ads_count", c.count), 0);
        ASSERT_EQ(confSetString("tvx.programmatic_android_ads_show_date", c.showDate), 0);
        // The second argument is the time added to the boot and the fourth the skip button's
        // timer, as the test of a shown ad below checks; the last one is the number of days after
        // a purchase.
        backend_.checkAndroidProgrammaticAds(15000, 25000, true, 20000, c.startDayFromIap);
        // Comparing the whole list also catches an ad that is announced twice, not just one that
        // is missing.
        EXPECT_EQ(plrfake::callsOf("gcallInterstitial"),
                  c.shows ? Calls{"gcallInterstitial({ \"show_interstitial\" : true})"} : Calls{});
        confDiscard();
    }
}

TEST_F(PlrBackendStatsTest, YesterdaysCountIsResetAndCommittedBeforeTheComparison) {
    plrBackendSetClock([] { return today(); });
    {
        XplLock lock(g_plr->programmaticAdRangesMutex);
        g_plr->programmaticAdRanges = {{0, 1}};
    }
    ASSERT_EQ(confSetString("tvx.programmatic_android_ads_show_date", "09/03/2027"), 0);
    ASSERT_EQ(confSetI32("tvx.programmatic_android_ads_count", 5), 0);
    // Commits the starting values, so that afterwards the count can differ from the stored one
    // only through the backend's own write. If the backend reset the count without committing, the
    // modified check below would fail.
    ASSERT_EQ(confCommit(), 0);
    backend_.checkAndroidProgrammaticAds(15000, 25000, true, 20000, 60);
    // With a limit of 1, the old count of 5 would refuse the ad. The single guest call therefore
    // shows that the reset came before the comparison: 0 is below 1.
    EXPECT_EQ(confGetI32("tvx.programmatic_android_ads_count"), 0);
    EXPECT_FALSE(confIsPropModified("tvx.programmatic_android_ads_count")) << "committed";
    EXPECT_EQ(plrfake::callsOf("gcallInterstitial").size(), 1u);
    // A show date of today keeps the count.
    ASSERT_EQ(confSetString("tvx.programmatic_android_ads_show_date", "10/03/2027"), 0);
    ASSERT_EQ(confSetI32("tvx.programmatic_android_ads_count", 3), 0);
    ASSERT_EQ(confCommit(), 0);
    backend_.checkAndroidProgrammaticAds(15000, 25000, true, 20000, 60);
    EXPECT_EQ(confGetI32("tvx.programmatic_android_ads_count"), 3);
    // These values were committed, so the discard in TearDown cannot take them back; they are
    // cleared and committed by hand for the tests that follow.
    ASSERT_EQ(confSetString("tvx.programmatic_android_ads_show_date", ""), 0);
    ASSERT_EQ(confSetI32("tvx.programmatic_android_ads_count", 0), 0);
    ASSERT_EQ(confCommit(), 0);
}

TEST_F(PlrBackendStatsTest, AShownAdLengthensTheBootAndShowsTheSkipButtonOnTheGuiThread) {
    plrBackendSetClock([] { return today(); });
    {
        XplLock lock(g_plr->programmaticAdRangesMutex);
        g_plr->programmaticAdRanges = {{0, 1}};
    }
    QSignalSpy skip(&backend_, &PlrBackend::showProgrammaticAdsSkipBtnChanged);
    QSignalSpy timer(&backend_, &PlrBackend::programmaticAdsSkipBtnTimerMSecsChanged);
    // Each spy counts just its own signal. This shared list is what shows the order between the
    // two, namely that the button is made visible before its timer value is announced.
    std::vector<std::string> order;
    QObject::connect(&backend_, &PlrBackend::showProgrammaticAdsSkipBtnChanged, [&] { order.push_back("skip"); });
    QObject::connect(&backend_, &PlrBackend::programmaticAdsSkipBtnTimerMSecsChanged,
                     [&] { order.push_back("timer"); });
    // Read before the ad, so the check below holds for whatever boot duration is configured: from
    // 30000, a shown ad leads to 55000.
    const int before = backend_.getBootDuration();
    // From the boot-time data reader's worker.
    std::thread worker([&] { backend_.checkAndroidProgrammaticAds(15000, 25000, true, 12000, 60); });
    // After the join the worker has done all its work, yet neither signal may have come, because
    // this thread has not run its event loop. That proves the changes were posted and not made on
    // the worker.
    worker.join();
    EXPECT_EQ(skip.size(), 0) << "not on the worker";
    // Pumps the queue until the later of the two signals arrives, by which time the skip signal
    // has been recorded as well.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return timer.size() == 1; }));
    EXPECT_EQ(order, (std::vector<std::string>{"skip", "timer"}));
    EXPECT_EQ(backend_.getBootDuration(), before + 25000);
    EXPECT_TRUE(backend_.property("pShowProgrammaticAdsSkipBtn").toBool());
    EXPECT_EQ(backend_.property("pProgrammaticAdsSkipBtnTimerMSecs").toInt(), 12000);
}

TEST_F(PlrBackendStatsTest, OnlyTheLogLineWhenAdsAreOffOrThePlayerIsHiddenOrWarmingUp) {
    plrBackendSetClock([] { return today(); });
    {
        XplLock lock(g_plr->programmaticAdRangesMutex);
        g_plr->programmaticAdRanges = {{0, 5}};
    }
    for (int gate = 0; gate < 3; ++gate) {
        SCOPED_TRACE(gate);
        // Gate 0 hides the player, 1 marks it as warming up and 2 switches the ads off. Every pass
        // sets all three, so exactly one stands in the way while the table, with five ads a day,
        // would allow the ad.
        g_plr->isHidden = gate == 0;
        g_plr->isWarmup = gate == 1;
        ASSERT_EQ(confSetBool("tvx.enable_programmatic_ads", gate != 2), 0);
        tvxtest::LogCapture log;
        plrfake::clear();
        backend_.checkAndroidProgrammaticAds(15000, 25000, true, 20000, 60);
        EXPECT_TRUE(plrfake::calls().empty());
        // Exactly one line: the call itself is logged even when a gate stops it, and nothing
        // further is.
        ASSERT_EQ(log.lines(XLOG_MODULE_PLR).size(), 1u);
        EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "checkAndroidProgrammaticAds"));
    }
    g_plr->isWarmup = false;
}

// ---- Ads, notifications and quests ----

TEST_F(PlrBackendStatsTest, AdsAndPromotionsReachTheGuestAndTheAdObject) {
    auto ads = std::make_shared<RecordingAds>();
    backend_.handleAdsClick(true);  // no ad object yet: nothing to click, but closing shows the blurb
    plrSetInterstitialAds(ads);
    backend_.handleAdsClick(false);
    backend_.handleAdsClick(true);
    backend_.enableAndroidAds(true);
    backend_.enableAndroidAds(false);
    // The split-screen codes go out on the sender thread, so they are checked apart;
    // with no ads backend only the stop is sent.
    ASSERT_TRUE(plrBackendGuestCallsFlushed(10000));
    // Read only after the flush. Without it, the sender thread might not have recorded its call
    // yet and the list could come out empty.
    const Calls splitCodes = plrfake::callsOf("gcallCommonCommand(");
    Calls others;
    for (const std::string& c : plrfake::calls())
        if (c.rfind("gcallCommonCommand(", 0) != 0) others.push_back(c);
    // A plain click reaches the ad object alone, while a closing one reaches it first and then
    // brings up the blurb. The leading blurb belongs to the close made before an ad object was
    // set.
    EXPECT_EQ(others, (Calls{"showFullScreenBlurb()", "adClick(0)", "adClick(1)", "showFullScreenBlurb()",
                             "gcallEnableAndroidAds(true|)", "gcallEnableAndroidAds(false|)"}));
    EXPECT_EQ(splitCodes, Calls{"gcallCommonCommand(3,,)"});
}

TEST_F(PlrBackendStatsTest, NotificationTextsThatAreNotUsableSendNothing) {
    const std::string claim = R"({"packageName":"com.a","promotionId":"p7","clickGenericAction":"None"})";
    struct Case {
        std::string json;
        Calls sent;
    };
    // The text must be a JSON object with a string packageName. promotionId may be missing, which
    // leaves its place in the record empty, but if present it must be a string too. Whatever
    // passes is sent along whole as the last argument.
    const Case cases[] = {
        {claim, {"notification(notification_bar_claimBtn_clicked|com.a|p7||" + claim + ")"}},
        {R"({"packageName":"com.b"})",
         {R"(notification(notification_bar_claimBtn_clicked|com.b|||{"packageName":"com.b"}))"}},
        {R"({"promotionId":"p7"})", {}},
        {R"({"packageName":7})", {}},
        {R"({"packageName":"com.c","promotionId":3})", {}},
        {R"(["packageName"])", {}},
        {"not json", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        plrfake::clear();
        backend_.sendNotificationBarStats(QStringLiteral("notification_bar_claimBtn_clicked"),
                                          QString::fromStdString(c.json));
        EXPECT_EQ(plrfake::calls(), c.sent);
    }
    // The click performs the action the text yields, when it yields one.
    plrfake::clear();
    // The claim text opens with a brace and yields an action, so it is performed; the second text
    // yields null, and the handler has to do nothing with it.
    backend_.onNotificationBarButtonClicked(QString::fromStdString(claim));
    backend_.onNotificationBarButtonClicked(QStringLiteral("not json"));
    EXPECT_EQ(plrfake::calls(), Calls{"perform(" + claim + ")"});
}

TEST_F(PlrBackendStatsTest, TheQuestIconOpensTheQuestAppAndTellsWhichIconItWas) {
    // The flag lives in the shared g_plr, so it is set to a known value first and cleared again
    // before the test ends.
    g_plr->questFromTopbar = false;
    backend_.onQuestIconClick(QStringLiteral("rewards_center"), QStringLiteral("{\"tab\":2}"));
    EXPECT_FALSE(g_plr->questFromTopbar);
    backend_.onQuestIconClick(QStringLiteral("home"), QStringLiteral("x"));
    backend_.onQuestIconClick(QStringLiteral("play_and_win"), QString());
    EXPECT_TRUE(g_plr->questFromTopbar);
    g_plr->questFromTopbar = false;
    const std::string activity = "gcallLaunchActivity(com.tarvix.quest,com.tarvix.quest.QuestActivity,";
    // Each click launches the quest activity with the given text as its extra, empty for a null
    // QString. Only "rewards_center" adds a button statistic, and it comes after the launch.
    EXPECT_EQ(plrfake::calls(), (Calls{activity + "{\"tab\":2})", "questButton(tv5_rewards_center_topbar_icon_clicked)",
                                       activity + "x)", activity + ")"}));
}

TEST_F(PlrBackendStatsTest, TheTimeAfterBootCompleteIsZeroUntilSet) {
    EXPECT_EQ(backend_.getTimeAfterBootComplete(), QStringLiteral("0"));
    backend_.setBootCompleteTime();
    bool ok = false;
    // toLongLong returns 0 for text that is no number, and 0 would pass this comparison. The ok
    // flag is what proves that the text was numeric.
    EXPECT_GE(backend_.getTimeAfterBootComplete().toLongLong(&ok), 0);
    EXPECT_TRUE(ok);
}

// ---- Statistics ----

TEST_F(PlrBackendStatsTest, EachStatisticPassesItsTextsToItsSender) {
    // Reappears in the macro statistic, which reports the instance name next to the foreground
    // package.
    g_plr->instanceName = "Pie64";
    backend_.sendAndroidAdsStats(QStringLiteral("android_interstitial_ad_info_click"));
    backend_.sendDisplayAdsStats(QStringLiteral("reset_setting_popup_click"), QStringLiteral("enable"));
    backend_.sendDisplayAdsStats(QStringLiteral("e"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                 QStringLiteral("4"));
    backend_.sendPopupStats(QStringLiteral("charger_warning"), QStringLiteral("impression"));
    // The pop-up statistic takes its package from the caller: "com.other" is passed on here, and
    // the shorter call above leaves it empty where other statistics fill in the foreground app.
    backend_.sendPopupStats(QStringLiteral("fle_gp"), QStringLiteral("click"), QStringLiteral("com.other"),
                            QStringLiteral("https://x/"), QStringLiteral("a"));
    backend_.sendFpsSliderSettingStats(QStringLiteral("Restart now"));
    backend_.sendTroubleSigningInBtnStats(QStringLiteral("trouble_signing_in_shown"));
    // The accented letter checks the way from QString to the sender's std::string, which has to
    // come out as UTF-8.
    backend_.sendMacroStopOnHomeStats(QString::fromUtf8("Farm \u00e9"), true);
    backend_.sendMiniModeStats(false);
    backend_.sendWebshopIAPStats(QStringLiteral("{\"sku\":1}"));
    EXPECT_EQ(plrfake::calls(), (Calls{
                                    "androidAds(android_interstitial_ad_info_click|)",
                                    "displayAd(reset_setting_popup_click|com.example.game|enable|||)",
                                    "displayAd(e|com.example.game|1|2|3|4)",
                                    "popup(charger_warning|impression|||)",
                                    "popup(fle_gp|click|com.other|https://x/|a)",
                                    "setting(performance|fps_slider|Restart now|||||com.example.game)",
                                    "legacyMisc(trouble_signing_in_shown||||||||)",
                                    "macroStopOnHome(Farm \u00e9|Pie64|com.example.game|true)",
                                    "cldSendMiniModeStats(com.example.game,0)",  // the window state tests' fake
                                    "webshop(applicationBrowserLoaded|ApplicationBrowser|{\"sku\":1}|com.example.game)",
                                }));
}

TEST_F(PlrBackendStatsTest, TheScalingStatisticScalesTheAvailableAreaByTheOldFactor) {
    QScreen* screen = g_plr->mainWindow->screen();
    ASSERT_NE(screen, nullptr);
    // The expectation is computed from the real screen and pixel ratio, so the test does not
    // depend on the display it runs on.
    const QRect area = screen->availableGeometry();
    const double dpr = g_plr->mainWindow->devicePixelRatio();
    // Prints six decimals, the form in which the statistic sends its numbers: an area 1920 wide at
    // the old factor 1.5 becomes "2880.000000", and a pixel ratio of 1 divided by 1.5 becomes
    // "0.666667".
    auto six = [](double v) { return QString::asprintf("%f", v).toStdString(); };
    backend_.sendInterfaceScalingStat(QStringLiteral("1.5"));
    EXPECT_EQ(plrfake::calls(),
              Calls{"setting(display_settings|interface_scaling|1.00|" + six(std::round(area.width() * 1.5)) + "|" +
                    six(std::round(area.height() * 1.5)) + "|" + six(dpr / 1.5) + "||)"});
    // A factor that is no positive number sends nothing (the sizes are divided by it).
    plrfake::clear();
    tvxtest::LogCapture log;
    // Covers zero, text that is no number, an empty text and a negative number. Each is refused
    // with one log line, hence the four lines expected below.
    for (const char* bad : {"0", "abc", "", "-1"}) backend_.sendInterfaceScalingStat(QString::fromLatin1(bad));
    EXPECT_TRUE(plrfake::calls().empty());
    EXPECT_EQ(log.lines(XLOG_MODULE_PLR).size(), 4u);
}

}  // namespace
