// Image detection on the renderer stand-in's core in process: the guest's
// encoder writes commands, the stand-in's stream runs them on the test's thread
// and calls the host table that imgdInitHooks filled, and the process's GrApi
// answers from the same device.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "TestSupport.h"
#include "conf/Conf.h"
#include "gr/Gr.h"
#include "guest/GuestRender.h"
#include "imgd/Imgd.h"
#include "imgd/ImgdContext.h"
#include "render/RenderCore.h"
#include "xpl/Xreg.h"

namespace imgdtest {

constexpr unsigned kTex2D = 0x0DE1, kRgba = 0x1908, kRgb = 0x1907, kAlpha = 0x1906, kUb = 0x1401, kUs = 0x1403,
                   kFloat = 0x1406, kArray = 0x8892, kElements = 0x8893, kTriangles = 4, kStrip = 5;

inline std::filesystem::path dataDir() { return std::filesystem::path(tvxtest::testRoot()) / "data"; }

// Sets the data folder and a configuration once per process.
inline void setUpProcess() {
    static bool done = false;
    if (done) return;
    done = true;
    std::filesystem::create_directories(dataDir() / "Logs");
    xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", dataDir().string());
    static tvxtest::TempDir* dir = new tvxtest::TempDir;
    tvxtest::writeFile(dir->file("tarvix.conf"), "tvx.instance.Pie64.fb_width=\"64\"\n");
    ASSERT_EQ(confInit(dir->file("tarvix.conf"), false, false), 0);
}

class Harness {
public:
    Harness() : device_(64, 64, &host_, nullptr), stream_(device_) {
        setUpProcess();
        current() = this;
        imgdInitHooks(&host_);
        // Keep the renderer's handle of each context the hooks see.
        createHook_ = host_.onEglCreateContext;
        host_.onEglCreateContext = [](void* c, int mode) {
            current()->handles_.push_back(c);
            current()->createHook_(c, mode);
        };
        rdr::bindApi(grGetApi(), &device_);
        drawHook_ = host_.onDrawArrays;
        host_.onDrawArrays = [](void* c, unsigned mode, int first, int count) {
            if (current()->inDraw) current()->inDraw(c);
            current()->drawHook_(c, mode, first, count);
        };
        imgdSetClock([]() -> int64_t { return clockUs(); });
        host_.onRendererInit(rdr::glFuncs());
    }
    ~Harness() {
        guest.destroyContext(1);
        guest.destroyContext(2);
        run();
        imgdUpdateTrackedImageInfo({}, "", nullptr, 0);
        imgdUpdateTrackedImageInfo({}, "", nullptr, 1);
        rdr::bindApi(nullptr, nullptr);
        current() = nullptr;
    }
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Runs what the guest wrote; false when the stream refused a command.
    bool run() {
        guest.flush();
        const bool ok = stream_.executeAll(sink_.bytes.data(), sink_.bytes.size());
        sink_.bytes.clear();
        return ok;
    }

    // Context `id` of `package`, current, with mode 1 (detection whatever the folders say).
    void context(uint32_t id, const std::string& package, int mode = 1) {
        guest.createContext(id, mode, package);
        guest.makeCurrent(id);
    }
    void* handle(size_t k = 0) const { return k < handles_.size() ? handles_[k] : nullptr; }

    // A texture of `width` x `height` RGBA pixels from `seed`, bound on unit 0.
    std::vector<uint8_t> texture(uint32_t name, int width, int height, uint8_t seed, unsigned format = kRgba) {
        const int ps = format == kRgba ? 4 : format == kRgb ? 3 : 1;
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * ps);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(seed + i * 13);
        guest.activeTexture(0x84C0);
        guest.bindTexture(kTex2D, name);
        guest.texImage2D(kTex2D, 0, static_cast<int>(format), width, height, format, kUb, pixels.data(), pixels.size());
        return pixels;
    }

    // Vertices x, y, u, v (floats) in buffer 1: attribute 0 the position, 2 the
    // texture coordinates; indices (16-bit) in buffer 2.
    void geometry(const std::vector<float>& xyuv, const std::vector<uint16_t>& indices = {}) {
        guest.bindBuffer(kArray, 1);
        guest.bufferData(kArray, xyuv.data(), xyuv.size() * 4, 0x88E4);
        guest.vertexAttribPointer(0, 2, kFloat, false, 16, 0);
        guest.vertexAttribPointer(2, 2, kFloat, false, 16, 8);
        guest.enableVertexAttrib(0, true);
        guest.enableVertexAttrib(2, true);
        if (!indices.empty()) {
            guest.bindBuffer(kElements, 2);
            guest.bufferData(kElements, indices.data(), indices.size() * 2, 0x88E4);
        }
    }

    // Frames until one is armed and ended: a frame end arms when 200 ms went by.
    void armedFrame(const std::function<void()>& draws) {
        clockUs() += 300000;
        guest.frameEnd();  // arms
        draws();
        guest.frameEnd();  // delivers
        run();
    }

    GuestRender guest{sink_, 1u << 30};
    // Runs inside each array draw's hook, where the renderer's GL entries act.
    std::function<void(void* context)> inDraw;
    static int64_t& clockUs() {
        static int64_t now = 1000000000;
        return now;
    }

private:
    static Harness*& current() {
        static Harness* h = nullptr;
        return h;
    }

    GrHostTable host_{};
    rdr::Device device_;
    rdr::Stream stream_;
    GuestRenderCapture sink_;
    void (*createHook_)(void*, int) = nullptr;
    void (*drawHook_)(void*, unsigned, int, int) = nullptr;
    std::vector<void*> handles_;
};

// Records what a group's callback was given.
struct FoundLog {
    std::vector<std::unordered_set<std::string>> calls;
    std::vector<std::string> packages;
    ImgdFoundCallback callback() {
        return [this](const std::unordered_set<std::string>& found, const std::string& package) {
            calls.push_back(found);
            packages.push_back(package);
        };
    }
};

inline ImgdTrackedImageInfo image(const std::string& id, uint32_t crc, float u, float v) {
    ImgdTrackedImageInfo i;
    i.imageId = id;
    i.textureCrc = crc;
    i.textureIndex = 2;
    i.vertexIndex = 0;
    i.textureCoord = {u, v};
    return i;
}

}  // namespace imgdtest
