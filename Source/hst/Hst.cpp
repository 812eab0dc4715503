#include <chrono>
#include <new>
#include <thread>

#include "gr/Gr.h"
#include "hst/HstInt.h"
#include "vmmgr/Vmmgr.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_HST;
constexpr uint64_t kRegisterWindow = 64;
constexpr int32_t kStatusRefused = -1;
constexpr const char* kWriteFn = "hstPciWrite";

uint8_t* entryOf(uint32_t cid) { return hst().control + HST_ENTRY_SIZE * cid; }

uint32_t slotSizeOf(uint32_t cid) { return cid < HST_SMALL_CIDS ? HST_SMALL_SLOT : HST_BIG_SLOT; }

uint32_t readU32(const void* value) {
    uint32_t v;
    std::memcpy(&v, value, sizeof v);
    return v;
}

uint64_t readU64(const void* value) {
    uint64_t v;
    std::memcpy(&v, value, sizeof v);
    return v;
}

// A slot that lies wholly inside the region the device-service library gave
// (cid 126's small slot would end past region 1), or guest RAM mapped for it.
bool slotUsable(uint32_t cid) {
    HstGlobal& g = hst();
    uint8_t* slot = g.slots[cid];
    if (slot == nullptr) return false;
    uint8_t* base = cid < HST_SMALL_CIDS ? g.region1 : g.region2;
    uint64_t size = cid < HST_SMALL_CIDS ? g.region1Size : g.region2Size;
    if (base == nullptr || slot < base || slot >= base + size) return true;  // guest RAM
    return static_cast<uint64_t>(slot - base) + slotSizeOf(cid) <= size;
}

// Waits, a second at a time, until the renderer takes sockets; false when the
// device went away or the player stops meanwhile (a renderer that failed to
// start never takes any). The renderer's start cuts a second short: a guest
// that connects just before it would otherwise wait most of a second for
// nothing.
bool waitRendererReady(uint32_t cid) {
    HstGlobal& g = hst();
    for (;;) {
        if (g.released) return false;
        const uint64_t starts = hstRendererStarts();
        // The GUI thread may be filling the table right now; the library
        // writes this slot last, so once it is seen the others are too.
        auto ready = __atomic_load_n(&grGetApi()->isStreamReady, __ATOMIC_ACQUIRE);
        if (ready != nullptr && ready(static_cast<int>(cid))) return true;
        bool stopping = false;
        if (hstSleepUntilRendererStart(std::chrono::seconds(1), starts, g.released, &stopping)) {
            XLOGW(kLogModule, "%s: cid %u: no renderer took the connection before the %s", __func__, cid,
                  stopping ? "player's stop" : "device's release");
            return false;
        }
    }
}

void destroySocket(HstSocket* s) {
    std::free(s->gatherBuffer);
    std::free(s->stagedBuffer);
    delete s;
}

// The close command's work on the cid's socket; false when there is none.
bool closeCid(uint32_t cid) {
    HstGlobal& g = hst();
    HstSocket* s;
    bool pipe;
    {
        // A stream-mode socket may be freed by its renderer as soon as it sees
        // the close; only a pipe-mode one waits for the hand-over below. The
        // entry leaves the table here, so that a second closer (the guest's
        // close racing the device's release) cannot reach a socket the
        // hand-over has let the renderer free.
        std::lock_guard table(g.tableMutex);
        s = g.sockets[cid];
        if (s == nullptr) return false;
        g.sockets[cid] = nullptr;
        pipe = s->pipeMode;
        s->closed = true;
        hstSignal(s);
    }
    {
        // A raiser of this socket waiting for another interrupt's acknowledge gives up.
        std::lock_guard lock(g.mutex);
        g.interruptCondition.notify_all();
    }
    if (pipe) hstPipeCloseHandOver(s);
    return true;
}

int connectCid(uint32_t cid, uint8_t* entry) {
    HstGlobal& g = hst();
    bool present;
    {
        std::lock_guard table(g.tableMutex);
        present = g.sockets[cid] != nullptr;
    }
    if (present) {
        XLOGW(kLogModule, "%s: cid %u connects again; its old socket is closed first", __func__, cid);
        closeCid(cid);
    }
    if (!slotUsable(cid)) {
        XLOGE(kLogModule, "%s: cid %u has no usable slot", __func__, cid);
        hstStore32(entry + HST_ENTRY_STATUS, kStatusRefused);
        return XERR_INVAL;
    }
    if (!waitRendererReady(cid)) {
        hstStore32(entry + HST_ENTRY_STATUS, kStatusRefused);
        return XERR_INVAL;
    }
    auto* s = new (std::nothrow) HstSocket;
    auto* host = s != nullptr ? new (std::nothrow) HstDeviceSocket(s) : nullptr;
    if (host == nullptr) {
        delete s;
        XLOGE(kLogModule, "%s: no memory for the socket of cid %u", __func__, cid);
        hstStore32(entry + HST_ENTRY_STATUS, kStatusRefused);
        return XERR_INVAL;
    }
    s->cid = cid;
    s->slot = g.slots[cid];
    s->slotSize = static_cast<int32_t>(slotSizeOf(cid));
    // In the table before the renderer sees it: its thread may raise at once.
    {
        std::lock_guard table(g.tableMutex);
        g.sockets[cid] = s;
    }
    GrApi* api = grGetApi();
    int rc = api->acceptStreamSocket != nullptr ? api->acceptStreamSocket(host) : -1;
    if (rc == 0) {
        hstStore32(entry + HST_ENTRY_STATUS, 0);
        return 0;
    }
    XLOGW(kLogModule, "%s: the renderer refused cid %u: %d", __func__, cid, rc);
    {
        std::lock_guard table(g.tableMutex);
        g.sockets[cid] = nullptr;
    }
    // The renderer never saw the object, so it is not deleted through free().
    ::operator delete(static_cast<void*>(host));
    destroySocket(s);
    hstStore32(entry + HST_ENTRY_STATUS, kStatusRefused);
    return XERR_INVAL;
}

int doorbell(uint32_t cid) {
    HstGlobal& g = hst();
    if (cid >= HST_CID_COUNT || g.control == nullptr) {
        XLOGE(kLogModule, "%s: doorbell for cid %u out of range", __func__, cid);
        g.commandCount.fetch_add(1, std::memory_order_relaxed);
        return XERR_INVAL;
    }
    uint8_t* entry = entryOf(cid);
    int32_t command = hstLoad32(entry + HST_ENTRY_COMMAND);
    int32_t length = hstLoad32(entry + HST_ENTRY_LENGTH);
    // The register write's own lines name it.
    XLOGD(kLogModule, "%s: cid %d, control %p, cmd %d, len %d", kWriteFn, static_cast<int>(cid),
          static_cast<void*>(entry), command, length);
    g.commandCount.fetch_add(1, std::memory_order_relaxed);
    switch (command) {
        case HST_CMD_DATA:
        case HST_CMD_DATA_READ:
        case HST_CMD_DATA_OTHER: {
            std::lock_guard table(g.tableMutex);
            HstSocket* s = g.sockets[cid];
            if (s == nullptr) {
                hstStore32(entry + HST_ENTRY_STATUS, kStatusRefused);
                return 0;
            }
            {
                std::lock_guard lock(s->mutex);
                s->dataLength = length;
                s->lengthWord = reinterpret_cast<int32_t*>(entry + HST_ENTRY_LENGTH);
                s->signalled = true;
            }
            s->condition.notify_one();
            hstStore32(entry + HST_ENTRY_STATUS, 0);
            return 0;
        }
        case HST_CMD_CONNECT: return connectCid(cid, entry);
        case HST_CMD_CLOSE: hstStore32(entry + HST_ENTRY_STATUS, closeCid(cid) ? 0 : kStatusRefused); return 0;
        default:
            XLOGE(kLogModule, "%s: Unknown command %d for cid %d", kWriteFn, command, static_cast<int>(cid));
            return 0;
    }
}

void acknowledge(uint32_t cid) {
    HstGlobal& g = hst();
    XLOGD(kLogModule, "%s: Interrupt acknowledged for cid %d", kWriteFn, static_cast<int>(cid));
    std::lock_guard lock(g.mutex);
    if (g.machine != nullptr) g.machine->setDeviceInterrupt(g.deviceIndex, 0);
    g.interruptBusy = false;
    g.interruptCondition.notify_all();
}

// Guest RAM offered by register. The machine may not map guest memory; then
// the device keeps what it has and the guest goes on using regions 1 and 2.
void guestRam(int64_t offset, uint64_t address) {
    HstGlobal& g = hst();
    if (offset == HST_REG_CONTROL_RAM) {
        void* p = g.machine != nullptr ? g.machine->mapGuestMemory(g.deviceIndex, address, HST_PIPE_PAGE) : nullptr;
        if (p == nullptr) {
            XLOGW(kLogModule, "%s: guest memory at %#llx cannot be mapped; the control page stays", __func__,
                  static_cast<unsigned long long>(address));
            return;
        }
        std::memset(p, 0xFF, HST_PIPE_PAGE);
        g.control = static_cast<uint8_t*>(p);
        XLOGFD(kLogModule, "Control Address {}", address);
        return;
    }
    if (g.control == nullptr) {
        XLOGW(kLogModule, "%s: no control page", __func__);
        return;
    }
    bool small = offset == HST_REG_SMALL_RAM;
    int32_t cid = hstLoad32(g.control);
    bool inRange = small ? cid >= 0 && cid < HST_SMALL_CIDS : cid >= HST_SMALL_CIDS && cid < HST_CID_COUNT;
    if (!inRange) {
        XLOGE(kLogModule, "%s: cid %d has no %s slot", __func__, cid, small ? "small" : "big");
    } else {
        uint32_t size = small ? HST_SMALL_SLOT : HST_BIG_SLOT;
        void* p = g.machine != nullptr ? g.machine->mapGuestMemory(g.deviceIndex, address, size) : nullptr;
        if (p == nullptr) {
            XLOGW(kLogModule, "%s: guest memory at %#llx cannot be mapped; cid %d keeps its slot", __func__,
                  static_cast<unsigned long long>(address), cid);
        } else {
            g.slots[cid] = static_cast<uint8_t*>(p);
            XLOGFD(kLogModule, "{}: Creating {} size aperture for cid {}, Aperture address {}", __func__,
                   small ? "Small" : "Big", cid, p);
        }
    }
    hstStore32(g.control, -1);
}

}  // namespace

HstGlobal& hst() {
    static HstGlobal* g = new HstGlobal;
    return *g;
}

void hstSignal(HstSocket* s) {
    // Notified under the lock: once a closed socket's renderer sees the flag it
    // may free the socket, condition and all.
    std::lock_guard lock(s->mutex);
    s->signalled = true;
    s->condition.notify_one();
}

bool hstRaiseCid(HstSocket* s) {
    HstGlobal& g = hst();
    std::unique_lock lock(g.mutex);
    g.interruptCondition.wait(lock, [&] { return !g.interruptBusy || g.released || hstSocketDown(s); });
    if (g.released || hstSocketDown(s) || g.control == nullptr || g.machine == nullptr) return false;
    hstStore32(g.control + HST_CONTROL_INTERRUPT_CID, static_cast<int32_t>(s->cid));
    g.machine->setDeviceInterrupt(g.deviceIndex, 1);
    g.interruptBusy = true;
    return true;
}

void hstLibInit(VmmgrMachine* machine) {
    HstGlobal& g = hst();
    {
        std::lock_guard lock(g.mutex);
        g.machine = machine;
        g.interruptBusy = false;
        g.control = nullptr;
        g.region1 = g.region2 = nullptr;
        g.released = false;
    }
    {
        std::lock_guard table(g.tableMutex);
        g.sockets.fill(nullptr);
    }
    g.slots.fill(nullptr);
    g.region1Size = HST_REGION1_SIZE;
    g.region2Size = HST_REGION2_SIZE;
    g.bytesAllocated = g.bytesReceived = g.commandCount = 0;

    VmmgrDeviceDesc desc;
    desc.kind = VMMGR_DEVICE_PCI;
    desc.name = "tvxpgaipc";
    desc.description = "Tarvix HST Device";
    desc.pciId = HST_PCI_ID;
    desc.regions.push_back(VmmgrDeviceRegion{0, 1, kRegisterWindow, nullptr, nullptr});
    desc.regions.push_back(
        VmmgrDeviceRegion{1, 0, g.region1Size, reinterpret_cast<void**>(&g.control), hstSetShmemAddress});
    desc.regions.push_back(
        VmmgrDeviceRegion{2, 0, g.region2Size, reinterpret_cast<void**>(&g.slots[HST_SMALL_CIDS]), hstSetShmemAddress});
    desc.read = hstPciRead;
    desc.write = hstPciWrite;
    desc.release = hstPciRelease;
    g.deviceIndex = machine != nullptr ? vmmgrAppendDevice(*machine, desc) : UINT64_MAX;
}

void hstSetShmemAddress(int region, void** hostAddress) {
    HstGlobal& g = hst();
    auto* base = static_cast<uint8_t*>(*hostAddress);
    if (region == 1) {
        g.control = base;
        g.region1 = base;
        XLOGFD(kLogModule, "{}: Control area mapped at {}", __func__, static_cast<void*>(base));
        for (int i = 0; i < HST_SMALL_CIDS; ++i) {
            g.slots[i] = base != nullptr ? base + uint64_t{HST_SMALL_SLOT} * (i + 1) : nullptr;
            XLOGFD(kLogModule, "{}: Small Slot [{}], mapped at {}", __func__, i, static_cast<void*>(g.slots[i]));
        }
    } else if (region == 2) {
        g.region2 = base;
        for (int j = 0; j < HST_CID_COUNT - HST_SMALL_CIDS; ++j) {
            g.slots[HST_SMALL_CIDS + j] = base != nullptr ? base + uint64_t{HST_BIG_SLOT} * j : nullptr;
            XLOGFD(kLogModule, "{}: Big Slot [{}], mapped at {}", __func__, j,
                   static_cast<void*>(g.slots[HST_SMALL_CIDS + j]));
        }
    }
}

int hstPciRead(int64_t offset, void* value, uint32_t size) {
    XLOGW(kLogModule, "%s: Unexpected read. Offset %lld, pVal %p, size %u", __func__, static_cast<long long>(offset),
          value, size);
    return XERR_INVAL;
}

int hstPciWrite(int64_t offset, const void* value, uint32_t size) {
    XLOGD(kLogModule, "%s: offset %lld, pVal %p, size %u", __func__, static_cast<long long>(offset), value, size);
    switch (offset) {
        case HST_REG_DOORBELL: return doorbell(readU32(value));
        case HST_REG_ACKNOWLEDGE: acknowledge(readU32(value)); return 0;
        case HST_REG_CONTROL_RAM:
        case HST_REG_SMALL_RAM:
        case HST_REG_BIG_RAM: guestRam(offset, readU64(value)); return 0;
        default:
            XLOGE(kLogModule, "%s: Cannot write IOMEM. Unknown offset %ld", __func__, static_cast<long>(offset));
            return 0;
    }
}

void hstPciRelease(uint64_t value) {
    HstGlobal& g = hst();
    {
        std::lock_guard lock(g.mutex);
        g.released = true;
        g.interruptCondition.notify_all();
    }
    hstWakeSleepers();
    // No guest answers any more: each renderer thread sees its socket closed.
    for (uint32_t cid = 0; cid < HST_CID_COUNT; ++cid) closeCid(cid);
    // The guest memory goes away after this: wait until no renderer thread is
    // still working on bytes it received (each lets go at its next call).
    for (int i = 0; g.slotHolds.load() > 0; ++i) {
        if (i == 2000) {
            XLOGE(kLogModule, "%s: %d renderer sockets still hold received data", __func__, g.slotHolds.load());
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (g.machine != nullptr) {
        if (g.control != nullptr) g.machine->unmapGuestMemory(g.deviceIndex, g.control, value);
        for (uint8_t*& slot : g.slots) {
            if (slot != nullptr) g.machine->unmapGuestMemory(g.deviceIndex, slot, value);
            slot = nullptr;
        }
    }
    g.control = nullptr;
    XLOGI(kLogModule, "%s: device released", __func__);
}
