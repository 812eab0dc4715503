// The module's start-up, its state queries, the recording clock and the QML
// hand-off.
#include <QCoreApplication>
#include <QMetaObject>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThread>

#include <chrono>

#include "csm/Csm.h"
#include "mns/Mns.h"
#include "mns/MnsBackend.h"
#include "mns/MnsControl.h"
#include "mns/MnsHost.h"
#include "mns/MnsImportExport.h"
#include "mns/MnsLog.h"
#include "mns/MnsMacroViewModel.h"
#include "mns/MnsMerge.h"
#include "mns/MnsScheduler.h"
#include "mns/MnsSync.h"
#include "ui/Ui.h"
#include "xpl/XguiThread.h"
#include "xpl/Xlog.h"

namespace {
// Log module passed to XLOGW in mnsInvokeRoot.
constexpr int kLogModule = XLOG_MODULE_MNS;

// Guards g_clock, which a test may replace while another thread reads the time.
std::mutex g_clockMutex;
std::function<int64_t()> g_clock;  // a test's; the steady clock when empty
}  // namespace

// An installed clock runs with g_clockMutex held, so it must not call mnsClockMs or
// mnsSetClockForTest: the mutex is not recursive. Otherwise the value counts from the steady
// clock's own unspecified start, so use it for differences, not as a time of day.
int64_t mnsClockMs() {
    {
        std::lock_guard lock(g_clockMutex);
        if (g_clock) return g_clock();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// An empty function brings the steady clock back.
void mnsSetClockForTest(std::function<int64_t()> clock) {
    std::lock_guard lock(g_clockMutex);
    g_clock = std::move(clock);
}

// The order matters: the macro view model exists and mnsInitScheduler has run before the backend's
// constructor takes the models, and the sync list model is stored before csm's callback is
// registered, because a peer report that finds no model adds no row.
void mnsInit(const std::string& instanceName, QQuickWindow* mainWindow) {
    XPL_ASSERT_GUI_THREAD();
    g_mns->instanceName = instanceName;
    g_mns->qmlRoot = mainWindow;
    qmlRegisterType<MnsMacroViewModel>("MacroViewModel", 1, 0, "MacroViewModel");
    qmlRegisterType<MnsMergeConfigrationListModel>("MergeConfigrationListModel", 1, 0, "MergeConfigrationListModel");
    qRegisterMetaType<MnsMacroSettings>("MnsMacroSettings");
    qmlRegisterType<MnsMacroHistoryViewModel>("MacroHistoryViewModel", 1, 0, "MacroHistoryViewModel");
    g_mns->macroViewModel = std::make_shared<MnsMacroViewModel>();
    g_mns->macroViewModel->populate();
    qmlRegisterUncreatableType<MnsScheduleMacroListModel>("ScheduleMacroListModel", 1, 0, "ScheduleMacroListModel",
                                                          QStringLiteral("made by mnsBackend"));
    qmlRegisterUncreatableType<MnsImportMacroViewModel>("ImportMacroViewModel", 1, 0, "ImportMacroViewModel",
                                                        QStringLiteral("made by mnsBackend"));
    mnsInitScheduler();
    // A repeated call keeps the list model and its rows, while the backend below is replaced.
    if (!mnsSyncViewModel()) mnsSetSyncViewModel(new MnsSyncViewModel);  // never freed
    uiSetContextProperty(QStringLiteral("mnsSyncViewModel"), mnsSyncViewModel());
    delete g_mns->backend;
    g_mns->backend = new MnsBackend(mainWindow, g_mns->macroViewModel, g_mnsSchedule->scheduleListModel,
                                    g_mnsSchedule->proxyListModel);
    // The sink looks up g_mns->backend on each call instead of capturing the pointer, so it
    // follows a backend replaced by a later mnsInit and drops the model when there is none.
    mnsSetMacroHistoryViewModelSink([](std::shared_ptr<MnsMacroHistoryViewModel> model) {
        if (g_mns->backend) g_mns->backend->setMacroHistoryViewModel(std::move(model));
    });
    mnsLoadMacroLogs();
    uiSetContextProperty(QStringLiteral("mnsBackend"), g_mns->backend);
    csmSetStateCallback(mnsOnPeerStateChanged);
    // Publishes this instance as idle: in mnsOnPeerStateChanged a ready peer with the text
    // "Stopped" goes into the list of instances offered for sync.
    csmSetExtraData("Stopped");
}

bool mnsIsBeingSynced() {
    XplLock lock(g_mns->mutex);
    return g_mns->syncState == MNS_SYNC_FOLLOWER;
}

// Paused recording, paused playback and a paused leader do not count as running. A follower does,
// because a follower keeps the one state MNS_SYNC_FOLLOWER throughout.
bool mnsIsMacroOrSyncRunning() {
    XplLock lock(g_mns->mutex);
    return g_mns->macroState == MNS_MACRO_RECORDING || g_mns->macroState == MNS_MACRO_PLAYING ||
           g_mns->syncState == MNS_SYNC_LEADER_SYNCING || g_mns->syncState == MNS_SYNC_FOLLOWER;
}

// Counts paused playback too, unlike mnsIsPlayingOrSyncing. The state is read once into a local,
// so both comparisons judge the same value.
bool mnsIsMacroPlaying() {
    const MnsMacroState state = g_mns->macroState;
    return state == MNS_MACRO_PLAYING || state == MNS_MACRO_PLAYING_PAUSED;
}

// Like mnsIsMacroOrSyncRunning, but recording does not count.
bool mnsIsPlayingOrSyncing() {
    XplLock lock(g_mns->mutex);
    return g_mns->macroState == MNS_MACRO_PLAYING || g_mns->syncState == MNS_SYNC_LEADER_SYNCING ||
           g_mns->syncState == MNS_SYNC_FOLLOWER;
}

// A paused recording still counts, unlike in mnsIsMacroOrSyncRunning.
bool mnsIsRecording() {
    const MnsMacroState state = g_mns->macroState;
    return state == MNS_MACRO_RECORDING || state == MNS_MACRO_RECORDING_PAUSED;
}

// A value outside the five states gives an empty string.
std::string mnsMacroStateName(int state) {
    switch (state) {
        case MNS_MACRO_STOPPED: return "stopped";
        case MNS_MACRO_RECORDING: return "recording";
        case MNS_MACRO_RECORDING_PAUSED: return "recordingPaused";
        case MNS_MACRO_PLAYING: return "playing";
        case MNS_MACRO_PLAYING_PAUSED: return "playingPaused";
        default: return {};
    }
}

std::string mnsMacroSourceName(int source) {
    switch (source) {
        case 0: return "manual";
        case 1: return "schedule";
        default: return {};
    }
}

std::string mnsCurrentPackage() {
    std::string package;
    plrGetCurrentPackageMns(&package);
    return package;
}

void mnsSetSelfInstanceDisplayName(const QString& name) {
    if (g_mns->backend) g_mns->backend->setSelfInstanceDisplayName(name);
}

// The argument count must match the QML function's, since Qt looks a method up by name and
// parameter types: {true, false} calls a function of two QVariants. A fourth argument and later
// ones are dropped. With Qt::AutoConnection the call is direct on the window's own thread and
// queued from another one.
void mnsInvokeRoot(const char* function, const QVariantList& args) {
    QObject* root = g_mns->qmlRoot;
    if (!root) return;
    const auto a = [&](qsizetype i) { return i < args.size() ? args[i] : QVariant(); };
    bool ok = false;
    switch (args.size()) {
        case 0: ok = QMetaObject::invokeMethod(root, function, Qt::AutoConnection); break;
        case 1: ok = QMetaObject::invokeMethod(root, function, Qt::AutoConnection, Q_ARG(QVariant, a(0))); break;
        case 2:
            ok = QMetaObject::invokeMethod(root, function, Qt::AutoConnection, Q_ARG(QVariant, a(0)),
                                           Q_ARG(QVariant, a(1)));
            break;
        default:
            ok = QMetaObject::invokeMethod(root, function, Qt::AutoConnection, Q_ARG(QVariant, a(0)),
                                           Q_ARG(QVariant, a(1)), Q_ARG(QVariant, a(2)));
            break;
    }
    if (!ok) XLOGW(kLogModule, "%s: no function %s on the player window", __func__, function);
}
