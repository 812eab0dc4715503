// The cloud client's statistics events.
#pragma once

#include <string>

void cldSendEngineBootStats(const std::string& op, const std::string& status, const std::string& extra);
void cldSendTarvixLoginCompletedStats(const std::string& emailId);
