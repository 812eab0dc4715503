// The simulated guest's view of its devices: register and port accesses, the
// memory regions, the interrupt lines, and the serial console driver. Every
// access runs to completion on one of the device service's vCPU threads.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string_view>

// How the device service behaves from the next machine start on.
struct GuestSwitches {
    int failInit = 0;       // non-zero: the device service's init returns it
    int regionDelayMs = 0;  // > 0: memory regions arrive this long after the start
    bool overlap = false;   // calls to one device may run at once on different vCPUs
    int vcpus = 2;          // at least 2
};
void guestSetSwitches(const GuestSwitches& switches);
GuestSwitches guestSwitches();

// vcpu < 0: the next vCPU in turn; GUEST_ON_CALLER: on the calling thread, as
// the access of guest code that runs on a vCPU itself. 0, or the refusal (22
// for an access no device takes, 19 when no devices run).
inline constexpr int GUEST_ON_CALLER = -2;
int guestMmioRead(uint64_t device, int64_t offset, uint32_t size, uint64_t* value, int vcpu = -1);
int guestMmioWrite(uint64_t device, int64_t offset, uint32_t size, uint64_t value, int vcpu = -1);
int guestPioRead(uint16_t port, uint32_t size, uint32_t* value, int vcpu = -1);
int guestPioWrite(uint16_t port, uint32_t size, uint32_t value, int vcpu = -1);

// A memory region of a device, waiting until the device service delivered it;
// empty when the device has no such region.
std::span<uint8_t> guestRegion(uint64_t device, uint32_t number);
// The region's memfd, for a guest in another process; -1 when there is none.
int guestRegionFd(uint64_t device, uint32_t number);

int guestIrqLevel(uint64_t device);  // -1 for no such device
struct GuestIrqEdges {
    uint64_t rises = 0;
    uint64_t falls = 0;
};
GuestIrqEdges guestIrqEdges(uint64_t device);
// True once the line has `level`, false after `timeout` or without the device.
bool guestWaitIrq(uint64_t device, int level, std::chrono::milliseconds timeout);

// The guest's interrupt handler for a device, called on a vCPU thread each time
// the line rises (at once when it is high already); its own accesses run on
// that vCPU. Null removes it, waiting for a call in progress. 0, or 19.
int guestSetIrqHandler(uint64_t device, void (*handler)(void* arg), void* arg);

// The index of the running device named `name` ("tvxvmsg", "tvxpgaipc"); -1 when none runs.
int64_t guestFindDevice(const char* name);

int guestVcpuCount();
int guestCurrentVcpu();  // -1 off the vCPU threads

// The guest kernel's serial console on the first serial port.
inline constexpr uint16_t GUEST_SERIAL_BASE = 0x3F8;
// Programs the line as a console driver does: divisor 1, 8N1, no interrupts.
int guestSerialSetup(int vcpu = -1);
// Sends each byte once the line status shows the transmitter empty.
int guestSerialWrite(std::string_view text, int vcpu = -1);
