// Closing the interstitial flyer from any thread (a portrait turn, the player's
// stop, a replaced placement). Its own unit: a program that brings its own
// closing (the stop path's tests) still links the rest of the library.
#include "plr/PlrAds.h"
#include "plr/PlrGui.h"

void plrInterstitialAdCloseUi(std::shared_ptr<InterstitialAds> ads) {
    if (!ads) return;
    // Ends the waits begun before: a flyer still waiting to show never shows.
    ++ads->generation_;
    plrPostToGui([ads] {
        plrAdsCloseFlyer(*ads);
        ads->flyerPending_ = false;
    });
}
