// Module life, the hypervisor object and opening machines, with the restore of
// a lost machine file from its earlier copy.
#include <unistd.h>

#include "VboxFixture.h"

namespace vboxtest {
namespace {

using testing::HasSubstr;

// Covers starting and stopping the module, the hypervisor object that takes over the client API,
// and openMachine with its recovery of a lost machine file. Cases that damage a machine file do it
// between vmmgrFini and a new vmmgrInit, so the engine starts from the damaged state. openMachine
// then puts back the copy named with "-prev" and restarts the client, or throws a type that tells
// why it could not. A returned machine holds the lock until it is deleted.
class HypervisorTest : public VboxFixture {};

TEST_F(HypervisorTest, InitNeedsANonEmptyGlobalFile) {
    fs::remove(globalFile());
    EXPECT_THROW(vmmgrInit(), VmmgrHypervisorInitFailed);
    EXPECT_TRUE(logged("Could not find file or it is empty " + globalFile()));
    EXPECT_TRUE(logged("EXCEPTION: "));

    tvxtest::writeFile(globalFile(), "");
    // Taken before the attempt to show that the file check comes first: with an empty global file,
    // init gives up before it creates a client.
    int creations = vboxSimClientCreations();
    log_.clear();
    EXPECT_THROW(vmmgrInit(), VmmgrHypervisorInitFailed);
    EXPECT_TRUE(logged("Could not find file or it is empty"));
    EXPECT_EQ(vboxSimClientCreations(), creations) << "the client API is not touched";

    tvxtest::writeFile(globalFile(), "<KvrtGlobal version=\"1\"/>\n");
    // With a valid global file the client start is the next thing to fail, and it throws the same
    // type. The armed failure is spent by that attempt, so the init after it shows that a failed
    // start can simply be repeated.
    vboxSimFailCall("clientInitialize", VBOX_E_FAIL);
    EXPECT_THROW(vmmgrInit(), VmmgrHypervisorInitFailed);
    EXPECT_NO_THROW(vmmgrInit());
    EXPECT_TRUE(vboxSimClientActive());
}

TEST_F(HypervisorTest, TheHypervisorObjectOwnsTheClientApi) {
    vmmgrInit();
    auto hypervisor = vmmgrCreateHypervisor();
    EXPECT_EQ(hypervisor->name(), "vbox");
    // Destroying the object shuts the client API down, which makes the vmmgrFini below a second
    // release that must do nothing.
    hypervisor.reset();
    EXPECT_FALSE(vboxSimClientActive());
    vmmgrFini();  // after the object went: nothing left to do
    EXPECT_EQ(vboxSimLiveObjects(), baseline_);
}

TEST_F(HypervisorTest, OpenMachineOpensARegisteredMachine) {
    up({"Nougat32"});
    auto hypervisor = vmmgrCreateHypervisor();
    std::unique_ptr<VmmgrMachine> m = hypervisor->openMachine("Nougat32");
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->devices.empty());
    EXPECT_TRUE(machine("Nougat32").locked);
    // The cast is unchecked, so this relies on openMachine returning the VirtualBox machine type.
    EXPECT_EQ(static_cast<VmmgrMachineVbox*>(m.get())->instance(), "Nougat32");
    m.reset();
    EXPECT_FALSE(machine("Nougat32").locked) << "deleting the machine closes it";
    expectNoLeaks();
}

TEST_F(HypervisorTest, AnEmptyMachineFileIsRestoredFromItsEarlierCopy) {
    up({"Nougat32"});
    vmmgrFini();
    std::string good = tvxtest::readFile(machineFile("Nougat32"));
    tvxtest::writeFile(machineFile("Nougat32") + "-prev", good);
    tvxtest::writeFile(machineFile("Nougat32"), "");
    vmmgrInit();
    // Counted after init, so the one extra creation expected below can only come from the restart
    // inside openMachine.
    int creations = vboxSimClientCreations();
    log_.clear();

    auto hypervisor = vmmgrCreateHypervisor();
    std::unique_ptr<VmmgrMachine> m = hypervisor->openMachine("Nougat32");
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(logged("Couldn't find file " + machineFile("Nougat32")));
    EXPECT_EQ(tvxtest::readFile(machineFile("Nougat32")), good);
    EXPECT_EQ(tvxtest::readFile(machineFile("Nougat32") + "-prev"), good) << "the earlier copy is only read";
    EXPECT_EQ(vboxSimClientCreations(), creations + 1) << "the client API was started again";
    EXPECT_TRUE(machine("Nougat32").locked);
}

TEST_F(HypervisorTest, AMissingMachineFileIsRestoredToo) {
    up({"Nougat32"});
    vmmgrFini();
    // The rename leaves the earlier copy as the only file, so absence must lead to the same
    // restore as an empty file.
    fs::rename(machineFile("Nougat32"), machineFile("Nougat32") + "-prev");
    vmmgrInit();
    auto hypervisor = vmmgrCreateHypervisor();
    EXPECT_NE(hypervisor->openMachine("Nougat32"), nullptr);
}

TEST_F(HypervisorTest, RestoreFailuresTellAFullDiskApart) {
    up({"Nougat32"});
    vmmgrFini();
    std::string prev = machineFile("Nougat32") + "-prev";
    fs::rename(machineFile("Nougat32"), prev);
    // Writes to /dev/full fail as a full disk does.
    ASSERT_EQ(::symlink("/dev/full", machineFile("Nougat32").c_str()), 0);
    vmmgrInit();
    auto hypervisor = vmmgrCreateHypervisor();
    // The 28 in the expected log line is ENOSPC, the error that sets a full disk apart from other
    // copy failures.
    EXPECT_THROW(hypervisor->openMachine("Nougat32"), VmmgrLowDiskSpace);
    EXPECT_TRUE(logged("Error copying prev file " + prev + " to " + machineFile("Nougat32") + " ec {28, "));
    EXPECT_FALSE(vboxSimClientActive()) << "released before the copy";

    // Removes the link itself, not /dev/full. The copy must go as well before a directory can take
    // its name.
    fs::remove(machineFile("Nougat32"));
    fs::remove(prev);
    fs::create_directory(prev);  // a copy that cannot be read
    // The failed open released the client, so it has to be started again. The same hypervisor
    // object goes on working with the new one.
    vmmgrInit();
    EXPECT_THROW(hypervisor->openMachine("Nougat32"), VmmgrKvrtNotFound);
}

TEST_F(HypervisorTest, OpenFailuresNameTheirCause) {
    up({"Nougat32"});
    auto hypervisor = vmmgrCreateHypervisor();
    EXPECT_THROW(hypervisor->openMachine("Pie64"), VmmgrMachineOpenFailed);
    // The 123 is the XERR_NOMEDIUM result for an unknown machine, passed on as a number. The hint
    // about COM is added only when a machine file exists that the engine does not know, as with
    // Rvc64 below.
    EXPECT_TRUE(logged("openMachine: GlueOpenVm failed: err123"));
    EXPECT_FALSE(logged("There might be some COM issue")) << "there is no machine file";

    writeInstance("Rvc64");  // a file the engine never registered
    log_.clear();
    EXPECT_THROW(hypervisor->openMachine("Rvc64"), VmmgrMachineOpenFailed);
    EXPECT_TRUE(logged("openMachine: There might be some COM issue"));

    // Has to stay alive during the second open, as it holds the lock that makes that open fail
    // with -1.
    auto held = hypervisor->openMachine("Nougat32");
    log_.clear();
    EXPECT_THROW(hypervisor->openMachine("Nougat32"), VmmgrMachineOpenFailed) << "locked by the first";
    EXPECT_TRUE(logged("openMachine: GlueOpenVm failed: err-1"));
}

TEST_F(HypervisorTest, MachineSlotsThatNeverFail) {
    up({"Nougat32"});
    auto hypervisor = vmmgrCreateHypervisor();
    auto m = hypervisor->openMachine("Nougat32");
    int local = 0;
    // Tries the smallest, an ordinary and the largest possible index; each must give null without
    // an error.
    for (uint64_t index : {0ull, 5ull, ~0ull}) EXPECT_EQ(m->mapGuestMemory(index, 0x1000, 4096), nullptr);
    // The pointer never came from a mapping, so the call has to leave it alone.
    m->unmapGuestMemory(0, &local, 7);
    EXPECT_EQ(m->resume(), VBOX_E_BAD_STATE) << "the status as the hypervisor gave it";
    EXPECT_EQ(m->configVDNoFlush(true), -1);
    EXPECT_TRUE(logged("ConfigVDNoFlush failed for machine "));
    m->setDeviceInterrupt(3, 1);  // no device was started: logged, not followed
    EXPECT_TRUE(logged("no started device 3"));
}

}  // namespace
}  // namespace vboxtest
