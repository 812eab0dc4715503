// The handlers of the player protocol: each logs the call and hands it to the
// module that does the work. They run on the IPC server thread, one packet at
// a time, and reach the GUI thread only through the calls they make.
#include <algorithm>
#include <climits>
#include <cstring>
#include <future>
#include <mutex>
#include <vector>

#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "imap/Imap.h"
#include "ipc/Ipc.h"
#include "mns/Mns.h"
#include "plr/Plr.h"
#include "plr/PlrBackend.h"
#include "plr/PlrHcall.h"
#include "plr/PlrLaunch.h"
#include "plr/PlrStop.h"
#include "plr/PlrStreamHost.h"
#include "plr/PlrWindow.h"
#include "plr/client/PlrClient.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_PLR;
bool stopping() { return plrGetState() == PlrState::Stopping; }

// Only the first launch request of the process can take the ready future; it
// waits until the player is Ready, or until the player stops, which sets the
// future too, so that the stop sequence can end this thread. Later requests go
// on at once.
void waitUntilReady() {
    std::future<int> ready;
    try {
        ready = g_plr->readyPromise.get_future();
    } catch (const std::future_error&) {
        // A second get_future on the same promise throws, and that is how a later request is told
        // from the first.
        return;
    }
    ready.wait();
}

// Saturates instead of wrapping: 3000000000 becomes INT_MAX.
int clampToInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }

// Mirrored input reaches the guest only from the process whose sync this
// player follows; anything else is refused.
bool fromLeader(const char* handler) {
    // The sender is that of the packet now being handled, so this is valid only while its handler
    // runs on the IPC thread.
    const uint32_t sender = ipcCurrentSenderPid();
    if (mnsIsBeingSyncedBy(sender)) return true;
    XLOGE(kLogModule, "%s: refused: not following a sync led by process %u", handler, sender);
    return false;
}

float f32At(const uint8_t* p) {
    // The four bytes are read as an integer and its bits copied into the float, since a pointer
    // cast would break the aliasing rules. Bits 0x3F800000 give 1.0.
    uint32_t bits = ipcGetU32(p);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

void plrRequestShutdownClbk(bool shutdownOnlyIfHidden) {
    XLOGI(kLogModule, "%s: shutdownOnlyIfHidden = %d", __func__, int(shutdownOnlyIfHidden));
    plrStopPlayer(shutdownOnlyIfHidden, "Close_by_MIM", true);
}

uint64_t plrBringToFrontClbk() {
    XLOGI(kLogModule, "%s called", __func__);
    return plrShowPlayer(true);
}

void plrEnableEcoModeClbk(bool enable) {
    XLOGI(kLogModule, "%s: enable = %d", __func__, int(enable));
    plrSetEcoMode(enable);
}

void plrMuteMediaClbk(bool mute) {
    XLOGI(kLogModule, "%s: mute = %d", __func__, int(mute));
    plrSetMuted(mute);
}

void plrResizeWindowClbk(int x, int y, int width, int height) {
    // The request is dropped, not stored: nothing here applies it once the player is shown again.
    if (g_plr->isHidden || stopping()) {
        XLOGFI(kLogModule, "Ignore {} function call  as Player is hidden or stopping", __func__);
        return;
    }
    XLOGI(kLogModule, "%s: x = %d, y = %d, width = %d, height = %d", __func__, x, y, width, height);
    // The rectangle asked for is the area beside a banner at the window's left.
    const int64_t banner = g_plr->adsBackend ? g_plr->adsBackend->extendedBannerAdWidth() : 0;
    // The window grows to the left by the banner's width while its right edge stays: x = 100 and
    // width = 800 with a banner of 300 become x = -200 and width = 1100, both ending at 900. The
    // sums are done in 64 bits and clamped, so extreme values from a packet cannot overflow an
    // int.
    plrResizeWindow(clampToInt(int64_t(x) - banner), y, clampToInt(int64_t(width) + banner), height);
}

void plrLaunchAppStoreClbk(const char* store, const char* package, const char* extras, const char* source) {
    XLOGI(kLogModule, "%s: package = %s, store = %s", __func__, package, store);
    plrLaunchAppStore(store, package, extras, source, true);
}

void plrLaunchAppStoreSearchClbk(const char* store, const char* query) {
    XLOGI(kLogModule, "%s: store = %s, query = %s", __func__, store, query);
    gcallLaunchAppStoreSearchRpc(store, query);
}

// Steps run in a fixed order: wait for the player, find the activity, record the package, ask
// whether the launch is allowed, and only then call the guest. The wait blocks the IPC server
// thread, so no further packet is handled until it ends.
void plrLaunchAppClbk(const char* package, const char* source) {
    XLOGI(kLogModule, "%s: package = %s", __func__, package);
    waitUntilReady();
    // Checked after the wait, because a stop ends the wait as well and the player may never have
    // become ready.
    if (stopping()) {
        XLOGW(kLogModule, "%s: the player is stopping; %s is not launched", __func__, package);
        return;
    }
    const std::string name = package;
    std::string activity;
    // An unknown package returns before it is recorded, so cmdLaunchPackages gains no entry for
    // it.
    if (!plrGetLaunchActivity(name, activity)) {
        XLOGE(kLogModule, "Launchable Activity not found for package %s in appc", package);
        return;
    }
    {
        // The inner block frees the mutex before the permission check and the guest call, so
        // neither runs with it held. The entry is made before the check and stays when the launch
        // is refused.
        XplLock lock(g_plr->cmdLaunchPackagesMutex);
        g_plr->cmdLaunchPackages.try_emplace(name, source, true);  // the first request's source stays
    }
    if (!plrIsAppLaunchAllowedHcall(name, false)) {
        XLOGI(kLogModule, "AppLaunch not allowed for package %s", package);
        return;
    }
    gcallLaunchActivityRpc(name, activity, "");
}

void plrLaunchUrlClbk(const char* url) {
    XLOGI(kLogModule, "%s: url = %s", __func__, url);
    gcallLaunchUrlRpc(url);
}

void plrUninstallAppClbk(const char* package) {
    XLOGI(kLogModule, "%s: package = %s", __func__, package);
    gcallUninstallAppRpc(package);
}

void plrInstallApkClbk(const char* apkFilePath, bool initedFromBridge, const char* attemptId, const char* source,
                       const char* package, const char* zipPath) {
    XLOGI(kLogModule, "%s: apkFilePath = %s initedfrombridge %d attemptid %s source %s pkg %s zipPath %s", __func__,
          apkFilePath, int(initedFromBridge), attemptId, source, package, zipPath);
    // The last argument tells whether a zip path was given: an empty string means none. The path
    // must therefore never be null.
    plrInstallApk(apkFilePath, initedFromBridge, attemptId, source, package, zipPath, zipPath[0] != '\0');
}

void plrMnsSyncKeyEventClbk(int key, bool down) {
    XLOGI(kLogModule, "%s: key = %d, down = %d", __func__, key, int(down));
    // The call is logged before this check, so refused events still show in the log; their input
    // is dropped, not queued.
    if (!fromLeader(__func__)) return;
    imapHandleEventKey(down ? UI_KEY_EVENT_PRESS : UI_KEY_EVENT_RELEASE, key, 0);
}

void plrMnsSyncMouseEventClbk(int event, double x, double y, int delta) {
    XLOGI(kLogModule, "%s: event = %d, x = %lf, y = %lf, delta = %d", __func__, event, x, y, delta);
    if (!fromLeader(__func__)) return;
    // The coordinates arrive as doubles and are narrowed to the float that the input mapper takes.
    imapHandleEventMouse(1, event, static_cast<float>(x), static_cast<float>(y), delta);
}

void plrMnsSyncImeEventClbk(const char* msg) {
    XLOGI(kLogModule, "%s: msg = %s", __func__, msg);
    if (!fromLeader(__func__)) return;
    imapHandleEventIme(msg);
}

void plrMnsSyncUiEventClbk(int event) {
    XLOGI(kLogModule, "%s: event = %d", __func__, event);
    if (!fromLeader(__func__)) return;
    plrInjectUiEvent(event);
}

void plrMnsSyncStartClbk(const char* instance, const char* targets) {
    XLOGI(kLogModule, "%s: instance = %s, targets = %s", __func__, instance, targets);
    mnsSyncStart(instance, targets);
}

void plrMnsSyncStopClbk(const char* instance) {
    XLOGI(kLogModule, "%s: instance = %s", __func__, instance);
    mnsSyncStop(instance);
}

void plrOnConfChangedClbk() {
    XLOGI(kLogModule, "%s", __func__);
    // The reload comes first, so that the title, sync and stream steps after it run with the new
    // configuration.
    confReload();
    plrUpdateWindowTitle();
    mnsOnConfChanged();
    plrStreamConfigurationChanged();
}

void plrMnsOnAnyMacroChangedClbk() {
    XLOGI(kLogModule, "%s", __func__);
    mnsOnMetaDataModified(nullptr);
}

void plrMnsSyncPauseResumeClbk() {
    XLOGI(kLogModule, "%s", __func__);
    mnsOnSyncPauseResumeRequested();
}

void plrMnsSyncUiVolumeEventClbk(bool mute, int level, int maxLevel) {
    XLOGI(kLogModule, "%s: mute = %d, level = %d, maxLevel = %d", __func__, int(mute), level, maxLevel);
    // Checked before the range of maxLevel, so a sender that is not the leader is refused whatever
    // values it sends.
    if (!fromLeader(__func__)) return;
    // The level is rescaled by maxLevel: a peer's 0 or less cannot be.
    if (maxLevel <= 0) {
        XLOGE(kLogModule, "%s: maxLevel %d cannot be rescaled; the volume is not changed", __func__, maxLevel);
        return;
    }
    plrSetGuestVolume(mute, level, maxLevel);
}

void plrMnsOnMacroLogsChangedClbk() {
    XLOGI(kLogModule, "%s", __func__);
    mnsOnMacroLogsChanged();
}

void plrLocaleChangedClbk(const char* locale) {
    XLOGI(kLogModule, "%s: locale = %s", __func__, locale);
    // Read before the new value overwrites it, since the backend is given both the old and the new
    // locale.
    const std::string previous = confGetString("tvx.locale");
    confSetString("tvx.locale", locale);
    // The setting has already been stored at this point, so without a backend the configuration
    // changes while the guest is not told.
    if (g_plr->plrBackend == nullptr) {
        XLOGW(kLogModule, "%s: no player backend yet; the guest keeps its locale", __func__);
        return;
    }
    g_plr->plrBackend->setPlayerLocale(QString::fromStdString(previous), QString::fromUtf8(locale));
}

void plrUpdateEffectClbk(const char* uid, const char* token) {
    // The token is left out of the log line on purpose of secrecy: keep it out when adding fields.
    XLOGD(kLogModule, "%s: uid = %s", __func__, uid);
    plrCheckEffectUpdate(uid, token);
}

void plrAffiliateTrackingForPackageClbk(const char* package, const char* source, const char* attemptId) {
    XLOGI(kLogModule, "%s: package = %s source = %s", __func__, package, source);
    gcallAffiliateTrackingForPackageRpc(package, source, attemptId);
}

void plrRefreshJupClbk() { XLOGI(kLogModule, "%s", __func__); }

void plrEffectGetShareDataClbk(const char* csid, const char* package) {
    XLOGD(kLogModule, "%s: csid = %s, pkg = %s", __func__, csid, package);
    plrOnGetShareData(csid, package);
}

void plrEnableKelvaneClbk(bool enable) { confSetBool("tvx.feature.kelvane", enable); }

void plrOnboardingOnDataChangedClbk() {
    XLOGI(kLogModule, "%s", __func__);
    plrOnboardingReloadMetaData();
}

void plrUpdateListOnShutdownClbk(const char* instancesList) {
    XLOGI(kLogModule, "%s: instancesList = %s", __func__, instancesList);
    plrUpdateListOnShutdown(instancesList);
}

void plrMnsSyncTouchEventClbk(const uint8_t* points, uint32_t byteCount) {
    XLOGD(kLogModule, "%s: byteCount = %u", __func__, byteCount);
    if (!fromLeader(__func__)) return;
    // The count is rounded down, so trailing bytes short of a full record are ignored and the loop
    // never reads past byteCount. Fewer bytes than one record give an empty list, which is still
    // passed on.
    std::vector<ImapTouchPoint> touches(byteCount / PLR_IPC_POINT_RECORD_LEN);
    for (size_t i = 0; i < touches.size(); ++i) {
        const uint8_t* p = points + i * PLR_IPC_POINT_RECORD_LEN;
        // Each record holds four 32-bit fields: id at 0, state at 4, x at 8 and y at 12, the last
        // two as float bits.
        touches[i].id = static_cast<int32_t>(ipcGetU32(p));
        touches[i].state = static_cast<int32_t>(ipcGetU32(p + 4));
        touches[i].x = f32At(p + 8);
        touches[i].y = f32At(p + 12);
    }
    imapHandleEventTouch(touches);
}

// Takes exactly one record and gets no length, so the caller must pass at least 16 readable bytes.
void plrMnsSyncTabletEventClbk(const uint8_t* point) {
    XLOGD(kLogModule, "%s: byteCount = %u", __func__, PLR_IPC_POINT_RECORD_LEN);
    if (!fromLeader(__func__)) return;
    ImapTabletEvent event;
    // The field order differs from a touch record: x and y come at 4 and 8 and the state last, at
    // 12, so the two decoders cannot be swapped.
    event.unused = static_cast<int32_t>(ipcGetU32(point));
    event.x = f32At(point + 4);
    event.y = f32At(point + 8);
    event.state = static_cast<int32_t>(ipcGetU32(point + 12));
    imapHandleEventTablet(event);
}

void plrOnLumioAccountSignedOutClbk() {
    XLOGI(kLogModule, "%s", __func__);
    plrUpdateMediaGalleryOnSignOut();
}
