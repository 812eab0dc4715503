// Macro event files: loading and saving 100k events (about 9 MB) beside Qt's
// own parse, and write plus save file, of the same bytes; 1M events loaded;
// a previous-generation merged macro of 20 sources x 5k events converted
// beside parsing that file alone. The macro list of 2,000 macros in 100
// folders: populated from its metadata file beside Qt's parse of that file;
// a tab switch and a search beside the change signals they must send, to a
// receiver that reads each reported row as a view does; a full save beside a
// save file of the same bytes.
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchSupport.h"
#include "conf/Conf.h"
#include "mns/MnsConvert.h"
#include "mns/MnsEvents.h"
#include "mns/MnsGlobal.h"
#include "mns/MnsHost.h"
#include "mns/MnsMacroViewModel.h"
#include "mns/MnsMetaData.h"

// Nothing is played here.
void plrInjectUiEventMns(int) {}
void plrSetGuestVolumeMns(bool, int, int) {}
void plrRestartPlayerMns() {}
void plrShowFolderMns(const std::string&) {}
std::string plrGetCurrentPackageMns() { return {}; }
bool plrIsEditingTextFieldMns() { return false; }
bool plrAreShortcutsEnabledMns() { return true; }

namespace {

std::string g_convertPath;
double g_loadRssMb = 0;  // BM_LoadEventsMemory's

// A recording's mix: keys, pointer moves with their presses, now and then text
// or a UI event.
std::unique_ptr<MnsMacro> recording(int count) {
    auto macro = std::make_unique<MnsMacro>();
    macro->events.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int64_t t = int64_t{i} * 16;
        switch (i % 8) {
            case 0:
            case 2: macro->events.push_back(std::make_unique<MnsKeyEvent>(t, 46 + i % 26, 1)); break;
            case 1:
            case 3: macro->events.push_back(std::make_unique<MnsKeyEvent>(t, 46 + i % 26, 2)); break;
            case 4: macro->events.push_back(std::make_unique<MnsUiEvent>(t, "UiBack")); break;
            case 5: macro->events.push_back(std::make_unique<MnsImeEvent>(t, "hello")); break;
            default:
                macro->events.push_back(
                    std::make_unique<MnsMouseEvent>(t, i % 8 == 6 ? 4 : 5, 12.5 + i % 80, 67.25 - i % 60, 0));
        }
    }
    return macro;
}

QByteArray readAll(const std::string& path) {
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

std::string eventFile(const char* name) { return (mnsMacroFolder() / (std::string(name) + ".json")).string(); }

long rssKb() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

void BM_ParseFileFloor(benchmark::State& state) {
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(readAll(eventFile("Bench")));
        benchmark::DoNotOptimize(doc);
    }
}

void BM_LoadEvents(benchmark::State& state) {
    size_t events = 0;
    for (auto _ : state) events = mnsLoadMacroEvents("Bench").size();
    state.counters["events"] = static_cast<double>(events);
}

// What the process grows by while it holds the 100k events it loaded, from a
// heap given back to the system first (so it pays its page faults: not a time).
void BM_LoadEventsMemory(benchmark::State& state) {
    for (auto _ : state) {
        malloc_trim(0);
        const long before = rssKb();
        MnsEventList list = mnsLoadMacroEvents("Bench");
        g_loadRssMb = std::max(g_loadRssMb, static_cast<double>(rssKb() - before) / 1024.0);
    }
    state.counters["rss_growth_mb"] = g_loadRssMb;
}

// The same document written and replaced through a save file.
void BM_WriteFileFloor(benchmark::State& state) {
    const QJsonObject root = QJsonDocument::fromJson(readAll(eventFile("Bench"))).object();
    for (auto _ : state) {
        QSaveFile f(QString::fromStdString(eventFile("Floor")));
        f.open(QIODevice::WriteOnly);
        f.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
        f.commit();
    }
}

void BM_SaveEvents(benchmark::State& state) {
    const std::unique_ptr<MnsMacro> macro = recording(100'000);
    for (auto _ : state) mnsSaveMacroToFile(macro, "Saved");
}

void BM_LoadMillionEvents(benchmark::State& state) {
    if (!std::filesystem::exists(eventFile("Million"))) mnsSaveMacroToFile(recording(1'000'000), "Million");
    size_t events = 0;
    for (auto _ : state) events = mnsLoadMacroEvents("Million").size();
    state.counters["events"] = static_cast<double>(events);
}

void BM_ParseMergedFileFloor(benchmark::State& state) {
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(readAll(g_convertPath));
        benchmark::DoNotOptimize(doc);
    }
}

void BM_ConvertMergedMacro(benchmark::State& state) {
    size_t events = 0;
    for (auto _ : state) {
        std::unique_ptr<MnsMacro> macro = mnsConvertAllMacroFileVersions(g_convertPath, nullptr);
        events = macro ? macro->events.size() : 0;
    }
    state.counters["events"] = static_cast<double>(events);
}

// --- The macro list.

constexpr int kListMacros = 2000;
constexpr int kListFolders = 100;

std::string metaDataFile() { return mnsMetaDataPath().string(); }

// 100 folders of 20 macros each, some ranked recent; saved as the metadata file.
void writeListFile() {
    auto model = std::make_shared<MnsMacroViewModel>();
    g_mns->macroViewModel = model;
    for (int f = 0; f < kListFolders; ++f) {
        auto folder = std::make_shared<MnsMacroInfo>();
        folder->name = QString("Folder %1").arg(f);
        folder->isFolder = true;
        folder->isOpen = f % 3 != 0;
        folder->id = -1;
        model->addRow(folder, -1);
        const int folderId = folder->id;
        for (int m = 0; m < kListMacros / kListFolders; ++m) {
            auto macro = std::make_shared<MnsMacroInfo>();
            macro->name = QString("Macro %1-%2").arg(f).arg(m);
            macro->creationTime = QDateTime(QDate(2024, 1, 1), QTime(0, 0)).addSecs(f * 100 + m);
            macro->shortcut = m == 0 ? QString("Ctrl + %1").arg(f) : QString();
            macro->parentFolder = folderId;
            macro->isVisible = folder->isOpen;
            macro->order = (f * 20 + m) % 40 == 0 ? (f * 20 + m) / 40 + 1 : -1;
            macro->id = -1;
            model->addRow(macro, -1);
        }
    }
    mnsSaveToMacroMetaData(nullptr);
    QCoreApplication::sendPostedEvents();
}

std::shared_ptr<MnsMacroViewModel> populated() {
    g_mns->macroViewModel = std::make_shared<MnsMacroViewModel>();
    g_mns->macroViewModel->populate();
    return g_mns->macroViewModel;
}

// A view's share of each change signal: every reported row read for its role.
void attachReader(MnsMacroViewModel& model) {
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&model](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                         for (int r = from.row(); r <= to.row(); ++r)
                             for (int role : roles) benchmark::DoNotOptimize(model.data(model.index(r), role));
                     });
}

void BM_ParseMetaDataFloor(benchmark::State& state) {
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(readAll(metaDataFile()));
        benchmark::DoNotOptimize(doc);
    }
}

void BM_Populate(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(populated()->rowCount());
}

void BM_SwitchTab(benchmark::State& state) {
    std::shared_ptr<MnsMacroViewModel> model = populated();
    attachReader(*model);
    int tab = 1;
    for (auto _ : state) {
        model->switchTab(tab, true);
        tab = 1 - tab;
    }
}

// The signals a tab switch must send: every role over all rows.
void BM_RoleSweepFloor(benchmark::State& state) {
    std::shared_ptr<MnsMacroViewModel> model = populated();
    attachReader(*model);
    for (auto _ : state)
        for (int role = 0; role < MnsMacroViewModel::RoleCount; ++role)
            emit model->dataChanged(model->index(0), model->index(model->rowCount() - 1), {role});
}

void BM_SearchString(benchmark::State& state) {
    std::shared_ptr<MnsMacroViewModel> model = populated();
    attachReader(*model);
    bool on = true;
    for (auto _ : state) {
        model->searchString(on ? "macro 4" : "");
        on = !on;
    }
}

// The signals a search must send: each row once.
void BM_RowSweepFloor(benchmark::State& state) {
    std::shared_ptr<MnsMacroViewModel> model = populated();
    attachReader(*model);
    for (auto _ : state)
        for (int r = 0; r < model->rowCount(); ++r)
            emit model->dataChanged(model->index(r), model->index(r), {MnsMacroViewModel::IsVisible});
}

void BM_FullSave(benchmark::State& state) {
    populated();
    for (auto _ : state) {
        mnsSaveToMacroMetaData(nullptr);
        QCoreApplication::sendPostedEvents();
    }
}

void BM_SaveFileFloor(benchmark::State& state) {
    const QByteArray bytes = readAll(metaDataFile());
    for (auto _ : state) {
        QSaveFile f(QString::fromStdString(metaDataFile() + ".floor"));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.commit();
    }
}

BENCHMARK(BM_Populate);
BENCHMARK(BM_ParseMetaDataFloor);
BENCHMARK(BM_SwitchTab);
BENCHMARK(BM_RoleSweepFloor);
BENCHMARK(BM_SearchString);
BENCHMARK(BM_RowSweepFloor);
BENCHMARK(BM_FullSave);
BENCHMARK(BM_SaveFileFloor);

BENCHMARK(BM_LoadEvents);
BENCHMARK(BM_LoadEventsMemory)->Iterations(1);
BENCHMARK(BM_ParseFileFloor);
BENCHMARK(BM_SaveEvents);
BENCHMARK(BM_WriteFileFloor);
BENCHMARK(BM_LoadMillionEvents)->Iterations(1);
BENCHMARK(BM_ConvertMergedMacro);
BENCHMARK(BM_ParseMergedFileFloor);

// A previous-generation merged macro: 20 sources of 5k events, run once each.
void writeMergedFile(const std::string& path) {
    QJsonArray sources;
    QStringList names;
    for (int s = 0; s < 20; ++s) {
        QJsonArray events = mnsEventsToJson(recording(5000)->events);
        QJsonObject source;
        source.insert("Name", "S" + QString::number(s));
        source.insert("Events", events);
        sources.append(QString::fromUtf8(QJsonDocument(source).toJson(QJsonDocument::Compact)));
        names.append("S" + QString::number(s));
    }
    QJsonObject config;
    config.insert("LoopCount", 1);
    config.insert("MacrosToRun", QJsonArray::fromStringList(names));
    config.insert("Acceleration", 1.5);
    config.insert("LoopInterval", 1);
    config.insert("DelayNextScript", 0);
    QJsonObject macro = QJsonDocument::fromJson(R"({"TimeCreated":"20230102T030405","LoopType":"TillLoopNumber",
        "LoopNumber":1,"LoopTime":0,"LoopInterval":0,"DonotShowWindowOnFinish":false,"Acceleration":1,
        "RestartPlayer":false,"RestartPlayerAfterMinutes":60})")
                            .object();
    macro.insert("MergedMacroConfigurations", QJsonArray{config});
    macro.insert("SourceRecordings", sources);
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::WriteOnly);
    f.write(QJsonDocument(macro).toJson(QJsonDocument::Indented));
}

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    int qtArgc = 1;
    char qtName[] = "bench_mns";
    char* qtArgv[] = {qtName, nullptr};
    QCoreApplication app(qtArgc, qtArgv);
    confInit(env.file("tarvix.conf"), false, false);
    mnsSetMacroFolder(env.file("UserScripts"));
    writeListFile();
    mnsSaveMacroToFile(recording(100'000), "Bench");
    g_convertPath = env.file("Merged.json");
    writeMergedFile(g_convertPath);
    if (mnsLoadMacroEvents("Bench").size() != 100'000 || !mnsConvertAllMacroFileVersions(g_convertPath, nullptr)) {
        std::fprintf(stderr, "the files do not load\n");
        return 1;
    }
    std::printf("event file: %ju bytes; merged file: %ju bytes\n",
                static_cast<uintmax_t>(std::filesystem::file_size(eventFile("Bench"))),
                static_cast<uintmax_t>(std::filesystem::file_size(g_convertPath)));
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printRatio("BM_LoadEvents", "BM_ParseFileFloor", 2.0);
    reporter.printTime("BM_LoadEvents", 300e6);
    reporter.printTime("BM_ParseFileFloor", 300e6);
    std::printf("rss growth of BM_LoadEventsMemory = %.1f MB (target <= 150 MB) %s\n", g_loadRssMb,
                g_loadRssMb <= 150 ? "ok" : "OVER");
    reporter.printRatio("BM_SaveEvents", "BM_WriteFileFloor", 2.0);
    reporter.printTime("BM_SaveEvents", 300e6);
    reporter.printTime("BM_WriteFileFloor", 300e6);
    reporter.printTime("BM_LoadMillionEvents/iterations:1", 4e9);
    reporter.printRatio("BM_ConvertMergedMacro", "BM_ParseMergedFileFloor", 3.0);
    reporter.printRatio("BM_Populate", "BM_ParseMetaDataFloor", 3.0);
    reporter.printTime("BM_Populate", 500e6);
    reporter.printRatio("BM_SwitchTab", "BM_RoleSweepFloor", 2.0);
    reporter.printTime("BM_SwitchTab", 50e6);
    reporter.printRatio("BM_SearchString", "BM_RowSweepFloor", 2.0);
    reporter.printTime("BM_SearchString", 20e6);
    reporter.printRatio("BM_FullSave", "BM_SaveFileFloor", 2.0);
    reporter.printTime("BM_FullSave", 100e6);
    return 0;
}
