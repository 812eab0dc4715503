// Detection on scripted guest streams: texture CRCs, armed frames, groups,
// colour and located images, and draws the renderer refuses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <thread>

#include "ImgdHarness.h"
#include "LogCapture.h"
#include "xpl/Xlog.h"

using namespace imgdtest;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// A full-screen quad: texture (0,0) at the top left; triangle 0 is
// (0,1,2), the top-left half.
const std::vector<float> kQuad = {-1, 1, 0, 0, -1, -1, 0, 1, 1, 1, 1, 0, 1, -1, 1, 1};
const std::vector<uint16_t> kQuadIndices = {0, 1, 2, 2, 1, 3};

class ImgdDetect : public testing::Test {
protected:
    // A context of `package` with texture 7 bound and the quad.
    uint32_t setUpScene(const std::string& package = "com.example.game") {
        h.context(1, package);
        const std::vector<uint8_t> pixels = h.texture(7, 8, 8, 3);
        h.geometry(kQuad, kQuadIndices);
        EXPECT_TRUE(h.run());
        return imgdCrc32(pixels.data(), pixels.size());
    }
    void drawQuad() { h.guest.drawElements(kTriangles, 6, kUs, 0); }

    Harness h;
    FoundLog log;
};

TEST_F(ImgdDetect, AnImageIsFoundInAnArmedFrameAndResultsFollowEveryArmedFrame) {
    const uint32_t crc = setUpScene();
    ImgdTrackedImageInfo a = image("a", crc, 0.25f, 0.25f), other = image("other", crc ^ 1, 0.25f, 0.25f);
    imgdUpdateTrackedImageInfo({&a, &other}, "com.example.game", log.callback(), 0);

    // Draws outside an armed frame find nothing.
    drawQuad();
    h.guest.frameEnd();
    ASSERT_TRUE(h.run());
    EXPECT_THAT(log.calls, IsEmpty());

    h.armedFrame([&] { drawQuad(); });
    ASSERT_THAT(log.calls, ElementsAre(UnorderedElementsAre("a")));
    EXPECT_EQ(log.packages[0], "com.example.game");
    EXPECT_EQ(a.positionX, 50.0);  // no position function: the position stays

    // From the first result on, an armed frame with nothing visible reports an empty set.
    h.armedFrame([] {});
    ASSERT_EQ(log.calls.size(), 2u);
    EXPECT_THAT(log.calls[1], IsEmpty());
}

TEST_F(ImgdDetect, NothingIsReportedBeforeTheFirstMatch) {
    const uint32_t crc = setUpScene();
    // The CRC differs, the point lies outside every triangle's texture area, or
    // the texture has another name.
    ImgdTrackedImageInfo wrongCrc = image("crc", crc + 1, 0.25f, 0.25f);
    ImgdTrackedImageInfo outside = image("outside", crc, 1.5f, 0.25f);
    imgdUpdateTrackedImageInfo({&wrongCrc, &outside}, "p", log.callback(), 0);
    h.armedFrame([&] { drawQuad(); });
    h.armedFrame([&] { drawQuad(); });
    EXPECT_THAT(log.calls, IsEmpty());
}

TEST_F(ImgdDetect, AFullGroupZeroEndsTheSearchForLaterDrawsOfTheFrame) {
    const uint32_t crc7 = setUpScene();
    const std::vector<uint8_t> other = h.texture(9, 8, 8, 99);
    const uint32_t crc9 = imgdCrc32(other.data(), other.size());
    h.guest.bindTexture(kTex2D, 7);
    ASSERT_TRUE(h.run());
    ImgdTrackedImageInfo a = image("a", crc7, 0.25f, 0.25f);
    ImgdTrackedImageInfo b = image("b", crc7, 0.75f, 0.75f), c = image("c", crc9, 0.25f, 0.25f);
    FoundLog log1;
    imgdUpdateTrackedImageInfo({&a}, "p0", log.callback(), 0);
    imgdUpdateTrackedImageInfo({&b, &c}, "p1", log1.callback(), 1);
    h.armedFrame([&] {
        drawQuad();  // a (group 0) and b (group 1)
        h.guest.bindTexture(kTex2D, 9);
        drawQuad();  // group 0 is full: c is not looked for
    });
    EXPECT_THAT(log.calls, ElementsAre(UnorderedElementsAre("a")));
    EXPECT_THAT(log1.calls, ElementsAre(UnorderedElementsAre("b")));
    EXPECT_EQ(log1.packages[0], "p1");

    // Registering a key again replaces its group.
    imgdUpdateTrackedImageInfo({&c}, "p0", log.callback(), 0);
    h.armedFrame([&] { drawQuad(); });
    EXPECT_THAT(log.calls.back(), UnorderedElementsAre("c"));
}

TEST_F(ImgdDetect, ABadTextureCoordIsLoggedAtEachArmedDrawAndTheOthersAreStillExamined) {
    const uint32_t crc = setUpScene();
    ImgdTrackedImageInfo bad = image("bad", crc, 0.25f, 0.25f), good = image("good", crc, 0.25f, 0.25f);
    bad.textureCoord.push_back(0.5f);
    imgdUpdateTrackedImageInfo({&bad, &good}, "p", log.callback(), 0);
    tvxtest::LogCapture logs;
    h.armedFrame([&] {
        drawQuad();
        drawQuad();
    });
    int errors = 0;
    for (const std::string& t : logs.texts(XLOG_MODULE_IMGD))
        if (t == "Error: Bad cfg. TextureCoordLen = 3. Image 'bad' won't be detected\n") ++errors;
    EXPECT_EQ(errors, 2);  // "bad" stays unfound, so the second draw meets it again
    EXPECT_THAT(log.calls, ElementsAre(UnorderedElementsAre("good")));
}

TEST_F(ImgdDetect, AColourImageOnAOneBytePerPixelTextureIsFoundWhateverItsCrc) {
    h.context(1, "com.example.game");
    const std::vector<uint8_t> alpha(16 * 16, 0x40);
    h.guest.bindTexture(kTex2D, 5);
    h.guest.texImage2D(kTex2D, 0, static_cast<int>(kAlpha), 16, 16, kAlpha, kUb, alpha.data(), alpha.size());
    h.geometry(kQuad, kQuadIndices);
    const uint8_t colours[16] = {1, 2, 3, 4, 1, 2, 3, 4, 0xFF, 0, 0, 0xFF, 1, 2, 3, 4};
    h.guest.bindBuffer(kArray, 3);
    h.guest.bufferData(kArray, colours, sizeof colours, 0x88E4);
    h.guest.vertexAttribPointer(3, 4, kUb, true, 0, 0);
    h.guest.enableVertexAttrib(3, true);
    ASSERT_TRUE(h.run());
    ImgdTrackedImageInfo red = image("red", 0x1234, 0, 0);
    red.detectColor = true;
    red.matchColor = 0xFF0000FF;
    ImgdTrackedImageInfo byCrc = image("crc", 0x1234, 0.25f, 0.25f);  // the next image: its CRC must match
    imgdUpdateTrackedImageInfo({&red, &byCrc}, "p", log.callback(), 0);
    h.armedFrame([&] { drawQuad(); });
    EXPECT_THAT(log.calls, ElementsAre(UnorderedElementsAre("red")));
}

// The brawl-stars position function: the first 16 floats of its block are the matrix.
void identityBlock(Harness& h, float scale = 1.0f) {
    const float m[16] = {scale, 0, 0, 0, 0, scale, 0, 0, 0, 0, scale, 0, 0, 0, 0, 1};
    h.guest.useProgram(3);
    h.guest.uniformBlock(3, "ObjectUniformsBlock", m, sizeof m);
}

TEST_F(ImgdDetect, ALocatedImageTakesItsTrianglesScreenPositionWhenItLiesInItsRect) {
    const uint32_t crc = setUpScene("com.supercell.brawlstars");
    identityBlock(h);
    ASSERT_TRUE(h.run());
    ImgdTrackedImageInfo in = image("in", crc, 0.25f, 0.25f), out = image("out", crc, 0.25f, 0.25f);
    ImgdTrackedImageInfo three = image("three", crc, 0.25f, 0.25f), asked = image("asked", crc, 0.25f, 0.25f);
    in.vertexRect = {0, 0, 50, 50};
    out.vertexRect = {50, 50, 100, 100};
    three.vertexRect = {0, 0, 1};  // not a rectangle: found, position untouched
    asked.locate = true;
    imgdUpdateTrackedImageInfo({&in, &out, &three, &asked}, "p", log.callback(), 0);
    h.armedFrame([&] { drawQuad(); });
    ASSERT_THAT(log.calls, ElementsAre(UnorderedElementsAre("in", "three", "asked")));
    // The centroid of (-1, 1), (-1, -1), (1, 1) is (-1/3, 1/3): a third from the left and the top.
    EXPECT_NEAR(in.positionX, 33.3333, 1e-3);
    EXPECT_NEAR(in.positionY, 33.3333, 1e-3);
    EXPECT_NEAR(asked.positionX, 33.3333, 1e-3);
    EXPECT_EQ(out.positionX, 0.0);  // reset when the search began
    EXPECT_EQ(three.positionX, 50.0);
}

// Run under ThreadSanitizer: the input map reads positions on its own threads
// while detection writes them on the renderer's.
TEST_F(ImgdDetect, PositionsAreReadWhileDetectionWritesThem) {
    const uint32_t crc = setUpScene("com.supercell.brawlstars");
    identityBlock(h);
    ASSERT_TRUE(h.run());
    ImgdTrackedImageInfo asked = image("asked", crc, 0.25f, 0.25f);
    asked.locate = true;
    imgdUpdateTrackedImageInfo({&asked}, "p", log.callback(), 0);
    std::atomic<bool> stop{false};
    std::atomic<int> seen{0};
    std::thread reader([&] {
        while (!stop) {
            const ImgdPosition p = imgdImagePosition(asked);
            // The start value, the reset at the search's start or the found point, never half of each.
            const bool whole = (p.x == 50 && p.y == 50) || (p.x == 0 && p.y == 0) ||
                               (std::fabs(p.x - 33.3333) < 1e-3 && std::fabs(p.y - 33.3333) < 1e-3);
            EXPECT_TRUE(whole) << p.x << ", " << p.y;
            ++seen;
        }
    });
    while (seen == 0) std::this_thread::yield();
    for (int i = 0; i < 20; ++i) h.armedFrame([&] { drawQuad(); });
    stop = true;
    reader.join();
    EXPECT_GT(seen.load(), 0);
    EXPECT_NEAR(imgdImagePosition(asked).x, 33.3333, 1e-3);
}

TEST_F(ImgdDetect, FourRectValuesWithoutAPositionFunctionFindTheImageWithoutPosition) {
    const uint32_t crc = setUpScene();
    ImgdTrackedImageInfo i = image("i", crc, 0.25f, 0.25f);
    i.vertexRect = {90, 90, 100, 100};
    imgdUpdateTrackedImageInfo({&i}, "p", log.callback(), 0);
    h.armedFrame([&] { drawQuad(); });
    EXPECT_THAT(log.calls, ElementsAre(UnorderedElementsAre("i")));
    EXPECT_EQ(i.positionX, 50.0);
}

TEST(ImgdDetectArrays, ArrayDrawsAreExaminedOnlyForBrawlStarsInAnyCase) {
    for (const char* package : {"COM.SUPERCELL.BRAWLSTARS", "com.example.game"}) {
        SCOPED_TRACE(package);
        Harness local;
        FoundLog found;
        local.context(1, package);
        const std::vector<uint8_t> px = local.texture(7, 8, 8, 3);
        // Triangle 0 of a strip drawn without indices.
        local.geometry(kQuad);
        ASSERT_TRUE(local.run());
        ImgdTrackedImageInfo a = image("a", imgdCrc32(px.data(), px.size()), 0.25f, 0.25f);
        imgdUpdateTrackedImageInfo({&a}, "p", found.callback(), 0);
        local.armedFrame([&] { local.guest.drawArrays(kStrip, 0, 4); });
        EXPECT_EQ(found.calls.size(), std::string(package) == "com.example.game" ? 0u : 1u);
    }
}

TEST_F(ImgdDetect, ModeZeroDetectsOnlyForEffectFoldersOrForcedPackages) {
    const std::filesystem::path effects = dataDir() / "Engine" / "UserData" / "SharedFolder" / "Effects";
    std::filesystem::create_directories(effects / "UserFiles" / "com.with.effects");
    imgdSetForcedPackages({"com.forced"});
    tvxtest::LogCapture logs;
    h.context(1, "com.plain", 0);
    h.context(2, "com.with.effects", 0);
    h.context(3, "com.forced", 0);
    h.context(4, "com.plain", 1);
    h.context(5, "com.plain", 2);
    h.context(6, "../escape", 0);
    ASSERT_TRUE(h.run());
    int enabled = 0;
    for (const std::string& t : logs.texts(XLOG_MODULE_IMGD))
        if (t.rfind(":::::::::: Enabling Image Detection for pkg = ", 0) == 0) ++enabled;
    EXPECT_EQ(enabled, 3);
    EXPECT_TRUE(logs.contains(XLOG_MODULE_IMGD,
                              "imgdIfPkgSupportImageDetect Force enable ImageDetect for "
                              "com.with.effects"));
    EXPECT_FALSE(imgdIfPkgSupportImageDetect(""));
    EXPECT_FALSE(imgdIfPkgSupportImageDetect(".."));
    imgdSetForcedPackages({});
    for (uint32_t id = 3; id <= 6; ++id) h.guest.destroyContext(id);
    ASSERT_TRUE(h.run());
}

TEST_F(ImgdDetect, NullPixelsGiveNoCrcAndALevelOneUploadKeepsLevelZerosCrc) {
    const uint32_t crc = setUpScene();
    ImgdTrackedImageInfo a = image("a", crc, 0.25f, 0.25f);
    imgdUpdateTrackedImageInfo({&a}, "p", log.callback(), 0);
    const std::vector<uint8_t> small(4 * 4 * 4, 1);
    h.guest.texImage2D(kTex2D, 1, static_cast<int>(kRgba), 4, 4, kRgba, kUb, small.data(), small.size());
    h.armedFrame([&] { drawQuad(); });
    EXPECT_EQ(log.calls.size(), 1u);

    h.guest.bindTexture(kTex2D, 8);
    h.guest.texImage2D(kTex2D, 0, static_cast<int>(kRgba), 8, 8, kRgba, kUb, nullptr, 0);
    ImgdTrackedImageInfo zero = image("zero", 0, 0.25f, 0.25f);
    imgdUpdateTrackedImageInfo({&zero}, "p", log.callback(), 0);
    h.armedFrame([&] { drawQuad(); });
    EXPECT_THAT(log.calls.back(), IsEmpty());
    EXPECT_EQ(imgdUpdateTextureCRC(h.handle(), kTex2D, 8, 8, kRgba, kUb, nullptr), 0u);
    // Beyond the renderer's texture size nothing is hashed.
    EXPECT_EQ(imgdUpdateTextureCRC(h.handle(), kTex2D, 1 << 20, 1 << 20, kRgba, kUb, small.data()), 0u);
}

TEST_F(ImgdDetect, AClockSteppedBackAnHourDoesNotStopDetection) {
    const uint32_t crc = setUpScene();
    ImgdTrackedImageInfo a = image("a", crc, 0.25f, 0.25f);
    imgdUpdateTrackedImageInfo({&a}, "p", log.callback(), 0);
    h.armedFrame([&] { drawQuad(); });
    ASSERT_EQ(log.calls.size(), 1u);
    Harness::clockUs() -= 3600ll * 1000000;
    h.guest.frameEnd();  // re-arms at once
    drawQuad();
    h.guest.frameEnd();
    ASSERT_TRUE(h.run());
    ASSERT_EQ(log.calls.size(), 2u);
    EXPECT_THAT(log.calls[1], UnorderedElementsAre("a"));
    h.armedFrame([&] { drawQuad(); });
    EXPECT_EQ(log.calls.size(), 3u);
}

TEST_F(ImgdDetect, DrawsOutsideTheirBuffersReachNoHook) {
    const uint32_t crc = setUpScene();
    ImgdTrackedImageInfo a = image("a", crc, 0.25f, 0.25f);
    imgdUpdateTrackedImageInfo({&a}, "p", log.callback(), 0);
    const std::vector<uint16_t> far = {0, 1, 400};
    h.guest.bindBuffer(kElements, 4);
    h.guest.bufferData(kElements, far.data(), far.size() * 2, 0x88E4);
    h.armedFrame([&] {
        h.guest.drawElements(kTriangles, 3, kUs, 0);  // an index past the vertices
        h.guest.bindBuffer(kElements, 2);
        h.guest.drawElementsBaseVertex(kTriangles, 3, kUs, 0, 2);   // base vertex past them
        h.guest.drawElementsBaseVertex(kTriangles, 3, kUs, 0, -1);  // below vertex 0
        h.guest.drawElements(kTriangles, 600, kUs, 0);              // more indices than the buffer holds
        h.guest.drawArrays(kTriangles, 2, 3);                       // stride x count past the data
        h.guest.vertexAttribPointer(2, 2, kFloat, false, 4096, 8);  // refused: stride beyond the limit
        h.guest.bindBuffer(kArray, 5);                              // a buffer without data
        h.guest.vertexAttribPointer(2, 2, kFloat, false, 16, 8);
        drawQuad();
    });
    EXPECT_THAT(log.calls, IsEmpty());
}

}  // namespace
