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

// Each round one frame handed over beside a memcpy of it into a preallocated buffer, at the
// renderer's 30 Hz, while ffmpeg encodes the frames before: both see the same encoder load. The
// round waits until the writer has put the frame into the pipe, as it has between two frames;
// the timed thread has a core of its own, the writer and ffmpeg the others.
void BM_OnScreenPixels(benchmark::State& state) {
    g_plr->guestFrameWidth = kWidth;
    g_plr->guestFrameHeight = kHeight;
    PlrScreenRecordConfig config;
    config.momentLength = 0;
    config.presetIndex = 1;
    tvxbench::Cores cores;
    cores.others();
    if (!plrRecordInit(config) || !plrRecordStart()) return state.SkipWithError("the recorder did not start");
    cores.own();
    PlrScreenRecord* r = g_backend->getScreenRecorder();
    const size_t size = size_t(kWidth) * kHeight * 4;
    std::vector<uint8_t> frame(size, 7), copy(size, 0);
    // The writer is woken rather than left to its next look: it has written a frame before the next one comes.
    auto drained = [r] {
        r->wakeWriter();
        return tvxbench::waitUntil(
            [r] { return r->queuedFrames() == 0 && r->wroteFrames() >= r->receivedFrames() && r->freeBuffers() > 0; });
    };
    const auto tick = std::chrono::microseconds(33333);
    auto next = std::chrono::steady_clock::now();
    for (int i = 0; i < 12; ++i) {
        g_backend->onScreenPixels(frame.data(), int(size), kWidth, kHeight);
        drained();
        std::this_thread::sleep_until(next += tick);
    }
    const uint64_t warm = r->allocations();
    tvxbench::PairedSamples samples;
    for (auto _ : state) {
        auto call = [&] {
            const int64_t t0 = tvxbench::nowNs();
            g_backend->onScreenPixels(frame.data(), int(size), kWidth, kHeight);
            return tvxbench::nowNs() - t0;
        };
        auto bare = [&] { return tvxbench::timedMemcpy(copy.data(), frame.data(), size); };
        state.SetIterationTime(double(samples.round(call, bare)) * 1e-9);
        if (!drained()) state.SkipWithError("the writer did not drain");
        std::this_thread::sleep_until(next += tick);
    }
    samples.report(state);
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
    r.printPairedRatio("BM_OnScreenPixels/iterations:300/manual_time", 1.2);
    r.printRatio("BM_OnRecordCompleted/iterations:3/manual_time", "BM_PostFloor/iterations:20/manual_time", 0);
    r.printTime("BM_OnRecordCompleted/iterations:3/manual_time", 1e6, "BM_PostFloor/iterations:20/manual_time");
    return 0;
}
