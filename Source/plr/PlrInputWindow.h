// The native window over the guest display inside the main window. Its handle,
// kept in g_plr, is the guest display's window for the rest of the player; it
// turns the host's touch-screen and pen input into the input-map runtime's
// touch and tablet calls, in percent of the window.
#pragma once

#include <QWindow>

#include <vector>

#include "imap/Imap.h"

class QTouchEvent;

class PlrInputWindow : public QWindow {
    Q_OBJECT
public:
    explicit PlrInputWindow(QWindow* parent) : QWindow(parent) {}
    ~PlrInputWindow() override;

protected:
    void touchEvent(QTouchEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;
    // The host input method's queries and compositions (PlrIme.cpp).
    bool event(QEvent* event) override;
};

// How a position of the input window becomes percent: its native rectangle in
// physical pixels, read afresh for each event, and the main window's pixel ratio.
struct PlrInputScale {
    double ratio = 1.0;
    int width = 0;  // physical pixels; 0 while the window has no size
    int height = 0;
};
PlrInputScale plrInputScale();
// The logical offset in percent of the physical size: the physical pixel
// (truncated toward zero) times 100 over the size, in single precision. A size
// of 0 or less gives 0, so that a window not laid out yet sends no infinity.
float plrInputPercent(double logical, double ratio, int size);
// The event's points as the runtime's touch records, in the event's order;
// points of no known state are left out. `points` is refilled.
void plrTouchRecords(const QTouchEvent& event, std::vector<ImapTouchPoint>* points);
