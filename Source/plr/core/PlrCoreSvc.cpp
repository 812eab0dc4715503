// The core service thread: sets up the hypervisor layer and the instance's
// machine with its devices, starts it and runs the hypervisor's event loop on
// itself until the machine powers off.
#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QTcpSocket>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>

#include "aud/Aud.h"
#include "cam/Cam.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "gr/Gr.h"
#include "hcall/Hcall.h"
#include "hst/Hst.h"
#include "plr/PlrCore.h"
#include "plr/PlrCoreInt.h"
#include "plr/PlrDisk.h"
#include "plr/PlrGlobal.h"
#include "ser/Ser.h"
#include "utl/Utl.h"
#include "vmmgr/vbox/VmmgrVbox.h"
#include "vmsg/Inp.h"
#include "vmsg/Vmsg.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_PLR;

// Queued to the GUI thread; without an application logged and dropped.
void postToGui(std::function<void()> fn, Qt::ConnectionType type = Qt::QueuedConnection) {
    if (!plrPostToGui(std::move(fn), type)) XLOGE(kLogModule, "%s: no application to run the call on", "plrPostToGui");
}
constexpr int kAdbPortCount = 10;
constexpr int kDefaultAdbPort = 5555;

// g_plr's machine is used by the stop step, the power-off watchdog and the
// dialogs' resume on their own threads while this thread may release it; every
// use and the release hold this lock. Never freed: the watchdog outlives main.
struct MachineHolder {
    std::mutex mutex;
    std::condition_variable released;
};

MachineHolder& holder() {
    static MachineHolder* h = new MachineHolder;
    return *h;
}

struct VendorSource {
    std::mutex mutex;
    std::function<std::string()> source;
};

VendorSource& vendorSource() {
    static VendorSource* v = new VendorSource;
    return *v;
}

std::string hypervisorVendor() {
    std::function<std::string()> source;
    {
        std::lock_guard<std::mutex> lock(vendorSource().mutex);
        source = vendorSource().source;
    }
    return source ? source() : utlGetHypervisorVendor();
}

void setMachine(std::unique_ptr<VmmgrMachine> machine) {
    std::unique_ptr<VmmgrMachine> previous;
    {
        std::lock_guard<std::mutex> lock(holder().mutex);
        previous.reset(g_plr->machine);
        g_plr->machine = machine.release();
    }
}

// Takes the machine out of g_plr and deletes it; once the lock is given back
// no other thread can reach it.
void releaseMachine() {
    std::unique_ptr<VmmgrMachine> machine;
    {
        std::lock_guard<std::mutex> lock(holder().mutex);
        machine.reset(g_plr->machine);
        g_plr->machine = nullptr;
    }
    holder().released.notify_all();
}

void stopMachine(VmmgrMachine& machine) { machine.stop(); }

void postQuit() {
    postToGui([] {
        plrSetState(Stopping);
        QCoreApplication::quit();
    });
}

void postMachineStartedReport() {
    postToGui([] {
        GrApi* api = grGetApi();
        int active = api->getRendererKind != nullptr ? api->getRendererKind() : 0;
        int configured = grRendererFromString(confGetInstanceString("graphics_renderer"));
        cldSendClientBootStats("vm_started", active, configured, "");
    });
}

// Runs once on every way out of the thread's body: the machine goes before the
// hypervisor object, whose release ends the client API the machine still uses.
class ExitStep {
public:
    explicit ExitStep(std::unique_ptr<VmmgrHypervisor>& hypervisor) : hypervisor_(hypervisor) {}
    ExitStep(const ExitStep&) = delete;
    ExitStep& operator=(const ExitStep&) = delete;
    ~ExitStep() {
        XLOGI(kLogModule, "Exiting: plrCoreSvcThreadEntry");
        releaseMachine();
        hypervisor_.reset();
        // With an error recorded the error dialog quits when it closes.
        if (g_plr->coreSvcErr == 0) postQuit();
    }

private:
    std::unique_ptr<VmmgrHypervisor>& hypervisor_;
};

// The GUI's answer to the event loop's error `code`: -1 stop, 0 go on. A stop
// request answers for itself, also one that came before this question.
int askGui(int code) {
    g_plr->vmLoopAwaitingAnswer = true;
    std::future<int> answer = plrGuiAnswerReset();
    if (plrGetState() == Stopping) return -1;
    postToGui([code] { plrShowVmLoopErrorDialog(code); }, Qt::AutoConnection);
    try {
        return answer.get();
    } catch (const std::future_error& e) {
        XLOGFW(kLogModule, "{}: the question was dropped ({}); stopping", __func__, e.what());
        return -1;
    }
}

void runCoreSvc(std::unique_ptr<VmmgrHypervisor>& hypervisor) {
    XLOGI(kLogModule, "Initializing hypervisor...");
    vmmgrInit();
    hypervisor = vmmgrCreateHypervisor();

    std::string vendor = hypervisorVendor();
    if (!vendor.empty()) XLOGFI(kLogModule, "Hypervisor {} running", vendor);
    const std::string selected = vendor == "Microsoft Hv" ? "hyperv" : "vbox";
    confSetString("tvx.status.hypervisor", selected);
    XLOGFI(kLogModule, "Selected hypervisor {}", selected);

    const std::string instance = g_plr->instanceName;
    const UtlAndroidImageTrait& image = UtlAndroidImageTraits::get(instance);
    if (std::find(image.hypervisors.begin(), image.hypervisors.end(), selected) == image.hypervisors.end())
        XPL_THROW(kLogModule, VmmgrHypervisorMismatch);

    if (selected == "hyperv" && std::filesystem::exists(utlDataDir() / "Engine" / instance / "Data.vdi")) {
        vmmgrFini();
        if (plrConvertDataDisk() != 0) return;
        vmmgrInit();
    }

    XLOGI(kLogModule, "Trying to find instance...");
    std::unique_ptr<VmmgrMachine> machine = hypervisor->openMachine(instance);

    // The devices in their fixed order; the messaging device is built last
    // from the services registered before it.
    VmmgrMachine* m = machine.get();
    vmsgLibInit(m);
    const std::pair<const char*, std::function<void()>> devices[] = {
        {"Initializing ser...", [m] { serLibInit(m); }},
        {"Initializing inp...", [] { inpInit(); }},
        {"Initializing cam...", [m] { camLibInit(m, CamCaptureStartedFn(plrShowMultipleCameraAttachedInfo)); }},
        {"Initializing audio...", [m] { audLibInit(m); }},
        {"Initializing hst...", [m] { hstLibInit(m); }},
        {"Initializing hcall...", [] { hcallInit(); }},
        {"Initializing gcall...", [] { gcallInit(); }},
        {"Initializing registered vmsg services...", [] { vmsgInitRegisteredServices(); }},
    };
    for (const auto& [text, init] : devices) {
        XLOGI(kLogModule, "%s", text);
        init();
    }

    XLOGI(kLogModule, "Scanning for available host adb port...");
    int base = confGetInstanceI32("adb_port");
    // The base comes from the shared configuration file.
    if (base < 1 || base > 0xFFFF - kAdbPortCount + 1) {
        XLOGFE(kLogModule, "adb_port {} leaves no room for {} ports; using {}", base, kAdbPortCount, kDefaultAdbPort);
        base = kDefaultAdbPort;
    }
    bool remote = confGetBool("tvx.enable_adb_remote_access");
    confSetInstanceI32("status.adb_port", plrGetAvailablePort(base, base + kAdbPortCount, remote));
    if (int rc = confCommit(); rc != 0) XLOGFW(kLogModule, "confCommit failed: {}", rc);

    VmmgrMachine* running = nullptr;
    {
        XplLock lock(g_plr->stateMutex);
        if (plrGetState() == Stopping) {
            XLOGI(kLogModule, "Not starting VM because we are shutting down");
            return;
        }
        XLOGI(kLogModule, "Player state: starting kernel");
        machine->start();
        running = machine.get();
        setMachine(std::move(machine));
        plrSetState(StartingKernel);
    }
    postMachineStartedReport();

    // Only this thread releases the machine, so `running` stays valid here.
    bool answered = false;
    for (;;) {
        g_plr->vmLoopAwaitingAnswer = false;
        // A stop that came while the answer 0 was on its way found the loop
        // waiting for it and left the machine to this thread.
        if (answered && plrGetState() == Stopping) {
            XLOGI(kLogModule, "Stopping after the event loop's question");
            plrWithMachine("stop", stopMachine);
            break;
        }
        answered = false;
        int rc = running->waitForFinish();
        if (rc == 0) {
            PlrState state = plrGetState();
            if (state == Stopping) {
                XLOGI(kLogModule, "VM is powered off");
                return;
            }
            XLOGE(kLogModule, "FATAL: Unexpected shutdown. PlrState: %d", int(state));
            g_plr->coreSvcErr = -1;
            plrSetCoreSvcFailureReason("Unexpected shutdown");
            g_plr->silentProblemReport = g_plr->isHidden.load();
            plrShowUnexpectedShutdownDialog();
            return;
        }
        XLOGFW(kLogModule, "vmmgrEventLoop exited with error: {}", rc);
        if (askGui(rc) == -1) {
            plrWithMachine("stop", stopMachine);
            break;
        }
        plrGuiAnswerReset();
        answered = true;
    }
    releaseMachine();
    vmmgrFini();
    hypervisor.reset();
}

}  // namespace

bool plrWaitForMachineRelease(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock<std::mutex> lock(holder().mutex);
    return holder().released.wait_until(lock, deadline, [] { return g_plr->machine == nullptr; });
}

bool plrWithMachine(const char* what, const std::function<void(VmmgrMachine&)>& fn) {
    std::lock_guard<std::mutex> lock(holder().mutex);
    if (g_plr->machine == nullptr) {
        XLOGFD(kLogModule, "{}: no machine", what);
        return false;
    }
    try {
        fn(*g_plr->machine);
    } catch (const std::exception& e) {
        XLOGFW(kLogModule, "{}: the machine refused: {}", what, e.what());
    }
    return true;
}

void plrSetHypervisorVendorSource(std::function<std::string()> source) {
    std::lock_guard<std::mutex> lock(vendorSource().mutex);
    vendorSource().source = std::move(source);
}

int plrGetAvailablePort(int first, int end, bool anyAddress) {
    QTcpSocket socket;
    // A local port is probed directly: through a configured proxy the bind
    // would fail on every port.
    socket.setProxy(QNetworkProxy::NoProxy);
    const QHostAddress address = anyAddress ? QHostAddress(QHostAddress::Any) : QHostAddress(QHostAddress::LocalHost);
    for (int port = std::max(first, 1); port < end && port <= 0xFFFF; ++port) {
        if (socket.bind(address, static_cast<quint16>(port))) {
            XLOGI(kLogModule, "Available host port %d", port);
            socket.close();
            return port;
        }
    }
    XLOGW(kLogModule, "Host port not available in range %d-%d", first, end);
    return first;
}

void plrCoreSvcThreadEntry() {
    std::unique_ptr<VmmgrHypervisor> hypervisor;
    ExitStep exitStep(hypervisor);
    try {
        runCoreSvc(hypervisor);
    } catch (const std::exception& e) {
        plrReportCoreSvcFailure(e);
    } catch (...) {
        plrReportCoreSvcFailure(std::runtime_error("unknown exception"));
    }
}
