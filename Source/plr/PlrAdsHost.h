// What the player window and the stop path ask of the ads library above them
// (plr/ads): the interstitial flyer's closing, following and pinning (the
// placement itself is g_plr's, plrGetInterstitialAds), and the banner page timer's pause. plr_ads defines them; a
// program that links the window without it says so with the target property TVX_OWN_ADS_HOST and brings its own.
#pragma once

#include <memory>

class InterstitialAds;

// Each posts to the GUI thread (runs at once there) and does nothing without a flyer:
// closes the flyer and drops it (portrait orientation, the player's stop);
void plrInterstitialAdCloseUi(std::shared_ptr<InterstitialAds> ads);
// moves it over the guest view again (layout, window moves);
void plrInterstitialAdRepositionUi(std::shared_ptr<InterstitialAds> ads);
// gives it the player's stay-on-top flag (the pin button).
void plrInterstitialAdSetStayOnTop(std::shared_ptr<InterstitialAds> ads, bool pin);

// Pauses (or resumes) the page timer of the banner placement that showed last; any thread.
void plrBannerAdsSetRefreshPaused(bool paused);
