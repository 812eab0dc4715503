// The configuration store that every process of the product shares through one
// text file of key="value" lines. Reads see this process's pending changes first;
// a change reaches the file only through confCommit, which re-reads the file
// under a cross-process lock, lays the pending changes over it and replaces the
// file whole.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

enum ConfPropType : int {
    CONF_PROP_NONE = 0,  // writes: no validation; type query: undeclared
    CONF_PROP_I32 = 1,
    CONF_PROP_I64 = 2,
    CONF_PROP_LIST = 3,  // comma-separated text
    CONF_PROP_BOOL = 4,  // "0" or "1"
    CONF_PROP_STRING = 5,
};

struct ConfProp {
    ConfPropType type = CONF_PROP_STRING;
    std::string defaultValue;  // the value while the file does not set one
    bool guestHidden = false;  // never handed to the Android guest
    bool deprecated = false;   // dropped from the file by every commit; no access
};

// Store and file. Codes are XERR codes.
// Declares the properties (unless raw) and loads `path`. 0, or -1 when the file
// lock cannot be made or the load fails.
int confInit(const std::string& path, bool allowDeprecated, bool rawMode);
// Nothing to write: 0. Otherwise confCommitToFile of the store's path.
int confCommit();
// confCommit on the store's committer thread: returns at once. A commit asked
// for while one waits to start is the same commit (it writes what is pending
// when it runs). Reads and changes go on while it syncs; a failed one leaves the
// changes pending (logged). For changes that need not be durable before the
// caller's next step.
void confCommitAsync();
// Until no commit asked of confCommitAsync is waiting or running.
void confWaitForCommits();
// Re-reads the file, lays the pending changes over it and replaces it through
// "<path>-temp". A failure keeps the pending changes. 0; -1 when the re-read
// fails; XERR_2BIG for an entry longer than a line may be; a file operation's code.
int confCommitToFile(const std::string& path);
// Loads the file again; pending changes survive.
int confReload();
void confDiscard();

// Typed accessors. Global keys are whole ("tvx.locale"); the per-instance forms take
// the bare property name of the current instance ("fb_width"). An undeclared key, a
// type other than the declared one or a deprecated property is a broken invariant.
// Stored text that does not convert is logged and reads as 0 / false.
std::string confGetString(const std::string& key);
int confSetString(const std::string& key, const std::string& value);
std::string confGetInstanceString(const std::string& name);
int confSetInstanceString(const std::string& name, const std::string& value);

bool confGetBool(const std::string& key);
int confSetBool(const std::string& key, bool value);
bool confGetInstanceBool(const std::string& name);
int confSetInstanceBool(const std::string& name, bool value);
// As confGetBool, but the empty text answers `defaultValue`.
bool confGetBoolDefaultWhenEmpty(const std::string& key, bool defaultValue);

int32_t confGetI32(const std::string& key);
int confSetI32(const std::string& key, int32_t value);
int32_t confGetInstanceI32(const std::string& name);
int confSetInstanceI32(const std::string& name, int32_t value);

int64_t confGetI64(const std::string& key);
int confSetI64(const std::string& key, int64_t value);
int64_t confGetInstanceI64(const std::string& name);
int confSetInstanceI64(const std::string& name, int64_t value);

// Split at every ","; pieces keep their blanks and empty pieces stay.
std::vector<std::string> confGetList(const std::string& key);
int confSetList(const std::string& key, const std::vector<std::string>& value);
std::vector<std::string> confGetInstanceList(const std::string& name);
int confSetInstanceList(const std::string& name, const std::vector<std::string>& value);
std::string confGetListString(const std::string& key);
int confSetListString(const std::string& key, const std::string& value);

// The two operations under every typed accessor. A write strips CR and LF and
// records a pending value; type CONF_PROP_NONE skips the validation.
std::string confGetStringInternal(const std::string& key, ConfPropType type);
int confSetStringInternal(const std::string& key, ConfPropType type, const std::string& value);
bool confValidateProp(const std::string& key, ConfPropType type, bool allowDeprecated);

// For values pushed by the cloud: no validation; a key without a committed value
// is logged and ignored.
void confSetStringUnsafe(const std::string& key, const std::string& value);
// Writes the declared default of a global key when its committed value differs.
int confRestorePropDefault(const std::string& key);
// The declared default of a global key; false for an undeclared or deprecated one.
bool confGetPropDefault(const std::string& key, std::string* value);

bool confIsModified();
bool confIsPropModified(const std::string& key);
bool confIsInstancePropModified(const std::string& name);

// Instances. 0, or -1 for a name the store does not hold.
int confSetCurrentInstance(const std::string& name);
std::string confGetCurrentInstance();
std::set<std::string> confGetInstanceNames();
int confDeleteInstance(const std::string& name);
int confCopyInstance(const std::string& source, const std::string& target);
// The declared type of a bare property name; CONF_PROP_NONE when undeclared.
ConfPropType confGetPropType(const std::string& name, bool perInstance);

// Secrets kept outside this file (the service's account tokens) in the form the file gives its
// own tokens: "enc1:" and the Base64 of nonce, AES-256-GCM cipher text and tag, under the user's
// key (made on first use). An empty text stays empty. 0 or an XERR code (logged).
int confSealSecret(const std::string& plain, std::string* sealed);
// The plain text of a sealed form; false (and *plain empty) when it is not one or this user's key
// cannot open it.
bool confOpenSecret(const std::string& sealed, std::string* plain);
bool confIsSealedSecret(std::string_view text);

// The property text handed to the Android guest: "key=value\n" lines of the
// committed values that are not guest-hidden (the current instance's under "tvx."
// and their bare name), then the edition, version and instance lines, then a NUL.
// A property whose key is 32 or more characters or whose value is over 91 goes to
// `rejected` (stored key, value) instead, with the store's lock held.
// 0 with *length = text + NUL; XERR_FBIG when `size` is smaller (nothing copied,
// *length is the size needed).
using ConfGuestPropCallback = std::function<void(const char* key, const char* value)>;
int confGetGuestProps(char* buffer, int size, int* length, const ConfGuestPropCallback& rejected);
