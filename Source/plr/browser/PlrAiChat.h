// The assistant chat: the page's bridge object ("ChatZiDoz" on its web channel)
// and the process-wide state of the chat window.
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <string>

class QQmlWebChannel;
class QQuickWindow;
Q_MOC_INCLUDE(<QtWebChannel / qqmlwebchannel.h>)

// What the chat page may ask of the player. The page calls a gm* slot; the slot
// emits its signal; the handler, connected directly, runs on the GUI thread.
// Made without a parent on the chat window's first opening and kept for the
// life of the process. Everything the page sends is outside input: sizes,
// URLs and launcher requests are checked before they act.
class PlrChatZiDoz : public QObject {
    Q_OBJECT
public:
    PlrChatZiDoz();
    QQmlWebChannel* webChannel() const { return channel_; }
    // The channel the page reaches the bridge by; the bridge is registered on it.
    void setWebChannel(QQmlWebChannel* channel);

signals:
    void setChatWindowSize(int width, int height);
    void chatLaunchBrowser(QString browserType, QString redirectionUrl);
    void chatInstallApp(QString appPackage);
    void chatOpenReportProblem();
    void chatLaunchQLO(QString params);
    void chatMinimize();

public slots:
    void gmSetChatWindowSize(int width, int height) { emit setChatWindowSize(width, height); }
    void gmChatLaunchBrowser(QString browserType, QString redirectionUrl) {
        emit chatLaunchBrowser(browserType, redirectionUrl);
    }
    void gmChatInstallApp(QString appPackage) { emit chatInstallApp(appPackage); }
    void gmChatOpenReportProblem() { emit chatOpenReportProblem(); }
    void gmChatLaunchQLO(QString params) { emit chatLaunchQLO(params); }
    void minimizeChat() { emit chatMinimize(); }

private:
    void onSetChatWindowSize(int width, int height);
    void onChatLaunchBrowser(const QString& browserType, const QString& redirectionUrl);
    void onChatInstallApp(const QString& appPackage);
    void onChatOpenReportProblem();
    void onChatLaunchQLO(const QString& params);
    void onChatMinimize();

    QQmlWebChannel* channel_ = nullptr;  // a child, or the one QML gave
};

// The chat window's state: empty until the window is first opened. The GUI
// thread alone writes it; other threads read the window pointer only.
struct PlrChatWindowState {
    PlrChatZiDoz* bridge = nullptr;
    std::atomic<QQuickWindow*> window{nullptr};
    bool pageSizeReported = false;  // the page's first size request came; never reset
};
PlrChatWindowState& plrChatState();

// GUI thread: the page has loaded: game information, language, height, shown.
void plrChatInitProps();
// GUI thread: raises the visible chat window.
void plrChatBringToTop();
// The launcher parameter a chat page's request names, or false for a request
// that names none of the known ones (page text never becomes an argument).
bool plrChatLauncherParam(const QString& request, QString* param);
// The JavaScript text that calls `function` with the texts as string arguments:
// JSON-encoded, so no quote, line break or U+2028 in them can end the string.
QString plrChatJsCall(const char* function, const QStringList& arguments);
// For tests: drops the window and the size mark (the bridge stays).
void plrChatResetForTest();
