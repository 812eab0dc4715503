// The virtual audio device "tvxaudio": the guest plays sound on a host output
// device and records from a host microphone through one shared area of
// 0x41000 bytes (command slot, interrupt cause, two period counters, one ring
// per direction). Guest commands run on the device's command-handler thread;
// the playback and capture sides report finished periods through the counters
// and interrupt causes 7 and 13. A copy of what plays can be kept for the
// screen recorder, as a WAV file or as a ring of the last seconds.
#pragma once

#include <cstdint>
#include <string>

class VmmgrMachine;

// Shared-area layout (little-endian u32 words).
inline constexpr uint64_t AUD_SHARED_SIZE = 0x41000;
inline constexpr uint64_t AUD_REGISTER_WINDOW = 0x40;
inline constexpr uint32_t AUD_OFF_CAUSE = 0x000;
inline constexpr uint32_t AUD_OFF_COMMAND = 0x400;
inline constexpr uint32_t AUD_OFF_CAPTURE_COUNTER = 0x800;
inline constexpr uint32_t AUD_OFF_PLAYBACK_COUNTER = 0xC00;
inline constexpr uint32_t AUD_OFF_CAPTURE_RING = 0x1000;
inline constexpr uint32_t AUD_OFF_PLAYBACK_RING = 0x21000;
inline constexpr uint32_t AUD_RING_SIZE = 0x20000;

// Registers (writes only).
inline constexpr int64_t AUD_REG_SUBMIT = 0x00;
inline constexpr int64_t AUD_REG_ACKNOWLEDGE = 0x08;
inline constexpr int64_t AUD_REG_MAP = 0x20;

inline constexpr uint32_t AUD_CAUSE_PLAYBACK = 7;
inline constexpr uint32_t AUD_CAUSE_CAPTURE = 13;

enum AudCommandType : uint32_t {
    AUD_CMD_PLAYBACK_INIT = 1,
    AUD_CMD_PLAYBACK_CONFIG = 3,
    AUD_CMD_PLAYBACK_START = 4,
    AUD_CMD_PLAYBACK_STOP = 5,
    AUD_CMD_PLAYBACK_STREAM = 6,
    AUD_CMD_CAPTURE_INIT = 8,
    AUD_CMD_CAPTURE_CONFIG = 10,
    AUD_CMD_CAPTURE_START = 11,
    AUD_CMD_CAPTURE_STOP = 12,
};

// The command slot: a 16-byte header, then `size` payload bytes.
struct AudCommand {
    uint32_t type;
    uint32_t reserved;
    uint32_t size;
    uint8_t payload[1];  // `size` bytes in the slot
};
inline constexpr uint32_t AUD_COMMAND_HEADER = 12;  // payload offset in the slot

// Payload of the configuration commands: seven u32 in this order.
struct AudPcmConfig {
    uint32_t rate;
    uint32_t bits;
    uint32_t channels;
    uint32_t pcm_buffer_size;
    uint32_t pcm_period_size;
    uint32_t pcm_bps;
    uint32_t pcm_salign;
};
static_assert(sizeof(AudPcmConfig) == 28);

// The system's default device in the device-id calls.
inline constexpr uint32_t AUD_WAVE_MAPPER = 0xFFFFFFFF;

// Device. audLibInit appends the device to the machine's list (the pool and the
// command-handler thread are made once per process); throws
// VmmgrMachineDeviceInitFailed when the pool or the queue cannot be made.
void audLibInit(VmmgrMachine* machine);
int audPciRead(int64_t offset, void* value, uint32_t size);
int audPciWrite(int64_t offset, const void* value, uint32_t size);
void audPciRelease(uint64_t value);
// Runs one command; only the command-handler thread calls it.
void audHandleCommand(const AudCommand& command);
// Waits while an interrupt is outstanding, writes the cause word, raises the line.
void audRaiseInterrupt(uint32_t cause);
// The rings (null for a size over 0x20000) and the two counters.
void* audAllocShmemCaptureBuffer(uint32_t size);
void* audAllocShmemPlaybackBuffer(uint32_t size);
uint32_t* audCaptureCounter();
uint32_t* audPlaybackCounter();
// A WinMM result as an errno-like code.
int audMapMmResult(uint32_t result);

// Playback: 0 or an errno-like code (19 without an output device).
int audPlaybackInit();
int audPlaybackConfig(int rate, int bits, int channels, int pcm_buffer_size, int pcm_period_size, int pcm_bps,
                      int pcm_salign);
int audPlaybackStart();
int audPlaybackStop();
int audPlaybackStream(int bytes);
void audPlaybackSetDeviceId(uint32_t id);

// The host's output (playback) or input devices as the device ids number them,
// and the product name of one, for choosing a device by its name. The caps
// query returns AUD_MM_NOERROR (0) or the system's error code.
uint32_t audWaveGetNumDevs(bool playback);
uint32_t audWaveGetDevCaps(bool playback, uint32_t id, std::string* productName);

// Capture: 0 or an errno-like code (19 without a microphone).
int audCaptureInit();
int audCaptureConfig(int rate, int bits, int channels, int pcm_buffer_size, int pcm_period_size, int pcm_bps,
                     int pcm_salign);
int audCaptureStart();
int audCaptureStop();
void audCaptureSetDeviceId(uint32_t id);

// The recording copy, for the screen recorder. seconds > 0 keeps a ring of the
// last `seconds`; otherwise the copy goes to the record file in the Videos folder.
void audPlaybackStartRecord(int seconds, const std::string& name);
void audPlaybackStopRecord();
// Writes the ring's content as a WAV file at `path` (UTF-8); ring mode only.
void audPlaybackSaveRecordBuffer(const std::string& path);
// "tv5-" + name + "-qv-audio.wav".
std::string audGetRecordFileName(const std::string& name);
