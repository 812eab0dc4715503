/*
 * Keeps two flags per native window in one map under one mutex. The setters create an entry on
 * first use, and the queries answer for a window without one by the defaults: no dropped files,
 * but an input context.
 */
#include "win/WinWindowState.h"

#include <mutex>
#include <unordered_map>

namespace {

struct WindowState {
    bool acceptsFiles = false;
    bool hasContext = true;  // a new window has its default input context
};

std::mutex stateMutex;
std::unordered_map<uintptr_t, WindowState> states;

}  // namespace

void winDragAcceptFiles(uintptr_t window, bool accept) {
    if (window == 0) return;
    std::lock_guard lock(stateMutex);
    states[window].acceptsFiles = accept;
}

bool winAcceptsDroppedFiles(uintptr_t window) {
    std::lock_guard lock(stateMutex);
    auto it = states.find(window);
    return it != states.end() && it->second.acceptsFiles;
}

void winImmAssociateContextEx(uintptr_t window, uintptr_t context, uint32_t flags) {
    if (window == 0) return;
    std::lock_guard lock(stateMutex);
    // A non-zero context is enough whatever the flags; context 0 needs the 0x10 bit.
    states[window].hasContext = context != 0 || (flags & WIN_IACE_DEFAULT) != 0;
}

bool winImmHasContext(uintptr_t window) {
    std::lock_guard lock(stateMutex);
    auto it = states.find(window);
    return it == states.end() || it->second.hasContext;
}
