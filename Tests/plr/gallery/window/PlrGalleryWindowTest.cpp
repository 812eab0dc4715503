// The real gallery window (Source/res/PlrMediaGalleryWindow.qml) over a real
// backend: the header's count, the page of twelve and "Load more", the
// fallback thumbnail, Play and Delete from an item's menu, a rename and its
// error message. Screenshots of the grid and of a rename error are kept in the
// build folder (under Xvfb as well as offscreen).
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <memory>
#include <string>

#include "../GallerySupport.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrMedia.h"
#include "plr/PlrMediaGallery.h"
#include "plr/PlrRecord.h"
#include "ui/Ui.h"
#include "utl/Utl.h"

namespace {

using gallerytest::RecordingHost;

// Pumps the event loop 30 times with a 10 ms sleep after each pass, so at least 300 ms go by.
// Timers and deferred QML work that need real time to elapse therefore get a chance to run before
// a test looks at the window.
void settle() {
    for (int i = 0; i < 30; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

// A thumbnail as the recorder would write it: a frame of one colour with a label.
void thumbnail(const QString& path, QColor colour, const QString& label) {
    // The size is 16:9, and the label is centred in the whole image.
    QImage image(320, 180, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(40);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, label);
    // The painter has to let go of the image before it is saved.
    painter.end();
    image.save(path, "JPG");
}

// Fixture that gives each test an empty recordings folder, a fresh backend published to QML as
// mediaBackend, and a host that records what it is asked to open. A test calls addRecordings()
// first if it needs items, then open(); the other helpers read window_ and so need open() to have
// succeeded.
class GalleryWindow : public testing::Test {
protected:
    // Runs once for the suite. HOME is redirected into the test root before uitest::start() and
    // useDataDir(), so that nothing they look up through it lands in the real home folder.
    static void SetUpTestSuite() {
        const std::string home = tvxtest::testRoot() + "/home";
        std::filesystem::create_directories(home);
        setenv("HOME", home.c_str(), 1);
        uitest::start();
        gallerytest::useDataDir();
    }
    void SetUp() override {
        settings_ = std::make_unique<uitest::SettingsConf>();
        g_plr->instanceName = "Pie64";
        plrRecordSetMediaFolders("Pie64");
        // Read only after plrRecordSetMediaFolders() has run for this instance; the folder is then
        // emptied so files from an earlier test are not counted.
        recordings_ = QString::fromStdString(plrMediaGlobal().recordingsFolder);
        QDir(recordings_).removeRecursively();
        QDir().mkpath(recordings_);
        // The installed fallback picture.
        QDir().mkpath(QString::fromStdString(utlGetClientAssetsDir()));
        // QFile::copy() refuses to overwrite, so a picture left by an earlier test is removed
        // first.
        QFile::remove(QString::fromStdString(utlGetClientAssetsDir()) + "VideoThumbnail.png");
        QFile::copy(QStringLiteral(TVX_SOURCE_DIR "/res/ClientAssets/VideoThumbnail.png"),
                    QString::fromStdString(utlGetClientAssetsDir()) + "VideoThumbnail.png");
        backend_ = std::make_unique<MediaGalleryBackend>();
        // A plain pointer: backend_ keeps ownership, and TearDown() clears this before the backend
        // is destroyed.
        g_plr->mediaGallery = backend_.get();
        host_ = std::make_shared<RecordingHost>();
        backend_->setHost(host_);
        backend_->wireModels();
        plrMediaGlobal().openingTab = 1;
        // Must be set before open(), because the QML is created in the root context and finds the
        // backend there by name.
        uiSetContextProperty(QStringLiteral("mediaBackend"), backend_.get());
    }
    // The order matters: the window goes first, since its bindings use the backend, then both
    // outside references to the backend are cleared, and only then is it destroyed.
    void TearDown() override {
        window_.reset();
        uiSetContextProperty(QStringLiteral("mediaBackend"), nullptr);
        g_plr->mediaGallery = nullptr;
        backend_.reset();
        settings_.reset();
    }
    // n recordings, the newest last; every third has no thumbnail.
    void addRecordings(int n) {
        const QColor colours[] = {QColor("#3B6EA8"), QColor("#A8553B"), QColor("#4E8A3E"), QColor("#7A4EA0")};
        for (int i = 0; i < n; ++i) {
            // The index becomes the two-digit minute: i = 12 gives Recording-2024-05-01-101200.
            // Keep n at 60 or below, as QTime(10, i) is invalid beyond minute 59.
            const QString name = QStringLiteral("Recording-2024-05-01-10%1").arg(i, 2, 10, QChar('0')) + "00";
            const QString path = recordings_ + '/' + name + ".mp4";
            tvxtest::writeFile(path.toStdString(), "video");
            // Indexes 2, 5, 8 and so on are skipped. The picture is written before addMediaItem(),
            // so it is already on disk when the item is added.
            if (i % 3 != 2) thumbnail(recordings_ + '/' + name + ".jpg", colours[i % 4], QString::number(i + 1));
            backend_->addMediaItem(path.toStdString(), false);
            // Relies on the item just added being at the front of the model. The fixed times, one
            // minute apart, make the order independent of how fast the files were written.
            backend_->model()->itemAt(0)->createdAt = QDateTime(QDate(2024, 5, 1), QTime(10, i));
        }
    }
    // Loads the QML from the source tree. The fixture owns the window and the caller only borrows
    // the pointer; null is returned if creation fails or the root object is not a window.
    QQuickWindow* open() {
        QQmlComponent component(uiGetQmlEngine(),
                                QUrl::fromLocalFile(QStringLiteral(TVX_SOURCE_DIR "/res/PlrMediaGalleryWindow.qml")));
        QObject* object = component.create(uiGetQmlEngine()->rootContext());
        EXPECT_NE(object, nullptr) << component.errorString().toStdString();
        window_.reset(qobject_cast<QQuickWindow*>(object));
        if (!window_) return nullptr;
        window_->show();
        settle();
        return window_.get();
    }
    // Builds a new list on each call, keeping only visible items. Tests call it again after an
    // action instead of holding on to old pointers, because the grid may have replaced its items.
    std::vector<QQuickItem*> cells() {
        std::vector<QQuickItem*> out;
        for (QQuickItem* item : uitest::items(window_->contentItem(), "QQuickItem"))
            if (item->objectName().startsWith("galleryItem") && item->isVisible()) out.push_back(item);
        return out;
    }
    QString header() { return uitest::find(window_.get(), "headerText")->property("text").toString(); }
    void save(const char* name) {
        // Lets pending changes reach the scene before the frame is grabbed.
        settle();
        window_->grabWindow().save(QStringLiteral(TVX_SCREENSHOT_DIR "/%1.png").arg(QLatin1String(name)));
    }
    // Triggers the menu entry of the item (the menu's items are built with it).
    void menu(QQuickItem* cell, const char* entry) {
        // Searches QObject children and emits the entry's signal directly, so the menu need not be
        // open on screen. A failed assertion here leaves only this helper; the calling test
        // carries on.
        for (QObject* o : cell->findChildren<QObject*>())
            if (o->objectName() == QLatin1String(entry)) {
                ASSERT_TRUE(QMetaObject::invokeMethod(o, "triggered"));
                settle();
                return;
            }
        FAIL() << "no menu entry " << entry;
    }

    std::unique_ptr<uitest::SettingsConf> settings_;
    QString recordings_;
    std::unique_ptr<MediaGalleryBackend> backend_;
    std::shared_ptr<RecordingHost> host_;
    std::unique_ptr<QQuickWindow> window_;
};

TEST_F(GalleryWindow, TheGridShowsAPageOfTheNewestWithTheCountAndLoadMore) {
    addRecordings(13);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window_->objectName(), "mediaGalleryWindow");
    EXPECT_EQ(window_->width(), 640);
    EXPECT_EQ(window_->height(), 480);
    EXPECT_EQ(header(), "13 Recordings");
    ASSERT_EQ(cells().size(), 12u);
    EXPECT_EQ(cells().front()->property("name").toString(), "Recording-2024-05-01-101200") << "newest first";
    QQuickItem* more = uitest::find(window_.get(), "loadMoreButton");
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(more->isVisible());
    // The item without a picture shows the installed one.
    bool fallback = false;
    // With 13 items the first page holds indexes 12 down to 1, which includes 2, 5, 8 and 11, the
    // ones without a picture.
    for (QQuickItem* cell : cells())
        fallback = fallback || cell->property("thumbnail").toString().endsWith("Client/Assets/VideoThumbnail.png");
    EXPECT_TRUE(fallback);
    save("gallery_grid");
    QMetaObject::invokeMethod(more, "clicked");
    settle();
    // The one remaining recording joins the twelve already shown, and with nothing left to load
    // the button hides.
    EXPECT_EQ(cells().size(), 13u);
    EXPECT_FALSE(more->isVisible());
}

TEST_F(GalleryWindow, PlayAndDeleteActOnTheFileAndTheGrid) {
    addRecordings(3);
    ASSERT_NE(open(), nullptr);
    QQuickItem* newest = cells().front();
    // Kept as a copy, since the item may be gone once the file is deleted.
    const QString path = newest->property("filePath").toString();
    menu(newest, "playItem");
    ASSERT_EQ(host_->opened.size(), 1u);
    EXPECT_EQ(host_->opened[0], QUrl::fromLocalFile(path));
    menu(cells().front(), "deleteItem");
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(cells().size(), 2u);
    EXPECT_EQ(header(), "2 Recordings");
}

TEST_F(GalleryWindow, ARenameErrorIsShownAndAGoodNameRenamesTheFile) {
    addRecordings(2);
    ASSERT_NE(open(), nullptr);
    QQuickItem* cell = cells().front();
    const QString path = cell->property("filePath").toString();
    menu(cell, "renameItem");
    QQuickItem* field = uitest::find(cell, "nameField");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->isVisible());
    // A reserved device name on Windows, so the rename must be refused and the file left alone.
    field->setProperty("text", "con");
    QMetaObject::invokeMethod(field, "accepted");
    settle();
    QQuickItem* message = uitest::find(window_.get(), "renameMessage");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->property("text").toString(), "Video name cannot be a reserved file name");
    EXPECT_TRUE(QFile::exists(path));
    save("gallery_rename_error");

    menu(cells().front(), "renameItem");
    field = uitest::find(cells().front(), "nameField");
    // The surrounding blanks and the newline are expected to be trimmed, while the .mp4 extension
    // is kept.
    field->setProperty("text", "  Best run\n");
    QMetaObject::invokeMethod(field, "accepted");
    settle();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QFile::exists(recordings_ + "/Best run.mp4"));
    EXPECT_EQ(cells().front()->property("name").toString(), "Best run");
}

TEST_F(GalleryWindow, TheStatusBarShowsWhatTheBackendSays) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(header(), "0 Recordings");
    // Functions declared in QML with untyped parameters take QVariant, so each argument has to be
    // wrapped as one for the call to match.
    ASSERT_TRUE(QMetaObject::invokeMethod(window_.get(), "fSetStatusText", Q_ARG(QVariant, "Uploading"),
                                          Q_ARG(QVariant, "Loader_bright"), Q_ARG(QVariant, true),
                                          Q_ARG(QVariant, false)));
    settle();
    EXPECT_EQ(uitest::find(window_.get(), "statusText")->property("text").toString(), "Uploading");
    // SetUp() opens on tab 1, so this is a real switch: the backend's index follows, the
    // screenshots panel appears and the earlier status text is cleared.
    QMetaObject::invokeMethod(window_.get(), "fSelectTab", Q_ARG(QVariant, 2));
    settle();
    EXPECT_EQ(backend_->pSelectedTabIndex(), 2);
    EXPECT_TRUE(uitest::find(window_.get(), "screenshotsPanel")->isVisible());
    EXPECT_EQ(uitest::find(window_.get(), "statusText")->property("text").toString(), "");
}

}  // namespace
