#include "qst/Qst.h"

// Until quests land the rules are dropped and no usage is counted.
__attribute__((weak)) void qstReadQuest(const boost::json::value&) {}
__attribute__((weak)) void qstUpdateTimeForPackage(const std::string&) {}
