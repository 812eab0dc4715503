// Screenshots under a display (the ui_screenshots_xvfb test runs these under Xvfb), compared with the
// reviewed PNGs of Tests/ui/screenshots. TVX_UPDATE_SCREENSHOTS=1 writes new references instead.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include <cstdlib>

#include "UiTestSupport.h"
#include "ui/UiToolTip.h"

namespace {

// Takes pictures of QML windows on an X display and compares them pixel by pixel with stored PNGs.
// Each test starts the UI, skips itself unless the platform plugin is xcb, builds its window,
// waits until it is exposed and has settled, and hands the grabbed image to compareWithReference.
// Tests that need a configuration create a BackendScene before the window, because the QML looks
// up uiBackend while it is being created. A log capture runs beside the pictures, so a page that
// looks right but logs problems still fails.
bool hasDisplay() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Fails when more than 0.5 % of the pixels differ by more than 24 in any channel (font hinting and
// antialiasing move a few edge pixels between runs and machines).
void compareWithReference(const QImage& shot, const QString& name) {
    // Both folders are string macros set at build time and joined to the rest by literal
    // concatenation, so they have to expand to plain string literals.
    const QString reference = QStringLiteral(TVX_UI_TEST_DIR "/screenshots/") + name + QStringLiteral(".png");
    const QString actual = QStringLiteral(TVX_UI_OUT_DIR "/") + name + QStringLiteral(".png");
    // Both images are brought to the same 32-bit format, which is what allows the scan lines below
    // to be read as QRgb.
    const QImage image = shot.convertToFormat(QImage::Format_RGB32);
    // Only the presence of the variable counts, so a value of 0 also switches to writing. Nothing
    // is compared in that mode.
    if (std::getenv("TVX_UPDATE_SCREENSHOTS") != nullptr) {
        ASSERT_TRUE(image.save(reference)) << reference.toStdString();
        return;
    }
    // Saved before the checks, so the picture that a failure message points to is on disk
    // whichever check fails.
    image.save(actual);
    // A missing or unreadable file gives a null image, and converting it leaves it null for the
    // assertion that follows.
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << "no reference " << reference.toStdString();
    // Equal sizes are a precondition of the loop, which indexes both images with the bounds of
    // one. A fatal failure leaves this function only; the calling test goes on to its next
    // picture.
    ASSERT_EQ(image.size(), expected.size()) << name.toStdString() << ", see " << actual.toStdString();
    qint64 differing = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The largest of the three channel differences decides, so a pixel counts once at
            // most. For (10, 20, 30) against (10, 50, 33) the differences are 0, 30 and 3, d is
            // 30, and the pixel counts as differing.
            const int d = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                    std::abs(qBlue(a[x]) - qBlue(b[x]))});
            if (d > 24) ++differing;
        }
    }
    // Dividing by 200 gives the half percent: a picture of 300 x 100 has 30000 pixels and may have
    // 150 that differ.
    EXPECT_LE(differing, image.width() * image.height() / 200)
        << name.toStdString() << ", see " << actual.toStdString();
}

// A configuration with the instance "Pie64" and a UI backend published to QML, for as long as it lives.
struct BackendScene {
    // Both members are already constructed when this body runs, so QML gets a complete backend.
    BackendScene() { uiSetContextProperty(QStringLiteral("uiBackend"), &backend); }
    // The body runs before the members are destroyed, so the QML context drops its pointer while
    // the backend still exists.
    ~BackendScene() { uiSetContextProperty(QStringLiteral("uiBackend"), nullptr); }
    // Declared before the backend, so the configuration is there when the backend is built and
    // goes away after it.
    uitest::SettingsConf conf;
    UiBackend backend;
};

// The player's settings window, shown at the screen's corner; null (and a failure) when it cannot be made.
std::unique_ptr<QQuickWindow> shownSettingsWindow() {
    // The window is created in the engine's root context, where uiBackend is looked up; a
    // BackendScene must therefore be alive before this call.
    QQmlComponent component(uiGetQmlEngine(), QUrl(QStringLiteral("qrc:/PlrSettingsWindow.qml")));
    std::unique_ptr<QQuickWindow> window(
        qobject_cast<QQuickWindow*>(component.create(uiGetQmlEngine()->rootContext())));
    // ASSERT macros return without a value and cannot be used in a function that returns one,
    // hence the EXPECT and the explicit return.
    EXPECT_TRUE(window) << component.errorString().toStdString();
    if (!window) return window;
    window->setPosition(0, 0);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
}

// Builds a message dialog and gives it two medium buttons whose size and colours come from the
// theme. Returns null when the dialog cannot be made, which the caller has to check.
std::unique_ptr<UiDialogWindow> requestDialog(int type, const char* title, const char* image, const char* text,
                                              const char* link, const char* checkBox) {
    std::unique_ptr<UiDialogWindow> dialog(
        uiCreateMessageDialog(type, title, "", image, text, link, nullptr, checkBox, false));
    if (!dialog) return dialog;
    // The theme is walked by property name, as QML would do it: buttons.sizes.medium for the size
    // and, for the first button, buttons.colors.accent for the colour.
    QObject* buttons = uiGetTheme()->property("buttons").value<QObject*>();
    auto* list = new UiDialogButtonModelList(dialog.get());
    for (auto [text2, colour] : {std::pair{"Update now", "accent"}, std::pair{"Later", "secondary"}}) {
        auto* model = new UiDialogButtonModel(list);
        model->setText(QString::fromUtf8(text2));
        model->setSize(buttons->property("sizes").value<QObject*>()->property("medium").value<QObject*>());
        model->setColor(buttons->property("colors").value<QObject*>()->property(colour).value<QObject*>());
        list->appendButton(model);
    }
    // The list is handed over once both buttons are in it, before the caller shows the dialog.
    dialog->setButtonsList(list);
    return dialog;
}

TEST(UiScreenshot, MessageDialogs) {
    uitest::start();
    if (!hasDisplay()) GTEST_SKIP() << "needs a display (ui_screenshots_xvfb)";
    struct Case {
        int type;
        const char* name;
        const char* title;
        const char* image;
        const char* text;
        const char* link;
        const char* checkBox;
    };
    const Case cases[] = {
        {UiDialogWindow::Simple, "message_dialog_simple", "A new version is available", "Info",
         "Version 5.2 brings faster start-up and fixes for gamepads. The update takes about a minute.", "What's new",
         "Do not remind me again"},
        {UiDialogWindow::Tall, "message_dialog_tall", "Could not start the engine", "ErrorLarge",
         "The virtual machine stopped while starting. Restart the computer and try again.", "", ""},
    };
    for (const Case& c : cases) {
        // A capture per case ties a logged problem to the dialog that caused it.
        tvxtest::LogCapture log;
        std::unique_ptr<UiDialogWindow> dialog = requestDialog(c.type, c.title, c.image, c.text, c.link, c.checkBox);
        ASSERT_TRUE(dialog);
        dialog->setPosition(100, 100);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        // Exposure only says that the window system shows the window. The extra time lets pending
        // frames be drawn before the grab.
        QTest::qWait(200);
        compareWithReference(dialog->grabWindow(), QString::fromUtf8(c.name));
        // Compared with an empty list instead of asking empty(), so a failure prints the messages
        // themselves.
        EXPECT_EQ(uitest::problems(log), std::vector<std::string>{});
    }
}

TEST(UiScreenshot, SharedControlsInTheirStates) {
    uitest::start();
    if (!hasDisplay()) GTEST_SKIP() << "needs a display (ui_screenshots_xvfb)";
    tvxtest::LogCapture log;
    // This page is test material read from the source folder, not from the compiled resources.
    QQmlComponent component(uiGetQmlEngine(), QUrl::fromLocalFile(QStringLiteral(TVX_UI_TEST_DIR "/ControlsPage.qml")));
    std::unique_ptr<QObject> object(component.create(uiGetQmlEngine()->rootContext()));
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    ASSERT_NE(window, nullptr);
    window->setPosition(0, 0);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Finds an item by object name and returns its middle in window coordinates, which the QTest
    // mouse functions expect. A missing item is reported and gives (0, 0) instead of a null
    // access.
    auto centre = [&](const char* name) {
        auto* item = window->findChild<QQuickItem*>(name);
        EXPECT_NE(item, nullptr) << name;
        return item ? item->mapToScene({item->width() / 2, item->height() / 2}).toPoint() : QPoint();
    };
    QTest::mouseMove(window, centre("pressed"));
    // The button stays down until after the grab, so the picture holds this control in its pressed
    // state.
    QTest::mousePress(window, Qt::LeftButton, {}, centre("pressed"));
    QTest::qWait(50);
    QTest::qWait(800);
    compareWithReference(window->grabWindow(), QStringLiteral("shared_controls"));
    // Released before the log is checked, so problems raised by the release are caught too.
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre("pressed"));
    EXPECT_EQ(uitest::problems(log), std::vector<std::string>{});
}

// The player's settings window on four of its pages, filled from a configuration.
TEST(UiScreenshot, SettingsWindowPages) {
    uitest::start();
    if (!hasDisplay()) GTEST_SKIP() << "needs a display (ui_screenshots_xvfb)";
    BackendScene scene;
    // Capturing starts before the window is created, so warnings from loading the QML count as
    // well.
    tvxtest::LogCapture log;
    std::unique_ptr<QQuickWindow> window = shownSettingsWindow();
    ASSERT_TRUE(window);
    // Pairs a position in the window's section list with the name of its picture. One window
    // serves them all.
    for (auto [index, name] :
         {std::pair{0, "settings_performance"}, std::pair{2, "settings_graphics"}, std::pair{6, "settings_preferences"},
          std::pair{8, "settings_shortcuts"}, std::pair{9, "settings_user_data"}, std::pair{11, "settings_about"}}) {
        window->setProperty("pCurrentIndex", index);
        if (index == 6) {
            // Down to the media folder and its picker button at the page's end.
            QQuickItem* page = uitest::find(window.get(), QStringLiteral("preferencesSetting"));
            ASSERT_NE(page, nullptr);
            QQuickItem* flick = uitest::items(page, "QQuickFlickable").at(0);
            // The largest scroll offset is content height minus view height: content of 900 in a
            // view of 600 gives 300, which shows the last 600.
            flick->setProperty("contentY", flick->property("contentHeight").toReal() - flick->height());
        }
        QTest::qWait(300);
        compareWithReference(window->grabWindow(), QString::fromUtf8(name));
    }
    EXPECT_EQ(uitest::problems(log), std::vector<std::string>{});
    window->close();
}

// A tooltip window below its button, and a shortcut tooltip with its combinations.
TEST(UiScreenshot, ToolTips) {
    uitest::start();
    if (!hasDisplay()) GTEST_SKIP() << "needs a display (ui_screenshots_xvfb)";
    BackendScene scene;
    tvxtest::LogCapture log;
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(uitest::create(
        "import QtQuick\nimport UiToolTipControl 1.0\nimport UiShortcutToolTip 1.0\n"
        "Window { width: 300; height: 100; color: UiTheme.colors.primary90\n"
        " UiButton { objectName: \"plain\"; x: 100; y: 20; text: \"Save\"; pColor: UiTheme.buttons.colors.accent\n"
        "  UiToolTip.text: \"Writes the changes to the configuration\" }\n"
        " UiButton { objectName: \"shortcut\"; x: 100; y: 60; text: \"Volume\"; pColor: "
        "UiTheme.buttons.colors.outline\n"
        "  UiShortcutToolTip.text: \"Volume\"\n"
        "  UiShortcutToolTip.shortcutMap: [{ text: \"Louder\", value: \"increase_volume\" },\n"
        "                                 { text: \"Quieter\", value: \"decrease_volume\" }] } }\n")));
    ASSERT_TRUE(window);
    window->setPosition(100, 100);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Object name of the button, then the name of its reference picture.
    const std::pair<const char*, const char*> shots[] = {{"plain", "tooltip"}, {"shortcut", "tooltip_shortcut"}};
    for (const auto& [name, shot] : shots) {
        auto* item = window->findChild<QQuickItem*>(name);
        ASSERT_NE(item, nullptr);
        // The false forbids creating the attached object, so the result is the one the QML made,
        // or null if it made none. The type has to match the one the button uses.
        QObject* attached = std::string(name) == "plain" ? qmlAttachedPropertiesObject<UiToolTip>(item, false)
                                                         : qmlAttachedPropertiesObject<UiShortcutToolTip>(item, false);
        ASSERT_TRUE(QMetaObject::invokeMethod(attached, "setVisible", Q_ARG(bool, true)));
        // Showing is deferred, so the pending request is fired here instead of waiting for it.
        // This must happen before the tooltip window is asked for.
        ASSERT_TRUE(uiToolTipFirePending());
        QQuickWindow* tip = uiToolTipWindow();
        ASSERT_NE(tip, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tip));
        QTest::qWait(200);
        compareWithReference(tip->grabWindow(), QString::fromUtf8(shot));
        // Hidden again so that the next round starts without a tooltip on the screen.
        ASSERT_TRUE(QMetaObject::invokeMethod(attached, "setVisible", Q_ARG(bool, false)));
    }
    EXPECT_EQ(uitest::problems(log), std::vector<std::string>{});
    window.reset();
}

// The display page from the section list, with saved custom resolutions and a refused addition.
TEST(UiScreenshot, DisplayPageWithCustomResolutions) {
    uitest::start();
    if (!hasDisplay()) GTEST_SKIP() << "needs a display (ui_screenshots_xvfb)";
    BackendScene scene;
    // Stored before the window is created, so the page finds the four resolutions when it loads.
    confSetListString("tvx.custom_resolutions", "1000 x 500,1100 x 600,1200 x 700,1366 x 768");
    confCommit();
    tvxtest::LogCapture log;
    std::unique_ptr<QQuickWindow> window = shownSettingsWindow();
    ASSERT_TRUE(window);
    window->setProperty("pCurrentIndex", 1);
    QTest::qWait(300);
    auto* width = uitest::find(window.get(), "customWidth");
    auto* height = uitest::find(window.get(), "customHeight");
    ASSERT_TRUE(width && height);
    // 1100 x 600 is already the second entry of the stored list, which is what makes this addition
    // a duplicate.
    width->setProperty("text", "1100");
    height->setProperty("text", "600");
    auto* add = uitest::find(window.get(), "addCustomButton");
    ASSERT_NE(add, nullptr);
    // The click takes the path of a real user: the button's middle is mapped to window coordinates
    // and the event goes to whatever lies there.
    QTest::mouseClick(window.get(), Qt::LeftButton, {},
                      add->mapToScene({add->width() / 2, add->height() / 2}).toPoint());
    QTest::qWait(300);
    compareWithReference(window->grabWindow(), QStringLiteral("settings_display_custom"));
    EXPECT_EQ(uitest::problems(log), std::vector<std::string>{});
    window->close();
}

}  // namespace
