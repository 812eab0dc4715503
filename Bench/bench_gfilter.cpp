// The colour filter's foreground switch (choosing, reading and parsing the
// user's filter) beside reading the same file's bytes alone.
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchSupport.h"
#include "conf/Conf.h"
#include "gfilter/Gfilter.h"
#include "jup/Jup.h"
#include "xpl/Xfile.h"

namespace fs = std::filesystem;

namespace {

// Times a switch of the foreground app to a package that has a stored filter, against opening,
// sizing, reading and closing that same filter file. Setup writes one filter for one package and
// keeps its path, which the floor reads directly while the other benchmark reaches the filter
// through the package name. Setup therefore has to finish before the benchmarks run.
const std::string kPkg = "com.bench";
fs::path g_file;

void setUp(tvxbench::BenchEnv& env) {
    const fs::path dir = env.file("data");
    fs::create_directories(dir);
    xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", dir.string());
    std::ofstream(env.file("tarvix.conf")) << "tvx.feature.kelvane=\"1\"\n";
    confInit(env.file("tarvix.conf"), false, false);
    gfilterInit();
    // Built only after gfilterInit(), because the path starts from the base folder held in
    // g_gfilter.
    g_file = g_gfilter.baseFolder / "KlUsers" / jupUserGetIdHash() / "Gfilter" / (kPkg + ".filter");
    fs::create_directories(g_file.parent_path());
    // The temporary stream closes at the end of this statement, so the line is flushed before a
    // benchmark opens the file.
    std::ofstream(g_file) << "1 0.5 1.0 1.0 1.0 0.1 1.2 1.1 0\n";
}

void BM_ReadFileBytes(benchmark::State& state) {
    // Kept outside the loop so that later rounds reuse its capacity and the floor doesn't pay for
    // an allocation each time.
    std::string text;
    for (auto _ : state) {
        XfileHandle file = XFILE_INVALID;
        int64_t size = 0;
        xfileOpen(&file, g_file.string(), XFILE_MODE_READ);
        xfileGetHandleSize(&file, &size);
        text.resize(static_cast<size_t>(size));
        xfileReadAll(&file, text.data(), text.size());
        xfileClose(&file);
        benchmark::DoNotOptimize(text.data());
    }
}

void BM_ForegroundLoad(benchmark::State& state) {
    for (auto _ : state) {
        gfilterOnActivityDisplayed(kPkg);
        // Without this check, a switch that found no filter would be timed as if it had loaded
        // one.
        if (g_gfilter.enable != 1) state.SkipWithError("no filter loaded");
    }
}

BENCHMARK(BM_ReadFileBytes);
BENCHMARK(BM_ForegroundLoad);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    setUp(env);
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printRatio("BM_ForegroundLoad", "BM_ReadFileBytes", 0);
    reporter.printTime("BM_ForegroundLoad", 50e3, "BM_ReadFileBytes");
    return 0;
}
