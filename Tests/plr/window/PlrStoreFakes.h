// Fakes of the cloud, rules, app cache, ads and promotions calls that the store,
// promotion and game-rule services make: requests wait until a test answers them.
#pragma once

#include <QByteArray>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "grm/Grm.h"
#include "plr/PlrAds.h"
#include "plr/PlrBackend.h"

namespace storefake {

struct Request {
    std::string what;  // "appInfo", "url", "exitPopupApps"
    std::string argument;
    CldResponseCallback reply;
};
// The requests not answered yet, oldest first.
std::vector<Request> pending();
// Answers and forgets the oldest pending request whose argument is `argument` (on a thread
// of its own, as the cloud thread would); false when there is none.
bool answer(const std::string& argument, int error, const QByteArray& body);
size_t requestCount(const std::string& what);

struct Knobs {
    bool imagePreference = false;
    GrmMessageWindow* rule = nullptr;
    bool onboardingShowing = false;
    std::vector<std::string> bootPromotions;  // image paths, in rotation order
    int displayTimeMs = 0;
    // Rule string keys to texts; a key without one reads "T:<key>".
    std::map<std::string, std::string> translations;
};
Knobs& knobs();
void reset();
// The started window of instance "Pie64" over a data folder of the test's own.
void startWindowWithData();

// The app cache with a fixed set of user apps.
class Apps : public AppcInstance {
public:
    std::map<std::string, AppcAppInfo> apps;
    int getUserApp(const std::string& package, AppcAppInfo& out) override;
    std::map<std::string, AppcAppInfo> getUserApps() override { return apps; }
};
void setApps(Apps* apps);

class Ads : public InterstitialAds {
public:
    bool shows = false;
    bool showAd(const std::string& package, QWindow*, const QRect&) override;
};

}  // namespace storefake
