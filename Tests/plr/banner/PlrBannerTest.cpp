// Banner ads against the real player window: the placements' pages, rotation and
// eligibility on a fixed clock, the page timer with short seconds, the views with
// their ZiDoz object reached over a test web-channel transport, the click table
// with the simulated guest's gcal reader, the purchase, and under Xvfb the real
// ad slot in plr.qml with pages of Tests/cld's server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtWebChannel/qqmlwebchannel.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <QWebChannelAbstractTransport>

#include <boost/json.hpp>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "CldTestSupport.h"
#include "GuiTestSupport.h"
#include "LogCapture.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "ScreenshotCompare.h"
#include "appc/Appc.h"
#include "conf/Conf.h"
#include "gmsg/GcallCalls.h"
#include "guest/GuestCallMachine.h"
#include "plr/PlrAds.h"
#include "plr/PlrBackend.h"
#include "plr/PlrBannerAdUi.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWeb.h"
#include "plr/window/PlrUi.h"
#include "ui/UiLinks.h"
#include "xpl/Xpl.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {
// Qt WebEngine before the application; the test pages come from a server with a test CA.
const bool kWebEngineReady = [] {
    // The fixed clock is built in Europe/Berlin, so the process takes the same zone before any Qt
    // object exists. Local-day sums such as "installed today" then don't depend on the machine's
    // own zone.
    setenv("TZ", "Europe/Berlin", 1);
    // Chromium reads these flags when the engine starts, so they must be in the environment by
    // then. Without the certificate flag, pages signed by the test CA would be refused.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu --ignore-certificate-errors");
    // Qt requires this call before the application object is constructed, hence its place ahead of
    // guiApp().
    QtWebEngineQuick::initialize();
    tvxtest::guiApp();  // before the cloud's environment makes a plain one
    plrWebStartLoading(std::string(TVX_PRODUCT_DIR) + "/" + kPlrWebModuleName);
    (void)plrWebApi();
    return true;
}();

// The installed-app list the player sees in these tests, a plain map. The lock is there because
// the player's own worker can call in while the test thread runs the event loop.
class FakeApps : public AppcInstance {
public:
    // An unknown package answers -1 and leaves `out` untouched. The eligibility table relies on
    // this for its "unknown package" row.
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
// Set by SetUp and put back to null by TearDown, so the apps can be looked up through it only
// while a test runs.
FakeApps* g_apps = nullptr;
}  // namespace

// Stands outside the unnamed namespace on purpose: it needs external linkage so that the player
// code's calls resolve to this definition and reach the fake.
AppcInstance* appcGetInstance() { return g_apps; }

namespace {
constexpr int kPlr = XLOG_MODULE_PLR;

// boost::json::parse throws on malformed text, so a typo in a test's JSON ends that test with an
// exception instead of running it on empty data.
boost::json::value json(const std::string& text) { return boost::json::parse(text); }

// One server entry with the given pages ({url, refresh_time}).
std::string serverEntry(const std::vector<std::pair<std::string, int>>& pages, const std::string& extra = "") {
    // Builds the page array as text, with a comma before each entry but the first. URLs go in
    // unescaped, so they must not contain quotes or backslashes.
    std::string list;
    for (const auto& [url, seconds] : pages)
        list += (list.empty() ? "" : ",") + std::string(R"({"url":")") + url + R"(","refresh_time":)" +
                std::to_string(seconds) + "}";
    // `extra` is spliced in front of "ad_page_url_list", so it has to be whole members that each
    // end with a comma, for example "min_iap_age":0, and an empty string adds nothing.
    return R"({"ad_provider":"adx","refresh_ads_interval":30,"ad_unit_type":"display","ad_location":"left",)" + extra +
           R"("ad_page_url_list":[)" + list + "]}";
}

std::string text(const BannerAdPage& page, const char* key) {
    const boost::json::value* v = page.params.if_contains(key);
    return v && v->is_string() ? std::string(v->get_string()) : std::string("<none>");
}

// Takes the same two JSON values that plrBannerAdsAppend receives, but keeps the placement out of
// the player's list, so nothing displays it. The default package filter admits every app.
std::shared_ptr<BannerAds> placement(const std::string& servers, const char* packages = R"(["*"])") {
    return std::make_shared<BannerAds>(json(packages), json(servers));
}

// What a page's side of a web channel sends, delivered at once.
class MemoryTransport : public QWebChannelAbstractTransport {
public:
    // The channel hands its replies and signal messages to this method. They are kept in order, so
    // a caller can note the count before a call and look only at what was added.
    void sendMessage(const QJsonObject& message) override { sent.push_back(message); }
    // The channel's handler runs inside this emit on the same thread, which is why Page::call can
    // read the reply straight after it without running the event loop.
    void deliver(const QJsonObject& message) { emit messageReceived(message, this); }
    std::vector<QJsonObject> sent;
};

// The page's calls of one view's ZiDoz object through its own web channel.
class Page {
public:
    // Connects a second transport to the view's channel, so the test can speak as the page whether
    // or not a real page is loaded in the view.
    explicit Page(PlrBannerAdUi* view) : view_(view) { view->webChannel()->connectTo(&transport_); }
    // The channel must let go of the transport before this object's member is destroyed. The view
    // may already be gone by then, which the QPointer shows as null.
    ~Page() {
        if (view_) view_->webChannel()->disconnectFrom(&transport_);
    }
    // Calls the slot of `signature`; the reply's data (null for a void slot).
    QJsonValue call(const char* signature, const QJsonArray& args = {}) {
        // Methods are addressed by index and not by name because slots can be overloaded:
        // gmEnableDisplayAdClickStats exists with and without a bool. The signature must be in
        // Qt's normalized form, without spaces, or the lookup gives -1.
        const int index = view_->zidoz()->metaObject()->indexOfMethod(signature);
        EXPECT_GE(index, 0) << signature;
        // `sent` keeps growing over the Page's life, so the search for the reply starts at the
        // messages this call adds.
        const size_t before = transport_.sent.size();
        // This is QWebChannel's wire format: type 6 asks for a method to be invoked and type 10 is
        // the response that carries the result.
        transport_.deliver({{"type", 6}, {"object", "ZiDoz"}, {"method", index}, {"args", args}, {"id", ++id_}});
        for (size_t i = before; i < transport_.sent.size(); ++i)
            if (transport_.sent[i].value("type").toInt() == 10) return transport_.sent[i].value("data");
        // Reached when no response came during the delivery. The caller then gets a null value.
        return {};
    }
    // Arguments come in pairs, the ad's own size and then the page window's size. The views take
    // the ratio from the second pair and the logged ad size from the first.
    void size(int w, int h, int windowWidth, int windowHeight) {
        call("gmAdAndWindowSize(QString,QString,int,int,int,int)",
             {"left", "display", w, h, windowWidth, windowHeight});
    }

private:
    QPointer<PlrBannerAdUi> view_;
    MemoryTransport transport_;
    int id_ = 0;
};

// Base of all the suites here. The player window and the guest are shared by the whole process, so
// SetUp must put back whatever a test may have changed in them: configuration, window flags,
// geometry and column visibility. Views made by view() belong to the single test.
class BannerTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(kWebEngineReady);
        plrtest::startWindow();
        // The suites that derive from this one run this again: one guest, started once.
        static const bool started = [] {
            // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to
            // return a bool.
            EXPECT_EQ(guest().start(TVX_DEVSVC_PATH), 0);
            guest().reader.start(guest().driver);
            return true;
        }();
        ASSERT_TRUE(started);
    }
    static GuestCallMachine& guest() {
        static GuestCallMachine machine;
        return machine;
    }
    void SetUp() override {
        g_apps = &apps_;
        log_.emplace();
        // One timer "second" lasts 40 ms here, so a page with a refresh time of 2 is due to change
        // after 80 ms.
        plrBannerAdsSetSecondLength(std::chrono::milliseconds(40));
        plrBackendSetClock([] { return QDateTime(QDate(2026, 6, 15), QTime(12, 0), QTimeZone("Europe/Berlin")); });
        // Day first, then month: 1 June is 14 days before the fixed clock. The table's "player too
        // new" row depends on that, as 14 is below its 30 days, while a reading as 6 January would
        // make the player old enough.
        confSetString("tvx.install_date", "01/06/2026");
        // Zero stands for no purchase, which passes every minimum purchase age.
        confSetI64("tvx.iap_date", 0);
        confSetString("tvx.guid", "g-123");
        // Links land in opened_ instead of a real browser. The lambda holds `this`, so TearDown
        // has to replace the opener before the fixture is destroyed.
        uiSetUrlOpener([this](const QUrl& url) { opened_.push_back(url.toString(QUrl::FullyEncoded).toStdString()); });
        ads()->setCurrentBannerAdVisibile(true);
        ads()->setEditorWindowVisible(false);
        g_plr->isFullscreen = false;
        g_plr->isMaximized = false;
        // 400 pixels of room on the left let the column widen the window without meeting the
        // screen edge. Tests that compare x and width count from these numbers.
        g_plr->mainWindow->setGeometry(400, 100, 960, 540);
        settle();
    }
    // Runs after skipped tests too, so it must cope with a derived SetUp that stopped early.
    // Banners close first and the events are drained while the test's clock, opener and app list
    // are still in place; these are taken away afterwards.
    void TearDown() override {
        ads()->closeBannerAds();
        ads()->setCurrentBannerAdVisibile(false);
        {
            XplLock lock(g_plr->bannerAdsMutex);
            g_plr->bannerAdsList.clear();
            // -1 means that no placement is selected. It is reset under the same lock as the list,
            // so no index into the emptied list is left behind.
            g_plr->currentBannerAdsIndex = -1;
        }
        settle();
        uiSetUrlOpener({});
        plrBannerAdsSetBrowserOpener({});
        plrBackendSetClock({});
        plrBannerAdsSetSecondLength(std::chrono::milliseconds(0));
        log_.reset();
        g_apps = nullptr;
    }
    // Handling one event may post another, hence several passes. It does not wait, so anything
    // that hangs on a timer, another thread or a page load needs pumpUntil instead.
    static void settle() {
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    }
    static PlrAdsBackend* ads() { return g_plr->adsBackend.get(); }
    static PlrBannerAdUiModel* column() { return ads()->pLeftAds(); }
    // A view of its own (not in the column), with a loaded page whose readiness is counted.
    PlrBannerAdUi* view(int* readyCount = nullptr) {
        // The fixture owns the view until after TearDown, so the raw pointer stays valid for the
        // whole test body. A null readyCount means the test does not count readiness.
        auto* v = new PlrBannerAdUi(ads());
        owned_.emplace_back(v);
        v->loadPage("https://ads.test/p", "UA/1", "adx", "display", json(R"({"a":"1"})"), [readyCount] {
            if (readyCount) ++*readyCount;
        });
        return v;
    }
    // Collects the scripts emitted while `act` runs and ignores later ones. The connection must go
    // before the return, because its lambda refers to the local vector.
    std::vector<std::string> scripts(PlrBannerAdUi* v, const std::function<void()>& act) {
        std::vector<std::string> out;
        auto c = QObject::connect(v, &PlrBannerAdUi::runJsFuncInWebEngineView,
                                  [&out](const QString& s) { out.push_back(s.toStdString()); });
        act();
        QObject::disconnect(c);
        return out;
    }
    // `seen` is the number of messages taken before the action under test, so older traffic is
    // left out. Each message becomes "opcode(text1,text2)". After five seconds the lines found so
    // far are returned, and the caller's comparison shows what is missing.
    std::vector<std::string> guestSince(size_t seen, size_t count) {
        std::vector<std::string> lines;
        tvxtest::pumpUntil(
            [&] {
                // The condition is evaluated repeatedly and rebuilds the list from `seen` each
                // time. Without the clear, every poll would add the same messages again.
                lines.clear();
                const auto messages = guest().reader.messages();
                for (size_t i = seen; i < messages.size(); ++i) {
                    std::string line = std::to_string(messages[i].opcode) + "(";
                    for (size_t k = 0; k < messages[i].texts.size(); ++k) line += (k ? "," : "") + messages[i].texts[k];
                    lines.push_back(line + ")");
                }
                return lines.size() >= count;
            },
            std::chrono::seconds(5));
        return lines;
    }
    // Counts the player module's lines that contain `part` since the capture began or was last
    // cleared.
    size_t logged(const std::string& part) {
        size_t n = 0;
        for (const std::string& t : log_->texts(kPlr)) n += t.find(part) != std::string::npos;
        return n;
    }

    // Outlives the test: the window's boot-time data worker may list the apps after it.
    FakeApps& apps_ = tvxtest::keptForever<FakeApps>();
    std::optional<tvxtest::LogCapture> log_;
    std::vector<std::string> opened_;
    // Destroyed with the fixture, so after TearDown has closed the column and reset the hooks.
    std::vector<std::unique_ptr<PlrBannerAdUi>> owned_;
};

// ---- Placements, pages and eligibility ----

TEST_F(BannerTest, APageUrlGivesItsQueryAsParamsBesideTheFixedMembers) {
    confSetString("tvx.tarvix_account_id", "Someone");
    confSetString("tvx.country", "DE");
    confSetString("tvx.locale", "de-DE");
    auto ads = placement("[" + serverEntry({{"https://ads.test/page.html?a=1&b=2&a=3", 10}}) + "]");
    ASSERT_EQ(ads->servers.size(), 1u);
    // The placement keeps its servers behind a base type, and the age limits are members of the
    // banner type. A null result here means that the entry was parsed as another kind of server.
    auto* server = dynamic_cast<BannerAdServer*>(ads->servers[0].get());
    ASSERT_NE(server, nullptr);
    // Only the required keys: both install windows 0..9999 days, a purchase age of 60.
    EXPECT_EQ(std::vector<int>({server->startFromAppInstallAge, server->endOnAppInstallAge,
                                server->startFromPlayerInstallAge, server->endOnPlayerInstallAge, server->minIapAge}),
              std::vector<int>({0, 9999, 0, 9999, 60}));
    auto creative = std::dynamic_pointer_cast<BannerAdCreative>(server->creativeAt(0));
    ASSERT_NE(creative, nullptr);
    BannerAdPage page = creative->nextPage("com.game");
    // The query is cut from the address and travels in the params instead, where the page asks for
    // it through the bridge.
    EXPECT_EQ(page.url, "https://ads.test/page.html");
    EXPECT_EQ(page.refreshTime, 10);
    EXPECT_EQ(text(page, "a"), "3") << "a repeated name keeps its last value";
    EXPECT_EQ(text(page, "b"), "2");
    EXPECT_EQ(text(page, "ad_unit_type"), "display");
    EXPECT_EQ(text(page, "ad_location"), "left");
    EXPECT_EQ(text(page, "refresh_interval"), "30");
    EXPECT_EQ(text(page, "email"), "864c855e3d64399dc06fa30ebb75526c2c2e73db7216b16a3d4cf03e8a52ec3b")
        << "sha-256 of the account id";
    EXPECT_EQ(text(page, "geo"), "DE");
    EXPECT_EQ(text(page, "locale"), "de-DE");
    EXPECT_EQ(text(page, "player_version"), TVX_PRODUCT_VERSION);
    EXPECT_EQ(text(page, "package"), "com.game");
    EXPECT_FALSE(page.params.contains("category")) << "not an installed user app";
    // The configuration outlives the test, so the account id is cleared for those that follow.
    confSetString("tvx.tarvix_account_id", "");
}

TEST_F(BannerTest, PagesRotateAndCarryTheAppsMembers) {
    apps_.apps["com.game"].category = "Racing & Co";
    {
        // The block gives the mutex back before nextPage needs the cached name.
        XplLock lock(g_plr->appNameCacheMutex);
        g_plr->appNameCache["com.game"] = "Fast Cars";
    }
    auto ads = placement("[" + serverEntry({{"https://ads.test/A", 5}, {"https://ads.test/B", 7}}) + "]");
    auto creative = std::dynamic_pointer_cast<BannerAdCreative>(ads->servers[0]->creativeAt(0));
    std::vector<std::string> urls;
    // The position in the rotation belongs to the creative and moves with each nextPage call.
    // These four calls give A, B, A, B, so the fifth one below would be A again.
    for (int i = 0; i < 4; ++i) urls.push_back(creative->nextPage("com.game").url);
    EXPECT_THAT(urls,
                ElementsAre("https://ads.test/A", "https://ads.test/B", "https://ads.test/A", "https://ads.test/B"));
    const BannerAdPage page = creative->nextPage("com.game");
    // The two app members differ in form: the name is percent-encoded ("Fast Cars" becomes
    // "Fast%20Cars"), while the category goes out as it is, ampersand included.
    EXPECT_EQ(text(page, "game"), "Fast%20Cars");
    EXPECT_EQ(text(page, "category"), "Racing & Co");
    EXPECT_TRUE(page.params.contains("ipv4") && page.params.contains("ipv6"));
    XplLock lock(g_plr->appNameCacheMutex);
    g_plr->appNameCache.clear();
}

TEST_F(BannerTest, APageThatIsNoWebPageIsSkippedAndBadEntriesThrow) {
    auto ads = placement("[" + serverEntry({{"file:///etc/passwd", 5}, {"https://ads.test/ok", 5}}) + "]");
    auto creative = std::dynamic_pointer_cast<BannerAdCreative>(ads->servers[0]->creativeAt(0));
    // The file: address is dropped when the entry is read, so the rotation does not stop at a gap.
    EXPECT_EQ(creative->pageCount(), 1u);
    EXPECT_THROW(placement(R"({"not":"an array"})"), std::exception);
    EXPECT_THROW(placement(R"([{"ad_provider":"x"}])"), std::exception) << "no creative keys";
    // 99999999999 does not fit a 32-bit int. The entry is rejected instead of being stored with a
    // truncated age that could let banners through.
    EXPECT_THROW(placement("[" + serverEntry({{"https://a.test/", 5}}, R"("min_iap_age":99999999999,)") + "]"),
                 std::exception);
}

TEST_F(BannerTest, EligibilityByAppAgePlayerAgeAndPurchase) {
    // Today is 15 June 2026 (the fixed clock), noon local time.
    const int64_t now = QDateTime(QDate(2026, 6, 15), QTime(12, 0), QTimeZone("Europe/Berlin")).toSecsSinceEpoch();
    // Ages are whole days and both ends of a window are included. With an end of 10, an app
    // installed on 05.06. is 10 days old on the 15th and passes, and one from 04.06. is 11 days
    // old and fails. A start of 1 refuses an app installed today, at age 0. Purchases work the
    // other way round: without min_iap_age a purchase 59 days ago still blocks the banner and one
    // 61 days ago does not.
    struct Case {
        const char* label;
        const char* appInstalled;  // "" for a package the cache does not know
        const char* keys;
        const char* playerInstalled;
        int64_t iapDate;
        bool eligible;
    } cases[] = {
        {"installed today, start 1", "15.06.2026", R"("start_from_app_install_age":1,)", "01/06/2026", 0, false},
        {"installed today, start 0", "15.06.2026", R"("start_from_app_install_age":0,)", "01/06/2026", 0, true},
        {"the end day", "05.06.2026", R"("end_on_app_install_age":10,)", "01/06/2026", 0, true},
        {"the day after the end", "04.06.2026", R"("end_on_app_install_age":10,)", "01/06/2026", 0, false},
        {"unparseable app date", "soon", "", "01/06/2026", 0, false},
        {"unknown package", "", "", "01/06/2026", 0, true},
        {"no player install date", "", "", "", 0, false},
        {"player too new", "", R"("start_from_player_install_age":30,)", "01/06/2026", 0, false},
        {"iap 0", "", "", "01/06/2026", 0, true},
        {"59 of 60 days", "", "", "01/06/2026", now - 59 * 86400, false},
        {"61 of 60 days", "", "", "01/06/2026", now - 61 * 86400, true},
        {"min age 0 just after a purchase", "", R"("min_iap_age":0,)", "01/06/2026", now - 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each row starts with no apps, otherwise the previous row's install date would decide the
        // rows that want an unknown package.
        apps_.apps.clear();
        if (*c.appInstalled) apps_.apps["com.game"].installDate = c.appInstalled;
        confSetString("tvx.install_date", c.playerInstalled);
        confSetI64("tvx.iap_date", c.iapDate);
        auto ads = placement("[" + serverEntry({{"https://ads.test/A", 5}}, c.keys) + "]");
        EXPECT_EQ(ads->canShowBannerServer("com.game", ads->servers[0]), c.eligible);
    }
    // The refusal with "~" wins although "*" also matches the app. The server itself would be
    // eligible, so the false result comes from the filter alone.
    auto refused = placement("[" + serverEntry({{"https://ads.test/A", 5}}) + "]", R"(["~com.game","*"])");
    EXPECT_FALSE(refused->canShowBannerServer("com.game", refused->servers[0])) << "the package filter";
}

// ---- The bridge and the views ----

TEST_F(BannerTest, TheBridgeReturnsTheParamsOnOneLineAndNullBeforeAPage) {
    // A bridge object that no page was loaded into answers with the text "null", which a page can
    // still parse as JSON.
    PlrZiDoz bare;
    EXPECT_EQ(bare.gmGetUrlParams(), "null");
    PlrBannerAdUi* v = view();
    Page page(v);
    EXPECT_EQ(page.call("gmGetUrlParams()").toString(), R"({"a" : "1"})");
    // Both overloads end in the same signal. The one without an argument sends true, and the later
    // call with false is the state that clickStatsEnabled keeps.
    QSignalSpy stats(v->zidoz(), &PlrZiDoz::enableDisplayAdClickStats);
    page.call("gmEnableDisplayAdClickStats()");
    page.call("gmEnableDisplayAdClickStats(bool)", {false});
    ASSERT_EQ(stats.count(), 2);
    EXPECT_TRUE(stats[0][0].toBool()) << "without an argument";
    EXPECT_FALSE(v->clickStatsEnabled);
    // The page chooses where clicks go: first the browser preference, then the redirection
    // template. {CLICK_URL} is stored unreplaced, since the URL is not known until a click comes.
    page.call("gmAdLaunchBrowser(QString,QString)", {"tvx", "https://r.test/?u={CLICK_URL}"});
    EXPECT_EQ(v->adClickBrowserPreference(), "tvx");
    EXPECT_EQ(v->adClickRedirectionUrl(), "https://r.test/?u={CLICK_URL}");
}

TEST_F(BannerTest, TheFirstSizeMakesThePageReadyOnceAndOddSizesStayBounded) {
    int ready = 0;
    PlrBannerAdUi* v = view(&ready);
    // The size a view has before its page reported anything.
    EXPECT_EQ(v->property("pAdWidth").toInt(), 160);
    EXPECT_EQ(v->property("pAdHeight").toInt(), 625);
    Page page(v);
    // The script would call a function the page may not have defined yet, so the view holds it
    // back until the first size report.
    const auto before = scripts(v, [&] { v->updateGameInfo("com.game"); });
    EXPECT_TRUE(before.empty()) << "nothing before the page reported its size";
    page.size(300, 250, 160, 600);
    EXPECT_EQ(ready, 1);
    // The ratio comes from the page window's 160 by 600, not from the ad's 300 by 250.
    EXPECT_DOUBLE_EQ(v->property("pAdRatio").toDouble(), 160.0 / 600.0);
    EXPECT_EQ(v->property("pAdMaxWidth").toInt(), 260);
    page.size(300, 250, 160, 600);
    // A window height of 0 cannot be divided by, so this report must leave the earlier ratio
    // alone.
    page.size(300, 250, 160, 0);
    EXPECT_EQ(ready, 1) << "a second report re-shows instead";
    // Every report is logged, a repeated one too.
    std::vector<int> levels;
    // find() == 0 selects lines that begin with the text. Three reports with 300 by 250 were sent
    // up to here, so three info lines are expected; the odd sizes follow further down and are not
    // in this count.
    for (const tvxtest::LoggedLine& l : log_->lines(kPlr))
        if (l.text.find("ZiDoz - adAndWindowSize: location left, type display, width 300, height 250") == 0)
            levels.push_back(l.level);
    EXPECT_THAT(levels, ElementsAre(XLOG_LEVEL_I, XLOG_LEVEL_I, XLOG_LEVEL_I));
    EXPECT_DOUBLE_EQ(v->property("pAdRatio").toDouble(), 160.0 / 600.0) << "a window without height keeps the ratio";
    // Sizes come from the page and are clamped to 1..4096: the width of -5 becomes 1 and the
    // height of 2^30 becomes 4096. The wanted width is derived from such values and must stay in
    // bounds too.
    page.size(-5, 1 << 30, 1 << 30, -1);
    EXPECT_EQ(v->property("pAdWidth").toInt(), 1);
    EXPECT_EQ(v->property("pAdHeight").toInt(), 4096);
    EXPECT_LE(v->wantedWidth(), 4096);
    EXPECT_GE(v->wantedWidth(), 0);
}

TEST_F(BannerTest, GameInfoIsQuotedScriptAndALockedCounterStaysOff) {
    PlrBannerAdUi* v = view();
    Page page(v);
    // The view sends no script before a size report, so without this line the lists below would be
    // empty.
    page.size(160, 600, 160, 600);
    // Both the package and the category carry a quote, which unescaped would end the string
    // literal in the generated call and let the rest run as script.
    apps_.apps[R"(com.evil")"].category = R"(x");alert("1)";
    const auto sent = scripts(v, [&] { v->updateGameInfo(R"(com.evil")"); });
    ASSERT_EQ(sent.size(), 1u);
    // The name and the package have their quote percent-encoded as %22, while the category is
    // escaped as \" inside the literal. No cached name exists for this package, so the package
    // stands in for the name.
    EXPECT_EQ(sent[0], R"(updateGameInfo("com.evil%22","com.evil%22","x\");alert(\"1"))");
    EXPECT_THAT(scripts(v, [&] { v->setRefreshCounterEnabled(true); }),
                ElementsAre("enableDisableRefreshCounter(true)"));
    // A locked counter turns a request to enable into a script that disables. The flow sets the
    // lock on the old page once its successor is waiting.
    v->refreshCounterLocked = true;
    EXPECT_THAT(scripts(v, [&] { v->setRefreshCounterEnabled(true); }),
                ElementsAre("enableDisableRefreshCounter(false)"));
}

TEST_F(BannerTest, ShowingWidensTheWindowToTheLeftAndHidingGivesItBack) {
    PlrBannerAdUi* v = view();
    Page page(v);
    page.size(160, 600, 160, 600);  // not visible yet: the view is not in the column's flow
    v->adUnhide();
    settle();
    ASSERT_TRUE(v->isAdVisible());
    const int w = v->currentBannerWidth;
    EXPECT_GT(w, 100);
    // The right edge must not move: x drops by w and the width grows by w, so the sum stays at 400
    // + 960 = 1360.
    EXPECT_EQ(g_plr->mainWindow->x(), 400 - w);
    EXPECT_EQ(g_plr->mainWindow->width(), 960 + w);
    v->adHide();
    settle();
    EXPECT_FALSE(v->isAdVisible());
    EXPECT_EQ(g_plr->mainWindow->x(), 400);
    EXPECT_EQ(g_plr->mainWindow->width(), 960);
    // Near the screen's left edge the window widens only as far as the edge, and gives the
    // difference back when the column goes.
    const int screenLeft = g_plr->mainWindow->screen()->availableGeometry().left();
    // Only 30 pixels are free on the left now, fewer than the column needs.
    g_plr->mainWindow->setGeometry(screenLeft + 30, 100, 960, 540);
    settle();
    ASSERT_EQ(g_plr->mainWindow->x(), screenLeft + 30);
    v->adUnhide();
    settle();
    // The window moves left by the 30 pixels there are and still grows by the whole w, so the
    // right edge shifts by w - 30. Hiding must undo exactly that move, not one by w, or the window
    // would end up left of where it began.
    EXPECT_EQ(g_plr->mainWindow->x(), screenLeft);
    EXPECT_EQ(g_plr->mainWindow->width(), 960 + w);
    v->adHide();
    settle();
    EXPECT_EQ(g_plr->mainWindow->x(), screenLeft + 30);
    EXPECT_EQ(g_plr->mainWindow->width(), 960);
    // Full screen: a resize keeps the left inset and the banner claims nothing.
    v->adUnhide();
    // Only the flag is set and the window itself stays as it is, which is enough to test the
    // resize logic without a window manager.
    g_plr->isFullscreen = true;
    const int left = g_plr->glContainerLeft;
    v->adResize();
    EXPECT_EQ(g_plr->glContainerLeft, left);
    EXPECT_EQ(v->currentBannerWidth, 0);
    // The flag goes back before adHide, so the window is restored by the windowed rules.
    g_plr->isFullscreen = false;
    // Not while the editor is open.
    v->adHide();
    ads()->setEditorWindowVisible(true);
    v->adUnhide();
    EXPECT_FALSE(v->isAdVisible());
    ads()->setEditorWindowVisible(false);
}

TEST_F(BannerTest, ClickTable) {
    // {TVX_AID} is filled from the instance's android_id, whereas the guid and the version come
    // from the fixture's configuration and the build.
    confSetInstanceString("android_id", "aid-7");
    // Rows follow a click's stages: macros are replaced in either brace form and in either case, a
    // template receives the whole URL percent-encoded, and the result must be a web link or
    // nothing opens. The guest marker is recognised with a plain "=" only, so the %3D form goes to
    // the host browser like any other link.
    struct Case {
        const char* label;
        const char* preference;
        const char* redirection;
        const char* url;
        const char* host;   // what the host browser opened ("" for nothing)
        const char* guest;  // the guest's launch-URL call ("" for none)
    } cases[] = {
        {"lower-case macro and %7B form", "default", "", "https://c.test/?g={tvx_guid}&v=%7BTVX_VERSION%7D&a={TVX_AID}",
         "https://c.test/?g=g-123&v=" TVX_PRODUCT_VERSION "&a=aid-7", ""},
        {"redirection template", "default", "https://r.test/go?u={CLICK_URL}", "https://c.test/x?y=1",
         "https://r.test/go?u=https%3A%2F%2Fc.test%2Fx%3Fy%3D1", ""},
        {"guest target", "default", "", "https://c.test/?TVX_CLICK_TARGET=TVX_LOFTPLAYER", "",
         "https://c.test/?TVX_CLICK_TARGET=TVX_LOFTPLAYER"},
        {"guest target %3D upper case goes to the host", "default", "",
         "https://c.test/?TVX_CLICK_TARGET%3DTVX_LOFTPLAYER", "https://c.test/?TVX_CLICK_TARGET%3DTVX_LOFTPLAYER", ""},
        {"not a web link", "default", "", "javascript:alert(1)", "", ""},
        {"a template that is no web link", "default", "file:///{CLICK_URL}", "https://c.test/", "", ""},
        {"the player's browser", "tvx", "", "https://c.test/?g={TVX_GUID}", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        opened_.clear();
        PlrBannerAdUi* v = view();
        v->setPAdClickBrowserPreference(c.preference);
        v->setPAdClickRedirectionUrl(c.redirection);
        // Taken before the click, so guestSince sees only messages that the click caused.
        const size_t seen = guest().reader.messages().size();
        v->adClicked(c.url);
        // Read right after adClicked with no event loop between, so the host browser's opener has
        // to be called synchronously.
        if (*c.host) {
            EXPECT_THAT(opened_, ElementsAre(c.host));
        } else {
            EXPECT_TRUE(opened_.empty());
        }
        if (*c.guest) {
            EXPECT_THAT(guestSince(seen, 1), ElementsAre(std::to_string(GCALL_LaunchUrl) + "(" + c.guest + ")"));
        }
    }
    // One template, two clicks: each reaches it with its own URL.
    opened_.clear();
    // The template must survive the first click unchanged. Were the URL written into the stored
    // template, the second click would open one.test again.
    PlrBannerAdUi* v = view();
    v->setPAdClickRedirectionUrl("https://r.test/?u={click_url}");
    v->adClicked("https://one.test/");
    v->adClicked("https://two.test/");
    EXPECT_THAT(opened_, ElementsAre("https://r.test/?u=https%3A%2F%2Fone.test%2F",
                                     "https://r.test/?u=https%3A%2F%2Ftwo.test%2F"));
}

// ---- The flow: display, timer, purchase ----

// Their pages load in the column's web views: Qt WebEngine's views need a real
// display (under the offscreen platform a view's navigation crashes), so X only.
class BannerFlowXvfb : public BannerTest {
protected:
    void SetUp() override {
        // Returns from this SetUp alone. TearDown still follows, and resetting the log capture
        // that was never created does nothing.
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "under Xvfb only";
        BannerTest::SetUp();
        g_plr->mainWindow->show();
        ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->mainWindow->isExposed(); }));
    }
    // The column's view at row i, and its page reporting its size.
    PlrBannerAdUi* row(int i) { return column() ? column()->get(i) : nullptr; }
    // Plays the page's size report, which is what makes a loaded page ready to be shown. The
    // temporary Page disconnects at the end of its statement, so nothing of it stays on the view.
    void report(int i) {
        PlrBannerAdUi* v = row(i);
        ASSERT_NE(v, nullptr) << i;
        Page(v).size(160, 600, 160, 600);
    }
    // A quiet page of the test server (it reports nothing: the test does).
    static std::string served(const char* name) {
        const std::string path = std::string("/quiet/") + name;
        // The rule has to be in place before the placement is displayed, as the view requests the
        // address at once.
        cldtest::setRule(path,
                         {200, QByteArray("<html><body>") + name + "</body></html>", {{"Content-Type", "text/html"}}});
        return cldtest::base() + path;
    }
    // Appending puts the new placement at the end of the list, so back() is the one just made. The
    // caller shares it and can pause it while the player is using it.
    std::shared_ptr<BannerAds> appended(const std::string& servers) {
        plrBannerAdsAppend(json(R"(["*"])"), json(servers));
        XplLock lock(g_plr->bannerAdsMutex);
        return std::dynamic_pointer_cast<BannerAds>(g_plr->bannerAdsList.back());
    }
};

TEST_F(BannerFlowXvfb, TheDisplayShowsThePageThenTheTimerChangesItWithPauseAndResume) {
    auto ads = appended("[" + serverEntry({{served("A"), 2}, {served("B"), 2}}) + "]");
    plrBannerAdsSelect("com.game");
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return column()->count() == 1; }));
    {
        XplLock lock(g_plr->bannerAdsMutex);
        EXPECT_EQ(g_plr->currentBannerAdsIndex, 0);
    }
    // Selecting an app takes the first page of the rotation. It stays hidden in the column until
    // its size arrives in the next step.
    EXPECT_EQ(row(0)->webEngineViewUrl().toStdString(), served("A"));
    report(0);
    EXPECT_TRUE(row(0)->isAdVisible());
    EXPECT_EQ(logged("BannerAd page loaded successfully"), 1u);
    // The timer (2 "seconds" of 40 ms) adds the next page beside the first.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return column()->count() == 2; }, std::chrono::seconds(3)));
    EXPECT_EQ(row(1)->webEngineViewUrl().toStdString(), served("B"));
    EXPECT_FALSE(row(1)->isAdVisible());
    PlrBannerAdUi* old = row(0);
    // With a successor waiting, the old page must not count down any more, so even a request to
    // enable is sent as false.
    EXPECT_THAT(scripts(old, [&] { old->setRefreshCounterEnabled(true); }),
                ElementsAre("enableDisableRefreshCounter(false)"));
    // Copied now because the old view leaves the column when the next page takes over.
    const int width = old->currentBannerWidth;
    PlrBannerAdUi* next = row(1);
    // The report of the waiting page triggers the swap: the old row is removed, the new one
    // becomes row 0 and its counter is started by this one script.
    EXPECT_THAT(scripts(next, [&] { report(1); }), ElementsAre("enableDisableRefreshCounter(true)"))
        << "the page that takes the column runs its own counter, as the first one did";
    ASSERT_EQ(column()->count(), 1);
    EXPECT_EQ(row(0)->webEngineViewUrl().toStdString(), served("B"));
    EXPECT_TRUE(row(0)->isAdVisible());
    EXPECT_EQ(row(0)->currentBannerWidth, width);
    // Another app in front: the shown page hears of it, and the next page is taken for it.
    QSignalSpy sent(row(0), &PlrBannerAdUi::runJsFuncInWebEngineView);
    plrBannerAdsSelect("com.other");
    ASSERT_TRUE(tvxtest::pumpUntil([&] {
        for (const QList<QVariant>& s : sent)
            if (s.at(0).toString().startsWith(QLatin1String("updateGameInfo(\"com.other\""))) return true;
        return false;
    }));
    // Paused: no page change however long; resumed: the next one comes.
    ads->setRefreshPaused(true);
    // 400 ms are ten short seconds, or five refresh times of this page, so an unpaused timer would
    // have added a page well within the wait.
    tvxtest::pumpUntil([] { return false; }, std::chrono::milliseconds(400));
    EXPECT_EQ(column()->count(), 1);
    EXPECT_GE(logged("BannerAd page refresh timer paused"), 1u);
    ads->setRefreshPaused(false);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return column()->count() == 2; }, std::chrono::seconds(3)));
    EXPECT_EQ(row(1)->webEngineViewUrl().toStdString(), served("A"));
    // The params are made when the page is taken, so they name the app selected by then and not
    // the one the placement was first shown for.
    EXPECT_EQ(row(1)->zidoz()->getUrlParams().at("package"), "com.other");
}

TEST_F(BannerFlowXvfb, ACloseWhileTheTimerWaitsAndANewDisplayKeepOneChain) {
    appended("[" + serverEntry({{served("A"), 3}, {served("B"), 3}}) + "]");
    plrBannerAdsSelect("com.game");
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return column()->count() == 1; }));
    report(0);
    // The first display's timer of 3 times 40 = 120 ms is still pending here. The close must end
    // it, or it would go on beside the timer of the second display.
    ads()->closeBannerAds();
    EXPECT_EQ(column()->count(), 0);
    plrBannerAdsSelect("com.game");
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return column()->count() == 1; }));
    report(0);
    // Several timer lengths: each change comes from the one chain (one page added at a time).
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(tvxtest::pumpUntil([&] { return column()->count() == 2; }, std::chrono::seconds(3))) << round;
        // 200 ms is longer than one refresh time. A leftover second chain would fire within it and
        // add a third row, while the one chain waits for the new page's report.
        tvxtest::pumpUntil([] { return false; }, std::chrono::milliseconds(200));
        EXPECT_EQ(column()->count(), 2) << "no second chain adds a page";
        // Lets the waiting page take over, which brings the column back to one row and starts the
        // next round's timer.
        report(1);
    }
    // A refresh time below a second waits one, it does not spin.
    ads()->closeBannerAds();
    {
        XplLock lock(g_plr->bannerAdsMutex);
        // Leaves the placement appended next as the sole candidate, so the old one with 3 second
        // pages cannot be picked.
        g_plr->bannerAdsList.clear();
    }
    appended("[" + serverEntry({{served("A"), 0}, {served("B"), 0}}) + "]");
    log_->clear();
    plrBannerAdsSelect("com.game");
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return column()->count() == 1; }));
    report(0);
    // 20 ms is half a short second. With the minimum of one second the change is due at 40 ms, so
    // a second row at this point would mean that the 0 was used as it stands.
    tvxtest::pumpUntil([] { return false; }, std::chrono::milliseconds(20));
    EXPECT_EQ(column()->count(), 1) << "not at once";
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return column()->count() == 2; }, std::chrono::seconds(3)));
}

TEST_F(BannerFlowXvfb, SystemAndNoEligibleServerHideTheBanner) {
    // The app-change entry point is used here instead of plrBannerAdsSelect, so both ad switches
    // are turned on first.
    confSetBool("tvx.feature.programmatic_ads", true);
    confSetBool("tvx.enable_programmatic_ads", true);
    appended("[" + serverEntry({{served("A"), 5}}) + "]");
    plrBannerAdsOnAppChanged("system");
    tvxtest::pumpUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(column()->count(), 0) << "package system changes nothing";
    // The name merely begins with "system", so the exception has to compare the whole package
    // name.
    plrBannerAdsOnAppChanged("systemui.game");
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return column()->count() == 1; }));
    report(0);
    ASSERT_TRUE(row(0)->isAdVisible());
    // Without a player install date no server is eligible, as in the table above. The next app
    // change finds nothing to show, and the banner is hidden while its view stays in the column.
    confSetString("tvx.install_date", "");
    plrBannerAdsOnAppChanged("com.other");
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !row(0)->isAdVisible(); }));
    EXPECT_FALSE(ads()->currentBannerAdVisibile());
    confSetBool("tvx.feature.programmatic_ads", false);
}

TEST_F(BannerFlowXvfb, APurchaseClosesAnAgedServersBannerAndTellsTheGuest) {
    // The same purchase with two limits. At 0 the guest is told that its ads stay enabled and the
    // banner remains; at 60 the fresh purchase is too young, the guest gets false and the banner
    // closes.
    for (int minAge : {0, 60}) {
        SCOPED_TRACE(minAge);
        ads()->androidAdsMinIapAgeDays = minAge;
        ads()->splitAdsMinIapAgeDays = 0;
        {
            XplLock lock(g_plr->bannerAdsMutex);
            g_plr->bannerAdsList.clear();
        }
        // Each round begins as a player who has bought nothing, otherwise the second round's
        // server with its limit of 60 days might not be eligible to show at all.
        confSetI64("tvx.iap_date", 0);
        appended("[" + serverEntry({{served("A"), 5}}, "\"min_iap_age\":" + std::to_string(minAge) + ",") + "]");
        plrBannerAdsSelect("com.game");
        ASSERT_TRUE(tvxtest::pumpUntil([&] { return column()->count() == 1; }));
        report(0);
        const size_t seen = guest().reader.messages().size();
        plrAdsOnIapCompleted(ads());
        const auto calls = guestSince(seen, 1);
        ASSERT_EQ(calls.size(), 1u);
        // The message has two texts, the first one empty, hence the comma directly after the
        // bracket. The second is the JSON with the source and the flag.
        EXPECT_EQ(calls[0], std::to_string(GCALL_EnableAndroidAds) +
                                (minAge == 0 ? R"((,{"source":"iap","isInterstitialAdEnabled":true}))"
                                             : R"((,{"source":"iap","isInterstitialAdEnabled":false}))"));
        settle();
        // Checked after the guest's message, with settle() giving queued closing work time to run.
        EXPECT_EQ(column()->count(), minAge > 0 ? 0 : 1) << "only a server that asks for a purchase age closes";
        ads()->closeBannerAds();
    }
}

// ---- The real ad slot in the player window, under Xvfb ----

const char* kPageHtml = R"HTML(<!DOCTYPE html><html><head><meta charset="utf-8">
<script src="/qwebchannel.js"></script>
<style>html,body{margin:0;height:100%;background:%COLOR%;color:#fff;font:bold 22px sans-serif}
div{padding:12px}a{color:#ffe36e}</style></head><body>
<div id="t">Banner %NAME%</div><div><a id="l" href="https://click.test/land?g={TVX_GUID}">Play now</a></div>
<script>
var counter = "none", info = "";
function enableDisableRefreshCounter(on) { counter = on ? "on" : "off"; }
function updateGameInfo(g, p, c) { info = g + "|" + p + "|" + c; }
new QWebChannel(qt.webChannelTransport, function (ch) {
  var z = ch.objects.ZiDoz;
  z.gmGetUrlParams(function (p) {
    document.getElementById("t").setAttribute("data-params", p);
    z.gmAdSlotRendered(true, "adx", "display", "left", location.href);
    z.gmAdAndWindowSize("left", "display", 160, 600, 160, 600);
  });
});
</script></body></html>)HTML";

// Fills in the name and the colour, so the two pages differ in the screenshots. {TVX_GUID} stays
// in the link on purpose, as the player has to replace it at the click.
QByteArray page(const char* name, const char* color) {
    return QString::fromLatin1(kPageHtml).replace("%NAME%", name).replace("%COLOR%", color).toUtf8();
}

// Adds nothing to the flow fixture but a suite name of its own for the tests with real pages.
class BannerXvfb : public BannerFlowXvfb {};

TEST_F(BannerXvfb, ScreenshotTheColumnShowsThePageAndThenTheNextOne) {
    // Qt carries the page side of the web channel as a resource. It is served from the test server
    // because the pages load it by address like any other script.
    QFile script(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    cldtest::setRule("/qwebchannel.js", {200, script.readAll(), {{"Content-Type", "application/javascript"}}});
    cldtest::setRule("/banner/a.html", {200, page("A", "#1d4fa8"), {{"Content-Type", "text/html"}}});
    cldtest::setRule("/banner/b.html", {200, page("B", "#1f7a3a"), {{"Content-Type", "text/html"}}});
    // Zero ends the fixture's 40 ms seconds. With those, page A would give way after 120 ms, long
    // before its screenshot is taken.
    plrBannerAdsSetSecondLength(std::chrono::milliseconds(0));
    QQuickWindow* main = g_plr->mainWindow;
    main->setProperty("pBooting", false);  // the boot screen's bar moves between grabs
    main->show();
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return main->isExposed(); }));
    // Taken before the select, so it is the geometry without the column that later positions are
    // measured from.
    const QRect before = main->geometry();
    appended("[" + serverEntry({{cldtest::base() + "/banner/a.html", 3}, {cldtest::base() + "/banner/b.html", 3}}) +
             "]");
    plrBannerAdsSelect("com.game");
    // The page loads over the slot's web channel and reports its size: the banner shows.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return row(0) && row(0)->isAdVisible(); }, std::chrono::seconds(30)));
    const int w = row(0)->currentBannerWidth;
    EXPECT_EQ(main->x(), before.x() - w) << "the window widens to the left";
    EXPECT_EQ(main->width(), before.width() + w);
    ASSERT_TRUE(tvxtest::pumpUntil([] { return ads()->extendedBannerAdWidth() > 0; }));
    // A visible view may not have been painted yet, so the page gets time to draw. The wait must
    // stay below its refresh time of 3 seconds.
    tvxtest::pumpUntil([] { return false; }, std::chrono::milliseconds(800));
    tvxtest::expectScreenshot(main->grabWindow(), QStringLiteral(TVX_BANNER_TEST_DIR "/screenshots"),
                              QStringLiteral("plr_banner_page_a"));
    // After its refresh time the next page takes the slot.
    ASSERT_TRUE(tvxtest::pumpUntil(
        [&] {
            // All three conditions together mean that the swap is finished. Two rows would still
            // show page A with page B waiting.
            return column()->count() == 1 && row(0)->webEngineViewUrl().endsWith("b.html") && row(0)->isAdVisible();
        },
        std::chrono::seconds(30)));
    EXPECT_EQ(main->x(), before.x() - w) << "the column keeps its width";
    tvxtest::pumpUntil([] { return false; }, std::chrono::milliseconds(800));
    tvxtest::expectScreenshot(main->grabWindow(), QStringLiteral(TVX_BANNER_TEST_DIR "/screenshots"),
                              QStringLiteral("plr_banner_page_b"));
    // One report from each page, so both reached the bridge over the real web channel.
    EXPECT_GE(logged("ZiDoz - adSlotRendered: adFilled"), 2u);
    // A click on the page's link opens the host browser with the macros replaced.
    opened_.clear();
    // The point lies on the "Play now" link as kPageHtml lays it out. A change to the font size or
    // the padding there moves the link and needs a new position.
    const QPoint link(w / 2 - 20, 71);
    // A click may come before the page takes input, so it is repeated until a link opens. More
    // than one may get through, which is why the check below uses Contains.
    tvxtest::pumpUntil(
        [&] {
            QTest::mouseClick(main, Qt::LeftButton, {}, link);
            return tvxtest::pumpUntil([&] { return !opened_.empty(); }, std::chrono::milliseconds(700));
        },
        std::chrono::seconds(10));
    EXPECT_THAT(opened_, testing::Contains("https://click.test/land?g=g-123"));
    // The window is shared with the tests that follow, so the property is put back.
    main->setProperty("pBooting", true);
}

}  // namespace

// F11 in and out with the column shown: full screen hides the column, and each way back
// gives the window the size and place it left, the column included.
TEST_F(BannerXvfb, FullScreenRoundTripsKeepTheWindowWithItsColumn) {
    QFile script(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    cldtest::setRule("/qwebchannel.js", {200, script.readAll(), {{"Content-Type", "application/javascript"}}});
    cldtest::setRule("/banner/a.html", {200, page("A", "#1d4fa8"), {{"Content-Type", "text/html"}}});
    // With real seconds the refresh time of 300 keeps page A in place for all the round trips. A
    // page change in between would disturb the geometry being compared.
    plrBannerAdsSetSecondLength(std::chrono::milliseconds(0));
    QQuickWindow* main = g_plr->mainWindow;
    main->show();
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return main->isExposed(); }));
    // A window of the guest's shape, as the player keeps it.
    main->setGeometry(400, 100, plrWindowWidthForHeight(540), 540);
    settle();
    appended("[" + serverEntry({{cldtest::base() + "/banner/a.html", 300}}) + "]");
    plrBannerAdsSelect("com.game");
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return row(0) && row(0)->isAdVisible(); }, std::chrono::seconds(30)));
    tvxtest::pumpUntil([] { return false; }, std::chrono::milliseconds(500));
    // The reference for every trip includes the column. It is taken after the wait, when the
    // window manager has had time to apply the widening.
    const QRect shown = main->geometry();
    const int left = g_plr->glContainerLeft;
    ASSERT_GT(row(0)->currentBannerWidth, 0);
    // The F11 shortcut's action.
    const auto f11 = [] { g_plr->plrBackend->checkSplitAdAndSetFullScreen(true); };
    // Each trip is compared with the same first geometry and not with the trip before, so an error
    // of a pixel per trip cannot build up unnoticed.
    for (int trip = 1; trip <= 5; ++trip) {
        f11();
        ASSERT_TRUE(tvxtest::pumpUntil([&] { return main->visibility() == QWindow::FullScreen; })) << trip;
        // The window state and the column change separately, so both are awaited before going on.
        ASSERT_TRUE(tvxtest::pumpUntil([&] { return !row(0)->isAdVisible(); })) << trip;
        // Geometry events can arrive after the state change. Leaving full screen before they are
        // handled would test a half-finished transition.
        tvxtest::pumpUntil([] { return false; }, std::chrono::milliseconds(300));
        f11();
        ASSERT_TRUE(tvxtest::pumpUntil([&] { return main->visibility() == QWindow::Windowed; })) << trip;
        ASSERT_TRUE(tvxtest::pumpUntil([&] { return row(0)->isAdVisible(); })) << trip;
        tvxtest::pumpUntil([] { return false; }, std::chrono::milliseconds(300));
        EXPECT_EQ(main->geometry(), shown) << "after round trip " << trip;
        EXPECT_EQ(g_plr->glContainerLeft, left) << "after round trip " << trip;
    }
}
