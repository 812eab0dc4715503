// The backend object against the started window and the recording fakes: its
// property writes and the push rule, the general operations, the guest
// controls (navigation, sound, input, gamepad and shortcut settings), the mute
// request to every instance's player process, the workers' guard, and the
// touch and pen input of the guest display window.
#include <gtest/gtest.h>

#include <QPointingDevice>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabletEvent>
#include <QThread>
#include <QTouchEvent>

#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "LogCapture.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "conf/Conf.h"
#include "ipc/Ipc.h"
#include "mns/Mns.h"
#include "plr/PlrBackend.h"
#include "plr/PlrInputWindow.h"
#include "plr/PlrWindow.h"
#include "ui/UiNative.h"
#include "utl/UtlDirs.h"

namespace {

using namespace std::chrono_literals;
using Calls = std::vector<std::string>;

// Each test gets a backend of its own, which also stands in as g_plr->plrBackend so that window
// code reaching it through the global meets the same object. The player state is Ready during a
// test.
class PlrBackendTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { plrtest::startWindow(); }
    void SetUp() override {
        plrfake::reset();
        backend_ = std::make_unique<PlrBackend>();
        saved_ = g_plr->plrBackend;
        g_plr->plrBackend = backend_.get();
        plrSetState(Ready);
    }
    void TearDown() override {
        // The global pointer is put back before backend_ is destroyed, which happens after
        // TearDown with the fixture itself, so it does not point to a dead object in between.
        g_plr->plrBackend = saved_;
        plrSetState(Initializing);
        confDiscard();
    }
    std::unique_ptr<PlrBackend> backend_;
    PlrBackend* saved_ = nullptr;
};

// ---- Properties ----

TEST_F(PlrBackendTest, AQmlWriteEmitsOnlyOnAChangeWhileTheSettersAlwaysEmit) {
    // Writes go through a real QML engine, because an assignment in QML uses the property's write
    // function, and the rule that an unchanged value emits nothing is tested on that path. The C++
    // setters are called directly further down.
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("plrBackend"), backend_.get());
    QQmlComponent component(&engine);
    component.setData("import QtQml\nQtObject { function write(name, value) { plrBackend[name] = value } }", QUrl());
    std::unique_ptr<QObject> writer(component.create());
    ASSERT_TRUE(writer) << component.errorString().toStdString();
    // Calls the QML function by name. A function declared in QML takes its parameters as QVariant,
    // so both arguments have to be passed as exactly that type.
    auto write = [&](const char* name, const QVariant& value) {
        QMetaObject::invokeMethod(writer.get(), "write", Q_ARG(QVariant, QString::fromLatin1(name)),
                                  Q_ARG(QVariant, value));
    };
    struct Case {
        const char* property;
        // Signals are kept as SIGNAL() strings so that one table can hold signals of different
        // properties; QSignalSpy accepts that form.
        const char* signal;
        QVariant initial, changed;
    };
    const Case cases[] = {
        {"glWinRect", SIGNAL(glWinRectChanged()), QVariantList{0, 0, 0, 0}, QVariantList{1, 2, 3, 4}},
        {"pDiskOptimizationOnboarding", SIGNAL(diskOptimizationOnboardingChanged()), false, true},
        {"plrWinOffsets", SIGNAL(plrWinOffsetsChanged()), QVariantList{0, 0, 0, 0}, QVariantList{5, 6, 7, 8}},
        {"pSettingWindowInitializing", SIGNAL(settingWindowInitializingChanged()), false, true},
        {"inputWinOffsets", SIGNAL(inputWinOffsetsChanged()), QVariantList{0, 0, 0, 0}, QVariantList{9, 8, 7, 6}},
        {"pPushNotificationSettingVisible", SIGNAL(pushNotificationSettingVisibilityChanged()), true, false},
        {"pBrowserHomeUrl", SIGNAL(browserHomeUrlChanged()), QString(), QStringLiteral("https://home")},
        {"pBrowserWelcomeUrl", SIGNAL(browserWelcomeUrlChanged()), QString(), QStringLiteral("https://hi")},
        {"pBrowserUserAgent", SIGNAL(browserUserAgentChanged()),
         QStringLiteral("Mozilla/5.0 (Windows NT 6.2; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                        "Chrome/108.0.5359.220 Safari/537.36"),
         QStringLiteral("agent")},
        {"pShowProgrammaticAdsSkipBtn", SIGNAL(showProgrammaticAdsSkipBtnChanged()), false, true},
        {"pProgrammaticAdsSkipBtnTimerMSecs", SIGNAL(programmaticAdsSkipBtnTimerMSecsChanged()), 25000, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        EXPECT_EQ(backend_->property(c.property), c.initial);
        QSignalSpy spy(backend_.get(), c.signal);
        // Three writes and one emission: the initial value changes nothing, the first write of the
        // new value emits, and its repetition is silent again.
        write(c.property, c.initial);
        EXPECT_EQ(spy.count(), 0) << "the value it has already";
        write(c.property, c.changed);
        write(c.property, c.changed);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(backend_->property(c.property), c.changed);
    }

    QSignalSpy version(backend_.get(), SIGNAL(versionChanged()));
    QSignalSpy title(backend_.get(), SIGNAL(titleChanged()));
    // Unlike the properties in the table, the same version written twice emits twice, and an empty
    // title emits as well.
    write("version", QStringLiteral("1.2.3.4"));
    write("version", QStringLiteral("1.2.3.4"));
    backend_->setTitle(QString());
    EXPECT_EQ(version.count(), 2) << "version and title always emit";
    EXPECT_EQ(title.count(), 1);

    QSignalSpy rect(backend_.get(), SIGNAL(glWinRectChanged()));
    QSignalSpy input(backend_.get(), SIGNAL(inputWinOffsetsChanged()));
    QSignalSpy offsets(backend_.get(), SIGNAL(plrWinOffsetsChanged()));
    // Two identical rounds over three setters must give six emissions. If a setter compared with
    // the old value first, the second round would add none.
    for (int i = 0; i < 2; ++i) {
        backend_->setGlWinRect(1, 2, 3, 4);
        backend_->setInputWinOffsets(1, 2, 3, 4);
        backend_->setPlrWinOffsets(1, 2, 3, 4);
    }
    EXPECT_EQ(rect.count() + input.count() + offsets.count(), 6) << "the window controller's setters always emit";
    EXPECT_EQ(backend_->glWinRectList(), (QVariantList{1, 2, 3, 4}));
    // Equal lists could still hold another number type, since QVariant comparison converts between
    // numbers. The check pins the elements to int.
    EXPECT_EQ(backend_->glWinRectList().at(0).typeId(), QMetaType::Int);

    EXPECT_EQ(backend_->exitPromotionViewModel(), nullptr) << "no model before it is set";
    EXPECT_EQ(backend_->property("pChatWebChannel").value<QObject*>(), nullptr);
}

// Every name the QML files read or call on the backend is one of its operations or properties.
TEST_F(PlrBackendTest, EveryNameTheQmlUsesExists) {
    // Captures the name after "plrBackend." or "fBackend().", whether it is read as a property or
    // called. A name used under some other alias is not seen by this pattern.
    const QRegularExpression use(QStringLiteral("(?:plrBackend|fBackend\\(\\))\\.([A-Za-z_]+)"));
    // The side bar's and the volume pop-up's local name for it.
    const QRegularExpression local(QStringLiteral("\\bbackend\\.([A-Za-z_]+)"));
    const QMetaObject* meta = backend_->metaObject();
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(TVX_SOURCE_DIR "/res")) {
        if (entry.path().extension() != ".qml") continue;
        // The macro windows' fBackend() is the macro module's backend.
        if (entry.path().filename().string().rfind("Mns", 0) == 0) continue;
        const QString text = QString::fromStdString(tvxtest::readFile(entry.path().string()));
        // The pattern for the local name "backend" is used only in files that declare it this way.
        // Elsewhere the same word could mean another object and report names that are not the
        // backend's.
        const bool sideBar = text.contains(QStringLiteral("var backend = fBackend()")) ||
                             text.contains(QStringLiteral("var backend = root.fBackend()"));
        for (const QRegularExpression* re : {&use, sideBar ? &local : nullptr}) {
            if (!re) continue;
            for (auto it = re->globalMatch(text); it.hasNext();) names.insert(it.next().captured(1).toStdString());
        }
    }
    // Guards the scan itself: with a wrong folder or a broken pattern the set would be empty and
    // the loop below would pass without checking anything.
    ASSERT_GT(names.size(), 20u);
    for (const std::string& name : names) {
        // Looks among the properties first, then among the methods. In Qt's meta-object the method
        // list includes signals, slots and inherited entries, so names of those kinds count as
        // found.
        bool found = meta->indexOfProperty(name.c_str()) >= 0;
        for (int i = 0; !found && i < meta->methodCount(); ++i) found = meta->method(i).name() == name.c_str();
        EXPECT_TRUE(found) << name;
    }
}

TEST_F(PlrBackendTest, PushNotificationOptionsHideOnlyForKoreaAndChina) {
    for (const auto& [country, visible] :
         std::vector<std::pair<std::string, bool>>{{"", true}, {"kr", true}, {"KR", false}, {"CN", false}}) {
        // The comparison is case-sensitive, as the lower-case "kr" shows: it leaves the options
        // visible. A new backend is made for each country, so no value held by an earlier one can
        // play a part.
        confSetString("tvx.country", country);
        EXPECT_EQ(PlrBackend().pushNotificationSettingVisible(), visible) << country;
    }
}

TEST_F(PlrBackendTest, BootDurationFallsBackTo30Seconds) {
    EXPECT_EQ(backend_->getBootDuration(), 30000) << "unset";
    for (const auto& [configured, expected] : std::vector<std::pair<int, int>>{{45000, 45000}, {0, 30000}}) {
        // A configured 0 is treated like an unset value and gives 30000, not a boot of no length.
        confSetInstanceI32("boot_duration", configured);
        EXPECT_EQ(PlrBackend().getBootDuration(), expected) << configured;
    }
}

TEST_F(PlrBackendTest, CloseRestartAndTheUiActionLog) {
    std::vector<std::string> stops;
    int restarts = 0;
    // Turns each stop into one text and appends the two flags only when set, so a bare
    // "Close_by_user" also states that the stop was neither hidden nor discarding.
    plrSetStopHooks({[&](bool hidden, const std::string& reason, bool discard) {
                         stops.push_back(reason + (hidden ? ",hidden" : "") + (discard ? ",discard" : ""));
                     },
                     [&] { ++restarts; }});
    // Called by name and without an argument, the way QML would do it. This works because Qt's
    // meta-object also lists the shorter form of a method with a default argument.
    QMetaObject::invokeMethod(backend_.get(), "onCloseCalled");
    backend_->onCloseCalled(QStringLiteral("OS_shutting_down"));
    backend_->restartPlayer();
    // The hooks capture local variables by reference, so they must be gone before this test
    // returns.
    plrSetStopHooks({});
    EXPECT_EQ(stops, (Calls{"Close_by_user", "OS_shutting_down"}));
    EXPECT_EQ(restarts, 1);

    tvxtest::LogCapture log;
    backend_->logUIAction(QStringLiteral("Sidebar"), QStringLiteral("ToggleFullscreen"));
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Sidebar: ToggleFullscreen clicked"));
    EXPECT_EQ(backend_->getVmName(), QString::fromStdString(g_plr->instanceName));
}

TEST_F(PlrBackendTest, TheSettingsWindowIsKeptUntilCleared) {
    tvxtest::LogCapture log;
    g_plr->settingsWindow = nullptr;
    backend_->setSettingsWindowObject();
    EXPECT_EQ(g_plr->settingsWindow, nullptr);
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "settings window object not found!!"));
    // Both are children of the main window and carry the same object name, so the lookup has to
    // choose between them. At first only one is shown, and that is the one taken.
    QWindow first(g_plr->mainWindow), second(g_plr->mainWindow);
    first.setObjectName(QStringLiteral("settingsWindow"));
    second.setObjectName(QStringLiteral("settingsWindow"));
    first.show();
    backend_->setSettingsWindowObject();
    EXPECT_EQ(g_plr->settingsWindow, &first);
    first.hide();
    second.show();
    backend_->setSettingsWindowObject();
    EXPECT_EQ(g_plr->settingsWindow, &first) << "the first window stays";
    // A window once stored is kept even when hidden, so only clearing makes the next call search
    // again. This time it finds the second window, the one now visible.
    backend_->clearSettingsWindowObject();
    backend_->setSettingsWindowObject();
    EXPECT_EQ(g_plr->settingsWindow, &second) << "looked up again";
    backend_->clearSettingsWindowObject();
    // The pages ask while the window is built, before it shows.
    second.hide();
    QWindow building(g_plr->mainWindow);
    building.setObjectName(QStringLiteral("settingsWindow"));
    // Taking the name from the other two leaves the hidden new window as the only match, which
    // shows that a hidden window is accepted when no visible one exists.
    first.setObjectName(QString());
    second.setObjectName(QString());
    backend_->setSettingsWindowObject();
    EXPECT_EQ(g_plr->settingsWindow, &building);
    // The windows live on this function's stack, so the global pointer is cleared before they go.
    backend_->clearSettingsWindowObject();
}

// ---- Navigation and sound ----

TEST_F(PlrBackendTest, NavigationSendsTheGuestsKeysAndClosesTheOnboarding) {
    backend_->onBackClicked();
    backend_->onHomeClicked();
    backend_->onRecentAppsClicked();
    // Each button sends its key down, then up, and closes the onboarding after that. The last
    // number is 1 for the press and 0 for the release.
    EXPECT_EQ(plrfake::calls(), (Calls{"inpSendKey(E06A,1)", "inpSendKey(E06A,0)", "onboardingClose()",
                                       "inpSendKey(E010,1)", "inpSendKey(E010,0)", "onboardingClose()",
                                       "inpSendKey(E019,1)", "inpSendKey(E019,0)", "onboardingClose()"}));
}

TEST_F(PlrBackendTest, VolumeStepsStopAtTheEndsOfTheRange) {
    QObject* bar = plrMainChild("sidebar");
    ASSERT_NE(bar, nullptr);
    const int maximum = bar->property("pMaxVolumeLevel").toInt();
    // Starting from volume 1, a step up needs 2 to be within the range. With a maximum of 1 it
    // would be refused and the first half would test nothing.
    ASSERT_GT(maximum, 1);
    tvxtest::LogCapture log;
    bar->setProperty("pVolume", 1);
    backend_->onVolumeUp();
    backend_->onVolumeDown();
    // The recorded volume call does not change pVolume, so both steps start from 1: up asks for 2
    // and down asks for 0.
    EXPECT_EQ(plrfake::calls(), (Calls{"macroVolume(0,2," + std::to_string(maximum) + ")",
                                       "macroVolume(0,0," + std::to_string(maximum) + ")"}));
    plrfake::clear();
    bar->setProperty("pVolume", maximum);
    backend_->onVolumeUp();
    bar->setProperty("pVolume", 0);
    backend_->onVolumeDown();
    // At either end the backend sends no call at all rather than repeating the limit, and it logs
    // the reason instead.
    EXPECT_EQ(plrfake::calls(), Calls{});
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Current volume already maximum!"));
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Current volume already minimum!"));
}

TEST_F(PlrBackendTest, MuteCallsKeepTheVolumeAndTheFlagFollowsTheGuest) {
    g_plr->isMuted = false;
    // The mute calls carry this volume next to the mute flag, so the 6 in each record shows that
    // muting does not overwrite the level with 0.
    g_plr->guestVolume = 6;
    backend_->muteUnmuteVolume();
    EXPECT_FALSE(g_plr->isMuted) << "the guest's report changes the flag";
    backend_->forceMuteUnmute(true);
    backend_->forceMuteUnmute(true);
    EXPECT_TRUE(g_plr->isMuted);
    // The side bar's switch sends from the guest-call sender, off the GUI thread.
    EXPECT_TRUE(plrBackendGuestCallsFlushed(10000));
    // Sent only after the flush, so the mute call from the sender thread is already in the record
    // and the expected order is fixed.
    backend_->requestSetVolume(false, 3, 10);
    backend_->androidSoundWhileTappingToggle(true);
    EXPECT_EQ(plrfake::calls(), (Calls{"gcallSetVolume(1,6)", "gcallSetVolume(1,6)", "gcallSetVolume(1,6)",
                                       "macroVolume(0,3,10)", "gcallEnableClickSound(1)"}));
    // Lives in the shared g_plr, not in the backend that is dropped after the test, so it has to
    // be put back.
    g_plr->isMuted = false;
}

TEST_F(PlrBackendTest, ShakePressesTheKeyAndShakesTheDisplayBackIntoPlace) {
    // The display window stays hidden over the boot screen: its native rectangle moves.
    auto left = [] { return uiGetWindowRect(g_plr->inputWindowHandle).left; };
    const int home = left();
    std::set<int> seen;
    backend_->shake();
    // Both key calls are on record as soon as shake() returns, while the window's movement goes on
    // and is followed by pumping.
    EXPECT_EQ(plrfake::calls(), (Calls{"mnsShake(1)", "mnsShake(2)"}));
    EXPECT_TRUE(tvxtest::pumpUntil(
        [&] {
            // Collects the positions met while polling. Polling can miss short-lived ones, so only
            // the rightmost offset of 4 pixels is required, together with the return to the
            // starting point.
            seen.insert(left());
            return seen.count(home + 4) && left() == home;
        },
        20s))
        << "4 pixels to the right at a pixel ratio of 1; home " << home << ", seen " << ::testing::PrintToString(seen);
    // The predicate never holds, so this simply runs the event loop for 800 ms. The shake may
    // cross its starting point on the way, and only a window still there afterwards has really
    // finished.
    tvxtest::pumpUntil([] { return false; }, 800ms);
    EXPECT_EQ(left(), home) << "back in place at the end";
}

// ---- Input settings ----

TEST_F(PlrBackendTest, InputDebuggingAndTheSignInScroll) {
    backend_->setEnableInputDebugging(true, false);
    EXPECT_TRUE(backend_->getShowGuestTouchPoints());
    EXPECT_FALSE(backend_->getShowGuestPointerLocation());
    backend_->handleMouseScrollOnSignIn();
    EXPECT_EQ(plrfake::calls(), (Calls{"gcallEnableInputDebugging(1,0)", "imapMouse(0,14,50,50,-200)"}));
    backend_->setEnableInputDebugging(false, false);
}

TEST_F(PlrBackendTest, GamepadModesResolveAutomaticFromTheAppAndTheAttachedPads) {
    // One row sets up the configuration, the app and the pads, then makes one call. Mode 0 is off,
    // 1 is on and 2 is automatic, which comes out as 1 only if the app supports gamepads and at
    // least one pad is attached.
    struct Case {
        const char* call;  // "detection <enable>" or "mode <mode>"
        int arg;
        int configuredMode;  // "tvx.enable_native_gamepad"
        bool detection;      // "tvx.enable_gamepad_detection"
        bool appSupport;
        int pads;
        Calls expected;
    };
    // A fixed mode 1 is sent even without app support or pads, but with detection off a mode
    // change sends nothing. Switching detection off sends state 0 to the guest whatever mode is
    // configured; switching it on applies the configured mode, so a stored 0 gives 0 and a stored
    // 2 is resolved first.
    const Case cases[] = {
        {"mode", 2, 2, true, false, 1, {"imapGamepadMode(0)", "gcallSetGamepadState(0)"}},
        {"mode", 2, 2, true, true, 1, {"imapGamepadMode(1)", "gcallSetGamepadState(1)"}},
        {"mode", 2, 2, true, true, 0, {"imapGamepadMode(0)", "gcallSetGamepadState(0)"}},
        {"mode", 1, 2, true, false, 0, {"imapGamepadMode(1)", "gcallSetGamepadState(1)"}},
        {"mode", 1, 2, false, true, 1, {}},
        {"detection", false, 1, true, true, 1, {"imapGamepadDetection(0)", "gcallSetGamepadState(0)"}},
        {"detection",
         true,
         0,
         true,
         true,
         1,
         {"imapGamepadDetection(1)", "imapGamepadMode(0)", "gcallSetGamepadState(0)"}},
        {"detection",
         true,
         2,
         true,
         true,
         1,
         {"imapGamepadDetection(1)", "imapGamepadMode(1)", "gcallSetGamepadState(1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " " + std::to_string(c.arg) + " conf " + std::to_string(c.configuredMode));
        plrfake::clear();
        confSetI32("tvx.enable_native_gamepad", c.configuredMode);
        confSetBool("tvx.enable_gamepad_detection", c.detection);
        // App support and pad count are fields of the shared g_plr, set anew for each row and
        // cleared after the loop so that later tests start without a pad.
        g_plr->appGamepadSupport = c.appSupport;
        g_plr->gamepadCount = c.pads;
        if (std::string(c.call) == "mode")
            backend_->plrSetNativeGamepadMode(c.arg);
        else
            backend_->plrGamepadDetectionToggle(c.arg != 0);
        EXPECT_EQ(plrfake::calls(), c.expected);
    }
    g_plr->appGamepadSupport = false;
    g_plr->gamepadCount = 0;
}

// ---- Shortcut settings ----

TEST_F(PlrBackendTest, ShortcutCombinationsShowAsTheUserReadsThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"Ctrl + Shift + A", "Ctrl + Shift + A"},
        {"  Ctrl+Shift   +A ", "Ctrl + Shift + A"},
        {"Ctrl + Delete", "Ctrl + Delete key"},
        {"Ctrl + NoSuchKey", "Ctrl + Undefined"},
    };
    // Spaces around the names are evened out, so "  Ctrl+Shift   +A " reads like the tidy form. A
    // name the key table doesn't know shows as "Undefined" while the rest of the combination
    // stays.
    for (const auto& [names, shown] : cases)
        EXPECT_EQ(backend_->getDisplayComboFromNameCombo(QString::fromUtf8(names)).toStdString(), shown) << names;

    // These two bytes are the UTF-8 form of the letter in the expected text. Read as Latin-1 they
    // would turn into two characters.
    plrfake::knobs().shortcutCombo = "Ctrl + \xc3\xa9";
    EXPECT_EQ(backend_->getShortcutCombo(), QStringLiteral("Ctrl + \u00e9")) << "from UTF-8";
    backend_->shortcutsEditingMode(true);
    backend_->shortcutsEditingMode(false);
    backend_->updateShortcutList();
    EXPECT_EQ(plrfake::calls(), (Calls{"shortcutRecording(1)", "shortcutRecording(0)", "shortcutListReinit()"}));
}

TEST_F(PlrBackendTest, RestoringDefaultShortcutsKeepsTheOtherUnsavedSettings) {
    const std::string boss = "tvx.shortcut.boss_key", airplane = "tvx.shortcut.airplane_mode";
    // This key gets a committed value other than its default, so restoring it has to change the
    // stored setting and not just drop an edit.
    confSetString(airplane, "Ctrl + Shift + J");
    ASSERT_EQ(confCommit(), 0);
    // Unsaved: an edit of a listed key whose file value is its default, and another page's setting.
    confSetString(boss, "Alt + B");
    confSetI32("tvx.key_controls_overlay_opacity", 33);
    tvxtest::LogCapture log;
    // The unknown name comes last and is only logged. It neither stops the restore of the two real
    // settings nor creates a setting.
    backend_->revertDefaultShortcuts(
        {QString::fromStdString(boss), QString::fromStdString(airplane), QStringLiteral("tvx.no_such_setting")});
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Restoring default shortcuts"));
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "tvx.no_such_setting is no setting"));
    EXPECT_EQ(confGetString(boss), "Ctrl + Shift + X") << "the unsaved edit does not survive";
    EXPECT_EQ(confGetString(airplane), "Ctrl + Shift + H");
    EXPECT_EQ(confGetI32("tvx.key_controls_overlay_opacity"), 33) << "not discarded";
    // Nothing is left unsaved, so the opacity of 33 was committed along with the shortcuts rather
    // than thrown away.
    EXPECT_FALSE(confIsModified()) << "committed";
    EXPECT_EQ(plrfake::calls(), Calls{"shortcutListReinit()"});

    plrfake::clear();
    // An empty list restores nothing, but the shortcut list is still rebuilt once.
    backend_->revertDefaultShortcuts({});
    EXPECT_EQ(plrfake::calls(), Calls{"shortcutListReinit()"});
    backend_->saveOverlayOpacityInConf(80);
    EXPECT_FALSE(confIsModified());
    EXPECT_EQ(confGetI32("tvx.key_controls_overlay_opacity"), 80);
}

// ---- Mute all instances, across processes ----

// The packets an endpoint of this process or a child receives, as hex, one a line.
std::string g_received;
// Guards g_received, which the endpoint's packet handler appends to while the test thread reads
// it.
std::mutex g_receivedMutex;
// Stays empty in the parent, so packets are kept in memory there. The child process sets it and so
// passes its packets on through a file.
std::string g_receivedFile;

std::string hex(const uint8_t* p, uint32_t len) {
    std::string out;
    // Room for two hex digits and the terminating null that snprintf writes. A byte of 0x0a
    // becomes "0a", so every byte takes exactly two characters.
    char two[4];
    for (uint32_t i = 0; i < len; ++i) {
        std::snprintf(two, sizeof two, "%02x", p[i]);
        out += two;
    }
    return out;
}

bool recordPacket(IpcConnectionInfo*, const uint8_t* packet, uint32_t len, uint8_t*, uint32_t) {
    // Held over the file write too, so that two packets arriving together cannot write the file in
    // the wrong order.
    std::lock_guard lock(g_receivedMutex);
    g_received += hex(packet, len) + "\n";
    // Writes the whole text again for each packet, so the file always shows the full list and a
    // packet received twice would be noticed.
    if (!g_receivedFile.empty()) tvxtest::writeFile(g_receivedFile, g_received);
    return true;
}

// A player's endpoint in its own process: serves "plr_<name>" until killed.
TEST(PlrBackendChild, DISABLED_Endpoint) {
    const char* name = std::getenv("TVX_BACKEND_INSTANCE");
    const char* out = std::getenv("TVX_BACKEND_OUT");
    // The test is disabled in a normal run and is started by the mute test below, which passes
    // both variables. Without them there is no endpoint to serve.
    ASSERT_TRUE(name && out);
    // Set before the endpoint starts, because the first packet may arrive at once and would
    // otherwise not reach the file.
    g_receivedFile = out;
    tvxtest::qtApp();
    IpcServerThread* server = nullptr;
    ipcServerInit(&server, utlGetObjectName(std::string("plr_") + name), recordPacket);
    // Written only after the endpoint is up. The parent waits for this file before sending, so the
    // packet can't come too early.
    tvxtest::writeFile(std::string(out) + ".ready", "1");
    // Keeps the process alive for the parent, which kills it when done. The limit of 120 s ends it
    // by itself if the parent is gone.
    tvxtest::pumpUntil([] { return false; }, 120s);
}

TEST_F(PlrBackendTest, MuteAllReachesEveryRunningPlayerAndGoesOnPastAStoppedOne) {
    // Three instances: this one (Pie64), Nougat32 in a process of its own, Oreo64 not running.
    confSetString("tvx.instance.Oreo64.display_name", "Oreo64");
    ASSERT_EQ(confCommit(), 0);
    // Makes sure that the new setting really produced a third instance. In the set's order the one
    // that isn't running stands between the two that are.
    ASSERT_EQ(confGetInstanceNames(), (std::set<std::string>{"Nougat32", "Oreo64", "Pie64"}));
    tvxtest::TempDir dir;
    const std::string childOut = dir.file("nougat.txt");
    const pid_t child = tvxtest::spawnSelf("PlrBackendChild.DISABLED_Endpoint", "TVX_BACKEND_",
                                           {"TVX_BACKEND_INSTANCE=Nougat32", "TVX_BACKEND_OUT=" + childOut}, nullptr);
    ASSERT_GT(child, 0);
    IpcServerThread* self = nullptr;
    ipcServerInit(&self, utlGetObjectName("plr_Pie64"), recordPacket);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return std::filesystem::exists(childOut + ".ready"); }, 60s));

    tvxtest::LogCapture log;
    backend_->enableMuteModeForRunningInstances(true);
    // The 12-byte header (opcode 2003, length 16, no reply) and the flag.
    const std::string packet = "d3070000100000000000000001000000\n";
    // Copies the text under the lock, so that the comparison works on a fixed value while the
    // endpoint may still be appending.
    auto received = [&] {
        std::lock_guard lock(g_receivedMutex);
        return g_received;
    };
    EXPECT_TRUE(tvxtest::pumpUntil(
        [&] {
            // Three outcomes have to come together: this process got the packet, the child got it,
            // and the send to the instance that isn't running was logged as failed. The existence
            // check comes first because the child creates its file only on the first packet.
            return received() == packet && std::filesystem::exists(childOut) && tvxtest::readFile(childOut) == packet &&
                   log.contains(XLOG_MODULE_PLR, "ipcSendToServer command failed, opcode = 2003");
        },
        60s))
        << received();
    EXPECT_EQ(tvxtest::readFile(childOut), packet);
    ipcServerFini(self);
    kill(child, SIGKILL);
    // Collects the killed child's exit status, without which it would remain as a zombie until
    // this process ends.
    waitpid(child, nullptr, 0);
    // The instance was committed, so the discard in TearDown would not remove it and later tests
    // would see three instances.
    confDeleteInstance("Oreo64");
    confCommit();
}

// ---- The workers' guard ----

TEST_F(PlrBackendTest, WorkersPostToTheGuiThreadWhileTheBackendLives) {
    std::atomic<bool> ranOnGui{false}, posted{false};
    QThread* gui = QThread::currentThread();
    std::thread([&] {
        // The result says that the function was posted, not that it ran. It runs only once this
        // thread pumps its events, which is why the flag is checked after the pump and not after
        // the join.
        posted = plrBackendSleepThenPost(
            10, [&] { ranOnGui = QThread::currentThread() == gui; }, backend_.get());
    }).join();
    EXPECT_TRUE(posted);
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return ranOnGui.load(); }));

    // A worker asleep when its backend goes wakes and posts nothing.
    auto doomed = std::make_unique<PlrBackend>();
    // Starts at -1, so that 0 for "not posted" can be told from a worker that never stored a
    // result.
    std::atomic<int> result{-1};
    // The raw pointer is copied on this thread when the lambda is made, so the worker never reads
    // the unique_ptr that is reset below.
    std::thread sleeper([&, target = doomed.get()] {
        result = plrBackendSleepThenPost(
            600'000, [] { ADD_FAILURE() << "ran after its backend went"; }, target);
    });
    // Gives the worker time to fall asleep, so that the reset meets a sleeper. The sleep is set to
    // ten minutes; that the join returns soon shows it was woken early.
    std::this_thread::sleep_for(50ms);
    doomed.reset();
    sleeper.join();
    EXPECT_EQ(result, 0);
    // Runs the event loop a little longer, so that a function posted by mistake would get its
    // chance to run and fail the test.
    tvxtest::pumpUntil([] { return false; }, 100ms);
}

// The application goes while a worker sleeps and while the shake runs; the exit code tells.
[[noreturn]] void quitDuringWorkers() {
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so both
    // have to outlast it.
    static int argc = 1;
    static char name[] = "quit";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created with new so that the application can be deleted at a chosen moment, while both
    // workers are still busy.
    auto* app = new QGuiApplication(argc, argv);
    plrBackendPost([] {});  // on the GUI thread: the guard follows this application
    std::atomic<int> slept{-1};
    // Should the posted function ever run, the process ends with code 3, which keeps that case
    // apart from the code 4 of the checks at the end.
    std::thread sleeper([&] { slept = plrBackendSleepThenPost(600'000, [] { std::_Exit(3); }) ? 1 : 0; });
    std::thread shaker(plrShakeWindow);
    std::this_thread::sleep_for(100ms);
    delete app;
    // The joins come after the delete: both workers have to notice by themselves that the
    // application is gone, and a worker that slept on would hang here.
    sleeper.join();
    shaker.join();
    // Code 0 needs all three: the sleeper reported that it posted nothing, the guard says the
    // application is gone, and a fresh post is refused. _Exit skips static destructors, which
    // would otherwise run without an application.
    std::_Exit(slept == 0 && !plrBackendAppAlive() && !plrBackendPost([] {}) ? 0 : 4);
}

// In a fresh process of its own.
TEST(PlrBackendWorkers, AQuitDuringASleepOrAShakePostsNothing) {
    EXPECT_EXIT(quitDuringWorkers(), testing::ExitedWithCode(0), "");
}

// ---- Touch and pen on the guest display window ----

class PlrInputWindowTest : public PlrBackendTest {
protected:
    void SetUp() override {
        PlrBackendTest::SetUp();
        view = g_plr->inputWindow;
        saved = view->geometry();
        // At 1000 by 500, one pixel is 0.1 percent across and 0.2 percent down, so the expected
        // values below can be worked out in the head.
        view->setGeometry(saved.x(), saved.y(), 1000, 500);
        // The percentages are taken from the native window's rectangle, which may follow the Qt
        // geometry with a delay, so the test waits until it has the new size.
        tvxtest::pumpUntil([&] {
            const UiWindowRect r = uiGetWindowRect(g_plr->inputWindowHandle);
            return r.right - r.left == 1000 && r.bottom - r.top == 500;
        });
        // With a ratio of 1, positions in events are equal to physical pixels; any other ratio
        // would change the expected percentages.
        ASSERT_EQ(g_plr->mainWindow->devicePixelRatio(), 1.0);
        plrfake::clear();
    }
    void TearDown() override {
        view->setGeometry(saved);
        PlrBackendTest::TearDown();
    }
    void touch(QEvent::Type type, const QList<QEventPoint>& points) {
        // Static, so that one device serves all events and outlives each of them. sendEvent
        // delivers directly, which means the calls are on record when touch() returns.
        static QPointingDevice screen("touch", 91, QInputDevice::DeviceType::TouchScreen,
                                      QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 10, 0);
        QTouchEvent e(type, &screen, Qt::NoModifier, points);
        QCoreApplication::sendEvent(view, &e);
    }
    static QEventPoint at(int id, QEventPoint::State state, double x, double y) {
        return QEventPoint(id, state, QPointF(x, y), QPointF(x, y));
    }
    // Whether the window accepted it.
    bool pen(QEvent::Type type, QPointF where, double pressure, const QPointingDevice* device) {
        QTabletEvent e(type, device, where, where, pressure, 0, 0, 0, 0, 0, Qt::NoModifier, Qt::LeftButton,
                       Qt::LeftButton);
        QCoreApplication::sendEvent(view, &e);
        return e.isAccepted();
    }
    QWindow* view = nullptr;
    QRect saved;
};

TEST_F(PlrInputWindowTest, TouchPointsBecomeRecordsInPercentOfTheWindow) {
    // Positions are cut to whole pixels first: 250.9 becomes 250 of 1000, or 25 percent, and
    // 499.99 becomes 499 of 500, or 99.8. The last number of a record is 0 for pressed, 1 for
    // moved, 2 for released and 3 for resting, so a finger that doesn't move stays in the list.
    touch(QEvent::TouchBegin, {at(3, QEventPoint::Pressed, 250.9, 125.5)});
    touch(QEvent::TouchUpdate, {at(3, QEventPoint::Stationary, 250.9, 125.5), at(4, QEventPoint::Pressed, 1000, 500)});
    touch(QEvent::TouchUpdate, {at(3, QEventPoint::Updated, 0.4, 499.99), at(4, QEventPoint::Released, 1000, 500)});
    touch(QEvent::TouchEnd, {at(3, QEventPoint::Released, 0, 0)});
    EXPECT_EQ(plrfake::calls(), (Calls{"imapTouch([3 25 25 0])", "imapTouch([3 25 25 3][4 100 100 0])",
                                       "imapTouch([3 0 99.8 1][4 100 100 2])", "imapTouch([3 0 0 2])"}))
        << "whole physical pixels; the right and bottom edges are 100";
}

TEST_F(PlrInputWindowTest, ACancelledTouchLiftsEveryFinger) {
    touch(QEvent::TouchBegin, {at(1, QEventPoint::Pressed, 100, 100)});
    // Neither of these two events carries a point, so only the event type separates them: the
    // cancel must send an empty list, and the update must send none.
    touch(QEvent::TouchCancel, {});
    touch(QEvent::TouchUpdate, {});
    EXPECT_EQ(plrfake::calls(), (Calls{"imapTouch([1 10 20 0])", "imapTouch()"}))
        << "a list without fingers for the cancel; an event without points does nothing";
}

TEST_F(PlrInputWindowTest, PenStrokesCarryTheDeviceAndAPressWithoutPressureIsLeftToQt) {
    static QPointingDevice stylus("pen", 0x1234567890LL, QInputDevice::DeviceType::Stylus,
                                  QPointingDevice::PointerType::Pen, QInputDevice::Capability::Position, 1, 3,
                                  QString(), QPointingDeviceUniqueId::fromNumericId(0x1234567890LL));
    // A press with zero pressure is neither sent nor accepted, while the release further down has
    // zero pressure too and is still taken: the pressure rule applies to presses only.
    EXPECT_FALSE(pen(QEvent::TabletPress, {500, 250}, 0.0, &stylus)) << "left unaccepted";
    EXPECT_TRUE(pen(QEvent::TabletPress, {500, 250}, 0.01, &stylus));
    EXPECT_TRUE(pen(QEvent::TabletMove, {100.7, 50}, 0.5, &stylus));
    EXPECT_TRUE(pen(QEvent::TabletRelease, {100.7, 50}, 0.0, &stylus));
    // 0x1234567890 cut to its low 32 bits is 0x34567890, which is 878082192. The last number is 0
    // for the press, 1 for the move and 2 for the release; 100.7 across is cut to 100 pixels, or
    // 10 percent.
    EXPECT_EQ(plrfake::calls(),
              (Calls{"mnsPen(878082192,50,50,0)", "mnsPen(878082192,10,10,1)", "mnsPen(878082192,10,10,2)"}))
        << "the unique id's low 32 bits";
}

TEST_F(PlrInputWindowTest, AWindowWithoutSizeSendsTheOrigin) {
    const PlrWindowHandle handle = g_plr->inputWindowHandle;
    g_plr->inputWindowHandle = 0;  // no rectangle to read
    touch(QEvent::TouchBegin, {at(2, QEventPoint::Pressed, 10, 10)});
    // Put back before the check, so the shared window has its handle again whatever the check
    // finds.
    g_plr->inputWindowHandle = handle;
    EXPECT_EQ(plrfake::calls(), Calls{"imapTouch([2 0 0 0])"});
}

TEST(PlrInputPercent, PhysicalPixelsInSinglePrecision) {
    // The position is scaled to physical pixels and cut before the percentage is taken: 10.7 times
    // 1.5 is 16.05, cut to 16, and 16 of 960 is about 1.667 percent.
    EXPECT_FLOAT_EQ(plrInputPercent(10.7, 1.5, 960), 16.0f * 100.0f / 960.0f) << "16.05 becomes 16 pixels";
    EXPECT_NEAR(plrInputPercent(10.7, 1.5, 960), 1.6666666, 1e-6);
    EXPECT_EQ(plrInputPercent(640, 1.5, 960), 100.0f);
    // A size of zero or below gives 0 instead of a division by it, which is what the window
    // without a rectangle above relies on.
    EXPECT_EQ(plrInputPercent(5, 1.0, 0), 0.0f);
    EXPECT_EQ(plrInputPercent(5, 1.0, -3), 0.0f);
    // Fixes the layout of the touch and pen records at compile time, so that a field added or
    // moved stops the build here.
    static_assert(sizeof(ImapTouchPoint) == 16 && offsetof(ImapTouchPoint, state) == 12);
    static_assert(offsetof(MnsTabletPoint, x) == 4 && offsetof(MnsTabletPoint, type) == 12);
}

}  // namespace
