// Files over POSIX descriptors. Every call returns an XERR code (0 on success).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A file handle; XFILE_INVALID while nothing is open. Handles are inherited by
// child processes, as the product's support programs expect.
using XfileHandle = int;
inline constexpr XfileHandle XFILE_INVALID = -1;

enum XfileMode : int {
    XFILE_MODE_READ = 1,        // read; must exist
    XFILE_MODE_READ_WRITE = 2,  // read and write; created when missing
    XFILE_MODE_APPEND = 3,      // every write lands at the end; created when missing
    XFILE_MODE_CREATE = 4,      // read and write; truncated or created
    XFILE_MODE_UPDATE = 5,      // read and write; must exist
};

// For every mode but read, creates the missing parent folders first. The handle
// is set only on success. An unknown mode opens for reading.
int xfileOpen(XfileHandle* handle, const std::string& path, int mode);
int xfileClose(XfileHandle* handle);
int xfileRead(XfileHandle* handle, void* buffer, size_t size, size_t* bytesRead);
// Fills the whole buffer; XERR_NODATA when the file ends first.
int xfileReadAll(XfileHandle* handle, void* buffer, size_t size);
int xfileWrite(XfileHandle* handle, const void* buffer, size_t size, size_t* bytesWritten);
int xfileWriteAll(XfileHandle* handle, const void* buffer, size_t size);
// origin: 0 start, 1 current, 2 end.
int xfileSeek(XfileHandle* handle, int64_t offset, int origin, int64_t* newPosition);
int xfileGetHandleSize(XfileHandle* handle, int64_t* size);
int xfileGetSize(const std::string& path, int64_t* size);
// 0 when the path exists (file or folder); XERR_NOENT when it does not.
int xfileExists(const std::string& path);
// A file that does not exist counts as deleted.
int xfileDelete(const std::string& path);
// Forces the file's data to disk.
int xfileFlush(const std::string& path);
// The same for an open file.
int xfileSync(XfileHandle* handle);
// Renames over the target and makes the rename durable, without flushing the
// source first (for a caller that has synced it and must know it worked).
int xfileRename(const std::string& from, const std::string& to);
// Flushes the source (a failure is logged and the move goes on), renames it over
// the target and makes the rename durable.
int xfileMove(const std::string& from, const std::string& to);
// The steps of a crash-safe replace, for a caller that logs its own failure texts.
enum class XfileReplaceStep { Open, Write, Sync, Close, Rename };

// A crash-safe replace of a whole file in two halves: `open` makes a temporary
// file in the target's folder, the caller writes it, `commit` syncs it, renames
// it over the target and makes the rename durable, so a crash leaves the old
// file or the new one, never a part. A replacer that is not committed deletes
// its temporary file; the target is untouched. Every crash-safe writer goes
// through this (or `xfileReplace`).
class XfileReplacer {
public:
    XfileReplacer() = default;
    ~XfileReplacer() { discard(); }
    XfileReplacer(const XfileReplacer&) = delete;
    XfileReplacer& operator=(const XfileReplacer&) = delete;

    // `mode` >= 0: the new file's permission bits; else an existing target's, or
    // 0666 less the umask. With `temp` empty the temporary name is unique to the
    // call (mkstemp), so writers in any thread or process never share one; a
    // caller whose writers take one lock may name a fixed one instead (it is
    // created or truncated).
    int open(const std::string& path, int mode = -1, const std::string& temp = {});
    XfileHandle* handle() { return &handle_; }
    const std::string& tempPath() const { return temp_; }
    int write(const void* data, size_t size);
    // Sync, close, rename over the target, sync the folder. On failure the
    // temporary file is gone and `failed` (when given) names the step.
    int commit(XfileReplaceStep* failed = nullptr);
    // The same, but the new file only takes the name when nothing has it: XERR_EXIST
    // (and no change) when the target exists, so the first of two writers wins.
    int commitNew(XfileReplaceStep* failed = nullptr);
    // Closes and deletes the temporary file.
    void discard();

private:
    int finish(bool replace, XfileReplaceStep* failed);

    std::string path_;
    std::string temp_;
    XfileHandle handle_ = XFILE_INVALID;
};

// Replaces the file with the bytes through an XfileReplacer (unique temporary name).
int xfileReplace(const std::string& path, const void* data, size_t size, int mode = -1);
// Tests: a function asked by every commit before its rename with the target's
// path; a code other than 0 fails the commit at its rename step. Null removes it.
void xfileSetReplaceFaultHook(int (*hook)(const std::string& path));
// Fails with XERR_EXIST when the target exists.
int xfileCopy(const std::string& from, const std::string& to);
int xfileHardLink(const std::string& existing, const std::string& newPath);
// An existing folder counts as created. The mode is the new folder's permission bits.
int xfileMkdir(const std::string& path, int mode = 0777);
int xfileRmdir(const std::string& path);
int xfileCreateDirs(const std::string& path, int mode = 0777);
int xfileFullPath(const std::string& path, std::string* fullPath);
// Makes a rename or creation inside the folder durable.
int xfileSyncDir(const std::string& dirPath);
