// Every shared component and registered type instantiates without a QML warning; the controls take
// their sizes and timings from the theme.
#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include "QtTestSupport.h"
#include "UiTestSupport.h"
#include "ui/UiBackend.h"

namespace {

// The file list comes from the compiled-in resources, so a new Ui*.qml in the resource root is
// covered without a change here. Each file gets its own log, component and object, and all of them
// are gone before the next file starts.
TEST(UiComponents, EverySharedComponentInstantiatesWithoutWarnings) {
    uitest::start();
    const QStringList files = QDir(QStringLiteral(":/")).entryList({QStringLiteral("Ui*.qml")}, QDir::Files);
    // A floor, not an exact count: with an empty or cut listing the loop would pass having checked
    // little or nothing.
    ASSERT_GE(files.size(), 30);
    // The settings pages read the configuration through the backend as they load.
    uitest::SettingsConf conf;
    UiBackend backend;
    // Set before any component is created, so that bindings naming uiBackend find it on their
    // first evaluation.
    uiSetContextProperty(QStringLiteral("uiBackend"), &backend);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        // Declared before the component so that it also catches messages from loading the file,
        // and made anew for each file so that a warning is charged to the right one.
        tvxtest::LogCapture log;
        QQmlComponent component(uiGetQmlEngine(), QUrl(QStringLiteral("qrc:/") + file));
        // The inner dialog needs the window whose properties it shows.
        UiDialogWindow shown;
        QVariantMap initial;
        // pWindow goes in as an initial property because those are set before the bindings are
        // first evaluated; set after creation, it would come too late for them. The other files
        // get an empty map.
        if (file == "UiDialog.qml") initial.insert(QStringLiteral("pWindow"), QVariant::fromValue(&shown));
        std::unique_ptr<QObject> object(
            component.createWithInitialProperties(initial, uiGetQmlEngine()->rootContext()));
        ASSERT_TRUE(object) << file.toStdString() << ": " << component.errorString().toStdString();
        // Files whose root is a window are also shown and hidden, to catch warnings that come up
        // only then. Other roots are just created.
        if (auto* window = qobject_cast<QQuickWindow*>(object.get())) {
            window->show();
            QCoreApplication::processEvents();
            window->hide();
        }
        // Work queued during creation or hiding runs here, while the log still listens, so its
        // warnings count against this file.
        QCoreApplication::processEvents();
        EXPECT_EQ(uitest::problems(log), std::vector<std::string>{}) << file.toStdString();
    }
    // The backend dies with this function but the engine is shared with other tests, so the
    // property must not go on naming it.
    uiSetContextProperty(QStringLiteral("uiBackend"), nullptr);
}

// Creating the types from QML text tests more than their constructors: the module names, the enum
// value UiDialogWindow.Tall and the list property pButtons must all resolve too.
TEST(UiComponents, EveryRegisteredTypeInstantiatesFromQml) {
    uitest::start();
    tvxtest::LogCapture log;
    std::unique_ptr<QObject> object(uitest::create(R"(
import QtQuick
import UiQuickWindow 1.0
import UiDialogWindow 1.0
import DialogButtonModelList 1.0
import DialogButtonModel 1.0
import UiLiveImage 1.0
Item {
    property var window: UiQuickWindow { title: "plain" }
    property var dialog: UiDialogWindow { pDialogType: UiDialogWindow.Tall
        pButtonsList: DialogButtonModelList { pButtons: [ DialogButtonModel { pText: "A" }, DialogButtonModel { pText: "B" } ] } }
    UiLiveImage { pWidth: 10; pHeight: 10 }
})"));
    ASSERT_TRUE(object);
    // value() gives null when the property holds another type, so the check after it also proves
    // that QML made a UiDialogWindow.
    auto* dialog = object->property("dialog").value<UiDialogWindow*>();
    ASSERT_NE(dialog, nullptr);
    // Compares with the plain number, so moving Tall to another place in the enum fails here.
    EXPECT_EQ(dialog->dialogType(), 4);
    ASSERT_EQ(dialog->buttonsList()->list().size(), 2);
    // Buttons keep the order in which QML lists them: index 1 is the second one, "B".
    EXPECT_EQ(dialog->buttonsList()->list()[1]->text(), "B");
    EXPECT_EQ(uitest::problems(log), std::vector<std::string>{});
}

TEST(UiComponents, ButtonTakesItsSizeFromTheTheme) {
    uitest::start();
    struct Case {
        const char* size;
        // The expected height of the whole button; pixels below is the font size of its label.
        int height;
        int pixels;
    };
    for (const Case& c : {Case{"small", 23, 11}, Case{"medium", 32, 15}, Case{"extraLarge", 48, 20}}) {
        // The size name is pasted into the QML: "small" gives pSize: UiTheme.buttons.sizes.small,
        // which must come out 23 high with 11 pixel text.
        std::unique_ptr<QObject> object(uitest::create(
            QStringLiteral("import QtQuick\nUiButton { text: 'Install'; pSize: UiTheme.buttons.sizes.%1 }")
                .arg(QLatin1String(c.size))
                .toUtf8()));
        ASSERT_TRUE(object);
        auto* button = qobject_cast<QQuickItem*>(object.get());
        EXPECT_EQ(button->height(), c.height) << c.size;
        // Records that the label was found. Without it, a button with no matching text would skip
        // both font checks and still pass.
        bool labelled = false;
        for (QQuickItem* text : uitest::items(button, "QQuickText")) {
            if (text->property("text").toString() != "Install") continue;
            const QFont font = text->property("font").value<QFont>();
            EXPECT_EQ(font.pixelSize(), c.pixels) << c.size;
            EXPECT_EQ(font.weight(), QFont::Medium) << c.size;
            labelled = true;
        }
        EXPECT_TRUE(labelled) << c.size;
    }
}

// A mipmapped picture leaves the texture atlas and costs the first frame a texture and shader
// variants of its own: only one drawn at under half its decoded size has mipmaps.
TEST(UiComponents, ImageHasMipmapsOnlyWhenDrawnAtUnderHalfItsDecodedSize) {
    uitest::start();
    struct Case {
        const char* size;  // the item's size beside pImageWidth x pImageHeight 16 x 16
        bool mipmap;
    };
    // Half of the 16 pixel picture is 8. At 9 x 9 both sides are above that, so no mipmaps; at 16
    // x 7 or 7 x 16 one side is below it, which is enough to turn them on. Enlarging to 32 x 32
    // needs none.
    for (const Case& c : {Case{"", false}, Case{"width: 9; height: 9", false}, Case{"width: 16; height: 7", true},
                          Case{"width: 7; height: 16", true}, Case{"width: 32; height: 32", false}}) {
        std::unique_ptr<QObject> image(uitest::create(
            QStringLiteral("import QtQuick\nUiImage { asset: 'Close'; %1 }").arg(QLatin1String(c.size)).toUtf8()));
        ASSERT_TRUE(image) << c.size;
        EXPECT_EQ(image->property("mipmap").toBool(), c.mipmap) << c.size;
    }
}

TEST(UiComponents, ToastStaysAtLeastTwiceTheFadeTime) {
    uitest::start();
    std::unique_ptr<QObject> toast(uitest::create("import QtQuick\nUiToast {}"));
    ASSERT_TRUE(toast);
    struct Case {
        // A QVariant rather than an int so that a case can pass no duration at all: a
        // default-constructed one reaches QML as undefined.
        QVariant duration;
        int shown;
    };
    // 100 is below the floor and is raised to 600, 5000 is above it and stays, and a missing
    // duration becomes 3000.
    for (const Case& c : {Case{100, 600}, Case{5000, 5000}, Case{QVariant(), 3000}}) {
        // Parameters of an untyped QML function are QVariants, so both arguments must be passed as
        // such for the call to find fShow. The three calls follow each other on one toast without
        // waiting, so a later call must replace the time set by the one before.
        QMetaObject::invokeMethod(toast.get(), "fShow", Q_ARG(QVariant, "Saved"), Q_ARG(QVariant, c.duration));
        EXPECT_EQ(toast->property("pShownTime").toInt(), c.shown);
        EXPECT_TRUE(toast->property("visible").toBool());
    }
}

TEST(UiComponents, FieldsAndScrollViewsKeepTheBackendsFlagsAndCloseTheirPopups) {
    uitest::start();
    UiBackend backend;
    uiSetContextProperty(QStringLiteral("uiBackend"), &backend);
    // Starts before the window is created and is read just before it is destroyed, so it covers
    // loading as well as the focus and pop-up steps.
    tvxtest::LogCapture log;
    std::unique_ptr<QObject> object(uitest::create(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Window
Window {
    width: 400; height: 300; visible: true
    property alias field: field
    property alias other: other
    property alias combo: combo
    readonly property QtObject bar: view.ScrollBar.vertical
    Column {
        UiTextField { id: field; width: 150; pErrorText: "Not a number"; pShowErrorPopup: true
                      pValidationState: UiTextField.Validation.Error }
        UiTextField { id: other; width: 150 }
        UiComboBox { id: combo; model: ["a", "b"]; width: 150 }
        UiScrollView { id: view; width: 150; height: 50; Rectangle { width: 150; height: 500 } }
    }
})"));
    ASSERT_TRUE(object);
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    // The window must be on screen before focus and key events are sent to it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Reads one of the window's aliases as an item; the name must be one declared in the QML
    // above, as the callers use the result unchecked.
    auto field = [&](const char* name) { return object->property(name).value<QQuickItem*>(); };

    // Editing a field: true while it has the focus, false once editing ends.
    field("field")->forceActiveFocus();
    EXPECT_TRUE(backend.property("pIsEditingTextfield").toBool());
    // Return must end the editing although the focus is not moved by the test. The second field
    // then covers the other way out, losing the focus.
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_FALSE(backend.property("pIsEditingTextfield").toBool()) << "Return finishes the editing";
    field("other")->forceActiveFocus();
    EXPECT_TRUE(backend.property("pIsEditingTextfield").toBool());
    field("combo")->forceActiveFocus();
    EXPECT_FALSE(backend.property("pIsEditingTextfield").toBool()) << "the focus went elsewhere";

    // A scroll bar in use: the flag follows it, and the open pop-ups close.
    auto* popup = field("combo")->property("popup").value<QObject*>();
    ASSERT_NE(popup, nullptr);
    QMetaObject::invokeMethod(popup, "open");
    ASSERT_TRUE(popup->property("visible").toBool());
    // The error pop-up is not exposed as a property, so it is looked up among the field's children
    // by class. A missing pop-up counts as not shown, which is why it is first asserted to be
    // shown: otherwise the later check for false would prove nothing.
    auto errorPopupShown = [&] {
        for (QObject* child : field("field")->children())
            if (child->inherits("QQuickPopup")) return child->property("visible").toBool();
        return false;
    };
    ASSERT_TRUE(errorPopupShown());
    QObject* bar = object->property("bar").value<QObject*>();
    ASSERT_NE(bar, nullptr);
    // Writing active stands in for a user dragging the bar, so no mouse positions are needed.
    bar->setProperty("active", true);
    EXPECT_TRUE(backend.property("pFlickableMoving").toBool());
    // Closing may take several event rounds, so the combo box's pop-up is polled instead of being
    // read once.
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return !popup->property("visible").toBool(); }));
    EXPECT_FALSE(errorPopupShown());
    bar->setProperty("active", false);
    EXPECT_FALSE(backend.property("pFlickableMoving").toBool());
    EXPECT_EQ(uitest::problems(log), std::vector<std::string>{});
    // The window goes first, while uiBackend is still set; clearing the property earlier would
    // re-evaluate live bindings against null.
    object.reset();
    uiSetContextProperty(QStringLiteral("uiBackend"), nullptr);
}

}  // namespace
