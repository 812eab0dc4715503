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
        if (a.kind == GMSG_STR) n += sentLength(a.s) + 1;
    }
    return n;
}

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
    if (!gmsgPeekId(area, size, &out->id)) return 0;
    out->argc = call.argc;
    out->outTotal = 0;
    size_t at = GMSG_HEADER_SIZE;
    for (int k = 0; k < call.argc; ++k) {
        GmsgValue& v = out->args[k];
        v.kind = call.kinds[k];
        v.i = 0;
        v.size = 0;
        v.offset = 0;
        v.s = nullptr;
        if (size - at < 4) return 0;
        const uint32_t word = vmsgGetU32(area + at);
        at += 4;
        switch (v.kind) {
        case GMSG_INT:
            v.i = static_cast<int32_t>(word);
            break;
        case GMSG_BOOL:
            v.i = area[at - 4] != 0;
            break;
        case GMSG_OUT:
            v.size = word;
            v.offset = out->outTotal;
            out->outTotal += word;
            break;
        case GMSG_STR: {
            if (size - at < word) return 0;
            v.size = word;
            const uint8_t* bytes = area + at;
            // Any NUL among the L bytes ends the text there; the last byte is the usual one.
            if (word > 0 && (bytes[word - 1] == 0 || std::memchr(bytes, 0, word))) {
                v.s = reinterpret_cast<const char*>(bytes);
            } else {
                // No NUL among its bytes: a terminated copy, never a pointer past them.
                out->copies[k].assign(reinterpret_cast<const char*>(bytes), word);
                v.s = out->copies[k].c_str();
            }
            at += word;
            break;
        }
        }
    }
    return at;
}
