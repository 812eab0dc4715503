// Stand-in for the device-service library: it hosts the player's virtual
// devices, gives each memory region shared memory, routes the guest's register
// and port accesses to the device callbacks on its own vCPU threads and keeps
// each device's interrupt line.
//
// The VM manager knows only the init entry. Everything else here is the
// stand-in's own surface for the simulated guest (Platform/guest) and tests.
#pragma once

#include <cstdint>
#include <vector>

#include "vmmgr/VmmgrDevice.h"

#define DEVSVC_EXPORT extern "C" __attribute__((visibility("default")))
#define DEVSVC_ON_CALLER (-2)

// Read by the next init; they stay until changed.
struct DevsvcSwitches {
    int failInit;       // non-zero: init returns this and builds nothing
    int regionDelayMs;  // > 0: memory regions are delivered this long after init returns
    int overlap;        // non-zero: calls to one device may run at once on different vCPUs
    int vcpus;          // vCPU threads; fewer than 2 means 2
};

DEVSVC_EXPORT int vmmgrVboxPdmInit(const XlogLogger* logger, std::vector<VmmgrDeviceDesc>* devices,
                                   VmmgrInterruptFn* interruptCallback);
// Calls every release callback, stops the vCPUs and frees the regions.
DEVSVC_EXPORT void devsvcRelease();

DEVSVC_EXPORT void devsvcSetSwitches(const DevsvcSwitches* switches);
DEVSVC_EXPORT void devsvcGetSwitches(DevsvcSwitches* switches);

// The guest's accesses, each run to completion on a vCPU thread (vcpu < 0: the
// next in turn), or with DEVSVC_ON_CALLER on the calling thread, which then
// stands for the vCPU its guest code runs on (a trapped access is handled
// there, with no hand-over); release waits for those too. Results: 0, the device's refusal, 22 for an access no device
// window takes, 19 when no devices run. Reads give the low `size` bytes.
DEVSVC_EXPORT int devsvcMmioRead(uint64_t device, int64_t offset, uint32_t size, uint64_t* value, int vcpu);
DEVSVC_EXPORT int devsvcMmioWrite(uint64_t device, int64_t offset, uint32_t size, uint64_t value, int vcpu);
DEVSVC_EXPORT int devsvcPioRead(uint16_t port, uint32_t size, uint32_t* value, int vcpu);
DEVSVC_EXPORT int devsvcPioWrite(uint16_t port, uint32_t size, uint32_t value, int vcpu);

// A memory region as the guest sees it, once delivered: its address, size and
// memfd (another process may map the same pages). Null when there is none.
DEVSVC_EXPORT void* devsvcRegion(uint64_t device, uint32_t number, uint64_t* size, int* fd);

// The device's line: 0 or 1, -1 for no such device.
DEVSVC_EXPORT int devsvcIrqLevel(uint64_t device);
// Low-to-high and high-to-low changes since init; 0, or 19 for no such device.
DEVSVC_EXPORT int devsvcIrqEdges(uint64_t device, uint64_t* rises, uint64_t* falls);
// Waits until the line has `level`: 0, 110 after `timeoutMs`, 19 for no such device.
DEVSVC_EXPORT int devsvcIrqWait(uint64_t device, int level, int timeoutMs);

// The guest's interrupt handler for a device: called on a vCPU thread each
// time the line rises, and at once when it is already high. Null removes it
// and waits until no call of the old one is queued or running. 0, or 19 for no
// such device.
typedef void (*DevsvcIrqHandler)(void* arg);
DEVSVC_EXPORT int devsvcSetIrqHandler(uint64_t device, DevsvcIrqHandler handler, void* arg);

// The index of the running device with this name; -1 when there is none.
DEVSVC_EXPORT int64_t devsvcFindDevice(const char* name);

DEVSVC_EXPORT int devsvcVcpuCount();
// The calling thread's vCPU number, -1 when it is none.
DEVSVC_EXPORT int devsvcCurrentVcpu();
