/*
 * Runs the player's data disk flows: the conversion to VHDX at start-up, the repair of a damaged
 * disk and the launch of the problem report. The fixture takes the place of the GUI: a hook
 * collects the dialogs, a factory hands out recording windows, and the tests press buttons by
 * calling the stored actions. A conversion that asks a question blocks its own thread until the
 * test thread has run the events and answered. Environment variables steer the tools' exit codes
 * and delays, and toolRuns() tells what was run.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "DiskTools.h"
#include "LockHolder.h"
#include "LogCapture.h"
#include "PlrGuardedState.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "plr/PlrDisk.h"
#include "plr/PlrDiskInt.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWindow.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using disktest::diskBytes;
using disktest::instanceFile;
using disktest::toolRuns;
using disktest::writeInstance;
using Runs = std::vector<std::vector<std::string>>;

// The QML windows of the disk flows as the flows see them: what was asked of them.
class FakeWindow : public QObject {
    Q_OBJECT
public:
    std::vector<std::string> calls;
public slots:
    // Only records the call. When a test sees the popup disappear, the flow itself has deleted it.
    void close() { calls.push_back("close"); }
    void fShowSuccessPrompt() { calls.push_back("fShowSuccessPrompt"); }
    void fShowFailurePrompt() { calls.push_back("fShowFailurePrompt"); }
};

class RecordingUiBackend : public UiBackend {
public:
    std::vector<QString> articles;
    void openHelpArticle(const QString& key) override { articles.push_back(key); }
};

// The QPointer becomes null when the window is deleted, so a test can check for the deletion and
// does not follow a dangling pointer.
struct MadeWindow {
    QString url;
    QVariantMap properties;
    QPointer<FakeWindow> window;
};

class PlrDisk : public testing::Test {
protected:
    void SetUp() override {
        tvxtest::qtApp();
        ASSERT_EQ(xplInit(nullptr, dir_.file("plr.log"), false), 0);
        disktest::dataDir();
        disktest::installTool("KvrtVMMgr");
        disktest::installTool("QV-LogCollector");
        disktest::resetTools();
        // Removes what an earlier test left in the shared data folder. With the error code, a
        // failed removal does not throw.
        std::error_code ec;
        fs::remove_all(disktest::dataDir() + "/Engine", ec);
        // g_plr outlives the tests, and a repair leaves it hidden.
        g_plr->isHidden = false;
        g_plr->uiBackend = &ui_;
        // The lock is needed because a dialog may be reported on another thread than the one that
        // reads the list.
        plrSetDialogHook([this](const PlrDialogInfo& info) {
            std::lock_guard lock(mutex_);
            dialogs_.push_back(info);
        });
        // made_ keeps no ownership: a window is deleted by the flow that asked for it or by the
        // test.
        plrSetDiskWindowFactory([this](const QString& url, const QVariantMap& properties) {
            auto* w = new FakeWindow;
            made_.push_back({url, properties, w});
            return static_cast<QObject*>(w);
        });
        // One test shortens the limit to 200 ms; setting it here and in TearDown keeps that from
        // reaching other tests.
        plrSetRepairToolLimitMs(0);
    }
    // The hook and the factory capture this fixture, and uiBackend points at its member. All three
    // must be cleared before the fixture is destroyed.
    void TearDown() override {
        plrSetDialogHook({});
        plrSetDiskWindowFactory({});
        plrSetRepairToolLimitMs(0);
        g_plr->uiBackend = nullptr;
    }

    // The configuration lists these instances; this player runs `own`.
    void configure(const std::vector<std::string>& instances, const std::string& own) {
        std::string text;
        // "Pie64_1" becomes the line tvx.instance.Pie64_1.display_name="Pie64_1".
        for (const std::string& name : instances) text += "tvx.instance." + name + ".display_name=\"" + name + "\"\n";
        tvxtest::writeFile(dir_.file("tarvix.conf"), text);
        ASSERT_EQ(confInit(dir_.file("tarvix.conf"), false, false), 0);
        g_plr->instanceName = own;
    }

    // The n-th dialog shown (1-based), waiting for it while the events run.
    PlrDialogInfo dialog(size_t n) {
        // The lock is taken anew for each check and not held while events run, since the hook
        // needs it to add the dialog that is awaited.
        bool shown = tvxtest::pumpUntil([&] {
            std::lock_guard lock(mutex_);
            return dialogs_.size() >= n;
        });
        std::lock_guard lock(mutex_);
        EXPECT_TRUE(shown) << "dialog " << n << " not shown";
        // A dialog that does not appear in time gives a default one, after the failed expectation,
        // instead of an access past the end of the list.
        return shown ? dialogs_[n - 1] : PlrDialogInfo{};
    }
    size_t dialogCount() {
        std::lock_guard lock(mutex_);
        return dialogs_.size();
    }
    // The core service thread's call, answered while the test thread plays the GUI thread.
    static std::future<int> convertOnCoreThread() { return std::async(std::launch::async, plrConvertDataDisk); }
    // Runs the events while waiting, because the conversion needs the GUI thread to finish. -2
    // means no answer in time and differs from the 0 and -1 that the tests expect. get() empties
    // the future, so an answer can be fetched only once.
    static int answerOf(std::future<int>& f) {
        EXPECT_TRUE(tvxtest::pumpUntil([&] { return f.wait_for(0s) == std::future_status::ready; }));
        return f.wait_for(0s) == std::future_status::ready ? f.get() : -2;
    }

    tvxtest::TempDir dir_;
    RecordingUiBackend ui_;
    // Guards dialogs_ alone.
    std::mutex mutex_;
    std::vector<PlrDialogInfo> dialogs_;
    std::vector<MadeWindow> made_;
};

TEST_F(PlrDisk, AllDisksAreVhdxOnlyWhenEveryInstanceHasOne) {
    configure({"Nougat32", "Pie64_1"}, "Nougat32");
    writeInstance("Nougat32", "Data.vhdx");
    writeInstance("Pie64_1", "Data.vdi");
    EXPECT_FALSE(plrAreAllDataDisksVhdx());
    // One instance without the new disk is enough for false; the result changes only when the last
    // one has it.
    writeInstance("Pie64_1", "Data.vhdx");
    EXPECT_TRUE(plrAreAllDataDisksVhdx());
    // A folder that cannot be looked into counts as one without the disk.
    fs::permissions(disktest::instanceDir("Pie64_1"), fs::perms::none);
    bool readable = fs::exists(instanceFile("Pie64_1", "Data.vhdx"));
    if (!readable) {
        EXPECT_FALSE(plrAreAllDataDisksVhdx());
    }
    // The rights are given back so that the next SetUp can delete the folder.
    fs::permissions(disktest::instanceDir("Pie64_1"), fs::perms::owner_all);
}

TEST_F(PlrDisk, NoInstanceMeansEveryDiskIsCurrent) {
    // With no instance listed there is none that lacks the disk, so the answer is true.
    configure({}, "Pie64");
    EXPECT_TRUE(plrAreAllDataDisksVhdx());
}

TEST_F(PlrDisk, DecliningTheConversionAnswersMinusOne) {
    configure({"Rvc64"}, "Rvc64");
    writeInstance("Rvc64");
    std::future<int> result = convertOnCoreThread();
    PlrDialogInfo d = dialog(1);
    EXPECT_EQ(d.type, 2);
    EXPECT_EQ(d.title, "Changes required to launch");
    EXPECT_EQ(d.description,
              "Tarvix needs to make some changes to launch because some of your Windows files were "
              "updated recently. It may take a few minutes to fix the issue.");
    EXPECT_EQ(d.image, "ErrorLarge");
    EXPECT_EQ(d.button1Text, "Continue");
    EXPECT_TRUE(d.button2Text.isEmpty());
    EXPECT_EQ(d.button2Color, "secondary");
    EXPECT_EQ(d.buttonSize, "medium");
    EXPECT_EQ(d.hyperlink, "Know More");
    EXPECT_FALSE(d.quitOnClose);
    // The link goes to the UI backend; the conversion gets its answer from closing the dialog
    // below.
    d.hyperlinkClickedAction();
    EXPECT_EQ(ui_.articles, std::vector<QString>{"ConvertVdiToVhd_help"});

    d.closeClickedAction();
    EXPECT_EQ(answerOf(result), -1);
    // Declining comes before any work: no tool has run and the old disk is still there.
    EXPECT_TRUE(toolRuns().empty());
    EXPECT_TRUE(fs::exists(instanceFile("Rvc64", "Data.vdi")));
}

// The stop answered -1 before the question's channel existed; the question
// must not wait for the user then.
TEST_F(PlrDisk, AStopBeforeTheQuestionAnswersMinusOneWithoutAsking) {
    configure({"Rvc64"}, "Rvc64");
    writeInstance("Rvc64");
    plrtest::setState(Stopping);
    // Given while no question is open. The conversion has to learn of the stop from the state, as
    // this answer has no one waiting for it.
    plrGuiAnswer(-1);
    std::future<int> result = convertOnCoreThread();
    // Waits without running events, which is enough because this path must not need the GUI
    // thread.
    bool answered = result.wait_for(5s) == std::future_status::ready;
    // Put back before the assertion, which may leave the test early.
    plrtest::setState(Initializing);
    // The destructor of a future from std::async waits for its thread. If the question was asked
    // after all, it is closed here so that the test fails instead of hanging.
    if (!answered) dialog(1).closeClickedAction();
    ASSERT_TRUE(answered) << "the conversion question waited for the user";
    EXPECT_EQ(result.get(), -1);
    EXPECT_EQ(dialogCount(), 0u);
    EXPECT_TRUE(fs::exists(instanceFile("Rvc64", "Data.vdi")));
}

TEST_F(PlrDisk, ContinueConvertsTheInstancesOfThisImageOnly) {
    // "Nougat32" and "Nougat32_1" share the image "Nougat32", so both are converted although only
    // the second is this player's. "Rvc64" is another image and keeps its old disk.
    configure({"Nougat32", "Nougat32_1", "Rvc64"}, "Nougat32_1");
    for (const char* name : {"Nougat32", "Nougat32_1", "Rvc64"}) writeInstance(name);
    // This player holds its own lifetime mutex, on the GUI thread.
    XmutexNamed lifetime;
    // The conversion refuses while another player holds such a mutex. Its own one, held here by
    // the test thread, must not be taken for another player's.
    ASSERT_EQ(lifetime.init(utlGetGlobalObjectName("plr_Nougat32_1")), 0);
    std::lock_guard ownLock(lifetime);
    std::future<int> result = convertOnCoreThread();
    dialog(1).button1Action();

    EXPECT_EQ(answerOf(result), 0);
    for (const char* name : {"Nougat32", "Nougat32_1"}) {
        // The new disk has to carry the old one's content, so an empty or partial target would not
        // pass.
        EXPECT_EQ(tvxtest::readFile(instanceFile(name, "Data.vhdx")), diskBytes("Data.vdi")) << name;
        EXPECT_FALSE(fs::exists(instanceFile(name, "Data.vdi"))) << name;
    }
    EXPECT_TRUE(fs::exists(instanceFile("Rvc64", "Data.vdi")));
    EXPECT_FALSE(fs::exists(instanceFile("Rvc64", "Data.vhdx")));
    // The waiting popup was shown over the conversion and is gone afterwards.
    ASSERT_EQ(made_.size(), 1u);
    EXPECT_EQ(made_[0].url, "qrc:/UiLoadingPopup.qml");
    EXPECT_EQ(made_[0].properties.value("pText").toString(), "Tarvix is making some changes");
    // The popup may be deleted a little after the answer, so events run until the pointer is null.
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return made_[0].window.isNull(); })) << "closed and deleted";
    EXPECT_EQ(dialogCount(), 1u) << "no failure shown";
}

TEST_F(PlrDisk, AFailedConversionIsShownAndAnswersMinusOne) {
    configure({"Pie64"}, "Pie64");
    writeInstance("Pie64");
    // Makes the tool's clonemedium command exit with 1.
    setenv("TVX_KVRTVMMGR_CLONEMEDIUM_EXIT", "1", 1);
    std::future<int> result = convertOnCoreThread();
    dialog(1).button1Action();

    // The first dialog was the question; the second reports the failure.
    PlrDialogInfo failure = dialog(2);
    EXPECT_EQ(failure.title, "Changes could not be made");
    EXPECT_EQ(failure.image, "ErrorLarge");
    EXPECT_EQ(result.wait_for(50ms), std::future_status::timeout) << "the failure stays until the user closes it";
    failure.button1Action();
    EXPECT_EQ(answerOf(result), -1);
    // After a failure the instance still has its old disk unchanged and no new one beside it.
    EXPECT_EQ(tvxtest::readFile(instanceFile("Pie64", "Data.vdi")), diskBytes("Data.vdi"));
    EXPECT_FALSE(fs::exists(instanceFile("Pie64", "Data.vhdx")));
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return made_[0].window.isNull(); })) << "the popup is closed first";
}

// An interrupted earlier run left part of a "Data.vhdx"; a conversion that
// fails now has not made it this instance's disk.
TEST_F(PlrDisk, ALeftoverTargetBesideAFailedConversionIsNoSuccess) {
    configure({"Pie64"}, "Pie64");
    // The machine file names only "Data.vdi". The "Data.vhdx" written below lies in the folder
    // without belonging to the machine, so its mere existence must not count as a conversion.
    tvxtest::writeFile(instanceFile("Pie64", "Pie64.kvrt"),
                       "<KvrtMachine><HardDisk location=\"Data.vdi\" format=\"VDI\"/></KvrtMachine>\n");
    tvxtest::writeFile(instanceFile("Pie64", "Data.vdi"), diskBytes("Data.vdi"));
    tvxtest::writeFile(instanceFile("Pie64", "Data.vhdx"), "half a disk");
    std::future<int> result = convertOnCoreThread();
    dialog(1).button1Action();
    // Ends on either outcome: a conversion that wrongly reported success would show no second
    // dialog, and the wait would otherwise run to its time limit.
    EXPECT_TRUE(
        tvxtest::pumpUntil([&] { return dialogCount() >= 2 || result.wait_for(0s) == std::future_status::ready; }));
    ASSERT_EQ(dialogCount(), 2u) << "the failure is shown";
    EXPECT_EQ(dialog(2).title, "Changes could not be made");
    dialog(2).button1Action();
    EXPECT_EQ(answerOf(result), -1);
    EXPECT_EQ(tvxtest::readFile(instanceFile("Pie64", "Data.vdi")), diskBytes("Data.vdi"));
}

// Ending the engine's service would end the running player's machine, and its
// disk is in use: neither disk is touched and start-up does not go on.
TEST_F(PlrDisk, NothingIsConvertedWhileAnotherPlayerRuns) {
    configure({"Nougat64", "Nougat64_1"}, "Nougat64_1");
    writeInstance("Nougat64");
    writeInstance("Nougat64_1");
    // Holds the lifetime mutex of "Nougat64" as a running player of that instance would.
    tvxtest::LockHolder player(utlGetGlobalObjectName("plr_Nougat64"), "/dev/null");
    ASSERT_EQ(player.ask("lock"), "locked 0");

    std::future<int> result = convertOnCoreThread();
    dialog(1).button1Action();
    // The refusal comes after "Continue", as a second dialog; closing it answers -1.
    dialog(2).closeClickedAction();
    EXPECT_EQ(answerOf(result), -1);
    // Not even this player's own disk is converted, although only the other instance is in use.
    EXPECT_TRUE(toolRuns().empty());
    for (const char* name : {"Nougat64", "Nougat64_1"}) {
        EXPECT_TRUE(fs::exists(instanceFile(name, "Data.vdi"))) << name;
        EXPECT_FALSE(fs::exists(instanceFile(name, "Data.vhdx"))) << name;
    }
    ASSERT_EQ(player.ask("unlock"), "unlocked");
}

// Whether a process whose command line holds `text` is running.
bool runningWith(const std::string& text) {
    for (const auto& e : fs::directory_iterator("/proc")) {
        std::string line;
        try {  // a process that ends while it is read fails the read (ESRCH)
            // Entries that are not processes have no cmdline; the stream does not open, the line
            // stays empty and matches nothing.
            std::ifstream in(e.path() / "cmdline", std::ios::binary);
            line.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } catch (const std::exception&) {
            continue;
        }
        if (line.find(text) != std::string::npos && line.find("KvrtVMMgr") != std::string::npos) return true;
    }
    return false;
}

TEST_F(PlrDisk, TheRepairShowsItsOutcome) {
    // A tool that crashes or cannot be started must lead to the same prompt as one that reports an
    // error, so that the window is not left without an outcome.
    struct Case {
        const char* what;
        const char* exit;
        bool toolThere;
        const char* prompt;
    } cases[] = {
        {"tool succeeds", "0", true, "fShowSuccessPrompt"},
        {"tool exits 1", "1", true, "fShowFailurePrompt"},
        {"tool crashes", "crash", true, "fShowFailurePrompt"},
        {"tool does not start", "0", false, "fShowFailurePrompt"},
    };
    writeInstance("Rvc64_2", "Data.vhdx", "VHDX");
    const std::string disk = instanceFile("Rvc64_2", "Data.vhdx");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the recorded runs, so the comparison below sees this case's run alone.
        disktest::resetTools();
        disktest::installTool("KvrtVMMgr", c.toolThere);
        setenv("TVX_KVRTVMMGR_REPAIRHD_EXIT", c.exit, 1);
        // Lives on the stack, so the repair may call the window but must not delete it.
        FakeWindow window;
        plrFixDataDiskCorruption("Rvc64_2", &window);
        EXPECT_TRUE(tvxtest::pumpUntil([&] { return !window.calls.empty(); }));
        EXPECT_EQ(window.calls, std::vector<std::string>{c.prompt});
        if (c.toolThere) {
            EXPECT_EQ(toolRuns(), (Runs{{"KvrtVMMgr", "internalcommands", "repairhd", "-format", "VHDX", disk}}))
                << "the disk the machine file names, in its format";
        }
    }
}

TEST_F(PlrDisk, ARepairStillRunningIsAFailureButIsNotCutOff) {
    writeInstance("Pie64_7", "Data.vhd", "VHD");
    // The tool needs 1500 ms and the limit below is 200, so the failure is shown with roughly 1300
    // ms of repair still to go.
    setenv("TVX_KVRTVMMGR_REPAIRHD_DELAY_MS", "1500", 1);
    plrSetRepairToolLimitMs(200);
    FakeWindow window;
    // Called from a second thread, which leaves this one free to run the events that bring the
    // prompt.
    std::thread worker([&] { plrFixDataDiskCorruption("Pie64_7", &window); });
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return !window.calls.empty(); }));
    EXPECT_EQ(window.calls, std::vector<std::string>{"fShowFailurePrompt"});
    const std::string disk = instanceFile("Pie64_7", "Data.vhd");
    EXPECT_TRUE(runningWith(disk)) << "the repair goes on";
    // The prompt's "Okay" quits: the process (holding the instance's lifetime
    // mutex) ends only after the tool, so no next start opens the disk meanwhile.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    // The quit was queued because one called before exec() would have no effect. The loop takes it
    // up at once, and exec() returns only when the tool has ended.
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(runningWith(disk)) << "the quit waited for the tool";
    worker.join();
    // The tool's later end must not bring a second prompt after the failure already shown.
    EXPECT_EQ(window.calls, std::vector<std::string>{"fShowFailurePrompt"}) << "one prompt";
}

TEST_F(PlrDisk, ARepairWithoutItsDiskInTheMachineFileFails) {
    // Only the folder and a disk are created, with no machine file. A disk that merely lies in the
    // folder is not repaired, because its name and format come from the machine file.
    fs::create_directories(disktest::instanceDir("Pie64_8"));
    tvxtest::writeFile(instanceFile("Pie64_8", "Data.vhd"), "a disk the machine file does not name");
    FakeWindow window;
    plrFixDataDiskCorruption("Pie64_8", &window);
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return !window.calls.empty(); }));
    EXPECT_EQ(window.calls, std::vector<std::string>{"fShowFailurePrompt"});
    EXPECT_TRUE(toolRuns().empty());
    plrFixDataDiskCorruption("Pie64_8", nullptr);  // no window: nothing to tell, nothing breaks
}

TEST_F(PlrDisk, RepairNowHidesThePlayerAndRepairsInTheProgressWindow) {
    configure({"Nougat64_3"}, "Nougat64_3");
    writeInstance("Nougat64_3", "Data.vhdx", "VHDX");
    plrStartDataDiskRepair();
    EXPECT_TRUE(g_plr->isHidden);
    ASSERT_EQ(made_.size(), 1u);
    EXPECT_EQ(made_[0].url, "qrc:/PlrDataDiskCorruptionProgress.qml");
    EXPECT_EQ(made_[0].properties.value("pSupportEmail").toString(), "support@tarvix.com");
    // The window is tested first, since the pointer is null if it has been deleted.
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return made_[0].window && !made_[0].window->calls.empty(); }));
    EXPECT_EQ(made_[0].window->calls, std::vector<std::string>{"fShowSuccessPrompt"});
    // The window stays open with its prompt after the repair, so the test has to delete it.
    delete made_[0].window.data();
}

TEST_F(PlrDisk, ARepairWhoseWindowCannotBeMadeStillEndsTheHiddenPlayer) {
    configure({"Nougat64_5"}, "Nougat64_5");
    writeInstance("Nougat64_5", "Data.vhdx", "VHDX");
    // Replaces the fixture's factory with one that yields no window.
    plrSetDiskWindowFactory([](const QString&, const QVariantMap&) { return static_cast<QObject*>(nullptr); });
    tvxtest::LogCapture log;
    plrStartDataDiskRepair();
    // The player is hidden and nothing shows the outcome: the repair's end quits.
    bool timedOut = false;
    QTimer::singleShot(60000, [&timedOut] {
        timedOut = true;
        QCoreApplication::quit();
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    // exec() returns 0 for the timer's quit as well; only this flag shows that the repair ended
    // the loop.
    EXPECT_FALSE(timedOut);
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "plrStartDataDiskRepair: no window shows the outcome; quitting"));
    EXPECT_FALSE(toolRuns().empty()) << "the repair itself ran";
}

TEST_F(PlrDisk, AWindowDeletedDuringTheWorkIsNotTouched) {
    // A quit deletes the progress window and the popup while their workers run.
    configure({"Nougat64_4"}, "Nougat64_4");
    writeInstance("Nougat64_4", "Data.vhdx", "VHDX");
    // Keeps the tool running long enough for the window to be deleted well before the outcome is
    // known.
    setenv("TVX_KVRTVMMGR_REPAIRHD_DELAY_MS", "300", 1);
    plrStartDataDiskRepair();
    ASSERT_EQ(made_.size(), 1u);
    delete made_[0].window.data();
    const std::string disk = instanceFile("Nougat64_4", "Data.vhdx");
    // The start has to be seen first; otherwise the next wait would be met before the tool had
    // even begun.
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return runningWith(disk); }));
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return !runningWith(disk); }));
    // The worker's outcome reaches the GUI thread after the tool ends; it must find no window.
    tvxtest::pumpUntil([] { return false; }, std::chrono::milliseconds(300));
}

TEST_F(PlrDisk, TheProblemReportCarriesTheInstanceAndTheMode) {
    // The space in the name shows that the instance is passed as one argument and not split.
    g_plr->instanceName = "My Pie64";
    for (bool silent : {true, false}) {
        SCOPED_TRACE(silent);
        disktest::resetTools();
        plrStartLogCollector(silent);
        // The collector is only launched, not waited for, so its run is recorded some time after
        // the call returns.
        EXPECT_TRUE(tvxtest::pumpUntil([] { return !toolRuns().empty(); }));
        EXPECT_EQ(
            toolRuns(),
            (Runs{{"QV-LogCollector", "-instance=My Pie64", "-bootFailure", "-dontBoot", silent ? "-silent" : ""}}));
    }

    disktest::installTool("QV-LogCollector", false);
    tvxtest::LogCapture log;
    plrStartLogCollector(true);
    // Both lines are checked right after the call without running events, so a failed launch has
    // to be noticed and logged before plrStartLogCollector returns.
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Sending problem report as one of the core service failed"));
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR,
                             "plrStartLogCollector: Failed to launch silent LogCollector for boot failure reporting: "
                             "err 2"));
}

}  // namespace

#include "PlrDiskTest.moc"
