// Per-game colour filters.
#pragma once

#include <string>

// Sets the colour-filter folders and builds the parameter table (start-up).
void gfilterInit();

// Loads "<package>.filter" when the effects feature is on.
void gfilterOnActivityDisplayed(const std::string& package);
