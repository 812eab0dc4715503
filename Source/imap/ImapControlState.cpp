/*
 * Turns the controls that make no gesture into objects, back into JSON and into runtimes. Each
 * class with keys of its own has one static table that ties a JSON key to a field, and both the
 * constructor that takes an entry and writeJson walk that table, so a row added there is read and
 * written alike. On reading, the base class takes the entry first and the table then fills the
 * derived fields. On writing, writeShared goes first and is told how many keys will follow.
 * createRt passes the control itself, with its type, to imapMakeRt.
 */
#include "imap/ImapControlState.h"

#include <boost/json/array.hpp>

namespace json = boost::json;

// --- State

ImapControlState::ImapControlState() : key(imapUnboundKeys()) {}

namespace {

// The third argument of a row is the value used when the entry lacks that key. It need not match
// the field's initial value: an entry without "Model" gives "Modifier", while a control made with
// the default constructor has an empty model.
std::span<const ImapMember<ImapControlState>> stateMembers() {
    using C = ImapControlState;
    // Built once, on the first call, and kept until the program ends, so the returned span may be
    // held without copying the rows.
    static const ImapMember<C> members[] = {
        imapRequired("X", &C::x),   imapRequired("Y", &C::y),         imapMember("Delay", &C::delay, 0),
        imapMember("Key", &C::key), imapMember("Name", &C::name, ""), imapMember("Model", &C::model, "Modifier"),
    };
    return members;
}

}  // namespace

ImapControlState::ImapControlState(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlState;
    // Runs after the base constructor. This constructor does not set the unbound keys that the
    // default one does, so the binding comes from the "Key" row alone.
    imapReadMembers<C>(*this, entry, stateMembers());
}

void ImapControlState::writeJson(json::object& out, const ImapEntryWrite& how) const {
    // The count depends on `how`, because alternate combinations are written only when it asks for
    // them. Both calls must get the same table and the same `how`, or the count will not fit the
    // keys that follow.
    writeShared(out, how, imapMemberKeys(stateMembers(), how));
    imapWriteMembers<ImapControlState>(out, *this, stateMembers(), how);
}

// The result can be null for a type whose runtime is not built, and imapSetControls skips it then.
// That function also registers the factories before it calls this.
std::unique_ptr<ImapRt> ImapControlState::createRt() { return imapMakeRt(ImapControlType::State, *this); }

// --- Script

ImapControlScript::ImapControlScript() : key(imapUnboundKeys()) {}

namespace {

std::span<const ImapMember<ImapControlScript>> scriptMembers() {
    using C = ImapControlScript;
    // "Commands" has no row because it is a list of strings; the constructor and writeJson each
    // handle it by hand and must be changed together.
    static const ImapMember<C> members[] = {
        imapRequired("X", &C::x),
        imapRequired("Y", &C::y),
        imapMember("Key", &C::key),
    };
    return members;
}

}  // namespace

ImapControlScript::ImapControlScript(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlScript;
    imapReadMembers<C>(*this, entry, scriptMembers());
    // Replaces the whole vector, keeping one string per script line. The text is not parsed here.
    commands = imapGetStringList(entry, "Commands");
}

void ImapControlScript::writeJson(json::object& out, const ImapEntryWrite& how) const {
    // The extra 1 stands for "Commands", which is written below and is not in the table. Each
    // further key written by hand needs to be counted here too.
    writeShared(out, how, imapMemberKeys(scriptMembers(), how) + 1);
    imapWriteMembers<ImapControlScript>(out, *this, scriptMembers(), how);
    // Uses the memory resource of `out`. Boost.JSON can then hand the array over in the move
    // below; with different resources that move would copy each element.
    json::array lines(out.storage());
    lines.reserve(commands.size());
    for (const std::string& line : commands) lines.emplace_back(line);
    // Written even when there are no commands, as an empty array.
    out["Commands"] = std::move(lines);
}

std::unique_ptr<ImapRt> ImapControlScript::createRt() { return imapMakeRt(ImapControlType::Script, *this); }

// --- Callback

namespace {

std::span<const ImapMember<ImapControlCallback>> callbackMembers() {
    using C = ImapControlCallback;
    // A callback has no key binding. The position is required, while a missing "Id" or "Action"
    // reads as an empty string.
    static const ImapMember<C> members[] = {
        imapRequired("X", &C::x),
        imapRequired("Y", &C::y),
        imapMember("Id", &C::id, ""),
        imapMember("Action", &C::action, ""),
    };
    return members;
}

}  // namespace

ImapControlCallback::ImapControlCallback(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlCallback;
    imapReadMembers<C>(*this, entry, callbackMembers());
}

void ImapControlCallback::writeJson(json::object& out, const ImapEntryWrite& how) const {
    writeShared(out, how, imapMemberKeys(callbackMembers(), how));
    imapWriteMembers<ImapControlCallback>(out, *this, callbackMembers(), how);
}

std::unique_ptr<ImapRt> ImapControlCallback::createRt() { return imapMakeRt(ImapControlType::Callback, *this); }

// --- Alias

ImapControlAlias::ImapControlAlias() : keyIn(imapUnboundKeys()), keyOut(imapUnboundKeys()) {}

namespace {

std::span<const ImapMember<ImapControlAlias>> aliasMembers() {
    using C = ImapControlAlias;
    // An alias has no position, so no row is required. Both bindings use the plain row kind,
    // unlike the NoAlt kind in the cursor table further down.
    static const ImapMember<C> members[] = {
        imapMember("KeyIn", &C::keyIn),
        imapMember("KeyOut", &C::keyOut),
    };
    return members;
}

}  // namespace

ImapControlAlias::ImapControlAlias(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlAlias;
    imapReadMembers<C>(*this, entry, aliasMembers());
}

void ImapControlAlias::writeJson(json::object& out, const ImapEntryWrite& how) const {
    writeShared(out, how, imapMemberKeys(aliasMembers(), how));
    imapWriteMembers<ImapControlAlias>(out, *this, aliasMembers(), how);
}

std::unique_ptr<ImapRt> ImapControlAlias::createRt() { return imapMakeRt(ImapControlType::Alias, *this); }

// --- SendOriginalKeys

namespace {

std::span<const ImapMember<ImapControlSendOriginalKeys>> sendOriginalKeysMembers() {
    using C = ImapControlSendOriginalKeys;
    // The only key of its own is a free text that is carried through reading and writing; the
    // control's effect does not depend on it here.
    static const ImapMember<C> members[] = {
        imapMember("Comments", &C::comments, ""),
    };
    return members;
}

}  // namespace

ImapControlSendOriginalKeys::ImapControlSendOriginalKeys(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlSendOriginalKeys;
    imapReadMembers<C>(*this, entry, sendOriginalKeysMembers());
}

void ImapControlSendOriginalKeys::writeJson(json::object& out, const ImapEntryWrite& how) const {
    writeShared(out, how, imapMemberKeys(sendOriginalKeysMembers(), how));
    imapWriteMembers<ImapControlSendOriginalKeys>(out, *this, sendOriginalKeysMembers(), how);
}

std::unique_ptr<ImapRt> ImapControlSendOriginalKeys::createRt() {
    return imapMakeRt(ImapControlType::SendOriginalKeys, *this);
}

// --- DontForwardKeys

std::unique_ptr<ImapRt> ImapControlDontForwardKeys::createRt() {
    // This class adds no fields, so it has no table and inherits writeJson from the base. A field
    // added to it would need a table, a reading constructor and an override, as in the classes
    // around it.
    return imapMakeRt(ImapControlType::DontForwardKeys, *this);
}

// --- LockCursor

ImapControlLockCursor::ImapControlLockCursor() : key(imapUnboundKeys()) {}

namespace {

std::span<const ImapMember<ImapControlLockCursor>> lockCursorMembers() {
    using C = ImapControlLockCursor;
    static const ImapMember<C> members[] = {
        imapMember("Key", &C::key),
    };
    return members;
}

}  // namespace

ImapControlLockCursor::ImapControlLockCursor(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlLockCursor;
    // An entry without "Key" is still accepted by the table, since the row is not a required one.
    imapReadMembers<C>(*this, entry, lockCursorMembers());
}

void ImapControlLockCursor::writeJson(json::object& out, const ImapEntryWrite& how) const {
    writeShared(out, how, imapMemberKeys(lockCursorMembers(), how));
    imapWriteMembers<ImapControlLockCursor>(out, *this, lockCursorMembers(), how);
}

std::unique_ptr<ImapRt> ImapControlLockCursor::createRt() { return imapMakeRt(ImapControlType::LockCursor, *this); }

// --- NativeCursor

ImapControlNativeCursor::ImapControlNativeCursor() : key(imapUnboundKeys()) {}

namespace {

std::span<const ImapMember<ImapControlNativeCursor>> nativeCursorMembers() {
    using C = ImapControlNativeCursor;
    // The "Key" row is of the NoAlt kind: the alternate combination is read and kept in memory but
    // left out on writing, whatever `how` asks for. The other defaults equal the initial values in
    // the class, so a new control and an entry without these keys agree on them.
    static const ImapMember<C> members[] = {
        imapMember("LockCursorOnRightMouseButtonPressed", &C::lockCursorOnRightMouseButtonPressed, false),
        imapMember("RelativeNorm", &C::relativeNorm, 1.0),
        imapMember("ShowNativeMousePointer", &C::showNativeMousePointer, false),
        imapMemberNoAlt("Key", &C::key),
    };
    return members;
}

}  // namespace

ImapControlNativeCursor::ImapControlNativeCursor(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlNativeCursor;
    imapReadMembers<C>(*this, entry, nativeCursorMembers());
}

void ImapControlNativeCursor::writeJson(json::object& out, const ImapEntryWrite& how) const {
    writeShared(out, how, imapMemberKeys(nativeCursorMembers(), how));
    // The list names the same four keys as the table but in another order: "Key" is last in the
    // table and first here. When a row is added or renamed, change this list with it.
    imapWriteMembers<ImapControlNativeCursor>(
        out, *this, nativeCursorMembers(), how,
        {"Key", "RelativeNorm", "LockCursorOnRightMouseButtonPressed", "ShowNativeMousePointer"});
}

std::unique_ptr<ImapRt> ImapControlNativeCursor::createRt() { return imapMakeRt(ImapControlType::NativeCursor, *this); }

// --- Raw

ImapControlRaw::ImapControlRaw() : key(imapUnboundKeys()) {}

namespace {

// Made by the runtime, never read from a file.
std::span<const ImapMember<ImapControlRaw>> rawMembers() {
    // The class has no constructor that takes an entry, so this table serves writeJson alone and
    // its row is of the write-only kind.
    static const ImapMember<ImapControlRaw> members[] = {imapWritten("Key", &ImapControlRaw::key)};
    return members;
}

}  // namespace

void ImapControlRaw::writeJson(json::object& out, const ImapEntryWrite& how) const {
    writeShared(out, how, imapMemberKeys(rawMembers(), how));
    imapWriteMembers<ImapControlRaw>(out, *this, rawMembers(), how);
}

std::unique_ptr<ImapRt> ImapControlRaw::createRt() { return imapMakeRt(ImapControlType::Raw, *this); }
