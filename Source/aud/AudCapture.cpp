/*
 * Records from a host input device into the shared capture ring, one period per buffer. Init finds
 * a device, takes the ring and counter and starts the capture thread; config sets the period
 * geometry and reopens the device when the format differs; start queues two buffers. Each buffer
 * the driver returns goes through the callback to the sync object, which wakes the capture thread
 * to refill and raise the capture interrupt. Commands, device changes and refills share one global
 * state under opLock. Config and start return XERR_NODEV until an init has found a device.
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
constexpr auto kDrainLimit = std::chrono::seconds(5);
constexpr int kBuffersInFlight = 2;

// kStopping lets buffers already queued drain while no new ones are added, since queueing requires
// kStarted.
enum : int { kStopped = 0, kStopping = 1, kStarted = 2 };

struct AudCaptureGlobal {
    std::mutex opLock;  // one command (or device change) at a time; the capture thread takes it to queue
    uint32_t deviceCount = 0;
    uint32_t deviceId = AUD_WAVE_MAPPER;
    AudWaveHandle handle = nullptr;
    uint8_t* ringBase = nullptr;
    bool threadStarted = false;
    // Atomic because the capture thread reads it before it takes opLock.
    std::atomic<int> state{kStopped};
    int rate = 0, bits = 0, channels = 0;
    int pcmBps = 0, pcmSalign = 0;
    uint32_t bufferSize = 0;
    uint32_t periodSize = 0;
    uint32_t periodCount = 0;
    uint32_t writeOffset = 0;
    AudPeriodSync sync;
};

// Never freed, so the detached capture thread can still use it while the process destroys its
// static objects at exit.
AudCaptureGlobal& cap() {
    static AudCaptureGlobal* g = new AudCaptureGlobal;
    return *g;
}

void audCaptureOnWaveInData(AudWaveHandle, uint32_t message, uintptr_t, AudWaveHeader* header, uintptr_t) {
    if (message != AUD_WIM_DATA) return;
    cap().sync.periodDone(header);
}

AudWaveHandle openWaveInDevice(uint32_t id, int rate, int bits, int channels) {
    AudWaveFormat f;
    f.channels = static_cast<uint16_t>(channels);
    f.rate = static_cast<uint32_t>(rate);
    f.bits = static_cast<uint16_t>(bits);
    // At 48000 Hz, 16 bits and 2 channels this gives 48000 * 2 * 2 = 192000 bytes per second, and
    // a block of 4 bytes.
    f.avgBytesPerSec = f.rate * (f.bits / 8u) * f.channels;
    f.blockAlign = static_cast<uint16_t>(f.channels * (f.bits / 8u));
    AudWaveHandle h = nullptr;
    uint32_t rc = audWave().inOpen(&h, id, f, audCaptureOnWaveInData, 0);
    if (rc != AUD_MM_NOERROR) {
        XLOGE(kLogModule, "waveInOpen failed. MMErr = %d\n", static_cast<int>(rc));
        return nullptr;
    }
    return h;
}

void closeWaveInDevice(AudCaptureGlobal& g) {
    if (g.state != kStopped) {
        XLOGW(kLogModule, "%s: Got close in non-stopped state\n", __func__);
        // Leaves kStarted before the reset, so that buffers the reset returns are not queued
        // again. The reset comes before the close because waveInClose refuses a stream that still
        // has buffers queued.
        g.state = kStopped;
        if (g.handle != nullptr) audWave().inReset(g.handle);
    }
    if (g.handle == nullptr) return;
    uint32_t rc = audWave().inClose(g.handle);
    if (rc != AUD_MM_NOERROR) XLOGE(kLogModule, "waveInClose failed. Err = %d", static_cast<int>(rc));
    g.handle = nullptr;
}

// Opens `id` at the default format over the current stream and starts it; the
// old stream hands its buffers back and closes once the new one runs.
void switchDevice(AudCaptureGlobal& g, uint32_t id) {
    AudWaveHandle old = g.handle;
    AudWaveHandle h = openWaveInDevice(id, 48000, 16, 2);
    // A failed open leaves the old stream and its format in place.
    if (h == nullptr) return;
    g.handle = h;
    g.rate = 48000;
    g.bits = 16;
    g.channels = 2;
    if (old != nullptr) {
        audWave().inReset(old);
        audWave().inClose(old);
    }
    uint32_t rc = audWave().inStart(h);
    if (rc != AUD_MM_NOERROR) {
        XLOGE(kLogModule, "waveInStart failed. Err = %d", static_cast<int>(rc));
        closeWaveInDevice(g);
    }
}

int startLocked(AudCaptureGlobal& g);

// With opLock held.
uint32_t queueCaptureBufferOnDevice(AudCaptureGlobal& g) {
    // Nothing to queue counts as success. Config sets bufferSize together with periodSize, so this
    // test also keeps the modulo below from dividing by zero.
    if (g.state != kStarted || g.periodSize == 0) return AUD_MM_NOERROR;
    uint32_t off = g.writeOffset;
    // Wraps at the configured buffer, not at the whole ring: with a period of 4096 and a buffer of
    // 16384 the offsets run 0, 4096, 8192, 12288, 0.
    g.writeOffset = (off + g.periodSize) % g.bufferSize;
    if (g.ringBase == nullptr) return AUD_MM_NOMEM;
    auto* header = static_cast<AudWaveHeader*>(audSlabAlloc(sizeof(AudWaveHeader)));
    if (header == nullptr) return AUD_MM_NOMEM;
    *header = AudWaveHeader{g.ringBase + off, g.periodSize, 0, g.periodSize, 0, 0, nullptr, 0};
    // Counted before the driver gets the buffer, which it may return on another thread before
    // inAddBuffer itself returns.
    ++g.sync.inFlight;
    uint32_t rc = audWave().inPrepare(g.handle, header);
    if (rc == AUD_MM_NOERROR) rc = audWave().inAddBuffer(g.handle, header);
    if (rc == AUD_MM_NOERROR) return rc;
    --g.sync.inFlight;
    XLOGE(kLogModule, "waveInAddBuffer failed. Err = %d", static_cast<int>(rc));
    audSlabFree(header);
    // A chosen device that refuses buffers is replaced by the system default. deviceId changes
    // before startLocked, which queues again through this function, so a second failure finds
    // AUD_WAVE_MAPPER and the recursion ends.
    if (g.handle != nullptr && g.deviceId != AUD_WAVE_MAPPER) {
        switchDevice(g, AUD_WAVE_MAPPER);
        g.deviceId = AUD_WAVE_MAPPER;
        startLocked(g);
    }
    return rc;
}

void audCaptureThreadEntry() {
    if (!audWaveJoinRealtime("Capture"))
        XLOGW(kLogModule, "AvSetMmThreadCharacteristics failed for %s. Err = %d\n", __func__, errno);
    AudCaptureGlobal& g = cap();
    for (;;) {
        g.sync.waitWake();
        if (g.state != kStarted) continue;
        {
            // One wake-up may stand for several returned buffers (a reset or a
            // device change returns them all at once): refill to two in flight,
            // so capture does not go on single-buffered.
            std::lock_guard op(g.opLock);
            for (int i = 0; i < kBuffersInFlight && g.state == kStarted && g.sync.inFlight < kBuffersInFlight; ++i)
                if (queueCaptureBufferOnDevice(g) != AUD_MM_NOERROR) break;
        }
        // Raised after opLock is released: the call waits while an interrupt is outstanding, and
        // commands would be blocked for that time.
        audRaiseInterrupt(AUD_CAUSE_CAPTURE);
    }
}

// The caller holds opLock. A stream that is not stopped skips inStart but still gets two buffers.
int startLocked(AudCaptureGlobal& g) {
    if (g.deviceCount == 0) return XERR_NODEV;
    if (g.state != kStopped) {
        XLOGW(kLogModule, "%s: got start in non-stopped state", "audCaptureStart");
    } else {
        uint32_t rc = g.handle != nullptr ? audWave().inStart(g.handle) : static_cast<uint32_t>(AUD_MM_INVALHANDLE);
        if (rc != AUD_MM_NOERROR) {
            XLOGE(kLogModule, "waveInStart failed. Err = %d", static_cast<int>(rc));
            closeWaveInDevice(g);
            return audMapMmResult(rc);
        }
    }
    // Must come before the queueing, which does nothing in any other state.
    g.state = kStarted;
    uint32_t rc = queueCaptureBufferOnDevice(g);
    if (rc == AUD_MM_NOERROR) rc = queueCaptureBufferOnDevice(g);
    if (rc == AUD_MM_NOERROR) {
        XLOGI(kLogModule, "CaptureStarted");
        return 0;
    }
    XLOGE(kLogModule, "audCaptureStart failed");
    return audMapMmResult(rc);
}

}  // namespace

int audCaptureInit() {
    AudCaptureGlobal& g = cap();
    std::lock_guard op(g.opLock);
    g.deviceCount = audWave().inDeviceCount();
    if (g.deviceCount == 0) {
        XLOGW(kLogModule, "No capture device present on the system\n");
        return XERR_NODEV;
    }
    g.ringBase = static_cast<uint8_t*>(audAllocShmemCaptureBuffer(AUD_RING_SIZE));
    uint32_t* counter = audCaptureCounter();
    g.sync.counter = counter;
    if (counter != nullptr) audStoreShared(counter, 0);
    // Init may run again; the thread never ends, so it is started once per process.
    if (!g.threadStarted) {
        std::thread(audCaptureThreadEntry).detach();
        g.threadStarted = true;
    }
    g.rate = 48000;
    g.bits = 16;
    g.channels = 2;
    // A stream left open by an earlier init stays; a new one would leak it.
    if (g.handle == nullptr) {
        g.handle = openWaveInDevice(g.deviceId, 48000, 16, 2);
        if (g.handle != nullptr)
            g.state = kStopped;
        else
            XLOGI(kLogModule, "Failed to open capture device in init.");
    }
    // A failed open is not an error here, because config tries again when there is no handle.
    return 0;
}

int audCaptureConfig(int rate, int bits, int channels, int pcm_buffer_size, int pcm_period_size, int pcm_bps,
                     int pcm_salign) {
    AudCaptureGlobal& g = cap();
    std::lock_guard op(g.opLock);
    if (g.deviceCount == 0) return XERR_NODEV;
    XLOGI(kLogModule,
          "%s: rate = %d bits = %d channels = %d pcm_buffer_size = %d pcm_period_size = %d pcm_bps = %d "
          "pcm_salign = %d\n",
          __func__, rate, bits, channels, pcm_buffer_size, pcm_period_size, pcm_bps, pcm_salign);
    // Checked before anything is changed, so a refused geometry leaves the earlier settings in
    // force.
    if (!audValidRingGeometry(pcm_buffer_size, pcm_period_size)) {
        XLOGE(kLogModule, "Failed to allocate/prepare audio capture buffers");
        return XERR_NOMEM;
    }
    if (uint32_t* counter = g.sync.counter.load()) audStoreShared(counter, 0);
    g.periodSize = static_cast<uint32_t>(pcm_period_size);
    g.pcmBps = pcm_bps;
    g.pcmSalign = pcm_salign;
    g.bufferSize = static_cast<uint32_t>(pcm_buffer_size);
    g.writeOffset = 0;
    g.periodCount = g.bufferSize / g.periodSize;
    if (g.handle != nullptr) {
        // With the same format the open stream is kept and only the geometry changes.
        if (rate == g.rate && bits == g.bits && channels == g.channels) return 0;
        XLOGI(kLogModule, "Capture config changed - reopen device with new config\n");
        closeWaveInDevice(g);
    }
    g.rate = rate;
    g.bits = bits;
    g.channels = channels;
    g.handle = openWaveInDevice(g.deviceId, rate, bits, channels);
    // The handle stays null, so a later start fails with AUD_MM_INVALHANDLE.
    if (g.handle == nullptr) return XERR_NOENT;
    g.state = kStopped;
    return 0;
}

int audCaptureStart() {
    AudCaptureGlobal& g = cap();
    std::lock_guard op(g.opLock);
    return startLocked(g);
}

int audCaptureStop() {
    AudCaptureGlobal& g = cap();
    std::lock_guard op(g.opLock);
    if (g.deviceCount == 0) return XERR_NODEV;
    g.state = kStopping;
    // The wait runs with opLock held, so other commands can be held up for as long as kDrainLimit.
    // Buffers left after it are returned by the reset below.
    if (!g.sync.waitDrained(kDrainLimit))
        XLOGW(kLogModule, "%s: the input device kept %d buffers; resetting it", __func__, g.sync.inFlight.load());
    g.writeOffset = 0;
    g.state = kStopped;
    if (g.handle != nullptr) audWave().inReset(g.handle);
    XLOGI(kLogModule, "CaptureStopped");
    return 0;
}

void audCaptureSetDeviceId(uint32_t id) {
    AudCaptureGlobal& g = cap();
    std::lock_guard op(g.opLock);
    if (g.handle != nullptr && id != g.deviceId) switchDevice(g, id);
    // Stored even with no stream open, so the next init or config opens this device.
    g.deviceId = id;
}

void audCaptureRelease() {
    AudCaptureGlobal& g = cap();
    std::lock_guard op(g.opLock);
    g.sync.counter = nullptr;
    closeWaveInDevice(g);
    // Until init sets the ring again, queueing on a started stream gives AUD_MM_NOMEM.
    g.ringBase = nullptr;
    g.writeOffset = 0;
}
