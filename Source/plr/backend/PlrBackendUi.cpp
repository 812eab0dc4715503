// The backend's side of the window: the objects the window's start-up makes,
// the geometry the window hands its QML properties, and the calls of the
// window's QML that act on the frame.
#include <QtQml>

#include <memory>

#include "mns/Mns.h"
#include "plr/PlrBackend.h"
#include "plr/PlrBannerAdUi.h"
#include "plr/PlrExitPromotionViewModel.h"
#include "plr/PlrGameSettingModel.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWindow.h"
#include "plr/browser/PlrAiChat.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"

#ifndef TVX_PRODUCT_VERSION
#error "TVX_PRODUCT_VERSION (major.minor.build.revision) comes from the build"
#endif

// Builds the objects the window's QML binds to and carries geometry between the window and the
// shared record in g_plr. Types are registered first, then objects are made where the record has
// none, so a repeated call reuses them. The version and title are set before the backend is
// published, so QML finds them filled in. Afterwards window sizes flow to the backend's
// properties, and insets from QML flow into the record.
void plrUiMakeBackends(const QString& title) {
    qmlRegisterType<PlrExitPromotionViewModel>("ExitPromotionViewModel", 1, 0, "ExitPromotionViewModel");
    qmlRegisterType<PlrChatZiDoz>("PlrChatZiDoz", 1, 0, "ChatZiDoz");
    plrBannerAdsRegisterQmlTypes();
    if (!g_plr->plrBackend) g_plr->plrBackend = new PlrBackend();
    if (!g_plr->adsBackend) g_plr->adsBackend = std::make_shared<PlrAdsBackend>();
    g_plr->plrBackend->setVersion(QStringLiteral(TVX_PRODUCT_VERSION));
    g_plr->plrBackend->setTitle(title);
    uiSetContextProperty(QStringLiteral("plrBackend"), g_plr->plrBackend);
    if (!g_plr->exitPromotionModel) g_plr->exitPromotionModel = std::make_shared<PlrExitPromotionViewModel>();
    g_plr->plrBackend->setExitPromotionViewModel(g_plr->exitPromotionModel);
    // The context property gets a bare pointer; the shared pointer in g_plr is what keeps the
    // object alive for QML.
    uiSetContextProperty(QStringLiteral("adsBackend"), g_plr->adsBackend.get());
    if (!g_plr->gameSettingsModel) g_plr->gameSettingsModel = new PlrGameSettingModel();
    uiSetContextProperty(QStringLiteral("plrGameSettingViewModel"), g_plr->gameSettingsModel);
}

void plrBackendSetWindowRects(int x, int y, int width, int height, double dpr) {
    PlrBackend* backend = g_plr ? g_plr->plrBackend : nullptr;
    if (!backend) return;
    // Window pixels become QML units by dividing by dpr and dropping the fraction: x 301 at dpr
    // 1.5 gives 200. dpr must not be 0.
    backend->setInputWinOffsets(int(x / dpr), int(y / dpr), int(width / dpr), int(height / dpr));
    // The container insets are passed as recorded, without a division by dpr.
    backend->setGlWinRect(g_plr->glContainerLeft, g_plr->glContainerTop, int(width / dpr), int(height / dpr));
    backend->setPlrWinOffsets(g_plr->glContainerLeft, g_plr->glContainerRight, g_plr->glContainerTop,
                              g_plr->glContainerBottom);
}

// Gives 0 when there is no backend, which the banner views read as no split ads in the way.
int plrBackendAdsScreenWidth() { return g_plr && g_plr->plrBackend ? g_plr->plrBackend->getAdsScreenWidth() : 0; }

void plrBackendUpdateSplitBannerAdWidth() {
    if (g_plr && g_plr->adsBackend) g_plr->adsBackend->updateSplitBannerAdWidth();
}

void PlrBackend::setBackendUiParams(int left, int top, int right, int bottom, int minimumWidth) {
    if (!g_plr) return;
    // The insets are stored before the child windows are repositioned, since that call takes no
    // arguments and cannot be handed the new values.
    g_plr->glContainerLeft = left;
    g_plr->glContainerTop = top;
    g_plr->glContainerRight = right;
    g_plr->glContainerBottom = bottom;
    g_plr->minimumWidth = minimumWidth;
    plrRepositionChildWindows();
}

void PlrBackend::requestSetVolume(bool muted, int volume, int maxVolume) {
    mnsHandleUiSetVolume(muted, volume, maxVolume);
}
