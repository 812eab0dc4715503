// Every test process gets its own folder for named objects, the registry file
// and the XDG folders, so that suites can run in parallel without meeting.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "TestSupport.h"

// Tests change the environment (the stand-ins' scripts, HOME, TZ, PATH) while
// the code under test runs threads that read it (the render thread, the
// workers, the GL driver). glibc's own setenv grows its array with realloc,
// which moves or extends it under a concurrent getenv. These three take its
// place in every test program: a change builds a whole new array and
// publishes it with one store; earlier arrays and strings stay alive, so a
// reader always walks a complete one.
namespace {

// Made at first use (static initializers change the environment too) and never
// destroyed (libraries' finalizers still read it after main).
struct EnvStore {
    std::mutex lock;
    std::vector<std::unique_ptr<char*[]>> arrays;
    std::vector<std::unique_ptr<char[]>> strings;
};
EnvStore& envStore() {
    static EnvStore* store = new EnvStore;
    return *store;
}

bool validName(const char* name) { return name != nullptr && *name != 0 && std::strchr(name, '=') == nullptr; }

bool entryIs(const char* entry, std::string_view name) {
    return std::strncmp(entry, name.data(), name.size()) == 0 && entry[name.size()] == '=';
}

// Publishes the environment without `name`, and with `entry` at its end when given.
void publish(std::string_view name, char* entry) {
    std::vector<char*> kept;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e)
        if (!entryIs(*e, name)) kept.push_back(*e);
    if (entry != nullptr) kept.push_back(entry);
    auto array = std::make_unique<char*[]>(kept.size() + 1);
    std::copy(kept.begin(), kept.end(), array.get());
    array[kept.size()] = nullptr;
    __atomic_store_n(&environ, array.get(), __ATOMIC_RELEASE);
    envStore().arrays.push_back(std::move(array));
}

}  // namespace

// The reader's half of the publication: glibc's getenv reads `environ` with a plain load, which
// orders nothing for the thread sanitizer, so a string a setenv has just written looked unwritten.
extern "C" char* getenv(const char* name) noexcept {
    const std::string_view wanted(name);
    for (char** e = __atomic_load_n(&environ, __ATOMIC_ACQUIRE); e != nullptr && *e != nullptr; ++e)
        if (entryIs(*e, wanted)) return *e + wanted.size() + 1;
    return nullptr;
}

extern "C" int setenv(const char* name, const char* value, int overwrite) noexcept {
    if (!validName(name)) {
        errno = EINVAL;
        return -1;
    }
    std::lock_guard lock(envStore().lock);
    if (!overwrite && std::getenv(name) != nullptr) return 0;
    const size_t nameLen = std::strlen(name), valueLen = std::strlen(value);
    auto entry = std::make_unique<char[]>(nameLen + valueLen + 2);
    std::memcpy(entry.get(), name, nameLen);
    entry[nameLen] = '=';
    std::memcpy(entry.get() + nameLen + 1, value, valueLen + 1);
    publish(name, entry.get());
    envStore().strings.push_back(std::move(entry));
    return 0;
}

extern "C" int unsetenv(const char* name) noexcept {
    if (!validName(name)) {
        errno = EINVAL;
        return -1;
    }
    std::lock_guard lock(envStore().lock);
    if (std::getenv(name) != nullptr) publish(name, nullptr);
    return 0;
}

#ifdef TVX_UNDER_TSAN
// Qt starts a QProcess's child with clone(CLONE_VM | CLONE_VFORK). Clang 14's thread sanitizer
// redoes its fork bookkeeping in that child, which shares the parent's memory, and then stops the
// parent on its own check ("!thr->slot"). Such a child only sets up and execs, while its parent
// is held: it goes to the C library's clone directly. Any other clone keeps the interceptor,
// which this definition replaces (the runtime's are weak).
extern "C" int __interceptor_clone(int (*fn)(void*), void* stack, int flags, void* arg, ...);
extern "C" int clone(int (*fn)(void*), void* stack, int flags, void* arg, ...) {
    va_list ap;
    va_start(ap, arg);
    pid_t* parentTid = va_arg(ap, pid_t*);
    void* tls = va_arg(ap, void*);
    pid_t* childTid = va_arg(ap, pid_t*);
    va_end(ap);
    if ((flags & (CLONE_VM | CLONE_VFORK)) != (CLONE_VM | CLONE_VFORK))
        return __interceptor_clone(fn, stack, flags, arg, parentTid, tls, childTid);
    using Clone = int (*)(int (*)(void*), void*, int, void*, ...);
    static const auto real = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    return real(fn, stack, flags, arg, parentTid, tls, childTid);
}
#endif

namespace tvxtest {
void initTestRoot();
void removeTestRoot();
void runTestEndHooks();
}  // namespace tvxtest

int main(int argc, char** argv) {
    tvxtest::initTestRoot();
    const std::string& root = tvxtest::testRoot();
    std::filesystem::create_directories(root + "/objects");
    std::filesystem::create_directories(root + "/config");
    std::filesystem::create_directories(root + "/data");
    // A child process started by a test inherits the parent's folders.
    setenv("TVX_OBJECT_DIR", (root + "/objects").c_str(), 0);
    setenv("TVX_REGISTRY_FILE", (root + "/config/registry.json").c_str(), 0);
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 0);
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 0);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::InitGoogleMock(&argc, argv);
    int rc = RUN_ALL_TESTS();
    tvxtest::runTestEndHooks();
    tvxtest::removeTestRoot();
    return rc;
}
