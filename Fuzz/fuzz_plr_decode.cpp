// The player protocol's decoder on arbitrary packets, as the server hands them
// over (the header's length made to match) and as they come (any length).
#include <cstdint>
#include <cstring>
#include <memory>

#include "ipc/Ipc.h"
#include "plr/PlrIpc.h"
#include "xpl/Xpl.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    xplInit(nullptr, "/dev/null", false);
    xlogSetLevels("*:V");  // the traces read every field too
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
