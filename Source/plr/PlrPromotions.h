// The player window's side of the promotions: the app-launch decision and the boot
// screen's rotation, and the calls of the ads and onboarding services they make.
#pragma once

#include <string>

#include "plr/PlrBootPromotions.h"
#include "plr/PlrOnboardingHost.h"

// Thread of its own per foreground-app change: an interstitial ad or an onboarding,
// then the full-screen hint unless an onboarding shows.
void plrHandleAppLaunchPromotions(std::string package);
// Shows the next boot promotion and re-arms itself with its display time, until the
// guest is Ready or none is left (a display time of 0 shows one).
void plrRotateBootPromotion();
// The boot screen's own background and loading text again.
void plrClearBootPromotion();
void plrSetDefaultAppSpecificBootBanner(const std::string& fileName, const std::string& title,
                                        const std::string& appDetails);
