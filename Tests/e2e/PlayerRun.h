// The real player executable against the engine stand-in and the simulated
// guest: an installation played into a temporary folder, players started and
// stopped as processes, and their shared log read back.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "xpl/Xproc.h"

namespace e2e {

using namespace std::chrono_literals;

// The product folder the players come from: this build's, or TVX_E2E_PRODUCT_DIR (another build's,
// e.g. the sanitizer pass's).
inline std::string productDir() {
    const char* other = std::getenv("TVX_E2E_PRODUCT_DIR");
    return other != nullptr && other[0] != '\0' ? other : TVX_PRODUCT_DIR;
}

// Generous bounds: the guest's boot waits 3 s for the time server it cannot reach.
constexpr auto kBootBound = 90s;
constexpr auto kExitBound = 60s;

// One played installation: registry, configuration, engine registry and
// instances, in a folder of its own. The environment of this process points
// the players started from it there.
class Installation {
public:
    Installation() : data_(dir_.path() + "/Tarvix"), registry_(dir_.path() + "/registry.json") {
        setenv("TVX_REGISTRY_FILE", registry_.c_str(), 1);
        setenv("KVRT_USER_HOME", (data_ + "/Engine/Manager").c_str(), 1);
        setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu", 1);
        addInstance("Pie64");
    }
    void addInstance(const std::string& name) {
        const std::string command = std::string(TVX_SOURCE_DIR) + "/scripts/installer '" + productDir() + "' '" +
                                    data_ + "' '" + registry_ + "' " + name;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    const std::string& data() const { return data_; }
    std::string logPath() const { return data_ + "/Logs/Player.log"; }
    std::string log() const {
        std::error_code ec;
        return std::filesystem::exists(logPath(), ec) ? tvxtest::readFile(logPath()) : std::string();
    }
    // Polls the log until `text` shows or the bound passes.
    bool waitLog(const std::string& text,
                 std::chrono::seconds bound = std::chrono::duration_cast<std::chrono::seconds>(kBootBound)) const {
        const auto end = std::chrono::steady_clock::now() + bound;
        while (std::chrono::steady_clock::now() < end) {
            if (log().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

private:
    tvxtest::TempDir dir_;
    std::string data_;
    std::string registry_;
};

// One player process.
class Player {
public:
    // `env`: "NAME=value" set for this start only.
    explicit Player(std::vector<std::string> args, std::vector<std::string> env = {}) {
        std::vector<std::string> argv{productDir() + "/QV-Player"};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<std::pair<std::string, std::string>> saved;
        for (const std::string& e : env) {
            const std::string name = e.substr(0, e.find('='));
            const char* old = std::getenv(name.c_str());
            saved.emplace_back(name, old ? std::string("=") + old : std::string());
            setenv(name.c_str(), e.substr(e.find('=') + 1).c_str(), 1);
        }
        started_ = xprocCreate(&handle_, argv) == 0;
        for (const auto& [name, old] : saved) {
            if (old.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), old.substr(1).c_str(), 1);
        }
    }
    ~Player() {
        if (started_ && !waited_) {
            xprocKill(&handle_, 137);
            unsigned code = 0;
            xprocWait(&handle_, &code, 10000);
        }
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    bool started() const { return started_; }
    int pid() const { return handle_.pid; }
    // The exit code, or -1 when the player did not end within the bound.
    int waitExit(std::chrono::milliseconds bound = std::chrono::duration_cast<std::chrono::milliseconds>(kExitBound)) {
        unsigned code = 0;
        if (xprocWait(&handle_, &code, bound.count()) != 0) return -1;
        waited_ = true;
        return static_cast<int>(code);
    }
    // SIGKILL, as a crash or a task manager would end it.
    void kill() {
        xprocKill(&handle_, 137);
        unsigned code = 0;
        if (xprocWait(&handle_, &code, 10000) == 0) waited_ = true;
    }

private:
    XprocHandle handle_;
    bool started_ = false;
    bool waited_ = false;
};

// The command's standard output, without its last line break.
inline std::string run(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[512];
        while (size_t n = fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
        pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

// The text as one word of a shell command.
inline std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Polls `done` every 100 ms until it holds or the bound passes; false then.
template <typename F>
bool waitUntil(F&& done, std::chrono::milliseconds bound = 30s) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

// The shared log's lines of process `pid` that hold `text` (a line names its process after the time).
size_t countBy(const Installation& install, int pid, const std::string& text);
inline bool loggedBy(const Installation& install, int pid, const std::string& text) {
    return countBy(install, pid, text) > 0;
}

// Asks the instance's player to stop over its IPC endpoint; false when it could not be reached.
bool requestStop(const std::string& instance);

// The texts of `wanted` that the log holds in that order, each after the one before.
std::vector<std::string> inOrder(const std::string& log, const std::vector<std::string>& wanted);

}  // namespace e2e
