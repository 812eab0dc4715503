// Promotions at two moments: an interstitial ad or an onboarding when an app comes
// to the foreground, and the boot screen's rotating promotions while the guest boots.
#include <QMetaObject>
#include <QQuickWindow>
#include <QRect>
#include <QVariant>

#include <string>

#include "plr/PlrAds.h"
#include "plr/PlrBackend.h"
#include "plr/PlrPromotions.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "utl/UtlWin.h"
#include "xpl/Xpl.h"

namespace {

// A search from the end limited to position 0 can match only at the start, so the rest of a long
// string is not scanned.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

void invokeMain(const char* function, const std::string& a, const std::string& b, const std::string& c) {
    QQuickWindow* main = g_plr ? g_plr->mainWindow : nullptr;
    if (!main) return;
    // AutoConnection calls the function directly on the window's own thread and queues it from
    // another. The arguments go as QVariant, the type under which QML exposes untyped parameters.
    QMetaObject::invokeMethod(main, function, Qt::AutoConnection, Q_ARG(QVariant, QString::fromStdString(a)),
                              Q_ARG(QVariant, QString::fromStdString(b)), Q_ARG(QVariant, QString::fromStdString(c)));
}

// The guest view's rectangle on the screen, read on the GUI thread.
bool guestViewRect(QRect* rect) {
    return plrReadOnGui<QRect>(
        [] {
            QQuickWindow* w = g_plr->mainWindow;
            // The null rectangle fails the caller's isValid() test. With a window 1000 wide and
            // margins of 50 left and 30 right, the result starts 50 right of the window and is 920
            // wide.
            if (!w) return QRect();
            return QRect(w->x() + g_plr->glContainerLeft, w->y() + g_plr->glContainerTop,
                         w->width() - g_plr->glContainerRight - g_plr->glContainerLeft,
                         w->height() - g_plr->glContainerBottom - g_plr->glContainerTop);
        },
        rect, "the guest view's rectangle");
}
}  // namespace

void plrHandleAppLaunchPromotions(std::string package) {
    if (!g_plr) return;
    const bool ownPackage = startsWith(package, "com.android") || startsWith(package, "com.tarvix") ||
                            startsWith(package, "com.google") || package == "system";
    if (ownPackage) {
        // The system's own packages get no ad; a launcher package among them gets an onboarding
        // only while homeOnboardingAllowed is set.
        if (!utlIsLauncherPackage(package) || g_plr->homeOnboardingAllowed) plrOnboardingTryShow(package, true);
    } else if (package == g_plr->launchCheckPackage && g_plr->launchCheckFlag) {
        // Back from the recent apps: neither an ad nor an onboarding.
    } else if (std::shared_ptr<InterstitialAds> ads = plrGetInterstitialAds(); !ads) {
        plrOnboardingTryShow(package, true);
    } else {
        QRect rect;
        const bool haveRect = guestViewRect(&rect) && rect.isValid();
        // The order of the tests matters: showAd runs only with an aspect of at least 1 and a
        // valid rectangle, and its false falls back to the onboarding.
        if (g_plr->displayAspect < 1.0f || !haveRect || !ads->showAd(package, g_plr->mainWindow, rect))
            plrOnboardingTryShow(package, true);
    }
    // Runs after each branch above, so the blurb also follows a shown ad or a return from the
    // recent apps; only an onboarding on show holds it back.
    if (!plrOnboardingIsShowing() && g_plr->plrBackend)
        QMetaObject::invokeMethod(g_plr->plrBackend, "showFullScreenBlurb", Qt::AutoConnection);
}

void plrRotateBootPromotion() {
    if (plrGetState() > StartingAndroid) return;
    std::string image, buttonText, message;
    int displayTimeMs = 0;
    if (plrGetNextBootPromotion(&image, &buttonText, &message, &displayTimeMs) != 0) return;
    invokeMain("fChangeBootPromotion", image, buttonText, message);
    plrBootPromotionMarkShown(image);
    // The rotation lives by adding itself again after this promotion's own display time. A time of
    // zero or less, a failed fetch or a later boot state ends the chain, as no timer is added
    // then.
    if (displayTimeMs > 0) xtimerAdd(xtimeMsToUs(displayTimeMs), plrRotateBootPromotion);
}

void plrClearBootPromotion() { invokeMain("fChangeBootPromotion", "", "", ""); }

void plrSetDefaultAppSpecificBootBanner(const std::string& fileName, const std::string& title,
                                        const std::string& appDetails) {
    invokeMain("fSetDefaultAppSpecificBootBanner", fileName, title, appDetails);
}
