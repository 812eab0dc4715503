// The texture hooks against the renderer stand-in: what is tracked, what is
// written into the stand-in's textures at a frame end, and what is put back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <zlib.h>

#include "LogCapture.h"
#include "TmapFixture.h"

using testing::ElementsAre;
using namespace tmaptest;

namespace {

class TmapHooks : public TmapTest {
protected:
    // A map with one slot "a" whose sprite file is `sprite`.
    void mapOne(const std::string& sources, bool flip = false, bool gif = false) {
        writeText(textureMapPath(), images(slot("a", sources, flip)));
        writeText(userSpriteMapPath(), images(entry("a", "sa", false, gif)));
        tmapOnActivityDisplayed(kPkg, true);
    }
    TmapImageSource& firstSource() { return *g_tmap.images.at(0)->sources.at(0); }

    Renderer r;
};

// The bytes of `full` (w wide, 4 per pixel) with the rectangle replaced by `part`.
std::vector<uint8_t> composed(std::vector<uint8_t> full, int w, int x, int y, int pw, int ph,
                              const std::vector<uint8_t>& part, int ps = 4) {
    for (int row = 0; row < ph; ++row)
        std::memcpy(&full[(static_cast<size_t>(y + row) * w + x) * ps], &part[static_cast<size_t>(row) * pw * ps],
                    static_cast<size_t>(pw) * ps);
    return full;
}

TEST_F(TmapHooks, StillImageIsWrittenAtTheFrameEndAndPutBackOnReload) {
    const std::vector<uint8_t> game = pattern(8, 8);
    const std::vector<uint8_t> image = pattern(4, 4, 99);
    writePng(spritePath("sa"), 4, 4, 4, image);
    mapOne(source(crcOf(game, 8, 8), 8, 8, 2, 2, 4, 4));
    void* c = r.open();
    ASSERT_NE(tmapFindContext(c), nullptr);

    r.upload(5, 8, 8, game);
    r.frame({});
    const std::vector<uint8_t> replaced = composed(game, 8, 2, 2, 4, 4, image);
    EXPECT_EQ(r.level(c, 5), replaced);
    EXPECT_FALSE(firstSource().pending);

    // A frame that binds it again writes nothing more.
    r.frame({5});
    EXPECT_EQ(r.level(c, 5), replaced);

    // A reload with the slot switched off puts the game's pixels back at the
    // texture's next use, not before.
    writeText(userSpriteMapPath(), images(entry("a", "sa", true)));
    tmapOnActivityDisplayed(kPkg, true);
    EXPECT_EQ(r.level(c, 5), replaced);
    r.frame({5});
    EXPECT_EQ(r.level(c, 5), game);

    // Switched on again: restored and written again in one frame end.
    writeText(userSpriteMapPath(), images(entry("a", "sa")));
    tmapOnActivityDisplayed(kPkg, true);
    r.frame({5});
    EXPECT_EQ(r.level(c, 5), replaced);
}

TEST_F(TmapHooks, ScalingAndChannelsFollowTheTexture) {
    // Two pixels, 0 and 100 in every colour channel, stretched over three: the
    // ends stay, the middle is their mean. RGB into RGBA gets an opaque alpha.
    writePng(spritePath("sa"), 2, 1, 3, {0, 0, 0, 100, 100, 100});
    const std::vector<uint8_t> game = pattern(4, 2);
    mapOne(source(crcOf(game, 4, 2), 4, 2, 1, 1, 3, 1));
    void* c = r.open();
    r.upload(7, 4, 2, game);
    r.frame({});
    EXPECT_EQ(r.level(c, 7), composed(game, 4, 1, 1, 3, 1, {0, 0, 0, 255, 50, 50, 50, 255, 100, 100, 100, 255}));

    // RGBA into an RGB texture loses its alpha; flip puts the last row first.
    resetModule();
    writePng(spritePath("sa"), 1, 2, 4, {1, 2, 3, 4, 5, 6, 7, 8});
    std::vector<uint8_t> rgb(2 * 2 * 3, 9);
    mapOne(source(crcOf(rgb, 2, 2, kRgb), 2, 2, 0, 0, 1, 2), true);
    void* c2 = r.open(kPkg, 2);
    r.upload(8, 2, 2, rgb, kRgb);
    r.frame({});
    EXPECT_EQ(r.level(c2, 8), (std::vector<uint8_t>{5, 6, 7, 9, 9, 9, 1, 2, 3, 9, 9, 9}));

    // Shrinking averages: each of two pixels is the mean of two of the four.
    resetModule();
    writePng(spritePath("sa"), 4, 1, 3, {0, 0, 0, 100, 100, 100, 200, 200, 200, 40, 40, 40});
    std::vector<uint8_t> two(2 * 3, 9);
    mapOne(source(crcOf(two, 2, 1, kRgb), 2, 1, 0, 0, 2, 1));
    void* c3 = r.open(kPkg, 3);
    r.upload(6, 2, 1, two, kRgb);
    r.frame({});
    EXPECT_EQ(r.level(c3, 6), (std::vector<uint8_t>{50, 50, 50, 120, 120, 120}));
}

TEST_F(TmapHooks, FurtherLevelsGetTheImageScaledIntoTheirRectangle) {
    writePng(spritePath("sa"), 64, 64, 4, solid(64, 64, {10, 20, 30, 40}));
    const std::vector<uint8_t> game = pattern(128, 128);
    mapOne(source(crcOf(game, 128, 128), 128, 128, 16, 32, 64, 64));
    void* c = r.open();
    r.upload(3, 128, 128, game);
    std::vector<std::vector<uint8_t>> levels;
    for (int l = 1; l <= 3; ++l) {
        levels.push_back(pattern(128 >> l, 128 >> l, static_cast<uint8_t>(l)));
        r.upload(3, 128 >> l, 128 >> l, levels.back(), kRgba, l);
    }
    tvxtest::LogCapture log;
    r.frame({});
    EXPECT_EQ(r.level(c, 3, 1), composed(levels[0], 64, 8, 16, 32, 32, solid(32, 32, {10, 20, 30, 40})));
    EXPECT_EQ(r.level(c, 3, 3), composed(levels[2], 16, 2, 4, 8, 8, solid(8, 8, {10, 20, 30, 40})));
    EXPECT_TRUE(log.contains(XLOG_MODULE_TMAP,
                             "tmapLoadMipmap: level:3, crc:" + std::to_string(crcOf(game, 128, 128)) + ", w:16, h:16"));

    // The reload puts the base level back and the first pixels of the copy into
    // the further levels.
    writeText(userSpriteMapPath(), images(entry("a", "sa", true)));
    tmapOnActivityDisplayed(kPkg, true);
    r.frame({3});
    EXPECT_EQ(r.level(c, 3, 0), game);
    EXPECT_EQ(r.level(c, 3, 2), std::vector<uint8_t>(game.begin(), game.begin() + 32 * 32 * 4));
}

TEST_F(TmapHooks, ContentDecidesWhatIsMatchedAndWhatIsRearmed) {
    writePng(spritePath("sa"), 2, 2, 4, solid(2, 2, {1, 1, 1, 1}));
    const std::vector<uint8_t> a = pattern(2, 2, 1), b = pattern(2, 2, 2);
    const std::vector<uint8_t> mine = solid(2, 2, {1, 1, 1, 1});
    mapOne(source(crcOf(a, 2, 2), 2, 2, 0, 0, 2, 2));
    void* c = r.open();

    // Two textures with the same content: the lower name is the one considered,
    // and only in a frame that bound it.
    r.upload(9, 2, 2, a);
    r.upload(4, 2, 2, a);
    r.guest.bindTexture(kTex2D, 9);
    r.guest.frameEnd();
    r.run();
    // 4 was bound too (by its upload).
    EXPECT_EQ(r.level(c, 4), mine);
    EXPECT_EQ(r.level(c, 9), a);

    // The same pixels again leave the record and the source alone: the game's
    // pixels stay.
    r.upload(4, 2, 2, a);
    r.frame({});
    EXPECT_EQ(r.level(c, 4), a);
    EXPECT_FALSE(firstSource().pending);

    // Other pixels in 4 make the source pending again; texture 9 still shows
    // the checksum and gets the image.
    r.upload(4, 2, 2, b);
    r.run();
    EXPECT_TRUE(firstSource().pending);
    r.frame({9});
    EXPECT_EQ(r.level(c, 9), mine);
    EXPECT_EQ(r.level(c, 4), b);

    // Deleting the replaced texture rearms the source.
    r.guest.deleteTexture(9);
    r.run();
    EXPECT_TRUE(firstSource().pending);
    EXPECT_EQ(tmapFindContext(c)->textures.count(9), 0u);
}

TEST_F(TmapHooks, StorageAndSubImagesIdentifyOnce) {
    void* c = nullptr;
    writeText(textureMapPath(), images(slot("a", "")));
    c = r.open();
    ASSERT_NE(c, nullptr);
    const std::vector<uint8_t> first = pattern(4, 4, 1), second = pattern(4, 4, 2);
    r.guest.bindTexture(kTex2D, 2);
    r.guest.texStorage2D(kTex2D, 3, 0x8058, 16, 16);  // GL_RGBA8
    r.run();
    TmapTex* t = tmapFindContext(c)->textures.at(2).get();
    EXPECT_EQ(t->crc, 0u);
    EXPECT_THAT(t->levels, ElementsAre(1, 2));
    r.guest.texSubImage2D(kTex2D, 0, 4, 4, 4, 4, kRgba, kUb, first.data(), first.size());
    r.guest.texSubImage2D(kTex2D, 0, 0, 0, 4, 4, kRgba, kUb, second.data(), second.size());
    r.run();
    EXPECT_EQ(t->crc, crcOf(first, 4, 4));
    EXPECT_EQ(t->width, 4);
    EXPECT_EQ(t->pixelSize, 4);
}

TEST_F(TmapHooks, RectangleIsCheckedAgainstTheRealLevel) {
    // The texture is identified by a 4x4 sub-image of a 16x16 level: the copy
    // is the whole level, and the rectangle is checked against 16x16.
    writePng(spritePath("sa"), 8, 8, 4, solid(8, 8, {7, 7, 7, 7}));
    const std::vector<uint8_t> sub = pattern(4, 4);
    writeText(textureMapPath(), images(slot("a", source(crcOf(sub, 4, 4), 16, 16, 8, 8, 8, 8)) + "," +
                                       slot("b", source(crcOf(sub, 4, 4), 64, 64, 32, 32, 8, 8))));
    writeText(userSpriteMapPath(), images(entry("a", "sa") + "," + entry("b", "sa")));
    tmapOnActivityDisplayed(kPkg, true);
    void* c = r.open();
    r.guest.bindTexture(kTex2D, 2);
    r.guest.texStorage2D(kTex2D, 1, 0x8058, 16, 16);
    r.guest.texSubImage2D(kTex2D, 0, 0, 0, 4, 4, kRgba, kUb, sub.data(), sub.size());
    tvxtest::LogCapture log;
    r.frame({});
    std::vector<uint8_t> level = composed(std::vector<uint8_t>(16 * 16 * 4, 0), 16, 0, 0, 4, 4, sub);
    EXPECT_EQ(r.level(c, 2), composed(level, 16, 8, 8, 8, 8, solid(8, 8, {7, 7, 7, 7})));
    EXPECT_EQ(tmapFindContext(c)->textures.at(2)->saved->size(), 16u * 16 * 4);
    // Slot b's rectangle lies outside the real texture: refused, not retried.
    EXPECT_TRUE(log.contains(XLOG_MODULE_TMAP, "[tmapLoadBitmap] rectangle 32,32 8x8 outside the texture's 16x16"));
    EXPECT_FALSE(g_tmap.images[1]->sources[0]->pending);
}

// A PNG signature and an RGBA header chunk claiming the sides, without image data.
std::string pngHeader(uint32_t w, uint32_t h) {
    uint8_t chunk[17] = {'I', 'H', 'D', 'R'};
    for (int i = 0; i < 4; ++i) {
        chunk[4 + i] = static_cast<uint8_t>(w >> (24 - 8 * i));
        chunk[8 + i] = static_cast<uint8_t>(h >> (24 - 8 * i));
    }
    chunk[12] = 8;  // bits
    chunk[13] = 6;  // RGBA
    const uint32_t crc = static_cast<uint32_t>(crc32(0, chunk, sizeof chunk));
    std::string out("\x89PNG\r\n\x1a\n\0\0\0\x0d", 12);
    out.append(reinterpret_cast<const char*>(chunk), sizeof chunk);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(crc >> (24 - 8 * i)));
    return out;
}

TEST_F(TmapHooks, BadImagesAreRefusedAndRetried) {
    const std::vector<uint8_t> game = pattern(4, 4);
    mapOne(source(crcOf(game, 4, 4), 4, 4, 0, 0, 4, 4));
    void* c = r.open();
    r.upload(1, 4, 4, game);

    struct Case {
        std::string bytes;
        std::string line;
    };
    std::vector<Case> cases = {
        {"not an image", "[tmapLoadBitmap] stbi_load [" + spritePath("sa").string() + "] failed"},
        // Sides far beyond any texture: refused from the header, nothing decoded.
        {pngHeader(65535, 65535), "[tmapLoadBitmap] stbi_load [" + spritePath("sa").string() + "] failed"},
        {pngHeader(16384, 16), "16384x16 is above 8192 a side"},
    };
    {
        // A grey image has one channel.
        std::vector<uint8_t> grey(16, 128);
        writePng(spritePath("grey"), 4, 4, 1, grey);
        std::ifstream in(spritePath("grey"), std::ios::binary);
        cases.push_back(
            {std::string(std::istreambuf_iterator<char>(in), {}), "[tmapLoadBitmap] channels != 3 && channels != 4"});
    }
    for (const Case& k : cases) {
        writeText(spritePath("sa"), k.bytes);
        for (int round = 0; round < 2; ++round) {  // retried at each frame end that binds it
            tvxtest::LogCapture log;
            r.frame({1});
            EXPECT_TRUE(log.contains(XLOG_MODULE_TMAP, k.line)) << k.line << " round " << round;
            EXPECT_TRUE(firstSource().pending);
            EXPECT_EQ(r.level(c, 1), game);
        }
    }
    // Without the file the slot is skipped silently.
    fs::remove(spritePath("sa"));
    tvxtest::LogCapture log;
    r.frame({1});
    EXPECT_TRUE(log.texts(XLOG_MODULE_TMAP).empty());
}

TEST_F(TmapHooks, WhichContextsAreTracked) {
    writeText(textureMapPath(), images(slot("a", "")));
    EXPECT_NE(r.open(kPkg, 1), nullptr);
    void* other = r.open("com.no.files", 2);
    EXPECT_EQ(tmapFindContext(other), nullptr);
    confSetBool("tvx.feature.kelvane", false);
    EXPECT_EQ(tmapFindContext(r.open(kPkg, 3)), nullptr);
    confSetBool("tvx.feature.kelvane", true);

    // Created twice: the first record stays.
    void* c = r.open(kPkg, 4);
    TmapContext* first = tmapFindContext(c);
    tvxtest::LogCapture log;
    g_hooks.onEglCreateContext(c);
    EXPECT_EQ(tmapFindContext(c), first);
    EXPECT_EQ(log.lines(XLOG_MODULE_TMAP).size(), 1u);
    EXPECT_TRUE(log.contains(XLOG_MODULE_TMAP, ":::::::::: Creating same GL context again"));

    r.guest.destroyContext(4);
    r.run();
    EXPECT_EQ(tmapFindContext(c), nullptr);
}

TEST_F(TmapHooks, HugeUploadsAreNotTracked) {
    writeText(textureMapPath(), images(slot("a", "")));
    void* c = r.open();
    // 16384 x 16384 RGBA32F would be 4 GiB to checksum: refused before any
    // byte is read (the buffer here is tiny).
    const std::vector<uint8_t> tiny(16);
    tvxtest::LogCapture log;
    g_hooks.onTexImage2D(c, kTex2D, 0, 0x8814, 16384, 16384, 0, kRgba, 0x1406, tiny.data());
    g_hooks.onTexStorage2D(c, kTex2D, 0, 0x8814, 16384, 16);
    EXPECT_TRUE(tmapFindContext(c)->textures.empty());
    EXPECT_TRUE(log.contains(XLOG_MODULE_TMAP, "of 16384x16384 is above 8192 a side: not tracked"));
}

TEST_F(TmapHooks, IntervalsAreTakenBetweenFrameEndsWithBoundTextures) {
    static std::atomic<int64_t> now{1000000};
    tmapSetClock([] { return now.load(); });
    writeText(textureMapPath(), images(slot("a", "")));
    void* c = r.open();
    now = 1250000;
    r.guest.frameEnd();  // nothing bound: nothing changes
    r.run();
    EXPECT_EQ(tmapFindContext(c)->frameInterval, 0);
    r.frame({1});
    EXPECT_EQ(tmapFindContext(c)->frameInterval, 250000);
    EXPECT_EQ(tmapFindContext(c)->lastFrameTime, 1250000);
    EXPECT_TRUE(tmapFindContext(c)->boundTextures.empty());
}

TEST_F(TmapHooks, FrameEndsRunWhileMapsReload) {
    const std::vector<uint8_t> game = pattern(16, 16);
    writePng(spritePath("sa"), 16, 16, 4, pattern(16, 16, 5));
    mapOne(source(crcOf(game, 16, 16), 16, 16, 0, 0, 16, 16));
    void* c = r.open();
    r.upload(1, 16, 16, game);
    r.frame({});
    std::atomic<bool> stop{false};
    std::thread loader([&] {
        while (!stop) {
            tmapOnActivityDisplayed(kPkg, true);
            tmapOnGetShareData("7", kPkg);
            tmapOnGetShareData("", kPkg);
        }
    });
    for (int i = 0; i < 200; ++i) r.frame({1});
    stop = true;
    loader.join();
    r.frame({1});
    EXPECT_EQ(r.level(c, 1), pattern(16, 16, 5));
}

TEST_F(TmapHooks, ReplacedTextureIsWhatTheNextFrameShows) {
    // The game's full-screen image; the creator's sprite fills its middle.
    constexpr int kW = Renderer::kWidth, kH = Renderer::kHeight;
    std::vector<uint8_t> game(static_cast<size_t>(kW) * kH * 4);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            uint8_t* p = &game[(static_cast<size_t>(y) * kW + x) * 4];
            p[0] = static_cast<uint8_t>(x * 4);
            p[1] = static_cast<uint8_t>(y * 4);
            p[2] = 160;
            p[3] = 255;
        }
    std::vector<uint8_t> sprite(32 * 32 * 3);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            uint8_t* p = &sprite[(static_cast<size_t>(y) * 32 + x) * 3];
            const bool ring = (x - 16) * (x - 16) + (y - 16) * (y - 16) < 196;
            p[0] = ring ? 250 : 30;
            p[1] = ring ? 200 : 30;
            p[2] = ring ? 0 : 30;
        }
    writePng(spritePath("sa"), 32, 32, 3, sprite);
    mapOne(source(crcOf(game, kW, kH), kW, kH, 16, 16, 32, 32));
    ASSERT_EQ(r.guest.showImage(game.data(), kW, kH, kPkg), 0);  // draws the game's pixels, then replaces
    r.run();
    EXPECT_EQ(r.picture(), game);
    r.guest.drawArrays(5, 0, 4);  // the next frame draws the same quad
    r.guest.frameEnd();
    r.run();
    const std::vector<uint8_t> shown = r.picture();
    std::vector<uint8_t> opaque;
    for (size_t i = 0; i < sprite.size(); i += 3)
        opaque.insert(opaque.end(), {sprite[i], sprite[i + 1], sprite[i + 2], 255});
    EXPECT_EQ(shown, composed(game, kW, 16, 16, 32, 32, opaque));
    fs::create_directories(TVX_SCREENSHOT_DIR);
    ASSERT_NE(stbi_write_png(TVX_SCREENSHOT_DIR "/tmap_replaced.png", kW, kH, 4, shown.data(), kW * 4), 0);
}

}  // namespace
