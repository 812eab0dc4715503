/*
 * Gives a test process a scratch folder of its own and the helpers that work inside it.
 * initTestRoot must run before any TempDir is made: the root it stores is where TempDir puts its
 * numbered folders, and where a child from spawnSelf makes its own root, through TMPDIR. The end
 * hooks have to run before removeTestRoot if they still need the folder, which it deletes with all
 * that is left inside.
 */
#include "TestSupport.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

extern char** environ;

// The logger's, where the program links it (this library does not depend on it).
void xlogFlush() __attribute__((weak));

namespace tvxtest {

namespace {
std::string& rootStorage() {
    static std::string root;
    return root;
}
}  // namespace

void initTestRoot() {
    const char* tmp = std::getenv("TMPDIR");
    // mkdtemp writes the chosen name over the six X in place, so pattern is the real path
    // afterwards.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tvxtest-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    rootStorage() = pattern;
}

void removeTestRoot() {
    std::error_code ec;
    if (!rootStorage().empty()) std::filesystem::remove_all(rootStorage(), ec);
}

const std::string& testRoot() { return rootStorage(); }

namespace {
std::vector<void (*)()>& endHooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}
}  // namespace

void atTestEnd(void (*fn)()) {
    auto& hooks = endHooks();
    if (std::find(hooks.begin(), hooks.end(), fn) == hooks.end()) hooks.push_back(fn);
}

// Runs in reverse, so a hook can still use what an earlier registered one will tear down.
void runTestEndHooks() {
    auto& hooks = endHooks();
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) (*it)();
    hooks.clear();
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path_ = testRoot() + "/d" + std::to_string(counter.fetch_add(1));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string readFile(const std::string& path) {
    if (xlogFlush) xlogFlush();  // the file may be this process's log
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

std::string selfExe() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

// Returns the child's pid, which the caller has to wait for, or -1. An empty dropPrefix matches
// every entry, so the child then inherits none of the environment.
pid_t spawnSelf(const std::string& test, const std::string& dropPrefix, const std::vector<std::string>& extraEnv,
                const posix_spawn_file_actions_t* actions) {
    // The child's own test folder goes inside this one's, which this process removes at its end:
    // a child that is killed, or ends with exit(), never removes its own.
    const bool ownTmp = !testRoot().empty();
    std::vector<std::string> envText;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view v(*e);
        if (!v.starts_with(dropPrefix) && !(ownTmp && v.starts_with("TMPDIR="))) envText.emplace_back(v);
    }
    if (ownTmp) envText.push_back("TMPDIR=" + testRoot());
    // getenv takes the first match, so an extra entry replaces an inherited one only if dropPrefix
    // removed that.
    envText.insert(envText.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    // These pointers lead into envText, which must not change from here on.
    for (std::string& v : envText) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string exe = selfExe();
    std::string filter = "--gtest_filter=" + test;
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {exe.data(), filter.data(), disabled.data(), nullptr};
    pid_t pid = -1;
    return posix_spawn(&pid, exe.c_str(), actions, nullptr, argv, envp.data()) == 0 ? pid : -1;
}

}  // namespace tvxtest
