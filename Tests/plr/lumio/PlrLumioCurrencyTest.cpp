// The currency against the scripted cloud (cld_server.py): every "data" field
// deciphered with the player's payload cipher, the user data with its cache
// file and images in a temporary data folder, the reward claims and guest
// rewards, gift cards and statistics. The main window's QML functions are
// recorded (strong over the library's invoker).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDate>
#include <QUrl>

#include <boost/json.hpp>

#include <sys/stat.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CldTestSupport.h"
#include "LogCapture.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "appc/Appc.h"
#include "conf/Conf.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrHcall.h"
#include "plr/PlrLumio.h"
#include "plr/PlrLumioCommunication.h"
#include "plr/PlrLumioCurrency.h"
#include "plr/PlrPayloadCipher.h"
#include "plr/lumio/LumioCurrencyInt.h"
#include "win/WinRegistry.h"
#include "xpl/Xjson.h"
#include "xpl/Xreg.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// ---- Recording fakes: the QML invoker, the guest calls, the store and the app cache ----
namespace {
// One call into the window. The arguments are kept as the text describe makes of them, so a case
// can compare plain strings after the Qt objects are gone.
struct QmlCall {
    std::string function;
    std::vector<std::string> args;
};
// Guards g_qml and g_guest. The fakes append under it and the readers return copies taken under
// it, so a case never walks a list while a late reply adds to it.
std::mutex g_mutex;
std::vector<QmlCall> g_qml;
std::vector<std::string> g_guest;

// A reward result as "title|description|won|id:icon,id:icon".
std::string describe(const QVariant& v) {
    // A variant that holds no reward object gives null here and falls back to its plain string:
    // the bool true is recorded as "true", a message as itself.
    auto* data = qobject_cast<PebcoinRewardSuccessData*>(v.value<QObject*>());
    if (!data) return v.toString().toStdString();
    std::string s = data->pTitle().toStdString() + "|" + data->pDescription().toStdString() + "|" +
                    std::to_string(data->pPebcoinWon()) + "|";
    // An entry without an icon keeps its colon. The reward in kWon thus ends in
    // "pebcoin:,sweepstake:,sweepstake:".
    for (int i = 0; i < data->rewardCount(); ++i)
        s += (i ? "," : "") + data->reward(i)->pId().toStdString() + ":" + data->reward(i)->pIcon().toStdString();
    return s;
}

class Cache : public AppcInstance {
public:
    std::map<std::string, AppcAppInfo> apps;
    // Returns 0 with out filled, or -1 with out left as it was when the package is not in apps.
    int getUserApp(const std::string& package, AppcAppInfo& out) override {
        auto it = apps.find(package);
        if (it == apps.end()) return -1;
        out = it->second;
        return 0;
    }
    std::map<std::string, AppcAppInfo> getUserApps() override { return apps; }
};
// Null unless a case creates one, so appcGetInstance answers null in the others. TearDown deletes
// it and sets it back to null.
Cache* g_cache = nullptr;
}  // namespace

void lumioInvokeQml(const char*, const char* function, std::vector<QVariant> args) {
    QmlCall call{function, {}};
    // The arguments are turned into text before the lock is taken; the lock covers only the
    // append.
    for (const QVariant& a : args) call.args.push_back(describe(a));
    std::lock_guard lock(g_mutex);
    g_qml.push_back(call);
}
void gcallLaunchActivityRpc(const std::string& package, const std::string& activity, const std::string&) {
    std::lock_guard lock(g_mutex);
    g_guest.push_back("launch(" + package + "," + activity + ")");
}
void gcallAffiliateTrackingForPackageRpc(const std::string& package, const std::string& source,
                                         const std::string& attemptId) {
    std::lock_guard lock(g_mutex);
    // The attempt id goes in as its length, so a case can check that one was made without knowing
    // its value; OfferActions expects 36 there.
    g_guest.push_back("track(" + package + "," + source + "," + std::to_string(attemptId.size()) + ")");
}
void gcallLaunchAppStoreRpc(const std::string& store, const std::string& package, const std::string& extras,
                            const std::string& source) {
    std::lock_guard lock(g_mutex);
    // Extras are recorded by presence: the word "extras" when there are some, nothing between the
    // last comma and the bracket when there are none.
    g_guest.push_back("store(" + store + "," + package + "," + source + "," + (extras.empty() ? "" : "extras") + ")");
}
AppcInstance* appcGetInstance() { return g_cache; }

// The fakes above leave the guest-call handlers out of the first pass over the archives; the camera,
// which a later one pulls in, needs them: one reference from here keeps them in.
extern int (*g_plrLumioKeepHandlers)();
int (*g_plrLumioKeepHandlers)() = &plrGetOrientation;

namespace {
// These paths serve twice: as the key under which a case scripts the server's answer, and as the
// filter with which requestsTo finds what the player sent.
const char* const kUserData = "/loft_player/pebcoin/get_user_data";
const char* const kClaim = "/loft_player/pebcoin/claim_rewards";
const char* const kGuest = "/loft_player/pebcoin/get_guest_reward_data";
const char* const kGift = "/loft_player/pebcoin/claim_gift_code";
const char* const kStats = "/loft_player/pebcoin/stats";
const char* const kToken = "/accounts/oauth2/v1/token";
const char* const kPassphrase = "0f8a2c4e-1b3d-4f5a-9c7e-2d4b6f8a0c1e";

// Runs once before the first case. The data folder and the payload passphrase have to be set
// before a backend is made or a payload enciphered, and both hold for the whole process.
class DataDir : public testing::Environment {
public:
    void SetUp() override {
        // Static, so the folder outlives SetUp and stays in place for the backends, which are
        // never deleted.
        static tvxtest::TempDir data;
        xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", data.path());
        plrSetPayloadPassphrase(kPassphrase);
    }
};
// Registered while the statics are initialised, before the tests run. GoogleTest takes ownership
// of the environment, so nothing here deletes it.
const auto* const g_dataDir = testing::AddGlobalTestEnvironment(new DataDir);

cldtest::Rule json(const std::string& body, int status = 200) { return {status, QByteArray::fromStdString(body)}; }

// Index of the first request that belongs to the running case. The server's record goes on growing
// from case to case, so SetUp moves this mark and requestsTo ignores what lies before it.
size_t g_from = 0;
std::vector<cldtest::Recorded> requestsTo(const std::string& path) {
    std::vector<cldtest::Recorded> out;
    const std::vector<cldtest::Recorded> all = cldtest::requests();
    for (size_t i = g_from; i < all.size(); ++i)
        if (all[i].path() == path) out.push_back(all[i]);
    return out;
}
std::string form(const cldtest::Recorded& r, const std::string& key) {
    for (const auto& [k, v] : cldtest::formItems(r.body))
        if (k == key) return v;
    // Tells a field that was not sent from one sent empty, which comes back as "".
    return "<none>";
}
// The request's "data" deciphered: the payload as the player wrote it.
std::string payload(const cldtest::Recorded& r) {
    // The field is still percent-encoded at this point; the escapes have to be undone before the
    // cipher text can be read.
    return plrDecryptPayload(QUrl::fromPercentEncoding(QByteArray::fromStdString(form(r, "data"))).toStdString());
}
// The statistics of one event, as their four plain arguments and the deciphered payload.
std::vector<std::string> stats(const std::string& event) {
    // One line per matching request, in the order of arrival. An event with two arguments reads
    // "id-1|com.a|||{...}": the two empty ones keep their separators.
    std::vector<std::string> out;
    for (const cldtest::Recorded& r : requestsTo(kStats))
        if (form(r, "event_type") == event)
            out.push_back(form(r, "arg1") + "|" + form(r, "arg2") + "|" + form(r, "arg3") + "|" + form(r, "arg4") +
                          "|" + payload(r));
    return out;
}
std::vector<QmlCall> qml(const std::string& function) {
    // Filters under the lock and returns copies, so the result stays valid when g_qml is cleared
    // or grows afterwards.
    std::lock_guard lock(g_mutex);
    std::vector<QmlCall> out;
    for (const QmlCall& c : g_qml)
        if (c.function == function) out.push_back(c);
    return out;
}
std::vector<std::string> guestCalls() {
    std::lock_guard lock(g_mutex);
    return g_guest;
}
template <typename F>
bool waitFor(F done, std::chrono::milliseconds timeout = 10s) {
    // The time-out is a ceiling: the call returns as soon as done holds, and gives false if it
    // never does. Cases that must show that nothing more happens pass a condition that is never
    // true and so use up the whole time.
    return tvxtest::pumpUntil(done, timeout);
}

// Uses the same cipher and passphrase as the player, so what is built here can be read by the code
// under test.
std::string encipher(const std::string& plain) { return plrEncryptPayload(plain); }

// One offer element as the cloud sends it.
boost::json::object offer(const std::string& type, const std::string& id, const std::string& icon = "",
                          const std::string& button = "Play") {
    // The text members are sent in the open, while the id and type travel only inside offer_data.
    // A case that looks for an offer's id therefore also proves that the field was deciphered.
    boost::json::object o;
    o["reward_value_text"] = "50";
    o["description"] = "Offer " + id;
    // Without an icon the member is left out altogether, not sent as an empty string.
    if (!icon.empty()) o["reward_icon"] = icon;
    o["reward_btn_text"] = button;
    o["reward_app_pkg"] = "com.game." + id;
    o["reward_action_type"] = "InstallPlay";
    // Joined as plain text, so id and type must not hold quotes or backslashes; "a" gives
    // {"offer_id":"a","offer_type":"PEBCOIN_IAP"} before enciphering.
    o["offer_data"] = encipher(R"({"offer_id":")" + id + R"(","offer_type":")" + type + R"("})");
    return o;
}
std::string reply(const std::string& responseId, const std::string& title, boost::json::array offers,
                  const char* success = nullptr) {
    boost::json::object r;
    // success is JSON text, not a flag: "false" gives the boolean false, and null leaves the
    // member out, which is a case of its own for the player.
    if (success) r["success"] = boost::json::parse(success);
    r["pebcoin_response_id"] = responseId;
    r["intro_data"] = boost::json::object{{"title", title}, {"login_offer", {{"header_text", "Win"}}}};
    r["data"] = std::move(offers);
    // A member the player has no field for. UserDataReplyTable looks for it in the cache file to
    // see that the reply is saved with its unknown members.
    r["extra_member"] = 7;
    return boost::json::serialize(r);
}

// The backends live for the process, as the player's one does: their reply threads may outlast a case.
class Backend : public LumioBackend {};
// Holds each backend fresh makes and frees none, which is what lets a late reply thread still find
// its object.
std::vector<Backend*>& backends() {
    static std::vector<Backend*> all;
    return all;
}

// Needs intro data to be present; the cast does not check the type.
QString introTitle(LumioBackend* b) { return static_cast<PebcoinIntroData*>(b->pPebcoinIntroData())->pTitle(); }
// Keeps the order of the backend's list, so a comparison checks the order of the offers as well as
// their ids.
std::vector<std::string> offerIds(LumioBackend* b) {
    std::vector<std::string> ids;
    for (QObject* o : b->pPebcoinUserRewards())
        ids.push_back(static_cast<PebcoinOfferData*>(o)->pRewardOfferId().toStdString());
    return ids;
}

// Gives each case its own configuration folder, token store, cloud client and backend, with the
// feature on and the currency account signed out. Cases that need a signed-in account set
// pebcoin_signin_completed themselves.
class CurrencyTest : public testing::Test {
protected:
    void SetUp() override {
        tvxtest::qtApp();
        static tvxtest::TempDir config;
        static int n = 0;
        // The counter gives c0, c1, c2 and so on. The token cache is reset after the change, so
        // tokens held from the previous case's folder are not used again.
        setenv("XDG_CONFIG_HOME", (config.path() + "/c" + std::to_string(n++)).c_str(), 1);
        LumioTokenStore::resetCache();
        cldtest::clearRules();
        {
            std::lock_guard lock(g_mutex);
            g_qml.clear();
            g_guest.clear();
        }
        confSetBool("tvx.feature.pebcoin", true);
        confSetInstanceBool("pebcoin_signin_completed", false);
        confSetInstanceString("lumio_email", "lu@x.test");
        confSetInstanceString("lumio_userId", "lu-1");
        // An empty date makes the first age request store today's date, which is why the first
        // requests carry a player_install_age of 0.
        confSetString("tvx.install_date", "");
        confCommit();
        // Lets replies still under way from the last case come in before the mark is taken on the
        // next line; later stragglers would be counted as this case's requests.
        tvxtest::pumpUntil([] { return false; }, 100ms);
        g_from = cldtest::requests().size();
        client = new LumioCommunication(nullptr, "cid-1", "secret-1", cldtest::base(),
                                        QString::fromStdString(cldtest::base() + "/login"));
        plrSetLumioCommunication(client);
        // The first token is the one the payload checks expect. The second lets a 401 lead to a
        // refresh, after which the scripted service hands out tok-2.
        ASSERT_EQ(LumioTokenStore::set(
                      {{"tvx.instance.Pie64_2.token", "tok-1"}, {"tvx.instance.Pie64_2.refresh_token", "r-1"}}),
                  0);
        // This backend is made only to learn the folder's path.
        folder = fresh()->pebcoinFolder();
        // A late image of the last case may land while the folder goes: try again.
        std::error_code ec;
        // The comma expression removes first and looks afterwards, so the loop ends once the
        // folder is gone, or after 20 tries of 50 ms, about one second.
        for (int i = 0; i < 20 && (fs::remove_all(folder, ec), fs::exists(folder)); ++i)
            std::this_thread::sleep_for(50ms);
        // Made after the folder is gone, so it starts without a cache file and with no offers from
        // an earlier case.
        backend = fresh();
    }
    void TearDown() override {
        // Replies that are still due get 300 ms while the client and the backend are in place. The
        // global pointers are cleared before the client is deleted, so the player is not left with
        // a pointer to a deleted object.
        tvxtest::pumpUntil([] { return false; }, 300ms);
        g_plr->lumioBackend = nullptr;
        plrSetLumioCommunication(nullptr);
        delete client;
        delete g_cache;
        g_cache = nullptr;
    }
    // Makes the new backend the player's current one. The one before it stays alive in backends(),
    // so a case may hold on to both.
    Backend* fresh() {
        auto* b = new Backend();
        backends().push_back(b);
        g_plr->lumioBackend = b;
        return b;
    }
    // Sends the user-data request and waits for its offers to be applied.
    void fetch(LumioBackend* b, const std::string& body, size_t requestsBefore) {
        // The rule has to be in place before the request goes out.
        cldtest::setRule(kUserData, json(body));
        b->getPebcoinUserData();
        // requestsBefore is the number of user-data requests the case has already made. The wait
        // ends when the server has recorded one more, which says nothing yet about the reply being
        // applied; callers wait for the title or the offers themselves.
        ASSERT_TRUE(waitFor([&] { return requestsTo(kUserData).size() > requestsBefore; }));
    }
    LumioCommunication* client = nullptr;
    Backend* backend = nullptr;
    fs::path folder;
};

// ---- The user data ----

TEST_F(CurrencyTest, UserDataReplyTable) {
    // The rows run in order against one backend and build on each other: the refused reply must
    // leave "First" standing, and the third row repeats the id of the first.
    struct Case {
        const char* name;
        std::string body;
        const char* title;  // applied title afterwards
        bool written;       // the cache file holds this reply
    };
    const Case cases[] = {
        {"no success member", reply("r1", "First", {offer("PEBCOIN_IAP", "a")}), "First", true},
        {"success false", reply("r2", "Refused", {offer("PEBCOIN_IAP", "b")}, "false"), "First", false},
        {"same response id", reply("r1", "Again", {offer("PEBCOIN_IAP", "c")}, "true"), "Again", false},
        {"new response id", reply("r3", "Third", {offer("PEBCOIN_IAP", "d")}), "Third", true},
    };
    const fs::path file = folder / "pebCoinUserData.json";
    for (const Case& c : cases) {
        // Writing a new reply empties the folder first, so a foreign file placed here tells the
        // two outcomes apart: gone after a write, still there when the reply was only applied or
        // refused.
        tvxtest::writeFile((folder / "sentinel").string(), "x");
        const size_t before = requestsTo(kUserData).size();
        fetch(backend, c.body, before);
        // The refused reply changes nothing: give it the time an applied one would take.
        waitFor([&] { return introTitle(backend) == QString::fromLatin1(c.title); }, 3s);
        EXPECT_EQ(introTitle(backend).toStdString(), c.title) << c.name;
        EXPECT_EQ(fs::exists(folder / "sentinel"), !c.written) << c.name;
        if (c.written) {
            const boost::json::value saved = xjsonReadFromFile(file);
            // The saved file is the reply without its success member; members the player does not
            // know stay in.
            EXPECT_FALSE(saved.as_object().contains("success")) << c.name;
            EXPECT_EQ(saved.at("extra_member").as_int64(), 7) << c.name;
            EXPECT_EQ(xjsonGetString(saved, "pebcoin_response_id"),
                      xjsonGetString(boost::json::parse(c.body), "pebcoin_response_id"));
        }
    }
    const cldtest::Recorded last = requestsTo(kUserData).back();
    // The spaces around the colon are part of the payload's exact text, which is compared as a
    // string and not as parsed JSON.
    EXPECT_EQ(payload(last), R"({"access_token" : "tok-1"})");
    EXPECT_EQ(form(last, "player_install_age"), "0");
}

TEST_F(CurrencyTest, UserDataRefusedWithA401IsSentAgainWithTheRefreshedToken) {
    // The first request gets the 401, the resend gets the reply. The payload is built anew for the
    // resend, so it carries tok-2 and not the refused token.
    cldtest::setRuleSequence(kUserData, {json("", 401), json(reply("r1", "After refresh", {}))});
    cldtest::setRule(kToken, json(R"({"success":true,"token":"tok-2"})"));
    backend->getPebcoinUserData();
    ASSERT_TRUE(waitFor([&] { return introTitle(backend) == QLatin1String("After refresh"); }));
    const auto sent = requestsTo(kUserData);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(payload(sent[0]), R"({"access_token" : "tok-1"})");
    EXPECT_EQ(payload(sent[1]), R"({"access_token" : "tok-2"})");

    // A refresh the service refuses signs the currency account out and logs the failure.
    confSetInstanceBool("pebcoin_signin_completed", true);
    cldtest::setRule(kUserData, json("", 401));
    cldtest::setRule(kToken, json("", 401));
    tvxtest::LogCapture log;
    backend->getPebcoinUserData();
    EXPECT_TRUE(waitFor([] { return !confGetInstanceBool("pebcoin_signin_completed"); }));
}

// The age is the number of days from the stored date to today: a date ten days back gives 10, one
// three days ahead gives -3. Text that is no calendar date, such as 31/02/2024, gives 0.
TEST_F(CurrencyTest, InstallAgeTable) {
    const QDate today = QDate::currentDate();
    const std::pair<std::string, int64_t> cases[] = {
        {today.addDays(-10).toString("dd/MM/yyyy").toStdString(), 10},
        {today.addDays(3).toString("dd/MM/yyyy").toStdString(), -3},
        {"not a date", 0},
        {"31/02/2024", 0},
    };
    for (const auto& [stored, age] : cases) {
        confSetString("tvx.install_date", stored);
        EXPECT_EQ(lumioPlayerInstallAge(), age) << stored;
        // Reading the age must not replace a stored value, not even one that cannot be parsed.
        EXPECT_EQ(confGetString("tvx.install_date"), stored);
    }
    // The one case in which the call writes: an empty date becomes today's, and the age counts
    // from there.
    confSetString("tvx.install_date", "");
    EXPECT_EQ(lumioPlayerInstallAge(), 0);
    EXPECT_EQ(confGetString("tvx.install_date"), today.toString("dd/MM/yyyy").toStdString());
}

TEST_F(CurrencyTest, CacheFileOfAnEarlierReplyIsLoadedAtStartAndABadOneIsLogged) {
    // SetUp removed the folder, so it has to be made before the file can be written.
    fs::create_directories(folder);
    boost::json::value earlier =
        boost::json::parse(reply("r7", "Cached", {offer("PEBCOIN_IAP", "x"), offer("PEBCOIN_LOGIN", "login")}));
    xjsonWriteToFile(earlier, folder / "pebCoinUserData.json");
    // The file is read when a backend starts, so this one has to be created after the write.
    // Loading does not finish within the constructor, hence the wait.
    Backend* loaded = fresh();
    ASSERT_TRUE(waitFor([&] { return loaded->pPebcoinUserRewardsCount() == 2; }));
    EXPECT_EQ(introTitle(loaded), QLatin1String("Cached"));
    // The sign-in offer is listed because the currency account is signed out here.
    EXPECT_EQ(offerIds(loaded), (std::vector<std::string>{"x", "login"}));
    // The reply with the file's id is applied but not written again.
    tvxtest::writeFile((folder / "sentinel").string(), "x");
    fetch(loaded, reply("r7", "Fresh", {offer("PEBCOIN_IAP", "y")}), 0);
    ASSERT_TRUE(waitFor([&] { return introTitle(loaded) == QLatin1String("Fresh"); }));
    EXPECT_TRUE(fs::exists(folder / "sentinel"));

    // Valid JSON whose offer_data cannot be deciphered, so the load fails on the offer and not on
    // the file's syntax.
    tvxtest::writeFile((folder / "pebCoinUserData.json").string(), "{\"data\": [{\"offer_data\": \"short\"}]}");
    // Capturing starts before the backend does; otherwise the message could be logged before
    // anyone listens.
    tvxtest::LogCapture log;
    Backend* broken = fresh();
    EXPECT_TRUE(
        waitFor([&] { return log.contains(XLOG_MODULE_PLR, "Failed to parse pebcoin user data from file. exc"); }));
    // A failed load leaves an empty list and still an intro object, so readers of the intro data
    // do not meet null.
    EXPECT_EQ(broken->pPebcoinUserRewardsCount(), 0);
    EXPECT_TRUE(broken->pPebcoinIntroData() != nullptr);
}

TEST_F(CurrencyTest, SigninOfferIsDroppedOnceTheCurrencyAccountIsSignedIn) {
    fetch(backend, reply("r1", "T", {offer("PEBCOIN_LOGIN", "login"), offer("PEBCOIN_IAP", "buy")}), 0);
    ASSERT_TRUE(waitFor([&] { return backend->pPebcoinUserRewardsCount() == 2; }));
    // The flag comes before the removal, as in a real sign-in. The list then goes from login and
    // buy to buy alone, with one change signal.
    confSetInstanceBool("pebcoin_signin_completed", true);
    int changes = 0;
    QObject::connect(backend, &LumioBackend::pebcoinUserRewardsCountChanged, [&] { ++changes; });
    backend->removePebcoinLoginOffer();
    EXPECT_EQ(offerIds(backend), std::vector<std::string>{"buy"});
    EXPECT_EQ(changes, 1);
    // A later apply while signed in never lists it.
    fetch(backend, reply("r2", "T2", {offer("PEBCOIN_LOGIN", "login"), offer("PEBCOIN_IAP", "more")}), 1);
    // The reply held login and more. Seeing only the second shows that the filter also works while
    // a reply is applied, not just in removePebcoinLoginOffer.
    ASSERT_TRUE(waitFor([&] { return offerIds(backend) == std::vector<std::string>{"more"}; }));
}

TEST_F(CurrencyTest, ImagesAreCachedUnderPlainNamesInsideTheCurrencyFolder) {
    const std::string base = cldtest::base();
    // Answered after 300 ms, which keeps the first download open long enough that a second one for
    // the same address would show up in the count below.
    cldtest::setRule("/img/coin.png", {200, "PNG1", {}, 300, ""});
    cldtest::setRule("/img/evil.png", {200, "PNG2"});
    // The cloud's offer id becomes part of the name: one with slashes must not lead out of the folder.
    boost::json::array offers{offer("PEBCOIN_IAP", "a", base + "/img/coin.png"),
                              offer("PEBCOIN_IAP", "../../../b", base + "/img/evil.png"),
                              offer("PEBCOIN_IAP", "a", base + "/img/coin.png")};
    fetch(backend, reply("r1", "T", offers), 0);
    ASSERT_TRUE(waitFor([&] { return backend->pPebcoinUserRewardsCount() == 3; }));
    // The icon is a file URL once the image is cached; this turns it back into a path.
    const auto icon = [&](int i) {
        return QUrl(static_cast<PebcoinOfferData*>(backend->pPebcoinUserRewards()[i])->pRewardIcon()).toLocalFile();
    };
    // The name is made of the offer's type, its id and the last part of the image address:
    // PEBCOIN_IAP, a and coin.png.
    EXPECT_EQ(fs::path(icon(0).toStdString()), folder / "PEBCOIN_IAP_a_coin.png");
    // Offers 0 and 2 share id and address, so they share the file too.
    EXPECT_EQ(icon(2), icon(0));
    EXPECT_EQ(tvxtest::readFile(icon(0).toStdString()), "PNG1");
    // A name that would leave the folder is replaced by a hash of its address.
    EXPECT_EQ(fs::path(icon(1).toStdString()).parent_path(), folder);
    EXPECT_THAT(icon(1).toStdString(), testing::HasSubstr("image-"));
    // No partial files are left beside the images; one fetch served both offers.
    int files = 0;
    for (const auto& e : fs::directory_iterator(folder)) files += e.is_regular_file();
    EXPECT_EQ(files, 3);  // the reply and two images
    EXPECT_EQ(requestsTo("/img/coin.png").size(), 1u);

    // An empty second member means that the name must not be used as it stands. Separators, dot
    // names and a name of 300 characters are turned down; a.png is kept.
    const std::pair<std::string, std::string> names[] = {
        {"a.png", "a.png"}, {"..", ""}, {".", ""}, {"x/y.png", ""}, {"x\\y.png", ""}, {std::string(300, 'n'), ""}};
    for (const auto& [name, expected] : names) {
        const fs::path p = lumioPebcoinImagePath(folder, "https://h/x", name);
        // Holds for each row: whatever the name, the image lands directly in the folder.
        EXPECT_EQ(p.parent_path(), folder) << name;
        if (!expected.empty()) {
            EXPECT_EQ(p.filename(), expected);
        }
    }
    // Without a name the result is the folder itself, not a file in it.
    EXPECT_EQ(lumioPebcoinImagePath(folder, "https://h/", ""), folder);
}

TEST_F(CurrencyTest, ASilentImageHostCostsOneTimeOutForTheWholeReply) {
    // Four addresses on the foreign host accept the request and never answer.
    for (int i = 0; i < 4; ++i) cldtest::setRule("/silent/" + std::to_string(i) + ".png", {200, "", {}, 0, "hang"});
    std::vector<std::pair<std::string, std::string>> images;
    for (int i = 0; i < 4; ++i)
        images.emplace_back(cldtest::foreignBase() + "/silent/" + std::to_string(i) + ".png", "s" + std::to_string(i));
    const auto start = std::chrono::steady_clock::now();
    // One deadline is shared by all four downloads. Waiting 1.5 seconds for each in turn would
    // take six; with the shared deadline the call ends after about 1.5.
    const auto paths = backend->downloadPebcoinImages(images, start + 1500ms);
    const auto took = std::chrono::steady_clock::now() - start;
    // The lower limit, with 100 ms of slack, shows that the call really waited; the upper one lies
    // at two time-outs, so even a second full wait would fail the case.
    EXPECT_GE(took, 1400ms);
    EXPECT_LT(took, 3000ms);
    ASSERT_EQ(paths.size(), 4u);
    // Each image still gets a path, but no file, not even a partial one, may stand there.
    for (const std::string& p : paths) EXPECT_FALSE(fs::exists(p));
}

// ---- Claims and guest rewards ----

const char* const kWon =
    R"({"success":true,"data":{"success_title":"Nice","success_description":"You won","pebcoin_amount_won":25,)"
    R"("rewards_won":{"pebcoin":{"description":"25 coins"},"sweepstake":[{"description":"t1"},{"description":"t2"}]}}})";

TEST_F(CurrencyTest, PurchaseSignedOutIsRememberedAndOnlyItsGuestRewardIsAsked) {
    // The account is signed out after SetUp, so the purchase goes to the guest address and no
    // claim is sent.
    cldtest::setRule(kGuest, json(kWon));
    backend->checkAndClaimPebcoinReward("PEBCOIN_IAP", 4.99, "com.game", "play", "order-1", R"({"p":1})");
    ASSERT_TRUE(waitFor([] { return !qml("fShowPebcoinIapRewardDialog").empty(); }));
    const auto call = qml("fShowPebcoinIapRewardDialog")[0];
    // "true" is the outcome, followed by the reward as describe writes it: 25 won, one pebcoin
    // entry and two sweepstake entries.
    EXPECT_EQ(call.args, (std::vector<std::string>{"true", "Nice|You won|25|pebcoin:,sweepstake:,sweepstake:"}));
    ASSERT_EQ(requestsTo(kGuest).size(), 1u);
    // The extra data travels as a string, so its inner quotes are escaped, while the amount stays
    // a number.
    EXPECT_EQ(payload(requestsTo(kGuest)[0]),
              R"({"offer_type" : "PEBCOIN_IAP","lumio_order_id" : "order-1","transaction_amount" : 4.99,)"
              R"("iap_source" : "play","extraData" : "{\"p\":1}","app_package" : "com.game"})");
    EXPECT_TRUE(requestsTo(kClaim).empty());
    // The purchase waits here for a later sign-in claim, although its guest reward has already
    // been shown.
    ASSERT_EQ(backend->pendingPebcoinClaims().size(), 1u);
    ASSERT_TRUE(waitFor([] { return !stats("pebcoin_guest_reward").empty(); }));
    // The third field is the outcome. The fourth, empty here, holds the amount won in the claim
    // statistics.
    EXPECT_EQ(stats("pebcoin_guest_reward")[0],
              R"(PEBCOIN_IAP|com.game|true||{"user_id" : "lu-1","lumio_email" : "lu@x.test"})");

    // The feature switch off: nothing at all for a purchase; the sign-in's claim, which a window
    // waits for, is answered as failed without a request.
    confSetBool("tvx.feature.pebcoin", false);
    backend->checkAndClaimPebcoinReward("PEBCOIN_IAP", 1, "com.game", "play", "order-2", "");
    backend->checkAndClaimPebcoinReward("PEBCOIN_LOGIN");
    ASSERT_TRUE(waitFor([] { return !qml("fShowPebcoinSigninRewardDialog").empty(); }));
    EXPECT_EQ(qml("fShowPebcoinSigninRewardDialog")[0].args[0], "false");
    // Time for an unwanted request to reach the server before the counts are checked.
    tvxtest::pumpUntil([] { return false; }, 300ms);
    EXPECT_EQ(requestsTo(kGuest).size(), 1u);
    EXPECT_TRUE(requestsTo(kClaim).empty());
    // Still one: order-2, made while the feature was off, was not remembered either.
    EXPECT_EQ(backend->pendingPebcoinClaims().size(), 1u);
}

TEST_F(CurrencyTest, SigninClaimTakesThePendingPurchasesAndOnlyAConfirmedClaimDropsThem) {
    cldtest::setRule(kGuest, json(R"({"success":true})"));
    // Both purchases are made while signed out, so they collect in the pending list in this order.
    backend->checkAndClaimPebcoinReward("PEBCOIN_IAP", 1, "com.a", "play", "o-1", "");
    backend->checkAndClaimPebcoinReward("PEBCOIN_IAP", 2, "com.b", "play", "o-2", "");
    ASSERT_TRUE(waitFor([] { return qml("fShowPebcoinIapRewardDialog").size() == 2; }));
    // Set only after both purchases; had it been set earlier, they would have been claimed at once
    // and nothing would be pending.
    confSetInstanceBool("pebcoin_signin_completed", true);

    // A refused claim keeps the purchases for the next one.
    cldtest::setRule(kClaim, json(R"({"success":false,"data":{"pebcoin_amount_won":5}})"));
    backend->checkAndClaimPebcoinReward("PEBCOIN_LOGIN");
    ASSERT_TRUE(waitFor([] { return qml("fShowPebcoinSigninRewardDialog").size() == 1; }));
    // The reply names an amount, but its success member decides what the window is told.
    EXPECT_EQ(qml("fShowPebcoinSigninRewardDialog")[0].args[0], "false");
    EXPECT_EQ(backend->pendingPebcoinClaims().size(), 2u);

    // Five thousand million does not fit a 32-bit int. The amount is held at the largest one,
    // 2147483647, instead of wrapping round.
    cldtest::setRule(kClaim, json(R"({"success":true,"data":{"pebcoin_amount_won":5000000000}})"));
    backend->checkAndClaimPebcoinReward("PEBCOIN_LOGIN");
    ASSERT_TRUE(waitFor([] { return qml("fShowPebcoinSigninRewardDialog").size() == 2; }));
    EXPECT_EQ(qml("fShowPebcoinSigninRewardDialog")[1].args,
              (std::vector<std::string>{"true", "||2147483647|", "true"}));
    const auto claims = requestsTo(kClaim);
    ASSERT_EQ(claims.size(), 2u);
    // The second claim is checked, the one sent after the refusal, to show that the purchases went
    // along again.
    const boost::json::value sent = boost::json::parse(payload(claims[1]));
    EXPECT_EQ(xjsonGetString(sent, "access_token"), "tok-1");
    EXPECT_EQ(xjsonGetString(sent, "lumio_email"), "lu@x.test");
    const auto& offers = sent.at("offers_to_claim").as_array();
    // The sign-in itself comes first, then the two remembered purchases in the order they were
    // made.
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[0].at("offer_type").as_string(), "PEBCOIN_LOGIN");
    EXPECT_EQ(offers[1].at("lumio_order_id").as_string(), "o-1");
    EXPECT_EQ(offers[2].at("lumio_order_id").as_string(), "o-2");
    EXPECT_TRUE(backend->pendingPebcoinClaims().empty());
    ASSERT_TRUE(waitFor([] { return stats("pebcoin_claim_reward_completed").size() == 2; }));
    // The first 35 characters cover the four arguments and the start of the payload: 13 for the
    // type, 2 separators, 4 for true, 1 separator, 10 for the amount, 1 separator and 4 of the
    // JSON.
    EXPECT_EQ(stats("pebcoin_claim_reward_completed")[1].substr(0, 35), "PEBCOIN_LOGIN||true|2147483647|{\"us");

    // Signed in, a purchase is claimed at once and never waits in the list.
    cldtest::setRule(kClaim, json(kWon));
    backend->checkAndClaimPebcoinReward("PEBCOIN_IAP", 3, "com.c", "play", "o-3", "");
    ASSERT_TRUE(waitFor([] { return qml("fShowPebcoinIapRewardDialog").size() == 3; }));
    EXPECT_TRUE(backend->pendingPebcoinClaims().empty());
}

// The requests a window waits for, each with the QML function that answers it.
struct Waiting {
    // name labels the trace, path picks the scripted answer, and answer names the QML function
    // whose calls are counted.
    const char* name;
    const char* path;
    const char* answer;
    std::function<void(LumioBackend*)> send;
};
// The cases that loop over these need a signed-in account, since only then does the second entry
// go to the claim address. The guest reward is asked for directly, because the signed-in purchase
// would not lead to it.
std::vector<Waiting> waitingRequests() {
    return {
        {"sign-in claim", kClaim, "fShowPebcoinSigninRewardDialog",
         [](LumioBackend* b) { b->checkAndClaimPebcoinReward("PEBCOIN_LOGIN"); }},
        {"purchase claim", kClaim, "fShowPebcoinIapRewardDialog",
         [](LumioBackend* b) { b->checkAndClaimPebcoinReward("PEBCOIN_IAP", 1, "com.a", "play", "o-1", ""); }},
        {"guest reward", kGuest, "fShowPebcoinIapRewardDialog",
         [](LumioBackend* b) { b->checkPebcoinGuestReward("PEBCOIN_IAP", 1, "com.a", "play", "o-1", ""); }},
        {"gift card", kGift, "fShowPebcoinRedeemGiftCardDialog",
         [](LumioBackend* b) { b->redeemPebcoinGiftCard("CODE-1"); }},
    };
}

TEST_F(CurrencyTest, EveryWaitingRequestRefusedWithA401CompletesOnceWhateverTheRefreshDoes) {
    // Signed in, so that the purchase claim goes to the path its entry names.
    confSetInstanceBool("pebcoin_signin_completed", true);
    struct Refresh {
        const char* name;
        cldtest::Rule rule;
        bool storeFails;  // the new token cannot be written
        // The expected end: true means that the request is sent again and succeeds, false that the
        // window is told of a failure after the first 401.
        bool refreshed;
    };
    const Refresh refreshes[] = {
        {"success", json(R"({"success":true,"token":"tok-2"})"), false, true},
        {"success false", json(R"({"success":false})"), false, false},
        {"unreadable body", json("{not json"), false, false},
        {"store write fails", json(R"({"success":true,"token":"tok-2"})"), true, false},
        {"network error", {200, "", {}, 0, "close"}, false, false},
        {"5xx", json("", 503), false, false},
        // Unanswered for good: its waiters fail at the bound, and the next 401 starts a refresh of its own.
        {"no answer", {200, "", {}, 0, "hang"}, false, false},
    };
    // One second, so that the refresh without an answer ends well inside waitFor's ten seconds.
    LumioCommunication::setRefreshBound(1000);
    const std::string store = LumioTokenStore::path();
    // Seven refresh outcomes with four requests each make 28 rounds. What one leaves behind must
    // not reach the next, so the rules, the store and the recorded calls are set up again inside
    // the loop.
    for (const Refresh& r : refreshes) {
        for (const Waiting& w : waitingRequests()) {
            SCOPED_TRACE(std::string(r.name) + " / " + w.name);
            // Each setting starts its sequence anew (a clear would let the same one run on).
            cldtest::setRuleSequence(w.path, {json("", 401), json(kWon)});
            cldtest::setRule(kToken, r.rule);
            // A round with storeFails leaves the file at 0644. The mode has to be put back before
            // the tokens are written, or this set would be refused as well.
            ASSERT_EQ(chmod(store.c_str(), 0600), 0);
            LumioTokenStore::resetCache();
            ASSERT_EQ(LumioTokenStore::set(
                          {{"tvx.instance.Pie64_2.token", "tok-1"}, {"tvx.instance.Pie64_2.refresh_token", "r-1"}}),
                      0);
            // Others may read it: the store refuses to write there.
            if (r.storeFails) {
                ASSERT_EQ(chmod(store.c_str(), 0644), 0);
            }
            {
                // Empties the recorded calls, so the one answer counted below belongs to this
                // round.
                std::lock_guard lock(g_mutex);
                g_qml.clear();
            }
            // Both counts go on growing through the rounds, so the checks below use the
            // difference.
            const size_t sentBefore = requestsTo(w.path).size(), tokensBefore = requestsTo(kToken).size();
            w.send(backend);
            ASSERT_TRUE(waitFor([&] { return !qml(w.answer).empty(); }));
            // A second answer would come within the time of one more round trip.
            tvxtest::pumpUntil([] { return false; }, 500ms);
            // The heart of the case: none means a window that waits for ever, two a window that is
            // answered twice.
            ASSERT_EQ(qml(w.answer).size(), 1u);
            EXPECT_EQ(qml(w.answer)[0].args[0], r.refreshed ? "true" : "false");
            // After a refresh there are two requests, the refused one and its resend; without one
            // the first stays alone.
            EXPECT_EQ(requestsTo(w.path).size() - sentBefore, r.refreshed ? 2u : 1u);
            // One refresh (the network layer itself may try a closed connection again).
            if (r.rule.mode != "close") {
                EXPECT_EQ(requestsTo(kToken).size() - tokensBefore, 1u);
            }
        }
    }
    // The bound holds for the whole process, so later cases would otherwise run with one second.
    LumioCommunication::setRefreshBound(20000);
    ASSERT_EQ(chmod(store.c_str(), 0600), 0);
}

// The request itself unanswered: the cloud client has no time-out, so the bound ends it, once.
TEST_F(CurrencyTest, EveryWaitingRequestWithoutAnAnswerInTimeEndsOnceFailed) {
    confSetInstanceBool("pebcoin_signin_completed", true);
    // The refresh would succeed if it were asked for, so the count of 0 below shows that none was
    // started, not that one failed.
    cldtest::setRule(kToken, json(R"({"success":true,"token":"tok-2"})"));
    struct Late {
        const char* name;
        cldtest::Rule rule;
        // With the bound at 300 ms and the answer at 900 ms, a further second after the failure
        // reaches to about 1300 ms, past the late answer.
        std::chrono::milliseconds settle;  // past the late answer
    };
    const Late lates[] = {
        // A success after the bound is not shown: the window already has its failure.
        {"success after the bound", {200, kWon, {}, 900, ""}, 1000ms},
        // Nor does a 401 after it start a refresh and a resend for a request already ended.
        {"401 after the bound", {401, "", {}, 900, ""}, 1000ms},
        // Last: each leaves a connection open for good.
        {"no answer", {200, "", {}, 0, "hang"}, 300ms},
    };
    // Far below the answer's delay, so the bound comes first in each round.
    lumioSetCurrencyRequestBound(300);
    for (const Late& l : lates) {
        for (const Waiting& w : waitingRequests()) {
            SCOPED_TRACE(std::string(l.name) + " / " + w.name);
            cldtest::setRule(w.path, l.rule);
            {
                std::lock_guard lock(g_mutex);
                g_qml.clear();
            }
            const size_t sentBefore = requestsTo(w.path).size(), tokensBefore = requestsTo(kToken).size();
            w.send(backend);
            ASSERT_TRUE(waitFor([&] { return !qml(w.answer).empty(); }));
            tvxtest::pumpUntil([] { return false; }, l.settle);
            ASSERT_EQ(qml(w.answer).size(), 1u);
            EXPECT_EQ(qml(w.answer)[0].args[0], "false");
            // The gift card's function takes its message as a second argument, and a time-out must
            // ask for another try instead of calling the code invalid.
            if (std::string(w.path) == kGift) {
                EXPECT_EQ(qml(w.answer)[0].args[1], "Something went wrong. Please try again.");
            }
            // Running out of time does not send the request again.
            EXPECT_EQ(requestsTo(w.path).size() - sentBefore, 1u);
            EXPECT_EQ(requestsTo(kToken).size() - tokensBefore, 0u);
        }
    }
    // Put back for the cases that follow, since this bound too is process-wide.
    lumioSetCurrencyRequestBound(25000);
}

TEST_F(CurrencyTest, ACloudThatKeepsRefusingGetsOneResendAfterOneRefresh) {
    confSetInstanceBool("pebcoin_signin_completed", true);
    cldtest::setRule(kToken, json(R"({"success":true,"token":"tok-2"})"));
    for (const Waiting& w : waitingRequests()) {
        SCOPED_TRACE(w.name);
        // A plain rule, not a sequence: the resend with the new token is refused as well, which is
        // where an endless loop could begin.
        cldtest::setRule(w.path, json("", 401));
        {
            std::lock_guard lock(g_mutex);
            g_qml.clear();
        }
        const size_t sentBefore = requestsTo(w.path).size(), tokensBefore = requestsTo(kToken).size();
        w.send(backend);
        ASSERT_TRUE(waitFor([&] { return !qml(w.answer).empty(); }));
        // Leaves time for a third request or a second refresh to show up.
        tvxtest::pumpUntil([] { return false; }, 800ms);
        EXPECT_EQ(qml(w.answer).size(), 1u);
        EXPECT_EQ(qml(w.answer)[0].args[0], "false");
        // The first request and one resend, with a single refresh between them.
        EXPECT_EQ(requestsTo(w.path).size() - sentBefore, 2u);
        EXPECT_EQ(requestsTo(kToken).size() - tokensBefore, 1u);
    }
    // The user data has no window: it stops after its one resend all the same.
    cldtest::setRule(kUserData, json("", 401));
    const size_t before = requestsTo(kUserData).size(), tokensBefore = requestsTo(kToken).size();
    tvxtest::LogCapture log;
    backend->getPebcoinUserData();
    // With no window to answer, the log line is the sign that the request has been given up.
    ASSERT_TRUE(waitFor([&] { return log.contains(XLOG_MODULE_PLR, "refused again after a token refresh"); }));
    tvxtest::pumpUntil([] { return false; }, 800ms);
    EXPECT_EQ(requestsTo(kUserData).size() - before, 2u);
    EXPECT_EQ(requestsTo(kToken).size() - tokensBefore, 1u);
}

TEST_F(CurrencyTest, ClaimRefusedWithA401CompletesOnceAfterItsRetry) {
    confSetInstanceBool("pebcoin_signin_completed", true);
    // The refusal must not reach the window: one answer is expected, that of the resend.
    cldtest::setRuleSequence(kClaim, {json("", 401), json(kWon)});
    cldtest::setRule(kToken, json(R"({"success":true,"token":"tok-2"})"));
    backend->checkAndClaimPebcoinReward("PEBCOIN_IAP", 1, "com.a", "play", "o-1", "");
    ASSERT_TRUE(waitFor([] { return !qml("fShowPebcoinIapRewardDialog").empty(); }));
    tvxtest::pumpUntil([] { return false; }, 300ms);
    ASSERT_EQ(qml("fShowPebcoinIapRewardDialog").size(), 1u);
    EXPECT_EQ(qml("fShowPebcoinIapRewardDialog")[0].args[0], "true");
    const auto claims = requestsTo(kClaim);
    ASSERT_EQ(claims.size(), 2u);
    // The resend has to carry the new token; sending the old payload once more would be refused
    // again.
    EXPECT_EQ(xjsonGetString(boost::json::parse(payload(claims[1])), "access_token"), "tok-2");
}

TEST_F(CurrencyTest, ARewardReplyWithoutSuccessIsASuccessAndOneOfAnotherKindIsUnreadable) {
    confSetInstanceBool("pebcoin_signin_completed", true);
    // A missing success counts as true, even in an empty object. A success that is not a boolean,
    // or a reply that is not an object, is shown as a failure.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"data":{"success_title":"T","pebcoin_amount_won":5}})", "true"},
        {R"({})", "true"},
        {R"({"success":"yes","data":{"pebcoin_amount_won":5}})", "false"},
        {R"([])", "false"},
    };
    for (const auto& [body, shown] : cases) {
        {
            // Cleared for each body, because the wait ends at the first recorded answer and the
            // check reads entry 0.
            std::lock_guard lock(g_mutex);
            g_qml.clear();
        }
        cldtest::setRule(kClaim, json(body));
        backend->checkAndClaimPebcoinReward("PEBCOIN_LOGIN");
        ASSERT_TRUE(waitFor([] { return !qml("fShowPebcoinSigninRewardDialog").empty(); })) << body;
        EXPECT_EQ(qml("fShowPebcoinSigninRewardDialog")[0].args[0], shown) << body;
    }
}

TEST_F(CurrencyTest, SigninClaimWaitsUpToTwoSecondsForTheEmail) {
    confSetInstanceBool("pebcoin_signin_completed", true);
    cldtest::setRule(kClaim, json(R"({"success":true})"));
    // Without an address the claim has something to wait for; SetUp would have given it one.
    confSetInstanceString("lumio_email", "");
    auto start = std::chrono::steady_clock::now();
    backend->checkAndClaimPebcoinReward("PEBCOIN_LOGIN");
    ASSERT_TRUE(waitFor([] { return requestsTo(kClaim).size() == 1; }));
    // 100 ms of slack below the two seconds. The claim is then sent all the same, with an empty
    // address.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 1900ms);
    EXPECT_EQ(xjsonGetString(boost::json::parse(payload(requestsTo(kClaim)[0])), "lumio_email"), "");

    start = std::chrono::steady_clock::now();
    backend->checkAndClaimPebcoinReward("PEBCOIN_LOGIN");
    // Gives the claim time to begin its wait, so that the wake-up is tested and not an address
    // that was there from the start.
    std::this_thread::sleep_for(200ms);
    {
        LumioEmailCondition& c = lumioEmailCondition();
        {
            // The address changes under the mutex that goes with the condition, so a waiter cannot
            // look at the old value and then miss the notification.
            std::lock_guard lock(c.mutex);
            confSetInstanceString("lumio_email", "late@x.test");
        }
        c.condition.notify_all();
    }
    ASSERT_TRUE(waitFor([] { return requestsTo(kClaim).size() == 2; }));
    // Well under two seconds, the 200 ms sleep included, so the notification ended the wait and
    // not the time-out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
    EXPECT_EQ(xjsonGetString(boost::json::parse(payload(requestsTo(kClaim)[1])), "lumio_email"), "late@x.test");
}

TEST_F(CurrencyTest, OfferActions) {
    // Has to exist before the first action, which looks the package up. com.have is in it, com.new
    // is not.
    g_cache = new Cache();
    g_cache->apps["com.have"] = AppcAppInfo{};
    g_cache->apps["com.have"].activity = "com.have/.Main";
    struct Case {
        const char* offerType;
        const char* actionType;
        const char* package;
        std::vector<std::string> guest;
    };
    // A package in the cache is launched, another goes to the store that fits the action type.
    // InstallCDN is tracked first in both cases, and an unknown action makes no guest call.
    const Case cases[] = {
        {"PEBCOIN_IAP", "InstallPlay", "com.have", {"launch(com.have,com.have/.Main)"}},
        {"PEBCOIN_IAP", "InstallPlay", "com.new", {"store(com.android.vending,com.new,PlayStorePebcoinOfferBanner,)"}},
        {"PEBCOIN_IAP",
         "InstallCDN",
         "com.have",
         {"track(com.have,GameCenterPebcoinOfferBanner,36)", "launch(com.have,com.have/.Main)"}},
        {"PEBCOIN_IAP",
         "InstallCDN",
         "com.new",
         {"track(com.new,GameCenterPebcoinOfferBanner,36)",
          "store(com.tarvix.gamecenter,com.new,GameCenterPebcoinOfferBanner,extras)"}},
        {"PEBCOIN_IAP", "Other", "com.new", {}},
    };
    for (const Case& c : cases) {
        {
            std::lock_guard lock(g_mutex);
            g_guest.clear();
        }
        backend->handleRewardActionClicked(c.offerType, c.actionType, c.package);
        // Checked without a wait: the guest calls are made before handleRewardActionClicked
        // returns. The comparison covers their order too.
        EXPECT_EQ(guestCalls(), c.guest) << c.actionType << " " << c.package;
    }
}

// ---- Gift cards and statistics ----

TEST_F(CurrencyTest, GiftCardTable) {
    g_cache = new Cache();
    // Added in reverse order on purpose: the map sorts by package, so com.alpha comes first in the
    // installed_apps field checked below.
    g_cache->apps["com.zeta"].installDate = "01.01.2025";
    g_cache->apps["com.alpha"].installDate = "02.02.2025";
    confSetString("tvx.install_date", "05/05/2025");
    struct Case {
        cldtest::Rule rule;
        std::vector<std::string> shown;
        // The start of the statistics line: the outcome and the reason the cloud gave, empty when
        // it gave none.
        std::string stat;  // arg1|arg2
    };
    // A missing success counts as true, a number in its place as a failure. Without a msg the
    // default text is passed on, even beside "true"; an HTTP error has a text of its own.
    const Case cases[] = {
        {json(R"({"success":true})"), {"true", "This gift card code is invalid or expired."}, "true|"},
        {json(R"({"success":false,"msg":"Already used","reason":"used"})"), {"false", "Already used"}, "false|used"},
        {json(R"({"success":false})"), {"false", "This gift card code is invalid or expired."}, "false|"},
        {json(R"({"msg":"?"})"), {"true", "This gift card code is invalid or expired."}, "true|"},
        {json(R"({})"), {"true", "This gift card code is invalid or expired."}, "true|"},
        {json(R"({"success":1})"), {"false", "This gift card code is invalid or expired."}, "false|"},
        {json("", 500), {"false", "Something went wrong. Please try again."}, "false|"},
    };
    int n = 0;
    for (const Case& c : cases) {
        cldtest::setRule(kGift, c.rule);
        backend->redeemPebcoinGiftCard("CODE-" + QString::number(n));
        // From here on n is the number of codes sent, so the counts are compared with n and the
        // code just sent is CODE- with n - 1.
        ++n;
        ASSERT_TRUE(waitFor([&] { return int(qml("fShowPebcoinRedeemGiftCardDialog").size()) == n; }));
        EXPECT_EQ(qml("fShowPebcoinRedeemGiftCardDialog").back().args, c.shown) << n;
        ASSERT_TRUE(waitFor([&] { return int(stats("pebcoin_redeem_gift_code").size()) == n; }));
        const std::string s = stats("pebcoin_redeem_gift_code").back();
        // The compared part includes the separator after the reason: "false|" is checked as
        // "false||", so a line with the reason "used" would not pass for it.
        EXPECT_EQ(s.substr(0, c.stat.size() + 1), c.stat + "|") << n;
        EXPECT_THAT(s, testing::HasSubstr(R"("encrypted_arg" : "CODE-)" + std::to_string(n - 1) + "\""));
    }
    const cldtest::Recorded first = requestsTo(kGift)[0];
    EXPECT_EQ(form(first, "source"), "loftplayer");
    EXPECT_EQ(form(first, "installed_apps"), R"([{"com.alpha" : "02.02.2025"},{"com.zeta" : "01.01.2025"}])");
    EXPECT_EQ(form(first, "player_install_date"), "05/05/2025");
    // The first request belongs to n at 0, hence CODE-0.
    EXPECT_EQ(payload(first), R"({"access_token" : "tok-1","lumio_email" : "lu@x.test","gift_code" : "CODE-0"})");
    // The code reaches the statistics only enciphered.
    for (const cldtest::Recorded& r : requestsTo(kStats)) EXPECT_EQ(r.body.indexOf("CODE-"), -1);

    // A 401 is never "invalid": a refresh that fails asks the user to try again, once.
    cldtest::setRule(kGift, json("", 401));
    cldtest::setRule(kToken, json("", 503));
    backend->redeemPebcoinGiftCard("CODE-R");
    // One more than the table's rows; the wait is for the single answer to CODE-R.
    ASSERT_TRUE(waitFor([&] { return int(qml("fShowPebcoinRedeemGiftCardDialog").size()) == n + 1; }));
    EXPECT_EQ(qml("fShowPebcoinRedeemGiftCardDialog").back().args,
              (std::vector<std::string>{"false", "Something went wrong. Please try again."}));

    // The switch off: no request, and the window is answered at once.
    confSetBool("tvx.feature.pebcoin", false);
    // Taken after the 401 request, so an equal count at the end means that CODE-OFF never left the
    // player.
    const size_t sent = requestsTo(kGift).size();
    backend->redeemPebcoinGiftCard("CODE-OFF");
    ASSERT_TRUE(waitFor([&] { return int(qml("fShowPebcoinRedeemGiftCardDialog").size()) == n + 2; }));
    EXPECT_EQ(qml("fShowPebcoinRedeemGiftCardDialog").back().args,
              (std::vector<std::string>{"false", "Something went wrong. Please try again."}));
    // Time for a late request or a second answer to appear before both counts are checked.
    tvxtest::pumpUntil([] { return false; }, 300ms);
    EXPECT_EQ(requestsTo(kGift).size(), sent);
    EXPECT_EQ(int(qml("fShowPebcoinRedeemGiftCardDialog").size()), n + 2);
}

TEST_F(CurrencyTest, StatisticsAndRequestsGoOnlyToAnHttpsCloud) {
    // Off at first, to show that statistics are sent whether or not the feature is on.
    confSetBool("tvx.feature.pebcoin", false);
    backend->sendPebcoinStats("topbar_pebcoin_clicked");
    backend->sendPebcoinStats("pebcoin_offer_clicked", "id-1", "com.a", "", "", "secret");
    // Waits for both events, since the order in which the two requests arrive is not fixed.
    ASSERT_TRUE(waitFor(
        [] { return stats("pebcoin_offer_clicked").size() == 1 && stats("topbar_pebcoin_clicked").size() == 1; }));
    // Without an extra argument the payload holds the two account fields alone; with one,
    // encrypted_arg is added behind them.
    EXPECT_EQ(stats("topbar_pebcoin_clicked")[0], R"(||||{"user_id" : "lu-1","lumio_email" : "lu@x.test"})");
    EXPECT_EQ(stats("pebcoin_offer_clicked")[0],
              R"(id-1|com.a|||{"user_id" : "lu-1","lumio_email" : "lu@x.test","encrypted_arg" : "secret"})");

    confSetBool("tvx.feature.pebcoin", true);
    const std::string cloud = confGetString("tvx.tarvix_cloud_url");
    // The same server by plain http, so the scheme is what the player has to object to.
    confSetString("tvx.tarvix_cloud_url", "http://127.0.0.1:" + std::to_string(cldtest::port()));
    tvxtest::LogCapture log;
    backend->getPebcoinUserData();
    backend->sendPebcoinStats("pebcoin_help_clicked");
    backend->redeemPebcoinGiftCard("CODE-H");
    // Put back right after the calls, which shows that the address is checked during each call and
    // not later.
    confSetString("tvx.tarvix_cloud_url", cloud);
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "not an https address"));
    // Checked without a wait: the gift card's window is answered within the call when the address
    // is refused.
    EXPECT_EQ(qml("fShowPebcoinRedeemGiftCardDialog").size(), 1u);
    tvxtest::pumpUntil([] { return false; }, 300ms);
    EXPECT_TRUE(requestsTo(kUserData).empty());
    EXPECT_TRUE(stats("pebcoin_help_clicked").empty());
}

}  // namespace
