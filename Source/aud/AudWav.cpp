/*
 * Creates PCM WAV files through stdio and fills in their headers. A new file starts with a zeroed
 * header that holds the space, so audio data can follow at once; when the data size is known, the
 * real header is written over it from the file's start. The functions share no state, and a file
 * opened here is left for the caller to close.
 */
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "aud/AudInt.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_AUD;

void put16(uint8_t* at, uint32_t v) {
    at[0] = static_cast<uint8_t>(v);
    at[1] = static_cast<uint8_t>(v >> 8);
}

// Low half first, and put16 drops the higher bits itself: 0x12345678 is stored as 78 56 34 12.
void put32(uint8_t* at, uint32_t v) {
    put16(at, v);
    put16(at + 2, v >> 16);
}

}  // namespace

std::filesystem::path audVideosFolder() {
    // Without HOME the result is the relative path "Videos", resolved against the working
    // directory.
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : "") / "Videos";
}

void audFormatWavHeader(uint8_t out[AUD_WAV_HEADER], int rate, int bits, int channels, uint32_t dataSize) {
    uint32_t bytesPerSample = static_cast<uint32_t>(bits) / 8;
    std::memcpy(out, "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8 gives 36, plus the
    // data.
    put32(out + 4, dataSize + 36);
    std::memcpy(out + 8, "WAVE", 4);
    std::memcpy(out + 12, "fmt ", 4);
    put32(out + 16, 16);
    put16(out + 20, 1);
    put16(out + 22, static_cast<uint32_t>(channels));
    put32(out + 24, static_cast<uint32_t>(rate));
    // For 16-bit stereo at 48000 Hz this is 2 * 2 * 48000 = 192000 bytes per second, and the block
    // size below is 4.
    put32(out + 28, bytesPerSample * static_cast<uint32_t>(channels) * static_cast<uint32_t>(rate));
    put16(out + 32, static_cast<uint32_t>(channels) * bytesPerSample);
    put16(out + 34, static_cast<uint32_t>(bits));
    std::memcpy(out + 36, "data", 4);
    put32(out + 40, dataSize);
}

FILE* audOpenRecordFile(const std::string& name) {
    std::filesystem::path folder = audVideosFolder();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
        // A failure is only logged; the caller learns of it when the open below returns null.
        if (ec) XLOGFE(kLogModule, "Failed to create directory '{}'", folder);
    }
    return audCreateWavFile(folder / (name + "-qv-audio.wav"));
}

FILE* audCreateWavFile(const std::filesystem::path& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        XLOGFE(kLogModule, "Failed to open '{}'. Err = {}", path, errno);
        return nullptr;
    }
    static const uint8_t zeros[AUD_WAV_HEADER] = {};
    std::fwrite(zeros, 1, sizeof zeros, file);
    return file;
}

// Leaves the file position just past the header, so a caller must seek to the end before
// appending.
void audWriteWavHeader(FILE* file, int rate, int bits, int channels, uint32_t dataSize) {
    if (file == nullptr) return;
    uint8_t header[AUD_WAV_HEADER];
    audFormatWavHeader(header, rate, bits, channels, dataSize);
    std::fseek(file, 0, SEEK_SET);
    std::fwrite(header, 1, sizeof header, file);
}

void audRewriteWavHeader(FILE* file, int rate, int bits, int channels) {
    if (file == nullptr) return;
    std::fflush(file);
    std::fseek(file, 0, SEEK_END);
    long length = std::ftell(file);
    // A file no longer than its header, or a failed ftell (-1), counts as holding no data.
    uint64_t data = length > static_cast<long>(AUD_WAV_HEADER) ? static_cast<uint64_t>(length) - AUD_WAV_HEADER : 0;
    // The copy stops writing at the limit, so this only guards a file grown elsewhere.
    if (data > AUD_WAV_DATA_MAX) data = AUD_WAV_DATA_MAX;
    audWriteWavHeader(file, rate, bits, channels, static_cast<uint32_t>(data));
    std::fflush(file);
}

// Appends n zero bytes at the end, in chunks of up to 4096: n = 5000 writes 4096, then 904. Zero
// or negative n adds nothing, and a short write ends the loop early.
void audTruncateFile(FILE* file, int64_t n) {
    if (file == nullptr) return;
    static const uint8_t zeros[4096] = {};
    std::fseek(file, 0, SEEK_END);
    while (n > 0) {
        size_t chunk = n < static_cast<int64_t>(sizeof zeros) ? static_cast<size_t>(n) : sizeof zeros;
        if (std::fwrite(zeros, 1, chunk, file) != chunk) break;
        n -= static_cast<int64_t>(chunk);
    }
    std::fseek(file, 0, SEEK_END);
}
