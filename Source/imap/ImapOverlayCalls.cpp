// The runtime's requests to the key-map overlay, through the calls the key-map
// module installs (the overlay sits above the runtime).
#include <atomic>

#include "imap/Imap.h"

namespace {

std::atomic<void (*)()> g_update{nullptr};
std::atomic<void (*)(bool)> g_showCrosshair{nullptr};
std::atomic<void (*)(const std::vector<int>&, int)> g_showSmartScrollPopup{nullptr};

}  // namespace

void imapSetOverlayCalls(const ImapOverlayCalls& calls) {
    g_update = calls.update;
    g_showCrosshair = calls.showCrosshair;
    g_showSmartScrollPopup = calls.showSmartScrollPopup;
}

void imapPostOverlayUpdate() {
    if (auto f = g_update.load()) f();
}

void imapShowCrosshair(bool show) {
    if (auto f = g_showCrosshair.load()) f(show);
}

void imapShowSmartScrollPopup(const std::vector<int>& swipes, int index) {
    if (auto f = g_showSmartScrollPopup.load()) f(swipes, index);
}
