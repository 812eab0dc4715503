// `UiOutsidePress { window: root; onPressed: ... }` in a pop-up window: tells of a mouse press on
// any other window of the player. A window manager closes a pop-up through the focus it takes
// away on such a press, but without one (a bare X server), and for presses into the guest view,
// whose window takes no focus, nothing would. The press that closes a pop-up, and its release,
// go no further: a click on the button that opened it closes it rather than reopening it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

class UiOutsidePress : public QObject {
    Q_OBJECT
    Q_PROPERTY(QWindow* window READ window WRITE setWindow NOTIFY windowChanged)
public:
    explicit UiOutsidePress(QObject* parent = nullptr);
    ~UiOutsidePress() override;
    UiOutsidePress(const UiOutsidePress&) = delete;
    UiOutsidePress& operator=(const UiOutsidePress&) = delete;

    QWindow* window() const { return window_; }
    void setWindow(QWindow* window);

    // Whether a press on `target` at `globalPos` lies outside the watched window: on another
    // window that is not one of its own (a child, or a window made for it), or on the window
    // itself but beyond its edges (a grabbing platform delivers those there).
    bool isOutside(QWindow* target, QPointF globalPos) const;

signals:
    void windowChanged();
    void pressed();

private:
    QPointer<QWindow> window_;
};
