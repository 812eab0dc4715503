// The shared macro log: every read, change and write of the file runs under a
// lock that all instances take, and a write ends with a change call to every
// running instance, which reloads.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaObject>
#include <QSaveFile>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include "csm/Csm.h"
#include "ipc/Ipc.h"
#include "mns/Mns.h"
#include "mns/MnsGlobal.h"
#include "mns/MnsHost.h"
#include "mns/MnsLog.h"
#include "plr/client/PlrClient.h"
#include "utl/Utl.h"
#include "xpl/XguiThread.h"
#include "xpl/Xhandoff.h"
#include "xpl/Xlog.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_MNS;
// A view of static text: the detached threads that write the log may still run at exit.
constexpr QStringView kFileTime = u"yyyyMMdd'T'HHmmss";

// Writer threads and the GUI thread both touch `published`, hence the mutex. The model has no
// lock, so it must be reached from the GUI thread alone.
struct LogState {
    std::mutex mutex;      // guards `published`
    QJsonArray published;  // the entries the model was last given, in their file form
    // The GUI thread's.
    std::shared_ptr<MnsMacroHistoryViewModel> model;
};

struct StatesHook {
    std::mutex mutex;
    std::function<std::vector<std::pair<std::string, int>>()> states;  // a test's
};
StatesHook& statesHook() {
    static StatesHook* h = new StatesHook;  // used by detached threads until the process ends
    return *h;
}
// Null until a sink is set; new models then go no further than the log's own record.
std::atomic<void (*)(std::shared_ptr<MnsMacroHistoryViewModel>)> g_sink{nullptr};

LogState& logState() {
    static LogState* s = new LogState;  // used by detached threads until the process ends
    return *s;
}

std::shared_ptr<MnsMacroHistoryInfo> infoOf(const MnsLogEntry& e) {
    auto info = std::make_shared<MnsMacroHistoryInfo>();
    info->timestamp = e.time;
    info->activity = e.activity;
    info->source = e.source;
    info->status = e.status;
    info->success = e.success;
    return info;
}

// The log's own record is updated before the sink runs, so a sink that asks for the current model
// already gets the new one.
void publishModel(std::shared_ptr<MnsMacroHistoryViewModel> model) {
    logState().model = model;
    if (auto sink = g_sink.load()) sink(std::move(model));
}

// The entries come newest first, so appending each one keeps that order in the rows.
std::shared_ptr<MnsMacroHistoryViewModel> modelOf(const std::vector<MnsLogEntry>& entries) {
    auto model = std::make_shared<MnsMacroHistoryViewModel>();
    for (const MnsLogEntry& e : entries) model->insertEntry(infoOf(e), -1);
    return model;
}

// "yyyyMMddTHHmmss" read by hand: QDateTime::fromString with a format costs tens
// of microseconds (the local zone is looked up again for every call), and the
// whole file is read under the lock every player takes.
bool readFileTime(const QString& text, QDate* date, QTime* time) {
    // The exact length keeps the fixed offsets below inside the string.
    if (text.size() != 15 || text[8] != QLatin1Char('T')) return false;
    int v[6] = {};
    const int starts[6] = {0, 4, 6, 9, 11, 13}, lengths[6] = {4, 2, 2, 2, 2, 2};
    // Each field is built digit by digit: "20240131T094500" gives 2024, 1, 31, 9, 45, 0.
    for (int f = 0; f < 6; ++f)
        for (int i = starts[f]; i < starts[f] + lengths[f]; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9') return false;
            v[f] = v[f] * 10 + (c - u'0');
        }
    *date = QDate(v[0], v[1], v[2]);
    *time = QTime(v[3], v[4], v[5]);
    // Digits in the right places can still be no date: "20240230T094500" is refused here. The
    // outputs have been written by then, so they mean something only when this is true.
    return date->isValid() && time->isValid();
}

QDateTime fileTime(const QString& text) {
    QDate date;
    QTime time;
    return readFileTime(text, &date, &time) ? QDateTime(date, time) : QDateTime();
}

QJsonArray normalizedLogs(const QJsonValue& logs) {
    QJsonArray out;
    if (!logs.isArray()) return out;
    for (const QJsonValue& element : logs.toArray()) {
        // Tested before the append, so exactly 100 entries pass without a warning and the 101st
        // stops the loop.
        if (out.size() >= MnsMacroHistoryViewModel::kMaxRows) {
            XLOGW(kLogModule, "%s: more than %d entries; the oldest are dropped", "mnsParseMacroLogs",
                  MnsMacroHistoryViewModel::kMaxRows);
            break;
        }
        out.append(mnsNormalizedMacroLogJson(element));
    }
    return out;
}

// Reads the file into `root`; false when it exists but cannot be read. A file
// that does not parse as an object reads as an empty object.
bool readLog(const QString& path, bool* exists, QJsonObject* root) {
    *exists = QFile::exists(path);
    // A missing file counts as a successful read with `root` left empty, which lets the first
    // write go on and create the file.
    if (!*exists) return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Kept apart from an empty result: the writer gives up on false instead of replacing a
        // file whose contents it could not see.
        XLOGFE(kLogModule, "{}: cannot read {}: {}", "mnsReadMacroLogs", path.toStdString(),
               file.errorString().toStdString());
        return false;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        XLOGFW(kLogModule, "{}: {} is not a JSON object; read as empty", "mnsReadMacroLogs", path.toStdString());
    *root = doc.object();
    return true;
}

// Tells whether the file's list is to be used. Null counts as absent, but a value of another type
// counts as present: with "Logs": 5 the list is taken from the file and is empty.
bool holdsLogs(const QJsonObject& root) {
    const QJsonValue logs = root.value(QLatin1String("Logs"));
    return !logs.isUndefined() && !logs.isNull();
}

void tellOtherInstances(bool skipShuttingDown) {
    for (const auto& [instance, state] : mnsInstanceStates()) {
        // A player that runs but has not told its state yet (0) reloads too: it may
        // have read the file before this entry (the start entry of a second player
        // is written before the first one answers its start).
        if (state != CSM_STATE_RUNNING && state != CSM_STATE_STARTING && state != CSM_STATE_READY) continue;
        if (skipShuttingDown && plrIsInstanceInShutdownListMns(instance)) continue;
        IpcClient client;
        // An instance that cannot be reached is passed over; the entry is already in the file, so
        // its next load finds it.
        if (client.ipcClientInit(utlGetObjectName("plr_" + instance)) == 0) plrMnsOnMacroLogsChangedRpc(&client);
    }
}

}  // namespace

std::string mnsMacroLogPath() { return utlPathToUtf8(mnsMacroFolder() / "MacroLogs.json"); }

// The lock needs a file of its own because each commit replaces the log by a rename. A lock on the
// log itself would stay with the replaced file, and the next process would lock a different one.
std::string mnsMacroLogLockPath() { return utlPathToUtf8(mnsMacroFolder() / "MacroLogs.json.lock"); }

MnsLogLock::~MnsLogLock() { release(); }

// Polls with non-blocking attempts until the time is up, since a blocking flock has no time-out.
// At least one attempt is made, even with a time-out of 0. `fd_` is set on success alone, so
// held() stays false after a failure.
bool MnsLogLock::acquire(const std::string& path, int timeoutMs) {
    // One object holds one descriptor; a lock it already has is given up first.
    release();
    // O_CLOEXEC keeps the descriptor out of programs started meanwhile, which could otherwise hold
    // the lock after this process died. O_NOFOLLOW makes the open fail if the path is a symbolic
    // link.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        XLOGFE(kLogModule, "{}: cannot open the lock file {}: {}", "mnsLogLock", path, std::strerror(errno));
        return false;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    auto pause = std::chrono::microseconds(200);
    for (;;) {
        // flock belongs to the open file description, and every acquire opens its own, so two
        // threads of one process exclude each other just as two processes do.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return true;
        }
        // Saved at once, because later calls may change errno. An interrupted attempt is retried
        // like a busy one.
        const int err = errno;
        if (err != EWOULDBLOCK && err != EINTR) {
            XLOGFE(kLogModule, "{}: cannot lock {}: {}", "mnsLogLock", path, std::strerror(err));
            break;
        }
        if (std::chrono::steady_clock::now() >= end) {
            XLOGFE(kLogModule, "{}: {} still held after {} ms", "mnsLogLock", path, timeoutMs);
            break;
        }
        std::this_thread::sleep_for(pause);
        // The pauses run 200, 400, 800, 1600, 3200, 6400 and then 10000 microseconds: a short hold
        // is noticed quickly, a long one costs little CPU.
        pause = std::min(pause * 2, std::chrono::microseconds(10000));
    }
    ::close(fd);
    return false;
}

// Can be called repeatedly; without a lock it does nothing. The lock file stays on disk, since
// deleting it could leave a waiter locking the deleted file while another process locks a new one.
void MnsLogLock::release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

std::vector<MnsLogEntry> mnsParseMacroLogs(const QJsonValue& logs) {
    std::vector<MnsLogEntry> out;
    if (!logs.isArray()) return out;
    for (const QJsonValue& element : logs.toArray()) {
        if (int(out.size()) >= MnsMacroHistoryViewModel::kMaxRows) {
            XLOGW(kLogModule, "%s: more than %d entries; the oldest are dropped", "mnsParseMacroLogs",
                  MnsMacroHistoryViewModel::kMaxRows);
            break;
        }
        // An element that is not an object becomes an empty one, so it still yields an entry, with
        // an invalid time and default fields.
        const QJsonObject o = element.toObject();
        MnsLogEntry e;
        e.time = fileTime(o.value(QLatin1String("Timestamp")).toString());
        e.activity = o.value(QLatin1String("Activity")).toString();
        e.source = o.value(QLatin1String("Source")).toString();
        const QJsonValue status = o.value(QLatin1String("Status"));
        // toInt gives 0 for a fraction such as 2.5. The range is not checked here: 7 stays 7.
        e.status = status.isDouble() ? status.toInt() : 0;
        e.success = o.value(QLatin1String("Success")).toBool(false);
        out.push_back(std::move(e));
    }
    return out;
}

QJsonObject mnsMacroLogJson(const MnsLogEntry& e) {
    QJsonObject o;
    // An invalid time is stored as an empty string, which reads back as invalid. The format ends
    // at seconds, so milliseconds are lost.
    o.insert(QLatin1String("Timestamp"), e.time.isValid() ? e.time.toString(kFileTime) : QString());
    o.insert(QLatin1String("Activity"), e.activity);
    o.insert(QLatin1String("Source"), e.source);
    o.insert(QLatin1String("Status"), e.status);
    o.insert(QLatin1String("Success"), e.success);
    return o;
}

// Must apply the same defaults as mnsParseMacroLogs followed by mnsMacroLogJson; a field added to
// one belongs in the others. Building a new object drops members the log does not know.
QJsonObject mnsNormalizedMacroLogJson(const QJsonValue& element) {
    const QJsonObject o = element.toObject();
    QJsonObject n;
    const QString stamp = o.value(QLatin1String("Timestamp")).toString();
    QDate date;
    QTime time;
    // The stamp is checked but kept as text, so a local time skipped by a clock change is not
    // shifted.
    n.insert(QLatin1String("Timestamp"), readFileTime(stamp, &date, &time) ? stamp : QString());
    n.insert(QLatin1String("Activity"), o.value(QLatin1String("Activity")).toString());
    n.insert(QLatin1String("Source"), o.value(QLatin1String("Source")).toString());
    const QJsonValue status = o.value(QLatin1String("Status"));
    n.insert(QLatin1String("Status"), status.isDouble() ? status.toInt() : 0);
    n.insert(QLatin1String("Success"), o.value(QLatin1String("Success")).toBool(false));
    return n;
}

// Reading, changing and replacing the file happen under one hold of the lock; otherwise two
// instances could start from the same list and one entry would be lost. A failed commit still
// returns true: the entry is published in this process, but the other instances are not told.
bool mnsWriteMacroLog(const MnsLogEntry& entry, bool skipShuttingDown, MnsLogWrite* out) {
    std::error_code ec;
    // The error is not looked at here: without the folder, opening the lock file fails and is
    // logged.
    std::filesystem::create_directory(mnsMacroFolder(), ec);
    MnsLogLock lock;
    if (!lock.acquire(mnsMacroLogLockPath(), kMnsLogLockTimeoutMs)) {
        XLOGFE(kLogModule, "{}: macro log busy; entry not written: {} {} status {} success {}", "mnsLogMacroEvent",
               entry.activity.toStdString(), entry.source.toStdString(), entry.status, int(entry.success));
        return false;
    }
    const QString path = QString::fromStdString(mnsMacroLogPath());
    bool exists = false;
    QJsonObject root;
    if (!readLog(path, &exists, &root)) return false;
    const bool fromFile = holdsLogs(root);
    LogState& s = logState();
    QJsonArray entries;
    if (fromFile) {
        entries = normalizedLogs(root.value(QLatin1String("Logs")));
    } else {
        std::lock_guard guard(s.mutex);
        // No usable list in the file, for instance because it was deleted: the last published
        // entries are written back with the new one.
        entries = s.published;
    }
    // The newest goes in front, so trimming from the end drops the oldest: 100 entries become 101,
    // then 100 again.
    entries.prepend(mnsMacroLogJson(entry));
    while (entries.size() > MnsMacroHistoryViewModel::kMaxRows) entries.removeLast();
    // Other members of the root object are written back unchanged.
    root.insert(QLatin1String("Logs"), entries);

    bool written = false;
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves the
    // old log in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        XLOGFE(kLogModule, "Failed in file open : {}", file.errorString().toStdString());
        return false;
    }
    file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    if (file.commit())
        written = true;
    else
        XLOGFE(kLogModule, "{}: Failed to commit changes to file: err {}", "mnsLogMacroEvent",
               file.errorString().toStdString());
    {
        // Also done after a failed commit, so a later write that finds no list in the file still
        // includes this entry.
        std::lock_guard guard(s.mutex);
        s.published = entries;
    }
    lock.release();
    // The peers reload under the lock: told once it is free.
    if (written) tellOtherInstances(skipShuttingDown);
    out->fromFile = fromFile;
    out->entries = std::move(entries);
    return true;
}

// Meant for the thread that did the file work: the model is touched only in the queued lambda,
// which runs on the application's thread.
void mnsPublishMacroLogEntry(const MnsLogEntry& entry, MnsLogWrite write) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;
    // The new entry is taken out because the lambda inserts it again at row 0; left in, it would
    // show twice. With 100 entries written, 99 fill the new model and the insert makes 100.
    if (write.fromFile)
        write.entries.removeFirst();  // the file's, without the new one
    else
        write.entries = QJsonArray();
    auto publish = [fromFile = write.fromFile, entry, fileEntries = std::move(write.entries)] {
        // Without a file list the current model is kept and just gains a row. If there is none
        // yet, `fileEntries` is empty and an empty model is published, so the insert below has a
        // target.
        if (fromFile || !logState().model) publishModel(modelOf(mnsParseMacroLogs(fileEntries)));
        logState().model->insertEntry(infoOf(entry), 0);
    };
    QMetaObject::invokeMethod(app, xplHandedOff(std::move(publish)), Qt::QueuedConnection);
}

// Whatever goes wrong, a model is published: with no folder, a lock time-out or an unreadable file
// it is empty, and so is `published`.
void mnsLoadMacroLogs() {
    XPL_ASSERT_GUI_THREAD();
    auto model = std::make_shared<MnsMacroHistoryViewModel>();
    QJsonArray entries;
    std::error_code ec;
    // Without the folder there is no file to read (and no lock file to make).
    if (std::filesystem::is_directory(mnsMacroFolder(), ec)) {
        // The lock ends with this block, so writers do not wait while the model is built.
        MnsLogLock lock;
        if (lock.acquire(mnsMacroLogLockPath(), kMnsLogLockTimeoutMs)) {
            bool exists = false;
            QJsonObject root;
            if (readLog(QString::fromStdString(mnsMacroLogPath()), &exists, &root) && holdsLogs(root))
                entries = normalizedLogs(root.value(QLatin1String("Logs")));
        }
    }
    for (const MnsLogEntry& e : mnsParseMacroLogs(entries)) model->insertEntry(infoOf(e), -1);
    {
        std::lock_guard guard(logState().mutex);
        logState().published = entries;
    }
    publishModel(std::move(model));
}

std::shared_ptr<MnsMacroHistoryViewModel> mnsMacroHistoryViewModel() { return logState().model; }

// Queued, so the calling thread neither waits for the file lock nor touches the model.
void mnsOnMacroLogsChanged() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;
    // The new history model reaches an open window through its change signal.
    QMetaObject::invokeMethod(
        app, [] { mnsLoadMacroLogs(); }, Qt::QueuedConnection);
}

std::vector<std::pair<std::string, int>> mnsInstanceStates() {
    {
        // A test's function runs with this mutex held, so it must not call
        // mnsSetInstanceStatesForTest, which would deadlock. The block ends before csm is asked.
        std::lock_guard lock(statesHook().mutex);
        if (statesHook().states) return statesHook().states();
    }
    return csmGetInstanceStates();
}

// An empty function brings csm's own states back.
void mnsSetInstanceStatesForTest(std::function<std::vector<std::pair<std::string, int>>()> states) {
    std::lock_guard lock(statesHook().mutex);
    statesHook().states = std::move(states);
}

// Applies to models published from now on; the current one is not passed along. Null switches the
// sink off.
void mnsSetMacroHistoryViewModelSink(void (*sink)(std::shared_ptr<MnsMacroHistoryViewModel>)) { g_sink = sink; }

std::vector<MnsLogEntry> mnsPublishedMacroLogsForTest() {
    std::lock_guard guard(logState().mutex);
    return mnsParseMacroLogs(logState().published);
}

// Leaves the sink and the states hook as they are. The model is dropped outside the mutex, so this
// belongs on the GUI thread.
void mnsResetMacroLogsForTest() {
    {
        std::lock_guard guard(logState().mutex);
        logState().published = QJsonArray();
    }
    logState().model.reset();
}
