// The store record, the file format, load, commit, reload and discard.
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "conf/ConfCommitProp.h"
#include "conf/ConfInt.h"
#include "utl/Utl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_CONF;

// The line as it may appear in a log: the value of a token key is masked.
std::string lineForLog(std::string_view line) {
    size_t eq = line.find('=');
    if (eq != std::string_view::npos && confIsTokenKey(line.substr(0, eq)))
        return std::string(line.substr(0, eq)) + "=" + kConfMasked;
    return std::string(line);
}

// The whole file; an open or read failure is logged here.
int readWholeFile(const std::string& path, std::string* text) {
    XfileHandle h = XFILE_INVALID;
    if (xfileOpen(&h, path, XFILE_MODE_READ) != 0) {
        XLOGE(kLogModule, "open failed for %s", path.c_str());
        return -1;
    }
    int64_t size = 0;
    if (xfileGetHandleSize(&h, &size) == 0 && size > 0) text->reserve(static_cast<size_t>(size));
    char chunk[65536];
    for (;;) {
        size_t got = 0;
        if (xfileRead(&h, chunk, sizeof chunk, &got) != 0) {
            xfileClose(&h);
            XLOGE(kLogModule, "Error while processing %s file", path.c_str());
            return -1;
        }
        if (got == 0) break;
        text->append(chunk, got);
    }
    xfileClose(&h);
    return 0;
}

// Sets values[key]. `hint` follows the file's order: in a file the store wrote,
// the next key is the next entry, so no search is needed.
void assignInOrder(ConfValues& values, ConfValues::iterator& hint, std::string_view key, std::string&& value) {
    if (hint != values.end() && hint->first == key) {
        hint->second = std::move(value);
        ++hint;
        return;
    }
    hint = std::next(values.insert_or_assign(hint, std::string(key), std::move(value)));
}

// One line of the file (line feed and a carriage return before it removed).
int loadLine(ConfGlobal& g, std::string_view line, ConfValues::iterator& hint) {
    size_t eq = line.find('=');
    // The writer's limit counts the line feed: a line it could not write back is refused here too.
    if (line.empty() || line.size() + 1 > kConfMaxLine || eq == std::string_view::npos || eq + 1 == line.size()) {
        XLOGE(kLogModule, "conf file not in correct format, %s", lineForLog(line).c_str());
        return -1;
    }
    const std::string_view key = line.substr(0, eq);
    // The quotes around the value are taken on trust: the value is everything
    // between the first character after "=" and the last character of the line.
    std::string value =
        line.size() - eq - 1 < 2 ? std::string() : std::string(line.substr(eq + 2, line.size() - eq - 3));
    const ConfProp* prop = nullptr;
    if (key.starts_with(kConfInstancePrefix)) {
        std::string_view instance, name;
        bool split = confSplitInstanceKey(key, &instance, &name);
        // A key without a property name cannot be written back as it was read.
        if (g.rawMode && !name.empty()) confAddInstanceProp(std::string(name), CONF_PROP_STRING, value, false, false);
        auto it = g.ipropDir.find(name);
        if (!split || name.empty() || it == g.ipropDir.end()) {
            XLOGE(kLogModule, "%.*s prop not found in iprop dir: %s", static_cast<int>(key.size()), key.data(),
                  lineForLog(line).c_str());
            return -1;
        }
        prop = &it->second;
        if (!g.instanceNames.contains(instance)) {
            confAddInstance(std::string(instance));
            hint = g.committed.lower_bound(key);
        }
    } else if (key.starts_with(kConfGlobalPrefix)) {
        std::string_view name = key.substr(kConfGlobalPrefix.size());
        if (g.rawMode) confAddProp(std::string(name), CONF_PROP_STRING, value, false, false);
        auto it = g.propDir.find(name);
        if (it == g.propDir.end()) {
            XLOGE(kLogModule, "%.*s prop not found in prop dir: %s", static_cast<int>(key.size()), key.data(),
                  lineForLog(line).c_str());
            return -1;
        }
        prop = &it->second;
    } else {
        XLOGE(kLogModule, "%.*s prop not found in prop dir: %s", static_cast<int>(key.size()), key.data(),
              lineForLog(line).c_str());
        return -1;
    }
    if (confIsTokenKey(key) && !value.empty()) {
        auto known = g.tokenForms.find(key);
        if (known != g.tokenForms.end() && known->second.second == value) {
            if (known->second.first.empty()) g.unreadableTokens.insert_or_assign(std::string(key), value);
            value = known->second.first;
        } else {
            std::string plain;
            if (confUnprotectToken(value, &plain)) {
                g.tokenForms.insert_or_assign(std::string(key), std::make_pair(plain, value));
            } else {
                // Once per stored form: every commit re-reads the file.
                auto seen = g.tokenForms.find(key);
                if (seen == g.tokenForms.end() || seen->second.second != value)
                    XLOGE(kLogModule, "%.*s: the stored value cannot be read; it loads empty",
                          static_cast<int>(key.size()), key.data());
                g.tokenForms.insert_or_assign(std::string(key), std::make_pair(std::string(), value));
                g.unreadableTokens.insert_or_assign(std::string(key), value);
            }
            value = std::move(plain);
        }
    }
    if (prop->deprecated && !g.deprecatedKeys.contains(key)) g.deprecatedKeys.emplace(key);
    assignInOrder(g.committed, hint, key, std::move(value));
    return 0;
}

// Builds the file's text from `values`; 0, or XERR_2BIG for an over-long entry
// (logged), or the code of a token that cannot be protected.
int buildFileText(ConfGlobal& g, const ConfValues& values, std::string* text) {
    text->clear();
    std::string stored;
    for (const auto& [key, value] : values) {
        const std::string* v = &value;
        bool token = confIsTokenKey(key);
        if (token && value.empty() && !g.pending.contains(key)) {
            // A token this process cannot open and did not set keeps the file's form.
            auto unreadable = g.unreadableTokens.find(key);
            if (unreadable != g.unreadableTokens.end()) v = &unreadable->second;
        } else if (token && !value.empty()) {
            auto known = g.tokenForms.find(key);
            if (known == g.tokenForms.end() || known->second.first != value) {
                int rc = confProtectToken(value, &stored);
                if (rc != 0) {
                    XLOGE(kLogModule, "%s: the value cannot be protected, err = %d [%s]", key.c_str(), rc,
                          xerrToString(rc).c_str());
                    return rc;
                }
                known = g.tokenForms.insert_or_assign(key, std::make_pair(value, stored)).first;
            }
            v = &known->second.second;
        }
        int rc = confCheckEntry(key, *v, v->size());
        if (rc != 0) return rc;
        text->append(key).append("=\"").append(*v).append("\"\n");
    }
    return 0;
}

// The instance part of a per-instance key; empty for any other key.
std::string_view instanceOf(std::string_view key) {
    std::string_view instance, name;
    return confSplitInstanceKey(key, &instance, &name) ? instance : std::string_view();
}

// A load forgets the instances that only this process's pending values name;
// they stay known, with their defaults, as the setter made them.
void adoptPendingInstances(ConfGlobal& g) {
    for (const auto& [key, value] : g.pending) {
        std::string_view instance = instanceOf(key);
        if (!instance.empty() && !g.instanceNames.contains(instance)) confAddInstance(std::string(instance));
    }
}

}  // namespace

ConfGlobal* const g_conf = new ConfGlobal;

int confCheckEntry(const std::string& key, const std::string& value, size_t storedLen) {
    size_t len = key.size() + storedLen + 4;  // =, two quotes, line feed
    if (len <= kConfMaxLine) return 0;
    XLOGE(kLogModule, "invalid conf entry %s=\"%s\", prop len = %d, max len = %d", key.c_str(),
          confIsTokenKey(key) ? kConfMasked : value.c_str(), static_cast<int>(len), static_cast<int>(kConfMaxLine));
    return XERR_2BIG;
}

void confAddProp(const std::string& name, ConfPropType type, const std::string& defaultValue, bool guestHidden,
                 bool deprecated) {
    ConfGlobal& g = *g_conf;
    auto decl = g.propDir.find(name);
    if (decl == g.propDir.end())
        g.propDir.emplace(name, ConfProp{type, defaultValue, guestHidden, deprecated});
    else
        decl->second = ConfProp{type, defaultValue, guestHidden, deprecated};
    std::string key = std::string(kConfGlobalPrefix) + name;
    if (deprecated) g.deprecatedKeys.insert(key);
    // Declarations come in name order, so the end is nearly always the place.
    auto end = g.committed.end();
    if (g.committed.empty() || std::prev(end)->first < key)
        g.committed.emplace_hint(end, std::move(key), defaultValue);
    else
        g.committed.insert_or_assign(std::move(key), defaultValue);
}

void confAddInstanceProp(const std::string& name, ConfPropType type, const std::string& defaultValue, bool guestHidden,
                         bool deprecated) {
    g_conf->ipropDir.insert_or_assign(name, ConfProp{type, defaultValue, guestHidden, deprecated});
}

int confAddInstance(const std::string& name) {
    ConfGlobal& g = *g_conf;
    g.instanceNames.insert(name);
    // Raw-mode properties are declared from what the file holds for some
    // instance; that is no default for another one.
    if (g.rawMode) return 0;
    std::string key = std::string(kConfInstancePrefix) + name + ".";
    size_t base = key.size();
    // The directory's order is the order of the keys it makes.
    auto hint = g.committed.lower_bound(key);
    for (const auto& [prop, decl] : g.ipropDir) {
        key.resize(base);
        key += prop;
        hint = std::next(g.committed.try_emplace(hint, key, decl.defaultValue));
    }
    return 0;
}

int confInit(const std::string& path, bool allowDeprecated, bool rawMode) {
    ConfGlobal& g = *g_conf;
    g.allowDeprecated = allowDeprecated;
    g.rawMode = rawMode;
    if (!rawMode) confRegisterProps(true);
    g.path = path;
    int rc = g.fileMutex.init(utlGetGlobalObjectName("conf"));
    if (rc != 0) return rc;
    std::lock_guard<XplRecursiveMutex> lock(g.mutex);
    std::lock_guard<XmutexNamed> fileLock(g.fileMutex);
    return confLoad();
}

int confLoad() {
    ConfGlobal& g = *g_conf;
    XPL_ASSERT_HELD(g.mutex);
    if (g.path.empty()) return 0;
    // Read first, so that a failed read leaves the store as it was.
    std::string text;
    if (readWholeFile(g.path, &text) != 0) return -1;
    g.instanceNames.clear();
    g.committed.clear();
    g.unreadableTokens.clear();
    if (!g.rawMode) confRegisterProps(false);
    auto hint = g.committed.begin();
    std::string_view all = text;
    size_t pos = 0;
    while (pos < all.size()) {
        size_t nl = all.find('\n', pos);
        std::string_view line = all.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? all.size() : nl + 1;
        if (nl != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
        if (loadLine(g, line, hint) != 0) {
            adoptPendingInstances(g);
            return -1;
        }
    }
    adoptPendingInstances(g);
    return 0;
}

int confCommit() {
    if (!confIsModified()) {
        XLOGD(kLogModule, "No changes in conf file, so nothing to commit.");
        return 0;
    }
    std::string path;
    {
        std::lock_guard<XplRecursiveMutex> lock(g_conf->mutex);
        path = g_conf->path;
    }
    return confCommitToFile(path);
}

int confCommitProp(const std::string& key) {
    ConfGlobal& g = *g_conf;
    std::lock_guard<XplRecursiveMutex> lock(g.mutex);
    if (!g.pending.contains(key) && !g.pendingDeletions.contains(key)) return 0;
    // The other changes sit out the commit and are pending again afterwards, whatever it returns.
    ConfValues others;
    ConfKeySet otherDeletions;
    for (auto it = g.pending.begin(); it != g.pending.end();) {
        const auto next = std::next(it);
        if (it->first != key) others.insert(g.pending.extract(it));
        it = next;
    }
    for (auto it = g.pendingDeletions.begin(); it != g.pendingDeletions.end();) {
        const auto next = std::next(it);
        if (*it != key) otherDeletions.insert(g.pendingDeletions.extract(it));
        it = next;
    }
    const int rc = confCommitToFile(g.path);
    g.pending.merge(others);
    g.pendingDeletions.merge(otherDeletions);
    adoptPendingInstances(g);
    return rc;
}

int confCommitToFile(const std::string& path) {
    ConfGlobal& g = *g_conf;
    XLOGI(kLogModule, "confCommitToFile args: %s", path.c_str());
    std::unique_lock<XplRecursiveMutex> lock(g.mutex);
    std::unique_lock<XmutexNamed> fileLock(g.fileMutex);
    // The file mutex keeps every writer off the fixed temporary name.
    const std::string temp = path + "-temp";
    XfileReplacer file;
    int rc = file.open(path, -1, temp);
    if (rc != 0) {
        XLOGE(kLogModule, "%s: xfileOpen failed, err = %d [%s]", "confCommitToFile", rc, xerrToString(rc).c_str());
        return rc;
    }
    auto abandon = [&](int code) {
        file.discard();
        return code;
    };
    // What other processes committed since our last read is the base we merge onto.
    if (confLoad() != 0) return abandon(-1);

    ConfValues& merged = g.committed;
    for (const auto& [key, value] : g.pending) merged.insert_or_assign(key, value);
    for (const std::string& key : g.pendingDeletions) merged.erase(key);
    for (const std::string& key : g.deprecatedKeys) merged.erase(key);
    // Until the new file is in place the changes stay pending, and the
    // committed values go back to what the file holds (read under our lock, so unchanged).
    auto fail = [&](int code) {
        abandon(code);
        confLoad();
        return code;
    };

    std::string text;
    rc = buildFileText(g, merged, &text);
    if (rc != 0) return fail(rc);
    rc = file.write(text.data(), text.size());
    if (rc != 0) {
        XLOGE(kLogModule, "xfileWrite failed for %s, err = %d [%s]", temp.c_str(), rc, xerrToString(rc).c_str());
        return fail(rc);
    }
    // The sync and the rename run under the file mutex alone: reads and changes
    // of this process go on meanwhile (what they change stays pending), and only
    // what was written leaves the pending changes.
    const ConfValues written = g.pending;
    const ConfKeySet deleted = g.pendingDeletions;
    lock.unlock();
    XfileReplaceStep step = XfileReplaceStep::Sync;
    rc = file.commit(&step);
    if (rc != 0) file.discard();
    // The store's mutex comes before the file mutex: the file mutex goes first.
    fileLock.unlock();
    lock.lock();
    if (rc != 0) {
        const char* what = step == XfileReplaceStep::Sync    ? "xfileSync"
                           : step == XfileReplaceStep::Close ? "xfileClose"
                                                             : "xfileMove";
        XLOGE(kLogModule, "%s failed, err = %d [%s]", what, rc, xerrToString(rc).c_str());
        std::lock_guard<XmutexNamed> reload(g.fileMutex);
        confLoad();
        return rc;
    }
    for (const auto& [key, value] : written)
        if (auto it = g.pending.find(key); it != g.pending.end() && it->second == value) g.pending.erase(it);
    for (const std::string& key : deleted)
        if (!g.pending.contains(key)) g.pendingDeletions.erase(key);
    // The instances are now those the file holds (new ones in, deleted ones out),
    // with the changes made since the file was written laid over them.
    g.instanceNames.clear();
    for (auto it = g.committed.lower_bound(kConfInstancePrefix);
         it != g.committed.end() && it->first.starts_with(kConfInstancePrefix); ++it) {
        std::string_view instance = instanceOf(it->first);
        if (!instance.empty() && !g.instanceNames.contains(instance) && !g.pendingDeletions.contains(it->first))
            g.instanceNames.emplace(instance);
    }
    adoptPendingInstances(g);
    return 0;
}

namespace {
// The committer thread of confCommitAsync, made on first use and never ended (a
// process's end does not wait for it: confWaitForCommits does, where it matters).
struct ConfCommitter {
    std::mutex mutex;
    std::condition_variable changed;
    bool asked = false;
    bool running = false;
    bool started = false;
};

ConfCommitter& committer() {
    static auto* c = new ConfCommitter;
    return *c;
}

void runCommits(ConfCommitter& c) {
    std::unique_lock lock(c.mutex);
    for (;;) {
        c.changed.wait(lock, [&] { return c.asked; });
        c.asked = false;
        c.running = true;
        lock.unlock();
        if (int rc = confCommit(); rc != 0) XLOGE(kLogModule, "confCommitAsync: the commit failed, err = %d", rc);
        lock.lock();
        c.running = false;
        c.changed.notify_all();
    }
}
}  // namespace

void confCommitAsync() {
    ConfCommitter& c = committer();
    std::lock_guard lock(c.mutex);
    c.asked = true;
    if (!c.started) {
        c.started = true;
        std::thread([&c] { runCommits(c); }).detach();
    }
    c.changed.notify_all();
}

void confWaitForCommits() {
    ConfCommitter& c = committer();
    std::unique_lock lock(c.mutex);
    c.changed.wait(lock, [&] { return !c.asked && !c.running; });
}

int confReload() {
    ConfGlobal& g = *g_conf;
    std::lock_guard<XplRecursiveMutex> lock(g.mutex);
    std::lock_guard<XmutexNamed> fileLock(g.fileMutex);
    return confLoad();
}

void confDiscard() {
    ConfGlobal& g = *g_conf;
    std::lock_guard<XplRecursiveMutex> lock(g.mutex);
    g.pending.clear();
    g.pendingDeletions.clear();
}
