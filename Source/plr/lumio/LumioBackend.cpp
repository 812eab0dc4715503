// The cloud-gaming backend: its construction and QML state, and the QML calls
// of every part (the recording part is LumioMoments.cpp).
#include <QCoreApplication>
#include <QFileInfo>
#include <QQuickWindow>
#include <QThreadPool>
#include <QVariant>
#include <QtQml>

#include <boost/json.hpp>
#include <thread>
#include <vector>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "plr/PlrLumio.h"
#include "plr/PlrLumioHost.h"
#include "plr/PlrMedia.h"
#include "plr/PlrRecord.h"
#include "plr/lumio/LumioInt.h"
#include "ui/Ui.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
}  // namespace

std::string lumioForegroundPackage() { return plrForegroundPackage(); }

// Can be called from any thread; the work is queued to the GUI thread. child and function are kept
// as bare pointers until then, so pass string literals or text that lives as long. args is moved
// into the queued call. A null child means the main window itself.
void lumioInvokeQml(const char* child, const char* function, std::vector<QVariant> args) {
    plrPostToGui([child, function, args = std::move(args)] {
        XPL_ASSERT_GUI_THREAD();
        // Tested when the queued call runs, as the window may not exist yet or may be gone by
        // then.
        if (!g_plr || !g_plr->mainWindow) return;
        QObject* target = g_plr->mainWindow;
        if (child) target = target->findChild<QObject*>(QString::fromUtf8(child), Qt::FindChildrenRecursively);
        if (!target) return;
        bool ok = false;
        // The call is spelled out for each count because every argument needs its own Q_ARG. Three
        // is the limit; a fourth entry in args would not be passed on.
        if (args.empty())
            ok = QMetaObject::invokeMethod(target, function);
        else if (args.size() == 1)
            ok = QMetaObject::invokeMethod(target, function, Q_ARG(QVariant, args[0]));
        else if (args.size() == 2)
            ok = QMetaObject::invokeMethod(target, function, Q_ARG(QVariant, args[0]), Q_ARG(QVariant, args[1]));
        else
            ok = QMetaObject::invokeMethod(target, function, Q_ARG(QVariant, args[0]), Q_ARG(QVariant, args[1]),
                                           Q_ARG(QVariant, args[2]));
        if (!ok) XLOGD(kLogModule, "%s: %s not invoked", __func__, function);
    });
}

LumioBackend::LumioBackend() {
    qmlRegisterUncreatableType<LumioBackend>("RecordModeEnum", 1, 0, "RecordMode",
                                             QStringLiteral("Not creatable as it is an enum type."));
    initCurrency();
}

void LumioBackend::setPRecordMode(int mode) {
    if (shownRecordMode_ == mode) return;
    shownRecordMode_ = mode;
    emit recordModeChanged();
}

void LumioBackend::setPIsScreenRecorderOn(bool on) {
    if (shownRecorderOn_ == on) return;
    shownRecorderOn_ = on;
    emit screenRecordingChanged();
}

QString LumioBackend::pLinkAccountSource() const {
    // Sign-in completions read this outside the GUI thread, so the text is copied under the lock.
    XplLock lock(sourceMutex_);
    return linkAccountSource_;
}

void LumioBackend::setPLinkAccountSource(const QString& source) {
    {
        XplLock lock(sourceMutex_);
        if (linkAccountSource_ == source) return;
        linkAccountSource_ = source;
    }
    // Emitted with the lock released: a directly connected slot may read the property, which takes
    // the same mutex.
    emit linkAccountSourceChanged();
}

// Unlike the property's setter, this one signals even when the text is unchanged.
void LumioBackend::setLinkAccountSource(const QString& source) {
    {
        XplLock lock(sourceMutex_);
        linkAccountSource_ = source;
    }
    emit linkAccountSourceChanged();
}

void LumioBackend::setPPebcoinBalance(int balance) {
    if (pebcoinBalance_ == balance) return;
    pebcoinBalance_ = balance;
    emit pebcoinBalanceChanged();
}

void LumioBackend::setPebcoinBalance(int balance) {
    XPL_ASSERT_GUI_THREAD();
    const bool signedIn = confGetBool("tvx.feature.pebcoin") && confGetInstanceBool("pebcoin_signin_completed");
    // A reply can arrive after a sign-out: a balance of 250 is then shown as 0. The signal goes
    // out even for an equal value.
    pebcoinBalance_ = signedIn ? balance : 0;
    emit pebcoinBalanceChanged();
}

void LumioBackend::sendMomentsStats(const QString& eventName, const QString& arg1, const QString& arg2) {
    cldSendMomentsStats(eventName.toStdString(), lumioForegroundPackage(), arg1.toStdString(), arg2.toStdString());
}

void plrLumioUiInit() {
    XPL_ASSERT_GUI_THREAD();
    if (!g_plr) return;
    // A repeated call keeps the existing backend, but runs the encoder detection and sets the QML
    // property again.
    if (!g_plr->lumioBackend) g_plr->lumioBackend = new LumioBackend();
    g_plr->lumioBackend->runEncoderDetection();
    uiSetContextProperty(QStringLiteral("lumioBackend"), g_plr->lumioBackend);
}
