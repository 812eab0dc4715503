// Applying a 1 MB boot-time reply (500 onboarding packages, the ad, browser and
// live-stream sections) beside its floor, Boost.JSON's parse of the same bytes:
// the reply is parsed once and the sections walk the parsed value (target <= 2x).
#include <QByteArray>
#include <QCoreApplication>

#include <boost/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

#include "BenchSupport.h"
#include "plr/PlrBackend.h"
#include "plr/PlrBoot.h"
#include "plr/PlrGlobal.h"
#include "xpl/Xreg.h"

// The camera's host interface, which the player's guest-call handlers bring.
int plrGetOrientation() { return 0; }

namespace {

namespace json = boost::json;

QByteArray makeReply() {
    json::array onboardings;
    for (int i = 0; i < 500; ++i) {
        json::array images;
        for (int k = 0; k < 6; ++k)
            images.push_back(json::object{
                {"image_id", "img-" + std::to_string(i) + "-" + std::to_string(k)},
                {"url", "https://cdn.example/onboarding/" + std::to_string(i) + "/" + std::to_string(k) + ".png"},
                {"crc", 1234567 + k},
                {"rect", json::array{0.125, 0.25, 0.5, 0.75}},
                {"detect_colour", k % 2 == 0}});
        onboardings.push_back(json::object{{"onboarding_id", "ob-" + std::to_string(i)},
                                           {"package", "com.game.number" + std::to_string(i)},
                                           {"title", "Welcome to game number " + std::to_string(i)},
                                           {"description", std::string(1100, 'd')},
                                           {"images", std::move(images)}});
    }
    json::object reply{
        {"force_reset_client_ad_setting", false},
        {"game_onboardings", std::move(onboardings)},
        {"html_ads_reenable_popup", false},
        {"interstitial_ads", json::object{{"ads_interval", 3}, {"app_launch_count", 2}}},
        {"social_hub_url", json::object{{"engagement_url", "https://hub.example/home"}}},
        {"android_interstitial_ads", json::object{{"frequency", json::array{json::array{0, 1}, json::array{7, 3}}}}},
        {"split_screen_ads", json::object{{"enable_ads", false}}},
        {"live_stream_config", json::object{{"supported_packages", json::array{"com.a", "com.b"}}}}};
    return QByteArray::fromStdString(json::serialize(reply));
}

const QByteArray& reply() {
    static const QByteArray bytes = makeReply();
    return bytes;
}

void BM_ParseFloor(benchmark::State& state) {
    for (auto _ : state) {
        json::value v = json::parse(std::string_view(reply().constData(), size_t(reply().size())));
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * reply().size());
}

// Back to back, each apply starts the onboarding section's parse thread (500 packages) while the next
// apply runs: the plain row carries those threads and their allocations beside it, so a loaded or
// plain run is judged by the paired row (the section is handed to the thread, not copied).
void BM_ApplyBootTimeData(benchmark::State& state) {
    for (auto _ : state) plrHandleBootTimeData(0, reply());
    state.SetBytesProcessed(int64_t(state.iterations()) * reply().size());
}

// Both in alternating samples.
void BM_ApplyBootTimeDataPaired(benchmark::State& state) {
    tvxbench::runPaired(
        state, [] { plrHandleBootTimeData(0, reply()); },
        [] { benchmark::DoNotOptimize(json::parse(std::string_view(reply().constData(), size_t(reply().size())))); });
}

BENCHMARK(BM_ParseFloor);
BENCHMARK(BM_ApplyBootTimeData);
BENCHMARK(BM_ApplyBootTimeDataPaired)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    QCoreApplication app(argc, argv);
    // The interstitial section's placement keeps its images in the data folder.
    const std::string data = env.file("data");
    std::filesystem::create_directories(data);
    xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", data);
    g_plr->instanceName = "Pie64";
    g_plr->adsBackend = std::make_shared<PlrAdsBackend>();
    // Without the display-ads lock: the sections that start workers are the owner's.
    std::printf("reply: %lld bytes\n", static_cast<long long>(reply().size()));
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printRatio("BM_ApplyBootTimeData", "BM_ParseFloor", 2.0);
    reporter.printPairedRatio("BM_ApplyBootTimeDataPaired/iterations:200", 2.0);
    return 0;
}
