/*
 * Answers the app lookups of the cloud calls from a list supplied by a test. A FakeAppc publishes
 * one Cache through a global pointer while it lives, and appcGetInstance returns that pointer, or
 * null otherwise. Keep one FakeAppc alive at a time, since they share the pointer.
 */
#include "CldFakeAppc.h"

#include <mutex>

namespace cldtest {

namespace {

class Cache : public AppcInstance {
public:
    int getUserApp(const std::string& package, AppcAppInfo& out) override {
        std::lock_guard lock(appsMutex);
        for (const FakeApp& a : apps) {
            if (a.package != package) continue;
            out.package = a.package;
            out.appLabel = a.label;
            out.versionCode = a.versionCode;
            return 0;
        }
        // An unknown package leaves out unchanged.
        return -1;
    }
    std::mutex appsMutex;
    std::vector<FakeApp> apps;
};

std::mutex g_mutex;
Cache* g_cache = nullptr;

}  // namespace

FakeAppc::FakeAppc(std::vector<FakeApp> apps) {
    std::lock_guard lock(g_mutex);
    g_cache = new Cache;
    g_cache->apps = std::move(apps);
}

FakeAppc::~FakeAppc() {
    std::lock_guard lock(g_mutex);
    delete g_cache;
    g_cache = nullptr;
}

}  // namespace cldtest

// Linked ahead of the module, whose definition the linker then leaves unused.
AppcInstance* appcGetInstance() {
    // The lock covers only reading the pointer; callers must finish with the cache before its
    // FakeAppc is destroyed.
    std::lock_guard lock(cldtest::g_mutex);
    return cldtest::g_cache;
}
