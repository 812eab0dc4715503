// The player process: main turns the command line into a running player of one
// instance, runs the Qt event loop and tears the player down in a fixed order.
#include <QApplication>
#include <QDateTime>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTranslator>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include <unistd.h>

#include "PlrDisplayLost.h"
#include "bridge/client/BridgeClient.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "csm/Csm.h"
#include "gfilter/Gfilter.h"
#include "gr/Gr.h"
#include "hcall/Hcall.h"
#include "hst/Hst.h"
#include "imap/Imap.h"
#include "imgd/Imgd.h"
#include "ipc/Ipc.h"
#include "lsg/Lsg.h"
#include "mns/Mns.h"
#include "ntp/Ntp.h"
#include "plr/PlrBackend.h"
#include "plr/PlrCmdLine.h"
#include "plr/PlrCore.h"
#include "plr/PlrDisk.h"
#include "plr/PlrFiles.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrIpc.h"
#include "plr/PlrLaunch.h"
#include "plr/PlrMain.h"
#include "plr/PlrStop.h"
#include "plr/PlrWeb.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "tmap/Tmap.h"
#include "ui/Ui.h"
#include "ui/UiInput.h"
#include "utl/Utl.h"
#include "vmmgr/vbox/VmmgrVbox.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_PLR;

// The renderer keeps both tables for the life of the process.
GrHostTable g_hostTable{};
GrTexHooks g_texHooks{};

// Frames read back for the screen recorder, on the renderer's thread.
void onFramePixels(const void* pixels, int length, int width, int height) {
    if (g_plr && g_plr->lumioBackend) g_plr->lumioBackend->onScreenPixels(pixels, length, width, height);
}

struct MainState {
    int result = 0;
    std::thread coreThread;
    IpcServerThread* ipcServer = nullptr;
    PlrInstanceLocks locks;
    bool earlyExit = false;  // installer running or handed over: no teardown of services
};

// Logs the failing step's FATAL line, shows its dialog and keeps its code.
void fail(MainState& s, int code, PlrStartupDialog dialog, const char* fatal) {
    XLOGE(kLogModule, fatal, code);
    plrShowStartupDialog(dialog, code);
    s.result = code;
}

// glibc moves its whole table when setenv adds a name, under whichever thread
// reads it then (Qt's D-Bus thread does, and crashed on it). The names set
// once threads run are made here, while there is only this one, so that the
// later sets only replace a value.
void reserveLateEnvironment() {
    for (const char* name : {"VBOX_APP_HOME", "QTWEBENGINE_CHROMIUM_FLAGS", "QTWEBENGINE_REMOTE_DEBUGGING"})
        ::setenv(name, "", 0);
}

void registerCrashHandler() {
    if (utlRegisterCrashHandler() != 0) XLOGI(kLogModule, "Failed to register custom crash handler");
}

// Steps 10 to 39 of the start-up; returning leaves the rest to the event loop
// (or, with earlyExit, to the process's end).
void startUp(MainState& s, int confResult) {
    PlrCmdLineExit cmdLineExit;
    if (plrParseCommandLine(&cmdLineExit) == PlrCmdLineForm::ToastActivation) return;
    if (cmdLineExit.exit) {
        // The help, the version or the parser's complaint, then the exit, as the parser's own handling does.
        std::fputs(cmdLineExit.text.c_str(), cmdLineExit.toStderr ? stderr : stdout);
        XLOGI(kLogModule, "command line handled by the parser: exiting with %d", cmdLineExit.code);
        s.result = cmdLineExit.code;
        s.earlyExit = true;
        return;
    }
    plrApplyCommandLine();
    uiInit();
    plrFilesInit();
    if (confResult != 0) {
        fail(s, PLR_EXIT_CONF_UNREADABLE, PlrStartupDialog::Configuration, "FATAL: conf init failed: err %d");
        return;
    }

    if (plrAreAllDataDisksVhdx()) {
        g_plr->diskOptimizationOnboarding = true;
        std::error_code ec;
        std::filesystem::remove(utlDataDir() / "Engine" / "diskOptimization_onboarding", ec);
    } else {
        g_plr->diskOptimizationOnboarding = false;
    }
    g_plr->translator = new QTranslator(qApp);
    plrLoadTranslations(QString::fromStdString(confGetString("tvx.locale")));

    if (!plrCmdLineIsSet("launchedFromDct") && utlIsDiskCompactionRunning()) {
        XLOGE(kLogModule, "Disk compaction already running....");
        plrShowStartupDialog(PlrStartupDialog::Compaction);
        return;
    }
    if (utlIsDiskOptimizationRunning()) {
        XLOGE(kLogModule, "Disk Optimization already running....");
        plrShowStartupDialog(PlrStartupDialog::Optimisation);
        return;
    }
    if (utlIsDataManagerRunning()) {
        XLOGE(kLogModule, "Backup restore already running....");
        plrShowStartupDialog(PlrStartupDialog::Backup);
        return;
    }

    g_plr->instanceName = plrChooseInstance(g_plr->instanceName, confGetInstanceNames());
    std::thread(plrLogSystemInfo).detach();

    if (!g_plr->isWarmup && utlIsInstallerRunning()) {
        XLOGE(kLogModule, "An installer or uninstaller process is running. Exiting.");
        s.result = PLR_EXIT_HANDED_OVER;
        s.earlyExit = true;
        return;
    }
    XLOGI(kLogModule, "Setting configuration instance ...");
    if (int rc = confSetCurrentInstance(g_plr->instanceName); rc != 0) {
        fail(s, rc, PlrStartupDialog::ErrorCode, "FATAL: setting configuration instance failed: err %d");
        return;
    }
    g_plr->instanceSelected = true;
    XLOGI(kLogModule, "Initializing cld ...");
    if (int rc = cldInit(g_plr->instanceName, g_plr->isWarmup); rc != 0) {
        XLOGE(kLogModule, "FATAL: cld init failed: err %d", rc);
        plrShowStartupDialog(PlrStartupDialog::ErrorCode, PLR_EXIT_CLOUD_FAILED);
        s.result = PLR_EXIT_CLOUD_FAILED;
        return;
    }

    const int handover = plrSingleInstanceHandover(s.locks);
    if (handover == PLR_EXIT_HANDED_OVER || handover != 0) {
        // -1: a mutex start-up must wait on could not be made (logged); no
        // player of this instance can run here then.
        s.result = handover;
        s.earlyExit = true;
        return;
    }
    // This process runs the instance now: a stop signal takes the stop path.
    plrRouteStopSignals(true);

    // The engine's flags the environment brings (a root session's --no-sandbox) stay after the player's own.
    QByteArray webFlags("--disable-pinch --disable-renderer-accessibility");
    if (const QByteArray inherited = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").trimmed(); !inherited.isEmpty())
        webFlags += " " + inherited;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", webFlags);
    qputenv("QTWEBENGINE_REMOTE_DEBUGGING", QByteArray::fromStdString(plrCmdLineValue("debugPort")));
    if (const PlrWebApi* web = plrWebApi()) web->initialize();

    confSetString("tvx.launcher_guid", utlGetQelmoraGuid());
    xlogSetLevels(confGetString("tvx.log_levels"));
    g_plr->memOptMode = utlParseBitList(confGetString("tvx.mem_opt_mode"));
    const int64_t session = confGetInstanceI64("status.session_id") + 1;
    confSetInstanceI64("status.session_id", session);
    XLOGFI(kLogModule, "VM Session id: {}", session);
    // Nothing reads these from the file before the player ends, which waits for the
    // commit: its sync (at times hundreds of ms on a busy disk) stays off the start.
    confCommitAsync();

    cldGetConfUpdates([](int error, QByteArray body) { plrOnConfUpdatesReply(error, body); });
    cldGetCaCode("", [](int error, QByteArray body) { plrOnCaCodeReply(error, body); });
    // The addresses arrive on the cloud thread; the GUI thread keeps them.
    cldGetIpv4([](const std::string& a) { plrPostToGui([a] { g_plr->publicIpv4 = a; }); });
    cldGetIpv6([](const std::string& a) { plrPostToGui([a] { g_plr->publicIpv6 = a; }); });

    if (utlGetHypervisorVendor() == "Microsoft Hv" && plrCheckForExistingVpnService()) {
        XLOGE(kLogModule, "FATAL: vpn service found!");
        cldSendPopupStats("vpn_service_error", "popup_shown", "", "", "");
        plrShowStartupDialog(PlrStartupDialog::Vpn);
        return;
    }

    // The guest's boot asks for the time within its first second: the answer, or
    // the lack of a server, is known by then. Started only once the machine is,
    // so that no early exit leaves a lookup running while the process ends.
    ntpStartEarly();
    s.coreThread = std::thread(plrCoreSvcThreadEntry);

    const int fbWidth = confGetInstanceI32("fb_width");
    const int fbHeight = confGetInstanceI32("fb_height");
    XLOGI(kLogModule, "Initializing ads width...");
    confSetInstanceI32("ads_screen_width",
                       plrAdsScreenWidth(confGetInstanceI32("ads_screen_width_percentage"), fbWidth, fbHeight));
    confCommitAsync();

    XLOGI(kLogModule, "Initializing ui ...");
    if (int rc = plrUiInit(fbWidth, fbHeight); rc != 0) {
        fail(s, rc, PlrStartupDialog::ErrorCodeStop, "FATAL: ui init failed: err %d");
        return;
    }
    if (g_plr->mainWindow != nullptr) {
        const QString image = QString::fromStdString(UtlAndroidImageTraits::get(g_plr->instanceName).shortName);
        QMetaObject::invokeMethod(g_plr->mainWindow, "fSetImageName", Q_ARG(QVariant, image));
    }
    const std::filesystem::path studio =
        std::filesystem::path(utlGetSharedFolderDir()) / g_plr->instanceName / "VododeRud";
    try {
        if (std::filesystem::exists(studio)) std::filesystem::remove_all(studio);
    } catch (const std::filesystem::filesystem_error& e) {
        XLOGFE(kLogModule, "Unable to delete studiozip folder for this instance at path {}, Exc: {}",
               utlPathToUtf8(studio), e.what());
    }

    XLOGI(kLogModule, "Initializing input mapping ...");
    imapInit();

    XLOGI(kLogModule, "Initializing graphics ...");
    imgdInitHooks(&g_hostTable);
    tmapInit(&g_texHooks);
    g_hostTable.onFramePixels = onFramePixels;
    if (int rc = grLibInit(reinterpret_cast<void*>(plrGetMainWindowHandle()), 0, 0, g_plr->guestFrameWidth,
                           g_plr->guestFrameHeight, g_plr->instanceName, "plus", &g_hostTable, &g_texHooks);
        rc != 0) {
        XLOGE(kLogModule, "FATAL: graphics init failed: err %d", rc);
        cldSendEngineBootStats("graphics_init_failed", std::to_string(rc), "failed");
        plrShowStartupDialog(rc == -1 ? PlrStartupDialog::FirstGraphics : PlrStartupDialog::SecondGraphics, rc);
        s.result = rc;
        return;
    }
    hstRendererStarted();

    XLOGI(kLogModule, "Initializing gfilter ...");
    gfilterInit();
    XLOGI(kLogModule, "Initializing ipc ...");
    if (int rc =
            ipcServerInit(&s.ipcServer, utlGetObjectName("plr_" + g_plr->instanceName), plrDecodeAll, plrReplyLength);
        rc != 0) {
        fail(s, rc, PlrStartupDialog::ErrorCodeStop, "FATAL: Plr IPC init failed: err %d");
        return;
    }
    plrPerformQloLaunchIfRequired(false);
    XLOGI(kLogModule, "Initializing csm ...");
    if (int rc = csmInit(g_plr->instanceName); rc != 0) {
        fail(s, rc, PlrStartupDialog::ErrorCodeStop, "FATAL: csmLib init failed: err %d");
        return;
    }
    XLOGI(kLogModule, "Initializing launcher bridge ipc ...");
    {
        // State changes on other threads report through the client.
        auto* bridge = new IpcClient();
        if (int rc = bridge->ipcClientInit(utlGetObjectName("launcher_bridge")); rc != 0) {
            delete bridge;
            fail(s, rc, PlrStartupDialog::ErrorCodeStop, "FATAL: Plr bridge IPC client init failed: err %d");
            return;
        }
        XplLock lock(g_plr->stateMutex);
        g_plr->bridgeClient = bridge;
    }

    // The macro log's lock is a file lock the macro module takes itself (freed
    // with its holder), so start-up leaves it alone: resetting it here would
    // free it under a running peer.
    {
        XplLock lock(g_plr->stateMutex);
        bridgeOnInstanceStateUpdatedRpc(g_plr->bridgeClient, g_plr->instanceName.c_str(), int(g_plr->state),
                                        g_plr->stateReason.c_str());
    }

    XLOGI(kLogModule, "Initializing mns ...");
    mnsInit(g_plr->instanceName, g_plr->mainWindow);
    if (!g_plr->isWarmup) {
        const std::string displayName = confGetInstanceString("display_name");
        mnsLogMacroEvent(QDateTime::currentDateTime(), displayName, displayName, 0, true, false);
    }
    XLOGI(kLogModule, "Initializing shortcuts ...");
    plrShortcutListInit();
    XLOGI(kLogModule, "Initializing audio models...");
    plrDevicesInit();
    plrHandleInstallAppCommand();
    XLOGI(kLogModule, "Initialization complete");
    if (g_plr->mainWindow != nullptr) {
        // The focus round trip makes the window's input state fresh.
        g_plr->mainWindow->requestActivate();
    }
    registerCrashHandler();
    GrApi* api = grGetApi();
    cldSendClientBootStats("init", api->getRendererKind != nullptr ? api->getRendererKind() : 0,
                           grRendererFromString(confGetInstanceString("graphics_renderer")),
                           plrStatsArgsText(QCoreApplication::arguments()));
    ntpInit();
}

// Qt ends the process with exit(1) when the X server goes away. The static
// destructors would then run under the core service thread, the IPC server
// and the workers, which still use those objects: end at once instead.
std::atomic<bool> g_loopEnded{false};

void endWithoutDestructors() {
    if (g_loopEnded.load()) return;
    XLOGE(kLogModule, "Player state : Exiting from inside the event loop (the display connection was lost)");
    _exit(1);
}

// After the event loop: services down in their order, the lifetime lock
// released, the problem report and the restart.
void tearDown(MainState& s) {
    XLOGFI(kLogModule, "{} exec loop exited", "main");
    if (g_plr->mainWindow != nullptr) plrHidePlayer(true);
    // Handlers still running on the IPC thread see the player stopping.
    plrSetState(Stopping);
    ipcServerFini(s.ipcServer);
    s.ipcServer = nullptr;
    cldDeinit();
    ntpFini();
    lsgFini();
    if (s.coreThread.joinable()) {
        // A question the core service thread asked the GUI gets no answer once
        // the loop has ended: stop.
        if (g_plr->vmLoopAwaitingAnswer) plrGuiAnswer(-1);
        s.coreThread.join();
    }
    // The machine is off, so no guest call comes any more; what the worker still
    // runs (the boot's last steps, when the stop came at Ready) uses the window
    // and the services, which go next.
    hcallFini();
    // The hypervisor's event loop ran on the core service thread: only now
    // is nothing left that uses the client objects.
    vmmgrFini();

    // A run stopped with the player has its end entry still queued.
    mnsFlushMacroRunLog();
    // The next player of the instance reads what this one committed.
    confWaitForCommits();
    XLOGI(kLogModule, "Releasing global instance lock");
    {
        XplLock lock(g_plr->stateMutex);
        if (s.locks.lifetime.owns_lock()) s.locks.lifetime.unlock();
    }
    if (s.result != 0 || (g_plr->coreSvcErr != 0 && g_plr->silentProblemReport)) plrStartLogCollector(true);
    if (g_plr->restartRequested) {
        XLOGI(kLogModule, "Player state : Restarting");
        xprocCreate(nullptr,
                    {utlPathToUtf8(utlInstallDir() / "QV-Player"), "--instance", g_plr->instanceName, "--restarted"});
    }
    XLOGI(kLogModule, "Player state : Exiting err: %d, coreSvcErr: %d", s.result, g_plr->coreSvcErr.load());
    if (s.result == 0) s.result = g_plr->coreSvcErr;
}

}  // namespace

int main(int argc, char** argv) {
    utlLimitHeapRetention();
    uiLimitWindowMemory();
    reserveLateEnvironment();
    // The log lives in the data folder, which only an installation names.
    if (const std::string missing = utlMissingInstallation(); !missing.empty()) {
        std::fprintf(stderr, "QV-Player: %s\n", missing.c_str());
        return PLR_EXIT_NOT_INSTALLED;
    }
    const std::filesystem::path logPath = utlDataDir() / "Logs" / "Player.log";
    if (int rc = xplInit(nullptr, utlPathToUtf8(logPath), true); rc != 0) {
        std::fprintf(stderr, "QV-Player: cannot open the log %s: err %d\n", utlPathToUtf8(logPath).c_str(), rc);
        return rc;
    }
    xlogSetTag(xstrFmt("[{}]", plrGetState()));
    registerCrashHandler();
    XLOGFI(kLogModule, "{}: #################### Player state : launched with args: '{}' by Parent PID {}", "main",
           plrLaunchArgsText(argc, argv), utlGetParentProcessId());
    plrRegisterCommandLineOptions();
    XLOGI(kLogModule, "Initializing configuration ...");
    const int confResult = confInit(utlPathToUtf8(utlDataDir() / "tarvix.conf"), false, false);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    if (confResult == 0) qputenv("QT_SCALE_FACTOR", QByteArray::fromStdString(confGetString("tvx.ui_scale_factor")));

    auto app = std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("QV-Player"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(plrProductVersion()));
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Qt WebEngine's libraries load while the next steps run, but only once the
    // application object exists: loaded before it, they hook part of the engine's
    // set-up into its constructor, and a load that overlapped the constructor
    // would run that part on the loading thread.
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    plrWebStartLoading(utlPathToUtf8(self.parent_path() / kPlrWebModuleName));

    MainState s;
    plrInstallStopSignals([&s](int signal) { plrOnStopSignal(signal, s.coreThread.joinable()); });
    startUp(s, confResult);
    if (!s.earlyExit) {
        std::atexit(endWithoutDestructors);
        if (QGuiApplication::platformName() == QLatin1String("xcb")) plrEndAtOnceOnLostDisplay();
        QApplication::exec();
        g_loopEnded.store(true);
        tearDown(s);
    }
    plrWebApi();  // a load still under way ends before the libraries go
    confWaitForCommits();
    app.reset();
    plrReleaseInstanceLocks(s.locks);
    return s.result;
}
