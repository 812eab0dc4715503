// The boot promotions' outside texts; the first byte picks which, the rest is the text:
//  even: the cloud's promotions reply, its images answered with the next byte's
//    choice (the reply's own bytes, or a failure). Files appear only in the
//    promotions folder, each under a plain name; Promotions.json, when there, is a
//    whole JSON object; the image handed to the boot screen lies in the folder;
//  odd: Promotions.json as a cut write or another version left it. Every image
//    kept has a plain name; what loads saves and loads back the same.
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "FuzzCloud.h"
#include "FuzzSupport.h"
#include "appc/Appc.h"
#include "conf/Conf.h"
#include "plr/PlrBootPromotions.h"
#include "plr/PlrGlobal.h"

namespace fs = std::filesystem;

// The boot screen, the app cache and the store page are nobody's here.
AppcInstance* appcGetInstance() { return nullptr; }
void plrLaunchAppStore(const std::string&, const std::string&, const std::string&, const std::string&, bool) {}
void plrRotateBootPromotion() {}
void plrClearBootPromotion() {}
void plrSetDefaultAppSpecificBootBanner(const std::string&, const std::string&, const std::string&) {}

namespace {

fs::path g_root;
fs::path g_dir;

using tvxfuzz::check;

using tvxfuzz::plainName;

void resetState() {
    XplLock lock(g_plr->bootPromotionMutex);
    delete g_plr->bootPromotionState;
    g_plr->bootPromotionState = new PlrBootPromotionState;
    std::error_code ec;
    fs::remove_all(g_dir, ec);
    fs::create_directories(g_dir);
}

// Nothing is written beside the folder; Promotions.json is whole unless it is still `given`.
void checkFolder(const std::string& given = {}) {
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(g_root, ec)) {
        const fs::path rel = entry.path().lexically_relative(g_root);
        const std::string top = rel.begin()->string();
        if (top == "objects" || top == "config" || top == "data" || top.rfind("tarvix.conf", 0) == 0) continue;
        check(top == "Promotions", "a file was written outside the promotions folder");
        if (entry.path().parent_path() == g_dir)
            check(plainName(rel.filename().string()), "an image name is not plain");
    }
    const std::string file = tvxfuzz::readFile((g_dir / "Promotions.json").string());
    if (!file.empty() && file != given)
        check(QJsonDocument::fromJson(QByteArray::fromStdString(file)).isObject(), "Promotions.json is cut");
}

using Image = std::tuple<std::string, std::string, std::string, std::string, std::string, std::string>;

std::vector<Image> imagesOf(const PlrBootPromotionBundle& bundle) {
    std::vector<Image> out;
    for (const auto& i : bundle.images) {
        QJsonObject action;
        i->action->toJson(action);
        out.emplace_back(i->id, i->imageUrl, i->buttonText, i->clickStatusText, i->hashTags,
                         QJsonDocument(action).toJson(QJsonDocument::Compact).toStdString());
    }
    return out;
}

void reply(uint8_t choice, const QByteArray& body) {
    plrGetPromotionsFromCloudAsync("");
    std::vector<tvxfuzz::CloudRequest> requests = tvxfuzz::takeCloudRequests();
    check(requests.size() == 1, "not one promotions request");
    tvxfuzz::answer(requests.front(), body);
    // The images: each the reply's bytes, or a failure.
    for (int round = 0; round < 3; ++round) {
        requests = tvxfuzz::takeCloudRequests();
        for (size_t i = 0; i < requests.size(); ++i) {
            if ((choice >> (i % 8)) & 1)
                tvxfuzz::fail(requests[i], 404);
            else
                tvxfuzz::answer(requests[i], body);
        }
    }
    checkFolder();
    std::string path, button, message;
    int displayMs = 0;
    if (plrGetNextBootPromotion(&path, &button, &message, &displayMs) == 0)
        check(fs::path(path).parent_path() == g_dir && plainName(fs::path(path).filename().string()),
              "the boot screen's image is not in the folder");
}

void file(const uint8_t* data, size_t size) {
    tvxfuzz::writeFile((g_dir / "Promotions.json").string(), data, size);
    const std::shared_ptr<PlrBootPromotionBundle> bundle = plrLoadPromotionBundleFromFile();
    checkFolder(std::string(reinterpret_cast<const char*>(data), size));
    if (!bundle) return;
    for (const auto& image : bundle->images) check(plainName(image->imageUrl), "a loaded image name is not plain");
    const std::vector<Image> images = imagesOf(*bundle);
    plrSavePromotionBundleToFile(bundle);
    checkFolder();
    const std::shared_ptr<PlrBootPromotionBundle> back = plrLoadPromotionBundleFromFile();
    check(back != nullptr, "the saved file does not load");
    check(back->id == bundle->id && back->displayTimeMs == bundle->displayTimeMs, "the bundle reads back otherwise");
    check(imagesOf(*back) == images, "the images read back otherwise");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string dir = tvxfuzz::startUp("plr-promotions");
    g_root = dir;
    tvxfuzz::startPlayer(dir, argc, argv);
    g_dir = g_root / "Promotions";
    plrSetPromotionsDir(g_dir);
    g_plr->guestFrameWidth = 1280;
    g_plr->guestFrameHeight = 720;
    const QDateTime now(QDate(2026, 12, 17), QTime(12, 0, 0));
    plrBootPromotionsSetClock([now] { return now; });
    tvxfuzz::takeCloudRequests();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    resetState();
    if (data[0] % 2 == 0)
        reply(data[1], QByteArray(reinterpret_cast<const char*>(data) + 2, static_cast<qsizetype>(size - 2)));
    else
        file(data + 1, size - 1);
    return 0;
}
