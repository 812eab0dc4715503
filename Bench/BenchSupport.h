// Each benchmark runs beside its floor, the raw operation it wraps; the ratio
// of the two is printed once both have run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "xpl/Xpl.h"

namespace tvxbench {

// Keeps the mean time per iteration of every finished run by name.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                times_[r.benchmark_name()] = r.GetAdjustedRealTime();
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
