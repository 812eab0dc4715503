/*
 * Converts the tap and swipe controls between their JSON entries and typed fields, and makes their
 * runtimes. A static table per class drives both directions, so reading and writing stay in step,
 * and writeShared gets the number of keys before the members are written. SmartScroll nests a
 * second level: its list of swipes is outside its table, and each swipe reads and writes itself
 * through a table of its own. The defaults in the tables apply to entries that lack a key, and
 * several differ from the values a newly made control starts with.
 */
#include "imap/ImapControlTap.h"

#include <boost/json/array.hpp>

#include "xpl/Xjson.h"

namespace json = boost::json;

// --- Tap

ImapControlTap::ImapControlTap() : key(imapUnboundKeys()) {}

namespace {

std::span<const ImapMember<ImapControlTap>> tapMembers() {
    using C = ImapControlTap;
    // The position must be in the entry, while the binding may be missing.
    static const ImapMember<C> members[] = {
        imapRequired("X", &C::x),
        imapRequired("Y", &C::y),
        imapMember("Key", &C::key),
    };
    return members;
}

}  // namespace

ImapControlTap::ImapControlTap(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlTap;
    imapReadMembers<C>(*this, entry, tapMembers());
}

void ImapControlTap::writeJson(json::object& out, const ImapEntryWrite& how) const {
    writeShared(out, how, imapMemberKeys(tapMembers(), how));
    imapWriteMembers<ImapControlTap>(out, *this, tapMembers(), how);
}

std::unique_ptr<ImapRt> ImapControlTap::createRt() { return imapMakeRt(ImapControlType::Tap, *this); }

// --- TapRepeat

ImapControlTapRepeat::ImapControlTapRepeat() : key(imapUnboundKeys()) {}

namespace {

std::span<const ImapMember<ImapControlTapRepeat>> tapRepeatMembers() {
    using C = ImapControlTapRepeat;
    // File defaults differ from those of a new control. An entry without "Count" and "Delay" gives
    // 1 tap and 16 ms, whereas a default-constructed control has 5 and 100 ms. Changing one pair
    // leaves the other as it is.
    static const ImapMember<C> members[] = {
        imapRequired("X", &C::x),           imapRequired("Y", &C::y),
        imapMember("Key", &C::key),         imapMember("Count", &C::count, 1),
        imapMember("Delay", &C::delay, 16), imapMember("RepeatUntilKeyUp", &C::repeatUntilKeyUp, true),
    };
    return members;
}

}  // namespace

ImapControlTapRepeat::ImapControlTapRepeat(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlTapRepeat;
    imapReadMembers<C>(*this, entry, tapRepeatMembers());
}

void ImapControlTapRepeat::writeJson(json::object& out, const ImapEntryWrite& how) const {
    writeShared(out, how, imapMemberKeys(tapRepeatMembers(), how));
    // The list holds the same six keys as the table, with "Key" moved from third place to last.
    // Keep the two sets of names equal when a row changes.
    imapWriteMembers<ImapControlTapRepeat>(out, *this, tapRepeatMembers(), how,
                                           {"X", "Y", "Count", "Delay", "RepeatUntilKeyUp", "Key"});
}

std::unique_ptr<ImapRt> ImapControlTapRepeat::createRt() { return imapMakeRt(ImapControlType::TapRepeat, *this); }

// --- Swipe

ImapControlSwipe::ImapControlSwipe() : key(imapUnboundKeys()) {}

namespace {

std::span<const ImapMember<ImapControlSwipe>> swipeMembers() {
    using C = ImapControlSwipe;
    // Both end points are required, so there is no default direction. "Speed", "Hold" and
    // "KeyUpStop" fall back to the same values as the field initialisers.
    static const ImapMember<C> members[] = {
        imapRequired("X1", &C::x1),
        imapRequired("Y1", &C::y1),
        imapRequired("X2", &C::x2),
        imapRequired("Y2", &C::y2),
        imapMember("Speed", &C::speed, 200.0),
        imapMember("Hold", &C::hold, false),
        imapMember("KeyUpStop", &C::keyUpStop, false),
        imapMember("Key", &C::key),
    };
    return members;
}

}  // namespace

ImapControlSwipe::ImapControlSwipe(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlSwipe;
    imapReadMembers<C>(*this, entry, swipeMembers());
}

void ImapControlSwipe::writeJson(json::object& out, const ImapEntryWrite& how) const {
    writeShared(out, how, imapMemberKeys(swipeMembers(), how));
    imapWriteMembers<ImapControlSwipe>(out, *this, swipeMembers(), how);
}

std::unique_ptr<ImapRt> ImapControlSwipe::createRt() { return imapMakeRt(ImapControlType::Swipe, *this); }

// --- GenericSwipe

namespace {

std::span<const ImapMember<ImapControlGenericSwipe>> genericSwipeMembers() {
    using C = ImapControlGenericSwipe;
    // All nine bindings are NoAlt rows: an alternate combination read from the file stays in
    // memory but is lost when the entry is written. There is no default constructor, so an entry
    // is the only source of these bindings.
    static const ImapMember<C> members[] = {
        imapRequired("X", &C::x),
        imapRequired("Y", &C::y),
        imapMemberNoAlt("Activate", &C::activate),
        imapMemberNoAlt("Deactivate", &C::deactivate),
        imapMemberNoAlt("Left", &C::left),
        imapMemberNoAlt("Right", &C::right),
        imapMemberNoAlt("Up", &C::up),
        imapMemberNoAlt("Down", &C::down),
        imapMemberNoAlt("Diff1", &C::diff1),
        imapMemberNoAlt("Diff2", &C::diff2),
        imapMemberNoAlt("Diff3", &C::diff3),
    };
    return members;
}

}  // namespace

ImapControlGenericSwipe::ImapControlGenericSwipe(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlGenericSwipe;
    imapReadMembers<C>(*this, entry, genericSwipeMembers());
}

void ImapControlGenericSwipe::writeJson(json::object& out, const ImapEntryWrite& how) const {
    writeShared(out, how, imapMemberKeys(genericSwipeMembers(), how));
    imapWriteMembers<ImapControlGenericSwipe>(out, *this, genericSwipeMembers(), how);
}

std::unique_ptr<ImapRt> ImapControlGenericSwipe::createRt() { return imapMakeRt(ImapControlType::GenericSwipe, *this); }

// --- SmartScroll

namespace {

std::span<const ImapMember<ImapSmartScrollSwipe>> smartScrollSwipeMembers() {
    using C = ImapSmartScrollSwipe;
    // "Speed" is required for a swipe, although the SmartScroll entry around it has its own
    // "Speed" with a default of 200. The swipe does not fall back to that outer value here.
    static const ImapMember<C> members[] = {
        imapRequired("X1", &C::x1),
        imapRequired("Y1", &C::y1),
        imapRequired("X2", &C::x2),
        imapRequired("Y2", &C::y2),
        imapRequired("Speed", &C::speed),
        imapMember("Name", &C::name, ""),
        imapMember("EnableCondition", &C::enableCondition, ""),
        imapMemberNoAlt("Key", &C::key),
    };
    return members;
}

}  // namespace

// A swipe is a plain struct and not a control, so no shared part is read from the element.
ImapSmartScrollSwipe::ImapSmartScrollSwipe(const json::value& element) {
    using C = ImapSmartScrollSwipe;
    imapReadMembers<C>(*this, element, smartScrollSwipeMembers());
}

void ImapSmartScrollSwipe::writeJson(json::object& out, const ImapEntryWrite& how) const {
    // There is no writeShared call to make room, so the space is reserved here. The current size
    // is added because `out` may already hold keys, and reserve takes a total: with 2 keys present
    // and 8 to come it asks for 10.
    out.reserve(out.size() + imapMemberKeys(smartScrollSwipeMembers(), how));
    imapWriteMembers<ImapSmartScrollSwipe>(out, *this, smartScrollSwipeMembers(), how);
}

ImapControlSmartScroll::ImapControlSmartScroll() = default;

namespace {

std::span<const ImapMember<ImapControlSmartScroll>> smartScrollMembers() {
    using C = ImapControlSmartScroll;
    // These defaults place an entry without "X" and "Y" at the middle of the screen, 50 percent
    // each way. A control made with the default constructor starts at 0, 0 instead.
    static const ImapMember<C> members[] = {
        imapMember("X", &C::x, 50.0),
        imapMember("Y", &C::y, 50.0),
        imapMember("Speed", &C::speed, 200.0),
    };
    return members;
}

}  // namespace

ImapControlSmartScroll::ImapControlSmartScroll(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlSmartScroll;
    imapReadMembers<C>(*this, entry, smartScrollMembers());
    // Swipes are appended in file order, and writeJson keeps that order.
    for (const json::value& element : imapGetArray(entry, "Swipes")) swipes.emplace_back(element);
}

void ImapControlSmartScroll::writeJson(json::object& out, const ImapEntryWrite& how) const {
    // The extra 1 is for "Swipes", which has no row in the table.
    writeShared(out, how, imapMemberKeys(smartScrollMembers(), how) + 1);
    imapWriteMembers<ImapControlSmartScroll>(out, *this, smartScrollMembers(), how);
    // Makes the value an empty array inside `out` and keeps a reference to it. Add no further key
    // to `out` while `list` is in use, since an object that grows may move its values. With no
    // swipes the empty array is still written.
    json::array& list = out["Swipes"].emplace_array();
    list.reserve(swipes.size());
    // Each object is created in the list first and then filled in place, so nothing is copied. The
    // same `how` is passed down, so the swipes follow the caller's choice about alternates.
    for (const ImapSmartScrollSwipe& s : swipes) s.writeJson(list.emplace_back(json::object_kind).get_object(), how);
}

std::unique_ptr<ImapRt> ImapControlSmartScroll::createRt() { return imapMakeRt(ImapControlType::SmartScroll, *this); }
