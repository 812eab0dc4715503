/*
 * Takes the place of the functions the key-map module calls by defining them under their own
 * names, while the cloud request is caught through a hook that reset() installs. What the module
 * passes in goes into one static record, and some answers come from fields the test fills
 * beforehand. Because that record lives as long as the process, reset() has to run before a test
 * relies on it or on the hook.
 */
#include "KmmFakes.h"

#include <boost/json/parse.hpp>

#include <algorithm>

#include "appc/Appc.h"
#include "effect/Effect.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"

namespace kmmtest {

Record& record() {
    static Record r;
    return r;
}

namespace {

int getPackageCfg(int parserVersion, const std::string& package, int64_t knownTime,
                  std::function<void(int, const QByteArray&)> callback) {
    record().calls.push_back("cldGetPackageCfgAsync");
    // The callback is stored and not called, so no cloud answer arrives until the test invokes
    // reply itself.
    record().fetches.push_back({package, parserVersion, knownTime, std::move(callback)});
    return 0;
}

}  // namespace

void reset() {
    // Assigning a new Record also brings back the defaults, such as detectionEnabled being true.
    record() = Record();
    kmmHooks().getPackageCfg = getPackageCfg;
}

namespace {

bool contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

class FakeAppc : public AppcInstance {
public:
    int getUserApp(const std::string& package, AppcAppInfo& out) override {
        if (!contains(record().installedUserApps, package)) return -1;
        out.package = package;
        return 0;
    }
};

}  // namespace

}  // namespace kmmtest

using kmmtest::record;

void imapSetSkillData(const std::unordered_map<std::string, std::vector<double>>& skillData) {
    record().calls.push_back("imapSetSkillData");
    record().skillData.push_back(skillData);
}

void imapSetControls(const std::vector<ImapControl*>& controls, const std::string& package) {
    record().calls.push_back("imapSetControls");
    // Only the pointers are kept. A test may compare them at any time, but may read through them
    // only while the key map owning the controls is alive.
    record().controls.push_back({controls, package});
}

// This goes into its own list and not into calls, so tests comparing the whole call order do not
// see it.
void imapSetKeyMappingState(bool on) { kmmtest::record().keyMappingStates.push_back(on); }

bool imapIsImageDetectionEnabled() { return record().detectionEnabled; }

bool imapIsPositionExprTag(const std::string& name) { return kmmtest::contains(record().positionTags, name); }

void imapRegisterImageId(const ImgdTrackedImageInfo& image) { record().registeredIds.push_back(image.imageId); }

void imapSetTags(const std::unordered_set<std::string>&, const std::string&) {}

void imgdUpdateTrackedImageInfo(const std::vector<ImgdTrackedImageInfo*>& images, const std::string& package,
                                ImgdFoundCallback, int key) {
    record().calls.push_back("imgdUpdateTrackedImageInfo");
    // Ids and locate flags are copied during the call because the images belong to the module and
    // may change or go away before the test looks.
    kmmtest::ImagesCall call{images, {}, {}, package, key};
    for (ImgdTrackedImageInfo* i : images) {
        call.ids.push_back(i->imageId);
        call.locate.push_back(i->locate);
    }
    record().images.push_back(std::move(call));
}

boost::json::value effectResLoadImages(const std::string&) {
    // An empty document becomes a JSON null, and text that is not JSON makes parse throw.
    if (record().effectDocument.empty()) return nullptr;
    return boost::json::parse(record().effectDocument);
}

AppcInstance* appcGetInstance() {
    static kmmtest::FakeAppc appc;
    return &appc;
}
