// The simulated guest's messaging driver, used as the guest's agents use it:
// find the shared area and its size, connect services by their four-character
// names, post requests and wait for their completion interrupt, take the
// host's messages and hand their buffers back, disconnect. Its interrupt
// handler runs on a vCPU: it reads the interrupt's cid, acknowledges, and
// either counts a completion or passes the message to the connection's handler.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

// What the device reports for a connection (header bytes 4-27 after a connect).
struct GuestVmsgConnection {
    int cid = -1;
    uint32_t requestOffset = 0;
    uint32_t responseOffset = 0;
    uint32_t requestSize = 0;
    uint32_t responseSize = 0;
    uint32_t controlOffset = 0;
};

class GuestVmsg {
public:
    // Runs in the interrupt handler with the host's message (the whole response
    // buffer). True hands the buffer back at once; false keeps it until handBack.
    using MessageHandler = std::function<bool(int cid, std::span<const uint8_t> message)>;

    GuestVmsg() = default;
    ~GuestVmsg();
    GuestVmsg(const GuestVmsg&) = delete;
    GuestVmsg& operator=(const GuestVmsg&) = delete;

    // Reads the area size (register 0) and the connection count (register 16),
    // finds the area and installs the interrupt handler. 0, the bus's refusal,
    // or 19 when the area is missing or smaller than its size says.
    int open(uint64_t device, int vcpu = -1);
    // Removes the interrupt handler, waiting for a call in progress.
    void close();

    uint64_t device() const { return device_; }
    uint64_t areaSize() const { return areaSize_; }
    uint32_t connectionCount() const { return count_; }
    std::span<uint8_t> area() const { return area_; }

    // One connect at a time, as the protocol wants. With `onMessage`, the
    // host's messages on the connection go to it. 0, or the device's refusal
    // (the header's cid then reads 0xFFFFFFFF).
    int connect(std::string_view name, GuestVmsgConnection* out = nullptr, MessageHandler onMessage = {},
                int vcpu = -1);
    int disconnect(int cid, int vcpu = -1);
    // Copies `request` into the cid's request buffer, sets the control entry's
    // length and service word and posts it. A pending status (1) waits up to
    // `timeout` for the completion interrupt. 0 with the final *status, 110
    // when the completion did not come, 22 for a request that does not fit, or
    // the device's refusal.
    int request(int cid, std::span<const uint8_t> request, uint32_t serviceWord, uint32_t* status,
                std::chrono::milliseconds timeout, int vcpu = -1);
    // Register 56: the host may send the next message on the cid.
    int handBack(int cid, int vcpu = -1);

    // The connection's buffers and control words as the device laid them out.
    std::span<uint8_t> requestBuffer(int cid) const;
    std::span<uint8_t> responseBuffer(int cid) const;
    uint32_t status(int cid) const;
    // Interrupts handled that named the cid; those naming no cid of the table.
    uint64_t interrupts(int cid) const;
    uint64_t strayInterrupts() const;
    bool waitInterrupts(int cid, uint64_t count, std::chrono::milliseconds timeout) const;

private:
    struct Slot {
        bool open = false;
        GuestVmsgConnection info;
        MessageHandler onMessage;
        uint64_t interrupts = 0;
        bool unclaimed = false;  // a message came while its connect was under way
    };
    static void onInterrupt(void* self);
    void handleInterrupt();
    const Slot* slotLocked(int cid) const;

    uint64_t device_ = 0;
    bool opened_ = false;
    uint64_t areaSize_ = 0;
    uint32_t count_ = 0;
    std::span<uint8_t> area_;
    std::mutex connectMutex_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<Slot> slots_;  // index = cid; guarded by mutex_
    bool connecting_ = false;
    uint64_t stray_ = 0;
};
