/*
 * Forwards the guest's register, port, region and interrupt calls to the devsvc functions,
 * converting types such as bool, span and milliseconds at the boundary. Nothing is cached here, so
 * each query asks the device service again. The two serial functions build a polled console driver
 * on the same port calls: guestSerialSetup programs the line, then guestSerialWrite sends bytes.
 * Both stop at the first failing access and return its code.
 */
#include "guest/GuestBus.h"

#include "devsvc/Devsvc.h"

// The vcpu arguments below are passed through untranslated, so the two constants must stay equal.
static_assert(GUEST_ON_CALLER == DEVSVC_ON_CALLER);

namespace {

constexpr uint32_t kLineStatus = 5;
constexpr uint32_t kTransmitterEmpty = 0x20;
constexpr int kTransmitPolls = 1000;
constexpr int kTimedOut = 110;

}  // namespace

void guestSetSwitches(const GuestSwitches& switches) {
    DevsvcSwitches s{switches.failInit, switches.regionDelayMs, switches.overlap ? 1 : 0, switches.vcpus};
    devsvcSetSwitches(&s);
}

GuestSwitches guestSwitches() {
    DevsvcSwitches s;
    devsvcGetSwitches(&s);
    return GuestSwitches{s.failInit, s.regionDelayMs, s.overlap != 0, s.vcpus};
}

int guestMmioRead(uint64_t device, int64_t offset, uint32_t size, uint64_t* value, int vcpu) {
    return devsvcMmioRead(device, offset, size, value, vcpu);
}

int guestMmioWrite(uint64_t device, int64_t offset, uint32_t size, uint64_t value, int vcpu) {
    return devsvcMmioWrite(device, offset, size, value, vcpu);
}

int guestPioRead(uint16_t port, uint32_t size, uint32_t* value, int vcpu) {
    return devsvcPioRead(port, size, value, vcpu);
}

int guestPioWrite(uint16_t port, uint32_t size, uint32_t value, int vcpu) {
    return devsvcPioWrite(port, size, value, vcpu);
}

std::span<uint8_t> guestRegion(uint64_t device, uint32_t number) {
    uint64_t size = 0;
    // Either out-pointer may be null here: this call wants only the size, guestRegionFd only the
    // descriptor.
    void* p = devsvcRegion(device, number, &size, nullptr);
    if (p == nullptr) return {};
    return {static_cast<uint8_t*>(p), static_cast<size_t>(size)};
}

int guestRegionFd(uint64_t device, uint32_t number) {
    int fd = -1;
    return devsvcRegion(device, number, nullptr, &fd) != nullptr ? fd : -1;
}

int64_t guestFindDevice(const char* name) { return devsvcFindDevice(name); }

int guestIrqLevel(uint64_t device) { return devsvcIrqLevel(device); }

GuestIrqEdges guestIrqEdges(uint64_t device) {
    GuestIrqEdges e;
    devsvcIrqEdges(device, &e.rises, &e.falls);
    return e;
}

bool guestWaitIrq(uint64_t device, int level, std::chrono::milliseconds timeout) {
    // The count is narrowed to int, so the timeout must fit in an int of milliseconds.
    return devsvcIrqWait(device, level, static_cast<int>(timeout.count())) == 0;
}

int guestSetIrqHandler(uint64_t device, void (*handler)(void* arg), void* arg) {
    return devsvcSetIrqHandler(device, handler, arg);
}

int guestVcpuCount() { return devsvcVcpuCount(); }

int guestCurrentVcpu() { return devsvcCurrentVcpu(); }

int guestSerialSetup(int vcpu) {
    // Order matters: while bit 0x80 of register 3 is set, offsets 0 and 1 address the divisor.
    // Writing 0x03 there clears that bit, so the next write to offset 1 reaches the interrupt
    // enable register instead.
    const struct {
        uint16_t offset;
        uint32_t value;
    } steps[] = {
        {3, 0x80},             // divisor latch access
        {0, 0x01},             // divisor 1: 115200 baud
        {1, 0x00}, {3, 0x03},  // 8 data bits, no parity, one stop bit
        {1, 0x00},             // no interrupts
        {4, 0x03},             // DTR and RTS
    };
    for (const auto& s : steps) {
        int rc = devsvcPioWrite(static_cast<uint16_t>(GUEST_SERIAL_BASE + s.offset), 1, s.value, vcpu);
        if (rc != 0) return rc;
    }
    return 0;
}

int guestSerialWrite(std::string_view text, int vcpu) {
    for (char c : text) {
        // The poll budget starts afresh for each byte; after 1000 reads without the empty bit the
        // rest of the text is dropped with 110.
        int polls = 0;
        for (;;) {
            uint32_t status = 0;
            int rc = devsvcPioRead(GUEST_SERIAL_BASE + kLineStatus, 1, &status, vcpu);
            if (rc != 0) return rc;
            if (status & kTransmitterEmpty) break;
            if (++polls == kTransmitPolls) return kTimedOut;
        }
        // Going through uint8_t prevents sign extension where char is signed: 0xE9 is sent as
        // 0xE9, not 0xFFFFFFE9.
        int rc = devsvcPioWrite(GUEST_SERIAL_BASE, 1, static_cast<uint8_t>(c), vcpu);
        if (rc != 0) return rc;
    }
    return 0;
}
