// The installed-app cache of the current instance: a record per app installed in
// the guest, kept in "<data>/Engine/<instance>/AppCache/AppCache.json" with the
// apps' icons beside it. Every process of the product reaches the folder under
// one named mutex; this process's maps are guarded by a recursive mutex taken
// inside it (named mutex first, never the other way round).
#pragma once

#include <QJsonArray>

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

#include "xpl/Xmutex.h"

struct AppcRecordList;

// One cached app. A default record (versionCode -1, empty texts) is what a
// lookup that finds nothing leaves behind.
struct AppcAppInfo {
    std::string package;
    std::string activity;  // the launch activity
    std::string appLabel;
    int32_t versionCode = -1;
    std::string versionName;
    std::string iconFileName;  // "<package>.png"
    std::string installDate;   // local date, "dd.MM.yyyy"
    std::filesystem::path iconPath;
    bool isHomeApp = false;
    std::string orientation;  // the custom orientation last applied, as the guest named it
    bool isFullScreen = false;
    std::string category;        // from the cloud's statistics replies
    bool isFirstLaunch = false;  // its first-launch prompts are still to show

    bool operator==(const AppcAppInfo&) const = default;
};

class AppcInstance {
public:
    // Sets up the folder and the locks and loads AppCache.json (a bad file is
    // deleted and the cache starts empty).
    explicit AppcInstance(const std::string& instanceName);
    virtual ~AppcInstance();
    AppcInstance(const AppcInstance&) = delete;
    AppcInstance& operator=(const AppcInstance&) = delete;

    // 0 and a copy of the user app's record; -1 with `out` untouched.
    virtual int getUserApp(const std::string& package, AppcAppInfo& out);
    // The same, falling back to the system apps.
    virtual int getApp(const std::string& package, AppcAppInfo& out);
    virtual std::map<std::string, AppcAppInfo> getUserApps();
    // The cache folder, fixed at construction.
    virtual std::filesystem::path getCacheDir();

    // Adds or replaces the user app, moves its icon (a plain file name in the
    // shared folder) into the cache and saves; the save's result, or -1 for a
    // package name that is not an Android one.
    virtual int addPackage(const std::string& package, const std::string& activity, const std::string& appLabel,
                           int versionCode, const std::string& versionName, const std::string& iconFileName,
                           bool isHomeApp, bool isUpdate);
    // Removes a user app with its icons and saves; 0 when it is not cached.
    virtual int removePackage(const std::string& package);
    // Each changes one field of a cached user app and saves, cached or not.
    virtual int setCategory(const std::string& package, const std::string& category);
    virtual int setOrientation(const std::string& package, const std::string& orientation);
    virtual int setFullScreen(const std::string& package, bool isFullScreen);
    virtual int setFirstLaunch(const std::string& package, bool isFirstLaunch);
    // Package -> flag; packages that are not cached are skipped; one save.
    virtual int setFullScreenForAll(const std::unordered_map<std::string, bool>& flags);

    // Rebuilds the cache from the guest's list text ({"filename", "apps"}) and
    // saves; -1 when the list cannot be read (the cache and its file stay).
    virtual int syncInstalledApps(const std::string& json);

    // Rebuilds the user map from the records; with `merge`, the settings only
    // the player keeps survive for packages already cached. 0 or -1.
    int readFromJsonObj(const QJsonArray& apps, bool merge);
    // Writes the user map to AppCache.json (crash-safe). 0 or -1.
    int saveToFile();

protected:
    // A cache without folder, lock or file, for stand-ins that override every
    // operation they are asked for.
    AppcInstance() = default;

private:
    using AppMap = std::map<std::string, AppcAppInfo>;
    // What tells one version of the file from another: a replacement or an
    // edit changes it. A file that cannot be read has size -1.
    struct FileStamp {
        uint64_t device = 0, inode = 0;
        int64_t size = -1, modifiedNs = 0, changedNs = 0;
        bool operator==(const FileStamp&) const = default;
    };
    static FileStamp stampOf(const std::filesystem::path& file);
    // Over Qt's array of the records or the cache's own reading of them.
    template <class List>
    int readRecords(const List& apps, bool merge, AppMap& user, AppMap& system, const char* function);
    // Whether a merging read of the list would leave both maps as they are.
    template <class List>
    bool listMatchesMaps(const List& apps) const;
    // readFromJsonObj; `fileCurrent` (if given) tells whether the file still
    // holds the user map as this cache last saved it, durably.
    int replaceMaps(const AppcRecordList& apps, bool merge, bool* fileCurrent);
    template <class Change>
    int changeAndSave(const std::string& package, Change change);

    std::string instanceName_;
    std::filesystem::path cacheDir_;
    XmutexNamed namedMutex_;
    bool namedReady_ = false;  // the named mutex was made
    std::recursive_mutex mutex_;
    AppMap userApps_;
    AppMap systemApps_;
    // The user map is what this cache's last save wrote (and synced) to the
    // file that had `fileStamp_` then.
    bool fileHoldsUserApps_ = false;
    FileStamp fileStamp_;
};

// Replaces the process-wide cache by a new one for the instance (the old one,
// if any, is deleted after the swap).
void appcInit(const std::string& instanceName);
// The process-wide cache, or null before appcInit.
AppcInstance* appcGetInstance();
// Gives a new instance a copy of the base instance's cache folder. 0, or -1
// when the base has no cache or the new folder cannot be made.
int appcCopyInstance(const std::string& baseInstance, const std::string& newInstance);
// An Android package name: dot-separated segments of [A-Za-z0-9_], at most
// 255 bytes. Only such a name becomes part of a path.
bool appcIsPackageName(const std::string& package);
