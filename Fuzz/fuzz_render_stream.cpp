// The renderer stand-in's command-stream decoder: the input is a run of
// commands, each taken by its header's length (cut at the input's end), fed to
// one stream over a small frame buffer until the stream refuses one.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "render/RenderCore.h"

namespace {

// Hooks that read what they are handed, as the host's do.
void* g_context = nullptr;
uint32_t g_sink = 0;
void touch(const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    for (size_t i = 0; p != nullptr && i < n; i += 97) g_sink += b[i];
}
GrHostTable makeHost() {
    GrHostTable h{};
    h.onEglCreateContext = [](void* c, int) { g_context = c; };
    h.onTexImage2D = [](void*, unsigned, int, int, int w, int hgt, int, unsigned f, unsigned t, const void* p) {
        touch(p, static_cast<size_t>(w) * hgt * rdr::pixelSize(f, t));
    };
    h.isCompressedTexCrcEnabled = [] { return true; };
    h.onCompressedTexImage2D = [](void*, unsigned, int, unsigned, int, int, int, int n, const void* p) { touch(p, n); };
    h.onFramePixels = [](const void* p, int n, int, int) { touch(p, n); };
    return h;
}
GrHostTable g_host = makeHost();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rdr::Device device(16, 12, &g_host, nullptr);
    device.setReadback(1, 1000, 8, 6);
    rdr::Stream stream(device);
    stream.executeAll(data, size);
    return 0;
}
