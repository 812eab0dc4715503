#include "ui/UiHelper.h"

#include <QQuickItem>

UiHelperAttached::UiHelperAttached(QObject* parent) : QObject(parent) {
    if (auto* item = qobject_cast<QQuickItem*>(parent))
        inputMethodEditing_ = item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

void UiHelperAttached::setInputMethodEditing(bool value) {
    auto* item = qobject_cast<QQuickItem*>(parent());
    if (item == nullptr) return;
    inputMethodEditing_ = value;
    item->setFlag(QQuickItem::ItemAcceptsInputMethod, value);
    emit inputMethodEditingChanged();
}
