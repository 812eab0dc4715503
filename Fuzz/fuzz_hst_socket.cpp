// One graphics-stream connection driven by arbitrary guest bytes: the input
// picks the mode, then writes the slot (and so the pipe header), the control
// entry and the doorbell while an echoing renderer drives the socket. The host
// must neither crash, nor read or write outside the slot, nor hang: at the
// end the guest closes and the renderer must have freed every socket.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "FuzzSupport.h"
#include "HstTestRenderer.h"
#include "guest/Guest.h"
#include "hst/Hst.h"
#include "hst/HstInt.h"

namespace {

constexpr int kCid = 1;

struct Rig {
    GuestMachine machine{TVX_DEVSVC_PATH};
    hsttest::TestRenderer renderer;
    GuestGfx driver;
};

Rig* g_rig = nullptr;

class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool more() const { return at_ < size_; }
    uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    uint32_t u32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= uint32_t{byte()} << (8 * i);
        return v;
    }
    // Up to `max` of the next bytes.
    std::pair<const uint8_t*, size_t> bytes(size_t max) {
        size_t n = std::min(max, size_ - at_);
        const uint8_t* p = data_ + at_;
        at_ += n;
        return {p, n};
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tvxfuzz::startUp("hst_socket");
    g_rig = new Rig;
    hstLibInit(&g_rig->machine);
    g_rig->machine.start();
    g_rig->renderer.maxMessage = 0x100000;
    g_rig->driver.timeout = std::chrono::milliseconds(200);
    if (g_rig->driver.open(hst().deviceIndex) != 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Rig& rig = *g_rig;
    Input in(data, size);
    bool pipe = (in.byte() & 1) != 0;
    // Generous: every fuzz target runs at once in CI, and the renderer thread of the last
    // input may still be leaving.
    if (int rc = rig.driver.connect(kCid, pipe, "fuzz", std::chrono::seconds(20)); rc != 0) {
        std::fprintf(stderr, "fuzz_hst_socket: the connect of cid %d failed: %d\n", kCid, rc);
        std::abort();
    }
    std::span<uint8_t> slot = rig.driver.slot(kCid);
    uint8_t* entry = rig.driver.controlPage().data() + HST_ENTRY_SIZE * kCid;
    while (in.more()) {
        switch (in.byte() % 6) {
            case 0: {  // bytes anywhere in the slot (in pipe mode also the header)
                uint32_t at = in.u32() % slot.size();
                auto [p, n] = in.bytes(std::min<size_t>(64, slot.size() - at));
                std::memcpy(slot.data() + at, p, n);
                break;
            }
            case 1:  // a data command with any length
                rig.driver.ring(kCid, HST_CMD_DATA, static_cast<int32_t>(in.u32()));
                break;
            case 2: {  // any command; another connect replaces the socket
                int32_t command = static_cast<int32_t>(in.byte()) - 2;
                if (command == HST_CMD_CLOSE) command = HST_CMD_DATA;  // the end closes
                rig.driver.ring(kCid, command, static_cast<int32_t>(in.u32()));
                break;
            }
            case 3:  // the length word alone, as the guest may change it at any time
                hstStore32(entry + HST_ENTRY_LENGTH, static_cast<int32_t>(in.u32()));
                break;
            case 4: {  // a well-formed message through the driver
                uint32_t n = in.byte();
                std::vector<uint8_t> m(n + 4);
                std::memcpy(m.data(), &n, 4);
                rig.driver.write(kCid, m);
                rig.driver.flush(kCid);
                break;
            }
            default: std::this_thread::sleep_for(std::chrono::microseconds(in.byte())); break;
        }
    }
    rig.driver.disconnect(kCid);
    // Every socket accepted so far ends and is freed.
    if (!rig.renderer.waitFreed(rig.renderer.accepted(), std::chrono::seconds(10))) std::abort();
    return 0;
}
