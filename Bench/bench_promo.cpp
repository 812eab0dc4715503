// The boot promotions' display record: marking 20 images shown, each mark a rewrite of
// Promotions.json, beside 20 QSaveFile writes of the same bytes (target <= 1.3x).
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "plr/PlrBootPromotions.h"
#include "plr/PlrGlobal.h"

namespace fs = std::filesystem;

namespace {
constexpr int kImages = 20;

fs::path g_dir;

QJsonObject image(int i) {
    const QString id = QString::number(i);
    return QJsonObject{{"id", id},
                       {"image_url", "https://cdn.bench/promos/banner" + id + ".png"},
                       {"button_text", "Play now " + id},
                       {"promo_button_click_status_text", "The game opens once Android has started"},
                       {"order", id},
                       {"extra_payload", QJsonObject{{"click_generic_action", "UserBrowser"},
                                                     {"click_action_value", "https://promo.bench/page" + id},
                                                     {"click_action_packagename", "com.bench.game" + id},
                                                     {"hash_tags", "#bench"}}}};
}

// A state showing a bundle of 20 images, their names as on disk.
std::vector<std::string> showBundle() {
    QJsonArray images;
    for (int i = 0; i < kImages; ++i) images.append(image(i));
    const QJsonObject root{{"boot_promotion_obj", QJsonObject{{"boot_promotion_id", "bench"},
                                                              {"boot_promotion_display_time", 3000},
                                                              {"boot_promotion_images", images}}}};
    auto bundle = plrGetPromotionBundleFromJsonObj(root);
    std::vector<std::string> paths;
    XplLock lock(g_plr->bootPromotionMutex);
    if (!g_plr->bootPromotionState) g_plr->bootPromotionState = new PlrBootPromotionState;
    for (auto& i : bundle->images) {
        i->imageUrl = plrBootPromotionImageFileName(*i);
        paths.push_back((g_dir / i->imageUrl).string());
    }
    g_plr->bootPromotionState->bundle = bundle;
    return paths;
}

void BM_MarkShownFloor(benchmark::State& state) {
    const std::vector<std::string> paths = showBundle();
    for (const std::string& p : paths) plrBootPromotionMarkShown(p);
    QFile written(QString::fromStdString((g_dir / "Promotions.json").string()));
    written.open(QIODevice::ReadOnly);
    const QByteArray bytes = written.readAll();
    const QString floor = QString::fromStdString((g_dir / "floor.json").string());
    for (auto _ : state) {
        for (int i = 0; i < kImages; ++i) {
            QSaveFile f(floor);
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
            f.commit();
        }
    }
}

void BM_MarkShown(benchmark::State& state) {
    const std::vector<std::string> paths = showBundle();
    for (auto _ : state)
        for (const std::string& p : paths) plrBootPromotionMarkShown(p);
}

// Both in alternating samples: each save ends in the disk's flush, whose time swings by 2x from one
// run to the next on a shared disk; paired, both meet the same disk. The file's text is written
// straight from the state (Qt's objects built and serialised for each mark had cost as much as the
// save): 1.38-1.48x -> 1.06-1.11x here.
void BM_MarkShownPaired(benchmark::State& state) {
    const std::vector<std::string> paths = showBundle();
    for (const std::string& p : paths) plrBootPromotionMarkShown(p);
    QFile written(QString::fromStdString((g_dir / "Promotions.json").string()));
    written.open(QIODevice::ReadOnly);
    const QByteArray bytes = written.readAll();
    const QString floor = QString::fromStdString((g_dir / "floor.json").string());
    tvxbench::runPaired(
        state,
        [&] {
            for (const std::string& p : paths) plrBootPromotionMarkShown(p);
        },
        [&] {
            for (int i = 0; i < kImages; ++i) {
                QSaveFile f(floor);
                f.open(QIODevice::WriteOnly);
                f.write(bytes);
                f.commit();
            }
        });
}

BENCHMARK(BM_MarkShownFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarkShown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarkShownPaired)->Iterations(40)->Unit(benchmark::kMicrosecond);

}  // namespace

// The camera module's host call (cam/CamHost.h), which the guest-call handlers bring in the
// player: this program links no handler, the guest stays in landscape.
int plrGetOrientation() { return 0; }

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    g_dir = env.file("Promotions");
    fs::create_directories(g_dir);
    plrSetPromotionsDir(g_dir);
    g_plr->guestFrameWidth = 1280;
    g_plr->guestFrameHeight = 720;
    tvxbench::RatioReporter& r = env.run();
    r.printRatio("BM_MarkShown", "BM_MarkShownFloor", 1.3);
    r.printPairedRatio("BM_MarkShownPaired/iterations:40", 1.3);
    return 0;
}
