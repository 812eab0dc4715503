// The onboarding texts from outside; the first byte picks which, the rest is the text:
//  even: one package element of the boot-time section. A record kept holds an
//    onboarding, each in the product's version range; every image name is one plain
//    file name of the image folder;
//  odd: Onboardings.json, as another instance or a cut write left it. What it reads
//    writes and reads back the same; one more show of its first entry leaves a whole
//    file with that count raised (and never past the largest count).
#include <boost/json.hpp>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "FuzzSupport.h"
#include "conf/Conf.h"
#include "plr/PlrOnboarding.h"
#include "plr/onboard/PlrOnboardingInt.h"

namespace fs = std::filesystem;

namespace {

fs::path g_meta;

using tvxfuzz::check;

using tvxfuzz::plainName;

void package(const std::string& text) {
    boost::system::error_code ec;
    boost::json::parse_options options;
    options.max_depth = 32;
    const boost::json::value element = boost::json::parse(text, ec, {}, options);
    if (ec) return;
    const std::string& version = plrOnboardingProductVersion();
    const auto record = plrOnboardingParsePackage(element, version);
    if (!record) return;
    check(!record->onboardings.empty(), "a record without onboardings was kept");
    for (const auto& ob : record->onboardings) {
        const auto& t = ob->trigger;
        check(plrOnboardingCompareVersions(t.from_product_version, version) <= 0 &&
                  plrOnboardingCompareVersions(t.to_product_version, version) >= 0,
              "an onboarding outside the version range was kept");
        check(plrOnboardingCompareVersions(t.from_product_version, t.to_product_version) ==
                  -plrOnboardingCompareVersions(t.to_product_version, t.from_product_version),
              "the version order is not antisymmetric");
        for (const auto& image : ob->images)
            for (const auto& [locale, url] : image.imageUrls) {
                const std::string name = plrOnboardingImageFileName(url);
                check(name.empty() || plainName(name), "an image name leaves the image folder");
            }
    }
}

using Entry = std::tuple<std::string, std::string, bool, int>;

std::vector<Entry> entriesOf(const std::vector<PlrOnboardingData>& list) {
    std::vector<Entry> out;
    for (const auto& d : list) out.emplace_back(d.onboarding_id, d.package, d.do_not_show_again, d.show_count);
    return out;
}

void metaData(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<PlrOnboardingData> list = plrOnboardingParseMetaData(text);
    const std::string written = plrOnboardingMetaDataText(list);
    const std::vector<PlrOnboardingData> back = plrOnboardingParseMetaData(written);
    check(entriesOf(back) == entriesOf(list), "the written list reads back otherwise");
    check(plrOnboardingMetaDataText(back) == written, "a second write gives other bytes");
    if (list.empty()) return;

    tvxfuzz::writeFile(g_meta.string(), data, size);
    plrOnboardingLoadMetaData();
    check(entriesOf(plrOnboardingMetaData()) == entriesOf(list), "the loaded list differs from the file's");
    const PlrOnboardingData& first = list.front();
    plrOnboardingRecordShown(first.onboarding_id, first.package);
    const std::vector<PlrOnboardingData> after = plrOnboardingParseMetaData(tvxfuzz::readFile(g_meta.string()));
    int before = 0;
    for (const auto& d : list)
        if (d.package == first.package && d.onboarding_id == first.onboarding_id) {
            before = d.show_count;
            break;
        }
    bool found = false;
    for (const auto& d : after)
        if (d.package == first.package && d.onboarding_id == first.onboarding_id) {
            check(d.show_count == (before == INT_MAX ? INT_MAX : before + 1), "the show was not counted once");
            found = true;
            break;
        }
    check(found, "the shown entry is not in the file");
    // Entries repeated in the file merge into their first: the same list then changes.
    std::set<std::pair<std::string, std::string>> keys;
    for (const auto& d : after)
        if (!keys.emplace(d.package, d.onboarding_id).second) return;
    check(plrOnboardingSaveMetaData() == 0, "the merge save failed");
    check(entriesOf(plrOnboardingParseMetaData(tvxfuzz::readFile(g_meta.string()))) == entriesOf(after),
          "the merge of the same list changed the file");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string dir = tvxfuzz::startUp("plr-onboarding");
    const std::string conf = dir + "/tarvix.conf";
    tvxfuzz::writeFile(conf, nullptr, 0);
    if (confInit(conf, false, false) != 0) std::abort();
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    g.metadataFolder = fs::path(dir) / "UserData";
    g.imageFolder = fs::path(dir) / "Onboardings";
    fs::create_directories(g.metadataFolder);
    g_meta = g.metadataFolder / "Onboardings.json";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    if (data[0] % 2 == 0)
        package(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    else
        metaData(data + 1, size - 1);
    return 0;
}
