// The sockets as the renderer drives them, step by step: a test thread plays
// the renderer through the socket's operations while the simulated guest (or
// the test acting as one) answers.
#include <gmock/gmock.h>

#include "HstFixture.h"

namespace hsttest {
namespace {

std::mutex g_acceptMutex;
std::condition_variable g_acceptChanged;
std::vector<HstSocketHost*> g_accepted;

// The device's state behind a socket it handed out.
HstSocket* stateOf(HstSocketHost* s) { return static_cast<HstDeviceSocket*>(s)->socket(); }

int acceptManual(HstSocketHost* s) {
    std::lock_guard lock(g_acceptMutex);
    g_accepted.push_back(s);
    g_acceptChanged.notify_all();
    return 0;
}

class HstSocketFixture : public HstFixture {
protected:
    void SetUp() override {
        HstFixture::SetUp();
        {
            std::lock_guard lock(g_acceptMutex);
            g_accepted.clear();
        }
        grGetApi()->acceptStreamSocket = acceptManual;
        boot();
    }
    void TearDown() override {
        // A socket still open is ended by the release; the test thread frees it.
        std::vector<HstSocketHost*> open = live_;
        std::vector<std::future<void>> frees;
        for (HstSocketHost* s : open) frees.push_back(std::async(std::launch::async, [s] { s->free(); }));
        HstFixture::TearDown();
        for (auto& f : frees) f.wait();
    }
    // Connects `cid` and runs the handshake as the renderer does.
    HstSocketHost* open(int cid, bool pipe) {
        size_t before;
        {
            std::lock_guard lock(g_acceptMutex);
            before = g_accepted.size();
        }
        auto guest = std::async(std::launch::async, [=, this] { return driver_.connect(cid, pipe); });
        HstSocketHost* s;
        {
            std::unique_lock lock(g_acceptMutex);
            if (!g_acceptChanged.wait_for(lock, kLong, [&] { return g_accepted.size() > before; })) return nullptr;
            s = g_accepted.back();
        }
        EXPECT_EQ(s->handshake(), 0);
        EXPECT_EQ(guest.get(), 0);
        live_.push_back(s);
        return s;
    }
    void freed(HstSocketHost* s) { std::erase(live_, s); }
    uint8_t* header(int cid) { return driver_.slot(cid).data(); }
    // Acting as the guest: the next data command with `bytes` at the start of the slot.
    void answer(int cid, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(driver_.waitInterrupts(cid, ++tokens_[cid], kLong));
        std::memcpy(driver_.slot(cid).data(), bytes.data(), bytes.size());
        ASSERT_EQ(driver_.ring(cid, HST_CMD_DATA, static_cast<int32_t>(bytes.size())), 0);
    }
    // After open(): the interrupts the guest has seen so far are spent.
    void syncTokens(int cid) { tokens_[cid] = driver_.interrupts(cid); }

    std::vector<HstSocketHost*> live_;
    std::map<int, uint64_t> tokens_;
};

std::vector<uint8_t> pattern(size_t n, uint8_t seed) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>((i >> 12) * 31 + i * 3 + seed);
    return v;
}

TEST_F(HstSocketFixture, TimedPeekRunsOutOnceAndRaisesOnce) {
    HstSocketHost* s = open(1, false);
    ASSERT_NE(s, nullptr);
    syncTokens(1);
    void* p = nullptr;
    uint64_t before = driver_.interrupts(1);
    EXPECT_EQ(s->peekTimed(4, &p, 0), 110);
    ASSERT_TRUE(driver_.waitInterrupts(1, before + 1, kLong));
    EXPECT_EQ(s->peekTimed(4, &p, 0), 110);
    std::this_thread::sleep_for(kBlocked);
    EXPECT_EQ(driver_.interrupts(1), before + 1);  // still pending: not raised again
    // The guest's answer to that one interrupt is what the next peek gets.
    std::memcpy(driver_.slot(1).data(), "abcdefgh", 8);
    ASSERT_EQ(driver_.ring(1, HST_CMD_DATA, 8), 0);
    ASSERT_EQ(s->peek(4, &p), 0);
    EXPECT_EQ(std::string(static_cast<char*>(p), 4), "abcd");
    EXPECT_EQ(driver_.interrupts(1), before + 1);
    // A recv of the peeked length hands them out; the next small one follows.
    void* r = nullptr;
    ASSERT_EQ(s->recv(4, &r), 0);
    EXPECT_EQ(r, p);
    ASSERT_EQ(s->peek(4, &p), 0);
    EXPECT_EQ(std::string(static_cast<char*>(p), 4), "efgh");
    char copy[4];
    ASSERT_EQ(s->recvCopy(copy, 4), 0);
    EXPECT_EQ(std::string(copy, 4), "efgh");
}

// One interrupt of the device at a time: a second raise waits for the guest's
// acknowledge of the first, and the interrupt cid word names the raised cid.
TEST_F(HstSocketFixture, RaisesWaitForTheAcknowledgeOfTheLastInterrupt) {
    HstSocketHost* a = open(1, false);
    HstSocketHost* b = open(2, false);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    driver_.close();  // no interrupt handler: nothing acknowledges
    const uint8_t* cidWord = driver_.controlPage().data() + 2160;
    void* p = nullptr;
    EXPECT_EQ(a->peekTimed(4, &p, 0), 110);
    EXPECT_EQ(hstLoad32(cidWord), 1);
    auto second = std::async(std::launch::async, [b] {
        void* q = nullptr;
        return b->peekTimed(4, &q, 0);
    });
    EXPECT_TRUE(stillBlocked(second));
    EXPECT_EQ(hstLoad32(cidWord), 1);
    ASSERT_EQ(guestMmioWrite(device(), HST_REG_ACKNOWLEDGE, 4, 1), 0);
    ASSERT_TRUE(finishes(second));
    EXPECT_EQ(second.get(), 110);
    EXPECT_EQ(hstLoad32(cidWord), 2);
}

TEST_F(HstSocketFixture, LargeReceiveTakesTheSlotThenOneMoreChunk) {
    HstSocketHost* s = open(1, false);
    ASSERT_NE(s, nullptr);
    syncTokens(1);
    // Counted before the host's thread starts: its first raise may come at once.
    const uint64_t before = driver_.interrupts(1);
    std::vector<uint8_t> data = pattern(0x50000, 1);
    auto host = std::async(std::launch::async, [s] {
        void* p = nullptr;
        int rc = s->peek(8, &p);
        if (rc == 0) rc = s->recv(0x50000, &p);
        return std::pair{rc, std::vector<uint8_t>(static_cast<uint8_t*>(p), static_cast<uint8_t*>(p) + 0x50000)};
    });
    answer(1, std::vector<uint8_t>(data.begin(), data.begin() + 0x40000));
    answer(1, std::vector<uint8_t>(data.begin() + 0x40000, data.end()));
    ASSERT_TRUE(finishes(host));
    auto [rc, got] = host.get();
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(got, data);
    EXPECT_EQ(driver_.interrupts(1), before + 2);
}

// Receives one after another on a big slot, each seeing the guest's bytes
// whatever came before: a second large receive into the kept gather buffer,
// a larger one (the buffer grows), a full chunk taken from the slot, a large
// one after it, one after a timed peek that ran out, a short chunk.
TEST_F(HstSocketFixture, ReceivesAroundLargeOnesSeeTheGuestsBytes) {
    const int cid = 127;
    const size_t slot = 0x400000;
    HstSocketHost* s = open(cid, false);
    ASSERT_NE(s, nullptr);
    syncTokens(cid);
    struct Step {
        size_t size;
        bool timedPeekFirst;
    };
    const Step steps[] = {{0x500000, false}, {0x500000, false}, {0x700000, false}, {slot, false},
                          {0x500000, false}, {0x500000, true},  {0x100, false},    {0x600000, false}};
    uint8_t seed = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "step " << int{seed} << ", " << step.size << " bytes");
        const std::vector<uint8_t> data = pattern(step.size, ++seed);
        const int32_t n = static_cast<int32_t>(step.size);
        if (step.timedPeekFirst) {
            void* p = nullptr;
            EXPECT_EQ(s->peekTimed(4, &p, 0), 110);
        }
        // As the test renderer takes a message: one within the slot whole by
        // peek, a larger one by receive only.
        auto host = std::async(std::launch::async, [s, n] {
            void* p = nullptr;
            int rc = s->peek(n <= 0x400000 ? n : 8, &p);
            if (rc == 0) rc = s->recv(n, &p);
            std::vector<uint8_t> got;
            if (rc == 0) got.assign(static_cast<uint8_t*>(p), static_cast<uint8_t*>(p) + n);
            return std::pair{rc, got};
        });
        for (size_t at = 0; at < data.size(); at += slot)
            answer(cid, std::vector<uint8_t>(data.begin() + at, data.begin() + std::min(data.size(), at + slot)));
        ASSERT_TRUE(finishes(host));
        auto [rc, got] = host.get();
        ASSERT_EQ(rc, 0);
        EXPECT_TRUE(got == data);
    }
}

// A message over the slot taken in pieces by receive alone: the guest's chunks
// (0x40000, 0x40000, then the last 0x10000 with the next message behind it)
// are asked for as the pieces reach them; a piece within a chunk is handed out
// where it lies in the slot, one across a chunk's end is gathered, and the
// next message stays in hand.
TEST_F(HstSocketFixture, LargeMessageInPiecesArrivesWholeAndInOrder) {
    HstSocketHost* s = open(1, false);
    ASSERT_NE(s, nullptr);
    const std::vector<uint8_t> large = pattern(0x90000, 5);
    const std::vector<uint8_t> next = pattern(0x100, 6);
    const uint64_t before = driver_.interrupts(1);
    auto guest = std::async(std::launch::async, [&] {
        int rc = driver_.write(1, large);
        if (rc == 0) rc = driver_.write(1, next);
        return rc == 0 ? driver_.flush(1) : rc;
    });
    const uint8_t* slot = stateOf(s)->slot;
    const int32_t piece = 0x18000;
    std::vector<uint8_t> got;
    std::vector<bool> inSlot;
    for (int32_t at = 0; at < 0x90000; at += piece) {
        SCOPED_TRACE(at);
        void* p = nullptr;
        ASSERT_EQ(s->recv(piece, &p), 0);
        const auto* bytes = static_cast<const uint8_t*>(p);
        got.insert(got.end(), bytes, bytes + piece);
        inSlot.push_back(bytes >= slot && bytes + piece <= slot + 0x40000);
    }
    EXPECT_TRUE(got == large);
    EXPECT_EQ(inSlot, (std::vector<bool>{true, true, false, true, true, false}));
    void* p = nullptr;
    ASSERT_EQ(s->peek(0x100, &p), 0);
    EXPECT_EQ(std::memcmp(p, next.data(), next.size()), 0);
    ASSERT_TRUE(finishes(guest));
    EXPECT_EQ(guest.get(), 0);
    EXPECT_EQ(driver_.interrupts(1), before + 3);  // one per chunk
}

// The guest's driver cuts chunks where the slot fills, not where its writes
// end: two writes of 0x30000 bytes and a flush arrive as 0x40000 and 0x20000.
TEST_F(HstSocketFixture, GuestStreamChunksFillTheSlotAcrossWrites) {
    HstSocketHost* s = open(1, false);
    ASSERT_NE(s, nullptr);
    const std::vector<uint8_t> data = pattern(0x60000, 4);
    auto guest = std::async(std::launch::async, [&] {
        int rc = driver_.write(1, std::span(data).first(0x30000));
        if (rc == 0) rc = driver_.write(1, std::span(data).subspan(0x30000));
        return rc == 0 ? driver_.flush(1) : rc;
    });
    for (int32_t at : {0, 0x40000}) {
        SCOPED_TRACE(at);
        const int32_t chunk = at == 0 ? 0x40000 : 0x20000;
        void* p = nullptr;
        ASSERT_EQ(s->peek(chunk, &p), 0);
        EXPECT_EQ(stateOf(s)->readEnd, chunk);  // the data command's length
        ASSERT_EQ(s->recv(chunk, &p), 0);
        EXPECT_EQ(std::memcmp(p, data.data() + at, static_cast<size_t>(chunk)), 0);
    }
    ASSERT_TRUE(finishes(guest));
    EXPECT_EQ(guest.get(), 0);
}

TEST_F(HstSocketFixture, StagedFlushTakesOneExchangePerSlot) {
    HstSocketHost* s = open(1, false);
    ASSERT_NE(s, nullptr);
    std::vector<uint8_t> data = pattern(0x90000, 2);
    ASSERT_EQ(s->allocCopy(data.data(), 0x90000), 0);
    uint64_t before = driver_.interrupts(1);
    auto host = std::async(std::launch::async, [s] {
        int rc = s->flush();
        void* p;
        // The next exchange brings the guest the last piece.
        int peeked = s->peekTimed(1, &p, 0);
        return std::pair{rc, peeked};
    });
    std::vector<uint8_t> got(0x90000);
    ASSERT_EQ(driver_.read(1, got), 0);
    ASSERT_TRUE(finishes(host));
    EXPECT_EQ(host.get(), std::pair(0, 110));
    EXPECT_EQ(got, data);
    // Three pieces (0x40000, 0x40000, 0x10000), then the peek's interrupt.
    EXPECT_EQ(driver_.interrupts(1), before + 4);
    EXPECT_EQ(hstLoad32(driver_.controlPage().data() + 16 + 4), 0x10000);
    // Nothing pending: no interrupt.
    EXPECT_EQ(s->flush(), 0);
    EXPECT_EQ(driver_.interrupts(1), before + 4);
}

TEST_F(HstSocketFixture, EveryOperationEndsOnceTheGuestClosed) {
    HstSocketHost* s = open(1, false);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(driver_.disconnect(1), 0);
    void* p = nullptr;
    EXPECT_EQ(s->peek(4, &p), 104);
    EXPECT_EQ(s->recv(0x50000, &p), 104);
    ASSERT_NE(s->alloc(16), nullptr);
    EXPECT_EQ(s->flush(), 104);
    EXPECT_EQ(s->allocCopy("x", 1), 0);
    EXPECT_EQ(s->flush(), 104);
    freed(s);
    s->free();
    // The guest may use the cid again.
    EXPECT_EQ(driver_.ring(1, HST_CMD_DATA, 0), 0);
    EXPECT_EQ(driver_.status(1), -1);
}

TEST_F(HstSocketFixture, RendererFreeTellsTheGuestAndLeavesTheTable) {
    HstSocketHost* s = open(1, false);
    ASSERT_NE(s, nullptr);
    syncTokens(1);
    auto host = std::async(std::launch::async, [s] {
        void* p;
        return s->peek(4, &p);
    });
    answer(1, {1, 2, 3, 4});
    ASSERT_TRUE(finishes(host));
    ASSERT_EQ(host.get(), 0);
    uint64_t before = driver_.interrupts(1);
    freed(s);
    s->free();
    EXPECT_TRUE(driver_.waitInterrupts(1, before + 1, kLong));
    EXPECT_EQ(hstLoad32(driver_.controlPage().data() + 16 + 4), 0);
    // Later commands of the guest never reach the freed socket.
    EXPECT_EQ(driver_.ring(1, HST_CMD_DATA, 4), 0);
    EXPECT_EQ(driver_.status(1), -1);
    EXPECT_EQ(driver_.disconnect(1), -1);
}

// The guest memory behind received data stays until the renderer's next call:
// the release waits for it, and that call sees the socket closed.
TEST_F(HstSocketFixture, ReleaseWaitsForTheRendererToLetGoOfReceivedData) {
    HstSocketHost* s = open(1, false);
    ASSERT_NE(s, nullptr);
    syncTokens(1);
    auto host = std::async(std::launch::async, [s] {
        void* p;
        return s->peek(4, &p);
    });
    answer(1, {1, 2, 3, 4});
    ASSERT_TRUE(finishes(host));
    ASSERT_EQ(host.get(), 0);
    void* p = nullptr;
    ASSERT_EQ(s->recv(4, &p), 0);
    auto release = std::async(std::launch::async, [this] { machine_->stop(); });
    EXPECT_TRUE(stillBlocked(release)) << "the received bytes are still in use";
    EXPECT_EQ(s->peek(4, &p), 104);
    EXPECT_TRUE(finishes(release));
    // The guest memory is gone: no call may hand out or write into it.
    EXPECT_EQ(s->recv(4, &p), 104);
    EXPECT_EQ(s->alloc(4), nullptr);
    EXPECT_EQ(s->flush(), 104);
    freed(s);
    s->free();
}

TEST_F(HstSocketFixture, StatisticsCountTheDevice) {
    HstSocketHost* s = open(1, false);
    ASSERT_NE(s, nullptr);
    uint64_t allocated = 0;
    uint64_t received = 0;
    uint64_t commands = 0;
    s->statistics(&allocated, &received, nullptr);
    EXPECT_EQ(received, 256u);  // the info text
    ASSERT_NE(s->alloc(10), nullptr);
    s->statistics(&allocated, nullptr, &commands);
    EXPECT_EQ(allocated, 10u);
    EXPECT_EQ(commands, 2u);  // connect and the info chunk
    s->statistics(nullptr, nullptr, &commands);
    EXPECT_EQ(commands, 0u);
}

// Pipe mode, with the test acting as the guest on the header.
int32_t word(uint8_t* h, uint32_t at) { return hstLoad32(h + at); }

// 3000 bytes flushed on `s` reach the guest reading `cid` whole.
void expectFlows(GuestGfx& driver, HstSocketHost* s, int cid) {
    std::vector<uint8_t> bytes = pattern(3000, 9);
    ASSERT_EQ(s->allocCopy(bytes.data(), 3000), 0);
    auto host = std::async(std::launch::async, [s] { return s->flush(); });
    std::vector<uint8_t> got(3000);
    ASSERT_EQ(driver.read(cid, got), 0);
    ASSERT_TRUE(finishes(host));
    EXPECT_EQ(host.get(), 0);
    EXPECT_EQ(got, bytes);
}

TEST_F(HstSocketFixture, PipeSetUpAndASmallFlush) {
    HstSocketHost* s = open(1, true);
    ASSERT_NE(s, nullptr);
    uint8_t* h = header(1);
    EXPECT_EQ(h[HST_PIPE_LOCK], 0x55);
    EXPECT_STREQ(s->info(), "gles (pid 1200, tid 1201) 0 0");
    std::vector<uint8_t> data = pattern(5000, 3);
    void* p = s->alloc(5000);
    EXPECT_EQ(p, h + 8192);  // straight into the pages
    std::memcpy(p, data.data(), data.size());
    auto host = std::async(std::launch::async, [s] { return s->flush(); });
    while (hstLoad8(h + HST_PIPE_BATCH) != 1) std::this_thread::yield();
    EXPECT_EQ(word(h, HST_PIPE_WRITE_INDEX), 2);
    EXPECT_EQ(word(h, HST_PIPE_READ_INDEX), 0);
    EXPECT_EQ(word(h, HST_PIPE_PAGE_LENGTHS + 4), 904);
    EXPECT_EQ(hstLoad8(h + HST_PIPE_HOST_STATE), 0);
    EXPECT_TRUE(stillBlocked(host));  // until the guest takes the batch
    hstStore32(h + HST_PIPE_READ_INDEX, 2);
    hstStore8(h + HST_PIPE_BATCH, 0);
    ASSERT_TRUE(finishes(host));
    EXPECT_EQ(host.get(), 0);
}

// Without a gather buffer the socket cannot follow a guest that now speaks
// pipe mode: it is closed with a line naming why, and no "Enable HPP".
TEST_F(HstSocketFixture, PipeSetUpWithoutMemoryClosesOnlyThatSocket) {
    HstSocketHost* other = open(2, true);
    ASSERT_NE(other, nullptr);
    log_.clear();
    size_t before;
    {
        std::lock_guard lock(g_acceptMutex);
        before = g_accepted.size();
    }
    auto guest = std::async(std::launch::async, [this] { return driver_.connect(1, true, "gles", 3s); });
    HstSocketHost* s = nullptr;
    {
        std::unique_lock lock(g_acceptMutex);
        ASSERT_TRUE(g_acceptChanged.wait_for(lock, kLong, [&] { return g_accepted.size() > before; }));
        s = g_accepted.back();
    }
    hst().failNextGrow = true;
    EXPECT_EQ(s->handshake(), 104);
    EXPECT_FALSE(hst().failNextGrow.load()) << "the set-up asked for the buffer";
    EXPECT_NE(guest.get(), 0) << "the guest never sees the pipe's header";
    EXPECT_TRUE(log_.contains(kHst, "hppSetup: cid 1: no gather buffer for pipe mode; the connection is closed"));
    EXPECT_FALSE(log_.contains(kHst, "Enable HPP"));
    void* p = nullptr;
    EXPECT_EQ(s->peek(4, &p), 104);
    // Still a stream-mode socket: its free does not wait for the guest's close,
    // which may then find no socket.
    auto free = std::async(std::launch::async, [s] { s->free(); });
    driver_.disconnect(1);
    ASSERT_TRUE(finishes(free));
    // The other connection goes on in pipe mode.
    expectFlows(driver_, other, 2);
}

TEST_F(HstSocketFixture, PipeFlushBatchesAtTheRingsCapacity) {
    HstSocketHost* s = open(1, true);
    ASSERT_NE(s, nullptr);
    uint8_t* h = header(1);
    const int capacity = 62 * 4096;
    // Exactly the capacity: one batch, last page full.
    ASSERT_NE(s->alloc(capacity), nullptr);
    auto host = std::async(std::launch::async, [s] { return s->flush(); });
    while (hstLoad8(h + HST_PIPE_BATCH) != 1) std::this_thread::yield();
    EXPECT_EQ(word(h, HST_PIPE_WRITE_INDEX), 62);
    EXPECT_EQ(word(h, HST_PIPE_PAGE_LENGTHS + 4 * 61), 4096);
    EXPECT_EQ(hstLoad8(h + HST_PIPE_HOST_STATE), 0);
    hstStore8(h + HST_PIPE_BATCH, 0);
    ASSERT_TRUE(finishes(host));
    EXPECT_EQ(host.get(), 0);
    hstStore32(h + HST_PIPE_READ_INDEX, 62);
    // One byte more: a full batch that says more follow, then one page of 1.
    ASSERT_NE(s->alloc(capacity + 1), nullptr);
    host = std::async(std::launch::async, [s] { return s->flush(); });
    while (hstLoad8(h + HST_PIPE_BATCH) != 1) std::this_thread::yield();
    EXPECT_EQ(word(h, HST_PIPE_WRITE_INDEX), 62);
    EXPECT_EQ(hstLoad8(h + HST_PIPE_HOST_STATE), 3);
    hstStore8(h + HST_PIPE_BATCH, 0);
    ASSERT_EQ(driver_.ring(1, HST_CMD_DATA, 0), 0);  // the host waits for this
    while (hstLoad8(h + HST_PIPE_BATCH) != 1) std::this_thread::yield();
    EXPECT_EQ(word(h, HST_PIPE_WRITE_INDEX), 1);
    EXPECT_EQ(word(h, HST_PIPE_PAGE_LENGTHS), 1);
    EXPECT_EQ(hstLoad8(h + HST_PIPE_HOST_STATE), 0);
    hstStore8(h + HST_PIPE_BATCH, 0);
    ASSERT_TRUE(finishes(host));
    EXPECT_EQ(host.get(), 0);
}

TEST_F(HstSocketFixture, PipeAllocMovesSmallSendsIntoTheStagedBuffer) {
    HstSocketHost* s = open(1, true);
    ASSERT_NE(s, nullptr);
    const int capacity = 62 * 4096;
    std::vector<uint8_t> first = pattern(100, 4);
    std::vector<uint8_t> second = pattern(capacity, 5);
    ASSERT_EQ(s->allocCopy(first.data(), 100), 0);
    ASSERT_EQ(s->allocCopy(second.data(), capacity), 0);
    auto host = std::async(std::launch::async, [s] { return s->flush(); });
    std::vector<uint8_t> got(100 + capacity);
    ASSERT_EQ(driver_.read(1, got), 0);
    ASSERT_TRUE(finishes(host));
    EXPECT_EQ(host.get(), 0);
    first.insert(first.end(), second.begin(), second.end());
    EXPECT_EQ(got, first);
}

TEST_F(HstSocketFixture, PipePeekTakesPagesAcrossTheRingsEnd) {
    HstSocketHost* s = open(1, true);
    ASSERT_NE(s, nullptr);
    uint8_t* h = header(1);
    std::vector<uint8_t> a = pattern(4096, 6), b = pattern(10, 7), c = pattern(5, 8);
    std::memcpy(h + 8192 + 4096 * 60, a.data(), a.size());
    std::memcpy(h + 8192 + 4096 * 61, b.data(), b.size());
    std::memcpy(h + 8192, c.data(), c.size());
    hstStore32(h + HST_PIPE_PAGE_LENGTHS + 4 * 60, 4096);
    hstStore32(h + HST_PIPE_PAGE_LENGTHS + 4 * 61, 10);
    hstStore32(h + HST_PIPE_PAGE_LENGTHS, 5);
    hstStore32(h + HST_PIPE_READ_INDEX, 60);
    hstStore32(h + HST_PIPE_WRITE_INDEX, 63);
    void* p = nullptr;
    ASSERT_EQ(s->peek(4111, &p), 0);
    std::vector<uint8_t> want = a;
    want.insert(want.end(), b.begin(), b.end());
    want.insert(want.end(), c.begin(), c.end());
    EXPECT_EQ(std::vector<uint8_t>(static_cast<uint8_t*>(p), static_cast<uint8_t*>(p) + 4111), want);
    EXPECT_EQ(word(h, HST_PIPE_READ_INDEX), 63);
}

// Pieces of 3001 bytes never end where a published page ends, so the host
// never finds everything handed out: the bytes still in hand move to the front
// of the gather buffer instead of the buffer growing with the stream.
TEST_F(HstSocketFixture, PipeGatherBufferStaysSmallOverALongStream) {
    HstSocketHost* s = open(1, true);
    ASSERT_NE(s, nullptr);
    const std::vector<uint8_t> bytes = pattern(8 << 20, 5);
    auto guest = std::async(std::launch::async, [&] { return driver_.write(1, bytes); });
    bool same = true;
    int32_t largest = 0;
    for (size_t at = 0; at < bytes.size();) {
        const int n = static_cast<int>(std::min<size_t>(3001, bytes.size() - at));
        void* p = nullptr;
        ASSERT_EQ(s->peek(n, &p), 0);
        ASSERT_EQ(s->recv(n, &p), 0);
        same = same && std::memcmp(p, bytes.data() + at, static_cast<size_t>(n)) == 0;
        largest = std::max(largest, stateOf(s)->gatherCapacity);
        at += static_cast<size_t>(n);
    }
    ASSERT_TRUE(finishes(guest));
    EXPECT_EQ(guest.get(), 0);
    EXPECT_TRUE(same);
    EXPECT_EQ(largest, 0x80000);  // the set-up's buffer, never grown
}

TEST_F(HstSocketFixture, PipeCloseWaitsForTheRenderersFree) {
    HstSocketHost* s = open(1, true);
    ASSERT_NE(s, nullptr);
    auto close = std::async(std::launch::async, [this] { return driver_.disconnect(1); });
    EXPECT_TRUE(stillBlocked(close));
    void* p;
    EXPECT_EQ(s->peek(4, &p), 104);
    freed(s);
    s->free();
    ASSERT_TRUE(finishes(close));
    EXPECT_EQ(close.get(), 0);
}

TEST_F(HstSocketFixture, PipeFreeWaitsForTheGuestsClose) {
    HstSocketHost* s = open(1, true);
    ASSERT_NE(s, nullptr);
    freed(s);
    auto free = std::async(std::launch::async, [s] { s->free(); });
    EXPECT_TRUE(stillBlocked(free));
    EXPECT_EQ(driver_.disconnect(1), 0);
    ASSERT_TRUE(finishes(free));
}

// Faults of the guest end only their own socket.
TEST_F(HstSocketFixture, PipeFaultsOfTheGuestCloseOnlyThatSocket) {
    struct Case {
        const char* name;
        std::function<void(uint8_t*)> spoil;
        bool flush;  // the fault shows while the host sends
        const char* logged;
    };
    // clang-format off
    const Case cases[] = {
        {"page length", [](uint8_t* h) { hstStore32(h + HST_PIPE_PAGE_LENGTHS, 5000);
                                         hstStore32(h + HST_PIPE_WRITE_INDEX, 1); }, false, "a page length is out of range"},
        {"indices", [](uint8_t* h) { hstStore32(h + HST_PIPE_WRITE_INDEX, 100); }, false, "indices are out of range"},
        {"lock byte", [](uint8_t* h) { hstStore8(h + HST_PIPE_LOCK, 0); }, true, "Unexpected condition. lock old value 0x0."},
        {"guest state", [](uint8_t* h) { hstStore8(h + HST_PIPE_GUEST_STATE, 2); }, true, "Unexpected condition. guest status 2."},
    };
    // clang-format on
    HstSocketHost* other = open(2, true);
    ASSERT_NE(other, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        HstSocketHost* s = open(1, true);
        ASSERT_NE(s, nullptr);
        c.spoil(header(1));
        void* p = nullptr;
        if (c.flush) {
            ASSERT_NE(s->alloc(8), nullptr);
            EXPECT_EQ(s->flush(), 104);
        } else {
            EXPECT_EQ(s->peek(4, &p), 104);
        }
        EXPECT_TRUE(log_.contains(kHst, c.logged));
        EXPECT_EQ(s->peek(4, &p), 104);
        // The renderer's free waits for the guest's close.
        freed(s);
        auto free = std::async(std::launch::async, [s] { s->free(); });
        EXPECT_EQ(driver_.disconnect(1), 0);
        ASSERT_TRUE(finishes(free));
        // The other connection goes on.
        expectFlows(driver_, other, 2);
    }
}

// The host wakes the guest only when its state byte says it sleeps on the
// host, and sleeps itself only when the guest is not asleep waiting for it.
TEST_F(HstSocketFixture, PipeSleepAndWakeFollowTheGuestState) {
    struct Case {
        const char* name;
        bool flush;          // the host sends (flush) or waits for data (peek)
        uint8_t guestState;  // as the guest left it
        bool raises;         // the host raises an interrupt to wake the guest
        uint8_t guestAfter;  // the guest state the host leaves
        bool hostSleeps;     // host state 2 until the doorbell
    };
    // clang-format off
    const Case cases[] = {
        {"peek, guest busy",           false, 1, false, 1, true},
        {"peek, guest idle",           false, 0, false, 0, true},
        {"peek, guest waits to send",  false, 2, true,  0, true},
        {"peek, guest waits for data", false, 3, false, 3, false},
        {"flush, guest busy",          true,  1, false, 1, true},
        {"flush, guest waits for data", true, 3, true,  1, true},
    };
    // clang-format on
    int cid = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HstSocketHost* s = open(++cid, true);
        ASSERT_NE(s, nullptr);
        uint8_t* h = header(cid);
        hstStore8(h + HST_PIPE_GUEST_STATE, c.guestState);
        const uint64_t before = driver_.interrupts(cid);
        std::future<int> host;
        if (c.flush) {
            ASSERT_NE(s->alloc(16), nullptr);
            host = std::async(std::launch::async, [s] { return s->flush(); });
        } else {
            host = std::async(std::launch::async, [s] {
                void* p = nullptr;
                int rc = s->peek(4, &p);
                return rc != 0 ? rc : std::memcmp(p, "wxyz", 4);
            });
        }
        if (c.raises) {
            ASSERT_TRUE(driver_.waitInterrupts(cid, before + 1, kLong));
        }
        if (c.hostSleeps) {
            const auto until = std::chrono::steady_clock::now() + kLong;
            while (hstLoad8(h + HST_PIPE_HOST_STATE) != 2 && std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            EXPECT_EQ(hstLoad8(h + HST_PIPE_HOST_STATE), 2);
        }
        EXPECT_TRUE(stillBlocked(host));
        EXPECT_EQ(hstLoad8(h + HST_PIPE_GUEST_STATE), c.guestAfter);
        EXPECT_EQ(driver_.interrupts(cid), before + (c.raises ? 1 : 0));
        if (!c.hostSleeps) {
            EXPECT_NE(hstLoad8(h + HST_PIPE_HOST_STATE), 2);
        }
        // The guest's side of the exchange; a sleeping host needs the doorbell.
        if (c.flush) {
            hstStore8(h + HST_PIPE_BATCH, 0);
        } else {
            std::memcpy(h + 8192, "wxyz", 4);
            hstStore32(h + HST_PIPE_PAGE_LENGTHS, 4);
            hstStore32(h + HST_PIPE_WRITE_INDEX, 1);
        }
        if (c.hostSleeps) {
            ASSERT_EQ(driver_.ring(cid, HST_CMD_DATA, 0), 0);
        }
        ASSERT_TRUE(finishes(host));
        EXPECT_EQ(host.get(), 0);
        EXPECT_EQ(hstLoad8(h + HST_PIPE_HOST_STATE), 0);
    }
}

// expectReply only counts in pipe mode, and only until the next peek.
TEST_F(HstSocketFixture, ExpectReplyLastsOnePipePeek) {
    HstSocketHost* stream = open(1, false);
    HstSocketHost* pipe = open(2, true);
    ASSERT_NE(stream, nullptr);
    ASSERT_NE(pipe, nullptr);
    stream->expectReply();
    EXPECT_FALSE(stateOf(stream)->replyExpected);
    pipe->expectReply();
    EXPECT_TRUE(stateOf(pipe)->replyExpected);
    uint8_t* h = header(2);
    std::memcpy(h + 8192, "wxyz", 4);
    hstStore32(h + HST_PIPE_PAGE_LENGTHS, 4);
    hstStore32(h + HST_PIPE_WRITE_INDEX, 1);
    void* p = nullptr;
    ASSERT_EQ(pipe->peek(4, &p), 0);
    EXPECT_EQ(std::memcmp(p, "wxyz", 4), 0);
    EXPECT_FALSE(stateOf(pipe)->replyExpected);
}

}  // namespace
}  // namespace hsttest
