// The guest's full list of installed apps, and the copy of a base instance's cache.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>
#include <string_view>
#include <system_error>

#include "appc/Appc.h"
#include "appc/AppcInt.h"
#include "appc/AppcJson.h"
#include "utl/UtlDirs.h"
#include "utl/UtlText.h"
#include "xpl/XfileName.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

namespace {
constexpr int kLogModule = XLOG_MODULE_APPC;
constexpr const char* kSync = "AppcInstance::syncInstalledApps";

// The list text's two members, as the cache's own reader found them or, for
// a text it leaves to Qt, as QJsonDocument did.
class SyncText {
public:
    // `text` must outlive this.
    explicit SyncText(std::string_view text) {
        fast_ = appcJsonReadSync(text, &json_);
        if (!fast_)
            object_ = QJsonDocument::fromJson(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())))
                          .object();
    }
    SyncText(const SyncText&) = delete;
    SyncText& operator=(const SyncText&) = delete;

    // Null when absent or null.
    QJsonValue::Type filenameType() const {
        if (fast_) return json_.filename.type;
        const QJsonValue::Type type = object_.value(QLatin1String("filename")).type();
        return type == QJsonValue::Undefined ? QJsonValue::Null : type;
    }
    std::string filename() const {
        return fast_ ? std::string(json_.filename.text)
                     : object_.value(QLatin1String("filename")).toString().toStdString();
    }
    // Records, or false when "apps" is not an array.
    bool apps(AppcRecordList* out) {
        if (fast_) {
            out->json = &json_.apps;
            return json_.appsType == QJsonValue::Array;
        }
        const QJsonValue apps = object_.value(QLatin1String("apps"));
        array_ = apps.toArray();
        out->qt = &array_;
        return apps.isArray();
    }

private:
    bool fast_ = false;
    AppcJsonSync json_;
    QJsonObject object_;
    QJsonArray array_;
};

// The list file the guest left in the shared folder, read once and deleted.
// False when there is none to read.
bool takeListFile(const std::string& name, QByteArray* text) {
    const fs::path path = appcSharedFolder() / name;
    std::error_code ec;
    if (!xfileIsPlainName(name) || !fs::exists(path, ec) || ec) {
        if (!ec) ec = std::make_error_code(std::errc::no_such_file_or_directory);
        XLOGFW(kLogModule, "File {} not present, Error code {}", path.string(), ec.value());
        return false;
    }
    QFile in(QString::fromStdString(path.string()));
    if (!in.open(QIODevice::ReadOnly)) {
        XLOGFE(kLogModule, "Could not open {}, error: {}, deleting the file", path.string(),
               in.errorString().toStdString());
        appcRemoveLogged(path);
        return false;
    }
    *text = in.readAll();
    in.close();
    appcRemoveLogged(path);
    return true;
}
}  // namespace

int AppcInstance::syncInstalledApps(const std::string& json) {
    AppcFolderLock folder(namedMutex_, namedReady_);
    SyncText inline_(json);
    const QJsonValue::Type filenameType = inline_.filenameType();
    if (filenameType == QJsonValue::Null) {
        XLOGE(kLogModule, "%s: %d: json value %s: Not defined", kSync, __LINE__, "filename");
        return -1;
    }
    if (filenameType != QJsonValue::String) {
        XLOGE(kLogModule, "%s: %d: json value %s: Invalid type %d expected %s", kSync, __LINE__, "filename",
              static_cast<int>(filenameType), "String");
        return -1;
    }
    const std::string name = inline_.filename();
    QByteArray fileText;
    std::optional<SyncText> fromFile;
    if (!name.empty()) {
        if (!takeListFile(name, &fileText)) return -1;
        fromFile.emplace(std::string_view(fileText.constData(), static_cast<size_t>(fileText.size())));
    }
    AppcRecordList apps;
    if (!(fromFile ? *fromFile : inline_).apps(&apps)) {
        XLOGFE(kLogModule, "{}: Error in reading appList as json array", kSync);
        return -1;
    }
    bool fileCurrent = false;
    if (replaceMaps(apps, true, &fileCurrent) != 0) {
        XLOGFE(kLogModule, "{}: Error in reading json object", kSync);
        return -1;
    }
    // A list that changes nothing leaves the file this cache saved and synced
    // untouched: rewriting it would store the same bytes.
    if (fileCurrent) return 0;
    return saveToFile();
}

int appcCopyInstance(const std::string& baseInstance, const std::string& newInstance) {
    XmutexNamed mutex;
    const bool ready = mutex.init(utlGetGlobalObjectName("appc_" + baseInstance)) == 0;
    const fs::path base = utlDataDir() / "Engine" / baseInstance / "AppCache";
    const fs::path target = utlDataDir() / "Engine" / newInstance / "AppCache";
    std::error_code ec;
    if (!fs::is_directory(base, ec)) {
        XLOGFE(kLogModule, "Base instance directory {} doesn't exist", base.string());
        return -1;
    }
    if (!fs::create_directory(target, ec) || ec) {
        XLOGFE(kLogModule, "Failed to create directory {} for new instance {}", target.string(), newInstance);
        return -1;
    }
    if (ready) mutex.lock();
    utlCopyRecursive(base.string(), target.string());
    if (ready) mutex.unlock();
    return 0;
}
