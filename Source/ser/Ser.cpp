/*
 * Plays the part of a serial port for the guest and turns the bytes it sends into log lines.
 * Start-up registers the two port callbacks with the machine; each checks the access size, takes
 * the shared mutex and picks a register by its offset from the base port. Bytes for offset 0
 * gather in one line buffer, unless the latch bit in the line control register turns offsets 0 and
 * 1 into the halves of the divisor. The divisor is only stored and logged.
 */
#include "ser/Ser.h"

#include <mutex>
#include <string>

#include "vmmgr/Vmmgr.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_SER;
constexpr uint16_t kIoBase = 0x3F8;
constexpr uint32_t kIoCount = 8;
constexpr uint8_t kDivisorLatchAccess = 0x80;
constexpr uint32_t kLineStatusEmpty = 0x20;
// A guest that never ends its line would grow it without bound; past this the
// text so far goes to the log as a line of its own (well inside a log line).
constexpr size_t kLineMax = 2048;

struct SerGlobal {
    // Guarded by `mutex`: calls may come from several vCPUs at once.
    uint8_t ier = 0;
    uint8_t lcr = 0;
    uint16_t divisor = 0;
    std::string line;
    uint64_t deviceIndex = UINT64_MAX;
    VmmgrMachine* machine = nullptr;
    std::mutex mutex;
};

// Allocated once and never freed, so a port call that comes late in the process's exit still finds
// a live mutex.
SerGlobal& ser() {
    static SerGlobal* g = new SerGlobal;
    return *g;
}

// Needs the mutex held. Carriage returns are dropped, so CR LF ends one line, not two; the newline
// itself stays in the logged text.
void transmit(SerGlobal& g, uint8_t c) {
    if (c == '\r') return;
    g.line.push_back(static_cast<char>(c));
    if (c == '\n' || g.line.size() >= kLineMax) {
        XLOGI(kLogModule, "GUEST: %s", g.line.c_str());
        g.line.clear();
    }
}

}  // namespace

void serLibInit(VmmgrMachine* machine) {
    VmmgrDeviceDesc desc;
    desc.kind = VMMGR_DEVICE_IO;
    desc.name = "tvxserial";
    desc.description = "Tarvix Serial Device";
    desc.ioBase = kIoBase;
    desc.ioCount = kIoCount;
    desc.ioRead = serPortRead;
    desc.ioWrite = serPortWrite;
    uint64_t index = vmmgrAppendDevice(*machine, desc);
    SerGlobal& g = ser();
    std::lock_guard lock(g.mutex);
    g.machine = machine;
    g.deviceIndex = index;
}

int serPortRead(uint16_t port, uint32_t* value, uint32_t size) {
    if (size != 1 || value == nullptr) {
        XLOGW(kLogModule, "%s: Invalid port size: %04x %p %d", __func__, port, static_cast<void*>(value), size);
        return XERR_INVAL;
    }
    SerGlobal& g = ser();
    std::lock_guard lock(g.mutex);
    uint16_t offset = static_cast<uint16_t>(port - kIoBase);
    switch (offset) {
        case 1: *value = g.ier; return 0;
        case 2: *value = 0; return 0;
        case 3: *value = g.lcr; return 0;
        // A byte is consumed within its own write, so a guest that polls this before sending never
        // has to wait.
        case 5: *value = kLineStatusEmpty; return 0;
        default: XLOGW(kLogModule, "%s: Cannot read from I/O register %04x", __func__, offset); return XERR_INVAL;
    }
}

int serPortWrite(uint16_t port, uint32_t value, uint32_t size) {
    if (size != 1) {
        XLOGW(kLogModule, "%s: Invalid port size: %04x %08x %d", __func__, port, value, size);
        return XERR_INVAL;
    }
    SerGlobal& g = ser();
    std::lock_guard lock(g.mutex);
    uint16_t offset = static_cast<uint16_t>(port - kIoBase);
    uint8_t byte = static_cast<uint8_t>(value);
    // With lcr at 0x80 and the divisor at 0, writing 0x0C to offset 0 and 0x01 to offset 1 gives
    // 0x010C.
    bool latch = (g.lcr & kDivisorLatchAccess) != 0;
    switch (offset) {
        case 0:
            if (latch) {
                g.divisor = static_cast<uint16_t>((g.divisor & 0xFF00) | byte);
                XLOGI(kLogModule, "Serial divisor latch is now %04x", g.divisor);
            } else {
                transmit(g, byte);
            }
            return 0;
        case 1:
            if (latch) {
                g.divisor = static_cast<uint16_t>((g.divisor & 0x00FF) | (byte << 8));
                XLOGI(kLogModule, "Divisor latch is now %04x", g.divisor);
            } else {
                g.ier = byte;
                XLOGI(kLogModule, "IER = %02x", g.ier);
            }
            return 0;
        // Reported as served although nothing is set.
        case 2: XLOGI(kLogModule, "Cannot handle FIFO control %02x", byte); return 0;
        case 3:
            g.lcr = byte;
            XLOGI(kLogModule, "Line control set to %02x", g.lcr);
            return 0;
        case 4:
            if (byte == 3) return 0;
            XLOGI(kLogModule, "Cannot set modem control to 0x%02x", byte);
            return XERR_INVAL;
        default: XLOGI(kLogModule, "Cannot write to I/O port %04x", offset); return XERR_INVAL;
    }
}
