// What a click on an exit promotion does: start the app or open its store page,
// open a link in the host's browser or in the guest, and the click's statistics.
#include <QUrl>
#include <QUuid>

#include <boost/json.hpp>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "gcall/Gcall.h"
#include "plr/PlrBootHost.h"
#include "plr/PlrExitPromotionViewModel.h"
#include "plr/PlrWindow.h"
#include "ui/UiLinks.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr const char* kGameCenterSource = "GameCenterApkInstallationExitPopup";

std::string utf8(const QString& text) { return text.toStdString(); }

// Used for the two link actions. An installation through the game center reports with
// cldSendAppInstallStatsV2 instead.
void sendPromotionStats(const PlrExitPromotionInfo& info) {
    cldSendPromotionStats("exit_popup", utf8(info.hashTags), "loft_player_exit_popup", utf8(info.action),
                          utf8(info.order), utf8(info.actionValue), utf8(info.typeId), utf8(info.appIcon),
                          utf8(info.appLabel));
}
}  // namespace

// Takes its own share of the record, so the references into it below stay valid even if the model
// is cleared during the click.
void plrPerformExitPromotionAction(std::shared_ptr<PlrExitPromotionInfo> info) {
    XPL_ASSERT_GUI_THREAD();
    if (!info) return;
    const std::string package = utf8(info->appPackage);
    XLOGFI(kLogModule, "Exit promotion clicked : appPackage {}, action {}, actionValue {}", package, utf8(info->action),
           utf8(info->actionValue));
    AppcAppInfo app;
    AppcInstance* cache = appcGetInstance();
    // A result of 0 means that the app was found and app is filled in, so app.activity is used
    // only when installed is true. Without an app cache the app counts as not installed, and the
    // click leads to the store.
    const bool installed = cache && cache->getUserApp(package, app) == 0;
    const QString& action = info->action;
    if (action == QLatin1String("InstallPlay")) {
        if (installed)
            gcallLaunchActivityRpc(package, app.activity, "");
        else
            plrLaunchAppStore("com.android.vending", package, "", "exit_popup", false);
    } else if (action == QLatin1String("OpenGameCenter")) {
        // One id per click. It goes to the tracking call, the install statistics and the store's
        // extras, so the three can be matched up.
        const std::string attemptId = utf8(QUuid::createUuid().toString(QUuid::WithoutBraces));
        // Sent before the branch, so a click on an app that is already installed is tracked too.
        gcallAffiliateTrackingForPackageRpc(package, kGameCenterSource, attemptId);
        if (installed) {
            gcallLaunchActivityRpc(package, app.activity, "");
            // Leaves here so that no installation start is reported for an app that was merely
            // launched.
            return;
        }
        cldSendAppInstallStatsV2("apk_install_start", package, 0, "", utf8(info->appLabel), "exit_popup",
                                 utf8(info->order), attemptId, "success", "0", "install", "");
        // Passed to the store as JSON text, with the attempt id under "attempt_id".
        const boost::json::object extras{
            {"app_name", ""}, {"is_auto_install", false}, {"is_exit_popup", true}, {"attempt_id", attemptId}};
        plrLaunchAppStore("com.tarvix.gamecenter", package, boost::json::serialize(extras), kGameCenterSource, false);
    } else if (action == QLatin1String("UserBrowser")) {
        // The address comes from the cloud: only a web link goes to the browser.
        const QUrl url(info->actionValue, QUrl::TolerantMode);
        if (uiIsWebLink(url))
            uiOpenUrl(url);
        else
            XLOGFW(kLogModule, "{}: not a web link, not opened: {}", __func__, utf8(info->actionValue));
        // Stands after the check and not inside it, so the click is counted even when the link was
        // refused.
        sendPromotionStats(*info);
    } else if (action == QLatin1String("OpenGuestUrl")) {
        gcallLaunchUrlRpc(utf8(info->actionValue));
        sendPromotionStats(*info);
    }
}
