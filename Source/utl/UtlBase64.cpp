/*
 * Converts bytes to Base64 text and back through two constant tables, the alphabet and its
 * inverse. The encoder takes whole groups of 3 bytes and pads what is left. The decoder gathers 6
 * bits per character, writes 3 bytes at each fourth one and empties a shorter last group after its
 * loop.
 */
#include "utl/UtlBase64.h"

#include <array>
#include <cstdint>

namespace {

// Built before main, as the module's other records.
const std::string g_base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Index of each byte in the alphabet, -1 outside it.
const std::array<int8_t, 256> g_base64Index = [] {
    std::array<int8_t, 256> index;
    index.fill(-1);
    // Reads the alphabet while it is itself being initialised, so the alphabet must stay defined
    // above it.
    for (size_t i = 0; i < g_base64Alphabet.size(); ++i)
        index[static_cast<uint8_t>(g_base64Alphabet[i])] = static_cast<int8_t>(i);
    return index;
}();

}  // namespace

std::string utlBase64Encode(const std::string& bytes) {
    const char* a = g_base64Alphabet.data();
    const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
    const size_t n = bytes.size();
    std::string out;
    out.resize((n + 2) / 3 * 4);
    char* o = out.data();
    size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        uint32_t g = (uint32_t{in[i]} << 16) | (uint32_t{in[i + 1]} << 8) | in[i + 2];
        *o++ = a[g >> 18];
        *o++ = a[(g >> 12) & 63];
        *o++ = a[(g >> 6) & 63];
        *o++ = a[g & 63];
    }
    // One or two bytes are left, with zeros in the missing low bits: the single byte 0x4D gives
    // indexes 19 and 16, hence "TQ==".
    if (i < n) {
        uint32_t g = uint32_t{in[i]} << 16;
        if (i + 1 < n) g |= uint32_t{in[i + 1]} << 8;
        *o++ = a[g >> 18];
        *o++ = a[(g >> 12) & 63];
        *o++ = i + 1 < n ? a[(g >> 6) & 63] : '=';
        *o++ = '=';
    }
    return out;
}

std::string utlBase64Decode(const std::string& text, UtlBase64Foreign foreign) {
    std::string out;
    out.reserve(text.size() / 4 * 3 + 2);
    uint32_t group = 0;
    int count = 0;
    for (char c : text) {
        const int v = g_base64Index[static_cast<uint8_t>(c)];
        // Skipping leaves group and count alone, so a group of four may run across a line break.
        if (v < 0) {
            if (foreign == UtlBase64Foreign::Stop) break;
            continue;
        }
        group = (group << 6) | static_cast<uint32_t>(v);
        if (++count == 4) {
            out += static_cast<char>(group >> 16);
            out += static_cast<char>(group >> 8);
            out += static_cast<char>(group);
            group = 0;
            count = 0;
        }
    }
    // Two characters hold 12 bits, of which the low 4 are filler: "TQ" gives 0x4D0, and the shift
    // leaves 0x4D.
    if (count == 2) {
        out += static_cast<char>(group >> 4);
    } else if (count == 3) {
        out += static_cast<char>(group >> 10);
        out += static_cast<char>(group >> 2);
    }
    return out;
}
