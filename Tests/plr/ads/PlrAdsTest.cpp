// The ads library against the scripted cloud (cld_server.py as the ad servers,
// image host, pixel and statistics) and the real flyer window offscreen: the
// patterns, the two rotations, the server kinds' fetches, clicks and links, the
// launch eligibility on a fixed clock and the flyer's show, click and close.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QDateTime>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimeZone>
#include <QUrl>

#include <boost/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "CldTestSupport.h"
#include "GuiTestSupport.h"
#include "LogCapture.h"
#include "PlrQmlContract.h"
#include "QtTestSupport.h"
#include "ScreenshotCompare.h"
#include "TestSupport.h"
#include "appc/Appc.h"
#include "conf/Conf.h"
#include "gmsg/GcallCalls.h"
#include "guest/GuestCallMachine.h"
#include "plr/PlrAds.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "ui/Ui.h"
#include "ui/UiBackend.h"
#include "ui/UiLinks.h"
#include "win/WinRegistry.h"
#include "xpl/Xpl.h"
#include "xpl/Xreg.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {
// The flyer is a QML window: the application must be a GUI one before the cloud's
// environment makes its own; the clock's zone is fixed.
const bool g_guiFirst = [] {
    // This runs while the statics are initialised, before the tests. The 1 replaces a zone
    // inherited from the shell, so local times come out the same on any machine.
    setenv("TZ", "Europe/Berlin", 1);
    tvxtest::guiApp();
    return true;
}();

// Guards g_calls and also the fixture's list of opened links.
std::mutex g_callsMutex;
std::vector<std::string> g_calls;
void record(const std::string& line) {
    std::lock_guard lock(g_callsMutex);
    g_calls.push_back(line);
}
// Hands out a copy, so a test can go through the lines without holding the lock while further ones
// are recorded.
std::vector<std::string> calls() {
    std::lock_guard lock(g_callsMutex);
    return g_calls;
}

// Stands in for the list of installed apps. A test fills the map, and the code under test looks up
// packages in it to choose between starting an app and sending the user to a store. An unknown
// package gives -1 and leaves out untouched.
class FakeApps : public AppcInstance {
public:
    int getUserApp(const std::string& package, AppcAppInfo& out) override {
        std::lock_guard lock(mutex);
        auto it = apps.find(package);
        if (it == apps.end()) return -1;
        out = it->second;
        return 0;
    }
    std::map<std::string, AppcAppInfo> getUserApps() override {
        std::lock_guard lock(mutex);
        return apps;
    }
    std::mutex mutex;
    std::map<std::string, AppcAppInfo> apps;
};
// Points to the running test's own FakeApps and is null between tests. SetUp and TearDown must
// keep the two in step, or the pointer would outlive the fixture.
FakeApps* g_apps = nullptr;
}  // namespace

// ---- Fakes of the window's services the click actions use ----
AppcInstance* appcGetInstance() { return g_apps; }
// Writes the whole call as one line, with check as 1 or 0, so that a test can compare all five
// arguments in a single string.
void plrLaunchAppStore(const std::string& store, const std::string& package, const std::string& extras,
                       const std::string& source, bool check) {
    record("store(" + store + "," + package + "," + extras + "," + source + "," + (check ? "1" : "0") + ")");
}

namespace {
constexpr int kPlr = XLOG_MODULE_PLR;
namespace fs = std::filesystem;

// Throws on text that is no JSON, so a slip in a test's literal shows as a failure and not as an
// empty value.
boost::json::value json(const char* text) { return boost::json::parse(text); }

// A server whose creatives the test lists itself (no fetch, no images).
class ListServer : public IPlrAdServer {
public:
    // Goes through the base constructor's JSON form, so the weight is read the same way as for a
    // real server entry.
    explicit ListServer(int weight) : IPlrAdServer(boost::json::object{{"ad_provider", "list"}, {"weight", weight}}) {}
    // The line carries the weight, not a name: a server of weight 1 records "fetch(1)".
    void fetch() override { record("fetch(" + std::to_string(weight) + ")"); }
    void onImpression(std::shared_ptr<IPlrCreative> c) override { record("impression(" + c->name + ")"); }
    void add(std::initializer_list<const char*> names) {
        std::vector<std::shared_ptr<IPlrCreative>> list;
        for (const char* n : names) {
            auto c = std::make_shared<IPlrCreative>();
            c->name = n;
            list.push_back(c);
        }
        // Uses the same way into the list as fetched creatives do, so the rule that a known
        // creative is not listed twice holds here too.
        appendCreatives(list);
    }
};

// A CPI creative as a reply element gives it.
std::shared_ptr<CpiCreative> cpiCreative(const std::string& package, const std::string& imageUrl = "",
                                         const std::string& action = "InstallPlay", const std::string& value = "",
                                         const std::string& button = "") {
    // The promotion id is the same 7 for all creatives made here; the statistics checks look for
    // that value.
    boost::json::object e{{"app_package", package},        {"banner_img_url", imageUrl},
                          {"banner_click_action", action}, {"banner_click_action_value", value},
                          {"promotion_id", "7"},           {"button_text", button}};
    return std::make_shared<CpiCreative>(e);
}

// A choice without a creative reads as "-", so a rotation can be compared as a plain list of
// names.
std::string label(const PlrAdChoice& c) { return c.creative ? c.creative->name : std::string("-"); }

// Fixture for all the ads tests. What is costly to build, such as the guest machine, the QML
// engine and the two backends, is made once for the suite. SetUp then resets what a test can
// change: the recorded calls, cloud rules, ads folder, clock, show delay, link opener and the
// stored launch counters. A flyer left open is closed in TearDown, so the next test does not find
// it.
class AdsTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Static, because the registry value set below goes on pointing at this folder after the
        // function returns.
        static tvxtest::TempDir data;
        ASSERT_TRUE(xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", data.path()));
        g_plr->instanceName = "Pie64_2";
        guest().start(TVX_DEVSVC_PATH);
        guest().reader.start(guest().driver);
        uiSetQtRenderer("Auto");
        uiInit();
        // Kept for the life of the process: QML code of later tests reaches both backends by the
        // context properties set below.
        static PlrBackend* backend = new PlrBackend();
        g_plr->plrBackend = backend;
        static UiBackend* ui = new UiBackend(nullptr, QStringLiteral("Tarvix"));
        uiSetContextProperty(QStringLiteral("plrBackend"), backend);
        uiSetContextProperty(QStringLiteral("uiBackend"), ui);
    }
    // Built on first use and shared by all tests. Its list of messages therefore grows through the
    // suite, and a test must remember the length it started from.
    static GuestCallMachine& guest() {
        static GuestCallMachine machine;
        return machine;
    }
    void SetUp() override {
        g_apps = &apps_;
        log_.emplace();
        {
            std::lock_guard lock(g_callsMutex);
            g_calls.clear();
        }
        cldtest::clearRules();
        plrAdsInit("Pie64_2");
        // An empty function takes off a clock that an earlier test fixed.
        plrBackendSetClock({});
        // A short wait before the flyer keeps the tests quick, yet leaves a moment in which a
        // second launch or a closing can happen.
        plrAdsSetShowDelay(std::chrono::milliseconds(50));
        // The opener keeps the link instead of starting a browser. It is fully encoded, so it can
        // be compared with the redirect link character by character. The function holds a pointer
        // to this fixture and must be taken off again in TearDown.
        uiSetUrlOpener([this](const QUrl& url) {
            std::lock_guard lock(g_callsMutex);
            opened_.push_back(url.toString(QUrl::FullyEncoded).toStdString());
        });
        // These values are stored in the configuration and outlast a test. Without the reset, a
        // launch count or display time from an earlier test would decide whether this one's launch
        // is eligible.
        for (const char* key : {"launch_date", "ads_display_time"}) confSetInstanceString(key, "");
        confSetInstanceI32("app_launch_count", 0);
        confSetBool("tvx.feature.app_install_stats", true);
        // A landscape display; the test of the portrait turn lowers this below 1.
        g_plr->displayAspect = 16.0f / 9.0f;
    }
    void TearDown() override {
        // Takes the placement out of the global slot first and then closes its window, so a late
        // event finds no current placement.
        if (auto ads = plrSetInterstitialAds(nullptr)) plrInterstitialAdCloseUi(ads);
        // The window goes away through the event loop, so events are pumped until it has, or 2 s
        // have passed, before the services it uses are taken off.
        tvxtest::pumpUntil([] { return flyer() == nullptr; }, std::chrono::seconds(2));
        plrAdsSetShowDelay(std::chrono::milliseconds(-1));
        plrBackendSetClock({});
        uiSetUrlOpener({});
        log_.reset();
        g_apps = nullptr;
    }
    // Searches the top-level windows by object name and counts visible ones, so a flyer that is
    // hidden but not yet destroyed is the same as none.
    static QQuickWindow* flyer() {
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->objectName() == QLatin1String("plrAdsWindow") && w->isVisible())
                return qobject_cast<QQuickWindow*>(w);
        return nullptr;
    }
    // A named item of the flyer (the test fails, without a crash, when there is none).
    static QQuickItem* item(QQuickWindow* w, const char* name) {
        // A function that returns a value cannot use ASSERT, so the failure is noted and a shared
        // empty item is returned for the caller to go on with.
        QQuickItem* found = w ? w->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        static QQuickItem none;
        return found ? found : &none;
    }
    bool logged(const std::string& part) { return log_->contains(kPlr, part); }
    std::vector<std::string> opened() {
        std::lock_guard lock(g_callsMutex);
        return opened_;
    }
    // Fixes the clock at one local time. It does not run on: time passes in a test when this is
    // called again.
    void at(int y, int m, int d, int h = 12, int min = 0) {
        const QDateTime t(QDate(y, m, d), QTime(h, min));
        plrBackendSetClock([t] { return t; });
    }
    // The statistics items of the requests to `path` after `from`, once `expect` of them came (or
    // 5 s went by); none expected: what came within half a second, to catch a wrong one.
    static std::vector<std::map<std::string, std::string>> forms(size_t from, const std::string& path,
                                                                 size_t expect = 1) {
        // Rebuilt from scratch on each poll, so a request is not counted twice. If a form names an
        // item more than once, the last value stays.
        std::vector<std::map<std::string, std::string>> out;
        auto collect = [&] {
            out.clear();
            const auto all = cldtest::requests();
            for (size_t i = from; i < all.size(); ++i) {
                if (all[i].path() != path) continue;
                std::map<std::string, std::string> items;
                for (const auto& [k, v] : cldtest::formItems(all[i].body)) items[k] = v;
                out.push_back(items);
            }
            // With expect at 0 this is false on purpose, so the full half second is used to catch
            // an unwanted request.
            return expect && out.size() >= expect;
        };
        tvxtest::pumpUntil(collect, std::chrono::milliseconds(expect ? 5000 : 500));
        // Collects once more, to include what arrived in the last moment of the wait.
        collect();
        return out;
    }
    std::shared_ptr<InterstitialAds> placement(const char* servers, const char* patterns = R"(["*"])", int launches = 1,
                                               int interval = 0) {
        // Replaces the player's current placement and returns the new one. With the defaults,
        // launches 1 and interval 0, the launch count and the interval hold nothing back.
        plrInterstitialAdsReplace(json(patterns), json(servers), launches, interval);
        return plrGetInterstitialAds();
    }

    FakeApps apps_;
    std::optional<tvxtest::LogCapture> log_;
    std::vector<std::string> opened_;
};

// ---- Patterns, server entries, rotations ----

TEST_F(AdsTest, PackagePatternTable) {
    struct Case {
        std::vector<std::string> patterns;
        const char* package;
        bool shows;
    };
    // A leading ~ makes a pattern exclude, and a package that meets no pattern gets no ad. The
    // star stands for any ending and does not stop at a dot, so "com.game*" takes "com.gamer" as
    // well. In "com.**" the first star is an ordinary character, which "com.x" does not have.
    const Case cases[] = {
        {{"~com.game.a", "com.game.*"}, "com.game.a", false},
        {{"~com.game.a", "com.game.*"}, "com.game.b", true},
        {{"~com.game.a", "com.game.*"}, "com.other", false},
        {{"*"}, "any.thing", true},
        {{"~*", "*"}, "any.thing", false},
        {{}, "any.thing", false},
        {{"com.game*"}, "com.game", true},
        {{"com.game*"}, "com.games.x", true},
        {{"com.game*"}, "com.gamer", true},
        {{"com.game*"}, "com.gam", false},
        {{"~com.game*", "*"}, "com.gamer", false},
        {{"Com.Game"}, "com.game", false},
        {{"com.**"}, "com.x", false},  // only one trailing star is special
    };
    for (const Case& c : cases)
        EXPECT_EQ(plrAdsPackageMatches(c.patterns, c.package), c.shows)
            << c.package << " against " << testing::PrintToString(c.patterns);
    // A pattern list that is no array, or that holds something other than text, fails while the
    // placement is being constructed.
    for (const char* bad : {R"(["a", 1])", R"({"a": 1})", "null"})
        EXPECT_THROW(InterstitialAds(json(bad), json("[]"), 1, 0), std::exception) << bad;
}

TEST_F(AdsTest, ServerEntryKeysAndTheirTypes) {
    // The least a concrete server needs. It inherits the base constructor, so the reading of an
    // entry is tested without any kind's own additions.
    struct Probe : IPlrAdServer {
        using IPlrAdServer::IPlrAdServer;
        void fetch() override {}
        void onImpression(std::shared_ptr<IPlrCreative>) override {}
    };
    Probe defaults(json(R"({"ad_provider": "x"})"));
    EXPECT_EQ(defaults.weight, 1);
    EXPECT_EQ(defaults.crossButtonDelay, -1);
    EXPECT_EQ(defaults.url, "");
    EXPECT_THAT(defaults.userAgent, HasSubstr("QtWebEngine/6.7.2 Chrome/87.0.4280.144"));
    Probe set(json(R"({"ad_provider": "x", "weight": 3, "cross_button_delay": 5000, "url": "u", "user_agent": "ua"})"));
    EXPECT_EQ(set.weight, 3);
    EXPECT_EQ(set.crossButtonDelay, 5000);
    EXPECT_EQ(set.userAgent, "ua");
    // Types are not converted: a weight given as text or as 2.0 is refused, and so is a delay of
    // 4294967296, which is 2^32 and does not fit into 32 bits.
    for (const char* bad : {R"({})", R"({"ad_provider": 1})", R"({"ad_provider": "x", "weight": "2"})",
                            R"({"ad_provider": "x", "weight": 2.0})", R"({"ad_provider": "x", "url": 5})",
                            R"({"ad_provider": "x", "cross_button_delay": 4294967296})", R"([])"})
        EXPECT_THROW(Probe p(json(bad)), std::exception) << bad;
}

TEST_F(AdsTest, IncrementalRotationByWeight) {
    // A server takes weight times creatives slots in a round. Here a has 2 * 1 and b has 1 * 2, so
    // a round is a0 a0 b0 b1.
    auto a = std::make_shared<ListServer>(2);
    auto b = std::make_shared<ListServer>(1);
    a->add({"a0"});
    b->add({"b0", "b1"});
    const std::vector<std::shared_ptr<IPlrAdServer>> servers{a, b};
    IncrementalBehavior rotation;
    EXPECT_EQ(label(rotation.current(servers)), "-");
    std::vector<std::string> seen;
    for (int i = 0; i < 9; ++i) {
        const PlrAdChoice c = rotation.findNext(servers, {});
        seen.push_back(label(c));
        EXPECT_EQ(label(rotation.current(servers)), label(c));
        EXPECT_EQ(c.server, c.creative->name[0] == 'a' ? servers[0] : servers[1]);
    }
    EXPECT_THAT(seen, ElementsAre("a0", "a0", "b0", "b1", "a0", "a0", "b0", "b1", "a0"));
    // The counter starts at -1 and stays within the round: after nine calls it is 8 modulo 4,
    // which is 0.
    EXPECT_EQ(rotation.counter(), 0);
    EXPECT_TRUE(logged("Next ad fetched: serverIndex: 1, creativeIndex: 1"));

    // A fetch meanwhile adds slots to each of a's rounds; the counter keeps its number.
    a->add({"a1"});
    seen.clear();
    // With two creatives a now fills 2 * 2 slots, and the round is a0 a1 a0 a1 b0 b1. The counter
    // stood at 0, so the six calls take slots 1 to 5 and then 0, which is why the list begins with
    // a1.
    for (int i = 0; i < 6; ++i) seen.push_back(label(rotation.findNext(servers, {})));
    EXPECT_THAT(seen, ElementsAre("a1", "a0", "a1", "b0", "b1", "a0"));
    // The same creatives again add nothing: the list stays bounded.
    a->add({"a0", "a1"});
    EXPECT_EQ(a->creativeCount(), 2u);
}

TEST_F(AdsTest, IncrementalRotationWithoutSlots) {
    // Neither of these gives a slot: weight 0 times one creative is 0, and weight 3 times no
    // creative is 0 as well.
    auto zero = std::make_shared<ListServer>(0);
    auto empty = std::make_shared<ListServer>(3);
    auto one = std::make_shared<ListServer>(1);
    zero->add({"z0"});
    one->add({"o0", "o1"});
    IncrementalBehavior rotation;
    for (const auto& servers :
         {std::vector<std::shared_ptr<IPlrAdServer>>{}, std::vector<std::shared_ptr<IPlrAdServer>>{zero, empty}}) {
        EXPECT_EQ(label(rotation.findNext(servers, {})), "-");
        EXPECT_EQ(label(rotation.current(servers)), "-");
        // A round of no slots must leave the counter at its start value, not divide by zero or
        // count on.
        EXPECT_EQ(rotation.counter(), -1);
    }
    // A weight-0 server first in the list never shows, not even at the wrap.
    const std::vector<std::shared_ptr<IPlrAdServer>> servers{zero, empty, one};
    std::vector<std::string> seen;
    // The slots of o0 and o1 make up the whole round, so five calls wrap twice and must pass over
    // the two servers in front both times.
    for (int i = 0; i < 5; ++i) seen.push_back(label(rotation.findNext(servers, {})));
    EXPECT_THAT(seen, ElementsAre("o0", "o1", "o0", "o1", "o0"));
}

TEST_F(AdsTest, ConditionalTakesTheFirstAcceptedServer) {
    auto x = std::make_shared<ListServer>(1);
    auto y = std::make_shared<ListServer>(1);
    x->add({"x0", "x1"});
    y->add({"y0"});
    const std::vector<std::shared_ptr<IPlrAdServer>> servers{x, y};
    ConditionalBehavior rule;
    // Without a condition no server is accepted, unlike in the incremental rotation, which ignores
    // that argument in these tests.
    EXPECT_EQ(label(rule.findNext(servers, {})), "-");
    EXPECT_EQ(rule.currentIndex(), -1);
    // The first accepted server gives its first creative again and again; x1 is not reached, since
    // this behavior does not rotate.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(label(rule.findNext(servers, [](auto) { return true; })), "x0");
    EXPECT_EQ(label(rule.findNext(servers, [&](auto s) { return s == y; })), "y0");
    EXPECT_EQ(rule.currentIndex(), 1);
    EXPECT_EQ(label(rule.current(servers)), "y0");
    EXPECT_TRUE(logged("Next ad fetched: serverIndex: 1, creativeIndex: 0"));
    // A search that finds nothing returns an empty choice but leaves the index on the server
    // chosen last.
    EXPECT_EQ(label(rule.findNext(servers, [](auto) { return false; })), "-");
    EXPECT_EQ(rule.currentIndex(), 1);
}

// ---- The ads folder and the creative images ----

TEST_F(AdsTest, TheAdsFolderStartsEmptyAndImagesLiveInIt) {
    const fs::path folder = plrAdsFolder();
    EXPECT_EQ(folder.filename(), "Flyers");
    EXPECT_EQ(folder.parent_path().filename(), "Pie64_2");
    // A leftover of an earlier run. The next plrAdsInit must remove it together with its kind
    // folder, and make the ads folder itself again.
    tvxtest::writeFile((folder / "CpiFlyers" / "old.png").string(), "x");
    plrAdsInit("Pie64_2");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_FALSE(fs::exists(folder / "CpiFlyers"));
    // With the folder already gone there is nothing to remove. That is logged, with code 0 because
    // no error occurred, and must not keep the folder from being made.
    fs::remove_all(folder);
    log_.emplace();
    plrAdsInit("Pie64_2");
    EXPECT_TRUE(logged("Ads folder " + folder.string() + " not removed, Error code 0"));
    EXPECT_TRUE(fs::is_directory(folder));

    // A name from a server stays one file name in its kind folder.
    EXPECT_EQ(fs::path(plrAdsImagePath("CpiFlyers", "../../etc/x")).parent_path(), folder / "CpiFlyers");
    // The name ".." gets an underscore in front and ".png" behind, so it becomes an ordinary file
    // name instead of the parent folder.
    EXPECT_EQ(fs::path(plrAdsImagePath("CpiFlyers", "..")).filename(), "_...png");

    cldtest::setRule("/img/ok.png", {200, "PNGDATA"});
    cldtest::setRule("/img/bad.png", {404, "no"});
    auto ok = cpiCreative("com.ok", cldtest::base() + "/img/ok.png");
    ok->downloadCreativeImage();
    const fs::path okFile = folder / "CpiFlyers" / "com.ok.png";
    // Waits for the content and not just for the file, which may exist before all of its bytes are
    // written.
    EXPECT_TRUE(
        tvxtest::pumpUntil([&] { return fs::exists(okFile) && tvxtest::readFile(okFile.string()) == "PNGDATA"; }));
    auto bad = cpiCreative("com.bad", cldtest::base() + "/img/bad.png");
    // An older image under the same name. The failed download must take it away, so that it is not
    // shown for this creative.
    tvxtest::writeFile(bad->imagePath, "stale");
    bad->downloadCreativeImage();
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return !fs::exists(bad->imagePath); })) << "an error leaves no file";
    // Dropping the last reference destroys the creative, and that deletes its image file.
    ok.reset();
    EXPECT_FALSE(fs::exists(okFile));
    log_.emplace();
    // Here the failed download has already taken the file, so the removal finds none and logs it
    // with code 0.
    bad.reset();
    EXPECT_TRUE(logged("Error in removing: " + (folder / "CpiFlyers" / "com.bad.png").string() + ", Err: 0"));
}

// ---- The two server kinds ----

TEST_F(AdsTest, CpiFetchSendsTheInstalledAppsAndKeepsGoodElements) {
    // Four elements, two of them good. The second has a number where the image address belongs and
    // the third is no object; each must be skipped without losing the ones after it.
    const std::string reply = R"([
        {"app_package": "com.a", "banner_img_url": "", "banner_click_action": "InstallPlay",
         "banner_click_action_value": "", "promotion_id": "7", "button_text": "Play Now"},
        {"app_package": "com.bad", "banner_img_url": 3},
        "not an object",
        {"app_package": "com.b", "banner_img_url": "", "banner_click_action": "OpenGuestUrl",
         "banner_click_action_value": "https://b.test/", "promotion_id": "8", "button_text": ""}
    ])";
    cldtest::setRule("/ads/cpi", {200, QByteArray::fromStdString(reply)});
    auto server = std::make_shared<CpiAdServer>(
        json(("{\"ad_provider\":\"any\",\"url\":\"" + cldtest::base() + "/ads/cpi\"}").c_str()));
    struct Case {
        std::map<std::string, AppcAppInfo> apps;
        const char* sent;
    };
    // The map sorts by package, so com.a is sent first although it is listed second. The quote in
    // the other name checks that the list is written as proper JSON.
    const Case cases[] = {{{}, "[]"},
                          {{{"com.z\"q", AppcAppInfo{"com.z\"q"}}, {"com.a", AppcAppInfo{"com.a"}}},
                           R"([{"app_package":"com.a"},{"app_package":"com.z\"q"}])"}};
    for (const Case& c : cases) {
        {
            std::lock_guard lock(apps_.mutex);
            apps_.apps = c.apps;
        }
        // The cloud keeps the requests of the whole run, so the number so far marks where this
        // round's begin.
        const size_t from = cldtest::requests().size();
        server->fetch();
        const cldtest::Recorded r = cldtest::waitRequestTo(from, "/ads/cpi");
        std::map<std::string, std::string> items;
        for (const auto& [k, v] : cldtest::formItems(r.body)) items[k] = v;
        EXPECT_EQ(items["installed_apps"], c.sent);
        EXPECT_EQ(items["campaign_type"], "interstitial_ads");
    }
    // Both rounds fetched the same reply, yet the list holds two creatives: a known one is not
    // added again.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return server->creativeCount() == 2; }));
    const auto list = server->getCreatives();
    EXPECT_EQ(list[0]->name, "com.a");
    EXPECT_EQ(static_cast<CpiCreative&>(*list[0]).buttonText, "Play Now");
    EXPECT_EQ(list[1]->clickActionValue, "https://b.test/");
    EXPECT_EQ(fs::path(list[1]->imagePath), plrAdsFolder() / "CpiFlyers" / "com.b.png");
    EXPECT_TRUE(logged("element 1 skipped"));
    // An object instead of an array, or no JSON, leaves the list as it was.
    server->onFetched(0, R"({"app_package": "com.c"})");
    server->onFetched(0, "<html>");
    server->onFetched(-1, "");
    EXPECT_EQ(server->creativeCount(), 2u);
    // A refetch's element that does not read, named as a listed ad, leaves that ad's image alone.
    fs::create_directories(fs::path(list[1]->imagePath).parent_path());
    tvxtest::writeFile(list[1]->imagePath, "png");
    // The element lacks most of its keys, so it does not read, but its package leads to the same
    // image path as the ad already listed.
    server->onFetched(0, R"([{"app_package": "com.b", "banner_img_url": "https://b.test/other.png"}])");
    EXPECT_TRUE(fs::exists(list[1]->imagePath));
}

TEST_F(AdsTest, CpmFetchTakesTheWidestImageAndSendsTheUserAgent) {
    struct Case {
        const char* macros;
        const char* image;
    };
    // The width is the number between IMAGE and X, so 728 beats 320 and 300. At equal width the
    // first one stays. A key without an X is passed over, while IMAGEX9 has no digits, counts as
    // width 0 and is still better than no image. Without any image key the result is empty.
    const Case cases[] = {
        {R"({"IMAGE300X250": "s", "IMAGE728X90": "w", "IMAGE320X50": "m"})", "w"},
        {R"({"IMAGE320X50": "first", "IMAGE320X480": "second"})", "first"},
        {R"({"IMAGES": "no x", "IMAGEX9": "zero", "TITLE": "t"})", "zero"},
        {R"({"TITLE": "t"})", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(plrAdsWidestImage(json(c.macros).as_object()), c.image) << c.macros;
    // An image key whose value is no text throws instead of being skipped.
    EXPECT_THROW(plrAdsWidestImage(json(R"({"IMAGE1X1": 5})").as_object()), std::exception);

    // The second creative has empty macros and so no title, and it must not get into the list.
    cldtest::setRule("/ads/cpm", {200, R"({"creatives": [
        {"px_cr": "px", "click": "https://land.test/a", "creativemacros": {"TITLE": "Garden", "IMAGE10X10": ""}},
        {"click": "https://land.test/b", "creativemacros": {}}
    ]})"});
    auto server =
        std::make_shared<CpmAdServer>(json(("{\"ad_provider\":\"cpmstar\",\"user_agent\":\"UA-1\",\"url\":\"" +
                                            cldtest::base() + "/ads/cpm\",\"promotion_id\":\"p9\"}")
                                               .c_str()));
    const size_t from = cldtest::requests().size();
    server->fetch();
    const cldtest::Recorded r = cldtest::waitRequestTo(from, "/ads/cpm");
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.header("User-Agent").value_or(""), "UA-1");
    EXPECT_EQ(r.header("Accept-Language").value_or(""), "en-US");
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return server->creativeCount() == 1; }));
    const auto c = std::static_pointer_cast<CpmCreative>(server->creativeAt(0));
    EXPECT_EQ(c->name, "Garden");
    EXPECT_EQ(c->impressionUrl, "px");
    EXPECT_EQ(c->clickAction, "UserBrowser");
    // Not part of the reply: the promotion id comes from the server's own entry and is handed to
    // its creatives.
    EXPECT_EQ(c->promotionId, "p9");
    EXPECT_EQ(fs::path(c->imagePath), plrAdsFolder() / "CpmFlyers" / "Garden.png");
    server->onFetched(0, R"({"other": []})");
    EXPECT_EQ(server->creativeCount(), 1u);
}

TEST_F(AdsTest, TheRedirectLinkIsOneEncodedGoldenString) {
    plrAdsInit("Pie64_2");
    // The title, the landing address and the promotion id carry characters that would break up the
    // query if left as they are: & becomes %26, # becomes %23 and a blank becomes %20.
    CpmCreative c(json(R"({"click": "https://land.test/p?x=1&y=2",
                            "creativemacros": {"TITLE": "Tom & Jerry #1", "IMAGE1X1": "https://img.test/a b.png"}})"),
                  "p 9");
    EXPECT_EQ(plrAdsCpmRedirectUrl(c),
              cldtest::base() +
                  "/loft_player/redirect_to_url?app_url=https%3A%2F%2Fland.test%2Fp%3Fx%3D1%26y%3D2"
                  "&type=interstitial_cpm_star&event_type=tv5_interstitial_client_click&promotion_action=UserBrowser"
                  "&promotion_type_id=p%209&app_label=Tom%20%26%20Jerry%20%231"
                  "&app_icon_url=https%3A%2F%2Fimg.test%2Fa%20b.png&android_id=andr-1&android_image=Pie64"
                  "&tarvix_account_id=me%40x.test&campaign_hash=ch-1&country=US&guid=g-1&hypervisor=hv-1"
                  "&install_id=ins-1&instance=Pie64_2&locale=en-US&machine_id=m-1&oem=vrd&player_version=" +
                  std::string(TVX_PRODUCT_VERSION) + "&session_id=42&version_machine_id=vm-1");
}

TEST_F(AdsTest, ImpressionsAndClicksOfBothKinds) {
    // The one installed app. The cases below use it to tell starting an app from sending the user
    // to a store.
    apps_.apps["com.in"] = AppcAppInfo{"com.in", "com.in.Main", "In"};
    auto cpi = std::make_shared<CpiAdServer>(json(R"({"ad_provider": "cpi", "url": ""})"));
    auto cpm = std::make_shared<CpmAdServer>(json(R"({"ad_provider": "cpmstar", "user_agent": "UA-2"})"));
    auto creative = [](const char* action, const char* value, const char* package) {
        return cpiCreative(package, "", action, value);
    };
    const std::string stats = "/loft_player/promotionstats";
    size_t from = cldtest::requests().size();
    cpi->onImpression(creative("OpenGuestUrl", "https://g.test/", "com.out"));
    auto sent = forms(from, stats);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["event_type"], "tv5_interstitial_client_impression");
    EXPECT_EQ(sent[0]["app_package"], "com.out");
    EXPECT_EQ(sent[0]["promotion_type_id"], "7");

    // What a click must cause: messages to the guest, calls of the store and a number of click
    // statistics. The expected lines are prefixes, because some of them go on with an attempt id
    // that the test cannot know.
    struct Case {
        const char* action;
        const char* value;
        const char* package;
        std::vector<std::string> guest;
        std::vector<std::string> fakes;  // prefixes
        size_t clickStats;
    };
    const std::string launchIn = std::to_string(GCALL_LaunchActivity) + "(com.in,com.in.Main,)";
    // InstallPlay starts an installed app and otherwise goes to the store. OpenGameCenter also
    // tells the guest to track the package. These send no click statistic here, while a guest link
    // and an unknown action each send one.
    const Case cases[] = {
        {"InstallPlay", "", "com.in", {launchIn}, {}, 0},
        {"InstallPlay", "", "com.out", {}, {"store(com.android.vending,com.out,,PlayStoreInterstitialCpi,0)"}, 0},
        {"OpenGameCenter",
         "",
         "com.out",
         {std::to_string(GCALL_AffiliateTrackingForPackage) + "(com.out,GameCenterInterstitialCpi,"},
         {"store(com.tarvix.gamecenter,com.out,{\n    \"app_name\" : \"\",\n    \"is_auto_install\" : false,\n    "
          "\"attempt_id\" : \""},
         0},
        {"OpenGuestUrl", "https://g.test/", "com.x", {std::to_string(GCALL_LaunchUrl) + "(https://g.test/)"}, {}, 1},
        {"Nothing", "", "com.x", {}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.package);
        {
            std::lock_guard lock(g_callsMutex);
            g_calls.clear();
        }
        // Taken before the click, so that messages of earlier cases are left out.
        const size_t seen = guest().reader.messages().size();
        from = cldtest::requests().size();
        cpi->onClick(creative(c.action, c.value, c.package));
        std::vector<std::string> lines;
        tvxtest::pumpUntil(
            [&] {
                lines.clear();
                const auto messages = guest().reader.messages();
                for (size_t i = seen; i < messages.size(); ++i) {
                    std::string line = std::to_string(messages[i].opcode) + "(";
                    for (size_t k = 0; k < messages[i].texts.size(); ++k) line += (k ? "," : "") + messages[i].texts[k];
                    lines.push_back(line + ")");
                }
                // Stops once enough messages have come; the comparison of sizes below then also
                // catches one too many among them.
                return lines.size() >= c.guest.size();
            },
            std::chrono::seconds(5));
        ASSERT_EQ(lines.size(), c.guest.size());
        // rfind from position 0 finds the prefix at the very start or not at all, so this is a
        // starts-with test.
        for (size_t i = 0; i < c.guest.size(); ++i) EXPECT_EQ(lines[i].rfind(c.guest[i], 0), 0u) << lines[i];
        const auto fakes = calls();
        ASSERT_EQ(fakes.size(), c.fakes.size());
        for (size_t i = 0; i < c.fakes.size(); ++i) EXPECT_EQ(fakes[i].rfind(c.fakes[i], 0), 0u) << fakes[i];
        auto clicked = forms(from, stats, c.clickStats);
        ASSERT_EQ(clicked.size(), c.clickStats);
        if (c.clickStats) {
            EXPECT_EQ(clicked[0]["event_type"], "tv5_interstitial_clicked");
            // The click statistic leaves the package empty, whereas the impression above names it.
            EXPECT_EQ(clicked[0]["app_package"], "");
        }
    }

    // Display ads: the pixel with the server's user agent, then the statistic; a click opens the redirect link.
    auto shared = std::make_shared<CpmCreative>(
        json(R"({"px_cr": "", "click": "https://land.test/", "creativemacros": {"TITLE": "T"}})"), "p");
    // Set afterwards, because the address of the test cloud is known at run time and cannot stand
    // in the literal.
    shared->impressionUrl = cldtest::base() + "/px";
    // Worked out before the second click changes the creative, so it is the link that belongs to
    // the first.
    const std::string link = plrAdsCpmRedirectUrl(*shared);
    from = cldtest::requests().size();
    cpm->onImpression(shared);
    const cldtest::Recorded pixel = cldtest::waitRequestTo(from, "/px");
    EXPECT_EQ(pixel.method, "POST");
    EXPECT_EQ(pixel.header("User-Agent").value_or(""), "UA-2");
    sent = forms(from, stats);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["app_label"], "T");
    EXPECT_EQ(sent[0]["app_package"], "");
    EXPECT_EQ(sent[0]["promotion_action_value"], "https://land.test/");
    cpm->onClick(shared);
    // The same creative with a landing address that is a script: this click must not reach the
    // opener.
    shared->clickActionValue = "javascript:alert(1)";
    cpm->onClick(shared);
    tvxtest::pumpUntil([&] { return !opened().empty(); }, std::chrono::seconds(2));
    ASSERT_EQ(opened().size(), 1u) << "a landing page that is no web link is not opened";
    EXPECT_EQ(opened()[0], link);
}

// ---- Eligibility of a launch ----

TEST_F(AdsTest, EligibilityByCountIntervalAndInstallDay) {
    auto ads = placement("[]", R"(["*"])", 3, 3600);
    std::vector<int> eligible;
    at(2026, 12, 14, 9);
    // With a count of 3 the launches 1, 4 and 7 are due. The clock stands still, so no time passes
    // and the interval of an hour cannot let any launch in between through.
    for (int launch = 1; launch <= 7; ++launch)
        if (ads->canShowAd("com.game")) eligible.push_back(launch);
    EXPECT_THAT(eligible, ElementsAre(1, 4, 7));
    EXPECT_EQ(confGetInstanceString("launch_date"), "14/12/2026");
    EXPECT_EQ(confGetInstanceString("ads_display_time"), "20261214T090000") << "stamped by the 2nd launch";
    // The next day starts again at 1.
    at(2026, 12, 15, 9);
    EXPECT_TRUE(ads->canShowAd("com.game"));
    // The stored date differs from the clock's, so the count restarts at 1 instead of going on to
    // 8.
    EXPECT_EQ(confGetInstanceI32("app_launch_count"), 1);
    // Not due by count: the interval decides (an hour after the last flyer).
    confSetInstanceString("ads_display_time", "20261215T083000");
    // The second launch of the day is not due by count, and at 9:00 only 30 of the 60 minutes
    // since 8:30 have passed. At 9:31 the third one gets through by the interval.
    EXPECT_FALSE(ads->canShowAd("com.game"));
    at(2026, 12, 15, 9, 31);
    EXPECT_TRUE(ads->canShowAd("com.game"));

    // Count 1: every launch; 0: only the interval; interval 0: every launch not due either.
    auto every = placement("[]", R"(["*"])", 1, 99999);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(every->canShowAd("com.game"));
    // With a count of 0 no launch is due by its number, and the interval is more than a day.
    auto never = placement("[]", R"(["*"])", 0, 99999);
    EXPECT_FALSE(never->canShowAd("com.game"));
    // An unreadable stamp counts as no time passed; an empty one starts the interval now.
    confSetInstanceString("ads_display_time", "garbage");
    EXPECT_FALSE(never->canShowAd("com.game"));
    confSetInstanceString("ads_display_time", "");
    EXPECT_FALSE(never->canShowAd("com.game"));
    // The refused launch has written the clock's 9:31 as the start of the interval.
    EXPECT_EQ(confGetInstanceString("ads_display_time"), "20261215T093100");
    auto open = placement("[]", R"(["*"])", 0, 0);
    EXPECT_TRUE(open->canShowAd("com.game"));

    // The install day: today's install waits a day, an older one (or an unreadable date) does not.
    at(2026, 12, 14, 9);
    confSetInstanceString("ads_display_time", "");  // the stamp above lies in this clock's future
    apps_.apps["com.new"] = AppcAppInfo{"com.new"};
    // Dates are day, month and year with dots. The 31st of February does not exist, so that app is
    // treated like one without an install date.
    apps_.apps["com.new"].installDate = "14.12.2026";
    apps_.apps["com.old"] = AppcAppInfo{"com.old"};
    apps_.apps["com.old"].installDate = "20.11.2026";
    apps_.apps["com.odd"] = AppcAppInfo{"com.odd"};
    apps_.apps["com.odd"].installDate = "31.02.2026";
    EXPECT_FALSE(open->canShowAd("com.new"));
    EXPECT_TRUE(open->canShowAd("com.old"));
    EXPECT_TRUE(open->canShowAd("com.odd"));
    at(2026, 12, 15, 9);
    EXPECT_TRUE(open->canShowAd("com.new"));
    // The patterns come last.
    auto only = placement("[]", R"(["com.old"])", 1, 0);
    // This app passes on its install day, count and interval; the pattern list, which does not
    // name it, is what refuses it.
    EXPECT_FALSE(only->canShowAd("com.new"));
}

// ---- The flyer ----

TEST_F(AdsTest, AnEligibleLaunchShowsTheFlyerThenAClickRunsItsOwnPair) {
    cldtest::setRule("/ads/cpi", {200, QByteArray::fromStdString(R"([
        {"app_package": "com.first", "banner_img_url": ")" + cldtest::base() +
                                                                 R"(/img/f.png",
         "banner_click_action": "OpenGuestUrl", "banner_click_action_value": "https://first.test/",
         "promotion_id": "1", "button_text": "Play Now"}])")});
    cldtest::setRule("/img/f.png", {200, QByteArray::fromStdString(tvxtest::readFile(TVX_FLYER_PNG))});
    const size_t start = cldtest::requests().size();
    auto ads = placement(("[{\"ad_provider\":\"cpi\",\"url\":\"" + cldtest::base() + "/ads/cpi\"}]").c_str());
    // Making the placement starts the fetch by itself. The test then waits for the creative to be
    // listed and for its image to be on disk, so the launch below has something to show.
    cldtest::waitRequestTo(start, "/ads/cpi");
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return ads->servers[0]->creativeCount() == 1; }));
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return fs::exists(ads->servers[0]->creativeAt(0)->imagePath); }));

    QQuickWindow parent;
    parent.setGeometry(100, 100, 800, 450);
    parent.show();
    at(2026, 12, 14, 9);
    // Counted before the launch, so that the impression falls into the range searched later.
    size_t from = cldtest::requests().size();
    ASSERT_TRUE(ads->showAd("com.game", &parent, QRect(110, 140, 780, 400)));
    // A second launch within the wait gets no second flyer (it still counts).
    EXPECT_FALSE(ads->showAd("com.game", &parent, QRect(110, 140, 780, 400)));
    EXPECT_EQ(confGetInstanceI32("app_launch_count"), 2);
    ASSERT_TRUE(tvxtest::pumpUntil([] { return flyer() != nullptr; }));
    QQuickWindow* w = flyer();
    // The rectangle is in screen coordinates and is taken over unchanged, not shifted by the
    // parent's position.
    EXPECT_EQ(w->geometry(), QRect(110, 140, 780, 400));
    EXPECT_EQ(w->transientParent(), &parent);
    EXPECT_EQ(w->title(), "Tarvix Flyer Window");
    EXPECT_TRUE(logged("Showing cpi ad for title: com.first"));
    EXPECT_EQ(confGetInstanceString("ads_display_time"), "20261214T090000");
    auto shown = forms(from, "/loft_player/promotionstats");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["event_type"], "tv5_interstitial_client_impression");
    EXPECT_TRUE(item(w, "actionButton")->isVisible());
    EXPECT_TRUE(item(w, "closeIcon")->isVisible()) << "no delay: the close icon at once";
    QQuickItem* image = item(w, "flyerImage");
    // Status 1 is Image.Ready, meaning the picture is loaded; its width is not final before that.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return image->property("status").toInt() == 1; }));
    // The image takes 80 percent of the window's width: 780 * 0.8 is 624.
    EXPECT_NEAR(image->width(), 780 * 0.8, 1.0);

    // The pin follows the player's; a move of the guest view follows too (Xvfb only).
    plrInterstitialAdSetStayOnTop(ads, true);
    EXPECT_TRUE(w->flags().testFlag(Qt::WindowStaysOnTopHint));
    plrInterstitialAdSetStayOnTop(ads, false);
    EXPECT_FALSE(w->flags().testFlag(Qt::WindowStaysOnTopHint));

    // A fetch meanwhile moves the rotation on; the click still acts on the flyer's own creative.
    ads->servers[0]->appendCreatives({cpiCreative("com.second", "", "OpenGuestUrl", "https://second.test/")});
    ads->nextBehavior->findNext(ads->servers, {});
    ASSERT_EQ(label(ads->nextBehavior->current(ads->servers)), "com.second");
    const size_t seen = guest().reader.messages().size();
    from = cldtest::requests().size();
    // Posted instead of called directly, so the click is handled from the event loop that is
    // pumped below.
    plrBackendPost([] { g_plr->plrBackend->handleAdsClick(false); });
    ASSERT_TRUE(tvxtest::pumpUntil([] { return flyer() == nullptr; }));
    cldtest::waitRequestTo(from, "/ads/cpi");  // the refetch
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return guest().reader.messages().size() > seen; }));
    const auto messages = guest().reader.messages();
    EXPECT_EQ(messages[seen].opcode, GCALL_LaunchUrl);
    EXPECT_THAT(messages[seen].texts, ElementsAre("https://first.test/"));
    EXPECT_FALSE(ads->flyerPending());
    // The refetch brings com.first again; together with com.second, added by hand, that makes two.
    EXPECT_EQ(ads->servers[0]->creativeCount(), 2u) << "the refetch's known flyer is not listed again";
}

TEST_F(AdsTest, NoFlyerAfterAPortraitTurnOrAReplacementDuringTheWait) {
    auto server = R"([{"ad_provider": "list"}])";
    for (int round = 0; round < 2; ++round) {
        auto ads = placement(server);
        auto list = std::make_shared<ListServer>(1);
        list->add({"x"});
        // Replaces the servers made from the entry by one that records its calls, so an impression
        // would show up in the list.
        ads->servers = {list};
        // Long enough for the closing or the replacement to come while the launch is still
        // waiting.
        plrAdsSetShowDelay(std::chrono::milliseconds(300));
        ASSERT_TRUE(ads->showAd("com.game", nullptr, QRect(0, 0, 400, 300)));
        if (round == 0) {
            // Below 1 the display is higher than wide, the state of a player turned to portrait.
            g_plr->displayAspect = 0.56f;
            plrInterstitialAdCloseUi(ads);  // the orientation change's closing
        } else {
            placement(server);  // a new boot-time reply
        }
        // Pumps for 800 ms, well past the delay of 300, so a flyer that was only late would be
        // seen.
        tvxtest::pumpUntil([] { return flyer() != nullptr; }, std::chrono::milliseconds(800));
        EXPECT_EQ(flyer(), nullptr) << round;
        EXPECT_TRUE(calls().empty()) << "no impression";
        g_plr->displayAspect = 16.0f / 9.0f;
    }
}

TEST_F(AdsTest, AFlyerClosedByTheWindowManagerLetsTheNextLaunchAfterTheIntervalShowOne) {
    // Due by the interval only: ten minutes after the last flyer.
    auto ads = placement(R"([{"ad_provider": "list"}])", R"(["*"])", 0, 600);
    auto list = std::make_shared<ListServer>(1);
    list->add({"x"});
    ads->servers = {list};
    QQuickWindow parent;
    parent.setGeometry(100, 100, 800, 450);
    parent.show();
    // An hour before the first launch below, so that one is due.
    confSetInstanceString("ads_display_time", "20261214T080000");
    // Alt+F4 or the task bar: the window system's close request (what the platform plugin
    // makes of WM_DELETE_WINDOW), or a plain close of the window; not the flyer's buttons.
    const std::vector<std::pair<const char*, void (*)(QWindow*)>> closes = {
        {"window system",
         [](QWindow* w) { QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(w); }},
        {"QWindow::close", [](QWindow* w) { w->close(); }},
    };
    int hour = 9;
    for (const auto& [how, close] : closes) {
        SCOPED_TRACE(how);
        at(2026, 12, 14, hour);
        ASSERT_TRUE(ads->showAd("com.game", &parent, QRect(110, 140, 780, 400)));
        ASSERT_TRUE(tvxtest::pumpUntil([] { return flyer() != nullptr; }));
        // Neither way of closing passes through the flyer's buttons or the placement's own closing
        // call, and yet the placement must notice it. If it stayed pending, no later launch would
        // get a flyer.
        close(flyer());
        ASSERT_TRUE(tvxtest::pumpUntil([&] { return !ads->flyerPending(); }));
        EXPECT_EQ(flyer(), nullptr);
        EXPECT_EQ(ads->adUi, nullptr);
        // Within the interval: no flyer; once it has passed, the next launch gets one.
        at(2026, 12, 14, hour, 9);
        // The flyer was shown on the hour, so 9 minutes are 540 of the 600 seconds. At 10 minutes
        // exactly 600 have passed, and that is enough.
        EXPECT_FALSE(ads->showAd("com.game", &parent, QRect(110, 140, 780, 400)));
        at(2026, 12, 14, hour, 10);
        ASSERT_TRUE(ads->showAd("com.game", &parent, QRect(110, 140, 780, 400)));
        ASSERT_TRUE(tvxtest::pumpUntil([] { return flyer() != nullptr; }));
        plrInterstitialAdCloseUi(ads);
        ASSERT_TRUE(tvxtest::pumpUntil([&] { return flyer() == nullptr && !ads->flyerPending(); }));
        ++hour;
    }
    // Each window-manager close refetches its server, as the close button does.
    EXPECT_TRUE(tvxtest::pumpUntil([] {
        const auto c = calls();
        // Two and not four: the two closings by plrInterstitialAdCloseUi in the loop do not
        // refetch.
        return std::count(c.begin(), c.end(), "fetch(1)") == 2;
    }));
}

TEST_F(AdsTest, TheCountdownCountsFiveSecondsThenTheCloseIconShows) {
    auto ads = placement("[]");
    auto list = std::make_shared<ListServer>(1);
    // In milliseconds, so the countdown has to start at 5.
    list->crossButtonDelay = 5000;
    list->add({"x"});
    ads->servers = {list};
    ASSERT_TRUE(ads->showAd("com.game", nullptr, QRect(0, 0, 640, 360)));
    ASSERT_TRUE(tvxtest::pumpUntil([] { return flyer() != nullptr; }));
    EXPECT_THAT(calls(), ElementsAre("impression(x)"));
    QQuickWindow* w = flyer();
    QQuickItem* text = item(w, "countdownText");
    QQuickItem* icon = item(w, "closeIcon");
    EXPECT_EQ(text->property("text").toString(), "5");
    EXPECT_FALSE(icon->isVisible());
    EXPECT_FALSE(item(w, "actionButton")->isVisible()) << "a creative without button text";
    std::vector<std::string> shownSeconds;
    ASSERT_TRUE(tvxtest::pumpUntil(
        [&] {
            const std::string s = text->property("text").toString().toStdString();
            // Notes a text when it differs from the one before, so frequent polling still gives
            // one entry for each second shown.
            if (text->isVisible() && (shownSeconds.empty() || shownSeconds.back() != s)) shownSeconds.push_back(s);
            return icon->isVisible();
        },
        std::chrono::seconds(8)));
    // The last tick and the close may land together: a "0" in between is no fault.
    shownSeconds.erase(std::remove(shownSeconds.begin(), shownSeconds.end(), "0"), shownSeconds.end());
    EXPECT_THAT(shownSeconds, ElementsAre("5", "4", "3", "2", "1"));
    EXPECT_FALSE(text->isVisible());
}

// The functions the native side calls by name exist in the flyer's QML with their argument counts.
TEST_F(AdsTest, QmlFunctionsOfTheContract) {
    int checked = 0;
    // Picks the rows of the contract that belong to the flyer, creates each row's QML object and
    // looks for a method with the right name and number of arguments.
    for (const plrcontract::Row& row : plrcontract::rows()) {
        if (row.owner != plrcontract::Owner::Ads) continue;
        QQmlComponent component(uiGetQmlEngine(), QUrl(QString::fromLatin1(row.object)));
        std::unique_ptr<QObject> made(component.create());
        ASSERT_NE(made, nullptr) << component.errorString().toStdString();
        const QMetaObject* meta = made->metaObject();
        bool found = false;
        for (int i = 0; i < meta->methodCount(); ++i)
            found =
                found || (meta->method(i).name() == row.member && meta->method(i).parameterCount() == row.arguments);
        EXPECT_TRUE(found) << row.object << "." << row.member;
        ++checked;
    }
    // Without this an empty selection would pass with nothing checked.
    EXPECT_EQ(checked, 1);
}

TEST_F(AdsTest, FlyerScreenshot) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "under Xvfb only";
    auto creative = cpiCreative("com.race.legends", "", "InstallPlay", "", "Play Now");
    fs::create_directories(fs::path(creative->imagePath).parent_path());
    // The creative has no image address, so nothing is downloaded; the picture is put where the
    // flyer will look for it.
    fs::copy_file(TVX_FLYER_PNG, creative->imagePath, fs::copy_options::overwrite_existing);
    auto ads = placement("[]");
    auto list = std::make_shared<ListServer>(1);
    // Keeps the countdown in the picture, since the grab comes well within these five seconds.
    list->crossButtonDelay = 5000;
    list->appendCreatives({creative});
    ads->servers = {list};
    ASSERT_TRUE(ads->showAd("com.game", nullptr, QRect(0, 0, 960, 540)));
    // The window must be exposed and the image loaded before the grab, or the picture could be
    // blank.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return flyer() != nullptr && flyer()->isExposed(); }));
    QQuickItem* image = item(flyer(), "flyerImage");
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return image->property("status").toInt() == 1; }));
    // The condition stays false, so this simply runs the event loop for 300 ms and lets the
    // drawing settle.
    tvxtest::pumpUntil([] { return false; }, std::chrono::milliseconds(300));
    tvxtest::expectScreenshot(flyer()->grabWindow(), QStringLiteral(TVX_ADS_TEST_DIR "/screenshots"),
                              QStringLiteral("plr_ads_flyer"));
}
}  // namespace
