/*
 * Plays the guest's sound by handing periods of the shared ring to a wave output device. Init
 * finds the ring and the period counter, config sets the ring's layout and opens the device, and
 * each stream command announces one more period, which is written at once if the stream has
 * started or kept until it does. The device reads straight from the ring; its callback counts each
 * returned period and wakes a thread that interrupts the guest. Commands run one at a time under
 * opLock, which the callback and that thread never take.
 */
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "aud/AudInt.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_AUD;
// A stop waits this long for the device to return its buffers, then resets it.
constexpr auto kDrainLimit = std::chrono::seconds(5);

// While a stop waits in kStopping, returned buffers still count but the thread raises no new
// interrupts for them.
enum : int { kStopped = 0, kStopping = 1, kStarted = 2 };

struct AudPlaybackGlobal {
    std::mutex opLock;  // one command (or device change) at a time
    // Guarded by opLock.
    uint32_t deviceCount = 0;
    // The device the next open uses. A failed write sets it back to the mapper.
    uint32_t deviceId = AUD_WAVE_MAPPER;
    AudWaveHandle handle = nullptr;
    uint8_t* ringBase = nullptr;
    bool threadStarted = false;
    // Read by the recording copy and the callback without opLock.
    std::atomic<int> state{kStopped};
    std::atomic<int> rate{0}, bits{0}, channels{0}, pcmBps{0};
    int pcmSalign = 0;
    uint32_t bufferSize = 0;
    uint32_t periodSize = 0;
    uint32_t periodCount = 0;
    // The ring's place, guarded by opLock like every step that moves it.
    uint32_t writeOffset = 0;
    // writeOffset equals readOffset + queued * periodSize, modulo bufferSize. When the ring is
    // full the two offsets are equal, as when it is empty, and only `queued` tells the cases
    // apart.
    uint32_t readOffset = 0;
    uint32_t queued = 0;
    AudPeriodSync sync;
};

AudPlaybackGlobal& pb() {
    static AudPlaybackGlobal* g = new AudPlaybackGlobal;
    return *g;
}

// Must not take opLock: the stop command holds that lock while it waits for these very callbacks.
void audPlaybackOnWaveOutDone(AudWaveHandle, uint32_t message, uintptr_t, AudWaveHeader* header, uintptr_t) {
    if (message != AUD_WOM_DONE) return;
    pb().sync.periodDone(header);
}

void audPlaybackThreadEntry() {
    if (!audWaveJoinRealtime("Playback"))
        XLOGW(kLogModule, "AvSetMmThreadCharacteristics failed for %s. Err = %d\n", __func__, errno);
    AudPlaybackGlobal& g = pb();
    for (;;) {
        g.sync.waitWake();
        // This may block until the guest acknowledges the previous interrupt. No lock of the
        // playback side is held meanwhile, so commands go on.
        if (g.state == kStarted) audRaiseInterrupt(AUD_CAUSE_PLAYBACK);
    }
}

// A failure here does not fail the open; it is only logged, with the current volume if that can be
// read.
void setVolumeMax(AudPlaybackGlobal& g) {
    uint32_t rc = audWave().outSetVolume(g.handle, 0xFFFFFFFF);
    if (rc == AUD_MM_NOERROR) return;
    XLOGI(kLogModule, "waveOutSetVolume failed. Err = %d", static_cast<int>(rc));
    uint32_t volume = 0;
    rc = audWave().outGetVolume(g.handle, &volume);
    if (rc != AUD_MM_NOERROR)
        XLOGI(kLogModule, "waveOutGetVolume failed. Err = %d", static_cast<int>(rc));
    else
        XLOGE(kLogModule, "Current WaveOut device volume = 0x%x", volume);
}

// The format comes from the global fields, so they must be set before the call. 48000 Hz, 16 bits
// and 2 channels give a blockAlign of 4 and 192000 bytes per second. The handle is replaced only
// on success, so after a failure the caller still has the old one.
uint32_t openWaveOutDevice(AudPlaybackGlobal& g, uint32_t id) {
    AudWaveFormat f;
    f.channels = static_cast<uint16_t>(g.channels.load());
    f.rate = static_cast<uint32_t>(g.rate.load());
    f.bits = static_cast<uint16_t>(g.bits.load());
    f.avgBytesPerSec = (f.bits / 8u) * f.channels * f.rate;
    f.blockAlign = static_cast<uint16_t>(f.channels * (f.bits / 8u));
    XLOGD(kLogModule, "Opening waveOut device");
    AudWaveHandle h = nullptr;
    uint32_t rc = audWave().outOpen(&h, id, f, audPlaybackOnWaveOutDone, 0);
    if (rc != AUD_MM_NOERROR) {
        XLOGE(kLogModule, "waveOutOpen failed. Err = %d\n", static_cast<int>(rc));
        return rc;
    }
    XLOGD(kLogModule, "waveOut Opened");
    g.handle = h;
    setVolumeMax(g);
    return AUD_MM_NOERROR;
}

void closeWaveOutDevice(AudPlaybackGlobal& g) {
    if (g.handle == nullptr) return;
    if (g.state != kStopped) {
        XLOGW(kLogModule, "%s: Got close in non-stopped state\n", __func__);
        g.state = kStopped;
        // The reset makes the device hand back its buffers, which has to happen before it can
        // close.
        audWave().outReset(g.handle);
    }
    uint32_t rc = audWave().outClose(g.handle);
    if (rc != AUD_MM_NOERROR) XLOGE(kLogModule, "waveOutClose failed. Err = %d", static_cast<int>(rc));
    g.handle = nullptr;
}

// With opLock held: init's steps, after a failed write too.
int initLocked(AudPlaybackGlobal& g) {
    // The count is taken anew on each init. While it is 0, the config, start, stop and stream
    // commands return XERR_NODEV.
    g.deviceCount = audWave().outDeviceCount();
    if (g.deviceCount == 0) {
        XLOGW(kLogModule, "No playback device present on the system\n");
        return XERR_NODEV;
    }
    g.ringBase = static_cast<uint8_t*>(audAllocShmemPlaybackBuffer(AUD_RING_SIZE));
    uint32_t* counter = audPlaybackCounter();
    g.sync.counter = counter;
    if (counter != nullptr) audStoreShared(counter, 0);
    // The thread has no end, so it is started once and serves all later streams.
    if (!g.threadStarted) {
        std::thread(audPlaybackThreadEntry).detach();
        g.threadStarted = true;
    }
    return 0;
}

// With opLock held. Hands every queued period to the device, oldest first.
uint32_t writeDirtyBuffersToDevice(AudPlaybackGlobal& g) {
    uint32_t n = g.periodSize;
    for (;;) {
        // Periods streamed before the start stay queued here, and the start command then hands
        // them all over in one call.
        if (g.state == kStopped || g.queued == 0 || n == 0) return AUD_MM_NOERROR;
        const uint32_t off = g.readOffset;
        // The period leaves the queue before it is written, so one whose write fails is lost, not
        // retried. With periods of 4096 in a buffer of 16384, offset 12288 is followed by 0.
        g.readOffset = (g.readOffset + n) % g.bufferSize;
        const uint32_t queued = --g.queued;
        if (g.state == kStopping) return AUD_MM_NOERROR;
        if (g.ringBase == nullptr) return AUD_MM_NOMEM;
        auto* header = static_cast<AudWaveHeader*>(audSlabAlloc(sizeof(AudWaveHeader)));
        if (header == nullptr) return AUD_MM_NOMEM;
        // The header may come back (and its block be reused) before the write returns.
        uint8_t* data = g.ringBase + off;
        *header = AudWaveHeader{data, n, 0, n, 0, 0, nullptr, 0};
        // Counted before the write, because the callback may run before outWrite returns and would
        // otherwise take the count below zero.
        ++g.sync.inFlight;
        uint32_t rc = audWave().outPrepare(g.handle, header);
        if (rc == AUD_MM_NOERROR) rc = audWave().outWrite(g.handle, header);
        if (rc != AUD_MM_NOERROR) {
            // The device did not take the buffer, so the count and the block are given back here
            // rather than by the callback.
            --g.sync.inFlight;
            XLOGE(kLogModule, "waveOutWrite failed. Err = %d", static_cast<int>(rc));
            audSlabFree(header);
            initLocked(g);
            if (g.handle != nullptr && g.deviceId != AUD_WAVE_MAPPER) {
                AudWaveHandle old = g.handle;
                // The old device is closed only once the mapper is open. If that open fails,
                // g.handle still holds the old device.
                if (openWaveOutDevice(g, AUD_WAVE_MAPPER) == AUD_MM_NOERROR) {
                    audWave().outReset(old);
                    audWave().outClose(old);
                }
            }
            g.deviceId = AUD_WAVE_MAPPER;
            // The failed write is reported even if the mapper was opened. Periods still queued
            // wait for the next start or stream command.
            return rc;
        }
        // Only periods the device accepted are recorded. `queued` tells the copy how many more are
        // waiting behind this one.
        audRecordCopyPeriod(data, n, queued);
        // Periods are queued only under opLock: none came meanwhile.
        if (queued == 0) return AUD_MM_NOERROR;
    }
}

}  // namespace

// Takes no opLock: audRecordCopyPeriod calls this while the writer already holds that lock, which
// is not recursive.
AudPlaybackFormat audPlaybackFormat() {
    AudPlaybackGlobal& g = pb();
    return AudPlaybackFormat{g.rate.load(), g.bits.load(), g.channels.load(), g.pcmBps.load()};
}

int audPlaybackInit() {
    AudPlaybackGlobal& g = pb();
    std::lock_guard op(g.opLock);
    return initLocked(g);
}

int audPlaybackConfig(int rate, int bits, int channels, int pcm_buffer_size, int pcm_period_size, int pcm_bps,
                      int pcm_salign) {
    AudPlaybackGlobal& g = pb();
    std::lock_guard op(g.opLock);
    if (g.deviceCount == 0) return XERR_NODEV;
    XLOGI(kLogModule,
          "%s: rate = %d bits = %d channels = %d pcm_buffer_size = %d pcm_period_size = %d pcm_bps = %d "
          "pcm_salign = %d\n",
          __func__, rate, bits, channels, pcm_buffer_size, pcm_period_size, pcm_bps, pcm_salign);
    // Checked before anything is stored, so a refused layout leaves the running stream as it was.
    if (!audValidRingGeometry(pcm_buffer_size, pcm_period_size)) {
        XLOGE(kLogModule, "Failed to allocate/prepare audio playback buffers");
        return XERR_NOMEM;
    }
    if (uint32_t* counter = g.sync.counter.load()) audStoreShared(counter, 0);
    g.pcmBps = pcm_bps;
    g.pcmSalign = pcm_salign;
    uint32_t buffer = static_cast<uint32_t>(pcm_buffer_size);
    uint32_t period = static_cast<uint32_t>(pcm_period_size);
    if (buffer != g.bufferSize || period != g.periodSize) {
        // Offsets of the old layout need not fall on the new one's periods.
        g.writeOffset = g.readOffset = g.queued = 0;
    }
    // A buffer of 16384 bytes in periods of 4096 holds 4 periods.
    g.periodCount = buffer / period;
    g.bufferSize = buffer;
    g.periodSize = period;
    if (g.handle != nullptr) {
        // With the same format the device stays open and a running stream goes on. The close below
        // leaves the stream stopped, and it plays again only after a start command.
        if (rate == g.rate && bits == g.bits && channels == g.channels) return 0;
        XLOGI(kLogModule, "Playback config changed - reopen device with new config\n");
        closeWaveOutDevice(g);
    }
    g.rate = rate;
    g.bits = bits;
    g.channels = channels;
    return audMapMmResult(openWaveOutDevice(g, g.deviceId));
}

int audPlaybackStart() {
    AudPlaybackGlobal& g = pb();
    std::lock_guard op(g.opLock);
    if (g.deviceCount == 0) return XERR_NODEV;
    if (g.state != kStopped) XLOGW(kLogModule, "%s: got start in non-stopped state", __func__);
    // Set before the writer runs, which would return at once in kStopped.
    g.state = kStarted;
    uint32_t rc = writeDirtyBuffersToDevice(g);
    XLOGI(kLogModule, "PlaybackStarted");
    return audMapMmResult(rc);
}

int audPlaybackStopCommand() {
    AudPlaybackGlobal& g = pb();
    std::lock_guard op(g.opLock);
    if (g.deviceCount == 0) return XERR_NODEV;
    audRecordNotePlaybackStop();
    g.state = kStopping;
    // opLock stays held for up to the whole limit, so other playback commands wait.
    if (!g.sync.waitDrained(kDrainLimit)) {
        XLOGW(kLogModule, "%s: the output device kept %d buffers; resetting it", __func__, g.sync.inFlight.load());
        if (g.handle != nullptr) audWave().outReset(g.handle);
    }
    if (g.queued != 0) XLOGW(kLogModule, "DataBufQ should have been empty by this time\n");
    // The next stream begins at the start of the ring, whatever place this one had reached.
    g.writeOffset = g.readOffset = g.queued = 0;
    g.state = kStopped;
    XLOGI(kLogModule, "PlaybackStopped");
    return 0;
}

int audPlaybackStream(int bytes) {
    AudPlaybackGlobal& g = pb();
    std::lock_guard op(g.opLock);
    if (g.deviceCount == 0) return XERR_NODEV;
    if (g.periodSize == 0) {
        XLOGE(kLogModule, "%s: playback is not configured", __func__);
        return XERR_INVAL;
    }
    if (bytes != static_cast<int>(g.periodSize))
        XLOGI(kLogModule, "%s: buffer size %d does not match pcm_period_size %d", __func__, bytes,
              static_cast<int>(g.periodSize));
    // Offsets move by whole periods whatever the guest announces.
    uint32_t n = g.periodSize;
    // A full queue gives up its oldest period. With 4 of 4 queued, one is skipped, 3 remain and
    // the new one makes 4 again.
    while (g.queued >= g.periodCount) {
        XLOGI(kLogModule, "Dropping playback data: offset %d, size %d\n", static_cast<int>(g.readOffset),
              static_cast<int>(n));
        g.readOffset = (g.readOffset + n) % g.bufferSize;
        --g.queued;
    }
    g.writeOffset = (g.writeOffset + n) % g.bufferSize;
    ++g.queued;
    return audMapMmResult(writeDirtyBuffersToDevice(g));
}

// The id is kept even when the open fails or no device is open, and the next open uses it. After a
// failed open the old stream plays on.
void audPlaybackSetDeviceId(uint32_t id) {
    AudPlaybackGlobal& g = pb();
    std::lock_guard op(g.opLock);
    if (g.handle != nullptr && id != g.deviceId) {
        // The old stream hands its buffers back and closes once the new one is open.
        AudWaveHandle old = g.handle;
        if (openWaveOutDevice(g, id) == AUD_MM_NOERROR) {
            audWave().outReset(old);
            audWave().outClose(old);
        }
    }
    g.deviceId = id;
}

void audPlaybackRelease() {
    AudPlaybackGlobal& g = pb();
    std::lock_guard op(g.opLock);
    // Cleared before the close, so callbacks the reset causes no longer write to the shared area.
    // ringBase goes after the close, because until then the device may still read from the ring.
    g.sync.counter = nullptr;
    closeWaveOutDevice(g);
    g.ringBase = nullptr;
    g.writeOffset = g.readOffset = g.queued = 0;
}
