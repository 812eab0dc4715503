// Animated GIF textures: timing, composing by disposal method, damaged files,
// and a GIF slot played into a texture. The fixtures are written with giflib.
#include <gif_lib.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "LogCapture.h"
#include "TmapFixture.h"

using namespace tmaptest;

namespace {

struct Frame {
    int left, top, w, h;
    std::vector<uint8_t> raster;
    int delay = 10;  // hundredths
    int disposal = 0;
    int transparent = -1;
    bool interlace = false;
};

// Colours 0 black, 1 red, 2 green, 3 blue, the rest grey.
const std::vector<GifColorType> kColours = [] {
    std::vector<GifColorType> c(256, GifColorType{90, 90, 90});
    c[0] = {0, 0, 0};
    c[1] = {255, 0, 0};
    c[2] = {0, 255, 0};
    c[3] = {0, 0, 255};
    return c;
}();
constexpr uint32_t kBlack = 0xFF000000, kRed = 0xFF0000FF, kGreen = 0xFF00FF00, kBlue = 0xFFFF0000;

void writeGif(const fs::path& path, int sw, int sh, int background, const std::vector<Frame>& frames,
              int colours = 256) {
    fs::create_directories(path.parent_path());
    int error = 0;
    GifFileType* f = EGifOpenFileName(path.c_str(), false, &error);
    ASSERT_NE(f, nullptr);
    f->SWidth = sw;
    f->SHeight = sh;
    f->SColorResolution = 8;
    f->SBackGroundColor = background;
    f->SColorMap = GifMakeMapObject(colours, kColours.data());
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& fr = frames[i];
        SavedImage* si = GifMakeSavedImage(f, nullptr);
        si->ImageDesc.Left = fr.left;
        si->ImageDesc.Top = fr.top;
        si->ImageDesc.Width = fr.w;
        si->ImageDesc.Height = fr.h;
        si->ImageDesc.Interlace = fr.interlace;
        si->ImageDesc.ColorMap = nullptr;
        si->RasterBits = static_cast<GifByteType*>(std::malloc(fr.raster.size()));
        std::memcpy(si->RasterBits, fr.raster.data(), fr.raster.size());
        GraphicsControlBlock gcb{fr.disposal, false, fr.delay, fr.transparent};
        ASSERT_EQ(EGifGCBToSavedExtension(&gcb, f, static_cast<int>(i)), GIF_OK);
    }
    ASSERT_EQ(EGifSpew(f), GIF_OK);
}

Frame full(int w, int h, uint8_t index, int delay = 10) {
    return Frame{0, 0, w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h, index), delay};
}

std::vector<uint32_t> canvas(TmapGif& g) {
    TmapBitmap* b = g.currentBitmap();
    if (b == nullptr) return {};
    return std::vector<uint32_t>(b->pixels.get(), b->pixels.get() + b->pixelCount());
}

class TmapGifs : public TmapTest {
protected:
    void SetUp() override {
        TmapTest::SetUp();
        tmapGifSetBackground(0);
    }
    fs::path file(const std::string& name) { return shared() / "gifs" / name; }
};

TEST_F(TmapGifs, FramesLastTheirDelayButAtLeastFiftyMs) {
    writeGif(file("d.gif"), 2, 1, 0, {full(2, 1, 1, 5), full(2, 1, 2, 7), full(2, 1, 3, 0)});
    TmapGif g;
    ASSERT_TRUE(g.init(file("d.gif").string()));
    EXPECT_EQ(g.frameDuration(0), 50);
    EXPECT_EQ(g.frameDuration(1), 70);
    EXPECT_EQ(g.frameDuration(2), 50);
    EXPECT_EQ(g.totalDuration(), 170);
    EXPECT_EQ(g.canvasWidth(), 2);
}

TEST_F(TmapGifs, PositionWrapsIntoTheTotalAndPicksTheFrame) {
    writeGif(file("p.gif"), 2, 1, 0, {full(2, 1, 1), full(2, 1, 2), full(2, 1, 3)});
    TmapGif g;
    ASSERT_TRUE(g.init(file("p.gif").string()));
    // From the unset position the first advance of 20 ms lands on 19.
    EXPECT_TRUE(g.advance(20000));
    EXPECT_EQ(g.position(), 19u);
    EXPECT_EQ(canvas(g), (std::vector<uint32_t>{kRed, kRed}));

    EXPECT_TRUE(g.seek(250));
    EXPECT_EQ(canvas(g), (std::vector<uint32_t>{kBlue, kBlue}));
    EXPECT_FALSE(g.seek(300));  // still frame 2
    EXPECT_EQ(g.targetFrame(), 2);
    EXPECT_FALSE(g.seek(250));       // another position in the same frame
    EXPECT_TRUE(g.advance(100000));  // 350 wraps to 50: frame 0, composed from the start
    EXPECT_EQ(g.position(), 50u);
    EXPECT_EQ(canvas(g), (std::vector<uint32_t>{kRed, kRed}));

    // More than a second does not advance; exactly one does.
    EXPECT_FALSE(g.advance(1001000));
    EXPECT_EQ(g.position(), 50u);
    EXPECT_TRUE(g.advance(1000000));
    EXPECT_EQ(g.position(), 150u);
    EXPECT_EQ(canvas(g), (std::vector<uint32_t>{kGreen, kGreen}));
}

TEST_F(TmapGifs, DisposalMethods) {
    // Frame 0 is opaque: the shared background becomes the map's entry 2.
    // Disposal 2 before a transparent frame clears to it.
    writeGif(file("d2.gif"), 2, 2, 2, {Frame{0, 0, 2, 2, {1, 1, 1, 1}, 10, 2}, Frame{0, 0, 1, 1, {5}, 10, 0, 5}});
    TmapGif g;
    ASSERT_TRUE(g.init(file("d2.gif").string()));
    g.seek(50);
    EXPECT_EQ(canvas(g), (std::vector<uint32_t>{kRed, kRed, kRed, kRed}));
    g.seek(150);
    EXPECT_EQ(canvas(g), (std::vector<uint32_t>{kGreen, kGreen, kGreen, kGreen}));
    EXPECT_EQ(tmapGifBackground(), kGreen);

    // Disposal 3 returns to the picture before its frame.
    writeGif(file("d3.gif"), 2, 1, 0,
             {full(2, 1, 1), Frame{0, 0, 1, 1, {3}, 10, 3}, Frame{0, 0, 2, 1, {7, 7}, 10, 0, 7}});
    TmapGif h;
    ASSERT_TRUE(h.init(file("d3.gif").string()));
    h.seek(150);
    EXPECT_EQ(canvas(h), (std::vector<uint32_t>{kBlue, kRed}));
    h.seek(250);
    EXPECT_EQ(canvas(h), (std::vector<uint32_t>{kRed, kRed}));
    EXPECT_EQ(h.composedFrame(), 2);
}

TEST_F(TmapGifs, TransparentFirstFrameStartsFromTheSharedBackground) {
    writeGif(file("a.gif"), 1, 1, 3, {full(1, 1, 1)});
    TmapGif a;
    ASSERT_TRUE(a.init(file("a.gif").string()));
    ASSERT_NE(a.currentBitmap(), nullptr);
    writeGif(file("b.gif"), 2, 1, 1, {Frame{0, 0, 2, 1, {4, 4}, 10, 0, 4}});
    TmapGif b;
    ASSERT_TRUE(b.init(file("b.gif").string()));
    EXPECT_EQ(canvas(b), (std::vector<uint32_t>{kBlue, kBlue}));
}

TEST_F(TmapGifs, DamagedRecordsAreNotReadPastTheirEnds) {
    // A frame that reaches past the canvas is clipped to it.
    writeGif(file("clip.gif"), 2, 2, 0, {Frame{1, 1, 3, 3, {1, 1, 1, 1, 1, 1, 1, 1, 1}}});
    TmapGif clip;
    ASSERT_TRUE(clip.init(file("clip.gif").string()));
    EXPECT_EQ(canvas(clip), (std::vector<uint32_t>{kBlack, kBlack, kBlack, kRed}));

    // Raster indices past the map's colours leave the pixel as it was.
    writeGif(file("idx.gif"), 2, 1, 0, {Frame{0, 0, 2, 1, {1, 200}}});
    TmapGif idx;
    ASSERT_TRUE(idx.init(file("idx.gif").string()));
    idx.file()->SColorMap->ColorCount = 4;
    idx.file()->SColorMap->BitsPerPixel = 2;
    EXPECT_EQ(canvas(idx), (std::vector<uint32_t>{kRed, kBlack}));

    // A map whose count is not its depth's power of two draws nothing.
    writeGif(file("npot.gif"), 2, 1, 0, {full(2, 1, 1)});
    TmapGif npot;
    ASSERT_TRUE(npot.init(file("npot.gif").string()));
    npot.file()->SColorMap->ColorCount = 3;
    npot.file()->SColorMap->BitsPerPixel = 2;
    EXPECT_EQ(canvas(npot), (std::vector<uint32_t>{0, 0}));
}

TEST_F(TmapGifs, FramesDecodeWhenFirstShownAsGiflibReadsThem) {
    // Rows of distinct colours, one frame interlaced over every pass.
    std::vector<uint8_t> rows, cols;
    for (uint8_t y = 0; y < 9; ++y) rows.insert(rows.end(), {static_cast<uint8_t>(y % 4), 7});
    for (uint8_t y = 0; y < 9; ++y) cols.insert(cols.end(), {3, static_cast<uint8_t>(9 - y)});
    writeGif(file("rows.gif"), 2, 9, 0,
             {Frame{0, 0, 2, 9, rows, 10, 0, -1, true}, Frame{0, 0, 2, 9, cols}, Frame{0, 0, 2, 9, rows}});
    int error = 0;
    GifFileType* whole = DGifOpenFileName(file("rows.gif").c_str(), &error);
    ASSERT_NE(whole, nullptr);
    ASSERT_EQ(DGifSlurp(whole), GIF_OK);
    TmapGif g;
    ASSERT_TRUE(g.init(file("rows.gif").string()));
    for (int frame : {0, 1, 2, 1}) {
        g.seek(100u * static_cast<uint32_t>(frame) + 10);  // 100 ms a frame
        std::vector<uint32_t> expected;
        for (int i = 0; i < 18; ++i) {
            const GifColorType& c = kColours[whole->SavedImages[frame].RasterBits[i]];
            expected.push_back(0xFF000000u | c.Blue << 16 | c.Green << 8 | c.Red);
        }
        EXPECT_EQ(canvas(g), expected) << "frame " << frame;
    }
    DGifCloseFile(whole, &error);
}

TEST_F(TmapGifs, FrameWhosePixelsDoNotDecodeDrawsNothing) {
    // The second frame's picture ends at once (clear code, then end code at
    // nine bits): its records read, its pixels do not.
    writeGif(file("cut.gif"), 2, 1, 0, {full(2, 1, 1), full(2, 1, 2)});
    std::ifstream in(file("cut.gif"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const std::string descriptor("\x2C\0\0\0\0\x02\0\x01\0\0", 10);
    const size_t second = bytes.rfind(descriptor);
    ASSERT_NE(second, std::string::npos);
    bytes.replace(second + descriptor.size(), bytes.size() - 1 - (second + descriptor.size()),
                  std::string("\x08\x03\x00\x03\x02\x00", 6));
    writeText(file("cut.gif"), bytes);

    tvxtest::LogCapture log;
    TmapGif g;
    ASSERT_TRUE(g.init(file("cut.gif").string()));
    EXPECT_EQ(canvas(g), (std::vector<uint32_t>{kRed, kRed}));
    g.seek(110);
    EXPECT_EQ(canvas(g), (std::vector<uint32_t>{kRed, kRed})) << "the canvas stays as it was";
    EXPECT_EQ(g.composedFrame(), 1);
    g.seek(10);
    g.seek(110);
    EXPECT_EQ(canvas(g), (std::vector<uint32_t>{kRed, kRed}));
    const std::string line = "decodeFrame: " + file("cut.gif").string() + ": frame 1 does not decode";
    const std::vector<std::string> texts = log.texts(XLOG_MODULE_TMAP);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), line), 1) << "logged once";
}

TEST_F(TmapGifs, FilesThatPlayNothing) {
    // No frames: giflib refuses the file; the player has no total to wrap
    // into and composes nothing.
    writeGif(file("empty.gif"), 2, 2, 0, {});
    TmapGif empty;
    EXPECT_FALSE(empty.init(file("empty.gif").string()));
    EXPECT_EQ(empty.totalDuration(), 0);
    EXPECT_FALSE(empty.advance(20000));
    EXPECT_EQ(empty.position(), 0u);
    EXPECT_EQ(empty.currentBitmap(), nullptr);

    tvxtest::LogCapture log;
    writeGif(file("wide.gif"), 9000, 1, 0, {});
    TmapGif wide;
    EXPECT_FALSE(wide.init(file("wide.gif").string()));
    EXPECT_TRUE(log.contains(XLOG_MODULE_TMAP, "screen 9000x1 above 8192"));
    writeText(file("bad.gif"), std::string("GIF89a\x02\0", 8));  // the screen descriptor cut short
    TmapGif bad;
    EXPECT_FALSE(bad.init(file("bad.gif").string()));
    EXPECT_TRUE(log.contains(XLOG_MODULE_TMAP, "init DGifOpenFileName " + file("bad.gif").string() + " failed"));
    EXPECT_EQ(bad.currentBitmap(), nullptr);
}

TEST_F(TmapGifs, GifSlotPlaysIntoTheTextureAsItsFramesChange) {
    static std::atomic<int64_t> now{5000000};
    tmapSetClock([] { return now.load(); });
    writeGif(spritePath("sa"), 2, 1, 0, {full(2, 1, 1), full(2, 1, 2)});
    const std::vector<uint8_t> game = pattern(4, 1);
    writeText(textureMapPath(), images(slot("a", source(crcOf(game, 4, 1), 4, 1, 1, 0, 2, 1))));
    writeText(userSpriteMapPath(), images(entry("a", "sa", false, true)));
    tmapOnActivityDisplayed(kPkg, true);
    Renderer r;
    void* c = r.open();
    r.upload(1, 4, 1, game);
    r.frame({});  // interval 0 from creation: position 0xFFFFFFFF wraps to 95, frame 0
    std::vector<uint8_t> red = game, green = game;
    std::memcpy(&red[4], "\xff\0\0\xff\xff\0\0\xff", 8);
    std::memcpy(&green[4], "\0\xff\0\xff\0\xff\0\xff", 8);
    EXPECT_EQ(r.level(c, 1), red);
    EXPECT_TRUE(g_tmap.images[0]->sources[0]->pending);

    // A frame end plays the interval between the two frame ends before it.
    now += 60000;
    r.frame({1});  // plays 0
    EXPECT_EQ(r.level(c, 1), red);
    now += 1500000;
    r.frame({1});  // plays 60 ms: 155, frame 1
    EXPECT_EQ(r.level(c, 1), green);
    now += 50000;
    r.frame({1});  // the pause of 1.5 s does not advance
    EXPECT_EQ(r.level(c, 1), green);
    r.frame({1});  // plays 50 ms: 205 wraps to 5, frame 0 again
    EXPECT_EQ(r.level(c, 1), red);
}

TEST_F(TmapGifs, FrameIsScaledMirroredAndLosesItsAlphaForAnRgbTexture) {
    static std::atomic<int64_t> now{5000000};
    tmapSetClock([] { return now.load(); });
    // Red, green over blue, black, stretched to three columns: the middle one
    // is the truncated mean of its neighbours; the rows swap.
    writeGif(spritePath("sa"), 2, 2, 0, {Frame{0, 0, 2, 2, {1, 2, 3, 0}}});
    const std::vector<uint8_t> game(3 * 2 * 3, 9);
    writeText(textureMapPath(), images(slot("a", source(crcOf(game, 3, 2, kRgb), 3, 2, 0, 0, 3, 2), true)));
    writeText(userSpriteMapPath(), images(entry("a", "sa", false, true)));
    tmapOnActivityDisplayed(kPkg, true);
    Renderer r;
    void* c = r.open();
    r.upload(1, 3, 2, game, kRgb);
    r.frame({});
    EXPECT_EQ(r.level(c, 1), (std::vector<uint8_t>{0, 0, 255, 0, 0, 127, 0, 0, 0, 255, 0, 0, 127, 127, 0, 0, 255, 0}));
}

}  // namespace
