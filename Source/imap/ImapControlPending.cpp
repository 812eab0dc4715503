/*
 * Carries a control through reading and writing without knowing the keys of its type. The
 * constructor lets ImapControl read the shared keys and copies the others into ownKeys; toJson
 * joins the two parts again, and createRt passes on the stored type.
 */
#include "imap/ImapControlPending.h"

#include <string_view>

namespace json = boost::json;

namespace {

// Keys that the shared reader, the type dispatch and the editor's fields own.
bool isSharedKey(std::string_view key) {
    // Compared whole and with case, so a key spelled "tweaks" counts as the type's own and is
    // kept.
    static constexpr std::string_view kShared[] = {
        "$type",          "Type",           "Tweaks",         "Exclusive",      "ExclusiveDelay",
        "XExpr",          "YExpr",          "XOverlayOffset", "YOverlayOffset", "StartCondition",
        "EnableCondition", "ShowOnOverlay", "GuidanceCategory", "Guidance",
    };
    for (std::string_view k : kShared)
        if (k == key) return true;
    return false;
}

}  // namespace

ImapControlPending::ImapControlPending(ImapControlType type, const json::value& entry)
    : ImapControl(entry), type(type) {
    // The entry must be a JSON object. Keys and values are copied, so ownKeys doesn't depend on
    // the parsed document staying alive.
    for (const json::key_value_pair& kv : entry.as_object())
        if (!isSharedKey(kv.key())) ownKeys.emplace(kv.key(), kv.value());
}

json::object ImapControlPending::toJson() const {
    json::object out = ImapControl::toJson();
    // emplace leaves a key that is already there alone, so on a clash the value from
    // ImapControl::toJson stays.
    for (const json::key_value_pair& kv : ownKeys) out.emplace(kv.key(), kv.value());
    return out;
}

std::unique_ptr<ImapRt> ImapControlPending::createRt() { return imapMakeRt(type, *this); }
