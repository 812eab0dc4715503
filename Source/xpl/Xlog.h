// The process's one logger: 56 module tags with a level each, one line layout,
// one log file that a background thread rotates by size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "xpl/Xstr.h"

enum XlogLevel : int { XLOG_LEVEL_E = 0, XLOG_LEVEL_W = 1, XLOG_LEVEL_I = 2, XLOG_LEVEL_D = 3, XLOG_LEVEL_V = 4 };
inline constexpr int XLOG_LEVEL_COUNT = 5;

// The ids are fixed numbers, not an alphabetical rank.
// clang-format off
#define XLOG_MODULE_LIST(X)                                                                               \
    X(AGA) X(APN) X(APPC) X(AUD) X(BRIDGE) X(CAM) X(CLD) X(CONF) X(CSM) X(DCRD) X(DCT) X(DOT) X(EFFECT)    \
    X(GCALL) X(GFILTER) X(GR) X(GRM) X(HCALL) X(HVUTL) X(HST) X(IMAP) X(IMGD) X(INP) X(IPC) X(KMM) X(LSG) \
    X(MIM) X(MNS) X(NTP) X(PGA) X(PGAIPC) X(PLR) X(QST) X(SER) X(TMAP) X(UI) X(UIGAMEPAD) X(UTL) X(VMMGR) \
    X(VMSG) X(WERH) X(XCOND) X(JUP) X(XFILE) X(XJSON) X(XLIB) X(XLOCK) X(XLOG) X(XMEM) X(XMUTEX) X(XPROC) \
    X(XSOCK) X(XSTR) X(XTHR) X(XTIME) X(XTIMER)
// clang-format on

enum XlogModule : int {
#define XLOG_MODULE_ENTRY(tag) XLOG_MODULE_##tag,
    XLOG_MODULE_LIST(XLOG_MODULE_ENTRY)
#undef XLOG_MODULE_ENTRY
        XLOG_MODULE_COUNT
};
static_assert(XLOG_MODULE_HVUTL == 18 && XLOG_MODULE_HST == 19 && XLOG_MODULE_XTIMER == 55);

// The logger every module writes through. Note the argument order: isEnabled
// takes the module first, log takes the level first.
struct XlogLogger {
    int (*isEnabled)(int module, int level);
    int (*log)(int level, int module, const char* sourcePath, const char* function, int line, const char* format, ...)
        XPL_PRINTF_LIKE(6, 7);
};

// Without a logger: opens `logPath` for appending (empty: standard output) and
// fills the tables with "*:I XMEM:D". With one: adopts its pair and nothing else.
int xlogLibInit(const XlogLogger* logger, const std::string& logPath);
const XlogLogger* xlogGetLogger();
int xlogIsEnabled(int module, int level);
int xlogWrite(int level, int module, const char* sourcePath, const char* function, int line, const char* format, ...)
    XPL_PRINTF_LIKE(6, 7);
int xlogVWrite(int level, int module, const char* sourcePath, const char* function, int line, const char* format,
               va_list args);
// Space-separated items "<TAG or *>:<letter>"; 0, or XERR_INVAL for a malformed
// item (the items before it stay applied).
int xlogSetLevels(const std::string& levels);
void xlogSetTag(const std::string& tag);
int xlogSetFile(const std::string& path);
void xlogSetPrefixFlags(bool file, bool function, bool line);
int xlogFormatTimestamp(char* buffer, int size);
// Starts the detached rotation thread.
void xlogRotationThreadInit();

// Introspection and knobs for tests and tools.
int xlogGetLevel(int module);
const char* xlogModuleTag(int module);
const char* xlogLevelLetter(int level);
// Rotation happens above `maxBytes` (default 0x9FFFFF), checked every `periodMs`
// (default 10 minutes); a change wakes the rotation thread.
void xlogSetRotationLimits(int64_t maxBytes, int64_t periodMs);
// One rotation check now; true when the file was rotated.
bool xlogRotationCheck();
// Replaces the clock of the line time (null restores xtimeNow).
void xlogSetClock(int64_t (*now)());
// The UTC-offset text of the lines ("+0100", "-0000").
std::string xlogOffsetText();

#define XLOG_AT(level, module, ...)                                                    \
    do {                                                                               \
        const XlogLogger* xlogL_ = xlogGetLogger();                                    \
        if (xlogL_->isEnabled((module), (level)))                                      \
            xlogL_->log((level), (module), __FILE__, __func__, __LINE__, __VA_ARGS__); \
    } while (0)
#define XLOGE(module, ...) XLOG_AT(XLOG_LEVEL_E, module, __VA_ARGS__)
#define XLOGW(module, ...) XLOG_AT(XLOG_LEVEL_W, module, __VA_ARGS__)
#define XLOGI(module, ...) XLOG_AT(XLOG_LEVEL_I, module, __VA_ARGS__)
#define XLOGD(module, ...) XLOG_AT(XLOG_LEVEL_D, module, __VA_ARGS__)
#define XLOGV(module, ...) XLOG_AT(XLOG_LEVEL_V, module, __VA_ARGS__)

// A "{}" line through `logger`: the process's own logger formats it straight into the line,
// another gets it formatted as "%s".
int xlogWriteFmt(const XlogLogger* logger, int level, int module, const char* sourcePath, const char* function,
                 int line, std::string_view format, const std::string_view* args, size_t count);
template <typename... Args>
void xlogFmt(const XlogLogger* logger, int level, int module, const char* sourcePath, const char* function, int line,
             std::string_view format, const Args&... args) {
    xstr_detail::withTexts(
        [&](const std::string_view* texts, size_t count) {
            return xlogWriteFmt(logger, level, module, sourcePath, function, line, format, texts, count);
        },
        args...);
}

// "{}" messages: formatted only when the level is enabled.
#define XLOGF_AT(level, module, ...)                                                       \
    do {                                                                                   \
        const XlogLogger* xlogL_ = xlogGetLogger();                                        \
        if (xlogL_->isEnabled((module), (level)))                                          \
            xlogFmt(xlogL_, (level), (module), __FILE__, __func__, __LINE__, __VA_ARGS__); \
    } while (0)
#define XLOGFE(module, ...) XLOGF_AT(XLOG_LEVEL_E, module, __VA_ARGS__)
#define XLOGFW(module, ...) XLOGF_AT(XLOG_LEVEL_W, module, __VA_ARGS__)
#define XLOGFI(module, ...) XLOGF_AT(XLOG_LEVEL_I, module, __VA_ARGS__)
#define XLOGFD(module, ...) XLOGF_AT(XLOG_LEVEL_D, module, __VA_ARGS__)
#define XLOGFV(module, ...) XLOGF_AT(XLOG_LEVEL_V, module, __VA_ARGS__)

// A broken invariant: logs "FATAL: DEBUG BREAK: <path>:<line> <qualified>()",
// then traps into an attached debugger or aborts.
[[noreturn]] void xplFatalBreak(int module, const char* sourcePath, int line, const char* function,
                                const char* qualifiedFunction);
#define XPL_FATAL_BREAK(module, qualifiedFunction) \
    xplFatalBreak((module), __FILE__, __LINE__, __func__, (qualifiedFunction))
// The same line for a fault that the process survives (bad stored data): traps
// into an attached debugger, otherwise returns.
void xplDebugBreak(int module, const char* sourcePath, int line, const char* function, const char* qualifiedFunction);

// Logs "EXCEPTION: <path>:<line> <function>()" and throws `Exception`.
#define XPL_THROW(module, Exception)                                            \
    do {                                                                        \
        XLOGE((module), "EXCEPTION: %s:%d %s()", __FILE__, __LINE__, __func__); \
        throw Exception();                                                      \
    } while (0)
