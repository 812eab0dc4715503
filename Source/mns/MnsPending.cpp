// Until the scheduler lands these keep no state.
#include "mns/Mns.h"
#include "mns/MnsMetaData.h"
#include "xpl/Xpl.h"

// No schedules yet: a removed or renamed macro has none to change.
XPL_PENDING void mnsRemoveMacroSchedules(const QString&) {}
XPL_PENDING void mnsRenameMacroSchedules(const QString&, const QString&) {}
