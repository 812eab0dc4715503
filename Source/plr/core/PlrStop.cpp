// Stopping the player: the one way every stop request takes, the stop step on
// the GUI thread and the power-off watchdog.
#include <QCoreApplication>
#include <QDateTime>

#include <atomic>
#include <thread>

#include "aud/Aud.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "csm/Csm.h"
#include "plr/PlrBackend.h"
#include "plr/PlrCore.h"
#include "plr/PlrCoreInt.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrLaunch.h"
#include "plr/PlrStop.h"
#include "plr/PlrWindow.h"
#include "vmmgr/Vmmgr.h"
#include "vmsg/Inp.h"
#include "xpl/Xpl.h"

namespace {
// The backend's close and restart buttons take this stop path.
[[maybe_unused]] const bool g_stopHooksSet = (plrSetStopHooks({plrStopPlayer, plrRestartPlayer}), true);

constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr int kStoppingPeerState = 3;

std::atomic<int64_t> g_watchdogDelayMs{20000};

void unlockIfOwned(XmutexNamed& mutex) {
    if (mutex.ownedByCaller()) mutex.unlock();
}

void releaseIfOwned(std::unique_lock<XmutexNamed>& lock) {
    if (lock.owns_lock()) lock.unlock();
}

void stopMachine(VmmgrMachine& machine) { machine.stop(); }

// Gives the guest its time to shut down, then powers the machine off, unless
// the core service thread has released the machine first. The forced stop may
// fail (the machine went off meanwhile); that is logged, never fatal.
void startPowerOffWatchdog() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(g_watchdogDelayMs.load());
    std::thread([deadline] {
        if (plrWaitForMachineRelease(deadline)) return;
        XLOGW(kLogModule, "VM did not power down in 20 seconds. Forcing power down...");
        plrWithMachine("Forced power down", stopMachine);
    }).detach();
}

void stopStep(PlrState previous) {
    XLOGI(kLogModule, "Releasing takeover lock before stopping");
    unlockIfOwned(g_plr->takeoverMutex);
    unlockIfOwned(g_plr->dontHandoverMutex);
    XLOGI(kLogModule, "Released takeover lock before stopping");

    std::vector<std::string> stoppingTogether;
    {
        XplLock lock(g_plr->shutdownListMutex);
        stoppingTogether = g_plr->shutdownList;
    }
    csmBroadcastState(kStoppingPeerState, stoppingTogether);

    releaseIfOwned(g_plr->displayAdsLock);
    releaseIfOwned(g_plr->chargerWarningLock);
    releaseIfOwned(g_plr->chatWindowLock);

    // A core service thread that failed posts no quit when it ends.
    if (g_plr->coreSvcErr != 0) QCoreApplication::quit();
    // The core service thread sees Stopping before it starts the machine.
    if (previous == Initializing) return;

    if (previous == Ready) plrUsageStatsSend("app_playtime");
    if (!g_plr->isHidden) plrSaveGeometry();
    plrClearDesktopNotifications();
    audPlaybackStop();
    if (std::shared_ptr<InterstitialAds> ads = plrGetInterstitialAds()) plrInterstitialAdCloseUi(ads);
    plrOnboardingCloseWindow();
    if (g_plr->mainWindow != nullptr) plrHidePlayer(true);
    plrReleasePackageSemaphore();

    if (g_plr->vmLoopAwaitingAnswer) {
        // The answer -1 of the stop request ends that thread's wait.
        XLOGW(kLogModule, "VMMGR event loop not running. Returning...");
        return;
    }
    startPowerOffWatchdog();
    switch (previous) {
        case StartingAndroid:
        case Ready:
            // A request that cannot reach the guest (no connection, or its buffer
            // still held, as while a time call keeps the device) would leave the
            // machine to the watchdog: power it down now.
            if (inpSendShutdownRequest() != 0) {
                XLOGW(kLogModule, "The guest cannot be asked to shut down. Powering down...");
                plrWithMachine("stop", stopMachine);
            }
            break;
        case StartingKernel: plrWithMachine("stop", stopMachine); break;
        default:
            XLOGFE(kLogModule, "{}: {}: Unexpected Player state: {}", "operator ()", __LINE__,
                   plrStateToString(previous));
            XPL_FATAL_BREAK(kLogModule, "operator ()");
    }
}

}  // namespace

void plrStopPlayer(bool onlyIfHidden, const std::string& reason, bool discardPendingConf) {
    if (onlyIfHidden && !g_plr->isHidden) return;
    if (discardPendingConf) confDiscard();
    if (g_plr->ecoMode) plrSetEcoMode(false);

    PlrState previous;
    {
        XplLock lock(g_plr->stateMutex);
        previous = plrGetState();
        if (previous == Stopping) return;
        XLOGFI(kLogModule, "{}: reason {}, Player state: {} -> Player state: {}", "plrStopPlayer", reason,
               plrStateToString(previous), plrStateToString(Stopping));
        plrSetState(Stopping);
    }

    QDateTime started = g_plr->plrBackend != nullptr ? g_plr->plrBackend->playStartTime() : QDateTime();
    qint64 played = started.isValid() ? started.msecsTo(QDateTime::currentDateTime()) : 0;
    cldSendAndroidAdsStats("loft_player_close", std::to_string(played));
    plrCloseOnScreenKeyboard();
    // A question of the core service thread, now or later, is answered "stop".
    plrGuiAnswer(-1);
    if (!plrPostToGui([previous] { stopStep(previous); }, Qt::QueuedConnection))
        XLOGE(kLogModule, "%s: no application to run the call on", "plrPostToGui");
}

void plrRestartPlayer() {
    g_plr->restartRequested = true;
    plrStopPlayer(false, "", false);
}

void plrSetPowerOffWatchdogDelay(std::chrono::milliseconds delay) { g_watchdogDelayMs = delay.count(); }
