// The machine's configuration, start, event loop and stop, with the real
// devices on the device-service stand-in and the simulated guest.
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "HstTestRenderer.h"
#include "VboxFixture.h"
#include "conf/Conf.h"
#include "devsvc/Devsvc.h"
#include "guest/Guest.h"
#include "hst/Hst.h"
#include "vmsg/Vmsg.h"

namespace vboxtest {
namespace {

using testing::ElementsAre;

// Takes one simulated machine, "Nougat32", through configureMachine, start, waitForFinish and
// stop, and checks the machine's state, the configuration store and the log along the way. The
// fixture lays the settings into the store before it registers and opens the machine, because
// configureMachine and start read them from there. Cases that need the event loop run
// waitForFinish on a second thread, so the test thread can raise the event that ends it. Failures
// are planted in the simulation by call name, and open() gives the rows of a table a fresh machine
// object and an empty log.
constexpr const char* kDriverKey = "SYSTEM\\CurrentControlSet\\Services\\tarvixdrv_vrd";

// The store is loaded once per process over a file that knows the instance;
// each case lays its values over it as pending changes.
void confOnce() {
    // The initializer of a function-local static runs on the first call only, so later cases in
    // the process reach neither writeFile nor confInit.
    static const bool loaded = [] {
        std::string path = tvxtest::testRoot() + "/tarvix.conf";
        tvxtest::writeFile(path, "tvx.instance.Nougat32.cpus=\"2\"\n");
        EXPECT_EQ(confInit(path, false, false), 0);
        EXPECT_EQ(confSetCurrentInstance("Nougat32"), 0);
        return true;
    }();
    (void)loaded;
}

class MachineRunTest : public VboxFixture {
protected:
    void SetUp() override {
        VboxFixture::SetUp();
        ASSERT_EQ(winRegSetValue(WIN_HKEY_LOCAL_MACHINE, kDriverKey, "Type", WinRegValue::dword(1)), 0);
        // ADriverThatCannotStartEndsTheStart writes Start = 4 under this key. Deleting the value
        // here keeps it from deciding a later case in the same process.
        winRegDeleteValue(WIN_HKEY_LOCAL_MACHINE, kDriverKey, "Start");
        confOnce();
        // Discarding drops only pending values, and a start commits them, as the power-up case
        // checks with confIsModified. So the settings that cases change are set again below rather
        // than expected back from the file. A new case that changes another setting must reset it
        // here too.
        confDiscard();
        confSetBool("tvx.force_raw_mode", false);
        confSetBool("tvx.enable_mem_dedup", true);
        confSetBool("tvx.enable_adb_remote_access", false);
        confSetInstanceI32("cpus", 2);
        confSetInstanceI32("ram", 1500);
        confSetInstanceI32("status.adb_port", 5600);
        // up() starts the client API and registers the instance; openMachine can find "Nougat32"
        // only after that.
        up({"Nougat32"});
        hypervisor_ = vmmgrCreateHypervisor();
        open();
    }
    void TearDown() override {
        machine_.reset();  // closing ends a run that is still going
        // The machine goes before the hypervisor that opened it, and both go before the base
        // TearDown shuts the client API down with vmmgrFini.
        hypervisor_.reset();
        // Clears switches such as failInit = 5, which would otherwise make the next case's start
        // fail.
        guestSetSwitches({});
        VboxFixture::TearDown();
    }
    // Closes the old machine object before opening the next and empties the log, so logged() sees
    // only what follows. The failure table also relies on the reopening to drop the previous row's
    // port forward: one left behind would make the next configureMachine throw, as
    // RawModeRemoteAccessAndOldFolders shows.
    void open() {
        machine_.reset();
        auto m = hypervisor_->openMachine("Nougat32");
        // Ownership passes from the base pointer to machine_. The downcast is unchecked, so it
        // holds only while openMachine really gives a VmmgrMachineVbox.
        machine_.reset(static_cast<VmmgrMachineVbox*>(m.release()));
        log_.clear();
    }
    // The adb port as the file may hold it, valid or not.
    void setAdbPort(const std::string& text) {
        // This setter takes the full key, instance prefix included, and any text;
        // confSetInstanceI32 could not store an empty value.
        confSetStringInternal("tvx.instance.Nougat32.status.adb_port", CONF_PROP_NONE, text);
    }
    // Returned as std::string so that comparing it with a table's const char* compares contents,
    // not pointers.
    std::string rawMode() { return confGetBool("tvx.status.raw_mode") ? "1" : "0"; }

    // Gives waitForFinish's result. The action runs only once the loop has its listener, so the
    // event it raises is not missed.
    int waitWhile(const std::function<void()>& act) {
        return whileListening([this] { return machine_->waitForFinish(); }, act);
    }

    // Declared before machine_: members are destroyed in reverse order, so the machine goes first
    // here as well.
    std::unique_ptr<VmmgrHypervisor> hypervisor_;
    std::unique_ptr<VmmgrMachineVbox> machine_;
};

TEST_F(MachineRunTest, ConfigureWritesEverySettingIntoTheMachine) {
    machine_->configureMachine(false);
    VboxSimMachine m = machine("Nougat32");
    EXPECT_EQ(m.cpus, 2u);
    EXPECT_EQ(m.memoryMb, 1500u);
    // The argument false asks for hardware virtualization: HMForced is "1" and hwVirt is on. With
    // true, the next case finds "0" and off.
    EXPECT_EQ(m.extraData["VBoxInternal/HM/HMForced"], "1");
    EXPECT_TRUE(m.hwVirt);
    EXPECT_TRUE(m.pageFusion);
    ASSERT_EQ(m.redirects.size(), 1u);
    // Loopback because remote adb access is off in SetUp.
    EXPECT_EQ(m.redirects[0].hostIp, "127.0.0.1");
    EXPECT_EQ(m.redirects[0].hostPort, 5600);
    EXPECT_EQ(m.redirects[0].guestPort, 5555);
    std::vector<std::string> names, paths;
    for (const auto& f : m.sharedFolders) {
        names.push_back(f.name);
        paths.push_back(f.hostPath);
        EXPECT_TRUE(f.writable);
        EXPECT_FALSE(f.autoMount);
    }
    EXPECT_THAT(names, ElementsAre("Documents", "Pictures", "DiderOvozar", "TvxSharedFolder"));
    EXPECT_EQ(paths[0], utlGetDocumentsFolder().string());
    EXPECT_EQ(paths[1], utlGetPicturesFolder().string());
    EXPECT_EQ(paths[2], dataDir() + "/Engine/UserData/DiderOvozar");
    EXPECT_EQ(paths[3], dataDir() + "/Engine/UserData/SharedFolder");
    EXPECT_EQ(confGetString("tvx.dns_server2"), "10.0.2.3");
    EXPECT_EQ(confGetInstanceString("status.ip_guest_addr"), "10.0.2.15");
    EXPECT_EQ(confGetInstanceString("status.ip_gateway_addr"), "10.0.2.2");
    EXPECT_EQ(confGetInstanceI64("status.ip_addr_prefix_len"), 24);
    EXPECT_TRUE(logged("Successfully set CPU 2 and RAM 1500 MBs"));
    EXPECT_TRUE(logged("NAT forwarding applied up with remoteAccess 0 adb hostPort 5600"));
}

TEST_F(MachineRunTest, RawModeRemoteAccessAndOldFolders) {
    confSetBool("tvx.enable_adb_remote_access", true);
    confSetBool("tvx.enable_mem_dedup", false);
    machine_->configureMachine(true);
    VboxSimMachine m = machine("Nougat32");
    // Raw mode overrides the store, which still asks for 2 processors.
    EXPECT_EQ(m.cpus, 1u);
    EXPECT_EQ(m.extraData["VBoxInternal/HM/HMForced"], "0");
    EXPECT_FALSE(m.hwVirt);
    EXPECT_FALSE(m.pageFusion);
    EXPECT_EQ(m.redirects.at(0).hostIp, "") << "all host addresses";

    // A second configuration replaces the folders the first made; its port
    // forward must differ from the first's, which is still there.
    EXPECT_THROW(machine_->configureMachine(false), VmmgrMachineConfigurationFailed);
    confSetInstanceI32("status.adb_port", 5601);
    machine_->configureMachine(false);
    // Each configuration makes four folders, so the count stays at four only if the first set was
    // removed.
    EXPECT_EQ(machine("Nougat32").sharedFolders.size(), 4u);
}

TEST_F(MachineRunTest, AFailingSettingEndsTheConfiguration) {
    struct Case {
        const char* entry;
        // Calls of the entry that still succeed before the failing one. With 3, Documents,
        // Pictures and DiderOvozar are made and the fourth folder, TvxSharedFolder, fails, which
        // leaves folders at 3.
        int skip;
        size_t folders;  // shared folders made before the failure
        const char* logPart;
    } cases[] = {
        {"machineSetExtraData", 0, 0, "SetExtraData failed."},
        {"machineSetCpuCount", 0, 0, "SetCPUCount 2 failed."},
        {"machineSetMemorySize", 0, 0, "SetMemorySize 1500 MB failed."},
        {"machineSetHwVirtExProperty", 0, 0, "SetHWVirtExProperty enabled 1 failed."},
        {"natAddRedirect", 0, 0, "AddRedirect failed for rule #0."},
        {"machineCreateSharedFolder", 1, 1, "Failed to create Pictures shared folder, err -1"},
        {"machineCreateSharedFolder", 3, 3, "Failed to create TvxSharedFolder shared folder, err -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " after " + std::to_string(c.skip));
        open();
        // Armed after open(), so that skip counts the calls configureMachine makes.
        vboxSimFailCall(c.entry, VBOX_E_FAIL, c.skip);
        EXPECT_THROW(machine_->configureMachine(false), VmmgrMachineConfigurationFailed);
        EXPECT_TRUE(logged(c.logPart)) << logText();
        EXPECT_EQ(machine("Nougat32").sharedFolders.size(), c.folders);
    }

    // Page fusion and the old folders' removal do not stop it.
    open();
    vboxSimFailCall("machineSetPageFusionEnabled", VBOX_E_FAIL);
    vboxSimFailCall("machineGetSharedFolders", VBOX_E_FAIL);
    EXPECT_NO_THROW(machine_->configureMachine(false));

    // A port the configuration file holds that is no port is never forwarded.
    for (const char* port : {"0", "70000", "-1", ""}) {
        // The values lie on both sides of the port range 1 to 65535, plus an empty text. The
        // reopened machine starts without a forward, so an empty list below means that none was
        // added.
        open();
        setAdbPort(port);
        EXPECT_THROW(machine_->configureMachine(false), VmmgrMachineConfigurationFailed) << port;
        EXPECT_TRUE(machine("Nougat32").redirects.empty()) << port;
    }
}

TEST_F(MachineRunTest, ForcedRawModeRefusesBeforeTouchingTheMachine) {
    confSetBool("tvx.force_raw_mode", true);
    EXPECT_THROW(machine_->start(), VmmgrMachineStartFailedNeedsPlusMode);
    EXPECT_TRUE(logged("Raw mode not supported"));
    VboxSimMachine m = machine("Nougat32");
    // One processor alone would not tell, since a raw-mode configuration gives 1 as well; the
    // empty redirect list below shows that no configuration was applied.
    EXPECT_EQ(m.cpus, 1u) << "as the machine file has it";
    EXPECT_TRUE(m.redirects.empty());
    EXPECT_EQ(m.state, VBOX_STATE_POWERED_OFF);
}

TEST_F(MachineRunTest, ADriverThatCannotStartEndsTheStart) {
    // Start type 4 marks a Windows service or driver as disabled.
    ASSERT_EQ(winRegSetValue(WIN_HKEY_LOCAL_MACHINE, kDriverKey, "Start", WinRegValue::dword(4)), 0);
    EXPECT_THROW(machine_->start(), VmmgrMachineDriverLoadFailed);
    EXPECT_EQ(machine("Nougat32").state, VBOX_STATE_POWERED_OFF);
}

TEST_F(MachineRunTest, ADeviceServiceThatFailsEndsTheStart) {
    // The number chosen here comes back as the error code in the log line checked below.
    guestSetSwitches({.failInit = 5});
    EXPECT_THROW(machine_->start(), VmmgrMachineStartFailed);
    EXPECT_TRUE(logged("vmmgrVboxPdmInit failed: 5"));
    EXPECT_EQ(machine("Nougat32").state, VBOX_STATE_POWERED_OFF);
}

TEST_F(MachineRunTest, PowerUpErrorsAreClassifiedByTheirText) {
    // Two marks are read from the error text independently: a NO_VMX or NO_SVM error gives CpuHvm
    // = 0, a DISABLED one gives BiosHvm = 0. Only CpuHvm = 1 with BiosHvm = 0 sets raw mode to "1"
    // and throws NeedsPlusMode. The row with both errors gives 0 and 0 and ends in the plain start
    // failure, so a missing feature outweighs a switched-off one.
    struct Case {
        std::string text;
        // EXPECT_THROW needs the exception type at compile time, so each row carries its whole
        // check as a function.
        std::function<void()> expectThrow;
        const char* rawMode;
        const char* hvmLog;  // empty: the disk case, decided before the processor's
    } cases[] = {
        {"VERR_VD_IMAGE_CORRUPTED: the disk", [this] { EXPECT_THROW(machine_->start(), VmmgrDataDiskCorrupted); }, "0",
         ""},
        {"VERR_VMX_MSR_VMX_DISABLED", [this] { EXPECT_THROW(machine_->start(), VmmgrMachineStartFailedNeedsPlusMode); },
         "1", "CpuHvm = 1, BiosHvm = 0"},
        {"VERR_SVM_DISABLED", [this] { EXPECT_THROW(machine_->start(), VmmgrMachineStartFailedNeedsPlusMode); }, "1",
         "CpuHvm = 1, BiosHvm = 0"},
        {"VERR_VMX_NO_VMX and VERR_VMX_MSR_VMX_DISABLED",
         [this] { EXPECT_THROW(machine_->start(), VmmgrMachineStartFailed); }, "0", "CpuHvm = 0, BiosHvm = 0"},
        {"VERR_SVM_NO_SVM", [this] { EXPECT_THROW(machine_->start(), VmmgrMachineStartFailed); }, "0",
         "CpuHvm = 0, BiosHvm = 1"},
        {"VERR_SOMETHING_ELSE", [this] { EXPECT_THROW(machine_->start(), VmmgrMachineStartFailed); }, "0",
         "CpuHvm = 1, BiosHvm = 1"},
        // Only 511 bytes of the text come back: the switched-off mark beyond them is not seen.
        {std::string(511, 'x') + "VERR_VMX_MSR_VMX_DISABLED",
         [this] { EXPECT_THROW(machine_->start(), VmmgrMachineStartFailed); }, "0", "CpuHvm = 1, BiosHvm = 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        open();
        vboxSimFailProgress("consolePowerUp", VBOX_E_FAIL, {c.text});
        c.expectThrow();
        // The rows share one store, so the "0" after the two rows with "1" shows that each start
        // writes the value anew.
        EXPECT_EQ(rawMode(), c.rawMode);
        EXPECT_FALSE(confIsModified()) << "committed";
        EXPECT_EQ(confGetBool("tvx.status.ssse3_available"), utlIsSsse3Supported());
        // The last row's text is 511 + 25 = 536 characters, and the cut leaves exactly the x's.
        // The shorter texts pass through substr unchanged.
        EXPECT_TRUE(logged("GlueStartVM failed, forceRawMode 0 errStr: " + c.text.substr(0, 511))) << logText();
        if (*c.hvmLog != 0) {
            EXPECT_TRUE(logged(c.hvmLog)) << logText();
        }
        EXPECT_EQ(devsvcVcpuCount(), 0) << "a failed power-up releases the devices";
    }
}

// The whole road: devices, start, a guest that connects a service, stop.
TEST_F(MachineRunTest, AStartedMachineRunsTheGuestUntilItIsStopped) {
    // Atomic because the service's callbacks may run on another thread than the checks below.
    std::atomic<int> connects{0}, requests{0};
    // Order matters: the library is bound to the machine, then the service is registered, then the
    // registered services are initialized, and all of it before start(), which runs the devices
    // found on the machine.
    vmsgLibInit(machine_.get());
    vmsgRegisterService(
        vmsgFourcc("test"), 2, 256, 256, [&connects](int) { ++connects; },
        [&requests](int, void*, uint32_t, void* response, uint32_t*) {
            ++requests;
            vmsgPutU32(response, 42);
            return 0;
        });
    vmsgInitRegisteredServices();
    ASSERT_EQ(machine_->devices.size(), 1u);
    ASSERT_EQ(machine_->start(), 0);
    EXPECT_EQ(machine("Nougat32").state, VBOX_STATE_RUNNING);
    EXPECT_EQ(rawMode(), "0");

    GuestVmsg driver;
    ASSERT_EQ(driver.open(vmsgDeviceIndex()), 0);
    GuestVmsgConnection c;
    ASSERT_EQ(driver.connect("test", &c), 0);
    // Starts at 1, so the 0 checked below must have been written by the request.
    uint32_t status = 1;
    const uint8_t hello[] = {'h', 'i'};
    ASSERT_EQ(driver.request(c.cid, hello, 0, &status, kLong), 0);
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(vmsgGetU32(driver.responseBuffer(c.cid).data()), 42u);
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(requests, 1);

    // A normal power-off ends the loop with 0; runtime errors give it other results, as the
    // disk-full case shows.
    int result = waitWhile([this] { EXPECT_EQ(machine_->stop(), 0); });
    driver.close();
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(logged("OnStateChanged: PoweredOff"));
    EXPECT_EQ(machine("Nougat32").state, VBOX_STATE_POWERED_OFF);
    uint64_t value = 0;
    EXPECT_EQ(guestMmioRead(vmsgDeviceIndex(), 0, 8, &value), 19) << "the devices are released";
    EXPECT_THROW(machine_->stop(), VmmgrMachineStopFailed) << "nothing runs any more";
}

// The graphics-stream device on the engine: both modes echo, and the stop ends the sockets.
TEST_F(MachineRunTest, TheGraphicsStreamRunsOnTheEngine) {
    hsttest::TestRenderer renderer;
    hstLibInit(machine_.get());
    ASSERT_EQ(machine_->devices.size(), 1u);
    ASSERT_EQ(machine_->start(), 0);
    GuestGfx driver;
    ASSERT_EQ(driver.open(0), 0);
    for (auto [cid, pipe] : {std::pair{1, false}, std::pair{128, true}}) {
        ASSERT_EQ(driver.connect(cid, pipe), 0);
        // Four bytes of length followed by 0x50000 bytes of 7, hence 0x50004 in all. The echo must
        // bring back the length word too.
        std::vector<uint8_t> m(0x50004, 7);
        const uint32_t n = 0x50000;
        std::memcpy(m.data(), &n, 4);
        ASSERT_EQ(driver.write(cid, m), 0);
        std::vector<uint8_t> back(m.size());
        ASSERT_EQ(driver.read(cid, back), 0);
        EXPECT_EQ(back, m);
    }
    EXPECT_EQ(waitWhile([this] { EXPECT_EQ(machine_->stop(), 0); }), 0);
    driver.close();
    // Two, one for each connection made in the loop above.
    EXPECT_TRUE(renderer.waitFreed(2, kLong));
}

TEST_F(MachineRunTest, DiskFullAndLowMemoryReachTheCoreThreadWhichMayResume) {
    ASSERT_EQ(machine_->start(), 0);
    // The error ends the loop but not the run: the machine is only paused. After resume() the
    // caller must enter waitForFinish again, as each step below does.
    EXPECT_EQ(waitWhile([] { vboxSimRaiseRuntimeError("Nougat32", "DevAHCI_DISKFULL", true); }), XERR_NOSPC);
    EXPECT_EQ(machine("Nougat32").state, VBOX_STATE_PAUSED);
    EXPECT_EQ(machine_->resume(), 0);
    EXPECT_EQ(machine("Nougat32").state, VBOX_STATE_RUNNING);
    EXPECT_EQ(waitWhile([] { vboxSimRaiseRuntimeError("Nougat32", "HostMemoryLow", true); }), XERR_NOMEM);
    EXPECT_EQ(machine_->resume(), 0);
    EXPECT_EQ(waitWhile([this] { machine_->stop(); }), 0);
}

// A stop can power the machine off after its start and before the core
// thread's loop listens (the player's stop request between the two): the
// loop that comes late must still end, not wait for an event already gone.
TEST_F(MachineRunTest, AStopBeforeTheLoopListensStillEndsTheLoop) {
    ASSERT_EQ(machine_->start(), 0);
    EXPECT_EQ(machine_->stop(), 0);
    EXPECT_EQ(machine("Nougat32").state, VBOX_STATE_POWERED_OFF);
    // Shared with the thread, so the promise still exists if the wait below times out and this
    // function returns first. A future from std::async would not do, because its destructor blocks
    // until the loop ends.
    auto done = std::make_shared<std::promise<int>>();
    std::future<int> result = done->get_future();
    // Detached: a loop that never ends must not hold the case.
    std::thread([this, done] { done->set_value(machine_->waitForFinish()); }).detach();
    ASSERT_EQ(result.wait_for(kLong), std::future_status::ready) << "the late loop waits for ever";
    EXPECT_EQ(result.get(), 0);
    EXPECT_TRUE(logged("The machine was powered off before the event loop listened"));
    EXPECT_EQ(machine("Nougat32").listeners, 0) << "its listener is unregistered";
}

TEST_F(MachineRunTest, AnAbortedRunEndsTheWaitWithAnError) {
    ASSERT_EQ(machine_->start(), 0);
    // The exception is caught on the loop's own thread and reported through this flag. waitWhile
    // does not fit here, since its result.get() would throw the exception again in the test
    // thread.
    std::atomic<bool> threw{false};
    auto result = onThread([&] {
        try {
            machine_->waitForFinish();
        } catch (const VmmgrMachineWaitFailed&) {
            threw = true;
        }
    });
    // Aborting before the listener is in place would test the late-loop path instead of a running
    // wait.
    ASSERT_TRUE(vboxSimWaitListeners("Nougat32", 1, kLongMs));
    vboxSimAbort("Nougat32");
    ASSERT_EQ(result.wait_for(kLong), std::future_status::ready);
    EXPECT_TRUE(threw);
    EXPECT_TRUE(logged("the machine Nougat32 stopped without a power-down"));

    // Without an event source the loop has nothing to listen to, so the wait must throw on the
    // calling thread rather than block.
    vboxSimFailCall("consoleGetEventSource", VBOX_E_FAIL);
    EXPECT_THROW(machine_->waitForFinish(), VmmgrMachineWaitFailed);
}

}  // namespace
}  // namespace vboxtest
