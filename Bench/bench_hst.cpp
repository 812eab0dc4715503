// RGBA frames streamed by the simulated guest through a graphics-stream socket
// into a draining test renderer, each counted once the host has taken all of it
// from the slot. Beside them their floors: a memcpy of the same bytes, and for
// pipe mode a minimal pipe of two threads and two copies through a ring of the
// same pages (the copy into the ring and the copy out of it are the design, so
// that pipe is what pipe mode can at best reach). Frames per second are
// reported as "fps".
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "HstTestRenderer.h"
#include "guest/Guest.h"
#include "hst/Hst.h"
#include "hst/HstInt.h"
#include "xpl/Xspin.h"

namespace {

constexpr size_t kFrame = 1280 * 720 * 4;
constexpr size_t kFrame1080 = 1920 * 1080 * 4;
constexpr uint32_t kRingPages = (HST_BIG_SLOT - HST_PIPE_HEADER) / HST_PIPE_PAGE;

// One wait step of a spinning side: a processor pause, and after a while a
// yield, so that a loaded machine runs the other side meanwhile.
void spin(int& n) {
    if (++n < 2000) {
        xplCpuPause();
    } else {
        std::this_thread::yield();
    }
}

// A message as the test renderer frames it: a u32 length, then `payload` bytes.
std::vector<uint8_t> frameMessage(size_t payload) {
    std::vector<uint8_t> m(payload + 4);
    uint32_t n = static_cast<uint32_t>(payload);
    std::memcpy(m.data(), &n, 4);
    for (size_t i = 4; i < m.size(); ++i) m[i] = static_cast<uint8_t>(i * 13);
    return m;
}

void countFrames(benchmark::State& state, size_t bytes) {
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void copyFrames(benchmark::State& state, size_t payload) {
    std::vector<uint8_t> src = frameMessage(payload);
    std::vector<uint8_t> dst(src.size());
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    countFrames(state, src.size());
}

// A memcpy of one message of range(0) payload bytes, and of a 720p frame.
void BM_CopyFloor(benchmark::State& state) { copyFrames(state, static_cast<size_t>(state.range(0))); }
void BM_FrameFloor(benchmark::State& state) { copyFrames(state, kFrame); }

// The two-copy pipe: this thread copies the frame into a ring of 4 KiB pages
// and publishes them `step` at a time; a reader thread copies every page it
// finds published into one frame buffer and hands the pages back. A frame
// counts once the reader took its last page. Both sides spin (yielding after a
// while); nothing sleeps.
class TwoCopyPipe {
public:
    explicit TwoCopyPipe(uint32_t step)
        : src_(frameMessage(kFrame)), step_(step), ring_(size_t{kRingPages} * HST_PIPE_PAGE), dst_(src_.size()) {
        reader_ = std::thread([this] { read(); });
    }
    ~TwoCopyPipe() {
        stop_ = true;
        reader_.join();
        benchmark::DoNotOptimize(dst_.data());
    }
    TwoCopyPipe(const TwoCopyPipe&) = delete;
    TwoCopyPipe& operator=(const TwoCopyPipe&) = delete;
    size_t size() const { return src_.size(); }

    void frame() {
        const size_t frame = src_.size();
        for (size_t at = 0; at < frame;) {
            for (int spins = 0; free_ == 0; spin(spins))
                free_ = kRingPages - (w_ - taken_.load(std::memory_order_acquire));
            uint32_t batch = std::min(free_, step_);
            for (uint32_t i = 0; i < batch && at < frame; ++i, ++w_, --free_) {
                size_t n = std::min<size_t>(HST_PIPE_PAGE, frame - at);
                std::memcpy(ring_.data() + size_t{w_ % kRingPages} * HST_PIPE_PAGE, src_.data() + at, n);
                at += n;
            }
            written_.store(w_, std::memory_order_release);
        }
        for (int spins = 0; taken_.load(std::memory_order_acquire) != w_;) spin(spins);
    }

private:
    void read() {
        const size_t frame = src_.size();
        uint32_t r = 0;
        size_t at = 0;
        for (;;) {
            uint32_t w = written_.load(std::memory_order_acquire);
            for (int spins = 0; w == r; w = written_.load(std::memory_order_acquire)) {
                if (stop_.load(std::memory_order_relaxed)) return;
                spin(spins);
            }
            for (; r != w; ++r) {
                size_t n = std::min<size_t>(HST_PIPE_PAGE, frame - at);
                std::memcpy(dst_.data() + at, ring_.data() + size_t{r % kRingPages} * HST_PIPE_PAGE, n);
                at = at + n == frame ? 0 : at + n;
            }
            taken_.store(r, std::memory_order_release);
        }
    }

    std::vector<uint8_t> src_;
    uint32_t step_;
    std::vector<uint8_t> ring_;
    std::vector<uint8_t> dst_;
    alignas(64) std::atomic<uint32_t> written_{0};
    alignas(64) std::atomic<uint32_t> taken_{0};
    alignas(64) std::atomic<bool> stop_{false};
    uint32_t w_ = 0;
    uint32_t free_ = 0;  // pages known to be free from the last look at `taken_`
    std::thread reader_;
};

void BM_PipeFloor(benchmark::State& state) {
    TwoCopyPipe pipe(static_cast<uint32_t>(state.range(0)));
    for (auto _ : state) pipe.frame();
    countFrames(state, pipe.size());
}

// One device with the guest's driver connected on `cid`, and a draining
// renderer, a few frames through it already: the first touches of the slot and
// of the renderer's buffers (page faults, in a virtual machine a slow exit
// each) are no frame's cost.
class DeviceFrames {
public:
    DeviceFrames(int cid, bool pipe, size_t payload, bool expectReplies, int drainPiece)
        : machine_(TVX_DEVSVC_PATH), cid_(cid), message_(frameMessage(payload)) {
        hstLibInit(&machine_);
        machine_.start();
        renderer_.emplace();
        renderer_->mode = hsttest::RendererMode::Drain;
        renderer_->expectReplies = expectReplies;
        renderer_->drainPiece = drainPiece;
        if (driver_.open(hst().deviceIndex) != 0 || driver_.connect(cid, pipe) != 0) {
            error_ = "the guest's driver did not come up";
            return;
        }
        for (int i = 0; i < 4 && error_ == nullptr; ++i)
            if (!frame()) error_ = "the first frames did not go through";
    }
    ~DeviceFrames() {
        machine_.stop();
        driver_.close();
    }
    DeviceFrames(const DeviceFrames&) = delete;
    DeviceFrames& operator=(const DeviceFrames&) = delete;
    const char* error() const { return error_; }
    size_t size() const { return message_.size(); }
    bool frame() { return driver_.write(cid_, message_) == 0 && driver_.flush(cid_) == 0; }

private:
    GuestMachine machine_;
    std::optional<hsttest::TestRenderer> renderer_;
    GuestGfx driver_;
    int cid_;
    std::vector<uint8_t> message_;
    const char* error_ = nullptr;
};

// Runs frames until the state ends.
void runFrames(benchmark::State& state, int cid, bool pipe, size_t payload, bool expectReplies, int drainPiece) {
    DeviceFrames device(cid, pipe, payload, expectReplies, drainPiece);
    if (device.error() != nullptr) {
        state.SkipWithError(device.error());
        return;
    }
    uint64_t commandsBefore = hst().commandCount.load();
    for (auto _ : state) {
        if (!device.frame()) {
            state.SkipWithError("a frame did not go through");
            break;
        }
    }
    countFrames(state, device.size());
    // Doorbells per frame: how often the host had to be woken.
    state.counters["doorbells"] =
        static_cast<double>(hst().commandCount.load() - commandsBefore) / static_cast<double>(state.iterations());
}

// The goal row and its two-copy floor (64 pages at a time) in alternating frames, so that load on the
// machine hits both alike.
void BM_FramePipePaired(benchmark::State& state) {
    DeviceFrames device(static_cast<int>(state.range(0)), true, kFrame, true, static_cast<int>(state.range(1)));
    if (device.error() != nullptr) {
        state.SkipWithError(device.error());
        return;
    }
    TwoCopyPipe floor(64);
    bool failed = false;
    tvxbench::runPaired(
        state, [&] { failed = !device.frame() || failed; }, [&] { floor.frame(); });
    if (failed) state.SkipWithError("a frame did not go through");
}

// 720p in pipe mode: range(0) the cid, range(1) whether the renderer announces
// the guest's answer, range(2) the renderer's drain piece (0: whole messages).
void BM_FramePipe(benchmark::State& state) {
    runFrames(state, static_cast<int>(state.range(0)), true, kFrame, state.range(1) != 0,
              static_cast<int>(state.range(2)));
}

// Stream mode on a big slot: range(0) payload bytes, in one chunk up to the
// slot's 4 MB and in several above it. The draining renderer receives each
// frame whole: up to 4 MB where it lies in the slot; above it the host gathers
// the chunks into one buffer before it asks for the next, so such a frame
// costs two copies, one after the other.
void BM_FrameStream(benchmark::State& state) {
    runFrames(state, 127, false, static_cast<size_t>(state.range(0)), true, 0);
}

// For comparison: a renderer that takes each frame in pieces of 128 KB, each
// where it lies in the slot, so that a frame of any size is copied once, by
// the guest.
void BM_FrameStreamPieces(benchmark::State& state) {
    runFrames(state, 127, false, static_cast<size_t>(state.range(0)), true, 0x20000);
}

constexpr int64_t kStreamSizes[] = {1 << 20, 2 << 20, kFrame, 6 << 20, kFrame1080};

BENCHMARK(BM_FrameFloor)->UseRealTime();
// Published page by page, and 64 at a time as the guest's driver does (the floor).
BENCHMARK(BM_PipeFloor)->Arg(1)->Arg(64)->UseRealTime();
// The goal row is 127/1/131072: 720p on the big slot (a 4 MB ring) with the
// renderer announcing the guest's answer before every peek and draining in
// pieces, against the two-copy floor. The others are kept for comparison: a
// renderer that never announces (127/0/0, the host sleeps between frames by
// design), one that announces but takes whole messages (127/1/0), and the
// small slot's 248 KB ring, which the guest fills fifteen times a frame
// (5/1/131072).
BENCHMARK(BM_FramePipe)
    ->Args({127, 0, 0})
    ->Args({127, 1, 0})
    ->Args({127, 1, 0x20000})
    ->Args({5, 1, 0x20000})
    ->UseRealTime();
BENCHMARK(BM_FramePipePaired)->Args({127, 0x20000})->Args({5, 0x20000})->Iterations(300)->UseRealTime();
BENCHMARK(BM_CopyFloor)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int64_t n : kStreamSizes) b->Arg(n);
    })
    ->UseRealTime();
BENCHMARK(BM_FrameStream)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int64_t n : kStreamSizes) b->Arg(n);
    })
    ->UseRealTime();
BENCHMARK(BM_FrameStreamPieces)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int64_t n : kStreamSizes) b->Arg(n);
    })
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    tvxbench::RatioReporter& reporter = env.run();
    // Against one memcpy the pipe rows hold two copies by design (into the ring, out of it), and the
    // minimal two-copy pipe is itself about 2x the memcpy here (the ratio printed after the rows), so a
    // row near 2 is at its floor; what pipe mode adds is its ratio to BM_PipeFloor/64 and the paired rows.
    const std::string goal = "BM_FramePipe/127/1/131072/real_time";
    for (const char* run : {"BM_FramePipe/127/0/0/real_time", "BM_FramePipe/127/1/0/real_time",
                            "BM_FramePipe/127/1/131072/real_time", "BM_FramePipe/5/1/131072/real_time"}) {
        reporter.printRatio(run, "BM_FrameFloor/real_time", 2.0);
        reporter.printRatio(run, "BM_PipeFloor/64/real_time", run == goal ? 1.3 : 0);
    }
    reporter.printRatio("BM_PipeFloor/64/real_time", "BM_FrameFloor/real_time", 0);
    reporter.printPairedRatio("BM_FramePipePaired/127/131072/iterations:300/real_time", 1.3);
    reporter.printPairedRatio("BM_FramePipePaired/5/131072/iterations:300/real_time", 0);
    // Each size against its memcpy, and the time per MB of each: linear when
    // they stay together from 1 MB to 1080p (one chunk up to 4 MB, two above).
    // Measured beside the 2.5 target: the 1 MB memcpy runs in the caches (about 20 GB/s here against
    // 10 to 11 GB/s from 2 MB on), which the guest's streaming stores into the slot bypass by design;
    // above the slot the frame's real time is several times its CPU time (6 MB: 3.8 ms real, 0.5 ms
    // CPU), the chunks' hand-offs between the guest's thread and the renderer's, one after the other.
    double fastest = 0, slowest = 0;
    for (int64_t n : kStreamSizes) {
        std::string size = std::to_string(n);
        reporter.printRatio("BM_FrameStream/" + size + "/real_time", "BM_CopyFloor/" + size + "/real_time", 2.5);
        const double ns = reporter.timeOf("BM_FrameStream/" + size + "/real_time");
        if (ns <= 0) continue;
        const double perMb = ns / (double(n) / (1 << 20));
        std::printf("stream frame of %.1f MB: %.1f us per MB\n", double(n) / (1 << 20), perMb / 1000);
        fastest = fastest == 0 ? perMb : std::min(fastest, perMb);
        slowest = std::max(slowest, perMb);
    }
    if (fastest > 0)
        std::printf("stream frames' time per MB, slowest size / fastest: %.2f (linear: target <= 1.30) %s\n",
                    slowest / fastest, slowest / fastest <= 1.3 ? "ok" : "OVER");
    // The same for the memcpy floor: how far the machine's own copy is from linear across these sizes.
    double copyFastest = 0, copySlowest = 0;
    for (int64_t n : kStreamSizes) {
        const double ns = reporter.timeOf("BM_CopyFloor/" + std::to_string(n) + "/real_time");
        if (ns <= 0) continue;
        const double perMb = ns / (double(n) / (1 << 20));
        copyFastest = copyFastest == 0 ? perMb : std::min(copyFastest, perMb);
        copySlowest = std::max(copySlowest, perMb);
    }
    if (copyFastest > 0)
        std::printf("memcpy floor's time per MB, slowest size / fastest: %.2f\n", copySlowest / copyFastest);
    for (int64_t n : kStreamSizes) {
        std::string size = std::to_string(n);
        reporter.printRatio("BM_FrameStreamPieces/" + size + "/real_time", "BM_CopyFloor/" + size + "/real_time", 0);
    }
    return 0;
}
