#include "kmm/KmmControl.h"

#include <memory>

#include "xpl/Xjson.h"
#include "xpl/Xlog.h"

namespace json = boost::json;

namespace {

constexpr int kLogModule = XLOG_MODULE_KMM;

template <class T>
KmmControl* make(const json::value& entry) {
    return new T(entry);
}

}  // namespace

KmmControl::KmmControl(const json::value& entry)
    : guidanceCategory(QString::fromStdString(xjsonGetString(entry, "GuidanceCategory", ""))),
      guidance(xjsonGetStringMap(entry, "Guidance", {})) {}

KmmControl::KmmControl(const KmmControl& other)
    : QObject(), guidanceCategory(other.guidanceCategory), guidance(other.guidance) {}

json::object KmmControl::toJson() const {
    json::object out;
    out["GuidanceCategory"] = guidanceCategory.toStdString();
    json::object map;
    for (const auto& [key, text] : guidance) map[key] = text;
    out["Guidance"] = std::move(map);
    return out;
}

json::object KmmControl::entryOf(const json::object& model) const {
    const char* type = imapControlTypeName(controlType());
    json::object out;
    out.reserve(model.size() + 4);
    out["$type"] = std::string(type) + ", Tarvix";
    out["Type"] = type;
    for (const json::key_value_pair& kv : model) out.emplace(kv.key(), kv.value());
    for (const json::key_value_pair& kv : KmmControl::toJson()) out.emplace(kv.key(), kv.value());
    return out;
}

KmmControlPending::KmmControlPending(ImapControlType type, const json::value& entry)
    : KmmControl(entry), model(type, entry) {}

KmmControl* fromJson(const json::value& entry) {
    std::string name = xjsonGetString(entry, "Type");
    ImapControlType type;
    if (!imapControlTypeFromName(name, &type)) {
        XLOGFE(kLogModule, "Ignoring unknown Control type {}", name);
        return nullptr;
    }
    switch (type) {
        case ImapControlType::Tap: return make<KmmControlTap>(entry);
        case ImapControlType::TapRepeat: return make<KmmControlTapRepeat>(entry);
        case ImapControlType::Swipe: return make<KmmControlSwipe>(entry);
        case ImapControlType::GenericSwipe: return make<KmmControlGenericSwipe>(entry);
        case ImapControlType::SmartScroll: return make<KmmControlSmartScroll>(entry);
        default: return new KmmControlPending(type, entry);
    }
}
