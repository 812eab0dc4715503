// The package launch count this player holds, and the test for other players.
#include <mutex>
#include <thread>

#include <boost/interprocess/exceptions.hpp>

#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "plr/Plr.h"
#include "plr/PlrLaunch.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_PLR;

// Guards semaphorePackage and semaphoreHeld of g_plr: the guest-call worker
// and the GUI thread's stop step both take and give back.
std::mutex& semaphoreMutex() {
    static std::mutex* mutex = new std::mutex;  // never freed: a late stop may still use it
    return *mutex;
}

void releaseLocked() {
    if (!g_plr->semaphoreHeld) return;
    const std::string name = plrPackageSemaphoreName(g_plr->semaphorePackage);
    XLOGFI(kLogModule, "Releasing semaphore: {}", name);
    try {
        PlrNamedSemaphore semaphore(boost::interprocess::open_only, name);
        semaphore.post();
    } catch (const std::exception& e) {
        XLOGFW(kLogModule, "Semaphore not present: {}, {}", g_plr->semaphorePackage, e.what());
    }
    g_plr->semaphoreHeld = false;
}

}  // namespace

std::string plrPackageSemaphoreName(const std::string& package) { return "plr_" + package + "_launch"; }

void plrAcquirePackageSemaphore(const std::string& package) {
    XLOGFI(kLogModule, "{}", "plrAcquirePackageSemaphore");
    const std::string name = plrPackageSemaphoreName(package);
    {
        std::lock_guard lock(semaphoreMutex());
        if (g_plr->semaphoreHeld) {
            if (g_plr->semaphorePackage == package) {
                XLOGFI(kLogModule, "{}, package semaphore already held: {}", "plrAcquirePackageSemaphore", name);
                return;
            }
            // A second count would never be given back.
            releaseLocked();
        }
        XLOGFI(kLogModule, "{}, acquiring package semaphore: {}", "plrAcquirePackageSemaphore", name);
        try {
            PlrNamedSemaphore semaphore(boost::interprocess::open_only, name);
            if (semaphore.tryWait()) {
                g_plr->semaphorePackage = package;
                g_plr->semaphoreHeld = true;
                return;
            }
        } catch (const std::exception& e) {
            // No rule made it (or its folder cannot be made): the launch goes on.
            XLOGFW(kLogModule, "Semaphore not present: {}, {}", package, e.what());
            return;
        }
    }
    XLOGFW(kLogModule, "Killing app since count exceeded to acquire package semaphore: {}", name);
    // Sent from a thread of its own: the guest's launch check calls this inside
    // the messaging device's request callback, where a host-to-guest send can
    // neither get the guest's next buffer nor complete it.
    std::thread([package] { gcallStopAppRpc(package); }).detach();
}

void plrReleasePackageSemaphore() {
    XLOGFI(kLogModule, "{}", "plrReleasePackageSemaphore");
    std::lock_guard lock(semaphoreMutex());
    releaseLocked();
}

bool plrProbePackageSemaphore(const std::string& name, uint32_t count) {
    std::lock_guard lock(semaphoreMutex());
    try {
        PlrNamedSemaphore semaphore(boost::interprocess::open_or_create, name, count);
        if (!semaphore.tryWait()) return false;
        semaphore.post();
    } catch (const std::exception& e) {
        XLOGFW(kLogModule, "{}: semaphore {} not usable: {}", "plrProbePackageSemaphore", name, e.what());
    }
    return true;
}

bool plrIsOtherPlayerRunning() {
    for (const std::string& name : confGetInstanceNames()) {
        if (name == g_plr->instanceName) continue;
        XmutexNamed lifetime;
        // A lock that cannot be opened may belong to a live player: the clean-up
        // this answer gates must not run beside it.
        if (lifetime.init(utlGetGlobalObjectName("plr_" + name)) != 0) {
            XLOGFW(kLogModule, "{}: the lifetime mutex of {} cannot be opened; counted as running",
                   "plrIsOtherPlayerRunning", name);
            return true;
        }
        // Looked at, not taken: a take would make that player's own start fail.
        if (lifetime.heldByAnyone()) return true;
    }
    return false;
}
