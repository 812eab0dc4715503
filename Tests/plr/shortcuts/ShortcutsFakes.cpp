/*
 * Replaces calls that leave the player code under test with functions that write their arguments
 * as text into one shared list. Tests compare that list with exact strings, so the order of
 * arguments and the separators used here are part of what they expect. Settable answers and the
 * last click reply live in the knobs, while app records come from the cache a test installs.
 * clear() starts a new case by resetting the list and the knobs, but it leaves g_cache and the
 * apps in it as they are.
 */
#include "ShortcutsFakes.h"

#include "cld/Cld.h"
#include "kmm/Kmm.h"
#include "mns/Mns.h"

namespace scfake {
namespace {
std::mutex g_mutex;
std::vector<std::string> g_calls;
}  // namespace

FakeCache* g_cache = nullptr;

void record(const std::string& call) {
    std::lock_guard lock(g_mutex);
    g_calls.push_back(call);
}
// Returns a copy made under the lock, so a caller can go through it while other calls are still
// being recorded.
std::vector<std::string> calls() {
    std::lock_guard lock(g_mutex);
    return g_calls;
}
void clear() {
    std::lock_guard lock(g_mutex);
    g_calls.clear();
    // knobs() takes no lock itself, so calling it with g_mutex held cannot deadlock. The reset
    // also drops a stored click reply.
    knobs() = Knobs();
}
Knobs& knobs() {
    static Knobs k;
    return k;
}

int FakeCache::getUserApp(const std::string& package, AppcAppInfo& out) {
    auto it = userApps.find(package);
    if (it == userApps.end()) return -1;
    out = it->second;
    return 0;
}
// User apps win over system apps of the same name; out is left untouched when neither map has the
// package.
int FakeCache::getApp(const std::string& package, AppcAppInfo& out) {
    if (getUserApp(package, out) == 0) return 0;
    auto it = systemApps.find(package);
    if (it == systemApps.end()) return -1;
    out = it->second;
    return 0;
}
int FakeCache::setCategory(const std::string& package, const std::string& category) {
    record("setCategory(" + package + ", " + category + ")");
    // Only user apps are changed, though the call is recorded for any package. The stored value
    // lasts into later cases that use the same cache.
    if (auto it = userApps.find(package); it != userApps.end()) it->second.category = category;
    return 0;
}
}  // namespace scfake

using scfake::record;

AppcInstance* appcGetInstance() { return scfake::g_cache; }
int cldSendAppUsageStats(const std::string& package, int64_t active, int64_t inactive, const std::string& event) {
    record("usage(" + package + ", " + std::to_string(active) + ", " + std::to_string(inactive) + ", " + event + ")");
    return 0;
}
void cldSendAppClickStats(const std::string& label, const std::string& package, int versionCode,
                          const std::string& source, bool alreadyRunning, CldResponseCallback reply) {
    record("click(" + label + ", " + package + ", " + std::to_string(versionCode) + ", " + source + ", " +
           (alreadyRunning ? "1" : "0") + ")");
    // Kept instead of called, so the test decides when the reply comes and with what. A second
    // click replaces the first one's callback.
    scfake::knobs().clickReply = std::move(reply);
}
void cldSendCameraStats(const std::string& e, const std::string& s, const std::string& package,
                        const std::string& version, const std::string& a1, const std::string& a2, const std::string& a3,
                        const std::string& a4, const std::string& a5, const std::string& a6, const std::string& a7) {
    record("camera(" + e + "|" + s + "|" + package + "|" + version + "|" + a1 + "|" + a2 + "|" + a3 + "|" + a4 + "|" +
           a5 + "|" + a6 + "|" + a7 + ")");
}
bool kmmToggleKeyMapping() {
    // The knob starts as true, so the first toggle after clear() returns false.
    scfake::knobs().keyMapping = !scfake::knobs().keyMapping;
    record("kmmToggleKeyMapping()");
    return scfake::knobs().keyMapping;
}
void kmmOverlaySetEnabled(bool enable, bool persist) {
    record(std::string("kmmOverlaySetEnabled(") + (enable ? "1" : "0") + ", " + (persist ? "1" : "0") + ")");
}
bool mnsIsMacroPlaying() { return scfake::knobs().macroPlaying; }
void mnsOnSyncPaused() { record("mnsOnSyncPaused()"); }
// The camera's host interface, which the player's guest-call handlers bring.
int plrGetOrientation() { return 0; }
