// The graphics-stream device's own state, shared by its units only.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>

#include "hst/Hst.h"

// One connection. The renderer's thread owns every field except those the
// doorbell handler writes: dataLength and lengthWord (under `mutex`),
// signalled (under `mutex`), closed, pipeRefs.
struct HstSocket {
    int32_t pendingBytes = 0;
    int32_t readEnd = 0;
    int32_t readPos = 0;
    int32_t gatherCapacity = 0;
    uint8_t* gatherBuffer = nullptr;
    int32_t stagedLength = 0;
    int32_t stagedCapacity = 0;
    uint8_t* stagedBuffer = nullptr;
    char info[256] = {};
    uint8_t* slot = nullptr;
    int32_t slotSize = 0;
    uint8_t* pages = nullptr;
    int32_t pageCount = 0;
    std::atomic<bool> pipeMode{false};  // read by the doorbell handler's close
    bool replyExpected = false;
    std::mutex mutex;
    std::condition_variable condition;
    bool signalled = false;
    uint32_t cid = 0;
    std::function<void(uint32_t)> closeHook;
    bool interruptPending = false;
    std::atomic<bool> closed{false};
    std::atomic<int32_t> pipeRefs{2};
    int32_t dataLength = 0;
    int32_t* lengthWord = nullptr;
    // Set by the host when the guest broke the protocol: the guest did not
    // close the socket, but every operation ends with 104 as if it had.
    std::atomic<bool> broken{false};
};

struct HstGlobal {
    uint64_t deviceIndex = UINT64_MAX;
    bool interruptBusy = false;
    std::mutex mutex;  // the device mutex: interruptBusy and the interrupt cid word
    std::condition_variable interruptCondition;
    // Written by the doorbell handler and by a stream-mode free that the guest
    // did not close; guarded by tableMutex.
    std::array<HstSocket*, HST_CID_COUNT> sockets{};
    std::array<uint8_t*, HST_CID_COUNT> slots{};
    uint8_t* control = nullptr;
    uint64_t region1Size = 0;
    uint64_t region2Size = 0;
    uint8_t* region1 = nullptr;
    uint8_t* region2 = nullptr;
    std::atomic<uint64_t> bytesAllocated{0};
    std::atomic<uint64_t> bytesReceived{0};
    // Renderer sockets holding received bytes that may lie in guest memory (a
    // peek's or receive's data, valid until that socket's next call).
    std::atomic<int> slotHolds{0};
    std::atomic<uint64_t> commandCount{0};
    VmmgrMachine* machine = nullptr;
    std::mutex tableMutex;
    std::atomic<bool> released{false};
    // Tests: the next buffer growth fails as if memory ran out.
    std::atomic<bool> failNextGrow{false};
};

HstGlobal& hst();

// Words shared with the guest, which runs at the same time.
inline int32_t hstLoad32(const void* at) {
    return std::atomic_ref<int32_t>(*static_cast<int32_t*>(const_cast<void*>(at))).load(std::memory_order_acquire);
}
inline void hstStore32(void* at, int32_t v) {
    std::atomic_ref<int32_t>(*static_cast<int32_t*>(at)).store(v, std::memory_order_release);
}
inline uint8_t hstLoad8(const void* at) {
    return std::atomic_ref<uint8_t>(*static_cast<uint8_t*>(const_cast<void*>(at))).load(std::memory_order_acquire);
}
inline void hstStore8(void* at, uint8_t v) {
    std::atomic_ref<uint8_t>(*static_cast<uint8_t*>(at)).store(v, std::memory_order_release);
}
inline uint8_t hstExchange8(void* at, uint8_t v) {
    return std::atomic_ref<uint8_t>(*static_cast<uint8_t*>(at)).exchange(v, std::memory_order_acq_rel);
}

// The device's raise for a cid: waits while another interrupt is outstanding.
// False when the device is gone or the socket closed meanwhile.
bool hstRaiseCid(HstSocket* s);
// Wakes the socket's thread with the guest's news.
void hstSignal(HstSocket* s);

// Socket steps shared by stream and pipe mode.
int hstRaiseInterruptAcked(HstSocket* s, int line);
int hstWaitForGuest(HstSocket* s, int64_t timeoutUs);
// Ends the socket after a protocol error of the guest: an E line, then 104
// from every operation.
int hstSocketFail(HstSocket* s, const char* function, const char* what);
inline bool hstSocketDown(const HstSocket* s) { return s->closed.load() || s->broken.load(); }
// Grows an owned buffer to at least `need` bytes; false when that is over the
// cap or memory ran out (the buffer is then unchanged).
bool hstGrow(uint8_t** buffer, int32_t* capacity, int64_t need, bool keep);
// The most a gather or staged buffer may hold.
inline constexpr int64_t HST_BUFFER_CAP = 0x10000000;

// The renderer's starts so far (HstStop.cpp, a unit of its own so that the
// player's state pulls no device code), and a sleep of up to `wait` that ends
// when the player stops, `released` is set or the renderer starts again after
// `seen`; true for the first two. hstWakeSleepers wakes every sleeper to look
// at `released` again.
uint64_t hstRendererStarts();
bool hstSleepUntilRendererStart(std::chrono::milliseconds wait, uint64_t seen, const std::atomic<bool>& released,
                                bool* stopping);
void hstWakeSleepers();

// The pipe's reference hand-over: the device's close of the cid, and free.
void hstPipeCloseHandOver(HstSocket* s);
void hstPipeFreeHandOver(HstSocket* s);

// Pipe mode. The set-up fails the socket when it cannot switch; false then.
bool hppSetup(HstSocket* s);
bool hppPipeLock(HstSocket* s);
void hppPipeUnlock(HstSocket* s);
void* hppAlloc(HstSocket* s, int len);
int hppFlush(HstSocket* s);
int hppPeek(HstSocket* s, int len, void** out);
int hppRecv(HstSocket* s, int len, void** out);
