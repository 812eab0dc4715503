// A hand's click on a QML item, for the window tests (which link Qt Test).
#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "UiTestSupport.h"

namespace plrqml {

// A left click at the item's centre, on its window; nothing for a missing item.
inline void click(QQuickItem* target) {
    if (!target) return;
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(target->window(), Qt::LeftButton, {}, centre.toPoint());
}

// The dialog's visible button with that text, or null.
inline QQuickItem* buttonWithText(QQuickWindow* dialog, const QString& text) {
    for (QQuickItem* button : uitest::visibleItems(dialog->contentItem(), "UiButton"))
        if (button->property("text").toString() == text) return button;
    return nullptr;
}

}  // namespace plrqml
