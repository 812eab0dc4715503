#include "xpl/XthrPool.h"

#include <thread>

#include "xpl/Xlog.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_XTHR;

void xthrPoolWorker(XthrPool* pool) {
    std::unique_lock<std::mutex> l(pool->mutex);
    for (;;) {
        while (pool->tasks.empty()) {
            if (pool->stopping) {
                if (--pool->running == 0) pool->stopped.notify_all();
                return;
            }
            pool->work.wait(l);
        }
        {
            std::function<void()> task = std::move(pool->tasks.front());
            pool->tasks.pop_front();
            l.unlock();
            task();
        }  // what the task holds is gone before the pool is locked again
        l.lock();
    }
}

}  // namespace

int xthrPoolInit(XthrPool* pool, int count) {
    std::lock_guard<std::mutex> l(pool->mutex);
    pool->threadCount = count;
    pool->stopping = 0;
    // Counted as they start: a failed start must not leave xthrPoolDeinit
    // waiting for a worker that never ran.
    for (int i = 0; i < count; ++i) {
        std::thread(xthrPoolWorker, pool).detach();
        ++pool->running;
    }
    return 0;
}

int xthrPoolAddTask(XthrPool* pool, std::function<void()> task) {
    if (!task) XPL_FATAL_BREAK(kLogModule, "xthrPoolAddTask");
    std::unique_lock<std::mutex> l(pool->mutex);
    if (pool->stopping) {
        l.unlock();
        XPL_FATAL_BREAK(kLogModule, "xthrPoolAddTask");
    }
    pool->tasks.push_back(std::move(task));
    // Signalled under the lock: once the task has run, its waiter may destroy the pool.
    pool->work.notify_one();
    return 0;
}

void xthrPoolDeinit(XthrPool* pool) {
    std::unique_lock<std::mutex> l(pool->mutex);
    pool->stopping = 1;
    pool->work.notify_all();
    pool->stopped.wait(l, [pool] { return pool->running == 0; });
}
