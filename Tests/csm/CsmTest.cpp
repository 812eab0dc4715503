/*
 * Runs the csm tracker of peer player instances against peers simulated in this process. A Peer
 * gives the tracker two things to find: a named status mutex, which makes the peer count as
 * running while it is held, and an IPC endpoint that records what it is sent. The fixture writes
 * the configuration that names the peers, sets the callback and starts the tracker. Calls decoded
 * by the endpoints and changes reported to the listener both go to g_seen, which several threads
 * share under its mutex. A peer started before the fixture's start() is running when csmInit
 * looks; one started later has to be noticed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <QThread>

#include "IpcTestSupport.h"
#include "LockHolder.h"
#include "LogCapture.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "csm/Csm.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {

using namespace std::chrono_literals;
using tvxtest::Bytes;
using tvxtest::hex;
using tvxtest::pkt;
using tvxtest::str;
using tvxtest::u32;

struct StateCall {
    std::string instance;
    int state;
    std::string extra;
    bool operator==(const StateCall&) const = default;
};

// The test framework finds this through the argument's type and prints readable values when a
// comparison fails.
std::ostream& operator<<(std::ostream& o, const StateCall& c) {
    return o << "(" << c.instance << ", " << c.state << ", " << c.extra << ")";
}

// Every call 4000 that reached one of the peers' endpoints, by peer, and what
// the listener was told.
struct Seen {
    std::mutex mutex;
    std::map<std::string, std::vector<StateCall>> sent;
    std::vector<StateCall> told;
};
Seen g_seen;

// Returns a copy, so callers compare without holding the lock. A peer that was sent nothing yields
// an empty list, because the lookup creates its entry.
std::vector<StateCall> sentTo(const std::string& peer) {
    std::lock_guard lock(g_seen.mutex);
    return g_seen.sent[peer];
}
// For checks where the order of arrival may vary. Repeats still count: states 1, 1, 2 do not equal
// {1, 2}.
std::multiset<int> statesSentTo(const std::string& peer) {
    std::multiset<int> states;
    for (const StateCall& c : sentTo(peer)) states.insert(c.state);
    return states;
}
std::vector<StateCall> told() {
    std::lock_guard lock(g_seen.mutex);
    return g_seen.told;
}

void listener(const std::string& instance, int state, const std::string& extra) {
    std::lock_guard lock(g_seen.mutex);
    g_seen.told.push_back({instance, state, extra});
}

// A peer instance in this process: its endpoint records what arrives, and a
// thread of its own holds its status mutex while "its player runs".
class Peer {
public:
    explicit Peer(const std::string& name) : name_(name) {
        ipcServerInit(&server_, utlGetObjectName("plr_" + name), record);
        std::lock_guard lock(g_seen.mutex);
        // The map of names has no lock of its own: it is used under g_seen.mutex here and in
        // record().
        servers()[server_] = name;
    }
    ~Peer() {
        // The holder thread must be joined before its std::thread member is destroyed, or the
        // program terminates. On a peer that was never started this does nothing.
        stop();
        ipcServerFini(server_);
    }
    // Returns once the mutex is held, so a tracker started afterwards finds this peer running. One
    // thread both locks and unlocks, since a mutex belongs to the thread that took it.
    void start() {
        std::promise<void> held;
        auto done = held.get_future();
        holder_ = std::thread([this, &held] {
            XmutexNamed status;
            status.init(utlGetGlobalObjectName("plr_" + name_ + "_status"));
            status.lock();
            held.set_value();
            std::unique_lock lock(mutex_);
            // The predicate also covers a stop() that comes before this wait begins; the
            // notification alone would be lost.
            wake_.wait(lock, [this] { return stopping_; });
            status.unlock();
        });
        done.wait();
    }
    void stop() {
        if (!holder_.joinable()) return;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        holder_.join();
        // Reset after the join, when no other thread reads it, so that the peer could be started
        // again.
        stopping_ = false;
    }

private:
    static std::map<const void*, std::string>& servers() {
        static std::map<const void*, std::string> map;
        return map;
    }
    // One endpoint per peer, one decode function for all: the socket's thread tells them apart.
    static bool record(IpcConnectionInfo* connection, const uint8_t* p, uint32_t len, uint8_t*, uint32_t);

    std::string name_;
    IpcServerThread* server_ = nullptr;
    std::thread holder_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
};

// Runs on the endpoint's own thread. The three arguments are the sender's instance name, its state
// and its extra text; a packet that does not decode is refused and leaves no record.
bool Peer::record(IpcConnectionInfo*, const uint8_t* p, uint32_t len, uint8_t*, uint32_t) {
    IpcArg args[3];
    if (!ipcDecode(p, len, g_csmIpcCall, args, nullptr)) return false;
    std::lock_guard lock(g_seen.mutex);
    std::string peer = servers()[QThread::currentThread()];
    g_seen.sent[peer].push_back({args[0].s, args[1].i, args[2].s});
    return true;
}

bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s) {
    return tvxtest::pumpUntil(done, timeout);
}

class CsmTest : public testing::Test {
protected:
    void SetUp() override {
        tvxtest::qtApp();
        {
            // g_seen is global, so what an earlier test left there has to go first.
            std::lock_guard lock(g_seen.mutex);
            g_seen.sent.clear();
            g_seen.told.clear();
        }
        conf_ = dir_.file("tarvix.conf");
    }
    // Peers are locals of the test body and are already destroyed when the tracker is shut down
    // here.
    void TearDown() override { csmFini(); }

    // One key per instance is enough to make its name configured. A test may call this again while
    // the tracker runs, to add an instance later.
    void configure(const std::vector<std::string>& instances) {
        std::string text;
        for (const std::string& name : instances) text += "tvx.instance." + name + ".dpi=\"240\"\n";
        tvxtest::writeFile(conf_, text);
    }
    // The callback and the extra text are set before csmInit, because the start call it sends
    // already carries "idle". A failed assertion here leaves this helper, not the test that called
    // it.
    void start(const std::vector<std::string>& instances) {
        configure(instances);
        ASSERT_EQ(confInit(conf_, false, false), 0);
        csmSetStateCallback(listener);
        csmSetExtraData("idle");
        ASSERT_EQ(csmInit("Own"), 0);
    }

    tvxtest::TempDir dir_;
    std::string conf_;
};

using States = std::vector<std::pair<std::string, int>>;

TEST_F(CsmTest, OnlyTheOwnInstanceTracksNothing) {
    start({"Own"});
    EXPECT_TRUE(csmGetInstanceStates().empty());
    csmBroadcastState(CSM_STATE_READY, {});
    EXPECT_EQ(csmGetInstanceStates(), States{});
}

TEST_F(CsmTest, RunningPeersHearTheStartAndTheOthersDoNot) {
    // Both peers have an endpoint, but PeerB never takes its status mutex: it counts as state 4
    // and nothing is sent to it.
    Peer a("PeerA"), b("PeerB");
    a.start();
    start({"Own", "PeerB", "PeerA"});
    EXPECT_EQ(csmGetInstanceStates(), (States{{"PeerA", 0}, {"PeerB", 4}}));  // sorted, own left out
    ASSERT_TRUE(waitFor([] { return sentTo("PeerA").size() == 1; }));
    EXPECT_EQ(sentTo("PeerA")[0], (StateCall{"Own", 1, "idle"}));
    csmBroadcastState(CSM_STATE_READY, {});
    ASSERT_TRUE(waitFor([] { return sentTo("PeerA").size() == 2; }));
    EXPECT_EQ(sentTo("PeerA")[1], (StateCall{"Own", 2, "idle"}));
    EXPECT_TRUE(sentTo("PeerB").empty());
}

TEST_F(CsmTest, APeerThatStartsLaterIsSeenAndAnswered) {
    Peer a("PeerA");
    start({"Own", "PeerA"});
    a.start();
    // PeerA has sent nothing; the tracker notices the held mutex by itself and reports state 0.
    // The "idle" that comes with it is therefore the text set in start().
    ASSERT_TRUE(waitFor([] { return !told().empty(); }, 3s));
    EXPECT_EQ(told()[0], (StateCall{"PeerA", 0, "idle"}));
    EXPECT_EQ(csmGetInstanceStates(), (States{{"PeerA", 0}}));

    // Its own start call is answered with this player's state.
    Bytes p = pkt(CSM_ON_INSTANCE_STATE_CHANGED, {str("PeerA"), u32(1), str("syncing")});
    ASSERT_TRUE(csmDecode(nullptr, p.data(), uint32_t(p.size()), nullptr, 0));
    EXPECT_EQ(csmGetInstanceStates(), (States{{"PeerA", 1}}));
    EXPECT_EQ(told().back(), (StateCall{"PeerA", 1, "syncing"}));
    ASSERT_TRUE(waitFor([] { return !sentTo("PeerA").empty(); }));
    // PeerA was not running at csmInit and missed the start call, so this answer is the first
    // thing it gets.
    EXPECT_EQ(sentTo("PeerA"), (std::vector<StateCall>{{"Own", 1, "idle"}}));

    // Heard from once: a further state is not answered again.
    p = pkt(CSM_ON_INSTANCE_STATE_CHANGED, {str("PeerA"), u32(2), str("syncing")});
    ASSERT_TRUE(csmDecode(nullptr, p.data(), uint32_t(p.size()), nullptr, 0));
    csmBroadcastState(CSM_STATE_READY, {});
    // A second answer would have carried state 1 and been counted here as well.
    ASSERT_TRUE(waitFor([] { return sentTo("PeerA").size() == 2; }));
    EXPECT_EQ(sentTo("PeerA")[1], (StateCall{"Own", 2, "idle"}));

    // Releasing the mutex is enough to become state 4; no stopping call is sent.
    a.stop();
    ASSERT_TRUE(waitFor([] { return told().back().state == 4; }, 3s));
    EXPECT_EQ(csmGetInstanceStates(), (States{{"PeerA", 4}}));
}

TEST_F(CsmTest, AStoppingBroadcastLeavesOutTheInstancesStoppingWithIt) {
    Peer a("PeerA"), b("PeerB");
    a.start();
    b.start();
    start({"Own", "PeerA", "PeerB"});
    ASSERT_TRUE(waitFor([] { return sentTo("PeerA").size() == 1 && sentTo("PeerB").size() == 1; }));
    csmBroadcastState(CSM_STATE_READY, {"PeerA"});  // ignored for any state but stopping
    csmBroadcastState(CSM_STATE_STOPPING, {"PeerA"});
    // Each call travels on its own connection, so a peer may decode them in either order.
    ASSERT_TRUE(waitFor([] { return sentTo("PeerB").size() == 3 && sentTo("PeerA").size() == 2; }));
    // A packet still on its way would show by now.
    waitFor([] { return false; }, 100ms);
    // Both peers got the start (1) and ready (2). The stopping call (3) names PeerA as left out,
    // so it goes to PeerB alone.
    EXPECT_EQ(statesSentTo("PeerA"), (std::multiset<int>{1, 2}));
    EXPECT_EQ(statesSentTo("PeerB"), (std::multiset<int>{1, 2, 3}));
}

TEST_F(CsmTest, OnlyConfiguredPeersAreTaken) {
    Peer c("PeerC");
    c.start();
    start({"Own", "PeerA"});
    // PeerC was created after this player started.
    configure({"Own", "PeerA", "PeerC"});
    tvxtest::LogCapture log;
    for (const char* name : {"Ghost", "Own", "PeerC"}) {
        Bytes p = pkt(CSM_ON_INSTANCE_STATE_CHANGED, {str(name), u32(1), str("")});
        // An unknown name is no decoding error: the packet is well formed, so the result is true
        // and the call is merely ignored.
        EXPECT_TRUE(csmDecode(nullptr, p.data(), uint32_t(p.size()), nullptr, 0)) << name;
    }
    // PeerC is accepted although it was missing at csmInit, so the configured names are looked up
    // again when a call arrives.
    EXPECT_EQ(csmGetInstanceStates(), (States{{"PeerA", 4}, {"PeerC", 1}}));
    EXPECT_TRUE(log.contains(XLOG_MODULE_CSM, "instance Ghost is not a configured peer, ignored"));
    EXPECT_TRUE(log.contains(XLOG_MODULE_CSM, "instance Own is not a configured peer, ignored"));
    ASSERT_TRUE(waitFor([] { return !sentTo("PeerC").empty(); }));
    EXPECT_EQ(sentTo("PeerC")[0].instance, "Own");
    // The ignored names never reach the callback.
    EXPECT_EQ(told(), (std::vector<StateCall>{{"PeerC", 1, ""}}));
}

// The status mutex held by another process, which is then killed.
TEST_F(CsmTest, APeerKilledWithoutStoppingIsSeenNotRunning) {
    tvxtest::LockHolder peer(utlGetGlobalObjectName("plr_PeerA_status"), dir_.file("holder.log"));
    ASSERT_TRUE(peer.started());
    ASSERT_EQ(peer.ask("lock"), "locked 0");
    start({"Own", "PeerA"});
    EXPECT_EQ(csmGetInstanceStates(), (States{{"PeerA", 0}}));
    // The holder gets no chance to unlock, so the tracker must treat a mutex whose owner died as
    // free.
    peer.killHard();
    auto killed = std::chrono::steady_clock::now();
    // Waits longer than the limit checked below, so a slow detection fails with its measured time.
    ASSERT_TRUE(waitFor([] { return !told().empty(); }, 5s));
    EXPECT_LT(std::chrono::steady_clock::now() - killed, 2500ms);
    EXPECT_EQ(told()[0], (StateCall{"PeerA", 4, "idle"}));
}

// The callback takes a lock of its own module and calls back into the tracker,
// while that module's threads call the tracker holding the same lock: the
// tracker tells its callback only once its own lock is free, in order.
std::mutex g_moduleMutex;
std::vector<int> g_orderSeen;
// Holding the tracker's lock during this call would deadlock: this thread would wait for
// g_moduleMutex while the module's thread, holding that, waits for the tracker.
void moduleCallback(const std::string&, int state, const std::string&) {
    std::lock_guard lock(g_moduleMutex);
    csmSetExtraData("from the callback");
    g_orderSeen.push_back(state);
}

TEST_F(CsmTest, TheCallbackRacesTheModuleThatCallsTheTrackerWithoutDeadlock) {
    start({"Own", "PeerA"});
    csmSetStateCallback(moduleCallback);
    g_orderSeen.clear();
    std::atomic<bool> done{false};
    std::thread module([&] {
        while (!done) {
            std::lock_guard lock(g_moduleMutex);
            csmSetExtraData("from the module");
            (void)csmGetInstanceStates();
        }
    });
    auto calls = std::async(std::launch::async, [] {
        // The states run 1, 2, 3, 1, 2, 3 and so on, so no two neighbouring calls carry the same
        // one.
        for (int i = 0; i < 2000; ++i) csmOnInstanceStateChangedClbk("PeerA", 1 + i % 3, "x");
    });
    const bool finished = calls.wait_for(20s) == std::future_status::ready;
    // The thread has to be joined before the assertion below can leave the test, since destroying
    // a joinable thread terminates the program.
    done = true;
    module.join();
    ASSERT_TRUE(finished) << "the tracker and the callback's module took each other's locks";
    std::lock_guard lock(g_moduleMutex);
    ASSERT_EQ(g_orderSeen.size(), 2000u);
    // Call 0 gives 1, call 2 gives 3, call 3 gives 1 again and call 1999 gives 2; a swapped or
    // lost callback breaks the pattern.
    for (size_t i = 0; i < g_orderSeen.size(); ++i) ASSERT_EQ(g_orderSeen[i], 1 + int(i % 3)) << i;
}

TEST(CsmWire, TheStateCallEncodesToItsBytesAndMalformedOnesReachNoHandler) {
    // The length is the 12-byte header plus 10 for the name, 4 for the state and 9 for the text:
    // 35, or 0x23. A string's length counts its closing zero, so "Pie64" has 6.
    const Bytes golden =
        hex("a0 0f 00 00  23 00 00 00  00 00 00 00"  // 4000, 35 bytes, no reply
            "  06 00 00 00  50 69 65 36 34 00"       // "Pie64"
            "  02 00 00 00"                          // ready
            "  05 00 00 00  69 64 6c 65 00");        // "idle"
    tvxtest::RecordingClient client;
    csmOnInstanceStateChangedRpc(&client, "Pie64", 2, "idle");
    ASSERT_EQ(client.packets.size(), 1u);
    EXPECT_EQ(tvxtest::toHex(client.packets[0]), tvxtest::toHex(golden));

    tvxtest::LogCapture log;
    for (size_t len = 0; len < golden.size(); ++len) {
        Bytes cut(golden.begin(), golden.begin() + long(len));
        // With a complete header, the length field is set to the shortened size, so the refusal
        // has to come from the missing arguments and not from a length that disagrees.
        if (len >= 12) ipcPutU32(cut.data() + 4, uint32_t(len));
        EXPECT_FALSE(csmDecode(nullptr, cut.data(), uint32_t(cut.size()), nullptr, 0)) << len;
    }
    // 4 is the highest state used here, so 5 is the first one past it; 0xffffffff is -1 when read
    // as a signed int.
    for (uint32_t state : {5u, 0xffffffffu}) {
        Bytes p = pkt(CSM_ON_INSTANCE_STATE_CHANGED, {str("Pie64"), u32(state), str("")});
        EXPECT_FALSE(csmDecode(nullptr, p.data(), uint32_t(p.size()), nullptr, 0)) << state;
    }
    Bytes other = pkt(2017, {});
    EXPECT_FALSE(csmDecode(nullptr, other.data(), uint32_t(other.size()), nullptr, 0));
    EXPECT_TRUE(log.contains(XLOG_MODULE_CSM, "csmDecode: invalid opcode: 2017"));
    EXPECT_TRUE(log.contains(XLOG_MODULE_CSM, "csmDecode: malformed packet"));
    // The refused packets must stop in the decoder, without the handler's name appearing in the
    // log.
    EXPECT_FALSE(log.contains(XLOG_MODULE_CSM, "csmOnInstanceStateChangedClbk"));
}

}  // namespace
