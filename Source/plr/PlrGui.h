// The one way onto the GUI thread (the application object's) for every thread
// of the player: IPC handlers, the guest-call worker, the core service thread,
// the input map's off-lock thread, cloud callbacks and helpers.
//
// plrPostToGui never waits, so its caller may hold any lock. plrReadOnGui waits
// for the GUI thread's answer (bounded): call it only where an answer is needed,
// and never with a module lock held (the input map's, stateMutex, a device's),
// since the GUI thread may be waiting for that lock itself.
#pragma once

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <functional>
#include <future>
#include <memory>

#include "xpl/XguiThread.h"

// Runs `work` on the GUI thread: with Qt::AutoConnection at once when the caller
// is on it and queued from any other thread; with Qt::QueuedConnection always
// queued (after what the GUI thread is doing now). `work` is copied and must not
// refer to the caller's stack. False, and `work` dropped, without an application.
bool plrPostToGui(std::function<void()> work, Qt::ConnectionType type = Qt::AutoConnection);

void plrLogGuiTimeout(const char* what, int timeoutMs);

// Gives what `read` returns on the GUI thread: at once there; from another
// thread the caller waits at most timeoutMs (see above for the locks it must not
// hold), then logs under `what` and gets false. `read` is copied and must not
// refer to the caller's stack.
template <typename T, typename F>
bool plrReadOnGui(F read, T* out, const char* what, int timeoutMs = 2000) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    if (QThread::currentThread() == app->thread()) {
        *out = read();
        return true;
    }
    auto result = std::make_shared<std::promise<T>>();
    std::future<T> future = result->get_future();
    plrPostToGui([result, read] { result->set_value(read()); }, Qt::QueuedConnection);
    if (future.wait_for(std::chrono::milliseconds(timeoutMs)) != std::future_status::ready) {
        plrLogGuiTimeout(what, timeoutMs);
        return false;
    }
    *out = future.get();
    return true;
}
