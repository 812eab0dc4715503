// The per-user store of the service's account tokens. Every player process of
// the user shares the one file; a read costs one stat() while the file is
// unchanged, since writers always replace it whole (new inode, new mtime).
// Each token stands in the file sealed with the user's key of the configuration
// layer (AES-256-GCM), so that copies and backups of the home folder carry none.
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/json.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "conf/Conf.h"
#include "plr/PlrLumioCommunication.h"
#include "xpl/Xfile.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr off_t kMaxStoreBytes = 1 << 20;

std::string configHome() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return std::string(home) + "/.config";
    struct passwd pw;
    struct passwd* found = nullptr;
    char buf[4096];
    if (getpwuid_r(getuid(), &pw, buf, sizeof buf, &found) == 0 && found != nullptr && found->pw_dir != nullptr)
        return std::string(found->pw_dir) + "/.config";
    return {};
}

struct FileStamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = -1;
    timespec mtime{};
    bool operator==(const FileStamp& o) const {
        return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec;
    }
};

FileStamp stampOf(const struct stat& st) { return {st.st_dev, st.st_ino, st.st_size, st.st_mtim}; }

struct Cache {
    std::mutex mutex;
    bool valid = false;
    bool missing = false;  // no file when last looked
    FileStamp stamp;
    std::map<std::string, std::string> entries;
    std::string path;
    bool refusedLogged = false;
    bool sealLogged = false;  // an entry this user's key cannot open was logged
    bool migrating = false;   // a clear store is being sealed (by this process)
};

Cache& cache() {
    static Cache c;
    return c;
}

const std::string& storePath() {
    std::lock_guard lock(cache().mutex);
    if (cache().path.empty()) {
        const std::string home = configHome();
        if (!home.empty()) cache().path = home + "/tvx/lumio-tokens.json";
    }
    return cache().path;
}

enum class Load { Ok, Missing, Refused };

// Reads the file through an open descriptor (the checks and the bytes are of one file); `stored`
// gets each entry's text as it stands in the file.
Load loadFile(const std::string& path, std::map<std::string, std::string>* stored, FileStamp* stamp, bool* logged) {
    stored->clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ENOENT) return Load::Missing;
        XLOGE(kLogModule, "%s: the token store cannot be opened: %s", __func__, std::strerror(errno));
        return Load::Refused;
    }
    struct stat st;
    Load result = Load::Ok;
    std::string text;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0 ||
        st.st_size > kMaxStoreBytes) {
        if (!*logged)
            XLOGE(kLogModule,
                  "%s: the token store is not the user's own, others may read it, or it is not a store: "
                  "ignored",
                  __func__);
        *logged = true;
        result = Load::Refused;
    } else {
        text.resize(size_t(st.st_size));
        size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += size_t(n);
        }
        text.resize(got);
        *stamp = stampOf(st);
    }
    ::close(fd);
    if (result != Load::Ok) return result;
    boost::system::error_code ec;
    const boost::json::value doc = boost::json::parse(text, ec);
    if (ec || !doc.is_object()) {
        XLOGE(kLogModule, "%s: the token store does not parse: ignored", __func__);
        return Load::Refused;
    }
    for (const auto& member : doc.as_object())
        if (member.value().is_string())
            stored->emplace(std::string(member.key()), std::string(member.value().as_string()));
    return Load::Ok;
}

// The plain tokens of the file's entries. An entry of the old clear form reads as it stands and
// sets *clear (the file is sealed on the next write); one this user's key cannot open reads as ""
// (logged once per file).
std::map<std::string, std::string> openEntries(const std::map<std::string, std::string>& stored, bool* clear,
                                               bool* logged) {
    std::map<std::string, std::string> plain;
    *clear = false;
    for (const auto& [entry, text] : stored) {
        if (!confIsSealedSecret(text)) {
            *clear = true;
            plain.emplace(entry, text);
            continue;
        }
        std::string token;
        if (confOpenSecret(text, &token)) {
            plain.emplace(entry, std::move(token));
        } else if (!*logged) {
            XLOGE(kLogModule, "%s: an entry of the token store cannot be opened with this user's key: read as empty",
                  __func__);
            *logged = true;
        }
    }
    return plain;
}

class StoreLock {
public:
    explicit StoreLock(const std::string& path) {
        do {
            fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        } while (fd_ < 0 && errno == EINTR);
        if (fd_ < 0) {
            error_ = errno;
            return;
        }
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            error_ = errno;
            break;
        }
    }
    ~StoreLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    int error() const { return error_; }

private:
    int fd_ = -1;
    int error_ = 0;
};

// The folder is the user's alone: made 0700, refused when another user owns it.
int ensureFolder(const std::string& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        const std::string parent = folder.substr(0, folder.rfind('/'));
        if (errno == ENOENT && !parent.empty() && xfileCreateDirs(parent, 0700) == 0 &&
            ::mkdir(folder.c_str(), 0700) == 0)
            return 0;
        return errno;
    }
    struct stat st;
    if (::lstat(folder.c_str(), &st) != 0) return errno;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return EPERM;
    return 0;
}

}  // namespace

std::string LumioTokenStore::accessEntry(const std::string& accountType) {
    if (accountType == "pebcoin") return "tvx.instance." + confGetCurrentInstance() + ".token";
    return "tvx.token";
}

std::string LumioTokenStore::refreshEntry(const std::string& accountType) {
    if (accountType == "pebcoin") return "tvx.instance." + confGetCurrentInstance() + ".refresh_token";
    return "tvx.refresh_token";
}

std::string LumioTokenStore::path() { return storePath(); }

void LumioTokenStore::resetCache() {
    std::lock_guard lock(cache().mutex);
    cache().valid = false;
    cache().entries.clear();
    cache().path.clear();
    cache().refusedLogged = false;
    cache().sealLogged = false;
}

std::string LumioTokenStore::get(const std::string& entry) {
    const std::string file = storePath();
    if (file.empty()) return {};
    Cache& c = cache();
    struct stat st;
    const bool exists = ::stat(file.c_str(), &st) == 0;
    std::unique_lock lock(c.mutex);
    if (c.valid && ((!exists && c.missing) || (exists && !c.missing && stampOf(st) == c.stamp))) {
        const auto it = c.entries.find(entry);
        return it == c.entries.end() ? std::string() : it->second;
    }
    FileStamp stamp;
    std::map<std::string, std::string> stored;
    const Load load = loadFile(file, &stored, &stamp, &c.refusedLogged);
    bool clear = false;
    c.entries = openEntries(stored, &clear, &c.sealLogged);
    c.valid = load != Load::Refused;
    c.missing = load == Load::Missing;
    c.stamp = stamp;
    const auto it = c.entries.find(entry);
    std::string token = it == c.entries.end() ? std::string() : it->second;
    if (clear && !c.migrating) {
        // A store of an earlier version holds its tokens in clear: it is rewritten sealed, once.
        c.migrating = true;
        lock.unlock();
        XLOGI(kLogModule, "%s: the token store holds tokens in clear: sealing them", __func__);
        set({});
        lock.lock();
        c.migrating = false;
    }
    return token;
}

int LumioTokenStore::set(const std::vector<std::pair<std::string, std::string>>& entries) {
    const std::string file = storePath();
    if (file.empty()) {
        XLOGE(kLogModule, "%s: no folder for the token store (XDG_CONFIG_HOME and HOME are unset)", __func__);
        return EINVAL;
    }
    const std::string folder = file.substr(0, file.rfind('/'));
    int rc = ensureFolder(folder);
    if (rc != 0) {
        XLOGE(kLogModule, "%s: the token store's folder is unusable: %s", __func__, std::strerror(rc));
        return rc;
    }
    StoreLock lock(file + ".lock");
    if (lock.error() != 0) {
        XLOGE(kLogModule, "%s: the token store cannot be locked: %s", __func__, std::strerror(lock.error()));
        return lock.error();
    }
    Cache& c = cache();
    std::map<std::string, std::string> current;
    FileStamp stamp;
    bool logged = false;
    {
        std::lock_guard guard(c.mutex);
        logged = c.refusedLogged;
    }
    if (loadFile(file, &current, &stamp, &logged) == Load::Refused) return EPERM;  // never written over
    // Tokens go to the file sealed only, never in clear: a clear entry of an earlier version is
    // sealed now; entries this process cannot open keep their sealed form.
    auto seal = [](const std::string& plain, std::string* sealed) {
        const int sealRc = confSealSecret(plain, sealed);
        if (sealRc != 0) XLOGE(kLogModule, "%s: a token cannot be sealed (err %d): nothing written", "set", sealRc);
        return sealRc;
    };
    for (auto& [entry, text] : current) {
        if (confIsSealedSecret(text)) continue;
        std::string sealed;
        if (const int sealRc = seal(text, &sealed); sealRc != 0) return sealRc;
        text = std::move(sealed);
    }
    for (const auto& [entry, value] : entries) {
        if (value.empty()) {
            current.erase(entry);
            continue;
        }
        std::string sealed;
        if (const int sealRc = seal(value, &sealed); sealRc != 0) return sealRc;
        current[entry] = std::move(sealed);
    }
    boost::json::object doc;
    for (const auto& [entry, value] : current) doc[entry] = value;
    const std::string text = boost::json::serialize(doc) + "\n";
    XfileReplacer replacer;
    rc = replacer.open(file, 0600, file + ".tmp");
    if (rc == 0) rc = replacer.write(text.data(), text.size());
    if (rc == 0) rc = replacer.commit();
    if (rc != 0) {
        XLOGE(kLogModule, "%s: the token store was not written: %s", __func__, std::strerror(rc));
        return rc;
    }
    struct stat st;
    std::lock_guard guard(c.mutex);
    bool clear = false;
    c.entries = openEntries(current, &clear, &c.sealLogged);
    c.valid = ::stat(file.c_str(), &st) == 0;
    c.missing = false;
    if (c.valid) c.stamp = stampOf(st);
    return 0;
}
