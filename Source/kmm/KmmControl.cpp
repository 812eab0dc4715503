/*
 * Makes editor controls from JSON entries and writes them back. The type name of an entry picks a
 * row in a table of makers, and the editor's new controls come from the same table, so its rows
 * must stay in enum order. For writing, toJson starts the object and a virtual writeJson fills it:
 * type and model keys first, then a type's own keys, then the guidance keys. Reading and writing
 * share one member list per class. The rest converts key bindings and text lines between the
 * stored form and Qt strings, and registers the types with Qt.
 */
#include "kmm/KmmControl.h"

#include <boost/json/array.hpp>

#include <array>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "kmm/KmmMembers.h"
#include "ui/UiKeyNames.h"
#include "xpl/Xjson.h"
#include "xpl/Xlog.h"

namespace json = boost::json;

namespace {

constexpr int kLogModule = XLOG_MODULE_KMM;

// Only A to Z change, whatever the locale, so the bytes of other UTF-8 letters pass through
// untouched.
std::string lowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// One row per type, in ImapControlType order.
struct Factory {
    KmmControl* (*fromEntry)(const json::value& entry);
    KmmControl* (*made)();  // null: the editor never adds one
};

template <class T>
KmmControl* makeFrom(const json::value& entry) {
    // The caller owns the result. If the constructor throws on a bad entry, the new expression
    // frees the memory itself.
    return new T(entry);
}
template <class T>
KmmControl* makeNew() {
    return new T();
}
template <class T>
constexpr Factory factory() {
    return {&makeFrom<T>, &makeNew<T>};
}
template <class T>
constexpr Factory readOnlyFactory() {
    return {&makeFrom<T>, nullptr};
}

constexpr Factory kFactories[] = {
    factory<KmmControlTap>(),
    factory<KmmControlTapRepeat>(),
    factory<KmmControlDpad>(),
    factory<KmmControlSwipe>(),
    factory<KmmControlScroll>(),
    factory<KmmControlPan>(),
    factory<KmmControlRotate>(),
    factory<KmmControlZoom>(),
    factory<KmmControlMouseZoom>(),
    factory<KmmControlTilt>(),
    factory<KmmControlMOBADpad>(),
    factory<KmmControlMOBASkill>(),
    factory<KmmControlFreeLook>(),
    factory<KmmControlState>(),
    factory<KmmControlScript>(),
    factory<KmmControlSendOriginalKeys>(),
    factory<KmmControlDontForwardKeys>(),
    readOnlyFactory<KmmControlAlias>(),
    factory<KmmControlEdgeScroll>(),
    factory<KmmControlCallback>(),
    factory<KmmControlLockCursor>(),
    factory<KmmControlNativeCursor>(),
    readOnlyFactory<KmmControlGenericSwipe>(),
    factory<KmmControlSmartScroll>(),
};
// Stops the build when a type is added without a row. It cannot notice two rows in the wrong
// order, which would make controls of the wrong class.
static_assert(std::size(kFactories) == kImapControlTypeCount);

std::span<const KmmMember<KmmControl>> guidanceMembers() {
    using C = KmmControl;
    // Static, because the returned span only points at the array.
    static const KmmMember<C> members[] = {
        kmmMember("GuidanceCategory", &C::guidanceCategory, ""),
        kmmMember("Guidance", &C::guidance),
    };
    return members;
}

}  // namespace

// --- texts

std::vector<QString> kmmKeyBindingTexts(const ImapKeyBinding& binding) {
    std::vector<QString> out;
    out.reserve(binding.size());
    for (const ImapKeyCombo& combo : binding) out.push_back(kmmTextOf(imapKeyComboToString(combo)));
    return out;
}

UiKeyCode kmmKeyCodeFromName(const std::string& name) {
    // Built at the first lookup and kept. emplace leaves an existing entry alone, so where two
    // codes share a name apart from letter case, the lower code wins.
    static const std::unordered_map<std::string, UiKeyCode> codes = [] {
        std::unordered_map<std::string, UiKeyCode> table;
        for (int code = 0; code < UI_KEY_COUNT; ++code)
            table.emplace(lowerAscii(uiKeyNameFromCode(code)), static_cast<UiKeyCode>(code));
        return table;
    }();
    auto it = codes.find(lowerAscii(name));
    return it == codes.end() ? UI_KEY_UNDEFINED : it->second;
}

ImapKeyBinding kmmKeyBindingFromTexts(const std::vector<QString>& texts) {
    ImapKeyBinding out;
    out.reserve(std::max<size_t>(texts.size(), 2));
    for (const QString& text : texts) {
        ImapKeyCombo combo;
        // "Ctrl + A" splits into "Ctrl " and " A", hence the trimming. Only pieces of zero length
        // are skipped: in "Ctrl + + A" the middle piece is a space, which trims to a blank name
        // and adds code 0.
        for (const QString& piece : text.split(u'+', Qt::SkipEmptyParts))
            combo.push_back(kmmKeyCodeFromName(piece.trimmed().toStdString()));
        // An empty text still adds an empty combination, so the later texts keep their positions.
        out.push_back(std::move(combo));
    }
    while (out.size() < 2) out.emplace_back();
    return out;
}

std::vector<QString> kmmLineTexts(const std::vector<std::string>& lines) {
    std::vector<QString> out;
    out.reserve(lines.size());
    for (const std::string& line : lines) out.push_back(kmmTextOf(line));
    return out;
}

// The size is compared first, so memcmp reads no further than either text. The result tells
// writeText whether to report a change.
bool KmmControl::storeText(std::string& field, const QString& value) {
    QByteArray bytes = value.toUtf8();
    size_t size = static_cast<size_t>(bytes.size());
    if (size == field.size() && std::memcmp(bytes.constData(), field.data(), size) == 0) return false;
    field.assign(bytes.constData(), size);
    return true;
}

// --- the base

KmmControl::KmmControl(const json::value& entry) { kmmReadMembers(*this, entry, guidanceMembers()); }

// A QObject cannot be copied, so the base is made fresh and only the guidance fields are taken
// over.
KmmControl::KmmControl(const KmmControl& other)
    : KmmControlBase(), guidanceCategory(other.guidanceCategory), guidance(other.guidance) {}

json::object KmmControl::toJson(json::storage_ptr sp) const {
    // With the document's own resource the finished object can be moved into the document; with a
    // different one Boost.JSON would have to copy it.
    json::object out(std::move(sp));
    writeJson(out);
    return out;
}

void KmmControl::writeJson(json::object& out) const { writeGuidance(out); }

void KmmControl::writeModel(json::object& out, const ImapControl& model, size_t more) const {
    // "$type" of each type, made once.
    static const std::array<std::string, kImapControlTypeCount> kTypeTexts = [] {
        std::array<std::string, kImapControlTypeCount> texts;
        for (int i = 0; i < kImapControlTypeCount; ++i)
            texts[i] = std::string(imapControlTypeName(static_cast<ImapControlType>(i))) + ", Tarvix";
        return texts;
    }();
    // The type's number indexes the texts, and at() throws if it lies outside the table.
    const int i = static_cast<int>(controlType());
    // These two lead the entry. The views point at the static texts and the type name, so nothing
    // is copied to build them.
    const std::pair<std::string_view, std::string_view> head[] = {
        {"$type", kTypeTexts.at(static_cast<size_t>(i))},
        {"Type", imapControlTypeName(controlType())},
    };
    // Written straight into the entry, each key once: saving a large key map
    // must stay well inside a frame.
    model.writeJson(out, {head, guidanceMembers().size() + more, true});
}

void KmmControl::writeGuidance(json::object& out) const { kmmWriteMembers(out, *this, guidanceMembers()); }

// --- Zoom

namespace {

std::span<const KmmMember<KmmControlZoomBase>> zoomMembers() {
    using C = KmmControlZoomBase;
    // The defaults repeat the field initialisers of KmmControlZoomBase; change both together.
    static const KmmMember<C> members[] = {
        kmmMember("Amplitude", &C::amplitude, 20.0),
        kmmMember("Acceleration", &C::acceleration, 1.0),
        kmmMember("KeyWheel", &C::keyWheel, ""),
    };
    return members;
}

}  // namespace

// The base constructors have read the guidance and the model from the same entry by now; only the
// editor's own keys are left.
KmmControlZoomBase::KmmControlZoomBase(const json::value& entry) : KmmControlPoint(entry) {
    kmmReadMembers(*this, entry, zoomMembers());
}

void KmmControlZoomBase::writeJson(json::object& out) const {
    // The count announces the keys that the next call appends. Guidance goes last because it ends
    // an entry.
    writeModel(out, model, zoomMembers().size());
    kmmWriteMembers(out, *this, zoomMembers());
    writeGuidance(out);
}

// --- factories

KmmControl* fromJson(const json::value& entry) {
    std::string name = xjsonGetString(entry, "Type");
    ImapControlType type;
    // Raw is a known type without a row in the table, so it must be turned away before it is used
    // as an index.
    if (!imapControlTypeFromName(name, &type) || type == ImapControlType::Raw) {
        XLOGFE(kLogModule, "Ignoring unknown Control type {}", name);
        return nullptr;
    }
    return kFactories[static_cast<int>(type)].fromEntry(entry);
}

KmmControl* kmmNewControl(ImapControlType type) {
    int i = static_cast<int>(type);
    // The range test comes first, since a value outside the table must not reach the lookup. An
    // empty maker marks the types the editor cannot add.
    if (i < 0 || i >= kImapControlTypeCount || !kFactories[i].made) return nullptr;
    return kFactories[i].made();
}

void kmmRegisterControlTypes() {
    // The pointer types are registered under these exact texts, so that a lookup by name finds
    // them.
    qRegisterMetaType<KmmControl*>("KmmControl*");
    qRegisterMetaType<KmmControlSwipe*>("KmmControlSwipe*");
    qRegisterMetaType<std::vector<QString>>();
    // From here on the value types: the classes of kFactories except KmmControlGenericSwipe.
    qRegisterMetaType<KmmControlTap>();
    qRegisterMetaType<KmmControlTapRepeat>();
    qRegisterMetaType<KmmControlDpad>();
    qRegisterMetaType<KmmControlSwipe>();
    qRegisterMetaType<KmmControlScroll>();
    qRegisterMetaType<KmmControlPan>();
    qRegisterMetaType<KmmControlRotate>();
    qRegisterMetaType<KmmControlZoom>();
    qRegisterMetaType<KmmControlMouseZoom>();
    qRegisterMetaType<KmmControlTilt>();
    qRegisterMetaType<KmmControlMOBADpad>();
    qRegisterMetaType<KmmControlMOBASkill>();
    qRegisterMetaType<KmmControlFreeLook>();
    qRegisterMetaType<KmmControlState>();
    qRegisterMetaType<KmmControlScript>();
    qRegisterMetaType<KmmControlSendOriginalKeys>();
    qRegisterMetaType<KmmControlDontForwardKeys>();
    qRegisterMetaType<KmmControlAlias>();
    qRegisterMetaType<KmmControlEdgeScroll>();
    qRegisterMetaType<KmmControlCallback>();
    qRegisterMetaType<KmmControlLockCursor>();
    qRegisterMetaType<KmmControlNativeCursor>();
    qRegisterMetaType<KmmControlSmartScroll>();
}
