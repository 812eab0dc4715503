/*
 * Runs a byte stream of GL-style commands in software, keeping textures, buffers, attributes and
 * uniforms per context and rasterising triangles into one frame in memory. Stream::executeAll cuts
 * the bytes into commands, execute checks each header, and run or runProgram applies the command.
 * Bulk bytes come ahead in data commands and pile up in a staging buffer; the next command that is
 * not about contexts must name exactly that many. Draws go from drawVertices through clipAndRaster
 * to rasterTriangle under the Device's frame mutex, and endFrame hands the frame out. Hooks called
 * on the way can reach back through the GL entries and the queries.
 */
#include "render/RenderCore.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <thread>

#include "render/RenderLog.h"

namespace rdr {

std::atomic<const XlogLogger*> g_logger{nullptr};
std::atomic<int> g_module{0};

namespace {

// GL values.
constexpr unsigned kTexture2D = 0x0DE1;
constexpr unsigned kTexture0 = 0x84C0;
constexpr unsigned kArrayBuffer = 0x8892;
constexpr unsigned kElementArrayBuffer = 0x8893;
constexpr unsigned kBlend = 0x0BE2;
constexpr unsigned kInvalidEnum = 0x0500;
constexpr unsigned kInvalidValue = 0x0501;
constexpr unsigned kInvalidOperation = 0x0502;
constexpr unsigned kOutOfMemory = 0x0505;
constexpr unsigned kByte = 0x1400, kUnsignedByte = 0x1401, kShort = 0x1402, kUnsignedShort = 0x1403,
                   kUnsignedInt = 0x1405, kFloat = 0x1406;
constexpr unsigned kRgb = 0x1907, kRgba = 0x1908, kAlpha = 0x1906, kLuminance = 0x1909, kLuminanceAlpha = 0x190A,
                   kRed = 0x1903, kRg = 0x8227, kBgra = 0x80E1;
constexpr unsigned kUs565 = 0x8363, kUs4444 = 0x8033, kUs5551 = 0x8034;
constexpr int kMaxLevels = 13;  // 4096 down to 1

// The thread's current context while a stream runs on it, for the GL entries.
thread_local Context* tl_current = nullptr;

// Keeps a context's first error: while `error` is non-zero, later ones are neither stored nor
// logged. Callers write `return glError(...), true` because a GL error is an outcome of the
// command, while false would end the whole stream.
void glError(Context* c, unsigned error, uint32_t opcode) {
    if (c == nullptr || c->error != 0) return;
    c->error = error;
    RLOG(XLOG_LEVEL_W, "%s: context %u: GL error 0x%x in command %u", __func__, c->id, error, opcode);
}

// A sized internal format with the format and type its texels are stored in. Texture storage names
// just the first; later sub-image writes have to match the other two.
struct Sized {
    unsigned internalFormat, format, type;
};
// clang-format off
constexpr Sized kSized[] = {
    {0x8058, kRgba, kUnsignedByte},    {0x8051, kRgb, kUnsignedByte},     {0x93A1, kBgra, kUnsignedByte},
    {0x8229, kRed, kUnsignedByte},     {0x822B, kRg, kUnsignedByte},      {0x8D62, kRgb, kUs565},
    {0x8056, kRgba, kUs4444},          {0x8057, kRgba, kUs5551},          {0x803C, kAlpha, kUnsignedByte},
    {0x8040, kLuminance, kUnsignedByte}, {0x8045, kLuminanceAlpha, kUnsignedByte},
};
// clang-format on

// Texels and the frame hold pixels as a window takes them: blue in the low byte.
uint32_t packRgba(unsigned r, unsigned g, unsigned b, unsigned a) { return b | g << 8 | r << 16 | a << 24; }

// One texel of a level as RGBA.
uint32_t decodeTexel(const uint8_t* p, unsigned format, unsigned type) {
    // Channels that a format lacks are filled in: colour reads 0 and alpha reads 255, while
    // luminance goes to all three colours.
    if (type == kUnsignedByte) {
        switch (format) {
            case kRgba: return packRgba(p[0], p[1], p[2], p[3]);
            case kRgb: return packRgba(p[0], p[1], p[2], 255);
            case kBgra: return packRgba(p[2], p[1], p[0], p[3]);
            case kLuminance: return packRgba(p[0], p[0], p[0], 255);
            case kAlpha: return packRgba(0, 0, 0, p[0]);
            case kLuminanceAlpha: return packRgba(p[0], p[0], p[0], p[1]);
            case kRed: return packRgba(p[0], 0, 0, 255);
            case kRg: return packRgba(p[0], p[1], 0, 255);
            default: return 0;
        }
    }
    // The packed 16-bit types are read low byte first, with red in the highest bits.
    const unsigned v = p[0] | p[1] << 8;
    // Widens a field of `bits` bits to 0..255, rounded to nearest. For 5 bits, 31 gives (7905 +
    // 15) / 31 = 255 and 16 gives (4080 + 15) / 31 = 132.
    auto scale = [](unsigned x, unsigned bits) { return (x * 255 + ((1u << bits) - 1) / 2) / ((1u << bits) - 1); };
    if (type == kUs565) return packRgba(scale(v >> 11, 5), scale((v >> 5) & 63, 6), scale(v & 31, 5), 255);
    if (type == kUs4444)
        return packRgba(scale(v >> 12, 4), scale((v >> 8) & 15, 4), scale((v >> 4) & 15, 4), scale(v & 15, 4));
    if (type == kUs5551)
        return packRgba(scale(v >> 11, 5), scale((v >> 6) & 31, 5), scale((v >> 1) & 31, 5), (v & 1) ? 255 : 0);
    return 0;
}

// Re-decodes a rectangle of level 0 into the sampling copy.
void decodeRect(Texture& t, int x0, int y0, int w, int h) {
    // The rectangle has to lie inside level 0 and `texels` has to have that level's size: no bound
    // is tested here.
    const Level& l = t.levels[0];
    if (l.compressed) return;
    // The AND of the decoded pixels: its top byte stays 255 only if every alpha was 255. It starts
    // with zero colour bits, so the final compare looks at alpha alone.
    uint32_t alpha = 0xFF000000u;
    const bool rgba8 = l.type == kUnsignedByte && (l.format == kRgba || l.format == kBgra);
    for (int y = y0; y < y0 + h; ++y) {
        const uint8_t* src = l.bytes.data() + (static_cast<size_t>(y) * l.width + x0) * l.pixelSize;
        uint32_t* dst = t.texels.data() + static_cast<size_t>(y) * l.width + x0;
        if (rgba8) {
            // The frames of a stream: a loop without the per-texel format switch, which the compiler vectorises.
            const int r = l.format == kRgba ? 0 : 2, b = 2 - r;
            for (int x = 0; x < w; ++x, src += 4) {
                dst[x] = packRgba(src[r], src[1], src[b], src[3]);
                alpha &= dst[x];
            }
            continue;
        }
        for (int x = 0; x < w; ++x, src += l.pixelSize) {
            dst[x] = decodeTexel(src, l.format, l.type);
            alpha &= dst[x];
        }
    }
    // Here the flag can only be lost. A rectangle that became opaque says nothing about the texels
    // around it, so the flag may stay false for a texture that is opaque by now; that costs a
    // blend and does not change a pixel. resetSampling sets it again.
    t.opaque = t.opaque && alpha == 0xFF000000u;
}

// After level 0 got new storage: a fresh sampling copy.
bool resetSampling(Texture& t) {
    const Level& l = t.levels[0];
    try {
        // A compressed level is not decoded, so its copy becomes a flat mid-grey that a draw can
        // still sample.
        t.texels.assign(static_cast<size_t>(l.width) * l.height, l.compressed ? packRgba(128, 128, 128, 255) : 0);
    } catch (const std::bad_alloc&) {
        // An emptied copy no longer has the size of the level, which makes drawVertices draw
        // without the texture.
        t.texels.clear();
        return false;
    }
    // Starts true because decodeRect can only clear it. For a compressed level decodeRect returns
    // early and the flag stays true, which fits the grey's alpha of 255.
    t.opaque = true;
    decodeRect(t, 0, 0, l.width, l.height);
    return true;
}

// The texture bound to the active unit, or null for name 0 or a name without a texture. There is
// no default texture object behind name 0, so an image command on it ends as an invalid operation.
Texture* boundTexture(Context* c) {
    const unsigned name = c->bound2D[c->activeUnit];
    if (name == 0) return nullptr;
    auto it = c->textures.find(name);
    return it == c->textures.end() ? nullptr : &it->second;
}

// Zero sizes pass, as GL accepts an empty image. The parameters are 64-bit so that both limits are
// tested on the full value.
bool sizeOk(int64_t w, int64_t h) {
    return w >= 0 && h >= 0 && w <= kRenderMaxTextureSize && h <= kRenderMaxTextureSize;
}

// A sub-image write into a level, every bound checked. Returns the GL error or 0.
unsigned writeSubImage(Texture& t, int level, int64_t x, int64_t y, int64_t w, int64_t h, unsigned format,
                       unsigned type, const uint8_t* pixels, uint64_t bytes) {
    // Width 0 marks a level without an image, such as the gap left at level 1 when level 2 is
    // specified before it.
    if (level < 0 || level >= static_cast<int>(t.levels.size()) || t.levels[level].width == 0) return kInvalidOperation;
    Level& l = t.levels[level];
    // Nothing is converted: the pixels must come in the level's own format and type, so that rows
    // can be compared and copied as plain bytes.
    if (l.compressed || l.format != format || l.type != type) return kInvalidOperation;
    // The 64-bit coordinates keep x + w from wrapping for the 32-bit values that the callers pass.
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > l.width || y + h > l.height) return kInvalidValue;
    const uint64_t rowBytes = static_cast<uint64_t>(w) * l.pixelSize;
    // The data must be the rectangle tightly packed: 2x2 RGBA texels take 2 * 4 * 2 = 16 bytes.
    // Null pixels are accepted only for an empty rectangle with no bytes, which is a successful
    // write of nothing.
    if (rowBytes * static_cast<uint64_t>(h) != bytes || pixels == nullptr)
        return bytes == 0 && w * h == 0 ? 0 : kInvalidValue;
    // Draws sample level 0 alone, so the other levels just store their bytes and have no decoded
    // copy to keep in step.
    if (level != 0) {
        for (int64_t row = 0; row < h; ++row)
            std::memcpy(l.bytes.data() + ((y + row) * l.width + x) * l.pixelSize, pixels + row * rowBytes, rowBytes);
        return 0;
    }
    // A stream sends its whole frame for a change of a few rows (a touch's dot):
    // only the rows that differ are copied and decoded again.
    for (int64_t row = 0; row < h;) {
        uint8_t* to = l.bytes.data() + ((y + row) * l.width + x) * l.pixelSize;
        if (std::memcmp(to, pixels + row * rowBytes, rowBytes) == 0) {
            ++row;
            continue;
        }
        // Extends a run over neighbouring rows that differ, copying them on the way, so that one
        // decode covers the run. If rows 3 to 5 change, `row` is 3, `end` stops at 6 and 3 rows
        // are decoded.
        int64_t end = row;
        for (; end < h; ++end) {
            to = l.bytes.data() + ((y + end) * l.width + x) * l.pixelSize;
            if (std::memcmp(to, pixels + end * rowBytes, rowBytes) == 0) break;
            std::memcpy(to, pixels + end * rowBytes, rowBytes);
        }
        // The bytes have to be copied before this call, since decodeRect reads them back from the
        // level. Without it a draw would go on sampling the old texels.
        decodeRect(t, static_cast<int>(x), static_cast<int>(y + row), static_cast<int>(w), static_cast<int>(end - row));
        row = end;
    }
    return 0;
}

// ---- Rasteriser ----

constexpr int kAttrs = 6;  // u, v, r, g, b, a

// A vertex after projection, with y growing downwards. An x of NaN means that vertexAt could not
// place it, and its triangle is dropped.
struct Vertex {
    double x, y;  // pixels
    double a[kAttrs];
};

// What one draw needs from the device and the context, gathered once. The pointers are borrowed:
// drawVertices holds the frame mutex for as long as they are used.
struct Pipeline {
    uint8_t* frame;
    int width, height;
    const Texture* texture;  // null: untextured
    int texWidth, texHeight;
    bool colour;  // colour attribute present
    bool blend;
};

// C++ division cuts towards zero, which would shift spans that start left of the frame: -7 / 16 is
// 0, but the floor is -1.
inline int64_t floorDiv(int64_t a, int64_t b) {  // b > 0
    int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}
// Rounds up by flooring the negated value: for 7 and 16, floorDiv(-7, 16) is -1, so the result is
// 1.
inline int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

// Source over destination by the source's alpha, each byte rounded as
// (s*a + d*(255-a)) / 255; two bytes per multiply.
inline uint32_t blendPixel(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    // Both shortcuts give exactly what the arithmetic below would, and skip it for the commonest
    // alphas of drawn images.
    if (a == 255) return s;
    if (a == 0) return d;
    const uint32_t ia = 255 - a;
    // Blue and red each have 8 free bits above them, so one multiply scales both. The largest sum,
    // 255 * 255 + 128 = 65153, still fits 16 bits, so blue never carries into red.
    uint32_t rb = (s & 0xFF00FFu) * a + (d & 0xFF00FFu) * ia + 0x800080u;
    // Adding 128 and then the sum's own high byte before the shift is a rounded division by 255.
    // For s = 200, d = 100, a = 128: 25600 + 12700 + 128 = 38428, its high byte is 150, and (38428
    // + 150) >> 8 = 150.
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    uint32_t ag = ((s >> 8) & 0xFF00FFu) * a + ((d >> 8) & 0xFF00FFu) * ia + 0x800080u;
    // Green and alpha were shifted down for the multiply and their results sit in the high byte of
    // each half, which is already their place in the pixel: a mask is enough. Alpha is blended
    // with the same factors as the colours.
    ag = (ag + ((ag >> 8) & 0xFF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

// Scales each byte of a pixel by its colour component, held to 0..1. The pixel starts with blue
// while the attribute starts with red, hence the channel table. A byte of 200 with a component of
// 0.25 gives 50.5, cut to 50.
inline uint32_t modulate(uint32_t t, const double* rgba) {
    static constexpr int kChannel[4] = {2, 1, 0, 3};  // the colour component of each byte
    uint32_t out = 0;
    for (int k = 0; k < 4; ++k) {
        double c = std::clamp(rgba[kChannel[k]], 0.0, 1.0);
        uint32_t v = static_cast<uint32_t>(((t >> (8 * k)) & 255) * c + 0.5);
        out |= std::min(v, 255u) << (8 * k);
    }
    return out;
}

// Fills one triangle by solving, for each row, which pixel centres lie inside all three edges,
// then walking the attributes along that span. It relies on clipAndRaster to keep the vertices
// near the frame and on drawVertices to hold the frame mutex.
void rasterTriangle(const Pipeline& p, const Vertex* v0, const Vertex* v1, const Vertex* v2) {
    int64_t X[3], Y[3];
    const Vertex* vs[3] = {v0, v1, v2};
    for (int k = 0; k < 3; ++k) {
        // Positions snap to 1/16 pixel so that the edge tests are exact integers: x = 2.5 becomes
        // 40, and the centre of pixel i is 16 * i + 8.
        X[k] = std::llround(vs[k]->x * 16.0);
        Y[k] = std::llround(vs[k]->y * 16.0);
    }
    // Twice the signed area. Zero means that the corners lie on one line: there is nothing to
    // fill, and the weights below would divide by zero.
    int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    if (area == 0) return;
    // Both windings are drawn, with no culling. Swapping two corners along with their attributes
    // makes the area positive, which the edge tests need to read positive as inside.
    if (area < 0) {
        std::swap(X[1], X[2]);
        std::swap(Y[1], Y[2]);
        std::swap(vs[1], vs[2]);
        area = -area;
    }
    // Edge k runs from vertex k to k+1; its function is positive inside.
    int64_t dx[3], dy[3];
    bool include0[3];
    for (int k = 0; k < 3; ++k) {
        const int n = (k + 1) % 3;
        dx[k] = X[n] - X[k];
        dy[k] = Y[n] - Y[k];
        // A pixel centre exactly on an edge belongs to one of the two triangles
        // sharing it: the rule flips with the edge's direction.
        include0[k] = dy[k] > 0 || (dy[k] == 0 && dx[k] < 0);
    }
    // Attribute planes: f(i, j) = f00 + i*fi + j*fj over pixel centres; the weight
    // of vertex k comes from the edge opposite it.
    double f00[kAttrs] = {}, fi[kAttrs] = {}, fj[kAttrs] = {};
    // Dividing an edge function by twice the area gives the opposite vertex's weight: 1 at that
    // vertex and 0 on the edge. The weights are linear on screen, with no perspective correction,
    // since vertexAt does not keep w.
    const double inv = 1.0 / static_cast<double>(area);
    for (int k = 0; k < 3; ++k) {
        const int e = (k + 1) % 3;  // edge opposite vertex k
        // The weight at the centre of pixel (0, 0), which lies at 8, 8 in sixteenths. The next two
        // are its change per column and per row, hence their factor 16.
        const double e00 = static_cast<double>(dx[e] * (8 - Y[e]) - dy[e] * (8 - X[e])) * inv;
        const double ei = static_cast<double>(-16 * dy[e]) * inv;
        const double ej = static_cast<double>(16 * dx[e]) * inv;
        for (int a = 0; a < kAttrs; ++a) {
            f00[a] += e00 * vs[k]->a[a];
            fi[a] += ei * vs[k]->a[a];
            fj[a] += ej * vs[k]->a[a];
        }
    }
    const int64_t minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
    // The first row whose centre is not above the triangle: with minY = 40, ceilDiv(32, 16) is 2,
    // and the centre of row 2 is exactly 40. Rows outside the frame are cut off here, columns by
    // `lo` and `hi` below.
    const int64_t j0 = std::max<int64_t>(0, ceilDiv(minY - 8, 16));
    const int64_t j1 = std::min<int64_t>(p.height - 1, floorDiv(maxY - 8, 16));
    const double tw = p.texWidth, th = p.texHeight;
    // Texel positions in 16.16 fixed point, bounded so that a span's steps cannot overflow.
    auto fixed = [](double v) { return std::llround(std::clamp(v * 65536.0, -0x1p50, 0x1p50)); };
    // The step from one column to the next, in texels: 65536 means that neighbouring pixels take
    // neighbouring texels.
    const int64_t stepU = p.texture ? fixed(fi[0] * tw) : 0;
    const int64_t stepV = p.texture ? fixed(fi[1] * th) : 0;
    for (int64_t j = j0; j <= j1; ++j) {
        const int64_t py = 16 * j + 8;
        int64_t lo = 0, hi = p.width - 1;
        for (int k = 0; k < 3 && lo <= hi; ++k) {
            // Along a row the edge function is c - d * i for column i, so each edge gives one
            // bound on i. With c = 100, d = 32 and t = 0, the last column inside is floorDiv(100,
            // 32) = 3, as 100 - 96 is still positive and 100 - 128 is not.
            const int64_t c = dx[k] * (py - Y[k]) - dy[k] * (8 - X[k]);
            // In whole numbers "above 0" is the same as "at least 1", so one threshold serves
            // edges that own their centres and edges that do not.
            const int64_t t = include0[k] ? 0 : 1;
            const int64_t d = 16 * dy[k];
            if (d == 0) {
                // A horizontal edge has the whole row on one side. As `lo` is never negative, -1
                // empties the span and ends the loop.
                if (c < t) hi = -1;
            } else if (d > 0) {
                hi = std::min(hi, floorDiv(c - t, d));
            } else {
                // A negative d turns the comparison round and bounds the span from the left: with
                // c = -50, d = -16 and t = 1, ceilDiv(51, 16) = 4 is the first column inside,
                // where -50 + 64 = 14.
                lo = std::max(lo, ceilDiv(t - c, -d));
            }
        }
        if (lo > hi) continue;
        uint32_t* row = reinterpret_cast<uint32_t*>(p.frame) + j * p.width;
        double at[kAttrs];
        // Evaluated anew from the plane for each row, so that rounding errors do not add up from
        // row to row.
        for (int a = 0; a < kAttrs; ++a) at[a] = f00[a] + lo * fi[a] + j * fj[a];
        const int64_t n = hi - lo + 1;
        if (p.texture == nullptr) {
            for (int64_t i = 0; i < n; ++i) {
                const double c[4] = {at[2] + i * fi[2], at[3] + i * fi[3], at[4] + i * fi[4], at[5] + i * fi[5]};
                const uint32_t s = p.colour ? modulate(0xFFFFFFFFu, c) : 0xFFFFFFFFu;
                row[lo + i] = p.blend ? blendPixel(s, row[lo + i]) : s;
            }
            continue;
        }
        int64_t u = fixed(at[0] * tw), v = fixed(at[1] * th);
        const uint32_t* texels = p.texture->texels.data();
        const int64_t tx0 = u >> 16, ty0 = v >> 16;
        // Holds when each pixel steps exactly one texel, the row does not drift vertically and the
        // span stays inside the texture. Then no pixel needs a clamp: 90 pixels from texel 10 just
        // fit a texture 100 wide.
        if (!p.colour && stepU == 65536 && stepV == 0 && tx0 >= 0 && tx0 + n <= p.texWidth) {
            // A texel row drawn one to one.
            const uint32_t* src = texels + std::clamp<int64_t>(ty0, 0, p.texHeight - 1) * p.texWidth + tx0;
            // Blending a source of alpha 255 yields the source itself, so an opaque texture can be
            // copied even with blending on.
            if (!p.blend || p.texture->opaque) {
                std::memcpy(row + lo, src, static_cast<size_t>(n) * 4);
            } else {
                for (int64_t i = 0; i < n; ++i) row[lo + i] = blendPixel(src[i], row[lo + i]);
            }
            continue;
        }
        for (int64_t i = 0; i < n; ++i, u += stepU, v += stepV) {
            // Takes the nearest texel and holds coordinates outside the texture at its border,
            // with no repeat and no filtering. The shift rounds down, so u = -0.5 gives -1, which
            // clamps to 0.
            const int64_t tx = std::clamp<int64_t>(u >> 16, 0, p.texWidth - 1);
            const int64_t ty = std::clamp<int64_t>(v >> 16, 0, p.texHeight - 1);
            uint32_t s = texels[ty * p.texWidth + tx];
            if (p.colour) {
                const double c[4] = {at[2] + i * fi[2], at[3] + i * fi[3], at[4] + i * fi[4], at[5] + i * fi[5]};
                s = modulate(s, c);
            }
            row[lo + i] = p.blend ? blendPixel(s, row[lo + i]) : s;
        }
    }
}

// Clips a triangle to the frame plus a one-pixel margin and rasterises the fan.
void clipAndRaster(const Pipeline& p, const Vertex& a, const Vertex& b, const Vertex& c) {
    // Cuts the polygon against one side after another, each pass feeding the next. A pass can add
    // a corner, so a triangle may end with up to seven. Vertices must not be NaN; drawVertices
    // drops those before.
    std::vector<Vertex> poly = {a, b, c}, next;
    // In the order left, right, top, bottom: sides 0 and 1 test x, 2 and 3 test y, and the even
    // ones are lower bounds. The margin puts the cut edges outside every pixel centre of the
    // frame.
    const double bounds[4] = {-1.0, p.width + 1.0, -1.0, p.height + 1.0};
    for (int side = 0; side < 4 && !poly.empty(); ++side) {
        next.clear();
        auto inside = [&](const Vertex& v) {
            const double q = side < 2 ? v.x : v.y;
            return side % 2 == 0 ? q >= bounds[side] : q <= bounds[side];
        };
        for (size_t i = 0; i < poly.size(); ++i) {
            const Vertex& s = poly[i];
            const Vertex& e = poly[(i + 1) % poly.size()];
            const bool si = inside(s), ei = inside(e);
            // Going from s to e, an inside start is kept, and a crossing is added when just one
            // end is inside. The corners therefore stay in order round the polygon.
            if (si) next.push_back(s);
            if (si != ei) {
                const double qs = side < 2 ? s.x : s.y, qe = side < 2 ? e.x : e.y;
                // The share of the way from s to e at which the bound is met: from -5 to 3 with
                // the bound -1 it is 4 / 8 = 0.5. The divisor is not zero, since one end is inside
                // and the other is not.
                const double t = (bounds[side] - qs) / (qe - qs);
                Vertex m;
                m.x = s.x + (e.x - s.x) * t;
                m.y = s.y + (e.y - s.y) * t;
                // With a far end the sum loses the bound itself: the crossing lies on it.
                (side < 2 ? m.x : m.y) = bounds[side];
                for (int k = 0; k < kAttrs; ++k) m.a[k] = s.a[k] + (e.a[k] - s.a[k]) * t;
                next.push_back(m);
            }
        }
        poly.swap(next);
    }
    // A crossing's other coordinate carries the far vertex's rounding error too, and a side already
    // clipped never tests it again: every vertex is held in the rectangle, so the fixed-point edge
    // products of the rasteriser stay in range.
    for (Vertex& v : poly) {
        v.x = std::clamp(v.x, bounds[0], bounds[1]);
        v.y = std::clamp(v.y, bounds[2], bounds[3]);
    }
    // The clipped polygon is convex, so a fan from its first corner covers it once. With fewer
    // than three corners left nothing is drawn.
    for (size_t i = 2; i < poly.size(); ++i) rasterTriangle(p, &poly[0], &poly[i - 1], &poly[i]);
}

// Bytes per component of a vertex attribute. 0 marks a type that is not supported, which the
// attribute pointer command turns into an invalid enum.
int typeBytes(unsigned type) {
    switch (type) {
        case kByte:
        case kUnsignedByte: return 1;
        case kShort:
        case kUnsignedShort: return 2;
        case kFloat: return 4;
        default: return 0;
    }
}

// Reads one attribute of one vertex into up to four doubles (bounds checked before).
void fetch(const Context& c, const Attrib& at, int64_t index, double out[4]) {
    // `at` throws for a missing buffer, and nothing below tests the buffer's end, so attribsHold
    // must have passed first. Components beyond the attribute's size keep the defaults that the
    // caller put into `out`.
    const Buffer& b = c.buffers.at(at.buffer);
    const int tb = typeBytes(at.type);
    // A stride of 0 means tightly packed, as in GL: three floats then step 12 bytes from vertex to
    // vertex.
    const int64_t stride = at.stride != 0 ? at.stride : static_cast<int64_t>(at.size) * tb;
    const uint8_t* p = b.data.data() + at.offset + index * stride;
    for (int k = 0; k < at.size; ++k, p += tb) {
        double v = 0;
        switch (at.type) {
            case kFloat: {
                float f;
                // Copied rather than read through a float pointer, because offset and stride need
                // not be multiples of 4.
                std::memcpy(&f, p, 4);
                v = f;
                break;
            }
            case kUnsignedByte: v = at.normalized ? p[0] / 255.0 : p[0]; break;
            case kByte: {
                int8_t s;
                std::memcpy(&s, p, 1);
                // -128 / 127 would fall just below -1, so the lowest value is held at -1. The
                // 16-bit case does the same.
                v = at.normalized ? std::max(-1.0, s / 127.0) : s;
                break;
            }
            case kUnsignedShort: {
                uint16_t s;
                std::memcpy(&s, p, 2);
                v = at.normalized ? s / 65535.0 : s;
                break;
            }
            case kShort: {
                int16_t s;
                std::memcpy(&s, p, 2);
                v = at.normalized ? std::max(-1.0, s / 32767.0) : s;
                break;
            }
            default: break;
        }
        out[k] = v;
    }
}

// Whether every enabled attribute holds vertex `maxIndex` inside its buffer.
bool attribsHold(const Context& c, int64_t maxIndex) {
    // Disabled attributes are skipped, since draws do not read them. An attribute whose buffer was
    // deleted has name 0, which is not in the map, so a draw with it enabled is refused.
    for (const Attrib& at : c.attribs) {
        if (!at.enabled) continue;
        auto it = c.buffers.find(at.buffer);
        if (it == c.buffers.end()) return false;
        const int64_t elem = static_cast<int64_t>(at.size) * typeBytes(at.type);
        const int64_t stride = at.stride != 0 ? at.stride : elem;
        // Where the highest vertex ends. With offset 8, stride 20 and two floats, vertex 3 ends at
        // 8 + 60 + 8 = 76. Lower vertices end earlier, because the stride is not negative.
        const int64_t end = static_cast<int64_t>(at.offset) + maxIndex * stride + elem;
        if (end > static_cast<int64_t>(it->second.data.size())) return false;
    }
    return true;
}

// The vertex indices of a draw, read as they are needed: consecutive from
// `first`, or from an element buffer (checked before) plus a base vertex.
struct IndexSource {
    int64_t first = 0;
    const uint8_t* elements = nullptr;
    int size = 0;
    int64_t base = 0;
    int64_t at(int64_t k) const {
        if (elements == nullptr) return first + k;
        uint32_t v = 0;
        // Fills the low bytes of a zeroed value, which widens 1- and 2-byte indices on a
        // little-endian machine and needs no alignment.
        std::memcpy(&v, elements + k * size, size);
        // Added in 64 bits, so that index 5 with base -10 gives -5, which the draw command can
        // refuse, instead of wrapping to a huge index.
        return static_cast<int64_t>(v) + base;
    }
};

// Reads a vertex by fixed attribute numbers: 0 is the position, 2 the texture coordinate, 3 the
// colour. Programs and uniforms play no part in drawing, so positions must already be in clip
// space. Missing components default to z = 0, w = 1 and white.
Vertex vertexAt(const Device& d, const Context& c, bool textured, int64_t index) {
    double pos[4] = {0, 0, 0, 1}, tc[4] = {0, 0, 0, 0}, col[4] = {1, 1, 1, 1};
    fetch(c, c.attribs[0], index, pos);
    if (textured) fetch(c, c.attribs[2], index, tc);
    if (c.attribs[3].enabled) fetch(c, c.attribs[3], index, col);
    Vertex v;
    const double w = pos[3];
    // The negated test also catches a NaN w. A vertex at or behind the eye has no place on the
    // screen, and as nothing clips against a near plane, drawVertices gives up the whole triangle.
    if (!(w > 0) || !std::isfinite(pos[0] / w) || !std::isfinite(pos[1] / w)) {
        v.x = std::nan("");
    } else {
        // From -1..1 to pixels: on a frame 800 wide, 0.5 becomes 1.5 * 0.5 * 800 = 600. The next
        // line turns y over, because row 0 of the frame is the top one.
        v.x = (pos[0] / w + 1.0) * 0.5 * d.width();
        v.y = (1.0 - pos[1] / w) * 0.5 * d.height();
    }
    // Bounded, so that texel steps stay far inside 64-bit fixed point.
    const double a[kAttrs] = {tc[0], tc[1], col[0], col[1], col[2], col[3]};
    for (int k = 0; k < kAttrs; ++k) v.a[k] = std::isfinite(a[k]) ? std::clamp(a[k], -1e4, 1e4) : 0.0;
    return v;
}

// Rasterises the draw's triangles one at a time (the draw was checked against
// its buffers before).
void drawVertices(Device& d, Context& c, unsigned mode, const IndexSource& indices, int64_t n) {
    // Modes 4, 5 and 6 are GL's triangle list, strip and fan. Points and lines, modes 0 to 3, draw
    // nothing and raise no error.
    if (mode < 4 || mode > 6 || n < 3 || !c.attribs[0].enabled || c.attribs[0].size < 2) return;
    const Texture* tex = nullptr;
    // Drawing samples the texture of unit 0, whichever unit is active.
    if (c.attribs[2].enabled && c.bound2D[0] != 0) {
        auto it = c.textures.find(c.bound2D[0]);
        // The rasteriser indexes `texels` by the size of level 0 without checking it, so the two
        // have to agree. When they do not, as after a failed allocation, the draw goes on without
        // the texture.
        if (it != c.textures.end() && !it->second.levels.empty() && it->second.levels[0].width > 0 &&
            it->second.texels.size() == static_cast<size_t>(it->second.levels[0].width) * it->second.levels[0].height)
            tex = &it->second;
    }
    // Held over the whole draw, so that copyFrame and endFrame on another thread see it either
    // finished or not begun. The draw hooks have already run by now, outside the lock.
    std::lock_guard lock(d.frameMutex());
    Pipeline p{d.frame(),
               d.width(),
               d.height(),
               tex,
               tex ? tex->levels[0].width : 0,
               tex ? tex->levels[0].height : 0,
               c.attribs[3].enabled,
               c.blend};
    auto tri = [&](int64_t a, int64_t b, int64_t e) {
        const Vertex va = vertexAt(d, c, tex != nullptr, indices.at(a));
        const Vertex vb = vertexAt(d, c, tex != nullptr, indices.at(b));
        const Vertex ve = vertexAt(d, c, tex != nullptr, indices.at(e));
        if (std::isnan(va.x) || std::isnan(vb.x) || std::isnan(ve.x)) return;
        clipAndRaster(p, va, vb, ve);
    };
    // With 7 vertices the list draws 0-2 and 3-5 and ignores the last, while the strip and the fan
    // draw 5 triangles each. A strip's alternating winding needs no care, since rasterTriangle
    // takes both.
    if (mode == 4) {
        for (int64_t i = 0; i + 2 < n; i += 3) tri(i, i + 1, i + 2);
    } else if (mode == 5) {
        for (int64_t i = 0; i + 2 < n; ++i) tri(i, i + 1, i + 2);
    } else {
        for (int64_t i = 1; i + 1 < n; ++i) tri(0, i, i + 1);
    }
}

}  // namespace

// The module is stored first and the logger after it with release, so a thread that sees the new
// logger through an acquire load also sees the module that goes with it.
void setLogger(const XlogLogger* logger, int module) {
    g_module.store(module, std::memory_order_relaxed);
    g_logger.store(logger, std::memory_order_release);
}

// Swaps the first and third byte of each pixel and keeps green and alpha, so 0xFF102030 becomes
// 0xFF302010. Applied twice it gives the input back, so it serves both directions between RGBA and
// the frame's order.
void swapRedBlue(const uint32_t* in, uint32_t* out, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i) {
        const uint32_t p = in[i];
        out[i] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
    }
}

// Bytes per texel for a format and type, or 0 for a pair that is not supported. Callers must test
// for 0 before they size anything by it.
int pixelSize(unsigned format, unsigned type) {
    if (type == kUs565) return format == kRgb ? 2 : 0;
    if (type == kUs4444 || type == kUs5551) return format == kRgba ? 2 : 0;
    if (type != kUnsignedByte) return 0;
    switch (format) {
        case kRgba:
        case kBgra: return 4;
        case kRgb: return 3;
        case kLuminanceAlpha:
        case kRg: return 2;
        case kLuminance:
        case kAlpha:
        case kRed: return 1;
        default: return 0;
    }
}

// ---- Device ----

Device::Device(int width, int height, GrHostTable* host, GrTexHooks* tex)
    : width_(width), height_(height), host_(host), tex_(tex), frame_(static_cast<size_t>(width) * height * 4, 0) {}

// endFrame calls the presenter with this mutex held, so once this returns to another thread, the
// former presenter is not running and will not be called again.
void Device::setPresenter(std::function<void(const uint32_t*, int, int)> present) {
    std::lock_guard lock(frameMutex_);
    present_ = std::move(present);
}

// Being on requires a positive rate and output size, because endFrame divides by them. Refused
// settings switch readback off instead of leaving the former ones at work.
void Device::setReadback(int on, int fps, int outputWidth, int outputHeight) {
    std::lock_guard lock(frameMutex_);
    if (on != 0 && (fps <= 0 || outputWidth <= 0 || outputHeight <= 0 || outputWidth > kRenderMaxTextureSize ||
                    outputHeight > kRenderMaxTextureSize)) {
        RLOG(XLOG_LEVEL_E, "%s: refused: fps %d, output %dx%d", __func__, fps, outputWidth, outputHeight);
        on = 0;
    }
    readback_ = on != 0;
    readbackFps_ = fps;
    outWidth_ = outputWidth;
    outHeight_ = outputHeight;
    // With no due time the next frame goes out at once, and the period counts from there.
    nextReadback_ = {};
    RLOG(XLOG_LEVEL_I, "%s: readback %d at %d fps, %dx%d", __func__, on, fps, outputWidth, outputHeight);
}

// A copy of the frame as RGBA bytes, taken under the mutex so that no draw is half done in it.
std::vector<uint8_t> Device::copyFrame() {
    std::lock_guard lock(frameMutex_);
    std::vector<uint8_t> rgba(frame_.size());
    swapRedBlue(reinterpret_cast<const uint32_t*>(frame_.data()), reinterpret_cast<uint32_t*>(rgba.data()),
                frame_.size() / 4);
    return rgba;
}

void Device::clear(uint32_t rgba) {
    std::lock_guard lock(frameMutex_);
    uint32_t* p = reinterpret_cast<uint32_t*>(frame_.data());
    uint32_t pixel;
    // The colour arrives with red in the low byte, while the frame keeps blue there.
    swapRedBlue(&rgba, &pixel, 1);
    std::fill(p, p + static_cast<size_t>(width_) * height_, pixel);
}

// Ends a frame in a fixed order: wait for the pace, present, read back for the host, count.
// Presenting and readback happen under the frame mutex, so both get the same finished picture.
void Device::endFrame() {
    using clock = std::chrono::steady_clock;
    if (vsync_) {
        clock::time_point due;
        {
            std::lock_guard lock(frameMutex_);
            due = lastFrame_ + std::chrono::microseconds(16667);
        }
        // Sleeps without the mutex, so that other threads can still copy the frame or change
        // settings during the wait.
        if (clock::now() < due) std::this_thread::sleep_until(due);
    }
    std::lock_guard lock(frameMutex_);
    const auto now = clock::now();
    lastFrame_ = now;
    if (present_) present_(reinterpret_cast<const uint32_t*>(frame_.data()), width_, height_);
    if (readback_ && now >= nextReadback_ && host_ != nullptr && host_->onFramePixels != nullptr) {
        const auto period = std::chrono::nanoseconds(1000000000LL / readbackFps_);
        // The due time normally moves on by one period, which keeps the average rate when frames
        // come a little late. At 30 fps a frame 10 ms late leaves about 23 ms to the next. The
        // first frame, or one more than a period late, restarts from now, so a stall is not
        // followed by a burst.
        nextReadback_ = nextReadback_ == clock::time_point{} || now - nextReadback_ > period ? now + period
                                                                                             : nextReadback_ + period;
        // The host takes RGBA.
        scaled_.resize(static_cast<size_t>(outWidth_) * outHeight_ * 4);
        uint32_t* dst = reinterpret_cast<uint32_t*>(scaled_.data());
        const uint32_t* src = reinterpret_cast<const uint32_t*>(frame_.data());
        if (outWidth_ == width_ && outHeight_ == height_) {
            swapRedBlue(src, dst, static_cast<size_t>(width_) * height_);
        } else {
            for (int y = 0; y < outHeight_; ++y) {
                // Nearest pixel: with 1080 rows scaled to 720, output row 3 reads row 3 * 1080 /
                // 720 = 4. The division has to come before the multiply by the width, or the
                // pointer would land in the middle of a row.
                const uint32_t* row = src + static_cast<int64_t>(y) * height_ / outHeight_ * width_;
                for (int x = 0; x < outWidth_; ++x)
                    swapRedBlue(row + static_cast<int64_t>(x) * width_ / outWidth_,
                                dst + static_cast<size_t>(y) * outWidth_ + x, 1);
            }
        }
        const uint8_t* out = scaled_.data();
        // The host gets a pointer into a buffer that the next readback writes over, and is called
        // with the frame mutex held.
        host_->onFramePixels(out, outWidth_ * outHeight_ * 4, outWidth_, outHeight_);
    }
    if (fpsDisplay_) {
        if (fpsStart_ == clock::time_point{}) fpsStart_ = now;
        ++fpsFrames_;
        const double s = std::chrono::duration<double>(now - fpsStart_).count();
        if (s >= 1.0) {
            RLOG(XLOG_LEVEL_I, "%s: %.1f fps", __func__, fpsFrames_ / s);
            fpsStart_ = now;
            fpsFrames_ = 0;
        }
    }
    frames_.fetch_add(1);  // counted once presented and read back
}

// Keeps the set of live contexts that findContext checks handles against. Stream adds a context
// before its create hooks run and removes it after its destroy hooks.
void Device::addContext(Context* context) {
    std::lock_guard lock(contextsMutex_);
    contexts_.insert(context);
}
void Device::removeContext(Context* context) {
    std::lock_guard lock(contextsMutex_);
    contexts_.erase(context);
}
// The handle is compared as a pointer and not followed, so one whose context has gone, or that was
// never a context, gives null.
Context* Device::findContext(void* handle) {
    std::lock_guard lock(contextsMutex_);
    auto it = contexts_.find(static_cast<Context*>(handle));
    return it == contexts_.end() ? nullptr : *it;
}
size_t Device::contextCount() {
    std::lock_guard lock(contextsMutex_);
    return contexts_.size();
}

// ---- Stream ----

Stream::Stream(Device& device) : device_(device) {}

// Each context becomes the thread's current one while its destroy hooks run, because the GL
// entries they may call work on that. The former one is put back, as this thread may be inside
// another stream.
Stream::~Stream() {
    Context* saved = tl_current;
    while (!contexts_.empty()) {
        tl_current = contexts_.begin()->second.get();
        destroy(contexts_.begin()->second.get());
        // Frees the context, so it has to come after destroy, which passes its pointer to the
        // hooks.
        contexts_.erase(contexts_.begin());
    }
    tl_current = saved;
}

// Gives the staging memory back. The swap with an empty vector is what frees it, since clear would
// keep the capacity; bytes that still wait for their command are left alone.
void Stream::idle() {
    if (staged_.empty()) std::vector<uint8_t>().swap(staged_);
}

// The hooks run first, while the context is still registered, so that queries with its handle
// succeed. The context is not freed here: the caller erases it from `contexts_` afterwards.
void Stream::destroy(Context* c) {
    if (GrHostTable* h = device_.host(); h != nullptr && h->onEglDestroyContext != nullptr) h->onEglDestroyContext(c);
    if (GrTexHooks* t = device_.tex(); t != nullptr && t->onEglDestroyContext != nullptr) t->onEglDestroyContext(c);
    device_.removeContext(c);
    if (current_ == c) current_ = nullptr;
}

// Runs exactly one command: opcode, total length with the header included, then the payload. False
// means that the bytes are malformed and the stream must end; a GL error still returns true.
bool Stream::execute(const uint8_t* command, uint32_t length) {
    if (length < kRenderHeaderBytes) return false;
    uint32_t opcode, total;
    std::memcpy(&opcode, command, 4);
    std::memcpy(&total, command + 4, 4);
    if (total != length || !plausibleLength(length)) {
        RLOG(XLOG_LEVEL_E, "%s: command %u with length %u of %u bytes", __func__, opcode, total, length);
        return false;
    }
    const uint8_t* payload = command + kRenderHeaderBytes;
    const uint32_t payloadBytes = length - kRenderHeaderBytes;
    uint32_t fields[16] = {};
    const uint32_t count = payloadBytes / 4;
    // These carry text or bulk bytes and check their payload themselves. Other commands are at
    // most 16 fields of 32 bits, copied out so that the payload needs no alignment.
    if (opcode != RENDER_OP_DATA && opcode != RENDER_OP_CREATE_CONTEXT && opcode != RENDER_OP_UNIFORM &&
        opcode != RENDER_OP_UNIFORM_BLOCK) {
        if (count > 16) {
            RLOG(XLOG_LEVEL_E, "%s: command %u: %u fields", __func__, opcode, count);
            return false;
        }
        std::memcpy(fields, payload, payloadBytes);
    }
    // Hooks called from run reach their context through this. It is set again afterwards because
    // the command may have switched or destroyed the current context.
    tl_current = current_;
    const bool ok = run(opcode, fields, count, payload, payloadBytes);
    tl_current = current_;
    if (!ok) RLOG(XLOG_LEVEL_E, "%s: malformed command %u (%u bytes): the stream ends", __func__, opcode, length);
    return ok;
}

// Runs the commands in order up to the first malformed one. A tail too short for a header is left
// unread and does not count as an error.
bool Stream::executeAll(const uint8_t* data, size_t size) {
    for (size_t at = 0; at + kRenderHeaderBytes <= size;) {
        uint32_t length;
        std::memcpy(&length, data + at + 4, 4);
        // Held between the header's size and the bytes left, so the loop moves on and stays inside
        // the data. A length that had to be changed no longer matches the header, and execute
        // refuses the command.
        const size_t take = std::min<size_t>(std::max<uint32_t>(length, kRenderHeaderBytes), size - at);
        if (!execute(data + at, static_cast<uint32_t>(take))) return false;
        at += take;
    }
    return true;
}

// The payload is id, mode, the byte count of the package name with its NUL, then the name padded
// to 4 bytes. The new context does not become current; that takes a separate command.
bool Stream::createContext(const uint8_t* raw, uint32_t count) {
    if (count < 3) return false;
    uint32_t f[3];
    std::memcpy(f, raw, sizeof f);
    const uint32_t id = f[0];
    const uint32_t strBytes = f[2];
    const uint32_t padded = (strBytes + 3) / 4;
    // The name must fill the payload to the word: 10 bytes take (10 + 3) / 4 = 3 words, so the
    // count has to be 6. Id 0 is refused because it means "no context" in the make-current
    // command.
    if (id == 0 || contexts_.count(id) != 0 || strBytes == 0 || strBytes > kRenderMaxPackage + 1 || count != 3 + padded)
        return false;
    const char* text = reinterpret_cast<const char*>(raw + 12);
    // The only NUL must be the last byte, so that the stored name and its C string are the same
    // text.
    if (text[strBytes - 1] != '\0' || std::memchr(text, '\0', strBytes - 1) != nullptr) return false;
    auto context = std::make_unique<Context>();
    context->id = id;
    context->mode = static_cast<int32_t>(f[1]);
    context->package.assign(text, strBytes - 1);
    Context* c = context.get();
    contexts_[id] = std::move(context);
    // Registered before the create hooks, so that they can already query the context by its
    // handle. The handle is this raw pointer, which stays valid while `contexts_` owns the object.
    device_.addContext(c);
    RLOG(XLOG_LEVEL_I, "%s: context %u (%p) for %s, mode %d", __func__, id, static_cast<void*>(c), c->package.c_str(),
         c->mode);
    if (GrHostTable* h = device_.host(); h != nullptr && h->onEglCreateContext != nullptr)
        h->onEglCreateContext(c, c->mode);
    if (GrTexHooks* t = device_.tex(); t != nullptr && t->onEglCreateContext != nullptr) t->onEglCreateContext(c);
    return true;
}

// An unknown id is just logged, and the stream goes on.
bool Stream::destroyContext(uint32_t id) {
    auto it = contexts_.find(id);
    if (it == contexts_.end()) {
        RLOG(XLOG_LEVEL_W, "%s: no context %u", __func__, id);
        return true;
    }
    Context* saved = tl_current;
    tl_current = it->second.get();
    destroy(it->second.get());
    // The context is about to be freed, so the thread must not keep pointing at it; any other
    // current context is put back.
    tl_current = saved == it->second.get() ? nullptr : saved;
    contexts_.erase(it);
    return true;
}

namespace {

// The commands' fixed field counts (index = opcode), -1 for the variable ones.
constexpr int kFieldCount[] = {
    -2, -1, 1, 1, -1, 1, 2, 1, 9, 9, 5, 7, 8, 2, 4, 3, 1, 6, 1, 1, 1, 1, 1, 3, 4, 5, 0,
};

}  // namespace

// Applies one checked command. Context and data commands finish in the first switch and leave the
// staged bytes alone; the others first take those bytes and then, apart from clear and frame end,
// need a current context. False ends the stream, while a GL error is stored in the context and
// returns true.
bool Stream::run(uint32_t opcode, const uint32_t* f, uint32_t count, const uint8_t* payload, uint32_t payloadBytes) {
    if (opcode >= RENDER_OP_USE_PROGRAM && opcode <= RENDER_OP_UNIFORM_BLOCK)
        return runProgram(opcode, payload, payloadBytes);
    if (opcode == 0 || opcode >= sizeof(kFieldCount) / sizeof(kFieldCount[0])) return false;
    // Once the count is right, the fields read below are ones that were sent, not the zeros that
    // execute filled in.
    if (kFieldCount[opcode] >= 0 && count != static_cast<uint32_t>(kFieldCount[opcode])) return false;
    auto i32 = [&](int k) { return static_cast<int32_t>(f[k]); };
    GrHostTable* h = device_.host();
    GrTexHooks* tx = device_.tex();
    switch (opcode) {
        case RENDER_OP_CREATE_CONTEXT: return createContext(payload, count);
        case RENDER_OP_DESTROY_CONTEXT: return destroyContext(f[0]);
        case RENDER_OP_MAKE_CURRENT: {
            if (f[0] == 0) {
                current_ = nullptr;
                return true;
            }
            auto it = contexts_.find(f[0]);
            // Switching to an unknown context ends the stream, unlike destroying one: what follows
            // would otherwise change the wrong context.
            if (it == contexts_.end()) return false;
            current_ = it->second.get();
            return true;
        }
        case RENDER_OP_DATA: {
            if (payloadBytes < 4) return false;
            uint32_t n;
            std::memcpy(&n, payload, 4);
            // A byte count, then the bytes padded to 4: n = 5 takes 4 + 8 = 12 bytes. Several of
            // these commands may follow each other, and their bytes are joined up to the staging
            // limit.
            if (n == 0 || n > kRenderMaxData || payloadBytes != 4 + (n + 3) / 4 * 4 ||
                staged_.size() + n > kRenderMaxStaged)
                return false;
            try {
                staged_.insert(staged_.end(), payload + 4, payload + 4 + n);
            } catch (const std::bad_alloc&) {
                RLOG(XLOG_LEVEL_E, "%s: no memory for %zu staged bytes", __func__, staged_.size() + n);
                return false;
            }
            return true;
        }
        default: break;
    }

    // The commands below take the staged bytes they name; the rest take none.
    uint64_t dataBytes = 0;
    switch (opcode) {
        case RENDER_OP_TEX_IMAGE_2D:
        case RENDER_OP_TEX_SUB_IMAGE_2D: dataBytes = f[8]; break;
        case RENDER_OP_COMPRESSED_TEX_IMAGE_2D: dataBytes = f[6]; break;
        case RENDER_OP_COMPRESSED_TEX_SUB_IMAGE_2D: dataBytes = f[7]; break;
        case RENDER_OP_BUFFER_DATA: dataBytes = f[3]; break;
        case RENDER_OP_BUFFER_SUB_DATA: dataBytes = f[2]; break;
        default: break;
    }
    // Too few or too many bytes mean that data and commands are out of step, so the stream ends. A
    // command that takes no data also fails here if any is waiting.
    if (dataBytes != staged_.size()) {
        RLOG(XLOG_LEVEL_E, "%s: command %u names %llu bytes, %zu staged", __func__, opcode,
             static_cast<unsigned long long>(dataBytes), staged_.size());
        return false;
    }
    std::vector<uint8_t> data;
    // Taken out at once, so that the bytes are used up even when the command ends in a GL error
    // and cannot be mistaken for the next one's data.
    data.swap(staged_);
    // Its room goes back to the staging buffer after the command (up to a frame's
    // worth): a stream sends its whole frame each time, and a new buffer a frame
    // would be mapped and faulted in again every time.
    struct GiveBack {
        std::vector<uint8_t>& data;
        std::vector<uint8_t>& staged;
        size_t keep;
        ~GiveBack() {
            // When a texture or buffer took the bytes over by a move, there is normally no
            // capacity left to return. Room beyond one frame is freed here, so a single big upload
            // does not hold memory for good.
            if (!staged.empty() || data.capacity() == 0 || data.capacity() > keep) return;
            data.clear();
            staged.swap(data);
        }
    } giveBack{data, staged_, static_cast<size_t>(device_.width()) * device_.height() * 4};
    // Null means that no data was sent, which the image and buffer commands read as GL does: make
    // the storage without contents.
    const uint8_t* pixels = data.empty() ? nullptr : data.data();

    Context* c = current_;
    if (c == nullptr) {
        if (opcode == RENDER_OP_CLEAR || opcode == RENDER_OP_FRAME_END) {
            // The frame belongs to no context: draw it all the same.
        } else {
            RLOG(XLOG_LEVEL_W, "%s: command %u without a current context", __func__, opcode);
            return true;
        }
    }

    switch (opcode) {
        case RENDER_OP_ACTIVE_TEXTURE:
            if (f[0] < kTexture0 || f[0] >= kTexture0 + kRenderTextureUnits)
                return glError(c, kInvalidEnum, opcode), true;
            c->activeUnit = f[0] - kTexture0;
            return true;
        case RENDER_OP_BIND_TEXTURE:
            if (f[0] != kTexture2D) return glError(c, kInvalidEnum, opcode), true;
            // Binding an unused name creates the object, as in GL. Name 0 just unbinds.
            if (f[1] != 0) c->textures.try_emplace(f[1]);
            c->bound2D[c->activeUnit] = f[1];
            if (h != nullptr && h->onBindTexture != nullptr) h->onBindTexture(c, f[0]);
            if (tx != nullptr && tx->onBindTexture != nullptr) tx->onBindTexture(c, f[0], f[1]);
            return true;
        case RENDER_OP_DELETE_TEXTURE:
            // Deleting 0 or an unknown name is silently accepted. Otherwise every unit that has
            // the texture bound falls back to 0, and the hook is told once it has gone.
            if (f[0] == 0 || c->textures.erase(f[0]) == 0) return true;
            for (unsigned& b : c->bound2D)
                if (b == f[0]) b = 0;
            if (tx != nullptr && tx->onDeleteTexture != nullptr) tx->onDeleteTexture(c, f[0]);
            return true;
        case RENDER_OP_TEX_IMAGE_2D: {
            const unsigned target = f[0], format = f[6], type = f[7];
            const int level = i32(1), w = i32(3), hgt = i32(4), border = i32(5);
            if (target != kTexture2D) return glError(c, kInvalidEnum, opcode), true;
            const int ps = pixelSize(format, type);
            if (ps == 0) return glError(c, kInvalidEnum, opcode), true;
            if (level < 0 || level >= kMaxLevels || border != 0 || !sizeOk(w, hgt))
                return glError(c, kInvalidValue, opcode), true;
            const uint64_t bytes = static_cast<uint64_t>(w) * static_cast<uint64_t>(hgt) * static_cast<uint64_t>(ps);
            // Either no data or exactly the packed image: 64x32 texels of RGB bytes need 64 * 32 *
            // 3 = 6144.
            if (dataBytes != 0 && dataBytes != bytes) return glError(c, kInvalidValue, opcode), true;
            Texture* t = boundTexture(c);
            if (t == nullptr || t->immutable) return glError(c, kInvalidOperation, opcode), true;
            try {
                // Levels may come in any order. A higher one that comes first leaves the levels
                // below it as empty entries.
                if (t->levels.size() <= static_cast<size_t>(level)) t->levels.resize(level + 1);
                Level& l = t->levels[level];
                l = Level{w, hgt, f[2], format, type, ps, false, {}};
                if (pixels != nullptr) {
                    l.bytes = std::move(data);
                    // The level owns the bytes now, so the pointer meant for the hooks is taken
                    // from there.
                    pixels = l.bytes.data();
                } else {
                    l.bytes.assign(bytes, 0);
                }
            } catch (const std::bad_alloc&) {
                return glError(c, kOutOfMemory, opcode), true;
            }
            // Done before the hooks, which may read the texture back through the GL entries. Other
            // levels have no sampling copy to renew.
            if (level == 0 && !resetSampling(*t)) return glError(c, kOutOfMemory, opcode), true;
            if (h != nullptr && h->onTexImage2D != nullptr)
                h->onTexImage2D(c, target, level, i32(2), w, hgt, border, format, type, pixels);
            if (tx != nullptr && tx->onTexImage2D != nullptr)
                tx->onTexImage2D(c, target, level, i32(2), w, hgt, border, format, type, pixels);
            return true;
        }
        case RENDER_OP_TEX_SUB_IMAGE_2D: {
            const unsigned target = f[0], format = f[6], type = f[7];
            const int level = i32(1);
            if (target != kTexture2D) return glError(c, kInvalidEnum, opcode), true;
            Texture* t = boundTexture(c);
            if (t == nullptr) return glError(c, kInvalidOperation, opcode), true;
            if (unsigned e = writeSubImage(*t, level, i32(2), i32(3), i32(4), i32(5), format, type, pixels, dataBytes))
                return glError(c, e, opcode), true;
            // The hooks run after the write, so one that reads the texture finds the new pixels. A
            // write that was refused is not reported to them.
            if (h != nullptr && h->onTexSubImage2D != nullptr)
                h->onTexSubImage2D(c, target, level, i32(2), i32(3), i32(4), i32(5), format, type, pixels);
            if (tx != nullptr && tx->onTexSubImage2D != nullptr)
                tx->onTexSubImage2D(c, target, level, i32(2), i32(3), i32(4), i32(5), format, type, pixels);
            return true;
        }
        case RENDER_OP_TEX_STORAGE_2D: {
            const unsigned target = f[0], internal = f[2];
            const int levels = i32(1), w = i32(3), hgt = i32(4);
            if (target != kTexture2D) return glError(c, kInvalidEnum, opcode), true;
            const Sized* sized = nullptr;
            for (const Sized& s : kSized)
                if (s.internalFormat == internal) sized = &s;
            if (sized == nullptr) return glError(c, kInvalidEnum, opcode), true;
            // The limit is the full chain down to 1x1: 256x64 has 1 + 8 = 9 levels.
            if (levels < 1 || w < 1 || hgt < 1 || !sizeOk(w, hgt) ||
                levels > 1 + static_cast<int>(std::log2(std::max(w, hgt))))
                return glError(c, kInvalidValue, opcode), true;
            Texture* t = boundTexture(c);
            if (t == nullptr || t->immutable) return glError(c, kInvalidOperation, opcode), true;
            const int ps = pixelSize(sized->format, sized->type);
            try {
                t->levels.assign(levels, Level{});
                for (int k = 0; k < levels; ++k) {
                    // Each level halves both sides, but not below 1: level 7 of 256x64 is 2x1.
                    const int lw = std::max(1, w >> k), lh = std::max(1, hgt >> k);
                    t->levels[k] = Level{lw, lh, internal, sized->format, sized->type, ps, false, {}};
                    t->levels[k].bytes.assign(static_cast<size_t>(lw) * lh * ps, 0);
                }
            } catch (const std::bad_alloc&) {
                t->levels.clear();
                return glError(c, kOutOfMemory, opcode), true;
            }
            // From here on the image commands and a second storage command are refused, so the
            // sizes and formats stay fixed and only sub-image writes change the contents.
            t->immutable = true;
            if (!resetSampling(*t)) return glError(c, kOutOfMemory, opcode), true;
            // The hook is called once for each level, with that level's own size.
            for (int k = 0; k < levels && tx != nullptr && tx->onTexStorage2D != nullptr; ++k)
                tx->onTexStorage2D(c, target, k, internal, t->levels[k].width, t->levels[k].height);
            return true;
        }
        case RENDER_OP_COMPRESSED_TEX_IMAGE_2D: {
            const unsigned target = f[0], internal = f[2];
            const int level = i32(1), w = i32(3), hgt = i32(4), border = i32(5);
            if (target != kTexture2D) return glError(c, kInvalidEnum, opcode), true;
            if (level < 0 || level >= kMaxLevels || border != 0 || !sizeOk(w, hgt) || dataBytes == 0)
                return glError(c, kInvalidValue, opcode), true;
            Texture* t = boundTexture(c);
            if (t == nullptr || t->immutable) return glError(c, kInvalidOperation, opcode), true;
            try {
                if (t->levels.size() <= static_cast<size_t>(level)) t->levels.resize(level + 1);
                Level& l = t->levels[level];
                // Format, type and pixel size stay 0, as the blocks are not decoded here. The
                // `compressed` flag keeps the sub-image write, the decoder and the readback away
                // from this level.
                l = Level{w, hgt, internal, 0, 0, 0, true, std::move(data)};
                pixels = l.bytes.data();
            } catch (const std::bad_alloc&) {
                return glError(c, kOutOfMemory, opcode), true;
            }
            if (level == 0 && !resetSampling(*t)) return glError(c, kOutOfMemory, opcode), true;
            // The host can turn this hook on and off while running: it is asked at each upload.
            if (h != nullptr && h->onCompressedTexImage2D != nullptr && h->isCompressedTexCrcEnabled != nullptr &&
                h->isCompressedTexCrcEnabled())
                h->onCompressedTexImage2D(c, target, level, internal, w, hgt, border, static_cast<int>(dataBytes),
                                          pixels);
            return true;
        }
        case RENDER_OP_COMPRESSED_TEX_SUB_IMAGE_2D: {
            const unsigned target = f[0], format = f[6];
            const int level = i32(1);
            const int64_t x = i32(2), y = i32(3), w = i32(4), hgt = i32(5);
            if (target != kTexture2D) return glError(c, kInvalidEnum, opcode), true;
            Texture* t = boundTexture(c);
            if (t == nullptr || level < 0 || level >= static_cast<int>(t->levels.size()) ||
                !t->levels[level].compressed || t->levels[level].internalFormat != format)
                return glError(c, kInvalidOperation, opcode), true;
            const Level& l = t->levels[level];
            if (x < 0 || y < 0 || w < 0 || hgt < 0 || x + w > l.width || y + hgt > l.height || dataBytes == 0 ||
                dataBytes > l.bytes.size())
                return glError(c, kInvalidValue, opcode), true;
            // The blocks' layout is the format's business: the level keeps its bytes.
            if (h != nullptr && h->onCompressedTexSubImage2D != nullptr && h->isCompressedTexCrcEnabled != nullptr &&
                h->isCompressedTexCrcEnabled())
                h->onCompressedTexSubImage2D(c, target, level, i32(2), i32(3), i32(4), i32(5), format,
                                             static_cast<int>(dataBytes), pixels);
            return true;
        }
        case RENDER_OP_BIND_BUFFER: {
            if (f[0] != kArrayBuffer && f[0] != kElementArrayBuffer) return glError(c, kInvalidEnum, opcode), true;
            if (f[1] != 0) c->buffers.try_emplace(f[1]);
            (f[0] == kArrayBuffer ? c->arrayBuffer : c->elementBuffer) = f[1];
            return true;
        }
        case RENDER_OP_BUFFER_DATA: {
            if (f[0] != kArrayBuffer && f[0] != kElementArrayBuffer) return glError(c, kInvalidEnum, opcode), true;
            const unsigned name = f[0] == kArrayBuffer ? c->arrayBuffer : c->elementBuffer;
            if (name == 0) return glError(c, kInvalidOperation, opcode), true;
            // Data is optional, but when present it must have the size named in the command.
            // Without it the buffer is filled with zeros.
            if (f[1] > kRenderMaxStaged || (dataBytes != 0 && dataBytes != f[1]))
                return glError(c, kInvalidValue, opcode), true;
            Buffer& b = c->buffers[name];
            try {
                if (pixels != nullptr)
                    b.data = std::move(data);
                else
                    b.data.assign(f[1], 0);
            } catch (const std::bad_alloc&) {
                // Left empty, so that attribsHold and the index check refuse draws from this
                // buffer.
                b.data.clear();
                return glError(c, kOutOfMemory, opcode), true;
            }
            b.usage = f[2];
            return true;
        }
        case RENDER_OP_BUFFER_SUB_DATA: {
            if (f[0] != kArrayBuffer && f[0] != kElementArrayBuffer) return glError(c, kInvalidEnum, opcode), true;
            const unsigned name = f[0] == kArrayBuffer ? c->arrayBuffer : c->elementBuffer;
            if (name == 0) return glError(c, kInvalidOperation, opcode), true;
            Buffer& b = c->buffers[name];
            // Summed in 64 bits: an offset near 4 GB plus the data would wrap in 32 and pass the
            // test.
            if (static_cast<uint64_t>(f[1]) + dataBytes > b.data.size()) return glError(c, kInvalidValue, opcode), true;
            if (pixels != nullptr) std::memcpy(b.data.data() + f[1], pixels, dataBytes);
            return true;
        }
        case RENDER_OP_DELETE_BUFFER:
            if (f[0] == 0 || c->buffers.erase(f[0]) == 0) return true;
            if (c->arrayBuffer == f[0]) c->arrayBuffer = 0;
            if (c->elementBuffer == f[0]) c->elementBuffer = 0;
            // An attribute that is still enabled now points at name 0, so draws fail as invalid
            // operations until it gets a new pointer or is disabled.
            for (Attrib& a : c->attribs)
                if (a.buffer == f[0]) a.buffer = 0;
            return true;
        case RENDER_OP_VERTEX_ATTRIB_POINTER: {
            const int size = i32(1), stride = i32(4);
            if (f[0] >= kRenderVertexAttribs || size < 1 || size > 4 || stride < 0 || stride > 2048)
                return glError(c, kInvalidValue, opcode), true;
            if (typeBytes(f[2]) == 0) return glError(c, kInvalidEnum, opcode), true;
            if (c->arrayBuffer == 0) return glError(c, kInvalidOperation, opcode), true;
            Attrib& a = c->attribs[f[0]];
            a.size = size;
            a.type = f[2];
            a.normalized = f[3] != 0;
            a.stride = stride;
            a.offset = f[5];
            // The attribute keeps the buffer bound at this moment, as in GL: binding another array
            // buffer later does not change where it reads.
            a.buffer = c->arrayBuffer;
            return true;
        }
        case RENDER_OP_ENABLE_VERTEX_ATTRIB:
        case RENDER_OP_DISABLE_VERTEX_ATTRIB:
            if (f[0] >= kRenderVertexAttribs) return glError(c, kInvalidValue, opcode), true;
            c->attribs[f[0]].enabled = opcode == RENDER_OP_ENABLE_VERTEX_ATTRIB;
            return true;
        case RENDER_OP_ENABLE:
        case RENDER_OP_DISABLE:
            if (f[0] != kBlend) return glError(c, kInvalidEnum, opcode), true;
            c->blend = opcode == RENDER_OP_ENABLE;
            return true;
        case RENDER_OP_CLEAR: {
            uint32_t colour;
            std::memcpy(&colour, payload, 4);
            device_.clear(colour);
            return true;
        }
        case RENDER_OP_DRAW_ARRAYS: {
            const unsigned mode = f[0];
            // Widened to 64 bits so that first + n - 1 cannot overflow.
            const int64_t first = i32(1), n = i32(2);
            if (mode > 6) return glError(c, kInvalidEnum, opcode), true;
            if (first < 0 || n < 0) return glError(c, kInvalidValue, opcode), true;
            if (n == 0) return true;
            // Testing the last vertex is enough for the whole range, and it has to happen before
            // the draw, because fetch reads without a bound.
            if (!attribsHold(*c, first + n - 1)) return glError(c, kInvalidOperation, opcode), true;
            if (h != nullptr && h->onDrawArrays != nullptr) h->onDrawArrays(c, mode, i32(1), i32(2));
            IndexSource idx;
            idx.first = first;
            drawVertices(device_, *c, mode, idx, n);
            return true;
        }
        case RENDER_OP_DRAW_ELEMENTS:
        case RENDER_OP_DRAW_ELEMENTS_BASE_VERTEX: {
            const unsigned mode = f[0], type = f[2];
            const int64_t n = i32(1), base = opcode == RENDER_OP_DRAW_ELEMENTS ? 0 : i32(4);
            const uint32_t offset = f[3];
            const int isz = type == kUnsignedByte ? 1 : type == kUnsignedShort ? 2 : type == kUnsignedInt ? 4 : 0;
            if (mode > 6 || isz == 0) return glError(c, kInvalidEnum, opcode), true;
            if (n < 0) return glError(c, kInvalidValue, opcode), true;
            auto eb = c->buffers.find(c->elementBuffer);
            if (c->elementBuffer == 0 || eb == c->buffers.end()) return glError(c, kInvalidOperation, opcode), true;
            // The indices must lie inside the element buffer: 6 of 2 bytes at offset 12 need 24
            // bytes. IndexSource reads them without a check of its own.
            if (static_cast<uint64_t>(offset) + static_cast<uint64_t>(n) * isz > eb->second.data.size())
                return glError(c, kInvalidOperation, opcode), true;
            if (n == 0) return true;
            IndexSource idx;
            idx.elements = eb->second.data.data() + offset;
            idx.size = isz;
            idx.base = base;
            int64_t maxIndex = 0;
            // Goes through all indices once, because a single high one would read beyond a vertex
            // buffer. Knowing the highest, one attribsHold call covers the draw.
            for (int64_t k = 0; k < n; ++k) {
                const int64_t v = idx.at(k);
                // A negative base vertex can push an index below 0, which would read in front of
                // the buffer.
                if (v < 0) return glError(c, kInvalidOperation, opcode), true;
                maxIndex = std::max(maxIndex, v);
            }
            if (!attribsHold(*c, maxIndex)) return glError(c, kInvalidOperation, opcode), true;
            // GL passes the offset into the bound element buffer in the form of a pointer, and the
            // hooks expect that form. It is not an address to read from.
            const void* indices = reinterpret_cast<const void*>(static_cast<uintptr_t>(offset));
            if (opcode == RENDER_OP_DRAW_ELEMENTS) {
                if (h != nullptr && h->onDrawElements != nullptr) h->onDrawElements(c, mode, i32(1), type, indices);
            } else if (h != nullptr && h->onDrawElementsBaseVertex != nullptr) {
                h->onDrawElementsBaseVertex(c, mode, i32(1), type, indices, i32(4));
            }
            drawVertices(device_, *c, mode, idx, n);
            return true;
        }
        case RENDER_OP_FRAME_END:
            if (c != nullptr) {
                // The hooks run before the frame is presented and without the frame mutex, so they
                // may still copy or inspect the finished picture.
                if (h != nullptr && h->onFrameEnd != nullptr) h->onFrameEnd(c);
                if (tx != nullptr && tx->onFrameEnd != nullptr) tx->onFrameEnd(c);
            }
            device_.endFrame();
            return true;
        default: return false;
    }
}

// A string field at `at` of a command's payload (length with its NUL, bytes,
// padding to 4) that fills the payload exactly; false when malformed.
bool stringField(const uint8_t* payload, uint32_t payloadBytes, uint32_t at, uint32_t maxBytes, std::string* out) {
    if (payloadBytes < at + 4) return false;
    uint32_t n;
    std::memcpy(&n, payload + at, 4);
    // The bound on n is tested first, which keeps n + 3 from wrapping. A string of 6 bytes at
    // offset 8 needs a payload of 8 + 4 + 8 = 20 bytes.
    if (n == 0 || n > maxBytes + 1 || payloadBytes != at + 4 + (n + 3) / 4 * 4) return false;
    const char* text = reinterpret_cast<const char*>(payload + at + 4);
    if (text[n - 1] != '\0' || std::memchr(text, '\0', n - 1) != nullptr) return false;
    out->assign(text, n - 1);
    return true;
}

// The counterpart of run for the program commands, with the same meaning of its result. A uniform
// holds program, component count, four values and, at byte 24, its name; a block holds program,
// byte count and, at byte 8, its name, with its contents staged.
bool Stream::runProgram(uint32_t opcode, const uint8_t* payload, uint32_t payloadBytes) {
    uint32_t f[6] = {};
    // Copies at most six words and leaves the rest zero, so a short payload is not read past its
    // end. The fields are used once the length checks below have passed.
    std::memcpy(f, payload, std::min<uint32_t>(payloadBytes, sizeof f));
    std::string name;
    uint64_t dataBytes = 0;
    if (opcode == RENDER_OP_USE_PROGRAM) {
        if (payloadBytes != 4) return false;
    } else if (opcode == RENDER_OP_UNIFORM) {
        if (!stringField(payload, payloadBytes, 24, kRenderMaxUniformName, &name) || f[1] < 1 || f[1] > 4) return false;
    } else {
        if (!stringField(payload, payloadBytes, 8, kRenderMaxUniformName, &name)) return false;
        dataBytes = f[1];
    }
    if (dataBytes != staged_.size()) {
        RLOG(XLOG_LEVEL_E, "%s: command %u names %llu bytes, %zu staged", __func__, opcode,
             static_cast<unsigned long long>(dataBytes), staged_.size());
        return false;
    }
    std::vector<uint8_t> data;
    // Taken before the test for a context, so that a skipped command does not leave its bytes to
    // the next one.
    data.swap(staged_);
    Context* c = current_;
    if (c == nullptr) {
        RLOG(XLOG_LEVEL_W, "%s: command %u without a current context", __func__, opcode);
        return true;
    }
    try {
        if (opcode == RENDER_OP_USE_PROGRAM) {
            if (f[0] != 0) c->programs.try_emplace(f[0]);
            c->program = f[0];
            return true;
        }
        if (f[0] == 0) return glError(c, kInvalidValue, opcode), true;
        Program& p = c->programs[f[0]];
        if (opcode == RENDER_OP_UNIFORM) {
            // New uniforms are appended and existing ones changed in place. The order must not
            // change, because the position in this list is the location that glGetUniformLocation
            // gives out.
            auto it =
                std::find_if(p.uniforms.begin(), p.uniforms.end(), [&](const Uniform& u) { return u.name == name; });
            Uniform& u = it != p.uniforms.end() ? *it : p.uniforms.emplace_back();
            u.name = name;
            u.count = static_cast<int>(f[1]);
            // All four words are stored as sent, whatever the count; the readers take the first
            // `count` of them.
            std::memcpy(u.values, f + 2, sizeof u.values);
            return true;
        }
        std::vector<float>& block = p.blocks[name];
        // Rounded up to whole floats and filled with zeros to at least kRenderUniformBlockBytes.
        // uniformBlockData gives out a bare pointer without a size, so a reader can count on that
        // many bytes even if the stream sent 6.
        block.assign(std::max<size_t>((data.size() + 3) / 4, kRenderUniformBlockBytes / 4), 0.0f);
        if (!data.empty()) std::memcpy(block.data(), data.data(), data.size());
    } catch (const std::bad_alloc&) {
        return glError(c, kOutOfMemory, opcode), true;
    }
    return true;
}

// ---- Queries ----

const char* contextPackage(Device& d, void* handle) {
    // The text belongs to the context and is gone with it. An unknown handle gives null.
    Context* c = d.findContext(handle);
    return c == nullptr ? nullptr : c->package.c_str();
}

// Points `out` at the buffer's own bytes, not a copy, so the pointer lasts until the buffer is
// filled anew or deleted. An unknown or empty buffer gives null.
void bufferData(Device& d, void* handle, unsigned buffer, void** out) {
    if (out == nullptr) return;
    *out = nullptr;
    Context* c = d.findContext(handle);
    if (c == nullptr) return;
    auto it = c->buffers.find(buffer);
    if (it != c->buffers.end() && !it->second.data.empty()) *out = it->second.data.data();
}

// Names that are not listed, and unknown handles, leave `*out` as it was, so a caller should set
// it beforehand.
void integerv(Device& d, void* handle, unsigned pname, int* out) {
    Context* c = d.findContext(handle);
    if (c == nullptr || out == nullptr) return;
    switch (pname) {
        case 0x84E0: *out = static_cast<int>(kTexture0 + c->activeUnit); break;  // GL_ACTIVE_TEXTURE
        case 0x8B8D: *out = static_cast<int>(c->program); break;                 // GL_CURRENT_PROGRAM
        case 0x0D05: *out = c->packAlignment; break;                             // GL_PACK_ALIGNMENT
        case 0x8894: *out = static_cast<int>(c->arrayBuffer); break;             // GL_ARRAY_BUFFER_BINDING
        case 0x8895: *out = static_cast<int>(c->elementBuffer); break;           // GL_ELEMENT_ARRAY_BUFFER_BINDING
        case 0x8069: *out = static_cast<int>(c->bound2D[c->activeUnit]); break;  // GL_TEXTURE_BINDING_2D
        case 0x0D33: *out = kRenderMaxTextureSize; break;                        // GL_MAX_TEXTURE_SIZE
        case 0x8869: *out = kRenderVertexAttribs; break;                         // GL_MAX_VERTEX_ATTRIBS
        case 0x8872: *out = kRenderTextureUnits; break;                          // GL_MAX_TEXTURE_IMAGE_UNITS
        case kBlend: *out = c->blend ? 1 : 0; break;
        default: break;
    }
}

void texUnitIntegerv(Device& d, void* handle, unsigned pname, int* out, unsigned unit) {
    Context* c = d.findContext(handle);
    if (c == nullptr || out == nullptr || pname != 0x8069 || unit >= kRenderTextureUnits) return;
    *out = static_cast<int>(c->bound2D[unit]);
}

void vertexAttribiv(Device& d, void* handle, unsigned index, unsigned pname, int* out) {
    Context* c = d.findContext(handle);
    if (c == nullptr || out == nullptr || index >= kRenderVertexAttribs) return;
    const Attrib& a = c->attribs[index];
    switch (pname) {
        case 0x8622: *out = a.enabled ? 1 : 0; break;           // GL_VERTEX_ATTRIB_ARRAY_ENABLED
        case 0x8623: *out = a.size; break;                      // SIZE
        case 0x8624: *out = a.stride; break;                    // STRIDE
        case 0x8625: *out = static_cast<int>(a.type); break;    // TYPE
        case 0x886A: *out = a.normalized ? 1 : 0; break;        // NORMALIZED
        case 0x889F: *out = static_cast<int>(a.buffer); break;  // BUFFER_BINDING
        default: break;
    }
}

void vertexAttribPointerv(Device& d, void* handle, unsigned index, unsigned pname, void** out) {
    Context* c = d.findContext(handle);
    if (c == nullptr || out == nullptr || index >= kRenderVertexAttribs || pname != 0x8645) return;
    *out = reinterpret_cast<void*>(static_cast<uintptr_t>(c->attribs[index].offset));
}

void boundTexture2D(Device& d, void* handle, int* out) {
    Context* c = d.findContext(handle);
    if (c == nullptr || out == nullptr) return;
    *out = static_cast<int>(c->bound2D[c->activeUnit]);
}

// Looks the block up by name in the program in use. The pointer is to the stored block and may
// change when the stream sends that block again.
void uniformBlockData(Device& d, void* handle, const GrUniformBlockRef* block, void** out) {
    if (out == nullptr) return;
    *out = nullptr;
    Context* c = d.findContext(handle);
    if (c == nullptr || block == nullptr || block->name == nullptr) return;
    auto p = c->programs.find(c->program);
    if (p == c->programs.end()) return;
    auto b = p->second.blocks.find(block->name);
    if (b != p->second.blocks.end()) *out = b->second.data();
}

namespace {

// The API's entries are plain functions with no room for a device, so the one they serve is kept
// here, for the whole process.
std::atomic<Device*> g_bound{nullptr};

}  // namespace

// Binding another device redirects every table filled before, since they share `g_bound`. With a
// null device the entries stay callable: the pointer queries give null and the integer ones leave
// their output alone. A null `api` changes just the device.
void bindApi(GrApi* api, Device* device) {
    g_bound = device;
    if (api == nullptr) return;
    api->getContextPackage = [](void* c) -> const char* {
        Device* d = g_bound;
        return d != nullptr ? contextPackage(*d, c) : nullptr;
    };
    api->getBufferData = [](void* c, unsigned b, void** out) {
        if (Device* d = g_bound; d != nullptr)
            bufferData(*d, c, b, out);
        else if (out != nullptr)
            *out = nullptr;
    };
    api->getIntegerv = [](void* c, unsigned p, int* out) {
        if (Device* d = g_bound; d != nullptr) integerv(*d, c, p, out);
    };
    api->getTexUnitIntegerv = [](void* c, unsigned p, int* out, unsigned unit) {
        if (Device* d = g_bound; d != nullptr) texUnitIntegerv(*d, c, p, out, unit);
    };
    api->getVertexAttribiv = [](void* c, unsigned i, unsigned p, int* out) {
        if (Device* d = g_bound; d != nullptr) vertexAttribiv(*d, c, i, p, out);
    };
    api->getVertexAttribPointerv = [](void* c, unsigned i, unsigned p, void** out) {
        if (Device* d = g_bound; d != nullptr) vertexAttribPointerv(*d, c, i, p, out);
    };
    api->getUniformBlockData = [](void* c, unsigned, const GrUniformBlockRef* b, void** out) {
        if (Device* d = g_bound; d != nullptr)
            uniformBlockData(*d, c, b, out);
        else if (out != nullptr)
            *out = nullptr;
    };
    api->getBoundTexture2D = [](void* c, int* out) {
        if (Device* d = g_bound; d != nullptr) boundTexture2D(*d, c, out);
    };
}

// ---- GL entries for the hooks ----

namespace {

// Writes the level in its own format and type, or level 0 of any uncompressed texture as RGBA
// bytes. Any other request leaves `pixels` untouched and raises no error.
void glGetTexImage(unsigned target, int level, unsigned format, unsigned type, void* pixels) {
    Context* c = tl_current;
    if (c == nullptr || target != kTexture2D || pixels == nullptr) return;
    Texture* t = boundTexture(c);
    if (t == nullptr || level < 0 || level >= static_cast<int>(t->levels.size())) return;
    const Level& l = t->levels[level];
    if (l.compressed || l.width == 0) return;
    // Rows go out at the pack alignment, as GL writes them.
    const size_t align = static_cast<size_t>(c->packAlignment);
    uint8_t* out = static_cast<uint8_t*>(pixels);
    if (l.format == format && l.type == type) {
        const size_t row = static_cast<size_t>(l.width) * l.pixelSize;
        // Rounded up to the pack alignment: 5 RGB texels are 15 bytes, so with alignment 4 each
        // row starts 16 bytes after the last.
        const size_t pitch = (row + align - 1) / align * align;
        for (int y = 0; y < l.height; ++y) std::memcpy(out + pitch * y, l.bytes.data() + row * y, row);
    } else if (level == 0 && format == kRgba && type == kUnsignedByte) {
        const size_t w = static_cast<size_t>(l.width);
        const size_t pitch = (w * 4 + align - 1) / align * align;
        std::vector<uint32_t> row(w);
        for (int y = 0; y < l.height; ++y) {
            // The sampling copy has blue in the low byte. The swap goes through a row of its own
            // because the caller's memory need not be aligned for 32-bit writes.
            swapRedBlue(t->texels.data() + w * y, row.data(), w);
            std::memcpy(out + pitch * y, row.data(), w * 4);
        }
    }
}

void glActiveTexture(unsigned texture) {
    if (tl_current != nullptr && texture >= kTexture0 && texture < kTexture0 + kRenderTextureUnits)
        tl_current->activeUnit = texture - kTexture0;
}

void glGetTexLevelParameteriv(unsigned target, int level, unsigned pname, int* params) {
    Context* c = tl_current;
    if (c == nullptr || target != kTexture2D || params == nullptr) return;
    Texture* t = boundTexture(c);
    if (t == nullptr || level < 0 || level >= static_cast<int>(t->levels.size())) return;
    const Level& l = t->levels[level];
    if (pname == 0x1000)
        *params = l.width;
    else if (pname == 0x1001)
        *params = l.height;
    else if (pname == 0x1003)
        *params = static_cast<int>(l.internalFormat);
}

// A location is the index into the program's uniform list. A negative or too high one, or an
// unknown program, gives null, and the getters then write nothing.
const Uniform* uniformAt(unsigned program, int location) {
    Context* c = tl_current;
    if (c == nullptr || location < 0) return nullptr;
    auto p = c->programs.find(program);
    if (p == c->programs.end() || static_cast<size_t>(location) >= p->second.uniforms.size()) return nullptr;
    return &p->second.uniforms[static_cast<size_t>(location)];
}

int glGetUniformLocation(unsigned program, const char* name) {
    Context* c = tl_current;
    if (c == nullptr || name == nullptr) return -1;
    auto p = c->programs.find(program);
    if (p == c->programs.end()) return -1;
    for (size_t k = 0; k < p->second.uniforms.size(); ++k)
        if (p->second.uniforms[k].name == name) return static_cast<int>(k);
    return -1;
}
void glGetUniformfv(unsigned program, int location, float* params) {
    // Copies the stored 32-bit words as they are, and the integer getter does the same with no
    // conversion: an int uniform read here gives its bits, not its value as a float. The count was
    // held to 1..4 when the uniform was set.
    if (const Uniform* u = uniformAt(program, location); u != nullptr && params != nullptr)
        std::memcpy(params, u->values, 4 * static_cast<size_t>(u->count));
}
void glGetUniformiv(unsigned program, int location, int* params) {
    if (const Uniform* u = uniformAt(program, location); u != nullptr && params != nullptr)
        std::memcpy(params, u->values, 4 * static_cast<size_t>(u->count));
}

// Changes the context's real binding but calls no hook, so a hook can use it without being entered
// again. It has to restore the former binding, or the stream's next texture commands reach the
// wrong texture; the same goes for the active unit.
void glBindTexture(unsigned target, unsigned texture) {
    Context* c = tl_current;
    if (c == nullptr || target != kTexture2D) return;
    if (texture != 0) c->textures.try_emplace(texture);
    c->bound2D[c->activeUnit] = texture;
}

// A hook's write takes the same path as the stream's, so the sampling copy follows and a failure
// is stored as the context's error. The byte count is worked out here, so the caller must supply w
// * h tightly packed texels.
void glTexSubImage2D(unsigned target, int level, int x, int y, int w, int h, unsigned format, unsigned type,
                     const void* pixels) {
    Context* c = tl_current;
    if (c == nullptr || target != kTexture2D) return;
    Texture* t = boundTexture(c);
    const int ps = pixelSize(format, type);
    if (t == nullptr || ps == 0 || w < 0 || h < 0) return;
    const uint64_t bytes = static_cast<uint64_t>(w) * static_cast<uint64_t>(h) * ps;
    if (unsigned e = writeSubImage(*t, level, x, y, w, h, format, type, static_cast<const uint8_t*>(pixels), bytes))
        glError(c, e, RENDER_OP_TEX_SUB_IMAGE_2D);
}

// The entries stand in the order of GrGlFuncs' members. The null one has no implementation here,
// so a user of the table has to test it before calling.
GrGlFuncs g_gl = {
    glGetTexImage, glActiveTexture, glGetTexLevelParameteriv, glGetUniformLocation, glGetUniformfv, glGetUniformiv,
    nullptr,       glBindTexture,   glTexSubImage2D};

}  // namespace

GrGlFuncs* glFuncs() { return &g_gl; }

}  // namespace rdr
