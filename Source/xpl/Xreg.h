// Registry values: typed values under a hive and a key path ("SOFTWARE\\Tarvix_vrd"),
// names in UTF-8. One view of the registry (the 64-bit one).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "win/WinRegistry.h"

// The hives: WIN_HKEY_LOCAL_MACHINE, WIN_HKEY_CURRENT_USER, ...
using XregHive = WinHkey;

// The readers give the default for a missing key or value, and for a value of
// another type (a number, an expandable string). A store that cannot be read is
// logged and reads as empty.
std::string xregGetString(XregHive hive, const std::string& subkey, const std::string& name,
                          const std::string& defaultValue);
int xregGetDword(XregHive hive, const std::string& subkey, const std::string& name, int defaultValue);
// The names of the keys directly under `subkey`; empty, after a log line, when
// the store cannot be read.
std::vector<std::string> xregListSubkeys(XregHive hive, const std::string& subkey);
// The raw data of a value of any type (text as UTF-16LE with its terminating
// zero, numbers little-endian). 0 with `*size` set to the bytes copied, or
// XERR_NOENT for every failure, a buffer that is too small included.
int xregGetValue(XregHive hive, const std::string& subkey, const std::string& name, void* buffer, size_t* size);
// Creates the key when it is missing. False, after a log line, when the value
// could not be written; a store that cannot be read is never overwritten.
bool xregSetString(XregHive hive, const std::string& subkey, const std::string& name, const std::string& text);
bool xregDeleteValue(XregHive hive, const std::string& subkey, const std::string& name);
