#include "imap/ImapControl.h"

#include <array>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "imap/ImapKeyNames.h"
#include "xpl/Xjson.h"

namespace json = boost::json;

namespace {

constexpr const char* kTypeNames[kImapControlTypeCount] = {
    "Tap",   "TapRepeat", "Dpad",   "Swipe",           "Scroll",          "Pan",       "Rotate",     "Zoom",
    "MouseZoom", "Tilt",  "MOBADpad", "MOBASkill",     "FreeLook",        "State",     "Script",
    "SendOriginalKeys", "DontForwardKeys", "Alias", "EdgeScroll", "Callback", "LockCursor", "NativeCursor",
    "GenericSwipe", "SmartScroll",
};

struct Factories {
    std::mutex mutex;
    std::array<ImapRtFactory, kImapControlTypeCount> byType;
};

Factories& factories() {
    static Factories f;
    return f;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string trimmed(const std::string& text, size_t begin, size_t end) {
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

}  // namespace

namespace {

double finite(double v, const std::string& key) {
    if (!std::isfinite(v)) throw std::invalid_argument("not a finite number: " + key);
    return v;
}

}  // namespace

double imapGetDouble(const json::value& entry, const std::string& key) {
    return finite(xjsonGetDouble(entry, key), key);
}

double imapGetDouble(const json::value& entry, const std::string& key, double defaultValue) {
    return finite(xjsonGetDouble(entry, key, defaultValue), key);
}

ImapKeyCombo imapParseKeyCombo(const std::string& text) {
    ImapKeyCombo out;
    size_t begin = 0;
    for (;;) {
        size_t plus = text.find('+', begin);
        bool last = plus == std::string::npos;
        size_t end = last ? text.size() : plus;
        if (last || end > begin) out.push_back(uiKeyCodeFromName(trimmed(text, begin, end)));
        if (last) return out;
        begin = plus + 1;
    }
}

std::string imapKeyComboToString(const ImapKeyCombo& combo) {
    std::string out;
    for (UiKeyCode code : combo) {
        if (!out.empty()) out += " + ";
        out += uiKeyNameFromCode(code);
    }
    return out;
}

ImapKeyBinding imapMakeKeyBindings(const std::string& key, const std::string& keyAlt1) {
    return {imapParseKeyCombo(key), imapParseKeyCombo(keyAlt1)};
}

ImapKeyBinding kmmReadKeyBindings(const json::value& entry, const std::string& key) {
    std::string primary = xjsonGetString(entry, key, "");
    std::string alternate = xjsonGetString(entry, key + "_alt1", "");
    return imapMakeKeyBindings(primary, alternate);
}

std::string imapKeyBindingText(const ImapKeyBinding& binding, size_t index) {
    return index < binding.size() ? imapKeyComboToString(binding[index]) : std::string();
}

void imapWriteKeyBinding(json::object& out, const std::string& key, const ImapKeyBinding& binding, bool withAlt) {
    out[key] = imapKeyBindingText(binding, 0);
    if (withAlt) out[key + "_alt1"] = imapKeyBindingText(binding, 1);
}

const char* imapControlTypeName(ImapControlType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < kImapControlTypeCount ? kTypeNames[i] : "";
}

bool imapControlTypeFromName(const std::string& name, ImapControlType* type) {
    for (int i = 0; i < kImapControlTypeCount; ++i)
        if (name == kTypeNames[i]) {
            *type = static_cast<ImapControlType>(i);
            return true;
        }
    return false;
}

void imapSetRtFactory(ImapControlType type, ImapRtFactory factory) {
    int i = static_cast<int>(type);
    if (i < 0 || i >= kImapControlTypeCount) return;
    Factories& f = factories();
    std::lock_guard lock(f.mutex);
    f.byType[i] = std::move(factory);
}

std::unique_ptr<ImapRt> imapMakeRt(ImapControlType type, ImapControl& control) {
    int i = static_cast<int>(type);
    if (i < 0 || i >= kImapControlTypeCount) return nullptr;
    ImapRtFactory factory;
    {
        Factories& f = factories();
        std::lock_guard lock(f.mutex);
        factory = f.byType[i];
    }
    return factory ? factory(control) : nullptr;
}

ImapControl::ImapControl() = default;

ImapControl::ImapControl(const json::value& entry)
    : tweaks(static_cast<int32_t>(xjsonGetInt64(entry, "Tweaks", 0))),
      exclusive(xjsonGetBool(entry, "Exclusive", false)),
      exclusiveDelay(static_cast<int32_t>(xjsonGetInt64(entry, "ExclusiveDelay", 200))),
      enabled(true),
      xExpr(xjsonGetString(entry, "XExpr", "")),
      yExpr(xjsonGetString(entry, "YExpr", "")),
      xOverlayOffset(xjsonGetString(entry, "XOverlayOffset", "")),
      yOverlayOffset(xjsonGetString(entry, "YOverlayOffset", "")),
      startCondition(xjsonGetString(entry, "StartCondition", "")),
      enableCondition(xjsonGetString(entry, "EnableCondition", "")),
      showOnOverlay(xjsonGetBool(entry, "ShowOnOverlay", false)) {}

ImapControl::~ImapControl() = default;

json::object ImapControl::toJson() const {
    json::object out;
    out["Tweaks"] = tweaks;
    out["Exclusive"] = exclusive;
    out["ExclusiveDelay"] = exclusiveDelay;
    out["XExpr"] = xExpr;
    out["YExpr"] = yExpr;
    out["XOverlayOffset"] = xOverlayOffset;
    out["YOverlayOffset"] = yOverlayOffset;
    out["StartCondition"] = startCondition;
    out["EnableCondition"] = enableCondition;
    out["ShowOnOverlay"] = showOnOverlay;
    return out;
}
