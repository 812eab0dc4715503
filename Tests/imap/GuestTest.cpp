// Key presses and pointer input become touch tables and keys in the simulated
// guest's input agent, through the real messaging device.
#include <gmock/gmock.h>

#include "GuestFixture.h"

namespace imaptest {
namespace {

// Bindings take effect at apply(). Each of the four bound key events changes the table, so the
// guest gets four tables and then the two codes of the unbound key. Type 2 marks a table and type
// 0 a key.
TEST_F(GuestRuntimeTest, AKeyPressPutsAFingerOnTheGuestScreen) {
    ASSERT_EQ(agent_.connect(), 0);
    addTap(50, 25, "A");
    addTap(100, 0, "B");
    apply();
    key(1, kKeyA);
    key(1, kKeyB);
    key(2, kKeyA);
    key(2, kKeyB);
    key(1, 30);  // bound to nothing: the guest gets the key
    key(2, 30);
    ASSERT_TRUE(agent_.waitCount(6, kLong));
    std::vector<GuestInpEvent> e = agent_.events();
    ASSERT_EQ(e.size(), 6u);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(e[i].type, 2u) << i;
    // Percent times 32767 / 100, truncated: 50 gives 16383.5, so 0x3FFF, and 25 gives 8191.75, so
    // 0x1FFF.
    EXPECT_EQ(e[0].touch[0], (std::array<uint32_t, 2>{0x3FFF, 0x1FFF}));
    EXPECT_EQ(e[0].touch[1], (std::array<uint32_t, 2>{kFree, kFree}));
    EXPECT_EQ(e[1].touch[1], (std::array<uint32_t, 2>{0x7FFF, 0}));
    EXPECT_EQ(e[2].touch[0], (std::array<uint32_t, 2>{kFree, kFree})) << "A lifted";
    EXPECT_EQ(e[2].touch[1], (std::array<uint32_t, 2>{0x7FFF, 0}));
    for (const auto& slot : e[3].touch) EXPECT_EQ(slot, (std::array<uint32_t, 2>{kFree, kFree}));
    EXPECT_EQ(e[4].type, 0u);
    EXPECT_EQ(e[4].key, 30);
    // A release is the same scan code with bit 0x80 set: 30 becomes 158.
    EXPECT_EQ(e[5].key, 30 | 0x80);
    imapTick();
    EXPECT_EQ(agent_.count(), 6u) << "an unchanged table is not sent again";
}

TEST_F(GuestRuntimeTest, WhatTheGuestMissedIsSentOnTheNextTick) {
    addTap(50, 50, "A");
    apply();
    key(1, kKeyA);  // no guest yet: neither reaches it
    key(1, 30);
    key(2, kKeyA);
    key(2, 30);
    ASSERT_EQ(agent_.connect(), 0);
    // The tick sends what is still outstanding once an agent is there, the key-up ahead of the
    // table.
    imapTick();
    ASSERT_TRUE(agent_.waitCount(2, kLong));
    std::vector<GuestInpEvent> e = agent_.events();
    ASSERT_EQ(e.size(), 2u) << "the key-up waited; the press it followed did not";
    EXPECT_EQ(e[0].key, 30 | 0x80);
    for (const auto& slot : e[1].touch) EXPECT_EQ(slot, (std::array<uint32_t, 2>{kFree, kFree})) << "the lift";
    EXPECT_TRUE(log_.contains(XLOG_MODULE_IMAP, "no input buffer"));
    imapTick();
    EXPECT_EQ(agent_.count(), 2u);
}

// The first slot of each touch table the guest parsed, in order.
std::vector<std::array<uint32_t, 2>> firstSlots(const std::vector<GuestInpEvent>& events) {
    std::vector<std::array<uint32_t, 2>> out;
    for (const GuestInpEvent& e : events)
        if (e.type == 2) out.push_back(e.touch[0]);
    return out;
}

// Sets only the percent coordinates. The pixel fields keep the defaults of ImapMouseEvent, so this
// suits tests that check percent positions and not window pixels.
void mouse(int kind, float x, float y, int delta = 0) {
    ImapMouseEvent e;
    e.xPercent = x, e.yPercent = y;
    imapProcessMouseEvent(kind, &e, delta);
}

TEST_F(GuestRuntimeTest, AMouseDragIsOneFingerOnTheGuestScreen) {
    ASSERT_EQ(agent_.connect(), 0);
    mouse(3, 10, 10);  // no button: nothing for the guest
    mouse(4, 25, 50);
    mouse(3, 50, 50);
    mouse(3, 75, 50);
    mouse(5, 75, 50);
    ASSERT_TRUE(agent_.waitCount(4, kLong));
    using P = std::array<uint32_t, 2>;
    // 25, 50 and 75 percent come to 8191.75, 16383.5 and 24575.25 before truncation. Had the move
    // before the press reached the guest, it would show here as a fifth point.
    EXPECT_THAT(firstSlots(agent_.events()),
                testing::ElementsAre(P{8191, 16383}, P{16383, 16383}, P{24575, 16383}, P{kFree, kFree}));
}

TEST_F(GuestRuntimeTest, AWheelNotchIsAShortUpwardDragUnderThePointer) {
    ASSERT_EQ(agent_.connect(), 0);
    mouse(3, 40, 50);
    mouse(14, 40, 50, -120);  // toward the user: the finger moves up by the Scroll's 20 percent
    // Twenty ticks are more than the drag needs. At 1.6 % a tick, 12 steps cover 19.2 % and a 13th
    // would pass the 20 %, so the finger lifts instead.
    for (int i = 0; i < 20; ++i) tickFor(16);
    ASSERT_TRUE(agent_.waitCount(14, kLong));
    const auto points = firstSlots(agent_.events());
    ASSERT_EQ(agent_.events().size(), 14u) << "the wheel's keys have no scan code: the guest gets no key";
    ASSERT_EQ(points.size(), 14u) << "the start, 12 steps, the lift";
    EXPECT_EQ(points.front(), (std::array<uint32_t, 2>{13106, 16383}));
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        EXPECT_EQ(points[i][0], 13106u);
        EXPECT_LT(points[i][1], points[i - 1][1]) << i;
    }
    // 50 - 19.2 = 30.8 %, which truncates to 10092.
    EXPECT_EQ(points[12][1], static_cast<uint32_t>((50 - 12 * 1.6) * 32767 / 100));
    EXPECT_EQ(points.back(), (std::array<uint32_t, 2>{kFree, kFree}));
}

TEST_F(GuestRuntimeTest, TwoFingersAndTheirCancelReachTheGuest) {
    ASSERT_EQ(agent_.connect(), 0);
    // The ids 5 and 6 are not slot numbers: the two fingers take slots 0 and 1. The empty list
    // that follows means no finger is left, which lifts both.
    imapHandleEventTouch({{5, 10, 20, 0}, {6, 90, 80, 0}});
    imapHandleEventTouch({});
    ASSERT_TRUE(agent_.waitCount(3, kLong));
    std::vector<GuestInpEvent> e = agent_.events();
    ASSERT_EQ(e.size(), 3u) << "both down in one table, then one lift each";
    EXPECT_EQ(e[0].touch[0], (std::array<uint32_t, 2>{3276, 6553}));
    EXPECT_EQ(e[0].touch[1], (std::array<uint32_t, 2>{29490, 26213}));
    for (const auto& slot : e[2].touch) EXPECT_EQ(slot, (std::array<uint32_t, 2>{kFree, kFree}));
}

}  // namespace
}  // namespace imaptest
