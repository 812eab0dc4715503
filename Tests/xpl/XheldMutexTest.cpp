#include <gtest/gtest.h>

#include <thread>

#include "xpl/XheldMutex.h"

namespace {

bool heldElsewhere(const XplRecursiveMutex& m) {
    bool held = true;
    std::thread([&] { held = m.heldByThisThread(); }).join();
    return held;
}

// The analysis does not count a recursive mutex's depth: the nesting is this test's subject.
void checkNesting(XplRecursiveMutex& m) XPL_NO_THREAD_SAFETY_ANALYSIS {
    EXPECT_FALSE(m.heldByThisThread());
    m.lock();
    ASSERT_TRUE(m.try_lock());
    EXPECT_TRUE(m.heldByThisThread());
    EXPECT_FALSE(heldElsewhere(m));
    m.unlock();
    EXPECT_TRUE(m.heldByThisThread());
    m.unlock();
    EXPECT_FALSE(m.heldByThisThread());
}

// Only the owning thread sees the mutex as held, through every nesting level.
TEST(XheldMutex, OnlyTheOwnerHoldsItUntilTheLastUnlock) {
    XplRecursiveMutex m;
    checkNesting(m);

    XplMutex plain;
    {
        XplLock lock(plain);
        EXPECT_TRUE(plain.heldByThisThread());
        bool got = true;
        std::thread([&] { got = plain.try_lock(); }).join();
        EXPECT_FALSE(got);
        // Given back and taken again inside the scope; the scope's end releases it once.
        lock.unlock();
        EXPECT_FALSE(plain.heldByThisThread());
        lock.lock();
        EXPECT_TRUE(plain.heldByThisThread());
    }
    EXPECT_FALSE(plain.heldByThisThread());
    {
        XplLock lock(plain);
        lock.unlock();
    }
    EXPECT_FALSE(plain.heldByThisThread());
    std::thread([&] {
        const bool got = plain.try_lock();
        EXPECT_TRUE(got);
        if (got) plain.unlock();
    }).join();
}

}  // namespace
