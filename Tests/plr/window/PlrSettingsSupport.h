// Driving the player's settings window as a hand does: open it from the main window, pick a section,
// flip a switch, type into a field, choose a combo entry and press "Save changes".
#pragma once

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "QtTestSupport.h"
#include "UiTestSupport.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWindow.h"

namespace plrsettings {

// Scrolls the page's list until `item` shows in its middle.
inline void scrollTo(QQuickItem* item) {
    for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable")) continue;
        QQuickItem* content = p->property("contentItem").value<QQuickItem*>();
        if (!content) break;
        const QPointF inContent = item->mapToItem(content, QPointF(0, 0));
        const double room = p->height() - item->height();
        const double wanted = std::max(0.0, inContent.y() - room / 2);
        const double most = std::max(0.0, p->property("contentHeight").toDouble() - p->height());
        p->setProperty("contentY", std::min(wanted, most));
        break;
    }
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// Scrolls the page's list until `item` shows, then presses its middle.
inline void click(QQuickWindow* window, QQuickItem* item) {
    scrollTo(item);
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// The settings window open on the section `buttonId`, with the page named `page` loaded.
struct Open {
    QQuickWindow* window = nullptr;
    QQuickItem* page = nullptr;
};
inline Open open(const QString& buttonId, const QString& pageName) {
    Open o;
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fOpenSettingsWindow");
    EXPECT_TRUE(tvxtest::pumpUntil([] { return g_plr->settingsWindow != nullptr; }));
    o.window = qobject_cast<QQuickWindow*>(g_plr->settingsWindow);
    if (!o.window) return o;
    EXPECT_TRUE(tvxtest::pumpUntil(
        [&] { return (o.page = qobject_cast<QQuickItem*>(plrFindSettingsItem(pageName))) != nullptr; }));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(o.window));
    if (QQuickItem* section = uitest::find(o.window, QStringLiteral("settingsButton_") + buttonId))
        click(o.window, section);
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return o.page && o.page->isVisible(); }));
    return o;
}

// The switch of the row named `row`, pressed.
inline void flip(const Open& o, const char* row) {
    QQuickItem* r = uitest::find(o.page, QString::fromLatin1(row));
    ASSERT_NE(r, nullptr) << row;
    const auto switches = uitest::items(r, "QQuickSwitch");
    ASSERT_FALSE(switches.empty()) << row;
    click(o.window, switches.front());
}

// Types `text` over the field of the row named `row`.
inline void type(const Open& o, const char* row, const QString& text) {
    QQuickItem* r = uitest::find(o.page, QString::fromLatin1(row));
    ASSERT_NE(r, nullptr) << row;
    const auto fields = uitest::items(r, "QQuickTextField");
    ASSERT_FALSE(fields.empty()) << row;
    click(o.window, fields.front());
    fields.front()->forceActiveFocus();
    QTest::keyClick(o.window, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text) QTest::keyClick(o.window, c.toLatin1());
    QTest::keyClick(o.window, Qt::Key_Tab);
}

// Opens the combo of the row named `row` and picks the entry with that text.
inline void choose(const Open& o, const char* row, const QString& entryText) {
    QQuickItem* r = uitest::find(o.page, QString::fromLatin1(row));
    ASSERT_NE(r, nullptr) << row;
    const auto combos = uitest::items(r, "QQuickComboBox");
    ASSERT_FALSE(combos.empty()) << row;
    QQuickItem* combo = combos.front();
    const QVariantList entries = r->property("pEntries").toList();
    int index = -1;
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].toMap().value(QStringLiteral("text")).toString() == entryText) index = i;
    ASSERT_GE(index, 0) << entryText.toStdString();
    combo->setProperty("currentIndex", index);
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, index));
}

inline void save(const Open& o) {
    QQuickItem* save = uitest::find(o.window, QStringLiteral("settingsSaveButton"));
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return save->isEnabled(); }));
    click(o.window, save);
}

inline void close(const Open& o) {
    if (o.window) o.window->close();
    EXPECT_TRUE(tvxtest::pumpUntil([] { return g_plr->settingsWindow == nullptr; }));
}

}  // namespace plrsettings
