// Window state and cursor: hiding and showing the player, maximising through
// QML, the title, the cursor image and visibility, the cursor lock, raw mouse
// input and the settings pages. Callers on other threads get their window work
// posted to the GUI thread.
#include <QCoreApplication>
#include <QCursor>
#include <QPixmap>
#include <QQmlListReference>
#include <QQuickWindow>

#include <set>
#include <string>

#include "conf/Conf.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "mns/Mns.h"
#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "ui/UiNative.h"
#include "utl/UtlDirs.h"
#include "win/WinInput.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
}  // namespace

void plrInvokeRoot(const char* function, Qt::ConnectionType type) {
    if (g_plr && g_plr->qmlRoot) QMetaObject::invokeMethod(g_plr->qmlRoot, function, type);
}

QObject* plrMainChild(const char* name) {
    return g_plr && g_plr->mainWindow ? g_plr->mainWindow->findChild<QObject*>(QString::fromLatin1(name)) : nullptr;
}

std::filesystem::path plrAssetsDir() { return utlDataDir() / "Client" / "Assets"; }

void plrShowMaximized() {
    g_plr->isMaximized = true;
    plrInvokeRoot("fUiShowMaximized");
}

bool plrLeaveMaximized() {
    const bool was = g_plr->isMaximized;
    g_plr->isMaximized = false;
    if (was) plrInvokeRoot("fUiShowNormal");
    return was;
}

void plrActivateInputWindow() {
    if (!g_plr || !g_plr->mainWindow) return;
    // The guest's keys reach the input window through the player window once the guest has
    // booted. The top-level window is activated, not the child: a child that holds X's focus
    // leaves the bars' window inactive, and its clicks open nothing without a window manager.
    QMetaObject::invokeMethod(
        g_plr->mainWindow, [] { g_plr->mainWindow->requestActivate(); }, Qt::AutoConnection);
}

void plrShowExitFullScreenPopup() { plrInvokeRoot("fShowExitFullScreenPopup", Qt::QueuedConnection); }

void plrApplyCursor(const std::string& name) {
    XPL_ASSERT_GUI_THREAD();
    QWindow* input = g_plr ? g_plr->inputWindow : nullptr;
    if (!input) return;
    if (name == "blank") {
        input->setCursor(QCursor(Qt::BlankCursor));
        return;
    }
    if (confGetBool("tvx.custom_cursor_enabled") && g_plr->cursorName != "default") {
        const char* file = "Mouse_cursor.png";
        QPoint hotSpot(0, 0);
        if (name == "moba") {
            file = "Moba_cursor.png";
        } else if (name == "moba_right") {
            file = "Moba_cursor_right.png";
            hotSpot = QPoint(16, 16);
        }
        QPixmap pixmap(QString::fromStdString((plrAssetsDir() / file).string()));
        if (!pixmap.isNull()) {
            pixmap.setDevicePixelRatio(plrGetQtScaleFactor());
            input->setCursor(QCursor(pixmap, hotSpot.x(), hotSpot.y()));
            return;
        }
        // Once per image: the cursor is set again on every app switch and cursor-lock change.
        static std::set<std::string> reported;
        if (reported.insert(file).second)
            XLOGW(kLogModule, "%s: cursor image %s cannot be read; the system cursor is used", __func__,
                  utlPathToUtf8(plrAssetsDir() / file).c_str());
    }
    input->unsetCursor();
}

void plrSetCursorBlank(bool blank) {
    XPL_ASSERT_GUI_THREAD();
    g_plr->cursorName = blank ? std::string("blank") : g_plr->appCursorName;
    plrSetCursorByName(g_plr->cursorName);
}

void plrShowCursor(bool show) {
    plrPostToGui([show] { uiShowCursor(show); });
}

int plrClipCursorToWindow(bool lock, bool store) {
    XPL_ASSERT_GUI_THREAD();
    if (store) g_plr->cursorLocked = lock;
    if (lock) {
        WinRect r;
        if (!winGetWindowRect(g_plr->inputWindowHandle, &r)) return 0;
        const int ads = g_plr->plrBackend ? g_plr->plrBackend->getAdsScreenWidth() : 0;
        if (g_plr->guestFrameWidth > 0)
            r.left += static_cast<int32_t>(float(ads) / float(g_plr->guestFrameWidth) * float(r.right - r.left));
        winClipCursor(&r);
    } else if (!g_plr->cursorLocked) {
        winClipCursor(nullptr);
    }
    return 0;
}

PlrState plrToggleMouseCursorLock() {
    XPL_ASSERT_GUI_THREAD();
    const PlrState state = plrGetState();
    if (state != Ready) return state;
    g_plr->cursorLocked = !g_plr->cursorLocked;
    const bool locked = g_plr->cursorLocked;
    imapEnableScrollOnEdge(g_plr->isFullscreen || locked);
    plrClipCursorToWindow(locked, false);
    if (g_plr->qmlRoot)
        QMetaObject::invokeMethod(g_plr->qmlRoot, "fUiEnableMouseCursorLock", Qt::AutoConnection,
                                  Q_ARG(QVariant, locked));
    return state;
}

void plrUpdateEdgeScroll() { imapEnableScrollOnEdge(g_plr->isFullscreen || g_plr->cursorLocked); }

int plrSetMouseCursorPos(int x, int y) {
    XPL_ASSERT_GUI_THREAD();
    WinRect r;
    bool ok = winGetWindowRect(g_plr->inputWindowHandle, &r);
    if (ok) ok = winSetCursorPos(r.left + x, r.top + y);
    if (!ok) {
        const int err = xerrFromWin32(static_cast<int>(winGetLastError()));
        XLOGW(kLogModule, "%s: SetCursorPos failed: err %d: %s", "plrSetMouseCursorPos", err,
              xerrToString(err).c_str());
    }
    return 0;
}

int plrEnableRawMouse(bool enable, bool accelerate, const UiMouseEvent& start) {
    XPL_ASSERT_GUI_THREAD();
    return uiEnableRawMouse(g_plr->inputWindowHandle, enable, accelerate, start);
}

QObject* plrFindSettingsItem(const QString& objectName) {
    XPL_ASSERT_GUI_THREAD();
    QObject* settings = g_plr ? g_plr->settingsWindow.data() : nullptr;
    if (!settings) return nullptr;
    // The page list is the window's element model list; each element holds its loaded page.
    const QVariant items = settings->property("pSettingsItems");
    QList<QObject*> elements;
    if (QObject* model = items.value<QObject*>()) {
        QQmlListReference list(model, "pSettingElements");
        if (list.isValid())
            for (qsizetype i = 0; i < list.count(); ++i) elements.append(list.at(i));
    } else {
        for (const QVariant& item : items.toList()) elements.append(item.value<QObject*>());
    }
    for (QObject* element : elements) {
        if (!element) continue;
        const QVariant loaded = element->property("pComponentObj");
        QObject* page = loaded.isValid() ? loaded.value<QObject*>() : element;
        if (page && page->objectName() == objectName) return page;
    }
    return nullptr;
}
