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

KmmControlZoom::KmmControlZoom(const json::value& entry)
    : KmmControlOf(entry),
      amplitude(imapGetDouble(entry, "Amplitude", 20.0)),
      acceleration(imapGetDouble(entry, "Acceleration", 1.0)),
      keyWheel(QString::fromStdString(imapGetString(entry, "KeyWheel", ""))) {}

json::object KmmControlZoom::toJson() const {
    json::object own = model.toJson();
    own["KeyWheel"] = keyWheel.toStdString();
    return entryOf(own);
}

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
        case ImapControlType::Dpad: return make<KmmControlDpad>(entry);
        case ImapControlType::Swipe: return make<KmmControlSwipe>(entry);
        case ImapControlType::Scroll: return make<KmmControlScroll>(entry);
        case ImapControlType::Pan: return make<KmmControlPan>(entry);
        case ImapControlType::Rotate: return make<KmmControlRotate>(entry);
        case ImapControlType::Zoom: return make<KmmControlZoom>(entry);
        case ImapControlType::MouseZoom: return make<KmmControlMouseZoom>(entry);
        case ImapControlType::Tilt: return make<KmmControlTilt>(entry);
        case ImapControlType::MOBADpad: return make<KmmControlMOBADpad>(entry);
        case ImapControlType::MOBASkill: return make<KmmControlMOBASkill>(entry);
        case ImapControlType::FreeLook: return make<KmmControlFreeLook>(entry);
        case ImapControlType::State: return make<KmmControlState>(entry);
        case ImapControlType::Script: return make<KmmControlScript>(entry);
        case ImapControlType::SendOriginalKeys: return make<KmmControlSendOriginalKeys>(entry);
        case ImapControlType::DontForwardKeys: return make<KmmControlDontForwardKeys>(entry);
        case ImapControlType::Alias: return make<KmmControlAlias>(entry);
        case ImapControlType::EdgeScroll: return make<KmmControlEdgeScroll>(entry);
        case ImapControlType::Callback: return make<KmmControlCallback>(entry);
        case ImapControlType::LockCursor: return make<KmmControlLockCursor>(entry);
        case ImapControlType::NativeCursor: return make<KmmControlNativeCursor>(entry);
        case ImapControlType::GenericSwipe: return make<KmmControlGenericSwipe>(entry);
        case ImapControlType::SmartScroll: return make<KmmControlSmartScroll>(entry);
        case ImapControlType::Raw: break;  // never in a file
    }
    return nullptr;
}
