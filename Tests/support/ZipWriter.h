// A zip archive of stored members, written by the test so that it owns every
// byte of the member names an extraction must refuse.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace tvxtest {

// Builds a zip archive in memory, taking member names and data as given and storing them
// uncompressed. Adding a member appends its local header, name and data to one string and its
// directory entry to another; writing joins the two and closes them with the end record.
class ZipWriter {
public:
    // `mode` of 0 stores a plain file; 0120777 a link whose target is `data`.
    void add(const std::string& name, const std::string& data, uint32_t mode = 0) {
        const uint32_t crc = crc32(data);
        // Taken before the appends below, so it is where this member's local header starts.
        const uint32_t offset = uint32_t(body_.size());
        put32(body_, 0x04034b50);
        put16(body_, 20), put16(body_, 0), put16(body_, 0), put16(body_, 0), put16(body_, 0x21);
        put32(body_, crc), put32(body_, uint32_t(data.size())), put32(body_, uint32_t(data.size()));
        put16(body_, uint16_t(name.size())), put16(body_, 0);
        body_ += name + data;
        put32(central_, 0x02014b50);
        // High byte 3 means Unix, which makes readers look for the mode in the upper half of the
        // external attributes.
        put16(central_, mode ? 0x0314 : 20), put16(central_, 20), put16(central_, 0), put16(central_, 0);
        put16(central_, 0), put16(central_, 0x21);
        put32(central_, crc), put32(central_, uint32_t(data.size())), put32(central_, uint32_t(data.size()));
        put16(central_, uint16_t(name.size())), put16(central_, 0), put16(central_, 0), put16(central_, 0);
        put16(central_, 0), put32(central_, mode << 16), put32(central_, offset);
        central_ += name;
        ++count_;
    }
    void write(const std::filesystem::path& path) const {
        std::string out = body_ + central_;
        put32(out, 0x06054b50), put16(out, 0), put16(out, 0), put16(out, count_), put16(out, count_);
        // The directory follows the members directly, so their total size is its offset.
        put32(out, uint32_t(central_.size())), put32(out, uint32_t(body_.size())), put16(out, 0);
        std::ofstream(path, std::ios::binary) << out;
    }

private:
    // Low byte first, as zip requires: 0x0314 becomes 14 03.
    static void put16(std::string& s, uint16_t v) { s += char(v & 0xff), s += char(v >> 8); }
    static void put32(std::string& s, uint32_t v) { put16(s, uint16_t(v)), put16(s, uint16_t(v >> 16)); }
    static uint32_t crc32(const std::string& data) {
        uint32_t crc = 0xffffffffu;
        for (unsigned char c : data) {
            crc ^= c;
            // The subtraction yields all ones for a set low bit, else zero, masking the
            // polynomial.
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    }
    std::string body_;
    std::string central_;
    uint16_t count_ = 0;
};

}  // namespace tvxtest
