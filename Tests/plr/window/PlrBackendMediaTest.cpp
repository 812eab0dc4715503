// The backend's media and storage operations on temporary folders: the media
// folder and screenshots, what the file manager is asked to show, the folder
// checks, the translation reply, and the disk-format check's space computation,
// free-space test, tool start and onboarding marker.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "DiskTools.h"
#include "InstallDir.h"
#include "LogCapture.h"
#include "PlrGuardedState.h"
#include "PlrQmlClick.h"
#include "PlrQmlSupport.h"
#include "PlrSettingsSupport.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "plr/PlrBackend.h"
#include "ui/Ui.h"
#include "ui/UiNative.h"
#include "utl/UtlDirs.h"

namespace fs = std::filesystem;

namespace {
// What the gallery's tab query answers: 1 for the recordings and 0 for the moments, as the gallery
// test uses them. SetUp puts it back to 1.
int g_selectedTab = 1;
// How the translation service answers.
enum class Translation { Mirrored, NotSent, NeverAnswered };
// SetUp does not touch this, so a test that changes it has to set Mirrored again before it ends,
// or the next test inherits its way of answering.
std::atomic<Translation> g_translation{Translation::Mirrored};
}  // namespace

int plrMediaGallerySelectedTab() { return g_selectedTab; }
// The translation service: answers with the picture it got, mirrored, from another thread.
int cldTranslateImage(const QByteArray& jpeg, CldResponseCallback reply) {
    const QImage picture = QImage::fromData(jpeg, "JPG");
    // Recorded before the way of answering is looked at, so a request that ends as NotSent is
    // counted too.
    plrfake::record("translate(" + std::to_string(picture.width()) + "x" + std::to_string(picture.height()) + ")");
    // The two silent ways differ in the result: -1 tells the caller at once that nothing was sent,
    // while 0 promises an answer that does not come, which leaves the caller to its own timeout.
    if (g_translation == Translation::NotSent) return -1;
    if (g_translation == Translation::NeverAnswered) return 0;
    // The thread is detached and may outlive this call, so the picture and the callback are
    // captured by value; a reference would dangle once the function returns.
    std::thread([picture, reply] {
        QByteArray body;
        QBuffer buffer(&body);
        buffer.open(QIODevice::WriteOnly);
        // Flipped left to right only, so the answer keeps the size of the picture that was sent.
        picture.mirrored(true, false).save(&buffer, "JPG");
        reply(0, body);
    }).detach();
    return 0;
}
// Fields are joined with bars and empty ones keep theirs, which is why a call without the last two
// arguments ends in "||)".
int cldSendMomentsStats(const std::string& e, const std::string& p, const std::string& a1, const std::string& a2) {
    plrfake::record("moments(" + e + "|" + p + "|" + a1 + "|" + a2 + ")");
    return 0;
}

namespace {

using Calls = std::vector<std::string>;

class PlrBackendMediaTest : public ::testing::Test {
protected:
    // Both suites use this, as the disk tests derive from this class and gtest runs the inherited
    // function for their suite again; each step therefore has to bear being repeated.
    static void SetUpTestSuite() {
        // The product's folders before anything reads them.
        disktest::dataDir();
        testInstallDir();
        plrtest::startWindow();
    }
    // Pending settings of an earlier test are dropped, and the folder opener is replaced by one
    // that only records. "select(" stands for a file to highlight and "show(" for a folder to
    // open, so no test starts a real file manager.
    void SetUp() override {
        plrfake::reset();
        confDiscard();
        plrtest::setForegroundPackage("com.example.game");
        g_selectedTab = 1;
        plrSetFolderOpener([](const QString& path, bool select) {
            plrfake::record(std::string(select ? "select(" : "show(") + path.toStdString() + ")");
        });
    }
    // The opener and the foreground package live outside the fixture, so they are put back here
    // rather than left for the next test.
    void TearDown() override {
        plrSetFolderOpener(nullptr);
        plrtest::setForegroundPackage("");
        confDiscard();
    }
    // Symbolic links are resolved, so the expected paths match the resolved ones even if the data
    // folder is reached through a link. The weak form also accepts a path whose last parts do not
    // exist.
    static std::string data() { return fs::weakly_canonical(utlDataDir()).string(); }
    // Made anew for each test and distinct from g_plr->plrBackend. Tests that drive QML point the
    // plrBackend context property at this object and must point it back before the fixture is
    // destroyed.
    PlrBackend backend_;
};

// ---- Media folder and screenshots ----

TEST_F(PlrBackendMediaTest, TheMediaFolderIsTheSettingOrPicturesTarvixAndOnlyAnEmptyScreenshotFolderIsStored) {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString fallback = pictures + QStringLiteral("/Tarvix");
    EXPECT_EQ(backend_.getMediaFolder(), fallback);
    // openMediaFolder("") falls back without writing the configuration.
    backend_.openMediaFolder(QString());
    EXPECT_FALSE(confIsPropModified("tvx.media_folder"));
    EXPECT_EQ(plrfake::calls(), Calls{"show(" + fallback.toStdString() + ")"});

    tvxtest::TempDir dir;
    const std::string shots = dir.file("Shots");
    // Set but not committed, so the confDiscard() further down is enough to bring back the empty
    // setting.
    ASSERT_EQ(confSetString("tvx.media_folder", shots), 0);
    EXPECT_EQ(backend_.getMediaFolder().toStdString(), shots);
    plrfake::clear();
    // A relative name is joined to the media folder and then cleaned: "a/../b.png" becomes
    // Shots/b.png. Neither "a" nor the file has to exist.
    backend_.openMediaFolder(QStringLiteral("a/../b.png"));
    EXPECT_TRUE(fs::is_directory(shots)) << "made when missing";
    EXPECT_EQ(plrfake::calls(), Calls{"select(" + shots + "/b.png)"});
    // A folder whose parent is missing is not made; the file manager is asked all the same.
    ASSERT_EQ(confSetString("tvx.media_folder", dir.file("no/such")), 0);
    plrfake::clear();
    backend_.openMediaFolder(QString());
    // Checking "no" rather than "no/such" shows that not even the first missing level was made.
    EXPECT_FALSE(fs::exists(dir.file("no")));
    EXPECT_EQ(plrfake::calls(), Calls{"show(" + dir.file("no/such") + ")"});
    confDiscard();

    // A screenshot into a chosen folder stores nothing; one into "" stores the default and commits.
    plrfake::clear();
    backend_.takeScreenshot(QString::fromStdString(dir.file("E")));
    EXPECT_TRUE(fs::is_directory(dir.file("E")));
    EXPECT_FALSE(confIsPropModified("tvx.media_folder"));
    EXPECT_EQ(confGetString("tvx.media_folder"), "");
    backend_.takeScreenshot(QString());
    EXPECT_EQ(confGetString("tvx.media_folder"), fallback.toStdString());
    // Value present and not marked as modified: together they show that the default was committed,
    // not merely set.
    EXPECT_FALSE(confIsPropModified("tvx.media_folder")) << "committed";
    EXPECT_EQ(plrfake::calls(), (Calls{"gcallTakeScreenshot()", "gcallTakeScreenshot()"}));
    // The committed default would survive the confDiscard() in TearDown, so it is emptied and
    // committed again; otherwise later tests would find a chosen media folder.
    ASSERT_EQ(confSetString("tvx.media_folder", ""), 0);
    ASSERT_EQ(confCommit(), 0);
    backend_.openMediaManager();
    // Only this kind of call is compared, since the two screenshot requests are still in the list.
    EXPECT_EQ(plrfake::callsOf("gcallLaunchActivity"),
              Calls{"gcallLaunchActivity(com.tarvix.filemanager,com.tarvix.filemanager.MainActivity,)"});
}

TEST_F(PlrBackendMediaTest, TheGalleryOpensItsTabsFolderAndTheMomentsTabReportsIt) {
    tvxtest::TempDir dir;
    // One object shared by the whole process; this test fills both folders and has emptied them
    // again by its end.
    PlrMediaGlobal& media = plrMediaGlobal();
    media.recordingsFolder = dir.file("Recordings");
    media.momentsFolder = dir.file("Moments");
    backend_.openSystemFolder(QString());
    backend_.openSystemFolder(QString::fromStdString(dir.file("Recordings/./c.mp4")));
    // From here on the moments tab is selected, and each opening is followed by a statistics
    // record: one event for a folder, another for a file.
    g_selectedTab = 0;
    backend_.openSystemFolder(QString());
    // The folder x is never made, so the path has to be cleaned as text to arrive at
    // Moments/m.mp4.
    backend_.openSystemFolder(QString::fromStdString(dir.file("Moments/x/../m.mp4")));
    EXPECT_TRUE(fs::is_directory(dir.file("Recordings")));
    EXPECT_TRUE(fs::is_directory(dir.file("Moments")));
    EXPECT_EQ(
        plrfake::calls(),
        (Calls{"show(" + dir.file("Recordings") + ")", "select(" + dir.file("Recordings/c.mp4") + ")",
               "show(" + dir.file("Moments") + ")", "moments(moments_open_local_folder|com.example.game||)",
               "select(" + dir.file("Moments/m.mp4") + ")", "moments(moments_open_local_file|com.example.game||)"}));
    // Before the gallery set its folders there is nothing to show.
    media.recordingsFolder.clear();
    media.momentsFolder.clear();
    plrfake::clear();
    // The moments tab is still selected, so the empty list shows that without a folder the
    // statistics are left out as well.
    backend_.openSystemFolder(QString());
    EXPECT_TRUE(plrfake::calls().empty());
}

TEST_F(PlrBackendMediaTest, TheBrowsersFolderIsOpenedByItsLocalPathOnly) {
    backend_.openFolderPath(QUrl::fromLocalFile(QStringLiteral("/tmp/downloads/x/../y y")));
    // The path of this address looks like a local folder, but the scheme is not file, so it must
    // not be opened; the empty address after it is ignored in the same way. One record remains,
    // with x/.. cleaned away and the space kept.
    backend_.openFolderPath(QUrl(QStringLiteral("https://example.com/tmp")));
    backend_.openFolderPath(QUrl());
    EXPECT_EQ(plrfake::calls(), Calls{"show(/tmp/downloads/y y)"});
}

// ---- Folder checks ----

TEST_F(PlrBackendMediaTest, AFolderIsWritableWhenATemporaryFileCanBeMadeAndLeftNoTrace) {
    tvxtest::TempDir dir;
    EXPECT_TRUE(backend_.isDirWritable(QString::fromStdString(dir.path())));
    // The check works by making a file, so an empty folder afterwards shows that the probe was
    // removed.
    EXPECT_TRUE(fs::is_empty(dir.path()));
    EXPECT_FALSE(backend_.isDirWritable(QString::fromStdString(dir.file("missing"))));
    tvxtest::writeFile(dir.file("file"), "x");
    // The path exists but is a plain file, in which no temporary file can be made.
    EXPECT_FALSE(backend_.isDirWritable(QString::fromStdString(dir.file("file"))));
}

TEST_F(PlrBackendMediaTest, TheInstallationFolderTestComparesResolvedPathsByComponent) {
    tvxtest::TempDir dir;
    const std::string install = fs::weakly_canonical(utlInstallDir()).string();
    fs::create_directories(data() + "/Pictures");
    // A link outside the data folder that leads into it: a path through it counts as inside only
    // if links are resolved before comparing.
    fs::create_symlink(data(), dir.file("link-to-data"));
    std::string upper = data();
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    struct Case {
        std::string path;
        bool inside;
    };
    // Data folder plus "2" is a sibling that shares the text prefix, so comparing strings instead
    // of components would wrongly accept it. "/../elsewhere" leaves the folder once resolved. The
    // upper-case path counts as inside only when it is the very same text, that is when the data
    // path has no lower-case letter. The empty path is outside.
    const Case cases[] = {
        {data(), true},
        {data() + "/Pictures", true},
        {data() + "/", true},
        {install + "/sub/new", true},
        {dir.file("link-to-data") + "/shots", true},
        {data() + "2", false},
        {data() + "/../elsewhere", false},
        {upper, upper == data()},
        {dir.file("shots"), false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(backend_.isDirInInstallationFolder(QString::fromStdString(c.path)), c.inside) << c.path;
}

TEST_F(PlrBackendMediaTest, TheDataDriveIsTheMountPointOfTheDataFolderBetweenDirectionMarks) {
    const QString drive = backend_.getDataDrive();
    // Two direction marks and at least one character of path, such as "/", make three.
    ASSERT_GE(drive.size(), 3);
    // U+202D forces left-to-right order and U+202C ends it, so the slashes of the path stay in
    // place inside right-to-left text.
    EXPECT_EQ(drive.front(), QChar(0x202D));
    EXPECT_EQ(drive.back(), QChar(0x202C));
    // Drops one mark from each end: for "/" the string has three characters and mid(1, 1) leaves
    // the slash.
    const std::string mount = drive.mid(1, drive.size() - 2).toStdString();
    EXPECT_TRUE(fs::is_directory(mount));
    // rfind with position 0 can match only at the start, so this tests that the data path begins
    // with the mount point.
    EXPECT_EQ(data().rfind(mount, 0), 0u) << mount << " holds " << data();
}

TEST_F(PlrBackendMediaTest, MomentsNeedAnAppThatIsNoHomeLauncher) {
    // With no app in front there is nothing to record moments of, so the empty package is refused
    // like the launchers.
    EXPECT_FALSE(backend_.isMomentsModeAvailable(""));
    EXPECT_FALSE(backend_.isMomentsModeAvailable("com.tarvix.launcher"));
    EXPECT_FALSE(backend_.isMomentsModeAvailable("com.quendle.launcher3"));
    EXPECT_TRUE(backend_.isMomentsModeAvailable("com.example.game"));
}

// ---- Screen translation ----

// A cloud's answer: the picture as JPEG.
QByteArray jpegOf(const QImage& picture) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and do not
    // compile in a function that has a result.
    EXPECT_TRUE(picture.save(&buffer, "JPG", 95));
    return jpeg;
}

// A new QImage has uninitialised pixels, so the fill is what makes the picture the same on each
// run.
QImage filled(int width, int height, QColor colour) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

TEST_F(PlrBackendMediaTest, ATranslationReplyThatIsNoPictureKeepsTheImageAndReportsFailure) {
    const QByteArray jpeg = jpegOf(filled(8, 6, Qt::red));
    g_plr->mainWindow->show();
    QSignalSpy changed(&g_plr->imageProvider, &UiImageProvider::imageChanged);
    // From the cloud client's thread, as the reply arrives.
    std::thread([&] { plrOnTranslatedImage(0, jpeg); }).join();
    EXPECT_EQ(changed.size(), 0) << "stored on the GUI thread";
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return changed.size() == 1; }));
    EXPECT_EQ(g_plr->imageProvider.image().size(), QSize(8, 6));
    EXPECT_TRUE(plrqml::toasts().empty());
    // Code 0 but a body that is no image: the success code alone is not enough, a picture that
    // cannot be decoded has to count as a failure.
    std::thread([] { plrOnTranslatedImage(0, QByteArray("<html>busy</html>")); }).join();
    EXPECT_TRUE(plrqml::toastShown(QStringLiteral("The screen could not be translated")));
    std::thread([] { plrOnTranslatedImage(5, QByteArray()); }).join();
    // The condition never holds, so this simply pumps events for 100 ms, long enough for a signal
    // sent by mistake to arrive before the count is checked.
    tvxtest::pumpUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(g_plr->imageProvider.image().size(), QSize(8, 6)) << "the previous picture stays";
}

// Under a real X server: the guest display's area is grabbed, sent, and the answer shown.
TEST_F(PlrBackendMediaTest, XvfbTranslationGrabsTheGuestDisplayAndShowsTheAnswer) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a display";
    g_plr->mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g_plr->mainWindow));
    // The window's rectangle is divided by the device pixel ratio to get the expected size of the
    // grab: 1280 pixels at a ratio of 2 give 640. The cast truncates, so a fractional result is
    // rounded down.
    const UiWindowRect r = uiGetWindowRect(g_plr->inputWindowHandle);
    const double ratio = g_plr->mainWindow->devicePixelRatio();
    QSignalSpy changed(&g_plr->imageProvider, &UiImageProvider::imageChanged);
    backend_.getTranslatedImage();
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return changed.size() == 1; }));
    const std::string size = std::to_string(static_cast<int>((r.right - r.left) / ratio)) + "x" +
                             std::to_string(static_cast<int>((r.bottom - r.top) / ratio));
    EXPECT_EQ(plrfake::callsOf("translate"), Calls{"translate(" + size + ")"});
    EXPECT_FALSE(g_plr->imageProvider.image().isNull());
    // QML finds the picture through this context property, so it has to be the very object that
    // received the answer.
    EXPECT_EQ(uiGetQmlEngine()->rootContext()->contextProperty(QStringLiteral("LiveImageProvider")).value<QObject*>(),
              &g_plr->imageProvider);
    EXPECT_TRUE(plrqml::toasts().empty());
}

// The shortcut's window: opened with the shortcuts off, it asks for a translation and shows the answer; a
// failed one offers to try again (the window steps aside for the new grab) or to close, which turns the
// shortcuts back on.
TEST_F(PlrBackendMediaTest, TheScreenTranslationWindowShowsTheAnswerOrOffersToTryAgain) {
    g_plr->mainWindow->show();
    // A toast left by an earlier test would spoil the later checks that none is shown, so it is
    // waited out first.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return plrqml::toasts().empty(); })) << "an earlier case's toast";
    uiSetContextProperty(QStringLiteral("plrBackend"), &backend_);
    ASSERT_TRUE(QMetaObject::invokeMethod(g_plr->qmlRoot, "fOpenScreenTranslateWindow"));
    QQuickWindow* window = plrqml::waitForWindow(QStringLiteral("screenTranslateWindow"));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(g_plr->uiBackend->isShortcutsEnabled());
    // Visible and no longer waiting, both at once: the window hides while the screen is grabbed,
    // so the waiting flag alone would not show that it came back.
    auto answered = [window] {
        return tvxtest::pumpUntil([window] { return window->isVisible() && !window->property("pWaiting").toBool(); });
    };
    auto errorPrompt = [] { return plrqml::waitForWindow(QStringLiteral("screenTranslateErrorPrompt")); };
    // The screen is grabbed and sent, and the (mirrored) answer shown.
    ASSERT_TRUE(answered());
    EXPECT_EQ(plrfake::callsOf("translate").size(), 1u);
    EXPECT_TRUE(window->property("pHasImage").toBool());
    // The cloud's picture is shown.
    const QByteArray jpeg = jpegOf(filled(8, 6, Qt::red));
    // Handed in directly, bypassing the fake service, so that the size is known: 8 by 6 rather
    // than whatever the grab measured.
    std::thread([&] { plrOnTranslatedImage(0, jpeg); }).join();
    ASSERT_TRUE(tvxtest::pumpUntil([window] { return window->property("pHasImage").toBool(); }));
    QQuickItem* picture = uitest::find(window, QStringLiteral("translatedImage"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->property("image").value<QImage>().size(), QSize(8, 6));
    EXPECT_TRUE(plrqml::toasts().empty()) << "the window answers, not a toast";
    // "Translate again", answered by a failure: the prompt's "Try again" grabs anew, its "Close" ends it all.
    g_translation = Translation::NeverAnswered;
    // The service stays silent for this request, so the failure handed in below is the only
    // answer; a mirrored picture arriving from its own thread would compete with it.
    plrqml::click(uitest::find(window, QStringLiteral("translateAgainButton")));
    ASSERT_TRUE(tvxtest::pumpUntil([window] { return window->isVisible() && window->property("pWaiting").toBool(); }));
    std::thread([] { plrOnTranslatedImage(5, QByteArray()); }).join();
    QQuickWindow* prompt = errorPrompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->property("title").toString(), QStringLiteral("The screen could not be translated"));
    EXPECT_EQ(plrfake::callsOf("translate").size(), 2u);
    // "Try again" now ends in a request that is refused at once, which leads to the second prompt
    // without an answer from outside. The refused request still counts as the third.
    g_translation = Translation::NotSent;
    plrqml::click(plrqml::buttonWithText(prompt, QStringLiteral("Try again")));
    EXPECT_TRUE(window->property("pWaiting").toBool());
    ASSERT_TRUE(answered());
    EXPECT_EQ(plrfake::callsOf("translate").size(), 3u);
    prompt = errorPrompt();
    ASSERT_NE(prompt, nullptr);
    plrqml::click(plrqml::buttonWithText(prompt, QStringLiteral("Close")));
    // The fake service answers again for the tests that follow.
    g_translation = Translation::Mirrored;
    EXPECT_TRUE(plrqml::waitGone(QStringLiteral("screenTranslateWindow")));
    EXPECT_TRUE(g_plr->uiBackend->isShortcutsEnabled());
    // QML must let go of backend_ before the fixture destroys it, so the property goes back to the
    // application's own backend.
    uiSetContextProperty(QStringLiteral("plrBackend"), g_plr->plrBackend);
}

// A request that is never sent, or never answered, ends in the same prompt: the window does not stay busy.
TEST_F(PlrBackendMediaTest, ATranslationNotSentOrNeverAnsweredEndsInTheErrorPrompt) {
    g_plr->mainWindow->show();
    uiSetContextProperty(QStringLiteral("plrBackend"), &backend_);
    for (const Translation way : {Translation::NotSent, Translation::NeverAnswered}) {
        g_translation = way;
        plrfake::clear();
        ASSERT_TRUE(QMetaObject::invokeMethod(g_plr->qmlRoot, "fOpenScreenTranslateWindow"));
        QQuickWindow* window = plrqml::waitForWindow(QStringLiteral("screenTranslateWindow"));
        ASSERT_NE(window, nullptr);
        // For NeverAnswered nothing calls the reply, so only this limit can end the wait; the low
        // value keeps the test short.
        window->setProperty("pAnswerTimeout", 300);
        QQuickWindow* prompt = plrqml::waitForWindow(QStringLiteral("screenTranslateErrorPrompt"));
        // Names the failing round by number: 1 is NotSent and 2 is NeverAnswered.
        ASSERT_NE(prompt, nullptr) << static_cast<int>(way);
        EXPECT_EQ(plrfake::callsOf("translate").size(), 1u);
        EXPECT_FALSE(window->property("pWaiting").toBool());
        plrqml::click(plrqml::buttonWithText(prompt, QStringLiteral("Close")));
        // The window has to be gone before the next round, which looks up a window of the same
        // name and must not find the old one.
        EXPECT_TRUE(plrqml::waitGone(QStringLiteral("screenTranslateWindow")));
    }
    g_translation = Translation::Mirrored;
    uiSetContextProperty(QStringLiteral("plrBackend"), g_plr->plrBackend);
}

TEST_F(PlrBackendMediaTest, ScreenshotTheTranslatedScreen) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a display";
    g_plr->mainWindow->show();
    uiSetContextProperty(QStringLiteral("plrBackend"), &backend_);
    ASSERT_TRUE(QMetaObject::invokeMethod(g_plr->qmlRoot, "fOpenScreenTranslateWindow"));
    QQuickWindow* window = plrqml::waitForWindow(QStringLiteral("screenTranslateWindow"));
    ASSERT_NE(window, nullptr);
    // The mirrored answer to the first request is waited for, so that it cannot arrive later and
    // replace the drawn picture.
    ASSERT_TRUE(tvxtest::pumpUntil([window] { return !window->property("pWaiting").toBool(); }));
    // The same answer on every machine: a drawn picture in place of the grabbed screen.
    QImage drawn = filled(320, 180, QColor(40, 90, 160));
    {
        // The inner block ends the painter before the picture is encoded; an image should not be
        // read while a painter is still active on it.
        QPainter painter(&drawn);
        painter.fillRect(QRect(40, 60, 240, 60), QColor(240, 240, 240));
        painter.fillRect(QRect(60, 80, 200, 20), QColor(30, 30, 30));
    }
    const QByteArray jpeg = jpegOf(drawn);
    std::thread([&] { plrOnTranslatedImage(0, jpeg); }).join();
    ASSERT_TRUE(tvxtest::pumpUntil([window] { return window->property("pHasImage").toBool(); }));
    // The ratio of the drawn picture, 320 by 180, so the shape of the window does not depend on
    // the guest display of the machine.
    window->setProperty("pAspectRatio", 16.0 / 9.0);
    plrtest::expectScreenshot(window, plrqml::scaled("plr_screen_translate_window"));
    g_translation = Translation::NeverAnswered;
    plrqml::click(uitest::find(window, QStringLiteral("translateAgainButton")));
    ASSERT_TRUE(tvxtest::pumpUntil([window] { return window->isVisible() && window->property("pWaiting").toBool(); }));
    // Changed back only once the window is waiting again: by then the silent request is out, and
    // the failure below is its only answer.
    g_translation = Translation::Mirrored;
    std::thread([] { plrOnTranslatedImage(5, QByteArray()); }).join();
    QQuickWindow* prompt = plrqml::waitForWindow(QStringLiteral("screenTranslateErrorPrompt"));
    ASSERT_NE(prompt, nullptr);
    plrtest::expectScreenshot(prompt, plrqml::scaled("plr_screen_translate_error"));
    window->close();
    ASSERT_TRUE(plrqml::waitGone(QStringLiteral("screenTranslateWindow")));
    uiSetContextProperty(QStringLiteral("plrBackend"), g_plr->plrBackend);
}

// ---- The disk-format check ----

class PlrDiskOptimizationTest : public PlrBackendMediaTest {
protected:
    // The base class goes first, then the Engine folder is emptied and made again, so that no disk
    // or marker from another test enters the sums. TearDown goes the other way round.
    void SetUp() override {
        PlrBackendMediaTest::SetUp();
        fs::remove_all(data() + "/Engine");
        fs::create_directories(data() + "/Engine");
    }
    void TearDown() override {
        fs::remove_all(data() + "/Engine");
        PlrBackendMediaTest::TearDown();
    }
    // A sparse file of `size` bytes.
    static void disk(const std::string& instance, const char* name, uintmax_t size) {
        // Growing an empty file with resize_file leaves a hole on file systems that support it, so
        // disks of many gigabytes take hardly any room. What a test sets is thus the file's
        // length, not the space it uses.
        const std::string path = data() + "/Engine/" + instance + "/" + name;
        fs::create_directories(fs::path(path).parent_path());
        tvxtest::writeFile(path, "");
        fs::resize_file(path, size);
    }
};

TEST_F(PlrDiskOptimizationTest, TheSpaceIsTheLargestImageFamilyWithAFifthPerInstalledImage) {
    // The test configuration has the instances Pie64 and Nougat32.
    EXPECT_EQ(backend_.computeOptimizationSpaceRequired(), 0) << "no image installed";
    // Two images are installed but neither has a folder yet, so there is nothing to convert and
    // the need stays 0.
    ASSERT_EQ(confSetListString("tvx.installed_images", "Pie64,Nougat32"), 0);
    EXPECT_EQ(backend_.computeOptimizationSpaceRequired(), 0) << "no instance folder";
    disk("Pie64", "Data.vdi", 8ull << 30);
    disk("Pie64", "Data_orig.vhd", 2ull << 30);
    disk("Pie64", "Data.vhdx", 50ull << 30);  // already converted: not counted
    disk("Nougat32", "Data.vhd", 3ull << 30);
    // Pie64 has 8 + 2 GiB in old formats, 10240 MiB, and Nougat32 has 3072. The larger sum counts,
    // with 0.2 added for each of the two installed images: 10240 x 1.4 = 14336.
    EXPECT_EQ(backend_.computeOptimizationSpaceRequired(), 14336) << "10240 MiB x 1.4";
    // A disk name that is no readable file counts as absent.
    fs::create_directories(data() + "/Engine/Pie64/Data.vhd");
    fs::create_symlink(data() + "/Engine/gone", data() + "/Engine/Pie64/Data_orig.vdi");
    EXPECT_EQ(backend_.computeOptimizationSpaceRequired(), 14336);
    ASSERT_EQ(confSetListString("tvx.installed_images", "Nougat32"), 0);
    // Pie64's disks are still on the volume but no longer count, as only installed images are
    // looked at. 3072 x 1.2 is 3686.4, and the fraction is dropped.
    EXPECT_EQ(backend_.computeOptimizationSpaceRequired(), 3686) << "3072 MiB x 1.2";
}

TEST_F(PlrDiskOptimizationTest, FreeSpaceMustExceedTheNeedAndAFailedQueryIsNoSpace) {
    // Shifting by 20 turns bytes into MiB, the unit in which the need is given.
    const uintmax_t freeMib = fs::space(utlDataDir()).available >> 20;
    ASSERT_GT(freeMib, 2u);
    // The volume is shared with other tests: stay clear of the exact edge.
    EXPECT_TRUE(backend_.isOptimizationSpaceAvailable(static_cast<int>(freeMib / 2)));
    // The parameter is an int, so double the free space is capped at INT_MAX before the cast; on a
    // very large volume the cast would otherwise give another number.
    EXPECT_FALSE(
        backend_.isOptimizationSpaceAvailable(static_cast<int>(freeMib * 2 > INT_MAX ? INT_MAX : freeMib * 2)));
    // Converted to unsigned, -1 becomes a huge need that no volume meets.
    EXPECT_FALSE(backend_.isOptimizationSpaceAvailable(-1)) << "compared unsigned";
    // The data folder gone: the query fails, and there is no space to offer.
    const std::string moved = data() + ".away";
    fs::rename(data(), moved);
    tvxtest::LogCapture log;
    // Kept in a variable so the folder can be moved back before anything is checked. Even a need
    // of 0 has to be refused when the query fails.
    const bool available = backend_.isOptimizationSpaceAvailable(0);
    fs::rename(moved, data());
    EXPECT_FALSE(available);
    EXPECT_FALSE(log.lines(XLOG_MODULE_PLR).empty());
}

TEST_F(PlrDiskOptimizationTest, StartingTheCheckDropsTheMarkerAndRunsTheToolForTheInstance) {
    disktest::installTool("QV-DiskFormatCheck");
    disktest::resetTools();
    const std::string marker = data() + "/Engine/diskOptimization_onboarding";
    tvxtest::writeFile(marker, "");
    backend_.setDiskOptimizationOnboarding(true);
    // Created after the flag was set, so that this change is not among the signals counted below.
    QSignalSpy onboarding(&backend_, &PlrBackend::diskOptimizationOnboardingChanged);
    backend_.launchDiskOptimization(QStringLiteral("Pie64"));
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_FALSE(backend_.diskOptimizationOnboarding());
    EXPECT_EQ(onboarding.size(), 1);
    // The tool runs as a process of its own, so its record may come after the launch has returned.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return !disktest::toolRuns().empty(); }));
    EXPECT_EQ(disktest::toolRuns(),
              (std::vector<std::vector<std::string>>{{"QV-DiskFormatCheck", "--instance", "Pie64"}}));
    // Without the tool: logged, and the marker is gone all the same.
    disktest::installTool("QV-DiskFormatCheck", false);
    tvxtest::LogCapture log;
    backend_.launchDiskOptimization(QStringLiteral("Pie64"));
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "launchDiskOptimization: Failed to launch DiskOptimizationTool: err 2"));
    // The signal comes on every removal, a marker or not.
    backend_.removeDiskOptimizationOnboarding();
    // One signal from the first launch, one from the launch without the tool and one from this
    // removal, although the marker was already gone for the last two.
    EXPECT_EQ(onboarding.size(), 3);
    // The row shows while some instance lacks the current format.
    g_plr->diskOptimizationOnboarding = false;
    // Two flags share a name. The one in g_plr decides whether the row is shown, and true hides
    // it; the backend's own diskOptimizationOnboarding() tells whether the red dot is due. Setting
    // one does not stand for the other.
    EXPECT_TRUE(backend_.showDiskOptimizationSetting());
    g_plr->diskOptimizationOnboarding = true;
    EXPECT_FALSE(backend_.showDiskOptimizationSetting());
    g_plr->diskOptimizationOnboarding = false;
}

// The user-data page's row: shown while a disk is in the old format, with its red dot while the onboarding
// lasts; "Check format" offers the start when the space is there ("Later" or a close ends the onboarding) and
// says what to free when it is not.
TEST_F(PlrDiskOptimizationTest, TheUserDataPagesCheckStartsTheToolOrSaysWhatToFree) {
    disktest::installTool("QV-DiskFormatCheck");
    disktest::resetTools();
    const std::string marker = data() + "/Engine/diskOptimization_onboarding";
    // Committed: the settings window drops what is pending when it closes.
    ASSERT_EQ(confSetListString("tvx.installed_images", "Pie64"), 0);
    ASSERT_EQ(confCommit(), 0);
    disk("Pie64", "Data.vdi", 3ull << 30);
    g_plr->diskOptimizationOnboarding = false;
    uiSetContextProperty(QStringLiteral("plrBackend"), &backend_);
    struct Way {
        const char* button;  // null: the prompt's own close
        bool started;
    } ways[] = {{"Later", false}, {nullptr, false}, {"Start", true}};
    for (const Way& way : ways) {
        // Each round ends with the marker removed, so it is written anew together with the flag.
        tvxtest::writeFile(marker, "");
        backend_.setDiskOptimizationOnboarding(true);
        plrsettings::Open page = plrsettings::open(QStringLiteral("9"), QStringLiteral("userData"));
        ASSERT_NE(page.page, nullptr);
        QQuickItem* row = uitest::find(page.page, QStringLiteral("diskFormatCheck"));
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->isVisible());
        EXPECT_TRUE(row->property("pDescription").toString().contains(QStringLiteral("needs 4 GB free on ")))
            << "3072 MiB x 1.2, rounded up";
        EXPECT_TRUE(uitest::find(row, QStringLiteral("diskFormatRedDot"))->isVisible());
        plrsettings::click(page.window, uitest::find(row, QStringLiteral("diskFormatCheckButton")));
        QQuickWindow* prompt = plrqml::waitForWindow(QStringLiteral("diskFormatPrompt"));
        ASSERT_NE(prompt, nullptr);
        if (way.button)
            plrqml::click(plrqml::buttonWithText(prompt, QString::fromLatin1(way.button)));
        else
            prompt->close();
        EXPECT_TRUE(plrqml::waitGone(QStringLiteral("diskFormatPrompt")));
        // The prompt can be gone before the backend has ended the onboarding, so the flag is
        // waited for rather than read once.
        EXPECT_TRUE(tvxtest::pumpUntil([&] { return !backend_.diskOptimizationOnboarding(); }));
        EXPECT_FALSE(fs::exists(marker));
        EXPECT_FALSE(uitest::find(row, QStringLiteral("diskFormatRedDot"))->isVisible());
        if (way.started) {
            EXPECT_TRUE(tvxtest::pumpUntil([] { return !disktest::toolRuns().empty(); }));
        }
        // A tool started by mistake needs time to leave its record; without this pause a count of
        // 0 would prove little.
        plrtest::settle();
        // The record of runs is emptied only once, before the loop, so the counts add up over the
        // rounds: 0, 0, 1. "Start" therefore has to stay the last way in the table.
        EXPECT_EQ(disktest::toolRuns().size(), way.started ? 1u : 0u) << (way.button ? way.button : "close");
        plrsettings::close(page);
    }
    EXPECT_EQ(disktest::toolRuns(), (std::vector<std::vector<std::string>>{
                                        {"QV-DiskFormatCheck", "--instance", backend_.getVmName().toStdString()}}));

    // Too little room: the message, and the onboarding stays.
    disk("Pie64", "Data_orig.vdi", 8ull << 40);
    tvxtest::writeFile(marker, "");
    backend_.setDiskOptimizationOnboarding(true);
    plrsettings::Open page = plrsettings::open(QStringLiteral("9"), QStringLiteral("userData"));
    ASSERT_NE(page.page, nullptr);
    plrsettings::click(page.window, uitest::find(page.page, QStringLiteral("diskFormatCheckButton")));
    QQuickWindow* full = plrqml::waitForWindow(QStringLiteral("diskFormatNoSpacePrompt"));
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->property("title").toString(), QStringLiteral("Not enough disk space"));
    plrqml::click(plrqml::buttonWithText(full, QStringLiteral("Okay")));
    EXPECT_TRUE(plrqml::waitGone(QStringLiteral("diskFormatNoSpacePrompt")));
    // Unlike "Later" or a close, this message leaves both the flag and the marker, so the user is
    // reminded again.
    EXPECT_TRUE(backend_.diskOptimizationOnboarding());
    EXPECT_TRUE(fs::exists(marker));
    plrsettings::close(page);

    // Every disk converted: no row.
    g_plr->diskOptimizationOnboarding = true;
    page = plrsettings::open(QStringLiteral("9"), QStringLiteral("userData"));
    ASSERT_NE(page.page, nullptr);
    EXPECT_FALSE(uitest::find(page.page, QStringLiteral("diskFormatCheck"))->isVisible());
    plrsettings::close(page);
    g_plr->diskOptimizationOnboarding = false;
    uiSetContextProperty(QStringLiteral("plrBackend"), g_plr->plrBackend);
    // The installed images were committed at the start, so the confDiscard() in TearDown would not
    // undo them; they are emptied and committed here.
    confSetListString("tvx.installed_images", "");
    confCommit();
}

TEST_F(PlrDiskOptimizationTest, ScreenshotTheDiskFormatCheckRowAndItsPrompt) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a display";
    ASSERT_EQ(confSetListString("tvx.installed_images", "Pie64"), 0);
    ASSERT_EQ(confCommit(), 0);
    disk("Pie64", "Data.vdi", 3ull << 30);
    g_plr->diskOptimizationOnboarding = false;
    // Sets the flag alone, without a marker file, which is enough for the red dot to be in the
    // picture.
    backend_.setDiskOptimizationOnboarding(true);
    uiSetContextProperty(QStringLiteral("plrBackend"), &backend_);
    plrsettings::Open page = plrsettings::open(QStringLiteral("9"), QStringLiteral("userData"));
    ASSERT_NE(page.page, nullptr);
    // The drive as on every machine.
    page.page->setProperty("pDataDrive", QStringLiteral("/"));
    plrtest::expectScreenshot(page.window, plrqml::scaled("plr_user_data_disk_format"));
    plrsettings::click(page.window, uitest::find(page.page, QStringLiteral("diskFormatCheckButton")));
    QQuickWindow* prompt = plrqml::waitForWindow(QStringLiteral("diskFormatPrompt"));
    ASSERT_NE(prompt, nullptr);
    plrtest::expectScreenshot(prompt, plrqml::scaled("plr_disk_format_prompt"));
    // Leaves through "Later", which ends the onboarding without starting the tool.
    plrqml::click(plrqml::buttonWithText(prompt, QStringLiteral("Later")));
    EXPECT_TRUE(plrqml::waitGone(QStringLiteral("diskFormatPrompt")));
    plrsettings::close(page);
    uiSetContextProperty(QStringLiteral("plrBackend"), g_plr->plrBackend);
    confSetListString("tvx.installed_images", "");
    confCommit();
}

}  // namespace
