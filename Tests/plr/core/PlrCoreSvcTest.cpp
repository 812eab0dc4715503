// The core service thread against the client API stand-in, the device-service
// stand-in and the simulated guest; and its host-port search.
#include <gmock/gmock.h>

#include <QNetworkProxy>
#include <QTcpServer>

#include <thread>

#include "CoreTestSupport.h"
#include "PlrGuardedState.h"
#include "VboxFixture.h"
#include "conf/Conf.h"
#include "devsvc/Devsvc.h"
#include "guest/Guest.h"
#include "plr/PlrBackend.h"
#include "plr/PlrCore.h"
#include "plr/PlrStop.h"
#include "vmsg/Inp.h"
#include "vmsg/Vmsg.h"

namespace coretest {
namespace {

using testing::ElementsAre;
using vboxtest::kLongMs;

constexpr const char* kDriverKey = "SYSTEM\\CurrentControlSet\\Services\\tarvixdrv_vrd";

// Holds TCP listeners on the ports a case wants taken.
class PortBlock {
public:
    // A base with `count` ports after it that are all free now, below the kernel's ephemeral range
    // (32768 and up by default), where another test's outgoing connection could take one meanwhile.
    static int freeBase(int count) {
        // The tries lie 97 apart and the last adds 119 * 97 = 11543, less than 12000, so no base
        // is tried twice.
        for (int i = 0; i < 120; ++i) {
            // The process id spreads tests that run side by side. Process 1234 starts at 20000 +
            // 234 * 11 = 22574 and then tries 22671. A base is at most 31999, so a block of 11
            // ends by 32009.
            const int base = 20000 + ((getpid() % 1000) * 11 + i * 97) % 12000;
            bool free = true;
            // Each probe is closed at the end of its round, so the ports are free again on return;
            // the first one that cannot be bound rejects the base.
            for (int p = base; p < base + count && free; ++p) {
                QTcpServer probe;
                free = probe.listen(QHostAddress::Any, static_cast<quint16>(p));
            }
            if (free) return base;
        }
        // 0 means that no block was found, which callers check before they use the base.
        return 0;
    }
    // The port stays taken until the PortBlock is destroyed, which is why the cases open a scope
    // around each one. By default only the loop-back address is taken.
    void take(int port, const QHostAddress& address = QHostAddress::LocalHost) {
        auto server = std::make_unique<QTcpServer>();
        EXPECT_TRUE(server->listen(address, static_cast<quint16>(port))) << port;
        servers_.push_back(std::move(server));
    }

private:
    std::vector<std::unique_ptr<QTcpServer>> servers_;
};

// The search returns the first port that can be bound, counts the end of its range as outside, and
// falls back to the first port when all are taken.
TEST(PlrPortSearch, TheFirstFreePortOfTheRange) {
    tvxtest::qtApp();
    tvxtest::LogCapture log;
    // Eleven ports, base to base + 10, because the last check needs base + 10 itself to be free.
    int base = PortBlock::freeBase(11);
    ASSERT_NE(base, 0);
    {
        PortBlock taken;
        taken.take(base);
        // A listener on all addresses blocks the loop-back address as well, so this port is
        // skipped like the one before.
        taken.take(base + 1, QHostAddress::Any);
        EXPECT_EQ(plrGetAvailablePort(base, base + 10, false), base + 2);
        EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Available host port " + std::to_string(base + 2)));
    }
    {
        // Free on the loop-back address, taken on another one: only the
        // remote-access search skips it.
        PortBlock taken;
        taken.take(base, QHostAddress("127.0.0.2"));
        EXPECT_EQ(plrGetAvailablePort(base, base + 10, false), base);
        EXPECT_EQ(plrGetAvailablePort(base, base + 10, true), base + 1);
    }
    {
        PortBlock taken;
        // Takes base to base + 9, which is the whole range when the end is base + 10. With the end
        // at base + 11 one free port is left.
        for (int p = base; p < base + 10; ++p) taken.take(p);
        log.clear();
        // The return value alone does not tell this fallback from a free first port; the log line
        // does.
        EXPECT_EQ(plrGetAvailablePort(base, base + 10, false), base) << "none free: the first";
        EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Host port not available in range " + std::to_string(base) + "-" +
                                                      std::to_string(base + 10)));
        EXPECT_EQ(plrGetAvailablePort(base, base + 11, false), base + 10) << "the end is exclusive";
    }
}

// A proxy that the host configures has nothing to do with a local port.
TEST(PlrPortSearch, AConfiguredProxyIsNotUsedForTheProbe) {
    tvxtest::qtApp();
    int base = PortBlock::freeBase(3);
    ASSERT_NE(base, 0);
    PortBlock taken;
    taken.take(base);
    // A probe sent through this proxy would not see that the local port is taken, and the search
    // could not arrive at base + 1 by a local check.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, "127.0.0.1", 1));
    int port = plrGetAvailablePort(base, base + 3, false);
    // The proxy holds for the whole application, so it is put back before the result is checked
    // and later tests do not inherit it.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
    EXPECT_EQ(port, base + 1);
}

// The thread on the simulated engine: instance "Nougat32" is registered, the
// driver service is installed and the configuration knows the instance.
class PlrCoreSvcTest : public vboxtest::VboxFixture {
protected:
    // The order matters: the simulated engine first, then the player record, then the
    // configuration that names the instance, and the engine's registration last. The vendor source
    // and the watchdog delay are set before any thread can read them.
    void SetUp() override {
        VboxFixture::SetUp();
        resetPlr(&ui_);
        ASSERT_EQ(winRegSetValue(WIN_HKEY_LOCAL_MACHINE, kDriverKey, "Type", WinRegValue::dword(1)), 0);
        confPath_ = tvxtest::testRoot() + "/tarvix.conf";
        tvxtest::writeFile(confPath_, "tvx.instance.Nougat32.cpus=\"2\"\n");
        ASSERT_EQ(confInit(confPath_, false, false), 0);
        ASSERT_EQ(confSetCurrentInstance("Nougat32"), 0);
        confDiscard();
        confSetBool("tvx.force_raw_mode", false);
        confSetInstanceI32("ram", 1024);
        // Ten free ports from where the thread's scan begins, so a case that takes the first one
        // still leaves it others to find.
        adbBase_ = PortBlock::freeBase(10);
        ASSERT_NE(adbBase_, 0);
        confSetInstanceI32("adb_port", adbBase_);
        up({"Nougat32"});
        vmmgrFini();  // the thread starts the client API itself
        // An empty vendor text keeps the choice of hypervisor independent of the computer that
        // runs the tests.
        plrSetHypervisorVendorSource([] { return std::string(); });
        // Short, so that a guest that never powers off costs a case 300 ms; TearDown restores 20
        // s.
        plrSetPowerOffWatchdogDelay(300ms);
        // Cleared last, so that lines logged during the set-up do not count in the cases.
        log_.clear();
    }
    // The thread is joined before anything it may use is reset, and also because destroying a
    // joinable std::thread ends the whole program. A case that has joined already skips this part,
    // so TearDown can also be called from within a test.
    void TearDown() override {
        if (core_.joinable()) {
            if (!finished(5s)) {
                ADD_FAILURE() << "the core thread did not end";
                // Aborts the simulated machine so that a thread still waiting on it can end;
                // otherwise the join below could hang.
                vboxSimAbort("Nougat32");
            }
            core_.join();
        }
        plrSetHypervisorVendorSource({});
        plrSetPowerOffWatchdogDelay(20s);
        dropMachine();
        guestSetSwitches({});
        VboxFixture::TearDown();
    }
    void startCore() {
        // Reset before the thread starts, so a second start in the same case is not taken for
        // finished.
        done_ = false;
        core_ = std::thread([this] {
            plrCoreSvcThreadEntry();
            done_ = true;
        });
    }
    // Starts the thread and waits until the machine runs.
    void startRunning() {
        startCore();
        // The state is awaited by pumping events, so that work the core thread queues for the GUI
        // thread goes on meanwhile.
        ASSERT_TRUE(tvxtest::pumpUntil([] { return plrGetState() == StartingKernel; }));
    }
    // Once the thread waits on the event loop, the machine meets a fatal runtime error.
    static void raiseWhenListening(const char* id) {
        ASSERT_TRUE(vboxSimWaitListeners("Nougat32", 1, kLongMs));
        vboxSimRaiseRuntimeError("Nougat32", id, true);
    }
    // Pumps the GUI thread until the thread body has returned.
    bool finished(std::chrono::milliseconds limit = 10s) {
        // Waits by pumping and not by joining: the thread may itself be waiting for an answer that
        // only GUI work can give.
        return tvxtest::pumpUntil([this] { return done_.load(); }, limit);
    }
    bool plrLogged(const std::string& part) const { return log_.contains(XLOG_MODULE_PLR, part); }
    // The PLR lines that contain one of `parts`, in the order they came.
    std::vector<std::string> plrLines(const std::vector<std::string>& parts) const {
        // Collects the matching search text and not the logged line, so a case can compare the
        // result with the very list it passed in. A line that contains two of the texts counts for
        // both.
        std::vector<std::string> out;
        for (const std::string& t : log_.texts(XLOG_MODULE_PLR))
            for (const std::string& p : parts)
                if (t.find(p) != std::string::npos) out.push_back(p);
        return out;
    }
    // Stopped by the thread itself after a stop answer, with no event loop to see it.
    void expectPoweredDownByTheThread() const {
        // Both refusal messages have to be absent, since the power-down must work at the first
        // request, before the devices and the client API are released.
        EXPECT_FALSE(plrLogged("the machine refused"));
        EXPECT_FALSE(logged("PowerDown failed"));
        EXPECT_EQ(devsvcVcpuCount(), 0) << "the devices are released";
        EXPECT_FALSE(vboxSimClientActive());
    }
    // Reads the file itself, so a value that is set in memory but not yet written counts as not
    // committed.
    bool committed(const std::string& text) const {
        return tvxtest::readFile(confPath_).find(text) != std::string::npos;
    }

    RecordingUiBackend ui_;
    std::string confPath_;
    int adbBase_ = 0;
    std::thread core_;
    // Written by the core thread and polled by the GUI thread, hence atomic.
    std::atomic<bool> done_{false};
};

// Open, devices, start, the guest connects, stop, power-off, quit.
TEST_F(PlrCoreSvcTest, TheMachineRunsFromStartToPowerOff) {
    PortBlock taken;
    // The first port of the scan is taken, so the thread has to settle on base + 1, both in the
    // configuration and in the port redirect checked below.
    taken.take(adbBase_);
    startRunning();
    EXPECT_EQ(machine("Nougat32").state, VBOX_STATE_RUNNING);

    std::vector<std::string> devices;
    // The names are copied inside the callback because the machine may only be touched while its
    // lock is held. The result is true only when there is a machine.
    EXPECT_TRUE(plrWithMachine("test", [&devices](VmmgrMachine& m) {
        for (const VmmgrDeviceDesc& d : m.devices) devices.push_back(d.name);
    }));
    EXPECT_THAT(devices, ElementsAre("tvxserial", "tvxvmsg")) << "the messaging device comes last";
    EXPECT_THAT(
        plrLines({"Initializing hypervisor...", "Trying to find instance...", "Initializing ser...",
                  "Initializing inp...", "Initializing cam...", "Initializing audio...", "Initializing hst...",
                  "Initializing hcall...", "Initializing gcall...", "Initializing registered vmsg services...",
                  "Scanning for available host adb port...", "Player state: starting kernel"}),
        ElementsAre("Initializing hypervisor...", "Trying to find instance...", "Initializing ser...",
                    "Initializing inp...", "Initializing cam...", "Initializing audio...", "Initializing hst...",
                    "Initializing hcall...", "Initializing gcall...", "Initializing registered vmsg services...",
                    "Scanning for available host adb port...", "Player state: starting kernel"));
    // The state is already StartingKernel, but the last of the four calls may still be on its way.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return calls().calls().size() >= 4; }));
    // The plain names also show that all three device libraries got the same machine; otherwise
    // the fakes add "(another machine)".
    EXPECT_THAT(calls().calls(),
                ElementsAre("camLibInit", "audLibInit", "hstLibInit", "cldSendClientBootStats vm_started 0 1"));
    EXPECT_TRUE(committed("tvx.instance.Nougat32.status.adb_port=\"" + std::to_string(adbBase_ + 1) + "\""))
        << tvxtest::readFile(confPath_);
    EXPECT_TRUE(committed("tvx.status.hypervisor=\"vbox\""));
    EXPECT_EQ(machine("Nougat32").redirects.at(0).hostPort, adbBase_ + 1);
    EXPECT_FALSE(plrLogged("Hypervisor  running")) << "no vendor, no line";

    // The guest's agents connect the three services.
    GuestVmsg driver;
    ASSERT_EQ(driver.open(vmsgDeviceIndex()), 0);
    GuestInp inp(driver);
    ASSERT_EQ(inp.connect(), 0);
    EXPECT_EQ(driver.connect("hcal"), 0);
    EXPECT_EQ(driver.connect("gcal"), 0);
    plrSetState(StartingAndroid);  // what the guest's boot report does

    // The guest takes the shutdown request but never powers off: the watchdog does.
    plrStopPlayer(false, "", false);
    EXPECT_TRUE(quitsWithin(10s));
    ASSERT_TRUE(finished());
    driver.close();
    // No waiting time: the shutdown message must have arrived before the thread ended.
    ASSERT_TRUE(inp.waitCount(1, 0ms));
    EXPECT_EQ(inp.events().at(0).type, INP_MESSAGE_SHUTDOWN);
    // The text names 20 seconds whatever delay is set; here the watchdog acts after 300 ms.
    EXPECT_TRUE(plrLogged("VM did not power down in 20 seconds. Forcing power down..."));
    EXPECT_TRUE(plrLogged("VM is powered off"));
    EXPECT_TRUE(plrLogged("Exiting: plrCoreSvcThreadEntry"));
    EXPECT_TRUE(logged("OnStateChanged: PoweredOff"));
    EXPECT_EQ(g_plr->machine, nullptr);
    EXPECT_EQ(g_plr->coreSvcErr, 0);
    EXPECT_FALSE(vboxSimClientActive()) << "the client API is released";
}

// The navigation buttons' keys, byte by byte as the guest's input agent reads them.
TEST_F(PlrCoreSvcTest, NavigationButtonsReachTheGuestAsTheirKeys) {
    startRunning();
    GuestVmsg driver;
    ASSERT_EQ(driver.open(vmsgDeviceIndex()), 0);
    GuestInp inp(driver);
    ASSERT_EQ(inp.connect(), 0);
    PlrBackend backend;
    backend.onBackClicked();
    backend.onHomeClicked();
    backend.onRecentAppsClicked();
    // Three buttons, each pressed and released, with two bytes each time: 3 * 2 * 2 = 12 messages.
    ASSERT_TRUE(inp.waitCount(12, 10s));
    std::vector<int> keys;
    for (const GuestInpEvent& e : inp.events())
        if (e.type == INP_MESSAGE_KEY) keys.push_back(e.key);
    // Each key is sent as 0xE0 and a code, and the release has the same code with 0x80 added: 0x6A
    // becomes 0xEA, 0x10 becomes 0x90 and 0x19 becomes 0x99.
    EXPECT_THAT(keys, ElementsAre(0xE0, 0x6A, 0xE0, 0xEA, 0xE0, 0x10, 0xE0, 0x90, 0xE0, 0x19, 0xE0, 0x99))
        << "Back, Home and Recent apps pressed and released";
    plrStopPlayer(false, "", false);
    EXPECT_TRUE(quitsWithin(10s));
    ASSERT_TRUE(finished());
    driver.close();
}

// A guest that cannot take the shutdown request (its "inp" buffer still
// held, as while its time call keeps the device) is powered down at once,
// not after the watchdog's time.
TEST_F(PlrCoreSvcTest, AShutdownRequestThatCannotReachTheGuestPowersDownAtOnce) {
    // Replaces the 300 ms of the set-up. A quit within 10 seconds can then only come from the
    // immediate power-down and not from the watchdog.
    plrSetPowerOffWatchdogDelay(20s);
    startRunning();
    GuestVmsg driver;
    ASSERT_EQ(driver.open(vmsgDeviceIndex()), 0);
    GuestInp inp(driver);
    ASSERT_EQ(inp.connect(), 0);
    // Held before the key is sent, so that the guest keeps that message's buffer and the later
    // shutdown request finds none free.
    inp.hold(true);
    ASSERT_EQ(inpSendKey(0x1E, true), 0);  // the guest keeps this message's buffer
    ASSERT_TRUE(inp.waitCount(1, 10s));
    plrSetState(StartingAndroid);

    plrStopPlayer(false, "", false);
    EXPECT_TRUE(quitsWithin(10s)) << "long before the watchdog";
    ASSERT_TRUE(finished());
    // Released only after the thread has ended; earlier, the shutdown request could still get
    // through.
    inp.hold(false);
    driver.close();
    EXPECT_TRUE(plrLogged("The guest cannot be asked to shut down. Powering down..."));
    EXPECT_FALSE(plrLogged("VM did not power down in 20 seconds"));
    EXPECT_TRUE(plrLogged("VM is powered off"));
    EXPECT_EQ(g_plr->coreSvcErr, 0);
}

// Three fatal errors pass through one run: two are answered with resume, the third with stop.
// After each resume the thread has to go back to the event loop and be ready to ask again.
TEST_F(PlrCoreSvcTest, DiskFullIsAskedAgainAfterOkayAndLowMemoryStops) {
    DialogLog dialogs;
    startRunning();
    raiseWhenListening("DevAHCI_DISKFULL");
    ASSERT_TRUE(dialogs.waitFor(1));
    EXPECT_TRUE(g_plr->vmLoopAwaitingAnswer);
    PlrDialogInfo diskFull = dialogs.last();
    EXPECT_EQ(diskFull.title.toStdString(), "Cannot start Tarvix");
    // The click itself resumes the machine, so its state can be checked on the next line without
    // waiting.
    diskFull.button2Action();  // "Okay"
    EXPECT_EQ(machine("Nougat32").state, VBOX_STATE_RUNNING) << "resumed";

    // A new listener shows that the thread has taken the answer and is back in the loop; only then
    // is the flag sure to be cleared.
    ASSERT_TRUE(vboxSimWaitListeners("Nougat32", 1, kLongMs)) << "waiting on the event loop again";
    EXPECT_FALSE(g_plr->vmLoopAwaitingAnswer);
    raiseWhenListening("DevAHCI_DISKFULL");
    ASSERT_TRUE(dialogs.waitFor(2)) << "a second disk-full report asks again";
    dialogs.last().button2Action();
    raiseWhenListening("HostMemoryLow");
    ASSERT_TRUE(dialogs.waitFor(3));
    EXPECT_EQ(dialogs.last().button1Text.toStdString(), "Okay");
    // Closing the dialog counts as stop, so the thread leaves its loop and powers the machine down
    // itself.
    dialogs.last().closeClickedAction();  // stop

    EXPECT_TRUE(quitsWithin(10s));
    ASSERT_TRUE(finished());
    expectPoweredDownByTheThread();
    EXPECT_EQ(g_plr->coreSvcErr, 0);
    // One line for each error raised, so the loop was left and entered again after both resumes.
    EXPECT_THAT(plrLines({"vmmgrEventLoop exited with error: "}),
                ElementsAre("vmmgrEventLoop exited with error: ", "vmmgrEventLoop exited with error: ",
                            "vmmgrEventLoop exited with error: "));
    EXPECT_TRUE(plrLogged("vmmgrEventLoop exited with error: 12"));
}

// A stop request while the question is open answers it: the thread stops the
// machine itself, without a watchdog.
TEST_F(PlrCoreSvcTest, AStopWhileTheQuestionIsOpenStopsTheMachine) {
    DialogLog dialogs;
    startRunning();
    raiseWhenListening("HostMemoryLow");
    ASSERT_TRUE(dialogs.waitFor(1));
    // Nothing listens for machine events while the question is open, so a watchdog would have no
    // loop to rely on; the stop is passed on as the answer instead.
    plrStopPlayer(false, "", false);
    EXPECT_TRUE(quitsWithin(10s));
    ASSERT_TRUE(finished());
    EXPECT_TRUE(plrLogged("VMMGR event loop not running. Returning..."));
    expectPoweredDownByTheThread();
}

TEST_F(PlrCoreSvcTest, AStopBeforeTheStartKeepsTheMachineOff) {
    // Set before the thread exists, so it meets the stop at its own check before the start and
    // still ends with a quit.
    plrSetState(Stopping);
    startCore();
    EXPECT_TRUE(quitsWithin(10s));
    ASSERT_TRUE(finished());
    EXPECT_TRUE(plrLogged("Not starting VM because we are shutting down"));
    EXPECT_FALSE(plrLogged("Player state: starting kernel"));
    EXPECT_FALSE(logged("Trying to start")) << "the machine is never configured nor started";
    EXPECT_EQ(plrGetState(), Stopping);
}

// A power-off that nobody asked for is told from a normal stop by the player's state. Visible, it
// shows a dialog that quits when closed; hidden, it quits at once and the report is silent.
TEST_F(PlrCoreSvcTest, AnUnexpectedPowerOffIsAFailure) {
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "visible");
        // The first round ends with its own TearDown, so the second needs a new SetUp; the
        // framework itself sets up only once for the case.
        if (hidden) SetUp();
        DialogLog dialogs;
        g_plr->isHidden = hidden;
        startRunning();
        ASSERT_TRUE(vboxSimWaitListeners("Nougat32", 1, kLongMs));
        // Stops the machine directly and not through plrStopPlayer, so the state is still
        // StartingKernel, the 1 in the log line.
        plrWithMachine("guest crash", [](VmmgrMachine& m) { m.stop(); });
        // quitsWithin gives false when the time runs out, so the visible round has to last the
        // full 500 ms with no quit.
        EXPECT_EQ(quitsWithin(hidden ? 10s : 500ms), hidden) << "hidden: the dialog's quit runs at once";
        ASSERT_TRUE(finished());
        EXPECT_TRUE(plrLogged("FATAL: Unexpected shutdown. PlrState: 1"));
        EXPECT_EQ(g_plr->coreSvcErr, -1);
        EXPECT_EQ(plrtest::stateReason(), "Unexpected shutdown");
        EXPECT_EQ(g_plr->silentProblemReport, hidden);
        EXPECT_EQ(dialogs.size(), hidden ? 0u : 1u);
        if (!hidden) {
            EXPECT_EQ(dialogs.last().description.toStdString(), "Unexpected shutdown. Please send a problem report.");
            EXPECT_EQ(dialogs.last().button1Text.toStdString(), "Report a problem");
            EXPECT_TRUE(dialogs.last().quitOnClose);
        }
        // Joined here so that the TearDown below, and the framework's own after the second round,
        // find no thread to wait for.
        core_.join();
        TearDown();
    }
}

// Two failures at different depths: the first while the devices start, the second before the
// instance is opened. In both the thread ends and leaves the quit to the dialog.
TEST_F(PlrCoreSvcTest, StartUpFailuresEndWithTheirDialog) {
    DialogLog dialogs;
    // TearDown clears the switches, so the second half runs without this refusal.
    guestSetSwitches({.failInit = 5});  // the device service refuses the devices
    startCore();
    ASSERT_TRUE(finished());
    EXPECT_EQ(plrtest::stateReason(), "VmmgrMachineStartFailed");
    EXPECT_EQ(g_plr->coreSvcErr, -1);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs.last().button1Text.toStdString(), "View Article");
    EXPECT_EQ(g_plr->machine, nullptr);
    EXPECT_EQ(plrGetState(), Initializing);
    EXPECT_FALSE(quitsWithin(300ms)) << "the dialog quits, not the thread";
    core_.join();

    // A machine without its definition file.
    TearDown();
    // A new environment for the second failure. The dialog log is a local of the test and lives
    // on, so its count goes from 1 to 2.
    SetUp();
    g_plr->instanceName = "Pie64";
    startCore();
    ASSERT_TRUE(finished());
    EXPECT_EQ(dialogs.size(), 2u);
    // Either reason is accepted; what counts is that no device was initialised.
    EXPECT_THAT(plrtest::stateReason(), testing::AnyOf("VmmgrKvrtNotFound", "VmmgrMachineOpenFailed"));
    EXPECT_FALSE(plrLogged("Initializing ser..."));
}

// The whole vendor text has to match: "Microsoft Hv" selects hyperv, while the shorter "Microsoft
// H" falls back to vbox like an empty or unknown one.
TEST_F(PlrCoreSvcTest, TheHypervisorIsChosenByTheVendorText) {
    struct Case {
        std::string vendor;
        const char* selected;
    } cases[] = {{"", "vbox"}, {"Microsoft Hv", "hyperv"}, {"KVMKVMKVM", "vbox"}, {"Microsoft H", "vbox"}};
    DialogLog dialogs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vendor);
        log_.clear();
        // Clears the error and reason of the previous vendor. It also sets the instance name back
        // to Nougat32, so the name is changed after it.
        resetPlr(&ui_);
        g_plr->instanceName = "Marshmallow32";  // an image no hypervisor runs
        // The text is captured by value, so the source does not depend on the loop's variables
        // when the core thread calls it.
        plrSetHypervisorVendorSource([v = c.vendor] { return v; });
        startCore();
        ASSERT_TRUE(finished());
        // Joined within the loop because the next startCore assigns core_ anew, and assigning to a
        // joinable std::thread ends the program.
        core_.join();
        EXPECT_EQ(plrLogged("Hypervisor " + c.vendor + " running"), !c.vendor.empty());
        EXPECT_TRUE(plrLogged(std::string("Selected hypervisor ") + c.selected));
        EXPECT_EQ(confGetString("tvx.status.hypervisor"), c.selected);
        EXPECT_FALSE(committed("tvx.status.hypervisor")) << "nothing is committed before the machine is opened";
        EXPECT_EQ(plrtest::stateReason(), "VmmgrHypervisorMismatch");
        EXPECT_EQ(dialogs.last().title.toStdString(), "Incompatible Windows settings");
        EXPECT_FALSE(plrLogged("Trying to find instance..."));
    }
}

TEST_F(PlrCoreSvcTest, DecliningTheDiskConversionEndsWithoutAnError) {
    // With hyperv selected, the old disk file written below leads to the conversion question,
    // which comes before the instance is looked up.
    plrSetHypervisorVendorSource([] { return std::string("Microsoft Hv"); });
    tvxtest::writeFile(vboxtest::instanceDir("Nougat32") + "/Data.vdi", "old disk");
    startCore();  // no dialog hook: the conversion's question is closed at once
    EXPECT_TRUE(quitsWithin(10s));
    ASSERT_TRUE(finished());
    EXPECT_TRUE(plrLogged("Selected hypervisor hyperv"));
    EXPECT_FALSE(plrLogged("Trying to find instance..."));
    // Declining is the user's choice and not a failure: the thread quits the player itself and no
    // error is recorded.
    EXPECT_EQ(g_plr->coreSvcErr, 0);
    EXPECT_FALSE(logged("Trying to start"));
}

}  // namespace
}  // namespace coretest
