// Flows that used to end in silence answer the user: a companion program that does not start, a
// presence switched on without its client, a folder that no program shows.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

#include "InstallDir.h"
#include "PlrQmlSupport.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "plr/PlrBackend.h"
#include "plr/PlrMediaGallery.h"
#include "ui/UiLinks.h"

namespace {

class PlrSilentEndsTest : public plrfake::RecordingTest {
protected:
    static void SetUpTestSuite() {
        testInstallDir();  // without the companion programs
        plrtest::startWindow();
    }
    void TearDown() override {
        confDiscard();
        RecordingTest::TearDown();
    }
    PlrBackend real_;
};

TEST_F(PlrSilentEndsTest, AnInstanceManagerThatDoesNotStartIsSaid) {
    real_.launchMultiInstanceManager();
    EXPECT_TRUE(plrqml::toastShown(QStringLiteral("The instance manager could not be started")));
}

TEST_F(PlrSilentEndsTest, DiscordSwitchedOnWithoutItsClientIsSaid) {
    const QString text =
        QStringLiteral("Discord is not running on this computer: the game you play cannot be shown there");
    confSetBool("tvx.enable_discord_integration", false);
    real_.discordSettingToggle();
    EXPECT_FALSE(plrqml::toastShown(text, std::chrono::milliseconds(300))) << "off: nothing to say";
    confSetBool("tvx.enable_discord_integration", true);
    real_.discordSettingToggle();
    EXPECT_TRUE(plrqml::toastShown(text));
}

// The gallery's and the macro manager's folders go to the desktop's file manager; without one
// (no xdg-open here) the toast of links that cannot open says so.
TEST_F(PlrSilentEndsTest, AFolderNoProgramShowsIsSaid) {
    if (!QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        GTEST_SKIP() << "this desktop has a file manager";
    tvxtest::TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    const QString said = QStringLiteral("No program was found to open %1").arg(QUrl::fromLocalFile(folder).toString());
    plrShowInFileManager(folder, false);
    EXPECT_TRUE(plrqml::toastShown(said));
    PlrMediaGalleryHost().openUrl(QUrl::fromLocalFile(folder));
    EXPECT_TRUE(plrqml::toastShown(said));
}

}  // namespace
