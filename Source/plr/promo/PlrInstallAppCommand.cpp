// The start-up command that installs an app from the store: the app-install pop-up,
// made hidden so that its data is there when the store call shows it.
#include <QMetaObject>
#include <QQuickWindow>
#include <QVariant>

#include "plr/PlrWindow.h"

void plrHandleInstallAppCommand() {
    if (!g_plr || !g_plr->mainWindow) return;
    QCommandLineParser& parser = g_plr->cmdLineParser;
    if (parser.optionNames().isEmpty()) return;  // nothing parsed
    if (!parser.isSet(QStringLiteral("cmd")) || parser.value(QStringLiteral("cmd")) != QLatin1String("installApp") ||
        !parser.isSet(QStringLiteral("store")))
        return;
    QMetaObject::invokeMethod(g_plr->mainWindow, "fCreateFlePopup", Qt::AutoConnection,
                              Q_ARG(QVariant, QVariant(parser.value(QStringLiteral("package")))),
                              Q_ARG(QVariant, QVariant(QString::fromStdString(g_plr->instanceName))));
}
