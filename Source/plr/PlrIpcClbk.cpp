// The handlers of the player protocol. Until the modules they forward to exist,
// each logs the call and does nothing else.
#include "plr/PlrIpc.h"
#include "xpl/Xpl.h"

namespace {
// Passed as the module to every log call below, so changing it here moves all the handlers' lines
// together.
constexpr int kLogModule = XLOG_MODULE_PLR;
}

// The line's prefix comes from __func__, so renaming a handler also changes the text it logs.
void plrRequestShutdownClbk(bool shutdownOnlyIfHidden) {
    XLOGI(kLogModule, "%s: shutdownOnlyIfHidden = %d", __func__, int(shutdownOnlyIfHidden));
}

// The returned value becomes the call's reply; here it is the constant 0, with no window handle
// looked up.
uint64_t plrBringToFrontClbk() {
    XLOGI(kLogModule, "%s called", __func__);
    return 0;
}

void plrEnableEcoModeClbk(bool enable) { XLOGI(kLogModule, "%s: enable = %d", __func__, int(enable)); }

void plrMuteMediaClbk(bool mute) { XLOGI(kLogModule, "%s: mute = %d", __func__, int(mute)); }

// The four values are logged as received, with no range check, so zero or negative sizes show up
// unchanged.
void plrResizeWindowClbk(int x, int y, int width, int height) {
    XLOGI(kLogModule, "%s: x = %d, y = %d, width = %d, height = %d", __func__, x, y, width, height);
}

// The last two parameters, extras and source, are unnamed and do not reach the log. The line
// prints package before store, the reverse of the parameter order, so the arguments must stay in
// step with the format.
void plrLaunchAppStoreClbk(const char* store, const char* package, const char*, const char*) {
    XLOGI(kLogModule, "%s: package = %s, store = %s", __func__, package, store);
}

void plrLaunchAppStoreSearchClbk(const char* store, const char* query) {
    XLOGI(kLogModule, "%s: store = %s, query = %s", __func__, store, query);
}

void plrLaunchAppClbk(const char* package, const char*) { XLOGI(kLogModule, "%s: package = %s", __func__, package); }

void plrLaunchUrlClbk(const char* url) { XLOGI(kLogModule, "%s: url = %s", __func__, url); }

void plrUninstallAppClbk(const char* package) { XLOGI(kLogModule, "%s: package = %s", __func__, package); }

// Each %s needs a non-null, NUL-terminated string, and the six arguments must keep the format's
// order, as initedFromBridge sits between two strings.
void plrInstallApkClbk(const char* apkFilePath, bool initedFromBridge, const char* attemptId, const char* source,
                       const char* package, const char* zipPath) {
    XLOGI(kLogModule, "%s: apkFilePath = %s initedfrombridge %d attemptid %s source %s pkg %s zipPath %s", __func__,
          apkFilePath, int(initedFromBridge), attemptId, source, package, zipPath);
}

void plrMnsSyncKeyEventClbk(int key, bool down) {
    XLOGI(kLogModule, "%s: key = %d, down = %d", __func__, key, int(down));
}

// %lf prints six decimals, so x = 12.5 appears as 12.500000.
void plrMnsSyncMouseEventClbk(int event, double x, double y, int delta) {
    XLOGI(kLogModule, "%s: event = %d, x = %lf, y = %lf, delta = %d", __func__, event, x, y, delta);
}

void plrMnsSyncImeEventClbk(const char* msg) { XLOGI(kLogModule, "%s: msg = %s", __func__, msg); }

void plrMnsSyncUiEventClbk(int event) { XLOGI(kLogModule, "%s: event = %d", __func__, event); }

void plrMnsSyncStartClbk(const char* instance, const char* targets) {
    XLOGI(kLogModule, "%s: instance = %s, targets = %s", __func__, instance, targets);
}

void plrMnsSyncStopClbk(const char* instance) { XLOGI(kLogModule, "%s: instance = %s", __func__, instance); }

void plrOnConfChangedClbk() { XLOGI(kLogModule, "%s", __func__); }

void plrMnsOnAnyMacroChangedClbk() { XLOGI(kLogModule, "%s", __func__); }

void plrMnsSyncPauseResumeClbk() { XLOGI(kLogModule, "%s", __func__); }

void plrMnsSyncUiVolumeEventClbk(bool mute, int level, int maxLevel) {
    XLOGI(kLogModule, "%s: mute = %d, level = %d, maxLevel = %d", __func__, int(mute), level, maxLevel);
}

void plrMnsOnMacroLogsChangedClbk() { XLOGI(kLogModule, "%s", __func__); }

void plrLocaleChangedClbk(const char* locale) { XLOGI(kLogModule, "%s: locale = %s", __func__, locale); }

// Only uid is logged; the token parameter is left unnamed, which keeps its value out of the log.
void plrUpdateEffectClbk(const char* uid, const char*) { XLOGD(kLogModule, "%s: uid = %s", __func__, uid); }

void plrAffiliateTrackingForPackageClbk(const char* package, const char* source, const char*) {
    XLOGI(kLogModule, "%s: package = %s source = %s", __func__, package, source);
}

void plrRefreshJupClbk() { XLOGI(kLogModule, "%s", __func__); }

void plrEffectGetShareDataClbk(const char* csid, const char* package) {
    XLOGD(kLogModule, "%s: csid = %s, pkg = %s", __func__, csid, package);
}

// Unlike the other handlers this one logs nothing, so a call leaves no trace here.
void plrEnableKelvaneClbk(bool) {}

void plrOnboardingOnDataChangedClbk() { XLOGI(kLogModule, "%s", __func__); }

void plrUpdateListOnShutdownClbk(const char* instancesList) {
    XLOGI(kLogModule, "%s: instancesList = %s", __func__, instancesList);
}

// Logs the raw byte count, not the number of points: 40 bytes, two whole 16-byte records and 8
// bytes over, is logged as 40. The records themselves are not read.
void plrMnsSyncTouchEventClbk(const uint8_t*, uint32_t byteCount) {
    XLOGD(kLogModule, "%s: byteCount = %u", __func__, byteCount);
}

// No length is passed in, so the fixed size of one record is logged as a literal, unsigned to
// match %u.
void plrMnsSyncTabletEventClbk(const uint8_t*) {
    XLOGD(kLogModule, "%s: byteCount = %u", __func__, 16u);
}

void plrOnLumioAccountSignedOutClbk() { XLOGI(kLogModule, "%s", __func__); }
