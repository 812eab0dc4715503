/*
 * Starts real child processes and checks what becomes of their arguments, environment, exit codes
 * and handles. A typical test builds a command line with child(), starts it and waits with a time
 * limit, so that a hang fails the test; the helper program exits with a given code, sleeps first,
 * or writes what it received to a file that the test reads. A handle starts with pid -1, holds a
 * live child after a start, and goes back to -1 through a finished wait or a close. LogFile
 * collects the messages, so the tests also fix which failures are logged and how often.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "LogFile.h"
#include "TestSupport.h"
#include "xpl/Xpl.h"

namespace {

using tvxtest::readFile;
using tvxtest::TempDir;

constexpr int64_t kBoundMs = 20000;  // a generous bound: nothing here should come near it

// The helper program's path goes in front, so callers give only the command word and its
// arguments.
std::vector<std::string> child(std::initializer_list<std::string> args) {
    std::vector<std::string> argv{TVX_XPL_CHILD};
    argv.insert(argv.end(), args);
    return argv;
}

// Each part ends at its own zero byte, so "a\0\0" gives "a" and an empty part, and empty arguments
// are not lost. Text after the last zero is dropped.
std::vector<std::string> splitZeros(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    return parts;
}

// Children of this process, zombies included: a child nobody reaps stays a zombie.
int childProcesses() {
    int n = 0;
    DIR* proc = opendir("/proc");
    // -1 cannot pass for the expected count of 0, so an unreadable /proc fails the zombie test.
    if (proc == nullptr) return -1;
    while (dirent* e = readdir(proc)) {
        std::ifstream in(std::string("/proc/") + e->d_name + "/stat");
        std::string stat;
        // Entries that are not processes, and processes that end during the walk, give no line and
        // are skipped.
        if (!std::getline(in, stat)) continue;
        // The second field is the program's name in parentheses, and the name may itself hold
        // blanks or a ')'. Starting behind the last ')' avoids that: "12 (a) b) S 7" gives state S
        // and parent 7.
        size_t close = stat.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int ppid = 0;
        if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &ppid) == 2 && ppid == getpid()) ++n;
    }
    closedir(proc);
    return n;
}

TEST(Xproc, ArgumentsReachTheChildAsGiven) {
    TempDir dir;
    const std::vector<std::string> args = {
        "C:\\Program Files\\Tarvix\\x.exe",  // blanks and backslashes
        "say \"hi\"",                        // quotes
        "trailing\\",
        "\\\\server\\share\\",
        "",  // an empty argument is still an argument
        "two\nlines\ttab",
        "--opt=va lue",
        "ünïcødé ✓",
        "'single' $HOME `cmd` ; & |",  // nothing is a shell here
    };
    std::vector<std::string> argv = child({"args", dir.file("out")});
    argv.insert(argv.end(), args.begin(), args.end());
    XprocHandle h;
    ASSERT_EQ(xprocCreate(&h, argv), 0);
    // The child does not exit with 99 here, so a wait that left code unset would show.
    unsigned code = 99;
    ASSERT_EQ(xprocWait(&h, &code, kBoundMs), 0);
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(splitZeros(readFile(dir.file("out"))), args);
}

TEST(Xproc, EmptyArgumentVectorStartsNothing) {
    LogFile log;
    XprocHandle h;
    EXPECT_EQ(xprocCreate(&h, {}), XERR_INVAL);
    EXPECT_EQ(xprocCreate_basic(&h, {}), XERR_INVAL);
    EXPECT_EQ(xprocCreate_elevated(&h, {}), XERR_INVAL);
    EXPECT_EQ(xprocCreate_elevated_basic(&h, {}, true), XERR_INVAL);
    EXPECT_EQ(xprocRunElevatedAndWait({}), XERR_INVAL);
    EXPECT_EQ(h.pid, -1);
    EXPECT_EQ(log.text(), "") << "an invalid call is not a failed start";
}

TEST(Xproc, MissingProgramIsNoentAndLogged) {
    LogFile log;
    TempDir dir;
    XprocHandle h;
    EXPECT_EQ(xprocCreate(&h, {dir.file("no-such-program"), "a b"}), XERR_NOENT);
    EXPECT_EQ(h.pid, -1);
    EXPECT_EQ(xprocCreate(nullptr, {"tvx-no-such-program-on-path"}), XERR_NOENT);
    std::string text = log.text();
    // The logged command line puts each argument in quotes, so "a b" is seen to be one argument
    // and not two.
    EXPECT_NE(text.find("xprocCreate_basic: CreateProcessW failed: cmdline \"" + dir.file("no-such-program") +
                        "\" \"a b\" GetLastError() 2"),
              std::string::npos)
        << text;
    // One line for each failed start, by path and by PATH lookup; passing no handle does not
    // silence the message.
    EXPECT_EQ(log.count("CreateProcessW failed"), 2);
}

TEST(Xproc, ProgramNameIsLookedUpInPath) {
    XprocHandle h;
    // "sh" has no slash, so it must be found through PATH, and the 5 shows that the shell also got
    // its two arguments.
    ASSERT_EQ(xprocCreate(&h, {"sh", "-c", "exit 5"}), 0);
    unsigned code = 0;
    ASSERT_EQ(xprocWait(&h, &code, kBoundMs), 0);
    EXPECT_EQ(code, 5u);
}

TEST(Xproc, WaitReportsTheExitCodeAndReleasesTheHandle) {
    LogFile log;
    XprocHandle h;
    ASSERT_EQ(xprocCreate(&h, child({"exit", "7"})), 0);
    EXPECT_GT(h.pid, 0);
    unsigned code = 0;
    ASSERT_EQ(xprocWait(&h, &code), 0);
    EXPECT_EQ(code, 7u);
    // Both fields are reset, because the system may give an old pid to another process, and a
    // stale handle would then point at that one.
    EXPECT_EQ(h.pid, -1);
    EXPECT_EQ(h.pidfd, -1);

    // A released handle is refused; it must never wait for some other child.
    EXPECT_EQ(xprocWait(&h, &code), XERR_BADF);
    EXPECT_EQ(log.count("xprocWait failed with 9 XERR_BADF"), 1);

    ASSERT_EQ(xprocCreate(&h, child({"exit", "0"})), 0);
    EXPECT_EQ(xprocWait(&h, nullptr), 0) << "the exit code is optional";
    EXPECT_EQ(h.pid, -1);
}

TEST(Xproc, WaitWithTimeout) {
    XprocHandle h;
    ASSERT_EQ(xprocCreate(&h, child({"sleep", "300", "4"})), 0);
    unsigned code = 99;
    // A timeout of 0 only looks: the child sleeps for 300 ms before it exits with 4, so it is
    // still running.
    EXPECT_EQ(xprocWait(&h, &code, 0), XERR_TIMEDOUT);
    int64_t start = xtimeMonotonicUs();
    EXPECT_EQ(xprocWait(&h, &code, 30), XERR_TIMEDOUT);
    // One millisecond is left for rounding, so the 30 ms wait must last at least 29 ms.
    EXPECT_GE(xtimeMonotonicUs() - start, xtimeMsToUs(29)) << "the wait returned before its time";
    EXPECT_EQ(code, 99u) << "a timed-out wait reads no exit code";
    EXPECT_GT(h.pid, 0) << "the handle stays valid after a timeout";
    ASSERT_EQ(xprocWait(&h, &code, kBoundMs), 0);
    EXPECT_EQ(code, 4u);

    // Without a pidfd the wait polls the child instead.
    ASSERT_EQ(xprocCreate(&h, child({"sleep", "100", "6"})), 0);
    // The descriptor is closed before the field is overwritten, or it would leak; afterwards only
    // the pid identifies the child.
    close(h.pidfd);
    h.pidfd = -1;
    EXPECT_EQ(xprocWait(&h, &code, 10), XERR_TIMEDOUT);
    ASSERT_EQ(xprocWait(&h, &code, kBoundMs), 0);
    EXPECT_EQ(code, 6u);
}

TEST(Xproc, KillEndsTheChildWithTheGivenCode) {
    LogFile log;
    for (bool withPidfd : {true, false}) {
        SCOPED_TRACE(withPidfd ? "pidfd" : "pid only");
        XprocHandle h;
        // The sleep of 60000 ms is three times kBoundMs, so a wait that succeeds can only mean
        // that the kill ended the child.
        ASSERT_EQ(xprocCreate(&h, child({"sleep", "60000", "0"})), 0);
        if (!withPidfd) {
            close(h.pidfd);
            h.pidfd = -1;
        }
        EXPECT_EQ(xprocKill(&h, 3), 0);
        unsigned code = 0;
        ASSERT_EQ(xprocWait(&h, &code, kBoundMs), 0);
        // A plain death by signal would read as 128 plus the signal, as in the case below; here
        // the code given to xprocKill() must come out instead.
        EXPECT_EQ(code, 3u);
    }
    // A child that a signal ends reports 128 + the signal.
    XprocHandle h;
    // $$ is the shell's own pid, so the shell ends itself with SIGTERM, which is signal 15: 128 +
    // 15 = 143.
    ASSERT_EQ(xprocCreate(&h, {"sh", "-c", "kill -TERM $$"}), 0);
    unsigned code = 0;
    ASSERT_EQ(xprocWait(&h, &code, kBoundMs), 0);
    EXPECT_EQ(code, 128u + 15u);

    EXPECT_EQ(xprocKill(&h, 1), XERR_BADF);
    EXPECT_EQ(log.count("xprocKill: TerminateProcess failed err=9 [XERR_BADF]"), 1);
}

// Lets go of a child in three ways: a null handle, an elevated start, and xprocClose() with no
// wait before it. The test itself reaps none of them.
TEST(Xproc, ChildrenWithoutAHandleLeaveNoZombie) {
    ASSERT_EQ(xprocCreate(nullptr, child({"exit", "0"})), 0);
    ASSERT_EQ(xprocCreate_elevated(nullptr, child({"exit", "0"})), 0);
    XprocHandle h;
    ASSERT_EQ(xprocCreate(&h, child({"exit", "0"})), 0);
    xprocClose(&h);
    EXPECT_EQ(h.pid, -1);
    // A child may be reaped a little after it ends, so the count is polled until it is 0 or the
    // time is up. It covers the whole process, so a child left over from another test would fail
    // this one too.
    int64_t deadline = xtimeMonotonicUs() + xtimeMsToUs(kBoundMs);
    while (childProcesses() != 0 && xtimeMonotonicUs() < deadline) xtimeSleep(5);
    EXPECT_EQ(childProcesses(), 0);
}

TEST(Xproc, ElevatedStartsRunPlainlyAndSaySo) {
    LogFile log;
    EXPECT_EQ(xprocRunElevatedAndWait(child({"exit", "9"})), 9);
    XprocHandle h;
    ASSERT_EQ(xprocCreate_elevated(&h, child({"exit", "0"})), 0);
    EXPECT_EQ(h.pid, -1) << "an elevated start returns no handle";
    ASSERT_EQ(xprocCreate_elevated_basic(&h, child({"exit", "2"}), true), 0);
    unsigned code = 0;
    ASSERT_EQ(xprocWait(&h, &code, kBoundMs), 0);
    EXPECT_EQ(code, 2u);
    EXPECT_EQ(xprocRunElevatedAndWait({"tvx-no-such-program-on-path"}), XERR_NOENT);
    // One line for each of the four elevated calls above, the one whose program does not exist
    // included.
    EXPECT_EQ(log.count("elevation is not available here"), 4);
}

TEST(Xproc, EnvironmentAndPid) {
    TempDir dir;
    EXPECT_EQ(xprocGetPid(), getpid());
    ASSERT_EQ(xprocSetEnv("TVX_TEST_XPROC_VAR", "a b=c"), 0);
    EXPECT_STREQ(getenv("TVX_TEST_XPROC_VAR"), "a b=c");
    XprocHandle h;
    ASSERT_EQ(xprocCreate(&h, child({"env", "TVX_TEST_XPROC_VAR", dir.file("env")})), 0);
    ASSERT_EQ(xprocWait(&h, nullptr, kBoundMs), 0);
    EXPECT_EQ(readFile(dir.file("env")), "a b=c") << "programs started later see the change";
    unsetenv("TVX_TEST_XPROC_VAR");
    // A name with '=' would be split in the wrong place: "A=B" set to "x" would read back as A
    // with the value "B=x". The getenv check shows that no such A got in.
    EXPECT_EQ(xprocSetEnv("", "x"), XERR_INVAL);
    EXPECT_EQ(xprocSetEnv("A=B", "x"), XERR_INVAL);
    EXPECT_EQ(getenv("A"), nullptr);
}

// Tests script the programs they start through the environment while the code
// under test reads it on its own threads; the test programs' setenv and
// unsetenv keep every reader on a complete environment.
TEST(Xproc, TheEnvironmentChangesUnderReadersOnOtherThreads) {
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t)
        readers.emplace_back([&] {
            // A missing name is fine, since the writer keeps removing them; only a value other
            // than "set" counts as torn. PATH is read for the lookup alone and left out of the
            // comparison by its first letter.
            while (!stop.load(std::memory_order_relaxed))
                for (const char* name : {"TVX_TEST_ENV_0", "TVX_TEST_ENV_7", "PATH"})
                    if (const char* v = getenv(name); v != nullptr && name[0] == 'T' && std::strcmp(v, "set") != 0)
                        ++torn;
        });
    // Adding and removing ten names per round makes the environment grow and shrink while the
    // readers walk it.
    for (int round = 0; round < 200; ++round) {
        for (int i = 0; i < 10; ++i) ASSERT_EQ(setenv(("TVX_TEST_ENV_" + std::to_string(i)).c_str(), "set", 1), 0);
        for (int i = 0; i < 10; ++i) ASSERT_EQ(unsetenv(("TVX_TEST_ENV_" + std::to_string(i)).c_str()), 0);
    }
    stop = true;
    for (std::thread& r : readers) r.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(getenv("TVX_TEST_ENV_0"), nullptr);
    ASSERT_EQ(setenv("TVX_TEST_ENV_0", "first", 0), 0);
    ASSERT_EQ(setenv("TVX_TEST_ENV_0", "second", 0), 0);
    EXPECT_STREQ(getenv("TVX_TEST_ENV_0"), "first") << "no overwrite keeps the value";
    EXPECT_EQ(unsetenv("TVX_TEST_ENV_0"), 0);
    EXPECT_EQ(unsetenv("TVX_TEST_ENV_0"), 0) << "an absent name is no error";
    EXPECT_EQ(unsetenv("A=B"), -1);
    EXPECT_EQ(errno, EINVAL);
}

}  // namespace
