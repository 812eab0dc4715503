// The side bar's record button on the real QML and the real recorder: its pop-up
// starts a full recording with ffmpeg, the pop-up opened again stops it, and the
// saved video is announced by the media-folder button.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "PlrQmlSupport.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrLumio.h"
#include "plr/PlrMedia.h"
#include "plr/PlrRecord.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"

namespace {

// Both lookups go by object name through the main window's whole object tree and give null when
// nothing matches. item() serves where geometry or clicks are needed, child() where only
// properties or invoked functions are.
QQuickItem* item(const char* name) { return g_plr->mainWindow->findChild<QQuickItem*>(QString::fromLatin1(name)); }
QObject* child(const char* name) { return g_plr->mainWindow->findChild<QObject*>(QString::fromLatin1(name)); }

// Maps the item's own centre into scene coordinates, which the simulated mouse press needs: a 40
// by 40 item at (10, 100) is clicked at (30, 120). It returns void because the ASSERT macros
// require that.
void click(QQuickItem* target) {
    ASSERT_NE(target, nullptr);
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(target->window(), Qt::LeftButton, {}, centre.toPoint());
}

// Looks in the pop-up's own tree rather than the main window's. Since no pointer event is sent,
// the visibility check stands in for the button being on screen to be pressed.
void clickInPopup(QQuickWindow* window, const char* name) {
    auto* target = window->findChild<QQuickItem*>(QString::fromLatin1(name));
    ASSERT_NE(target, nullptr) << name;
    ASSERT_TRUE(target->isVisible()) << name;
    // A pop-up window need not hold the pointer's grab here: the button's own click.
    QMetaObject::invokeMethod(target, "clicked");
}

bool onXcb() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Reference pictures are kept per scale factor: at factor 2, "plr_sidebar_recording" becomes
// "plr_sidebar_recording_2x".
QString scaled(const char* name) {
    return QStringLiteral("%1_%2x").arg(QLatin1String(name)).arg(plrGetQtScaleFactor());
}

// The window is started once and shared by the suite, while the temporary home is new for each
// test, so a test finds only its own recordings there.
class PlrRecordButtonTest : public plrfake::RecordingTest {
protected:
    static void SetUpTestSuite() { plrtest::startWindow(); }
    void SetUp() override {
        RecordingTest::SetUp();
        setenv("HOME", home_.path().c_str(), 1);
        PlrMediaGlobal& media = plrMediaGlobal();
        // These settings are global and outlive a test, so they are pointed at the new folder
        // every time.
        media.recordingsFolder = home_.file("Videos/Tarvix-Pie64");
        media.momentsFolder = media.recordingsFolder + "/Moments";
        g_plr->mainWindow->show();
        QMetaObject::invokeMethod(g_plr->qmlRoot, "fUiHideBootProgressBar", Q_ARG(QVariant, false));
        g_plr->mainWindow->setProperty("pBooting", false);
        plrtest::settle();
    }
    void TearDown() override {
        // Pop-ups left open on the shared window could be found by the next test's wait, so they
        // are closed and the booting state is put back before the base class tears down.
        QMetaObject::invokeMethod(g_plr->qmlRoot, "fCloseAllChildWindows");
        g_plr->mainWindow->setProperty("pBooting", true);
        plrtest::settle();
        RecordingTest::TearDown();
    }
    tvxtest::TempDir home_;
};

TEST_F(PlrRecordButtonTest, ClicksStartAndStopAFullRecordingThatIsSaved) {
    ASSERT_NE(g_plr->lumioBackend, nullptr);
    QQuickItem* button = item("recordButton");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    click(button);
    QQuickWindow* popup = plrqml::waitForWindow(QStringLiteral("screenRecordPopup"));
    ASSERT_NE(popup, nullptr);
    clickInPopup(popup, "startRecordingButton");
    EXPECT_TRUE(plrqml::toastShown(QStringLiteral("Recording Started")));
    EXPECT_TRUE(g_plr->lumioBackend->pIsScreenRecorderOn());
    EXPECT_TRUE(child("sidebar")->property("pRecording").toBool());
    // The renderer's pictures at the guest size, from its own thread.
    std::atomic<bool> stop{false};
    std::thread renderer([&] {
        // Four bytes a pixel; widening to size_t first keeps the product out of int arithmetic. A
        // 1280 by 720 guest gives 3,686,400 bytes.
        std::vector<uint8_t> frame(size_t(g_plr->guestFrameWidth) * g_plr->guestFrameHeight * 4, 90);
        for (int n = 0; !stop; ++n) {
            // Alters one byte per picture within the first thousand pixels: n = 1002 writes 234 to
            // byte 8.
            frame[size_t(n % 1000) * 4] = uint8_t(n);
            g_plr->lumioBackend->onScreenPixels(frame.data(), int(frame.size()), g_plr->guestFrameWidth,
                                                g_plr->guestFrameHeight);
            std::this_thread::sleep_for(std::chrono::milliseconds(33));
        }
    });
    // The condition is never true, so this runs the event loop for the full 1.5 seconds while
    // about 45 pictures arrive at 33 ms apart.
    tvxtest::pumpUntil([] { return false; }, std::chrono::milliseconds(1500));
    click(button);
    popup = plrqml::waitForWindow(QStringLiteral("screenRecordPopup"));
    ASSERT_NE(popup, nullptr);
    clickInPopup(popup, "stopRecordingButton");
    // Pictures keep coming until the stop has been clicked. The thread must be joined before the
    // frame's flag and the thread object go out of scope.
    stop = true;
    renderer.join();
    // The window hears of the stop once the recorder has ended its run: slow under the sanitizers
    // on a loaded machine.
    EXPECT_TRUE(plrqml::toastShown(QStringLiteral("Recording Stopped"), std::chrono::seconds(30)));
    EXPECT_FALSE(g_plr->lumioBackend->pIsScreenRecorderOn());
    EXPECT_FALSE(child("sidebar")->property("pRecording").toBool());
    // Saved, tagged, then announced.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return plrqml::shownWindow(QStringLiteral("mediaSavedPopup")) != nullptr; },
                                   std::chrono::seconds(60)));
    const QDir recordings(QString::fromStdString(plrMediaGlobal().recordingsFolder));
    const QStringList videos = recordings.entryList({"Recording-*.mp4"}, QDir::Files);
    ASSERT_EQ(videos.size(), 1);
    // Dropping the four characters of ".mp4" gives the base name that the video's thumbnail
    // shares.
    EXPECT_TRUE(QFileInfo::exists(recordings.filePath(videos[0].chopped(4) + ".jpg")));
    PlrScreenRecord* recorder = g_plr->lumioBackend->getScreenRecorder();
    EXPECT_EQ(recorder->getMetadatas(recordings.filePath(videos[0]).toStdString())["comment"],
              "{\"mode\":\"fullRecording\"}");
    EXPECT_EQ(plrMediaGlobal().openingTab, 1);
}

TEST_F(PlrRecordButtonTest, ScreenshotRecordingSideBarAndVideoSaved) {
    if (!onXcb()) GTEST_SKIP() << "needs a display";
    // A fixed width with the height derived from it keeps the grabbed picture the same size as its
    // reference.
    plrSetMainWindowGeometry(20, 20, 800, plrWindowHeightForWidth(800));
    QObject* sidebar = child("sidebar");
    // Sets the state directly, so the side bar can be drawn as recording without a recorder run.
    g_plr->lumioBackend->setPIsScreenRecorderOn(true);
    plrtest::settle();
    QQuickItem* bar = item("sidebar");
    const qreal dpr = g_plr->mainWindow->devicePixelRatio();
    const QImage frame = g_plr->mainWindow->grabWindow();
    const QRectF r(bar->mapToScene(QPointF(0, 0)), QSizeF(bar->width(), bar->height()));
    // The grab is in device pixels and the item in logical ones: at a ratio of 2, a 40 by 450 bar
    // at (760, 0) is cut out as 80 by 900 at (1520, 0).
    plrtest::expectImage(frame.copy(QRectF(r.topLeft() * dpr, r.size() * dpr).toRect()),
                         scaled("plr_sidebar_recording"));
    g_plr->lumioBackend->setPIsScreenRecorderOn(false);
    // Called directly with its text, so the pop-up appears without any video having been saved.
    QMetaObject::invokeMethod(sidebar, "fShowMediaSavedPopup", Q_ARG(QVariant, QStringLiteral("Your video is saved.")));
    QQuickWindow* saved = plrqml::waitForWindow(QStringLiteral("mediaSavedPopup"));
    ASSERT_NE(saved, nullptr);
    plrtest::settle();
    plrtest::expectScreenshot(saved, scaled("plr_video_saved_popup"));
}

}  // namespace
