/*
 * Tests the conversion of an instance's data disk to VHDX. Each test writes an instance folder
 * with a disk and a machine file, runs the conversion with a KvrtVMMgr tool that disktest installs
 * and that environment variables can make fail, and then checks the files, the XML and the tool's
 * recorded command lines. Replaced versions of fsync, rename and unlink log their calls into one
 * shared record while recording is on; the ordering tests at the end use that log to prove that
 * data reaches the disk before anything refers to it.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <QDomDocument>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "DiskTools.h"
#include "TestSupport.h"
#include "utl/Utl.h"
#include "utl/UtlDiskInt.h"
#include "xpl/Xpl.h"

// This test executable's own fsync, rename and unlink record what the process
// does on the disk, then call the C library's.
namespace {

// The mutex protects events and failSync, which the replaced functions may reach from whichever
// thread makes the call. "on" is read without it, as the quick way out when no test records.
struct SyncRecord {
    std::mutex mutex;
    std::atomic<bool> on{false};
    std::vector<std::string> events;  // "fsync <path>", "rename <to>", "unlink <path>"
    std::string failSync;             // an fsync of this path fails with EIO
};

// Allocated once and left alive to the end of the process, because file calls during static
// destruction still pass through note.
SyncRecord& record() {
    static SyncRecord* r = new SyncRecord;
    return *r;
}

// Gives the path behind a descriptor, with symbolic links resolved by the kernel. One byte of the
// buffer stays free and the string is built from the returned length, as readlink does not
// terminate its output.
std::string fdPath(int fd) {
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = ::readlink(link, target, sizeof target - 1);
    return n < 0 ? std::string() : std::string(target, static_cast<size_t>(n));
}

// False when the call is to fail.
bool note(const std::string& what, const std::string& path) {
    SyncRecord& r = record();
    // Outside a recording nothing is logged and no failure is injected, so the replaced functions
    // act like the C library's.
    if (!r.on) return true;
    std::lock_guard lock(r.mutex);
    r.events.push_back(what + " " + path);
    // Only an fsync can be told to fail. The event is stored first, so a failed sync still shows
    // in the list.
    return !(what == "fsync" && path == r.failSync);
}

// Looks up the next definition of the symbol after this executable's own; calling the function by
// name would recurse without end.
template <typename Fn>
Fn next(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
    static auto real = next<int (*)(int)>("fsync");
    // On an injected failure the real fsync is skipped and errno set, since callers read the
    // reason from there.
    if (!note("fsync", fdPath(fd))) {
        errno = EIO;
        return -1;
    }
    return real(fd);
}

// Records the target and not the source: the temporary name is of no interest, the moment a file
// appears under its final name is.
extern "C" int rename(const char* from, const char* to) {
    static auto real = next<int (*)(const char*, const char*)>("rename");
    note("rename", to);
    return real(from, to);
}

// The event is recorded before the file goes, so its place in the list marks the start of the
// deletion.
extern "C" int unlink(const char* path) {
    static auto real = next<int (*)(const char*)>("unlink");
    note("unlink", path);
    return real(path);
}

namespace {

namespace fs = std::filesystem;
using disktest::instanceDir;
using disktest::toolRuns;
using Runs = std::vector<std::vector<std::string>>;

using disktest::diskBytes;
using disktest::kDiskId;
using disktest::machineXml;
using disktest::writeInstance;

// "location format uuid" of each "HardDisk" element of a machine file.
std::vector<std::string> hardDisks(const std::string& xml) {
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(QByteArray::fromStdString(xml))) << xml;
    std::vector<std::string> disks;
    // Finds the elements at any depth in document order. In the machine files used here index 0 is
    // the root disk and index 1 the data disk.
    QDomNodeList list = doc.elementsByTagName("HardDisk");
    for (int i = 0; i < list.count(); ++i) {
        QDomElement e = list.item(i).toElement();
        // A missing attribute reads as empty text and leaves a gap between the spaces, so it shows
        // up in a comparison instead of being skipped.
        disks.push_back(
            (e.attribute("location") + " " + e.attribute("format") + " " + e.attribute("uuid")).toStdString());
    }
    return disks;
}

class UtlDisk : public testing::Test {
protected:
    // Also called directly by the test that loops over failures, to give each case a fresh start.
    // The error_code overload keeps a failed removal from throwing.
    void SetUp() override {
        disktest::dataDir();
        disktest::installTool("KvrtVMMgr");
        disktest::resetTools();
        utlSetConvertToolLimitMs(0);
        std::error_code ec;
        fs::remove_all(disktest::dataDir() + "/Engine", ec);
    }
    // A short limit set by a test must not stay behind for the tests that follow.
    void TearDown() override { utlSetConvertToolLimitMs(0); }

    static std::string file(const std::string& instance, const std::string& name) {
        return disktest::instanceFile(instance, name);
    }
    static bool present(const std::string& path) { return fs::exists(path); }
};

TEST_F(UtlDisk, ConvertsTheDataDiskKeepingItsIdentifier) {
    writeInstance("Nougat64_2");
    // A second old format beside Data.vdi. It has to survive, as the machine file does not name
    // it.
    tvxtest::writeFile(file("Nougat64_2", "Data.vhd"), "the second old disk");
    const std::string folder = instanceDir("Nougat64_2");

    EXPECT_EQ(utlConvertDataDiskToVhdx("Nougat64_2"), 0);

    EXPECT_EQ(tvxtest::readFile(folder + "/Data.vhdx"), diskBytes("Data.vdi"));
    EXPECT_FALSE(present(folder + "/Data.vdi"));
    EXPECT_TRUE(present(folder + "/Data.vhd")) << "only the first old disk is converted";
    const std::string vhdx = folder + "/Data.vhdx";
    // The order matters: the clone has to exist before the old disk's identifier can be written to
    // it. With the same identifier the uuid in the machine file can stay as it is.
    EXPECT_EQ(toolRuns(), (Runs{{"KvrtVMMgr", "clonemedium", folder + "/Data.vdi", vhdx, "--format", "VHDX"},
                                {"KvrtVMMgr", "internalcommands", "sethduuid", vhdx, kDiskId}}));
    const std::string xml = tvxtest::readFile(folder + "/Nougat64_2.kvrt");
    // Only location and format of the data disk change; the root disk's entry stays untouched.
    EXPECT_EQ(hardDisks(xml),
              (std::vector<std::string>{"Root.vhd VHD {77}", "Data.vhdx VHDX {" + std::string(kDiskId) + "}"}));
    EXPECT_NE(xml.find("\n <Machine"), std::string::npos) << "written with an indent of one space";
    EXPECT_NE(xml.find("<ExtraData>"), std::string::npos) << "the rest of the document stays";
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << "no temporary file is left";

    // On a second run Data.vhd is the only old disk left, but the machine file already names the
    // existing Data.vhdx. That counts as done: result 0 and no tool run.
    disktest::resetTools();
    EXPECT_EQ(utlConvertDataDiskToVhdx("Nougat64_2"), 0) << "the remaining Data.vhd is not the machine's disk";
    EXPECT_TRUE(toolRuns().empty());
    EXPECT_TRUE(present(folder + "/Data.vhd"));
}

// Every way the conversion can fail before the machine file names the new disk
// leaves the old disk and the machine file exactly as they were, and no new disk.
TEST_F(UtlDisk, AFailedConversionLeavesTheOldDiskInUse) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> env;
        // 0 leaves the tool's limit at what SetUp sets; the cases with a delay use 300 ms against
        // a tool that sleeps for 20000 ms, so they end by the limit.
        int64_t limitMs = 0;
        bool saveFails = false;
    };
    // The cases follow the steps of the conversion: the clone, the identifier, then the save of
    // the machine file. The later the failure, the more has to be undone.
    const Case cases[] = {
        {"clone exits 1", {{"TVX_KVRTVMMGR_CLONEMEDIUM_EXIT", "1"}}},
        {"clone crashes half-way", {{"TVX_KVRTVMMGR_CLONEMEDIUM_EXIT", "crash"}}},
        {"clone exceeds its limit", {{"TVX_KVRTVMMGR_CLONEMEDIUM_DELAY_MS", "20000"}}, 300},
        {"clone makes no target", {{"TVX_KVRTVMMGR_CLONEMEDIUM_NOTARGET", "1"}}},
        {"identifier not set", {{"TVX_KVRTVMMGR_SETHDUUID_EXIT", "3"}}},
        {"identifier tool crashes", {{"TVX_KVRTVMMGR_SETHDUUID_EXIT", "crash"}}},
        {"identifier exceeds its limit", {{"TVX_KVRTVMMGR_SETHDUUID_DELAY_MS", "20000"}}, 300},
        {"machine file cannot be saved", {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The loop unsets none of the variables it sets, so each case depends on this reset of the
        // tools and the wiped Engine folder.
        SetUp();
        writeInstance("Rvc64_1");
        const std::string folder = instanceDir("Rvc64_1");
        const std::string machineBefore = tvxtest::readFile(folder + "/Rvc64_1.kvrt");
        for (const auto& [name, value] : c.env) setenv(name, value, 1);
        // Has to come after SetUp, which puts the limit back to 0.
        utlSetConvertToolLimitMs(c.limitMs);
        // Both tool runs succeed here and the failure comes at the last moment, when the new
        // machine file should replace the old one. A complete new disk exists by then and must
        // still be removed.
        if (c.saveFails) xfileSetReplaceFaultHook([](const std::string&) -> int { return XERR_FAILURE; });

        EXPECT_NE(utlConvertDataDiskToVhdx("Rvc64_1"), 0);
        // Cleared at once, so the hook cannot make the file writes of the next case fail.
        xfileSetReplaceFaultHook(nullptr);

        EXPECT_EQ(tvxtest::readFile(folder + "/Data.vdi"), diskBytes("Data.vdi"));
        EXPECT_EQ(tvxtest::readFile(folder + "/Rvc64_1.kvrt"), machineBefore);
        EXPECT_FALSE(present(folder + "/Data.vhdx"));
    }
}

TEST_F(UtlDisk, RefusesWhatItCannotConvertSafely) {
    // A machine file that names no old disk: nothing to take the identifier from.
    writeInstance("Pie64_3", "Data.vhdx");
    // Leaves a Data.vdi on the disk while the machine file names a Data.vhdx that does not exist.
    // Unlike the second run of a finished conversion, where the new disk is there, this is an
    // error.
    fs::rename(file("Pie64_3", "Data.vhdx"), file("Pie64_3", "Data.vdi"));
    EXPECT_NE(utlConvertDataDiskToVhdx("Pie64_3"), 0);
    EXPECT_TRUE(toolRuns().empty());

    // A machine file that names the new disk beside the old one: that "Data.vhdx"
    // is in use, not a leftover to replace.
    writeInstance("Pie64_9");
    tvxtest::writeFile(file("Pie64_9", "Data.vhdx"), "in use");
    std::string both = tvxtest::readFile(file("Pie64_9", "Pie64_9.kvrt"));
    // 19 is the length of location="Root.vhd" with its quotes. The entry of the root disk is
    // changed, so the machine file still names Data.vdi as well.
    both.replace(both.find("location=\"Root.vhd\""), 19, "location=\"Data.vhdx\"");
    tvxtest::writeFile(file("Pie64_9", "Pie64_9.kvrt"), both);
    // The target is refused because the machine file refers to it. An existing Data.vhdx alone is
    // no obstacle, as AnUnfinishedTargetOfAnEarlierRunIsReplaced shows.
    EXPECT_EQ(utlConvertDataDiskToVhdx("Pie64_9"), XERR_EXIST);
    EXPECT_EQ(tvxtest::readFile(file("Pie64_9", "Data.vhdx")), "in use");
    EXPECT_TRUE(toolRuns().empty());

    // A machine file that does not parse.
    writeInstance("Pie64_4");
    tvxtest::writeFile(file("Pie64_4", "Pie64_4.kvrt"), "<KvrtMachine");
    EXPECT_NE(utlConvertDataDiskToVhdx("Pie64_4"), 0);

    // The engine's service may not be stopped: nothing at all is done.
    writeInstance("Pie64_5");
    int asked = 0;
    // The callback counts its calls and then yields false through the comma operator. One refusal
    // is enough: it is not asked again.
    EXPECT_EQ(utlConvertDataDiskToVhdx("Pie64_5", [&asked] { return ++asked, false; }), XERR_BUSY);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(present(file("Pie64_5", "Data.vdi")));
    EXPECT_TRUE(toolRuns().empty());

    // No old disk: nothing to do.
    fs::create_directories(instanceDir("Pie64_6"));
    // The folder holds no machine file either, so the search for an old disk has to come before
    // any attempt to read one.
    EXPECT_EQ(utlConvertDataDiskToVhdx("Pie64_6"), 0);
    EXPECT_TRUE(toolRuns().empty());
}

TEST_F(UtlDisk, AnUnfinishedTargetOfAnEarlierRunIsReplaced) {
    writeInstance("Nougat32_1", "Data.vhd");
    // The machine file names Data.vhd and not this file, which marks it as a leftover that may be
    // overwritten.
    tvxtest::writeFile(file("Nougat32_1", "Data.vhdx"), "half a clone");
    int asked = 0;
    EXPECT_EQ(utlConvertDataDiskToVhdx("Nougat32_1", [&asked] { return ++asked, true; }), 0);
    EXPECT_EQ(asked, 2) << "asked before each stop of the engine's service";
    EXPECT_EQ(tvxtest::readFile(file("Nougat32_1", "Data.vhdx")), diskBytes("Data.vhd"));
    EXPECT_FALSE(present(file("Nougat32_1", "Data.vhd")));
}

TEST_F(UtlDisk, TheImagesOwnInstanceAlsoConvertsItsPristineCopy) {
    // "Pie64" has no number after the image name and is the image's own instance; "Pie64_2" is
    // not, though its folder holds the same extra files here.
    for (const std::string name : {"Pie64", "Pie64_2"}) {
        writeInstance(name);
        tvxtest::writeFile(file(name, "Data_orig.vdi"), diskBytes("Data_orig.vdi"));
        tvxtest::writeFile(file(name, "Android.kvrt.in"), machineXml("@@NAME@@", "Data.vdi"));
    }
    EXPECT_EQ(utlConvertDataDiskToVhdx("Pie64_2"), 0);
    EXPECT_TRUE(present(file("Pie64_2", "Data_orig.vdi"))) << "only the image's own instance has the copy";
    EXPECT_FALSE(present(file("Pie64_2", "Data_orig.vhdx")));

    disktest::resetTools();
    EXPECT_EQ(utlConvertDataDiskToVhdx("Pie64"), 0);
    EXPECT_EQ(tvxtest::readFile(file("Pie64", "Data_orig.vhdx")), diskBytes("Data_orig.vdi"));
    EXPECT_FALSE(present(file("Pie64", "Data_orig.vdi")));
    const std::string templ = tvxtest::readFile(file("Pie64", "Android.kvrt.in"));
    // Index 1 is the data disk. The template gets the same identifier as the machine file, while
    // the pristine copy itself is cloned without one.
    EXPECT_EQ(hardDisks(templ)[1], "Data.vhdx VHDX {" + std::string(kDiskId) + "}");
    const Runs runs = toolRuns();
    // ASSERT rather than EXPECT, since runs[2] below would read past the end of a shorter list.
    ASSERT_EQ(runs.size(), 3u) << "clone, identifier, then the copy's clone without an identifier";
    EXPECT_EQ(runs[2], (std::vector<std::string>{"KvrtVMMgr", "clonemedium", file("Pie64", "Data_orig.vdi"),
                                                 file("Pie64", "Data_orig.vhdx"), "--format", "VHDX"}));

    // A failed clone of the copy leaves the copy and the template as they were.
    writeInstance("Nougat32");
    tvxtest::writeFile(file("Nougat32", "Data_orig.vhd"), "pristine");
    tvxtest::writeFile(file("Nougat32", "Android.kvrt.in"), machineXml("@@NAME@@", "Data.vhd"));
    setenv("TVX_KVRTVMMGR_CLONEMEDIUM_EXIT", "1", 1);
    EXPECT_NE(utlConvertDataDiskToVhdx("Nougat32"), 0);
    unsetenv("TVX_KVRTVMMGR_CLONEMEDIUM_EXIT");
    EXPECT_EQ(tvxtest::readFile(file("Nougat32", "Data_orig.vhd")), "pristine");
    EXPECT_FALSE(present(file("Nougat32", "Data_orig.vhdx")));
}

// The free space must be at least the source plus a tenth: 10 GiB need 11 GiB, and 10.9 GiB or one
// byte less than 11 GiB is refused.
TEST(UtlDiskRoom, NeedsOneAndATenthOfTheSource) {
    constexpr uint64_t GiB = 1ull << 30;
    EXPECT_TRUE(utlDiskHasRoomFor(11 * GiB, 10 * GiB)) << "exactly 1.1 times is enough";
    EXPECT_FALSE(utlDiskHasRoomFor(11 * GiB - 1, 10 * GiB));
    EXPECT_FALSE(utlDiskHasRoomFor(109 * GiB / 10, 10 * GiB));
    EXPECT_FALSE(utlDiskHasRoomFor(5, 10));
    EXPECT_TRUE(utlDiskHasRoomFor(0, 0));
    EXPECT_FALSE(utlDiskHasRoomFor(10, 10)) << "a tenth of 10 bytes rounds up to one";
    // Half the 64-bit range plus a tenth of it still fits into 64 bits, but multiplying it by 11
    // first would wrap around and give a wrong answer.
    EXPECT_TRUE(utlDiskHasRoomFor(UINT64_MAX, UINT64_MAX / 2));
}

// The conversion's order on the disk: the new disk and its folder are synced
// before the machine file names it and before the old disk goes.
class UtlDiskOrder : public UtlDisk {
protected:
    void TearDown() override {
        // Stops the recording first, also for a test that a failed ASSERT left early, so that the
        // cleanup adds no events.
        record().on = false;
        std::lock_guard lock(record().mutex);
        record().events.clear();
        record().failSync.clear();
        UtlDisk::TearDown();
    }
    static void startRecording(const std::string& failSync = {}) {
        // The lock covers the whole switch: no event can land in the list between clearing it and
        // setting failSync.
        std::lock_guard lock(record().mutex);
        record().events.clear();
        record().failSync = failSync;
        record().on = true;
    }
    // The position of the first event, or -1.
    static long at(const std::string& event) {
        std::lock_guard lock(record().mutex);
        auto it = std::find(record().events.begin(), record().events.end(), event);
        return it == record().events.end() ? -1 : static_cast<long>(it - record().events.begin());
    }
};

TEST_F(UtlDiskOrder, TheNewDiskAndItsFolderAreSyncedBeforeTheMachineFileNamesIt) {
    for (const char* instance : {"Pie64_5", "Pie64"}) {  // the image's own instance converts its pristine copy too
        SCOPED_TRACE(instance);
        disktest::writeInstance(instance);
        // The recorded paths come partly from /proc, which has resolved any symbolic links, so the
        // folder is made canonical before paths are compared.
        const std::string folder = fs::canonical(disktest::instanceDir(instance)).string();
        if (std::string(instance) == "Pie64") {
            tvxtest::writeFile(folder + "/Data_orig.vdi", "the pristine disk");
            tvxtest::writeFile(folder + "/Android.kvrt.in", disktest::machineXml("@@NAME@@", "Data.vdi"));
        }
        startRecording();
        ASSERT_EQ(utlConvertDataDiskToVhdx(instance), 0);
        record().on = false;

        const long disk = at("fsync " + folder + "/Data.vhdx");
        // The sync of the folder makes the new directory entry durable. Syncing the file alone
        // covers its contents but not its name.
        const long dir = at("fsync " + folder);
        const long named = at("rename " + folder + "/" + instance + ".kvrt");
        const long gone = at("unlink " + folder + "/Data.vdi");
        // Checked first because -1 stands for "not found". With disk at 0 or more, each later step
        // has to exist to be greater than the one before.
        ASSERT_GE(disk, 0);
        EXPECT_GT(dir, disk);
        EXPECT_GT(named, dir);
        EXPECT_GT(gone, named);
        if (std::string(instance) == "Pie64") {
            const long pristine = at("fsync " + folder + "/Data_orig.vhdx");
            ASSERT_GE(pristine, 0);
            // The template may name the new pristine disk only once that disk is synced. A missing
            // rename gives -1 and fails as well.
            EXPECT_GT(at("rename " + folder + "/Android.kvrt.in"), pristine);
        }
    }
}

TEST_F(UtlDiskOrder, ASyncThatFailsLeavesTheOldDiskInUse) {
    disktest::writeInstance("Rvc64_4");
    const std::string folder = fs::canonical(disktest::instanceDir("Rvc64_4")).string();
    const std::string machineBefore = tvxtest::readFile(folder + "/Rvc64_4.kvrt");
    // Matches the complete path of the new disk, so the sync of the folder or of the machine file
    // is not affected.
    startRecording(folder + "/Data.vhdx");
    // The specific code shows that the sync's own error reaches the caller. The three checks below
    // then require the state from before the call.
    EXPECT_EQ(utlConvertDataDiskToVhdx("Rvc64_4"), XERR_IO);
    record().on = false;
    EXPECT_EQ(tvxtest::readFile(folder + "/Data.vdi"), disktest::diskBytes("Data.vdi"));
    EXPECT_EQ(tvxtest::readFile(folder + "/Rvc64_4.kvrt"), machineBefore);
    EXPECT_FALSE(fs::exists(folder + "/Data.vhdx"));
}

}  // namespace
