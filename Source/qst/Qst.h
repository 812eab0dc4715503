// The quest tracker: the loyalty programme's quest rules from the guest, the
// clicks and foreground seconds of each package, a test of every rule each 15
// seconds and a report of each rule that is met.
#pragma once

#include <boost/json/value.hpp>

#include <cstdint>
#include <string>

struct QstRule {
    std::string ruleId;
    std::string appPackage;  // "*": all apps together; "?": the quest's other package
    int32_t usageTime = 0;
    int32_t userInteractions = 0;
    bool recurring = false;
    int32_t numOfOccurrences = 0;  // -1: unlimited
    std::string cloudHandler;      // empty: the default report path
};

// Loads the guest's quest (null or malformed: the rules are cleared, the error logged).
void qstReadQuest(const boost::json::value& quest);

// A foreground change: the seconds since the last change go to the previous package.
void qstUpdateTimeForPackage(const std::string& package);

// One user interaction for the package's counter when a loaded rule tracks it.
void qstUpdateClickForPackage(const std::string& package);
