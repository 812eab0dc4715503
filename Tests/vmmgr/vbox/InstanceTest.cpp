// Cloning, making an instance from a fresh image, deleting, and the disk copy
// with its progress and cancel.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "VboxFixture.h"

namespace vboxtest {
namespace {

using testing::HasSubstr;
using testing::Not;

// Exercises making, cloning and deleting instances on disk and in the engine. A clone copies the
// source's disk, writes an edited machine file under the new name, registers it and attaches the
// copy; a fresh image instead fills in a template and keeps a first copy of its disk. Tests use
// addInstance for a source the engine knows and writeInstance for files alone, then compare files,
// simulated machine and log. Failures surface as VmmgrInstanceCreationFailed, and progress and
// cancel are state shared between copies. The last case needs its own process and so uses the
// plain fixture.
class InstanceTest : public VboxFixture {
protected:
    void SetUp() override {
        // The base goes first because vmmgrInit throws when the global file is missing or empty.
        VboxFixture::SetUp();
        vmmgrInit();
    }
    // The clone's machine as its file has it.
    std::string fileOf(const std::string& name) { return tvxtest::readFile(machineFile(name)); }
    // Turns the exception into its text so that a case can compare the error number, such as "2"
    // or "-1". Exceptions of other types pass through and fail the case.
    std::string creationFailure(const std::function<void()>& fn) {
        try {
            fn();
        } catch (const VmmgrInstanceCreationFailed& e) {
            return e.what();
        }
        return "nothing thrown";
    }
};

TEST_F(InstanceTest, ACloneIsAnInstanceOfItsOwn) {
    addInstance("Nougat32_1");
    // Machine and disk identifiers are noted before cloning, because the clone must get new ones
    // for both while the disk bytes stay equal.
    std::string sourceId = machine("Nougat32_1").id;
    std::string sourceDiskId = vboxSimMediumId(instanceDir("Nougat32_1") + "/Data.vhdx");
    VmmgrHypervisorVbox::createInstance("Nougat32_1", "Nougat32_4", false);

    std::string disk = instanceDir("Nougat32_4") + "/Data.vhdx";
    EXPECT_EQ(tvxtest::readFile(disk), tvxtest::readFile(instanceDir("Nougat32_1") + "/Data.vhdx"));
    VboxSimMachine m = machine("Nougat32_4");
    EXPECT_EQ(m.file, machineFile("Nougat32_4"));
    EXPECT_TRUE(m.registered);
    EXPECT_NE(m.id, sourceId);
    EXPECT_EQ(m.disk, disk) << "the copy is attached in place of the source's disk";
    EXPECT_NE(vboxSimMediumId(disk), sourceDiskId);
    // The source must keep its own disk; only the clone is switched over to the copy.
    EXPECT_EQ(machine("Nougat32_1").disk, instanceDir("Nougat32_1") + "/Data.vhdx");
    EXPECT_EQ(vboxSimThreadInits(), 0) << "the thread's API set-up was undone";
    EXPECT_TRUE(logged("Making directory " + instanceDir("Nougat32_4")));
    EXPECT_TRUE(logged("Registering the VM " + machineFile("Nougat32_4")));

    auto hypervisor = vmmgrCreateHypervisor();
    EXPECT_NE(hypervisor->openMachine("Nougat32_4"), nullptr);
    expectNoLeaks();
}

// The engine's files are replaced through a temporary name of their own: one
// that another writer (or a crash) left under the fixed name does not block it.
TEST_F(InstanceTest, TheEngineWritesItsFilesWhateverTemporaryFileIsLeftBeside) {
    addInstance("Nougat32_1");
    // A non-empty directory under the fixed temporary name can be neither opened for writing nor
    // replaced by a file, so the save works only if it uses another name.
    fs::create_directories(globalFile() + ".tmp");
    tvxtest::writeFile(globalFile() + ".tmp/left", "another writer's");
    VmmgrHypervisorVbox::createInstance("Nougat32_1", "Nougat32_5", false);
    EXPECT_THAT(tvxtest::readFile(globalFile()), HasSubstr(machineFile("Nougat32_5")))
        << "the registry names the new machine";
    EXPECT_EQ(tvxtest::readFile(globalFile() + ".tmp/left"), "another writer's");
    // The engine's own temporary names must be gone too once the files are in place.
    for (const auto& entry : fs::directory_iterator(engineDir() + "/Manager"))
        EXPECT_EQ(entry.path().filename().string().find(".tmpX"), std::string::npos) << entry.path();
    fs::remove_all(globalFile() + ".tmp");
}

// A new name without "_": the folder, the machine file and the machine all take
// "<image>_<name>", so the clone opens by that one name.
TEST_F(InstanceTest, ACloneNamedWithoutUnderscoreKeepsOneName) {
    addInstance("Nougat32", {.firstDisk = "Data_orig.vhdx"});
    tvxtest::writeFile(instanceDir("Nougat32") + "/Data_orig.vhdx", "first disk");
    // The final true takes the first disk, Data_orig.vhdx, as the source. The copy is still named
    // Data.vhdx, so later opens find it in the usual place.
    VmmgrHypervisorVbox::createInstance("Nougat32", "clone", true);
    EXPECT_TRUE(fs::exists(machineFile("Nougat32_clone")));
    EXPECT_FALSE(fs::exists(instanceDir("Nougat32_clone") + "/clone.kvrt"));
    EXPECT_EQ(tvxtest::readFile(instanceDir("Nougat32_clone") + "/Data.vhdx"), "first disk");
    EXPECT_EQ(machine("Nougat32_clone").name, "Nougat32_clone");
    auto hypervisor = vmmgrCreateHypervisor();
    EXPECT_NE(hypervisor->openMachine("Nougat32_clone"), nullptr);
}

TEST_F(InstanceTest, TheDiskKeepsItsFormat) {
    // The copy keeps the source's file extension, so a .vdi source gives Data.vdi in the clone's
    // folder.
    addInstance("Pie64", {.disk = "Data.vdi"});
    VmmgrHypervisorVbox::createInstance("Pie64", "Pie64_2", false);
    EXPECT_TRUE(fs::exists(instanceDir("Pie64_2") + "/Data.vdi"));
    EXPECT_EQ(machine("Pie64_2").disk, instanceDir("Pie64_2") + "/Data.vdi");
}

TEST_F(InstanceTest, FailedClonesThrowTheStepsErrorNumber) {
    // The 2 is ENOENT for the absent source disk. This is checked before anything is made, so no
    // folder is left.
    EXPECT_EQ(creationFailure([] { VmmgrHypervisorVbox::createInstance("Rvc64", "Rvc64_1", false); }), "2");
    EXPECT_TRUE(logged("Clone disk not present at path " + instanceDir("Rvc64") + "/Data.vdi. err 2"));
    EXPECT_FALSE(fs::exists(instanceDir("Rvc64_1")));

    addInstance("Nougat32");
    vboxSimFailCall("clientThreadInitialize", VBOX_E_FAIL);
    // Each attempt below takes a new target name, because a failed clone leaves the files it had
    // made.
    EXPECT_EQ(creationFailure([] { VmmgrHypervisorVbox::createInstance("Nougat32", "Nougat32_1", false); }), "-1");
    EXPECT_TRUE(logged("vmmgrGlueThreadInit failed: err -1"));

    // Registration fails: the machine with that name is there already.
    addInstance("Nougat32_2");
    // Only the file goes; the engine still has the machine registered. The clone can therefore
    // write its files and fails at registering.
    fs::remove(machineFile("Nougat32_2"));
    EXPECT_EQ(creationFailure([] { VmmgrHypervisorVbox::createInstance("Nougat32", "Nougat32_2", false); }), "-1");
    EXPECT_TRUE(fs::exists(machineFile("Nougat32_2"))) << "what was made stays";
    // The thread's API set-up has to be undone on the failure paths as well, not just after a good
    // clone.
    EXPECT_EQ(vboxSimThreadInits(), 0);

    vboxSimFailCall("machineSaveSettings", VBOX_E_FAIL);
    EXPECT_EQ(creationFailure([] { VmmgrHypervisorVbox::createInstance("Nougat32", "Nougat32_3", false); }), "-1");
    EXPECT_TRUE(logged("SaveSettings failed for Nougat32_3. rc = 0x80004005"));

    // An attach that fails is a failed clone, not a clone without its disk.
    vboxSimFailCall("machineAttachDevice", VBOX_E_FAIL);
    EXPECT_EQ(creationFailure([] { VmmgrHypervisorVbox::createInstance("Nougat32", "Nougat32_5", false); }), "-1");
    EXPECT_TRUE(logged("AttachDevice failed. rc = 0x80004005"));
    EXPECT_EQ(vboxSimThreadInits(), 0);
    expectNoLeaks();
}

TEST_F(InstanceTest, CancellingTheCopyFailsTheCloneAndKeepsThePartialCopy) {
    addInstance("Nougat32");
    // The source is a pipe, so the test decides when each chunk arrives.
    std::string source = instanceDir("Nougat32") + "/Data.vhdx";
    fs::remove(source);
    // A pipe in place of the disk lets the copy stall between chunks, so cancel can be sent at a
    // known point and not by timing.
    ASSERT_EQ(::mkfifo(source.c_str(), 0600), 0);
    std::string copy = instanceDir("Nougat32_1") + "/Data.vhdx";
    // Needs a thread of its own: reading the pipe blocks until this test writes to it.
    auto clone = onThread([this] {
        return creationFailure([] { VmmgrHypervisorVbox::createInstance("Nougat32", "Nougat32_1", false); });
    });
    // Opening the pipe waits for its reader: poll, so that a clone that never
    // reads fails the case instead of holding it.
    int writer = -1;
    for (auto until = std::chrono::steady_clock::now() + kLong;
         writer < 0 && std::chrono::steady_clock::now() < until;) {
        // With O_NONBLOCK, opening a pipe for writing fails at once while no reader has it open,
        // so success also shows that the copy has started reading. The flag is cleared afterwards
        // so the writes block as usual.
        writer = ::open(source.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer < 0) std::this_thread::sleep_for(1ms);
    }
    // A clone that ended early explains why no reader came, so its result is reported before the
    // assertion stops the case.
    if (writer < 0 && clone.wait_for(0s) == std::future_status::ready)
        ADD_FAILURE() << "the clone ended: " << clone.get();
    ASSERT_GE(writer, 0);
    ::fcntl(writer, F_SETFL, 0);
    std::string chunk(4096, 'c');
    // The loop below waits until these bytes are in the copy. Only then is the copy surely under
    // way, so that the cancel falls in the middle of it.
    ASSERT_EQ(::write(writer, chunk.data(), chunk.size()), static_cast<ssize_t>(chunk.size()));
    for (auto until = std::chrono::steady_clock::now() + kLong;
         std::chrono::steady_clock::now() < until && !(fs::exists(copy) && fs::file_size(copy) > 0);)
        std::this_thread::sleep_for(1ms);
    vmmgrCancelCloning();
    // One more byte wakes the reader blocked on the pipe, so the copy gets to notice the cancel.
    // That byte must not reach the copy, which is why its size is later expected to be exactly
    // 4096.
    ASSERT_EQ(::write(writer, chunk.data(), 1), 1);
    ::close(writer);
    ASSERT_EQ(clone.wait_for(kLong), std::future_status::ready);
    EXPECT_EQ(clone.get(), "-1");
    EXPECT_TRUE(logged("Cancelling the clone instance creation"));
    EXPECT_TRUE(logged("Copy failed from " + source + " to " + copy));
    EXPECT_EQ(fs::file_size(copy), chunk.size()) << "the partial copy stays";
    EXPECT_EQ(vboxSimThreadInits(), 0);
}

TEST_F(InstanceTest, CopyMediumReportsProgressAndCancel) {
    std::string source = tvxtest::testRoot() + "/source.vhdx";
    std::string copy = tvxtest::testRoot() + "/copy.vhdx";
    // 2,109,497 bytes, deliberately not a multiple of a round block size, so the copy has to
    // handle a short last block.
    std::string bytes(2 * 1024 * 1024 + 12345, 'x');
    // Keeps the low byte of i * 31, so neighbouring bytes differ: index 9 gives 279, stored as 23.
    // A run of equal bytes would hide misplaced data.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31);
    tvxtest::writeFile(source, bytes);
    EXPECT_EQ(VmmgrHypervisorVbox::copyMedium(source, copy), 0);
    EXPECT_EQ(tvxtest::readFile(copy), bytes);
    EXPECT_EQ(vmmgrGetCloningProgress(), 100);
    EXPECT_FALSE(vboxSimMediumId(copy).empty()) << "the copy got an identifier";

    // A cancel sent while nothing is being copied is kept and stops the next copy, leaving
    // progress at 0. That copy clears it, so the one after runs to the end.
    VmmgrHypervisorVbox::cancelCloning();
    EXPECT_EQ(VmmgrHypervisorVbox::copyMedium(source, copy), -1);
    EXPECT_EQ(vmmgrGetCloningProgress(), 0);
    EXPECT_EQ(VmmgrHypervisorVbox::copyMedium(source, copy), 0) << "the flag was cleared";

    EXPECT_EQ(VmmgrHypervisorVbox::copyMedium(source + ".missing", copy), -1);
    EXPECT_TRUE(logged("Could not set ID for medium " + copy));
}

TEST_F(InstanceTest, EditVmFileRenamesAndDropsTheMediaRegistry) {
    writeInstance("Nougat32");
    std::string out = tvxtest::testRoot() + "/edited.kvrt";
    // The arguments are the new name, the file to read, the file to write and the new identifier.
    // The input and output are separate files here.
    VmmgrHypervisorVbox::editVmFile("Nougat32_9", machineFile("Nougat32"), out,
                                    "{11111111-2222-3333-4444-555555555555}");
    std::string text = tvxtest::readFile(out);
    EXPECT_THAT(text, HasSubstr("uuid=\"{11111111-2222-3333-4444-555555555555}\""));
    EXPECT_THAT(text, HasSubstr("name=\"Nougat32_9\""));
    EXPECT_THAT(text, Not(HasSubstr("MediaRegistry")));
    EXPECT_THAT(text, HasSubstr("<Storage>")) << "the rest stays";

    writeInstance("Pie64", {.mediaRegistry = false});
    // Without a media registry there is nothing to drop: this is logged, but the edited file is
    // still written.
    VmmgrHypervisorVbox::editVmFile("Pie64_1", machineFile("Pie64"), out, "{11111111-2222-3333-4444-666666666666}");
    EXPECT_TRUE(logged("Cannot find 'MediaRegistry' for " + machineFile("Pie64")));
    EXPECT_THAT(tvxtest::readFile(out), HasSubstr("name=\"Pie64_1\""));

    struct Case {
        std::string content;
        const char* logPart;
    } cases[] = {
        {"<KvrtMachine><Machine", "Cannot parse the content. "},
        {"<KvrtMachine/>", "Cannot find 'Machine'"},
    };
    for (const Case& c : cases) {
        // Fills the output with a known text so that an unparsable input, or one without a Machine
        // element, can be shown to leave it unwritten.
        tvxtest::writeFile(out, "before");
        tvxtest::writeFile(machineFile("Pie64"), c.content);
        VmmgrHypervisorVbox::editVmFile("x", machineFile("Pie64"), out, "{}");
        EXPECT_TRUE(logged(c.logPart)) << c.content;
        EXPECT_EQ(tvxtest::readFile(out), "before") << c.content;
    }
    // An unreadable input is only logged; the call does not throw.
    VmmgrHypervisorVbox::editVmFile("x", machineFile("Missing"), out, "{}");
    EXPECT_TRUE(logged("Cannot open the file"));
}

TEST_F(InstanceTest, ANewImageBecomesAnInstanceFromItsTemplate) {
    fs::create_directories(instanceDir("Rvc64"));
    std::string xml = machineXml("Android", {});
    // Turns a complete machine file into a template by swapping real values for placeholders. The
    // length 14 is that of memoryMb="512" with its quotes.
    xml.replace(xml.find(deviceService()), deviceService().size(), "@@QV_ZOVA_SERVICE_DLL_PATH@@");
    xml.replace(xml.find("memoryMb=\"512\""), 14, "memoryMb=\"@@TVX_VM_MEMORY_SIZE@@\"");
    // A length of 0 makes this an insertion in front of the Storage element. It adds a second use
    // of the memory placeholder, which would survive if only the first were replaced.
    xml.replace(xml.find("<Storage>"), 0,
                "<ExtraData><Item key=\"ram\" value=\"@@TVX_VM_MEMORY_SIZE@@\"/></ExtraData>");
    tvxtest::writeFile(instanceDir("Rvc64") + "/Android.kvrt.in", xml);
    tvxtest::writeFile(instanceDir("Rvc64") + "/Data.vhdx", "fresh image");

    VmmgrHypervisorVbox::createInstanceForNewImage("Rvc64");
    std::string ram = std::to_string(utlGetDefaultGuestRamMb());
    VboxSimMachine m = machine("Rvc64");
    // The template is named Android, yet the machine must take the image's name.
    EXPECT_EQ(m.name, "Rvc64");
    EXPECT_EQ(m.memoryMb, static_cast<uint32_t>(utlGetDefaultGuestRamMb()));
    EXPECT_EQ(m.extraData["ram"], ram) << "every placeholder is replaced";
    EXPECT_EQ(m.deviceService, deviceService());
    EXPECT_THAT(fileOf("Rvc64"), Not(HasSubstr("@@")));
    // The untouched first disk is kept aside under this name as the source for later clones from
    // the first disk.
    EXPECT_EQ(tvxtest::readFile(instanceDir("Rvc64") + "/Data_orig.vhdx"), "fresh image");
    EXPECT_TRUE(logged("name = Android"));
}

TEST_F(InstanceTest, ANewImageWithoutAUsableTemplateFails) {
    // The image folder does not exist yet, so this first failure is the missing template.
    EXPECT_THROW(VmmgrHypervisorVbox::createInstanceForNewImage("Pie64"), VmmgrInstanceCreationFailed);
    EXPECT_TRUE(logged("createInstanceForNewImage: Cannot open the file " + instanceDir("Pie64") + "/Android.kvrt.in"));
    fs::create_directories(instanceDir("Pie64"));
    // From top to bottom the content gets further: broken XML, XML without a Machine, and a
    // well-formed machine that cannot be registered.
    struct Case {
        std::string content;
        const char* logPart;
    } cases[] = {
        {"<KvrtMachine>", "Cannot parse the content. "},
        {"<KvrtMachine/>", "Cannot find 'Machine'"},
        {"<KvrtMachine><Machine uuid=\"bad\"/></KvrtMachine>", "Unable to register Pie64"},
    };
    for (const Case& c : cases) {
        log_.clear();
        tvxtest::writeFile(instanceDir("Pie64") + "/Android.kvrt.in", c.content);
        try {
            VmmgrHypervisorVbox::createInstanceForNewImage("Pie64");
            ADD_FAILURE() << "nothing thrown for " << c.content;
        } catch (const VmmgrInstanceCreationFailed& e) {
            // The text here is the type's name, not an error number as for a failed clone, so
            // callers cannot read a cause from it.
            EXPECT_STREQ(e.what(), "VmmgrInstanceCreationFailed");
        }
        EXPECT_TRUE(logged(c.logPart)) << c.content << "\n" << logText();
    }
    // Registered, but no disk to keep a first copy of.
    tvxtest::writeFile(instanceDir("Pie64") + "/Android.kvrt.in", machineXml("Android", {.disk = ""}));
    // The template is usable this time, and the failure comes from copying Data.vhdx, which was
    // never put in the folder.
    EXPECT_THROW(VmmgrHypervisorVbox::createInstanceForNewImage("Pie64"), VmmgrInstanceCreationFailed);
    EXPECT_TRUE(logged("Copy failed from " + instanceDir("Pie64") + "/Data.vhdx to " + instanceDir("Pie64") +
                       "/Data_orig.vhdx"));
}

TEST_F(InstanceTest, DeleteAndTheModuleEntries) {
    addInstance("Nougat32");
    vmmgrDeleteInstance("Nougat32");
    VboxSimMachine gone;
    EXPECT_FALSE(vboxSimGetMachine("Nougat32", &gone));
    EXPECT_FALSE(fs::exists(machineFile("Nougat32")));
    // The second delete finds no such machine and reports -1, where vmmgrDeleteInstance above
    // gives no result to check.
    EXPECT_EQ(VmmgrHypervisorVbox::deleteInstance("Nougat32"), -1);

    // An image that does not run here is left alone.
    writeInstance("Mystery_1");
    // The module entries must return without throwing and without effect for such an image: no
    // folder appears for the new names and the source file survives the delete.
    vmmgrCreateInstance("Mystery_1", "Mystery_2");
    vmmgrCreateInstanceFromFirstDisk("Mystery_1", "Mystery_3");
    vmmgrCreateInstanceForNewImage("Mystery_1");
    vmmgrDeleteInstance("Mystery_1");
    EXPECT_FALSE(fs::exists(instanceDir("Mystery_2")));
    EXPECT_TRUE(fs::exists(machineFile("Mystery_1")));

    addInstance("Pie64");
    // The same entry does its work for an image that runs here, which shows that the calls above
    // were skipped because of the image.
    vmmgrCreateInstance("Pie64", "Pie64_7");
    EXPECT_TRUE(machine("Pie64_7").registered);
}

}  // namespace
}  // namespace vboxtest

namespace vboxtest {
namespace {

// The install folder is read once per process: the case runs in a child that
// reads it for the first time.
using InstanceDeathTest = VboxFixture;

// googletest runs suites whose names end in DeathTest before the others, so keep that ending: the
// install folder should not have been read in this process before the child starts.
TEST_F(InstanceDeathTest, TheTemplateTakesAnInstallFolderOfAnyName) {
    // The folder name holds characters with a meaning in XML, so the path must be escaped when it
    // replaces the placeholder, or the machine file would not parse. The child exits with 0 only
    // if the machine was registered and its service path reads back exactly as the folder plus the
    // library name; otherwise it exits with 1.
    EXPECT_EXIT(
        {
            // A registry of the child's own: the parent's cases go on with theirs.
            setenv("TVX_REGISTRY_FILE", (tvxtest::testRoot() + "/child-registry.json").c_str(), 1);
            std::string install = tvxtest::testRoot() + "/A&B \"quoted\" <x>";
            fs::create_directories(install);
            fs::create_symlink(std::string(TVX_PRODUCT_DIR) + "/VBoxCAPI.so", install + "/VBoxCAPI.so");
            xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", dataDir());
            xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "InstallDir", install);
            vmmgrInit();
            fs::create_directories(instanceDir("Rvc64"));
            std::string xml = machineXml("Android", {});
            xml.replace(xml.find(deviceService()), deviceService().size(), "@@QV_ZOVA_SERVICE_DLL_PATH@@");
            tvxtest::writeFile(instanceDir("Rvc64") + "/Android.kvrt.in", xml);
            tvxtest::writeFile(instanceDir("Rvc64") + "/Data.vhdx", "fresh image");
            VmmgrHypervisorVbox::createInstanceForNewImage("Rvc64");
            VboxSimMachine m;
            std::exit(vboxSimGetMachine("Rvc64", &m) && m.deviceService == install + "/QV-Zova-Service.so" ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vboxtest
