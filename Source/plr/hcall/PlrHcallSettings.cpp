// The guest's answers to the settings it was asked to apply: each status goes
// to the settings window, which commits or discards the pending change; where
// the window is closed the handlers settle the configuration themselves.
#include <QCoreApplication>
#include <QMetaObject>
#include <QTranslator>

#include "bridge/client/BridgeClient.h"
#include "conf/Conf.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrHcall.h"
#include "plr/PlrHcallInt.h"
#include "plr/PlrWindow.h"
#include "xpl/Xpl.h"

namespace {

// The window and its pages belong to the GUI thread, which may close and
// delete them at any time: they are looked up there, when the status arrives.
void notifyPage(const char* page, const char* function, int status) {
    plrPostToGui([page, function, status] {
        plrHcallInvokeQml(plrFindSettingsItem(QString::fromLatin1(page)), function, {QVariant(status)});
    });
}

}  // namespace

void plrNotifySettingsWindow(const char* function, QVariant value) {
    plrPostToGui([function, value = std::move(value)] { plrHcallInvokeQml(g_plr->settingsWindow, function, {value}); });
}

void plrOnClearAppDataCompletedHcall(int status) { notifyPage("advanceSetting", "fOnAppDataCleared", status); }

void plrOnEnableAdbCompletedHcall(int status) {
    if (status == 0) {
        confSetBool("tvx.enable_adb_access", g_plr->requestedAdbAccess);
        confCommit();
    }
    plrNotifySettingsWindow("fAdvanceSettingChangedClbk", QVariant(status));
}

void plrOnEnableInputDebuggingCompletedHcall(int status) {
    plrNotifySettingsWindow("fAdvanceSettingChangedClbk", QVariant(status));
}

void plrOnRootDeviceCompletedHcall(int status) { notifyPage("deviceProfile", "fDeviceRootSettingChangedClbk", status); }

void plrOnSetDeviceProfileCompletedHcall(int status) {
    // The open page settles the change itself; the bridge hears of it once it is settled.
    plrPostToGui([status] {
        if (QObject* page = plrFindSettingsItem(QStringLiteral("deviceProfile"))) {
            plrHcallInvokeQml(page, "fDeviceProfileSettingChangedClbk", {QVariant(status)});
        } else if (status == 0) {
            confCommit();
        } else {
            confDiscard();
        }
        bridgeOnInstanceConfigurationChangedRpc(g_plr->bridgeClient, g_plr->instanceName.c_str());
    });
}

void plrOnSetLocaleCompletedHcall(int status) {
    if (status != 0) {
        confSetString("tvx.locale", g_plr->previousLocale.toStdString());
        confCommit();
    } else {
        const QString locale = g_plr->requestedLocale;
        confSetString("tvx.locale", locale.toStdString());
        confCommit();
        plrPostToGui([] {
            QTranslator* translator = g_plr->translator;
            if (translator && !translator->isEmpty()) QCoreApplication::removeTranslator(translator);
        });
        plrLoadTranslations(locale);
        plrGetAppExitPromotions();
        plrGetAppImagePreferenceFromCloud();
        if (g_plr->plrBackend) g_plr->plrBackend->setLocaleInBrowser();
        plrChatUpdateLocale(locale.toStdString());
    }
    plrPostToGui([] { plrHcallInvokeQml(g_plr->settingsWindow, "fReloadSettingComboboxes", {}); });
    plrNotifySettingsWindow("fPreferenceSettingChangedClbk", QVariant(status));
}
