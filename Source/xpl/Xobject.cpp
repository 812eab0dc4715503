/*
 * Turns an object name into a file path inside a folder private to the current user. xplObjectPath
 * encodes the name first, so an unusable name fails before the file system is touched, and then
 * has xplObjectDir choose, create and check the folder. Nothing is cached between calls, and the
 * object's own file is not created here.
 */
#include "xpl/Xobject.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "xpl/Xerr.h"
#include "xpl/Xfile.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_XFILE;

bool isPlain(unsigned char c, bool first) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    if (c == '_' || c == '-') return true;
    return c == '.' && !first;  // no hidden files, no "." or ".."
}

// 64-bit FNV-1a: the value depends on the bytes alone, so separate processes derive the same file
// name from the same object name.
uint64_t fnv1a(const std::string& text) {
    uint64_t h = 14695981039346656037ULL;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

std::string fileNameOf(const std::string& name, const std::string& suffix) {
    std::string inner = name;
    // At most one prefix goes, in any letter case: "global\Local\x" leaves "Local\x", which is
    // then written as "Local%5Cx".
    for (const char* ns : {"Global\\", "Local\\"})
        if (xstrStartsWithNoCase(inner, ns)) {
            inner = inner.substr(std::char_traits<char>::length(ns));
            break;
        }
    if (inner.empty()) return {};
    std::string out;
    for (size_t i = 0; i < inner.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(inner[i]);
        if (isPlain(c, i == 0)) {
            out += static_cast<char>(c);
        } else {
            // '%' is not a plain character, so it becomes "%25" itself and cannot be mistaken for
            // the start of an encoded byte.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    if (out.size() + suffix.size() > NAME_MAX) {
        constexpr size_t kTail = 17;  // '~' and 16 hex digits
        if (suffix.size() + kTail > NAME_MAX) return {};
        char tail[kTail + 1];
        std::snprintf(tail, sizeof tail, "~%016llx", static_cast<unsigned long long>(fnv1a(inner)));
        // With NAME_MAX 255 and the suffix ".lock", 255 - 5 - 17 = 233 characters of the encoded
        // name remain. The hash keeps names apart that share this start.
        out = out.substr(0, NAME_MAX - suffix.size() - kTail) + tail;
    }
    return out + suffix;
}

}  // namespace

int xplObjectDir(std::string* dir) {
    std::string path;
    const char* override = std::getenv("TVX_OBJECT_DIR");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (override != nullptr && *override != '\0')
        path = override;
    else if (runtime != nullptr && *runtime != '\0')
        path = std::string(runtime) + "/tvx";
    else
        path = "/tmp/tvx-" + std::to_string(::geteuid());

    struct stat st;
    // lstat does not follow a link, so a link at this path fails the S_ISDIR test below.
    if (::lstat(path.c_str(), &st) != 0) {
        int rc = errno == ENOENT ? xfileCreateDirs(path, 0700) : xerrLast();
        // The first lstat failed, so `st` must be filled again before the checks below read it.
        if (rc == 0 && ::lstat(path.c_str(), &st) != 0) rc = xerrLast();
        if (rc != 0) {
            XLOGE(kLogModule, "%s: cannot create the object folder %s: %s", __func__, path.c_str(),
                  xerrToString(rc).c_str());
            return rc;
        }
    }
    // The folder may sit in a place others can write to (/tmp): it must be ours.
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        XLOGE(kLogModule, "%s: %s is not a folder of this user", __func__, path.c_str());
        return XERR_ACCES;
    }
    if ((st.st_mode & 077) != 0 && ::chmod(path.c_str(), 0700) != 0) {
        int rc = xerrLast();
        XLOGE(kLogModule, "%s: cannot restrict %s: %s", __func__, path.c_str(), xerrToString(rc).c_str());
        return rc;
    }
    *dir = path;
    return 0;
}

int xplObjectPath(const std::string& name, const std::string& suffix, std::string* path) {
    std::string file = fileNameOf(name, suffix);
    if (file.empty()) return XERR_INVAL;
    std::string dir;
    int rc = xplObjectDir(&dir);
    if (rc != 0) return rc;
    *path = dir + "/" + file;
    return 0;
}
