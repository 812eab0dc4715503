// Protection of the account tokens in the configuration file: AES-256-GCM under
// a random key of the user's own, kept in a 0600 file in the user's config
// folder and made on first use. The file form is "enc1:" and the Base64 of
// nonce, cipher text and tag.
#include <fcntl.h>
#include <pwd.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cryptopp/aes.h>
#include <cryptopp/base64.h>
#include <cryptopp/filters.h>
#include <cryptopp/gcm.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

#include "conf/ConfInt.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_CONF;
constexpr std::string_view kFormTag = "enc1:";
constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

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

// Fresh random bytes from the kernel (no pool state that a fork could duplicate).
int randomBytes(std::string* out, size_t size) {
    out->assign(size, '\0');
    size_t got = 0;
    while (got < size) {
        ssize_t n = ::getrandom(out->data() + got, size - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return xerrLast();
        got += static_cast<size_t>(n);
    }
    return 0;
}

// 0 with the key; XERR_NOENT when there is no key file; another code when the
// file is there but unusable (logged).
int readKey(const std::string& path, std::string* key) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return xerrLast();
    char buf[kKeySize + 1];
    size_t got = 0;
    int rc = 0;
    while (got < sizeof buf) {
        ssize_t n = ::read(fd, buf + got, sizeof buf - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            rc = xerrLast();
            break;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (rc == 0 && got != kKeySize) rc = XERR_INVAL;
    if (rc != 0) {
        XLOGE(kLogModule, "%s: the token key file %s is not usable, err = %d [%s]", __func__, path.c_str(), rc,
              xerrToString(rc).c_str());
        return rc;
    }
    key->assign(buf, kKeySize);
    return 0;
}

// Makes the key file whole or not at all: a fresh file is written and synced
// under a private name and linked into place (commitNew), so that of two
// processes making it at once one wins and the other reads the winner's key.
int createKey(const std::string& path, std::string* key) {
    std::string dir = path.substr(0, path.find_last_of('/'));
    int rc = xfileCreateDirs(dir, 0700);
    if (rc != 0) {
        XLOGE(kLogModule, "%s: cannot create %s, err = %d [%s]", __func__, dir.c_str(), rc, xerrToString(rc).c_str());
        return rc;
    }
    std::string fresh;
    rc = randomBytes(&fresh, kKeySize);
    if (rc != 0) return rc;
    XfileReplacer file;
    rc = file.open(path, 0600);
    if (rc != 0) {
        XLOGE(kLogModule, "%s: cannot create a temporary file for %s, err = %d [%s]", __func__, path.c_str(), rc,
              xerrToString(rc).c_str());
        return rc;
    }
    rc = file.write(fresh.data(), fresh.size());
    if (rc == 0) rc = file.commitNew();
    if (rc == XERR_EXIST) return readKey(path, key);
    if (rc != 0) {
        XLOGE(kLogModule, "%s: cannot write %s, err = %d [%s]", __func__, path.c_str(), rc, xerrToString(rc).c_str());
        return rc;
    }
    *key = std::move(fresh);
    return 0;
}

// The key, cached in the store record (the store mutex is held by the callers).
int tokenKey(bool create, const std::string** key) {
    XPL_ASSERT_HELD(g_conf->mutex);
    ConfGlobal& g = *g_conf;
    // A process that changes its config folder (tests) uses the key of the folder it now has.
    std::string path = confTokenKeyPath();
    if (path != g.tokenKeyPath) {
        g.tokenKey.clear();
        g.tokenKeyPath = path;
    }
    if (g.tokenKey.empty()) {
        if (path.empty()) {
            XLOGE(kLogModule, "%s: no config folder for the token key", __func__);
            return XERR_NOENT;
        }
        int rc = readKey(path, &g.tokenKey);
        if (rc == XERR_NOENT && create) rc = createKey(path, &g.tokenKey);
        if (rc != 0) {
            g.tokenKey.clear();
            return rc;
        }
    }
    *key = &g.tokenKey;
    return 0;
}

const CryptoPP::byte* bytes(const std::string& s) { return reinterpret_cast<const CryptoPP::byte*>(s.data()); }

}  // namespace

std::string confTokenKeyPath() {
    std::string home = configHome();
    return home.empty() ? std::string() : home + "/tvx/conf.key";
}

bool confIsTokenKey(std::string_view key) {
    std::string_view instance, name;
    if (key.starts_with(kConfInstancePrefix)) {
        if (!confSplitInstanceKey(key, &instance, &name)) return false;
    } else if (key.starts_with(kConfGlobalPrefix)) {
        name = key.substr(kConfGlobalPrefix.size());
    } else {
        return false;
    }
    return name == "token" || name == "refresh_token";
}

int confProtectToken(const std::string& plain, std::string* stored) {
    stored->clear();
    if (plain.empty()) return 0;
    const std::string* key = nullptr;
    int rc = tokenKey(true, &key);
    if (rc != 0) return rc;
    std::string blob;
    rc = randomBytes(&blob, kNonceSize);
    if (rc != 0) return rc;
    try {
        CryptoPP::GCM<CryptoPP::AES>::Encryption enc;
        enc.SetKeyWithIV(bytes(*key), key->size(), bytes(blob), kNonceSize);
        CryptoPP::StringSource(
            plain, true,
            new CryptoPP::AuthenticatedEncryptionFilter(enc, new CryptoPP::StringSink(blob), false, kTagSize));
        std::string text;
        CryptoPP::StringSource(blob, true, new CryptoPP::Base64Encoder(new CryptoPP::StringSink(text), false));
        *stored = std::string(kFormTag) + text;
    } catch (const CryptoPP::Exception& e) {
        XLOGE(kLogModule, "%s: %s", __func__, e.what());
        return XERR_FAILURE;
    }
    return 0;
}

size_t confProtectedLen(size_t plainLen) {
    if (plainLen == 0) return 0;
    return kFormTag.size() + (kNonceSize + plainLen + kTagSize + 2) / 3 * 4;
}

bool confUnprotectToken(const std::string& stored, std::string* plain) {
    plain->clear();
    if (stored.empty()) return true;
    if (!std::string_view(stored).starts_with(kFormTag)) return false;
    const std::string* key = nullptr;
    if (tokenKey(false, &key) != 0) return false;
    try {
        std::string blob;
        CryptoPP::StringSource(stored.substr(kFormTag.size()), true,
                               new CryptoPP::Base64Decoder(new CryptoPP::StringSink(blob)));
        if (blob.size() < kNonceSize + kTagSize) return false;
        CryptoPP::GCM<CryptoPP::AES>::Decryption dec;
        dec.SetKeyWithIV(bytes(*key), key->size(), bytes(blob), kNonceSize);
        std::string out;
        CryptoPP::AuthenticatedDecryptionFilter filter(
            dec, new CryptoPP::StringSink(out), CryptoPP::AuthenticatedDecryptionFilter::DEFAULT_FLAGS, kTagSize);
        CryptoPP::StringSource(bytes(blob) + kNonceSize, blob.size() - kNonceSize, true,
                               new CryptoPP::Redirector(filter));
        if (!filter.GetLastResult()) return false;
        *plain = std::move(out);
    } catch (const CryptoPP::Exception&) {
        return false;
    }
    return true;
}

int confSealSecret(const std::string& plain, std::string* sealed) {
    std::lock_guard<XplRecursiveMutex> lock(g_conf->mutex);
    return confProtectToken(plain, sealed);
}

bool confOpenSecret(const std::string& sealed, std::string* plain) {
    std::lock_guard<XplRecursiveMutex> lock(g_conf->mutex);
    return confUnprotectToken(sealed, plain);
}

bool confIsSealedSecret(std::string_view text) { return text.starts_with(kFormTag); }
