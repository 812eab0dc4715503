// The per-game position functions on a program's uniforms and blocks held by
// the renderer stand-in, with numbers worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImgdHarness.h"
#include "LogCapture.h"
#include "xpl/Xlog.h"

using namespace imgdtest;

namespace {

// Gives a program uniforms and blocks through the guest, calls a game's position function inside a
// draw and compares the result with hand-worked numbers. The fixture's helpers only queue the
// values; they take effect when run() executes the stream, and the draw hook then calls the
// function. Switching to a program number not used before gives a test a program without the
// earlier values, which is how several missing-input cases are made. The last two tests need no
// renderer and cover the package table and the matrix arithmetic.
struct V4 {
    float x, y, z, w;
};

class ImgdPosition : public testing::Test {
protected:
    void SetUp() override {
        h.context(1, "com.example.game");
        h.guest.useProgram(5);
        ASSERT_TRUE(h.run());
    }
    // Writes to program 5 whatever program is in use; tests that switch programs call the guest
    // directly with their own number.
    void vec(const std::string& name, V4 v) { h.guest.uniform(5, name, &v, 4); }
    void block(const std::string& name, const std::vector<float>& floats) {
        h.guest.uniformBlock(5, name, floats.data(), floats.size() * 4);
    }
    // The four columns of a matrix as "<name>[0..3]".
    void columns(const std::string& name, const V4 (&c)[4]) {
        for (int i = 0; i < 4; ++i) vec(name + "[" + std::to_string(i) + "]", c[i]);
    }
    // Runs `fn` on (1, 2, 3, 1) inside a draw, where the uniform queries act.
    ImgdVec4 run(ImgdPositionFn fn, ImgdVec4 p = ImgdVec4(1, 2, 3, 1)) {
        // Starts at 9 in each component, so a function that leaves its output untouched cannot
        // pass for one that wrote the default (0, 0, 0, 1).
        ImgdVec4 out(9, 9, 9, 9);
        // The hook captures locals by reference and is called only while h.run() executes the
        // queued draw, so they are still alive.
        h.inDraw = [&](void* handle) {
            ImgdContext c;
            c.handle = handle;
            fn(&out, &c, &p);
        };
        h.guest.drawArrays(kTriangles, 0, 3);
        EXPECT_TRUE(h.run());
        // Cleared before returning, since a later draw would otherwise call a lambda whose
        // captured locals are gone.
        h.inDraw = nullptr;
        return out;
    }

    Harness h;
};

void expectVec(const ImgdVec4& v, float x, float y, float z, float w) {
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
    EXPECT_FLOAT_EQ(v.w, w);
}

// ObjectToWorld and MatrixVP of the Unity cases: world = (2.5, 6.25, 3, 1),
// clip = (0.25, 1.25, 1.5, 5), w kept.
const V4 kWorld[4] = {{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 1, 0}, {0.5f, 0.25f, 0, 1}};
// The last column adds 2 to w and the third adds z, so w = 3 + 2 = 5. A w other than 1 shows
// whether a function divides by it.
const V4 kViewProj[4] = {{0.1f, 0, 0, 0}, {0, 0.2f, 0, 0}, {0, 0, 0.5f, 1}, {0, 0, 0, 2}};

// Lays the matrix out column after column, behind `at` floats of zero, as the contents of a
// uniform block.
std::vector<float> floats(const V4 (&c)[4], size_t at = 0) {
    std::vector<float> f(at + 16, 0.0f);
    for (int i = 0; i < 4; ++i) {
        f[at + 4 * i] = c[i].x;
        f[at + 4 * i + 1] = c[i].y;
        f[at + 4 * i + 2] = c[i].z;
        f[at + 4 * i + 3] = c[i].w;
    }
    return f;
}

TEST_F(ImgdPosition, GroupAReadsBothMatricesFromUniformsOrElseFromItsBlocks) {
    columns("hlslcc_mtx4x4unity_ObjectToWorld", kWorld);
    columns("hlslcc_mtx4x4unity_MatrixVP", kViewProj);
    expectVec(run(imgdNormalizedScreenPositionGroupA), 0.25f, 1.25f, 1.5f, 5);

    // A program that lacks the last element of MatrixVP: both from the blocks.
    h.guest.useProgram(6);
    // The uniforms get the two matrices swapped on purpose. If the function mixed even one of them
    // with the block data, the result would differ from the expected one.
    for (int i = 0; i < 4; ++i)
        h.guest.uniform(6, "hlslcc_mtx4x4unity_ObjectToWorld[" + std::to_string(i) + "]", &kViewProj[i], 4);
    // Stops at element 2, so MatrixVP[3] does not exist and the uniform set counts as incomplete.
    for (int i = 0; i < 3; ++i)
        h.guest.uniform(6, "hlslcc_mtx4x4unity_MatrixVP[" + std::to_string(i) + "]", &kWorld[i], 4);
    // In the per-frame block the matrix starts at float 76, which is byte 304; in the per-draw
    // block it starts at 0.
    std::vector<float> draw = floats(kWorld), frame = floats(kViewProj, 76);
    h.guest.uniformBlock(6, "UnityPerDraw", draw.data(), draw.size() * 4);
    h.guest.uniformBlock(6, "UnityPerFrame", frame.data(), frame.size() * 4);
    expectVec(run(imgdNormalizedScreenPositionGroupA), 0.25f, 1.25f, 1.5f, 5);
    // Without the blocks' data: the default.
    h.guest.useProgram(7);
    expectVec(run(imgdNormalizedScreenPositionGroupA), 0, 0, 0, 1);
}

TEST_F(ImgdPosition, WarRobotsTakesViewProjectionFromUniformsAndTheObjectFromItsBlock) {
    columns("hlslcc_mtx4x4unity_MatrixVP", kViewProj);
    block("UnityPerDraw", floats(kWorld));
    expectVec(run(imgdNormalizedScreenPositionWarRobots), 0.25f, 1.25f, 1.5f, 5);
    // Program 8 has neither the uniforms nor the block, so the default comes back, and the failed
    // lookup is logged.
    h.guest.useProgram(8);
    tvxtest::LogCapture logs;
    expectVec(run(imgdNormalizedScreenPositionWarRobots), 0, 0, 0, 1);
    EXPECT_TRUE(logs.contains(XLOG_MODULE_IMGD, "imgdGetUniformLocation returning -1"));
}

TEST_F(ImgdPosition, BrawlStarsDividesByWUnlessItIsWithinOneHundredThousandthOfOne) {
    // Gives (2, 4, 6, 2) for the point (1, 2, 3, 1); dividing by w = 2 brings back (1, 2, 3, 1).
    const V4 twice[4] = {{2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 2}};
    block("ObjectUniformsBlock", floats(twice));
    expectVec(run(imgdNormalizedScreenPositionBrawlStars), 1, 2, 3, 1);
    // Here w is 0.000005 away from 1, inside the limit, so nothing is divided and w is returned as
    // it is. A division would give about 1.99999 for x, which the float comparison would reject.
    const V4 near[4] = {{2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 1.000005f}};
    block("ObjectUniformsBlock", floats(near));
    expectVec(run(imgdNormalizedScreenPositionBrawlStars), 2, 4, 6, 1.000005f);
}

TEST_F(ImgdPosition, RobloxShiftsZByVcb2AndNeedsIt) {
    tvxtest::LogCapture logs;
    // Each element is a row here, not a column: the 0.5 in w of the first is added to x, giving 1
    // + 0.5 = 1.5.
    vec("VCB0[0]", {1, 0, 0, 0.5f});
    vec("VCB0[1]", {0, 1, 0, 0});
    vec("VCB0[2]", {0, 0, 1, 0});
    vec("VCB0[3]", {0, 0, 0, 2});
    expectVec(run(imgdNormalizedScreenPositionRoblox), 0, 0, 0, 1);
    EXPECT_TRUE(logs.contains(XLOG_MODULE_IMGD, "prog = 5 uniform location of VCB2[0] is = -1"));
    // VCB2 is looked up first, and its absence ends the function before it reads VCB0, although
    // all four rows are there.
    EXPECT_FALSE(logs.contains(XLOG_MODULE_IMGD, "VCB0[0] value"));  // not looked up
    // Only x is used as the shift; the nines would spoil the result if another component were
    // read.
    vec("VCB2[0]", {0.5f, 9, 9, 9});
    // Rows times (1, 2, 3, 1) = (1.5, 2, 3, 2), divided by w, then z - 0.5.
    expectVec(run(imgdNormalizedScreenPositionRoblox), 0.75f, 1, 1.0f, 1);
}

TEST_F(ImgdPosition, PubgAndUndawnReadTheirFourPackedElementsAndIgnoreZAndW) {
    // Element 2 is left out: Pubg does without it, while Undawn needs it and fails on this program
    // below.
    vec("vu_h[0]", {2, 0, 0, 0});
    vec("vu_h[1]", {0, 3, 0, 0});
    vec("vu_h[3]", {0.5f, 0.5f, 0.25f, 1});
    vec("vu_h[4]", {2, 0, 0, 0});
    // v = (2.5, 6.5, 0.25, 1): y = -(2 * 6.5), z = 2 * 0.25 - 1.
    expectVec(run(imgdNormalizedScreenPositionPubg), 2.5f, -13, -0.5f, 1);
    // The same answer for z = 70 and w = -4 shows that only x and y of the input count.
    expectVec(run(imgdNormalizedScreenPositionPubg, ImgdVec4(1, 2, 70, -4)), 2.5f, -13, -0.5f, 1);
    tvxtest::LogCapture logs;
    expectVec(run(imgdNormalizedScreenPositionUndawn), 0, 0, 0, 1);  // no vu_h[2]
    EXPECT_TRUE(logs.contains(XLOG_MODULE_IMGD, "getting -1 uniformLocation for prog = 5 and uniform = vu_h[2]"));

    h.guest.useProgram(9);
    // The empty entry keeps each array index equal to its element number; the loop skips it, so
    // vu_h[3] stays undefined in program 9.
    const V4 undawn[5] = {{2, 0, 0, 0}, {2, 0, 0, 0}, {0, 3, 0, 0}, {}, {0.5f, 0.5f, 0.25f, 1}};
    for (int i : {0, 1, 2, 4}) h.guest.uniform(9, "vu_h[" + std::to_string(i) + "]", &undawn[i], 4);
    expectVec(run(imgdNormalizedScreenPositionUndawn), 2.5f, -13, -0.5f, 1);
    // Program 9 is the reverse case: complete for Undawn but without an element that Pubg needs.
    expectVec(run(imgdNormalizedScreenPositionPubg), 0, 0, 0, 1);  // no vu_h[3], silently
}

TEST(ImgdPositionTable, PackagesMatchWholeAndIgnoringCase) {
    EXPECT_EQ(imgdFindPositionFn("COM.ROBLOX.CLIENT"), &imgdNormalizedScreenPositionRoblox);
    // One extra letter after a known package is enough to miss, so a prefix does not match.
    EXPECT_EQ(imgdFindPositionFn("com.roblox.clientx"), nullptr);
    EXPECT_EQ(imgdFindPositionFn(""), nullptr);
    EXPECT_EQ(imgdFindPositionFn(nullptr), nullptr);
    EXPECT_EQ(imgdFindPositionFn("com.hoyoverse.hkrpgoversea"), &imgdNormalizedScreenPositionGroupA);
    EXPECT_EQ(imgdFindPositionFn("com.pixonic.wwr"), &imgdNormalizedScreenPositionWarRobots);
    EXPECT_EQ(imgdFindPositionFn("com.ea.gp.apexlegendsmobilefps"), &imgdNormalizedScreenPositionPubg);
    EXPECT_EQ(imgdFindPositionFn("com.tencent.cosna"), &imgdNormalizedScreenPositionUndawn);
    EXPECT_EQ(imgdFindPositionFn("com.supercell.brawlstars"), &imgdNormalizedScreenPositionBrawlStars);
}

TEST(ImgdMatrix, ProductsOfRowsAndTheDoubleAccumulation) {
    const ImgdMat4 m = ImgdMat4::fromRows({1, 2, 3, 4}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1});
    // Storage runs column by column although the matrix is built from rows, so index 4 is the top
    // of the second column.
    EXPECT_EQ(m.m[4], 2.0f);  // row 0, column 1
    const ImgdVec4 p(1, 1, 1, 1);
    // With a vector of ones each result is the sum of its row: 1 + 2 + 3 + 4 = 10 for the first
    // and 1 for the others. Multiplying by columns instead would give (1, 3, 4, 5).
    expectVec(m.mul(p), 10, 1, 1, 1);
    expectVec(m.mulDouble(p), 10, 1, 1, 1);
    EXPECT_FLOAT_EQ(ImgdVec4(1, 2, 3, 4).dot(ImgdVec4(1, 1, 1, 1)), 10);
}

}  // namespace
