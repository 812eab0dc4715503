// The messaging device: its record and shared-area layout, the register
// protocol as the guest's driver uses it, requests and completions, the
// interrupt word, and the refusal of guest misuse.
#include <atomic>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "VmsgFixture.h"

namespace vmsgtest {
namespace {

// Drives the messaging device from both ends and checks what each end sees. Tests that run a guest
// go through begin, service registration, build, and then boot or start, in that order, because
// cids and buffer offsets follow from the services registered before build. Guest calls go through
// the driver or raw register writes to the service callbacks, and the outcome is read from return
// codes, the shared area, the interrupt line and the captured log. Requests left pending pass
// through a Seen record from the callback to whoever completes them. Calls expected to block run
// in std::async, so a test can see them stuck, take the step that frees them and see them finish.
constexpr uint32_t kNoCid = 0xFFFFFFFF;

class VmsgTest : public VmsgFixture {};

// The core service thread's services: "inp", two "hcal" and one "gcal".
void registerSystemServices() {
    // Registration order decides the cids: "inp" gets 0, the two "hcal" connections 1 and 2, and
    // "gcal" 3. Reordering these calls changes the offsets that the layout test expects.
    inpInit();
    vmsgRegisterService(vmsgFourcc("hcal"), 2, 0x4000, 0x4000, nullptr, nullptr);
    vmsgRegisterService(vmsgFourcc("gcal"), 1, 4096, 4096, nullptr, nullptr);
}

// Checks one complete layout by hand-computed numbers: the device record first, then what the
// guest reads back through the registers and the connect header.
TEST_F(VmsgTest, TheWorkedExampleLaysOutTheArea) {
    begin();
    // With a device already in the list the messaging device must report index 1. Were it alone,
    // its index would be 0 and could not be told from a variable that was never set.
    VmmgrDeviceDesc before;  // stands for the devices added earlier
    before.kind = VMMGR_DEVICE_IO;
    before.ioBase = 0x100;
    before.ioCount = 1;
    before.ioRead = [](uint16_t, uint32_t*, uint32_t) { return 0; };
    before.ioWrite = [](uint16_t, uint32_t, uint32_t) { return 0; };
    vmmgrAppendDevice(*machine_, before);
    registerSystemServices();
    build();
    // The first character lands in the lowest byte: 'i' is 0x69, 'n' 0x6E and 'p' 0x70, which
    // gives 0x706E69. A three-letter name leaves the top byte zero.
    EXPECT_EQ(vmsgFourcc("inp"), 0x706E69u);
    EXPECT_EQ(vmsgFourcc("hcal"), 0x6C616368u);
    EXPECT_EQ(vmsgFourccText(0x6C616367), "gcal");

    ASSERT_EQ(device(), 1u) << "the index is the list position";
    const VmmgrDeviceDesc& d = machine_->devices[1];
    EXPECT_EQ(d.kind, VMMGR_DEVICE_PCI);
    EXPECT_EQ(d.name, "tvxvmsg");
    EXPECT_EQ(d.description, "Tarvix Virtual Messaging Device");
    EXPECT_EQ(d.pciId, 0x1000B574u);
    ASSERT_EQ(d.regions.size(), 2u);
    EXPECT_EQ(d.regions[0].number, 0u);
    EXPECT_EQ(d.regions[0].isRegisters, 1);
    // 64 bytes hold eight register slots of 8 bytes, at offsets 0 to 56.
    EXPECT_EQ(d.regions[0].size, 64u);
    EXPECT_EQ(d.regions[0].hostAddress, nullptr);
    EXPECT_EQ(d.regions[1].number, 1u);
    EXPECT_EQ(d.regions[1].isRegisters, 0);
    // One header page, one page of control entries, one page for "inp", 4 * 0x4000 for the two
    // "hcal" connections and two pages for "gcal": 0x1000 + 0x1000 + 0x1000 + 0x10000 + 0x2000 =
    // 0x15000.
    EXPECT_EQ(d.regions[1].size, 0x15000u);
    EXPECT_NE(d.regions[1].hostAddress, nullptr);
    EXPECT_EQ(d.regions[1].mapped, nullptr);
    EXPECT_EQ(d.read, vmsgPciRead);
    EXPECT_EQ(d.write, vmsgPciWrite);
    EXPECT_EQ(d.release, vmsgPciRelease);
    EXPECT_EQ(d.context, nullptr);

    boot();
    EXPECT_EQ(driver_.areaSize(), 0x15000u);
    EXPECT_EQ(driver_.connectionCount(), 4u);
    uint64_t size = 0;
    ASSERT_EQ(guestMmioRead(device(), 4, 4, &size), 0);
    EXPECT_EQ(size, 0x15000u) << "offset 4 reads the size too";
    // Calls the device's read function directly with a width of 1. The buffer must still have room
    // for 8 bytes, because the read stores the full value whatever width is asked for.
    for (int64_t offset = 0; offset < 8; ++offset) {
        alignas(8) uint8_t value[8] = {};
        ASSERT_EQ(vmsgPciRead(offset, value, 1), 0) << offset;
        EXPECT_EQ(vmsgGetU32(value), 0x15000u) << "every offset stores all 8 bytes: " << offset;
        EXPECT_EQ(vmsgGetU32(value + 4), 0u) << offset;
    }

    // Buffers start at 0x2000, after the header page and the control page, and run in cid order
    // with the request buffer before the response buffer. For cid 1 the request is at 0x3000 and
    // the response at 0x3000 + 0x4000 = 0x7000, so cid 2 begins at 0xB000. A request size of 0
    // takes no space, so both offsets of "inp" are 0x2000. Control entries are 12 bytes apart:
    // 4096, 4108, 4120, 4132.
    struct Expected {
        const char* service;
        GuestVmsgConnection c;
    } expected[] = {
        {"inp", {0, 0x2000, 0x2000, 0, 4096, 4096}},
        {"hcal", {1, 0x3000, 0x7000, 0x4000, 0x4000, 4108}},
        {"hcal", {2, 0xB000, 0xF000, 0x4000, 0x4000, 4120}},
        {"gcal", {3, 0x13000, 0x14000, 4096, 4096, 4132}},
    };
    for (const Expected& e : expected) {
        GuestVmsgConnection c;
        ASSERT_EQ(driver_.connect(e.service, &c), 0) << e.service;
        EXPECT_EQ(c.cid, e.c.cid);
        EXPECT_EQ(c.requestOffset, e.c.requestOffset) << c.cid;
        EXPECT_EQ(c.responseOffset, e.c.responseOffset) << c.cid;
        EXPECT_EQ(c.requestSize, e.c.requestSize) << c.cid;
        EXPECT_EQ(c.responseSize, e.c.responseSize) << c.cid;
        EXPECT_EQ(c.controlOffset, e.c.controlOffset) << c.cid;
        EXPECT_TRUE(log_.contains(kVmsg, xstrFormat(": service %s, cid %d connected", e.service, c.cid))) << c.cid;
    }
    // An acknowledged interrupt would leave 0xFFFFFFFF in this word, so zero shows that connecting
    // alone neither raised nor acknowledged one.
    EXPECT_EQ(headerWord(28), 0u) << "no interrupt was ever raised";
}

// The size is the header page, plus 12 bytes per connection rounded up to pages, plus each
// connection's two buffers, each rounded up to pages.
TEST_F(VmsgTest, AreaSizeFollowsTheServices) {
    struct Service {
        uint32_t connections, requestSize, responseSize;
    };
    // Worked sizes: 341 entries take 4092 bytes and fit one control page, while 342 take 4104 and
    // need a second. The buffers of 1 and 4097 bytes take one and two pages, so with header and
    // control pages the area is five pages, 0x5000. In the last case header and control use
    // 0x2000, which leaves 0x2000000 - 0x2000 for buffers.
    struct Case {
        std::vector<Service> services;
        uint64_t size;
    } cases[] = {
        {{}, 4096},                                 // only the header page
        {{{1, 0, 100}}, 0x3000},                    // a short response still takes a page
        {{{1, 1, 4097}}, 0x5000},                   // each buffer is rounded up on its own
        {{{0, 4096, 4096}}, 0x1000},                // a service without connections takes nothing
        {{{341, 0, 0}}, 0x2000},                    // 341 control entries fit one page
        {{{342, 0, 0}}, 0x3000},                    // 342 need two
        {{{1, 0x2000000 - 0x2000, 0}}, 0x2000000},  // exactly the limit is allowed
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // A new device for each case: services from the previous round must not count towards the
        // next size, and the device list must again hold a single entry.
        begin();
        for (const Service& s : cases[i].services)
            vmsgRegisterService(vmsgFourcc("tst"), s.connections, s.requestSize, s.responseSize, nullptr, nullptr);
        build();
        ASSERT_EQ(machine_->devices.size(), 1u) << i;
        EXPECT_EQ(machine_->devices[0].regions[1].size, cases[i].size) << i;
    }
}

// Mistakes by the host's own code end the process, in contrast to guest misuse, which is refused
// with an error code. EXPECT_DEATH runs its block in a child process, so the devices begun there
// leave the fixture of this process untouched.
TEST_F(VmsgTest, HostSideInvariantsAreFatal) {
    // The request buffer alone fills the area up to the limit, so a response of a single byte adds
    // a whole page and takes it to 0x2001000.
    EXPECT_DEATH(
        {
            begin();
            vmsgRegisterService(vmsgFourcc("big"), 1, 0x2000000 - 0x2000, 1, nullptr, nullptr);
            build();
        },
        "");
    // The layout is fixed by build, so a service that comes later has no place in it.
    EXPECT_DEATH(
        {
            begin();
            build();
            vmsgRegisterService(vmsgFourcc("late"), 1, 0, 0, nullptr, nullptr);
        },
        "");
    // A completion must carry a final status. Pending is the value the guest waits on, so
    // completing with it would leave the request waiting.
    EXPECT_DEATH(
        {
            begin();
            vmsgRegisterService(vmsgFourcc("tst"), 1, 0, 4096, nullptr, nullptr);
            build();
            vmsgCompleteRequest(0, VMSG_STATUS_PENDING);
        },
        "");
    // Without a machine there is nothing to add the device to. This failure is an exception the
    // caller can catch, not a process death.
    vmsgLibInit(nullptr);
    EXPECT_THROW(vmsgInitRegisteredServices(), VmmgrMachineDeviceInitFailed);
}

// What the services saw, kept by their callbacks.
struct Seen {
    // The callbacks take this lock before they touch the other members, since a request may be
    // served on another thread than the one that reads the record.
    std::mutex mutex;
    // Signalled after an entry is added to pending; nextPending waits on it.
    std::condition_variable changed;
    std::vector<int> connects;
    std::deque<std::pair<int, uint32_t>> pending;  // cid, first request word
    std::string request;
    uint32_t length = 0;
    uint32_t serviceWord = 0;
};

// A callback that returns a final status answers within the guest's register write, so the guest
// finds the result when the write returns and needs no interrupt.
TEST_F(VmsgTest, ASynchronousAnswerRaisesNoInterrupt) {
    Seen seen;
    begin();
    vmsgRegisterService(
        vmsgFourcc("echo"), 1, 4096, 4096,
        [&seen](int cid) {
            std::lock_guard lock(seen.mutex);
            seen.connects.push_back(cid);
        },
        [&seen](int, void* request, uint32_t length, void* response, uint32_t* serviceWord) {
            std::lock_guard lock(seen.mutex);
            seen.request.assign(static_cast<const char*>(request), length);
            seen.length = length;
            // On entry the service word holds what the guest passed with the request, 0x1234 here.
            // The callback then overwrites it in place, and the test looks for the new value in
            // the control entry.
            seen.serviceWord = *serviceWord;
            // The reversed text shows that the response came from this request's bytes and not
            // from an echo of a shared buffer.
            std::string reply(seen.request.rbegin(), seen.request.rend());
            std::memcpy(response, reply.data(), reply.size());
            *serviceWord = 0x5A5A;
            // An arbitrary final status. It must differ from VMSG_STATUS_PENDING, or the guest
            // would go on waiting for a completion.
            return 7;
        });
    build();
    boot();
    GuestVmsgConnection c;
    ASSERT_EQ(driver_.connect("echo", &c), 0);
    EXPECT_EQ(seen.connects, std::vector<int>{0});

    const std::string text = "hello";
    uint32_t status = 0;
    ASSERT_EQ(
        driver_.request(c.cid, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, 0x1234, &status, kLong),
        0);
    EXPECT_EQ(status, 7u);
    EXPECT_EQ(seen.request, "hello");
    EXPECT_EQ(seen.length, 5u);
    EXPECT_EQ(seen.serviceWord, 0x1234u);
    EXPECT_EQ(std::memcmp(driver_.responseBuffer(c.cid).data(), "olleh", 5), 0);
    // A control entry holds the status at +0, the request length at +4 and the service word at +8.
    EXPECT_EQ(vmsgGetU32(area().data() + c.controlOffset + 8), 0x5A5Au) << "the service word is the guest's memory";
    EXPECT_EQ(guestIrqEdges(device()).rises, 0u);
    EXPECT_EQ(driver_.interrupts(c.cid), 0u);
    EXPECT_TRUE(log_.contains(kVmsg, "service echo, cid 0 processed request, status 7"));
}

// A service whose requests stay pending until the host completes them.
void registerPending(Seen& seen, const char* code, uint32_t connections) {
    // The callback only queues the cid and the request's first word, then returns pending. The
    // guest's request ends when someone takes the entry with nextPending and calls
    // vmsgCompleteRequest. Requests must be at least 4 bytes long for the recorded word to be the
    // guest's.
    vmsgRegisterService(vmsgFourcc(code), connections, 4096, 4096, nullptr,
                        [&seen](int cid, void* request, uint32_t, void*, uint32_t*) {
                            std::lock_guard lock(seen.mutex);
                            seen.pending.emplace_back(cid, vmsgGetU32(request));
                            seen.changed.notify_all();
                            return VMSG_STATUS_PENDING;
                        });
}

// Takes the oldest pending request, waiting up to kLong for one. A cid of -1 means that none came
// in time, or that a test queued {-1, 0} itself to end the wait.
std::pair<int, uint32_t> nextPending(Seen& seen) {
    std::unique_lock lock(seen.mutex);
    if (!seen.changed.wait_for(lock, kLong, [&] { return !seen.pending.empty(); })) return {-1, 0};
    auto p = seen.pending.front();
    seen.pending.pop_front();
    return p;
}

TEST_F(VmsgTest, APendingRequestEndsWithOneInterruptNamingItsCid) {
    Seen seen;
    begin();
    // Takes cid 0, so that "gcal" gets cid 1. The interrupt word starts as 0, and an interrupt for
    // cid 0 could not be told from a word that was never written.
    vmsgRegisterService(vmsgFourcc("othr"), 1, 0, 4096, nullptr, nullptr);
    registerPending(seen, "gcal", 1);
    build();
    boot();
    ASSERT_EQ(driver_.connect("othr"), 0);
    GuestVmsgConnection c;
    ASSERT_EQ(driver_.connect("gcal", &c), 0);
    ASSERT_EQ(c.cid, 1);

    uint32_t status = 0;
    // The request blocks until the completion, so it needs its own thread while this one plays the
    // host.
    auto guest = std::async(std::launch::async, [&] {
        uint8_t word[4] = {9, 0, 0, 0};
        return driver_.request(c.cid, word, 0, &status, kLong);
    });
    ASSERT_EQ(nextPending(seen).first, 1);
    EXPECT_TRUE(stillBlocked(guest)) << "status 1 waits for the completion";
    EXPECT_EQ(guestIrqEdges(device()).rises, 0u);
    // The response has to be in place before the completion, because the guest may read it as soon
    // as the status is final.
    std::memcpy(driver_.responseBuffer(c.cid).data(), "data", 4);  // as the host's call writes it
    vmsgCompleteRequest(c.cid, 0);
    ASSERT_TRUE(finishes(guest));
    EXPECT_EQ(guest.get(), 0);
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(driver_.interrupts(1), 1u);
    EXPECT_EQ(driver_.interrupts(0), 0u);
    EXPECT_EQ(driver_.strayInterrupts(), 0u);
    // The guest's call can return before its acknowledgement has lowered the line, so wait for
    // level 0 before counting edges and reading the interrupt word.
    ASSERT_TRUE(guestWaitIrq(device(), 0, kLong));
    GuestIrqEdges edges = guestIrqEdges(device());
    EXPECT_EQ(edges.rises, 1u);
    EXPECT_EQ(edges.falls, 1u);
    EXPECT_EQ(headerWord(28), kNoCid) << "the acknowledgement clears the interrupt word";
    EXPECT_TRUE(log_.contains(kVmsg, "vmsgCompleteRequest: service gcal, cid 1 completing request, status 0"));
}

// The interrupt word has room for one cid, so a second raise must block until the first is
// acknowledged; overwriting the word would lose the first cid.
TEST_F(VmsgTest, ASecondRaiseWaitsForTheAcknowledgement) {
    begin();
    vmsgRegisterService(vmsgFourcc("raw"), 2, 0, 4096, nullptr, nullptr);
    build();
    start();  // no driver: this test is the guest
    vmsgRaiseInterrupt(0);
    EXPECT_EQ(guestIrqLevel(device()), 1);
    EXPECT_EQ(headerWord(28), 0u);
    auto second = std::async(std::launch::async, [] { vmsgRaiseInterrupt(1); });
    EXPECT_TRUE(stillBlocked(second));
    EXPECT_EQ(headerWord(28), 0u) << "the outstanding interrupt's word stays";
    // The acknowledgement clears the word and lowers the line, which lets the waiting raise write
    // cid 1 and lift the line again. That is the second of the two rises counted below.
    ASSERT_EQ(regWrite(40, 0), 0);
    ASSERT_TRUE(finishes(second));
    EXPECT_EQ(headerWord(28), 1u);
    EXPECT_EQ(guestIrqLevel(device()), 1);
    ASSERT_EQ(regWrite(40, 0), 0);
    EXPECT_EQ(headerWord(28), kNoCid);
    EXPECT_EQ(guestIrqLevel(device()), 0);
    ASSERT_EQ(regWrite(40, 0), 0) << "an acknowledgement with nothing pending is harmless";
    EXPECT_EQ(guestIrqEdges(device()).rises, 2u);

    // Raised while no driver is open, so the line is already high when the driver comes up and
    // there is no new edge for it to see.
    vmsgRaiseInterrupt(1);
    ASSERT_EQ(driver_.open(device()), 0);
    EXPECT_TRUE(driver_.waitInterrupts(1, 1, kLong)) << "a driver that comes up finds the line high";
    EXPECT_TRUE(guestWaitIrq(device(), 0, kLong));
}

// Two agents on two vCPUs, each with its own connection, with requests and
// completions crossing all the time.
TEST_F(VmsgTest, TwoConnectionsRunAtOnceOnTwoVcpus) {
    Seen seen;
    begin();
    registerPending(seen, "hcal", 2);
    build();
    boot({.overlap = true, .vcpus = 2});
    constexpr uint32_t kRounds = 100;
    std::atomic<bool> stop{false};
    // Plays the host for both connections: 2 * 100 requests in whatever order they arrive. It
    // returns early when nextPending times out or delivers the closing entry.
    std::thread host([&] {
        for (uint32_t n = 0; n < 2 * kRounds && !stop; ++n) {
            auto [cid, round] = nextPending(seen);
            if (cid < 0) return;
            // The status encodes both cid and round, so a completion that reaches the wrong
            // connection or round is noticed. Cid 0 in round 5 gets 0x105 and cid 1 in round 99
            // gets 0x263. The values start at 0x100, so none equals the pending status 1.
            vmsgCompleteRequest(cid, static_cast<int>(0x100 * (cid + 1) + round));
        }
    });
    // Which agent gets cid 0 depends on who connects first, so the expected status is computed
    // from the cid received and not from the vCPU number.
    auto agent = [&](int vcpu) -> int {
        GuestVmsgConnection c;
        int rc = driver_.connect("hcal", &c, {}, vcpu);
        if (rc != 0) return rc;
        for (uint32_t round = 0; round < kRounds; ++round) {
            uint8_t word[4];
            vmsgPutU32(word, round);
            uint32_t status = 0;
            rc = driver_.request(c.cid, word, 0, &status, kLong, vcpu);
            if (rc != 0) return rc;
            // Values from -1000 down mark a wrong status and name the round, which keeps them
            // apart from the driver's own return codes.
            if (status != 0x100u * (c.cid + 1) + round) return -1000 - static_cast<int>(round);
        }
        return 0;
    };
    auto a = std::async(std::launch::async, agent, 0);
    auto b = std::async(std::launch::async, agent, 1);
    int ra = a.get();
    int rb = b.get();
    // Set before the closing entry is queued, so a host thread that is between two requests leaves
    // its loop as well. If that thread has already finished, the entry just stays in the queue.
    stop = true;
    {
        std::lock_guard lock(seen.mutex);
        seen.pending.emplace_back(-1, 0);  // ends the host thread if it still waits
        seen.changed.notify_all();
    }
    // The checks come after the join on purpose: leaving the test with a joinable std::thread
    // would terminate the process.
    host.join();
    EXPECT_EQ(ra, 0);
    EXPECT_EQ(rb, 0);
    // An agent that read the final status early finished before its interrupt came.
    EXPECT_TRUE(driver_.waitInterrupts(0, kRounds, kLong));
    EXPECT_TRUE(driver_.waitInterrupts(1, kRounds, kLong));
    EXPECT_TRUE(guestWaitIrq(device(), 0, kLong));
    // The waits above make sure the interrupts have arrived; the exact counts then show that none
    // was doubled or credited to the other cid.
    EXPECT_EQ(driver_.interrupts(0), kRounds);
    EXPECT_EQ(driver_.interrupts(1), kRounds);
    EXPECT_EQ(driver_.strayInterrupts(), 0u);
}

// Each service owns a fixed range of cids, here 0 and 1 for "two" and 2 for "one". A connect takes
// the lowest free one in that range and never borrows from another service.
TEST_F(VmsgTest, ADisconnectFreesTheLowestCid) {
    begin();
    vmsgRegisterService(vmsgFourcc("two"), 2, 0, 4096, nullptr, nullptr);
    vmsgRegisterService(vmsgFourcc("one"), 1, 0, 4096, nullptr, nullptr);
    build();
    boot();
    GuestVmsgConnection c;
    ASSERT_EQ(driver_.connect("two", &c), 0);
    EXPECT_EQ(c.cid, 0);
    ASSERT_EQ(driver_.connect("two", &c), 0);
    EXPECT_EQ(c.cid, 1);
    // Cid 1 stays connected, so the next connect has to fill the gap below it.
    ASSERT_EQ(driver_.disconnect(0), 0);
    EXPECT_TRUE(log_.contains(kVmsg, ": service two, cid 0 disconnected"));
    ASSERT_EQ(driver_.connect("two", &c), 0);
    EXPECT_EQ(c.cid, 0) << "the lowest free cid again";

    ASSERT_EQ(driver_.connect("one", &c), 0);
    EXPECT_EQ(c.cid, 2);
    log_.clear();
    EXPECT_EQ(driver_.connect("one", &c), 22) << "all cids of the service are taken";
    EXPECT_EQ(c.cid, -1) << "the header names no cid";
    std::vector<tvxtest::LoggedLine> lines = log_.lines(kVmsg);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, XLOG_LEVEL_E);
    EXPECT_EQ(lines[0].text, "connectService: Unable to allocate cid for service one");
    // A full service recovers as soon as its cid is given back; the refused connect left nothing
    // behind.
    ASSERT_EQ(driver_.disconnect(2), 0);
    ASSERT_EQ(driver_.connect("one", &c), 0);
    EXPECT_EQ(c.cid, 2);
}

// Guest misuse of the registers: refused with 22 and a log line, never fatal.
TEST_F(VmsgTest, RegisterMisuseIsRefused) {
    // The cids are 0 for "one", 1 for "inp" and 2 for "idle", so 3 is the first out of range.
    // "idle" stays unconnected during the table, both for the case that needs a cid never
    // connected and for the connect at the end.
    begin();
    vmsgRegisterService(vmsgFourcc("one"), 1, 64, 4096, nullptr,
                        [](int, void*, uint32_t, void*, uint32_t*) { return 0; });
    vmsgRegisterService(vmsgFourcc("inp"), 1, 0, 4096, nullptr, nullptr);
    vmsgRegisterService(vmsgFourcc("idle"), 1, 64, 4096, nullptr,
                        [](int, void*, uint32_t, void*, uint32_t*) { return 0; });
    build();
    boot();
    GuestVmsgConnection one, inp;
    ASSERT_EQ(driver_.connect("one", &one), 0);
    ASSERT_EQ(driver_.connect("inp", &inp), 0);
    const uint32_t controlOne = one.controlOffset;
    const uint32_t controlInp = inp.controlOffset;

    enum Op { kRead, kWrite };
    struct Case {
        const char* what;
        Op op;
        int64_t offset;
        uint32_t size;
        uint64_t value;
        uint32_t requestLength;  // written into cid 0's control entry first
        bool clearsCid;          // the header's cid reads 0xFFFFFFFF afterwards
        const char* logged;
    } cases[] = {
        {"read past register 0", kRead, 8, 8, 0, 0, false, "invalid register read: offset 8"},
        {"read of the last register", kRead, 56, 8, 0, 0, false, "invalid register read: offset 56"},
        {"misaligned write", kWrite, 4, 4, 0, 0, false, "invalid register write: offset 4"},
        {"misaligned write", kWrite, 44, 4, 0, 0, false, "invalid register write: offset 44"},
        {"write to register 0", kWrite, 0, 8, 1, 0, false, "invalid register write: offset 0"},
        {"count with width 2", kWrite, 16, 2, 0, 0, false, "register 16 takes 4-byte writes, not 2"},
        {"connect with width 8", kWrite, 24, 8, vmsgFourcc("idle"), 0, true, "register 24 takes 4-byte writes"},
        {"unknown service", kWrite, 24, 4, vmsgFourcc("nope"), 0, true, "no service with code 0x65706f6e"},
        {"service with no free cid", kWrite, 24, 4, vmsgFourcc("one"), 0, true, "Unable to allocate cid"},
        {"disconnect out of range", kWrite, 32, 4, 99, 0, false, "no connection 99"},
        {"request out of range", kWrite, 48, 4, 3, 0, false, "no connection 3"},
        {"request on a cid never connected", kWrite, 48, 4, 2, 0, false, "cid 2 is not connected"},
        {"request on a service without requests", kWrite, 48, 4, 1, 0, false, "service inp takes no requests"},
        {"request longer than its buffer", kWrite, 48, 4, 0, 65, false, "request of 65 bytes on cid 0 is over"},
        {"hand-back out of range", kWrite, 56, 4, 0xFFFFFFFF, 0, false, "no connection 4294967295"},
        {"guest RAM the machine cannot map", kWrite, 8, 8, 0x100000, 0, false, "cannot be mapped"},
    };
    for (const Case& c : cases) {
        log_.clear();
        // The length word of cid 0's control entry. The guest owns this memory and can put any
        // value there, so the device has to check it against the buffer: 65 is one byte more than
        // "one" registered.
        vmsgPutU32(area().data() + controlOne + 4, c.requestLength);
        // Zero is a valid cid, so the check after the access can tell a header set to 0xFFFFFFFF
        // by a refused connect from one that the access left alone.
        vmsgPutU32(area().data() + 4, 0);  // a stale cid in the header
        uint64_t v = 0;
        int rc = c.op == kRead ? guestMmioRead(device(), c.offset, c.size, &v) : regWrite(c.offset, c.value, c.size);
        EXPECT_EQ(rc, 22) << c.what;
        // Stays -1 when no line holds the expected text, so a missing message fails the level
        // check below.
        int level = -1;
        for (const tvxtest::LoggedLine& l : log_.lines(kVmsg))
            if (l.text.find(c.logged) != std::string::npos) level = l.level;
        EXPECT_TRUE(level == XLOG_LEVEL_W || level == XLOG_LEVEL_E) << c.what << ": " << level;
        EXPECT_EQ(headerWord(4), c.clearsCid ? kNoCid : 0u) << c.what;
    }
    // A refused request also gets its error in the control entry, where a guest waiting on the
    // status would look. The cases after it do not overwrite these two words.
    EXPECT_EQ(vmsgGetU32(area().data() + controlOne), 22u) << "the over-long request's status";
    EXPECT_EQ(vmsgGetU32(area().data() + controlInp), 22u) << "the status where no service answers";

    // Accesses the device-service library would never pass on.
    alignas(8) uint8_t value[8] = {};
    // One slot below the register range, the first offset past its 64 bytes, and one further out.
    // The device's functions are called directly, so the bounds check under test is their own.
    for (int64_t offset : {-8, 64, 128}) {
        EXPECT_EQ(vmsgPciRead(offset, value, 4), 22) << offset;
        EXPECT_EQ(vmsgPciWrite(offset, value, 4), 22) << offset;
    }

    // The device still serves a well-behaved guest.
    GuestVmsgConnection idle;
    ASSERT_EQ(driver_.connect("idle", &idle), 0);
    EXPECT_EQ(idle.cid, 2);
    // Exactly the 64 bytes that "one" allows, the counterpart to the refused 65. The status starts
    // at 1 so that the 0 must come from the service.
    uint8_t request[64] = {};
    uint32_t status = 1;
    ASSERT_EQ(driver_.request(one.cid, request, 0, &status, kLong), 0);
    EXPECT_EQ(status, 0u);
}

// A machine that maps guest RAM for register 8 from a buffer of its own.
class MappingMachine : public GuestMachine {
public:
    MappingMachine() : GuestMachine(TVX_DEVSVC_PATH) {}
    // Records the arguments and hands out a zeroed buffer of the requested size, so what the
    // device writes afterwards can be read from ram. The pointer stays valid while ram is neither
    // resized nor destroyed.
    void* mapGuestMemory(uint64_t index, uint64_t guestPhysical, uint64_t size) override {
        std::lock_guard lock(mutex);
        mapIndex = index;
        mapAddress = guestPhysical;
        ram.assign(size, 0);
        return ram.data();
    }
    // Only notes the call and leaves ram alone, so the test can compare the address that was
    // handed back.
    void unmapGuestMemory(uint64_t index, void* hostAddress, uint64_t) override {
        std::lock_guard lock(mutex);
        unmapped.emplace_back(index, hostAddress);
    }
    std::mutex mutex;
    uint64_t mapIndex = 0;
    uint64_t mapAddress = 0;
    std::vector<uint8_t> ram;
    std::vector<std::pair<uint64_t, void*>> unmapped;
};

TEST_F(VmsgTest, Register8MovesTheAreaIntoGuestRam) {
    auto owned = std::make_unique<MappingMachine>();
    // begin takes ownership, so this plain pointer is the way back to the recorded values. It
    // stays valid because the fixture keeps the machine until the test ends.
    MappingMachine* m = owned.get();
    begin(std::move(owned));
    vmsgRegisterService(vmsgFourcc("one"), 1, 0, 4096, nullptr, nullptr);
    build();
    start();
    ASSERT_EQ(regWrite(8, 0x1234567000ull, 4), 0) << "the address is read as 8 bytes whatever the width";
    // The 4-byte write carries just the low half, so 0x1234567000 arrives as 0x34567000 with the
    // upper bytes zero.
    EXPECT_EQ(m->mapAddress, 0x1234567000ull & 0xFFFFFFFF);
    ASSERT_EQ(regWrite(8, 0x1234567000ull, 8), 0);
    EXPECT_EQ(m->mapAddress, 0x1234567000ull);
    EXPECT_EQ(m->mapIndex, device());
    // Header page, control page and one response page: the mapping must cover the whole area.
    EXPECT_EQ(m->ram.size(), 0x3000u);
    ASSERT_EQ(regWrite(24, vmsgFourcc("one")), 0);
    EXPECT_EQ(vmsgGetU32(m->ram.data() + 24), 4096u) << "the connect's header is in the guest's RAM";
    EXPECT_EQ(headerWord(24), 0u) << "not in region 1";
    // The connection count, like the connect header, is now written to the mapped memory.
    ASSERT_EQ(regWrite(16, 0), 0);
    EXPECT_EQ(vmsgGetU32(m->ram.data()), 1u);
    void* mapped = m->ram.data();
    machine_->stop();
    ASSERT_EQ(m->unmapped.size(), 1u);
    EXPECT_EQ(m->unmapped[0], std::make_pair(device(), mapped)) << "the release hands the area back";
}

// Once the device is torn down nothing reaches the freed area, and nobody
// waits for a guest that is gone.
TEST_F(VmsgTest, AfterReleaseSendsFailAndRaisesReturn) {
    begin();
    inpInit();
    build();
    boot();
    GuestInp recorder(driver_);
    ASSERT_EQ(recorder.connect(), 0);
    // The recorder keeps the first message, so the second send has to wait until the guest gives
    // it back.
    recorder.hold(true);
    ASSERT_EQ(inpSendShutdownRequest(), 0);
    ASSERT_TRUE(recorder.waitCount(1, kLong));
    auto blocked = std::async(std::launch::async, [] { return inpSendShutdownRequest(); });
    EXPECT_TRUE(stillBlocked(blocked));
    // Closing the driver first makes sure nobody acknowledges the next interrupt, so the raise
    // after it blocks for certain.
    driver_.close();
    vmsgRaiseInterrupt(recorder.cid());  // left outstanding: no driver acknowledges it
    auto raiser = std::async(std::launch::async, [&] { vmsgRaiseInterrupt(recorder.cid()); });
    EXPECT_TRUE(stillBlocked(raiser));
    // Stopping the machine releases the device and has to wake both waiters: the send fails with
    // -1, and the raise returns although no acknowledgement came.
    machine_->stop();
    ASSERT_TRUE(finishes(blocked));
    EXPECT_EQ(blocked.get(), -1);
    ASSERT_TRUE(finishes(raiser));
    // From here on calls must return at once; a send reports -1, while a raise or completion has
    // no result to give.
    EXPECT_EQ(inpSendText("late"), -1);
    vmsgRaiseInterrupt(recorder.cid());
    vmsgCompleteRequest(recorder.cid(), 0);
    EXPECT_TRUE(log_.contains(kVmsg, "vmsgPciRelease: device released"));
}

// A release never pulls the area from under a host sender that is filling a
// buffer: it waits for the send, which then fails, and only then unmaps.
TEST_F(VmsgTest, AReleaseWaitsForTheSenderFillingABuffer) {
    begin();
    inpInit();
    build();
    boot();
    GuestInp recorder(driver_);
    ASSERT_EQ(recorder.connect(), 0);
    // Holding a send buffer marks the sender as busy with the area from here until vmsgSend.
    auto* buffer = static_cast<uint8_t*>(vmsgGetSendBuffer(recorder.cid(), 8));
    ASSERT_NE(buffer, nullptr);
    driver_.close();
    // Runs on its own thread because the release waits for this thread's vmsgSend; a direct call
    // would deadlock.
    auto released = std::async(std::launch::async, [this] { machine_->stop(); });
    EXPECT_TRUE(stillBlocked(released));
    std::memset(buffer, 0x11, 8);  // still mapped
    // The send ends the use of the buffer even though it fails, and that is what lets the release
    // go on.
    EXPECT_EQ(vmsgSend(recorder.cid(), buffer), -1);
    ASSERT_TRUE(finishes(released));
    EXPECT_EQ(inpSendKey(0x1E, true), -1);
    // The failed sends must not have reached the guest.
    EXPECT_EQ(recorder.count(), 0u);
}

// Whatever the guest's vCPUs still write once the device is gone reaches
// neither the unmapped area nor a service.
TEST_F(VmsgTest, AfterReleaseGuestWritesTouchNothing) {
    std::atomic<int> requests{0};
    begin();
    // If a late request got through, this callback would write to the response buffer and raise
    // the counter, so a count of 0 at the end proves that it never ran.
    vmsgRegisterService(vmsgFourcc("echo"), 1, 64, 64, nullptr,
                        [&requests](int, void*, uint32_t, void* response, uint32_t*) {
                            std::memset(response, 0x22, 64);
                            return ++requests;
                        });
    build();
    boot();
    GuestVmsgConnection c;
    ASSERT_EQ(driver_.connect("echo", &c), 0);
    driver_.close();
    machine_->stop();
    // Held as 64 bits because the write function is handed a plain pointer, and a full register's
    // worth of bytes is then readable behind it.
    const uint64_t cid = static_cast<uint64_t>(c.cid);
    // Requests, connects and mappings need a live device and are refused. Hand-back, acknowledge
    // and count have nothing left to do and report success.
    EXPECT_EQ(vmsgPciWrite(VMSG_REG_REQUEST, &cid, 4), XERR_INVAL);
    EXPECT_EQ(vmsgPciWrite(VMSG_REG_HAND_BACK, &cid, 4), 0);
    EXPECT_EQ(vmsgPciWrite(VMSG_REG_ACKNOWLEDGE, &cid, 4), 0);
    const uint64_t count = 0;
    EXPECT_EQ(vmsgPciWrite(VMSG_REG_COUNT, &count, 4), 0);
    const uint64_t code = vmsgFourcc("echo");
    EXPECT_EQ(vmsgPciWrite(VMSG_REG_CONNECT, &code, 4), XERR_INVAL);
    const uint64_t ram = 0x100000;
    EXPECT_EQ(vmsgPciWrite(VMSG_REG_MAP, &ram, 8), XERR_INVAL);
    EXPECT_EQ(requests.load(), 0);
}

}  // namespace
}  // namespace vmsgtest
