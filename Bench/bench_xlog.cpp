// The logger's two costs: a call at a disabled level, and one 100-byte line
// written to the log file, each beside its floor. A line is copied into the log's
// queue on the caller's thread; the writer thread writes the batches.
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "xpl/XlogQueue.h"
#include "xpl/Xpl.h"

namespace {

std::string g_dir;

// Floor of a disabled call: the table lookup itself, without the logger pair.
int g_levels[XLOG_MODULE_COUNT];
void BM_DisabledFloor(benchmark::State& state) {
    volatile int module = XLOG_MODULE_PLR;
    for (auto _ : state) {
        bool on = g_levels[module] >= XLOG_LEVEL_V;
        benchmark::DoNotOptimize(on);
    }
}

void BM_DisabledLog(benchmark::State& state) {
    int value = 7;
    for (auto _ : state) {
        XLOGV(XLOG_MODULE_PLR, "%s: value %d", "bench", value);
        benchmark::ClobberMemory();
    }
}

// A line of about 100 bytes in all once the header is added.
constexpr const char* kMessage = "%s: instance state changed to %d";

// The floor: the same line written by hand, one write() each, as the log wrote it on the caller's thread.
class RawLog {
public:
    RawLog() : path_(g_dir + "/raw.log"), fd_(::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644)) {
        n_ = std::snprintf(line_, sizeof line_, "2026-12-15 10:00:00.123+0100 12345 12345 PLR    inst [3] I: %s\n",
                           "plrSetState: instance state changed to 3");
    }
    ~RawLog() {
        ::close(fd_);
        std::filesystem::remove(path_);
    }
    void write() { benchmark::DoNotOptimize(::write(fd_, line_, static_cast<size_t>(n_))); }

private:
    std::string path_;
    int fd_;
    char line_[128];
    int n_ = 0;
};

void BM_RawWrite(benchmark::State& state) {
    RawLog raw;
    for (auto _ : state) raw.write();
}

void logLine() { XLOGI(XLOG_MODULE_PLR, kMessage, "plrSetState", 3); }

void BM_EnabledLog(benchmark::State& state) {
    std::string path = g_dir + "/Player.log";
    xlogSetFile(path);
    xlogSetTag("inst [3]");
    const uint64_t dropped = xlogDroppedLines();
    for (auto _ : state) logLine();
    xlogFlush();
    state.counters["dropped"] = double(xlogDroppedLines() - dropped);
    std::filesystem::remove(path);
}

// Both in alternating blocks of 100 lines.
void BM_EnabledLogPaired(benchmark::State& state) {
    std::string path = g_dir + "/Player.log";
    xlogSetFile(path);
    xlogSetTag("inst [3]");
    RawLog raw;
    const uint64_t dropped = xlogDroppedLines();
    tvxbench::runPaired(
        state, logLine, [&] { raw.write(); }, 100);
    xlogFlush();
    state.counters["dropped"] = double(xlogDroppedLines() - dropped);
    std::filesystem::remove(path);
}

// A "{}" line (the macro module's schedule lines) beside the same floor.
void fmtLine() { XLOGFI(XLOG_MODULE_PLR, "ScheduleMacro: {} id: {}", "mnsAddScheduleMacro", 417); }

void BM_FmtLogPaired(benchmark::State& state) {
    std::string path = g_dir + "/Player.log";
    xlogSetFile(path);
    xlogSetTag("inst [3]");
    RawLog raw;
    tvxbench::runPaired(
        state, fmtLine, [&] { raw.write(); }, 100);
    xlogFlush();
    std::filesystem::remove(path);
}

BENCHMARK(BM_DisabledFloor);
BENCHMARK(BM_DisabledLog);
BENCHMARK(BM_RawWrite);
BENCHMARK(BM_EnabledLog);
BENCHMARK(BM_EnabledLogPaired)->Iterations(3000);
BENCHMARK(BM_FmtLogPaired)->Iterations(3000);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    g_dir = env.dir();
    tvxbench::RatioReporter& reporter = env.run();
    double disabled = reporter.timeOf("BM_DisabledLog");
    if (disabled >= 0)
        std::printf("disabled log call = %.2f ns (target <= 5 ns) %s\n", disabled, disabled <= 5 ? "ok" : "OVER");
    reporter.printRatio("BM_DisabledLog", "BM_DisabledFloor", 0);
    reporter.printRatio("BM_EnabledLog", "BM_RawWrite", 0.3);
    const double nonstop = reporter.timeOf("BM_EnabledLog"), cpu = reporter.cpuTimeOf("BM_EnabledLog");
    const double rawCpu = reporter.cpuTimeOf("BM_RawWrite");
    if (nonstop > 0 && rawCpu > 0)
        std::printf(
            "  BM_EnabledLog logs without a pause: %.0f ns a line against %.0f ns of its thread's CPU (%.2fx the raw"
            " write's CPU); the rest is the wait for room in a full queue while the writer writes, the file's rate"
            " (the caller's own cost is the paired row)\n",
            nonstop, cpu, cpu / rawCpu);
    // BM_EnabledLog stays over 0.3 (0.40-0.52, at load 10-18 on 15 CPUs): logging without a pause, a
    // line leaves at the writer thread's file rate, 150-200 ns a line (500-650 MB/s into the page
    // cache), while the caller's own CPU is 90-100 ns a line, 0.22-0.27x the raw write's. The paired
    // rows, whose pauses let the writer keep up, are 0.24-0.31. perf of the caller's thread: the clock
    // read and the time text about 24%, the queue lock's two atomic operations 11%, the header and
    // message 12%, the copy into the queue. Timed in a build that counted them, the waits for room
    // were 12-47 ns a line (110-160 waits in 600,000 lines); the rest of the wall time over the CPU
    // was the machine's load (load 30). Tried and measured without gain: the next line's place in the
    // ring asked for writing ahead (prefetchw; interleaved runs of both binaries), and writes of at
    // most 64 KiB so that a caller waiting for room gets it sooner (the same waits a line).
    reporter.printPairedRatio("BM_EnabledLogPaired/iterations:3000", 0.3);
    reporter.printPairedRatio("BM_FmtLogPaired/iterations:3000", 0.3);
    return 0;
}
