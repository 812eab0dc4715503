// The renderer stand-in driven by a scripted guest over in-memory sockets: the
// frames it draws and reads back, the hooks it calls, and what ends a stream.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "RecordingHooks.h"
#include "RenderTestSupport.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "gr/Gr.h"
#include "guest/GuestRender.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Each test scripts GL commands through a GuestRender into an in-memory socket, has the renderer
// play them, and checks the frame drawn, the pixels read back or the hook calls made. The fixture
// starts the renderer without a window before each test and stops it after. Commands written one
// by one reach the socket's queue only with flush, which must come before serve closes the stream.
// Hooks report through the globals g_rec and g_frames, and results are compared once the socket
// has been freed.
constexpr uint32_t kTex2D = 0x0DE1, kRgba = 0x1908, kUb = 0x1401, kUs = 0x1403, kFloat = 0x1406, kArray = 0x8892,
                   kElements = 0x8893, kTriangles = 4, kBlend = 0x0BE2;
constexpr int kW = 64, kH = 48;

GrHostTable g_host = grtest::makeHostTable();
GrTexHooks g_tex = grtest::makeTexHooks();

// The two lists grow together: entry i of sizes describes entry i of frames. Both are touched only
// with the mutex held.
struct FrameRecord {
    std::mutex mutex;
    std::vector<std::vector<uint8_t>> frames;
    std::vector<std::string> sizes;
};
FrameRecord g_frames;

// Copies the pixels, so the record doesn't depend on the caller's buffer after the return. Byte
// count and dimensions become one string, such as "3072 32x24", so a single comparison covers the
// number of readbacks and their shape.
void onFramePixels(const void* rgba, int bytes, int width, int height) {
    std::lock_guard lock(g_frames.mutex);
    const uint8_t* p = static_cast<const uint8_t*>(rgba);
    g_frames.frames.emplace_back(p, p + bytes);
    g_frames.sizes.push_back(std::to_string(bytes) + " " + std::to_string(width) + "x" + std::to_string(height));
}

// At 64x48 no channel wraps: red reaches 252, green 235, blue 189. Red then names the column and
// green the row, so a shifted, flipped or mis-strided frame can't match by chance.
std::vector<uint8_t> pattern(int w, int h) {
    std::vector<uint8_t> img(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &img[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(x * 4);
            p[1] = static_cast<uint8_t>(y * 5);
            p[2] = static_cast<uint8_t>((x ^ y) * 3);
            p[3] = 255;
        }
    return img;
}

class GrStream : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Never deleted, so the directory object lives as long as the process and not just for
        // this function.
        static tvxtest::TempDir* dir = new tvxtest::TempDir;
        tvxtest::writeFile(dir->file("tarvix.conf"), "tvx.instance.Pie64.graphics_engine=\"aga\"\n");
        ASSERT_EQ(confInit(dir->file("tarvix.conf"), false, false), 0);
        ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
    }
    void SetUp() override {
        // makeHostTable leaves this slot null. It is filled before grLibInit is handed the table.
        g_host.onFramePixels = onFramePixels;
        ASSERT_EQ(grLibInit(nullptr, 0, 0, kW, kH, "Pie64", "plus", &g_host, &g_tex), 0);
        api_ = grGetApi();
        // Drops the lines recorded during initialisation, such as onRendererInit, so that a test's
        // expected list starts with its own stream.
        grtest::g_rec.take();
    }
    void TearDown() override {
        // The test's lambda refers to locals of a test body that has already returned, so it is
        // removed before stopping the renderer could lead to another hook call.
        grtest::g_rec.inside = nullptr;
        lib_.stop();
    }
    // Serves the guest's script to the end of its stream.
    void serve(grtest::FakeSocket& socket) {
        ASSERT_EQ(api_->acceptStreamSocket(socket.host()), 0);
        // Closing doesn't discard what is queued: the socket reports itself closed only when no
        // chunk is left, so the flushed script is still played to its end.
        socket.close();
        ASSERT_TRUE(socket.waitFreed());
        // The counter has no lock, so it is read only after the renderer has freed the socket.
        EXPECT_EQ(socket.violations(), 0);
    }

    grtest::RenderLib lib_{grtest::kAgaPath};
    GrApi* api_ = nullptr;
};

TEST_F(GrStream, HomeImageIsDrawnExactlyAndReadBackScaled) {
    api_->setFrameReadback(1, 1000, kW, kH, kW / 2, kH / 2);
    const std::vector<uint8_t> image = pattern(kW, kH);
    grtest::FakeSocket socket;
    GuestRender guest(socket);
    ASSERT_EQ(guest.showImage(image.data(), kW, kH), 0);
    serve(socket);

    EXPECT_EQ(lib_.frame(), image);
    std::lock_guard lock(g_frames.mutex);
    // 32 x 24 pixels of 4 bytes are 3072 bytes, which happens to equal kW * kH: a quarter of the
    // pixels, four bytes each.
    ASSERT_THAT(g_frames.sizes, ElementsAre(std::to_string(kW * kH) + " 32x24"));
    // Scaling down takes one source pixel and averages nothing: pixel (3, 5) of the half image is
    // (6, 10) of the frame, red 24 and green 50.
    std::vector<uint8_t> half(static_cast<size_t>(kW / 2) * (kH / 2) * 4);
    for (int y = 0; y < kH / 2; ++y)
        for (int x = 0; x < kW / 2; ++x)
            std::memcpy(&half[(static_cast<size_t>(y) * (kW / 2) + x) * 4],
                        &image[(static_cast<size_t>(2 * y) * kW + 2 * x) * 4], 4);
    EXPECT_EQ(g_frames.frames[0], half);
}

TEST_F(GrStream, ReadbackKeepsToItsRateAndStops) {
    api_->setFrameReadback(1, 1, kW, kH, kW, kH);  // one frame a second
    const std::vector<uint8_t> image = pattern(kW, kH);
    grtest::FakeSocket socket;
    GuestRender guest(socket);
    // The stream is accepted here and not through serve, because it has to stay open while the
    // readback setting changes.
    ASSERT_EQ(api_->acceptStreamSocket(socket.host()), 0);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(guest.showImage(image.data(), kW, kH), 0);
    // All three frames must be drawn before readback is switched off; otherwise the switch could
    // come before the first one and nothing would be recorded.
    ASSERT_TRUE(lib_.waitFrames(3, 10000));
    api_->setFrameReadback(0, 0, kW, kH, 0, 0);
    ASSERT_EQ(guest.showImage(image.data(), kW, kH), 0);
    socket.close();
    ASSERT_TRUE(socket.waitFreed());
    // Readback has no say in drawing: the fourth frame is counted as drawn, though only the first
    // was handed to the hook.
    EXPECT_EQ(lib_.state().frames, 4u);
    std::lock_guard lock(g_frames.mutex);
    ASSERT_THAT(g_frames.sizes, ElementsAre(std::to_string(kW * kH * 4) + " 64x48"));
    EXPECT_EQ(g_frames.frames[0], image) << "full size: the frame as drawn, in RGBA";
}

TEST_F(GrStream, AlphaBlendedQuadMatchesTheReference) {
    grtest::FakeSocket socket;
    GuestRender g(socket);
    g.createContext(1, 0, "com.game");
    g.makeCurrent(1);
    // The four texels cover the cases of blending: half transparent red, opaque green, fully
    // transparent white and mostly transparent black.
    const uint8_t texels[16] = {255, 0, 0, 128, 0, 255, 0, 255, 255, 255, 255, 0, 0, 0, 0, 64};
    g.bindTexture(kTex2D, 3);
    g.texImage2D(kTex2D, 0, kRgba, 2, 2, kRgba, kUb, texels, sizeof texels);
    // x, y, u, v: a quad over the middle half of the frame, drawn as two indexed triangles.
    const float quad[16] = {-0.5f, 0.5f, 0, 0, 0.5f, 0.5f, 1, 0, -0.5f, -0.5f, 0, 1, 0.5f, -0.5f, 1, 1};
    // Both triangles use the edge between vertices 1 and 2. A pixel missed along it in the opaque
    // green texel would leave the blue of the clear showing.
    const uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
    g.bindBuffer(kArray, 1);
    g.bufferData(kArray, quad, sizeof quad, 0x88E4);
    g.bindBuffer(kElements, 2);
    g.bufferData(kElements, indices, sizeof indices, 0x88E4);
    // A vertex is 16 bytes: attribute 0 takes x and y from byte 0, attribute 2 takes u and v from
    // byte 8. Both read from the buffer bound to kArray at this point.
    g.vertexAttribPointer(0, 2, kFloat, false, 16, 0);
    g.vertexAttribPointer(2, 2, kFloat, false, 16, 8);
    g.enableVertexAttrib(0, true);
    g.enableVertexAttrib(2, true);
    g.enable(kBlend, true);
    g.clear(0, 0, 255, 255);
    g.drawElements(kTriangles, 6, kUs, 0);
    g.frameEnd();
    ASSERT_EQ(g.flush(), 0);
    serve(socket);

    std::vector<uint8_t> expected(static_cast<size_t>(kW) * kH * 4);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            uint8_t d[4] = {0, 0, 255, 255};
            // Positions from -0.5 to 0.5 cover columns 16 to 47 and rows 12 to 35, so each texel
            // fills 16 x 12 pixels. Pixel (40, 30) falls in texel column 1, row 1: the black one.
            if (x >= 16 && x < 48 && y >= 12 && y < 36) {
                const uint8_t* s = &texels[(((y - 12) / 12) * 2 + (x - 16) / 16) * 4];
                // Alpha is blended like the colours, and adding 127 rounds to nearest. Red with
                // alpha 128 over opaque blue gives red 32767 / 255 = 128, blue 32512 / 255 = 127
                // and alpha 48896 / 255 = 191.
                for (int k = 0; k < 4; ++k)
                    d[k] = static_cast<uint8_t>((s[k] * s[3] + d[k] * (255 - s[3]) + 127) / 255);
            }
            std::memcpy(&expected[(static_cast<size_t>(y) * kW + x) * 4], d, 4);
        }
    EXPECT_EQ(lib_.frame(), expected) << "each pixel of the shared edge is drawn once";
}

TEST_F(GrStream, HooksComeInTheDocumentedOrderAndQueriesAnswerTheState) {
    std::vector<std::string> queries;
    // Asks for the state from within a hook, with the context that hook was given. The script
    // uploads with texImage2D once and calls drawElements once, so each branch runs once and the
    // answers come in a fixed order.
    grtest::g_rec.inside = [&](const std::string& hook, void* c) {
        int v = -1;
        if (hook == "host onTexImage2D") {
            api_->getIntegerv(c, 0x84E0, &v);
            queries.push_back("active " + std::to_string(v - 0x84C0));
            api_->getTexUnitIntegerv(c, 0x8069, &v, 1);
            queries.push_back("unit1 " + std::to_string(v));
            api_->getBoundTexture2D(c, &v);
            queries.push_back("bound " + std::to_string(v));
            queries.push_back(std::string("package ") + api_->getContextPackage(c));
        } else if (hook == "host onDrawElements") {
            api_->getIntegerv(c, 0x8895, &v);
            queries.push_back("elements " + std::to_string(v));
            std::string attr = "attrib0";
            // The answers mirror the guest's vertexAttribPointer call: enabled, 2 components,
            // stride 8, type 5126 (kFloat in decimal), not normalized, buffer 1.
            for (unsigned pname : {0x8622u, 0x8623u, 0x8624u, 0x8625u, 0x886Au, 0x889Fu}) {
                api_->getVertexAttribiv(c, 0, pname, &v);
                attr += " " + std::to_string(v);
            }
            queries.push_back(attr);
            // Starts as a non-null value, so the expected offset 0 can't be mistaken for a call
            // that wrote nothing.
            void* p = reinterpret_cast<void*>(1);
            api_->getVertexAttribPointerv(c, 0, 0x8645, &p);
            queries.push_back("pointer " + std::to_string(reinterpret_cast<uintptr_t>(p)));
            api_->getBufferData(c, 2, &p);
            // The cast picks the fmt that prints bytes; a plain void* would be printed as a
            // context, "C".
            queries.push_back("indices " + grtest::fmt(static_cast<const void*>(p)));
            // p still holds the index data here, so "null" shows that asking for an unknown buffer
            // clears it.
            api_->getBufferData(c, 99, &p);
            queries.push_back(std::string("none ") + (p == nullptr ? "null" : "set"));
        }
    };
    grtest::FakeSocket socket;
    GuestRender g(socket);
    g.createContext(7, 1, "com.game.one");
    g.makeCurrent(7);
    g.activeTexture(0x84C1);
    g.bindTexture(kTex2D, 5);
    const uint8_t px[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    g.texImage2D(kTex2D, 0, kRgba, 2, 2, kRgba, kUb, px, 16);
    g.texSubImage2D(kTex2D, 0, 1, 1, 1, 1, kRgba, kUb, px, 4);
    g.bindTexture(kTex2D, 6);
    // One call for three levels reaches the texture hooks as three, halving from 4x4 to 2x2 to
    // 1x1.
    g.texStorage2D(kTex2D, 3, 0x8058, 4, 4);
    g.bindTexture(kTex2D, 8);
    const uint8_t etc[8] = {0xAB, 0xCD, 3, 4, 5, 6, 7, 8};
    g.compressedTexImage2D(kTex2D, 0, 0x9274, 4, 4, etc, 8);
    g.compressedTexSubImage2D(kTex2D, 0, 0, 0, 4, 4, 0x9274, etc, 8);
    const float verts[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    const uint16_t idx[3] = {0, 1, 2};
    g.bindBuffer(kArray, 1);
    g.bufferData(kArray, verts, sizeof verts, 0x88E4);
    g.vertexAttribPointer(0, 2, kFloat, false, 8, 0);
    g.enableVertexAttrib(0, true);
    g.bindBuffer(kElements, 2);
    g.bufferData(kElements, idx, sizeof idx, 0x88E4);
    g.drawArrays(kTriangles, 0, 3);
    g.drawElements(kTriangles, 3, kUs, 0);
    g.drawElementsBaseVertex(kTriangles, 3, kUs, 0, 1);
    g.frameEnd();
    g.deleteTexture(5);
    g.destroyContext(7);
    ASSERT_EQ(g.flush(), 0);
    serve(socket);

    // Where both tables have a slot for an event, the host's comes first. The internal format of
    // onTexImage2D is a signed int and prints as decimal 6408, while the same value as the
    // unsigned format prints as hex 1908.
    EXPECT_THAT(
        grtest::g_rec.take(),
        ElementsAre("host onEglCreateContext(C, 1)", "tex onEglCreateContext(C)", "host onBindTexture(C, de1)",
                    "tex onBindTexture(C, de1, 5)", "host onTexImage2D(C, de1, 0, 6408, 2, 2, 0, 1908, 1401, 0102)",
                    "tex onTexImage2D(C, de1, 0, 6408, 2, 2, 0, 1908, 1401, 0102)",
                    "host onTexSubImage2D(C, de1, 0, 1, 1, 1, 1, 1908, 1401, 0102)",
                    "tex onTexSubImage2D(C, de1, 0, 1, 1, 1, 1, 1908, 1401, 0102)", "host onBindTexture(C, de1)",
                    "tex onBindTexture(C, de1, 6)", "tex onTexStorage2D(C, de1, 0, 8058, 4, 4)",
                    "tex onTexStorage2D(C, de1, 1, 8058, 2, 2)", "tex onTexStorage2D(C, de1, 2, 8058, 1, 1)",
                    "host onBindTexture(C, de1)", "tex onBindTexture(C, de1, 8)", "host isCompressedTexCrcEnabled",
                    "host onCompressedTexImage2D(C, de1, 0, 9274, 4, 4, 0, 8, abcd)", "host isCompressedTexCrcEnabled",
                    "host onCompressedTexSubImage2D(C, de1, 0, 0, 0, 4, 4, 9274, 8, abcd)",
                    "host onDrawArrays(C, 4, 0, 3)", "host onDrawElements(C, 4, 3, 1403, 0)",
                    "host onDrawElementsBaseVertex(C, 4, 3, 1403, 0, 1)", "host onFrameEnd(C)", "tex onFrameEnd(C)",
                    "tex onDeleteTexture(C, 5)", "host onEglDestroyContext(C)", "tex onEglDestroyContext(C)"));
    EXPECT_THAT(queries, ElementsAre("active 1", "unit1 5", "bound 5", "package com.game.one", "elements 2",
                                     "attrib0 1 2 8 5126 0 1", "pointer 0", "indices 0000", "none null"));
}

TEST_F(GrStream, GlEntriesOfTheHooksActOnTheCurrentContext) {
    // What texture replacement does at a frame end: read the game's pixels back,
    // write its own, and bind back what was bound.
    std::vector<uint8_t> before(16), after(16);
    // Handed over by the host table's onRendererInit while the fixture started the renderer.
    GrGlFuncs* gl = grtest::g_rec.gl;
    ASSERT_NE(gl, nullptr);
    grtest::g_rec.inside = [&](const std::string& hook, void*) {
        if (hook != "tex onFrameEnd") return;
        gl->bindTexture(kTex2D, 5);
        gl->getTexImage(kTex2D, 0, kRgba, kUb, before.data());
        const uint8_t red[4] = {255, 0, 0, 255};
        gl->texSubImage2D(kTex2D, 0, 1, 0, 1, 1, kRgba, kUb, red);
        gl->texSubImage2D(kTex2D, 0, 2, 0, 1, 1, kRgba, kUb, red);  // outside: refused
        gl->getTexImage(kTex2D, 0, kRgba, kUb, after.data());
        int w = 0;
        gl->getTexLevelParameteriv(kTex2D, 0, 0x1000, &w);
        // The level's width goes in as a 17th byte, so one comparison covers both the pixels and
        // the size.
        after.push_back(static_cast<uint8_t>(w));
        gl->bindTexture(kTex2D, 0);
    };
    grtest::FakeSocket socket;
    GuestRender g(socket);
    g.createContext(1, 0, "com.game");
    g.makeCurrent(1);
    g.bindTexture(kTex2D, 5);
    std::vector<uint8_t> px(16, 7);
    g.texImage2D(kTex2D, 0, kRgba, 2, 2, kRgba, kUb, px.data(), px.size());
    g.frameEnd();
    ASSERT_EQ(g.flush(), 0);
    serve(socket);
    EXPECT_EQ(before, px);
    std::vector<uint8_t> expected = px;
    // Bytes 4 to 7 are texel (1, 0), the only one the accepted write covers; the refused write at
    // x = 2 must leave no trace.
    expected[4] = 255;
    expected[5] = expected[6] = 0;
    expected[7] = 255;
    expected.push_back(2);
    EXPECT_EQ(after, expected);
}

// An 8-bit level 0 reads back as uploaded and then overwritten, in its own byte
// order and in the other one (from the sampling copy).
TEST_F(GrStream, AnEightBitLevelReadsBackAsUploadedInEitherOrder) {
    constexpr uint32_t kBgra = 0x80E1;
    // Zero-filled, so a read that writes nothing fails the comparison. serve returns only after
    // the stream is over, so the hook is done with them when they are checked.
    std::vector<uint8_t> rgbaBack(4 * 4), bgraBack(4 * 4), rgbaOfBgra(4 * 4);
    GrGlFuncs* gl = grtest::g_rec.gl;
    ASSERT_NE(gl, nullptr);
    grtest::g_rec.inside = [&](const std::string& hook, void*) {
        if (hook != "tex onFrameEnd") return;
        gl->bindTexture(kTex2D, 6);
        gl->getTexImage(kTex2D, 0, kRgba, kUb, rgbaBack.data());
        gl->bindTexture(kTex2D, 7);
        gl->getTexImage(kTex2D, 0, kBgra, kUb, bgraBack.data());
        gl->getTexImage(kTex2D, 0, kRgba, kUb, rgbaOfBgra.data());
        gl->bindTexture(kTex2D, 0);
    };
    const std::vector<uint8_t> first{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const std::vector<uint8_t> row{90, 91, 92, 93, 94, 95, 96, 97};  // the second row, half transparent
    grtest::FakeSocket socket;
    GuestRender g(socket);
    g.createContext(1, 0, "com.game");
    g.makeCurrent(1);
    // Both textures get the same bytes, each declared in its own order, so any difference on
    // reading back comes from the format asked for.
    for (uint32_t name : {6u, 7u}) {
        const uint32_t format = name == 6 ? kRgba : kBgra;
        g.bindTexture(kTex2D, name);
        g.texImage2D(kTex2D, 0, static_cast<int32_t>(format), 2, 2, format, kUb, first.data(), first.size());
        g.texSubImage2D(kTex2D, 0, 0, 1, 2, 1, format, kUb, row.data(), row.size());
    }
    g.frameEnd();
    ASSERT_EQ(g.flush(), 0);
    serve(socket);
    const std::vector<uint8_t> uploaded{1, 2, 3, 4, 5, 6, 7, 8, 90, 91, 92, 93, 94, 95, 96, 97};
    EXPECT_EQ(rgbaBack, uploaded);
    EXPECT_EQ(bgraBack, uploaded);
    // BGRA bytes asked for as RGBA: red and blue trade places.
    EXPECT_EQ(rgbaOfBgra, (std::vector<uint8_t>{3, 2, 1, 4, 7, 6, 5, 8, 92, 91, 90, 93, 96, 95, 94, 97}));
}

TEST_F(GrStream, AMalformedCommandEndsThatStreamOnly) {
    grtest::FakeSocket bad, good;
    GuestRender b(bad), g(good);
    b.createContext(1, 0, "com.bad");
    b.makeCurrent(1);
    // Ends the stream at this command. The context made before it is still destroyed, with its
    // hooks, though the guest never asks for that.
    b.raw(99, {1, 2});
    b.clear(255, 0, 0, 255);  // never reached
    b.frameEnd();
    ASSERT_EQ(b.flush(), 0);
    serve(bad);
    EXPECT_THAT(grtest::g_rec.take(), ElementsAre("host onEglCreateContext(C, 0)", "tex onEglCreateContext(C)",
                                                  "host onEglDestroyContext(C)", "tex onEglDestroyContext(C)"));
    EXPECT_EQ(lib_.state().frames, 0u);

    const std::vector<uint8_t> image = pattern(kW, kH);
    ASSERT_EQ(g.showImage(image.data(), kW, kH), 0);
    // Accepted only now: the good guest's commands have waited in their own socket, and the
    // renderer must still take a new stream after the bad one.
    serve(good);
    EXPECT_EQ(lib_.frame(), image);
    EXPECT_EQ(lib_.state().contexts, 0) << "both streams' contexts are gone with them";
}

}  // namespace
