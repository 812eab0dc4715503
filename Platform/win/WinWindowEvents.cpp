// Qt's own window events as the window messages of the system: geometry and
// state, focus, destruction, dropped files, work-area changes and the resume
// from sleep. Runs on the GUI thread, like every dispatch of the stand-in.
#include <qpa/qplatformwindow.h>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QUrl>
#include <QWindow>

#include <cmath>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "win/WinInputInt.h"
#include "win/WinWindowState.h"

namespace {

// Dynamic property that marks a window whose state signal is already connected; it goes away with
// the window object.
constexpr char kHookedProperty[] = "_tvx_win_hooked";

// winId() would create the native window when there is none, so handle() is tested first; 0 stands
// for no native window.
WinHwnd hwndOf(QWindow* w) { return w != nullptr && w->handle() != nullptr ? static_cast<WinHwnd>(w->winId()) : 0; }

// Width or x goes in the low 16 bits, height or y in the high ones: 800 by 600 gives 0x02580320.
// The masks keep a negative coordinate within its half, -8 becoming 0xFFF8.
intptr_t sizeLParam(int w, int h) {
    return static_cast<intptr_t>((static_cast<uint32_t>(h & 0xFFFF) << 16) | static_cast<uint32_t>(w & 0xFFFF));
}

// Returns what the dispatch returns, and false for a window of 0; dragEvent relies on this to see
// whether a drop was taken.
bool send(WinHwnd hwnd, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (hwnd == 0) return false;
    WinMsg msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    return winDispatchMessage(msg);
}

void sendToTopLevels(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->isVisible()) send(hwndOf(w), message, wParam, lParam);
}

uintptr_t sizeKind(QWindow* w) {
    const Qt::WindowStates s = w->windowStates();
    // A window can be minimized and maximized at once, so the minimized state is tested first.
    if (s & Qt::WindowMinimized) return WIN_SIZE_MINIMIZED;
    if (s & Qt::WindowMaximized) return WIN_SIZE_MAXIMIZED;
    return WIN_SIZE_RESTORED;
}

// The window's place as WINDOWPOS gives it: device pixels, a top-level's frame on
// the desktop, a child's client rectangle in its parent.
QRect devicePlace(QWindow* w) {
    // The platform window gives unscaled device pixels, where QWindow's own geometry is logical.
    // The caller must have made sure that the handle exists.
    QPlatformWindow* pw = w->handle();
    QRect r = pw->geometry();
    if (pw->parent() == nullptr) r = r.marginsAdded(pw->frameMargins());
    return r;
}

// Rounds to the nearest pixel, halves away from zero: 150 at a ratio of 1.5 gives 100, and 101 at
// 2 gives 51.
int toLogical(int device, double dpr) { return static_cast<int>(std::lround(device / dpr)); }

// Windows being placed again after a filter changed their proposal.
std::unordered_set<QWindow*> g_applying;

// Offers the new place to the receivers as a proposal first. If they change it, the window is
// placed again and this call ends; otherwise the "changed" message goes out, followed by a size or
// a move message.
void geometryChanged(QWindow* w, bool resized) {
    const WinHwnd hwnd = hwndOf(w);
    if (hwnd == 0) return;
    const QRect place = devicePlace(w);
    WinWindowPos pos;
    pos.hwnd = hwnd;
    pos.x = place.x();
    pos.y = place.y();
    pos.cx = place.width();
    pos.cy = place.height();
    pos.flags = resized ? WIN_SWP_NOMOVE : WIN_SWP_NOSIZE;
    if (g_applying.count(w) == 0) {
        // Receivers edit this copy through the pointer in lParam; comparing it with `pos`
        // afterwards shows what they changed.
        WinWindowPos proposal = pos;
        send(hwnd, WIN_WM_WINDOWPOSCHANGING, 0, reinterpret_cast<intptr_t>(&proposal));
        const bool moved = proposal.x != pos.x || proposal.y != pos.y;
        const bool sized = proposal.cx != pos.cx || proposal.cy != pos.cy;
        // A proposal with a zero or negative size is dropped as a whole, its new position
        // included.
        if ((moved || sized) && proposal.cx > 0 && proposal.cy > 0) {
            // The system would have placed the window so; here it already is
            // elsewhere, so it moves once more and the messages follow from that.
            const double dpr = w->devicePixelRatio() > 0 ? w->devicePixelRatio() : 1.0;
            // The proposal includes the frame while resize() takes the inner size. With a ratio of
            // 2, a width of 1000 and side margins of 4 each, the window gets 500 - 4 - 4 = 492.
            const QMargins frame = w->handle()->parent() == nullptr ? w->frameMargins() : QMargins();
            // Resize and move events that come while the window is in this set skip the proposal,
            // so a receiver that changes each proposal does not cause endless recursion.
            g_applying.insert(w);
            if (sized)
                w->resize(toLogical(proposal.cx, dpr) - frame.left() - frame.right(),
                          toLogical(proposal.cy, dpr) - frame.top() - frame.bottom());
            if (moved) {
                const QPoint at(toLogical(proposal.x, dpr), toLogical(proposal.y, dpr));
                // A top-level's place was reported with its frame, so it is set by its frame too.
                if (w->parent() == nullptr)
                    w->setFramePosition(at);
                else
                    w->setPosition(at);
            }
            g_applying.erase(w);
            return;
        }
    }
    // lParam points at a local variable; a receiver that needs the values later must copy them.
    send(hwnd, WIN_WM_WINDOWPOSCHANGED, 0, reinterpret_cast<intptr_t>(&pos));
    // The size and move messages carry the inner rectangle, without the frame that `pos` includes.
    const QRect client = w->handle()->geometry();
    if (resized)
        send(hwnd, WIN_WM_SIZE, sizeKind(w), sizeLParam(client.width(), client.height()));
    else
        send(hwnd, WIN_WM_MOVE, 0, sizeLParam(client.x(), client.y()));
}

void hook(QWindow* w) {
    // A window can get a new surface several times in its life; without the mark each one would
    // add a connection and repeat the size message.
    if (w == nullptr || w->property(kHookedProperty).toBool()) return;
    w->setProperty(kHookedProperty, true);
    // Queued, so that whoever follows the state itself has seen the change
    // before the size message comes (the system sends it after the change).
    QObject::connect(
        w, &QWindow::windowStateChanged, w,
        [w](Qt::WindowState) {
            // The call is queued, so the native window may be gone by now. Had the QWindow itself
            // been destroyed, Qt would have dropped the call, as it is the context object.
            const WinHwnd hwnd = hwndOf(w);
            if (hwnd == 0) return;
            const QRect client = w->handle()->geometry();
            send(hwnd, WIN_WM_SIZE, sizeKind(w), sizeLParam(client.width(), client.height()));
        },
        Qt::QueuedConnection);
}

// ---- Dropped files ----

std::mutex g_dropMutex;
// The paths of each open drop, guarded by g_dropMutex; an entry stays until winDragFinish.
std::unordered_map<WinHdrop, std::vector<std::string>> g_drops;
// Counts up from 1 under g_dropMutex, so a finished handle is not given out again at once.
WinHdrop g_nextDrop = 1;

std::vector<std::string> localFiles(const QMimeData* mime) {
    std::vector<std::string> paths;
    if (mime == nullptr) return paths;
    // Links to anything but local files are left out, so dragging a web address alone gives an
    // empty list.
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
    return paths;
}

// The window that takes files dropped on `w`: itself or the nearest of its parents that accepts
// them, as the shell looks up from the window under the pointer; null when none does.
QWindow* dropTarget(QWindow* w) {
    // A window without a native handle asks for window 0, which never has an entry, and the search
    // goes on to its parent.
    for (; w != nullptr; w = w->parent())
        if (winAcceptsDroppedFiles(hwndOf(w))) return w;
    return nullptr;
}

// True means the event is dealt with here and Qt stops its delivery; false lets Qt handle it as
// usual.
bool dragEvent(QWindow* under, QEvent* event) {
    QWindow* w = dropTarget(under);
    if (w == nullptr) return false;
    // Must come before the cast: a leave event is not a QDropEvent, whereas enter and move events
    // derive from it.
    if (event->type() == QEvent::DragLeave) return true;
    auto* drop = static_cast<QDropEvent*>(event);
    const std::vector<std::string> paths = localFiles(drop->mimeData());
    if (paths.empty()) {
        drop->ignore();
        return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (event->type() == QEvent::Drop) {
        const WinHdrop handle = winMakeDrop(paths);
        // A receiver that handles the message takes over the handle and finishes it. Unhandled, it
        // is finished here, or its paths would stay in g_drops.
        if (!send(hwndOf(w), WIN_WM_DROPFILES, handle, 0)) winDragFinish(handle);
    }
    return true;
}

// Installed on the application, so it sees the events of its objects before they do. It lets
// everything through except drag events over a window that accepts files.
class WindowEvents : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWindowType()) return false;
        auto* w = static_cast<QWindow*>(watched);
        switch (event->type()) {
            case QEvent::PlatformSurface:
                // The other surface event comes just before the native window is destroyed, so its
                // handle can still be read for the destroy message.
                if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                    QPlatformSurfaceEvent::SurfaceCreated)
                    hook(w);
                else
                    send(hwndOf(w), WIN_WM_DESTROY, 0, 0);
                return false;
            case QEvent::Resize: geometryChanged(w, true); return false;
            case QEvent::Move: geometryChanged(w, false); return false;
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::DragLeave:
            case QEvent::Drop: return dragEvent(w, event);
            default: return false;
        }
    }
};

// logind's signal before (true) and after (false) the system sleeps.
class LogindWatcher : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void prepareForSleep(bool sleeping) {
        if (!sleeping) winDeliverResume();
    }
};

void watchScreen(QScreen* screen) {
    QObject::connect(screen, &QScreen::availableGeometryChanged, qGuiApp,
                     [](const QRect&) { sendToTopLevels(WIN_WM_SETTINGCHANGE, WIN_SPI_SETWORKAREA, 0); });
}

// Becomes null by itself when the window is deleted, so the next focus change does not touch a
// dead window.
QPointer<QWindow> g_focus;

}  // namespace

// Needs the QGuiApplication to exist, as it is the parent and context of everything made here. A
// second call would add a second filter and send the messages twice.
void winAttachWindowEvents() {
    auto* events = new WindowEvents;  // lives as long as the application
    events->setParent(qGuiApp);
    qGuiApp->installEventFilter(events);
    // Windows that already have a native handle had their surface event before the filter was
    // installed.
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->handle() != nullptr) hook(w);
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow* now) {
        // The old window is told first, while g_focus still names it, and each message carries the
        // other window in wParam, or 0 when there is none.
        if (!g_focus.isNull() && g_focus != now) send(hwndOf(g_focus), WIN_WM_KILLFOCUS, hwndOf(now), 0);
        const WinHwnd previous = hwndOf(g_focus);
        g_focus = now;
        if (now != nullptr) send(hwndOf(now), WIN_WM_SETFOCUS, previous, 0);
    });
    for (QScreen* screen : QGuiApplication::screens()) watchScreen(screen);
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, qGuiApp, [](QScreen* screen) {
        watchScreen(screen);
        sendToTopLevels(WIN_WM_SETTINGCHANGE, WIN_SPI_SETWORKAREA, 0);
    });
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, qGuiApp,
                     [](QScreen*) { sendToTopLevels(WIN_WM_SETTINGCHANGE, WIN_SPI_SETWORKAREA, 0); });
    // No system bus (a container, a test) leaves the resume unreported.
    QDBusConnection bus = QDBusConnection::systemBus();
    if (bus.isConnected()) {
        auto* watcher = new LogindWatcher;
        watcher->setParent(qGuiApp);
        bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                    QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), watcher,
                    SLOT(prepareForSleep(bool)));
    }
}

void winDeliverResume() { sendToTopLevels(WIN_WM_POWERBROADCAST, WIN_PBT_APMRESUMEAUTOMATIC, 0); }

WinHdrop winMakeDrop(const std::vector<std::string>& paths) {
    std::lock_guard lock(g_dropMutex);
    const WinHdrop handle = g_nextDrop++;
    g_drops[handle] = paths;
    return handle;
}

uint32_t winDragQueryFileCount(WinHdrop drop) {
    std::lock_guard lock(g_dropMutex);
    auto it = g_drops.find(drop);
    return it == g_drops.end() ? 0 : static_cast<uint32_t>(it->second.size());
}

// An unknown or finished handle and an index past the end both give an empty string.
std::string winDragQueryFile(WinHdrop drop, uint32_t index) {
    std::lock_guard lock(g_dropMutex);
    auto it = g_drops.find(drop);
    return it == g_drops.end() || index >= it->second.size() ? std::string() : it->second[index];
}

// Finishing an unknown handle, or the same one twice, does nothing.
void winDragFinish(WinHdrop drop) {
    std::lock_guard lock(g_dropMutex);
    g_drops.erase(drop);
}

int winOpenDropCount() {
    std::lock_guard lock(g_dropMutex);
    return static_cast<int>(g_drops.size());
}

#include "WinWindowEvents.moc"
