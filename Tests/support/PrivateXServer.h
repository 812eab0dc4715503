// Xvfb on a display number it picks itself (-displayfd), so parallel runs never
// meet; stopped when the object goes.
#pragma once

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern char** environ;

namespace tvxtest {

class PrivateXServer {
public:
    explicit PrivateXServer(const std::string& screen = "800x600x24") {
        int fds[2];
        if (pipe(fds) != 0) return;
        std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                              screen.c_str(), "-nolisten",  "tcp",      nullptr};
        if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) pid_ = -1;
        close(fds[1]);
        pollfd p{fds[0], POLLIN, 0};
        char buffer[32] = {};
        if (pid_ > 0 && poll(&p, 1, 20000) == 1 && read(fds[0], buffer, sizeof buffer - 1) > 0)
            display_ = std::string(":").append(std::to_string(std::atoi(buffer)));
        close(fds[0]);
    }
    ~PrivateXServer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;
    // ":N", or empty when the server did not start.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace tvxtest
