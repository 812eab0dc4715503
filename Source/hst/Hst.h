// The graphics-stream device "tvxpgaipc": up to 135 stream connections (cids)
// between the guest's graphics streams and the renderer library. Each cid has
// a slot of shared memory and a 16-byte control entry; the guest rings the
// doorbell with a cid to run the entry's command. For every accepted connect
// the renderer gets an HstSocketHost and drives the stream through its
// operations on its own thread; a socket works in stream mode or, when the
// guest's first message asks for it, in pipe mode (a ring of 4 KiB pages).
#pragma once

#include <cstdint>

#include "hst/HstSocketHost.h"

class VmmgrMachine;
struct HstSocket;

// Register offsets in region 0 (64 bytes).
enum HstRegister : int64_t {
    HST_REG_DOORBELL = 0,      // a cid (4 bytes): run its control entry's command
    HST_REG_ACKNOWLEDGE = 8,   // the interrupt is acknowledged (value: a cid, for the log)
    HST_REG_CONTROL_RAM = 16,  // guest RAM as the control page (8 bytes)
    HST_REG_SMALL_RAM = 24,    // guest RAM as the small slot of the cid in control word 0
    HST_REG_BIG_RAM = 32,      // guest RAM as the big slot of the cid in control word 0
};

// Control-entry commands (word 0 of a cid's entry).
enum HstCommand : int32_t {
    HST_CMD_CONNECT = 1,
    HST_CMD_CLOSE = 2,
    HST_CMD_DATA = 3,  // 3, 4 and 6 are all data commands
    HST_CMD_DATA_READ = 4,
    HST_CMD_DATA_OTHER = 6,
};

inline constexpr int HST_CID_COUNT = 135;
inline constexpr int HST_SMALL_CIDS = 127;  // cids 0-126 have small slots, 127-134 big ones
inline constexpr uint32_t HST_SMALL_SLOT = 0x40000;
inline constexpr uint32_t HST_BIG_SLOT = 0x400000;
inline constexpr uint64_t HST_REGION1_SIZE = 0x1FC1000;
inline constexpr uint64_t HST_REGION2_SIZE = 0x2000000;
inline constexpr uint32_t HST_PCI_ID = 0x10F01AF4;
// A control entry: command, length, status, one unused word.
inline constexpr uint32_t HST_ENTRY_SIZE = 16;
inline constexpr uint32_t HST_ENTRY_COMMAND = 0;
inline constexpr uint32_t HST_ENTRY_LENGTH = 4;
inline constexpr uint32_t HST_ENTRY_STATUS = 8;
// The cid the current interrupt was raised for.
inline constexpr uint32_t HST_CONTROL_INTERRUPT_CID = 2160;

// Pipe-mode header at the start of the slot; pages follow it.
inline constexpr uint32_t HST_PIPE_HEADER = 8192;
inline constexpr uint32_t HST_PIPE_PAGE = 4096;
inline constexpr uint32_t HST_PIPE_LOCK = 0;
inline constexpr uint32_t HST_PIPE_GUEST_STATE = 1;
inline constexpr uint32_t HST_PIPE_HOST_STATE = 2;
inline constexpr uint32_t HST_PIPE_BATCH = 3;
inline constexpr uint32_t HST_PIPE_READ_INDEX = 4;
inline constexpr uint32_t HST_PIPE_WRITE_INDEX = 8;
inline constexpr uint32_t HST_PIPE_PAGE_LENGTHS = 12;
inline constexpr uint8_t HST_PIPE_FREE = 0x55;
inline constexpr uint8_t HST_PIPE_HELD = 0xAA;

// Appends the device to the machine's list and starts a new device state:
// no sockets, no slots. Never fails.
void hstLibInit(VmmgrMachine* machine);

// The player's stop: a connect waiting for the renderer gives up at once
// (refused), and later ones do not wait. A guest's connect runs inside its
// register write, which a power-down waits for.
void hstSetStopping(bool stopping);

// The renderer has started: a connect waiting for it asks again now instead of
// at the end of its one-second sleep.
void hstRendererStarted();

// Device callbacks for the device-service library.
void hstSetShmemAddress(int region, void** hostAddress);
int hstPciRead(int64_t offset, void* value, uint32_t size);
int hstPciWrite(int64_t offset, const void* value, uint32_t size);
// Closes every open connection, then hands the guest memory back.
void hstPciRelease(uint64_t value);

// The device's side of one connection: the renderer's operations on the socket's state.
class HstDeviceSocket final : public HstSocketHost {
public:
    explicit HstDeviceSocket(HstSocket* socket) : socket_(socket) {}

    int recv(int len, void** out) override;
    int peek(int len, void** out) override;
    int peekTimed(int len, void** out, int64_t timeoutUs) override;
    int allocCopy(const void* src, int len) override;
    int recvCopy(void* dst, int len) override;
    int flush() override;
    void* alloc(int len) override;
    void free() override;
    void freeRecvBuffer() override;
    void freeSendBuffer() override;
    int handshake() override;
    const char* info() override;
    void statistics(uint64_t* allocated, uint64_t* received, uint64_t* commands) override;
    void expectReply() override;

    HstSocket* socket() const { return socket_; }

private:
    ~HstDeviceSocket() = default;  // through free() only

    bool hold();  // false once the device is released
    void letGo();

    HstSocket* socket_;
    bool holding_ = false;  // this renderer thread may be working on guest memory
};
