// Rule evaluation beside the same comparisons on plain values (10 rule sets of
// 3 rules of 4 expressions, hit and miss), a LikeRegex rule beside
// std::regex_match on a compiled pattern, and an update of a 2 MB requirements
// and a 500 KB translations document beside Qt's parse of the same bytes; a
// read of the rule metadata under its cross-process lock beside a bare flock
// pair and the same file's read; the start-up fetch with both stored documents
// up to date (small ones, and the 2 MB and 500 KB pair) beside one round trip
// to the same loopback server followed by the two file checks.
#include <QCoreApplication>
#include <QJsonDocument>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <regex>
#include <thread>

#include "BenchCloudServer.h"
#include "BenchSupport.h"
#include "GrmFake.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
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
    const std::string package = "p", trigger = "0";  // a caller's strings, as the floor's value
    for (auto _ : state) benchmark::DoNotOptimize(grmEvaluateRules(package, trigger));
}

void BM_EvaluateMiss(benchmark::State& state) {
    install(rules(false));
    const std::string package = "p", trigger = "0";  // a caller's strings, as the floor's value
    for (auto _ : state) benchmark::DoNotOptimize(grmEvaluateRules(package, trigger));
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

// One rule set whose only rule is the pattern against the GPU text; its window
// has no buttons, as in the sets above: the pattern's cost is what is measured.
void installRegexRule() {
    install("[" +
            package("p", ruleSet("re", expression("Gpu", "LikeRegex", kPattern), "0",
                                 R"({"headerStringKey": "h", "messageStringKey": "m", "messageType": "Info", )"
                                 R"("dontShowOption": false, "buttons": []})")) +
            "]");
}

void BM_EvaluateRegex(benchmark::State& state) {
    installRegexRule();
    const std::string package = "p", trigger = "0";  // a caller's strings, as the floor's value
    for (auto _ : state) benchmark::DoNotOptimize(grmEvaluateRules(package, trigger));
}

void BM_RegexFloor(benchmark::State& state) {
    const std::regex pattern(kPattern, std::regex::ECMAScript);
    const std::string value = "simulated gpu 3000";
    for (auto _ : state) benchmark::DoNotOptimize(std::regex_match(value, pattern));
}

// Both of the above in alternating blocks, so that each ratio compares one moment
// of the machine: the two separate runs above differ by 10% from run to run.
void BM_EvaluateRegexPaired(benchmark::State& state) {
    installRegexRule();
    const std::regex pattern(kPattern, std::regex::ECMAScript);
    const std::string value = "simulated gpu 3000", package = "p", trigger = "0";
    auto block = [](auto&& call) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 200; ++i) call();
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    };
    tvxbench::PairedSamples samples;
    for (auto _ : state)
        samples.round([&] { return block([&] { benchmark::DoNotOptimize(grmEvaluateRules(package, trigger)); }); },
                      [&] { return block([&] { benchmark::DoNotOptimize(std::regex_match(value, pattern)); }); });
    samples.report(state);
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

// --- The start-up fetch with nothing to download.

std::string g_filesUrl, g_translationsUrl, g_requirementsUrl, g_requestLog;

// Stores both documents of the size (0 small, 1 the large pair); the metadata names their URLs.
void storeDocuments(int large) {
    const QByteArray t = large ? g_translations : QByteArray(R"({"en-US": {"k": "v"}})");
    const QByteArray r =
        large
            ? g_requirements
            : QByteArray::fromStdString("[" + package("com.a", ruleSet("r", expression("Gpu", "Contains", "x"))) + "]");
    for (const auto& [name, bytes] : {std::pair{"translations.json", t}, std::pair{"requirements.json", r}})
        std::ofstream(grmRuleFile(name), std::ios::binary) << bytes.toStdString();
}

// The completions run on the cloud client's thread; the caller sleeps until the count moves.
void waitPast(const std::atomic<int>& counter, int before) {
    for (int now = counter.load(std::memory_order_acquire); now == before;
         now = counter.load(std::memory_order_acquire))
        counter.wait(now, std::memory_order_acquire);
}

// Each run starts as the player's start-up does: no rules installed, nothing
// parsed before. Freeing the last run's rule data is not part of either run.
void forgetRules() {
    grmSwapRuleData(nullptr);
    grmDropCheckedFiles();
}

int documentRequests() {
    std::ifstream log(g_requestLog);
    int count = 0;
    for (std::string line; std::getline(log, line);) count += line.find("/grm/doc/") != std::string::npos;
    return count;
}

void BM_FetchUpToDate(benchmark::State& state) {
    storeDocuments(static_cast<int>(state.range(0)));
    const int requestsBefore = documentRequests();
    for (auto _ : state) {
        state.PauseTiming();
        forgetRules();
        state.ResumeTiming();
        const int before = grmGlobal().fetchesDone.load(std::memory_order_acquire);
        grmGetFromCloudAsync();
        waitPast(grmGlobal().fetchesDone, before);
    }
    std::string text;
    grmGetTranslatedString(state.range(0) ? "key0" : "k", text);
    if (text.empty()) state.SkipWithError("the stored rules were not installed");
    if (documentRequests() != requestsBefore) state.SkipWithError("a document was downloaded");
}

// The raw work: one GET of the file list, then both checks on the cloud client's thread.
std::atomic<int> g_floorDone{0};

void BM_FetchFloor(benchmark::State& state) {
    storeDocuments(static_cast<int>(state.range(0)));
    bool valid = true;
    for (auto _ : state) {
        state.PauseTiming();
        forgetRules();
        state.ResumeTiming();
        const int before = g_floorDone.load(std::memory_order_acquire);
        cldGetUrlAsync(g_filesUrl, [&valid](int error, const QByteArray& body) {
            const bool t = grmIsTranslationsFileValid(), r = grmIsRequirementsFileValid();
            valid = valid && error == 0 && !body.isEmpty() && t && r;
            g_floorDone.fetch_add(1, std::memory_order_release);
            g_floorDone.notify_all();
        });
        waitPast(g_floorDone, before);
    }
    if (!valid) state.SkipWithError("the round trip or a check failed");
}

BENCHMARK(BM_EvaluateHit);
BENCHMARK(BM_EvaluateMiss);
BENCHMARK(BM_ComparesFloor);
BENCHMARK(BM_EvaluateRegex);
BENCHMARK(BM_RegexFloor);
BENCHMARK(BM_EvaluateRegexPaired)->Iterations(3000);
BENCHMARK(BM_Update)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MetadataRead);
BENCHMARK(BM_MetadataFloor);
// Each size's fetch right after its floor, on the same stored files.
BENCHMARK(BM_FetchFloor)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FetchUpToDate)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FetchFloor)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FetchUpToDate)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LockDuringUpdates)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    // The cloud client's thread needs the application object.
    int qtArgc = 1;
    char name[] = "bench_grm";
    char* qtArgv[] = {name, nullptr};
    QCoreApplication app(qtArgc, qtArgv);
    grmSetContext(&g_context);
    buildDocuments();
    const std::string data = env.file("data");
    xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", data);
    std::filesystem::create_directories(data + "/Engine");
    std::ofstream(env.file("tarvix.conf")) << "tvx.instance.Pie64.display_name=\"Pie64\"\n";
    if (confInit(env.file("tarvix.conf"), false, false) != 0 || confSetCurrentInstance("Pie64") != 0) {
        std::fprintf(stderr, "bench_grm: the configuration failed\n");
        return 1;
    }
    // The cloud: the file list names the two stored documents, which are never asked for.
    const std::string rules = env.file("rules.json");
    const int port = tvxbench::startCloudServer(env.dir(), rules);
    if (port == 0) {
        std::fprintf(stderr, "bench_grm: the scripted server did not start\n");
        return 1;
    }
    const std::string base = "https://127.0.0.1:" + std::to_string(port);
    g_filesUrl = base + "/grm/files";
    g_translationsUrl = base + "/grm/doc/translations-7.json";
    g_requirementsUrl = base + "/grm/doc/requirements-7.json";
    g_requestLog = env.file("requests.log");
    const QByteArray reply =
        QByteArray::fromStdString(R"({"code": 200, "data": {"files": {"translations_file": ")" + g_translationsUrl +
                                  R"(", "config_file": ")" + g_requirementsUrl + R"("}}})");
    std::ofstream(rules) << R"({"/grm/files": {"status": 200, "body": ")" << reply.toBase64().toStdString() << "\"}}";
    confSetString("tvx.tarvix_cloud_url", base);
    confSetString("tvx.cloud_ca_file", env.file("ca.pem"));
    if (cldInit("Pie64", false) != 0) {
        std::fprintf(stderr, "bench_grm: the cloud client failed\n");
        return 1;
    }
    grmSaveMetadata(g_translationsUrl, g_requirementsUrl);
    std::printf("requirements %d bytes, translations %d bytes\n", int(g_requirements.size()),
                int(g_translations.size()));
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printRatio("BM_EvaluateHit", "BM_ComparesFloor", 1.5);
    reporter.printRatio("BM_EvaluateMiss", "BM_ComparesFloor", 1.5);
    reporter.printRatio("BM_EvaluateRegex", "BM_RegexFloor", 0);
    reporter.printPairedRatio("BM_EvaluateRegexPaired/iterations:3000", 1.5);
    reporter.printRatio("BM_Update", "BM_ParseFloor", 2.0);
    reporter.printRatio("BM_MetadataRead", "BM_MetadataFloor", 1.5);
    reporter.printRatio("BM_FetchUpToDate/0", "BM_FetchFloor/0", 1.2);
    reporter.printRatio("BM_FetchUpToDate/1", "BM_FetchFloor/1", 1.2);
    std::printf("peak rss = %.1f MB\n", static_cast<double>(peakRssKb()) / 1024.0);
    if (g_maxAlone > 0)
        std::printf("longest evaluation: %.1f us alone, %.1f us beside updates\n", g_maxAlone, g_maxWithUpdates);
    cldDeinit();
    grmSetContext(nullptr);
    return 0;
}
