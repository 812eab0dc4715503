// The draw snapshot's searches on fixed geometry held by the renderer stand-in.
#include <gtest/gtest.h>

#include <cstring>

#include "ImgdHarness.h"
#include "imgd/ImgdVertexDataHelpers.h"

using namespace imgdtest;

namespace {

class ImgdTriangle : public testing::Test {
protected:
    void SetUp() override {
        h.context(1, "com.supercell.brawlstars");
        ASSERT_TRUE(h.run());
        ctx.handle = h.handle();
        ctx.detector = std::make_unique<ImgdDetector>();
        ctx.detector->position = imgdFindPositionFn("com.supercell.brawlstars");
    }
    // Texture coordinates (u, v) of each vertex as attribute 2, positions the same.
    void uvs(const std::vector<float>& uv) {
        std::vector<float> xyuv;
        for (size_t i = 0; i + 1 < uv.size(); i += 2) xyuv.insert(xyuv.end(), {uv[i], uv[i + 1], uv[i], uv[i + 1]});
        h.geometry(xyuv);
        ASSERT_TRUE(h.run());
    }
    bool find(ImgdDrawData& d, unsigned mode, float u, float v, uint16_t* out, int* counter = nullptr) {
        const float p[2] = {u, v};
        return d.getAttrib(2)->findTriangle(nullptr, static_cast<int>(mode), p, out, 3, counter, 0);
    }

    Harness h;
    ImgdContext ctx;
};

TEST_F(ImgdTriangle, StripsStepByOneVertexAndTrianglesByThree) {
    // Only the triangle at position 1 holds (0.2, 0.2): those with vertex 0 or 4 are out of range.
    uvs({5, 5, 0, 0, 1, 0, 0, 1, 5, 5});
    uint16_t out[3] = {};
    {
        ImgdDrawData strip(&ctx, true, 0, nullptr, 0, 5);
        ASSERT_TRUE(find(strip, kStrip, 0.2f, 0.2f, out));
        EXPECT_EQ(out[0], 1);
        EXPECT_EQ(out[2], 3);
        EXPECT_EQ(strip.getAttrib(2)->cursor(), 4u);  // three past the found triangle, also for a strip
    }
    ImgdDrawData triangles(&ctx, true, 0, nullptr, 0, 5);
    EXPECT_FALSE(find(triangles, kTriangles, 0.2f, 0.2f, out));
    uvs({5, 5, 5, 5, 0, 0, 1, 0, 0, 1});
    ImgdDrawData third(&ctx, true, 0, nullptr, 0, 5);
    ASSERT_TRUE(find(third, kStrip, 0.2f, 0.2f, out));
    EXPECT_EQ(out[0], 2);
    ImgdDrawData two(&ctx, true, 0, nullptr, 0, 2);
    EXPECT_FALSE(find(two, kStrip, 0.2f, 0.2f, out));
}

TEST_F(ImgdTriangle, SearchesWalkTheTrianglesAndAFailureKeepsTheCursor) {
    uvs({0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1});
    ImgdDrawData d(&ctx, true, 0, nullptr, 0, 6);
    uint16_t out[3] = {};
    int counter = 0;
    ASSERT_TRUE(find(d, kTriangles, 0.2f, 0.2f, out, &counter));
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(counter, 6);  // end minus the cursor at the call's start
    ASSERT_TRUE(find(d, kTriangles, 0.2f, 0.2f, out, &counter));
    EXPECT_EQ(out[0], 3);
    EXPECT_EQ(counter, 9);
    EXPECT_FALSE(find(d, kTriangles, 0.2f, 0.2f, out, &counter));
    EXPECT_EQ(d.getAttrib(2)->cursor(), 6u);
    EXPECT_EQ(counter, 9);
}

TEST_F(ImgdTriangle, EdgesAndCornersAreInsideWhileFlatAndOutOfRangeTrianglesAreNot) {
    uvs({0, 0, 1, 0, 0, 1,              // a corner and an edge point are found
         0.5f, 0, 0.5f, 0.5f, 0.5f, 1,  // three equal x values
         0, 0, 1.2f, 0, 0, 1});         // a coordinate of 1.2
    uint16_t out[3];
    for (const auto& [u, v] : std::vector<std::pair<float, float>>{{0, 0}, {0.5f, 0.5f}, {1, 0}}) {
        ImgdDrawData d(&ctx, true, 0, nullptr, 0, 3);
        EXPECT_TRUE(find(d, kTriangles, u, v, out)) << u << "," << v;
    }
    ImgdDrawData flat(&ctx, true, 0, nullptr, 3, 3);
    EXPECT_FALSE(find(flat, kTriangles, 0.5f, 0.5f, out));
    ImgdDrawData wide(&ctx, true, 0, nullptr, 6, 3);
    EXPECT_FALSE(find(wide, kTriangles, 0.1f, 0.1f, out));
    // In pick mode neither test applies: the positions go through the game's
    // function (the identity here), out of [0, 1] included.
    h.guest.useProgram(3);
    const float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    h.guest.uniformBlock(3, "ObjectUniformsBlock", m, sizeof m);
    ASSERT_TRUE(h.run());
    ImgdDrawData pick(&ctx, true, 0, nullptr, 6, 3);
    const float p[2] = {1.1f, 0.01f};
    EXPECT_TRUE(pick.getAttrib(0)->findTriangle(&ctx, kTriangles, p, out, 3, nullptr, 0));
}

TEST_F(ImgdTriangle, AveragesGiveTheCentroidAndNormalisedShortsUseOneOver65536) {
    uvs({0, 0, 1, 0, 0, 1});
    ImgdDrawData d(&ctx, true, 0, nullptr, 0, 3);
    const uint16_t tri[3] = {0, 1, 2};
    ImgdVec4 c;
    d.getAttrib(2)->average(&c, tri, 3, 0);
    EXPECT_FLOAT_EQ(c.x, 1.0f / 3);
    EXPECT_FLOAT_EQ(c.y, 1.0f / 3);
    EXPECT_EQ(c.z, 0.0f);  // two components
    EXPECT_EQ(c.w, 1.0f);

    const uint16_t shorts[6] = {32768, 32768, 32768, 0, 0, 65535};
    h.guest.bindBuffer(kArray, 6);
    h.guest.bufferData(kArray, shorts, sizeof shorts, 0x88E4);
    h.guest.vertexAttribPointer(5, 2, kUs, true, 0, 0);
    h.guest.enableVertexAttrib(5, true);
    ASSERT_TRUE(h.run());
    ImgdDrawData s(&ctx, true, 0, nullptr, 0, 3);
    const uint16_t one[3] = {0, 0, 0};
    s.getAttrib(5)->average(&c, one, 3, 0);
    EXPECT_EQ(c.x, 0.5f);
    EXPECT_EQ(c.y, 0.5f);
}

TEST_F(ImgdTriangle, TheColourSearchTakesOnlyIndexedTrianglesOfFourBytes) {
    uvs({0, 0, 1, 0, 0, 1, 1, 1});
    const uint8_t colours[16] = {0, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0};
    h.guest.bindBuffer(kArray, 3);
    h.guest.bufferData(kArray, colours, sizeof colours, 0x88E4);
    h.guest.vertexAttribPointer(3, 4, kUb, true, 0, 0);
    h.guest.enableVertexAttrib(3, true);
    const uint16_t indices[6] = {0, 2, 3, 1, 2, 3};
    h.guest.bindBuffer(kElements, 2);
    h.guest.bufferData(kElements, indices, sizeof indices, 0x88E4);
    ASSERT_TRUE(h.run());
    uint16_t out[3];
    {
        ImgdDrawData d(&ctx, false, kUs, nullptr, 0, 6);
        ASSERT_TRUE(d.getAttrib(3)->findTriangleByColour(kTriangles, out, 3, 0xFF0000FF));
        EXPECT_EQ(out[0], 3);
        EXPECT_EQ(d.getAttrib(3)->cursor(), 3u);  // three past where this call began
        EXPECT_FALSE(d.getAttrib(3)->findTriangleByColour(kStrip, out, 3, 0xFF0000FF));
        EXPECT_FALSE(d.getAttrib(2)->findTriangleByColour(kTriangles, out, 3, 0xFF0000FF));  // floats
    }
    ImgdDrawData arrays(&ctx, true, 0, nullptr, 0, 4);
    EXPECT_FALSE(arrays.getAttrib(3)->findTriangleByColour(kTriangles, out, 3, 0xFF0000FF));
    EXPECT_FALSE(imgdPointInRect(0, 0, 100, 100, 100, 50));
    EXPECT_TRUE(imgdPointInRect(0, 0, 100, 100, 99.9f, 50));
}

TEST_F(ImgdTriangle, NoVertexBeyondTheDrawsOwnIsRead) {
    uvs({0, 0, 1, 0, 0, 1});
    const uint8_t colours[12] = {0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF};
    h.guest.bindBuffer(kArray, 3);
    h.guest.bufferData(kArray, colours, sizeof colours, 0x88E4);
    h.guest.vertexAttribPointer(3, 4, kUb, true, 0, 0);
    h.guest.enableVertexAttrib(3, true);
    // Indices 100..102 with base vertex -100 draw vertices 0..2; the colour
    // search reads index values without the base, which would be vertex 100.
    const uint16_t indices[3] = {100, 101, 102};
    h.guest.bindBuffer(kElements, 2);
    h.guest.bufferData(kElements, indices, sizeof indices, 0x88E4);
    ASSERT_TRUE(h.run());
    uint16_t out[3];
    ImgdDrawData d(&ctx, false, kUs, nullptr, 0, 3, -100);
    EXPECT_EQ(d.maxVertex(), 2);
    EXPECT_FALSE(d.getAttrib(3)->findTriangleByColour(kTriangles, out, 3, 0xFF0000FF));
    const float p[2] = {0.2f, 0.2f};
    EXPECT_TRUE(d.getAttrib(2)->findTriangle(nullptr, kTriangles, p, out, 3, nullptr, -100));
    // The same draw asked with another base vertex reads nothing past vertex 2.
    ImgdDrawData other(&ctx, false, kUs, nullptr, 0, 3, -100);
    EXPECT_FALSE(other.getAttrib(2)->findTriangle(nullptr, kTriangles, p, out, 3, nullptr, 0));
    // An element buffer without data has no indices: every index reads 0.
    h.guest.bindBuffer(kElements, 9);
    ASSERT_TRUE(h.run());
    ImgdDrawData none(&ctx, false, kUs, nullptr, 0, 3);
    EXPECT_EQ(none.maxVertex(), 0);
    ImgdVec4 c;
    const uint16_t tri[3] = {0, 1, 2};
    none.getAttrib(2)->average(&c, tri, 3, 0);
    EXPECT_EQ(c.x, 0.0f);
    // An attribute whose buffer has no host copy is never read.
    h.guest.bindBuffer(kArray, 10);
    h.guest.vertexAttribPointer(2, 2, kFloat, false, 16, 8);
    ASSERT_TRUE(h.run());
    ImgdDrawData noCopy(&ctx, true, 0, nullptr, 0, 3);
    EXPECT_FALSE(find(noCopy, kTriangles, 0.2f, 0.2f, out));
}

}  // namespace
