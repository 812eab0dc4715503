// The serial console: registers, line assembly into "GUEST: " log lines, and a
// simulated guest console driving it over the device service's bus.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "guest/Guest.h"
#include "ser/Ser.h"
#include "vmmgr/Vmmgr.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kSer = XLOG_MODULE_SER;
// The base port of the first PC serial port; the tests address registers as offsets from it.
constexpr uint16_t kBase = 0x3F8;

class SerTest : public testing::Test {
protected:
    // The state lives for the process: bring it to the reset values through the
    // ports, ending any partial line.
    void SetUp() override {
        // Bit 7 of line control opens the divisor latch, so the next two writes zero the divisor.
        // It must be closed again before the interrupt enable register and the line feed are
        // written, or those bytes would land in the divisor.
        serPortWrite(kBase + 3, 0x80, 1);
        serPortWrite(kBase + 0, 0x00, 1);
        serPortWrite(kBase + 1, 0x00, 1);
        serPortWrite(kBase + 3, 0x00, 1);
        serPortWrite(kBase + 1, 0x00, 1);
        serPortWrite(kBase + 0, '\n', 1);
        // The reset writes log messages of their own, which must not count towards the test.
        log_.clear();
    }
    void send(const std::string& text) {
        // The cast keeps bytes from 0x80 up from being sign-extended where char is signed.
        for (char c : text) ASSERT_EQ(serPortWrite(kBase, static_cast<uint8_t>(c), 1), 0);
    }
    // Returns the assembled console lines without their 7-character prefix, in log order. Register
    // messages of the same module are skipped, and the line feed stays part of the text.
    std::vector<std::string> guestLines() {
        std::vector<std::string> out;
        for (const std::string& t : log_.texts(kSer))
            if (t.rfind("GUEST: ", 0) == 0) out.push_back(t.substr(7));
        return out;
    }
    uint32_t read(uint16_t offset) {
        // A recognisable start value, so a handler that reports success without storing anything
        // is noticed.
        uint32_t value = 0xDEAD;
        EXPECT_EQ(serPortRead(kBase + offset, &value, 1), 0) << offset;
        return value;
    }

    tvxtest::LogCapture log_;
};

TEST_F(SerTest, LineAssembly) {
    using Lines = std::vector<std::string>;
    struct Case {
        std::string sent;
        Lines logged;
    } cases[] = {
        {"boot ok\r\n", {"boot ok\n"}},  // the carriage return is never logged
        {"a\n\nb\n", {"a\n", "\n", "b\n"}},
        {"\r\r\n", {"\n"}},
        {"partial", {}},  // a partial line waits for its line feed
        {"\tx\x01y\n", {"\tx\x01y\n"}},
    };
    for (const Case& c : cases) {
        // Repeated for each case because the unfinished "partial" would otherwise be joined to the
        // text of the next one.
        SetUp();
        send(c.sent);
        EXPECT_EQ(guestLines(), c.logged) << c.sent;
        for (const tvxtest::LoggedLine& l : log_.lines(kSer)) EXPECT_EQ(l.level, XLOG_LEVEL_I);
    }
    SetUp();
    send("first ");
    send("half\n");
    EXPECT_EQ(guestLines(), Lines{"first half\n"}) << "a line collects across writes";
}

TEST_F(SerTest, ALineWithoutEndIsLoggedInBoundedPieces) {
    // 5000 characters are two full pieces of 2048 plus 904 that stay buffered until the line feed
    // arrives.
    std::string text(5000, 'x');
    send(text);
    std::vector<std::string> lines = guestLines();
    ASSERT_EQ(lines.size(), 2u) << "each full piece is logged, the rest waits";
    EXPECT_EQ(lines[0].size(), 2048u);
    EXPECT_EQ(lines[1].size(), 2048u);
    send("\n");
    lines = guestLines();
    ASSERT_EQ(lines.size(), 3u);
    // The full pieces were logged without a line feed; the last one holds the remaining 904
    // characters and the line feed.
    EXPECT_EQ(lines[2], std::string(5000 - 4096, 'x') + "\n") << "nothing is lost";
}

TEST_F(SerTest, DivisorLatch) {
    ASSERT_EQ(serPortWrite(kBase + 3, 0x80, 1), 0);
    ASSERT_EQ(serPortWrite(kBase + 0, 0x01, 1), 0);
    ASSERT_EQ(serPortWrite(kBase + 1, 0x00, 1), 0);
    EXPECT_TRUE(log_.contains(kSer, "Serial divisor latch is now 0001"));
    EXPECT_TRUE(log_.contains(kSer, "Divisor latch is now 0001"));
    EXPECT_EQ(read(1), 0u) << "with the latch open, offset 1 wrote the divisor, not IER";
    // Offset 1 is the high byte: 0x12 above the low byte 0x01 already written gives 1201.
    ASSERT_EQ(serPortWrite(kBase + 1, 0x12, 1), 0);
    EXPECT_TRUE(log_.contains(kSer, "Divisor latch is now 1201"));
    EXPECT_EQ(read(3), 0x80u);
    EXPECT_TRUE(guestLines().empty()) << "no character was transmitted";

    // Bit 7 is clear in 0x03, so the latch closes and offsets 0 and 1 mean data and interrupt
    // enable again.
    ASSERT_EQ(serPortWrite(kBase + 3, 0x03, 1), 0);
    EXPECT_TRUE(log_.contains(kSer, "Line control set to 03"));
    // The same write set the divisor earlier; now 0x01 is a character and appears in the guest
    // line.
    ASSERT_EQ(serPortWrite(kBase + 0, 0x01, 1), 0);
    ASSERT_EQ(serPortWrite(kBase + 0, '\n', 1), 0);
    EXPECT_EQ(guestLines(), std::vector<std::string>{"\x01\n"});
    ASSERT_EQ(serPortWrite(kBase + 1, 0x05, 1), 0);
    EXPECT_TRUE(log_.contains(kSer, "IER = 05"));
    EXPECT_EQ(read(1), 5u);
}

TEST_F(SerTest, RegisterReads) {
    // Bit 5 of line status says the transmit register is empty, so a guest that polls it before
    // sending does not wait.
    EXPECT_EQ(read(5), 0x20u) << "the transmitter is always empty";
    EXPECT_EQ(read(2), 0u);
    serPortWrite(kBase + 3, 0x1B, 1);
    EXPECT_EQ(read(3), 0x1Bu);
    // These offsets are refused with 22, and the caller's value keeps its start value. The message
    // names the offset, not the absolute port; as all are single digits, "000" plus the digit
    // matches its four-digit form.
    for (uint16_t offset : {0, 4, 6, 7, 8}) {
        log_.clear();
        uint32_t value = 0xDEAD;
        EXPECT_EQ(serPortRead(kBase + offset, &value, 1), 22) << offset;
        EXPECT_EQ(value, 0xDEADu) << offset;
        EXPECT_TRUE(log_.contains(kSer, "serPortRead: Cannot read from I/O register 000" + std::to_string(offset)))
            << offset;
    }
}

TEST_F(SerTest, RegisterWrites) {
    struct Case {
        uint16_t offset;
        uint32_t value;
        // The return code and the log are independent: the FIFO write is logged as unhandled and
        // still returns 0, while 4 accepts 0x03 but refuses 0x0B.
        int rc;
        const char* logged;  // null: nothing
    } cases[] = {
        {4, 0x03, 0, nullptr},  // modem control 3 is accepted silently
        {4, 0x0B, 22, "Cannot set modem control to 0x0b"},
        {2, 0xC7, 0, "Cannot handle FIFO control c7"},
        {5, 0x00, 22, "Cannot write to I/O port 0005"},
        {6, 0x00, 22, "Cannot write to I/O port 0006"},
        {7, 0x00, 22, "Cannot write to I/O port 0007"},
    };
    for (const Case& c : cases) {
        log_.clear();
        EXPECT_EQ(serPortWrite(kBase + c.offset, c.value, 1), c.rc) << c.offset;
        std::vector<tvxtest::LoggedLine> lines = log_.lines(kSer);
        if (c.logged == nullptr) {
            EXPECT_TRUE(lines.empty()) << c.offset;
        } else {
            ASSERT_EQ(lines.size(), 1u) << c.offset;
            EXPECT_EQ(lines[0].text, c.logged);
            EXPECT_EQ(lines[0].level, XLOG_LEVEL_I);
        }
    }
}

TEST_F(SerTest, OnlyOneByteAccessesAreServed) {
    for (uint32_t size : {0u, 2u, 4u}) {
        // Data, interrupt enable and line control: a write that slipped through would change the
        // pending line or a register read back below.
        for (uint16_t offset : {0, 1, 3}) {
            log_.clear();
            EXPECT_EQ(serPortWrite(kBase + offset, 'A', size), 22);
            uint32_t value = 0;
            EXPECT_EQ(serPortRead(kBase + offset, &value, size), 22);
            std::vector<tvxtest::LoggedLine> lines = log_.lines(kSer);
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_EQ(lines[0].level, XLOG_LEVEL_W);
            EXPECT_EQ(lines[0].text,
                      xstrFormat("serPortWrite: Invalid port size: %04x 00000041 %u", kBase + offset, size));
            // Just the start is compared; the value printed after "0x" is left open.
            EXPECT_EQ(lines[1].text.rfind(xstrFormat("serPortRead: Invalid port size: %04x 0x", kBase + offset), 0),
                      0u);
        }
    }
    // An accepted 'A' would read back as 0x41 here or from line control.
    EXPECT_EQ(read(1), 0u);
    EXPECT_EQ(read(3), 0u) << "nothing changed";
    // Ends the pending line, so an 'A' that got into the buffer would be logged in front of the
    // line feed.
    send("\n");
    EXPECT_EQ(guestLines(), std::vector<std::string>{"\n"}) << "no character was added";
}

// The simulated guest's console driver over the device service.
class SerConsoleTest : public SerTest {
protected:
    void TearDown() override {
        machine_.reset();
        // The switches outlive the machine, so they go back to their defaults once it is gone,
        // before another test starts.
        guestSetSwitches({});
    }
    void start(GuestSwitches switches = {}) {
        guestSetSwitches(switches);
        machine_ = std::make_unique<GuestMachine>(TVX_DEVSVC_PATH);
        // The serial device is added to the machine before it starts, and the log is cleared
        // afterwards so that start-up messages do not count.
        serLibInit(machine_.get());
        machine_->start();
        log_.clear();
    }
    std::unique_ptr<GuestMachine> machine_;
};

TEST_F(SerConsoleTest, TheRecordDescribesTheConsolePorts) {
    GuestMachine m(TVX_DEVSVC_PATH);
    // A blank device goes in first, so finding the serial record at index 1 shows that serLibInit
    // appends and leaves existing entries in place.
    vmmgrAppendDevice(m, VmmgrDeviceDesc{});
    serLibInit(&m);
    ASSERT_EQ(m.devices.size(), 2u);
    const VmmgrDeviceDesc& d = m.devices[1];
    EXPECT_EQ(d.kind, VMMGR_DEVICE_IO);
    EXPECT_EQ(d.name, "tvxserial");
    EXPECT_EQ(d.description, "Tarvix Serial Device");
    EXPECT_EQ(d.ioBase, 0x3F8u);
    EXPECT_EQ(d.ioCount, 8u);
    EXPECT_EQ(d.ioRead, serPortRead);
    EXPECT_EQ(d.ioWrite, serPortWrite);
    // The device is reached through ports alone, so the PCI id, memory regions and their handlers
    // stay unset.
    EXPECT_EQ(d.pciId, 0u);
    EXPECT_TRUE(d.regions.empty());
    EXPECT_EQ(d.read, nullptr);
    EXPECT_EQ(d.write, nullptr);
    EXPECT_EQ(d.release, nullptr);
}

TEST_F(SerConsoleTest, GuestConsoleLinesReachTheLog) {
    start();
    ASSERT_EQ(guestSerialSetup(), 0);
    EXPECT_TRUE(log_.contains(kSer, "Serial divisor latch is now 0001"));
    EXPECT_TRUE(log_.contains(kSer, "Line control set to 03"));
    uint32_t status = 0;
    ASSERT_EQ(guestPioRead(kBase + 5, 1, &status), 0);
    EXPECT_EQ(status, 0x20u);
    ASSERT_EQ(guestSerialWrite("Booting the kernel\r\nboot ok\r\n"), 0);
    EXPECT_EQ(guestLines(), (std::vector<std::string>{"Booting the kernel\n", "boot ok\n"}));
    // The handler's code 22 for a wrong access size comes back to the guest unchanged.
    EXPECT_EQ(guestPioRead(kBase + 5, 2, &status), 22) << "a two-byte access is refused";
    EXPECT_EQ(guestPioWrite(kBase + 7, 1, 0), 22);
}

// Two vCPUs writing at once may interleave characters, but none is lost.
TEST_F(SerConsoleTest, ConcurrentWritersLoseNoCharacter) {
    start({.overlap = true});
    constexpr int kLines = 200;
    // Each writer sends one letter on its own vCPU, so every logged character can be traced to its
    // sender.
    auto writer = [](int vcpu, char c) {
        std::string line(15, c);
        line += '\n';
        for (int i = 0; i < kLines; ++i) ASSERT_EQ(guestSerialWrite(line, vcpu), 0);
    };
    std::thread a(writer, 0, 'a'), b(writer, 1, 'b');
    // Both writers must be finished before the log is counted.
    a.join();
    b.join();
    size_t as = 0, bs = 0, feeds = 0;
    // Lines may mix both letters, so characters are counted over the whole log: 15 * 200 = 3000 of
    // each letter and 400 line feeds. Anything else falls into feeds, so a stray character would
    // break that total.
    for (const std::string& l : guestLines())
        for (char c : l) (c == 'a' ? as : c == 'b' ? bs : feeds) += 1;
    EXPECT_EQ(as, 15u * kLines);
    EXPECT_EQ(bs, 15u * kLines);
    EXPECT_EQ(feeds, 2u * kLines);
}

}  // namespace
