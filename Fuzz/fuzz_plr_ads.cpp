// The ad servers' replies and creatives; the first byte picks, the rest is the text:
//  0 a CPI server's reply, 1 a display-ad server's reply: applied twice, the image
//    downloads answered in between. Images lie only in their kind's folder under a
//    plain name; the second answer lists nothing new and no image of a listed
//    creative goes missing; once the server is gone its images are gone too;
//  2 a banner placement's server list (as the boot-time data gives it, with its
//    packages): every page is a web page without its query, and its parameters
//    are the page query's plus the placement's.
#include <boost/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FuzzCloud.h"
#include "FuzzSupport.h"
#include "conf/Conf.h"
#include "plr/PlrAds.h"
#include "win/WinRegistry.h"
#include "xpl/Xreg.h"

namespace fs = std::filesystem;

namespace {

using tvxfuzz::check;

std::set<std::string> filesBelow(const fs::path& dir) {
    std::set<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(dir, ec))
        if (e.is_regular_file()) out.insert(e.path().string());
    return out;
}

void answerImages() {
    for (const tvxfuzz::CloudRequest& r : tvxfuzz::takeCloudRequests()) tvxfuzz::answer(r, QByteArray("\x89PNG"));
}

template <typename Server>
void reply(const char* entry, const char* kind, const std::string& body) {
    const fs::path folder = plrAdsFolder() / kind;
    {
        auto server = std::make_shared<Server>(boost::json::parse(entry));
        server->onFetched(0, body);
        answerImages();
        const size_t count = server->creativeCount();
        std::set<std::string> images;
        for (const auto& c : server->getCreatives()) {
            const fs::path path(c->imagePath);
            check(path.parent_path() == folder, "an image path leaves its kind's folder");
            const std::string name = path.filename().string();
            check(!name.empty() && name != "." && name != ".." && name.find('\0') == std::string::npos,
                  "an image name is not plain");
            std::error_code ec;
            if (fs::exists(path, ec)) images.insert(path.string());
        }
        for (const std::string& f : filesBelow(plrAdsFolder()))
            check(fs::path(f).parent_path() == folder, "a file outside the kind's folder");
        server->onFetched(0, body);
        answerImages();
        check(server->creativeCount() == count, "the same reply listed new creatives");
        for (const std::string& f : images) check(fs::exists(f), "a listed creative's image went missing");
    }
    tvxfuzz::answerAll(QByteArray());
    check(filesBelow(plrAdsFolder()).empty(), "images outlive their server");
}

void banner(const std::string& text) {
    boost::system::error_code ec;
    boost::json::parse_options options;
    options.max_depth = 32;
    const boost::json::value config = boost::json::parse(text, ec, {}, options);
    if (ec) return;
    std::shared_ptr<BannerAds> ads;
    try {
        ads = std::make_shared<BannerAds>(boost::json::parse(R"(["com.a","com.b*","~*"])"), config);
    } catch (const std::exception&) {
        return;
    }
    for (const auto& server : ads->servers)
        for (const auto& c : server->getCreatives()) {
            auto* creative = dynamic_cast<BannerAdCreative*>(c.get());
            check(creative != nullptr, "a banner server holds another creative");
            for (size_t i = 0; i < creative->pageCount(); ++i) {
                const BannerAdPage page = creative->nextPage("com.a");
                check(page.url.rfind("http://", 0) == 0 || page.url.rfind("https://", 0) == 0,
                      "a banner page that is no web page");
                check(page.url.find('?') == std::string::npos, "a banner page keeps its query");
                check(page.params.contains("ad_unit_type") && page.params.contains("game"),
                      "a banner page lacks the placement's parameters");
            }
        }
    (void)ads->canShowAd("com.b.c");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string dir = tvxfuzz::startUp("plr-ads");
    tvxfuzz::startPlayer(dir, argc, argv);
    plrAdsInit("Fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            reply<CpiAdServer>(R"({"ad_provider":"tarvix","url":"https://ads.test/cpi"})", "CpiFlyers", rest);
            break;
        case 1:
            reply<CpmAdServer>(R"({"ad_provider":"cpmstar","url":"https://ads.test/cpm","promotion_id":"p"})",
                               "CpmFlyers", rest);
            break;
        default: banner(rest); break;
    }
    return 0;
}
