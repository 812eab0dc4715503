/*
 * Encrypts and decrypts text payloads with AES in CBC mode under a key hashed from one
 * process-wide passphrase. An encrypted payload is the Base64 text of a random 16-byte vector
 * followed by the ciphertext, so decryption takes the vector from the front. The passphrase comes
 * from the environment at start or from a later setter, must be a GUID text either way, and is
 * shared under a mutex. Until one is set, encryption returns an empty string and decryption
 * throws.
 */
#include "plr/PlrPayloadCipher.h"

#include <unistd.h>

#include <cryptopp/aes.h>
#include <cryptopp/filters.h>
#include <cryptopp/modes.h>
#include <cryptopp/osrng.h>
#include <cryptopp/secblock.h>
#include <cryptopp/sha.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr size_t kIvSize = CryptoPP::AES::BLOCKSIZE;

struct PlrPayloadPassphrase {
    std::mutex mutex;
    std::string value;  // never logged

    PlrPayloadPassphrase() {
        const char* fromEnv = std::getenv("TVX_PAYLOAD_PASSPHRASE");
        // A variable that is missing or not a GUID text leaves the value empty, which the rest of
        // the code reads as "not configured".
        if (fromEnv != nullptr && utlIsUuidText(fromEnv, true)) value = fromEnv;
    }
};

PlrPayloadPassphrase& holder() {
    // Allocated once and never deleted, so it can still be used while other statics are being
    // destroyed at exit.
    static PlrPayloadPassphrase* h = new PlrPayloadPassphrase();
    return *h;
}

// Built before main with the module's other records.
[[maybe_unused]] PlrPayloadPassphrase& g_passphraseAtStart = holder();

// Key = SHA-256 of the passphrase's bytes, derived afresh on every call.
bool deriveKey(CryptoPP::SecByteBlock& key) {
    PlrPayloadPassphrase& h = holder();
    // Held through the hashing, so a setter on another thread cannot change the text halfway.
    std::lock_guard<std::mutex> lock(h.mutex);
    if (h.value.empty()) return false;
    // The digest is 32 bytes, which selects AES-256. The text itself is hashed, so the same GUID
    // in upper and lower case gives two different keys.
    key.New(CryptoPP::SHA256::DIGESTSIZE);
    CryptoPP::SHA256().CalculateDigest(key.data(), reinterpret_cast<const CryptoPP::byte*>(h.value.data()),
                                       h.value.size());
    return true;
}

// One automatically seeded pool per thread (the pool is not thread-safe),
// seeded from the system once instead of on every call, and seeded afresh in a
// forked child so that parent and child never draw the same vectors.
CryptoPP::AutoSeededRandomPool& randomPool() {
    thread_local std::unique_ptr<CryptoPP::AutoSeededRandomPool> pool;
    thread_local pid_t owner = 0;
    const pid_t pid = getpid();
    if (!pool || owner != pid) {
        pool = std::make_unique<CryptoPP::AutoSeededRandomPool>();
        owner = pid;
    }
    return *pool;
}

}  // namespace

// A change takes effect from the next call on; payloads encrypted under the previous passphrase
// need that one to be read.
bool plrSetPayloadPassphrase(const std::string& passphrase) {
    if (!utlIsUuidText(passphrase, true)) {
        XLOGE(kLogModule, "%s: the payload passphrase is not a GUID text; keeping the previous one",
              "plrSetPayloadPassphrase");
        return false;
    }
    PlrPayloadPassphrase& h = holder();
    std::lock_guard<std::mutex> lock(h.mutex);
    h.value = passphrase;
    return true;
}

bool plrHasPayloadPassphrase() {
    PlrPayloadPassphrase& h = holder();
    std::lock_guard<std::mutex> lock(h.mutex);
    return !h.value.empty();
}

// An empty result means failure only: even an empty text yields 32 raw bytes, the vector and one
// full block of padding.
std::string plrEncryptPayload(const std::string& plainText) {
    using namespace CryptoPP;
    SecByteBlock key;
    if (!deriveKey(key)) {
        XLOGE(kLogModule, "%s: no payload passphrase is configured", "plrEncryptPayload");
        return {};
    }
    byte iv[kIvSize];
    randomPool().GenerateBlock(iv, sizeof iv);

    // The output starts with the vector, and the sink below appends the ciphertext to it.
    std::string raw(reinterpret_cast<const char*>(iv), sizeof iv);
    CBC_Mode<AES>::Encryption enc(key, key.size(), iv);
    // The source owns the filter and the filter owns the sink, so none is deleted here. The `true`
    // pumps all the data within the constructor, so `raw` is complete on the next line.
    StringSource(plainText, true,
                 new StreamTransformationFilter(enc, new StringSink(raw), StreamTransformationFilter::PKCS_PADDING));
    return utlBase64Encode(raw);
}

// Unlike encryption it reports failure by exception, and Crypto++ throws its own on a broken
// length or padding, so callers must be ready to catch.
std::string plrDecryptPayload(const std::string& cipherText) {
    using namespace CryptoPP;
    SecByteBlock key;
    if (!deriveKey(key)) throw std::runtime_error("plrDecryptPayload: no payload passphrase is configured");

    const std::string raw = utlBase64Decode(cipherText, UtlBase64Foreign::Skip);
    const std::string body = raw.substr(kIvSize);  // std::out_of_range below 16 bytes

    std::string plain;
    CBC_Mode<AES>::Decryption dec(key, key.size(), reinterpret_cast<const byte*>(raw.data()));
    StringSource(body, true,
                 new StreamTransformationFilter(dec, new StringSink(plain), StreamTransformationFilter::PKCS_PADDING));
    return plain;
}
