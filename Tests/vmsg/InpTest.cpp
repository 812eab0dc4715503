// The input-injection service against the simulated guest's input agent: the
// byte layout of every event type, the send path's wait for the guest's
// hand-back, and what a disconnect or reconnect does to waiting senders.
#include <functional>
#include <thread>

#include "VmsgFixture.h"

namespace vmsgtest {
namespace {

// Sends every kind of input event to a simulated guest agent, which records what arrives, and
// checks the bytes, the return codes and when a send blocks. A case boots the device with bootInp
// and then connects the agent with connectRecorder; until then sends fail with -1. A send fills a
// buffer that the guest must hand back before the next send can go on, so holding it in the
// recorder is how cases make a sender wait. Such senders run on their own threads, while the test
// thread releases the buffer, disconnects, reconnects or sets the stop.
constexpr uint32_t kFree = 0x7FFFFFFF;

// A point in percent of the guest screen, as the input runtime scales it.
int32_t scaled(double percent) { return static_cast<int32_t>(percent * 0x7FFF / 100); }

// Builds an expected message from 32-bit words, so words({0, 0x1E}) is 8 bytes. Negative values
// must be given in their unsigned form, -1 as 0xFFFFFFFF.
std::vector<uint8_t> words(std::initializer_list<uint32_t> ws) {
    std::vector<uint8_t> out(ws.size() * 4);
    size_t at = 0;
    for (uint32_t w : ws) {
        vmsgPutU32(out.data() + at, w);
        at += 4;
    }
    return out;
}

// Sixteen x and y pairs, all free at first, so a case sets only the slots it uses. The free mark
// lies far above 0x7FFF, the largest value scaled() gives for 100 percent, and cannot be taken for
// a point.
struct TouchTable {
    int32_t slots[16][2];
    TouchTable() {
        for (auto& s : slots) s[0] = s[1] = static_cast<int32_t>(kFree);
    }
};

class InpTest : public VmsgFixture {
protected:
    // The system's services around "inp", so that its cid is not 0.
    void bootInp() {
        // Services must be registered before build() and boot(). With "hcal" registered ahead of
        // it, "inp" gets cid 2, the number connectRecorder checks and the interrupt counts below
        // use.
        begin();
        vmsgRegisterService(vmsgFourcc("hcal"), 2, 0x4000, 0x4000, nullptr, nullptr);
        inpInit();
        build();
        boot();
    }
    void connectRecorder() {
        // A failed ASSERT leaves only this helper; the calling case goes on.
        ASSERT_EQ(recorder_.connect(), 0);
        ASSERT_EQ(recorder_.cid(), 2);
    }

    // Built on the base fixture's driver_, which exists before this member is constructed.
    GuestInp recorder_{driver_};
};

TEST_F(InpTest, BeforeTheGuestConnectsNothingIsSent) {
    bootInp();
    TouchTable t;
    EXPECT_EQ(inpSendKey(0x1E, true), -1);
    // Releasing code 0 still makes a byte, 0 | 0x80 = 0x80, so there is something to send and the
    // missing connection shows. Pressing it makes none and succeeds.
    EXPECT_EQ(inpSendKey(0, false), -1);
    EXPECT_EQ(inpSendKey(0, true), 0) << "scan code 0 pressed has nothing to send";
    EXPECT_EQ(inpSendText("abc"), -1);
    EXPECT_EQ(inpSendTouchPoints(t.slots), -1);
    EXPECT_EQ(inpSendGamepadEvent(0, 304, 1, 0), -1);
    EXPECT_EQ(inpSendShutdownRequest(), -1);
    // A refused send must not raise the device's interrupt either.
    EXPECT_EQ(guestIrqEdges(device()).rises, 0u);

    connectRecorder();
    ASSERT_EQ(recorder_.disconnect(), 0);
    EXPECT_EQ(inpSendText("abc"), -1) << "nor once the guest has disconnected";
    EXPECT_EQ(guestIrqEdges(device()).rises, 0u);
    EXPECT_EQ(recorder_.count(), 0u);
}

TEST_F(InpTest, EveryEventTypeHasItsByteLayout) {
    bootInp();
    connectRecorder();

    std::vector<uint8_t> text = words({1, 5});
    // Type and length take 8 bytes and the text field 128, hence 136. The message keeps this size
    // however short the text is, with zeros behind it.
    text.resize(136, 0);
    std::memcpy(text.data() + 8, "hello", 5);
    // 125 bytes is the longest text accepted; one more is refused with 75 and nothing is sent.
    const std::string longest(125, 't');
    std::vector<uint8_t> longText = words({1, 125});
    longText.resize(136, 0);
    std::memset(longText.data() + 8, 't', 125);

    TouchTable t;
    // The scaled value is truncated: 50 percent of 0x7FFF is 16383.5 and becomes 0x3FFF, 25
    // percent is 8191.75 and becomes 0x1FFF.
    t.slots[0][0] = scaled(50);
    t.slots[0][1] = scaled(25);
    t.slots[15][0] = scaled(100);
    t.slots[15][1] = scaled(0);
    // One type word and 16 pairs make 4 + 128 = 132 bytes; free slots are sent too, with their
    // mark.
    std::vector<uint8_t> touch = words({2});
    for (int i = 0; i < 16; ++i) {
        std::vector<uint8_t> pair = i == 0    ? words({0x3FFF, 0x1FFF})
                                    : i == 15 ? words({0x7FFF, 0})
                                              : words({kFree, kFree});
        touch.insert(touch.end(), pair.begin(), pair.end());
    }

    using Messages = std::vector<std::vector<uint8_t>>;
    // A scan code is sent from its high byte to its low one, one message for each non-zero byte,
    // and a release sets 0x80 on the last byte only: 0xE048 released gives 0xE0, then 0x48 | 0x80
    // = 0xC8. The gamepad's four arguments follow type 3 in the order they are passed.
    struct Case {
        const char* what;
        // Held back as a function, so that the loop can clear the recorder and note the interrupt
        // count before anything is sent.
        std::function<int()> send;
        int rc;
        Messages sent;
    } cases[] = {
        {"key pressed", [] { return inpSendKey(0x1E, true); }, 0, {words({0, 0x1E})}},
        {"key released", [] { return inpSendKey(0x1E, false); }, 0, {words({0, 0x9E})}},
        {"extended key pressed", [] { return inpSendKey(0xE048, true); }, 0, {words({0, 0xE0}), words({0, 0x48})}},
        {"extended key released", [] { return inpSendKey(0xE048, false); }, 0, {words({0, 0xE0}), words({0, 0xC8})}},
        {"a zero byte inside is skipped",
         [] { return inpSendKey(0xE00048, true); },
         0,
         {words({0, 0xE0}), words({0, 0x48})}},
        {"scan code 0 released", [] { return inpSendKey(0, false); }, 0, {words({0, 0x80})}},
        {"scan code 0 pressed", [] { return inpSendKey(0, true); }, 0, {}},
        {"text", [] { return inpSendText("hello"); }, 0, {text}},
        {"text of 125 bytes", [&] { return inpSendText(longest); }, 0, {longText}},
        {"text of 126 bytes", [&] { return inpSendText(longest + "t"); }, 75, {}},
        {"touch table", [&] { return inpSendTouchPoints(t.slots); }, 0, {touch}},
        {"gamepad mode", [] { return inpSendGamepadEvent(2, 0, 1, 3); }, 0, {words({3, 2, 0, 1, 3})}},
        {"gamepad axis", [] { return inpSendGamepadEvent(1, 17, -1, 0); }, 0, {words({3, 1, 17, 0xFFFFFFFF, 0})}},
        {"shutdown", [] { return inpSendShutdownRequest(); }, 0, {words({4, 0})}},
    };
    for (const Case& c : cases) {
        recorder_.clear();
        // The count runs on over the whole case, so each row waits for its own increase.
        uint64_t before = driver_.interrupts(2);
        EXPECT_EQ(c.send(), c.rc) << c.what;
        // Every message was parsed before its send returned the buffer, but
        // the last one may still be on its way.
        ASSERT_TRUE(driver_.waitInterrupts(2, before + c.sent.size(), kLong)) << c.what;
        ASSERT_TRUE(recorder_.waitCount(c.sent.size(), kLong)) << c.what;
        std::vector<GuestInpEvent> events = recorder_.events();
        ASSERT_EQ(events.size(), c.sent.size()) << c.what;
        for (size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].bytes, c.sent[i]) << c.what << " #" << i;
            EXPECT_FALSE(events[i].malformed) << c.what << " #" << i;
        }
    }

    // The agent's view of the same messages.
    recorder_.clear();
    ASSERT_EQ(inpSendText("hi"), 0);
    ASSERT_EQ(inpSendTouchPoints(t.slots), 0);
    ASSERT_EQ(inpSendGamepadEvent(0, 304, 1, 2), 0);
    ASSERT_TRUE(recorder_.waitCount(3, kLong));
    std::vector<GuestInpEvent> e = recorder_.events();
    EXPECT_EQ(e[0].text, "hi");
    EXPECT_EQ(e[1].touch[0], (std::array<uint32_t, 2>{0x3FFF, 0x1FFF}));
    EXPECT_EQ(e[1].touch[1], (std::array<uint32_t, 2>{kFree, kFree}));
    EXPECT_EQ(e[2].kind, 0u);
    EXPECT_EQ(e[2].code, 304u);
    EXPECT_EQ(e[2].value, 1u);
    EXPECT_EQ(e[2].pad, 2u);
}

TEST_F(InpTest, TheNextSendWaitsForTheGuestsHandBack) {
    bootInp();
    connectRecorder();
    recorder_.hold(true);
    TouchTable first, second;
    // One changed coordinate tells the second table from the first when it arrives.
    second.slots[3][0] = 7;
    ASSERT_EQ(inpSendTouchPoints(first.slots), 0) << "the first send finds the buffer free";
    ASSERT_TRUE(recorder_.waitCount(1, kLong));
    // On its own thread, because the release that ends this wait comes from the test thread.
    auto next = std::async(std::launch::async, [&] { return inpSendTouchPoints(second.slots); });
    EXPECT_TRUE(stillBlocked(next)) << "the guest still holds the first table's buffer";
    EXPECT_EQ(recorder_.count(), 1u);
    ASSERT_EQ(recorder_.release(), 0);  // register 56
    ASSERT_TRUE(finishes(next));
    EXPECT_EQ(next.get(), 0);
    ASSERT_TRUE(recorder_.waitCount(2, kLong));
    EXPECT_EQ(recorder_.events()[1].touch[3][0], 7u);

    // Ends the holding for later messages only. The second table's buffer is already kept and
    // needs its own release, or the key below would wait.
    recorder_.hold(false);
    ASSERT_EQ(recorder_.release(), 0);
    ASSERT_EQ(inpSendKey(0x1E, true), 0);
    ASSERT_TRUE(recorder_.waitCount(3, kLong));
    EXPECT_EQ(recorder_.release(), 22) << "nothing is kept any more";
}

// A guest that keeps its buffer must not hold a sender past the player's stop.
TEST_F(InpTest, TheStopReleasesWaitingSenders) {
    bootInp();
    connectRecorder();
    recorder_.hold(true);
    TouchTable t;
    ASSERT_EQ(inpSendTouchPoints(t.slots), 0);
    ASSERT_TRUE(recorder_.waitCount(1, kLong));
    auto waiting = std::async(std::launch::async, [&] { return inpSendTouchPoints(t.slots); });
    EXPECT_TRUE(stillBlocked(waiting));
    // The buffer is still held, so only the stop can end this wait, and it must end in failure.
    vmsgSetStopping(true);
    ASSERT_TRUE(finishes(waiting));
    EXPECT_EQ(waiting.get(), -1);
    EXPECT_EQ(inpSendKey(0x1E, true), -1) << "no wait while stopping";
    ASSERT_EQ(recorder_.release(), 0);
    EXPECT_EQ(inpSendKey(0x1E, true), 0) << "a free buffer is still taken";
    // Cleared again because the flag is set outside the fixture's objects and would make later
    // sends give up instead of waiting.
    vmsgSetStopping(false);
    EXPECT_TRUE(recorder_.waitCount(2, kLong));
}

// One agent restart must not block every later sender.
TEST_F(InpTest, ADisconnectReleasesWaitingSendersAndAReconnectStartsFree) {
    bootInp();
    connectRecorder();
    recorder_.hold(true);
    ASSERT_EQ(inpSendKey(0x1E, true), 0);
    ASSERT_TRUE(recorder_.waitCount(1, kLong));
    auto waiting = std::async(std::launch::async, [] { return inpSendKey(0x30, true); });
    // A second sender of another kind waits for the same buffer, so the disconnect has to wake
    // both, not just one.
    auto waitingToo = std::async(std::launch::async, [] { return inpSendText("x"); });
    EXPECT_TRUE(stillBlocked(waiting));
    EXPECT_TRUE(stillBlocked(waitingToo));

    ASSERT_EQ(recorder_.disconnect(), 0);
    ASSERT_TRUE(finishes(waiting));
    ASSERT_TRUE(finishes(waitingToo));
    EXPECT_EQ(waiting.get(), -1) << "the sender learns that the key did not arrive";
    EXPECT_EQ(waitingToo.get(), -1);
    EXPECT_EQ(inpSendKey(0x30, true), -1);

    recorder_.hold(false);
    // Forgets the first connection's key, so that the count of 2 and the indexes below cover only
    // what the new connection received.
    recorder_.clear();
    connectRecorder();
    ASSERT_EQ(inpSendKey(0x30, true), 0) << "the old message's buffer was never handed back";
    ASSERT_EQ(inpSendKey(0x30, false), 0);
    ASSERT_TRUE(recorder_.waitCount(2, kLong));
    EXPECT_EQ(recorder_.events()[0].key, 0x30);
    // The release of 0x30 arrives as 0x30 | 0x80 = 0xB0.
    EXPECT_EQ(recorder_.events()[1].key, 0xB0);
}

// A reconnect while a sender waits: the sender gives up rather than write into
// the new connection's buffer with a message meant for the old one.
TEST_F(InpTest, AReconnectReleasesASenderThatWaitedAcrossIt) {
    bootInp();
    connectRecorder();
    recorder_.hold(true);
    ASSERT_EQ(inpSendShutdownRequest(), 0);
    ASSERT_TRUE(recorder_.waitCount(1, kLong));
    auto waiting = std::async(std::launch::async, [] { return inpSendShutdownRequest(); });
    EXPECT_TRUE(stillBlocked(waiting));
    // The agent restarts: disconnect and connect from one vCPU, back to back.
    ASSERT_EQ(recorder_.disconnect(0), 0);
    // The new connection must hand its buffers back at once, or the last request could not show
    // that sending works again.
    recorder_.hold(false);
    ASSERT_EQ(recorder_.connect(0), 0);
    ASSERT_TRUE(finishes(waiting));
    // By the time the sender wakes, the guest may be connected again, so seeing a connection is
    // not enough: it has to notice that this is not the one it waited on.
    EXPECT_EQ(waiting.get(), -1);
    ASSERT_EQ(inpSendShutdownRequest(), 0);
    ASSERT_TRUE(recorder_.waitCount(2, kLong));
}

// Senders on several threads: every table arrives whole and none is lost.
TEST_F(InpTest, ConcurrentSendersNeverMixTheirTables) {
    bootInp();
    connectRecorder();
    constexpr int kThreads = 4;
    constexpr int kTables = 50;
    std::vector<std::thread> senders;
    std::atomic<int> failures{0};
    for (int s = 0; s < kThreads; ++s) {
        senders.emplace_back([s, &failures] {
            for (int n = 0; n < kTables; ++n) {
                TouchTable t;
                // Thread and table number in one value, the same in all 32 words: thread 2's table
                // 17 is 2017 throughout. This can be taken apart again only while kTables stays at
                // 1000 or less.
                for (auto& slot : t.slots) slot[0] = slot[1] = s * 1000 + n;
                if (inpSendTouchPoints(t.slots) != 0) ++failures;
            }
        });
    }
    for (std::thread& t : senders) t.join();
    EXPECT_EQ(failures, 0);
    ASSERT_TRUE(recorder_.waitCount(kThreads * kTables, kLong));
    // The next table number expected from each thread. Tables of different threads may interleave
    // freely.
    std::vector<int> next(kThreads, 0);
    for (const GuestInpEvent& e : recorder_.events()) {
        ASSERT_EQ(e.type, 2u);
        uint32_t v = e.touch[0][0];
        // Two tables mixed in one buffer would show up as a word that differs from the first.
        for (const auto& slot : e.touch) {
            EXPECT_EQ(slot[0], v);
            EXPECT_EQ(slot[1], v);
        }
        int s = static_cast<int>(v / 1000);
        ASSERT_LT(s, kThreads);
        EXPECT_EQ(static_cast<int>(v % 1000), next[s]++) << "each sender's tables arrive in order";
    }
}

}  // namespace
}  // namespace vmsgtest
