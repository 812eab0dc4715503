// The image picker (a waiting caller answered by the detection frames) and the
// texture dumps as PNG files.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <thread>

#include "ImgdHarness.h"
#include "LogCapture.h"
#include "xpl/Xlog.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

using namespace imgdtest;
namespace fs = std::filesystem;

namespace {

// Checks the image picker and the PNG dump through returned coordinates, log lines and files in
// the dump folder. The pick tests put the blocking request on a second thread while the test's
// thread keeps drawing a quad in armed frames, since the answer comes from those frames. The dump
// tests queue texture uploads, run the stream and then look at which files exist. Both fixtures
// empty the dump folder first, because it is shared by the whole process and files of an earlier
// test would spoil the checks.
const std::vector<float> kQuad = {-1, 1, 0, 0, -1, -1, 0, 1, 1, 1, 1, 0, 1, -1, 1, 1};
// Both triangles share the diagonal from vertex 1 (-1, -1) to vertex 2 (1, 1); triangle 0 is the
// upper left half.
const std::vector<uint16_t> kQuadIndices = {0, 1, 2, 2, 1, 3};

fs::path dumpDir() { return dataDir() / "Logs" / "image"; }

// The CRC is in upper-case hex without leading zeros, so 0x1A2B at 256 x 128 gives
// CRC_0x1A2B_256X128.png. The longest name has 42 characters and fits the buffer.
std::string pngName(uint32_t crc, int w, int h) {
    char name[64];
    std::snprintf(name, sizeof name, "CRC_0x%X_%dX%d.png", crc, w, h);
    return name;
}

class ImgdPick : public testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(dumpDir());
        fs::create_directories(dumpDir());
        // The package selects the position function, and the one for this game reads
        // ObjectUniformsBlock, which is filled below.
        h.context(1, "com.supercell.brawlstars");
        // 65 RGB pixels a row: the renderer packs read-back rows to 4 bytes.
        pixels = h.texture(7, 65, 64, 11, kRgb);
        // Taken over the tightly packed bytes the guest uploads, 195 a row, so padding in
        // read-back rows must not enter the file name or the comparison.
        crc = imgdCrc32(pixels.data(), pixels.size());
        h.geometry(kQuad, kQuadIndices);
        h.guest.useProgram(3);
        // With the identity matrix the clip position equals the vertex position, so the quad
        // covers the whole screen and percentages map straight onto it.
        const float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        h.guest.uniformBlock(3, "ObjectUniformsBlock", m, sizeof m);
        ASSERT_TRUE(h.run());
        tracked = image("a", crc, 0.25f, 0.25f);
        imgdUpdateTrackedImageInfo({&tracked}, "p", nullptr, 0);
    }
    // Runs armed frames until the pick of (x, y) returns.
    std::pair<float, float> pick(float x, float y) {
        // The request blocks its caller until it is answered or gives up, so it needs its own
        // thread; the stream stays on this one.
        auto answer = std::async(std::launch::async, [x, y] {
            float px = x, py = y;
            imgdUpdateScreenPoint(&px, &py);
            return std::make_pair(px, py);
        });
        // Each turn moves the fake clock on by 300 ms, past the 200 ms that arm a frame, and draws
        // the quad between the two frame ends. The bound of 2000 turns keeps a lost answer from
        // looping forever.
        for (int i = 0; i < 2000 && answer.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready; ++i)
            h.armedFrame([&] { h.guest.drawElements(kTriangles, 6, kUs, 0); });
        return answer.get();
    }

    Harness h;
    std::vector<uint8_t> pixels;
    uint32_t crc = 0;
    ImgdTrackedImageInfo tracked;
};

TEST_F(ImgdPick, APickGivesTheTextureCoordinatesUnderThePointAndDumpsTheTexture) {
    tvxtest::LogCapture logs;
    // (25 %, 25 %) lies in triangle 0, whose texture coordinates average (1/3, 1/3).
    auto [u, v] = pick(25, 25);
    EXPECT_FLOAT_EQ(u, 1.0f / 3);
    EXPECT_FLOAT_EQ(v, 1.0f / 3);
    const fs::path png = dumpDir() / pngName(crc, 65, 64);
    ASSERT_TRUE(fs::exists(png));
    int w = 0, hgt = 0, comp = 0;
    // Asking for 3 components gives rows of 195 bytes without padding, the same layout as the
    // uploaded pixels, so one memcmp covers the image.
    stbi_uc* read = stbi_load(png.c_str(), &w, &hgt, &comp, 3);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(w, 65);
    EXPECT_EQ(hgt, 64);
    // Rows beyond the first come out where they belong.
    EXPECT_EQ(std::memcmp(read, pixels.data(), pixels.size()), 0);
    stbi_image_free(read);
    // A third of 65 is 21.67, cut to 21. The row is counted from the other end: two thirds of 64
    // is 42.67, cut to 42.
    EXPECT_TRUE(logs.contains(XLOG_MODULE_IMGD, "Picked Image x = 0.333333, y = 0.333333, pixelX = 21 pixelY = 42"));

    // The exact centre picks nothing: the answer is the last pick's.
    fs::remove(png);
    // (50 %, 50 %) is (0, 0) in clip space, right on the diagonal both triangles share. The file
    // was removed first so that a new dump would show.
    auto [u2, v2] = pick(50, 50);
    EXPECT_FLOAT_EQ(u2, 1.0f / 3);
    EXPECT_FLOAT_EQ(v2, 1.0f / 3);
    EXPECT_FALSE(fs::exists(png));
    // A new request dumps the texture again.
    pick(25, 25);
    EXPECT_TRUE(fs::exists(png));
}

TEST_F(ImgdPick, BadRequestsReturnAtOnceAndAnUnansweredOneGivesUpWithTheValuesKept) {
    tvxtest::LogCapture logs;
    float x = 10, y = 20;
    imgdUpdateScreenPoint(&x, nullptr);
    // Either pointer being null is enough to refuse the request; here x is valid.
    EXPECT_TRUE(logs.contains(XLOG_MODULE_IMGD, "::::::::: x or y is NULL"));
    // No frame runs: the first request waits about 2 s; a second one meanwhile is turned away.
    auto waiting = std::async(std::launch::async, [&] { imgdUpdateScreenPoint(&x, &y); });
    // Waits up to 5 s for the log line of the first request. Without this the second call could
    // arrive first and become the one that waits.
    for (int i = 0; i < 1000 && !logs.contains(XLOG_MODULE_IMGD, "found percentage point from windows"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Separate variables, so a value written by the refused call can be told from one written by
    // the waiting call.
    float x2 = 1, y2 = 2;
    imgdUpdateScreenPoint(&x2, &y2);
    EXPECT_TRUE(logs.contains(XLOG_MODULE_IMGD, ":::::::::: getting points more times"));
    EXPECT_EQ(x2, 1);
    waiting.get();
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    // A frame after the give-up writes nothing into the gone request.
    h.armedFrame([&] { h.guest.drawElements(kTriangles, 6, kUs, 0); });
    h.armedFrame([&] { h.guest.drawElements(kTriangles, 6, kUs, 0); });
    // The waiting call was given the address of x itself, and x is still in scope, so a late write
    // would show here.
    EXPECT_EQ(x, 10);
}

class ImgdDump : public testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(dumpDir());
        fs::create_directories(dumpDir());
    }
    // The configuration is set up once per process, so a package left here would make later tests
    // dump their textures too.
    void TearDown() override { confSetString("tvx.image_dump_pkg", ""); }
    // Counts every entry in the folder, so a total of 1 beside a known file proves that nothing
    // else was written.
    size_t files() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(dumpDir()), fs::directory_iterator()));
    }
    Harness h;
};

TEST_F(ImgdDump, UploadsOfTheDumpPackageAreWrittenWhenOneSideReachesTheMinimum) {
    confSetString("tvx.image_dump_pkg", "com.example.dump");
    h.context(1, "com.example.dump");
    // Only the width reaches 64; the height of 16 does not keep the texture out.
    const std::vector<uint8_t> wide = h.texture(1, 64, 16, 1);
    h.texture(2, 32, 32, 2);  // both sides below 64
    // 64 x 64 is large enough, so the pixel type alone is what rules this upload out.
    const std::vector<uint16_t> rgb565(64 * 64, 0x1234);
    h.guest.bindTexture(kTex2D, 3);  // not 8-bit components: no PNG
    h.guest.texImage2D(kTex2D, 0, static_cast<int>(kRgb), 64, 64, kRgb, 0x8363, rgb565.data(), rgb565.size() * 2);
    // The texture of this context also passes the size test; only its package differs from the
    // configured one.
    h.context(2, "com.example.other");
    h.texture(4, 64, 64, 4);
    ASSERT_TRUE(h.run());
    EXPECT_TRUE(fs::exists(dumpDir() / pngName(imgdCrc32(wide.data(), wide.size()), 64, 16)));
    EXPECT_EQ(files(), 1u);
}

TEST_F(ImgdDump, BrawlStarsTexturesFilledBySubImagesAreWrittenWhole) {
    confSetString("tvx.image_dump_pkg", "com.supercell.brawlstars");
    h.context(1, "com.supercell.brawlstars");
    h.guest.bindTexture(kTex2D, 5);
    // Allocates the texture without pixels; the content comes from the sub-images that follow.
    h.guest.texImage2D(kTex2D, 0, static_cast<int>(kRgba), 64, 64, kRgba, kUb, nullptr, 0);
    std::vector<uint8_t> band(64 * 16 * 4);
    // Four bands of 16 rows fill the 64 rows from the top, with the byte values 0, 40, 80 and 120.
    for (int k = 0; k < 4; ++k) {
        std::fill(band.begin(), band.end(), static_cast<uint8_t>(k * 40));
        h.guest.texSubImage2D(kTex2D, 0, 0, 16 * k, 64, 16, kRgba, kUb, band.data(), band.size());
    }
    ASSERT_TRUE(h.run());
    // The record's CRC is the last sub-image's.
    const fs::path png = dumpDir() / pngName(imgdCrc32(band.data(), band.size()), 64, 64);
    ASSERT_TRUE(fs::exists(png)) << files();
    int w = 0, hgt = 0, comp = 0;
    stbi_uc* read = stbi_load(png.c_str(), &w, &hgt, &comp, 4);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read[0], 0);
    // Offset 64 * 4 * 63 is the first byte of the last row, which belongs to the fourth band: 3 *
    // 40 = 120.
    EXPECT_EQ(read[64 * 4 * 63], 120);
    stbi_image_free(read);
    // A sub-image past what is left of the collection drops it: nothing is written.
    h.guest.texImage2D(kTex2D, 0, static_cast<int>(kRgba), 64, 24, kRgba, kUb, nullptr, 0);
    h.guest.texSubImage2D(kTex2D, 0, 0, 0, 64, 16, kRgba, kUb, band.data(), band.size());
    // This band ends at row 8 + 16 = 24 and so fits the texture. But the first one used 16 of the
    // 24 rows, leaving 8 * 64 * 4 = 2048 bytes for its 4096.
    h.guest.texSubImage2D(kTex2D, 0, 0, 8, 64, 16, kRgba, kUb, band.data(), band.size());
    ASSERT_TRUE(h.run());
    // The one file is still that of the 64 x 64 texture above.
    EXPECT_EQ(files(), 1u);
}

TEST_F(ImgdDump, TheFileNameAndTheMinimumSize) {
    // One buffer sized for the largest image serves all three calls; the smaller ones read less of
    // it.
    const std::vector<uint8_t> data(256 * 128 * 4, 7);
    imgdSaveTextureAsPNG(256, 128, 4, data.data(), 0x1A2B);
    EXPECT_TRUE(fs::exists(dumpDir() / "CRC_0x1A2B_256X128.png"));
    // Both sides are below 64, so this direct call is held to the same minimum as the uploads.
    imgdSaveTextureAsPNG(32, 32, 4, data.data(), 0x1);
    imgdSaveTextureAsPNG(64, 64, 5, data.data(), 0x2);  // five components: no PNG
    EXPECT_EQ(files(), 1u);
}

}  // namespace
