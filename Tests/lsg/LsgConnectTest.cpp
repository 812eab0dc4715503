// The connect, switch and stop calls against the cloud test server, and the
// Firestore start on the stand-in.
#include <gmock/gmock.h>

#include "LsgFixture.h"
#include "xpl/Xlog.h"

namespace lsgtest {
namespace {

using cldtest::formItems;
using testing::ElementsAre;
using testing::HasSubstr;
using Items = std::vector<std::pair<std::string, std::string>>;
constexpr int kLsg = XLOG_MODULE_LSG;

// The call's own form fields (after the common set).
Items ownItems(const cldtest::Recorded& r) {
    Items all = formItems(r.body);
    const size_t common = cldtest::commonSetItems().size();
    // Only the length of the common set is used, so its contents are not checked here. The min
    // keeps a body shorter than that set from moving the iterator past the end; the result is then
    // an empty list, which fails the caller's ElementsAre.
    return Items(all.begin() + static_cast<std::ptrdiff_t>(std::min(common, all.size())), all.end());
}

using LsgConnect = LsgTest;

// One stream goes through all three calls, and each step builds on the state the last one left:
// the ch-1 taken from the connect reply has to come back in the forms of the switch and the stop.
TEST_F(LsgConnect, StartSwitchAndStopSendTheirFormsAndSetUpTheStream) {
    // Connect and switch post to the same path, so the request count taken before each call is
    // what tells their requests apart.
    const size_t before = cldtest::requests().size();
    ASSERT_TRUE(startStream("streamer", "com.game"));
    const cldtest::Recorded connect = cldtest::waitRequestTo(before, "/lsg/v1/connect");
    // ElementsAre fixes the order of the fields as well as their values. The channel id is sent
    // empty because no reply has named a channel yet.
    EXPECT_THAT(ownItems(connect),
                ElementsAre(Items::value_type{"streamer_id", "streamer"}, Items::value_type{"app_pkg", "com.game"},
                            Items::value_type{"is_initial_connect", "true"}, Items::value_type{"stream_type", "agora"},
                            Items::value_type{"agora_channel_id", ""}));
    EXPECT_THAT(hostCalls(), ElementsAre("setChannelConfig ch-1,rtc-app,cert-9,tok-7,https://watch.example/s1"));
    EXPECT_EQ(lsgGetChannelId(), "ch-1");
    EXPECT_EQ(lsgGetUserName(), "streamer");
    EXPECT_TRUE(log_.contains(kLsg,
                              "Connection to firestore for live streaming events established - userName: "
                              "streamer"));
    // The certificate and token did reach the host in the setChannelConfig call above, but must
    // not show up in the module's log. The loop covers what was logged up to this point, not the
    // switch and stop below.
    for (const auto& line : log_.texts(kLsg)) {
        EXPECT_THAT(line, testing::Not(HasSubstr("AIza-secret")));
        EXPECT_THAT(line, testing::Not(HasSubstr("cert-9")));
        EXPECT_THAT(line, testing::Not(HasSubstr("tok-7")));
    }

    const size_t beforeSwitch = cldtest::requests().size();
    // A reply without data is enough for a switch, whereas the same body in answer to a first
    // connect is an error (the "no data" row of the next test).
    cldtest::setRule("/lsg/v1/connect", {200, R"({"success": true})"});
    lsgSwitchStreamingPackage("com.other");
    const cldtest::Recorded sw = cldtest::waitRequestTo(beforeSwitch, "/lsg/v1/connect");
    EXPECT_THAT(ownItems(sw),
                ElementsAre(Items::value_type{"streamer_id", "streamer"}, Items::value_type{"app_pkg", "com.other"},
                            Items::value_type{"is_initial_connect", "false"}, Items::value_type{"stream_type", "agora"},
                            Items::value_type{"agora_channel_id", "ch-1"}));
    // A recorded request does not mean its reply has been handled, so the new package is polled
    // for, under the mutex that guards it.
    ASSERT_TRUE(pump([] {
        std::lock_guard lock(g_lsg->mutex);
        return g_lsg->appPackage == "com.other";
    }));

    const size_t beforeStop = cldtest::requests().size();
    lsgStopStreaming();
    const cldtest::Recorded stop = cldtest::waitRequestTo(beforeStop, "/lsg/v1/disconnect");
    EXPECT_THAT(ownItems(stop),
                ElementsAre(Items::value_type{"streamer_id", "streamer"}, Items::value_type{"stream_type", "agora"},
                            Items::value_type{"agora_channel_id", "ch-1"}));
    EXPECT_TRUE(pump([] { return !lsgIsStreaming(); }));
}

// Feeds replies straight into lsgOnConnectReply, without the server. A readable reply lacking
// success or data gives the cloud line; a body that cannot be parsed, or has a missing or mistyped
// member, gives the exception line.
TEST_F(LsgConnect, EachFaultyReplyReportsFalseWithItsLogLine) {
    const std::string exception = "Error in firebase firestore init - exception: ";
    const std::string cloud = "Error in cloud response for connecting firestore - userName: u, appPackage: p";
    struct Row {
        std::string name;
        QByteArray body;
        std::string log;
    };
    std::vector<Row> rows = {
        {"success false", R"({"success": false, "data": {}})", cloud},
        {"success missing", R"({"data": {}})", cloud},
        {"no data", R"({"success": true})", cloud},
        {"not JSON", "<html>", exception},
        {"data not an object", R"({"success": true, "data": 3})", exception},
    };
    // Each row takes one key out of an otherwise full reply, which shows that every key listed is
    // required on its own.
    for (const char* key :
         {"api_key", "app_id", "project_id", "events_path", "text_chat_path", "live_stream_status_path", "viewers_path",
          "live_stream_share_url", "agora_connection_config"}) {
        boost::json::object r = connectReply();
        r["data"].as_object().erase(key);
        rows.push_back({std::string("without ") + key, body(r), exception});
    }
    for (const char* key : {"channel_id", "app_id", "app_certificate", "rtc_token"}) {
        boost::json::object r = connectReply();
        r["data"].as_object()["agora_connection_config"].as_object().erase(key);
        rows.push_back({std::string("without rtc ") + key, body(r), exception});
    }
    {
        boost::json::object r = connectReply();
        r["data"].as_object()["viewers_path"] = 7;
        rows.push_back({"viewers_path a number", body(r), exception});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Many rows expect the same text, so a line left by an earlier row would otherwise satisfy
        // a later one.
        log_.clear();
        {
            std::lock_guard lock(g_lsg->mutex);
            // The id matches the one passed with the reply, and u and p are the names the expected
            // log lines end with.
            g_lsg->connectId = "id-1", g_lsg->userName = "u", g_lsg->appPackage = "p";
        }
        Completion done;
        lsgOnConnectReply("id-1", done.callback(), 0, row.body);
        // Comparing the whole list also catches a callback that runs twice.
        EXPECT_EQ(done.seen(), std::vector<bool>{false});
        EXPECT_TRUE(log_.contains(kLsg, row.log)) << testing::PrintToString(log_.texts(kLsg));
        EXPECT_FALSE(lsgIsStreaming());
    }
    // The transport error has its own log line carrying the code. It relies on the user name and
    // package set for the last row.
    Completion network;
    lsgOnConnectReply("id-1", network.callback(), -1, "");
    EXPECT_EQ(network.seen(), std::vector<bool>{false});
    EXPECT_TRUE(log_.contains(
        kLsg, "Error in connecting firestore for live streaming events - -1, userName: u, appPackage: p"));
}

TEST_F(LsgConnect, StopBeforeTheReplyCancelsIt) {
    cldtest::setRule("/lsg/v1/connect", {200, body(connectReply()), {}, 400});
    const size_t before = cldtest::requests().size();
    // The callback shares ownership of the completion, so a call arriving after the test body has
    // ended still finds it alive.
    auto done = std::make_shared<Completion>();
    lsgStartStreaming("streamer", "com.game", [done](bool ok) { done->callback()(ok); });
    cldtest::waitRequestTo(before, "/lsg/v1/connect");
    lsgStopStreaming();
    // Waiting for this line shows that the cancellation has been handled, which gives the checks
    // for absence below their meaning.
    ASSERT_TRUE(pump([&] {
        return log_.contains(kLsg,
                             "Connection to firestore for live streaming events is "
                             "cancelled");
    }));
    // A cancelled start does not report false; its callback is not called at all.
    EXPECT_FALSE(done->wait(200ms));
    EXPECT_TRUE(hostCalls().empty());
    // Not streaming: the stop sent nothing.
    const auto all = cldtest::requests();
    for (size_t i = before; i < all.size(); ++i) EXPECT_NE(all[i].path(), "/lsg/v1/disconnect");
}

TEST_F(LsgConnect, OnlyTheSecondOfTwoStartsSetsUp) {
    cldtest::setRule("/lsg/v1/connect", {200, body(connectReply()), {}, 300});
    auto first = std::make_shared<Completion>();
    auto second = std::make_shared<Completion>();
    lsgStartStreaming("one", "com.a", [first](bool ok) { first->callback()(ok); });
    // Started without waiting for the first, so the first connect is still pending when this one
    // replaces it.
    lsgStartStreaming("two", "com.b", [second](bool ok) { second->callback()(ok); });
    ASSERT_TRUE(second->wait());
    EXPECT_EQ(second->seen(), std::vector<bool>{true});
    EXPECT_FALSE(first->wait(300ms));
    EXPECT_TRUE(log_.contains(kLsg, "Connection to firestore for live streaming events is cancelled"));
    EXPECT_EQ(hostCalls().size(), 1u);
    EXPECT_EQ(lsgGetUserName(), "two");
}

TEST_F(LsgConnect, StopWhileFirestoreStartsEndsTheCloudStreamAndCallsNothing) {
    firebase::sim::holdStarts(true);
    auto done = std::make_shared<Completion>();
    lsgStartStreaming("streamer", "com.game", [done](bool ok) { done->callback()(ok); });
    // This host call shows that the connect reply has been handled while the Firestore start is
    // still held, so the stop falls between the two.
    ASSERT_TRUE(waitHostCall("setChannelConfig"));
    const size_t before = cldtest::requests().size();
    lsgStopStreaming();
    firebase::sim::holdStarts(false);
    firebase::sim::waitIdle();
    // Unlike a stop before the reply, the cloud already has channel ch-1 open here, so a
    // disconnect has to be sent.
    const cldtest::Recorded stop = cldtest::waitRequestTo(before, "/lsg/v1/disconnect");
    EXPECT_THAT(ownItems(stop),
                ElementsAre(Items::value_type{"streamer_id", "streamer"}, Items::value_type{"stream_type", "agora"},
                            Items::value_type{"agora_channel_id", "ch-1"}));
    EXPECT_FALSE(done->wait(200ms));
    EXPECT_FALSE(lsgIsStreaming());
}

TEST_F(LsgConnect, AFailedFirestoreStartReportsFalse) {
    firebase::sim::failNextStart(14, "unavailable");
    auto done = std::make_shared<Completion>();
    lsgStartStreaming("streamer", "com.game", [done](bool ok) { done->callback()(ok); });
    ASSERT_TRUE(done->wait());
    EXPECT_EQ(done->seen(), std::vector<bool>{false});
    EXPECT_FALSE(lsgIsStreaming());
    EXPECT_TRUE(log_.contains(kLsg,
                              "Error in connecting to firestore for live streaming events - error: 14, "
                              "userName: streamer"));
}

TEST_F(LsgConnect, AFailedDisconnectStillResetsTheListening) {
    startListening();
    EXPECT_EQ(firebase::sim::listenerCount(), 4);
    EXPECT_GE(g_lsg->listenStart.load(), 0);
    // The log line below shows the failure as -1, not as the HTTP status 500.
    cldtest::setRule("/lsg/v1/disconnect", {500, "no"});
    lsgStopStreaming();
    ASSERT_TRUE(pump([] { return !lsgIsStreaming(); }));
    EXPECT_TRUE(log_.contains(kLsg,
                              "Error in disconnecting firestore for live streaming events - -1, userName: "
                              "streamer"));
    EXPECT_EQ(firebase::sim::listenerCount(), 0);
    // -1 is the value for not listening; while listening it is zero or more.
    EXPECT_EQ(g_lsg->listenStart.load(), -1);
    EXPECT_EQ(g_lsg->thread.load(), nullptr);
}

TEST_F(LsgConnect, StopAndSwitchWithoutAStreamDoNothing) {
    const size_t before = cldtest::requestsUnder("/lsg/");
    log_.clear();
    lsgSwitchStreamingPackage("com.other");
    lsgStopStreaming();
    // There is no event to wait for when nothing should happen, so a fixed pause gives a stray
    // request time to appear.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(cldtest::requestsUnder("/lsg/"), before);
    // The stop logs its own name even with no stream, while the switch logs nothing.
    EXPECT_THAT(log_.texts(kLsg), ElementsAre("lsgStopStreaming"));
}

TEST_F(LsgConnect, AttachAndChatWithoutAStreamAreRefused) {
    lsgAttachEventListener();
    lsgAddToDocument("hello");
    EXPECT_EQ(firebase::sim::listenerCount(), 0);
    EXPECT_TRUE(firebase::sim::documents(kProject, kChat).empty());
}

}  // namespace
}  // namespace lsgtest
