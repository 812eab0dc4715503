// Texture replacement maps.
#pragma once

#include <string>

// Loads the package's sprite and texture maps.
void tmapOnActivityDisplayed(const std::string& package, bool force);
