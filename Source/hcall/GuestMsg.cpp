/*
 * Packs a call id and its arguments into one flat message and reads such a message back. Encoding
 * sizes the message first, then writes the header and the arguments in order with no padding.
 * Decoding walks a call's declared kinds with one cursor, so both sides must agree on the order of
 * kinds.
 */
#include "hcall/GuestMsg.h"

#include <cstring>

#include "vmsg/Vmsg.h"

namespace {
// A host string goes out up to its first NUL.
size_t sentLength(std::string_view s) {
    const size_t n = s.find('\0');
    return n == std::string_view::npos ? s.size() : n;
}
}  // namespace

uint64_t gmsgLength(std::span<const GmsgArg> args) {
    uint64_t n = GMSG_HEADER_SIZE;
    for (const GmsgArg& a : args) {
        n += 4;
        // The string "ab" takes 4 + 3 bytes: its length word, two characters and the NUL.
        if (a.kind == GMSG_STR) n += sentLength(a.s) + 1;
    }
    return n;
}

// Checks no bounds: `out` must hold gmsgLength(args) bytes.
void gmsgEncode(uint32_t id, std::span<const GmsgArg> args, uint8_t* out) {
    vmsgPutU32(out, id);
    vmsgPutU32(out + 4, static_cast<uint32_t>(gmsgLength(args)));
    uint8_t* p = out + GMSG_HEADER_SIZE;
    for (const GmsgArg& a : args) {
        switch (a.kind) {
        case GMSG_BOOL:
            vmsgPutU32(p, a.i ? 1 : 0);
            p += 4;
            break;
        case GMSG_STR: {
            const size_t n = sentLength(a.s);
            vmsgPutU32(p, static_cast<uint32_t>(n + 1));
            // An empty view may have a null data pointer, which memcpy must not get.
            if (n) std::memcpy(p + 4, a.s.data(), n);
            p[4 + n] = 0;
            p += 4 + n + 1;
            break;
        }
        case GMSG_INT:
        case GMSG_OUT:
            vmsgPutU32(p, static_cast<uint32_t>(a.i));
            p += 4;
            break;
        }
    }
}

std::string gmsgEncodeToString(uint32_t id, std::span<const GmsgArg> args) {
    std::string out(gmsgLength(args), '\0');
    gmsgEncode(id, args, reinterpret_cast<uint8_t*>(out.data()));
    return out;
}

bool gmsgPeekId(const uint8_t* area, size_t size, uint32_t* id) {
    if (size < GMSG_HEADER_SIZE) return false;
    *id = vmsgGetU32(area);
    return true;
}

size_t gmsgDecode(const GmsgCall& call, const uint8_t* area, size_t size, GmsgDecoded* out) {
    using namespace gmsgdetail;
    Cursor c;
    if (!begin(call.argc, area, size, out, &c)) return 0;
    for (int k = 0; k < call.argc; ++k) {
        GmsgValue& v = out->args[k];
        std::string* copy = &out->copies[k];
        // Stays false for a kind not listed below, so the whole message is refused.
        bool ok = false;
        switch (call.kinds[k]) {
        case GMSG_INT:
            ok = readArg<GMSG_INT>(c, v, copy);
            break;
        case GMSG_BOOL:
            ok = readArg<GMSG_BOOL>(c, v, copy);
            break;
        case GMSG_STR:
            ok = readArg<GMSG_STR>(c, v, copy);
            break;
        case GMSG_OUT:
            ok = readArg<GMSG_OUT>(c, v, copy);
            break;
        }
        if (!ok) return 0;
    }
    return end(area, c, out);
}

// Text with a NUL within its `n` bytes is used in place; otherwise `copy` supplies the terminator
// and must outlive the returned pointer.
const char* gmsgdetail::unusualText(const uint8_t* bytes, uint32_t n, std::string* copy) {
    if (std::memchr(bytes, 0, n)) return reinterpret_cast<const char*>(bytes);
    copy->assign(reinterpret_cast<const char*>(bytes), n);
    return copy->c_str();
}
