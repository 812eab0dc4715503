#include "gmsg/GuestMsg.h"

#include <cstring>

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
    gmsgPutU32(out, id);
    gmsgPutU32(out + 4, static_cast<uint32_t>(gmsgLength(args)));
    uint8_t* p = out + GMSG_HEADER_SIZE;
    for (const GmsgArg& a : args) {
        switch (a.kind) {
            case GMSG_BOOL:
                gmsgPutU32(p, a.i ? 1 : 0);
                p += 4;
                break;
            case GMSG_STR: {
                const size_t n = sentLength(a.s);
                gmsgPutU32(p, static_cast<uint32_t>(n + 1));
                if (n) std::memcpy(p + 4, a.s.data(), n);
                p[4 + n] = 0;
                p += 4 + n + 1;
                break;
            }
            case GMSG_INT:
            case GMSG_OUT:
                gmsgPutU32(p, static_cast<uint32_t>(a.i));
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
    *id = gmsgGetU32(area);
    return true;
}

size_t gmsgDecode(const GmsgCall& call, const uint8_t* area, size_t size, GmsgDecoded* out) {
    using namespace gmsgdetail;
    Cursor c;
    if (!begin(call.argc, area, size, out, &c)) return 0;
    for (int k = 0; k < call.argc; ++k) {
        GmsgValue& v = out->args[k];
        bool ok = false;
        switch (call.kinds[k]) {
            case GMSG_INT: ok = readArg<GMSG_INT>(c, v, out); break;
            case GMSG_BOOL: ok = readArg<GMSG_BOOL>(c, v, out); break;
            case GMSG_STR: ok = readArg<GMSG_STR>(c, v, out); break;
            case GMSG_OUT: ok = readArg<GMSG_OUT>(c, v, out); break;
        }
        if (!ok) return 0;
    }
    return end(area, c, out);
}

gmsgdetail::TextRoom gmsgdetail::growText(GmsgDecoded* out, char* text, size_t used, size_t need, size_t slack) {
    // Whatever follows fits too (its bytes and one NUL per string), so a read
    // grows at most once.
    const size_t cap = used + need + slack + GMSG_MAX_ARGS;
    std::unique_ptr<char[]> fresh;
    char* to = out->large.get();
    if (out->largeCap < cap) {
        fresh = std::make_unique_for_overwrite<char[]>(cap);
        to = fresh.get();
    }
    if (text != to) {
        std::memcpy(to, text, used);
        for (GmsgValue& v : out->args)
            if (v.kind == GMSG_STR && v.s >= text && v.s < text + used) v.s = to + (v.s - text);
    }
    if (fresh) {
        out->large = std::move(fresh);
        out->largeCap = cap;
    }
    return {to, out->largeCap};
}
