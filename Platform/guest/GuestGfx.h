// The simulated guest's graphics driver for the graphics-stream device: it
// opens connections by cid, sends its info text, and then offers a byte
// stream (write, flush, read) over the connection's slot, in stream mode (one
// chunk per interrupt and doorbell) or pipe mode (a ring of pages with state
// bytes). Either way written bytes are copied once, straight into the slot. Its interrupt handler acknowledges each
// interrupt and wakes the connection it names; in stream mode it also sends
// the whole chunks of a write in progress, so the writer is not woken for each.
// Doorbells are handled on the ringing thread (GUEST_ON_CALLER), as the trapped
// write of guest code running on a vCPU. One thread drives a connection at a time.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class GuestGfx {
public:
    static constexpr int kCids = 135;

    GuestGfx() = default;
    ~GuestGfx();
    GuestGfx(const GuestGfx&) = delete;
    GuestGfx& operator=(const GuestGfx&) = delete;

    // Finds regions 1 and 2 and installs the interrupt handler. 0, or 19.
    int open(uint64_t device);
    void close();

    // The 256-byte first message: "<name> (pid <pid>, tid <tid>) 0 0 <pipe>".
    static std::string infoText(std::string_view name, bool pipe);
    // Connect command, then the info text as the first chunk; with `pipe` it
    // waits for the host's pipe set-up. 0; 22 when the host refused (status
    // -1); 110 when the host did not answer within `timeout`.
    int connect(int cid, bool pipe, std::string_view name = "gles",
                std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Connect with an arbitrary first chunk (256 bytes are sent); the host then
    // decides the mode.
    int connectRaw(int cid, std::string_view info, bool expectPipe,
                   std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // The close command; its status word (0, or -1 when the cid had no socket).
    int disconnect(int cid);

    // Bytes for the host, put into the slot at once. Stream mode waits for the
    // host to ask for a chunk and sends each chunk the bytes fill, keeping the
    // last part one until flush (so chunks are cut as if every byte since the
    // last flush were sent then); pipe mode puts them into the ring (waiting
    // for room). 0, 110 or 104.
    int write(int cid, std::span<const uint8_t> data);
    // Stream mode: sends the part chunk write left in the slot. Pipe mode:
    // waits until the host took every page, waking it when it sleeps.
    int flush(int cid);
    // Exactly out.size() bytes from the host (flushes first). 0, 110 or 104.
    int read(int cid, std::span<uint8_t> out);

    // Raw access for tests.
    std::span<uint8_t> controlPage() const { return control_; }
    std::span<uint8_t> slot(int cid) const;
    uint32_t slotSize(int cid) const { return cid < 127 ? 0x40000 : 0x400000; }
    // Writes the entry's command and length and rings the doorbell: the bus result.
    int ring(int cid, int32_t command, int32_t length);
    int32_t status(int cid) const;
    uint64_t interrupts(int cid) const;
    bool waitInterrupts(int cid, uint64_t count, std::chrono::milliseconds timeout) const;
    // The guest's own view of a connection's progress: commands answered.
    uint64_t answered(int cid) const;
    bool pipeMode(int cid) const;

    std::chrono::milliseconds timeout{std::chrono::seconds(10)};

private:
    struct Conn {
        bool open = false;
        bool pipe = false;
        uint64_t answered = 0;       // interrupts answered by a data command (stream mode)
        bool awaitingReply = false;  // a read command is out: the next interrupt brings a chunk
        bool holding = false;        // stream: the host asked, and `filled` bytes of its chunk are in the slot
        uint32_t filled = 0;
        std::deque<uint8_t> rx;
        uint32_t writeIndex = 0;  // pipe: the guest's next page to publish
        // Stream: whole chunks of a write still to go, sent by whichever of the
        // writer and the interrupt handler first sees the host's request
        // (guarded by mutex_, as is `answered` while chunksLeft is not 0).
        const uint8_t* chunks = nullptr;
        size_t chunksLeft = 0;
        bool sending = false;  // one of them is copying a chunk
        int chunkError = 0;
    };
    static void onInterrupt(void* self);
    void handleInterrupt();
    int waitToken(int cid, Conn& c);
    // Spins briefly until `count` interrupts of the cid are counted.
    void spinForInterrupts(int cid, uint64_t count) const;
    int streamWrite(int cid, Conn& c, std::span<const uint8_t> data);
    int sendChunks(int cid, Conn& c, std::span<const uint8_t> data, size_t* sent);
    void sendPendingChunks(int cid, Conn& c, std::unique_lock<std::mutex>& lock);
    int streamFlush(int cid, Conn& c);
    int streamRead(int cid, Conn& c, size_t need);
    int pipeWrite(int cid, Conn& c, std::span<const uint8_t> data);
    int pipeFlush(int cid, Conn& c);
    int pipeRead(int cid, Conn& c, size_t need);
    bool pipeLock(int cid);
    void pipeUnlock(int cid);
    void wakeHostIfSleeping(int cid);
    bool sleepOn(int cid, uint64_t seen, std::chrono::microseconds wait);
    // Waits until every interrupt raised so far is counted; false after `wait`.
    bool settle(std::chrono::milliseconds wait);

    uint64_t device_ = 0;
    bool opened_ = false;
    std::span<uint8_t> control_;
    std::span<uint8_t> big_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    uint64_t irqs_[kCids] = {};                   // guarded by mutex_
    std::atomic<uint64_t> irqsSeen_[kCids] = {};  // irqs_ as last counted, for a wait that spins first
    bool spin_ = false;                           // more than one processor to run on
    int handling_ = 0;  // handler calls between their start and their count; guarded by mutex_
    Conn conns_[kCids];
};
