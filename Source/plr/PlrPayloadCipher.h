// The cipher of values exchanged enciphered with the product's cloud:
// Base64(IV[16] || AES-256-CBC(PKCS #7)) under SHA-256 of the shared passphrase.
#pragma once

#include <string>

// The passphrase is a setting of the deployment, a 36-character lower-case GUID
// text equal to the cloud service's. At start it is taken from the environment
// variable TVX_PAYLOAD_PASSPHRASE when that is set. A text of another form is
// refused (logged without the value) and leaves the passphrase as it was.
bool plrSetPayloadPassphrase(const std::string& passphrase);
bool plrHasPayloadPassphrase();

// Empty text, after an error line, while no passphrase is set; throws only when
// the system's random source fails.
std::string plrEncryptPayload(const std::string& plainText);
// Throws on malformed input: std::out_of_range below 16 decoded bytes,
// CryptoPP::InvalidCiphertext for a cipher part that does not decipher, and
// std::runtime_error while no passphrase is set. There is no integrity check:
// damaged data that still ends in valid padding decrypts to wrong bytes.
std::string plrDecryptPayload(const std::string& cipherText);
