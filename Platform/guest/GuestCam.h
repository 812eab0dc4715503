// The guest's camera driver: sets the capture size, streams, keeps both slots
// queued and collects each completed frame from its interrupt handler.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

class GuestCam {
public:
    struct Frame {
        int slot;
        std::vector<uint8_t> bytes;  // width x height x 2 bytes of YUYV
    };

    ~GuestCam();
    // Finds the control page and frame buffer; 0, or 19 when they are missing.
    int open(uint64_t device);
    // Removes the interrupt handler.
    void close();

    int write(int64_t offset, uint64_t value);
    uint32_t read(int64_t offset);
    uint32_t slotWord(int slot) const;
    std::span<uint8_t> controlPage() const { return control_; }
    std::span<uint8_t> frameBuffer() const { return frames_; }

    // Size, streaming with `control` (bit 1 added), both slots queued. With
    // `collect` the interrupt handler takes each filled slot, acknowledges the
    // status and queues the slot again. The control register afterwards.
    uint32_t startStreaming(int width, int height, uint32_t control, bool collect = true);
    void stopStreaming();
    bool waitFrames(size_t count, std::chrono::milliseconds timeout);
    std::vector<Frame> frames();

private:
    static void onInterrupt(void* self);
    void collect();

    uint64_t device_ = 0;
    std::span<uint8_t> control_;
    std::span<uint8_t> frames_;
    bool handler_ = false;
    std::mutex mutex_;
    // Interrupts may be handled on several vCPUs at once; a slot is taken once.
    std::mutex collectLock_;
    std::condition_variable changed_;
    int width_ = 0;
    int height_ = 0;
    std::vector<Frame> collected_;
};
