// Machine files on arbitrary bytes, as the engine stand-in and the data-disk
// conversion read them. The stand-in's reading of what it wrote itself gives
// the same file again; the conversion, whose tool is missing here, fails and
// leaves the machine file and the old disk exactly as they were.
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "utl/Utl.h"
#include "vbox/VboxInt.h"
#include "xpl/Xpl.h"

namespace {

namespace fs = std::filesystem;

// Scratch folder returned by startUp, set once in LLVMFuzzerInitialize; both checks build their
// paths on it, and their input files are overwritten on each run.
std::string g_dir;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "machine file: %s\n", what);
    std::abort();
}

// The stand-in's machine file and registry: what it writes of what it read reads
// back, and writes the same bytes again.
void engineReads(const uint8_t* data, size_t size) {
    // The same bytes are tried as a machine file and then as a registry, so neither format needs a
    // selector byte. A refusal by either reader is a valid result.
    const QString path = QString::fromStdString(g_dir + "/engine/Fz.kvrt");
    const QString again = QString::fromStdString(g_dir + "/engine/again.kvrt");
    tvxfuzz::writeFile(path.toStdString(), data, size);
    QString error;
    vboxsim::Settings settings;
    if (vboxsim::readMachineFile(path, &settings, &error)) {
        // The input itself is not compared, since a reader may accept text that the writer lays
        // out differently. The first write is the reference, and a second read and write must
        // reproduce it.
        if (!vboxsim::writeMachineFile(again, settings, &error)) fail("a machine file that read cannot be written");
        const std::string first = tvxfuzz::readFile(again.toStdString());
        // A fresh object, so a value lost in the file cannot survive from the first read and hide
        // the loss.
        vboxsim::Settings back;
        if (!vboxsim::readMachineFile(again, &back, &error)) fail("a written machine file does not read");
        // This write goes over the file that first was taken from, so first has to be in memory by
        // now; the || makes the write run before the read.
        if (!vboxsim::writeMachineFile(again, back, &error) || tvxfuzz::readFile(again.toStdString()) != first)
            fail("a machine file changed through read and write");
    }
    // The writes above went to again.kvrt, so path still holds the raw input here.
    vboxsim::Registry registry;
    if (vboxsim::readRegistry(path, &registry, &error)) {
        if (!vboxsim::writeRegistry(again, registry, &error)) fail("a registry that read cannot be written");
        const std::string first = tvxfuzz::readFile(again.toStdString());
        vboxsim::Registry back;
        if (!vboxsim::readRegistry(again, &back, &error)) fail("a written registry does not read");
        if (!vboxsim::writeRegistry(again, back, &error) || tvxfuzz::readFile(again.toStdString()) != first)
            fail("a registry changed through read and write");
    }
}

void conversionReads(const uint8_t* data, size_t size) {
    const std::string folder = g_dir + "/data/Engine/Fz";
    const std::string machine = folder + "/Fz.kvrt";
    tvxfuzz::writeFile(machine, data, size);
    const std::string before = tvxfuzz::readFile(machine);
    std::string disk, format;
    if (utlGetMachineDataDisk("Fz", &disk, &format)) {
        const fs::path p(disk);
        const std::string name = p.filename().string();
        std::error_code ec;
        // fs::equivalent compares the directories themselves, not their spelling: a disk given as
        // Fz/../Fz/Data.vdi passes. With ec it returns false on an error instead of throwing, so a
        // parent that does not exist fails the check too.
        if ((name != "Data.vdi" && name != "Data.vhd" && name != "Data.vhdx") ||
            !fs::equivalent(p.parent_path(), folder, ec))
            fail("the data disk is outside the instance's folder");
        if (format.empty()) fail("the data disk has no format");
    }
    // Runs even when no data disk was found above; any result but 0 passes.
    if (utlConvertDataDiskToVhdx("Fz", [] { return true; }) == 0) fail("a conversion without its tool succeeded");
    if (tvxfuzz::readFile(machine) != before) fail("a failed conversion changed the machine file");
    if (tvxfuzz::readFile(folder + "/Data.vdi") != "old disk") fail("a failed conversion changed the old disk");
    if (fs::exists(folder + "/Data.vhdx")) fail("a failed conversion left a new disk");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_dir = tvxfuzz::startUp("machine");
    setenv("TVX_REGISTRY_FILE", (g_dir + "/config/registry.json").c_str(), 1);
    fs::create_directories(g_dir + "/engine");
    fs::create_directories(g_dir + "/install");  // no engine tool in it
    fs::create_directories(g_dir + "/data/Engine/Fz");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // first input. It has no newline, because conversionReads compares the whole file with it.
    std::ofstream(g_dir + "/data/Engine/Fz/Data.vdi") << "old disk";
    // UserDefinedDir has to match the data folder under which conversionReads puts Fz.kvrt.
    if (!xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", g_dir + "/data") ||
        !xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "InstallDir", g_dir + "/install"))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engineReads(data, size);
    conversionReads(data, size);
    return 0;
}
