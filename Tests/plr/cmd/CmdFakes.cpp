#include "CmdFakes.h"

#include "gcall/Gcall.h"
#include "plr/PlrLaunch.h"
#include "vmsg/Vmsg.h"

using plrfake::record;

void gcallLaunchActivityRpc(const std::string& package, const std::string& activity, const std::string& data) {
    record(__func__, package, activity, data);
}
void gcallLaunchAppStoreSearchRpc(const std::string& store, const std::string& query) {
    record(__func__, store, query);
}
void gcallLaunchUrlRpc(const std::string& url) { record(__func__, url); }
void gcallUninstallAppRpc(const std::string& package) { record(__func__, package); }
void gcallAffiliateTrackingForPackageRpc(const std::string& package, const std::string& source,
                                         const std::string& attemptId) {
    record(__func__, package, source, attemptId);
}
// The player state tells the guest calls and the messaging device of a stop; nothing waits here.
void gcallSetStopping(bool) {}
void vmsgSetStopping(bool) {}

bool plrLaunchQlo(const std::string& request) {
    record(__func__, request);
    return cmdtest::g_qloLaunches;
}
bool plrIsOtherPlayerRunning() { return true; }
void plrRemoveBoostInterprocessFiles() { record(__func__); }

// The camera device's host (cam/CamHost.h), which the program brings: it links the window and with
// it the camera, but no guest-call handlers.
int plrGetOrientation() { return 0; }
