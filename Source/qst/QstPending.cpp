#include "qst/Qst.h"
#include "xpl/Xpl.h"

// Until quests land the rules are dropped.
XPL_PENDING void qstReadQuest(const boost::json::value&) { xplPendingNotice(XLOG_MODULE_QST, "qst", __func__); }
XPL_PENDING void qstUpdateTimeForPackage(const std::string&) {}
XPL_PENDING void qstUpdateClickForPackage(const std::string&) {}
