// The event objects both ways.
#include "mns/MnsEvents.h"

#include <QJsonDocument>
#include <QLocale>

#include <array>
#include <cmath>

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
// A type is its table index plus 3: "MouseMove" at index 0 is 3 and "MouseWheel" at index 11 is
// 14. The table's order is therefore the numbering, and a name inserted in the middle would shift
// every later type.
constexpr int kFirstMouseType = 3;
constexpr std::array<const char*, 6> kUiNames = {
    "UiBack", "UiHome", "UiRecentApps", "UiVolumeUp", "UiVolumeDown", "UiShake",
};
// Entry i is the key read into entry i of the field array in mnsConvertJsonObjToEventOfType, so
// the two change together. Members are looked up by key, so this order need not be the order in
// the file.
constexpr std::array<const char*, 8> kGamepadKeys = {
    "PacketNumber", "Buttons", "LeftTrigger", "RightTrigger", "LeftStickX", "LeftStickY", "RightStickX", "RightStickY",
};
// clang-format on

// Keys and constant texts as Latin-1 views: no string is made for them.
using L1 = QLatin1String;

// Types outside 3 to 14 give an empty text and not null, because callers build a string or a
// string view from the result. Type 2 gives index -1 and type 15 gives index 12, and both fall
// outside the table.
const char* mouseName(int type) {
    const int i = type - kFirstMouseType;
    return i >= 0 && i < static_cast<int>(kMouseNames.size()) ? kMouseNames[static_cast<size_t>(i)] : "";
}

// A miss is -1 because 0 is a real index, that of "MouseMove" and "UiBack". The comparison is
// exact and case-sensitive.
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
    // No mouse event has type 0, since the types begin at 3, so a caller can tell a miss from a
    // hit.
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

namespace {

// Collects the members into an object. QJsonObject sorts its keys itself, so the order of the
// calls matters only to TextSink.
class ObjectSink : public MnsMemberSink {
public:
    // On platforms where int64_t is long, the overloads of QJsonValue would be ambiguous without
    // the cast to qint64.
    void integer(const char* key, int64_t value) override { object.insert(L1(key), static_cast<qint64>(value)); }
    void number(const char* key, double value) override { object.insert(L1(key), value); }
    void boolean(const char* key, bool value) override { object.insert(L1(key), value); }
    void text(const char* key, std::string_view utf8) override {
        object.insert(L1(key), QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    }
    QJsonObject object;
};

// The indented layout of QJsonDocument for an object inside the top-level
// object's array: braces at 8 spaces, members at 12.
class TextSink : public MnsMemberSink {
public:
    // Keeps a reference, so the buffer must outlive the sink. One sink serves one object: the
    // caller writes the opening brace first and calls end() after the last member.
    explicit TextSink(QByteArray& out) : out(out) {}
    void integer(const char* key, int64_t value) override { key_(key).append(QByteArray::number(value)); }
    void number(const char* key, double value) override {
        // JSON has no infinity or NaN: QJsonDocument writes null.
        key_(key).append(std::isfinite(value) ? QByteArray::number(value, 'g', QLocale::FloatingPointShortest)
                                              : QByteArrayLiteral("null"));
    }
    void boolean(const char* key, bool value) override { key_(key).append(value ? "true" : "false"); }
    void text(const char* key, std::string_view utf8) override {
        // This writes the key, so it runs once per member, before either path below appends the
        // value.
        QByteArray& o = key_(key);
        bool plain = true;
        // Bytes from 0x80 up fail whether char is signed or not: as negative numbers they are
        // below 0x20, as positive ones they are not below 0x7f. Text that is not ASCII thus takes
        // the slow path.
        for (const char c : utf8) plain = plain && c >= 0x20 && c < 0x7f && c != '"' && c != '\\';
        if (plain) {
            o.append('"').append(utf8.data(), static_cast<qsizetype>(utf8.size())).append('"');
            return;
        }
        // Escapes and invalid UTF-8 exactly as the document writer treats them.
        const QByteArray array =
            QJsonDocument(QJsonArray{QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))})
                .toJson(QJsonDocument::Compact);
        // A JSON document holds an array or an object, not a bare string, hence the array of one.
        // Cutting its first and last byte removes the brackets and keeps the quotes: ["a\"b"]
        // becomes "a\"b".
        o.append(array.mid(1, array.size() - 2));
    }
    void end() { out.append("\n        }"); }

private:
    // The separator goes in front of each member, so the last one leaves no stray comma. The key
    // is appended without escaping and must be plain ASCII with no quotes or backslashes.
    QByteArray& key_(const char* key) {
        out.append(members++ == 0 ? "\n            \"" : ",\n            \"").append(key).append("\": ");
        return out;
    }
    QByteArray& out;
    int members = 0;
};

}  // namespace

QJsonObject MnsInputEvent::toJson() const {
    ObjectSink sink;
    writeMembers(sink);
    return sink.object;
}

void MnsInputEvent::writeMembers(MnsMemberSink&) const {}

void MnsKeyEvent::writeMembers(MnsMemberSink& sink) const {
    // Any action but 1 is written as "KeyUp" and is read back as 2.
    sink.text("EventType", action == 1 ? "KeyDown" : "KeyUp");
    sink.text("KeyName", uiKeyNameView(keyCode));
    sink.integer("Timestamp", timestamp);
}

void MnsMouseEvent::writeMembers(MnsMemberSink& sink) const {
    sink.integer("Delta", delta);
    // A type outside the table writes an empty text, which mnsConvertJsonObjToEventOfType rejects
    // on reading.
    sink.text("EventType", mouseName(type));
    sink.integer("Timestamp", timestamp);
    sink.number("X", x);
    sink.number("Y", y);
}

void MnsImeEvent::writeMembers(MnsMemberSink& sink) const {
    sink.text("EventType", "IME");
    sink.text("Msg", text);
    sink.integer("Timestamp", timestamp);
}

void MnsUiEvent::writeMembers(MnsMemberSink& sink) const {
    sink.text("EventType", name);
    sink.integer("Timestamp", timestamp);
}

void MnsUiVolumeSetEvent::writeMembers(MnsMemberSink& sink) const {
    sink.text("EventType", "UiVolumeSet");
    sink.integer("Level", level);
    sink.integer("MaxLevel", maxLevel);
    sink.boolean("Mute", mute);
    sink.integer("Timestamp", timestamp);
}

// The calls follow the sorted keys, not the order of the fields: "LeftStickY" comes before
// "LeftTrigger" because S sorts before T. TextSink writes in call order, so a swap here would make
// the file text differ from the object's.
void MnsGamepadAnalogEvent::writeMembers(MnsMemberSink& sink) const {
    sink.integer("Buttons", buttons);
    sink.text("EventType", "GamepadAnalog");
    sink.integer("LeftStickX", leftStickX);
    sink.integer("LeftStickY", leftStickY);
    sink.integer("LeftTrigger", leftTrigger);
    sink.integer("PacketNumber", packetNumber);
    sink.integer("RightStickX", rightStickX);
    sink.integer("RightStickY", rightStickY);
    sink.integer("RightTrigger", rightTrigger);
    sink.integer("Timestamp", timestamp);
}

std::unique_ptr<MnsInputEvent> mnsConvertJsonObjToEvent(const QJsonObject& object) {
    QString type;
    if (!mnsJsonString(object, "EventType", "mnsConvertJsonObjToEvent", __LINE__, &type)) return nullptr;
    return mnsConvertJsonObjToEventOfType(object, type);
}

std::unique_ptr<MnsInputEvent> mnsConvertJsonObjToEventOfType(const QJsonObject& object, const QString& type) {
    static constexpr const char* kFn = "mnsConvertJsonObjToEvent";
    // Every branch leaves the timestamp at 0; the shared step after the branches fills it in.
    std::unique_ptr<MnsInputEvent> event;
    int index = -1;
    if (type == L1("KeyUp") || type == L1("KeyDown")) {
        QString keyName;
        if (!mnsJsonString(object, "KeyName", kFn, __LINE__, &keyName)) return nullptr;
        const std::string name = keyName.toStdString();
        const UiKeyCode code = uiKeyCodeFromName(name);
        // An unknown key fails the whole event, so no key event with an undefined code is made
        // here.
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
        // Held by its own type so that the readers can write straight into its fields. A failed
        // read returns before the move, and the half-filled event is freed.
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
        // The mouse names come last, so a type that no branch knows ends here as an invalid mouse
        // event.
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
    // Required of every type: an event whose other members were read is still dropped when this
    // one is missing or no number.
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
    // An element that is no object turns into an empty one, has no "EventType" and is dropped like
    // any other bad element.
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

QByteArray mnsEventFileText(const MnsEventList& events) {
    QByteArray out;
    // Only an estimate to save reallocations: ten events reserve 1632 bytes, and longer text still
    // grows the buffer.
    out.reserve(static_cast<qsizetype>(events.size()) * 160 + 32);
    out.append("{\n    \"Events\": [\n");
    for (size_t i = 0; i < events.size(); ++i) {
        out.append(i == 0 ? "        {" : ",\n        {");
        // A new sink for each event restarts the member count, so the first member gets no comma.
        TextSink sink(out);
        events[i]->writeMembers(sink);
        sink.end();
    }
    // Without events the opening text has already ended its line. After an event the last brace
    // still needs a newline before the bracket.
    out.append(events.empty() ? "    ]\n}\n" : "\n    ]\n}\n");
    return out;
}
