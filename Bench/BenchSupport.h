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

// Keeps the mean time per iteration of every finished run by name.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
                times_[r.benchmark_name()] = r.GetAdjustedRealTime();
                for (const auto& [key, counter] : r.counters) counters_[r.benchmark_name()][key] = counter.value;
            }
    }
    // The ratio of a PairedSamples run against its target, with its spread; a target of 0 prints the
    // ratio alone.
    void printPairedRatio(const std::string& measured, double target) {
        auto it = counters_.find(measured);
        if (it == counters_.end() || !it->second.count("ratio")) return;
        std::map<std::string, double>& c = it->second;
        std::printf("ratio %s / its floor = %.2f (p10 %.2f, p90 %.2f; medians %.3f us / %.3f us)", measured.c_str(),
                    c["ratio"], c["ratio_p10"], c["ratio_p90"], c["measured_us"], c["floor_us"]);
        if (target > 0)
            std::printf(" (target <= %.2f) %s\n", target, c["ratio"] <= target ? "ok" : "OVER");
        else
            std::printf("\n");
    }
    // A target of 0 prints the ratio alone.
    void printRatio(const std::string& measured, const std::string& floor, double target) {
        auto m = times_.find(measured);
        auto f = times_.find(floor);
        if (m == times_.end() || f == times_.end() || f->second <= 0) return;
        double ratio = m->second / f->second;
        if (target > 0)
            std::printf("ratio %s / %s = %.2f (target <= %.2f) %s\n", measured.c_str(), floor.c_str(), ratio, target,
                        ratio <= target ? "ok" : "OVER");
        else
            std::printf("ratio %s / %s = %.2f\n", measured.c_str(), floor.c_str(), ratio);
    }
    // For a target on the time itself (nanoseconds per iteration).
    void printTime(const std::string& measured, double targetNs) {
        auto m = times_.find(measured);
        if (m == times_.end()) return;
        std::printf("time %s = %.1f ns (target <= %.0f ns) %s\n", measured.c_str(), m->second, targetNs,
                    m->second <= targetNs ? "ok" : "OVER");
    }
    double timeOf(const std::string& name) const {
        auto it = times_.find(name);
        return it == times_.end() ? -1 : it->second;
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, std::map<std::string, double>> counters_;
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
        benchmark::Initialize(argc, argv);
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

    // Runs the benchmarks the flags select; the reporter then holds their times.
    RatioReporter& run() {
        benchmark::RunSpecifiedBenchmarks(&reporter_);
        return reporter_;
    }

private:
    std::string dir_;
    RatioReporter reporter_;
};

}  // namespace tvxbench
