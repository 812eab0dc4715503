#include "HcallHostStub.h"

#include <atomic>

#include "hcall/HcallHost.h"

namespace {
std::atomic<bool> g_ready{false};
}  // namespace

void tvxtest::setPlayerReady(bool ready) { g_ready = ready; }

bool plrIsReadyHcall() { return g_ready; }
