#include "utl/UtlTool.h"

#include <string>

#include "utl/UtlDirs.h"
#include "xpl/Xmutex.h"

namespace {

// Looked at, never taken (a take would make the tool's own start fail for that
// moment): free, also when abandoned by a crashed tool, means the tool is not
// running. A mutex that could not be opened counts as held.
bool probe(const std::string& name) {
    XmutexNamed mutex;
    mutex.init(name);
    return mutex.heldByAnyone();
}

}  // namespace

bool utlIsInstallerRunning() {
    XmutexNamed locks[3];
    const char* names[3] = {"Global\\Tarvix_Installer_Lockvrd", "Global\\Tarvix_MicroInstaller_Lockvrd",
                            "Global\\Tarvix_Uninstaller_Lockvrd"};
    for (int i = 0; i < 3; ++i) locks[i].init(names[i]);
    for (XmutexNamed& lock : locks)
        if (lock.heldByAnyone()) return true;
    return false;
}

bool utlIsDataManagerRunning() { return probe("Global\\Tarvix_DataManager_Lockvrd"); }
bool utlIsDiskCompactionRunning() { return probe(utlGetGlobalObjectName("dct")); }
bool utlIsDiskOptimizationRunning() { return probe(utlGetGlobalObjectName("dot")); }

int utlCreatePresenceMutex() {
    XmutexNamed mutex;
    if (mutex.init("TRXObject") != 0) return 0;
    return mutex.heldByAnyone() ? 1 : 0;
}
