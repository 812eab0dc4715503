// Settings that act when they are saved: each page is driven as a hand does (switches, fields, combo
// entries, "Save changes") over the real backend, and what the change reaches is recorded.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include "LogCapture.h"
#include "PlrQmlSupport.h"
#include "PlrSettingsSupport.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "gr/Gr.h"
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

// The settings window's own notice on screen, or "".
QString settingsToast(const plrsettings::Open& o) {
    for (QQuickItem* item : uitest::items(o.window->contentItem(), "UiToast"))
        if (item->isVisible()) return item->property("text").toString();
    return {};
}

// Android's taps and pointer location are asked for at once; the guest's answer keeps them, and a
// failure puts the page and the backend back to what Android still shows (asked once, no loop).
TEST_F(PlrSettingsActionsTest, InputDebuggingSwitchesAskTheGuestAtOnceAndAFailurePutsThemBack) {
    backend_.setEnableInputDebugging(false, false);
    plrfake::clear();
    open_ = plrsettings::open(QStringLiteral("advanceSettings"), QStringLiteral("advanceSetting"));
    ASSERT_NE(open_.page, nullptr);
    auto answer = [&](int status) {
        QMetaObject::invokeMethod(open_.window, "fAdvanceSettingChangedClbk", Q_ARG(QVariant, status));
        plrtest::settle();
    };
    auto shown = [&](const char* row) {
        return uitest::find(open_.page, QString::fromLatin1(row))->property("checked");
    };
    plrsettings::flip(open_, "show_touch_points");
    EXPECT_EQ(sent({"gcallEnableInputDebugging"}), Calls{"gcallEnableInputDebugging(1,0)"}) << "at once, no save";
    answer(0);
    EXPECT_EQ(settingsToast(open_), QStringLiteral("Changes saved"));
    EXPECT_TRUE(backend_.getShowGuestTouchPoints());

    plrfake::clear();
    plrsettings::flip(open_, "show_pointer_location");
    answer(1);
    EXPECT_EQ(sent({"gcallEnableInputDebugging"}),
              (Calls{"gcallEnableInputDebugging(1,1)", "gcallEnableInputDebugging(1,0)"}));
    EXPECT_FALSE(backend_.getShowGuestPointerLocation());
    EXPECT_EQ(shown("show_pointer_location"), false);
    EXPECT_EQ(shown("show_touch_points"), true);
    QQuickItem* notice = nullptr;
    for (QQuickItem* text : uitest::items(open_.page, "QQuickText"))
        if (text->property("text").toString() == QStringLiteral("The setting could not be changed in Android."))
            notice = text;
    ASSERT_NE(notice, nullptr);
    // The answer to the put-back, failed or not, asks nothing more and keeps the notice.
    plrfake::clear();
    answer(1);
    EXPECT_TRUE(sent({"gcallEnableInputDebugging"}).empty());
    EXPECT_TRUE(notice->isVisible());
    backend_.setEnableInputDebugging(false, false);
}

// The graphics page offers what the running renderer can do, names its graphics card, and keeps the
// Vulkan answer for the launcher.
TEST_F(PlrSettingsActionsTest, TheGraphicsPageOffersWhatTheRendererCanDo) {
    GrApi* api = grGetApi();
    const GrApi saved = *api;
    auto entries = [&](const char* row) {
        QStringList texts;
        for (const QVariant& e : uitest::find(open_.page, QString::fromLatin1(row))->property("pEntries").toList())
            texts << e.toMap().value(QStringLiteral("text")).toString();
        return texts;
    };
    struct Case {
        const char* gpu;
        bool hwAstc, vulkan;
        QString described;
    };
    for (const Case& c : {Case{"Soft GPU \xC3\xA9", true, true, QStringLiteral("Soft GPU \u00e9")},
                          Case{nullptr, false, false, QStringLiteral("Not reported by the renderer")}}) {
        SCOPED_TRACE(c.described.toStdString());
        static Case current;
        current = c;
        api->getRendererName = [] { return current.gpu; };
        api->isHwAstcSupported = [] { return current.hwAstc; };
        api->isVulkanSupported = [] { return current.vulkan; };
        confSetInstanceBool("vulkan_supported", !c.vulkan);
        confCommit();
        open_ = plrsettings::open(QStringLiteral("2"), QStringLiteral("graphicsSetting"));
        ASSERT_NE(open_.page, nullptr);
        EXPECT_EQ(uitest::find(open_.page, QStringLiteral("graphics_card"))->property("pDescription").toString(),
                  c.described);
        EXPECT_EQ(entries("astc_decoding_mode").contains(QStringLiteral("Hardware decoding")), c.hwAstc);
        EXPECT_EQ(entries("graphics_renderer").contains(QStringLiteral("Vulkan")), c.vulkan);
        EXPECT_EQ(confGetInstanceBool("vulkan_supported"), c.vulkan);
        EXPECT_FALSE(confIsInstancePropModified("vulkan_supported")) << "stored at once";
        plrsettings::close(open_);
    }
    *api = saved;
}

// Documents and Pictures: the switch records the folder list as a pending change; saving stores it and
// announces the restart Android needs to see the new list.
TEST_F(PlrSettingsActionsTest, TheWindowsFoldersSwitchIsSavedWithARestartNotice) {
    ASSERT_TRUE(backend_.canAccessWindowsFolder());
    open_ = plrsettings::open(QStringLiteral("6"), QStringLiteral("preferencesSetting"));
    ASSERT_NE(open_.page, nullptr);
    EXPECT_EQ(uitest::find(open_.page, QStringLiteral("access_windows_folders"))->property("checked"), true);
    plrsettings::flip(open_, "access_windows_folders");
    EXPECT_TRUE(confIsPropModified("tvx.shared_folders"));
    plrsettings::save(open_);
    EXPECT_EQ(confGetListString("tvx.shared_folders"), "DiderOvozar,TvxSharedFolder");
    EXPECT_FALSE(confIsModified());
    EXPECT_EQ(settingsToast(open_), QStringLiteral("Changes saved. Restart Tarvix to apply them."));
    EXPECT_EQ(uitest::find(open_.page, QStringLiteral("access_windows_folders"))->property("checked"), false);
    backend_.setAccessWindowsFolder(true);
    confCommit();
}

// With no phone model chosen, the phone page shows the cloud's default profile by its name.
TEST_F(PlrSettingsActionsTest, ThePhonePageShowsTheDefaultProfileWhileNoneIsChosen) {
    ASSERT_EQ(confGetInstanceString("device_profile_code"), "");
    const QString savedCode = g_plr->defaultProfileCode;
    g_plr->defaultProfileCode = QStringLiteral("p-77");
    open_ = plrsettings::open(QStringLiteral("7"), QStringLiteral("deviceProfile"));
    ASSERT_NE(open_.page, nullptr);
    QMetaObject::invokeMethod(open_.page, "fSetDeviceProfile",
                              Q_ARG(QVariant, QStringLiteral(R"({"success":true,"device_profile_list":[)"
                                                             R"({"pcode":"p-12","display_name":"Tablet 12"},)"
                                                             R"({"pcode":"p-77","display_name":"Phone 77"}]})")));
    QQuickItem* combo =
        uitest::items(uitest::find(open_.page, QStringLiteral("device_profile_code")), "QQuickComboBox").front();
    EXPECT_EQ(combo->property("currentText").toString(), QStringLiteral("Phone 77"));
    EXPECT_FALSE(confIsInstancePropModified("device_profile_code")) << "showing the default stores nothing";
    g_plr->defaultProfileCode = savedCode;
}

// The run's cloud (Tests/fakecloud) answers the phone page's list in the shape the page reads, its
// start-up code naming one of its models, so the page can be clicked to the end against it.
TEST_F(PlrSettingsActionsTest, ThePhonePageListsTheRunCloudsModelsAndCarriers) {
    const QString folder = QStringLiteral(TVX_PLR_WINDOW_TEST_DIR "/../../fakecloud/");
    const QString list = QString::fromStdString(tvxtest::readFile((folder + "device_profiles.json").toStdString()));
    const QJsonObject ca =
        QJsonDocument::fromJson(QByteArray::fromStdString(tvxtest::readFile((folder + "ca_code.json").toStdString())))
            .object();
    ASSERT_FALSE(list.isEmpty());
    ASSERT_EQ(confGetInstanceString("device_profile_code"), "");
    const QString savedCode = g_plr->defaultProfileCode;
    g_plr->defaultProfileCode = ca.value(QStringLiteral("p_code")).toString();
    open_ = plrsettings::open(QStringLiteral("7"), QStringLiteral("deviceProfile"));
    ASSERT_NE(open_.page, nullptr);
    QMetaObject::invokeMethod(open_.page, "fSetDeviceProfile", Q_ARG(QVariant, list));
    EXPECT_FALSE(open_.page->property("pProfileFailed").toBool());
    QQuickItem* model =
        uitest::items(uitest::find(open_.page, QStringLiteral("device_profile_code")), "QQuickComboBox").front();
    QQuickItem* carrier =
        uitest::items(uitest::find(open_.page, QStringLiteral("device_carrier_code")), "QQuickComboBox").front();
    EXPECT_GE(model->property("count").toInt(), 3);
    EXPECT_GE(carrier->property("count").toInt(), 2);
    EXPECT_EQ(model->property("currentText").toString(), QStringLiteral("Nimbus Note 8"))
        << "the start-up code's model";
    g_plr->defaultProfileCode = savedCode;
}

// The quest icon shows once the guest has booted with quests on; a click opens the quest app and marks
// the top bar as where it came from.
TEST_F(PlrSettingsActionsTest, TheTopBarsQuestIconOpensTheQuestApp) {
    QObject* topbar = g_plr->qmlRoot->findChild<QObject*>(QStringLiteral("topbar"));
    ASSERT_NE(topbar, nullptr);
    QQuickItem* quest = uitest::find(g_plr->mainWindow, QStringLiteral("questButton"));
    ASSERT_NE(quest, nullptr);
    EXPECT_FALSE(quest->isVisible());
    const QRect start = g_plr->mainWindow->geometry();
    plrSetMainWindowGeometry(20, 20, 800, plrWindowHeightForWidth(800));
    ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->mainWindow->width() == 800; }));
    QMetaObject::invokeMethod(topbar, "fToggleTopbarIconAfterBoot", Q_ARG(QVariant, true), Q_ARG(QVariant, false));
    // Shown, and the row of buttons laid out again around it.
    QQuickItem* help = uitest::find(g_plr->mainWindow, QStringLiteral("helpButton"));
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return quest->isVisible() && help->x() >= quest->x() + quest->width(); }));
    g_plr->questFromTopbar = false;
    plrfake::clear();
    plrsettings::click(g_plr->mainWindow, quest);
    EXPECT_EQ(sent({"gcallLaunchActivity"}),
              Calls{"gcallLaunchActivity(com.tarvix.quest,com.tarvix.quest.QuestActivity,)"});
    EXPECT_TRUE(g_plr->questFromTopbar);
    g_plr->questFromTopbar = false;
    QMetaObject::invokeMethod(topbar, "fToggleTopbarIconAfterBoot", Q_ARG(QVariant, false), Q_ARG(QVariant, false));
    plrSetMainWindowGeometry(start.x(), start.y(), start.width(), start.height());
    plrtest::settle();
}

// What the user sees of the above: the advanced page's input-debugging switches, the graphics page with
// its graphics card, the Windows-folders switch, the backup buttons and the quest icon of the top bar.
TEST_F(PlrSettingsActionsTest, ScreenshotRendererInputFoldersBackupAndQuest) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a display";
    GrApi* api = grGetApi();
    const GrApi saved = *api;
    api->getRendererName = [] { return "Soft GPU 2000"; };
    api->isHwAstcSupported = [] { return true; };
    api->isVulkanSupported = [] { return true; };
    backend_.setEnableInputDebugging(true, false);
    struct Shot {
        int section;
        const char* page;
        const char* row;  // scrolled into view
        const char* name;
    };
    // The sections are chosen by the window's own function: the clicks are the cases above.
    for (const Shot& shot : {Shot{10, "advanceSetting", "show_pointer_location", "plr_advanced_page"},
                             Shot{2, "graphicsSetting", "graphics_card", "plr_graphics_page"},
                             Shot{6, "preferencesSetting", "access_windows_folders", "plr_preferences_sharing"},
                             Shot{9, "userData", "backupRestore", "plr_user_data_page"}}) {
        SCOPED_TRACE(shot.name);
        QMetaObject::invokeMethod(g_plr->qmlRoot, "fOpenSettingsWindow");
        ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->settingsWindow != nullptr; }));
        open_.window = qobject_cast<QQuickWindow*>(g_plr->settingsWindow);
        ASSERT_TRUE(tvxtest::pumpUntil([&] {
            return (open_.page = qobject_cast<QQuickItem*>(plrFindSettingsItem(QString::fromLatin1(shot.page)))) !=
                   nullptr;
        }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(open_.window));
        QMetaObject::invokeMethod(open_.window, "fSelectSection", Q_ARG(QVariant, shot.section));
        ASSERT_TRUE(tvxtest::pumpUntil([&] { return open_.page->isVisible(); }));
        plrsettings::scrollTo(uitest::find(open_.page, QString::fromLatin1(shot.row)));
        plrqml::pause();
        plrtest::expectScreenshot(open_.window, plrqml::scaled(shot.name));
        plrsettings::close(open_);
    }
    *api = saved;
    backend_.setEnableInputDebugging(false, false);

    QObject* topbar = g_plr->qmlRoot->findChild<QObject*>(QStringLiteral("topbar"));
    ASSERT_NE(topbar, nullptr);
    const QRect start = g_plr->mainWindow->geometry();
    plrSetMainWindowGeometry(20, 20, 800, plrWindowHeightForWidth(800));
    QMetaObject::invokeMethod(topbar, "fToggleTopbarIconAfterBoot", Q_ARG(QVariant, true), Q_ARG(QVariant, false));
    ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->mainWindow->width() == 800; }));
    plrqml::pause();
    auto* bar = qobject_cast<QQuickItem*>(topbar);
    const qreal dpr = g_plr->mainWindow->devicePixelRatio();
    const QRectF r(bar->mapToScene(QPointF(0, 0)), QSizeF(bar->width(), bar->height()));
    plrtest::expectImage(g_plr->mainWindow->grabWindow().copy(QRectF(r.topLeft() * dpr, r.size() * dpr).toRect()),
                         plrqml::scaled("plr_topbar_quest"));
    QMetaObject::invokeMethod(topbar, "fToggleTopbarIconAfterBoot", Q_ARG(QVariant, false), Q_ARG(QVariant, false));
    plrSetMainWindowGeometry(start.x(), start.y(), start.width(), start.height());
    plrtest::settle();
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
