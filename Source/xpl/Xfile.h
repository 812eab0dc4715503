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
// The crash-safe replace (XfileReplacer), from the library the platform's own
// stand-ins share.
#include "xpl/replace/XfileReplace.h"

// Replaces the file with the bytes through an XfileReplacer (unique temporary
// name); a folder that cannot be synced after the rename is logged.
int xfileReplace(const std::string& path, const void* data, size_t size, int mode = -1);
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
