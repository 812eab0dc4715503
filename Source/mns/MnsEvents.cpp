// The event objects both ways.
#include "mns/MnsEvents.h"

#include <QJsonDocument>

#include <array>

#include "mns/MnsJson.h"
#include "ui/UiKeyNames.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_MNS;

// clang-format off
constexpr std::array<const char*, 12> kMouseNames = {
    "MouseMove", "MouseDown", "MouseUp", "MouseMButtonDown", "MouseMButtonUp", "MouseRButtonDown",
    "MouseRButtonUp", "MouseXButton1Down", "MouseXButton1Up", "MouseXButton2Down", "MouseXButton2Up", "MouseWheel",
};
constexpr int kFirstMouseType = 3;
constexpr std::array<const char*, 6> kUiNames = {
    "UiBack", "UiHome", "UiRecentApps", "UiVolumeUp", "UiVolumeDown", "UiShake",
};
constexpr std::array<const char*, 8> kGamepadKeys = {
    "PacketNumber", "Buttons", "LeftTrigger", "RightTrigger", "LeftStickX", "LeftStickY", "RightStickX", "RightStickY",
};
// clang-format on

// Keys and constant texts as Latin-1 views: no string is made for them.
using L1 = QLatin1String;

QJsonObject eventObject(int64_t timestamp, const QJsonValue& type) {
    QJsonObject o;
    o.insert(L1("EventType"), type);
    o.insert(L1("Timestamp"), static_cast<qint64>(timestamp));
    return o;
}

const char* mouseName(int type) {
    const int i = type - kFirstMouseType;
    return i >= 0 && i < static_cast<int>(kMouseNames.size()) ? kMouseNames[static_cast<size_t>(i)] : "";
}

template <size_t N>
int indexIn(const std::array<const char*, N>& names, QStringView text) {
    for (size_t i = 0; i < N; ++i)
        if (text == L1(names[i])) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::string mnsMouseEventName(int type) { return mouseName(type); }

int mnsMouseEventType(const std::string& name) {
    for (size_t i = 0; i < kMouseNames.size(); ++i)
        if (name == kMouseNames[i]) return kFirstMouseType + static_cast<int>(i);
    return 0;
}

std::string mnsUiEventName(int code) {
    return code >= 0 && code < static_cast<int>(kUiNames.size()) ? kUiNames[static_cast<size_t>(code)] : "";
}

int mnsUiEventType(const std::string& name) {
    for (size_t i = 0; i < kUiNames.size(); ++i)
        if (name == kUiNames[i]) return static_cast<int>(i);
    return 0;
}

QJsonObject MnsInputEvent::toJson() const { return {}; }

QJsonObject MnsKeyEvent::toJson() const {
    QJsonObject o = eventObject(timestamp, action == 1 ? L1("KeyDown") : L1("KeyUp"));
    const std::string_view name = uiKeyNameView(keyCode);
    o.insert(L1("KeyName"), QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    return o;
}

QJsonObject MnsMouseEvent::toJson() const {
    QJsonObject o;
    o.insert(L1("Delta"), delta);
    o.insert(L1("EventType"), L1(mouseName(type)));
    o.insert(L1("Timestamp"), static_cast<qint64>(timestamp));
    o.insert(L1("X"), x);
    o.insert(L1("Y"), y);
    return o;
}

QJsonObject MnsImeEvent::toJson() const {
    QJsonObject o = eventObject(timestamp, L1("IME"));
    o.insert(L1("Msg"), QString::fromStdString(text));
    return o;
}

QJsonObject MnsUiEvent::toJson() const { return eventObject(timestamp, QString::fromStdString(name)); }

QJsonObject MnsUiVolumeSetEvent::toJson() const {
    QJsonObject o = eventObject(timestamp, L1("UiVolumeSet"));
    o.insert(L1("Mute"), mute);
    o.insert(L1("Level"), level);
    o.insert(L1("MaxLevel"), maxLevel);
    return o;
}

QJsonObject MnsGamepadAnalogEvent::toJson() const {
    QJsonObject o = eventObject(timestamp, L1("GamepadAnalog"));
    const std::array<int, 8> values = {packetNumber, buttons,    leftTrigger, rightTrigger,
                                       leftStickX,   leftStickY, rightStickX, rightStickY};
    for (size_t i = 0; i < values.size(); ++i) o.insert(L1(kGamepadKeys[i]), values[i]);
    return o;
}

std::unique_ptr<MnsInputEvent> mnsConvertJsonObjToEvent(const QJsonObject& object) {
    static constexpr const char* kFn = "mnsConvertJsonObjToEvent";
    QString type;
    if (!mnsJsonString(object, "EventType", kFn, __LINE__, &type)) return nullptr;
    std::unique_ptr<MnsInputEvent> event;
    int index = -1;
    if (type == L1("KeyUp") || type == L1("KeyDown")) {
        QString keyName;
        if (!mnsJsonString(object, "KeyName", kFn, __LINE__, &keyName)) return nullptr;
        const std::string name = keyName.toStdString();
        const UiKeyCode code = uiKeyCodeFromName(name);
        if (code == UI_KEY_UNDEFINED) {
            XLOGE(kLogModule, "Invalid key name found %s", name.c_str());
            return nullptr;
        }
        event = std::make_unique<MnsKeyEvent>(0, code, type == L1("KeyDown") ? 1 : 2);
    } else if (type == L1("IME")) {
        QString msg;
        if (!mnsJsonString(object, "Msg", kFn, __LINE__, &msg)) return nullptr;
        event = std::make_unique<MnsImeEvent>(0, msg.toStdString());
    } else if (type == L1("UiVolumeSet")) {
        auto e = std::make_unique<MnsUiVolumeSetEvent>();
        if (!mnsJsonBool(object, "Mute", kFn, __LINE__, &e->mute) ||
            !mnsJsonRounded(object, "Level", kFn, __LINE__, &e->level) ||
            !mnsJsonRounded(object, "MaxLevel", kFn, __LINE__, &e->maxLevel))
            return nullptr;
        event = std::move(e);
    } else if ((index = indexIn(kUiNames, type)) >= 0) {
        event = std::make_unique<MnsUiEvent>(0, kUiNames[static_cast<size_t>(index)]);
    } else if (type == L1("GamepadAnalog")) {
        auto e = std::make_unique<MnsGamepadAnalogEvent>();
        const std::array<int*, 8> fields = {&e->packetNumber, &e->buttons,    &e->leftTrigger, &e->rightTrigger,
                                            &e->leftStickX,   &e->leftStickY, &e->rightStickX, &e->rightStickY};
        for (size_t i = 0; i < fields.size(); ++i)
            if (!mnsJsonRounded(object, kGamepadKeys[i], kFn, __LINE__, fields[i])) return nullptr;
        event = std::move(e);
    } else {
        index = indexIn(kMouseNames, type);
        if (index < 0) {
            XLOGFE(kLogModule, "Invalid mouse event found {}", type.toStdString());
            return nullptr;
        }
        auto e = std::make_unique<MnsMouseEvent>();
        e->type = kFirstMouseType + index;
        if (!mnsJsonDouble(object, "X", kFn, __LINE__, &e->x) || !mnsJsonDouble(object, "Y", kFn, __LINE__, &e->y) ||
            !mnsJsonRounded(object, "Delta", kFn, __LINE__, &e->delta))
            return nullptr;
        event = std::move(e);
    }
    QJsonValue timestamp;
    if (!mnsJsonMember(object, "Timestamp", QJsonValue::Double, kFn, __LINE__, &timestamp)) return nullptr;
    event->timestamp = mnsRoundToInt64(timestamp);
    return event;
}

MnsEventList mnsParseMacroEvents(const QByteArray& bytes) {
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();  // not JSON or no object: empty
    QJsonArray array;
    MnsEventList events;
    if (!mnsJsonArray(root, "Events", "mnsLoadMacroEvents", __LINE__, &array)) return events;
    events.reserve(static_cast<size_t>(array.size()));
    for (const QJsonValue& element : array)
        if (std::unique_ptr<MnsInputEvent> e = mnsConvertJsonObjToEvent(element.toObject()))
            events.push_back(std::move(e));
    return events;
}

QJsonArray mnsEventsToJson(const MnsEventList& events) {
    QJsonArray array;
    for (const auto& e : events) array.append(e->toJson());
    return array;
}
