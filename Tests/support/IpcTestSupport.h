// Test helpers for the IPC protocols: a client that records what an encoder
// sends instead of sending it, and builders of expected packets, field by field.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ipc/Ipc.h"

namespace tvxtest {

using Bytes = std::vector<uint8_t>;

class RecordingClient : public IpcClient {
public:
    int ipcSendToServer(const void* data, int len, bool disconnectAfter) override {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        packets.emplace_back(p, p + len);
        closedAfter.push_back(disconnectAfter);
        return sendResult;
    }
    int ipcReadFromServer(void* out, int outLen) override {
        ++reads;
        if (readResult == 0) std::memcpy(out, reply.data(), std::min<size_t>(size_t(outLen), reply.size()));
        return readResult;
    }

    std::vector<Bytes> packets;
    std::vector<bool> closedAfter;
    int sendResult = 0;
    int readResult = 0;
    int reads = 0;
    Bytes reply;
};

inline Bytes u32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }
inline Bytes f64(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, 8);
    Bytes b;
    for (int n = 0; n < 8; ++n) b.push_back(uint8_t(bits >> (8 * n)));
    return b;
}
// A string field: length with the NUL, the bytes, the NUL.
inline Bytes str(const std::string& s) {
    Bytes b(4 + s.size() + 1, 0);
    Bytes n = u32(uint32_t(s.size() + 1));
    std::copy(n.begin(), n.end(), b.begin());
    std::copy(s.begin(), s.end(), b.begin() + 4);
    return b;
}
inline Bytes blk(const Bytes& bytes) {
    Bytes b(4 + bytes.size(), 0);
    Bytes n = u32(uint32_t(bytes.size()));
    std::copy(n.begin(), n.end(), b.begin());
    std::copy(bytes.begin(), bytes.end(), b.begin() + 4);
    return b;
}
inline Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
// A whole packet: the header with the length of what follows it.
inline Bytes pkt(uint32_t opcode, std::initializer_list<Bytes> args, uint32_t outLen = 0) {
    Bytes body = cat(args);
    return cat({u32(opcode), u32(uint32_t(12 + body.size())), u32(outLen), body});
}
inline Bytes hex(const std::string& text) {
    Bytes out;
    std::string digits;
    for (char c : text)
        if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
    for (size_t n = 0; n + 1 < digits.size(); n += 2)
        out.push_back(uint8_t(std::stoi(digits.substr(n, 2), nullptr, 16)));
    return out;
}
inline std::string toHex(const Bytes& b) {
    std::string out;
    char buf[4];
    for (uint8_t c : b) {
        std::snprintf(buf, sizeof buf, "%02x ", c);
        out += buf;
    }
    return out;
}

}  // namespace tvxtest
