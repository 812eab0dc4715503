// A game rule from its update to what the user sees: rules installed through
// grmUpdate, the simulated guest asking whether a tile's app may start (call 24)
// through the real call services, the refusal, and the game-rule dialog over the
// real main window with the rule's translated texts; its "Do not show again"
// and "play anyway" button silence the rule and start the app in the guest.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QQuickWindow>
#include <QTest>

#include <chrono>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "appc/Appc.h"
#include "conf/Conf.h"
#include "gmsg/GcallCalls.h"
#include "gmsg/HcallCalls.h"
#include "grm/Grm.h"
#include "guest/GuestBoot.h"
#include "guest/GuestCallMachine.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrHcallInt.h"
#include "plr/window/PlrUi.h"
#include "ui/UiWindow.h"
#include "utl/UtlWin.h"

namespace {

using namespace std::chrono_literals;

// The home screen's "Games" tile: a user app, so its launch is checked and it can open.
const std::string kGame = guestHomeTilePackage(6);
// The "Music" tile: its rule answers only the store page.
const std::string kMusic = guestHomeTilePackage(4);

// The launch rule holds on a Pie image (read at the update) while the instance
// runs at 30 fps or more (read at each launch).
std::string requirements() {
    return R"([{"pkgName": ")" + kGame + R"(", "RuleSets": [{"description": "needs Android 11", "ruleId": "games-a11",
        "grmEvaluation": "0", "rules": [{"expressions": [
            {"contextJson": "", "leftOperand": "GuestOs", "rightOperand": "Pie", "operator": "Equal"},
            {"contextJson": "", "leftOperand": "Fps", "rightOperand": "30", "operator": "GreaterThanEqual"}]}],
        "messageWindow": {"headerStringKey": "a11_header", "messageStringKey": "a11_message", "messageType": "Info",
            "dontShowOption": true, "buttons": [
            {"buttonColor": "White", "buttonStringKey": "a11_help", "actions": [{"actionType": "NoAction", "actionDictionary": {}}]},
            {"buttonColor": "Blue", "buttonStringKey": "a11_play", "actions": [{"actionType": "ContinueAnyway", "actionDictionary": {}}]}]}}]},
      {"pkgName": ")" +
           kMusic + R"(", "RuleSets": [{"description": "store page only", "ruleId": "music-store",
        "grmEvaluation": "1", "rules": [{"expressions": []}],
        "messageWindow": {"headerStringKey": "a11_header", "messageStringKey": "a11_message", "messageType": "Error",
            "dontShowOption": false, "buttons": []}}]}])";
}

// German texts, with the help button's only in English (the lookup falls back to "en-US").
const char* kTranslations = R"({
  "de-DE": {"a11_header": "Dieses Spiel braucht Android 11",
            "a11_message": "Wechsle zu einer Instanz mit Android 11, damit es flüssig läuft.",
            "a11_play": "Trotzdem spielen"},
  "en-US": {"a11_header": "This game needs Android 11",
            "a11_message": "Switch to an instance with Android 11 to play it smoothly.",
            "a11_help": "How to switch", "a11_play": "Play anyway"}})";

class PlrGrmWindowTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        plrtest::startWindow();
        g_plr->isHidden = false;
        g_plr->mainWindow->show();
        ASSERT_EQ(guest().start(TVX_DEVSVC_PATH), 0);
        ASSERT_EQ(guest().reader.start(guest().driver), 0);
        ASSERT_EQ(hcal().connect(guest().driver), 0);
        // The guest reported the game installed: the dialog is titled with its label.
        ASSERT_EQ(appcGetInstance()->addPackage(kGame, kGame + ".MainActivity", "Games", 12, "1.2", "", false, false),
                  0);
    }
    static void TearDownTestSuite() { guest().stop(); }

    void SetUp() override {
        ASSERT_EQ(confSetString("tvx.locale", "de-DE"), 0);
        ASSERT_EQ(confSetInstanceList("grm_ignored_rules", {}), 0);
        ASSERT_EQ(confCommit(), 0);
        const QJsonDocument r = QJsonDocument::fromJson(QByteArray::fromStdString(requirements()));
        const QJsonDocument t = QJsonDocument::fromJson(kTranslations);
        ASSERT_FALSE(r.isNull());
        ASSERT_FALSE(t.isNull());
        ASSERT_EQ(grmUpdate(&t, &r), 0);
    }
    void TearDown() override {
        for (UiDialogWindow* d : shownDialogs()) d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        plrtest::settle();
    }

    static GuestCallMachine& guest() {
        static GuestCallMachine* machine = new GuestCallMachine;
        return *machine;
    }
    static GuestHcall& hcal() {
        static GuestHcall* client = new GuestHcall;
        return *client;
    }

    // Call 24 as the launcher makes it for a tile: 1 allowed, 0 refused, -1 not answered.
    static int askLaunch(const std::string& package) {
        const GmsgArg args[] = {gmsgStr(package), gmsgBool(false)};
        uint32_t status = 99;
        if (hcal().call(HCALL_IsAppLaunchAllowed, args, &status) != 0 || status != 0) return -1;
        return hcal().result(HCALL_IsAppLaunchAllowed, args);
    }

    static std::vector<UiDialogWindow*> shownDialogs() {
        std::vector<UiDialogWindow*> found;
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (auto* d = qobject_cast<UiDialogWindow*>(w); d && d->isVisible()) found.push_back(d);
        return found;
    }
    // The one dialog, once it shows (the refusal posts it to the GUI thread).
    static UiDialogWindow* waitForDialog() {
        EXPECT_TRUE(tvxtest::pumpUntil([] { return !shownDialogs().empty(); }, 20s)) << "no game-rule dialog";
        std::vector<UiDialogWindow*> dialogs = shownDialogs();
        EXPECT_EQ(dialogs.size(), 1u);
        return dialogs.empty() ? nullptr : dialogs.front();
    }
    static std::vector<UiDialogButtonModel*> buttons(UiDialogWindow* d) {
        std::vector<UiDialogButtonModel*> out;
        if (d->buttonsList())
            for (UiDialogButtonModel* b : d->buttonsList()->list()) out.push_back(b);
        return out;
    }
    // Whether the guest was told to start the game's activity.
    static bool guestLaunched() {
        for (const GuestGcallMessage& m : guest().reader.messages())
            if (m.opcode == GCALL_LaunchActivity && !m.texts.empty() && m.texts[0] == kGame) return true;
        return false;
    }
};

TEST_F(PlrGrmWindowTest, TheGuestsLaunchIsRefusedAndTheDialogShowsTheRulesTranslatedTexts) {
    // The store-page rule does not answer a launch: the music tile starts, and no dialog is queued before the game's.
    EXPECT_EQ(askLaunch(kMusic), 1);
    EXPECT_EQ(askLaunch(kGame), 0);
    UiDialogWindow* d = waitForDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->title(), "Games") << "an installed app's label is the title";
    EXPECT_EQ(d->subtitle(), "Dieses Spiel braucht Android 11");
    EXPECT_EQ(d->description(), "Wechsle zu einer Instanz mit Android 11, damit es flüssig läuft.");
    EXPECT_EQ(d->dialogImageSource(), "Info");
    EXPECT_EQ(d->checkBoxText(), "Do not show again");
    std::vector<UiDialogButtonModel*> b = buttons(d);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0]->text(), "How to switch") << "missing in de-DE: the en-US text";
    EXPECT_EQ(b[1]->text(), "Trotzdem spielen");
    EXPECT_EQ(b[0]->color(), plrThemeButtonMember("colors", "secondary"));
    EXPECT_EQ(b[1]->color(), plrThemeButtonMember("colors", "accent"));
    // A second refusal while the dialog is open shows no second one.
    EXPECT_EQ(askLaunch(kGame), 0);
    plrtest::settle();
    EXPECT_EQ(shownDialogs().size(), 1u);

    // "Do not show again" and "Trotzdem spielen": the rule is silenced and the guest starts the game.
    d->setCheckBoxState(true);
    emit b[1]->clicked();
    EXPECT_TRUE(tvxtest::pumpUntil([] { return shownDialogs().empty(); }, 20s));
    EXPECT_EQ(confGetInstanceList("grm_ignored_rules"), std::vector<std::string>{"games-a11"});
    EXPECT_TRUE(tvxtest::pumpUntil(guestLaunched, 20s)) << "no LaunchActivity for " << kGame;
    EXPECT_EQ(askLaunch(kGame), 1) << "the silenced rule no longer refuses";
}

TEST_F(PlrGrmWindowTest, ALiveValueBelowTheRuleLetsTheLaunchThrough) {
    // The frame-rate expression is read at each launch, not at the update.
    ASSERT_EQ(confSetInstanceI32("max_fps", 20), 0);
    EXPECT_EQ(askLaunch(kGame), 1);
    ASSERT_EQ(confSetInstanceI32("max_fps", 60), 0);
    EXPECT_EQ(askLaunch(kGame), 0);
    EXPECT_NE(waitForDialog(), nullptr);
}

// The actions' player side unfaked: the companion launcher's stand-in gets the
// image change's message, the recorded default handler the web pages.
TEST_F(PlrGrmWindowTest, TheButtonsReachTheCompanionLauncherAndTheWebPages) {
    const std::string rules = R"([{"pkgName": ")" + kGame + R"(", "RuleSets": [{"description": "image",
        "ruleId": "games-image", "grmEvaluation": "0", "rules": [{"expressions": []}],
        "messageWindow": {"headerStringKey": "a11_header", "messageStringKey": "a11_message", "messageType": "Info",
            "dontShowOption": false, "buttons": [
            {"buttonColor": "Blue", "buttonStringKey": "a11_play", "actions": [{"actionType": "ChangeAndroidImage",
                "actionDictionary": {"url": "https://example.test/a11"}}]},
            {"buttonColor": "White", "buttonStringKey": "a11_help", "actions": [{"actionType": "UserBrowser",
                "actionDictionary": {"click_action_value": "https://example.test/help"}}]}]}}]}])";
    const QJsonDocument r = QJsonDocument::fromJson(QByteArray::fromStdString(rules));
    const QJsonDocument t = QJsonDocument::fromJson(kTranslations);
    ASSERT_EQ(grmUpdate(&t, &r), 0);
    std::vector<std::string> opened;
    plrSetUrlOpener([&opened](const QUrl& url) {
        opened.push_back(url.toString().toStdString());
        return true;
    });
    tvxtest::TempDir dir;
    const std::string runs = dir.file("runs.log");
    setenv("TVX_TOOL_ARGV_LOG", runs.c_str(), 1);
    ASSERT_TRUE(utlSetQelmoraRegString("run", TVX_QELMORA));
    auto press = [](size_t button, const char* option) {
        EXPECT_EQ(askLaunch(kGame), 0);
        UiDialogWindow* d = waitForDialog();
        ASSERT_NE(d, nullptr);
        std::vector<UiDialogButtonModel*> b = buttons(d);
        ASSERT_GT(b.size(), button);
        // The window's choice: its companion-launcher option or the manual download.
        if (option) {
            QObject* choice = d->findChild<QObject*>(option);
            ASSERT_NE(choice, nullptr) << option;
            choice->setProperty("checked", true);
        }
        emit b[button]->clicked();
        EXPECT_TRUE(tvxtest::pumpUntil([] { return shownDialogs().empty(); }, 20s));
    };
    press(0, "qloOption");
    std::string line;
    EXPECT_TRUE(tvxtest::pumpUntil(
        [&] {
            std::ifstream in(runs);
            return std::getline(in, line) && !line.empty();
        },
        20s));
    EXPECT_EQ(line, "Qelmora\x1fQelmora:{\"event\":\"changeAndroidImage\",\"data\":{\"package\":\"" + kGame +
                        "\",\"instance\":\"\"}}");
    press(0, "manualOption");
    press(1, nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.test/a11", "https://example.test/help"}));
    plrSetUrlOpener(nullptr);
    utlSetQelmoraRegString("run", "");
    unsetenv("TVX_TOOL_ARGV_LOG");
}

// Under Xvfb (plr_grm_screenshots_xvfb runs it at QT_SCALE_FACTOR 1 and 2).
TEST_F(PlrGrmWindowTest, ScreenshotTheRefusedLaunchsDialog) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a display";
    ASSERT_EQ(askLaunch(kGame), 0);
    UiDialogWindow* d = waitForDialog();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    tvxtest::expectScreenshot(tvxtest::steadyGrab(d), QStringLiteral(TVX_PLR_GRM_TEST_DIR "/screenshots"),
                              QStringLiteral("plr_grm_refused_launch_%1x").arg(plrGetQtScaleFactor()),
                              QStringLiteral(TVX_PLR_GRM_OUT_DIR));
}

}  // namespace
