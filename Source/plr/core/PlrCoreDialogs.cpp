// The dialogs of the core service thread: one per start-up failure, the
// unexpected shutdown, and the questions after the host ran out of disk or memory.
#include <QCoreApplication>
#include <QObject>

#include "cld/Cld.h"
#include "plr/PlrCore.h"
#include "plr/PlrCoreInt.h"
#include "plr/PlrDisk.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWindow.h"
#include "ui/Ui.h"
#include "utl/UtlHost.h"
#include "vmmgr/Vmmgr.h"
#include "xpl/Xpl.h"

namespace {

// Turns failures of the core service into dialogs, a recorded reason and the choice of a silent
// problem report. An exception that ends the core thread goes to plrReportCoreSvcFailure, which
// looks it up in kFailures and runs the row that matches. Errors of the running event loop go to
// plrShowVmLoopErrorDialog instead, while the core thread waits for an answer given through
// plrGuiAnswer. Both paths fill a PlrDialogInfo and pass it to plrShowDialog; its actions run
// later, so they look up g_plr's fields at that moment.
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr const char* kProduct = "Tarvix";

// Dialog types of the dialog window.
enum DialogType : int { SimpleNarrow = 0, Simple = 1, DescriptiveNarrow = 2, Descriptive = 3, Tall = 4 };

// Runs as a button action, so the backend is checked at the click and not when the dialog is
// built; without one the click is only logged.
void openRawModeHelp() {
    if (g_plr->uiBackend == nullptr) {
        XLOGW(kLogModule, "no UI backend to open the raw-mode help");
        return;
    }
    g_plr->uiBackend->openRawModeHelp();
}

void rawModeStats(const char* event) { cldSendPopupStats("raw_mode_error", event, "", "", ""); }

// Fields every dialog here shares.
PlrDialogInfo dialog(int type, const QString& title, const QString& description, const char* image = "") {
    // These are starting values that a caller may overwrite before showing the dialog, as
    // showRawModeDialog does with buttonSize.
    PlrDialogInfo info;
    info.type = type;
    info.title = title;
    info.description = description;
    info.image = image;
    info.button2Color = "secondary";
    info.buttonSize = "medium";
    return info;
}

// Serves several rows of kFailures and also exceptions that no row matches. Close has a text but
// no action; leaving the player rests on quitOnClose, because ExitStep does not post a quit once
// coreSvcErr is set.
void showGenericDialog() {
    PlrDialogInfo info =
        dialog(SimpleNarrow, QObject::tr("Error"),
               QObject::tr("Oops! Looks like %1 ran into a hiccup and couldn't launch. Please visit our "
                           "support article for troubleshooting tips. If the issue persists, our "
                           "support team is here to help.")
                   .arg(kProduct));
    info.button1Text = QObject::tr("View Article");
    info.button1Action = plrOpenArticleAction("qlo_engine_failed_to_launch");
    info.button2Text = QObject::tr("Close");
    info.quitOnClose = true;
    plrShowDialog(info);
}

void showHypervEnabledDialog() {
    PlrDialogInfo info = dialog(SimpleNarrow, QObject::tr("Failed to launch"),
                                QObject::tr("To use %1, please disable Hyper-V first.").arg(kProduct));
    info.button1Text = QObject::tr("Check FAQ");
    info.button1Action = plrOpenArticleAction("disable_hyperv");
    info.button2Text = QObject::tr("Exit");
    info.quitOnClose = true;
    plrShowDialog(info);
}

// Sends the firmware's virtualization state and popup_shown before the dialog opens, then one
// event for each way the user can respond, so the numbers of shown and answered popups can be
// compared.
void showRawModeDialog() {
    cldSendEngineBootStats("vtx_state", utlIsVirtualizationFirmwareEnabled() ? "enabled" : "disabled", "success");
    rawModeStats("popup_shown");
    // arg() replaces every %1 in the text, so a single argument fills both places.
    PlrDialogInfo info =
        dialog(Tall, QObject::tr("Error: Virtualization Disabled"),
               QObject::tr("Hardware-assisted virtualisation is disabled on your system. It is "
                           "required by %1 to run properly and hence, we recommend enabling it. If you "
                           "cannot enable virtualisation try downloading %1 32-bit.")
                   .arg("Tarvix 5"),
               "ErrorLarge");
    info.buttonSize = "extraLargeCompound";
    info.imageAfterText = true;
    info.quitOnClose = true;
    info.button1Text = QObject::tr("Enable Hardware Virtualization");
    info.button1SubText = "(" + QObject::tr("Recommended") + ")";
    info.button1Image = "LinkWhite";
    info.button1Action = [] {
        rawModeStats("vtx_article_clicked");
        openRawModeHelp();
    };
    info.button2Text = QObject::tr("Download %1 - 32 Bit").arg(kProduct);
    info.button2SubText = "(" + QObject::tr("Might have performance issues") + ")";
    info.button2Image = "LinkDark";
    info.button2Action = [] {
        rawModeStats("install_N32_clicked");
        // plrOpenArticleAction only builds the action; the second pair of parentheses runs it at
        // once, after the click has been counted.
        plrOpenArticleAction("install_raw_compatible_build")();
    };
    info.closeClickedAction = [] { rawModeStats("close_button_clicked"); };
    plrShowDialog(info);
}

void showAmdCpuDialog() {
    PlrDialogInfo info =
        dialog(Descriptive, QObject::tr("Incompatible system settings"),
               QObject::tr("Please enable virtualization to start using %1 Loft Player.").arg(kProduct), "ErrorLarge");
    info.button1Text = QObject::tr("Learn more");
    info.button1Action = openRawModeHelp;
    info.quitOnClose = true;
    plrShowDialog(info);
}

void showMismatchDialog() {
    PlrDialogInfo info =
        dialog(Descriptive, QObject::tr("Incompatible Windows settings"),
               QObject::tr("To launch %1, you may either change your Windows settings or install a new "
                           "version of %1. We have an FAQ that explains your options in detail.")
                   .arg(kProduct),
               "ErrorLarge");
    info.button1Text = QObject::tr("Review the FAQ");
    info.button1Action = plrOpenArticleAction("hyperv_unsupported");
    info.quitOnClose = true;
    plrShowDialog(info);
}

void showLowDiskSpaceDialog() {
    PlrDialogInfo info =
        dialog(Descriptive, QObject::tr("Cannot start %1").arg(kProduct),
               QObject::tr("Please free up disk space to continue using %1.").arg(kProduct), "ErrorBanner");
    info.button1Text = QObject::tr("View article");
    info.button1Action = plrOpenArticleAction("low_disk_space");
    info.button2Text = QObject::tr("Exit %1").arg(kProduct);
    info.quitOnClose = true;
    plrShowDialog(info);
}

// Unlike the other start-up dialogs this one does not set quitOnClose, since Repair now has work
// to start in this process. Exit and the close button therefore each need their own call to quit.
void showRepairDialog() {
    PlrDialogInfo info = dialog(DescriptiveNarrow, QObject::tr("Cannot start %1").arg(kProduct),
                                QObject::tr("Needs minor repair before it is ready to launch."), "ErrorLarge");
    info.button1Text = QObject::tr("Repair now");
    info.button1Action = plrStartDataDiskRepair;
    // Quits without Stopping: the machine never ran.
    info.button2Text = QObject::tr("Exit");
    info.button2Action = [] { QCoreApplication::quit(); };
    info.closeClickedAction = [] { QCoreApplication::quit(); };
    info.hyperlink = QObject::tr("Learn more");
    info.hyperlinkClickedAction = plrOpenArticleAction("data_disk_corruption");
    plrShowDialog(info);
}

// One kind of failure and the reaction to it. The reason is both logged and stored as the state's
// reason.
struct FailureRow {
    bool (*matches)(const std::exception&);
    const char* reason;
    bool silentReport;  // the problem report runs silently when the player is hidden
    void (*show)();     // null: no dialog
};

// The pointer form of dynamic_cast gives null on a mismatch instead of throwing. It also accepts
// classes derived from T, not just T itself.
template <typename T>
bool is(const std::exception& e) {
    return dynamic_cast<const T*>(&e) != nullptr;
}

// Searched from top to bottom, and the first match wins. Because a match includes derived classes,
// a row for a derived exception has to stand above the row for its base, or it is never reached.
const FailureRow kFailures[] = {
    {is<VmmgrHypervisorSelectionFailed>, "VmmgrHypervisorSelectionFailed", true, showGenericDialog},
    {is<VmmgrHypervisorSelectionFailedHypervEnabled>, "VmmgrHypervisorSelectionFailedHypervEnabled", false,
     showHypervEnabledDialog},
    {is<VmmgrHypervisorInitFailed>, "VmmgrHypervisorInitFailed", true, showGenericDialog},
    {is<VmmgrMachineDeviceInitFailed>, "VmmgrMachineDeviceInitFailed", true, showGenericDialog},
    {is<VmmgrMachineOpenFailed>, "VmmgrMachineOpenFailed", true, showGenericDialog},
    {is<VmmgrMachineDriverLoadFailed>, "VmmgrMachineDriverLoadFailed", true, showGenericDialog},
    {is<VmmgrMachineStartFailedNeedsPlusMode>, "VmmgrMachineStartFailedNeedsPlusMode", false, showRawModeDialog},
    {is<VmmgrMachineStartFailedForAmdCpu>, "VmmgrMachineStartFailedForAmdCpu", false, showAmdCpuDialog},
    {is<VmmgrMachineStartFailed>, "VmmgrMachineStartFailed", true, showGenericDialog},
    {is<VmmgrMachineApiFailed>, "VmmgrMachineApiFailed", false, nullptr},
    {is<VmmgrHypervisorMismatch>, "VmmgrHypervisorMismatch", false, showMismatchDialog},
    {is<VmmgrLowDiskSpace>, "VmmgrLowDiskSpace", false, showLowDiskSpaceDialog},
    {is<VmmgrKvrtNotFound>, "VmmgrKvrtNotFound", true, showGenericDialog},
    {is<VmmgrDataDiskCorrupted>, "VmmgrDataDiskCorrupted", false, showRepairDialog},
};

// Tells the event-loop dialogs apart, so that the closing of an earlier one
// does not clear the field a later one already holds.
int g_loopDialogSerial = 0;

}  // namespace

void plrSetCoreSvcFailureReason(const char* reason) {
    // Every state change reports the reason to the bridge, from any thread.
    XplLock lock(g_plr->stateMutex);
    g_plr->stateReason = reason;
}

// Called from the catch blocks of plrCoreSvcThreadEntry, before ExitStep is destroyed. For
// example, VmmgrLowDiskSpace sets the error to -1, stores its name as the reason, leaves
// silentProblemReport as it was and opens showLowDiskSpaceDialog.
void plrReportCoreSvcFailure(const std::exception& e) {
    // Has to be set before the thread ends: ExitStep posts Stopping and a quit while this is 0,
    // which would close the player under the error dialog.
    g_plr->coreSvcErr = -1;
    for (const FailureRow& row : kFailures) {
        if (!row.matches(e)) continue;
        XLOGFE(kLogModule, "plrCoreSvcThreadEntry: {}", row.reason);
        plrSetCoreSvcFailureReason(row.reason);
        if (row.silentReport) g_plr->silentProblemReport = g_plr->isHidden.load();
        if (row.show != nullptr) row.show();
        return;
    }
    // Reached only when no row matched. The exception's own text goes to the log, while the stored
    // reason stays the fixed "Generic Exception".
    XLOGFE(kLogModule, "Got exception: {}", e.what());
    plrSetCoreSvcFailureReason("Generic Exception");
    g_plr->silentProblemReport = g_plr->isHidden.load();
    showGenericDialog();
}

// The core thread has already recorded the error and the reason when it calls this, so the quit is
// left to this dialog's quitOnClose.
void plrShowUnexpectedShutdownDialog() {
    PlrDialogInfo info =
        dialog(SimpleNarrow, QObject::tr("Error"), QObject::tr("Unexpected shutdown. Please send a problem report."));
    info.button1Text = QObject::tr("Report a problem");
    info.button1Action = [] { plrStartLogCollector(false); };
    info.button2Text = QObject::tr("Close");
    info.quitOnClose = true;
    plrShowDialog(info);
}

// Posted by askGui, whose thread is blocked on the answer while the dialog is open. Okay answers 0
// and the loop goes on; the exit button or closing the dialog answers -1 and the machine is
// stopped. The quit then comes from ExitStep, so quitOnClose is not set here.
void plrShowVmLoopErrorDialog(int code) {
    if (code != XERR_NOSPC && code != XERR_NOMEM) return;
    if (QObject* earlier = g_plr->coreDialogWindow) {
        // The field is emptied before the old window is closed, so nothing finds a window that is
        // on its way out. deleteLater leaves the deletion to the event loop, after any code of the
        // window still running has returned.
        g_plr->coreDialogWindow = nullptr;
        QMetaObject::invokeMethod(earlier, "close");
        earlier->deleteLater();
    }
    // Read once under the lock, which is given back before the dialog is built. Ready gives the
    // title "Low disk space" or "Low memory"; any other state means start-up was cut short and
    // gives "Cannot start".
    bool ready;
    {
        XplLock lock(g_plr->stateMutex);
        ready = plrGetState() == Ready;
    }
    // The machine is resumed before the answer is given, so the core thread returns to
    // waitForFinish after the attempt. The answer is sent even if resume fails or the machine is
    // gone, as the core thread would otherwise stay blocked.
    auto resume = [] {
        plrWithMachine("resume", [](VmmgrMachine& machine) {
            if (int rc = machine.resume(); rc != 0) XLOGFW(kLogModule, "resume failed: {}", rc);
        });
        plrGuiAnswer(0);
    };
    auto stop = [] { plrGuiAnswer(-1); };

    PlrDialogInfo info;
    if (code == XERR_NOSPC) {
        info = dialog(
            Descriptive, ready ? QObject::tr("Low disk space") : QObject::tr("Cannot start %1").arg(kProduct),
            QObject::tr("Your PC is out of disk space. Please free up some space to continue using %1.").arg(kProduct),
            "ErrorBanner");
        info.button1Text = QObject::tr("Exit %1").arg(kProduct);
        info.button1Action = stop;
        info.button2Text = QObject::tr("Okay");
        info.button2Action = resume;
        info.hyperlinkClickedAction = plrOpenArticleAction("low_disk_space");
    } else {
        info = dialog(
            Descriptive, ready ? QObject::tr("Low memory") : QObject::tr("Cannot start %1").arg(kProduct),
            QObject::tr(" Your PC is low on RAM. Please close a few applications to continue using %1.").arg(kProduct),
            "ErrorBanner");
        // Okay is the only button for low memory; stopping the machine is still possible through
        // closeClickedAction below.
        info.button1Text = QObject::tr("Okay");
        info.button1Action = resume;
        info.hyperlinkClickedAction = plrOpenArticleAction("low_ram");
    }
    info.hyperlink = QObject::tr("Learn more");
    info.closeClickedAction = stop;
    // The closure keeps its own copy of the number. If dialog 1 reports its closing after dialog 2
    // was made, 1 differs from 2 and the field keeps pointing to dialog 2.
    int serial = ++g_loopDialogSerial;
    info.closedAction = [serial] {
        if (serial == g_loopDialogSerial) g_plr->coreDialogWindow = nullptr;
    };
    // Through this field the next call finds the window that it has to close first.
    info.dialogOut = &g_plr->coreDialogWindow;
    plrShowDialog(info);
}

// Builds an action for a button or link instead of opening the article right away. The closure
// keeps the pointer and not the text, so key must outlive the dialog; string literals, as passed
// in this file, do.
std::function<void()> plrOpenArticleAction(const char* key) {
    return [key] {
        if (g_plr->uiBackend == nullptr) {
            XLOGFW(kLogModule, "no UI backend to open the article {}", key);
            return;
        }
        g_plr->uiBackend->openHelpArticle(key);
    };
}
