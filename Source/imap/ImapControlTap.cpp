#include "imap/ImapControlTap.h"

#include <boost/json/array.hpp>

#include "xpl/Xjson.h"

namespace json = boost::json;

// --- Tap

ImapControlTap::ImapControlTap() : key(imapUnboundKeys()) {}

ImapControlTap::ImapControlTap(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlTap;
    imapReadMembers<C>(*this, entry, {imapRequired("X", &C::x), imapRequired("Y", &C::y), imapMember("Key", &C::key)});
}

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

ImapControlTapRepeat::ImapControlTapRepeat(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlTapRepeat;
    imapReadMembers<C>(*this, entry,
                       {imapRequired("X", &C::x), imapRequired("Y", &C::y), imapMember("Key", &C::key),
                        imapMember("Count", &C::count, 1), imapMember("Delay", &C::delay, 16),
                        imapMember("RepeatUntilKeyUp", &C::repeatUntilKeyUp, true)});
}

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

ImapControlSwipe::ImapControlSwipe(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlSwipe;
    imapReadMembers<C>(
        *this, entry,
        {imapRequired("X1", &C::x1), imapRequired("Y1", &C::y1), imapRequired("X2", &C::x2), imapRequired("Y2", &C::y2),
         imapMember("Speed", &C::speed, 200.0), imapMember("Hold", &C::hold, false),
         imapMember("KeyUpStop", &C::keyUpStop, false), imapMember("Key", &C::key)});
}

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

ImapControlGenericSwipe::ImapControlGenericSwipe(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlGenericSwipe;
    imapReadMembers<C>(
        *this, entry,
        {imapRequired("X", &C::x), imapRequired("Y", &C::y), imapMember("Activate", &C::activate),
         imapMember("Deactivate", &C::deactivate), imapMember("Left", &C::left), imapMember("Right", &C::right),
         imapMember("Up", &C::up), imapMember("Down", &C::down), imapMember("Diff1", &C::diff1),
         imapMember("Diff2", &C::diff2), imapMember("Diff3", &C::diff3)});
}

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

ImapSmartScrollSwipe::ImapSmartScrollSwipe(const json::value& element) {
    using C = ImapSmartScrollSwipe;
    imapReadMembers<C>(*this, element,
                       {imapRequired("X1", &C::x1), imapRequired("Y1", &C::y1), imapRequired("X2", &C::x2),
                        imapRequired("Y2", &C::y2), imapRequired("Speed", &C::speed), imapMember("Name", &C::name, ""),
                        imapMember("EnableCondition", &C::enableCondition, ""), imapMember("Key", &C::key)});
}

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

ImapControlSmartScroll::ImapControlSmartScroll(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlSmartScroll;
    imapReadMembers<C>(
        *this, entry,
        {imapMember("X", &C::x, 50.0), imapMember("Y", &C::y, 50.0), imapMember("Speed", &C::speed, 200.0)});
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
