// The shared macro log: the file's layout and cap, what a write keeps of a
// file it cannot fully use, who is told, writers in several processes, a lock
// holder that dies, and the model of the Logs tab.
#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>

#include "MnsTestSupport.h"
#include "QtTestSupport.h"
#include "conf/Conf.h"
#include "mns/Mns.h"
#include "mns/MnsLog.h"
#include "mns/MnsSync.h"
#include "utl/Utl.h"

namespace mnstest {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Guards both containers below: the servers call recordTold() on their own threads while the test
// reads the result.
std::mutex g_toldMutex;
// Maps the address of a server's thread object to the instance name it stands for, which lets one
// callback serve all the servers.
std::map<const void*, std::string> g_servers;
std::vector<std::string> g_told;

// Notes which instance received the message by looking up the thread it runs on. Messages with
// another number are accepted but not recorded.
bool recordTold(IpcConnectionInfo*, const uint8_t* p, uint32_t, uint8_t*, uint32_t) {
    std::lock_guard lock(g_toldMutex);
    if (ipcGetU32(p) == 2021) g_told.push_back(g_servers[QThread::currentThread()]);
    return true;
}

// The servers play the other player instances and live for the whole suite, so each test clears
// g_told and resets the log state in memory. Tests put a file in place, call log(), and then look
// at the file, the model after flush(), or told().
class MnsLogTest : public MnsTest {
protected:
    static void SetUpTestSuite() {
        tvxtest::qtApp();
        // LogF is left out: the test that lists it gives it a state that is not to be told.
        for (const char* n : {"LogB", "LogC", "LogD", "LogE", "LogG"}) {
            IpcServerThread* server = nullptr;
            ipcServerInit(&server, utlGetObjectName(std::string("plr_") + n), recordTold);
            std::lock_guard lock(g_toldMutex);
            // Entered before any test writes to the log, so a message that arrives finds its name.
            g_servers[server] = n;
        }
    }
    void SetUp() override {
        MnsTest::SetUp();
        mnsResetMacroLogsForTest();
        std::filesystem::create_directories(macroFolder());
        std::lock_guard lock(g_toldMutex);
        g_told.clear();
    }
    // Posted updates are delivered before the reset; run after it, they would reach the state just
    // cleared.
    void TearDown() override {
        mnsSetInstanceStatesForTest(nullptr);
        flush();
        mnsResetMacroLogsForTest();
        MnsTest::TearDown();
    }
    static void flush() {
        for (int i = 0; i < 5; ++i) QCoreApplication::sendPostedEvents();
    }
    std::string logFile() const { return macroFolder() + "/MacroLogs.json"; }
    QJsonObject fileRoot() const { return object(tvxtest::readFile(logFile())); }
    QJsonArray fileLogs() const { return fileRoot().value("Logs").toArray(); }
    // Time and source are fixed so that tests can compare exact text. With skip set, the peers
    // listed in hostKnobs().shuttingDown are not told.
    static void log(const std::string& activity, int status = 0, bool skip = false) {
        mnsLogMacroEvent(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)), activity, "Pie 64", status, true, skip);
    }
    // Makes the text of a log file whose entry 0 is the newest: entries(2, "kept") holds kept0 and
    // then kept1.
    static std::string entries(int n, const std::string& prefix) {
        std::string out = "{\"Logs\": [";
        for (int i = 0; i < n; ++i)
            out += std::string(i ? "," : "") + "{\"Activity\": \"" + prefix + std::to_string(i) +
                   "\", \"Source\": \"X\", \"Status\": 2, \"Success\": true, \"Timestamp\": \"20250101T000000\"}";
        return out + "]}";
    }
    std::vector<std::string> told() {
        // The condition is never true, so this waits the full 100 ms. Messages arrive on other
        // threads, and a test that expects none needs to give a wrong one time to show up.
        tvxtest::pumpUntil([] { return false; }, 100ms);
        std::lock_guard lock(g_toldMutex);
        return g_told;
    }
};

TEST_F(MnsLogTest, TheFirstEntryMakesTheFileWithItsFiveKeys) {
    log("Farm", 0);
    const QJsonArray logs = fileLogs();
    ASSERT_EQ(logs.size(), 1);
    const QJsonObject e = logs[0].toObject();
    // QJsonObject returns its keys sorted, so this compares the set of keys and not their order in
    // the file.
    EXPECT_EQ(e.keys(), QStringList({"Activity", "Source", "Status", "Success", "Timestamp"}));
    EXPECT_EQ(e.value("Timestamp").toString(), "20260304T050607");
    EXPECT_EQ(e.value("Activity").toString(), "Farm");
    EXPECT_EQ(e.value("Source").toString(), "Pie 64");
    EXPECT_EQ(e.value("Status").toInt(), 0);
    EXPECT_TRUE(e.value("Success").toBool());
    EXPECT_NE(tvxtest::readFile(logFile()).find("\n    \"Logs\""), std::string::npos) << "written indented";
    // The file is written at once, but the model is updated by a posted event, so it is looked at
    // after the flush.
    flush();
    auto model = mnsMacroHistoryViewModel();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->rowCount(), 1);
    // The second argument is the role: 0 is the time as text, 1 the activity and 3 the status as
    // text.
    EXPECT_EQ(model->data(model->index(0), 0).toString(), "2026-03-04 05:06:07");
    EXPECT_EQ(model->data(model->index(0), 3).toString(), "Started");
}

TEST_F(MnsLogTest, AFullFileStaysAtTheCapWithTheNewestFirst) {
    tvxtest::writeFile(logFile(), entries(100, "old"));
    log("new", 2);
    const QJsonArray logs = fileLogs();
    ASSERT_EQ(logs.size(), 100);
    EXPECT_EQ(logs[0].toObject().value("Activity").toString(), "new");
    // 100 old entries and the new one make 101, so the last, old99, falls off and old98 ends the
    // file.
    EXPECT_EQ(logs[99].toObject().value("Activity").toString(), "old98");
    flush();
    EXPECT_EQ(mnsMacroHistoryViewModel()->rowCount(), 100);
    // A file of another writer with more than the cap: the newest 100 are read.
    tvxtest::writeFile(logFile(), entries(130, "big"));
    mnsLoadMacroLogs();
    EXPECT_EQ(mnsMacroHistoryViewModel()->rowCount(), 100);
    // Rows 0 to 99 are big0 to big99; big100 to big129 are left out.
    EXPECT_EQ(mnsMacroHistoryViewModel()->data(mnsMacroHistoryViewModel()->index(99), 1).toString(), "big99");
}

TEST_F(MnsLogTest, AFileWithoutLogsGetsTheEntriesHeldInMemoryAndKeepsItsOtherKeys) {
    tvxtest::writeFile(logFile(), entries(2, "kept"));
    // Puts kept0 and kept1 in memory. Each text below has no usable list, so the write must fall
    // back on these two: new, kept0, kept1.
    mnsLoadMacroLogs();
    for (const char* text : {"{\"Logs\": null, \"Other\": 1}", "{\"Other\": 1}", "not json"}) {
        SCOPED_TRACE(text);
        tvxtest::writeFile(logFile(), text);
        log("new");
        const QJsonArray logs = fileLogs();
        ASSERT_EQ(logs.size(), 3);
        EXPECT_EQ(logs[0].toObject().value("Activity").toString(), "new");
        EXPECT_EQ(logs[2].toObject().value("Activity").toString(), "kept1");
        // Text that is no JSON has no other key to keep, and a missing value reads as 0.
        EXPECT_EQ(fileRoot().value("Other").toInt(), std::string(text) == "not json" ? 0 : 1);
        // What was written is what the next such write builds on: the same three less the new one.
        tvxtest::writeFile(logFile(), entries(2, "kept"));
        // Brings memory back to two entries; with the three just written still held, the next text
        // would give four.
        mnsLoadMacroLogs();
    }
}

// The three elements are an object with an unknown status, one with values of the wrong type, and
// a bare number. Each still takes a row, so damaged entries do not shift or drop their neighbours.
TEST_F(MnsLogTest, AnUnknownStatusShowsEmptyAndIsWrittenBackAsItWas) {
    tvxtest::writeFile(logFile(),
                       "{\"Logs\": [{\"Activity\": \"odd\", \"Status\": 7, \"Timestamp\": \"garbage\"},"
                       " {\"Activity\": 5, \"Status\": \"x\"}, 3]}");
    mnsLoadMacroLogs();
    auto model = mnsMacroHistoryViewModel();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->data(model->index(0), 3).toString(), "");
    EXPECT_EQ(model->data(model->index(0), 0).toString(), "") << "a time stamp that does not parse";
    EXPECT_EQ(model->data(model->index(1), 3).toString(), "Started") << "an ill-typed status reads as 0";
    log("new");
    const QJsonArray logs = fileLogs();
    ASSERT_EQ(logs.size(), 4);
    // The new entry is at 0, so the odd one has moved to 1. Its number survives although the model
    // had no text for it.
    EXPECT_EQ(logs[1].toObject().value("Status").toInt(), 7);
    EXPECT_EQ(logs[1].toObject().value("Timestamp").toString(), "");
    // The bare number has become an object, with Success false for want of a value.
    EXPECT_FALSE(logs[3].toObject().value("Success").toBool());
}

TEST_F(MnsLogTest, RunningPeersAreToldUnlessTheyShutDownWithThisOne) {
    // csm states: 0 running, 1 starting and 2 ready are told; 3 stopping and 4 not running never.
    mnsSetInstanceStatesForTest([] {
        return std::vector<std::pair<std::string, int>>{{"LogB", 1}, {"LogC", 2}, {"LogD", 3},
                                                        {"LogE", 2}, {"LogF", 4}, {"LogG", 0}};
    });
    // LogE is ready and also shutting down, so it alone tells the two calls apart: told after the
    // first, left out after the second, which passes skip.
    hostKnobs().shuttingDown = {"LogE"};
    log("a");
    EXPECT_THAT(told(), UnorderedElementsAre("LogB", "LogC", "LogE", "LogG"));
    {
        std::lock_guard lock(g_toldMutex);
        // Without this the second check would also see the names from the first write.
        g_told.clear();
    }
    log("b", 1, true);
    EXPECT_THAT(told(), UnorderedElementsAre("LogB", "LogC", "LogG"));
}

TEST_F(MnsLogTest, AFileThatCannotBeReadIsNeitherReplacedNorAnnounced) {
    // A ready peer is set up so that the empty result of told() means something.
    mnsSetInstanceStatesForTest([] { return std::vector<std::pair<std::string, int>>{{"LogB", 2}}; });
    // A name that exists but opens as no file (this runs as root too, past any mode bits).
    std::filesystem::create_directories(logFile() + "/inside");
    log("lost");
    // The inner directory also keeps the path from being replaced by a rename, and its survival
    // shows that nothing was removed to make room.
    EXPECT_TRUE(std::filesystem::is_directory(logFile() + "/inside"));
    EXPECT_THAT(told(), IsEmpty());
    EXPECT_THAT(problems(log_), testing::Contains(testing::HasSubstr("cannot read")));
    flush();
    EXPECT_FALSE(mnsMacroHistoryViewModel()) << "nothing is published";
}

// Four processes log 50 entries each: the file stays valid JSON holding the
// newest 100, and each writer's entries in it are its last ones, newest first.
TEST_F(MnsLogTest, WritersInSeveralProcessesLeaveTheNewestHundred) {
    // Makes the file before the writers start. 200 newer entries follow, so the seed must be gone
    // at the end; its name has no dash and would fail the split below.
    log("seed");
    std::vector<pid_t> children;
    for (int k = 0; k < 4; ++k) {
        // The child has just the forking thread, not the server threads, and calls the write
        // function directly rather than log().
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int i = 0; i < 50; ++i) {
                MnsLogWrite write;
                const MnsLogEntry e{QDateTime::currentDateTime(), QString("w%1-%2").arg(k).arg(i), "X", 0, true};
                // A write that waited out the lock's 2 s (a loaded machine) is tried again: what
                // counts here is that no entry is lost or merged out of order.
                bool written = false;
                for (int attempt = 0; attempt < 5 && !written; ++attempt) written = mnsWriteMacroLog(e, false, &write);
                // A failed entry ends the writer with status 1, which the parent's check of the
                // exit status reports. _exit keeps the child from running the test program's own
                // clean-up.
                if (!written) _exit(1);
            }
            _exit(0);
        }
        children.push_back(pid);
    }
    // All writers must have ended before the file is read, or the count and order could still
    // change.
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const QJsonArray logs = fileLogs();
    ASSERT_EQ(logs.size(), 100);
    std::map<int, std::vector<int>> byWriter;
    for (const QJsonValue& v : logs) {
        // Undoes the name: w2-49 loses its first letter and splits into writer 2, entry 49.
        const QStringList parts = v.toObject().value("Activity").toString().mid(1).split('-');
        ASSERT_EQ(parts.size(), 2);
        byWriter[parts[0].toInt()].push_back(parts[1].toInt());
    }
    // The share of each writer depends on timing, so no count is expected. What it has must run
    // 49, 48, 47 and so on; a lost or swapped entry breaks the run.
    for (const auto& [k, seq] : byWriter) {
        SCOPED_TRACE(k);
        for (size_t i = 0; i < seq.size(); ++i) EXPECT_EQ(seq[i], 49 - int(i));
    }
}

TEST_F(MnsLogTest, AHolderKilledWithTheLockBlocksNobody) {
    // The child writes one byte once it holds the lock, so the parent need not guess how long that
    // takes.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        MnsLogLock lock;
        if (!lock.acquire(mnsMacroLogLockPath(), 1000)) _exit(1);
        const char c = 'x';
        (void)!write(ready[1], &c, 1);
        // Keeps the lock until the process is killed; the destructor of the lock does not run.
        for (;;) pause();
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    MnsLogLock probe;
    EXPECT_FALSE(probe.acquire(mnsMacroLogLockPath(), 50)) << "held by the other process";
    // While it is held an entry waits its time-out, then goes to the player log only.
    log("late");
    EXPECT_FALSE(std::filesystem::exists(logFile()));
    EXPECT_THAT(problems(log_), testing::Contains(testing::HasSubstr("macro log busy; entry not written: late")));
    // SIGKILL cannot be caught, so the child has no chance to release the lock itself. Waiting for
    // it makes sure the process is gone before the clock starts.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(probe.acquire(mnsMacroLogLockPath(), 2000));
    // Well below the 2000 ms allowed, which shows that the lock was free at once and not won near
    // the time-out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
    // Given back first, because the write below takes the same lock.
    probe.release();
    log("after");
    EXPECT_EQ(fileLogs().size(), 1);
    close(ready[0]);
    close(ready[1]);
}

TEST(MnsHistoryModel, InsertsAtTheTopDropsTheOldestAndShadesAlternately) {
    tvxtest::qtApp();
    MnsMacroHistoryViewModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    auto entry = [](const QString& name) {
        auto e = std::make_shared<MnsMacroHistoryInfo>();
        e->activity = name;
        e->status = 4;
        return e;
    };
    // Row -1 appends, so row 0 holds "0" and row 99 holds "99". The insert at the top then makes
    // 101, and "99" is dropped.
    for (int i = 0; i < 100; ++i) model.insertEntry(entry(QString::number(i)), -1);
    model.insertEntry(entry("top"), 0);
    ASSERT_EQ(model.rowCount(), 100);
    EXPECT_EQ(model.data(model.index(0), 1).toString(), "top");
    EXPECT_EQ(model.data(model.index(99), 1).toString(), "98");
    // Shade follows the row and not the entry: the insert moved each older entry down by one, yet
    // even rows must still be the shaded ones.
    EXPECT_TRUE(model.data(model.index(0), 5).toBool());
    EXPECT_FALSE(model.data(model.index(1), 5).toBool());
    EXPECT_TRUE(model.data(model.index(2), 5).toBool());
    EXPECT_EQ(model.data(model.index(0), 3).toString(), "Failed");
    // A role the model does not know gives an invalid value rather than an empty text.
    EXPECT_FALSE(model.data(model.index(0), 9).isValid());
    // The list is flat, so an entry has no rows below it.
    EXPECT_EQ(model.rowCount(model.index(0)), 0);
    // Setting the status takes the shown text and stores its number: "Paused" becomes 3. An
    // unknown text is accepted too and stored as -1.
    EXPECT_TRUE(model.setData(model.index(1), "Paused", 3));
    EXPECT_EQ(model.rows()[1]->status, 3);
    EXPECT_TRUE(model.setData(model.index(1), "nothing", 3));
    EXPECT_EQ(model.rows()[1]->status, -1);
    // The time is set in the same format in which it is shown, so the text comes back unchanged.
    EXPECT_TRUE(model.setData(model.index(1), "2026-01-02 03:04:05", 0));
    EXPECT_EQ(model.data(model.index(1), 0).toString(), "2026-01-02 03:04:05");
    EXPECT_EQ(model.roleNames().value(4), "success");
}

}  // namespace
}  // namespace mnstest
