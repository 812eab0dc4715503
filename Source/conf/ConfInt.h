// The store record and the operations that run inside the store's own calls.
// Only the conf units (and their tests) include this header.
#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "conf/Conf.h"
#include "xpl/XheldMutex.h"
#include "xpl/Xpl.h"

using ConfPropDir = std::map<std::string, ConfProp, std::less<>>;
using ConfValues = std::map<std::string, std::string, std::less<>>;
using ConfKeySet = std::set<std::string, std::less<>>;

// The one store record of a process. Maps are ordered byte-wise, which is the
// order of the file. Guarded by `mutex`; `fileMutex` is taken after it.
struct ConfGlobal {
    ConfPropDir propDir;   // global properties by name without "tvx."
    ConfPropDir ipropDir;  // per-instance properties by name
    ConfValues committed;  // defaults overlaid with the file as last read
    ConfValues pending;    // this process's changes, not yet committed
    ConfKeySet pendingDeletions;
    ConfKeySet deprecatedKeys;  // only grows; every commit drops these keys
    std::string path;
    XplRecursiveMutex mutex;
    XmutexNamed fileMutex;
    std::string currentInstancePrefix;  // "<instance>." or empty
    bool allowDeprecated = false;
    bool rawMode = false;
    ConfKeySet instanceNames;
    std::string tokenKey;      // the per-user protection key, read or made on first use
    std::string tokenKeyPath;  // the key file `tokenKey` came from
    // The last plain and file form of each token key, so that an unchanged token
    // is neither opened again by every re-read nor sealed again by every commit.
    std::map<std::string, std::pair<std::string, std::string>, std::less<>> tokenForms;
    // Token keys whose file form, as last read, this process cannot open; a commit
    // writes that form back unless this process set the key itself.
    ConfValues unreadableTokens;
};

extern ConfGlobal* const g_conf;

inline constexpr std::string_view kConfGlobalPrefix = "tvx.";
inline constexpr std::string_view kConfInstancePrefix = "tvx.instance.";
// A line with its line feed is at most this long in the file.
inline constexpr size_t kConfMaxLine = 4096;

// 0 when the line of `key` with a value of `storedLen` bytes in the file fits;
// XERR_2BIG (logged with `value`, masked for a token) when the writer would refuse it.
int confCheckEntry(const std::string& key, const std::string& value, size_t storedLen);

// Splits "tvx.instance.<instance>.<name>" at the first dot after the prefix (the
// name may hold dots itself); false for keys of any other form.
inline bool confSplitInstanceKey(std::string_view key, std::string_view* instance, std::string_view* name) {
    if (!key.starts_with(kConfInstancePrefix)) return false;
    size_t dot = key.find('.', kConfInstancePrefix.size());
    if (dot == std::string_view::npos) return false;
    *instance = key.substr(kConfInstancePrefix.size(), dot - kConfInstancePrefix.size());
    *name = key.substr(dot + 1);
    return true;
}

// Called with the store mutex held.
int confLoad();
void confRegisterProps(bool withInstanceProps);
void confAddProp(const std::string& name, ConfPropType type, const std::string& defaultValue, bool guestHidden,
                 bool deprecated);
void confAddInstanceProp(const std::string& name, ConfPropType type, const std::string& defaultValue, bool guestHidden,
                         bool deprecated);
int confAddInstance(const std::string& name);

// Account tokens stand in the file in protected form and in logs as "xxxxx".
bool confIsTokenKey(std::string_view key);
inline constexpr const char* kConfMasked = "xxxxx";
// The file form of a plain token; an empty token stays empty. 0 or an XERR code.
int confProtectToken(const std::string& plain, std::string* stored);
// The length of the file form of a plain token of `plainLen` bytes.
size_t confProtectedLen(size_t plainLen);
// The plain token of a file form; false (and *plain empty) when it cannot be read.
bool confUnprotectToken(const std::string& stored, std::string* plain);
// Where the per-user protection key lives.
std::string confTokenKeyPath();
