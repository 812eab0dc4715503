// The screen recorder's hot paths beside their floors: the frame intake against a
// memcpy of the frame, the writer into a drained pipe against bare write() of the
// same frames, a 720p30 recording into ffmpeg (queue depth and memory growth),
// and a moment build against the same ffmpeg runs started bare.
// With --benchmark_min_time below 0.1 (the smoke run) the recording lasts 2 s
// and the moment 3 s of 1 s segments, else 60 s and 30 s of 10 s segments.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrMedia.h"
#include "plr/PlrRecord.h"

// The camera device's host (cam/CamHost.h), which the program brings: it links the window and with
// it the camera, but no guest-call handlers.
int plrGetOrientation() { return 0; }

namespace {

bool g_short = false;
std::string g_dir;

struct Drain {
    explicit Drain(int fd) : fd(fd) {
        thread = std::thread([this] {
            std::vector<char> buf(1 << 20);
            while (::read(this->fd, buf.data(), buf.size()) > 0) {}
        });
    }
    ~Drain() {
        thread.join();
        ::close(fd);
    }
    int fd;
    std::thread thread;
};

void BM_IntakeFloor(benchmark::State& state) {
    const size_t size = size_t(state.range(0)) * size_t(state.range(1)) * 4;
    std::vector<uint8_t> frame(size, 3), copy(size);
    for (auto _ : state) {
        std::memcpy(copy.data(), frame.data(), size);
        benchmark::DoNotOptimize(copy.data());
    }
}

// Pictures that fill no input frame: the writer only hands their buffers back.
void BM_Intake(benchmark::State& state) {
    const uint32_t size = uint32_t(state.range(0) * state.range(1) * 4);
    std::vector<uint8_t> frame(size, 3);
    PlrScreenRecord r;
    int fds[2];
    if (::pipe(fds) != 0) return state.SkipWithError("pipe");
    Drain drain(fds[0]);
    r.startWriterOnFd(fds[1]);
    for (int i = 0; i < 20; ++i) r.onPixels(frame.data(), size, 0, 0);
    while (r.queuedFrames() > 0) std::this_thread::sleep_for(std::chrono::microseconds(20));
    const uint64_t warm = r.allocations();
    // Only the call is timed: the hand-back of the buffer by the writer is not the renderer's cost.
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        r.onPixels(frame.data(), size, 0, 0);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        while (r.queuedFrames() > 0) std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    state.counters["allocations_warm"] = double(r.allocations() - warm);
    r.stop();
    r.waitWriterDone(10000);
}

// Fewer than the 10 idle buffers the writer keeps, so that a warm batch allocates nothing.
constexpr int kBatch = 8;

void BM_WriterFloor(benchmark::State& state) {
    const size_t size = 1280 * 720 * 4;
    std::vector<uint8_t> frame(size, 5);
    int fds[2];
    if (::pipe(fds) != 0) return state.SkipWithError("pipe");
    {
        Drain drain(fds[0]);
        for (auto _ : state)
            for (int i = 0; i < kBatch; ++i) {
                size_t done = 0;
                while (done < size) {
                    const ssize_t n = ::write(fds[1], frame.data() + done, size - done);
                    if (n <= 0) break;
                    done += size_t(n);
                }
            }
        ::close(fds[1]);
    }
}

void BM_Writer(benchmark::State& state) {
    const uint32_t size = 1280 * 720 * 4;
    std::vector<uint8_t> frame(size, 5);
    PlrScreenRecord r;
    int fds[2];
    if (::pipe(fds) != 0) return state.SkipWithError("pipe");
    Drain drain(fds[0]);
    r.startWriterOnFd(fds[1]);
    int32_t total = 0;
    auto batch = [&] {
        for (int i = 0; i < kBatch; ++i) r.onPixels(frame.data(), size, 1, ++total);
        while (r.wroteFrames() < total) std::this_thread::sleep_for(std::chrono::microseconds(50));
    };
    batch();  // the buffers' first touch is not the writer's cost
    const uint64_t warm = r.allocations();
    for (auto _ : state) batch();
    state.counters["allocations_warm"] = double(r.allocations() - warm);
    r.stop();
    r.waitWriterDone(10000);
}

long rssKb() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

void setFolders(const std::string& name) {
    PlrMediaGlobal& media = plrMediaGlobal();
    media.recordingsFolder = g_dir + "/" + name;
    media.momentsFolder = media.recordingsFolder + "/Moments";
}

// 720p30 frames at their pace into ffmpeg with libx264, full-recording mode.
void BM_Record720p30(benchmark::State& state) {
    const int seconds = g_short ? 2 : 60;
    g_plr->guestFrameWidth = 1280;
    g_plr->guestFrameHeight = 720;
    setFolders("Tarvix-Bench");
    std::vector<uint8_t> frame(1280 * 720 * 4);
    for (auto _ : state) {
        PlrScreenRecord r;
        PlrScreenRecordConfig c;
        c.momentLength = 0;
        c.presetIndex = 1;
        if (!r.init(c) || !r.start()) return state.SkipWithError("ffmpeg did not start");
        const long rss0 = rssKb();
        std::vector<size_t> depth;
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; std::chrono::steady_clock::now() - start < std::chrono::seconds(seconds); ++n) {
            std::memset(frame.data(), n & 0xff, frame.size() / 8);
            r.onRenderedFrame(frame.data(), int(frame.size()), 1280, 720);
            depth.push_back(r.queuedFrames());
            std::this_thread::sleep_until(start + std::chrono::microseconds(33333) * (n + 1));
        }
        const long rss1 = rssKb();
        r.stop();
        r.waitWriterDone(120000);
        std::sort(depth.begin(), depth.end());
        state.counters["queue_p99"] = double(depth.empty() ? 0 : depth[depth.size() * 99 / 100]);
        state.counters["rss_growth_mb"] = double(rss1 - rss0) / 1024.0;
        state.counters["seconds"] = seconds;
    }
}

// Segments of a moment, made once: testsrc at 720p, stamped names one segment length apart.
struct Segments {
    int moment = 0, segment = 0;
    QDateTime base;
    QStringList files;  // in a folder of their own
};

Segments& segments() {
    static Segments s = [] {
        Segments out;
        out.moment = g_short ? 3 : 30;
        out.segment = g_short ? 1 : 10;
        out.base = QDateTime::currentDateTime().addSecs(-3600);
        out.base.setTime(QTime(out.base.time().hour(), out.base.time().minute(), out.base.time().second()));
        const QString dir = QString::fromStdString(g_dir) + "/source";
        QDir().mkpath(dir);
        const int count = out.moment / out.segment + 2;
        for (int i = 0; i < count; ++i) {
            const QString name =
                dir + "/tv5_seg_" + out.base.addSecs(i * out.segment).toString("yyyyMMddhhmmss") + ".mp4";
            QProcess::execute(
                "ffmpeg", {"-y", "-loglevel", "error", "-f", "lavfi", "-i", "testsrc=size=1280x720:rate=30", "-t",
                           QString::number(out.segment), "-g", "10", "-c:v", "libx264", "-pix_fmt", "yuv420p", name});
            out.files << name;
        }
        return out;
    }();
    return s;
}

void copyTo(const QStringList& files, const QString& dir) {
    QDir().mkpath(dir);
    for (const QString& f : files) QFile::copy(f, dir + "/" + QFileInfo(f).fileName());
}

void BM_MomentBuild(benchmark::State& state) {
    Segments& s = segments();
    setFolders("Tarvix-Moment");
    for (auto _ : state) {
        state.PauseTiming();
        PlrScreenRecord r;
        PlrScreenRecordConfig c;
        c.momentLength = s.moment;
        c.segmentLength = s.segment;
        c.presetIndex = 1;
        r.init(c);
        QDir(r.recordingsFolder()).removeRecursively();
        copyTo(s.files, r.segmentsFolder());
        QDir().mkpath(r.momentsFolder());
        r.setMomentList({s.base, s.base.addSecs(s.moment + s.segment / 2)});
        state.ResumeTiming();
        r.handleFileChanged(QStringLiteral("x"));
    }
}

// The runs a moment build makes, started bare: the copies, the join, the cut, the thumbnail.
void BM_MomentBuildFloor(benchmark::State& state) {
    Segments& s = segments();
    const QString temp = QString::fromStdString(g_dir) + "/bare";
    for (auto _ : state) {
        state.PauseTiming();
        QDir(temp).removeRecursively();
        QDir().mkpath(temp);
        state.ResumeTiming();
        QStringList used = s.files.mid(0, s.moment / s.segment + 1);
        copyTo(used, temp);
        {
            QFile list(temp + "/concat.txt");
            list.open(QIODevice::WriteOnly | QIODevice::Text);
            for (const QString& f : used) list.write(("file '" + QFileInfo(f).fileName() + "'\n").toUtf8());
        }
        const QString merged = temp + "/merged.mp4";
        QProcess::execute("ffmpeg", {"-y", "-f", "concat", "-i", temp + "/concat.txt", "-c", "copy", merged});
        const QString clip = temp + "/clip.mp4";
        QProcess::execute("ffmpeg", {"-y", "-i", merged, "-ss", QString::number(s.segment / 2), "-to",
                                     QString::number(s.segment / 2 + s.moment), "-c", "copy", clip});
        QFile::copy(clip, temp + "/moment.mp4");
        QProcess::execute("ffmpeg", {"-y", "-nostdin", "-i", temp + "/moment.mp4", "-ss", "00:00:01", "-vframes", "1",
                                     "-q:v", "31", temp + "/moment.jpg"});
    }
}

}  // namespace

BENCHMARK(BM_IntakeFloor)->Args({1280, 720})->Args({1920, 1080});
BENCHMARK(BM_Intake)->Args({1280, 720})->Args({1920, 1080})->UseManualTime();
BENCHMARK(BM_WriterFloor)->UseRealTime();
BENCHMARK(BM_Writer)->UseRealTime();
BENCHMARK(BM_Record720p30)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MomentBuildFloor)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MomentBuild)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--benchmark_min_time=", 0) == 0) g_short = std::stod(a.substr(21)) < 0.1;
    }
    tvxbench::BenchEnv env(&argc, argv);
    g_dir = env.dir();
    setenv("HOME", env.dir().c_str(), 1);
    int qargc = 1;
    char name[] = "bench_record";
    char* qargv[] = {name, nullptr};
    QCoreApplication app(qargc, qargv);
    tvxbench::RatioReporter& r = env.run();
    r.printRatio("BM_Intake/1280/720/manual_time", "BM_IntakeFloor/1280/720", 1.2);
    r.printRatio("BM_Intake/1920/1080/manual_time", "BM_IntakeFloor/1920/1080", 1.2);
    r.printRatio("BM_Writer/real_time", "BM_WriterFloor/real_time", 1.2);
    r.printRatio("BM_MomentBuild/iterations:3/real_time", "BM_MomentBuildFloor/iterations:3/real_time", 1.2);
    return 0;
}
