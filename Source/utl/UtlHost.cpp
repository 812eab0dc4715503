/*
 * Answers questions about the host from uname, sysinfo, CPUID, /proc and /sys. The version, guest
 * memory and adapter queries fetch a raw text, number or path and hand it to a pure function from
 * UtlHostInt.h, which works just as well on made-up input. The version texts are kept for the life
 * of the process, while memory, adapter and folder size are read anew on each call. Failed queries
 * come back as an empty, zero, false or fallback value, but utlGetDirSize throws.
 */
#include "utl/UtlHost.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#define UTL_HAVE_CPUID 1
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>
#include <vector>

#include "utl/UtlHostInt.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLogModule = XLOG_MODULE_UTL;
// Stands in for both total and available memory when sysinfo fails; utlDefaultGuestRamFor turns it
// into 1200 MiB for the guest.
constexpr int64_t kRamFallbackMb = 4096;

// Empty on failure, which splitRelease turns into 0, 0 and "0".
std::string kernelRelease() {
    struct utsname u {};
    if (uname(&u) != 0) return {};
    return u.release;
}

// Leading decimal digits of `text`, or -1 when it has none.
long leadingNumber(const std::string& text) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return -1;
    return std::strtol(text.c_str(), nullptr, 10);
}

struct ReleaseParts {
    long major = 0, minor = 0;
    bool hasMajor = false;
    std::string build = "0";
};

// "6.1.0-18-amd64" gives major 6, minor 1 and build "0-18-amd64": the build is all the text after
// the second dot, not just its digits. A part that doesn't start with a digit keeps its default.
ReleaseParts splitRelease(const std::string& release) {
    ReleaseParts p;
    size_t dot1 = release.find('.');
    // Without a dot, dot1 is npos and substr takes the whole text, so "6" still gives a major
    // number.
    long major = leadingNumber(release.substr(0, dot1));
    if (major >= 0) {
        p.major = major;
        p.hasMajor = true;
    }
    if (dot1 == std::string::npos) return p;
    size_t dot2 = release.find('.', dot1 + 1);
    long minor =
        leadingNumber(release.substr(dot1 + 1, dot2 == std::string::npos ? std::string::npos : dot2 - dot1 - 1));
    if (minor >= 0) p.minor = minor;
    if (dot2 != std::string::npos && dot2 + 1 < release.size()) p.build = release.substr(dot2 + 1);
    return p;
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string firstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

unsigned long hexId(const std::string& text) {
    if (text.empty()) return 0;
    return std::strtoul(text.c_str(), nullptr, 16);
}

// "Vendor Device" from a pci.ids list; empty when the ids are not listed.
std::string pciName(const std::string& pciIdsPath, unsigned long vendor, unsigned long device) {
    if (pciIdsPath.empty()) return {};
    std::ifstream in(pciIdsPath);
    char v[24], d[24];
    // The list writes ids as four lower-case hex digits, so the numbers are padded the same way to
    // be compared as text.
    std::snprintf(v, sizeof v, "%04lx", vendor);
    std::snprintf(d, sizeof d, "%04lx", device);
    std::string vendorName;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (line[0] != '\t') {
            if (!vendorName.empty()) break;  // past our vendor's devices
            // A vendor line is "vvvv", two blanks, then the name, hence offset 6; a device line
            // has a tab in front, hence 7 below.
            if (line.compare(0, 4, v) == 0 && line.size() > 6) vendorName = line.substr(6);
            continue;
        }
        // A second tab marks a subsystem line, whose ids must not be taken for a device.
        if (!vendorName.empty() && line.size() > 7 && line[1] != '\t' && line.compare(1, 4, d) == 0)
            return vendorName + " " + line.substr(7);
    }
    // Reached for a device that is not listed: the vendor's name alone, or empty when the vendor
    // is unknown too.
    return vendorName;
}

}  // namespace

int utlDefaultGuestRamFor(int64_t totalMb) {
    const int32_t t = static_cast<int32_t>(totalMb);
    // Each bound belongs to the next step up: 8191 gives 1800, 8192 gives 2048. The kernel reports
    // somewhat less than the installed memory, so a host with 8 GiB fitted usually lands on 1800.
    if (t < 3072) return 600;
    if (t < 4096) return 900;
    if (t < 5120) return 1200;
    if (t < 6144) return 1500;
    if (t < 8192) return 1800;
    return 2048;
}

std::string utlOsVersionFromRelease(const std::string& release) {
    ReleaseParts p = splitRelease(release);
    return std::to_string(p.major) + "." + std::to_string(p.minor) + "." + p.build;
}

std::string utlCurrentVersionFromRelease(const std::string& release) {
    ReleaseParts p = splitRelease(release);
    // Unlike the full version, an unreadable release gives a bare "0" here, not "0.0".
    if (!p.hasMajor) return "0";
    return std::to_string(p.major) + "." + std::to_string(p.minor);
}

bool utlIsWindows7From(const std::string& osVersion, const std::string& currentVersion) {
    std::vector<std::string> parts = xstrSplit(osVersion, ".");
    // The major number must be "0" as well, so that a Linux 6.1 kernel is not taken for Windows 7:
    // "6.1.0-18-amd64" yields "6.1" but its first part is "6".
    return !parts.empty() && parts[0] == "0" && currentVersion == "6.1";
}

int64_t utlMeminfoMb(const std::string& meminfo, const std::string& key) {
    std::istringstream in(meminfo);
    // The colon makes the key match as a whole, so "MemFree" can't match a longer key that starts
    // the same way.
    const std::string prefix = key + ":";
    for (std::string line; std::getline(in, line);) {
        if (line.compare(0, prefix.size(), prefix) != 0) continue;
        const char* p = line.c_str() + prefix.size();
        char* end = nullptr;
        long long kb = std::strtoll(p, &end, 10);
        // No digits after the key, or a negative number, counts as absent.
        if (end == p || kb < 0) return -1;
        // From kB to MiB, rounded down: 16303428 kB gives 15921.
        return kb >> 10;
    }
    return -1;
}

std::string utlPrimaryGpuFromDrm(const std::string& drmClassDir, const std::string& pciIdsPath) {
    std::error_code ec;
    if (!fs::is_directory(drmClassDir, ec)) return {};  // no display driver at all
    try {
        std::vector<std::pair<long, fs::path>> cards;
        for (const fs::directory_entry& e : fs::directory_iterator(drmClassDir)) {
            const std::string name = e.path().filename().string();
            // Only "card" followed by digits alone is an adapter; connectors such as
            // "card0-HDMI-A-1" sit in the same folder and are left out.
            if (name.size() > 4 && name.compare(0, 4, "card") == 0 &&
                std::all_of(name.begin() + 4, name.end(), [](char c) { return c >= '0' && c <= '9'; }))
                cards.emplace_back(std::strtol(name.c_str() + 4, nullptr, 10), e.path());
        }
        // Directory order is arbitrary. Sorting by the number, not the name, puts card2 before
        // card10 and makes the lowest usable card the primary one.
        std::sort(cards.begin(), cards.end());
        for (const auto& [index, card] : cards) {
            const fs::path dev = card / "device";
            // A card without PCI ids is a software or firmware frame buffer.
            const unsigned long vendor = hexId(firstLine((dev / "vendor").string()));
            const unsigned long device = hexId(firstLine((dev / "device").string()));
            if (vendor == 0) continue;
            if (vendor == 0x1414 && device == 0x8C) continue;  // Microsoft's basic render adapter
            std::string name = pciName(pciIdsPath, vendor, device);
            // Without a list, or with a vendor it doesn't name, the raw ids still tell adapters
            // apart.
            if (name.empty()) {
                char ids[32];
                std::snprintf(ids, sizeof ids, "PCI %04lx:%04lx", vendor, device);
                name = ids;
            }
            std::error_code linkEc;
            // The link's last path component is the name of the bound kernel driver, e.g. "i915";
            // a card without a driver just gets no suffix.
            fs::path driver = fs::read_symlink(dev / "driver", linkEc);
            if (!linkEc) name += " (" + driver.filename().string() + ")";
            return name;
        }
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "Error in fetching primary gpu: {}", e.what());
    }
    return {};
}

std::string utlGetOsVersion() {
    // Initialised on the first call, and by one thread only even when several arrive together.
    static const std::string version = utlOsVersionFromRelease(kernelRelease());
    return version;
}

std::string utlGetWindowsCurrentVersion() {
    static const std::string version = utlCurrentVersionFromRelease(kernelRelease());
    return version;
}

bool utlIsWindows7() { return utlIsWindows7From(utlGetOsVersion(), utlGetWindowsCurrentVersion()); }

bool utlIsSsse3Supported() {
#ifdef UTL_HAVE_CPUID
    unsigned a = 0, b = 0, c = 0, d = 0;
    // Leaf 0 returns the highest basic leaf in a; leaf 1 may be read only if that is at least 1.
    if (!__get_cpuid(0, &a, &b, &c, &d) || a == 0) return false;
    __cpuid(1, a, b, c, d);
    // Bit 9 of ECX in leaf 1 is the SSSE3 flag.
    return (c & (1u << 9)) != 0;
#else
    return false;
#endif
}

std::string utlGetHypervisorVendor() {
#ifdef UTL_HAVE_CPUID
    unsigned a = 0, b = 0, c = 0, d = 0;
    // Bit 31 of ECX is set by hypervisors and clear on bare hardware, where leaf 0x40000000 has no
    // defined meaning.
    if (!__get_cpuid(1, &a, &b, &c, &d) || (c & (1u << 31)) == 0) return {};
    // The unchecked macro is needed: __get_cpuid would compare this leaf with the highest basic
    // one and refuse it.
    __cpuid(0x40000000, a, b, c, d);
    // Twelve signature bytes from EBX, ECX and EDX in that order, plus a terminator. Shorter
    // signatures are padded with zeros, so KVM's comes back as nine characters.
    char sig[13] = {};
    std::memcpy(sig, &b, 4);
    std::memcpy(sig + 4, &c, 4);
    std::memcpy(sig + 8, &d, 4);
    return sig;
#else
    return {};
#endif
}

int64_t utlGetMachineRAM() {
    struct sysinfo info {};
    if (sysinfo(&info) != 0) return kRamFallbackMb;
    // totalram counts units of mem_unit bytes; widening before the multiplication keeps large
    // sizes from overflowing where long has 32 bits.
    return static_cast<int64_t>((static_cast<uint64_t>(info.totalram) * info.mem_unit) >> 20);
}

int64_t utlGetAvailableRAM() {
    // Free memory alone leaves out the page cache the kernel gives back on demand.
    int64_t mb = utlMeminfoMb(readText("/proc/meminfo"), "MemAvailable");
    // -1 means the kernel has no such line; the sum below is then a lower estimate, since it
    // leaves out the page cache.
    if (mb >= 0) return mb;
    struct sysinfo info {};
    if (sysinfo(&info) != 0) return kRamFallbackMb;
    return static_cast<int64_t>((static_cast<uint64_t>(info.freeram + info.bufferram) * info.mem_unit) >> 20);
}

int utlGetDefaultGuestRamMb() { return utlDefaultGuestRamFor(utlGetMachineRAM()); }

std::string utlGetPrimaryGpu() {
    std::string ids;
    // The first list that exists wins; with neither, the adapter is described by its ids.
    for (const char* p : {"/usr/share/misc/pci.ids", "/usr/share/hwdata/pci.ids"}) {
        std::error_code ec;
        if (fs::exists(p, ec)) {
            ids = p;
            break;
        }
    }
    return utlPrimaryGpuFromDrm("/sys/class/drm", ids);
}

uint64_t utlGetDirSize(const fs::path& folder) {
    uint64_t total = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file() && !e.is_symlink()) total += e.file_size();
    return total;
}

// The kernel lists "vmx" or "svm" only when the firmware left virtualisation on.
bool utlIsVirtualizationFirmwareEnabled() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        // The first processor's flags line decides for the whole machine.
        if (line.rfind("flags", 0) != 0) continue;
        std::istringstream flags(line.substr(line.find(':') + 1));
        std::string flag;
        // Reading word by word keeps a longer flag that merely contains "svm" or "vmx" from
        // matching.
        while (flags >> flag)
            if (flag == "vmx" || flag == "svm") return true;
        return false;
    }
    return false;
}
