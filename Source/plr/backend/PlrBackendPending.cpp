// Until the backend, ads, onboarding and media modules land there is nothing
// to switch, close or refresh.
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
}

void PlrBackend::muteUnmuteVolume() {
    if (g_plr) g_plr->isMuted = !g_plr->isMuted;
}

void PlrBackend::setPlayerLocale(const QString& oldLocale, const QString& newLocale) {
    if (!g_plr) return;
    g_plr->previousLocale = oldLocale;
    g_plr->playerLocale = newLocale;
}

void PlrBackend::enableEcoMode(bool enable) {
    if (g_plr) g_plr->ecoMode = enable;
}

void PlrBackend::instanceConfigChanged() { plrNotifyInstanceConfigurationChanged(); }

__attribute__((weak)) void plrDevicesInit() {}
__attribute__((weak)) void plrInterstitialAdCloseUi(std::shared_ptr<PlrAdsConfig>) {}
__attribute__((weak)) void plrOnboardingCloseWindow() {}
__attribute__((weak)) void plrOnboardingReloadMetaData() {}
__attribute__((weak)) void plrUpdateMediaGalleryOnSignOut() { XLOGD(kLogModule, "%s (no gallery yet)", __func__); }
