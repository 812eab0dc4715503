// The installed-app cache of the current instance.
#pragma once

#include <filesystem>
#include <map>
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
    std::string orientation;
    std::string category;
    bool launchInFullScreen = false;
    bool isFirstLaunch = false;  // not launched since it was installed
};

class AppcInstance {
public:
    virtual ~AppcInstance() = default;
    // 0 and a copy of the record when `package` is an installed user app, else -1.
    virtual int getUserApp(const std::string& package, AppcAppInfo& out);
    // The same, also searching the system apps.
    virtual int getApp(const std::string& package, AppcAppInfo& out);
    // A copy of the user apps, by package, taken under the cache's lock.
    virtual std::map<std::string, AppcAppInfo> getUserApps();
    // The folder that holds the apps' icon files.
    virtual std::filesystem::path getFolder();
    // Adds or replaces the app; its icon file moves from the shared folder into the cache.
    virtual int addPackage(const std::string& package, const std::string& activity, const std::string& appLabel,
                           int versionCode, const std::string& versionName, const std::string& iconFileName,
                           bool isHomeApp, bool isUpdate);
    virtual void removePackage(const std::string& package);
    virtual void setCategory(const std::string& package, const std::string& category);
    virtual void setOrientation(const std::string& package, const std::string& orientation);
    // Reconciles the cache with the app list file the guest names in `json`; -1 when it cannot.
    virtual int syncInstalledApps(const std::string& json);
    // Each sets the user app's flag (when cached) and saves the cache file.
    virtual void setFirstLaunch(const std::string& package, bool firstLaunch);
    virtual void setFullScreen(const std::string& package, bool fullScreen);
    // Package -> launch in full screen, for every listed user app.
    virtual void setFullScreenForAll(const std::map<std::string, bool>& fullScreen);

protected:
    std::mutex mutex_;
};

// The process-wide cache, or null before it exists.
AppcInstance* appcGetInstance();
