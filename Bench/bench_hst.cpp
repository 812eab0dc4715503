// 720p RGBA frames (3.7 MB) streamed by the simulated guest through a
// pipe-mode graphics-stream socket into a draining test renderer, beside its
// floor: a memcpy of the same bytes. Each frame counts once the host has taken
// all of it from the ring. Frames per second are reported as "fps".
#include <cstring>
#include <vector>

#include "BenchSupport.h"
#include "HstTestRenderer.h"
#include "guest/Guest.h"
#include "hst/Hst.h"
#include "hst/HstInt.h"

namespace {

constexpr size_t kFrame = 1280 * 720 * 4;

std::vector<uint8_t> frameMessage() {
    std::vector<uint8_t> m(kFrame + 4);
    uint32_t n = kFrame;
    std::memcpy(m.data(), &n, 4);
    for (size_t i = 4; i < m.size(); ++i) m[i] = static_cast<uint8_t>(i * 13);
    return m;
}

void BM_FrameFloor(benchmark::State& state) {
    std::vector<uint8_t> src = frameMessage();
    std::vector<uint8_t> dst(src.size());
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * src.size()));
}

void BM_FramePipe(benchmark::State& state) {
    const int cid = static_cast<int>(state.range(0));
    GuestMachine machine(TVX_DEVSVC_PATH);
    hstLibInit(&machine);
    machine.start();
    {
        hsttest::TestRenderer renderer;
        renderer.mode = hsttest::RendererMode::Drain;
        renderer.expectReplies = state.range(1) != 0;
        renderer.drainPiece = static_cast<int>(state.range(2));
        GuestGfx driver;
        if (driver.open(hst().deviceIndex) != 0 || driver.connect(cid, true) != 0) {
            state.SkipWithError("the guest's driver did not come up");
            machine.stop();
            return;
        }
        std::vector<uint8_t> m = frameMessage();
        uint64_t commandsBefore = hst().commandCount.load();
        for (auto _ : state) {
            if (driver.write(cid, m) != 0 || driver.flush(cid) != 0) {
                state.SkipWithError("a frame did not go through");
                break;
            }
        }
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * m.size()));
        // Doorbells per frame: how often the host had to be woken.
        state.counters["doorbells"] =
            static_cast<double>(hst().commandCount.load() - commandsBefore) / static_cast<double>(state.iterations());
        machine.stop();
        driver.close();
    }
}

BENCHMARK(BM_FrameFloor)->UseRealTime();
// A big slot (a 4 MB ring) and a small one (248 KB); with and without the
// renderer announcing that the guest answers soon.
BENCHMARK(BM_FramePipe)
    ->Args({127, 0, 0})
    ->Args({127, 1, 0})
    ->Args({127, 1, 0x20000})
    ->Args({5, 1, 0x20000})
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    tvxbench::RatioReporter& reporter = env.run();
    for (const char* run : {"BM_FramePipe/127/0/0/real_time", "BM_FramePipe/127/1/0/real_time",
                            "BM_FramePipe/127/1/131072/real_time", "BM_FramePipe/5/1/131072/real_time"})
        reporter.printRatio(run, "BM_FrameFloor/real_time", 2.0);
    return 0;
}
