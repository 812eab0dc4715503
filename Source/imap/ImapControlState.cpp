#include "imap/ImapControlState.h"

#include <boost/json/array.hpp>

namespace json = boost::json;

// --- State

ImapControlState::ImapControlState() : key(imapUnboundKeys()) {}

ImapControlState::ImapControlState(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlState;
    imapReadMembers<C>(
        *this, entry,
        {imapRequired("X", &C::x), imapRequired("Y", &C::y), imapMember("Delay", &C::delay, 0),
         imapMember("Key", &C::key), imapMember("Name", &C::name, ""), imapMember("Model", &C::model, "Modifier")});
}

json::object ImapControlState::toJson() const {
    json::object out = ImapControl::toJson();
    out["X"] = x;
    out["Y"] = y;
    out["Delay"] = delay;
    imapWriteKeyBinding(out, "Key", key);
    out["Name"] = name;
    out["Model"] = model;
    return out;
}

std::unique_ptr<ImapRt> ImapControlState::createRt() { return imapMakeRt(ImapControlType::State, *this); }

// --- Script

ImapControlScript::ImapControlScript() : key(imapUnboundKeys()) {}

ImapControlScript::ImapControlScript(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlScript;
    imapReadMembers<C>(*this, entry, {imapRequired("X", &C::x), imapRequired("Y", &C::y), imapMember("Key", &C::key)});
    commands = imapGetStringList(entry, "Commands");
}

json::object ImapControlScript::toJson() const {
    json::object out = ImapControl::toJson();
    out["X"] = x;
    out["Y"] = y;
    imapWriteKeyBinding(out, "Key", key);
    json::array lines;
    lines.reserve(commands.size());
    for (const std::string& line : commands) lines.emplace_back(line);
    out["Commands"] = std::move(lines);
    return out;
}

std::unique_ptr<ImapRt> ImapControlScript::createRt() { return imapMakeRt(ImapControlType::Script, *this); }

// --- Callback

ImapControlCallback::ImapControlCallback(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlCallback;
    imapReadMembers<C>(*this, entry,
                       {imapRequired("X", &C::x), imapRequired("Y", &C::y), imapMember("Id", &C::id, ""),
                        imapMember("Action", &C::action, "")});
}

json::object ImapControlCallback::toJson() const {
    json::object out = ImapControl::toJson();
    out["X"] = x;
    out["Y"] = y;
    out["Id"] = id;
    out["Action"] = action;
    return out;
}

std::unique_ptr<ImapRt> ImapControlCallback::createRt() { return imapMakeRt(ImapControlType::Callback, *this); }

// --- Alias

ImapControlAlias::ImapControlAlias() : keyIn(imapUnboundKeys()), keyOut(imapUnboundKeys()) {}

ImapControlAlias::ImapControlAlias(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlAlias;
    imapReadMembers<C>(*this, entry, {imapMember("KeyIn", &C::keyIn), imapMember("KeyOut", &C::keyOut)});
}

json::object ImapControlAlias::toJson() const {
    json::object out = ImapControl::toJson();
    imapWriteKeyBinding(out, "KeyIn", keyIn);
    imapWriteKeyBinding(out, "KeyOut", keyOut);
    return out;
}

std::unique_ptr<ImapRt> ImapControlAlias::createRt() { return imapMakeRt(ImapControlType::Alias, *this); }

// --- SendOriginalKeys

ImapControlSendOriginalKeys::ImapControlSendOriginalKeys(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlSendOriginalKeys;
    imapReadMembers<C>(*this, entry, {imapMember("Comments", &C::comments, "")});
}

json::object ImapControlSendOriginalKeys::toJson() const {
    json::object out = ImapControl::toJson();
    out["Comments"] = comments;
    return out;
}

std::unique_ptr<ImapRt> ImapControlSendOriginalKeys::createRt() {
    return imapMakeRt(ImapControlType::SendOriginalKeys, *this);
}

// --- DontForwardKeys

std::unique_ptr<ImapRt> ImapControlDontForwardKeys::createRt() {
    return imapMakeRt(ImapControlType::DontForwardKeys, *this);
}

// --- LockCursor

ImapControlLockCursor::ImapControlLockCursor() : key(imapUnboundKeys()) {}

ImapControlLockCursor::ImapControlLockCursor(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlLockCursor;
    imapReadMembers<C>(*this, entry, {imapMember("Key", &C::key)});
}

json::object ImapControlLockCursor::toJson() const {
    json::object out = ImapControl::toJson();
    imapWriteKeyBinding(out, "Key", key);
    return out;
}

std::unique_ptr<ImapRt> ImapControlLockCursor::createRt() { return imapMakeRt(ImapControlType::LockCursor, *this); }

// --- NativeCursor

ImapControlNativeCursor::ImapControlNativeCursor() : key(imapUnboundKeys()) {}

ImapControlNativeCursor::ImapControlNativeCursor(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlNativeCursor;
    imapReadMembers<C>(
        *this, entry,
        {imapMember("LockCursorOnRightMouseButtonPressed", &C::lockCursorOnRightMouseButtonPressed, false),
         imapMember("RelativeNorm", &C::relativeNorm, 1.0),
         imapMember("ShowNativeMousePointer", &C::showNativeMousePointer, false), imapMember("Key", &C::key)});
}

json::object ImapControlNativeCursor::toJson() const {
    json::object out = ImapControl::toJson();
    imapWriteKeyBinding(out, "Key", key, false);
    out["RelativeNorm"] = relativeNorm;
    out["LockCursorOnRightMouseButtonPressed"] = lockCursorOnRightMouseButtonPressed;
    out["ShowNativeMousePointer"] = showNativeMousePointer;
    return out;
}

std::unique_ptr<ImapRt> ImapControlNativeCursor::createRt() { return imapMakeRt(ImapControlType::NativeCursor, *this); }

// --- Raw

ImapControlRaw::ImapControlRaw() : key(imapUnboundKeys()) {}

json::object ImapControlRaw::toJson() const {
    json::object out = ImapControl::toJson();
    imapWriteKeyBinding(out, "Key", key);
    return out;
}

std::unique_ptr<ImapRt> ImapControlRaw::createRt() { return imapMakeRt(ImapControlType::Raw, *this); }
