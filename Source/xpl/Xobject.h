// The per-user folder that holds the files behind named kernel objects (lock
// files of named mutexes, local-socket endpoints, shared-memory backings), and
// the mapping of an object name to a file in it.
#pragma once

#include <string>

// The folder: $TVX_OBJECT_DIR when set, else $XDG_RUNTIME_DIR/tvx, else
// /tmp/tvx-<uid>. Created with mode 0700 when missing (parents too); an
// existing one must be a folder (not a link) of this user and is narrowed to
// 0700. Returns 0 or the XERR code; the folder is resolved anew on every call.
int xplObjectDir(std::string* dir);

// The file for the object `name` in that folder, ending in `suffix` (".lock").
// A leading "Global\" or "Local\" is dropped: every object of the user lives in
// one namespace. The rest becomes one file name: bytes other than letters,
// digits, '_', '-' and a non-leading '.' are written as %XX, so distinct names
// stay distinct; a name too long for one file name keeps its start and ends in
// '~' and a hash of the whole. XERR_INVAL for an empty name.
int xplObjectPath(const std::string& name, const std::string& suffix, std::string* path);
