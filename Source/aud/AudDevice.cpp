/*
 * Carries audio commands from the guest to the playback and capture sides, and interrupts back to
 * the guest. A guest write to the submit register copies one command out of the shared area into a
 * pool block and queues it; a detached thread takes the blocks in order and runs each through
 * audHandleCommand. The shared area's pointer, the release state and the pending interrupt sit in
 * one object with its own lock, apart from the queue's locks. audStartCommandHandler has to
 * succeed before a device is attached, because a submitted command needs both the pool and the
 * thread.
 */
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "aud/AudInt.h"
#include "vmmgr/Vmmgr.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_AUD;
constexpr uint64_t kPciId = 0x100db574;

struct AudGlobal {
    void* shared = nullptr;  // stored by the device host; replaced by register 0x20 under `lock`
    int64_t deviceIndex = -1;
    VmmgrDeviceIrq irq;  // interruptPending, guarded by `lock`
    std::mutex lock;
    VmmgrMachine* machine = nullptr;
    bool released = false;  // guarded by `lock`
};

// The object is never deleted, so detached threads can keep using it while the process shuts down,
// and the address of `shared` given out in audDeviceAttach stays valid.
AudGlobal& aud() {
    static AudGlobal* g = new AudGlobal;
    return *g;
}

// The command FIFO holds pool blocks; it never holds more than the pool has.
struct AudCommandQueue {
    void* blocks[AUD_SLAB_BLOCKS] = {};
    uint32_t head = 0;
    uint32_t count = 0;
    // audWaitIdle takes queueLock while it holds eventLock. No path may take eventLock while
    // holding queueLock, or the two could deadlock.
    std::mutex queueLock;
    std::mutex eventLock;
    std::condition_variable event;
    bool eventFlag = false;  // guarded by eventLock
    bool busy = false;       // a drain is under way; guarded by eventLock
    std::condition_variable idle;
    bool started = false;
    std::atomic<bool> stop{false};
};

AudCommandQueue& queue() {
    static AudCommandQueue* q = new AudCommandQueue;
    return *q;
}

void* takeCommand() {
    AudCommandQueue& q = queue();
    std::lock_guard lock(q.queueLock);
    if (q.count == 0) return nullptr;
    void* block = q.blocks[q.head];
    q.head = (q.head + 1) % AUD_SLAB_BLOCKS;
    --q.count;
    return block;
}

void audCommandHandlerThreadEntry() {
    if (!audWaveJoinRealtime("Audio"))
        XLOGW(kLogModule, "AvSetMmThreadCharacteristics failed for %s. Err = %d\n", __func__, errno);
    AudCommandQueue& q = queue();
    while (!q.stop) {
        {
            std::unique_lock lock(q.eventLock);
            q.event.wait(lock, [&q] { return q.eventFlag; });
            // The flag is cleared and `busy` set under one lock, so audWaitIdle cannot find both
            // false between the wake-up and the drain. A command queued later either joins this
            // drain or sets the flag for another pass.
            q.eventFlag = false;
            q.busy = true;
        }
        while (void* block = takeCommand()) {
            audHandleCommand(*static_cast<const AudCommand*>(block));
            audSlabFree(block);
        }
        std::lock_guard lock(q.eventLock);
        q.busy = false;
        // A set flag means another pass follows, and that one notifies when it is done.
        if (!q.eventFlag) q.idle.notify_all();
    }
}

void audEnqueueCommand() {
    AudGlobal& g = aud();
    uint8_t* shared;
    {
        std::lock_guard lock(g.lock);
        shared = g.released ? nullptr : static_cast<uint8_t*>(g.shared);
    }
    AudCommandQueue& q = queue();
    if (shared != nullptr) {
        // A stream command with 8 payload bytes takes 8 + 16 = 24 bytes of a 64-byte block.
        uint32_t n = audGetU32(shared + AUD_OFF_COMMAND + 8) + 16;  // wraps as the guest's 32 bits do
        // Without a block the command is dropped. The event is still set, and the thread then
        // finds nothing new and waits again.
        if (void* block = audSlabAlloc(n)) {
            std::memcpy(block, shared + AUD_OFF_COMMAND, n);
            std::lock_guard lock(q.queueLock);
            q.blocks[(q.head + q.count) % AUD_SLAB_BLOCKS] = block;
            ++q.count;
        }
    }
    {
        std::lock_guard lock(q.eventLock);
        q.eventFlag = true;
    }
    q.event.notify_one();
}

void acknowledge() {
    AudGlobal& g = aud();
    std::unique_lock lock(g.lock);
    if (g.machine == nullptr || g.deviceIndex < 0) return;
    vmmgrIrqAcknowledge(g.irq, lock, *g.machine, static_cast<uint64_t>(g.deviceIndex));
}

// Pointers already handed out, such as the playback side's ringBase, keep the old address until
// that side is initialised again.
void mapShared(uint64_t guestPhysical) {
    AudGlobal& g = aud();
    if (g.machine == nullptr) return;
    void* p = g.machine->mapGuestMemory(static_cast<uint64_t>(g.deviceIndex), guestPhysical, AUD_SHARED_SIZE);
    // Without a host address the device keeps the area it has.
    if (p == nullptr) {
        XLOGW(kLogModule, "%s: guest memory at %#llx cannot be mapped; the shared area stays where it is", __func__,
              static_cast<unsigned long long>(guestPhysical));
        return;
    }
    std::lock_guard lock(g.lock);
    g.shared = p;
}

// The lock covers reading the pointer, not its use afterwards. That is why audPciRelease ends the
// streams before it unmaps the area.
uint8_t* sharedArea() {
    AudGlobal& g = aud();
    std::lock_guard lock(g.lock);
    return g.released ? nullptr : static_cast<uint8_t*>(g.shared);
}

}  // namespace

// Two wave errors share XERR_INVAL and an unlisted code becomes XERR_NOENT, so the result does not
// always tell the exact cause.
int audMapMmResult(uint32_t result) {
    switch (result) {
        case AUD_MM_NOERROR: return 0;
        case AUD_MM_BADDEVICEID: return XERR_NXIO;
        case AUD_MM_ALLOCATED: return XERR_BUSY;
        case AUD_MM_NODRIVER: return XERR_NODEV;
        case AUD_MM_NOMEM: return XERR_NOMEM;
        case AUD_MM_BADFORMAT:
        case AUD_MM_SYNC: return XERR_INVAL;
        default: return XERR_NOENT;
    }
}

// The pool comes first because the thread returns blocks to it. A second call finds `started` set
// and adds no second thread, which would let commands overtake each other.
bool audStartCommandHandler() {
    if (!audSlabInit()) return false;
    AudCommandQueue& q = queue();
    std::lock_guard lock(q.eventLock);
    if (!q.started) {
        q.stop = false;
        std::thread(audCommandHandlerThreadEntry).detach();
        q.started = true;
    }
    return true;
}

void audDeviceAttach(VmmgrMachine* machine) {
    AudGlobal& g = aud();
    VmmgrDeviceDesc desc;
    desc.kind = VMMGR_DEVICE_PCI;
    desc.name = "tvxaudio";
    desc.description = "Tarvix Audio Device";
    desc.pciId = kPciId;
    desc.regions.push_back(VmmgrDeviceRegion{0, 1, AUD_REGISTER_WINDOW, nullptr, nullptr});
    desc.regions.push_back(VmmgrDeviceRegion{1, 0, AUD_SHARED_SIZE, &g.shared, nullptr});
    desc.read = audPciRead;
    desc.write = audPciWrite;
    desc.release = audPciRelease;
    std::lock_guard lock(g.lock);
    // Cleared before the append: the descriptor carries this field's address, and clearing it
    // later could wipe a pointer the host has stored there.
    g.shared = nullptr;
    g.released = false;
    g.irq.pending = false;
    g.deviceIndex = static_cast<int64_t>(vmmgrAppendDevice(*machine, desc));
    g.machine = machine;
}

int audPciRead(int64_t offset, void* value, uint32_t size) {
    XLOGW(kLogModule, "%s: Unexpected read. Offset %lld, pVal %p, size %u", __func__, static_cast<long long>(offset),
          value, size);
    return XERR_INVAL;
}

// Submit and acknowledge act on the write itself; only the map register looks at the value, a
// 64-bit guest physical address. An unknown offset is logged and still returns 0.
int audPciWrite(int64_t offset, const void* value, uint32_t) {
    switch (offset) {
        case AUD_REG_SUBMIT: audEnqueueCommand(); break;
        case AUD_REG_ACKNOWLEDGE: acknowledge(); break;
        case AUD_REG_MAP: {
            uint64_t address = 0;
            if (value != nullptr) std::memcpy(&address, value, sizeof address);
            mapShared(address);
            break;
        }
        default:
            XLOGE(kLogModule, "%s: Cannot write IOMEM. Unknown offset %ld", __func__, static_cast<long>(offset));
            break;
    }
    return 0;
}

void audPciRelease(uint64_t value) {
    AudGlobal& g = aud();
    {
        // This comes first so that a thread waiting in audRaiseInterrupt wakes and leaves, and
        // sharedArea returns null from here on. An init command that runs late then gets no
        // pointer into the area.
        std::lock_guard lock(g.lock);
        g.released = true;
        g.irq.idle.notify_all();
    }
    // The streams stop touching the rings before the area goes.
    audPlaybackRelease();
    audCaptureRelease();
    void* shared;
    {
        std::lock_guard lock(g.lock);
        shared = g.shared;
        g.shared = nullptr;
    }
    if (shared != nullptr && g.machine != nullptr)
        g.machine->unmapGuestMemory(static_cast<uint64_t>(g.deviceIndex), shared, value);
    XLOGI(kLogModule, "%s: device released", __func__);
}

// The block behind `command` returns to the pool after this call, so no handler may keep a pointer
// to the payload. The handlers' results are dropped here.
void audHandleCommand(const AudCommand& command) {
    uint32_t type = command.type;
    uint32_t size = command.size;
    const uint8_t* payload = reinterpret_cast<const uint8_t*>(&command) + AUD_COMMAND_HEADER;
    // Both config commands carry seven 32-bit words, passed on in payload order. With a wrong
    // length nothing is applied and the earlier configuration stays.
    auto config = [&](int (*apply)(int, int, int, int, int, int, int)) {
        if (size != sizeof(AudPcmConfig)) {
            XLOGE(kLogModule, "bad command params. cmd = %d len = %d", static_cast<int>(type), static_cast<int>(size));
            return;
        }
        uint32_t w[7];
        for (int i = 0; i < 7; ++i) w[i] = audGetU32(payload + 4 * i);
        apply(static_cast<int>(w[0]), static_cast<int>(w[1]), static_cast<int>(w[2]), static_cast<int>(w[3]),
              static_cast<int>(w[4]), static_cast<int>(w[5]), static_cast<int>(w[6]));
    };
    switch (type) {
        case AUD_CMD_PLAYBACK_INIT: audPlaybackInit(); break;
        // Accepted without action, so they do not end in the unknown-command warning.
        case 2:
        case 9: break;
        case AUD_CMD_PLAYBACK_CONFIG: config(audPlaybackConfig); break;
        case AUD_CMD_PLAYBACK_START: audPlaybackStart(); break;
        case AUD_CMD_PLAYBACK_STOP: audPlaybackStopCommand(); break;
        case AUD_CMD_PLAYBACK_STREAM:
            if (size != 8) {
                XLOGE(kLogModule, "bad command params. cmd = %d len = %d", static_cast<int>(type),
                      static_cast<int>(size));
                break;
            }
            audPlaybackStream(static_cast<int>(audGetU32(payload)));
            break;
        case AUD_CMD_CAPTURE_INIT: audCaptureInit(); break;
        case AUD_CMD_CAPTURE_CONFIG: config(audCaptureConfig); break;
        case AUD_CMD_CAPTURE_START: audCaptureStart(); break;
        case AUD_CMD_CAPTURE_STOP: audCaptureStop(); break;
        default: XLOGW(kLogModule, "Unknown command %d", static_cast<int>(type)); break;
    }
}

void audRaiseInterrupt(uint32_t cause) {
    AudGlobal& g = aud();
    std::unique_lock lock(g.lock);
    // One interrupt is outstanding at a time, so a new cause does not replace one that is still
    // pending. The caller can block here until the guest acknowledges, so it should hold no lock
    // that the command thread needs.
    g.irq.idle.wait(lock, [&g] { return !g.irq.pending || g.released; });
    if (g.released || g.shared == nullptr || g.machine == nullptr) return;
    uint8_t* shared = static_cast<uint8_t*>(g.shared);
    vmmgrIrqRaise(g.irq, lock, *g.machine, static_cast<uint64_t>(g.deviceIndex),
                  [shared, cause] { audStoreShared(shared + AUD_OFF_CAUSE, cause); });
}

// Nothing is allocated: the size is only checked against the ring, and each call returns the same
// fixed place in the shared area. There is nothing to free.
void* audAllocShmemCaptureBuffer(uint32_t size) {
    if (size > AUD_RING_SIZE) {
        XLOGE(kLogModule, "%s: Failed to alloc capture buffer of size %d\n", __func__, static_cast<int>(size));
        return nullptr;
    }
    uint8_t* shared = sharedArea();
    return shared != nullptr ? shared + AUD_OFF_CAPTURE_RING : nullptr;
}

void* audAllocShmemPlaybackBuffer(uint32_t size) {
    if (size > AUD_RING_SIZE) {
        XLOGE(kLogModule, "%s: Failed to alloc playback buffer of size %d\n", __func__, static_cast<int>(size));
        return nullptr;
    }
    uint8_t* shared = sharedArea();
    return shared != nullptr ? shared + AUD_OFF_PLAYBACK_RING : nullptr;
}

uint32_t* audCaptureCounter() {
    uint8_t* shared = sharedArea();
    return shared != nullptr ? reinterpret_cast<uint32_t*>(shared + AUD_OFF_CAPTURE_COUNTER) : nullptr;
}

uint32_t* audPlaybackCounter() {
    uint8_t* shared = sharedArea();
    return shared != nullptr ? reinterpret_cast<uint32_t*>(shared + AUD_OFF_PLAYBACK_COUNTER) : nullptr;
}

void AudPeriodSync::periodDone(void* header) {
    int left = --inFlight;
    // The count goes up before the thread is woken, so a guest that reads it after the resulting
    // interrupt finds this period included.
    if (uint32_t* c = counter.load()) audAddShared(c, 1);
    if (left <= 0) {
        // The drain's waiter checks `inFlight` under the lock: taking it here meets a waiter about to wait.
        std::lock_guard lock(wakeLock);
        drained.notify_all();
    }
    // Only the change from 0 to 1 notifies. Three periods that end before the thread runs add 3 to
    // the counter but cause one wake-up.
    if (wakeFlag.exchange(1) == 0) wakeFlag.notify_one();
    audSlabFree(header);
}

// The exchange reads and clears the flag in one step, so a period that ends right after it sets
// the flag again and is not lost.
void AudPeriodSync::waitWake() {
    while (wakeFlag.exchange(0) == 0) wakeFlag.wait(0);
}

// The condition is tested before any waiting, so with nothing in flight this returns true at once.
bool AudPeriodSync::waitDrained(std::chrono::milliseconds limit) {
    std::unique_lock lock(wakeLock);
    return drained.wait_for(lock, limit, [this] { return inFlight <= 0; });
}

// Must not be called from a command handler: `busy` stays true while commands run, so the wait
// could only time out.
bool audWaitIdle(int timeoutMs) {
    AudCommandQueue& q = queue();
    std::unique_lock lock(q.eventLock);
    return q.idle.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&q] {
        std::lock_guard ql(q.queueLock);
        // The count covers the moment when a command is already queued but its flag is not yet
        // set.
        return !q.eventFlag && !q.busy && q.count == 0;
    });
}
