// The activity that starts a package in the guest.
#include "appc/Appc.h"
#include "plr/PlrLaunch.h"

bool plrGetLaunchActivity(const std::string& package, std::string& activity) {
    // The store and the quest app are started by their own activities; the
    // app cache does not hold them as user apps.
    if (package == "com.android.vending") {
        activity = "com.android.vending.AssetBrowserActivity";
        return true;
    }
    if (package == "com.tarvix.quest") {
        activity = "com.tarvix.quest.QuestActivity";
        return true;
    }
    AppcInstance* cache = appcGetInstance();
    AppcAppInfo app;
    if (cache == nullptr || cache->getUserApp(package, app) != 0) return false;
    activity = app.activity;
    return true;
}
