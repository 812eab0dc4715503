// A small AES-128 (FIPS-197) of our own and the decipher of the companion
// launcher's stored texts: Base64 of AES-128-ECB blocks with PKCS #7 padding.
#pragma once

#include <cstdint>
#include <string>

// One AES-128 key schedule with its block operations.
class UtlAES {
public:
    static constexpr int kKeyLength = 16;
    static constexpr int kBlockLength = 16;
    static constexpr int kRounds = 10;

    UtlAES() = default;
    virtual ~UtlAES();

    void makeKey(const uint8_t key[kKeyLength]);
    bool isKeySet() const { return keySet_; }
    void encryptBlock(const uint8_t in[kBlockLength], uint8_t out[kBlockLength]) const;
    void decryptBlock(const uint8_t in[kBlockLength], uint8_t out[kBlockLength]) const;

private:
    uint32_t encKeys_[4 * (kRounds + 1)] = {};
    uint32_t decKeys_[4 * (kRounds + 1)] = {};
    bool keySet_ = false;
};

class UtlAESEncryption {
public:
    // The first 16 bytes of the key text are the AES key; it is never logged.
    explicit UtlAESEncryption(const std::string& keyText);
    virtual ~UtlAESEncryption();

    // The plain text of one stored Base64 value; empty when its padding does not
    // check out (or the key text is shorter than 16 bytes).
    std::string decrypt(const std::string& cipherText) const;

private:
    std::string keyText_;
};
