// The configuration file's load on arbitrary bytes. A file it refuses must make
// the next commit fail and stay as it was; a file it takes must come back from a
// commit and a second load with the same values.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "conf/ConfInt.h"

namespace {

std::string g_path;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "conf load: %s\n", what);
    std::abort();
}

// The committed values without the deprecated keys, which a commit drops and a load lays in again.
ConfValues live() {
    ConfValues values = g_conf->committed;
    for (const std::string& key : g_conf->deprecatedKeys) values.erase(key);
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_path = tvxfuzz::startUp("conf") + "/tarvix.conf";
    std::ofstream(g_path).close();
    if (confInit(g_path, false, false) != 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    confDiscard();
    tvxfuzz::writeFile(g_path, data, size);
    const std::string before = tvxfuzz::readFile(g_path);
    int loaded = confReload();
    confSetString("tvx.guid", "fuzz");
    if (loaded != 0) {
        if (confCommit() != -1) fail("a refused file did not fail the commit");
        if (tvxfuzz::readFile(g_path) != before) fail("a refused file was changed");
        return 0;
    }
    ConfValues expected = live();
    expected["tvx.guid"] = "fuzz";
    int rc = confCommit();
    if (rc == XERR_2BIG) {
        if (tvxfuzz::readFile(g_path) != before) fail("a failed commit changed the file");
        return 0;
    }
    if (rc != 0) fail("the commit failed");
    if (confReload() != 0) fail("a written file does not load");
    if (live() != expected) fail("the values changed through commit and load");
    return 0;
}
