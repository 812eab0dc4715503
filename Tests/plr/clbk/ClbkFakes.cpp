#include "ClbkFakes.h"

#include <mutex>
#include <sstream>

#include "imap/Imap.h"
#include "mns/Mns.h"
#include "plr/PlrHcall.h"
#include "plr/PlrStop.h"
#include "plr/PlrWindow.h"

namespace tvxtest {
namespace {

std::mutex& callsMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
}

void argsTo(std::ostringstream&) {}
template <typename T, typename... Rest>
void argsTo(std::ostringstream& out, const T& first, const Rest&... rest) {
    if constexpr (std::is_same_v<T, bool>)
        out << (first ? "true" : "false");
    else
        out << first;
    if constexpr (sizeof...(rest) > 0) {
        out << ", ";
        argsTo(out, rest...);
    }
}

template <typename... Args>
void record(const char* function, const Args&... args) {
    std::ostringstream out;
    out << function << "(";
    argsTo(out, args...);
    out << ")";
    recordFakeCall(out.str());
}

}  // namespace

std::vector<std::string> fakeCalls() {
    std::lock_guard lock(callsMutex());
    return calls();
}
void clearFakeCalls() {
    std::lock_guard lock(callsMutex());
    calls().clear();
}
void recordFakeCall(const std::string& line) {
    std::lock_guard lock(callsMutex());
    calls().push_back(line);
}

std::set<std::string>& refusedLaunches() {
    static std::set<std::string> s;
    return s;
}

int FakeAppCache::getUserApp(const std::string& package, AppcAppInfo& out) {
    for (const AppcAppInfo& app : apps)
        if (app.package == package) {
            out = app;
            return 0;
        }
    return -1;
}
FakeAppCache* g_fakeAppCache = nullptr;

void FakeBackend::setPlayerLocale(const QString& oldLocale, const QString& newLocale) {
    record("setPlayerLocale", oldLocale.toStdString(), newLocale.toStdString());
}

}  // namespace tvxtest

using tvxtest::record;

void plrStopPlayer(bool onlyIfHidden, const std::string& reason, bool discardPendingConf) {
    record(__func__, onlyIfHidden, reason, discardPendingConf);
}
PlrWindowHandle plrShowPlayer(bool normal) {
    record(__func__, normal);
    return tvxtest::kFakeWindowHandle;
}
void plrSetEcoMode(bool enable) { record(__func__, enable); }
void plrSetMuted(bool mute) { record(__func__, mute); }
void plrSetGuestVolume(bool mute, int level, int maxLevel) { record(__func__, mute, level, maxLevel); }
void plrResizeWindow(int x, int y, int width, int height) { record(__func__, x, y, width, height); }
void plrInjectUiEvent(int eventCode) { record(__func__, eventCode); }
void plrLaunchAppStore(const std::string& store, const std::string& package, const std::string& extras,
                       const std::string& source, bool checkGoogleLogin) {
    record(__func__, store, package, extras, source, checkGoogleLogin);
}
void plrInstallApk(const std::string& apkPath, bool initiatedFromBridge, const std::string& attemptId,
                   const std::string& source, const std::string& package, const std::string& archivePath,
                   bool hasArchive) {
    record(__func__, apkPath, initiatedFromBridge, attemptId, source, package, archivePath, hasArchive);
}
void plrCheckEffectUpdate(const std::string& uid, const std::string& token) { record(__func__, uid, token); }
void plrOnGetShareData(const std::string& shareDataId, const std::string& package) {
    record(__func__, shareDataId, package);
}
void plrUpdateWindowTitle() { record(__func__); }
void plrOnboardingReloadMetaData() { record(__func__); }
void plrUpdateMediaGalleryOnSignOut() { record(__func__); }

void mnsSyncStart(const std::string& leader, const std::string& targets) { record(__func__, leader, targets); }
void mnsSyncStop(const std::string& leader) { record(__func__, leader); }
void mnsOnMetaDataModified(std::shared_ptr<MnsMacroInfo> playedMacro) {
    record(__func__, playedMacro ? "macro" : "none");
}
void mnsOnSyncPauseResumeRequested() { record(__func__); }
void mnsOnMacroLogsChanged() { record(__func__); }
void mnsOnConfChanged() { record(__func__); }

int imapHandleEventKey(int type, int key, uint16_t flags) {
    record(__func__, type, key, flags);
    return 0;
}
int imapHandleEventMouse(int source, int kind, float xPercent, float yPercent, int delta) {
    record(__func__, source, kind, xPercent, yPercent, delta);
    return 0;
}
int imapHandleEventIme(const std::string& text) {
    record(__func__, text);
    return 0;
}
int imapHandleEventTouch(const std::vector<ImapTouchPoint>& points) {
    std::ostringstream out;
    for (const ImapTouchPoint& p : points)
        out << (out.tellp() > 0 ? " " : "") << "[" << p.id << " " << p.state << " " << p.x << " " << p.y << "]";
    record(__func__, out.str());
    return 0;
}
int imapHandleEventTablet(const ImapTabletEvent& event) {
    record(__func__, event.x, event.y, event.state);
    return 0;
}

AppcInstance* appcGetInstance() { return tvxtest::g_fakeAppCache; }

bool plrIsAppLaunchAllowedHcall(const std::string& package, bool isFromRecentApps) {
    record(__func__, package, isFromRecentApps);
    return !tvxtest::refusedLaunches().contains(package);
}
