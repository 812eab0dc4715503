// Quests.
#pragma once

#include <boost/json/value.hpp>

#include <string>

// Takes the guest's quest rules.
void qstReadQuest(const boost::json::value& rule);

// Adds the time since the last change to the previous package's usage, then makes `package` current.
void qstUpdateTimeForPackage(const std::string& package);

// One user interaction for the package's quest counter when it is tracked (not built yet).
void qstUpdateClickForPackage(const std::string& package);
