// One thread hands the module's messages to the guest calls, which wait for the
// guest's buffer: the detection and guest-call threads only queue them, with
// the module's lock held, and never wait on the guest.
#include <algorithm>
#include <chrono>
#include <deque>
#include <future>
#include <mutex>
#include <system_error>
#include <utility>

#include "effect/EffectPrivate.h"
#include "gcall/Gcall.h"
#include "xpl/Xlog.h"
#include "xpl/XthrPool.h"

namespace {

// A guest that stops reading must not make the queue grow without end; at
// about five detection results a second this is close to a minute.
constexpr size_t kMaxQueued = 256;

enum class Kind {
    Keep,   // never dropped (a flush marker)
    Other,  // dropped only when nothing older can go
    State,  // play or stop: a later one supersedes it
};

struct Message {
    std::function<void()> send;
    Kind kind;
};

struct Sender {
    std::mutex mutex;
    std::deque<Message> queue;
    bool pumping = false;  // a drain task is posted or running
    XthrPool* pool = nullptr;
};

// Never freed: its worker may still wait on it while the process exits.
Sender& sender() {
    static Sender* s = [] {
        auto* made = new Sender;
        made->pool = new XthrPool;
        xthrPoolInit(made->pool, 1);
        return made;
    }();
    return *s;
}

void drain() {
    Sender& s = sender();
    for (;;) {
        Message m;
        {
            std::lock_guard lock(s.mutex);
            if (s.queue.empty()) {
                s.pumping = false;
                return;
            }
            m = std::move(s.queue.front());
            s.queue.pop_front();
        }
        m.send();
    }
}

// With the queue full, the oldest message that the guest can do without goes:
// a play or stop that a later one overrides, else the oldest other one. The
// newest state always reaches the guest once it reads again.
void makeRoom(std::deque<Message>& queue, Kind incoming) {
    auto isState = [](const Message& m) { return m.kind == Kind::State; };
    auto victim = queue.end();
    const auto states = std::count_if(queue.begin(), queue.end(), isState);
    if (incoming == Kind::State ? states > 0 : states > 1)
        victim = std::find_if(queue.begin(), queue.end(), isState);
    else
        victim = std::find_if(queue.begin(), queue.end(), [](const Message& m) { return m.kind == Kind::Other; });
    if (victim == queue.end()) return;
    queue.erase(victim);
    XLOGFW(XLOG_MODULE_EFFECT, "{}: guest not reading, oldest message dropped", "effectSendControl");
}

void enqueue(std::function<void()> send, Kind kind) {
    Sender& s = sender();
    bool post = false;
    {
        std::lock_guard lock(s.mutex);
        if (kind != Kind::Keep && s.queue.size() >= kMaxQueued) makeRoom(s.queue, kind);
        s.queue.push_back({std::move(send), kind});
        post = !std::exchange(s.pumping, true);
    }
    if (post) xthrPoolAddTask(s.pool, drain);
}

}  // namespace

void effectSendControl(int code, const std::string& name, const std::string& data) {
    enqueue([code, name, data] { gcallKelvaneEffectControlRpc(code, name, data); },
            code == 1 || code == 2 ? Kind::State : Kind::Other);
}

void effectSendScreenshot(const std::filesystem::path& folder) {
    enqueue(
        [folder] {
            std::error_code ec;
            std::filesystem::create_directories(folder, ec);
            if (ec) XLOGFE(XLOG_MODULE_EFFECT, "cannot create {}: {}", folder.string(), ec.message());
            gcallTakeScreenshotRpc();
        },
        Kind::Other);
}

bool effectSenderFlush(int timeoutMs) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> future = done->get_future();
    enqueue([done] { done->set_value(); }, Kind::Keep);
    return future.wait_for(std::chrono::milliseconds(timeoutMs)) == std::future_status::ready;
}
