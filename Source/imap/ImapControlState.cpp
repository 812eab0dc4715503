#include "imap/ImapControlState.h"

#include <boost/json/array.hpp>

namespace json = boost::json;

// --- State

ImapControlState::ImapControlState() : key(imapUnboundKeys()) {}

ImapControlState::ImapControlState(const json::value& entry)
    : ImapControl(entry),
      x(imapGetDouble(entry, "X")),
      y(imapGetDouble(entry, "Y")),
      delay(imapGetInt32(entry, "Delay", 0)),
      key(kmmReadKeyBindings(entry, "Key")),
      name(imapGetString(entry, "Name", "")),
      model(imapGetString(entry, "Model", "Modifier")) {}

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

ImapControlScript::ImapControlScript(const json::value& entry)
    : ImapControl(entry),
      x(imapGetDouble(entry, "X")),
      y(imapGetDouble(entry, "Y")),
      key(kmmReadKeyBindings(entry, "Key")),
      commands(imapGetStringList(entry, "Commands")) {}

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

ImapControlCallback::ImapControlCallback(const json::value& entry)
    : ImapControl(entry),
      x(imapGetDouble(entry, "X")),
      y(imapGetDouble(entry, "Y")),
      id(imapGetString(entry, "Id", "")),
      action(imapGetString(entry, "Action", "")) {}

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

ImapControlAlias::ImapControlAlias(const json::value& entry)
    : ImapControl(entry), keyIn(kmmReadKeyBindings(entry, "KeyIn")), keyOut(kmmReadKeyBindings(entry, "KeyOut")) {}

json::object ImapControlAlias::toJson() const {
    json::object out = ImapControl::toJson();
    imapWriteKeyBinding(out, "KeyIn", keyIn);
    imapWriteKeyBinding(out, "KeyOut", keyOut);
    return out;
}

std::unique_ptr<ImapRt> ImapControlAlias::createRt() { return imapMakeRt(ImapControlType::Alias, *this); }

// --- SendOriginalKeys

ImapControlSendOriginalKeys::ImapControlSendOriginalKeys(const json::value& entry)
    : ImapControl(entry), comments(imapGetString(entry, "Comments", "")) {}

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

ImapControlLockCursor::ImapControlLockCursor(const json::value& entry)
    : ImapControl(entry), key(kmmReadKeyBindings(entry, "Key")) {}

json::object ImapControlLockCursor::toJson() const {
    json::object out = ImapControl::toJson();
    imapWriteKeyBinding(out, "Key", key);
    return out;
}

std::unique_ptr<ImapRt> ImapControlLockCursor::createRt() { return imapMakeRt(ImapControlType::LockCursor, *this); }

// --- NativeCursor

ImapControlNativeCursor::ImapControlNativeCursor() : key(imapUnboundKeys()) {}

ImapControlNativeCursor::ImapControlNativeCursor(const json::value& entry)
    : ImapControl(entry),
      lockCursorOnRightMouseButtonPressed(imapGetBool(entry, "LockCursorOnRightMouseButtonPressed", false)),
      relativeNorm(imapGetDouble(entry, "RelativeNorm", 1.0)),
      showNativeMousePointer(imapGetBool(entry, "ShowNativeMousePointer", false)),
      key(kmmReadKeyBindings(entry, "Key")) {}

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
