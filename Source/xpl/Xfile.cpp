/*
 * Puts POSIX and std::filesystem file operations behind functions that return 0 on success or an
 * error code, mostly translated from errno. A handle is a plain descriptor that the caller owns
 * from xfileOpen to xfileClose. Opening in any mode but read creates missing parent folders first.
 * Moving a file flushes its content, renames it and then syncs the target folder, so that both
 * content and name reach the disk.
 */
#include "xpl/Xfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_XFILE;

// "/a/b" gives "/a", "/a" gives "/", and a bare name gives an empty string, which xfileOpen skips
// and xfileSyncDir takes as the current folder.
std::string parentOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {};
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

int errnoCode() { return xerrLast(); }

}  // namespace

int xfileOpen(XfileHandle* handle, const std::string& path, int mode) {
    int flags;
    switch (mode) {
        case XFILE_MODE_READ_WRITE: flags = O_RDWR | O_CREAT; break;
        case XFILE_MODE_APPEND: flags = O_WRONLY | O_APPEND | O_CREAT; break;
        case XFILE_MODE_CREATE: flags = O_RDWR | O_CREAT | O_TRUNC; break;
        case XFILE_MODE_UPDATE: flags = O_RDWR; break;
        // An unknown mode becomes read, and mode is rewritten too so that the test below creates
        // no folders for it.
        default: mode = XFILE_MODE_READ, flags = O_RDONLY; break;
    }
    if (mode != XFILE_MODE_READ) {
        std::string parent = parentOf(path);
        if (!parent.empty() && xfileExists(parent) != 0) {
            int rc = xfileCreateDirs(parent);
            if (rc != 0) return rc;
        }
    }
    int fd;
    do {
        fd = ::open(path.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return errnoCode();
    *handle = fd;
    return 0;
}

// The handle becomes invalid even when close fails, so a second call returns XERR_BADF and does
// not close a number the system may have given to another file.
int xfileClose(XfileHandle* handle) {
    if (*handle < 0) return XERR_BADF;
    int rc = ::close(*handle);
    *handle = XFILE_INVALID;
    // Linux releases the descriptor even when close reports EINTR.
    return rc == 0 || errno == EINTR ? 0 : errnoCode();
}

// May deliver fewer bytes than asked; 0 bytes for a nonzero size means the end of the file.
// bytesRead is left alone on failure.
int xfileRead(XfileHandle* handle, void* buffer, size_t size, size_t* bytesRead) {
    ssize_t n;
    do {
        n = ::read(*handle, buffer, size);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return errnoCode();
    if (bytesRead != nullptr) *bytesRead = static_cast<size_t>(n);
    return 0;
}

int xfileReadAll(XfileHandle* handle, void* buffer, size_t size) {
    size_t done = 0;
    while (done < size) {
        size_t got = 0;
        // Each round asks for the rest only: with size 10 and a first read of 6, the next starts
        // at byte 6 and asks for 4.
        int rc = xfileRead(handle, static_cast<char*>(buffer) + done, size - done, &got);
        if (rc != 0) return rc;
        if (got == 0) return XERR_NODATA;  // the file ended first
        done += got;
    }
    return 0;
}

int xfileWrite(XfileHandle* handle, const void* buffer, size_t size, size_t* bytesWritten) {
    ssize_t n;
    do {
        n = ::write(*handle, buffer, size);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return errnoCode();
    if (bytesWritten != nullptr) *bytesWritten = static_cast<size_t>(n);
    return 0;
}

int xfileWriteAll(XfileHandle* handle, const void* buffer, size_t size) {
    size_t done = 0;
    while (done < size) {
        size_t put = 0;
        int rc = xfileWrite(handle, static_cast<const char*>(buffer) + done, size - done, &put);
        if (rc != 0) return rc;
        // No progress and no error could otherwise repeat this loop forever.
        if (put == 0) return XERR_IO;
        done += put;
    }
    return 0;
}

int xfileSeek(XfileHandle* handle, int64_t offset, int origin, int64_t* newPosition) {
    int whence = origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : SEEK_SET;
    off_t pos = ::lseek(*handle, static_cast<off_t>(offset), whence);
    if (pos < 0) return errnoCode();
    if (newPosition != nullptr) *newPosition = pos;
    return 0;
}

int xfileGetHandleSize(XfileHandle* handle, int64_t* size) {
    struct stat st;
    if (::fstat(*handle, &st) != 0) return errnoCode();
    *size = st.st_size;
    return 0;
}

int xfileGetSize(const std::string& path, int64_t* size) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return errnoCode();
    *size = st.st_size;
    return 0;
}

// Returns 0 when the path exists, so compare it with 0 and do not use it as a bool. stat follows
// links, so a link to a missing file counts as missing.
int xfileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? 0 : errnoCode();
}

int xfileDelete(const std::string& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return 0;
    return errnoCode();
}

int xfileFlush(const std::string& path) {
    XfileHandle h = XFILE_INVALID;
    int rc = xfileOpen(&h, path, XFILE_MODE_UPDATE);
    if (rc != 0) return rc;
    // fsync also covers data written earlier through other descriptors of the file, which is why a
    // fresh one is enough.
    int flushRc = ::fsync(h) == 0 ? 0 : errnoCode();
    int closeRc = xfileClose(&h);
    return flushRc != 0 ? flushRc : closeRc;
}

int xfileSyncDir(const std::string& dirPath) {
    int fd = ::open(dirPath.empty() ? "." : dirPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errnoCode();
    // The error is taken before close, which may change errno.
    int rc = ::fsync(fd) == 0 ? 0 : errnoCode();
    ::close(fd);
    return rc;
}

int xfileSync(XfileHandle* handle) {
    if (*handle < 0) return XERR_BADF;
    return ::fsync(*handle) == 0 ? 0 : errnoCode();
}

int xfileRename(const std::string& from, const std::string& to) {
    // An existing target file is replaced in one step. A target on another file system fails, as
    // nothing is copied.
    if (::rename(from.c_str(), to.c_str()) != 0) return errnoCode();
    // The rename itself must survive a crash too; a failure here only costs durability.
    if (int rc = xfileSyncDir(parentOf(to)); rc != 0)
        XLOGW(kLogModule, "%s: cannot sync the folder of %s, err = %d", __func__, to.c_str(), rc);
    return 0;
}

int xfileMove(const std::string& from, const std::string& to) {
    // Without this flush a crash could leave the new name on a file whose content was not yet
    // written. A failed flush is logged and the move goes on.
    int rc = xfileFlush(from);
    if (rc != 0) XLOGW(kLogModule, "Error in flushing file %s to disk. Error = %d", from.c_str(), rc);
    return xfileRename(from, to);
}

int xfileReplace(const std::string& path, const void* data, size_t size, int mode) {
    int folderRc = 0;
    int rc = xfileReplaceBytes(path, data, size, mode, &folderRc);
    // The new content has its name; only the rename's durability is in doubt.
    if (folderRc != 0)
        XLOGW(kLogModule, "%s: cannot sync the folder of %s, err = %d", __func__, path.c_str(), folderRc);
    return rc;
}

int xfileCopy(const std::string& from, const std::string& to) {
    std::error_code ec;
    // With copy_options::none an existing target is an error and is not overwritten.
    if (!std::filesystem::copy_file(from, to, std::filesystem::copy_options::none, ec)) {
        if (ec.value() == 0) return XERR_FAILURE;
        return ec.category() == std::generic_category() || ec.category() == std::system_category()
                   ? xerrFromErrno(ec.value())
                   : XERR_FAILURE;
    }
    return 0;
}

int xfileHardLink(const std::string& existing, const std::string& newPath) {
    return ::link(existing.c_str(), newPath.c_str()) == 0 ? 0 : errnoCode();
}

int xfileMkdir(const std::string& path, int mode) {
    if (::mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0) return 0;
    if (errno == EEXIST) {
        struct stat st;
        // Another process may have made the folder first, so an existing folder is success; a file
        // of that name is not.
        if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return 0;
        return XERR_EXIST;
    }
    return errnoCode();
}

int xfileRmdir(const std::string& path) { return ::rmdir(path.c_str()) == 0 ? 0 : errnoCode(); }

int xfileCreateDirs(const std::string& path, int mode) {
    std::string full;
    int rc = xfileFullPath(path, &full);
    if (rc != 0) return rc;
    // Components are taken as they are (not trimmed): blanks are legal in names here.
    std::filesystem::path prefix = "/";
    // For /tmp/a/b the prefixes are /tmp, /tmp/a and /tmp/a/b, each made only if missing.
    for (const std::filesystem::path& part : std::filesystem::path(full).relative_path()) {
        prefix /= part;
        if (xfileExists(prefix.string()) != 0) {
            rc = xfileMkdir(prefix.string(), mode);
            if (rc != 0) return rc;
        }
    }
    return 0;
}

int xfileFullPath(const std::string& path, std::string* fullPath) {
    if (path.empty()) return XERR_INVAL;
    std::error_code ec;
    std::filesystem::path abs = std::filesystem::absolute(path, ec);
    if (ec) return xerrFromErrno(ec.value());
    *fullPath = abs.lexically_normal().string();
    // lexically_normal works on the text alone: /a/./b/../c/ becomes /a/c/, and the last slash
    // goes here. Links are not resolved. The size test keeps the root as /.
    if (fullPath->size() > 1 && fullPath->back() == '/') fullPath->pop_back();
    return 0;
}
