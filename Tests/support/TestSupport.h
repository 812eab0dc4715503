// Helpers shared by the test suites.
#pragma once

// Set in builds under AddressSanitizer or ThreadSanitizer (GCC and clang spell it apart).
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TVX_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TVX_UNDER_SANITIZER 1
#endif
#endif
// ThreadSanitizer's runtime defines operator new and delete itself: a test may not replace them.
#if defined(__SANITIZE_THREAD__)
#define TVX_UNDER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TVX_UNDER_TSAN 1
#endif
#endif

#include <spawn.h>
#include <sys/types.h>

#include <deque>
#include <string>
#include <vector>

namespace tvxtest {

// A fresh folder under the process's test root, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The folder that this test process owns (TVX_OBJECT_DIR and friends point into it).
const std::string& testRoot();

// Runs `fn` once the tests have run, before the process ends (the last added first).
void atTestEnd(void (*fn)());

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);

// The path of the running test executable.
std::string selfExe();

// Starts this test executable running only `test` (a disabled child-role test
// such as "Suite.DISABLED_Role") with this process's environment, less the
// variables whose names begin with `dropPrefix`, plus `extraEnv` ("NAME=value"). Its
// TMPDIR is this process's test folder (testRoot()), so what it leaves goes with that.
// `actions` (or null) sets up the child's descriptors. The child's id, or -1.
pid_t spawnSelf(const std::string& test, const std::string& dropPrefix, const std::vector<std::string>& extraEnv,
                const posix_spawn_file_actions_t* actions);

// A new T that lives until the process ends (and stays reachable, so no leak is reported):
// for a fake a test hands to code whose workers may read it after the test is over.
template <class T>
T& keptForever() {
    static auto* kept = new std::deque<T>();
    return kept->emplace_back();
}

}  // namespace tvxtest
