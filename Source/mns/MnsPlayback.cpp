// Macro playback: one thread per run plays the recorded events at their times
// divided by the speed factor, loops, merged parts, pauses and stops; a timer
// thread ends timed runs and restarts the player for long ones.
#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

#include <pthread.h>
#include <sched.h>

#include <chrono>
#include <cmath>
#include <future>
#include <memory>
#include <set>
#include <thread>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "mns/Mns.h"
#include "mns/MnsControl.h"
#include "mns/MnsHost.h"
#include "mns/MnsMacroViewModel.h"
#include "mns/MnsMetaData.h"
#include "xpl/XguiThread.h"
#include "xpl/Xlog.h"
#include "xpl/XthrPool.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_MNS;

// These values go to mnsLogMacroEvent as plain ints, so renumbering them changes what the run log
// receives.
enum LogStatus { kStarted = 0, kStopped = 1, kFinished = 2, kPaused = 3, kFailed = 4 };

// Guards g_playHook only. The hook is copied under it and called after it is released.
std::mutex g_hookMutex;
std::function<void(const MnsInputEvent&)> g_playHook;
// Divides every wait and event time: at 10, a wait of 1 second lasts 100 ms. Atomic because the
// playback and timer threads read it while another thread may set it.
std::atomic<double> g_timeScale{1.0};

// waitRun turns this value back into a steady_clock time point for its deadline, so both must stay
// on the same clock.
int64_t nowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Seconds, or a millisecond target, in microseconds of the (test-scaled) clock.
int64_t secondsUs(int64_t seconds) { return static_cast<int64_t>(seconds * 1000000.0 / g_timeScale.load()); }
int64_t millisUs(int64_t millis) { return static_cast<int64_t>(millis * 1000.0 / g_timeScale.load()); }

// The run log's file work (a lock shared with the other players, a whole-file
// replace) takes milliseconds: one writer of its own does it, in order, so that
// a start or a resume plays its next event at once. The writer is a batch
// thread: woken by the run, it would otherwise preempt it on its own CPU and
// write the file before the run's next event.
XthrPool& runLogWriter() {
    // Built once, at the first log line. The single worker keeps entries in the order they were
    // queued, which mnsFlushMacroRunLog also relies on.
    static XthrPool* const pool = [] {
        auto* p = new XthrPool;  // never freed: its worker outlives the statics
        xthrPoolInit(p, 1);
        // Queued before the pool is handed out, so it runs ahead of the first log entry. It has to
        // run on the worker because pthread_self() names the calling thread.
        xthrPoolAddTask(p, [] {
            // SCHED_BATCH accepts only priority 0, which the zeroed struct gives.
            const sched_param param{};
            if (const int err = pthread_setschedparam(pthread_self(), SCHED_BATCH, &param); err != 0)
                XLOGW(kLogModule, "the macro log writer keeps its scheduling: err %d", err);
        });
        return p;
    }();
    return *pool;
}

// The time and display name are taken here, on the caller's thread, so an entry carries the moment
// of the event and not of the write. Callers may hold the module mutex, so this must do no more
// than queue.
void logRun(const std::string& name, int status, bool success) {
    xthrPoolAddTask(&runLogWriter(),
                    [time = QDateTime::currentDateTime(), name, source = confGetInstanceString("display_name"), status,
                     success] { mnsLogMacroEvent(time, name, source, status, success, false); });
}

// The press types are even, and the matching release is the next number: 4 is ended by 5, 12 by
// 13. playEvent and releaseHeld both depend on that pairing.
bool isButtonDown(int type) { return type == 4 || type == 6 || type == 8 || type == 10 || type == 12; }

// What the macro holds pressed: every key down and button down played without
// its up yet, released when a run is stopped.
struct Held {
    // Being in the map is what marks a key as held; the stored value is always true.
    std::map<int, bool> keys;
    std::map<int, MnsMouseEvent> buttons;  // by its down type
};

// The hook is called on a copy with the mutex released, so it may take its time or set another
// hook. If it was cleared meanwhile, the event is dropped.
void perform(const MnsInputEvent& event) {
    std::function<void(const MnsInputEvent&)> hook;
    {
        std::lock_guard lock(g_hookMutex);
        hook = g_playHook;
    }
    if (hook) hook(event);
}

// One run: its copy of the settings, what it holds, and the timer's stop flag.
struct Run {
    // Compared with g_mns->runNumber by the timer, which can outlive its run and must not touch a
    // later one.
    uint64_t number = 0;
    // Filled on the GUI thread before the threads start and only read afterwards, so they need
    // neither a lock nor the macro list.
    MnsPlaySnapshot snapshot;
    Held held;
    bool restartedByTimer = false;  // under the module mutex
};

// Set and cleared by playbackThread and null on other threads, where playEvent records nothing as
// held and playPart does not look up merged parts.
thread_local Run* t_run = nullptr;  // the playback thread's run

// Call it without the module mutex: play(false) takes that mutex itself when it mirrors the event
// to the synced peers.
void playEvent(MnsInputEvent& event) {
    bool hooked;
    {
        std::lock_guard lock(g_hookMutex);
        hooked = static_cast<bool>(g_playHook);
    }
    if (hooked)
        perform(event);
    else
        event.play(false);
    if (!t_run) return;
    Held& held = t_run->held;
    if (auto* key = dynamic_cast<MnsKeyEvent*>(&event)) {
        // Action 1 is a press. Another action removes the key, and an up without an earlier press
        // erases nothing.
        if (key->action == 1)
            held.keys[key->keyCode] = true;
        else
            held.keys.erase(key->keyCode);
    } else if (auto* mouse = dynamic_cast<MnsMouseEvent*>(&event)) {
        // A press is stored whole because its release reuses the position. Types 5 to 13 that are
        // not presses drop the entry one below (7 removes 6); types outside 4 to 13 change
        // nothing.
        if (isButtonDown(mouse->type))
            held.buttons[mouse->type] = *mouse;
        else if (mouse->type >= 5 && mouse->type <= 13 && !isButtonDown(mouse->type))
            held.buttons.erase(mouse->type - 1);
    }
}

void releaseHeld(Held& held) {
    bool hooked;
    {
        std::lock_guard lock(g_hookMutex);
        hooked = static_cast<bool>(g_playHook);
    }
    for (const auto& [key, down] : held.keys) {
        if (hooked)
            perform(MnsKeyEvent(0, key, 2));
        else
            imapHandleEventKey(UI_KEY_EVENT_RELEASE, key, 0);
    }
    for (const auto& [type, down] : held.buttons) {
        // The release happens where the button went down: a type 4 press at (100, 200) ends as
        // type 5 at (100, 200).
        MnsMouseEvent up(0, type + 1, down.x, down.y, down.delta);
        if (hooked)
            perform(up);
        else
            imapHandleEventMouse(0, up.type, static_cast<float>(up.x), static_cast<float>(up.y), up.delta);
    }
    // Emptied so that a second call releases nothing.
    held = Held{};
}

// mnsPlaybackWait bound to a run: a wait of a run that is no longer current
// ends as if stopped.
int64_t waitRun(const std::string& topName, XplLock<XplMutex>& lock, int64_t remaining, uint64_t run)
    XPL_REQUIRES(g_mns->mutex) {
    // Run 0 switches the check off. The playback thread passes 0 because no other run can start
    // before it clears runActive; the timer passes its own number.
    const auto current = [run]() XPL_REQUIRES(g_mns->mutex) { return run == 0 || g_mns->runNumber == run; };
    // The pauses add up here and are returned, so that a caller can move its schedule by the time
    // lost.
    int64_t paused = 0;
    for (;;) {
        if (g_mns->macroState == MNS_MACRO_PLAYING_PAUSED && current()) {
            // The pause began with the state: the log's file work is paused time too.
            const int64_t p0 = nowUs();
            // Only queued, so holding the mutex here costs no file work.
            logRun(topName, kPaused, true);
            while (g_mns->macroState == MNS_MACRO_PLAYING_PAUSED && current()) g_mns->cond.wait(lock);
            paused += nowUs() - p0;
            // A resume is logged as a start. A pause that ended in a stop or a newer run logs
            // nothing here.
            if (g_mns->macroState == MNS_MACRO_PLAYING && current()) logRun(topName, kStarted, true);
        }
        // Tested after the pause block, so even a wait that is already overdue sits out a pause
        // before it returns.
        if (g_mns->macroState == MNS_MACRO_STOPPED || !current() || remaining < 0) return paused;
        // Time spent waiting is taken off on every wake-up, while paused time is not. A 500 ms
        // wait paused after 200 ms still has 300 ms to go when play resumes.
        const int64_t t0 = nowUs();
        if (remaining > 0)
            g_mns->cond.wait_until(lock,
                                   std::chrono::steady_clock::time_point(std::chrono::microseconds(t0 + remaining)));
        // At least 1 microsecond is taken off, so a wait of 0 turns negative and ends on the next
        // pass instead of spinning.
        remaining -= std::max<int64_t>(nowUs() - t0, 1);
    }
}

// Reads shared state: the caller must hold g_mns->mutex.
bool stopped() { return g_mns->macroState == MNS_MACRO_STOPPED; }

// Declared ahead because playPart and mergedPlayback call each other for nested merges.
bool mergedPlayback(const QString& topName, const MnsPlayMacro& settings, double acceleration,
                    std::vector<QString>& path);

// A name without a snapshot entry goes to the single playback, which plays nothing when the event
// cache lacks it too.
bool playPart(const QString& topName, const QString& partName, double acceleration, std::vector<QString>& path) {
    if (!t_run) return mnsSingleMacroPlayback(topName, partName, acceleration);
    const auto it = t_run->snapshot.parts.find(partName);
    if (it == t_run->snapshot.parts.end()) return mnsSingleMacroPlayback(topName, partName, acceleration);
    return mergedPlayback(topName, it->second, acceleration, path);
}

// Returns false only when the run was stopped. Of a nested macro only the steps count: its own
// acceleration and loop settings are not read, and the speed comes from the caller.
bool mergedPlayback(const QString& topName, const MnsPlayMacro& settings, double acceleration,
                    std::vector<QString>& path) {
    if (settings.steps.empty()) return mnsSingleMacroPlayback(topName, settings.name, acceleration);
    // `path` holds the merged macros now being run, outermost first. A macro found in it, in
    // whatever case, would recurse without end, so it is skipped and reported as played, and the
    // run goes on.
    for (const QString& name : path)
        if (name.compare(settings.name, Qt::CaseInsensitive) == 0 || path.size() > kMnsMaxMergeDepth) {
            XLOGE(kLogModule, "%s: %s runs itself or nests too deep: skipped", __func__,
                  settings.name.toStdString().c_str());
            return true;
        }
    path.push_back(settings.name);
    const std::string top = topName.toStdString();
    for (const MnsPlayStep& step : settings.steps) {
        // Speeds multiply on the way down: a top macro at 2 with a step at 1.5 plays at 3, so an
        // event recorded at 3000 ms is due at 1000 ms.
        const double speed = acceleration * mnsSafeAcceleration(step.acceleration);
        XplLock lock(g_mns->mutex);
        // The count is tested after the parts have played, so 0 and 1 both play once, and 3 plays
        // three times with two intervals between.
        for (int j = 0;;) {
            // Released because each event takes the mutex for itself.
            lock.unlock();
            // The results can be ignored: the state stays stopped, so later parts end at their
            // first event and the checks below see the stop.
            for (const QString& name : step.macrosToRun) playPart(topName, name, speed, path);
            lock.lock();
            if (++j >= step.loopIterations) break;
            if (stopped()) {
                path.pop_back();
                return false;
            }
            // Intervals and delays are real seconds, not divided by the speed.
            waitRun(top, lock, secondsUs(step.loopInterval), 0);
        }
        if (stopped()) {
            path.pop_back();
            return false;
        }
        // This delay follows the last step as well. A stop during that one still returns true,
        // which is why playbackThread checks the state again.
        waitRun(top, lock, secondsUs(step.delayNextScript), 0);
    }
    path.pop_back();
    return true;
}

// Loads the events of every plain recording reachable from `name`. A merged macro gets no entry of
// its own, only its parts do.
void fillCache(const QString& name, const MnsPlaySnapshot& snapshot, std::set<QString>& path) {
    const std::string key = name.toStdString();
    // A recording used by several steps is loaded once.
    if (g_mns->eventCache.count(key)) return;
    const MnsPlayMacro* macro = name == snapshot.top.name ? &snapshot.top : nullptr;
    if (!macro) {
        const auto it = snapshot.parts.find(name);
        if (it == snapshot.parts.end()) return;  // no such macro: it plays as nothing
        macro = &it->second;
    }
    if (macro->steps.empty()) {
        g_mns->eventCache.emplace(key, mnsLoadMacroEvents(key));
        return;
    }
    // The names on the way down are kept in lower case, so a circle is cut however its names are
    // spelled.
    if (path.size() > kMnsMaxMergeDepth || !path.insert(name.toLower()).second) return;
    for (const MnsPlayStep& step : macro->steps)
        for (const QString& part : step.macrosToRun) fillCache(part, snapshot, path);
    // Removed on the way back up, so the size of the set measures depth and not the number of
    // merged macros visited.
    path.erase(name.toLower());
}

// Holds its own reference to the run, which stays valid if playback ends first.
void playbackTimer(std::shared_ptr<Run> run) {
    const MnsPlayMacro& s = run->snapshot.top;
    const std::string name = s.name.toStdString();
    XplLock lock(g_mns->mutex);
    // The earlier limit wins, and a tie goes to the timed end: 600 seconds against a restart after
    // 10 minutes ends the run without a restart, while a restart after 5 minutes (300 seconds)
    // comes first.
    if (s.loopType == MNS_LOOP_TILL_TIME && (!s.restartPlayer || s.loopDuration <= s.restartPlayerAfterMinutes * 60)) {
        waitRun(name, lock, secondsUs(s.loopDuration), run->number);
    } else if (s.restartPlayer) {
        // Widened before the multiplication so that a large minute count cannot overflow int.
        waitRun(name, lock, secondsUs(int64_t(s.restartPlayerAfterMinutes) * 60), run->number);
        // A run that was stopped or replaced during the wait must not restart the player.
        if (g_mns->runNumber == run->number && g_mns->macroState == MNS_MACRO_PLAYING) {
            XLOGFI(kLogModule, "{}: restarting the player after {} minutes of {}", "mnsPlaybackTimer",
                   s.restartPlayerAfterMinutes, name);
            plrRestartPlayerMns();
            // Set under the same lock as the stop below, so the playback thread sees it when it
            // decides whether to reopen the manager.
            run->restartedByTimer = true;
        }
    }
    // Ends the run through the shared state; the notify wakes the playback thread out of waitRun.
    if (g_mns->runNumber == run->number && g_mns->macroState == MNS_MACRO_PLAYING) {
        g_mns->macroState = MNS_MACRO_STOPPED;
        g_mns->cond.notify_all();
    }
}

void refreshAndSave(const QString& name, bool reload) {
    XPL_ASSERT_GUI_THREAD();
    const std::shared_ptr<MnsMacroViewModel> model = g_mns->macroViewModel;
    // The metadata changed during the run. The handler gets a copy of the macro's row, or just its
    // name when the row is gone.
    if (reload) {
        auto copy = std::make_shared<MnsMacroInfo>();
        copy->name = name;
        if (model) {
            const int row = model->rowOfName(name);
            if (row < static_cast<int>(model->rows().size()))
                copy = std::make_shared<MnsMacroInfo>(*model->rows()[row]);
        }
        mnsOnMetaDataModified(copy);
        return;
    }
    if (!model) return;
    // The save takes its snapshot of the list at the call, so the tab and the search are reset
    // before it and the earlier tab comes back after it.
    const int tab = model->pTabIndex();
    model->switchTab(0, true);
    model->searchString(QString());
    mnsSaveToMacroMetaData(nullptr);
    if (tab != 0) model->switchTab(tab, true);
}

// playOnGui has already set the playing state and runActive. This thread owns the run until it
// clears runActive as its last step.
void playbackThread(std::shared_ptr<Run> run) {
    t_run = run.get();
    const MnsPlayMacro& s = run->snapshot.top;
    const std::string name = s.name.toStdString();
    logRun(name, kStarted, true);
    const bool tillTime = s.loopType == MNS_LOOP_TILL_TIME;
    mnsInvokeRoot("fTopbarMacroControlVisibility", {true, false, tillTime});
    {
        XplLock lock(g_mns->mutex);
        g_mns->lastPressedKeyEvent.reset();
        g_mns->lastPressedMouseEvent.reset();
    }
    // Loaded before the timer starts, so reading the events does not use up a timed run's
    // duration.
    mnsLoadAllMacroEvents(name, run->snapshot);
    if (tillTime || s.restartPlayer) std::thread(playbackTimer, run).detach();

    const double acceleration = mnsSafeAcceleration(s.acceleration);
    XplLock lock(g_mns->mutex);
    bool wasStopped = false;
    for (int i = 0;;) {
        lock.unlock();
        ++i;
        if (!tillTime) mnsInvokeRoot("fTopbarMacroControlIterationUpdate", {i});
        std::vector<QString> path;
        wasStopped = !mergedPlayback(s.name, s, acceleration, path);
        lock.lock();
        // Checked again because mergedPlayback can return true after a stop during its last delay.
        if (stopped()) {
            wasStopped = true;
            break;
        }
        // Only a run with a loop count leaves the loop here, before the interval, so no wait
        // follows its last pass. Other types go on until the state is stopped, so a timed run also
        // ends as stopped in the log.
        if (s.loopType == MNS_LOOP_TILL_LOOP_NUMBER && i >= s.loopIterations) break;
        waitRun(name, lock, secondsUs(s.loopInterval), 0);
        if (stopped()) {
            wasStopped = true;
            break;
        }
    }
    // Only a stop can cut a press off from its recorded release. The mutex is let go because input
    // is performed without it, as during play.
    if (wasStopped) {
        lock.unlock();
        releaseHeld(run->held);
        lock.lock();
        g_mns->lastPressedKeyEvent.reset();
        g_mns->lastPressedMouseEvent.reset();
        logRun(name, kStopped, true);
    } else {
        logRun(name, kFinished, true);
    }
    // A recording cannot start while the run is active, so the state is the run's.
    g_mns->macroState = MNS_MACRO_STOPPED;
    g_mns->playingRow = -1;
    // The next run loads its events anew, so a recording changed in between is picked up.
    g_mns->eventCache.clear();
    const bool reload = g_mns->reloadPending;
    const bool reopen = !s.doNotShowWindowOnFinish && !run->restartedByTimer;
    lock.unlock();
    mnsInvokeRoot("fTopbarMacroControlVisibility", {false, false, false});
    XLOGFI(kLogModule, "{} playback thread stopped, macroName: {}, isMetaDataDirty: {}", "mnsMacroPlaybackThread", name,
           reload ? "true" : "false");
    // The list belongs to the GUI thread. The name and flag are copied because the run may be gone
    // when the call arrives.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [name = s.name, reload] { refreshAndSave(name, reload); }, Qt::QueuedConnection);
    if (reopen) mnsInvokeRoot("fOpenMacroManagerWindow");
    // Cleared before the thread's reference to the run goes away.
    t_run = nullptr;
    lock.lock();
    // Last on purpose: the state is stopped already, but playOnGui refuses a new start until this
    // is cleared.
    g_mns->runActive = false;
    g_mns->cond.notify_all();
}

// Turns a list row into plain values, so that edits to the list do not reach a running playback.
void copySettings(const MnsMacroInfo& info, MnsPlayMacro& out) {
    out.name = info.name;
    out.loopType = info.loopType;
    out.loopIterations = info.loopIterations;
    out.loopDuration = info.loopDuration;
    out.loopInterval = info.loopInterval;
    out.acceleration = info.acceleration;
    out.doNotShowWindowOnFinish = info.doNotShowWindowOnFinish;
    out.restartPlayer = info.restartPlayer;
    out.restartPlayerAfterMinutes = info.restartPlayerAfterMinutes;
    out.stopOnHomeScreen = info.stopOnHomeScreen;
    for (const auto& c : info.mergeConfigurations) {
        // An empty configuration entry adds no step.
        if (!c) continue;
        // The values are positional and must follow the member order of MnsPlayStep.
        out.steps.push_back(
            {c->macrosToRun->stringList(), c->loopIterations, c->loopInterval, c->delayNextScript, c->acceleration});
    }
}

void snapshotParts(const MnsMacroViewModel& model, const MnsPlayMacro& macro, MnsPlaySnapshot& out, int depth) {
    if (depth > kMnsMaxMergeDepth) return;
    for (const MnsPlayStep& step : macro.steps)
        for (const QString& name : step.macrosToRun) {
            // Each name is copied once, which also ends circles among the parts. The top macro is
            // never its own part, so a step that names it plays nothing.
            if (out.parts.count(name) || name.compare(out.top.name, Qt::CaseInsensitive) == 0) continue;
            const int row = model.rowOfName(name);
            // rowOfName gives an index past the list for an unknown name. Those and folders get no
            // entry.
            if (row >= static_cast<int>(model.rows().size()) || model.rows()[row]->isFolder) continue;
            MnsPlayMacro part;
            copySettings(*model.rows()[row], part);
            // Keeps the spelling used in the step, the key by which playPart and fillCache look
            // the part up.
            part.name = name;
            const MnsPlayMacro& stored = out.parts.emplace(name, std::move(part)).first->second;
            snapshotParts(model, stored, out, depth + 1);
        }
}

// The request on the GUI thread: the row is found and copied before the lock.
void playOnGui(const std::string& name, int source) {
    XPL_ASSERT_GUI_THREAD();
    const std::shared_ptr<MnsMacroViewModel> model = g_mns->macroViewModel;
    auto run = std::make_shared<Run>();
    const bool found = model && mnsSnapshotOf(*model, QString::fromStdString(name), &run->snapshot);
    const int row = found ? model->rowOfName(name) : -1;
    {
        XplLock lock(g_mns->mutex);
        // Both tests are needed: the state turns to stopped while the ending thread still has work
        // to do, and runActive covers that time.
        if (!found || g_mns->macroState != MNS_MACRO_STOPPED || g_mns->runActive) {
            XLOGFW(kLogModule, "{}: {} refused: {}", "mnsOnMacroPlayClick", name,
                   found ? "a macro records or plays" : "no macro of that name");
            logRun(name, kFailed, false);
            return;
        }
        // State, row, flag and number are set under one lock before the thread exists, so a second
        // request is refused at once.
        g_mns->macroState = MNS_MACRO_PLAYING;
        g_mns->playingRow = row;
        g_mns->runActive = true;
        run->number = ++g_mns->runNumber;
        // Detached: nobody joins the thread, and its end is told by runActive and the condition.
        std::thread(playbackThread, run).detach();
        cldSendMacroPlayStats(name, confGetCurrentInstance(), mnsCurrentPackage(), mnsMacroSourceName(source));
    }
    auto played = std::make_shared<MnsMacroInfo>(*model->rows()[row]);
    model->updateRecentOrder(played->name);
}

}  // namespace

// The writer runs its tasks in order, so once this one runs the entries queued before it are
// written. Never call it from the writer itself, which would wait for its own next task.
void mnsFlushMacroRunLog() {
    std::promise<void> done;
    std::future<void> written = done.get_future();
    xthrPoolAddTask(&runLogWriter(), [&done] { done.set_value(); });
    written.wait();
}

double mnsSafeAcceleration(double acceleration) {
    return std::isfinite(acceleration) && acceleration > 0 ? acceleration : 1.0;
}

// On false, for an unknown name or a folder, *out is left as it was.
bool mnsSnapshotOf(const MnsMacroViewModel& model, const QString& name, MnsPlaySnapshot* out) {
    const int row = model.rowOfName(name);
    if (row >= static_cast<int>(model.rows().size()) || model.rows()[row]->isFolder) return false;
    *out = MnsPlaySnapshot{};
    copySettings(*model.rows()[row], out->top);
    snapshotParts(model, out->top, *out, 1);
    return true;
}

// Gives no result: a refused start shows only in the logs. Calls from other threads are queued to
// the GUI thread, which owns the list.
void mnsOnMacroPlayClick(const std::string& name, int source) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(
            app, [name, source] { playOnGui(name, source); }, Qt::QueuedConnection);
        return;
    }
    playOnGui(name, source);
}

// Needs only the snapshot, not the list, so the playback thread can call it.
void mnsLoadAllMacroEvents(const std::string& name, const MnsPlaySnapshot& snapshot) {
    std::set<QString> path;
    fillCache(QString::fromStdString(name), snapshot, path);
}

void mnsLoadAllMacroEvents(const std::string& name) {
    XPL_ASSERT_GUI_THREAD();
    MnsPlaySnapshot snapshot;
    if (!g_mns->macroViewModel || !mnsSnapshotOf(*g_mns->macroViewModel, QString::fromStdString(name), &snapshot))
        return;
    mnsLoadAllMacroEvents(name, snapshot);
}

// Returns the microseconds spent paused, which do not count towards `micros`.
int64_t mnsPlaybackWait(const std::string& topName, XplLock<XplMutex>& lock, int64_t micros) {
    return waitRun(topName, lock, micros, 0);
}

// Returns false only on a stop; a part without cached events counts as played. The caller must not
// hold the module mutex.
bool mnsSingleMacroPlayback(const QString& topName, const QString& partName, double acceleration) {
    mnsInvokeRoot("fTopbarMacroControlNameUpdate", {topName, partName});
    const std::string top = topName.toStdString();
    const double speed = mnsSafeAcceleration(acceleration);
    int64_t start = nowUs();
    const auto it = g_mns->eventCache.find(partName.toStdString());
    if (it == g_mns->eventCache.end()) return true;
    for (const std::unique_ptr<MnsInputEvent>& event : it->second) {
        XplLock lock(g_mns->mutex);
        // Timestamps count from the start of the part and are cut to whole milliseconds: 1000 at
        // speed 3 is due 333 ms after `start`. Measuring from `start` keeps small delays from
        // adding up.
        const int64_t target = start + millisUs(static_cast<int64_t>(std::trunc(double(event->timestamp) / speed)));
        const int64_t now = nowUs();
        // A late event plays at once unless the run is paused. Adding the paused time to `start`
        // moves the events still to come: after a 2 second pause each is due 2 seconds later.
        if (target > now || g_mns->macroState == MNS_MACRO_PLAYING_PAUSED) start += waitRun(top, lock, target - now, 0);
        // Checked after the wait, so a stop during it keeps the event from playing.
        if (stopped()) return false;
        lock.unlock();
        playEvent(*event);
    }
    return true;
}

void mnsSetPlayHookForTest(std::function<void(const MnsInputEvent&)> hook) {
    std::lock_guard lock(g_hookMutex);
    g_playHook = std::move(hook);
}

// Zero or a negative scale goes back to real time.
void mnsSetTimeScaleForTest(double scale) { g_timeScale = scale > 0 ? scale : 1.0; }

bool mnsWaitForRunEndForTest(int timeoutMs) {
    const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    XplLock lock(g_mns->mutex);
    // Waits for runActive and not for the stopped state, which is set before the thread has
    // finished. On timeout the flag is read once more, in case the run ended just then.
    while (g_mns->runActive)
        if (g_mns->cond.wait_until(lock, due) == std::cv_status::timeout) return !g_mns->runActive;
    return true;
}

// True means that a start-up macro is set and was requested; the start itself can still be
// refused.
bool mnsPlayStartupMacro() {
    const std::string name = confGetString("tvx.startup_macro");
    if (name.empty()) return false;
    mnsOnMacroPlayClick(name, 0);
    return true;
}

void mnsStopMacroOnHomeScreen() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(
        app,
        [] {
            int row;
            {
                // The lock covers only the state and the row number; the list is read after it, on
                // the GUI thread.
                XplLock lock(g_mns->mutex);
                if (g_mns->macroState != MNS_MACRO_PLAYING && g_mns->macroState != MNS_MACRO_PLAYING_PAUSED) return;
                row = g_mns->playingRow;
            }
            const std::shared_ptr<MnsMacroViewModel> model = g_mns->macroViewModel;
            // The row number dates from the start of the run, so it is checked against the list as
            // it is now.
            if (!model || row < 0 || row >= static_cast<int>(model->rows().size())) return;
            if (model->rows()[row]->stopOnHomeScreen) mnsInvokeRoot("fStopMacro");
        },
        Qt::QueuedConnection);
}
