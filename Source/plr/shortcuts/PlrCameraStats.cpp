// The camera statistic with the foreground app. Its own unit, so that a test may bring its own.
#include "appc/Appc.h"
#include "cld/Cld.h"
#include "plr/PlrWindow.h"

void plrSendCameraStats(const std::string& event, const std::string& subEvent, const std::string& arg1,
                        const std::string& arg2, const std::string& arg3, const std::string& arg4,
                        const std::string& arg5, const std::string& arg6, const std::string& arg7) {
    const std::string package = plrGetCurrentPackage();
    AppcAppInfo info;
    int versionCode = -1;
    if (AppcInstance* cache = appcGetInstance(); cache && cache->getUserApp(package, info) == 0)
        versionCode = info.versionCode;
    cldSendCameraStats(event, subEvent, package, std::to_string(versionCode), arg1, arg2, arg3, arg4, arg5, arg6, arg7);
}
