// Each benchmark runs beside its floor, the raw operation it wraps; the ratio
// of the two is printed once both have run.
#pragma once

#include <benchmark/benchmark.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "xpl/Xpl.h"

namespace tvxbench {

inline int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A call and its floor timed in the same loop, one sample of each per round, so that both see the same
// load, the same other threads and the same source data. The round's order alternates (the second of
// the two finds its source in cache); the ratio is the median of the rounds' own ratios.
class PairedSamples {
public:
    // One round: both calls, each giving its own time (ns), in this round's order. Gives the measured time.
    template <class Measured, class Floor>
    int64_t round(Measured measured, Floor floor) {
        int64_t m = 0, f = 0;
        if ((round_++ & 1) == 0) {
            m = measured();
            f = floor();
        } else {
            f = floor();
            m = measured();
        }
        add(m, f);
        return m;
    }
    // Counters: the medians of both (us), the ratio's median and its 10th and 90th percentile.
    void report(benchmark::State& state) {
        state.counters["measured_us"] = percentile(measured_, 0.5) / 1000.0;
        state.counters["floor_us"] = percentile(floor_, 0.5) / 1000.0;
        state.counters["ratio"] = percentile(ratios_, 0.5);
        state.counters["ratio_p10"] = percentile(ratios_, 0.1);
        state.counters["ratio_p90"] = percentile(ratios_, 0.9);
    }
    static double percentile(std::vector<double> v, double p) {
        if (v.empty()) return 0;
        const size_t at = std::min(v.size() - 1, size_t(p * double(v.size())));
        std::nth_element(v.begin(), v.begin() + long(at), v.end());
        return v[at];
    }

private:
    void add(int64_t measuredNs, int64_t floorNs) {
        measured_.push_back(double(measuredNs));
        floor_.push_back(double(floorNs));
        if (floorNs > 0) ratios_.push_back(double(measuredNs) / double(floorNs));
    }

    std::vector<double> measured_, floor_, ratios_;
    uint64_t round_ = 0;
};

// A path and its floor in alternating samples of `batch` calls each, one pair per iteration of the
// state (give the benchmark a fixed ->Iterations()): the counters carry the median ratio with its
// p10 and p90 (RatioReporter::printPairedRatio prints them), so that load on the machine hits both
// alike.
template <class Path, class Floor>
void runPaired(benchmark::State& state, Path path, Floor floor, int batch = 1) {
    auto timed = [batch](auto& call) {
        const int64_t t0 = nowNs();
        for (int i = 0; i < batch; ++i) call();
        benchmark::ClobberMemory();
        return nowNs() - t0;
    };
    PairedSamples samples;
    for (auto _ : state) samples.round([&] { return timed(path); }, [&] { return timed(floor); });
    samples.report(state);
}

// A frame's copy into a preallocated buffer, the floor of a frame hand-over; gives its time (ns).
inline int64_t timedMemcpy(void* to, const void* from, size_t size) {
    const int64_t t0 = nowNs();
    std::memcpy(to, from, size);
    benchmark::DoNotOptimize(to);
    benchmark::ClobberMemory();
    return nowNs() - t0;
}

// Places threads on the process's cores: the timed thread on a core of its own, so that a helper
// woken by the timed call (a writer, a drain, an encoder) cannot preempt it, and the helpers where
// the caller puts them, so that a call and its floor run with the same placement (a pipe's speed
// depends on where its two ends run). Threads and children inherit the mask in force when they
// start. With too few cores the masks wrap around; with one nothing changes.
class Cores {
public:
    Cores() {
        CPU_ZERO(&all_);
        if (sched_getaffinity(0, sizeof all_, &all_) != 0) return;
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &all_)) cpus_.push_back(c);
    }
    ~Cores() {
        if (cpus_.size() > 1) sched_setaffinity(0, sizeof all_, &all_);
    }
    Cores(const Cores&) = delete;
    Cores& operator=(const Cores&) = delete;
    // The timed thread's core.
    void own() { only(0); }
    // The k-th core after the own one.
    void only(size_t k) {
        if (cpus_.size() < 2) return;
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(cpus_[k == 0 ? 0 : 1 + (k - 1) % (cpus_.size() - 1)], &set);
        sched_setaffinity(0, sizeof set, &set);
    }
    // Every core but the own one.
    void others() {
        if (cpus_.size() < 2) return;
        cpu_set_t set = all_;
        CPU_CLR(cpus_[0], &set);
        sched_setaffinity(0, sizeof set, &set);
    }

private:
    cpu_set_t all_;
    std::vector<int> cpus_;
};

// Waits for a condition another thread makes true: spins briefly (a sleep would let the core idle
// before the next timed call), then sleeps. False when the deadline passed.
template <class Done>
bool waitUntil(Done done, int timeoutMs = 20000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (int spins = 0; !done(); ++spins) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (spins < 20000)
            std::this_thread::yield();
        else
            std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return true;
}

// A fixed piece of work (integer hashing over a 64 KiB table): the machine's own floor, timed in
// every round beside the rows that have no floor of their own, so that an absolute time is read
// against what the machine gave in the same rounds (its wall time against its CPU time shows a
// shared CPU).
inline void BM_MachineFloor(benchmark::State& state) {
    std::vector<uint32_t> table(16384);
    for (size_t i = 0; i < table.size(); ++i) table[i] = uint32_t(i * 2654435761u);
    uint32_t x = 1;
    for (auto _ : state) {
        for (int i = 0; i < 4096; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            table[x & 16383] += x;
        }
        benchmark::DoNotOptimize(x);
        benchmark::ClobberMemory();
    }
}
inline benchmark::internal::Benchmark* const kMachineFloor =
    benchmark::RegisterBenchmark("BM_MachineFloor", BM_MachineFloor);
inline const char* const kMachineFloorName = "BM_MachineFloor";

// Keeps every round's time per iteration of each run by name (BenchEnv::run runs the rows in
// rounds: path and floor, path and floor, …); prints each row once, from its median round.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    bool ReportContext(const Context& context) override {
        if (contextShown_) return true;
        contextShown_ = true;
        return ConsoleReporter::ReportContext(context);
    }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred || r.run_type != Run::RT_Iteration || r.iterations <= 0) {
                ConsoleReporter::ReportRuns({r});  // errors and aggregates as they come
                continue;
            }
            const std::string name = r.benchmark_name();
            if (!rounds_.count(name)) order_.push_back(name);
            rounds_[name].push_back(r);
        }
    }
    // Prints every row once: the run of its median round, and the spread of its rounds.
    void printRows() {
        for (const std::string& name : order_) {
            std::vector<Run>& runs = rounds_[name];
            std::vector<Run> sorted = runs;
            std::sort(sorted.begin(), sorted.end(), [](const Run& a, const Run& b) { return realNs(a) < realNs(b); });
            ConsoleReporter::ReportRuns({sorted[sorted.size() / 2]});
        }
        std::fflush(stdout);
    }
    size_t roundsOf(const std::string& name) const {
        auto it = rounds_.find(name);
        return it == rounds_.end() ? 0 : it->second.size();
    }
    const std::vector<std::string>& names() const { return order_; }

    // The ratio of a PairedSamples run against its target, with its spread; a target of 0 prints the
    // ratio alone.
    void printPairedRatio(const std::string& measured, double target) {
        std::map<std::string, double> c = countersOf(measured);
        if (!c.count("ratio")) return;
        std::printf("ratio %s / its floor = %.2f (p10 %.2f, p90 %.2f; medians %.3f us / %.3f us)", measured.c_str(),
                    c["ratio"], c["ratio_p10"], c["ratio_p90"], c["measured_us"], c["floor_us"]);
        if (target > 0)
            std::printf(" (target <= %.2f) %s\n", target, c["ratio"] <= target ? "ok" : "OVER");
        else
            std::printf("\n");
    }
    // The median of the rounds' own ratios (each round times the path and its floor one after the
    // other), with its 10th and 90th percentile. A target of 0 prints the ratio alone.
    void printRatio(const std::string& measured, const std::string& floor, double target) {
        std::vector<double> ratios = roundRatios(measured, floor);
        if (ratios.empty()) return;
        const double ratio = PairedSamples::percentile(ratios, 0.5);
        std::printf("ratio %s / %s = %.2f (p10 %.2f, p90 %.2f; %zu rounds)", measured.c_str(), floor.c_str(), ratio,
                    PairedSamples::percentile(ratios, 0.1), PairedSamples::percentile(ratios, 0.9), ratios.size());
        if (target > 0)
            std::printf(" (target <= %.2f) %s\n", target, ratio <= target ? "ok" : "OVER");
        else
            std::printf("\n");
    }
    // For a target on the time itself (nanoseconds per iteration): the median round's time with the
    // rounds' spread, beside its floor (`floor`, or the machine's) timed in the same rounds. An
    // absolute time that is over says what the machine gave meanwhile: the floor's wall time against
    // its CPU time (above 1: the CPU was shared) and its time against its fastest round.
    void printTime(const std::string& measured, double targetNs, const std::string& floor = "") {
        std::vector<double> times = realTimes(measured);
        if (times.empty()) return;
        const double t = PairedSamples::percentile(times, 0.5);
        const bool ok = t <= targetNs;
        std::printf("time %s = %.1f ns (p10 %.1f, p90 %.1f) (target <= %.0f ns) %s", measured.c_str(), t,
                    PairedSamples::percentile(times, 0.1), PairedSamples::percentile(times, 0.9), targetNs,
                    ok ? "ok" : "OVER");
        const std::string& f = floor.empty() || !rounds_.count(floor) ? std::string(kMachineFloorName) : floor;
        std::vector<double> ratios = roundRatios(measured, f);
        if (!ratios.empty())
            std::printf("; beside %s: %.2fx (p10 %.2f, p90 %.2f)", f.c_str(), PairedSamples::percentile(ratios, 0.5),
                        PairedSamples::percentile(ratios, 0.1), PairedSamples::percentile(ratios, 0.9));
        if (!ok && rounds_.count(kMachineFloorName)) {
            std::vector<double> wall = realTimes(kMachineFloorName), cpu;
            for (const Run& r : rounds_[kMachineFloorName]) cpu.push_back(cpuNs(r));
            std::printf(
                "; the machine floor ran at %.2fx its CPU time and %.2fx its fastest round",
                PairedSamples::percentile(wall, 0.5) / std::max(PairedSamples::percentile(cpu, 0.5), 1e-9),
                PairedSamples::percentile(wall, 0.5) / std::max(*std::min_element(wall.begin(), wall.end()), 1e-9));
        }
        std::printf("\n");
    }
    // The median round's CPU time per iteration (ns), or -1.
    double cpuTimeOf(const std::string& name) const {
        std::vector<double> times;
        auto it = rounds_.find(name);
        if (it != rounds_.end())
            for (const Run& r : it->second) times.push_back(cpuNs(r));
        return times.empty() ? -1 : PairedSamples::percentile(times, 0.5);
    }
    // The median round's time per iteration (ns), or -1.
    double timeOf(const std::string& name) const {
        std::vector<double> times = realTimes(name);
        return times.empty() ? -1 : PairedSamples::percentile(times, 0.5);
    }

private:
    // A run's times per iteration in nanoseconds, whatever unit it prints in.
    static double realNs(const Run& r) {
        return r.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(r.time_unit);
    }
    static double cpuNs(const Run& r) {
        return r.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(r.time_unit);
    }
    std::vector<double> realTimes(const std::string& name) const {
        std::vector<double> times;
        auto it = rounds_.find(name);
        if (it != rounds_.end())
            for (const Run& r : it->second) times.push_back(realNs(r));
        return times;
    }
    // Each round's ratio of the two; a row that ran once (fixed iterations) pairs with every round
    // of the other.
    std::vector<double> roundRatios(const std::string& measured, const std::string& floor) const {
        std::vector<double> m = realTimes(measured), f = realTimes(floor), ratios;
        if (m.empty() || f.empty()) return ratios;
        const size_t n = std::max(m.size(), f.size());
        for (size_t i = 0; i < n; ++i) {
            const double fi = f[std::min(i, f.size() - 1)];
            if (fi > 0) ratios.push_back(m[std::min(i, m.size() - 1)] / fi);
        }
        return ratios;
    }
    // The counters of the median round.
    std::map<std::string, double> countersOf(const std::string& name) const {
        std::map<std::string, double> out;
        auto it = rounds_.find(name);
        if (it == rounds_.end() || it->second.empty()) return out;
        std::vector<const Run*> sorted;
        for (const Run& r : it->second) sorted.push_back(&r);
        std::sort(sorted.begin(), sorted.end(), [](const Run* a, const Run* b) { return realNs(*a) < realNs(*b); });
        for (const auto& [key, counter] : sorted[sorted.size() / 2]->counters) out[key] = counter.value;
        return out;
    }

    bool contextShown_ = false;
    std::vector<std::string> order_;
    std::map<std::string, std::vector<Run>> rounds_;
};

// What every benchmark program does around its runs: a temp folder of its own
// that holds the named objects, the config folder and the log of the platform
// layer; the benchmark flags taken from the command line; at the end the
// library shut down and the folder removed.
class BenchEnv {
public:
    BenchEnv(int* argc, char** argv) {
        char tmpl[] = "/tmp/tvxbench-XXXXXX";
        if (mkdtemp(tmpl) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        dir_ = tmpl;
        std::filesystem::create_directories(file("objects"));
        std::filesystem::create_directories(file("config"));
        setenv("TVX_OBJECT_DIR", file("objects").c_str(), 1);
        setenv("XDG_CONFIG_HOME", file("config").c_str(), 1);
        setenv("TVX_REGISTRY_FILE", file("config/registry.json").c_str(), 1);
        xplInit(nullptr, file("bench.log"), false);
        initialize(argc, argv);
    }
    ~BenchEnv() {
        benchmark::Shutdown();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    BenchEnv(const BenchEnv&) = delete;
    BenchEnv& operator=(const BenchEnv&) = delete;

    const std::string& dir() const { return dir_; }
    std::string file(const std::string& name) const { return dir_ + "/" + name; }

    // Runs the benchmarks the flags select in rounds (each row once per round, for the round's share of
    // the minimum time), so that a path and its floor are timed seconds apart, alternately, however the
    // load changes; a row of fixed iterations runs in the first round only (its samples interleave
    // within it). Prints each row once; the reporter then holds every round's times.
    RatioReporter& run() {
        benchmark::RunSpecifiedBenchmarks(&reporter_);
        std::string again;
        for (const std::string& name : reporter_.names()) {
            if (name.find("/iterations:") != std::string::npos) continue;
            again += (again.empty() ? "^(" : "|") + regexEscaped(name);
        }
        if (!again.empty())
            for (int r = 1; r < rounds_; ++r) benchmark::RunSpecifiedBenchmarks(&reporter_, again + ")$");
        reporter_.printRows();
        if (rounds_ > 1)
            std::printf("(rows: the median of %d rounds; ratios: the median of the rounds' ratios)\n", rounds_);
        return reporter_;
    }

private:
    // The benchmark flags, and "--tvx_rounds=N" (or TVX_BENCH_ROUNDS): the rounds, 5 unless given, which
    // share the minimum time a row runs ("--benchmark_min_time", 0.5 s unless given).
    void initialize(int* argc, char** argv) {
        if (const char* env = std::getenv("TVX_BENCH_ROUNDS")) rounds_ = std::max(1, std::atoi(env));
        double minTime = 0.5;
        std::vector<char*> args;
        for (int i = 0; i < *argc; ++i) {
            const std::string arg = argv[i];
            if (i > 0 && arg.rfind("--tvx_rounds=", 0) == 0)
                rounds_ = std::max(1, std::atoi(arg.c_str() + 13));
            else if (i > 0 && arg.rfind("--benchmark_min_time=", 0) == 0)
                minTime = std::atof(arg.c_str() + 21);
            else
                args.push_back(argv[i]);
        }
        minTimeArg_ = "--benchmark_min_time=" + std::to_string(minTime / rounds_);
        args.push_back(minTimeArg_.data());
        args.push_back(nullptr);
        int n = static_cast<int>(args.size()) - 1;
        benchmark::Initialize(&n, args.data());
        // The program's own arguments stay in its argv (fewer than it had: the flag added is taken).
        for (int i = 0; i < n; ++i) argv[i] = args[size_t(i)];
        argv[n] = nullptr;
        *argc = n;
    }
    static std::string regexEscaped(const std::string& name) {
        std::string out;
        for (char c : name) {
            if (std::strchr("\\^$.|?*+()[]{}", c) != nullptr) out += '\\';
            out += c;
        }
        return out;
    }

    std::string dir_;
    RatioReporter reporter_;
    int rounds_ = 5;
    std::string minTimeArg_;
};

}  // namespace tvxbench
