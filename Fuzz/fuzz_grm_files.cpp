// The cloud's file-list reply on arbitrary bytes, handled as the start-up fetch
// handles it. The cloud client does not run here, so every download it asks
// for fails at once and the fetch falls back; nothing may crash or throw.
#include <QByteArray>

#include <cstdint>

#include "FuzzSupport.h"
#include "GrmFake.h"
#include "grm/GrmInt.h"
#include "xpl/Xreg.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string dir = tvxfuzz::startUp("grm_files");
    setenv("TVX_REGISTRY_FILE", (dir + "/config/registry.json").c_str(), 1);
    std::filesystem::create_directories(dir + "/data/Engine");
    xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", dir + "/data");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const char* stored : {"", "https://cloud.test/t", "https://cloud.test/r"})
        grmHandleFilesReply(0, body, stored, "https://cloud.test/r");
    return 0;
}
