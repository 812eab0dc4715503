// The controls that turn key presses into taps and swipes: Tap, TapRepeat,
// Swipe, GenericSwipe and SmartScroll. Positions are percent of the guest
// screen. Each is read from and written back to one "GameControls" entry.
#pragma once

#include <string>
#include <vector>

#include "imap/ImapControl.h"

// A touch at one point while the binding is held.
class ImapControlTap : public ImapControl {
public:
    ImapControlTap();
    explicit ImapControlTap(const boost::json::value& entry);
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    double x = 0;
    double y = 0;
    ImapKeyBinding key;
};

// Repeated taps at one point.
class ImapControlTapRepeat : public ImapControl {
public:
    ImapControlTapRepeat();
    explicit ImapControlTapRepeat(const boost::json::value& entry);
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    double x = 0;
    double y = 0;
    ImapKeyBinding key;
    int32_t count = 5;
    int32_t delay = 100;  // ms between the steps
    bool repeatUntilKeyUp = true;
};

// One swipe from (x1, y1) to (x2, y2).
class ImapControlSwipe : public ImapControl {
public:
    ImapControlSwipe();
    explicit ImapControlSwipe(const boost::json::value& entry);
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double speed = 200.0;
    bool hold = false;
    bool keyUpStop = false;
    ImapKeyBinding key;
};

// A touch moved step by step by direction keys. Only read from files, never
// made new; its alternate combinations are kept but not written back.
class ImapControlGenericSwipe : public ImapControl {
public:
    explicit ImapControlGenericSwipe(const boost::json::value& entry);
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    double x = 0;
    double y = 0;
    ImapKeyBinding activate;
    ImapKeyBinding deactivate;
    ImapKeyBinding left;
    ImapKeyBinding right;
    ImapKeyBinding up;
    ImapKeyBinding down;
    ImapKeyBinding diff1;
    ImapKeyBinding diff2;
    ImapKeyBinding diff3;
};

// One swipe of a SmartScroll control; its alternate combination is written
// back only when `how` asks for set alternates.
struct ImapSmartScrollSwipe {
    explicit ImapSmartScrollSwipe(const boost::json::value& element);
    // Appends the swipe's keys to `out`.
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const;

    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double speed = 0;
    std::string name;
    std::string enableCondition;
    ImapKeyBinding key;
};

// Named swipes, each with its own keys and enable condition.
class ImapControlSmartScroll : public ImapControl {
public:
    ImapControlSmartScroll();
    explicit ImapControlSmartScroll(const boost::json::value& entry);
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    double x = 0;
    double y = 0;
    double speed = 200.0;
    std::vector<ImapSmartScrollSwipe> swipes;
};
