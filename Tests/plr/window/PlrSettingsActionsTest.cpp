// Settings that act when they are saved: each page is driven as a hand does (switches, fields, combo
// entries, "Save changes") over the real backend, and what the change reaches is recorded.
#include <gtest/gtest.h>

#include <QPointer>

#include "LogCapture.h"
#include "PlrQmlSupport.h"
#include "PlrSettingsSupport.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "conf/Conf.h"
#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"

namespace {

using Calls = std::vector<std::string>;

class PlrSettingsActionsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { plrtest::startWindow(); }
    void SetUp() override {
        plrfake::reset();
        saved_ = g_plr->plrBackend;
        g_plr->plrBackend = &backend_;
        plrSetState(Ready);
    }
    void TearDown() override {
        if (g_plr->settingsWindow) plrsettings::close(open_);
        EXPECT_TRUE(plrBackendGuestCallsFlushed(10000));
        g_plr->plrBackend = saved_;
        plrSetState(Initializing);
        confDiscard();
    }
    // The calls of these kinds, once the guest-call sender has sent what it queued.
    static Calls sent(std::initializer_list<const char*> prefixes) {
        EXPECT_TRUE(plrBackendGuestCallsFlushed(10000));
        Calls out;
        for (const std::string& call : plrfake::calls())
            for (const char* prefix : prefixes)
                if (call.rfind(prefix, 0) == 0) out.push_back(call);
        return out;
    }
    PlrBackend backend_;
    PlrBackend* saved_ = nullptr;
    plrsettings::Open open_;
};

TEST_F(PlrSettingsActionsTest, GamepadDetectionAndNativeModeReachTheInputMapAndTheGuestOnSave) {
    ASSERT_TRUE(confGetBool("tvx.enable_gamepad_detection"));
    open_ = plrsettings::open(QStringLiteral("5"), QStringLiteral("gamepadSetting"));
    ASSERT_NE(open_.page, nullptr);
    plrsettings::choose(open_, "enable_native_gamepad", QStringLiteral("On"));
    EXPECT_TRUE(sent({"imapGamepad", "gcall"}).empty()) << "nothing before the save";
    plrsettings::save(open_);
    EXPECT_TRUE(tvxtest::pumpUntil([] { return !sent({"gcall"}).empty(); }));
    EXPECT_EQ(sent({"imapGamepad", "gcall"}), (Calls{"imapGamepadMode(1)", "gcallSetGamepadState(1)"}));
    plrfake::clear();
    // Detection off: the input map stops looking for pads and the guest is told there is none.
    plrsettings::flip(open_, "enable_gamepad_detection");
    plrsettings::save(open_);
    EXPECT_TRUE(tvxtest::pumpUntil([] { return !sent({"gcall"}).empty(); }));
    EXPECT_EQ(sent({"imapGamepad", "gcall"}), (Calls{"imapGamepadDetection(0)", "gcallSetGamepadState(0)"}));
    EXPECT_FALSE(confGetBool("tvx.enable_gamepad_detection"));
    confSetBool("tvx.enable_gamepad_detection", true);
    confSetI32("tvx.enable_native_gamepad", 2);
    confCommit();
}

TEST_F(PlrSettingsActionsTest, TheTapSoundAndACustomPhoneReachTheGuestOnSave) {
    open_ = plrsettings::open(QStringLiteral("4"), QStringLiteral("audioSetting"));
    ASSERT_NE(open_.page, nullptr);
    plrsettings::flip(open_, "android_sound_while_tapping");
    plrsettings::save(open_);
    EXPECT_TRUE(tvxtest::pumpUntil([] { return !sent({"gcall"}).empty(); }));
    EXPECT_EQ(sent({"gcall"}), Calls{"gcallEnableClickSound(0)"});
    plrsettings::close(open_);

    plrfake::clear();
    open_ = plrsettings::open(QStringLiteral("7"), QStringLiteral("deviceProfile"));
    ASSERT_NE(open_.page, nullptr);
    plrsettings::type(open_, "device_custom_manufacturer", QStringLiteral("Acme"));
    plrsettings::type(open_, "device_custom_model", QStringLiteral("Rocket 9"));
    EXPECT_TRUE(confIsInstancePropModified("device_custom_model"));
    plrsettings::save(open_);
    EXPECT_TRUE(tvxtest::pumpUntil([] { return !sent({"gcallSetCustom"}).empty(); }));
    EXPECT_EQ(sent({"gcallSetCustom", "gcallSetDevice"}), Calls{"gcallSetCustomDeviceProfile(Acme,,Rocket 9,)"});
    confSetInstanceBool("android_sound_while_tapping", true);
    confSetInstanceString("device_custom_manufacturer", "");
    confSetInstanceString("device_custom_model", "");
    confCommit();
}

// Closed and opened again at once: the pages of the new window ask for it while it builds, when
// only the old one, waiting for its deletion, can be found; the player must end on the new one.
TEST_F(PlrSettingsActionsTest, ReopenedAtOnceTheSettingsWindowIsTheNewOne) {
    open_ = plrsettings::open(QStringLiteral("4"), QStringLiteral("audioSetting"));
    ASSERT_NE(open_.window, nullptr);
    QPointer<QQuickWindow> old = open_.window;
    open_.window->close();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    backend_.setSettingsWindowObject();  // a page's early question, before the new one exists
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open_ = plrsettings::open(QStringLiteral("4"), QStringLiteral("audioSetting"));
    ASSERT_NE(open_.window, nullptr);
    EXPECT_TRUE(old.isNull() || old != open_.window);
    EXPECT_EQ(g_plr->settingsWindow.data(), open_.window);
}

TEST_F(PlrSettingsActionsTest, TheAdsSwitchReachesTheGuestsAdsOnSave) {
    ASSERT_TRUE(confGetBool("tvx.enable_programmatic_ads"));
    open_ = plrsettings::open(QStringLiteral("6"), QStringLiteral("preferencesSetting"));
    ASSERT_NE(open_.page, nullptr);
    plrsettings::flip(open_, "enable_programmatic_ads");
    EXPECT_TRUE(sent({"gcallEnableAndroidAds"}).empty()) << "nothing before the save";
    plrsettings::save(open_);
    EXPECT_TRUE(tvxtest::pumpUntil([] { return !sent({"gcallEnableAndroidAds"}).empty(); }));
    EXPECT_EQ(sent({"gcallEnableAndroidAds"}), Calls{"gcallEnableAndroidAds(false|)"});
    EXPECT_EQ(sent({"gcallCommonCommand"}), Calls{"gcallCommonCommand(3,,)"}) << "split-screen ads off";
    confSetBool("tvx.enable_programmatic_ads", true);
    confCommit();
}

// The sign-in prompt at a game's start reaches the guest on save; the push notifications' settings
// open in the services program, or the page says it is not installed.
TEST_F(PlrSettingsActionsTest, TheSignInPromptAndThePushNotificationSettingsAct) {
    ASSERT_FALSE(confGetBool("tvx.enable_sigin_gamelaunch"));
    open_ = plrsettings::open(QStringLiteral("6"), QStringLiteral("preferencesSetting"));
    ASSERT_NE(open_.page, nullptr);
    plrsettings::flip(open_, "enable_sigin_gamelaunch");
    EXPECT_TRUE(sent({"gcallEnableSignInPopup"}).empty()) << "nothing before the save";
    plrsettings::save(open_);
    EXPECT_TRUE(tvxtest::pumpUntil([] { return !sent({"gcallEnableSignInPopup"}).empty(); }));
    EXPECT_EQ(sent({"gcallEnableSignInPopup"}), Calls{"gcallEnableSignInPopup(1)"});
    // No services program on this machine: the page says so.
    QQuickItem* manage = uitest::find(open_.page, QStringLiteral("managePushNotifications"));
    ASSERT_NE(manage, nullptr);
    plrsettings::click(open_.window, manage);
    QQuickItem* toast = nullptr;
    for (QQuickItem* item : uitest::items(open_.window->contentItem(), "UiToast"))
        if (item->isVisible()) toast = item;
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->property("text").toString(), QStringLiteral("The Tarvix services program is not installed."));
    confSetBool("tvx.enable_sigin_gamelaunch", false);
    confCommit();
}

TEST_F(PlrSettingsActionsTest, TheGamepadMessageFollowsItsSwitch) {
    const QString text = QStringLiteral("Gamepad detected. Its controls are ready to use");
    confSetBool("tvx.show_gamepad_detection_message", false);
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fGamepadDetectionMessage");
    EXPECT_FALSE(plrqml::toastShown(text, std::chrono::milliseconds(500)));
    confSetBool("tvx.show_gamepad_detection_message", true);
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fGamepadDetectionMessage");
    EXPECT_TRUE(plrqml::toastShown(text));
}

TEST_F(PlrSettingsActionsTest, RestoreDefaultsPutsEveryShortcutBackAndRebuildsTheTable) {
    ASSERT_EQ(confSetString("tvx.shortcut.go_home", "Ctrl + Shift + Q"), 0);
    ASSERT_EQ(confCommit(), 0);
    open_ = plrsettings::open(QStringLiteral("shortcuts"), QStringLiteral("shortcutSettings"));
    ASSERT_NE(open_.page, nullptr);
    QQuickItem* button = uitest::find(open_.page, QStringLiteral("restoreDefaultShortcutsButton"));
    ASSERT_NE(button, nullptr);
    plrfake::clear();
    plrsettings::click(open_.window, button);
    EXPECT_TRUE(tvxtest::pumpUntil([] { return !plrfake::callsOf("shortcutListReinit").empty(); }));
    EXPECT_EQ(confGetString("tvx.shortcut.go_home"), "Ctrl + Shift + 1");
    EXPECT_FALSE(confIsModified()) << "committed";
    QQuickItem* row = uitest::find(open_.page, QStringLiteral("shortcut.go_home"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(uitest::items(row, "QQuickTextField").front()->property("text").toString(),
              backend_.getDisplayComboFromNameCombo(QStringLiteral("Ctrl + Shift + 1")));
}

// The display page's cursor switch is applied over the guest as soon as it is saved: off gives the system's
// cursor, on the player's own, the game's MOBA cursor where the game has one.
TEST_F(PlrSettingsActionsTest, TheCursorSwitchChangesTheCursorOverTheGuestOnSave) {
    ASSERT_TRUE(confGetBool("tvx.custom_cursor_enabled"));
    QWindow* input = g_plr->inputWindow;
    ASSERT_NE(input, nullptr);
    const std::string savedName = g_plr->cursorName;
    g_plr->cursorName = "moba";
    input->setCursor(Qt::CrossCursor);
    open_ = plrsettings::open(QStringLiteral("1"), QStringLiteral("displaySetting"));
    ASSERT_NE(open_.page, nullptr);
    plrsettings::flip(open_, "custom_cursor_enabled");
    plrtest::settle();
    EXPECT_EQ(input->cursor().shape(), Qt::CrossCursor) << "nothing before the save";
    plrsettings::save(open_);
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return input->cursor().shape() == Qt::ArrowCursor; }));
    // On again, over a MOBA game: its cursor image is asked for (this machine has no such image).
    tvxtest::LogCapture log;
    input->setCursor(Qt::CrossCursor);
    plrsettings::flip(open_, "custom_cursor_enabled");
    plrsettings::save(open_);
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return log.contains(XLOG_MODULE_PLR, "Moba_cursor.png"); }));
    EXPECT_TRUE(confGetBool("tvx.custom_cursor_enabled"));
    g_plr->cursorName = savedName;
}

// Back from maximised to a normal window, the window takes the guest's aspect again.
TEST_F(PlrSettingsActionsTest, ANormalWindowAgainTakesTheGuestsOrientation) {
    QQuickWindow* main = g_plr->mainWindow;
    const QRect start = main->geometry();
    g_plr->orientation = 0;
    g_plr->displayAspect = 16.0f / 9.0f;
    plrSetMainWindowGeometry(60, 60, 400, 300);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return main->height() == 300; }));
    backend_.onMaximizeClicked();
    plrtest::settle();
    backend_.onRestoreClicked();
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return main->width() == plrWindowWidthForHeight(main->height()); }))
        << main->width() << "x" << main->height();
    plrSetMainWindowGeometry(start.x(), start.y(), start.width(), start.height());
    plrtest::settle();
}

}  // namespace
