#include "guest/GuestGfx.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "guest/GuestBus.h"
#include "xpl/Xspin.h"

namespace {

// The device's layout as the guest knows it.
constexpr int64_t kRegDoorbell = 0;
constexpr int64_t kRegAcknowledge = 8;
constexpr uint32_t kEntry = 16;
constexpr uint32_t kEntryLength = 4;
constexpr uint32_t kEntryStatus = 8;
constexpr uint32_t kInterruptCid = 2160;
constexpr int32_t kConnect = 1;
constexpr int32_t kClose = 2;
constexpr int32_t kWrite = 3;
constexpr int32_t kRead = 4;
constexpr uint32_t kSmall = 0x40000;
constexpr uint32_t kBig = 0x400000;
constexpr int kSmallCids = 127;
constexpr uint32_t kInfo = 256;

// Pipe header.
constexpr uint32_t kHeader = 8192;
constexpr uint32_t kPage = 4096;
constexpr uint32_t kLock = 0;
constexpr uint32_t kGuestState = 1;
constexpr uint32_t kHostState = 2;
constexpr uint32_t kBatch = 3;
constexpr uint32_t kReadIndex = 4;
constexpr uint32_t kWriteIndex = 8;
constexpr uint32_t kPageLengths = 12;
constexpr uint8_t kFree = 0x55;
constexpr uint8_t kHeld = 0xAA;
constexpr uint8_t kHostSleeping = 2;
constexpr uint8_t kHostMore = 3;
constexpr uint8_t kGuestIdle = 0;
constexpr uint8_t kGuestWaitsTake = 2;
constexpr uint8_t kGuestWaitsData = 3;

constexpr int kInval = 22;
constexpr int kNoDev = 19;
constexpr int kClosed = 104;
constexpr int kTimedOut = 110;

uint8_t ld8(const uint8_t* at) {
    return std::atomic_ref<uint8_t>(*const_cast<uint8_t*>(at)).load(std::memory_order_acquire);
}
void st8(uint8_t* at, uint8_t v) { std::atomic_ref<uint8_t>(*at).store(v, std::memory_order_release); }
int32_t ld32(const uint8_t* at) {
    return std::atomic_ref<int32_t>(*reinterpret_cast<int32_t*>(const_cast<uint8_t*>(at)))
        .load(std::memory_order_acquire);
}
void st32(uint8_t* at, int32_t v) {
    std::atomic_ref<int32_t>(*reinterpret_cast<int32_t*>(at)).store(v, std::memory_order_release);
}

uint32_t pageCountOf(uint32_t slotSize) { return (slotSize - kHeader) / kPage; }

// Stream-mode bytes into the slot. A message larger than the slot the host
// copies out chunk by chunk on its own processor, whose cached copies of the
// slot every cached store of the next chunk would first have to invalidate:
// such chunks (`outward`) go with streaming stores straight past the caches,
// ordered before the doorbell by the fence at the end. A smaller message the
// host may read where it is, so it stays in the cache.
constexpr size_t kStreamStores = 0x10000;

void copyToSlot(uint8_t* dst, const uint8_t* src, size_t n, bool outward) {
#if defined(__SSE2__)
    if (outward && n >= kStreamStores) {
        size_t head = (16 - reinterpret_cast<uintptr_t>(dst) % 16) % 16;
        std::memcpy(dst, src, head);
        size_t at = head;
        for (; at + 64 <= n; at += 64) {
            const auto* from = reinterpret_cast<const __m128i*>(src + at);
            auto* to = reinterpret_cast<__m128i*>(dst + at);
            __m128i a = _mm_loadu_si128(from);
            __m128i b = _mm_loadu_si128(from + 1);
            __m128i c = _mm_loadu_si128(from + 2);
            __m128i d = _mm_loadu_si128(from + 3);
            _mm_stream_si128(to, a);
            _mm_stream_si128(to + 1, b);
            _mm_stream_si128(to + 2, c);
            _mm_stream_si128(to + 3, d);
        }
        std::memcpy(dst + at, src + at, n - at);
        _mm_sfence();
        return;
    }
#else
    (void)outward;
#endif
    std::memcpy(dst, src, n);
}

}  // namespace

GuestGfx::~GuestGfx() { close(); }

int GuestGfx::open(uint64_t device) {
    close();
    std::span<uint8_t> r1 = guestRegion(device, 1);
    std::span<uint8_t> r2 = guestRegion(device, 2);
    if (r1.size() < kSmall || r2.size() < kBig * 8) return kNoDev;
    device_ = device;
    control_ = r1;
    big_ = r2;
    {
        std::lock_guard lock(mutex_);
        std::fill(std::begin(irqs_), std::end(irqs_), 0);
        for (auto& n : irqsSeen_) n.store(0, std::memory_order_relaxed);
        for (Conn& c : conns_) c = Conn{};
    }
    int rc = guestSetIrqHandler(device, onInterrupt, this);
    if (rc != 0) return rc;
    // On one processor the host cannot answer while the writer spins.
    cpu_set_t cpus;
    spin_ = sched_getaffinity(0, sizeof cpus, &cpus) == 0 && CPU_COUNT(&cpus) > 1;
    opened_ = true;
    return 0;
}

void GuestGfx::close() {
    if (!opened_) return;
    guestSetIrqHandler(device_, nullptr, nullptr);
    opened_ = false;
}

void GuestGfx::onInterrupt(void* self) { static_cast<GuestGfx*>(self)->handleInterrupt(); }

void GuestGfx::handleInterrupt() {
    {
        std::lock_guard lock(mutex_);
        ++handling_;
    }
    int32_t cid = ld32(control_.data() + kInterruptCid);
    guestMmioWrite(device_, kRegAcknowledge, 4, static_cast<uint32_t>(cid));
    std::unique_lock lock(mutex_);
    if (cid >= 0 && cid < kCids) {
        ++irqs_[cid];
        irqsSeen_[cid].store(irqs_[cid], std::memory_order_release);
        // A writer's whole chunks go out from here, on the vCPU the request
        // came to, as a guest's driver answers in its interrupt path: the
        // writer is not woken for each one.
        sendPendingChunks(cid, conns_[cid], lock);
    }
    --handling_;
    changed_.notify_all();
}

// With mutex_ held: answers every request of the host not answered yet with
// the next whole chunk, unless the other side is sending one already (it then
// sees the request when it is done).
void GuestGfx::sendPendingChunks(int cid, Conn& c, std::unique_lock<std::mutex>& lock) {
    const size_t chunk = slotSize(cid);
    while (c.chunksLeft != 0 && !c.sending && irqs_[cid] > c.answered) {
        const uint8_t* src = c.chunks;
        c.sending = true;
        lock.unlock();
        copyToSlot(slot(cid).data(), src, chunk, true);
        int rc = ring(cid, kWrite, static_cast<int32_t>(chunk));
        lock.lock();
        c.sending = false;
        ++c.answered;
        if (rc != 0) {
            c.chunkError = rc;
            c.chunksLeft = 0;
        } else {
            c.chunks += chunk;
            c.chunksLeft -= chunk;
        }
        changed_.notify_all();
    }
}

// An interrupt the host raised before now is counted once the line is low and
// no handler call is between its start and its count. A call still queued
// keeps the line high, since only its acknowledgement lowers it.
bool GuestGfx::settle(std::chrono::milliseconds wait) {
    auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (guestIrqLevel(device_) == 0) {
            std::lock_guard lock(mutex_);
            if (handling_ == 0) return true;
        }
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

std::string GuestGfx::infoText(std::string_view name, bool pipe) {
    char text[kInfo];
    std::snprintf(text, sizeof text, "%.*s (pid %d, tid %d) 0 0 %d", static_cast<int>(name.size()), name.data(), 1200,
                  1201, pipe ? 1 : 0);
    return text;
}

std::span<uint8_t> GuestGfx::slot(int cid) const {
    if (cid < 0 || cid >= kCids) return {};
    if (cid < kSmallCids) {
        uint64_t at = uint64_t{kSmall} * (cid + 1);
        if (at + kSmall > control_.size()) return {};
        return control_.subspan(at, kSmall);
    }
    return big_.subspan(uint64_t{kBig} * (cid - kSmallCids), kBig);
}

int GuestGfx::ring(int cid, int32_t command, int32_t length) {
    uint8_t* entry = control_.data() + kEntry * static_cast<uint32_t>(cid);
    if (cid >= 0 && cid < kCids) {
        st32(entry, command);
        st32(entry + kEntryLength, length);
    }
    // The doorbell traps on the vCPU the ringing code runs on.
    return guestMmioWrite(device_, kRegDoorbell, 4, static_cast<uint32_t>(cid), GUEST_ON_CALLER);
}

int32_t GuestGfx::status(int cid) const { return ld32(control_.data() + kEntry * cid + kEntryStatus); }

uint64_t GuestGfx::interrupts(int cid) const {
    std::lock_guard lock(mutex_);
    return irqs_[cid];
}

bool GuestGfx::waitInterrupts(int cid, uint64_t count, std::chrono::milliseconds wait) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, wait, [&] { return irqs_[cid] >= count; });
}

uint64_t GuestGfx::answered(int cid) const { return conns_[cid].answered; }
bool GuestGfx::pipeMode(int cid) const { return conns_[cid].pipe; }

int GuestGfx::connect(int cid, bool pipe, std::string_view name, std::chrono::milliseconds wait) {
    return connectRaw(cid, infoText(name, pipe), pipe, wait);
}

int GuestGfx::connectRaw(int cid, std::string_view info, bool expectPipe, std::chrono::milliseconds wait) {
    if (cid < 0 || cid >= kCids || slot(cid).empty()) return kInval;
    Conn& c = conns_[cid];
    {
        // The interrupt handler looks at the record under the lock, also for
        // a late interrupt of the cid's earlier socket.
        std::lock_guard lock(mutex_);
        c = Conn{};
    }
    // The cid's earlier socket may have raised just before its close, with the
    // handler's call still on its way: counted after the baseline, it would pass
    // for the new socket's first request (and a pipe header would be read before
    // the host set it up).
    settle(wait);
    uint64_t before = interrupts(cid);
    int rc = ring(cid, kConnect, 0);
    if (rc != 0) return rc;
    if (status(cid) != 0) return kInval;
    c.open = true;
    c.answered = before;
    // The host's handshake asks for the first chunk.
    if (!waitInterrupts(cid, before + 1, wait)) return kTimedOut;
    std::span<uint8_t> s = slot(cid);
    std::memset(s.data(), 0, kInfo);
    std::memcpy(s.data(), info.data(), std::min<size_t>(info.size(), kInfo));
    ++c.answered;
    rc = ring(cid, kWrite, static_cast<int32_t>(kInfo));
    if (rc != 0) return rc;
    if (!expectPipe) return 0;
    // In pipe mode the handshake raises once more, with the header set up.
    if (!waitInterrupts(cid, c.answered + 1, wait)) return kTimedOut;
    // The host's renderer may already hold the lock for its first peek; either
    // value shows the header was set up.
    if (const uint8_t lock = ld8(s.data() + kLock); lock != kFree && lock != kHeld) return kInval;
    c.pipe = true;
    c.writeIndex = 0;
    return 0;
}

int GuestGfx::disconnect(int cid) {
    int rc = ring(cid, kClose, 0);
    if (cid >= 0 && cid < kCids) conns_[cid].open = false;
    if (rc != 0) return rc;
    return status(cid);
}

int GuestGfx::write(int cid, std::span<const uint8_t> data) {
    if (cid < 0 || cid >= kCids || !conns_[cid].open) return kClosed;
    Conn& c = conns_[cid];
    return c.pipe ? pipeWrite(cid, c, data) : streamWrite(cid, c, data);
}

int GuestGfx::flush(int cid) {
    if (cid < 0 || cid >= kCids || !conns_[cid].open) return kClosed;
    Conn& c = conns_[cid];
    return c.pipe ? pipeFlush(cid, c) : streamFlush(cid, c);
}

int GuestGfx::read(int cid, std::span<uint8_t> out) {
    if (cid < 0 || cid >= kCids || !conns_[cid].open) return kClosed;
    Conn& c = conns_[cid];
    int rc = flush(cid);
    if (rc != 0) return rc;
    rc = c.pipe ? pipeRead(cid, c, out.size()) : streamRead(cid, c, out.size());
    if (rc != 0) return rc;
    std::copy_n(c.rx.begin(), out.size(), out.begin());
    c.rx.erase(c.rx.begin(), c.rx.begin() + static_cast<std::ptrdiff_t>(out.size()));
    return 0;
}

// Stream mode: each interrupt is the host asking for exactly one data
// command; after a read command the next interrupt also brings the chunk.
int GuestGfx::waitToken(int cid, Conn& c) {
    spinForInterrupts(cid, c.answered + 1);
    if (!waitInterrupts(cid, c.answered + 1, timeout)) return kTimedOut;
    if (c.awaitingReply) {
        std::span<uint8_t> s = slot(cid);
        int32_t n = ld32(control_.data() + kEntry * cid + kEntryLength);
        n = std::clamp<int32_t>(n, 0, static_cast<int32_t>(s.size()));
        c.rx.insert(c.rx.end(), s.begin(), s.begin() + n);
        c.awaitingReply = false;
    }
    return 0;
}

// The host asks again within microseconds of its last answer when it only
// takes the bytes: a short spin (yielding, so that on one processor the host
// runs meanwhile) spares the writer a sleep and its wake-up; a slower host
// finds it asleep as before.
void GuestGfx::spinForInterrupts(int cid, uint64_t count) const {
    if (!spin_) return;
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(50);
    for (int i = 1; irqsSeen_[cid].load(std::memory_order_acquire) < count; ++i) {
        if (i % 64 != 0) {
            xplCpuPause();
            continue;
        }
        if (std::chrono::steady_clock::now() > until) return;
        std::this_thread::yield();
    }
}

// Once the host asked, the slot is the guest's until its data command: bytes
// go there directly, and a full slot goes out as one chunk.
int GuestGfx::streamWrite(int cid, Conn& c, std::span<const uint8_t> data) {
    std::span<uint8_t> s = slot(cid);
    size_t done = 0;
    while (done < data.size()) {
        if (!c.holding && data.size() - done >= s.size()) {
            size_t sent = 0;
            int rc = sendChunks(cid, c, data.subspan(done, (data.size() - done) / s.size() * s.size()), &sent);
            done += sent;
            if (rc != 0) return rc;
            continue;
        }
        if (!c.holding) {
            int rc = waitToken(cid, c);
            if (rc != 0) return rc;
            c.holding = true;
            c.filled = 0;
        }
        size_t n = std::min(s.size() - c.filled, data.size() - done);
        copyToSlot(s.data() + c.filled, data.data() + done, n, data.size() > s.size());
        c.filled += static_cast<uint32_t>(n);
        done += n;
        if (c.filled == s.size()) {
            int rc = streamFlush(cid, c);
            if (rc != 0) return rc;
        }
    }
    return 0;
}

// Whole chunks, one per request of the host: each from the interrupt handler
// when the request comes while this waits, from here when it came before.
int GuestGfx::sendChunks(int cid, Conn& c, std::span<const uint8_t> data, size_t* sent) {
    std::unique_lock lock(mutex_);
    c.chunks = data.data();
    c.chunksLeft = data.size();
    c.chunkError = 0;
    for (;;) {
        sendPendingChunks(cid, c, lock);
        if (c.chunksLeft == 0) break;
        const size_t left = c.chunksLeft;
        bool moved = changed_.wait_for(lock, timeout,
                                       [&] { return c.chunksLeft != left || (!c.sending && irqs_[cid] > c.answered); });
        if (!moved) {
            changed_.wait(lock, [&] { return !c.sending; });  // a chunk being copied is sent whole
            if (c.chunksLeft != 0) {
                c.chunksLeft = 0;
                *sent = static_cast<size_t>(c.chunks - data.data());
                return kTimedOut;
            }
        }
    }
    *sent = static_cast<size_t>(c.chunks - data.data());
    return c.chunkError;
}

int GuestGfx::streamFlush(int cid, Conn& c) {
    if (!c.holding) return 0;
    const uint32_t n = c.filled;
    c.holding = false;
    c.filled = 0;
    ++c.answered;
    return ring(cid, kWrite, static_cast<int32_t>(n));
}

int GuestGfx::streamRead(int cid, Conn& c, size_t need) {
    for (;;) {
        int rc = waitToken(cid, c);
        if (rc != 0) return rc;
        if (c.rx.size() >= need) return 0;
        ++c.answered;
        c.awaitingReply = true;
        rc = ring(cid, kRead, 0);
        if (rc != 0) return rc;
    }
}

bool GuestGfx::pipeLock(int cid) {
    uint8_t* lock = slot(cid).data() + kLock;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (int i = 0;; ++i) {
        uint8_t old = std::atomic_ref<uint8_t>(*lock).exchange(kHeld, std::memory_order_acq_rel);
        if (old == kFree) return true;
        if (old != kHeld) return false;
        if (i > 1000) {
            std::this_thread::yield();
            // A lock the host never gives back (or a header spoilt by a test).
            if (i % 1024 == 0 && std::chrono::steady_clock::now() > deadline) return false;
        }
    }
}

void GuestGfx::pipeUnlock(int cid) {
    std::atomic_ref<uint8_t>(*(slot(cid).data() + kLock)).exchange(kFree, std::memory_order_acq_rel);
}

// A sleeping host is woken by one doorbell; the guest marks it awake itself
// so that no sleep is rung twice (a second doorbell would wake a later wait).
void GuestGfx::wakeHostIfSleeping(int cid) {
    uint8_t* h = slot(cid).data();
    if (!pipeLock(cid)) return;
    bool sleeping = ld8(h + kHostState) == kHostSleeping;
    if (sleeping) st8(h + kHostState, 0);
    pipeUnlock(cid);
    if (sleeping) ring(cid, kWrite, 0);
}

bool GuestGfx::sleepOn(int cid, uint64_t seen, std::chrono::microseconds wait) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, wait, [&] { return irqs_[cid] > seen; });
}

int GuestGfx::pipeWrite(int cid, Conn& c, std::span<const uint8_t> data) {
    uint8_t* h = slot(cid).data();
    uint32_t count = pageCountOf(slotSize(cid));
    auto deadline = std::chrono::steady_clock::now() + timeout;
    size_t done = 0;
    // Pages are published 64 at a time, the first few at once: a host that
    // polls for them starts taking them while the rest are copied.
    uint32_t step = 4;
    while (done < data.size()) {
        uint32_t r = static_cast<uint32_t>(ld32(h + kReadIndex));
        if (c.writeIndex - r >= count) {
            // The ring is full: a host that is taking pages frees some soon.
            auto spinUntil = std::chrono::steady_clock::now() + std::chrono::microseconds(50);
            while (c.writeIndex - r >= count && std::chrono::steady_clock::now() < spinUntil) {
                std::this_thread::yield();
                r = static_cast<uint32_t>(ld32(h + kReadIndex));
            }
            if (c.writeIndex - r < count) continue;
            // Still full: sleep until the host took pages.
            uint64_t seen = interrupts(cid);
            if (!pipeLock(cid)) return kClosed;
            r = static_cast<uint32_t>(ld32(h + kReadIndex));
            bool full = c.writeIndex - r >= count;
            if (full) st8(h + kGuestState, kGuestWaitsTake);
            pipeUnlock(cid);
            if (full) {
                wakeHostIfSleeping(cid);
                sleepOn(cid, seen, std::chrono::microseconds(500));
                if (std::chrono::steady_clock::now() > deadline) return kTimedOut;
            }
            continue;
        }
        if (ld8(h + kGuestState) == kGuestWaitsTake) {
            if (!pipeLock(cid)) return kClosed;
            if (ld8(h + kGuestState) == kGuestWaitsTake) st8(h + kGuestState, kGuestIdle);
            pipeUnlock(cid);
        }
        // Fill every free page, publishing them in steps.
        uint32_t w = c.writeIndex;
        while (done < data.size() && w - r < count) {
            uint32_t p = w % count;
            uint32_t n = static_cast<uint32_t>(std::min<size_t>(kPage, data.size() - done));
            std::memcpy(h + kHeader + uint64_t{kPage} * p, data.data() + done, n);
            st32(h + kPageLengths + 4 * p, static_cast<int32_t>(n));
            done += n;
            ++w;
            if (w - c.writeIndex == step) {
                st32(h + kWriteIndex, static_cast<int32_t>(w));
                c.writeIndex = w;
                step = 64;
                if (ld8(h + kHostState) == kHostSleeping) wakeHostIfSleeping(cid);
            }
        }
        // Publish only pages not published yet: once the last page is out
        // the host may take them all and start its answer, which resets the
        // indices; a second store of the same index would then overwrite
        // the answer's page count.
        if (w == c.writeIndex) continue;
        st32(h + kWriteIndex, static_cast<int32_t>(w));
        c.writeIndex = w;
        if (ld8(h + kHostState) == kHostSleeping) wakeHostIfSleeping(cid);
    }
    return 0;
}

// The host takes the last pages within microseconds of their publishing: the
// wait spins first (without the lock, whose cache line the host's read index
// shares) and sleeps only when the host is slow.
int GuestGfx::pipeFlush(int cid, Conn& c) {
    uint8_t* h = slot(cid).data();
    const auto start = std::chrono::steady_clock::now();
    const auto spinUntil = start + std::chrono::microseconds(200);
    const auto deadline = start + timeout;
    for (int i = 0;; ++i) {
        uint32_t r = static_cast<uint32_t>(ld32(h + kReadIndex));
        if (r == c.writeIndex || ld8(h + kBatch) == 1) return 0;
        if (ld8(h + kHostState) == kHostSleeping) wakeHostIfSleeping(cid);
        if (i % 64 != 63 || std::chrono::steady_clock::now() < spinUntil) {
            xplCpuPause();
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
            if (std::chrono::steady_clock::now() > deadline) return kTimedOut;
        }
    }
}

int GuestGfx::pipeRead(int cid, Conn& c, size_t need) {
    uint8_t* h = slot(cid).data();
    uint32_t count = pageCountOf(slotSize(cid));
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (c.rx.size() < need) {
        if (ld8(h + kBatch) == 1) {
            uint32_t pages = static_cast<uint32_t>(ld32(h + kWriteIndex));
            if (pages == 0 || pages > count) return kInval;
            for (uint32_t p = 0; p < pages; ++p) {
                int32_t n = p + 1 == pages ? ld32(h + kPageLengths + 4 * p) : static_cast<int32_t>(kPage);
                n = std::clamp<int32_t>(n, 0, static_cast<int32_t>(kPage));
                const uint8_t* src = h + kHeader + uint64_t{kPage} * p;
                c.rx.insert(c.rx.end(), src, src + n);
            }
            // Taken: the indices meet, so the host sees no pages of ours.
            st32(h + kReadIndex, static_cast<int32_t>(pages));
            c.writeIndex = pages;
            st8(h + kBatch, 0);
            if (!pipeLock(cid)) return kClosed;
            st8(h + kGuestState, kGuestIdle);
            uint8_t hs = ld8(h + kHostState);
            if (hs == kHostSleeping) st8(h + kHostState, 0);
            pipeUnlock(cid);
            if (hs == kHostSleeping || hs == kHostMore) ring(cid, kWrite, 0);
            continue;
        }
        uint64_t seen = interrupts(cid);
        if (!pipeLock(cid)) return kClosed;
        bool batch = ld8(h + kBatch) == 1;
        uint8_t hs = ld8(h + kHostState);
        if (!batch) {
            st8(h + kGuestState, kGuestWaitsData);
            if (hs == kHostSleeping) st8(h + kHostState, 0);
        }
        pipeUnlock(cid);
        if (batch) continue;
        if (hs == kHostSleeping) ring(cid, kWrite, 0);
        sleepOn(cid, seen, std::chrono::microseconds(500));
        if (std::chrono::steady_clock::now() > deadline) {
            if (pipeLock(cid)) {
                st8(h + kGuestState, kGuestIdle);
                pipeUnlock(cid);
            }
            return kTimedOut;
        }
    }
    if (pipeLock(cid)) {
        st8(h + kGuestState, kGuestIdle);
        pipeUnlock(cid);
    }
    return 0;
}
