// The command stream's layout and the decoder's answers to bad input, in process.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "RecordingHooks.h"
#include "guest/GuestRender.h"
#include "render/RenderCore.h"

using testing::ElementsAre;

namespace {

// Scripts GL calls through GuestRender, then compares the encoded bytes with fixed text or runs
// them through an rdr::Stream on an 8x8 rdr::Device. Bad input falls into two classes: a malformed
// command ends the stream and closes its contexts, while a well-formed command with wrong GL
// arguments is dropped and the stream goes on. The decoder tests feed the bytes of setup() first,
// since their commands rely on its context, buffers and red frame. Results are read from the
// frame's pixels and from the hook calls in the shared grtest::g_rec.
constexpr uint32_t kTex2D = 0x0DE1, kRgba = 0x1908, kRgb = 0x1907, kUb = 0x1401, kUs = 0x1403, kFloat = 0x1406,
                   kArray = 0x8892, kElements = 0x8893;

// Puts a space between groups of four bytes, so one group is one word of the stream in memory
// order: a length of 24 reads as 18000000. No space follows the last byte.
std::string hex(const std::vector<uint8_t>& b) {
    std::string s;
    char t[4];
    for (size_t i = 0; i < b.size(); ++i) {
        std::snprintf(t, sizeof t, "%02x", b[i]);
        s += t;
        if (i % 4 == 3 && i + 1 < b.size()) s += ' ';
    }
    return s;
}

// Runs the script on an encoder of its own. The flush has to come before the return, because the
// encoder may still hold commands in its buffer. Bindings live on the decoder's side, so the
// results of several calls can be fed one after another to the same Stream.
std::vector<uint8_t> encode(const std::function<void(GuestRender&)>& script) {
    GuestRenderCapture c;
    GuestRender g(c, 1 << 24);
    script(g);
    g.flush();
    return c.bytes;
}

bool feed(rdr::Stream& s, const std::vector<uint8_t>& bytes) { return s.executeAll(bytes.data(), bytes.size()); }

TEST(GrWire, GoldenBytes) {
    const uint8_t px[4] = {0x11, 0x22, 0x33, 0x44};
    const uint8_t five[5] = {1, 2, 3, 4, 5};
    EXPECT_EQ(hex(encode([&](GuestRender& g) {
                  // The name counts 3 bytes with its NUL and is padded to a word, so the command
                  // is 8 + 3 * 4 + 4 = 24 bytes long.
                  g.createContext(1, 0, "ab");
                  // Five bytes fill two words: the length is 8 + 4 + 8 = 20, while the count field
                  // stays 5.
                  g.data(five, 5);
                  // Pixels travel ahead of the call in a DATA command of their own, and the upload
                  // repeats their count, 4, as its last field.
                  g.texImage2D(kTex2D, 0, kRgba, 1, 1, kRgba, kUb, px, 4);
                  // The base vertex goes out in two's complement, so -2 reads as feffffff.
                  g.drawElementsBaseVertex(4, 6, kUs, 12, -2);
                  g.clear(1, 2, 3, 4);
                  g.frameEnd();
              })),
              "01000000 18000000 01000000 00000000 03000000 61620000 "
              "04000000 14000000 05000000 01020304 05000000 "
              "04000000 10000000 04000000 11223344 "
              "08000000 2c000000 e10d0000 00000000 08190000 01000000 01000000 00000000 08190000 01140000 04000000 "
              "19000000 1c000000 04000000 06000000 03140000 0c000000 feffffff "
              "16000000 0c000000 01020304 "
              "1a000000 08000000");
}

TEST(GrWire, ChunksNeverSplitACommand) {
    // Adds up the bytes written between two flushes, so one entry in chunks is one chunk as the
    // encoder sent it.
    struct Sizes : GuestRenderSink {
        std::vector<size_t> chunks;
        size_t pending = 0;
        int write(const void*, size_t n) override { return pending += n, 0; }
        int flush() override { return chunks.push_back(pending), pending = 0, 0; }
    } sink;
    // The 8 spare bytes would hold the header of the next command. An encoder that split commands
    // would use them, and the first chunk would come out larger than kRenderMaxCommand.
    GuestRender g(sink, kRenderMaxCommand + 8);
    std::vector<uint8_t> big(kRenderMaxData + 10, 9);
    g.data(big.data(), big.size());  // one full DATA command and one of 10 bytes
    g.frameEnd();
    g.flush();
    // The second chunk is the rest: 10 bytes padded to 12 behind a header and a count, then the
    // 8-byte frame end, 32 in all.
    EXPECT_THAT(sink.chunks, ElementsAre(kRenderMaxCommand, 8 + 4 + 12 + 8));
}

class GrDecoder : public testing::Test {
protected:
    void SetUp() override {
        // The recorder is shared by the whole process, so calls left by an earlier test must be
        // dropped here.
        grtest::g_rec.take();
        grtest::g_rec.inside = nullptr;
    }
    // A context with a 2x2 texture, three vertices and three indices, the frame red.
    std::vector<uint8_t> setup() {
        return encode([](GuestRender& g) {
            g.createContext(1, 0, "com.game");
            g.makeCurrent(1);
            g.bindTexture(kTex2D, 1);
            const uint8_t px[16] = {};
            g.texImage2D(kTex2D, 0, kRgba, 2, 2, kRgba, kUb, px, 16);
            // The corners (-1,-1), (3,-1) and (-1,3) make one triangle that covers the whole clip
            // square, so a successful draw changes every pixel of the frame.
            const float verts[6] = {-1, -1, 3, -1, -1, 3};
            g.bindBuffer(kArray, 1);
            g.bufferData(kArray, verts, sizeof verts, 0x88E4);
            g.vertexAttribPointer(0, 2, kFloat, false, 8, 0);
            g.enableVertexAttrib(0, true);
            const uint16_t idx[3] = {0, 1, 2};
            g.bindBuffer(kElements, 2);
            g.bufferData(kElements, idx, sizeof idx, 0x88E4);
            g.clear(255, 0, 0, 255);
        });
    }
    bool allOf(rdr::Device& d, uint32_t rgba) {
        std::vector<uint8_t> f = d.copyFrame();
        // Compares in memory order: on a little-endian host 0xFF0000FF is the bytes ff 00 00 ff,
        // opaque red.
        for (size_t i = 0; i < f.size(); i += 4)
            if (std::memcmp(&f[i], &rgba, 4) != 0) return false;
        return true;
    }
    // Devices get pointers to these two tables. As fixture members they outlive the devices made
    // inside a test body.
    GrHostTable host_ = grtest::makeHostTable();
    GrTexHooks tex_ = grtest::makeTexHooks();
};

TEST_F(GrDecoder, MalformedCommandsEndTheStream) {
    // Takes raw words, header included, so a case can state lengths and counts that GuestRender
    // would not write. The second word is the whole command's length in bytes; a correct frame end
    // is {RENDER_OP_FRAME_END, 8}.
    auto cmd = [](std::vector<uint32_t> words) {
        std::vector<uint8_t> b(words.size() * 4);
        std::memcpy(b.data(), words.data(), b.size());
        return b;
    };
    // Where possible the rest of a command is kept valid so that one rule is tested. The 10-byte
    // command is sent in full and fails just for not being a multiple of 4, and 0x00630061 does
    // end in a NUL but has another one after the 'a'. Context 1 is taken by setup(), while 2 is
    // free.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"length beyond the bytes", cmd({RENDER_OP_FRAME_END, 12})},
        {"length below the header", cmd({RENDER_OP_FRAME_END, 4})},
        {"length not in words", {0x1a, 0, 0, 0, 10, 0, 0, 0, 0, 0}},
        {"opcode 0", cmd({0, 8})},
        {"opcode past the last", cmd({27, 8})},
        {"opcode all ones", cmd({0xFFFFFFFF, 8})},
        {"too few fields", cmd({RENDER_OP_DRAW_ARRAYS, 16, 4, 0})},
        {"too many fields", cmd({RENDER_OP_FRAME_END, 12, 0})},
        {"data of 0 bytes", cmd({RENDER_OP_DATA, 12, 0})},
        {"data longer than sent", cmd({RENDER_OP_DATA, 16, 5, 0})},
        {"data over the limit", cmd({RENDER_OP_DATA, 12, kRenderMaxData + 1})},
        {"package without its NUL", cmd({RENDER_OP_CREATE_CONTEXT, 24, 2, 0, 4, 0x64636261})},
        {"package with a NUL inside", cmd({RENDER_OP_CREATE_CONTEXT, 24, 2, 0, 4, 0x00630061})},
        {"package length beyond the command", cmd({RENDER_OP_CREATE_CONTEXT, 24, 2, 0, 9, 0x00636261})},
        {"context id in use", cmd({RENDER_OP_CREATE_CONTEXT, 24, 1, 0, 2, 0x61})},
        {"context id 0", cmd({RENDER_OP_CREATE_CONTEXT, 24, 0, 0, 2, 0x61})},
        {"current context unknown", cmd({RENDER_OP_MAKE_CURRENT, 12, 9})},
        {"upload names bytes not staged", cmd({RENDER_OP_TEX_IMAGE_2D, 44, kTex2D, 0, kRgba, 1, 1, 0, kRgba, kUb, 4})},
        {"staged bytes left for a command that takes none",
         [&] {
             auto b = cmd({RENDER_OP_DATA, 16, 4, 0});
             auto d = cmd({RENDER_OP_DRAW_ARRAYS, 20, 4, 0, 3});
             // Both commands are well formed alone. The error arises when the draw arrives while 4
             // bytes are still staged.
             b.insert(b.end(), d.begin(), d.end());
             return b;
         }()},
    };
    // One character more than kRenderMaxPackage. The encoder writes it out all the same, so the
    // refusal is the decoder's.
    std::string longName(kRenderMaxPackage + 1, 'p');
    const std::vector<uint8_t> tooLong = encode([&](GuestRender& g) { g.createContext(5, 0, longName); });
    std::vector<std::pair<std::string, std::vector<uint8_t>>> all;
    for (const Case& c : cases) all.emplace_back(c.what, c.bytes);
    all.emplace_back("package of 256 bytes", tooLong);
    for (const auto& [what, bytes] : all) {
        SCOPED_TRACE(what);
        rdr::Device d(8, 8, &host_, &tex_);
        {
            // The stream lives in a block of its own, so the checks below run after its destructor
            // and see the final state of the device.
            rdr::Stream s(d);
            ASSERT_TRUE(feed(s, setup()));
            // Drops the calls made by setup(), which would otherwise show up in the exact list
            // below.
            grtest::g_rec.take();
            EXPECT_FALSE(feed(s, bytes));
        }
        // One destroy call per hook table, the host's first. A refused create must add no call of
        // its own.
        EXPECT_THAT(grtest::g_rec.take(), ElementsAre("host onEglDestroyContext(C)", "tex onEglDestroyContext(C)"));
        EXPECT_EQ(d.contextCount(), 0u);
    }
}

// A refusal shows in three ways: feed() still returns true, no onDraw call is recorded and the
// frame stays red. The good draw afterwards shows that the refused call left the stream usable.
TEST_F(GrDecoder, RefusedGlCallsChangeNothingAndTheStreamGoesOn) {
    using Script = std::function<void(GuestRender&)>;
    // A 2x2 RGB image has 2 * 2 * 3 = 12 bytes, so all 16 are too many. The first 8 also serve as
    // two RGBA pixels for the sub-image past the edge.
    std::vector<uint8_t> rgb16(16, 1);
    const uint8_t px4[4] = {};
    // Some numbers are picked to wrap in 32 bits. Three 16-bit indices at offset 0xFFFFFFFE end at
    // 0x100000004, which would wrap to 4 and seem to fit the 6-byte index buffer.
    struct Case {
        const char* what;
        Script script;
    } cases[] = {
        {"texture wider than the maximum",
         [](GuestRender& g) { g.texImage2D(kTex2D, 0, kRgba, 4097, 1, kRgba, kUb, nullptr, 0); }},
        {"texture whose bytes overflow 32 bits",
         [](GuestRender& g) { g.texImage2D(kTex2D, 0, kRgba, 0x7FFFFFFF, 0x7FFFFFFF, kRgba, kUb, nullptr, 0); }},
        {"negative width", [](GuestRender& g) { g.texImage2D(kTex2D, 0, kRgba, -1, 1, kRgba, kUb, nullptr, 0); }},
        {"level past the last", [](GuestRender& g) { g.texImage2D(kTex2D, 13, kRgba, 1, 1, kRgba, kUb, nullptr, 0); }},
        {"unknown format", [](GuestRender& g) { g.texImage2D(kTex2D, 0, kRgba, 1, 1, 0x1234, kUb, nullptr, 0); }},
        {"pixels of the wrong size",
         [&](GuestRender& g) { g.texImage2D(kTex2D, 0, kRgb, 2, 2, kRgb, kUb, rgb16.data(), rgb16.size()); }},
        {"sub-image past the right edge",
         [&](GuestRender& g) { g.texSubImage2D(kTex2D, 0, 1, 0, 2, 1, kRgba, kUb, rgb16.data(), 8); }},
        {"sub-image at a negative row",
         [&](GuestRender& g) { g.texSubImage2D(kTex2D, 0, 0, -1, 1, 1, kRgba, kUb, px4, 4); }},
        {"sub-image in another format",
         [&](GuestRender& g) { g.texSubImage2D(kTex2D, 0, 0, 0, 1, 1, kRgb, kUb, px4, 3); }},
        {"sub-image of a missing level",
         [&](GuestRender& g) { g.texSubImage2D(kTex2D, 1, 0, 0, 1, 1, kRgba, kUb, px4, 4); }},
        {"compressed sub-image of a plain level",
         [&](GuestRender& g) { g.compressedTexSubImage2D(kTex2D, 0, 0, 0, 1, 1, kRgba, px4, 4); }},
        {"storage with too many levels",
         [](GuestRender& g) {
             g.bindTexture(kTex2D, 2);
             // A 4x4 texture has three levels, 4, 2 and 1, so a request for four is refused.
             g.texStorage2D(kTex2D, 4, 0x8058, 4, 4);
         }},
        {"draw past the vertices", [](GuestRender& g) { g.drawArrays(4, 0, 4); }},
        {"draw from a huge first vertex", [](GuestRender& g) { g.drawArrays(4, 0x7FFFFFFE, 3); }},
        {"indices past their buffer", [](GuestRender& g) { g.drawElements(4, 4, kUs, 0); }},
        {"indices at a huge offset", [](GuestRender& g) { g.drawElements(4, 3, kUs, 0xFFFFFFFE); }},
        {"index past the vertices", [](GuestRender& g) { g.drawElementsBaseVertex(4, 3, kUs, 0, 1); }},
        {"negative base vertex", [](GuestRender& g) { g.drawElementsBaseVertex(4, 3, kUs, 0, -1); }},
        {"attribute offset past its buffer",
         [](GuestRender& g) {
             // Three vertices of 8 bytes from here end at 0x100000008, which would wrap to 8 and
             // seem to lie inside the 24-byte buffer.
             g.vertexAttribPointer(0, 2, kFloat, false, 8, 0xFFFFFFF0);
             g.drawArrays(4, 0, 3);
             // Puts the good offset back, since the white triangle below reads the same attribute.
             g.vertexAttribPointer(0, 2, kFloat, false, 8, 0);
         }},
        {"attribute of a deleted buffer",
         [](GuestRender& g) {
             // The delete itself is valid; the draw after it is what has to be refused.
             g.deleteBuffer(1);
             g.drawArrays(4, 0, 3);
         }},
        {"buffer update past its end",
         [](GuestRender& g) {
             const uint8_t b[8] = {};
             g.bindBuffer(kArray, 1);
             // Bytes 20 to 27 do not fit in 24. The buffer must keep its old contents, because the
             // white triangle is drawn from them.
             g.bufferSubData(kArray, 20, b, 8);
         }},
        {"unknown draw mode", [](GuestRender& g) { g.drawArrays(7, 0, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rdr::Device d(8, 8, &host_, &tex_);
        rdr::Stream s(d);
        ASSERT_TRUE(feed(s, setup()));
        grtest::g_rec.take();
        EXPECT_TRUE(feed(s, encode(c.script)));
        for (const std::string& call : grtest::g_rec.take()) EXPECT_EQ(call.find("onDraw"), std::string::npos) << call;
        EXPECT_TRUE(allOf(d, 0xFF0000FFu)) << "nothing drawn";
        // The stream still draws: a triangle over the whole frame, white.
        const bool deleted = std::string(c.what) == "attribute of a deleted buffer";
        ASSERT_TRUE(feed(s, encode([&](GuestRender& g) {
                             if (deleted) {
                                 const float verts[6] = {-1, -1, 3, -1, -1, 3};
                                 g.bindBuffer(kArray, 1);
                                 g.bufferData(kArray, verts, sizeof verts, 0x88E4);
                                 // An attribute keeps the buffer bound when its pointer was set,
                                 // so it has to be set again for the new buffer.
                                 g.vertexAttribPointer(0, 2, kFloat, false, 8, 0);
                             }
                             g.bindBuffer(kArray, 1);
                             g.drawArrays(4, 0, 3);
                         })));
        EXPECT_TRUE(allOf(d, 0xFFFFFFFFu));
    }
}

// Corners far outside the frame: clipping against them leaves rounding errors as
// large as the frame is small, and the rasteriser still fills exactly what the
// triangle covers.
TEST_F(GrDecoder, FarTrianglesFillWhatTheyCover) {
    struct Case {
        const char* what;
        // Three x, y pairs in clip space, where the frame spans -1 to 1. In the last case the
        // smallest x is 2, so the triangle misses the frame and the red stays.
        float verts[6];
        uint32_t expected;  // every pixel
    } cases[] = {
        {"around the frame", {-1e30f, -1e30f, 1e30f, -1e30f, 0, 1e30f}, 0xFFFFFFFFu},
        {"around it, wound the other way", {0, 1e30f, 1e30f, -1e30f, -1e30f, -1e30f}, 0xFFFFFFFFu},
        {"beside the frame", {2, -1e30f, 1e30f, -1e30f, 1e30f, 1e30f}, 0xFF0000FFu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rdr::Device d(8, 8, &host_, &tex_);
        rdr::Stream s(d);
        ASSERT_TRUE(feed(s, setup()));
        ASSERT_TRUE(feed(s, encode([&](GuestRender& g) {
                             g.bindBuffer(kArray, 1);
                             // Refills buffer 1 with the same layout of two floats per vertex, so
                             // the attribute pointer from setup() still holds.
                             g.bufferData(kArray, c.verts, sizeof c.verts, 0x88E4);
                             g.drawArrays(4, 0, 3);
                         })));
        EXPECT_TRUE(allOf(d, c.expected));
    }
}

// A quiet stream gives its staging room back, but never bytes a command still waits for.
TEST_F(GrDecoder, IdleKeepsHalfStagedDataAndLaterFramesStillDraw) {
    const float around[6] = {-1e30f, -1e30f, 1e30f, -1e30f, 0, 1e30f};
    rdr::Device d(8, 8, &host_, &tex_);
    rdr::Stream s(d);
    ASSERT_TRUE(feed(s, setup()));
    s.idle();
    ASSERT_TRUE(feed(s, encode([&](GuestRender& g) {
                         g.bindBuffer(kArray, 1);
                         // Stages 24 bytes and stops there, so this feed ends with no command
                         // having taken them.
                         g.data(around, sizeof around);
                     })));
    s.idle();  // between the data and the command that takes it
    ASSERT_TRUE(feed(s, encode([&](GuestRender& g) {
                         // Sends the command alone, so its 24 bytes can come only from what was
                         // staged before idle(). Had they been dropped, the feed would fail.
                         g.raw(RENDER_OP_BUFFER_DATA, {kArray, sizeof around, 0x88E4, sizeof around});
                         g.drawArrays(4, 0, 3);
                     })));
    EXPECT_TRUE(allOf(d, 0xFFFFFFFFu));
    s.idle();
    ASSERT_TRUE(feed(s, encode([&](GuestRender& g) {
                         // The frame is already white from the draw before. Back to red, it can
                         // turn white only through the new draw.
                         g.clear(255, 0, 0, 255);
                         g.bufferSubData(kArray, 0, around, sizeof around);
                         g.drawArrays(4, 0, 3);
                     })));
    EXPECT_TRUE(allOf(d, 0xFFFFFFFFu));
}

}  // namespace
