// Until the backend, ads, onboarding and media modules land there is nothing
// to switch, close or refresh.
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
}

// Flips the flag instead of setting it, so a second call undoes the first; without g_plr the call
// is dropped.
void PlrBackend::muteUnmuteVolume() {
    if (g_plr) g_plr->isMuted = !g_plr->isMuted;
}

// The previous locale is taken from the caller, not from playerLocale, so the two arguments must
// be passed in the right order.
void PlrBackend::setPlayerLocale(const QString& oldLocale, const QString& newLocale) {
    if (!g_plr) return;
    g_plr->previousLocale = oldLocale;
    g_plr->playerLocale = newLocale;
}

void PlrBackend::enableEcoMode(bool enable) {
    if (g_plr) g_plr->ecoMode = enable;
}

void PlrBackend::instanceConfigChanged() { plrNotifyInstanceConfigurationChanged(); }

bool PlrBackend::getFullScreenSettingForApp(const QString&) { return false; }
void PlrBackend::checkSplitAdAndSetFullScreen(bool) {}
bool PlrBackend::isSignInScrollBtnRequired(const QString&, const QString&) { return false; }
bool PlrBackend::isTroubleSigningInBtnRequired(const QString&, const QString&) { return false; }
// Local wall-clock time, overwritten by each call; a clock change afterwards skews any interval
// measured from it.
void PlrBackend::setBootCompleteTime() { bootCompleteTime_ = QDateTime::currentDateTime(); }

void InterstitialAds::onAppInstalled(const std::string&) {}
void LumioBackend::sendPebcoinStats(const QString&, const QString&, const QString&, const QString&, const QString&,
                                    const QString&) {}

// Weak, unlike the member functions above: a strong definition with the same signature replaces it
// at link time, while a second definition of one of those members is a duplicate symbol. A strong
// one inside a static archive counts only if the linker has another reason to pull in its object.
__attribute__((weak)) void plrDevicesInit() {}
__attribute__((weak)) void plrInterstitialAdCloseUi(std::shared_ptr<PlrAdsConfig>) {}
__attribute__((weak)) void plrOnboardingCloseWindow() {}
__attribute__((weak)) void plrOnboardingReloadMetaData() {}
__attribute__((weak)) void plrUpdateMediaGalleryOnSignOut() { XLOGD(kLogModule, "%s (no gallery yet)", __func__); }
__attribute__((weak)) void plrChatUpdateGameInfo(const std::string&) {}
__attribute__((weak)) void plrChatWindowShow(const std::string&) {}
__attribute__((weak)) void plrPromotionsSendBootPromoImpressionStats() {}
__attribute__((weak)) void plrBootPromotionsFree() {}
__attribute__((weak)) void plrBannerAdsOnAppChanged(const std::string&) {}
__attribute__((weak)) void plrOnboardingOnAppInstalled(const std::string&) {}
