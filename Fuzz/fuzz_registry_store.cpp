// The registry store file on arbitrary bytes. A file that is no store is never
// rewritten; a store takes a write and keeps every value it held.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "win/WinRegistry.h"

namespace {

// Set once at start-up and also put in TVX_REGISTRY_FILE, so the harness's own reads and writes
// and the registry calls meet on one file.
std::string g_path;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "registry store: %s\n", what);
    std::abort();
}

// Compares every field whatever the type, so a difference in a field the type does not use counts
// too.
bool same(const WinRegValue& a, const WinRegValue& b) {
    return a.type == b.type && a.text == b.text && a.number == b.number && a.bytes == b.bytes;
}

// Values the seeds hold, of every type, in other spellings of case too.
struct Probe {
    WinHkey hive;
    const char* key;
    const char* name;
};
constexpr Probe kProbes[] = {
    {WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "InstallDir"},
    {WIN_HKEY_LOCAL_MACHINE, "software\\tarvix_vrd", "userdefineddir"},
    {WIN_HKEY_CURRENT_USER, "Software\\Fuzz", "Count"},
    {WIN_HKEY_CURRENT_USER, "Software\\Fuzz", "Big"},
    {WIN_HKEY_CURRENT_USER, "Software\\Fuzz", "Blob"},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_path = tvxfuzz::startUp("registry") + "/config/registry.json";
    setenv("TVX_REGISTRY_FILE", g_path.c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tvxfuzz::writeFile(g_path, data, size);
    const std::string before = tvxfuzz::readFile(g_path);
    // Taken before the write, return codes included, so that a value missing at first must still
    // be missing afterwards.
    WinRegValue held[std::size(kProbes)];
    int heldRc[std::size(kProbes)];
    for (size_t i = 0; i < std::size(kProbes); ++i)
        heldRc[i] = winRegGetValue(kProbes[i].hive, kProbes[i].key, kProbes[i].name, &held[i]);

    const WinRegValue probe = WinRegValue::string("written by the fuzzer");
    // This key is not in kProbes, so the write must leave all the probed values as they were.
    int rc = winRegSetValue(WIN_HKEY_CURRENT_USER, "Software\\Fuzz\\Probe", "Value", probe);
    if (rc != 0) {
        if (tvxfuzz::readFile(g_path) != before) fail("a refused store was changed");
        return 0;
    }
    WinRegValue back;
    // Written as "Software\\Fuzz\\Probe" and "Value" but read in other case, so the lookup has to
    // ignore case in both key and name.
    if (winRegGetValue(WIN_HKEY_CURRENT_USER, "software\\fuzz\\probe", "VALUE", &back) != 0 || !same(back, probe))
        fail("the written value does not read back");
    for (size_t i = 0; i < std::size(kProbes); ++i) {
        WinRegValue now;
        int nowRc = winRegGetValue(kProbes[i].hive, kProbes[i].key, kProbes[i].name, &now);
        // The contents count only when the read succeeded; for a failed read the same code is
        // enough.
        if (nowRc != heldRc[i] || (nowRc == 0 && !same(now, held[i]))) fail("a write changed another value");
    }
    // The store as written is its own fixed point.
    const std::string written = tvxfuzz::readFile(g_path);
    // Compared with the bytes after the first write, not with the input, because that write may
    // lay out the same values differently.
    if (winRegSetValue(WIN_HKEY_CURRENT_USER, "Software\\Fuzz\\Probe", "Value", probe) != 0 ||
        tvxfuzz::readFile(g_path) != written)
        fail("rewriting the same value changed the store");
    // The value was written just above, so the delete has to find it.
    if (winRegDeleteValue(WIN_HKEY_CURRENT_USER, "Software\\Fuzz\\Probe", "Value") != 0) fail("the delete failed");
    return 0;
}
