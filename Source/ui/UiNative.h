// Small native services of the UI toolkit: the Direct3D 11 capability probe, a
// few window functions and the cursor position for QML.
#pragma once

#include <QObject>
#include <QPointF>

#include <cstdint>

// True when a Direct3D 11 device of feature level 11_1 can be made on the
// hardware driver (never on this platform, which has no Direct3D).
bool uiCheckD3D11Support();

struct UiWindowRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};
// The window's whole rectangle in desktop device pixels, frame included; all
// zero when it cannot be read.
UiWindowRect uiGetWindowRect(uintptr_t window);
// Shows or hides the cursor, only when the request differs from the last one
// (the system counts the calls). Always 0.
int uiShowCursor(bool show);
// GUI thread: the system's result, true when the window was visible before.
bool uiShowWindow(uintptr_t window, bool show);

// The global cursor position for QML ("mouseProvider"), which drags the frameless
// main window with it.
class UiMousePosProvider : public QObject {
    Q_OBJECT
public:
    explicit UiMousePosProvider(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE QPointF cursorPos() const;
};
