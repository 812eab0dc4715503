#include <gtest/gtest.h>

#include "LockHolder.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {

// A tool in another process, holding its lock.
class Holder : public tvxtest::LockHolder {
public:
    explicit Holder(const std::string& name) : LockHolder(name, "/dev/null") {}
    // Ends it while it holds the lock: the mutex is left abandoned.
    void crash() { killHard(); }
};

struct Probe {
    const char* what;
    bool (*probe)();
    std::string name;
};

std::vector<Probe> probes() {
    return {
        {"installer", utlIsInstallerRunning, "Global\\Tarvix_Installer_Lockvrd"},
        {"micro-installer", utlIsInstallerRunning, "Global\\Tarvix_MicroInstaller_Lockvrd"},
        {"uninstaller", utlIsInstallerRunning, "Global\\Tarvix_Uninstaller_Lockvrd"},
        {"data manager", utlIsDataManagerRunning, "Global\\Tarvix_DataManager_Lockvrd"},
        {"disk compaction", utlIsDiskCompactionRunning, "Global\\tvx_dct_vrd"},
        {"disk optimisation", utlIsDiskOptimizationRunning, "Global\\tvx_dot_vrd"},
    };
}

TEST(UtlTool, NothingRunning) {
    for (const Probe& p : probes()) EXPECT_FALSE(p.probe()) << p.what;
    EXPECT_EQ(utlCreatePresenceMutex(), 0);
    // The probes gave their locks back: a second process takes each at once.
    for (const Probe& p : probes()) {
        Holder h(p.name);
        EXPECT_EQ(h.ask("trylock"), "trylock 1 0") << p.what;
        EXPECT_EQ(h.ask("unlock"), "unlocked");
    }
}

TEST(UtlTool, HeldByAnotherProcessThenAbandoned) {
    for (const Probe& p : probes()) {
        SCOPED_TRACE(p.what);
        Holder h(p.name);
        ASSERT_EQ(h.ask("lock"), "locked 0");
        EXPECT_TRUE(p.probe());
        // Only the holder's lock is held: the other probes stay free.
        for (const Probe& other : probes()) {
            if (other.probe != p.probe) {
                EXPECT_FALSE(other.probe()) << other.what;
            }
        }
        EXPECT_TRUE(p.probe()) << "probing never takes the lock from its owner";
        h.crash();
        EXPECT_FALSE(p.probe()) << "a crashed tool's lock is abandoned, not held";
    }
}

TEST(UtlTool, ReleasedLockIsFree) {
    Holder h("Global\\tvx_dct_vrd");
    ASSERT_EQ(h.ask("lock"), "locked 0");
    EXPECT_TRUE(utlIsDiskCompactionRunning());
    ASSERT_EQ(h.ask("unlock"), "unlocked");
    EXPECT_FALSE(utlIsDiskCompactionRunning());
}

TEST(UtlTool, PresenceMutex) {
    EXPECT_EQ(utlCreatePresenceMutex(), 0);
    {
        Holder h("TRXObject");
        ASSERT_EQ(h.ask("lock"), "locked 0");
        EXPECT_EQ(utlCreatePresenceMutex(), 1);
        EXPECT_EQ(utlCreatePresenceMutex(), 1);
        ASSERT_EQ(h.ask("unlock"), "unlocked");
        EXPECT_EQ(utlCreatePresenceMutex(), 0);
    }
    // The name is free again after a probe.
    Holder h("TRXObject");
    EXPECT_EQ(h.ask("trylock"), "trylock 1 0");
    EXPECT_EQ(h.ask("unlock"), "unlocked");
}

}  // namespace
