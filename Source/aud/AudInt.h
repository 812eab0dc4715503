// The audio module's own calls between its units, and the knobs its tests use.
#pragma once

#include <atomic>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>

#include "aud/Aud.h"
#include "aud/AudWave.h"

// Words of the shared area: little-endian; the counters and the cause word are
// read by the guest while the device writes them, so those go in one access.
inline uint32_t audGetU32(const void* at) {
    uint8_t b[4];
    std::memcpy(b, at, sizeof b);
    return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
}
static_assert(std::endian::native == std::endian::little, "shared words are stored in host order");
inline void audStoreShared(void* at, uint32_t v) {
    std::atomic_ref<uint32_t>(*static_cast<uint32_t*>(at)).store(v, std::memory_order_release);
}
inline void audAddShared(void* at, uint32_t v) {
    std::atomic_ref<uint32_t>(*static_cast<uint32_t*>(at)).fetch_add(v, std::memory_order_acq_rel);
}

// A stream's ring from the guest: whole periods inside the shared ring, so no
// offset the device computes can reach past it (and no division by zero).
inline bool audValidRingGeometry(int bufferSize, int periodSize) {
    return periodSize > 0 && bufferSize >= periodSize && bufferSize <= static_cast<int>(AUD_RING_SIZE) &&
           bufferSize % periodSize == 0;
}

inline constexpr int AUD_SLAB_BLOCK = 64;
inline constexpr int AUD_SLAB_BLOCKS = 128;

// The block pool: 128 blocks of 64 bytes, taken from the head of a FIFO and
// returned to its tail.
bool audSlabInit();
void* audSlabAlloc(uint32_t size);
void audSlabFree(void* block);

// WAV files: the 44-byte PCM header at offset 0, the data after it.
inline constexpr uint32_t AUD_WAV_HEADER = 44;
// The most data a WAV file can describe (its RIFF size, data + 36, is a u32).
inline constexpr uint64_t AUD_WAV_DATA_MAX = 0xFFFFFFFFull - 36;
// The user's Videos folder ($HOME/Videos).
std::filesystem::path audVideosFolder();
// Creates "<videos>/<name>-qv-audio.wav" with 44 zero bytes; null on failure.
FILE* audOpenRecordFile(const std::string& name);
// Creates (or empties) a WAV file at `path` with 44 zero bytes in the header's
// place, positioned after them; null, logged, when it cannot be opened.
FILE* audCreateWavFile(const std::filesystem::path& path);
void audWriteWavHeader(FILE* file, int rate, int bits, int channels, uint32_t dataSize);
void audRewriteWavHeader(FILE* file, int rate, int bits, int channels);
// Appends n zero bytes (none for n <= 0) and seeks to the end.
void audTruncateFile(FILE* file, int64_t n);
// The 44 header bytes for a format and data size.
void audFormatWavHeader(uint8_t out[AUD_WAV_HEADER], int rate, int bits, int channels, uint32_t dataSize);

// What the playback and capture sides share with their stream's callback: the
// buffers in flight, the shared period counter and the wake-up of their thread.
struct AudPeriodSync {
    std::atomic<uint32_t*> counter{nullptr};
    std::atomic<int> inFlight{0};
    // The thread's wake-up: set by each period done, taken by the thread. A period that finds it set,
    // or the thread running, costs no lock and no system call.
    std::atomic<int> wakeFlag{0};
    std::mutex wakeLock;  // for `drained` only
    std::condition_variable drained;

    // A returned buffer: one less in flight, one more period counted, the thread
    // woken, the header's block back in the pool.
    void periodDone(void* header);
    // Until the flag is set; clears it.
    void waitWake();
    // Until nothing is in flight; false after `limit`.
    bool waitDrained(std::chrono::milliseconds limit);
};

// The playback format the recording copy writes in.
struct AudPlaybackFormat {
    int rate = 0;
    int bits = 0;
    int channels = 0;
    int pcm_bps = 0;
};
AudPlaybackFormat audPlaybackFormat();

// The recording copy's steps on the playback side (command-handler thread).
void audRecordCopyPeriod(const uint8_t* bytes, uint32_t length, uint32_t queued);
void audRecordNotePlaybackStop();

// Steady-clock nanoseconds for the recording copy; null restores the clock.
void audRecordSetClock(int64_t (*now)());

// audLibInit's steps: the pool and the command-handler thread (once per
// process; false when the pool cannot be had), then the device record.
bool audStartCommandHandler();
void audDeviceAttach(VmmgrMachine* machine);
// Command 5. audPlaybackStop, its public name, lives in a unit of its own so
// that a program replacing the device's entry points links without it.
int audPlaybackStopCommand();

// Until every queued command has run; false after `timeoutMs`.
bool audWaitIdle(int timeoutMs);
// What the playback and capture sides hold; the release drops it.
void audPlaybackRelease();
void audCaptureRelease();
