// Processes sharing one file: concurrent commits, last commit wins, a writer
// killed mid-commit. The children are this test executable run in a role.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <thread>

#include "ConfTestSupport.h"

namespace {

using conftest::ConfTest;
using conftest::line;
using testing::HasSubstr;
using namespace std::chrono_literals;

const char* env(const char* name) {
    const char* v = std::getenv(name);
    return v == nullptr ? "" : v;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The child side: TVX_CONF_ROLE names what to do with the file TVX_CONF_PATH.
TEST(ConfChild, DISABLED_Role) {
    const std::string role = env("TVX_CONF_ROLE");
    if (role.empty()) GTEST_SKIP() << "runs only as a child of the process tests";
    std::vector<std::string> args = words(env("TVX_CONF_ARGS"));
    ASSERT_EQ(xplInit(nullptr, "", false), 0);
    ASSERT_EQ(confInit(env("TVX_CONF_PATH"), false, false), 0);
    if (role == "commits") {  // <key> <count>: commit the key count times, 0..count-1
        int failures = 0;
        for (int i = 0; i < std::stoi(args[1]); ++i) {
            confSetI32(args[0], i);
            failures += confCommit() != 0;
        }
        EXPECT_EQ(failures, 0);
    } else if (role == "set") {  // <key> <value>
        confSetString(args[0], args[1]);
        EXPECT_EQ(confCommit(), 0);
    } else if (role == "big") {  // enough text that the write cannot be taken in one pipe buffer
        for (int i = 0; i < 40; ++i)
            confSetString("tvx.instance.big" + std::to_string(i) + ".display_name", std::string(3000, 'b'));
        confCommit();
        ADD_FAILURE() << "the commit was expected to block";
    } else if (role == "forever") {  // commits until killed
        for (int i = 0;; ++i) {
            confSetString("tvx.instance.k.display_name", "value" + std::to_string(i));
            confCommit();
        }
    } else {
        FAIL() << "unknown role " << role;
    }
}

pid_t spawnChild(const std::string& role, const std::string& args, const std::string& path) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid =
        tvxtest::spawnSelf("ConfChild.DISABLED_Role", "TVX_CONF_",
                           {"TVX_CONF_ROLE=" + role, "TVX_CONF_ARGS=" + args, "TVX_CONF_PATH=" + path}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The child's exit code, or -1 when it had to be killed after `limit`.
int waitChild(pid_t pid, std::chrono::milliseconds limit = 60s) {
    auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(2ms);
    }
}

void killChild(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

// A file as the store writes it: every line whole and every global present.
bool wholeFile(const std::string& text) {
    if (text.empty() || text.back() != '\n') return false;
    size_t lines = 0;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l); ++lines)
        if (l.find("=\"") == std::string::npos || l.back() != '"') return false;
    return lines >= 169;
}

TEST_F(ConfTest, ProcessesCommittingDifferentKeysLoseNothing) {
    for (int processes : {2, 8}) {
        SCOPED_TRACE(std::to_string(processes) + " processes");
        conftest::resetStore();
        ASSERT_EQ(start(""), 0);
        std::vector<pid_t> children;
        for (int k = 0; k < processes; ++k) {
            children.push_back(
                spawnChild("commits", "tvx.instance.p" + std::to_string(k) + ".app_launch_count 100", path_));
            ASSERT_GT(children.back(), 0);
        }
        // Meanwhile every read of the file sees one whole version of it.
        std::atomic<bool> done{false};
        int reads = 0, broken = 0;
        std::thread reader([&] {
            while (!done) {
                std::string text = fileText();
                ++reads;
                if (!text.empty() && !wholeFile(text)) ++broken;
                std::this_thread::sleep_for(200us);
            }
        });
        // Generous: eight processes of a hundred whole-file commits each, on a loaded machine under ASan.
        for (pid_t pid : children) EXPECT_EQ(waitChild(pid, 300s), 0);
        done = true;
        reader.join();
        EXPECT_EQ(broken, 0) << "of " << reads << " reads";
        ASSERT_EQ(confReload(), 0);
        for (int k = 0; k < processes; ++k)
            EXPECT_EQ(confGetI32("tvx.instance.p" + std::to_string(k) + ".app_launch_count"), 99) << "process " << k;
    }
}

TEST_F(ConfTest, SameKeyTheLastCommitWins) {
    ASSERT_EQ(start(line("tvx.locale", "en")), 0);
    ASSERT_EQ(waitChild(spawnChild("set", "tvx.locale fr", path_)), 0);
    EXPECT_THAT(fileText(), HasSubstr(line("tvx.locale", "fr")));
    confSetString("tvx.locale", "it");  // this process never saw "fr"
    ASSERT_EQ(confCommit(), 0);
    EXPECT_THAT(fileText(), HasSubstr(line("tvx.locale", "it")));

    ASSERT_EQ(waitChild(spawnChild("set", "tvx.country de", path_)), 0);
    confSetString("tvx.guid", "g");  // our stale country must not undo the child's
    ASSERT_EQ(confCommit(), 0);
    EXPECT_THAT(fileText(), HasSubstr(line("tvx.locale", "it")));
    EXPECT_THAT(fileText(), HasSubstr(line("tvx.country", "de")));
}

// The temporary file is a pipe nobody drains, so the child blocks inside its
// write, holding the lock, and dies there.
TEST_F(ConfTest, WriterKilledBeforeTheRenameLeavesTheOldFileWhole) {
    ASSERT_EQ(start(line("tvx.locale", "en")), 0);
    confSetString("tvx.country", "de");
    ASSERT_EQ(confCommit(), 0);
    const std::string before = fileText();
    const std::string temp = path_ + "-temp";
    ASSERT_EQ(mkfifo(temp.c_str(), 0600), 0);
    int pipeFd = open(temp.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(pipeFd, 0);
    pid_t child = spawnChild("big", "", path_);
    ASSERT_GT(child, 0);
    int queued = 0;
    for (auto until = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < until;) {
        ASSERT_EQ(ioctl(pipeFd, FIONREAD, &queued), 0);
        if (queued >= 65536) break;
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_GE(queued, 65536) << "the child never filled the pipe";
    killChild(child);
    close(pipeFd);
    EXPECT_EQ(fileText(), before);
    std::filesystem::remove(temp);

    // The dead writer's lock is taken over; the next commit goes through.
    ASSERT_EQ(confReload(), 0);
    confSetString("tvx.guid", "after");
    EXPECT_EQ(confCommit(), 0);
    EXPECT_THAT(fileText(), HasSubstr(line("tvx.guid", "after")));
    EXPECT_THAT(fileText(), HasSubstr(line("tvx.country", "de")));
}

TEST_F(ConfTest, WritersKilledAtRandomNeverLeaveAPartialFile) {
    ASSERT_EQ(start(""), 0);
    std::mt19937 rng(std::random_device{}());
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        pid_t child = spawnChild("forever", "", path_);
        ASSERT_GT(child, 0);
        auto until = std::chrono::steady_clock::now() + 30s;
        while (fileText().find("tvx.instance.k.display_name") == std::string::npos &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 20000));
        killChild(child);
        EXPECT_TRUE(wholeFile(fileText()));
        EXPECT_EQ(confReload(), 0);
        confSetString("tvx.guid", "round" + std::to_string(round));
        EXPECT_EQ(confCommit(), 0);
    }
}

TEST_F(ConfTest, ProcessesMakingTheTokenKeyAtOnceAgreeOnIt) {
    ASSERT_EQ(start(""), 0);
    std::filesystem::remove(confTokenKeyPath());
    std::vector<pid_t> children;
    for (int k = 0; k < 4; ++k)
        children.push_back(
            spawnChild("set", "tvx.instance.t" + std::to_string(k) + ".token secret" + std::to_string(k), path_));
    for (pid_t pid : children) EXPECT_EQ(waitChild(pid), 0);
    conftest::resetStore();
    ASSERT_EQ(confInit(path_, false, false), 0);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(confGetString("tvx.instance.t" + std::to_string(k) + ".token"), "secret" + std::to_string(k));
}

}  // namespace
