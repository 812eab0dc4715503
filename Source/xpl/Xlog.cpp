#include "xpl/Xlog.h"

#include <pthread.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <shared_mutex>
#include <thread>

#include "xpl/Xerr.h"
#include "xpl/Xfile.h"
#include "xpl/Xtime.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_XLOG;
constexpr int kLineMax = 4094;  // bytes of one line, newline included
constexpr int64_t kDefaultMaxBytes = 0x9FFFFF;
constexpr int64_t kDefaultPeriodMs = 10 * 60 * 1000;

constexpr const char* kTags[XLOG_MODULE_COUNT] = {
#define XLOG_TAG_ENTRY(tag) #tag,
    XLOG_MODULE_LIST(XLOG_TAG_ENTRY)
#undef XLOG_TAG_ENTRY
};

struct XlogModuleEntry {
    std::atomic<int> level{XLOG_LEVEL_E};
    const char* tag = nullptr;
};

struct XlogGlobal {
    // Guarded by `lock`: writers hold it shared while they build and write a line.
    XfileHandle file = XFILE_INVALID;
    std::string path;  // empty: standard output
    std::string tag;
    std::shared_mutex lock;

    char offset[8] = "-0000";  // fixed by xlogLibInit, read without the lock
    const char* letters[XLOG_LEVEL_COUNT] = {"E", "W", "I", "D", "V"};
    XlogModuleEntry modules[XLOG_MODULE_COUNT];
    std::atomic<bool> prefixFile{false}, prefixFunction{false}, prefixLine{false};
    XlogLogger logger{xlogIsEnabled, xlogWrite};
    std::atomic<int64_t (*)()> clock{nullptr};

    // Rotation. `rotateMutex` serialises checks against each other and against
    // xlogSetFile; `limitsMutex` guards the limits and wakes the thread.
    std::mutex rotateMutex;
    bool reopenFailed = false;
    std::mutex limitsMutex;
    std::condition_variable limitsChanged;
    int64_t maxBytes = kDefaultMaxBytes;
    int64_t periodMs = kDefaultPeriodMs;
    uint64_t limitsVersion = 0;
};

// Created on first use (static initialisers of other units may log) and never
// freed, so that threads still logging at exit never meet a destroyed record.
XlogGlobal& xlog() {
    static XlogGlobal* g = [] {
        auto* s = new XlogGlobal;
        for (int i = 0; i < XLOG_MODULE_COUNT; ++i) s->modules[i].tag = kTags[i];
        return s;
    }();
    return *g;
}

const char* baseName(const char* path) {
    if (path == nullptr) return "";
    const char* name = path;
    for (const char* p = path; *p; ++p)
        if (*p == '/' || *p == '\\') name = p + 1;
    return name;
}

std::atomic<unsigned> s_forkGeneration{0};

struct ThreadIds {
    unsigned generation = UINT_MAX;
    int pid = 0;
    char tid[16] = {};
};

const ThreadIds& threadIds() {
    static std::once_flag atforkOnce;
    std::call_once(atforkOnce, [] { pthread_atfork(nullptr, nullptr, [] { s_forkGeneration.fetch_add(1); }); });
    thread_local ThreadIds ids;
    unsigned gen = s_forkGeneration.load(std::memory_order_relaxed);
    if (ids.generation != gen) {
        ids.generation = gen;
        ids.pid = static_cast<int>(::getpid());
        std::snprintf(ids.tid, sizeof ids.tid, "%ld", static_cast<long>(::syscall(SYS_gettid)));
    }
    return ids;
}

// The local wall clock as xtimeNow counts it, with the calendar conversion done
// once a second per thread.
int64_t lineClock() {
    if (auto c = xlog().clock.load(std::memory_order_relaxed)) return c();
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    thread_local time_t cachedUtc = -1;
    thread_local int64_t cachedLocal = 0;
    if (tv.tv_sec != cachedUtc) {
        struct tm local;
        localtime_r(&tv.tv_sec, &local);
        cachedLocal = static_cast<int64_t>(timegm(&local));
        cachedUtc = tv.tv_sec;
    }
    return cachedLocal * 1000000 + (tv.tv_usec / 1000) * 1000;
}

int formatTime(char* buffer, size_t size) {
    int64_t now = lineClock();
    thread_local int64_t cachedSec = INT64_MIN;
    thread_local char cachedText[32];
    int64_t sec = now / 1000000;
    if (sec != cachedSec) {
        xtimeFormat(cachedText, sizeof cachedText, "%Y-%m-%d %H:%M:%S", now);
        cachedSec = sec;
    }
    return xstrPrintf(buffer, size, "%s.%03d%s", cachedText, static_cast<int>((now % 1000000) / 1000), xlog().offset);
}

void computeOffset(XlogGlobal& g) {
    int64_t now = xtimeNow();
    int64_t utc = xtimeLocalToUtc(now);
    char text[16] = {};
    if (now - utc > 0)
        xtimeFormat(text, sizeof text, "+%H%M", now - utc);
    else
        xtimeFormat(text, sizeof text, "-%H%M", utc - now);
    std::memcpy(g.offset, text, sizeof g.offset - 1);
    g.offset[sizeof g.offset - 1] = '\0';
}

void rotationThread() {
    XlogGlobal& g = xlog();
    for (;;) {
        xlogRotationCheck();
        // A change of the limits restarts the wait with the new period; the next
        // check still comes only when a whole period has passed.
        std::unique_lock<std::mutex> lk(g.limitsMutex);
        for (;;) {
            uint64_t version = g.limitsVersion;
            if (!g.limitsChanged.wait_for(lk, std::chrono::milliseconds(g.periodMs),
                                          [&] { return g.limitsVersion != version; }))
                break;
        }
    }
}

}  // namespace

int xlogLibInit(const XlogLogger* logger, const std::string& logPath) {
    XlogGlobal& g = xlog();
    if (logger != nullptr) {
        g.logger = *logger;
        XLOGD(kLogModule, "xlog inited using logger");
        return 0;
    }
    if (!logPath.empty()) {
        XfileHandle h = XFILE_INVALID;
        int rc = xfileOpen(&h, logPath, XFILE_MODE_APPEND);
        if (rc != 0) return rc;
        XfileHandle old;
        {
            std::unique_lock<std::shared_mutex> lk(g.lock);
            old = g.file;
            g.file = h;
            g.path = logPath;
        }
        if (old != XFILE_INVALID) xfileClose(&old);
    }
    for (int i = 0; i < XLOG_MODULE_COUNT; ++i) g.modules[i].level.store(XLOG_LEVEL_I, std::memory_order_relaxed);
    xlogSetLevels("*:I XMEM:D");
    computeOffset(g);
    XLOGD(kLogModule, "xlog lib init done.");
    return 0;
}

const XlogLogger* xlogGetLogger() { return &xlog().logger; }

int xlogIsEnabled(int module, int level) {
    if (static_cast<unsigned>(module) >= XLOG_MODULE_COUNT) return 0;
    return xlog().modules[module].level.load(std::memory_order_relaxed) >= level;
}

int xlogWrite(int level, int module, const char* sourcePath, const char* function, int line, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = xlogVWrite(level, module, sourcePath, function, line, format, args);
    va_end(args);
    return n;
}

int xlogVWrite(int level, int module, const char* sourcePath, const char* function, int line, const char* format,
               va_list args) {
    XlogGlobal& g = xlog();
    if (static_cast<unsigned>(level) >= XLOG_LEVEL_COUNT) level = XLOG_LEVEL_E;
    const char* moduleTag = static_cast<unsigned>(module) < XLOG_MODULE_COUNT ? g.modules[module].tag : "?";
    const ThreadIds& ids = threadIds();
    char timeText[64];
    formatTime(timeText, sizeof timeText);

    char buf[4096];
    std::shared_lock<std::shared_mutex> lk(g.lock);
    int used = xstrPrintf(buf, kLineMax, "%s %-5d %-5s %-6s %s %-1s: ", timeText, ids.pid, ids.tid, moduleTag,
                          g.tag.c_str(), g.letters[level]);
    if (used < 0) used = kLineMax;
    auto addPrefix = [&](const char* fmt, auto value) {
        if (used >= kLineMax) return;
        int n = xstrPrintf(buf + used, static_cast<size_t>(kLineMax - used), fmt, value);
        used = n < 0 ? kLineMax : used + n;
    };
    if (g.prefixFile.load(std::memory_order_relaxed)) addPrefix("%s ", baseName(sourcePath));
    if (g.prefixFunction.load(std::memory_order_relaxed)) addPrefix("%s ", function != nullptr ? function : "");
    if (g.prefixLine.load(std::memory_order_relaxed)) addPrefix("%d | ", line);
    if (used >= kLineMax) {
        used = kLineMax - 1;
    } else {
        int n = xstrVPrintf(buf + used, static_cast<size_t>(kLineMax - used), format, args);
        used = (n < 0 || used + n >= kLineMax) ? kLineMax - 1 : used + n;
    }
    if (used == 0 || buf[used - 1] != '\n') buf[used++] = '\n';
    buf[used] = '\0';

    // One write per line: with the file in append mode a line never interleaves
    // with another thread's, and never straddles a rotation.
    int fd = g.path.empty() ? STDOUT_FILENO : g.file;
    ssize_t written;
    do {
        written = ::write(fd, buf, static_cast<size_t>(used));
    } while (written < 0 && errno == EINTR);
    return written < 0 ? 0 : static_cast<int>(written);
}

int xlogSetLevels(const std::string& levels) {
    XlogGlobal& g = xlog();
    XLOGD(kLogModule, "Change log levels with: %s", levels.c_str());
    for (const std::string& item : xstrSplit(levels, " ")) {
        std::vector<std::string> parts = xstrSplit(item, ":");
        if (parts.size() != 2) return XERR_INVAL;
        int level = -1;
        for (int i = 0; i < XLOG_LEVEL_COUNT; ++i) {
            if (!parts[1].empty() && parts[1][0] == g.letters[i][0]) {
                level = i;
                break;
            }
        }
        if (level < 0) return XERR_INVAL;
        for (XlogModuleEntry& m : g.modules)
            if (parts[0] == "*" || parts[0] == m.tag) m.level.store(level, std::memory_order_relaxed);
    }
    return 0;
}

void xlogSetTag(const std::string& tag) {
    XlogGlobal& g = xlog();
    std::unique_lock<std::shared_mutex> lk(g.lock);
    g.tag = tag;
}

int xlogSetFile(const std::string& path) {
    if (path.empty()) return 0;
    XlogGlobal& g = xlog();
    std::lock_guard<std::mutex> rotate(g.rotateMutex);
    XfileHandle h = XFILE_INVALID;
    int rc = xfileOpen(&h, path, XFILE_MODE_APPEND);
    if (rc != 0) return rc;
    XfileHandle old;
    {
        std::unique_lock<std::shared_mutex> lk(g.lock);
        old = g.file;
        g.file = h;
        g.path = path;
    }
    g.reopenFailed = false;
    if (old != XFILE_INVALID) xfileClose(&old);
    return 0;
}

void xlogSetPrefixFlags(bool file, bool function, bool line) {
    XlogGlobal& g = xlog();
    g.prefixFile.store(file);
    g.prefixFunction.store(function);
    g.prefixLine.store(line);
}

int xlogFormatTimestamp(char* buffer, int size) {
    if (size <= 0) return -1;
    return formatTime(buffer, static_cast<size_t>(size));
}

void xlogRotationThreadInit() { std::thread(rotationThread).detach(); }

int xlogGetLevel(int module) {
    if (static_cast<unsigned>(module) >= XLOG_MODULE_COUNT) return -1;
    return xlog().modules[module].level.load(std::memory_order_relaxed);
}

const char* xlogModuleTag(int module) {
    return static_cast<unsigned>(module) < XLOG_MODULE_COUNT ? kTags[module] : nullptr;
}

const char* xlogLevelLetter(int level) {
    return static_cast<unsigned>(level) < XLOG_LEVEL_COUNT ? xlog().letters[level] : nullptr;
}

void xlogSetRotationLimits(int64_t maxBytes, int64_t periodMs) {
    XlogGlobal& g = xlog();
    {
        std::lock_guard<std::mutex> lk(g.limitsMutex);
        g.maxBytes = maxBytes;
        g.periodMs = periodMs > 0 ? periodMs : 1;
        ++g.limitsVersion;
    }
    g.limitsChanged.notify_all();
}

bool xlogRotationCheck() {
    XlogGlobal& g = xlog();
    std::lock_guard<std::mutex> rotate(g.rotateMutex);
    std::string path;
    {
        std::shared_lock<std::shared_mutex> lk(g.lock);
        path = g.path;
    }
    if (path.empty()) return false;
    int64_t maxBytes;
    {
        std::lock_guard<std::mutex> lk(g.limitsMutex);
        maxBytes = g.maxBytes;
    }

    if (!g.reopenFailed) {
        int64_t size = 0;
        if (xfileGetSize(path, &size) != 0) size = 0;
        if (size <= maxBytes) return false;
        xfileMove(path + ".1", path + ".2");
        xfileMove(path, path + ".1");
    }

    XfileHandle fresh = XFILE_INVALID;
    int rc = xfileOpen(&fresh, path, XFILE_MODE_APPEND);
    if (rc != 0) {
        // The old descriptor still writes (now into the .1 file): keep it, say so
        // once, and try again at the next check.
        if (!g.reopenFailed)
            XLOGE(kLogModule, "cannot reopen %s after rotation, err = %d [%s]; logging goes on in %s.1", path.c_str(),
                  rc, xerrToString(rc).c_str(), path.c_str());
        g.reopenFailed = true;
        return false;
    }
    bool recovered = g.reopenFailed;
    g.reopenFailed = false;
    XfileHandle old;
    {
        std::unique_lock<std::shared_mutex> lk(g.lock);
        old = g.file;
        g.file = fresh;
    }
    if (old != XFILE_INVALID) {
        rc = xfileClose(&old);
        if (rc != 0) XLOGE(kLogModule, "xfileClose failed, err = %d [%s]", rc, xerrToString(rc).c_str());
    }
    if (recovered) XLOGI(kLogModule, "log file %s reopened", path.c_str());
    return !recovered;
}

void xlogSetClock(int64_t (*now)()) { xlog().clock.store(now); }

std::string xlogOffsetText() { return xlog().offset; }
