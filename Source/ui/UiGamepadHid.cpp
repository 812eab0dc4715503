// Sony pads over raw HID: the DualSense's input report, and the vibration
// output reports of DualShock and DualSense pads over USB and Bluetooth.
#include <cstring>

#include "ui/UiGamepadInt.h"
#include "xpl/Xpl.h"

namespace {

// Speaks the Sony pads' HID reports directly, decoding DualSense input and building rumble output
// for both Sony sub-types. The link matters throughout: USB and Bluetooth reports differ in id,
// payload offset and length, and Bluetooth output also ends in a checksum. For a DualSense,
// registration settles the link and report length first, and reading depends on both. Rumble goes
// out through the pad's own buffer, one write at a time.
constexpr int kLogModule = XLOG_MODULE_UIGAMEPAD;
// The input report length also identifies the link: 64 bytes means USB, 78 means Bluetooth.
constexpr int kDualSenseUsbLength = 64;
constexpr int kDualSenseBtLength = 78;
// Reports queued behind the newest are dropped, at most this many per tick.
constexpr int kMaxReportsPerRead = 64;

// Lowest byte first whatever the host's byte order: 0x11223344 is stored as 44 33 22 11.
void putLe32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

uint32_t uiGamepadCrc32(int prefix, const uint8_t* data, size_t size) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            // The reflected form of the polynomial, matching the right shifts in feed below.
            for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    auto feed = [&](uint8_t b) { crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8); };
    // The prefix enters the sum without being in the buffer, for a header byte that is not part of
    // the report; a negative value skips it. Without a prefix, the text "123456789" gives
    // 0xCBF43926.
    if (prefix >= 0) feed(static_cast<uint8_t>(prefix));
    for (size_t i = 0; i < size; ++i) feed(data[i]);
    return ~crc;
}

bool uiGamepadFromDualSense(const uint8_t* report, size_t length, bool usb, UiGamepadRawState* state) {
    size_t at = usb ? 1 : 2;
    uint8_t id = usb ? 0x01 : 0x31;
    // Bytes p[0] to p[8] are read below, so a USB report needs at least 10 bytes and a Bluetooth
    // one 11. On failure the caller's state is left untouched.
    if (length < at + 9 || report[0] != id) return false;
    const uint8_t* p = report + at;
    UiGamepadRawState s;
    // Centres the byte and scales it to 16 bits: 0 gives -32768, 128 gives 0 and 255 gives 32512.
    s.leftStickX = static_cast<int16_t>((int(p[0]) - 128) * 256);
    // Reversed because the report's Y grows downwards. Subtracting from 127 rather than 128 keeps
    // the top in range: 0 gives 32512, where 128 * 256 would overflow to -32768.
    s.leftStickY = static_cast<int16_t>((127 - int(p[1])) * 256);
    s.rightStickX = static_cast<int16_t>((int(p[2]) - 128) * 256);
    s.rightStickY = static_cast<int16_t>((127 - int(p[3])) * 256);
    s.leftTrigger = p[4];
    s.rightTrigger = p[5];
    // Indexed by the low four bits, clockwise from up in eighths of a turn: 1 is up and right,
    // 0x0009. Values from 8 on mean no direction and must not reach the table.
    static constexpr uint16_t kDpad[8] = {0x0001, 0x0009, 0x0008, 0x000A, 0x0002, 0x0006, 0x0004, 0x0005};
    if ((p[7] & 0x0F) < 8) s.buttons |= kDpad[p[7] & 0x0F];
    if ((p[7] & 0x10) != 0) s.buttons |= 0x4000;
    if ((p[7] & 0x20) != 0) s.buttons |= 0x1000;
    if ((p[7] & 0x40) != 0) s.buttons |= 0x2000;
    if ((p[7] & 0x80) != 0) s.buttons |= 0x8000;
    static constexpr std::pair<uint8_t, uint16_t> kByte8[] = {{0x01, 0x0100}, {0x02, 0x0200}, {0x10, 0x0020},
                                                              {0x20, 0x0010}, {0x40, 0x0040}, {0x80, 0x0080}};
    for (auto [bit, xbit] : kByte8)
        if ((p[8] & bit) != 0) s.buttons |= xbit;
    *state = s;
    return true;
}

size_t uiGamepadOutputReport(UiGamepadSubType subType, bool usb, uint8_t left, uint8_t right, uint8_t* out) {
    // Clears the whole buffer whatever the length returned, so `out` must hold
    // kUiGamepadReportSize bytes, and fields not set below go out as zero.
    std::memset(out, 0, kUiGamepadReportSize);
    if (subType == UI_GAMEPAD_DUALSHOCK && usb) {
        out[0] = 0x05;
        out[1] = 0xFF;
        out[4] = right;
        out[5] = left;
        return 32;
    }
    if (subType == UI_GAMEPAD_DUALSHOCK) {
        out[0] = 0x11;
        out[1] = 0xC0;
        out[3] = 0x07;
        out[6] = right;
        out[7] = left;
        // Must come after every other byte is set: the sum covers bytes 0 to 73 and fills 74 to
        // 77, the last four of the 78.
        putLe32(out + 74, uiGamepadCrc32(0xA2, out, 74));
        return 78;
    }
    if (subType == UI_GAMEPAD_DUALSENSE && usb) {
        out[0] = 0x02;
        out[1] = 0xFF;
        out[2] = 0xF7;
        out[3] = right;
        out[4] = left;
        return 48;
    }
    if (subType == UI_GAMEPAD_DUALSENSE) {
        out[0] = 0x31;
        out[1] = 0x02;
        out[2] = 0xFF;
        out[3] = 0xF7;
        out[4] = right;
        out[5] = left;
        // The pad checks its Bluetooth output reports with the 0xA2 header byte
        // in the sum, as the DualShock does.
        putLe32(out + 74, uiGamepadCrc32(0xA2, out, 74));
        return kUiGamepadReportSize;
    }
    return 0;
}

UiGamepadDinput::~UiGamepadDinput() = default;

void UiGamepadDinput::setVibration(uint16_t left, uint16_t right) {
    if (subType != UI_GAMEPAD_DUALSHOCK && subType != UI_GAMEPAD_DUALSENSE) return;
    // The report is built in the pad's member buffer, so it is not rebuilt while an earlier write
    // is pending; a request arriving then is dropped, not queued.
    if (file == nullptr || file->writePending()) return;
    size_t length = uiGamepadOutputReport(subType, usb, static_cast<uint8_t>(left & 0xFF),
                                          static_cast<uint8_t>(right & 0xFF), output.data());
    if (length > 0) file->write(output.data(), length);
}

void UiGamepadDinput::readDualSense() {
    // A pad whose report length is unknown is never read.
    if (file == nullptr || (reportLength != kDualSenseUsbLength && reportLength != kDualSenseBtLength)) return;
    // Bounded, so that the tick (and a vibration request behind it) never waits
    // on a pad that stopped sending; then the newest of the queued reports.
    int n = file->read(report.data(), reportLength, kUiGamepadHidReadTimeoutMs);
    // With no report this tick, neither key events nor the state callback follow, and the previous
    // state stands.
    if (n <= 0) return;
    int length = n;
    std::array<uint8_t, kUiGamepadReportSize> newer;
    for (int i = 0; i < kMaxReportsPerRead; ++i) {
        int m = file->read(newer.data(), reportLength, 0);
        if (m <= 0) break;
        std::memcpy(report.data(), newer.data(), static_cast<size_t>(m));
        // The length follows the newest report, so bytes left over from a longer, older one are
        // not decoded.
        length = m;
    }
    UiGamepadRawState s;
    if (!uiGamepadFromDualSense(report.data(), static_cast<size_t>(length), usb, &s)) return;
    processState(s);
    previous = s;
}

void uiGamepadCreateDualSense(UiGamepadRegistry& r, std::unique_ptr<UiGamepadDinput> pad) {
    // A pad with no open file or an unexpected length is still added and takes an index, but its
    // reportLength stays 0.
    int length = pad->file != nullptr ? pad->file->inputReportLength() : 0;
    if (length > 0) {
        if (length == kDualSenseUsbLength) {
            pad->reportLength = kDualSenseUsbLength;
            pad->usb = true;
        } else if (length == kDualSenseBtLength) {
            // Feature report 5 switches the pad to its full Bluetooth reports.
            uint8_t feature[64] = {5};
            // A failure here is only logged; the pad is still set up for Bluetooth, and reports
            // with another id are rejected when decoded.
            if (pad->file->getFeature(feature, sizeof feature) < 0)
                XLOGE(kLogModule, "Error in bluetooth communication");
            pad->reportLength = kDualSenseBtLength;
            pad->usb = false;
        }
        XLOGFI(kLogModule, " Controller is connected through USB -> {}", pad->usb);
    }
    // Ownership moves to the registry, so the link and length must be set before this and `pad`
    // not used after it.
    uiGamepadAdd(r, std::move(pad));
    uiGamepadCallConnected(r, true);
}
