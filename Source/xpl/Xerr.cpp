#include "xpl/Xerr.h"

#include <cerrno>

namespace {

constexpr int kNameSlots = 1012;
constexpr int kWinSlots = 16001;

struct XerrGlobal {
    const char* names[kNameSlots] = {};
    int fromWin32[kWinSlots] = {};
};

XerrGlobal g_xerr;

struct WinEntry {
    int windowsCode;
    int xerr;
};

// Windows error values that have an errno counterpart.
constexpr WinEntry kWinTable[] = {
    {0, XERR_SUCCESS},        // an entry of 0 counts as none: 0 translates to 100000
    {2, XERR_NOENT},          // ERROR_FILE_NOT_FOUND
    {3, XERR_NOENT},          // ERROR_PATH_NOT_FOUND
    {4, XERR_NFILE},          // ERROR_TOO_MANY_OPEN_FILES
    {5, XERR_ACCES},          // ERROR_ACCESS_DENIED
    {6, XERR_BADF},           // ERROR_INVALID_HANDLE
    {8, XERR_NOMEM},          // ERROR_NOT_ENOUGH_MEMORY
    {14, XERR_NOMEM},         // ERROR_OUTOFMEMORY
    {18, XERR_NOENT},         // ERROR_NO_MORE_FILES
    {19, XERR_ACCES},         // ERROR_WRITE_PROTECT
    {21, XERR_IO},            // ERROR_NOT_READY
    {38, XERR_NODATA},        // ERROR_HANDLE_EOF
    {39, XERR_NOSPC},         // ERROR_HANDLE_DISK_FULL
    {50, XERR_NOSYS},         // ERROR_NOT_SUPPORTED
    {80, XERR_EXIST},         // ERROR_FILE_EXISTS
    {87, XERR_INVAL},         // ERROR_INVALID_PARAMETER
    {109, XERR_PIPE},         // ERROR_BROKEN_PIPE
    {112, XERR_NOSPC},        // ERROR_DISK_FULL
    {120, XERR_NOSYS},        // ERROR_CALL_NOT_IMPLEMENTED
    {123, XERR_INVAL},        // ERROR_INVALID_NAME
    {145, XERR_NOTEMPTY},     // ERROR_DIR_NOT_EMPTY
    {161, XERR_NOENT},        // ERROR_BAD_PATHNAME
    {170, XERR_BUSY},         // ERROR_BUSY
    {183, XERR_ADDRINUSE},    // ERROR_ALREADY_EXISTS (98, not 17)
    {206, XERR_NAMETOOLONG},  // ERROR_FILENAME_EXCED_RANGE
    {234, XERR_MSGSIZE},      // ERROR_MORE_DATA
    {267, XERR_NOTDIR},       // ERROR_DIRECTORY
    {288, XERR_PERM},         // ERROR_NOT_OWNER
    {487, XERR_FAULT},        // ERROR_INVALID_ADDRESS
    {997, XERR_ALREADY},      // ERROR_IO_PENDING
    {998, XERR_FAULT},        // ERROR_NOACCESS
    {1006, XERR_INVAL},       // ERROR_FILE_INVALID
    {1117, XERR_IO},          // ERROR_IO_DEVICE
    {1142, XERR_MLINK},       // ERROR_TOO_MANY_LINKS
    {1392, XERR_IO},          // ERROR_FILE_CORRUPT
    {1393, XERR_IO},          // ERROR_DISK_CORRUPT
    {1460, XERR_TIMEDOUT},    // ERROR_TIMEOUT
};

}  // namespace

int xerrInit() {
    g_xerr.names[0] = "XERR_SUCCESS";
#define XERR_NAME_ENTRY(name, value) g_xerr.names[value] = "XERR_" #name;
    XERR_ERRNO_LIST(XERR_NAME_ENTRY)
#undef XERR_NAME_ENTRY
    for (const WinEntry& e : kWinTable) g_xerr.fromWin32[e.windowsCode] = e.xerr;
    return 0;
}

int xerrFromWin32(int windowsCode) {
    if (windowsCode >= 0 && windowsCode < kWinSlots && g_xerr.fromWin32[windowsCode] != 0)
        return g_xerr.fromWin32[windowsCode];
    return windowsCode + XERR_WIN32_BASE;
}

int xerrFromErrno(int err) {
    // Our codes are the Linux errno numbers; anything else has no detail.
    return (err > 0 && err <= XERR_HWPOISON) ? err : XERR_FAILURE;
}

int xerrLast() { return xerrFromErrno(errno); }

std::string xerrToString(int code) {
    if (code == XERR_FAILURE) return "XERR_FAILURE";
    if (code >= 0 && code < kNameSlots && g_xerr.names[code] != nullptr) return g_xerr.names[code];
    return "NOTDEFINED: " + std::to_string(code);
}
