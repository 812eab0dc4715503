// The key-map editor opened from the real side bar: a key field that binds a key
// takes the player's shortcut combinations pressed for it, and the shortcuts run
// again once the field lets go.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <boost/json/parse.hpp>

#include <algorithm>

#include "QtTestSupport.h"
#include "ShortcutFixture.h"
#include "kmm/Kmm.h"
#include "kmm/KmmEditor.h"
#include "ui/UiInput.h"

namespace {

constexpr uint16_t C = UI_KEY_FLAG_CTRL, S = UI_KEY_FLAG_SHIFT;

const char* kCfg = R"({"MetaData":{"ParserVersion":"17"},"ControlSchemes":[{"Name":"S","BuiltIn":false,)"
                   R"("Selected":true,"GameControls":[{"Type":"Tap","X":50,"Y":50,"Key":"Q"}],"Images":[]}],)"
                   R"("Strings":{}})";

QQuickItem* keyFieldOf(QQuickItem* item) {
    for (QQuickItem* child : item->childItems())
        if (child->objectName() == QLatin1String("kmmEditorKeyField")) return child;
    return nullptr;
}

TEST_F(ShortcutTest, AnEditorKeyFieldTakesTheShortcutsKeysPressedToBindThem) {
    kmmEditorInit(g_plr->mainWindow);
    {
        XplLock lock(g_kmm->lock);
        g_kmm->activePackage = "com.game";
        g_kmm->activeCfg = KmmCfg("com.game", boost::json::parse(kCfg));
    }
    QObject* sidebar = plrMainChild("sidebar");
    ASSERT_NE(sidebar, nullptr);
    QMetaObject::invokeMethod(sidebar, "fOpenControlsEditorWindow", Q_ARG(QVariant, false));
    auto* editor = g_plr->mainWindow->findChild<QQuickWindow*>(QStringLiteral("controlsEditorWin"));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    ASSERT_TRUE(g_kmmEditor->cfg.hasSelectedScheme());
    KmmControl* control = g_kmmEditor->cfg.selectedScheme().gameControls.at(0);
    QQuickItem* field = keyFieldOf(g_kmmEditor->visualItems.value(control));
    ASSERT_NE(field, nullptr);
    const auto key = [&] { return control->property("key").value<std::vector<QString>>().at(0); };
    const auto calls = [] { return scfake::calls(); };
    const uintptr_t window = editor->winId();
    // A key as the user gives it: the native path first, then Qt's event to the focused field.
    const auto type = [&](int code, Qt::Key qtKey, uint16_t flags, Qt::KeyboardModifiers modifiers) {
        const bool taken = plrOnKeyEvent(window, UI_KEY_EVENT_PRESS, UiKeyCode(code), flags);
        if (!taken) QTest::keyPress(editor, qtKey, modifiers);
        plrOnKeyEvent(window, UI_KEY_EVENT_RELEASE, UiKeyCode(code), flags);
        if (!taken) QTest::keyRelease(editor, qtKey, modifiers);
        return taken;
    };

    const QPoint centre = field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint();
    QTest::mouseClick(editor, Qt::LeftButton, {}, centre);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return field->hasActiveFocus(); }));
    scfake::clear();
    EXPECT_FALSE(type(UI_KEY_F11, Qt::Key_F11, 0, {}));
    EXPECT_EQ(key(), QStringLiteral("F11")) << "bound, not full screen";
    // Ctrl, Shift, then M (the mute shortcut), held together as a hand does.
    const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::ShiftModifier;
    EXPECT_FALSE(plrOnKeyEvent(window, UI_KEY_EVENT_PRESS, UiKeyCode(UI_KEY_CTRL), C));
    QTest::keyPress(editor, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_FALSE(plrOnKeyEvent(window, UI_KEY_EVENT_PRESS, UiKeyCode(UI_KEY_SHIFT), C | S));
    QTest::keyPress(editor, Qt::Key_Shift, both);
    EXPECT_FALSE(type(UI_KEY_M, Qt::Key_M, C | S, both));
    plrOnKeyEvent(window, UI_KEY_EVENT_RELEASE, UiKeyCode(UI_KEY_SHIFT), C);
    QTest::keyRelease(editor, Qt::Key_Shift, Qt::ControlModifier);
    plrOnKeyEvent(window, UI_KEY_EVENT_RELEASE, UiKeyCode(UI_KEY_CTRL), 0);
    QTest::keyRelease(editor, Qt::Key_Control, {});
    EXPECT_TRUE(calls().empty()) << calls().front();
    EXPECT_EQ(key(), QStringLiteral("Shift + M")) << "the last two keys held";

    // Esc lets go of the field: the same keys are the player's again.
    QTest::keyClick(editor, Qt::Key_Escape);
    ASSERT_FALSE(field->hasActiveFocus());
    EXPECT_TRUE(type(UI_KEY_F11, Qt::Key_F11, 0, {}));
    const auto made = calls();
    EXPECT_NE(std::find(made.begin(), made.end(), "fullScreen(1)"), made.end());
    EXPECT_EQ(key(), QStringLiteral("Shift + M")) << "the field no longer binds";
    // Closed by the program (the player window hidden) while a field binds: the shortcuts come back.
    QTest::mouseClick(editor, Qt::LeftButton, {}, centre);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return field->hasActiveFocus(); }));
    EXPECT_TRUE(g_plr->uiBackend->property("pIsEditingTextfield").toBool());
    kmmEditorClose();
    EXPECT_TRUE(tvxtest::pumpUntil([] { return !g_plr->uiBackend->property("pIsEditingTextfield").toBool(); }));
    QMetaObject::invokeMethod(editor, "fClose");
    EXPECT_FALSE(g_plr->uiBackend->property("pIsEditingTextfield").toBool());
}

}  // namespace
