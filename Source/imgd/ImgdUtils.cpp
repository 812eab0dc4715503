/*
 * Turns the numeric format and type codes of texture and vertex data into byte sizes. A pixel's
 * size is settled in two stages: packed types have a fixed size whatever the format, and other
 * types select a table in which the format is looked up. The size of a single type code comes from
 * a separate switch that shares nothing with those tables. Both lookups are stateless, and both
 * log an unknown code and return 0, so callers must treat 0 as "size not known".
 */
#include "imgd/ImgdUtils.h"

#include <cstddef>

#include "xpl/Xlog.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_IMGD;

struct FormatSize {
    unsigned format;
    int bytes;
};

// Formats known for one component type; the number tells the branch apart in the log.
struct TypeTable {
    unsigned type;
    int branch;
    const FormatSize* formats;
    size_t count;
};

// Sizes are bytes per whole pixel, not per component. The same format can appear in several tables
// with different sizes: 0x8D99 is 4 here, 8 in kShort and 16 in kInt.
constexpr FormatSize kByte[] = {
    {0x1903, 1}, {0x8229, 1}, {0x8231, 1}, {0x8D94, 1}, {0x8F94, 1},  //
    {0x8227, 2}, {0x8228, 2}, {0x822B, 2}, {0x8237, 2}, {0x8F95, 2},  //
    {0x1907, 3}, {0x8051, 3}, {0x8D8F, 3}, {0x8D98, 3}, {0x8F96, 3},  //
    {0x1908, 4}, {0x8058, 4}, {0x8D8E, 4}, {0x8D99, 4}, {0x8F97, 4},
};
constexpr FormatSize kUnsignedByte[] = {
    {0x1903, 1}, {0x1906, 1}, {0x1909, 1}, {0x803C, 1}, {0x8040, 1}, {0x8229, 1}, {0x8232, 1},
    {0x8D94, 1}, {0x190A, 2}, {0x8045, 2}, {0x8227, 2}, {0x8228, 2}, {0x822B, 2}, {0x8238, 2},  //
    {0x1907, 3}, {0x8051, 3}, {0x8C41, 3}, {0x8D7D, 3}, {0x8D98, 3},                            //
    {0x1908, 4}, {0x8058, 4}, {0x80E1, 4}, {0x8C43, 4}, {0x8D7C, 4}, {0x8D99, 4}, {0x93A1, 4},
};
constexpr FormatSize kShort[] = {
    {0x8233, 2}, {0x8D94, 2}, {0x8228, 4}, {0x8239, 4}, {0x8D89, 6}, {0x8D98, 6}, {0x8D88, 8}, {0x8D99, 8},
};
constexpr FormatSize kUnsignedShort[] = {
    {0x1902, 2}, {0x81A5, 2}, {0x8234, 2}, {0x8D94, 2}, {0x8228, 4},
    {0x823A, 4}, {0x8D77, 6}, {0x8D98, 6}, {0x8D76, 8}, {0x8D99, 8},
};
constexpr FormatSize kInt[] = {
    {0x8235, 4}, {0x8D94, 4}, {0x8228, 8}, {0x823B, 8}, {0x8D83, 12}, {0x8D98, 12}, {0x8D82, 16}, {0x8D99, 16},
};
constexpr FormatSize kUnsignedInt[] = {
    {0x1902, 4}, {0x81A5, 4}, {0x81A6, 4},  {0x81A7, 4},  {0x8236, 4},  {0x8D94, 4},
    {0x8228, 8}, {0x823C, 8}, {0x8D71, 12}, {0x8D98, 12}, {0x8D70, 16}, {0x8D99, 16},
};
constexpr FormatSize kFloat[] = {
    {0x1902, 4}, {0x1903, 4}, {0x1906, 4}, {0x1909, 4}, {0x822E, 4},  {0x8816, 4},  {0x8818, 4},  {0x8CAC, 4},
    {0x190A, 8}, {0x8227, 8}, {0x8230, 8}, {0x8819, 8}, {0x1907, 12}, {0x8815, 12}, {0x1908, 16}, {0x8814, 16},
};
constexpr FormatSize kHalfFloat[] = {
    {0x1903, 2}, {0x1906, 2}, {0x1909, 2}, {0x822D, 2}, {0x881C, 2}, {0x881E, 2}, {0x190A, 4},
    {0x8227, 4}, {0x822F, 4}, {0x881F, 4}, {0x1907, 6}, {0x881B, 6}, {0x1908, 8}, {0x881A, 8},
};

// Fills two fields of TypeTable at once, the pointer and the count. The argument must be the array
// itself, since sizeof on a pointer would give a wrong count.
#define TVX_TABLE(t) t, sizeof(t) / sizeof(t[0])
// Each type appears once, which lets the lookup stop at its first match. The last two types share
// one format table but keep their own branch numbers, 8 and 9.
constexpr TypeTable kTypes[] = {
    {0x1400, 1, TVX_TABLE(kByte)},          {0x1401, 2, TVX_TABLE(kUnsignedByte)}, {0x1402, 3, TVX_TABLE(kShort)},
    {0x1403, 4, TVX_TABLE(kUnsignedShort)}, {0x1404, 5, TVX_TABLE(kInt)},          {0x1405, 6, TVX_TABLE(kUnsignedInt)},
    {0x1406, 7, TVX_TABLE(kFloat)},         {0x140B, 8, TVX_TABLE(kHalfFloat)},    {0x8D61, 9, TVX_TABLE(kHalfFloat)},
};
#undef TVX_TABLE

// Packed types: the size does not depend on the format.
int packedSize(unsigned type) {
    // 0 means "not a packed type" and sends the caller on to the format tables; it is not an error
    // here.
    switch (type) {
        case 0x8033:
        case 0x8034:
        case 0x8363:
        case 0x8365:
        case 0x8366: return 2;
        case 0x8368:
        case 0x84FA:
        case 0x8C3B:
        case 0x8C3E: return 4;
        case 0x8DAD: return 8;
        default: return 0;
    }
}

}  // namespace

// Format 0x1908 with type 0x1401 is not packed, finds kUnsignedByte and gives 4; with type 0x1406
// it gives 16. With type 0x1403 the format is not listed, so it logs branch 4 and gives 0.
int imgdComputePixelSize(unsigned format, unsigned type) {
    if (int packed = packedSize(type); packed != 0) return packed;
    int branch = 0;  // no branch takes the type
    for (const TypeTable& t : kTypes) {
        if (t.type != type) continue;
        branch = t.branch;
        for (size_t i = 0; i < t.count; ++i)
            if (t.formats[i].format == format) return t.formats[i].bytes;
        break;
    }
    // Reached in two cases that the branch number separates: 0 for an unknown type, 1 to 9 for a
    // known type without this format.
    XLOGE(kLogModule, "%s:%d unknown format/type 0x%x 0x%x", __func__, branch, format, type);
    return 0;
}

// Takes a type code alone, including codes for multi-component types of up to 64 bytes. A new type
// needs its own case here even if the pixel tables already have it.
int imgdSizeof(unsigned type) {
    switch (type) {
        case 0x1400:
        case 0x1401: return 1;
        case 0x1402:
        case 0x1403:
        case 0x140B:
        case 0x8D61: return 2;
        case 0x1404:
        case 0x1405:
        case 0x1406:
        case 0x140C:
        case 0x8368:
        case 0x8D9F:
        case 0x8B56:
        case 0x8B5E:
        case 0x8B60: return 4;
        case 0x8B50:
        case 0x8B53:
        case 0x8B57: return 8;
        case 0x8B51:
        case 0x8B54:
        case 0x8B58: return 12;
        case 0x8B52:
        case 0x8B55:
        case 0x8B59:
        case 0x8B5A: return 16;
        case 0x8B5B: return 36;
        case 0x8B5C: return 64;
        default: break;
    }
    XLOGE(kLogModule, "%s: Unknown type %#x\n", "imgdSizeof", type);
    return 0;
}
