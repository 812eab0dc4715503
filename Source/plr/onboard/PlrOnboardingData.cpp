// The onboarding records: the boot-time section's parse with its version filter,
// the metadata file shared by every instance, and the image downloads.
#include <QByteArray>

#include <boost/json.hpp>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>
#include <unordered_set>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "csm/Csm.h"
#include "ipc/Ipc.h"
#include "plr/PlrGui.h"
#include "plr/client/PlrClient.h"
#include "plr/onboard/PlrOnboardingInt.h"
#include "utl/Utl.h"
#include "utl/UtlDirs.h"
#include "utl/UtlWin.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;
namespace json = boost::json;

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr const char* kMetaFile = "Onboardings.json";

// A key that is missing or of the wrong type; the text names it.
class BadKey : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The reference points into v, so the value passed in has to outlive its use. The parsers below
// take the package element by reference and hand its parts down this way, without copying the
// JSON.
const json::object& asObject(const json::value& v, const char* what) {
    if (!v.is_object()) throw BadKey(std::string(what) + " is not an object");
    return v.get_object();
}

// With required set, the result is never null: a missing key throws instead. Callers that pass
// true can dereference the pointer at once, while the others must test it before falling back.
const json::value* member(const json::object& o, const char* key, bool required) {
    const json::value* v = o.if_contains(key);
    if (!v && required) throw BadKey(std::string("missing \"") + key + "\"");
    return v;
}

// Declared noreturn so that a getter may end in a call to it without a return statement, as
// getInteger does.
[[noreturn]] void wrongType(const char* key, const char* type) {
    throw BadKey(std::string("\"") + key + "\" is not " + type);
}

// A null fallback makes the key required. A fallback covers only a missing key: one that is
// present with another type, JSON null included, still throws.
std::string getString(const json::object& o, const char* key, const char* fallback = nullptr) {
    const json::value* v = member(o, key, fallback == nullptr);
    if (!v) return fallback;
    if (!v->is_string()) wrongType(key, "a string");
    return std::string(v->get_string());
}

bool getBool(const json::object& o, const char* key, std::optional<bool> fallback = std::nullopt) {
    // Tests whether a fallback was given, not its value, so a fallback of false still makes the
    // key optional.
    const json::value* v = member(o, key, !fallback);
    if (!v) return *fallback;
    if (!v->is_bool()) wrongType(key, "a bool");
    return v->get_bool();
}

// A JSON integer: a number written without fraction or exponent.
int64_t getInteger(const json::object& o, const char* key, std::optional<int64_t> fallback = std::nullopt) {
    const json::value* v = member(o, key, !fallback);
    if (!v) return *fallback;
    if (v->is_int64()) return v->get_int64();
    // Boost.JSON's parser stores a number as uint64 only when it is too large for int64, so this
    // branch refuses it for its size: 9223372036854775808 ends here.
    if (v->is_uint64()) wrongType(key, "a 64-bit integer");
    wrongType(key, "an integer");
}

int getInt(const json::object& o, const char* key, std::optional<int64_t> fallback = std::nullopt) {
    const int64_t n = getInteger(o, key, fallback);
    // The range is checked before the cast, so 2147483648 is refused rather than wrapped to a
    // negative number. A fallback passes through the same check.
    if (n < INT32_MIN || n > INT32_MAX) wrongType(key, "a 32-bit integer");
    return static_cast<int>(n);
}

const json::array& getArray(const json::object& o, const char* key) {
    const json::value* v = member(o, key, true);
    if (!v->is_array()) wrongType(key, "an array");
    return v->get_array();
}

// Reals only: an element written as an integer is refused.
std::vector<float> getReals(const json::object& o, const char* key) {
    std::vector<float> out;
    for (const json::value& e : getArray(o, key)) {
        // A double check alone decides: 1.0 is taken and 1 throws. One bad element discards the
        // whole array, and no length is checked here.
        if (!e.is_double()) wrongType(key, "an array of reals");
        out.push_back(static_cast<float>(e.get_double()));
    }
    return out;
}

std::vector<std::string> getStrings(const json::object& o, const char* key) {
    std::vector<std::string> out;
    for (const json::value& e : getArray(o, key)) {
        if (!e.is_string()) wrongType(key, "an array of strings");
        out.emplace_back(e.get_string());
    }
    return out;
}

// Returns an empty string for blank or empty input, which parseDouble then refuses. The trimming
// is needed because from_chars does not skip blanks by itself.
std::string trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(first, last - first + 1));
}

double parseDouble(const std::string& text, const char* key) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed, so "12px" fails on ptr != end. from_chars also reads "inf"
    // and "nan" as valid doubles, which is why the finite test is there. Parsing this way ignores
    // the process locale: the decimal sign is a point, whatever the user's settings.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        throw BadKey(std::string("\"") + key + "\" holds no number pair");
    return value;
}

// "x, y": two decimal numbers, blanks around each.
std::pair<double, double> getPair(const json::object& o, const char* key) {
    const std::string text = getString(o, key);
    const auto comma = text.find(',');
    // Exactly one comma is allowed. "12.5, 40" splits at index 4 into 12.5 and 40, while "12.5"
    // and "1,2,3" both throw. A decimal comma would therefore be refused rather than misread.
    if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos)
        throw BadKey(std::string("\"") + key + "\" holds no number pair");
    return {parseDouble(trim(std::string_view(text).substr(0, comma)), key),
            parseDouble(trim(std::string_view(text).substr(comma + 1)), key)};
}

// Reads hexadecimal with or without a 0x prefix: "0x1A2B" and "1A2B" both give 6699. More than 32
// bits, a sign or trailing characters throw.
uint32_t parseCrc(const std::string& text) {
    std::string_view digits(text);
    // from_chars does not accept the prefix in base 16, so it is cut first. A bare "0x" is too
    // short for the cut; parsing then stops at the x and the text is refused.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) digits.remove_prefix(2);
    uint32_t crc = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), crc, 16);
    if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size())
        throw BadKey("\"TextureCRC\" is not hexadecimal");
    return crc;
}

ImgdTrackedImageInfo parseSmartImage(const json::value& v) {
    const json::object& o = asObject(v, "a smart image");
    ImgdTrackedImageInfo info;
    info.imageId = getString(o, "ImageId");
    info.imageType = getString(o, "ImageType");
    info.textureCrc = parseCrc(getString(o, "TextureCRC"));
    info.textureIndex = getInt(o, "TextureIndex");
    info.vertexIndex = getInt(o, "VertexIndex");
    info.textureCoord = getReals(o, "TextureCoord");
    info.vertexRect = getReals(o, "VertexRect");
    info.detectColor = getBool(o, "DetectColor", false);
    // The number is read as a signed 32-bit integer and its bits are kept: -1 becomes 0xFFFFFFFF,
    // while the same value written as 4294967295 is out of range and throws.
    info.matchColor = static_cast<uint32_t>(getInt(o, "MatchColor", 0));
    return info;
}

// Keys read without a fallback are required, and the first bad one throws out of the whole
// onboarding. Only max_session_count (1) and orientation ("*") may be left out here.
PlrOnboardingTrigger parseTrigger(const json::value& v) {
    const json::object& o = asObject(v, "\"trigger_data\"");
    PlrOnboardingTrigger t;
    t.enable_condition = getString(o, "enable_condition");
    t.start_day_from_app_install = getInt(o, "start_day_from_app_install");
    t.end_day_from_app_install = getInt(o, "end_day_from_app_install");
    t.max_show_count = getInt(o, "max_show_count");
    t.max_session_count = getInt(o, "max_session_count", 1);
    t.from_product_version = getString(o, "from_product_version");
    t.to_product_version = getString(o, "to_product_version");
    t.orientation = getString(o, "orientation", "*");
    const std::string gamepad = getString(o, "gamepad_connected");
    // The key must be present as a string, but its text is not validated: anything other than
    // exactly "true" or "false" means Any.
    t.gamepad = gamepad == "true" ? Connected : gamepad == "false" ? NotConnected : Any;
    for (const json::value& e : getArray(o, "smart_images")) t.smartImages.push_back(parseSmartImage(e));
    // The temporary vector lives until the loop ends, so its strings can be moved out. The
    // destination is a set, and repeated entries collapse into one.
    for (std::string& s : getStrings(o, "scheme_rules")) t.schemeRules.insert(std::move(s));
    for (std::string& s : getStrings(o, "country")) t.countries.insert(std::move(s));
    return t;
}

PlrOnboardingButton parseButton(const json::value& v) {
    const json::object& o = asObject(v, "a button");
    PlrOnboardingButton b;
    // Both halves of the pair are parsed before the assignment, so a malformed text throws without
    // leaving one coordinate set.
    std::tie(b.topLeftX, b.topLeftY) = getPair(o, "location_top_left");
    std::tie(b.bottomRightX, b.bottomRightY) = getPair(o, "location_bottom_right");
    for (const json::value& e : getArray(o, "actions")) {
        const json::object& a = asObject(e, "an action");
        b.actions.push_back({getString(a, "action"), getString(a, "action_data")});
    }
    return b;
}

PlrOnboardingImage parseImage(const json::value& v) {
    const json::object& o = asObject(v, "an image");
    PlrOnboardingImage img;
    img.img_idx = getInteger(o, "img_idx");
    img.do_not_show_again = getBool(o, "do_not_show_again");
    img.show_close_button = getBool(o, "show_close_button");
    img.close_button_timer = getInt(o, "close_button_timer");
    img.horizontal_alignment = getString(o, "horizontal_alignment");
    img.vertical_alignment = getString(o, "vertical_alignment");
    img.fill_type = getString(o, "fill_type");
    img.band_transparency = getString(o, "band_transparency");
    const json::value* urls = member(o, "img_url", true);
    // Keyed by locale; plrOnboardingDownloadImages later looks up the configured locale by exact
    // match. An empty object passes here and simply yields no image to download.
    for (const auto& [locale, url] : asObject(*urls, "\"img_url\"")) {
        if (!url.is_string()) wrongType("img_url", "an object of strings");
        img.imageUrls[std::string(locale)] = std::string(url.get_string());
    }
    std::tie(img.closeButtonX, img.closeButtonY) = getPair(o, "close_button_location");
    for (const json::value& e : getArray(o, "buttons")) img.buttons.push_back(parseButton(e));
    return img;
}

// Builds one record or throws. plrOnboardingParsePackage catches the exception and drops only this
// onboarding, so a half-filled record never reaches the package.
std::shared_ptr<PlrOnboarding> parseOnboarding(const json::value& v) {
    const json::object& o = asObject(v, "an onboarding");
    auto ob = std::make_shared<PlrOnboarding>();
    ob->onboarding_id = getString(o, "onboarding_id");
    ob->show_multiple_instances = getBool(o, "show_multiple_instances");
    ob->launch_delay_seconds = getInt(o, "launch_delay_seconds", 2);
    const json::object& rule = asObject(*member(o, "app_version_rule", true), "\"app_version_rule\"");
    ob->app_version_rule.version = getString(rule, "version");
    const std::string kind = getString(rule, "rule");
    // Only the two exact spellings are recognised; any other text is taken as LessThan and raises
    // no error.
    ob->app_version_rule.rule = kind == "EqualTo" ? EqualTo : kind == "GreaterOrEqualTo" ? GreaterOrEqualTo : LessThan;
    ob->trigger = parseTrigger(*member(o, "trigger_data", true));
    for (const json::value& e : getArray(o, "images")) ob->images.push_back(parseImage(e));
    return ob;
}

// Both ends are inclusive, and an empty bound on either side excludes the onboarding instead of
// leaving that side open. With the range "5.9" to "5.20", version "5.10" passes because components
// compare as numbers.
bool inVersionRange(const PlrOnboarding& ob, const std::string& version) {
    const PlrOnboardingTrigger& t = ob.trigger;
    return !t.from_product_version.empty() && !t.to_product_version.empty() &&
           plrOnboardingCompareVersions(t.from_product_version, version) <= 0 &&
           plrOnboardingCompareVersions(t.to_product_version, version) >= 0;
}

// Without an app cache, only launcher packages count. Packages turned down here get their images
// later, through plrOnboardingOnAppInstalled.
bool installedOrLauncher(const std::string& package) {
    AppcAppInfo app;
    AppcInstance* cache = appcGetInstance();
    return utlIsLauncherPackage(package) || (cache && cache->getUserApp(package, app) == 0);
}

fs::path metaPath() { return plrOnboardingGlobal().metadataFolder / kMetaFile; }

// The file's list, or nothing when the file cannot be read.
std::optional<std::vector<PlrOnboardingData>> readMetaFile() {
    std::ifstream in(metaPath(), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return plrOnboardingParseMetaData(text.str());
}

// Replaces the entries with new objects instead of editing the old ones, so a holder of an earlier
// shared pointer keeps the earlier values. Callers hold g.lock.
void setMetaList(PlrOnboardingGlobal& g, const std::vector<PlrOnboardingData>& list) {
    g.metadata.clear();
    for (const PlrOnboardingData& d : list) g.metadata.push_back(std::make_shared<PlrOnboardingData>(d));
}

std::vector<PlrOnboardingData> metaList(const PlrOnboardingGlobal& g) {
    std::vector<PlrOnboardingData> list;
    for (const auto& d : g.metadata) list.push_back(*d);
    return list;
}

// Finds the entry by package and id together, or appends one with count 0 and the flag off. The
// reference is valid only until the list grows again, so callers finish with it before the next
// call.
PlrOnboardingData& entryOf(std::vector<PlrOnboardingData>& list, const std::string& package, const std::string& id) {
    for (PlrOnboardingData& d : list)
        if (d.package == package && d.onboarding_id == id) return d;
    list.push_back({id, package, false, 0});
    return list.back();
}

// Runs on its own thread and takes none of the module's locks. An instance whose client cannot be
// initialised is skipped, and the rest are still told.
void tellOtherInstances() {
    for (const auto& [instance, state] : csmGetInstanceStates()) {
        IpcClient client;
        if (client.ipcClientInit(utlGetObjectName("plr_" + instance)) == 0) plrOnboardingOnDataChangedRpc(&client);
    }
}

// The file as it stands now, changed by `change`, written back whole; all of it under
// the module lock and the cross-instance mutex, so that two players' changes both stay.
// The other players hear of it once the file is in place.
int changeMetaData(const std::function<void(std::vector<PlrOnboardingData>&)>& change) {
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    // g.lock is taken first and the cross-instance mutex second; keep that order in new code, or
    // two threads could block each other. Several callers already hold g.lock here, so it must be
    // a lock that one thread can take repeatedly.
    std::unique_lock lock(g.lock);
    // The shared mutex is created on first use. If that fails, nothing has been read or changed,
    // the flag stays false and the next call tries again.
    if (!g.metadataMutexReady) {
        if (g.metadataMutex.init(utlGetGlobalObjectName("plr_onboarding_metadata")) != 0) return -1;
        g.metadataMutexReady = true;
    }
    std::lock_guard shared(g.metadataMutex);
    // Read again inside the mutex because another player may have written since the last load. The
    // list in memory stands in only when the file cannot be opened.
    std::vector<PlrOnboardingData> list = readMetaFile().value_or(metaList(g));
    change(list);
    std::error_code ec;
    // The whole path: a fresh data folder has no "Engine" yet.
    if (!fs::exists(g.metadataFolder, ec)) fs::create_directories(g.metadataFolder, ec);
    const std::string text = plrOnboardingMetaDataText(list);
    // Replaces the file in one step, so the change starts from a complete text. On failure the
    // function returns before the list in memory is touched, and memory does not run ahead of the
    // file.
    const int rc = xfileReplace(utlPathToUtf8(metaPath()), text.data(), text.size());
    if (rc != 0) {
        XLOGFW(kLogModule, "{}: Failed to commit changes to file", "plrOnboardingSaveMetaData");
        return -1;
    }
    setMetaList(g, list);
    try {
        // The IPC calls go to a separate thread so that a slow instance does not keep both locks
        // held. By now the save has succeeded, so a thread that cannot start is only logged and
        // the result stays 0.
        std::thread([] { tellOtherInstances(); }).detach();
    } catch (const std::system_error& e) {
        XLOGFW(kLogModule, "{}: the other instances are not told: {}", __func__, e.what());
    }
    return 0;
}

// The JSON text of one string, as Qt's writer escapes it.
void appendJsonString(std::string& out, const std::string& s) {
    out += '"';
    // Unsigned matters: with a signed char, UTF-8 bytes from 0x80 up would be negative, pass the c
    // < 0x20 test and be escaped as control characters. As it is, they are copied unchanged.
    for (const unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}
}  // namespace

PlrOnboardingGlobal& plrOnboardingGlobal() {
    static PlrOnboardingGlobal* g = new PlrOnboardingGlobal;  // never freed: detached threads use it to the end
    return *g;
}

std::shared_ptr<PlrOnboarding> PlrPackageOnboardings::current() const {
    // The index is loaded once, so the value that was range-checked is the one used, even if
    // another thread changes it meanwhile. A negative index means no current onboarding.
    const int index = currentIndex.load();
    if (index < 0 || index >= static_cast<int>(onboardings.size())) return nullptr;
    return onboardings[index];
}

// Counts background work for plrOnboardingWaitIdle. Call it before the thread starts, not inside
// it; otherwise a waiter could see zero while work is about to begin. Each call needs one
// plrOnboardingBusyEnd.
void plrOnboardingBusyBegin() {
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    std::lock_guard lock(g.idleMutex);
    ++g.busy;
}

void plrOnboardingBusyEnd() {
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    std::lock_guard lock(g.idleMutex);
    if (--g.busy == 0) g.idleChanged.notify_all();
}

// Returns true at once when nothing is running and false if work remains at the timeout. The
// predicate is rechecked after each wake-up, so a spurious one does not end the wait. It uses
// idleMutex, not g.lock, which leaves the workers free to take g.lock.
bool plrOnboardingWaitIdle(std::chrono::milliseconds timeout) {
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    std::unique_lock lock(g.idleMutex);
    return g.idleChanged.wait_for(lock, timeout, [&] { return g.busy == 0; });
}

// Has to run before metadata is read or images are downloaded, since both build their paths from
// these folders. Images are kept per instance, while the UserData folder is common to all of them,
// hence the cross-instance mutex for its file.
void plrOnboardingInit(const std::string& instanceName) {
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    std::lock_guard lock(g.lock);
    g.instanceName = instanceName;
    g.imageFolder = utlDataDir() / "Engine" / instanceName / "Onboardings";
    g.metadataFolder = utlDataDir() / "Engine" / "UserData";
}

const std::string& plrOnboardingProductVersion() {
    static const std::string version = TVX_PRODUCT_VERSION;
    return version;
}

int plrOnboardingCompareVersions(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    // Digits only by convention: any other character still counts as (c - '0'), wrapping as 32 bits.
    auto component = [](const std::string& s, size_t& pos) {
        uint32_t value = 0;
        for (; pos < s.size() && s[pos] != '.'; ++pos)
            value = value * 10u + static_cast<uint32_t>(static_cast<int>(s[pos]) - '0');
        return static_cast<int32_t>(value);
    };
    while (i < a.size() || j < b.size()) {
        const int32_t x = component(a, i);
        const int32_t y = component(b, j);
        if (x > y) return 1;
        if (x < y) return -1;
        // Steps over the dot. The shorter text's position may run past its end; component then
        // reads nothing and returns 0.
        ++i;
        ++j;
    }
    return 0;
}

std::shared_ptr<PlrPackageOnboardings> plrOnboardingParsePackage(const json::value& element,
                                                                 const std::string& productVersion) {
    auto record = std::make_shared<PlrPackageOnboardings>();
    const json::array* list = nullptr;
    try {
        const json::object& o = asObject(element, "the package element");
        record->package_name = getString(o, "package_name");
        record->do_not_show_onboardings = getBool(o, "do_not_show_onboardings");
        record->order = getString(o, "order_behaviour") == "circular" ? Circular : Sequential;
        // Points into element, which the caller keeps alive; it is non-null whenever the try block
        // completes.
        list = &getArray(o, "onboardings");
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "{} : Failed to parse package onboardings : err {}", "PlrPackageOnboardings", e.what());
        XLOGE(kLogModule, "EXCEPTION: %s:%d %s()", __FILE__, __LINE__, __func__);
        return nullptr;
    }
    // Each onboarding is parsed in its own try block, so one malformed entry costs only itself.
    // The version filter comes after parsing, and a package left with no entries gives a null
    // result like a malformed one.
    for (const json::value& v : *list) {
        std::shared_ptr<PlrOnboarding> ob;
        try {
            ob = parseOnboarding(v);
        } catch (const std::exception& e) {
            const char* text = e.what();
            XLOGFE(kLogModule, "Failed to parse onboarding for pkg {}: {}", record->package_name,
                   text && *text ? text : "Unknown exception");
            continue;
        }
        if (inVersionRange(*ob, productVersion)) record->onboardings.push_back(std::move(ob));
    }
    if (record->onboardings.empty()) {
        XLOGFI(kLogModule, "No onboardings available for package : {}", record->package_name);
        return nullptr;
    }
    return record;
}

void plrOnboardingParseFromJson(const json::array& onboardings) {
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    uint64_t generation = 0;
    {
        std::lock_guard lock(g.lock);
        // Remembers which data this pass belongs to. plrOnboardingSetData and plrOnboardingReset
        // raise the number, so if it goes from 3 to 4 while an element is being parsed, the pass
        // stops before storing that element.
        generation = g.dataGeneration;
    }
    std::unordered_set<std::string> smartPackages;
    for (const json::value& element : onboardings) {
        std::shared_ptr<PlrPackageOnboardings> record =
            plrOnboardingParsePackage(element, plrOnboardingProductVersion());
        if (!record) continue;
        // Taken per element, after the parsing, so other threads wait only for the storing. It is
        // held through plrOnboardingDownloadImages, which locks it again on the same thread.
        std::lock_guard lock(g.lock);
        if (g.dataGeneration != generation) return;  // newer data replaced this one
        // A later element with the same package name replaces the earlier record.
        g.packages[record->package_name] = record;
        const bool download = !record->do_not_show_onboardings && installedOrLauncher(record->package_name);
        for (const std::shared_ptr<PlrOnboarding>& ob : record->onboardings) {
            // Smart images are tracked even when the package is not installed or its onboardings
            // are switched off; only the downloads depend on those two.
            if (!ob->trigger.smartImages.empty()) {
                smartPackages.insert(record->package_name);
                plrOnboardingTrackSmartImages(record->package_name, *ob);
            }
            if (download) plrOnboardingDownloadImages(record->package_name, ob);
        }
    }
    // Called once with the whole set, even an empty one, and not at all when newer data ended the
    // pass early.
    imgdSetForcedPackages(smartPackages);
}

void plrOnboardingSetData(json::array onboardings) {
    // Done before g.lock is taken. Off the GUI thread this only posts the close, so the window may
    // still be up while the data below is cleared.
    plrOnboardingCloseWindow();
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    {
        std::lock_guard lock(g.lock);
        g.packages.clear();
        plrOnboardingSelect(nullptr);
        // Raised under the same lock that clears the packages, so a parse still running cannot put
        // old records back into the emptied map. The selection number and the notification let
        // waiters on selectionChanged see that their selection is gone.
        ++g.dataGeneration;
        ++g.selectionGeneration;
        g.selectionChanged.notify_all();
    }
    // Counted before the thread exists, so a caller that waits for idle right after this function
    // also waits for the parse.
    plrOnboardingBusyBegin();
    try {
        std::thread([section = std::move(onboardings)] {
            plrOnboardingParseFromJson(section);
            plrOnboardingLoadMetaData();
            plrOnboardingBusyEnd();
        }).detach();
    } catch (...) {
        // The thread did not start, so its own plrOnboardingBusyEnd will not run; without this one
        // the count would never return to zero.
        plrOnboardingBusyEnd();
        throw;
    }
}

// Lenient, unlike the onboarding parser: a field that is missing or of the wrong type keeps its
// default and the entry stays. Text that is not a JSON array gives an empty list, with no
// exception.
std::vector<PlrOnboardingData> plrOnboardingParseMetaData(const std::string& text) {
    std::vector<PlrOnboardingData> list;
    json::error_code ec;
    const json::value doc = json::parse(text, ec);
    if (ec || !doc.is_array()) return list;
    for (const json::value& v : doc.get_array()) {
        // Reading stops at the first element that is not an object; the entries before it are kept
        // and those after it are ignored.
        if (!v.is_object()) break;
        const json::object& o = v.get_object();
        PlrOnboardingData d;
        if (const json::value* s = o.if_contains("onboarding_id"); s && s->is_string())
            d.onboarding_id = s->get_string();
        if (const json::value* s = o.if_contains("package"); s && s->is_string()) d.package = s->get_string();
        if (const json::value* b = o.if_contains("do_not_show_again"); b && b->is_bool())
            d.do_not_show_again = b->get_bool();
        if (const json::value* n = o.if_contains("show_count")) {
            // Integers outside the int range leave the default count. Doubles are accepted too and
            // truncated, 3.0 to 3 and 2.7 to 2; the 2e9 bound lies below 2147483647, so the cast
            // cannot overflow.
            if (n->is_int64() && n->get_int64() >= INT32_MIN && n->get_int64() <= INT32_MAX)
                d.show_count = static_cast<int>(n->get_int64());
            else if (n->is_double() && std::isfinite(n->get_double()) && std::fabs(n->get_double()) < 2e9)
                d.show_count = static_cast<int>(n->get_double());
        }
        list.push_back(std::move(d));
    }
    return list;
}

// Writes the entries in list order with a fixed key order and indentation, so equal lists give
// identical text. The strings are escaped so that plrOnboardingParseMetaData reads them back.
std::string plrOnboardingMetaDataText(const std::vector<PlrOnboardingData>& list) {
    if (list.empty()) return "[\n]\n";
    std::string out = "[\n";
    for (size_t i = 0; i < list.size(); ++i) {
        const PlrOnboardingData& d = list[i];
        out += "    {\n        \"onboarding_id\": ";
        appendJsonString(out, d.onboarding_id);
        out += ",\n        \"package\": ";
        appendJsonString(out, d.package);
        out += ",\n        \"do_not_show_again\": ";
        out += d.do_not_show_again ? "true" : "false";
        out += ",\n        \"show_count\": " + std::to_string(d.show_count) + "\n    }";
        out += i + 1 < list.size() ? ",\n" : "\n";
    }
    return out + "]\n";
}

void plrOnboardingLoadMetaData() {
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    std::lock_guard lock(g.lock);
    // When the file cannot be opened, the list in memory is left as it is rather than emptied.
    if (std::optional<std::vector<PlrOnboardingData>> list = readMetaFile()) setMetaList(g, *list);
}

void plrOnboardingReloadMetaData() { plrOnboardingLoadMetaData(); }

// Returns copies, so the caller can read them without the lock and does not see later changes.
std::vector<PlrOnboardingData> plrOnboardingMetaData() {
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    std::lock_guard lock(g.lock);
    return metaList(g);
}

int plrOnboardingSaveMetaData() {
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    std::lock_guard lock(g.lock);
    // Copied up front, because changeMetaData rebuilds g.metadata from the merged list. With count
    // 3 and the flag set here, and count 5 and no flag in the file, the result is 5 with the flag
    // set. Entries found on one side only are kept.
    const std::vector<PlrOnboardingData> mine = metaList(g);
    // Merged with what other instances wrote: the larger count and either's "do not show again".
    return changeMetaData([&mine](std::vector<PlrOnboardingData>& list) {
        for (const PlrOnboardingData& d : mine) {
            PlrOnboardingData& e = entryOf(list, d.package, d.onboarding_id);
            e.show_count = std::max(e.show_count, d.show_count);
            e.do_not_show_again = e.do_not_show_again || d.do_not_show_again;
        }
    });
}

// Adds one to the count in the file, not to the one in memory. If the file holds 4 and two players
// each record a showing, the result is 6.
void plrOnboardingRecordShown(const std::string& onboardingId, const std::string& package) {
    changeMetaData([&](std::vector<PlrOnboardingData>& list) {
        // A count the file already holds at its largest stays there.
        int& count = entryOf(list, package, onboardingId).show_count;
        if (count < INT32_MAX) ++count;
    });
}

void plrOnboardingDoNotShowAgain(bool sendStats) {
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    // Held across the lookup and the save, so package records are not swapped in between;
    // changeMetaData takes the lock again. With nothing selected, or no current onboarding,
    // neither statistics nor a change follow.
    std::lock_guard lock(g.lock);
    std::shared_ptr<PlrPackageOnboardings> record = g.selected.load();
    if (!record) return;
    std::shared_ptr<PlrOnboarding> ob = record->current();
    if (!ob) return;
    // Sent before the save, so the click is reported even if the file cannot be written.
    if (sendStats) plrOnboardingSendStats("do_not_show_again_clicked", ob->onboarding_id, "");
    changeMetaData([&](std::vector<PlrOnboardingData>& list) {
        entryOf(list, record->package_name, ob->onboarding_id).do_not_show_again = true;
    });
}

// Takes the text after the last slash; an empty result means there is no usable name, and the
// caller then stops. A name without an extension gets one: "img/pic" gives "pic.jpg" and
// "img/pic.png" gives "pic.png".
std::string plrOnboardingImageFileName(const std::string& url) {
    const auto slash = url.rfind('/');
    if (slash == std::string::npos) return {};
    std::string name = url.substr(slash + 1);
    // One plain component of the image folder: nothing that climbs out or names another folder.
    if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return {};
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || dot + 1 == name.size()) name += ".jpg";
    return name;
}

// Can be called repeatedly for the same onboarding: images already on disk are only counted, and
// just the missing ones are fetched. A failed download is therefore tried again on the next call.
void plrOnboardingDownloadImages(const std::string& package, std::shared_ptr<PlrOnboarding> onboarding) {
    if (!onboarding) return;
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    std::lock_guard lock(g.lock);
    const std::string locale = confGetString("tvx.locale");
    auto paths = std::make_shared<std::vector<std::string>>();
    std::vector<std::pair<std::string, std::string>> fetches;  // URL, path
    for (PlrOnboardingImage& image : onboarding->images) {
        const auto it = image.imageUrls.find(locale);
        // An image without a URL for the locale ends the pass, and later images are not looked at.
        // The total below still counts them: with three images and the second lacking a URL, at
        // most one is present and this pass cannot mark the onboarding ready.
        if (it == image.imageUrls.end()) break;
        const std::string name = plrOnboardingImageFileName(it->second);
        if (name.empty()) {
            XLOGFW(kLogModule, "{}: {} has no image name of its own in {}", __func__, package, it->second);
            break;
        }
        image.localPath = utlPathToUtf8(g.imageFolder / name);
        paths->push_back(image.localPath);
        std::error_code ec;
        if (!fs::exists(image.localPath, ec)) fetches.emplace_back(it->second, image.localPath);
    }
    const size_t total = onboarding->images.size();
    // The count is the files present, whichever pass or callback counted them before.
    auto recount = [paths, total, onboarding] {
        int present = 0;
        for (const std::string& p : *paths) {
            std::error_code ec;
            if (fs::exists(p, ec)) ++present;
        }
        onboarding->downloadedImages = present;
        // Set here but not taken back. An onboarding without images has 0 of 0 present and is
        // ready at the first count.
        if (static_cast<size_t>(present) == total) onboarding->imagesReady = true;
    };
    // Needed before the downloads: when the files are already there, no callback follows to set
    // the count.
    recount();
    // Copied so that the callbacks need neither g.lock nor the global's folder when they run
    // later.
    const fs::path folder = g.imageFolder;
    for (const auto& [url, path] : fetches) {
        cldGetUrlAsync(url, [path = path, folder, recount](int error, const QByteArray& body) {
            if (error == 0) {
                std::error_code ec;
                if (!fs::exists(folder, ec)) fs::create_directories(folder, ec);
                // Written beside the target and renamed into place: no partial image is ever seen.
                if (xfileReplace(path, body.constData(), static_cast<size_t>(body.size())) != 0)
                    XLOGFE(kLogModule, "Write to onboarding image file {} failed", path);
            }
            // Runs after a failed download as well, so the count reflects what is on disk,
            // including files another pass has written.
            recount();
        });
    }
}

// Starts the downloads that were held back while the package was not installed. A second call for
// the same package fetches only the files still missing.
void plrOnboardingOnAppInstalled(const std::string& package) {
    if (package.empty()) return;
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    std::lock_guard lock(g.lock);
    const auto it = g.packages.find(package);
    if (it == g.packages.end() || it->second->do_not_show_onboardings) return;
    for (const std::shared_ptr<PlrOnboarding>& ob : it->second->onboardings) plrOnboardingDownloadImages(package, ob);
}

// The shared pointer keeps the record alive for the caller even if the map is cleared or the entry
// replaced right after the lock is released.
std::shared_ptr<PlrPackageOnboardings> plrOnboardingFind(const std::string& package) {
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    std::lock_guard lock(g.lock);
    const auto it = g.packages.find(package);
    return it == g.packages.end() ? nullptr : it->second;
}

// Clears memory only; the metadata file stays and can be loaded again. Raising dataGeneration
// makes a parse still in progress stop instead of refilling the map.
void plrOnboardingReset() {
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    std::lock_guard lock(g.lock);
    g.packages.clear();
    g.metadata.clear();
    plrOnboardingSelect(nullptr);
    ++g.dataGeneration;
    ++g.selectionGeneration;
    g.selectionChanged.notify_all();
}

void plrOnboardingSetTestHooks(PlrOnboardingTestHooks hooks) {
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    std::lock_guard lock(g.lock);
    g.hooks = std::move(hooks);
}

void plrOnboardingSendStats(const char* eventType, const std::string& onboardingId, const std::string& action) {
    cldSendGameOnboardingStats(eventType, onboardingId, action);
}
