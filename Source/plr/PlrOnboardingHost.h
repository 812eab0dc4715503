// What the player window, the backend, the shortcuts and the promotions ask of
// the onboarding library above them (plr/onboard). plr_onboard defines them; a
// program that links the window without it says so with the target property
// TVX_OWN_ONBOARDING_HOST and brings its own.
#pragma once

#include <string>

// Start-up, before any boot-time data: the image and metadata folders of the instance.
void plrOnboardingInit(const std::string& instanceName);
// An onboarding is selected (shown or about to be); any thread.
bool plrOnboardingIsShowing();
// Any thread (posted to the GUI thread; at once there): closes an open overlay.
void plrOnboardingCloseWindow();
// Any thread: moves an open overlay onto the guest view again.
void plrOnboardingRepositionWindow();
// The app-launch road (a thread of its own): selects the package's next eligible
// onboarding and, with waitForLaunchDelay, waits its delay and posts the overlay.
void plrOnboardingTryShow(const std::string& package, bool waitForLaunchDelay);
// Marks the onboarding on screen never to be shown again; with sendStats its statistic too.
void plrOnboardingDoNotShowAgain(bool sendStats);
// Another instance saved the shared metadata file.
void plrOnboardingReloadMetaData();
// Downloads the package's onboarding images when needed (after an app install).
void plrOnboardingOnAppInstalled(const std::string& package);
