// The installed-app cache of the current instance.
#pragma once

#include <mutex>
#include <string>

// The cached record of one installed app.
struct AppcAppInfo {
    std::string package;
    std::string activity;  // the launchable activity
    std::string appLabel;
    int versionCode = 0;
    std::string versionName;
    std::string iconFileName;
    bool isSystemApp = false;
};

class AppcInstance {
public:
    virtual ~AppcInstance() = default;
    // 0 and a copy of the record when `package` is an installed user app, else -1.
    virtual int getUserApp(const std::string& package, AppcAppInfo& out);

protected:
    std::mutex mutex_;
};

// The process-wide cache, or null before it exists.
AppcInstance* appcGetInstance();
