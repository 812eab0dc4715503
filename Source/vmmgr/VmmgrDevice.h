// The virtual device model: the record each paravirtual device appends to the
// machine's device list, the callbacks the device-service library calls, and
// the machine operations a device calls back.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct XlogLogger;

enum VmmgrDeviceKind : uint32_t {
    VMMGR_DEVICE_PCI = 0,  // memory regions and a register window
    VMMGR_DEVICE_IO = 1,   // a range of I/O ports
};

// Register window callbacks: byte offset within region 0, the access width in
// bytes; `value` always points to 8 bytes. 0 when served, 22 when refused.
using VmmgrRegisterReadFn = int (*)(int64_t offset, void* value, uint32_t size);
using VmmgrRegisterWriteFn = int (*)(int64_t offset, const void* value, uint32_t size);
// Port callbacks: the absolute port number. 0 when served, 22 when refused.
using VmmgrPortReadFn = int (*)(uint16_t port, uint32_t* value, uint32_t size);
using VmmgrPortWriteFn = int (*)(uint16_t port, uint32_t value, uint32_t size);
// Called once the host address of memory region `region` is stored in `*hostAddress`.
using VmmgrRegionMappedFn = void (*)(int region, void** hostAddress);
// Called when the device is torn down; `value` carries nothing for the device
// beyond what it hands on to unmapGuestMemory.
using VmmgrDeviceReleaseFn = void (*)(uint64_t value);

struct VmmgrDeviceRegion {
    uint32_t number = 0;      // as the guest sees it
    uint8_t isRegisters = 0;  // 1: guest accesses go to read/write; 0: memory shared with the guest
    uint64_t size = 0;
    void** hostAddress = nullptr;          // memory regions: where the library stores the address
    VmmgrRegionMappedFn mapped = nullptr;  // memory regions, optional
};

struct VmmgrDeviceDesc {
    uint32_t kind = VMMGR_DEVICE_PCI;
    std::string name;
    std::string description;
    uint32_t ioBase = 0;
    uint32_t ioCount = 0;
    VmmgrPortReadFn ioRead = nullptr;
    VmmgrPortWriteFn ioWrite = nullptr;
    uint64_t pciId = 0;
    std::vector<VmmgrDeviceRegion> regions;  // in region-number order
    VmmgrRegisterReadFn read = nullptr;
    VmmgrRegisterWriteFn write = nullptr;
    VmmgrDeviceReleaseFn release = nullptr;
    void* context = nullptr;  // the library's handle for the device; devices never read it
};

// The interrupt entry the device-service library hands the machine: the
// record's context, the level twice and the machine.
using VmmgrInterruptFn = void (*)(void* context, int level, int levelAgain, void* machine);

// The library's init entry, exported as "vmmgrVboxPdmInit". Builds the devices
// of `devices`, fills each record's context and `*interruptCallback`; 0 on
// success, anything else fails the machine's start.
using VmmgrPdmInitFn = int (*)(const XlogLogger* logger, std::vector<VmmgrDeviceDesc>* devices,
                               VmmgrInterruptFn* interruptCallback);
inline constexpr const char* VMMGR_PDM_INIT_NAME = "vmmgrVboxPdmInit";

// What a device may ask of its machine.
class VmmgrDeviceHost {
public:
    virtual ~VmmgrDeviceHost() = default;
    // level 1 raises the device's line, 0 lowers it.
    virtual void setDeviceInterrupt(uint64_t index, int level) = 0;
    // Host address of a guest-physical range, or null when the machine cannot map guest RAM.
    virtual void* mapGuestMemory(uint64_t index, uint64_t guestPhysical, uint64_t size) = 0;
    virtual void unmapGuestMemory(uint64_t index, void* hostAddress, uint64_t value) = 0;
};

// The instance's virtual machine. Devices append to `devices` before start; a
// record's position is its device index.
class VmmgrMachine : public VmmgrDeviceHost {
public:
    ~VmmgrMachine() override;
    virtual int start() = 0;
    virtual int stop() = 0;
    virtual int resume() = 0;
    virtual int waitForFinish() = 0;
    virtual int configVDNoFlush(bool enable) = 0;

    std::vector<VmmgrDeviceDesc> devices;
};

// Copies `desc` into the machine's list and returns its index.
uint64_t vmmgrAppendDevice(VmmgrMachine& machine, const VmmgrDeviceDesc& desc);

// One device's interrupt: at most one outstanding, the line held high from the
// raise to the guest's acknowledgement. Guarded by the device's own mutex.
struct VmmgrDeviceIrq {
    std::condition_variable idle;  // raisers wait here while one is pending
    bool pending = false;
};

// With `lock` holding the device mutex: waits (without a time limit) until no
// interrupt is pending, runs `writeCause`, raises the line and marks it pending.
void vmmgrIrqRaise(VmmgrDeviceIrq& irq, std::unique_lock<std::mutex>& lock, VmmgrDeviceHost& host, uint64_t index,
                   const std::function<void()>& writeCause);
// With `lock` holding the device mutex: lowers the line, clears pending and wakes one raiser.
void vmmgrIrqAcknowledge(VmmgrDeviceIrq& irq, std::unique_lock<std::mutex>& lock, VmmgrDeviceHost& host,
                         uint64_t index);
