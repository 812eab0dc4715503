#include "xpl/Xlog.h"

#include <pthread.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <iterator>
#include <mutex>
#include <new>
#include <shared_mutex>
#include <thread>

#include "xpl/Xerr.h"
#include "xpl/Xfile.h"
#include "xpl/XlogQueue.h"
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
    // The tag text again, for a copy of fixed size into the line (empty when it does not fit).
    char shortTag[64] = {};
    int shortTagLength = 0;
    std::shared_mutex lock;
    // Counts changes of the tag, so that a thread keeps its own copy and reads the record without
    // the lock while the count stays.
    std::atomic<uint64_t> tagVersion{0};

    char offset[8] = "-0000";  // fixed by xlogLibInit, read without the lock
    const char* letters[XLOG_LEVEL_COUNT] = {"E", "W", "I", "D", "V"};
    XlogModuleEntry modules[XLOG_MODULE_COUNT];
    std::atomic<bool> prefixFile{false}, prefixFunction{false}, prefixLine{false};
    std::atomic<int64_t (*)()> clock{nullptr};
    char paddedTags[XLOG_MODULE_COUNT][16] = {};  // "%-6s " of each tag
    int paddedLengths[XLOG_MODULE_COUNT] = {};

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
        for (int i = 0; i < XLOG_MODULE_COUNT; ++i) {
            s->modules[i].tag = kTags[i];
            s->paddedLengths[i] = std::snprintf(s->paddedTags[i], sizeof s->paddedTags[i], "%-6s ", kTags[i]);
        }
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

// The calling thread's "%-5d %-5s " (process id, thread id), rendered once per thread and fork.
struct ThreadIds {
    unsigned generation = UINT_MAX;
    int pid = 0;
    int textLength = 0;
    char text[48] = {};
};

const ThreadIds& threadIds() {
    thread_local ThreadIds ids;
    unsigned gen = s_forkGeneration.load(std::memory_order_relaxed);
    if (ids.generation != gen) {
        static std::once_flag atforkOnce;
        std::call_once(atforkOnce, [] { pthread_atfork(nullptr, nullptr, [] { s_forkGeneration.fetch_add(1); }); });
        ids.generation = gen;
        ids.pid = static_cast<int>(::getpid());
        char tid[16];
        std::snprintf(tid, sizeof tid, "%ld", static_cast<long>(::syscall(SYS_gettid)));
        ids.textLength = std::snprintf(ids.text, sizeof ids.text, "%-5d %-5s ", ids.pid, tid);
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

// Field 1 of a line ("%s.%03d%s" of the second, the milliseconds and the offset) into `out`
// (at least 64 bytes); gives its length.
int formatTime(char* out) {
    int64_t now = lineClock();
    thread_local int64_t cachedSec = INT64_MIN;
    thread_local char cachedText[32];
    thread_local int cachedLength = 0;
    int64_t sec = now / 1000000;
    if (sec != cachedSec) {
        xtimeFormat(cachedText, sizeof cachedText, "%Y-%m-%d %H:%M:%S", now);
        cachedLength = static_cast<int>(std::strlen(cachedText));
        cachedSec = sec;
    }
    int ms = static_cast<int>((now % 1000000) / 1000);
    if (ms < 0) ms = -ms;                             // a clock before 1970
    std::memcpy(out, cachedText, sizeof cachedText);  // a fixed size: no per-byte copy
    int n = cachedLength;
    out[n++] = '.';
    out[n++] = static_cast<char>('0' + ms / 100 % 10);
    out[n++] = static_cast<char>('0' + ms / 10 % 10);
    out[n++] = static_cast<char>('0' + ms % 10);
    const char* offset = xlog().offset;
    for (int i = 0; offset[i] != '\0' && i < 7; ++i) out[n++] = offset[i];
    out[n] = '\0';
    return n;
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

constexpr int kNotPlain = INT_MIN;

// The formats most lines use (%s, %d, %i, %u, %c and %% with the l, ll and z sizes; no flags, width or
// precision) without the general formatter, which costs a line as much as all the rest of it. Writes
// at most `room - 1` bytes and gives what vsnprintf would give, or kNotPlain when the format asks for
// more (`args` then consumed in part: the caller formats again from its own copy).
int formatPlain(char* out, int room, const char* format, va_list args) {
    int n = 0;
    auto put = [&](const char* text, size_t size) {
        if (n < room - 1) {
            size_t fit = std::min(size, static_cast<size_t>(room - 1 - n));
            std::memcpy(out + n, text, fit);
        }
        n += static_cast<int>(size);
    };
    auto putUnsigned = [&](unsigned long long v, bool negative) {
        char digits[24];
        int at = sizeof digits;
        do {
            digits[--at] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v != 0);
        if (negative) digits[--at] = '-';
        put(digits + at, sizeof digits - static_cast<size_t>(at));
    };
    auto putSigned = [&](long long v) {
        putUnsigned(v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v), v < 0);
    };
    const char* plain = format;
    for (const char* f = std::strchr(format, '%'); f != nullptr; f = std::strchr(f + 1, '%')) {
        put(plain, static_cast<size_t>(f - plain));
        const char* c = f + 1;
        int size = 0;  // 1: l, 2: ll, 3: z
        if (*c == 'l') {
            size = c[1] == 'l' ? 2 : 1;
            c += size;
        } else if (*c == 'z') {
            size = 3;
            ++c;
        }
        if (size != 0 && *c != 'u' && *c != 'd' && *c != 'i') return kNotPlain;  // %ls, %lc, %l%: not plain
        switch (*c) {
            case '%': put("%", 1); break;
            case 's': {
                const char* text = va_arg(args, const char*);
                if (text == nullptr) text = "(null)";
                put(text, std::strlen(text));
                break;
            }
            case 'c': {
                char ch = static_cast<char>(va_arg(args, int));
                put(&ch, 1);
                break;
            }
            case 'u':
                if (size == 0)
                    putUnsigned(va_arg(args, unsigned), false);
                else if (size == 1)
                    putUnsigned(va_arg(args, unsigned long), false);
                else if (size == 2)
                    putUnsigned(va_arg(args, unsigned long long), false);
                else
                    putUnsigned(va_arg(args, size_t), false);
                break;
            case 'd':
            case 'i':
                if (size == 0)
                    putSigned(va_arg(args, int));
                else if (size == 1)
                    putSigned(va_arg(args, long));
                else if (size == 2)
                    putSigned(va_arg(args, long long));
                else
                    putSigned(va_arg(args, ssize_t));
                break;
            default: return kNotPlain;
        }
        f = c;
        plain = f + 1;
    }
    put(plain, std::strlen(plain));
    if (room > 0) out[std::min(n, room - 1)] = '\0';
    return n;
}

// The tag as a line copies it: 64 bytes of which `length` are the text; -1 when the tag is longer
// (the line then reads the record's text under its lock).
struct LineTag {
    const char* text;
    int length;
};

LineTag recordTag(const XlogGlobal& g) { return {g.shortTag, g.shortTagLength}; }

// The calling thread's copy of the record's tag, taken again when the tag changed.
LineTag threadTag() {
    XlogGlobal& g = xlog();
    thread_local uint64_t version = UINT64_MAX;
    thread_local char text[sizeof XlogGlobal::shortTag];
    thread_local int length = -1;
    uint64_t now = g.tagVersion.load(std::memory_order_acquire);
    if (now != version) {
        std::shared_lock<std::shared_mutex> lk(g.lock);
        std::memcpy(text, g.shortTag, sizeof text);
        length = g.shortTagLength;
        version = g.tagVersion.load(std::memory_order_relaxed);
    }
    return {text, length};
}

// Builds one line into `buf` (4096 bytes) and gives its length, newline included; `message(out, room)`
// writes the message as vsnprintf does and gives its whole length. A tag of length -1 is read from
// the record: the caller then holds its lock shared.
template <typename Message>
int buildLine(char* buf, LineTag tag, int level, int module, const char* sourcePath, const char* function, int line,
              Message&& message) {
    XlogGlobal& g = xlog();
    if (static_cast<unsigned>(level) >= XLOG_LEVEL_COUNT) level = XLOG_LEVEL_E;
    static const char kUnknownTag[16] = "?      ";
    const char* paddedTag = static_cast<unsigned>(module) < XLOG_MODULE_COUNT ? g.paddedTags[module] : kUnknownTag;
    const ThreadIds& ids = threadIds();

    // The header "%s %-5d %-5s %-6s %s %-1s: ", put together from its parts: a text longer than
    // the line keeps its first kLineMax bytes, as the bounded formatter does.
    int used = 0;
    if (tag.length >= 0) {
        // Every part has a known upper size, far below the line's: copies of fixed size.
        used = formatTime(buf);
        buf[used++] = ' ';
        std::memcpy(buf + used, ids.text, sizeof ids.text);
        used += ids.textLength;
        std::memcpy(buf + used, paddedTag, 16);
        used += static_cast<unsigned>(module) < XLOG_MODULE_COUNT ? g.paddedLengths[module] : 7;
        std::memcpy(buf + used, tag.text, sizeof g.shortTag);
        used += tag.length;
        buf[used++] = ' ';
        buf[used++] = g.letters[level][0];
        buf[used++] = ':';
        buf[used++] = ' ';
    } else {
        auto add = [&](const char* text, size_t n) {
            if (used >= kLineMax) return;
            size_t room = static_cast<size_t>(kLineMax - used);
            if (n > room) n = room;
            std::memcpy(buf + used, text, n);
            used += static_cast<int>(n);
        };
        char timeText[64];
        add(timeText, static_cast<size_t>(formatTime(timeText)));
        add(" ", 1);
        add(ids.text, static_cast<size_t>(ids.textLength));
        add(paddedTag, std::strlen(paddedTag));
        add(g.tag.data(), g.tag.size());
        add(" ", 1);
        add(g.letters[level], 1);
        add(": ", 2);
    }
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
        // Cut to the room left: the line then holds kLineMax - 1 bytes and its newline. A message
        // formatted before the call ("%s") is copied as it is.
        int room = kLineMax - used;
        int n = message(buf + used, room);
        if (n >= room)
            used = kLineMax - 1;
        else if (n > 0)
            used += n;
    }
    if (used == 0 || buf[used - 1] != '\n') buf[used++] = '\n';
    buf[used] = '\0';
    return used;
}

int formatLine(char* buf, LineTag tag, int level, int module, const char* sourcePath, const char* function, int line,
               const char* format, va_list args) {
    return buildLine(buf, tag, level, module, sourcePath, function, line, [&](char* out, int room) {
        va_list again;
        va_copy(again, args);
        int n = formatPlain(out, room, format, args);
        if (n == kNotPlain) n = std::vsnprintf(out, static_cast<size_t>(room), format, again);
        va_end(again);
        return n;
    });
}

int formatLineV(char* buf, LineTag tag, int level, int module, const char* sourcePath, const char* function, int line,
                const char* format, ...) XPL_PRINTF_LIKE(8, 9);
int formatLineV(char* buf, LineTag tag, int level, int module, const char* sourcePath, const char* function, int line,
                const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = formatLine(buf, tag, level, module, sourcePath, function, line, format, args);
    va_end(args);
    return n;
}

// One write of a whole text; with the file in append mode a line never interleaves with
// another thread's or another process's. Gives the bytes written, or -1.
ssize_t writeWhole(int fd, const char* text, size_t size) {
    ssize_t written;
    do {
        written = ::write(fd, text, size);
    } while (written < 0 && errno == EINTR);
    return written;
}

// --- The queue of lines on their way to the file.
//
// A caller copies its line into a ring of bytes and returns; one writer thread per process writes
// what has gathered in one write, a few milliseconds after the first line of a batch or as soon
// as a batch is full. Warnings and errors are written before their call returns. What is still
// queued leaves at exit, before the process runs a child, and from the fatal-signal handler,
// which reads the positions without a lock.
constexpr uint64_t kQueueBytes = 256 * 1024;
static_assert((kQueueBytes & (kQueueBytes - 1)) == 0);
constexpr uint64_t kBatchBytes = 32 * 1024;
constexpr auto kBatchWindow = std::chrono::milliseconds(3);
constexpr auto kFullWait = std::chrono::milliseconds(10);

struct XlogQueue {
    // Guarded by `mutex`: the callers' end of the ring and the callers that wait for room. The writer
    // thread sleeps on `wakeMutex` instead, so that a caller's lock is never one the writer holds or
    // waits for: a line costs no hand-over of the lock and no futex call but the batch's one wake.
    std::mutex mutex;
    std::condition_variable room;
    uint64_t head = 0;
    bool writerStarted = false;
    std::atomic<int> roomWaiters{0};  // changed under `mutex`; read without it by drains
    alignas(64) std::mutex wakeMutex;
    std::condition_variable wake;
    // Set under `mutex` by the caller whose line finds the writer idle (that caller wakes it), cleared
    // under `mutex` by the writer before it drains: either the caller sees it clear or the writer sees
    // the line. Read by the writer's wait under `wakeMutex`.
    alignas(64) std::atomic<bool> kicked{false};

    // What the callers write on every line, what the writer writes on every batch and what each line
    // only reads sit on cache lines of their own: a line shared by both sides moves between their
    // cores at each write, and a burst of lines then costs a transfer every few lines.
    // Byte positions, counted from the start and never wrapped: [written, claimed) is being written,
    // [claimed, committed) holds whole lines that nobody writes yet.
    alignas(64) std::atomic<uint64_t> committed{0};
    alignas(64) std::atomic<uint64_t> claimed{0};
    std::atomic<uint64_t> written{0};
    alignas(64) std::mutex drainMutex;  // one drain at a time, so that batches leave in order

    alignas(64) std::atomic<int> fd{-1};  // the log file, for the signal handler
    // Lines go through the ring: a file is open and this process can run the writer (a forked
    // child writes directly until it opens its log again).
    std::atomic<bool> queued{false};
    std::atomic<bool> exiting{false};  // every line is written before its call returns
    std::atomic<bool> held{false};
    std::atomic<uint64_t> droppedUnreported{0};
    std::atomic<uint64_t> droppedTotal{0};

    alignas(64) char bytes[kQueueBytes];
};

XlogQueue* s_queue = nullptr;  // set once before any handler that reads it is installed

XlogQueue& queue() {
    static XlogQueue* q = [] { return s_queue = new XlogQueue; }();
    return *q;
}

// Writes [start, end) of the ring (two pieces where it wraps) in one call where the system allows.
bool writeRange(int fd, uint64_t start, uint64_t end) {
    XlogQueue& q = *s_queue;
    while (start < end) {
        size_t at = static_cast<size_t>(start % kQueueBytes);
        size_t first = static_cast<size_t>(std::min<uint64_t>(end - start, kQueueBytes - at));
        struct iovec parts[2] = {{q.bytes + at, first}, {q.bytes, static_cast<size_t>(end - start - first)}};
        ssize_t n = ::writev(fd, parts, parts[1].iov_len > 0 ? 2 : 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        start += static_cast<uint64_t>(n);
    }
    return true;
}

void reportDrops() {
    XlogGlobal& g = xlog();
    XlogQueue& q = queue();
    if (q.droppedUnreported.load() == 0) return;  // a look alone: the lines read this cache line
    uint64_t n = q.droppedUnreported.exchange(0);
    if (n == 0) return;
    char buf[4096];
    std::shared_lock<std::shared_mutex> lk(g.lock);
    int used =
        formatLineV(buf, recordTag(g), XLOG_LEVEL_W, kLogModule, __FILE__, __func__, __LINE__,
                    "%s: the log queue was full: %llu lines dropped", "xlogWrite", static_cast<unsigned long long>(n));
    writeWhole(g.file, buf, static_cast<size_t>(used));
}

// Writes every committed line; the caller holds drainMutex. False when a write failed (those
// lines are lost, as a failed direct write loses its line).
bool drainLocked() {
    XlogGlobal& g = xlog();
    XlogQueue& q = queue();
    bool ok = true;
    for (;;) {
        uint64_t start = q.claimed.load(std::memory_order_acquire);
        uint64_t end = q.committed.load(std::memory_order_acquire);
        if (start == end) break;
        if (!q.claimed.compare_exchange_strong(start, end, std::memory_order_acq_rel)) break;  // a fatal signal
        {
            std::shared_lock<std::shared_mutex> lk(g.lock);
            ok = writeRange(g.file, start, end) && ok;
        }
        // Paired with the waiter's count and look at `written` (both sequentially consistent): either
        // it sees the room or this sees it waiting.
        q.written.store(end);
        if (q.roomWaiters.load() > 0) {
            std::lock_guard<std::mutex> lk(q.mutex);
            q.room.notify_all();
        }
    }
    reportDrops();
    return ok;
}

bool drainAll() {
    std::lock_guard<std::mutex> lk(queue().drainMutex);
    return drainLocked();
}

void writerMain() {
    XlogQueue& q = queue();
    std::unique_lock<std::mutex> lk(q.wakeMutex);
    for (;;) {
        q.wake.wait(lk, [&] { return q.kicked.load() && !q.held.load(); });
        // The lines that follow the first within the window leave with it, unless a batch is
        // full already.
        q.wake.wait_for(lk, kBatchWindow, [&] { return q.committed.load() - q.written.load() >= kBatchBytes; });
        lk.unlock();  // callers take `mutex` before `wakeMutex`
        {
            std::lock_guard<std::mutex> callers(q.mutex);
            q.kicked.store(false, std::memory_order_relaxed);
        }
        if (!q.held.load()) drainAll();
        lk.lock();
    }
}

// Wakes the writer; the lock makes the wake meet a writer that is about to wait.
void wakeWriter() {
    XlogQueue& q = queue();
    { std::lock_guard<std::mutex> lk(q.wakeMutex); }
    q.wake.notify_one();
}

enum class Queued { Yes, Dropped, NoWriter };

// Copies one whole line into the ring. A full ring makes the caller wait for room a short while,
// or not at all while lines dropped before are not reported yet; then the line is dropped and
// counted. A caller that writes the queue itself (`drains`) makes its own room.
Queued enqueue(const char* line, size_t size, bool drains) {
    XlogQueue& q = queue();
    std::unique_lock<std::mutex> lk(q.mutex);
    if (!q.writerStarted) {
        try {
            std::thread(writerMain).detach();
        } catch (const std::system_error&) {
            return Queued::NoWriter;
        }
        q.writerStarted = true;
    }
    auto roomy = [&] { return kQueueBytes - (q.head - q.written.load()) >= size; };
    if (!roomy()) {
        if (drains) {
            lk.unlock();
            drainAll();
            lk.lock();
        } else if (q.droppedUnreported.load() == 0) {
            q.kicked.store(true, std::memory_order_relaxed);
            wakeWriter();
            ++q.roomWaiters;
            q.room.wait_for(lk, kFullWait, roomy);
            --q.roomWaiters;
        }
        if (!roomy()) {
            q.droppedUnreported.fetch_add(1);
            q.droppedTotal.fetch_add(1);
            return Queued::Dropped;
        }
    }
    size_t at = static_cast<size_t>(q.head % kQueueBytes);
    size_t first = std::min(size, static_cast<size_t>(kQueueBytes) - at);
    std::memcpy(q.bytes + at, line, first);
    std::memcpy(q.bytes, line + first, size - first);
    uint64_t pending = q.head - q.written.load(std::memory_order_relaxed);
    q.head += size;
    q.committed.store(q.head, std::memory_order_release);
    bool wake = !q.kicked.load(std::memory_order_relaxed) || (pending < kBatchBytes && pending + size >= kBatchBytes);
    if (!q.kicked.load(std::memory_order_relaxed)) q.kicked.store(true, std::memory_order_relaxed);
    lk.unlock();
    if (wake) wakeWriter();
    return Queued::Yes;
}

// The fatal-signal handler's share: claims what nobody writes yet and writes it, after a batch
// another thread is writing has left (bounded), so that the order holds. Only atomics, nanosleep
// and writev: async-signal-safe.
void flushFromSignal() {
    XlogQueue* q = s_queue;
    if (q == nullptr || !q->queued.load()) return;
    for (int tries = 0; tries < 8; ++tries) {
        uint64_t start = q->claimed.load();
        uint64_t end = q->committed.load();
        if (start == end) return;
        if (!q->claimed.compare_exchange_strong(start, end)) continue;
        for (int i = 0; i < 100 && q->written.load() < start; ++i) {
            struct timespec pause = {0, 1000000};
            nanosleep(&pause, nullptr);
        }
        writeRange(q->fd.load(), start, end);
        q->written.store(end);
    }
}

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
struct sigaction s_previousActions[std::size(kFatalSignals)];

void onFatalSignal(int signal, siginfo_t* info, void*) {
    int savedErrno = errno;
    flushFromSignal();
    errno = savedErrno;
    // The handler that was there before takes over: a fault happens again on return and reaches
    // it with its own details; a sent signal is sent again.
    for (size_t i = 0; i < std::size(kFatalSignals); ++i) {
        if (kFatalSignals[i] != signal) continue;
        sigaction(signal, &s_previousActions[i], nullptr);
        if (info == nullptr || info->si_code <= 0 || signal == SIGABRT) raise(signal);
        return;
    }
}

void prepareFork() {
    XlogQueue& q = queue();
    q.drainMutex.lock();
    drainLocked();
    xlog().lock.lock();
    q.mutex.lock();
    q.wakeMutex.lock();
}

void parentAfterFork() {
    XlogQueue& q = queue();
    q.wakeMutex.unlock();
    q.mutex.unlock();
    xlog().lock.unlock();
    q.drainMutex.unlock();
}

// The child has no writer thread and only the forking thread: its locks start afresh (unlocking
// a lock the parent's thread took is not the child's to do), and it writes directly until it
// opens its log again.
void childAfterFork() {
    XlogQueue& q = queue();
    new (&q.mutex) std::mutex;
    new (&q.wakeMutex) std::mutex;
    new (&q.wake) std::condition_variable;
    new (&q.room) std::condition_variable;
    new (&q.drainMutex) std::mutex;
    new (&xlog().lock) std::shared_mutex;
    q.kicked.store(false);
    q.writerStarted = false;
    q.roomWaiters = 0;
    q.claimed.store(q.head);
    q.written.store(q.head);
    q.committed.store(q.head);
    q.queued.store(false);
}

// Once a file is open: the exit flush, the fork hooks and the fatal-signal handler.
void installQueueHooks() {
    static std::once_flag once;
    std::call_once(once, [] {
        queue();
        std::atexit([] {
            queue().exiting.store(true);
            drainAll();
        });
        pthread_atfork(prepareFork, parentAfterFork, childAfterFork);
        struct sigaction action = {};
        action.sa_sigaction = onFatalSignal;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        for (size_t i = 0; i < std::size(kFatalSignals); ++i)
            sigaction(kFatalSignals[i], &action, &s_previousActions[i]);
    });
}

// Makes `h` the log file at `path`; lines queued before go to the old file first.
void switchFile(XlogGlobal& g, XfileHandle h, const std::string& path) {
    installQueueHooks();
    XlogQueue& q = queue();
    XfileHandle old;
    {
        std::lock_guard<std::mutex> drain(q.drainMutex);
        drainLocked();
        std::unique_lock<std::shared_mutex> lk(g.lock);
        old = g.file;
        g.file = h;
        g.path = path;
        q.fd.store(h);
    }
    q.queued.store(true);
    if (old != XFILE_INVALID) xfileClose(&old);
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

const XlogLogger kDefaultLogger{xlogIsEnabled, xlogWrite};
// The active pair. Pairs are kept for the life of the process, so that a thread that read the
// pointer just before a swap still calls a whole pair.
std::atomic<const XlogLogger*> s_logger{&kDefaultLogger};

const XlogLogger* keptLogger(const XlogLogger& logger) {
    if (logger.isEnabled == kDefaultLogger.isEnabled && logger.log == kDefaultLogger.log) return &kDefaultLogger;
    static std::mutex mutex;
    static auto* kept = new std::deque<XlogLogger>;
    std::lock_guard<std::mutex> lk(mutex);
    for (const XlogLogger& k : *kept)
        if (k.isEnabled == logger.isEnabled && k.log == logger.log) return &k;
    kept->push_back(logger);
    return &kept->back();
}

}  // namespace

int xlogLibInit(const XlogLogger* logger, const std::string& logPath) {
    XlogGlobal& g = xlog();
    if (logger != nullptr) {
        s_logger.store(keptLogger(*logger), std::memory_order_release);
        XLOGD(kLogModule, "xlog inited using logger");
        return 0;
    }
    if (!logPath.empty()) {
        XfileHandle h = XFILE_INVALID;
        int rc = xfileOpen(&h, logPath, XFILE_MODE_APPEND);
        if (rc != 0) return rc;
        std::lock_guard<std::mutex> rotate(g.rotateMutex);
        switchFile(g, h, logPath);
    }
    for (int i = 0; i < XLOG_MODULE_COUNT; ++i) g.modules[i].level.store(XLOG_LEVEL_I, std::memory_order_relaxed);
    xlogSetLevels("*:I XMEM:D");
    computeOffset(g);
    XLOGD(kLogModule, "xlog lib init done.");
    return 0;
}

const XlogLogger* xlogGetLogger() { return s_logger.load(std::memory_order_acquire); }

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

namespace {

// Builds a line with `build(buf, tag)` and sends it on its way: into the ring, or straight to the file.
template <typename Build>
int writeLine(int level, Build&& build) {
    XlogGlobal& g = xlog();
    XlogQueue& q = queue();
    char buf[4096];
    // While the ring carries the lines (`queued` is set only once a file is open) the line is built
    // without the record's lock, with the thread's copy of the tag; a tag too long for the copy is
    // read from the record under the lock.
    LineTag tag{nullptr, -1};
    if (q.queued.load(std::memory_order_acquire)) tag = threadTag();
    std::shared_lock<std::shared_mutex> lk(g.lock, std::defer_lock);
    if (tag.length < 0) {
        lk.lock();
        tag = recordTag(g);
    }
    int used = build(buf, tag);
    if (q.queued.load(std::memory_order_acquire)) {
        if (lk.owns_lock()) lk.unlock();
        bool writes = level <= XLOG_LEVEL_W || q.exiting.load(std::memory_order_relaxed);
        Queued result = enqueue(buf, static_cast<size_t>(used), writes);
        if (result == Queued::Dropped) return 0;
        if (result == Queued::Yes) return writes && !drainAll() ? 0 : used;
    }
    if (!lk.owns_lock()) lk.lock();  // no ring, or no writer thread: the line goes directly
    ssize_t written = writeWhole(g.path.empty() ? STDOUT_FILENO : g.file, buf, static_cast<size_t>(used));
    return written < 0 ? 0 : static_cast<int>(written);
}

}  // namespace

int xlogVWrite(int level, int module, const char* sourcePath, const char* function, int line, const char* format,
               va_list args) {
    return writeLine(level, [&](char* buf, LineTag tag) {
        return formatLine(buf, tag, level, module, sourcePath, function, line, format, args);
    });
}

int xlogWriteFmt(const XlogLogger* logger, int level, int module, const char* sourcePath, const char* function,
                 int line, std::string_view format, const std::string_view* args, size_t count) {
    if (logger->log != &xlogWrite) {
        std::string text;
        xstrFmtAppend(text, format, args, count);
        return logger->log(level, module, sourcePath, function, line, "%s", text.c_str());
    }
    return writeLine(level, [&](char* buf, LineTag tag) {
        return buildLine(buf, tag, level, module, sourcePath, function, line, [&](char* out, int room) {
            return static_cast<int>(
                std::min<size_t>(xstrFmtInto(out, static_cast<size_t>(room - 1), format, args, count), INT_MAX));
        });
    });
}

void xlogFlush() {
    if (queue().queued.load(std::memory_order_acquire)) drainAll();
}

void xlogHoldWriter(bool held) {
    XlogQueue& q = queue();
    {
        std::lock_guard<std::mutex> lk(q.wakeMutex);
        q.held.store(held);
        if (!held) q.kicked.store(true);  // what gathered meanwhile leaves now
    }
    q.wake.notify_one();
}

uint64_t xlogDroppedLines() { return queue().droppedTotal.load(); }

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
    g.shortTagLength = tag.size() < sizeof g.shortTag ? static_cast<int>(tag.size()) : -1;
    std::memset(g.shortTag, 0, sizeof g.shortTag);
    if (g.shortTagLength > 0) std::memcpy(g.shortTag, tag.data(), tag.size());
    g.tagVersion.fetch_add(1, std::memory_order_release);
}

int xlogSetFile(const std::string& path) {
    if (path.empty()) return 0;
    XlogGlobal& g = xlog();
    std::lock_guard<std::mutex> rotate(g.rotateMutex);
    XfileHandle h = XFILE_INVALID;
    int rc = xfileOpen(&h, path, XFILE_MODE_APPEND);
    if (rc != 0) return rc;
    switchFile(g, h, path);
    g.reopenFailed = false;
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
    char text[64];
    formatTime(text);
    return xstrPrintf(buffer, static_cast<size_t>(size), "%s", text);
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
        queue().fd.store(fresh);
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
