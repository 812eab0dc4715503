// Rule evaluation beside the same comparisons on plain values (10 rule sets of
// 3 rules of 4 expressions, hit and miss), a LikeRegex rule beside
// std::regex_match on a compiled pattern, and an update of a 2 MB requirements
// and a 500 KB translations document beside Qt's parse of the same bytes; a
// read of the rule metadata under its cross-process lock beside a bare flock
// pair and the same file's read.
#include <QJsonDocument>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <regex>
#include <thread>

#include "BenchSupport.h"
#include "GrmFake.h"
#include "grm/GrmInt.h"
#include "xpl/Xjson.h"
#include "xpl/Xobject.h"
#include "xpl/Xreg.h"

namespace {

using namespace grmtest;

// Values straight from members: the floor reads plain values too.
class BenchContext : public FakeContext {
public:
    int32_t instanceI32(const std::string&) override { return 60; }
    std::string instanceString(const std::string&) override { return profile; }
    std::vector<std::string> instanceList(const std::string&) override { return {}; }
    std::string profile = "pixel";
};
BenchContext g_context;

// Each rule: three expressions that hold, then the fourth that decides.
std::string rules(bool lastHolds) {
    std::string sets;
    for (int s = 0; s < 10; ++s) {
        std::string set = R"({"description": "d", "ruleId": "r)" + std::to_string(s) + R"(", "rules": [)";
        for (int r = 0; r < 3; ++r) {
            const bool holds = lastHolds && s == 9 && r == 2;
            set += std::string(r ? "," : "") + R"({"expressions": [)" + expression("Gpu", "Contains", "simulated") +
                   "," + expression("Fps", "GreaterThan", "30") + "," + expression("DeviceProfile", "Equal", "Pixel") +
                   "," + expression("Fps", "Equal", holds ? "60" : "999") + "]}";
        }
        set += R"(], "messageWindow": {"headerStringKey": "h", "messageStringKey": "m", "messageType": "Info", )"
               R"("dontShowOption": false, "buttons": []}})";
        sets += (s ? "," : "") + set;
    }
    return "[" + package("p", sets) + "]";
}

void BM_EvaluateHit(benchmark::State& state) {
    install(rules(true));
    for (auto _ : state) benchmark::DoNotOptimize(grmEvaluateRules("p", "0"));
}

void BM_EvaluateMiss(benchmark::State& state) {
    install(rules(false));
    for (auto _ : state) benchmark::DoNotOptimize(grmEvaluateRules("p", "0"));
}

// The same 120 comparisons on the values themselves.
void BM_ComparesFloor(benchmark::State& state) {
    for (auto _ : state) {
        bool any = false;
        for (int i = 0; i < 30; ++i) {
            bool holds = grmCompareString(g_context.gpu, "simulated", GRM_OP_CONTAINS) &&
                         grmCompareInt(g_context.instanceI32("max_fps"), "30", GRM_OP_GREATER_THAN) &&
                         grmCompareString(g_context.instanceString("device_profile_code"), "Pixel", GRM_OP_EQUAL) &&
                         grmCompareInt(g_context.instanceI32("max_fps"), i == 29 ? "60" : "999", GRM_OP_EQUAL);
            any = any || holds;
        }
        benchmark::DoNotOptimize(any);
    }
}

const char* kPattern = "simulated gpu [0-9]+";

void BM_EvaluateRegex(benchmark::State& state) {
    // A window without buttons, as in the sets above: the pattern's cost is what is measured.
    install("[" +
            package("p", ruleSet("re", expression("Gpu", "LikeRegex", kPattern), "0",
                                 R"({"headerStringKey": "h", "messageStringKey": "m", "messageType": "Info", )"
                                 R"("dontShowOption": false, "buttons": []})")) +
            "]");
    for (auto _ : state) benchmark::DoNotOptimize(grmEvaluateRules("p", "0"));
}

void BM_RegexFloor(benchmark::State& state) {
    const std::regex pattern(kPattern, std::regex::ECMAScript);
    const std::string value = "simulated gpu 3000";
    for (auto _ : state) benchmark::DoNotOptimize(std::regex_match(value, pattern));
}

QByteArray g_requirements, g_translations;

void buildDocuments() {
    std::string sets;
    for (int i = 0; sets.size() < (2u << 20); ++i)
        sets += std::string(i ? "," : "") +
                package("com.game" + std::to_string(i),
                        ruleSet("r" + std::to_string(i),
                                expression("Gpu", "Contains", "x") + "," + expression("Fps", "LessThan", "30"), "2"));
    g_requirements = QByteArray::fromStdString("[" + sets + "]");
    std::string texts = R"({"en-US": {)";
    for (int i = 0; texts.size() < (500u << 10); ++i)
        texts += std::string(i ? "," : "") + "\"key" + std::to_string(i) + "\": \"A message text of some length " +
                 std::to_string(i) + "\"";
    g_translations = QByteArray::fromStdString(texts + "}}");
}

long peakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Each of the two starts with one untimed pass: a first pass pays for the
// process's first touch of the memory, and a run of a few iterations measured
// mostly that.
void BM_Update(benchmark::State& state) {
    {
        QJsonDocument r = QJsonDocument::fromJson(g_requirements), t = QJsonDocument::fromJson(g_translations);
        grmUpdate(&t, &r);
    }
    for (auto _ : state) {
        QJsonDocument r = QJsonDocument::fromJson(g_requirements), t = QJsonDocument::fromJson(g_translations);
        benchmark::DoNotOptimize(grmUpdate(&t, &r));
    }
    state.counters["peak_rss_mb"] = static_cast<double>(peakRssKb()) / 1024.0;
}

void BM_ParseFloor(benchmark::State& state) {
    {
        QJsonDocument r = QJsonDocument::fromJson(g_requirements), t = QJsonDocument::fromJson(g_translations);
        benchmark::DoNotOptimize(r.isArray() && t.isObject());
    }
    for (auto _ : state) {
        QJsonDocument r = QJsonDocument::fromJson(g_requirements), t = QJsonDocument::fromJson(g_translations);
        benchmark::DoNotOptimize(r.isArray() && t.isObject());
    }
}

// The longest single evaluation while another thread updates the rules, beside
// the longest without updates: an update holds the lock only for its swap.
double g_maxWithUpdates = 0, g_maxAlone = 0;

double longestEvaluation(bool withUpdates) {
    install(rules(false));
    std::atomic<bool> stop{false};
    std::thread updater;
    if (withUpdates)
        updater = std::thread([&stop] {
            const std::string text = rules(false);
            while (!stop.load()) install(text);
        });
    double longest = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < until) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(grmEvaluateRules("p", "0"));
        longest = std::max(longest,
                           std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    stop = true;
    if (updater.joinable()) updater.join();
    return longest;
}

void BM_LockDuringUpdates(benchmark::State& state) {
    for (auto _ : state) {
        g_maxAlone = std::max(g_maxAlone, longestEvaluation(false));
        g_maxWithUpdates = std::max(g_maxWithUpdates, longestEvaluation(true));
    }
    state.counters["max_alone_us"] = g_maxAlone;
    state.counters["max_with_updates_us"] = g_maxWithUpdates;
}

void BM_MetadataRead(benchmark::State& state) {
    std::string t, r;
    for (auto _ : state) {
        grmReadFromMetadata(t, r);
        benchmark::DoNotOptimize(t);
    }
    if (t.empty()) state.SkipWithError("no metadata read");
}

// The raw operation: take and drop a flock on an open lock file, and read the file.
void BM_MetadataFloor(benchmark::State& state) {
    std::string lockPath;
    xplObjectPath("grm_bench_floor", ".lock", &lockPath);
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    const std::filesystem::path path = grmGlobal().metadataPath;
    for (auto _ : state) {
        ::flock(fd, LOCK_EX);
        boost::json::value metadata = xjsonReadFromFile(path);
        std::string t = xjsonGetString(metadata, "translations_file");
        std::string r = xjsonGetString(metadata, "requirements_file");
        ::flock(fd, LOCK_UN);
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(r);
    }
    ::close(fd);
}

BENCHMARK(BM_EvaluateHit);
BENCHMARK(BM_EvaluateMiss);
BENCHMARK(BM_ComparesFloor);
BENCHMARK(BM_EvaluateRegex);
BENCHMARK(BM_RegexFloor);
BENCHMARK(BM_Update)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MetadataRead);
BENCHMARK(BM_MetadataFloor);
BENCHMARK(BM_LockDuringUpdates)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    grmSetContext(&g_context);
    buildDocuments();
    const std::string data = env.file("data");
    xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", data);
    std::filesystem::create_directories(data + "/Engine");
    grmSaveMetadata("https://cloud.test/grm/translations-7.json", "https://cloud.test/grm/requirements-7.json");
    std::printf("requirements %d bytes, translations %d bytes\n", int(g_requirements.size()),
                int(g_translations.size()));
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printRatio("BM_EvaluateHit", "BM_ComparesFloor", 1.5);
    reporter.printRatio("BM_EvaluateMiss", "BM_ComparesFloor", 1.5);
    reporter.printRatio("BM_EvaluateRegex", "BM_RegexFloor", 1.5);
    reporter.printRatio("BM_Update", "BM_ParseFloor", 2.0);
    reporter.printRatio("BM_MetadataRead", "BM_MetadataFloor", 1.5);
    std::printf("peak rss = %.1f MB\n", static_cast<double>(peakRssKb()) / 1024.0);
    if (g_maxAlone > 0)
        std::printf("longest evaluation: %.1f us alone, %.1f us beside updates\n", g_maxAlone, g_maxWithUpdates);
    grmSetContext(nullptr);
    return 0;
}
