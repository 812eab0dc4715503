/*
 * Checks what the player's services send out and how they react to what comes back: app click and
 * camera statistics, eco mode and the charger warning. The statistics tests install a local
 * FakeCache, call the service and compare the recorded text; for clicks they then run the stored
 * reply by hand with a chosen error and body. The eco mode and charger tests drive the shared
 * player state instead, and read the result from a QML property or from the ownership of a named
 * mutex.
 */
#include <gtest/gtest.h>

#include <QQuickWindow>

#include <thread>

#include "LogCapture.h"
#include "PlrGuardedState.h"
#include "PlrQmlSupport.h"
#include "ShortcutFixture.h"
#include "TestSupport.h"
#include "win/WinPower.h"

namespace {
using ServicesTest = ShortcutTest;

// The label and version are fixed, so every record built here shows up as "Game" and 42 in the
// expected strings.
AppcAppInfo game(const std::string& category) {
    AppcAppInfo info;
    info.appLabel = "Game";
    info.versionCode = 42;
    info.category = category;
    return info;
}

TEST_F(ServicesTest, AppClickRepliesUpdateTheCategory) {
    scfake::FakeCache cache;
    cache.userApps["com.game"] = game("Action");
    cache.systemApps["com.sys"] = game("Tools");
    scfake::g_cache = &cache;
    struct Case {
        const char* name;
        int error;
        const char* body;
        std::vector<std::string> calls;  // after the click record
        std::vector<const char*> errors;
    };
    // The order matters, because all cases share one cache and each starts with the category the
    // previous ones left. Action becomes Puzzle, the second Puzzle stores nothing, and the failed
    // reply stores Arcade. The network error case repeats Arcade, so no store is expected there.
    // Racing is never stored, so a malformed reply that got through would show as an extra
    // setCategory call.
    const Case cases[] = {
        {"new category", 0, R"({"success":true,"category":"Puzzle"})", {"setCategory(com.game, Puzzle)"}, {}},
        {"same again", 0, R"({"success":true,"category":"Puzzle"})", {}, {}},
        {"failure still stores",
         0,
         R"({"success":false,"category":"Arcade"})",
         {"setCategory(com.game, Arcade)"},
         {"Error in receiving app click response for package: com.game"}},
        {"network error, body parsed",
         7,
         R"({"success":true,"category":"Arcade"})",
         {},
         {"Error in app click stats response"}},
        {"success missing",
         0,
         R"({"category":"Racing"})",
         {},
         {"json value success: Not defined", "Error while parsing cldSendAppClickStats result for package: com.game"}},
        {"success not a bool",
         0,
         R"({"success":"yes","category":"Racing"})",
         {},
         {"json value success: Invalid type 3 expected Bool", "Error while parsing"}},
        {"category null",
         0,
         R"({"success":true,"category":null})",
         {},
         {"json value category: Not defined", "Error while parsing"}},
        {"category a number",
         0,
         R"({"success":true,"category":5})",
         {},
         {"json value category: Invalid type 2 expected String", "Error while parsing"}},
        {"not JSON", 0, "<html>", {}, {"Error while parsing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the records and knobs only; the category in the cache carries over to the next
        // case.
        scfake::clear();
        plrSendAppClickStats("com.game", {"desktop_shortcut", true});
        ASSERT_EQ(scfake::calls(), std::vector<std::string>{"click(Game, com.game, 42, desktop_shortcut, 1)"});
        // Created after the click is sent, so only messages from the reply are captured.
        tvxtest::LogCapture log;
        scfake::knobs().clickReply(c.error, QByteArray(c.body));
        std::vector<std::string> after = scfake::calls();
        // Drops the click record, which the assertion above has shown to be the only entry. What
        // remains was caused by the reply.
        after.erase(after.begin());
        EXPECT_EQ(after, c.calls);
        for (const char* e : c.errors) EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, e)) << e;
        // Cases that list no message must not log any error at all.
        if (c.errors.empty()) {
            EXPECT_FALSE(log.contains(XLOG_MODULE_PLR, "Error"));
        }
    }
    // The stand-in cloud's reply (Tests/fakecloud), as the running player gets it after each launch.
    {
        scfake::clear();
        plrSendAppClickStats("com.game", {});
        tvxtest::LogCapture log;
        scfake::knobs().clickReply(
            0, QByteArray::fromStdString(tvxtest::readFile(TVX_SOURCE_DIR "/../Tests/fakecloud/app_stats.json")));
        EXPECT_EQ(scfake::calls().back(), "setCategory(com.game, Casual)");
        EXPECT_FALSE(log.contains(XLOG_MODULE_PLR, "Error"));
    }
    // A system app is reported with its record; its reply changes nothing.
    scfake::clear();
    // The empty launch details give an empty source and 0 for already running. The label and
    // version come from the system app's record.
    plrSendAppClickStats("com.sys", {});
    EXPECT_EQ(scfake::calls(), std::vector<std::string>{"click(Game, com.sys, 42, , 0)"});
    scfake::knobs().clickReply(0, R"({"success":true,"category":"Other"})");
    // Still only the click itself: a store would have added a second entry.
    EXPECT_EQ(scfake::calls().size(), 1u);
    scfake::clear();
    plrSendAppClickStats("com.unknown", {});
    // A package in neither map is still reported, with an empty label and version -1.
    EXPECT_EQ(scfake::calls(), std::vector<std::string>{"click(, com.unknown, -1, , 0)"});
    // The cache is a local of this test, so the global pointer must not outlive it.
    scfake::g_cache = nullptr;
}

TEST_F(ServicesTest, CameraStatsCarryTheForegroundApp) {
    scfake::FakeCache cache;
    cache.userApps["com.game"] = game("");
    scfake::g_cache = &cache;
    // One package is in the cache and the other is not. The version is sent as text, "42" from the
    // record or "-1" when there is none.
    for (const char* package : {"com.game", "com.gone"}) {
        scfake::clear();
        plrtest::setForegroundPackage(package);
        plrSendCameraStats("camera_capture_started", "sub", "1", "2", "3", "4", "5", "6", "7");
        const std::string version = std::string(package) == "com.game" ? "42" : "-1";
        EXPECT_EQ(scfake::calls(), std::vector<std::string>{"camera(camera_capture_started|sub|" +
                                                            std::string(package) + "|" + version + "|1|2|3|4|5|6|7)"});
    }
    plrtest::setForegroundPackage("");
    scfake::g_cache = nullptr;
}

TEST_F(ServicesTest, EcoModeOnlyWhileReady) {
    QObject* bar = plrMainChild("sidebar");
    ASSERT_NE(bar, nullptr);
    // Set explicitly, so that the check for false after the refused call does not depend on an
    // earlier value.
    bar->setProperty("pEcoMode", false);
    plrSetState(StartingAndroid);
    plrSetEcoMode(true);
    // Before Ready the request is dropped entirely: neither the backend nor the sidebar property
    // changes.
    EXPECT_TRUE(scfake::calls().empty());
    EXPECT_FALSE(bar->property("pEcoMode").toBool());
    plrSetState(Ready);
    plrSetEcoMode(true);
    // The backend switched once; the bar only shows it.
    EXPECT_EQ(scfake::calls(), std::vector<std::string>{"enableEcoMode(1)"});
    EXPECT_TRUE(bar->property("pEcoMode").toBool());
    plrSetEcoMode(false);
    EXPECT_FALSE(bar->property("pEcoMode").toBool());
}

// Walks through the conditions one at a time: mains power, mutex held elsewhere, inactive app, and
// finally all of them met. Owning chargerWarningLock is the sign that this instance has taken its
// turn to warn. The mutex has a test name of its own, which both sides must use to meet on the
// same mutex.
TEST_F(ServicesTest, ChargerWarningOnBatteryForOneInstance) {
    ASSERT_EQ(g_plr->chargerWarningMutex.init("plrDisplayChargerWarning_test"), 0);
    g_plr->mainWindow->show();
    g_plr->appActive = true;
    WinSystemPowerStatus mains;
    mains.acLineStatus = 1;
    winSimulatePowerStatus(&mains);
    plrCheckChargerWarning();
    plrtest::settle();
    EXPECT_FALSE(g_plr->chargerWarningLock.owns_lock());
    // Another holder of the mutex keeps this instance from showing it.
    WinSystemPowerStatus battery;
    battery.acLineStatus = 0;
    winSimulatePowerStatus(&battery);
    std::promise<void> taken, done;
    // Plays the other instance with its own mutex object of the same name. The promise taken
    // ensures the mutex is held before the check below runs, and done keeps it held until the
    // result has been read.
    std::thread other([&] {
        XmutexNamed m;
        m.init("plrDisplayChargerWarning_test");
        m.lock();
        taken.set_value();
        done.get_future().wait();
        m.unlock();
    });
    taken.get_future().wait();
    plrCheckChargerWarning();
    plrtest::settle();
    EXPECT_FALSE(g_plr->chargerWarningLock.owns_lock());
    done.set_value();
    other.join();
    // Free: this instance takes it once, however often it checks.
    g_plr->appActive = false;
    plrCheckChargerWarning();
    plrtest::settle();
    EXPECT_FALSE(g_plr->chargerWarningLock.owns_lock());
    g_plr->appActive = true;
    plrCheckChargerWarning();
    // Both checks come before the events are processed, so the second must cope with the first one
    // still being in progress.
    plrCheckChargerWarning();
    plrtest::settle();
    EXPECT_TRUE(g_plr->chargerWarningLock.owns_lock());
    QQuickWindow* warning = plrqml::waitForWindow(QStringLiteral("chargerWarning"));
    ASSERT_NE(warning, nullptr);
    warning->close();  // the warning's end gives the other instances their turn
    // The release follows the close through the event loop, so it is waited for rather than read
    // at once.
    EXPECT_TRUE(tvxtest::pumpUntil([] { return !g_plr->chargerWarningLock.owns_lock(); }));
    EXPECT_FALSE(g_plr->chargerWarningMutex.ownedByCaller());
    // Puts the lock back to its default state, so the shared player state carries nothing over
    // from this test.
    g_plr->chargerWarningLock = {};
    winSimulatePowerStatus(nullptr);
}
}  // namespace
