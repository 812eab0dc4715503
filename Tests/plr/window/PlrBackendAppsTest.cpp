// The backend's launches against the program stand-ins of Platform/tools (each
// records its argument vector): the companion programs, the guest apps, the
// APK-install worker, every instance's player, and the grid and cascade
// arrangement of their windows on plain numbers.
#include <gtest/gtest.h>

#include <QRect>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "DiskTools.h"
#include "InstallDir.h"
#include "LogCapture.h"
#include "PlrQmlSupport.h"
#include "PlrSettingsSupport.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "plr/PlrBackend.h"
#include "plr/geometry/PlrGeometry.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

// These three definitions sit outside the unnamed namespace because they must have external
// linkage to match the functions the headers declare. This one writes its arguments as one text
// and never calls reply; it only notes whether one was given, as "cb" or "nocb".
void cldSendAppClickStats(const std::string& label, const std::string& package, int versionCode,
                          const std::string& source, bool running, CldResponseCallback reply) {
    plrfake::record("appClick(" + label + "," + package + "," + std::to_string(versionCode) + "," + source + "," +
                    (running ? "1" : "0") + "," + (reply ? "cb" : "nocb") + ")");
}
// Returns 0 without sending anything; the recorded text is the only effect.
int cldSendServicesNotifyStats(const std::string& event, const std::string& source, const std::string& trigger) {
    plrfake::record("servicesNotify(" + event + "," + source + "," + trigger + ")");
    return 0;
}
void gcallClearAppDataRpc(const std::string& packages) { plrfake::record("gcallClearAppData(" + packages + ")"); }

namespace {

using Runs = std::vector<std::vector<std::string>>;
using Calls = std::vector<std::string>;

const std::string kTools = TVX_TOOLS_BIN_DIR;

// Drives a fresh PlrBackend per test and watches it from two sides: started programs leave their
// argument vectors in disktest::toolRuns(), while guest calls and statistics land in
// plrfake::calls().
class PlrBackendAppsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testInstallDir();
        plrtest::startWindow();
    }
    void SetUp() override {
        plrfake::reset();
        disktest::resetTools();
        // This name is what the tests expect after "--instance" in the backup tool's arguments.
        g_plr->instanceName = "Pie64";
        // With both values gone, neither the launcher nor the services program is registered, so a
        // test must write the path it wants found.
        xregDeleteValue(WIN_HKEY_CURRENT_USER, "SOFTWARE\\Qelmora", "run");
        xregDeleteValue(WIN_HKEY_CURRENT_USER, "SOFTWARE\\TarvixServices", "Run");
    }
    void TearDown() override {
        // The placers are lambdas that capture a test's own state, so none may stay installed for
        // the next test.
        plrSetArrangePlacer(nullptr);
        confDiscard();
        confReload();  // forgets the instances a case added
    }
    // Waits for at least count runs and returns the whole list, not just the new ones, so callers
    // pass running totals: 1, 2, 3 and so on. A timeout is recorded as a failure, yet whatever has
    // been recorded is still returned for the comparison.
    static Runs waitForRuns(size_t count) {
        EXPECT_TRUE(
            tvxtest::pumpUntil([count] { return disktest::toolRuns().size() >= count; }, std::chrono::seconds(20)));
        return disktest::toolRuns();
    }
    PlrBackend backend_;
};

// ---- Companion programs ----

TEST_F(PlrBackendAppsTest, EachCompanionProgramStartsWithItsOwnArgumentVector) {
    disktest::installTool("QV-MultiInstanceManager");
    disktest::installTool("QV-DataManager");
    xregSetString(WIN_HKEY_CURRENT_USER, "SOFTWARE\\TarvixServices", "Run", kTools + "/services/TarvixServices");
    xregSetString(WIN_HKEY_CURRENT_USER, "SOFTWARE\\Qelmora", "run", kTools + "/qelmora/Qelmora");

    // Each launch is awaited before the next one. The programs are separate processes that record
    // themselves, so without the waits their order in the list would be left to the scheduler.
    backend_.launchMultiInstanceManager();
    waitForRuns(1);
    // The word turns into a switch: "backup" arrives as "-backup", after the instance name.
    backend_.launchDataManagerBinary(QStringLiteral("backup"));
    waitForRuns(2);
    EXPECT_TRUE(backend_.runTarvixServicesNotificationManager());
    waitForRuns(3);
    backend_.launchQelmora();
    waitForRuns(4);
    // Starts the same program as launchQelmora(), told apart only by its argument: "-kelvane"
    // here, "-cloudgames" there.
    backend_.openKelvaneOnQelmora();
    EXPECT_EQ(waitForRuns(5),
              (Runs{{"QV-MultiInstanceManager"},
                    {"QV-DataManager", "--instance", "Pie64", "-backup"},
                    {"TarvixServices", "--manage-notification", "--hidden", "--trigger-point=tv5_settings"},
                    {"Qelmora", "-cloudgames"},
                    {"Qelmora", "-kelvane"}}));
    // Comparing the complete list also proves that starting the Multi-instance Manager and the
    // data manager sends no statistic, and that both Qelmora starts send the same one.
    EXPECT_EQ(plrfake::calls(), (Calls{"servicesNotify(manage_notifications_clicked,tv5,tv5_settings)",
                                       "appClick(Qelmora,com.tarvix.qlolauncher,1,,0,nocb)",
                                       "appClick(Qelmora,com.tarvix.qlolauncher,1,,0,nocb)"}));
    EXPECT_TRUE(backend_.isKelvaneButtonVisble());
}

// The user data page's buttons start the backup tool for this instance; a tool that cannot start is
// logged and told.
TEST_F(PlrBackendAppsTest, TheUserDataPagesButtonsStartTheBackupTool) {
    disktest::installTool("QV-DataManager");
    plrsettings::Open open = plrsettings::open(QStringLiteral("9"), QStringLiteral("userData"));
    ASSERT_NE(open.page, nullptr);
    plrsettings::click(open.window, uitest::find(open.page, QStringLiteral("backupButton")));
    // The first run must be recorded before the second button is clicked, or the two processes
    // could record in the other order.
    waitForRuns(1);
    plrsettings::click(open.window, uitest::find(open.page, QStringLiteral("restoreButton")));
    EXPECT_EQ(waitForRuns(2), (Runs{{"QV-DataManager", "--instance", "Pie64", "-backup"},
                                    {"QV-DataManager", "--instance", "Pie64", "-restore"}}));
    // Takes the tool away while the page stays open, so the next click meets a start that fails.
    disktest::installTool("QV-DataManager", false);
    tvxtest::LogCapture log;
    plrsettings::click(open.window, uitest::find(open.page, QStringLiteral("backupButton")));
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Failed to launch the data manager: 2"));
    EXPECT_TRUE(plrqml::toastShown(QStringLiteral("The backup tool could not be started")));
    plrsettings::close(open);
}

TEST_F(PlrBackendAppsTest, AMissingProgramIsLoggedAndTheLauncherFallsBackToTheGameCenterWithoutAStatistic) {
    disktest::installTool("QV-MultiInstanceManager", false);
    tvxtest::LogCapture log;
    backend_.launchMultiInstanceManager();
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Failed to launch Multi-instance Manager: 2"));

    // No services program registered: false, and nothing started.
    EXPECT_FALSE(backend_.runTarvixServicesNotificationManager());
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Path/Registry does not exist!!!"));
    // Registered but gone: the start fails, it is logged, and the page still hears true.
    xregSetString(WIN_HKEY_CURRENT_USER, "SOFTWARE\\TarvixServices", "Run", kTools + "/services/gone");
    EXPECT_TRUE(backend_.runTarvixServicesNotificationManager());
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR,
                             "runTarvixServicesNotificationManager: Failed to launch Tarvix Services Push "
                             "Notification settings: err 2"));

    // No launcher, or a launcher path that names nothing: the guest's game center, no statistic.
    EXPECT_FALSE(backend_.isKelvaneButtonVisble());
    backend_.launchQelmora();
    // First the value is missing, then it names a file that does not exist; the button check and
    // the fallback must treat both alike. The "-kelvane" argument has no counterpart in the guest
    // and is dropped, which is why both recorded calls are identical.
    xregSetString(WIN_HKEY_CURRENT_USER, "SOFTWARE\\Qelmora", "run", kTools + "/qelmora/gone");
    EXPECT_FALSE(backend_.isKelvaneButtonVisble());
    backend_.launchQelmora(QStringLiteral("-kelvane"));
    const std::string center = "gcallLaunchActivity(com.tarvix.gamecenter,com.tarvix.gamecenter.AppCenterActivity,)";
    // As the whole list is compared, this also shows that the two unsuccessful notification
    // attempts above recorded no servicesNotify entry.
    EXPECT_EQ(plrfake::calls(), (Calls{center, center}));
    EXPECT_TRUE(disktest::toolRuns().empty());
}

// ---- Guest apps and the APK worker ----

TEST_F(PlrBackendAppsTest, GuestLaunchesCarryTheirTextsInOrder) {
    // The last field of the recorded launch is the extra data, empty for a plain start.
    backend_.launchApp(QStringLiteral("com.a.b"), QStringLiteral("com.a.b.Main"));
    backend_.openLocationProvider();
    backend_.clearAppData(QStringLiteral("com.a.b,com.c.d"));
    // Makes two calls whose order is checked: the game center is stopped, then started with JSON
    // that selects the collection. The JSON is compared as text, so its spacing and line breaks
    // count too.
    backend_.openPlayTogetherStore();
    EXPECT_EQ(plrfake::calls(),
              (Calls{"gcallLaunchActivity(com.a.b,com.a.b.Main,)",
                     "gcallLaunchActivity(com.location.provider,com.location.provider.MapsActivity,)",
                     "gcallClearAppData(com.a.b,com.c.d)", "gcallStopApp(com.tarvix.gamecenter)",
                     "gcallLaunchActivity(com.tarvix.gamecenter,com.tarvix.gamecenter.AppCenterActivity,{\n"
                     "    \"section\" : \"viewAll\",\n    \"type\" : \"collectionGame\",\n"
                     "    \"collection\" : \"Play together\"\n}\n)"}));
}

TEST_F(PlrBackendAppsTest, TheApkInstallRunsOnAWorkerWithTheSidebarSource) {
    // The blank in the path shows that the name is handed over whole rather than split. The call
    // comes from a worker thread, so the test pumps until the record appears.
    backend_.onInstallApkClicked(QStringLiteral("/tmp/a b.apk"));
    ASSERT_TRUE(tvxtest::pumpUntil([] { return !plrfake::callsOf("plrInstallApk").empty(); }));
    EXPECT_EQ(plrfake::callsOf("plrInstallApk"), (Calls{"plrInstallApk(/tmp/a b.apk,0,sidebar_install_apk)"}));
}

// ---- Every instance's player ----

TEST_F(PlrBackendAppsTest, ThePauseBetweenStartsIsAtLeastOneSecond) {
    // The setting only counts above the floor: 500 and -5 both give 1000, 1000 stays, and 2500 is
    // used as it is. The ASSERT makes sure the value was stored, since a failed write would test
    // the previous one.
    for (auto [configured, pause] : {std::pair{500, 1000}, {1000, 1000}, {2500, 2500}, {-5, 1000}}) {
        ASSERT_EQ(confSetI32("tvx.mim.batch_operation_interval", configured), 0);
        EXPECT_EQ(plrBatchPauseMs(), pause) << configured;
    }
}

TEST_F(PlrBackendAppsTest, EveryInstancesPlayerStartsThenTheWindowsAreArranged) {
    const std::string link = testInstallDir() + "/QV-Player";
    std::error_code ec;
    // create_symlink() fails if the name already exists, so a leftover link goes first. Removing
    // with an error code keeps a missing link from throwing.
    fs::remove(link, ec);
    fs::create_symlink(kTools + "/player/QV-Player", link);
    std::mutex mutex;
    std::vector<std::string> placed;
    // Takes the place of moving real windows and notes only the order of the instances. The mutex
    // covers placed because the placer may be called on another thread while the test thread polls
    // the size.
    plrSetArrangePlacer([&](const std::string& instance, int, int, int, int) {
        std::lock_guard<std::mutex> lock(mutex);
        placed.push_back(instance);
        return true;
    });
    backend_.launchAndArrangeAllInstances();
    // The wait is on the placements, which come last, so both players have been started by then.
    // The 30 seconds leave room for the pause of at least one second between starts.
    ASSERT_TRUE(tvxtest::pumpUntil(
        [&] {
            std::lock_guard<std::mutex> lock(mutex);
            return placed.size() == 2;
        },
        std::chrono::seconds(30)));
    // In the names' sorted order, the arrangement after the last start.
    EXPECT_EQ(disktest::toolRuns(),
              (Runs{{"QV-Player", "--instance", "Nougat32"}, {"QV-Player", "--instance", "Pie64"}}));
    EXPECT_EQ(placed, (std::vector<std::string>{"Nougat32", "Pie64"}));
    fs::remove(link, ec);
}

// ---- The arrangements on plain numbers ----

struct Placed {
    // Holds one placer call. The member order follows the placer's arguments, so expectations can
    // be written as {"a", 10, 20, 898, 520}.
    std::string instance;
    int x, y, w, h;
    bool operator==(const Placed&) const = default;
};
// Lets GoogleTest print a mismatch readably, for example "a@10,20 898x520", instead of as raw
// bytes.
std::ostream& operator<<(std::ostream& os, const Placed& p) {
    return os << p.instance << "@" << p.x << "," << p.y << " " << p.w << "x" << p.h;
}

// Runs the arrangements without any player: the placer records each rectangle, and its return
// value plays the part of a player that was reached or not.
class PlrArrangeTest : public PlrBackendAppsTest {
protected:
    void SetUp() override {
        PlrBackendAppsTest::SetUp();
        plrSetArrangePlacer([this](const std::string& instance, int x, int y, int w, int h) {
            placed_.push_back({instance, x, y, w, h});
            return reachable_;
        });
    }
    // Instances a..., each with its frame-buffer size.
    void instances(std::vector<std::pair<int, int>> sizes) {
        // Clears settings left by an earlier call, then deletes the instances that the reload
        // brought back, so exactly the listed sizes remain. Because of this, other settings have
        // to be written after instances(), not before.
        confDiscard();
        confReload();
        for (const std::string& name : confGetInstanceNames()) confDeleteInstance(name);
        // Names count up from "a" by character code. For 28 sizes the last two are "{" and "|",
        // which still sort after "z", so sorted order remains the order of the sizes.
        char name[] = "a";
        for (auto [w, h] : sizes) {
            confSetI32(std::string("tvx.instance.") + name + ".fb_width", w);
            confSetI32(std::string("tvx.instance.") + name + ".fb_height", h);
            ++name[0];
        }
    }
    std::vector<Placed> placed_;
    // What the placer returns; false acts as a player that cannot be reached.
    bool reachable_ = true;
};

TEST_F(PlrArrangeTest, TheGridFitsEachWindowInItsCellKeepingTheAspect) {
    // The origin is deliberately not 0,0, so an arrangement that forgot to add the area's offset
    // would fail.
    const QRect screen(10, 20, 1920, 1040);
    instances({{1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1080}});
    confSetI32("tvx.mim.instances_per_row", 2);
    // Four windows in two columns make two rows, so a cell is 960 by 520. The second column starts
    // at 10 + 898 = 908 rather than at the cell edge 970: windows narrower than their cell are
    // packed side by side.
    plrArrangeInstanceInGridLayout(screen);
    // H(960) = 926 / 1.777 + 34 > 520: the height rules, W(520) = 486 * 1.777 + 34 = 898.
    EXPECT_EQ(
        placed_,
        (std::vector<Placed>{
            {"a", 10, 20, 898, 520}, {"b", 908, 20, 898, 520}, {"c", 10, 540, 898, 520}, {"d", 908, 540, 898, 520}}));

    // Three instances in two columns: two rows, the second with one window.
    placed_.clear();
    instances({{1920, 1080}, {1920, 1080}, {1920, 1080}});
    confSetI32("tvx.mim.instances_per_row", 2);
    // 3 / 2 rounds up to two rows, so the cell height stays 520 and the third window begins the
    // second row at y = 20 + 520 = 540.
    plrArrangeInstanceInGridLayout(screen);
    ASSERT_EQ(placed_.size(), 3u);
    EXPECT_EQ(placed_[2], (Placed{"c", 10, 540, 898, 520}));

    // Cells narrower than 300: windows 300 wide that overlap, x moving by the cell.
    placed_.clear();
    instances({{1920, 1080},
               {1920, 1080},
               {1920, 1080},
               {1920, 1080},
               {1920, 1080},
               {1920, 1080},
               {1920, 1080},
               {1920, 1080}});
    // Eight columns in 1600 give cells of 200, in one row of the full 900, so the height does not
    // limit anything. The last window starts at 7 * 200 = 1400 and reaches beyond the area.
    confSetI32("tvx.mim.instances_per_row", 8);
    plrArrangeInstanceInGridLayout(QRect(0, 0, 1600, 900));
    ASSERT_EQ(placed_.size(), 8u);
    for (size_t i = 0; i < placed_.size(); ++i) {
        EXPECT_EQ(placed_[i].x, int(i * 200)) << i;
        EXPECT_GE(placed_[i].w, 300) << i;
    }
    // H(300) = 266 / 1.777 + 34 = 183.6 < 185: the height floor then sets W(185) = 151 * 1.777 + 34.
    EXPECT_EQ(placed_[0].h, 185);
    // 151 * 1.777 + 34 is about 302.4, cut to 302; raising the height to its floor therefore
    // pushes the width slightly above 300.
    EXPECT_EQ(placed_[0].w, 302);
}

TEST_F(PlrArrangeTest, BadGridSettingsMoveNoWindowAndABrokenSizeFallsBackTo16By9) {
    tvxtest::LogCapture log;
    instances({{1920, 1080}, {1920, 1080}});
    // With zero columns no row count can be derived, so rows are reported as 0 as well and the
    // call ends before any placement, despite two instances.
    confSetI32("tvx.mim.instances_per_row", 0);
    plrArrangeInstanceInGridLayout(QRect(0, 0, 1920, 1040));
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Arrange window incorrect row/column rows: 0, columns: 0"));
    // The opposite case: the column setting is valid, but no instances means no rows.
    instances({});
    confSetI32("tvx.mim.instances_per_row", 2);
    plrArrangeInstanceInGridLayout(QRect(0, 0, 1920, 1040));
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Arrange window incorrect row/column rows: 0, columns: 2"));
    EXPECT_TRUE(placed_.empty());

    // fb_height 0 (or missing) has no aspect: arranged as 16:9, not divided by zero.
    instances({{1920, 0}, {0, 0}});
    confSetI32("tvx.mim.instances_per_row", 2);
    plrArrangeInstanceInGridLayout(QRect(0, 0, 1920, 1040));
    // The cell is 960 by 1040, so here the width rules: 926 * 9 / 16 + 34 = 554.9, cut to 554.
    // Both broken sizes give the same result.
    EXPECT_EQ(placed_, (std::vector<Placed>{{"a", 0, 0, 960, 554}, {"b", 960, 0, 960, 554}}));
    // An unreachable player is skipped but its cell is used all the same.
    placed_.clear();
    // The placer still records before it returns false, so two entries are expected, and the
    // second must keep x = 960 as if the first window had been moved.
    reachable_ = false;
    plrArrangeInstanceInGridLayout(QRect(0, 0, 1920, 1040));
    EXPECT_EQ(placed_.size(), 2u);
    EXPECT_EQ(placed_[1].x, 960);
}

TEST_F(PlrArrangeTest, TheCascadeStepsBy40AndRestartsWhenItLeavesTheArea) {
    // The restart comes at the 27th window, so 28 are enough to pass it.
    std::vector<std::pair<int, int>> sizes(28, {1920, 1080});
    instances(sizes);
    PlrLayout layout;
    // A 16:9 picture with a frame of 1 + 33 = 34 in each direction, the same 34 that appears in
    // the grid's sums.
    layout.displayAspect = 16.0f / 9.0f;
    layout.left = 1;
    layout.right = 33;
    layout.top = 33;
    layout.bottom = 1;
    plrArrangeInstanceInCascadeLayout(QRect(5, 7, 1920, 1040), layout);
    ASSERT_EQ(placed_.size(), 28u);
    // The size matches a third of the area each way: 1920 / 3 = 640 and 1040 / 3 = 346 after
    // truncation. The first window sits exactly on the area's corner.
    EXPECT_EQ(placed_[0], (Placed{"a", 5, 7, 640, 346}));
    EXPECT_EQ(placed_[1].x, 45);
    EXPECT_EQ(placed_[1].y, 47);
    // The 26th window is at y = 1007, still above the area's lower edge at 7 + 1040 = 1047.
    EXPECT_EQ(placed_[25].y, 7 + 25 * 40);
    // The 27th position would reach y0 + 1040: it restarts at (x0 + 40, y0).
    EXPECT_EQ(placed_[26].x, 45);
    EXPECT_EQ(placed_[26].y, 7);

    // Narrower than the player's minimum width: the minimum, its height from the frame.
    placed_.clear();
    instances({{1920, 1080}});
    // 700 exceeds the 640 that a third of the area would give, so the minimum decides the width
    // and the height has to be derived anew from it.
    layout.minimumWidth = 700;
    plrArrangeInstanceInCascadeLayout(QRect(0, 0, 1920, 1040), layout);
    ASSERT_EQ(placed_.size(), 1u);
    EXPECT_EQ(placed_[0].w, 700);
    EXPECT_EQ(placed_[0].h, plrGeoHeightForWidth(layout, 700));
    // A tiny area: the height floor of 185.
    placed_.clear();
    // Cleared so that only the height floor is at work: a third of 300 is 100, far below 185. The
    // width then follows from the raised height.
    layout.minimumWidth = 0;
    plrArrangeInstanceInCascadeLayout(QRect(0, 0, 300, 300), layout);
    ASSERT_EQ(placed_.size(), 1u);
    EXPECT_EQ(placed_[0].h, 185);
    EXPECT_EQ(placed_[0].w, plrGeoWidthForHeight(layout, 185));
}

}  // namespace
