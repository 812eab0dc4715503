// Quests.
#pragma once

#include <boost/json/value.hpp>

// Takes the guest's quest rules.
void qstReadQuest(const boost::json::value& rule);
