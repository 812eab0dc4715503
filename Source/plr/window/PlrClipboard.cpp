// The host clipboard text for the guest. Its own unit, so that a test may bring its own.
#include <QCoreApplication>
#include <QQuickWindow>

#include <QClipboard>
#include <QGuiApplication>
#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "xpl/Xpl.h"

#include "gcall/Gcall.h"
#include "kmm/Kmm.h"

namespace {
constexpr int kClipboardMaxUnits = 4000;
constexpr size_t kClipboardMaxBytes = 4000;

void sendToGuest(const QString& text) {
    gcallSetClipboardTextRpc(plrCutUtf8(plrCutUtf16(text, kClipboardMaxUnits).toStdString(), kClipboardMaxBytes));
}
}  // namespace

void plrOnHostClipboardChanged() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) return;
    const QString text = clipboard->text(QClipboard::Clipboard);
    // What this process put there came from the guest: it is not sent back.
    if (plrGetState() == Ready && !clipboard->ownsClipboard()) sendToGuest(text);
    kmmSetClipboardText(text.toUtf8().toStdString());
}

void plrSyncClipboardToGuest() {
    // Posted, not waited for: the boot completion that calls this runs on a
    // guest-call thread and must not stand still while a busy GUI thread (eight
    // players on one host) gets round to it.
    auto send = [] {
        QClipboard* clipboard = QGuiApplication::clipboard();
        sendToGuest(clipboard ? clipboard->text(QClipboard::Clipboard) : QString());
    };
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        plrPostToGui(send);
    else
        sendToGuest(QString());
}
