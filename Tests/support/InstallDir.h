// The installation directory of a test process. The product's directories are
// read once per process, so every case of the process shares this one folder.
#pragma once

#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "xpl/Xpl.h"

inline const std::string& testInstallDir() {
    static const std::string dir = [] {
        std::string d = tvxtest::testRoot() + "/install";
        std::filesystem::create_directories(d);
        xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "InstallDir", d);
        return d;
    }();
    return dir;
}
