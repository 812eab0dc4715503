// The app-click statistic, a unit of its own: tests of the player replace it alone.
#include <QNetworkRequest>
#include <QUrlQuery>

#include "cld/CldInt.h"
#include "conf/Conf.h"
#include "xpl/Xpl.h"

namespace {
// Builds one legacy event describing a clicked app and hands it, with the caller's callback, to
// the cloud client if that is running.
constexpr int kLogModule = XLOG_MODULE_CLD;
}

void cldSendAppClickStats(const std::string& appLabel, const std::string& package, int versionCode,
                          const std::string& source, bool alreadyRunning, CldResponseCallback reply) {
    // When the client is not running, the function returns without calling `reply`, so a caller
    // must not wait for it.
    if (!cldStarted()) {
        cldDropped(__func__);
        return;
    }
    CldLegacyEvent e("/stats/appclickstats");
    e.app(appLabel, package, versionCode)
        .add64("user_time", cldNowSeconds())
        .add64("app_type", "app")
        .add("app_ver_name", "")
        .add64("home_app_ver", "HomeVersionNotKnown")
        .add64("hypervisor", cldHypervisor());
    // An empty source leaves out arg1 too, so `alreadyRunning` is then not reported.
    if (!source.empty()) e.add64("source", source).add64("arg1", alreadyRunning ? "already_running" : "fresh_launch");
    // Removed before it is added, so that an email already in the event does not stay beside this
    // one.
    e.remove("email").add64("email", confGetString("tvx.tarvix_account_id"));
    XLOGI(kLogModule, "Sending App Click Stats app_name : %s app_pkg : %s version_code : %d", appLabel.c_str(),
          package.c_str(), versionCode);
    e.send(std::move(reply));
}
