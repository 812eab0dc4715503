// Macro event files: loading and saving 100k events (about 9 MB) beside Qt's
// own parse, and write plus save file, of the same bytes; 1M events loaded;
// a previous-generation merged macro of 20 sources x 5k events converted
// beside parsing that file alone. The macro list of 2,000 macros in 100
// folders: populated from its metadata file beside Qt's parse of that file;
// a tab switch and a search beside the change signals they must send, to a
// receiver that reads each reported row as a view does; a full save beside a
// save file of the same bytes; a drag of one row by its handle on the real manager window, press to
// the drop's save, beside the list's own moveRow and dragComplete calls with their save. Input sync: the leader's cost
// per mirrored key with 3 and 7 followers on loopback endpoints beside one blocking key send, and the
// leader-to-follower delay; a 100-entry log write under its lock beside a save file of the same document.
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <QThread>
#include <QUrl>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <queue>
#include <random>
#include <string>
#include <thread>
#include <unordered_map>

#include "BenchSupport.h"
#include "conf/Conf.h"
#include "mns/Mns.h"
#include "mns/MnsBackend.h"
#include "mns/MnsControl.h"
#include "mns/MnsConvert.h"
#include "mns/MnsEvents.h"
#include "mns/MnsGlobal.h"
#include "mns/MnsHost.h"
#include "mns/MnsLog.h"
#include "mns/MnsMacroViewModel.h"
#include "mns/MnsMetaData.h"
#include "mns/MnsScheduler.h"
#include "mns/MnsSync.h"
#include "plr/client/PlrClient.h"
#include "ui/Ui.h"
#include "ui/UiKeyNames.h"
#include "utl/Utl.h"
#include "xpl/Xlog.h"

// Nothing is played here.
void plrInjectUiEventMns(int) {}
void plrSetGuestVolumeMns(bool, int, int) {}
void plrRestartPlayerMns() {}
void plrShowFolderMns(const std::string&) {}
void plrGetCurrentPackageMns(std::string* package) { package->clear(); }
bool plrIsEditingTextFieldMns() { return false; }
bool plrAreShortcutsEnabledMns() { return true; }

bool plrIsInstanceInShutdownListMns(const std::string&) { return false; }

namespace {

std::string g_convertPath;
std::string g_listFolder;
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

// The file's JSON and the JSON texts of its source recordings inside it, parsed: the reading every
// conversion of the merged form does before it builds an event.
void BM_ParseMergedAndSourcesFloor(benchmark::State& state) {
    for (auto _ : state) {
        const QJsonDocument doc = QJsonDocument::fromJson(readAll(g_convertPath));
        for (const QJsonValue& source : doc.object().value(QLatin1String("SourceRecordings")).toArray())
            benchmark::DoNotOptimize(QJsonDocument::fromJson(source.toString().toUtf8()));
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

void BM_ConvertMergedMacroPaired(benchmark::State& state) {
    tvxbench::runPaired(
        state, [] { benchmark::DoNotOptimize(mnsConvertAllMacroFileVersions(g_convertPath, nullptr)); },
        [] { benchmark::DoNotOptimize(QJsonDocument::fromJson(readAll(g_convertPath))); });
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

void saveFileFloor(const QByteArray& bytes) {
    QSaveFile f(QString::fromStdString(metaDataFile() + ".floor"));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    f.commit();
}

void BM_SaveFileFloor(benchmark::State& state) {
    const QByteArray bytes = readAll(metaDataFile());
    for (auto _ : state) saveFileFloor(bytes);
}

// The list's rows beside their floors in alternating samples.
void BM_PopulatePaired(benchmark::State& state) {
    tvxbench::runPaired(
        state, [] { benchmark::DoNotOptimize(populated()->rowCount()); },
        [] { benchmark::DoNotOptimize(QJsonDocument::fromJson(readAll(metaDataFile()))); });
}

void BM_FullSavePaired(benchmark::State& state) {
    populated();
    const QByteArray bytes = readAll(metaDataFile());
    tvxbench::runPaired(
        state,
        [] {
            mnsSaveToMacroMetaData(nullptr);
            QCoreApplication::sendPostedEvents();
        },
        [&] { saveFileFloor(bytes); });
}

// The first item below `root` with that object name, through the visual children.
QQuickItem* findItem(QQuickItem* root, QLatin1String name) {
    if (!root) return nullptr;
    if (root->objectName() == name) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

// The manager window on the 2,000-macro list, its backend as the context property.
struct ManagerWindow {
    std::shared_ptr<MnsMacroViewModel> model;
    std::unique_ptr<MnsBackend> backend;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* list = nullptr;
};

ManagerWindow openManager() {
    ManagerWindow m;
    m.model = populated();
    m.backend = std::make_unique<MnsBackend>(nullptr, m.model);
    g_mns->backend = m.backend.get();
    uiSetContextProperty(QStringLiteral("mnsBackend"), m.backend.get());
    QQmlComponent component(uiGetQmlEngine(), QUrl(QStringLiteral("qrc:/MnsMacroManagerWindow.qml")));
    m.window.reset(qobject_cast<QQuickWindow*>(component.create(uiGetQmlEngine()->rootContext())));
    if (!m.window) {
        std::fprintf(stderr, "the manager window does not load: %s\n", qPrintable(component.errorString()));
        return m;
    }
    m.window->show();
    for (int i = 0; i < 30; ++i) {  // shown and laid out
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    m.list = findItem(m.window->contentItem(), QLatin1String("macroList"));
    return m;
}

void closeManager(ManagerWindow& m) {
    m.window.reset();
    uiSetContextProperty(QStringLiteral("mnsBackend"), nullptr);
    g_mns->backend = nullptr;
    m.backend.reset();
    QCoreApplication::sendPostedEvents();
}

// A mouse event as the window system hands it to the window.
void mouse(QQuickWindow* window, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(at), QPointF(window->mapToGlobal(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

// The handle of the delegate at `row`, or null.
QQuickItem* moveHandle(ManagerWindow& m, int row) {
    const QByteArray name = QStringLiteral("macroRow%1").arg(row).toLatin1();
    return findItem(findItem(m.list, QLatin1String(name)), QLatin1String("macroMoveHandle"));
}

// A macro of the second, open folder dragged one row down and back by turns, with the mouse on the
// real window, until its save is written; beside the same moves through the list's own calls.
void BM_DragRow(benchmark::State& state) {
    ManagerWindow m = openManager();
    if (!m.list) {
        state.SkipWithError("no manager window");
        return;
    }
    const int first = m.model->rowOfName(std::string("Macro 1-1"));
    bool down = true;
    auto save = [] { QCoreApplication::sendPostedEvents(); };
    auto drag = [&](int from, int to) {
        const int64_t t0 = tvxbench::nowNs();
        QQuickItem* handle = moveHandle(m, from);
        QPoint at = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
        mouse(m.window.get(), QEvent::MouseButtonPress, at, Qt::LeftButton);
        for (int step = 0; step < 8; ++step) {
            at.setY(at.y() + (to > from ? 5 : -5));
            mouse(m.window.get(), QEvent::MouseMove, at, Qt::LeftButton);
        }
        mouse(m.window.get(), QEvent::MouseButtonRelease, at, Qt::NoButton);
        save();
        return tvxbench::nowNs() - t0;
    };
    auto calls = [&](int from, int to) {
        const int64_t t0 = tvxbench::nowNs();
        m.model->moveRow(from, to);
        m.model->dragComplete(from, to, false, true);
        save();
        return tvxbench::nowNs() - t0;
    };
    tvxbench::PairedSamples samples;
    for (auto _ : state) {
        const int from = down ? first : first + 1, to = down ? first + 1 : first;
        // Each moves the row one way and the other moves it back.
        samples.round([&] { return drag(from, to); }, [&] { return calls(to, from); });
        down = !down;
        if (m.model->rows()[static_cast<size_t>(first)]->name != "Macro 1-1") {
            state.SkipWithError("the drag did not land where it was dropped");
            break;
        }
    }
    samples.report(state);
    closeManager(m);
}

BENCHMARK(BM_DragRow)->Iterations(60)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_Populate);
BENCHMARK(BM_ParseMetaDataFloor);
BENCHMARK(BM_SwitchTab);
BENCHMARK(BM_RoleSweepFloor);
BENCHMARK(BM_SearchString);
BENCHMARK(BM_RowSweepFloor);
BENCHMARK(BM_FullSave);
BENCHMARK(BM_SaveFileFloor);
BENCHMARK(BM_PopulatePaired)->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullSavePaired)->Iterations(60)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_LoadEvents);
BENCHMARK(BM_LoadEventsMemory)->Iterations(1);
BENCHMARK(BM_ParseFileFloor);
BENCHMARK(BM_SaveEvents);
BENCHMARK(BM_WriteFileFloor);
BENCHMARK(BM_LoadMillionEvents)->Iterations(1);
BENCHMARK(BM_ConvertMergedMacro);
BENCHMARK(BM_ParseMergedFileFloor);
BENCHMARK(BM_ParseMergedAndSourcesFloor);
BENCHMARK(BM_ConvertMergedMacroPaired)->Iterations(60)->Unit(benchmark::kMillisecond);

// ---- Playback: lateness of played events, wake-ups, shortcut lookup ----

using Clock = std::chrono::steady_clock;

double usSince(Clock::time_point t0, Clock::time_point t) {
    return std::chrono::duration<double, std::micro>(t - t0).count();
}

// 10,000 key events 1 to 16 ms apart, every fifth a burst of 2 to 4 at one time.
std::vector<int64_t> spacedTimes() {
    std::mt19937 random(7);
    std::vector<int64_t> times;
    int64_t t = 0;
    while (times.size() < 10'000) {
        const int burst = random() % 5 == 0 ? 2 + static_cast<int>(random() % 3) : 1;
        for (int i = 0; i < burst && times.size() < 10'000; ++i) times.push_back(t);
        t += 1 + static_cast<int64_t>(random() % 16);
    }
    return times;
}

struct Lateness {
    double p50 = 0, p99 = 0, drift = 0;
};

// Lateness of each arrival against its target, counted from the first arrival.
Lateness latenessOf(const std::vector<int64_t>& times, const std::vector<Clock::time_point>& arrived) {
    std::vector<double> late(times.size());
    for (size_t i = 0; i < times.size(); ++i)
        late[i] = usSince(arrived[0], arrived[i]) / 1000.0 - static_cast<double>(times[i]);
    const auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    Lateness out;
    out.drift = median({late.end() - 1000, late.end()}) - median({late.begin(), late.begin() + 1000});
    std::sort(late.begin(), late.end());
    out.p50 = late[late.size() / 2];
    out.p99 = late[late.size() * 99 / 100];
    return out;
}

Lateness g_playLateness, g_loopLateness;

// A list of its own in a folder of its own, so the runs' saves leave the other benchmarks' files.
struct PlaybackList {
    explicit PlaybackList(const std::string& folder) : saved(g_mns->macroViewModel) {
        mnsSetMacroFolder(folder);
        g_mns->macroViewModel = std::make_shared<MnsMacroViewModel>();
    }
    ~PlaybackList() {
        QCoreApplication::sendPostedEvents();
        g_mns->macroViewModel = saved;
        mnsSetMacroFolder(g_listFolder);
    }
    void add(const char* name, MnsEventList events) {
        auto m = std::make_unique<MnsMacro>();
        m->events = std::move(events);
        mnsSaveMacroToFile(m, name);
        auto info = std::make_shared<MnsMacroInfo>();
        info->name = name;
        info->id = static_cast<int>(g_mns->macroViewModel->rows().size());
        g_mns->macroViewModel->addRow(info, -1);
    }
    std::shared_ptr<MnsMacroViewModel> saved;
};

void BM_PlaybackLateness(benchmark::State& state) {
    const std::vector<int64_t> times = spacedTimes();
    for (auto _ : state) {
        PlaybackList list(g_listFolder + "/playback");
        MnsEventList events;
        for (int64_t t : times) events.push_back(std::make_unique<MnsKeyEvent>(t, 46, 1));
        list.add("Spaced", std::move(events));
        std::vector<Clock::time_point> arrived;
        arrived.reserve(times.size());
        mnsSetPlayHookForTest([&arrived](const MnsInputEvent&) { arrived.push_back(Clock::now()); });
        mnsOnMacroPlayClick("Spaced", 0);
        mnsWaitForRunEndForTest(600'000);
        mnsSetPlayHookForTest(nullptr);
        if (arrived.size() < times.size()) {
            state.SkipWithError("not every event played");
            return;
        }
        arrived.resize(times.size());  // the releases of held keys come after
        g_playLateness = latenessOf(times, arrived);
    }
    state.counters["p50_ms"] = g_playLateness.p50;
    state.counters["p99_ms"] = g_playLateness.p99;
    state.counters["drift_ms"] = g_playLateness.drift;
}

// The floor: a bare condition-variable wait_until loop on the same targets.
void BM_WaitUntilLoopFloor(benchmark::State& state) {
    const std::vector<int64_t> times = spacedTimes();
    for (auto _ : state) {
        std::mutex mutex;
        std::condition_variable cond;
        std::vector<Clock::time_point> arrived;
        arrived.reserve(times.size());
        std::unique_lock lock(mutex);
        const Clock::time_point start = Clock::now();
        for (int64_t t : times) {
            const Clock::time_point target = start + std::chrono::milliseconds(t);
            while (Clock::now() < target) cond.wait_until(lock, target);
            arrived.push_back(Clock::now());
        }
        g_loopLateness = latenessOf(times, arrived);
    }
    state.counters["p50_ms"] = g_loopLateness.p50;
    state.counters["p99_ms"] = g_loopLateness.p99;
    state.counters["drift_ms"] = g_loopLateness.drift;
}

double p99Of(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() * 99 / 100];
}

double g_resumeWakeP99 = 0, g_stopWakeP99 = 0, g_cvWakeP99 = 0;

// The floor: a long-lived thread waiting on a condition variable for the next round, as the paused
// run's thread does, woken by a flag and notify_all.
class ConditionWaker {
public:
    ConditionWaker()
        : thread_([this] {
              std::unique_lock lock(mutex_);
              for (;;) {
                  cond_.wait(lock, [&] { return round_ != seen_ || quit_; });
                  if (quit_) return;
                  woke_ = Clock::now();
                  seen_ = round_;
                  ack_.notify_all();
              }
          }) {}
    ~ConditionWaker() {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        cond_.notify_all();
        thread_.join();
    }
    // The wake time, in ms, of one notify after the waiter has idled `idle`.
    double sample(std::chrono::milliseconds idle) {
        std::this_thread::sleep_for(idle);
        const Clock::time_point notified = Clock::now();
        uint64_t round;
        {
            std::lock_guard lock(mutex_);
            round = ++round_;
        }
        cond_.notify_all();
        std::unique_lock lock(mutex_);
        ack_.wait(lock, [&] { return seen_ == round; });
        return usSince(notified, woke_) / 1000.0;
    }

private:
    std::mutex mutex_;
    std::condition_variable cond_, ack_;
    uint64_t round_ = 0, seen_ = 0;
    bool quit_ = false;
    Clock::time_point woke_;
    std::thread thread_;
};

// The first event pauses the run (as the pause button would, from its own thread) and the second is
// due at once: from the resume to the second event. Stop while a key is held: from the stop to its release.
// Each round also takes one floor sample, so both see the same machine: a p99 of samples taken
// seconds apart mostly compares two moments of the scheduler.
void BM_PauseResumeStopWake(benchmark::State& state) {
    std::vector<double> resume, stop, floor;
    ConditionWaker waker;
    for (auto _ : state) {
        PlaybackList list(g_listFolder + "/wake");
        MnsEventList events;
        events.push_back(std::make_unique<MnsKeyEvent>(0, 46, 1));
        events.push_back(std::make_unique<MnsKeyEvent>(0, 47, 1));
        events.push_back(std::make_unique<MnsKeyEvent>(600'000, 48, 1));
        list.add("Wake", std::move(events));
        for (int i = 0; i < 400; ++i) {
            floor.push_back(waker.sample(std::chrono::milliseconds(30)));
            std::mutex mutex;
            std::condition_variable cond;
            std::vector<Clock::time_point> arrived;
            mnsSetPlayHookForTest([&](const MnsInputEvent&) {
                std::lock_guard lock(mutex);
                arrived.push_back(Clock::now());
                if (arrived.size() == 1) {
                    XplLock module(g_mns->mutex);
                    g_mns->macroState = MNS_MACRO_PLAYING_PAUSED;
                }
                cond.notify_all();
            });
            const auto waitFor = [&](size_t n) {
                std::unique_lock lock(mutex);
                cond.wait_for(lock, std::chrono::seconds(5), [&] { return arrived.size() >= n; });
            };
            mnsOnMacroPlayClick("Wake", 0);
            waitFor(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            const Clock::time_point resumed = Clock::now();
            mnsOnMacroPaused(false);
            waitFor(2);
            const Clock::time_point stopped = Clock::now();
            mnsOnMacroStop();
            waitFor(3);
            mnsWaitForRunEndForTest(5000);
            mnsSetPlayHookForTest(nullptr);
            QCoreApplication::sendPostedEvents();
            std::lock_guard lock(mutex);
            if (arrived.size() < 3) {
                state.SkipWithError("the run did not wake");
                return;
            }
            resume.push_back(usSince(resumed, arrived[1]) / 1000.0);
            stop.push_back(usSince(stopped, arrived[2]) / 1000.0);
        }
    }
    g_resumeWakeP99 = p99Of(resume);
    g_stopWakeP99 = p99Of(stop);
    g_cvWakeP99 = p99Of(floor);
    state.counters["resume_p99_ms"] = g_resumeWakeP99;
    state.counters["stop_p99_ms"] = g_stopWakeP99;
    state.counters["floor_p99_ms"] = g_cvWakeP99;
}

// 2,000 macros with shortcuts; a combination none of them has, so every row is compared.
void BM_ShortcutPressed(benchmark::State& state) {
    PlaybackList list(g_listFolder + "/shortcuts");
    const char* keys[] = {"A", "B", "C", "D", "E", "F", "G", "H", "J", "K"};
    for (int i = 0; i < 2000; ++i) {
        auto info = std::make_shared<MnsMacroInfo>();
        info->name = "S" + QString::number(i);
        info->id = i;
        info->shortcut = QString("Ctrl + Alt + F%1 + %2").arg(1 + i % 12).arg(keys[i % 10]);
        g_mns->macroViewModel->addRow(info, -1);
    }
    const int z = uiKeyCodeFromName("Z");
    for (auto _ : state) benchmark::DoNotOptimize(mnsShortcutPressed(0, UI_KEY_EVENT_PRESS, z, 0x2 | 0x8));
}

// The floor: one hash lookup of the pressed combination's text.
void BM_ShortcutHashFloor(benchmark::State& state) {
    std::unordered_map<std::string, int> table;
    for (int i = 0; i < 2000; ++i) table["Ctrl + Alt + F" + std::to_string(1 + i % 12) + " + " + std::to_string(i)] = i;
    for (auto _ : state) {
        std::string text = "Ctrl + Shift + ";
        text += uiKeyNameFromCode(uiKeyCodeFromName("Z"));
        benchmark::DoNotOptimize(table.find(text));
    }
}

BENCHMARK(BM_ShortcutPressed);
BENCHMARK(BM_ShortcutHashFloor);
BENCHMARK(BM_PauseResumeStopWake)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaybackLateness)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaitUntilLoopFloor)->Iterations(1)->Unit(benchmark::kMillisecond);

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

// ---- Scheduling and import ----

std::vector<double> g_fireLateMs, g_waitUntilLateMs;

double meanOf(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

double lateMsSince(int64_t startMs) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count() - static_cast<double>(startMs);
}

// 40 schedules, each 50 ms ahead of its predecessor's run (room for a loaded machine to queue it
// before it is due): from its start to the run.
void BM_ScheduleFireLateness(benchmark::State& state) {
    mnsStartScheduleThread();
    for (auto _ : state) {
        for (int i = 0; i < 40; ++i) {
            std::mutex mutex;
            std::condition_variable cond;
            double late = -1;
            const int64_t start = mnsWallClockMs() + 50;
            mnsSetScheduleRunHookForTest([&](int, const std::string&, int64_t) {
                std::lock_guard lock(mutex);
                late = lateMsSince(start);
                cond.notify_all();
            });
            mnsAddScheduleMacro(std::make_shared<MnsScheduleMacro>(i, std::make_shared<QString>("Bench"), start, 0,
                                                                   std::make_shared<bool>(false)));
            std::unique_lock lock(mutex);
            if (!cond.wait_for(lock, std::chrono::seconds(5), [&] { return late >= 0; })) {
                state.SkipWithError("the schedule did not run");
                return;
            }
            g_fireLateMs.push_back(late);
        }
    }
    mnsSetScheduleRunHookForTest(nullptr);
    state.counters["mean_ms"] = meanOf(g_fireLateMs);
    state.counters["p99_ms"] = p99Of(g_fireLateMs);
}

// The floor: a bare wait_until on the system clock for a start 50 ms ahead, in whole milliseconds.
void BM_WaitUntilSystemFloor(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < 40; ++i) {
            std::mutex mutex;
            std::condition_variable cond;
            const int64_t start = mnsWallClockMs() + 50;
            std::unique_lock lock(mutex);
            cond.wait_until(lock, std::chrono::system_clock::time_point(std::chrono::milliseconds(start)),
                            [] { return false; });
            g_waitUntilLateMs.push_back(lateMsSince(start));
        }
    }
    state.counters["mean_ms"] = meanOf(g_waitUntilLateMs);
    state.counters["p99_ms"] = p99Of(g_waitUntilLateMs);
}

// 1,000 schedules an hour or more ahead, in a fixed random order of starts.
std::vector<MnsScheduleMacroPtr> benchSchedules() {
    std::vector<MnsScheduleMacroPtr> entries;
    std::mt19937 random(3);
    const int64_t base = mnsWallClockMs() + 3'600'000;
    for (int i = 0; i < 1000; ++i)
        entries.push_back(std::make_shared<MnsScheduleMacro>(i, std::make_shared<QString>("Bench"),
                                                             base + random() % 1'000'000, 0, nullptr));
    return entries;
}

// 1,000 schedules added and removed through the module's calls (each logs its line, as the module
// does), then taken off the queue as the schedule thread takes them (under its lock, the deleted ones
// dropped). Its first round runs before any benchmark starts the schedule thread, so the thread's
// wake-ups are not part of it (the paired row runs only then).
void BM_ScheduleAddRemoveTake(benchmark::State& state) {
    const std::vector<MnsScheduleMacroPtr> entries = benchSchedules();
    for (auto _ : state) {
        state.PauseTiming();
        for (const MnsScheduleMacroPtr& e : entries) e->isDeleted = std::make_shared<bool>(false);
        state.ResumeTiming();
        for (const MnsScheduleMacroPtr& e : entries) mnsAddScheduleMacro(e);
        for (const MnsScheduleMacroPtr& e : entries) mnsRemoveScheduleMacro(e, false);
        std::lock_guard lock(g_mnsSchedule->scheduleMutex);
        auto& queue = g_mnsSchedule->scheduleQueue;
        while (!queue.empty()) {
            MnsScheduleMacroPtr top = queue.top();
            queue.pop();
            benchmark::DoNotOptimize(*top->isDeleted);
        }
    }
}

// The same beside its floor (the heap below) in alternating rounds, each round's schedules made fresh
// outside the timing; it runs once, before any benchmark starts the schedule thread.
void BM_ScheduleAddRemoveTakePaired(benchmark::State& state) {
    const std::vector<MnsScheduleMacroPtr> entries = benchSchedules();
    MnsMacroScheduleGlobals heapOnly;
    tvxbench::PairedSamples samples;
    for (auto _ : state) {
        for (const MnsScheduleMacroPtr& e : entries) e->isDeleted = std::make_shared<bool>(false);
        samples.round(
            [&] {
                const int64_t t0 = tvxbench::nowNs();
                for (const MnsScheduleMacroPtr& e : entries) mnsAddScheduleMacro(e);
                for (const MnsScheduleMacroPtr& e : entries) mnsRemoveScheduleMacro(e, false);
                std::lock_guard lock(g_mnsSchedule->scheduleMutex);
                auto& queue = g_mnsSchedule->scheduleQueue;
                while (!queue.empty()) {
                    MnsScheduleMacroPtr top = queue.top();
                    queue.pop();
                    benchmark::DoNotOptimize(*top->isDeleted);
                }
                return tvxbench::nowNs() - t0;
            },
            [&] {
                const int64_t t0 = tvxbench::nowNs();
                auto& queue = heapOnly.scheduleQueue;
                for (const MnsScheduleMacroPtr& e : entries) queue.push(e);
                while (!queue.empty()) {
                    MnsScheduleMacroPtr top = queue.top();
                    queue.pop();
                    benchmark::DoNotOptimize(top);
                }
                return tvxbench::nowNs() - t0;
            });
    }
    samples.report(state);
}

// The same with the macro module's info lines filtered out: the queue's own work, without the line
// each add and remove writes (one write() into the log, microseconds against a heap step of tens of
// nanoseconds).
void BM_ScheduleAddRemoveTakeUnlogged(benchmark::State& state) {
    xlogSetLevels("MNS:W");
    BM_ScheduleAddRemoveTake(state);
    xlogSetLevels("MNS:I");
}

// The floor: the module's own queue type (shared schedules, the same comparator) with the same 1,000
// schedules pushed and popped, the top copied as the schedule thread takes it, and no lock.
void BM_ScheduleHeapFloor(benchmark::State& state) {
    const std::vector<MnsScheduleMacroPtr> entries = benchSchedules();
    MnsMacroScheduleGlobals heapOnly;
    auto& queue = heapOnly.scheduleQueue;
    for (auto _ : state) {
        for (const MnsScheduleMacroPtr& e : entries) queue.push(e);
        while (!queue.empty()) {
            MnsScheduleMacroPtr top = queue.top();
            queue.pop();
            benchmark::DoNotOptimize(top);
        }
    }
}

// A heap of bare start times, 1,000 pushed and popped: what the comparator and the shared schedules
// cost over plain integers (reported, not a target).
void BM_HeapPushPopFloor(benchmark::State& state) {
    std::vector<int64_t> starts;
    std::mt19937 random(3);
    for (int i = 0; i < 1000; ++i) starts.push_back(random() % 1'000'000);
    for (auto _ : state) {
        std::priority_queue<int64_t, std::vector<int64_t>, std::greater<>> heap;
        for (int64_t t : starts) heap.push(t);
        while (!heap.empty()) heap.pop();
        benchmark::DoNotOptimize(heap);
    }
}

std::vector<QUrl> g_scanFiles;

void writeScanFiles() {
    if (!g_scanFiles.empty()) return;
    const std::string folder = g_listFolder + "/../scan";
    std::filesystem::create_directories(folder);
    const QByteArray text = mnsSingleFileText(*recording(200));
    for (int i = 0; i < 200; ++i) {
        const std::string path = folder + "/Scan " + std::to_string(i) + ".json";
        QFile f(QString::fromStdString(path));
        f.open(QIODevice::WriteOnly);
        f.write(text);
        g_scanFiles.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
    }
}

// The scan of 200 single-file macros of 200 events each, until the lists are filled on this thread.
void BM_ImportScan(benchmark::State& state) {
    writeScanFiles();
    PlaybackList list(g_listFolder + "/scan-list");
    MnsBackend backend(nullptr, g_mns->macroViewModel);
    const QList<QUrl> files(g_scanFiles.begin(), g_scanFiles.end());
    for (auto _ : state) {
        backend.setImportMacrosModel(files);
        while (backend.validImportMacroModel()->rowCount() < 200)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// The floor: the conversions alone.
void BM_ImportConvertFloor(benchmark::State& state) {
    writeScanFiles();
    for (auto _ : state)
        for (const QUrl& url : g_scanFiles)
            benchmark::DoNotOptimize(mnsConvertAllMacroFileVersions(url.toLocalFile().toStdString(), nullptr));
}

BENCHMARK(BM_ScheduleAddRemoveTake)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScheduleAddRemoveTakePaired)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScheduleAddRemoveTakeUnlogged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScheduleHeapFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeapPushPopFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScheduleFireLateness)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaitUntilSystemFloor)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportConvertFloor)->Unit(benchmark::kMillisecond);

}  // namespace

// --- Input sync: followers are endpoints of this process that count what arrives.
namespace {

constexpr int kFollowers = 7;
std::atomic<int64_t> g_arrivedNs[kFollowers];  // steady time of the last packet at each follower
std::mutex g_endpointMutex;
std::map<const void*, int> g_endpointIndex;
std::vector<double> g_syncDelayMs;
double g_syncDelayP99 = -1;

int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool countArrival(IpcConnectionInfo*, const uint8_t*, uint32_t, uint8_t*, uint32_t) {
    int index;
    {
        std::lock_guard lock(g_endpointMutex);
        index = g_endpointIndex[QThread::currentThread()];
    }
    g_arrivedNs[index].store(nowNs());
    return true;
}

void startFollowers() {
    for (int i = 0; i < kFollowers; ++i) {
        IpcServerThread* server = nullptr;
        ipcServerInit(&server, utlGetObjectName("plr_Follower" + std::to_string(i)), countArrival);
        std::lock_guard lock(g_endpointMutex);
        g_endpointIndex[server] = i;
    }
}

void leadFollowers(int n) {
    XplLock lock(g_mns->mutex);
    g_mns->syncedPeers.clear();
    for (int i = 0; i < n; ++i) g_mns->syncedPeers.push_back(MnsSyncPeer::forInstance("Follower" + std::to_string(i)));
    g_mns->syncState = n > 0 ? MNS_SYNC_LEADER_SYNCING : MNS_SYNC_NONE;
}

// The time the leader's input thread spends on one key it mirrors; the
// senders catch up between batches, outside the measured time.
void BM_MirrorKey(benchmark::State& state) {
    leadFollowers(static_cast<int>(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        mnsHandleKeyEvent(0, UI_KEY_EVENT_PRESS, 30, 0);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (++n % 64 == 0) mnsSyncWaitIdleForTest(10000);
    }
    mnsSyncWaitIdleForTest(10000);
    leadFollowers(0);
}

void BM_KeyRpcFloor(benchmark::State& state) {
    IpcClient client;
    client.ipcClientInit(utlGetObjectName("plr_Follower0"));
    for (auto _ : state) plrMnsSyncKeyEventRpc(&client, 30, true);
}

// One follower, one key every 0.2 ms: from the leader's entry to the follower's decoder.
void BM_SyncDelay(benchmark::State& state) {
    leadFollowers(1);
    g_syncDelayMs.clear();
    for (auto _ : state) {
        for (int i = 0; i < 2000; ++i) {
            const int64_t before = g_arrivedNs[0].load();
            const int64_t t0 = nowNs();
            mnsHandleKeyEvent(0, UI_KEY_EVENT_PRESS, 30, 0);
            while (g_arrivedNs[0].load() == before) std::this_thread::yield();
            g_syncDelayMs.push_back(double(g_arrivedNs[0].load() - t0) / 1e6);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    leadFollowers(0);
    std::sort(g_syncDelayMs.begin(), g_syncDelayMs.end());
    g_syncDelayP99 = g_syncDelayMs[g_syncDelayMs.size() * 99 / 100];
    state.counters["p99_ms"] = g_syncDelayP99;
}

std::string logDocument(int entries) {
    QJsonArray logs;
    for (int i = 0; i < entries; ++i)
        logs.append(mnsMacroLogJson({QDateTime::currentDateTime(), QString("Macro %1").arg(i), "Bench", 2, true}));
    QJsonObject root;
    root.insert("Logs", logs);
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

// A full log (100 entries) takes one more under the lock: read, parse, write, commit.
void BM_LogWrite(benchmark::State& state) {
    {
        std::ofstream out(mnsMacroLogPath());
        out << logDocument(100);
    }
    const MnsLogEntry entry{QDateTime::currentDateTime(), "Bench", "Bench", 0, true};
    for (auto _ : state) {
        MnsLogWrite write;
        mnsWriteMacroLog(entry, false, &write);
    }
}

void BM_LogSaveFileFloor(benchmark::State& state) {
    const QByteArray bytes = QByteArray::fromStdString(logDocument(100));
    const QString path = QString::fromStdString(mnsMacroLogPath() + ".floor");
    for (auto _ : state) {
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QJsonDocument::fromJson(bytes).toJson(QJsonDocument::Indented));
        file.commit();
    }
}

}  // namespace

BENCHMARK(BM_MirrorKey)->Arg(3)->Arg(7)->UseManualTime()->Iterations(20000);
BENCHMARK(BM_KeyRpcFloor);
BENCHMARK(BM_SyncDelay)->Iterations(1);
BENCHMARK(BM_LogWrite);
BENCHMARK(BM_LogSaveFileFloor);

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    int qtArgc = 1;
    char qtName[] = "bench_mns";
    char* qtArgv[] = {qtName, nullptr};
    // The drag's benchmark shows the manager window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(qtArgc, qtArgv);
    {
        std::ofstream conf(env.file("tarvix.conf"));
        conf << "tvx.instance.Pie64.display_name=\"Bench\"\n";  // a run's log entries name it
    }
    confInit(env.file("tarvix.conf"), false, false);
    confSetCurrentInstance("Pie64");
    uiSetQtRenderer("Auto");
    uiInit();
    qmlRegisterType<MnsMacroViewModel>("MacroViewModel", 1, 0, "MacroViewModel");
    qRegisterMetaType<MnsMacroSettings>("MnsMacroSettings");
    g_listFolder = env.file("UserScripts");
    mnsSetMacroFolder(g_listFolder);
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
    startFollowers();
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printTime("BM_MirrorKey/3/iterations:20000/manual_time", 0.5e6, "BM_KeyRpcFloor");
    reporter.printTime("BM_MirrorKey/7/iterations:20000/manual_time", 1e6, "BM_KeyRpcFloor");
    reporter.printRatio("BM_MirrorKey/3/iterations:20000/manual_time", "BM_KeyRpcFloor", 3.5);
    reporter.printRatio("BM_MirrorKey/7/iterations:20000/manual_time", "BM_KeyRpcFloor", 3.5);
    if (g_syncDelayP99 >= 0)
        std::printf("leader-to-follower p99 %.3f ms (target <= 2 ms) %s\n", g_syncDelayP99,
                    g_syncDelayP99 <= 2 ? "ok" : "OVER");
    reporter.printTime("BM_LogWrite", 20e6, "BM_LogSaveFileFloor");
    reporter.printRatio("BM_LogWrite", "BM_LogSaveFileFloor", 2.0);
    reporter.printRatio("BM_LoadEvents", "BM_ParseFileFloor", 2.0);
    reporter.printTime("BM_LoadEvents", 300e6, "BM_ParseFileFloor");
    reporter.printTime("BM_ParseFileFloor", 300e6);
    std::printf("rss growth of BM_LoadEventsMemory = %.1f MB (target <= 150 MB) %s\n", g_loadRssMb,
                g_loadRssMb <= 150 ? "ok" : "OVER");
    reporter.printRatio("BM_SaveEvents", "BM_WriteFileFloor", 2.0);
    reporter.printTime("BM_SaveEvents", 300e6, "BM_WriteFileFloor");
    reporter.printTime("BM_WriteFileFloor", 300e6);
    reporter.printTime("BM_LoadMillionEvents/iterations:1", 4e9);
    reporter.printRatio("BM_ConvertMergedMacro", "BM_ParseMergedFileFloor", 3.0);
    reporter.printPairedRatio("BM_ConvertMergedMacroPaired/iterations:60", 3.0);
    // Over its 3x by a little (3.3-3.4x quiet): the merged form keeps each source recording as a JSON
    // text inside the file, so the conversion must parse 21 documents where the floor parses one. That
    // reading alone is the first ratio below (about 2.1x), which leaves the building of the 100,000
    // events less than one parse of the file; the conversion is 1.6x all the parsing it must do.
    reporter.printRatio("BM_ParseMergedAndSourcesFloor", "BM_ParseMergedFileFloor", 0);
    reporter.printRatio("BM_ConvertMergedMacro", "BM_ParseMergedAndSourcesFloor", 0);
    reporter.printRatio("BM_Populate", "BM_ParseMetaDataFloor", 3.0);
    reporter.printPairedRatio("BM_PopulatePaired/iterations:60", 3.0);
    reporter.printTime("BM_Populate", 500e6, "BM_ParseMetaDataFloor");
    reporter.printRatio("BM_SwitchTab", "BM_RoleSweepFloor", 2.0);
    reporter.printTime("BM_SwitchTab", 50e6, "BM_RoleSweepFloor");
    reporter.printRatio("BM_SearchString", "BM_RowSweepFloor", 2.0);
    reporter.printTime("BM_SearchString", 20e6, "BM_RowSweepFloor");
    reporter.printRatio("BM_FullSave", "BM_SaveFileFloor", 2.0);
    reporter.printPairedRatio("BM_FullSavePaired/iterations:60", 2.0);
    reporter.printPairedRatio("BM_DragRow/iterations:60", 2.0);
    reporter.printTime("BM_FullSave", 100e6, "BM_SaveFileFloor");
    if (reporter.timeOf("BM_PlaybackLateness/iterations:1/real_time") >= 0 ||
        reporter.timeOf("BM_PlaybackLateness/iterations:1") >= 0) {
        const Lateness& p = g_playLateness;
        const Lateness& f = g_loopLateness;
        std::printf(
            "playback lateness p50 %.3f ms (target <= 0.2) p99 %.3f ms (target <= 1, <= 2x the loop's %.3f)"
            " drift %.3f ms (target <= 0.5) %s\n",
            p.p50, p.p99, f.p99, p.drift,
            p.p50 <= 0.2 && p.p99 <= 1 && p.p99 <= 2 * std::max(f.p99, 0.001) && std::abs(p.drift) <= 0.5 ? "ok"
                                                                                                          : "OVER");
    }
    if (g_cvWakeP99 > 0 && g_resumeWakeP99 > 0) {
        const double worst = std::max(g_resumeWakeP99, g_stopWakeP99);
        std::printf(
            "wake p99: resume %.3f ms, stop %.3f ms, bare wake %.3f ms: ratio %.2f (target <= 1 ms, <= 1.5x) %s\n",
            g_resumeWakeP99, g_stopWakeP99, g_cvWakeP99, worst / g_cvWakeP99,
            worst <= 1 && worst <= 1.5 * g_cvWakeP99 ? "ok" : "OVER");
    }
    reporter.printTime("BM_ShortcutPressed", 100e3, "BM_ShortcutHashFloor");
    reporter.printRatio("BM_ShortcutPressed", "BM_ShortcutHashFloor", 0);
    if (!g_fireLateMs.empty() && !g_waitUntilLateMs.empty()) {
        const double fire = meanOf(g_fireLateMs), floor = meanOf(g_waitUntilLateMs);
        std::printf(
            "schedule fire lateness mean %.3f ms p99 %.3f ms (target <= 20 ms), bare wait_until mean %.3f ms:"
            " ratio %.2f (target <= 2) %s\n",
            fire, p99Of(g_fireLateMs), floor, fire / std::max(floor, 0.001),
            p99Of(g_fireLateMs) <= 20 && fire <= 2 * std::max(floor, 0.001) ? "ok" : "OVER");
    }
    reporter.printRatio("BM_ScheduleAddRemoveTake", "BM_ScheduleHeapFloor", 3.0);
    reporter.printPairedRatio("BM_ScheduleAddRemoveTakePaired/iterations:200", 3.0);
    const double logged = reporter.timeOf("BM_ScheduleAddRemoveTake"),
                 unlogged = reporter.timeOf("BM_ScheduleAddRemoveTakeUnlogged"),
                 heap = reporter.timeOf("BM_ScheduleHeapFloor");
    if (logged > 0 && unlogged > 0 && heap > 0)
        std::printf(
            "  BM_ScheduleAddRemoveTake writes 2,000 lines a round (about 220 KB): %.0f ns a line (logged %.0f us -"
            " unlogged %.0f us): the lines alone are %.2fx the heap floor, the queue alone %.2fx\n",
            (logged - unlogged) / 2000, logged / 1000, unlogged / 1000, (logged - unlogged) / heap, unlogged / heap);
    // Why the logged rows stay over 3: at bench_xlog's paired cost of a "{}" line (90-150 ns on the
    // caller's thread here) 2,000 lines alone are 180-300 us, 2-3.3x this 90 us heap floor. In this
    // burst a line costs 330-880 ns of the caller's CPU at load 7-27 (the same with a 1 MiB queue:
    // not the wait for room; strace: about 7 writes and 18 futex calls a round, so neither the
    // writer's wake-ups): the 220 KB leave while the writer thread drains beside the caller. The next
    // line's place asked for writing ahead (prefetchw) gave 516-589 against 651-877 ns a line in
    // interleaved runs at load 25, within their spread, and the paired row stayed at 9.5-10.1.
    if (logged > 0 && heap > 0)
        std::printf(
            "  the logged rows cannot meet 3x: 2,000 lines at no less than bench_xlog's paired line cost"
            " outweigh the heap floor (%.0f us) by about 3x on their own\n",
            heap / 1000);
    reporter.printRatio("BM_ScheduleAddRemoveTakeUnlogged", "BM_ScheduleHeapFloor", 3.0);
    reporter.printRatio("BM_ScheduleAddRemoveTakeUnlogged", "BM_HeapPushPopFloor", 0);
    reporter.printRatio("BM_ScheduleHeapFloor", "BM_HeapPushPopFloor", 0);
    reporter.printRatio("BM_ImportScan", "BM_ImportConvertFloor", 1.2);
    return 0;
}
