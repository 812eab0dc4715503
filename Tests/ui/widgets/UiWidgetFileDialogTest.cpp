// The pickers of the QML windows where the platform offers no native dialog (the plain X11 and
// offscreen themes): Qt's own file dialog, in the widgets application the player runs, driven by keys
// as a user types a path.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>
#include <thread>

#include "TestSupport.h"
#include "ui/Ui.h"
#include "ui/UiFolderDialog.h"

namespace {

class UiWidgetFileDialog : public testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char* argv[] = {program_invocation_short_name, nullptr};
        if (QCoreApplication::instance() != nullptr) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
        uiSetQtRenderer("Auto");
        uiInit();
    }

    void SetUp() override {
        ASSERT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
        tvxtest::writeFile(dir_.file("night.cfg"), "{}");
        tvxtest::writeFile(dir_.file("nightly.cfg"), "{}");
        QQmlComponent component(uiGetQmlEngine());
        component.setData(
            "import QtQuick\nimport UiFolderDialog 1.0\n"
            "Window { property alias dialog: d; UiFileDialog { id: d; title: \"Pick\" } }\n",
            QUrl(QStringLiteral("qrc:/widgets-test.qml")));
        window_.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window_) << component.errorString().toStdString();
        dialog_ = window_->property("dialog").value<UiFileDialog*>();
        ASSERT_NE(dialog_, nullptr);
        dialog_->setNameFilters({QStringLiteral("Cfg files (*.cfg)")});
        dialog_->setCurrentFolder(QUrl::fromLocalFile(QString::fromStdString(dir_.path())));
    }
    void TearDown() override {
        dialog_->close();
        window_.reset();
        QCoreApplication::processEvents();
    }

    static QFileDialog* shown() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d != nullptr && d->isVisible()) return d;
        return nullptr;
    }
    // Types into the file-name field as a user does, then Return.
    static void typeAndEnter(QFileDialog* d, const QString& text) {
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    template <typename F>
    static bool waitFor(F&& done, std::chrono::milliseconds bound = std::chrono::seconds(20)) {
        const auto end = std::chrono::steady_clock::now() + bound;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
    static QWidget* visibleCompletion() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<QAbstractItemView*>(w) != nullptr) return w;
        return nullptr;
    }

    tvxtest::TempDir dir_;
    std::unique_ptr<QQuickWindow> window_;
    UiFileDialog* dialog_ = nullptr;
};

// A save proposes its name and takes a file that does not exist yet (the open dialog refused it).
TEST_F(UiWidgetFileDialog, ASaveProposesItsNameAndTakesANewFile) {
    dialog_->setSaveMode(true);
    dialog_->setProposedName(QStringLiteral("com.tarvix.launcher.cfg"));
    QSignalSpy accepted(dialog_, &UiFolderDialogBase::accepted);
    dialog_->open();
    QFileDialog* d = shown();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(d->fileMode(), QFileDialog::AnyFile);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Pick"));
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
              QStringLiteral("com.tarvix.launcher.cfg"));
    const QString target = QString::fromStdString(dir_.file("exported.cfg"));
    typeAndEnter(d, target);
    ASSERT_TRUE(waitFor([&] { return accepted.count() == 1; })) << "a new file is accepted";
    EXPECT_EQ(dialog_->selectedFile(), QUrl::fromLocalFile(target));
    EXPECT_FALSE(d->isVisible());
}

// Open one file or several; a second opening is an open dialog again after a save.
TEST_F(UiWidgetFileDialog, OpenModesPickExistingFiles) {
    QSignalSpy accepted(dialog_, &UiFolderDialogBase::accepted);
    dialog_->open();
    QFileDialog* d = shown();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
    typeAndEnter(d, QString::fromStdString(dir_.file("night.cfg")));
    ASSERT_TRUE(waitFor([&] { return accepted.count() == 1; }));
    EXPECT_EQ(dialog_->selectedFile(), QUrl::fromLocalFile(QString::fromStdString(dir_.file("night.cfg"))));

    dialog_->setMultiple(true);
    dialog_->open();
    d = shown();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFiles);
    typeAndEnter(d, QStringLiteral("\"night.cfg\" \"nightly.cfg\""));
    ASSERT_TRUE(waitFor([&] { return accepted.count() == 2; }));
    EXPECT_EQ(dialog_->selectedFiles().size(), 2);
}

// A path typed and entered at once leaves no completion list behind the closed dialog: the list is
// a pop-up, and a pop-up left open takes the next click meant for the window below.
TEST_F(UiWidgetFileDialog, NoCompletionListOutlivesTheDialog) {
    QSignalSpy accepted(dialog_, &UiFolderDialogBase::accepted);
    for (int round = 0; round < 3; ++round) {
        dialog_->open();
        QFileDialog* d = shown();
        ASSERT_NE(d, nullptr);
        typeAndEnter(d, QString::fromStdString(dir_.file("night.cfg")));
        ASSERT_TRUE(waitFor([&] { return accepted.count() == round + 1; }));
        // The folder's listing arrives from a thread of its own, later.
        waitFor([] { return visibleCompletion() != nullptr; }, std::chrono::milliseconds(1500));
        EXPECT_EQ(visibleCompletion(), nullptr) << "round " << round;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "round " << round;
    }
}

}  // namespace
