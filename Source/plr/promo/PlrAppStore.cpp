// An app's store page in the guest, after the per-app checks and, for Google Play,
// the sign-in check (without one the app-install pop-up comes first).
#include <QMetaObject>
#include <QQuickWindow>
#include <QString>
#include <QVariant>

#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "grm/Grm.h"
#include "plr/PlrWindow.h"
#include "xpl/Xpl.h"

namespace {
QVariant text(const std::string& s) { return QVariant(QString::fromStdString(s)); }
}  // namespace

void plrLaunchAppStore(const std::string& store, const std::string& package, const std::string& extras,
                       const std::string& source, bool checkGoogleLogin) {
    QQuickWindow* main = g_plr ? g_plr->mainWindow : nullptr;
    if (plrCheckAppImagePreference(package, main)) {
        // The image-preference pop-up was posted.
    } else if (std::shared_ptr<const GrmMessageWindow> rule = grmEvaluateRules(package, "1")) {
        plrShowGrmDialog(package, rule);
    } else if (checkGoogleLogin && store == "com.android.vending" &&
               confGetInstanceList("google_account_logins").empty()) {
        if (main)
            QMetaObject::invokeMethod(main, "fShowFlePopup", Qt::AutoConnection, Q_ARG(QVariant, text(store)),
                                      Q_ARG(QVariant, text(package)), Q_ARG(QVariant, text(extras)),
                                      Q_ARG(QVariant, text(source)), Q_ARG(QVariant, text(g_plr->instanceName)));
        return;
    } else {
        gcallLaunchAppStoreRpc(store, package, extras, source);
    }
    if (main) QMetaObject::invokeMethod(main, "fCloseFlePopup", Qt::QueuedConnection);
}
