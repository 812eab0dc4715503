// The log's entry point alone in its unit: programs that record the entries
// themselves (the player-state tests) define it and still link the rest of the log.
#include "mns/Mns.h"
#include "mns/MnsLog.h"
#include "xpl/Xlog.h"

void mnsLogMacroEvent(QDateTime time, std::string activity, std::string source, int status, bool success,
                      bool skipShuttingDown) {
    XLOGD(XLOG_MODULE_MNS, "%s: %s status %d", __func__, activity.c_str(), status);
    const MnsLogEntry entry{time, QString::fromStdString(activity), QString::fromStdString(source), status, success};
    MnsLogWrite write;
    if (mnsWriteMacroLog(entry, skipShuttingDown, &write)) mnsPublishMacroLogEntry(entry, std::move(write));
}
