// The macro module's shared files as another program or a cut write may leave
// them; the first byte picks the file, the rest is its text:
//  0 MetaData.json: a file the list loads saves and loads back to the same rows
//    and the same bytes, and its tab save changes the tab alone; one it refuses
//    is never written over;
//  1 the schedule file: what loads saves and loads back the same; a file that
//    cannot be read is kept by the save of an empty list;
//  2 MacroLogs.json: each entry reads as its normalised form; a new entry goes
//    first and the file's own entries follow it, read back from a whole file.
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "FuzzSupport.h"
#include "conf/Conf.h"
#include "mns/MnsGlobal.h"
#include "mns/MnsLog.h"
#include "mns/MnsMacroViewModel.h"
#include "mns/MnsMetaData.h"
#include "mns/MnsScheduler.h"

namespace fs = std::filesystem;

namespace {

fs::path g_folder;

using tvxfuzz::check;

void flushPosted() {
    for (int i = 0; i < 5; ++i) QCoreApplication::sendPostedEvents();
}

using Row = std::tuple<std::string, int, int, bool>;

std::vector<Row> rowsOf(const MnsMacroViewModel& model) {
    std::vector<Row> out;
    for (const auto& r : model.rows()) out.emplace_back(r->name.toStdString(), r->id, r->parentFolder, r->isFolder);
    return out;
}

// A new current list from the file, as start-up and a reload make it.
std::shared_ptr<MnsMacroViewModel> load(bool* ok) {
    auto model = std::make_shared<MnsMacroViewModel>();
    g_mns->macroViewModel = model;
    *ok = model->populate();
    flushPosted();
    return model;
}

void metaData(const uint8_t* data, size_t size) {
    const std::string path = (g_folder / "MetaData.json").string();
    tvxfuzz::writeFile(path, data, size);
    g_mns->nextMacroId = 1;
    bool ok = false;
    load(&ok);
    if (!ok) {
        mnsSaveToMacroMetaData(nullptr);
        mnsSaveTabIndex();
        flushPosted();
        check(tvxfuzz::readFile(path) == std::string(reinterpret_cast<const char*>(data), size),
              "a file the list refused was written over");
        return;
    }
    // The tab save changes the tab's value alone (in the file as the load left it: one without an
    // Organization is saved at once).
    QJsonObject expected = QJsonDocument::fromJson(QByteArray::fromStdString(tvxfuzz::readFile(path))).object();
    expected.insert("TabIndex", g_mns->macroViewModel->pTabIndex());
    mnsSaveTabIndex();
    check(QJsonDocument::fromJson(QByteArray::fromStdString(tvxfuzz::readFile(path))).object() == expected,
          "the tab save changed more than the tab");
    mnsSaveToMacroMetaData(nullptr);
    flushPosted();
    const std::string first = tvxfuzz::readFile(path);
    const std::vector<Row> rows = rowsOf(*g_mns->macroViewModel);
    load(&ok);
    check(ok, "the saved file does not load");
    check(rowsOf(*g_mns->macroViewModel) == rows, "the saved file loads other rows");
    // Two macros of one name (no window makes them) share one settings record on load: the
    // last row of the name takes it, as the list is built; such a file need not save the same.
    std::set<std::string> names;
    for (const Row& r : rows)
        if (!std::get<3>(r) && !names.insert(std::get<0>(r)).second) return;
    mnsSaveToMacroMetaData(nullptr);
    flushPosted();
    const std::string second = tvxfuzz::readFile(path);
    if (second != first) std::fprintf(stderr, "first save:\n%s\nsecond save:\n%s\n", first.c_str(), second.c_str());
    check(second == first, "a second save writes other bytes");
}

using Schedule = std::tuple<int, std::string, int64_t, int64_t>;

std::vector<Schedule> schedulesOf(const MnsScheduleMacroListModel& list) {
    std::vector<Schedule> out;
    for (const auto& e : list.rows())
        out.emplace_back(e->scheduleMacroId, e->macroName->toStdString(), e->mSecsFromEpochUTCStartTime,
                         e->mSecsRepeatTime);
    return out;
}

void dropQueue() {
    MnsMacroScheduleGlobals& s = *g_mnsSchedule;
    std::lock_guard lock(s.scheduleMutex);
    while (!s.scheduleQueue.empty()) s.scheduleQueue.pop();
}

void schedule(const uint8_t* data, size_t size) {
    MnsMacroScheduleGlobals& s = *g_mnsSchedule;
    const std::string path = mnsScheduleFilePath().string();
    tvxfuzz::writeFile(path, data, size);
    s.fileUnreadable = false;
    s.scheduleListModel = std::make_shared<MnsScheduleMacroListModel>();
    mnsLoadScheduleMacroFromFile(*s.scheduleListModel, g_mns->instanceName);
    const std::vector<Schedule> loaded = schedulesOf(*s.scheduleListModel);
    const bool unreadable = s.fileUnreadable;
    mnsSaveScheduleMacroTofile();
    flushPosted();
    if (loaded.empty()) {
        check(fs::exists(path) == unreadable, "an empty list kept a readable file or dropped an unreadable one");
        if (unreadable)
            check(tvxfuzz::readFile(path) == std::string(reinterpret_cast<const char*>(data), size),
                  "an unreadable schedule file was changed");
        dropQueue();
        return;
    }
    MnsScheduleMacroListModel back;
    mnsLoadScheduleMacroFromFile(back, g_mns->instanceName);
    check(schedulesOf(back) == loaded, "the saved schedules load back otherwise");
    s.scheduleListModel.reset();
    flushPosted();
    dropQueue();
}

void macroLogs(const uint8_t* data, size_t size) {
    const std::string path = mnsMacroLogPath();
    tvxfuzz::writeFile(path, data, size);
    mnsResetMacroLogsForTest();
    mnsLoadMacroLogs();
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const QJsonValue logs = doc.object().value(QLatin1String("Logs"));
    const std::vector<MnsLogEntry> entries = mnsParseMacroLogs(logs);
    const QJsonArray given = logs.toArray();
    check(entries.size() <= size_t(MnsMacroHistoryViewModel::kMaxRows), "more entries than the cap");
    for (size_t i = 0; i < entries.size(); ++i)
        check(mnsMacroLogJson(entries[i]) == mnsNormalizedMacroLogJson(given.at(qsizetype(i))),
              "an entry reads otherwise than its normal form");
    MnsLogEntry added;
    added.time = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
    added.activity = QStringLiteral("Fuzz");
    added.source = QStringLiteral("manual");
    added.status = 1;
    added.success = true;
    MnsLogWrite write;
    check(mnsWriteMacroLog(added, false, &write), "the entry was not written");
    QFile file(QString::fromStdString(path));
    check(file.open(QIODevice::ReadOnly), "the log cannot be opened");
    QJsonParseError error{};
    const QJsonDocument after = QJsonDocument::fromJson(file.readAll(), &error);
    check(error.error == QJsonParseError::NoError && after.isObject(), "the log is not whole");
    const QJsonArray written = after.object().value(QLatin1String("Logs")).toArray();
    check(!written.isEmpty() && written.at(0) == QJsonValue(mnsMacroLogJson(added)), "the new entry is not first");
    if (!logs.isUndefined() && !logs.isNull()) {
        const size_t kept = std::min(entries.size(), size_t(MnsMacroHistoryViewModel::kMaxRows - 1));
        check(size_t(written.size()) == kept + 1, "the file's entries were not kept");
        for (size_t i = 0; i < kept; ++i)
            check(written.at(qsizetype(i + 1)) == QJsonValue(mnsMacroLogJson(entries[i])), "an entry changed");
    }
    mnsPublishMacroLogEntry(added, std::move(write));
    flushPosted();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The log's time stamps are local times: one zone without daylight saving.
    setenv("TZ", "UTC", 1);
    const std::string dir = tvxfuzz::startUp("mns-files");
    static QCoreApplication app(*argc, *argv);
    const std::string conf = dir + "/tarvix.conf";
    tvxfuzz::writeFile(conf, nullptr, 0);
    if (confInit(conf, false, false) != 0) std::abort();
    g_folder = fs::path(dir) / "UserScripts";
    fs::create_directories(g_folder);
    mnsSetMacroFolder(g_folder);
    g_mns->instanceName = "Fuzz";
    mnsSetInstanceStatesForTest([] { return std::vector<std::pair<std::string, int>>{}; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    switch (data[0] % 3) {
        case 0: metaData(data + 1, size - 1); break;
        case 1: schedule(data + 1, size - 1); break;
        default: macroLogs(data + 1, size - 1); break;
    }
    return 0;
}
