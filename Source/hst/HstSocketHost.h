// One graphics-stream connection as the renderer library drives it, from one
// thread at a time: the 14 operations in the device's slot order, without a
// destructor among them. The device's socket object derives from it and the
// renderer drives the pointer it is handed through it, so both sides see one
// declaration (and a checked build sees the object's real type behind every call).
//
// Results: 0; 104 once the connection is closed (by the guest, or by the host
// after a protocol error of the guest); 110 when a timed peek ran out; -1 from
// allocCopy without memory; 22 for a negative length. A peek never asks the
// guest for more than one chunk. free() ends the connection and deletes the object.
#pragma once

#include <cstdint>

class HstSocketHost {
public:
    // Hands out the next len received bytes and consumes them: those a peek made
    // available, and past them the guest's next chunks (in stream mode bytes
    // that lie within one chunk are handed out where they are in the slot).
    virtual int recv(int len, void** out) = 0;
    // At least len received bytes at *out, not consumed.
    virtual int peek(int len, void** out) = 0;
    // timeoutUs -1: no limit (stream mode only; pipe mode ignores it).
    virtual int peekTimed(int len, void** out, int64_t timeoutUs) = 0;
    virtual int allocCopy(const void* src, int len) = 0;
    virtual int recvCopy(void* dst, int len) = 0;
    // Delivers everything allocated since the last flush to the guest.
    virtual int flush() = 0;
    // Space for len bytes to send.
    virtual void* alloc(int len) = 0;
    virtual void free() = 0;
    virtual void freeRecvBuffer() = 0;
    virtual void freeSendBuffer() = 0;
    // Once after accept: takes the guest's info text and chooses the mode.
    virtual int handshake() = 0;
    virtual const char* info() = 0;
    // Device-wide counters; a non-null `commands` also resets the command count.
    virtual void statistics(uint64_t* allocated, uint64_t* received, uint64_t* commands) = 0;
    // Pipe mode: the guest answers soon, so the next peek polls briefly before sleeping.
    virtual void expectReply() = 0;

protected:
    HstSocketHost() = default;
    HstSocketHost(const HstSocketHost&) = delete;
    HstSocketHost& operator=(const HstSocketHost&) = delete;
    ~HstSocketHost() = default;  // through free() only
};
