// The camera device's capture report: statistics once per app, the notice of
// more than one host camera once per run.
#include <gmock/gmock.h>

#include "CoreTestSupport.h"
#include "PlrGuardedState.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "plr/PlrCore.h"

namespace coretest {
namespace {

// Stands in for the main window's QML root.
class FakeRoot : public QObject {
    Q_OBJECT
public:
    // Q_INVOKABLE makes the method callable by its name through Qt's meta-object, so the name has
    // to stay the one the player invokes.
    Q_INVOKABLE void fShowMultipleCameraDetectedPrompt() { ++prompts; }
    int prompts = 0;
};

class PlrCameraTest : public PlrFixture {
protected:
    // The base set-up comes first because resetPlr clears qmlRoot and the record of notices. The
    // configuration starts from an empty file, so no setting is written in it.
    void SetUp() override {
        PlrFixture::SetUp();
        std::string path = tvxtest::testRoot() + "/tarvix.conf";
        tvxtest::writeFile(path, "");
        ASSERT_EQ(confInit(path, false, false), 0);
        g_plr->qmlRoot = &root_;
    }
    // The foreground package is set before the report, since the statistics are kept per app. The
    // camera's name follows from the count: 1 gives "Cam 1".
    void capture(const std::string& package, int cameras) {
        plrtest::setForegroundPackage(package);
        plrShowMultipleCameraAttachedInfo("Cam " + std::to_string(cameras), cameras, "", "480,720", "720");
    }
    // Counts by prefix, whatever the arguments, so it gives the number of reports sent in this
    // case so far.
    size_t stats() const {
        size_t n = 0;
        for (const std::string& c : calls().calls()) n += c.rfind("plrSendCameraStats", 0) == 0;
        return n;
    }
    FakeRoot root_;
};

// Five captures of ordinary apps and system screens share one record: the packages already
// reported and whether the notice was shown.
TEST_F(PlrCameraTest, StatisticsOncePerAppAndTheNoticeOncePerRun) {
    capture("com.game.one", 1);
    EXPECT_THAT(calls().calls(),
                testing::ElementsAre("plrSendCameraStats camera_capture_started||Cam 1|1||480,720|720||"));
    EXPECT_EQ(root_.prompts, 0) << "one camera: no notice";
    EXPECT_TRUE(
        logged("plrShowMultipleCameraAttachedInfo: Current package: com.game.one, Size: 1, CameraInfo: , "
               "SupportedResolutions: 480,720, SelectedRes: 720"));

    // The package is already counted, so no statistic is added, but this is the first capture with
    // two cameras and the notice appears.
    capture("com.game.one", 2);
    EXPECT_EQ(stats(), 1u) << "the same game again";
    EXPECT_EQ(root_.prompts, 1);
    capture("com.game.two", 2);
    capture("com.game.one", 3);
    EXPECT_EQ(stats(), 2u);
    EXPECT_EQ(root_.prompts, 1) << "once per run";

    // These packages add no statistic although each is new to the record, so the count stays at
    // the 2 reached by the two games.
    for (const char* front : {"com.tarvix.launcher", "com.android.systemui", "com.android.vending"}) {
        capture(front, 2);
        EXPECT_TRUE(logged(std::string("Current package: ") + front)) << front;
    }
    EXPECT_EQ(stats(), 2u) << "home screen and store are only logged";
}

// The capture made while the setting is off must not use up the once-per-run notice: the same
// package shows it as soon as the setting is on.
TEST_F(PlrCameraTest, TheSettingIsReadEachTime) {
    confSetBool("tvx.show_camera_detection_message", false);
    capture("com.game.one", 2);
    EXPECT_EQ(root_.prompts, 0);
    confSetBool("tvx.show_camera_detection_message", true);
    capture("com.game.one", 2);
    EXPECT_EQ(root_.prompts, 1);
    EXPECT_TRUE(g_plr->multiCameraNoticeShown);
}

}  // namespace
}  // namespace coretest

#include "PlrCameraTest.moc"
