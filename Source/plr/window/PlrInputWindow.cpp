// Touch-screen and pen input on the guest display window.
#include "plr/PlrInputWindow.h"

#include <QQuickWindow>
#include <QTabletEvent>
#include <QTouchEvent>

#include <cmath>

#include "mns/Mns.h"
#include "plr/PlrGlobal.h"
#include "ui/UiNative.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

// -1 for a point of no known state.
int32_t recordState(QEventPoint::State state) {
    switch (state) {
        case QEventPoint::Pressed: return 0;
        case QEventPoint::Updated: return 1;
        case QEventPoint::Released: return 2;
        case QEventPoint::Stationary: return 3;
        default: return -1;
    }
}
}  // namespace

PlrInputScale plrInputScale() {
    PlrInputScale scale;
    if (!g_plr) return scale;
    const UiWindowRect r = uiGetWindowRect(g_plr->inputWindowHandle);
    scale.width = r.right - r.left;
    scale.height = r.bottom - r.top;
    if (g_plr->mainWindow)
        scale.ratio = g_plr->mainWindow->devicePixelRatio();
    else if (g_plr->inputWindow)
        scale.ratio = g_plr->inputWindow->devicePixelRatio();
    return scale;
}

float plrInputPercent(double logical, double ratio, int size) {
    if (size <= 0) return 0.0f;
    return static_cast<float>(std::trunc(logical * ratio)) * 100.0f / static_cast<float>(size);
}

void plrTouchRecords(const QTouchEvent& event, std::vector<ImapTouchPoint>* points) {
    points->clear();
    const PlrInputScale scale = plrInputScale();
    for (const QEventPoint& p : event.points()) {
        const int32_t state = recordState(p.state());
        if (state < 0) continue;
        // A window's scene is the window itself: the position in its logical pixels.
        const QPointF at = p.scenePosition();
        ImapTouchPoint record{p.id(), plrInputPercent(at.x(), scale.ratio, scale.width),
                              plrInputPercent(at.y(), scale.ratio, scale.height), state};
        XLOGFD(kLogModule, "Touch point -> {} at   X -> {} Y -> {} state-> {}", record.id, record.x, record.y,
               record.state);
        points->push_back(record);
    }
}

PlrInputWindow::~PlrInputWindow() = default;

void PlrInputWindow::touchEvent(QTouchEvent* event) {
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: break;
        // The system took the sequence over: a list without fingers lifts every one,
        // so that none stays down in the guest until the next touch.
        case QEvent::TouchCancel:
            mnsHandleTouchEvent({});
            event->accept();
            return;
        default: QWindow::touchEvent(event); return;
    }
    if (event->points().isEmpty()) return;
    // The GUI thread's one list, so that no event allocates once it has grown.
    static std::vector<ImapTouchPoint> points;
    plrTouchRecords(*event, &points);
    mnsHandleTouchEvent(points);
    event->accept();
}

void PlrInputWindow::tabletEvent(QTabletEvent* event) {
    // A press without pressure is left to Qt, which makes a mouse press of it.
    if (event->type() == QEvent::TabletPress && event->pressure() == 0) {
        event->ignore();
        return;
    }
    MnsTabletPoint point;
    switch (event->type()) {
        case QEvent::TabletPress: point.type = 0; break;
        case QEvent::TabletMove: point.type = 1; break;
        case QEvent::TabletRelease: point.type = 2; break;
        default: QWindow::tabletEvent(event); return;
    }
    if (const QPointingDevice* device = event->pointingDevice())
        point.id = static_cast<int32_t>(device->uniqueId().numericId());
    const PlrInputScale scale = plrInputScale();
    point.x = plrInputPercent(event->position().x(), scale.ratio, scale.width);
    point.y = plrInputPercent(event->position().y(), scale.ratio, scale.height);
    mnsHandleTabletEvent(point);
    event->accept();
}
