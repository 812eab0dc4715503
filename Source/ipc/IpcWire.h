// The wire form shared by every protocol on the local endpoints: a 12-byte
// little-endian header, then the call's arguments back to back without padding.
//
//   0  u32 opcode      the call id
//   4  u32 packetLen   whole packet, header included (12 .. IPC_MAX_PACKET_LEN)
//   8  u32 outLen      reply bytes the server writes back; 0: none
//  12  arguments       int, bool: 4 bytes; double: 8 bytes; string: u32 L, L bytes
//                      ending in NUL; block: u32 N, N bytes
//
// Each protocol describes its calls once, as a table of IpcCall rows that both
// its encoders and its decoder read. This header needs no Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

class IpcClient;

inline constexpr uint32_t IPC_HEADER_LEN = 12;
// Every call of our protocols fits easily; a larger length is a broken peer.
inline constexpr uint32_t IPC_MAX_PACKET_LEN = 64 * 1024;
// How long a client waits for a connection, a write or a reply.
inline constexpr int IPC_TIMEOUT_MS = 5000;

struct IpcPacketHeader {
    uint32_t opcode;
    uint32_t packetLen;
    uint32_t outLen;
};

// One letter per argument in a call's layout.
enum IpcArgKind : char {
    IPC_ARG_INT = 'i',
    IPC_ARG_BOOL = 'b',
    IPC_ARG_DOUBLE = 'd',
    IPC_ARG_STRING = 's',
    IPC_ARG_SECRET = 'x',  // a string that traces show as "xxxxx"
    IPC_ARG_BLOCK = 'k',
};

// One row of a protocol's table.
struct IpcCall {
    uint32_t opcode;
    const char* name;  // the call's name: encoders add "Rpc", handlers "Clbk"
    const char* args;  // IpcArgKind letters in wire order
    uint32_t outLen;   // the reply a packet of this call may ask for
};

// An argument going out or coming in. Decoded strings and blocks point into the
// packet: `len` is the length prefix (for a string it counts the NUL).
struct IpcArg {
    int32_t i = 0;
    double d = 0;
    const char* s = nullptr;
    const uint8_t* data = nullptr;
    uint32_t len = 0;

    static IpcArg ofInt(int32_t v) {
        IpcArg a;
        a.i = v;
        return a;
    }
    static IpcArg ofBool(bool v) {
        IpcArg a;
        a.i = v ? 1 : 0;
        return a;
    }
    static IpcArg ofDouble(double v) {
        IpcArg a;
        a.d = v;
        return a;
    }
    // A null text goes out as the empty string.
    static IpcArg ofString(const char* v) {
        IpcArg a;
        a.s = v;
        return a;
    }
    static IpcArg ofBlock(const void* p, uint32_t n) {
        IpcArg a;
        a.data = static_cast<const uint8_t*>(p);
        a.len = n;
        return a;
    }
    bool flag() const { return i != 0; }
};

inline uint32_t ipcGetU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline void ipcPutU32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}
inline IpcPacketHeader ipcGetHeader(const uint8_t* p) { return {ipcGetU32(p), ipcGetU32(p + 4), ipcGetU32(p + 8)}; }

// The row of `opcode` in a table, or null.
const IpcCall* ipcFindCall(const IpcCall* table, size_t count, uint32_t opcode);

// The packet length of the call with these arguments (as many as its layout
// has letters), or 0 when it would pass IPC_MAX_PACKET_LEN.
size_t ipcEncodedLen(const IpcCall& call, const IpcArg* args);
// Writes the header (with `outLen`) and the arguments into `out`, which holds
// exactly ipcEncodedLen bytes.
void ipcEncode(const IpcCall& call, const IpcArg* args, uint32_t outLen, uint8_t* out);

// Unpacks a whole packet of `call` into `args`: the header must give the
// packet's own length, every length prefix must stay inside the packet, every
// string must end in its NUL and nothing may follow the last argument. False
// (with a short reason) otherwise; the arguments are then not to be used.
bool ipcDecode(const uint8_t* packet, size_t len, const IpcCall& call, IpcArg* args, const char** why);

// Argument lists for traces, without the parentheses. The call form shows
// strings, ints and doubles as "%s", "%d" and "%lf" would and a block as its byte
// count; a secret is "xxxxx". The received form shows a string or block as
// "%p(%u)" (address, length prefix), a block followed by ", <byte count>".
std::string ipcTraceCallArgs(const IpcCall& call, const IpcArg* args);
std::string ipcTraceReceivedArgs(const IpcCall& call, const IpcArg* args);

// The body of every one-way encoder: traces the call at D under `module` as
// "<encoder>(<args>)\n", sends one packet through `client` and closes the
// connection, logs "<encoder>: ipcSendToServer command failed, opcode = <n>" at
// E when that fails, and traces "returning from <encoder>(<args>)\n". Returns
// the send's result (0 or -1); a null client fails without sending.
int ipcCallRpc(IpcClient* client, int module, const char* encoder, const IpcCall& call,
               std::initializer_list<IpcArg> args);
