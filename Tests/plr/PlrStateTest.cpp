/*
 * Drives the player's state changes and checks what follows from them: the log tag, the report to
 * the bridge client, the macro-log entry, the one-shot answer of the GUI and the wait for the
 * first frame. The tests share the global g_plr record, so the fixture puts its fields back before
 * each one. mnsLogMacroEvent is defined here as a recorder that appends to a list under a mutex
 * and wakes a waiting test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDateTime>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "IpcTestSupport.h"
#include "PlrGuardedState.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "mns/Mns.h"
#include "plr/Plr.h"
#include "plr/PlrHcall.h"
#include "xpl/Xpl.h"

using testing::HasSubstr;

namespace {

struct MacroEntry {
    std::string activity, source;
    int status;
    bool success, notify;
};
// Guards macroEntries. Tests wait on the condition variable instead of reading the list at once,
// so it does not matter which thread writes an entry or how soon.
std::mutex macroMutex;
std::condition_variable macroCv;
std::vector<MacroEntry> macroEntries;

}  // namespace

// Records the macro-log entries the state changes write.
void mnsLogMacroEvent(QDateTime, std::string activity, std::string source, int status, bool success, bool notify) {
    std::lock_guard lock(macroMutex);
    macroEntries.push_back({activity, source, status, success, notify});
    macroCv.notify_all();
}

namespace {

// Each test starts from a fresh record state: Initializing, no bridge client.
class PlrStateTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(xplInit(nullptr, dir.file("plr.log"), false), 0);
        plrtest::setState(Initializing);
        g_plr->instanceName = "Pie64";
        g_plr->bridgeClient = nullptr;
        g_plr->isWarmup = false;
        g_plr->instanceSelected = false;
        plrtest::setStateReason("");
        std::lock_guard lock(macroMutex);
        macroEntries.clear();
    }
    // A bridge client is a local of the test body and is gone by now, so the pointer to it must
    // not stay in the global record.
    void TearDown() override { g_plr->bridgeClient = nullptr; }
    std::string logText() { return tvxtest::readFile(dir.file("plr.log")); }
    // Reads the first four bytes as a little-endian number: C3 0B 00 00 gives 0x0BC3, which is
    // 3011. The packet must hold at least four bytes.
    static uint32_t opcodeOf(const tvxtest::Bytes& packet) {
        return uint32_t(packet[0]) | uint32_t(packet[1]) << 8 | uint32_t(packet[2]) << 16 | uint32_t(packet[3]) << 24;
    }

    tvxtest::TempDir dir;
};

TEST_F(PlrStateTest, TransitionsTagTheLogAndReportToTheBridgeInOrder) {
    tvxtest::RecordingClient bridge;
    g_plr->bridgeClient = &bridge;
    plrtest::setStateReason("Unexpected shutdown");

    plrSetState(StartingKernel);
    XLOGI(XLOG_MODULE_PLR, "after kernel");
    plrSetState(StartingKernel);  // the state it has: no tag change, no report
    plrSetState(Ready);
    XLOGI(XLOG_MODULE_PLR, "after ready");

    EXPECT_EQ(plrGetState(), Ready);
    // Three calls but two real changes, so two packets.
    ASSERT_EQ(bridge.packets.size(), 2u);
    for (const auto& packet : bridge.packets) {
        EXPECT_EQ(opcodeOf(packet), 3011u);
        std::string bytes(packet.begin(), packet.end());
        EXPECT_THAT(bytes, HasSubstr("Pie64"));
        EXPECT_THAT(bytes, HasSubstr("Unexpected shutdown"));
    }
    std::string log = logText();
    EXPECT_THAT(log, HasSubstr("Pie64 [StartingKernel]"));
    EXPECT_THAT(log, HasSubstr("Pie64 [Ready]"));
    // The line logged between the two changes must come before the first Ready tag, which shows
    // that the tag turns with the state and not earlier.
    EXPECT_LT(log.find("after kernel"), log.find("Pie64 [Ready]"));
}

TEST_F(PlrStateTest, WithoutABridgeClientStatesStillChange) {
    plrSetState(StartingAndroid);
    EXPECT_EQ(plrGetState(), StartingAndroid);
    XLOGI(XLOG_MODULE_PLR, "line");
    EXPECT_THAT(logText(), HasSubstr("Pie64 [StartingAndroid]"));
}

TEST_F(PlrStateTest, StoppingWritesTheMacroLogEntryOnlyForASelectedNonWarmupInstance) {
    tvxtest::writeFile(dir.file("tarvix.conf"), "tvx.instance.Pie64.display_name=\"My Game\"\n");
    ASSERT_EQ(confInit(dir.file("tarvix.conf"), false, false), 0);
    ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);

    // The two rows that expect no entry each break one condition: a warmup run, and an instance
    // that is not selected.
    struct Case {
        bool warmup, selected, entry;
    } cases[] = {{true, true, false}, {false, false, false}, {false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "warmup " << c.warmup << " selected " << c.selected);
        // Back to Ready, so that Stopping is a real change in each round; setting the state it
        // already has would do nothing.
        plrtest::setState(Ready);
        g_plr->isWarmup = c.warmup;
        g_plr->instanceSelected = c.selected;
        plrSetState(Stopping);
        std::unique_lock lock(macroMutex);
        // An expected entry ends the wait as soon as it arrives, with 5 s as the bound. Where none
        // is expected the full 200 ms pass, to catch a wrong one.
        bool written = macroCv.wait_for(lock, std::chrono::milliseconds(c.entry ? 5000 : 200),
                                        [] { return !macroEntries.empty(); });
        EXPECT_EQ(written, c.entry);
        if (written) {
            const MacroEntry& e = macroEntries.front();
            EXPECT_EQ(e.activity, "My Game");
            EXPECT_EQ(e.source, "My Game");
            EXPECT_EQ(e.status, 1);
            EXPECT_TRUE(e.success);
            EXPECT_TRUE(e.notify);
        }
        // Still under the lock, so the next round starts from an empty list.
        macroEntries.clear();
    }
}

// The list is split at the comma, so "a,b" as a whole is no entry. Letter case counts, and a
// second update drops the earlier names.
TEST_F(PlrStateTest, ShutdownListIsReplacedAndMatchedExactly) {
    plrUpdateListOnShutdown("a,b");
    EXPECT_TRUE(plrIsInstanceInShutdownList("a"));
    EXPECT_TRUE(plrIsInstanceInShutdownList("b"));
    EXPECT_FALSE(plrIsInstanceInShutdownList("a,b"));
    EXPECT_FALSE(plrIsInstanceInShutdownList("A"));
    plrUpdateListOnShutdown("c");
    EXPECT_FALSE(plrIsInstanceInShutdownList("a"));
    EXPECT_TRUE(plrIsInstanceInShutdownList("c"));
}

// The guest-call service's one question: only Ready counts as ready.
TEST_F(PlrStateTest, TheGuestCallsSeeReadyOnlyInReady) {
    for (PlrState state : {Initializing, StartingKernel, StartingAndroid, Ready, Stopping}) {
        plrSetState(state);
        EXPECT_EQ(plrIsReadyHcall(), state == Ready) << state;
    }
}

TEST_F(PlrStateTest, StateNamesAndTheBrokenInvariant) {
    // The index is the numeric value of the state, so this table also pins the order of the
    // enumeration from 0 to 4.
    const char* names[] = {"Initializing", "StartingKernel", "StartingAndroid", "Ready", "Stopping"};
    for (int n = 0; n < 5; ++n) EXPECT_EQ(plrStateToString(n), names[n]);
    EXPECT_EQ(xstrFmt("{}", Ready), "Ready");
    // A death test compares what the dying process wrote to stderr, so the log is sent there
    // first. The pattern leaves the line number open.
    EXPECT_DEATH(
        {
            xlogSetFile("/dev/stderr");
            plrStateToString(5);
        },
        "FATAL: DEBUG BREAK: .*PlrState\\.cpp:[0-9]+ plrStateToString\\(\\)");
}

TEST_F(PlrStateTest, TheGuiAnswersOnceAndAFreshChannelTakesTheNextAnswer) {
    // Each reset hands out a new future for one answer. The future keeps the first answer; later
    // ones return false until the next reset.
    std::future<int> first = plrGuiAnswerReset();
    std::thread gui([] {
        EXPECT_TRUE(plrGuiAnswer(0));
        EXPECT_FALSE(plrGuiAnswer(-1)) << "a second answer is ignored, not an exception";
    });
    gui.join();
    EXPECT_EQ(first.get(), 0);

    std::future<int> second = plrGuiAnswerReset();
    EXPECT_TRUE(plrGuiAnswer(-1));
    EXPECT_EQ(second.get(), -1);

    std::future<int> abandoned = plrGuiAnswerReset();
    std::future<int> next = plrGuiAnswerReset();  // replacing wakes the old waiter
    // The replaced channel was dropped without an answer, which reaches its future as a broken
    // promise instead of leaving the waiter blocked.
    EXPECT_THROW(abandoned.get(), std::future_error);
    EXPECT_TRUE(plrGuiAnswer(7));
    EXPECT_EQ(next.get(), 7);
}

// Boot completion waits on the guest-call thread for the window's first frame:
// not without an announced frame, until the frame or the stop, and never again
// once the frame is out.
TEST_F(PlrStateTest, TheFirstFrameWaitEndsAtTheFrameOrTheStop) {
    using namespace std::chrono_literals;
    // Returns whether the frame was drawn and how long the call took, since an early return and a
    // used-up bound can both give false.
    const auto waitedFor = [](std::chrono::milliseconds bound) {
        const auto start = std::chrono::steady_clock::now();
        const bool drawn = plrWaitForFirstFrame(bound);
        return std::make_pair(drawn, std::chrono::steady_clock::now() - start);
    };
    auto [drawn, took] = waitedFor(5s);
    EXPECT_FALSE(drawn);
    EXPECT_LT(took, 1s) << "no window said it would draw";

    plrExpectFirstFrame();
    std::tie(drawn, took) = waitedFor(100ms);
    EXPECT_FALSE(drawn);
    EXPECT_GE(took, 100ms);

    // The wait may last 30 s while the check below allows 10 s, so a result in time can come from
    // the stop but not from the bound running out. The short sleep gives the task time to enter
    // the wait.
    auto stopped = std::async(std::launch::async, [&] { return waitedFor(30s); });
    std::this_thread::sleep_for(50ms);
    plrSetState(Stopping);
    ASSERT_EQ(stopped.wait_for(10s), std::future_status::ready) << "the stop did not end the wait";
    EXPECT_FALSE(stopped.get().first);
    // Leaving Stopping makes the wait effective again. The frame announced earlier still counts,
    // so it is not announced a second time.
    plrSetState(Initializing);

    auto framed = std::async(std::launch::async, [&] { return waitedFor(30s); });
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(framed.wait_for(0s), std::future_status::timeout) << "a new start waits again";
    plrFirstFrameDrawn();
    ASSERT_EQ(framed.wait_for(10s), std::future_status::ready) << "the frame did not end the wait";
    EXPECT_TRUE(framed.get().first);
    // Once the frame is drawn the answer stays true and comes without waiting.
    std::tie(drawn, took) = waitedFor(5s);
    EXPECT_TRUE(drawn);
    EXPECT_LT(took, 1s);
    EXPECT_THAT(logText(), HasSubstr("The main window's first frame is drawn"));
}

}  // namespace
