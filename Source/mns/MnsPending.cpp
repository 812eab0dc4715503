// Until the macro module lands these keep no macro state.
#include "mns/Mns.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_MNS;
}

__attribute__((weak)) void mnsInit(const std::string&, QQuickWindow*) {}
__attribute__((weak)) void mnsLogMacroEvent(QDateTime, std::string activity, std::string, int status, bool, bool) {
    XLOGD(kLogModule, "%s: %s status %d (no macro log yet)", __func__, activity.c_str(), status);
}
__attribute__((weak)) void mnsSyncStart(const std::string&, const std::string&) {}
__attribute__((weak)) void mnsSyncStop(const std::string&) {}
__attribute__((weak)) void mnsOnMetaDataModified(std::shared_ptr<MnsMacroInfo>) {}
__attribute__((weak)) void mnsOnSyncPauseResumeRequested() {}
__attribute__((weak)) void mnsOnMacroLogsChanged() {}
__attribute__((weak)) void mnsOnConfChanged() {}
__attribute__((weak)) void mnsCloseMacroManagerWindow() {}
__attribute__((weak)) bool mnsIsPlayingOrSyncing() { return false; }
__attribute__((weak)) bool mnsIsMacroOrSyncRunning() { return false; }
__attribute__((weak)) bool mnsPlayStartupMacro() { return false; }
__attribute__((weak)) void mnsStopMacroOnHomeScreen() {}
