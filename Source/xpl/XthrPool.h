// A fixed set of worker threads running queued tasks, first in, first out.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

struct XthrPool {
    std::mutex mutex;                         // guards everything here; never held while a task runs
    std::condition_variable work;             // a task was added or the pool stops
    std::deque<std::function<void()>> tasks;  // waiting tasks, oldest first
    int threadCount = 0;
    int stopping = 0;                 // 0 or 1
    int running = 0;                  // workers that have not left
    std::condition_variable stopped;  // the last worker left
};

// Starts `count` detached workers; returns 0. A worker that cannot be started
// throws std::system_error; the ones started before it keep running (and are
// the ones xthrPoolDeinit waits for).
int xthrPoolInit(XthrPool* pool, int count);
// Queues the task and wakes one worker; returns 0. Adding to a stopping pool,
// or an empty task, is a broken invariant.
int xthrPoolAddTask(XthrPool* pool, std::function<void()> task);
// Stops the pool: the tasks already queued still run; returns once every
// worker has left.
void xthrPoolDeinit(XthrPool* pool);
