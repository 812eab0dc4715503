// The glue's event loop: which events end it with which code, and how read
// failures and set-up failures are handled.
#include <functional>

#include "VboxFixture.h"

namespace vboxtest {
namespace {

class EventLoopTest : public VboxFixture {
protected:
    void SetUp() override {
        VboxFixture::SetUp();
        vmmgrInit();
        addInstance("Nougat32");
    }
    // Stops before closing. vm_ is null when the test has closed the VM itself or never opened
    // one, so the close call has to accept null.
    void TearDown() override {
        if (vm_ != nullptr) vmmgrGlueStopVm(vm_);
        vmmgrGlueCloseVm(vm_);
        VboxFixture::TearDown();
    }
    void run() {
        ASSERT_EQ(vmmgrGlueOpenVm("Nougat32", &vm_), 0);
        char text[8];
        ASSERT_EQ(vmmgrGlueStartVm(vm_, text, sizeof(text)), 0);
        // Drops the lines written while opening and starting, so that logged() finds only what the
        // event loop wrote.
        log_.clear();
    }
    // Returns the loop's result code; act supplies the events that make the blocking loop end.
    int loop(const std::function<void()>& act) {
        return whileListening([this] { return vmmgrGlueEventLoop(vm_); }, act);
    }
    void powerDown() { EXPECT_EQ(vmmgrGluePowerDownMachine(vm_), 0); }

    // A test that closes the VM sets this back to null, or TearDown() would stop and close it a
    // second time.
    VmmgrGlueVm* vm_ = nullptr;
};

TEST_F(EventLoopTest, EventsEndTheLoopWithTheirCodes) {
    struct Case {
        const char* name;
        std::function<void()> act;
        int result;
        const char* logPart;
    } cases[] = {
        {"paused, then powered off",
         [this] {
             // A pause alone must not end the loop; the power-off after it does, with code 0.
             vboxSimPause("Nougat32");
             powerDown();
         },
         0, "OnStateChanged: Paused\n"},
        {"disk full", [] { vboxSimRaiseRuntimeError("Nougat32", "DevAHCI_DISKFULL", true); }, XERR_NOSPC,
         "OnStateChanged: Paused\n"},
        {"low memory", [] { vboxSimRaiseRuntimeError("Nougat32", "HostMemoryLow", false); }, XERR_NOMEM,
         "Exited event loop."},
        {"another letter case is another error",
         [this] {
             // Error names are compared exactly. Had the lower-case one matched, the loop would
             // have returned XERR_NOSPC instead of going on to the power-off and returning 0.
             vboxSimRaiseRuntimeError("Nougat32", "devahci_diskfull", false);
             vboxSimRaiseRuntimeError("Nougat32", "SomethingElse", false);
             powerDown();
         },
         0, "OnStateChanged: PoweredOff\n"},
        {"aborted", [] { vboxSimAbort("Nougat32"); }, VMMGR_GLUE_MACHINE_ABORTED, "OnStateChanged: Aborted\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run();
        EXPECT_EQ(loop(c.act), c.result);
        EXPECT_TRUE(logged(c.logPart)) << logText();
        EXPECT_TRUE(logged("Starting event loop..."));
        EXPECT_EQ(machine("Nougat32").listeners, 0) << "the listener is unregistered";
        // Each case opens the VM afresh, so everything is stopped and closed first and the leak
        // check sees a finished round.
        vmmgrGlueStopVm(vm_);
        vmmgrGlueCloseVm(vm_);
        vm_ = nullptr;
        expectNoLeaks();
    }
}

TEST_F(EventLoopTest, ReadFailuresAreSkipped) {
    struct Case {
        const char* entry;
        const char* logPart;
    } cases[] = {
        {"eventSourceGetEvent", "GetEvent failed. Err = 0x80004005, event = "},
        {"eventGetType", "cannot get event type. Err = 0x80004005\n"},
        {"queryInterface", "cannot get StateChangedEvent interface. Err = 0x80004005. ev = "},
        {"stateChangedEventGetState", "cannot get state. Err = 0x80004005\n"},
        {"eventSourceEventProcessed", "Failed to mark event as processed. Err = 0x80004005\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        run();
        int result = loop([&c, this] {
            // Set only once act runs, so the failure hits the reading of events and not the loop's
            // set-up. The result 0 shows that the loop went on and still saw the power-off.
            vboxSimFailCall(c.entry, VBOX_E_FAIL);
            vboxSimPause("Nougat32");
            powerDown();
        });
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(logged(c.logPart)) << logText();
        vmmgrGlueCloseVm(vm_);
        vm_ = nullptr;
        // Clears the simulator between cases, so that one case's injected failure cannot reach the
        // next.
        vboxSimReset();
    }

    run();
    int result = loop([this] {
        vboxSimFailCall("runtimeErrorEventGetId", VBOX_E_FAIL);
        // When readable, this id ends the loop with XERR_NOSPC, as the test above shows. With its
        // id unreadable the loop has to carry on until the power-off.
        vboxSimRaiseRuntimeError("Nougat32", "DevAHCI_DISKFULL", false);
        powerDown();
    });
    EXPECT_EQ(result, 0) << "an unreadable runtime error is skipped";
    EXPECT_TRUE(logged("cannot get id. Err = 0x80004005\n"));
}

TEST_F(EventLoopTest, SetUpFailuresEndTheLoopAtOnce) {
    struct Case {
        const char* entry;
        const char* logPart;
    } cases[] = {
        {"consoleGetEventSource", "get_EventSource failed. Err = 0x80004005, eventSrc = "},
        {"eventSourceCreateListener", "Event CreateListener failed. Err = 0x80004005, consoleListener = "},
        {"eventSourceRegisterListener", "Registeristener failed. Err = 0x80004005, consoleListener = "},
    };
    run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        vboxSimFailCall(c.entry, VBOX_E_FAIL);
        // Called directly and without loop(), because set-up fails before any event is needed and
        // the call returns at once.
        EXPECT_EQ(vmmgrGlueEventLoop(vm_), -1);
        EXPECT_TRUE(logged(c.logPart)) << logText();
        // The VM stays open through all the cases, so the check gets a count here, unlike the
        // checks made after a close.
        expectNoLeaks(3);
    }
}

TEST_F(EventLoopTest, StateNamesCoverTheTable) {
    EXPECT_STREQ(vmmgrMachineStateName(0), "<null>");
    EXPECT_STREQ(vmmgrMachineStateName(15), "TeleportingPausedVM");
    EXPECT_STREQ(vmmgrMachineStateName(22), "SettingUp");
    // 5 and 19 are gaps between named states, while 23 and -1 lie just outside the table on either
    // side; both kinds give the same fallback text.
    for (int unnamed : {5, 19, 23, -1}) EXPECT_STREQ(vmmgrMachineStateName(unnamed), "no idea") << unnamed;
}

}  // namespace
}  // namespace vboxtest
