// The installed-app cache: saving 300 and 1,000 apps beside Qt's own write of the
// same document through a save file (target <= 1.3x); loading and a merging sync
// of 1,000 apps beside QJsonDocument::fromJson of the same bytes (target <= 2x);
// a merging sync that rewrites the file beside that parse plus the same durable
// write of the file's bytes (target <= 2x); a lookup beside a std::map find and
// copy (target <= 1.5x).
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "appc/Appc.h"
#include "win/WinRegistry.h"
#include "xpl/Xfile.h"

namespace fs = std::filesystem;

namespace {

// Root of the data folder, set once in main before the benchmarks run. The same string goes into
// the registry there, so cacheFile below and the cache itself resolve to one place.
fs::path g_data;

// The record follows from i alone, so every call yields the same data and the floors and the cache
// work on equal input. For i = 500 the package is com.bench.game0500, isFullScreen is false (500 %
// 3 is 2), orientation is empty and versionCode is 1500.
QJsonObject record(int i) {
    const QString package = QStringLiteral("com.bench.game%1").arg(i, 4, 10, QLatin1Char('0'));
    QJsonObject o;
    o.insert("activity", package + ".MainActivity");
    o.insert("appLabel", QStringLiteral("Bench Game %1").arg(i));
    o.insert("category", "Games");
    o.insert("iconFileName", package + ".png");
    o.insert("installDate", "01.02.2024");
    o.insert("isFirstLaunch", false);
    o.insert("isFullScreen", i % 3 == 0);
    o.insert("isHomeApp", false);
    o.insert("orientation", i % 2 ? "landscape" : "");
    o.insert("package", package);
    o.insert("versionCode", 1000 + i);
    o.insert("versionName", QStringLiteral("1.%1").arg(i));
    return o;
}

QJsonArray records(int count) {
    QJsonArray a;
    for (int i = 0; i < count; ++i) a.append(record(i));
    return a;
}

// One instance per list size keeps the 300-app and 1,000-app files apart. All benchmarks of 1,000
// apps share the instance Bench1000, and with it one file.
std::string instanceFor(int count) { return "Bench" + std::to_string(count); }

// Has to name the file that saveToFile writes, because the load floor and syncPair read the
// cache's output back through this path.
fs::path cacheFile(const std::string& instance) { return g_data / "Engine" / instance / "AppCache" / "AppCache.json"; }

// A cache of `count` apps, saved once.
std::unique_ptr<AppcInstance> cacheOf(int count) {
    auto cache = std::make_unique<AppcInstance>(instanceFor(count));
    cache->readFromJsonObj(records(count), false);
    // The save matters even to callers that drop the returned object: BM_LoadFloor and BM_Load
    // only need the file it leaves behind.
    cache->saveToFile();
    return cache;
}

QByteArray readAll(const fs::path& path) {
    QFile f(QString::fromStdString(path.string()));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The document is built outside the loop, so an iteration costs the indented serialisation plus
// QSaveFile's temporary file and the rename in commit. The app count in the file name keeps the
// two sizes apart.
void BM_SaveFloor(benchmark::State& state) {
    const QJsonDocument doc(records(static_cast<int>(state.range(0))));
    const fs::path path = g_data / ("floor" + std::to_string(state.range(0)) + ".json");
    for (auto _ : state) {
        QSaveFile f(QString::fromStdString(path.string()));
        f.open(QIODevice::WriteOnly);
        f.write(doc.toJson(QJsonDocument::Indented));
        f.commit();
    }
}

void BM_Save(benchmark::State& state) {
    auto cache = cacheOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(cache->saveToFile());
}

// The file is opened and read again in each iteration, so the floor carries the disk read as well
// as the parse.
void BM_LoadFloor(benchmark::State& state) {
    cacheOf(1000);
    const fs::path path = cacheFile(instanceFor(1000));
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(readAll(path));
        benchmark::DoNotOptimize(doc);
    }
}

// Each iteration makes and destroys a fresh instance over the file that cacheOf left. There is no
// separate load call: what is timed is the constructor, getCacheDir and the destructor.
void BM_Load(benchmark::State& state) {
    cacheOf(1000);
    for (auto _ : state) {
        AppcInstance cache(instanceFor(1000));
        benchmark::DoNotOptimize(cache.getCacheDir());
    }
}

// The guest's list: the records without the player's settings; `version`
// changes one app's version code, so two lists differ in one record.
QByteArray syncText(int version = 0) {
    QJsonArray apps = records(1000);
    for (qsizetype i = 0; i < apps.size(); ++i) {
        // toObject returns a copy, so the edited record has to be stored back into the array at
        // the end of the pass. Of the twelve fields six remain: activity, appLabel, isHomeApp,
        // package, versionCode and versionName.
        QJsonObject o = apps[i].toObject();
        for (const char* key :
             {"category", "iconFileName", "installDate", "isFirstLaunch", "isFullScreen", "orientation"})
            o.remove(key);
        // Version 0 gives 2000 and version 1 gives 2001, while record(500) carries 1500. Even the
        // default list therefore differs from a cache that was just filled by cacheOf.
        if (i == 500) o.insert("versionCode", 2000 + version);
        apps[i] = o;
    }
    QJsonObject root;
    root.insert("filename", "");
    root.insert("apps", apps);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

void BM_SyncFloor(benchmark::State& state) {
    const QByteArray text = syncText();
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(text);
        benchmark::DoNotOptimize(doc);
    }
}

// The guest sends the list the cache already holds: nothing to write.
void BM_Sync(benchmark::State& state) {
    auto cache = cacheOf(1000);
    const std::string text = syncText().toStdString();
    // This unmeasured sync takes in app 500's change from 1500 to 2000. Without it the first
    // measured call would still find a difference and have something to write.
    cache->syncInstalledApps(text);
    for (auto _ : state) benchmark::DoNotOptimize(cache->syncInstalledApps(text));
}

// Two lists in turn, so every sync rewrites the file; the floor parses the
// same texts and writes the same file bytes durably (the save file's sync and
// the folder's).
struct SyncPair {
    // files[i] holds the bytes of the cache file as they stood after texts[i] was synced.
    std::string texts[2];
    QByteArray files[2];
};

SyncPair syncPair() {
    auto cache = cacheOf(1000);
    SyncPair pair;
    for (int i = 0; i < 2; ++i) {
        pair.texts[i] = syncText(i).toStdString();
        cache->syncInstalledApps(pair.texts[i]);
        // Both syncs write the same file, so it has to be read before the next pass replaces its
        // content.
        pair.files[i] = readAll(cacheFile(instanceFor(1000)));
    }
    return pair;
}

void BM_SyncWriteFloor(benchmark::State& state) {
    const SyncPair pair = syncPair();
    // A folder of its own keeps the floor's writes off the cache's file.
    const fs::path dir = g_data / "floor";
    fs::create_directories(dir);
    const QString path = QString::fromStdString((dir / "AppCache.json").string());
    int turn = 0;
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(pair.texts[turn]));
        benchmark::DoNotOptimize(doc);
        QSaveFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(pair.files[turn]);
        f.commit();
        // commit renames the new file into place, and the rename is durable only once the folder
        // holding it is synced too.
        xfileSyncDir(dir.string());
        turn ^= 1;
    }
}

void BM_SyncWrite(benchmark::State& state) {
    const SyncPair pair = syncPair();
    auto cache = cacheOf(1000);
    int turn = 0;
    for (auto _ : state) {
        // Starting with texts[0] makes the first sync a change as well: its 2000 differs both from
        // the 1500 that cacheOf records and from the 2001 that syncPair left in the file. After
        // that the code alternates between 2001 and 2000.
        benchmark::DoNotOptimize(cache->syncInstalledApps(pair.texts[turn]));
        turn ^= 1;
    }
}

void BM_GetUserAppFloor(benchmark::State& state) {
    auto cache = cacheOf(1000);
    const std::map<std::string, AppcAppInfo> apps = cache->getUserApps();
    const std::string package = "com.bench.game0500";
    for (auto _ : state) {
        // The result is constructed inside the loop here and in BM_GetUserApp, so both pay for
        // building, filling and destroying one record.
        AppcAppInfo out;
        auto it = apps.find(package);
        if (it != apps.end()) out = it->second;
        benchmark::DoNotOptimize(out);
    }
}

void BM_GetUserApp(benchmark::State& state) {
    auto cache = cacheOf(1000);
    const std::string package = "com.bench.game0500";
    for (auto _ : state) {
        AppcAppInfo out;
        benchmark::DoNotOptimize(cache->getUserApp(package, out));
        benchmark::DoNotOptimize(out);
    }
}

// Arg adds the app count to the name, as in BM_Save/300, and the ratios in main look the rows up
// by that full name.
BENCHMARK(BM_SaveFloor)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SyncFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sync)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SyncWriteFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SyncWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetUserAppFloor);
BENCHMARK(BM_GetUserApp);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    g_data = env.file("data");
    fs::create_directories(g_data / "Engine" / "UserData" / "SharedFolder");
    // Must come before env.run, since the benchmarks construct their cache instances there and
    // would otherwise not find the folder under g_data.
    xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", g_data.string());
    tvxbench::RatioReporter& r = env.run();
    r.printRatio("BM_Save/300", "BM_SaveFloor/300", 1.3);
    r.printRatio("BM_Save/1000", "BM_SaveFloor/1000", 1.3);
    r.printRatio("BM_Load", "BM_LoadFloor", 2.0);
    r.printRatio("BM_Sync", "BM_SyncFloor", 2.0);
    r.printRatio("BM_SyncWrite", "BM_SyncWriteFloor", 2.0);
    r.printRatio("BM_GetUserApp", "BM_GetUserAppFloor", 1.5);
    return 0;
}
