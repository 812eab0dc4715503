// The macro log shared by every instance: "MacroLogs.json" in the macro folder,
// newest entry first, at most 100, and the model of the manager's "Logs" tab.
#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// 0 Started, 1 Stopped, 2 Finished, 3 Paused, 4 Failed.
enum MnsMacroLogStatus : int {
    MNS_LOG_STARTED = 0,
    MNS_LOG_STOPPED = 1,
    MNS_LOG_FINISHED = 2,
    MNS_LOG_PAUSED = 3,
    MNS_LOG_FAILED = 4,
};

// The translated name of a status; empty outside 0-4.
QString mnsMacroLogStatusName(int status);
// The status whose translated name this is; -1 for none.
int mnsMacroLogStatusOf(const QString& name);

struct MnsMacroHistoryInfo {
    QDateTime timestamp;
    QString activity;
    QString source;
    int status = 0;
    bool success = false;
    bool oddColor = false;
};

class MnsMacroHistoryViewModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { TimestampRole = 0, ActivityRole, SourceRole, StatusRole, SuccessRole, OddColorRole };
    static constexpr int kMaxRows = 100;

    explicit MnsMacroHistoryViewModel(QObject* parent = nullptr);

    // Row -1 appends. At the cap the last row goes first; the shading is renumbered.
    void insertEntry(std::shared_ptr<MnsMacroHistoryInfo> entry, int row);
    const std::vector<std::shared_ptr<MnsMacroHistoryInfo>>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<std::shared_ptr<MnsMacroHistoryInfo>> rows_;
};

// One entry as the file holds it.
struct MnsLogEntry {
    QDateTime time;
    QString activity;
    QString source;
    int status = 0;
    bool success = false;
};

// The log file and its lock file beside it.
std::string mnsMacroLogPath();
std::string mnsMacroLogLockPath();

// The cross-process lock of the log: an exclusive flock on the lock file, so a
// holder that dies frees it with its descriptor. Waits at most `timeoutMs`.
class MnsLogLock {
public:
    MnsLogLock() = default;
    ~MnsLogLock();
    MnsLogLock(const MnsLogLock&) = delete;
    MnsLogLock& operator=(const MnsLogLock&) = delete;
    // False (logged) on time-out or when the lock file cannot be opened.
    bool acquire(const std::string& path, int timeoutMs);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};
inline constexpr int kMnsLogLockTimeoutMs = 2000;

// The entries of a "Logs" value, in file order, at most the cap (the newest
// first, so the first ones stay); a value that is not an array holds none.
std::vector<MnsLogEntry> mnsParseMacroLogs(const QJsonValue& logs);
// The entry as a "Logs" element.
QJsonObject mnsMacroLogJson(const MnsLogEntry& entry);
// A "Logs" element as reading it into an entry and writing that back makes it
// (members of the wrong type and time stamps that do not parse become their
// defaults), without the entry's local-time conversions.
QJsonObject mnsNormalizedMacroLogJson(const QJsonValue& element);

// The file work of one entry, on the caller's thread: under the lock, the
// entry goes first into the file's list (or the one last published when the
// file holds no "Logs"), the file is replaced and the running instances are
// told. False when nothing is to be published (lock, read or open failed).
struct MnsLogWrite {
    bool fromFile = false;
    QJsonArray entries;  // as written (each in its file form), the new entry first
};
bool mnsWriteMacroLog(const MnsLogEntry& entry, bool skipShuttingDown, MnsLogWrite* out);
// Queues the written entry to the GUI thread's model: into a new one filled
// with the file's entries when the write read them, else into the current one.
void mnsPublishMacroLogEntry(const MnsLogEntry& entry, MnsLogWrite write);

// Reads the log under its lock into a new model that becomes the current one
// and the backend's. GUI thread.
void mnsLoadMacroLogs();
// The current model (null before the first load). GUI thread.
std::shared_ptr<MnsMacroHistoryViewModel> mnsMacroHistoryViewModel();
// The other instances' csm states (csm's, or a test's) and, for tests, where they come from.
std::vector<std::pair<std::string, int>> mnsInstanceStates();
void mnsSetInstanceStatesForTest(std::function<std::vector<std::pair<std::string, int>>()> states);
// Where a new model goes besides the log's own record (the backend, set by mnsInit).
void mnsSetMacroHistoryViewModelSink(void (*sink)(std::shared_ptr<MnsMacroHistoryViewModel>));

// Tests: the entries the writer last published (what it writes when the file
// holds no "Logs").
std::vector<MnsLogEntry> mnsPublishedMacroLogsForTest();
void mnsResetMacroLogsForTest();
