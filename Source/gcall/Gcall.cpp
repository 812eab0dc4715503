#include "gcall/Gcall.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "vmsg/Vmsg.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLog = XLOG_MODULE_GCALL;

struct GcallGlobal {
    std::mutex mutex;
    // Signalled when the guest posts a read, when the player stops and when
    // the device is released: every wait for a buffer ends at once.
    std::condition_variable bufferPosted;
    std::atomic<int> cid{-1};
    uint8_t* buffer = nullptr;  // the pending read's response buffer
    bool available = false;
    bool stopping = false;  // a sender finding no buffer gives up
    bool gone = false;      // the device was released: its area is no longer there
    bool filling = false;   // a sender writes into the buffer it took
    std::condition_variable filled;
};
// Never freed: senders may still wait when the process ends.
GcallGlobal& g_gcall = *new GcallGlobal;

// This thread's bound on a wait for a buffer (0: none), and whether its last
// wait ran out: then it waits no more until the guest posts a buffer again.
thread_local int t_waitBoundMs = 0;
thread_local bool t_boundRanOut = false;

// The GUI thread never waits for the guest's buffer: its messages are encoded at
// once and sent by this thread, in the order they were made.
struct GuiSender {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::vector<uint8_t>> queue;
    bool running = false;
};
// Never freed: the thread may still wait when the process ends.
GuiSender& g_guiSender = *new GuiSender;

bool onGuiThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

void guiSenderLoop() {
    GuiSender& s = g_guiSender;
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.changed.wait(lock, [&] { return !s.queue.empty(); });
        std::vector<uint8_t> message = std::move(s.queue.front());
        s.queue.pop_front();
        lock.unlock();
        if (uint8_t* buffer = gcallGetEncBuffer(message.size())) {
            std::memcpy(buffer, message.data(), message.size());
            gcallSendEncBuffer(buffer, message.size());
        }
        lock.lock();
    }
}

int queueFromGui(uint32_t opcode, std::span<const GmsgArg> args, size_t length) {
    {
        std::lock_guard lock(g_gcall.mutex);
        if (g_gcall.gone || (g_gcall.stopping && !g_gcall.available)) {
            XLOGW(kLog, "%s: the player is stopping or the device is gone; a message of %zu bytes is not sent",
                  "gcallSend", length);
            return -1;
        }
    }
    std::vector<uint8_t> message(length);
    gmsgEncode(opcode, args, message.data());
    GuiSender& s = g_guiSender;
    std::lock_guard lock(s.mutex);
    s.queue.push_back(std::move(message));
    if (!s.running) {
        std::thread(guiSenderLoop).detach();
        s.running = true;
    }
    s.changed.notify_all();
    return 0;
}

}  // namespace

const char* gcallCommonCommandName(int code) {
    switch (code) {
        case GCALL_CC_OnActivityDisplayed: return "GCALL_CC_OnActivityDisplayed";
        case GCALL_CC_EnableAds: return "GCALL_CC_EnableAds";
        case GCALL_CC_DisableAds: return "GCALL_CC_DisableAds";
        default: return "Unknown code";
    }
}

int gcallInit() {
    {
        // A new device: nothing of an earlier one's connection is valid.
        std::lock_guard lock(g_gcall.mutex);
        g_gcall.buffer = nullptr;
        g_gcall.available = false;
        g_gcall.gone = false;
        g_gcall.cid.store(-1);
    }
    vmsgRegisterService(vmsgFourcc("gcal"), 1, GCALL_MESSAGE_MAX, GCALL_MESSAGE_MAX, gcallOnConnect, gcallOnGuestBuffer,
                        gcallOnRelease);
    return 0;
}

void gcallOnConnect(int cid) { g_gcall.cid.store(cid); }

int gcallOnGuestBuffer(int, void*, uint32_t, void* response, uint32_t*) {
    {
        std::lock_guard lock(g_gcall.mutex);
        if (g_gcall.gone) return VMSG_STATUS_PENDING;
        g_gcall.buffer = static_cast<uint8_t*>(response);
        g_gcall.available = true;
    }
    g_gcall.bufferPosted.notify_one();
    return VMSG_STATUS_PENDING;
}

void gcallOnRelease() {
    std::unique_lock lock(g_gcall.mutex);
    g_gcall.gone = true;
    g_gcall.available = false;
    g_gcall.buffer = nullptr;
    g_gcall.bufferPosted.notify_all();
    // A sender that took the buffer finishes with it before the area goes.
    g_gcall.filled.wait(lock, [] { return !g_gcall.filling; });
}

void gcallSetThreadWaitBound(int ms) {
    t_waitBoundMs = ms;
    t_boundRanOut = false;
}

void gcallSetStopping(bool stopping) {
    {
        std::lock_guard lock(g_gcall.mutex);
        g_gcall.stopping = stopping;
    }
    if (stopping) g_gcall.bufferPosted.notify_all();
}

uint8_t* gcallGetEncBuffer(size_t length) {
    if (length > GCALL_MESSAGE_MAX) {
        XLOGE(kLog, "%s: a message of %zu bytes is over %zu and is not sent", __func__, length, GCALL_MESSAGE_MAX);
        return nullptr;
    }
    std::unique_lock lock(g_gcall.mutex);
    // A guest that never posts again must not hold the caller past the
    // player's stop or the device's release.
    const auto ready = [] { return g_gcall.available || g_gcall.stopping || g_gcall.gone; };
    if (t_waitBoundMs <= 0) {
        g_gcall.bufferPosted.wait(lock, ready);
    } else if (!(t_boundRanOut
                     ? ready()
                     : g_gcall.bufferPosted.wait_for(lock, std::chrono::milliseconds(t_waitBoundMs), ready))) {
        if (!t_boundRanOut)
            XLOGW(kLog, "%s: the guest posted no buffer within %d ms; a message of %zu bytes is not sent", __func__,
                  t_waitBoundMs, length);
        t_boundRanOut = true;
        return nullptr;
    }
    t_boundRanOut = false;
    if (g_gcall.gone) {
        XLOGW(kLog, "%s: the messaging device is gone; a message of %zu bytes is not sent", __func__, length);
        return nullptr;
    }
    if (!g_gcall.available) {
        XLOGW(kLog, "%s: the player is stopping; a message of %zu bytes is not sent", __func__, length);
        return nullptr;
    }
    g_gcall.available = false;
    g_gcall.filling = true;
    return g_gcall.buffer;
}

void gcallSendEncBuffer(void*, size_t) {
    vmsgCompleteRequest(g_gcall.cid.load(), 0);
    {
        std::lock_guard lock(g_gcall.mutex);
        g_gcall.filling = false;
    }
    g_gcall.filled.notify_all();
}

int gcallSend(uint32_t opcode, std::span<const GmsgArg> args) {
    const uint64_t length = gmsgLength(args);
    if (length > GCALL_MESSAGE_MAX) {
        XLOGE(kLog, "%s: a message of %llu bytes is over %zu and is not sent", __func__,
              static_cast<unsigned long long>(length), GCALL_MESSAGE_MAX);
        return -1;
    }
    if (onGuiThread()) return queueFromGui(opcode, args, static_cast<size_t>(length));
    uint8_t* buffer = gcallGetEncBuffer(static_cast<size_t>(length));
    if (buffer == nullptr) return -1;
    gmsgEncode(opcode, args, buffer);
    gcallSendEncBuffer(buffer, static_cast<size_t>(length));
    return 0;
}
