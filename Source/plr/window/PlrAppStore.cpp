// Opening things outside the app on screen: an app's store page in the guest (after
// the per-app checks and, for Google Play, the sign-in check), the companion
// launcher on the host, the start-up install command, and the touch keyboard.
#include <QFileInfo>
#include <QMetaObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQuickWindow>
#include <QString>
#include <QVariant>

#include <filesystem>
#include <system_error>

#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "grm/Grm.h"
#include "plr/PlrWindow.h"
#include "utl/UtlWin.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

QVariant text(const std::string& s) { return QVariant(QString::fromStdString(s)); }
}  // namespace

void plrLaunchAppStore(const std::string& store, const std::string& package, const std::string& extras,
                       const std::string& source, bool checkGoogleLogin) {
    QQuickWindow* main = g_plr ? g_plr->mainWindow : nullptr;
    if (plrCheckAppImagePreference(package, main)) {
        // The image-preference pop-up was posted.
    } else if (GrmMessageWindow* rule = grmEvaluateRules(package, "1")) {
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

bool plrLaunchQlo(const std::string& request) {
    const std::string program = utlGetQelmoraRegString("run", "");
    std::error_code ec;
    if (program.empty() || !std::filesystem::exists(program, ec)) {
        if (ec) XLOGFW(kLogModule, "{}: cannot look at {}: {}", __func__, program, ec.message());
        return false;
    }
    // The child gets its own environment without the player's scale; the player's own
    // environment is never touched (the GUI thread reads it).
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    QProcess process;
    process.setProgram(QString::fromStdString(program));
    process.setArguments({QString::fromStdString(request.empty() ? std::string("-cloudgames") : request)});
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!process.startDetached()) {
        XLOGFE(kLogModule, "{} Failed to launch silent Qelmora for boot failure reporting: err {}", __func__,
               process.errorString().toStdString());
        return false;
    }
    return true;
}

void plrHandleInstallAppCommand() {
    if (!g_plr || !g_plr->mainWindow) return;
    QCommandLineParser& parser = g_plr->cmdLineParser;
    if (parser.optionNames().isEmpty()) return;  // nothing parsed
    if (!parser.isSet(QStringLiteral("cmd")) || parser.value(QStringLiteral("cmd")) != QLatin1String("installApp") ||
        !parser.isSet(QStringLiteral("store")))
        return;
    QMetaObject::invokeMethod(g_plr->mainWindow, "fCreateFlePopup", Qt::AutoConnection,
                              Q_ARG(QVariant, QVariant(parser.value(QStringLiteral("package")))),
                              Q_ARG(QVariant, text(g_plr->instanceName)));
}

// There is no touch keyboard program on this platform (and no tablet mode): the calls log only.
void plrOpenOnScreenKeyboard() { XLOGD(kLogModule, "Launch on screen keyboard"); }
void plrCloseOnScreenKeyboard() {}
