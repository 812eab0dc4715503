// One thread hands the module's messages to the guest calls, which wait for the
// guest's buffer: the detection and guest-call threads only queue them, with
// the module's lock held, and never wait on the guest.
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <system_error>

#include "effect/EffectPrivate.h"
#include "gcall/Gcall.h"
#include "xpl/Xlog.h"
#include "xpl/XthrPool.h"

namespace {

// A guest that stops reading must not make the queue grow without end; at
// about five detection results a second this is close to a minute.
constexpr int kMaxQueued = 256;

// Never freed: its worker may still wait on it while the process exits.
XthrPool* g_pool = nullptr;
std::once_flag g_started;
std::atomic<int> g_queued{0};

bool enqueue(std::function<void()> task, bool droppable) {
    std::call_once(g_started, [] {
        g_pool = new XthrPool;
        xthrPoolInit(g_pool, 1);
    });
    if (droppable && g_queued.load() >= kMaxQueued) {
        XLOGFW(XLOG_MODULE_EFFECT, "{}: guest not reading, message dropped", "effectSendControl");
        return false;
    }
    ++g_queued;
    xthrPoolAddTask(g_pool, [task = std::move(task)] {
        task();
        --g_queued;
    });
    return true;
}

}  // namespace

void effectSendControl(int code, const std::string& name, const std::string& data) {
    enqueue([code, name, data] { gcallKelvaneEffectControlRpc(code, name, data); }, true);
}

void effectSendScreenshot(const std::filesystem::path& folder) {
    enqueue(
        [folder] {
            std::error_code ec;
            std::filesystem::create_directories(folder, ec);
            if (ec) XLOGFE(XLOG_MODULE_EFFECT, "cannot create {}: {}", folder.string(), ec.message());
            gcallTakeScreenshotRpc();
        },
        true);
}

bool effectSenderFlush(int timeoutMs) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> future = done->get_future();
    enqueue([done] { done->set_value(); }, false);
    return future.wait_for(std::chrono::milliseconds(timeoutMs)) == std::future_status::ready;
}
