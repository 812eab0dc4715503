/*
 * Implements AES with a 16-byte key on single blocks, and on top of it the decryption of Base64
 * text. Lookup tables merge the substitution and column-mixing steps, so a round is a few lookups
 * and XORs per 32-bit column. makeKey() must run before either block function, as both only read
 * the round keys it leaves. The text class decodes, decrypts each block independently of the
 * others, strips the padding and returns what precedes the first zero byte.
 */
#include "utl/UtlAES.h"

#include <array>
#include <cstring>
#include <vector>

#include "utl/UtlBase64.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_UTL;

// The tables are computed at compile time from the field arithmetic, so there
// is no hand-typed table to get wrong.
constexpr uint8_t xtime(uint8_t b) { return static_cast<uint8_t>((b << 1) ^ ((b & 0x80) ? 0x1B : 0)); }

// Multiplies in AES's byte field: for each set bit of b it XORs in a, which is doubled at each
// step. For gmul(0x80, 3), p becomes 0x80, a becomes 0x1B, and the result is 0x9B.
constexpr uint8_t gmul(uint8_t a, uint8_t b) {
    uint8_t p = 0;
    for (int i = 0; i < 8; ++i) {
        if (b & 1) p ^= a;
        a = xtime(a);
        b >>= 1;
    }
    return p;
}

constexpr uint8_t rotl8(uint8_t b, int n) { return static_cast<uint8_t>((b << n) | (b >> (8 - n))); }

// te serves encryption and td decryption. Table k is table 0 rotated right by k bytes, one for
// each byte position in a column.
struct Tables {
    uint8_t sbox[256] = {};
    uint8_t inv[256] = {};
    uint32_t te[4][256] = {};
    uint32_t td[4][256] = {};
};

// Zero is handled apart because shifting a 32-bit value by 32 is undefined, and makeTables() does
// pass 0.
constexpr uint32_t rotr32(uint32_t w, int n) { return n == 0 ? w : (w >> n) | (w << (32 - n)); }

constexpr Tables makeTables() {
    Tables t;
    for (int a = 0; a < 256; ++a) {
        // Multiplicative inverse as a^254 (0 maps to 0).
        uint8_t x = static_cast<uint8_t>(a), r = 1;
        // Square and multiply: 254 has all bits set but the lowest, so r collects a^2, a^4 and so
        // on up to a^128, whose exponents add up to 254.
        for (int e = 254; e > 0; e >>= 1) {
            if (e & 1) r = gmul(r, x);
            x = gmul(x, x);
        }
        uint8_t b = a == 0 ? 0 : r;
        // For a = 1 the inverse is 1, the five rotated terms XOR to 0x1F, and with 0x63 the entry
        // is 0x7C.
        uint8_t s = static_cast<uint8_t>(b ^ rotl8(b, 1) ^ rotl8(b, 2) ^ rotl8(b, 3) ^ rotl8(b, 4) ^ 0x63);
        t.sbox[a] = s;
        t.inv[s] = static_cast<uint8_t>(a);
    }
    // A second loop, because inv is filled in S-box order and is complete only after the first one
    // ends.
    for (int a = 0; a < 256; ++a) {
        uint8_t s = t.sbox[a];
        // The substituted byte times 2, 1, 1 and 3, from the top byte down. For a = 0, s is 0x63
        // and the word is 0xC66363A5.
        uint32_t e = (uint32_t{gmul(s, 2)} << 24) | (uint32_t{s} << 16) | (uint32_t{s} << 8) | gmul(s, 3);
        uint8_t i = t.inv[a];
        uint32_t d =
            (uint32_t{gmul(i, 14)} << 24) | (uint32_t{gmul(i, 9)} << 16) | (uint32_t{gmul(i, 13)} << 8) | gmul(i, 11);
        for (int k = 0; k < 4; ++k) {
            t.te[k][a] = rotr32(e, 8 * k);
            t.td[k][a] = rotr32(d, 8 * k);
        }
    }
    return t;
}

constexpr Tables kT = makeTables();
static_assert(kT.sbox[0x00] == 0x63 && kT.sbox[0x53] == 0xED && kT.inv[0x63] == 0x00);

// The first byte lands in the top bits whatever the host's byte order: 01 02 03 04 gives
// 0x01020304. store32() is the reverse.
inline uint32_t load32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

inline void store32(uint8_t* p, uint32_t w) {
    p[0] = static_cast<uint8_t>(w >> 24);
    p[1] = static_cast<uint8_t>(w >> 16);
    p[2] = static_cast<uint8_t>(w >> 8);
    p[3] = static_cast<uint8_t>(w);
}

inline uint32_t subWord(uint32_t w) {
    return (uint32_t{kT.sbox[w >> 24]} << 24) | (uint32_t{kT.sbox[(w >> 16) & 0xFF]} << 16) |
           (uint32_t{kT.sbox[(w >> 8) & 0xFF]} << 8) | kT.sbox[w & 0xFF];
}

}  // namespace

UtlAES::~UtlAES() {
    std::memset(encKeys_, 0, sizeof encKeys_);
    std::memset(decKeys_, 0, sizeof decKeys_);
}

void UtlAES::makeKey(const uint8_t key[kKeyLength]) {
    static constexpr uint32_t kRcon[kRounds] = {0x01000000, 0x02000000, 0x04000000, 0x08000000, 0x10000000,
                                                0x20000000, 0x40000000, 0x80000000, 0x1B000000, 0x36000000};
    uint32_t* w = encKeys_;
    for (int i = 0; i < 4; ++i) w[i] = load32(key + 4 * i);
    for (int i = 4; i < 4 * (kRounds + 1); ++i) {
        uint32_t temp = w[i - 1];
        // Each fourth word is rotated by one byte, substituted and mixed with a round constant: i
        // = 4 takes the first constant, i = 40 the last.
        if (i % 4 == 0) temp = subWord((temp << 8) | (temp >> 24)) ^ kRcon[i / 4 - 1];
        w[i] = w[i - 4] ^ temp;
    }
    // Equivalent inverse cipher: round keys in reverse order, the inner ones
    // passed through InvMixColumns.
    for (int r = 0; r <= kRounds; ++r) {
        for (int c = 0; c < 4; ++c) {
            // With 10 rounds, decryption round 0 takes words 40 to 43 and round 10 words 0 to 3.
            // For the inner rounds, td already contains the inverse S-box; applying sbox first
            // cancels it and leaves only the column mixing.
            uint32_t k = encKeys_[4 * (kRounds - r) + c];
            if (r > 0 && r < kRounds)
                k = kT.td[0][kT.sbox[k >> 24]] ^ kT.td[1][kT.sbox[(k >> 16) & 0xFF]] ^
                    kT.td[2][kT.sbox[(k >> 8) & 0xFF]] ^ kT.td[3][kT.sbox[k & 0xFF]];
            decKeys_[4 * r + c] = k;
        }
    }
    keySet_ = true;
}

// The whole block is loaded before anything is stored, so `in` and `out` may be the same buffer.
void UtlAES::encryptBlock(const uint8_t in[kBlockLength], uint8_t out[kBlockLength]) const {
    const uint32_t* rk = encKeys_;
    uint32_t s0 = load32(in) ^ rk[0], s1 = load32(in + 4) ^ rk[1], s2 = load32(in + 8) ^ rk[2],
             s3 = load32(in + 12) ^ rk[3];
    for (int r = 1; r < kRounds; ++r) {
        rk += 4;
        // Taking each next byte from the following column performs the row shift within the
        // lookups.
        uint32_t t0 =
            kT.te[0][s0 >> 24] ^ kT.te[1][(s1 >> 16) & 0xFF] ^ kT.te[2][(s2 >> 8) & 0xFF] ^ kT.te[3][s3 & 0xFF] ^ rk[0];
        uint32_t t1 =
            kT.te[0][s1 >> 24] ^ kT.te[1][(s2 >> 16) & 0xFF] ^ kT.te[2][(s3 >> 8) & 0xFF] ^ kT.te[3][s0 & 0xFF] ^ rk[1];
        uint32_t t2 =
            kT.te[0][s2 >> 24] ^ kT.te[1][(s3 >> 16) & 0xFF] ^ kT.te[2][(s0 >> 8) & 0xFF] ^ kT.te[3][s1 & 0xFF] ^ rk[2];
        uint32_t t3 =
            kT.te[0][s3 >> 24] ^ kT.te[1][(s0 >> 16) & 0xFF] ^ kT.te[2][(s1 >> 8) & 0xFF] ^ kT.te[3][s2 & 0xFF] ^ rk[3];
        // Copied only now, because all four new columns are computed from the old ones.
        s0 = t0, s1 = t1, s2 = t2, s3 = t3;
    }
    rk += 4;
    // The last round has no column mixing, so it uses the plain S-box and not te.
    auto last = [](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        return (uint32_t{kT.sbox[a >> 24]} << 24) | (uint32_t{kT.sbox[(b >> 16) & 0xFF]} << 16) |
               (uint32_t{kT.sbox[(c >> 8) & 0xFF]} << 8) | kT.sbox[d & 0xFF];
    };
    store32(out, last(s0, s1, s2, s3) ^ rk[0]);
    store32(out + 4, last(s1, s2, s3, s0) ^ rk[1]);
    store32(out + 8, last(s2, s3, s0, s1) ^ rk[2]);
    store32(out + 12, last(s3, s0, s1, s2) ^ rk[3]);
}

// Mirrors encryptBlock() with the reversed keys; the bytes come from the preceding columns (s0,
// s3, s2, s1), which undoes the row shift. It also works in place, as decrypt() uses it.
void UtlAES::decryptBlock(const uint8_t in[kBlockLength], uint8_t out[kBlockLength]) const {
    const uint32_t* rk = decKeys_;
    uint32_t s0 = load32(in) ^ rk[0], s1 = load32(in + 4) ^ rk[1], s2 = load32(in + 8) ^ rk[2],
             s3 = load32(in + 12) ^ rk[3];
    for (int r = 1; r < kRounds; ++r) {
        rk += 4;
        uint32_t t0 =
            kT.td[0][s0 >> 24] ^ kT.td[1][(s3 >> 16) & 0xFF] ^ kT.td[2][(s2 >> 8) & 0xFF] ^ kT.td[3][s1 & 0xFF] ^ rk[0];
        uint32_t t1 =
            kT.td[0][s1 >> 24] ^ kT.td[1][(s0 >> 16) & 0xFF] ^ kT.td[2][(s3 >> 8) & 0xFF] ^ kT.td[3][s2 & 0xFF] ^ rk[1];
        uint32_t t2 =
            kT.td[0][s2 >> 24] ^ kT.td[1][(s1 >> 16) & 0xFF] ^ kT.td[2][(s0 >> 8) & 0xFF] ^ kT.td[3][s3 & 0xFF] ^ rk[2];
        uint32_t t3 =
            kT.td[0][s3 >> 24] ^ kT.td[1][(s2 >> 16) & 0xFF] ^ kT.td[2][(s1 >> 8) & 0xFF] ^ kT.td[3][s0 & 0xFF] ^ rk[3];
        s0 = t0, s1 = t1, s2 = t2, s3 = t3;
    }
    rk += 4;
    auto last = [](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        return (uint32_t{kT.inv[a >> 24]} << 24) | (uint32_t{kT.inv[(b >> 16) & 0xFF]} << 16) |
               (uint32_t{kT.inv[(c >> 8) & 0xFF]} << 8) | kT.inv[d & 0xFF];
    };
    store32(out, last(s0, s3, s2, s1) ^ rk[0]);
    store32(out + 4, last(s1, s0, s3, s2) ^ rk[1]);
    store32(out + 8, last(s2, s1, s0, s3) ^ rk[2]);
    store32(out + 12, last(s3, s2, s1, s0) ^ rk[3]);
}

UtlAESEncryption::UtlAESEncryption(const std::string& keyText) : keyText_(keyText) {}

UtlAESEncryption::~UtlAESEncryption() { std::fill(keyText_.begin(), keyText_.end(), '\0'); }

std::string UtlAESEncryption::decrypt(const std::string& cipherText) const {
    if (keyText_.size() < static_cast<size_t>(UtlAES::kKeyLength)) {
        // Reading 16 key bytes from a shorter text would read past it.
        XLOGE(kLogModule, "%s: the key text is shorter than %d bytes", "UtlAESEncryption::decrypt", UtlAES::kKeyLength);
        return {};
    }
    const std::string decoded = utlBase64Decode(cipherText, UtlBase64Foreign::Stop);
    std::vector<uint8_t> out(decoded.begin(), decoded.end());
    const size_t n = out.size();
    // Added after n is taken: it is no data, but the terminator that the final string construction
    // needs when no padding is removed.
    out.push_back(0);

    UtlAES aes;
    aes.makeKey(reinterpret_cast<const uint8_t*>(keyText_.data()));
    if (n > 0 && n % UtlAES::kBlockLength == 0)
        for (size_t i = 0; i < n; i += UtlAES::kBlockLength) aes.decryptBlock(&out[i], &out[i]);

    // The stored padding rule, kept as the launcher's texts need it: 1..22 equal
    // bytes are removed; a mismatch clears everything.
    const uint8_t v = n > 0 ? out[n - 1] : 0;
    if (n >= 1 && v >= 1 && v <= 22) {
        // A count above the length, such as 20 in 16 bytes, gives an empty result; this check also
        // keeps n - 1 - i from wrapping below zero.
        if (v > n) {
            std::fill(out.begin(), out.end(), 0);
        } else {
            for (size_t i = 0; i < v; ++i) {
                // Sixteen bytes ending in 03 03 03 keep their first 13. With 07 03 03 at the end,
                // the third step finds 07 and clears the buffer, so the result is empty.
                uint8_t& b = out[n - 1 - i];
                if (b != v) {
                    std::fill(out.begin(), out.end(), 0);
                    break;
                }
                b = 0;
            }
        }
    }
    // Built as a C string, so it ends at the first zero byte: zeroed padding drops off, and text
    // after a zero byte within the data does too.
    return std::string(reinterpret_cast<const char*>(out.data()));
}
