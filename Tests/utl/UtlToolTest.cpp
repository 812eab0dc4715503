#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {

// The shared lock-holder helper in a second process, driven through pipes.
class Holder {
public:
    explicit Holder(const std::string& name) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            execl(TVX_LOCK_HOLDER, TVX_LOCK_HOLDER, name.c_str(), "/dev/null", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    ~Holder() {
        if (to_)
            fclose(to_);
        if (from_)
            fclose(from_);
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    // Sends one command and returns the answer line.
    std::string ask(const char* command) {
        if (!to_ || !from_)
            return "no helper";
        std::fprintf(to_, "%s\n", command);
        std::fflush(to_);
        char line[128] = {};
        if (!std::fgets(line, sizeof line, from_))
            return "no answer";
        return xstrTrim(line);
    }
    // Ends the helper while it holds the lock: the mutex is left abandoned.
    void crash() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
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
    for (const Probe& p : probes())
        EXPECT_FALSE(p.probe()) << p.what;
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
