#include "imap/ImapControlTap.h"

#include <boost/json/array.hpp>

#include "xpl/Xjson.h"

namespace json = boost::json;

// --- Tap

ImapControlTap::ImapControlTap() : key(imapUnboundKeys()) {}

ImapControlTap::ImapControlTap(const json::value& entry)
    : ImapControl(entry),
      x(imapGetDouble(entry, "X")),
      y(imapGetDouble(entry, "Y")),
      key(kmmReadKeyBindings(entry, "Key")) {}

json::object ImapControlTap::toJson() const {
    json::object out = ImapControl::toJson();
    out["X"] = x;
    out["Y"] = y;
    imapWriteKeyBinding(out, "Key", key);
    return out;
}

std::unique_ptr<ImapRt> ImapControlTap::createRt() { return imapMakeRt(ImapControlType::Tap, *this); }

// --- TapRepeat

ImapControlTapRepeat::ImapControlTapRepeat() : key(imapUnboundKeys()) {}

ImapControlTapRepeat::ImapControlTapRepeat(const json::value& entry)
    : ImapControl(entry),
      x(imapGetDouble(entry, "X")),
      y(imapGetDouble(entry, "Y")),
      key(kmmReadKeyBindings(entry, "Key")),
      count(imapGetInt32(entry, "Count", 1)),
      delay(imapGetInt32(entry, "Delay", 16)),
      repeatUntilKeyUp(imapGetBool(entry, "RepeatUntilKeyUp", true)) {}

json::object ImapControlTapRepeat::toJson() const {
    json::object out = ImapControl::toJson();
    out["X"] = x;
    out["Y"] = y;
    out["Count"] = count;
    out["Delay"] = delay;
    out["RepeatUntilKeyUp"] = repeatUntilKeyUp;
    imapWriteKeyBinding(out, "Key", key);
    return out;
}

std::unique_ptr<ImapRt> ImapControlTapRepeat::createRt() { return imapMakeRt(ImapControlType::TapRepeat, *this); }

// --- Swipe

ImapControlSwipe::ImapControlSwipe() : key(imapUnboundKeys()) {}

ImapControlSwipe::ImapControlSwipe(const json::value& entry)
    : ImapControl(entry),
      x1(imapGetDouble(entry, "X1")),
      y1(imapGetDouble(entry, "Y1")),
      x2(imapGetDouble(entry, "X2")),
      y2(imapGetDouble(entry, "Y2")),
      speed(imapGetDouble(entry, "Speed", 200.0)),
      hold(imapGetBool(entry, "Hold", false)),
      keyUpStop(imapGetBool(entry, "KeyUpStop", false)),
      key(kmmReadKeyBindings(entry, "Key")) {}

json::object ImapControlSwipe::toJson() const {
    json::object out = ImapControl::toJson();
    out["X1"] = x1;
    out["Y1"] = y1;
    out["X2"] = x2;
    out["Y2"] = y2;
    out["Speed"] = speed;
    out["Hold"] = hold;
    out["KeyUpStop"] = keyUpStop;
    imapWriteKeyBinding(out, "Key", key);
    return out;
}

std::unique_ptr<ImapRt> ImapControlSwipe::createRt() { return imapMakeRt(ImapControlType::Swipe, *this); }

// --- GenericSwipe

ImapControlGenericSwipe::ImapControlGenericSwipe(const json::value& entry)
    : ImapControl(entry),
      x(imapGetDouble(entry, "X")),
      y(imapGetDouble(entry, "Y")),
      activate(kmmReadKeyBindings(entry, "Activate")),
      deactivate(kmmReadKeyBindings(entry, "Deactivate")),
      left(kmmReadKeyBindings(entry, "Left")),
      right(kmmReadKeyBindings(entry, "Right")),
      up(kmmReadKeyBindings(entry, "Up")),
      down(kmmReadKeyBindings(entry, "Down")),
      diff1(kmmReadKeyBindings(entry, "Diff1")),
      diff2(kmmReadKeyBindings(entry, "Diff2")),
      diff3(kmmReadKeyBindings(entry, "Diff3")) {}

json::object ImapControlGenericSwipe::toJson() const {
    json::object out = ImapControl::toJson();
    out["X"] = x;
    out["Y"] = y;
    imapWriteKeyBinding(out, "Activate", activate, false);
    imapWriteKeyBinding(out, "Deactivate", deactivate, false);
    imapWriteKeyBinding(out, "Left", left, false);
    imapWriteKeyBinding(out, "Right", right, false);
    imapWriteKeyBinding(out, "Up", up, false);
    imapWriteKeyBinding(out, "Down", down, false);
    imapWriteKeyBinding(out, "Diff1", diff1, false);
    imapWriteKeyBinding(out, "Diff2", diff2, false);
    imapWriteKeyBinding(out, "Diff3", diff3, false);
    return out;
}

std::unique_ptr<ImapRt> ImapControlGenericSwipe::createRt() { return imapMakeRt(ImapControlType::GenericSwipe, *this); }

// --- SmartScroll

ImapSmartScrollSwipe::ImapSmartScrollSwipe(const json::value& element)
    : x1(imapGetDouble(element, "X1")),
      y1(imapGetDouble(element, "Y1")),
      x2(imapGetDouble(element, "X2")),
      y2(imapGetDouble(element, "Y2")),
      speed(imapGetDouble(element, "Speed")),
      name(imapGetString(element, "Name", "")),
      enableCondition(imapGetString(element, "EnableCondition", "")),
      key(kmmReadKeyBindings(element, "Key")) {}

json::object ImapSmartScrollSwipe::toJson() const {
    json::object out;
    out["X1"] = x1;
    out["Y1"] = y1;
    out["X2"] = x2;
    out["Y2"] = y2;
    out["Speed"] = speed;
    out["Name"] = name;
    out["EnableCondition"] = enableCondition;
    imapWriteKeyBinding(out, "Key", key, false);
    return out;
}

ImapControlSmartScroll::ImapControlSmartScroll() = default;

ImapControlSmartScroll::ImapControlSmartScroll(const json::value& entry)
    : ImapControl(entry),
      x(imapGetDouble(entry, "X", 50.0)),
      y(imapGetDouble(entry, "Y", 50.0)),
      speed(imapGetDouble(entry, "Speed", 200.0)) {
    for (const json::value& element : imapGetArray(entry, "Swipes")) swipes.emplace_back(element);
}

json::object ImapControlSmartScroll::toJson() const {
    json::object out = ImapControl::toJson();
    out["X"] = x;
    out["Y"] = y;
    out["Speed"] = speed;
    json::array list;
    list.reserve(swipes.size());
    for (const ImapSmartScrollSwipe& s : swipes) list.emplace_back(s.toJson());
    out["Swipes"] = std::move(list);
    return out;
}

std::unique_ptr<ImapRt> ImapControlSmartScroll::createRt() { return imapMakeRt(ImapControlType::SmartScroll, *this); }
