// The host's wave-audio calls as the device makes them: output streams that
// play period buffers in order and return each one when it has played, input
// streams that fill period buffers in order and return each one filled. The
// host's own backend (AudWavePosix.cpp) plays through Qt Multimedia; a machine
// without a device plays into nothing and records silence, in real time. Tests
// and benchmarks install another backend with audWaveSetBackend.
#pragma once

#include <cstdint>
#include <string>

// Results, with the values the device maps (audMapMmResult).
enum AudMmResult : uint32_t {
    AUD_MM_NOERROR = 0,
    AUD_MM_ERROR = 1,
    AUD_MM_BADDEVICEID = 2,
    AUD_MM_ALLOCATED = 4,
    AUD_MM_INVALHANDLE = 5,
    AUD_MM_NODRIVER = 6,
    AUD_MM_NOMEM = 7,
    AUD_MM_INVALPARAM = 11,
    AUD_MM_BADFORMAT = 32,
    AUD_MM_STILLPLAYING = 33,
    AUD_MM_UNPREPARED = 34,
    AUD_MM_SYNC = 35,
};

// Callback messages.
inline constexpr uint32_t AUD_WOM_DONE = 0x3BD;
inline constexpr uint32_t AUD_WIM_DATA = 0x3C0;

struct AudWaveFormat {
    uint16_t tag = 1;  // PCM
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint32_t avgBytesPerSec = 0;
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
};

// One buffer handed to a stream; lives in a 64-byte pool block.
struct AudWaveHeader {
    uint8_t* data;
    uint32_t bufferLength;
    uint32_t bytesRecorded;
    uintptr_t user;
    uint32_t flags;
    uint32_t loops;
    AudWaveHeader* next;
    uintptr_t reserved;
};
static_assert(sizeof(AudWaveHeader) <= 64, "a header lives in one pool block");

struct AudWaveStream;
using AudWaveHandle = AudWaveStream*;
// Called on the backend's own thread with a returned header (WOM_DONE, WIM_DATA).
using AudWaveCallback = void (*)(AudWaveHandle handle, uint32_t message, uintptr_t instance, AudWaveHeader* header,
                                 uintptr_t param);

class AudWaveBackend {
public:
    virtual ~AudWaveBackend() = default;
    virtual uint32_t outDeviceCount() = 0;
    // The product name of device `id` (0 up to the count), at most 31 characters as the
    // system's device list cuts it; AUD_MM_BADDEVICEID when the backend names no devices.
    virtual uint32_t outGetDevCaps(uint32_t, std::string*) { return AUD_MM_BADDEVICEID; }
    virtual uint32_t outOpen(AudWaveHandle* handle, uint32_t deviceId, const AudWaveFormat& format,
                             AudWaveCallback callback, uintptr_t instance) = 0;
    virtual uint32_t outPrepare(AudWaveHandle, AudWaveHeader*) { return AUD_MM_NOERROR; }
    virtual uint32_t outWrite(AudWaveHandle handle, AudWaveHeader* header) = 0;
    // Returns every header the stream holds (through the callback) before it returns.
    virtual uint32_t outReset(AudWaveHandle handle) = 0;
    virtual uint32_t outClose(AudWaveHandle handle) = 0;
    virtual uint32_t outSetVolume(AudWaveHandle, uint32_t) { return AUD_MM_NOERROR; }
    virtual uint32_t outGetVolume(AudWaveHandle, uint32_t* volume) {
        *volume = 0xFFFFFFFF;
        return AUD_MM_NOERROR;
    }

    virtual uint32_t inDeviceCount() = 0;
    virtual uint32_t inGetDevCaps(uint32_t, std::string*) { return AUD_MM_BADDEVICEID; }
    virtual uint32_t inOpen(AudWaveHandle* handle, uint32_t deviceId, const AudWaveFormat& format,
                            AudWaveCallback callback, uintptr_t instance) = 0;
    virtual uint32_t inPrepare(AudWaveHandle, AudWaveHeader*) { return AUD_MM_NOERROR; }
    virtual uint32_t inAddBuffer(AudWaveHandle handle, AudWaveHeader* header) = 0;
    virtual uint32_t inStart(AudWaveHandle handle) = 0;
    virtual uint32_t inReset(AudWaveHandle handle) = 0;
    virtual uint32_t inClose(AudWaveHandle handle) = 0;
};

// The backend the device uses; the host's own until one is set. Set it before
// the device opens a stream; null goes back to the host's own.
void audWaveSetBackend(AudWaveBackend* backend);
AudWaveBackend& audWave();
// The host's own backend (made on first use, kept for the process).
AudWaveBackend& audWaveHostBackend();

// Joins the thread to the host's real-time audio scheduling where the host has
// it; false when it refused (the thread runs on at its own priority).
bool audWaveJoinRealtime(const char* task);
