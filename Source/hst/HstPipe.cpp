// Pipe mode: the slot becomes an 8 KiB header and a ring of 4 KiB pages. A
// side is woken (interrupt or doorbell) only when its state byte says it sleeps.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "hst/HstInt.h"
#include "xpl/Xpl.h"
#include "xpl/Xspin.h"

namespace {

// Moves a stream's bytes both ways through one ring of pages in the slot. Outgoing data is staged
// by hppAlloc, in the ring's pages while it fits and in a heap buffer beyond that, and hppFlush
// publishes it batch by batch. hppPeek flushes first, since both directions use the same pages and
// indices, then copies the guest's pages into the gather buffer; hppRecv takes bytes from there.
// The state bytes are set under the header's lock before a side sleeps, and hppSetup must have
// succeeded before the rest is used.
constexpr int kLogModule = XLOG_MODULE_HST;
constexpr int32_t kGatherStep = 0x80000;
// 128 KiB: once the gather buffer is filled past this and the request is met, a peek stops
// draining the ring.
constexpr int32_t kGatherEnough = 0x20000;
constexpr int kSpins = 100000;
constexpr int64_t kFlushPollUs = 20;
constexpr int64_t kPeekPollUs = 30;

enum HostState : uint8_t { HOST_IDLE = 0, HOST_FILLING = 1, HOST_SLEEPING = 2, HOST_MORE = 3 };
// State 0 has no name here, but hppPeek writes it when it wakes a guest in GUEST_WAITS_TAKE.
enum GuestState : uint8_t { GUEST_BUSY = 1, GUEST_WAITS_TAKE = 2, GUEST_WAITS_DATA = 3 };

// A steady clock, so that setting the wall clock cannot stretch or cut short the polling periods.
int64_t nowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

uint8_t* header(HstSocket* s) { return s->slot; }
uint8_t guestState(HstSocket* s) { return hstLoad8(header(s) + HST_PIPE_GUEST_STATE); }
void setGuestState(HstSocket* s, uint8_t v) { hstStore8(header(s) + HST_PIPE_GUEST_STATE, v); }
void setHostState(HstSocket* s, uint8_t v) { hstStore8(header(s) + HST_PIPE_HOST_STATE, v); }
uint32_t readIndex(HstSocket* s) { return static_cast<uint32_t>(hstLoad32(header(s) + HST_PIPE_READ_INDEX)); }
uint32_t writeIndex(HstSocket* s) { return static_cast<uint32_t>(hstLoad32(header(s) + HST_PIPE_WRITE_INDEX)); }
void setReadIndex(HstSocket* s, uint32_t v) { hstStore32(header(s) + HST_PIPE_READ_INDEX, static_cast<int32_t>(v)); }
void setWriteIndex(HstSocket* s, uint32_t v) { hstStore32(header(s) + HST_PIPE_WRITE_INDEX, static_cast<int32_t>(v)); }
// One 4-byte length per ring page, from offset 12. The 1022 pages of a big slot end at 12 + 4 *
// 1022 = 4100, inside the 8192-byte header.
uint8_t* pageLength(HstSocket* s, int32_t page) { return header(s) + HST_PIPE_PAGE_LENGTHS + 4 * page; }
uint8_t* page(HstSocket* s, int32_t p) { return s->pages + int64_t{HST_PIPE_PAGE} * p; }

// The header under its lock; false (no lock) once the socket is down.
bool setHostStateLocked(HstSocket* s, uint8_t v) {
    if (!hppPipeLock(s)) return false;
    setHostState(s, v);
    hppPipeUnlock(s);
    return true;
}

// Wakes a guest that sleeps until host data arrives or is taken.
int wakeGuest(HstSocket* s, uint8_t newState) {
    // The new state is stored before the interrupt, so that the woken guest no longer finds itself
    // marked as sleeping. Callers have released the pipe lock by now, because raising may wait for
    // another interrupt to finish.
    setGuestState(s, newState);
    s->interruptPending = false;
    return hstRaiseInterruptAcked(s, __LINE__);
}

// The most one batch can carry: a small slot has 62 pages, so 253952 bytes.
int32_t capacityOf(HstSocket* s) { return s->pageCount * static_cast<int32_t>(HST_PIPE_PAGE); }

}  // namespace

bool hppSetup(HstSocket* s) {
    HstGlobal& g = hst();
    // Under the table lock, so that a close of the guest sees either mode, never half of one.
    std::lock_guard table(g.tableMutex);
    if (hstSocketDown(s)) return false;
    // The guest speaks pipe mode from its next chunk on: a socket left in
    // stream mode could not follow it.
    if (!hstGrow(&s->gatherBuffer, &s->gatherCapacity, kGatherStep, false)) {
        hstSocketFail(s, __func__, "no gather buffer for pipe mode");
        return false;
    }
    // Only the info text was expected in the first chunk; anything after it
    // lay in what is now the header.
    if (s->readEnd != s->readPos) s->readEnd = s->readPos = 0;
    s->pages = s->slot + HST_PIPE_HEADER;
    // A small slot gives (262144 - 8192) / 4096 = 62 pages, a big one 1022.
    s->pageCount = (s->slotSize - static_cast<int32_t>(HST_PIPE_HEADER)) / static_cast<int32_t>(HST_PIPE_PAGE);
    std::memset(s->slot, 0, HST_PIPE_HEADER);
    // The zeroed byte is neither free nor held, and hppPipeLock would fail the socket on it.
    hstStore8(s->slot + HST_PIPE_LOCK, HST_PIPE_FREE);
    // Set last, when the header, pages and gather buffer are ready for use.
    s->pipeMode = true;
    return true;
}

// Takes the lock by swapping in the held value and looking at what was there: free means it is
// ours, held means try again, and anything else ends the socket. There is no time limit; a guest
// that keeps the lock is waited for until the socket goes down. On false the caller must not
// unlock.
bool hppPipeLock(HstSocket* s) {
    uint8_t* lock = header(s) + HST_PIPE_LOCK;
    for (int i = 0;; ++i) {
        uint8_t old = hstExchange8(lock, HST_PIPE_HELD);
        if (old == HST_PIPE_FREE) return true;
        if (old != HST_PIPE_HELD) {
            XLOGE(kLogModule, "%s(%d): Unexpected condition. lock old value 0x%x.\n", __func__, __LINE__, old);
            hstSocketFail(s, __func__, "the pipe lock is broken");
            return false;
        }
        // Checked on each round, or a guest that went away holding the lock would keep this thread
        // here forever.
        if (hstSocketDown(s)) return false;
        if (i < kSpins)
            xplCpuPause();
        else
            std::this_thread::yield();
    }
}

void hppPipeUnlock(HstSocket* s) { hstExchange8(header(s) + HST_PIPE_LOCK, HST_PIPE_FREE); }

// Reserves len bytes after those already staged and returns where to write them. Null means the
// buffer could not grow, and the staged length is then unchanged.
void* hppAlloc(HstSocket* s, int len) {
    int64_t total = int64_t{s->stagedLength} + len;
    int32_t capacity = capacityOf(s);
    // Written straight into the ring, such data needs no copy at flush time.
    if (total <= capacity) {
        void* p = s->pages + s->stagedLength;
        s->stagedLength = static_cast<int32_t>(total);
        return p;
    }
    // A staged length above the capacity means an earlier call already moved the data to the heap
    // buffer. With 200000 bytes in a small slot's pages, a request for 100000 makes 300000, over
    // 253952: the first 200000 are copied out and the caller gets offset 200000.
    bool inPages = s->stagedLength != 0 && s->stagedLength <= capacity;
    if (!hstGrow(&s->stagedBuffer, &s->stagedCapacity, total, true)) return nullptr;
    if (inPages) std::memcpy(s->stagedBuffer, s->pages, static_cast<size_t>(s->stagedLength));
    void* p = s->stagedBuffer + s->stagedLength;
    s->stagedLength = static_cast<int32_t>(total);
    return p;
}

// Publishes the staged bytes and returns once the guest has taken the last batch. A failed wake or
// wait returns its error at once and leaves the staged length as it was.
int hppFlush(HstSocket* s) {
    if (hstSocketDown(s)) return XERR_CONNRESET;
    if (s->stagedLength <= 0) return 0;
    setReadIndex(s, 0);
    setWriteIndex(s, 0);
    const int32_t total = s->stagedLength;
    const int32_t capacity = capacityOf(s);
    int32_t remaining = total;
    while (remaining > 0 && !hstSocketDown(s)) {
        if (!setHostStateLocked(s, HOST_FILLING)) break;
        uint8_t code;
        int32_t count;
        // 300000 bytes in a small slot go out as 253952 with HOST_MORE, then 46048 with HOST_IDLE.
        if (remaining > capacity) {
            std::memcpy(s->pages, s->stagedBuffer + (total - remaining), static_cast<size_t>(capacity));
            hstStore32(pageLength(s, s->pageCount - 1), static_cast<int32_t>(HST_PIPE_PAGE));
            remaining -= capacity;
            code = HOST_MORE;
            count = s->pageCount;
        } else {
            if (total > capacity)
                std::memcpy(s->pages, s->stagedBuffer + (total - remaining), static_cast<size_t>(remaining));
            // Rounded up to whole pages: 46048 bytes take 12 pages, the last holding 992. A
            // remainder of 0 means a full last page, not an empty one.
            count = (remaining + static_cast<int32_t>(HST_PIPE_PAGE) - 1) / static_cast<int32_t>(HST_PIPE_PAGE);
            int32_t last = remaining % static_cast<int32_t>(HST_PIPE_PAGE);
            hstStore32(pageLength(s, count - 1), last == 0 ? static_cast<int32_t>(HST_PIPE_PAGE) : last);
            code = HOST_IDLE;
            remaining = 0;
        }
        setWriteIndex(s, static_cast<uint32_t>(count));
        if (!hppPipeLock(s)) break;
        setHostState(s, code);
        uint8_t gs = guestState(s);
        std::atomic_thread_fence(std::memory_order_seq_cst);
        // Marks the batch as not yet taken; the loop at the end waits for this byte to change.
        hstStore8(header(s) + HST_PIPE_BATCH, 1);
        hppPipeUnlock(s);
        // Acts on the state read under the lock, but after releasing it, so that the guest can
        // take the lock while the interrupt is raised.
        if (gs == GUEST_WAITS_DATA) {
            int rc = wakeGuest(s, GUEST_BUSY);
            if (rc != 0) return rc;
        } else if (gs == GUEST_WAITS_TAKE) {
            // A guest that closed meanwhile is an ordinary end and is not logged as a protocol
            // error.
            if (s->closed) return XERR_CONNRESET;
            XLOGE(kLogModule, "%s(%d): Unexpected condition. guest status %u.\n", __func__, __LINE__, 2u);
            return hstSocketFail(s, __func__, "the guest waits to send while the host sends");
        }
        // The next batch overwrites the same pages, so the guest has to answer first.
        if (code == HOST_MORE) {
            int rc = hstWaitForGuest(s, -1);
            if (rc != 0) return rc;
        }
    }
    int64_t start = nowUs();
    while (hstLoad8(header(s) + HST_PIPE_BATCH) == 1 && !hstSocketDown(s)) {
        // With a reply expected the guest is probably quick, so up to 20 microseconds of polling
        // may save a sleep and an interrupt.
        if (s->replyExpected && nowUs() - start < kFlushPollUs) {
            xplCpuPause();
            if (guestState(s) == GUEST_WAITS_DATA) {
                int rc = wakeGuest(s, GUEST_BUSY);
                if (rc != 0) return rc;
            }
            continue;
        }
        if (!hppPipeLock(s)) break;
        uint8_t gs = guestState(s);
        // Announced under the lock before waiting, so that the guest can see that this side needs
        // a doorbell. In other guest states the host does not sleep and looks at the batch byte
        // again.
        if (gs == GUEST_BUSY || gs == GUEST_WAITS_DATA) setHostState(s, HOST_SLEEPING);
        hppPipeUnlock(s);
        if (gs == GUEST_WAITS_DATA) {
            int rc = wakeGuest(s, GUEST_BUSY);
            if (rc != 0) return rc;
        }
        if (gs == GUEST_WAITS_DATA || gs == GUEST_BUSY) {
            int rc = hstWaitForGuest(s, -1);
            if (rc != 0) return rc;
        }
        if (!setHostStateLocked(s, HOST_IDLE)) break;
    }
    s->stagedLength = 0;
    return hstSocketDown(s) ? XERR_CONNRESET : 0;
}

// Makes at least len bytes available without consuming them. The pointer is into the gather
// buffer, which the next peek may move or grow.
int hppPeek(HstSocket* s, int len, void** out) {
    int rc = hppFlush(s);
    if (rc != 0) return rc;
    if (len > HST_BUFFER_CAP) {
        XLOGE(kLogModule, "%s: cid %u: a peek of %d bytes is over the cap", __func__, s->cid, len);
        return XERR_INVAL;
    }
    // Everything was consumed, so the buffer restarts at the front with nothing to move.
    if (s->readEnd > 0 && s->readEnd == s->readPos) {
        s->readEnd = s->readPos = 0;
    } else if (s->readPos > 0 && s->readEnd - s->readPos < len) {
        // What was handed out is done with (it is valid until this call): the
        // rest moves to the front, so that the buffer holds only what is in
        // hand and a stream whose pieces never end at a page's end does not
        // grow it until the cap ends the connection.
        std::memmove(s->gatherBuffer, s->gatherBuffer + s->readPos, static_cast<size_t>(s->readEnd - s->readPos));
        s->readEnd -= s->readPos;
        s->readPos = 0;
    }
    int64_t start = nowUs();
    while (s->readEnd - s->readPos < len && !hstSocketDown(s)) {
        uint32_t r = readIndex(s);
        uint32_t w = writeIndex(s);
        // The indices run on without wrapping at the page count, and the unsigned difference
        // survives overflow: r = 0xFFFFFFFE and w = 1 give 3 pages.
        if (w - r > static_cast<uint32_t>(s->pageCount))
            return hstSocketFail(s, __func__, "the ring's indices are out of range");
        if (r != w) {
            while (!hstSocketDown(s)) {
                int32_t p = static_cast<int32_t>(r % static_cast<uint32_t>(s->pageCount));
                // Loaded once into a local, so that the value checked is the value used for the
                // copy even if the guest changes the word.
                int32_t plen = hstLoad32(pageLength(s, p));
                if (plen < 0 || plen > static_cast<int32_t>(HST_PIPE_PAGE))
                    return hstSocketFail(s, __func__, "a page length is out of range");
                if (int64_t{s->readEnd} + plen > s->gatherCapacity) {
                    // Rounded up to a multiple of 512 KiB: 0x7F800 bytes plus a full page need
                    // 0x80800 and get 0x100000.
                    int64_t need = (int64_t{s->readEnd} + plen + kGatherStep - 1) / kGatherStep * kGatherStep;
                    if (!hstGrow(&s->gatherBuffer, &s->gatherCapacity, need, true))
                        return hstSocketFail(s, __func__, "the gathered data is over the cap");
                }
                std::memcpy(s->gatherBuffer + s->readEnd, page(s, p), static_cast<size_t>(plen));
                s->readEnd += plen;
                ++r;
                // Published after the copy, because the guest may refill the page as soon as it
                // sees the new index.
                setReadIndex(s, r);
                if (s->readEnd > kGatherEnough && s->readEnd - s->readPos >= len) break;
                // Picks up pages the guest added during the copy, so one pass can gather more than
                // len.
                uint32_t fresh = writeIndex(s);
                if (r == fresh) break;
                if (fresh - r > static_cast<uint32_t>(s->pageCount))
                    return hstSocketFail(s, __func__, "the ring's indices are out of range");
            }
            continue;
        }
        if (s->replyExpected && nowUs() - start < kPeekPollUs) {
            // A guest waiting for its data to be taken is released here, since the ring is now
            // empty.
            if (guestState(s) == GUEST_WAITS_TAKE) {
                rc = wakeGuest(s, 0);
                if (rc != 0) return rc;
            }
            xplCpuPause();
            continue;
        }
        if (!hppPipeLock(s)) break;
        uint8_t gs = guestState(s);
        // If the guest itself waits for data, the host does not sleep too; it goes back to idle
        // and checks the ring again.
        if (gs != GUEST_WAITS_DATA) setHostState(s, HOST_SLEEPING);
        hppPipeUnlock(s);
        if (gs == GUEST_WAITS_TAKE) {
            rc = wakeGuest(s, 0);
            if (rc != 0) return rc;
            rc = hstWaitForGuest(s, -1);
            if (rc != 0) return rc;
        } else if (gs != GUEST_WAITS_DATA) {
            rc = hstWaitForGuest(s, -1);
            if (rc != 0) return rc;
        }
        if (!setHostStateLocked(s, HOST_IDLE)) break;
    }
    if (hstSocketDown(s)) return XERR_CONNRESET;
    *out = s->gatherBuffer + s->readPos;
    // The reply has come; later peeks sleep without polling first until the flag is set again.
    s->replyExpected = false;
    return 0;
}

// Consumes len bytes. When enough are already gathered the ring is not touched and staged data is
// not flushed; otherwise hppPeek does both.
int hppRecv(HstSocket* s, int len, void** out) {
    if (s->readEnd - s->readPos < len) {
        void* ignored;
        int rc = hppPeek(s, len, &ignored);
        if (rc != 0) return rc;
    }
    // A socket that is down gives the reset error even when the bytes are already in hand.
    if (hstSocketDown(s)) return XERR_CONNRESET;
    *out = s->gatherBuffer + s->readPos;
    // Advances the position only, so the returned bytes stay in place until a later peek reuses
    // the buffer.
    s->readPos += len;
    return 0;
}
