// The live-stream backend with the real viewers' side (the cloud test server,
// the Firestore stand-in) and the engine stand-in: its flags and signals, a
// stream from the connect to the streamer's own chat line and back, a failed
// connect's one dialog, the statistics rows and the survey URL.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QUrl>

#include <boost/json.hpp>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CldTestSupport.h"
#include "GuiTestSupport.h"
#include "LogCapture.h"
#include "PlrGuardedState.h"
#include "QtTestSupport.h"
#include "agora/AgoraSim.h"
#include "conf/Conf.h"
#include "firebase/FirebaseSim.h"
#include "lsg/Lsg.h"
#include "lsg/LsgHost.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrHcallInt.h"
#include "plr/PlrLiveStream.h"
#include "plr/PlrLsgBackend.h"
#include "plr/PlrWindow.h"

namespace {

using namespace std::chrono_literals;

// Runs the player's live-stream backend against a cloud test server, a Firestore simulator and the
// RTC engine simulator, with a small QML main window that writes its function calls into a text
// property. A stream starts with startStreaming, which sends the connect request;
// liveLsgConnectionReady reports the outcome, and startLiveLsgEventListening then brings up the
// engine. Stopping goes through startStreaming with false. Much of this finishes on other threads
// or in the event loop, so tests pump events until a condition holds. The backend, the windows and
// the foreground package are reached through the shared g_plr.
constexpr agora::rtc::view_t kMainWindow = 0x3c00011;

// The windows need the GUI application, made before the cloud's environment
// would make a plain one (this file's environment is registered first).
class GuiEnvironment : public testing::Environment {
public:
    void SetUp() override { tvxtest::guiApp(); }
};
// The initialiser runs before main, which registers the environment in time for the test run. The
// test framework takes ownership of the object, so nothing here deletes it.
const auto* const g_guiEnv = testing::AddGlobalTestEnvironment(new GuiEnvironment);

// The QML functions the native side calls on the main window, recording.
constexpr char kMainQml[] = R"(import QtQuick
Window {
    property string log: ""
    function fShowLiveStreamingUrlPrompt(url) { log += "prompt " + url + "\n" }
    function fCloseStreamingPopups() { log += "close\n" }
    function fGameRoomChatPublish(sender, type, value, url) { log += "chat " + sender + "," + type + "," + value + "\n" }
    function fGameRoomViewerPublish(kind, name) { log += "viewer " + kind + "," + name + "\n" }
})";

// Later checks depend on these values: the channel and token return in the engine's join call, the
// share URL in the prompt, and the live status path names the document that ends a stream in the
// last test.
boost::json::object connectReply() {
    return boost::json::parse(R"({"success": true, "data": {
        "api_key": "AIza-secret", "app_id": "1:2:web:3", "project_id": "tvx-stream",
        "events_path": "rooms/r1/events", "text_chat_path": "rooms/r1/chat",
        "live_stream_status_path": "rooms/r1/status/live", "viewers_path": "rooms/r1/viewers",
        "live_stream_share_url": "https://watch.example/r1",
        "agora_connection_config": {"channel_id": "ch-9", "app_id": "rtc-app", "app_certificate": "cert-9",
                                    "rtc_token": "tok-7"}}})")
        .as_object();
}
QByteArray body(const boost::json::value& v) { return QByteArray::fromStdString(boost::json::serialize(v)); }

// The main window is shared by the whole suite, while the backend and the list of recorded dialogs
// are made anew for a test.
class BackendTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        tvxtest::guiApp();
        // Static because the shared window goes on using its QML engine after this function has
        // returned.
        static QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(kMainQml, QUrl());
        main_ = qobject_cast<QQuickWindow*>(component.create());
        ASSERT_NE(main_, nullptr) << component.errorString().toStdString();
        // The native publish functions find their target window here, so a test that puts another
        // window in must put this one back.
        g_plr->mainWindow = main_;
        g_plr->mainWindowHandle = kMainWindow;
        // Comes back as vm_id in the survey URL.
        g_plr->instanceName = "Pie64_2";
    }
    // Ends whatever an earlier test left running before the simulators are reset; the other way
    // round, late calls of the old stream could land in the new test's record.
    void SetUp() override {
        lsgStopStreaming();
        tvxtest::pumpUntil([] { return !lsgIsStreaming(); });
        plrReleaseAgoraEngine();
        agora::sim::reset();
        // The one source offered is the main window, so the capture step of a start finds its
        // match.
        agora::sim::setSources({kMainWindow});
        firebase::sim::reset();
        // The default replies let a stream connect and end; a test that needs a failure replaces
        // the rule after this.
        cldtest::setRule("/lsg/v1/connect", {200, body(connectReply())});
        cldtest::setRule("/lsg/v1/disconnect", {200, "{}"});
        cldtest::setRule("/lsg/v1/stats", {200, "{}"});
        {
            XplLock lock(g_plr->stateMutex);
            g_plr->foregroundPackage = "com.race.legends";
        }
        main_->setProperty("log", QString());
        dialogs_ = std::make_shared<std::vector<PlrDialogInfo>>();
        // The hook holds its own share of the vector instead of the fixture, so a late dialog
        // still has a live list to write to.
        auto dialogs = dialogs_;
        plrSetDialogHook([dialogs](const PlrDialogInfo& info) { dialogs->push_back(info); });
        backend_ = std::make_unique<PlrLsgBackend>();
        g_plr->lsgBackend = backend_.get();
    }
    // The order matters: the stream and the engine must have ended before the backend goes, and
    // the shared pointer is cleared before the object is deleted, so nothing can reach a destroyed
    // backend through it.
    void TearDown() override {
        backend_->startStreaming(false, QString());
        tvxtest::pumpUntil([] { return !lsgIsStreaming() && !plrRtcEngineInitialised(); });
        g_plr->lsgBackend = nullptr;
        backend_.reset();
        plrSetDialogHook({});
        // The survey tests' openers refer to a vector local to the test body, so they must not
        // stay installed for the next test.
        plrSetUrlOpener({});
        firebase::sim::waitIdle();
    }
    static std::string mainLog() { return main_->property("log").toString().toStdString(); }
    // Pumps events while it looks, because a line may still be queued to the window. It matches a
    // part of the log and returns false when the wait runs out.
    static bool mainLogHas(const std::string& line) {
        return tvxtest::pumpUntil([&] { return mainLog().find(line) != std::string::npos; });
    }
    static QQuickWindow* main_;
    std::unique_ptr<PlrLsgBackend> backend_;
    std::shared_ptr<std::vector<PlrDialogInfo>> dialogs_;
    tvxtest::LogCapture log_;
};
QQuickWindow* BackendTest::main_ = nullptr;

// Lists are appended without removing duplicates: the same two names sent twice make four entries,
// and the mixed array adds its one text for a total of five.
TEST_F(BackendTest, SupportedPackagesOnlyGrowAndMatchTheForegroundAppExactly) {
    EXPECT_FALSE(backend_->isAppSupportedForStreaming());
    const QJsonArray list{QStringLiteral("com.race.legends"), QStringLiteral("com.space.miner")};
    backend_->updateStreamingSupportedPackages(list);
    backend_->updateStreamingSupportedPackages(list);
    EXPECT_EQ(backend_->streamingSupportedPackages(),
              QStringList({"com.race.legends", "com.space.miner", "com.race.legends", "com.space.miner"}));
    EXPECT_TRUE(backend_->isAppSupportedForStreaming());
    // A non-text entry is skipped alone, with a line.
    backend_->updateStreamingSupportedPackages(QJsonArray{1, QStringLiteral("com.third")});
    EXPECT_EQ(backend_->streamingSupportedPackages().size(), 5);
    EXPECT_TRUE(log_.contains(XLOG_MODULE_PLR, "not a text"));
    // A prefix, a longer name, another letter case and the empty name must all fail to match. The
    // check runs while this thread still holds stateMutex, so it must not block on that lock.
    for (const char* other : {"com.race", "com.race.legends2", "COM.RACE.LEGENDS", ""}) {
        XplLock lock(g_plr->stateMutex);
        g_plr->foregroundPackage = other;
        EXPECT_FALSE(backend_->isAppSupportedForStreaming()) << other;
    }
}

// The two flags differ in when they signal. Screen streaming signals on a write even if the value
// stays the same, so three writes give three signals. The mute flag signals on a change: writing
// false over false gives none, writing true gives one, and two toggles bring the count to three.
TEST_F(BackendTest, FlagWritesFollowTheirOwnSignalRules) {
    QSignalSpy streaming(backend_.get(), &PlrLsgBackend::screenStreamingChanged);
    QSignalSpy muted(backend_.get(), &PlrLsgBackend::streamAudioMutedChanged);
    backend_->setScreenStreaming(false);
    backend_->setScreenStreaming(false);
    backend_->setScreenStreaming(true);
    EXPECT_EQ(streaming.count(), 3);
    EXPECT_TRUE(backend_->property("pIsScreenStreamingOn").toBool());

    backend_->setProperty("pIsStreamAudioMuted", false);
    EXPECT_EQ(muted.count(), 0);
    backend_->setProperty("pIsStreamAudioMuted", true);
    EXPECT_EQ(muted.count(), 1);
    backend_->muteUnmuteStreamAudio();
    backend_->muteUnmuteStreamAudio();
    EXPECT_EQ(muted.count(), 3);
    EXPECT_TRUE(backend_->isStreamAudioMuted());
    // No engine: the switch reached nothing.
    EXPECT_TRUE(agora::sim::calls().empty());
}

// One stop signals the streaming flag twice and the sidebar flag once. The mute flag falls back to
// false without its signal, so a listener does not hear of that change.
TEST_F(BackendTest, AStopWithoutAStreamStillClearsTheFlagsAndItsReleaseDoesNothing) {
    backend_->setScreenStreaming(true);
    backend_->setProperty("pIsStreamAudioMuted", true);
    QSignalSpy streaming(backend_.get(), &PlrLsgBackend::screenStreamingChanged);
    QSignalSpy active(backend_.get(), &PlrLsgBackend::sidebarScreenStreamActiveChanged);
    QSignalSpy muted(backend_.get(), &PlrLsgBackend::streamAudioMutedChanged);
    // Remembers how many requests came before the stop, so the loop below looks at later ones
    // alone.
    const size_t from = cldtest::requests().size();
    backend_->startStreaming(false, QStringLiteral("anyone"));
    EXPECT_EQ(streaming.count(), 2);
    EXPECT_EQ(active.count(), 1);
    EXPECT_EQ(muted.count(), 0);
    EXPECT_FALSE(backend_->isScreenStreamingOn());
    EXPECT_FALSE(backend_->isStreamAudioMuted());
    // Gives a wrongly sent disconnect request time to reach the server before its absence is
    // checked.
    std::this_thread::sleep_for(200ms);
    const auto after = cldtest::requests();
    for (size_t i = from; i < after.size(); ++i) EXPECT_NE(after[i].path(), "/lsg/v1/disconnect");
    const auto calls = agora::sim::calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "release sync=0"), 0);
}

// Follows a whole successful stream. The engine's start belongs to startLiveLsgEventListening and
// not to the connect, so the test waits for the ready signal before it makes that call.
TEST_F(BackendTest, AStreamRunsFromTheConnectToTheStreamersOwnChatLineAndEnds) {
    QSignalSpy ready(backend_.get(), &PlrLsgBackend::liveLsgConnectionReady);
    QSignalSpy active(backend_.get(), &PlrLsgBackend::sidebarScreenStreamActiveChanged);
    backend_->setScreenStreaming(true);
    backend_->startStreaming(true, QStringLiteral("Ana"));
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return ready.count() == 1; }));
    EXPECT_TRUE(ready.at(0).at(0).toBool());
    // The channel settings came from the connect reply through the host call.
    EXPECT_EQ(plrGetRtcChannelConfig().channelId, "ch-9");
    EXPECT_EQ(backend_->getStreamerName(), QStringLiteral("Ana"));

    backend_->startLiveLsgEventListening();
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return backend_->sidebarScreenStreamActive(); }));
    EXPECT_EQ(active.count(), 1);
    const auto calls = agora::sim::calls();
    // The token and the channel are those of the connect reply, which shows that the settings
    // travelled from the cloud to the engine's join.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "joinChannel token=tok-7 channel=ch-9 info=null uid=1"),
              calls.end());
    EXPECT_TRUE(mainLogHas("prompt https://watch.example/r1"));

    backend_->sendLsgChat(QStringLiteral("hello viewers"));
    EXPECT_TRUE(mainLogHas("chat Ana,chat_msg,hello viewers"));

    // Mute reaches the engine while it runs.
    agora::sim::clearCalls();
    backend_->muteUnmuteStreamAudio();
    // Compared without pumping: the mute has to reach the engine before muteUnmuteStreamAudio
    // returns.
    EXPECT_EQ(agora::sim::calls(),
              (std::vector<std::string>{"enableLocalAudio 0", "enableLoopbackRecording 1 device=null"}));

    const size_t from = cldtest::requests().size();
    backend_->startStreaming(false, QString());
    // Both flags must be down as soon as the stop returns, whereas the disconnect request and the
    // engine's release are waited for.
    EXPECT_FALSE(backend_->sidebarScreenStreamActive());
    EXPECT_FALSE(backend_->isStreamAudioMuted());
    cldtest::waitRequestTo(from, "/lsg/v1/disconnect");
    ASSERT_TRUE(tvxtest::pumpUntil([] { return !plrRtcEngineInitialised(); }));
    // A stop asked for by the streamer is not an error, so no dialog may have been recorded.
    EXPECT_TRUE(dialogs_->empty());
}

// The chat and viewer functions are looked up once per main window: a new
// window (its functions at other places, perhaps at a deleted one's address)
// gets its own, and a call from another thread is queued to it.
TEST_F(BackendTest, ChatAndViewerLinesFollowAReplacedMainWindow) {
    plrGameRoomChatPublish("Ana", "chat_msg", "one");
    EXPECT_TRUE(mainLogHas("chat Ana,chat_msg,one"));

    // Builds a window with an extra first function and the two publish functions in the opposite
    // order, so method positions remembered from the main window would call the wrong function.
    // Its chat line also leaves out the type, which makes the two windows' logs distinguishable.
    const auto makeWindow = [] {
        QQmlComponent component(qmlEngine(main_));
        component.setData(R"(import QtQuick
Window {
    property string log: ""
    function fFirst() {}
    function fGameRoomViewerPublish(kind, name) { log += "viewer " + kind + "," + name + "\n" }
    function fGameRoomChatPublish(sender, type, value, url) { log += "chat " + sender + "," + value + "\n" }
})",
                          QUrl());
        return std::unique_ptr<QObject>(component.create());
    };
    const auto logOf = [](const std::unique_ptr<QObject>& w) { return w->property("log").toString().toStdString(); };
    // The second round makes its window after the first one was destroyed, and nothing is
    // published to the main window in between. The lookup therefore goes straight from a deleted
    // window to a new one.
    for (int round = 0; round < 2; ++round) {
        std::unique_ptr<QObject> other = makeWindow();
        ASSERT_NE(qobject_cast<QQuickWindow*>(other.get()), nullptr);
        g_plr->mainWindow = qobject_cast<QQuickWindow*>(other.get());
        plrGameRoomChatPublish("Bo", "chat_msg", "two");
        plrGameRoomViewerPublish("added", "Cy");
        // The thread is joined before events are pumped, so the publish must return without
        // waiting for the GUI thread; a blocking call would hang here.
        std::thread([] { plrGameRoomChatPublish("Di", "chat_msg", "three"); }).join();
        EXPECT_TRUE(tvxtest::pumpUntil([&] { return logOf(other).find("chat Di,three") != std::string::npos; }));
        EXPECT_EQ(logOf(other), "chat Bo,two\nviewer added,Cy\nchat Di,three\n");
        // Put back before the temporary window is destroyed at the end of the round, so g_plr does
        // not keep a pointer to a deleted window.
        g_plr->mainWindow = main_;
    }
    EXPECT_EQ(mainLog(), "chat Ana,chat_msg,one\n");
    plrGameRoomViewerPublish("removed", "Cy");
    EXPECT_TRUE(mainLogHas("viewer removed,Cy"));
}

TEST_F(BackendTest, AFailedConnectEmitsFalseAndShowsOneErrorDialog) {
    // The request itself succeeds with status 200; the failure is in the reply's success field, so
    // the backend must judge the body and not just the status.
    cldtest::setRule("/lsg/v1/connect", {200, R"({"success": false})"});
    QSignalSpy ready(backend_.get(), &PlrLsgBackend::liveLsgConnectionReady);
    const size_t from = cldtest::requests().size();
    backend_->startStreaming(true, QStringLiteral("Ana"));
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return ready.count() == 1 && !dialogs_->empty(); }));
    EXPECT_FALSE(ready.at(0).at(0).toBool());
    EXPECT_TRUE(mainLogHas("close"));
    const cldtest::Recorded stats = cldtest::waitRequestTo(from, "/lsg/v1/stats");
    const auto items = cldtest::formItems(stats.body);
    ASSERT_FALSE(items.empty());
    bool found = false;
    // The events field is compared as parsed JSON, so spacing does not matter, but it must hold
    // this one event and no event data.
    for (const auto& [k, v] : items)
        if (k == "events") found = boost::json::parse(v) == boost::json::parse(R"([{"event":"streaming_error"}])");
    EXPECT_TRUE(found);
    // The condition is never true, so this pumps events for the full 300 ms and a second dialog
    // would have time to arrive before the count is checked.
    tvxtest::pumpUntil([] { return false; }, 300ms);
    ASSERT_EQ(dialogs_->size(), 1u);
    const PlrDialogInfo& d = dialogs_->front();
    EXPECT_EQ(d.type, 2);
    EXPECT_EQ(d.title, QStringLiteral("Something went wrong"));
    EXPECT_EQ(d.description, QStringLiteral("There was a problem connecting to the network. Please try again later."));
    EXPECT_EQ(d.image, QStringLiteral("ErrorLarge"));
    EXPECT_EQ(d.button1Text, QStringLiteral("Okay"));
    EXPECT_EQ(d.buttonSize, QStringLiteral("medium"));
    EXPECT_TRUE(d.button2Text.isEmpty());
    // The button has no action of its own, so an empty function is expected.
    EXPECT_FALSE(d.button1Action);
    EXPECT_EQ(ready.count(), 1);
}

// Here the connect succeeds and the engine's join fails afterwards. The cloud already has a
// session by then, so a disconnect request must follow, and the engine, which was initialised
// before the join, must be released. The user sees one dialog for the whole failure.
TEST_F(BackendTest, AFailedEngineStartStopsTheStreamAndShowsTheDialog) {
    agora::sim::setResult("joinChannel", -17);
    QSignalSpy ready(backend_.get(), &PlrLsgBackend::liveLsgConnectionReady);
    backend_->startStreaming(true, QStringLiteral("Ana"));
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return ready.count() == 1; }));
    // Counted after the connect and before the engine start, so the disconnect waited for below
    // belongs to this failure.
    const size_t from = cldtest::requests().size();
    backend_->startLiveLsgEventListening();
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !dialogs_->empty(); }));
    EXPECT_FALSE(backend_->sidebarScreenStreamActive());
    cldtest::waitRequestTo(from, "/lsg/v1/disconnect");
    ASSERT_TRUE(tvxtest::pumpUntil([] { return !plrRtcEngineInitialised(); }));
    EXPECT_EQ(dialogs_->size(), 1u);
}

// The extra data is sent as a string that itself contains JSON, hence the escaped quotes in the
// expected events. With an empty extra the event_data key is left out altogether.
TEST_F(BackendTest, StatisticsCarryThePackageStreamerTypeAndRoom) {
    struct Case {
        QString event, extra;
        const char* events;
    };
    const Case cases[] = {
        {"side_bar_clicked", R"({"stream_active":false})",
         R"([{"event":"side_bar_clicked","event_data":"{\"stream_active\":false}"}])"},
        {"continue_button_clicked", "", R"([{"event":"continue_button_clicked"}])"},
        {"copy_url_clicked", R"({"location":"gameroom"})",
         R"([{"event":"copy_url_clicked","event_data":"{\"location\":\"gameroom\"}"}])"},
    };
    for (const Case& c : cases) {
        const size_t from = cldtest::requests().size();
        backend_->sendLiveStreamStats(c.event, c.extra);
        const auto items = cldtest::formItems(cldtest::waitRequestTo(from, "/lsg/v1/stats").body);
        auto value = [&](const std::string& key) {
            for (const auto& [k, v] : items)
                if (k == key) return v;
            // Tells a field that was not sent from one sent with an empty value.
            return std::string("<missing>");
        };
        EXPECT_EQ(boost::json::parse(value("events")), boost::json::parse(c.events)) << value("events");
        EXPECT_EQ(value("app_pkg"), "com.race.legends");
        EXPECT_EQ(value("stream_type"), "agora");
        EXPECT_EQ(value("streamer_id"), lsgGetUserName().toStdString());
        EXPECT_EQ(value("game_room_id"), lsgGetChannelId().toStdString());
    }
}

// The values contain characters that have a meaning in a URL. Left as it is, the & of the e-mail
// would start a new parameter and the # would cut off the rest of the query; they must arrive as
// %26 and %23. Parameters without a value stay in the query with nothing after the equals sign.
TEST_F(BackendTest, TheSurveyUrlEncodesEveryValueWholeInItsOrder) {
    confSetString("tvx.live_stream_survey_url", "https://survey.example/form");
    confSetString("tvx.tarvix_account_id", "a+b&c#d@example.com");
    confSetString("tvx.guid", "g u/i=d");
    confSetString("tvx.locale", "pt-BR");
    {
        XplLock lock(g_plr->stateMutex);
        // With this package the expected app_ver is -1, while app_pkg still carries its name.
        g_plr->foregroundPackage = "com.not.cached";
    }
    std::vector<QUrl> opened;
    plrSetUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    backend_->openLiveStreamSurveyUrl();
    ASSERT_EQ(opened.size(), 1u);
    // The encoded form is compared because a readable form of the URL could show some escapes as
    // plain characters and hide a difference.
    EXPECT_EQ(opened[0].toEncoded().toStdString(),
              "https://survey.example/form?app_pkg=com.not.cached&email=a%2Bb%26c%23d%40example.com"
              "&survey_attempt_number=&guid=g%20u%2Fi%3Dd&prod_ver=" TVX_PRODUCT_VERSION
              "&app_ver=-1&vm_id=Pie64_2&popup_type=&locale=pt-BR");
}

// No survey page known (the setting empty, none from the boot-time data): the link is hidden and
// opens nothing; the boot-time data's page serves when it is a web page, a path alone behind the
// cloud's base.
TEST_F(BackendTest, TheSurveyPageComesFromTheSettingOrTheBootTimeData) {
    confSetString("tvx.live_stream_survey_url", "");
    // Kept so that it can be put back at the end: the cases overwrite the cloud address, and later
    // tests need their requests to reach the test server.
    const std::string cloud = confGetString("tvx.tarvix_cloud_url");  // the test server's
    std::vector<QUrl> opened;
    plrSetUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* cloud;
        const char* boot;
        const char* opens;  // the page opened, before its query; null: none
    } cases[] = {{"https://cloud.test", "", nullptr},
                 {"https://cloud.test", "file:///etc/passwd", nullptr},
                 {"https://cloud.test", "javascript:alert(1)", nullptr},
                 {"https://cloud.test", "//other.example/form", nullptr},
                 {"https://cloud.test", "https://survey.example/live", "https://survey.example/live"},
                 {"https://cloud.test/api", "/survey/live-stream", "https://cloud.test/api/survey/live-stream"},
                 {"", "/survey/live-stream", nullptr},
                 {"", "https://survey.example/live", "https://survey.example/live"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cloud) + " " + c.boot);
        opened.clear();
        confSetString("tvx.tarvix_cloud_url", c.cloud);
        backend_->setBootSurveyUrl(QString::fromLatin1(c.boot));
        // Availability and opening must agree, so a link that is shown opens a page and a hidden
        // one opens nothing.
        EXPECT_EQ(backend_->liveStreamSurveyAvailable(), c.opens != nullptr);
        backend_->openLiveStreamSurveyUrl();
        ASSERT_EQ(opened.size(), c.opens ? 1u : 0u);
        if (c.opens) {
            EXPECT_EQ(opened[0].toString(QUrl::RemoveQuery).toStdString(), c.opens);
            EXPECT_TRUE(opened[0].query().startsWith("app_pkg="));
        }
    }
    // The setting replaces the boot-time data's page.
    confSetString("tvx.live_stream_survey_url", "https://other.example/form");
    opened.clear();
    backend_->openLiveStreamSurveyUrl();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].host(), "other.example");
    backend_->setBootSurveyUrl(QString());
    confSetString("tvx.tarvix_cloud_url", cloud);
}

TEST_F(BackendTest, TheCopiedUrlGoesToTheClipboard) {
    backend_->copyStreamingUrl(QStringLiteral("https://watch.example/r1"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://watch.example/r1"));
}

TEST_F(BackendTest, TheLiveStatusEndingTheStreamStopsItFromTheListenersThread) {
    QSignalSpy ready(backend_.get(), &PlrLsgBackend::liveLsgConnectionReady);
    backend_->startStreaming(true, QStringLiteral("Ana"));
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return ready.count() == 1; }));
    backend_->startLiveLsgEventListening();
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return backend_->sidebarScreenStreamActive(); }));
    namespace fs = firebase::firestore;
    // Project and path are those of the connect reply, so this is the document the running stream
    // listens to. The time lies far in the future, which keeps the status from looking older than
    // the stream.
    firebase::sim::setDocument("tvx-stream", "rooms/r1/status/live",
                               {{"modified_at", fs::FieldValue::Timestamp(fs::Timestamp(4102444800, 0))},
                                {"is_live", fs::FieldValue::Boolean(false)}});
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !backend_->sidebarScreenStreamActive(); }));
    // The sidebar flag can drop before the rest is finished, so the engine's release and the end
    // of the session are waited for separately.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return !plrRtcEngineInitialised() && !lsgIsStreaming(); }));
}

}  // namespace
