// The documents of a stream: conversion, the time filter, key strings, the
// streamer's chat document, chat, viewers and the live status.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "LsgFixture.h"
#include "TestSupport.h"
#include "ui/UiKeyCode.h"

namespace lsgtest {
namespace {

using testing::ElementsAre;
namespace json = boost::json;

// Covers the conversion from a Firestore document to JSON. Strings, integers, booleans and
// timestamps come through, a timestamp as the decimal text of its whole seconds. Doubles, null,
// blobs, references, geo points, arrays and the write sentinels leave no key behind.
TEST(LsgConvert, EachKindAndOneMapLevel) {
    const uint8_t bytes[] = {1, 2};
    // Holds the same kinds one level down. `s`, `i` and `t` survive, while `deeper` is dropped
    // because a map inside a map is not followed, and `d` is dropped as doubles are at the top
    // level.
    fs::MapFieldValue inner = {
        {"s", str("x")},
        {"i", fs::FieldValue::Integer(-4)},
        {"deeper", fs::FieldValue::Map({{"a", str("b")}})},
        {"d", fs::FieldValue::Double(1.5)},
        {"t", at(12)},
    };
    // The integer is 2^53 + 1, which a double cannot hold, so a detour through floating point
    // would end in 992 instead of 993. The time carries 999999999 ns and still reads "1700000000",
    // so nanoseconds are cut off, not rounded. Before 1970 the seconds field is written as it
    // stands: -5 s plus 500 ns gives "-5".
    const fs::DocumentSnapshot doc("c/d1", true,
                                   {
                                       {"string", str("hello")},
                                       {"integer", fs::FieldValue::Integer(9007199254740993)},
                                       {"true", fs::FieldValue::Boolean(true)},
                                       {"false", fs::FieldValue::Boolean(false)},
                                       {"time", fs::FieldValue::Timestamp(fs::Timestamp(1700000000, 999999999))},
                                       {"before1970", fs::FieldValue::Timestamp(fs::Timestamp(-5, 500))},
                                       {"map", fs::FieldValue::Map(inner)},
                                       {"null", fs::FieldValue::Null()},
                                       {"double", fs::FieldValue::Double(2.5)},
                                       {"bytes", fs::FieldValue::Blob(bytes, 2)},
                                       {"ref", fs::FieldValue::Reference("c/other")},
                                       {"geo", fs::FieldValue::GeoPoint(fs::GeoPoint(1, 2))},
                                       {"array", fs::FieldValue::Array({str("a")})},
                                       {"delete", fs::FieldValue::Delete()},
                                       {"serverTime", fs::FieldValue::ServerTimestamp()},
                                       {"union", fs::FieldValue::ArrayUnion({str("a")})},
                                       {"remove", fs::FieldValue::ArrayRemove({str("a")})},
                                       {"inc", fs::FieldValue::Increment(int64_t{1})},
                                       {"incD", fs::FieldValue::Increment(1.0)},
                                   });
    const json::value got = getJsonFromDocumentSnapshot(doc);
    // Equality of JSON objects ignores key order but fails on an extra or missing key. The kinds
    // absent here must therefore be left out altogether, not written as null.
    const json::value want = json::parse(R"({"string": "hello", "integer": 9007199254740993, "true": true,
        "false": false, "time": "1700000000", "before1970": "-5",
        "map": {"s": "x", "i": -4, "t": "12"}})");
    EXPECT_EQ(got, want) << json::serialize(got);
}

TEST(LsgConvert, TheTimeFilterHandlesListenStartAndLater) {
    // Set by hand because a plain TEST starts no stream. The value is global, so it is put back at
    // the end, or a later case would filter against 1000.
    g_lsg->listenStart = 1000;
    struct Row {
        json::value doc;
        bool handled;
    };
    // The bound is inclusive: 1000 passes and 999 does not. The time has to be decimal text, the
    // form the conversion gives timestamps, so the JSON number 5000 is refused although it is
    // later than the start. Trailing characters, empty text and a missing field are refused too,
    // as is a twenty-digit value that exceeds the signed 64-bit range.
    const Row rows[] = {
        {json::parse(R"({"time": "1000"})"), true},
        {json::parse(R"({"time": "1001"})"), true},
        {json::parse(R"({"time": "999"})"), false},
        {json::parse(R"({"time": "-1"})"), false},
        {json::parse(R"({"other": "5000"})"), false},
        {json::parse(R"({"time": "10x"})"), false},
        {json::parse(R"({"time": ""})"), false},
        {json::parse(R"({"time": 5000})"), false},
        {json::parse(R"({"time": "99999999999999999999"})"), false},
    };
    for (const Row& r : rows) EXPECT_EQ(lsgTimeAllowed(r.doc.as_object(), "time"), r.handled) << json::serialize(r.doc);
    g_lsg->listenStart = -1;
}

// A key string is split at the plus signs and the spaces around each part are dropped. Modifiers
// add their flag until a part that is not followed by more modifiers decides the key.
TEST(LsgKeys, KeyStringsGiveKeyAndModifiers) {
    struct Row {
        const char* keys;
        int key;
        uint16_t flags;
    };
    // With no other key after it, the last modifier is itself the key and its flag stays set:
    // "Ctrl" gives UI_KEY_CTRL with 0x2. Shift and Alt together give 0xc, and WinCmd adds 0x10 to
    // make 0x1c. An empty part ends the parse with UI_KEY_NONE and an unknown name with
    // UI_KEY_UNDEFINED, both keeping the flags gathered so far, so "Ctrl + + A" does not reach A.
    const Row rows[] = {
        {"Ctrl + A", UI_KEY_A, 0x2},
        {"B", UI_KEY_B, 0},
        {"Ctrl", UI_KEY_CTRL, 0x2},
        {"Shift+Alt + WinCmd", UI_KEY_WINCMD, 0x1c},
        {"Ctrl + MouseLButton", UI_KEY_MOUSE_LBUTTON, 0x2},
        {" Shift +Alt+  A ", UI_KEY_A, 0xc},
        {"A + Ctrl", UI_KEY_A, 0},  // parts after the key are ignored
        {"Ctrl + + A", UI_KEY_NONE, 0x2},
        {"", UI_KEY_NONE, 0},
        {"Ctrl + Nothing", UI_KEY_UNDEFINED, 0x2},
        {"ctrl + A", UI_KEY_UNDEFINED, 0},  // names are case-sensitive
    };
    for (const Row& r : rows) {
        const LsgKeyAction a = lsgParseKeyString(r.keys);
        EXPECT_EQ(a.key, r.key) << r.keys;
        EXPECT_EQ(a.flags, r.flags) << r.keys;
    }
}

using LsgDocuments = LsgTest;

// Follows one message both ways: lsgAddToDocument stores it, the chat listener receives it as a
// change, and the host is told of it like any viewer's line.
TEST_F(LsgDocuments, TheStreamersChatIsWrittenAndComesBackOnce) {
    startListening();
    // Drops what starting the stream recorded, so that the list compared at the end holds this
    // message's calls alone.
    clearHostCalls();
    // Together with the reading taken after the write, this brackets the stored time on the same
    // clock, so no fixed tolerance is needed.
    const int64_t before = lsgNowMs();
    lsgAddToDocument("hi there");
    settle();
    const auto docs = firebase::sim::documents(kProject, kChat);
    ASSERT_EQ(docs.size(), 1u);
    // Twenty characters is the length of an id generated by Firestore, so the document was added
    // without a name of its own.
    EXPECT_EQ(docs[0].first.size(), 20u);
    const fs::MapFieldValue& d = docs[0].second;
    // Exactly event, sender_name, time and expires_at. A new field in the document has to be added
    // here as well.
    ASSERT_EQ(d.size(), 4u);
    const fs::MapFieldValue& event = d.at("event").map_value();
    EXPECT_EQ(event.size(), 2u);
    EXPECT_EQ(event.at("type").string_value(), "chat_msg");
    EXPECT_EQ(event.at("value").string_value(), "hi there");
    EXPECT_EQ(d.at("sender_name").string_value(), "streamer");
    const fs::Timestamp time = d.at("time").timestamp_value();
    const fs::Timestamp expires = d.at("expires_at").timestamp_value();
    // The document expires one day (86400 s) after its time, with the nanoseconds carried over
    // unchanged.
    EXPECT_EQ(expires.seconds(), time.seconds() + 86400);
    EXPECT_EQ(expires.nanoseconds(), time.nanoseconds());
    // The time is built from milliseconds, so its nanoseconds are a multiple of 1'000'000. That
    // makes the conversion below exact: 5 s and 123'000'000 ns give 5123 ms.
    EXPECT_EQ(time.nanoseconds() % 1'000'000, 0);
    const int64_t ms = time.seconds() * 1000 + time.nanoseconds() / 1'000'000;
    EXPECT_GE(ms, before);
    EXPECT_LE(ms, lsgNowMs());
    // Waits for the first call, then settles once more so that a second publication of the same
    // message would be in the list before it is compared.
    ASSERT_TRUE(pump([] { return !hostCalls().empty(); }));
    settle();
    EXPECT_THAT(hostCalls(), ElementsAre("chat streamer,chat_msg,hi there"));
}

TEST_F(LsgDocuments, AFailedChatAddIsLogged) {
    startListening();
    // Has to be armed before the message is sent, since it applies to the next add. The expected
    // log line carries the error's text but not its code.
    firebase::sim::failNextAdd(7, "denied");
    lsgAddToDocument("x");
    settle();
    EXPECT_TRUE(log_.contains(XLOG_MODULE_LSG, "LSG::: Failed to add document:: denied"));
}

TEST_F(LsgDocuments, ChatOfEveryChangeSinceListenStart) {
    const int64_t now = lsgNowMs() / 1000;
    // Stored before the listeners attach, with a time 100 seconds earlier than their start.
    firebase::sim::setDocument(kProject, std::string(kChat) + "/old",
                               {{"event", fs::FieldValue::Map({{"type", str("chat_msg")}, {"value", str("o")}})},
                                {"sender_name", str("v0")},
                                {"time", at(now - 100)}});
    startListening();
    clearHostCalls();
    // Writing the same id twice makes the second write a modification. The time lies five seconds
    // ahead of `now`, so it is still not before the listen start, which is taken a little later in
    // startListening.
    const auto chat = [&](const std::string& id, const std::string& type, const std::string& value) {
        firebase::sim::setDocument(kProject, std::string(kChat) + "/" + id,
                                   {{"event", fs::FieldValue::Map({{"type", str(type)}, {"value", str(value)}})},
                                    {"sender_name", str("v1")},
                                    {"time", at(now + 5)}});
    };
    chat("m1", "comment", "first");
    chat("m1", "comment", "edited");                                      // modified: handled again
    chat("m2", "gift", "rose");                                           // another type still reaches the window
    firebase::sim::removeDocument(kProject, std::string(kChat) + "/m1");  // removed: handled as it was
    firebase::sim::setDocument(kProject, std::string(kChat) + "/m3", {{"time", at(now + 5)}});  // no event
    firebase::sim::setDocument(kProject, std::string(kChat) + "/m4",
                               {{"event", str("not a map")}, {"time", at(now + 5)}});
    settle();
    // Three writes and one removal give four lines. The removal of m1 repeats its last stored
    // text, "edited", not the first one. m3 has no event and m4 has one that is not a map, so
    // neither gives a line.
    EXPECT_THAT(hostCalls(), ElementsAre("chat v1,comment,first", "chat v1,comment,edited", "chat v1,gift,rose",
                                         "chat v1,comment,edited"));
}

// Read off the GUI thread, as the listener does: which documents give a line and
// with what text, for the kinds of field a viewer's document may carry.
TEST(LsgChatLines, EachKindOfFieldGivesTheLineOrSkipsTheDocument) {
    g_lsg->listenStart = 1000;
    const fs::FieldValue event = fs::FieldValue::Map({{"type", str("comment")}, {"value", str("hi")}});
    struct Row {
        const char* name;
        fs::MapFieldValue doc;
        const char* line;  // nullptr: skipped
    };
    // An absent sender, type or value becomes empty text, but one present with the wrong kind
    // skips the whole document. A timestamp counts as text because it is converted to decimal
    // seconds, so at(7) reads "7". A map as sender_name is converted and then refused, whereas a
    // map inside event is one level too deep, is dropped in conversion and so counts as absent.
    const Row rows[] = {
        {"all fields", {{"event", event}, {"sender_name", str("ann")}, {"time", at(1000)}}, "ann,comment,hi"},
        {"time as decimal text",
         {{"event", event}, {"sender_name", str("ann")}, {"time", str("1001")}},
         "ann,comment,hi"},
        {"before listen start", {{"event", event}, {"time", at(999)}}, nullptr},
        {"time not decimal", {{"event", event}, {"time", str("10x")}}, nullptr},
        {"time a number", {{"event", event}, {"time", fs::FieldValue::Integer(5000)}}, nullptr},
        {"time a double", {{"event", event}, {"time", fs::FieldValue::Double(5000)}}, nullptr},
        {"no time", {{"event", event}}, nullptr},
        {"no event", {{"time", at(1000)}}, nullptr},
        {"event a string", {{"event", str("x")}, {"time", at(1000)}}, nullptr},
        {"event an array", {{"event", fs::FieldValue::Array({str("x")})}, {"time", at(1000)}}, nullptr},
        {"no sender, empty event", {{"event", fs::FieldValue::Map({})}, {"time", at(1000)}}, ",,"},
        {"sender a time", {{"event", event}, {"sender_name", at(7)}, {"time", at(1000)}}, "7,comment,hi"},
        {"sender a number",
         {{"event", event}, {"sender_name", fs::FieldValue::Integer(7)}, {"time", at(1000)}},
         nullptr},
        {"sender a map", {{"event", event}, {"sender_name", fs::FieldValue::Map({})}, {"time", at(1000)}}, nullptr},
        {"event's value a time",
         {{"event", fs::FieldValue::Map({{"type", str("gift")}, {"value", at(3)}})}, {"time", at(1000)}},
         ",gift,3"},
        {"event's value a boolean",
         {{"event", fs::FieldValue::Map({{"type", str("gift")}, {"value", fs::FieldValue::Boolean(true)}})},
          {"time", at(1000)}},
         nullptr},
        {"event's deeper map and null left out",
         {{"event", fs::FieldValue::Map({{"type", fs::FieldValue::Map({})}, {"value", fs::FieldValue::Null()}})},
          {"time", at(1000)}},
         ",,"},
    };
    std::vector<fs::DocumentChange> changes;
    std::vector<std::string> want;
    for (const Row& r : rows) {
        // The row's name becomes the document id. Skipped rows add nothing to `want`, so the
        // comparison checks both which documents give a line and that lines keep the order of the
        // changes.
        changes.emplace_back(fs::DocumentChange::Type::kAdded,
                             fs::DocumentSnapshot(std::string("c/") + r.name, true, r.doc));
        if (r.line != nullptr) want.push_back(r.line);
    }
    const fs::QuerySnapshot snapshot(std::move(changes), {});
    std::vector<std::string> got;
    // The thread is joined before `got` is read, so the vector needs no lock.
    std::thread([&] {
        for (const LsgChatLine& l : lsgReadChatLines(snapshot))
            got.push_back((l.sender + "," + l.type + "," + l.value).toStdString());
    }).join();
    EXPECT_EQ(got, want);
    g_lsg->listenStart = -1;
}

// A viewer is announced when the document is added and again when it is removed. Changes in
// between are silent.
TEST_F(LsgDocuments, ViewersJoinAndLeave) {
    const int64_t now = lsgNowMs() / 1000;
    const std::string early = std::string(kViewers) + "/early";
    // Joined 50 seconds before the listeners start, which puts it outside the time filter on
    // join_time.
    firebase::sim::setDocument(kProject, early, {{"name", str("Early")}, {"join_time", at(now - 50)}});
    startListening();
    clearHostCalls();
    const std::string ann = std::string(kViewers) + "/ann";
    firebase::sim::setDocument(kProject, ann, {{"name", str("Ann")}, {"join_time", at(now + 1)}});
    // A new name gives no call of its own, but the removal that follows reports it: "Ann B", not
    // "Ann".
    firebase::sim::setDocument(kProject, ann, {{"name", str("Ann B")}, {"join_time", at(now + 1)}});
    firebase::sim::removeDocument(kProject, ann);
    // Its removal happens while listening, yet the filter looks at join_time and not at the moment
    // of the change, so no call is made.
    firebase::sim::removeDocument(kProject, early);
    // The join time would pass. The missing name is what keeps this viewer out.
    firebase::sim::setDocument(kProject, std::string(kViewers) + "/nameless", {{"join_time", at(now + 1)}});
    settle();
    EXPECT_THAT(hostCalls(), ElementsAre("viewer added,Ann", "viewer removed,Ann B"));
}

// The stream is stopped by a status whose modified_at passes the time filter and whose is_live is
// false or missing.
TEST_F(LsgDocuments, TheLiveStatusEndsTheStreamUnlessLive) {
    startListening();
    const int64_t now = lsgNowMs() / 1000;
    struct Row {
        const char* name;
        fs::MapFieldValue doc;
        bool stops;
    };
    // A missing is_live counts as not live, but one of the wrong kind, such as the text "false",
    // is ignored. A status that is too old or has no time is ignored whatever it says.
    const Row rows[] = {
        {"live", {{"is_live", fs::FieldValue::Boolean(true)}, {"modified_at", at(now + 1)}}, false},
        {"not live", {{"is_live", fs::FieldValue::Boolean(false)}, {"modified_at", at(now + 1)}}, true},
        {"without is_live", {{"modified_at", at(now + 2)}}, true},
        {"old", {{"is_live", fs::FieldValue::Boolean(false)}, {"modified_at", at(now - 10)}}, false},
        {"without time", {{"is_live", fs::FieldValue::Boolean(false)}}, false},
        {"is_live a string", {{"is_live", str("false")}, {"modified_at", at(now + 3)}}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        clearHostCalls();
        firebase::sim::setDocument(kProject, kStatus, r.doc);
        // The change has to be handled before the list is read; otherwise the rows that expect no
        // stop would pass without testing anything.
        firebase::sim::waitIdle();
        EXPECT_EQ(hostCalls(), r.stops ? std::vector<std::string>{"stopLiveLsg"} : std::vector<std::string>{});
    }
    // A listener's error is logged with its numeric code and its text: 7 is permission denied and
    // 14 is unavailable.
    log_.clear();
    firebase::sim::listenerError(kProject, kStatus, fs::kErrorPermissionDenied, "no access");
    firebase::sim::listenerError(kProject, kEvents, fs::kErrorUnavailable, "gone");
    settle();
    EXPECT_TRUE(log_.contains(
        XLOG_MODULE_LSG, "Error in live status received for firestore - error_code: 7, error _message: no access"));
    EXPECT_TRUE(
        log_.contains(XLOG_MODULE_LSG, "Error in event received for firestore - error_code: 14, error _message: gone"));
    // One listener each for events, chat, live status and viewers. An error leaves all four
    // registered.
    EXPECT_EQ(firebase::sim::listenerCount(), 4);
}

// The local cloud's viewer script, played by the Firestore stand-in: the streamer's first message
// of a room starts it, its steps land in the room's documents, it stops when the room ends and
// plays again from its start in the next room; a line that is not a step is reported and skipped.
TEST_F(LsgDocuments, TheViewerScriptPlaysInEachRoomAndStopsWithIt) {
    tvxtest::TempDir dir;
    const std::string script = dir.file("viewer.tsv");
    // Columns are separated by tabs: a delay in milliseconds, the verb, the document path, then
    // field=value pairs, where a dotted name fills a nested map. The fourth line is bad because
    // "soon" is not a delay, the fifth because its field has no name.
    tvxtest::writeFile(
        script,
        "# one viewer\n"
        "0\tset\tstreams/s1/viewers/ann\tname=Ann\tjoin_time=@now\n"
        "0\tset\tstreams/s1/chat/ann-1\tevent.type=chat_msg\tevent.value=hi\tsender_name=Ann\ttime=@now\n"
        "soon\tset\tstreams/s1/viewers/bo\tname=Bo\tjoin_time=@now\n"
        "0\tset\tstreams/s1/viewers/cy\t=Cy\n"
        "1000\tset\tstreams/s1/viewers/late\tname=Late\tjoin_time=@now\n");
    // Set before the first message, which is what starts the script. The environment belongs to
    // the whole process, so the variable is removed at the end for the cases that follow.
    ASSERT_EQ(setenv("TVX_FIREBASE_VIEWER", script.c_str(), 1), 0);
    // Asks for exactly one matching call, so two identical lines in the list do not satisfy it, as
    // would happen if the second message started another player.
    auto seen = [](const std::string& line) {
        return pump([&] {
            const auto calls = hostCalls();
            return std::count(calls.begin(), calls.end(), line) == 1;
        });
    };
    // Looks in the store itself, so a step that was written but not announced would still be
    // found.
    auto stored = [](const char* id) {
        for (const auto& [docId, data] : firebase::sim::documents(kProject, kViewers))
            if (docId == id) return true;
        return false;
    };

    startListening();
    // The capture ends right after the two messages, so bad lines must be reported by the time
    // those calls return.
    testing::internal::CaptureStderr();
    lsgAddToDocument("hello");
    lsgAddToDocument("again");  // the room's viewer is already playing
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(seen("viewer added,Ann"));
    EXPECT_TRUE(seen("chat Ann,chat_msg,hi"));
    EXPECT_NE(errors.find("viewer.tsv:4:"), std::string::npos) << errors;
    EXPECT_NE(errors.find("viewer.tsv:5:"), std::string::npos) << errors;
    EXPECT_FALSE(stored("bo"));
    EXPECT_FALSE(stored("cy"));
    // The room ends before the last step: that step never lands.
    const auto roomOneStarted = std::chrono::steady_clock::now();
    stopAndWait();
    // The last step is due 1000 ms after the script's start and the mark was taken later than
    // that, so at 1300 ms past the mark the step is overdue.
    std::this_thread::sleep_until(roomOneStarted + 1300ms);
    EXPECT_FALSE(stored("late"));

    // Clears room one's documents. If ann were still stored, her step would be a modification, and
    // that does not announce a viewer.
    firebase::sim::reset();
    clearHostCalls();
    startListening();
    lsgAddToDocument("room two");
    EXPECT_TRUE(seen("viewer added,Ann"));
    // This step was cut off in room one. Its arrival shows that the script started over and ran to
    // its end.
    EXPECT_TRUE(seen("viewer added,Late"));
    unsetenv("TVX_FIREBASE_VIEWER");
}

}  // namespace
}  // namespace lsgtest
