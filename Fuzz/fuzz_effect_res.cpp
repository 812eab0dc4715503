// The effect resource files on arbitrary bytes: the input up to its first NUL is
// events.cfg, the rest effects.cfg. Loading must never crash, and every loaded
// event must keep its name as its key and only ids of its Candidate list.
// (Playing goes to the guest calls and is not fuzzed here.)
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "effect/EffectPrivate.h"

namespace fs = std::filesystem;

namespace {

const char* const kPkg = "com.fuzz.game";

void* create(const std::string& text) { return new std::string(text); }
bool evaluate(const void* condition, const EffectTags& tags) {
    return tags.count(*static_cast<const std::string*>(condition)) != 0;
}
void destroy(void* condition) { delete static_cast<std::string*>(condition); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const fs::path shared = fs::path(tvxfuzz::startUp("effect_res")) / "SharedFolder";
    fs::create_directories(shared / "Effects" / kPkg);
    fs::create_directories(shared / "Effects" / "Resources" / "fx");
    g_effect.sharedFolder = shared;
    g_effect.effectsFolder = shared / "Effects";
    effectSetConditionCalls({create, evaluate, destroy});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t split = 0;
    while (split < size && data[split] != 0) ++split;
    const fs::path folder = g_effect.effectsFolder / kPkg;
    tvxfuzz::writeFile((folder / "events.cfg").string(), data, split);
    const size_t rest = split < size ? split + 1 : size;
    tvxfuzz::writeFile((folder / "effects.cfg").string(), data + rest, size - rest);
    std::lock_guard lock(g_effect.mutex);
    effectResLoadCfg(kPkg);
    for (const auto& [name, event] : g_effect.events) {
        if (name != event->name) std::abort();
        for (const auto& [id, desc] : event->effects) {
            bool listed = false;
            for (const std::string& c : event->candidate) listed = listed || c == id;
            if (!listed || desc->id != id) std::abort();
        }
    }
    return 0;
}
