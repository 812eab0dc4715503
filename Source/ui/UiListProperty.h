// A QML list property over a QList of object pointers that the owner keeps. QML may hand the
// operations any index: an out-of-range read gives null and an out-of-range write changes nothing.
#pragma once

#include <QList>
#include <QQmlListProperty>

template <typename T>
QList<T*>* uiListOf(QQmlListProperty<T>* property) {
    return static_cast<QList<T*>*>(property->data);
}

template <typename T>
QQmlListProperty<T> uiListProperty(QObject* owner, QList<T*>* items) {
    using Property = QQmlListProperty<T>;
    return Property(
        owner, items, [](Property* p, T* item) { uiListOf(p)->append(item); },
        [](Property* p) { return uiListOf(p)->size(); },
        [](Property* p, qsizetype i) -> T* { return i >= 0 && i < uiListOf(p)->size() ? uiListOf(p)->at(i) : nullptr; },
        [](Property* p) { uiListOf(p)->clear(); },
        [](Property* p, qsizetype i, T* item) {
            if (i >= 0 && i < uiListOf(p)->size()) uiListOf(p)->replace(i, item);
        },
        [](Property* p) {
            if (!uiListOf(p)->isEmpty()) uiListOf(p)->removeLast();
        });
}
