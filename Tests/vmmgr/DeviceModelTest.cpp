// The device model against the device-service stand-in: regions, register and
// port routing, interrupt lines, init failures, vCPU threads and release.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "guest/Guest.h"
#include "vmmgr/Vmmgr.h"

namespace {

using namespace std::chrono_literals;

constexpr int kVmmgr = XLOG_MODULE_VMMGR;
// Every probeDesc() call takes the next row of hostAddress, so a test may make at most four probes
// between two calls of resetProbe().
constexpr int kMaxProbes = 4;
constexpr uint64_t kRegion1Size = 4096;
constexpr uint64_t kRegion2Size = 10000;  // not a page multiple
constexpr int64_t kRefusedOffset = 56;    // the probe refuses this register
constexpr int64_t kMeetOffset = 32;       // the probe waits here for a second caller

// What the probe devices saw. Callbacks are plain functions, so it is global.
struct Probe {
    // Guards the plain fields that the callbacks write. The counters used by meet() are atomic
    // instead, because callers spin on them while others enter and must not hold a lock there.
    std::mutex mutex;
    // Indexed by probe number, then by region number; column 0 stays unused because region 0 is
    // the register window. The descriptions hand out the addresses of these slots, so a started
    // machine writes into them.
    void* hostAddress[kMaxProbes][3] = {};
    std::vector<std::pair<int, void**>> mapped;
    // At the first register call: were all regions of every probe delivered?
    int accesses = 0;
    bool regionsAtFirstAccess = false;
    std::set<int> vcpus;
    std::set<std::thread::id> threads;
    // Holds a port number after a port access, since the port callbacks report through
    // noteAccess() too.
    int64_t offset = -1;
    uint32_t size = 0;
    unsigned char written[8] = {};
    std::vector<uint64_t> released;
    int insideAtRelease = -1;  // register calls still running at the last release
    uint16_t port = 0;
    uint32_t portValue = 0;
    // Number of descriptions handed out since the last reset; it is also the next free row of
    // hostAddress.
    int probes = 0;
    // Meeting point of the overlap test.
    std::atomic<int> inside{0};
    // Highest value that inside has reached. It never drops between resets, and meet() depends on
    // that.
    std::atomic<int> maxInside{0};
    // resetProbe() leaves this alone, so a test that touches kMeetOffset sets it first, before it
    // starts the threads that read it.
    std::chrono::milliseconds meetTimeout{0};
};
Probe g_probe;

// Call this only while no machine is started. It clears slots that a running machine has filled
// and restarts the numbering at 0, so a new probe would share its row with a live one.
void resetProbe() {
    std::lock_guard lock(g_probe.mutex);
    std::memset(g_probe.hostAddress, 0, sizeof g_probe.hostAddress);
    g_probe.mapped.clear();
    g_probe.accesses = 0;
    g_probe.regionsAtFirstAccess = false;
    g_probe.vcpus.clear();
    g_probe.threads.clear();
    g_probe.offset = -1;
    g_probe.size = 0;
    std::memset(g_probe.written, 0, sizeof g_probe.written);
    g_probe.released.clear();
    g_probe.insideAtRelease = -1;
    g_probe.port = 0;
    g_probe.portValue = 0;
    g_probe.probes = 0;
    g_probe.inside = 0;
    g_probe.maxInside = 0;
}

// Takes the mutex itself, and the mutex is not recursive, so callbacks call this before they lock
// for their own fields.
void noteAccess(int64_t offset, uint32_t size) {
    std::lock_guard lock(g_probe.mutex);
    // The post-increment makes only the first access take the snapshot; later accesses cannot turn
    // a failed check into a passed one.
    if (g_probe.accesses++ == 0) {
        bool all = true;
        for (int p = 0; p < g_probe.probes; ++p)
            all = all && g_probe.hostAddress[p][1] != nullptr && g_probe.hostAddress[p][2] != nullptr;
        // Each probe has two memory regions, so two probes must have produced exactly four mapped
        // calls by now.
        g_probe.regionsAtFirstAccess = all && g_probe.mapped.size() == 2u * g_probe.probes;
    }
    g_probe.vcpus.insert(guestCurrentVcpu());
    g_probe.threads.insert(std::this_thread::get_id());
    g_probe.offset = offset;
    g_probe.size = size;
}

// Holds a caller inside the device until a second one has been there too, or until meetTimeout
// runs out. The wait looks at maxInside and not at inside: once both have met, one may leave and
// bring inside back to 1 before the other looks, and the other must still get out.
void meet() {
    int now = ++g_probe.inside;
    int seen = g_probe.maxInside.load();
    // Raises the maximum without a lock. A failed exchange reloads seen, so the loop ends as soon
    // as another caller has stored a value at least as large.
    while (now > seen && !g_probe.maxInside.compare_exchange_weak(seen, now)) {}
    auto until = std::chrono::steady_clock::now() + g_probe.meetTimeout;
    while (g_probe.maxInside.load() < 2 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    --g_probe.inside;
}

// Always stores eight bytes, so the caller's buffer must have room for them even on a one-byte
// read. A refused read stores them too, which lets the test check that the guest gets 0 and not
// this pattern.
int probeRead(int64_t offset, void* value, uint32_t size) {
    noteAccess(offset, size);
    // The mutex is free again here; holding it across meet() would keep the second caller out and
    // no two calls could ever overlap.
    if (offset == kMeetOffset) meet();
    // A device with 64-bit registers stores 8 bytes whatever the width.
    uint64_t v = 0x1122334455667788ull;
    std::memcpy(value, &v, sizeof v);
    return offset == kRefusedOffset ? 22 : 0;
}

// Copies eight bytes whatever the size, so that the test also sees what lies above a narrow value.
int probeWrite(int64_t offset, const void* value, uint32_t size) {
    noteAccess(offset, size);
    std::lock_guard lock(g_probe.mutex);
    std::memcpy(g_probe.written, value, sizeof g_probe.written);
    return offset == kRefusedOffset ? 22 : 0;
}

// Keeps the address of the variable, not the host address in it, so a test can tell which slot a
// call belonged to.
void probeMapped(int region, void** hostAddress) {
    std::lock_guard lock(g_probe.mutex);
    g_probe.mapped.emplace_back(region, hostAddress);
}

// Each release overwrites insideAtRelease, so after a stop it holds what the last released probe
// saw.
void probeRelease(uint64_t value) {
    std::lock_guard lock(g_probe.mutex);
    g_probe.released.push_back(value);
    g_probe.insideAtRelease = g_probe.inside.load();
}

// Fills all 32 bits even for a narrow read; cutting the value down to the access width is left to
// the layer above, and the tests check it there.
int portRead(uint16_t port, uint32_t* value, uint32_t size) {
    noteAccess(port, size);
    std::lock_guard lock(g_probe.mutex);
    g_probe.port = port;
    *value = 0xA5A5A5A5;
    return 0;
}

int portWrite(uint16_t port, uint32_t value, uint32_t size) {
    noteAccess(port, size);
    std::lock_guard lock(g_probe.mutex);
    g_probe.port = port;
    g_probe.portValue = value;
    return 0;
}

// Describes a PCI device with a 64-byte register window as region 0 and two memory regions. The
// number taken from the probe counter picks both the name and the hostAddress row, so two probes
// never write to the same slots.
VmmgrDeviceDesc probeDesc() {
    int p;
    {
        std::lock_guard lock(g_probe.mutex);
        p = g_probe.probes++;
    }
    VmmgrDeviceDesc d;
    d.kind = VMMGR_DEVICE_PCI;
    d.name = "probe" + std::to_string(p);
    d.description = "Probe Device";
    d.pciId = 0x12345678;
    d.regions = {
        {0, 1, 64, nullptr, nullptr},
        {1, 0, kRegion1Size, &g_probe.hostAddress[p][1], probeMapped},
        {2, 0, kRegion2Size, &g_probe.hostAddress[p][2], probeMapped},
    };
    d.read = probeRead;
    d.write = probeWrite;
    d.release = probeRelease;
    return d;
}

// The defaults cover ports 0x60 to 0x63. The port tests use addresses on both sides of these
// limits, so a change here changes what they prove.
VmmgrDeviceDesc portDesc(uint32_t base = 0x60, uint32_t count = 4) {
    VmmgrDeviceDesc d;
    d.kind = VMMGR_DEVICE_IO;
    d.name = "ports";
    d.ioBase = base;
    d.ioCount = count;
    d.ioRead = portRead;
    d.ioWrite = portWrite;
    return d;
}

// Gives each test clean switches, an empty probe record and a machine that is built only when
// first asked for. Tests that build their own machines therefore do not have a second one beside
// them.
class DeviceModelTest : public testing::Test {
protected:
    void SetUp() override {
        guestSetSwitches({});
        resetProbe();
    }
    void TearDown() override {
        // The machine goes first, while the test's switches are still set; only then are they put
        // back for the next test.
        machine_.reset();
        guestSetSwitches({});
    }
    GuestMachine& machine() {
        if (!machine_) machine_ = std::make_unique<GuestMachine>(TVX_DEVSVC_PATH);
        return *machine_;
    }
    // Devices 0 probe, 1 ports, 2 probe.
    void startThree() {
        // Device indices and probe numbers differ from here on: the second probe is device 2 but
        // uses row 1 of hostAddress.
        vmmgrAppendDevice(machine(), probeDesc());
        vmmgrAppendDevice(machine(), portDesc());
        vmmgrAppendDevice(machine(), probeDesc());
        machine().start();
    }
    int accesses() {
        std::lock_guard lock(g_probe.mutex);
        return g_probe.accesses;
    }

    tvxtest::LogCapture log_;  // outlives the machine: release logs
    std::unique_ptr<GuestMachine> machine_;
};

TEST_F(DeviceModelTest, IndicesAreListPositionsAndStartFillsEachContext) {
    VmmgrDeviceDesc desc = probeDesc();
    EXPECT_EQ(vmmgrAppendDevice(machine(), desc), 0u);
    // Changes the local record only. The name checked below must still be the one from the time of
    // the append.
    desc.name = "changed after appending";
    EXPECT_EQ(vmmgrAppendDevice(machine(), portDesc()), 1u);
    EXPECT_EQ(vmmgrAppendDevice(machine(), probeDesc()), 2u);
    ASSERT_EQ(machine().devices.size(), 3u);
    EXPECT_EQ(machine().devices[0].name, "probe0") << "the record is copied into the list";
    for (const VmmgrDeviceDesc& d : machine().devices) EXPECT_EQ(d.context, nullptr);

    machine().start();
    // A set of three non-null pointers proves that every device got a context and that no two
    // share one.
    std::set<void*> contexts;
    for (const VmmgrDeviceDesc& d : machine().devices) contexts.insert(d.context);
    EXPECT_EQ(contexts.size(), 3u);
    EXPECT_FALSE(contexts.count(nullptr));
    EXPECT_EQ(machine().mapGuestMemory(0, 0x1000, 4096), nullptr) << "this machine maps no guest RAM";
}

class RegionDeliveryTest : public DeviceModelTest, public testing::WithParamInterface<int> {};

TEST_P(RegionDeliveryTest, RegionsArriveBeforeTheFirstGuestAccess) {
    const int delayMs = GetParam();
    guestSetSwitches({.regionDelayMs = delayMs});
    // Taken before the start, so the time measured below covers the start as well as the read.
    // With a delay of 0 the lower bound holds trivially; with 300 ms something on the way must
    // have blocked.
    auto before = std::chrono::steady_clock::now();
    startThree();
    uint64_t value = 0;
    ASSERT_EQ(guestMmioRead(2, 0, 4, &value), 0);
    auto waited = std::chrono::steady_clock::now() - before;
    EXPECT_GE(waited, std::chrono::milliseconds(delayMs)) << "the access waited for the delivery";

    std::lock_guard lock(g_probe.mutex);
    EXPECT_TRUE(g_probe.regionsAtFirstAccess);
    // Each mapped call names its region and the variable holding the address.
    ASSERT_EQ(g_probe.mapped.size(), 4u);
    // The order counts: devices in list order, and within each device its regions in table order.
    const std::pair<int, void**> expected[] = {{1, &g_probe.hostAddress[0][1]},
                                               {2, &g_probe.hostAddress[0][2]},
                                               {1, &g_probe.hostAddress[1][1]},
                                               {2, &g_probe.hostAddress[1][2]}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g_probe.mapped[i], expected[i]) << i;

    long page = sysconf(_SC_PAGESIZE);
    for (int p = 0; p < 2; ++p) {
        // Translates the probe number into the device index of startThree(): row 1 belongs to
        // device 2, because the ports sit between them.
        uint64_t device = p == 0 ? 0 : 2;
        for (uint32_t r = 1; r <= 2; ++r) {
            auto* host = static_cast<uint8_t*>(g_probe.hostAddress[p][r]);
            ASSERT_NE(host, nullptr);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(host) % page, 0u) << p << r;
            std::span<uint8_t> guest = guestRegion(device, r);
            EXPECT_EQ(guest.data(), host) << "the guest sees the same memory";
            // The guest sees the size from the table, not one rounded up to pages: region 2 is
            // 10000 bytes long, although it takes 12288 with 4096-byte pages.
            EXPECT_EQ(guest.size(), r == 1 ? kRegion1Size : kRegion2Size);
            for (uint8_t b : guest) ASSERT_EQ(b, 0) << "regions start zeroed";
        }
    }
    EXPECT_TRUE(guestRegion(0, 0).empty()) << "the register window is no memory";
    EXPECT_TRUE(guestRegion(1, 1).empty()) << "a port device has no regions";

    // The pages are shared memory: another mapping of the region's memfd sees them.
    auto* host = static_cast<uint8_t*>(g_probe.hostAddress[1][2]);
    // The last byte, offset 9999, lies in the region's partly used final page, so this also shows
    // that the tail is backed by the file.
    host[kRegion2Size - 1] = 0x5A;
    int fd = guestRegionFd(2, 2);
    ASSERT_GE(fd, 0);
    void* other = mmap(nullptr, kRegion2Size, PROT_READ, MAP_SHARED, fd, 0);
    ASSERT_NE(other, MAP_FAILED);
    // A different address makes the next check meaningful; with the same mapping the byte would be
    // found there in any case.
    EXPECT_NE(other, host);
    EXPECT_EQ(static_cast<uint8_t*>(other)[kRegion2Size - 1], 0x5A);
    munmap(other, kRegion2Size);
}

INSTANTIATE_TEST_SUITE_P(Delays, RegionDeliveryTest, testing::Values(0, 300));

TEST_F(DeviceModelTest, RegisterAccessesCarryAnEightByteBuffer) {
    startThree();
    // The device answers each read with the same 64-bit pattern, of which the guest gets the low
    // bytes: two bytes give 0x7788 and four give 0x55667788. Offset 63 is the last register byte
    // of the 64-byte window.
    struct Case {
        int64_t offset;
        uint32_t size;
        int rc;
        uint64_t value;
    } reads[] = {
        {0, 1, 0, 0x88},  {8, 2, 0, 0x7788},          {16, 4, 0, 0x55667788}, {24, 8, 0, 0x1122334455667788ull},
        {63, 1, 0, 0x88}, {kRefusedOffset, 4, 22, 0},  // the device's refusal comes back
    };
    for (const Case& c : reads) {
        // Starts out non-zero, so the refused read passes only if the value is actually set to 0.
        uint64_t value = 0xDEAD;
        EXPECT_EQ(guestMmioRead(0, c.offset, c.size, &value), c.rc) << c.offset;
        EXPECT_EQ(value, c.value) << c.offset;
        std::lock_guard lock(g_probe.mutex);
        EXPECT_EQ(g_probe.offset, c.offset);
        EXPECT_EQ(g_probe.size, c.size);
    }

    // A narrow write fills the 8-byte buffer with the value's low bytes and zeros.
    EXPECT_EQ(guestMmioWrite(0, 40, 2, 0xFFFFABCD), 0);
    {
        std::lock_guard lock(g_probe.mutex);
        const unsigned char expected[8] = {0xCD, 0xAB, 0, 0, 0, 0, 0, 0};
        EXPECT_EQ(std::memcmp(g_probe.written, expected, 8), 0);
        EXPECT_EQ(g_probe.offset, 40);
        EXPECT_EQ(g_probe.size, 2u);
    }
    EXPECT_EQ(guestMmioWrite(0, 8, 8, 0x0102030405060708ull), 0);
    {
        std::lock_guard lock(g_probe.mutex);
        const unsigned char expected[8] = {8, 7, 6, 5, 4, 3, 2, 1};
        EXPECT_EQ(std::memcmp(g_probe.written, expected, 8), 0);
    }
    EXPECT_EQ(guestMmioWrite(0, kRefusedOffset, 4, 1), 22);
}

TEST_F(DeviceModelTest, PortAccessesReachTheirDeviceWithTheAbsolutePort) {
    startThree();
    EXPECT_EQ(guestPioWrite(0x62, 1, 0x1AB), 0);
    {
        std::lock_guard lock(g_probe.mutex);
        // The device gets 0x62 itself, not the distance 2 from its base.
        EXPECT_EQ(g_probe.port, 0x62);
        EXPECT_EQ(g_probe.portValue, 0xABu) << "a one-byte write carries one byte";
    }
    uint32_t value = 0;
    EXPECT_EQ(guestPioRead(0x63, 1, &value), 0);
    EXPECT_EQ(value, 0xA5u);
    EXPECT_EQ(guestPioRead(0x60, 4, &value), 0);
    EXPECT_EQ(value, 0xA5A5A5A5u);
    // Two bytes of 0x12345 leave 0x2345.
    EXPECT_EQ(guestPioWrite(0x62, 2, 0x12345), 0);
    std::lock_guard lock(g_probe.mutex);
    EXPECT_EQ(g_probe.portValue, 0x2345u);
    EXPECT_EQ(g_probe.size, 2u);
}

// However malformed, a guest access is refused with a log line; no device sees it.
TEST_F(DeviceModelTest, MalformedAccessesAreRefusedAndLogged) {
    startThree();
    struct Mmio {
        uint64_t device;
        int64_t offset;
        uint32_t size;
    } mmio[] = {
        {0, -1, 1}, {0, 64, 1}, {0, 60, 8},        {0, 63, 2}, {0, 0, 0},
        {0, 0, 3},  {0, 0, 16}, {0, INT64_MAX, 4}, {1, 0, 4},  // a port device has no window
        {9, 0, 4},                                             // no such device
    };
    // Some cases begin inside the window but end outside: offset 60 with 8 bytes ends at 68, and
    // 63 with 2 ends at 65, past the 64-byte limit. INT64_MAX plus a size does not fit in 64
    // signed bits, so it also covers a range check that adds the two.
    for (const Mmio& c : mmio) {
        // Cleared for each case, so the two lines counted below are one for the read and one for
        // the write.
        log_.clear();
        uint64_t value = 7;
        EXPECT_EQ(guestMmioRead(c.device, c.offset, c.size, &value), 22) << c.device << " " << c.offset;
        EXPECT_EQ(value, 0u);
        EXPECT_EQ(guestMmioWrite(c.device, c.offset, c.size, 1), 22) << c.device << " " << c.offset;
        EXPECT_EQ(log_.lines(kVmmgr).size(), 2u) << c.device << " " << c.offset;
    }
    struct Pio {
        uint16_t port;
        uint32_t size;
    } pio[] = {{0x5F, 1}, {0x64, 1}, {0x63, 2}, {0x62, 4}, {0x60, 8}, {0x60, 3}, {0x60, 0}, {0xFFFF, 1}};
    // The ports end at 0x63, so two bytes at 0x63 or four at 0x62 run past them. Three bytes at
    // 0x60 would fit and are refused for their width alone.
    for (const Pio& c : pio) {
        uint32_t value = 7;
        EXPECT_EQ(guestPioRead(c.port, c.size, &value), 22) << c.port << " " << c.size;
        EXPECT_EQ(value, 0u);
        EXPECT_EQ(guestPioWrite(c.port, c.size, 1), 22) << c.port << " " << c.size;
    }
    EXPECT_EQ(accesses(), 0);
}

TEST_F(DeviceModelTest, InterruptLevelsAndEdges) {
    startThree();
    // The counts add up from the start of the machine, so each check below gives totals and not
    // the change since the last one.
    auto edges = [](uint64_t d) {
        GuestIrqEdges e = guestIrqEdges(d);
        return std::make_pair(e.rises, e.falls);
    };
    using Edges = std::pair<uint64_t, uint64_t>;
    EXPECT_EQ(guestIrqLevel(2), 0);
    EXPECT_FALSE(guestWaitIrq(2, 1, 20ms)) << "the wait ends at its timeout";

    machine().setDeviceInterrupt(2, 1);
    EXPECT_EQ(guestIrqLevel(2), 1);
    EXPECT_EQ(guestIrqLevel(0), 0) << "lines are per device";
    machine().setDeviceInterrupt(2, 1);
    EXPECT_EQ(edges(2), Edges(1, 0)) << "raising a high line is no edge";

    // Lowers the line from another thread while this one is waiting for it. The five seconds are
    // only an upper limit; the wait should end after about 20 ms.
    std::thread lower([this] {
        std::this_thread::sleep_for(20ms);
        machine().setDeviceInterrupt(2, 0);
    });
    EXPECT_TRUE(guestWaitIrq(2, 0, 5s));
    lower.join();
    machine().setDeviceInterrupt(2, 0);
    EXPECT_EQ(edges(2), Edges(1, 1)) << "lowering a low line is no edge";
    machine().setDeviceInterrupt(2, 7);
    EXPECT_EQ(guestIrqLevel(2), 1) << "any non-zero level raises";
    EXPECT_EQ(edges(2), Edges(2, 1));

    log_.clear();
    machine().setDeviceInterrupt(5, 1);
    EXPECT_TRUE(log_.contains(kVmmgr, "no started device")) << "a bad index is logged and ignored";
    machine().stop();
    EXPECT_EQ(guestIrqLevel(2), -1);
    // No level can be waited for once the machine has stopped, not even the low one.
    EXPECT_FALSE(guestWaitIrq(2, 0, 1s));
}

// One outstanding interrupt per device: a second raiser waits for the guest's
// acknowledgement, then writes its own cause and raises again.
TEST_F(DeviceModelTest, ASecondRaiseWaitsForTheAcknowledgement) {
    startThree();
    // Plays the device's own lock. The raise and acknowledge calls receive it locked, and cause is
    // written and compared under it while both threads run.
    std::mutex deviceMutex;
    VmmgrDeviceIrq irq;
    uint32_t cause = 0xFFFFFFFF;
    {
        std::unique_lock lock(deviceMutex);
        vmmgrIrqRaise(irq, lock, machine(), 0, [&] { cause = 1; });
    }
    EXPECT_EQ(guestIrqLevel(0), 1);
    std::atomic<bool> raised{false};
    std::thread second([&] {
        std::unique_lock lock(deviceMutex);
        vmmgrIrqRaise(irq, lock, machine(), 0, [&] { cause = 2; });
        raised = true;
    });
    // Gives the second raiser time to reach its wait. If it is slower than this, the checks still
    // hold, because it has then changed nothing yet.
    std::this_thread::sleep_for(50ms);
    {
        // Getting this lock while the second raiser waits shows that the wait gives the lock up;
        // otherwise the acknowledgement could never be made.
        std::unique_lock lock(deviceMutex);
        EXPECT_FALSE(raised);
        EXPECT_EQ(cause, 1u) << "the guest reads the first cause before acknowledging";
        vmmgrIrqAcknowledge(irq, lock, machine(), 0);
    }
    second.join();
    EXPECT_EQ(cause, 2u);
    EXPECT_EQ(guestIrqLevel(0), 1);
    // Two rises with one fall between them: the line really went low before the second raise and
    // was not just left high.
    EXPECT_EQ(guestIrqEdges(0).rises, 2u);
    EXPECT_EQ(guestIrqEdges(0).falls, 1u);

    std::unique_lock lock(deviceMutex);
    vmmgrIrqAcknowledge(irq, lock, machine(), 0);
    vmmgrIrqAcknowledge(irq, lock, machine(), 0);  // nothing pending: the low line stays low
    EXPECT_FALSE(irq.pending);
    EXPECT_EQ(guestIrqLevel(0), 0);
    EXPECT_EQ(guestIrqEdges(0).falls, 2u);
}

TEST_F(DeviceModelTest, InitFailureFailsTheStartAndBuildsNothing) {
    struct Case {
        const char* what;
        std::string library;
        int failInit;
        const char* logged;
    } cases[] = {
        {"init result", TVX_DEVSVC_PATH, 5, "failing as switched: 5"},
        {"missing library", TVX_DEVSVC_PATH ".missing", 0, "Unable to load"},
        {"no init entry", "libc.so.6", 0, "Unable to load libc.so.6 or find pdm init function"},
    };
    for (const Case& c : cases) {
        // Restarts the probe numbering, so each case's device uses row 0, which the checks below
        // read.
        resetProbe();
        log_.clear();
        guestSetSwitches({.failInit = c.failInit});
        GuestMachine m(c.library);
        vmmgrAppendDevice(m, probeDesc());
        EXPECT_THROW(m.start(), VmmgrMachineStartFailed) << c.what;
        EXPECT_TRUE(log_.contains(kVmmgr, c.logged)) << c.what;
        EXPECT_TRUE(log_.contains(kVmmgr, "EXCEPTION: ")) << c.what;
        // A failed start leaves the list entry as it was before: no context, no host address and
        // no mapped call.
        EXPECT_EQ(m.devices[0].context, nullptr) << c.what;
        EXPECT_EQ(g_probe.hostAddress[0][1], nullptr) << c.what;
        EXPECT_TRUE(g_probe.mapped.empty()) << c.what;
        uint64_t value;
        EXPECT_EQ(guestMmioRead(0, 0, 4, &value), 19) << c.what;
    }
}

TEST_F(DeviceModelTest, ABadDeviceTableFailsTheStart) {
    // The tables are functions, not ready-made lists, because probeDesc() takes a row when called.
    // Built inside the loop after resetProbe(), each one starts at row 0.
    auto noWindow = [] {
        VmmgrDeviceDesc d = probeDesc();
        d.regions.erase(d.regions.begin());
        return std::vector<VmmgrDeviceDesc>{d};
    };
    auto sameRegionTwice = [] {
        VmmgrDeviceDesc d = probeDesc();
        d.regions[2].number = 1;
        return std::vector<VmmgrDeviceDesc>{d};
    };
    auto noHostAddress = [] {
        VmmgrDeviceDesc d = probeDesc();
        d.regions[1].hostAddress = nullptr;
        return std::vector<VmmgrDeviceDesc>{d};
    };
    // The first device owns 0x60 to 0x63 and the second 0x63 to 0x64, so both claim port 0x63.
    auto overlappingPorts = [] { return std::vector<VmmgrDeviceDesc>{portDesc(0x60, 4), portDesc(0x63, 2)}; };
    // Four ports from 0xFFFE would end at 0x10001, beyond the last 16-bit port 0xFFFF.
    auto portsPastTheEnd = [] { return std::vector<VmmgrDeviceDesc>{portDesc(0xFFFE, 4)}; };
    std::function<std::vector<VmmgrDeviceDesc>()> tables[] = {noWindow, sameRegionTwice, noHostAddress,
                                                              overlappingPorts, portsPastTheEnd};
    for (size_t i = 0; i < std::size(tables); ++i) {
        resetProbe();
        GuestMachine m(TVX_DEVSVC_PATH);
        m.devices = tables[i]();
        EXPECT_THROW(m.start(), VmmgrMachineStartFailed) << i;
        EXPECT_EQ(guestVcpuCount(), 0) << i;
    }
}

TEST_F(DeviceModelTest, AccessesRunOnTheServiceVcpuThreads) {
    guestSetSwitches({.vcpus = 3});
    startThree();
    EXPECT_EQ(guestVcpuCount(), 3);
    uint64_t value;
    // Six accesses go round three vCPUs twice, so a fourth thread would show up in the set.
    for (int i = 0; i < 6; ++i) ASSERT_EQ(guestMmioRead(0, 0, 4, &value), 0);
    {
        std::lock_guard lock(g_probe.mutex);
        EXPECT_EQ(g_probe.vcpus, (std::set<int>{0, 1, 2})) << "accesses take the vCPUs in turn";
        EXPECT_EQ(g_probe.threads.size(), 3u);
        EXPECT_FALSE(g_probe.threads.count(std::this_thread::get_id()));
        // Cleared so that the last check sees only the port access that names vCPU 1. The refused
        // read in between must leave no entry either.
        g_probe.vcpus.clear();
    }
    ASSERT_EQ(guestPioRead(0x60, 1, nullptr, 1), 22) << "a read needs somewhere to put its value";
    uint32_t port;
    ASSERT_EQ(guestPioRead(0x60, 1, &port, 1), 0);
    std::lock_guard lock(g_probe.mutex);
    EXPECT_EQ(g_probe.vcpus, std::set<int>{1});
}

// Guest code that stands for a vCPU itself has its accesses handled on its own
// thread; a stop releases the devices only once such an access has returned.
TEST_F(DeviceModelTest, AnAccessOnTheCallerRunsThereAndStopWaitsForIt) {
    startThree();
    ASSERT_EQ(guestMmioWrite(0, 40, 4, 7, GUEST_ON_CALLER), 0);
    {
        std::lock_guard lock(g_probe.mutex);
        EXPECT_EQ(g_probe.threads, std::set{std::this_thread::get_id()});
        // The calling thread is none of the service's vCPU threads, and guestCurrentVcpu() reports
        // -1 there.
        EXPECT_EQ(g_probe.vcpus, std::set<int>{-1});
    }
    g_probe.meetTimeout = 300ms;  // no second caller comes: the access ends after this
    // The loop after this thread's creation spins until the access is inside the device. Without
    // it the stop could win the race, and the read would find no running machine.
    std::thread access([] {
        uint64_t value;
        EXPECT_EQ(guestMmioRead(0, kMeetOffset, 4, &value, GUEST_ON_CALLER), 0);
    });
    while (g_probe.inside.load() == 0) std::this_thread::yield();
    // Has to block until the access gives up after 300 ms. A release made earlier would record 1
    // in insideAtRelease.
    machine().stop();
    access.join();
    std::lock_guard lock(g_probe.mutex);
    EXPECT_EQ(g_probe.released.size(), 2u);
    EXPECT_EQ(g_probe.insideAtRelease, 0) << "no device is released under a running access";
}

class OverlapTest : public DeviceModelTest, public testing::WithParamInterface<bool> {};

TEST_P(OverlapTest, CallsToOneDeviceOverlapOnlyWhenSwitched) {
    const bool overlap = GetParam();
    guestSetSwitches({.overlap = overlap});
    // Each call waits for a second one inside the device; with calls kept apart
    // it gives up after a short while.
    g_probe.meetTimeout = overlap ? 10s : 100ms;
    startThree();
    auto call = [](int vcpu) {
        uint64_t value;
        EXPECT_EQ(guestMmioRead(0, kMeetOffset, 4, &value, vcpu), 0);
    };
    // Naming vCPUs 0 and 1 puts the calls on different service threads. Kept apart, each waits out
    // its own 100 ms and maxInside stays 1; allowed to overlap, they meet at once and the 10 s
    // limit is reached only on failure.
    std::thread a(call, 0), b(call, 1);
    a.join();
    b.join();
    EXPECT_EQ(g_probe.maxInside.load(), overlap ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Switch, OverlapTest, testing::Bool());

TEST_F(DeviceModelTest, StopReleasesEveryDeviceAndItsMemory) {
    startThree();
    // The result must be 0 whether this thread begins to wait before or after the stop, since
    // nothing orders the two.
    std::thread waiter([this] { EXPECT_EQ(machine().waitForFinish(), 0); });
    machine().stop();
    waiter.join();
    {
        std::lock_guard lock(g_probe.mutex);
        EXPECT_EQ(g_probe.released.size(), 2u) << "each PCI device's release, none for the port device";
        // The stop also clears the variables through which the device knew its memory, so no
        // pointer to a released region remains in them.
        for (int p = 0; p < 2; ++p)
            for (int r = 1; r <= 2; ++r) EXPECT_EQ(g_probe.hostAddress[p][r], nullptr) << p << r;
    }
    uint64_t value;
    EXPECT_EQ(guestMmioRead(0, 0, 4, &value), 19);
    EXPECT_EQ(guestPioWrite(0x60, 1, 0), 19);
    EXPECT_TRUE(guestRegion(0, 1).empty());
    machine().stop();  // a second stop does nothing
    EXPECT_EQ(g_probe.released.size(), 2u);
}

TEST_F(DeviceModelTest, OneMachineRunsAtATime) {
    startThree();
    GuestMachine second(TVX_DEVSVC_PATH);
    vmmgrAppendDevice(second, portDesc());
    EXPECT_THROW(second.start(), VmmgrMachineStartFailed);
    EXPECT_TRUE(log_.contains(kVmmgr, "already running"));
    machine().stop();
    // The same object starts now, so the refused attempt has left nothing behind in it that
    // prevents a later start.
    EXPECT_NO_THROW(second.start());
    uint32_t value;
    EXPECT_EQ(guestPioRead(0x61, 1, &value), 0);
    // No switch sets the number here, so this is the default of two vCPUs.
    EXPECT_EQ(guestVcpuCount(), 2);
}

TEST(VmmgrException, WhatIsTheClassName) {
    auto text = [](auto&& e) { return std::string(e.what()); };
    EXPECT_EQ(text(VmmgrLowDiskSpace()), "VmmgrLowDiskSpace");
    EXPECT_EQ(text(VmmgrMachineStartFailed()), "VmmgrMachineStartFailed");
    EXPECT_EQ(text(VmmgrMachineDeviceInitFailed()), "VmmgrMachineDeviceInitFailed");
    EXPECT_EQ(text(VmmgrInstanceCreationFailed()), "VmmgrInstanceCreationFailed");
    // A numeric argument replaces the class name: the text is just the number.
    EXPECT_EQ(text(VmmgrInstanceCreationFailed(28)), "28");
    try {
        throw VmmgrKvrtNotFound();
    } catch (const VmmgrException& e) {
        // Called through a reference to the base class, what() still has to give the name of the
        // class that was thrown.
        EXPECT_EQ(text(e), "VmmgrKvrtNotFound");
    }
}

}  // namespace
