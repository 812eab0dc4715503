// A mutex shared by the processes of this user, by name. It behaves as a
// system mutex: owned by one thread at a time, re-entrant for that thread
// (release it as often as taken), exclusive against the other threads of this
// process and against other processes, and handed to the next taker as
// "abandoned" when its owning thread or process ends without releasing it.
//
// Objects with the same name in one process share one lock: ownership belongs
// to the thread, whichever object it goes through. Behind the name is a lock
// file in the object folder (xplObjectPath(name, ".lock")), held with flock.
// A process that forks without exec shares its locks with the child.
#pragma once

#include <atomic>
#include <string>

struct XmutexNode;

class XmutexNamed {
public:
    XmutexNamed() = default;
    // Drops this object; the last object of a name in the process gives up an
    // ownership still held, without marking it abandoned.
    ~XmutexNamed();
    XmutexNamed(const XmutexNamed&) = delete;
    XmutexNamed& operator=(const XmutexNamed&) = delete;

    // Opens the mutex, creating it when it does not exist, not owned. 0, or -1
    // after logging. A second init drops the earlier name first.
    int init(const std::string& name);
    // Waits without limit until the calling thread owns the mutex. On a mutex
    // without a successful init: a broken invariant.
    void lock();
    // Takes the mutex when it is free (or abandoned); false when another thread
    // or process owns it, or after logging when there is nothing to take.
    bool try_lock();
    // Releases one ownership; by a thread that does not own it: a broken invariant.
    void unlock();
    // True while the calling thread owns the mutex through any object of its name.
    bool ownedByCaller() const;
    // A look that takes nothing: true while a live thread of any process owns the
    // mutex (or waits in this process for another process's hold), false when it
    // is free or its owner ended. A take-and-give-back would make a real taker's
    // try_lock fail for its moment, so two starting players that probe each other's
    // locks would each see the other as running. Without a successful init: true,
    // as a mutex that cannot be opened may belong to a live holder.
    bool heldByAnyone() const;

    // True when the latest take through this object found the mutex abandoned
    // (a re-entrant take counts as not abandoned).
    bool wasAbandoned() const { return abandoned_.load(std::memory_order_relaxed); }

private:
    void release();

    XmutexNode* node_ = nullptr;
    std::atomic<bool> abandoned_{false};
};
