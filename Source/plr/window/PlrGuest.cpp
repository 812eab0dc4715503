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

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr int kClipboardMaxUnits = 4000;
constexpr size_t kClipboardMaxBytes = 4000;
constexpr int kGuiWaitMs = 2000;

bool onGuiThread() {
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Runs `read` on the GUI thread and gives its result; from another thread the
// caller waits at most kGuiWaitMs (a GUI thread that waits for this caller
// must not deadlock it), then logs and gets nothing.
template <typename T, typename F>
bool readOnGui(F read, T* out, const char* what) {
    if (!QCoreApplication::instance()) return false;
    if (onGuiThread()) {
        *out = read();
        return true;
    }
    auto result = std::make_shared<std::promise<T>>();
    std::future<T> future = result->get_future();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [result, read] { result->set_value(read()); }, Qt::QueuedConnection);
    if (future.wait_for(std::chrono::milliseconds(kGuiWaitMs)) != std::future_status::ready) {
        XLOGW(kLogModule, "%s: the GUI thread did not answer within %d ms", what, kGuiWaitMs);
        return false;
    }
    *out = future.get();
    return true;
}

QObject* sidebar() {
    return g_plr && g_plr->mainWindow ? g_plr->mainWindow->findChild<QObject*>(QStringLiteral("sidebar")) : nullptr;
}

void sendKey(uint32_t scanCode) {
    inpSendKey(scanCode, true);
    inpSendKey(scanCode, false);
}

void volumeStep(bool up) {
    struct Levels {
        bool found = false;
        int current = 0;
        int maximum = 0;
    };
    Levels levels;
    auto read = [] {
        Levels l;
        if (QObject* bar = sidebar()) {
            l.found = true;
            l.current = bar->property("pCurrentVolumeLevel").toInt();
            l.maximum = bar->property("pMaxVolumeLevel").toInt();
        }
        return l;
    };
    if (!readOnGui(read, &levels, "plrInjectUiEvent") || !levels.found) return;
    if (up && levels.current == levels.maximum) {
        XLOGW(kLogModule, "Current volume already maximum!");
        return;
    }
    if (!up && levels.current == 0) {
        XLOGW(kLogModule, "Current volume already minimum!");
        return;
    }
    if (g_plr->plrBackend)
        g_plr->plrBackend->requestSetVolume(false, levels.current + (up ? 1 : -1), levels.maximum);
}
}  // namespace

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

void plrInjectUiEvent(int eventCode) {
    switch (eventCode) {
        case 0: sendKey(0xE06A); break;
        case 1: sendKey(0xE010); break;
        case 2: sendKey(0xE019); break;
        case 3: volumeStep(true); break;
        case 4: volumeStep(false); break;
        case 5:
            if (g_plr && g_plr->plrBackend) g_plr->plrBackend->shake();
            break;
        default: break;
    }
}

void PlrBackend::requestSetVolume(bool muted, int volume, int maxVolume) {
    mnsHandleUiSetVolume(muted, volume, maxVolume);
}

// The level comes from peers and macro files: a scale of nothing is refused and
// the result never leaves the guest's range.
void plrSetGuestVolume(bool mute, int level, int maxLevel) {
    if (!g_plr) return;
    const int guestMax = g_plr->guestMaxVolume;
    if (maxLevel <= 0) {
        XLOGE(kLogModule, "%s: refused: maximum level %d (level %d)", __func__, maxLevel, level);
        return;
    }
    int volume = level;
    if (maxLevel != guestMax) volume = static_cast<int>(float(level) / float(maxLevel) * float(guestMax));
    const int top = guestMax > 0 ? guestMax : 0;
    if (volume < 0 || volume > top) {
        XLOGW(kLogModule, "%s: level %d of %d clamped to 0..%d", __func__, level, maxLevel, top);
        volume = volume < 0 ? 0 : top;
    }
    gcallSetVolumeRpc(mute, volume);
}

void plrSetMuted(bool mute) {
    if (!g_plr || mute == g_plr->isMuted) return;
    if (g_plr->plrBackend) g_plr->plrBackend->muteUnmuteVolume();
}

void plrOpenVolumePopup() {
    if (!g_plr || g_plr->isFullscreen) return;
    if (QObject* bar = sidebar())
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

void plrSyncClipboardToGuest() {
    QString text;
    auto read = [] {
        QClipboard* clipboard = QGuiApplication::clipboard();
        return clipboard ? clipboard->text(QClipboard::Clipboard) : QString();
    };
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && !readOnGui(read, &text, __func__)) return;
    gcallSetClipboardTextRpc(plrCutUtf8(plrCutUtf16(text, kClipboardMaxUnits).toStdString(), kClipboardMaxBytes));
}

void plrSyncGamepadState() {
    if (plrGetState() != Ready) return;
    if (!kmmIsGamepadConnected()) {
        gcallSetGamepadStateRpc(false);
        return;
    }
    gcallSetGamepadStateRpc(confGetI32("tvx.enable_native_gamepad") != 0);
}
