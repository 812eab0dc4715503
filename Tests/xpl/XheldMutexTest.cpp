#include <gtest/gtest.h>

#include <thread>

#include "xpl/XheldMutex.h"

namespace {

bool heldElsewhere(const XplRecursiveMutex& m) {
    bool held = true;
    std::thread([&] { held = m.heldByThisThread(); }).join();
    return held;
}

// Only the owning thread sees the mutex as held, through every nesting level.
TEST(XheldMutex, OnlyTheOwnerHoldsItUntilTheLastUnlock) {
    XplRecursiveMutex m;
    EXPECT_FALSE(m.heldByThisThread());
    m.lock();
    ASSERT_TRUE(m.try_lock());
    EXPECT_TRUE(m.heldByThisThread());
    EXPECT_FALSE(heldElsewhere(m));
    m.unlock();
    EXPECT_TRUE(m.heldByThisThread());
    m.unlock();
    EXPECT_FALSE(m.heldByThisThread());

    XplMutex plain;
    {
        std::lock_guard lock(plain);
        EXPECT_TRUE(plain.heldByThisThread());
        bool got = true;
        std::thread([&] { got = plain.try_lock(); }).join();
        EXPECT_FALSE(got);
    }
    EXPECT_FALSE(plain.heldByThisThread());
}

}  // namespace
