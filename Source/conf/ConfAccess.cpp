// Typed accessors, the modified tests and the instance operations.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>

#include "conf/ConfInt.h"

namespace {

// Turns typed reads and writes into text operations on the shared store. Getters fetch text
// through confGetStringInternal and convert it; setters format their value and hand it to
// confSetStringInternal, which records it in g.pending and leaves the file to a later commit. The
// per-instance forms first build a whole key with instanceKey and then call the global form. The
// functions that touch the store hold g.mutex while they do; it is recursive because they call one
// another with it held.
constexpr int kLogModule = XLOG_MODULE_CONF;

using Lock = std::lock_guard<XplRecursiveMutex>;

// Logs the break line and stops only under a debugger: stored text that does not
// convert comes from a hand-edited file or the cloud, so the process goes on.
#define CONF_SOFT_BREAK(qualified) xplDebugBreak(kLogModule, __FILE__, __LINE__, __func__, (qualified))

// The key of the current instance's property. Without a selected instance the
// key could still name a property by accident ("status.adb_port" would read as
// instance "status"), so that is refused here.
std::string instanceKey(const std::string& name, const char* caller) {
    ConfGlobal& g = *g_conf;
    Lock lock(g.mutex);
    if (g.currentInstancePrefix.empty()) {
        XLOGE(kLogModule, "%s: no current instance for %s", caller, name.c_str());
        XPL_FATAL_BREAK(kLogModule, caller);
    }
    // The stored prefix already ends in a dot, so the bare name can follow it directly.
    std::string key;
    key.reserve(kConfInstancePrefix.size() + g.currentInstancePrefix.size() + name.size());
    key.append(kConfInstancePrefix).append(g.currentInstancePrefix).append(name);
    return key;
}

// strtol/strtoll rules: a non-zero result stands whatever follows it; zero
// stands only when the whole text was consumed (so the empty text is 0).
bool parseNumber(const std::string& text, long long lo, long long hi, long long* out) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    // Out-of-range text is clamped, not refused: with the I32 limits "3000000000" gives
    // 2147483647. strtoll itself saturates at the 64-bit limits.
    long long v = std::strtoll(begin, &end, 10);
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    // "12abc" gives 12 and "" gives 0, since nothing is left unread. "abc" and "0x10" both give 0
    // with text left over, so they fail.
    if (v != 0 || end == begin + text.size()) {
        *out = v;
        return true;
    }
    return false;
}

// "a,,b" gives "a", "" and "b", and "a," gives "a" and "". The empty text is no items at all, not
// one empty item.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    if (text.empty()) return items;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        items.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return items;
}

// The inverse of splitList as long as no item holds a comma. A list of one empty item joins to the
// empty text, which reads back as an empty list.
std::string joinList(const std::vector<std::string>& items) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i != 0) text += ',';
        text += items[i];
    }
    return text;
}

const ConfValues::mapped_type* findValue(const ConfValues& values, std::string_view key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

bool isModified(const ConfGlobal& g, std::string_view key) {
    if (g.pendingDeletions.contains(key)) return true;
    const std::string* pending = findValue(g.pending, key);
    if (pending == nullptr) return false;
    const std::string* committed = findValue(g.committed, key);
    return committed == nullptr || *committed != *pending;
}

// Strict: "true", "01" and the empty text are all refused, and *out is then left untouched.
bool readBool(const std::string& text, bool* out) {
    if (text != "1" && text != "0") return false;
    *out = text == "1";
    return true;
}

// Values never hold line ends, so each fits on its line of the file.
std::string withoutLineEnds(const std::string& value) {
    // Both characters are dropped, not replaced by a blank: "a\r\nb" becomes "ab".
    std::string clean;
    clean.reserve(value.size());
    for (char c : value)
        if (c != '\r' && c != '\n') clean += c;
    return clean;
}

// The declaration of `name` in one directory ("prop" or "iprop"), checked for its type.
const ConfProp* declared(const ConfPropDir& dir, const char* dirName, std::string_view name, const std::string& key,
                         ConfPropType type) {
    // The directories hold bare names; `key` is passed along only so that the log shows the whole
    // key.
    auto it = dir.find(name);
    if (it == dir.end()) {
        XLOGE(kLogModule, "%s prop not found in %s dir", key.c_str(), dirName);
        return nullptr;
    }
    if (it->second.type != type) {
        XLOGE(kLogModule, "%s type of the %s is not matching", key.c_str(), dirName);
        return nullptr;
    }
    return &it->second;
}

// The writer's limit, checked when a value is set so that no commit meets it later.
int checkSetValue(const std::string& key, const std::string& value) {
    // Token values are stored in their protected form, so the length that counts against the limit
    // is the protected one, not that of the plain text.
    size_t stored = confIsTokenKey(key) ? confProtectedLen(value.size()) : value.size();
    return confCheckEntry(key, value, stored);
}

}  // namespace

// Picks the directory by the key's prefix: the per-instance one by the part after the instance
// name, the global one by the part after the prefix. Whether the instance itself exists is not
// checked here, which lets a first write create it.
bool confValidateProp(const std::string& key, ConfPropType type, bool allowDeprecated) {
    ConfGlobal& g = *g_conf;
    Lock lock(g.mutex);
    std::string_view k = key;
    const ConfProp* prop = nullptr;
    if (k.starts_with(kConfInstancePrefix)) {
        std::string_view instance, name = k;  // without the dot the whole key is looked up, in vain
        confSplitInstanceKey(k, &instance, &name);
        prop = declared(g.ipropDir, "iprop", name, key, type);
    } else if (k.starts_with(kConfGlobalPrefix)) {
        prop = declared(g.propDir, "prop", k.substr(kConfGlobalPrefix.size()), key, type);
    } else {
        XLOGE(kLogModule, "%s prop not found in prop dir", key.c_str());
    }
    if (prop == nullptr) return false;
    // Reads pass the store's allowDeprecated setting, while writes through confSetStringInternal
    // always pass false.
    if (prop->deprecated && !allowDeprecated) {
        XLOGE(kLogModule, "%s: Deprecated conf %s", "confValidateProp", key.c_str());
        return false;
    }
    return true;
}

// Looks in the pending changes first and then in the committed values. A declared key found in
// neither reads as the empty text, which each typed getter then treats in its own way.
std::string confGetStringInternal(const std::string& key, ConfPropType type) {
    ConfGlobal& g = *g_conf;
    Lock lock(g.mutex);
    // In raw mode the key is checked as a string, whatever type the caller asked for.
    if (!confValidateProp(key, g.rawMode ? CONF_PROP_STRING : type, g.allowDeprecated))
        XPL_FATAL_BREAK(kLogModule, "confGetStringInternal");
    // Checked before the lookups because a deleted key still sits in g.committed until the
    // deletion is committed, and would otherwise read as its old value.
    if (g.pendingDeletions.contains(key)) {
        XLOGE(kLogModule, "%s Trying to access deleted prop: [%s]", "confGetStringInternal", key.c_str());
        XPL_FATAL_BREAK(kLogModule, "confGetStringInternal");
    }
    if (const std::string* v = findValue(g.pending, key)) return *v;
    if (const std::string* v = findValue(g.committed, key)) return *v;
    return {};
}

// Checks come first and changes last, so an entry refused for its length leaves neither a pending
// value nor a new instance behind. Returns 0 or the code of the length check.
int confSetStringInternal(const std::string& key, ConfPropType type, const std::string& value) {
    ConfGlobal& g = *g_conf;
    Lock lock(g.mutex);
    if (g.rawMode) type = CONF_PROP_STRING;
    if (type != CONF_PROP_NONE && !confValidateProp(key, type, false))
        XPL_FATAL_BREAK(kLogModule, "confSetStringInternal");
    std::string clean = withoutLineEnds(value);
    // Measures the cleaned text, the one that will be stored.
    if (int rc = checkSetValue(key, clean); rc != 0) return rc;
    std::string_view instance, name;
    // Writing any property of an unknown instance brings that instance into being.
    if (confSplitInstanceKey(key, &instance, &name) && !instance.empty() && !g.instanceNames.contains(instance))
        confAddInstance(std::string(instance));
    g.pending.insert_or_assign(key, std::move(clean));
    // A key written after its deletion is live again; left in the set, it would still count as
    // deleted and the next read would break.
    g.pendingDeletions.erase(key);
    return 0;
}

std::string confGetString(const std::string& key) { return confGetStringInternal(key, CONF_PROP_STRING); }
int confSetString(const std::string& key, const std::string& value) {
    return confSetStringInternal(key, CONF_PROP_STRING, value);
}
// instanceKey releases the lock before the accessor takes it again, so the whole call works on the
// instance that was current when the key was built, even if another thread selects a different one
// in between. The same holds for the other per-instance forms.
std::string confGetInstanceString(const std::string& name) {
    return confGetString(instanceKey(name, "confGetInstanceString"));
}
int confSetInstanceString(const std::string& name, const std::string& value) {
    return confSetString(instanceKey(name, "confSetInstanceString"), value);
}

bool confGetBool(const std::string& key) {
    std::string text = confGetStringInternal(key, CONF_PROP_BOOL);
    bool v = false;
    // A key with no value reads as the empty text and so ends up here, logged;
    // confGetBoolDefaultWhenEmpty is the form for values that may be missing.
    if (!readBool(text, &v)) {
        XLOGE(kLogModule, "confGetBool error for %s:%s\n", key.c_str(), text.c_str());
        CONF_SOFT_BREAK("confGetBool");
        return false;
    }
    return v;
}
int confSetBool(const std::string& key, bool value) {
    return confSetStringInternal(key, CONF_PROP_BOOL, value ? "1" : "0");
}
bool confGetInstanceBool(const std::string& name) { return confGetBool(instanceKey(name, "confGetInstanceBool")); }
int confSetInstanceBool(const std::string& name, bool value) {
    return confSetBool(instanceKey(name, "confSetInstanceBool"), value);
}

bool confGetBoolDefaultWhenEmpty(const std::string& key, bool defaultValue) {
    std::string text = confGetStringInternal(key, CONF_PROP_BOOL);
    if (text.empty()) return defaultValue;
    bool v = false;
    // Unlike confGetBool, text that is neither "0" nor "1" also answers the caller's default, but
    // it is logged where the empty text is not.
    if (!readBool(text, &v)) {
        XLOGE(kLogModule, "confGetBoolDefaultWhenEmpty error for %s:%s\n", key.c_str(), text.c_str());
        CONF_SOFT_BREAK("confGetBoolDefaultWhenEmpty");
        return defaultValue;
    }
    return v;
}

int32_t confGetI32(const std::string& key) {
    std::string text = confGetStringInternal(key, CONF_PROP_I32);
    long long v = 0;
    // A missing value is the empty text, which parses as 0 without a log line.
    if (!parseNumber(text, INT32_MIN, INT32_MAX, &v)) {
        XLOGE(kLogModule, "confGetI32 error for %s:%s\n", key.c_str(), text.c_str());
        CONF_SOFT_BREAK("confGetI32");
        return 0;
    }
    return static_cast<int32_t>(v);
}
int confSetI32(const std::string& key, int32_t value) {
    return confSetStringInternal(key, CONF_PROP_I32, std::to_string(value));
}
int32_t confGetInstanceI32(const std::string& name) { return confGetI32(instanceKey(name, "confGetInstanceI32")); }
int confSetInstanceI32(const std::string& name, int32_t value) {
    return confSetI32(instanceKey(name, "confSetInstanceI32"), value);
}

int64_t confGetI64(const std::string& key) {
    std::string text = confGetStringInternal(key, CONF_PROP_I64);
    long long v = 0;
    // The limits are those of the type, so the clamp in parseNumber changes nothing here.
    if (!parseNumber(text, LLONG_MIN, LLONG_MAX, &v)) {
        XLOGE(kLogModule, "confGetI64 error for %s:%s\n", key.c_str(), text.c_str());
        CONF_SOFT_BREAK("confGetI64");
        return 0;
    }
    return v;
}
int confSetI64(const std::string& key, int64_t value) {
    return confSetStringInternal(key, CONF_PROP_I64, std::to_string(value));
}
int64_t confGetInstanceI64(const std::string& name) { return confGetI64(instanceKey(name, "confGetInstanceI64")); }
int confSetInstanceI64(const std::string& name, int64_t value) {
    return confSetI64(instanceKey(name, "confSetInstanceI64"), value);
}

std::vector<std::string> confGetList(const std::string& key) {
    return splitList(confGetStringInternal(key, CONF_PROP_LIST));
}
int confSetList(const std::string& key, const std::vector<std::string>& value) {
    return confSetStringInternal(key, CONF_PROP_LIST, joinList(value));
}
std::vector<std::string> confGetInstanceList(const std::string& name) {
    return confGetList(instanceKey(name, "confGetInstanceList"));
}
int confSetInstanceList(const std::string& name, const std::vector<std::string>& value) {
    return confSetList(instanceKey(name, "confSetInstanceList"), value);
}
std::string confGetListString(const std::string& key) { return confGetStringInternal(key, CONF_PROP_LIST); }
// Takes the text as it is, already joined; commas in it become separators when confGetList reads
// it back.
int confSetListString(const std::string& key, const std::string& value) {
    return confSetStringInternal(key, CONF_PROP_LIST, value);
}

void confSetStringUnsafe(const std::string& key, const std::string& value) {
    ConfGlobal& g = *g_conf;
    Lock lock(g.mutex);
    // Only committed keys are accepted, so a pushed value can neither introduce a new key nor
    // create an instance.
    if (!g.committed.contains(key)) {
        XLOGFI(kLogModule, "confSetStringUnsafe {} property not found", key);
        return;
    }
    std::string clean = withoutLineEnds(value);
    // An entry over the length limit is dropped, and the caller gets no result that tells it so.
    if (checkSetValue(key, clean) != 0) return;
    g.pending.insert_or_assign(key, std::move(clean));
}

bool confGetPropDefault(const std::string& key, std::string* value) {
    ConfGlobal& g = *g_conf;
    Lock lock(g.mutex);
    if (!std::string_view(key).starts_with(kConfGlobalPrefix)) return false;
    auto it = g.propDir.find(std::string_view(key).substr(kConfGlobalPrefix.size()));
    // On false *value is left as it was.
    if (it == g.propDir.end() || it->second.deprecated) return false;
    *value = it->second.defaultValue;
    return true;
}

int confRestorePropDefault(const std::string& key) {
    ConfGlobal& g = *g_conf;
    Lock lock(g.mutex);
    std::string_view name =
        key.size() < kConfGlobalPrefix.size() ? std::string_view() : std::string_view(key).substr(4);
    auto it = key.size() < kConfGlobalPrefix.size() ? g.propDir.end() : g.propDir.find(name);
    if (it == g.propDir.end()) {
        XLOGE(kLogModule, "%s prop not found in prop dir", key.c_str());
        XPL_FATAL_BREAK(kLogModule, "confRestorePropDefault");
    }
    const std::string* committed = findValue(g.committed, key);
    const std::string& def = it->second.defaultValue;
    // A key with no committed value compares as the empty text, so nothing is written when the
    // default is empty too. CONF_PROP_NONE spares looking up the declared type for the write.
    if ((committed == nullptr ? std::string() : *committed) != def)
        return confSetStringInternal(key, CONF_PROP_NONE, def);
    return 0;
}

// The same test as isModified, run over the whole store: one deletion or one pending value that
// differs from its committed one is enough.
bool confIsModified() {
    ConfGlobal& g = *g_conf;
    Lock lock(g.mutex);
    if (!g.pendingDeletions.empty()) return true;
    for (const auto& [key, value] : g.pending) {
        const std::string* committed = findValue(g.committed, key);
        if (committed == nullptr || *committed != value) return true;
    }
    return false;
}

bool confIsPropModified(const std::string& key) {
    ConfGlobal& g = *g_conf;
    Lock lock(g.mutex);
    return isModified(g, key);
}

bool confIsInstancePropModified(const std::string& name) {
    return confIsPropModified(instanceKey(name, "confIsInstancePropModified"));
}

int confSetCurrentInstance(const std::string& name) {
    ConfGlobal& g = *g_conf;
    Lock lock(g.mutex);
    if (!g.instanceNames.contains(name)) {
        XLOGE(kLogModule, "Instance %s doesn't exist", name.c_str());
        return -1;
    }
    // Kept with its trailing dot: keys are then built by plain appending, and a prefix test for
    // instance "a" cannot match those of "ab".
    g.currentInstancePrefix = name + ".";
    return 0;
}

std::string confGetCurrentInstance() {
    ConfGlobal& g = *g_conf;
    Lock lock(g.mutex);
    const std::string& p = g.currentInstancePrefix;
    return p.empty() ? std::string() : p.substr(0, p.size() - 1);
}

// Returns a copy, so the caller can walk the names without the lock while instances come and go.
std::set<std::string> confGetInstanceNames() {
    ConfGlobal& g = *g_conf;
    Lock lock(g.mutex);
    return {g.instanceNames.begin(), g.instanceNames.end()};
}

// Committed keys are only marked, since the file changes at the next commit; pending values are
// dropped at once. An unknown name matches nothing and still returns 0.
int confDeleteInstance(const std::string& name) {
    ConfGlobal& g = *g_conf;
    Lock lock(g.mutex);
    const std::string prefix = std::string(kConfInstancePrefix) + name + ".";
    // The map is sorted, so the keys with this prefix lie side by side: start at the first and
    // stop at the first that lacks it.
    for (auto it = g.committed.lower_bound(prefix); it != g.committed.end() && it->first.starts_with(prefix); ++it)
        g.pendingDeletions.insert(it->first);
    for (auto it = g.pending.lower_bound(prefix); it != g.pending.end() && it->first.starts_with(prefix);)
        it = g.pending.erase(it);
    g.instanceNames.erase(name);
    return 0;
}

// Copies the source's committed values into the target's pending ones; changes still pending on
// the source are not taken along. Keys that the target has and the source lacks keep their values.
int confCopyInstance(const std::string& source, const std::string& target) {
    ConfGlobal& g = *g_conf;
    Lock lock(g.mutex);
    if (!g.instanceNames.contains(source)) {
        XLOGE(kLogModule, "Instance %s doesn't exist", source.c_str());
        return -1;
    }
    const std::string from = std::string(kConfInstancePrefix) + source + ".";
    const std::string to = std::string(kConfInstancePrefix) + target + ".";
    // A longer instance name lengthens every line: refuse the copy whole rather than a later commit.
    for (auto it = g.committed.lower_bound(from); it != g.committed.end() && it->first.starts_with(from); ++it) {
        // Deprecated keys are left out of the copy, so they must not make the length check fail
        // either.
        if (g.deprecatedKeys.contains(it->first)) continue;
        if (int rc = checkSetValue(to + it->first.substr(from.size()), it->second); rc != 0) return rc;
    }
    // The second pass starts only after every entry has passed the check, so a refusal leaves the
    // store as it was.
    for (auto it = g.committed.lower_bound(from); it != g.committed.end() && it->first.starts_with(from); ++it) {
        if (g.deprecatedKeys.contains(it->first)) continue;
        std::string key = to + it->first.substr(from.size());
        // A copy onto an instance deleted earlier must not be undone by that deletion.
        g.pendingDeletions.erase(key);
        g.pending.insert_or_assign(std::move(key), it->second);
    }
    // Needed because the values were put into g.pending directly, without confSetStringInternal,
    // which would have added the instance.
    g.instanceNames.insert(target);
    return 0;
}

ConfPropType confGetPropType(const std::string& name, bool perInstance) {
    ConfGlobal& g = *g_conf;
    Lock lock(g.mutex);
    if (perInstance) {
        auto it = g.ipropDir.find(name);
        if (it != g.ipropDir.end()) return it->second.type;
    }
    // A per-instance lookup that finds nothing falls through to here, so it can answer with the
    // type of a global property of the same name.
    auto it = g.propDir.find(name);
    return it == g.propDir.end() ? CONF_PROP_NONE : it->second.type;
}
