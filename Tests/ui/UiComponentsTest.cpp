// Every shared component and registered type instantiates without a QML warning; the controls take
// their sizes and timings from the theme.
#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QQuickWindow>
#include <QTimer>

#include "UiTestSupport.h"

namespace {

TEST(UiComponents, EverySharedComponentInstantiatesWithoutWarnings) {
    uitest::start();
    const QStringList files = QDir(QStringLiteral(":/")).entryList({QStringLiteral("Ui*.qml")}, QDir::Files);
    ASSERT_GE(files.size(), 30);
    // The settings pages read the configuration through the backend as they load.
    uitest::SettingsConf conf;
    UiBackend backend;
    uiSetContextProperty(QStringLiteral("uiBackend"), &backend);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        tvxtest::LogCapture log;
        QQmlComponent component(uiGetQmlEngine(), QUrl(QStringLiteral("qrc:/") + file));
        // The inner dialog needs the window whose properties it shows.
        UiDialogWindow shown;
        QVariantMap initial;
        if (file == "UiDialog.qml") initial.insert(QStringLiteral("pWindow"), QVariant::fromValue(&shown));
        std::unique_ptr<QObject> object(
            component.createWithInitialProperties(initial, uiGetQmlEngine()->rootContext()));
        ASSERT_TRUE(object) << file.toStdString() << ": " << component.errorString().toStdString();
        if (auto* window = qobject_cast<QQuickWindow*>(object.get())) {
            window->show();
            QCoreApplication::processEvents();
            window->hide();
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(uitest::problems(log), std::vector<std::string>{}) << file.toStdString();
    }
    uiSetContextProperty(QStringLiteral("uiBackend"), nullptr);
}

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
    auto* dialog = object->property("dialog").value<UiDialogWindow*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->dialogType(), 4);
    ASSERT_EQ(dialog->buttonsList()->list().size(), 2);
    EXPECT_EQ(dialog->buttonsList()->list()[1]->text(), "B");
    EXPECT_EQ(uitest::problems(log), std::vector<std::string>{});
}

TEST(UiComponents, ButtonTakesItsSizeFromTheTheme) {
    uitest::start();
    struct Case {
        const char* size;
        int height;
        int pixels;
    };
    for (const Case& c : {Case{"small", 23, 11}, Case{"medium", 32, 15}, Case{"extraLarge", 48, 20}}) {
        std::unique_ptr<QObject> object(uitest::create(
            QStringLiteral("import QtQuick\nUiButton { text: 'Install'; pSize: UiTheme.buttons.sizes.%1 }")
                .arg(QLatin1String(c.size))
                .toUtf8()));
        ASSERT_TRUE(object);
        auto* button = qobject_cast<QQuickItem*>(object.get());
        EXPECT_EQ(button->height(), c.height) << c.size;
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

TEST(UiComponents, ToastStaysAtLeastTwiceTheFadeTime) {
    uitest::start();
    std::unique_ptr<QObject> toast(uitest::create("import QtQuick\nUiToast {}"));
    ASSERT_TRUE(toast);
    struct Case {
        QVariant duration;
        int shown;
    };
    for (const Case& c : {Case{100, 600}, Case{5000, 5000}, Case{QVariant(), 3000}}) {
        QMetaObject::invokeMethod(toast.get(), "fShow", Q_ARG(QVariant, "Saved"), Q_ARG(QVariant, c.duration));
        EXPECT_EQ(toast->property("pShownTime").toInt(), c.shown);
        EXPECT_TRUE(toast->property("visible").toBool());
    }
}

}  // namespace
