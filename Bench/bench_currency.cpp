// The currency's user-data fetch when its image host is silent: getPebcoinUserData
// with ten offer images that never arrive, beside its floor, one image download
// waited for to its 10-s time-out (target <= 1.1x: the images share one deadline).
// The cloud is the tests' scripted HTTPS server (Tests/cld/cld_server.py); the
// images come from its second address, which answers nothing.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <boost/json.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>

#include "BenchCloudServer.h"
#include "BenchSupport.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "plr/PlrHcall.h"
#include "plr/PlrLumio.h"
#include "plr/PlrPayloadCipher.h"
#include "win/WinRegistry.h"
#include "xpl/Xreg.h"

// The camera, which the store module's objects pull in late, needs the guest-call handlers: one
// reference from here keeps them in the first pass over the archives.
extern int (*g_benchKeepHandlers)();
int (*g_benchKeepHandlers)() = &plrGetOrientation;

namespace {

constexpr int kImages = 10;
std::string g_imageBase;
LumioBackend* g_backend = nullptr;

int fail(const char* what) {
    std::fprintf(stderr, "bench_currency: %s failed\n", what);
    return 1;
}

void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

std::string userDataReply() {
    boost::json::array offers;
    for (int i = 0; i < kImages; ++i) {
        boost::json::object o;
        o["description"] = "offer";
        o["reward_icon"] = g_imageBase + "/silent/" + std::to_string(i) + ".png";
        o["offer_data"] =
            plrEncryptPayload(R"({"offer_id":")" + std::to_string(i) + R"(","offer_type":"PEBCOIN_IAP"})");
        offers.push_back(std::move(o));
    }
    return boost::json::serialize(boost::json::object{{"pebcoin_response_id", "bench"}, {"data", offers}});
}

// The request, its reply, ten image downloads under one deadline, the offers applied.
void BM_UserDataSilentImages(benchmark::State& state) {
    for (auto _ : state) {
        QEventLoop loop;
        auto c = QObject::connect(g_backend, &LumioBackend::pebcoinUserRewardsChanged, &loop, &QEventLoop::quit);
        // Bounded: a reply that never comes ends the run with an error rather than a hang.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        g_backend->getPebcoinUserData();
        loop.exec();
        QObject::disconnect(c);
        if (g_backend->pPebcoinUserRewardsCount() != kImages) state.SkipWithError("offers not applied");
    }
}

// The floor: one download of a silent image, waited for to its 10-s time-out.
void BM_OneImageTimeoutFloor(benchmark::State& state) {
    for (auto _ : state) {
        struct Done {
            std::mutex m;
            std::condition_variable cv;
            bool done = false;
        };
        auto d = std::make_shared<Done>();
        cldGetUrlAsync(g_imageBase + "/silent/floor.png", [d](int, const QByteArray&) {
            std::lock_guard lock(d->m);
            d->done = true;
            d->cv.notify_all();
        });
        std::unique_lock lock(d->m);
        d->cv.wait_for(lock, std::chrono::seconds(10), [&] { return d->done; });
    }
}

BENCHMARK(BM_OneImageTimeoutFloor)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_UserDataSilentImages)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    int qtArgc = 1;
    char name[] = "bench_currency";
    char* qtArgv[] = {name, nullptr};
    QCoreApplication app(qtArgc, qtArgv);
    std::filesystem::create_directories(env.file("data"));
    xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", env.file("data"));
    if (!plrSetPayloadPassphrase("0f8a2c4e-1b3d-4f5a-9c7e-2d4b6f8a0c1e")) return fail("the payload passphrase");
    const std::string rules = env.file("rules.json");
    const int port = tvxbench::startCloudServer(env.dir(), rules);
    if (port == 0) return fail("the scripted server did not start");
    g_imageBase = "https://127.0.0.2:" + std::to_string(port);
    write(env.file("tarvix.conf"), "tvx.instance.Pie64.display_name=\"Pie64\"\n");
    if (confInit(env.file("tarvix.conf"), false, false) != 0 || confSetCurrentInstance("Pie64") != 0)
        return fail("the configuration");
    confSetString("tvx.tarvix_cloud_url", "https://127.0.0.1:" + std::to_string(port));
    confSetString("tvx.cloud_ca_file", env.dir() + "/ca.pem");
    confSetBool("tvx.feature.pebcoin", true);
    boost::json::object r;
    r["/loft_player/pebcoin/get_user_data"] = {{"status", 200}, {"body", ""}};
    // Every image path hangs.
    for (int i = 0; i < kImages; ++i) r["/silent/" + std::to_string(i) + ".png"] = {{"mode", "hang"}};
    r["/silent/floor.png"] = {{"mode", "hang"}};
    {
        const std::string body = userDataReply();
        std::string base64 = QByteArray::fromStdString(body).toBase64().toStdString();
        r["/loft_player/pebcoin/get_user_data"].as_object()["body"] = base64;
    }
    write(rules, boost::json::serialize(r));
    if (cldInit("Pie64", false) != 0) return fail("the cloud client");
    g_backend = new LumioBackend();
    tvxbench::RatioReporter& report = env.run();
    report.printRatio("BM_UserDataSilentImages/iterations:1/real_time",
                      "BM_OneImageTimeoutFloor/iterations:1/real_time", 1.1);
    cldDeinit();
    return 0;
}
