// The installed-app cache: its file, its records and the per-app settings.
#include "appc/Appc.h"

#include <QDate>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <sys/stat.h>

#include <array>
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

// Qt's text as UTF-8; ASCII, the usual case, is narrowed without the
// intermediate byte array of toStdString.
std::string utf8Of(const QString& text) {
    const char16_t* begin = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* end = begin + text.size();
    char16_t all = 0;
    for (const char16_t* p = begin; p != end; ++p) all |= *p;
    if (all >= 0x80) return text.toStdString();
    return std::string(begin, end);  // each unit narrowed
}

// The members a record is read from, in the order they are read (so a record
// with several faults logs the first of them).
enum Member {
    kPackage,
    kActivity,
    kAppLabel,
    kVersionCode,
    kVersionName,
    kIsHomeApp,
    kIsSystemApp,
    kInstallDate,
    kOrientation,
    kIsFullScreen,
    kCategory,
    kIsFirstLaunch,
    kMemberCount
};
constexpr const char* kMemberNames[kMemberCount] = {"package",     "activity",     "appLabel",    "versionCode",
                                                    "versionName", "isHomeApp",    "isSystemApp", "installDate",
                                                    "orientation", "isFullScreen", "category",    "isFirstLaunch"};
constexpr QStringView kMemberKeys[kMemberCount] = {u"package",     u"activity",     u"appLabel",    u"versionCode",
                                                   u"versionName", u"isHomeApp",    u"isSystemApp", u"installDate",
                                                   u"orientation", u"isFullScreen", u"category",    u"isFirstLaunch"};

// The type each member must have; the first five are required.
constexpr QJsonValue::Type kMemberTypes[kMemberCount] = {QJsonValue::String, QJsonValue::String, QJsonValue::String,
                                                         QJsonValue::Double, QJsonValue::String, QJsonValue::Bool,
                                                         QJsonValue::Bool,   QJsonValue::String, QJsonValue::String,
                                                         QJsonValue::Bool,   QJsonValue::String, QJsonValue::Bool};
constexpr int kRequiredMembers = kVersionName + 1;

// The version code a JSON number gives, or false when it is out of range.
bool versionCodeOf(double value, int32_t* out) {
    const double rounded = std::round(value);  // halves away from zero
    if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max()))
        return false;
    *out = static_cast<int32_t>(rounded);
    return true;
}

// Whether the text's UTF-8 form is `utf8`; ASCII is compared in place.
bool sameText(const QString& text, const std::string& utf8) {
    const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
    const size_t size = static_cast<size_t>(text.size());
    if (size == utf8.size()) {
        size_t i = 0;
        while (i < size && units[i] < 0x80 && units[i] == static_cast<unsigned char>(utf8[i])) ++i;
        if (i == size) return true;
        if (units[i] < 0x80 && static_cast<unsigned char>(utf8[i]) < 0x80) return false;
    }
    return text.toStdString() == utf8;
}

// Length, first unit and the fourth from the end tell the names apart, so
// at most one full comparison is made.
constexpr uint32_t signatureOf(QStringView key) {
    return key.size() < 4 ? 0
                          : static_cast<uint32_t>(key.size()) << 16 ^ static_cast<uint32_t>(key[0].unicode()) << 8 ^
                                static_cast<uint32_t>(key[key.size() - 4].unicode());
}

constexpr std::array<uint32_t, kMemberCount> kSignatures = [] {
    std::array<uint32_t, kMemberCount> out{};
    for (int m = 0; m < kMemberCount; ++m) out[m] = signatureOf(kMemberKeys[m]);
    return out;
}();
// A new member whose signature repeats another's would be read as absent.
static_assert(
    [] {
        for (int a = 0; a < kMemberCount; ++a)
            for (int b = a + 1; b < kMemberCount; ++b)
                if (kSignatures[a] == kSignatures[b] || kSignatures[a] == 0) return false;
        return kSignatures[kMemberCount - 1] != 0;
    }(),
    "member signatures must differ");

int memberOf(QStringView key) {
    const uint32_t signature = signatureOf(key);
    for (int m = 0; m < kMemberCount; ++m)
        if (kSignatures[m] == signature) return key == kMemberKeys[m] ? m : -1;
    return -1;
}

// One record's members, read by the file's rules: absent or null is
// "missing", another type than asked a logged error. After the first error
// every read is skipped. The object is walked once: Qt's lookups by name cost
// more than the walk.
class RecordReader {
public:
    RecordReader(const QJsonObject& object, const char* function) : object_(object), function_(function) {
        for (auto it = object_.constBegin(), end = object_.constEnd(); it != end; ++it)
            if (const int m = memberOf(it.key()); m >= 0) {
                at_[m] = it;
                present_ |= 1u << m;
            }
    }
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;
    bool failed() const { return failed_; }

    std::string requiredString(Member m) {
        return required(m, QJsonValue::String, "String") ? utf8Of(at_[m].value().toString()) : std::string();
    }
    void optionalString(Member m, std::string* out) {
        if (optional(m, QJsonValue::String, "String")) *out = utf8Of(at_[m].value().toString());
    }
    void optionalBool(Member m, bool* out) {
        if (optional(m, QJsonValue::Bool, "Bool")) *out = at_[m].value().toBool();
    }
    int32_t requiredVersionCode() {
        int32_t code = -1;
        if (!required(kVersionCode, QJsonValue::Double, "Double")) return -1;
        if (!versionCodeOf(at_[kVersionCode].value().toDouble(), &code)) {
            XLOGE(kLogModule, "%s: %d: json value %s: out of range", function_, __LINE__, "versionCode");
            failed_ = true;
            return -1;
        }
        return code;
    }

    bool flag(Member m) const { return typeOf(m) == QJsonValue::Bool && at_[m].value().toBool(); }
    // A string member of a readable record.
    QString text(Member m) const { return at_[m].value().toString(); }
    // Without logging: whether reading the record would fail on a member.
    bool readable() const {
        for (int m = 0; m < kMemberCount; ++m) {
            const QJsonValue::Type type = typeOf(Member(m));
            if (type == QJsonValue::Null ? m < kRequiredMembers : type != kMemberTypes[m]) return false;
        }
        int32_t code;
        return versionCodeOf(at_[kVersionCode].value().toDouble(), &code);
    }
    // For a readable record: whether the member, read over `current`, leaves it
    // as it is (a missing one leaves `whenMissing`).
    bool same(Member m, const std::string& current) const {
        return typeOf(m) == QJsonValue::Null || sameText(at_[m].value().toString(), current);
    }
    bool same(Member m, bool current, bool whenMissing) const {
        return typeOf(m) == QJsonValue::Null ? whenMissing == current : at_[m].value().toBool() == current;
    }
    bool sameVersionCode(int32_t current) const {
        int32_t code = -1;
        return versionCodeOf(at_[kVersionCode].value().toDouble(), &code) && code == current;
    }

private:
    QJsonValue::Type typeOf(Member m) const { return present_ & (1u << m) ? at_[m].value().type() : QJsonValue::Null; }
    // True when the member has the type asked.
    bool required(Member m, QJsonValue::Type type, const char* typeName) {
        if (failed_) return false;
        if (typeOf(m) == QJsonValue::Null) {
            XLOGE(kLogModule, "%s: %d: json value %s: Not defined", function_, __LINE__, kMemberNames[m]);
            failed_ = true;
            return false;
        }
        return typed(m, type, typeName);
    }
    bool optional(Member m, QJsonValue::Type type, const char* typeName) {
        if (failed_ || typeOf(m) == QJsonValue::Null) return false;
        return typed(m, type, typeName);
    }
    bool typed(Member m, QJsonValue::Type type, const char* typeName) {
        const QJsonValue::Type found = typeOf(m);
        if (found == type) return true;
        XLOGE(kLogModule, "%s: %d: json value %s: Invalid type %d expected %s", function_, __LINE__, kMemberNames[m],
              static_cast<int>(found), typeName);
        failed_ = true;
        return false;
    }

    const QJsonObject object_;  // shared, so the iterators stay valid
    QJsonObject::const_iterator at_[kMemberCount];
    unsigned present_ = 0;  // a bit per member found
    const char* function_;
    bool failed_ = false;
};

// Appends the JSON string Qt's writer makes of the text: printable ASCII as it
// is, anything else through Qt itself, so the bytes are Qt's in every case.
void appendJsonString(QByteArray& out, const std::string& text) {
    bool plain = true;
    for (const unsigned char c : text)
        if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') {
            plain = false;
            break;
        }
    if (plain) {
        out += '"';
        out.append(text.data(), static_cast<qsizetype>(text.size()));
        out += '"';
        return;
    }
    const QByteArray one = QJsonDocument(QJsonArray{QString::fromStdString(text)}).toJson(QJsonDocument::Compact);
    out.append(one.constData() + 1, one.size() - 2);  // without the brackets
}

// The file's text: what QJsonDocument::toJson(Indented) writes for the records
// as objects (members in key order), written directly; building the objects
// and writing them through Qt costs some twenty times more.
QByteArray cacheText(const std::map<std::string, AppcAppInfo>& apps) {
    QByteArray out;
    out.reserve(static_cast<qsizetype>(apps.size()) * 400 + 4);
    out += "[\n";
    bool first = true;
    for (const auto& [package, app] : apps) {
        out += first ? "    {\n" : ",\n    {\n";
        first = false;
        const auto text = [&](const char* key, const std::string& value, bool last = false) {
            out += key;
            appendJsonString(out, value);
            out += last ? "\n" : ",\n";
        };
        const auto flag = [&](const char* key, bool value) {
            out += key;
            out += value ? "true,\n" : "false,\n";
        };
        text("        \"activity\": ", app.activity);
        text("        \"appLabel\": ", app.appLabel);
        text("        \"category\": ", app.category);
        text("        \"iconFileName\": ", app.iconPath.filename().string());
        text("        \"installDate\": ", app.installDate);
        flag("        \"isFirstLaunch\": ", app.isFirstLaunch);
        flag("        \"isFullScreen\": ", app.isFullScreen);
        flag("        \"isHomeApp\": ", app.isHomeApp);
        text("        \"orientation\": ", app.orientation);
        text("        \"package\": ", app.package);
        out += "        \"versionCode\": ";
        out += QByteArray::number(app.versionCode);
        out += ",\n";
        text("        \"versionName\": ", app.versionName, true);
        out += "    }";
    }
    out += first ? "]\n" : "\n]\n";
    return out;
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
    const std::string yesterday = localDate(-1);
    const std::string folder = (cacheDir_ / "").string();
    auto next = userApps_.begin();
    for (qsizetype i = 0, count = apps.size(); i < count; ++i) {
        const QJsonValue element = apps.at(i);
        if (!element.isObject()) return -1;
        const QJsonObject object = element.toObject();
        RecordReader r(object, function);
        AppcAppInfo app;
        app.package = r.requiredString(kPackage);
        app.activity = r.requiredString(kActivity);
        app.appLabel = r.requiredString(kAppLabel);
        app.versionCode = r.requiredVersionCode();
        app.versionName = r.requiredString(kVersionName);
        bool isSystemApp = false;
        r.optionalBool(kIsHomeApp, &app.isHomeApp);
        r.optionalBool(kIsSystemApp, &isSystemApp);
        // The player's own settings: the cache's for a known app, else the reading's defaults.
        const AppcAppInfo* known = nullptr;
        if (merge && !r.failed()) {
            // The guest lists in package order, like the map: try the next entry before a search.
            if (next == userApps_.end() || next->first != app.package) next = userApps_.find(app.package);
            if (next != userApps_.end()) known = &(next++)->second;
        }
        if (known) {
            app.installDate = known->installDate;
            app.orientation = known->orientation;
            app.isFullScreen = known->isFullScreen;
            app.category = known->category;
            app.isFirstLaunch = known->isFirstLaunch;
        } else {
            app.installDate = yesterday;
            app.isFirstLaunch = true;
        }
        r.optionalString(kInstallDate, &app.installDate);
        r.optionalString(kOrientation, &app.orientation);
        r.optionalBool(kIsFullScreen, &app.isFullScreen);
        r.optionalString(kCategory, &app.category);
        r.optionalBool(kIsFirstLaunch, &app.isFirstLaunch);
        if (!r.failed() && !appcIsPackageName(app.package)) {
            XLOGE(kLogModule, "%s: %d: json value %s: not a package name", function, __LINE__, "package");
            user.clear();
            return -1;
        }
        if (r.failed()) {
            user.clear();
            return -1;
        }
        if (isSystemApp && systemApps_.count(app.package) != 0) continue;
        if (known) {
            app.iconFileName = known->iconFileName;
            app.iconPath = known->iconPath;  // a copy costs less than making the path anew
        } else {
            app.iconFileName = app.package + ".png";
            app.iconPath = folder + app.iconFileName;
        }
        AppMap& target = isSystemApp ? system : user;
        target.emplace_hint(target.end(), app.package, std::move(app));
    }
    return 0;
}

bool AppcInstance::listMatchesMaps(const QJsonArray& apps) const {
    auto next = userApps_.begin();
    for (qsizetype i = 0, count = apps.size(); i < count; ++i) {
        const QJsonValue element = apps.at(i);
        if (!element.isObject()) return false;
        const RecordReader r(element.toObject(), kReader);
        if (!r.readable()) return false;
        if (r.flag(kIsSystemApp)) {
            // A system app changes nothing only when it is known; the reading checks the rest.
            const std::string package = utf8Of(r.text(kPackage));
            if (!appcIsPackageName(package) || systemApps_.count(package) == 0) return false;
            continue;
        }
        if (next == userApps_.end()) return false;
        const AppcAppInfo& known = next->second;
        if (!sameText(r.text(kPackage), known.package) || !sameText(r.text(kActivity), known.activity) ||
            !sameText(r.text(kAppLabel), known.appLabel) || !r.sameVersionCode(known.versionCode) ||
            !sameText(r.text(kVersionName), known.versionName) || !r.same(kIsHomeApp, known.isHomeApp, false) ||
            !r.same(kInstallDate, known.installDate) || !r.same(kOrientation, known.orientation) ||
            !r.same(kIsFullScreen, known.isFullScreen, known.isFullScreen) || !r.same(kCategory, known.category) ||
            !r.same(kIsFirstLaunch, known.isFirstLaunch, known.isFirstLaunch))
            return false;
        ++next;
    }
    return next == userApps_.end();
}

int AppcInstance::readFromJsonObj(const QJsonArray& apps, bool merge) { return replaceMaps(apps, merge, nullptr); }

int AppcInstance::replaceMaps(const QJsonArray& apps, bool merge, bool* fileCurrent) {
    std::lock_guard lock(mutex_);
    // The usual sync lists what the cache holds: checked in place, without a new map.
    if (merge && listMatchesMaps(apps)) {
        if (fileCurrent) *fileCurrent = fileHoldsUserApps_ && stampOf(cacheDir_ / kCacheFile) == fileStamp_;
        return 0;
    }
    AppMap user, system;
    const int rc = readRecords(apps, merge, user, system, kReader);
    // A sync's list replaces the cache only once it was read whole.
    if (rc != 0 && merge) return rc;
    if (fileHoldsUserApps_ && (rc != 0 || user != userApps_)) fileHoldsUserApps_ = false;
    if (fileCurrent) *fileCurrent = fileHoldsUserApps_ && stampOf(cacheDir_ / kCacheFile) == fileStamp_;
    userApps_.swap(user);
    systemApps_.merge(system);
    return rc;
}

AppcInstance::FileStamp AppcInstance::stampOf(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return {};
    return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), static_cast<int64_t>(st.st_size),
            st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec,
            st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec};
}

int AppcInstance::saveToFile() {
    std::lock_guard lock(mutex_);
    fileHoldsUserApps_ = false;
    const QByteArray text = cacheText(userApps_);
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
    out.write(text);
    bool committed = false;
    {
        AppcFolderLock folder(namedMutex_, namedReady_);
        // QSaveFile syncs the file; the rename becomes durable with the folder's sync.
        committed = out.commit() && xfileSyncDir(cacheDir_.string()) == 0;
        if (committed) fileStamp_ = stampOf(file);
    }
    if (!committed) {
        XLOGFE(kLogModule, "Error in writing to AppCache file {} failed", file.string());
        return -1;
    }
    fileHoldsUserApps_ = fileStamp_.size >= 0;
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
