// `UiHelper.inputMethodEditing` on any item: switches the input method off for fields that take a
// key or a key combination rather than text, so that keys reach them without composition.
#pragma once

#include <QtQml/qqml.h>
#include <QObject>

class UiHelperAttached : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        bool inputMethodEditing READ inputMethodEditing WRITE setInputMethodEditing NOTIFY inputMethodEditingChanged)
public:
    // Starts from the item's ItemAcceptsInputMethod flag; false for an object that is no item.
    explicit UiHelperAttached(QObject* parent);
    // The value last applied, not the item's flag now.
    bool inputMethodEditing() const { return inputMethodEditing_; }
    // Sets the item's flag and announces it, also when unchanged; ignored for an object that is no item.
    Q_INVOKABLE void setInputMethodEditing(bool value);
signals:
    void inputMethodEditingChanged();

private:
    bool inputMethodEditing_ = false;
};

class UiHelper : public QObject {
    Q_OBJECT
    QML_ATTACHED(UiHelperAttached)
public:
    using QObject::QObject;
    static UiHelperAttached* qmlAttachedProperties(QObject* object) { return new UiHelperAttached(object); }
};
