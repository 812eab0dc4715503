// The boot-time data against the scripted cloud (cld_server.py): the request as
// the server records it, each section of the reply with its failure scope, the
// display-ads gate, the title reply, and the exit promotions' clicks reaching
// the simulated guest.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>
#include <QTimeZone>
#include <QUrl>

#include <boost/json.hpp>

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "CldTestSupport.h"
#include "GuiContract.h"
#include "LogCapture.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "appc/Appc.h"
#include "conf/Conf.h"
#include "gmsg/GcallCalls.h"
#include "guest/GuestCallMachine.h"
#include "plr/PlrAds.h"
#include "plr/PlrBackend.h"
#include "plr/PlrBoot.h"
#include "plr/PlrExitPromotionViewModel.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrPayloadCipher.h"
#include "plr/PlrWindow.h"
#include "ui/UiLinks.h"
#include "xpl/Xpl.h"

using testing::ElementsAre;
using testing::HasSubstr;

// ---- Recording fakes of the consumers that are not built, the app cache and the store page ----
namespace {
// Guards g_calls, because the fakes below are called both on the GUI thread and on workers, and a
// test may read the list while one of them still writes.
std::mutex g_callsMutex;
std::vector<std::string> g_calls;
void record(const std::string& line) {
    std::lock_guard lock(g_callsMutex);
    g_calls.push_back(line);
}
// Returns a copy made under the lock, so a test can compare or search the list while late calls
// are still being recorded.
std::vector<std::string> calls() {
    std::lock_guard lock(g_callsMutex);
    return g_calls;
}
void clearCalls() {
    std::lock_guard lock(g_callsMutex);
    g_calls.clear();
}
// Compares with the thread the application object lives in, so a QCoreApplication must exist
// before the fakes that use this are called.
bool onMainThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

class FakeApps : public AppcInstance {
public:
    // Answers 0 and fills `out` for a package in the map. For an unknown one it answers -1 and
    // leaves `out` as it was, which is how a test plays an app that is not installed.
    int getUserApp(const std::string& package, AppcAppInfo& out) override {
        auto it = apps.find(package);
        if (it == apps.end()) return -1;
        out = it->second;
        return 0;
    }
    std::map<std::string, AppcAppInfo> getUserApps() override { return apps; }
    std::map<std::string, AppcAppInfo> apps;
};
// Points at the apps_ member of the running test. SetUp sets it and TearDown clears it, because
// the fixture object dies with its test.
FakeApps* g_apps = nullptr;
}  // namespace

AppcInstance* appcGetInstance() { return g_apps; }
void plrLaunchAppStore(const std::string& store, const std::string& package, const std::string& extras,
                       const std::string& source, bool check) {
    // The order of the fields and the 1/0 for `check` are part of what ExitPromotionClickTable
    // expects. A change here must be made in its expected prefixes too.
    record("store(" + store + "," + package + "," + extras + "," + source + "," + (check ? "1" : "0") + ")");
}
void plrOnboardingSetData(boost::json::array onboardings) {
    // Keeps just the count, so two entries are recorded as "onboardings(2)" and an empty list as
    // "onboardings(0)".
    record("onboardings(" + std::to_string(onboardings.size()) + ")");
}
void plrAdsInit(const std::string& instance) { record("adsInit(" + instance + ")"); }
void plrInterstitialAdsReplace(const boost::json::value& packages, const boost::json::value& serverData, int launches,
                               int interval) {
    // The launches come before the interval, the reverse of their order in fullReply: ads_interval
    // 3 and app_launch_count 2 are recorded as "...,2,3)". The JSON is serialized without spaces,
    // so tests can compare whole lines.
    record("interstitial(" + boost::json::serialize(packages) + "," + boost::json::serialize(serverData) + "," +
           std::to_string(launches) + "," + std::to_string(interval) + ")");
}
void plrBannerAdsAppend(const boost::json::value& packages, const boost::json::value& serverConfig) {
    record("banner(" + boost::json::serialize(packages) + "," + boost::json::serialize(serverConfig) + ")");
}
void plrLumioApplyBootData(const std::string& plain) { record("lumio(" + plain + ")"); }
void plrLsgUpdateStreamingSupportedPackages(const QStringList& packages) {
    // The prefix records the calling thread. The expected lines start with "gui:", so a call made
    // straight from a worker fails the comparison even when its packages are right.
    record(std::string("lsg(") + (onMainThread() ? "gui:" : "other:") + packages.join(',').toStdString() + ")");
}
void plrLsgSetSurveyUrl(const QString& url) {
    record(std::string("survey(") + (onMainThread() ? "gui:" : "other:") + url.toStdString() + ")");
}

namespace {
constexpr int kPlr = XLOG_MODULE_PLR;
const char* const kPassphrase = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";

// Matches the whole line, not a part of it. A call with one differing argument counts as absent.
bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string lumioData(const std::string& plain) { return plrEncryptPayload(plain); }

// Every section, each valid.
boost::json::object fullReply() {
    // Some parts are odd on purpose. The second banner element has no packages and must add no
    // placement, the frequency pair [3] has no second number and must be dropped, and min_iap_age
    // 0 keeps the split decision free of the purchase date. lumio_data is absent because it must
    // be encrypted first, so the tests that need it add it with lumioData.
    return boost::json::parse(R"({
        "force_reset_client_ad_setting": false,
        "game_onboardings": [{"id": 1}, {"id": 2}],
        "html_ads_reenable_popup": true,
        "interstitial_ads": {"server_data": {"url": "x"}, "show_on_packages": ["com.a"], "ads_interval": 3,
                             "app_launch_count": 2},
        "banner_ads_during_gameplay": [{"server_config": {"s": 1}, "show_on_packages": ["com.b"]}, {"other": 1}],
        "social_hub_url": {"engagement_url": "https://hub.test/home", "onboarding_url": "https://hub.test/welcome",
                           "default_user_Agent": "UA-default",
                           "user-agents": [{"host": "a.test", "user-agent": "UA-a"}]},
        "android_interstitial_ads": {"frequency": [[0, 1], [7, 3], [3]], "min_iap_age": 9},
        "split_screen_ads": {"enable_ads": true, "min_iap_age": 0},
        "live_stream_config": {"supported_packages": ["com.live", "com.stream"]}
    })")
        .as_object();
}

QByteArray bytes(const boost::json::value& v) { return QByteArray::fromStdString(boost::json::serialize(v)); }

// The suite shares one g_plr, one guest and one display-ads lock. The apps, the log capture and
// the reset state belong to each test. Since sections may finish on workers, a test has to wait
// for the work it started, or its late log lines and requests show up in the next one.
class BootTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Static, so the directory that UserDefinedDir points at outlives this function and stays
        // there for the tests that follow.
        static tvxtest::TempDir data;
        ASSERT_TRUE(xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", data.path()));
        // The directory has the same name as the instance set below. The two must change together,
        // as must "Pie64_2" in the expected adsInit lines.
        std::filesystem::create_directories(std::filesystem::path(data.path()) / "Engine" / "Pie64_2");
        ASSERT_TRUE(plrSetPayloadPassphrase(kPassphrase));
        g_plr->instanceName = "Pie64_2";
        g_plr->adsBackend = std::make_shared<PlrAdsBackend>();
        g_plr->exitPromotionModel = std::make_shared<PlrExitPromotionViewModel>();
        // Lives to the end: the section workers may still call into it.
        g_plr->plrBackend = new PlrBackend();
        // The guest has to be started first, because its reader is attached to the driver of the
        // running guest.
        guest().start(TVX_DEVSVC_PATH);
        guest().reader.start(guest().driver);
        // Static, because the unique_lock refers to this mutex for as long as the suite runs,
        // whether it sits in g_plr or in owned().
        static XmutexNamed lock;
        ASSERT_EQ(lock.init("tvx_test_plrDisplayAds"), 0);
        // Tries without blocking, so if something else holds the named lock the suite fails at the
        // assertion below instead of hanging.
        g_plr->displayAdsLock = std::unique_lock<XmutexNamed>(lock, std::try_to_lock);
        ASSERT_TRUE(g_plr->displayAdsLock.owns_lock());
        // The start-up worker queues the request and keeps the instance name the sections read;
        // its "{}" reply, applied by the owner of the lock, ends with the title request.
        cldtest::setRule("/loft_player/get_boot_time_data", {200, "{}"});
        // Taken before the call, so that both waits below look past requests made earlier. The
        // tests use the same pattern: count first, then act, then wait from that count.
        const size_t from = cldtest::requests().size();
        tvxtest::LogCapture startLog;
        plrGetBootTimeDataAsync("Pie64_2");
        cldtest::waitRequestTo(from, "/loft_player/get_boot_time_data");
        cldtest::waitRequestTo(from, "/loft_player/app_package_custom_info");
        // Its answer is logged on a worker: a test's capture must not meet that line.
        ASSERT_TRUE(tvxtest::pumpUntil([&] { return startLog.contains(kPlr, "app_package_custom_info"); },
                                       std::chrono::seconds(30)));
    }
    // One guest serves the whole suite, so its message list keeps growing. A test that reads it
    // must remember the length at its start and look at later messages only.
    static GuestCallMachine& guest() {
        static GuestCallMachine machine;
        return machine;
    }
    // Holds the display-ads lock while a test plays a player without it. The mutex stays locked by
    // this process, and only the unique_lock object changes places.
    static std::unique_lock<XmutexNamed>& owned() {
        static std::unique_lock<XmutexNamed> lock;
        return lock;
    }
    void SetUp() override {
        g_apps = &apps_;
        log_.emplace();
        clearCalls();
        // Drops the replies scripted by the previous test, and the suite's own "{}" rule with
        // them.
        cldtest::clearRules();
        plrBackendSetClock({});
        setOwner(true);
        // These fields live in g_plr and survive a test. Without the reset, a prompt, a clock
        // offset or a purchase age left by one reply would decide the outcome of another test.
        g_plr->bootDataFlag = false;
        g_plr->adsBackend->serverClockOffset = 0;
        g_plr->adsBackend->splitAdsPermitted = false;
        g_plr->adsBackend->splitAdsMinIapAgeDays = 60;
        {
            // Each table is cleared under its own mutex and in its own block, so no two of these
            // locks are held together and a worker still busy with an earlier reply is not raced.
            XplLock lock(g_plr->programmaticAdRangesMutex);
            g_plr->programmaticAdRanges.clear();
        }
        {
            XplLock lock(g_plr->userAgentRulesMutex);
            g_plr->userAgentRules.clear();
        }
        {
            XplLock lock(g_plr->appNameCacheMutex);
            g_plr->appNameCache.clear();
        }
        // Programmatic ads start switched off. Tests that expect split ads to be enabled, or no
        // prompt, must switch them on first.
        confSetBool("tvx.enable_programmatic_ads", false);
        confSetI64("tvx.iap_date", 0);
    }
    void TearDown() override {
        plrBackendSetClock({});
        // An opener set by a test may capture a local of that test by reference, as
        // ExitPromotionClickTable does, so it must not stay installed after the test returns.
        uiSetUrlOpener({});
        log_.reset();
        g_apps = nullptr;
    }
    // The owner of the display-ads lock, or a player without it.
    void setOwner(bool owner) {
        // Swaps only when the state has to change. An unconditional swap would make setOwner(true)
        // on a player that owns the lock take it away.
        if (owner && !g_plr->displayAdsLock.owns_lock()) g_plr->displayAdsLock.swap(owned());
        if (!owner && g_plr->displayAdsLock.owns_lock()) g_plr->displayAdsLock.swap(owned());
    }
    // Looks once, without waiting. It fits lines written during the call under test, while lines
    // written by a worker need waitLogged.
    bool logged(const std::string& part) { return log_->contains(kPlr, part); }
    bool waitLogged(const std::string& part) {
        return tvxtest::pumpUntil([&] { return logged(part); }, std::chrono::seconds(10));
    }
    // Copies the table under its mutex, so the comparison in the test does not hold the lock that
    // the handler needs.
    std::map<int32_t, int32_t> frequencies() {
        XplLock lock(g_plr->programmaticAdRangesMutex);
        return g_plr->programmaticAdRanges;
    }
    // Reads by property name, so a misspelt name gives an empty text rather than a compile error.
    QString backendText(const char* property) { return g_plr->plrBackend->property(property).toString(); }
    size_t requestCount() { return cldtest::requests().size(); }
    // Whether a request to `path` came after the first `from`, waiting for it up to `wait`
    // (the requests are made on workers).
    bool requested(size_t from, const std::string& path,
                   std::chrono::milliseconds wait = std::chrono::milliseconds(300)) {
        // Returns as soon as the request is seen, but a negative answer takes the whole wait. At
        // the default that is 300 ms for each check that nothing was sent.
        return tvxtest::pumpUntil(
            [&] {
                const auto all = cldtest::waitRequests(from, std::chrono::milliseconds(0));
                // The list holds the earlier requests as well, so the search starts at index
                // `from`.
                for (size_t i = from; i < all.size(); ++i)
                    if (all[i].path() == path) return true;
                return false;
            },
            wait);
    }

    FakeApps apps_;
    // Optional, so that the capture begins in SetUp and ends in TearDown rather than living as
    // long as the fixture object.
    std::optional<tvxtest::LogCapture> log_;
};

// ---- The request ----

TEST_F(BootTest, RequestCarriesTheAppsTheUserAgentAndTheInstallAge) {
    // Fixes "today" at 16/12/2026, the day from which the install ages and the stored date in the
    // table are derived.
    plrBackendSetClock([] { return QDateTime(QDate(2026, 12, 16), QTime(12, 0)); });
    confSetInstanceI32("cpus", 4);
    confSetInstanceI32("ram", 4096);
    confSetString("tvx.host_user_agent", "Windows NT 10.0; Win64; x64");
    struct Case {
        std::map<std::string, std::string> apps;  // package -> label
        std::string installDate;
        std::string installedApps;
        std::string days;
        std::string storedDate;
    };
    // An empty install date is replaced by today's and gives 0 days. The impossible 31/02/2026
    // also gives 0 but stays stored as it is. 10/12/2026 gives 16 - 10 = 6. The labels hold a
    // quote, a backslash and a newline to check the JSON escaping, and "Com.Z" comes first because
    // capitals sort before small letters in the map.
    const Case cases[] = {
        {{}, "", "[]", "0", "16/12/2026"},
        {{{"com.b", "B \"q\""}, {"com.a", "A\\b"}, {"Com.Z", "Z\n"}},
         "31/02/2026",
         R"([{"Com.Z":"Z\n"},{"com.a":"A\\b"},{"com.b":"B \"q\""}])",
         "0",
         "31/02/2026"},
        {{{"com.a", "Ä"}}, "10/12/2026", R"([{"com.a":"Ä"}])", "6", "10/12/2026"},
    };
    for (const Case& c : cases) {
        apps_.apps.clear();
        for (const auto& [package, label] : c.apps) apps_.apps[package] = AppcAppInfo{package, "act", label};
        confSetString("tvx.install_date", c.installDate);
        const size_t from = requestCount();
        plrGetBootTimeData();
        const cldtest::Recorded r = cldtest::waitRequestTo(from, "/loft_player/get_boot_time_data");
        std::map<std::string, std::string> form;
        for (const auto& [k, v] : cldtest::formItems(r.body)) form[k] = v;
        EXPECT_EQ(form["installed_apps"], c.installedApps) << c.installDate;
        EXPECT_EQ(form["days_since_install"], c.days) << c.installDate;
        // The user agent is percent-encoded as a value of its own, with a space as %20 and a
        // semicolon as %3B, whereas installed_apps above is compared as plain JSON.
        EXPECT_EQ(form["host_user_agent"], "Windows%20NT%2010.0%3B%20Win64%3B%20x64");
        EXPECT_EQ(form["cpu"], "4");
        EXPECT_EQ(form["ram"], "4096");
        EXPECT_EQ(form["instance"], "Pie64_2");  // the common fields come along
        EXPECT_EQ(confGetString("tvx.install_date"), c.storedDate);
    }
}

// ---- The clock offset ----

TEST_F(BootTest, ClockOffsetIsTheSkewAgainstTheDateHeader) {
    // The expected offset is the local time minus the server's, in seconds: a local clock 125 s
    // ahead gives 125 and one 30 s behind gives -30. 22:00 +0100 is the same moment as 21:00 GMT,
    // so the zone has to be honoured. An empty, unreadable or impossible date gives 0, which means
    // no correction.
    const int64_t server = QDateTime(QDate(2026, 12, 16), QTime(21, 0), QTimeZone::utc()).toSecsSinceEpoch();
    const struct {
        const char* date;
        int64_t now;
        int offset;
    } cases[] = {
        {"Wed, 16 Dec 2026 21:00:00 GMT", server + 125, 125},
        {"Wed, 16 Dec 2026 21:00:00 GMT", server - 30, -30},
        {"Wed, 16 Dec 2026 22:00:00 +0100", server + 5, 5},
        {"", server, 0},
        {"yesterday", server, 0},
        {"Wed, 31 Feb 2026 21:00:00 GMT", server, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(plrServerClockOffsetFromDate(c.date, c.now), c.offset) << c.date;
}

TEST_F(BootTest, ReplyHeadersSetTheOffsetAndAFailureClearsIt) {
    const QDateTime ahead = QDateTime::currentDateTimeUtc().addSecs(-3600);  // the server's clock is an hour behind
    cldtest::setRule("/loft_player/get_boot_time_data",
                     {200, "{}", {{"Date", ahead.toString(Qt::RFC2822Date).toStdString()}}});
    plrGetBootTimeData();
    ASSERT_TRUE(waitLogged("getBootTimeData response received"));
    // The header has whole seconds and some time passes before the reply is handled, so the offset
    // may come out slightly above 3600.
    EXPECT_NEAR(g_plr->adsBackend->serverClockOffset.load(), 3600, 5);

    // Without this the wait below would be met at once by the line of the first reply, and the
    // offset would be read before the second one is handled.
    log_->clear();
    cldtest::setRule("/loft_player/get_boot_time_data", {200, "{}"});
    plrGetBootTimeData();
    ASSERT_TRUE(waitLogged("getBootTimeData response received"));
    EXPECT_EQ(g_plr->adsBackend->serverClockOffset.load(), 0);

    // The step before left the offset at 0. A value other than 0 is needed here, or the wait for 0
    // would succeed without the failure having cleared anything.
    g_plr->adsBackend->serverClockOffset = 77;
    log_->clear();
    cldtest::setRule("/loft_player/get_boot_time_data", {500, "no"});
    const size_t from = requestCount();
    plrGetBootTimeData();
    // A failed reply writes no "response received" line to wait for, so the test first waits for
    // the request to arrive and then for the offset to change.
    cldtest::waitRequestTo(from, "/loft_player/get_boot_time_data");
    ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->adsBackend->serverClockOffset.load() == 0; }));
    EXPECT_FALSE(logged("getBootTimeData response received"));
}

// ---- The sections ----

TEST_F(BootTest, EverySectionOfAFullReplyReachesItsConsumer) {
    // Needed twice here: for the split decision to be true, and for the reply's
    // html_ads_reenable_popup to leave bootDataFlag unset.
    confSetBool("tvx.enable_programmatic_ads", true);
    boost::json::object reply = fullReply();
    reply["lumio_data"] = lumioData(R"({"login_url":"u"})");
    const size_t from = requestCount();
    plrHandleBootTimeData(0, bytes(reply));
    // The split decision and the programmatic ads check are logged from workers, so they are
    // waited for before the shared state is read.
    ASSERT_TRUE(waitLogged("calling enableSplitAds: true"));
    ASSERT_TRUE(waitLogged("Executing check for android programmatic ads"));
    // Runs the call queued to the GUI thread. The result is not checked, because the comparison
    // below fails with the full list if the line never came.
    tvxtest::pumpUntil([] { return has(calls(), "lsg(gui:com.live,com.stream)"); });
    // Compares the order as well as the content. A new section, or one moved in the handler,
    // changes this list. The banner element without packages leaves no line, and there is no
    // survey line because fullReply has no survey_url.
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"onboardings(2)", "adsInit(Pie64_2)",
                                        R"(interstitial(["com.a"],{"url":"x"},2,3))", R"(lumio({"login_url":"u"}))",
                                        R"(banner(["com.b"],{"s":1}))", "lsg(gui:com.live,com.stream)"}));
    EXPECT_TRUE(requested(from, "/loft_player/app_package_custom_info", std::chrono::seconds(10)));
    EXPECT_FALSE(g_plr->bootDataFlag.load());  // programmatic ads are on: no prompt
    // The table maps the first number of a pair to the second. [0, 1] and [7, 3] are kept, and [3]
    // is dropped without failing the section.
    EXPECT_EQ(frequencies(), (std::map<int32_t, int32_t>{{0, 1}, {7, 3}}));
    EXPECT_EQ(g_plr->adsBackend->androidAdsMinIapAgeDays.load(), 9);
    EXPECT_TRUE(g_plr->adsBackend->splitAdsPermitted.load());
    tvxtest::pumpUntil([&] { return backendText("pBrowserUserAgent") == "UA-default"; });
    // The "?" shows that a query has been added to the address from the reply.
    EXPECT_THAT(backendText("pBrowserHomeUrl").toStdString(), testing::StartsWith("https://hub.test/home?"));
    EXPECT_THAT(backendText("pBrowserWelcomeUrl").toStdString(), testing::StartsWith("https://hub.test/welcome?"));
    XplLock lock(g_plr->userAgentRulesMutex);
    EXPECT_EQ(g_plr->userAgentRules, (std::vector<std::pair<std::string, std::string>>{{"a.test", "UA-a"}}));
    // Failure lines only for what the reply lacks: nothing here.
    EXPECT_FALSE(logged("Failed to parse"));
}

// Each malformed section logs its own failure; the sections after it still run.
TEST_F(BootTest, AMalformedSectionFailsAloneAndLaterSectionsRun) {
    struct Case {
        const char* name;
        const char* member;
        const char* value;  // JSON
        const char* failure;
        const char* absentCall;  // what the failure leaves out ("" for none)
    };
    // Each row replaces one member of an otherwise valid reply. The first interstitial row lacks
    // ads_interval, and the second has 1.5, which is not a whole number. In the banner and android
    // rows the fault comes after a good part, to show that what was applied before it stays.
    const Case cases[] = {
        {"onboardings", "game_onboardings", R"({"id":1})", "Failed to parse onboardings data. exc ", "onboardings(2)"},
        {"interstitial", "interstitial_ads", R"({"server_data":{},"show_on_packages":[],"app_launch_count":2})",
         "Failed to parse interstitial ads data. exc ", R"(interstitial(["com.a"],{"url":"x"},2,3))"},
        {"interstitial int", "interstitial_ads",
         R"({"server_data":{},"show_on_packages":[],"app_launch_count":2,"ads_interval":1.5})",
         "Failed to parse interstitial ads data. exc ", R"(interstitial(["com.a"],{"url":"x"},2,3))"},
        {"banner", "banner_ads_during_gameplay", R"([{"server_config":{"s":1},"show_on_packages":["com.b"]},7])",
         "Failed to parse banner ads data. exc ", ""},
        {"android", "android_interstitial_ads", R"({"frequency":[[1,2]],"ad_load_timeout_msecs":1.5})",
         "Failed to parse android interstitial ads data. exc ", ""},
        {"split", "split_screen_ads", R"({"enable_ads":"yes"})", "Failed to parse split screen ads data. exc ", ""},
        {"live", "live_stream_config", R"({"supported_packages":{"a":1}})", "Failed to parse live stream data. exc ",
         "lsg(gui:com.live,com.stream)"},
    };
    confSetBool("tvx.enable_programmatic_ads", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_->clear();
        clearCalls();
        boost::json::object reply = fullReply();
        // A readable lumio payload is needed because a reply without one logs a "Failed to parse"
        // line of its own, which would break the count of one below.
        reply["lumio_data"] = lumioData("{}");
        reply[c.member] = boost::json::parse(c.value);
        const size_t from = requestCount();
        plrHandleBootTimeData(0, bytes(reply));
        // Checked without waiting, so the handler must parse these sections before it returns,
        // even where it leaves later work to a worker.
        EXPECT_TRUE(logged(c.failure));
        int failures = 0;
        for (const std::string& line : log_->texts(kPlr)) failures += line.find("Failed to parse") != std::string::npos;
        EXPECT_EQ(failures, 1);
        // Delivers the live stream call queued to the GUI thread before the calls are read.
        QCoreApplication::processEvents();
        const std::vector<std::string> all = calls();
        // The last section ran whatever failed before it.
        if (std::string(c.member) != "live_stream_config") {
            EXPECT_TRUE(has(all, "lsg(gui:com.live,com.stream)"));
        }
        EXPECT_TRUE(has(all, "lumio({})"));
        if (*c.absentCall) {
            EXPECT_FALSE(has(all, c.absentCall));
        }
        if (std::string(c.member) == "banner_ads_during_gameplay") {
            // The placement before the bad element stays; the title request is not sent.
            EXPECT_TRUE(has(all, R"(banner(["com.b"],{"s":1}))"));
            // The title request belongs to the banner step, so a fault among the banners is the
            // one case in the table that suppresses it.
            EXPECT_FALSE(requested(from, "/loft_player/app_package_custom_info"));
        } else {
            // Waiting also keeps the rounds apart. A title request of this round that arrived late
            // would be counted in the next one, and would break the banner round, which expects
            // none.
            cldtest::waitRequestTo(from, "/loft_player/app_package_custom_info");
        }
        if (std::string(c.member) == "android_interstitial_ads") {
            // The table is not cleared between rounds, so 0 and 7 are there from the full replies
            // of earlier rows. [1, 2] was added before ad_load_timeout_msecs failed, and it stays.
            EXPECT_EQ(frequencies(), (std::map<int32_t, int32_t>{{0, 1}, {1, 2}, {7, 3}}));
        }
        if (std::string(c.member) != "split_screen_ads") {
            // Waits for the worker's line here, so that it is not written after the log has been
            // cleared for the next round.
            EXPECT_TRUE(waitLogged("calling enableSplitAds: true"));
        }
    }
}

// The live stream's survey page reaches the GUI thread beside the packages; one that is not a
// text is skipped alone, with a line, and the packages still come.
TEST_F(BootTest, TheSurveyPageComesWithThePackagesAndABadOneIsSkippedAlone) {
    // The values are pieces of JSON put into the reply as they stand: the first is a text with its
    // quotes, the second the number 7.
    for (const char* survey : {R"("https://survey.test/live")", "7"}) {
        SCOPED_TRACE(survey);
        log_->clear();
        clearCalls();
        boost::json::object reply = fullReply();
        reply["live_stream_config"] =
            boost::json::parse(std::string(R"({"supported_packages":["com.live"],"survey_url":)") + survey + "}");
        plrHandleBootTimeData(0, bytes(reply));
        QCoreApplication::processEvents();
        const std::vector<std::string> all = calls();
        EXPECT_TRUE(has(all, "lsg(gui:com.live)"));
        // A leading quote marks the value as a JSON text, so the row itself tells which outcome to
        // expect.
        const bool good = survey[0] == '"';
        EXPECT_EQ(has(all, "survey(gui:https://survey.test/live)"), good);
        EXPECT_EQ(logged("Boot time data: live_stream_config survey_url skipped. exc not a string"), !good);
        EXPECT_FALSE(logged("Failed to parse live stream data"));
    }
}

TEST_F(BootTest, AnEmptyObjectSendsOnlyTheTitleRequestAndOnlyWithTheLock) {
    // The lock-less case first: the owner's title request is answered on a worker, whose
    // late log line would land in the next case's capture.
    for (bool owner : {false, true}) {
        SCOPED_TRACE(owner);
        setOwner(owner);
        log_->clear();
        const size_t from = requestCount();
        plrHandleBootTimeData(0, "{}");
        EXPECT_TRUE(logged("getBootTimeData response received"));
        // The lumio section counts a missing member as a failure, unlike the other sections, which
        // pass over their absence without a line.
        EXPECT_TRUE(logged("Failed to parse lumio data. exc "));
        auto lines = log_->texts(kPlr);
        // The owner's title reply is handled on a worker, which may have logged it by now.
        std::erase_if(lines,
                      [](const std::string& l) { return l.starts_with("Boot time data: app_package_custom_info"); });
        // The two lines are "response received" and the lumio failure. A third would mean that
        // some absent section was reported as a fault.
        EXPECT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
        EXPECT_TRUE(calls().empty());
        // The owner's request comes from a worker and gets up to 10 s. For the other player
        // nothing is expected, so a short wait is enough.
        EXPECT_EQ(requested(from, "/loft_player/app_package_custom_info",
                            owner ? std::chrono::milliseconds(10000) : std::chrono::milliseconds(300)),
                  owner);
    }
}

TEST_F(BootTest, ATextThatIsNotAnObjectAppliesNothing) {
    struct Case {
        QByteArray body;
        const char* line;
    };
    // The forty nested arrays are well-formed but deeper than the 32 levels Boost.JSON accepts by
    // default. "[1,2]" does parse, so it fails later, in the first section that needs an object.
    const Case cases[] = {
        {"not json", "Failed to parse boot time data. exc "},
        {"{\"a\":1,}", "Failed to parse boot time data. exc "},
        {QByteArray(40, '[') + QByteArray(40, ']'), "Failed to parse boot time data. exc "},
        {"[1,2]", "Failed to parse onboardings data. exc "},
    };
    for (const Case& c : cases) {
        log_->clear();
        const size_t from = requestCount();
        plrHandleBootTimeData(0, c.body);
        EXPECT_TRUE(logged(c.line)) << c.body.toStdString();
        // For "[1,2]" this also shows that the fault ends the whole reply. One malformed section
        // inside an object would let the later ones run.
        EXPECT_TRUE(calls().empty());
        EXPECT_FALSE(requested(from, "/loft_player/app_package_custom_info"));
    }
    log_->clear();
    plrHandleBootTimeData(-1, {});
    EXPECT_FALSE(logged("getBootTimeData response received")) << "an error reply is not applied";
}

TEST_F(BootTest, InterstitialWithoutServerDataOnlyInitialisesTheAds) {
    // The interval is of the wrong type on purpose. Without server_data the handler must not look
    // at it, so no failure is logged, yet the ads are still initialised.
    plrHandleBootTimeData(0, R"({"interstitial_ads":{"ads_interval":"x"}})");
    EXPECT_EQ(calls(), std::vector<std::string>{"adsInit(Pie64_2)"});
    EXPECT_FALSE(logged("Failed to parse interstitial ads data"));
}

TEST_F(BootTest, ForceResetSwitchesTheAdsOnAndAdInfoPromptFollowsTheSetting) {
    // Set to false so that the check further down proves the reset switched it on. The
    // programmatic setting is already off from SetUp.
    confSetInstanceBool("split_ad_enabled", false);
    plrHandleBootTimeData(0, R"({"html_ads_reenable_popup":true})");
    EXPECT_TRUE(g_plr->bootDataFlag.load()) << "programmatic ads are off: the prompt is asked for";
    // The first reply has raised the flag, so it must be lowered here for the next check to show
    // that the second reply does not raise it.
    g_plr->bootDataFlag = false;
    // The reply both resets the setting and asks for the prompt. The flag stays false because the
    // reset is applied first, so the ads are already on when the prompt is considered.
    plrHandleBootTimeData(0, R"({"force_reset_client_ad_setting":true,"html_ads_reenable_popup":true})");
    EXPECT_TRUE(confGetBool("tvx.enable_programmatic_ads"));
    EXPECT_TRUE(confGetInstanceBool("split_ad_enabled"));
    EXPECT_FALSE(g_plr->bootDataFlag.load());
    // A wrong type is logged and the rest goes on.
    log_->clear();
    plrHandleBootTimeData(0, R"({"force_reset_client_ad_setting":"yes","game_onboardings":[]})");
    EXPECT_TRUE(logged("force_reset_client_ad_setting skipped"));
    EXPECT_TRUE(has(calls(), "onboardings(0)"));
}

TEST_F(BootTest, SplitDecisionFollowsTheSettingAndThePurchaseAgeOnTheServerClock) {
    const QDateTime now(QDate(2026, 12, 16), QTime(12, 0), QTimeZone::utc());
    plrBackendSetClock([now] { return now; });
    const int64_t day = 86400, t = now.toSecsSinceEpoch();
    struct Case {
        bool programmatic;
        const char* section;
        int64_t iapDate;
        int offset;
        bool enable;
    };
    // Server time is the local time minus the offset. With a purchase at t - 10 days - 30 s, the
    // ten days end at t - 30 s. An offset of 30 puts the server exactly there, which counts as
    // over, and an offset of 31 puts it one second before, so the ads stay off.
    const Case cases[] = {
        {true, R"({"enable_ads":true,"min_iap_age":0})", t, 0, true},  // no age: the purchase date is not read
        {false, R"({"enable_ads":true,"min_iap_age":0})", 0, 0, false},
        {true, R"({"enable_ads":false})", 0, 0, false},
        {true, R"({"enable_ads":true,"min_iap_age":10})", t - 11 * day, 0, true},
        {true, R"({"enable_ads":true,"min_iap_age":10})", t - 9 * day, 0, false},
        // The window ends exactly now on the server's clock: over.
        {true, R"({"enable_ads":true,"min_iap_age":10})", t - 10 * day - 30, 30, true},
        {true, R"({"enable_ads":true,"min_iap_age":10})", t - 10 * day - 30, 31, false},
        {true, R"({"enable_ads":true})", t - 59 * day, 0, false},  // the default age is 60 days
    };
    // The order of the rows matters for the last one. It follows rows with an age of 10, and if
    // that age were kept, a purchase 59 days old would enable the ads. The expected false shows
    // that a missing min_iap_age goes back to 60.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section + std::string(" iap ") + std::to_string(c.iapDate));
        log_->clear();
        confSetBool("tvx.enable_programmatic_ads", c.programmatic);
        confSetI64("tvx.iap_date", c.iapDate);
        g_plr->adsBackend->serverClockOffset = c.offset;
        plrHandleBootTimeData(0, QByteArray("{\"split_screen_ads\":") + c.section + "}");
        // The decision is logged from a worker. Waiting for it ends the round before the next one
        // changes the settings and the clock offset.
        EXPECT_TRUE(waitLogged(std::string("calling enableSplitAds: ") + (c.enable ? "true" : "false")));
    }
}

TEST_F(BootTest, APlayerWithoutTheDisplayAdsLockAppliesTheFirstSectionsOnly) {
    setOwner(false);
    confSetBool("tvx.enable_programmatic_ads", true);
    boost::json::object reply = fullReply();
    reply["lumio_data"] = lumioData("{}");
    const size_t from = requestCount();
    plrHandleBootTimeData(0, bytes(reply));
    QCoreApplication::processEvents();
    // The onboardings, the ads initialisation, the interstitial and the lumio data are applied
    // before the lock is looked at. The exact comparison shows that the banner and live stream
    // calls are missing although the reply has both sections.
    EXPECT_EQ(calls(), (std::vector<std::string>{"onboardings(2)", "adsInit(Pie64_2)",
                                                 R"(interstitial(["com.a"],{"url":"x"},2,3))", "lumio({})"}));
    EXPECT_FALSE(requested(from, "/loft_player/app_package_custom_info"));
    EXPECT_TRUE(frequencies().empty());
    EXPECT_FALSE(g_plr->adsBackend->splitAdsPermitted.load());
    XplLock lock(g_plr->userAgentRulesMutex);
    EXPECT_TRUE(g_plr->userAgentRules.empty());
}

TEST_F(BootTest, BrowserSectionKeepsAbsentPagesAndTheLastAgentOfAHostWins) {
    plrHandleBootTimeData(0, R"({"social_hub_url":{"engagement_url":"https://h.test/a"}})");
    // The page properties are updated through the event loop, so events must be run before they
    // are read, here and after the second reply.
    QCoreApplication::processEvents();
    // Remembered rather than written out, because the welcome page and the agent may still hold
    // values from an earlier test. What counts is that the second reply leaves them alone.
    const QString home = backendText("pBrowserHomeUrl"), welcome = backendText("pBrowserWelcomeUrl"),
                  agent = backendText("pBrowserUserAgent");
    ASSERT_TRUE(home.startsWith("https://h.test/a?"));
    // This reply has no pages and no default agent, just the list of agents. The element without a
    // host is kept under an empty one, and "bad", which is not an object, ends the list, so the
    // entry for "late" is not reached.
    plrHandleBootTimeData(0, R"({"social_hub_url":{"user-agents":[{"host":"x.test","user-agent":"one"},
        {"host":"b.test","user-agent":"bee"},{"host":"x.test","user-agent":"two"},{"user-agent":"no host"},"bad",
        {"host":"late","user-agent":"never"}]}})");
    QCoreApplication::processEvents();
    EXPECT_EQ(backendText("pBrowserHomeUrl"), home) << "the query is not added twice";
    EXPECT_EQ(backendText("pBrowserWelcomeUrl"), welcome);
    EXPECT_EQ(backendText("pBrowserUserAgent"), agent);
    EXPECT_TRUE(logged("social_hub_url skipped"));
    XplLock lock(g_plr->userAgentRulesMutex);
    // The reply's order: a repeated host keeps its first place with its last agent.
    EXPECT_EQ(g_plr->userAgentRules, (std::vector<std::pair<std::string, std::string>>{
                                         {"x.test", "two"}, {"b.test", "bee"}, {"", "no host"}}));
}

TEST_F(BootTest, TitleReplyFillsTheAppTitlesAndKeepsThemOnAFault) {
    // Titles are taken when success is present and true. An entry without a title is passed over
    // and the next ones still count, but a title that is not a text stops the reading: com.a stays
    // and com.c is never added.
    const struct {
        const char* body;
        std::map<std::string, std::string> titles;
    } cases[] = {
        {R"({"success":false,"pkg_name_map":{"com.a":{"title":"A"}}})", {}},
        {R"({"success":true,"pkg_name_map":{"com.a":{"title":"A"},"com.b":{"other":1},"com.c":{"title":"C"}}})",
         {{"com.a", "A"}, {"com.c", "C"}}},
        {R"({"success":true,"pkg_name_map":{"com.a":{"title":"A"},"com.b":{"title":5},"com.c":{"title":"C"}}})",
         {{"com.a", "A"}}},
        {R"({"pkg_name_map":{"com.a":{"title":"A"}}})", {}},
        {"not json", {}},
    };
    for (const auto& c : cases) {
        {
            XplLock lock(g_plr->appNameCacheMutex);
            g_plr->appNameCache.clear();
        }
        plrHandleAppPackageCustomInfo(0, c.body);
        XplLock lock(g_plr->appNameCacheMutex);
        // Copied into an ordered map, so the comparison does not depend on how the cache orders
        // its entries.
        const std::map<std::string, std::string> titles(g_plr->appNameCache.begin(), g_plr->appNameCache.end());
        EXPECT_EQ(titles, c.titles) << c.body;
    }
}

// The title request of the banner step, answered by the cloud, lands in the table.
TEST_F(BootTest, TitleRequestOfTheBannerStepFillsTheTable) {
    cldtest::setRule("/loft_player/app_package_custom_info",
                     {200, R"({"success":true,"pkg_name_map":{"com.g":{"title":"Game"}}})"});
    plrHandleBootTimeData(0, "{}");
    ASSERT_TRUE(tvxtest::pumpUntil([] {
        // The lock is taken anew for each look and released in between, so the worker that handles
        // the reply can get in to write the title.
        XplLock lock(g_plr->appNameCacheMutex);
        return g_plr->appNameCache.count("com.g") == 1;
    }));
}

// ---- The exit promotions' clicks ----

std::shared_ptr<PlrExitPromotionInfo> promotion(const char* package, const char* action, const char* value) {
    // The label, icon, tags, order and type id are the same for each promotion, and the statistics
    // checks in ExitPromotionClickTable repeat these values.
    auto info = std::make_shared<PlrExitPromotionInfo>();
    info->appLabel = "Label";
    info->appPackage = package;
    info->action = action;
    info->actionValue = value;
    info->appIcon = "https://cdn.test/i.png";
    info->hashTags = "#t";
    info->order = "2";
    info->typeId = "7";
    return info;
}

// The click of each action: what the guest receives, the store pages, the links and the statistics.
TEST_F(BootTest, ExitPromotionClickTable) {
    // The only installed app. Clicks on com.in must launch it with this activity, and clicks on
    // com.out must go to a store page.
    apps_.apps["com.in"] = AppcAppInfo{"com.in", "com.in.Main", "In"};
    // Switched on for the row that expects an appinstall_stats_v2 request.
    confSetBool("tvx.feature.app_install_stats", true);
    std::vector<std::string> opened;
    uiSetUrlOpener([&opened](const QUrl& url) { opened.push_back(url.toString().toStdString()); });
    // Written in the form clickLines builds: the opcode, then the texts joined by commas. The
    // comma before the bracket stands for an empty third text.
    const std::string launchIn = std::to_string(GCALL_LaunchActivity) + "(com.in,com.in.Main,)";
    const std::string tracking = std::to_string(GCALL_AffiliateTrackingForPackage) + "(";
    struct Case {
        const char* name;
        std::shared_ptr<PlrExitPromotionInfo> info;
        std::vector<std::string> guest;  // prefixes, in order
        std::vector<std::string> fakes;  // prefixes
        std::vector<std::string> opened;
        std::vector<std::string> statPaths;
    };
    const std::string stats = "/loft_player/promotionstats", install = "/loft_player/appinstall_stats_v2";
    // The expected lines are prefixes because the attempt id at the end of the tracking call and
    // in the store extras differs from click to click. The file: link must not be opened, but its
    // click is still counted in the statistics.
    const Case cases[] = {
        {"InstallPlay installed", promotion("com.in", "InstallPlay", ""), {launchIn}, {}, {}, {}},
        {"InstallPlay missing",
         promotion("com.out", "InstallPlay", ""),
         {},
         {"store(com.android.vending,com.out,,exit_popup,0)"},
         {},
         {}},
        {"OpenGameCenter installed",
         promotion("com.in", "OpenGameCenter", ""),
         {tracking + "com.in,GameCenterApkInstallationExitPopup,", launchIn},
         {},
         {},
         {}},
        {"OpenGameCenter missing",
         promotion("com.out", "OpenGameCenter", ""),
         {tracking + "com.out,GameCenterApkInstallationExitPopup,"},
         {R"(store(com.tarvix.gamecenter,com.out,{"app_name":"","is_auto_install":false,"is_exit_popup":true,"attempt_id":")"},
         {},
         {install}},
        {"UserBrowser",
         promotion("com.x", "UserBrowser", "https://promo.test/p?a=1"),
         {},
         {},
         {"https://promo.test/p?a=1"},
         {stats}},
        {"UserBrowser not a web link", promotion("com.x", "UserBrowser", "file:///etc/passwd"), {}, {}, {}, {stats}},
        {"OpenGuestUrl",
         promotion("com.x", "OpenGuestUrl", "https://g.test/"),
         {std::to_string(GCALL_LaunchUrl) + "(https://g.test/)"},
         {},
         {},
         {stats}},
        {"None", promotion("com.x", "None", "https://g.test/"), {}, {}, {}, {}},
    };
    PlrExitPromotionViewModel model;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearCalls();
        opened.clear();
        // The guest is shared by the whole suite, so the lines of this click are those after the
        // messages already received.
        const size_t seen = guest().reader.messages().size();
        const size_t from = requestCount();
        // Through the model's slot, as the window calls it (the model keeps the four actions only).
        model.clear();
        model.resizeItems(1);
        model.setItem(c.info, 0);
        // setItem does not keep a promotion whose action is "None", which leaves the row empty.
        // That promotion is handed to the action function directly, so the row still tests that
        // such an action does nothing.
        if (model.item(0))
            model.perfomClickAction(0);
        else
            plrPerformExitPromotionAction(c.info);
        // The model has a single row, so index 5 is outside. If it did act, the exact counts below
        // would no longer match.
        model.perfomClickAction(5);  // outside the rows: nothing
        auto clickLines = [seen] {
            const auto messages = guest().reader.messages();
            std::vector<std::string> out;
            for (size_t i = seen; i < messages.size(); ++i) {
                // Only the click's calls (the split-ads decisions of other cases may still arrive).
                if (messages[i].opcode != GCALL_LaunchActivity && messages[i].opcode != GCALL_LaunchUrl &&
                    messages[i].opcode != GCALL_AffiliateTrackingForPackage)
                    continue;
                std::string line = std::to_string(messages[i].opcode) + "(";
                for (size_t k = 0; k < messages[i].texts.size(); ++k) line += (k ? "," : "") + messages[i].texts[k];
                out.push_back(line + ")");
            }
            return out;
        };
        // Stops as soon as the expected number of lines is there, so the pause that follows is
        // what catches an extra one.
        tvxtest::pumpUntil([&] { return clickLines().size() >= c.guest.size(); }, std::chrono::seconds(10));
        tvxtest::pumpUntil([] { return false; }, std::chrono::milliseconds(100));  // nothing more arrives
        const std::vector<std::string> lines = clickLines();
        // The counts must match before the loop runs, since it uses the same index for both lists.
        ASSERT_EQ(lines.size(), c.guest.size());
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_THAT(lines[i], testing::StartsWith(c.guest[i]));
        const std::vector<std::string> fakes = calls();
        ASSERT_EQ(fakes.size(), c.fakes.size());
        for (size_t i = 0; i < fakes.size(); ++i) EXPECT_THAT(fakes[i], testing::StartsWith(c.fakes[i]));
        EXPECT_EQ(opened, c.opened);
        for (const std::string& path : c.statPaths) {
            // Waits for the request from the worker that sends it. The search starts at this
            // round's count, so an earlier row's statistics cannot satisfy it.
            const cldtest::Recorded r = cldtest::waitRequestTo(from, path);
            std::map<std::string, std::string> form;
            for (const auto& [k, v] : cldtest::formItems(r.body)) form[k] = v;
            if (path == stats) {
                EXPECT_EQ(form["source"], "exit_popup");
                EXPECT_EQ(form["event_type"], "loft_player_exit_popup");
                EXPECT_EQ(form["promotion_action"], c.info->action.toStdString());
                EXPECT_EQ(form["promotion_action_value"], c.info->actionValue.toStdString());
                EXPECT_EQ(form["app_position"], "2");
                EXPECT_EQ(form["promotion_type_id"], "7");
                EXPECT_EQ(form["hash_tags"], "#t");
                EXPECT_EQ(form["app_image_url"], "https://cdn.test/i.png");
                EXPECT_EQ(form["app_label"], "Label");
            } else {
                EXPECT_EQ(form["event_type"], "apk_install_start");
                EXPECT_EQ(form["app_package"], "com.out");
                EXPECT_EQ(form["source"], "exit_popup");
                EXPECT_EQ(form["source_extra_data"], "2");
                EXPECT_EQ(form["event_status"], "success");
                EXPECT_EQ(form["app_install_type"], "install");
                // The same attempt id as the guest's tracking call.
                EXPECT_THAT(lines[0], HasSubstr("," + form["attempt_id"] + ")"));
                // An id in UUID text form: 32 hexadecimal digits and 4 hyphens.
                EXPECT_EQ(form["attempt_id"].size(), 36u);
            }
        }
        // For rows that expect no statistics, both paths are watched for the default wait, so a
        // request sent late by a worker is noticed too.
        if (c.statPaths.empty()) {
            EXPECT_FALSE(requested(from, stats));
            EXPECT_FALSE(requested(from, install));
        }
    }
}

// Outside the fixture: its log capture would keep the check's message from the death test.
TEST(BootGuiContract, ClicksAreForTheGuiThreadOnly) {
    // The check is an assertion, so in a build without assertions there is nothing to stop the
    // call and the test is skipped.
    if (!tvxtest::kGuiContractsChecked) GTEST_SKIP() << "assertions are off in this build";
    // Static, so the lambda below can use it without a capture.
    static PlrExitPromotionViewModel model;
    // The second call passes no promotion, so the thread check must come before the promotion is
    // read.
    tvxtest::expectGuiThreadOnly({
        {"perfomClickAction", [] { model.perfomClickAction(0); }},
        {"plrPerformExitPromotionAction", [] { plrPerformExitPromotionAction({}); }},
    });
}

}  // namespace
