// The guest's app-lifecycle calls and its properties request.
#include <boost/json.hpp>

#include <cstring>

#include "appc/Appc.h"
#include "bridge/client/BridgeClient.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "kmm/Kmm.h"
#include "plr/PlrAds.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrHcall.h"
#include "plr/PlrWindow.h"
#include "xpl/Xpl.h"

namespace {
// Answers the guest's request for properties and keeps host records in step with the apps
// installed in the guest. Handing out the properties also moves the player's state on to
// StartingAndroid. An install report goes to the app cache, the bridge, the stats, the key-map
// configuration, the ads and onboarding in turn; the stats reply comes later and adds a category
// to the cached app.
constexpr int kLogModule = XLOG_MODULE_PLR;

// Returns a copy, left at its default values when there is no cache, so callers use the fields
// without a check.
AppcAppInfo cachedApp(const std::string& package) {
    AppcAppInfo info;
    if (AppcInstance* cache = appcGetInstance()) cache->getUserApp(package, info);
    return info;
}

void onInstallStatsReply(const std::string& package, int error, const QByteArray& body) {
    static constexpr const char* kWhere = "plrOnAppInstalledHcall::<lambda_1>::operator ()";
    // An error is logged but does not end the function: the body is still parsed, and one that is
    // not JSON ends in the catch below.
    if (error != 0) XLOGE(kLogModule, "Error in app install stats response");
    try {
        boost::json::value doc = boost::json::parse(std::string_view(body.constData(), size_t(body.size())));
        // as_object throws when the root is something else, such as an array, and the same catch
        // logs it.
        const boost::json::object& root = doc.as_object();
        // Records that a category was read, not that the server reported success:
        // {"success":false,"category":"Game"} logs an error, still stores "Game" and leaves ok
        // true.
        bool ok = false;
        const boost::json::value* success = root.if_contains("success");
        if (!success || success->is_null()) {
            XLOGE(kLogModule, "%s: %d: json value %s: Not defined", kWhere, __LINE__, "success");
        } else if (!success->is_bool()) {
            XLOGE(kLogModule, "%s: %d: json value %s: Invalid type %d expected %s", kWhere, __LINE__, "success",
                  int(success->kind()), "Bool");
        } else {
            if (!success->as_bool())
                XLOGFE(kLogModule, "Error in receiving app install response for package: {}", package);
            const boost::json::value* category = root.if_contains("category");
            if (!category || category->is_null()) {
                XLOGE(kLogModule, "%s: %d: json value %s: Not defined", kWhere, __LINE__, "category");
            } else if (!category->is_string()) {
                XLOGE(kLogModule, "%s: %d: json value %s: Invalid type %d expected %s", kWhere, __LINE__, "category",
                      int(category->kind()), "String");
            } else {
                std::string text(category->as_string());
                XLOGFI(kLogModule, "Category for package: {} category:{}", package, text);
                if (AppcInstance* cache = appcGetInstance()) cache->setCategory(package, text);
                ok = true;
            }
        }
        if (!ok) XLOGFE(kLogModule, "Error while parsing cldSendAppInstallStats result for package: {}", package);
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "{}: failed to parse cldSendAppInstallStats data, exc: {}", "operator ()", e.what());
    }
}

}  // namespace

int plrGetPropsHcall(uint8_t* props, int len, uint8_t* count) {
    int32_t length = 0;
    // An oversized property is reported by key and size only: a value kept in
    // the configuration may be a credential.
    int err = confGetGuestProps(reinterpret_cast<char*>(props), len, &length, [](const char* key, const char* value) {
        std::string size = std::to_string(std::strlen(value));
        XLOGFE(kLogModule, "Invalid conf entry. Key = {}, value length = {}", key, size);
        cldSendMiscStats("", "conf_stats", key, size, "", "", "", "", "", "");
    });
    // count is a byte pointer with no promise of alignment, hence memcpy rather than an int store.
    // The caller must provide four bytes there, and they are written even when err is not 0.
    std::memcpy(count, &length, sizeof length);
    // The player's state moves on only after the properties were delivered without error.
    if (err != 0) return err;
    {
        // The test and the change happen under one lock, so a stop that takes the same lock cannot
        // slip in between and have its Stopping state overwritten.
        XplLock lock(g_plr->stateMutex);
        if (g_plr->state != Stopping) {
            XLOGI(kLogModule, "Player state: starting android");
            plrSetState(StartingAndroid);
        }
    }
    return 0;
}

void plrOnAppInstalledHcall(const std::string& package, const std::string& activity, const std::string& appLabel,
                            int versionCode, const std::string& versionName, const std::string& iconFileName,
                            const std::string& source, bool isUpdate, bool isHomeApp, const std::string& attemptId) {
    // The package enters the cache before the stats request goes out, because the reply to that
    // request sets a category on it.
    if (AppcInstance* cache = appcGetInstance())
        cache->addPackage(package, activity, appLabel, versionCode, versionName, iconFileName, isHomeApp, isUpdate);
    bridgeOnAppInstalledRpc(g_plr->bridgeClient, g_plr->instanceName.c_str(), package.c_str(), activity.c_str(),
                            appLabel.c_str(), versionCode, versionName.c_str(), iconFileName.c_str(), isUpdate);
    // package is captured by value, since the reply can arrive after this call has returned and
    // its reference is no longer valid.
    cldSendAppInstallStats(appLabel, package, versionCode, source, isUpdate, attemptId,
                           [package](int error, QByteArray body) { onInstallStatsReply(package, error, body); });
    kmmFetchCfgForPackage(package, true, 0);
    // The shared pointer keeps the ads object alive during the call. An update of an app already
    // present does not count as an install here.
    if (std::shared_ptr<InterstitialAds> ads = plrGetInterstitialAds(); !isUpdate && ads) ads->onAppInstalled(package);
    plrOnboardingOnAppInstalled(package);
}

void plrOnAppUninstalledHcall(const std::string& package) {
    // Read before removePackage, because the stats below still need the label and version code of
    // the removed app.
    AppcAppInfo info = cachedApp(package);
    if (AppcInstance* cache = appcGetInstance()) cache->removePackage(package);
    bridgeOnAppUninstalledRpc(g_plr->bridgeClient, g_plr->instanceName.c_str(), package.c_str());
    cldSendAppUninstallStats(info.appLabel, package, info.versionCode);
    plrRemoveDesktopShortcuts(package);
}

int plrSyncInstalledAppsHcall(const std::string& jsonData) {
    AppcInstance* cache = appcGetInstance();
    // -1 stands for a missing cache; any other non-zero value is the cache's own error. Both are
    // logged and returned to the guest.
    int err = cache ? cache->syncInstalledApps(jsonData) : -1;
    if (err != 0) XLOGW(kLogModule, "%s: the app list was not taken (%d)", __func__, err);
    return err;
}

void plrCreateDesktopShortcutHcall(const std::string& package) {
    // Label and icon come from the cache because the guest sends only the package name.
    AppcAppInfo info = cachedApp(package);
    plrCreateDesktopShortcut(package, info.appLabel, info.iconFileName);
}

// Gives the value last stored in g_plr and does not ask the guest, so g_plr must exist.
int plrGetOrientation() { return g_plr->orientation; }
