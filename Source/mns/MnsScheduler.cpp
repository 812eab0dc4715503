/*
 * Keeps the macro schedules in a list owned by the GUI thread and plays them when due from one
 * detached thread. A change starts at the list, which alters its rows, then queues or flags
 * entries under scheduleMutex and has the file rewritten. The thread takes the earliest entry,
 * queues its next repeat, sleeps until the start or a change, and then runs the entry, drops it or
 * puts it back. It answers the list through calls posted to the GUI thread. At start-up the file
 * is loaded into list and queue before the thread begins.
 */
#include "mns/MnsScheduler.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMetaObject>

#include <boost/json.hpp>

#include <charconv>
#include <chrono>
#include <system_error>
#include <thread>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "mns/Mns.h"
#include "mns/MnsBackend.h"
#include "mns/MnsControl.h"
#include "mns/MnsGlobal.h"
#include "utl/Utl.h"
#include "utl/UtlText.h"
#include "xpl/XguiThread.h"
#include "xpl/Xjson.h"
#include "xpl/Xpl.h"

namespace json = boost::json;

namespace {
constexpr int kLogModule = XLOG_MODULE_MNS;

// Guards g_runHook, which is set on the caller's thread and read on the schedule thread.
std::mutex g_hookMutex;
std::function<void(int, const std::string&, int64_t)> g_runHook;

// Passes on the two shared pointers, not their values, so a later rename or removal of the row
// also reaches this copy. Its next play time starts out equal to the new start.
MnsScheduleMacroPtr occurrence(const MnsScheduleMacro& of, int64_t start, int64_t repeat) {
    return std::make_shared<MnsScheduleMacro>(of.scheduleMacroId, of.macroName, start, repeat, of.isDeleted);
}

// The thread never touches the list: the call runs on the GUI thread on the
// list that exists then, and nobody waits for it.
void postUpdateNextPlayTime(int id) {
    // Without an application object there is no event loop to run the call, so the update is
    // dropped.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(
        app,
        [id] {
            // The list may be gone by the time this runs: saving an empty list releases it.
            if (g_mnsSchedule->scheduleListModel) g_mnsSchedule->scheduleListModel->updateNextPlayTime(id);
        },
        Qt::QueuedConnection);
}

// The whole text must be a decimal number that fits 64 bits: "-5" passes, while "15ms", " 15" and
// an overflowing number fail. A failure such as "15ms" can still have written 15 to *out, so the
// value counts only when the result is true.
bool parseInt64(const json::string& text, int64_t* out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, *out, 10);
    return ec == std::errc() && ptr == end && !text.empty();
}

// One file object; false (logged) for a missing or ill-typed member.
bool readEntry(const json::value& element, int* id, std::string* name, int64_t* start, int64_t* repeat) {
    // The out parameters are meaningful only on true: a bad id, for one, is found after both times
    // were already written.
    const json::object* object = element.if_object();
    if (!object) {
        XLOGE(kLogModule, "%s: a schedule is not an object", "mnsLoadScheduleMacroFromFile");
        return false;
    }
    const auto text = [&](const char* key) -> const json::string* {
        const json::value* v = object->if_contains(key);
        if (!v || v->is_null()) {
            XLOGE(kLogModule, "%s: %d: json value %s: Not defined", "mnsLoadScheduleMacroFromFile", __LINE__, key);
            return nullptr;
        }
        if (!v->is_string()) {
            XLOGE(kLogModule, "%s: %d: json value %s: Invalid type %d expected %s", "mnsLoadScheduleMacroFromFile",
                  __LINE__, key, static_cast<int>(v->kind()), "String");
            return nullptr;
        }
        return &v->get_string();
    };
    // Each lookup runs only when the one before succeeded, so a bad entry logs its first bad
    // member only, and the single null check below covers all three.
    const json::string* repeatText = text("MSecsRepeatTime");
    const json::string* startText = repeatText ? text("MSecsFromEpochUTCStartTime") : nullptr;
    const json::string* nameText = startText ? text("MacroName") : nullptr;
    if (!nameText) return false;
    if (!parseInt64(*repeatText, repeat) || !parseInt64(*startText, start)) {
        XLOGE(kLogModule, "%s: a schedule's time is no decimal number", "mnsLoadScheduleMacroFromFile");
        return false;
    }
    const json::value* idValue = object->if_contains("ScheduleMacroId");
    if (!idValue || !idValue->is_int64()) {
        XLOGE(kLogModule, "%s: %d: json value %s: %s", "mnsLoadScheduleMacroFromFile", __LINE__, "ScheduleMacroId",
              idValue ? "Invalid type" : "Not defined");
        return false;
    }
    *id = static_cast<int>(idValue->get_int64());
    *name = std::string(nameText->data(), nameText->size());
    return true;
}

// Called with scheduleMutex held. The hook, or the play entry, therefore must not add or remove a
// schedule on this thread: the mutex is not recursive.
void runDue(const MnsScheduleMacro& entry) {
    std::function<void(int, const std::string&, int64_t)> hook;
    {
        // The hook is copied out and called without g_hookMutex, so a hook may replace itself
        // without blocking on that mutex.
        std::lock_guard lock(g_hookMutex);
        hook = g_runHook;
    }
    const std::string name = entry.macroName->toStdString();
    if (hook)
        hook(entry.scheduleMacroId, name, mnsWallClockMs());
    else
        mnsOnMacroPlayClick(name, 1);
}

// Holds scheduleMutex except during its two waits, so other threads can change the queue, the
// flags and the names only while it sleeps. Entries are handled one at a time, from the earliest
// start on.
[[noreturn]] void scheduleThread() {
    MnsMacroScheduleGlobals& s = *g_mnsSchedule;
    for (;;) {
        XLOGI(kLogModule, "ScheduleMacro: start");
        std::unique_lock lock(s.scheduleMutex);
        // The predicate looks at the queue and not at isNotified, so entries queued before the
        // thread started are picked up without a new notification.
        s.scheduleCondition.wait(lock, [&] { return !s.scheduleQueue.empty(); });
        XLOGI(kLogModule, "ScheduleMacro: entry received");
        while (!s.scheduleQueue.empty()) {
            MnsScheduleMacroPtr e = s.scheduleQueue.top();
            s.scheduleQueue.pop();
            const int id = e->scheduleMacroId;
            XLOGFI(kLogModule, "ScheduleMacro: entry picked id: {}", id);
            // Removal leaves entries in the queue and only sets the shared flag; they are
            // discarded here. The check comes before the repeat is pushed, which ends the whole
            // series.
            if (*e->isDeleted) {
                XLOGFI(kLogModule, "ScheduleMacro: entry already deleted id: {}", id);
                continue;
            }
            // The next occurrence goes in before the fate of this one is known, so a series
            // continues whether this one is missed, interrupted or played.
            if (e->mSecsRepeatTime > 0) {
                XLOGI(kLogModule, "ScheduleMacro: repeat entry pushed");
                s.scheduleQueue.push(
                    occurrence(*e, e->mSecsFromEpochUTCStartTime + e->mSecsRepeatTime, e->mSecsRepeatTime));
            }
            const int64_t now = mnsWallClockMs();
            const int64_t start = e->mSecsFromEpochUTCStartTime;
            // A start that has passed is logged and not played late. With start 5000, repeat 1000
            // and now 7500, the entries 5000, 6000 and 7000 are each logged as missed and each
            // push their successor, until 8000 is waited for.
            if (start <= now) {
                XLOGFI(kLogModule, "ScheduleMacro: time passed execution failed id: {}", id);
                mnsLogMacroEvent(QDateTime::fromMSecsSinceEpoch(start), e->macroName->toStdString(),
                                 confGetInstanceString("display_name"), 4, false, false);
                postUpdateNextPlayTime(id);
                continue;
            }
            XLOGFI(kLogModule, "ScheduleMacro: wait started id: {}, macroStartTime: {}, currentTime: {}", id, start,
                   now);
            // Cleared under the lock that the wait releases, so a change made during the sleep is
            // seen, while an older notification, whose entry is already in the queue, does not cut
            // the sleep short.
            s.isNotified = false;
            const auto due = std::chrono::system_clock::time_point(std::chrono::milliseconds(start));
            // Ends at the start time or on a change; the predicate absorbs spurious wake-ups. The
            // deadline is on the system clock, the same clock the starts are compared with.
            s.scheduleCondition.wait_until(lock, due, [&] { return s.isNotified; });
            // A wait that reached its start runs it, even when a change came in as well.
            const bool interrupted = s.isNotified && mnsWallClockMs() < start;
            XLOGFI(kLogModule, "ScheduleMacro: wait finished id: {}, cv_status: {}", id,
                   interrupted ? "true" : "false");
            // Tested before the entry is put back, so one removed during the sleep is neither
            // queued again nor played.
            if (*e->isDeleted) continue;
            if (interrupted) {
                XLOGFI(kLogModule, "ScheduleMacro: wait interrupted id: {}", id);
                // Put back so that an earlier new entry can go first: while 8000 is awaited, a new
                // 7800 becomes the top. The repeat is 0 because the successor, say 9000, is
                // already queued; keeping the repeat would queue 9000 a second time.
                s.scheduleQueue.push(occurrence(*e, start, 0));
                continue;
            }
            XLOGFI(kLogModule, "ScheduleMacro: executing id: {}", id);
            runDue(*e);
            postUpdateNextPlayTime(id);
        }
    }
}

}  // namespace

// Allocated and never deleted because the detached thread may still use it while the process runs
// its static destructors.
MnsMacroScheduleGlobals* const g_mnsSchedule = new MnsMacroScheduleGlobals;

// Name and flag must not be null: both are dereferenced without a check. The next play time begins
// as the start, and updateNextPlayTime moves it on for a repeating schedule whose start has
// passed.
MnsScheduleMacro::MnsScheduleMacro(int id, std::shared_ptr<QString> name, int64_t start, int64_t repeat,
                                   std::shared_ptr<bool> deleted)
    : scheduleMacroId(id),
      macroName(std::move(name)),
      mSecsFromEpochUTCStartTime(start),
      mSecsFromEpochUTCNextPlayTime(start),
      mSecsRepeatTime(repeat),
      isDeleted(std::move(deleted)) {}

json::object MnsScheduleMacro::toJson() const {
    json::object o;
    o["ScheduleMacroId"] = scheduleMacroId;
    o["MacroName"] = macroName->toStdString();
    // Times are written as strings and the id as a number, the types readEntry insists on; a time
    // stored as a number would be refused on the next load.
    o["MSecsFromEpochUTCStartTime"] = std::to_string(mSecsFromEpochUTCStartTime);
    o["MSecsRepeatTime"] = std::to_string(mSecsRepeatTime);
    return o;
}

// Requires repeat >= 1, since it divides by it, and start <= now. With start 1000, repeat 300 and
// now 1700, the distance is 700, the remainder 100 and the gap 200, giving 1900. At now 1600 the
// remainder is 0 and the gap a full 300, so the result is again 1900 and never now itself.
int64_t mnsNextOccurrence(int64_t start, int64_t repeat, int64_t now) {
    // now + the rest of the current period, in unsigned steps: a file's start far in the past
    // cannot wrap the distance, and a time past the range is the range's end (never).
    const uint64_t distance = uint64_t(now) - uint64_t(start);
    const int64_t gap = repeat - int64_t(distance % uint64_t(repeat));
    return now > INT64_MAX - gap ? INT64_MAX : now + gap;
}

int64_t mnsWallClockMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// --- The list.

MnsScheduleMacroListModel::MnsScheduleMacroListModel(QObject* parent)
    : QAbstractListModel(parent), randomEngine_(std::random_device{}()) {}

// A valid parent is a row of this flat list, and rows have no children.
int MnsScheduleMacroListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : pCount(); }

QVariant MnsScheduleMacroListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= pCount()) return {};
    const MnsScheduleMacro& e = *rows_[static_cast<size_t>(index.row())];
    switch (role) {
        case IsNew: return e.isNew;
        case ScheduleMacroId: return e.scheduleMacroId;
        case MacroName: return *e.macroName;
        // Where int64_t is long, QVariant has no constructor for it; the cast selects the
        // qlonglong one.
        case StartTime: return qlonglong(e.mSecsFromEpochUTCStartTime);
        case NextPlayTime: return qlonglong(e.mSecsFromEpochUTCNextPlayTime);
        case RepeatTime: return qlonglong(e.mSecsRepeatTime);
        default: return {};
    }
}

bool MnsScheduleMacroListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (index.isValid() && index.row() < pCount()) {
        MnsScheduleMacro& e = *rows_[static_cast<size_t>(index.row())];
        // The entry may sit in the queue, which the schedule thread reads under its lock.
        std::lock_guard lock(g_mnsSchedule->scheduleMutex);
        switch (role) {
            case IsNew: e.isNew = value.toBool(); break;
            case ScheduleMacroId: e.scheduleMacroId = value.toInt(); break;
            // Written through the shared pointer, so occurrences already queued play under the new
            // name too.
            case MacroName: *e.macroName = value.toString(); break;
            case StartTime: e.mSecsFromEpochUTCStartTime = value.toLongLong(); break;
            case NextPlayTime: e.mSecsFromEpochUTCNextPlayTime = value.toLongLong(); break;
            case RepeatTime: e.mSecsRepeatTime = value.toLongLong(); break;
            default: break;
        }
    }
    emit dataChanged(index, index, {role});
    return true;
}

Qt::ItemFlags MnsScheduleMacroListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEditable : Qt::NoItemFlags;
}

// The role numbers start at 0 and overlap Qt's own, so a request for Qt::DisplayRole is answered
// with isNew. Delegates reach the values by these names.
QHash<int, QByteArray> MnsScheduleMacroListModel::roleNames() const {
    return {{IsNew, "isNew"},
            {ScheduleMacroId, "scheduleMacroId"},
            {MacroName, "macroName"},
            {StartTime, "mSecsFromEpochUTCStartTime"},
            {NextPlayTime, "mSecsFromEpochUTCNextPlayTime"},
            {RepeatTime, "mSecsRepeatTime"}};
}

int MnsScheduleMacroListModel::newId() {
    // A drawn id already in use is drawn again: the id is the key of the row.
    for (;;) {
        const int id = idDistribution_(randomEngine_);
        // indexOf answers the row count for an unknown id, so equality means the id is free.
        if (indexOf(id) == pCount()) return id;
    }
}

void MnsScheduleMacroListModel::appendScheduleMacro(MnsScheduleMacroPtr entry) {
    const int row = pCount();
    beginInsertRows(QModelIndex(), row, row);
    // The row must exist before the entry is queued: for a repeating schedule with a past start,
    // mnsAddScheduleMacro comes back to updateNextPlayTime, which looks the row up by id.
    rows_.push_back(entry);
    endInsertRows();
    emit countChanged(pCount());
    emit scrollToViewEnd();
    mnsAddScheduleMacro(std::move(entry));
}

// Only the row goes; the caller must still pass the entry to mnsRemoveScheduleMacro or it stays
// due. A row out of range gives null, which includes the row count that indexOf returns for an
// unknown id.
MnsScheduleMacroPtr MnsScheduleMacroListModel::takeScheduleMacro(int row) {
    if (row < 0 || row >= pCount()) return nullptr;
    beginRemoveRows(QModelIndex(), row, row);
    MnsScheduleMacroPtr entry = rows_[static_cast<size_t>(row)];
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
    emit countChanged(pCount());
    return entry;
}

int MnsScheduleMacroListModel::indexOf(int scheduleMacroId) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i]->scheduleMacroId == scheduleMacroId) return static_cast<int>(i);
    return pCount();
}

void MnsScheduleMacroListModel::createScheduleMacro(QString macroName, qlonglong start, qlonglong repeat) {
    XPL_ASSERT_GUI_THREAD();
    auto entry = std::make_shared<MnsScheduleMacro>(newId(), std::make_shared<QString>(macroName), start, repeat,
                                                    std::make_shared<bool>(false));
    // Set before the row is inserted, so that a view reading it on insertion already sees it as
    // new.
    entry->isNew = true;
    appendScheduleMacro(entry);
    mnsSaveScheduleMacroTofile();
    mnsSendScheduleMacroStats("schedulemacro_create", entry);
}

void MnsScheduleMacroListModel::removeScheduleMacro(int scheduleMacroId) {
    XPL_ASSERT_GUI_THREAD();
    MnsScheduleMacroPtr entry = takeScheduleMacro(indexOf(scheduleMacroId));
    if (!entry) return;
    mnsRemoveScheduleMacro(entry, true);
    // When this was the last row, the save releases this list from the globals; its destruction is
    // posted to the event loop, so the object outlives this call.
    mnsSaveScheduleMacroTofile();
}

// The replacement shares the name with the old entry but has its own deleted flag. With a shared
// flag, retiring the old entry would cancel the new one as well.
void MnsScheduleMacroListModel::updateScheduleMacro(int scheduleMacroId, qlonglong start, qlonglong repeat) {
    XPL_ASSERT_GUI_THREAD();
    const int row = indexOf(scheduleMacroId);
    if (row == pCount()) return;
    MnsScheduleMacroPtr old = rows_[static_cast<size_t>(row)];
    // A queued entry is never changed in place: the row gets a new one.
    auto entry = std::make_shared<MnsScheduleMacro>(old->scheduleMacroId, old->macroName, start, repeat,
                                                    std::make_shared<bool>(false));
    // The row is replaced before the new entry is queued, because queueing may update the next
    // play time of whatever entry the row holds.
    rows_[static_cast<size_t>(row)] = entry;
    emit dataChanged(index(row), index(row));
    // No wake-up here, as adding the new entry normally gives one. If that queues nothing (a past
    // start without repeat), a thread sleeping on the old entry sleeps on until its start and then
    // drops it by the flag.
    mnsRemoveScheduleMacro(old, false);
    mnsAddScheduleMacro(entry);
    mnsSaveScheduleMacroTofile();
}

void MnsScheduleMacroListModel::updateNextPlayTime(int scheduleMacroId) {
    const int row = indexOf(scheduleMacroId);
    // A call posted by the schedule thread can arrive after its row was removed.
    if (row == pCount()) return;
    MnsScheduleMacro& e = *rows_[static_cast<size_t>(row)];
    const int64_t now = mnsWallClockMs();
    // The start is left as it is and only the displayed time moves. A daily schedule (86400000)
    // that began three and a half days ago shows a time half a day ahead. A future start or a
    // one-time schedule keeps its value.
    if (e.mSecsFromEpochUTCStartTime <= now && e.mSecsRepeatTime >= 1)
        e.mSecsFromEpochUTCNextPlayTime = mnsNextOccurrence(e.mSecsFromEpochUTCStartTime, e.mSecsRepeatTime, now);
    // Sent even when the time is unchanged; the sorted proxy reorders its rows on this signal.
    emit dataChanged(index(row), index(row));
}

void MnsScheduleMacroListModel::renameMacro(const QString& oldName, const QString& newName) {
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (*rows_[i]->macroName != oldName) continue;
        {
            // The schedule thread reads names with this mutex held, so the write needs it. The
            // comparison above does not, since that thread never writes a name.
            std::lock_guard lock(g_mnsSchedule->scheduleMutex);
            *rows_[i]->macroName = newName;
        }
        // Emitted after the lock is released: a slot that called setData would otherwise lock the
        // same mutex twice.
        emit dataChanged(index(int(i)), index(int(i)));
    }
    mnsSaveScheduleMacroTofile();
}

// --- The queue.

void mnsAddScheduleMacro(MnsScheduleMacroPtr entry) {
    XLOGFI(kLogModule, "ScheduleMacro: {} id: {}", "mnsAddScheduleMacro", entry->scheduleMacroId);
    MnsMacroScheduleGlobals& s = *g_mnsSchedule;
    // Read now because the entry may be moved into the queue below.
    const int id = entry->scheduleMacroId;
    bool showNext = false;
    {
        std::lock_guard lock(s.scheduleMutex);
        const int64_t now = mnsWallClockMs();
        const int64_t start = entry->mSecsFromEpochUTCStartTime;
        if (start <= now) {
            // A one-time schedule whose start has passed is not queued and wakes nobody; its row
            // stays in the list.
            if (entry->mSecsRepeatTime < 1) return;
            // A copy is queued, so the row, and with it the file, keeps the original start. With
            // start 1000, repeat 300 and now 1700, the queue gets 1900 while the row still says
            // 1000.
            s.scheduleQueue.push(
                occurrence(*entry, mnsNextOccurrence(start, entry->mSecsRepeatTime, now), entry->mSecsRepeatTime));
            showNext = true;
        } else {
            // Here the queue and the list row share one object, which is why updateScheduleMacro
            // replaces an entry and does not edit it.
            s.scheduleQueue.push(std::move(entry));
        }
        // Flag and queue change under the same lock, so the sleeping thread cannot see one without
        // the other.
        s.isNotified = true;
        s.scheduleCondition.notify_all();
    }
    // The list's own signals run outside the schedule lock.
    if (!showNext) return;
    // The list belongs to the GUI thread; from elsewhere the update is posted to it.
    if (!xplIsGuiThread())
        postUpdateNextPlayTime(id);
    else if (s.scheduleListModel)
        s.scheduleListModel->updateNextPlayTime(id);
}

// Sets the flag shared by the entry and its queued occurrences and leaves the queue alone. Pass
// false for notifyCond when the caller wakes the thread itself afterwards; without a wake-up, a
// sleep on this entry lasts until its start.
void mnsRemoveScheduleMacro(MnsScheduleMacroPtr entry, bool notifyCond) {
    XLOGFI(kLogModule, "ScheduleMacro: {} id: {}, notifyCond: {}", "mnsRemoveScheduleMacro", entry->scheduleMacroId,
           notifyCond ? "true" : "false");
    MnsMacroScheduleGlobals& s = *g_mnsSchedule;
    std::lock_guard lock(s.scheduleMutex);
    *entry->isDeleted = true;
    if (notifyCond) {
        s.isNotified = true;
        s.scheduleCondition.notify_all();
    }
}

// --- The file.

std::filesystem::path mnsScheduleFilePath() { return mnsMacroFolder() / (g_mns->instanceName + "_scheduleMacro.json"); }

void mnsSaveScheduleMacroTofile() {
    XPL_ASSERT_GUI_THREAD();
    MnsMacroScheduleGlobals& s = *g_mnsSchedule;
    // No list means nothing was loaded or created, so an existing file is left untouched.
    if (!s.scheduleListModel) return;
    XLOGI(kLogModule, "mnsSaveScheduleMacroTofile");
    const std::filesystem::path folder = mnsMacroFolder();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec) && !std::filesystem::create_directory(folder, ec)) {
        XLOGE(kLogModule, "Unable to create directory %s", utlPathToUtf8(folder).c_str());
        return;
    }
    json::array rows;
    for (const MnsScheduleMacroPtr& e : s.scheduleListModel->rows()) rows.push_back(e->toJson());
    const std::filesystem::path path = mnsScheduleFilePath();
    if (rows.empty()) {
        // The list and the proxy go once the call on the list has returned to the event loop.
        auto list = std::move(s.scheduleListModel);
        // The proxy refers to the list by raw pointer, so it must be destroyed first. The posted
        // call resets them in that order, and without an application the reverse order of these
        // two locals does the same.
        auto proxy = std::move(s.proxyListModel);
        if (g_mns->backend) {
            g_mns->backend->setMacroScheduleListModel(nullptr);
            g_mns->backend->setMacroProxyScheduleListModel(nullptr);
        }
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [list = std::move(list), proxy = std::move(proxy)]() mutable { proxy.reset(), list.reset(); },
                Qt::QueuedConnection);
        // Having no rows says nothing about a file that was never understood, so it is not
        // deleted.
        if (s.fileUnreadable) {
            XLOGW(kLogModule, "%s: %s could not be read at start: kept", "mnsSaveScheduleMacroTofile",
                  utlPathToUtf8(path).c_str());
            return;
        }
        // A file that is already missing is not an error for remove and leaves ec clear.
        std::filesystem::remove(path, ec);
        if (ec)
            XLOGE(kLogModule, "%s: cannot delete %s: %s", __func__, utlPathToUtf8(path).c_str(), ec.message().c_str());
        return;
    }
    try {
        xjsonWriteToFile(rows, path);
        // The file now holds this list's rows, so a later empty list may delete it. After a failed
        // write the flag keeps its value and the rows stay in memory.
        s.fileUnreadable = false;
    } catch (const std::exception& e) {
        XLOGFW(kLogModule, "{}: Failed to commit changes to file", "mnsSaveScheduleMacroTofile");
    }
}

// Appending also queues each schedule, so loading a file twice would queue its entries twice.
void mnsLoadScheduleMacroFromFile(MnsScheduleMacroListModel& list, const std::string& instanceName) {
    const std::filesystem::path path = mnsMacroFolder() / (instanceName + "_scheduleMacro.json");
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    json::value root;
    try {
        root = xjsonReadFromFile(path);
    } catch (const std::exception&) {
        // A failed read becomes null and so ends in the same branch as a file whose root is not an
        // array.
        root = nullptr;
    }
    if (!root.is_array()) {
        XLOGE(kLogModule, "%s: %s is no array of schedules: kept, nothing loaded", "mnsLoadScheduleMacroFromFile",
              utlPathToUtf8(path).c_str());
        g_mnsSchedule->fileUnreadable = true;
        return;
    }
    for (const json::value& element : root.get_array()) {
        int id = 0;
        std::string name;
        int64_t start = 0, repeat = 0;
        // A skipped entry is not in the list, so the next successful save writes the file without
        // it.
        if (!readEntry(element, &id, &name, &start, &repeat)) continue;
        list.appendScheduleMacro(std::make_shared<MnsScheduleMacro>(
            id, std::make_shared<QString>(QString::fromStdString(name)), start, repeat, std::make_shared<bool>(false)));
    }
}

namespace {
// The list must outlive the proxy, which does not own it. Rows are sorted by next play time and
// re-sorted when that changes, so a proxy row number is not a row of the list.
std::shared_ptr<QSortFilterProxyModel> makeProxy(MnsScheduleMacroListModel* list) {
    auto proxy = std::make_shared<QSortFilterProxyModel>();
    proxy->setSourceModel(list);
    proxy->setSortRole(MnsScheduleMacroListModel::NextPlayTime);
    proxy->setDynamicSortFilter(true);
    proxy->sort(0, Qt::AscendingOrder);
    return proxy;
}
}  // namespace

void mnsInitializeScheduleMacro() {
    XPL_ASSERT_GUI_THREAD();
    MnsMacroScheduleGlobals& s = *g_mnsSchedule;
    // An existing list is kept. A new one is empty, and this path does not read the file; it also
    // serves to create a list again after a save released the empty one.
    if (s.scheduleListModel) return;
    s.scheduleListModel = std::make_shared<MnsScheduleMacroListModel>();
    s.proxyListModel = makeProxy(s.scheduleListModel.get());
    if (g_mns->backend) {
        g_mns->backend->setMacroScheduleListModel(s.scheduleListModel);
        g_mns->backend->setMacroProxyScheduleListModel(s.proxyListModel);
    }
}

void mnsSendScheduleMacroStats(const std::string& eventType, const MnsScheduleMacroPtr& schedule) {
    // Any other event name, or a creation without a schedule, sends nothing.
    if (eventType == "schedulemacro_open") {
        cldSendMacroManagerStats(eventType, confGetCurrentInstance());
    } else if (eventType == "schedulemacro_create" && schedule) {
        cldSendMacroStats(eventType, schedule->macroName->toStdString(), confGetCurrentInstance(),
                          utlFormatIsoTime(schedule->mSecsFromEpochUTCStartTime),
                          std::to_string(schedule->mSecsRepeatTime));
    }
}

void mnsInitScheduler() {
    XPL_ASSERT_GUI_THREAD();
    MnsMacroScheduleGlobals& s = *g_mnsSchedule;
    std::error_code ec;
    if (!s.scheduleListModel && std::filesystem::exists(mnsScheduleFilePath(), ec)) {
        // Installed in the globals before loading, because appending a repeating schedule with a
        // past start updates its row through the global pointer.
        s.scheduleListModel = std::make_shared<MnsScheduleMacroListModel>();
        mnsLoadScheduleMacroFromFile(*s.scheduleListModel, g_mns->instanceName);
        s.proxyListModel = makeProxy(s.scheduleListModel.get());
    }
    // Started even without a file, since schedules created later need the thread, and last, so
    // that it finds the loaded queue complete.
    mnsStartScheduleThread();
}

void mnsStartScheduleThread() {
    static std::once_flag once;
    std::call_once(once, [] { std::thread(scheduleThread).detach(); });
}

void mnsRemoveMacroSchedules(const QString& name) {
    MnsMacroScheduleGlobals& s = *g_mnsSchedule;
    if (!s.scheduleListModel) return;
    // An own reference keeps the list alive through the loop, whatever slots do in response to its
    // signals.
    const std::shared_ptr<MnsScheduleMacroListModel> list = s.scheduleListModel;
    for (int row = 0; row < list->pCount();) {
        if (*list->rows()[static_cast<size_t>(row)]->macroName != name) {
            ++row;
            continue;
        }
        // The next row slides into this place, so the index stays. With rows A, B, B, C and the
        // name B, row 1 is taken twice and then holds C.
        mnsRemoveScheduleMacro(list->takeScheduleMacro(row), false);
    }
    {
        // One wake-up after the loop serves all the removals: the thread gives up a sleep on a
        // removed entry and discards the others as it picks them.
        std::lock_guard lock(s.scheduleMutex);
        s.isNotified = true;
        s.scheduleCondition.notify_all();
    }
    mnsSaveScheduleMacroTofile();
}

void mnsRenameMacroSchedules(const QString& oldName, const QString& newName) {
    if (g_mnsSchedule->scheduleListModel) g_mnsSchedule->scheduleListModel->renameMacro(oldName, newName);
}

// Takes effect from the next due occurrence. The hook runs on the schedule thread with
// scheduleMutex held, so it must return quickly and must not add or remove schedules itself.
void mnsSetScheduleRunHookForTest(std::function<void(int, const std::string&, int64_t)> hook) {
    std::lock_guard lock(g_hookMutex);
    g_runHook = std::move(hook);
}
