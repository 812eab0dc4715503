// The UI toolkit's calls and types that the player uses.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <cstdint>

#include "ui/UiGamepad.h"

class QQmlApplicationEngine;

// One image offered to QML.
class UiImageProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
public:
    explicit UiImageProvider(QObject* parent = nullptr) : QObject(parent) {}
    QImage image() const { return image_; }
    void setImage(const QImage& image);
signals:
    void imageChanged();

private:
    QImage image_;
};

// Shows or hides a native window (0: nothing happens).
void uiShowWindow(uintptr_t window, bool show);

// The process's one QML application engine; null before the UI is up.
QQmlApplicationEngine* uiGetQmlEngine();

// The UI backend offered to QML.
class UiBackend : public QObject {
    Q_OBJECT
public:
    explicit UiBackend(QObject* parent = nullptr) : QObject(parent) {}
    // Opens the help article with this key in the host's browser.
    Q_INVOKABLE virtual void openHelpArticle(const QString& articleKey);
    // Opens the raw-mode help article for this host.
    Q_INVOKABLE virtual void openRawModeHelp();
    // One settings statistic through the cloud client.
    Q_INVOKABLE virtual void sendSettingStats(const QString& eventType, const QString& subEventType,
                                              const QString& arg1);
};
