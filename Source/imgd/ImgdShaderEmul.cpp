// The few vertex-shader steps with which each supported game turns a vertex
// position into clip space, repeated on the host from the uniforms of the
// game's current program. Every failure gives (0, 0, 0, 1), the screen centre.
#include <cstdio>
#include <cstring>

#include "gr/Gr.h"
#include "imgd/Imgd.h"
#include "imgd/ImgdContext.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_IMGD;
constexpr unsigned kCurrentProgram = 0x8B8D;
constexpr unsigned kUniformBufferBinding = 0x8A28;

// The result stays 0 when the renderer's table has no integer getter; the uniform lookups that
// follow then ask about program 0.
unsigned currentProgram(ImgdContext* context) {
    int program = 0;
    if (GrApi* api = grGetApi(); api->getIntegerv != nullptr)
        api->getIntegerv(context->handle, kCurrentProgram, &program);
    return static_cast<unsigned>(program);
}

// Element i of an array uniform, or the literal name when i < 0.
int location(unsigned program, const char* name, int i) {
    // Room for 127 characters and the terminator; snprintf cuts a longer name, and the cut name
    // would be looked up. "VCB0" with i = 2 becomes "VCB0[2]".
    char buffer[128] = {};
    if (i >= 0)
        std::snprintf(buffer, sizeof buffer, "%s[%d]", name, i);
    else
        std::snprintf(buffer, sizeof buffer, "%s", name);
    return imgdGetUniformLocation(program, buffer);
}

// Callers rule out a location of -1 first. The zeros are what comes back if the query writes
// nothing.
ImgdVec4 readVec4(unsigned program, int loc) {
    float v[4] = {0, 0, 0, 0};
    imgdGetUniformfv(program, loc, v);
    return {v[0], v[1], v[2], v[3]};
}

// 16 floats of a uniform block from float `offset` on; false when the renderer
// has no data for it.
bool readBlock(ImgdContext* context, const char* name, int index, int offset, ImgdVec4* rows) {
    GrApi* api = grGetApi();
    if (api->getUniformBlockData == nullptr) return false;
    const GrUniformBlockRef ref{name, index};
    void* data = nullptr;
    // ref is a local passed by address, so it is valid only for the length of this call.
    api->getUniformBlockData(context->handle, kUniformBufferBinding, &ref, &data);
    // data starts as null, so a call that leaves it alone also counts as no data; rows is then
    // untouched.
    if (data == nullptr) return false;
    float f[16];
    // offset counts floats, not bytes, because it is added after the cast. Offset 76 copies floats
    // 76 to 91, so the block must hold at least 92 floats (368 bytes); its size is not checked
    // here.
    std::memcpy(f, static_cast<const float*>(data) + offset, sizeof f);
    for (int i = 0; i < 4; ++i) rows[i] = ImgdVec4(f[4 * i], f[4 * i + 1], f[4 * i + 2], f[4 * i + 3]);
    return true;
}

// ((A1·y + A0·x) + A2·z) + A3, then through B with world.w.
ImgdVec4 objectToClip(const ImgdVec4* a, const ImgdVec4* b, const ImgdVec4& p) {
    // The elements of a are used as matrix columns, with a[3] as the translation. p.w is not read:
    // the point counts as having w = 1. With unit axes and a[3] = (2, 0, 0, 1), the point (1, 1,
    // 0) becomes (3, 1, 0, 1).
    const ImgdVec4 world = ((a[1] * p.y + a[0] * p.x) + a[2] * p.z) + a[3];
    return ((b[1] * world.y + b[0] * world.x) + b[2] * world.z) + b[3] * world.w;
}

// The packed "vu_h" form of the two Pubg-like engines.
ImgdVec4 packedResult(const ImgdVec4& v, float scaleY) {
    // Flips y as well as scaling it: v.y = 0.25 with scaleY = 2 gives -0.5.
    const float y = -(scaleY * v.y);
    // Maps a depth in 0..w to -w..w: with w = 1, z = 0.25 becomes -0.5 and z = 1 stays 1. The
    // arithmetic runs in double and is rounded to float once, at the end.
    const float z = static_cast<float>(2.0 * static_cast<double>(v.z) - static_cast<double>(v.w));
    return {v.x, y, z, v.w};
}

struct PositionEntry {
    const char* package;
    ImgdPositionFn fn;
};

// Searched from the top, so the first matching name wins. A new game needs a row here and a
// function that repeats its shader's position steps.
constexpr PositionEntry kPositionTable[] = {
    {"com.dts.freefireth", imgdNormalizedScreenPositionGroupA},
    {"com.dts.freefiremax", imgdNormalizedScreenPositionGroupA},
    {"com.pixonic.wwr", imgdNormalizedScreenPositionWarRobots},
    {"com.axlebolt.standoff2", imgdNormalizedScreenPositionGroupA},
    {"com.kitkagames.fallbuddies", imgdNormalizedScreenPositionGroupA},
    {"jp.pokemon.pokemonunite", imgdNormalizedScreenPositionGroupA},
    {"com.activision.callofduty.shooter", imgdNormalizedScreenPositionGroupA},
    {"com.tencent.tmgp.kr.codm", imgdNormalizedScreenPositionGroupA},
    {"com.garena.game.codm", imgdNormalizedScreenPositionGroupA},
    {"com.vng.codmvn", imgdNormalizedScreenPositionGroupA},
    {"com.HoYoverse.hkrpgoversea", imgdNormalizedScreenPositionGroupA},
    {"com.roblox.client", imgdNormalizedScreenPositionRoblox},
    {"com.tencent.ig", imgdNormalizedScreenPositionPubg},
    {"com.pubg.imobile", imgdNormalizedScreenPositionPubg},
    {"com.ea.gp.apexlegendsmobilefps", imgdNormalizedScreenPositionPubg},
    {"com.garena.game.lmjx", imgdNormalizedScreenPositionUndawn},
    {"com.tencent.cosg", imgdNormalizedScreenPositionUndawn},
    {"com.tencent.cosjp", imgdNormalizedScreenPositionUndawn},
    {"com.tencent.cosna", imgdNormalizedScreenPositionUndawn},
    {"com.supercell.brawlstars", imgdNormalizedScreenPositionBrawlStars},
};

}  // namespace

// A null result covers both a null package and one that is not in the table, so callers must test
// it before calling through it.
ImgdPositionFn imgdFindPositionFn(const char* package) {
    if (package == nullptr) return nullptr;
    for (const PositionEntry& e : kPositionTable)
        if (xstrCaseCmp(package, e.package) == 0) return e.fn;
    return nullptr;
}

// Takes both matrices from plain uniforms, or both from uniform blocks, never one from each. *out
// is reset before *p is read, so out and p must be different objects; this holds for every
// position function here.
ImgdVec4* imgdNormalizedScreenPositionGroupA(ImgdVec4* out, ImgdContext* context, const ImgdVec4* p) {
    *out = ImgdVec4();
    static const char* const kNames[2] = {"hlslcc_mtx4x4unity_ObjectToWorld", "hlslcc_mtx4x4unity_MatrixVP"};
    ImgdVec4 m[2][4];
    bool fromBlocks = false;
    for (int n = 0; n < 2 && !fromBlocks; ++n) {
        for (int i = 0; i < 4; ++i) {
            const unsigned program = currentProgram(context);
            const int loc = location(program, kNames[n], i);
            if (loc == -1) {
                // One missing element is enough to switch to the blocks. The break leaves only the
                // inner loop; the flag in the outer condition stops the other matrix from being
                // looked up.
                fromBlocks = true;
                break;
            }
            m[n][i] = readVec4(program, loc);
        }
    }
    // The block reads overwrite whatever the loop had already stored in m. The view-projection
    // matrix starts at float 76 of its block, the object matrix at float 0. If either block has no
    // data, out keeps the screen centre.
    if (fromBlocks &&
        (!readBlock(context, "UnityPerDraw", 2, 0, m[0]) || !readBlock(context, "UnityPerFrame", 1, 76, m[1])))
        return out;
    *out = objectToClip(m[0], m[1], *p);
    return out;
}

// Mixes the two sources: the view-projection matrix must come from uniforms and the object matrix
// from a block, with no fallback for either.
ImgdVec4* imgdNormalizedScreenPositionWarRobots(ImgdVec4* out, ImgdContext* context, const ImgdVec4* p) {
    *out = ImgdVec4();
    const unsigned program = currentProgram(context);
    ImgdVec4 a[4], b[4];
    for (int i = 0; i < 4; ++i) {
        const int loc = location(program, "hlslcc_mtx4x4unity_MatrixVP", i);
        if (loc == -1) {
            XLOGE(kLogModule, "imgdGetUniformLocation returning -1");
            return out;
        }
        b[i] = readVec4(program, loc);
    }
    // Uses block index 1 for "UnityPerDraw", where the group A function passes 2 for the same
    // name. A missing block returns the centre without a log line.
    if (!readBlock(context, "UnityPerDraw", 1, 0, a)) return out;
    *out = objectToClip(a, b, *p);
    return out;
}

// Needs no program lookup: a single matrix from one block takes the point to clip space in one
// multiplication.
ImgdVec4* imgdNormalizedScreenPositionBrawlStars(ImgdVec4* out, ImgdContext* context, const ImgdVec4* p) {
    *out = ImgdVec4();
    ImgdVec4 cols[4];
    if (!readBlock(context, "ObjectUniformsBlock", 0, 0, cols)) return out;
    ImgdMat4 m;
    for (int k = 0; k < 4; ++k) {
        // Keeps the 16 floats in their block order, so cols[2][1] lands in m.m[9].
        for (int j = 0; j < 4; ++j) m.m[4 * k + j] = cols[k][j];
        XLOGD(kLogModule, "%f, %f, %f, %f\n", m.m[4 * k], m.m[4 * k + 1], m.m[4 * k + 2], m.m[4 * k + 3]);
    }
    *out = m.mul(*p);
    return out;
}

ImgdVec4* imgdNormalizedScreenPositionRoblox(ImgdVec4* out, ImgdContext* context, const ImgdVec4* p) {
    *out = ImgdVec4();
    const unsigned program = currentProgram(context);
    // The name already carries its index, so -1 makes location() use it as it stands.
    const int cLoc = location(program, "VCB2[0]", -1);
    if (cLoc == -1) {
        XLOGE(kLogModule, "prog = %d uniform location of VCB2[0] is = %d", static_cast<int>(program), -1);
        return out;
    }
    const ImgdVec4 c = readVec4(program, cLoc);
    XLOGD(kLogModule, "VCB2[0] value %f %f %f %f", c.x, c.y, c.z, c.w);
    ImgdVec4 r[4];
    for (int i = 0; i < 4; ++i) {
        const int loc = location(program, "VCB0", i);
        if (loc == -1) {
            char name[128] = {};
            std::snprintf(name, sizeof name, "%s[%d]", "VCB0", i);
            XLOGE(kLogModule, "prog = %d uniform location of %s is = %d", static_cast<int>(program), name, -1);
            return out;
        }
        r[i] = readVec4(program, loc);
        XLOGD(kLogModule, "VCB0[%d] value %f %f %f %f", i, r[i].x, r[i].y, r[i].z, r[i].w);
    }
    // The four VCB0 elements are used as matrix rows here, unlike the columns in objectToClip.
    const ImgdVec4 v = ImgdMat4::fromRows(r[0], r[1], r[2], r[3]).mulDouble(*p);
    *out = ImgdVec4(v.x, v.y, v.z - c.x, v.w);
    return out;
}

namespace {

// Reads the four "vu_h" elements named by `which` into h[which[k]]; false at a
// missing one (after the error line when `logMissing`).
bool readPacked(unsigned program, const int (&which)[4], ImgdVec4* h, bool logMissing) {
    // h is indexed by the uniform's own number, not by the position in the list, so it needs room
    // for the highest one: five elements for index 4. Elements not listed keep their default
    // value.
    for (int k : which) {
        char name[128] = {};
        std::snprintf(name, sizeof name, "vu_h[%d]", k);
        const int loc = location(program, name, -1);
        if (loc == -1) {
            if (logMissing)
                XLOGE(kLogModule, "getting -1 uniformLocation for prog = %d and uniform = %s",
                      static_cast<int>(program), name);
            // h may be partly filled at this point; both callers drop it and return the centre.
            return false;
        }
        h[k] = readVec4(program, loc);
    }
    return true;
}

}  // namespace

// Element 2 is not read and p->z plays no part, so the point is treated as flat. A missing element
// returns the centre silently.
ImgdVec4* imgdNormalizedScreenPositionPubg(ImgdVec4* out, ImgdContext* context, const ImgdVec4* p) {
    *out = ImgdVec4();
    ImgdVec4 h[5];
    if (!readPacked(currentProgram(context), {0, 1, 3, 4}, h, false)) return out;
    // h[0] and h[1] are the x and y axes and h[3] the offset; h[4].x supplies the y scale below.
    const ImgdVec4 v = h[3] + (h[1] * p->y + h[0] * p->x);
    *out = packedResult(v, h[4].x);
    return out;
}

// Same calculation as the Pubg function with the elements placed differently, and a missing
// element is logged.
ImgdVec4* imgdNormalizedScreenPositionUndawn(ImgdVec4* out, ImgdContext* context, const ImgdVec4* p) {
    *out = ImgdVec4();
    ImgdVec4 h[5];
    if (!readPacked(currentProgram(context), {0, 1, 2, 4}, h, true)) return out;
    // Here h[1] and h[2] are the axes, h[4] the offset and h[0].x the y scale.
    const ImgdVec4 v = h[4] + (h[2] * p->y + h[1] * p->x);
    *out = packedResult(v, h[0].x);
    return out;
}
