/*
 * Replaces functions the player calls with fakes that append a text line to one shared log, which
 * tests read back through calls and callsOf. The log is guarded by a mutex, while the app cache
 * pointer and the knobs are plain shared state without a lock. A test puts apps into an Apps
 * object, hands it over with setApps, and appcGetInstance then returns that object to the code
 * under test. Log, knobs and cache pointer outlive a single test, so reset is what separates one
 * test from the next.
 */
#include "PlrChatFakes.h"

#include <filesystem>
#include <mutex>

#include "DiskTools.h"
#include "InstallDir.h"
#include "PlrWindowFixture.h"
#include "cld/Cld.h"
#include "gcall/Gcall.h"
#include "mns/Mns.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"

namespace chatfake {
namespace {
std::mutex& mutex() {
    static std::mutex m;
    return m;
}
std::vector<std::string>& log() {
    static std::vector<std::string> l;
    return l;
}
Apps*& appsCell() {
    static Apps* a = nullptr;
    return a;
}
std::string b(bool v) { return v ? "1" : "0"; }
}  // namespace

std::vector<std::string> calls() {
    std::lock_guard<std::mutex> lock(mutex());
    return log();
}
// Filters a copy taken by calls, so no lock is held here. The match is on the start of the text:
// "setFullScreen" also finds "setFullScreenForAll(...)", while "setFullScreen(" does not.
std::vector<std::string> callsOf(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& c : calls())
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}
void clear() {
    std::lock_guard<std::mutex> lock(mutex());
    log().clear();
}
void record(const std::string& call) {
    std::lock_guard<std::mutex> lock(mutex());
    log().push_back(call);
}

// On a miss the result is -1 and out keeps what it held.
int Apps::getUserApp(const std::string& package, AppcAppInfo& out) {
    auto it = user.find(package);
    if (it == user.end()) return -1;
    out = it->second;
    return 0;
}
// A package in both maps yields its user entry.
int Apps::getApp(const std::string& package, AppcAppInfo& out) {
    if (getUserApp(package, out) == 0) return 0;
    auto it = system.find(package);
    if (it == system.end()) return -1;
    out = it->second;
    return 0;
}
// The call is recorded even for an unknown package, but only an entry in user changes, so a later
// getUserApp sees the new flag.
int Apps::setFirstLaunch(const std::string& package, bool firstLaunch) {
    record("setFirstLaunch(" + package + "," + b(firstLaunch) + ")");
    if (auto it = user.find(package); it != user.end()) it->second.isFirstLaunch = firstLaunch;
    return 0;
}
int Apps::setFullScreen(const std::string& package, bool fullScreen) {
    record("setFullScreen(" + package + "," + b(fullScreen) + ")");
    return 0;
}
int Apps::setFullScreenForAll(const std::unordered_map<std::string, bool>& fullScreen) {
    std::string text;
    // The copy into an ordered map makes the text independent of hash order: b on and a off always
    // give "a=0,b=1".
    for (const auto& [package, on] : std::map<std::string, bool>(fullScreen.begin(), fullScreen.end()))
        text += (text.empty() ? "" : ",") + package + "=" + b(on);
    record("setFullScreenForAll(" + text + ")");
    return 0;
}
// Only the pointer is kept, so the object must live until reset or another setApps replaces it.
void setApps(Apps* apps) { appsCell() = apps; }

Knobs& knobs() {
    static Knobs k;
    return k;
}
void reset() {
    clear();
    knobs() = Knobs();
    appsCell() = nullptr;
}

void startWindow() {
    disktest::dataDir();
    testInstallDir();
    plrtest::startWindow();
    // Set after the start, because g_plr is dereferenced here.
    g_plr->instanceName = "Pie64";
}

}  // namespace chatfake

using chatfake::record;

namespace {
// A separator is added only once the text is non-empty: "a", "", "b" give "a||b", while leading
// empty parts leave no mark.
std::string join(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : "|") + p;
    return out;
}
}  // namespace

// Null after reset, until a test calls setApps.
AppcInstance* appcGetInstance() { return chatfake::appsCell(); }
bool mnsIsMacroOrSyncRunning() { return chatfake::knobs().macroRunning; }
std::string cldGetCommonUrlQuery(const std::string& url, bool) { return url + "?oem=tvx&locale=en-US"; }
int cldSendAiChatStats(const std::string& package, const std::string& sub, const std::string& arg1) {
    record("aiChat(" + join({package, sub, arg1}) + ")");
    return 0;
}
int cldSendSettingStats(const std::string& e, const std::string& s, const std::string& a1, const std::string& a2,
                        const std::string& a3, const std::string& a4, const std::string& a5, const std::string& p) {
    record("setting(" + join({e, s, a1, a2, a3, a4, a5, p}) + ")");
    return 0;
}
int cldSendLegacyMiscStats(const std::string& tag, const std::string& a2, const std::string& a3, const std::string& a4,
                           const std::string& a5, const std::string& a6, const std::string& a7, const std::string& a8,
                           const std::string& attempt) {
    record("legacyMisc(" + join({tag, a2, a3, a4, a5, a6, a7, a8, attempt}) + ")");
    return 0;
}
// Only label and package reach the log, and the callback is never invoked.
void cldSendAppClickStats(const std::string& label, const std::string& package, int, const std::string&, bool,
                          CldResponseCallback) {
    record("appClick(" + label + "|" + package + ")");
}
void gcallLaunchUrlRpc(const std::string& url) { record("gcallLaunchUrl(" + url + ")"); }
void gcallEnableSignInPopupRpc(bool enable) {
    record(std::string("gcallEnableSignInPopup(") + (enable ? "1" : "0") + ")");
}
void gcallLaunchActivityRpc(const std::string& package, const std::string& activity, const std::string& data) {
    record("gcallLaunchActivity(" + join({package, activity, data}) + ")");
}
void plrOnboardingCloseWindow() { record("onboardingClose()"); }
void plrOnboardingDoNotShowAgain(bool on) { record(std::string("onboardingDoNotShowAgain(") + (on ? "1" : "0") + ")"); }
