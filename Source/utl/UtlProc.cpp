// Processes and working sets, from /proc.
#include <malloc.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "utl/UtlDirs.h"
#include "utl/UtlWin.h"
#include "xpl/Xpl.h"

#ifndef MADV_PAGEOUT
#define MADV_PAGEOUT 21
#endif

namespace {

constexpr int kLogModule = XLOG_MODULE_UTL;

// The ids of the running processes; false when /proc cannot be listed.
bool listPids(std::vector<int>* pids) {
    std::error_code ec;
    std::filesystem::directory_iterator it("/proc", ec);
    if (ec) return false;
    for (const auto& e : it) {
        const std::string name = e.path().filename().string();
        char* end = nullptr;
        long pid = std::strtol(name.c_str(), &end, 10);
        if (*end == '\0' && pid > 0) pids->push_back(static_cast<int>(pid));
    }
    return true;
}

// The program file of a process, empty when it cannot be read (gone, or not ours).
std::string imagePath(int pid) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
    return ec ? std::string() : p.string();
}

int pidfdOpen(int pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }

// Resident bytes of a process (its working set), 0 when unknown.
int64_t workingSetBytes(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/statm");
    int64_t size = 0, resident = 0;
    if (!(in >> size >> resident)) return 0;
    return resident * sysconf(_SC_PAGESIZE);
}

// Asks the kernel to reclaim every page of the process's ordinary mappings;
// they fault back in when touched, as after emptying a working set.
void pageOut(int pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::vector<iovec> ranges;
    for (std::string line; std::getline(maps, line);) {
        unsigned long start = 0, end = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx", &start, &end) != 2) continue;
        if (line.find("[vvar") != std::string::npos || line.find("[vdso]") != std::string::npos ||
            line.find("[vsyscall]") != std::string::npos)
            continue;
        ranges.push_back({reinterpret_cast<void*>(start), end - start});
    }
    if (pid == getpid()) {
        for (const iovec& r : ranges) ::madvise(r.iov_base, r.iov_len, MADV_PAGEOUT);
        return;
    }
    int fd = pidfdOpen(pid);
    if (fd < 0) return;
    // One range at a time: a range the kernel refuses must not stop the others.
    for (const iovec& r : ranges) ::syscall(SYS_process_madvise, fd, &r, 1, MADV_PAGEOUT, 0);
    ::close(fd);
}

}  // namespace

int utlKillKvrtSvc() {
    std::vector<int> pids;
    if (!listPids(&pids)) {
        XLOGFE(kLogModule, "{} -> EnumProcesses: failed", "utlKillKvrtSvc");
        return -1;
    }
    for (int pid : pids) {
        const std::string path = imagePath(pid);
        if (path.empty()) continue;
        const std::string name = std::filesystem::path(path).filename().string();
        if (name.find("KvrtSVC") == std::string::npos) continue;
        // Through a pidfd, so that a recycled id is never hit.
        XprocHandle handle;
        handle.pid = pid;
        handle.pidfd = pidfdOpen(pid);
        if (handle.pidfd < 0) continue;  // it has just ended
        int rc = xprocKill(&handle, 0);
        ::close(handle.pidfd);
        if (rc != 0) {
            XLOGFE(kLogModule, "{} Unable To Kill KvrtSVC", "utlKillKvrtSvc");
            return -1;
        }
    }
    return 0;
}

int64_t utlTrimMemoryAllProcs() {
    const std::string installDir = utlGetInstallDir();
    std::vector<int> pids;
    if (!listPids(&pids)) {
        XLOGE(kLogModule, "utlTrimMemoryAllProcs-> EnumProcesses: failed");
        return 0;
    }
    // 64-bit sums: the product's processes together easily pass 2 GiB.
    int64_t before = 0, after = 0;
    for (int pid : pids) {
        const std::string path = imagePath(pid);
        if (path.empty() || path.find(installDir) == std::string::npos) continue;
        before += workingSetBytes(pid);
        XLOGI(kLogModule, "Trimming memory for process %d:%s", pid, path.c_str());
        if (pid == getpid()) malloc_trim(0);
        pageOut(pid);
        after += workingSetBytes(pid);
    }
    return before - after;
}

int utlTrimWorkingSet() {
    malloc_trim(0);
    pageOut(getpid());
    return 0;
}

namespace {
// A value set through the environment (the variable, or its glibc tunable) is the user's and is kept.
bool heapSettingFromEnvironment(const char* variable, const char* tunable) {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    return std::getenv(variable) != nullptr || (tunables != nullptr && std::strstr(tunables, tunable) != nullptr);
}
}  // namespace

void utlLimitHeapRetention() {
#ifdef __GLIBC__
    // Setting either stops glibc from raising both to the largest mapped block freed so far (up to 32 and
    // 64 MiB): a cloud reply of 16 MiB would leave every arena that later held a block of that order
    // keeping as much free. Blocks from 1 MiB are mapped and unmapped on their own, and free tops above
    // 1 MiB go back.
    constexpr int kLargeBlock = 1024 * 1024;
    if (!heapSettingFromEnvironment("MALLOC_MMAP_THRESHOLD_", "mmap_threshold")) mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    if (!heapSettingFromEnvironment("MALLOC_TRIM_THRESHOLD_", "trim_threshold")) mallopt(M_TRIM_THRESHOLD, kLargeBlock);
    // By default every new thread (pooled workers, a render thread per window) may get an arena of its
    // own, up to eight per core; each keeps the free blocks its threads left, pinned by a live one above
    // them, and the player's resident memory grows with every arena that reaches its peak, times every
    // player on the machine. A few shared arenas reuse those blocks (a click's latency stayed the same).
    if (!heapSettingFromEnvironment("MALLOC_ARENA_MAX", "arena_max")) mallopt(M_ARENA_MAX, 4);
#endif
}
