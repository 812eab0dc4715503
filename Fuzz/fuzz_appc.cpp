// The installed-app cache's two readers of outside text: AppCache.json at load
// (first byte even) and the guest's list text of a sync (first byte odd; with
// bit 1 set the rest goes into the shared folder's list file instead).
// Whatever a load keeps must save and load back the same; a sync that fails
// changes neither the cache nor its file; the list file is always gone after.
// Whatever text the cache's own reader takes, both as a file and as a list
// text, it must read member by member as QJsonDocument does.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "appc/Appc.h"
#include "appc/AppcJson.h"
#include "win/WinRegistry.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

namespace {

fs::path g_data;

fs::path cacheFile() { return g_data / "Engine" / "Fuzz" / "AppCache" / "AppCache.json"; }

std::string text(const AppcAppInfo& a) {
    return a.package + "|" + a.activity + "|" + a.appLabel + "|" + std::to_string(a.versionCode) + "|" + a.versionName +
           "|" + a.iconFileName + "|" + a.installDate + "|" + a.iconPath.string() + "|" + std::to_string(a.isHomeApp) +
           a.orientation + "|" + std::to_string(a.isFullScreen) + a.category + "|" + std::to_string(a.isFirstLaunch);
}

std::map<std::string, std::string> snapshot(AppcInstance& cache) {
    std::map<std::string, std::string> out;
    for (const auto& [package, app] : cache.getUserApps()) {
        if (package != app.package || !appcIsPackageName(package)) {
            std::fprintf(stderr, "a record under %s holds %s\n", package.c_str(), app.package.c_str());
            std::abort();
        }
        out[package] = text(app);
    }
    return out;
}

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

void sameField(const AppcJsonField& fast, const QJsonValue& qt, const char* what) {
    const QJsonValue::Type type = qt.isUndefined() ? QJsonValue::Null : qt.type();
    check(fast.type == type, what);
    if (type == QJsonValue::String) check(std::string(fast.text) == qt.toString().toStdString(), what);
    if (type == QJsonValue::Bool) check(fast.flag == qt.toBool(), what);
    if (type == QJsonValue::Double) check(fast.number == qt.toDouble(), what);
}

void sameRecords(const AppcJsonList& fast, const QJsonArray& qt) {
    check(static_cast<qsizetype>(fast.records.size()) == qt.size(), "the readers count other records");
    for (qsizetype i = 0; i < qt.size(); ++i) {
        check(qt.at(i).isObject(), "the own reader took a record that is no object");
        const QJsonObject object = qt.at(i).toObject();
        for (int m = 0; m < kMemberCount; ++m)
            sameField(fast.records[static_cast<size_t>(i)][m],
                      object.value(QString::fromUtf8(kAppcMemberNames[m].data(),
                                                     static_cast<qsizetype>(kAppcMemberNames[m].size()))),
                      "the readers read a member otherwise");
    }
}

// The cache's own reader against Qt's, on the text as a file and as a list text.
void sameAsQt(const std::string& text) {
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text));
    AppcJsonList list;
    if (appcJsonReadList(text, &list)) {
        check(doc.isArray(), "the own reader took a file Qt does not read as an array");
        sameRecords(list, doc.array());
    }
    AppcJsonSync sync;
    if (appcJsonReadSync(text, &sync)) {
        check(doc.isObject(), "the own reader took a list text Qt does not read as an object");
        const QJsonObject object = doc.object();
        sameField(sync.filename, object.value(QLatin1String("filename")), "the readers read the file name otherwise");
        const QJsonValue apps = object.value(QLatin1String("apps"));
        check(sync.appsType == apps.type(), "the readers type the apps otherwise");
        if (apps.isArray()) sameRecords(sync.apps, apps.toArray());
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string dir = tvxfuzz::startUp("appc");
    setenv("TVX_REGISTRY_FILE", (dir + "/config/registry.json").c_str(), 1);
    g_data = fs::path(dir) / "data";
    fs::create_directories(g_data / "Engine" / "UserData" / "SharedFolder");
    xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", g_data.string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    sameAsQt(rest);
    std::error_code ec;
    fs::remove_all(cacheFile().parent_path(), ec);
    if (data[0] % 2 == 0) {
        fs::create_directories(cacheFile().parent_path());
        tvxfuzz::writeFile(cacheFile().string(), data + 1, size - 1);
        AppcInstance cache("Fuzz");
        const auto kept = snapshot(cache);
        if (kept.empty()) return 0;
        check(cache.saveToFile() == 0, "save failed");
        AppcInstance back("Fuzz");
        check(snapshot(back) == kept, "the saved cache reads back otherwise");
        return 0;
    }
    // A known cache first, then the guest's text.
    fs::create_directories(cacheFile().parent_path());
    const char seed[] =
        R"([{"package":"com.a","activity":"A","appLabel":"L","versionCode":1,"versionName":"1","isFullScreen":true}])";
    tvxfuzz::writeFile(cacheFile().string(), reinterpret_cast<const uint8_t*>(seed), sizeof seed - 1);
    AppcInstance cache("Fuzz");
    const auto before = snapshot(cache);
    const std::string beforeFile = tvxfuzz::readFile(cacheFile().string());
    const fs::path list = g_data / "Engine" / "UserData" / "SharedFolder" / "list.json";
    int rc = 0;
    if (data[0] & 2) {
        tvxfuzz::writeFile(list.string(), data + 1, size - 1);
        rc = cache.syncInstalledApps(R"({"filename":"list.json"})");
        check(!fs::exists(list), "the list file is still there");
    } else {
        rc = cache.syncInstalledApps(rest);
        fs::remove(list, ec);
    }
    if (rc != 0) {
        check(snapshot(cache) == before, "a failed sync changed the cache");
        check(tvxfuzz::readFile(cacheFile().string()) == beforeFile, "a failed sync changed the file");
    } else {
        AppcInstance back("Fuzz");
        check(snapshot(back) == snapshot(cache), "the synced cache reads back otherwise");
    }
    return 0;
}
