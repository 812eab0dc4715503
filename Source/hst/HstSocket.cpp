#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "hst/HstInt.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_HST;
constexpr int kInfoSize = 256;

HstGlobal& g() { return hst(); }

int badLength(const char* function, int len) {
    XLOGE(kLogModule, "%s: invalid length %d", function, len);
    return XERR_INVAL;
}

int streamFlush(HstSocket* s) {
    if (s->stagedLength != 0) {
        int32_t sent = 0;
        while (sent < s->stagedLength) {
            int rc = hstRaiseInterruptAcked(s, __LINE__);
            if (rc != 0) return rc;
            rc = hstWaitForGuest(s, -1);
            if (rc != 0) return rc;
            int32_t n = std::min(s->stagedLength - sent, s->slotSize);
            std::memcpy(s->slot, s->stagedBuffer + sent, static_cast<size_t>(n));
            if (s->lengthWord != nullptr) hstStore32(s->lengthWord, n);
            sent += n;
        }
        std::free(s->stagedBuffer);
        s->stagedBuffer = nullptr;
        s->stagedLength = s->stagedCapacity = 0;
    }
    if (s->pendingBytes != 0) {
        int rc = hstRaiseInterruptAcked(s, __LINE__);
        if (rc != 0) return rc;
        rc = hstWaitForGuest(s, -1);
        if (rc != 0) return rc;
        if (s->lengthWord != nullptr) hstStore32(s->lengthWord, s->pendingBytes);
        s->pendingBytes = 0;
    }
    return 0;
}

// Asks the guest for its next chunk (after what this side has to send) and
// takes it in hand from the start of the slot: bytes still in hand are gone.
int streamNextChunk(HstSocket* s, int64_t timeoutUs) {
    int rc = streamFlush(s);
    if (rc != 0) return rc;
    rc = hstRaiseInterruptAcked(s, __LINE__);
    if (rc != 0) return rc;
    rc = hstWaitForGuest(s, timeoutUs);
    if (rc != 0) return rc;
    if (hstSocketDown(s)) return XERR_CONNRESET;
    int32_t length;
    {
        std::lock_guard lock(s->mutex);
        length = s->dataLength;
    }
    if (length < 0 || length > s->slotSize) {
        XLOGE(kLogModule, "%s: cid %u: a chunk of %d bytes does not fit the slot of %d", __func__, s->cid, length,
              s->slotSize);
        return hstSocketFail(s, __func__, "chunk length out of range");
    }
    s->readPos = 0;
    s->readEnd = length;
    return 0;
}

int streamPeek(HstSocket* s, int len, void** out, int64_t timeoutUs) {
    int rc = streamFlush(s);
    if (rc != 0) return rc;
    if (s->readEnd - s->readPos < len) {
        rc = streamNextChunk(s, timeoutUs);
        if (rc != 0) return rc;
    }
    if (s->readEnd - s->readPos >= len) {
        *out = s->slot + s->readPos;
        return 0;
    }
    XLOGW(kLogModule, "%s: Unexpected condition. Continuing.\n", "hstPeekTimed");
    XLOGE(kLogModule, "%s: cid %u: %d bytes wanted, the guest's chunk has %d", __func__, s->cid, len,
          s->readEnd - s->readPos);
    return hstSocketFail(s, __func__, "chunk shorter than wanted");
}

// Bytes that run on past the chunk in hand, gathered into one buffer: the
// rest of that chunk, then the guest's next chunks as far as needed. What
// the last chunk holds beyond them stays in hand.
int streamGather(HstSocket* s, int len, void** out) {
    if (s->gatherCapacity < len && !hstGrow(&s->gatherBuffer, &s->gatherCapacity, len, false))
        return hstSocketFail(s, __func__, "receive too large");
    int32_t copied = 0;
    for (;;) {
        int32_t n = std::min(s->readEnd - s->readPos, len - copied);
        std::memcpy(s->gatherBuffer + copied, s->slot + s->readPos, static_cast<size_t>(n));
        s->readPos += n;
        copied += n;
        if (copied == len) break;
        int rc = streamNextChunk(s, -1);
        if (rc != 0) return rc;
    }
    *out = s->gatherBuffer;
    return 0;
}

// Bytes in hand are handed out where they lie in the slot. With none in hand,
// a receive that fits a chunk takes the guest's next one there too, so that a
// large message taken in pieces is never copied; one that runs on past the
// chunk is gathered.
int streamRecv(HstSocket* s, int len, void** out) {
    if (s->readEnd - s->readPos < len) {
        if (hstSocketDown(s)) return XERR_CONNRESET;
        if (s->readEnd != s->readPos || len > s->slotSize) return streamGather(s, len, out);
        int rc = streamNextChunk(s, -1);
        if (rc != 0) return rc;
        if (s->readEnd < len) return streamGather(s, len, out);
    }
    *out = s->slot + s->readPos;
    s->readPos += len;
    return 0;
}

void* streamAlloc(HstSocket* s, int len) {
    if (len > s->slotSize) {
        if (s->stagedCapacity < len && !hstGrow(&s->stagedBuffer, &s->stagedCapacity, len, false)) return nullptr;
        s->stagedLength = len;
        return s->stagedBuffer;
    }
    // Small sends since the last flush share the slot.
    if (s->pendingBytes + len > s->slotSize) {
        XLOGE(kLogModule, "%s: cid %u: %d bytes pending, %d more do not fit the slot", __func__, s->cid,
              s->pendingBytes, len);
        return nullptr;
    }
    void* p = s->slot + s->pendingBytes;
    s->pendingBytes += len;
    return p;
}

// "%s (pid %d, tid %d) %d %d %d": a third number other than 0 asks for pipe mode.
void NegotiatePipeType(HstSocket* s) {
    char word[kInfoSize];
    int pid = 0;
    int tid = 0;
    int first = 0;
    int second = 0;
    int pipe = 0;
    int fields = std::sscanf(s->info, "%255s (pid %d, tid %d) %d %d %d", word, &pid, &tid, &first, &second, &pipe);
    if (fields < 6) {
        XLOGW(kLogModule, "HST socket info is %s. The hpp flag does not exist\n", s->info);
        return;
    }
    size_t n = std::strlen(s->info);
    if (n >= 2) s->info[n - 2] = '\0';
    if (pipe == 0) return;
    if (hppSetup(s)) XLOGI(kLogModule, "Enable HPP for %s\n", word);
}

}  // namespace

bool hstGrow(uint8_t** buffer, int32_t* capacity, int64_t need, bool keep) {
    if (need > HST_BUFFER_CAP || need < 0) {
        XLOGE(kLogModule, "%s: %lld bytes are over the cap of %lld", __func__, static_cast<long long>(need),
              static_cast<long long>(HST_BUFFER_CAP));
        return false;
    }
    if (need <= *capacity) return true;
    uint8_t* p;
    if (hst().failNextGrow.exchange(false)) {
        p = nullptr;
    } else if (keep) {
        p = static_cast<uint8_t*>(std::realloc(*buffer, static_cast<size_t>(need)));
    } else {
        p = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(need)));
        if (p != nullptr) std::free(*buffer);
    }
    if (p == nullptr) {
        XLOGE(kLogModule, "%s: no memory for %lld bytes", __func__, static_cast<long long>(need));
        return false;
    }
    *buffer = p;
    *capacity = static_cast<int32_t>(need);
    return true;
}

int hstSocketFail(HstSocket* s, const char* function, const char* what) {
    XLOGE(kLogModule, "%s: cid %u: %s; the connection is closed", function, s->cid, what);
    s->broken = true;
    hstSignal(s);
    return XERR_CONNRESET;
}

int hstRaiseInterruptAcked(HstSocket* s, int line) {
    if (hstSocketDown(s)) return XERR_CONNRESET;
    if (s->interruptPending) return 0;
    XLOGD(kLogModule, "%s: %d: Raising interrupt for cid %d", __func__, line, static_cast<int>(s->cid));
    if (!hstRaiseCid(s)) return XERR_CONNRESET;
    s->interruptPending = true;
    return 0;
}

int hstWaitForGuest(HstSocket* s, int64_t timeoutUs) {
    if (hstSocketDown(s)) return XERR_CONNRESET;
    {
        std::unique_lock lock(s->mutex);
        if (timeoutUs < 0) {
            s->condition.wait(lock, [s] { return s->signalled; });
        } else if (!s->condition.wait_for(lock, std::chrono::microseconds(timeoutUs), [s] { return s->signalled; })) {
            return XERR_TIMEDOUT;
        }
        s->signalled = false;
    }
    s->interruptPending = false;
    return hstSocketDown(s) ? XERR_CONNRESET : 0;
}

void hstPipeCloseHandOver(HstSocket* s) {
    for (int i = 0; s->pipeRefs.load() == 2; ++i) {
        if (i >= 100000) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    s->pipeRefs.fetch_sub(1);
}

void hstPipeFreeHandOver(HstSocket* s) {
    s->pipeRefs.fetch_sub(1);
    for (int i = 0; s->pipeRefs.load() == 1; ++i) {
        if (i >= 100000) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// A renderer thread touches guest memory only while it holds: the hold is
// counted before `released` is read, and the device's release sets `released`
// before it waits for the count to fall to zero, so one of the two always sees
// the other. Once released, every call fails and lets go.
bool HstDeviceSocket::hold() {
    if (!holding_) {
        holding_ = true;
        g().slotHolds.fetch_add(1);
    }
    if (!g().released.load()) return true;
    letGo();
    return false;
}

void HstDeviceSocket::letGo() {
    if (!holding_) return;
    holding_ = false;
    g().slotHolds.fetch_sub(1);
}

int HstDeviceSocket::recv(int len, void** out) {
    HstSocket* s = socket_;
    XLOGD(kLogModule, "%s: socket %p, len %d\n", "hstRecv", static_cast<void*>(s), len);
    if (len < 0) return badLength(__func__, len);
    // Held from before the bytes are found until the next call: the bytes
    // of the last call stay in use through this one.
    if (!hold()) return XERR_CONNRESET;
    g().bytesReceived.fetch_add(static_cast<uint64_t>(len), std::memory_order_relaxed);
    return s->pipeMode ? hppRecv(s, len, out) : streamRecv(s, len, out);
}

int HstDeviceSocket::peek(int len, void** out) { return peekTimed(len, out, -1); }

int HstDeviceSocket::peekTimed(int len, void** out, int64_t timeoutUs) {
    HstSocket* s = socket_;
    if (len < 0) return badLength(__func__, len);
    if (!hold()) return XERR_CONNRESET;
    if (s->pipeMode) return hppPeek(s, len, out);
    if (len > s->slotSize) return badLength(__func__, len);
    return streamPeek(s, len, out, timeoutUs);
}

int HstDeviceSocket::allocCopy(const void* src, int len) {
    XLOGD(kLogModule, "%s: socket %p, len %d\n", "hstAllocCopy", static_cast<void*>(socket_), len);
    void* p = alloc(len);
    if (p == nullptr) return -1;
    std::memcpy(p, src, static_cast<size_t>(len));
    return 0;
}

int HstDeviceSocket::recvCopy(void* dst, int len) {
    XLOGD(kLogModule, "%s: socket %p, len %d\n", "hstRecvCopy", static_cast<void*>(socket_), len);
    void* p = nullptr;
    int rc = recv(len, &p);
    if (rc != 0) return rc;
    std::memcpy(dst, p, static_cast<size_t>(len));
    letGo();
    return 0;
}

int HstDeviceSocket::flush() {
    HstSocket* s = socket_;
    if (!hold()) return XERR_CONNRESET;
    if (s->pipeMode) return hppFlush(s);
    return streamFlush(s);
}

void* HstDeviceSocket::alloc(int len) {
    HstSocket* s = socket_;
    XLOGD(kLogModule, "%s: socket %p, len %d\n", "hstAlloc", static_cast<void*>(s), len);
    if (len < 0) {
        badLength(__func__, len);
        return nullptr;
    }
    if (!hold()) return nullptr;
    g().bytesAllocated.fetch_add(static_cast<uint64_t>(len), std::memory_order_relaxed);
    if (s->pipeMode) return hppAlloc(s, len);
    return streamAlloc(s, len);
}

void HstDeviceSocket::free() {
    HstSocket* s = socket_;
    HstGlobal& gl = g();
    const bool live = hold();  // no guest memory to tell once the device is released
    bool closed;
    {
        // The guest's close sets the flag and signals the socket under this lock:
        // taking it here lets a close that has begun finish before the socket goes.
        std::lock_guard table(gl.tableMutex);
        closed = s->closed;
    }
    if (!closed) {
        if (s->closeHook) s->closeHook(s->cid);
        if (live && s->lengthWord != nullptr && !s->broken) {
            hstStore32(s->lengthWord, 0);
            hstRaiseInterruptAcked(s, __LINE__);
        }
        // A stream-mode socket leaves the table now, so that no later command
        // of the guest reaches it; a pipe-mode one waits for the guest's close.
        if (!s->pipeMode) {
            std::lock_guard table(gl.tableMutex);
            if (s->cid < HST_CID_COUNT && gl.sockets[s->cid] == s) gl.sockets[s->cid] = nullptr;
        }
    }
    letGo();
    std::free(s->stagedBuffer);
    std::free(s->gatherBuffer);
    s->stagedBuffer = s->gatherBuffer = nullptr;
    if (s->pipeMode) hstPipeFreeHandOver(s);
    delete s;
    // Only this object's own type ever reaches here (the renderer derives none).
    this->~HstDeviceSocket();
    ::operator delete(static_cast<void*>(this));
}

void HstDeviceSocket::freeRecvBuffer() {
    HstSocket* s = socket_;
    if (s->pipeMode) return;
    std::free(s->gatherBuffer);
    s->gatherBuffer = nullptr;
    s->gatherCapacity = 0;
}

void HstDeviceSocket::freeSendBuffer() {
    HstSocket* s = socket_;
    std::free(s->stagedBuffer);
    s->stagedBuffer = nullptr;
    s->stagedLength = s->stagedCapacity = 0;
}

int HstDeviceSocket::handshake() {
    HstSocket* s = socket_;
    if (!hold()) return XERR_CONNRESET;
    void* p = nullptr;
    int rc = streamPeek(s, 8, &p, -1);
    if (rc != 0) return rc;
    // The guest's text is neither trusted to end nor to fill the 256 bytes.
    if (s->readEnd - s->readPos < kInfoSize) {
        XLOGE(kLogModule, "%s: cid %u: the info text has %d bytes", __func__, s->cid, s->readEnd - s->readPos);
        return hstSocketFail(s, __func__, "short info text");
    }
    rc = recvCopy(s->info, kInfoSize);
    s->info[kInfoSize - 1] = '\0';
    NegotiatePipeType(s);
    if (hstSocketDown(s)) return XERR_CONNRESET;
    if (s->pipeMode) {
        int raised = hstRaiseInterruptAcked(s, __LINE__);
        if (rc == 0) rc = raised;
    }
    return rc;
}

const char* HstDeviceSocket::info() { return socket_->info; }

void HstDeviceSocket::statistics(uint64_t* allocated, uint64_t* received, uint64_t* commands) {
    HstGlobal& gl = g();
    if (allocated != nullptr) *allocated = gl.bytesAllocated.load(std::memory_order_relaxed);
    if (received != nullptr) *received = gl.bytesReceived.load(std::memory_order_relaxed);
    if (commands != nullptr) *commands = gl.commandCount.exchange(0, std::memory_order_relaxed);
}

void HstDeviceSocket::expectReply() {
    if (socket_->pipeMode) socket_->replyExpected = true;
}
