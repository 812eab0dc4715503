// What the player window needs of the promotions library above it (plr/promo): the boot
// promotions' start and their button. plr_promo defines them (the window's link brings it
// through the boot-time data library).
#pragma once

#include <string>

// Once, from the UI init (GUI thread): the module state, the promotions folder of the
// instance and a detached loader that shows the cached bundle and asks the cloud.
void plrBootPromotionsInit(const std::string& instanceName);
// GUI thread: the boot screen's button; the click statistics and the image's action (a
// host-browser action at once, the others once the guest has booted).
void plrBootPromotionButtonClicked();
