// The cloud-gaming backend's recording paths beside their floors: its frame
// hand-over (onScreenPixels, 1600x900 RGBA into a recording ffmpeg) against a
// memcpy of the frame into a preallocated buffer, and the GUI thread's share of
// a saved 10-minute recording (onRecordCompleted) against posting an empty task.
#include <QCoreApplication>
#include <QProcess>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrLumio.h"
#include "plr/PlrMedia.h"
#include "plr/PlrRecord.h"

// The camera device's host (cam/CamHost.h), which the program brings.
int plrGetOrientation() { return 0; }

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 900;
std::string g_dir;
LumioBackend* g_backend = nullptr;

void BM_PixelsFloor(benchmark::State& state) {
    const size_t size = size_t(kWidth) * kHeight * 4;
    std::vector<uint8_t> frame(size, 3), copy(size);
    for (auto _ : state) {
        std::memcpy(copy.data(), frame.data(), size);
        benchmark::DoNotOptimize(copy.data());
    }
}

// Only the call is timed; the writer drains the queue into ffmpeg between calls, as it does
// between the renderer's frames.
void BM_OnScreenPixels(benchmark::State& state) {
    g_plr->guestFrameWidth = kWidth;
    g_plr->guestFrameHeight = kHeight;
    PlrScreenRecordConfig config;
    config.momentLength = 0;
    config.presetIndex = 1;
    if (!plrRecordInit(config) || !plrRecordStart()) return state.SkipWithError("the recorder did not start");
    PlrScreenRecord* r = g_backend->getScreenRecorder();
    std::vector<uint8_t> frame(size_t(kWidth) * kHeight * 4, 7);
    auto drain = [r] {
        for (int i = 0; i < 20000 && r->queuedFrames() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
    };
    for (int i = 0; i < 12; ++i) {
        g_backend->onScreenPixels(frame.data(), int(frame.size()), kWidth, kHeight);
        drain();
    }
    const uint64_t warm = r->allocations();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        g_backend->onScreenPixels(frame.data(), int(frame.size()), kWidth, kHeight);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        drain();
    }
    state.counters["allocations_warm"] = double(r->allocations() - warm);
    plrRecordStop();
    r->waitWriterDone(20000);
}

void BM_PostFloor(benchmark::State& state) {
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        QThreadPool::globalInstance()->start([] {});
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        QThreadPool::globalInstance()->waitForDone();
    }
}

// A 10-minute recording: the tag passes and the duration probe run on the pool, not here.
void BM_OnRecordCompleted(benchmark::State& state) {
    const std::string video = g_dir + "/Recording-10min.mp4";
    if (QProcess::execute(QString::fromStdString(PlrScreenRecord::ffmpegProgram()),
                          {"-v", "error", "-f", "lavfi", "-i", "color=c=blue:s=64x36:r=1:d=600", "-y",
                           QString::fromStdString(video)}) != 0)
        return state.SkipWithError("no 10-minute video");
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        g_backend->onRecordCompleted(video);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        QThreadPool::globalInstance()->waitForDone();
    }
}

}  // namespace

BENCHMARK(BM_PixelsFloor);
BENCHMARK(BM_OnScreenPixels)->UseManualTime()->Iterations(300);
BENCHMARK(BM_PostFloor)->UseManualTime()->Iterations(20);
BENCHMARK(BM_OnRecordCompleted)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    g_dir = env.dir();
    setenv("HOME", env.dir().c_str(), 1);
    int qargc = 1;
    char name[] = "bench_recording";
    char* qargv[] = {name, nullptr};
    QCoreApplication app(qargc, qargv);
    PlrMediaGlobal& media = plrMediaGlobal();
    media.recordingsFolder = g_dir + "/Recordings";
    media.momentsFolder = media.recordingsFolder + "/Moments";
    g_backend = new LumioBackend();
    g_plr->lumioBackend = g_backend;
    g_backend->getScreenRecorder();
    tvxbench::RatioReporter& r = env.run();
    r.printRatio("BM_OnScreenPixels/iterations:300/manual_time", "BM_PixelsFloor", 1.2);
    r.printRatio("BM_OnRecordCompleted/iterations:3/manual_time", "BM_PostFloor/iterations:20/manual_time", 0);
    r.printTime("BM_OnRecordCompleted/iterations:3/manual_time", 1e6);
    return 0;
}
