// One player per instance. A start that finds an established player hands its
// command line over and exits; a start during a stop waits for the stopping
// process to end. Everything rests on named mutexes taken in a fixed order.
#include <QGuiApplication>

#include "plr/PlrCmdLine.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrLaunch.h"
#include "plr/client/PlrClient.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_PLR;

std::string instanceMutexName(const std::string& suffix) {
    return utlGetGlobalObjectName("plr_" + g_plr->instanceName + suffix);
}

// A mutex this process will wait on: waiting on one that could not be made is a
// broken invariant, so start-up fails with a logged error instead.
bool made(XmutexNamed& mutex, const std::string& name) {
    if (mutex.init(name) == 0) return true;
    XLOGE(kLogModule, "%s: cannot create the mutex %s", "main", name.c_str());
    return false;
}

// The mutexes behind the two start-up holders of g_plr live as long as the process.
XmutexNamed& displayAdsMutex() {
    static XmutexNamed* m = new XmutexNamed;
    return *m;
}

XmutexNamed& chatWindowMutex() {
    static XmutexNamed* m = new XmutexNamed;
    return *m;
}

}  // namespace

int plrSingleInstanceHandover(PlrInstanceLocks& locks) {
    const std::string lifetimeName = instanceMutexName("");
    const std::string takeoverName = instanceMutexName("_takeover");
    const std::string dontHandoverName = instanceMutexName("_dontHandover");
    // A takeover or don't-handover mutex that cannot be made counts as held.
    bool lifetimeMade = made(locks.lifetimeMutex, lifetimeName);
    g_plr->takeoverMutex.init(takeoverName);
    bool dontHandoverMade = made(g_plr->dontHandoverMutex, dontHandoverName);

    XLOGI(kLogModule, "%s: Trying to take takeover mutex", "main");
    if (!g_plr->takeoverMutex.try_lock()) {
        XLOGI(kLogModule, "%s: Takeover mutex failed, checking waiting lock", "main");
        if (g_plr->dontHandoverMutex.try_lock()) {
            // The takeover's holder still waits for the lifetime mutex and will
            // act on its own command line; this one has nobody to hand over to.
            XLOGI(kLogModule, "%s: DontHandover lock acquired, releasing", "main");
            g_plr->dontHandoverMutex.unlock();
            XLOGI(kLogModule, "%s: DontHandover released and exiting", "main");
            return PLR_EXIT_HANDED_OVER;
        }
        XLOGI(kLogModule, "%s: Handover lock failed passing cmd to another process", "main");
        plrPerformQloLaunchIfRequired(true);
        plrPerformCommandLineAction(true);
        XLOGE(kLogModule, "%s: Another process already running. Exiting.", "main");
        return PLR_EXIT_HANDED_OVER;
    }
    // From here this process owns the instance's takeover; the don't-handover
    // mutex must be ours to wait on.
    if (!lifetimeMade || !dontHandoverMade ||
        !made(locks.startInstanceMutex, utlGetGlobalObjectName("plrStartInstance")) ||
        !made(locks.statusMutex, instanceMutexName("_status"))) {
        g_plr->takeoverMutex.unlock();
        return -1;
    }
    locks.startInstance = std::unique_lock<XmutexNamed>(locks.startInstanceMutex);

    displayAdsMutex().init(utlGetGlobalObjectName("plrDisplayAds"));
    g_plr->displayAdsLock = std::unique_lock<XmutexNamed>(displayAdsMutex(), std::try_to_lock);
    chatWindowMutex().init(utlGetGlobalObjectName("plrPopupChatWindow"));
    g_plr->chatWindowLock = std::unique_lock<XmutexNamed>(chatWindowMutex(), std::try_to_lock);
    g_plr->chargerWarningMutex.init(utlGetGlobalObjectName("plrDisplayChargerWarning"));

    if (!plrIsOtherPlayerRunning()) plrRemoveBoostInterprocessFiles();

    XLOGI(kLogModule, "%s: Waiting for lifetime mutex", "main");
    locks.lifetime = std::unique_lock<XmutexNamed>(locks.lifetimeMutex);
    XLOGI(kLogModule, "%s: Acquired lifetime mutex waiting donthandover", "main");
    g_plr->dontHandoverMutex.lock();
    XLOGI(kLogModule, "%s: Acquired donthandover", "main");

    locks.status = std::unique_lock<XmutexNamed>(locks.statusMutex);
    if (locks.startInstance.owns_lock()) locks.startInstance.unlock();

    // The desktop entry's name stands for the application's identity on this platform.
    QGuiApplication::setDesktopFileName(QString::fromStdString(utlGetAppUserModelId()));
    XLOGI(kLogModule, "%s: Player initializing", "main");
    return 0;
}

void plrReleaseInstanceLocks(PlrInstanceLocks& locks) {
    for (std::unique_lock<XmutexNamed>* holder : {&locks.startInstance, &locks.status, &locks.lifetime})
        if (holder->owns_lock()) holder->unlock();
}

bool plrBringToFront(IpcClient& client) {
    // The running player raises its own window when it answers the call: on this
    // platform one process cannot bring another's window to the front.
    uint64_t handle = plrBringToFrontRpc(&client);
    int raised = handle != 0 ? 1 : 0;
    XLOGI(kLogModule, "%s: SetForegroundWindowStatus = %d, bringWindowToTop = %d", __func__, raised, raised);
    return raised != 0;
}
