// The instances' data disks: the check, the conversion with its dialogs and
// popup, the repair with its progress window; and the problem report.
#include "plr/PlrDisk.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QUrl>
#include <QWindow>

#include <condition_variable>
#include <filesystem>
#include <future>
#include <mutex>
#include <set>
#include <thread>

#include "conf/Conf.h"
#include "plr/PlrDiskInt.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "plr/PlrWindow.h"
#include "ui/Ui.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr int64_t kRepairToolLimitMs = 30000;
constexpr const char* kProduct = "Tarvix";
constexpr const char* kConvertHelpArticle = "ConvertVdiToVhd_help";
// Shown in the repair's failure prompt.
constexpr const char* kSupportEmail = "support@tarvix.com";

struct PlrDiskGlobal {
    std::mutex mutex;
    std::function<QObject*(const QString&, const QVariantMap&)> windowFactory;
    int64_t repairToolLimitMs = kRepairToolLimitMs;
    int repairsRunning = 0;  // repair tools this process has started and not yet seen end
    std::condition_variable repairEnded;
    bool quitWaitsForRepairs = false;
};

PlrDiskGlobal& diskState() {
    static PlrDiskGlobal* g = new PlrDiskGlobal;
    return *g;
}

fs::path instanceFolder(const std::string& instance) { return utlDataDir() / "Engine" / instance; }

bool hasVhdx(const std::string& instance, std::error_code& ec) {
    return fs::exists(instanceFolder(instance) / "Data.vhdx", ec);
}

// GUI thread: a window of the QML engine, shown; null when it cannot be made.
QObject* createWindow(const QString& url, const QVariantMap& properties) {
    std::function<QObject*(const QString&, const QVariantMap&)> factory;
    {
        std::lock_guard lock(diskState().mutex);
        factory = diskState().windowFactory;
    }
    if (factory) return factory(url, properties);
    QQmlApplicationEngine* engine = uiGetQmlEngine();
    if (engine == nullptr) {
        XLOGE(kLogModule, "%s: no QML engine for %s", __func__, url.toUtf8().constData());
        return nullptr;
    }
    QQmlComponent component(engine, QUrl(url));
    QObject* window = component.createWithInitialProperties(properties);
    if (window == nullptr) {
        XLOGE(kLogModule, "%s: cannot create %s: %s", __func__, url.toUtf8().constData(),
              component.errorString().toUtf8().constData());
        return nullptr;
    }
    if (auto* w = qobject_cast<QWindow*>(window)) w->show();
    return window;
}

// The GUI thread may delete a window at any time (a quit during the work):
// workers hold it through a guard made on the GUI thread and touch it only
// there, once they know it still lives.
using WindowGuard = QPointer<QObject>;

void onWindowThread(const WindowGuard& window, std::function<void(QObject*)> fn) {
    QObject* app = QCoreApplication::instance();
    if (app == nullptr) {
        if (window) fn(window.data());
        return;
    }
    plrPostToGui(
        [window, fn = std::move(fn)] {
            if (window) fn(window.data());
        },
        Qt::QueuedConnection);
}

// Any thread: closes the window and deletes it.
void closeWindow(const WindowGuard& window) {
    onWindowThread(window, [](QObject* w) {
        QMetaObject::invokeMethod(w, "close");
        w->deleteLater();
    });
}

void openConvertHelp() {
    if (g_plr->uiBackend != nullptr) g_plr->uiBackend->openHelpArticle(kConvertHelpArticle);
}

// Held while the instance's player may not start: the player waits for its
// lifetime mutex "plr_<instance>" before it opens the machine.
class LifetimeHold {
public:
    // False when the instance's player runs (or its mutex cannot be opened).
    bool take(const std::string& instance) {
        if (mutex_.init(utlGetGlobalObjectName("plr_" + instance)) != 0 || !mutex_.try_lock()) return false;
        held_ = true;
        return true;
    }
    ~LifetimeHold() {
        if (held_) mutex_.unlock();
    }

private:
    XmutexNamed mutex_;
    bool held_ = false;
};

// Whether a player of another instance than this one runs. Mutexes that this
// thread holds count as free, so the instance being converted does not count.
bool otherPlayerRuns(const std::set<std::string>& instances) {
    for (const std::string& name : instances) {
        if (name == g_plr->instanceName) continue;
        LifetimeHold probe;
        if (!probe.take(name)) return true;
    }
    return false;
}

// The conversion's dialogs: closing one answers -1 to the core service thread.
PlrDialogInfo conversionDialog(const QString& title, const QString& description, const QString& button,
                               std::function<void()> action) {
    PlrDialogInfo info;
    info.type = 2;  // DescriptiveNarrow
    info.title = title;
    info.description = description;
    info.image = "ErrorLarge";
    info.button1Text = button;
    info.button1Action = std::move(action);
    info.button2Color = "secondary";
    info.buttonSize = "medium";
    info.closeClickedAction = [] { plrGuiAnswer(-1); };
    info.hyperlink = QObject::tr("Know More");
    info.hyperlinkClickedAction = openConvertHelp;
    return info;
}

// Worker thread: the failure stays on screen until the user closes it; then
// the core service thread gets -1.
void showConversionFailure() {
    plrShowDialog(conversionDialog(
        QObject::tr("Changes could not be made"),
        QObject::tr("%1 could not finish the changes it needs to launch. Please free up some disk space, close the "
                    "other instances and try again.")
            .arg(kProduct),
        QObject::tr("Close"), [] { plrGuiAnswer(-1); }));
}

// Worker thread: converts the instances of this player's image one after the
// other, then answers the core service thread.
void convertImageDisks(const WindowGuard& popup) {
    const std::string own = g_plr->instanceName;
    const std::string image = UtlAndroidImageTraits::get(own).name;
    const std::set<std::string> instances = confGetInstanceNames();
    auto mayStopEngine = [&instances] { return !otherPlayerRuns(instances); };
    int ownRc = 0;
    for (const std::string& name : instances) {
        if (UtlAndroidImageTraits::get(name).name != image) continue;
        LifetimeHold hold;
        if (name != own && !hold.take(name)) {
            XLOGFW(kLogModule, "{}: the player of {} runs; its disk is left for it", "plrConvertDataDisk", name);
            continue;
        }
        int rc = utlConvertDataDiskToVhdx(name, mayStopEngine);
        if (name == own) ownRc = rc;
        XLOGFI(kLogModule, "{}: {}: {}", "plrConvertDataDisk", name,
               rc == 0 ? "done" : "failed, err " + std::to_string(rc));
    }
    closeWindow(popup);
    // A "Data.vhdx" beside a failed conversion is what an interrupted run left.
    std::error_code ec;
    if (ownRc == 0 && hasVhdx(own, ec)) {
        plrGuiAnswer(0);
        return;
    }
    XLOGFE(kLogModule, "{}: {} still has no Data.vhdx", "plrConvertDataDisk", own);
    showConversionFailure();
}

// GUI thread: the dialog's "Continue".
void startConversion() {
    QVariantMap properties{{"pText", QObject::tr("%1 is making some changes").arg(kProduct)}};
    if (g_plr->mainWindow != nullptr)
        properties["transientParent"] = QVariant::fromValue(static_cast<QWindow*>(g_plr->mainWindow));
    WindowGuard popup(createWindow("qrc:/UiLoadingPopup.qml", properties));
    std::thread([popup] { convertImageDisks(popup); }).detach();
}

// Worker thread: runs the repair tool and shows its outcome in the window.
void repairDisk(const std::string& instance, const WindowGuard& progressWindow);

}  // namespace

void plrSetDiskWindowFactory(std::function<QObject*(const QString&, const QVariantMap&)> factory) {
    std::lock_guard lock(diskState().mutex);
    diskState().windowFactory = std::move(factory);
}

void plrSetRepairToolLimitMs(int64_t limitMs) {
    std::lock_guard lock(diskState().mutex);
    diskState().repairToolLimitMs = limitMs > 0 ? limitMs : kRepairToolLimitMs;
}

bool plrAreAllDataDisksVhdx() {
    for (const std::string& name : confGetInstanceNames()) {
        std::error_code ec;
        const bool there = hasVhdx(name, ec);
        if (ec) XLOGFE(kLogModule, "{}: cannot look at the disk of {}: {}", __func__, name, ec.message());
        if (!there) return false;
    }
    return true;
}

int plrConvertDataDisk() {
    std::future<int> answer = plrGuiAnswerReset();
    // The fresh channel dropped the answer of a stop that came before it.
    if (plrGetState() == Stopping) return -1;
    plrShowDialog(conversionDialog(
        QObject::tr("Changes required to launch"),
        QObject::tr("%1 needs to make some changes to launch because some of your Windows files were updated "
                    "recently. It may take a few minutes to fix the issue.")
            .arg(kProduct),
        QObject::tr("Continue"), startConversion));

    int value = -1;
    try {
        value = answer.get();
    } catch (const std::future_error& e) {
        // Another question replaced the channel: nobody answers this one.
        XLOGE(kLogModule, "%s: no answer: %s", __func__, e.what());
    }
    if (value == -1) return -1;
    plrGuiAnswerReset();
    return 0;
}

void plrStartDataDiskRepair() {
    plrHidePlayer(true);
    WindowGuard window(createWindow("qrc:/PlrDataDiskCorruptionProgress.qml",
                                    {{"pSupportEmail", QString::fromLatin1(kSupportEmail)}}));
    const bool shown = window != nullptr;
    std::thread([instance = g_plr->instanceName, window, shown] {
        repairDisk(instance, window);
        // The player is hidden: without the window's prompt nothing would ever end it.
        if (!shown && QCoreApplication::instance() != nullptr) {
            XLOGFE(kLogModule, "{}: no window shows the outcome; quitting", "plrStartDataDiskRepair");
            plrPostToGui([] { QCoreApplication::quit(); }, Qt::QueuedConnection);
        }
    }).detach();
}

void plrFixDataDiskCorruption(const std::string& instance, QObject* progressWindow) {
    repairDisk(instance, WindowGuard(progressWindow));
}

namespace {

// GUI thread, as the application quits: the prompts' "Okay" quits while a tool
// that outlived its limit may still be repairing the disk. The process, and with
// it the instance's lifetime mutex, stays until the tool has ended, so the next
// start of the instance waits instead of opening a disk under repair. The tool
// is never stopped: cutting a repair short could damage the disk.
void waitForRepairs() {
    PlrDiskGlobal& g = diskState();
    std::unique_lock lock(g.mutex);
    if (g.repairsRunning > 0)
        XLOGFI(kLogModule, "{}: the repair tool still runs; exiting once it has ended", "plrFixDataDiskCorruption");
    g.repairEnded.wait(lock, [&g] { return g.repairsRunning == 0; });
}

void repairDisk(const std::string& instance, const WindowGuard& progressWindow) {
    XLOGFI(kLogModule, "running disk data corruption {}", instance);
    int64_t limitMs = 0;
    {
        std::lock_guard lock(diskState().mutex);
        limitMs = diskState().repairToolLimitMs;
        ++diskState().repairsRunning;
        QCoreApplication* app = QCoreApplication::instance();
        if (app != nullptr && !diskState().quitWaitsForRepairs) {
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, waitForRepairs, Qt::DirectConnection);
            diskState().quitWaitsForRepairs = true;
        }
    }
    auto show = [&progressWindow](const char* prompt) {
        if (progressWindow == nullptr) {
            XLOGFW(kLogModule, "{}: no progress window for {}", "repairDisk", prompt);
            return;
        }
        onWindowThread(progressWindow, [prompt](QObject* w) { QMetaObject::invokeMethod(w, prompt); });
    };
    std::string disk, format;
    int code = -1;
    int rc = XERR_INVAL;
    bool shown = false;
    if (utlGetMachineDataDisk(instance, &disk, &format)) {
        // Past its limit the tool counts as failed and the prompt shows, but it runs on to its end.
        rc = utlRunKvrtToolToEnd(
            {"internalcommands", "repairhd", "-format", format, disk}, limitMs,
            [&] {
                XLOGFI(kLogModule, "return code of KvrtVmmgr is {}", code);
                show("fShowFailurePrompt");
                shown = true;
            },
            &code);
    }
    if (shown) {
        XLOGFI(kLogModule, "{}: the repair tool ended past its limit with {}", "repairDisk", code);
    } else {
        XLOGFI(kLogModule, "return code of KvrtVmmgr is {}", code);
        show(rc == 0 ? "fShowSuccessPrompt" : "fShowFailurePrompt");
    }
    std::lock_guard lock(diskState().mutex);
    --diskState().repairsRunning;
    diskState().repairEnded.notify_all();
}

}  // namespace

void plrStartLogCollector(bool silent) {
    XLOGI(kLogModule, "Sending problem report as one of the core service failed");
    const std::vector<std::string> argv{utlPathToUtf8(utlInstallDir() / "QV-LogCollector"),
                                        "-instance=" + g_plr->instanceName, "-bootFailure", "-dontBoot",
                                        silent ? "-silent" : ""};
    if (int rc = xprocCreate(nullptr, argv); rc != 0)
        XLOGE(kLogModule, "%s: Failed to launch silent LogCollector for boot failure reporting: err %d",
              "plrStartLogCollector", rc);
}
