#include "qst/Qst.h"

// Until quests land the rules are dropped.
__attribute__((weak)) void qstReadQuest(const boost::json::value&) {}
