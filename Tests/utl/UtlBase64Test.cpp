/*
 * Checks Base64 encoding and decoding with fixed vectors and with Crypto++ as the reference. The
 * decoder has two modes for characters outside the alphabet: Stop ends the text there, Skip passes
 * over them. Both agree on well-formed text and part ways on the rest.
 */
#include <gtest/gtest.h>

#include <cryptopp/base64.h>
#include <cryptopp/filters.h>
#include <cryptopp/osrng.h>

#include "utl/UtlBase64.h"

namespace {

TEST(UtlBase64, Rfc4648Vectors) {
    struct Case {
        const char *plain, *encoded;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"}};
    for (const Case& c : cases) {
        EXPECT_EQ(utlBase64Encode(c.plain), c.encoded);
        EXPECT_EQ(utlBase64Decode(c.encoded, UtlBase64Foreign::Stop), c.plain);
        EXPECT_EQ(utlBase64Decode(c.encoded, UtlBase64Foreign::Skip), c.plain);
    }
}

TEST(UtlBase64, ForeignCharacters) {
    EXPECT_EQ(utlBase64Decode("Zm9v\nYmFy", UtlBase64Foreign::Stop), "foo");
    EXPECT_EQ(utlBase64Decode("Zm9v\nYmFy", UtlBase64Foreign::Skip), "foobar");
    EXPECT_EQ(utlBase64Decode("Zg==Zm8=", UtlBase64Foreign::Stop), "f");
    // Without the signs "ZgZm8" remains. Its first four characters give the bytes 66 06 66, and
    // the fifth has only 6 bits, too few for a byte. The literal is split because "\x06f" would be
    // read as one escape.
    EXPECT_EQ(utlBase64Decode("Zg==Zm8=", UtlBase64Foreign::Skip),
              "f\x06"
              "f")
        << "\"=\" is skipped, not an end";
    EXPECT_EQ(utlBase64Decode("Z", UtlBase64Foreign::Skip), "");
    EXPECT_EQ(utlBase64Decode(" Z m 9 v ", UtlBase64Foreign::Skip), "foo");
    EXPECT_EQ(utlBase64Decode("!Zm9v", UtlBase64Foreign::Stop), "");
}

TEST(UtlBase64, AgreesWithAReference) {
    CryptoPP::AutoSeededRandomPool rng;
    // Lengths 0 to 79 cover each remainder of 3, and so no, one and two padding signs.
    for (size_t n = 0; n < 80; ++n) {
        std::string bytes(n, '\0');
        rng.GenerateBlock(reinterpret_cast<CryptoPP::byte*>(bytes.data()), n);
        std::string reference, back;
        CryptoPP::StringSource(bytes, true, new CryptoPP::Base64Encoder(new CryptoPP::StringSink(reference), false));
        EXPECT_EQ(utlBase64Encode(bytes), reference) << n;
        // The added line break checks that both decoders pass over it.
        CryptoPP::StringSource(reference + "\n", true, new CryptoPP::Base64Decoder(new CryptoPP::StringSink(back)));
        EXPECT_EQ(utlBase64Decode(reference + "\n", UtlBase64Foreign::Skip), back) << n;
    }
}

}  // namespace
