// Recording fakes of what the chat, the browser URLs and the full-screen prompts
// call beyond the window library, the app cache they read, and the started window.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "appc/Appc.h"

namespace chatfake {

// Every recorded call in order, as "name(args)".
std::vector<std::string> calls();
std::vector<std::string> callsOf(const std::string& prefix);
void clear();
void record(const std::string& call);

// The app cache with the apps a test puts in; its writes are recorded.
class Apps : public AppcInstance {
public:
    std::map<std::string, AppcAppInfo> user, system;
    int getUserApp(const std::string& package, AppcAppInfo& out) override;
    int getApp(const std::string& package, AppcAppInfo& out) override;
    std::map<std::string, AppcAppInfo> getUserApps() override { return user; }
    int setFirstLaunch(const std::string& package, bool firstLaunch) override;
    int setFullScreen(const std::string& package, bool fullScreen) override;
    int setFullScreenForAll(const std::unordered_map<std::string, bool>& fullScreen) override;
};
// Null: no cache.
void setApps(Apps* apps);

struct Knobs {
    bool macroRunning = false;
};
Knobs& knobs();
// Clears the record and the knobs, and drops the app cache.
void reset();

// The started window of instance "Pie64" over data and installation folders of the test's own.
void startWindow();

}  // namespace chatfake
