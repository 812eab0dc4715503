// The backend's host-to-guest calls never wait for the guest, which posts no
// buffer before it has booted. On the GUI thread they are made in place: gcall
// queues that thread's calls for its own sender, in the order they were made,
// so they keep their order with the GUI thread's other calls (the stop before
// the orientation, a mute before an unmute). From other threads they go out on
// one sender thread of the backend, in order. The clock that the purchase age
// and the airplane-mode time read lives here too.
#include <QCoreApplication>
#include <QDateTime>

#include <condition_variable>
#include <deque>
#include <mutex>

#include "plr/PlrBackend.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

namespace {
struct Sender {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> queue;
    bool running = false;  // the thread exists
    bool busy = false;     // a call is being sent
};
// Never freed: the thread may still send while static objects go at exit.
Sender& sender() {
    static Sender* s = new Sender;
    return *s;
}

void senderLoop() {
    Sender& s = sender();
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.changed.wait(lock, [&] { return !s.queue.empty(); });
        std::function<void()> send = std::move(s.queue.front());
        s.queue.pop_front();
        s.busy = true;
        lock.unlock();
        send();
        lock.lock();
        s.busy = false;
        s.changed.notify_all();
    }
}

std::mutex g_clockMutex;
std::function<QDateTime()> g_clock;
}  // namespace

void plrBackendSendToGuest(std::function<void()> send) {
    if (QCoreApplication::instance() != nullptr && xplIsGuiThread()) {
        send();
        return;
    }
    Sender& s = sender();
    std::lock_guard lock(s.mutex);
    s.queue.push_back(std::move(send));
    if (!s.running) s.running = plrBackendStartWorker("guest calls", senderLoop);
    s.changed.notify_all();
}

bool plrBackendGuestCallsFlushed(int timeoutMs) {
    Sender& s = sender();
    std::unique_lock lock(s.mutex);
    return s.changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return s.queue.empty() && !s.busy; });
}

void plrBackendSetClock(std::function<QDateTime()> clock) {
    std::lock_guard lock(g_clockMutex);
    g_clock = std::move(clock);
}

QDateTime plrBackendNow() {
    std::function<QDateTime()> clock;
    {
        std::lock_guard lock(g_clockMutex);
        clock = g_clock;
    }
    return clock ? clock() : QDateTime::currentDateTime();
}
