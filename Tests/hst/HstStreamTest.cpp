// Whole streams between the simulated guest's driver and the test renderer:
// both modes, both slot sizes, the negotiation, and the guest's faults.
#include <gmock/gmock.h>

#include "HstFixture.h"

namespace hsttest {
namespace {

class HstStream : public HstFixture {};

TEST_F(HstStream, EchoesSmallAndLargeMessagesInBothModes) {
    boot();
    struct Case {
        int cid;
        bool pipe;
    };
    // Small and big slots; sizes within one chunk or page, and over the slot or ring.
    for (Case c : {Case{0, false}, Case{3, true}, Case{127, false}, Case{134, true}}) {
        SCOPED_TRACE(testing::Message() << "cid " << c.cid << (c.pipe ? " pipe" : " stream"));
        ASSERT_EQ(driver_.connect(c.cid, c.pipe), 0);
        EXPECT_EQ(driver_.pipeMode(c.cid), c.pipe);
        for (size_t size : {size_t{1}, size_t{4092}, size_t{4093}, size_t{0x3FFFC}, size_t{0x50000}, size_t{0x90000},
                            size_t{0x500000}}) {
            SCOPED_TRACE(size);
            echo(c.cid, message(size, static_cast<uint8_t>(size)));
        }
    }
}

// Messages of whole multiples of 64 pages end where the guest publishes in
// the middle of a write; the host may answer before the write returns. Mixed
// with odd sizes and with sizes that run round the ring's end.
TEST_F(HstStream, PipeEchoesStayAlignedOverManyAlternatingSizes) {
    boot();
    const int cid = 130;
    ASSERT_EQ(driver_.connect(cid, true), 0);
    const size_t sizes[] = {0x3FFFC, 0x50000, 0x7FFFC, 1, 0x3FFFC, 4093, 0x3F0000, 0xBFFFC, 0x3FFFC};
    for (int round = 0; round < 40; ++round) {
        for (size_t size : sizes) {
            SCOPED_TRACE(testing::Message() << "round " << round << " size " << size);
            std::vector<uint8_t> m = message(size, static_cast<uint8_t>(round * 13 + size));
            ASSERT_EQ(driver_.write(cid, m), 0);
            std::vector<uint8_t> back(m.size());
            ASSERT_EQ(driver_.read(cid, back), 0);
            ASSERT_TRUE(back == m);
        }
    }
}

TEST_F(HstStream, ConnectionsRunAtTheSameTime) {
    boot();
    renderer_.mode = RendererMode::Count;
    std::vector<std::future<bool>> runs;
    for (int cid : {1, 2, 128, 129}) {
        ASSERT_EQ(driver_.connect(cid, cid % 2 == 0), 0);
    }
    for (int cid : {1, 2, 128, 129}) {
        runs.push_back(std::async(std::launch::async, [this, cid] {
            uint64_t total = 0;
            for (int i = 0; i < 20; ++i) {
                std::vector<uint8_t> m = message(static_cast<size_t>(1000 * i + cid));
                total += m.size();
                uint32_t reply[2] = {};
                if (driver_.write(cid, m) != 0) return false;
                if (driver_.read(cid, std::span(reinterpret_cast<uint8_t*>(reply), 8)) != 0) return false;
                if (reply[0] != 4 || reply[1] != total) return false;
            }
            return true;
        }));
    }
    for (auto& r : runs) {
        ASSERT_TRUE(finishes(r));
        EXPECT_TRUE(r.get());
    }
}

TEST_F(HstStream, InfoTextChoosesTheMode) {
    boot();
    struct Case {
        std::string info;
        bool pipe;
        std::string kept;    // info() afterwards
        std::string logged;  // a part of the one HST line the negotiation logs, or empty
    };
    const std::string full(256, 'x');
    const Case cases[] = {
        {"gles (pid 7, tid 8) 0 0 1", true, "gles (pid 7, tid 8) 0 0", "Enable HPP for gles"},
        {"gles (pid 7, tid 8) 0 0 0", false, "gles (pid 7, tid 8) 0 0", ""},
        {"gles (pid 7, tid 8) 0 0 12", true, "gles (pid 7, tid 8) 0 0 ", "Enable HPP for gles"},
        {"gles (pid 7, tid 8) 5", false, "gles (pid 7, tid 8) 5", "HST socket info is gles (pid 7, tid 8) 5. The hpp"},
        {"", false, "", "HST socket info is . The hpp flag does not exist"},
        {full, false, std::string(255, 'x'), "The hpp flag does not exist"},
    };
    int cid = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        log_.clear();
        ASSERT_EQ(driver_.connectRaw(cid, c.info, c.pipe), 0);
        echo(cid, message(50));
        size_t n = renderer_.accepted() - 1;
        EXPECT_EQ(renderer_.record(n).info, c.kept);
        bool any = log_.contains(kHst, "Enable HPP") || log_.contains(kHst, "The hpp flag");
        if (c.logged.empty())
            EXPECT_FALSE(any);
        else
            EXPECT_TRUE(log_.contains(kHst, c.logged));
        ++cid;
    }
}

// A stream-mode chunk whose length the guest got wrong ends that socket only.
TEST_F(HstStream, BadChunkLengthsCloseOnlyThatSocket) {
    boot();
    ASSERT_EQ(driver_.connect(1, false), 0);
    int cid = 20;
    for (int32_t length : {0x40001, -5, 2}) {
        SCOPED_TRACE(length);
        log_.clear();
        size_t n = renderer_.accepted();
        ASSERT_EQ(driver_.connect(cid, false), 0);
        // The renderer's peek for the next message's length asks for it.
        ASSERT_TRUE(driver_.waitInterrupts(cid, driver_.answered(cid) + 1, kLong));
        ASSERT_EQ(driver_.ring(cid, HST_CMD_DATA, length), 0);
        ASSERT_TRUE(renderer_.waitFreed(n, kLong));
        EXPECT_EQ(renderer_.record(n).end, 104);
        EXPECT_TRUE(log_.contains(kHst, "the connection is closed"));
        echo(1, message(100, static_cast<uint8_t>(length)));
        EXPECT_EQ(driver_.disconnect(cid), -1);  // the socket is gone already
        ++cid;
    }
}

}  // namespace
}  // namespace hsttest
