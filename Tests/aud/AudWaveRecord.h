// A wave-audio backend that records what the device does, for the tests: the
// streams it opened, each output buffer's bytes in order, and
// input buffers the test fills. Buffers come back when the test says so, or at
// once with `autoComplete`. Install it with audWaveSetBackend.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "aud/AudWave.h"

class AudWaveRecorder final : public AudWaveBackend {
public:
    struct Knobs {
        uint32_t outDevices = 1;
        uint32_t inDevices = 1;
        uint32_t outOpenResult = 0;  // non-zero: every open fails with it
        uint32_t inOpenResult = 0;
        uint32_t outWriteResult = 0;  // non-zero: the next outWriteFailures writes fail with it
        int outWriteFailures = 0;
        uint32_t inAddResult = 0;
        int inAddFailures = 0;
        uint32_t inStartResult = 0;
        bool autoComplete = false;  // output buffers come back inside the write
        bool keepBytes = true;      // false: played() stays empty (no heap use per buffer)
    };

    void setKnobs(const Knobs& knobs);
    // "outOpen <id> <rate> <bits> <channels>", "outReset", "outClose", "inOpen ...", "inStart", ...
    std::vector<std::string> calls() const;
    // The bytes of each output buffer, in the order they were written.
    std::vector<std::vector<uint8_t>> played() const;
    uint64_t playedCount() const;
    size_t outHeld() const;
    size_t inHeld() const;
    // Returns the n oldest output buffers (WOM_DONE); false when it holds fewer.
    bool completeOut(size_t n = 1);
    // Fills the oldest input buffer with `data` (zero-padded) and returns it (WIM_DATA).
    bool fillIn(std::span<const uint8_t> data);
    // The data pointer of each held input buffer, oldest first.
    std::vector<const uint8_t*> inTargets() const;

    uint32_t outDeviceCount() override;
    uint32_t outOpen(AudWaveHandle* handle, uint32_t deviceId, const AudWaveFormat& format, AudWaveCallback callback,
                     uintptr_t instance) override;
    uint32_t outWrite(AudWaveHandle handle, AudWaveHeader* header) override;
    uint32_t outReset(AudWaveHandle handle) override;
    uint32_t outClose(AudWaveHandle handle) override;
    uint32_t inDeviceCount() override;
    uint32_t inOpen(AudWaveHandle* handle, uint32_t deviceId, const AudWaveFormat& format, AudWaveCallback callback,
                    uintptr_t instance) override;
    uint32_t inAddBuffer(AudWaveHandle handle, AudWaveHeader* header) override;
    uint32_t inStart(AudWaveHandle handle) override;
    uint32_t inReset(AudWaveHandle handle) override;
    uint32_t inClose(AudWaveHandle handle) override;

private:
    struct Held {
        AudWaveHandle handle;
        AudWaveHeader* header;
    };
    struct Stream {
        AudWaveCallback callback = nullptr;
        uintptr_t instance = 0;
        bool output = true;
    };
    Stream* find(AudWaveHandle handle);
    // Both directions' open: the call is recorded, the direction's knob can fail it.
    uint32_t openStream(bool output, AudWaveHandle* handle, uint32_t deviceId, const AudWaveFormat& format,
                        AudWaveCallback callback, uintptr_t instance);
    void giveBack(std::deque<Held>& from, AudWaveHandle handle, uint32_t message);

    mutable std::mutex mutex_;
    Knobs knobs_;
    std::vector<std::string> calls_;
    std::vector<std::vector<uint8_t>> played_;
    uint64_t playedCount_ = 0;
    std::deque<Held> out_;
    std::deque<Held> in_;
    std::deque<Stream> streams_;  // handles point at these; never erased
};
