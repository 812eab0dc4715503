// The guest's call agents: an "hcal" client that issues any guest-to-host call
// and reads its reply, and a "gcal" reader that keeps one read pending, decodes
// every host message with the host's own call table and lets a test script the
// guest's reaction.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "gmsg/GuestMsg.h"
#include "guest/GuestMachine.h"
#include "guest/GuestVmsg.h"

class GuestHcall {
public:
    // Connects "hcal"; 0 or the driver's refusal.
    int connect(GuestVmsg& vmsg);
    // Writes the call into the request area and posts it. 0 with the request's
    // status (0 decoded, 2 malformed), or the driver's failure.
    int call(uint32_t id, std::span<const GmsgArg> args, uint32_t* status);
    // Posts raw request bytes, for malformed requests.
    int callRaw(std::span<const uint8_t> bytes, uint32_t* status);
    // The reply's result: the i32 after the out-areas of `args`, or for call 24 its one byte.
    int32_t result(uint32_t id, std::span<const GmsgArg> args) const;
    std::span<uint8_t> response() const;
    int cid() const { return cid_; }

private:
    GuestVmsg* vmsg_ = nullptr;
    int cid_ = -1;
};

struct GuestGcallMessage {
    uint32_t opcode = 0;
    bool known = false;           // an opcode of the table whose arguments all read
    std::vector<GmsgValue> args;  // string values are in `texts`
    std::vector<std::string> texts;
    std::vector<uint8_t> bytes;  // the message as its length word gives it
};

class GuestGcall {
public:
    // Runs on the reader thread for each message, before the next read is posted.
    using Reaction = std::function<void(const GuestGcallMessage&)>;

    ~GuestGcall();
    // Connects "gcal" and starts the reader, which posts the first read at once
    // unless held.
    int start(GuestVmsg& vmsg, Reaction reaction = {});
    void stop();
    // While held, the reader posts no further read.
    void hold();
    void release();
    bool waitMessages(size_t count, std::chrono::milliseconds timeout);
    std::vector<GuestGcallMessage> messages();
    // Reads posted so far.
    uint64_t reads();

private:
    void run();

    GuestVmsg* vmsg_ = nullptr;
    int cid_ = -1;
    Reaction reaction_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    bool held_ = false;
    uint64_t reads_ = 0;
    std::vector<GuestGcallMessage> messages_;
};

// Decodes one host message with the host-to-guest call table.
GuestGcallMessage guestGcallDecode(std::span<const uint8_t> buffer);
