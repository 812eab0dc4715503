// Small services that act on the guest for the rest of the player: UI events,
// the guest volume and mute state, the browser's audio, the stacking of child
// windows, the clipboard text and the native-gamepad state.
#include <QClipboard>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QThread>

#include <chrono>
#include <future>
#include <memory>

#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "kmm/Kmm.h"
#include "mns/Mns.h"
#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "vmsg/Inp.h"
#include "xpl/Xpl.h"

QString plrCutUtf16(const QString& text, int maxUnits) {
    if (text.size() <= maxUnits) return text;
    int n = maxUnits < 0 ? 0 : maxUnits;
    if (n > 0 && text.at(n - 1).isHighSurrogate() && text.at(n).isLowSurrogate()) --n;
    return text.left(n);
}

std::string plrCutUtf8(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t n = maxBytes;
    // text[n] is the first byte left out: back up while it continues a sequence.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return text.substr(0, n);
}

void plrOpenVolumePopup() {
    if (!g_plr || g_plr->isFullscreen) return;
    if (QObject* bar = plrMainChild("sidebar"))
        QMetaObject::invokeMethod(bar, "fOpenVolumePopup", Qt::AutoConnection, Q_ARG(QVariant, true));
}

void plrMuteBrowserAudio(bool mute) {
    if (!g_plr || !g_plr->browserWindow) return;
    QMetaObject::invokeMethod(g_plr->browserWindow, "fMuteBrowserAudio", Qt::AutoConnection, Q_ARG(QVariant, mute));
}

void plrRaiseActiveChildWindows() {
    if (!g_plr || !g_plr->mainWindow) return;
    QQuickWindow* overlay = kmmOverlayGetWindow();
    for (QQuickWindow* w : g_plr->mainWindow->findChildren<QQuickWindow*>())
        if (w != overlay && w->isActive()) w->raise();
}
