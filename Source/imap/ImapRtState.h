// Runtime objects of the controls that act on keys rather than touches: State
// (a tag set while a key is held, or toggled by it), Alias (a key standing for
// another), SendOriginalKeys and DontForwardKeys (which keys reach the guest)
// and Callback (position fields only).
#pragma once

#include <cstdint>
#include <deque>

#include "imap/ImapControlState.h"
#include "imap/ImapRuntime.h"

struct ImapStateEvent {
    int32_t pressed = 0;  // the binding's state on arrival; read again when taken
    int64_t timeNs = 0;
};

class ImapRtState : public ImapRt {
public:
    explicit ImapRtState(ImapControlState& control);
    void onKeyEvent(int type, int key, uint16_t flags) override;
    void onTimerEvent(const int64_t& nowNs) override;
    void abort() override {}
    ImapControl* getControl() override { return control; }
    // One key event: queued while "Delay" is set and mayQueue, else applied.
    void onUserEvent(int key, bool mayQueue);

    ImapControlState* control;
    bool toggled = false;
    int64_t lastQueuedNs = 0;
    std::deque<ImapStateEvent> queue;
};

class ImapRtAlias : public ImapRt {
public:
    explicit ImapRtAlias(ImapControlAlias& control);
    void onKeyEvent(int type, int key, uint16_t flags) override;
    ImapControl* getControl() override { return control; }

    ImapControlAlias* control;

private:
    // Set while the output key runs through the key path, so that a binding
    // whose output leads back to its own input ends there.
    bool forwarding_ = false;
};

class ImapRtSendOriginalKeys : public ImapRt {
public:
    explicit ImapRtSendOriginalKeys(ImapControlSendOriginalKeys& control);
    void onKeyEvent(int type, int key, uint16_t flags) override;
    ImapControl* getControl() override { return control; }

    ImapControlSendOriginalKeys* control;
};

class ImapRtDontForwardKeys : public ImapRt {
public:
    explicit ImapRtDontForwardKeys(ImapControlDontForwardKeys& control);
    ImapControl* getControl() override { return control; }

    ImapControlDontForwardKeys* control;
};

class ImapRtCallback : public ImapRt {
public:
    explicit ImapRtCallback(ImapControlCallback& control);
    ImapControl* getControl() override { return control; }

    double x = 0;
    double y = 0;
    ImapControlCallback* control;
};

// Registers the factories of the runtimes above.
void imapRegisterKeyRtFactories();
