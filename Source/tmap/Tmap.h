// Texture replacement maps.
#pragma once

#include <string>

struct GrTexHooks;

// Sets the texture-map folder and fills the renderer's texture hooks (start-up).
void tmapInit(GrTexHooks* hooks);

// Loads the package's sprite and texture maps.
void tmapOnActivityDisplayed(const std::string& package, bool force);
