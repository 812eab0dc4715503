// The chat window's calls of the live stream: the main window's QML functions,
// by name (queued from other threads).
#include <QMetaObject>
#include <QQuickWindow>
#include <QVariant>

#include "lsg/LsgHost.h"
#include "plr/PlrGlobal.h"

void plrGameRoomChatPublish(const std::string& sender, const std::string& type, const std::string& value) {
    QQuickWindow* main = g_plr ? g_plr->mainWindow : nullptr;
    if (main == nullptr) return;
    QMetaObject::invokeMethod(main, "fGameRoomChatPublish", Qt::AutoConnection,
                              Q_ARG(QVariant, QString::fromStdString(sender)),
                              Q_ARG(QVariant, QString::fromStdString(type)),
                              Q_ARG(QVariant, QString::fromStdString(value)), Q_ARG(QVariant, QString()));
}

void plrGameRoomViewerPublish(const std::string& kind, const std::string& name) {
    QQuickWindow* main = g_plr ? g_plr->mainWindow : nullptr;
    if (main == nullptr) return;
    QMetaObject::invokeMethod(main, "fGameRoomViewerPublish", Qt::AutoConnection,
                              Q_ARG(QVariant, QString::fromStdString(kind)),
                              Q_ARG(QVariant, QString::fromStdString(name)));
}
