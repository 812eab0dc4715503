/*
 * Keeps typed values in a JSON file, which is loaded afresh for each operation into a map from
 * full key path to a map of values. Hive and subkey are first joined into one such path. Reads
 * load the file without taking the lock and rely on writers replacing it whole; writes go through
 * modifyStore, which locks, loads, changes and replaces. Both maps order names with NoCaseLess, so
 * lookups and duplicates ignore ASCII case. Errors travel up as errno values.
 */
#include "win/WinRegistry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/json.hpp>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "win/WinInt.h"
#include "win/WinShell.h"
#include "xpl/replace/XfileReplace.h"

namespace json = boost::json;

namespace {

// Orders by lower-cased bytes, then by length: "Run" and "RUN" are equivalent, and "Run" sorts
// before "Run2". Bytes above 127 compare unsigned and unfolded, so the order does not depend on
// the locale.
struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const {
        size_t n = a.size() < b.size() ? a.size() : b.size();
        for (size_t i = 0; i < n; ++i) {
            unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
            if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
            if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
            if (x != y) return x < y;
        }
        return a.size() < b.size();
    }
};

using Values = std::map<std::string, WinRegValue, NoCaseLess>;
using Keys = std::map<std::string, Values, NoCaseLess>;

// Indexed by WinHkey, so the order must match the enum's values 0 to 3.
constexpr const char* kHiveNames[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_USERS"};

struct TypeName {
    WinRegType type;
    const char* name;
};
// Used in both directions: parseValue searches it by name, typeName by number. A type missing here
// can be neither set nor read back.
constexpr TypeName kTypeNames[] = {
    {WIN_REG_SZ, "REG_SZ"},       {WIN_REG_EXPAND_SZ, "REG_EXPAND_SZ"}, {WIN_REG_BINARY, "REG_BINARY"},
    {WIN_REG_DWORD, "REG_DWORD"}, {WIN_REG_QWORD, "REG_QWORD"},
};

// Null for a type outside the table. serialiseStore appends the result unchecked, so a value's
// type must be checked before it enters the map.
const char* typeName(WinRegType type) {
    for (const TypeName& t : kTypeNames)
        if (t.type == type) return t.name;
    return nullptr;
}

void setDetail(std::string* detail, const std::string& text) {
    if (detail != nullptr) *detail = text;
}

std::string errnoText(const std::string& what, int err) { return what + ": " + std::strerror(err); }

// The hive name, then the subkey's components joined by '\' (empty components
// dropped, as the platform's key paths tolerate doubled separators).
std::string joinKeyPath(const std::string& hive, const std::string& subkey) {
    std::string path = hive;
    size_t start = 0;
    // For HKEY_USERS and a subkey of A, two separators and B, the passes find "A" (0 to 1), an
    // empty part at 2, and "B" (3 to 4); start is then 5, past the size of 4, and the path has one
    // separator between A and B.
    while (start <= subkey.size()) {
        size_t end = subkey.find('\\', start);
        if (end == std::string::npos) end = subkey.size();
        if (end > start) path += '\\' + subkey.substr(start, end - start);
        start = end + 1;
    }
    return path;
}

// The range check comes first because the hive indexes kHiveNames. The path is written only on
// success.
bool keyPathOf(WinHkey hive, const std::string& subkey, std::string* path) {
    if (hive < WIN_HKEY_CLASSES_ROOT || hive > WIN_HKEY_USERS) return false;
    *path = joinKeyPath(kHiveNames[hive], subkey);
    return true;
}

// A key path read from the store: it must start with a hive name; the hive is
// spelled the canonical way.
bool normaliseStoredKey(const std::string& stored, std::string* path) {
    size_t slash = stored.find('\\');
    // Without a separator, slash is npos and substr takes the whole text as the hive.
    std::string hive = stored.substr(0, slash);
    for (const char* name : kHiveNames) {
        // Equality under the map's own ordering: neither name sorts before the other.
        if (!NoCaseLess()(hive, name) && !NoCaseLess()(name, hive)) {
            *path = joinKeyPath(name, slash == std::string::npos ? "" : stored.substr(slash + 1));
            return true;
        }
    }
    return false;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes either letter case: "0aFF" gives the bytes 10 and 255. Empty text is a valid empty value;
// an odd length or a non-hex character fails, and bytes may then hold a partial result.
bool fromHex(json::string_view text, std::vector<uint8_t>* bytes) {
    if (text.size() % 2 != 0) return false;
    bytes->clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes->push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    return true;
}

std::string toHex(const std::vector<uint8_t>& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// The JSON parser yields int64 for integers that fit it and uint64 for larger ones, so 5 arrives
// by the second branch. Negative numbers and those with a fraction are refused.
bool numberOf(const json::value& v, uint64_t* out) {
    if (v.is_uint64()) {
        *out = v.get_uint64();
        return true;
    }
    if (v.is_int64() && v.get_int64() >= 0) {
        *out = static_cast<uint64_t>(v.get_int64());
        return true;
    }
    return false;
}

// One value entry; false with the reason when it is not exactly {"type", "data"}
// of a known type with data of that type's form.
bool parseValue(const json::value& entry, WinRegValue* value, std::string* why) {
    const json::object* obj = entry.if_object();
    // Exactly two members, both named, leaves no room for an extra one, which the next rewrite of
    // the store would silently drop.
    if (obj == nullptr || obj->size() != 2 || !obj->contains("type") || !obj->contains("data")) {
        *why = "not an object of \"type\" and \"data\"";
        return false;
    }
    const json::string* type = obj->at("type").if_string();
    const json::value& data = obj->at("data");
    WinRegType found = WIN_REG_SZ;
    bool known = false;
    for (const TypeName& t : kTypeNames) {
        if (type != nullptr && *type == t.name) {
            found = t.type;
            known = true;
        }
    }
    if (!known) {
        *why = "unknown type";
        return false;
    }
    value->type = found;
    switch (found) {
        case WIN_REG_SZ:
        case WIN_REG_EXPAND_SZ:
            // Each break here leads to the shared message after the switch; a match returns
            // directly.
            if (!data.is_string()) break;
            value->text.assign(data.get_string().data(), data.get_string().size());
            return true;
        case WIN_REG_BINARY:
            if (data.is_string() && fromHex(data.get_string(), &value->bytes)) return true;
            break;
        case WIN_REG_DWORD:
            // 4294967295 passes and 4294967296 is refused, the same limit winRegSetValue applies.
            if (numberOf(data, &value->number) && value->number <= 0xFFFFFFFFu) return true;
            break;
        case WIN_REG_QWORD:
            if (numberOf(data, &value->number)) return true;
            break;
    }
    *why = std::string("data is not a ") + typeName(found);
    return false;
}

// An empty file counts as an empty store. One bad key or value fails the whole load with EIO, so a
// write can never save back a partly understood store.
int parseStore(const std::string& path, const std::string& text, Keys* keys, std::string* detail) {
    keys->clear();
    if (text.empty()) return 0;
    json::parse_options options;
    options.allow_invalid_utf8 = true;  // what was stored reads back, whatever its bytes
    json::stream_parser parser({}, options);
    json::error_code ec;
    size_t used = parser.write(text.data(), text.size(), ec);
    // write accepts text that merely stops early, such as an object with no closing brace; finish
    // is what reports it as incomplete.
    if (!ec) parser.finish(ec);
    if (ec) {
        setDetail(detail, path + ": offset " + std::to_string(used) + ": " + ec.message());
        return EIO;
    }
    json::value root = parser.release();
    if (!root.is_object()) {
        setDetail(detail, path + ": not a JSON object");
        return EIO;
    }
    for (const json::key_value_pair& k : root.get_object()) {
        std::string stored(k.key().data(), k.key().size());
        std::string keyPath;
        if (!normaliseStoredKey(stored, &keyPath) || !k.value().is_object()) {
            setDetail(detail, path + ": key \"" + stored + "\": not a key of a known hive");
            return EIO;
        }
        // Creates the key even if its object is empty, so keys without values survive a rewrite.
        // Two spellings of one path merge into a single entry.
        Values& values = (*keys)[keyPath];
        for (const json::key_value_pair& v : k.value().get_object()) {
            std::string name(v.key().data(), v.key().size());
            WinRegValue value;
            std::string why;
            if (!parseValue(v.value(), &value, &why)) {
                setDetail(detail, path + ": key \"" + stored + "\" value \"" + name + "\": " + why);
                return EIO;
            }
            // Names differing only in case share an entry: the later data wins under the first
            // spelling.
            values[name] = std::move(value);
        }
    }
    return 0;
}

// The serialiser adds the quotes and escapes, so a separator in a key path is written as two
// backslashes.
std::string quoted(const std::string& text) { return json::serialize(json::string_view(text.data(), text.size())); }

// One key per block, one value per line, sorted: stable to diff and easy to edit.
std::string serialiseStore(const Keys& keys) {
    std::string out = "{";
    bool firstKey = true;
    for (const auto& [path, values] : keys) {
        // The comma goes before each key but the first, so none trails the last. An empty store
        // comes out as "{}" and a newline.
        out += firstKey ? "\n  " : ",\n  ";
        firstKey = false;
        out += quoted(path) + ": {";
        bool firstValue = true;
        for (const auto& [name, v] : values) {
            out += firstValue ? "\n    " : ",\n    ";
            firstValue = false;
            out += quoted(name) + ": {\"type\": \"" + typeName(v.type) + "\", \"data\": ";
            switch (v.type) {
                case WIN_REG_SZ:
                case WIN_REG_EXPAND_SZ: out += quoted(v.text); break;
                case WIN_REG_BINARY: out += '"' + toHex(v.bytes) + '"'; break;
                case WIN_REG_DWORD:
                case WIN_REG_QWORD: out += std::to_string(v.number); break;
            }
            out += '}';
        }
        out += firstValue ? "}" : "\n  }";
    }
    out += firstKey ? "}\n" : "\n}\n";
    return out;
}

// Returns 0 or the errno of the failed call. Interrupted calls are retried.
int readWhole(const std::string& path, std::string* text) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return errno;
    text->clear();
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved before close, which may itself change errno.
            int err = errno;
            ::close(fd);
            return err;
        }
        if (n == 0) break;
        text->append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return 0;
}

// A missing store is an empty one.
int loadStore(const std::string& path, Keys* keys, std::string* detail) {
    std::string text;
    int rc = readWhole(path, &text);
    // Only a missing file counts as empty. Any other failure, such as denied permission, must be
    // returned, or modifyStore would take the store for empty and replace it.
    if (rc == ENOENT) {
        keys->clear();
        return 0;
    }
    if (rc != 0) {
        setDetail(detail, errnoText(path, rc));
        return rc;
    }
    return parseStore(path, text, keys, detail);
}

// Through the program's crash-safe replace. Writers hold the store's lock, so
// the temporary name is fixed. A failed fsync fails the write: the data is not
// known to be safe; so does a folder that cannot be synced after the rename.
int replaceFile(const std::string& path, const std::string& folder, const std::string& text, std::string* detail) {
    XfileReplacer replacer;
    const std::string temp = path + ".tmp";
    int rc = replacer.open(path, 0600, temp);
    // Each step runs only if the one before it succeeded, so rc keeps the first error.
    if (rc == 0) rc = replacer.write(text.data(), text.size());
    if (rc == 0) rc = replacer.commit();
    if (rc != 0) {
        setDetail(detail, errnoText(temp, rc));
        return rc;
    }
    // Asked only after a successful commit. The new file is already in place by then, so an error
    // here does not mean the old contents are still there.
    rc = replacer.folderSyncError();
    if (rc != 0) setDetail(detail, errnoText(folder, rc));
    return rc;
}

// Holds the store's lock file for the life of the object.
class StoreLock {
public:
    // The lock is on a separate file because the store itself is replaced by rename: a lock on the
    // old file would not exclude a process that opens the new one. The constructor waits until the
    // lock is free and does not throw on failure, so callers must check error().
    explicit StoreLock(const std::string& path) {
        do {
            fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        } while (fd_ < 0 && errno == EINTR);
        if (fd_ < 0) {
            error_ = errno;
            return;
        }
        while (::flock(fd_, LOCK_EX) != 0) {
            // A signal can interrupt the wait; the lock is not held yet, so ask again.
            if (errno == EINTR) continue;
            error_ = errno;
            break;
        }
    }
    ~StoreLock() {
        // Closing the descriptor releases the lock. The lock file stays on disk for the next
        // writer.
        if (fd_ >= 0) ::close(fd_);
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    int error() const { return error_; }

private:
    int fd_ = -1;
    int error_ = 0;
};

// Under the lock: re-read, change, write back. `change` returns 0 to write.
int modifyStore(const std::function<int(Keys&)>& change, std::string* detail) {
    // Taken once, so that the lock, the load and the replacement all concern the same file even if
    // the environment changes meanwhile.
    const std::string path = winRegStorePath();
    if (path.empty()) {
        setDetail(detail, "no registry store path (TVX_REGISTRY_FILE, XDG_CONFIG_HOME and HOME are unset)");
        return EINVAL;
    }
    const std::string folder = std::filesystem::path(path).parent_path().string();
    std::error_code ec;
    // Must come before the lock, since the lock file and the temporary file both live in this
    // folder. A folder that already exists is no error.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        setDetail(detail, folder + ": " + ec.message());
        return ec.value() != 0 ? ec.value() : EIO;
    }
    StoreLock lock(path + ".lock");
    if (lock.error() != 0) {
        setDetail(detail, errnoText(path + ".lock", lock.error()));
        return lock.error();
    }
    Keys keys;
    int rc = loadStore(path, &keys, detail);
    if (rc != 0) return rc;  // never replace a store that could not be read
    // A nonzero result leaves the file untouched and is returned as it is, without a detail text.
    // Deletion uses this to report ENOENT.
    rc = change(keys);
    if (rc != 0) return rc;
    // The lock is still held here and goes only when the function returns, so no other writer can
    // load the store between this load and the replacement.
    return replaceFile(path, folder, serialiseStore(keys), detail);
}

// Values that the platform itself provides: they read as stored unless the store
// holds the value, which then wins.
struct SystemValue {
    WinHkey hive;
    const char* subkey;
    const char* name;
    bool (*read)(WinRegValue* value);
};

// False when the folder cannot be determined, which readSystemValue reports as a missing value.
bool readCommonAppData(WinRegValue* value) {
    std::string path;
    if (winShellGetKnownFolderPath(WIN_FOLDER_PROGRAM_DATA, true, &path) != 0) return false;
    *value = WinRegValue::string(path);
    return true;
}

constexpr SystemValue kSystemValues[] = {
    {WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Common AppData",
     readCommonAppData},
};

// Builds the table's path with joinKeyPath as well, so both sides have the same form, and compares
// path and name without regard to case. Returns ENOENT for anything not in the table.
int readSystemValue(const std::string& keyPath, const std::string& name, WinRegValue* value) {
    NoCaseLess less;
    for (const SystemValue& s : kSystemValues) {
        std::string path = joinKeyPath(kHiveNames[s.hive], s.subkey);
        bool same = !less(path, keyPath) && !less(keyPath, path) && !less(name, s.name) && !less(s.name, name);
        if (same) return s.read(value) ? 0 : ENOENT;
    }
    return ENOENT;
}

}  // namespace

// The type is stored unchecked. The text is written out only for REG_SZ and REG_EXPAND_SZ, so
// other types should use their own factory.
WinRegValue WinRegValue::string(std::string text, WinRegType type) {
    WinRegValue v;
    v.type = type;
    v.text = std::move(text);
    return v;
}

WinRegValue WinRegValue::dword(uint32_t value) {
    WinRegValue v;
    v.type = WIN_REG_DWORD;
    v.number = value;
    return v;
}

WinRegValue WinRegValue::qword(uint64_t value) {
    WinRegValue v;
    v.type = WIN_REG_QWORD;
    v.number = value;
    return v;
}

WinRegValue WinRegValue::binary(std::vector<uint8_t> bytes) {
    WinRegValue v;
    v.type = WIN_REG_BINARY;
    v.bytes = std::move(bytes);
    return v;
}

// A variable set to an empty string counts as unset. An empty result means there is no place for a
// store: reads then carry on as if it were empty, while modifyStore fails with EINVAL.
std::string winRegStorePath() {
    const char* file = std::getenv("TVX_REGISTRY_FILE");
    if (file != nullptr && *file) return file;
    std::string config = winConfigHome();
    return config.empty() ? config : config + "/tvx/registry.json";
}

int winRegGetValue(WinHkey hive, const std::string& subkey, const std::string& name, WinRegValue* value,
                   std::string* detail) {
    std::string keyPath;
    if (!keyPathOf(hive, subkey, &keyPath) || value == nullptr) {
        setDetail(detail, "invalid hive or value");
        return EINVAL;
    }
    const std::string path = winRegStorePath();
    Keys keys;
    if (!path.empty()) {
        int rc = loadStore(path, &keys, detail);
        // An unreadable store fails the read even for a value the platform could provide, since
        // the store might hold one that overrides it.
        if (rc != 0) return rc;
    }
    auto key = keys.find(keyPath);
    if (key != keys.end()) {
        auto found = key->second.find(name);
        if (found != key->second.end()) {
            *value = found->second;
            return 0;
        }
    }
    // Reached when the store lacks the key or just this value. If this finds nothing either, the
    // result is ENOENT and detail is left as it was.
    return readSystemValue(keyPath, name, value);
}

// Lists what the store holds; keys known only from kSystemValues do not appear. A key with nothing
// beneath it, or one that does not exist, gives 0 and an empty list.
int winRegListSubkeys(WinHkey hive, const std::string& subkey, std::vector<std::string>* names, std::string* detail) {
    std::string keyPath;
    if (!keyPathOf(hive, subkey, &keyPath) || names == nullptr) {
        setDetail(detail, "invalid hive or list");
        return EINVAL;
    }
    names->clear();
    const std::string path = winRegStorePath();
    Keys keys;
    if (!path.empty()) {
        int rc = loadStore(path, &keys, detail);
        if (rc != 0) return rc;
    }
    // The trailing separator keeps a sibling out: "Soft" must not match "Software".
    const std::string prefix = keyPath + '\\';
    NoCaseLess less;
    std::set<std::string, NoCaseLess> seen;
    for (const auto& [stored, values] : keys) {
        (void)values;
        if (stored.size() <= prefix.size() || less(stored.substr(0, prefix.size()), prefix) ||
            less(prefix, stored.substr(0, prefix.size())))
            continue;
        std::string name = stored.substr(prefix.size(), stored.find('\\', prefix.size()) - prefix.size());
        // The set is needed because equal names need not be neighbours: "B C" sorts between "B"
        // and "B\C", as a space comes before the separator.
        if (seen.insert(name).second) names->push_back(std::move(name));
    }
    return 0;
}

int winRegSetValue(WinHkey hive, const std::string& subkey, const std::string& name, const WinRegValue& value,
                   std::string* detail) {
    std::string keyPath;
    // Checked before anything is stored, because parseValue refuses an unknown type or an
    // oversized REG_DWORD, and one such entry would make the whole store unreadable.
    if (!keyPathOf(hive, subkey, &keyPath) || typeName(value.type) == nullptr ||
        (value.type == WIN_REG_DWORD && value.number > 0xFFFFFFFFu)) {
        setDetail(detail, "invalid hive, type or number");
        return EINVAL;
    }
    return modifyStore(
        [&](Keys& keys) {
            // Creates a missing key; an existing one keeps the spelling it was first stored with.
            Values& values = keys[keyPath];
            // Keep the spelling a value name was first stored with.
            auto found = values.find(name);
            if (found != values.end())
                found->second = value;
            else
                values.emplace(name, value);
            return 0;
        },
        detail);
}

int winRegDeleteValue(WinHkey hive, const std::string& subkey, const std::string& name, std::string* detail) {
    std::string keyPath;
    if (!keyPathOf(hive, subkey, &keyPath)) {
        setDetail(detail, "invalid hive");
        return EINVAL;
    }
    return modifyStore(
        [&](Keys& keys) {
            auto key = keys.find(keyPath);
            // A missing key and a missing value give the same ENOENT, which also stops modifyStore
            // from rewriting an unchanged file. A platform value that is not in the store cannot
            // be deleted; deleting a stored one makes the platform's show again.
            if (key == keys.end() || key->second.erase(name) == 0) return ENOENT;
            return 0;
        },
        detail);
}
