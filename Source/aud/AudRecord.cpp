/*
 * Keeps a copy of what is played, either in a growing WAV file or in a memory ring that holds the
 * latest sound. Each period the playback side hands over is compared with the time since the
 * recording began, and silence is added where playback paused, so that the copy keeps pace with
 * the clock. The file is opened at the first period, when the playback format is needed for its
 * header. Stopping frees the memory ring, so a save has to come before the stop.
 */
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "aud/AudInt.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_AUD;
constexpr int64_t kBytesPerSecondOfRing = 192000;  // 48 000 Hz, 16 bits, 2 channels
// Two periods at least 100.001 ms apart count as a pause; smaller delays are left uncorrected.
constexpr int64_t kGapNs = 100001000;
// The copy's lines name the playback step that hands it each period.
constexpr const char* kPeriodStep = "writeDirtyBuffersToDevice";

struct AudCircularBuffer {
    uint8_t* data = nullptr;
    uint64_t length = 0;
    uint64_t read = 0;
    uint64_t write = 0;
    uint64_t count = 0;
    bool full = false;

    // Needs a ring with a length above 0. With length 10 and write at 8, a push of 5 puts 2 bytes
    // at the end, marks the ring full, and puts 3 at the start. From then on `write` points at the
    // oldest byte.
    void push(const uint8_t* bytes, uint64_t n) {  // null bytes push zeros
        while (n > 0) {
            uint64_t chunk = std::min(n, length - write);
            if (bytes != nullptr) {
                std::memcpy(data + write, bytes, chunk);
                bytes += chunk;
            } else {
                std::memset(data + write, 0, chunk);
            }
            write = (write + chunk) % length;
            n -= chunk;
            if (full) continue;
            count += chunk;
            if (write == 0) {
                full = true;
                count = length;
            }
        }
    }
    uint64_t held() const { return full ? length : write; }
    void clear() {
        std::free(data);
        *this = AudCircularBuffer{};
    }
};

struct AudRecordGlobal {
    std::mutex lock;  // the record lock: every field below
    // Written under `lock`; a period reads it first without the lock, so that playback without a
    // recording takes no lock of this side.
    std::atomic<bool> active{false};
    bool opened = false;
    bool fileMode = false;
    // Set when the next period is the first after the start of a recording or after a playback
    // stop.
    bool firstWrite = false;
    bool atLimit = false;
    std::string name;
    FILE* file = nullptr;
    uint64_t fileData = 0;  // bytes after the header
    int64_t startTime = 0;
    int64_t lastTime = 0;
    // The copy's place in time, not its size: it also counts bytes the file or ring did not take,
    // and can be moved back to match the clock.
    int64_t recorded = 0;  // 64-bit: hours of sound pass 4 GiB
    AudCircularBuffer ring;
};

AudRecordGlobal& rec() {
    static AudRecordGlobal* g = new AudRecordGlobal;
    return *g;
}

int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::atomic<int64_t (*)()> g_clock{steadyNs};

int64_t now() { return g_clock.load()(); }

// The file stops growing where its header can no longer describe it.
uint64_t roomInFile(AudRecordGlobal& g, uint64_t n) {
    // Cannot go below zero, because fileData grows only by amounts this function has allowed. With
    // 100 bytes left, a period of 4096 is cut to 100.
    uint64_t room = AUD_WAV_DATA_MAX - g.fileData;
    if (n <= room) return n;
    if (!g.atLimit) {
        XLOGW(kLogModule, "%s: the record file reached the WAV size limit; the rest of the copy is not kept", __func__);
        g.atLimit = true;
    }
    return room;
}

void insertSilence(AudRecordGlobal& g, int64_t difference) {
    if (g.fileMode) {
        uint64_t n = roomInFile(g, static_cast<uint64_t>(difference));
        audTruncateFile(g.file, static_cast<int64_t>(n));
        if (g.file != nullptr) g.fileData += n;
        return;
    }
    if (g.ring.data == nullptr) return;
    uint64_t n = static_cast<uint64_t>(difference);
    // One full pass silences the whole ring, and the rest only moves the write position. For 2300
    // bytes in a ring of 1000, 1000 and then 300 are pushed.
    if (n > g.ring.length) {
        g.ring.push(nullptr, g.ring.length);
        n %= g.ring.length;
    }
    g.ring.push(nullptr, n);
}

// The header describes what the file holds, in the playback format of the moment.
void closeRecordFile(AudRecordGlobal& g) {
    if (g.file == nullptr) return;
    AudPlaybackFormat f = audPlaybackFormat();
    audRewriteWavHeader(g.file, f.rate, f.bits, f.channels);
    std::fclose(g.file);
    g.file = nullptr;
}

}  // namespace

void audRecordSetClock(int64_t (*clock)()) { g_clock = clock != nullptr ? clock : steadyNs; }

// audRecordCopyPeriod repeats the prefix and audOpenRecordFile adds the ending, so these must
// change together. The name "demo" gives "tv5-demo-qv-audio.wav".
std::string audGetRecordFileName(const std::string& name) { return "tv5-" + name + "-qv-audio.wav"; }

void audRecordCopyPeriod(const uint8_t* bytes, uint32_t length, uint32_t queued) {
    AudRecordGlobal& g = rec();
    if (!g.active.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(g.lock);
    // The first test only spares the lock; this one decides, since a stop may have come in
    // between.
    if (!g.active) return;
    AudPlaybackFormat f = audPlaybackFormat();
    if (!g.opened) {
        // Set even if the open fails, so that later periods do not try again.
        g.opened = true;
        XLOGI(kLogModule, "[%s] recordPlaybackInited", kPeriodStep);
        if (g.fileMode) {
            g.file = audOpenRecordFile("tv5-" + g.name);
            g.fileData = 0;
            g.atLimit = false;
            audRewriteWavHeader(g.file, f.rate, f.bits, f.channels);
            if (g.file != nullptr) std::fseek(g.file, 0, SEEK_END);
        }
    }
    int64_t t = now();
    // The bytes due since the start: 2.5 seconds at 192000 bytes per second give 2500 * 192000 /
    // 1000 = 480000. Dividing to milliseconds first keeps the product small; nanoseconds times
    // 192000 would pass 64 bits after about 13 hours.
    int64_t expected = (t - g.startTime) / 1000000 * f.pcm_bps / 1000;
    int64_t since = t - g.lastTime;
    g.lastTime = t;
    // This period and those queued behind it arrive in one burst after a start and are not yet
    // due. With 3 queued periods of 4096 that is 16384 bytes, so 480000 expected and none recorded
    // gives 463616 bytes of silence.
    int64_t ahead = (static_cast<int64_t>(queued) + 1) * length;
    bool have = false;
    int64_t difference = 0;
    if (g.firstWrite) {
        g.firstWrite = false;
        if (expected > ahead + g.recorded) {
            difference = expected - ahead - g.recorded;
            have = true;
        }
    } else if (since >= kGapNs) {
        // May be negative when the copy is ahead of the clock. Then only `recorded` is corrected,
        // and no bytes are removed.
        difference = expected - g.recorded;
        have = true;
    }
    if (have && difference != 0) {
        g.recorded += difference;
        XLOGI(kLogModule, "[%s] set audTruncateFile  len %d", kPeriodStep, static_cast<int>(difference));
        if (difference > 0) {
            insertSilence(g, difference);
            XLOGI(kLogModule, "[%s] set audTruncateFile ok  len %d", kPeriodStep, static_cast<int>(difference));
        }
    }
    if (g.fileMode) {
        if (g.file != nullptr) {
            uint64_t n = roomInFile(g, length);
            // Adds what was really written, so a short write does not overstate the file's size.
            g.fileData += std::fwrite(bytes, 1, n, g.file);
        }
    } else if (g.ring.data != nullptr) {
        g.ring.push(bytes, length);
    }
    g.recorded += length;
}

void audRecordNotePlaybackStop() {
    AudRecordGlobal& g = rec();
    std::lock_guard lock(g.lock);
    // The next period then fills the whole pause with silence, even one shorter than kGapNs.
    if (g.active) g.firstWrite = true;
}

void audPlaybackStartRecord(int seconds, const std::string& name) {
    AudRecordGlobal& g = rec();
    std::lock_guard lock(g.lock);
    // A second start finishes the first copy's file and replaces its ring rather than leaking them.
    closeRecordFile(g);
    g.ring.clear();
    g.startTime = g.lastTime = now();
    g.recorded = 0;
    g.active = true;
    g.opened = false;
    g.firstWrite = true;
    g.fileMode = seconds <= 0;
    g.name = name;
    if (seconds > 0) {
        // 10 seconds take 1920000 bytes. A format of 96000 bytes per second would fit 20 seconds
        // into the same ring.
        uint64_t length = static_cast<uint64_t>(seconds) * kBytesPerSecondOfRing;
        // The ring must fit in one WAV file, so that a save can describe it; 22369 seconds is the
        // longest that does. Without a ring the recording stays active but keeps no sound.
        void* data = length <= AUD_WAV_DATA_MAX ? std::malloc(length) : nullptr;
        if (data == nullptr) {
            XLOGE(kLogModule, "%s: no ring of %d seconds", __func__, seconds);
        } else {
            g.ring.data = static_cast<uint8_t*>(data);
            g.ring.length = length;
        }
    }
}

void audPlaybackStopRecord() {
    AudRecordGlobal& g = rec();
    std::lock_guard lock(g.lock);
    if (g.opened) closeRecordFile(g);
    g.opened = false;
    g.active = false;
    if (!g.fileMode) g.ring.clear();
}

void audPlaybackSaveRecordBuffer(const std::string& path) {
    AudRecordGlobal& g = rec();
    // Held until the file is written, so no period changes the ring meanwhile.
    std::lock_guard lock(g.lock);
    if (g.fileMode) return;
    const AudCircularBuffer& ring = g.ring;
    if (ring.data == nullptr || ring.count == 0) {
        XLOGE(kLogModule, "[%s] buffer is empty", "saveCircularBufferToFile");
        return;
    }
    FILE* file = audCreateWavFile(std::filesystem::path(path));
    if (file == nullptr) return;
    uint64_t n = ring.held();
    AudPlaybackFormat f = audPlaybackFormat();
    audWriteWavHeader(file, f.rate, f.bits, f.channels, static_cast<uint32_t>(n));
    // Starts at the oldest byte. A full ring of 1000 with write at 300 is saved from 300 to 999,
    // then from 0 to 299.
    uint64_t first = ring.full ? ring.write : 0;
    for (uint64_t done = 0; done < n;) {
        uint64_t at = (first + done) % ring.length;
        uint64_t chunk = std::min<uint64_t>({1024, n - done, ring.length - at});
        if (std::fwrite(ring.data + at, 1, chunk, file) != chunk) break;
        done += chunk;
    }
    std::fclose(file);
    XLOGW(kLogModule, "saveBufferToFile ok %s \n", path.c_str());
}
