// The messaging device "tvxvmsg": every message between the player and the
// guest's agents. Host modules register services by four-character code; each
// service has a fixed number of connections (cids), and each connection one
// request buffer (guest to host), one response buffer (host to guest) and a
// 12-byte control entry in the shared area. The guest connects, posts requests
// by register writes and is interrupted when the host completes a pending
// request or sends a message.
#pragma once

#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

class VmmgrMachine;

// Called when the guest connects a cid of the service (no device lock held).
using VmsgConnectFn = std::function<void(int cid)>;
// Called with the device mutex held when the guest posts a request; the result
// becomes the request's status (VMSG_STATUS_PENDING: finished later with
// vmsgCompleteRequest). It must not call vmsgCompleteRequest, vmsgSend or
// vmsgRaiseInterrupt, nor wait for anything that needs them.
using VmsgRequestFn =
    std::function<int(int cid, void* request, uint32_t requestLength, void* response, uint32_t* serviceWord)>;

// Called when the device is released, before its area is unmapped (no device
// lock held): the service drops every pointer it keeps into the area and lets
// a sender still writing there finish first.
using VmsgReleaseFn = std::function<void()>;

struct VmsgService {
    uint32_t fourcc = 0;  // first character in the lowest byte; a zero byte ends a shorter code
    uint32_t maxConnections = 0;
    uint32_t requestSize = 0;
    uint32_t responseSize = 0;
    VmsgConnectFn onConnect;
    VmsgRequestFn onRequest;  // may be empty
    VmsgReleaseFn onRelease;  // may be empty
};

// The guest's side of the device. Register offsets in region 0:
enum VmsgRegister : int64_t {
    VMSG_REG_SIZE = 0,         // read: the shared area's size, 8 bytes (offsets 0 to 7)
    VMSG_REG_MAP = 8,          // guest RAM to use as the shared area
    VMSG_REG_COUNT = 16,       // the connection count into header bytes 0-3 (width 4)
    VMSG_REG_CONNECT = 24,     // connect a service by code (width 4)
    VMSG_REG_DISCONNECT = 32,  // a cid
    VMSG_REG_ACKNOWLEDGE = 40,
    VMSG_REG_REQUEST = 48,    // a cid: its request is posted
    VMSG_REG_HAND_BACK = 56,  // a cid: its response buffer is free again
};
// Header words at the start of the shared area, after a connect.
enum VmsgHeader : size_t {
    VMSG_HEADER_COUNT = 0,
    VMSG_HEADER_CID = 4,  // 0xFFFFFFFF after a refused connect
    VMSG_HEADER_REQUEST = 8,
    VMSG_HEADER_RESPONSE = 12,
    VMSG_HEADER_REQUEST_SIZE = 16,
    VMSG_HEADER_RESPONSE_SIZE = 20,
    VMSG_HEADER_CONTROL = 24,
    VMSG_HEADER_INTERRUPT_CID = 28,  // the current interrupt's cid; 0xFFFFFFFF once acknowledged
};
// Words of a cid's 12-byte control entry.
enum VmsgControl : size_t {
    VMSG_CONTROL_STATUS = 0,
    VMSG_CONTROL_REQUEST_LENGTH = 4,
    VMSG_CONTROL_SERVICE_WORD = 8,
};

inline constexpr int VMSG_STATUS_PENDING = 1;
// The largest shared area the device may have.
inline constexpr uint64_t VMSG_SHARED_MAX = 0x2000000;

// The service code of a text of at most four characters ("inp" is 0x706E69).
constexpr uint32_t vmsgFourcc(std::string_view code) {
    uint32_t v = 0;
    for (size_t i = 0; i < code.size() && i < 4; ++i) v |= uint32_t{static_cast<unsigned char>(code[i])} << (8 * i);
    return v;
}
// The code as text, ending at its first zero byte.
std::string vmsgFourccText(uint32_t fourcc);

// Words in the shared area are little-endian whatever the host's order.
inline void vmsgPutU32(void* at, uint32_t v) {
    const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                          static_cast<uint8_t>(v >> 24)};
    std::memcpy(at, b, sizeof b);
}
inline uint32_t vmsgGetU32(const void* at) {
    uint8_t b[4];
    std::memcpy(b, at, sizeof b);
    return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
}
// A 4-aligned word that the other side may read or write at the same moment
// (a status word the host completes while the guest reads it): one access.
static_assert(std::endian::native == std::endian::little, "shared words are stored in host order");
inline void vmsgStoreShared(void* at, uint32_t v) {
    std::atomic_ref<uint32_t>(*static_cast<uint32_t*>(at)).store(v, std::memory_order_release);
}
inline uint32_t vmsgLoadShared(const void* at) {
    return std::atomic_ref<uint32_t>(*static_cast<uint32_t*>(const_cast<void*>(at))).load(std::memory_order_acquire);
}

// Host side, in calling order. vmsgLibInit starts a new device for `machine`:
// no services, no connections.
void vmsgLibInit(VmmgrMachine* machine);
// Every service registers before the device is built; a later one is a broken invariant.
void vmsgRegisterService(uint32_t fourcc, uint32_t maxConnections, uint32_t requestSize, uint32_t responseSize,
                         VmsgConnectFn onConnect, VmsgRequestFn onRequest, VmsgReleaseFn onRelease = {});
// Lays out the connections and the shared area and appends the device to the
// machine's list. Throws VmmgrMachineDeviceInitFailed without a machine; an
// area over VMSG_SHARED_MAX is a broken invariant.
void vmsgInitRegisteredServices();
// The device's index in the machine's list; UINT64_MAX until it is appended.
uint64_t vmsgDeviceIndex();

// Writes `status` (never VMSG_STATUS_PENDING) into the cid's status word and
// raises the interrupt for the cid; waits while another interrupt is outstanding.
void vmsgCompleteRequest(int cid, int status);
// Waits until the cid's response buffer is free, takes it and returns it. Null
// for a cid that is out of range or not connected, when the connection goes
// down or is connected again while waiting, and once the player is stopping. `size` is
// not used: the caller writes at most the service's responseSize bytes.
void* vmsgGetSendBuffer(int cid, int size);
// The player's stop: while set, a sender whose buffer is not free gets null at
// once, and so do those already waiting. The player state sets it.
void vmsgSetStopping(bool stopping);
// Hands the buffer taken with vmsgGetSendBuffer to the guest by raising the
// interrupt for the cid. 0 when it went out; -1 when the connection went down
// or was connected again since the buffer was taken, or the device is gone
// (the buffer is free again and nothing is raised).
int vmsgSend(int cid, void* buffer);
// Waits, without a time limit, until no interrupt is outstanding, names the cid
// in the interrupt word and raises the interrupt.
void vmsgRaiseInterrupt(int cid);

// Device callbacks for the device-service library. A register access the
// device cannot serve is refused with 22 and a warning.
int vmsgPciRead(int64_t offset, void* value, uint32_t size);
int vmsgPciWrite(int64_t offset, const void* value, uint32_t size);
// Hands the shared area back: waits for host senders still filling a response
// buffer, tells every service (onRelease), then unmaps. Later sends find no
// buffer, raises do nothing and guest requests are refused.
void vmsgPciRelease(uint64_t value);
