/*
 * Opens a delayed tooltip window for a QML item and creates overlay windows tied to an owner
 * window. A request to show clears the current tooltip and starts a single-shot timer; the timeout
 * runs a stored callback that instantiates the QML file, places the window under the item and
 * shows it. The attached objects share one process-wide state, so a request from one item replaces
 * the tooltip of another. Tooltips and overlays both get their windows through the same cache of
 * components, keyed by file.
 */
#include "ui/UiToolTip.h"

#include <QGuiApplication>
#include <QHash>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <functional>

#include "ui/Ui.h"
#include "ui/UiWindow.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_UI;
constexpr int kToolTipDelayMs = 800;

// At most one tooltip is pending or shown in the whole process.
struct ToolTipState {
    // Non-null exactly while a tooltip waits for its delay; uiToolTipPending() reports just this.
    QTimer* timer = nullptr;
    std::function<void()> onTimeout;
    QPointer<QQuickWindow> window;
    // One compiled component per file: every tooltip after the first only instantiates it.
    QHash<QString, QQmlComponent*> components;
};

ToolTipState& state() {
    static ToolTipState s;
    return s;
}

void hideCurrentToolTip() {
    ToolTipState& s = state();
    if (s.timer != nullptr) {
        s.timer->stop();
        delete s.timer;
        s.timer = nullptr;
    }
    s.onTimeout = nullptr;
    if (s.window) {
        // close() takes the window off the screen now, while the object lives on until the event
        // loop handles the deferred delete.
        s.window->close();
        s.window->deleteLater();
    }
    s.window = nullptr;
}

// Compiles `file` on its first use and returns the cached component afterwards. A component with
// errors is deleted and not cached, so the next request tries the file again. Null also when there
// is no engine.
QQmlComponent* component(const QString& file) {
    ToolTipState& s = state();
    auto it = s.components.find(file);
    if (it != s.components.end()) return it.value();
    QQmlApplicationEngine* engine = uiGetQmlEngine();
    if (engine == nullptr) return nullptr;
    auto* created = new QQmlComponent(engine, QUrl(file), engine);
    if (created->isError()) {
        XLOGE(kLogModule, "%s: %s", file.toUtf8().constData(), created->errorString().toUtf8().constData());
        delete created;
        return nullptr;
    }
    s.components.insert(file, created);
    return created;
}

// A window made from `file` with `properties`, or null (logged) when the file cannot make one.
QQuickWindow* createWindow(const QString& file, const QVariantMap& properties) {
    QQmlComponent* c = component(file);
    if (c == nullptr) return nullptr;
    QObject* object = c->createWithInitialProperties(properties, uiGetQmlEngine()->rootContext());
    auto* window = qobject_cast<QQuickWindow*>(object);
    if (window == nullptr) {
        if (object == nullptr)
            XLOGE(kLogModule, "%s: %s", file.toUtf8().constData(), c->errorString().toUtf8().constData());
        else
            XLOGE(kLogModule, "%s: the root is not a window", file.toUtf8().constData());
        // Covers both failures: a null object, where delete does nothing, and a root of another
        // type, which this function owns and must free.
        delete object;
    }
    return window;
}
}  // namespace

UiToolTipAttached::UiToolTipAttached(QObject* parent) : QObject(parent) {}

UiToolTipAttached::~UiToolTipAttached() { hideCurrentToolTip(); }

QString UiToolTipAttached::qmlFile() const { return QStringLiteral("qrc:/UiToolTip.qml"); }

QVariantMap UiToolTipAttached::initialProperties() const { return {{QStringLiteral("toolTipText"), text_}}; }

// A request to show leaves visible_ as it is; only show() sets it, once the window is on screen. A
// request without content takes the same path as hiding.
void UiToolTipAttached::setVisible(bool visible) {
    auto* item = qobject_cast<QQuickItem*>(parent());
    if (item == nullptr) return;
    hideCurrentToolTip();
    if (visible && hasContent()) {
        ToolTipState& s = state();
        s.timer = new QTimer();
        s.timer->setSingleShot(true);
        s.timer->setInterval(kToolTipDelayMs);
        // The item owns this object, so both are alive when the timer (deleted with them) fires.
        s.onTimeout = [this, item] { show(item); };
        // The timeout goes through the function that also fires a tooltip early, so both ways
        // clear the timer in the same order.
        QObject::connect(s.timer, &QTimer::timeout, [] { uiToolTipFirePending(); });
        s.timer->start();
        return;
    }
    visible_ = false;
    emit visibileChanged();
}

void UiToolTipAttached::show(QQuickItem* item) {
    ToolTipState& s = state();
    s.window = createWindow(qmlFile(), initialProperties());
    if (!s.window) return;
    const QPointF global = item->mapToGlobal(QPointF(0, 0));
    const QPoint at(static_cast<int>(std::lround(global.x())), static_cast<int>(std::lround(global.y())));
    QScreen* screen = QGuiApplication::screenAt(at);
    if (screen == nullptr) return;
    s.window->setScreen(screen);
    const QRect area = screen->geometry();
    const int width = s.window->width();
    // Centres the window on the item's left edge, then keeps it on the screen. With a screen from
    // 0 to 1919, a window 200 wide and an item at 1900, x is 1800 and becomes 1719. The left limit
    // is checked last, so it wins when the window is wider than the screen.
    int x = static_cast<int>(std::trunc(global.x())) - width / 2;
    if (x > area.right() - width) x = area.right() - width;
    if (x < area.left()) x = area.left();
    const int y = static_cast<int>(std::trunc(item->height() + std::trunc(global.y()) + 1));
    s.window->setPosition(x, y);
    s.window->show();
    visible_ = true;
    emit visibileChanged();
}

QString UiShortcutToolTipAttached::qmlFile() const { return QStringLiteral("qrc:/UiShortcutTooltip.qml"); }

QVariantMap UiShortcutToolTipAttached::initialProperties() const {
    return {{QStringLiteral("toolTipText"), text()}, {QStringLiteral("shortcutMap"), shortcutMap_}};
}

QQuickWindow* uiToolTipWindow() { return state().window; }
bool uiToolTipPending() { return state().timer != nullptr; }

bool uiToolTipFirePending() {
    ToolTipState& s = state();
    if (s.timer == nullptr) return false;
    // The callback is moved out and the timer cleared before it runs, so the state no longer reads
    // as pending while show() builds the window.
    std::function<void()> run = std::move(s.onTimeout);
    s.timer->deleteLater();  // this may run inside its own timeout
    s.timer = nullptr;
    if (run) run();
    return true;
}

void uiToolTipClearCache() {
    ToolTipState& s = state();
    qDeleteAll(s.components);
    s.components.clear();
    // The engine keeps compiled files too; the ones nothing uses any more go as well.
    if (QQmlApplicationEngine* engine = uiGetQmlEngine()) engine->trimComponentCache();
}

UiOverlayAttached::~UiOverlayAttached() {
    if (window_) window_->deleteLater();
}

void UiOverlayAttached::setOverlayRect(const QRect& rect) {
    overlayRect_ = rect;
    emit overlayRectChanged();
    if (window_) return;
    auto* owner = qobject_cast<UiQuickWindow*>(parent());
    if (owner == nullptr) return;
    const QVariantMap properties{{QStringLiteral("transientParent"), QVariant::fromValue(owner->transientParent())},
                                 {QStringLiteral("x"), rect.x()},
                                 {QStringLiteral("y"), rect.y()},
                                 {QStringLiteral("width"), rect.width()},
                                 {QStringLiteral("height"), rect.height()}};
    // The file path is read only here, so it must be set before the first rectangle. After a
    // failure window_ stays null and the next rectangle tries again.
    window_ = createWindow(uiFilePath_, properties);
    if (!window_) return;
    QQuickWindow* overlay = window_;
    connect(owner, &QWindow::visibleChanged, overlay, [overlay](bool visible) { overlay->setVisible(visible); });
    connect(owner, &UiQuickWindow::closed, overlay, [overlay] { overlay->close(); });
    // This is the signal UiQuickWindow declares itself, sent when its deferred delete arrives, not
    // QObject::destroyed.
    connect(owner, &UiQuickWindow::destroyed, this, [this] {
        if (window_) window_->deleteLater();
        window_ = nullptr;
    });
}
