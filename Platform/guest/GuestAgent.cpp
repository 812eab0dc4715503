// The guest agent library: the engine stand-in loads it at power-up for a
// machine whose extra data names it, and the simulated guest boots on the
// machine's devices until the engine stops it or the guest powers off. The
// settings text names the machine's shared folders and the guest's storage
// ("<share>=<host path>" and "storage=<host path>" lines).
#include <memory>
#include <mutex>

#include "guest/GuestBoot.h"

#define GUEST_AGENT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
std::mutex g_mutex;
std::unique_ptr<GuestBoot> g_boot;
}  // namespace

GUEST_AGENT_EXPORT int guestAgentStart(const char* /*machine*/, const char* settings, void (*powerOff)(void*),
                                       void* context) {
    std::lock_guard lock(g_mutex);
    if (g_boot) g_boot->stop();
    g_boot = std::make_unique<GuestBoot>(
        [powerOff, context] {
            if (powerOff != nullptr) powerOff(context);
        },
        guestParseFolders(settings != nullptr ? settings : ""));
    g_boot->start();
    return 0;
}

GUEST_AGENT_EXPORT void guestAgentStop() {
    std::unique_ptr<GuestBoot> boot;
    {
        std::lock_guard lock(g_mutex);
        boot = std::move(g_boot);
    }
    if (boot) boot->stop();
}
