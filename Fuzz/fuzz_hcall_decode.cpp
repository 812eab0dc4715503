// The guest-to-host request decoder on arbitrary bytes: it must never read
// past the request, never write past the response area, and leave the
// response untouched whenever it refuses a request. The reader compiled for
// each row must also agree with the generic one. A second thread then rewrites
// the request while it is decoded, as a guest on another vCPU can: every value
// handed on must be the decoder's own copy, within the bytes it counted.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "FuzzSupport.h"

#include "conf/Conf.h"
#include "gmsg/HcallCalls.h"
#include "hcall/Hcall.h"
#include "xpl/Xpl.h"

// Some calls read or write settings: a store over a file of its own, with an
// instance selected as at the player's start.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string conf = tvxfuzz::startUp("hcall") + "/tarvix.conf";
    std::ofstream(conf) << "tvx.instance.Own.dpi=\"240\"\n";
    if (confInit(conf, false, false) != 0 || confSetCurrentInstance("Own") != 0) std::abort();
    return 0;
}

namespace {

// Toggles bytes of the area between NUL and not until told to stop.
class Rewriter {
public:
    Rewriter(std::vector<uint8_t>& area, uint32_t seed)
        : thread_([this, &area, seed] {
              uint32_t x = seed | 1;
              while (!done_.load(std::memory_order_relaxed)) {
                  x = x * 1103515245u + 12345u;
                  std::atomic_ref<uint8_t> b(area[(x >> 8) % area.size()]);
                  b.store(b.load(std::memory_order_relaxed) ? 0 : 'A', std::memory_order_relaxed);
              }
          }) {}
    ~Rewriter() {
        done_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};

void checkCopies(const GmsgDecoded& d, const std::vector<uint8_t>& area) {
    const auto* begin = reinterpret_cast<const char*>(area.data());
    for (int k = 0; k < d.argc; ++k) {
        const GmsgValue& v = d.args[k];
        if (v.kind != GMSG_STR) continue;
        if (v.s >= begin && v.s < begin + area.size()) std::abort();  // points into guest memory
        if (std::strlen(v.s) > v.size) std::abort();                  // longer than its L bytes
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > HCALL_AREA_SIZE) size = HCALL_AREA_SIZE;
    // An area of exactly the input's size, so that reads past it are caught.
    std::vector<uint8_t> request(data, data + size);
    uint32_t id = 0;
    if (gmsgPeekId(request.data(), request.size(), &id) && hcallRow(id)) {
        GmsgDecoded a, b;
        const size_t n = gmsgDecode(hcallRow(id)->call, request.data(), request.size(), &a);
        if (hcallReader(id)(request.data(), request.size(), &b) != n) std::abort();
        for (int k = 0; n && k < a.argc; ++k) {
            const GmsgValue& x = a.args[k];
            const GmsgValue& y = b.args[k];
            if (x.kind != y.kind || x.i != y.i || x.size != y.size || x.offset != y.offset) std::abort();
            if ((x.s == nullptr) != (y.s == nullptr) || (x.s && std::strcmp(x.s, y.s) != 0)) std::abort();
        }
        if (n && a.outTotal != b.outTotal) std::abort();
    }
    std::vector<uint8_t> response(HCALL_AREA_SIZE, 0x5A);
    if (!hcallDecode(request.data(), request.size(), response.data())) {
        for (uint8_t b : response)
            if (b != 0x5A) std::abort();
    }
    if (request.size() > GMSG_HEADER_SIZE && hcallRow(id)) {
        const Rewriter rewriter(request, static_cast<uint32_t>(size) * 2654435761u);
        GmsgDecoded d;
        for (int round = 0; round < 8; ++round) {
            if (hcallReader(id)(request.data(), request.size(), &d)) checkCopies(d, request);
            if (gmsgDecode(hcallRow(id)->call, request.data(), request.size(), &d)) checkCopies(d, request);
            hcallDecode(request.data(), request.size(), response.data());
        }
    }
    return 0;
}
