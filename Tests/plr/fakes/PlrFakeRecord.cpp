// The recorder and the app cache of the shared fakes.
#include <mutex>

#include "PlrFakes.h"

namespace plrfake {
namespace {

// Never destroyed: a detached helper of the code under test may still record while the process exits.
std::mutex& callsMutex() {
    static std::mutex& m = *new std::mutex;
    return m;
}

// Shares the lifetime of the mutex above; callers hold callsMutex() while they use the reference.
std::vector<std::string>& callList() {
    static std::vector<std::string>& list = *new std::vector<std::string>;
    return list;
}

}  // namespace

// Returns a copy made under the lock, so a test can walk through it while other threads go on
// recording.
std::vector<std::string> calls() {
    std::lock_guard lock(callsMutex());
    return callList();
}

void clearCalls() {
    std::lock_guard lock(callsMutex());
    callList().clear();
}

// Compares whole lines, arguments included; a function name alone matches nothing.
void clearCallsMatching(const std::string& line) {
    std::lock_guard lock(callsMutex());
    std::erase(callList(), line);
}

void recordLine(std::string line) {
    std::lock_guard lock(callsMutex());
    callList().push_back(std::move(line));
}

// Strings are quoted, numbers and flags are not, as in setCategory("a", "b") against a bare 3 or
// true. The change is recorded but not applied: apps stays as the test filled it, so getUserApp()
// does not find a package added here.
int FakeAppCache::addPackage(const std::string& package, const std::string& activity, const std::string& appLabel,
                             int versionCode, const std::string& versionName, const std::string& iconFileName,
                             bool isHomeApp, bool isUpdate) {
    record("addPackage", package, activity, appLabel, versionCode, versionName, iconFileName, isHomeApp, isUpdate);
    return 0;
}

int FakeAppCache::removePackage(const std::string& package) {
    record("removePackage", package);
    return 0;
}

int FakeAppCache::setCategory(const std::string& package, const std::string& category) {
    record("setCategory", package, category);
    return 0;
}

int FakeAppCache::setOrientation(const std::string& package, const std::string& orientation) {
    record("setOrientation", package, orientation);
    return 0;
}

int FakeAppCache::syncInstalledApps(const std::string& json) {
    record("syncInstalledApps", json);
    return 0;
}

// The first entry with the package wins. When there is none, the result is -1 and out keeps its
// old content.
int FakeAppCache::getUserApp(const std::string& package, AppcAppInfo& out) {
    for (const AppcAppInfo& app : apps)
        if (app.package == package) {
            out = app;
            return 0;
        }
    return -1;
}

}  // namespace plrfake
