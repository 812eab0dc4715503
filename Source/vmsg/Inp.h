// The input-injection service "inp" of the messaging device: key, text, touch,
// gamepad and shutdown events for the guest. It has one connection and takes
// no requests; each event is one message in the connection's response buffer,
// announced with the device interrupt.
//
// Sends may come from any thread. Each waits, until the player stops, until the
// guest has handed back the previous message's buffer and acknowledged the
// previous interrupt, so a guest that stops reading blocks every sender.
// Results: 0 when the message went out; -1 when there is no buffer: the guest
// has not connected, the connection is down, or it went down or was connected
// again while the send waited.
#pragma once

#include <cstdint>
#include <string>

inline constexpr uint32_t INP_FOURCC = 0x706E69;  // "inp"
inline constexpr size_t INP_TEXT_MAX = 125;

enum InpMessageType : uint32_t {
    INP_MESSAGE_KEY = 0,
    INP_MESSAGE_TEXT = 1,
    INP_MESSAGE_TOUCH = 2,
    INP_MESSAGE_GAMEPAD = 3,
    INP_MESSAGE_SHUTDOWN = 4,
};

// Registers the service; call after vmsgLibInit and before the device is built.
void inpInit();

// Each non-zero byte of the scan code, most significant first, one message
// each; a release sets bit 7 of the lowest byte. A code of 0 pressed sends
// nothing and gives 0. Stops at the first byte that finds no buffer.
int inpSendKey(uint32_t scanCode, bool down);
// 75 for a text over 125 bytes (nothing is sent).
int inpSendText(const std::string& text);
// The 16-slot table as x, y pairs: 0 to 0x7FFF across the guest screen for a
// slot in use, 0x7FFFFFFF in both for a free one; sent unchanged. -1 means the
// table did not reach the guest: the input runtime sends it again with its
// next flush, so the caller must not treat the touches as delivered.
int inpSendTouchPoints(const int32_t table[16][2]);
// kind 0 button, 1 axis, 2 gamepad mode; the values go out unchanged.
int inpSendGamepadEvent(int kind, int code, int value, int pad);
// Asks the guest to shut down.
int inpSendShutdownRequest();
