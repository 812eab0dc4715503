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
    char* text = small;
    size_t textUsed = 0;
    size_t textCap = GMSG_INLINE_TEXT;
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
// how many string bytes may still come.
struct Cursor {
    const uint8_t* at;
    const uint8_t* end;
    size_t slack;
    uint64_t outTotal;
};

inline bool begin(int argc, const uint8_t* area, size_t size, GmsgDecoded* out, Cursor* c) {
    const size_t words = GMSG_HEADER_SIZE + 4 * static_cast<size_t>(argc);
    if (size < words) return false;
    out->id = gmsgGetU32(area);
    out->argc = argc;
    out->outTotal = 0;
    out->text = out->small;
    out->textUsed = 0;
    out->textCap = GMSG_INLINE_TEXT;
    *c = {area + GMSG_HEADER_SIZE, area + size, size - words, 0};
    return true;
}

inline size_t end(const uint8_t* area, const Cursor& c, GmsgDecoded* out) {
    out->outTotal = c.outTotal;
    return static_cast<size_t>(c.at - area);
}

// Copies a string's w bytes. A short one goes in whole 16-byte blocks, fixed
// moves in place of a call, where the area and the copies have room for them:
// the bytes past w are never used (the NUL and the next copy overwrite them).
inline void copyText(char* to, const uint8_t* from, uint32_t w, size_t readable, size_t writable) {
    constexpr size_t kBlock = 16;
    const size_t blocks = (size_t{w} + kBlock - 1) / kBlock * kBlock;
    if (w <= 8 * kBlock && blocks <= readable && blocks <= writable) [[likely]] {
        for (size_t k = 0; k < blocks; k += kBlock) std::memcpy(to + k, from + k, kBlock);
    } else {
        std::memcpy(to, from, w);
    }
}

// Moves the copies so far to `large`, with room for `need` more bytes and for
// every string that may still follow, and points their values there.
void growText(GmsgDecoded* out, size_t need, size_t slack);

template <GmsgKind Kind>
inline bool readArg(Cursor& c, GmsgValue& v, GmsgDecoded* out) {
    const uint32_t w = gmsgGetU32(c.at);
    c.at += 4;
    if constexpr (Kind == GMSG_STR) {
        if (w > c.slack) return false;
        c.slack -= w;
        const size_t need = size_t{w} + 1;
        if (out->textCap - out->textUsed < need) [[unlikely]]
            growText(out, need, c.slack);
        char* copy = out->text + out->textUsed;
        copyText(copy, c.at, w, static_cast<size_t>(c.end - c.at), out->textCap - out->textUsed);
        out->textUsed += need;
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
