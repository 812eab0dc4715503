// What left the runtime for the guest's call service, the player window and
// the host's input, each with whether the input-map lock was held while it was
// made. The gcall fakes and the host-input sink of PointerTest.cpp record here.
#pragma once

#include <initializer_list>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "imap/ImapRuntime.h"
#include "ui/UiInput.h"

namespace imaptest {

struct Call {
    std::string text;
    bool locked;
};
// Never destroyed: the runtime's off-lock thread may still record while the process exits.
inline std::mutex& g_callsMutex = *new std::mutex;
inline std::vector<Call>& g_calls = *new std::vector<Call>;

inline void record(const std::string& text) {
    std::lock_guard lock(g_callsMutex);
    g_calls.push_back({text, g_imap->imapMutex.heldByThisThread()});
}

// Every call so far, once the posted ones have run.
inline std::vector<std::string> calls() {
    imapWaitOffLock();
    std::lock_guard lock(g_callsMutex);
    std::vector<std::string> out;
    for (const Call& c : g_calls) out.push_back(c.text);
    return out;
}

inline void clearCalls() {
    imapWaitOffLock();
    std::lock_guard lock(g_callsMutex);
    g_calls.clear();
}

// The first call made with the input lock held, or "".
inline std::string callUnderLock() {
    imapWaitOffLock();
    std::lock_guard lock(g_callsMutex);
    for (const Call& c : g_calls)
        if (c.locked && c.text.rfind("hostInput", 0) != 0) return c.text;
    return "";
}

// The calls whose text starts with `prefix`, or all the others.
inline std::vector<std::string> callsStartingWith(const std::string& prefix, bool with = true) {
    std::vector<std::string> out;
    for (const std::string& c : calls())
        if ((c.rfind(prefix, 0) == 0) == with) out.push_back(c);
    return out;
}

inline std::string fmt(const char* name, std::initializer_list<int> args) {
    std::ostringstream out;
    out << name << "(";
    const char* sep = "";
    for (int a : args) out << sep << a, sep = ",";
    out << ")";
    return out.str();
}

// The player window's calls, recorded.
inline void recordPlayerCalls() {
    ImapPlayerCalls player;
    player.showExitFullScreenPopup = [] { record("exitFullScreenPopup()"); };
    player.setCursorBlank = [](bool b) { record(fmt("cursorBlank", {b})); };
    player.showCursor = [](bool b) { record(fmt("showCursor", {b})); };
    player.clipCursorToWindow = [](bool lock, bool store) {
        record(fmt("clip", {lock, store}));
        return 0;
    };
    player.enableRawMouse = [](bool on, bool accel, const UiMouseEvent& e) {
        record(fmt("rawMouse", {on, accel, e.windowX, e.windowY}));
        return 0;
    };
    player.setMouseCursorPos = [](int x, int y) {
        record(fmt("cursorPos", {x, y}));
        return 0;
    };
    imapSetPlayerCalls(player);
}

}  // namespace imaptest
