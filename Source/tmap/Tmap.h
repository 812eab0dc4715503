// Texture replacement: textures the game uploads are recognised by the CRC-32
// of their pixels and overwritten with a creator's images (still or animated
// GIF) at the end of the frames that use them. Two per-package maps in the
// shared folder drive it: the texture map (slots and the textures each may
// replace) and the sprite map (which slots are on, with which image).
#pragma once

#include <string>

struct GrTexHooks;

// Sets the texture-map folder and fills the renderer's texture hooks (start-up).
void tmapInit(GrTexHooks* hooks);

// Loads the package's texture and sprite maps when it is not the loaded one or
// `force` is set; nothing while the "tvx.feature.kelvane" setting is off.
void tmapOnActivityDisplayed(const std::string& package, bool force);

// Keeps the creator share data (klid, package) for the next load; the klid "0"
// reloads the package at once, switching the creator's sprite map off.
void tmapOnGetShareData(const std::string& klid, const std::string& package);
