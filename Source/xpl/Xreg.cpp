/*
 * Reads and writes typed registry values through the winReg store calls and turns their error
 * codes into defaults, booleans or XERR codes. Single-value reads go through readValue, which
 * keeps quiet about a missing value but logs any other failure. Raw reads rebuild the byte layout
 * with rawData, while string writes first pass through UTF-16.
 */
#include "xpl/Xreg.h"

#include <cerrno>
#include <cstring>

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"

namespace {

// The registry lives in a file here; its troubles are file troubles.
constexpr int kLogModule = XLOG_MODULE_XFILE;

// 0, ENOENT (not stored), or another failure, which is logged.
int readValue(const char* function, XregHive hive, const std::string& subkey, const std::string& name,
              WinRegValue* value) {
    std::string detail;
    int rc = winRegGetValue(hive, subkey, name, value, &detail);
    if (rc != 0 && rc != ENOENT)
        XLOGE(kLogModule, "%s: registry store unreadable, value %s of %s reads as missing: %s", function, name.c_str(),
              subkey.c_str(), detail.c_str());
    return rc;
}

void logWriteFailure(const char* function, const std::string& subkey, const std::string& name, int rc,
                     const std::string& detail) {
    // `rc` is an errno value here and needs the conversion before xerrToString can name it.
    XLOGE(kLogModule, "%s: value %s of %s not written: %s (%s)", function, name.c_str(), subkey.c_str(), detail.c_str(),
          xerrToString(xerrFromErrno(rc)).c_str());
}

// Lays a value out as bytes, independent of the host's byte order. A type without a case below
// gives an empty result, which xregGetValue reports as success with size 0.
std::string rawData(const WinRegValue& v) {
    std::string raw;
    switch (v.type) {
        case WIN_REG_SZ:
        case WIN_REG_EXPAND_SZ: {
            std::u16string text = xstrUtf8ToUtf16(v.text);
            // Low byte first, then a two-byte zero: "A" becomes 41 00 00 00.
            for (char16_t unit : text) {
                raw += static_cast<char>(unit & 0xFF);
                raw += static_cast<char>(unit >> 8);
            }
            raw.append(2, '\0');
            break;
        }
        case WIN_REG_DWORD:
        case WIN_REG_QWORD:
            // The lowest byte leads, so the DWORD 0x12345678 becomes 78 56 34 12.
            for (int i = 0; i < (v.type == WIN_REG_DWORD ? 4 : 8); ++i)
                raw += static_cast<char>((v.number >> (8 * i)) & 0xFF);
            break;
        case WIN_REG_BINARY: raw.assign(v.bytes.begin(), v.bytes.end()); break;
    }
    return raw;
}

}  // namespace

std::string xregGetString(XregHive hive, const std::string& subkey, const std::string& name,
                          const std::string& defaultValue) {
    WinRegValue v;
    if (readValue(__func__, hive, subkey, name, &v) != 0 || v.type != WIN_REG_SZ) return defaultValue;
    // Cuts at the first zero; without one, find gives npos and substr keeps the whole text.
    return v.text.substr(0, v.text.find('\0'));
}

int xregGetDword(XregHive hive, const std::string& subkey, const std::string& name, int defaultValue) {
    WinRegValue v;
    if (readValue(__func__, hive, subkey, name, &v) != 0 || v.type != WIN_REG_DWORD) return defaultValue;
    // Keeps the low 32 bits and reinterprets them as signed: 0xFFFFFFFF reads as -1.
    return static_cast<int>(static_cast<uint32_t>(v.number));
}

std::vector<std::string> xregListSubkeys(XregHive hive, const std::string& subkey) {
    std::vector<std::string> names;
    std::string detail;
    int rc = winRegListSubkeys(hive, subkey, &names, &detail);
    if (rc != 0) {
        XLOGE(kLogModule, "%s: registry store unreadable, %s reads as without sub-keys: %s", __func__, subkey.c_str(),
              detail.c_str());
        // Drops whatever a failed listing may have added, so callers see all the names or none.
        names.clear();
    }
    return names;
}

int xregGetValue(XregHive hive, const std::string& subkey, const std::string& name, void* buffer, size_t* size) {
    WinRegValue v;
    // The null tests come first, so a bad argument neither reads the store nor logs.
    if (buffer == nullptr || size == nullptr || readValue(__func__, hive, subkey, name, &v) != 0) return XERR_NOENT;
    std::string raw = rawData(v);
    // On entry `*size` is the buffer's capacity. When it is too small, both the buffer and `*size`
    // stay as they were.
    if (raw.size() > *size) return XERR_NOENT;
    std::memcpy(buffer, raw.data(), raw.size());
    *size = raw.size();
    return 0;
}

bool xregSetString(XregHive hive, const std::string& subkey, const std::string& name, const std::string& text) {
    // Stored as the platform's UTF-16 text would be: up to the first zero, with
    // invalid sequences replaced.
    WinRegValue v = WinRegValue::string(xstrUtf16ToUtf8(xstrUtf8ToUtf16(text)));
    std::string detail;
    int rc = winRegSetValue(hive, subkey, name, v, &detail);
    if (rc == 0) return true;
    logWriteFailure(__func__, subkey, name, rc, detail);
    return false;
}

bool xregDeleteValue(XregHive hive, const std::string& subkey, const std::string& name) {
    std::string detail;
    int rc = winRegDeleteValue(hive, subkey, name, &detail);
    if (rc == 0) return true;
    // A value that was not there also returns false, but without a log line.
    if (rc != ENOENT) logWriteFailure(__func__, subkey, name, rc, detail);
    return false;
}
