/*
 * Checks the AES-128 block cipher against known vectors and against Crypto++, and then the
 * decryption of stored texts built on it. The helpers use Crypto++ to produce the inputs, so the
 * code under test is never measured by its own output. Stored texts are Base64 over ECB blocks
 * with padding, and the decryptor undoes these layers in reverse order. Much of the checking
 * concerns its answers to damaged or unusual input, which are part of the expected behaviour.
 */
#include <gtest/gtest.h>

#include <cryptopp/aes.h>
#include <cryptopp/base64.h>
#include <cryptopp/filters.h>
#include <cryptopp/hex.h>
#include <cryptopp/modes.h>
#include <cryptopp/osrng.h>

#include "LogCapture.h"
#include "utl/UtlAES.h"

namespace {

const std::string kKey = "0123456789abcdefTAIL";  // only the first 16 bytes count

std::vector<uint8_t> hex(const std::string& text) {
    std::string out;
    // The source pumps everything through in its constructor and owns the attached filters, so
    // nothing has to be deleted here.
    CryptoPP::StringSource(text, true, new CryptoPP::HexDecoder(new CryptoPP::StringSink(out)));
    return {out.begin(), out.end()};
}

std::string base64(const std::string& bytes) {
    std::string out;
    // The false turns line breaks off: the decryptor stops at the first one and would lose the
    // rest of a long text.
    CryptoPP::StringSource(bytes, true, new CryptoPP::Base64Encoder(new CryptoPP::StringSink(out), false));
    return out;
}

// What the companion launcher stores: Base64(AES-128-ECB(PKCS #7(text))).
std::string stored(
    const std::string& plain, const std::string& key = kKey,
    CryptoPP::BlockPaddingSchemeDef::BlockPaddingScheme padding = CryptoPP::BlockPaddingSchemeDef::PKCS_PADDING) {
    // Reads 16 bytes without looking at the length, so the key must have at least that many. With
    // NO_PADDING the text must also be a multiple of 16.
    CryptoPP::ECB_Mode<CryptoPP::AES>::Encryption enc(reinterpret_cast<const CryptoPP::byte*>(key.data()), 16);
    std::string cipher;
    CryptoPP::StringSource(plain, true,
                           new CryptoPP::StreamTransformationFilter(enc, new CryptoPP::StringSink(cipher), padding));
    return base64(cipher);
}

TEST(UtlAES, Fips197Vectors) {
    struct Case {
        const char *key, *plain, *cipher;
    } cases[] = {
        {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734", "3925841d02dc09fbdc118597196a0b32"},
    };
    for (const Case& c : cases) {
        UtlAES aes;
        EXPECT_FALSE(aes.isKeySet());
        aes.makeKey(hex(c.key).data());
        EXPECT_TRUE(aes.isKeySet());
        uint8_t out[16], back[16];
        // The temporary vector lives until the call is over, so its pointer is valid just long
        // enough.
        aes.encryptBlock(hex(c.plain).data(), out);
        EXPECT_EQ(std::vector<uint8_t>(out, out + 16), hex(c.cipher)) << c.key;
        aes.decryptBlock(out, back);
        EXPECT_EQ(std::vector<uint8_t>(back, back + 16), hex(c.plain)) << c.key;
    }
}

TEST(UtlAES, AgreesWithAReferenceOnRandomBlocks) {
    CryptoPP::AutoSeededRandomPool rng;
    for (int i = 0; i < 200; ++i) {
        uint8_t key[16], block[16], ours[16], ref[16], back[16];
        rng.GenerateBlock(key, 16);
        rng.GenerateBlock(block, 16);
        UtlAES aes;
        aes.makeKey(key);
        aes.encryptBlock(block, ours);
        CryptoPP::AES::Encryption reference(key, 16);
        reference.ProcessBlock(block, ref);
        ASSERT_EQ(0, memcmp(ours, ref, 16)) << i;
        aes.decryptBlock(ours, back);
        ASSERT_EQ(0, memcmp(back, block, 16)) << i;
    }
}

// The lengths 15, 16 and 17 lie around a block's edge: 15 gets one byte of padding, 16 a whole
// extra block. The empty text is also stored as a full block.
TEST(UtlAES, DecryptsStoredTexts) {
    UtlAESEncryption cipher(kKey);
    for (const std::string& plain :
         {std::string(""), std::string("a"), std::string(15, 'x'), std::string(16, 'y'), std::string(17, 'z'),
          std::string("user-7d3f2b9e-token ") + std::string(40, 'q'), std::string("\xC3\xA9t\xC3\xA9")}) {
        EXPECT_EQ(cipher.decrypt(stored(plain)), plain) << plain.size();
    }
}

// The last byte n asks for n equal bytes to be removed, for n up to 22 and not just 16. "hello"
// and 17 bytes make 22, no whole block, so only the padding step runs on them. In the mismatch
// case the last byte asks for three bytes of 3 but finds 1, 3, 3, and the result is empty. The
// explicit lengths keep literals with a zero byte whole.
TEST(UtlAES, PaddingAndEncodingQuirks) {
    UtlAESEncryption cipher(kKey);
    const auto raw = [](const std::string& bytes) { return base64(bytes); };
    struct Case {
        const char* what;
        std::string input, result;
    } cases[] = {
        {"empty", "", ""},
        {"not a whole block: decoded, not deciphered", raw("abc"), "abc"},
        {"17 equal bytes of 17 removed", raw("hello" + std::string(17, '\x11')), "hello"},
        {"22 equal bytes of 22 removed", raw("hi" + std::string(22, '\x16')), "hi"},
        {"23 is never padding", raw("abc\x17"), "abc\x17"},
        {"mismatch clears all", raw(std::string("abcd\x01\x03\x03", 7)), ""},
        {"pad longer than the text clears all", raw("\x05"), ""},
        {"17 pad bytes inside deciphered blocks",
         stored("0123456789abcde" + std::string(17, '\x11'), kKey, CryptoPP::BlockPaddingSchemeDef::NO_PADDING),
         "0123456789abcde"},
        {"zero byte cuts the text", stored(std::string("ab\0cd", 5)), "ab"},
        {"a line break ends the Base64 text", raw("abc") + "\n" + raw("def"), "abc"},
        {"not Base64 at all", "!!!!", ""},
        {"a single leftover character gives nothing", raw("abc") + "Z", "abc"},
    };
    for (const Case& c : cases) EXPECT_EQ(cipher.decrypt(c.input), c.result) << c.what;
}

TEST(UtlAES, WrongOrShortKey) {
    const std::string text = stored("secret account token");
    // A wrong key gives meaningless bytes or nothing, never the text and never a crash.
    EXPECT_NE(UtlAESEncryption("fedcba9876543210").decrypt(text), "secret account token");
    tvxtest::LogCapture log;
    // A key that is too short gives an empty text and a log line, not an exception.
    EXPECT_EQ(UtlAESEncryption("short").decrypt(text), "");
    EXPECT_TRUE(log.contains(XLOG_MODULE_UTL, "shorter than 16 bytes"));
    // The key must not appear in the log. The closing quote is part of the search because the
    // message itself contains "shorter".
    for (const std::string& line : log.texts(XLOG_MODULE_UTL)) EXPECT_EQ(line.find("short\""), std::string::npos);
}

}  // namespace
