/*
 * Replaces the cloud, rule, app cache and promotion calls of the store code with versions that a
 * test steers. A cloud call only queues its callback and returns; answer() later takes one request
 * out and runs its callback, so the test picks the moment and the order of the replies. The
 * remaining fakes mostly record their arguments through plrfake or take their result from knobs().
 * One mutex guards the queue and the counts, while the knobs and the app cache pointer have none.
 * Settings made before reset() are lost, so a test sets its knobs after it.
 */
#include "PlrStoreFakes.h"

#include <filesystem>
#include <thread>

#include "PlrWindowFixture.h"
#include "TestSupport.h"
#include "xpl/Xpl.h"

#include "PlrWindowFakes.h"
#include "plr/PlrPromotions.h"
#include "plr/PlrWindow.h"

namespace storefake {
namespace {
std::mutex& mutex() {
    static std::mutex m;
    return m;
}
std::vector<Request>& requests() {
    static std::vector<Request> r;
    return r;
}
std::map<std::string, size_t>& counts() {
    static std::map<std::string, size_t> c;
    return c;
}
// Hands out a reference to the pointer itself so that setApps() can assign through it. The Apps
// object stays the test's own and must live until the pointer is replaced or reset() clears it.
Apps*& appsCell() {
    static Apps* a = nullptr;
    return a;
}
// Never runs the callback here: a request counts as accepted (0) and stays queued until answer()
// or reset() removes it. The count is separate from the queue, so it still includes answered
// requests.
int add(const char* what, const std::string& argument, CldResponseCallback reply) {
    std::lock_guard<std::mutex> lock(mutex());
    requests().push_back({what, argument, std::move(reply)});
    ++counts()[what];
    return 0;
}
}  // namespace

// Returns a copy taken under the lock, so the caller can look through it while another thread adds
// requests.
std::vector<Request> pending() {
    std::lock_guard<std::mutex> lock(mutex());
    return requests();
}

bool answer(const std::string& argument, int error, const QByteArray& body) {
    // The callback is taken out and called after the lock is released. A reply may start the next
    // cloud call, which enters add() and takes the same non-recursive mutex; calling it under the
    // lock would deadlock.
    CldResponseCallback reply;
    {
        std::lock_guard<std::mutex> lock(mutex());
        auto& r = requests();
        for (auto it = r.begin(); it != r.end(); ++it)
            if (it->argument == argument) {
                reply = it->reply;
                r.erase(it);
                break;
            }
    }
    if (!reply) return false;
    // The join means the callback has returned when answer() does. Work it posted to the calling
    // thread's event loop has not run yet, so tests pump events before they check the window.
    std::thread([reply, error, body] { reply(error, body); }).join();
    return true;
}

size_t requestCount(const std::string& what) {
    std::lock_guard<std::mutex> lock(mutex());
    // A name that was never requested reads as 0, because the map creates its entry on first
    // access.
    return counts()[what];
}

Knobs& knobs() {
    static Knobs k;
    return k;
}

void reset() {
    {
        std::lock_guard<std::mutex> lock(mutex());
        // Unanswered callbacks are dropped without being called.
        requests().clear();
        counts().clear();
    }
    knobs() = Knobs();
    appsCell() = nullptr;
}

void startWindowWithData() {
    const std::string data = tvxtest::testRoot() + "/data";
    std::filesystem::create_directories(data + "/Engine/Pie64");
    // Written before the window starts, so that start-up already finds the data folder in the
    // registry.
    xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", data);
    plrtest::startWindow();
    g_plr->instanceName = "Pie64";
}

int Apps::getUserApp(const std::string& package, AppcAppInfo& out) {
    auto it = apps.find(package);
    // A package that is not in the map gives -1 and leaves out untouched.
    if (it == apps.end()) return -1;
    out = it->second;
    return 0;
}
void setApps(Apps* apps) { appsCell() = apps; }

bool Ads::showAd(const std::string& package, QWindow*, const QRect& rect) {
    plrfake::record("showAd(" + package + "," + std::to_string(rect.width()) + "x" + std::to_string(rect.height()) +
                    ")");
    return shows;
}

}  // namespace storefake

using namespace storefake;

int cldGetAppInfo(const std::string& package, CldResponseCallback callback) {
    return add("appInfo", package, std::move(callback));
}
int cldGetUrlAsync(const std::string& url, CldResponseCallback callback) {
    return add("url", url, std::move(callback));
}
int cldGetExitPopupApps(const std::string& installedApps, CldResponseCallback callback) {
    return add("exitPopupApps", installedApps, std::move(callback));
}
void gcallLaunchAppStoreRpc(const std::string& store, const std::string& package, const std::string& extras,
                            const std::string& source) {
    plrfake::record("gcallLaunchAppStore(" + store + "," + package + "," + extras + "," + source + ")");
}
bool plrCheckAppImagePreference(const std::string& package, QQuickWindow*) {
    plrfake::record("imagePreference(" + package + ")");
    return knobs().imagePreference;
}
std::shared_ptr<const GrmMessageWindow> grmEvaluateRules(const std::string& package, const std::string& trigger) {
    plrfake::record("grmEvaluateRules(" + package + "," + trigger + ")");
    // Returns a copy, so the shared pointer never owns the test's rule; null stands for no
    // matching rule.
    return knobs().rule ? std::make_shared<GrmMessageWindow>(*knobs().rule) : nullptr;
}
int grmGetTranslatedString(const std::string& key, std::string& out) {
    auto it = knobs().translations.find(key);
    out = it != knobs().translations.end() ? it->second : "T:" + key;
    return 0;
}
void grmPerformAction(const std::string& package, const std::vector<GrmAction*>& actions, bool checkBox,
                      const std::string& ruleId, const std::string& option, const std::string& type) {
    plrfake::record("grmPerformAction(" + package + "," + std::to_string(actions.size()) + "," +
                    (checkBox ? "1" : "0") + "," + ruleId + "," + option + "," + type + ")");
}
AppcInstance* appcGetInstance() { return appsCell(); }
void plrOnboardingTryShow(const std::string& package, bool wait) {
    plrfake::record("onboarding(" + package + "," + (wait ? "1" : "0") + ")");
}
bool plrOnboardingIsShowing() { return knobs().onboardingShowing; }
int plrGetNextBootPromotion(std::string* image, std::string* text, std::string* message, int* displayTimeMs) {
    plrfake::record("nextBootPromotion()");
    auto& list = knobs().bootPromotions;
    if (list.empty()) return -1;
    // The position carries on across calls and is not touched by reset(). With two images and a
    // position of 3 the call returns the second one, so only the cyclic order is fixed, not the
    // image a test sees first.
    static size_t next = 0;
    *image = list[next++ % list.size()];
    *text = "Play now";
    *message = "msg";
    *displayTimeMs = knobs().displayTimeMs;
    return 0;
}
void plrBootPromotionMarkShown(const std::string& image) { plrfake::record("markShown(" + image + ")"); }
void PlrBackend::showFullScreenBlurb() { plrfake::record("showFullScreenBlurb()"); }
void PlrBackend::launchAppStore(const QString& store, const QString& package, const QString& extras,
                                const QString& source) {
    // The prefix "backend." tells this call apart from the direct guest call, which is recorded as
    // gcallLaunchAppStore.
    plrfake::record("backend.launchAppStore(" + store.toStdString() + "," + package.toStdString() + "," +
                    extras.toStdString() + "," + source.toStdString() + ")");
}
