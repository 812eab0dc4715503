// The macro state machine: the queries, recording through the input entries
// against a test clock, stopping into a new macro, playback timing against a
// host that timestamps each played event, the timer, held input, merged runs,
// the shortcuts and the manager window's resize bands.
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <thread>

#include "IpcTestSupport.h"
#include "MnsListTestSupport.h"
#include "mns/Mns.h"
#include "mns/MnsControl.h"
#include "ui/UiInput.h"
#include "ui/UiKeyNames.h"

namespace mnstest {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The player window as the module sees it: the QML functions it invokes by name.
class FakeRoot : public QObject {
    Q_OBJECT
public:
    FakeRoot() {
        topbar_.setObjectName("topbar");
        // The topbar is a member and a child at once. Members are destroyed before the QObject
        // base, and a dying child leaves its parent's list, so the root does not delete it a
        // second time.
        topbar_.setParent(this);
    }
    // The parameters are QVariants because QML functions take them so and a call by name has to
    // match the signature. The three flags become digits: (true, false, true) is kept as
    // "visibility 101".
    Q_INVOKABLE void fTopbarMacroControlVisibility(QVariant a, QVariant b, QVariant c) {
        add("visibility " + flags({a, b, c}));
    }
    Q_INVOKABLE void fTopbarMacroControlIterationUpdate(QVariant n) { add("iteration " + n.toString().toStdString()); }
    Q_INVOKABLE void fTopbarMacroControlNameUpdate(QVariant top, QVariant part) {
        add("name " + top.toString().toStdString() + "/" + part.toString().toStdString());
    }
    Q_INVOKABLE void fOpenMacroManagerWindow() { add("open"); }
    Q_INVOKABLE void fCloseMacroManagerWindow() { add("close"); }
    Q_INVOKABLE void fDestroyMacroManagerWindow() { add("destroy"); }
    Q_INVOKABLE void fShowMacroMessageToast(QVariant code) { add("toast " + code.toString().toStdString()); }
    Q_INVOKABLE void fStopMacro() { add("stop"); }

    // Hands out a copy made under the mutex, so a test can walk it while another thread still
    // appends through add().
    std::vector<std::string> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    // The calls but the name and iteration updates.
    std::vector<std::string> windowCalls() const {
        std::vector<std::string> out;
        // rfind with position 0 is a prefix test; the space after the word belongs to the prefix.
        for (const std::string& c : calls())
            if (c.rfind("name ", 0) != 0 && c.rfind("iteration ", 0) != 0) out.push_back(c);
        return out;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        calls_.clear();
    }

private:
    static std::string flags(std::initializer_list<QVariant> values) {
        std::string out;
        for (const QVariant& v : values) out += v.toBool() ? "1" : "0";
        return out;
    }
    void add(std::string call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }
    QObject topbar_;
    // Mutable so that the const calls() can lock it. It guards calls_ alone.
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

// One played event with the time it arrived, in ms since the run started.
struct Played {
    std::string what;
    // Counted from the fixture's start_, which play() sets anew for each run.
    double atMs;
};

// A played gap never comes early; a loaded machine may make it late, though never
// as late as a wrongly applied speed would (half again the gap, at least 25 ms).
void expectGap(double actualMs, double expectedMs) {
    EXPECT_GE(actualMs, expectedMs - 0.5);
    // For an expected 50 ms this accepts up to 75 ms, for 200.2 ms up to 300.3 ms. Below an
    // expected 50 ms the fixed 25 ms is the larger allowance: 10 ms may become 35 ms.
    EXPECT_LE(actualMs, expectedMs + std::max(25.0, expectedMs / 2));
}

// The text the tests compare events by. Action 1 reads "down" and every other action "up"; an
// event that is no key, mouse or UI event, such as a recorded IME text, ends as plain "event".
std::string describe(const MnsInputEvent& e) {
    if (auto* k = dynamic_cast<const MnsKeyEvent*>(&e))
        return "key " + uiKeyNameFromCode(k->keyCode) + (k->action == 1 ? " down" : " up");
    if (auto* m = dynamic_cast<const MnsMouseEvent*>(&e)) return "mouse " + std::to_string(m->type);
    if (auto* u = dynamic_cast<const MnsUiEvent*>(&e)) return "ui " + u->name;
    return "event";
}

// Runs the module for real and watches it from two sides: root_ collects the calls to the window,
// and the play hook collects each played event with its time. A test makes macros with macro(),
// changes the returned settings, starts one with play() and then waits with waitPlayed() or
// waitEnd(). Runs play on while the test goes on, so what they share is read through copies or
// under a lock.
class MnsControlTest : public MnsListTest {
protected:
    // An instance of its own: a run's log entries name its display name.
    static void SetUpTestSuite() {
        const std::string path = tvxtest::testRoot() + "/mns-control.conf";
        tvxtest::writeFile(path, "tvx.instance.Pie64.display_name=\"Pie 64\"\n");
        ASSERT_EQ(confInit(path, false, false), 0);
        ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
    }
    void SetUp() override {
        MnsListTest::SetUp();
        // A raw pointer into this fixture. TearDown sets it back to null before root_ is
        // destroyed.
        g_mns->qmlRoot = &root_;
        g_mns->nextMacroId = 1;
        g_mns->editingShortcut = false;
        g_mns->capturedShortcut.clear();
        mnsSetTimeScaleForTest(1.0);
        // Set here as well as in play(), because a run started by a shortcut does not go through
        // play() and the hook would measure from an unset time.
        start_ = std::chrono::steady_clock::now();
        mnsSetPlayHookForTest([this](const MnsInputEvent& e) {
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
            // The time was taken before this lock, so a test copying the list at that moment does
            // not make the event look late.
            std::lock_guard lock(playedMutex_);
            played_.push_back({describe(e), ms});
        });
    }
    // The order matters. The hook captures this fixture, so the run is stopped, waited for and its
    // posted calls are run while the hook and the root are still in place; they are removed after
    // that.
    void TearDown() override {
        mnsOnMacroStop();
        EXPECT_TRUE(mnsWaitForRunEndForTest(5000));
        mnsFlushMacroRunLog();  // its entries name this test's folder
        flushPosted();
        mnsSetPlayHookForTest(nullptr);
        mnsSetClockForTest(nullptr);
        mnsSetTimeScaleForTest(1.0);
        g_mns->qmlRoot = nullptr;
        {
            // Recording and playing row are global and shared with other threads, hence the lock.
            // Without the reset the next test would begin with this one's recording.
            XplLock lock(g_mns->mutex);
            g_mns->recording.reset();
            g_mns->playingRow = -1;
        }
        MnsListTest::TearDown();
    }
    // A plain macro with its event file.
    std::shared_ptr<MnsMacroInfo> macro(const char* name, MnsEventList events) {
        // Saves the events to a file first, then adds the settings as a row. The pointer returned
        // is the one given to the model, so tests set speed, loops or merge steps on it after this
        // call and before play().
        auto m = std::make_unique<MnsMacro>();
        // The list holds unique pointers and cannot be copied; the caller's list is used up.
        m->events = std::move(events);
        mnsSaveMacroToFile(m, name);
        auto info = std::make_shared<MnsMacroInfo>();
        info->name = name;
        // The row count before adding: the first macro gets id 0, the second id 1.
        info->id = static_cast<int>(model_->rows().size());
        model_->addRow(info, -1);
        return info;
    }
    // Makes key presses without releases, at the given milliseconds. A macro of these leaves its
    // keys held, which the tests of stopping rely on.
    static MnsEventList keys(std::initializer_list<std::pair<int64_t, const char*>> downs) {
        MnsEventList out;
        for (const auto& [t, key] : downs) out.push_back(std::make_unique<MnsKeyEvent>(t, uiKeyCodeFromName(key), 1));
        return out;
    }
    // Call it while no run is playing: start_ is not guarded by playedMutex_, and the hook reads
    // it from the run. The list is emptied before the click so that the first event of the new run
    // cannot be lost.
    void play(const char* name) {
        {
            std::lock_guard lock(playedMutex_);
            played_.clear();
        }
        start_ = std::chrono::steady_clock::now();
        mnsOnMacroPlayClick(name, 0);
    }
    bool waitEnd(int ms = 10000) {
        const bool ended = mnsWaitForRunEndForTest(ms);
        // Runs the calls the ending run posted, so that a test sees its last window calls. This
        // happens on a timeout too.
        flushPosted();
        return ended;
    }
    std::vector<Played> played() {
        std::lock_guard lock(playedMutex_);
        return played_;
    }
    // Looks every millisecond until at least n events have come and gives up once the bound has
    // passed. More than n may have arrived when it returns.
    bool waitPlayed(size_t n, std::chrono::milliseconds bound = 5s) {
        const auto end = std::chrono::steady_clock::now() + bound;
        while (played().size() < n)
            if (std::chrono::steady_clock::now() > end)
                return false;
            else
                std::this_thread::sleep_for(1ms);
        return true;
    }
    // Writes the state alone; no run or recording is started or ended by it.
    void setState(MnsMacroState s) {
        XplLock lock(g_mns->mutex);
        g_mns->macroState = s;
    }

    FakeRoot root_;
    std::mutex playedMutex_;
    std::vector<Played> played_;
    std::chrono::steady_clock::time_point start_;
};

TEST_F(MnsControlTest, TheQueriesFollowTheMacroAndSyncStates) {
    struct Case {
        MnsMacroState macro;
        MnsSyncState sync;
        bool running, playing, playingOrSyncing, recording, synced;
    };
    // A pause ends "running" but not "playing" or "recording": a paused playback is still playing,
    // a paused recording still recording. Playing-or-syncing, by contrast, is false for a paused
    // playback. A follower is the one state that counts as being synced.
    const Case cases[] = {
        {MNS_MACRO_STOPPED, MNS_SYNC_NONE, false, false, false, false, false},
        {MNS_MACRO_RECORDING, MNS_SYNC_NONE, true, false, false, true, false},
        {MNS_MACRO_RECORDING_PAUSED, MNS_SYNC_NONE, false, false, false, true, false},
        {MNS_MACRO_PLAYING, MNS_SYNC_NONE, true, true, true, false, false},
        {MNS_MACRO_PLAYING_PAUSED, MNS_SYNC_NONE, false, true, false, false, false},
        {MNS_MACRO_STOPPED, MNS_SYNC_LEADER_PAUSED, false, false, false, false, false},
        {MNS_MACRO_STOPPED, MNS_SYNC_LEADER_SYNCING, true, false, true, false, false},
        {MNS_MACRO_STOPPED, MNS_SYNC_FOLLOWER, true, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.macro) + "/" + std::to_string(c.sync));
        {
            // Both states change under one lock, so no other thread sees the new macro state
            // beside the former sync state.
            XplLock lock(g_mns->mutex);
            g_mns->macroState = c.macro;
            g_mns->syncState = c.sync;
        }
        EXPECT_EQ(mnsIsMacroOrSyncRunning(), c.running);
        EXPECT_EQ(mnsIsMacroPlaying(), c.playing);
        EXPECT_EQ(mnsIsPlayingOrSyncing(), c.playingOrSyncing);
        EXPECT_EQ(mnsIsRecording(), c.recording);
        EXPECT_EQ(mnsIsBeingSynced(), c.synced);
    }
    // Back to idle, since the loop leaves the follower state set and the states outlive this test.
    setState(MNS_MACRO_STOPPED);
    setSyncState(MNS_SYNC_NONE);
    EXPECT_EQ(mnsMacroStateName(3), "playing");
    EXPECT_EQ(mnsMacroStateName(2), "recordingPaused");
    // The states run from 0 to 4, so 5 has no name and gives an empty text.
    EXPECT_EQ(mnsMacroStateName(5), "");
    EXPECT_EQ(mnsMacroSourceName(1), "schedule");
    EXPECT_EQ(mnsMacroSourceName(2), "");
}

// Timestamps are the clock since the record click minus the pauses; moves count
// only while the left button is down; positions keep two decimals, rounded down.
TEST_F(MnsControlTest, TheEntriesRecordTimedEventsAndMirrorThemToFollowers) {
    // The record click comes at 1000, so an event at 1100 gets the timestamp 100.
    int64_t now = 1000;
    mnsSetClockForTest([&now] { return now; });
    const int keyA = uiKeyCodeFromName("A");
    mnsHandleKeyEvent(0, UI_KEY_EVENT_PRESS, keyA, 0);
    {
        XplLock lock(g_mns->mutex);
        EXPECT_EQ(g_mns->recording, nullptr) << "nothing is kept without a recording";
    }

    mnsOnMacroRecordClick();
    EXPECT_EQ(g_mns->macroState, MNS_MACRO_RECORDING);
    EXPECT_THAT(root_.calls(), ElementsAre("visibility 111"));
    // The followers join after the first key press and the record click, so their packets start
    // with the press at 1100.
    std::vector<RecordingPeer*> peers = leadSync(2);
    now = 1100;
    mnsHandleKeyEvent(0, UI_KEY_EVENT_PRESS, keyA, 0);
    UiMouseEvent at;
    // Cut, not rounded to the nearest: 12.349 is recorded as 12.34, where rounding would give
    // 12.35.
    at.percentX = 12.349f, at.percentY = 50.5f;
    mnsHandleMouseEvent(3, at, 0);  // hovering
    // In this sequence type 4 presses the button, type 3 moves and type 5 releases. The move
    // before this line and the one after the release are therefore dropped.
    mnsHandleMouseEvent(4, at, 0);
    at.percentX = 20.001f;
    mnsHandleMouseEvent(3, at, 0);  // a drag
    mnsHandleMouseEvent(5, at, 0);
    mnsHandleMouseEvent(3, at, 0);  // hovering again
    // Kept although no mouse button is down. It is recorded as a type 3 mouse event with both
    // positions cut: 12.341 to 12.34 and 99.999 to 99.99.
    mnsHandleTabletEvent({7, 12.341f, 99.999f, 1});
    now = 1200;
    mnsOnMacroPaused(false);
    EXPECT_EQ(g_mns->macroState, MNS_MACRO_RECORDING_PAUSED);
    now = 11200;
    mnsHandleKeyEvent(0, UI_KEY_EVENT_RELEASE, keyA, 0);  // performed and mirrored, not recorded
    // The same call that paused now resumes. The pause lasted 11200 - 1200 = 10000 ms, so the
    // events at 11300 are stamped 11300 - 1000 - 10000 = 300.
    mnsOnMacroPaused(false);
    EXPECT_EQ(locked(&MnsGlobal::pausedTotalMs), 10000);
    now = 11300;
    mnsHandleUiShake(1);
    mnsHandleUiShake(2);
    mnsHandleImeEvent("hi");

    std::vector<std::string> got;
    {
        XplLock lock(g_mns->mutex);
        for (const auto& e : g_mns->recording->events) {
            std::string line = std::to_string(e->timestamp) + " " + describe(*e);
            // Printed with four decimals so that a position kept with more than two would show up
            // in the comparison.
            if (auto* m = dynamic_cast<const MnsMouseEvent*>(e.get()))
                line += " " + QString::number(m->x, 'f', 4).toStdString() + "," +
                        QString::number(m->y, 'f', 4).toStdString();
            got.push_back(line);
        }
    }
    EXPECT_THAT(
        got, ElementsAre("100 key A down", "100 mouse 4 12.3400,50.5000", "100 mouse 3 20.0000,50.5000",
                         "100 mouse 5 20.0000,50.5000", "100 mouse 3 12.3400,99.9900", "300 ui UiShake", "300 event"));
    // The release during the pause, the shake (once, at its press) and the rest: every follower, in order.
    for (RecordingPeer* peer : peers) {
        const auto packets = peer->packets();
        // The press, three mouse events, the tablet event, the release during the pause, the shake
        // at index 6 and the IME text make eight. The two hovering moves are not sent.
        ASSERT_EQ(packets.size(), 8u);
        EXPECT_EQ(packets[6], tvxtest::pkt(2014, {tvxtest::u32(5)})) << "one shake, one UI event 5";
    }
}

TEST_F(MnsControlTest, StoppingARecordingSavesTheNextDefaultNameOrSaysNothingWasDone) {
    macro("Macro (1)", {});
    mnsOnMacroRecordClick();
    // Nothing was recorded, so the stop shows toast 5 and adds no row.
    mnsOnMacroStop();
    EXPECT_THAT(root_.windowCalls(), ElementsAre("visibility 111", "open", "toast 5"));
    EXPECT_EQ(model_->rows().size(), 1u);

    root_.clear();
    mnsOnMacroRecordClick();
    mnsHandleKeyEvent(0, UI_KEY_EVENT_PRESS, uiKeyCodeFromName("1"), 0);
    mnsHandleKeyEvent(0, UI_KEY_EVENT_RELEASE, uiKeyCodeFromName("1"), 0);
    mnsOnMacroStop();
    flushPosted();
    EXPECT_EQ(g_mns->macroState, MNS_MACRO_STOPPED);
    EXPECT_THAT(root_.windowCalls(), ElementsAre("visibility 111", "open"));
    ASSERT_EQ(model_->rows().size(), 2u);
    EXPECT_EQ(model_->rows()[1]->name, "Macro (2)") << "the first free number";
    // Up from 1 by a single step: the empty recording before took no name, and skipping the taken
    // "Macro (1)" did not count extra.
    EXPECT_EQ(g_mns->nextMacroId, 2);
    EXPECT_EQ(mnsLoadMacroEvents("Macro (2)").size(), 2u);
    EXPECT_NE(metaDataText().find("\"Macro (2)\""), std::string::npos);
}

TEST_F(MnsControlTest, NewNamesTakeTheNextFreeNumber) {
    macro("Macro (1)", {});
    // The lower-case name still blocks number 2, so names are compared without regard to case.
    macro("macro (2)", {});
    EXPECT_EQ(mnsGetNewName("Macro"), "Macro (3)");
    EXPECT_EQ(g_mns->nextMacroId, 2) << "one step however many were tried";
    // Unlike "Macro", which gets a number at once, this base is returned bare while it is free and
    // numbered from 1 when it is taken.
    EXPECT_EQ(mnsGetNewName("New folder"), "New folder");
    macro("New folder", {});
    macro("New folder (1)", {});
    EXPECT_EQ(mnsGetNewName("New folder"), "New folder (2)");
}

// 1001 ms at speed 2.0 plays at trunc(500.5) = 500 ms; at 0.5 at 2002 ms (scaled down 10x here).
TEST_F(MnsControlTest, EventsPlayAtTheirTimeDividedByTheSpeed) {
    mnsSetTimeScaleForTest(10);
    // The third speed, 0.0, falls back to 1: 1001 ms scaled by 10 gives 100.1 ms.
    for (const auto& [speed, expectMs] : {std::pair{2.0, 50.0}, {0.5, 200.2}, {0.0, 100.1}}) {
        SCOPED_TRACE(speed);
        fresh();
        auto m = macro("Timed", keys({{0, "A"}, {1001, "B"}}));
        m->acceleration = speed;
        play("Timed");
        ASSERT_TRUE(waitEnd());
        const std::vector<Played> p = played();
        ASSERT_EQ(p.size(), 2u);
        // The gap between two events is checked instead of the time since the click, so a slow
        // start of the run does not matter.
        expectGap(p[1].atMs - p[0].atMs, expectMs);  // a speed that is not above 0 is 1
    }
    EXPECT_THAT(root_.windowCalls(), testing::Contains("open"));
}

TEST_F(MnsControlTest, APauseShiftsTheLaterEventsAndTheLogTellsTheRun) {
    macro("Paused", keys({{0, "A"}, {100, "B"}, {150, "C"}}));
    play("Paused");
    // The pause has to fall between A and B, so the test waits until A was played.
    ASSERT_TRUE(waitPlayed(1));
    mnsOnMacroPaused(false);
    EXPECT_TRUE(mnsIsMacroPlaying());
    // Three times B's 100 ms: if the pause were ignored, B would have arrived by the next check.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(played().size(), 1u);
    mnsOnMacroPaused(true);
    ASSERT_TRUE(waitEnd());
    const std::vector<Played> p = played();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_GE(p[1].atMs, 300) << "the event waits out the pause";
    // The later ones keep their spacing: C at 150 ms plus the pause (at least the 300 ms slept),
    // less however late A itself was delivered on a loaded machine.
    EXPECT_GE(p[2].atMs - p[0].atMs, 440);
    // B and C lie 50 ms apart, and 25 ms may be added by a busy machine. The pause must not be
    // counted between them again.
    EXPECT_LE(p[2].atMs - p[1].atMs, 75);
    // The run's entries are held back until flushed; read earlier, the log could lack some of the
    // four.
    mnsFlushMacroRunLog();
    std::vector<std::string> statuses;
    for (const tvxtest::LoggedLine& l : log_.lines(XLOG_MODULE_MNS))
        if (l.text.rfind("mnsLogMacroEvent: ", 0) == 0) statuses.push_back(l.text.substr(l.text.find("status")));
    // Started, Paused, Started (resumed), Finished.
    ASSERT_EQ(statuses.size(), 4u);
    EXPECT_EQ(statuses[1].substr(0, 8), "status 3");
    EXPECT_EQ(statuses[3].substr(0, 8), "status 2");
}

TEST_F(MnsControlTest, LoopsCountIterationsWithTheirIntervals) {
    mnsSetTimeScaleForTest(20);
    auto m = macro("Loop", keys({{0, "A"}}));
    m->loopIterations = 3;
    // Seconds: 2000 ms scaled by 20 is the 100 ms expected between iterations.
    m->loopInterval = 2;
    play("Loop");
    ASSERT_TRUE(waitEnd());
    const std::vector<Played> p = played();
    ASSERT_EQ(p.size(), 3u);
    expectGap(p[1].atMs - p[0].atMs, 100);
    expectGap(p[2].atMs - p[1].atMs, 100);
    std::vector<std::string> iterations;
    for (const std::string& c : root_.calls())
        if (c.rfind("iteration ", 0) == 0) iterations.push_back(c);
    EXPECT_THAT(iterations, ElementsAre("iteration 1", "iteration 2", "iteration 3"));
    EXPECT_EQ(root_.windowCalls().front(), "visibility 100");
    EXPECT_EQ(root_.windowCalls().back(), "open");
}

// Scaled 100,000x: 60 minutes are 36 ms.
TEST_F(MnsControlTest, TheTimerEndsTimedRunsAndRestartsThePlayerForLongOnes) {
    mnsSetTimeScaleForTest(100000);
    struct Case {
        int duration;
        bool restarts;
    };
    // Scaled, 7200 s are 72 ms, so the restart at 36 ms comes due within the run. 1800 s are 18 ms
    // and the run is over before it.
    for (const Case c : {Case{7200, true}, Case{1800, false}}) {
        SCOPED_TRACE(c.duration);
        fresh();
        root_.clear();
        clearHostCalls();
        // B lies at twice the duration, for 7200 s at 14,400,000 ms or 144 ms scaled, so the timer
        // ends the run while it waits for B.
        auto m = macro("Long", keys({{0, "A"}, {int64_t(c.duration) * 2000, "B"}}));
        m->loopType = MNS_LOOP_TILL_TIME;
        m->loopDuration = c.duration;
        m->restartPlayer = true;
        m->restartPlayerAfterMinutes = 60;
        play("Long");
        ASSERT_TRUE(waitEnd());
        std::vector<std::string> what;
        for (const Played& e : played()) what.push_back(e.what);
        EXPECT_THAT(what, ElementsAre("key A down", "key A up")) << "stopped mid-iteration, the key released";
        EXPECT_EQ(hostCalls(), c.restarts ? std::vector<std::string>{"restart"} : std::vector<std::string>{});
        const std::vector<std::string> calls = root_.windowCalls();
        EXPECT_EQ(calls.front(), "visibility 101") << "a timer, no iterations";
        // A run that restarts the player does not open the manager window; the other opens it
        // once.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "open"), c.restarts ? 0 : 1);
    }
}

TEST_F(MnsControlTest, AStopReleasesEveryKeyAndButtonTheMacroHolds) {
    MnsEventList events = keys({{0, "A"}, {0, "B"}});
    events.push_back(std::make_unique<MnsMouseEvent>(0, 4, 10.0, 20.0, 0));
    // C is pressed and released by the macro itself, so the stop must not release it again.
    events.push_back(std::make_unique<MnsKeyEvent>(0, uiKeyCodeFromName("C"), 1));
    events.push_back(std::make_unique<MnsKeyEvent>(0, uiKeyCodeFromName("C"), 2));
    // Keeps the run waiting for a minute, so that the stop meets it with A, B and the mouse button
    // held.
    events.push_back(std::make_unique<MnsKeyEvent>(60000, uiKeyCodeFromName("D"), 1));
    macro("Held", std::move(events));
    play("Held");
    ASSERT_TRUE(waitPlayed(5));
    mnsOnMacroStop();
    ASSERT_TRUE(waitEnd());
    std::vector<std::string> what;
    for (const Played& p : played()) what.push_back(p.what);
    // The first five are the macro's own. The stop then adds the key releases and, after them, the
    // release of the mouse button.
    EXPECT_THAT(what, ElementsAre("key A down", "key B down", "mouse 4", "key C down", "key C up", "key A up",
                                  "key B up", "mouse 5"));

    // A run that finishes releases nothing.
    fresh();
    macro("Short", keys({{0, "A"}}));
    play("Short");
    ASSERT_TRUE(waitEnd());
    EXPECT_EQ(played().size(), 1u);
}

// Run A's timer still waits when A is stopped and B starts: it must not end B.
TEST_F(MnsControlTest, ATimerOfAStoppedRunSparesTheNextRun) {
    mnsSetTimeScaleForTest(1000);
    auto a = macro("A", keys({{0, "A"}}));
    a->loopType = MNS_LOOP_TILL_TIME;
    a->loopDuration = 100;  // 100 ms here
    auto b = macro("B", keys({{0, "B"}}));
    b->loopType = MNS_LOOP_UNTIL_STOPPED;
    // One second, 1 ms at this scale, so B keeps playing quickly until it is stopped.
    b->loopInterval = 1;
    play("A");
    ASSERT_TRUE(waitPlayed(1));
    mnsOnMacroStop();
    ASSERT_TRUE(waitEnd());
    play("B");
    // Long enough for A's 100 ms timer to have run out, had the stop not made it void for B.
    std::this_thread::sleep_for(250ms);
    EXPECT_EQ(g_mns->macroState, MNS_MACRO_PLAYING);
    EXPECT_GT(played().size(), 10u);
}

// {A, B} twice with 1 s between and 3 s after, at 2.0 under a top-level 1.5: 3.0 for each part.
TEST_F(MnsControlTest, MergedMacrosPlayTheirStepsAtTheProductOfTheSpeeds) {
    mnsSetTimeScaleForTest(10);
    macro("PartA", keys({{300, "A"}}));
    macro("PartB", keys({{300, "B"}}));
    auto merged = macro("Merged", {});
    merged->acceleration = 1.5;
    merged->mergeConfigurations.push_back(
        std::make_shared<MnsMergeConfigration>(QStringList{"PartA", "PartB", "Gone"}, 2, 1, 3, 2.0));
    play("Merged");
    ASSERT_TRUE(waitEnd());
    const std::vector<Played> p = played();
    // Two loops of PartA and PartB. "Gone" names no macro and plays nothing, yet its name is still
    // shown.
    ASSERT_EQ(p.size(), 4u);
    std::vector<std::string> what;
    for (const Played& e : p) what.push_back(e.what);
    EXPECT_THAT(what, ElementsAre("key A down", "key B down", "key A down", "key B down"));
    expectGap(p[1].atMs - p[0].atMs, 10);   // 300 / 3 = 100 ms, scaled
    // The interval is not divided by the speed: 1000 ms scaled by 10 is 100, plus the part's 10.
    // Divided by 3.0 it would leave about 43 ms, below what expectGap accepts.
    expectGap(p[2].atMs - p[1].atMs, 110);  // the 1 s interval, then the part's own 100 ms
    std::vector<std::string> names;
    for (const std::string& c : root_.calls())
        if (c.rfind("name ", 0) == 0) names.push_back(c);
    EXPECT_THAT(names, testing::IsSupersetOf({"name Merged/PartA", "name Merged/PartB", "name Merged/Gone"}));
}

TEST_F(MnsControlTest, MergeCyclesAndMissingOrBusyRequestsAreRefused) {
    auto x = macro("X", {});
    auto y = macro("Y", keys({{0, "Y"}}));
    // X runs Y and then itself. The inner X is skipped and the run ends normally.
    x->mergeConfigurations.push_back(std::make_shared<MnsMergeConfigration>(QStringList{"Y", "X"}, 1, 0, 0, 1.0));
    play("X");
    ASSERT_TRUE(waitEnd());
    EXPECT_EQ(played().size(), 1u) << "X runs Y, not itself again";

    play("Nobody");
    EXPECT_EQ(g_mns->macroState, MNS_MACRO_STOPPED);
    mnsOnMacroRecordClick();
    play("Y");
    EXPECT_EQ(g_mns->macroState, MNS_MACRO_RECORDING) << "a play request during a recording is refused";
    int failed = 0;
    for (const tvxtest::LoggedLine& l : log_.lines(XLOG_MODULE_MNS))
        failed += l.text.find("refused") != std::string::npos;
    // One for the unknown macro and one for the play request during the recording; the skipped
    // cycle is not logged as refused.
    EXPECT_EQ(failed, 2);
}

TEST_F(MnsControlTest, ShortcutsMatchTheirExactCombination) {
    struct Case {
        const char* shortcut;
        const char* key;
        bool ctrl, alt, shift, win;
        bool match;
    };
    // A missing or an extra modifier both fail. Order and spaces in the text do not matter, while
    // a text of modifiers alone, an empty one or one with an unknown name matches nothing.
    const Case cases[] = {
        {"Ctrl + Shift + A", "A", true, false, true, false, true},
        {"Ctrl + Shift + A", "A", true, false, false, false, false},
        {"Ctrl + Shift + A", "A", true, true, true, false, false},
        {"Shift+Ctrl+A", "A", true, false, true, false, true},
        {"F5", "F5", false, false, false, false, true},
        {"WinCmd + F5", "F5", false, false, false, true, true},
        {"Ctrl + Shift", "A", true, false, true, false, false},
        {"", "A", false, false, false, false, false},
        {"Ctrl + Shfit + A", "A", true, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shortcut);
        EXPECT_EQ(mnsShortcutMatch(c.shortcut, uiKeyCodeFromName(c.key), c.ctrl, c.alt, c.shift, c.win), c.match);
    }
    // The misspelt name is the one problem logged; the other mismatches are ordinary and stay
    // silent.
    EXPECT_THAT(problems(log_), ElementsAre("mnsShortcutMatch: Unknown shortcut key name: Shfit"));
}

TEST_F(MnsControlTest, ShortcutKeysPlayStopOrAreCapturedWhileEditing) {
    const int a = uiKeyCodeFromName("A"), b = uiKeyCodeFromName("B");
    // The second key a minute later keeps First playing through the checks at the end.
    auto first = macro("First", keys({{0, "Z"}, {60000, "Z"}}));
    first->shortcut = "Ctrl + Shift + A";
    auto second = macro("Second", {});
    second->shortcut = "Alt + B";
    const uint16_t cs = UI_KEY_FLAG_CTRL | UI_KEY_FLAG_SHIFT;

    // True means the key was consumed. A missing modifier, a release and shortcuts switched off by
    // the host each leave it to others.
    EXPECT_FALSE(mnsShortcutPressed(0, UI_KEY_EVENT_PRESS, a, UI_KEY_FLAG_CTRL));
    EXPECT_FALSE(mnsShortcutPressed(0, UI_KEY_EVENT_RELEASE, a, cs));
    hostKnobs().shortcutsEnabled = false;
    EXPECT_FALSE(mnsShortcutPressed(0, UI_KEY_EVENT_PRESS, a, cs));
    hostKnobs() = HostKnobs{};

    // Editing a shortcut field: the keys are captured, nothing plays.
    mnsSetEditingShortcutMode(true);
    EXPECT_FALSE(mnsShortcutPressed(0, UI_KEY_EVENT_PRESS, a, cs));
    EXPECT_EQ(mnsGetShortcutKeyPressed(), "Ctrl + Shift + A");
    // A modifier pressed alone clears what was captured before, so an old combination does not
    // stay in the field.
    EXPECT_FALSE(mnsShortcutPressed(0, UI_KEY_EVENT_PRESS, uiKeyCodeFromName("Ctrl"), UI_KEY_FLAG_CTRL));
    EXPECT_EQ(mnsGetShortcutKeyPressed(), "");
    EXPECT_FALSE(mnsShortcutPressed(0, UI_KEY_EVENT_PRESS, a, UI_KEY_FLAG_WIN));
    EXPECT_EQ(mnsGetShortcutKeyPressed(), "A") << "Win alone is no modifier of a shortcut";
    EXPECT_FALSE(mnsShortcutPressed(0, UI_KEY_EVENT_PRESS, uiKeyCodeFromName("0"), 0));
    EXPECT_EQ(mnsGetShortcutKeyPressed(), "");
    // The whole editing session made one window call, a stop; the captured combination is First's
    // own shortcut and still did not play it.
    EXPECT_THAT(root_.calls(), ElementsAre("stop"));
    mnsSetEditingShortcutMode(false);
    EXPECT_EQ(g_mns->macroState, MNS_MACRO_STOPPED);

    root_.clear();
    EXPECT_TRUE(mnsShortcutPressed(0, UI_KEY_EVENT_PRESS, a, cs));
    // The manager window is closed before anything else is shown for the run.
    EXPECT_EQ(root_.calls().front(), "close");
    ASSERT_TRUE(waitPlayed(1));
    EXPECT_EQ(locked(&MnsGlobal::playingRow), 0);
    // Another macro's shortcut while one plays is consumed (the dialog says why).
    EXPECT_TRUE(mnsShortcutPressed(0, UI_KEY_EVENT_PRESS, b, UI_KEY_FLAG_ALT));
    EXPECT_EQ(g_mns->macroState, MNS_MACRO_PLAYING);
    root_.clear();
    EXPECT_TRUE(mnsShortcutPressed(0, UI_KEY_EVENT_PRESS, a, cs));
    EXPECT_THAT(root_.calls(), ElementsAre("stop")) << "the playing macro's own shortcut stops it";
}

// At a device pixel ratio of 1.5 the shadow inset is 23 px and the band 9 px.
TEST(MnsResizeBands, LieJustInsideTheShadowInset) {
    struct Case {
        int y;
        int band;
    };
    // With the edges at 100 and 700 the top band starts at 100 + 23 = 123 and still includes 132.
    // The bottom one starts at 700 - 23 - 9 = 668 and ends before 677. The answer is 12 in the top
    // band, 15 in the bottom one and 0 elsewhere.
    const int top = 100, bottom = 700;
    const Case cases[] = {{122, 0}, {123, 12}, {132, 12}, {133, 0}, {400, 0},
                          {667, 0}, {668, 15}, {676, 15}, {677, 0}, {700, 0}};
    for (const Case& c : cases) EXPECT_EQ(mnsResizeBandAt(c.y, top, bottom, 1.5, 9), c.band) << c.y;
    int64_t result = 0;
    g_mns->macroWindowHandle = 0;
    // The window asked about equals the cleared handle, both being 0, and the test must still say
    // no.
    EXPECT_FALSE(mnsMacroWindowHitTest(0, 0x0084, 0, 400 << 16, &result)) << "no window, no bands";
}

}  // namespace
}  // namespace mnstest

#include "MnsControlTest.moc"
