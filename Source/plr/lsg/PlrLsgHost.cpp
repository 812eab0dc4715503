// The live-stream module's calls into the player: the backend's channel calls,
// and the chat window's QML functions by name (queued from other threads).
#include <QMetaObject>
#include <QQuickWindow>
#include <QVariant>

#include "lsg/LsgHost.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrLsgBackend.h"
#include "xpl/Xlog.h"

void plrGameRoomChatPublish(const std::string& sender, const std::string& type, const std::string& value) {
    QQuickWindow* main = g_plr ? g_plr->mainWindow : nullptr;
    if (main == nullptr) return;
    XLOGFD(XLOG_MODULE_PLR, "{}: {} from {}", __func__, type, sender);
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

void plrLsgSetChannelConfig(const std::string& channelId, const std::string& rtcAppId,
                            const std::string& appCertificate, const std::string& rtcToken,
                            const std::string& shareUrl) {
    if (PlrLsgBackend* backend = g_plr ? g_plr->lsgBackend : nullptr)
        backend->setChannelConfig(QString::fromStdString(channelId), QString::fromStdString(rtcAppId),
                                  QString::fromStdString(appCertificate), QString::fromStdString(rtcToken),
                                  QString::fromStdString(shareUrl));
}

void plrLsgLeaveStreamingChannel() {
    if (PlrLsgBackend* backend = g_plr ? g_plr->lsgBackend : nullptr) backend->leaveStreamingChannel();
}

void plrLsgStopLiveLsg() {
    if (PlrLsgBackend* backend = g_plr ? g_plr->lsgBackend : nullptr) backend->stopLiveLsg();
}
