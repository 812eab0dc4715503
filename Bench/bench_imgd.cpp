// Image detection's draw hook on the renderer stand-in's core: a draw outside
// an armed frame, an armed draw that meets none of 300 images, an armed draw
// whose image sits in the last triangle of 3,000 indices; and the texture CRC
// beside zlib's crc32 alone.
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "BenchSupport.h"
#include "conf/Conf.h"
#include "gr/Gr.h"
#include "guest/GuestRender.h"
#include "imgd/Imgd.h"
#include "render/RenderCore.h"
#include "xpl/Xreg.h"

namespace {

constexpr unsigned kTex2D = 0x0DE1, kRgba = 0x1908, kUb = 0x1401, kUs = 0x1403, kFloat = 0x1406, kArray = 0x8892,
                   kElements = 0x8893;
// No vertex is shared, so there are 3,000 vertices as well as 3,000 indices. The 16-bit indices
// allow at most 21,845 triangles built this way.
constexpr int kTriangles = 1000;

// The clock given to image detection. It moves only in Scene::arm(), so the real time a benchmark
// takes does not decide when a frame is armed.
int64_t g_now = 1000000000;
void* g_handle = nullptr;
void (*g_create)(void*, int) = nullptr;
size_t g_found = 0;  // ids delivered

// One context with an 8 x 8 texture and a strip of 1,000 triangles whose
// texture coordinates are out of range except in the last one.
struct Scene {
    // The device is given this table's address and the stream the device, so the three must stay
    // in this order, and a Scene must stay where it was built.
    GrHostTable host{};
    rdr::Device device{64, 64, &host, nullptr};
    rdr::Stream stream{device};
    void* handle = nullptr;
    uint32_t crc = 0;
    std::vector<ImgdTrackedImageInfo> images;

    Scene() {
        imgdInitHooks(&host);
        // The hook is wrapped to learn the context handle that the draw and frame-end hooks need.
        // It must be saved after imgdInitHooks and replaced before the stream runs, since the
        // context is created there. The lambda captures nothing, which is why the handle and the
        // saved hook are globals.
        g_create = host.onEglCreateContext;
        host.onEglCreateContext = [](void* c, int mode) {
            g_handle = c;
            g_create(c, mode);
        };
        rdr::bindApi(grGetApi(), &device);
        imgdSetClock([]() -> int64_t { return g_now; });
        host.onRendererInit(rdr::glFuncs());
        GuestRenderCapture bytes;
        GuestRender g(bytes, 1u << 30);
        g.createContext(1, 1, "com.example.game");
        g.makeCurrent(1);
        std::vector<uint8_t> pixels(8 * 8 * 4, 0x5A);
        g.bindTexture(kTex2D, 7);
        g.texImage2D(kTex2D, 0, static_cast<int>(kRgba), 8, 8, kRgba, kUb, pixels.data(), pixels.size());
        // Taken over the same 256 bytes that are uploaded, so an image tracked with this value
        // matches the texture.
        crc = imgdCrc32(pixels.data(), pixels.size());
        std::vector<float> xyuv;
        std::vector<uint16_t> indices;
        for (int t = 0; t < kTriangles; ++t) {
            const bool last = t == kTriangles - 1;
            const float o = last ? 0.0f : 2.0f;  // out of [0, 1] but the last
            // Three vertices of x, y, u, v: 16 bytes each, with the texture coordinates at byte 8,
            // as the attribute pointers below say. The last triangle has (0, 0), (0, 1) and (1, 0)
            // and so contains the tracked point (0.25, 0.25); the others start at (2, 2) and
            // cannot.
            const float v[12] = {-1, 1, o, o, -1, -1, o, o + 1, 1, 1, o + 1, o};
            xyuv.insert(xyuv.end(), v, v + 12);
            for (int k = 0; k < 3; ++k) indices.push_back(static_cast<uint16_t>(3 * t + k));
        }
        g.bindBuffer(kArray, 1);
        g.bufferData(kArray, xyuv.data(), xyuv.size() * 4, 0x88E4);
        g.vertexAttribPointer(0, 2, kFloat, false, 16, 0);
        g.vertexAttribPointer(2, 2, kFloat, false, 16, 8);
        g.enableVertexAttrib(0, true);
        g.enableVertexAttrib(2, true);
        g.bindBuffer(kElements, 2);
        g.bufferData(kElements, indices.data(), indices.size() * 2, 0x88E4);
        // The guest calls so far are only recorded as bytes. Running them creates the context,
        // which sets g_handle, so the handle can be read only after executeAll.
        g.flush();
        if (!stream.executeAll(bytes.bytes.data(), bytes.bytes.size())) std::abort();
        handle = g_handle;
    }
    // The API is bound to this scene's device, so it is unbound here, before the members are
    // destroyed.
    ~Scene() { rdr::bindApi(nullptr, nullptr); }

    // Tracks `count` images that differ only in their ids. Texture index 2 and vertex index 0 are
    // the attributes the constructor set up. The list points into `images`, which is sized first
    // so that the pointers stay valid.
    void track(size_t count, uint32_t crcOf) {
        images.assign(count, ImgdTrackedImageInfo{});
        std::vector<ImgdTrackedImageInfo*> list;
        for (size_t i = 0; i < count; ++i) {
            images[i].imageId = "image" + std::to_string(i);
            images[i].textureCrc = crcOf;
            images[i].textureIndex = 2;
            images[i].vertexIndex = 0;
            images[i].textureCoord = {0.25f, 0.25f};
            list.push_back(&images[i]);
        }
        imgdUpdateTrackedImageInfo(
            list, "com.example.game",
            [](const std::unordered_set<std::string>& found, const std::string&) { g_found += found.size(); }, 0);
    }
    // Ends the frame with the clock moved on, so the next one is armed.
    void arm() {
        g_now += 300000;
        host.onFrameEnd(handle);
    }
};

void BM_DrawNotArmed(benchmark::State& state) {
    Scene scene;
    scene.track(300, scene.crc);
    // The images do match the texture here; only the missing arm() keeps the draw from looking for
    // them. With an element buffer bound, the null index pointer means offset 0 in it.
    for (auto _ : state) scene.host.onDrawElements(scene.handle, 4, 3 * kTriangles, kUs, nullptr);
}

void BM_ArmedDrawNoMatch300(benchmark::State& state) {
    Scene scene;
    // A checksum one off the texture's, so none of the 300 images can match.
    scene.track(300, scene.crc + 1);
    scene.arm();
    for (auto _ : state) scene.host.onDrawElements(scene.handle, 4, 3 * kTriangles, kUs, nullptr);
}

// Each iteration finds the image anew: the frame end delivers and re-arms.
void BM_ArmedDrawMatch3000(benchmark::State& state) {
    Scene scene;
    scene.track(1, scene.crc);
    scene.arm();
    // Reset after the first arm(), so that the count covers the loop alone. Each iteration's arm()
    // delivers what its own draw found, the last one included, so the total must equal the
    // iterations.
    g_found = 0;
    for (auto _ : state) {
        scene.host.onDrawElements(scene.handle, 4, 3 * kTriangles, kUs, nullptr);
        state.PauseTiming();
        scene.arm();
        state.ResumeTiming();
    }
    if (g_found != static_cast<size_t>(state.iterations()))
        state.SkipWithError("the image was not found in every draw");
}

// The frame end alone, for what the match benchmark's pauses cost.
void BM_FrameEnd(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.arm();
}

// 4,194,304 bytes; the time limit in main repeats this number and must change with it.
constexpr size_t kCrcBytes = 4u << 20;

void BM_ZlibCrc4MiB(benchmark::State& state) {
    std::vector<uint8_t> data(kCrcBytes, 0x37);
    for (auto _ : state) benchmark::DoNotOptimize(crc32(0, data.data(), static_cast<uInt>(data.size())));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kCrcBytes));
}

void BM_TextureCrc4MiB(benchmark::State& state) {
    std::vector<uint8_t> data(kCrcBytes, 0x37);
    for (auto _ : state) benchmark::DoNotOptimize(imgdCrc32(data.data(), data.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kCrcBytes));
}

BENCHMARK(BM_DrawNotArmed);
BENCHMARK(BM_ArmedDrawNoMatch300);
BENCHMARK(BM_ArmedDrawMatch3000);
BENCHMARK(BM_FrameEnd);
BENCHMARK(BM_ZlibCrc4MiB);
BENCHMARK(BM_TextureCrc4MiB);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    const std::string data = env.file("data");
    std::filesystem::create_directories(data + "/Logs");
    xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", data);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // confInit reads it.
    std::ofstream(env.file("tarvix.conf")) << "tvx.instance.Pie64.fb_width=\"64\"\n";
    if (confInit(env.file("tarvix.conf"), false, false) != 0) return 1;
    tvxbench::RatioReporter& r = env.run();
    r.printTime("BM_DrawNotArmed", 100);
    r.printTime("BM_ArmedDrawNoMatch300", 2000);
    // In nanoseconds: 30,000 over 1,000 triangles is 30 ns a triangle, with the match in the last.
    r.printTime("BM_ArmedDrawMatch3000", 30000);
    // 4 MiB at 1,000 MB/s or faster.
    r.printTime("BM_TextureCrc4MiB", 4194304.0, "BM_ZlibCrc4MiB");
    // At 1,000 MB/s a byte takes 1 ns, which is why the limit above equals the byte count.
    r.printRatio("BM_TextureCrc4MiB", "BM_ZlibCrc4MiB", 0);
    return 0;
}
