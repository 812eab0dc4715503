// Click actions and boot promotions against the scripted cloud (cld_server.py) and the
// simulated guest's call reader, with real files in a temporary data folder. The boot
// screen's QML calls, the app cache and the store page are recording fakes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <QUuid>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "CldTestSupport.h"
#include "LogCapture.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "appc/Appc.h"
#include "conf/Conf.h"
#include "gmsg/GcallCalls.h"
#include "guest/GuestCallMachine.h"
#include "plr/PlrBootPromotions.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrPromotions.h"
#include "plr/PlrWindow.h"
#include "ui/UiLinks.h"
#include "utl/UtlDirs.h"
#include "xpl/Xpl.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

// ---- Recording fakes: the boot screen's calls, the app cache, the store page ----
namespace {
// The mutex covers g_calls, so a fake may record on one thread while a test polls on another.
std::mutex g_callsMutex;
std::vector<std::string> g_calls;
void record(const std::string& line) {
    std::lock_guard lock(g_callsMutex);
    g_calls.push_back(line);
}
// Hands out a copy made under the lock, so a wait condition can compare the whole list while
// further calls are still being appended.
std::vector<std::string> calls() {
    std::lock_guard lock(g_callsMutex);
    return g_calls;
}
void clearCalls() {
    std::lock_guard lock(g_callsMutex);
    g_calls.clear();
}

// Stands in for the installed-app cache. A package missing from the map gives -1 and leaves `out`
// untouched; a known one gives 0. That result is what separates a direct launch from the store
// page in the perform table.
class FakeApps : public AppcInstance {
public:
    int getUserApp(const std::string& package, AppcAppInfo& out) override {
        auto it = apps.find(package);
        if (it == apps.end()) return -1;
        out = it->second;
        return 0;
    }
    std::map<std::string, AppcAppInfo> getUserApps() override { return apps; }
    std::map<std::string, AppcAppInfo> apps;
};
// Points at the running fixture's apps_ from SetUp to TearDown and is null outside a test, so
// appcGetInstance then returns null.
FakeApps* g_apps = nullptr;
}  // namespace

// These functions stand outside the unnamed namespaces because the code under test links to them
// by name. Inside one they would be separate, local functions and the product's calls would not
// reach them.
AppcInstance* appcGetInstance() { return g_apps; }
void plrLaunchAppStore(const std::string& store, const std::string& package, const std::string& extras,
                       const std::string& source, bool check) {
    // The extras text goes in as it is and may itself hold commas and line breaks, so tests
    // compare lines as text and never split them. A plain one reads
    // "store(com.android.vending,com.out,{},desktop_notification,0)".
    record("store(" + store + "," + package + "," + extras + "," + source + "," + (check ? "1" : "0") + ")");
}
void plrRotateBootPromotion() { record("rotate"); }
void plrClearBootPromotion() { record("clear"); }
void plrSetDefaultAppSpecificBootBanner(const std::string& file, const std::string& title, const std::string& details) {
    // Only the file name is kept, because the folder is a temporary path that differs from run to
    // run.
    record("banner(" + fs::path(file).filename().string() + "," + title + "," + details + ")");
}

namespace {
constexpr int kPlr = XLOG_MODULE_PLR;
// The time is in whole seconds on purpose: Qt::TextDate carries no milliseconds, so a date written
// from kNow and read back is equal to it.
const QDateTime kNow(QDate(2026, 12, 17), QTime(12, 0, 0));

// Text that does not parse gives an empty object here and no error, so a slip in a literal shows
// up as missing members.
QJsonObject object(const char* json) { return QJsonDocument::fromJson(QByteArray(json)).object(); }
// QJsonObject keeps its keys sorted, so equal content gives equal text. Expected literals compared
// with this must list their members in key order.
std::string compact(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(); }

// One machine is built at the first call and shared by the whole run. Its message list carries
// over from earlier steps, so tests note messages().size() first and look only at what follows.
GuestCallMachine& guest() {
    static GuestCallMachine machine;
    return machine;
}

// The guest's launch and link calls since `from`, as "opcode(text,text,...)".
std::vector<std::string> guestCalls(size_t from) {
    // `from` counts messages of every opcode, not the lines returned here, so it has to come from
    // messages().size() and not from an earlier result of this function.
    const auto messages = guest().reader.messages();
    std::vector<std::string> out;
    for (size_t i = from; i < messages.size(); ++i) {
        // Messages of other kinds are skipped, so an expected list stays exact whatever else the
        // guest is sent meanwhile.
        if (messages[i].opcode != GCALL_LaunchActivity && messages[i].opcode != GCALL_LaunchUrl) continue;
        std::string line = std::to_string(messages[i].opcode) + "(";
        for (size_t k = 0; k < messages[i].texts.size(); ++k) line += (k ? "," : "") + messages[i].texts[k];
        out.push_back(line + ")");
    }
    return out;
}

// The id also fills the order and the two texts: "7" gives order "7", "Button 7" and "Message 7".
// The strings are pasted in without escaping, and the payload is inserted unquoted, so it must
// already be a JSON value.
std::string imageJson(const std::string& id, const std::string& url, const std::string& payload) {
    return R"({"id":")" + id + R"(","image_url":")" + url + R"(","button_text":"Button )" + id +
           R"(","promo_button_click_status_text":"Message )" + id + R"(","order":")" + id + R"(","extra_payload":)" +
           payload + "}";
}
// `extra` is pasted in front of the bundle and must bring its own trailing comma. With no images
// the list is still present, as [], which differs from a reply where the member is absent.
std::string replyJson(const std::string& id, const std::vector<std::string>& images, const std::string& extra = "") {
    std::string list;
    for (const std::string& i : images) list += (list.empty() ? "" : ",") + i;
    return R"({"success":true,)" + extra + R"("boot_promotion_obj":{"boot_promotion_id":")" + id +
           R"(","boot_promotion_display_time":3000,"boot_promotion_images":[)" + list + "]}}";
}
// These payloads use the cloud's snake_case member names. Notifications use camelCase names and go
// through a different parser, so the two kinds of text cannot be swapped.
const std::string kGuestUrl = R"({"click_generic_action":"OpenGuestUrl","click_action_value":"https://g.test/a"})";
const std::string kBrowser =
    R"({"click_generic_action":"UserBrowser","click_action_value":"https://b.test/p?q=1","click_action_packagename":"com.b","hash_tags":"#b"})";
const std::string kNone = R"({"click_generic_action":"None"})";
// com.in is the package SetUp puts into the fake app cache, so performing this action launches it
// and does not open the store page.
const std::string kInstall = R"({"click_generic_action":"InstallPlay","click_action_packagename":"com.in"})";

// Gives a test its own folder, an empty promotion state, a fixed clock and fresh recordings, while
// the guest machine and the registry value are shared by the suite. Tests then drive parsing,
// showing, clicking and freeing by hand, and read the outcome from the recorded calls, the
// scripted cloud's request list, the guest's messages, the log and the files.
class PromoTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Static, so the folder named in the registry stays valid for the whole run and not just
        // for this function.
        static tvxtest::TempDir data;
        ASSERT_TRUE(xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", data.path()));
        g_plr->instanceName = "Pie64_2";
        guest().start(TVX_DEVSVC_PATH);
        // The reader takes the machine's driver, so the machine has to be started first.
        guest().reader.start(guest().driver);
    }
    // Two tests also call this halfway through to begin again with an empty state, so it must
    // replace what is there and not add to it. dir_ is not emptied: the failed-download test
    // relies on the files that are already in it.
    void SetUp() override {
        g_apps = &apps_;
        apps_.apps["com.in"] = AppcAppInfo{"com.in", "com.in.Main", "In"};
        log_.emplace();
        clearCalls();
        cldtest::clearRules();
        // Ages are measured against this clock. Fixing it lets the tests sit exactly on the
        // limits, for example 172800 seconds against 172801.
        plrBootPromotionsSetClock([] { return kNow; });
        // Wider than high makes this start "landscape", which a promotions file must match to be
        // loaded. The same numbers go to the cloud as "1280x720".
        g_plr->guestFrameWidth = 1280;
        g_plr->guestFrameHeight = 720;
        // A deferred click turns this off, so it has to be put back before the next case.
        g_plr->homeOnboardingAllowed = true;
        opened_.clear();
        // The opener holds `this`, so TearDown must take it away before the fixture is destroyed.
        uiSetUrlOpener([this](const QUrl& url) { opened_.push_back(url.toString().toStdString()); });
        // A state without the loader: the tests drive each step.
        plrBootPromotionsFree();
        {
            // The state pointer is replaced under the same mutex that guards its contents, so code
            // that takes the lock sees either no state or a complete one.
            XplLock lock(g_plr->bootPromotionMutex);
            g_plr->bootPromotionState = new PlrBootPromotionState;
        }
        // A test that runs plrBootPromotionsInit switches the folder to the instance's own, so it
        // is set anew here.
        plrSetPromotionsDir(dir_.path());
    }
    void TearDown() override {
        // Freeing comes first because it can perform a click that was waiting for the boot. An
        // install action then looks the package up in the app cache, so g_apps must still be set.
        plrBootPromotionsFree();
        plrBootPromotionsSetClock({});
        uiSetUrlOpener({});
        log_.reset();
        g_apps = nullptr;
    }
    bool logged(const std::string& part) { return log_->contains(kPlr, part); }
    fs::path dir() const { return dir_.path(); }
    // Takes the whole reply and not just its inner object. The pointer is null when the parser
    // refuses the bundle.
    std::shared_ptr<PlrBootPromotionBundle> bundleOf(const std::string& json) {
        return plrGetPromotionBundleFromJsonObj(QJsonDocument::fromJson(QByteArray::fromStdString(json)).object());
    }
    // The bundle on screen, its image names taken as present.
    void show(const std::shared_ptr<PlrBootPromotionBundle>& bundle) {
        XplLock lock(g_plr->bootPromotionMutex);
        for (auto& image : bundle->images) image->imageUrl = plrBootPromotionImageFileName(*image);
        g_plr->bootPromotionState->bundle = bundle;
        g_plr->bootPromotionState->currentImage = 0;
    }
    // Not a mere look: a successful call moves the rotation on and adds one to that image's show
    // count, so the number of calls matters to the impression tests.
    std::string next() {
        std::string path, text, message;
        int ms = 0;
        if (plrGetNextBootPromotion(&path, &text, &message, &ms) != 0) return "-1";
        return fs::path(path).filename().string();
    }
    // Needs a state to exist, since the pointer is followed unchecked. The result comes back by
    // value, so a count or an id stays usable after the lock is gone, whereas a returned
    // shared_ptr still refers to the shared bundle.
    template <typename F>
    auto withState(F f) {
        XplLock lock(g_plr->bootPromotionMutex);
        return f(*g_plr->bootPromotionState);
    }
    std::vector<cldtest::Recorded> requestsTo(size_t from, const std::string& path,
                                              std::chrono::milliseconds wait = 300ms) {
        // Other requests (the client's start-up, statistics) may come first: wait for this path.
        const auto until = std::chrono::steady_clock::now() + wait;
        // Polls at least once and returns at the first match, so a second request arriving a
        // little later is not waited for. When no request is expected the full wait is spent,
        // which is why the default is short and callers pass 10s where one must come.
        std::vector<cldtest::Recorded> out;
        do {
            out.clear();
            const auto all = cldtest::requests();
            for (size_t i = from; i < all.size(); ++i)
                if (all[i].path() == path) out.push_back(all[i]);
            if (!out.empty()) break;
            std::this_thread::sleep_for(20ms);
        } while (std::chrono::steady_clock::now() < until);
        return out;
    }
    static std::map<std::string, std::string> form(const cldtest::Recorded& r) {
        std::map<std::string, std::string> out;
        // A key that occurs twice keeps its last value.
        for (const auto& [k, v] : cldtest::formItems(r.body)) out[k] = v;
        return out;
    }
    // A missing or unreadable file comes back as an empty object, so lookups in it then give
    // undefined values and the comparisons fail instead of crashing.
    QJsonObject promotionsFile() {
        return QJsonDocument::fromJson(
                   QByteArray::fromStdString(tvxtest::readFile((dir() / "Promotions.json").string())))
            .object();
    }
    // The reply handled as the cloud sends it, until `done` holds.
    template <typename Done>
    bool replyWith(const std::string& body, Done done) {
        // The rule has to be in place before the request goes out, and it stays until it is
        // replaced or cleared. `done` should be false at this point, otherwise the wait ends
        // before the reply has been handled; that is why callers clear the recorded calls or wait
        // for a log line not yet written.
        cldtest::setRule("/tv3/promotions", {200, QByteArray::fromStdString(body)});
        plrGetPromotionsFromCloudAsync("");
        return tvxtest::pumpUntil(done, 10s);
    }

    FakeApps apps_;
    tvxtest::TempDir dir_;
    std::vector<std::string> opened_;
    // Optional, so that capturing can begin in SetUp and end in TearDown; emplace also starts a
    // fresh capture when SetUp is called again.
    std::optional<tvxtest::LogCapture> log_;
};

// ---- Click actions ----

TEST_F(PromoTest, NotificationParserTable) {
    struct Case {
        const char* json;
        int type;  // -1: no action
        const char* package;
        const char* url;
        const char* query;
    };
    // Without an action word the type is InstallPlay, which needs a package, so "{}" gives
    // nothing. clickActionPackageName wins over packageName (com.c over com.p), but a value of the
    // wrong type there refuses the action and does not fall back. The action words are
    // case-sensitive.
    const Case cases[] = {
        {"{}", -1, "", "", ""},  // InstallPlay without its package
        {R"({"packageName":"com.a","queryParams":"q=1"})", PLR_ACTION_INSTALL_PLAY, "com.a", "", "q=1"},
        {R"({"clickGenericAction":"OpenGameCenter","clickActionPackageName":"com.c","packageName":"com.p"})",
         PLR_ACTION_OPEN_GAME_CENTER, "com.c", "", ""},
        {R"({"clickGenericAction":"OpenGuestUrl","packageName":"com.p"})", PLR_ACTION_OPEN_GUEST_URL, "com.p", "", ""},
        {R"({"clickGenericAction":"UserBrowser","clickActionValue":"https://x.test/"})", PLR_ACTION_USER_BROWSER, "",
         "https://x.test/", ""},
        {R"({"clickGenericAction":"None"})", PLR_ACTION_NONE, "", "", ""},
        {R"({"clickGenericAction":"installplay","packageName":"com.a"})", -1, "", "", ""},
        {R"({"clickGenericAction":5,"packageName":"com.a"})", -1, "", "", ""},
        {R"({"packageName":null})", -1, "", "", ""},
        {R"({"clickActionPackageName":7,"packageName":"com.a"})", -1, "", "", ""},
        {R"([{"packageName":"com.a"}])", -1, "", "", ""},
        {"not json", -1, "", "", ""},
        {R"({"packageName":"com.a",})", -1, "", "", ""},  // no trailing commas
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The parser returns a raw pointer that the caller owns, or null when it refuses the text.
        std::unique_ptr<PlrAction> action(plrNotificationActionParseFromJson(c.json));
        if (c.type < 0) {
            EXPECT_EQ(action, nullptr);
            continue;
        }
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->type(), c.type);
        EXPECT_EQ(action->source, "desktop_notification");
        // Only the game-centre action gets an attempt id when parsed. It is a UUID without braces:
        // 32 hex digits and 4 hyphens make 36 characters.
        EXPECT_EQ(action->attemptId.size(), c.type == PLR_ACTION_OPEN_GAME_CENTER ? 36u : 0u);
        // A cast to another class gives null and skips its block, so only the fields the parsed
        // class has are compared.
        if (auto* a = dynamic_cast<PlrActionInstallPlay*>(action.get())) {
            EXPECT_EQ(a->packageName, c.package);
            EXPECT_EQ(a->queryParams, c.query);
        }
        if (auto* a = dynamic_cast<PlrActionOpenGameCenter*>(action.get())) {
            EXPECT_EQ(a->packageName, c.package);
        }
        if (auto* a = dynamic_cast<PlrActionOpenGuestUrl*>(action.get())) {
            EXPECT_EQ(a->url, c.url);
            EXPECT_EQ(a->packageName, c.package);
        }
        if (auto* a = dynamic_cast<PlrActionUserBrowser*>(action.get())) {
            EXPECT_EQ(a->url, c.url);
            EXPECT_EQ(a->packageName, c.package);
        }
    }
    // The log is not cleared inside the loop, so the line written for the "installplay" row can
    // still be found here.
    EXPECT_TRUE(logged("plrNotificationActionParseFromJson Invalid PlrAction type installplay"));
}

TEST_F(PromoTest, PromotionParserTableWithItsLogLinesAndTheJsonRoundTrip) {
    struct Case {
        const char* json;
        int type;           // -1: no action
        const char* log;    // a line that must be logged, or ""
        const char* again;  // toJson, when it differs from the input ("" for the same)
    };
    // A payload must name its action here, with no InstallPlay by default as notifications have.
    // OpenGuestUrl without a value is refused, while UserBrowser may lack the package and then
    // writes it back as an empty string. None drops whatever else was sent.
    const Case cases[] = {
        {R"({"click_generic_action":"InstallPlay","click_action_packagename":"com.a"})", PLR_ACTION_INSTALL_PLAY, "",
         ""},
        {R"({"click_generic_action":"OpenGameCenter","click_action_packagename":"com.a"})", PLR_ACTION_OPEN_GAME_CENTER,
         "", ""},
        {R"({"click_generic_action":"OpenGuestUrl","click_action_packagename":"com.a","click_action_value":"https://g/"})",
         PLR_ACTION_OPEN_GUEST_URL, "", ""},
        {R"({"click_generic_action":"UserBrowser","click_action_value":"https://u/"})", PLR_ACTION_USER_BROWSER, "",
         R"({"click_action_packagename":"","click_action_value":"https://u/","click_generic_action":"UserBrowser"})"},
        {R"({"click_generic_action":"None","click_action_value":"x","click_action_packagename":"y"})", PLR_ACTION_NONE,
         "", R"({"click_generic_action":"None"})"},
        {R"({"click_generic_action":"UserBrowser","click_action_value":"https://u/","click_action_packagename":5})", -1,
         "json value click_action_packagename: Invalid type 2 expected String", ""},
        {R"({"click_generic_action":"InstallPlay","click_action_packagename":null})", -1,
         "json value click_action_packagename: Not defined", ""},
        {R"({"click_generic_action":"OpenGuestUrl"})", -1, "json value click_action_value: Not defined", ""},
        {R"({})", -1, "plrPromotionActionParseFromJson: ", ""},
        {R"({"click_generic_action":true})", -1, "json value click_generic_action: Invalid type 1 expected String", ""},
        {R"({"click_generic_action":"userBrowser","click_action_value":"https://u/"})", -1,
         "plrPromotionActionParseFromJson Invalid PlrAction type userBrowser", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Cleared for each row, so that a line logged by an earlier case cannot satisfy this one.
        log_->clear();
        const QJsonObject in = object(c.json);
        std::unique_ptr<PlrAction> action(plrPromotionActionParseFromJson(in));
        if (*c.log) {
            EXPECT_TRUE(logged(c.log)) << testing::PrintToString(log_->texts(kPlr));
        }
        if (c.type < 0) {
            EXPECT_EQ(action, nullptr);
            continue;
        }
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->type(), c.type);
        EXPECT_EQ(action->source, "boot_promo");
        // The extra member shows that toJson adds to the object it is given and does not replace
        // it. take() removes it again, so the comparison that follows sees the action's own
        // members only.
        QJsonObject out{{"kept", 1}};
        action->toJson(out);
        EXPECT_EQ(out.take("kept"), QJsonValue(1));
        // An empty `again` means the output must equal the input. Otherwise the literal is parsed
        // and printed again, which puts both sides into the same key order.
        EXPECT_EQ(compact(out), compact(*c.again ? object(c.again) : in));
        // The copy is of the same class with every field.
        std::unique_ptr<PlrAction> copy(action->clone());
        EXPECT_EQ(copy->type(), c.type);
        EXPECT_EQ(copy->attemptId, action->attemptId);
        EXPECT_EQ(copy->source, action->source);
        QJsonObject copied;
        copy->toJson(copied);
        EXPECT_EQ(copied, out);
    }
    // Each parse of a game-centre action gets an attempt id of its own.
    const QJsonObject center = object(R"({"click_generic_action":"OpenGameCenter","click_action_packagename":"a"})");
    // Both come from the same object, so a difference between the ids can only arise in the
    // parser.
    std::unique_ptr<PlrAction> a(plrPromotionActionParseFromJson(center)), b(plrPromotionActionParseFromJson(center));
    EXPECT_EQ(a->attemptId.size(), 36u);
    EXPECT_NE(a->attemptId, b->attemptId);
    EXPECT_EQ(QUuid::fromString(QString::fromStdString(a->attemptId)).version(), QUuid::Random);
}

TEST_F(PromoTest, PerformTableReachesTheGuestTheStoreAndTheBrowser) {
    // Install statistics depend on this setting, and the "OpenGameCenter missing" row expects such
    // a request.
    confSetBool("tvx.feature.app_install_stats", true);
    const std::string launch = std::to_string(GCALL_LaunchActivity), url = std::to_string(GCALL_LaunchUrl);
    // The quest package is not in the fake app cache, yet both InstallPlay and OpenGameCenter must
    // start its activity directly and pass the query parameters on.
    const std::string quest = launch + "(com.tarvix.quest,com.tarvix.quest.QuestActivity,q=7)";
    struct Case {
        const char* name;
        const char* json;  // notification vocabulary
        std::vector<std::string> guest;
        // Compared as prefixes, because the game-centre extras contain a random attempt id. That
        // row's text stops just before the id, and the rest is checked once the id is known.
        std::vector<std::string> fakes;
        std::vector<std::string> opened;
        bool installStats;
    };
    // An installed package is launched in the guest and a missing one opens a store page: the Play
    // store for InstallPlay, the game centre for OpenGameCenter, which alone reports an install
    // start. Of the browser rows only the complete https address is opened; the file address, the
    // one without a scheme and the one with a blank in its host are dropped.
    const Case cases[] = {
        {"InstallPlay installed",
         R"({"packageName":"com.in","queryParams":"d=1"})",
         {launch + "(com.in,com.in.Main,d=1)"},
         {},
         {},
         false},
        {"InstallPlay missing",
         R"({"packageName":"com.out"})",
         {},
         {"store(com.android.vending,com.out,{},desktop_notification,0)"},
         {},
         false},
        {"InstallPlay quest", R"({"packageName":"com.tarvix.quest","queryParams":"q=7"})", {quest}, {}, {}, false},
        {"OpenGameCenter quest",
         R"({"clickGenericAction":"OpenGameCenter","packageName":"com.tarvix.quest","queryParams":"q=7"})",
         {quest},
         {},
         {},
         false},
        {"OpenGameCenter installed",
         R"({"clickGenericAction":"OpenGameCenter","packageName":"com.in"})",
         {launch + "(com.in,com.in.Main,)"},
         {},
         {},
         false},
        {"OpenGameCenter missing",
         R"({"clickGenericAction":"OpenGameCenter","packageName":"com.out"})",
         {},
         {"store(com.tarvix.gamecenter,com.out,{\n    \"app_name\" : \"\",\n    \"is_auto_install\" : true,\n    "
          "\"attempt_id\" : \""},
         {},
         true},
        {"OpenGuestUrl",
         R"({"clickGenericAction":"OpenGuestUrl","clickActionValue":"https://g.test/x"})",
         {url + "(https://g.test/x)"},
         {},
         {},
         false},
        {"UserBrowser",
         R"({"clickGenericAction":"UserBrowser","clickActionValue":"https://b.test/p?q=1"})",
         {},
         {},
         {"https://b.test/p?q=1"},
         false},
        {"UserBrowser file",
         R"({"clickGenericAction":"UserBrowser","clickActionValue":"file:///etc/passwd"})",
         {},
         {},
         {},
         false},
        {"UserBrowser relative",
         R"({"clickGenericAction":"UserBrowser","clickActionValue":"//b.test/p"})",
         {},
         {},
         {},
         false},
        {"UserBrowser bad",
         R"({"clickGenericAction":"UserBrowser","clickActionValue":"https://b test/"})",
         {},
         {},
         {},
         false},
        {"None", R"({"clickGenericAction":"None"})", {}, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearCalls();
        opened_.clear();
        // Both counts are taken before perform(), so messages and requests from earlier rows are
        // left out.
        const size_t seen = guest().reader.messages().size();
        const size_t from = cldtest::requests().size();
        std::unique_ptr<PlrAction> action(plrNotificationActionParseFromJson(c.json));
        ASSERT_NE(action, nullptr);
        action->perform();
        // Stops as soon as the expected number of calls is there, which for a row expecting none
        // is at once.
        tvxtest::pumpUntil([&] { return guestCalls(seen).size() >= c.guest.size(); }, 10s);
        // A condition that never holds simply runs the event loop for 100 ms, giving a surplus
        // call time to arrive before the lists are compared.
        tvxtest::pumpUntil([] { return false; }, 100ms);
        const auto lines = guestCalls(seen);
        EXPECT_EQ(lines, c.guest);
        const auto fakes = calls();
        // An assertion and not an expectation, because the loop below and the check on fakes[0]
        // index by the expected size.
        ASSERT_EQ(fakes.size(), c.fakes.size());
        for (size_t i = 0; i < fakes.size(); ++i) EXPECT_THAT(fakes[i], testing::StartsWith(c.fakes[i]));
        EXPECT_EQ(opened_, c.opened);
        const auto installs = requestsTo(from, "/loft_player/appinstall_stats_v2", c.installStats ? 10s : 300ms);
        ASSERT_EQ(installs.size(), c.installStats ? 1u : 0u);
        if (c.installStats) {
            auto f = form(installs[0]);
            EXPECT_EQ(f["event_type"], "apk_install_start");
            EXPECT_EQ(f["app_package"], "com.out");
            EXPECT_EQ(f["source"], "desktop_notification");
            // One attempt id must run through the action, the statistics form and the store
            // extras, since it is what ties the three together.
            EXPECT_EQ(f["attempt_id"], action->attemptId);
            EXPECT_THAT(fakes[0], HasSubstr(action->attemptId + "\"\n}\n,desktop_notification,0)"));
        }
    }
}

// ---- The bundle ----

TEST_F(PromoTest, BundleTable) {
    // Writes the time so many seconds before kNow in the format the parser reads. Two days are 2 ×
    // 86400 = 172800 seconds: that age is still accepted, and one second more refuses the bundle.
    const auto at = [](qint64 secondsAgo) { return kNow.addSecs(-secondsAgo).toString(Qt::TextDate).toStdString(); };
    const std::string img = imageJson("1", "https://c/a.png", kNone);
    struct Case {
        std::string name;
        std::string json;
        // Says whether a bundle is expected at all; the two numbers after it are compared only
        // when this is true.
        bool bundle;
        int displayMs;
        size_t images;
        std::string log;
    };
    // Wraps bare members into the reply's outer object, so a row shows only the part it is about.
    const auto obj = [](const std::string& members) { return R"({"boot_promotion_obj":{)" + members + "}}"; };
    // Absent outer members are tolerated and leave a display time of -1, and a date that cannot be
    // read counts as age 0. A member of the wrong type, or an image lacking a required text or its
    // payload, refuses the whole bundle. An unknown action word costs only its own image, so two
    // images leave one. 2500.6 ms is rounded to 2501.
    const Case cases[] = {
        {"two days old", obj(R"("last_modified_time":")" + at(172800) + R"(","boot_promotion_images":[)" + img + "]"),
         true, -1, 1, "Last modified time diff 172800"},
        {"a second older", obj(R"("last_modified_time":")" + at(172801) + R"(")"), false, 0, 0, ""},
        {"not a date", obj(R"("last_modified_time":"yesterday")"), true, -1, 0, "Last modified time diff 0"},
        {"rounded", obj(R"("boot_promotion_display_time":2500.6)"), true, 2501, 0, ""},
        {"no obj", "{}", true, -1, 0, ""},
        {"obj null", R"({"boot_promotion_obj":null})", true, -1, 0, ""},
        {"obj text", R"({"boot_promotion_obj":"x"})", false, 0, 0,
         "json value boot_promotion_obj: Invalid type 3 expected Object"},
        {"id number", obj(R"("boot_promotion_id":3)"), false, 0, 0, "expected String"},
        {"time text", obj(R"("boot_promotion_display_time":"3000")"), false, 0, 0, "expected Double"},
        {"images object", obj(R"("boot_promotion_images":{})"), false, 0, 0, "expected Array"},
        {"string element", obj(R"("boot_promotion_images":[)" + img + R"(,"x"])"), false, 0, 0,
         "boot_promotion_images does not contain object"},
        {"unknown click word",
         obj(R"("boot_promotion_images":[)" + img + "," + imageJson("2", "u", R"({"click_generic_action":"Open"})") +
             "]"),
         true, -1, 1, "Invalid PlrAction type Open"},
        {"button missing",
         obj(R"("boot_promotion_images":[{"id":"1","image_url":"u","promo_button_click_status_text":"m","extra_payload":{"click_generic_action":"None"}}])"),
         false, 0, 0, "json value button_text: Not defined"},
        {"payload missing",
         obj(R"("boot_promotion_images":[{"id":"1","image_url":"u","button_text":"b","promo_button_click_status_text":"m"}])"),
         false, 0, 0, "json value extra_payload: Not defined"},
        {"hash tags number",
         obj(R"("boot_promotion_images":[)" + imageJson("1", "u", R"({"click_generic_action":"None","hash_tags":1})") +
             "]"),
         false, 0, 0, "json value hash_tags: Invalid type 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_->clear();
        const auto bundle = bundleOf(c.json);
        if (!c.log.empty()) {
            EXPECT_TRUE(logged(c.log)) << testing::PrintToString(log_->texts(kPlr));
        }
        ASSERT_EQ(bundle != nullptr, c.bundle);
        if (!bundle) continue;
        EXPECT_EQ(bundle->displayTimeMs, c.displayMs);
        EXPECT_EQ(bundle->images.size(), c.images);
    }
    const auto full = bundleOf(replyJson("b1", {imageJson("7", "https://c/x/pic.png", kBrowser)}));
    ASSERT_EQ(full->images.size(), 1u);
    const PlrBootPromotionImage& image = *full->images[0];
    EXPECT_EQ(full->id, "b1");
    EXPECT_EQ(image.id, "7");
    EXPECT_EQ(image.buttonText, "Button 7");
    EXPECT_EQ(image.clickStatusText, "Message 7");
    EXPECT_EQ(image.order, "7");
    // The tags arrive inside extra_payload beside the click action, but are kept on the image and
    // not on the action.
    EXPECT_EQ(image.hashTags, "#b");
    EXPECT_EQ(image.action->type(), PLR_ACTION_USER_BROWSER);
}

TEST_F(PromoTest, ImageFileNames) {
    // The name is the part after the last slash of the address, query included. An address without
    // a slash uses the id plus the address's extension, so id 42 with pic.jpg gives 42.jpg.
    // Slashes, backslashes and colons left in the name become underscores, which turns "a/../b"
    // into "a_.._b" and keeps the file inside the folder.
    const struct {
        const char* id;
        const char* url;
        const char* name;
    } cases[] = {
        {"1", "https://cdn.test/a/banner.png", "BootPromotion_banner.png"},
        {"42", "pic.jpg", "BootPromotion_42.jpg"},
        {"7", "picture", "BootPromotion_7"},
        {"8", "https://c/i.png?v=2", "BootPromotion_i.png?v=2"},
        {"a/../b", "x.png", "BootPromotion_a_.._b.png"},
        {"9", "https://c/a\\..\\..\\x:y", "BootPromotion_a_.._.._x_y"},
    };
    for (const auto& c : cases) {
        PlrBootPromotionImage image;
        image.id = c.id;
        image.imageUrl = c.url;
        EXPECT_EQ(plrBootPromotionImageFileName(image), c.name);
    }
}

// ---- Rotation, click, free, impressions ----

TEST_F(PromoTest, RotationGoesRoundAndStopsAtTheClick) {
    show(bundleOf(replyJson("r", {imageJson("1", "https://c/1.png", kNone), imageJson("2", "https://c/2.png", kNone),
                                  imageJson("3", "https://c/3.png", kNone)})));
    std::string path, text, message;
    int ms = 0;
    ASSERT_EQ(plrGetNextBootPromotion(&path, &text, &message, &ms), 0);
    // The call hands out the current image and then moves on, so starting at index 0 the first
    // result is image 1. After the third image the index wraps to the first.
    EXPECT_EQ(fs::path(path), dir() / "BootPromotion_1.png");
    EXPECT_EQ(text, "Button 1");
    EXPECT_EQ(message, "Message 1");
    EXPECT_EQ(ms, 3000);
    EXPECT_EQ(next(), "BootPromotion_2.png");
    EXPECT_EQ(next(), "BootPromotion_3.png");
    EXPECT_EQ(next(), "BootPromotion_1.png");
    // A click ends the rotation: the bundle is still there, but no further image is handed out.
    plrBootPromotionButtonClicked();
    EXPECT_EQ(next(), "-1");
    // Four images were handed out, with image 1 twice, yet there are three entries because counts
    // are kept per image. The click must not erase them, as the impressions are built from them.
    EXPECT_EQ(withState([](PlrBootPromotionState& s) { return s.showCounts.size(); }), 3u);
}

TEST_F(PromoTest, AGuestActionWaitsForTheBootABrowserActionRunsAtOnceANoneSendsNothing) {
    struct Case {
        const std::string payload;
        // True when the click must only be remembered because the guest is not up yet. Such a
        // click also switches the home onboarding off.
        bool deferred;
        bool stats;
        std::vector<std::string> opened;
        std::vector<std::string> guestAtFree;
    };
    const Case cases[] = {
        {kGuestUrl, true, true, {}, {std::to_string(GCALL_LaunchUrl) + "(https://g.test/a)"}},
        {kInstall, true, true, {}, {std::to_string(GCALL_LaunchActivity) + "(com.in,com.in.Main,)"}},
        {kBrowser, false, true, {"https://b.test/p?q=1"}, {}},
        {kNone, false, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        // Gives this case its own state, with onboarding allowed and no click remembered from the
        // case before.
        SetUp();
        const size_t seen = guest().reader.messages().size();
        const size_t from = cldtest::requests().size();
        show(bundleOf(replyJson("c", {imageJson("1", "https://c/1.png", c.payload)})));
        ASSERT_EQ(next(), "BootPromotion_1.png");
        plrBootPromotionButtonClicked();
        EXPECT_EQ(opened_, c.opened);
        EXPECT_EQ(g_plr->homeOnboardingAllowed.load(), !c.deferred);
        EXPECT_EQ(withState([](PlrBootPromotionState& s) { return s.performAfterBoot; }), c.deferred);
        const auto stats = requestsTo(from, "/stats/miscellaneousstats", c.stats ? 10s : 300ms);
        ASSERT_EQ(stats.size(), c.stats ? 1u : 0u);
        if (c.stats) {
            auto f = form(stats[0]);
            EXPECT_EQ(f["tag"], "BootPromotion");
            QJsonObject expected;
            // The parsed action is a temporary that lives until the end of this statement, long
            // enough for toJson to fill `expected`.
            std::unique_ptr<PlrAction>(plrPromotionActionParseFromJson(object(c.payload.c_str())))->toJson(expected);
            EXPECT_EQ(f["arg3"], compact(expected));
        }
        tvxtest::pumpUntil([] { return false; }, 100ms);
        EXPECT_TRUE(guestCalls(seen).empty()) << "nothing reaches the guest before the boot";
        // Freeing the state is the moment the remembered action is performed, so the guest's call
        // may only appear after this line.
        plrBootPromotionsFree();
        tvxtest::pumpUntil([&] { return guestCalls(seen).size() >= c.guestAtFree.size(); }, 10s);
        tvxtest::pumpUntil([] { return false; }, 100ms);
        EXPECT_EQ(guestCalls(seen), c.guestAtFree);
        // Compared a second time to show that freeing does not open the browser again for a click
        // that was already carried out.
        EXPECT_EQ(opened_, c.opened);
    }
}

TEST_F(PromoTest, WithoutAStateEveryOperationDoesNothingAndFreeTwiceIsHarmless) {
    // SetUp has installed a state, so the first call removes it and the second finds none.
    plrBootPromotionsFree();
    plrBootPromotionsFree();
    EXPECT_EQ(next(), "-1");
    const size_t from = cldtest::requests().size();
    plrBootPromotionButtonClicked();
    plrBootPromotionMarkShown("/x/BootPromotion_1.png");
    plrPromotionsSendBootPromoImpressionStats();
    plrSavePromotionBundleToFile(bundleOf(replyJson("z", {})));
    // This spends the whole default wait of 300 ms, since no request is expected to cut it short.
    EXPECT_TRUE(requestsTo(from, "/tv4/stats/client_boot_promotion_stats").empty());
    EXPECT_FALSE(fs::exists(dir() / "Promotions.json"));
}

TEST_F(PromoTest, ImpressionsCountEachImageHandedOutAndAnEmptyBootSendsAnEmptyArray) {
    size_t from = cldtest::requests().size();
    // SetUp made a state but no bundle has been shown, so the report still goes out, with an empty
    // list.
    plrPromotionsSendBootPromoImpressionStats();
    auto sent = requestsTo(from, "/tv4/stats/client_boot_promotion_stats", 10s);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(form(sent[0])["boot_banners"], "[]");

    show(bundleOf(
        replyJson("i", {imageJson("1", "https://c/1.png", kBrowser), imageJson("2", "https://c/2.png", kNone)})));
    // Three calls over two images hand out 1, 2 and 1 again, which gives the frequencies 2 and 1.
    // They are sent as strings.
    next();
    next();
    next();
    // Taken again, so that the empty report sent above is not counted with the next one.
    from = cldtest::requests().size();
    plrPromotionsSendBootPromoImpressionStats();
    sent = requestsTo(from, "/tv4/stats/client_boot_promotion_stats", 10s);
    ASSERT_EQ(sent.size(), 1u);
    const QJsonArray shown = QJsonDocument::fromJson(QByteArray::fromStdString(form(sent[0])["boot_banners"])).array();
    ASSERT_EQ(shown.size(), 2);
    // Looked up by id, so the test does not depend on the order in which the images are reported.
    std::map<std::string, QJsonObject> byId;
    for (const QJsonValue& v : shown) byId[v["id"].toString().toStdString()] = v.toObject();
    // In this report the action's members and the tags sit directly beside the image's own,
    // whereas the promotions file nests them in extra_payload. image_url is the local file name.
    EXPECT_EQ(
        compact(byId["1"]),
        R"({"button_text":"Button 1","click_action_packagename":"com.b","click_action_value":"https://b.test/p?q=1","click_generic_action":"UserBrowser","frequency":"2","hash_tags":"#b","id":"1","image_url":"BootPromotion_1.png","order":"1"})");
    EXPECT_EQ(byId["2"]["frequency"], "1");
    EXPECT_EQ(byId["2"]["click_generic_action"], "None");
}

// ---- The file and the downloads ----

TEST_F(PromoTest, MarkShownWritesTheFileThatTheNextStartReadsInItsOrientationOnly) {
    show(bundleOf(
        replyJson("f", {imageJson("1", "https://c/1.png", kBrowser), imageJson("2", "https://c/2.png", kInstall)})));
    std::string path, text, message;
    int ms = 0;
    ASSERT_EQ(plrGetNextBootPromotion(&path, &text, &message, &ms), 0);
    plrBootPromotionMarkShown(path);
    const QJsonObject root = promotionsFile();
    EXPECT_EQ(root["boot_promotion_orientation"], "landscape");
    // The date is stored under the bare file name although the call was given a full path, and
    // only for the image marked as shown.
    EXPECT_EQ(compact(root["promotion_images_display_date"].toObject()),
              R"({"BootPromotion_1.png":")" + kNow.toString(Qt::TextDate).toStdString() + R"("})");
    const QJsonObject written = root["boot_promotion_obj"].toObject();
    EXPECT_EQ(written["boot_promotion_id"], "f");
    EXPECT_EQ(written["boot_promotion_display_time"], 3000);
    EXPECT_EQ(written["last_modified_time"], kNow.toString(Qt::TextDate));
    EXPECT_EQ(
        compact(written["boot_promotion_images"][0].toObject()),
        R"({"button_text":"Button 1","extra_payload":{"click_action_packagename":"com.b","click_action_value":"https://b.test/p?q=1","click_generic_action":"UserBrowser","hash_tags":"#b"},"id":"1","image_url":"BootPromotion_1.png","order":"1","promo_button_click_status_text":"Message 1"})");
    EXPECT_THAT(tvxtest::readFile((dir() / "Promotions.json").string()),
                HasSubstr("\n    \"boot_promotion_obj\": {\n"));

    // The next start: the same bundle, its actions back, the dates in the state.
    plrBootPromotionsFree();
    {
        XplLock lock(g_plr->bootPromotionMutex);
        g_plr->bootPromotionState = new PlrBootPromotionState;
    }
    const auto loaded = plrLoadPromotionBundleFromFile();
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->images.size(), 2u);
    EXPECT_EQ(loaded->images[1]->imageUrl, "BootPromotion_2.png");
    EXPECT_EQ(loaded->images[1]->action->type(), PLR_ACTION_INSTALL_PLAY);
    EXPECT_EQ(withState([](PlrBootPromotionState& s) { return s.displayDates.size(); }), 1u);
    // Two days later it is too old; in portrait it is not this start's.
    plrBootPromotionsSetClock([] { return kNow.addSecs(172801); });
    EXPECT_EQ(plrLoadPromotionBundleFromFile(), nullptr);
    // The clock goes back first, so that only the orientation can be the reason for the next
    // refusal.
    plrBootPromotionsSetClock([] { return kNow; });
    g_plr->guestFrameWidth = 720;
    g_plr->guestFrameHeight = 1280;
    log_->clear();
    EXPECT_EQ(plrLoadPromotionBundleFromFile(), nullptr);
    EXPECT_FALSE(logged("Could not")) << "a mismatch is not logged";
}

// The file is written without Qt's objects: its bytes must be those Qt's indented document gives
// for the same content, whatever the texts hold.
TEST_F(PromoTest, ThePromotionsFileIsQtsIndentedTextOfItsContent) {
    // Parses the bytes and lets Qt print them again. The result equals the input only if key
    // order, indentation, escapes and line ends already match Qt's.
    const auto canonical = [](const std::string& bytes) {
        return QJsonDocument::fromJson(QByteArray::fromStdString(bytes)).toJson(QJsonDocument::Indented).toStdString();
    };
    auto bundle = bundleOf(
        replyJson("f", {imageJson("1", "https://c/1.png", kBrowser), imageJson("2", "https://c/2.png", kInstall),
                        imageJson("3", "https://c/3.png", kNone), imageJson("4", "https://c/4.png", kGuestUrl)}));
    ASSERT_EQ(bundle->images.size(), 4u);
    // Covers the characters with short escapes, control characters that need a numeric one, DEL,
    // and UTF-8 sequences of two, three and four bytes.
    bundle->images[0]->buttonText =
        "quote \" slash \\ \b\f\n\r\t \x01\x1f\x7f / <b> \xc3\xa9\xe6\xbc\xa2\xf0\x9f\x8e\xae";
    static const char kNotUtf8[] = "bad \xff\xc3 utf-8 and a nul \0 inside";
    // The length is given because the text holds a NUL, at which a plain C string would end; the 1
    // taken off is the literal's own terminator.
    bundle->images[1]->clickStatusText = std::string(kNotUtf8, sizeof kNotUtf8 - 1);
    bundle->id = "id/\\\"x\"";
    bundle->images[2]->hashTags = "";
    // Saving below uses this same object, so the image addresses it writes are the file names that
    // show() has put in.
    show(bundle);
    const std::string file = (dir() / "Promotions.json").string();

    // No date yet: an empty object.
    plrSavePromotionBundleToFile(bundle);
    std::string bytes = tvxtest::readFile(file);
    EXPECT_EQ(bytes, canonical(bytes));
    EXPECT_THAT(bytes, HasSubstr("\"promotion_images_display_date\": {\n    }\n}\n"));

    plrBootPromotionMarkShown("/x/BootPromotion_1.png");
    bytes = tvxtest::readFile(file);
    EXPECT_EQ(bytes, canonical(bytes));
    const QJsonObject root = promotionsFile();
    const QJsonArray images = root["boot_promotion_obj"]["boot_promotion_images"].toArray();
    EXPECT_EQ(images[0]["button_text"].toString().toStdString(), bundle->images[0]->buttonText);
    // Qt replaces bytes that are not valid UTF-8 when it decodes them. The expected text is
    // therefore decoded in the same way and not compared byte for byte.
    EXPECT_EQ(images[1]["promo_button_click_status_text"].toString(), QString::fromUtf8(kNotUtf8, sizeof kNotUtf8 - 1));
    EXPECT_EQ(root["boot_promotion_obj"]["boot_promotion_id"], "id/\\\"x\"");

    // A date under a name that is not ASCII.
    withState([](PlrBootPromotionState& s) { return s.displayDates.emplace("BootPromotion_\xc3\xa9.png", "x"); });
    plrBootPromotionMarkShown("/x/BootPromotion_2.png");
    bytes = tvxtest::readFile(file);
    EXPECT_EQ(bytes, canonical(bytes));
    EXPECT_EQ(promotionsFile()["promotion_images_display_date"].toObject().size(), 3);
}

TEST_F(PromoTest, CleanupDropsOldImagesOfOtherBundlesOnlyAndNeverLeavesTheFolder) {
    // The limit lies between these two dates: after 16 days an image may be removed, while at
    // exactly 15 days it stays.
    const std::string old = kNow.addDays(-16).toString(Qt::TextDate).toStdString();
    const std::string recent = kNow.addDays(-15).toString(Qt::TextDate).toStdString();
    // Lies beside the promotions folder, where the "../outside.png" entry below would lead if its
    // name were used as a path.
    const fs::path outside = dir().parent_path() / "outside.png";
    for (const char* name : {"BootPromotion_1.png", "BootPromotion_old.png", "BootPromotion_recent.png"})
        tvxtest::writeFile((dir() / name).string(), "png");
    tvxtest::writeFile(outside.string(), "keep");
    // The file is built by hand from a reply, leaving out last_modified_time. A bundle without
    // that date is accepted, so its age plays no part here.
    QJsonObject root = object(replyJson("k", {imageJson("1", "BootPromotion_1.png", kNone)}).c_str());
    root.remove("success");
    root["boot_promotion_orientation"] = "landscape";
    root["promotion_images_display_date"] = QJsonObject{{"BootPromotion_1.png", QString::fromStdString(old)},
                                                        {"BootPromotion_old.png", QString::fromStdString(old)},
                                                        {"BootPromotion_recent.png", QString::fromStdString(recent)},
                                                        {"../outside.png", QString::fromStdString(old)},
                                                        {"BootPromotion_undated.png", 5}};
    // A NUL ends a name early at the system call: this one would remove the recent image.
    root["promotion_images_display_date"] = [&] {
        QJsonObject dates = root["promotion_images_display_date"].toObject();
        // The length 28 is 24 characters of the real name, the NUL and the 3 letters after it.
        // Without it the key would end at the NUL and be just the recent image's name.
        dates.insert(QString::fromUtf8("BootPromotion_recent.png\0old", 28), QString::fromStdString(old));
        return dates;
    }();
    tvxtest::writeFile((dir() / "Promotions.json").string(), QJsonDocument(root).toJson().toStdString());
    const auto loaded = plrLoadPromotionBundleFromFile();
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(fs::exists(dir() / "BootPromotion_1.png")) << "the bundle's image stays however old";
    EXPECT_FALSE(fs::exists(dir() / "BootPromotion_old.png"));
    EXPECT_TRUE(fs::exists(dir() / "BootPromotion_recent.png"));
    EXPECT_TRUE(fs::exists(outside));
    // Loading has also rewritten the file. The removed image and the two names that are not plain
    // file names are gone from the dates, and the value that was a number has become an empty
    // string.
    const QJsonObject dates = promotionsFile()["promotion_images_display_date"].toObject();
    EXPECT_EQ(dates.keys(),
              (QStringList{"BootPromotion_1.png", "BootPromotion_recent.png", "BootPromotion_undated.png"}));
    EXPECT_EQ(dates["BootPromotion_undated.png"], "");
}

TEST_F(PromoTest, ANewBundleIsDownloadedThenSwitchedToAndTheSameIdOnlyRewritesTheFile) {
    const std::string base = cldtest::base();
    for (const char* n : {"1", "2"}) cldtest::setRule(std::string("/img/") + n + ".png", {200, QByteArray("PNG") + n});
    const std::string reply =
        replyJson("d", {imageJson("1", base + "/img/1.png", kNone), imageJson("2", base + "/img/2.png", kBrowser)});
    // "rotate" is recorded once the downloads are done and the new bundle is in place. It is asked
    // for here because nothing was on screen before.
    ASSERT_TRUE(replyWith(reply, [] { return calls() == std::vector<std::string>{"rotate"}; }));
    EXPECT_EQ(tvxtest::readFile((dir() / "BootPromotion_2.png").string()), "PNG2");
    EXPECT_EQ(next(), "BootPromotion_1.png");
    // Both images have a date although only one has been handed out.
    EXPECT_EQ(promotionsFile()["promotion_images_display_date"].toObject().size(), 2);
    // The request list covers the whole run, so the last entry for this path is the one just made.
    const auto form = cldtest::formItems(requestsTo(0, "/tv3/promotions").back().body);
    EXPECT_THAT(form, testing::Contains(std::pair<std::string, std::string>("resolution", "1280x720")));
    EXPECT_THAT(form, testing::Contains(std::pair<std::string, std::string>("installed_apps", R"([{"com.in":"In"}])")));

    // The same id again: no image is asked for, the file is rewritten.
    fs::remove(dir() / "Promotions.json");
    clearCalls();
    const size_t from = cldtest::requests().size();
    ASSERT_TRUE(replyWith(reply, [this] { return logged("Boot Promotions already downloaded: id d"); }));
    EXPECT_TRUE(fs::exists(dir() / "Promotions.json"));
    EXPECT_TRUE(requestsTo(from, "/img/1.png").empty());
    EXPECT_TRUE(calls().empty());

    // A bundle whose files are all present switches without a request, and the rotation runs on.
    const std::string again = replyJson("e", {imageJson("2", base + "/img/2.png", kNone)});
    // Waits on the state itself, because a switch during a running rotation records no call that
    // could be waited for.
    ASSERT_TRUE(replyWith(
        again, [this] { return withState([](PlrBootPromotionState& s) { return s.bundle && s.bundle->id == "e"; }); }));
    EXPECT_TRUE(requestsTo(from, "/img/2.png").empty());
    EXPECT_TRUE(calls().empty()) << "a bundle was on screen: the rotation goes on";
    EXPECT_EQ(next(), "BootPromotion_2.png");
}

TEST_F(PromoTest, AFailedDownloadKeepsTheBundleOnScreenAndTheNextStartReusesWhatArrived) {
    const std::string base = cldtest::base();
    show(bundleOf(replyJson("old", {imageJson("9", "https://c/9.png", kNone)})));
    cldtest::setRule("/img/ok.png", {200, "OK"});
    cldtest::setRule("/img/bad.png", {404, "no"});
    const std::string reply =
        replyJson("new", {imageJson("1", base + "/img/ok.png", kNone), imageJson("2", base + "/img/bad.png", kNone)});
    // Failed downloads count as completed too, so 2 is reached although only one file arrived.
    // That is how the end of the batch is known.
    ASSERT_TRUE(replyWith(
        reply, [this] { return withState([](PlrBootPromotionState& s) { return s.completedDownloads == 2; }); }));
    EXPECT_EQ(withState([](PlrBootPromotionState& s) { return s.bundle->id; }), "old");
    EXPECT_TRUE(withState([](PlrBootPromotionState& s) { return s.downloadFailed; }));
    EXPECT_EQ(tvxtest::readFile((dir() / "BootPromotion_ok.png").string()), "OK");
    EXPECT_FALSE(fs::exists(dir() / "BootPromotion_bad.png"));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir())) names.push_back(entry.path().filename().string());
    // The exact list also shows that no promotions file was written for the bundle that failed.
    EXPECT_THAT(names, ElementsAre("BootPromotion_ok.png")) << "no temporary file is left";

    // The next start asks only for the image that did not arrive.
    SetUp();
    cldtest::setRule("/img/bad.png", {200, "NOW"});
    const size_t from = cldtest::requests().size();
    ASSERT_TRUE(replyWith(reply, [] { return calls() == std::vector<std::string>{"rotate"}; }));
    EXPECT_TRUE(requestsTo(from, "/img/ok.png").empty());
    EXPECT_EQ(requestsTo(from, "/img/bad.png").size(), 1u);
}

TEST_F(PromoTest, AnUnusableBundleClearsTheScreenAndTheFolder) {
    // With a bundle on screen: its files and the promotions file go, other files stay.
    for (const char* name : {"BootPromotion_1.png", "Promotions.json", "BootPromoApp_com.in", "other"})
        tvxtest::writeFile((dir() / name).string(), "x");
    fs::create_directories(dir() / "FleAppCache");
    show(bundleOf(replyJson("s", {imageJson("1", "https://c/1.png", kNone)})));
    // A bundle without images counts as unusable, which is announced by "clear" and not by
    // "rotate".
    ASSERT_TRUE(replyWith(replyJson("s2", {}), [] { return calls() == std::vector<std::string>{"clear"}; }));
    EXPECT_FALSE(fs::exists(dir() / "BootPromotion_1.png"));
    EXPECT_FALSE(fs::exists(dir() / "Promotions.json"));
    EXPECT_TRUE(fs::exists(dir() / "other"));
    EXPECT_EQ(next(), "-1");
    // With none: every plain file of the folder, the app banner included; folders stay.
    clearCalls();
    // Here the image list is absent altogether, and nothing is on screen after the first part, so
    // the wider clean-up applies.
    ASSERT_TRUE(replyWith(R"({"success":true,"boot_promotion_obj":{"boot_promotion_id":"t"}})",
                          [] { return calls() == std::vector<std::string>{"clear"}; }));
    EXPECT_FALSE(fs::exists(dir() / "BootPromoApp_com.in"));
    EXPECT_FALSE(fs::exists(dir() / "other"));
    EXPECT_TRUE(fs::is_directory(dir() / "FleAppCache"));
}

TEST_F(PromoTest, RepliesThatChangeNothingAndTheAppBanner) {
    const std::string base = cldtest::base();
    show(bundleOf(replyJson("keep", {imageJson("1", "https://c/1.png", kNone)})));
    // Each of these replies is refused as a whole, the last one for an incomplete app banner, and
    // the bundle on screen has to survive. The rows wait for different log lines because the log
    // is not cleared between them.
    const struct {
        const char* body;
        const char* log;
    } refused[] = {
        {R"({"success":false,"boot_promotion_obj":{}})",
         "plrGetPromotionsFromCloudAsync: Promotions call returned failure"},
        {R"({"boot_promotion_obj":{}})", "json value success: Not defined"},
        {R"({"success":"yes"})", "json value success: Invalid type 3 expected Bool"},
        {R"({"success":true,"boot_promotion_obj":{"boot_promotion_id":1}})",
         "json value boot_promotion_id: Invalid type"},
        {R"({"success":true,"auto_gen_boot_banner":{"app_name":"A","app_category":"C","app_icon_url":"u"},"boot_promotion_obj":{}})",
         "json value developer_name: Not defined"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.body);
        ASSERT_TRUE(replyWith(r.body, [this, &r] { return logged(r.log); }));
        tvxtest::pumpUntil([] { return false; }, 100ms);
        EXPECT_TRUE(calls().empty());
        EXPECT_EQ(withState([](PlrBootPromotionState& s) { return s.bundle->id; }), "keep");
    }

    // The launch app's banner shows only while no promotion images are on screen.
    cldtest::setRule("/icon.png", {200, "ICON"});
    // Ends with a comma because replyJson puts it directly in front of the next member.
    const std::string banner =
        R"("auto_gen_boot_banner":{"app_name":"Racer","app_category":"Racing","developer_name":"Dev","app_icon_url":")" +
        base + R"(/icon.png"},)";
    // The rule is set by hand, since replyWith always asks with an empty launch package.
    cldtest::setRule("/tv3/promotions", {200, QByteArray::fromStdString(replyJson("keep", {}, banner))});
    plrGetPromotionsFromCloudAsync("com.racer");
    ASSERT_TRUE(tvxtest::pumpUntil([this] { return fs::exists(dir() / "BootPromoApp_com.racer"); }));
    // The file alone does not show that the banner was held back, so the loop runs on to catch a
    // late call.
    tvxtest::pumpUntil([] { return false; }, 200ms);
    EXPECT_TRUE(calls().empty()) << "images are on screen";

    // Takes the images off the screen while keeping the state, which is the condition for the
    // banner to be shown.
    withState([](PlrBootPromotionState& s) {
        s.bundle.reset();
        return 0;
    });
    cldtest::setRule("/tv3/promotions", {200, QByteArray::fromStdString(replyJson("", {}, banner))});
    plrGetPromotionsFromCloudAsync("com.racer");
    // The bundle without images may record "clear" first, so the wait goes on until something else
    // is the latest call.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return !calls().empty() && calls().back() != "clear"; }));
    // The details line joins category and developer, here "Racing | Dev".
    EXPECT_EQ(calls().back(), "banner(BootPromoApp_com.racer,Racer,Racing | Dev)");
    // A launch package that is not an Android name never becomes a file name.
    clearCalls();
    const size_t from = cldtest::requests().size();
    plrGetPromotionsFromCloudAsync("../evil");
    ASSERT_TRUE(tvxtest::pumpUntil([this] { return logged("no app banner for the launch package \"../evil\""); }));
    EXPECT_TRUE(requestsTo(from, "/icon.png").empty());
}

TEST_F(PromoTest, ALaunchStartShowsNoCachedBundleAndAPlainStartShowsItAtOnce) {
    show(bundleOf(replyJson("cached", {imageJson("1", "https://c/1.png", kNone)})));
    // The bundle is copied out of the state first, so the lock is already released when the save
    // runs.
    plrSavePromotionBundleToFile(withState([](PlrBootPromotionState& s) { return s.bundle; }));
    plrBootPromotionsFree();
    // This reply lacks "success" and is refused, so whatever appears on screen must come from the
    // cached file.
    cldtest::setRule("/tv3/promotions", {200, "{}"});
    // The player's own start: the data folder's instance folder.
    const fs::path own = utlDataDir() / "Engine" / "Pie64_2" / "Promotions";
    fs::create_directories(own);
    fs::copy_file(dir() / "Promotions.json", own / "Promotions.json", fs::copy_options::overwrite_existing);
    size_t from = cldtest::requests().size();
    plrBootPromotionsInit("Pie64_2");
    ASSERT_TRUE(tvxtest::pumpUntil([] { return calls() == std::vector<std::string>{"rotate"}; }));
    EXPECT_EQ(plrPromotionsDir(), own);
    EXPECT_EQ(next(), "BootPromotion_1.png");
    // Waits for the first request, so that the count on the next line is taken after it has
    // arrived.
    cldtest::waitRequestTo(from, "/tv3/promotions");
    EXPECT_EQ(requestsTo(from, "/tv3/promotions").size(), 1u);

    // Started to launch an app: the cloud decides, the cache is not read.
    plrBootPromotionsFree();
    clearCalls();
    // The parser is global and outlives this test, so the last line parses a bare command line
    // again to clear the launch values for later tests.
    QCommandLineParser& parser = g_plr->cmdLineParser;
    parser.addOption(QCommandLineOption(QStringLiteral("cmd"), QString(), QStringLiteral("cmd")));
    parser.addOption(QCommandLineOption(QStringLiteral("package"), QString(), QStringLiteral("package")));
    ASSERT_TRUE(parser.parse(QStringList{QStringLiteral("player"), QStringLiteral("--cmd"), QStringLiteral("launchApp"),
                                         QStringLiteral("--package"), QStringLiteral("com.racer")}));
    from = cldtest::requests().size();
    plrBootPromotionsInit("Pie64_2");
    const auto request = cldtest::waitRequestTo(from, "/tv3/promotions");
    EXPECT_EQ(form(request)["package"], "com.racer");
    // Leaves time for a cached bundle to show up wrongly before the two checks below.
    tvxtest::pumpUntil([] { return false; }, 200ms);
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(next(), "-1");
    ASSERT_TRUE(parser.parse(QStringList{QStringLiteral("player")}));
}

// ---- A writer killed inside a save ----

TEST(PromoChild, DISABLED_Saver) {
    // Runs only in the process started by the next test, which passes the folder in the
    // environment. The DISABLED_ prefix keeps the endless loop out of a normal run.
    plrSetPromotionsDir(std::getenv("TVX_PROMO_DIR"));
    {
        XplLock lock(g_plr->bootPromotionMutex);
        g_plr->bootPromotionState = new PlrBootPromotionState;
    }
    // The parent loads the result with the same landscape frame; without a size to match, the
    // orientation check could refuse a good file.
    g_plr->guestFrameWidth = 1280;
    g_plr->guestFrameHeight = 720;
    // Alternate a small and a large bundle until killed.
    std::vector<std::shared_ptr<PlrBootPromotionBundle>> bundles;
    // The two sizes lie far apart, so a file cut short or overwritten in part would either not
    // parse or hold a number of images other than 1 or 400.
    for (int count : {1, 400}) {
        std::vector<std::string> images;
        for (int i = 0; i < count; ++i)
            images.push_back(imageJson(std::to_string(i), "BootPromotion_" + std::to_string(i) + ".png", kBrowser));
        bundles.push_back(plrGetPromotionBundleFromJsonObj(
            QJsonDocument::fromJson(QByteArray::fromStdString(replyJson("k", images))).object()));
    }
    for (int i = 0;; ++i) plrSavePromotionBundleToFile(bundles[size_t(i % 2)]);
}

TEST_F(PromoTest, AWriterKilledInsideASaveLeavesAWholeFile) {
    // A fixed seed repeats the same series of delays in every run.
    std::mt19937 random(83);
    // The child stamps its file with the real time. Measured against the fixed kNow, that date
    // could look more than two days old and the load would be refused.
    plrBootPromotionsSetClock({});  // the writer's clock
    const std::string file = (dir() / "Promotions.json").string();
    for (int round = 0; round < 4; ++round) {
        // Serves as a marker: the loop below waits until the child's first save has replaced it,
        // so the kill falls among the saves and not in the child's start-up.
        tvxtest::writeFile(file, "{}");
        pid_t pid =
            tvxtest::spawnSelf("PromoChild.DISABLED_Saver", "TVX_PROMO_", {"TVX_PROMO_DIR=" + dir().string()}, nullptr);
        ASSERT_GT(pid, 0);
        const auto until = std::chrono::steady_clock::now() + 60s;
        while (tvxtest::readFile(file) == "{}" && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(1ms);
        // Waits a further 0 to 19.999 ms, so the four rounds stop the writer at different points
        // of its work.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        // Shows that the child was ended by a signal and had not exited by itself, for instance
        // through a failed start, which would make the round meaningless.
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        const auto loaded = plrLoadPromotionBundleFromFile();
        ASSERT_NE(loaded, nullptr) << "round " << round;
        EXPECT_TRUE(loaded->images.size() == 1 || loaded->images.size() == 400) << loaded->images.size();
    }
}

}  // namespace
