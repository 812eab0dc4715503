// The UI toolkit: the process's one QML engine, the theme, fonts, the message
// dialog and the QML types the player's windows are made of; native keyboard
// and mouse input (ui/UiInput.h), gamepads (ui/UiGamepad.h), key codes and
// names (ui/UiKeyCode.h, ui/UiKeyNames.h) and the live guest image
// (ui/UiLiveImage.h). It owns `g_ui`, the engine and the components it compiled.
// Everything here runs on the GUI thread.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

class QWindow;

#include <cstdint>
#include <string>

#include "ui/UiBackend.h"
#include "ui/UiGamepad.h"
#include "ui/UiKeyNames.h"
#include "ui/UiLiveImage.h"
#include "ui/UiSettingElementModel.h"
#include "ui/UiWindow.h"

class QQmlApplicationEngine;
class QQmlComponent;

// The toolkit's process-wide state; GUI thread only, no lock.
struct UiGlobal {
    QQmlApplicationEngine* engine = nullptr;
    QQmlComponent* themeComponent = nullptr;
    QQmlComponent* messageDialogComponent = nullptr;
    // Set by the native event filter when the session ends; read by the UI backend.
    bool osShuttingDown = false;
};

extern UiGlobal* g_ui;

// Sizes what each Qt Quick window of the process holds (a 512-pixel texture atlas, no depth or stencil
// buffer); a value the environment sets is kept. Call before the application object exists.
void uiLimitWindowMemory();

// Routes Qt's diagnostics into the log, loads the fonts, registers the QML types, creates the engine,
// compiles the message dialog and the theme and publishes the theme as "UiTheme". Returns 0.
int uiInit();

// The process's one QML application engine; null before uiInit.
QQmlApplicationEngine* uiGetQmlEngine();

// Sets a property of the engine's root context.
void uiSetContextProperty(const QString& name, QObject* object);

// The theme object, made on the first call and kept for the process; null when it cannot be made.
QObject* uiGetTheme();

// Whether a compositing manager shows the windows' transparent parts (the theme's "pCompositing").
bool uiHasCompositor();
// Whether a window manager runs (X11: the owner of "WM_S<n>"); true on other platforms.
bool uiHasWindowManager();
// Keeps a top-level window above the others (or no longer), leaving its Qt flags alone.
void uiSetWindowStaysOnTop(QWindow* window, bool onTop);
// Whether a pointer button is down now: the server's state on X11 (a window manager may hold a
// press that the application has not seen yet), else the application's.
bool uiPointerButtonsHeld();

// Chooses Qt Quick's graphics API from a renderer name; call before the first Quick window.
void uiSetQtRenderer(const std::string& name);

// Sizes a window whose content keeps `aspect` (width / height) inside a frame of the given margins.
double uiHeightForWidth(double width, int left, int right, int top, int bottom, double aspect);
double uiWidthForHeight(double height, int left, int right, int top, int bottom, double aspect);

// A filled, hidden message dialog from "qrc:/UiMessageDialog.qml", owned by the caller; null on failure.
UiDialogWindow* uiCreateMessageDialog(int dialogType, const std::string& title, const std::string& subtitle,
                                      const std::string& imageSource, const std::string& description,
                                      const std::string& hyperlink, QQuickWindow* transientParent,
                                      const std::string& checkBoxText, bool checkBoxInitialState);

// One image offered to QML.
class UiImageProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
public:
    explicit UiImageProvider(QObject* parent = nullptr) : QObject(parent) {}
    QImage image() const { return image_; }
    // Replaces the image and announces it, also when it equals the old one.
    void setImage(const QImage& image);
signals:
    void imageChanged();

private:
    QImage image_;
};
