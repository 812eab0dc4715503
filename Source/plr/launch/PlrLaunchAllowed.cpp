// The launch check that the guest, the player IPC and the command line share.
#include <mutex>

#include "grm/Grm.h"
#include "hcall/HcallHost.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrLaunch.h"
#include "plr/PlrWindow.h"

bool plrIsAppLaunchAllowedHcall(const std::string& package, bool isFromRecentApps) {
    // Entered at once from the request thread, the IPC thread and a
    // command-line thread: one check at a time, so the fields it writes and the
    // semaphore it moves stay consistent.
    static std::mutex checkMutex;
    std::lock_guard lock(checkMutex);
    g_plr->launchCheckPackage = package;
    g_plr->launchCheckFlag = isFromRecentApps;
    plrReleasePackageSemaphore();
    std::shared_ptr<const GrmMessageWindow> rule = grmEvaluateRules(package, "0");
    if (rule && (!isFromRecentApps || rule->instanceCountRuleMatched)) {
        plrShowGrmDialog(package, rule);
        return false;
    }
    if (grmNeedsPackageSemaphore(package)) plrAcquirePackageSemaphore(package);
    return true;
}
