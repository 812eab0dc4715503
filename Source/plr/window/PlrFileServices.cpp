// The window's way to the install, drop and notification services above it.
// Each forwarder has a unit of its own, so that a test may bring its own.
#include <mutex>

#include "plr/PlrWindow.h"

namespace {
std::mutex g_servicesMutex;
PlrFileServices g_services;
}  // namespace

void plrSetFileServices(PlrFileServices services) {
    std::lock_guard lock(g_servicesMutex);
    g_services = std::move(services);
}

PlrFileServices plrGetFileServices() {
    std::lock_guard lock(g_servicesMutex);
    return g_services;
}
