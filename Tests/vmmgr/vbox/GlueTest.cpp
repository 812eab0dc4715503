// The client glue against the stand-in: how each operation classifies and logs
// the API's failures, and that it gives back every object it obtained.
#include <cstring>
#include <functional>

#include "VboxFixture.h"

namespace vboxtest {
namespace {

using testing::HasSubstr;

// Drives the vmmgrGlue calls against a simulated VirtualBox API and compares the return value, the
// logged text and the simulated machine with what the caller is promised. A typical case brings
// the client up through open(), arms a failure with vboxSimFailCall or vboxSimFailProgress, makes
// the call, then reads the outcome through logged() and machine(). An armed failure is used up by
// the calls it hits, so the same call can be repeated right after to show that it recovers. The
// open machine is shared through vm_, which TearDown closes before the base fixture goes down.
// Leak checks pass 3 to expectNoLeaks while vm_ is open and nothing once no machine is open.
class GlueTest : public VboxFixture {
protected:
    // The client API up with machine "Nougat32" open.
    void open(const InstanceOptions& o = {}) {
        vmmgrInit();
        addInstance("Nougat32", o);
        // ASSERT_EQ returns from the function it stands in, so this helper has to return void.
        ASSERT_EQ(vmmgrGlueOpenVm("Nougat32", &vm_), 0);
        // Drops what start-up and opening logged, so that later logged() checks match only lines
        // the case itself caused.
        log_.clear();
    }
    void TearDown() override {
        // Closes the machine while the client API is still up, as the base TearDown runs last. In
        // cases that never opened a machine, or closed it themselves, vm_ is null here, so the
        // close call has to accept null.
        vmmgrGlueCloseVm(vm_);
        vm_ = nullptr;
        VboxFixture::TearDown();
    }
    // Reads as an empty string when no tool has written the log yet, so counting runs gives 0
    // without a special case. The error_code overload keeps the existence check from throwing.
    std::string toolLog() {
        std::error_code ec;
        return fs::exists(tvxtest::testRoot() + "/tools.log", ec)
                   ? tvxtest::readFile(tvxtest::testRoot() + "/tools.log")
                   : "";
    }

    // Owned by the fixture, with null meaning that nothing is open. A case that closes the machine
    // itself must set this back to null, or TearDown closes it a second time.
    VmmgrGlueVm* vm_ = nullptr;
};

TEST_F(GlueTest, FiniReleasesTheClientAndDoesNothingUnlessInitialised) {
    // Fini is called in three states here: before any init, after a good one, and once more when
    // all is already released. The first and last must change nothing.
    vmmgrGlueFini();  // before any init
    EXPECT_FALSE(vboxSimClientActive());
    vmmgrInit();
    EXPECT_TRUE(vboxSimClientActive());
    // Init exports the product folder into the process environment. Cases that call vmmgrGlueInit
    // directly have to set this variable themselves.
    EXPECT_STREQ(std::getenv("VBOX_APP_HOME"), TVX_PRODUCT_DIR);
    EXPECT_TRUE(logged(std::string("VBOX_APP_HOME: ") + TVX_PRODUCT_DIR));
    vmmgrFini();
    EXPECT_FALSE(vboxSimClientActive());
    EXPECT_EQ(vboxSimLiveObjects(), baseline_);
    vmmgrFini();
    EXPECT_EQ(vboxSimLiveObjects(), baseline_);
    // The version can still be asked for after the client has been released.
    EXPECT_EQ(vmmgrGlueGetVersion(), 7);
}

// Client creation and the one registration retry.
TEST_F(GlueTest, InitRegistersTheServerOnceWhenItIsNotRegistered) {
    // Each row plans how many creations fail and how the registrar ends. One "not registered"
    // failure is cured by the retry; with two, the retry fails as well, yet the registrar still
    // runs once. Another status, as in the last row, never starts the registrar.
    struct Case {
        const char* name;
        int classNotRegistered;  // failed creations with that status
        VboxRc otherFailure;     // 0: none
        // Kept as text because it goes straight into an environment variable. The row with "3"
        // comes back in the log as "returned error code 3".
        const char* registrarExit;
        int result;
        int registrarRuns;
        const char* logPart;
    } cases[] = {
        {"retry succeeds", 1, 0, "0", 0, 1, "Successfully registered COM server, retrying initialization"},
        {"retry fails too", 2, 0, "0", -1, 1, "Get VirtualBoxClient failed again, Err = 0x80040154"},
        {"registrar fails", 1, 0, "3", -1, 1, "QV-ComRegistrar returned error code 3"},
        {"other status", 0, VBOX_E_FAIL, "0", -1, 0, "Get VirtualBoxClient failed. Err = 0x80004005"},
    };
    setenv("VBOX_APP_HOME", TVX_PRODUCT_DIR, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows must not see each other's leftovers: the reset drops armed failures, and tools.log
        // is deleted because its lines would otherwise add to the next row's count of registrar
        // runs.
        vboxSimReset();
        std::error_code ec;
        fs::remove(tvxtest::testRoot() + "/tools.log", ec);
        log_.clear();
        setenv("TVX_COMREGISTRAR_EXIT", c.registrarExit, 1);
        // The third argument is how many calls to let through first and the fourth how many then
        // fail. With 0 and 2, both the first attempt and the retry are refused.
        if (c.classNotRegistered > 0) vboxSimFailCall("clientInitialize", VBOX_E_CLASSNOTREG, 0, c.classNotRegistered);
        if (c.otherFailure != 0) vboxSimFailCall("clientInitialize", c.otherFailure, 0, 1);
        int creations = vboxSimClientCreations();
        EXPECT_EQ(vmmgrGlueInit(), c.result);
        EXPECT_TRUE(logged(c.logPart)) << logText();
        size_t runs = 0;
        // Counts the matches by searching again from one past the last hit until nothing is found.
        // An absent log gives no hits and so 0 runs.
        for (size_t at = toolLog().find("QV-ComRegistrar -reg"); at != std::string::npos;
             at = toolLog().find("QV-ComRegistrar -reg", at + 1))
            ++runs;
        EXPECT_EQ(runs, static_cast<size_t>(c.registrarRuns));
        // The counter moves only for a creation that succeeds: in "retry succeeds" two attempts
        // are made but it rises by 1, and in the failing rows it stays put.
        EXPECT_EQ(vboxSimClientCreations(), creations + (c.result == 0 ? 1 : 0));
        if (c.result == 0) {
            EXPECT_TRUE(vboxSimClientActive());
        }
        if (std::string(c.registrarExit) != "0") {
            EXPECT_TRUE(logged("Failed registering Kvrt com server"));
        }
        // Fini runs after failed inits too, and must still end with no client and the object count
        // back at its baseline.
        vmmgrGlueFini();
        EXPECT_FALSE(vboxSimClientActive());
        EXPECT_EQ(vboxSimLiveObjects(), baseline_);
    }
}

TEST_F(GlueTest, InitFailsCleanlyWithoutTheLibraryOrTheEngine) {
    // The first failure comes from loading the library, before a client can exist. The second,
    // below, comes after the library has loaded, when the engine is asked for, so there is already
    // a client to give back.
    setenv("VBOX_APP_HOME", tvxtest::testRoot().c_str(), 1);  // holds no client library
    EXPECT_EQ(vmmgrGlueInit(), -1);
    EXPECT_TRUE(logged("FATAL: VBoxCGlueInit failed. Err = 0x"));

    setenv("VBOX_APP_HOME", TVX_PRODUCT_DIR, 1);
    // 0x80070005 in the expected log line is this access-denied status. The client obtained before
    // this step must be released on the way out.
    vboxSimFailCall("clientGetEngine", VBOX_E_ACCESSDENIED);
    EXPECT_EQ(vmmgrGlueInit(), -1);
    EXPECT_TRUE(logged("FATAL: get VirtualBox failed. Err = 0x80070005"));
    EXPECT_FALSE(vboxSimClientActive());
    EXPECT_EQ(vboxSimLiveObjects(), baseline_);
}

TEST_F(GlueTest, OpenVmClassifiesItsFailuresAndKeepsNothingLocked) {
    vmmgrInit();
    addInstance("Nougat32");
    // An unknown name has a result of its own, XERR_NOMEDIUM, so a caller can tell "no such
    // machine" from the other open failures, which are -1.
    EXPECT_EQ(vmmgrGlueOpenVm("Pie64", &vm_), XERR_NOMEDIUM);
    EXPECT_TRUE(logged("FindMachine failed for Pie64. Err = 0x80be0001"));

    // Session, mutable machine and console are each made to fail in turn. Whatever the earlier
    // steps obtained has to be undone, which the lock and leak checks in the loop confirm.
    struct Case {
        const char* entry;
        const char* logPart;
    } cases[] = {
        {"clientGetSession", "FATAL: get Session  failed. Err = 0x80004005"},
        {"sessionGetMachine", "Failed to get mutable machine Nougat32. Err = 0x80004005"},
        {"sessionGetConsole", "get_Console failed for Nougat32. Err = 0x80004005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        log_.clear();
        vboxSimFailCall(c.entry, VBOX_E_FAIL);
        EXPECT_EQ(vmmgrGlueOpenVm("Nougat32", &vm_), -1);
        // The out parameter stays null on failure, so there is no half-open handle for TearDown to
        // close.
        EXPECT_EQ(vm_, nullptr);
        EXPECT_TRUE(logged(c.logPart)) << logText();
        EXPECT_FALSE(machine("Nougat32").locked);
        expectNoLeaks();
    }

    // A second open while the first holds the lock: the session gets no machine.
    ASSERT_EQ(vmmgrGlueOpenVm("Nougat32", &vm_), 0);
    EXPECT_TRUE(machine("Nougat32").locked);
    // The second attempt gets a handle variable of its own, so that vm_ keeps the one holding the
    // lock. Its failure path must not release a lock it never took: the machine has to be locked
    // before and after.
    VmmgrGlueVm* second = nullptr;
    EXPECT_EQ(vmmgrGlueOpenVm("Nougat32", &second), -1);
    EXPECT_TRUE(machine("Nougat32").locked);
    vmmgrGlueCloseVm(vm_);
    vm_ = nullptr;
    EXPECT_FALSE(machine("Nougat32").locked);
    expectNoLeaks();
}

TEST_F(GlueTest, SettersApplyAndLogTheirFailures) {
    open();
    EXPECT_EQ(vmmgrGlueSetCPUCount(vm_, 4), 0);
    EXPECT_EQ(vmmgrGlueSetMemorySize(vm_, 2048), 0);
    EXPECT_EQ(vmmgrGlueSetHMForced(vm_, true), 0);
    EXPECT_EQ(vmmgrGlueSetHwVirt(vm_, true), 0);
    EXPECT_EQ(vmmgrGlueEnablePageFusion(vm_, true), 0);
    // A snapshot of the simulated machine, so it has to be fetched again to see later changes, as
    // the check after the HMForced reset does.
    VboxSimMachine m = machine("Nougat32");
    EXPECT_EQ(m.cpus, 4u);
    EXPECT_EQ(m.memoryMb, 2048u);
    EXPECT_EQ(m.extraData["VBoxInternal/HM/HMForced"], "1");
    EXPECT_TRUE(m.hwVirt);
    EXPECT_TRUE(m.pageFusion);
    EXPECT_EQ(vmmgrGlueSetHMForced(vm_, false), 0);
    EXPECT_EQ(machine("Nougat32").extraData["VBoxInternal/HM/HMForced"], "0");

    // The lambdas put differing signatures behind one call type. Page fusion is the one row
    // expected as a warning instead of an error, although its return value is -1 like the others.
    struct Case {
        const char* entry;
        std::function<int()> call;
        int level;
        const char* logPart;
    } cases[] = {
        {"machineSetCpuCount", [&] { return vmmgrGlueSetCPUCount(vm_, 2); }, XLOG_LEVEL_E,
         "SetCPUCount 2 failed. Err = 0x80be0003"},
        {"machineSetMemorySize", [&] { return vmmgrGlueSetMemorySize(vm_, 900); }, XLOG_LEVEL_E,
         "SetMemorySize 900 MB failed. Err = 0x80be0003"},
        {"machineSetExtraData", [&] { return vmmgrGlueSetHMForced(vm_, true); }, XLOG_LEVEL_E,
         "SetExtraData failed. Err = 0x80be0003"},
        {"machineSetHwVirtExProperty", [&] { return vmmgrGlueSetHwVirt(vm_, false); }, XLOG_LEVEL_E,
         "SetHWVirtExProperty enabled 0 failed. Err = 0x80be0003"},
        {"machineSetPageFusionEnabled", [&] { return vmmgrGlueEnablePageFusion(vm_, false); }, XLOG_LEVEL_W,
         "Enabling Mem_Dedup failed. Err = 0x80be0003"},
        {"machineSaveSettings", [&] { return vmmgrGlueSaveSettings(vm_); }, XLOG_LEVEL_E, "SaveSettings failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        log_.clear();
        // Armed anew for each row and spent by that row's call. The bad-state status appears in
        // the log texts as 0x80be0003.
        vboxSimFailCall(c.entry, VBOX_E_BAD_STATE);
        EXPECT_EQ(c.call(), -1);
        // Text and level must match on the same log line. Once a line with the right level is
        // found, a later line with the same text but another level does not undo it.
        bool found = false;
        for (const auto& line : log_.lines(kVmmgr))
            if (line.text.find(c.logPart) != std::string::npos) found = found || line.level == c.level;
        EXPECT_TRUE(found) << logText();
    }
    // The failing calls asked for 2 CPUs and page fusion off, so seeing 4 and on proves that a
    // refused setter left the earlier values alone.
    m = machine("Nougat32");
    EXPECT_EQ(m.cpus, 4u) << "a failed call changes nothing";
    EXPECT_TRUE(m.pageFusion);
}

TEST_F(GlueTest, ForwardsStayUpToTheFirstFailingRule) {
    open();
    VmmgrGlueForwardRule rules[] = {{5556, 5555}, {5557, 5555}};
    // Lets one redirect through and fails the next. Rules are numbered from 0 in the log, so the
    // failing second rule is reported as #1.
    vboxSimFailCall("natAddRedirect", VBOX_E_FAIL, 1, 1);
    EXPECT_EQ(vmmgrGlueAddForwardPort(vm_, rules, 2, false), -1);
    EXPECT_TRUE(logged("AddRedirect failed for rule #1. Err = 0x80004005"));
    VboxSimMachine m = machine("Nougat32");
    // There is no rollback: the rule 5556 to 5555 added before the failure stays in place although
    // the call returned -1.
    ASSERT_EQ(m.redirects.size(), 1u);
    EXPECT_EQ(m.redirects[0].hostPort, 5556);
    EXPECT_EQ(m.redirects[0].guestPort, 5555);
    EXPECT_EQ(m.redirects[0].hostIp, "127.0.0.1");
    EXPECT_EQ(m.redirects[0].protocol, static_cast<uint32_t>(VBOX_NAT_TCP));
    EXPECT_EQ(m.redirects[0].name, "");
    EXPECT_EQ(m.redirects[0].guestIp, "");

    VmmgrGlueForwardRule remote[] = {{6000, 5555}};
    EXPECT_EQ(vmmgrGlueAddForwardPort(vm_, remote, 1, true), 0);
    EXPECT_EQ(machine("Nougat32").redirects.at(1).hostIp, "") << "all host addresses";

    // The adapter and then its NAT engine are needed before a rule can be added. Failing either
    // one returns -1 with its own log text, and what was obtained up to then is released.
    vboxSimFailCall("machineGetNetworkAdapter", VBOX_E_FAIL);
    EXPECT_EQ(vmmgrGlueAddForwardPort(vm_, remote, 1, false), -1);
    EXPECT_TRUE(logged("GetNetworkAdapter failed. Err = 0x80004005"));
    vboxSimFailCall("adapterGetNatEngine", VBOX_E_FAIL);
    EXPECT_EQ(vmmgrGlueAddForwardPort(vm_, remote, 1, false), -1);
    EXPECT_TRUE(logged("get_NATEngine failed. Err = 0x80004005"));
    expectNoLeaks(3);
}

TEST_F(GlueTest, SharedFoldersAreMadeAndRemovedPastAFailure) {
    open();
    for (const char* name : {"A", "B", "C"})
        EXPECT_EQ(vmmgrGlueCreateSharedFolder(vm_, name, "/tmp/" + std::string(name)), 0);
    VboxSimMachine m = machine("Nougat32");
    ASSERT_EQ(m.sharedFolders.size(), 3u);
    EXPECT_EQ(m.sharedFolders[1].hostPath, "/tmp/B");
    EXPECT_TRUE(m.sharedFolders[1].writable);
    EXPECT_FALSE(m.sharedFolders[1].autoMount);
    EXPECT_EQ(m.sharedFolders[1].autoMountPoint, "");

    vboxSimFailCall("machineCreateSharedFolder", VBOX_E_FAIL);
    EXPECT_EQ(vmmgrGlueCreateSharedFolder(vm_, "D", "/tmp/D"), -1);
    EXPECT_TRUE(logged("Failed to create shared folder /tmp/D. rc = 0x80004005"));

    // The first removal goes through and the second, B, fails. The loop still goes on to C, so B
    // alone remains, while the result is -1 because one removal failed.
    vboxSimFailCall("machineRemoveSharedFolder", VBOX_E_FAIL, 1, 1);
    EXPECT_EQ(vmmgrGlueRemoveAllSharedFolders(vm_), -1);
    EXPECT_TRUE(logged("Failed to remove shared folder B. rc = 0x80004005"));
    m = machine("Nougat32");
    ASSERT_EQ(m.sharedFolders.size(), 1u);
    EXPECT_EQ(m.sharedFolders[0].name, "B");

    // When the list itself cannot be read, nothing is removed. The failure is spent by that call,
    // so the repeat removes B and returns 0.
    vboxSimFailCall("machineGetSharedFolders", VBOX_E_FAIL);
    EXPECT_EQ(vmmgrGlueRemoveAllSharedFolders(vm_), -1);
    EXPECT_TRUE(logged("Faild to get shared folders, rc = 0x80004005"));
    EXPECT_EQ(vmmgrGlueRemoveAllSharedFolders(vm_), 0);
    EXPECT_TRUE(machine("Nougat32").sharedFolders.empty());
    expectNoLeaks(3);
}

TEST_F(GlueTest, StartVmHandsBackThePowerUpErrorText) {
    open();
    char buffer[16];
    // The buffer is twice the size passed to the call and filled with a marker, so a write beyond
    // byte 8, or an added terminator, would show.
    std::memset(buffer, '#', sizeof(buffer));
    // The call itself succeeds and the failure arrives through its progress object, hence rc = 0x0
    // beside result = 0x80004005 in the log. Of the two texts the first is handed back, cut to its
    // first 8 characters, "VERR_VMX".
    vboxSimFailProgress("consolePowerUp", VBOX_E_FAIL, {"VERR_VMX_NO_VMX: no VT-x here", "second"});
    EXPECT_EQ(vmmgrGlueStartVm(vm_, buffer, 8), -1);
    EXPECT_EQ(std::string(buffer, 16), "VERR_VMX########") << "at most size bytes, no terminator added";
    EXPECT_TRUE(logged("Get result code failed, or invalid result. rc = 0x0, result = 0x80004005"));

    std::memset(buffer, '#', sizeof(buffer));
    vboxSimFailProgress("consolePowerUp", VBOX_E_FAIL, {"text"});
    // A size of 0 must write nothing at all, not even a single byte.
    EXPECT_EQ(vmmgrGlueStartVm(vm_, buffer, 0), -1);
    EXPECT_EQ(buffer[0], '#');

    // Covers the steps of a failed start: the power-up call, fetching the error object, and
    // reading its text. The last two log rc in signed decimal: -2147467259 is 0x80004005 read as a
    // signed 32-bit number.
    struct Case {
        const char* entry;
        int skip;  // the detailed print of the error the previous case left pending reads its text first
        const char* logPart;
    } cases[] = {
        {"consolePowerUp", 0, "PowerUp failed. rc = 0x80004005. progress = "},
        {"progressGetErrorInfo", 0, "Get errorInfo failed. rc = -2147467259 errorInfo = "},
        {"errorInfoGetText", 1, "Get errorInfo text failed. rc = -2147467259 errStr = "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        log_.clear();
        // Two failures are armed together: the progress failure leads the code into its
        // error-reading path, and the call failure then breaks one step of it.
        vboxSimFailProgress("consolePowerUp", VBOX_E_FAIL, {"text"});
        vboxSimFailCall(c.entry, VBOX_E_FAIL, c.skip);
        EXPECT_EQ(vmmgrGlueStartVm(vm_, buffer, sizeof(buffer)), -1);
        EXPECT_TRUE(logged(c.logPart)) << c.entry << "\n" << logText();
    }
    // Drops whatever the rows left armed, or the start expected to succeed below could still hit
    // it. The machines survive the reset, as the state check that follows relies on.
    vboxSimReset();
    EXPECT_EQ(machine("Nougat32").state, VBOX_STATE_POWERED_OFF);
    expectNoLeaks(3);

    EXPECT_EQ(vmmgrGlueStartVm(vm_, buffer, sizeof(buffer)), 0);
    EXPECT_EQ(machine("Nougat32").state, VBOX_STATE_RUNNING);
    EXPECT_EQ(vmmgrGluePowerDownMachine(vm_), 0);
    EXPECT_EQ(machine("Nougat32").state, VBOX_STATE_POWERED_OFF);
    EXPECT_EQ(vmmgrGluePowerDownMachine(vm_), -1) << "it is off already";
    EXPECT_TRUE(logged("PowerDown failed for machine "));
    expectNoLeaks(3);
}

TEST_F(GlueTest, WaitForCompletionGoesOnPastAnUnreadableCompletion) {
    open();
    char buffer[8];
    // Failing to read the completion state is logged but does not end the wait, so the start still
    // succeeds.
    vboxSimFailCall("progressGetCompleted", VBOX_E_FAIL);
    EXPECT_EQ(vmmgrGlueStartVm(vm_, buffer, sizeof(buffer)), 0);
    EXPECT_TRUE(logged("Failed to get completion status. rc = 0x80004005"));
    // Unlike the completion state, an unreadable result code fails the whole operation. The log
    // shows the reverse of a failed power-up: rc holds the error and result is still 0.
    vboxSimFailCall("progressGetResultCode", VBOX_E_FAIL);
    EXPECT_EQ(vmmgrGluePowerDownMachine(vm_), -1);
    EXPECT_TRUE(logged("Get result code failed, or invalid result. rc = 0x80004005, result = 0x0"));
}

TEST_F(GlueTest, StopResumeAndNoFlushReportTheApiStatus) {
    open();
    // Resume and stop pass the API's status through unchanged, while the no-flush setting turns a
    // failure into -1. Callers therefore cannot test all three in the same way.
    EXPECT_EQ(vmmgrGlueResumeVm(vm_), VBOX_E_BAD_STATE) << "nothing runs";
    EXPECT_EQ(vmmgrGlueConfigVDNoFlush(vm_, true), -1);
    EXPECT_TRUE(logged("ConfigVDNoFlush failed for machine "));
    char buffer[8];
    ASSERT_EQ(vmmgrGlueStartVm(vm_, buffer, sizeof(buffer)), 0);
    // The same setting that failed on the stopped machine is accepted once it runs.
    EXPECT_EQ(vmmgrGlueConfigVDNoFlush(vm_, true), 0);
    EXPECT_TRUE(machine("Nougat32").vdNoFlush);
    // Paused through the simulator itself, because resume is refused unless there is a paused
    // machine to continue.
    ASSERT_EQ(vboxSimPause("Nougat32"), 0);
    EXPECT_EQ(vmmgrGlueResumeVm(vm_), VBOX_OK);
    EXPECT_EQ(machine("Nougat32").state, VBOX_STATE_RUNNING);
    EXPECT_EQ(vmmgrGlueStopVm(vm_), VBOX_OK);
    EXPECT_EQ(machine("Nougat32").state, VBOX_STATE_POWERED_OFF);
    EXPECT_EQ(vmmgrGlueStopVm(vm_), VBOX_E_BAD_STATE);
    expectNoLeaks(3);
}

TEST_F(GlueTest, DataDiskNameAttachAndDetach) {
    open();
    // The result is a heap string that the caller owns and frees with xmemFree. It is the file
    // name alone, without the folder.
    char* name = vmmgrGlueGetVmDataDiskName(vm_);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "Data.vhdx");
    xmemFree(name);

    // A failed text conversion still gives a non-null string, a fixed message in place of the
    // name, and it has to be freed like a real one. Null stands for failing to reach the medium or
    // its attachment.
    vboxSimFailCall("utf16ToUtf8", VBOX_E_FAIL);
    name = vmmgrGlueGetVmDataDiskName(vm_);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "pfnUtf16ToUtf8 failed");
    xmemFree(name);

    vboxSimFailCall("attachmentGetMedium", VBOX_E_FAIL);
    EXPECT_EQ(vmmgrGlueGetVmDataDiskName(vm_), nullptr);
    EXPECT_TRUE(logged("Failed to get SATA(1,0) medium. rc = 0x80004005"));

    EXPECT_EQ(vmmgrGlueDetachDataDisk(vm_), 0);
    // With the disk detached, the lookup already stops at the attachment, one step before the
    // medium failure above, and a second detach fails with the same not-found status.
    EXPECT_EQ(vmmgrGlueGetVmDataDiskName(vm_), nullptr);
    EXPECT_TRUE(logged("Failed to get SATA(1,0) attachment. rc = 0x80be0001"));
    EXPECT_EQ(vmmgrGlueDetachDataDisk(vm_), -1);
    EXPECT_TRUE(logged("DetachDevice failed. rc = 0x80be0001"));

    std::string other = instanceDir("Nougat32") + "/Other.vhdx";
    // The file must exist before it can be opened as a medium; the missing path below is refused
    // with 0x80be0002.
    tvxtest::writeFile(other, "disk");
    EXPECT_EQ(vmmgrGlueAttachDataDisk(vm_, instanceDir("Nougat32") + "/Missing.vhdx"), -1);
    EXPECT_TRUE(
        logged("OpenMedium failed for " + instanceDir("Nougat32") + "/Missing.vhdx. rc = 0x80be0002. medium = "));
    EXPECT_EQ(vmmgrGlueAttachDataDisk(vm_, other), 0);
    EXPECT_EQ(machine("Nougat32").disk, other);
    // The slot already holds a disk, so attaching again is refused even for the same file. A
    // caller has to detach first.
    EXPECT_EQ(vmmgrGlueAttachDataDisk(vm_, other), -1);
    EXPECT_TRUE(logged("AttachDevice failed. rc = 0x80be0004"));
    expectNoLeaks(3);
}

TEST_F(GlueTest, SetIdGivesTheImageANewIdentifier) {
    vmmgrInit();
    std::string image = tvxtest::testRoot() + "/image.vhdx";
    tvxtest::writeFile(image, "disk");
    ASSERT_EQ(vmmgrGlueSetId(image), 0);
    std::string first = vboxSimMediumId(image);
    ASSERT_FALSE(first.empty());
    // The identifier is made afresh on each call, not derived from the path or content: the same
    // untouched file gets a different one the second time.
    ASSERT_EQ(vmmgrGlueSetId(image), 0);
    EXPECT_NE(vboxSimMediumId(image), first);
    EXPECT_EQ(vmmgrGlueSetId(image + ".missing"), -1);
    EXPECT_TRUE(logged("OpenMedium failed for " + image + ".missing. rc = 0x80be0002. oldMedium = "));
    expectNoLeaks();
}

TEST_F(GlueTest, RegisterByFileNameLogsOpenAndRegisterFailures) {
    vmmgrInit();
    writeInstance("Nougat32");
    // Cut off in the middle of a tag, so the failure comes from opening the file and registration
    // is never reached.
    tvxtest::writeFile(instanceDir("Bad") + "/Bad.kvrt", "<KvrtMachine><Machine");
    EXPECT_EQ(vmmgrGlueRegisterVmByFileName(instanceDir("Bad") + "/Bad.kvrt"), -1);
    EXPECT_TRUE(logged("Failed to open machine " + instanceDir("Bad") + "/Bad.kvrt. rc = 0x80be0002"));
    EXPECT_EQ(vmmgrGlueRegisterVmByFileName(machineFile("Nougat32")), 0);
    // Opening succeeds this time and registering is what fails, with 0x80be0004. The first
    // registration is not disturbed.
    EXPECT_EQ(vmmgrGlueRegisterVmByFileName(machineFile("Nougat32")), -1);
    EXPECT_TRUE(logged("Failed to register VM " + machineFile("Nougat32") + ". rc = 0x80be0004"));
    EXPECT_TRUE(machine("Nougat32").registered);
    expectNoLeaks();
}

TEST_F(GlueTest, TheMachineListSkipsNothingAndFlagsInaccessibleMachines) {
    vmmgrInit();
    addInstance("Nougat32");
    addInstance("Pie64");
    // The client goes down before the file is spoiled, so that the next init has to read the
    // broken content instead of using a machine it already knows.
    vmmgrFini();
    tvxtest::writeFile(machineFile("Pie64"), "not a machine file");
    vmmgrInit();

    VmmgrGlueVmIterator* it = nullptr;
    ASSERT_EQ(vmmgrGlueInitVmListIterator(&it), 0);
    char* name = nullptr;
    ASSERT_EQ(vmmgrGlueNextVmName(it, &name), 0);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "Nougat32");
    xmemFree(name);
    // An inaccessible machine takes its turn in the walk: XERR_ACCES with a null name. A caller
    // should go on past it, since only XERR_NOENT marks the end, and that answer repeats if asked
    // again.
    EXPECT_EQ(vmmgrGlueNextVmName(it, &name), XERR_ACCES);
    EXPECT_EQ(name, nullptr);
    EXPECT_EQ(vmmgrGlueNextVmName(it, &name), XERR_NOENT);
    EXPECT_EQ(vmmgrGlueNextVmName(it, &name), XERR_NOENT);
    vmmgrGlueFreeVmListIterator(it);

    vboxSimFailCall("engineGetMachines", VBOX_E_FAIL);
    EXPECT_EQ(vmmgrGlueInitVmListIterator(&it), -1);
    EXPECT_TRUE(logged("could not get list of machines"));
    expectNoLeaks();
}

TEST_F(GlueTest, DeleteInstanceRemovesTheMachineAndItsDisk) {
    vmmgrInit();
    addInstance("Nougat32");
    EXPECT_EQ(vmmgrGlueDeleteInstance("Pie64"), -1);
    EXPECT_TRUE(logged("FindMachine failed for Pie64. Err = 0x80be0001"));

    // The unregister failure carries the API's own account of it.
    vboxSimFailCall("machineUnregister", VBOX_E_BAD_STATE);
    EXPECT_EQ(vmmgrGlueDeleteInstance("Nougat32"), -1);
    EXPECT_TRUE(logged("Unregister failed for Nougat32. rc = 0x80be0003"));
    EXPECT_TRUE(logged("Extended error info (IVirtualBoxErrorInfo):"));
    EXPECT_TRUE(logged("  resultCode=0x80be0003"));
    EXPECT_TRUE(logged("  component=Injected"));
    EXPECT_TRUE(logged("  text=machineUnregister failed as the test asked"));
    EXPECT_TRUE(machine("Nougat32").registered);

    EXPECT_EQ(vmmgrGlueDeleteInstance("Nougat32"), 0);
    VboxSimMachine gone;
    // Asks the simulator directly, since the machine is expected to be absent and the return value
    // is the answer.
    EXPECT_FALSE(vboxSimGetMachine("Nougat32", &gone));
    EXPECT_FALSE(fs::exists(machineFile("Nougat32")));
    EXPECT_FALSE(fs::exists(instanceDir("Nougat32") + "/Data.vhdx"));
    // Deleting must also take the machine out of the global registry file, not only remove its own
    // files.
    EXPECT_THAT(tvxtest::readFile(globalFile()), testing::Not(HasSubstr("Nougat32")));
    expectNoLeaks();
}

TEST_F(GlueTest, DeleteConfigFailuresAreReported) {
    vmmgrInit();
    addInstance("Nougat32");
    addInstance("Pie64");
    // Deleting the files can fail in two ways: the call is refused, or it starts and its progress
    // ends in an error. Each gets its own machine, so the second does not depend on what the first
    // failure left behind.
    vboxSimFailCall("machineDeleteConfig", VBOX_E_FAIL);
    EXPECT_EQ(vmmgrGlueDeleteInstance("Nougat32"), -1);
    EXPECT_TRUE(logged("DelteConfig failed for Nougat32. rc = 0x80004005"));
    vboxSimFailProgress("machineDeleteConfig", VBOX_E_FILE, {"cannot delete"});
    EXPECT_EQ(vmmgrGlueDeleteInstance("Pie64"), -1);
    EXPECT_TRUE(fs::exists(machineFile("Pie64")));
    expectNoLeaks();
}

TEST_F(GlueTest, ThreadInitFailureIsLogged) {
    vmmgrInit();
    EXPECT_EQ(vmmgrGlueThreadInit(), 0);
    // The simulator counts thread set-ups still in force, so a matched init and fini bring it back
    // to 0.
    EXPECT_EQ(vboxSimThreadInits(), 1);
    vmmgrGlueThreadFini();
    EXPECT_EQ(vboxSimThreadInits(), 0);
    vboxSimFailCall("clientThreadInitialize", VBOX_E_FAIL);
    EXPECT_EQ(vmmgrGlueThreadInit(), -1);
    EXPECT_TRUE(logged("FATAL: pfnClientThreadInitialize failed. rc = 0x80004005"));
}

}  // namespace
}  // namespace vboxtest
