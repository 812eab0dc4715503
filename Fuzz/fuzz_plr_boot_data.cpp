// The boot-time data and what it carries; the first byte picks, the rest is the text:
//  0, 1 the reply, by the owner of the display-ads lock (0) or another player (1),
//    then the title request it sends answered with the same text. Each section's
//    consumer is reached at most once; past the gate nothing runs without the lock;
//    the exit promotions' pictures are answered and land in the promotions folder;
//  2 the deciphered "lumio_data" text: a failure is the section's own (an exception
//    the caller logs), and the upload limit stays a count of seconds;
//  3 the exit promotions' own reply: the model is ready only with rows, each row's
//    picture a file of the promotions folder.
// The consumers that have fuzz programs of their own (onboardings, ads) are counted here.
#include <QCoreApplication>
#include <QStringList>
#include <QUrl>

#include <boost/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzCloud.h"
#include "FuzzSupport.h"
#include "appc/Appc.h"
#include "conf/Conf.h"
#include "plr/PlrBoot.h"
#include "plr/PlrExitPromotionViewModel.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrMedia.h"
#include "plr/PlrWindow.h"
#include "win/WinRegistry.h"
#include "xpl/Xmutex.h"
#include "xpl/Xreg.h"

namespace fs = std::filesystem;

namespace {
int g_onboardings = 0, g_adsInit = 0, g_interstitial = 0, g_banners = 0, g_lsg = 0;
}

AppcInstance* appcGetInstance() { return nullptr; }
void plrLaunchAppStore(const std::string&, const std::string&, const std::string&, const std::string&, bool) {}
void plrOnboardingSetData(const boost::json::array&) { g_onboardings++; }
void plrAdsInit(const std::string&) { g_adsInit++; }
void plrInterstitialAdsReplace(const boost::json::value&, const boost::json::value&, int, int) { g_interstitial++; }
void plrBannerAdsAppend(const boost::json::value&, const boost::json::value&) { g_banners++; }
void plrLsgUpdateStreamingSupportedPackages(const QStringList&) { g_lsg++; }

namespace {

fs::path g_promotions;
XmutexNamed g_lockMutex;

using tvxfuzz::check;

void pump() {
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents();
}

// The pictures and titles asked for, answered with the text (every other one failing).
int answerRequests(const QByteArray& text) {
    int n = 0;
    for (int round = 0; round < 3; ++round)
        for (const tvxfuzz::CloudRequest& r : tvxfuzz::takeCloudRequests()) {
            if (n++ % 2)
                tvxfuzz::fail(r, 404);
            else
                tvxfuzz::answer(r, text);
        }
    return n;
}

void checkExitModel() {
    pump();
    const PlrExitPromotionViewModel& m = *g_plr->exitPromotionModel;
    check(!m.pReady() || m.itemCount() > 0, "ready without a row");
    for (int i = 0; i < m.itemCount(); ++i) {
        const auto item = m.item(i);
        if (!item || item->imagePath.isEmpty()) continue;
        const fs::path file = QUrl(item->imagePath).toLocalFile().toStdString();
        check(file.parent_path() == g_promotions, "an exit picture outside the promotions folder");
    }
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(g_promotions, ec))
        check(e.path().parent_path() == g_promotions, "a file below the promotions folder's own level");
}

void reply(bool owner, const QByteArray& body) {
    if (owner != g_plr->displayAdsLock.owns_lock())
        g_plr->displayAdsLock.owns_lock() ? g_plr->displayAdsLock.unlock() : g_plr->displayAdsLock.lock();
    g_onboardings = g_adsInit = g_interstitial = g_banners = g_lsg = 0;
    plrHandleBootTimeData(0, body);
    pump();
    check(g_onboardings <= 1 && g_adsInit <= 1 && g_interstitial <= 1 && g_lsg <= 1,
          "a section reached its consumer twice");
    check(g_interstitial == 0 || g_adsInit == 1, "the interstitial placement without the ads folder");
    if (!owner) check(g_banners == 0 && g_lsg == 0, "a section past the gate ran without the lock");
    const std::vector<tvxfuzz::CloudRequest> requests = tvxfuzz::takeCloudRequests();
    int titles = 0;
    for (const tvxfuzz::CloudRequest& r : requests) {
        if (r.url.find("app_package_custom_info") != std::string::npos) {
            titles++;
            tvxfuzz::answer(r, body);
        } else {
            tvxfuzz::fail(r, 404);
        }
    }
    check(titles <= 1, "more than one title request");
    if (!owner) check(titles == 0, "the title request without the lock");
    answerRequests(body);
    checkExitModel();
}

void lumioData(const std::string& plain) {
    try {
        plrLumioApplyBootData(plain);
    } catch (const std::exception&) {
        // The section's failure: the boot-time reader logs it.
    }
    pump();
    check(plrMediaGlobal().maxUploadSeconds >= 0, "a negative upload limit");
    tvxfuzz::answerAll(QByteArray());
}

void exitReply(const QByteArray& body) {
    plrGetAppExitPromotions();
    const std::vector<tvxfuzz::CloudRequest> r = tvxfuzz::takeCloudRequests();
    check(r.size() == 1, "not one exit promotions request");
    tvxfuzz::answer(r.front(), body);
    answerRequests(body);
    checkExitModel();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string dir = tvxfuzz::startUp("plr-boot-data");
    tvxfuzz::startPlayer(dir, argc, argv);
    g_plr->instanceName = "Fuzz";
    g_plr->exitPromotionModel = std::make_shared<PlrExitPromotionViewModel>();
    g_promotions = plrExitPromotionsFolder();
    fs::create_directories(g_promotions);
    if (g_lockMutex.init("tvx_fuzz_plrDisplayAds") != 0) std::abort();
    g_plr->displayAdsLock = std::unique_lock<XmutexNamed>(g_lockMutex, std::try_to_lock);
    if (!g_plr->displayAdsLock.owns_lock()) std::abort();
    tvxfuzz::takeCloudRequests();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    switch (data[0] % 4) {
        case 0: reply(true, rest); break;
        case 1: reply(false, rest); break;
        case 2: lumioData(rest.toStdString()); break;
        default: exitReply(rest); break;
    }
    return 0;
}
