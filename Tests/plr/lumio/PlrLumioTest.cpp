// The cloud-gaming service client against the scripted cloud (cld_server.py):
// the token store across processes, the authorised replies with their refresh,
// the loopback login server driven by a real socket client, and the accounts'
// sign-in and sign-out through the real backend.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/json.hpp>

#include <atomic>
#include <chrono>
#include <climits>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CldTestSupport.h"
#include "LogCapture.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrLumio.h"
#include "plr/PlrLumioCommunication.h"
#include "ui/UiLinks.h"
#include "xpl/Xfile.h"
#include "xpl/Xpl.h"

using testing::HasSubstr;

// ---- Recording fakes of the guest calls and the gallery (strong over the library's) ----
namespace {
// Never destroyed: a sign-out's detached thread may still record while the process exits.
std::mutex& g_callsMutex = *new std::mutex;
// Calls are appended in the order they are made, so back() is the latest one. g_callsMutex guards
// every access.
std::vector<std::string>& g_calls = *new std::vector<std::string>;
// The lock is needed because the fakes may be called from a sign-out's own thread while the test
// reads the list.
void record(const std::string& line) {
    std::lock_guard lock(g_callsMutex);
    g_calls.push_back(line);
}
// Returns a copy made under the lock, so callers can walk it while other threads go on recording.
std::vector<std::string> calls() {
    std::lock_guard lock(g_callsMutex);
    return g_calls;
}
int count(const std::string& prefix) {
    int n = 0;
    for (const std::string& c : calls()) n += c.rfind(prefix, 0) == 0;
    return n;
}
}  // namespace

// The argument is recorded as it came, so a test can compare the exact JSON text handed to the
// Android side.
void gcallAddLumioAccountRpc(const std::string& account) { record("add(" + account + ")"); }
void gcallRemoveLumioAccountRpc(const std::string& email) { record("remove(" + email + ")"); }
void plrLumioGallerySetSignedIn(bool signedIn) {
    record(std::string("gallerySignedIn(") + (signedIn ? "1" : "0") + ")");
}
void plrLumioGalleryGetChannelHandle(bool open, bool guest) {
    record(std::string("channelHandle(") + (open ? "1" : "0") + "," + (guest ? "1" : "0") + ")");
}
// Records nothing, so a call to it never shows in the counts.
void plrLumioGalleryGetVideoList(const std::string&) {}

namespace {
constexpr int kPlr = XLOG_MODULE_PLR;
using namespace std::chrono_literals;

// Gives only status and body; the remaining members of the rule keep their defaults. A test that
// needs those writes the rule out in full.
cldtest::Rule json(const std::string& body, int status = 200) { return {status, QByteArray::fromStdString(body)}; }
// The requests of this case (the server's record holds the earlier cases' too).
size_t g_from = 0;
// Keeps the requests to one exact path from g_from on, in the order the server recorded them:
// at(0) is this case's first and back() its latest. Each call fetches the whole record again, so
// the result does not grow by itself.
std::vector<cldtest::Recorded> requestsTo(const std::string& path) {
    std::vector<cldtest::Recorded> out;
    const std::vector<cldtest::Recorded> all = cldtest::requests();
    for (size_t i = g_from; i < all.size(); ++i)
        if (all[i].path() == path) out.push_back(all[i]);
    return out;
}
int countTo(const std::string& path) { return int(requestsTo(path).size()); }
std::string form(const cldtest::Recorded& r, const std::string& key) {
    for (const auto& [k, v] : cldtest::formItems(r.body))
        if (k == key) return v;
    return "<none>";
}
// Waits (pumping the GUI thread's events) until `done`.
template <typename F>
bool waitFor(F done, std::chrono::milliseconds timeout = 10s) {
    // The result tells whether `done` came true within the timeout, so callers that depend on it
    // wrap the call in ASSERT_TRUE.
    return tvxtest::pumpUntil(done, timeout);
}

const char* const kUserInfo = "/accounts/users/v1/userinfo";
const char* const kToken = "/accounts/oauth2/v1/token";
const char* const kBalance = "/wallet/pebcoin/v1/check-balance";

// The backend with its sign-out recorded too (the real one runs as well).
class Backend : public LumioBackend {
public:
    using LumioBackend::signOutLumioAccount;
    // Records before the real sign-out runs, so the line is there even while that work is still
    // under way. The fixture installs this object as g_plr->lumioBackend, which is how sign-outs
    // started by the client itself end up in the record too.
    void signOutLumioAccount(const QString& type, bool fromAndroid) override {
        record("signOut(" + type.toStdString() + "," + (fromAndroid ? "1" : "0") + ")");
        LumioBackend::signOutLumioAccount(type, fromAndroid);
    }
};

// Gives each case its own token store, cleared settings, a new client and the recording backend,
// all hooked into the globals the library uses. Browser openings are caught in `urls` instead of
// leaving the process. The members are used by callbacks, so TearDown has to unhook them before
// the fixture goes.
class LumioTest : public testing::Test {
protected:
    void SetUp() override {
        tvxtest::qtApp();
        // The folder and the counter are static: one temporary folder serves the whole process and
        // each case gets the next subfolder, c0, c1 and so on.
        static tvxtest::TempDir config;
        static int n = 0;
        // Each case its own store.
        setenv("XDG_CONFIG_HOME", (config.path() + "/c" + std::to_string(n++)).c_str(), 1);
        // Has to follow the change of XDG_CONFIG_HOME, or tokens cached from the previous case's
        // store could still be served.
        LumioTokenStore::resetCache();
        cldtest::clearRules();
        {
            // The extra scope drops the lock before the settings and the event pump below, which
            // may run code that records.
            std::lock_guard lock(g_callsMutex);
            g_calls.clear();
        }
        for (const char* key : {"tvx.lumio_signin_completed", "tvx.guest_login_completed", "tvx.feature.pebcoin",
                                "tvx.feature.lumio_guest_token_in_url"})
            confSetBool(key, false);
        confSetInstanceBool("pebcoin_signin_completed", false);
        for (const char* key : {"lumio_email", "lumio_username", "lumio_userId", "lumio_userAvatarUrl"})
            confSetInstanceString(key, "");
        confCommit();
        // Stray statistics of the last case land first.
        tvxtest::pumpUntil([] { return false; }, 100ms);
        // Read after the pump above, so late requests of the previous case fall before this index
        // and requestsTo leaves them out.
        g_from = cldtest::requests().size();
        // The login address already carries a parameter of its own, so the cases can check that
        // the client adds to the query and does not replace it.
        client = new LumioCommunication(nullptr, "cid-1", "secret-1", cldtest::base(),
                                        QString::fromStdString(cldtest::base() + "/login?client=1"));
        // The backend and the client find each other through these globals, so both must be set
        // before a case starts a login or a sign-out.
        plrSetLumioCommunication(client);
        g_plr->lumioBackend = &backend;
        // The opener captures `this`; TearDown replaces it first, so it cannot be called on a
        // fixture that is gone.
        uiSetUrlOpener([this](const QUrl& url) {
            std::lock_guard lock(urlsMutex);
            urls.push_back(url);
        });
    }
    // The order matters. The opener goes first, then the events are pumped while client and
    // backend are still installed, since late replies may use them. Only then are the globals
    // cleared and the client deleted, so that no global is left pointing at a dead object.
    void TearDown() override {
        uiSetUrlOpener({});
        // Replies and posted sign-outs of this case may still arrive: let them run out first.
        tvxtest::pumpUntil([] { return false; }, 300ms);
        g_plr->lumioBackend = nullptr;
        plrSetLumioCommunication(nullptr);
        delete client;
    }
    // Copies under the lock, because the opener may add an address while the test is reading.
    std::vector<QUrl> openedUrls() {
        std::lock_guard lock(urlsMutex);
        return urls;
    }

    // Owned by the fixture through a plain pointer. Some cases delete it and put another in its
    // place; they must install the new one as well, and TearDown deletes whichever is current.
    LumioCommunication* client = nullptr;
    Backend backend;
    std::mutex urlsMutex;
    std::vector<QUrl> urls;
};

// ---- The token store ----

TEST_F(LumioTest, TokenStoreKeepsEachAccountsEntriesInAUserOnlyFile) {
    // Only "pebcoin" has entries per instance, here Pie64_2. "moments", the empty type and an
    // unknown type such as "other" all share the plain "tvx." entries.
    EXPECT_EQ(LumioTokenStore::accessEntry("moments"), "tvx.token");
    EXPECT_EQ(LumioTokenStore::accessEntry(""), "tvx.token");
    EXPECT_EQ(LumioTokenStore::refreshEntry("other"), "tvx.refresh_token");
    EXPECT_EQ(LumioTokenStore::accessEntry("pebcoin"), "tvx.instance.Pie64_2.token");
    EXPECT_EQ(LumioTokenStore::refreshEntry("pebcoin"), "tvx.instance.Pie64_2.refresh_token");
    // An entry that was never stored reads as an empty string, the same as a cleared one.
    EXPECT_EQ(LumioTokenStore::get("tvx.token"), "");
    ASSERT_EQ(LumioTokenStore::set({{"tvx.token", "a-1"}, {"tvx.instance.Pie64_2.token", "p-1"}}), 0);
    EXPECT_EQ(LumioTokenStore::get("tvx.token"), "a-1");
    EXPECT_EQ(LumioTokenStore::get("tvx.instance.Pie64_2.token"), "p-1");
    // Setting an empty value clears that entry; entries not named in the call stay as they were.
    ASSERT_EQ(LumioTokenStore::set({{"tvx.token", ""}}), 0);
    EXPECT_EQ(LumioTokenStore::get("tvx.token"), "");
    EXPECT_EQ(LumioTokenStore::get("tvx.instance.Pie64_2.token"), "p-1");
    struct stat file, folder;
    const std::string path = LumioTokenStore::path();
    ASSERT_EQ(stat(path.c_str(), &file), 0);
    ASSERT_EQ(stat(std::filesystem::path(path).parent_path().c_str(), &folder), 0);
    // The mask drops the file type bits of st_mode and leaves the permission bits alone to
    // compare.
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

// A store whose mode lets others read it is treated as unusable both ways: reads give nothing,
// writes fail, and the file's bytes stay as they were for the user to deal with.
TEST_F(LumioTest, TokenStoreOthersMayReadIsIgnoredAndNeverWrittenOver) {
    ASSERT_EQ(LumioTokenStore::set({{"tvx.token", "a-1"}}), 0);
    const std::string path = LumioTokenStore::path();
    const std::string before = tvxtest::readFile(path);
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    // Without this the earlier set could be answered from memory and the changed mode would not be
    // met.
    LumioTokenStore::resetCache();
    tvxtest::LogCapture log;
    EXPECT_EQ(LumioTokenStore::get("tvx.token"), "");
    EXPECT_NE(LumioTokenStore::set({{"tvx.token", "b-2"}}), 0);
    EXPECT_EQ(tvxtest::readFile(path), before);
    EXPECT_TRUE(log.contains(kPlr, "others may read it"));
}

// A store written in clear text is converted by the first read. The steps then check that the
// conversion happens once, that the sealed values can be read from disk alone, and that later
// writes leave the other entries' sealed text untouched.
TEST_F(LumioTest, TokenStoreSealsAnOldClearStoreOnceAndReadsItBack) {
    const std::string path = LumioTokenStore::path();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Folder and file get the user-only modes by hand, because a store that others may read would
    // be ignored before its contents mattered.
    ASSERT_EQ(chmod(std::filesystem::path(path).parent_path().c_str(), 0700), 0);
    tvxtest::writeFile(path, R"({"tvx.token":"clear-acc-5d1","tvx.refresh_token":"clear-ref-7b2"})");
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    LumioTokenStore::resetCache();
    tvxtest::LogCapture log;
    EXPECT_EQ(LumioTokenStore::get("tvx.token"), "clear-acc-5d1");
    // Taken after the get above, which is what rewrites the file. Neither token may be found in it
    // any more, not even the one that was not asked for.
    const std::string sealed = tvxtest::readFile(path);
    EXPECT_EQ(sealed.find("clear-acc-5d1"), std::string::npos);
    EXPECT_EQ(sealed.find("clear-ref-7b2"), std::string::npos);
    const boost::json::value doc = boost::json::parse(sealed);
    ASSERT_TRUE(doc.is_object());
    for (const char* entry : {"tvx.token", "tvx.refresh_token"})
        EXPECT_TRUE(std::string(doc.at(entry).as_string()).starts_with("enc1:")) << entry;
    // Read back from the file alone, and the next read does not write it again.
    LumioTokenStore::resetCache();
    EXPECT_EQ(LumioTokenStore::get("tvx.refresh_token"), "clear-ref-7b2");
    // The same bytes after a second read from disk show that an already sealed store is not
    // written again.
    EXPECT_EQ(tvxtest::readFile(path), sealed);
    // A write seals its own token and keeps the others' sealed forms.
    ASSERT_EQ(LumioTokenStore::set({{"tvx.instance.Pie64_2.token", "new-acc-0e4"}}), 0);
    const std::string after = tvxtest::readFile(path);
    EXPECT_EQ(after.find("new-acc-0e4"), std::string::npos);
    // Compares the sealed text itself, not the token behind it: the entry must be carried over as
    // it stands when another entry is written.
    EXPECT_EQ(boost::json::parse(after).at("tvx.token"), doc.at("tvx.token"));
    LumioTokenStore::resetCache();
    EXPECT_EQ(LumioTokenStore::get("tvx.instance.Pie64_2.token"), "new-acc-0e4");
    EXPECT_TRUE(log.contains(kPlr, "holds tokens in clear"));
    // Covers every line logged since the capture began, so the conversion, the reads and the write
    // are all checked for token text.
    for (const std::string& line : log.texts(kPlr))
        for (const char* token : {"clear-acc-5d1", "clear-ref-7b2", "new-acc-0e4"})
            EXPECT_EQ(line.find(token), std::string::npos) << line;
}

// A child role: "write <value>" sets tvx.token; "hang <value> <marker>" stops inside the replace.
TEST(LumioChild, DISABLED_Role) {
    // Runs only when child() starts this program again and names the role in the environment; the
    // DISABLED_ prefix keeps it out of an ordinary run.
    const char* role = std::getenv("TVX_LUMIO_CHILD");
    ASSERT_NE(role, nullptr);
    // The words are split at white space. "write new" has only two, so `marker` stays empty, and
    // the marker path must not contain spaces.
    std::istringstream in(role);
    std::string what, value, marker;
    in >> what >> value >> marker;
    // The hook below captures nothing, so it reaches the path through a static variable.
    static std::string markerPath;
    markerPath = marker;
    if (what == "hang")
        xfileSetReplaceFaultHook([](const std::string&) {
            // The marker tells the parent that the writer is now inside the replace. pause() then
            // holds it there until the parent kills it.
            tvxtest::writeFile(markerPath, "in");
            pause();
            return 0;
        });
    // In the "hang" role this call enters the hook and does not come back; in the "write" role it
    // stores the value and the child exits with status 0.
    ASSERT_EQ(LumioTokenStore::set({{"tvx.token", value}}), 0);
}

// Returns the pid of the new process. The caller has to wait for it with waitpid, both to read its
// status and to leave no zombie behind.
pid_t child(const std::string& role) {
    return tvxtest::spawnSelf("LumioChild.DISABLED_Role", "TVX_LUMIO_", {"TVX_LUMIO_CHILD=" + role}, nullptr);
}

TEST_F(LumioTest, TokenStoreSeesAnotherProcesssWriteAndSurvivesAKilledWriter) {
    ASSERT_EQ(LumioTokenStore::set({{"tvx.token", "old"}}), 0);
    // Reading the old value first gives this process something to hold in memory, so the later
    // read proves that it notices a change made elsewhere.
    EXPECT_EQ(LumioTokenStore::get("tvx.token"), "old");
    pid_t pid = child("write new");
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // There is no resetCache before this read on purpose: the store has to see the other process's
    // write by itself.
    EXPECT_EQ(LumioTokenStore::get("tvx.token"), "new");

    tvxtest::TempDir dir;
    const std::string marker = dir.file("marker");
    pid = child("hang newer " + marker);
    // Once the marker exists the child is inside the replace, so the kill is certain to hit an
    // unfinished write. The longer limit leaves room for a whole process to start.
    ASSERT_TRUE(waitFor([&] { return std::filesystem::exists(marker); }, 30s));
    kill(pid, SIGKILL);
    // Waits until the killed process is really gone, so that what follows does not race with its
    // end.
    waitpid(pid, &status, 0);
    // The unfinished replace leaves the last complete value in place: "new" from the first child,
    // not "newer".
    EXPECT_EQ(LumioTokenStore::get("tvx.token"), "new");
    // The lock went with the killed writer: this process writes at once.
    EXPECT_EQ(LumioTokenStore::set({{"tvx.token", "after"}}), 0);
    EXPECT_EQ(LumioTokenStore::get("tvx.token"), "after");
}

// ---- Authorised replies ----

struct InfoCase {
    // Names the row in failure messages and also selects the extra checks for "401 refreshed", so
    // renaming that row would drop them.
    const char* name;
    // The answers in the order the requests arrive: the first for the original request, the second
    // for its repeat after a refresh.
    std::vector<cldtest::Rule> userInfo;
    std::vector<cldtest::Rule> token;  // empty: no rule
    // How often the caller's callback must run: once on success and not at all on a failure, since
    // getUserInfo takes no failure callback here.
    int infoCalls;
    // Two only where a refresh gave a new token and the request was sent again with it; otherwise
    // one.
    int userInfoRequests;
    int tokenRequests;
    const char* logged;  // "" for none expected
    // True only where the refresh itself is refused with 400 or 401. A 503, a reply without
    // success or an unreadable one keeps the account signed in.
    bool signedOut;
};

// Each row scripts the answers to one user info request and, after a 401, to the refresh. In "401
// refreshed" the first request is refused, one token request brings "fresh", and the repeat
// succeeds: two user info requests, one token request, one callback. In "401 twice" the repeat is
// refused as well and the client gives up without a second refresh, so it cannot go round in a
// circle.
TEST_F(LumioTest, UserInfoReplyTable) {
    const std::string ok =
        R"({"success":true,"userData":{"userId":"u-1","avatar":"https://a.test/p.png","email":"e@x.test","name":"N"}})";
    const std::vector<InfoCase> cases = {
        {"ok", {json(ok)}, {}, 1, 1, 0, "", false},
        {"success false", {json(R"({"success":false,"userData":{}})")}, {}, 0, 1, 0, "", false},
        {"no userData", {json(R"({"success":true})")}, {}, 0, 1, 0, "", false},
        {"not json", {json("{")}, {}, 0, 1, 0, "Failed to parse GetLumioUserInfo. exc", false},
        {"bad member", {json(R"({"success":"yes"})")}, {}, 0, 1, 0, "Failed to parse GetLumioUserInfo. exc", false},
        {"500", {json("", 500)}, {}, 0, 1, 0, "Failed to get user info", false},
        {"401 refreshed", {json("", 401), json(ok)}, {json(R"({"success":true,"token":"fresh"})")}, 1, 2, 1, "", false},
        {"401 refresh 400", {json("", 401)}, {json("", 400)}, 0, 1, 1, "Failed to get user info", true},
        {"401 refresh 401", {json("", 401)}, {json("", 401)}, 0, 1, 1, "Failed to get user info", true},
        {"401 refresh unavailable", {json("", 401)}, {json("", 503)}, 0, 1, 1, "Failed to get user info", false},
        // A refresh that gives no token fails the waiting request (it does not wait for good).
        {"401 refresh not granted",
         {json("", 401)},
         {json(R"({"success":false})")},
         0,
         1,
         1,
         "Failed to get user info",
         false},
        {"401 refresh unreadable",
         {json("", 401)},
         {json(R"({"token":"x"})")},
         0,
         1,
         1,
         "Failed to parse lumio token without refresh token. exc",
         false},
        {"401 twice",
         {json("", 401), json("", 401)},
         {json(R"({"success":true,"token":"fresh"})")},
         0,
         2,
         1,
         "Failed to get user info",
         false},
    };
    for (const InfoCase& c : cases) {
        SCOPED_TRACE(c.name);
        cldtest::clearRules();
        cldtest::setRuleSequence(kUserInfo, c.userInfo);
        if (!c.token.empty()) cldtest::setRuleSequence(kToken, c.token);
        // Every row starts from the same token pair, because an earlier row may have replaced the
        // access token or cleared both.
        ASSERT_EQ(LumioTokenStore::set(
                      {{"tvx.instance.Pie64_2.token", "stale"}, {"tvx.instance.Pie64_2.refresh_token", "r-1"}}),
                  0);
        confSetInstanceBool("pebcoin_signin_completed", true);
        {
            // Sign-outs are counted per row, so the calls recorded by earlier rows have to go.
            std::lock_guard lock(g_callsMutex);
            g_calls.clear();
        }
        // The request counts run on through the whole case; each row is judged by the difference
        // from these starting values.
        const int infoBefore = countTo(kUserInfo), tokenBefore = countTo(kToken);
        tvxtest::LogCapture log;
        std::atomic<int> infos{0};
        std::string got;
        // The callback may run on another thread than this one, so the text is guarded and the
        // counter is atomic.
        std::mutex gotMutex;
        client->getUserInfo("pebcoin", [&](const std::string& name, const std::string& email, const std::string& userId,
                                           const std::string& avatar) {
            {
                // The count goes up once the lock is released: the next case may reuse this frame.
                std::lock_guard lock(gotMutex);
                got = name + "|" + email + "|" + userId + "|" + avatar;
            }
            ++infos;
        });
        // Waits for the requests and not for the callback, since most rows expect no callback at
        // all.
        ASSERT_TRUE(waitFor([&] {
            return countTo(kUserInfo) - infoBefore >= c.userInfoRequests &&
                   countTo(kToken) - tokenBefore >= c.tokenRequests;
        }));
        // The condition is never true, so this pumps for the full time. It lets the last reply be
        // handled and gives any unwanted extra request or callback the chance to show up before
        // the exact counts are checked.
        tvxtest::pumpUntil([] { return false; }, 400ms);
        EXPECT_EQ(infos.load(), c.infoCalls);
        if (c.infoCalls) {
            EXPECT_EQ(got, "N|e@x.test|u-1|https://a.test/p.png");
        }
        EXPECT_EQ(countTo(kUserInfo) - infoBefore, c.userInfoRequests);
        EXPECT_EQ(countTo(kToken) - tokenBefore, c.tokenRequests);
        if (*c.logged) {
            EXPECT_TRUE(log.contains(kPlr, c.logged)) << c.logged;
        }
        // The 0 says that the sign-out came from this side and not from Android.
        EXPECT_EQ(count("signOut(pebcoin,0)"), c.signedOut ? 1 : 0);
        const auto infoRequests = requestsTo(kUserInfo);
        ASSERT_GE(infoRequests.size(), size_t(c.userInfoRequests));
        if (c.tokenRequests) {
            const auto refresh = requestsTo(kToken).back();
            // A refresh asks for an access token only and sends the stored refresh token, which is
            // why the refresh token "r-1" is still in the store afterwards.
            EXPECT_EQ(form(refresh, "grant_type"), "refresh_token");
            EXPECT_EQ(form(refresh, "token_type"), "token");
            EXPECT_EQ(form(refresh, "refresh_token"), "r-1");
            EXPECT_EQ(form(refresh, "client_id"), "cid-1");
            EXPECT_EQ(form(refresh, "client_secret"), "secret-1");
        }
        if (std::string(c.name) == "401 refreshed") {
            EXPECT_EQ(infoRequests.back().header("Authorization").value_or(""), "Bearer fresh");
            EXPECT_EQ(LumioTokenStore::get("tvx.instance.Pie64_2.token"), "fresh");
            EXPECT_EQ(LumioTokenStore::get("tvx.instance.Pie64_2.refresh_token"), "r-1");
        }
        // Only a refused refresh signs out and clears; a lost one keeps the tokens.
        EXPECT_EQ(LumioTokenStore::get("tvx.instance.Pie64_2.refresh_token"), c.signedOut ? "" : "r-1");
        // Neither the old access token nor the client secret may be written to the log, in the
        // failing rows as well.
        for (const std::string& line : log.texts(kPlr)) {
            EXPECT_EQ(line.find("stale"), std::string::npos) << line;
            EXPECT_EQ(line.find("secret-1"), std::string::npos) << line;
        }
    }
}

TEST_F(LumioTest, ConcurrentRefusalsShareOneRefresh) {
    // The first four answers refuse the four requests below; the fifth is for the repeats, and as
    // only five are listed it has to serve all four of them.
    cldtest::setRuleSequence(kBalance, {json("", 401), json("", 401), json("", 401), json("", 401),
                                        json(R"({"success":true,"totalBalance":7})")});
    cldtest::setRule(kToken, {200, R"({"success":true,"token":"fresh"})", {}, 700, ""});
    ASSERT_EQ(
        LumioTokenStore::set({{"tvx.instance.Pie64_2.token", "stale"}, {"tvx.instance.Pie64_2.refresh_token", "r-1"}}),
        0);
    std::atomic<int> balances{0};
    // All four requests are started before any events are pumped, so they go out with the same
    // stale token and are refused together.
    for (int i = 0; i < 4; ++i)
        client->getPebcoinBalance([&](int balance) {
            EXPECT_EQ(balance, 7);
            ++balances;
        });
    ASSERT_TRUE(waitFor([&] { return balances.load() == 4; }, 20s));
    EXPECT_EQ(countTo(kToken), 1);
    // Four refused requests and four repeats make eight, while the one refresh serves all the
    // waiters.
    EXPECT_EQ(countTo(kBalance), 8);
}

// A token request the cloud client does not send has no answer to wait for: its waiter fails at
// once, and the next refresh is a new one rather than a wait behind it.
TEST_F(LumioTest, ARefreshThatCannotBeSentFailsItsWaiterAtOnce) {
    // An empty cloud address gives a client whose token request cannot be sent. It is a separate
    // object and is not installed globally.
    LumioCommunication offline(nullptr, "cid-1", "secret-1", "", QString());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        int refreshed = 0, failed = 0;
        // No events are pumped before the checks, so the failure callback must have run before
        // this call returns. That is also why plain ints will do.
        offline.refreshExpiredToken(
            "pebcoin", [&] { ++refreshed; }, [&] { ++failed; });
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(refreshed, 0);
    }
    EXPECT_EQ(countTo(kToken), 0);
}

// 5000000000 does not fit an int, whose largest value is 2147483647; cutting it to 32 bits would
// give 705032704, a believable but wrong balance. Values out of range must stop at the nearest
// limit, on the negative side too, and a reply without a balance counts as 0.
TEST_F(LumioTest, BalancePastThirtyTwoBitsSaturates) {
    const std::pair<const char*, int> cases[] = {
        {R"({"success":true,"totalBalance":5000000000})", INT_MAX},
        {R"({"success":true,"totalBalance":-5000000000})", INT_MIN},
        {R"({"success":true})", 0},
        {R"({"success":true,"totalBalance":42})", 42},
    };
    for (const auto& [body, expected] : cases) {
        cldtest::setRule(kBalance, json(body));
        // A new promise for every row: set_value throws if called twice, so the callback may run
        // only once per request.
        std::promise<int> got;
        client->getPebcoinBalance([&](int balance) { got.set_value(balance); });
        auto future = got.get_future();
        // Polls while pumping events. Blocking in future.get() right away would stop the GUI
        // thread, and a reply that needs it could not be delivered.
        ASSERT_TRUE(waitFor([&] { return future.wait_for(0s) == std::future_status::ready; }));
        EXPECT_EQ(future.get(), expected) << body;
    }
}

TEST_F(LumioTest, GuestAuthStoresTheGuestsTokensBeforeItsContinuation) {
    cldtest::setRule("/accounts/auth/v2/guest-auth",
                     json(R"({"success":true,"refreshToken":"gr","accessToken":"ga"})"));
    std::atomic<int> done{0};
    std::string seen;
    client->getGuestAccountAuth([&] {
        // The store is read inside the continuation, so the check fails if the tokens are written
        // only after it has run.
        seen = LumioTokenStore::get("tvx.refresh_token") + "/" + LumioTokenStore::get("tvx.token");
        ++done;
    });
    ASSERT_TRUE(waitFor([&] { return done.load() == 1; }));
    // `seen` is written before the atomic counter goes up, so it is complete once the wait has
    // seen 1.
    EXPECT_EQ(seen, "gr/ga");
    EXPECT_TRUE(confGetBool("tvx.guest_login_completed"));
}

// ---- The login server ----

// A block of ten free loopback ports, below the kernel's ephemeral range (32768 and up by default),
// where another test's outgoing connection could take one meanwhile.
int freePorts() {
    // Tries 1200 blocks, starting at one chosen by the process id so that tests running side by
    // side tend to begin apart. With pid 1234 the first base is 20000 + 2340 = 22340, and at n =
    // 966 the remainder comes round to 20000. The highest base is 31990, so the last port is
    // 31999. Gives 0 when no block is free.
    for (int n = 0; n < 1200; ++n) {
        const int base = 20000 + ((getpid() % 1000) + n) * 10 % 12000;
        bool free = true;
        for (int i = 0; i < 10 && free; ++i) {
            // The probe lives for one pass only and gives its port back at the end of it, so the
            // caller can listen there.
            QTcpServer probe;
            free = probe.listen(QHostAddress::LocalHost, quint16(base + i));
        }
        if (free) return base;
    }
    return 0;
}

// One request on its own connection, in the given pieces, from a thread; the whole answer.
std::string exchange(int port, const std::vector<std::string>& pieces, int pauseMs = 0) {
    // The login server needs this thread's event loop, so the blocking socket calls run on another
    // thread while this one pumps. The lambda copies port, pieces and pause.
    auto future = std::async(std::launch::async, [=] {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            // "<refused>" means that nothing listened on the port. An empty result means that the
            // server took the connection and closed it without an answer.
            close(fd);
            return std::string("<refused>");
        }
        for (const std::string& p : pieces) {
            // The server may close before everything is sent, as with a request over its limit.
            // MSG_NOSIGNAL turns that into an error return, where a SIGPIPE would end the test
            // program.
            if (send(fd, p.data(), p.size(), MSG_NOSIGNAL) < 0) break;
            // The pause makes the pieces likely to reach the server as separate reads.
            if (pauseMs) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        }
        timeval tv{5, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        std::string out;
        char buf[4096];
        // Reads until the server closes the connection, or until the five second limit makes recv
        // return -1. An answer on a connection that stays open is therefore still returned, only
        // later.
        for (ssize_t n; (n = recv(fd, buf, sizeof buf, 0)) > 0;) out.append(buf, size_t(n));
        close(fd);
        return out;
    });
    // The limit is longer than the receive timeout, so the thread is normally finished by the time
    // get() is called.
    waitFor([&] { return future.wait_for(0s) == std::future_status::ready; }, 15s);
    return future.get();
}

// Starts every case with a listening login server and one "moments" login already under way, and
// takes that login's nonce out of the address that was opened. `target` and `origin` make up a
// request the server accepts; the cases change one part at a time.
class LoginServerTest : public LumioTest {
protected:
    void SetUp() override {
        LumioTest::SetUp();
        // The limits are static and outlast the client, so TearDown sets them again. The first is
        // 65536 bytes, which the 71680 bytes of padding in RequestTable exceed; the second is cut
        // from 30000 to 400 for these cases.
        LumioCommunication::setServerLimits(64 * 1024, 400, 10 * 60 * 1000);
        base = freePorts();
        ASSERT_NE(base, 0);
        // Must come before initLocalServer, which starts its tries at this port.
        client->setLoginPort(base);
        client->initLocalServer();
        ASSERT_TRUE(client->isServerListening());
        client->performLogin("moments", [](const std::string& refresh, const std::string& token) {
            record("login(" + refresh + "," + token + ")");
        });
        ASSERT_EQ(openedUrls().size(), 1u);
        // The state holds "||" between its parts and '|' between a name and its value. The first
        // part is "login_clbk|" and the callback address; section('|', 1) keeps the address, and
        // what follows the '=' in its query is the nonce.
        const QString state = QUrlQuery(openedUrls()[0]).queryItemValue("state", QUrl::FullyDecoded);
        const QString callback = state.section("||", 0, 0).section('|', 1);
        nonce = QUrl(callback).query().section('=', 1).toStdString();
        target = "/moments/login_clbk?n=" + nonce;
        origin = cldtest::base();
    }
    void TearDown() override {
        LumioCommunication::setServerLimits(64 * 1024, 30000, 10 * 60 * 1000);
        LumioTest::TearDown();
    }
    // Builds a complete, acceptable request whose Content-Length is counted from `body`. Anything
    // in `extraHeaders` must end in its own line break, since the next header follows directly.
    std::string post(const std::string& body, const std::string& extraHeaders = "") {
        return "POST " + target + " HTTP/1.1\r\nHost: localhost\r\nOrigin: " + origin +
               "\r\nContent-Type: application/json\r\n" + extraHeaders +
               "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }
    int base = 0;
    std::string nonce, target, origin;
};

// The common end of the answers to OPTIONS and POST. The length of 19 is that of "POST data
// received!", so the two have to be changed together.
const std::string kCors =
    "Access-Control-Allow-Methods:'POST,GET,OPTIONS'\r\n"
    "Access-Control-Allow-Headers:Content-Type,Authorization\r\nContent-Length: 19\r\n\r\n"
    "POST data received!";

TEST_F(LoginServerTest, StateTextNamesTheServerWithThisLoginsNonce) {
    const QUrl url = openedUrls()[0];
    EXPECT_EQ(url.toString(QUrl::RemoveQuery).toStdString(), cldtest::base() + "/login");
    EXPECT_EQ(QUrlQuery(url).queryItemValue("client").toStdString(), "1");
    // The nonce differs from login to login, so only its length can be checked here; the state
    // below is compared with the nonce taken from this very address.
    EXPECT_EQ(nonce.size(), 32u);
    const std::string state = QUrlQuery(url).queryItemValue("state", QUrl::FullyDecoded).toStdString();
    EXPECT_EQ(state, "login_clbk|http://localhost:" + std::to_string(base) + "/moments/login_clbk?n=" + nonce +
                         "||guid|g-1||version_machine_id|vm-1||machine_id|m-1||player_version|" TVX_PRODUCT_VERSION
                         "||app_package|" +
                         plrForegroundPackage() + "||oem|vrd||instance|Pie64_2||cloud_host|" + cldtest::base());
    // The state is per-cent encoded byte by byte: no '|' survives in the address.
    EXPECT_EQ(url.toString(QUrl::FullyEncoded).indexOf('|'), -1);
    // No guest has signed in and the setting is off, so the address must not mention a guest
    // token.
    EXPECT_EQ(url.toString().indexOf("guestSid"), -1);
}

TEST_F(LoginServerTest, GuestTokenGoesIntoTheLoginAddressOnlyBehindItsSetting) {
    ASSERT_EQ(LumioTokenStore::set({{"tvx.refresh_token", "guest-r"}}), 0);
    confSetBool("tvx.guest_login_completed", true);
    // The token is expected in the last row only. The first fails on the setting and the second on
    // the account type, although a guest token is stored in all three.
    const std::pair<const char*, bool> cases[] = {{"moments", false}, {"pebcoin", true}, {"moments", true}};
    for (const auto& [type, setting] : cases) {
        confSetBool("tvx.feature.lumio_guest_token_in_url", setting);
        client->performLogin(type, {});
        // Each login opens another address after the one from SetUp, so the last one belongs to
        // this row.
        const std::string url = openedUrls().back().toString(QUrl::FullyEncoded).toStdString();
        const bool expected = std::string(type) == "moments" && setting;
        EXPECT_EQ(url.find("&guestSid=guest-r") != std::string::npos, expected) << type << setting;
    }
}

TEST_F(LoginServerTest, RequestTable) {
    struct Case {
        const char* name;
        std::vector<std::string> pieces;
        std::string answerStart;  // "" : closed without an answer
        bool cors;
    };
    const std::string opt = "OPTIONS " + target + " HTTP/1.1\r\nOrigin: " + origin + "\r\n\r\n";
    // Leaves out Content-Length and the blank line, so the rows can end the header in different
    // ways. The row that adds just the blank line shows that a missing length counts as an empty
    // body.
    const std::string head = "POST " + target + " HTTP/1.1\r\nOrigin: " + origin + "\r\n";
    const std::vector<Case> cases = {
        {"options", {opt}, "HTTP/1.1 200 OK\r\nAccess-Control-Allow-Origin:" + origin + "\r\n", true},
        {"get root",
         {"GET / HTTP/1.1\r\n\r\n"},
         "HTTP/1.1 200 Found\r\nAccess-Control-Allow-Origin:" + origin + "\r\nContent-Length: 4\r\n\r\nOkay",
         false},
        {"one word", {"HELLO\r\n\r\n"}, "", false},
        {"empty object", {post("{}")}, "HTTP/1.1 200 OK", true},
        {"no content length", {head + "\r\n"}, "HTTP/1.1 200 OK", true},
        {"bad nonce",
         {"POST /moments/login_clbk?n=00 HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}"},
         "HTTP/1.1 403 Forbidden",
         false},
        {"no nonce", {"OPTIONS /moments/login_clbk HTTP/1.1\r\n\r\n"}, "HTTP/1.1 403 Forbidden", false},
        {"other origin",
         {"POST " + target + " HTTP/1.1\r\nOrigin: https://evil.test\r\nContent-Length: 2\r\n\r\n{}"},
         "HTTP/1.1 403 Forbidden",
         false},
        {"no header end", {"POST " + target + " HTTP/1.1\r\nContent-Length: 2\r\n"}, "", false},
        {"over the cap", {head + "X-Pad: " + std::string(70 * 1024, 'a') + "\r\n\r\n"}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tvxtest::LogCapture log;
        // Each row uses a new connection to the same server, so a row also shows that the one
        // before it did no lasting harm.
        const std::string answer = exchange(base, c.pieces);
        if (c.answerStart.empty()) {
            // Must be truly empty: a server that had stopped listening would give "<refused>" and
            // fail here.
            EXPECT_EQ(answer, "");
        } else {
            EXPECT_EQ(answer.substr(0, c.answerStart.size()), c.answerStart);
        }
        if (c.cors) {
            EXPECT_THAT(answer, testing::EndsWith(kCors));
        }
        // Only a login code ends the server. Refused, incomplete and oversized requests, and posts
        // without a code, leave it waiting for the real callback.
        EXPECT_TRUE(client->isServerListening());
        for (const std::string& line : log.texts(kPlr)) EXPECT_EQ(line.find(nonce), std::string::npos) << line;
        if (std::string(c.name) == "empty object") {
            EXPECT_TRUE(log.contains(kPlr, "Failed to parse login callback. exc"));
        }
    }
    // Not one of the rows carries a code, so none may lead to a token request or finish the login.
    EXPECT_EQ(countTo(kToken), 0);
    EXPECT_EQ(count("login("), 0);
}

TEST_F(LoginServerTest, CodeArrivingInPiecesIsExchangedOnceAndTheServerCloses) {
    cldtest::setRule(kToken, json(R"({"success":true,"token":"t-1","refresh_token":"r-1"})"));
    // The padding makes the body longer than the 30 characters cut off below: the second piece is
    // 28 times 'x' and the closing quote and brace, so the split falls inside the body.
    const std::string body = R"({"code":"c-42","padding":")" + std::string(100, 'x') + "\"}";
    const std::string request = post(body, "");
    std::string lower = request;
    // 14 is the length of the header name being replaced. The server has to find the header
    // whatever its case, or it would not know that part of the body is still to come.
    lower.replace(lower.find("Content-Length"), 14, "content-length");
    // Split inside the body, header name in lower case: one request, handled after the last piece.
    const std::string answer =
        exchange(base, {lower.substr(0, lower.size() - 30), lower.substr(lower.size() - 30)}, 150);
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200 OK"));
    // The browser's answer does not wait for the token exchange, so the login's callback has to be
    // waited for separately.
    ASSERT_TRUE(waitFor([] { return count("login(") == 1; }));
    EXPECT_EQ(calls().back(), "login(r-1,t-1)");
    const auto exchangeRequest = requestsTo(kToken).at(0);
    EXPECT_EQ(form(exchangeRequest, "grant_type"), "code");
    // Exchanging a code asks for both tokens, unlike a refresh, which asks for the access token
    // alone.
    EXPECT_EQ(form(exchangeRequest, "token_type"), "refresh_token token");
    EXPECT_EQ(form(exchangeRequest, "code"), "c-42");
    EXPECT_FALSE(client->isServerListening());
    // A second post finds nothing to answer it.
    EXPECT_EQ(exchange(base, {post(R"({"code":"c-43"})")}), "<refused>");
    // Time for a second token request or callback to appear before the counts are checked.
    tvxtest::pumpUntil([] { return false; }, 300ms);
    EXPECT_EQ(count("login("), 1);
    EXPECT_EQ(countTo(kToken), 1);
}

TEST_F(LoginServerTest, TwoConnectionsKeepTheirOwnBytes) {
    cldtest::setRule(kToken, json(R"({"success":true,"token":"t-1","refresh_token":"r-1"})"));
    // An incomplete request on one connection does not run into the next one's.
    auto first = std::async(std::launch::async, [&] { return exchange(base, {"POST " + target + " HTTP/1.1\r\n"}); });
    // Gives the first connection time to send its unfinished header before the second one starts.
    std::this_thread::sleep_for(100ms);
    EXPECT_THAT(exchange(base, {post(R"({"code":"c-1"})")}), testing::StartsWith("HTTP/1.1 200 OK"));
    ASSERT_TRUE(waitFor([] { return count("login(") == 1; }));
    // The future of std::async waits in its destructor without pumping events, so the first
    // exchange is allowed to finish here while the server can still be served.
    waitFor([&] { return first.wait_for(0s) == std::future_status::ready; });
}

TEST_F(LoginServerTest, TakenPortsAreSkippedAndAllTenTakenMakeNoServer) {
    QTcpServer a, b;
    // The fixture's server still holds its own port, so the search passes over that block and
    // finds another.
    const int start = freePorts();
    ASSERT_TRUE(a.listen(QHostAddress::LocalHost, quint16(start)));
    ASSERT_TRUE(b.listen(QHostAddress::LocalHost, quint16(start + 1)));
    // A completed login leaves no server; the next one starts its tries at the given port.
    exchange(base, {post(R"({"code":"c"})")});
    ASSERT_FALSE(client->isServerListening());
    client->setLoginPort(start);
    tvxtest::LogCapture log;
    client->initLocalServer();
    EXPECT_TRUE(client->isServerListening());
    // The first two ports are taken, so the third try succeeds, and loginPort() must name the port
    // really in use because the callback address is built from it.
    EXPECT_EQ(client->loginPort(), start + 2);
    EXPECT_TRUE(log.contains(kPlr, "Failed to start server on port " + std::to_string(start)));
    EXPECT_TRUE(log.contains(kPlr, "Failed to start server on port " + std::to_string(start + 1)));
    // The earlier server's report may reach the cloud after this one's: any report of the port counts.
    std::string ports;
    EXPECT_TRUE(waitFor([&] {
        ports.clear();
        for (const cldtest::Recorded& r : requestsTo("/loft_player/miscellaneousstats"))
            if (form(r, "event_type") == "moments_local_server_inited") ports += form(r, "arg1") + " ";
        // A space on both sides makes the port match as a whole number and not as part of a longer
        // one.
        return (" " + ports).find(" " + std::to_string(start + 2) + " ") != std::string::npos;
    })) << ports;

    // Holding the servers in the vector keeps all ten ports taken until the end of the case. They
    // sit behind pointers because a QTcpServer can be neither copied nor moved.
    std::vector<std::unique_ptr<QTcpServer>> taken;
    const int blocked = freePorts();
    for (int i = 0; i < 10; ++i) {
        taken.push_back(std::make_unique<QTcpServer>());
        ASSERT_TRUE(taken.back()->listen(QHostAddress::LocalHost, quint16(blocked + i)));
    }
    // The new client must be installed at once, since the global still points at the deleted one.
    // It replaces `client`, so TearDown deletes it.
    delete client;
    client = new LumioCommunication(nullptr, "cid-1", "secret-1", cldtest::base(), "https://x.test/l?a=1");
    plrSetLumioCommunication(client);
    client->setLoginPort(blocked);
    client->initLocalServer();
    EXPECT_FALSE(client->isServerListening());
    // After ten failed tries the port is the given one, not the last one tried.
    EXPECT_EQ(client->loginPort(), blocked);
}

TEST_F(LumioTest, EmptyLoginAddressOpensNothing) {
    delete client;
    client = new LumioCommunication(nullptr, "cid-1", "secret-1", cldtest::base(), QString());
    plrSetLumioCommunication(client);
    tvxtest::LogCapture log;
    // The empty callback is never needed: the login stops before any address is opened.
    client->performLogin("moments", {});
    EXPECT_TRUE(log.contains(kPlr, "Login url is not set, returning.."));
    EXPECT_TRUE(openedUrls().empty());
}

// ---- Sign-in and sign-out ----

const std::string kUserInfoOk =
    R"({"success":true,"userData":{"userId":"u-7","avatar":"https://a.test/a.png","email":"ada@x.test","name":"Ada"}})";

TEST_F(LumioTest, ServiceSigninAlsoSignsInTheCurrencyOnceAndTellsAndroid) {
    cldtest::setRule(kUserInfo, json(kUserInfoOk));
    confSetBool("tvx.feature.pebcoin", true);
    tvxtest::LogCapture log;
    // Goes through the real backend and stops at the opened address; nothing is signed in until
    // the callback below brings a code.
    backend.signinToLumio(false);
    // The browser's login arrives as the login callback does.
    const QString state = QUrlQuery(openedUrls().at(0)).queryItemValue("state", QUrl::FullyDecoded);
    const std::string nonce = QUrl(state.section("||", 0, 0).section('|', 1)).query().section('=', 1).toStdString();
    cldtest::setRule(kToken, json(R"({"success":true,"token":"tk-acc-91f","refresh_token":"tk-ref-3c8"})"));
    const std::string body = R"({"code":"c"})";
    // This request has no Origin header and is still accepted, unlike one that names a foreign
    // origin. The nonce has to be the one from this login's own state.
    exchange(client->loginPort(), {"POST /moments/login_clbk?n=" + nonce +
                                   " HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body});
    // Android is told only once the user info is there, as the recorded account contains the
    // email, so this wait covers the token exchange and the user info request.
    ASSERT_TRUE(waitFor([] { return count("add(") == 1; }));
    EXPECT_TRUE(confGetBool("tvx.lumio_signin_completed"));
    EXPECT_TRUE(confGetInstanceBool("pebcoin_signin_completed"));
    EXPECT_EQ(LumioTokenStore::get("tvx.token"), "tk-acc-91f");
    // The one token pair is stored for both accounts: in the service's entries and in those of
    // this instance's currency.
    EXPECT_EQ(LumioTokenStore::get("tvx.instance.Pie64_2.refresh_token"), "tk-ref-3c8");
    EXPECT_EQ(confGetString("tvx.lumio_email"), "ada@x.test");
    EXPECT_EQ(confGetInstanceString("lumio_email"), "ada@x.test");
    EXPECT_EQ(confGetInstanceString("lumio_userAvatarUrl"), "https://a.test/a.png");
    // The whole JSON text is compared, so the names and the order of its members count too.
    EXPECT_EQ(count("add({\"refreshToken\":\"tk-ref-3c8\",\"email\":\"ada@x.test\"})"), 1);
    EXPECT_EQ(count("gallerySignedIn(1)"), 1);
    // No token text anywhere on disk under the user's config folder, nor in any log line.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::getenv("XDG_CONFIG_HOME"))) {
        if (!entry.is_regular_file()) continue;
        const std::string bytes = tvxtest::readFile(entry.path().string());
        EXPECT_EQ(bytes.find("tk-acc-91f"), std::string::npos) << entry.path();
        EXPECT_EQ(bytes.find("tk-ref-3c8"), std::string::npos) << entry.path();
    }
    // All log modules are searched, not just the client's own, since the tokens also pass through
    // settings, network and guest calls.
    for (int module = 0; module < XLOG_MODULE_COUNT; ++module)
        for (const std::string& line : log.texts(module)) {
            EXPECT_EQ(line.find("tk-acc-91f"), std::string::npos) << line;
            EXPECT_EQ(line.find("tk-ref-3c8"), std::string::npos) << line;
        }
    // A later service sign-in leaves the signed-in currency account alone.
    {
        std::lock_guard lock(g_callsMutex);
        g_calls.clear();
    }
    backend.signinToLumio(false);
    // back() is the address of the second login; the first one's nonce would no longer do.
    const QString state2 = QUrlQuery(openedUrls().back()).queryItemValue("state", QUrl::FullyDecoded);
    const std::string nonce2 = QUrl(state2.section("||", 0, 0).section('|', 1)).query().section('=', 1).toStdString();
    cldtest::setRule(kToken, json(R"({"success":true,"token":"t-2","refresh_token":"r-2"})"));
    exchange(client->loginPort(), {"POST /moments/login_clbk?n=" + nonce2 +
                                   " HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body});
    ASSERT_TRUE(waitFor([] { return LumioTokenStore::get("tvx.token") == "t-2"; }));
    // Leaves time for a wrong second currency sign-in to happen before its absence is checked.
    tvxtest::pumpUntil([] { return false; }, 500ms);
    EXPECT_EQ(LumioTokenStore::get("tvx.instance.Pie64_2.refresh_token"), "tk-ref-3c8");
    EXPECT_EQ(count("add("), 0);
}

TEST_F(LumioTest, AndroidHandOverRefreshesFirstAndIsNotPushedBack) {
    cldtest::setRule(kUserInfo, json(kUserInfoOk));
    cldtest::setRule(kToken, json(R"({"success":true,"token":"fresh"})"));
    confSetBool("tvx.lumio_signin_completed", true);
    // The refresh token comes with an empty access token, so the client has to fetch one before it
    // can ask for the user info. The last argument says that the account came from Android.
    backend.pebcoinLoginCompleted("android-r", "", true);
    ASSERT_TRUE(waitFor([] { return confGetInstanceString("lumio_email") == "ada@x.test"; }));
    EXPECT_TRUE(confGetInstanceBool("pebcoin_signin_completed"));
    EXPECT_EQ(LumioTokenStore::get("tvx.instance.Pie64_2.token"), "fresh");
    EXPECT_EQ(form(requestsTo(kToken).at(0), "refresh_token"), "android-r");
    tvxtest::pumpUntil([] { return false; }, 300ms);
    // Android already has this account; pushing it back would only repeat what it just sent.
    EXPECT_EQ(count("add("), 0);

    // Its sign-out from the Android side is not sent back either; one from here is.
    backend.signOutLumioAccount("pebcoin", true);
    ASSERT_TRUE(waitFor([] { return !confGetInstanceBool("pebcoin_signin_completed"); }));
    EXPECT_EQ(LumioTokenStore::get("tvx.instance.Pie64_2.token"), "");
    EXPECT_EQ(backend.pPebcoinBalance(), 0);
    tvxtest::pumpUntil([] { return false; }, 200ms);
    EXPECT_EQ(count("remove("), 0);
    backend.pebcoinLoginCompleted("r-9", "t-9", false);
    // The removal names the account by its email, so the user info has to be there before the
    // sign-out.
    ASSERT_TRUE(waitFor([] { return confGetInstanceString("lumio_email") == "ada@x.test"; }));
    backend.signOutLumioAccount("pebcoin", false);
    ASSERT_TRUE(waitFor([] { return count("remove(ada@x.test)") == 1; }));
}

// The currency's sign-in signs the service in with the same tokens; the currency's sign-out revokes
// that refresh token, so no account keeps it. A service signed in on its own keeps its tokens.
TEST_F(LumioTest, CurrencySignOutLeavesNoTokenOfItsSigninInTheStore) {
    cldtest::setRule(kUserInfo, json(kUserInfoOk));
    cldtest::setRule("/accounts/oauth2/v1/revoke", json("{}"));
    confSetBool("tvx.feature.pebcoin", true);
    const std::string currency = "tvx.instance.Pie64_2.";
    // In the first round the service is not signed in and takes over the currency's tokens; in the
    // second it has a pair of its own. Only the first round may leave the service's entries empty
    // and its flag off.
    for (const bool serviceOnItsOwn : {false, true}) {
        SCOPED_TRACE(serviceOnItsOwn ? "service signed in on its own" : "service signed in by the currency");
        if (serviceOnItsOwn) {
            confSetBool("tvx.lumio_signin_completed", true);
            ASSERT_EQ(LumioTokenStore::set({{"tvx.token", "tk-svc-acc"}, {"tvx.refresh_token", "tk-svc-ref"}}), 0);
        }
        // Marks where this round's requests begin; without it the second round could find the
        // revoke of the first.
        const size_t from = cldtest::requests().size();
        backend.pebcoinLoginCompleted("tk-ref-5d1", "tk-acc-5d1", false);
        ASSERT_TRUE(waitFor([] { return confGetInstanceString("lumio_email") == "ada@x.test"; }));
        EXPECT_EQ(LumioTokenStore::get("tvx.refresh_token"), serviceOnItsOwn ? "tk-svc-ref" : "tk-ref-5d1");
        backend.signOutLumioAccount("pebcoin", false);
        ASSERT_TRUE(waitFor([] { return !confGetInstanceBool("pebcoin_signin_completed"); }));
        const auto revoke = cldtest::waitRequestTo(from, "/accounts/oauth2/v1/revoke");
        // The refresh token of the currency is the one revoked in both rounds, also when the
        // service holds another.
        EXPECT_EQ(form(revoke, "token"), "tk-ref-5d1");
        tvxtest::pumpUntil([] { return false; }, 200ms);
        EXPECT_EQ(confGetBool("tvx.lumio_signin_completed"), serviceOnItsOwn);
        // Read back as another process would, and in the file itself.
        LumioTokenStore::resetCache();
        for (const std::string& entry : {std::string("tvx.token"), std::string("tvx.refresh_token"), currency + "token",
                                         currency + "refresh_token"}) {
            const std::string value = LumioTokenStore::get(entry);
            EXPECT_NE(value, "tk-ref-5d1") << entry;
            EXPECT_NE(value, "tk-acc-5d1") << entry;
        }
        EXPECT_EQ(LumioTokenStore::get("tvx.refresh_token"), serviceOnItsOwn ? "tk-svc-ref" : "");
        EXPECT_EQ(LumioTokenStore::get("tvx.token"), serviceOnItsOwn ? "tk-svc-acc" : "");
        const std::string file = tvxtest::readFile(LumioTokenStore::path());
        const boost::json::object stored = boost::json::parse(file).as_object();
        // A cleared token is removed from the file, not kept as an empty value.
        EXPECT_FALSE(stored.contains(currency + "token"));
        EXPECT_FALSE(stored.contains(currency + "refresh_token"));
        EXPECT_EQ(stored.contains("tvx.refresh_token"), serviceOnItsOwn);
        for (const char* bytes : {"tk-ref-5d1", "tk-acc-5d1"}) EXPECT_EQ(file.find(bytes), std::string::npos);
        // The recorded calls are not cleared between the rounds, so the second round's removal
        // makes two.
        EXPECT_EQ(count("remove(ada@x.test)"), serviceOnItsOwn ? 2 : 1);
    }
}

// The reverse: the service's sign-in signed this instance's currency in with the same tokens, so the
// service's sign-out takes them from it too. A currency signed in on its own keeps its tokens, and so
// does another instance's currency, whatever it holds.
TEST_F(LumioTest, ServiceSignOutLeavesNoTokenOfItsSigninInThisInstancesCurrency) {
    cldtest::setRule("/accounts/oauth2/v1/revoke", json("{}"));
    confSetBool("tvx.feature.pebcoin", true);
    const std::string currency = "tvx.instance.Pie64_2.", other = "tvx.instance.Pie64_9.";
    // The currency holds the service's own pair in the first round and a different one in the
    // second. That sameness decides whether the sign-out clears it, since the flags are set alike
    // in both rounds.
    for (const bool currencyOnItsOwn : {false, true}) {
        SCOPED_TRACE(currencyOnItsOwn ? "currency signed in on its own" : "currency signed in by the service");
        const std::string ref = currencyOnItsOwn ? "tk-cur-ref" : "tk-ref-7e2";
        const std::string acc = currencyOnItsOwn ? "tk-cur-acc" : "tk-acc-7e2";
        // Written straight to the store, so the case does not depend on a sign-in to get there.
        // Pie64_9 holds the service's pair in both rounds.
        ASSERT_EQ(LumioTokenStore::set({{"tvx.refresh_token", "tk-ref-7e2"},
                                        {"tvx.token", "tk-acc-7e2"},
                                        {currency + "refresh_token", ref},
                                        {currency + "token", acc},
                                        {other + "refresh_token", "tk-ref-7e2"},
                                        {other + "token", "tk-acc-7e2"}}),
                  0);
        confSetBool("tvx.lumio_signin_completed", true);
        confSetInstanceBool("pebcoin_signin_completed", true);
        const size_t from = cldtest::requests().size();
        backend.signOutLumioAccount("moments", false);
        ASSERT_TRUE(waitFor([] { return !confGetBool("tvx.lumio_signin_completed"); }));
        EXPECT_EQ(form(cldtest::waitRequestTo(from, "/accounts/oauth2/v1/revoke"), "token"), "tk-ref-7e2");
        LumioTokenStore::resetCache();
        EXPECT_EQ(LumioTokenStore::get("tvx.refresh_token"), "");
        EXPECT_EQ(LumioTokenStore::get("tvx.token"), "");
        // Cleared when the currency's tokens were the service's, kept when they were its own.
        EXPECT_EQ(LumioTokenStore::get(currency + "refresh_token"), currencyOnItsOwn ? ref : "");
        EXPECT_EQ(LumioTokenStore::get(currency + "token"), currencyOnItsOwn ? acc : "");
        // The other instance keeps its entries although they equal the revoked pair: a sign-out
        // here changes only the service's entries and this instance's.
        EXPECT_EQ(LumioTokenStore::get(other + "refresh_token"), "tk-ref-7e2");
        EXPECT_EQ(LumioTokenStore::get(other + "token"), "tk-acc-7e2");
        const std::string file = tvxtest::readFile(LumioTokenStore::path());
        EXPECT_EQ(boost::json::parse(file).as_object().contains(currency + "refresh_token"), currencyOnItsOwn);
    }
}

// A guest uses the same entries as a signed-in service account, so signing out "moments" with only
// the guest flag set has to clear them and revoke the refresh token as well.
TEST_F(LumioTest, GuestSignOutClearsTheGuestsTokens) {
    ASSERT_EQ(LumioTokenStore::set({{"tvx.token", "ga"}, {"tvx.refresh_token", "gr"}}), 0);
    confSetBool("tvx.guest_login_completed", true);
    backend.signOutLumioAccount("moments", false);
    ASSERT_TRUE(waitFor([] { return !confGetBool("tvx.guest_login_completed"); }));
    EXPECT_EQ(LumioTokenStore::get("tvx.refresh_token"), "");
    // Searching from g_from leaves out the revokes of earlier cases. The token must have been read
    // before the store was cleared, or "gr" could not be sent.
    const auto revoke = cldtest::waitRequestTo(g_from, "/accounts/oauth2/v1/revoke");
    EXPECT_EQ(form(revoke, "token"), "gr");
}

}  // namespace
