// A crash-safe replace of a whole file. Results are errno values (the same
// numbers as the xpl error codes). Xfile.h offers it with the other file calls.
#pragma once

#include <cstddef>
#include <string>

// The steps of a crash-safe replace, for a caller that logs its own failure texts.
enum class XfileReplaceStep { Open, Write, Sync, Close, Rename };

// A crash-safe replace in two halves: `open` makes a temporary file in the
// target's folder, the caller writes it, `commit` syncs it, renames it over the
// target and makes the rename durable, so a crash leaves the old file or the
// new one, never a part. A replacer that is not committed deletes its temporary
// file; the target is untouched. Every crash-safe writer goes through this (or
// `xfileReplace`).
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
    int* handle() { return &handle_; }
    const std::string& tempPath() const { return temp_; }
    int write(const void* data, size_t size);
    // Sync, close, rename over the target, sync the folder. On failure the
    // temporary file is gone and `failed` (when given) names the step. The
    // folder's sync comes after the new file has its name: its failure only
    // costs the rename's durability, so it does not fail the commit but is
    // kept in folderSyncError().
    int commit(XfileReplaceStep* failed = nullptr);
    // The same, but the new file only takes the name when nothing has it: EEXIST
    // (and no change) when the target exists, so the first of two writers wins.
    int commitNew(XfileReplaceStep* failed = nullptr);
    // Closes and deletes the temporary file.
    void discard();
    // The errno of the last commit's folder sync; 0 when it was synced.
    int folderSyncError() const { return folderSyncError_; }

private:
    int finish(bool replace, XfileReplaceStep* failed);

    std::string path_;
    std::string temp_;
    int handle_ = -1;
    int folderSyncError_ = 0;
};

// Replaces the file with the bytes through an XfileReplacer (unique temporary
// name); `folderSyncError`, when given, receives the replacer's.
int xfileReplaceBytes(const std::string& path, const void* data, size_t size, int mode = -1,
                      int* folderSyncError = nullptr);
// Tests: a function asked by every commit before its rename with the target's
// path; a code other than 0 fails the commit at its rename step. Null removes it.
void xfileSetReplaceFaultHook(int (*hook)(const std::string& path));
