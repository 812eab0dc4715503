// The services' registration with the window, and the shared folder they fill.
#include "plr/PlrFiles.h"
#include "plr/PlrHcall.h"
#include "plr/PlrWindow.h"
#include "utl/UtlDirs.h"

void plrFilesInit() {
    PlrFileServices services;
    services.installApk = plrFilesInstallApk;
    services.getDropFiles = plrFilesGetDropFiles;
    services.clearDesktopNotifications = plrFilesClearDesktopNotifications;
    plrSetFileServices(std::move(services));
}

std::filesystem::path plrSharedFolderDir() { return utlDataDir() / "Engine" / "UserData" / "SharedFolder"; }
