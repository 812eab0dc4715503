// The device: its record, slot layout, registers, commands and interrupt.
#include <gmock/gmock.h>

#include "HstFixture.h"

namespace hsttest {
namespace {

using testing::HasSubstr;

TEST(HstRecord, AppendsTheDeviceAsLaidOut) {
    GuestMachine machine(TVX_DEVSVC_PATH);
    // With two devices in place first, the new one must land at index 2, and the module must
    // remember that index rather than assume 0.
    machine.devices.resize(2);  // devices before it keep their indices
    hstLibInit(&machine);
    ASSERT_EQ(machine.devices.size(), 3u);
    EXPECT_EQ(hst().deviceIndex, 2u);
    const VmmgrDeviceDesc& d = machine.devices[2];
    EXPECT_EQ(d.kind, VMMGR_DEVICE_PCI);
    EXPECT_EQ(d.name, "tvxpgaipc");
    EXPECT_EQ(d.description, "Tarvix HST Device");
    EXPECT_EQ(d.pciId, 0x10F01AF4u);
    ASSERT_EQ(d.regions.size(), 3u);
    EXPECT_EQ(d.regions[0].isRegisters, 1);
    EXPECT_EQ(d.regions[0].size, 64u);
    EXPECT_EQ(d.regions[1].number, 1u);
    EXPECT_EQ(d.regions[1].isRegisters, 0);
    // Room for the control area and the small slots of cids 0 to 125: the last one starts at
    // 0x1F80000 and ends at 0x1FC0000, which leaves 0x1000 bytes, too few for another 0x40000
    // slot.
    EXPECT_EQ(d.regions[1].size, 0x1FC1000u);
    EXPECT_EQ(d.regions[1].mapped, &hstSetShmemAddress);
    // Eight big slots of 0x400000 bytes, for cids 127 to 134.
    EXPECT_EQ(d.regions[2].size, 0x2000000u);
    EXPECT_EQ(d.regions[2].mapped, &hstSetShmemAddress);
    EXPECT_EQ(d.read, &hstPciRead);
    EXPECT_EQ(d.write, &hstPciWrite);
    EXPECT_NE(d.release, nullptr);
    EXPECT_EQ(d.context, nullptr);
}

TEST(HstRecord, SlotAddressesOfBothRegions) {
    GuestMachine machine(TVX_DEVSVC_PATH);
    hstLibInit(&machine);
    // Only addresses are computed here; nothing is touched.
    auto* a = reinterpret_cast<uint8_t*>(uintptr_t{0x10000000});
    auto* b = reinterpret_cast<uint8_t*>(uintptr_t{0x40000000});
    void* av = a;
    void* bv = b;
    // The callback gets the address of the pointer that holds the mapping, hence av and bv instead
    // of a and b.
    hstSetShmemAddress(1, &av);
    hstSetShmemAddress(2, &bv);
    hstSetShmemAddress(3, &bv);  // no such region: nothing
    HstGlobal& g = hst();
    EXPECT_EQ(g.control, a);
    // The control area takes the first 0x40000 bytes of region 1, so small slot n starts at (n +
    // 1) * 0x40000: cid 125 gives 126 * 0x40000 = 0x1F80000.
    EXPECT_EQ(g.slots[0], a + 0x40000);
    EXPECT_EQ(g.slots[1], a + 0x80000);
    EXPECT_EQ(g.slots[125], a + 0x1F80000);
    EXPECT_EQ(g.slots[126], a + 0x1FC0000);
    // Big slots start at the base of region 2 and count from cid 127: cid 134 gives (134 - 127) *
    // 0x400000 = 0x1C00000.
    EXPECT_EQ(g.slots[127], b);
    EXPECT_EQ(g.slots[128], b + 0x400000);
    EXPECT_EQ(g.slots[134], b + 0x1C00000);
}

// Adds nothing to the fixture. SetUp does not start the machine, so each test calls boot() itself,
// which also clears the log: later log checks see only what the test caused.
class HstDevice : public HstFixture {};

TEST_F(HstDevice, ReadsAreRefusedAndUnknownWritesOnlyLogged) {
    boot();
    uint64_t v = 0;
    EXPECT_EQ(guestMmioRead(device(), 0, 4, &v), 22);
    EXPECT_TRUE(log_.contains(kHst, "hstPciRead: Unexpected read. Offset 0"));
    // The write still returns 0, so the guest cannot tell from the result that the offset is
    // unknown.
    EXPECT_EQ(guestMmioWrite(device(), 40, 4, 1), 0);
    EXPECT_TRUE(log_.contains(kHst, "hstPciWrite: Cannot write IOMEM. Unknown offset 40"));
}

TEST_F(HstDevice, ConnectHandshakeAndEchoInStreamMode) {
    boot();
    ASSERT_EQ(driver_.connect(5, false), 0);
    echo(5, message(100));
    // Another length and seed than the first message, so leftover bytes of the first echo cannot
    // pass for this one.
    echo(5, message(3, 9));
    EXPECT_EQ(renderer_.record(0).handshake, 0);
    EXPECT_EQ(renderer_.record(0).messages, 2u);
    // The host names the cid of each interrupt and the guest lowered the line.
    EXPECT_EQ(hstLoad32(driver_.controlPage().data() + 2160), 5);
    EXPECT_TRUE(guestWaitIrq(device(), 0, kLong));
    EXPECT_TRUE(log_.contains(kHst, "hstRaiseInterruptAcked:"));
    EXPECT_TRUE(log_.contains(kHst, "Raising interrupt for cid 5"));
    EXPECT_TRUE(log_.contains(kHst, "Interrupt acknowledged for cid 5"));
    EXPECT_EQ(driver_.disconnect(5), 0);
    // The free happens on the renderer's side, and the guest's disconnect returning does not show
    // that it is done, so the wait comes before the record's end is read.
    EXPECT_TRUE(renderer_.waitFreed(1, kLong));
    EXPECT_EQ(renderer_.record(0).end, 104);
}

TEST_F(HstDevice, RefusedConnectLeavesNoSocket) {
    boot();
    // The renderer's own code does not reach the guest: the doorbell below returns 22, not 7.
    renderer_.refuse = 7;
    EXPECT_EQ(driver_.ring(9, HST_CMD_CONNECT, 0), 22);
    EXPECT_EQ(driver_.status(9), -1);
    EXPECT_EQ(hst().sockets[9], nullptr);
    // Data and close on a cid without a socket: status -1, nothing else.
    EXPECT_EQ(driver_.ring(9, HST_CMD_DATA, 4), 0);
    EXPECT_EQ(driver_.status(9), -1);
    EXPECT_EQ(driver_.ring(9, HST_CMD_CLOSE, 0), 0);
    EXPECT_EQ(driver_.status(9), -1);
    EXPECT_EQ(renderer_.accepted(), 0u);
}

TEST_F(HstDevice, ConnectWaitsUntilTheRendererIsReady) {
    boot();
    renderer_.ready = false;
    auto connect = std::async(std::launch::async, [this] { return driver_.connect(2, false); });
    EXPECT_TRUE(stillBlocked(connect));
    EXPECT_EQ(renderer_.accepted(), 0u);
    // No hstRendererStarted() here, unlike in the next test: the waiting connect has to notice the
    // change by its own repeated check.
    renderer_.ready = true;
    ASSERT_TRUE(finishes(connect));
    EXPECT_EQ(connect.get(), 0);
    echo(2, message(10));
}

// The renderer's start ends the connect's one-second sleep at once: the guest
// that asked just before it does not wait out the rest of the second.
TEST_F(HstDevice, TheRenderersStartEndsTheConnectsWait) {
    boot();
    renderer_.ready = false;
    auto connect = std::async(std::launch::async, [this] { return driver_.connect(2, false); });
    EXPECT_TRUE(stillBlocked(connect));
    // Set before the wake-up: a connect woken while this is still false would find no renderer and
    // go back to sleep.
    renderer_.ready = true;
    hstRendererStarted();
    // The limit has to stay below the one-second sleep, or the periodic check alone could satisfy
    // it.
    EXPECT_EQ(connect.wait_for(600ms), std::future_status::ready) << "waited for the next one-second check";
    ASSERT_TRUE(finishes(connect));
    EXPECT_EQ(connect.get(), 0);
    echo(2, message(10));
}

// A renderer that failed to start is never ready. The guest's connect holds
// its register write, and a power-down waits for every write in progress
// before it releases the devices: the player's stop must end the wait.
TEST_F(HstDevice, ConnectWaitingForTheRendererEndsAtThePlayersStop) {
    boot();
    renderer_.ready = false;
    auto connect = std::async(std::launch::async, [this] { return driver_.ring(2, HST_CMD_CONNECT, 0); });
    EXPECT_TRUE(stillBlocked(connect));
    hstSetStopping(true);
    ASSERT_TRUE(finishes(connect));
    EXPECT_EQ(connect.get(), 22);
    EXPECT_EQ(driver_.status(2), -1);
    EXPECT_TRUE(log_.contains(kHst, "cid 2: no renderer took the connection before the player's stop"));
    // The renderer is still not ready, so without the stop check this call would block as cid 2
    // did.
    EXPECT_EQ(driver_.ring(3, HST_CMD_CONNECT, 0), 22) << "a stopping player's device takes no new connection";
    // The flag belongs to the module, not to a connection; left set, it would refuse the connect
    // below too.
    hstSetStopping(false);
    EXPECT_EQ(renderer_.accepted(), 0u);
    renderer_.ready = true;
    ASSERT_EQ(driver_.connect(2, false), 0) << "the next run connects again";
    echo(2, message(10));
}

TEST_F(HstDevice, ConnectAgainClosesTheOldSocketFirst) {
    boot();
    ASSERT_EQ(driver_.connect(4, false), 0);
    echo(4, message(8));
    // No disconnect in between: the device itself has to end the first socket, which stays record
    // 0, while the new one becomes record 1 with its own message count.
    ASSERT_EQ(driver_.connect(4, false), 0);
    EXPECT_TRUE(renderer_.waitFreed(1, kLong));
    EXPECT_EQ(renderer_.record(0).end, 104);
    echo(4, message(8, 1));
    EXPECT_EQ(renderer_.record(1).messages, 1u);
}

TEST_F(HstDevice, CidsWithoutUsableSlotsAreRefused) {
    boot();
    // Cid 126's small slot would end past region 1.
    EXPECT_EQ(driver_.ring(126, HST_CMD_CONNECT, 0), 22);
    // Control entries are 16 bytes each with the status at offset 8, so cid 126 has one to hold
    // the -1 although it has no usable slot. An entry for cid 135 would start at 16 * 135 = 2160,
    // where the interrupt's cid word lies, so the out-of-range cids are checked by result and log
    // only.
    EXPECT_EQ(hstLoad32(driver_.controlPage().data() + 16 * 126 + 8), -1);
    EXPECT_EQ(driver_.ring(135, HST_CMD_CONNECT, 0), 22);
    EXPECT_EQ(driver_.ring(-1, HST_CMD_CONNECT, 0), 22);
    EXPECT_TRUE(log_.contains(kHst, "doorbell for cid 135 out of range"));
    EXPECT_EQ(renderer_.accepted(), 0u);
}

TEST_F(HstDevice, UnknownCommandsOnlyLogAndEveryDoorbellCounts) {
    boot();
    uint8_t* entry = driver_.controlPage().data() + 16 * 3;
    // A marker in the status word of cid 3: any status written for an unknown command would
    // replace the 77.
    hstStore32(entry + 8, 77);
    for (int32_t command : {5, 0, 9}) {
        EXPECT_EQ(driver_.ring(3, command, 1), 0);
        EXPECT_EQ(hstLoad32(entry + 8), 77);
        EXPECT_TRUE(log_.contains(kHst, "hstPciWrite: Unknown command " + std::to_string(command) + " for cid 3"))
            << command;
    }
    driver_.ring(3, HST_CMD_CLOSE, 0);
    // Three unknown commands and one close.
    EXPECT_EQ(hst().commandCount.load(), 4u);
}

TEST_F(HstDevice, GuestRamRegistersCannotBreakThisMachine) {
    boot();
    // This machine maps no guest RAM: the control page stays.
    EXPECT_EQ(guestMmioWrite(device(), HST_REG_CONTROL_RAM, 8, 0x1000), 0);
    EXPECT_TRUE(log_.contains(kHst, "cannot be mapped; the control page stays"));
    uint8_t* word0 = driver_.controlPage().data();
    // The first word of the control page names the cid whose slot the register write is to move.
    // Cids 3 and 130 have a slot of the kind asked for and fail only for want of guest RAM; 127, 2
    // and 9999 have none of that kind. All five end with -1 in the word, while the register write
    // itself returns 0.
    for (auto [reg, cid] : {std::pair{HST_REG_SMALL_RAM, 3},
                            {HST_REG_SMALL_RAM, 127},
                            {HST_REG_BIG_RAM, 2},
                            {HST_REG_BIG_RAM, 130},
                            {HST_REG_BIG_RAM, 9999}}) {
        hstStore32(word0, cid);
        EXPECT_EQ(guestMmioWrite(device(), reg, 8, 0x2000), 0) << reg << " " << cid;
        EXPECT_EQ(hstLoad32(word0), -1) << reg << " " << cid;
    }
    EXPECT_TRUE(log_.contains(kHst, "cid 127 has no small slot"));
    EXPECT_TRUE(log_.contains(kHst, "cid 9999 has no big slot"));
    hstStore32(word0, 0);
    // Cids 3 and 130 are the two whose slots the loop tried to move; their echoes show that the
    // old slots still carry data.
    ASSERT_EQ(driver_.connect(3, false), 0);
    echo(3, message(20));
    ASSERT_EQ(driver_.connect(130, false), 0);
    echo(130, message(20));
}

TEST_F(HstDevice, ReleaseEndsOpenSocketsOfBothModes) {
    boot();
    ASSERT_EQ(driver_.connect(1, false), 0);
    ASSERT_EQ(driver_.connect(2, true), 0);
    echo(1, message(5));
    echo(2, message(5));
    // Neither cid was disconnected. A pipe-mode free normally waits for the guest's close, so the
    // release has to end that wait for cid 2 as well.
    machine_->stop();
    EXPECT_TRUE(renderer_.waitFreed(2, kLong));
    // Records follow the order of the connects: 0 is the stream-mode cid 1, 1 the pipe-mode cid 2.
    EXPECT_EQ(renderer_.record(0).end, 104);
    EXPECT_EQ(renderer_.record(1).end, 104);
}

}  // namespace
}  // namespace hsttest
