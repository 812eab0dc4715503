// Touch-screen and pen input on the guest view: Qt's touch and tablet events
// become the runtime's touch points and pen strokes, in percent of the view.
#include <QTabletEvent>
#include <QTouchEvent>
#include <QWindow>

#include "imap/Imap.h"
#include "plr/window/PlrUi.h"

namespace {

// A view without a size (not laid out yet) puts every point at its origin.
float percentOf(double offset, int size) { return size > 0 ? static_cast<float>(offset * 100.0 / size) : 0.0f; }

int32_t touchState(QEventPoint::State state) {
    switch (state) {
        case QEventPoint::Pressed: return 0;
        case QEventPoint::Released: return 2;
        case QEventPoint::Stationary: return 3;
        default: return 1;
    }
}

}  // namespace

bool plrOnPointerDeviceEvent(QWindow* window, QEvent* event) {
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: {
            std::vector<ImapTouchPoint> points;
            // A window's scene is the window itself.
            for (const QEventPoint& p : static_cast<QTouchEvent*>(event)->points())
                points.push_back({p.id(), percentOf(p.scenePosition().x(), window->width()),
                                  percentOf(p.scenePosition().y(), window->height()), touchState(p.state())});
            imapHandleEventTouch(points);
            break;
        }
        // The system took the sequence over: an event with no finger lifts every one.
        case QEvent::TouchCancel: imapHandleEventTouch({}); break;
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease: {
            const auto* t = static_cast<QTabletEvent*>(event);
            ImapTabletEvent e;
            e.x = percentOf(t->position().x(), window->width());
            e.y = percentOf(t->position().y(), window->height());
            e.state = event->type() == QEvent::TabletPress ? 0 : event->type() == QEvent::TabletMove ? 1 : 2;
            imapHandleEventTablet(e);
            break;
        }
        default: return false;
    }
    event->accept();
    return true;
}
