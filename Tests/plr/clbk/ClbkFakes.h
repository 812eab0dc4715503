// Recording fakes of the calls the player's IPC handlers make into modules
// that are not built yet: each call becomes one line, "<function>(<args>)".
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "appc/Appc.h"
#include "plr/PlrBackend.h"

namespace tvxtest {

std::vector<std::string> fakeCalls();
void clearFakeCalls();
void recordFakeCall(const std::string& line);

// What plrShowPlayer answers.
inline constexpr uint64_t kFakeWindowHandle = 0x123456789abcULL;
// Packages whose launch plrIsAppLaunchAllowedHcall refuses.
std::set<std::string>& refusedLaunches();

// An app cache holding the given user apps.
class FakeAppCache : public AppcInstance {
public:
    int getUserApp(const std::string& package, AppcAppInfo& out) override;
    std::vector<AppcAppInfo> apps;
};
// The cache appcGetInstance returns (none while null).
extern FakeAppCache* g_fakeAppCache;

// A player backend that records the locale change.
class FakeBackend : public PlrBackend {
public:
    void setPlayerLocale(const QString& oldLocale, const QString& newLocale) override;
};

}  // namespace tvxtest
