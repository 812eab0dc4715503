// Viewer events through the real input-map runtime to the simulated guest's
// input agent: which presses reach the guest, and when the held ones end.
#include <gmock/gmock.h>

#include "GuestFixture.h"
#include "LsgFixture.h"

// The runtime's accelerometer goes nowhere here.
std::vector<imaptest::Accel>& imaptest::accelSent() {
    // A static, so the reference handed back stays valid after the call.
    static std::vector<Accel> sent;
    return sent;
}

namespace lsgtest {
namespace {

using Clock = std::chrono::steady_clock;
using imaptest::kFree;

// One touch-table change as the guest saw it: any finger down, and when.
struct Seen {
    bool down;
    Clock::time_point at;
    // Horizontal position in the touch table's units, where 32767 is the full width. It is 0 when
    // no finger is down.
    uint32_t x;
};

// Joins a listening stream to the input-map runtime and a connected guest agent. A case binds a
// control, stores an event document and runs the GUI thread; what the agent receives is gathered
// in `seen_` and `keys_` under `seenMutex_`.
class LsgEvents : public imaptest::GuestRuntimeTest {
protected:
    void SetUp() override {
        GuestRuntimeTest::SetUp();
        imapSetClock(nullptr);  // holds are timed on the real clock
        lsgSetUpCase();
        imapSetGlWindowParams(0, 0, 1280, 720);
        // Installed before the agent connects, so the first message is seen too.
        agent_.setListener([this](const GuestInpEvent& e) {
            std::lock_guard lock(seenMutex_);
            if (e.type == 0) keys_++;
            if (e.type != 2) return;
            bool down = false;
            uint32_t x = 0;
            // A slot whose first value is not kFree holds a finger. With several fingers down, the
            // x of the last one is kept.
            for (const auto& p : e.touch)
                if (p[0] != kFree) down = true, x = p[0];
            // Records changes between touched and untouched, not every message, so a press and its
            // release make two entries however many tables are sent. The first table is recorded
            // in either state.
            if (seen_.empty() || seen_.back().down != down) seen_.push_back({down, Clock::now(), x});
        });
        ASSERT_EQ(agent_.connect(), 0);
        startListening();
        // Read after listening began, so events stamped with it pass the time filter.
        now_ = lsgNowMs() / 1000;
        log_.clear();
    }
    void TearDown() override {
        // Comes first because it waits for held keys to be released, which needs the controls
        // still bound.
        lsgTearDownCase();
        clearControls();
        GuestRuntimeTest::TearDown();
    }
    void tap(const std::string& key, double x) {
        addTap(x, 50, key);
        apply();
    }
    // A viewer's event document.
    void event(const std::string& id, const std::string& keys, int64_t downMs, bool userDefined = true) {
        fs::MapFieldValue action = {{userDefined ? "userDefined" : "default", str(keys)},
                                    {"keyDownTimeMsecs", fs::FieldValue::Integer(downMs)}};
        // The default key applies when userDefined is present but empty.
        if (!userDefined) action["userDefined"] = str("");
        firebase::sim::setDocument(kProject, std::string(kEvents) + "/" + id,
                                   {{"time", at(now_)},
                                    {"event", fs::FieldValue::Map({{"kind", str("key")}})},
                                    {"tarvixAction", fs::FieldValue::Map(action)}});
    }
    std::vector<Seen> seen() {
        std::lock_guard lock(seenMutex_);
        return seen_;
    }
    int keys() {
        std::lock_guard lock(seenMutex_);
        return keys_;
    }
    // Runs the GUI thread until the guest saw `count` changes.
    bool waitSeen(size_t count, std::chrono::milliseconds timeout = 5s) {
        return pump([&] { return seen().size() >= count; }, timeout);
    }
    // The table of pending releases is guarded by `tableMutex`, so even its size is read under the
    // lock.
    static size_t tableSize() {
        std::lock_guard lock(g_lsg->tableMutex);
        return g_lsg->pendingReleases.size();
    }
    static long ms(Clock::time_point a, Clock::time_point b) {
        return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(b - a).count());
    }

    std::mutex seenMutex_;
    std::vector<Seen> seen_;
    int keys_ = 0;
    int64_t now_ = 0;
};

TEST_F(LsgEvents, AHeldKeyTouchesForItsDownTime) {
    tap("A", 50);
    event("e1", "A", 500);
    ASSERT_TRUE(waitSeen(2));
    const auto s = seen();
    EXPECT_TRUE(s[0].down);
    EXPECT_FALSE(s[1].down);
    // The times are taken where the guest receives the messages, so the bounds leave room around
    // the 500 ms hold.
    EXPECT_GE(ms(s[0].at, s[1].at), 450);
    EXPECT_LE(ms(s[0].at, s[1].at), 900);
    EXPECT_TRUE(pump([] { return tableSize() == 0; }));
    EXPECT_EQ(keys(), 0);
}

TEST_F(LsgEvents, AComboIsTheKeyWithItsModifierFlags) {
    tap("Ctrl + A", 50);
    event("e1", "Ctrl + A", 500);
    ASSERT_TRUE(pump([] { return imapIsKeyPressed(UI_KEY_A); }));
    const Clock::time_point down = Clock::now();
    EXPECT_FALSE(imapIsKeyPressed(UI_KEY_CTRL)) << "the modifier travels as a flag";
    {
        std::lock_guard lock(g_lsg->tableMutex);
        // The table's key writes modifiers differently from the flags: Ctrl is 1 in the key but
        // 0x2 in modifierFlags. The count is asserted first because at() throws on a missing
        // entry.
        ASSERT_EQ(g_lsg->pendingReleases.count({UI_KEY_A, 1}), 1u);
        EXPECT_EQ(g_lsg->pendingReleases.at({UI_KEY_A, 1}).modifierFlags, 0x2);
    }
    ASSERT_TRUE(pump([] { return !imapIsKeyPressed(UI_KEY_A); }));
    EXPECT_GE(ms(down, Clock::now()), 400);
    EXPECT_EQ(keys(), 0) << "nothing went to the guest's keyboard";
}

TEST_F(LsgEvents, ASecondPressMovesTheReleaseToItsOwnDownTime) {
    tap("A", 50);
    event("e1", "A", 1000, false);
    ASSERT_TRUE(waitSeen(1));
    const Clock::time_point first = seen()[0].at;
    // The condition is never true, so this simply runs the GUI thread for 200 ms.
    pump([] { return false; }, 200ms);
    event("e2", "A", 100);
    ASSERT_TRUE(waitSeen(2));
    const long held = ms(first, seen()[1].at);
    // The second press comes about 200 ms after the first and asks for 100 ms, so the release is
    // due near 300 ms. The upper bound stays well below the first press's 1000 ms.
    EXPECT_GE(held, 250);
    EXPECT_LE(held, 700) << "released after the second press's down time, not the first's";
}

// Pending releases are kept per key and modifiers, so the entry for A ends after 300 ms without
// touching the one for Shift + A.
TEST_F(LsgEvents, TheSameKeyWithOtherModifiersIsHeldApart) {
    tap("A", 30);
    tap("Shift + A", 70);
    event("e1", "A", 300);
    event("e2", "Shift + A", 700);
    ASSERT_TRUE(pump([] { return tableSize() == 2; }));
    ASSERT_TRUE(pump([] { return tableSize() == 1; }, 3s));
    {
        std::lock_guard lock(g_lsg->tableMutex);
        ASSERT_EQ(g_lsg->pendingReleases.count({UI_KEY_A, 4}), 1u) << "Shift + A still held";
    }
    EXPECT_TRUE(pump([] { return tableSize() == 0; }, 3s));
}

TEST_F(LsgEvents, KeysTheKeyMapDoesNotBindNeverReachTheGuest) {
    tap("A", 50);
    // Four ways to miss: a key without a control, a bound key with an unbound modifier, an unknown
    // name and an empty string.
    event("e1", "B", 0);
    event("e2", "Shift + A", 0);
    event("e3", "Nothing", 0);
    event("e4", "", 0);
    settle();
    pump([] { return false; }, 100ms);
    EXPECT_TRUE(seen().empty());
    EXPECT_EQ(keys(), 0);
    EXPECT_TRUE(log_.contains(XLOG_MODULE_LSG, "Viewer key B is not bound by the key map; ignored"));
}

// Added, modified and removed alike: the time filter alone decides what is new.
TEST_F(LsgEvents, EveryChangeOfANewEventPresses) {
    tap("A", 50);
    event("e1", "A", 0);
    // Waits for the release as well, since a press during a hold would add no new entry to
    // `seen_`.
    ASSERT_TRUE(waitSeen(2));
    event("e1", "A", 0);                                                    // modified
    firebase::sim::removeDocument(kProject, std::string(kEvents) + "/e1");  // removed
    firebase::sim::setDocument(kProject, std::string(kEvents) + "/old",
                               {{"time", at(now_ - 5)},
                                {"event", fs::FieldValue::Map({})},
                                {"tarvixAction", fs::FieldValue::Map({{"default", str("A")}})}});
    firebase::sim::setDocument(kProject, std::string(kEvents) + "/noaction",
                               {{"time", at(now_)}, {"event", fs::FieldValue::Map({})}});
    settle();
    pump([] { return false; }, 100ms);
    // The add, the modification and the removal of e1 each press once. "old" fails the time filter
    // and "noaction" carries no key.
    EXPECT_EQ(seen().size(), 6u) << "three presses, each down and up";
}

TEST_F(LsgEvents, PressesAreLimitedAndHoldsClamped) {
    tap("A", 50);
    for (int i = 0; i < 25; ++i) event("r" + std::to_string(i), "A", 0);
    settle();
    pump([] { return false; }, 200ms);
    EXPECT_EQ(seen().size(), 40u) << "20 presses, each down and up";
    EXPECT_TRUE(log_.contains(XLOG_MODULE_LSG, "ignored: more than 20 presses a second"));

    // Lets the one-second limit run out, or the long press below would be refused as well.
    pump([] { return false; }, 1100ms);
    const int64_t before = lsgNowMs();
    event("long", "A", 60'000);
    ASSERT_TRUE(pump([] { return tableSize() == 1; }));
    {
        std::lock_guard lock(g_lsg->tableMutex);
        LsgKeyRelease& r = g_lsg->pendingReleases.begin()->second;
        // A hold is cut to 10 seconds, so the 60'000 ms asked for ends at `before` + 10'000. The
        // extra 1000 ms allows for the time until the press was handled.
        EXPECT_LE(r.deadlineMs, before + 10'000 + 1000);
        EXPECT_GE(r.deadlineMs, before + 10'000);
        r.deadlineMs = lsgNowMs();  // no need to wait it out
    }
    // Wakes the waiter, which would otherwise sleep until the deadline it read earlier.
    g_lsg->tableChanged.notify_all();
}

TEST_F(LsgEvents, AHoldStillEndsAfterTheStreamStopped) {
    tap("A", 50);
    event("e1", "A", 400);
    ASSERT_TRUE(waitSeen(1));
    // Returns once the stream has ended and the table is empty, so the held key is let go without
    // a stream.
    stopAndWait();
    EXPECT_EQ(g_lsg->thread.load(), nullptr);
    ASSERT_TRUE(waitSeen(2));
    EXPECT_FALSE(seen()[1].down);
    EXPECT_EQ(tableSize(), 0u);
}

TEST_F(LsgEvents, AViewerClickLandsAtTheLastPointer) {
    // Puts the pointer at a quarter of the 1280 width and half of the 720 height. The viewer's
    // event carries no position, so the click must take this one.
    ImapMouseEvent e;
    e.windowX = e.screenX = 320, e.windowY = e.screenY = 360;
    e.xPercent = 25, e.yPercent = 50;
    imapProcessMouseEvent(3, &e, 0);
    event("c1", "MouseLButton", 0);
    ASSERT_TRUE(waitSeen(2));
    const auto s = seen();
    EXPECT_TRUE(s[0].down);
    // 25 * 32767 / 100 is 8191.75, which the cast cuts to 8191.
    EXPECT_EQ(s[0].x, static_cast<uint32_t>(25.0f * 32767 / 100.0));
    EXPECT_FALSE(s[1].down);
    EXPECT_EQ(tableSize(), 0u);
}

}  // namespace
}  // namespace lsgtest
