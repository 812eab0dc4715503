/*
 * Stands in for the guest, the filter, the input map and the upgrade call, and turns what the
 * effect module asks of them into strings in two lists. Guest calls arrive on the sender thread
 * and can be held there, while neighbour calls are recorded without waiting on the hold. One mutex
 * guards both lists and the hold flag, and readers get copies. The module is set up once per
 * process, so SetUp brings its shared state, folders and settings back to a known start for each
 * test. A test flushes the sender before it reads the guest list.
 */
#include "EffectFixture.h"

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>

#include "TestSupport.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "gfilter/Gfilter.h"
#include "tmap/Tmap.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

namespace efftest {
namespace {

std::mutex g_mutex;
std::condition_variable g_released;
bool g_hold = false;
Calls g_guest;
Calls g_calls;

void recordGuest(std::string call) {
    std::unique_lock lock(g_mutex);
    // Waiting gives the mutex back, so the test thread can still read the records or clear the
    // hold while a guest call is stuck here.
    g_released.wait(lock, [] { return !g_hold; });
    g_guest.push_back(std::move(call));
}

void recordCall(std::string call) {
    std::lock_guard lock(g_mutex);
    g_calls.push_back(std::move(call));
}

// A condition language of one word: a tag, or "!" and a tag; "(" does not
// parse. The input-map language's own adapter is tested with the runtime.
void* createCondition(const std::string& text) {
    if (text.find('(') != std::string::npos) return nullptr;
    // destroyCondition deletes this string through a void pointer, so both must agree on the type
    // behind it.
    return new std::string(text);
}
bool evaluateCondition(const void* condition, const EffectTags& tags) {
    const std::string& text = *static_cast<const std::string*>(condition);
    // "!dead" looks up "dead": tags {kill} give true, tags {dead} give false.
    if (!text.empty() && text[0] == '!') return tags.count(text.substr(1)) == 0;
    return tags.count(text) != 0;
}
void destroyCondition(void* condition) { delete static_cast<std::string*>(condition); }

int upgrade(const std::string& package) {
    recordCall("upgrade(" + package + ")");
    return 0;
}

}  // namespace

Calls guest() {
    std::lock_guard lock(g_mutex);
    return g_guest;
}
Calls calls() {
    std::lock_guard lock(g_mutex);
    return g_calls;
}
void clearRecords() {
    std::lock_guard lock(g_mutex);
    g_guest.clear();
    g_calls.clear();
}
void holdGuest(bool hold) {
    {
        std::lock_guard lock(g_mutex);
        g_hold = hold;
    }
    g_released.notify_all();
}

const fs::path& shared() { return g_effect.sharedFolder; }

void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void makeEffect(const std::string& id, bool builtIn) {
    // "blood" built in becomes Effects/Resources/blood, "gold" as the user's becomes
    // Effects/UserFiles/Resources/gold. The empty component adds no folder level.
    fs::create_directories(shared() / "Effects" / (builtIn ? "" : "UserFiles") / "Resources" / id);
}

void EffectTest::SetUpTestSuite() {
    // gtest calls this for each suite built on the fixture; the static initialiser keeps
    // effectInit and the hooks to one run.
    static const bool done = [] {
        const std::string root = tvxtest::testRoot();
        fs::create_directories(root + "/datadir");
        xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", root + "/datadir");
        tvxtest::writeFile(root + "/tarvix.conf", "tvx.feature.kelvane=\"1\"\n");
        EXPECT_EQ(confInit(root + "/tarvix.conf", false, false), 0);
        EffectConditionCalls conditions;
        conditions.create = createCondition;
        conditions.evaluate = evaluateCondition;
        conditions.destroy = destroyCondition;
        effectSetConditionCalls(conditions);
        effectSetUpgradeCall(upgrade);
        EXPECT_EQ(effectInit(nullptr), 0);
        return true;
    }();
    (void)done;
}

void EffectTest::SetUp() {
    // Flushed first, as a message left in the queue could otherwise be recorded after clearRecords
    // and count for this test.
    ASSERT_TRUE(effectSenderFlush(20000));
    {
        // With a package left over, a test that displays the same one would load nothing.
        std::lock_guard lock(g_effect.mutex);
        g_effect.package.clear();
        g_effect.klid.clear();
        g_effect.sharePackage.clear();
        g_effect.playing = nullptr;
        g_effect.events.clear();
        g_effect.root = nullptr;
    }
    for (const char* tree : {"Effects", "Share", "KlUsers", "kl_user.cfg"}) fs::remove_all(shared() / tree);
    fs::create_directories(shared());  // the guest's share exists while it runs
    // Settings outlive a test, and some tests switch this feature off.
    confSetBool("tvx.feature.kelvane", true);
    confSetString("tvx.media_folder", tvxtest::testRoot() + "/media");
    clearRecords();
}

void EffectTest::TearDown() {
    // A held guest call would keep the flush below from finishing, also when a test ended early.
    holdGuest(false);
    EXPECT_TRUE(effectSenderFlush(20000));
}

Calls EffectTest::flushedGuest() {
    EXPECT_TRUE(effectSenderFlush(20000));
    return guest();
}

}  // namespace efftest

// The guest calls and the neighbours, recorded.
void gcallKelvaneEffectControlRpc(int code, const std::string& name, const std::string& data) {
    // An empty argument keeps its place, so code 2 without name or data reads "ctl(2,,)".
    efftest::recordGuest("ctl(" + std::to_string(code) + "," + name + "," + data + ")");
}
void gcallTakeScreenshotRpc() { efftest::recordGuest("shot"); }
void gfilterOnActivityDisplayed(const std::string& package) { efftest::recordCall("gfilter(" + package + ")"); }
void tmapOnActivityDisplayed(const std::string& package, bool force) {
    efftest::recordCall("tmap(" + package + "," + (force ? "1" : "0") + ")");
}
