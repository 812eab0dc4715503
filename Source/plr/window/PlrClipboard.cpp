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

namespace {
constexpr int kClipboardMaxUnits = 4000;
constexpr size_t kClipboardMaxBytes = 4000;
}  // namespace

void plrSyncClipboardToGuest() {
    QString text;
    auto read = [] {
        QClipboard* clipboard = QGuiApplication::clipboard();
        return clipboard ? clipboard->text(QClipboard::Clipboard) : QString();
    };
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && !plrReadOnGui(read, &text, __func__)) return;
    gcallSetClipboardTextRpc(plrCutUtf8(plrCutUtf16(text, kClipboardMaxUnits).toStdString(), kClipboardMaxBytes));
}
