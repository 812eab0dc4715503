// The instance-state decoder and its handler on arbitrary packets, with a
// configuration of two instances: only those may ever be tracked.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include <QCoreApplication>

#include "FuzzSupport.h"
#include "conf/Conf.h"
#include "csm/Csm.h"
#include "xpl/Xpl.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string& dir = tvxfuzz::startUp("csm");
    xlogSetLevels("*:V");
    std::string conf = dir + "/tarvix.conf";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // confInit reads it. Own and Peer are the only names accepted after decoding.
    std::ofstream(conf) << "tvx.instance.Own.dpi=\"240\"\ntvx.instance.Peer.dpi=\"240\"\n";
    if (confInit(conf, false, false) != 0) std::abort();
    new QCoreApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > IPC_MAX_PACKET_LEN) return 0;
    std::unique_ptr<uint8_t[]> framed(new uint8_t[size]);
    std::memcpy(framed.get(), data, size);
    // Bytes 4 to 7 of the writable copy get the real size, so the length field agrees with the
    // buffer; input shorter than a header stays unpatched.
    if (size >= IPC_HEADER_LEN) ipcPutU32(framed.get() + 4, uint32_t(size));
    csmDecode(nullptr, framed.get(), uint32_t(size), nullptr, 0);
    // The same bytes once more with their own length field, which may disagree with size.
    csmDecode(nullptr, data, uint32_t(size), nullptr, 0);
    for (const auto& [name, state] : csmGetInstanceStates())
        if (name != "Own" && name != "Peer") std::abort();
    return 0;
}
