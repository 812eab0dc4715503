// Image detection on random draw scripts: the input picks the tracked images,
// vertex and index data, attribute layouts and draws of a guest stream that
// the renderer stand-in's core runs with the detection hooks, frames armed
// throughout. Whatever the draws, detection must read nothing outside the
// stand-in's buffers (the sanitizers watch).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "FuzzSupport.h"
#include "conf/Conf.h"
#include "gr/Gr.h"
#include "guest/GuestRender.h"
#include "imgd/Imgd.h"
#include "render/RenderCore.h"
#include "xpl/Xreg.h"

namespace {

int64_t g_now = 1000000000;
GrHostTable g_host{};

// Takes bytes off the input; zeros once it is used up.
struct Input {
    const uint8_t* p;
    size_t n;
    uint8_t byte() {
        if (n == 0) return 0;
        --n;
        return *p++;
    }
    uint32_t word() { return byte() | byte() << 8 | byte() << 16 | static_cast<uint32_t>(byte()) << 24; }
    float unit() { return static_cast<float>(byte()) / 200.0f - 0.1f; }  // around [0, 1]
    bool done() const { return n == 0; }
};

constexpr unsigned kTex2D = 0x0DE1, kRgba = 0x1908, kAlpha = 0x1906, kUb = 0x1401, kArray = 0x8892, kElements = 0x8893;
constexpr unsigned kTypes[] = {0x1406, 0x1403, 0x1401, 0x1402};
constexpr unsigned kIndexTypes[] = {0x1401, 0x1403, 0x1405};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string& dir = tvxfuzz::startUp("imgd_draws");
    setenv("TVX_REGISTRY_FILE", (dir + "/config/registry.json").c_str(), 1);
    std::filesystem::create_directories(dir + "/data/Logs");
    xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", dir + "/data");
    std::ofstream(dir + "/tarvix.conf") << "tvx.instance.Pie64.fb_width=\"64\"\n";
    if (confInit(dir + "/tarvix.conf", false, false) != 0) std::abort();
    imgdInitHooks(&g_host);
    // Every reading is 300 ms on: each frame end arms the next frame.
    imgdSetClock([]() -> int64_t { return g_now += 300000; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in{data, size};
    rdr::Device device(16, 16, &g_host, nullptr);
    rdr::bindApi(grGetApi(), &device);
    g_host.onRendererInit(rdr::glFuncs());
    rdr::Stream stream(device);
    GuestRenderCapture bytes;
    GuestRender g(bytes, 1u << 30);
    // Brawl stars: array draws are examined too, and it has a position function.
    g.createContext(1, 1, (in.byte() & 1) != 0 ? "com.supercell.brawlstars" : "com.example.game");
    g.makeCurrent(1);
    const bool alpha = (in.byte() & 1) != 0;
    std::vector<uint8_t> pixels(8 * 8 * (alpha ? 1 : 4), 0x3C);
    g.bindTexture(kTex2D, 1);
    g.texImage2D(kTex2D, 0, static_cast<int>(alpha ? kAlpha : kRgba), 8, 8, alpha ? kAlpha : kRgba, kUb, pixels.data(),
                 pixels.size());
    const uint32_t crc = imgdCrc32(pixels.data(), pixels.size());
    const float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    g.useProgram(2);
    g.uniformBlock(2, "ObjectUniformsBlock", m, sizeof m);

    std::vector<ImgdTrackedImageInfo> images(in.byte() % 4 + 1);
    std::vector<ImgdTrackedImageInfo*> list;
    for (size_t i = 0; i < images.size(); ++i) {
        ImgdTrackedImageInfo& image = images[i];
        const uint8_t flags = in.byte();
        image.imageId = "i" + std::to_string(i);
        image.textureCrc = (flags & 1) != 0 ? crc : in.word();
        image.detectColor = (flags & 2) != 0;
        image.matchColor = in.word();
        image.textureIndex = static_cast<int>(in.byte() % 18) - 1;
        image.vertexIndex = static_cast<int>(in.byte() % 18) - 1;
        image.textureCoord = {in.unit(), in.unit()};
        if ((flags & 4) != 0) image.vertexRect = {0, 0, 100, 100};
        image.locate = (flags & 8) != 0;
        list.push_back(&image);
    }
    imgdUpdateTrackedImageInfo(
        list, "p", [](const std::unordered_set<std::string>&, const std::string&) {}, 0);

    g.frameEnd();  // arms
    while (!in.done()) {
        switch (in.byte() % 7) {
            case 0: {  // vertex data
                std::vector<uint8_t> v(in.byte() * 4u);
                for (uint8_t& b : v) b = in.byte();
                g.bindBuffer(kArray, 1 + in.byte() % 3);
                g.bufferData(kArray, v.data(), v.size(), 0x88E4);
                break;
            }
            case 1:  // an attribute
                g.vertexAttribPointer(in.byte() % 17, in.byte() % 5, kTypes[in.byte() % 4], (in.byte() & 1) != 0,
                                      in.byte(), in.byte());
                g.enableVertexAttrib(in.byte() % 17, (in.byte() & 1) != 0);
                break;
            case 2: {  // indices
                std::vector<uint8_t> v(in.byte() * 2u);
                for (uint8_t& b : v) b = in.byte() % 64;
                g.bindBuffer(kElements, 4 + in.byte() % 2);
                g.bufferData(kElements, v.data(), v.size(), 0x88E4);
                break;
            }
            case 3:
                g.drawArrays(in.byte() % 7, static_cast<int8_t>(in.byte()), static_cast<int8_t>(in.byte()) * 3);
                break;
            case 4: g.drawElements(in.byte() % 7, in.byte(), kIndexTypes[in.byte() % 3], in.byte()); break;
            case 5:
                g.drawElementsBaseVertex(in.byte() % 7, in.byte(), kIndexTypes[in.byte() % 3], in.byte(),
                                         static_cast<int8_t>(in.byte()));
                break;
            default:  // a frame: results out, and the next one armed
                g.frameEnd();
                break;
        }
    }
    g.destroyContext(1);
    g.flush();
    stream.executeAll(bytes.bytes.data(), bytes.bytes.size());
    imgdUpdateTrackedImageInfo({}, "", nullptr, 0);
    rdr::bindApi(nullptr, nullptr);
    return 0;
}
