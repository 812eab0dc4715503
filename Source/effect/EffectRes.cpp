// The effect resource files in the shared folder: which copy of a package file
// counts, and loading events, effects and their descriptions into the table.
#include <jansson.h>

#include <exception>
#include <system_error>

#include "effect/EffectPrivate.h"
#include "jup/Jup.h"
#include "xpl/XfileName.h"
#include "xpl/Xlog.h"

namespace fs = std::filesystem;

namespace {

// Turns a package's cfg files into the table of events and their effects. effectResLoadCfg empties
// the table and checks event_data.cfg. effectResLoadEvents then fills it from events.cfg, and
// effects.cfg gives each event its ids, whose desc.cfg files are read last. The package's own
// files are each looked up separately through effectResFindFile, so two files of one package can
// come from different folders. Paths and share data come from g_effect, whose recursive mutex lets
// the loader hold it while the helpers lock it again.
constexpr int kLog = XLOG_MODULE_EFFECT;

// Owns one reference to a parsed document. Values from json_object_get and json_array_get are
// borrowed from it, so they must not outlive this object. A null value is fine, since json_decref
// ignores null.
struct JsonRef {
    json_t* value = nullptr;
    explicit JsonRef(json_t* v) : value(v) {}
    JsonRef(const JsonRef&) = delete;
    JsonRef& operator=(const JsonRef&) = delete;
    ~JsonRef() { json_decref(value); }
};

bool pathExists(const fs::path& path) {
    std::error_code ec;
    // A status that cannot be read counts as missing.
    return fs::exists(path, ec) && !ec;
}

// Names are UTF-8; u8path converts them to the platform's path encoding.
fs::path component(const std::string& name) { return fs::u8path(name); }

// Parses a file; null after a logged error.
json_t* loadJson(const fs::path& path) {
    if (!effectResIsReadable(path, "effectResLoadJson")) return nullptr;
    json_error_t error{};
    json_t* root = json_load_file(path.string().c_str(), 0, &error);
    if (root == nullptr) XLOGFE(kLog, "Parse json failed with [{}]", error.text);
    return root;
}

// Null stands for not found, refused by the share rule, unreadable or unparsable alike; callers
// cannot tell these apart.
json_t* loadJsonUserFirst(const std::string& package, const std::string& file) {
    fs::path base;
    {
        std::lock_guard lock(g_effect.mutex);
        base = g_effect.sharedFolder;
    }
    fs::path path;
    if (effectResFindFile(base, package, file, &path) != 0) return nullptr;
    XLOGFI(kLog, "Try to load json file [{}]", path.string());
    return loadJson(path);
}

// Integers read as JSON integers; every other kind reads as 0.
int32_t readInt(json_t* object, const char* key, int32_t fallback, bool* present) {
    json_t* v = json_object_get(object, key);
    *present = v != nullptr;
    if (v == nullptr) return fallback;
    // A key of the wrong kind overrides the fallback: "FrameInterval": "50" gives 0, while leaving
    // the key out keeps 30.
    return static_cast<int32_t>(json_is_integer(v) ? json_integer_value(v) : 0);
}

void logIndex(size_t index, const char* key, bool present, const std::string& value) {
    if (present)
        XLOGFD(kLog, "index {}, {} = {}\n", index, key, value);
    else
        XLOGFD(kLog, "{} not defined for effect at index {}\n", key, index);
}

// The current value of *out serves as the fallback, so a missing key leaves the struct's initial
// value in place.
void readIntLogged(json_t* object, const char* key, size_t index, int32_t* out) {
    bool present = false;
    *out = readInt(object, key, *out, &present);
    logIndex(index, key, present, std::to_string(*out));
}

// Strings of another kind count as absent.
void readStringLogged(json_t* object, const char* key, size_t index, std::string* out) {
    json_t* v = json_object_get(object, key);
    const bool present = json_is_string(v);
    if (present) *out = std::string(json_string_value(v), json_string_length(v));
    logIndex(index, key, present, *out);
}

// Accepts plain strings and objects with an "Id", even mixed: ["a", {"Id": "b"}, 5, ""] gives a
// and b. Order and duplicates are kept; a missing or non-array list gives no ids.
std::vector<std::string> readIds(json_t* object, const char* key) {
    std::vector<std::string> ids;
    json_t* list = json_object_get(object, key);
    if (!json_is_array(list)) return ids;
    for (size_t i = 0; i < json_array_size(list); ++i) {
        json_t* entry = json_array_get(list, i);
        if (json_is_object(entry)) entry = json_object_get(entry, "Id");
        if (!json_is_string(entry) || json_string_length(entry) == 0) continue;
        ids.emplace_back(json_string_value(entry), json_string_length(entry));
    }
    return ids;
}

int loadEvent(json_t* item, size_t index, EffectEvent& event) {
    if (!json_is_object(item)) return 22;
    readIntLogged(item, "Enabled", index, &event.enabled);
    readStringLogged(item, "Name", index, &event.name);
    readStringLogged(item, "Tip", index, &event.tip);
    json_t* cond = json_object_get(item, "EnableCondition");
    // A missing, empty or non-string condition leaves enableCondition null, as does one that fails
    // to parse. Only the log separates some of these cases.
    if (cond == nullptr) {
        XLOGFD(kLog, "EnableCondition not defined for effect at index {}\n", index);
    } else if (json_is_string(cond) && json_string_length(cond) > 0) {
        // One snapshot supplies both create and destroy, so a tree is freed by the call installed
        // along with its parser, even if other calls are installed later.
        const EffectConditionCalls calls = effectConditionCalls();
        if (calls.create == nullptr) {
            XLOGFE(kLog, "[{}] no condition parser: event [{}] never matches", "effectResLoadEvent", event.name);
        } else if (void* tree = calls.create(json_string_value(cond))) {
            event.enableCondition = std::make_unique<EffectCondition>();
            event.enableCondition->tree = tree;
            event.enableCondition->destroy = calls.destroy;
        } else {
            XLOGFW(kLog, "[{}] condition of event [{}] does not parse", "effectResLoadEvent", event.name);
        }
    }
    readIntLogged(item, "TakeScreenshot", index, &event.takeScreenshot);
    return 0;
}

// Without a "Description" object the defaults of EffectDesc stay. The index 0 passed below only
// appears in log lines.
void readDescription(json_t* root, EffectDesc& desc) {
    json_t* d = json_object_get(root, "Description");
    if (!json_is_object(d)) return;
    readStringLogged(d, "Name", 0, &desc.name);
    readIntLogged(d, "FrameInterval", 0, &desc.frameInterval);
    readIntLogged(d, "LoopCount", 0, &desc.loopCount);
    readIntLogged(d, "ImageX", 0, &desc.imageX);
    readIntLogged(d, "ImageY", 0, &desc.imageY);
    readIntLogged(d, "ImageWidth", 0, &desc.imageWidth);
    readIntLogged(d, "ImageHeight", 0, &desc.imageHeight);
}

// The event's name is its key in effects.cfg. Without an object there, the event stays in the
// table with no effects.
int loadEffectForEvent(EffectEvent& event, json_t* document, const std::string& package) {
    json_t* entry = json_object_get(document, event.name.c_str());
    if (!json_is_object(entry)) return 22;
    event.active = readIds(entry, "Active");
    event.candidate = readIds(entry, "Candidate");
    // Only candidates get descriptions, so an id listed just under "Active" has no entry in
    // effects. Candidates whose resource folder is missing stay in the list too, so a lookup by id
    // can fail.
    for (const std::string& id : event.candidate) effectResLoadEffectByID(event.effects, package, id);
    XLOGFI(kLog, "[{}] Found [{}] effects for [{}], [{}] exist, [{}] actived!", "effectResLoadEffectForEvent",
           event.candidate.size(), event.name, event.effects.size(), event.active.size());
    return 0;
}

}  // namespace

bool effectResIsReadable(const fs::path& path, const char* operation) {
    std::error_code ec;
    // The status follows symbolic links, so a link to a regular file passes.
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::is_regular_file(status)) {
        XLOGFE(kLog, "[{}] {} is not a regular file", operation, path.string());
        return false;
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    // A file of exactly 4194304 bytes still passes. A size that cannot be read is refused here too
    // and logged as 0 bytes.
    if (ec || size > EFFECT_MAX_FILE_SIZE) {
        XLOGFE(kLog, "[{}] {} is too large ({} bytes)", operation, path.string(), ec ? 0 : size);
        return false;
    }
    return true;
}

// Tries the share folder, the user's folder, Effects/UserFiles and then Effects; the first
// existing copy wins. Use *found only after a 0, because a failed search can leave the last path
// tried in it.
int effectResFindFile(const fs::path& base, const std::string& package, const std::string& file, fs::path* found) {
    if (base.empty()) return 2;  // before start-up: no shared folder yet
    if (!xfileIsPlainName(package)) {
        XLOGFE(kLog, "[{}] package \"{}\" is not a plain name", "effectResFindFile", package);
        return 2;
    }
    const fs::path p = component(package);
    std::string klid;
    std::string sharePackage;
    {
        // Both values are copied under one lock so that they belong together; the disk is then
        // checked without this lock.
        std::lock_guard lock(g_effect.mutex);
        klid = g_effect.klid;
        sharePackage = g_effect.sharePackage;
    }
    if (!klid.empty() && package == sharePackage) {
        bool inShare = false;
        if (xfileIsPlainName(klid)) {
            *found = base / "Share" / component(klid) / "Effects" / p / file;
            inShare = pathExists(*found);
        } else {
            XLOGFE(kLog, "[{}] klid \"{}\" is not a plain name", "effectResFindFile", klid);
        }
        if (inShare) return 0;
        // For the shared package only events.cfg may fall back to the ordinary folders. A missing
        // effects.cfg gives -1 even if Effects/UserFiles has one, so local effects do not mix into
        // the share.
        if (file != "events.cfg") return -1;
    }
    const std::string hash = jupUserGetIdHash();
    // A hash that is no plain name only takes this folder out of the search.
    if (xfileIsPlainName(hash)) {
        *found = base / "KlUsers" / component(hash) / "Effects" / p / file;
        if (pathExists(*found)) return 0;
    }
    *found = base / "Effects" / "UserFiles" / p / file;
    if (pathExists(*found)) return 0;
    *found = base / "Effects" / p / file;
    return pathExists(*found) ? 0 : 2;
}

// Effects are on by default: only a literal false under "Enabled" turns them off. A missing or
// unparsable file, 0 or "false" leaves them on.
bool effectResIsEnabled(const std::string& package) {
    JsonRef data(loadJsonUserFirst(package, "event_data.cfg"));
    return !json_is_object(data.value) || !json_is_false(json_object_get(data.value, "Enabled"));
}

int effectResLoadCfg(const std::string& package) {
    std::lock_guard lock(g_effect.mutex);
    // The pointer refers to an event owned by the table, so it is reset before clear() frees that
    // event.
    g_effect.playing = nullptr;
    g_effect.events.clear();
    if (!effectResIsEnabled(package)) {
        XLOGFI(kLog, "Effect for [{}] disabled!", package);
        // A disabled package also returns 0, so 0 does not mean that the table has events.
        return 0;
    }
    return effectResLoadEvents(package, g_effect.events);
}

// Returns 22 for an unusable document and 2 without an "Events" array. Entries already in the
// table stay and win over new ones of the same name.
int effectResLoadEvents(const std::string& package, EffectEventTable& table) {
    JsonRef doc(loadJsonUserFirst(package, "events.cfg"));
    if (!json_is_object(doc.value)) {
        XLOGFE(kLog, "[{}] [{}] for [{}] not usable!", "effectResLoadEvents", "events.cfg", package);
        return 22;
    }
    json_t* events = json_object_get(doc.value, "Events");
    if (!json_is_array(events)) {
        XLOGFW(kLog, "[{}] Array [{}] not found!", "effectResLoadEvents", "Events");
        return 2;
    }
    for (size_t i = 0; i < json_array_size(events); ++i) {
        auto event = std::make_unique<EffectEvent>();
        if (loadEvent(json_array_get(events, i), i, *event) != 0) continue;
        // The first event with a name stays.
        if (table.count(event->name) != 0) continue;
        // The name is copied, not moved out, because loadEffectForEvent later uses the event's own
        // name as its key.
        std::string name = event->name;
        table.emplace(std::move(name), std::move(event));
    }
    XLOGFI(kLog, "[{}] Found [{}] events!", "effectResLoadEvents", table.size());
    // Runs once the table is complete. Its result is ignored: without a usable effects.cfg the
    // events remain, just without effects.
    effectResLoadEffects(table, package);
    return 0;
}

int effectResLoadEffects(EffectEventTable& table, const std::string& package) {
    JsonRef doc(loadJsonUserFirst(package, "effects.cfg"));
    if (!json_is_object(doc.value)) {
        XLOGFE(kLog, "[{}] [{}] for [{}] not usable!", "effectResLoadEffects", "effects.cfg", package);
        return 22;
    }
    for (auto& [name, event] : table) {
        XLOGFD(kLog, "[{}] Try load effects for event [{}]", "effectResLoadEffects", name);
        loadEffectForEvent(*event, doc.value, package);
    }
    return 0;
}

// Returns 0 when the effect is in the map, new or from before, and 2 when the id is refused or has
// no resource folder. A missing desc.cfg is no failure: the effect is added with default values.
int effectResLoadEffectByID(std::unordered_map<std::string, std::unique_ptr<EffectDesc>>& effects,
                            const std::string& package, const std::string& id) {
    if (!xfileIsPlainName(id) || !xfileIsPlainName(package)) {
        XLOGFE(kLog, "[{}] effect id \"{}\" is not a plain name", "effectResLoadEffectByID", id);
        return 2;
    }
    const fs::path effectsFolder = g_effect.effectsFolder;
    const fs::path i = component(id);
    const fs::path p = component(package);
    bool builtIn = true;
    // The built-in folder is tried first, so an id present in both places counts as built-in,
    // whichever desc.cfg is used below.
    fs::path folder = effectsFolder / "Resources" / i;
    if (!pathExists(folder)) {
        builtIn = false;
        folder = effectsFolder / "UserFiles" / "Resources" / i;
        if (!pathExists(folder)) return 2;
    }
    if (effects.count(id) != 0) return 0;
    auto desc = std::make_unique<EffectDesc>();
    desc->id = id;
    desc->builtIn = builtIn;
    // From most to least specific: the user's files for this package, the package's own, then the
    // resource folder. Files are not merged; one description is used whole.
    const fs::path candidates[] = {effectsFolder / "UserFiles" / p / "Resources" / i / "desc.cfg",
                                   effectsFolder / p / "Resources" / i / "desc.cfg", folder / "desc.cfg"};
    for (const fs::path& path : candidates) {
        if (!pathExists(path)) continue;
        JsonRef root(loadJson(path));
        // An unparsable file passes the turn to the next candidate. One that parses ends the
        // search even if it is an array, which leaves the defaults.
        if (root.value == nullptr) continue;
        if (json_is_object(root.value)) readDescription(root.value, *desc);
        break;
    }
    effects.emplace(id, std::move(desc));
    return 0;
}

// Asking uses up the answer: the kl_init marker is deleted, so the next call returns false unless
// the marker is back.
bool effectIsAppFirstLaunch(const std::string& package) {
    if (!xfileIsPlainName(package)) return false;
    fs::path marker;
    {
        std::lock_guard lock(g_effect.mutex);
        marker = g_effect.effectsFolder / "UserFiles" / component(package) / "kl_init";
    }
    if (!pathExists(marker)) return false;
    std::error_code ec;
    // remove() returns false without an error when the file has already gone. Either way the call
    // still reports a first launch, and a marker that could not be deleted makes the next call do
    // so again.
    if (!fs::remove(marker, ec) || ec)
        XLOGFE(kLog, "Failed to delete file {}. Err = {}", marker.string(), ec ? ec.message() : "not removed");
    return true;
}
