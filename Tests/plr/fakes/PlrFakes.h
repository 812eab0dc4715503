// Recording fakes shared by the player's test executables: the window calls,
// the launch check and the app cache that the command-line actions and the IPC
// handlers both use (PlrFakes.cpp; PlrFakeRecord.cpp alone holds the recorder
// and the app cache, for tests that run the real launch check). Each call becomes one line, "<function>(<args>)", with
// strings quoted.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "appc/Appc.h"

namespace plrfake {

std::vector<std::string> calls();
void clearCalls();
// Drops every line equal to `line`.
void clearCallsMatching(const std::string& line);
void recordLine(std::string line);

template <typename T>
std::string text(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_convertible_v<const T&, std::string>) {
        return "\"" + std::string(value) + "\"";
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

template <typename... Args>
void record(const char* name, const Args&... args) {
    std::string line = std::string(name) + "(";
    bool first = true;
    ((line += (first ? "" : ", ") + text(args), first = false), ...);
    recordLine(line + ")");
}

// What the fakes answer.
inline bool g_launchAllowed = true;
inline uintptr_t g_windowHandle = 0;

// The app cache appcGetInstance returns (null: there is none).
class FakeAppCache : public AppcInstance {
public:
    int getUserApp(const std::string& package, AppcAppInfo& out) override;
    int addPackage(const std::string& package, const std::string& activity, const std::string& appLabel,
                   int versionCode, const std::string& versionName, const std::string& iconFileName, bool isHomeApp,
                   bool isUpdate) override;
    int removePackage(const std::string& package) override;
    int setCategory(const std::string& package, const std::string& category) override;
    int setOrientation(const std::string& package, const std::string& orientation) override;
    int syncInstalledApps(const std::string& json) override;
    std::vector<AppcAppInfo> apps;
};
inline FakeAppCache* g_appCache = nullptr;

}  // namespace plrfake
