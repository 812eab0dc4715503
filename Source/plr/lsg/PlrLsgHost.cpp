// The live-stream module's calls into the player: the backend's channel calls,
// and the chat window's QML functions by name (queued from other threads).
#include <QMetaMethod>
#include <QMetaObject>
#include <QPointer>
#include <QQuickWindow>
#include <QVariant>

#include "lsg/LsgHost.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrLsgBackend.h"
#include "xpl/XguiThread.h"
#include "xpl/Xlog.h"

namespace {

// A QML function of the main window, looked up by name once per window: the
// lookup on every chat line cost half as much as the chat window's append.
struct MainWindowFunction {
    const char* name;
    QPointer<QObject> window;  // GUI thread only, as is the method
    QMetaMethod method;
};

// With Qt's automatic connection: a direct call on the GUI thread, queued from
// other threads (which look the function up themselves).
template <typename... Texts>
void invokeMainWindow(MainWindowFunction& f, const Texts&... texts) {
    QQuickWindow* main = g_plr ? g_plr->mainWindow : nullptr;
    if (main == nullptr) return;
    if (xplIsGuiThread()) {
        if (f.window != main) {
            QByteArray signature = QByteArray(f.name) + '(';
            for (size_t i = 0; i < sizeof...(Texts); ++i) signature += i == 0 ? "QVariant" : ",QVariant";
            const QMetaObject* meta = main->metaObject();
            f.method = meta->method(meta->indexOfMethod(signature.append(')').constData()));
            f.window = main;
        }
        if (f.method.isValid()) {
            f.method.invoke(main, Qt::AutoConnection, Q_ARG(QVariant, texts)...);
            return;
        }
    }
    // Also for a window without the function, so that Qt reports it as before.
    QMetaObject::invokeMethod(main, f.name, Qt::AutoConnection, Q_ARG(QVariant, texts)...);
}

MainWindowFunction g_chatPublish{"fGameRoomChatPublish", {}, {}};
MainWindowFunction g_viewerPublish{"fGameRoomViewerPublish", {}, {}};

}  // namespace

void plrGameRoomChatPublish(const QString& sender, const QString& type, const QString& value) {
    if ((g_plr ? g_plr->mainWindow : nullptr) == nullptr) return;
    XLOGFD(XLOG_MODULE_PLR, "{}: {} from {}", __func__, type.toStdString(), sender.toStdString());
    invokeMainWindow(g_chatPublish, sender, type, value, QString());
}

void plrGameRoomViewerPublish(const std::string& kind, const std::string& name) {
    if ((g_plr ? g_plr->mainWindow : nullptr) == nullptr) return;
    XLOGFD(XLOG_MODULE_PLR, "{}: {} {}", __func__, kind, name);
    invokeMainWindow(g_viewerPublish, QString::fromStdString(kind), QString::fromStdString(name));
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
    if (PlrLsgBackend* backend = g_plr ? g_plr->lsgBackend : nullptr) backend->endFromLiveStatus();
}
