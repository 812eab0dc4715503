/*
 * Carries messages between host services and a guest through one shared memory area, a few
 * registers and a single interrupt. Services register first; building the device then fixes the
 * connections and their buffers, and the guest maps the area, connects and posts requests through
 * vmsgPciWrite. A late status or a host message goes back as a written word or buffer followed by
 * an interrupt naming the cid. connectMutex orders connects and disconnects, the device mutex
 * guards the area pointer and the interrupt, and each sendMutex guards one response buffer.
 * connectMutex is taken before the other two, which are not held together.
 */
#include "vmsg/Vmsg.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "vmmgr/Vmmgr.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_VMSG;
constexpr uint64_t kPage = 4096;
constexpr uint64_t kControlBase = 4096;
constexpr uint64_t kControlEntry = 12;
constexpr uint64_t kRegisterWindow = 64;
constexpr uint64_t kPciId = 0x1000B574;
constexpr uint32_t kNoCid = 0xFFFFFFFF;

// One cid's state. The three buffer pointers stay null until the first connect and survive a
// disconnect, so a late vmsgCompleteRequest can still store its status.
struct VmsgConnection {
    const VmsgService* service = nullptr;
    std::atomic<bool> connected{false};  // changed under sendMutex
    std::atomic<uint8_t*> control{nullptr};
    uint32_t offset = 0;
    std::atomic<uint8_t*> request{nullptr};
    std::atomic<uint8_t*> response{nullptr};
    std::mutex sendMutex;
    std::condition_variable sendCondition;
    // Guarded by sendMutex.
    bool sendBusy = false;  // the response buffer is being filled or not yet handed back
    // While this is set, sendBusy is set too. Only vmsgSend clears it, so a reconnect cannot give
    // the buffer to a second sender while the first still writes.
    bool filling = false;   // taken by a host sender that has not sent it yet
    // Every connect and disconnect starts a new generation: a sender waiting
    // across one gives up, and a buffer taken in an older one is not sent.
    uint64_t generation = 0;
    uint64_t fillerGeneration = 0;
};

struct VmsgGlobal {
    uint64_t deviceIndex = UINT64_MAX;
    VmmgrMachine* machine = nullptr;
    // Stored by the device-service library before the guest can reach the
    // device; from then on read and replaced under `mutex`.
    void* shared = nullptr;
    VmmgrDeviceIrq irq;       // guarded by `mutex`
    std::mutex mutex;         // the device mutex
    std::mutex connectMutex;  // one connect or disconnect at a time
    // Fixed once the device is built.
    std::vector<VmsgService> services;
    std::vector<std::unique_ptr<VmsgConnection>> connections;  // index = cid
    uint64_t sharedSize = 0;
    bool built = false;
    std::atomic<bool> released{false};  // set under `mutex`
    // The player's stop; outlives devices. Read under each connection's sendMutex.
    std::atomic<bool> stopping{false};
};

VmsgGlobal& vmsg() {
    static VmsgGlobal* g = new VmsgGlobal;
    return *g;
}

// Rounds up to whole pages: 1 gives 4096, 4096 stays 4096, 4097 gives 8192, and 0 stays 0.
uint64_t up(uint64_t x) { return (x + kPage - 1) / kPage * kPage; }

void putU32(void* at, uint32_t v) { vmsgPutU32(at, v); }

uint32_t getU32(const void* at) { return vmsgGetU32(at); }

void putU64(void* at, uint64_t v) {
    putU32(at, static_cast<uint32_t>(v));
    putU32(static_cast<uint8_t*>(at) + 4, static_cast<uint32_t>(v >> 32));
}

// The high word is widened before the shift because shifting a 32-bit value by 32 is undefined.
// Words 0x40000000 and 1, in that order, give 0x140000000.
uint64_t getU64(const void* at) { return getU32(at) | uint64_t{getU32(static_cast<const uint8_t*>(at) + 4)} << 32; }

VmsgConnection* connectionOf(uint64_t cid) {
    VmsgGlobal& g = vmsg();
    return cid < g.connections.size() ? g.connections[cid].get() : nullptr;
}

// Host callers only use cids that onConnect gave them.
VmsgConnection& hostConnection(int cid, const char* qualified) {
    VmsgConnection* c = cid >= 0 ? connectionOf(static_cast<uint64_t>(cid)) : nullptr;
    if (c == nullptr) {
        XLOGE(kLogModule, "%s: no connection %d", qualified, cid);
        XPL_FATAL_BREAK(kLogModule, qualified);
    }
    return *c;
}

// With the connection's sendMutex held: a new generation frees the buffer
// (unless a host sender is still filling it) and wakes every waiting sender.
void restartSends(VmsgConnection& c) {
    ++c.generation;
    if (!c.filling) c.sendBusy = false;
    c.sendCondition.notify_all();
}

uint8_t* sharedArea() {
    VmsgGlobal& g = vmsg();
    std::lock_guard lock(g.mutex);
    return static_cast<uint8_t*>(g.shared);
}

// Gives the guest the first idle connection of the service and reports it in the header words.
// Refusals after the area is known write kNoCid, so the guest does not mistake an earlier cid for
// the answer.
int connectService(uint32_t fourcc) {
    VmsgGlobal& g = vmsg();
    std::lock_guard serial(g.connectMutex);
    uint8_t* shared = sharedArea();
    if (shared == nullptr) {
        XLOGW(kLogModule, "%s: the shared area is not there", __func__);
        return XERR_INVAL;
    }
    const VmsgService* service = nullptr;
    // The first match wins, so a second service registered under the same code is never connected.
    for (const VmsgService& s : g.services) {
        if (s.fourcc == fourcc) {
            service = &s;
            break;
        }
    }
    if (service == nullptr) {
        XLOGW(kLogModule, "%s: no service with code %#x", __func__, fourcc);
        putU32(shared + VMSG_HEADER_CID, kNoCid);
        return XERR_INVAL;
    }
    int cid = -1;
    for (size_t i = 0; i < g.connections.size(); ++i) {
        // Cids follow layout order. A service with cids 3 and 4 gives out 3, then 4, and refuses a
        // third connect until one of them disconnects.
        if (g.connections[i]->service == service && !g.connections[i]->connected) {
            cid = static_cast<int>(i);
            break;
        }
    }
    if (cid < 0) {
        XLOGFE(kLogModule, "{}: Unable to allocate cid for service {}", __func__, vmsgFourccText(fourcc));
        putU32(shared + VMSG_HEADER_CID, kNoCid);
        return XERR_INVAL;
    }
    VmsgConnection& c = *g.connections[cid];
    // With offset 8192 and a request size of 5000, the request takes two pages and the response
    // starts at 16384. Cid 2 has its control entry at 4096 + 24 = 4120.
    uint64_t responseOffset = c.offset + up(service->requestSize);
    uint64_t controlOffset = kControlBase + kControlEntry * cid;
    // The pointers are stored before connected is set, because vmsgGetSendBuffer hands out
    // response once it sees the flag.
    c.request = shared + c.offset;
    c.response = shared + responseOffset;
    c.control = shared + controlOffset;
    {
        std::lock_guard lock(c.sendMutex);
        c.connected = true;
        restartSends(c);
    }
    // connectMutex is still held here and is not recursive, so the callback must not reach code
    // that locks it, such as vmsgSetStopping(true).
    if (service->onConnect) service->onConnect(cid);
    putU32(shared + VMSG_HEADER_CID, static_cast<uint32_t>(cid));
    putU32(shared + VMSG_HEADER_REQUEST, c.offset);
    putU32(shared + VMSG_HEADER_RESPONSE, static_cast<uint32_t>(responseOffset));
    putU32(shared + VMSG_HEADER_REQUEST_SIZE, service->requestSize);
    putU32(shared + VMSG_HEADER_RESPONSE_SIZE, service->responseSize);
    putU32(shared + VMSG_HEADER_CONTROL, static_cast<uint32_t>(controlOffset));
    XLOGFI(kLogModule, "{}:{}: service {}, cid {} connected", __func__, __LINE__, vmsgFourccText(fourcc), cid);
    return 0;
}

int disconnectCid(uint32_t cid) {
    VmsgGlobal& g = vmsg();
    std::lock_guard serial(g.connectMutex);
    VmsgConnection* c = connectionOf(cid);
    if (c == nullptr) {
        XLOGW(kLogModule, "%s: no connection %u", __func__, cid);
        return XERR_INVAL;
    }
    {
        std::lock_guard lock(c->sendMutex);
        c->connected = false;
        restartSends(*c);
    }
    XLOGFI(kLogModule, "{}:{}: service {}, cid {} disconnected", __func__, __LINE__, vmsgFourccText(c->service->fourcc),
           cid);
    return 0;
}

int postRequest(uint32_t cid) {
    VmsgGlobal& g = vmsg();
    VmsgConnection* c = connectionOf(cid);
    if (c == nullptr) {
        XLOGW(kLogModule, "%s: no connection %u", __func__, cid);
        return XERR_INVAL;
    }
    // Held through onRequest, so requests run one at a time and vmsgPciRelease cannot pass its
    // first step while one is being served.
    std::lock_guard lock(g.mutex);
    uint8_t* control = c->control;
    // A cid that was never connected has no buffers to hand to the service,
    // and a released device none at all.
    if (g.released || !c->connected || control == nullptr) {
        XLOGW(kLogModule, "%s: cid %u is not connected", __func__, cid);
        return XERR_INVAL;
    }
    const VmsgService& s = *c->service;
    // Read once: the guest may change it while the service works.
    uint32_t length = getU32(control + VMSG_CONTROL_REQUEST_LENGTH);
    // status is what the guest finds in the control entry, rc what the register write returns. A
    // request refused here sets both; a failure reported by the service shows in status alone.
    int status;
    int rc = 0;
    if (!s.onRequest) {
        XLOGW(kLogModule, "%s: service %s takes no requests (cid %u)", __func__, vmsgFourccText(s.fourcc).c_str(), cid);
        status = rc = XERR_INVAL;
    } else if (length > s.requestSize) {
        XLOGW(kLogModule, "%s: request of %u bytes on cid %u is over the %u bytes of service %s", __func__, length, cid,
              s.requestSize, vmsgFourccText(s.fourcc).c_str());
        status = rc = XERR_INVAL;
    } else {
        status = s.onRequest(static_cast<int>(cid), c->request, length, c->response,
                             reinterpret_cast<uint32_t*>(control + VMSG_CONTROL_SERVICE_WORD));
    }
    // Stored last, as a release store, so a guest that loads the new status with acquire also sees
    // the response written before it.
    vmsgStoreShared(control + VMSG_CONTROL_STATUS, static_cast<uint32_t>(status));
    XLOGFD(kLogModule, "{}:{}: service {}, cid {} processed request, status {}", __func__, __LINE__,
           vmsgFourccText(s.fourcc), cid, status);
    return rc;
}

int handBack(uint32_t cid) {
    VmsgGlobal& g = vmsg();
    VmsgConnection* c;
    {
        std::lock_guard lock(g.mutex);
        c = connectionOf(cid);
    }
    if (c == nullptr) {
        XLOGW(kLogModule, "%s: no connection %u", __func__, cid);
        return XERR_INVAL;
    }
    std::lock_guard lock(c->sendMutex);
    // A buffer a host sender is still filling was never handed to the guest.
    if (!c->filling) {
        c->sendBusy = false;
        // One buffer came free, so waking one sender is enough; the others would find it taken
        // again.
        c->sendCondition.notify_one();
    }
    return 0;
}

void acknowledge() {
    VmsgGlobal& g = vmsg();
    std::unique_lock lock(g.mutex);
    vmmgrIrqAcknowledge(g.irq, lock, *g.machine, g.deviceIndex);
    if (g.shared != nullptr) putU32(static_cast<uint8_t*>(g.shared) + VMSG_HEADER_INTERRUPT_CID, kNoCid);
}

// False when the device is gone.
bool raise(int cid) {
    VmsgGlobal& g = vmsg();
    std::unique_lock lock(g.mutex);
    // The header has one word for the interrupt's cid, so a new interrupt waits until the last is
    // acknowledged; otherwise that cid would be overwritten. released ends the wait, since the
    // device is going away. Callers must not hold a sendMutex here, or handBack for that cid would
    // block behind it.
    g.irq.idle.wait(lock, [&g] { return !g.irq.pending || g.released; });
    if (g.released || g.shared == nullptr) return false;
    uint8_t* shared = static_cast<uint8_t*>(g.shared);
    vmmgrIrqRaise(g.irq, lock, *g.machine, g.deviceIndex,
                  [shared, cid] { putU32(shared + VMSG_HEADER_INTERRUPT_CID, static_cast<uint32_t>(cid)); });
    return true;
}

int mapShared(uint64_t guestPhysical) {
    VmsgGlobal& g = vmsg();
    if (g.released) {
        XLOGW(kLogModule, "%s: the device is released", __func__);
        return XERR_INVAL;
    }
    void* p = g.machine->mapGuestMemory(g.deviceIndex, guestPhysical, g.sharedSize);
    if (p == nullptr) {
        XLOGW(kLogModule, "%s: guest memory at %#llx cannot be mapped; the shared area stays where it is", __func__,
              static_cast<unsigned long long>(guestPhysical));
        return XERR_INVAL;
    }
    std::lock_guard lock(g.mutex);
    g.shared = p;
    return 0;
}

}  // namespace

std::string vmsgFourccText(uint32_t fourcc) {
    std::string text;
    for (int i = 0; i < 4; ++i) {
        char c = static_cast<char>((fourcc >> (8 * i)) & 0xFF);
        if (c == '\0') break;
        text.push_back(c);
    }
    return text;
}

// Leaves stopping as it is. No host thread may still use an old connection, since clearing the
// list destroys them.
void vmsgLibInit(VmmgrMachine* machine) {
    VmsgGlobal& g = vmsg();
    std::lock_guard serial(g.connectMutex);
    std::lock_guard lock(g.mutex);
    g.machine = machine;
    g.deviceIndex = UINT64_MAX;
    g.shared = nullptr;
    g.irq.pending = false;
    g.services.clear();
    g.connections.clear();
    g.sharedSize = 0;
    g.built = false;
    g.released = false;
}

void vmsgRegisterService(uint32_t fourcc, uint32_t maxConnections, uint32_t requestSize, uint32_t responseSize,
                         VmsgConnectFn onConnect, VmsgRequestFn onRequest, VmsgReleaseFn onRelease) {
    VmsgGlobal& g = vmsg();
    std::lock_guard lock(g.mutex);
    // Connections hold pointers into services, and push_back may move its elements, so
    // registration ends with the build.
    if (g.built) XPL_FATAL_BREAK(kLogModule, "vmsgRegisterService");
    g.services.push_back(VmsgService{fourcc, maxConnections, requestSize, responseSize, std::move(onConnect),
                                     std::move(onRequest), std::move(onRelease)});
}

void vmsgInitRegisteredServices() {
    VmsgGlobal& g = vmsg();
    std::lock_guard serial(g.connectMutex);
    std::unique_lock lock(g.mutex);
    if (g.machine == nullptr) {
        XLOGE(kLogModule, "%s: no machine", __func__);
        XPL_THROW(kLogModule, VmmgrMachineDeviceInitFailed);
    }
    if (g.built) XPL_FATAL_BREAK(kLogModule, "vmsgInitRegisteredServices");

    uint64_t count = 0;
    for (const VmsgService& s : g.services) count += s.maxConnections;
    // Lay the buffers out before creating anything, stopping at the limit.
    std::vector<std::pair<const VmsgService*, uint64_t>> layout;
    // Header page, control entries rounded to pages, then the buffers. Three connections need 36
    // bytes of entries, so the first buffer starts at 4096 + 4096 = 8192; with no services the
    // area is the header page alone.
    uint64_t offset = up(kControlEntry * count) + kControlBase;
    for (const VmsgService& s : g.services) {
        // With nonzero buffer sizes, a huge maxConnections stops just past the limit instead of
        // growing layout further. Ending exactly on VMSG_SHARED_MAX is allowed.
        for (uint32_t i = 0; i < s.maxConnections && offset <= VMSG_SHARED_MAX; ++i) {
            layout.emplace_back(&s, offset);
            offset += up(s.requestSize) + up(s.responseSize);
        }
    }
    if (offset > VMSG_SHARED_MAX) {
        XLOGE(kLogModule, "%s: the shared area would be over %#llx bytes", __func__,
              static_cast<unsigned long long>(VMSG_SHARED_MAX));
        XPL_FATAL_BREAK(kLogModule, "vmsgInitRegisteredServices");
    }
    g.connections.clear();
    for (const auto& [service, at] : layout) {
        auto c = std::make_unique<VmsgConnection>();
        c->service = service;
        c->offset = static_cast<uint32_t>(at);
        g.connections.push_back(std::move(c));
    }

    VmmgrDeviceDesc desc;
    desc.kind = VMMGR_DEVICE_PCI;
    desc.name = "tvxvmsg";
    desc.description = "Tarvix Virtual Messaging Device";
    desc.pciId = kPciId;
    desc.regions.push_back(VmmgrDeviceRegion{0, 1, kRegisterWindow, nullptr, nullptr});
    desc.regions.push_back(VmmgrDeviceRegion{1, 0, offset, &g.shared, nullptr});
    desc.read = vmsgPciRead;
    desc.write = vmsgPciWrite;
    desc.release = vmsgPciRelease;
    g.deviceIndex = vmmgrAppendDevice(*g.machine, desc);
    g.sharedSize = offset;
    g.built = true;
}

uint64_t vmsgDeviceIndex() {
    VmsgGlobal& g = vmsg();
    std::lock_guard lock(g.mutex);
    return g.deviceIndex;
}

void vmsgCompleteRequest(int cid, int status) {
    if (status == VMSG_STATUS_PENDING) XPL_FATAL_BREAK(kLogModule, "vmsgCompleteRequest");
    VmsgGlobal& g = vmsg();
    VmsgConnection& c = hostConnection(cid, "vmsgCompleteRequest");
    {
        std::lock_guard lock(g.mutex);
        uint8_t* control = c.control;
        if (g.released || control == nullptr) {
            XLOGW(kLogModule, "%s: cid %d has no request to complete", __func__, cid);
            return;
        }
        vmsgStoreShared(control + VMSG_CONTROL_STATUS, static_cast<uint32_t>(status));
        XLOGFD(kLogModule, "{}: service {}, cid {} completing request, status {}", __func__,
               vmsgFourccText(c.service->fourcc), cid, status);
    }
    // The status is stored before the interrupt so that the guest finds it when it looks. The lock
    // has to end before raise, which takes the same non-recursive mutex.
    raise(cid);
}

// Each buffer returned must be followed by vmsgSend, even if the message is no longer wanted:
// filling stays set until then, and vmsgPciRelease waits for it.
void* vmsgGetSendBuffer(int cid, int) {
    VmsgConnection* c = cid >= 0 ? connectionOf(static_cast<uint64_t>(cid)) : nullptr;
    if (c == nullptr) return nullptr;
    std::unique_lock lock(c->sendMutex);
    if (!c->connected) return nullptr;
    // A first connect makes generation 1; a disconnect and reconnect while this call waits make it
    // 3, and 1 != 3 ends the wait although the connection is up again.
    uint64_t generation = c->generation;
    VmsgGlobal& g = vmsg();
    // A guest that never hands the buffer back must not hold a sender past the player's stop.
    c->sendCondition.wait(lock,
                          [c, generation, &g] { return !c->sendBusy || c->generation != generation || g.stopping; });
    // sendBusy still set in an unchanged generation means that stopping ended the wait. A free
    // buffer is handed out even while stopping.
    if (c->generation != generation || c->sendBusy) return nullptr;
    c->sendBusy = true;
    c->filling = true;
    c->fillerGeneration = generation;
    return c->response;
}

void vmsgSetStopping(bool stopping) {
    VmsgGlobal& g = vmsg();
    // Set before the locks are taken: a sender either sees the flag in its check or is already
    // asleep when notify_all runs, so no wakeup is lost.
    g.stopping = stopping;
    if (!stopping) return;
    std::vector<VmsgConnection*> all;
    {
        std::lock_guard serial(g.connectMutex);
        for (auto& c : g.connections) all.push_back(c.get());
    }
    for (VmsgConnection* c : all) {
        std::lock_guard lock(c->sendMutex);
        c->sendCondition.notify_all();
    }
}

// Without a taken buffer this just raises the interrupt. After a send, sendBusy stays set until
// the guest hands the buffer back or the connection restarts.
int vmsgSend(int cid, void*) {
    VmsgConnection& c = hostConnection(cid, "vmsgSend");
    {
        std::lock_guard lock(c.sendMutex);
        if (c.filling) {
            c.filling = false;
            // A release waits for the filler to finish.
            c.sendCondition.notify_all();
            // Taken in generation 1 and sent in 3, for example: restartSends kept the buffer busy
            // for this filler, so it is freed here for senders of the new connection.
            if (c.fillerGeneration != c.generation) {
                // The guest that would read it is gone or started over.
                c.sendBusy = false;
                return -1;
            }
        }
    }
    return raise(cid) ? 0 : -1;
}

void vmsgRaiseInterrupt(int cid) {
    // Called only to check the cid.
    hostConnection(cid, "vmsgRaiseInterrupt");
    raise(cid);
}

int vmsgPciRead(int64_t offset, void* value, uint32_t size) {
    if (value == nullptr || offset < VMSG_REG_SIZE || offset >= VMSG_REG_MAP) {
        XLOGW(kLogModule, "%s: invalid register read: offset %lld, size %u", __func__, static_cast<long long>(offset),
              size);
        return XERR_INVAL;
    }
    putU64(value, vmsg().sharedSize);
    return 0;
}

int vmsgPciWrite(int64_t offset, const void* value, uint32_t size) {
    // Accepts 8, 16 and so on up to 56. Offset 0 is read-only, and 12 fails the multiple-of-8
    // test.
    if (value == nullptr || offset <= VMSG_REG_SIZE || offset > VMSG_REG_HAND_BACK || offset % 8 != 0) {
        XLOGW(kLogModule, "%s: invalid register write: offset %lld, size %u", __func__, static_cast<long long>(offset),
              size);
        return XERR_INVAL;
    }
    VmsgGlobal& g = vmsg();
    if ((offset == VMSG_REG_COUNT || offset == VMSG_REG_CONNECT) && size != 4) {
        XLOGW(kLogModule, "%s: register %lld takes 4-byte writes, not %u", __func__, static_cast<long long>(offset),
              size);
        // A connect of the wrong width is answered in the header too, under connectMutex so that
        // it cannot fall between the header writes of another connect.
        if (offset == VMSG_REG_CONNECT) {
            std::lock_guard serial(g.connectMutex);
            if (uint8_t* shared = sharedArea()) putU32(shared + VMSG_HEADER_CID, kNoCid);
        }
        return XERR_INVAL;
    }
    switch (offset) {
        case VMSG_REG_MAP: return mapShared(getU64(value));
        case VMSG_REG_COUNT: {
            std::lock_guard lock(g.mutex);
            if (g.shared != nullptr)
                putU32(static_cast<uint8_t*>(g.shared) + VMSG_HEADER_COUNT,
                       static_cast<uint32_t>(g.connections.size()));
            return 0;
        }
        case VMSG_REG_CONNECT: return connectService(getU32(value));
        case VMSG_REG_DISCONNECT: return disconnectCid(getU32(value));
        case VMSG_REG_ACKNOWLEDGE: acknowledge(); return 0;
        case VMSG_REG_REQUEST: return postRequest(getU32(value));
        case VMSG_REG_HAND_BACK: return handBack(getU32(value));
        default: return XERR_INVAL;  // not reached: every multiple of 8 up to 56 is a register
    }
}

void vmsgPciRelease(uint64_t value) {
    VmsgGlobal& g = vmsg();
    {
        // Once this lock is gained no onRequest is running, and later requests see released and
        // are refused. The wakeup frees host threads waiting in raise for an acknowledgement.
        std::lock_guard lock(g.mutex);
        g.released = true;
        g.irq.idle.notify_all();
    }
    // No guest reads these buffers any more: every waiting sender gives up,
    // and one still filling a buffer finishes before the area goes.
    for (auto& c : g.connections) {
        std::unique_lock lock(c->sendMutex);
        c->connected = false;
        restartSends(*c);
        // Only vmsgSend ends this wait. Without it a sender could write into the area after it is
        // unmapped.
        c->sendCondition.wait(lock, [&c] { return !c->filling; });
    }
    for (const VmsgService& s : g.services)
        if (s.onRelease) s.onRelease();
    void* shared;
    {
        // The pointers are cleared under the lock and the unmap follows outside it, so code that
        // checks them under the device mutex finds null and not an unmapped address.
        std::lock_guard lock(g.mutex);
        shared = g.shared;
        g.shared = nullptr;
        for (auto& c : g.connections) {
            c->request = nullptr;
            c->response = nullptr;
            c->control = nullptr;
        }
    }
    if (shared != nullptr && g.machine != nullptr) g.machine->unmapGuestMemory(g.deviceIndex, shared, value);
    XLOGI(kLogModule, "%s: device released", __func__);
}
