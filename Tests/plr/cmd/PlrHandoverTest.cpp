// The single-instance handover between real processes: each player is this test
// executable in a child role that runs the handover on its command line and,
// when it owns the instance, serves the instance's endpoint with recording
// handlers until the test tells it to stop or exit.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "CmdFakes.h"
#include "QtTestSupport.h"
#include "RecordingClbk.h"
#include "TestSupport.h"
#include "ipc/Ipc.h"
#include "plr/PlrCmdLine.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrIpc.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {

using namespace std::chrono_literals;
using testing::UnorderedElementsAre;

constexpr int kAnswerFd = 3;  // the child's answers; its stdout carries the test framework's text
constexpr auto kBound = 20s;

void answer(const std::string& line) {
    std::string text = line + "\n";
    (void)!write(kAnswerFd, text.data(), text.size());
}

std::string readCommand() {
    std::string line;
    char c;
    while (read(0, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

// The child: TVX_PLR_ROLE=player, its command line in TVX_PLR_ARGS (blank-separated).
TEST(PlrHandoverChild, DISABLED_Role) {
    const char* role = std::getenv("TVX_PLR_ROLE");
    if (role == nullptr) GTEST_SKIP() << "runs only as a child of the handover tests";
    if (const char* log = std::getenv("TVX_PLR_LOG")) {
        ASSERT_EQ(xplInit(nullptr, log, false), 0);
    }
    tvxtest::qtApp();
    QStringList args{QStringLiteral("QV-Player")};
    std::istringstream words(std::getenv("TVX_PLR_ARGS"));
    for (std::string w; words >> w;) args << QString::fromStdString(w);
    cmdtest::registerOptionsOnce();
    plrCmdLineParse(g_plr->cmdLineParser, args);
    plrApplyCommandLine();
    tvxtest::g_windowHandle = 0x77;

    PlrInstanceLocks locks;
    int result = plrSingleInstanceHandover(locks);
    if (result != 0) std::_Exit(result);
    IpcServerThread* server = nullptr;
    ipcServerInit(&server, utlGetObjectName("plr_" + g_plr->instanceName), plrDecodeAll, plrReplyLength);
    answer("owner");
    for (;;) {
        std::string command = readCommand();
        if (command == "calls") {
            std::lock_guard lock(tvxtest::handlerCallsMutex());
            for (const std::string& call : tvxtest::handlerCalls()) answer(call);
            answer("end");
        } else if (command == "locks") {
            answer(std::string("ads=") + (g_plr->displayAdsLock.owns_lock() ? "1" : "0") +
                   " chat=" + (g_plr->chatWindowLock.owns_lock() ? "1" : "0"));
        } else if (command == "stop") {  // what the stop path gives up first
            g_plr->takeoverMutex.unlock();
            g_plr->dontHandoverMutex.unlock();
            answer("stopped");
        } else {  // "exit" or the end of input
            ipcServerFini(server);
            plrReleaseInstanceLocks(locks);
            std::_Exit(0);
        }
    }
}

class Player {
public:
    explicit Player(const std::string& args, const std::string& logPath = "") {
        int toChild[2], fromChild[2];
        if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) return;
        std::vector<std::string> env{"TVX_PLR_ROLE=player", "TVX_PLR_ARGS=" + args};
        if (!logPath.empty()) env.push_back("TVX_PLR_LOG=" + logPath);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], kAnswerFd);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_ = tvxtest::spawnSelf("PlrHandoverChild.DISABLED_Role", "TVX_PLR_", env, &actions);
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        in_ = toChild[1];
        out_ = fromChild[0];
    }
    ~Player() {
        if (in_ >= 0) close(in_);  // an owner exits at the end of its input
        if (pid_ > 0) exitCode();
        if (out_ >= 0) close(out_);
    }
    bool started() const { return pid_ > 0; }

    // The next answer line; "eof" when the child ended, "timeout" after `wait`.
    std::string reply(std::chrono::milliseconds wait = kBound) {
        std::string line;
        auto until = std::chrono::steady_clock::now() + wait;
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            pollfd p{out_, POLLIN, 0};
            if (left.count() <= 0 || poll(&p, 1, int(left.count())) <= 0) return "timeout";
            char c;
            if (read(out_, &c, 1) != 1) return "eof";
            if (c == '\n') return line;
            line += c;
        }
    }
    void send(const std::string& command) {
        std::string line = command + "\n";
        ASSERT_EQ(write(in_, line.data(), line.size()), ssize_t(line.size()));
    }
    std::vector<std::string> calls() {
        send("calls");
        std::vector<std::string> out;
        for (std::string line = reply(); line != "end" && line != "timeout" && line != "eof"; line = reply())
            out.push_back(line);
        return out;
    }
    // Ends an owner and returns the exit code (killed after the bound: -1).
    int exitCode() {
        if (pid_ <= 0) return exit_;
        if (in_ >= 0) {
            close(in_);
            in_ = -1;
        }
        auto until = std::chrono::steady_clock::now() + kBound;
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > until) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                pid_ = -1;
                return exit_ = -1;
            }
            std::this_thread::sleep_for(2ms);
        }
        pid_ = -1;
        return exit_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    void killHard() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    // The exit code of a child that ends by itself, without closing its input.
    int waitExit() {
        auto until = std::chrono::steady_clock::now() + kBound;
        int status = 0;
        while (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > until) return -1;
            std::this_thread::sleep_for(2ms);
        }
        if (pid_ > 0) {
            pid_ = -1;
            exit_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        return exit_;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int exit_ = -1;
};

TEST(PlrHandover, ThreeStartsAtOnceMakeOneOwner) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<std::unique_ptr<Player>> players;
        for (int i = 0; i < 3; ++i) players.push_back(std::make_unique<Player>("--instance Pie64"));
        for (auto& p : players) ASSERT_TRUE(p->started());
        int owners = 0, handedOver = 0;
        Player* owner = nullptr;
        for (auto& p : players) {
            std::string first = p->reply();
            if (first == "owner") {
                ++owners;
                owner = p.get();
            } else if (first == "eof" && p->waitExit() == PLR_EXIT_HANDED_OVER) {
                ++handedOver;
            } else {
                ADD_FAILURE() << "answer " << first << ", exit " << p->waitExit();
            }
        }
        EXPECT_EQ(owners, 1);
        EXPECT_EQ(handedOver, 2);
        // Whoever reached the established owner only asked it to come to the front.
        if (owner != nullptr) {
            for (const std::string& call : owner->calls()) EXPECT_EQ(call, "plrBringToFrontClbk()");
        }
        for (auto& p : players) EXPECT_EQ(p->exitCode(), p.get() == owner ? 0 : PLR_EXIT_HANDED_OVER);
    }
}

TEST(PlrHandover, SecondStartHandsItsCommandToTheOwner) {
    Player owner("--instance Pie64");
    ASSERT_EQ(owner.reply(), "owner");
    {
        Player second("--instance Pie64 --cmd launchUrl --url https://x.test/page");
        EXPECT_EQ(second.reply(), "eof");
        EXPECT_EQ(second.waitExit(), PLR_EXIT_HANDED_OVER);
    }
    {
        Player hidden("--instance Pie64 --hidden");
        EXPECT_EQ(hidden.waitExit(), PLR_EXIT_HANDED_OVER);
    }
    {
        // Another instance has its own owner; the start-up ads and the chat
        // window stay with the player that came first.
        Player other("--instance Nougat64");
        EXPECT_EQ(other.reply(), "owner");
        other.send("locks");
        EXPECT_EQ(other.reply(), "ads=0 chat=0");
        EXPECT_EQ(other.exitCode(), 0);
    }
    owner.send("locks");
    EXPECT_EQ(owner.reply(), "ads=1 chat=1");
    // Each call has its own connection, served in any order.
    EXPECT_THAT(owner.calls(),
                UnorderedElementsAre(R"(plrLaunchUrlClbk("https://x.test/page"))", "plrBringToFrontClbk()"));
    EXPECT_EQ(owner.exitCode(), 0);
}

TEST(PlrHandover, StartDuringAStopWaitsForTheStoppingProcess) {
    Player old("--instance Pie64");
    ASSERT_EQ(old.reply(), "owner");
    old.send("stop");
    ASSERT_EQ(old.reply(), "stopped");

    tvxtest::TempDir dir;
    const std::string log = dir.file("next.log");
    Player next("--instance Pie64 --cmd launchUrl --url https://x.test", log);
    // It has the takeover and waits for the lifetime mutex the old process keeps.
    ASSERT_TRUE(tvxtest::pumpUntil(
        [&] { return tvxtest::readFile(log).find("Waiting for lifetime mutex") != std::string::npos; }, kBound));
    EXPECT_EQ(next.reply(200ms), "timeout");
    {
        // A third start finds the takeover held and nobody established: it hands
        // nothing over and leaves the command to the waiting one.
        Player third("--instance Pie64 --cmd launchUrl --url https://third.test");
        EXPECT_EQ(third.waitExit(), PLR_EXIT_HANDED_OVER);
    }
    EXPECT_THAT(old.calls(), testing::IsEmpty());
    EXPECT_EQ(old.exitCode(), 0);
    EXPECT_EQ(next.reply(), "owner");
    EXPECT_THAT(next.calls(), testing::IsEmpty());
    EXPECT_EQ(next.exitCode(), 0);
}

TEST(PlrHandover, OwnerKilledLeavesTheInstanceFree) {
    Player crashed("--instance Pie64");
    ASSERT_EQ(crashed.reply(), "owner");
    crashed.killHard();
    Player owner("--instance Pie64");
    EXPECT_EQ(owner.reply(), "owner");
    EXPECT_EQ(owner.exitCode(), 0);
}

}  // namespace
