// The runtime object of one control: the slots through which the runtime core
// hands it input and time. Every slot runs with the input-map lock held, and
// only while the control's enabled flag is set.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "imap/Imap.h"
#include "imap/ImapExpr.h"

class ImapControl;
struct UiGamepadAnalogState;

class ImapRt {
public:
    virtual ~ImapRt() = default;
    // type 1 down, 2 up.
    virtual void onKeyEvent(int /*type*/, int /*key*/, uint16_t /*flags*/) {}
    virtual void onMouseEvent(int /*kind*/, const ImapMouseEvent* /*event*/, int /*delta*/) {}
    virtual void onGamepadAnalogEvent(int /*pad*/, const UiGamepadAnalogState* /*record*/) {}
    virtual void onTimerEvent(const int64_t& /*nowNs*/) {}
    // The player window gained or lost input focus.
    virtual void onEnableChanged(bool /*enabled*/) {}
    // Lets go of every touch and returns to idle.
    virtual void abort() {}
    virtual ImapControl* getControl() = 0;

    // Monotonic ns of the last activity; what other exclusive controls wait on.
    int64_t lastActiveNs = 0;
    std::function<void(ImapRt*, bool)> enableCallback;
    std::function<void(ImapRt*)> startCallback;
    bool started = false;
    std::vector<ImapExprTerm> xTerms;
    std::vector<ImapExprTerm> yTerms;
};
