// The simulated guest's audio driver: writes commands into the slot of the
// audio device's shared area and submits them, writes periods into the
// playback ring, reads the capture ring, and counts the device's interrupts by
// their cause. Its interrupt handler reads the cause word and acknowledges,
// unless acknowledgements are held. The layout is the guest's own copy.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <span>

struct GuestAudioConfig {
    uint32_t rate = 48000;
    uint32_t bits = 16;
    uint32_t channels = 2;
    uint32_t bufferSize = 0x8000;
    uint32_t periodSize = 0x2000;
    uint32_t bps = 192000;
    uint32_t salign = 4;
};

class GuestAudio {
public:
    static constexpr uint32_t kCause = 0x000;
    static constexpr uint32_t kSlot = 0x400;
    static constexpr uint32_t kCaptureCounter = 0x800;
    static constexpr uint32_t kPlaybackCounter = 0xC00;
    static constexpr uint32_t kCaptureRing = 0x1000;
    static constexpr uint32_t kPlaybackRing = 0x21000;
    static constexpr uint32_t kRingSize = 0x20000;
    static constexpr uint32_t kAreaSize = 0x41000;

    GuestAudio() = default;
    ~GuestAudio();
    GuestAudio(const GuestAudio&) = delete;
    GuestAudio& operator=(const GuestAudio&) = delete;

    // Finds the shared area and installs the interrupt handler; 0 or 19.
    int open(uint64_t device);
    void close();
    std::span<uint8_t> area() const { return area_; }

    // Writes type, 0, size and the payload into the slot, then register 0.
    // `sizeField` < 0 writes the payload's own size.
    int command(uint32_t type, std::span<const uint8_t> payload = {}, int64_t sizeField = -1);
    int config(uint32_t type, const GuestAudioConfig& c);  // types 3 and 10
    int stream(uint32_t bytes);                            // type 6
    int registerWrite(int64_t offset, uint64_t value, uint32_t size = 4);

    uint32_t word(uint32_t offset) const;
    std::span<uint8_t> playbackRing() const { return area_.subspan(kPlaybackRing, kRingSize); }
    std::span<uint8_t> captureRing() const { return area_.subspan(kCaptureRing, kRingSize); }

    uint64_t interrupts(uint32_t cause) const;
    bool waitInterrupts(uint32_t cause, uint64_t count, std::chrono::milliseconds timeout) const;
    // While held, the handler counts but does not acknowledge; acknowledge() does.
    void holdAcknowledgements(bool hold);
    int acknowledge();

private:
    static void onInterrupt(void* self);

    uint64_t device_ = 0;
    bool opened_ = false;
    std::span<uint8_t> area_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<uint32_t, uint64_t> causes_;
    bool hold_ = false;
};
