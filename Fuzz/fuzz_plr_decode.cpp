// The player protocol's decoder and its handlers on arbitrary packets, as the
// server hands them over (the header's length made to match) and as they come
// (any length). There is no guest: the player is stopping, so the launch wait
// and the guest calls end at once, as they do in a stopping player.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "conf/Conf.h"
#include "ipc/Ipc.h"
#include "plr/Plr.h"
#include "xpl/Xpl.h"

namespace {
std::string g_dir;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char tmpl[] = "/tmp/tvxfuzz-plr-XXXXXX";
    if (mkdtemp(tmpl) == nullptr) std::abort();
    g_dir = tmpl;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(g_dir, ec);
    });
    setenv("TVX_OBJECT_DIR", (g_dir + "/objects").c_str(), 1);
    xplInit(nullptr, "/dev/null", false);
    xlogSetLevels("*:V");  // the traces read every field too
    std::string conf = g_dir + "/tarvix.conf";
    std::ofstream(conf) << "tvx.instance.Own.dpi=\"240\"\n";
    if (confInit(conf, false, false) != 0) std::abort();
    plrSetState(Stopping);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > IPC_MAX_PACKET_LEN) return 0;
    uint8_t reply[8];
    plrDecode(nullptr, data, uint32_t(size), reply, sizeof reply);
    std::unique_ptr<uint8_t[]> framed(new uint8_t[size]);
    std::memcpy(framed.get(), data, size);
    if (size >= IPC_HEADER_LEN) ipcPutU32(framed.get() + 4, uint32_t(size));
    plrDecode(nullptr, framed.get(), uint32_t(size), nullptr, 0);
    return 0;
}
