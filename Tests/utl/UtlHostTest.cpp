/*
 * Tests the queries about the host: memory, system version, processor, graphics adapter and folder
 * size. Functions that take their input as an argument get fixed texts, numbers or a made-up
 * folder tree, so edge cases do not depend on the machine. The functions that ask the real host
 * are compared with a second source, such as sysconf, uname or /proc/cpuinfo.
 */
#include <gtest/gtest.h>

#include <sys/utsname.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TestSupport.h"
#include "utl/UtlHost.h"
#include "utl/UtlHostInt.h"

namespace {

namespace fs = std::filesystem;
using tvxtest::TempDir;
using tvxtest::writeFile;

// The guest gets a fixed amount per band of host memory, and the lower bound belongs to the band:
// 4095 MB give 900, 4096 give 1200. From 8192 on it stays at 2048.
TEST(UtlHost, DefaultGuestRam) {
    struct Case {
        int64_t total;
        int guest;
    } cases[] = {
        {0, 600},
        {3071, 600},
        {3072, 900},
        {4095, 900},
        {4096, 1200},
        {5119, 1200},
        {5120, 1500},
        {6143, 1500},
        {6144, 1800},
        {8191, 1800},
        {8192, 2048},
        {65536, 2048},
        {-5, 600},
        // Compared as a signed 32-bit number, as the stored machine definitions expect.
        {int64_t{1} << 32, 600},
    };
    // 1 << 32 has only zeros in its low 32 bits, so it is treated as 0 and gets 600, the same as a
    // negative total.
    for (const Case& c : cases) EXPECT_EQ(utlDefaultGuestRamFor(c.total), c.guest) << c.total;
    EXPECT_EQ(utlGetDefaultGuestRamMb(), utlDefaultGuestRamFor(utlGetMachineRAM()));
}

TEST(UtlHost, Memory) {
    const int64_t total = utlGetMachineRAM();
    const int64_t available = utlGetAvailableRAM();
    EXPECT_GT(total, 0);
    EXPECT_GE(available, 0);
    EXPECT_LE(available, total);
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    // Bytes shifted right by 20 are whole MiB: 1048576 pages of 4096 bytes give 4096.
    EXPECT_EQ(total, static_cast<int64_t>((static_cast<uint64_t>(pages) * pageSize) >> 20));

    const std::string meminfo = "MemTotal:       16303044 kB\nMemFree:  1000 kB\nMemAvailable:    8151522 kB\n";
    // The file counts in kB, and the shift rounds down: 8151522 becomes 7960.
    EXPECT_EQ(utlMeminfoMb(meminfo, "MemAvailable"), 8151522 >> 10);
    EXPECT_EQ(utlMeminfoMb(meminfo, "MemTotal"), 16303044 >> 10);
    // The name must match up to the colon; "Mem" is only the start of all three keys. Unknown keys
    // and values that are not numbers give -1, which cannot be mistaken for an amount.
    EXPECT_EQ(utlMeminfoMb(meminfo, "Mem"), -1);
    EXPECT_EQ(utlMeminfoMb("MemAvailable: garbage\n", "MemAvailable"), -1);
    EXPECT_EQ(utlMeminfoMb("", "MemAvailable"), -1);
}

TEST(UtlHost, OsVersion) {
    struct Case {
        const char *release, *version, *current;
    } cases[] = {
        {"6.1.0-18-amd64", "6.1.0-18-amd64", "6.1"},
        {"5.15.153.1-microsoft-standard-WSL2", "5.15.153.1-microsoft-standard-WSL2", "5.15"},
        {"6.8", "6.8.0", "6.8"},
        {"6", "6.0.0", "6.0"},
        {"", "0.0.0", "0"},
        {"custom", "0.0.0", "0"},
    };
    // The version is filled up to three numbers and otherwise kept with its suffix; the current
    // version is cut to two. A release without a leading number gives "0.0.0" and "0".
    for (const Case& c : cases) {
        EXPECT_EQ(utlOsVersionFromRelease(c.release), c.version) << c.release;
        EXPECT_EQ(utlCurrentVersionFromRelease(c.release), c.current) << c.release;
    }
    struct utsname u {};
    ASSERT_EQ(uname(&u), 0);
    EXPECT_EQ(utlGetOsVersion(), utlOsVersionFromRelease(u.release));
    EXPECT_EQ(utlGetWindowsCurrentVersion(), utlCurrentVersionFromRelease(u.release));

    EXPECT_TRUE(utlIsWindows7From("0.0.7601", "6.1"));
    EXPECT_FALSE(utlIsWindows7From("10.0.7601", "6.1")) << "a major version means a later system";
    EXPECT_FALSE(utlIsWindows7From("0.0.9200", "6.2"));
    EXPECT_FALSE(utlIsWindows7From("6.1.0-18-amd64", "6.1")) << "a Linux 6.1 kernel is not Windows 7";
    EXPECT_FALSE(utlIsWindows7());
}

std::string cpuFlags() {
    std::ifstream in("/proc/cpuinfo");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("flags", 0) == 0) return line + " ";
    // Empty when /proc/cpuinfo has no such line, as on processors of other architectures; the
    // caller then skips the test. The space added above lets the last flag match a search such as
    // " ssse3 ".
    return {};
}

TEST(UtlHost, ProcessorAndHypervisorMatchTheKernelsView) {
    const std::string flags = cpuFlags();
    if (flags.empty()) GTEST_SKIP() << "no processor flags to compare with";
    EXPECT_EQ(utlIsSsse3Supported(), flags.find(" ssse3 ") != std::string::npos);
    const std::string vendor = utlGetHypervisorVendor();
    EXPECT_EQ(!vendor.empty(), flags.find(" hypervisor ") != std::string::npos) << vendor;
    // The vendor text comes from three 4-byte processor registers, so it has at most 12
    // characters. Shorter names are padded with zero bytes, which must not end up in the string.
    EXPECT_LE(vendor.size(), 12u);
    EXPECT_EQ(vendor.find('\0'), std::string::npos);
}

class UtlGpu : public testing::Test {
protected:
    // Builds one entry as in /sys/class/drm. A null id leaves its file out, and the driver is a
    // link whose target's name is the driver's name.
    void card(const std::string& name, const char* vendor, const char* device, const char* driver = nullptr) {
        const std::string dev = drm_ + "/" + name + "/device";
        if (vendor) writeFile(dev + "/vendor", vendor);
        if (device) writeFile(dev + "/device", device);
        fs::create_directories(dev);
        if (driver) {
            fs::create_directories(dir_.file("drivers/") + driver);
            fs::create_directory_symlink(dir_.file("drivers/") + driver, dev + "/driver");
        }
    }
    TempDir dir_;
    // Uses dir_, so it has to be declared after it. The folder itself does not exist until the
    // first call of card.
    std::string drm_ = dir_.file("drm");
};

TEST_F(UtlGpu, FirstHardwareAdapterInCardOrder) {
    card("card10", "0x10de\n", "0x2504\n", "nvidia");
    card("card0", nullptr, nullptr, "simpledrm");  // firmware frame buffer: no PCI ids
    card("card1", "0x1414\n", "0x008c\n");         // the basic render adapter
    card("card2", "0x8086\n", "0x3e92\n", "i915");
    card("card2-HDMI-A-1", "0x1002\n", "0x73bf\n");  // a connector, not a card
    writeFile(dir_.file("pci.ids"),
              "# list\n1002  Advanced Micro Devices\n\t73bf  Navi 21\n8086  Intel Corporation\n"
              "\t1234  Other\n\t\t1111 2222  Subsystem\n\t3e92  CoffeeLake-S GT2 [UHD Graphics 630]\n"
              "10de  NVIDIA Corporation\n");
    // card2 wins: card0 has no ids, card1 is skipped by its vendor, and card10 comes after card2
    // because the numbers are compared, not the text. The name lookup has to pass another device
    // and a subsystem line with two tabs before it finds 3e92.
    EXPECT_EQ(utlPrimaryGpuFromDrm(drm_, dir_.file("pci.ids")),
              "Intel Corporation CoffeeLake-S GT2 [UHD Graphics 630] (i915)");
    // Without a name list the ids themselves are shown, stripped of "0x" and the line end.
    EXPECT_EQ(utlPrimaryGpuFromDrm(drm_, ""), "PCI 8086:3e92 (i915)");
}

TEST_F(UtlGpu, NoHardwareAdapter) {
    EXPECT_EQ(utlPrimaryGpuFromDrm(drm_, ""), "") << "no DRM folder";
    card("card0", nullptr, nullptr);
    card("card1", "0x1414\n", "0x008c\n");
    EXPECT_EQ(utlPrimaryGpuFromDrm(drm_, ""), "");
    // The real query has a predictable result only on a machine without this folder.
    if (!fs::exists("/sys/class/drm")) {
        EXPECT_EQ(utlGetPrimaryGpu(), "");
    }
}

TEST(UtlHost, DirSize) {
    TempDir dir;
    EXPECT_EQ(utlGetDirSize(dir.path()), 0u);
    writeFile(dir.file("a"), std::string(1000, 'a'));
    writeFile(dir.file("sub/b"), std::string(234, 'b'));
    writeFile(dir.file("sub/deeper/c"), "");
    TempDir outside;
    writeFile(outside.file("big"), std::string(100000, 'x'));
    fs::create_symlink(outside.file("big"), dir.file("link-to-big"));
    fs::create_directory_symlink(outside.path(), dir.file("link-to-folder"));
    // 1000 + 234 + 0 bytes. Neither link is followed, or the 100000 bytes outside would be
    // counted, and the links add nothing of their own.
    EXPECT_EQ(utlGetDirSize(dir.path()), 1234u);
    EXPECT_THROW(utlGetDirSize(dir.file("missing")), fs::filesystem_error);
}

}  // namespace
