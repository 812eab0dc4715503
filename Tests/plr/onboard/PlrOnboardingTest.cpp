// The onboarding library against the scripted cloud (cld_server.py for the images
// and statistics), real files in a temporary data folder, the simulated guest's
// gcal reader, the real expression trees and the real overlay window: the section's
// schema and version filter, the shared metadata file (across processes too), the
// eligibility tests on a fixed clock, the two orders, the launch delay, the detector's
// road, and the overlay's show, hit-test, actions and close.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

#include <boost/json.hpp>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CldTestSupport.h"
#include "GuiTestSupport.h"
#include "LockHolder.h"
#include "LogCapture.h"
#include "PlrGuardedState.h"
#include "PlrQmlContract.h"
#include "QtTestSupport.h"
#include "ScreenshotCompare.h"
#include "TestSupport.h"
#include "appc/Appc.h"
#include "conf/Conf.h"
#include "gmsg/GcallCalls.h"
#include "guest/GuestCallMachine.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrOnboarding.h"
#include "ui/Ui.h"
#include "ui/UiBackend.h"
#include "ui/UiLinks.h"
#include "ui/UiNative.h"
#include "utl/UtlDirs.h"
#include "win/WinRegistry.h"
#include "xpl/Xpl.h"
#include "xpl/Xreg.h"

// POSIX leaves this declaration to the program. spawnChild hands it to posix_spawn so that the
// child sees the variables set just before.
extern char** environ;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {
namespace fs = std::filesystem;
namespace json = boost::json;
constexpr int kPlr = XLOG_MODULE_PLR;

// Runs during static initialisation, before any test. The fixed zone keeps local dates, such as
// the noon that at() builds, the same on each machine. A process started by spawnChild gets no GUI
// application, because it only records shows.
const bool g_guiFirst = [] {
    setenv("TZ", "Europe/Berlin", 1);
    if (!std::getenv("TVX_ONBOARD_CHILD")) tvxtest::guiApp();
    return true;
}();

// Guards g_calls, since the fakes may be called from a module thread while the test thread reads.
// calls() returns a copy, so a matcher works on a list that no longer changes.
std::mutex g_callsMutex;
std::vector<std::string> g_calls;
void record(const std::string& line) {
    std::lock_guard lock(g_callsMutex);
    g_calls.push_back(line);
}
std::vector<std::string> calls() {
    std::lock_guard lock(g_callsMutex);
    return g_calls;
}

// Stands in for the list of installed apps. Both getters copy their result under the mutex, so a
// caller on another thread never holds a reference into a map that install() changes. A package
// missing from the map gives -1 and leaves out untouched, which is how the cases model an app that
// is not installed.
class FakeApps : public AppcInstance {
public:
    int getUserApp(const std::string& package, AppcAppInfo& out) override {
        std::lock_guard lock(mutex);
        auto it = apps.find(package);
        if (it == apps.end()) return -1;
        out = it->second;
        return 0;
    }
    std::map<std::string, AppcAppInfo> getUserApps() override {
        std::lock_guard lock(mutex);
        return apps;
    }
    std::mutex mutex;
    std::map<std::string, AppcAppInfo> apps;
};
FakeApps g_apps;
// Atomic because a test sets it while module threads may be asking mnsIsPlayingOrSyncing.
std::atomic<bool> g_macroPlaying{false};
std::mutex g_schemeMutex;
std::string g_scheme;
}  // namespace

// ---- Fakes of the neighbours whose state the tests set ----
AppcInstance* appcGetInstance() { return &g_apps; }
// Defined outside the anonymous namespaces so that the library's calls link to it. The arguments
// become one line for calls(): an absent app gives
// "store(com.android.vending,com.absent,,game_onboarding,0)", where the empty third field is
// extras and the last is check.
void plrLaunchAppStore(const std::string& store, const std::string& package, const std::string& extras,
                       const std::string& source, bool check) {
    record("store(" + store + "," + package + "," + extras + "," + source + "," + (check ? "1" : "0") + ")");
}
bool mnsIsPlayingOrSyncing() { return g_macroPlaying; }
// Ignores its argument: one scheme name, set through setScheme, holds for each package that is
// asked about.
std::string kmmGetSelectedSchemeName(const std::string&) {
    std::lock_guard lock(g_schemeMutex);
    return g_scheme;
}
// Only records the name. It does not change g_scheme, so a SetScheme action in a test leaves the
// scheme that the eligibility test reads as it was.
int kmmSetActiveScheme(const std::string& name) {
    record("scheme(" + name + ")");
    return 0;
}

namespace {

// One valid package element; the tests change what they look at.
json::object package(const std::string& name = "com.game", int onboardings = 1) {
    // The button covers 10 to 40 percent across and 60 to 80 percent down, and the close button
    // sits at 90, 2; the click tests aim by these numbers. The address ends in welcome.png, the
    // name under which makeReady stores a file, so the image counts as present without a download.
    json::object image = json::parse(R"({
        "img_idx": 0, "do_not_show_again": true, "show_close_button": true, "close_button_timer": 0,
        "horizontal_alignment": "center", "vertical_alignment": "center", "fill_type": "Stretch",
        "band_transparency": "#80000000", "img_url": {"en-US": "https://h/x/welcome.png"},
        "close_button_location": "90, 2",
        "buttons": [{"location_top_left": "10,60", "location_bottom_right": "40,80",
                     "actions": [{"action": "CloseOnboarding", "action_data": ""}]}]})")
                             .as_object();
    json::array list;
    for (int i = 0; i < onboardings; ++i) {
        // The limits are wide (days 0 to 100000, 100 shows, product versions 1.0 to 99.0), so the
        // element is eligible until a test narrows one of them. launch_delay_seconds,
        // max_session_count and orientation are left out and take the parser's defaults, which
        // ParsedValuesAndDefaults checks as 2, 1 and "*".
        json::object ob = json::parse(R"({
            "onboarding_id": "", "show_multiple_instances": true,
            "app_version_rule": {"version": "0", "rule": "GreaterOrEqualTo"},
            "trigger_data": {"enable_condition": "", "start_day_from_app_install": 0,
                             "end_day_from_app_install": 100000, "max_show_count": 100,
                             "from_product_version": "1.0", "to_product_version": "99.0",
                             "gamepad_connected": "any", "smart_images": [], "scheme_rules": [], "country": []},
            "images": []})")
                              .as_object();
        // Ids run ob0, ob1 and so on, and are the only difference between the onboardings. Shows
        // are recorded by id and package, so each needs its own.
        ob["onboarding_id"] = "ob" + std::to_string(i);
        ob["images"].as_array().push_back(image);
        list.push_back(ob);
    }
    return json::object{{"package_name", name},
                        {"do_not_show_onboardings", false},
                        {"order_behaviour", "sequential"},
                        {"onboardings", list}};
}

// These three return references into p, so a write through them changes the element itself. A
// reference holds only until the array it points into grows; copy the object first when another
// one is to be pushed.
json::object& firstOnboarding(json::object& p) { return p["onboardings"].as_array()[0].as_object(); }
json::object& trigger(json::object& p) { return firstOnboarding(p)["trigger_data"].as_object(); }
json::object& firstImage(json::object& p) { return firstOnboarding(p)["images"].as_array()[0].as_object(); }

// Runs `body` as a child process of this test program (the same folders).
pid_t spawnChild(const char* mode, int count) {
    // The link names the running binary whatever the working directory or argv[0] is. It is a
    // Linux path.
    const std::string exe = fs::read_symlink("/proc/self/exe");
    // Limits the child to OnboardChild.Run, so it neither repeats the fixture's cases nor spawns
    // children of its own.
    std::string filter = "--gtest_filter=OnboardChild.Run";
    char* argv[] = {const_cast<char*>(exe.c_str()), filter.data(), nullptr};
    // posix_spawn gives the child its own copy of the environment, so the variable can be removed
    // below as soon as the call returns. Left set, it would make OnboardChild.Run do its work in
    // this process instead of skipping. The count may stay, because it is read only when the mode
    // is set.
    setenv("TVX_ONBOARD_CHILD", mode, 1);
    setenv("TVX_ONBOARD_COUNT", std::to_string(count).c_str(), 1);
    pid_t pid = -1;
    // A failed spawn gives -1, and callers must check for a positive id before they use it: to
    // kill and waitpid, -1 means many processes or any child.
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, environ) != 0) pid = -1;
    unsetenv("TVX_ONBOARD_CHILD");
    return pid;
}

// Holds what is built once for the suite (data folder, guest, engine, windows) and what SetUp puts
// back for each case. The module, the fakes and g_plr are shared by the whole process, so any new
// state that a case changes needs a line in SetUp or TearDown.
class OnboardTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Static, so the folder lasts until the process ends and serves all cases and the child
        // processes. The registry value has to name it before plrOnboardingInit runs, as
        // imageFolder() and metaFile() expect the module's files below it.
        static tvxtest::TempDir data;
        dataDir() = data.path();
        ASSERT_TRUE(xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", data.path()));
        g_plr->instanceName = "Pie64_2";
        guest().start(TVX_DEVSVC_PATH);
        guest().reader.start(guest().driver);
        uiSetQtRenderer("Auto");
        uiInit();
        // Neither backend is ever deleted. The engine's context properties keep pointing to them,
        // and they are set before the first overlay is created.
        static PlrBackend* backend = new PlrBackend();
        g_plr->plrBackend = backend;
        static UiBackend* ui = new UiBackend(nullptr, QStringLiteral("Tarvix"));
        uiSetContextProperty(QStringLiteral("plrBackend"), backend);
        uiSetContextProperty(QStringLiteral("uiBackend"), ui);
        // Never destroyed: the process's windows outlive the platform's connection otherwise.
        auto* main = new QQuickWindow;
        main->setGeometry(100, 100, 1000, 600);
        main->show();
        g_plr->mainWindow = main;
        g_plr->mainWindowHandle = main->winId();
        // The overlay is laid over this window, not over the main one: ShowClickActionsAndClose
        // compares its geometry with inputWindowHandle. The size of 960 by 540 is also built into
        // that case's hover points.
        auto* render = new QWindow;
        render->setGeometry(110, 140, 960, 540);
        render->show();
        g_plr->inputWindowHandle = render->winId();
        plrOnboardingInit("Pie64_2");
    }
    static GuestCallMachine& guest() {
        // Built on first use and kept for the process. SetUpTestSuite is static, so the guest
        // cannot be an ordinary member of the fixture.
        static GuestCallMachine machine;
        return machine;
    }
    static std::string& dataDir() {
        static std::string dir;
        return dir;
    }
    void SetUp() override {
        // A new capture for each case. EligibilityTable calls SetUp again for each row, and
        // emplace then replaces the capture still held.
        log_.emplace();
        {
            std::lock_guard lock(g_callsMutex);
            g_calls.clear();
        }
        cldtest::clearRules();
        // Module state goes first, then the files. The cases index the metadata list from 0 and
        // count shows from 0, so neither memory nor disk may keep an entry of an earlier case.
        plrOnboardingReset();
        std::error_code ec;
        fs::remove_all(fs::path(dataDir()) / "Engine", ec);
        {
            std::lock_guard lock(g_apps.mutex);
            g_apps.apps.clear();
        }
        at(2026, 12, 14);
        // The clock reads now_ at each call, so at() can move the date in the middle of a case.
        // The wait does nothing, so the default launch delay of 2 seconds costs no time; the delay
        // test puts the real wait back.
        plrOnboardingSetTestHooks({[this] { return now_; }, [](std::chrono::milliseconds) {}});
        confSetString("tvx.locale", "en-US");
        confSetString("tvx.country", "DE");
        g_macroPlaying = false;
        setScheme("");
        // A landscape display, on which an onboarding marked "Portrait" is refused.
        g_plr->displayAspect = 16.0f / 9.0f;
        g_plr->gamepadCount = 0;
        g_plr->cmdLinePackage.clear();
        // Showing depends on the foreground app, so it has to match the package that most cases
        // use.
        plrtest::setForegroundPackage("com.game");
        // Records the address in place of opening a browser, so a case can see both what was
        // opened and what was not.
        uiSetUrlOpener([](const QUrl& url) { record("open(" + url.toString().toStdString() + ")"); });
    }
    void TearDown() override {
        // The order matters: close the overlay, let it vanish while events run, wait for the
        // module's threads, and only then drop the hooks. The clock hook captures this fixture, so
        // a thread still at work after its destruction would read freed memory.
        plrOnboardingCloseWindow();
        tvxtest::pumpUntil([] { return overlay() == nullptr; }, std::chrono::seconds(2));
        plrOnboardingWaitIdle(std::chrono::seconds(5));
        plrOnboardingSetTestHooks({});
        uiSetUrlOpener({});
        log_.reset();
    }
    void at(int y, int m, int d) {
        // Noon local time keeps half a day's distance from midnight on both sides, so a date means
        // the same calendar day throughout a case.
        QDateTime t(QDate(y, m, d), QTime(12, 0));
        now_ = std::chrono::system_clock::time_point(std::chrono::seconds(t.toSecsSinceEpoch()));
    }
    static void setScheme(const std::string& s) {
        std::lock_guard lock(g_schemeMutex);
        g_scheme = s;
    }
    // The date is day.month.year text: "14.12.2026" is the day that at(2026, 12, 14) sets, so such
    // an app was installed today, on day 0. Installing the same package again replaces its entry.
    static void install(const std::string& pkg, const std::string& date, int versionCode = 100) {
        std::lock_guard lock(g_apps.mutex);
        AppcAppInfo app;
        app.package = pkg;
        app.activity = pkg + ".Main";
        app.installDate = date;
        app.versionCode = versionCode;
        g_apps.apps[pkg] = app;
    }
    // Parses the section and waits for its thread.
    static void setData(const json::array& section) {
        plrOnboardingSetData(section);
        ASSERT_TRUE(plrOnboardingWaitIdle(std::chrono::seconds(10)));
    }
    // Writes the image files of every onboarding of the package and downloads (finds) them.
    void makeReady(const std::string& pkg) {
        // Files are put in place before plrOnboardingOnAppInstalled, which then counts them as
        // present and fetches nothing. The package must already be in the table through setData.
        // second.png serves the case that adds a second image. An ASSERT here ends only this
        // helper, not the test.
        std::shared_ptr<PlrPackageOnboardings> r = plrOnboardingFind(pkg);
        ASSERT_NE(r, nullptr);
        fs::create_directories(imageFolder());
        for (const char* name : {"welcome.png", "second.png"})
            fs::copy_file(TVX_ONBOARD_PNG, imageFolder() / name, fs::copy_options::overwrite_existing);
        plrOnboardingOnAppInstalled(pkg);
        for (const auto& ob : r->onboardings) ASSERT_TRUE(ob->imagesReady) << ob->onboarding_id;
    }
    // The images belong to one instance, while the metadata file under UserData is shared by all
    // of them; the cross-process cases depend on that.
    static fs::path imageFolder() { return fs::path(dataDir()) / "Engine" / "Pie64_2" / "Onboardings"; }
    static fs::path metaFile() { return fs::path(dataDir()) / "Engine" / "UserData" / "Onboardings.json"; }
    // Null also covers a window that is closed but not yet destroyed, since only visible ones
    // count. The cases use it both to wait for the opening and to wait for the end.
    static QQuickWindow* overlay() {
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->objectName() == QLatin1String("plrOnboardingWindow") && w->isVisible())
                return qobject_cast<QQuickWindow*>(w);
        return nullptr;
    }
    // Never returns null: a missing item, or a null window, records a failure and yields one
    // shared empty item, so the caller's next property read does not crash the whole program.
    static QQuickItem* item(QQuickWindow* w, const char* name) {
        QQuickItem* found = w ? w->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        static QQuickItem none;
        return found ? found : &none;
    }
    // The onboarding statistics sent after `from`: "event_type:action" each.
    static std::vector<std::string> stats(size_t from, size_t expected) {
        // An entry has three parts, event type, onboarding id and action, such as
        // "onboarding_clicked:ob0:SetScheme". A show has no action and ends in a colon:
        // "onboarding_shown:ob0:".
        std::vector<std::string> out;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Scans at least once, then every 20 ms, rebuilding the list from the requests each time.
        // It returns as soon as the expected number is there, so a surplus event that arrives
        // later goes unseen. On a timeout it returns what it has, and the caller's matcher reports
        // the difference.
        do {
            out.clear();
            const auto all = cldtest::requests();
            for (size_t i = from; i < all.size(); ++i) {
                if (all[i].path() != "/loft_player/miscellaneousstats") continue;
                std::map<std::string, std::string> items;
                for (const auto& [k, v] : cldtest::formItems(all[i].body)) items[k] = v;
                if (items["tag"] == "game_onboarding")
                    out.push_back(items["event_type"] + ":" + items["onboarding_id"] + ":" +
                                  items["onboarding_action"]);
            }
            if (out.size() >= expected) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (std::chrono::steady_clock::now() < deadline);
        return out;
    }
    // Selects and shows the package's onboarding; the overlay once it is open.
    QQuickWindow* show(const std::string& pkg) {
        // The call may return before the window exists, so events run for up to 3 seconds. Null is
        // also the expected answer in the cases where nothing may show, and those take the full
        // wait.
        plrOnboardingTryShow(pkg, true);
        tvxtest::pumpUntil([] { return overlay() != nullptr; }, std::chrono::seconds(3));
        return overlay();
    }
    void click(QQuickWindow* w, double xPercent, double yPercent) {
        // Takes percent of the window, the unit of the button locations: 20, 70 on a 960 by 540
        // overlay is the point 192, 378. sendEvent delivers at once, so the handlers on this
        // thread have run when click returns.
        const QPointF p(xPercent * w->width() / 100.0, yPercent * w->height() / 100.0);
        QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, {}, {});
        QGuiApplication::sendEvent(w, &press);
        QGuiApplication::sendEvent(w, &release);
    }
    bool logged(const std::string& part) { return log_->contains(kPlr, part); }

    std::chrono::system_clock::time_point now_;
    std::optional<tvxtest::LogCapture> log_;
};

// ---- The section's schema ----

TEST_F(OnboardTest, SchemaTable) {
    // Each row starts from a valid package and changes one thing, so a refusal has one cause. The
    // package holds a single onboarding; when that is dropped none is left and the whole parse
    // returns null.
    struct Case {
        const char* what;
        std::function<void(json::object&)> change;
        bool kept;
    };
    const Case cases[] = {
        {"valid", [](json::object&) {}, true},
        {"missing required key", [](json::object& p) { trigger(p).erase("max_show_count"); }, false},
        {"string for an integer", [](json::object& p) { firstImage(p)["img_idx"] = "0"; }, false},
        {"real for an integer", [](json::object& p) { firstImage(p)["close_button_timer"] = 1.0; }, false},
        {"integer TextureCoord",
         [](json::object& p) {
             // The number's JSON type counts, not only its value: 0 and 1 are integers and are
             // refused for a coordinate, while 0.0 and 1.0 in the next row pass. The timer row
             // above shows the reverse, with 1.0 refused for an integer.
             trigger(p)["smart_images"] = json::parse(R"([{"ImageId": "a", "ImageType": "t", "TextureCRC": "0x1f",
                 "TextureIndex": 0, "VertexIndex": 1, "TextureCoord": [0, 1], "VertexRect": []}])");
         },
         false},
        {"real TextureCoord",
         [](json::object& p) {
             trigger(p)["smart_images"] = json::parse(R"([{"ImageId": "a", "ImageType": "t", "TextureCRC": "0x1f",
                 "TextureIndex": 0, "VertexIndex": 1, "TextureCoord": [0.0, 1.0], "VertexRect": []}])");
         },
         true},
        {"TextureCRC not hexadecimal",
         [](json::object& p) {
             trigger(p)["smart_images"] = json::parse(R"([{"ImageId": "a", "ImageType": "t", "TextureCRC": "0xZZ",
                 "TextureIndex": 0, "VertexIndex": 1, "TextureCoord": [], "VertexRect": []}])");
         },
         false},
        {"pair with one number", [](json::object& p) { firstImage(p)["close_button_location"] = "95"; }, false},
        {"pair with three numbers", [](json::object& p) { firstImage(p)["close_button_location"] = "1,2,3"; }, false},
        {"pair with a word", [](json::object& p) { firstImage(p)["close_button_location"] = "a, 2"; }, false},
        {"pair out of range", [](json::object& p) { firstImage(p)["close_button_location"] = "1e999, 2"; }, false},
        {"img_url with a number", [](json::object& p) { firstImage(p)["img_url"] = json::parse(R"({"en": 1})"); },
         false},
        {"action without data",
         [](json::object& p) {
             // action_data is required even though an action may have no use for it; package()
             // gives CloseOnboarding an empty string.
             firstImage(p)["buttons"] = json::parse(R"([{"location_top_left": "0,0", "location_bottom_right": "1,1",
                 "actions": [{"action": "SetScheme"}]}])");
         },
         false},
        {"no trigger object", [](json::object& p) { firstOnboarding(p)["trigger_data"] = json::array(); }, false},
    };
    for (const Case& c : cases) {
        json::object p = package();
        c.change(p);
        // Clears the lines of the row before, so that logged() cannot be satisfied by an earlier
        // refusal.
        log_->clear();
        std::shared_ptr<PlrPackageOnboardings> r = plrOnboardingParsePackage(p, "5.21.0.1");
        EXPECT_EQ(r != nullptr, c.kept) << c.what;
        if (!c.kept) {
            EXPECT_TRUE(logged("Failed to parse onboarding for pkg com.game: ")) << c.what;
            EXPECT_TRUE(logged("No onboardings available for package : com.game")) << c.what;
        }
    }

    // One bad onboarding among good ones drops only itself, with one E line naming the package.
    json::object two = package("com.game", 2);
    two["onboardings"].as_array()[1].as_object().erase("images");
    log_->clear();
    std::shared_ptr<PlrPackageOnboardings> r = plrOnboardingParsePackage(two, "5.21.0.1");
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->onboardings.size(), 1u);
    EXPECT_EQ(r->onboardings[0]->onboarding_id, "ob0");
    int errors = 0;
    // Each comparison adds 1 or 0, so the sum is the number of E lines. It must be 1: the dropped
    // onboarding is reported once, and the one that was kept causes no error.
    for (const auto& l : log_->lines(kPlr)) errors += l.level == XLOG_LEVEL_E;
    EXPECT_EQ(errors, 1);

    // A bad package element: its own line and the exception's.
    for (const char* bad : {R"([])", R"({"package_name": "p", "do_not_show_onboardings": 1,
                            "order_behaviour": "x", "onboardings": []})",
                            R"({"package_name": "p"})"}) {
        // The three elements fail in different ways: not an object, an integer where a boolean
        // belongs, and required members missing.
        log_->clear();
        EXPECT_EQ(plrOnboardingParsePackage(json::parse(bad), "5.21.0.1"), nullptr) << bad;
        EXPECT_TRUE(logged("PlrPackageOnboardings : Failed to parse package onboardings : err ")) << bad;
        EXPECT_TRUE(logged("EXCEPTION: ")) << bad;
    }
}

TEST_F(OnboardTest, ParsedValuesAndDefaults) {
    json::object p = package();
    p["order_behaviour"] = "circular";
    // Blanks and tabs around either number are skipped, so this reads as 95.5 and 2.0.
    firstImage(p)["close_button_location"] = "  95.5 ,\t2 ";
    // A word other than "true" or "false" does not refuse the package; it reads as Any.
    trigger(p)["gamepad_connected"] = "maybe";
    trigger(p)["scheme_rules"] = json::parse(R"(["MOBA*", "Default"])");
    trigger(p)["smart_images"] = json::parse(R"([{"ImageId": "start", "ImageType": "button", "TextureCRC": "0xDEADbeef",
        "TextureIndex": 2, "VertexIndex": 3, "TextureCoord": [0.5, 0.25], "VertexRect": [1.0, 2.0, 3.0, 4.0],
        "MatchColor": 7}])");
    std::shared_ptr<PlrPackageOnboardings> r = plrOnboardingParsePackage(p, "5.21.0.1");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->order, Circular);
    // -1 means that none has been chosen yet. The first step of a circular order then lands on
    // index 0.
    EXPECT_EQ(r->currentIndex.load(), -1);
    const PlrOnboarding& ob = *r->onboardings[0];
    // These three keys are absent from package(), so the values checked are the parser's defaults.
    EXPECT_EQ(ob.launch_delay_seconds, 2);
    EXPECT_EQ(ob.trigger.max_session_count, 1);
    EXPECT_EQ(ob.trigger.orientation, "*");
    EXPECT_EQ(ob.trigger.gamepad, Any);
    EXPECT_EQ(ob.app_version_rule.rule, GreaterOrEqualTo);
    EXPECT_EQ(ob.images[0].closeButtonX, 95.5);
    EXPECT_EQ(ob.images[0].closeButtonY, 2.0);
    EXPECT_EQ(ob.images[0].buttons[0].bottomRightY, 80.0);
    ASSERT_EQ(ob.trigger.smartImages.size(), 1u);
    const ImgdTrackedImageInfo& s = ob.trigger.smartImages[0];
    // The CRC is read as hexadecimal in either case of letter, with the 0x prefix accepted.
    EXPECT_EQ(s.textureCrc, 0xdeadbeefu);
    EXPECT_EQ(s.textureIndex, 2);
    EXPECT_EQ(s.matchColor, 7u);
    EXPECT_FALSE(s.detectColor);
    EXPECT_THAT(s.textureCoord, ElementsAre(0.5f, 0.25f));
    EXPECT_EQ(s.positionX, 50.0);
    EXPECT_EQ(ob.trigger.schemeRules.size(), 2u);
    EXPECT_EQ(ob.downloadedImages.load(), 0);
    EXPECT_FALSE(ob.imagesReady);

    json::object rules = package();
    // Only the exact spelling counts: "equalto" is not EqualTo and falls to LessThan, so a
    // misspelt rule still gives a working onboarding with another meaning.
    firstOnboarding(rules)["app_version_rule"] = json::parse(R"({"version": "120", "rule": "equalto"})");
    trigger(rules)["gamepad_connected"] = "true";
    EXPECT_EQ(plrOnboardingParsePackage(rules, "5.21.0.1")->onboardings[0]->app_version_rule.rule, LessThan)
        << "rule words are exact";
    EXPECT_EQ(plrOnboardingParsePackage(rules, "5.21.0.1")->onboardings[0]->trigger.gamepad, Connected);
}

TEST_F(OnboardTest, VersionComparisonAndFilter) {
    struct Cmp {
        const char *a, *b;
        int expected;
    };
    for (const Cmp& c : {Cmp{"2.7", "2.7.0.0", 0}, Cmp{"2.7.300.41", "2.7.300.42", -1}, Cmp{"10.0", "9.9", 1},
                         Cmp{"", "", 0}, Cmp{"", "0.0.1", -1}, Cmp{"5.21.0.1", "5.21", 1}, Cmp{"1..2", "1.0.2", 0}})
        EXPECT_EQ(plrOnboardingCompareVersions(c.a, c.b), c.expected) << c.a << " vs " << c.b;

    struct Range {
        const char *from, *to;
        bool kept;
    };
    for (const Range& c :
         {Range{"2.7", "2.7.300.41", true}, Range{"2.7.300.42", "3.0", false}, Range{"", "9.0", false},
          Range{"1.0", "", false}, Range{"2.7.300.41", "2.7.300.41", true}, Range{"2.8", "2.7", false}}) {
        json::object p = package();
        trigger(p)["from_product_version"] = c.from;
        trigger(p)["to_product_version"] = c.to;
        EXPECT_EQ(plrOnboardingParsePackage(p, "2.7.300.41") != nullptr, c.kept) << c.from << " - " << c.to;
    }
}

TEST_F(OnboardTest, TheTableTakesTheLaterPackageAndRegistersSmartImages) {
    json::object first = package("com.dup");
    json::object second = package("com.dup", 2);
    json::object bad = package("com.bad");
    bad.erase("order_behaviour");
    // The refused package in the middle and the bare number at the end must not stop their
    // neighbours. The second com.dup replaces the first rather than joining it, so 2 onboardings
    // are found and not 3.
    setData(json::array{first, bad, second, json::value(7)});
    ASSERT_NE(plrOnboardingFind("com.dup"), nullptr);
    EXPECT_EQ(plrOnboardingFind("com.dup")->onboardings.size(), 2u);
    EXPECT_EQ(plrOnboardingFind("com.bad"), nullptr);

    // New data empties the table before its parse runs.
    setData(json::array{package("com.other")});
    EXPECT_EQ(plrOnboardingFind("com.dup"), nullptr);
    EXPECT_NE(plrOnboardingFind("com.other"), nullptr);
}

// ---- Images ----

TEST_F(OnboardTest, ImageNamesAndDownloads) {
    struct Name {
        const char *url, *name;
    };
    // The name is the text after the last slash, with ".jpg" added when no extension follows:
    // "welcome." ends in a dot with nothing behind it and becomes "welcome..jpg". An empty result
    // means no usable name: no slash, nothing after it, ".." or a backslash in it. This keeps the
    // file inside the image folder.
    for (const Name& c : {Name{"https://h/a/welcome", "welcome.jpg"}, Name{"https://h/a/welcome.png", "welcome.png"},
                          Name{"https://h/a/welcome.", "welcome..jpg"}, Name{"https://h/a/", ""},
                          Name{"https://h/a/..", ""}, Name{"noslash", ""}, Name{"https://h/a\\..\\x.png", ""}})
        EXPECT_EQ(plrOnboardingImageFileName(c.url), c.name) << c.url;

    const QByteArray png = QByteArray::fromStdString(tvxtest::readFile(TVX_ONBOARD_PNG));
    // The same picture under two addresses, one without an extension; that one must appear on disk
    // as two.jpg.
    cldtest::setRule("/img/one.png", {200, png});
    cldtest::setRule("/img/two", {200, png});
    json::object p = package("com.tarvix.launcher");
    json::object image = firstImage(p);
    json::array images;
    for (const char* path : {"/img/one.png", "/img/two"}) {
        image["img_url"] = json::object{{"en-US", cldtest::base() + path}};
        images.push_back(image);
    }
    firstOnboarding(p)["images"] = images;
    setData(json::array{p});  // a home launcher: downloaded without an install
    std::shared_ptr<PlrOnboarding> ob = plrOnboardingFind("com.tarvix.launcher")->onboardings[0];
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return ob->imagesReady.load(); }));
    EXPECT_EQ(ob->downloadedImages.load(), 2);
    EXPECT_EQ(tvxtest::readFile((imageFolder() / "two.jpg").string()).size(), static_cast<size_t>(png.size()));
    // Already on disk: a second pass counts them again, without a fetch.
    EXPECT_EQ(cldtest::requestsUnder("/img/"), 2u);
    plrOnboardingOnAppInstalled("com.tarvix.launcher");
    // The count starts again with each pass: the second finds 2 files and leaves 2, not 4.
    EXPECT_EQ(ob->downloadedImages.load(), 2);
    // A condition that is never true turns pumpUntil into a plain wait. A fetch that should not
    // happen gets 100 ms to show itself before the requests are counted.
    tvxtest::pumpUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(cldtest::requestsUnder("/img/"), 2u);

    // A locale the image lacks: nothing fetched from there on, never ready. A failed fetch leaves no file.
    cldtest::setRule("/img/gone.png", {404, "no"});
    json::object q = package("com.game");
    // Both are copies of the valid image. Despite its name, good points to an address that answers
    // 404, while missing has a German address only and the locale is en-US.
    json::object good = firstImage(q), missing = firstImage(q);
    good["img_url"] = json::object{{"en-US", cldtest::base() + "/img/gone.png"}};
    missing["img_url"] = json::object{{"de-DE", cldtest::base() + "/img/one.png"}};
    firstOnboarding(q)["images"] = json::array{good, missing};
    // com.game is no home launcher, so it has to be installed for its images to be fetched when
    // the data arrives. The install therefore comes before setData.
    install("com.game", "01.12.2026");
    const size_t from = cldtest::requests().size();
    setData(json::array{q});
    // Waits until the fetch has really been tried; without this the checks that nothing was stored
    // could pass before the download began.
    cldtest::waitRequestTo(from, "/img/gone.png");
    std::shared_ptr<PlrOnboarding> never = plrOnboardingFind("com.game")->onboardings[0];
    tvxtest::pumpUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_FALSE(never->imagesReady);
    EXPECT_FALSE(fs::exists(imageFolder() / "gone.png"));
    EXPECT_TRUE(never->images[1].localPath.empty());
}

// ---- The metadata file ----

TEST_F(OnboardTest, MetadataFileLayoutAndReading) {
    // Compared byte for byte, so member order, the indent of four blanks, the escaped quote and
    // the last line end are all part of the layout. Reading it back below shows that writer and
    // reader agree.
    const std::string golden =
        "[\n"
        "    {\n"
        "        \"onboarding_id\": \"ob\\\"1\",\n"
        "        \"package\": \"com.a\",\n"
        "        \"do_not_show_again\": true,\n"
        "        \"show_count\": 3\n"
        "    },\n"
        "    {\n"
        "        \"onboarding_id\": \"x\",\n"
        "        \"package\": \"com.b\",\n"
        "        \"do_not_show_again\": false,\n"
        "        \"show_count\": 0\n"
        "    }\n"
        "]\n";
    const std::vector<PlrOnboardingData> list{{"ob\"1", "com.a", true, 3}, {"x", "com.b", false, 0}};
    EXPECT_EQ(plrOnboardingMetaDataText(list), golden);
    EXPECT_EQ(plrOnboardingMetaDataText({}), "[\n]\n");
    const auto back = plrOnboardingParseMetaData(golden);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].onboarding_id, "ob\"1");
    EXPECT_EQ(back[0].show_count, 3);

    // Defaults for missing or ill-typed members; the first non-object ends the list.
    const auto read = plrOnboardingParseMetaData(
        R"([{"onboarding_id": 5, "package": "p", "show_count": "2"}, {"do_not_show_again": true}, 7, {"package": "q"}])");
    // Two entries of four are read. The numeric id becomes an empty text and the count given as
    // text becomes 0, but the entry stays. The 7 ends the list, so the package "q" behind it is
    // not reached.
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].onboarding_id, "");
    EXPECT_EQ(read[0].package, "p");
    EXPECT_EQ(read[0].show_count, 0);
    EXPECT_TRUE(read[1].do_not_show_again);
    EXPECT_TRUE(plrOnboardingParseMetaData("{}").empty());
    EXPECT_TRUE(plrOnboardingParseMetaData("garbage").empty());

    // Saving creates the folder; an unreadable file keeps the list, an unparseable one empties it.
    plrOnboardingRecordShown("ob0", "com.game");
    plrOnboardingRecordShown("ob0", "com.game");
    ASSERT_TRUE(fs::exists(metaFile()));
    // Two shows of the same id and package share one entry with a count of 2; they do not make two
    // entries.
    EXPECT_EQ(plrOnboardingMetaData()[0].show_count, 2);
    fs::remove(metaFile());
    plrOnboardingLoadMetaData();
    EXPECT_EQ(plrOnboardingMetaData().size(), 1u);
    std::ofstream(metaFile()) << "not json";
    plrOnboardingLoadMetaData();
    EXPECT_TRUE(plrOnboardingMetaData().empty());
}

TEST_F(OnboardTest, SavesMergeWhatAnotherInstanceWroteMeanwhile) {
    plrOnboardingRecordShown("ob0", "com.game");
    // Another instance's entries, written after this one last read the file.
    fs::create_directories(metaFile().parent_path());
    // The temporary stream is destroyed at the end of the statement, so the text is written out
    // and the file closed before the next call reads it.
    std::ofstream(metaFile()) << plrOnboardingMetaDataText(
        {{"ob0", "com.game", false, 5}, {"z", "com.other", true, 1}});
    plrOnboardingRecordShown("ob0", "com.game");
    const auto list = plrOnboardingParseMetaData(tvxtest::readFile(metaFile().string()));
    ASSERT_EQ(list.size(), 2u);
    // The count comes from the file and not from this instance's memory: 5 + 1 = 6, where its own
    // earlier count of 1 would have given 2. The other instance's entry "z" is carried over
    // unchanged.
    EXPECT_EQ(list[0].show_count, 6);
    EXPECT_TRUE(list[1].do_not_show_again);
    // A count at its largest stays there (one more would not fit the file's 32 bits).
    std::ofstream(metaFile()) << plrOnboardingMetaDataText({{"ob0", "com.game", false, INT32_MAX}});
    plrOnboardingRecordShown("ob0", "com.game");
    EXPECT_EQ(plrOnboardingParseMetaData(tvxtest::readFile(metaFile().string()))[0].show_count, INT32_MAX);
    // Puts the file back to 5 after the largest count was tested. The next record reads it and
    // writes 6, and the save after that must not lower the number or add to it.
    std::ofstream(metaFile()) << plrOnboardingMetaDataText(
        {{"ob0", "com.game", false, 5}, {"z", "com.other", true, 1}});
    plrOnboardingRecordShown("ob0", "com.game");
    // The no-argument save keeps the larger count.
    EXPECT_EQ(plrOnboardingSaveMetaData(), 0);
    EXPECT_EQ(plrOnboardingParseMetaData(tvxtest::readFile(metaFile().string()))[0].show_count, 6);
    // A folder in the file's place: nothing written, -1.
    fs::remove(metaFile());
    // The folder has content, so it can neither be opened as a file nor be replaced by one.
    fs::create_directories(metaFile() / "x");
    EXPECT_EQ(plrOnboardingSaveMetaData(), -1);
    fs::remove_all(metaFile());
}

TEST_F(OnboardTest, TwoProcessesCountEveryShowAndAKillLeavesAWholeFile) {
    // SetUp emptied the file, so the sum must be exactly 2 * 40 = 80. If one process read the list
    // while the other was between its read and its write, a show would be lost and the sum would
    // be lower.
    constexpr int kEach = 40;
    const pid_t a = spawnChild("count", kEach);
    const pid_t b = spawnChild("count", kEach);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    // Both children have to end before the file is read. A child that crashed or failed one of its
    // checks exits with another status and is caught here.
    for (pid_t pid : {a, b}) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    auto list = plrOnboardingParseMetaData(tvxtest::readFile(metaFile().string()));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].show_count, 2 * kEach);

    // Killed in the middle of its saves: the file is the last whole list.
    const pid_t c = spawnChild("count", 100000);
    ASSERT_GT(c, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        const auto now = plrOnboardingParseMetaData(tvxtest::readFile(metaFile().string()));
        // The file already holds 80 from the first two children, so a count above 85 proves that
        // this child has saved several times and is in the middle of its loop. After 20 seconds
        // the kill comes anyway, and the count check further down decides.
        if (!now.empty() && now[0].show_count > 2 * kEach + 5) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(c, SIGKILL);
    // A kill takes effect some time after the call. Waiting for the child's end makes sure that it
    // no longer writes and that its hold on the mutex has ended before the file is read.
    waitpid(c, nullptr, 0);
    const std::string text = tvxtest::readFile(metaFile().string());
    json::error_code ec;
    // A strict parse comes first, because plrOnboardingParseMetaData turns broken text into a
    // short or empty list and would not say that the file was cut off.
    json::parse(text, ec);
    EXPECT_FALSE(ec) << text;
    list = plrOnboardingParseMetaData(text);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_GT(list[0].show_count, 2 * kEach);
    // The cross-instance mutex the killed child held is taken again.
    plrOnboardingRecordShown("ob0", "com.game");
    EXPECT_EQ(plrOnboardingParseMetaData(tvxtest::readFile(metaFile().string()))[0].show_count, list[0].show_count + 1);
}

// ---- Eligibility and the selection ----

TEST_F(OnboardTest, EligibilityTable) {
    install("com.game", "14.12.2026", 120);
    // change edits the JSON before the parse, and state runs after it, just before the test. A row
    // can therefore alter the package, the surroundings (date, scheme, gamepads, stored shows), or
    // both.
    struct Case {
        const char* what;
        std::function<void(json::object&)> change;
        std::function<void()> state;
        bool eligible;
    };
    const Case cases[] = {
        {"defaults", [](json::object&) {}, [] {}, true},
        {"day window 0-0 on the install day", [](json::object& p) { trigger(p)["end_day_from_app_install"] = 0; },
         [] {}, true},
        {"day window 0-0 the next day", [](json::object& p) { trigger(p)["end_day_from_app_install"] = 0; },
         [this] { at(2026, 12, 15); }, false},
        {"window from day 1", [](json::object& p) { trigger(p)["start_day_from_app_install"] = 1; }, [] {}, false},
        {"EqualTo 120",
         [](json::object& p) {
             firstOnboarding(p)["app_version_rule"] = json::parse(R"({"version": "120", "rule": "EqualTo"})");
         },
         [] {}, true},
        {"EqualTo 121",
         [](json::object& p) {
             // The odd ending does not stop the package from being parsed; the rule simply does
             // not match the installed version code of 120.
             firstOnboarding(p)["app_version_rule"] = json::parse(R"({"version": "121x", "rule": "EqualTo"})");
         },
         [] {}, false},
        {"other word: below 120 only",
         [](json::object& p) {
             // A rule word that is not known reads as LessThan, and the installed code must be
             // below the given one. 120 is not below 120, so this row is refused; with 121 in the
             // next row it is.
             firstOnboarding(p)["app_version_rule"] = json::parse(R"({"version": "120", "rule": "Below"})");
         },
         [] {}, false},
        {"other word, 121",
         [](json::object& p) {
             firstOnboarding(p)["app_version_rule"] = json::parse(R"({"version": "121", "rule": "Below"})");
         },
         [] {}, true},
        {"prefix* scheme", [](json::object& p) { trigger(p)["scheme_rules"] = json::parse(R"(["MOBA*ignored"])"); },
         [] { setScheme("MOBA Pro"); }, true},
        {"prefix* other scheme", [](json::object& p) { trigger(p)["scheme_rules"] = json::parse(R"(["MOBA*"])"); },
         [] { setScheme("FPS"); }, false},
        {"exact scheme", [](json::object& p) { trigger(p)["scheme_rules"] = json::parse(R"(["MOBA"])"); },
         [] { setScheme("MOBA Pro"); }, false},
        {"star scheme", [](json::object& p) { trigger(p)["scheme_rules"] = json::parse(R"(["*"])"); }, [] {}, true},
        {"country ALL", [](json::object& p) { trigger(p)["country"] = json::parse(R"(["US", "ALL"])"); }, [] {}, true},
        {"country DE", [](json::object& p) { trigger(p)["country"] = json::parse(R"(["DE"])"); }, [] {}, true},
        {"country US only", [](json::object& p) { trigger(p)["country"] = json::parse(R"(["US"])"); }, [] {}, false},
        {"gamepad needed", [](json::object& p) { trigger(p)["gamepad_connected"] = "true"; }, [] {}, false},
        {"gamepad needed, one", [](json::object& p) { trigger(p)["gamepad_connected"] = "true"; },
         [] { g_plr->gamepadCount = 1; }, true},
        {"no gamepad wanted, one", [](json::object& p) { trigger(p)["gamepad_connected"] = "false"; },
         [] { g_plr->gamepadCount = 1; }, false},
        {"shown max times", [](json::object& p) { trigger(p)["max_show_count"] = 2; },
         [] {
             // Two recorded shows reach the limit of 2. The limit is the number of shows allowed,
             // so the third is refused.
             plrOnboardingRecordShown("ob0", "com.game");
             plrOnboardingRecordShown("ob0", "com.game");
         },
         false},
        {"do not show again", [](json::object&) {},
         [] {
             // Writes the entry with a count of 0, so that only the do_not_show_again mark can
             // cause the refusal. The module reads the file again only through the load call.
             fs::create_directories(metaFile().parent_path());
             std::ofstream(metaFile()) << plrOnboardingMetaDataText({{"ob0", "com.game", true, 0}});
             plrOnboardingLoadMetaData();
         },
         false},
    };
    for (const Case& c : cases) {
        // Undoes the state of the row before, such as the moved date, the scheme or the gamepad
        // count. It also clears the installed apps, so the install has to come after it.
        SetUp();
        install("com.game", "14.12.2026", 120);
        json::object p = package();
        c.change(p);
        std::shared_ptr<PlrPackageOnboardings> r = plrOnboardingParsePackage(p, "5.21.0.1");
        ASSERT_NE(r, nullptr) << c.what;
        c.state();
        EXPECT_EQ(plrOnboardingIsEligible("com.game", r->onboardings[0], std::nullopt), c.eligible) << c.what;
    }
    // Not installed: neither the day window nor the version rule is tested.
    SetUp();
    json::object p = package("com.absent");
    // Day 5 and the version code 1 would each refuse an app installed today with code 120. The
    // onboarding passes only because there is no app to compare with.
    trigger(p)["start_day_from_app_install"] = 5;
    firstOnboarding(p)["app_version_rule"] = json::parse(R"({"version": "1", "rule": "EqualTo"})");
    EXPECT_TRUE(plrOnboardingIsEligible("com.absent", plrOnboardingParsePackage(p, "5.21.0.1")->onboardings[0], {}));
}

TEST_F(OnboardTest, CircularAndSequentialOrders) {
    install("com.game", "01.12.2026");
    json::object p = package("com.game", 3);
    p["order_behaviour"] = "circular";
    for (json::value& ob : p["onboardings"].as_array())
        ob.as_object()["trigger_data"].as_object()["max_session_count"] = 9;
    setData(json::array{p});
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        plrOnboardingTryShow("com.game", std::nullopt, false);
        // -9 stands for no selection and cannot be mistaken for -1, the value currentIndex has
        // before the first choice.
        seen.push_back(plrOnboardingSelected() ? plrOnboardingSelected()->currentIndex.load() : -9);
    }
    // After the last index the order starts again at 0. No show is recorded here, so the index
    // alone carries the order forward.
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 0));

    // Sequential: the first until its count is reached, then the second.
    json::object s = package("com.game", 2);
    for (json::value& ob : s["onboardings"].as_array()) {
        ob.as_object()["trigger_data"].as_object()["max_show_count"] = 2;
        // More than the five rounds below, so only max_show_count can run out.
        ob.as_object()["trigger_data"].as_object()["max_session_count"] = 9;
    }
    setData(json::array{s});
    seen.clear();
    for (int i = 0; i < 5; ++i) {
        plrOnboardingTryShow("com.game", std::nullopt, false);
        std::shared_ptr<PlrPackageOnboardings> r = plrOnboardingSelected();
        seen.push_back(r ? r->currentIndex.load() : -9);
        if (r) plrOnboardingRecordShown(r->current()->onboarding_id, "com.game");
    }
    // Two shows use up the first onboarding and two more the second. In the fifth round none is
    // eligible, and the selection of the round before is cleared.
    EXPECT_THAT(seen, ElementsAre(0, 0, 1, 1, -9));

    // A macro playing, an empty name or an unknown package clears the selection.
    setData(json::array{package("com.game")});
    plrOnboardingTryShow("com.game", std::nullopt, false);
    // plrOnboardingIsShowing speaks of the selection, not of a window: it is true here although no
    // overlay was opened.
    ASSERT_TRUE(plrOnboardingIsShowing());
    g_macroPlaying = true;
    plrOnboardingTryShow("com.game", std::nullopt, false);
    EXPECT_FALSE(plrOnboardingIsShowing());
    g_macroPlaying = false;
    for (const char* name : {"", "com.unknown"}) {
        // Selects again each time, so that the following call has something to clear.
        plrOnboardingTryShow("com.game", std::nullopt, false);
        plrOnboardingTryShow(name, std::nullopt, false);
        EXPECT_FALSE(plrOnboardingIsShowing()) << name;
    }
}

TEST_F(OnboardTest, TheLaunchDelayHoldsNoLockAndAPortraitOnboardingShowsNothing) {
    plrOnboardingSetTestHooks({[this] { return now_; }, nullptr});  // the real wait
    json::object p = package();
    firstOnboarding(p)["launch_delay_seconds"] = 1;
    setData(json::array{p});
    makeReady("com.game");
    const auto start = std::chrono::steady_clock::now();
    // The call takes as long as the launch delay, so it gets its own thread while this one runs
    // events and questions the module.
    std::thread launch([] { plrOnboardingTryShow("com.game", true); });
    tvxtest::pumpUntil([] { return plrOnboardingIsShowing(); }, std::chrono::seconds(2));
    // Meanwhile the module answers at once.
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_NE(plrOnboardingFind("com.game"), nullptr);
    plrOnboardingRecordShown("other", "com.other");
    EXPECT_FALSE(plrOnboardingMetaData().empty());
    // 200 ms is far below the delay of 1 second. If the waiting thread held the module's lock,
    // these calls would be stuck for most of that second.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(200));
    ASSERT_TRUE(tvxtest::pumpUntil([] { return overlay() != nullptr; }, std::chrono::seconds(4)));
    // The start was taken before the thread began, so the time measured can only be longer than
    // the delay itself. An overlay that comes before a full second means the delay was cut short.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    launch.join();
    plrOnboardingCloseWindow();
    ASSERT_TRUE(tvxtest::pumpUntil([] { return overlay() == nullptr; }));

    // New data during the delay: nothing shows.
    setData(json::array{p});
    makeReady("com.game");
    std::thread second([] { plrOnboardingTryShow("com.game", true); });
    tvxtest::pumpUntil([] { return plrOnboardingIsShowing(); }, std::chrono::seconds(2));
    setData(json::array{package("com.unrelated")});
    second.join();
    // The overlay must not come, so a good run uses the whole 300 ms. If one does appear, the wait
    // ends early and the next line fails.
    tvxtest::pumpUntil([] { return overlay() != nullptr; }, std::chrono::milliseconds(300));
    EXPECT_EQ(overlay(), nullptr);

    // "Portrait" on a landscape display: the selection is cleared.
    plrOnboardingSetTestHooks({[this] { return now_; }, [](std::chrono::milliseconds) {}});
    json::object portrait = package();
    trigger(portrait)["orientation"] = "Portrait";
    setData(json::array{portrait});
    makeReady("com.game");
    plrOnboardingTryShow("com.game", true);
    EXPECT_FALSE(plrOnboardingIsShowing());
}

TEST_F(OnboardTest, SmartImagesWaitForTheDetectorAndItsCondition) {
    json::object p = package();
    // Two images are registered. The condition below also names "shop", which is not among them,
    // so it can only come from the detector's list.
    trigger(p)["smart_images"] = json::parse(R"([
        {"ImageId": "start", "ImageType": "t", "TextureCRC": "1", "TextureIndex": 0, "VertexIndex": 1,
         "TextureCoord": [0.5], "VertexRect": []},
        {"ImageId": "logo", "ImageType": "t", "TextureCRC": "2", "TextureIndex": 0, "VertexIndex": 1,
         "TextureCoord": [0.5], "VertexRect": []}])");
    trigger(p)["enable_condition"] = "start&&!shop";
    firstOnboarding(p)["launch_delay_seconds"] = 30;  // the detector's road does not wait it
    setData(json::array{p});
    makeReady("com.game");
    plrOnboardingTryShow("com.game", true);
    EXPECT_FALSE(plrOnboardingIsShowing()) << "never from the app-launch road";
    // Not all ids, or the condition false: nothing.
    plrOnboardingOnImagesDetected({"start"}, "com.game");
    ASSERT_TRUE(plrOnboardingWaitIdle(std::chrono::seconds(5)));
    EXPECT_FALSE(plrOnboardingIsShowing());
    // Both registered ids are there, so it is selected. With "shop" detected as well, start&&!shop
    // comes out as true and false, and no window opens.
    plrOnboardingOnImagesDetected({"start", "logo", "shop"}, "com.game");
    ASSERT_TRUE(plrOnboardingWaitIdle(std::chrono::seconds(5)));
    EXPECT_TRUE(plrOnboardingIsShowing()) << "selected, the condition fails";
    tvxtest::pumpUntil([] { return overlay() != nullptr; }, std::chrono::milliseconds(300));
    EXPECT_EQ(overlay(), nullptr);
    // The same ids without "shop" make the condition true. The overlay has 3 seconds to open, far
    // less than the launch delay of 30 that this road skips.
    plrOnboardingOnImagesDetected({"start", "logo"}, "com.game");
    ASSERT_TRUE(plrOnboardingWaitIdle(std::chrono::seconds(5)));
    EXPECT_TRUE(tvxtest::pumpUntil([] { return overlay() != nullptr; }, std::chrono::seconds(3)));
}

// ---- The overlay ----

TEST_F(OnboardTest, ShowClickActionsAndClose) {
    install("com.game", "01.12.2026");
    // OpenPlayStore starts an app that is installed and opens the store for one that is not. This
    // package is the installed half of that pair, com.absent the other.
    install("com.store.app", "01.12.2026");
    json::object p = package();
    json::object second = firstImage(p);
    second["img_url"] = json::object{{"en-US", "https://h/x/second.png"}};
    second["show_close_button"] = false;
    // The first button lies under the close button on purpose of the hit-test: it spans 85 to 100
    // percent across and 0 to 20 down, and the close button begins at 90, 2. The second button's
    // actions run in their listed order.
    firstImage(p)["buttons"] = json::parse(R"([
        {"location_top_left": "85,0", "location_bottom_right": "100,20",
         "actions": [{"action": "Unknown", "action_data": ""}]},
        {"location_top_left": "10,60", "location_bottom_right": "40,80",
         "actions": [{"action": "GoToOnboardingImage", "action_data": "1"}, {"action": "SetScheme", "action_data": "MOBA"}]}])");
    // The first button carries seven actions in one click. "+0" is not taken as index 0, 7 is
    // beyond the two images, and the file address is not opened; the other four have a visible
    // effect.
    second["buttons"] = json::parse(R"([
        {"location_top_left": "0,50", "location_bottom_right": "10,60",
         "actions": [{"action": "GoToOnboardingImage", "action_data": "+0"}, {"action": "GoToOnboardingImage", "action_data": "7"},
                     {"action": "UserBrowser", "action_data": "file:///etc/passwd"},
                     {"action": "UserBrowser", "action_data": "https://page.test/"},
                     {"action": "ApplicationBrowser", "action_data": "https://guest.test/"},
                     {"action": "OpenPlayStore", "action_data": "com.store.app"},
                     {"action": "OpenPlayStore", "action_data": "com.absent"}]},
        {"location_top_left": "50,50", "location_bottom_right": "60,60",
         "actions": [{"action": "DoNotShowAgain", "action_data": ""}]}])");
    firstOnboarding(p)["images"].as_array().push_back(second);
    setData(json::array{p});
    makeReady("com.game");
    size_t from = cldtest::requests().size();
    // The guest's reader serves the whole suite, so its list may hold messages of earlier cases.
    // Those of this case start at this index.
    const size_t seen = guest().reader.messages().size();
    QQuickWindow* w = show("com.game");
    ASSERT_NE(w, nullptr);
    const UiWindowRect view = uiGetWindowRect(g_plr->inputWindowHandle);
    EXPECT_EQ(w->geometry(), QRect(view.left, view.top, view.right - view.left, view.bottom - view.top));
    EXPECT_EQ(w->title(), "Tarvix Onboarding Window");
    EXPECT_EQ(w->transientParent(), g_plr->mainWindow);
    EXPECT_TRUE(logged("Showing onboarding for package : com.game"));
    EXPECT_THAT(stats(from, 1), ElementsAre("onboarding_shown:ob0:"));
    QQuickItem* close = item(w, "closeButton");
    EXPECT_TRUE(close->isVisible());
    // 90 percent of the overlay's width, so 864 on a width of 960, with one pixel allowed for
    // rounding.
    EXPECT_NEAR(close->x(), 0.90 * w->width(), 1.0);
    EXPECT_TRUE(w->property("pShowCloseComponent").toBool());
    // The show is counted in the shared file by its own thread.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return !plrOnboardingMetaData().empty(); }));
    EXPECT_EQ(plrOnboardingMetaData()[0].show_count, 1);

    // Hit-tests: outside everything nothing; the close box wins over a button under it.
    from = cldtest::requests().size();
    EXPECT_FALSE(plrOnboardingHandleClick(50, 30));
    EXPECT_FALSE(plrOnboardingHandleClick(91, 5)) << "inside the close button's box";
    // The same point does hit a button. The refused click above therefore comes from the close
    // button's box, which has precedence, and not from a miss.
    EXPECT_TRUE(plrOnboardingHitsButton(91, 5));
    EXPECT_FALSE(plrOnboardingHitsButton(50, 30));
    // Hover sets the pointing hand over a button, and takes it back.
    QMouseEvent over(QEvent::MouseMove, QPointF(0.2 * 960, 0.7 * 540), QPointF(), Qt::NoButton, {}, {});
    // 20 and 70 percent lie inside the button that spans 10 to 40 across and 60 to 80 down; 50 and
    // 30 percent, used next, lie in none.
    QGuiApplication::sendEvent(w, &over);
    EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor);
    QMouseEvent away(QEvent::MouseMove, QPointF(0.5 * 960, 0.3 * 540), QPointF(), Qt::NoButton, {}, {});
    QGuiApplication::sendEvent(w, &away);
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);

    // GoToOnboardingImage then SetScheme: image 1, the scheme, two events (the cloud client may
    // carry them over two connections, so they can arrive in either order).
    click(w, 20, 70);
    EXPECT_THAT(calls(), ElementsAre("scheme(MOBA)"));
    // The second image hides its close button, and its x falls back to 1 or less although the
    // copied element still says "90, 2".
    EXPECT_FALSE(item(w, "closeButton")->x() > 1) << "image 1 has no close-button place";
    EXPECT_THAT(stats(from, 2),
                UnorderedElementsAre("onboarding_clicked:ob0:GoToOnboardingImage", "onboarding_clicked:ob0:SetScheme"));

    // The second image's actions: bad indexes ignored, links only to web pages, the store or the app.
    from = cldtest::requests().size();
    EXPECT_TRUE(plrOnboardingHandleClick(5, 55));
    // Still on the second image: neither of the two bad indexes moved it.
    EXPECT_EQ(plrOnboardingSelected()->current()->currentImage, 1);
    // Messages reach the guest's reader some time after the click, so both have to arrive before
    // they are indexed below.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return guest().reader.messages().size() >= seen + 2; }));
    const auto messages = guest().reader.messages();
    EXPECT_EQ(messages[seen].opcode, GCALL_LaunchUrl);
    EXPECT_THAT(messages[seen].texts, ElementsAre("https://guest.test/"));
    EXPECT_EQ(messages[seen + 1].opcode, GCALL_LaunchActivity);
    EXPECT_THAT(messages[seen + 1].texts, ElementsAre("com.store.app", "com.store.app.Main", ""));
    // calls() holds everything since SetUp, so the earlier scheme change comes first. The file
    // address is missing from the list, which shows that it was never opened.
    EXPECT_THAT(calls(), ElementsAre("scheme(MOBA)", "open(https://page.test/)",
                                     "store(com.android.vending,com.absent,,game_onboarding,0)"));
    EXPECT_EQ(stats(from, 7).size(), 7u) << "each action is reported, ignored ones too";

    // DoNotShowAgain stores the choice, closes and reports only the click.
    from = cldtest::requests().size();
    click(w, 55, 55);
    ASSERT_TRUE(tvxtest::pumpUntil([] { return overlay() == nullptr; }));
    EXPECT_TRUE(plrOnboardingMetaData()[0].do_not_show_again);
    EXPECT_THAT(stats(from, 1), ElementsAre("onboarding_clicked:ob0:DoNotShowAgain"));
    EXPECT_TRUE(plrOnboardingIsShowing()) << "the selection outlives the overlay";
    // A further try finds the onboarding no longer eligible and clears the selection that the
    // closed overlay left behind.
    plrOnboardingTryShow("com.game", true);
    EXPECT_FALSE(plrOnboardingIsShowing());
}

TEST_F(OnboardTest, TheCloseButtonWaitsForItsTimerAndThePopupMarksTheChoice) {
    json::object p = package();
    firstImage(p)["close_button_timer"] = 1;
    setData(json::array{p});
    makeReady("com.game");
    QQuickWindow* w = show("com.game");
    ASSERT_NE(w, nullptr);
    QQuickItem* close = item(w, "closeButton");
    EXPECT_FALSE(close->isVisible());
    // The button is hidden when the window opens and becomes visible by itself after the timer of
    // 1 second, well inside the 3 seconds allowed.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return close->isVisible(); }, std::chrono::seconds(3)));
    const size_t from = cldtest::requests().size();
    // stats() sleeps without running Qt events, so this relies on the posted call not needing this
    // thread's event loop. The stored mark is read only after the event has arrived.
    plrBackendPost([] { g_plr->plrBackend->doNotShowOnboardingAgain(); });
    EXPECT_THAT(stats(from, 1), ElementsAre("do_not_show_again_clicked:ob0:"));
    EXPECT_TRUE(plrOnboardingMetaData()[0].do_not_show_again);
    plrBackendPost([] { g_plr->plrBackend->destroyOnboardingPopup(); });
    ASSERT_TRUE(tvxtest::pumpUntil([] { return overlay() == nullptr; }));
}

TEST_F(OnboardTest, OnlyOneInstanceShowsAnOnboardingThatAsksSo) {
    json::object p = package();
    firstOnboarding(p)["show_multiple_instances"] = false;
    setData(json::array{p});
    makeReady("com.game");
    // The lock's name is built from the package and the onboarding id, so different onboardings do
    // not shut each other out. The holder must use exactly the name the module uses.
    const std::string name = utlGetGlobalObjectName("plr_onboarding_com.game_ob0");
    {
        tvxtest::LockHolder other(name, (fs::path(dataDir()) / "holder.log").string());
        ASSERT_EQ(other.ask("lock"), "locked 0");
        plrOnboardingTryShow("com.game", true);
        tvxtest::pumpUntil([] { return overlay() != nullptr; }, std::chrono::milliseconds(300));
        EXPECT_EQ(overlay(), nullptr) << "another instance shows it";
        EXPECT_EQ(other.ask("unlock"), "unlocked");
    }
    // The refused try above must not have used up the default of one show per session; otherwise
    // nothing would open here.
    QQuickWindow* w = show("com.game");
    ASSERT_NE(w, nullptr);
    // While it shows, another process cannot take it; after the close it can.
    {
        tvxtest::LockHolder other(name, (fs::path(dataDir()) / "holder2.log").string());
        // The first number tells whether the lock was taken: 0 while the overlay is up, 1 once it
        // has gone. The lock is tied to the window, so the second question has to wait for the
        // window's end.
        EXPECT_EQ(other.ask("trylock"), "trylock 0 0");
        plrOnboardingCloseWindow();
        ASSERT_TRUE(tvxtest::pumpUntil([] { return overlay() == nullptr; }));
        EXPECT_EQ(other.ask("trylock"), "trylock 1 0");
    }
}

TEST_F(OnboardTest, NoShowForAnotherForegroundAppOrAHiddenPlayer) {
    setData(json::array{package()});
    makeReady("com.game");
    plrtest::setForegroundPackage("com.elsewhere");
    EXPECT_EQ(show("com.game"), nullptr);
    plrtest::setForegroundPackage("com.tarvix.launcher");
    // The refused try for the other foreground app did not count as a show, so the single show of
    // this session is still to be had.
    QQuickWindow* w = show("com.game");
    ASSERT_NE(w, nullptr) << "the home launcher permits it";
    plrOnboardingCloseWindow();
    ASSERT_TRUE(tvxtest::pumpUntil([] { return overlay() == nullptr; }));
    // The default session count: at most once per run.
    plrtest::setForegroundPackage("com.game");
    // The foreground app matches again, so only the used-up session count is left to refuse this.
    EXPECT_EQ(show("com.game"), nullptr);
}

TEST_F(OnboardTest, QmlFunctionsOfTheContract) {
    int checked = 0;
    for (const plrcontract::Row& row : plrcontract::rows()) {
        if (row.owner != plrcontract::Owner::Onboard) continue;
        // The object named in the row is created on its own, so its functions can be looked up
        // without opening an overlay. A QML error shows as a null object, with the component's
        // message.
        QQmlComponent component(uiGetQmlEngine(), QUrl(QString::fromLatin1(row.object)));
        std::unique_ptr<QObject> made(component.create());
        ASSERT_NE(made, nullptr) << component.errorString().toStdString();
        const QMetaObject* meta = made->metaObject();
        bool found = false;
        // Starts at 0 to include inherited methods. Name and number of arguments must fit the same
        // method, so an overload with another count does not pass.
        for (int i = 0; i < meta->methodCount(); ++i)
            found =
                found || (meta->method(i).name() == row.member && meta->method(i).parameterCount() == row.arguments);
        EXPECT_TRUE(found) << row.object << "." << row.member;
        ++checked;
    }
    // The exact number guards against a loop that finds no row for this owner and so checks
    // nothing. It has to change when a function is added to the contract.
    EXPECT_EQ(checked, 1);
}

TEST_F(OnboardTest, OverlayScreenshot) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "under Xvfb only";
    json::object p = package();
    firstImage(p)["fill_type"] = "PreserveAspectFit";
    firstImage(p)["close_button_location"] = "95, 2";
    setData(json::array{p});
    makeReady("com.game");
    QQuickWindow* w = show("com.game");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return w->isExposed(); }));
    QQuickItem* image = item(w, "onboardingImage");
    // Status 1 is Image.Ready. Being exposed is not enough, because the picture may still be
    // loading and the grab would then show an empty overlay.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return image->property("status").toInt() == 1; }));
    // Gives the loaded picture 300 ms to be drawn before the window is grabbed.
    tvxtest::pumpUntil([] { return false; }, std::chrono::milliseconds(300));
    tvxtest::expectScreenshot(w->grabWindow(), QStringLiteral(TVX_ONBOARD_TEST_DIR "/screenshots"),
                              QStringLiteral("plr_onboard_overlay"));
}
}  // namespace

// The child process of the cross-process cases: records shows of one onboarding.
TEST(OnboardChild, Run) {
    // Only the variable's presence is tested, not its text. A normal run of the whole program does
    // not have it and skips this case.
    const char* mode = std::getenv("TVX_ONBOARD_CHILD");
    if (!mode) GTEST_SKIP() << "run by the cross-process cases";
    // Deliberately not an OnboardTest case: that fixture's SetUp removes the Engine folder, and
    // with it the file that the parent and the other child are counting in.
    plrOnboardingInit("Pie64_2");
    // spawnChild sets the count together with the mode. Anyone who sets the mode by hand must set
    // it too, since atoi cannot take a null pointer.
    const int count = std::atoi(std::getenv("TVX_ONBOARD_COUNT"));
    for (int i = 0; i < count; ++i) plrOnboardingRecordShown("ob0", "com.game");
}
