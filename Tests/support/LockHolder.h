// The lock-holder helper program (xpl_lock_holder) driven from a test: it holds
// a named mutex in another process. A test target that uses it depends on the
// helper and defines TVX_LOCK_HOLDER as its path.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

extern char** environ;

namespace tvxtest {

// The helper program holding a named mutex in another process. Every wait is
// bounded: a failure shows as a "timeout" answer, not a hang.
class LockHolder {
public:
    static constexpr std::chrono::seconds kBound{10};

    LockHolder(const std::string& name, const std::string& logPath) {
        int toChild[2], fromChild[2];
        if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
        std::string exe = TVX_LOCK_HOLDER;
        char* argv[] = {exe.data(), const_cast<char*>(name.c_str()), const_cast<char*>(logPath.c_str()), nullptr};
        if (posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        in_ = toChild[1];
        out_ = fromChild[0];
    }
    ~LockHolder() {
        if (in_ >= 0) close(in_);
        if (pid_ > 0) {
            // End of input ends it; one stuck in a lock is killed.
            auto until = std::chrono::steady_clock::now() + kBound;
            while (waitpid(pid_, nullptr, WNOHANG) == 0) {
                if (std::chrono::steady_clock::now() > until) {
                    kill(pid_, SIGKILL);
                    waitpid(pid_, nullptr, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        if (out_ >= 0) close(out_);
    }
    bool started() const { return pid_ > 0; }
    void send(const std::string& command) {
        std::string line = command + "\n";
        ASSERT_EQ(write(in_, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    }
    // The next answer line, or "timeout".
    std::string reply() {
        std::string line;
        auto until = std::chrono::steady_clock::now() + kBound;
        for (;;) {
            int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now())
                    .count());
            pollfd p{out_, POLLIN, 0};
            if (left <= 0 || poll(&p, 1, left) <= 0) return "timeout";
            char c;
            if (read(out_, &c, 1) != 1) return "eof";
            if (c == '\n') return line;
            line += c;
        }
    }
    // True when an answer arrives within `wait`.
    bool answersWithin(std::chrono::milliseconds wait) {
        pollfd p{out_, POLLIN, 0};
        return poll(&p, 1, static_cast<int>(wait.count())) > 0;
    }
    std::string ask(const std::string& command) {
        send(command);
        return reply();
    }
    void killHard() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
};

}  // namespace tvxtest
