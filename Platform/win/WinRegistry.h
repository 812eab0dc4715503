// The registry of this platform: typed values under hive and key paths, kept in
// one file that every process of the user shares.
//
// The file is TVX_REGISTRY_FILE, else "tvx/registry.json" in the user's config
// folder ($XDG_CONFIG_HOME, else ~/.config). It is a JSON object whose members
// are keys ("HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvix_vrd"); each key is an object of
// values, each value {"type": "REG_SZ", "data": ...}: text for REG_SZ and
// REG_EXPAND_SZ, a number for REG_DWORD and REG_QWORD, lower-case hex digits for
// REG_BINARY. Key paths and value names compare without regard to ASCII case.
//
// A write takes the lock file beside the store (flock), re-reads the store, applies
// its one change and replaces the file atomically (temporary file in the same
// folder, fsync, rename, fsync of the folder), so concurrent writers never drop
// each other's values and readers always see a whole file. A store that cannot be
// read is never overwritten: reads fail with EIO and so does every write.
// A few values that the platform itself provides (the shell folders' "Common
// AppData") read as if stored until the store holds them.
//
// Results are errno values: 0, ENOENT (key or value missing), EINVAL (bad
// argument), EIO (the store is not readable as a store), or the errno of a failed
// file call. `detail`, when given, receives a text for the log on failure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum WinHkey : int {
    WIN_HKEY_CLASSES_ROOT = 0,
    WIN_HKEY_CURRENT_USER = 1,
    WIN_HKEY_LOCAL_MACHINE = 2,
    WIN_HKEY_USERS = 3,
};

enum WinRegType : uint32_t {
    WIN_REG_SZ = 1,
    WIN_REG_EXPAND_SZ = 2,
    WIN_REG_BINARY = 3,
    WIN_REG_DWORD = 4,
    WIN_REG_QWORD = 11,
};

struct WinRegValue {
    WinRegType type = WIN_REG_SZ;
    std::string text;            // REG_SZ, REG_EXPAND_SZ: UTF-8 without a terminating zero
    uint64_t number = 0;         // REG_DWORD (at most 0xFFFFFFFF), REG_QWORD
    std::vector<uint8_t> bytes;  // REG_BINARY

    static WinRegValue string(std::string text, WinRegType type = WIN_REG_SZ);
    static WinRegValue dword(uint32_t value);
    static WinRegValue qword(uint64_t value);
    static WinRegValue binary(std::vector<uint8_t> bytes);
};

// The store file this process uses now (the environment is read on every call).
std::string winRegStorePath();

int winRegGetValue(WinHkey hive, const std::string& subkey, const std::string& name, WinRegValue* value,
                   std::string* detail = nullptr);
// Creates the key when it is missing.
int winRegSetValue(WinHkey hive, const std::string& subkey, const std::string& name, const WinRegValue& value,
                   std::string* detail = nullptr);
// The names of the keys directly under the key, each once, in the store's
// order (ASCII case ignored); the key itself need not hold values.
int winRegListSubkeys(WinHkey hive, const std::string& subkey, std::vector<std::string>* names,
                      std::string* detail = nullptr);
// The key stays when its last value goes.
int winRegDeleteValue(WinHkey hive, const std::string& subkey, const std::string& name, std::string* detail = nullptr);
