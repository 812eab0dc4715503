/*
 * Reads and writes the settings that all controls share, converts key combinations to text and
 * back, and makes runtime objects through registered factories. An entry is read by the typed
 * getters, which log a faulty member and pass its exception on, so a control is either built whole
 * or not at all. Writing runs the other way through writeShared, which puts out the shared members
 * before a subclass adds its own. The factory table is the one mutable global here and is guarded
 * by a mutex; a type must be registered before imapMakeRt can return an object for it.
 */
#include "imap/ImapControl.h"

#include <array>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "ui/UiKeyNames.h"
#include "xpl/Xjson.h"
#include "xpl/Xlog.h"

namespace json = boost::json;

namespace {

// clang-format off
constexpr const char* kTypeNames[kImapControlTypeCount] = {
    "Tap",   "TapRepeat", "Dpad",   "Swipe",           "Scroll",          "Pan",       "Rotate",     "Zoom",
    "MouseZoom", "Tilt",  "MOBADpad", "MOBASkill",     "FreeLook",        "State",     "Script",
    "SendOriginalKeys", "DontForwardKeys", "Alias", "EdgeScroll", "Callback", "LockCursor", "NativeCursor",
    "GenericSwipe", "SmartScroll",
};
// clang-format on
constexpr int kFactoryCount = kImapControlTypeCount + 1;  // and Raw

struct Factories {
    std::mutex mutex;
    // Indexed by the enum value, with Raw in the last slot (24); a slot nobody has set holds an
    // empty function.
    std::array<ImapRtFactory, kFactoryCount> byType;
};

Factories& factories() {
    // Built on the first call, so registration also works from another file's static initializers,
    // whatever their order.
    static Factories f;
    return f;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string trimmed(const std::string& text, size_t begin, size_t end) {
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    // A piece of blanks alone ends with begin == end and gives "".
    return text.substr(begin, end - begin);
}

}  // namespace

namespace {

constexpr int kLogModule = XLOG_MODULE_IMAP;

double finite(double v, const std::string& key) {
    // Throws the same type as a wrong kind does, so member() catches and logs it too; the key is
    // only used for the message.
    if (!std::isfinite(v)) throw std::invalid_argument("not a finite number: " + key);
    return v;
}

// Runs one getter; a member that breaks the rules is named in the log before
// the getter's exception goes on to the file reader. (A double of the wrong
// kind is already logged by name by Xjson and comes as XjsonParseError.)
template <class Get>
auto member(const json::value& entry, const std::string& key, Get&& get) -> decltype(get()) {
    try {
        // The declared return type is exactly that of the getter, so a reference passes through
        // without a copy, as imapGetArray needs.
        return get();
    } catch (const std::out_of_range&) {
        // An entry that is not an object has no members to blame, so nothing is logged for it and
        // only the exception reports it.
        if (entry.is_object()) XLOGFE(kLogModule, "Refusing a control without its member \"{}\"", key);
        throw;
    } catch (const std::invalid_argument& e) {
        if (entry.is_object())
            XLOGFE(kLogModule, "Refusing a control: member \"{}\" is of the wrong kind ({})", key, e.what());
        throw;
    }
}

}  // namespace

double imapGetDouble(const json::value& entry, const std::string& key) {
    return member(entry, key, [&] { return finite(xjsonGetDouble(entry, key), key); });
}

double imapGetDouble(const json::value& entry, const std::string& key, double defaultValue) {
    // The default goes through the same check as a value from the entry, so an infinite or NaN
    // default throws as well.
    return member(entry, key, [&] { return finite(xjsonGetDouble(entry, key, defaultValue), key); });
}

int32_t imapGetInt32(const json::value& entry, const std::string& key, int64_t defaultValue) {
    // The cast wraps and does not clamp: 4294967301 becomes 5, and 2147483648 becomes -2147483648.
    return member(entry, key, [&] { return static_cast<int32_t>(xjsonGetInt64(entry, key, defaultValue)); });
}

bool imapGetBool(const json::value& entry, const std::string& key, bool defaultValue) {
    return member(entry, key, [&] { return xjsonGetBool(entry, key, defaultValue); });
}

std::string imapGetString(const json::value& entry, const std::string& key, const std::string& defaultValue) {
    return member(entry, key, [&] { return xjsonGetString(entry, key, defaultValue); });
}

std::vector<std::string> imapGetStringList(const json::value& entry, const std::string& key) {
    return member(entry, key, [&] { return xjsonGetStringVector(entry, key); });
}

std::vector<double> imapGetDoubleList(const json::value& entry, const std::string& key,
                                      const std::vector<double>& defaultValue) {
    return member(entry, key, [&] {
        std::vector<double> values = xjsonGetDoubleVector(entry, key, defaultValue);
        // One bad element refuses the whole list; the error names the list's key, not the
        // position.
        for (double v : values) finite(v, key);
        return values;
    });
}

const json::array& imapGetArray(const json::value& entry, const std::string& key) {
    // The lambda must spell out its reference type, or it would return a copy and the caller would
    // get a dangling reference. The result points into the entry, which has to outlive it.
    return member(entry, key, [&]() -> const json::array& { return entry.as_object().at(key).as_array(); });
}

ImapKeyCombo imapParseKeyCombo(const std::string& text) {
    ImapKeyCombo out;
    size_t begin = 0;
    for (;;) {
        size_t plus = text.find('+', begin);
        bool last = plus == std::string::npos;
        size_t end = last ? text.size() : plus;
        // Emptiness is tested before trimming: "A++B" skips the middle piece, but "A+ +B" keeps it
        // as the code of "". For "A + B" the pieces "A " and " B" are trimmed to "A" and "B".
        if (last || end > begin) out.push_back(uiKeyCodeFromName(trimmed(text, begin, end)));
        if (last) return out;
        begin = plus + 1;
    }
}

namespace {

// The size of imapKeyComboToString's text of `combo`.
size_t comboTextSize(const ImapKeyCombo& combo) {
    size_t size = 0;
    for (UiKeyCode code : combo) {
        // The 3 is the length of " + ". Names of 4 and 1 characters give 4 + 3 + 1 = 8. The
        // separator rule must match writeComboText's, since this size is reserved there and also
        // tells imapWriteKeyBinding whether the text is empty.
        size += (size != 0 ? 3 : 0) + uiKeyNameView(code).size();
    }
    return size;
}

// imapKeyComboToString's text into an empty `out` (a std::string, or the
// entry's own string so that the text is made in place).
template <class String>
void writeComboText(String& out, const ImapKeyCombo& combo, size_t size) {
    out.reserve(size);
    for (UiKeyCode code : combo) {
        if (!out.empty()) out.append(" + ");
        out.append(uiKeyNameView(code));
    }
}

// Adds `key` with the text of `combo` unless `out` holds the key already.
void emplaceComboText(json::object& out, std::string_view key, const ImapKeyCombo* combo, size_t size) {
    // The new value starts as an empty string, which is what stays when there is no combination.
    // For a key already present, `added` is false and its value, possibly not a string, is left
    // alone.
    auto [at, added] = out.emplace(key, json::string_kind);
    if (added && combo) writeComboText(at->value().get_string(), *combo, size);
}

}  // namespace

std::string imapKeyComboToString(const ImapKeyCombo& combo) {
    std::string out;
    writeComboText(out, combo, comboTextSize(combo));
    return out;
}

ImapKeyBinding imapMakeKeyBindings(const std::string& key, const std::string& keyAlt1) {
    return {imapParseKeyCombo(key), imapParseKeyCombo(keyAlt1)};
}

ImapKeyBinding kmmReadKeyBindings(const json::value& entry, const std::string& key) {
    std::string primary = imapGetString(entry, key, "");
    std::string alternate = imapGetString(entry, key + "_alt1", "");
    return imapMakeKeyBindings(primary, alternate);
}

std::string imapKeyBindingText(const ImapKeyBinding& binding, size_t index) {
    return index < binding.size() ? imapKeyComboToString(binding[index]) : std::string();
}

void imapWriteKeyBinding(json::object& out, std::string_view key, const ImapKeyBinding& binding, ImapAltWrite alt) {
    const ImapKeyCombo* primary = binding.empty() ? nullptr : &binding[0];
    // The primary key is written even for a binding without combinations, as "".
    emplaceComboText(out, key, primary, primary ? comboTextSize(*primary) : 0);
    if (alt == ImapAltWrite::Never) return;
    const ImapKeyCombo* alternate = binding.size() < 2 ? nullptr : &binding[1];
    const size_t size = alternate ? comboTextSize(*alternate) : 0;
    // Tests the text, not the vector, because parsing "" still gives a combination with one code.
    if (alt == ImapAltWrite::WhenSet && size == 0) return;
    constexpr std::string_view kAlt = "_alt1";
    char name[64];
    // Short names are joined on the stack to spare an allocation. With 5 characters for "_alt1",
    // keys of up to 59 fit; the buffer has no terminator, so its length is passed along.
    if (key.size() + kAlt.size() <= sizeof name) {
        key.copy(name, key.size());
        kAlt.copy(name + key.size(), kAlt.size());
        emplaceComboText(out, {name, key.size() + kAlt.size()}, alternate, size);
    } else {
        emplaceComboText(out, std::string(key) + std::string(kAlt), alternate, size);
    }
}

const char* imapControlTypeName(ImapControlType type) {
    int i = static_cast<int>(type);
    // Raw lies past the end of kTypeNames and has to be handled before the table lookup.
    if (type == ImapControlType::Raw) return "Raw";
    return i >= 0 && i < kImapControlTypeCount ? kTypeNames[i] : "";
}

bool imapControlTypeFromName(const std::string& name, ImapControlType* type) {
    for (int i = 0; i < kImapControlTypeCount; ++i)
        if (name == kTypeNames[i]) {
            *type = static_cast<ImapControlType>(i);
            return true;
        }
    // `type` is left untouched here, also for "Raw", which is not in the table.
    return false;
}

void imapSetRtFactory(ImapControlType type, ImapRtFactory factory) {
    int i = static_cast<int>(type);
    if (i < 0 || i >= kFactoryCount) return;
    Factories& f = factories();
    std::lock_guard lock(f.mutex);
    // Replaces an earlier factory; an empty function unregisters the type.
    f.byType[i] = std::move(factory);
}

std::unique_ptr<ImapRt> imapMakeRt(ImapControlType type, ImapControl& control) {
    int i = static_cast<int>(type);
    if (i < 0 || i >= kFactoryCount) return nullptr;
    ImapRtFactory factory;
    {
        Factories& f = factories();
        std::lock_guard lock(f.mutex);
        // Copied under the lock and called after it is released, so a factory may use this table
        // itself without deadlock, and replacing it meanwhile does not disturb the call.
        factory = f.byType[i];
    }
    return factory ? factory(control) : nullptr;
}

ImapControl::ImapControl() = default;

// The members are read in the order they are declared, so the first faulty one throws and later
// ones are not looked at.
ImapControl::ImapControl(const json::value& entry)
    : tweaks(imapGetInt32(entry, "Tweaks", 0)),
      exclusive(imapGetBool(entry, "Exclusive", false)),
      exclusiveDelay(imapGetInt32(entry, "ExclusiveDelay", 200)),
      enabled(true),
      xExpr(imapGetString(entry, "XExpr", "")),
      yExpr(imapGetString(entry, "YExpr", "")),
      xOverlayOffset(imapGetString(entry, "XOverlayOffset", "")),
      yOverlayOffset(imapGetString(entry, "YOverlayOffset", "")),
      startCondition(imapGetString(entry, "StartCondition", "")),
      enableCondition(imapGetString(entry, "EnableCondition", "")),
      showOnOverlay(imapGetBool(entry, "ShowOnOverlay", false)) {}

ImapControl::~ImapControl() = default;

json::object ImapControl::toJson() const {
    json::object out;
    // The call is virtual, so a subclass's own members are included; the empty settings mean no
    // head and no tail.
    writeJson(out, {});
    return out;
}

void ImapControl::writeJson(json::object& out, const ImapEntryWrite& how) const { writeShared(out, how, 0); }

void ImapControl::writeShared(json::object& out, const ImapEntryWrite& how, size_t own) const {
    // Keep in step with the emplace calls; it only sizes the table, so a wrong count costs a
    // regrowth or some room, not data.
    constexpr size_t kShared = 10;  // the members below
    // reserve takes a total, hence out.size(). An empty `out` with 1 head key, 25 own and no tail
    // reserves 36.
    out.reserve(out.size() + how.head.size() + kShared + own + how.tail);
    // emplace keeps an existing key, so a head key with the name of a shared member wins over it.
    for (const auto& [key, value] : how.head) out.emplace(key, value);
    out.emplace("Tweaks", tweaks);
    out.emplace("Exclusive", exclusive);
    out.emplace("ExclusiveDelay", exclusiveDelay);
    out.emplace("XExpr", xExpr);
    out.emplace("YExpr", yExpr);
    out.emplace("XOverlayOffset", xOverlayOffset);
    out.emplace("YOverlayOffset", yOverlayOffset);
    out.emplace("StartCondition", startCondition);
    out.emplace("EnableCondition", enableCondition);
    out.emplace("ShowOnOverlay", showOnOverlay);
}
