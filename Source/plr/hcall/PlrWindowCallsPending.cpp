// The settings-window and promotion calls of the player window that the
// handlers use, until the window's own land there.
#include <QQmlListReference>
#include <QVariant>

#include "plr/PlrGlobal.h"
#include "plr/PlrWindow.h"
#include "xpl/Xpl.h"

XPL_PENDING QObject* plrFindSettingsItem(const QString& objectName) {
    if (!g_plr || !g_plr->settingsWindow) return nullptr;
    QVariant items = g_plr->settingsWindow->property("pSettingsItems");
    if (items.canConvert<QQmlListReference>()) {
        QQmlListReference list = items.value<QQmlListReference>();
        for (qsizetype i = 0; i < list.count(); ++i)
            if (QObject* page = list.at(i); page && page->objectName() == objectName) return page;
        return nullptr;
    }
    for (const QVariant& item : items.toList())
        if (QObject* page = item.value<QObject*>(); page && page->objectName() == objectName) return page;
    return nullptr;
}

XPL_PENDING void plrGetAppExitPromotions() {}
