/*
 * Gives the player's IPC handlers and its packet decoder bodies that log the call instead of doing
 * the work. A handler hands its own name and arguments to record, which turns them into text
 * through the text overloads, joins them and appends the finished line to one process-wide list
 * under one mutex. Nothing here empties that list, so a test that counts or compares lines has to
 * allow for what earlier calls left in it.
 */
#include "RecordingClbk.h"

#include <cstdio>
#include <mutex>

#include "csm/Csm.h"
#include "plr/PlrIpc.h"

namespace tvxtest {
std::vector<std::string>& handlerCalls() {
    static std::vector<std::string> calls;
    return calls;
}
std::mutex& handlerCallsMutex() {
    static std::mutex m;
    return m;
}
}  // namespace tvxtest

namespace {

// Quotes mark C strings, so an empty one shows as "" and not as nothing; s must not be null.
std::string text(const char* s) { return std::string("\"") + s + "\""; }
std::string text(const std::string& s) { return s; }
std::string text(int v) { return std::to_string(v); }
std::string text(bool v) { return v ? "true" : "false"; }
// %g keeps six significant digits: 0.5 stays 0.5, while 1234567.0 becomes 1.23457e+06.
std::string text(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
// Decimal length, a colon, then two hex digits a byte: the bytes 0a ff give 2:0aff. With n at 0
// the result is 0: and p is not read.
std::string text(const uint8_t* p, uint32_t n) {
    std::string out = std::to_string(n) + ":";
    char buf[4];
    for (uint32_t i = 0; i < n; ++i) {
        std::snprintf(buf, sizeof buf, "%02x", p[i]);
        out += buf;
    }
    return out;
}

template <typename... Args>
void record(const char* name, const Args&... args) {
    std::string line = std::string(name) + "(";
    // The fold below runs left to right and clears first after its first argument, so separators
    // stand only between arguments and an empty pack gives name().
    bool first = true;
    ((line += (first ? "" : ", ") + text(args), first = false), ...);
    std::lock_guard lock(tvxtest::handlerCallsMutex());
    tvxtest::handlerCalls().push_back(line + ")");
}

}  // namespace

void plrRequestShutdownClbk(bool a) { record(__func__, a); }
uint64_t plrBringToFrontClbk() {
    record(__func__);
    return tvxtest::g_windowHandle;
}
void plrEnableEcoModeClbk(bool a) { record(__func__, a); }
void plrMuteMediaClbk(bool a) { record(__func__, a); }
void plrResizeWindowClbk(int x, int y, int w, int h) { record(__func__, x, y, w, h); }
void plrLaunchAppStoreClbk(const char* a, const char* b, const char* c, const char* d) { record(__func__, a, b, c, d); }
void plrLaunchAppStoreSearchClbk(const char* a, const char* b) { record(__func__, a, b); }
void plrLaunchAppClbk(const char* a, const char* b) { record(__func__, a, b); }
void plrLaunchUrlClbk(const char* a) { record(__func__, a); }
void plrUninstallAppClbk(const char* a) { record(__func__, a); }
void plrInstallApkClbk(const char* a, bool b, const char* c, const char* d, const char* e, const char* f) {
    record(__func__, a, b, c, d, e, f);
}
void plrMnsSyncKeyEventClbk(int a, bool b) { record(__func__, a, b); }
void plrMnsSyncMouseEventClbk(int a, double x, double y, int d) { record(__func__, a, x, y, d); }
void plrMnsSyncImeEventClbk(const char* a) { record(__func__, a); }
void plrMnsSyncUiEventClbk(int a) { record(__func__, a); }
void plrMnsSyncStartClbk(const char* a, const char* b) { record(__func__, a, b); }
void plrMnsSyncStopClbk(const char* a) { record(__func__, a); }
void plrOnConfChangedClbk() { record(__func__); }
void plrMnsOnAnyMacroChangedClbk() { record(__func__); }
void plrMnsSyncPauseResumeClbk() { record(__func__); }
void plrMnsSyncUiVolumeEventClbk(bool a, int b, int c) { record(__func__, a, b, c); }
void plrMnsOnMacroLogsChangedClbk() { record(__func__); }
void plrLocaleChangedClbk(const char* a) { record(__func__, a); }
void plrUpdateEffectClbk(const char* a, const char* b) { record(__func__, a, b); }
void plrAffiliateTrackingForPackageClbk(const char* a, const char* b, const char* c) { record(__func__, a, b, c); }
void plrRefreshJupClbk() { record(__func__); }
void plrEffectGetShareDataClbk(const char* a, const char* b) { record(__func__, a, b); }
void plrEnableKelvaneClbk(bool a) { record(__func__, a); }
void plrOnboardingOnDataChangedClbk() { record(__func__); }
void plrUpdateListOnShutdownClbk(const char* a) { record(__func__, a); }
void plrMnsSyncTouchEventClbk(const uint8_t* p, uint32_t n) { record(__func__, text(p, n)); }
// The handler gets no length, so 16 bytes are read whatever the caller holds; p must point to at
// least that many.
void plrMnsSyncTabletEventClbk(const uint8_t* p) { record(__func__, text(p, 16)); }
void plrOnLumioAccountSignedOutClbk() { record(__func__); }

// Takes a state call (4000) with arguments; refuses the rest.
bool csmDecode(IpcConnectionInfo*, const uint8_t* packet, uint32_t len, uint8_t*, uint32_t) {
    // Logged before the check, so refused packets show too. The length is tested first, which
    // keeps ipcGetU32 off a packet too short for its header.
    record(__func__, int(len));
    return len > IPC_HEADER_LEN && ipcGetU32(packet) == 4000;
}
