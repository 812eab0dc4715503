// The dialogs of the core service thread's failures and the event loop's
// questions, with their buttons clicked.
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QTimer>

#include <functional>
#include <future>
#include <thread>

#include "CoreTestSupport.h"
#include "IpcTestSupport.h"
#include "PlrGuardedState.h"
#include "plr/PlrCore.h"
#include "plr/PlrDisk.h"

namespace coretest {
namespace {

using testing::ElementsAre;

// The log is a member, so its dialog hook is in place before SetUp runs and is removed when the
// case's fixture is destroyed.
class PlrCoreDialogsTest : public PlrFixture {
protected:
    DialogLog dialogs_;
};

// Wraps each exception class in the same function type, so one table can hold them all. The object
// is thrown as its own class and caught by reference, which keeps the dynamic type that the report
// depends on.
template <typename T>
std::function<void()> thrower() {
    return [] { throw T(); };
}

// Each start-up failure: what it records and the dialog it shows.
TEST_F(PlrCoreDialogsTest, EachFailureHasItsReasonAndDialog) {
    // Shared by the rows whose failure has no advice of its own; the rows compare only the start
    // of the description.
    const char* generic = "Oops! Looks like Tarvix ran into a hiccup and couldn't launch.";
    struct Case {
        std::function<void()> raise;
        const char* reason;
        bool silent;
        int type;  // -1: no dialog
        const char* title;
        const char* descriptionStart;
        const char* button1;
        const char* button2;
        const char* button1Call;  // what clicking the first button asks of the UI
        bool quitOnClose;
    } cases[] = {
        {thrower<VmmgrHypervisorSelectionFailed>(), "VmmgrHypervisorSelectionFailed", true, 0, "Error", generic,
         "View Article", "Close", "openHelpArticle qlo_engine_failed_to_launch", true},
        {thrower<VmmgrHypervisorSelectionFailedHypervEnabled>(), "VmmgrHypervisorSelectionFailedHypervEnabled", false,
         0, "Failed to launch", "To use Tarvix, please disable Hyper-V first.", "Check FAQ", "Exit",
         "openHelpArticle disable_hyperv", true},
        {thrower<VmmgrHypervisorInitFailed>(), "VmmgrHypervisorInitFailed", true, 0, "Error", generic, "View Article",
         "Close", "openHelpArticle qlo_engine_failed_to_launch", true},
        {thrower<VmmgrMachineDeviceInitFailed>(), "VmmgrMachineDeviceInitFailed", true, 0, "Error", generic,
         "View Article", "Close", "openHelpArticle qlo_engine_failed_to_launch", true},
        {thrower<VmmgrMachineOpenFailed>(), "VmmgrMachineOpenFailed", true, 0, "Error", generic, "View Article",
         "Close", "openHelpArticle qlo_engine_failed_to_launch", true},
        {thrower<VmmgrMachineDriverLoadFailed>(), "VmmgrMachineDriverLoadFailed", true, 0, "Error", generic,
         "View Article", "Close", "openHelpArticle qlo_engine_failed_to_launch", true},
        {thrower<VmmgrMachineStartFailedNeedsPlusMode>(), "VmmgrMachineStartFailedNeedsPlusMode", false, 4,
         "Error: Virtualization Disabled", "Hardware-assisted virtualisation is disabled",
         "Enable Hardware Virtualization", "Download Tarvix - 32 Bit", "openRawModeHelp", true},
        {thrower<VmmgrMachineStartFailedForAmdCpu>(), "VmmgrMachineStartFailedForAmdCpu", false, 3,
         "Incompatible system settings", "Please enable virtualization to start using Tarvix Loft Player.",
         "Learn more", "", "openRawModeHelp", true},
        {thrower<VmmgrMachineStartFailed>(), "VmmgrMachineStartFailed", true, 0, "Error", generic, "View Article",
         "Close", "openHelpArticle qlo_engine_failed_to_launch", true},
        {thrower<VmmgrMachineApiFailed>(), "VmmgrMachineApiFailed", false, -1, "", "", "", "", "", false},
        {thrower<VmmgrHypervisorMismatch>(), "VmmgrHypervisorMismatch", false, 3, "Incompatible Windows settings",
         "To launch Tarvix, you may either change your Windows settings or install a new version of Tarvix.",
         "Review the FAQ", "", "openHelpArticle hyperv_unsupported", true},
        {thrower<VmmgrLowDiskSpace>(), "VmmgrLowDiskSpace", false, 3, "Cannot start Tarvix",
         "Please free up disk space to continue using Tarvix.", "View article", "Exit Tarvix",
         "openHelpArticle low_disk_space", true},
        {thrower<VmmgrKvrtNotFound>(), "VmmgrKvrtNotFound", true, 0, "Error", generic, "View Article", "Close",
         "openHelpArticle qlo_engine_failed_to_launch", true},
        {thrower<VmmgrDataDiskCorrupted>(), "VmmgrDataDiskCorrupted", false, 2, "Cannot start Tarvix",
         "Needs minor repair before it is ready to launch.", "Repair now", "Exit", "", false},
        // Classes without a row of their own, and anything else.
        {thrower<VmmgrMachineWaitFailed>(), "Generic Exception", true, 0, "Error", generic, "View Article", "Close",
         "openHelpArticle qlo_engine_failed_to_launch", true},
        {[] { throw std::runtime_error("disk on fire"); }, "Generic Exception", true, 0, "Error", generic,
         "View Article", "Close", "openHelpArticle qlo_engine_failed_to_launch", true},
    };
    // Each row is raised twice, first with the player visible and then hidden. The first pass
    // checks the dialog and its first button, the second that only the silent flag changes and no
    // dialog comes up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason + std::string(" ") + c.title);
        // Cleared for each row, so that the error, reason and flag checked below come from this
        // row and not from the one before.
        g_plr->coreSvcErr = 0;
        plrtest::setStateReason("");
        g_plr->silentProblemReport = false;
        // The dialog log grows over the whole table, so each row is measured against the count it
        // started with.
        size_t before = dialogs_.size();
        try {
            // The exception is really thrown and caught, as on the core service thread, and then
            // handed over as a std::exception reference.
            c.raise();
        } catch (const std::exception& e) {
            plrReportCoreSvcFailure(e);
        }
        EXPECT_EQ(g_plr->coreSvcErr, -1);
        EXPECT_EQ(plrtest::stateReason(), c.reason);
        EXPECT_FALSE(g_plr->silentProblemReport) << "the player is visible";
        // A negative type marks the row that records its reason but shows nothing; its remaining
        // columns are not looked at.
        if (c.type < 0) {
            EXPECT_EQ(dialogs_.size(), before);
        } else {
            ASSERT_EQ(dialogs_.size(), before + 1);
            PlrDialogInfo d = dialogs_.last();
            EXPECT_EQ(d.type, c.type);
            EXPECT_EQ(d.title.toStdString(), c.title);
            // rfind with position 0 matches only at the start, so a result of 0 means that the
            // description begins with the expected text.
            EXPECT_EQ(d.description.toStdString().rfind(c.descriptionStart, 0), 0u) << d.description.toStdString();
            EXPECT_EQ(d.button1Text.toStdString(), c.button1);
            EXPECT_EQ(d.button2Text.toStdString(), c.button2);
            EXPECT_EQ(d.button2Color.toStdString(), "secondary");
            EXPECT_EQ(d.quitOnClose, c.quitOnClose);
            ASSERT_TRUE(d.button1Action);
            // An empty call text marks the repair row. Its action is compared and not run, since
            // running it would start the repair.
            if (*c.button1Call == 0) {
                // The repair itself is the disk module's, tested there.
                auto* target = d.button1Action.target<void (*)()>();
                // target() returns null unless the std::function holds exactly a plain function
                // pointer, so wrapping the repair in a lambda would fail here.
                ASSERT_NE(target, nullptr);
                EXPECT_EQ(*target, &plrStartDataDiskRepair);
            } else {
                // Showing a dialog can itself log calls, so the log is emptied to count only what
                // this click does.
                calls().clear();
                d.button1Action();
                EXPECT_EQ(calls().count(c.button1Call), 1u);
            }
        }

        // Hidden, the rows marked silent make the problem report silent.
        g_plr->isHidden = true;
        try {
            c.raise();
        } catch (const std::exception& e) {
            plrReportCoreSvcFailure(e);
        }
        // The visible pass left the flag false, so a true value here can only come from the hidden
        // report.
        EXPECT_EQ(g_plr->silentProblemReport, c.silent);
        // The count still includes the dialog of the visible pass: a row that began at 3 stays at
        // 4, and the row without a dialog stays where it began.
        EXPECT_EQ(dialogs_.size(), before + (c.type < 0 ? 0 : 1)) << "nothing is shown while hidden";
        // Work queued by the hidden report runs while isHidden is still true; left for later it
        // would run within the next row's visible pass.
        pump(10ms);
        g_plr->isHidden = false;
    }
    EXPECT_TRUE(logged("Got exception: disk on fire"));
    EXPECT_TRUE(logged("Got exception: VmmgrMachineWaitFailed"));
}

// The reason is recorded on the core service thread while a state change on
// another thread hands it to the bridge.
TEST_F(PlrCoreDialogsTest, TheReasonIsRecordedWhileTheStateIsReported) {
    // The recording bridge makes every state change hand the reason over, which is the read that
    // competes with the other thread's writes.
    tvxtest::RecordingClient bridge;
    g_plr->bridgeClient = &bridge;
    // This failure shows no dialog, so the thread does nothing but record the error and the reason
    // 200 times.
    std::thread core([] {
        for (int i = 0; i < 200; ++i) plrReportCoreSvcFailure(VmmgrMachineApiFailed());
    });
    // The two states alternate and the start is Initializing, so each call is a real change: 200
    // calls, 200 packets.
    for (int i = 0; i < 200; ++i) plrSetState(i % 2 == 0 ? StartingKernel : StartingAndroid);
    core.join();
    // The bridge is a local object, so the global pointer is cleared before it goes out of scope.
    g_plr->bridgeClient = nullptr;
    EXPECT_EQ(bridge.packets.size(), 200u);
    EXPECT_EQ(plrtest::stateReason(), "VmmgrMachineApiFailed");
}

// The three actions are run one after another and the whole call log is compared, so the order of
// statistic and help page counts too: each click is reported before its page opens.
TEST_F(PlrCoreDialogsTest, TheRawModeDialogReportsEveryClick) {
    plrReportCoreSvcFailure(VmmgrMachineStartFailedNeedsPlusMode());
    ASSERT_EQ(dialogs_.size(), 1u);
    PlrDialogInfo d = dialogs_.last();
    EXPECT_NE(d.description.toStdString().find("It is required by Tarvix 5 to run properly"), std::string::npos);
    EXPECT_NE(d.description.toStdString().find("try downloading Tarvix 5 32-bit."), std::string::npos);
    EXPECT_EQ(d.button1SubText.toStdString(), "(Recommended)");
    EXPECT_EQ(d.button2SubText.toStdString(), "(Might have performance issues)");
    EXPECT_EQ(d.button1Image.toStdString(), "LinkWhite");
    EXPECT_EQ(d.button2Image.toStdString(), "LinkDark");
    EXPECT_EQ(d.buttonSize.toStdString(), "extraLargeCompound");
    EXPECT_TRUE(d.imageAfterText);
    d.button1Action();
    d.button2Action();
    d.closeClickedAction();
    std::vector<std::string> got = calls().calls();
    // One engine statistic and one popup_shown come with the dialog, then two calls for each
    // button and one for closing: 1 + 1 + 2 + 2 + 1 = 7.
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got[0].rfind("cldSendEngineBootStats vtx_state ", 0), 0u);
    // " success" has 8 characters with its leading blank. The text between the start and this
    // ending is left unchecked.
    EXPECT_EQ(got[0].substr(got[0].size() - 8), " success");
    EXPECT_THAT(std::vector<std::string>(got.begin() + 1, got.end()),
                ElementsAre("cldSendPopupStats raw_mode_error popup_shown",
                            "cldSendPopupStats raw_mode_error vtx_article_clicked", "openRawModeHelp",
                            "cldSendPopupStats raw_mode_error install_N32_clicked",
                            "openHelpArticle install_raw_compatible_build",
                            "cldSendPopupStats raw_mode_error close_button_clicked"));
}

// The second button and the close button both have to quit the event loop. The state must stay
// Initializing, which shows that neither went through the player's stop.
TEST_F(PlrCoreDialogsTest, TheRepairDialogsOtherWaysOutQuitWithoutStopping) {
    plrReportCoreSvcFailure(VmmgrDataDiskCorrupted());
    PlrDialogInfo d = dialogs_.last();
    EXPECT_EQ(d.hyperlink.toStdString(), "Learn more");
    d.hyperlinkClickedAction();
    EXPECT_EQ(calls().count("openHelpArticle data_disk_corruption"), 1u);
    for (const auto& action : {d.button2Action, d.closeClickedAction}) {
        // The action is posted with a zero delay so that it runs inside the loop that quitsWithin
        // starts; a quit requested before exec() would have no effect.
        QTimer::singleShot(0, action);
        EXPECT_TRUE(quitsWithin(2s));
    }
    EXPECT_EQ(plrGetState(), Initializing);
}

class VmLoopDialogTest : public PlrCoreDialogsTest {
protected:
    // The machine is set after the base set-up, which clears it. The base TearDown drops it again
    // before machine_ is destroyed.
    void SetUp() override {
        PlrCoreDialogsTest::SetUp();
        g_plr->machine = &machine_;
    }
    // Shows the question for `code` in `state` and runs `click` on its dialog;
    // the answer the core thread would get.
    int answer(int code, PlrState state, const std::function<void(const PlrDialogInfo&)>& click) {
        plrtest::setState(state);
        // The future is renewed before the dialog is shown, so the click answers this question and
        // not an earlier one.
        std::future<int> asked = plrGuiAnswerReset();
        size_t before = dialogs_.size();
        plrShowVmLoopErrorDialog(code);
        EXPECT_EQ(dialogs_.size(), before + 1);
        click(dialogs_.last());
        // 99 means that the click gave no answer; it differs from both 0 and -1. Checking first
        // also keeps get() from blocking for ever.
        if (asked.wait_for(0s) != std::future_status::ready) return 99;
        return asked.get();
    }
    FakeMachine machine_;
};

// The answer -1 stops the machine and 0 lets it go on. The same button can mean either: the first
// one stops at code 28 and resumes at code 12.
TEST_F(VmLoopDialogTest, DiskFullAndLowMemoryAnswerStopOrResume) {
    struct Case {
        int code;
        PlrState state;
        const char* title;
        std::function<void(const PlrDialogInfo&)> click;
        int answer;
        int resumes;
    } cases[] = {
        {28, Ready, "Low disk space", [](const PlrDialogInfo& d) { d.button1Action(); }, -1, 0},
        {28, StartingKernel, "Cannot start Tarvix", [](const PlrDialogInfo& d) { d.button2Action(); }, 0, 1},
        {28, StartingAndroid, "Cannot start Tarvix", [](const PlrDialogInfo& d) { d.closeClickedAction(); }, -1, 0},
        {12, Ready, "Low memory", [](const PlrDialogInfo& d) { d.button1Action(); }, 0, 1},
        {12, StartingKernel, "Cannot start Tarvix", [](const PlrDialogInfo& d) { d.closeClickedAction(); }, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + plrStateToString(c.state));
        // The machine is shared by all rows, so its counter starts again at zero for each.
        machine_.resumes = 0;
        EXPECT_EQ(answer(c.code, c.state, c.click), c.answer);
        EXPECT_EQ(machine_.resumes, c.resumes) << "resumed before the answer 0";
        PlrDialogInfo d = dialogs_.last();
        EXPECT_EQ(d.title.toStdString(), c.title);
        EXPECT_EQ(d.type, 3);
        EXPECT_EQ(d.image.toStdString(), "ErrorBanner");
        EXPECT_FALSE(d.quitOnClose);
        // The dialog gets the address of this field, through which the player can later reach the
        // window and close it.
        EXPECT_EQ(d.dialogOut, &g_plr->coreDialogWindow);
        calls().clear();
        d.hyperlinkClickedAction();
        EXPECT_EQ(calls().calls().at(0), c.code == 28 ? "openHelpArticle low_disk_space" : "openHelpArticle low_ram");
    }
    // The last row has code 12, so the latest dialog is the low-memory one.
    PlrDialogInfo lowMemory = dialogs_.last();
    EXPECT_EQ(lowMemory.description.toStdString(),
              " Your PC is low on RAM. Please close a few applications to continue using Tarvix.");
    EXPECT_TRUE(lowMemory.button2Text.isEmpty());

    size_t shown = dialogs_.size();
    // Any other code has to leave the dialog log as it was, here tried with 5.
    plrShowVmLoopErrorDialog(5);
    EXPECT_EQ(dialogs_.size(), shown) << "only 12 and 28 are asked";
}

// Only one question may be open at a time. The second one closes and deletes the first window, and
// a late closing of the first must not clear the pointer that now belongs to the second.
TEST_F(VmLoopDialogTest, ASecondQuestionClosesTheFirstDialog) {
    plrGuiAnswerReset();
    plrShowVmLoopErrorDialog(28);
    PlrDialogInfo first = dialogs_.last();
    // The window is on the heap because the player deletes it, and the QPointer turns null when
    // that happens.
    QPointer<FakeWindow> window = new FakeWindow;
    *first.dialogOut = window.data();  // the window once it exists

    plrShowVmLoopErrorDialog(12);
    ASSERT_EQ(dialogs_.size(), 2u);
    // The second dialog's window does not exist yet, so the field has to be null and no longer
    // point at the first one.
    EXPECT_EQ(g_plr->coreDialogWindow, nullptr);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->closes, 1);
    // No event loop runs in this case, so the deferred deletion is delivered by hand. Until here
    // the window had to be alive for its close count to be read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window) << "deleted";

    // The second dialog's window exists; the first one's closing comes late.
    FakeWindow second;
    *dialogs_.last().dialogOut = &second;
    first.closedAction();
    EXPECT_EQ(g_plr->coreDialogWindow, &second) << "an earlier dialog's closing leaves the later one";
    dialogs_.last().closedAction();
    EXPECT_EQ(g_plr->coreDialogWindow, nullptr);
}

// With nobody to ask, the question answers itself with stop: no dialog is shown and the machine is
// not resumed.
TEST_F(VmLoopDialogTest, AHiddenPlayerAnswersStop) {
    g_plr->isHidden = true;
    std::future<int> asked = plrGuiAnswerReset();
    plrShowVmLoopErrorDialog(28);
    // The answer may depend on queued GUI work, so the events are pumped while waiting, for at
    // most 2 seconds.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return asked.wait_for(0s) == std::future_status::ready; }, 2s));
    EXPECT_EQ(asked.get(), -1);
    EXPECT_EQ(dialogs_.size(), 0u);
    EXPECT_EQ(machine_.resumes, 0);
}

}  // namespace
}  // namespace coretest
