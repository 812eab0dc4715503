// Reading and writing the key-map document.
#include <boost/json/array.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "kmm/KmmDocMemory.h"
#include "kmm/KmmMembers.h"
#include "kmm/KmmPrivate.h"
#include "ui/UiKeyNames.h"
#include "xpl/Xjson.h"
#include "xpl/Xlog.h"

namespace json = boost::json;

namespace {

constexpr int kLogModule = XLOG_MODULE_KMM;

json::array numbers(const std::vector<float>& values, json::storage_ptr sp) {
    json::array out(std::move(sp));
    out.reserve(values.size());
    for (float v : values) out.emplace_back(static_cast<double>(v));
    return out;
}

// Gives 0 to 15, or -1 for any other character, which kmmParseHex uses to find where the digits
// end.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Whether the alternate combination of a binding holds any key name.
bool altBound(const ImapKeyBinding& binding) { return !imapKeyBindingText(binding, 1).empty(); }

// The fold stops at the first binding whose alternate combination is set.
template <class... Bindings>
bool anyAltBound(const Bindings&... bindings) {
    return (altBound(bindings) || ...);
}

// A control counts if an alternate combination or a gamepad stick is set on it; a Tap with only
// its main key does not. Each cast relies on the type tested by its case label, and types without
// a case never count, so a new type with gamepad bindings needs its own.
bool countsForGamepad(KmmControl* control) {
    switch (control->controlType()) {
        case ImapControlType::Tap: return altBound(static_cast<KmmControlTap*>(control)->model.key);
        case ImapControlType::TapRepeat: return altBound(static_cast<KmmControlTapRepeat*>(control)->model.key);
        case ImapControlType::Swipe: return altBound(static_cast<KmmControlSwipe*>(control)->model.key);
        case ImapControlType::Dpad: {
            const ImapControlDpad& m = static_cast<KmmControlDpad*>(control)->model;
            return anyAltBound(m.keyUp, m.keyDown, m.keyLeft, m.keyRight) || !m.gamepadStick.empty();
        }
        case ImapControlType::Pan: {
            const ImapControlPan& m = static_cast<KmmControlPan*>(control)->model;
            return !m.gamepadStick.empty() || anyAltBound(m.keyStartStop, m.keySuspend, m.keyLookAround);
        }
        case ImapControlType::MOBASkill: {
            const ImapControlMOBASkill& m = static_cast<KmmControlMOBASkill*>(control)->model;
            return !m.gamepadStick.empty() || anyAltBound(m.keyActivate, m.keyCancel, m.keyAutocastToggle);
        }
        default: return false;
    }
}

// Numbers that narrow to an infinity would be written back as null, which no
// reader takes: such a list is refused like a wrong kind.
std::vector<float> finiteFloats(const json::value& object, const char* key) {
    // For example 1e39 is a valid JSON number but exceeds the largest float, about 3.4e38, so it
    // arrives here as infinity and the whole list is refused by an exception.
    std::vector<float> values = xjsonGetFloatVector(object, key, {});
    for (float v : values)
        if (!std::isfinite(v)) throw std::invalid_argument(std::string("not a finite number: ") + key);
    return values;
}

}  // namespace

// Never throws: text without the "0x" prefix or without digits gives 0. "0xFF" gives 255, while
// "-1" gives 0 because the prefix is missing.
uint32_t kmmParseHex(const std::string& text) {
    // Literal "0x", then what %X takes: blanks, a sign, an optional 0x, hex digits.
    if (text.size() < 2 || text[0] != '0' || text[1] != 'x') return 0;
    size_t i = 2;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // A second "0x" is skipped only if a hex digit follows it. "0x0x1F" thus gives 31, whereas in
    // "0x0x" the second 0 is read as the number itself.
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        hexDigit(text[i + 2]) >= 0)
        i += 2;
    if (i >= text.size() || hexDigit(text[i]) < 0) return 0;
    uint64_t value = 0;
    bool saturated = false;
    // Reading ends at the first character that is no hex digit, and the rest is ignored: "0x12zz"
    // gives 18.
    for (; i < text.size() && hexDigit(text[i]) >= 0; ++i) {
        // Checked before the shift: a value above the maximum divided by 16 would lose its top
        // bits. The loop still runs on, but the result is replaced by the maximum afterwards.
        if (value > (std::numeric_limits<uint64_t>::max() >> 4)) saturated = true;
        value = (value << 4) | static_cast<uint64_t>(hexDigit(text[i]));
    }
    if (saturated) value = std::numeric_limits<uint64_t>::max();
    // Unsigned wrap-around gives the two's complement: "0x-1" becomes 64 one bits and, after the
    // cast, 0xFFFFFFFF. A saturated value ignores its sign.
    if (negative && !saturated) value = 0 - value;
    // Only the low 32 bits are kept, so "0x100000001" gives 1.
    return static_cast<uint32_t>(value);
}

// --- metadata

namespace {

// The same table drives the constructor and toJson, so a member entered here is both read and
// written. The array has to be static because the returned span does not own it.
std::span<const KmmMember<KmmCfgMetaData>> metaDataMembers() {
    using C = KmmCfgMetaData;
    static const KmmMember<C> members[] = {
        kmmRequired("ParserVersion", &C::parserVersion),
        kmmMember("UpdateVersion", &C::updateVersion, "1"),
        kmmMember("UpdateArticleKey", &C::updateArticleKey, ""),
        kmmMember("CloudUpdateTimeUTC", &C::cloudUpdateTimeUtc, ""),
    };
    return members;
}

}  // namespace

KmmCfgMetaData::KmmCfgMetaData(const json::value& object) { kmmReadMembers(*this, object, metaDataMembers()); }

json::object KmmCfgMetaData::toJson(json::storage_ptr sp) const {
    json::object out(std::move(sp));
    out.reserve(metaDataMembers().size());
    kmmWriteMembers(out, *this, metaDataMembers());
    return out;
}

// --- images

namespace {

// The colour and the CRC are listed as their text fields, so writing gives back the text that was
// read rather than a reformatted number. The two float lists are not in the table; the constructor
// and toJson handle them by hand.
std::span<const KmmMember<KmmSchemeImage>> imageMembers() {
    using C = KmmSchemeImage;
    static const KmmMember<C> members[] = {
        kmmRequired<C, std::string>("ImageId", &C::imageId),
        kmmRequired<C, std::string>("ImageType", &C::imageType),
        kmmMember<C, bool>("DetectColor", &C::detectColor, false),
        kmmMember<C, std::string>("MatchColor", &C::matchColorText, "0x0"),
        kmmMember<C, std::string>("TextureCRC", &C::textureCrcText, "-1"),
        kmmMember<C, int>("TextureIndex", &C::textureIndex, -1),
        kmmMember<C, int>("VertexIndex", &C::vertexIndex, -1),
    };
    return members;
}

}  // namespace

KmmSchemeImage::KmmSchemeImage(const json::value& object) {
    kmmReadMembers(*this, object, imageMembers());
    // Must follow kmmReadMembers, which fills the text fields. The defaults "0x0" and "-1" both
    // parse to 0, the latter because it lacks the prefix.
    matchColor = kmmParseHex(matchColorText);
    textureCrc = kmmParseHex(textureCrcText);
    textureCoord = finiteFloats(object, "TextureCoord");
    vertexRect = finiteFloats(object, "VertexRect");
}

json::object KmmSchemeImage::toJson(json::storage_ptr sp) const {
    json::object out(std::move(sp));
    // The two extra places are for TextureCoord and VertexRect, added below the table's members.
    out.reserve(imageMembers().size() + 2);
    kmmWriteMembers(out, *this, imageMembers());
    out.emplace("TextureCoord", numbers(textureCoord, out.storage()));
    out.emplace("VertexRect", numbers(vertexRect, out.storage()));
    return out;
}

// --- schemes

namespace {

// Covers the plain values only. Images and GameControls are arrays of objects and are read and
// written separately, so a change to either needs both the constructor and toJson.
std::span<const KmmMember<KmmScheme>> schemeMembers() {
    using C = KmmScheme;
    static const KmmMember<C> members[] = {
        kmmRequired("Name", &C::name),
        kmmRequired("BuiltIn", &C::builtIn),
        kmmRequired("Selected", &C::selected),
        kmmMember("IsBookMarked", &C::isBookMarked, false),
        kmmMember("IsCategoryVisible", &C::isCategoryVisible, true),
        kmmMember("KeyboardLayout", &C::keyboardLayout, ""),
    };
    return members;
}

}  // namespace

KmmScheme::KmmScheme(const json::value& object) {
    kmmReadMembers(*this, object, schemeMembers());
    const json::object& o = object.as_object();
    // Images may be absent, which leaves the list empty. GameControls is fetched with at() further
    // down, so a scheme without it fails to load with an exception.
    if (const json::value* list = o.if_contains("Images")) {
        const json::array& a = list->as_array();
        images.reserve(a.size());
        for (const json::value& e : a) images.emplace_back(e);
    }
    // Owned here until every entry has read: a constructor that throws runs no destructor.
    const json::array& controls = o.at("GameControls").as_array();
    std::vector<std::unique_ptr<KmmControl>> read;
    read.reserve(controls.size());
    // An entry for which fromJson returns null is dropped, so gameControls holds no null from here
    // and may be shorter than the array in the document.
    for (const json::value& e : controls)
        if (std::unique_ptr<KmmControl> c{fromJson(e)}) read.push_back(std::move(c));
    adopt(read);
    computeHasGamepadControls();
}

// A deep copy: gameControls owns its raw pointers, so sharing them would delete each control
// twice. The clones sit in unique_ptrs until all are made, so a clone that throws leaks none of
// the earlier ones.
KmmScheme::KmmScheme(const KmmScheme& other)
    : name(other.name),
      builtIn(other.builtIn),
      selected(other.selected),
      isBookMarked(other.isBookMarked),
      isCategoryVisible(other.isCategoryVisible),
      keyboardLayout(other.keyboardLayout),
      images(other.images) {
    std::vector<std::unique_ptr<KmmControl>> copies;
    copies.reserve(other.gameControls.size());
    for (KmmControl* c : other.gameControls) copies.emplace_back(c->clone());
    adopt(copies);
    computeHasGamepadControls();
}

KmmScheme& KmmScheme::operator=(const KmmScheme& other) {
    if (this != &other) {
        // The copy is completed before anything of this scheme changes. If it throws, the scheme
        // keeps its old contents; the move that follows cannot throw.
        KmmScheme copy(other);
        *this = std::move(copy);
    }
    return *this;
}

KmmScheme::KmmScheme(KmmScheme&& other) noexcept
    : name(std::move(other.name)),
      builtIn(other.builtIn),
      selected(other.selected),
      isBookMarked(other.isBookMarked),
      isCategoryVisible(other.isCategoryVisible),
      keyboardLayout(std::move(other.keyboardLayout)),
      images(std::move(other.images)),
      gameControls(std::move(other.gameControls)),
      hasGamepadControls(other.hasGamepadControls) {
    // Ownership of the controls has passed to the new object. The source must hold no pointers, or
    // its destructor would delete them as well.
    other.gameControls.clear();
}

KmmScheme& KmmScheme::operator=(KmmScheme&& other) noexcept {
    // Without this check a self-move would delete the controls and then go on using the dangling
    // pointers.
    if (this != &other) {
        // The old controls are freed first, since replacing the vector drops the raw pointers
        // without deleting what they point to.
        for (KmmControl* c : gameControls) delete c;
        name = std::move(other.name);
        builtIn = other.builtIn;
        selected = other.selected;
        isBookMarked = other.isBookMarked;
        isCategoryVisible = other.isCategoryVisible;
        keyboardLayout = std::move(other.keyboardLayout);
        images = std::move(other.images);
        gameControls = std::move(other.gameControls);
        other.gameControls.clear();
        hasGamepadControls = other.hasGamepadControls;
    }
    return *this;
}

// Takes ownership of the controls and leaves the passed vector empty.
void KmmScheme::adopt(std::vector<std::unique_ptr<KmmControl>>& controls) {
    // Reserving first is what makes the loop below leak-free: push_back then needs no allocation
    // and cannot throw after release() has given up ownership. If the reserve itself throws, the
    // unique_ptrs still own everything.
    gameControls.reserve(gameControls.size() + controls.size());
    for (std::unique_ptr<KmmControl>& c : controls) gameControls.push_back(c.release());
    controls.clear();
}

KmmScheme::~KmmScheme() {
    for (KmmControl* c : gameControls) delete c;
}

// Only ever raises the flag, at the first control that counts. It cannot lower it, so it suits a
// scheme just built, not one that has lost its last gamepad binding.
void KmmScheme::computeHasGamepadControls() {
    for (KmmControl* c : gameControls)
        if (countsForGamepad(c)) {
            hasGamepadControls = true;
            return;
        }
}

json::object KmmScheme::toJson(json::storage_ptr sp) const {
    json::object out(std::move(sp));
    out.reserve(schemeMembers().size() + 2);
    kmmWriteMembers(out, *this, schemeMembers());
    // Created in the storage of `out`, as are the entries, so the std::move below hands the array
    // over without a deep copy.
    json::array controls(out.storage());
    controls.reserve(gameControls.size());
    for (const KmmControl* c : gameControls) controls.emplace_back(c->toJson(out.storage()));
    out.emplace("GameControls", std::move(controls));
    json::array list(out.storage());
    list.reserve(images.size());
    for (const KmmSchemeImage& i : images) list.emplace_back(i.toJson(out.storage()));
    out.emplace("Images", std::move(list));
    return out;
}

// --- the document

KmmCfg::KmmCfg(const std::string& packageName, const json::value& document) {
    // MetaData, ControlSchemes and Strings are fetched with at() and must be present; SkillData is
    // optional. A missing part or one of the wrong kind throws, and no KmmCfg results.
    const json::object& doc = document.as_object();
    metaData = KmmCfgMetaData(doc.at("MetaData"));
    package = packageName;
    selectedIndex = -1;
    const json::array& list = doc.at("ControlSchemes").as_array();
    schemes.reserve(list.size());
    for (const json::value& e : list) {
        schemes.emplace_back(e);
        // The index follows the last scheme marked as selected: with schemes 0 and 2 marked it
        // ends as 2. It stays -1 if none is marked.
        if (schemes.back().selected) selectedIndex = static_cast<int>(schemes.size() - 1);
    }
    for (const json::key_value_pair& group : doc.at("Strings").as_object()) {
        std::map<std::string, std::string>& texts = strings[std::string(group.key())];
        for (const json::key_value_pair& text : group.value().as_object())
            texts[std::string(text.key())] = std::string(text.value().as_string());
    }
    if (const json::value* skills = doc.if_contains("SkillData")) {
        for (const json::key_value_pair& skill : skills->as_object()) {
            std::vector<double>& values = skillData[std::string(skill.key())];
            values.clear();
            for (const json::value& e : skill.value().as_array()) {
                // Integers are accepted and stored as doubles. Anything else, such as a string, is
                // logged and left out without failing the load, so [1, "x", 3] gives the two
                // values 1 and 3.
                if (e.is_double() && std::isfinite(e.get_double()))
                    values.push_back(e.get_double());
                else if (e.is_int64())
                    values.push_back(static_cast<double>(e.get_int64()));
                else if (e.is_uint64())
                    values.push_back(static_cast<double>(e.get_uint64()));
                else
                    XLOGD(kLogModule, "Illegal type for a double value");
            }
        }
    }
}

// Everything is built in the storage of `doc`, so the parts are moved into place rather than
// copied between storages, and the returned document holds all it refers to.
KmmDoc KmmCfg::toJson() const {
    KmmDoc doc;
    json::object& out = doc.root().as_object();
    const json::storage_ptr& sp = doc.storage();
    out.reserve(4);
    out.emplace("MetaData", metaData.toJson(sp));
    json::array list(sp);
    list.reserve(schemes.size());
    for (const KmmScheme& s : schemes) list.emplace_back(s.toJson(sp));
    out.emplace("ControlSchemes", std::move(list));
    json::object groups(sp);
    groups.reserve(strings.size());
    for (const auto& [group, texts] : strings) {
        json::object g(sp);
        g.reserve(texts.size());
        for (const auto& [id, text] : texts) g.emplace(id, text);  // a map's keys are distinct
        groups.emplace(group, std::move(g));
    }
    out.emplace("Strings", std::move(groups));
    // An empty map writes no SkillData key at all, which the constructor accepts.
    if (!skillData.empty()) {
        // In name order, so that an unchanged file is written back unchanged.
        std::vector<const std::string*> names;
        for (const auto& kv : skillData) names.push_back(&kv.first);
        // Compares the names, not the pointers; comparing pointers would order them by address.
        // The pointers stay valid because skillData is not changed in this function.
        std::sort(names.begin(), names.end(), [](auto a, auto b) { return *a < *b; });
        json::object skills(sp);
        skills.reserve(names.size());
        for (const std::string* n : names) {
            const std::vector<double>& data = skillData.at(*n);
            json::array values(sp);
            values.reserve(data.size());
            for (double v : data) values.emplace_back(v);
            skills.emplace(*n, std::move(values));
        }
        out.emplace("SkillData", std::move(skills));
    }
    return doc;
}

// Selects by name and, where several schemes share it, prefers one that is not built in. Returns
// false and changes nothing if no scheme has the name.
bool KmmCfg::selectScheme(const QString& name) {
    // Clearing every flag for an unknown name would leave a key map with no
    // controls after the next load.
    if (std::none_of(schemes.begin(), schemes.end(), [&](const KmmScheme& s) { return s.name == name; })) return false;
    // Index of the scheme chosen so far, or -1 before the first match.
    int holder = -1;
    for (size_t i = 0; i < schemes.size(); ++i) {
        KmmScheme& s = schemes[i];
        if (s.name != name) {
            s.selected = false;
        } else if (holder < 0) {
            s.selected = true;
            holder = static_cast<int>(i);
        } else if (!s.builtIn) {
            // A user's scheme takes over from the earlier match, whose flag is cleared. With a
            // built-in "A" at 0 and a user's "A" at 1, scheme 0 is marked first, then 1 replaces
            // it and `holder` ends as 1.
            s.selected = true;
            schemes[static_cast<size_t>(holder)].selected = false;
            holder = static_cast<int>(i);
        }
    }
    // Cannot be -1 here, since the check at the top made sure that at least one scheme matches.
    selectedIndex = holder;
    return true;
}

std::string kmmCfgToText(const KmmCfg& cfg) {
    std::ostringstream text;
    // The temporary document lives until the end of this full expression, so the root stays valid
    // while it is written. Splitting the line and keeping only a reference to the root would leave
    // it dangling.
    xjsonWritePretty(cfg.toJson().root(), text);
    return text.str();
}
