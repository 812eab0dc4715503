// Until the macro log and input sync land these keep no state.
#include "mns/Mns.h"
#include "mns/MnsMetaData.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_MNS;
}

XPL_PENDING void mnsLogMacroEvent(QDateTime, std::string activity, std::string, int status, bool, bool) {
    XLOGD(kLogModule, "%s: %s status %d (no macro log yet)", __func__, activity.c_str(), status);
}
XPL_PENDING void mnsSyncStart(const std::string&, const std::string&) {}
XPL_PENDING void mnsSyncStop(const std::string&) {}
XPL_PENDING void mnsOnSyncPauseResumeRequested() {}
XPL_PENDING void mnsOnMacroLogsChanged() {}
XPL_PENDING void mnsOnConfChanged() {}
XPL_PENDING void mnsOnSyncPaused() {}
