/*
 * Turns input events into small binary messages for the guest and sends them over a single
 * connection. inpInit registers the service, whose callbacks store the connection's id and set it
 * back to -1 when it goes. Every sender passes a size and a fill function to sendMessage, which
 * gets a buffer, has it filled and sends it. Each message starts with a 32-bit type word.
 */
#include "vmsg/Inp.h"

#include <atomic>
#include <cstring>

#include "vmsg/Vmsg.h"

namespace {

constexpr uint32_t kResponseSize = 4096;
constexpr size_t kKeyBytes = 8;
constexpr size_t kTextField = 128;
constexpr size_t kTextBytes = 8 + kTextField;
constexpr size_t kTouchSlots = 16;
constexpr size_t kTouchBytes = 4 + kTouchSlots * 8;
constexpr size_t kGamepadBytes = 20;
constexpr size_t kShutdownBytes = 8;
constexpr uint32_t kReleased = 0x80;
constexpr int kTextTooLong = 75;  // XERR_OVERFLOW

struct InpGlobal {
    // -1 until the guest connects; read by senders on any thread.
    std::atomic<int> cid{-1};
};

InpGlobal& inp() {
    static InpGlobal* g = new InpGlobal;
    return *g;
}

void putWord(uint8_t* at, uint32_t v) { vmsgPutU32(at, v); }

// Takes the buffer, lets `fill` write the whole message and sends it.
template <typename Fill>
int sendMessage(size_t size, Fill fill) {
    // Read once, so that the buffer and the send use the same connection even if the guest
    // reconnects in between.
    int cid = inp().cid.load();
    auto* buffer = static_cast<uint8_t*>(vmsgGetSendBuffer(cid, static_cast<int>(size)));
    if (buffer == nullptr) return -1;
    fill(buffer);
    return vmsgSend(cid, buffer) == 0 ? 0 : -1;
}

}  // namespace

void inpInit() {
    inp().cid = -1;
    // A released device's connection is gone with it.
    vmsgRegisterService(
        INP_FOURCC, 1, 0, kResponseSize, [](int cid) { inp().cid = cid; }, nullptr, [] { inp().cid = -1; });
}

// Releasing 0xE048 gives 0xE0C8, sent as 0xE0 and then 0xC8; the zero bytes above them are
// skipped. A failure midway leaves the earlier bytes sent.
int inpSendKey(uint32_t scanCode, bool down) {
    uint32_t word = down ? scanCode : scanCode | kReleased;
    for (int shift = 24; shift >= 0; shift -= 8) {
        auto byte = static_cast<uint8_t>(word >> shift);
        if (byte == 0) continue;
        int rc = sendMessage(kKeyBytes, [byte](uint8_t* m) {
            putWord(m, INP_MESSAGE_KEY);
            putWord(m + 4, byte);
        });
        if (rc != 0) return rc;
    }
    return 0;
}

int inpSendText(const std::string& text) {
    // This limit also keeps the copy below inside the 128-byte field, with at least three zero
    // bytes after the text.
    if (text.size() > INP_TEXT_MAX) return kTextTooLong;
    return sendMessage(kTextBytes, [&text](uint8_t* m) {
        putWord(m, INP_MESSAGE_TEXT);
        putWord(m + 4, static_cast<uint32_t>(text.size()));
        std::memset(m + 8, 0, kTextField);
        std::memcpy(m + 8, text.data(), text.size());
    });
}

int inpSendTouchPoints(const int32_t table[16][2]) {
    // Slot i has x at 4 + 8i and y at 8 + 8i, so slot 1 sits at 12 and 16, and the message takes
    // 132 bytes.
    return sendMessage(kTouchBytes, [table](uint8_t* m) {
        putWord(m, INP_MESSAGE_TOUCH);
        for (size_t i = 0; i < kTouchSlots; ++i) {
            putWord(m + 4 + 8 * i, static_cast<uint32_t>(table[i][0]));
            putWord(m + 8 + 8 * i, static_cast<uint32_t>(table[i][1]));
        }
    });
}

int inpSendGamepadEvent(int kind, int code, int value, int pad) {
    return sendMessage(kGamepadBytes, [=](uint8_t* m) {
        putWord(m, INP_MESSAGE_GAMEPAD);
        putWord(m + 4, static_cast<uint32_t>(kind));
        putWord(m + 8, static_cast<uint32_t>(code));
        putWord(m + 12, static_cast<uint32_t>(value));
        putWord(m + 16, static_cast<uint32_t>(pad));
    });
}

int inpSendShutdownRequest() {
    return sendMessage(kShutdownBytes, [](uint8_t* m) {
        putWord(m, INP_MESSAGE_SHUTDOWN);
        putWord(m + 4, 0);
    });
}
