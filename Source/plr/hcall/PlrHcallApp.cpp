// The guest's foreground-app reports and the boot completion they trigger.
#include <QCoreApplication>
#include <QDate>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include "bridge/client/BridgeClient.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "csm/Csm.h"
#include "dcrd/Dcrd.h"
#include "effect/Effect.h"
#include "gcall/Gcall.h"
#include "gfilter/Gfilter.h"
#include "grm/Grm.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "lsg/Lsg.h"
#include "mns/Mns.h"
#include "plr/PlrBackend.h"
#include "plr/PlrBootPromotions.h"
#include "plr/PlrCmdLine.h"
#include "plr/PlrCore.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrHcall.h"
#include "plr/PlrHcallInt.h"
#include "plr/PlrLaunch.h"
#include "plr/PlrStop.h"
#include "plr/PlrWindow.h"
#include "qst/Qst.h"
#include "tmap/Tmap.h"
#include "ui/Ui.h"
#include "ui/UiNative.h"
#include "utl/Utl.h"
#include "win/WinWindowState.h"
#include "xpl/Xpl.h"

namespace {
// Follows the guest's foreground app and finishes the boot when the first real app appears.
// plrOnActivityDisplayedHcall records the package and the state change under the state mutex, then
// does the slow work after the unlock: command-line action, warmup stop, boot completion, per-app
// steps and click stats, in that order. Boot completion tells the per-app steps whether it started
// a macro, so that they don't stop it at once. Both stages post window work to the GUI thread, and
// several branches clear homeOnboardingAllowed.
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr uintmax_t kLowDiskBytes = 104857600;  // 100 MiB
constexpr int64_t kLowRamMiB = 100;

// Touched only by the guest-call worker.
std::vector<std::string> panTooltipCheckedPackages;

// Displaying one of these while the guest starts doesn't count as the end of the boot; the first
// package outside this list does.
bool isSystemBootPackage(const std::string& package) {
    return package == "android" || package == "com.android.systemui" || package == "com.android.settings";
}

QString productName() { return QStringLiteral("Tarvix"); }

void showLowMemoryDialog() {
    PlrDialogInfo info;
    info.type = 3;
    info.title = QObject::tr("Low memory");
    info.description =
        QObject::tr(" Your PC is low on RAM. Please close a few applications to continue using %1.").arg(productName());
    info.image = QStringLiteral("ErrorBanner");
    info.button1Text = QObject::tr("Okay");
    info.button2Color = QStringLiteral("secondary");
    info.buttonSize = QStringLiteral("medium");
    info.hyperlink = QObject::tr("Learn more");
    info.hyperlinkClickedAction = plrOpenArticleAction("low_ram");
    plrShowDialog(info);
}

// GUI thread.
void showLowDiskDialog() {
    // Runs from a posted call, so g_plr may be gone by then. A dialog pointer that is still set
    // means the warning is already open, and a second one is not stacked on it.
    if (!g_plr || g_plr->lowDiskDialog) return;
    PlrDialogInfo info;
    info.type = 3;
    info.title = QObject::tr("Low disk space");
    info.description =
        QObject::tr("Your PC is running out of disk space. Please free up some space to continue using %1.")
            .arg(productName());
    info.image = QStringLiteral("ErrorBanner");
    info.button1Text = QObject::tr("Okay");
    info.button2Text = QObject::tr("View article");
    info.button2Action = plrOpenArticleAction("low_disk_space");
    info.button2Color = QStringLiteral("secondary");
    info.buttonSize = QStringLiteral("medium");
    info.dialogOut = &g_plr->lowDiskDialog;
    // Clears the pointer when the dialog closes; otherwise the check at the top would block every
    // later warning. The dialog can outlive g_plr, hence the test.
    info.closedAction = [] {
        if (g_plr) g_plr->lowDiskDialog = nullptr;
    };
    plrShowDialog(info);
}

// Probes in order of preference: with both Data.vhdx and Data.vhd present the answer is "vhdx".
// "vdi" is the fallback and is not checked on disk. The error_code overload turns a failed probe
// into "not there" instead of an exception.
std::string dataDiskKind() {
    std::filesystem::path dir = utlDataDir() / "Engine" / std::filesystem::u8path(g_plr->instanceName);
    std::error_code ec;
    if (std::filesystem::exists(dir / "Data.vhdx", ec)) return "vhdx";
    if (std::filesystem::exists(dir / "Data.vhd", ec)) return "vhd";
    return "vdi";
}

// The boot-completion steps; true when a start-up macro was started.
bool runBootCompletion() {
    // A guest that boots within the player's first second would have the steps
    // below (the working-set trim above all, which pages out what the renderer is
    // touching) run beside the window's first frame and hold it back.
    plrWaitForFirstFrame(std::chrono::seconds(3));
    // Before the guest's first frame the view would only cover the boot screen
    // with black; the first frame shows it then.
    // On the GUI thread, which shows the view itself at the first frame.
    plrPostToGui([] {
        // Evaluated when the posted call runs, not when it is posted, so a first frame that
        // arrives in between is still seen.
        if (plrGuestFramePresented()) uiShowWindow(plrGetMainWindowHandle(), true);
    });

    std::error_code ec;
    std::filesystem::space_info space = std::filesystem::space(utlDataDir(), ec);
    // Must be tested before the size: on failure std::filesystem::space sets available to the
    // largest value, which would pass for plenty of room. The limit itself is enough: 104857600
    // bytes free shows no warning, 104857599 does.
    if (ec) {
        XLOGFW(kLogModule, "{}: free space of the data folder unknown: {}", "plrOnActivityDisplayedHcall", ec);
    } else if (space.available < kLowDiskBytes) {
        g_plr->homeOnboardingAllowed = false;
        plrPostToGui(showLowDiskDialog);
    }

    plrPostToGui([] {
        if (g_plr->mainWindow) plrActivateInputWindow();
    });
    // A hidden player passes false whatever bootDataFlag holds.
    plrHcallPostQml(nullptr, "fUiHideBootProgressBar",
                    {QVariant(g_plr->isHidden ? false : g_plr->bootDataFlag.load())});
    plrSyncClipboardToGuest();
    // memOptMode is a bit set: bit 1 trims here once per boot, bit 2 trims at each app change in
    // runPerAppSteps, and 3 does both.
    if (g_plr->memOptMode & 1) {
        XLOGD(kLogModule, "Trimming memory after boot completed");
        utlTrimWorkingSet();
    }

    XLOGI(kLogModule, "Initializing kmm ...");
    int err = kmmInit(g_plr->mainWindow, plrForceRelayout);
    // A failed init is only logged; the boot goes on without a retry, and the same holds for
    // effect below.
    if (err != 0) XLOGE(kLogModule, "FATAL: kmm init failed: err %d", err);
    XLOGI(kLogModule, "Initializing effect ...");
    err = effectInit(g_plr->mainWindow);
    if (err != 0) XLOGE(kLogModule, "FATAL: effect init failed: err %d", err);

    int gamepadMode = confGetI32("tvx.enable_native_gamepad");
    // The setting 2 is passed on as 0; every other value goes through unchanged.
    ImapSetGamepadMode(gamepadMode == 2 ? 0 : gamepadMode);
    plrForceRelayout();

    cldSendEngineBootStats("init", dataDiskKind(), "success");
    cldSendEngineBootStats("vtx_state", utlIsVirtualizationFirmwareEnabled() ? "enabled" : "disabled", "success");
    // The impressions are reported before the promotions are freed; keep this order.
    plrPromotionsSendBootPromoImpressionStats();
    plrBootPromotionsFree();
    // The result travels back to runPerAppSteps. The app that ends the boot is often the launcher,
    // whose display would otherwise stop the macro just started.
    bool startupMacroStarted = mnsPlayStartupMacro();
    plrSyncGamepadState();
    if (g_plr->isHidden) {
        // The mute state has to be saved before plrSetMuted(true), or the saved value could be the
        // forced one and the player would stay silent when shown.
        g_plr->savedMute = g_plr->isMuted;
        g_plr->restoreMuteOnShow = true;
        plrSetMuted(true);
    }
    csmBroadcastState(CSM_STATE_READY, {});
    if (confGetBoolDefaultWhenEmpty("tvx.status.raw_mode", false) && confGetBool("tvx.show_raw_mode_warning") &&
        !g_plr->isHidden) {
        g_plr->homeOnboardingAllowed = false;
        plrHcallPostQml(nullptr, "fShowRawModeWarning", {QVariant(true)});
    }
    dcrdInit();
    // A file dropped anywhere on the player goes into the guest, the bars and the banner column included.
    winDragAcceptFiles(g_plr->inputWindowHandle, true);
    winDragAcceptFiles(g_plr->mainWindowHandle, true);
    plrHcallPostQml(
        "topbar", "fToggleTopbarIconAfterBoot",
        {QVariant(confGetBool("tvx.feature.show_quest_icon")), QVariant(confGetBool("tvx.feature.pebcoin"))});
    if (confGetBool("tvx.feature.send_programmatic_ads_boot_stats") && g_plr->uiBackend) {
        g_plr->uiBackend->sendSettingStats(
            QStringLiteral("programmatic_ads_preference"), QStringLiteral("allow_ads"),
            confGetBool("tvx.enable_programmatic_ads") ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    }
    if (confGetBool("tvx.feature.pebcoin") && confGetBool("tvx.feature.send_pebcoin_login_boot_stats") &&
        g_plr->lumioBackend) {
        g_plr->lumioBackend->sendPebcoinStats(
            QStringLiteral("pebcoin_login_status_boot"),
            confGetInstanceBool("pebcoin_signin_completed") ? QStringLiteral("loggedin") : QStringLiteral("loggedout"),
            QString(), QString(), QString(), QString());
    }
    plrCheckChargerWarning();
    gcallSynchronizeTimeRpc();
    if (g_plr->plrBackend) g_plr->plrBackend->setBootCompleteTime();
    plrGetAppImagePreferenceFromCloud();
    return startupMacroStarted;
}

// Trims later only if the same app is in front when the timer fires. The package is captured by
// value because the caller's string may be gone by then. Leaving the app and coming back before
// the timer fires still counts as the same app.
void scheduleTrim(const std::string& package, int seconds) {
    xtimerAdd(xtimeSecToUs(seconds), [package] {
        // Declared outside the block so that the lock covers just the comparison and not the trim.
        bool same;
        {
            XplLock lock(g_plr->stateMutex);
            same = g_plr->foregroundPackage == package;
        }
        if (!same) return;
        XLOGD(kLogModule, "Trimming memory from timer thread for app launch: %s", package.c_str());
        utlTrimWorkingSet();
    });
}

// Runs for each accepted app change while the player is Ready, and without the state mutex, since
// it sends guest and bridge calls.
void runPerAppSteps(const std::string& package, const std::string& activity, const std::string& callingPackage,
                    bool startupMacroStarted) {
    kmmOnActivityDisplayed(package);
    effectOnActivityDisplayed(package, false);
    gfilterOnActivityDisplayed(package);
    tmapOnActivityDisplayed(package, false);

    bool launcher = utlIsLauncherPackage(package);
    if (!startupMacroStarted && (launcher || package == "com.tarvix.home")) mnsStopMacroOnHomeScreen();

    // Each package is looked up once per process. It is recorded even when it has no pan key, so
    // the tooltip appears at most once per package.
    if (std::find(panTooltipCheckedPackages.begin(), panTooltipCheckedPackages.end(), package) ==
        panTooltipCheckedPackages.end()) {
        std::string keyText;
        if (kmmGetPanToggleKeyText(keyText) && !keyText.empty())
            plrHcallPostQml(nullptr, "fUiShowPanControlTooltip", {QVariant(QString::fromStdString(keyText))});
        panTooltipCheckedPackages.push_back(package);
    }

    PlrBackend* backend = g_plr->plrBackend;
    QString qPackage = QString::fromStdString(package);
    QString qActivity = QString::fromStdString(activity);
    // An app that was started from within itself doesn't switch to full screen, so moving between
    // its own activities leaves the user's window mode alone.
    if (backend && backend->getFullScreenSettingForApp(qPackage) && callingPackage != package && !g_plr->isFullscreen)
        backend->checkSplitAdAndSetFullScreen(true);

    if (g_plr->memOptMode & 2) {
        XLOGD(kLogModule, "Trimming memory for app launch: %s", package.c_str());
        utlTrimWorkingSet();
        // Trims again after 30 and 60 seconds, to catch memory taken while the app was loading.
        scheduleTrim(package, 30);
        scheduleTrim(package, 60);
    }

    // The cheap tests come first, so the free RAM is read only on the launcher with no macro or
    // sync running.
    if (launcher && !mnsIsPlayingOrSyncing() && utlGetAvailableRAM() < kLowRamMiB) {
        g_plr->homeOnboardingAllowed = false;
        showLowMemoryDialog();
    }

    bridgeOnAppDisplayedRpc(g_plr->bridgeClient, g_plr->instanceName.c_str(), package.c_str());
    dcrdUpdateActivity(package);
    qstUpdateTimeForPackage(package);

    // At most one package's semaphore is meant to be held. Going from A to B releases A's before
    // B's is taken; going on to C, which needs none, only releases. Staying on the recorded
    // package takes it again only if it isn't held.
    if (g_plr->semaphorePackage == package) {
        if (!g_plr->semaphoreHeld) plrAcquirePackageSemaphore(package);
    } else {
        plrReleasePackageSemaphore();
        if (grmNeedsPackageSemaphore(package)) plrAcquirePackageSemaphore(package);
    }

    // Skipped on the instance's first boot and for the app named on the command line. std::thread
    // copies the package, so the detached thread doesn't depend on this call's reference.
    if (!confGetInstanceBool("first_boot") && (g_plr->cmdLinePackage.empty() || g_plr->cmdLinePackage != package))
        std::thread(plrHandleAppLaunchPromotions, package).detach();
    // Must stay after the test above, which reads the flag; clearing it first would start
    // promotions on the very first pass.
    confSetInstanceBool("first_boot", false);
    confCommit();

    plrBannerAdsOnAppChanged(package);
    gcallCommonCommandRpc(1, package, "");

    plrHcallPostQml(nullptr, "fShowSignInScrollBtn",
                    {QVariant(backend && backend->isSignInScrollBtnRequired(qPackage, qActivity))});
    bool trouble = backend && backend->isTroubleSigningInBtnRequired(qPackage, qActivity);
    // True only while no account id is stored; plrOnGoogleLoginCompletedHcall writes that id, so a
    // sign-in there brings the plain button back.
    bool autoChat = confGetBool("tvx.feature.ai_chat") &&
                    confGetListString("tvx.feature.popout_ai_chat").find("ots") != std::string::npos &&
                    confGetString("tvx.tarvix_account_id").empty();
    if (!autoChat) {
        // Sent with false as well, which takes the button away when the next app doesn't need it.
        plrHcallPostQml(nullptr, "fShowTroubleSigningInBtn", {QVariant(trouble)});
    } else if (trouble && !mnsIsMacroOrSyncRunning() && g_plr->chatWindowLock.owns_lock()) {
        plrPostToGui([] { plrChatWindowShow("automatic"); });
    }
    plrChatUpdateGameInfo(package);
    plrPostToGui([package] { lsgSwitchStreamingPackage(package); });
}

}  // namespace

void plrOnActivityDisplayedHcall(const std::string& package, const std::string& activity,
                                 const std::string& callingPackage) {
    // Stands before the repeat check, so the very first report is counted even if it is a system
    // package or the ads app.
    if (!g_plr->firstAppDisplayedStatSent) {
        cldSendEngineBootStats("first_app_displayed", package, "success");
        g_plr->firstAppDisplayedStatSent = true;
    }

    // The command-line action and the stop run after the unlock: both may send
    // host-to-guest calls, and the messaging device's synchronous calls take
    // the state mutex while they hold the device.
    bool completing = false;
    // Set only when the app that ends the boot is a launcher. Like the two flags beside it, it
    // carries a decision made under the lock to the code after it.
    bool runCommandLine = false;
    bool stopForWarmup = false;
    {
        XplLock lock(g_plr->stateMutex);
        XLOGFI(kLogModule, "{}: package: {} activity: {} callingPackage: {}", "plrOnActivityDisplayedHcall", package,
               activity, callingPackage);
        // Ends the whole handler, so a repeat sends no click stats either. The ads app is never
        // recorded as foreground: going from app A to the ad and back to A is a repeat of A.
        if (package == g_plr->foregroundPackage || package == confGetInstanceString("ads_app_package")) return;
        g_plr->foregroundPackage = package;
        plrUsageStatsOnAppChanged(g_plr->foregroundPackage);
        g_plr->imeComposing = false;

        // With com.android.systemui first and com.tarvix.home second, the first leaves the state
        // at StartingAndroid and the second sets Ready. The state check makes this branch run once
        // per boot.
        if (g_plr->state == StartingAndroid && !isSystemBootPackage(package)) {
            XLOGI(kLogModule, "Player state: ready");
            plrSetState(Ready);
            try {
                // A promise takes a value only once; a second set_value throws std::future_error,
                // which is expected after a reboot within the same process.
                g_plr->readyPromise.set_value(1);
            } catch (const std::future_error&) {
                // Fulfilled by an earlier boot of this process.
            }
            g_plr->isFreshStart = false;
            if (confGetBoolDefaultWhenEmpty("tvx.status.raw_mode", false))
                plrHcallPostQml(nullptr, "fUpdateForRawMode");
            runCommandLine = utlIsLauncherPackage(package);
            // A warmup run stops once the guest is up, so the boot-completion steps are left out.
            if (g_plr->isWarmup) {
                stopForWarmup = true;
            } else {
                completing = true;
            }
        }
    }
    if (runCommandLine) {
        XLOGI(kLogModule, "Performing command line actions");
        plrPerformCommandLineAction(false);
    }
    if (stopForWarmup) {
        XLOGI(kLogModule, "In warmup mode: Stopping player.");
        plrStopPlayer(false, "", false);
    }

    bool startupMacroStarted = false;
    if (completing) {
        startupMacroStarted = runBootCompletion();
    } else {
        // Any app change that doesn't complete a boot withdraws the permission for the home
        // onboarding.
        g_plr->homeOnboardingAllowed = false;
    }

    // Reads the state afresh, since the steps above ran without the lock and may have changed it.
    // While the guest is still starting, system packages skip these steps but still reach the
    // stats below.
    if (plrGetState() == Ready) runPerAppSteps(package, activity, callingPackage, startupMacroStarted);

    LaunchSource source;
    {
        XplLock lock(g_plr->cmdLaunchPackagesMutex);
        auto it = g_plr->cmdLaunchPackages.find(package);
        if (it != g_plr->cmdLaunchPackages.end()) {
            // Each entry is used once: it is erased after reading, so a later display of the same
            // package is reported with the default source. The stats call follows the unlock.
            source.source = it->second.first;
            source.alreadyRunning = it->second.second;
            g_plr->cmdLaunchPackages.erase(it);
        }
    }
    plrSendAppClickStats(package, source);

    if (package == "com.tarvix.quest") {
        // exchange reads and clears the mark in one step, so one click in the top bar labels only
        // one display of the quest app.
        if (g_plr->questFromTopbar.exchange(false)) {
            cldSendQuestButtonClickedStats("tv5_quest_topbar_icon_clicked");
        } else {
            cldSendQuestButtonClickedStats("tv5_quest_home_app_icon_clicked");
        }
    }
    // Every accepted app change also hides the ads info screen.
    plrRemoveBootScreenOnAdShownHcall(false);
}

// False only hides the info screen. True stamps today's date, raises the count by one, shows the
// screen and hides it again after ten seconds.
void plrRemoveBootScreenOnAdShownHcall(bool adShown) {
    XLOGFI(kLogModule, "plrRemoveBootScreenOnAdShownHcall..{}", adShown ? "true" : "false");
    if (!adShown) {
        plrHcallPostQml(nullptr, "fShowInterstitialAdsInfo", {QVariant(false)});
        return;
    }
    confSetString("tvx.programmatic_android_ads_show_date",
                  QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString());
    confSetI32("tvx.programmatic_android_ads_count", confGetI32("tvx.programmatic_android_ads_count") + 1);
    confCommit();
    plrHcallPostQml(nullptr, "fShowInterstitialAdsInfo", {QVariant(true)});
    // The wait runs on a detached thread so that the guest-call worker isn't held for ten seconds.
    // The lambda captures nothing and thus depends on no local.
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(10));
        XLOGI(kLogModule, "removing ads info screen");
        plrHcallPostQml(nullptr, "fShowInterstitialAdsInfo", {QVariant(false)});
    }).detach();
}
