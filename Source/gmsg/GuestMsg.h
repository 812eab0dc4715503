// The bytes of every call between the player and the guest's agents on the
// "hcal" and "gcal" services: an 8-byte header (u32 id, u32 total length), then
// the arguments back to back with no padding. Integers and booleans take 4
// bytes (a boolean counts by its first byte), a string a u32 length L counting
// its NUL and then L bytes, an out-area (guest requests only) the u32 size of a
// place the host fills in the response area. One codec serves host and guest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// Words are little-endian whatever the host's order; neither side may be aligned.
inline void gmsgPutU32(void* at, uint32_t v) {
    const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                          static_cast<uint8_t>(v >> 24)};
    std::memcpy(at, b, sizeof b);
}
inline uint32_t gmsgGetU32(const void* at) {
    uint8_t b[4];
    std::memcpy(b, at, sizeof b);
    return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
}

enum GmsgKind : uint8_t { GMSG_INT, GMSG_BOOL, GMSG_STR, GMSG_OUT };

struct GuestMsgHeader {
    uint32_t id = 0;
    uint32_t length = 0;  // header included
};
inline constexpr size_t GMSG_HEADER_SIZE = 8;
inline constexpr int GMSG_MAX_ARGS = 10;

// One call's row: its id and the kinds of its arguments in wire order.
struct GmsgCall {
    uint32_t id = 0;
    const char* name = "";
    uint8_t argc = 0;
    GmsgKind kinds[GMSG_MAX_ARGS] = {};
};

// An argument to write. A string is sent up to its first NUL; an out-area
// sends `i` as its size.
struct GmsgArg {
    GmsgKind kind = GMSG_INT;
    int32_t i = 0;
    std::string_view s;
};
inline GmsgArg gmsgInt(int32_t v) { return {GMSG_INT, v, {}}; }
inline GmsgArg gmsgBool(bool v) { return {GMSG_BOOL, v ? 1 : 0, {}}; }
inline GmsgArg gmsgStr(std::string_view v) { return {GMSG_STR, 0, v}; }
inline GmsgArg gmsgOut(uint32_t size) { return {GMSG_OUT, static_cast<int32_t>(size), {}}; }

// The whole message's length, header included (64 bits: long strings cannot wrap).
uint64_t gmsgLength(std::span<const GmsgArg> args);
// Writes exactly gmsgLength(args) bytes at `out`.
void gmsgEncode(uint32_t id, std::span<const GmsgArg> args, uint8_t* out);
std::string gmsgEncodeToString(uint32_t id, std::span<const GmsgArg> args);

// A read argument. A string's `s` is its value, NUL-terminated, in the
// GmsgDecoded's own copy of its L bytes: the guest may rewrite its area at any
// moment, so nothing read points into it and each byte of it is read once.
// `size` is a string's L or an out-area's size; `offset` an out-area's place in
// the response area (the sum of the sizes before it).
struct GmsgValue {
    GmsgKind kind = GMSG_INT;
    int32_t i = 0;
    uint32_t size = 0;
    uint64_t offset = 0;
    const char* s = nullptr;
};

// Copies of up to this many string bytes stay inside the record.
inline constexpr size_t GMSG_INLINE_TEXT = 512;

struct GmsgDecoded {
    uint32_t id = 0;
    int argc = 0;
    GmsgValue args[GMSG_MAX_ARGS];
    uint64_t outTotal = 0;

    GmsgDecoded() = default;
    // The values point into the record itself.
    GmsgDecoded(const GmsgDecoded&) = delete;
    GmsgDecoded& operator=(const GmsgDecoded&) = delete;

    // The strings' copies, each with a NUL after its L bytes: in `small` while
    // they fit, else in `large`, which is kept for the next read.
    std::unique_ptr<char[]> large;
    size_t largeCap = 0;
    char small[GMSG_INLINE_TEXT];
};

// The id at offset 0 of an area of `size` bytes; false under 8 bytes.
bool gmsgPeekId(const uint8_t* area, size_t size, uint32_t* id);
// Reads `call`'s arguments from an area of `size` bytes, bounds checked before
// every field; the length word is not used. The bytes read (> 0), or 0 when a
// field lies past the end of the area.
size_t gmsgDecode(const GmsgCall& call, const uint8_t* area, size_t size, GmsgDecoded* out);

// A row's argument kinds as a compile-time value: a table can compile one
// reader per row (gmsgDecodeShape), which reads exactly as gmsgDecode does with
// the loop and the kind tests unrolled away.
struct GmsgShape {
    uint8_t argc = 0;
    GmsgKind kinds[GMSG_MAX_ARGS] = {};
};
constexpr GmsgShape gmsgShape(const GmsgCall& call) {
    GmsgShape shape;
    shape.argc = call.argc;
    for (int k = 0; k < GMSG_MAX_ARGS; ++k) shape.kinds[k] = call.kinds[k];
    return shape;
}
using GmsgDecodeFn = size_t (*)(const uint8_t* area, size_t size, GmsgDecoded* out);

namespace gmsgdetail {

// Every argument takes at least its 4-byte word, so once those words of all
// arguments are known to fit, only the string bytes need checking: `slack` is
// how many string bytes may still come, and the area holds at least that many
// bytes past the current string's word. The place of the copies (`text`, the
// bytes used and the room) is kept here, in locals, rather than in the record:
// the copies' own stores could otherwise alias it and force a reload per string.
struct Cursor {
    const uint8_t* at;
    size_t slack;
    uint64_t outTotal;
    char* text;
    size_t used;
    size_t cap;
};

inline bool begin(int argc, const uint8_t* area, size_t size, GmsgDecoded* out, Cursor* c) {
    const size_t words = GMSG_HEADER_SIZE + 4 * static_cast<size_t>(argc);
    if (size < words) return false;
    out->id = gmsgGetU32(area);
    out->argc = argc;
    out->outTotal = 0;
    *c = {area + GMSG_HEADER_SIZE, size - words, 0, out->small, 0, GMSG_INLINE_TEXT};
    return true;
}

inline size_t end(const uint8_t* area, const Cursor& c, GmsgDecoded* out) {
    out->outTotal = c.outTotal;
    return static_cast<size_t>(c.at - area);
}

// A string of up to this many bytes is copied in whole 16-byte blocks, fixed
// moves in place of a call, where the area and the copies have room for them:
// the bytes past its end are never used (the NUL and the next copy overwrite them).
inline constexpr size_t GMSG_BLOCK = 16;
inline constexpr size_t GMSG_BLOCK_TEXT = 8 * GMSG_BLOCK;

// Moves the `used` bytes of copies at `text` to `large`, with room for `need`
// more bytes and for every string that may still follow, and points their
// values there. The copies' new place and room.
struct TextRoom {
    char* text;
    size_t cap;
};
TextRoom growText(GmsgDecoded* out, char* text, size_t used, size_t need, size_t slack);

template <GmsgKind Kind>
inline bool readArg(Cursor& c, GmsgValue& v, GmsgDecoded* out) {
    const uint32_t w = gmsgGetU32(c.at);
    c.at += 4;
    if constexpr (Kind == GMSG_STR) {
        char* copy = c.text + c.used;
        // Room to read whole blocks (the slack) and to write them and the NUL.
        if (w <= GMSG_BLOCK_TEXT && c.slack >= GMSG_BLOCK_TEXT && c.cap - c.used > GMSG_BLOCK_TEXT) [[likely]] {
            for (size_t k = 0; k < w; k += GMSG_BLOCK) std::memcpy(copy + k, c.at + k, GMSG_BLOCK);
        } else {
            if (w > c.slack) return false;
            if (c.cap - c.used <= w) {
                const TextRoom room = growText(out, c.text, c.used, size_t{w} + 1, c.slack - w);
                c.text = room.text;
                c.cap = room.cap;
                copy = c.text + c.used;
            }
            std::memcpy(copy, c.at, w);
        }
        c.slack -= w;
        c.used += size_t{w} + 1;
        // The value ends at its first NUL or after all L bytes: the copy is
        // its own, which the guest cannot change.
        copy[w] = 0;
        v = {GMSG_STR, 0, w, 0, copy};
        c.at += w;
    } else if constexpr (Kind == GMSG_OUT) {
        v = {GMSG_OUT, 0, w, c.outTotal, nullptr};
        c.outTotal += w;
    } else if constexpr (Kind == GMSG_BOOL) {
        v = {GMSG_BOOL, (w & 0xFF) != 0, 0, 0, nullptr};  // the first byte alone
    } else {
        v = {GMSG_INT, static_cast<int32_t>(w), 0, 0, nullptr};
    }
    return true;
}

template <GmsgShape S, size_t... K>
size_t decodeShape(const uint8_t* area, size_t size, GmsgDecoded* out, std::index_sequence<K...>) {
    Cursor c;
    if (!begin(S.argc, area, size, out, &c)) return 0;
    if (!(readArg<S.kinds[K]>(c, out->args[K], out) && ...)) return 0;
    return end(area, c, out);
}

}  // namespace gmsgdetail

template <GmsgShape S>
size_t gmsgDecodeShape(const uint8_t* area, size_t size, GmsgDecoded* out) {
    return gmsgdetail::decodeShape<S>(area, size, out, std::make_index_sequence<S.argc>{});
}
