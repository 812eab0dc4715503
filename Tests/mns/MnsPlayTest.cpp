// Played events: through the real input-map runtime and messaging device into
// the simulated guest's input agent, mirrored to the peers of a sync first,
// and remembered for the release at the end of a run.
#include <array>
#include <cstring>

#include "MnsTestSupport.h"
#include "guest/Guest.h"
#include "imap/ImapRtTap.h"
#include "imap/ImapRuntime.h"
#include "ui/UiKeyNames.h"
#include "ui/UiKeys.h"
#include "vmsg/Inp.h"
#include "vmsg/Vmsg.h"

namespace mnstest {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Both coordinates of a guest touch slot read this value once its finger is up. Real positions are
// scaled to at most 32767, so the two cannot be confused.
constexpr uint32_t kFree = 0x7fffffff;
const int kKeyA = uiKeyCodeFromName("A");
const int kKeyEnter = uiKeyCodeFromName("Enter");

// Counts fingers in the host's own slot table, so a test can see a press or release as soon as
// play returns, without waiting for the guest's agent.
int usedSlots() {
    int n = 0;
    for (int i = 0; i < IMAP_TOUCH_SLOTS; ++i) n += imapIsTouchSlotUsed(i);
    return n;
}

class MnsPlayTest : public MnsTest {
protected:
    void SetUp() override {
        MnsTest::SetUp();
        ImapGlobal& g = *g_imap;
        imapInitState(1280, 720, true, true);
        g.textEditMode = false;
        g.inputEnabled = true;
        g.keyMappingEnabled = true;
        g.orientation = 0;
        g.pendingKeys.clear();
        // A finger left down by an earlier case would still hold a slot and upset the slot counts
        // and touch positions checked here.
        g_imapTouch = ImapTouchTable{};
        // A tap on "A" at the middle of the top half.
        tap_ = std::make_unique<ImapControlTap>();
        // Positions are percentages of the screen, so 50 and 25 mean the centre of the upper half
        // whatever the size given to imapInitState.
        tap_->x = 50, tap_->y = 25, tap_->key = imapMakeKeyBindings("A", "");
        imapSetControls({tap_.get()}, "");
        imapWaitOffLock();
    }
    // The controls were handed over as a raw pointer, so the list is emptied here while tap_ still
    // lives; the fixture's members are destroyed only after TearDown.
    void TearDown() override {
        imapSetControls({}, "");
        imapWaitOffLock();
        MnsTest::TearDown();
    }
    std::unique_ptr<ImapControlTap> tap_;
};

// A guest machine with the "inp" service and its agent connected.
class MnsGuestTest : public MnsPlayTest {
protected:
    // The order matters: the messaging library gets the machine and its services before the
    // machine starts, and the driver is opened before the agent that talks through it. A failed
    // ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override {
        MnsPlayTest::SetUp();
        machine_ = std::make_unique<GuestMachine>(TVX_DEVSVC_PATH);
        vmsgLibInit(machine_.get());
        inpInit();
        vmsgInitRegisteredServices();
        machine_->start();
        ASSERT_EQ(driver_.open(vmsgDeviceIndex()), 0);
        ASSERT_EQ(agent_.connect(), 0);
    }
    void TearDown() override {
        MnsPlayTest::TearDown();
        driver_.close();
        machine_->stop();
    }
    std::unique_ptr<GuestMachine> machine_;
    GuestVmsg driver_;
    // Built on driver_, so it has to stay declared after it; members are destroyed in reverse
    // order, which lets the agent go first.
    GuestInp agent_{driver_};
};

// Ten events are played and eight arrive: two for A, three for the mouse, one text and two for
// Enter. The overlong text and the gamepad state leave no trace in the guest.
TEST_F(MnsGuestTest, PlayedEventsReachTheGuest) {
    const std::string tooLong(126, 'x');
    MnsEventList events;
    events.push_back(std::make_unique<MnsKeyEvent>(0, kKeyA, 1));
    events.push_back(std::make_unique<MnsKeyEvent>(10, kKeyA, 2));
    events.push_back(std::make_unique<MnsMouseEvent>(20, 4, 25.0, 75.0, 0));
    events.push_back(std::make_unique<MnsMouseEvent>(30, 3, 75.0, 75.0, 0));
    events.push_back(std::make_unique<MnsMouseEvent>(40, 5, 75.0, 75.0, 0));
    events.push_back(std::make_unique<MnsImeEvent>(50, tooLong));  // over the channel's limit: not sent
    events.push_back(std::make_unique<MnsImeEvent>(60, "h\xc3\xa9llo"));
    events.push_back(std::make_unique<MnsKeyEvent>(70, kKeyEnter, 1));  // bound to nothing: the guest's key
    events.push_back(std::make_unique<MnsKeyEvent>(80, kKeyEnter, 2));
    events.push_back(std::make_unique<MnsGamepadAnalogEvent>());
    for (const auto& e : events) e->play(false);

    ASSERT_TRUE(agent_.waitCount(8, 10s));
    // waitCount returns at the eighth event; the pause gives an unwanted ninth time to arrive, so
    // that the size check can catch it.
    std::this_thread::sleep_for(50ms);
    std::vector<GuestInpEvent> got = agent_.events();
    ASSERT_EQ(got.size(), 8u);
    using Point = std::array<uint32_t, 2>;
    // Scales a percentage to 0..32767, passing through float and cutting the fraction: 50 gives
    // 16383.5 and so 16383, 25 gives 8191. Rounding instead would miss the expected value by one.
    const auto at = [](double x, double y) {
        const auto c = [](double v) { return static_cast<uint32_t>(double(float(v)) * 32767 / 100.0); };
        return Point{c(x), c(y)};
    };
    // The agent's event types are 2 for touches, 1 for text and 0 for keys. A's press and release
    // count as touches because the tap control is bound to that key.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(got[static_cast<size_t>(i)].type, 2u) << i;
    EXPECT_EQ(got[0].touch[0], at(50, 25)) << "the tap";
    EXPECT_EQ(got[1].touch[0], (Point{kFree, kFree}));
    EXPECT_EQ(got[2].touch[0], at(25, 75)) << "the mouse's finger";
    EXPECT_EQ(got[3].touch[0], at(75, 75));
    EXPECT_EQ(got[4].touch[0], (Point{kFree, kFree}));
    EXPECT_EQ(got[5].type, 1u);
    EXPECT_EQ(got[5].text, "h\xc3\xa9llo");
    EXPECT_EQ(got[6].type, 0u);
    EXPECT_EQ(got[6].key, uiGetScanCode(kKeyEnter) & 0xff);
    // A release carries the same low byte of the scan code with the top bit 0x80 set.
    EXPECT_EQ(got[7].key, (uiGetScanCode(kKeyEnter) & 0xff) | 0x80);
    EXPECT_THAT(hostCalls(), IsEmpty());
}

// The peers' packets are queued before the event is performed here; each
// peer's sender sends them on its own thread.
TEST_F(MnsGuestTest, WhileLeadingASyncEachPeerGetsTheEventAndTheGuestToo) {
    std::vector<RecordingPeer*> peers = leadSync(2);
    MnsKeyEvent(0, kKeyA, 1).play(false);
    // The slot is already taken when play returns, so mirroring to peers does not replace the
    // local press.
    EXPECT_EQ(usedSlots(), 1);
    ASSERT_TRUE(agent_.waitCount(1, 10s));
    // Player IPC 2011: header (opcode, length, 0), key code, down.
    for (RecordingPeer* p : peers) {
        ASSERT_EQ(p->packets().size(), 1u);
        // Five 32-bit words make 20 bytes: 12 of header and 8 of payload. The length word counts
        // the header too.
        std::vector<uint8_t> expected(20);
        const uint32_t words[] = {2011, 20, 0, static_cast<uint32_t>(kKeyA), 1};
        std::memcpy(expected.data(), words, sizeof words);
        EXPECT_EQ(p->packets()[0], expected);
    }
    // The argument true marks an event that came from a sync. It is still performed here, which
    // frees the slot, but sending it on would let players echo it to each other.
    MnsKeyEvent(5, kKeyA, 2).play(true);
    EXPECT_EQ(peers[0]->packets().size(), 1u) << "an event from a sync is not mirrored back";
    EXPECT_EQ(usedSlots(), 0);
}

// Seven events are played and five mirrored; the gamepad state and the plain MnsInputEvent send
// nothing. An unknown UI name is still mirrored, and reaches the host as 0.
TEST_F(MnsPlayTest, EachEventTypeGoesToThePeersAndThenItsOwnWay) {
    std::vector<RecordingPeer*> peers = leadSync(1);
    MnsUiEvent(0, "UiHome").play(false);
    MnsUiEvent(0, "Bogus").play(false);
    MnsUiVolumeSetEvent(0, true, 7, 15).play(false);
    MnsMouseEvent(0, 6, 10, 20, 0).play(false);
    MnsImeEvent(0, std::string(200, 'y')).play(false);
    MnsGamepadAnalogEvent().play(false);
    MnsInputEvent(0).play(false);
    EXPECT_THAT(hostCalls(), ElementsAre("ui 1", "ui 0", "volume 1 7 15"))
        << "a volume set plays through the volume call, not the UI injection";
    std::vector<uint32_t> opcodes;
    for (const auto& p : peers[0]->packets()) {
        uint32_t op = 0;
        std::memcpy(&op, p.data(), 4);
        opcodes.push_back(op);
    }
    EXPECT_THAT(opcodes, ElementsAre(2014, 2014, 2020, 2012, 2013)) << "a gamepad state is never mirrored";
    EXPECT_EQ(peers[0]->packets()[3].size(), 36u);
    // That is 217 bytes: the header, one 4-byte word, and 201 for the 200 characters and one byte
    // more.
    EXPECT_EQ(peers[0]->packets()[4].size(), 12u + 4 + 201) << "the long text is mirrored whole";

    // A paused sync and a follower mirror nothing.
    for (MnsSyncState state : {MNS_SYNC_LEADER_PAUSED, MNS_SYNC_FOLLOWER, MNS_SYNC_NONE}) {
        {
            // The state is changed under the module's mutex, and the inner block ends before play
            // so that it does not run with the lock held.
            XplLock lock(g_mns->mutex);
            g_mns->syncState = state;
        }
        MnsUiEvent(0, "UiBack").play(false);
    }
    EXPECT_EQ(peers[0]->packets().size(), 5u);
}

TEST_F(MnsPlayTest, TheLastPressedKeyAndButtonAreRemembered) {
    MnsKeyEvent(1500, kKeyA, 1).play(false);
    MnsKeyEvent(1600, kKeyEnter, 2).play(false);
    ASSERT_NE(g_mns->lastPressedKeyEvent, nullptr);
    EXPECT_EQ(g_mns->lastPressedKeyEvent->keyCode, kKeyA) << "an up replaces nothing";
    EXPECT_EQ(g_mns->lastPressedKeyEvent->action, 1);
    // The remembered copy has its time set to 0, whatever the event's own time was, here 1500.
    EXPECT_EQ(g_mns->lastPressedKeyEvent->timestamp, 0);
    MnsKeyEvent(1700, kKeyEnter, 1).play(false);
    EXPECT_EQ(g_mns->lastPressedKeyEvent->keyCode, kKeyEnter);

    EXPECT_EQ(g_mns->lastPressedMouseEvent, nullptr);
    MnsMouseEvent(100, 3, 1, 2, 0).play(false);
    EXPECT_EQ(g_mns->lastPressedMouseEvent, nullptr) << "a move is no press";
    // Each press type is even and its release is the next number, so a remembered press plus one
    // names the event that lets it go. The middle button, 6, comes last because the name check
    // below expects its release, 7.
    for (int down : {4, 8, 10, 12, 6}) {
        MnsMouseEvent(100, down, 12.5, 50, 0).play(false);
        MnsMouseEvent(110, down + 1, 12.5, 50, 0).play(false);
        ASSERT_NE(g_mns->lastPressedMouseEvent, nullptr);
        EXPECT_EQ(g_mns->lastPressedMouseEvent->type, down);
    }
    EXPECT_EQ(g_mns->lastPressedMouseEvent->timestamp, 0);
    EXPECT_EQ(g_mns->lastPressedMouseEvent->x, 12.5);
    EXPECT_EQ(mnsMouseEventName(g_mns->lastPressedMouseEvent->type + 1), "MouseMButtonUp");
    imapHandleEventMouse(0, 5, 0, 0, 0);  // the left button of the loop was released; leave no finger down
}

}  // namespace
}  // namespace mnstest
