// The guest's full list of installed apps, and the copy of a base instance's cache.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <system_error>

#include "appc/Appc.h"
#include "appc/AppcInt.h"
#include "utl/UtlDirs.h"
#include "utl/UtlText.h"
#include "xpl/XfileName.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

namespace {
constexpr int kLogModule = XLOG_MODULE_APPC;
constexpr const char* kSync = "AppcInstance::syncInstalledApps";

QJsonObject parseObject(const QByteArray& text) { return QJsonDocument::fromJson(text).object(); }

// The list file the guest left in the shared folder, read once and deleted.
// False when there is none to read.
bool takeListFile(const std::string& name, QJsonObject* object) {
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
    const QByteArray text = in.readAll();
    in.close();
    appcRemoveLogged(path);
    *object = parseObject(text);
    return true;
}
}  // namespace

int AppcInstance::syncInstalledApps(const std::string& json) {
    AppcFolderLock folder(namedMutex_, namedReady_);
    QJsonObject object = parseObject(QByteArray::fromRawData(json.data(), static_cast<qsizetype>(json.size())));
    const QJsonValue filename = object.value(QLatin1String("filename"));
    if (filename.isUndefined() || filename.isNull()) {
        XLOGE(kLogModule, "%s: %d: json value %s: Not defined", kSync, __LINE__, "filename");
        return -1;
    }
    if (!filename.isString()) {
        XLOGE(kLogModule, "%s: %d: json value %s: Invalid type %d expected %s", kSync, __LINE__, "filename",
              static_cast<int>(filename.type()), "String");
        return -1;
    }
    const std::string name = filename.toString().toStdString();
    if (!name.empty() && !takeListFile(name, &object)) return -1;
    const QJsonValue apps = object.value(QLatin1String("apps"));
    if (!apps.isArray()) {
        XLOGFE(kLogModule, "{}: Error in reading appList as json array", kSync);
        return -1;
    }
    bool fileCurrent = false;
    if (replaceMaps(apps.toArray(), true, &fileCurrent) != 0) {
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
