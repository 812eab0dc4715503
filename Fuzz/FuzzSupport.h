// The start-up a fuzz program shares: a folder of its own under /tmp, removed at
// exit, holding the named objects and the config folder; the platform layer up
// and logging nowhere.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "xpl/Xpl.h"

namespace tvxfuzz {

// `name` tells the folders of the programs apart. Call once, from LLVMFuzzerInitialize.
inline const std::string& startUp(const char* name) {
    static std::string dir;
    std::string tmpl = std::string("/tmp/tvxfuzz-") + name + "-XXXXXX";
    if (mkdtemp(tmpl.data()) == nullptr) std::abort();
    dir = tmpl;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    });
    std::filesystem::create_directories(dir + "/objects");
    std::filesystem::create_directories(dir + "/config");
    setenv("TVX_OBJECT_DIR", (dir + "/objects").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
    xplInit(nullptr, "/dev/null", false);
    return dir;
}

// A broken invariant: says which and ends the run (libFuzzer keeps the input).
inline void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

// One plain file name of a folder: nothing that climbs out or names another folder.
inline bool plainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// A whole file's bytes ("" when it cannot be read).
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the file with the input's bytes; a failure ends the program.
inline void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();
}

}  // namespace tvxfuzz
