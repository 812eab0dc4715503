// The installed-app cache: its file, its records and the per-app settings.
#include "appc/Appc.h"

#include <QDate>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cmath>
#include <limits>
#include <system_error>

#include "appc/AppcInt.h"
#include "utl/UtlDirs.h"
#include "xpl/XfileName.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

namespace {
constexpr int kLogModule = XLOG_MODULE_APPC;
constexpr const char* kCacheFile = "AppCache.json";
constexpr const char* kReader = "AppcInstance::readFromJsonObj";

QString qpath(const fs::path& path) { return QString::fromStdString(path.string()); }

std::string localDate(int daysFromToday) {
    return QDate::currentDate().addDays(daysFromToday).toString(QStringLiteral("dd.MM.yyyy")).toStdString();
}

// The settings only the player keeps, remembered across a sync.
struct KeptSettings {
    std::string installDate, orientation, category;
    bool isFullScreen = false, isFirstLaunch = true;
};

// The member of one record, read by the file's rules: absent or null is
// "missing", another type than asked a logged error.
class RecordReader {
public:
    explicit RecordReader(const QJsonObject& object, const char* function) : object_(object), function_(function) {}
    bool failed() const { return failed_; }

    bool required(const char* key, QJsonValue::Type type, const char* typeName, QJsonValue* out) {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull()) {
            XLOGE(kLogModule, "%s: %d: json value %s: Not defined", function_, __LINE__, key);
            failed_ = true;
            return false;
        }
        return typed(key, value, type, typeName, out);
    }
    // False (and `out` untouched) when missing.
    bool optional(const char* key, QJsonValue::Type type, const char* typeName, QJsonValue* out) {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull()) return false;
        return typed(key, value, type, typeName, out);
    }
    std::string requiredString(const char* key) {
        QJsonValue v;
        return required(key, QJsonValue::String, "String", &v) ? v.toString().toStdString() : std::string();
    }
    void optionalString(const char* key, std::string* out) {
        QJsonValue v;
        if (optional(key, QJsonValue::String, "String", &v)) *out = v.toString().toStdString();
    }
    void optionalBool(const char* key, bool* out) {
        QJsonValue v;
        if (optional(key, QJsonValue::Bool, "Bool", &v)) *out = v.toBool();
    }
    int32_t requiredVersionCode() {
        QJsonValue v;
        if (!required("versionCode", QJsonValue::Double, "Double", &v)) return -1;
        const double rounded = std::round(v.toDouble());  // halves away from zero
        if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max())) {
            XLOGE(kLogModule, "%s: %d: json value %s: out of range", function_, __LINE__, "versionCode");
            failed_ = true;
            return -1;
        }
        return static_cast<int32_t>(rounded);
    }

private:
    bool typed(const char* key, const QJsonValue& value, QJsonValue::Type type, const char* typeName, QJsonValue* out) {
        if (value.type() != type) {
            XLOGE(kLogModule, "%s: %d: json value %s: Invalid type %d expected %s", function_, __LINE__, key,
                  static_cast<int>(value.type()), typeName);
            failed_ = true;
            return false;
        }
        *out = value;
        return true;
    }

    const QJsonObject& object_;
    const char* function_;
    bool failed_ = false;
};

QJsonObject recordToJson(const AppcAppInfo& app) {
    QJsonObject o;
    o.insert(QLatin1String("activity"), QString::fromStdString(app.activity));
    o.insert(QLatin1String("appLabel"), QString::fromStdString(app.appLabel));
    o.insert(QLatin1String("category"), QString::fromStdString(app.category));
    o.insert(QLatin1String("iconFileName"), QString::fromStdString(app.iconPath.filename().string()));
    o.insert(QLatin1String("installDate"), QString::fromStdString(app.installDate));
    o.insert(QLatin1String("isFirstLaunch"), app.isFirstLaunch);
    o.insert(QLatin1String("isFullScreen"), app.isFullScreen);
    o.insert(QLatin1String("isHomeApp"), app.isHomeApp);
    o.insert(QLatin1String("orientation"), QString::fromStdString(app.orientation));
    o.insert(QLatin1String("package"), QString::fromStdString(app.package));
    o.insert(QLatin1String("versionCode"), app.versionCode);
    o.insert(QLatin1String("versionName"), QString::fromStdString(app.versionName));
    return o;
}

// Moves the guest's icon into the cache, replacing the old one; across
// volumes it is copied and the original removed.
std::error_code moveIcon(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec != std::errc::cross_device_link) return ec;
    ec.clear();
    if (!fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec)) return ec;
    fs::remove(from, ec);
    return {};
}

}  // namespace

void appcRemoveLogged(const fs::path& path) {
    std::error_code ec;
    if (!fs::remove(path, ec)) XLOGFW(kLogModule, "File {} not removed, Error code {}", path.string(), ec.value());
}

fs::path appcSharedFolder() { return utlDataDir() / "Engine" / "UserData" / "SharedFolder"; }

bool appcIsPackageName(const std::string& package) {
    if (package.empty() || package.size() > 255 || package.front() == '.' || package.back() == '.') return false;
    char previous = 0;
    for (char c : package) {
        const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!word && (c != '.' || previous == '.')) return false;
        previous = c;
    }
    return true;
}

AppcInstance::AppcInstance(const std::string& instanceName)
    : instanceName_(instanceName), cacheDir_(utlDataDir() / "Engine" / instanceName / "AppCache") {
    namedReady_ = namedMutex_.init(utlGetGlobalObjectName("appc_" + instanceName)) == 0;
    const fs::path file = cacheDir_ / kCacheFile;
    std::error_code ec;
    if (!fs::exists(file, ec) || ec) {
        if (!ec) ec = std::make_error_code(std::errc::no_such_file_or_directory);
        XLOGFW(kLogModule, "File {} not present, Error code {}", file.string(), ec.value());
        return;
    }
    AppcFolderLock lock(namedMutex_, namedReady_);
    QFile in(qpath(file));
    if (!in.open(QIODevice::ReadOnly)) {
        XLOGFE(kLogModule, "Could not open {}, error: {}, deleting the file", file.string(),
               in.errorString().toStdString());
        appcRemoveLogged(file);
        return;
    }
    const QByteArray bytes = in.readAll();
    in.close();
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isArray()) {
        XLOGFE(kLogModule, "Could not create JsonDocument from {} deleting the files", file.string());
        appcRemoveLogged(file);
    } else if (readFromJsonObj(doc.array(), false) != 0) {
        XLOGE(kLogModule, "Error in reading json object");
        appcRemoveLogged(file);
    }
}

AppcInstance::~AppcInstance() = default;

int AppcInstance::readRecords(const QJsonArray& apps, bool merge, AppMap& user, AppMap& system, const char* function) {
    std::map<std::string, KeptSettings> kept;
    if (merge)
        for (const auto& [package, app] : userApps_)
            kept[package] = {app.installDate, app.orientation, app.category, app.isFullScreen, app.isFirstLaunch};
    const std::string yesterday = localDate(-1);
    for (const QJsonValue& element : apps) {
        if (!element.isObject()) return -1;
        const QJsonObject object = element.toObject();
        RecordReader r(object, function);
        AppcAppInfo app;
        app.package = r.requiredString("package");
        if (!r.failed()) app.activity = r.requiredString("activity");
        if (!r.failed()) app.appLabel = r.requiredString("appLabel");
        if (!r.failed()) app.versionCode = r.requiredVersionCode();
        if (!r.failed()) app.versionName = r.requiredString("versionName");
        bool isSystemApp = false;
        if (!r.failed()) r.optionalBool("isHomeApp", &app.isHomeApp);
        if (!r.failed()) r.optionalBool("isSystemApp", &isSystemApp);
        auto known = kept.find(app.package);
        KeptSettings settings = known != kept.end() ? known->second : KeptSettings{yesterday, {}, {}, false, true};
        if (!r.failed()) r.optionalString("installDate", &settings.installDate);
        if (!r.failed()) r.optionalString("orientation", &settings.orientation);
        if (!r.failed()) r.optionalBool("isFullScreen", &settings.isFullScreen);
        if (!r.failed()) r.optionalString("category", &settings.category);
        if (!r.failed()) r.optionalBool("isFirstLaunch", &settings.isFirstLaunch);
        if (!r.failed() && !appcIsPackageName(app.package)) {
            XLOGE(kLogModule, "%s: %d: json value %s: not a package name", function, __LINE__, "package");
            user.clear();
            return -1;
        }
        if (r.failed()) {
            user.clear();
            return -1;
        }
        app.installDate = settings.installDate;
        app.orientation = settings.orientation;
        app.isFullScreen = settings.isFullScreen;
        app.category = settings.category;
        app.isFirstLaunch = settings.isFirstLaunch;
        app.iconFileName = app.package + ".png";
        app.iconPath = cacheDir_ / app.iconFileName;
        AppMap& target = isSystemApp ? system : user;
        if (isSystemApp && systemApps_.count(app.package) != 0) continue;
        target.emplace(app.package, std::move(app));
    }
    return 0;
}

int AppcInstance::readFromJsonObj(const QJsonArray& apps, bool merge) {
    std::lock_guard lock(mutex_);
    AppMap user, system;
    const int rc = readRecords(apps, merge, user, system, kReader);
    // A sync's list replaces the cache only once it was read whole.
    if (rc != 0 && merge) return rc;
    userApps_.swap(user);
    systemApps_.merge(system);
    return rc;
}

int AppcInstance::saveToFile() {
    std::lock_guard lock(mutex_);
    QJsonArray array;
    for (const auto& [package, app] : userApps_) array.append(recordToJson(app));
    std::error_code ec;
    if (cacheDir_.empty() || (!fs::is_directory(cacheDir_, ec) && !fs::create_directories(cacheDir_, ec)) || ec) {
        if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
        XLOGFE(kLogModule, "Failed to create dir {}, err: {}", cacheDir_.string(), ec.value());
        return -1;
    }
    const fs::path file = cacheDir_ / kCacheFile;
    QSaveFile out(qpath(file));
    if (!out.open(QIODevice::WriteOnly)) {
        XLOGFE(kLogModule, "Cannot open AppCache file {} for writing", file.string());
        return -1;
    }
    out.write(QJsonDocument(array).toJson(QJsonDocument::Indented));
    bool committed = false;
    {
        AppcFolderLock folder(namedMutex_, namedReady_);
        // QSaveFile syncs the file; the rename becomes durable with the folder's sync.
        committed = out.commit() && xfileSyncDir(cacheDir_.string()) == 0;
    }
    if (!committed) {
        XLOGFE(kLogModule, "Error in writing to AppCache file {} failed", file.string());
        return -1;
    }
    return 0;
}

int AppcInstance::getUserApp(const std::string& package, AppcAppInfo& out) {
    std::lock_guard lock(mutex_);
    auto it = userApps_.find(package);
    if (it == userApps_.end()) return -1;
    out = it->second;
    return 0;
}

int AppcInstance::getApp(const std::string& package, AppcAppInfo& out) {
    std::lock_guard lock(mutex_);
    auto it = userApps_.find(package);
    if (it == userApps_.end()) {
        it = systemApps_.find(package);
        if (it == systemApps_.end()) return -1;
    }
    out = it->second;
    return 0;
}

std::map<std::string, AppcAppInfo> AppcInstance::getUserApps() {
    std::lock_guard lock(mutex_);
    return userApps_;
}

fs::path AppcInstance::getCacheDir() { return cacheDir_; }

int AppcInstance::addPackage(const std::string& package, const std::string& activity, const std::string& appLabel,
                             int versionCode, const std::string& versionName, const std::string& iconFileName,
                             bool isHomeApp, bool isUpdate) {
    if (!appcIsPackageName(package)) {
        XLOGFE(kLogModule, "{}: refused: {} is not a package name", __func__, package);
        return -1;
    }
    AppcFolderLock folder(namedMutex_, namedReady_);
    std::lock_guard lock(mutex_);
    AppcAppInfo app;
    app.package = package;
    app.activity = activity;
    app.appLabel = appLabel;
    app.versionCode = versionCode;
    app.versionName = versionName;
    app.iconFileName = package + ".png";
    app.iconPath = cacheDir_ / app.iconFileName;
    app.isHomeApp = isHomeApp;
    app.isFirstLaunch = true;
    auto old = userApps_.find(package);
    if (isUpdate && old != userApps_.end()) {
        app.installDate = old->second.installDate;
        app.orientation = old->second.orientation;
        app.isFullScreen = old->second.isFullScreen;
        app.category = old->second.category;
    } else {
        app.installDate = localDate(0);
    }
    userApps_[package] = app;
    std::error_code ec = std::make_error_code(std::errc::invalid_argument);
    if (xfileIsPlainName(iconFileName)) {
        std::error_code made;
        fs::create_directories(cacheDir_, made);
        ec = moveIcon(appcSharedFolder() / iconFileName, app.iconPath);
    }
    if (ec) XLOGFW(kLogModule, "Error during addPackage {}, Error code {}", app.iconPath.string(), ec.value());
    return saveToFile();
}

int AppcInstance::removePackage(const std::string& package) {
    AppcFolderLock folder(namedMutex_, namedReady_);
    std::lock_guard lock(mutex_);
    auto it = userApps_.find(package);
    if (it == userApps_.end()) return 0;
    appcRemoveLogged(it->second.iconPath);
    const fs::path ico = cacheDir_ / (package + ".ico");
    std::error_code ec;
    if (fs::exists(ico, ec)) appcRemoveLogged(ico);
    userApps_.erase(it);
    return saveToFile();
}

template <class Change>
int AppcInstance::changeAndSave(const std::string& package, Change change) {
    AppcFolderLock folder(namedMutex_, namedReady_);
    std::lock_guard lock(mutex_);
    if (auto it = userApps_.find(package); it != userApps_.end()) {
        AppcAppInfo copy = it->second;
        change(copy);
        it->second = std::move(copy);
    }
    return saveToFile();
}

int AppcInstance::setCategory(const std::string& package, const std::string& category) {
    return changeAndSave(package, [&](AppcAppInfo& app) { app.category = category; });
}

int AppcInstance::setOrientation(const std::string& package, const std::string& orientation) {
    return changeAndSave(package, [&](AppcAppInfo& app) { app.orientation = orientation; });
}

int AppcInstance::setFullScreen(const std::string& package, bool isFullScreen) {
    return changeAndSave(package, [&](AppcAppInfo& app) { app.isFullScreen = isFullScreen; });
}

int AppcInstance::setFirstLaunch(const std::string& package, bool isFirstLaunch) {
    return changeAndSave(package, [&](AppcAppInfo& app) { app.isFirstLaunch = isFirstLaunch; });
}

int AppcInstance::setFullScreenForAll(const std::unordered_map<std::string, bool>& flags) {
    AppcFolderLock folder(namedMutex_, namedReady_);
    std::lock_guard lock(mutex_);
    for (const auto& [package, flag] : flags)
        if (auto it = userApps_.find(package); it != userApps_.end()) it->second.isFullScreen = flag;
    return saveToFile();
}
