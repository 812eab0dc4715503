// Its own unit, so that a test may bring its own plrInstallApk.
#include "plr/PlrWindow.h"

void plrInstallApk(const std::string& apkPath, bool initiatedFromBridge, const std::string& attemptId,
                   const std::string& source, const std::string& package, const std::string& archivePath,
                   bool hasArchive) {
    if (auto install = plrGetFileServices().installApk)
        install(apkPath, initiatedFromBridge, attemptId, source, package, archivePath, hasArchive);
}
