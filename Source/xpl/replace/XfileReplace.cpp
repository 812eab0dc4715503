#include "xpl/replace/XfileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<int (*)(const std::string&)> replaceFaultHook{nullptr};

std::string parentOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {};
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

int syncDir(const std::string& dirPath) {
    int fd = ::open(dirPath.empty() ? "." : dirPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int rc = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return rc;
}

// 0666 less the process's umask, read without changing it (umask(2) would race
// with other threads creating files).
mode_t defaultFileMode() {
    static const mode_t mode = [] {
        mode_t mask = 022;
        if (FILE* f = std::fopen("/proc/self/status", "re")) {
            char line[256];
            while (std::fgets(line, sizeof line, f)) {
                unsigned value = 0;
                if (std::sscanf(line, "Umask: %o", &value) == 1) {
                    mask = static_cast<mode_t>(value & 0777);
                    break;
                }
            }
            std::fclose(f);
        }
        return static_cast<mode_t>(0666 & ~mask);
    }();
    return mode;
}

// A close that fails is a failed write (the data may not have reached the
// file); EINTR leaves the descriptor closed on Linux.
int closeFd(int* fd) {
    int rc = ::close(*fd) == 0 || errno == EINTR ? 0 : errno;
    *fd = -1;
    return rc;
}

}  // namespace

int XfileReplacer::open(const std::string& path, int mode, const std::string& temp) {
    discard();
    if (!temp.empty()) {
        int fd;
        do {
            fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) return errno;
        handle_ = fd;
        temp_ = temp;
    } else {
        std::string name = path + ".tmpXXXXXX";
        int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) return errno;
        handle_ = fd;
        temp_ = std::move(name);
    }
    path_ = path;
    mode_t bits;
    struct stat st;
    if (mode >= 0)
        bits = static_cast<mode_t>(mode);
    else if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        bits = st.st_mode & 07777;
    else
        bits = defaultFileMode();
    // A fixed temporary name may be a special file a test put there: its mode is not ours to set.
    int rc = 0;
    if (::fstat(handle_, &st) == 0 && S_ISREG(st.st_mode) && ::fchmod(handle_, bits) != 0) {
        rc = errno;
        discard();
    }
    return rc;
}

int XfileReplacer::write(const void* data, size_t size) {
    if (handle_ < 0) return EBADF;
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(handle_, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

int XfileReplacer::commit(XfileReplaceStep* failed) { return finish(true, failed); }

int XfileReplacer::commitNew(XfileReplaceStep* failed) { return finish(false, failed); }

int XfileReplacer::finish(bool replace, XfileReplaceStep* failed) {
    folderSyncError_ = 0;
    XfileReplaceStep step = XfileReplaceStep::Open;
    int rc = handle_ < 0 ? EBADF : 0;
    // Data that did not reach the disk must not replace the old file.
    if (rc == 0) {
        step = XfileReplaceStep::Sync;
        rc = ::fsync(handle_) == 0 ? 0 : errno;
    }
    if (rc == 0) {
        step = XfileReplaceStep::Close;
        rc = closeFd(&handle_);
    }
    if (rc == 0) {
        step = XfileReplaceStep::Rename;
        if (auto hook = replaceFaultHook.load()) rc = hook(path_);
    }
    if (rc == 0) {
        if (replace)
            rc = ::rename(temp_.c_str(), path_.c_str()) == 0 ? 0 : errno;
        else
            rc = ::link(temp_.c_str(), path_.c_str()) == 0 ? 0 : errno;
        if (rc == 0) folderSyncError_ = syncDir(parentOf(path_));
    }
    if (rc != 0 && failed != nullptr) *failed = step;
    // After a rename the temporary name is gone; after a link (or a failure) it is deleted.
    if (rc == 0 && replace) temp_.clear();
    discard();
    return rc;
}

void XfileReplacer::discard() {
    if (handle_ >= 0) closeFd(&handle_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

int xfileReplaceBytes(const std::string& path, const void* data, size_t size, int mode, int* folderSyncError) {
    XfileReplacer replacer;
    int rc = replacer.open(path, mode);
    if (rc == 0) rc = replacer.write(data, size);
    if (rc == 0) rc = replacer.commit();
    if (folderSyncError != nullptr) *folderSyncError = rc == 0 ? replacer.folderSyncError() : 0;
    return rc;
}

void xfileSetReplaceFaultHook(int (*hook)(const std::string& path)) { replaceFaultHook = hook; }
