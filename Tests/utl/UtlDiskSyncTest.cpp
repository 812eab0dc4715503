// The conversion's order on the disk: the new disk and its folder are synced
// before the machine file names it and before the old disk goes. This test
// executable's own fsync, rename and unlink record what this process does.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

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

namespace {

// Shared by the replaced C functions and the tests. The mutex guards events and failSync; "on" is
// atomic so that calls outside a recording can leave without taking the lock.
struct SyncRecord {
    std::mutex mutex;
    std::atomic<bool> on{false};
    std::vector<std::string> events;  // "fsync <path>", "rename <to>", "unlink <path>"
    std::string failSync;             // an fsync of this path fails with EIO
};

// Never freed, so an fsync or unlink made while the process exits still finds a live record.
SyncRecord& record() {
    static SyncRecord* r = new SyncRecord;
    return *r;
}

// Resolves a descriptor through its /proc link. readlink adds no terminating zero, so the length
// comes from its result; on failure the path is empty.
std::string fdPath(int fd) {
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = ::readlink(link, target, sizeof target - 1);
    return n < 0 ? std::string() : std::string(target, static_cast<size_t>(n));
}

// False when the call is to fail.
bool note(const std::string& what, const std::string& path) {
    SyncRecord& r = record();
    if (!r.on) return true;
    std::lock_guard lock(r.mutex);
    r.events.push_back(what + " " + path);
    return !(what == "fsync" && path == r.failSync);
}

// RTLD_NEXT finds the definition after this executable's own, which is the C library's. A call by
// plain name would end up in the replacement again.
template <typename Fn>
Fn next(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
    static auto real = next<int (*)(int)>("fsync");
    // A sync chosen to fail never reaches the disk; the caller sees -1 and EIO as from a real
    // device error.
    if (!note("fsync", fdPath(fd))) {
        errno = EIO;
        return -1;
    }
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
    static auto real = next<int (*)(const char*, const char*)>("rename");
    note("rename", to);
    return real(from, to);
}

// Only deletions that go through this symbol leave an event.
extern "C" int unlink(const char* path) {
    static auto real = next<int (*)(const char*)>("unlink");
    note("unlink", path);
    return real(path);
}

namespace {

namespace fs = std::filesystem;

class UtlDiskSync : public testing::Test {
protected:
    void SetUp() override {
        disktest::dataDir();
        disktest::installTool("KvrtVMMgr");
        disktest::resetTools();
        utlSetConvertToolLimitMs(0);
        std::error_code ec;
        fs::remove_all(disktest::dataDir() + "/Engine", ec);
    }
    void TearDown() override {
        // Also needed after a test that an ASSERT ended early, before it could switch the
        // recording off itself.
        record().on = false;
        std::lock_guard lock(record().mutex);
        record().events.clear();
        record().failSync.clear();
    }
    static void startRecording(const std::string& failSync = {}) {
        std::lock_guard lock(record().mutex);
        record().events.clear();
        record().failSync = failSync;
        // Switched on last, when the list is empty and failSync is in place.
        record().on = true;
    }
    // The position of the first event, or -1.
    static long at(const std::string& event) {
        std::lock_guard lock(record().mutex);
        auto it = std::find(record().events.begin(), record().events.end(), event);
        return it == record().events.end() ? -1 : static_cast<long>(it - record().events.begin());
    }
};

TEST_F(UtlDiskSync, TheNewDiskAndItsFolderAreSyncedBeforeTheMachineFileNamesIt) {
    for (const char* instance : {"Pie64_5", "Pie64"}) {  // the image's own instance converts its pristine copy too
        SCOPED_TRACE(instance);
        disktest::writeInstance(instance);
        // /proc reports paths with symbolic links resolved, so the expected paths must be
        // canonical to match the recorded ones.
        const std::string folder = fs::canonical(disktest::instanceDir(instance)).string();
        if (std::string(instance) == "Pie64") {
            tvxtest::writeFile(folder + "/Data_orig.vdi", "the pristine disk");
            tvxtest::writeFile(folder + "/Android.kvrt.in", disktest::machineXml("@@NAME@@", "Data.vdi"));
        }
        startRecording();
        ASSERT_EQ(utlConvertDataDiskToVhdx(instance), 0);
        record().on = false;

        const long disk = at("fsync " + folder + "/Data.vhdx");
        const long dir = at("fsync " + folder);
        const long named = at("rename " + folder + "/" + instance + ".kvrt");
        const long gone = at("unlink " + folder + "/Data.vdi");
        // Expected order: disk, folder, machine file, deletion. Since at() gives -1 for an event
        // that did not happen and disk is known to be 0 or more, a missing later step fails its
        // comparison too.
        ASSERT_GE(disk, 0);
        EXPECT_GT(dir, disk);
        EXPECT_GT(named, dir);
        EXPECT_GT(gone, named);
        if (std::string(instance) == "Pie64") {
            // The pristine copy follows the same rule with the template: its new disk is synced
            // before the template that names it is renamed into place.
            const long pristine = at("fsync " + folder + "/Data_orig.vhdx");
            ASSERT_GE(pristine, 0);
            EXPECT_GT(at("rename " + folder + "/Android.kvrt.in"), pristine);
        }
    }
}

TEST_F(UtlDiskSync, ASyncThatFailsLeavesTheOldDiskInUse) {
    disktest::writeInstance("Rvc64_4");
    const std::string folder = fs::canonical(disktest::instanceDir("Rvc64_4")).string();
    const std::string machineBefore = tvxtest::readFile(folder + "/Rvc64_4.kvrt");
    // Only the sync of the new disk fails; syncs of other paths still reach the C library.
    startRecording(folder + "/Data.vhdx");
    // The error code of the sync must come through to the caller, and the new disk must be
    // removed, so that a later run finds the folder as it was.
    EXPECT_EQ(utlConvertDataDiskToVhdx("Rvc64_4"), XERR_IO);
    record().on = false;
    EXPECT_EQ(tvxtest::readFile(folder + "/Data.vdi"), disktest::diskBytes("Data.vdi"));
    EXPECT_EQ(tvxtest::readFile(folder + "/Rvc64_4.kvrt"), machineBefore);
    EXPECT_FALSE(fs::exists(folder + "/Data.vhdx"));
}

}  // namespace
