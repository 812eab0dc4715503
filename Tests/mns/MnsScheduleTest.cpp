// Scheduled macros: the file's layout, loading with past and bad entries, the
// list under Qt's model tester, and the schedule thread on the wall clock
// (starts 50 to 300 ms ahead): removal, earlier and later additions, equal
// starts, repeats, updates, renames, the last removal and a writer killed
// mid-save.
#include <sys/wait.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include "MnsEditTestSupport.h"
#include "mns/MnsMetaData.h"
#include "mns/MnsScheduler.h"
#include "xpl/Xjson.h"

namespace mnstest {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

struct Fired {
    int id;
    std::string name;
    int64_t lateMs;  // past the occurrence's start
};

// The schedule thread runs macros on its own and reports each through a hook, which adds to
// fired_; the tests change the list on the GUI thread and pump its queue meanwhile. firedMutex_
// guards fired_ and starts_, which both sides use.
class MnsScheduleTest : public MnsEditFixture {
protected:
    // One schedule thread serves the whole suite, so a case must not leave schedules behind that
    // could run during the next one.
    static void SetUpTestSuite() {
        MnsEditFixture::SetUpTestSuite();
        mnsStartScheduleThread();
    }
    void SetUp() override {
        MnsEditFixture::SetUp();
        // The instance's name is part of the schedule file's name, so it is set before the list is
        // initialised.
        g_mns->instanceName = "Pie64";
        mnsSetScheduleRunHookForTest([this](int id, const std::string& name, int64_t firedMs) {
            std::lock_guard lock(firedMutex_);
            // Only schedule() records starts; a run of a schedule created directly on the list
            // gets a lateness of 0. For a repeat, the recorded start is that of the first
            // occurrence.
            const auto it = starts_.find(id);
            fired_.push_back({id, name, it == starts_.end() ? 0 : firedMs - it->second});
        });
        mnsInitializeScheduleMacro();
        list_ = g_mnsSchedule->scheduleListModel;
        // Checks the model's signals and indexes at each change. In Warning mode a breach is
        // logged rather than ending the process.
        tester_ = std::make_unique<QAbstractItemModelTester>(list_.get(),
                                                             QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    void TearDown() override {
        tester_.reset();
        // What a case left queued is dropped by its flag.
        if (g_mnsSchedule->scheduleListModel) {
            // The pointer is tested again in each round because removing the last schedule resets
            // it inside the call.
            while (g_mnsSchedule->scheduleListModel && g_mnsSchedule->scheduleListModel->pCount() > 0)
                g_mnsSchedule->scheduleListModel->removeScheduleMacro(
                    g_mnsSchedule->scheduleListModel->rows()[0]->scheduleMacroId);
        }
        flushPosted();
        g_mnsSchedule->scheduleListModel.reset();
        g_mnsSchedule->proxyListModel.reset();
        // Left set, the flag would keep the next case from saving its schedules.
        g_mnsSchedule->fileUnreadable = false;
        list_.reset();
        // The hook captures this fixture, so it must be gone before the fixture is destroyed; the
        // thread lives on.
        mnsSetScheduleRunHookForTest(nullptr);
        MnsEditFixture::TearDown();
    }
    // A schedule `aheadMs` from now; its id.
    int schedule(const char* name, int64_t aheadMs, int64_t repeatMs = 0) {
        const int64_t start = mnsWallClockMs() + aheadMs;
        list_->createScheduleMacro(name, start, repeatMs);
        const int id = list_->rows().back()->scheduleMacroId;
        std::lock_guard lock(firedMutex_);
        starts_[id] = start;
        return id;
    }
    // Returns a copy made under the lock, so a test can walk it while the thread adds further
    // runs.
    std::vector<Fired> fired() {
        std::lock_guard lock(firedMutex_);
        return fired_;
    }
    std::vector<std::string> firedNames() {
        std::vector<std::string> out;
        for (const Fired& f : fired()) out.push_back(f.name);
        return out;
    }
    // Runs the GUI thread's queue for `ms`.
    static void pump(int ms) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(2ms);
        }
    }
    // Runs the GUI thread's queue until `done` holds or `maxMs` passed (a loaded machine runs late).
    static void pumpUntil(const std::function<bool()>& done, int maxMs = 3000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
        while (!done() && std::chrono::steady_clock::now() < until) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(2ms);
        }
        QCoreApplication::processEvents();
    }
    std::vector<std::string> threadLines() const {
        std::vector<std::string> out;
        // Keeps the lines that begin with the prefix: rfind from position 0 can match only at the
        // start.
        for (const tvxtest::LoggedLine& l : log_.lines(XLOG_MODULE_MNS))
            if (l.text.rfind("ScheduleMacro: ", 0) == 0) out.push_back(l.text);
        return out;
    }
    int count(const std::string& text) const {
        int n = 0;
        for (const std::string& l : threadLines()) n += l.find(text) != std::string::npos;
        return n;
    }
    std::string scheduleFile() const { return macroFolder() + "/Pie64_scheduleMacro.json"; }

    // The test's own share of the list. It keeps the model alive when the module drops its pointer
    // at the last removal.
    std::shared_ptr<MnsScheduleMacroListModel> list_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
    std::mutex firedMutex_;
    std::vector<Fired> fired_;
    // From a schedule's id to its first start in wall-clock milliseconds.
    std::map<int, int64_t> starts_;
};

// Ids are written as numbers, but both times as strings, a negative start included. The umlaut is
// stored as plain UTF-8, not as an escape.
TEST_F(MnsScheduleTest, FileLayout) {
    list_->createScheduleMacro("Farm run", -1234, 0);
    list_->createScheduleMacro(QString::fromUtf8("Ärger"), 1718438400000, 86400000);
    // The ids are chosen by the list, so the expected text is built from them instead of fixed
    // numbers.
    const int first = list_->rows()[0]->scheduleMacroId, second = list_->rows()[1]->scheduleMacroId;
    EXPECT_NE(first, second);
    EXPECT_EQ(tvxtest::readFile(scheduleFile()),
              "[\n"
              "    {\n"
              "        \"ScheduleMacroId\" : " +
                  std::to_string(first) +
                  ",\n"
                  "        \"MacroName\" : \"Farm run\",\n"
                  "        \"MSecsFromEpochUTCStartTime\" : \"-1234\",\n"
                  "        \"MSecsRepeatTime\" : \"0\"\n"
                  "    },\n"
                  "    {\n"
                  "        \"ScheduleMacroId\" : " +
                  std::to_string(second) +
                  ",\n"
                  "        \"MacroName\" : \"\xc3\x84rger\",\n"
                  "        \"MSecsFromEpochUTCStartTime\" : \"1718438400000\",\n"
                  "        \"MSecsRepeatTime\" : \"86400000\"\n"
                  "    }\n"
                  "]\n");
}

// The next play time of a past start: the first occurrence after now, also for a file's start
// at the far end of the range or a period past it (which never comes).
TEST(MnsNextOccurrence, IsTheFirstOccurrenceAfterNowAndNeverWraps) {
    // The result is strictly after now: start 0, repeat 10 gives 10 at 0 and 30 at 25. From -5 the
    // occurrences are 5, 15, 25, 35, so at 25 the next is 35. Counting from INT64_MIN, the elapsed
    // time does not fit a signed 64-bit number, hence the unsigned subtraction in the expected
    // value. INT64_MAX - 1 plus 10 would overflow and ends at INT64_MAX.
    struct Case {
        int64_t start, repeat, now, next;
    } cases[] = {
        {0, 10, 0, 10},
        {0, 10, 25, 30},
        {-5, 10, 25, 25 + 10 - 30 % 10},
        {INT64_MIN, 1, 1000, 1001},
        {INT64_MIN, 86400000, 1797701439976,
         1797701439976 + 86400000 - int64_t((uint64_t(1797701439976) - uint64_t(INT64_MIN)) % 86400000)},
        {0, INT64_MAX, 5, INT64_MAX},
        {INT64_MAX - 1, 10, INT64_MAX - 1, INT64_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mnsNextOccurrence(c.start, c.repeat, c.now), c.next) << c.start << " " << c.now;
}

TEST_F(MnsScheduleTest, LoadKeepsPastOneShotsAndRecomputesRepeats) {
    const int64_t now = mnsWallClockMs();
    // With a 4 s repeat, occurrences fall 4, 8 and 12 s after the start, so the next lies 1.5 s
    // ahead. That margin keeps the expected value right if loading is slow; past it the answer
    // would be 16 s.
    const int64_t past = now - 10'500;
    tvxtest::writeFile(
        scheduleFile(),
        "[{\"ScheduleMacroId\": 7, \"MacroName\": \"Once\", \"MSecsFromEpochUTCStartTime\": \"" + std::to_string(past) +
            "\", \"MSecsRepeatTime\": \"0\"},"
            "{\"ScheduleMacroId\": 8, \"MacroName\": \"Every 4s\", \"MSecsFromEpochUTCStartTime\": \"" +
            std::to_string(past) +
            "\", \"MSecsRepeatTime\": \"4000\"},"
            "{\"ScheduleMacroId\": 9, \"MacroName\": \"Bad\", \"MSecsFromEpochUTCStartTime\": \"12x\", "
            "\"MSecsRepeatTime\": \"0\"},"
            "{\"ScheduleMacroId\": \"10\", \"MacroName\": \"Bad id\", \"MSecsFromEpochUTCStartTime\": "
            "\"1\", \"MSecsRepeatTime\": \"0\"},"
            "{\"MacroName\": \"No id\", \"MSecsFromEpochUTCStartTime\": \"1\", \"MSecsRepeatTime\": \"0\"}]");
    auto list = std::make_shared<MnsScheduleMacroListModel>();
    MnsScheduleMacroListModel& loaded = *list;
    g_mnsSchedule->scheduleListModel = list;  // as at start: the list being loaded is the module's
    mnsLoadScheduleMacroFromFile(loaded, "Pie64");
    // Two of five entries survive. A start of "12x", an id given as a string and a missing id each
    // drop just their own entry, and each logs one problem.
    ASSERT_EQ(loaded.pCount(), 2);
    EXPECT_EQ(loaded.rows()[0]->mSecsFromEpochUTCNextPlayTime, past);  // a past one-shot keeps its start
    const int64_t next = loaded.rows()[1]->mSecsFromEpochUTCNextPlayTime;
    EXPECT_EQ(next, past + 12'000);
    EXPECT_FALSE(loaded.rows()[0]->isNew);
    EXPECT_EQ(problems(log_).size(), 3u);
    // TearDown empties only the list the module points to, which is list_ again after this case.
    // So both entries are removed here, or the repeat could run during another case.
    for (const int id : {7, 8}) {
        auto e = loaded.takeScheduleMacro(loaded.indexOf(id));
        mnsRemoveScheduleMacro(e, true);
    }
    g_mnsSchedule->scheduleListModel = list_;
}

// A file that cannot be parsed may still hold a user's schedules, so loading it sets
// fileUnreadable, and the flag stops a save.
TEST_F(MnsScheduleTest, AnUnreadableFileIsKept) {
    tvxtest::writeFile(scheduleFile(), "not json");
    MnsScheduleMacroListModel loaded;
    mnsLoadScheduleMacroFromFile(loaded, "Pie64");
    EXPECT_EQ(loaded.pCount(), 0);
    EXPECT_TRUE(g_mnsSchedule->fileUnreadable);
    // Saving an empty list would otherwise be a reason to delete the file, as it is after the last
    // removal.
    mnsSaveScheduleMacroTofile();  // the list is empty
    EXPECT_EQ(tvxtest::readFile(scheduleFile()), "not json");
}

TEST_F(MnsScheduleTest, FiresOnTimeAndDimsOncePast) {
    const int id = schedule("Run", 150);
    ASSERT_EQ(list_->rows()[0]->isNew, true);
    pumpUntil([&] { return !fired().empty(); });
    // A little more time, so that a wrong second run of the one-shot would show in the count
    // below.
    pump(20);
    ASSERT_EQ(fired().size(), 1u);
    EXPECT_EQ(fired()[0].id, id);
    EXPECT_EQ(fired()[0].name, "Run");
    EXPECT_GE(fired()[0].lateMs, 0);
    EXPECT_LT(fired()[0].lateMs, 250);  // the benchmark measures it; this catches a run far off its time
    // A one-shot has no next occurrence, so its next play time stays at its start, now in the
    // past.
    EXPECT_EQ(list_->rows()[0]->mSecsFromEpochUTCNextPlayTime, list_->rows()[0]->mSecsFromEpochUTCStartTime);
    EXPECT_EQ(count("ScheduleMacro: executing id: " + std::to_string(id)), 1);
}

// A removal does not wake the thread. It waits the time out, logs that the wait finished, and then
// finds the entry dropped. The two pumps last 360 ms, well past the start at 200.
TEST_F(MnsScheduleTest, RemovedWhileWaitedForIsDroppedSilently) {
    const int id = schedule("Gone", 200);
    pump(60);
    list_->removeScheduleMacro(id);
    pump(300);
    EXPECT_TRUE(fired().empty());
    EXPECT_EQ(count("wait interrupted"), 0);
    EXPECT_EQ(count("wait finished id: " + std::to_string(id)), 1);
}

TEST_F(MnsScheduleTest, AdditionsEarlierAndLaterInterruptTheWait) {
    // Wide gaps: a loaded machine's pump may overrun by hundreds of milliseconds, and the
    // order must still be Early < Middle < Late.
    schedule("Middle", 1000);
    pump(40);
    // Due about 190 ms after the case began, some 800 ms before Middle, so the thread must give up
    // its wait and take this one first.
    schedule("Early", 150);  // earlier than the one waited for
    pump(30);
    // Due at about 1170 ms, 170 after Middle. An overrunning pump only moves it further back, so
    // the order holds.
    schedule("Late", 1100);  // later: the wait starts anew
    pumpUntil([&] { return fired().size() >= 3; });
    EXPECT_THAT(firedNames(), ElementsAre("Early", "Middle", "Late"));
    // One interruption for each of the two additions made during a wait.
    EXPECT_GE(count("wait interrupted"), 2);
    for (const Fired& f : fired()) EXPECT_LT(f.lateMs, 250) << f.name;
}

TEST_F(MnsScheduleTest, EqualStartsRunOneAndFailTheOther) {
    // Read once for both: two calls of schedule() could land on different milliseconds and would
    // not be equal starts.
    const int64_t start = mnsWallClockMs() + 150;
    list_->createScheduleMacro("One", start, 0);
    list_->createScheduleMacro("Two", start, 0);
    // Waits for the failure line and not for a run, since it comes with the second of the two.
    // Which name runs is left open, so only the counts are checked.
    pumpUntil([&] { return count("time passed execution failed") >= 1; });
    pump(50);
    EXPECT_EQ(fired().size(), 1u);
    EXPECT_EQ(count("time passed execution failed"), 1);
}

TEST_F(MnsScheduleTest, RepeatsUpdatesAndPastStarts) {
    const int id = schedule("Every", 100, 400);
    pumpUntil([&] { return fired().size() >= 2; });  // at 100 and 500
    EXPECT_EQ(fired().size(), 2u);
    pump(20);
    // After the run at 500 ms the row already points to the next occurrence, at 900.
    EXPECT_GT(list_->rows()[0]->mSecsFromEpochUTCNextPlayTime, mnsWallClockMs());
    // The update drops every queued occurrence and queues the new times once.
    list_->updateScheduleMacro(id, mnsWallClockMs() + 100, 0);
    pumpUntil([&] { return fired().size() >= 3; });
    // The update comes at roughly 520 ms and runs at 620; this pump lasts until about 1120, so a
    // surviving occurrence at 900 would make a fourth run.
    pump(500);  // past the old repeat's next time
    EXPECT_EQ(fired().size(), 3u);
    EXPECT_EQ(list_->indexOf(id), 0);
    // A start equal to now or past: a one-shot never runs, a repeat first runs one interval on.
    const int64_t now = mnsWallClockMs();
    list_->createScheduleMacro("Past once", now - 5, 0);
    list_->createScheduleMacro("Past every", now, 400);
    // A start equal to now counts as past, so the first run is one interval on and not at once.
    EXPECT_EQ(list_->rows()[2]->mSecsFromEpochUTCNextPlayTime, now + 400);
    pumpUntil([&] { return fired().size() >= 4; });
    EXPECT_THAT(firedNames(), ElementsAre("Every", "Every", "Every", "Past every"));
}

TEST_F(MnsScheduleTest, RenamesReachQueuedOccurrencesAndTheFile) {
    schedule("Old", 150);
    // Far enough ahead not to run during the case, yet still in the list and file for the deletion
    // below.
    schedule("Other", 5000);
    list_->renameMacro("Old", "New");
    EXPECT_EQ(*list_->rows()[0]->macroName, "New");
    EXPECT_NE(tvxtest::readFile(scheduleFile()).find("\"New\""), std::string::npos);
    // The occurrence was queued under "Old" before the rename; the hook must be given the name
    // that holds when it runs.
    pumpUntil([&] { return !fired().empty(); });
    EXPECT_THAT(firedNames(), ElementsAre("New"));
    // A macro's deletion takes its schedules out of the list and the file.
    mnsRemoveMacroSchedules("Other");
    flushPosted();
    EXPECT_EQ(tvxtest::readFile(scheduleFile()).find("Other"), std::string::npos);
}

TEST_F(MnsScheduleTest, TheLastRemovalDeletesTheFileAndTheModels) {
    backend_->setMacroScheduleListModel(list_);
    backend_->setMacroProxyScheduleListModel(g_mnsSchedule->proxyListModel);
    // Created after the models are set, so it counts only the change made by the last removal.
    QSignalSpy listChanged(backend_, &MnsBackend::macroScheduleListModelChanged);
    // Both starts are too far off to run here. B is created second but is due first, which shows
    // that the proxy sorts by time and not by order of creation.
    const int a = schedule("A", 60'000), b = schedule("B", 30'000);
    QSortFilterProxyModel* proxy = backend_->macroProxyScheduleListModel();
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->index(0, 0).data(MnsScheduleMacroListModel::MacroName).toString(), "B");  // the earlier first
    list_->removeScheduleMacro(a);
    EXPECT_TRUE(std::filesystem::exists(scheduleFile()));
    // The last removal takes the model away, so its tester is let go first.
    tester_.reset();
    list_->removeScheduleMacro(b);
    EXPECT_FALSE(std::filesystem::exists(scheduleFile()));
    EXPECT_EQ(backend_->macroScheduleListModel(), nullptr);
    EXPECT_EQ(backend_->macroProxyScheduleListModel(), nullptr);
    // Taking the model from the backend is announced exactly once.
    EXPECT_EQ(listChanged.count(), 1);
    EXPECT_EQ(g_mnsSchedule->scheduleListModel, nullptr);
    list_.reset();
    flushPosted();  // the list goes now
    // A new create starts over.
    mnsInitializeScheduleMacro();
    ASSERT_NE(backend_->macroScheduleListModel(), nullptr);
    // Takes up the new list, so that TearDown empties and releases the one now in use.
    list_ = g_mnsSchedule->scheduleListModel;
}

// The child side: saves two and then three schedules over and over until killed.
TEST(MnsScheduleChild, DISABLED_Saver) {
    const char* folder = getenv("TVX_MNS_FOLDER");
    if (!folder || !*folder) GTEST_SKIP() << "runs only as a child of the save test";
    tvxtest::qtApp();
    mnsSetMacroFolder(folder);
    g_mns->instanceName = "Pie64";
    mnsInitializeScheduleMacro();
    MnsScheduleMacroListModel& list = *g_mnsSchedule->scheduleListModel;
    // A start of -1 with no repeat lies in the past, so none of the three ever runs; the child
    // does nothing but save. The 200-character names make each write longer.
    for (int i = 0; i < 3; ++i)
        list.appendScheduleMacro(std::make_shared<MnsScheduleMacro>(i, std::make_shared<QString>(QString(200, 'x')), -1,
                                                                    0, std::make_shared<bool>(false)));
    // Ends only by the parent's kill. Round 0 renames y to x and matches nothing, as the names
    // begin as x; from round 1 on, each call renames all three rows and so saves again.
    for (int i = 0;; ++i) {
        list.renameMacro(QString(200, i % 2 ? 'x' : 'y'), QString(200, i % 2 ? 'y' : 'x'));
    }
}

TEST_F(MnsScheduleTest, AWriterKilledMidSaveLeavesACompleteFile) {
    for (int round = 0; round < 5; ++round) {
        // Removed first, so that the file's appearance below proves this round's child has saved.
        std::filesystem::remove(scheduleFile());
        pid_t pid = tvxtest::spawnSelf("MnsScheduleChild.DISABLED_Saver", "TVX_MNS_",
                                       {"TVX_MNS_FOLDER=" + macroFolder()}, nullptr);
        // Stops before the kill below, because a pid of -1 would send the signal far beyond one
        // child.
        ASSERT_GT(pid, 0);
        const auto until = std::chrono::steady_clock::now() + 30s;
        while (!std::filesystem::exists(scheduleFile()) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(1ms);
        // The delays are 3, 4.7, 6.4, 8.1 and 9.8 ms, so the rounds cut the saving at different
        // points.
        std::this_thread::sleep_for(std::chrono::microseconds(3000 + round * 1700));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        // Proves that the child was still at work when killed; one that had failed and exited by
        // itself would show a normal exit.
        ASSERT_TRUE(WIFSIGNALED(status));
        const boost::json::value v = xjsonReadFromFile(scheduleFile());
        ASSERT_TRUE(v.is_array()) << round;
        // Whatever the moment of the kill, the file must hold a whole save with all three
        // schedules, neither a cut text nor an array short of an entry.
        EXPECT_EQ(v.as_array().size(), 3u) << round;
    }
}

}  // namespace
}  // namespace mnstest
