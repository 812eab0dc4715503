// The guest's split-screen ad commands, its links to open on the host, the ads
// prompt and the end of an affiliate tracking.
#include <QQuickWindow>
#include <QUrl>

#include <mutex>
#include <stdexcept>

#include "bridge/client/BridgeClient.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrHcall.h"
#include "plr/PlrHcallInt.h"
#include "utl/UtlWin.h"
#include "xpl/Xpl.h"

namespace {
// Carries out requests the guest sends to the host window: split-screen resolution changes, links
// to open, prompts and tracking notices. A split-screen change covers the view with an overlay
// first, and a later command from the guest takes the overlay off. Links go either to a separate
// browser window or to plrOpenGuestUrl, which also serves as the fallback when the browser can't
// be started.
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr char kBillingApp[] = "lumio.billing.service2";

}  // namespace

// Used for log text only. Code 3 has a name here but no action in plrOnCommonCommandHcall.
const char* plrHcallCommonCommandName(int code) {
    switch (code) {
        case 1: return "HCALL_CC_hcallResizeResolution";
        case 2: return "HCALL_CC_hcallRestoreResolution";
        case 3: return "HCALL_CC_hcallSplitAdsShowTimes";
        case 4: return "HCALL_CC_hcallSplitAdsEnterComplete";
        case 5: return "HCALL_CC_hcallSplitAdsExitComplete";
        default: return "UnknownCode";
    }
}

// The meaning of name and data depends on the code: for code 1 they are the width and height as
// decimal text, and the other codes use them only in the log line.
void plrOnCommonCommandHcall(int code, const std::string& name, const std::string& data) {
    if (xlogIsEnabled(kLogModule, XLOG_LEVEL_I))
        XLOGI(kLogModule, "[%s] code: %s(%d), name: %s, data: %s", __func__, plrHcallCommonCommandName(code), code,
              name.c_str(), data.c_str());
    PlrBackend* backend = g_plr->plrBackend;
    switch (code) {
        case 1: {
            int width = 0;
            int height = 0;
            // Both numbers are converted before the overlay appears, so bad input leaves the view
            // as it was. "1280" and "720" pass; "abc" throws invalid_argument and "99999999999"
            // out_of_range.
            try {
                width = std::stoi(name);
                height = std::stoi(data);
            } catch (const std::invalid_argument& e) {
                XLOGFW(kLogModule, "Error: Invalid argument for conversion to int: {}", e.what());
                return;
            } catch (const std::out_of_range& e) {
                XLOGFW(kLogModule, "Error: Out of range for conversion to int: {}", e.what());
                return;
            }
            if (backend) {
                // The overlay stays up after this call; code 4 or 5 takes it down once the guest
                // reports that it is done.
                backend->showSplitScreenOverlay(true);
                backend->changeResolution(width, height);
            }
            break;
        }
        case 2:
            if (backend) {
                backend->showSplitScreenOverlay(true);
                backend->restoreResolution();
            }
            break;
        case 4:
        case 5:
            if (xlogIsEnabled(kLogModule, XLOG_LEVEL_I)) XLOGFI(kLogModule, "{}", plrHcallCommonCommandName(code));
            if (backend) backend->showSplitScreenOverlay(false);
            break;
        default: break;
    }
}

// The separate window is used only if the default browser is Chrome or Edge and the billing app is
// in front. Every other case goes to plrOpenGuestUrl.
void plrOpenUrlInDefaultBrowser(const std::string& url) {
    try {
        std::string browser = utlGetDefaultBrowserPathIfChromeOrEdge();
        if (!browser.empty() && plrForegroundPackage() == kBillingApp) {
            QUrl parsed(QString::fromStdString(url), QUrl::TolerantMode);
            // A refused link returns at once and doesn't reach the fallback below.
            if (!plrIsWebUrl(parsed)) {
                XLOGFE(kLogModule, "{}: refused to open a link of scheme \"{}\"", __func__,
                       parsed.scheme().toStdString());
                return;
            }
            // Places the new window at the player's top-left corner, or at 0,0 without a main
            // window.
            int x = g_plr->mainWindow ? g_plr->mainWindow->x() : 0;
            int y = g_plr->mainWindow ? g_plr->mainWindow->y() : 0;
            int err = xprocCreate(nullptr, {browser, "--new-window", "-app=" + url,
                                            "--window-position=" + std::to_string(x) + "," + std::to_string(y)});
            if (err == 0) return;
            // Caught just below, so a failed start is logged and the link still goes to
            // plrOpenGuestUrl.
            throw std::runtime_error("xprocCreate failed: " + std::to_string(err));
        }
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "{} : failed to open url in default browser, exc {}", __func__, e.what());
    }
    plrOpenGuestUrl(url, __func__);
}

void plrOnAdsInfoClickHcall() { plrHcallPostQml(nullptr, "fShowAdsInfoPrompt", {QVariant(false)}); }

void plrOnAffiliateTrackingCompletedHcall(const std::string& package) {
    bridgeOnAffiliateTrackingCompletedRpc(g_plr->bridgeClient, g_plr->instanceName.c_str(), package.c_str());
}

// The guest's LaunchQlo: the companion launcher without an argument, else the guest's app center.
void plrLaunchQelmoraDefault() {
    // Does nothing before the backend exists or after g_plr is gone.
    if (g_plr && g_plr->plrBackend) g_plr->plrBackend->launchQelmora(QString());
}
