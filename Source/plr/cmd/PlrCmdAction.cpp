// The action the command line names (`cmd`): performed here once the guest is
// up, or handed to the instance's running player over its endpoint.
#include <boost/json.hpp>

#include <mutex>
#include <sstream>

#include "gcall/Gcall.h"
#include "plr/PlrCmdLine.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrHcall.h"
#include "plr/PlrLaunch.h"
#include "plr/PlrWindow.h"
#include "plr/client/PlrClient.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_PLR;

// An option that was not given reads as an empty string, just like one given empty; where presence
// itself matters, plrCmdLineIsSet is used instead.
std::string opt(const char* name) { return plrCmdLineValue(name); }

const char* yesNo(bool v) { return v ? "true" : "false"; }

// The extras of "installApp": given ones as they are, else the auto-install request.
std::string installExtras() {
    // Text given by the user is passed on without being parsed or completed.
    std::string extras = opt("extras");
    if (!extras.empty()) return extras;
    boost::json::object generated;
    // Options that were not given still appear, as empty strings, and the attempt id stays text:
    // --attemptId 7 is written as "7".
    generated["app_name"] = opt("appname");
    generated["is_auto_install"] = true;
    generated["attempt_id"] = opt("attemptId");
    std::ostringstream out;
    xjsonWritePretty(generated, out);
    return out.str();
}

void launchAppLocally() {
    const std::string package = opt("package");
    const std::string csid = opt("csid");
    std::string activity;
    // Without a launch activity nothing is recorded or started.
    if (!plrGetLaunchActivity(package, activity)) return;
    g_plr->cmdLinePackage = package;
    {
        // The lock covers only the map and is released at the closing brace, before the calls
        // below. try_emplace leaves an existing entry alone, so a package launched twice keeps its
        // first source and its current flag.
        XplLock lock(g_plr->cmdLaunchPackagesMutex);
        g_plr->cmdLaunchPackages.try_emplace(package, opt("source"), false);
    }
    // A refusal comes after the package has been recorded, so cmdLinePackage and the map entry
    // stay in place although nothing is launched.
    if (!plrIsAppLaunchAllowedHcall(package, false)) return;
    plrOnGetShareData(csid, package);
    gcallLaunchActivityRpc(package, activity, "");
}

// Runs the command in this process. An unknown name matches no branch and passes without action or
// log; a new command needs a branch here and in handOver.
void performLocally(const std::string& cmd) {
    if (cmd == "installApp") {
        g_plr->isFreshStart = false;
        const std::string package = opt("package");
        plrLaunchAppStore(opt("store"), package, installExtras(), opt("source"), true);
        plrOnGetShareData(opt("csid"), package);
    } else if (cmd == "searchApp") {
        g_plr->isFreshStart = false;
        gcallLaunchAppStoreSearchRpc(opt("store"), opt("query"));
    } else if (cmd == "launchApp" || cmd == "launchAppWithQlo") {
        launchAppLocally();
    } else if (cmd == "launchUrl") {
        gcallLaunchUrlRpc(opt("url"));
    } else if (cmd == "installApk") {
        const std::string zipPath = opt("apkZipPath");
        // The last argument tells whether a zip path was given.
        plrInstallApk(opt("filepath"), plrCmdLineIsSet("bridge"), opt("attemptId"), opt("source"), opt("package"),
                      zipPath, !zipPath.empty());
    } else if (cmd == "uninstallApp") {
        gcallUninstallAppRpc(opt("package"));
    } else if (cmd == "updateEffect") {
        plrCheckEffectUpdate(opt("uid"), opt("token"));
    } else if (cmd == "callAffiliateTrackingForPackage") {
        gcallAffiliateTrackingForPackageRpc(opt("package"), opt("source"), opt("attemptId"));
    }
}

// The encoders take bare pointers from temporary strings. Those live until the end of the full
// call expression, which is long enough because an encoder returns only once its packet is written
// or has failed.
void handOver(const std::string& cmd, IpcClient& client) {
    if (cmd == "installApp") {
        g_plr->isFreshStart = false;
        const std::string package = opt("package");
        plrEffectGetShareDataRpc(&client, opt("csid").c_str(), package.c_str());
        plrLaunchAppStoreRpc(&client, opt("store").c_str(), package.c_str(), installExtras().c_str(),
                             opt("source").c_str());
        plrBringToFront(client);
    } else if (cmd == "searchApp") {
        g_plr->isFreshStart = false;
        plrLaunchAppStoreSearchRpc(&client, opt("store").c_str(), opt("query").c_str());
        plrBringToFront(client);
    } else if (cmd == "launchApp" || cmd == "launchAppWithQlo") {
        const std::string package = opt("package");
        // The window comes forward before the launch is sent, whereas installApp, searchApp and
        // launchUrl send their request first.
        plrBringToFront(client);
        plrEffectGetShareDataRpc(&client, opt("csid").c_str(), package.c_str());
        plrLaunchAppRpc(&client, package.c_str(), opt("source").c_str());
    } else if (cmd == "launchUrl") {
        plrLaunchUrlRpc(&client, opt("url").c_str());
        plrBringToFront(client);
    } else if (cmd == "installApk") {
        // Of the commands here, only this one heeds "hidden", so an install can be handed over
        // without raising the window.
        if (!plrCmdLineIsSet("hidden")) plrBringToFront(client);
        plrInstallApkRpc(&client, opt("filepath").c_str(), plrCmdLineIsSet("bridge"), opt("attemptId").c_str(),
                         opt("source").c_str(), opt("package").c_str(), opt("apkZipPath").c_str());
    } else if (cmd == "uninstallApp") {
        plrUninstallAppRpc(&client, opt("package").c_str());
    } else if (cmd == "updateEffect") {
        plrUpdateEffectRpc(&client, opt("uid").c_str(), opt("token").c_str());
    } else if (cmd == "callAffiliateTrackingForPackage") {
        plrAffiliateTrackingForPackageRpc(&client, opt("package").c_str(), opt("source").c_str(),
                                          opt("attemptId").c_str());
    }
}

// A client of this instance's endpoint; null after logging when it cannot be opened.
std::unique_ptr<IpcClient> openInstanceClient(const char* caller) {
    // The instance name selects the endpoint: "Foo" gives the base name "plr_Foo".
    // plrApplyCommandLine fills instanceName, so it has to run first.
    const std::string endpoint = utlGetObjectName("plr_" + g_plr->instanceName);
    auto client = std::make_unique<IpcClient>();
    int err = client->ipcClientInit(endpoint);
    if (err == 0) return client;
    // The caller's name is logged so that the entry shows which public function failed; the
    // unopened client is destroyed on return.
    XLOGE(kLogModule, "%s: Plr IPC client init failed for %s: err %d", caller, endpoint.c_str(), err);
    return nullptr;
}

}  // namespace

void plrPerformCommandLineAction(bool handover) {
    std::unique_ptr<IpcClient> client = openInstanceClient(__func__);
    // The endpoint is opened before the choice between local and handed-over work, so a failure
    // here ends both.
    if (client == nullptr) return;
    if (!plrCmdLineIsSet("cmd")) {
        XLOGI(kLogModule, "%s: No optional args provided", __func__);
        // Without a command there is nothing to do locally. A handover then means the player was
        // merely started again, and its window is raised unless this start is hidden.
        if (!handover) return;
        if (g_plr->isHidden) {
            XLOGI(kLogModule, "%s: Will not bring already running instance to front as current instance is hidden",
                  __func__);
        } else {
            XLOGI(kLogModule, "%s: No optional args provided, calling bringToFrontRPC", __func__);
            plrBringToFront(*client);
        }
        return;
    }
    const std::string cmd = opt("cmd");
    // Checked ahead of both paths, so neither starts an install or search without a store.
    if ((cmd == "installApp" || cmd == "searchApp") && opt("store").empty()) {
        XLOGE(kLogModule, "%s: store not set for %s option", __func__, cmd.c_str());
        return;
    }
    if (handover)
        handOver(cmd, *client);
    else
        performLocally(cmd);
}

void plrPerformQloLaunchIfRequired(bool alreadyRunning) {
    if (opt("cmd") != "launchAppWithQlo") return;
    g_plr->isFreshStart = false;
    XLOGFI(kLogModule, "{}: Launching Qlo: alreadyRunning : {} , plrHidden: {}", __func__, yesNo(alreadyRunning),
           yesNo(g_plr->isHidden));
    // Any nonzero result ends the function, with neither a launch nor the fallback below.
    if (utlCreatePresenceMutex() != 0) return;
    // Boost.JSON turns a list made up solely of string-keyed pairs into an object. Package "a.b"
    // on instance "Foo" gives
    // {"event":"shortcut","data":{"package":"a.b","instance":"Foo","windowState":"minimized"}}.
    boost::json::object request{
        {"event", "shortcut"},
        {"data", {{"package", opt("package")}, {"instance", g_plr->instanceName}, {"windowState", "minimized"}}},
    };
    // The launch is tried whether or not the player is hidden. Only when it fails for a hidden
    // player does the code go on, to show the player's window instead.
    if (plrLaunchQlo("Qelmora:" + boost::json::serialize(request)) || !g_plr->isHidden) return;
    // With alreadyRunning the window belongs to another process and is reached through its
    // endpoint; otherwise this process shows its own. A null client has already been logged.
    if (alreadyRunning) {
        if (std::unique_ptr<IpcClient> client = openInstanceClient(__func__)) plrBringToFront(*client);
    } else {
        plrShowPlayer(false);
    }
}
