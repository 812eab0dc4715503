// Texture replacement on the renderer's thread: a frame end with nothing to
// write (20 bound textures, 50 switched-on slots) beside the file tests of those
// slots, which it skips; a still replacement (a 512x512 PNG scaled to 256x256 with its further
// levels) beside decoding the PNG; the first read of a 100-frame 480x270 GIF
// beside giflib's decoding alone; one incremental compose, and the first showing
// of a frame (its decode too), beside copying one canvas.
#include <gif_lib.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "conf/Conf.h"
#include "gr/Gr.h"
#include "tmap/Tmap.h"
#include "tmap/TmapPrivate.h"

namespace fs = std::filesystem;

namespace {

// Textures are numbered 1 to 20 and slots s0 to s49. The frame-end run rebinds each of the 20, so
// both constants set the size of the work being compared.
constexpr int kBound = 20, kSlots = 50;
constexpr int kGifW = 480, kGifH = 270, kGifFrames = 100;

GrTexHooks g_hooks{};
fs::path g_dir;
// The one buffer behind every texture: 256 x 256 x 4 = 262144 bytes, the size of the still
// replacement's full level. The GL entries below read from it and write to it.
std::vector<uint8_t> g_texture(256 * 256 * 4);

// The renderer's side: one context of the bench package, a bound-texture query
// and GL entries that copy as a driver would.
const char* package(void*) { return "com.bench"; }
int g_bound = 1;
void bound(void*, int* out) { *out = g_bound; }
// Copies the whole 262144 bytes whatever level is asked for, so the destination must have room for
// that much.
void getTexImage(unsigned, int, unsigned, unsigned, void* pixels) {
    std::memcpy(pixels, g_texture.data(), g_texture.size());
}
void bindTexture(unsigned, unsigned) {}
// Level and offsets are ignored and the data lands at the start of the buffer. A 128x128 write
// copies 65536 bytes; a larger one than the buffer is cut to its size. The cast comes before the
// multiplication so that the product is computed as size_t.
void texSubImage2D(unsigned, int, int, int, int w, int h, unsigned, unsigned, const void* pixels) {
    std::memcpy(g_texture.data(), pixels, std::min<size_t>(g_texture.size(), static_cast<size_t>(w) * h * 4));
}
// Two queries answer 256, in step with the buffer's dimensions, and the others answer 0.
void levelParameter(unsigned, int, unsigned pname, int* out) { *out = pname == 0x1000 || pname == 0x1001 ? 256 : 0; }
GrGlFuncs g_gl = {getTexImage, nullptr, levelParameter, nullptr, nullptr, nullptr, nullptr, bindTexture, texSubImage2D};

// An opaque, non-null handle: it is only passed to the hooks and must not be dereferenced.
void* const kContext = reinterpret_cast<void*>(0x10);

void setUp(tvxbench::BenchEnv& env) {
    g_dir = env.file("data");
    fs::create_directories(g_dir);
    xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", g_dir.string());
    std::ofstream(env.file("tarvix.conf")) << "tvx.feature.kelvane=\"1\"\n";
    confInit(env.file("tarvix.conf"), false, false);
    // g_hooks starts zeroed and is handed over here to be filled, so this has to come before the
    // first call through it.
    tmapInit(&g_hooks);
    g_hooks.onRendererInit(&g_gl);
    GrApi* api = grGetApi();
    api->getContextPackage = package;
    api->getBoundTexture2D = bound;

    // 50 switched-on slots whose checksums no texture shows, each with its file.
    const fs::path tmap = g_tmap.tmapFolder;
    fs::create_directories(tmap / "UserFiles" / "com.bench");
    std::string map = R"({"images":[)", sprites = R"({"images":[)";
    for (int i = 0; i < kSlots; ++i) {
        const std::string id = "s" + std::to_string(i);
        // Decimal digits are written after the 0x: slot 0 gets 0x1000 and slot 49 gets 0x1049, so
        // the checksums stay distinct.
        map += (i ? "," : "") + std::string(R"({"imageId":")") + id + R"(","sources":[{"textureCrcSW":"0x)" +
               std::to_string(1000 + i) + R"(","width":64,"height":64,"x":0,"y":0,"w":64,"h":64}]})";
        sprites += (i ? "," : "") + std::string(R"({"imageId":")") + id + R"(","sprite":")" + id + R"("})";
        fs::create_directories(tmap / "Resources" / id);
        // One byte is enough, since BM_SlotFileTests asks only whether the file exists. The path
        // must stay the same as the one built there.
        std::ofstream(tmap / "Resources" / id / "sprite") << "x";
    }
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // activity is announced below.
    std::ofstream(tmap / "UserFiles" / "com.bench" / "texturemap.cfg") << map << "]}";
    const fs::path own = g_tmap.sharedFolder / "KlUsers" / "97B655B9BB528C79C152AB8BCA40CC6B" / "Tmap" / "com.bench";
    fs::create_directories(own);
    std::ofstream(own / "spritemap.cfg") << sprites << "]}";
    tmapOnActivityDisplayed("com.bench", true);
    g_hooks.onEglCreateContext(kContext);
    const std::vector<uint8_t> pixels(64 * 64 * 4, 7);
    for (int t = 1; t <= kBound; ++t) {
        // Set before the hooks run, so that a bound-texture query made during them names the same
        // texture they are told about.
        g_bound = t;
        g_hooks.onBindTexture(kContext, 0x0DE1, static_cast<unsigned>(t));
        g_hooks.onTexImage2D(kContext, 0x0DE1, 0, 0x1908, 64, 64, 0, 0x1908, 0x1401, pixels.data());
    }
}

void BM_SlotFileTests(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& slot : g_tmap.images) {
            // With an error code passed in, a failed test gives false instead of throwing out of
            // the timed loop.
            std::error_code ec;
            benchmark::DoNotOptimize(fs::exists(g_tmap.tmapFolder / "Resources" / slot->sprite / "sprite", ec));
        }
}

void BM_FrameEndNothingPending(benchmark::State& state) {
    for (auto _ : state) {
        for (unsigned t = 1; t <= kBound; ++t) g_hooks.onBindTexture(kContext, 0x0DE1, t);
        g_hooks.onFrameEnd(kContext);
    }
}

std::string g_png;
std::vector<uint8_t> g_pngBytes;

void makePng() {
    std::vector<uint8_t> img(512 * 512 * 4);
    // A row is 2048 bytes, so i >> 11 is the row number. Without it the rows would be identical,
    // as 2048 * 13 is a multiple of 256; with it, byte 0 is 0 and byte 2048 is 1.
    for (size_t i = 0; i < img.size(); ++i) img[i] = static_cast<uint8_t>((i * 13) ^ (i >> 11));
    g_png = (g_dir / "still.png").string();
    stbi_write_png(g_png.c_str(), 512, 512, 4, img.data(), 512 * 4);
    std::ifstream in(g_png, std::ios::binary);
    g_pngBytes.assign(std::istreambuf_iterator<char>(in), {});
}

void BM_PngDecode(benchmark::State& state) {
    for (auto _ : state) {
        int w, h, c;
        // The file is read again in each iteration because the replacement is also given a path,
        // not bytes in memory.
        std::ifstream in(g_png, std::ios::binary);
        std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
        stbi_uc* p = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &c, 0);
        benchmark::DoNotOptimize(p);
        stbi_image_free(p);
    }
}

void BM_StillReplacement(benchmark::State& state) {
    TmapContext context;
    TmapTex tex;
    tex.target = 0x0DE1;
    tex.width = tex.height = 256;
    tex.format = 0x1908;
    tex.type = 0x1401;
    tex.pixelSize = 4;
    // Levels 1 to 8 complete the chain below 256: 128, 64 and so on down to 256 >> 8 = 1.
    for (int l = 1; l <= 8; ++l) tex.levels.insert(l);
    TmapImage slot;
    TmapImageSource source;
    source.w = source.h = 256;
    source.valid = true;
    for (auto _ : state) {
        // Set again each time, so that every iteration starts from a source still marked as
        // waiting.
        source.pending = true;
        std::lock_guard lock(g_tmap.mutex);
        if (!tmapLoadBitmap(&context, &tex, &slot, &source, 1, g_png)) state.SkipWithError("not written");
    }
}

std::string g_gif;

void makeGif() {
    g_gif = (g_dir / "anim.gif").string();
    int error = 0;
    GifFileType* f = EGifOpenFileName(g_gif.c_str(), false, &error);
    f->SWidth = kGifW;
    f->SHeight = kGifH;
    f->SColorResolution = 8;
    std::vector<GifColorType> colours(256);
    for (int i = 0; i < 256; ++i)
        colours[i] = {static_cast<GifByteType>(i), static_cast<GifByteType>(255 - i), static_cast<GifByteType>(i / 2)};
    f->SColorMap = GifMakeMapObject(256, colours.data());
    for (int i = 0; i < kGifFrames; ++i) {
        SavedImage* si = GifMakeSavedImage(f, nullptr);
        si->ImageDesc = {0, 0, kGifW, kGifH, false, nullptr};
        // Allocated with malloc because giflib releases raster data with free.
        si->RasterBits = static_cast<GifByteType*>(std::malloc(kGifW * kGifH));
        // Indexes come in runs of seven pixels and move on by 3 per frame: pixel 0 is 0 in frame 0
        // and 3 in frame 1. Every pixel therefore changes between neighbouring frames.
        for (int p = 0; p < kGifW * kGifH; ++p) si->RasterBits[p] = static_cast<GifByteType>((p / 7 + i * 3) & 0xFF);
        GraphicsControlBlock gcb{1, false, 4, -1};
        EGifGCBToSavedExtension(&gcb, f, i);
    }
    // Writes out all the saved frames and closes the file, so f must not be used afterwards.
    EGifSpew(f);
}

void BM_GifSlurp(benchmark::State& state) {
    for (auto _ : state) {
        int error = 0;
        GifFileType* f = DGifOpenFileName(g_gif.c_str(), &error);
        DGifSlurp(f);
        DGifCloseFile(f, &error);
    }
}

void BM_GifFirstRead(benchmark::State& state) {
    for (auto _ : state) {
        // A new object for each iteration, so no frame decoded earlier is reused.
        TmapGif gif;
        if (!gif.init(g_gif) || gif.currentBitmap() == nullptr) state.SkipWithError("no frame");
    }
}

void BM_CanvasCopy(benchmark::State& state) {
    std::vector<uint32_t> a(kGifW * kGifH, 1), b(kGifW * kGifH);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size() * 4);
        benchmark::ClobberMemory();
    }
}

// A frame's pixels are decoded the first time it is shown: one untimed pass over
// every frame leaves only the compose to measure.
void BM_GifIncrementalCompose(benchmark::State& state) {
    TmapGif gif;
    gif.init(g_gif);
    for (uint32_t at = 25; at < static_cast<uint32_t>(gif.totalDuration()); at += 50) {
        gif.seek(at);
        // Called for its effect alone; the returned bitmap is not needed.
        gif.currentBitmap();
    }
    uint32_t pos = 25;  // inside frame 0; every 50 ms on is the next frame
    // Back to the first frame before timing, so that the first timed step is also a single frame
    // forward.
    gif.seek(pos);
    gif.currentBitmap();
    for (auto _ : state) {
        pos += 50;  // one frame on
        // With a duration of 5000, for example, 4975 is the last position composed; the next,
        // 5025, wraps to 25.
        if (pos >= static_cast<uint32_t>(gif.totalDuration())) {
            // Past the last frame: back to the first, untimed (that one composes from the start).
            state.PauseTiming();
            pos = 25;
            gif.seek(pos);
            gif.currentBitmap();
            state.ResumeTiming();
            continue;
        }
        gif.seek(pos);
        if (gif.currentBitmap() == nullptr) state.SkipWithError("no frame");
    }
}

// The first showing of each next frame: its decode and its compose.
void BM_GifFrameFirstShown(benchmark::State& state) {
    auto gif = std::make_unique<TmapGif>();
    uint32_t pos = 25;
    auto restart = [&] {
        // Replacing the object drops the frames it had decoded, which a seek back to the start
        // would not ensure. The first frame is then shown here, outside the timing.
        gif = std::make_unique<TmapGif>();
        gif->init(g_gif);
        pos = 25;
        gif->seek(pos);
        gif->currentBitmap();
    };
    restart();
    for (auto _ : state) {
        pos += 50;
        if (pos >= static_cast<uint32_t>(gif->totalDuration())) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
            continue;
        }
        gif->seek(pos);
        if (gif->currentBitmap() == nullptr) state.SkipWithError("no frame");
    }
}

BENCHMARK(BM_SlotFileTests);
BENCHMARK(BM_FrameEndNothingPending);
BENCHMARK(BM_PngDecode);
BENCHMARK(BM_StillReplacement);
BENCHMARK(BM_GifSlurp);
BENCHMARK(BM_GifFirstRead);
BENCHMARK(BM_CanvasCopy);
BENCHMARK(BM_GifIncrementalCompose);
BENCHMARK(BM_GifFrameFirstShown);

}  // namespace

// setUp must come first, as it sets the folder that makePng and makeGif write to, and both files
// must exist before the run. The names given to the reporter have to match the registered
// functions.
int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    setUp(env);
    makePng();
    makeGif();
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printRatio("BM_FrameEndNothingPending", "BM_SlotFileTests", 0);
    reporter.printTime("BM_FrameEndNothingPending", 200e3, "BM_SlotFileTests");
    reporter.printRatio("BM_StillReplacement", "BM_PngDecode", 0);
    reporter.printTime("BM_StillReplacement", 15e6, "BM_PngDecode");
    reporter.printRatio("BM_GifFirstRead", "BM_GifSlurp", 0);
    reporter.printTime("BM_GifFirstRead", 50e6, "BM_GifSlurp");
    reporter.printRatio("BM_GifIncrementalCompose", "BM_CanvasCopy", 0);
    reporter.printTime("BM_GifIncrementalCompose", 1e6, "BM_CanvasCopy");
    reporter.printRatio("BM_GifFrameFirstShown", "BM_CanvasCopy", 0);
    return 0;
}
