// The attached types against real QML: tooltips and their delay, the overlay window, the input-method
// switch; and every type the toolkit registers, made from QML.
#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "QtTestSupport.h"
#include "UiTestSupport.h"
#include "ui/UiHelper.h"
#include "ui/UiToolTip.h"

namespace {

// A window with two 40 × 20 items, "a" at (100, 50) and "b" at (300, 50), each with a tooltip text.
std::unique_ptr<QQuickWindow> twoItems(const char* typeA = "UiToolTip", const char* extraA = "") {
    // typeA chooses the attached type that gives "a" its text, and extraA adds bindings to the
    // same Rectangle. The piece before extraA ends in a semicolon, so extraA starts directly with
    // its own binding. "b" keeps the plain UiToolTip whatever the arguments are.
    QByteArray qml =
        "import QtQuick\nimport UiToolTipControl 1.0\nimport UiShortcutToolTip 1.0\n"
        "Window { width: 500; height: 200; x: 0; y: 0\n"
        " Rectangle { objectName: \"a\"; x: 100; y: 50; width: 40; height: 20; ";
    qml += typeA;
    qml += ".text: \"Alpha\"; ";
    qml += extraA;
    qml += " }\n Rectangle { objectName: \"b\"; x: 300; y: 50; width: 40; height: 20; UiToolTip.text: \"Beta\" }\n}\n";
    // The cast gives null both when the QML could not be made and when its root is no window. The
    // null goes back to the caller, whose ASSERT_TRUE(window) then ends the case.
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(uitest::create(qml)));
    if (window) {
        window->show();
        // ASSERT_TRUE works only in functions that return void, so a window that is not exposed is
        // reported here and the function still returns it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    return window;
}

// With create set to false the lookup finds just the attached object that QML made when it set a
// text. An item without one gives null instead of a new, empty tooltip.
UiToolTipAttached* tipOf(QQuickWindow* window, const char* name) {
    auto* item = window->findChild<QQuickItem*>(name);
    EXPECT_NE(item, nullptr) << name;
    return qobject_cast<UiToolTipAttached*>(qmlAttachedPropertiesObject<UiToolTip>(item, false));
}

// The pending request and the tooltip window are reached through free functions without an owner
// argument, so they are shared by all cases of the process. Each case therefore has to leave no
// request behind.
class UiToolTipTest : public testing::Test {
protected:
    void SetUp() override { uitest::start(); }
    void TearDown() override {
        // Any tooltip left goes with its item's window; nothing must stay pending for the next case.
        QTest::qWait(0);
        // The windows are locals of the test body and are gone by now, so a request still pending
        // here has outlived its item.
        EXPECT_FALSE(uiToolTipPending());
    }
};

// Follows one tooltip through its whole life with the real timer. The other cases call
// uiToolTipFirePending() instead and so do not wait for the delay.
TEST_F(UiToolTipTest, ShowsAfterTheDelayOnePixelBelowTheItem) {
    // Opened before the window is made, so that warnings from loading the QML reach the check at
    // the end as well.
    tvxtest::LogCapture log;
    auto window = twoItems();
    ASSERT_TRUE(window);
    UiToolTipAttached* a = tipOf(window.get(), "a");
    ASSERT_NE(a, nullptr);
    QSignalSpy spy(a, &UiToolTipAttached::visibileChanged);
    // The request alone only starts the delay: something is pending, but there is no window and no
    // signal yet.
    a->setVisible(true);
    EXPECT_TRUE(uiToolTipPending());
    EXPECT_EQ(uiToolTipWindow(), nullptr);
    EXPECT_EQ(spy.count(), 0) << "visible changes only when the window shows";
    // The real timer, with room for a loaded machine.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return uiToolTipWindow() != nullptr; }));
    QQuickWindow* tip = uiToolTipWindow();
    EXPECT_EQ(tip->property("toolTipText").toString(), QStringLiteral("Alpha"));
    EXPECT_TRUE(tip->isVisible());
    EXPECT_TRUE(a->visible());
    EXPECT_EQ(spy.count(), 1);
    auto* item = window->findChild<QQuickItem*>("a");
    const QPoint global = item->mapToGlobal(QPointF(0, 0)).toPoint();
    // The tooltip is centred on the item's left edge, not on its middle. With the item at global x
    // 100 and a tooltip 60 wide, x is 100 - 30 = 70. The window starts at the screen's left, so
    // the item's own offset of 100 leaves room for the left half.
    EXPECT_EQ(tip->x(), global.x() - tip->width() / 2);
    // 20 is the item's height and 1 the gap below it: an item at global y 50 puts the tooltip at
    // 71.
    EXPECT_EQ(tip->y(), global.y() + 20 + 1);
    // Hiding has no delay. The property, the second signal and the missing window are all checked
    // directly after the call, without running the event loop.
    a->setVisible(false);
    EXPECT_FALSE(a->visible());
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(uiToolTipWindow(), nullptr);
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the offending log lines.
    EXPECT_EQ(uitest::problems(log), std::vector<std::string>{});
}

// Both requests are made before the delay ends, so the later one has to win and the earlier one
// must not come back after it.
TEST_F(UiToolTipTest, ASecondRequestWithinTheDelayReplacesTheFirst) {
    auto window = twoItems();
    ASSERT_TRUE(window);
    UiToolTipAttached* a = tipOf(window.get(), "a");
    UiToolTipAttached* b = tipOf(window.get(), "b");
    a->setVisible(true);
    b->setVisible(true);
    // Firing runs the pending request at once and returns whether there was one. Two requests
    // followed by one true and one false show that a single slot is kept, not a queue.
    ASSERT_TRUE(uiToolTipFirePending());
    EXPECT_FALSE(uiToolTipFirePending()) << "one tooltip at a time";
    ASSERT_NE(uiToolTipWindow(), nullptr);
    EXPECT_EQ(uiToolTipWindow()->property("toolTipText").toString(), QStringLiteral("Beta"));
    EXPECT_TRUE(b->visible());
    // A's request was replaced before its window showed, so its property did not become true in
    // between.
    EXPECT_FALSE(a->visible());
    // A's request now hides B's window but leaves B's visible property alone.
    a->setVisible(true);
    EXPECT_EQ(uiToolTipWindow(), nullptr);
    EXPECT_TRUE(b->visible());
    // Takes back the request made just above, which would otherwise still be pending when TearDown
    // looks.
    a->setVisible(false);
}

TEST_F(UiToolTipTest, NothingToShowReportsHiddenAndMakesNoTimer) {
    auto window = twoItems();
    ASSERT_TRUE(window);
    UiToolTipAttached* a = tipOf(window.get(), "a");
    // Without a text, and with no shortcut map on this type, there is nothing a window could show.
    a->setText(QString());
    QSignalSpy spy(a, &UiToolTipAttached::visibileChanged);
    a->setVisible(true);
    EXPECT_FALSE(uiToolTipPending());
    // The signal comes although the value was false before and still is. A binding or handler in
    // QML thereby learns that its request came to nothing.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(a->visible());
}

TEST_F(UiToolTipTest, AnItemDestroyedBeforeTheDelayCreatesNothing) {
    auto window = twoItems();
    ASSERT_TRUE(window);
    tipOf(window.get(), "a")->setVisible(true);
    ASSERT_TRUE(uiToolTipPending());
    // Deletes the item alone while its window lives on. The QObject destructor takes it out of its
    // parent, so the window does not delete it a second time.
    delete window->findChild<QQuickItem*>("a");
    EXPECT_FALSE(uiToolTipPending());
    // The request went away with the item. It is not kept until the delay ends and dropped then,
    // so there is nothing left to fire.
    EXPECT_FALSE(uiToolTipFirePending());
    EXPECT_EQ(uiToolTipWindow(), nullptr);
}

TEST_F(UiToolTipTest, OnAnObjectThatIsNoItemNothingHappens) {
    // A QtObject can carry attached properties, so the tooltip object exists, but it has no
    // position or size to place a window by.
    std::unique_ptr<QObject> object(
        uitest::create("import QtQml\nimport UiToolTipControl 1.0\nQtObject { UiToolTip.text: \"x\" }\n"));
    ASSERT_TRUE(object);
    auto* tip = qobject_cast<UiToolTipAttached*>(qmlAttachedPropertiesObject<UiToolTip>(object.get(), false));
    ASSERT_NE(tip, nullptr);
    QSignalSpy spy(tip, &UiToolTipAttached::visibileChanged);
    tip->setVisible(true);
    EXPECT_FALSE(uiToolTipPending());
    // Differs from the empty text above: there the refused request is announced with one signal,
    // here there is none at all.
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(UiToolTipTest, AShortcutTooltipWithOnlyAMapShowsItsCombination) {
    uitest::SettingsConf conf;
    UiBackend backend;
    // Set before the window is made, so that QML which looks up uiBackend while loading or showing
    // already finds it.
    uiSetContextProperty(QStringLiteral("uiBackend"), &backend);
    auto window = twoItems("UiShortcutToolTip",
                           "UiShortcutToolTip.shortcutMap: [{ text: \"Screenshot\", value: \"airplane_mode\" }]");
    ASSERT_TRUE(window);
    auto* item = window->findChild<QQuickItem*>("a");
    auto* tip = qobject_cast<UiShortcutToolTipAttached*>(qmlAttachedPropertiesObject<UiShortcutToolTip>(item, false));
    ASSERT_NE(tip, nullptr);
    // twoItems gave the item the text "Alpha". Emptying it leaves the map as the sole content, and
    // unlike an empty UiToolTip this still shows.
    tip->setText(QString());
    tip->setVisible(true);
    ASSERT_TRUE(uiToolTipFirePending());
    ASSERT_NE(uiToolTipWindow(), nullptr);
    EXPECT_EQ(uiToolTipWindow()->property("shortcutMap").toList().size(), 1);
    // Evaluated with the tooltip window as the scope object, so fLine and shortcutMap are found as
    // that window's own members, just as in its QML.
    const QVariant line =
        QQmlExpression(uiGetQmlEngine()->rootContext(), uiToolTipWindow(), QStringLiteral("fLine(shortcutMap[0])"))
            .evaluate();
    // The combination is read from the same setting that the map's value names, so the case holds
    // whatever keys the settings assign. Only the form "text (combination)" is fixed here.
    EXPECT_EQ(line.toString(), QStringLiteral("Screenshot (") +
                                   QString::fromStdString(confGetString("tvx.shortcut.airplane_mode")) + ")");
    tip->setVisible(false);
    // The engine's context holds a bare pointer to a local object, so it has to be cleared before
    // backend goes out of scope.
    uiSetContextProperty(QStringLiteral("uiBackend"), nullptr);
}

// x keeps the tooltip inside the screen: the left edge, or the last column minus its width.
TEST_F(UiToolTipTest, StaysInsideTheScreenAtBothEdges) {
    // QRect::right() is the last column inside, left + width - 1. For a screen 1920 wide starting
    // at 0 it is 1919.
    const QRect area = QGuiApplication::primaryScreen()->geometry();
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "right edge" : "left edge");
        // Without a frame the position set below is that of the content, so the item sits exactly
        // at the screen's edge.
        std::unique_ptr<QQuickWindow> window(
            qobject_cast<QQuickWindow*>(uitest::create("import QtQuick\nimport UiToolTipControl 1.0\nWindow { width: "
                                                       "40; height: 40; flags: Qt.FramelessWindowHint\n"
                                                       " Rectangle { objectName: \"a\"; width: 40; height: 20; "
                                                       "UiToolTip.text: \"A rather long tooltip text\" } }\n")));
        ASSERT_TRUE(window);
        // The window is 40 wide, so its last column falls on the screen's last: with right() at
        // 1919 it covers 1880 to 1919.
        window->setPosition(right ? area.right() - 39 : area.left(), area.top() + 100);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        UiToolTipAttached* a = tipOf(window.get(), "a");
        a->setVisible(true);
        ASSERT_TRUE(uiToolTipFirePending());
        QQuickWindow* tip = uiToolTipWindow();
        ASSERT_NE(tip, nullptr);
        const QPoint global = window->findChild<QQuickItem*>("a")->mapToGlobal(QPointF(0, 0)).toPoint();
        // The expected values hold only if the window stands where it was put. Some window
        // managers move windows, and then the case is skipped, including any edge still to come.
        if (global.x() != (right ? area.right() - 39 : area.left())) GTEST_SKIP() << "the window manager moved it";
        // Centring would run over the edge here. For a tooltip 150 wide on a screen from 0 to
        // 1919, the right case would start at 1880 - 75 = 1805 and end at 1954, so x becomes 1919
        // - 150 = 1769. The left case would start at -75 and becomes 0.
        EXPECT_EQ(tip->x(), right ? area.right() - tip->width() : area.left());
        a->setVisible(false);
    }
}

// Covers the overlay window from the first rectangle to the owner's destruction: made once, shown
// and hidden with the owner, and destroyed with it.
TEST(UiOverlay, OneWindowAtTheFirstRectangleFollowingItsOwner) {
    uitest::start();
    tvxtest::LogCapture log;
    std::unique_ptr<QQuickWindow> owner(
        qobject_cast<QQuickWindow*>(uitest::create("import QtQuick\nimport UiQuickWindow 1.0\nimport UiOverlayControl "
                                                   "1.0\nUiQuickWindow { width: 50; height: 50 }\n")));
    ASSERT_TRUE(owner);
    // The QML does not mention UiOverlay, so no attached object exists yet and true asks for one
    // to be made.
    auto* overlay = qobject_cast<UiOverlayAttached*>(qmlAttachedPropertiesObject<UiOverlay>(owner.get(), true));
    ASSERT_NE(overlay, nullptr);
    QSignalSpy spy(overlay, &UiOverlayAttached::overlayRectChanged);
    overlay->setOverlayRect(QRect(10, 20, 300, 200));
    // A QPointer turns null when the window is destroyed, which the last step waits for. A plain
    // pointer would dangle there.
    QPointer<QQuickWindow> window = overlay->overlayWindow();
    ASSERT_TRUE(window);
    overlay->setOverlayRect(QRect(0, 0, 10, 10));
    EXPECT_EQ(overlay->overlayWindow(), window.data());
    // Both writes count, although the second changes only the property. The window keeps the
    // geometry of the first rectangle, so overlayRect and the real geometry differ from here on.
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(overlay->overlayRect(), QRect(0, 0, 10, 10));
    EXPECT_EQ(window->geometry(), QRect(10, 20, 300, 200));
    // The owner has not been shown yet, so its overlay has to wait as well.
    EXPECT_FALSE(window->isVisible());
    owner->show();
    EXPECT_TRUE(window->isVisible());
    owner->hide();
    EXPECT_FALSE(window->isVisible());
    owner->show();
    // Closing is tried apart from hiding, because the overlay has to follow on both ways out.
    owner->close();
    EXPECT_FALSE(window->isVisible());
    // release() gives up the unique_ptr's ownership first; otherwise the owner would be deleted
    // twice.
    owner.release()->deleteLater();
    ASSERT_TRUE(tvxtest::pumpUntil([&] {
        // Processing events without a running event loop does not carry out deferred deletions, so
        // they are sent by hand. Doing it on every turn also reaches deletions that earlier ones
        // post.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }));
    EXPECT_EQ(uitest::problems(log), std::vector<std::string>{});
}

TEST(UiOverlay, OnAWindowThatIsNoQuickWindowOfOursNothingIsMade) {
    uitest::start();
    std::unique_ptr<QObject> object(uitest::create("import QtQuick\nItem {}\n"));
    // The attached object can be made for a plain Item too. It is the rectangle written next that
    // has to stay without a window.
    auto* overlay = qobject_cast<UiOverlayAttached*>(qmlAttachedPropertiesObject<UiOverlay>(object.get(), true));
    overlay->setOverlayRect(QRect(0, 0, 10, 10));
    EXPECT_EQ(overlay->overlayWindow(), nullptr);
}

TEST(UiHelper, SwitchesTheInputMethodOfItemsOnly) {
    uitest::start();
    // The root offers both cases: a text field whose input method is switched off in QML, and a
    // plain QtObject with the same attached property switched on.
    std::unique_ptr<QObject> root(uitest::create(
        "import QtQuick\nimport QtQuick.Controls\nimport UiHelper 1.0\n"
        "Item { property alias field: f; property QtObject plain: QtObject { UiHelper.inputMethodEditing: true }\n"
        " TextField { id: f; UiHelper.inputMethodEditing: false } }\n"));
    ASSERT_TRUE(root);
    auto* field = root->property("field").value<QQuickItem*>();
    ASSERT_NE(field, nullptr);
    // A text field accepts input methods by default, so the cleared flag shows that the false
    // written in QML reached the item.
    EXPECT_FALSE(field->flags().testFlag(QQuickItem::ItemAcceptsInputMethod));
    auto* helper = qobject_cast<UiHelperAttached*>(qmlAttachedPropertiesObject<UiHelper>(field, false));
    QSignalSpy spy(helper, &UiHelperAttached::inputMethodEditingChanged);
    helper->setInputMethodEditing(true);
    helper->setInputMethodEditing(true);
    // The same value twice gives two signals. A handler that writes the property back without
    // comparing would therefore trigger itself again.
    EXPECT_EQ(spy.count(), 2) << "every write announces itself";
    EXPECT_TRUE(field->flags().testFlag(QQuickItem::ItemAcceptsInputMethod));
    // The property keeps what was written through it, not the item's flag now.
    field->setFlag(QQuickItem::ItemAcceptsInputMethod, false);
    EXPECT_TRUE(helper->inputMethodEditing());

    // The attached object exists because QML wrote to it, but the input method flag belongs to
    // items, so the true written there was not kept.
    auto* plain = root->property("plain").value<QObject*>();
    auto* plainHelper = qobject_cast<UiHelperAttached*>(qmlAttachedPropertiesObject<UiHelper>(plain, false));
    ASSERT_NE(plainHelper, nullptr);
    EXPECT_FALSE(plainHelper->inputMethodEditing()) << "a write on an object that is no item is ignored";
}

// The player's pop-up closes at a press on another of its windows, and neither that press nor
// its release goes on to that window (a click on the opening button closes rather than reopens);
// a press in the pop-up, or in a window made for it, leaves it open.
TEST(UiOutsidePress, APressOnAnotherWindowClosesThePopupAndGoesNoFurther) {
    uitest::start();
    tvxtest::LogCapture log;
    // The two counters show what gets through to the window. The pop-up at x 500 and the extra
    // window at 700 lie clear of its 400 columns.
    std::unique_ptr<QQuickWindow> main(qobject_cast<QQuickWindow*>(
        uitest::create("import QtQuick\nWindow { x: 0; y: 0; width: 400; height: 300; property int presses: 0;"
                       " property int releases: 0\n MouseArea { anchors.fill: parent; onPressed: presses++;"
                       " onReleased: releases++ } }\n")));
    ASSERT_TRUE(main);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    // Returns a QPointer because a pop-up may destroy itself at any turn of the event loop;
    // callers have to check it before use.
    auto openPopup = [&] {
        QPointer<QQuickWindow> popup(qobject_cast<QQuickWindow*>(
            uitest::create("import QtQuick\nUiWindowedPopup { x: 500; y: 0\n"
                           " Rectangle { width: 120; height: 40; property int presses: 0\n"
                           "  MouseArea { anchors.fill: parent; onPressed: parent.presses++ } } }\n")));
        EXPECT_TRUE(popup);
        if (!popup) return popup;
        // As the player makes them, from QML, so that it may destroy itself.
        QQmlEngine::setObjectOwnership(popup.data(), QQmlEngine::JavaScriptOwnership);
        // The link leads from the pop-up up to the main window. Being the pop-up's parent does not
        // make the main window part of it, so a press there still counts as outside.
        popup->setTransientParent(main.get());
        popup->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(popup.data()));
        return popup;
    };

    QPointer<QQuickWindow> popup = openPopup();
    ASSERT_TRUE(popup);
    QTest::mouseClick(popup.data(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(popup && popup->isVisible()) << "a press inside keeps it";
    // A window made for the pop-up (as a tooltip of one of its buttons) counts as inside.
    QWindow own;
    // This link is what makes the window belong to the pop-up; without it the click below would be
    // a press outside.
    own.setTransientParent(popup.data());
    own.setGeometry(700, 0, 50, 50);
    own.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&own));
    QTest::mouseClick(&own, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(popup && popup->isVisible());
    own.hide();

    // Press and release are sent apart, because the pop-up has to close at the press already and
    // not at the finished click.
    QTest::mousePress(main.get(), Qt::LeftButton, {}, QPoint(50, 50));
    // The pop-up may be hidden and waiting for its deletion or already gone; both count as closed.
    EXPECT_TRUE(!popup || !popup->isVisible()) << "a press on the main window closes it";
    // The pop-up is closed by now, yet this release has to be held back too. Otherwise the window
    // would get a release whose press it did not see.
    QTest::mouseRelease(main.get(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return popup.isNull(); })) << "and it is destroyed";
    EXPECT_EQ(main->property("presses").toInt(), 0);
    EXPECT_EQ(main->property("releases").toInt(), 0);
    // With no pop-up open, clicks reach the window again.
    QTest::mouseClick(main.get(), Qt::LeftButton, {}, QPoint(50, 50));
    // Shows that the counters work, and that the holding back ended with the one release that
    // belonged to the closing press.
    EXPECT_EQ(main->property("presses").toInt(), 1);
    EXPECT_EQ(main->property("releases").toInt(), 1);
    // Two pop-ups: one press closes both.
    QPointer<QQuickWindow> first = openPopup(), second = openPopup();
    ASSERT_TRUE(first && second);
    QTest::mouseClick(main.get(), Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return first.isNull() && second.isNull(); }));
    // Still the 1 from the click before: the press that closed both pop-ups did not arrive.
    EXPECT_EQ(main->property("presses").toInt(), 1);
    // Closed by its own code (a button's handler) or by the window system: destroyed all the same.
    QPointer<QQuickWindow> byCode = openPopup();
    ASSERT_TRUE(byCode);
    // Called through the meta-object, which is how a handler in QML reaches close() as well.
    QMetaObject::invokeMethod(byCode.data(), "close");
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return byCode.isNull(); })) << "closed by its code";
    QPointer<QQuickWindow> bySystem = openPopup();
    ASSERT_TRUE(bySystem);
    // Enters Qt where a platform plugin reports a close request. Synchronous delivery handles it
    // before the call returns, so the wait below is just for the destruction.
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(bySystem.data());
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return bySystem.isNull(); })) << "closed by the window system";
    EXPECT_EQ(uitest::problems(log), std::vector<std::string>{});
}

// Each registered type is made from QML under its own module, without a warning.
TEST(UiRegisteredTypes, EachIsMadeFromQml) {
    uitest::start();
    UiBackend backend;  // registers the image trait's type
    // Opened after the start and the backend, so only messages from making the types count.
    tvxtest::LogCapture log;
    // Pairs of module and type. The tooltip and overlay modules are named differently from their
    // types, the others alike. A newly registered type needs a row here to be covered.
    const std::pair<const char*, const char*> types[] = {
        {"UiToolTipControl", "UiToolTip"},
        {"UiShortcutToolTip", "UiShortcutToolTip"},
        {"UiOverlayControl", "UiOverlay"},
        {"UiQuickWindow", "UiQuickWindow"},
        {"UiDialogWindow", "UiDialogWindow"},
        {"DialogButtonModelList", "DialogButtonModelList"},
        {"DialogButtonModel", "DialogButtonModel"},
        {"SettingElementModel", "SettingElementModel"},
        {"SettingElementModelList", "SettingElementModelList"},
        {"UiFolderDialog", "UiFolderDialog"},
        {"UiHelper", "UiHelper"},
        {"UiOutsidePress", "UiOutsidePress"},
        {"UiLiveImage", "UiLiveImage"},
        {"UiAndroidImageTrait", "UiAndroidImageTrait"},
    };
    for (const auto& [uri, element] : types) {
        SCOPED_TRACE(element);
        // For the UiHelper row this gives "import UiHelper 1.0", a line break and "UiHelper {}".
        const QByteArray qml = QByteArray("import ") + uri + " 1.0\n" + element + " {}\n";
        std::unique_ptr<QObject> object(uitest::create(qml));
        // EXPECT rather than ASSERT, so one type that cannot be made does not hide the result of
        // those after it.
        EXPECT_TRUE(object);
    }
    EXPECT_EQ(uitest::problems(log), std::vector<std::string>{});
}

}  // namespace
