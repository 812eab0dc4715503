// The guard through which the backend's detached workers reach the GUI thread
// without outliving the application or the backend they post to. Below the
// backend, so that the window's own workers post the same way.
#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include "plr/PlrBackendPost.h"
#include "xpl/Xhandoff.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

// What the workers check before they post. Never freed: a worker may still
// run while static objects are destroyed at exit.
struct Life {
    std::mutex mutex;
    std::condition_variable changed;
    QCoreApplication* app = nullptr;  // the application being followed; null once it goes
    std::set<const QObject*> backends;
};
Life& life() {
    static Life* l = new Life;
    return *l;
}

// Runs first in the application's destructor, before the instance pointer goes.
void onApplicationGoing() {
    Life& l = life();
    std::lock_guard lock(l.mutex);
    l.app = nullptr;
    l.changed.notify_all();
}

// GUI thread: follows the current application (once per application object).
void followApplication() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    Life& l = life();
    std::lock_guard lock(l.mutex);
    if (l.app == app) return;
    l.app = app;
    qAddPostRoutine(onApplicationGoing);
}

bool onGuiThread() {
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}
}  // namespace

bool plrBackendAppAlive() {
    Life& l = life();
    std::lock_guard lock(l.mutex);
    return l.app != nullptr;
}

bool plrBackendPost(std::function<void()> work, QObject* context) {
    Life& l = life();
    if (onGuiThread()) {
        followApplication();
        if (context) {
            std::lock_guard lock(l.mutex);
            if (!l.backends.count(context)) return false;
        }
        work();
        return true;
    }
    // Held while posting: the application's and the backend's destruction wait for it.
    std::lock_guard lock(l.mutex);
    if (!l.app || (context && !l.backends.count(context))) return false;
    QMetaObject::invokeMethod(context ? context : l.app, xplHandedOff(std::move(work)), Qt::QueuedConnection);
    return true;
}

bool plrBackendSleepThenPost(int ms, std::function<void()> work, QObject* context) {
    {
        Life& l = life();
        std::unique_lock lock(l.mutex);
        const bool gone = l.changed.wait_for(lock, std::chrono::milliseconds(ms),
                                             [&] { return !l.app || (context && !l.backends.count(context)); });
        if (gone) return false;
    }
    return plrBackendPost(std::move(work), context);
}

bool plrBackendStartWorker(const char* what, std::function<void()> work) {
    try {
        std::thread(std::move(work)).detach();
        return true;
    } catch (const std::system_error& e) {
        XLOGE(kLogModule, "%s: no worker thread: %s", what, e.what());
        return false;
    }
}

void plrBackendLifeBegin(const QObject* backend) {
    if (onGuiThread()) followApplication();
    Life& l = life();
    std::lock_guard lock(l.mutex);
    l.backends.insert(backend);
}

void plrBackendLifeEnd(const QObject* backend) {
    Life& l = life();
    std::lock_guard lock(l.mutex);
    l.backends.erase(backend);
    l.changed.notify_all();
}
