// Recording fakes of the calls the shortcuts, usage statistics and stats services
// make into modules that are not built (strong definitions over their stand-ins).
#pragma once

#include <QByteArray>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "appc/Appc.h"
#include "plr/PlrBackend.h"

namespace scfake {

void record(const std::string& call);
std::vector<std::string> calls();
void clear();

struct Knobs {
    bool macroPlaying = false;
    bool keyMapping = true;
    std::function<void(int, QByteArray)> clickReply;  // the last app-click reply callback
};
Knobs& knobs();

// An installed-app cache with the apps the test puts in.
class FakeCache : public AppcInstance {
public:
    std::map<std::string, AppcAppInfo> userApps, systemApps;
    int getUserApp(const std::string& package, AppcAppInfo& out) override;
    int getApp(const std::string& package, AppcAppInfo& out) override;
    std::map<std::string, AppcAppInfo> getUserApps() override { return userApps; }
    std::filesystem::path getCacheDir() override { return "/cache/AppCache"; }
    int setCategory(const std::string& package, const std::string& category) override;
};
// Null until a test sets one.
extern FakeCache* g_cache;

// The backend's slots that the shortcuts call, recorded.
class Backend : public PlrBackend {
    Q_OBJECT
public:
    void shake() override { record("shake()"); }
    void onRotateClicked() override { record("onRotateClicked()"); }
    void enableEcoMode(bool enable) override { record(std::string("enableEcoMode(") + (enable ? "1" : "0") + ")"); }
    void checkSplitAdAndSetFullScreen(bool f) override { record(std::string("fullScreen(") + (f ? "1" : "0") + ")"); }
    void onLockMouseCursorClicked() override { record("onLockMouseCursorClicked()"); }
    void setAirplaneModeSetting(bool e) override { record(std::string("airplane(") + (e ? "1" : "0") + ")"); }
    void muteUnmuteVolume() override { record("muteUnmuteVolume()"); }
public slots:
    void onVolumeDown() { record("onVolumeDown()"); }
    void onVolumeUp() { record("onVolumeUp()"); }
    void onBackClicked() { record("onBackClicked()"); }
    void onHomeClicked() { record("onHomeClicked()"); }
    void onRecentAppsClicked() { record("onRecentAppsClicked()"); }
    // Found by name before the backend's own: no program or guest call from a test.
    void launchMultiInstanceManager() { record("launchMultiInstanceManager()"); }
    void openLocationProvider() { record("openLocationProvider()"); }
};

}  // namespace scfake
