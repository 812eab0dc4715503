// Controls that make no gesture of their own: they set tags, run scripts,
// rename or pass keys, or change how the host pointer behaves. Raw is the
// runtime's built-in control and never comes from a file.
#pragma once

#include <string>
#include <vector>

#include "imap/ImapControl.h"

// Sets the tag `name` while the binding is held ("Modifier") or on each press ("Toggle").
class ImapControlState : public ImapControl {
public:
    ImapControlState();
    explicit ImapControlState(const boost::json::value& entry);
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    double x = 0;
    double y = 0;
    int32_t delay = 0;  // ms a press waits
    ImapKeyBinding key;
    std::string name;
    std::string model;  // a file entry without it reads "Modifier"
};

// A script of the runtime's script language, one line per string, kept unchecked.
class ImapControlScript : public ImapControl {
public:
    ImapControlScript();
    explicit ImapControlScript(const boost::json::value& entry);
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    double x = 0;
    double y = 0;
    ImapKeyBinding key;
    std::vector<std::string> commands;
};

// A named action carried for the runtime.
class ImapControlCallback : public ImapControl {
public:
    ImapControlCallback() = default;
    explicit ImapControlCallback(const boost::json::value& entry);
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    double x = 0;
    double y = 0;
    std::string id;
    std::string action;
};

// The keys of keyIn stand for the first key of keyOut's primary combination.
class ImapControlAlias : public ImapControl {
public:
    ImapControlAlias();
    explicit ImapControlAlias(const boost::json::value& entry);
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    ImapKeyBinding keyIn;
    ImapKeyBinding keyOut;
};

// Host keys go to the guest as key events.
class ImapControlSendOriginalKeys : public ImapControl {
public:
    ImapControlSendOriginalKeys() = default;
    explicit ImapControlSendOriginalKeys(const boost::json::value& entry);
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    std::string comments;
};

// Keys no control binds go to the controls instead of straight to the guest.
class ImapControlDontForwardKeys : public ImapControl {
public:
    ImapControlDontForwardKeys() = default;
    explicit ImapControlDontForwardKeys(const boost::json::value& entry) : ImapControl(entry) {}
    std::unique_ptr<ImapRt> createRt() override;
};

// Each press of the binding locks or unlocks the host pointer.
class ImapControlLockCursor : public ImapControl {
public:
    ImapControlLockCursor();
    explicit ImapControlLockCursor(const boost::json::value& entry);
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    ImapKeyBinding key;
};

// The host pointer while the key map is applied. Its alternate combination is
// kept but not written back.
class ImapControlNativeCursor : public ImapControl {
public:
    ImapControlNativeCursor();
    explicit ImapControlNativeCursor(const boost::json::value& entry);
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    bool lockCursorOnRightMouseButtonPressed = false;
    double relativeNorm = 1.0;
    bool showNativeMousePointer = false;
    ImapKeyBinding key;  // each press switches the relative-pointer state
};

// The runtime's built-in control; the runtime may append further combinations
// to its binding, of which only the first two are written.
class ImapControlRaw : public ImapControl {
public:
    ImapControlRaw();
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    ImapKeyBinding key;
};
