// Message dialogs: the property-writer rule, a dialog built from a request as the dialog service builds
// it, its buttons and close road, and the layout of the size classes.
#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "UiTestSupport.h"

namespace {

// Every writable property with a change signal emits it on each write, equal values included.
void expectWritesAlwaysNotify(QObject* object) {
    const QMetaObject* meta = object->metaObject();
    int checked = 0;
    // Starting at propertyOffset() leaves out what the class inherits, such as the properties of
    // QWindow, which do not follow this rule.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        QMetaProperty property = meta->property(i);
        if (!QByteArray(property.name()).startsWith('p') || !property.hasNotifySignal() || !property.isWritable())
            continue;
        QSignalSpy spy(object, property.notifySignal());
        // The value just read is written back twice, so neither write changes anything, yet two
        // signals are expected. A setter that returns early on an equal value would give 0. It
        // also means the object still has its old values afterwards.
        const QVariant value = property.read(object);
        ASSERT_TRUE(property.write(object, value)) << property.name();
        ASSERT_TRUE(property.write(object, value)) << property.name();
        EXPECT_EQ(spy.count(), 2) << property.name();
        ++checked;
    }
    // Guards the filter above: if it stopped matching, the loop would check nothing and pass.
    EXPECT_GT(checked, 5);
}

// Lists the signals the class itself declares, in declaration order; methodOffset() leaves out the
// inherited ones.
std::vector<std::string> signalNames(const QMetaObject* meta) {
    std::vector<std::string> out;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).methodType() == QMetaMethod::Signal) out.push_back(meta->method(i).name().toStdString());
    return out;
}

// Walks from the theme to its buttons object, then to the group and the entry. The group must
// exist, since its object is used unchecked; an unknown entry gives null.
QObject* themeObject(const char* group, const char* name) {
    QObject* buttons = uiGetTheme()->property("buttons").value<QObject*>();
    return buttons->property(group).value<QObject*>()->property(name).value<QObject*>();
}

// What the dialog service does: one model per button, the list handed over by a property write.
UiDialogButtonModel* addButton(UiDialogButtonModelList* list, const QString& text, const char* colour) {
    // The list is the model's parent and deletes it, so callers never free a model.
    auto* model = new UiDialogButtonModel(list);
    model->setText(text);
    // A null colour leaves both size and colour unset, which lets a test see what the dialog falls
    // back to.
    if (colour != nullptr) {
        model->setSize(themeObject("sizes", "medium"));
        model->setColor(themeObject("colors", colour));
    }
    // Appending does not refresh a dialog that already shows the list; the caller must hand the
    // list over with setButtonsList() afterwards.
    list->appendButton(model);
    return model;
}

// Matches the exact text among the visible buttons and gives null when there is none, so tests use
// it to prove absence as well.
QQuickItem* buttonWithText(UiDialogWindow* dialog, const QString& text) {
    for (QQuickItem* button : uitest::visibleItems(dialog->contentItem(), "UiButton"))
        if (button->property("text").toString() == text) return button;
    return nullptr;
}

// Empty text items are left out, so an unused line of the layout does not appear in the result.
std::vector<std::string> shownTexts(UiDialogWindow* dialog) {
    std::vector<std::string> out;
    for (QQuickItem* text : uitest::visibleItems(dialog->contentItem(), "QQuickText"))
        if (!text->property("text").toString().isEmpty())
            out.push_back(text->property("text").toString().toStdString());
    return out;
}

// Clicks the middle of the item with a real mouse event, so the item must be in a shown window and
// not covered at that point. Scene coordinates serve as window coordinates here.
void click(QQuickItem* item) {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, centre.toPoint());
}

TEST(UiDialog, WritersNotifyEvenWhenTheValueIsUnchanged) {
    uitest::start();
    UiDialogWindow dialog;
    expectWritesAlwaysNotify(&dialog);
    UiDialogButtonModel model;
    expectWritesAlwaysNotify(&model);
    // Compares the whole list, so adding, removing, renaming or reordering a signal fails here.
    EXPECT_EQ(signalNames(&UiDialogWindow::staticMetaObject),
              (std::vector<std::string>{
                  "dialogTypeChanged", "buttonsListChanged", "subtitleChanged", "descriptionChanged", "noticeChanged",
                  "dialogImageSourceChanged", "dialogImageExtnChanged", "dialogHeaderImageSourceChanged",
                  "checkBoxTextChanged", "checkBoxStateChanged", "hyperlinkChanged", "closeBtnVisibleChanged",
                  "closeClicked", "hyperlinkClicked", "checkBoxInitialStateChanged"}));
    EXPECT_EQ(signalNames(&UiDialogButtonModel::staticMetaObject),
              (std::vector<std::string>{"sizeChanged", "colorChanged", "textChanged", "imageChanged", "extnChanged",
                                        "clicked", "subTextChanged", "imageAfterTextChanged"}));
    // These are still the constructor's defaults: the checks above wrote back just the values they
    // had read.
    EXPECT_EQ(dialog.dialogType(), UiDialogWindow::Simple);
    EXPECT_EQ(dialog.dialogImageExtn(), ".svg");
    EXPECT_TRUE(dialog.closeBtnVisible());
    ASSERT_NE(dialog.buttonsList(), nullptr);
    EXPECT_TRUE(dialog.buttonsList()->list().isEmpty());
}

TEST(UiDialog, RequestShowsItsTextsAndButtonsAndReportsTheClickedAction) {
    uitest::start();
    tvxtest::LogCapture log;
    // The last two arguments are the check box's text and its initial state; the state starts as
    // true so that one click can be seen to clear it.
    std::unique_ptr<UiDialogWindow> dialog(
        uiCreateMessageDialog(UiDialogWindow::Simple, "Disk almost full", "Free some space", "Info",
                              "The <b>data disk</b> is 95% full.", "Learn more", nullptr, "Do not show again", true));
    ASSERT_TRUE(dialog);
    // 0 for a dialog made from C++, which the caller owns and frees; one created by QML reports 1
    // and deletes itself after closing.
    EXPECT_EQ(dialog->property("pOwnership").toInt(), 0);
    EXPECT_EQ(dialog->title(), "Disk almost full");
    EXPECT_EQ(dialog->dialogImageSource(), "Info");
    // The dialog comes back hidden, which leaves time to hand over the buttons before anything is
    // on screen.
    EXPECT_FALSE(dialog->isVisible());

    // The dialog is the list's parent and the list is the parent of its models, so freeing the
    // dialog frees them all.
    auto* list = new UiDialogButtonModelList(dialog.get());
    UiDialogButtonModel* free = addButton(list, "Free space", "accent");
    UiDialogButtonModel* later = addButton(list, "Later", "secondary");
    dialog->setButtonsList(list);
    std::vector<std::string> actions;
    // Connected to the models, not to the visual buttons: a click has to travel from the QML
    // button back to its model to be recorded.
    QObject::connect(free, &UiDialogButtonModel::clicked, [&] { actions.push_back("free"); });
    QObject::connect(later, &UiDialogButtonModel::clicked, [&] { actions.push_back("later"); });
    QObject::connect(dialog.get(), &UiDialogWindow::hyperlinkClicked, [&] { actions.push_back("link"); });
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));

    const std::vector<std::string> texts = shownTexts(dialog.get());
    // Each text is looked up on its own, so order and additional texts do not matter. The
    // description, which contains markup, is not looked up.
    for (const char* expected :
         {"Disk almost full", "Free some space", "Learn more", "Do not show again", "Free space", "Later"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    EXPECT_TRUE(dialog->checkBoxState());  // starts as the request's initial state

    QQuickItem* freeButton = buttonWithText(dialog.get(), "Free space");
    QQuickItem* laterButton = buttonWithText(dialog.get(), "Later");
    ASSERT_TRUE(freeButton && laterButton);
    // Laid out right to left: the first button is the rightmost.
    EXPECT_GT(freeButton->mapToScene({0, 0}).x(), laterButton->mapToScene({0, 0}).x());
    // The comparison after this covers the whole record, so the other button and the link must
    // have stayed silent too.
    click(laterButton);
    EXPECT_EQ(actions, std::vector<std::string>{"later"});
    EXPECT_TRUE(dialog->isVisible());  // a button does not close the dialog by itself

    // One click on the check box turns the initial true into false. If no check box were visible,
    // the loop would do nothing and the state would still be true, so the next check would fail.
    for (QQuickItem* checkBox : uitest::visibleItems(dialog->contentItem(), "UiCheckBox")) click(checkBox);
    EXPECT_FALSE(dialog->checkBoxState());
    EXPECT_EQ(uitest::problems(log), std::vector<std::string>{});
}

TEST(UiDialog, CloseButtonClosesBeforeItReportsCloseClicked) {
    uitest::start();
    std::unique_ptr<UiDialogWindow> dialog(uiCreateMessageDialog(UiDialogWindow::Tall, "Update ready", "", "Info",
                                                                 "Restart now?", "", nullptr, "", false));
    ASSERT_TRUE(dialog);
    // Both handlers write to one record, which makes the order of the two signals visible. A
    // closeClicked handler can thus count on the window being closed already.
    std::vector<std::string> order;
    QObject::connect(dialog.get(), &UiQuickWindow::closed, [&] { order.push_back("closed"); });
    QObject::connect(dialog.get(), &UiDialogWindow::closeClicked, [&] { order.push_back("closeClicked"); });
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // The close button has no text and is recognised by its asset. Exactly one visible match is
    // required, so that the click below has a single possible target.
    std::vector<QQuickItem*> closers;
    for (QQuickItem* button : uitest::visibleItems(dialog->contentItem(), "UiImageButton"))
        if (button->property("asset").toString() == "Close") closers.push_back(button);
    ASSERT_EQ(closers.size(), 1u);
    click(closers[0]);
    EXPECT_EQ(order, (std::vector<std::string>{"closed", "closeClicked"}));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->property("pOwnership").toInt(), 0);  // still ours: closing did not destroy it
}

TEST(UiDialog, ButtonsFollowTheListHandedOver) {
    uitest::start();
    std::unique_ptr<UiDialogWindow> dialog(
        uiCreateMessageDialog(UiDialogWindow::Simple, "Title", "", "", "", "", nullptr, "", false));
    ASSERT_TRUE(dialog);
    auto* list = new UiDialogButtonModelList(dialog.get());
    addButton(list, "Plain", nullptr);  // no size, no colour: a medium accent button
    dialog->setButtonsList(list);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QQuickItem* plain = buttonWithText(dialog.get(), "Plain");
    ASSERT_NE(plain, nullptr);
    // 32 is the height of the theme's medium size, as the button test in UiComponentsTest.cpp
    // expects it.
    EXPECT_EQ(plain->height(), 32);
    // Compares object pointers: the fallback must be the theme's own accent entry, not a copy with
    // equal colours.
    EXPECT_EQ(plain->property("pColor").value<QObject*>(), themeObject("colors", "accent"));

    addButton(list, "Late", nullptr);
    // Gives the dialog the chance to update, so that the missing button proves that no change was
    // announced rather than that it was still pending.
    QCoreApplication::processEvents();
    EXPECT_EQ(buttonWithText(dialog.get(), "Late"), nullptr);  // appending tells nobody
    // The same pointer is written again. This works because the setter notifies on equal values
    // too; with an equality check in it, "Late" would never appear.
    dialog->setButtonsList(list);
    QCoreApplication::processEvents();
    EXPECT_NE(buttonWithText(dialog.get(), "Late"), nullptr);
}

TEST(UiDialog, SizeClassesSetWidthAndImages) {
    uitest::start();
    struct Case {
        int type;
        int width;
        int imageWidth;
        int imageHeight;
    };
    // The header icon of the simple types, the side image of the descriptive ones, the large image on top.
    for (const Case& c :
         {Case{UiDialogWindow::SimpleNarrow, 320, 20, 20}, Case{UiDialogWindow::Descriptive, 440, 72, 72},
          Case{UiDialogWindow::Tall, 360, 96, 96}, Case{UiDialogWindow::Graphic, 360, 360, 200}}) {
        // A fresh dialog for each type, with the same texts and image, so the differences in size
        // come from the type alone.
        std::unique_ptr<UiDialogWindow> dialog(
            uiCreateMessageDialog(c.type, "Title", "", "Info", "Text", "", nullptr, "", false));
        ASSERT_TRUE(dialog);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        std::vector<QQuickItem*> images;
        // Other images, such as the icon of the close button, are passed over by asset. A count of
        // one proves that the type shows the picture in a single place.
        for (QQuickItem* image : uitest::visibleItems(dialog->contentItem(), "UiImage"))
            if (image->property("asset").toString() == "Info") images.push_back(image);
        ASSERT_EQ(images.size(), 1u) << c.type;
        EXPECT_EQ(images[0]->width(), c.imageWidth) << c.type;
        EXPECT_EQ(images[0]->height(), c.imageHeight) << c.type;
        // The inner item carries the width of the size class and the window adds the shadow around
        // it: SimpleNarrow is 320 inside and 350 outside.
        const std::vector<QQuickItem*> inner = uitest::items(dialog->contentItem(), "UiDialog");
        ASSERT_EQ(inner.size(), 1u);
        EXPECT_EQ(inner[0]->width(), c.width) << c.type;
        EXPECT_EQ(dialog->width(), c.width + 30) << c.type;  // the shadow's 15 pixels on each side
    }
}

TEST(UiDialog, DialogWithoutTheUiIsRefused) {
    uitest::start();  // then take the engine away, as before uiInit
    // The engine is put back straight after the call and before any check. Nothing between the two
    // may leave the function, or the tests that follow would run without an engine.
    QQmlApplicationEngine* saved = g_ui->engine;
    g_ui->engine = nullptr;
    tvxtest::LogCapture log;
    EXPECT_EQ(uiCreateMessageDialog(1, "t", "", "", "", "", nullptr, "", false), nullptr);
    g_ui->engine = saved;
    // The opposite of the other tests here: the refusal must leave a message in the log.
    EXPECT_FALSE(uitest::problems(log).empty());
}

}  // namespace

namespace {

TEST(UiDialog, OpenDialogsHoldThePlayerShortcutsAndQmlMadeOnesDestroyThemselves) {
    uitest::start();
    UiBackend backend;
    uiSetContextProperty(QStringLiteral("uiBackend"), &backend);
    // The dialog has to be created by QML code, with no parent, to get the ownership that
    // uiCreateMessageDialog() does not give.
    std::unique_ptr<QObject> maker(uitest::create(R"(
import QtQuick
QtObject {
    function fMake() { return Qt.createComponent("qrc:/UiMessageDialog.qml").createObject(null, { title: "From QML" }) }
})"));
    ASSERT_TRUE(maker);
    QVariant made;
    QMetaObject::invokeMethod(maker.get(), "fMake", Q_RETURN_ARG(QVariant, made));
    // A QPointer rather than a unique_ptr, because this dialog deletes itself; the pointer turns
    // null when that happens, which the end of the test relies on.
    QPointer<UiDialogWindow> dialog = made.value<UiDialogWindow*>();
    ASSERT_TRUE(dialog);
    // The shortcuts are already off once the dialog exists, before it is shown.
    EXPECT_FALSE(backend.isShortcutsEnabled());
    EXPECT_EQ(dialog->property("pOwnership").toInt(), 1);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data()));
    dialog->close();
    // Checked before the deletion below runs: closing alone must give the shortcuts back.
    EXPECT_TRUE(backend.isShortcutsEnabled());
    // processEvents() does not carry out a deleteLater() posted at this level, since no event loop
    // is running here, so the deferred deletions are delivered explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.isNull());
    uiSetContextProperty(QStringLiteral("uiBackend"), nullptr);
}

}  // namespace
