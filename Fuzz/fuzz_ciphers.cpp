// The decoders of enciphered text from outside: the cloud's payload cipher, the
// companion launcher's string cipher and the Base64 beneath both, on arbitrary
// text. Each either gives text or refuses with its documented error; and the
// bytes as plain text come back from their own cipher text.
#include <cryptopp/cryptlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "FuzzSupport.h"
#include "plr/PlrPayloadCipher.h"
#include "utl/UtlAES.h"
#include "utl/UtlBase64.h"

namespace {

const char kPassphrase[] = "0f8e3c1a-6b5d-4e2f-9a71-c3d4e5f60718";
const char kStringKey[] = "fuzz-key-16bytes and more";

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "ciphers: %s\n", what);
    std::abort();
}

// The string cipher's own form of `plain`: PKCS #7, AES-128-ECB, Base64.
std::string sealString(const std::string& plain) {
    UtlAES aes;
    aes.makeKey(reinterpret_cast<const uint8_t*>(kStringKey));
    std::string padded = plain;
    padded.append(16 - plain.size() % 16, static_cast<char>(16 - plain.size() % 16));
    std::string out(padded.size(), '\0');
    for (size_t i = 0; i < padded.size(); i += 16)
        aes.encryptBlock(reinterpret_cast<const uint8_t*>(padded.data() + i),
                         reinterpret_cast<uint8_t*>(out.data() + i));
    return utlBase64Encode(out);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tvxfuzz::startUp("ciphers");
    if (!plrSetPayloadPassphrase(kPassphrase)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    try {
        (void)plrDecryptPayload(text);
    } catch (const std::out_of_range&) {
    } catch (const CryptoPP::Exception&) {}
    const std::string sealed = plrEncryptPayload(text);
    if (plrDecryptPayload(sealed) != text) fail("a payload does not come back from its cipher text");

    const UtlAESEncryption strings(kStringKey);
    (void)strings.decrypt(text);
    // The launcher's texts are C strings: they end at their first NUL.
    const std::string cText = text.substr(0, text.find('\0'));
    if (strings.decrypt(sealString(cText)) != cText) fail("a string does not come back from its cipher text");

    for (UtlBase64Foreign foreign : {UtlBase64Foreign::Stop, UtlBase64Foreign::Skip})
        (void)utlBase64Decode(text, foreign);
    if (utlBase64Decode(utlBase64Encode(text), UtlBase64Foreign::Stop) != text) fail("Base64 does not round-trip");
    return 0;
}
