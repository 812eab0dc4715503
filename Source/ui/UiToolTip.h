// Tooltips and overlays for any QML item or window through attached properties: `UiToolTip.text`
// and `UiToolTip.visible` on a button, `UiShortcutToolTip.shortcutMap` on a bar button,
// `UiOverlay.overlayRect` on a pop-up window. The tooltip is a tool window of its own that opens
// 800 ms after the request, one pixel below the item; the overlay covers a screen rectangle while
// its owner window is visible. GUI thread only.
#pragma once

#include <QtQml/qqml.h>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QRect>
#include <QString>
#include <QVariantList>

class QQuickItem;

class UiToolTipAttached : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibileChanged)
public:
    explicit UiToolTipAttached(QObject* parent);
    // Whatever item it belongs to, the current tooltip goes with it.
    ~UiToolTipAttached() override;
    QString text() const { return text_; }
    bool visible() const { return visible_; }
    Q_INVOKABLE void setText(const QString& text) { text_ = text; }
    // On: replaces the pending or shown tooltip by this one's, shown after the delay. Off: hides it.
    Q_INVOKABLE virtual void setVisible(bool visible);
signals:
    // The name QML files bind to.
    void visibileChanged();

protected:
    virtual bool hasContent() const { return !text_.isEmpty(); }
    virtual QString qmlFile() const;
    virtual QVariantMap initialProperties() const;
    // Runs when the delay is over: creates the window and places it below `item`.
    void show(QQuickItem* item);

private:
    QString text_;
    bool visible_ = false;
};

class UiShortcutToolTipAttached : public UiToolTipAttached {
    Q_OBJECT
    // Entries {text, value}: a label and the bare name of a shortcut ("tvx.shortcut.<value>").
    Q_PROPERTY(QVariantList shortcutMap READ shortcutMap WRITE setShortcutMap)
public:
    using UiToolTipAttached::UiToolTipAttached;
    QVariantList shortcutMap() const { return shortcutMap_; }
    Q_INVOKABLE void setShortcutMap(const QVariantList& map) { shortcutMap_ = map; }
    Q_INVOKABLE void setVisible(bool visible) override { UiToolTipAttached::setVisible(visible); }

protected:
    bool hasContent() const override { return !text().isEmpty() || !shortcutMap_.isEmpty(); }
    QString qmlFile() const override;
    QVariantMap initialProperties() const override;

private:
    QVariantList shortcutMap_;
};

class UiToolTip : public QObject {
    Q_OBJECT
    QML_ATTACHED(UiToolTipAttached)
public:
    using QObject::QObject;
    static UiToolTipAttached* qmlAttachedProperties(QObject* object) { return new UiToolTipAttached(object); }
};

class UiShortcutToolTip : public QObject {
    Q_OBJECT
    QML_ATTACHED(UiShortcutToolTipAttached)
public:
    using QObject::QObject;
    static UiShortcutToolTipAttached* qmlAttachedProperties(QObject* object) {
        return new UiShortcutToolTipAttached(object);
    }
};

class UiOverlayAttached : public QObject {
    Q_OBJECT
    Q_PROPERTY(QRect overlayRect READ overlayRect WRITE setOverlayRect NOTIFY overlayRectChanged)
    Q_PROPERTY(QString uiFilePath READ uiFilePath WRITE setUiFilePath)
public:
    explicit UiOverlayAttached(QObject* parent) : QObject(parent) {}
    ~UiOverlayAttached() override;
    QRect overlayRect() const { return overlayRect_; }
    QString uiFilePath() const { return uiFilePath_; }
    Q_INVOKABLE void setUiFilePath(const QString& path) { uiFilePath_ = path; }
    // Stores and announces the rectangle; the first one on a UiQuickWindow creates the overlay there.
    // Later rectangles neither move nor resize it.
    Q_INVOKABLE void setOverlayRect(const QRect& rect);
    QQuickWindow* overlayWindow() const { return window_; }
signals:
    void overlayRectChanged();

private:
    QRect overlayRect_;
    QString uiFilePath_ = QStringLiteral("qrc:/UiOverlay.qml");
    QPointer<QQuickWindow> window_;
};

class UiOverlay : public QObject {
    Q_OBJECT
    QML_ATTACHED(UiOverlayAttached)
public:
    using QObject::QObject;
    static UiOverlayAttached* qmlAttachedProperties(QObject* object) { return new UiOverlayAttached(object); }
};

// The process's one tooltip state, for tests and benchmarks.
// The window of the shown tooltip, or null.
QQuickWindow* uiToolTipWindow();
// Whether a tooltip waits for its delay.
bool uiToolTipPending();
// Runs the pending tooltip's timeout now; false when none is pending.
bool uiToolTipFirePending();
// Drops the compiled tooltip components (and the engine's unused compiled files), so that the next
// tooltip compiles its file again.
void uiToolTipClearCache();
