// One graphics-stream connection as the renderer drives it: the 14 operations of
// the device's socket object, in its slot order, as virtual functions without a
// destructor among them. The device's object has this layout, so the renderer
// takes the pointer it is handed as one of these.
//
// Results: 0 success, 104 the guest closed the connection, 110 a timed peek ran
// out, -1 allocCopy found no memory. A peek never asks the guest for more than
// one chunk, so the renderer peeks a whole command (which never crosses a chunk)
// before it receives it.
#pragma once

#include <cstdint>

class RenderSocket {
public:
    virtual int recv(int len, void** out) = 0;
    virtual int peek(int len, void** out) = 0;
    virtual int peekTimed(int len, void** out, int64_t timeoutUs) = 0;
    virtual int allocCopy(const void* src, int len) = 0;
    virtual int recvCopy(void* dst, int len) = 0;
    virtual int flush() = 0;
    virtual void* alloc(int len) = 0;
    virtual void free() = 0;
    virtual void freeRecvBuffer() = 0;
    virtual void freeSendBuffer() = 0;
    virtual int handshake() = 0;
    virtual const char* info() = 0;
    virtual void statistics(uint64_t* allocated, uint64_t* received, uint64_t* commands) = 0;
    virtual void expectReply() = 0;

protected:
    ~RenderSocket() = default;
};

inline constexpr int kRenderSocketClosed = 104;
inline constexpr int kRenderSocketTimedOut = 110;
