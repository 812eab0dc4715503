// Per-game colour filters.
#pragma once

#include <string>

// Loads "<package>.filter" when the effects feature is on.
void gfilterOnActivityDisplayed(const std::string& package);
