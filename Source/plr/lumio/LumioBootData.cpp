// The boot-time data's "lumio_data" section: the service client and the upload
// limit. Runs on the cloud client's thread; the client itself is made on the
// GUI thread, where its login server and sockets live.
#include <QString>

#include <boost/json.hpp>

#include <climits>
#include <stdexcept>

#include "plr/PlrBoot.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "plr/PlrLumio.h"
#include "plr/PlrLumioCommunication.h"
#include "plr/PlrMedia.h"
#include "xpl/XguiThread.h"
#include "xpl/Xjson.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

// What depends on the account, once the client (if any) is in place.
void refreshAccountState() {
    plrLumioGalleryGetVideoList("");
    if (!g_plr || !g_plr->lumioBackend) return;
    g_plr->lumioBackend->getPebcoinBalance();
    g_plr->lumioBackend->getPebcoinUserData();
    g_plr->lumioBackend->updatePebcoinUserInfo();
}
}  // namespace

void plrLumioApplyBootData(const std::string& plainText) {
    const boost::json::value data = boost::json::parse(plainText);
    if (!data.is_object()) {
        plrPostToGui(refreshAccountState);
        return;
    }
    QString loginUrl = QString::fromStdString(xjsonGetString(data, "login_url", ""));
    bool makeClient = false;
    std::string ssoHost, clientSecret, clientId;
    if (const boost::json::value* params = data.as_object().if_contains("url_params")) {
        for (const auto& member : params->as_object()) {
            const std::string value(member.value().as_string());
            // The secret belongs in token requests only, never in an address a browser keeps.
            if (member.key() == "client_secret") continue;
            loginUrl.replace(QStringLiteral("_") + QString::fromUtf8(member.key().data(), int(member.key().size())),
                             QString::fromStdString(value), Qt::CaseInsensitive);
        }
        ssoHost = xjsonGetString(*params, "ssoHost", "");
        clientSecret = xjsonGetString(*params, "client_secret", "");
        clientId = xjsonGetString(*params, "client_id", "");
        // Tokens and the secret travel to this host: only over an encrypted connection.
        if (ssoHost.rfind("https://", 0) != 0) throw std::invalid_argument("ssoHost is not an https address");
        makeClient = true;
    }
    const int64_t seconds = xjsonGetInt64(data, "max_video_upload_duration_seconds", 900);
    if (seconds < 0 || seconds > INT_MAX) throw std::out_of_range("max_video_upload_duration_seconds out of range");
    plrMediaGlobal().maxUploadSeconds = int(seconds);
    plrPostToGui([makeClient, clientId, clientSecret, ssoHost, loginUrl] {
        XPL_ASSERT_GUI_THREAD();
        if (makeClient) {
            if (plrLumioCommunication())
                XLOGW(kLogModule, "%s: the service client exists; the new section is not used",
                      "plrLumioApplyBootData");
            else
                plrSetLumioCommunication(new LumioCommunication(nullptr, clientId, clientSecret, ssoHost, loginUrl));
        }
        refreshAccountState();
    });
}
