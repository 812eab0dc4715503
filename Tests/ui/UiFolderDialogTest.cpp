// The folder dialog from QML through a scripted native picker: what it is told, and its accepted and
// rejected roads.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "UiTestSupport.h"
#include "ui/UiFolderDialog.h"

namespace {

// The native picker as a test drives it: it records its calls and answers as scripted.
class ScriptedPicker : public QPlatformFileDialogHelper {
public:
    // The answer of show(); false plays a platform picker that refuses to open.
    bool showAnswer = true;
    int shows = 0;
    int hides = 0;
    QWindow* shownParent = nullptr;
    QUrl directoryUrl;
    // What selectedFiles() reports. A test fills it before it emits accept(), because the dialog
    // reads it while handling that signal.
    QList<QUrl> selected;

    // The base class requires this and the other empty overrides; the tests do not look at them.
    void exec() override {}
    // Counts the call and notes the parent whatever the answer is, so a refused show is recorded
    // too.
    bool show(Qt::WindowFlags, Qt::WindowModality, QWindow* parent) override {
        ++shows;
        shownParent = parent;
        return showAnswer;
    }
    void hide() override { ++hides; }
    bool defaultNameFilterDisables() const override { return false; }
    void setDirectory(const QUrl& directory) override { directoryUrl = directory; }
    QUrl directory() const override { return directoryUrl; }
    void selectFile(const QUrl& file) override { selected = {file}; }
    QList<QUrl> selectedFiles() const override { return selected; }
    void setFilter() override {}
    void selectNameFilter(const QString&) override {}
    QString selectedNameFilter() const override { return {}; }
};

// Each test gets a window with a dialog inside it and a factory that supplies the scripted picker.
// The picker comes into being when the dialog first opens, so picker_ is null until then.
class UiFolderDialogTest : public testing::Test {
protected:
    void SetUp() override {
        uitest::start();
        uiSetNativeDialogFactory([this](int type) -> QPlatformDialogHelper* {
            // Counted before the type is looked at, so created_ counts requests, including those
            // answered with null.
            ++created_;
            if (type != 0) return nullptr;
            picker_ = new ScriptedPicker();
            // Copied once, when the picker is made: a test that wants a refusal must set
            // showAnswer_ before its first open().
            picker_->showAnswer = showAnswer_;
            return picker_;
        });
        // The dialog sits in an Item, not directly in the window, so it has to find its parent
        // window through that item. If the QML fails to load, the cast gives null and the
        // assertion below stops the test.
        window_.reset(qobject_cast<QQuickWindow*>(uitest::create(
            "import QtQuick\nimport UiFolderDialog 1.0\n"
            "Window { property alias dialog: d; Item { UiFolderDialog { id: d; title: \"Media folder\" } } }\n")));
        ASSERT_TRUE(window_);
        dialog_ = window_->property("dialog").value<UiFolderDialog*>();
        ASSERT_NE(dialog_, nullptr);
    }
    // The factory captures this fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override { uiSetNativeDialogFactory({}); }

    std::unique_ptr<QQuickWindow> window_;
    // Belongs to the QML tree under window_ and must not be deleted here.
    UiFolderDialog* dialog_ = nullptr;
    // Handed over to the code that called the factory; the fixture keeps the pointer just to
    // script and inspect the picker.
    ScriptedPicker* picker_ = nullptr;
    int created_ = 0;
    bool showAnswer_ = true;
};

TEST_F(UiFolderDialogTest, AcceptedTakesTheSelectedFolder) {
    EXPECT_EQ(dialog_->parentWindow(), window_.get()) << "the window of the item above it";
    const QUrl start = QUrl::fromLocalFile(QStringLiteral("/home/user/Pictures"));
    dialog_->setFolder(start);
    EXPECT_EQ(dialog_->currentFolder(), start) << "before the picker exists: the initial directory";
    QSignalSpy visible(dialog_, &UiFolderDialogBase::visibleChanged);
    QSignalSpy accepted(dialog_, &UiFolderDialogBase::accepted);
    // Created after setFolder(start), so the one change counted below is the one made by
    // accepting.
    QSignalSpy folder(dialog_, &UiFolderDialog::folderChanged);
    dialog_->open();
    dialog_->open();
    ASSERT_NE(picker_, nullptr);
    EXPECT_EQ(created_, 1);
    EXPECT_EQ(picker_->shows, 1) << "a second open while shown does nothing";
    EXPECT_EQ(picker_->shownParent, window_.get());
    // The title set in QML and the folder set from C++ must both have reached the picker's options
    // by the time it is shown.
    EXPECT_EQ(picker_->options()->windowTitle(), QStringLiteral("Media folder"));
    EXPECT_EQ(picker_->options()->fileMode(), QFileDialogOptions::Directory);
    EXPECT_EQ(picker_->options()->initialDirectory(), start);
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(visible.count(), 1);

    const QUrl chosen = QUrl::fromLocalFile(QStringLiteral("/media/games"));
    picker_->selected = {chosen};
    // accept() is a signal of the platform helper; emitting it plays the user confirming the
    // choice.
    emit picker_->accept();
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(picker_->hides, 1);
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(dialog_->result(), 1);
    EXPECT_EQ(dialog_->folder(), chosen);
    EXPECT_EQ(folder.count(), 1);
    // The choice also goes back to the picker as its directory, not just into the dialog's folder.
    EXPECT_EQ(picker_->directoryUrl, chosen);
}

TEST_F(UiFolderDialogTest, RejectedAndOtherResults) {
    QSignalSpy accepted(dialog_, &UiFolderDialogBase::accepted);
    QSignalSpy rejected(dialog_, &UiFolderDialogBase::rejected);
    QSignalSpy result(dialog_, &UiFolderDialogBase::resultChanged);
    dialog_->open();
    ASSERT_NE(picker_, nullptr);
    emit picker_->reject();
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_EQ(result.count(), 0) << "0 was the result already";
    dialog_->open();
    EXPECT_EQ(created_, 1) << "the picker is kept";
    // A result that is neither 0 nor 1 closes the dialog and changes the result, but emits neither
    // accepted nor rejected: the count of 1 below is still from the first round.
    dialog_->done(2);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(dialog_->result(), 2);
    EXPECT_EQ(result.count(), 1);
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_EQ(rejected.count(), 1);
}

TEST_F(UiFolderDialogTest, AcceptingWithNothingSelectedKeepsTheInitialDirectory) {
    const QUrl start = QUrl::fromLocalFile(QStringLiteral("/srv/media"));
    dialog_->setFolder(start);
    // Watches from after the first setFolder(), so neither the equal write nor the empty accept
    // may add a signal.
    QSignalSpy folder(dialog_, &UiFolderDialog::folderChanged);
    dialog_->setFolder(start);
    EXPECT_EQ(folder.count(), 0) << "an equal folder is no change";
    dialog_->open();
    // The picker's selection was never filled, so accepting has no folder to offer and the initial
    // one must survive.
    emit picker_->accept();
    EXPECT_EQ(dialog_->folder(), start);
    EXPECT_EQ(dialog_->currentFolder(), start);
    EXPECT_EQ(folder.count(), 0);
}

TEST_F(UiFolderDialogTest, WithoutANativePickerNothingOpens) {
    QSignalSpy visible(dialog_, &UiFolderDialogBase::visibleChanged);
    // With this option the factory is not even asked, which created_ staying at 0 shows.
    dialog_->setOptions(QFileDialogOptions::DontUseNativeDialog);
    dialog_->open();
    EXPECT_EQ(created_, 0);
    EXPECT_FALSE(dialog_->isVisible());
    // Takes the option away again; otherwise the next open() would stop before reaching the
    // factory and the refusal could not be tested.
    dialog_->resetOptions();

    // A picker that refuses to show leaves the dialog closed, silently.
    showAnswer_ = false;
    dialog_->open();
    EXPECT_EQ(created_, 1);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(visible.count(), 0);
    // Closing a dialog that never became visible must not reach the picker, so hides stays 0.
    dialog_->close();
    EXPECT_EQ(picker_->hides, 0);
}

// The preferences page chooses the media folder through the dialog and records it as a pending change.
TEST_F(UiFolderDialogTest, ThePreferencesPageTakesTheChosenMediaFolder) {
    // Declared before the page, like the backend below, so both exist while it loads its values
    // and outlive it.
    uitest::SettingsConf conf;
    UiBackend backend;
    uiSetContextProperty(QStringLiteral("uiBackend"), &backend);
    tvxtest::LogCapture log;
    QQmlComponent component(uiGetQmlEngine(), QUrl(QStringLiteral("qrc:/PlrPreferencesSetting.qml")));
    std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem*>(component.create(uiGetQmlEngine()->rootContext())));
    ASSERT_TRUE(page) << component.errorString().toStdString();
    page->setParentItem(window_->contentItem());
    QMetaObject::invokeMethod(page.get(), "fLoad");
    QQuickItem* change = uitest::find(page.get(), QStringLiteral("mediaFolderChange"));
    ASSERT_NE(change, nullptr);
    // The signal is sent directly, so the test depends neither on where the button lies nor on the
    // window being shown.
    QMetaObject::invokeMethod(change, "clicked");
    ASSERT_NE(picker_, nullptr);
    EXPECT_EQ(picker_->shows, 1);
    // The space in the name shows that the URL is turned into a plain local path: the field must
    // read "My Games", not "My%20Games".
    picker_->selected = {QUrl::fromLocalFile(QStringLiteral("/media/My Games"))};
    emit picker_->accept();
    EXPECT_EQ(picker_->hides, 1);
    EXPECT_EQ(uitest::find(page.get(), QStringLiteral("mediaFolderField"))->property("text").toString(),
              QStringLiteral("/media/My Games"));
    EXPECT_TRUE(confIsPropModified("tvx.media_folder"));
    // The pending value is what readers of the configuration already get, while the file still
    // lacks it.
    EXPECT_EQ(confGetString("tvx.media_folder"), "/media/My Games");
    EXPECT_FALSE(conf.has("tvx.media_folder=\"/media/My Games\"")) << "written only when the page is saved";
    EXPECT_EQ(uitest::problems(log), std::vector<std::string>{});
    // The page goes before the context property is cleared and while the window and the backend it
    // uses still exist.
    page.reset();
    uiSetContextProperty(QStringLiteral("uiBackend"), nullptr);
}

}  // namespace
