// The texture-map tests' fixtures: the process's shared folder, the feature
// setting, map and sprite files, and the renderer stand-in's core driven in
// process by the guest's encoder, with the module's real hooks.
#pragma once

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "conf/Conf.h"
#include "gr/Gr.h"
#include "guest/GuestRender.h"
#include "jup/Jup.h"
#include "render/RenderCore.h"
#include "tmap/Tmap.h"
#include "tmap/TmapPrivate.h"
#include "xpl/Xpl.h"

namespace tmaptest {

namespace fs = std::filesystem;

inline constexpr uint32_t kTex2D = 0x0DE1, kRgb = 0x1907, kRgba = 0x1908, kUb = 0x1401;
inline const std::string kPkg = "com.tarvix.game";

// The texture hooks as the module fills them, with the context creation
// noted so that tests can reach the stand-in's context behind a handle.
inline GrTexHooks g_moduleHooks{};
inline GrTexHooks g_hooks{};
inline void* g_lastContext = nullptr;
inline void noteContext(void* c) {
    g_lastContext = c;
    g_moduleHooks.onEglCreateContext(c);
}

// The process's set-up, once: data folder, configuration with the feature on,
// the module's folders and hooks.
inline void initProcess() {
    static const bool done = [] {
        const std::string root = tvxtest::testRoot();
        fs::create_directories(root + "/datadir");
        xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", root + "/datadir");
        tvxtest::writeFile(root + "/tarvix.conf", "tvx.feature.kelvane=\"1\"\n");
        EXPECT_EQ(confInit(root + "/tarvix.conf", false, false), 0);
        tmapInit(&g_moduleHooks);
        g_hooks = g_moduleHooks;
        g_hooks.onEglCreateContext = noteContext;
        return true;
    }();
    (void)done;
}

inline fs::path shared() { return g_tmap.sharedFolder; }

inline void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline fs::path textureMapPath(const std::string& package = kPkg) {
    return shared() / "Tmap" / "UserFiles" / package / "texturemap.cfg";
}
inline fs::path userSpriteMapPath(const std::string& package = kPkg) {
    return shared() / "KlUsers" / jupUserGetIdHash() / "Tmap" / package / "spritemap.cfg";
}
inline fs::path shareSpriteMapPath(const std::string& klid, const std::string& package = kPkg) {
    return shared() / "Share" / klid / "Tmap" / package / "spritemap.cfg";
}
inline fs::path spritePath(const std::string& sprite) { return shared() / "Tmap" / "Resources" / sprite / "sprite"; }

// One source object of a texture map.
inline std::string source(uint32_t crc, int width, int height, int x, int y, int w, int h) {
    char text[200];
    std::snprintf(text, sizeof text,
                  R"({"textureCrcSW":"0x%X","textureCrcHW":"0x1","width":%d,"height":%d,"x":%d,"y":%d,"w":%d,"h":%d})",
                  crc, width, height, x, y, w, h);
    return text;
}
inline std::string slot(const std::string& id, const std::string& sources, bool flip = false) {
    return R"({"imageId":")" + id + R"(","flip":)" + (flip ? "true" : "false") + R"(,"sources":[)" + sources + "]}";
}
inline std::string entry(const std::string& id, const std::string& sprite, bool original = false, bool gif = false) {
    return R"({"imageId":")" + id + R"(","sprite":")" + sprite + R"(","original":)" + (original ? "true" : "false") +
           R"(,"isGif":)" + (gif ? "true" : "false") + "}";
}
inline std::string images(const std::string& elements) { return R"({"images":[)" + elements + "]}"; }

inline void writePng(const fs::path& path, int w, int h, int channels, const std::vector<uint8_t>& pixels) {
    fs::create_directories(path.parent_path());
    ASSERT_NE(stbi_write_png(path.c_str(), w, h, channels, pixels.data(), w * channels), 0);
}

// Pixels of one colour.
inline std::vector<uint8_t> solid(int w, int h, std::vector<uint8_t> colour) {
    std::vector<uint8_t> out;
    for (int i = 0; i < w * h; ++i) out.insert(out.end(), colour.begin(), colour.end());
    return out;
}

// Distinct RGBA pixels.
inline std::vector<uint8_t> pattern(int w, int h, uint8_t seed = 0) {
    std::vector<uint8_t> img(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < img.size(); ++i) img[i] = static_cast<uint8_t>(i * 7 + seed);
    return img;
}

inline uint32_t crcOf(const std::vector<uint8_t>& pixels, int w, int h, unsigned format = kRgba) {
    return tmapTextureCrc(pixels.data(), w, h, format, kUb);
}

// The module back to its start, the shared folder's map trees removed.
inline void resetModule() {
    tmapResetHooks();
    std::lock_guard lock(g_tmap.mutex);
    g_tmap.package.clear();
    g_tmap.images.clear();
    g_tmap.klid.clear();
    g_tmap.sharePackage.clear();
    for (const char* tree : {"Tmap", "Share", "KlUsers"}) fs::remove_all(shared() / tree);
    confSetBool("tvx.feature.kelvane", true);
}

// The renderer stand-in's core in process, with the module's hooks and the
// two renderer queries the hooks ask.
class Renderer {
public:
    static constexpr int kWidth = 64, kHeight = 64;
    Renderer() : device_(kWidth, kHeight, nullptr, &g_hooks), stream_(device_) {
        current() = this;
        GrApi* api = grGetApi();
        api->getContextPackage = [](void* c) { return rdr::contextPackage(current()->device_, c); };
        api->getBoundTexture2D = [](void* c, int* out) { rdr::boundTexture2D(current()->device_, c, out); };
        g_hooks.onRendererInit(rdr::glFuncs());
    }
    ~Renderer() {
        GrApi* api = grGetApi();
        api->getContextPackage = nullptr;
        api->getBoundTexture2D = nullptr;
        current() = nullptr;
    }
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Runs what the guest encoded since the last call.
    void run() {
        guest.flush();
        ASSERT_TRUE(stream_.executeAll(sink_.bytes.data(), sink_.bytes.size()));
        sink_.bytes.clear();
    }
    // A context of `package`, current, and its stand-in record.
    void* open(const std::string& package = kPkg, uint32_t id = 1) {
        g_lastContext = nullptr;
        guest.createContext(id, 0, package);
        guest.makeCurrent(id);
        run();
        return g_lastContext;
    }
    // The stand-in's bytes of one level of a texture of the context.
    std::vector<uint8_t> level(void* context, unsigned name, int level = 0) {
        rdr::Context* c = device_.findContext(context);
        if (c == nullptr || c->textures.count(name) == 0) return {};
        const rdr::Texture& t = c->textures.at(name);
        if (level >= static_cast<int>(t.levels.size())) return {};
        return t.levels[level].bytes;
    }
    // Binds, uploads and ends the frame.
    void upload(unsigned name, int w, int h, const std::vector<uint8_t>& pixels, unsigned format = kRgba,
                int level = 0) {
        guest.bindTexture(kTex2D, name);
        guest.texImage2D(kTex2D, level, static_cast<int32_t>(format), w, h, format, kUb, pixels.data(), pixels.size());
    }
    // The stand-in's frame buffer: RGBA, rows top first.
    std::vector<uint8_t> picture() { return device_.copyFrame(); }
    void frame(std::initializer_list<unsigned> bound) {
        for (unsigned name : bound) guest.bindTexture(kTex2D, name);
        guest.frameEnd();
        run();
    }

    GuestRenderCapture sink_;
    GuestRender guest{sink_, 1 << 26};

private:
    static Renderer*& current() {
        static Renderer* r = nullptr;
        return r;
    }
    rdr::Device device_;
    rdr::Stream stream_;
};

class TmapTest : public testing::Test {
protected:
    static void SetUpTestSuite() { initProcess(); }
    void SetUp() override { resetModule(); }
    void TearDown() override {
        tmapSetClock(nullptr);
        resetModule();
    }
};

}  // namespace tmaptest
