// Each benchmark runs beside its floor, the raw operation it wraps; the ratio
// of the two is printed once both have run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace tvxbench {

// Keeps the mean time per iteration of every finished run by name.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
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

}  // namespace tvxbench
