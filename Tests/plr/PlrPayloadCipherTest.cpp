/*
 * Checks the payload cipher against a separate decryption built directly on Crypto++, then its
 * round trip, its refusal of damaged input and the form a passphrase must have. The passphrase is
 * state of the whole process, so the fixture sets it anew before its tests, and a test may leave
 * another one behind. The start-up case cannot work that way: it runs this same program again as a
 * child process with a chosen environment and judges it by the exit status.
 */
#include <gtest/gtest.h>

#include <cryptopp/aes.h>
#include <cryptopp/base64.h>
#include <cryptopp/cryptlib.h>
#include <cryptopp/filters.h>
#include <cryptopp/modes.h>
#include <cryptopp/sha.h>

#include <cstdlib>
#include <set>
#include <stdexcept>

#include "TestSupport.h"
#include "plr/PlrPayloadCipher.h"

namespace {

// A test passphrase of the deployment's form; the real one is never in the tree.
const std::string kPassphrase = "3f2c9a10-8b7e-4d21-9c55-0e6f1a2b3c4d";

// The true makes the source pump all its input while it is being constructed, so out is complete
// when the statement ends. The filters own the stage attached to them, so nothing is deleted here.
std::string unbase64(const std::string& text) {
    std::string out;
    CryptoPP::StringSource(text, true, new CryptoPP::Base64Decoder(new CryptoPP::StringSink(out)));
    return out;
}

// The false switches off the encoder's line breaks, which gives the one-line form the cipher
// itself produces.
std::string base64(const std::string& bytes) {
    std::string out;
    CryptoPP::StringSource(bytes, true, new CryptoPP::Base64Encoder(new CryptoPP::StringSink(out), false));
    return out;
}

class PlrPayload : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(plrSetPayloadPassphrase(kPassphrase)); }
};

TEST_F(PlrPayload, LayoutMatchesThePeer) {
    // The sizes follow from a 16-byte vector plus the padded plaintext. 15 bytes give 16 + 16 =
    // 32, which is 44 characters with one trailing '='. 16 bytes need a whole extra padding block,
    // so 16 + 32 = 48, which is 64 characters and no '='.
    struct Case {
        size_t plainSize, base64Size;
        bool endsInPad;
    } cases[] = {{0, 44, true}, {15, 44, true}, {16, 64, false}, {17, 64, false}, {1024, 1408, false}};
    for (const Case& c : cases) {
        const std::string plain(c.plainSize, 'p');
        const std::string text = plrEncryptPayload(plain);
        SCOPED_TRACE(c.plainSize);
        EXPECT_EQ(text.size(), c.base64Size);
        EXPECT_EQ(text.back() == '=', c.endsInPad);
        EXPECT_EQ(text.find('\n'), std::string::npos) << "one line whatever the length";

        // The peer's own reading: IV first, then AES-256-CBC under SHA-256(passphrase).
        const std::string raw = unbase64(text);
        // This has to stop the test on a mismatch, because the decryption below reads its vector
        // straight from the first 16 bytes of raw.
        ASSERT_EQ(raw.size(), 16 + (c.plainSize / 16 + 1) * 16);
        CryptoPP::byte key[32];
        // The digest is taken over the 36 characters of the passphrase text, hyphens included, not
        // over 16 decoded bytes.
        CryptoPP::SHA256().CalculateDigest(key, reinterpret_cast<const CryptoPP::byte*>(kPassphrase.data()), 36);
        CryptoPP::CBC_Mode<CryptoPP::AES>::Decryption dec(key, 32, reinterpret_cast<const CryptoPP::byte*>(raw.data()));
        std::string back;
        // The filter takes the padding off again, so back must equal the plaintext to the byte.
        CryptoPP::StringSource(raw.substr(16), true,
                               new CryptoPP::StreamTransformationFilter(dec, new CryptoPP::StringSink(back)));
        EXPECT_EQ(back, plain);
    }
}

TEST_F(PlrPayload, RoundTripWithFreshVectors) {
    // The explicit length 3 keeps the zero byte in the string; a plain literal would end at it.
    const std::string plain = std::string("{\"offer_id\":\"7\",\"bin\":\"") + std::string("\0\x01\xff", 3) + "\"}";
    std::set<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        const std::string text = plrEncryptPayload(plain);
        EXPECT_TRUE(seen.insert(text).second) << "every encryption draws a new vector";
        EXPECT_EQ(plrDecryptPayload(text), plain);
    }
    // Blanks and line breaks inside the Base64 text are skipped.
    std::string spaced = plrEncryptPayload(plain);
    // The later position is filled first, so that 20 still counts characters of the unchanged
    // text.
    spaced.insert(20, "\r\n");
    spaced.insert(8, "  ");
    EXPECT_EQ(plrDecryptPayload(spaced), plain);
}

TEST_F(PlrPayload, MalformedInputIsRefused) {
    // The 28 bytes of text pad to 32, so good holds 48 bytes with the vector.
    const std::string good = unbase64(plrEncryptPayload("some payload of two blocks.."));
    // Fewer than 16 bytes cannot hold the vector and give out_of_range. From 16 bytes on the
    // cipher itself refuses: with no block at all, or with a last block cut to 15 bytes.
    EXPECT_THROW(plrDecryptPayload(""), std::out_of_range);
    EXPECT_THROW(plrDecryptPayload(base64(std::string(15, 'x'))), std::out_of_range);
    EXPECT_THROW(plrDecryptPayload(base64(good.substr(0, 16))), CryptoPP::InvalidCiphertext);
    EXPECT_THROW(plrDecryptPayload(base64(good.substr(0, 31))), CryptoPP::InvalidCiphertext);
    EXPECT_THROW(plrDecryptPayload(base64(good.substr(0, good.size() - 1))), CryptoPP::InvalidCiphertext);

    // Tampering with the last block breaks its padding (almost always: the last
    // byte must come out as valid padding by chance); count how many are refused.
    int refused = 0;
    // A changed ciphertext block decrypts to an unrelated block, so each flip has a small chance
    // of ending in valid padding. Such a result must still differ from the plaintext, and the
    // count below tolerates two of the eight.
    for (int bit = 0; bit < 8; ++bit) {
        std::string bad = good;
        bad[bad.size() - 1] = static_cast<char>(bad[bad.size() - 1] ^ (1 << bit));
        try {
            EXPECT_NE(plrDecryptPayload(base64(bad)), "some payload of two blocks..");
        } catch (const CryptoPP::InvalidCiphertext&) {
            ++refused;
        }
    }
    EXPECT_GE(refused, 6);
}

TEST_F(PlrPayload, WrongPassphraseIsRefusedOrGarbled) {
    const std::string text = plrEncryptPayload("hello cloud");
    ASSERT_TRUE(plrSetPayloadPassphrase("00000000-0000-0000-0000-000000000000"));
    // Both outcomes are right: the wrong key mostly shows as bad padding, but padding that is
    // valid by chance gives garbled text instead of an exception.
    try {
        EXPECT_NE(plrDecryptPayload(text), "hello cloud");
    } catch (const CryptoPP::InvalidCiphertext&) {}
}

TEST(PlrPayloadPassphrase, OnlyAGuidTextIsTaken) {
    ASSERT_TRUE(plrSetPayloadPassphrase(kPassphrase));
    const std::string text = plrEncryptPayload("x");
    // The refused forms are empty, upper case, one character short, in braces, and with a '+'
    // where a hyphen belongs.
    for (const char* bad : {"", "3F2C9A10-8B7E-4D21-9C55-0E6F1A2B3C4D", "3f2c9a10-8b7e-4d21-9c55-0e6f1a2b3c4",
                            "{3f2c9a10-8b7e-4d21-9c55-0e6f1a2b3c4d}", "3f2c9a10+8b7e-4d21-9c55-0e6f1a2b3c4d"})
        EXPECT_FALSE(plrSetPayloadPassphrase(bad)) << bad;
    EXPECT_EQ(plrDecryptPayload(text), "x") << "a refused text leaves the passphrase as it was";
    EXPECT_TRUE(plrHasPayloadPassphrase());
}

}  // namespace

namespace {

// The passphrase holder is built before main from the deployment's setting, so
// each start-up case runs in a fresh process.
TEST(PlrPayloadStart, FromTheDeploymentSetting) {
    // The role variable marks a child process. A child checks its own state and returns before the
    // part that starts children; without that return it would start further copies of itself.
    if (const char* role = std::getenv("TVX_TEST_PAYLOAD_ROLE")) {
        if (std::string(role) == "unset") {
            EXPECT_FALSE(plrHasPayloadPassphrase());
            EXPECT_EQ(plrEncryptPayload("x"), "") << "nothing is enciphered under an empty passphrase";
            // runtime_error is no base of out_of_range, so this cannot be met by the exception for
            // input that is too short.
            EXPECT_THROW(plrDecryptPayload("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="), std::runtime_error);
        } else {
            EXPECT_TRUE(plrHasPayloadPassphrase());
            ASSERT_NE(plrEncryptPayload("x"), "");
            EXPECT_EQ(plrDecryptPayload(plrEncryptPayload("x")), "x");
        }
        return;
    }
    // The filter confines the child to this suite. The exit status is 0 when its expectations
    // held, so a failure in the child reaches the parent as a non-zero result.
    const std::string self = tvxtest::selfExe() + " --gtest_filter=PlrPayloadStart.* >/dev/null 2>&1";
    // The -u drops a passphrase inherited from the caller's environment; the malformed setting
    // below must end in the same unset state.
    EXPECT_EQ(std::system(("env -u TVX_PAYLOAD_PASSPHRASE TVX_TEST_PAYLOAD_ROLE=unset " + self).c_str()), 0);
    EXPECT_EQ(std::system(("TVX_PAYLOAD_PASSPHRASE=NOT-A-GUID TVX_TEST_PAYLOAD_ROLE=unset " + self).c_str()), 0);
    EXPECT_EQ(std::system(("TVX_PAYLOAD_PASSPHRASE=" + kPassphrase + " TVX_TEST_PAYLOAD_ROLE=env " + self).c_str()), 0);
}

}  // namespace
