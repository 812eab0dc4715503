// The screen recorder's hot paths beside their floors: the frame intake against a
// memcpy of the frame, the writer into a drained pipe against bare write() of the
// same frames (each round one of each, in the same loop), a 720p30 recording into ffmpeg (queue depth and memory
// growth), a moment build against the same ffmpeg runs started bare, and the GUI thread's longest block while a
// moment is built off it against the same build on it and against its gaps while nothing is built. With
// --benchmark_min_time below 0.1 (the smoke run) the recording lasts 2 s and the moment 3 s of 1 s segments, else 60 s
// and 30 s of 10 s segments.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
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
// The GUI thread's longest block in every round of BM_MomentBuildGuiBlock (ms): the build off it and on it.
std::vector<double> g_blockOff, g_blockOn, g_blockIdle;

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

// Writes a frame whole, as the writer does.
// The recorder makes its pipe's write end non-blocking (the flag is the pipe's, so this end has it
// too): a full pipe is waited out with poll, as the recorder does.
bool writeFrame(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EAGAIN) {
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, 10000) <= 0) return false;
            continue;
        }
        if (n <= 0) return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

// Each round one intake call beside a memcpy of the same frame into a preallocated buffer.
// Pictures that fill no input frame (repeat 0): the writer only hands their buffers back. The round
// wakes it for that rather than wait for its next look, so the call finds its buffer as it does
// between the renderer's frames.
void BM_Intake(benchmark::State& state) {
    const uint32_t size = uint32_t(state.range(0) * state.range(1) * 4);
    std::vector<uint8_t> frame(size, 3), copy(size, 0);
    PlrScreenRecord r;
    int fds[2];
    if (::pipe(fds) != 0) return state.SkipWithError("pipe");
    tvxbench::Cores cores;
    cores.only(1);
    Drain drain(fds[0]);
    cores.only(2);
    r.startWriterOnFd(fds[1]);
    cores.own();
    auto handedBack = [&] {
        r.wakeWriter();
        return tvxbench::waitUntil([&] { return r.queuedFrames() == 0 && r.freeBuffers() > 0; });
    };
    for (int i = 0; i < 20; ++i) {
        r.onPixels(frame.data(), size, 0, 0);
        handedBack();
    }
    const uint64_t warm = r.allocations();
    tvxbench::PairedSamples samples;
    for (auto _ : state) {
        auto call = [&] {
            const int64_t t0 = tvxbench::nowNs();
            r.onPixels(frame.data(), size, 0, 0);
            const int64_t ns = tvxbench::nowNs() - t0;
            if (!handedBack()) state.SkipWithError("the writer kept the buffer");
            return ns;
        };
        auto bare = [&] { return tvxbench::timedMemcpy(copy.data(), frame.data(), size); };
        state.SetIterationTime(double(samples.round(call, bare)) * 1e-9);
    }
    samples.report(state);
    state.counters["allocations_warm"] = double(r.allocations() - warm);
    r.stop();
    r.waitWriterDone(10000);
}

// Bare write() of a frame, on a thread of its own placed as the writer is (a pipe's cost depends
// on where its two ends run): each request writes the buffer whole and keeps the write's time.
struct BareWriter {
    BareWriter(int fd, const uint8_t* data, size_t size) : fd(fd), data(data), size(size) {
        thread = std::thread([this] {
            for (int64_t seen = 0;;) {
                {
                    std::unique_lock<std::mutex> lock(mutex);
                    cv.wait(lock, [&] { return quit || requests > seen; });
                    if (quit) return;
                    seen = requests;
                }
                const int64_t t0 = tvxbench::nowNs();
                ok = writeFrame(this->fd, this->data, this->size) && ok;
                lastNs = tvxbench::nowNs() - t0;
                done.fetch_add(1);
            }
        });
    }
    ~BareWriter() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            quit = true;
        }
        cv.notify_one();
        thread.join();
    }
    // Writes once more; gives the write's time.
    int64_t write() {
        const int64_t before = done.load();
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++requests;
        }
        cv.notify_one();
        tvxbench::waitUntil([&] { return done.load() > before; });
        return lastNs;
    }
    int fd;
    const uint8_t* data;
    size_t size;
    std::mutex mutex;
    std::condition_variable cv;
    int64_t requests = 0;
    bool quit = false;
    std::atomic<int64_t> done{0};
    std::atomic<int64_t> lastNs{0};
    std::atomic<bool> ok{true};
    std::thread thread;
};

// Each round one frame through the writer beside a bare write() of the same frame, both into one
// drained pipe. The bare write sends a fresh copy of the frame, as the writer sends the copy the
// intake made. Both times leave out the thread's wake-up (on a loaded machine, a wait for its core):
// the writer's runs from its taking the frame until it counts the frame written.
void BM_Writer(benchmark::State& state) {
    const uint32_t size = 1280 * 720 * 4;
    std::vector<uint8_t> frame(size, 5), copy(size, 0);
    PlrScreenRecord r;
    int fds[2];
    if (::pipe(fds) != 0) return state.SkipWithError("pipe");
    ::fcntl(fds[1], F_SETPIPE_SZ, 1 << 20);  // as large as the recorder makes its ffmpeg pipe
    tvxbench::Cores cores;
    cores.only(1);
    Drain drain(fds[0]);
    cores.only(2);
    r.startWriterOnFd(fds[1]);
    BareWriter bare(fds[1], copy.data(), size);
    cores.own();
    int32_t total = 0;
    auto written = [&] { return r.wroteFrames() >= total && r.freeBuffers() > 0; };
    for (int i = 0; i < 8; ++i) {  // the buffers' first touch is not the writer's cost
        r.onPixels(frame.data(), size, 1, ++total);
        r.wakeWriter();
        tvxbench::waitUntil(written);
        bare.write();
    }
    const uint64_t warm = r.allocations();
    tvxbench::PairedSamples samples;
    for (auto _ : state) {
        auto call = [&] {
            r.onPixels(frame.data(), size, 1, ++total);
            r.wakeWriter();
            tvxbench::waitUntil([&] { return r.queuedFrames() == 0; });
            const int64_t t0 = tvxbench::nowNs();
            if (!tvxbench::waitUntil([&] { return r.wroteFrames() >= total; }))
                state.SkipWithError("the writer did not write");
            const int64_t ns = tvxbench::nowNs() - t0;
            tvxbench::waitUntil(written);
            return ns;
        };
        auto floor = [&] {
            std::memcpy(copy.data(), frame.data(), size);
            return bare.write();
        };
        state.SetIterationTime(double(samples.round(call, floor)) * 1e-9);
    }
    if (!bare.ok) state.SkipWithError("write");
    samples.report(state);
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

// A recorder whose next pass builds one moment from the segments.
void prepareMoment(PlrScreenRecord& r, const Segments& s) {
    PlrScreenRecordConfig c;
    c.momentLength = s.moment;
    c.segmentLength = s.segment;
    c.presetIndex = 1;
    r.init(c);
    QDir(r.recordingsFolder()).removeRecursively();
    copyTo(s.files, r.segmentsFolder());
    QDir().mkpath(r.momentsFolder());
    r.setMomentList({s.base, s.base.addSecs(s.moment + s.segment / 2)});
}

void BM_MomentBuild(benchmark::State& state) {
    Segments& s = segments();
    setFolders("Tarvix-Moment");
    for (auto _ : state) {
        state.PauseTiming();
        PlrScreenRecord r;
        prepareMoment(r, s);
        state.ResumeTiming();
        r.handleFileChanged(QStringLiteral("x"));
    }
}

// The GUI thread's longest block while a moment is built: the pass on a thread of its own (as the
// segment watcher runs it) beside the same pass on the GUI thread, and beside the GUI thread's longest
// gap while its worker only sleeps as long (the machine's own scheduling, the floor of the block), one of
// each per round. The GUI thread turns a 1 ms timer meanwhile; the longest gap between its ticks is its block.
enum class Build { OffGui, OnGui, Idle };
double guiBlockMs(PlrScreenRecord& r, Build build, std::chrono::milliseconds idle = {}) {
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(1);
    auto last = std::chrono::steady_clock::now();
    double longest = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const auto now = std::chrono::steady_clock::now();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    });
    std::thread worker;
    QTimer::singleShot(5, [&] {
        if (build == Build::OnGui) {
            r.handleFileChanged(QStringLiteral("x"));
            QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
            return;
        }
        worker = std::thread([&] {
            if (build == Build::OffGui)
                r.handleFileChanged(QStringLiteral("x"));
            else
                std::this_thread::sleep_for(idle);
            QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
        });
    });
    tick.start();
    loop.exec();
    if (worker.joinable()) worker.join();
    return longest;
}

void BM_MomentBuildGuiBlock(benchmark::State& state) {
    Segments& s = segments();
    setFolders("Tarvix-Block");
    std::vector<double> off, on;
    for (auto _ : state) {
        std::chrono::milliseconds took{};
        for (Build build : {Build::OffGui, Build::OnGui, Build::Idle}) {
            PlrScreenRecord r;
            prepareMoment(r, s);
            const auto t0 = std::chrono::steady_clock::now();
            const double ms = guiBlockMs(r, build, took);
            if (build == Build::OffGui)
                took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0);
            (build == Build::OffGui ? off : build == Build::OnGui ? on : g_blockIdle).push_back(ms);
            if (build != Build::Idle) (build == Build::OffGui ? g_blockOff : g_blockOn).push_back(ms);
        }
    }
    std::sort(off.begin(), off.end());
    std::sort(on.begin(), on.end());
    state.counters["gui_block_ms"] = off[off.size() / 2];
    state.counters["gui_block_max_ms"] = off.back();
    state.counters["floor_on_gui_ms"] = on[on.size() / 2];
    state.counters["ratio"] = off[off.size() / 2] / std::max(on[on.size() / 2], 1e-3);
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

// The goal is on the block itself; printed beside the same build on the GUI thread and beside the
// GUI thread's longest gap while nothing is built (its floor).
void printGuiBlock(double targetMs) {
    if (g_blockOff.empty() || g_blockOn.empty() || g_blockIdle.empty()) return;
    const double off = tvxbench::PairedSamples::percentile(g_blockOff, 0.5);
    const double worst = *std::max_element(g_blockOff.begin(), g_blockOff.end());
    const double on = tvxbench::PairedSamples::percentile(g_blockOn, 0.5);
    const double idle = tvxbench::PairedSamples::percentile(g_blockIdle, 0.5);
    std::printf(
        "time BM_MomentBuildGuiBlock: the GUI thread's longest block while a moment is built off it = %.1f ms "
        "(worst %.1f ms; %zu builds) (target <= %.0f ms) %s; beside its floor, the longest gap with nothing "
        "built: %.1f ms (%.2fx); beside the same build on the GUI thread: %.1f ms (%.3fx)\n",
        off, worst, g_blockOff.size(), targetMs, off <= targetMs ? "ok" : "OVER", idle, off / std::max(idle, 1e-3), on,
        off / std::max(on, 1e-3));
}

}  // namespace

BENCHMARK(BM_Intake)->Args({1280, 720})->Args({1920, 1080})->UseManualTime();
BENCHMARK(BM_Writer)->UseManualTime()->Iterations(400);
BENCHMARK(BM_Record720p30)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MomentBuildFloor)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MomentBuild)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MomentBuildGuiBlock)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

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
    r.printPairedRatio("BM_Intake/1280/720/manual_time", 1.2);
    r.printPairedRatio("BM_Intake/1920/1080/manual_time", 1.2);
    r.printPairedRatio("BM_Writer/iterations:400/manual_time", 1.2);
    r.printRatio("BM_MomentBuild/iterations:3/real_time", "BM_MomentBuildFloor/iterations:3/real_time", 1.2);
    printGuiBlock(16.0);
    return 0;
}
