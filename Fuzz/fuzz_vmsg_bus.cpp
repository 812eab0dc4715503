// The messaging device from the guest's side of the bus, driven by a byte
// script: register writes and reads of any offset, width and value, writes
// into the shared area (the header and the control entries the device reads
// back), the host completing requests and sending calls whenever the device's
// line is low, and the device's release at any point. Nothing the guest does
// may crash or block the host or reach memory outside the area, and once the
// device is released nothing reaches the area at all: the harness frees it.
//
// Script: one op byte, then its operands (missing bytes read as 0):
//   0 register write: offset (signed byte), width index (1, 2, 4, 8), value (8 bytes)
//   1 register read: offset, width index
//   2 area byte: position (2 bytes, modulo the area), value
//   3 control word: cid (modulo 5), word (modulo 3), value (4 bytes)
//   4 connect: service (inp, gcal, echo, none)
//   5 host completes: cid (modulo 4), status byte
//   6 host call: sends one host-to-guest call on "gcal"
//   7 release
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "gcall/Gcall.h"
#include "vmmgr/Vmmgr.h"
#include "vmsg/Inp.h"
#include "vmsg/Vmsg.h"
#include "xpl/Xpl.h"

namespace {

// Two connections of "echo", one of "inp" and one of "gcal".
constexpr int kConnections = 4;
constexpr uint64_t kGuestRam = 0x100000;

// The device-service library's part: the area in memory of the process, the
// interrupt line as a level, and guest RAM that register 8 may map.
class BusMachine : public VmmgrMachine {
public:
    int start() override {
        for (VmmgrDeviceDesc& d : devices)
            for (VmmgrDeviceRegion& r : d.regions) {
                if (r.isRegisters || r.hostAddress == nullptr) continue;
                area_ = std::make_unique<uint8_t[]>(r.size);
                areaSize_ = r.size;
                *r.hostAddress = area_.get();
            }
        return 0;
    }
    int stop() override { return 0; }
    int resume() override { return 0; }
    int waitForFinish() override { return 0; }
    int configVDNoFlush(bool) override { return 0; }
    void setDeviceInterrupt(uint64_t, int level) override { level_ = level; }
    void* mapGuestMemory(uint64_t, uint64_t guestPhysical, uint64_t size) override {
        if (guestPhysical != kGuestRam || size != areaSize_ || inRam_) return nullptr;
        ram_ = std::make_unique<uint8_t[]>(size);
        inRam_ = true;
        return ram_.get();
    }
    void unmapGuestMemory(uint64_t, void*, uint64_t) override {}

    // Where the guest's driver finds the area: in guest RAM once register 8 moved it.
    uint8_t* area() { return inRam_ ? ram_.get() : area_.get(); }
    uint64_t areaSize() const { return (inRam_ ? ram_ != nullptr : area_ != nullptr) ? areaSize_ : 0; }
    // After the release: any later access by the device is a use after free.
    void free() {
        area_.reset();
        ram_.reset();
    }
    int level() const { return level_; }

private:
    std::unique_ptr<uint8_t[]> area_;
    std::unique_ptr<uint8_t[]> ram_;
    uint64_t areaSize_ = 0;
    bool inRam_ = false;
    int level_ = 0;
};

class Script {
public:
    Script(const uint8_t* data, size_t size) : at_(data), end_(data + size) {}
    bool more() const { return at_ < end_; }
    uint8_t byte() { return at_ < end_ ? *at_++ : 0; }
    uint64_t word(int bytes) {
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= uint64_t{byte()} << (8 * i);
        return v;
    }

private:
    const uint8_t* at_;
    const uint8_t* end_;
};

int echo(int, void* request, uint32_t length, void* response, uint32_t* serviceWord) {
    std::memmove(response, request, length);
    *serviceWord = length;
    return length ? static_cast<const uint8_t*>(request)[0] : 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tvxfuzz::startUp("vmsg_bus");
    // A sender finding no posted buffer gives up instead of waiting for a
    // guest that this harness never runs.
    gcallSetStopping(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BusMachine machine;
    vmsgLibInit(&machine);
    inpInit();
    gcallInit();
    vmsgRegisterService(vmsgFourcc("echo"), 2, 256, 256, nullptr, echo);
    vmsgInitRegisteredServices();
    machine.start();
    const VmmgrDeviceDesc device = machine.devices[vmsgDeviceIndex()];
    bool released = false;
    Script s(data, size);
    while (s.more()) {
        switch (s.byte() % 8) {
            case 0: {
                const auto offset = static_cast<int8_t>(s.byte());
                const uint32_t width = 1u << (s.byte() % 4);
                const uint64_t value = s.word(8);
                device.write(offset, &value, width);
                break;
            }
            case 1: {
                const auto offset = static_cast<int8_t>(s.byte());
                const uint32_t width = 1u << (s.byte() % 4);
                uint64_t value = 0;
                device.read(offset, &value, width);
                break;
            }
            case 2: {
                const uint64_t at = s.word(2);
                const uint8_t value = s.byte();
                if (machine.areaSize()) machine.area()[at % machine.areaSize()] = value;
                break;
            }
            case 3: {
                const uint64_t at = 4096 + 12 * (s.byte() % 5) + 4 * (s.byte() % 3);
                const auto value = static_cast<uint32_t>(s.word(4));
                if (at + 4 <= machine.areaSize()) vmsgPutU32(machine.area() + at, value);
                break;
            }
            case 4: {
                static const uint32_t kCodes[] = {INP_FOURCC, vmsgFourcc("gcal"), vmsgFourcc("echo"),
                                                  vmsgFourcc("none")};
                const uint64_t code = kCodes[s.byte() % 4];
                device.write(VMSG_REG_CONNECT, &code, 4);
                break;
            }
            case 5: {
                const int cid = s.byte() % kConnections;
                int status = s.byte();
                if (status == VMSG_STATUS_PENDING) status = 0;
                // A raise waits for the acknowledgement, which only this script gives.
                if (machine.level() == 0) vmsgCompleteRequest(cid, status);
                break;
            }
            case 6:
                if (machine.level() == 0) gcallSetVolumeRpc(s.byte() & 1, s.byte());
                break;
            case 7:
                if (!released) device.release(0);
                released = true;
                machine.free();
                break;
        }
    }
    if (!released) device.release(0);
    return 0;
}
