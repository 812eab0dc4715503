#include "gcall/Gcall.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "plr/Plr.h"
#include "vmsg/Vmsg.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLog = XLOG_MODULE_GCALL;
// How soon a sender waiting for the guest's buffer sees the player's stop.
constexpr auto kStopPoll = std::chrono::milliseconds(50);

struct GcallGlobal {
    std::mutex mutex;
    std::condition_variable bufferPosted;
    std::atomic<int> cid{-1};
    uint8_t* buffer = nullptr;  // the pending read's response buffer
    bool available = false;
};
// Never freed: senders may still wait when the process ends.
GcallGlobal& g_gcall = *new GcallGlobal;

}  // namespace

const char* gcallCommonCommandName(int code) {
    switch (code) {
    case GCALL_CC_OnActivityDisplayed:
        return "GCALL_CC_OnActivityDisplayed";
    case GCALL_CC_EnableAds:
        return "GCALL_CC_EnableAds";
    case GCALL_CC_DisableAds:
        return "GCALL_CC_DisableAds";
    default:
        return "Unknown code";
    }
}

int gcallInit() {
    {
        // A new device: nothing of an earlier one's connection is valid.
        std::lock_guard lock(g_gcall.mutex);
        g_gcall.buffer = nullptr;
        g_gcall.available = false;
        g_gcall.cid.store(-1);
    }
    vmsgRegisterService(vmsgFourcc("gcal"), 1, GCALL_MESSAGE_MAX, GCALL_MESSAGE_MAX, gcallOnConnect,
                        gcallOnGuestBuffer);
    return 0;
}

void gcallOnConnect(int cid) { g_gcall.cid.store(cid); }

int gcallOnGuestBuffer(int, void*, uint32_t, void* response, uint32_t*) {
    {
        std::lock_guard lock(g_gcall.mutex);
        g_gcall.buffer = static_cast<uint8_t*>(response);
        g_gcall.available = true;
    }
    g_gcall.bufferPosted.notify_one();
    return VMSG_STATUS_PENDING;
}

uint8_t* gcallGetEncBuffer(size_t length) {
    if (length > GCALL_MESSAGE_MAX) {
        XLOGE(kLog, "%s: a message of %zu bytes is over %zu and is not sent", __func__, length, GCALL_MESSAGE_MAX);
        return nullptr;
    }
    std::unique_lock lock(g_gcall.mutex);
    // A guest that never posts again must not hold the caller past the
    // player's stop: the stop sequence ends the threads that send. The state
    // is read without this mutex, as a sender may hold the state's mutex.
    while (!g_gcall.available) {
        lock.unlock();
        const bool stopping = plrGetState() == PlrState::Stopping;
        lock.lock();
        if (g_gcall.available) break;
        if (stopping) {
            XLOGW(kLog, "%s: the player is stopping; a message of %zu bytes is not sent", __func__, length);
            return nullptr;
        }
        g_gcall.bufferPosted.wait_for(lock, kStopPoll);
    }
    g_gcall.available = false;
    return g_gcall.buffer;
}

void gcallSendEncBuffer(void*, size_t) { vmsgCompleteRequest(g_gcall.cid.load(), 0); }

void gcallSend(uint32_t opcode, std::span<const GmsgArg> args) {
    const uint64_t length = gmsgLength(args);
    if (length > GCALL_MESSAGE_MAX) {
        XLOGE(kLog, "%s: a message of %llu bytes is over %zu and is not sent", __func__,
              static_cast<unsigned long long>(length), GCALL_MESSAGE_MAX);
        return;
    }
    uint8_t* buffer = gcallGetEncBuffer(static_cast<size_t>(length));
    if (buffer == nullptr) return;
    gmsgEncode(opcode, args, buffer);
    gcallSendEncBuffer(buffer, static_cast<size_t>(length));
}
