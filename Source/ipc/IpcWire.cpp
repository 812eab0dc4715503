/*
 * Packs the arguments of a call into one flat packet, unpacks them again, and renders them as text
 * for the debug log. Everything is driven by call.args, a zero-terminated string with one kind
 * code per argument, which the sizing, encoding, decoding and tracing loops walk in step with the
 * IpcArg array. Sending goes through ipcCallRpc, which sizes the packet, encodes it into a buffer
 * of that size and hands it to the client. No state is kept between calls.
 */
#include "ipc/IpcWire.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <memory>

#include "ipc/Ipc.h"
#include "xpl/Xpl.h"

namespace {

// A null string counts as empty, so it travels as a lone NUL and decodes as "" rather than null.
size_t textLen(const IpcArg& a) { return a.s == nullptr ? 0 : std::strlen(a.s); }

// Must agree with how far ipcEncode advances for the same kind, because the packet buffer is sized
// from this sum. The string "abc" takes 4 + 3 + 1 = 8 bytes: length prefix, text, NUL.
size_t argLen(char kind, const IpcArg& a) {
    switch (kind) {
        case IPC_ARG_DOUBLE: return 8;
        case IPC_ARG_STRING:
        case IPC_ARG_SECRET: return 4 + textLen(a) + 1;
        case IPC_ARG_BLOCK: return 4 + size_t(a.len);
        default: return 4;
    }
}

void appendf(std::string& out, const char* format, ...) XPL_PRINTF_LIKE(2, 3);
void appendf(std::string& out, const char* format, ...) {
    char buf[64];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    // vsnprintf returns the length it wanted, not what it stored, so the count is capped at the 63
    // characters that fit. 1e300 as %lf wants 308 and is cut.
    if (n > 0) out.append(buf, std::min<size_t>(size_t(n), sizeof buf - 1));
}

void separate(std::string& out) {
    if (!out.empty()) out += ", ";
}

}  // namespace

// Tries the slot the opcode would have in a gapless table first: with a first opcode of 100,
// opcode 103 is looked for at index 3. The lower-bound test comes before the subtraction because
// that would wrap around for a smaller opcode.
const IpcCall* ipcFindCall(const IpcCall* table, size_t count, uint32_t opcode) {
    // The tables are dense runs of opcodes, but a scan keeps them free of that rule.
    if (count > 0 && opcode >= table[0].opcode && opcode - table[0].opcode < count &&
        table[opcode - table[0].opcode].opcode == opcode)
        return &table[opcode - table[0].opcode];
    for (size_t n = 0; n < count; ++n)
        if (table[n].opcode == opcode) return &table[n];
    return nullptr;
}

// Returns 0 when the packet would exceed IPC_MAX_PACKET_LEN; a real length includes the header, so
// 0 cannot be mistaken for one.
size_t ipcEncodedLen(const IpcCall& call, const IpcArg* args) {
    size_t len = IPC_HEADER_LEN;
    for (size_t n = 0; call.args[n] != 0; ++n) {
        len += argLen(call.args[n], args[n]);
        if (len > IPC_MAX_PACKET_LEN) return 0;
    }
    return len;
}

// Does no bounds checking: out must hold at least the non-zero length ipcEncodedLen gave for the
// same call and arguments.
void ipcEncode(const IpcCall& call, const IpcArg* args, uint32_t outLen, uint8_t* out) {
    uint8_t* p = out + IPC_HEADER_LEN;
    for (size_t n = 0; call.args[n] != 0; ++n) {
        const IpcArg& a = args[n];
        switch (call.args[n]) {
            case IPC_ARG_INT:
                ipcPutU32(p, uint32_t(a.i));
                p += 4;
                break;
            case IPC_ARG_BOOL:
                ipcPutU32(p, a.i != 0 ? 1 : 0);
                p += 4;
                break;
            case IPC_ARG_DOUBLE: {
                uint64_t bits;
                std::memcpy(&bits, &a.d, 8);
                ipcPutU32(p, uint32_t(bits));
                ipcPutU32(p + 4, uint32_t(bits >> 32));
                p += 8;
                break;
            }
            case IPC_ARG_STRING:
            case IPC_ARG_SECRET: {
                size_t n2 = textLen(a);
                // The prefix counts the NUL, so "abc" is sent with length 4; ipcDecode relies on
                // this.
                ipcPutU32(p, uint32_t(n2 + 1));
                if (n2 > 0) std::memcpy(p + 4, a.s, n2);
                p[4 + n2] = 0;
                p += 4 + n2 + 1;
                break;
            }
            case IPC_ARG_BLOCK:
                ipcPutU32(p, a.len);
                if (a.len > 0) std::memcpy(p + 4, a.data, a.len);
                p += 4 + a.len;
                break;
        }
    }
    // The header goes in last because the total length is known only once p has passed the final
    // argument.
    ipcPutU32(out, call.opcode);
    ipcPutU32(out + 4, uint32_t(p - out));
    ipcPutU32(out + 8, outLen);
}

// Nothing is copied: decoded strings and blocks point into packet and are valid only as long as
// its bytes are. On failure, arguments before the bad one are already filled in, so args should be
// used only after true.
bool ipcDecode(const uint8_t* packet, size_t len, const IpcCall& call, IpcArg* args, const char** why) {
    auto fail = [why](const char* reason) {
        if (why != nullptr) *why = reason;
        return false;
    };
    if (len < IPC_HEADER_LEN) return fail("shorter than the header");
    if (ipcGetU32(packet + 4) != len) return fail("header length differs from the packet");
    const uint8_t* p = packet + IPC_HEADER_LEN;
    const uint8_t* end = packet + len;
    for (size_t n = 0; call.args[n] != 0; ++n) {
        IpcArg& a = args[n];
        a = IpcArg();
        char kind = call.args[n];
        // The part whose size is known before reading: the whole value for numbers, just the
        // length prefix for strings and blocks.
        size_t fixed = kind == IPC_ARG_DOUBLE ? 8 : 4;
        if (size_t(end - p) < fixed) return fail("argument runs past the end");
        switch (kind) {
            case IPC_ARG_INT: a.i = int32_t(ipcGetU32(p)); break;
            case IPC_ARG_BOOL: a.i = p[0] != 0 ? 1 : 0; break;  // only the first byte counts
            case IPC_ARG_DOUBLE: {
                uint64_t bits = uint64_t(ipcGetU32(p)) | uint64_t(ipcGetU32(p + 4)) << 32;
                std::memcpy(&a.d, &bits, 8);
                break;
            }
            default: {
                a.len = ipcGetU32(p);
                // The check above ensures 4 bytes remain, so the subtraction cannot wrap.
                // Comparing lengths also avoids forming a pointer beyond the packet from a huge
                // prefix.
                if (a.len > size_t(end - p) - 4) return fail("length prefix runs past the end");
                a.data = p + 4;
                if (kind != IPC_ARG_BLOCK) {
                    // The last counted byte must be NUL, which keeps later string reads inside the
                    // packet. A length of 0 is refused first, as it has no last byte.
                    if (a.len == 0 || a.data[a.len - 1] != 0) return fail("string without its NUL");
                    a.s = reinterpret_cast<const char*>(a.data);
                }
                // Skips the content only; the prefix is added after the switch. For "abc" that is
                // 4 + 4 = 8 bytes.
                p += a.len;
                break;
            }
        }
        p += fixed;
    }
    if (p != end) return fail("bytes after the last argument");
    return true;
}

std::string ipcTraceCallArgs(const IpcCall& call, const IpcArg* args) {
    std::string out;
    for (size_t n = 0; call.args[n] != 0; ++n) {
        const IpcArg& a = args[n];
        switch (call.args[n]) {
            case IPC_ARG_SECRET:
                separate(out);
                out += "xxxxx";
                break;
            case IPC_ARG_INT:
            case IPC_ARG_BOOL:
                separate(out);
                appendf(out, "%d", a.i);
                break;
            case IPC_ARG_DOUBLE:
                separate(out);
                appendf(out, "%lf", a.d);
                break;
            case IPC_ARG_STRING:
                separate(out);
                out += a.s == nullptr ? "" : a.s;
                break;
            case IPC_ARG_BLOCK:
                separate(out);
                appendf(out, "%u", a.len);
                break;
        }
    }
    return out;
}

// Strings and secrets both fall to the default case, which logs address and length but never the
// text.
std::string ipcTraceReceivedArgs(const IpcCall& call, const IpcArg* args) {
    std::string out;
    for (size_t n = 0; call.args[n] != 0; ++n) {
        const IpcArg& a = args[n];
        separate(out);
        switch (call.args[n]) {
            case IPC_ARG_INT:
            case IPC_ARG_BOOL: appendf(out, "%d", a.i); break;
            case IPC_ARG_DOUBLE: appendf(out, "%lf", a.d); break;
            case IPC_ARG_BLOCK: appendf(out, "%p(%u), %u", static_cast<const void*>(a.data), a.len, a.len); break;
            default: appendf(out, "%p(%u)", static_cast<const void*>(a.data), a.len); break;
        }
    }
    return out;
}

// Returns the client's result, or -1 when the packet is too long or there is no client.
int ipcCallRpc(IpcClient* client, int module, const char* encoder, const IpcCall& call,
               std::initializer_list<IpcArg> args) {
    // The loops index args by the kinds in call.args, so a shorter list would be read past its
    // end.
    if (args.size() != std::strlen(call.args)) XPL_FATAL_BREAK(module, "ipcCallRpc");
    const IpcArg* a = args.begin();
    const bool trace = xlogGetLogger()->isEnabled(module, XLOG_LEVEL_D) != 0;
    // Built once for both trace lines, and skipped when debug logging is off.
    std::string argText = trace ? ipcTraceCallArgs(call, a) : std::string();
    if (trace) XLOGD(module, "%s(%s)\n", encoder, argText.c_str());
    int rc = -1;
    size_t len = ipcEncodedLen(call, a);
    if (len == 0) {
        XLOGE(module, "%s: packet over %u bytes, opcode = %u", encoder, IPC_MAX_PACKET_LEN, call.opcode);
    } else if (client == nullptr) {
        XLOGE(module, "%s: no client, opcode = %u", encoder, call.opcode);
    } else {
        // Most calls are a few dozen bytes: those need no allocation.
        uint8_t small[256];
        std::unique_ptr<uint8_t[]> large(len > sizeof small ? new uint8_t[len] : nullptr);
        uint8_t* packet = large != nullptr ? large.get() : small;
        // The 0 is the reply length: these calls ask for no reply.
        ipcEncode(call, a, 0, packet);
        rc = client->ipcSendToServer(packet, int(len), true);
        if (rc == -1) XLOGE(module, "%s: ipcSendToServer command failed, opcode = %d", encoder, int(call.opcode));
    }
    if (trace) XLOGD(module, "returning from %s(%s)\n", encoder, argText.c_str());
    return rc;
}
