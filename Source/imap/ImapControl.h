// The control model: the settings every control of a key map has, its file
// form, key bindings, and the hook through which the runtime makes a control's
// runtime object.
#pragma once

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <cassert>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "imap/ImapRt.h"
#include "ui/UiKeyCode.h"

// One combination of keys pressed together, in the order written.
using ImapKeyCombo = std::vector<UiKeyCode>;
// A binding: the primary combination (keyboard and mouse), then the alternate
// one (gamepad). Read from a file it always holds both.
using ImapKeyBinding = std::vector<ImapKeyCombo>;

// Splits at every "+", trims blanks off each piece and names each piece's code.
// An empty piece before a leading "+" or between two adjacent "+" is left out;
// the piece after the last "+" is kept even when empty ("" gives [0]).
ImapKeyCombo imapParseKeyCombo(const std::string& text);
// The names joined by " + " (no separator while the text is still empty).
std::string imapKeyComboToString(const ImapKeyCombo& combo);
ImapKeyBinding imapMakeKeyBindings(const std::string& key, const std::string& keyAlt1);
// A binding of two empty combinations: no key.
inline ImapKeyBinding imapUnboundKeys() { return imapMakeKeyBindings("", ""); }
// The binding under `key` and `key` + "_alt1" of a control entry (absent: "").
// A member that is not a string throws.
ImapKeyBinding kmmReadKeyBindings(const boost::json::value& entry, const std::string& key);
// Which alternates of a binding a writer adds after `key`: "_alt1" always,
// only when its text is not empty, or never.
enum class ImapAltWrite { Always, WhenSet, Never };
// Writes `key` and, as `alt` says, `key` + "_alt1"; keys that `out` holds
// already keep their values.
void imapWriteKeyBinding(boost::json::object& out, std::string_view key, const ImapKeyBinding& binding,
                         ImapAltWrite alt = ImapAltWrite::Always);
// The text of one combination of a binding ("" when the binding lacks it).
std::string imapKeyBindingText(const ImapKeyBinding& binding, size_t index);

// Getters of a control entry's members, the throwing kinds of Xjson: a missing
// required member or one of the wrong kind throws, after an error line that
// names the member. With a default, only a missing member takes it.
//
// A number member (integer or floating) as a double. A number that has no
// finite double value (1e999) throws as a wrong kind would: the writer could
// not write it back.
double imapGetDouble(const boost::json::value& entry, const std::string& key);
double imapGetDouble(const boost::json::value& entry, const std::string& key, double defaultValue);
// An integer member (int64 only), cut to its low 32 bits.
int32_t imapGetInt32(const boost::json::value& entry, const std::string& key, int64_t defaultValue);
bool imapGetBool(const boost::json::value& entry, const std::string& key, bool defaultValue);
std::string imapGetString(const boost::json::value& entry, const std::string& key, const std::string& defaultValue);
// A required array of strings.
std::vector<std::string> imapGetStringList(const boost::json::value& entry, const std::string& key);
// An array of numbers, each with a finite double value.
std::vector<double> imapGetDoubleList(const boost::json::value& entry, const std::string& key,
                                      const std::vector<double>& defaultValue);
// A required array member.
const boost::json::array& imapGetArray(const boost::json::value& entry, const std::string& key);

// The table-driven member reader and writer: one row per member of a control
// entry, read in table order with the getters above and written in table order
// (or in the order a type lists). A row without a default is required.
template <class C>
struct ImapMember {
    using Field = std::variant<double C::*, int32_t C::*, bool C::*, std::string C::*, ImapKeyBinding C::*>;
    std::string_view key;  // of a literal: its length is known once
    Field field;
    bool required = false;
    double number = 0;      // read default of a double, int or bool member
    const char* text = "";  // read default of a string member
    bool read = true;       // false: only written (a member no file sets)
    bool withAlt = true;    // a binding writes `key` + "_alt1" too
    // A bool's read default computed from the members read before it.
    bool (*defaultOf)(const C& control) = nullptr;
    // Written only when this holds.
    bool (*writeIf)(const C& control) = nullptr;

    // The same row written only when `when` holds.
    ImapMember writtenIf(bool (*when)(const C&)) const {
        ImapMember m = *this;
        m.writeIf = when;
        return m;
    }
};

// A double that must be present.
template <class C>
ImapMember<C> imapRequired(const char* key, double C::*field) {
    return {key, field, true};
}
// A double, int or bool with its read default.
template <class C, class T>
ImapMember<C> imapMember(const char* key, T C::*field, double defaultValue) {
    return {key, field, false, defaultValue};
}
// A bool whose read default depends on the members read before it.
template <class C>
ImapMember<C> imapFlag(const char* key, bool C::*field, std::type_identity_t<bool (*)(const C&)> defaultOf) {
    ImapMember<C> m{key, field};
    m.defaultOf = defaultOf;
    return m;
}
// A string with its read default.
template <class C>
ImapMember<C> imapMember(const char* key, std::string C::*field, const char* defaultValue) {
    return {key, field, false, 0, defaultValue};
}
// A binding: `key` and `key` + "_alt1", each "" when absent.
template <class C>
ImapMember<C> imapMember(const char* key, ImapKeyBinding C::*field) {
    return {key, field};
}
// A binding read as imapMember reads it, written as `key` alone.
template <class C>
ImapMember<C> imapMemberNoAlt(const char* key, ImapKeyBinding C::*field) {
    ImapMember<C> m{key, field};
    m.withAlt = false;
    return m;
}
// A member only written, never read.
template <class C, class T>
ImapMember<C> imapWritten(const char* key, T C::*field) {
    ImapMember<C> m{key, field};
    m.read = false;
    return m;
}

template <class C>
void imapReadMembers(C& control, const boost::json::value& entry, std::span<const ImapMember<C>> members) {
    for (const ImapMember<C>& m : members) {
        if (!m.read) continue;
        const std::string key(m.key);
        if (auto f = std::get_if<double C::*>(&m.field))
            control.*(*f) = m.required ? imapGetDouble(entry, key) : imapGetDouble(entry, key, m.number);
        else if (auto i = std::get_if<int32_t C::*>(&m.field))
            control.*(*i) = imapGetInt32(entry, key, static_cast<int64_t>(m.number));
        else if (auto b = std::get_if<bool C::*>(&m.field))
            control.*(*b) = imapGetBool(entry, key, m.defaultOf ? m.defaultOf(control) : m.number != 0);
        else if (auto t = std::get_if<std::string C::*>(&m.field))
            control.*(*t) = imapGetString(entry, key, m.text);
        else
            control.*std::get<ImapKeyBinding C::*>(m.field) = kmmReadKeyBindings(entry, key);
    }
}

// How a control's writer fills an entry: the caller's keys that lead it, the
// number of keys the caller adds after the control's own (the table is grown
// once, for all of them), and whether a binding whose row leaves its alternate
// out writes it when set (the editor's save keeps every binding it read).
struct ImapEntryWrite {
    std::span<const std::pair<std::string_view, std::string_view>> head;
    size_t tail = 0;
    bool alternatesSet = false;
};

template <class C>
void imapWriteMember(boost::json::object& out, const C& control, const ImapMember<C>& m, const ImapEntryWrite& how) {
    if (m.writeIf && !m.writeIf(control)) return;
    // Each row's key is new to the entry: emplace builds the pair in place.
    if (auto f = std::get_if<double C::*>(&m.field))
        out.emplace(m.key, control.*(*f));
    else if (auto i = std::get_if<int32_t C::*>(&m.field))
        out.emplace(m.key, control.*(*i));
    else if (auto b = std::get_if<bool C::*>(&m.field))
        out.emplace(m.key, control.*(*b));
    else if (auto t = std::get_if<std::string C::*>(&m.field))
        out.emplace(m.key, control.*(*t));
    else
        imapWriteKeyBinding(out, m.key, control.*std::get<ImapKeyBinding C::*>(m.field),
                            m.withAlt           ? ImapAltWrite::Always
                            : how.alternatesSet ? ImapAltWrite::WhenSet
                                                : ImapAltWrite::Never);
}

// The most keys the rows write.
template <class C>
size_t imapMemberKeys(std::span<const ImapMember<C>> members, const ImapEntryWrite& how) {
    size_t keys = 0;
    for (const ImapMember<C>& m : members)
        keys += std::holds_alternative<ImapKeyBinding C::*>(m.field) && (m.withAlt || how.alternatesSet) ? 2 : 1;
    return keys;
}

// Writes every row, in table order.
template <class C>
void imapWriteMembers(boost::json::object& out, const C& control, std::span<const ImapMember<C>> members,
                      const ImapEntryWrite& how) {
    for (const ImapMember<C>& m : members) imapWriteMember(out, control, m, how);
}
// Writes every row in the order of `keys`, which names each row once (the
// types whose files list the members in another order than they are read).
template <class C>
void imapWriteMembers(boost::json::object& out, const C& control, std::span<const ImapMember<C>> members,
                      const ImapEntryWrite& how, std::initializer_list<std::string_view> keys) {
    assert(keys.size() == members.size());
    for (std::string_view key : keys) {
        [[maybe_unused]] bool found = false;
        for (const ImapMember<C>& m : members)
            if (key == m.key) {
                imapWriteMember(out, control, m, how);
                found = true;
                break;
            }
        assert(found);
    }
}

// Whether a point is set: it is unset only while both coordinates hold -1 (a NaN
// is not -1). The read default of the flags that switch a point on.
inline bool imapPointSet(double x, double y) { return x != -1 || y != -1; }

// The control types, in the order a file's "Type" is tested.
enum class ImapControlType : int {
    Tap,
    TapRepeat,
    Dpad,
    Swipe,
    Scroll,
    Pan,
    Rotate,
    Zoom,
    MouseZoom,
    Tilt,
    MOBADpad,
    MOBASkill,
    FreeLook,
    State,
    Script,
    SendOriginalKeys,
    DontForwardKeys,
    Alias,
    EdgeScroll,
    Callback,
    LockCursor,
    NativeCursor,
    GenericSwipe,
    SmartScroll,
    Raw,  // the runtime's built-in control; never in a file
};
// The types a file's "Type" may name (Raw is not among them).
inline constexpr int kImapControlTypeCount = 24;

const char* imapControlTypeName(ImapControlType type);
// Exact, case-sensitive; false for a name that is not a control type.
bool imapControlTypeFromName(const std::string& name, ImapControlType* type);

class ImapControl;

// Makes the runtime object of a control of one type. The runtime registers one
// per type; a type without one makes no runtime object.
using ImapRtFactory = std::function<std::unique_ptr<ImapRt>(ImapControl& control)>;
void imapSetRtFactory(ImapControlType type, ImapRtFactory factory);
std::unique_ptr<ImapRt> imapMakeRt(ImapControlType type, ImapControl& control);

class ImapControl {
public:
    // A new control, as the editor makes one.
    ImapControl();
    // The shared keys of a control entry; a present key of the wrong kind throws.
    explicit ImapControl(const boost::json::value& entry);
    ImapControl(const ImapControl&) = default;
    ImapControl& operator=(const ImapControl&) = default;
    virtual ~ImapControl();

    // The entry: the shared keys, every one of them, then the type's own.
    boost::json::object toJson() const;
    // Appends the entry's keys to `out`, after `how`'s head and with room for
    // its tail; a subclass writes the shared keys through writeShared, then its own.
    virtual void writeJson(boost::json::object& out, const ImapEntryWrite& how) const;
    // A new runtime object, or null while the runtime has none for the type.
    virtual std::unique_ptr<ImapRt> createRt() = 0;

    int32_t tweaks = 0;
    bool exclusive = false;
    int32_t exclusiveDelay = 200;
    bool enabled = true;  // the last value of enableCondition; not stored
    std::string xExpr;
    std::string yExpr;
    std::string xOverlayOffset;
    std::string yOverlayOffset;
    std::string startCondition;
    std::string enableCondition;
    bool showOnOverlay = true;  // a control read without the key is not shown

protected:
    // Grows `out` once for the head, the shared keys, `own` keys of the type
    // and the tail, then writes the head and the shared keys.
    void writeShared(boost::json::object& out, const ImapEntryWrite& how, size_t own) const;
};
