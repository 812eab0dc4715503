// The simulated guest's input agent: connects "inp" through the messaging
// driver, parses each host message (key, text, touch table, gamepad event,
// shutdown request) and keeps it for tests.
#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "guest/GuestVmsg.h"

struct GuestInpEvent {
    uint32_t type = 0;
    bool malformed = false;                           // an unknown type, or a field the layout does not allow
    uint8_t key = 0;                                  // type 0
    std::string text;                                 // type 1
    std::array<std::array<uint32_t, 2>, 16> touch{};  // type 2: x, y per slot
    uint32_t kind = 0;                                // type 3
    uint32_t code = 0;
    uint32_t value = 0;
    uint32_t pad = 0;
    uint32_t word = 0;           // type 4: the word after the type
    std::vector<uint8_t> bytes;  // the message as its type lays it out (8 bytes for an unknown type)
};

class GuestInp {
public:
    explicit GuestInp(GuestVmsg& driver) : driver_(driver) {}
    GuestInp(const GuestInp&) = delete;
    GuestInp& operator=(const GuestInp&) = delete;

    int connect(int vcpu = -1);
    int disconnect(int vcpu = -1);
    int cid() const;

    // The events kept since clear(); count() is the number received since then.
    std::vector<GuestInpEvent> events() const;
    size_t count() const;
    bool waitCount(size_t count, std::chrono::milliseconds timeout) const;
    void clear();
    // Off: only the last event is kept (long runs).
    void keepAll(bool on);
    // Called on the vCPU with each event after it is kept; it must not block
    // (hand the work to another thread). Set it before connect.
    void setListener(std::function<void(const GuestInpEvent&)> listener);

    // While on, each message is parsed but its buffer is kept: the host's next
    // send waits until release.
    void hold(bool on);
    // Hands a kept buffer back: 0, or 22 when none is kept.
    int release(int vcpu = -1);
    bool keeping() const;

private:
    bool onMessage(int cid, std::span<const uint8_t> message);

    GuestVmsg& driver_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<GuestInpEvent> events_;
    size_t received_ = 0;
    bool keepAll_ = true;
    std::function<void(const GuestInpEvent&)> listener_;
    int cid_ = -1;
    bool hold_ = false;
    int kept_ = -1;  // cid whose buffer is kept
};

// Parses one message at the start of `buffer`.
GuestInpEvent guestInpParse(std::span<const uint8_t> buffer);
