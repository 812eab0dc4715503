// The engine's tool stand-in as the disk tests see it: installed into the test
// process's installation folder, scripted through its variables, and the runs
// it recorded.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "InstallDir.h"
#include "TestSupport.h"
#include "xpl/Xpl.h"

namespace disktest {

namespace fs = std::filesystem;

// The user-data folder of this test process.
inline const std::string& dataDir() {
    static const std::string dir = [] {
        std::string d = tvxtest::testRoot() + "/data";
        fs::create_directories(d);
        xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", d);
        return d;
    }();
    return dir;
}

constexpr const char* kDiskId = "1f0c9a52-7e3b-4a8e-9d61-0b2c4d6e8f10";

// A machine file whose data disk (identifier kDiskId) is `dataLocation`, beside
// a system disk and other content.
inline std::string machineXml(const std::string& name, const std::string& dataLocation,
                              const std::string& dataFormat = "VDI") {
    return "<?xml version=\"1.0\"?>\n<KvrtMachine version=\"1\">\n <Machine uuid=\"{5d0c}\" name=\"" + name +
           "\">\n  <MediaRegistry>\n   <HardDisks>\n    <HardDisk uuid=\"{77}\" location=\"Root.vhd\" " +
           "format=\"VHD\"/>\n    <HardDisk uuid=\"{" + kDiskId + "}\" location=\"" + dataLocation + "\" format=\"" +
           dataFormat + "\" type=\"Normal\"/>\n   </HardDisks>\n  </MediaRegistry>\n" +
           "  <ExtraData><Item key=\"k\" value=\"v\"/></ExtraData>\n </Machine>\n</KvrtMachine>\n";
}

inline std::string instanceDir(const std::string& name) { return dataDir() + "/Engine/" + name; }

inline std::string instanceFile(const std::string& instance, const std::string& name) {
    return instanceDir(instance) + "/" + name;
}

inline std::string diskBytes(const std::string& disk) { return "disk image " + disk + std::string(4096, 'd'); }

// An instance folder with its machine file and the data disk it names.
inline void writeInstance(const std::string& name, const std::string& disk = "Data.vdi",
                          const std::string& format = "VDI") {
    tvxtest::writeFile(instanceFile(name, name + ".kvrt"), machineXml(name, disk, format));
    tvxtest::writeFile(instanceFile(name, disk), diskBytes(disk));
}

// Puts (or takes away) the stand-in of `program` in the installation folder.
inline void installTool(const std::string& program, bool present = true) {
    const std::string link = testInstallDir() + "/" + program;
    std::error_code ec;
    fs::remove(link, ec);
    if (present) fs::create_symlink(std::string(TVX_PRODUCT_DIR) + "/" + program, link);
}

inline std::string argvLog() { return tvxtest::testRoot() + "/tool-argv.log"; }

// Starts a fresh record and clears every script variable of the stand-ins.
inline void resetTools() {
    setenv("TVX_TOOL_ARGV_LOG", argvLog().c_str(), 1);
    std::error_code ec;
    fs::remove(argvLog(), ec);
    for (const char* command :
         {"TVX_KVRTVMMGR_CLONEMEDIUM", "TVX_KVRTVMMGR_SETHDUUID", "TVX_KVRTVMMGR_REPAIRHD", "TVX_LOGCOLLECTOR"})
        for (const char* what : {"_EXIT", "_DELAY_MS", "_OUTPUT", "_NOTARGET"})
            unsetenv((std::string(command) + what).c_str());
}

// Every recorded run: the program's name, then its arguments.
inline std::vector<std::vector<std::string>> toolRuns() {
    std::vector<std::vector<std::string>> runs;
    std::istringstream in(tvxtest::readFile(argvLog()));
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        size_t start = 0;
        for (size_t at; (at = line.find('\x1f', start)) != std::string::npos; start = at + 1)
            fields.push_back(line.substr(start, at - start));
        fields.push_back(line.substr(start));
        runs.push_back(std::move(fields));
    }
    return runs;
}

}  // namespace disktest
