// The window's way to the install, drop and notification services above it.
// Its own unit, so that a test may bring its own plrInstallApk or plrGetDropFiles.
#include <mutex>

#include "plr/PlrWindow.h"
#include "win/WinInput.h"

namespace {
std::mutex g_servicesMutex;
PlrFileServices g_services;

PlrFileServices services() {
    std::lock_guard lock(g_servicesMutex);
    return g_services;
}
}  // namespace

void plrSetFileServices(PlrFileServices services) {
    std::lock_guard lock(g_servicesMutex);
    g_services = std::move(services);
}

void plrInstallApk(const std::string& apkPath, bool initiatedFromBridge, const std::string& attemptId,
                   const std::string& source, const std::string& package, const std::string& archivePath,
                   bool hasArchive) {
    if (auto install = services().installApk)
        install(apkPath, initiatedFromBridge, attemptId, source, package, archivePath, hasArchive);
}

void plrGetDropFiles(uintptr_t* drop) {
    if (auto worker = services().getDropFiles)
        worker(drop);
    else if (drop)
        winDragFinish(*drop);
}

void plrClearDesktopNotifications() {
    if (auto clear = services().clearDesktopNotifications) clear();
}
