// Scheduled macros: the schedules of this instance (the list of the scheduler
// window, stored in "<instance>_scheduleMacro.json" in the macro folder) and
// the schedule thread, which sleeps on the wall clock until the earliest due
// occurrence and then plays its macro as a click on play would (source
// "schedule"). Times are milliseconds since 1970 UTC.
#pragma once

#include <QAbstractListModel>
#include <QSortFilterProxyModel>
#include <QString>

#include <boost/json/object.hpp>

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <random>
#include <string>
#include <vector>

// One schedule, or one queued occurrence of it. The name and the deleted flag
// are shared by a list entry and all its occurrences: a rename reaches the
// queue, and a removal drops the queued occurrences without searching.
struct MnsScheduleMacro {
    MnsScheduleMacro(int id, std::shared_ptr<QString> name, int64_t start, int64_t repeat,
                     std::shared_ptr<bool> deleted);
    boost::json::object toJson() const;

    bool isNew = false;  // created in the window since the list was built; not stored
    int scheduleMacroId = 0;
    std::shared_ptr<QString> macroName;  // written under scheduleMutex
    int64_t mSecsFromEpochUTCStartTime = 0;
    int64_t mSecsFromEpochUTCNextPlayTime = 0;  // shown in the window; never stored
    int64_t mSecsRepeatTime = 0;                // 0 or less: runs once
    std::shared_ptr<bool> isDeleted;            // under scheduleMutex
};

using MnsScheduleMacroPtr = std::shared_ptr<MnsScheduleMacro>;

// The first occurrence strictly after now of a start that is not in the future.
int64_t mnsNextOccurrence(int64_t start, int64_t repeat, int64_t now);
// The wall clock in whole milliseconds.
int64_t mnsWallClockMs();

// The list of schedules in insertion order. Roles from 0. GUI thread.
class MnsScheduleMacroListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int pCount READ pCount NOTIFY countChanged)

public:
    enum Role { IsNew, ScheduleMacroId, MacroName, StartTime, NextPlayTime, RepeatTime };

    explicit MnsScheduleMacroListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    int pCount() const { return static_cast<int>(rows_.size()); }
    // Appends the row and queues the schedule.
    void appendScheduleMacro(MnsScheduleMacroPtr entry);
    MnsScheduleMacroPtr takeScheduleMacro(int row);
    // The row of the id; the row count when none has it.
    int indexOf(int scheduleMacroId) const;
    // Exact names; the file is written even when no row matched.
    void renameMacro(const QString& oldName, const QString& newName);
    const std::vector<MnsScheduleMacroPtr>& rows() const { return rows_; }

public slots:
    void createScheduleMacro(QString macroName, qlonglong mSecsFromEpochUTCStartTime, qlonglong mSecsRepeatTime);
    void removeScheduleMacro(int scheduleMacroId);
    void updateScheduleMacro(int scheduleMacroId, qlonglong mSecsFromEpochUTCStartTime, qlonglong mSecsRepeatTime);
    void updateNextPlayTime(int scheduleMacroId);

signals:
    void scrollToViewEnd();
    void countChanged(int count);

private:
    int newId();

    std::vector<MnsScheduleMacroPtr> rows_;
    std::mt19937_64 randomEngine_;
    std::uniform_int_distribution<int> idDistribution_{0, 2147483647};
};

// The scheduling part of the module's state; one per process, never freed.
struct MnsMacroScheduleGlobals {
    using Compare = std::function<bool(const MnsScheduleMacroPtr&, const MnsScheduleMacroPtr&)>;
    // The earliest start on top; equal starts in no defined order.
    std::priority_queue<MnsScheduleMacroPtr, std::vector<MnsScheduleMacroPtr>, Compare> scheduleQueue{
        [](const MnsScheduleMacroPtr& a, const MnsScheduleMacroPtr& b) {
            return a->mSecsFromEpochUTCStartTime > b->mSecsFromEpochUTCStartTime;
        }};
    // Guards the queue, isNotified and every isDeleted flag. Taken before the
    // module mutex, never while holding it.
    std::mutex scheduleMutex;
    std::condition_variable scheduleCondition;
    bool isNotified = false;
    // The GUI thread's; empty until the first schedule or a file at start.
    std::shared_ptr<MnsScheduleMacroListModel> scheduleListModel;
    std::shared_ptr<QSortFilterProxyModel> proxyListModel;
    // The file was there at start but could not be read: an empty list does not delete it.
    bool fileUnreadable = false;
};

extern MnsMacroScheduleGlobals* const g_mnsSchedule;

std::filesystem::path mnsScheduleFilePath();
void mnsAddScheduleMacro(MnsScheduleMacroPtr entry);
void mnsRemoveScheduleMacro(MnsScheduleMacroPtr entry, bool notifyCond);
// Writes the rows over the file, or deletes it (and drops the list) when there are none. GUI thread.
void mnsSaveScheduleMacroTofile();
// Reads the file into the list; a bad entry is skipped, an unreadable file kept. GUI thread.
void mnsLoadScheduleMacroFromFile(MnsScheduleMacroListModel& list, const std::string& instanceName);
// Creates the list and the proxy when there is none and hands them to the backend. GUI thread.
void mnsInitializeScheduleMacro();
// "schedulemacro_open" (no schedule) or "schedulemacro_create".
void mnsSendScheduleMacroStats(const std::string& eventType, const MnsScheduleMacroPtr& schedule);
// Loads this instance's file when there is one and starts the schedule thread
// (once per process). GUI thread, inside the module's start-up.
void mnsInitScheduler();
// Starts the detached schedule thread once.
void mnsStartScheduleThread();
// Every schedule of the macro leaves the list; the file is saved. GUI thread.
void mnsRemoveMacroSchedules(const QString& name);
void mnsRenameMacroSchedules(const QString& oldName, const QString& newName);

// Tests and benchmarks: a due occurrence goes to `hook` (id, name, the wall
// clock in ms when it fired) instead of the play entry; empty restores it.
void mnsSetScheduleRunHookForTest(std::function<void(int id, const std::string& name, int64_t firedMs)> hook);
