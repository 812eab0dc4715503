// Recording fakes of what the command-line actions call in this process: the
// guest calls, the window calls, the launch check and the app cache. Each call
// becomes one line, "<function>(<args>)".
#pragma once

#include <string>
#include <vector>

#include "appc/Appc.h"
#include "plr/PlrCmdLine.h"

namespace cmdtest {

// The options on g_plr's parser, registered once for the process.
inline void registerOptionsOnce() {
    static bool registered = (plrRegisterCommandLineOptions(), true);
    (void)registered;
}

std::vector<std::string> calls();
void clearCalls();

// What the fakes answer.
inline bool g_launchAllowed = true;
inline bool g_qloLaunches = true;

// The app cache appcGetInstance returns (null: there is none).
class FakeAppCache : public AppcInstance {
public:
    int getUserApp(const std::string& package, AppcAppInfo& out) override;
    std::vector<AppcAppInfo> apps;
};
inline FakeAppCache* g_appCache = nullptr;

}  // namespace cmdtest
