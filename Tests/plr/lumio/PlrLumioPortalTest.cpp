// The video portal's calls and the service's pages against the scripted cloud
// (cld_server.py): what each call sends, which replies reach its callbacks, the
// one resend after a refreshed token, and the page addresses a browser gets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QUrl>

#include <boost/json.hpp>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "CldTestSupport.h"
#include "LogCapture.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrLumioCommunication.h"
#include "ui/UiLinks.h"
#include "xpl/Xpl.h"

// The camera device's host (cam/CamHost.h), which the program brings: the backend's dialogs bring
// the window and with it the camera, but no guest-call handlers.
int plrGetOrientation() { return 0; }

namespace {
using namespace std::chrono_literals;
constexpr int kPlr = XLOG_MODULE_PLR;
// These paths serve twice: as the key a scripted reply is set under, and as the filter in to(),
// which compares the path without its query. Full targets with a query are checked through
// Recorded::target.
const char* const kToken = "/accounts/oauth2/v1/token";
const char* const kChannel = "/api/vid/v1/getChannel";
const char* const kCreate = "/api/vid/v1/createVideo";
const char* const kInfo = "/api/vid/v1/getVideoInfo";
const char* const kList = "/api/vid/v1/getVideoList";
const char* const kUpdate = "/api/vid/v1/updateVideo";

cldtest::Rule reply(const std::string& body, int status = 200) { return {status, QByteArray::fromStdString(body)}; }

// Gives each test a new client that talks to the scripted cloud, with known tokens and its own
// configuration home. The cloud's request record is not emptied here, so tests count from a mark
// instead of from zero.
class PortalTest : public testing::Test {
protected:
    void SetUp() override {
        tvxtest::qtApp();
        // One temporary directory serves the whole process, and the counter gives each test its
        // own folder in it (p0, p1 and so on), so that settings saved by one test are not found by
        // the next.
        static tvxtest::TempDir config;
        static int n = 0;
        setenv("XDG_CONFIG_HOME", (config.path() + "/p" + std::to_string(n++)).c_str(), 1);
        // Follows the change of configuration home, so that tokens held from the previous test do
        // not stand in for this test's own.
        LumioTokenStore::resetCache();
        cldtest::clearRules();
        confSetBool("tvx.guest_login_completed", false);
        confSetBool("tvx.feature.lumio_guest_token_in_url", false);
        confSetString("tvx.channel_handle", "");
        confCommit();
        // The tests look for these exact values: "Bearer t-old" is expected before a refresh,
        // "Bearer t-new" after it, and "r-1" must not turn up in a page address.
        ASSERT_EQ(LumioTokenStore::set({{"tvx.token", "t-old"}, {"tvx.refresh_token", "r-1"}}), 0);
        // The condition stays false, so this pumps events for the full 100 ms. Requests still
        // under way from earlier work get time to arrive before the mark below is taken, and so
        // are not counted for this test.
        tvxtest::pumpUntil([] { return false; }, 100ms);
        from_ = cldtest::requests().size();
        client_ = new LumioCommunication(nullptr, "cid-1", "secret-1", cldtest::base(),
                                         QString::fromStdString(cldtest::base() + "/login"));
        // Collects the addresses instead of starting a browser. The lambda holds this, so TearDown
        // has to replace it before the fixture goes away.
        uiSetUrlOpener([this](const QUrl& url) {
            std::lock_guard lock(mutex_);
            urls_.push_back(url);
        });
    }
    void TearDown() override {
        // The order matters: the opener goes first because it refers to this fixture, then events
        // run for 200 ms while the client still exists for late replies, and only then is the
        // client deleted.
        uiSetUrlOpener({});
        tvxtest::pumpUntil([] { return false; }, 200ms);
        delete client_;
    }
    // Returns this test's requests to one path, oldest first, so back() is the latest one. The
    // list grows over the cases of a test, which is why callers note its size before each call.
    std::vector<cldtest::Recorded> to(const std::string& path) {
        std::vector<cldtest::Recorded> out;
        // Works on one copy, so the size and the elements agree even if another request arrives
        // during the loop.
        const std::vector<cldtest::Recorded> all = cldtest::requests();
        for (size_t i = from_; i < all.size(); ++i)
            if (all[i].path() == path) out.push_back(all[i]);
        return out;
    }
    // Waits for `count` requests to the path, then lets their replies run out.
    void settle(const std::string& path, size_t count) {
        // The count is a total since SetUp, not since the last call: with two earlier requests to
        // the path, a caller passes 3.
        EXPECT_TRUE(tvxtest::pumpUntil([&] { return to(path).size() >= count; }, 10s)) << path;
        // Checks that a callback did not run, or that no further request was sent, rest on this
        // wait. Without it they could pass simply because the reply had not been handled yet.
        tvxtest::pumpUntil([] { return false; }, 400ms);
    }
    std::vector<QUrl> urls() {
        std::lock_guard lock(mutex_);
        return urls_;
    }

    // Starts as null so that TearDown can still delete it when an assertion ends SetUp before the
    // client is made.
    LumioCommunication* client_ = nullptr;
    size_t from_ = 0;
    std::mutex mutex_;
    std::vector<QUrl> urls_;
};

// Throws if the body is not valid JSON or not an object, which fails the test. The object owns its
// text, so it may outlive the recorded request.
boost::json::object bodyOf(const cldtest::Recorded& r) {
    return boost::json::parse(std::string_view(r.body.constData(), size_t(r.body.size()))).as_object();
}

// ---- Channel and upload address ----

struct ChannelCase {
    const char* name;
    const char* body;
    int status;
    // Both counts are 0 for a 200 reply that cannot be parsed: such a reply reaches neither
    // callback and shows only in the log.
    int handles;  // on-success calls
    int failures;
    // The setting expected after the call. Each case first stores "keep", so "keep" here means the
    // reply left the setting alone, while "" means it was overwritten with an empty handle.
    const char* stored;
    // An empty text means the log is not checked, not that it must be empty.
    const char* logged;
};

// An object without the member counts as success with an empty handle, whereas a member of the
// wrong type is a parse failure. Only the 500 reply is expected to reach the failure callback.
TEST_F(PortalTest, ChannelReplyTable) {
    const std::vector<ChannelCase> cases = {
        {"handle", R"({"channelHandle":"@me"})", 200, 1, 0, "@me", ""},
        {"empty object", "{}", 200, 1, 0, "", ""},
        {"not a text", R"({"channelHandle":5})", 200, 0, 0, "keep", "Failed to parse lumio channel handle. exc"},
        {"not an object", "[]", 200, 0, 0, "keep", "Failed to parse lumio channel handle. exc"},
        {"500", "", 500, 0, 1, "keep", ""},
    };
    for (const ChannelCase& c : cases) {
        SCOPED_TRACE(c.name);
        cldtest::clearRules();
        cldtest::setRule(kChannel, reply(c.body, c.status));
        confSetString("tvx.channel_handle", "keep");
        const size_t before = to(kChannel).size();
        tvxtest::LogCapture log;
        std::atomic<int> handles{0}, failures{0};
        std::string got = "<none>";
        std::mutex gotMutex;
        client_->getChannelHandle(
            [&](const std::string& handle) {
                {
                    // The count goes up once the lock is released: the next case may reuse this frame.
                    std::lock_guard lock(gotMutex);
                    got = handle;
                }
                ++handles;
            },
            [&] { ++failures; });
        settle(kChannel, before + 1);
        EXPECT_EQ(handles.load(), c.handles);
        EXPECT_EQ(failures.load(), c.failures);
        EXPECT_EQ(confGetString("tvx.channel_handle"), c.stored);
        if (c.handles) {
            EXPECT_EQ(got, c.stored);
        }
        if (*c.logged) {
            EXPECT_TRUE(log.contains(kPlr, c.logged));
        }
        EXPECT_EQ(to(kChannel).back().header("Authorization").value_or(""), "Bearer t-old");
    }
}

// The title comes from the file name without its last extension: "/v/clip.2024.mp4" gives
// "clip.2024". In ".hidden" the leading dot does not start an extension, so the name stays whole.
TEST_F(PortalTest, UploadAddressTitlesAndRequiredMembers) {
    struct Case {
        const char* path;
        bool isMoment;
        const char* body;
        const char* title;
        const char* tag;
        // Expected success calls. The failure callback is expected to stay silent in every case,
        // because a 200 reply with unusable content is logged and not reported as a failure.
        int created;
    };
    const std::vector<Case> cases = {
        {"/v/clip.2024.mp4", true, R"({"uploadUrl":"https://u.test/1","videoId":"v1","channelId":"c1"})", "clip.2024",
         "moments", 1},
        {"/v/.hidden", false, R"({"uploadUrl":"https://u.test/1","videoId":"v1","channelId":"c1"})", ".hidden",
         "fullRecording", 1},
        // Without a channel the reply is not used, although the address and id are there.
        {"/v/a.mp4", true, R"({"uploadUrl":"https://u.test/1","videoId":"v1"})", "a", "moments", 0},
        {"/v/a.mp4", true, R"({"uploadUrl":"https://u.test/1","videoId":7,"channelId":"c1"})", "a", "moments", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        cldtest::setRule(kCreate, reply(c.body));
        const size_t before = to(kCreate).size();
        tvxtest::LogCapture log;
        std::atomic<int> created{0}, failed{0};
        std::string got;
        std::mutex gotMutex;
        client_->getMomentUploadUrl(
            "com.game", "Game", c.path, c.isMoment, false,
            [&](const std::string& url, const std::string& id) {
                {
                    // The count goes up once the lock is released: the next case may reuse this frame.
                    std::lock_guard lock(gotMutex);
                    got = url + "|" + id;
                }
                ++created;
            },
            [&] { ++failed; });
        settle(kCreate, before + 1);
        EXPECT_EQ(created.load(), c.created);
        EXPECT_EQ(failed.load(), 0);
        if (c.created) {
            EXPECT_EQ(got, "https://u.test/1|v1");
            EXPECT_TRUE(log.contains(kPlr, "videoId: v1, channelId: c1"));
        } else {
            EXPECT_TRUE(log.contains(kPlr, "Failed to parse lumio upload url. exc"));
        }
        // The request is checked for the rejected replies too, since what is sent does not depend
        // on what comes back.
        const cldtest::Recorded sent = to(kCreate).back();
        EXPECT_EQ(sent.method, "POST");
        EXPECT_EQ(sent.header("Content-Type").value_or(""), "application/json");
        const boost::json::object body = bodyOf(sent);
        EXPECT_EQ(body.at("title").as_string(), c.title);
        EXPECT_EQ(body.at("mimeType").as_string(), "video/mp4");
        EXPECT_EQ(body.at("creatorPlatform").as_string(), "TV5");
        EXPECT_EQ(body.at("appPackageName").as_string(), "com.game");
        EXPECT_EQ(body.at("appName").as_string(), "Game");
        // Stops the test here if the member has another type, because as_array() below would
        // throw.
        ASSERT_TRUE(body.at("tags").is_array());
        EXPECT_EQ(body.at("tags").as_array(), boost::json::array({c.tag}));
    }
}

// ---- Video info, list, update ----

TEST_F(PortalTest, VideoListOnlyOnSuccessAndItsQueryIsEncoded) {
    struct Case {
        const char* name;
        const char* body;
        int lists;
        // Whether the callback gets a non-null pointer. An empty array still counts as videos,
        // while a missing member gives null.
        bool videos;
        // A cursor of the wrong type arrives as an empty text and the list is still delivered. The
        // channel handle is stricter: there a wrong type drops the whole reply.
        const char* cursor;
    };
    const std::vector<Case> cases = {
        {"videos and cursor", R"({"status":"Success","videos":[{"id":"a"}],"cursor":"n2"})", 1, true, "n2"},
        {"no videos", R"({"status":"Success","cursor":"n2"})", 1, false, "n2"},
        {"cursor not a text", R"({"status":"Success","videos":[],"cursor":3})", 1, true, ""},
        {"lower-case status", R"({"status":"success","videos":[]})", 0, false, ""},
        {"no status", R"({"videos":[]})", 0, false, ""},
    };
    // Unencoded, the & would start a second query parameter. The handle must arrive as me%26x%3D1,
    // and the # in the cursor, which would otherwise begin a fragment, as %23.
    confSetString("tvx.channel_handle", "me&x=1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cldtest::setRule(kList, reply(c.body));
        const size_t before = to(kList).size();
        std::atomic<int> lists{0};
        bool hadVideos = false;
        std::string cursor;
        client_->getVideoList("c#1", [&](const boost::json::value* videos, const std::string& next) {
            // Keeps only whether the pointer was null, so nothing depends on how long the value
            // lives. Both plain variables are written before the atomic count goes up, and the
            // test reads them after loading that count.
            hadVideos = videos != nullptr;
            cursor = next;
            ++lists;
        });
        settle(kList, before + 1);
        EXPECT_EQ(lists.load(), c.lists);
        if (c.lists) {
            EXPECT_EQ(hadVideos, c.videos);
            EXPECT_EQ(cursor, c.cursor);
        }
        const cldtest::Recorded sent = to(kList).back();
        // The list is asked for without a token, unlike the channel call. The resend test below
        // leaves this path out of its token check for the same reason.
        EXPECT_FALSE(sent.header("Authorization").has_value());
        EXPECT_EQ(sent.target, std::string(kList) + "?channelHandle=me%26x%3D1&limit=100&cursor=c%231");
    }
}

// A reply without "video" passes quietly with no state, but a "video" that is not an object, or
// one without "state", is logged as a parse failure.
TEST_F(PortalTest, VideoInfoStatesAndUpdateFailures) {
    struct Case {
        const char* body;
        int states;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {R"({"video":{"state":"Published"}})", 1, ""},
        {R"({"other":1})", 0, ""},
        {R"({"video":"x"})", 0, "Failed to parse videoinfo. exc"},
        {R"({"video":{}})", 0, "Failed to parse videoinfo. exc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        cldtest::setRule(kInfo, reply(c.body));
        const size_t before = to(kInfo).size();
        tvxtest::LogCapture log;
        std::atomic<int> states{0};
        // The id holds a slash and a question mark to show that it is encoded as one query value:
        // v/1?x is sent as v%2F1%3Fx.
        client_->getVideoInfo("v/1?x", [&](const std::string& state) {
            EXPECT_EQ(state, "Published");
            ++states;
        });
        settle(kInfo, before + 1);
        EXPECT_EQ(states.load(), c.states);
        if (*c.logged) {
            EXPECT_TRUE(log.contains(kPlr, c.logged));
        }
        EXPECT_EQ(to(kInfo).back().target, std::string(kInfo) + "?videoId=v%2F1%3Fx");
    }

    cldtest::setRule(kUpdate, reply("", 500));
    tvxtest::LogCapture log;
    std::atomic<int> done{0};
    client_->updateVideo("v1", "Published", "New name", [&] { ++done; });
    // A plain 1 is enough as the total, because this is the first update request of the test.
    settle(kUpdate, 1);
    EXPECT_EQ(done.load(), 0);
    EXPECT_TRUE(log.contains(kPlr, "Failed to update video details in portal"));
    const boost::json::object body = bodyOf(to(kUpdate).back());
    EXPECT_EQ(body.at("state").as_string(), "Published");
    EXPECT_EQ(body.at("videoId").as_string(), "v1");
    EXPECT_EQ(body.at("title").as_string(), "New name");
}

// Each call answered 401 is sent once more with the refreshed token; a second 401 ends it.
TEST_F(PortalTest, RefusedCallsAreResentOnceWithTheNewToken) {
    struct Case {
        const char* name;
        const char* path;
        const char* okBody;
        // Wraps calls whose callbacks differ in shape, so that one loop can run them all and count
        // successes in a single number. Failure callbacks are left empty and do not add to it.
        std::function<void(LumioCommunication*, std::atomic<int>&)> call;
    };
    const std::vector<Case> cases = {
        {"channel", kChannel, R"({"channelHandle":"h"})",
         [](LumioCommunication* c, std::atomic<int>& n) {
             c->getChannelHandle([&n](const std::string&) { ++n; }, [] {});
         }},
        {"create", kCreate, R"({"uploadUrl":"u","videoId":"v","channelId":"c"})",
         [](LumioCommunication* c, std::atomic<int>& n) {
             c->getMomentUploadUrl(
                 "p", "a", "/x.mp4", true, false, [&n](const std::string&, const std::string&) { ++n; }, [] {});
         }},
        {"info", kInfo, R"({"video":{"state":"s"}})",
         [](LumioCommunication* c, std::atomic<int>& n) { c->getVideoInfo("v", [&n](const std::string&) { ++n; }); }},
        {"list", kList, R"({"status":"Success"})",
         [](LumioCommunication* c, std::atomic<int>& n) {
             c->getVideoList("", [&n](const boost::json::value*, const std::string&) { ++n; });
         }},
        {"update", kUpdate, "{}",
         [](LumioCommunication* c, std::atomic<int>& n) { c->updateVideo("v", "Deleted", "", [&n] { ++n; }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool refusedAgain : {false, true}) {
            SCOPED_TRACE(refusedAgain ? "refused again" : "accepted");
            cldtest::clearRules();
            // The round before may have replaced the token with t-new, so each round starts again
            // from the old pair.
            ASSERT_EQ(LumioTokenStore::set({{"tvx.token", "t-old"}, {"tvx.refresh_token", "r-1"}}), 0);
            // The first request gets 401 and the second gets this round's answer, either another
            // 401 or a body the call accepts.
            cldtest::setRuleSequence(c.path, {reply("", 401), refusedAgain ? reply("", 401) : reply(c.okBody)});
            cldtest::setRule(kToken, reply(R"({"success":true,"token":"t-new"})"));
            const size_t before = to(c.path).size();
            std::atomic<int> results{0};
            c.call(client_, results);
            settle(c.path, before + 2);
            // settle() accepts more requests than asked for, so the exact count is checked here: a
            // third attempt would make it before + 3.
            EXPECT_EQ(to(c.path).size(), before + 2);
            EXPECT_EQ(results.load(), refusedAgain ? 0 : 1);
            if (std::string(c.path) != kList) {
                EXPECT_EQ(to(c.path).back().header("Authorization").value_or(""), "Bearer t-new");
            }
        }
    }
}

// ---- Pages ----

TEST_F(PortalTest, PagesCarryNoTokenAndKeepTheirPathWhole) {
    // Both settings are switched on because SetUp turns them off, and the addresses must stay free
    // of the token even with them on.
    confSetBool("tvx.guest_login_completed", true);
    confSetBool("tvx.feature.lumio_guest_token_in_url", true);
    client_->openChannel("@me", false);
    client_->openChannel("@me", true);
    // The id must remain one path segment: its slashes become %2F, so the ".." cannot step up a
    // level, and its question mark becomes %3F, so it cannot begin the query.
    client_->playMomentsVideo("v/../1?a", false);
    client_->openChannel("", false);
    // Read without pumping events, so the test expects each address to be handed to the opener
    // before its call returns.
    const std::vector<QUrl> opened = urls();
    ASSERT_EQ(opened.size(), 4u);
    const std::string base = cldtest::base();
    EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded).toStdString(), base + "/videos/@me?allow_edit=true");
    EXPECT_EQ(opened[1].toString(QUrl::FullyEncoded).toStdString(), base + "/videos/@me?allow_edit=true");
    EXPECT_EQ(opened[2].toString(QUrl::FullyEncoded).toStdString(),
              base + "/videos/watch/v%2F..%2F1%3Fa?allow_edit=true");
    // An empty handle still opens a page, with nothing after /videos/.
    EXPECT_EQ(opened[3].toString(QUrl::FullyEncoded).toStdString(), base + "/videos/?allow_edit=true");
    for (const QUrl& url : opened) EXPECT_FALSE(url.toString().contains("r-1")) << url.toString().toStdString();
}

}  // namespace
