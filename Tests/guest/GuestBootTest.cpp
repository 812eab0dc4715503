// The simulated guest's boot on a machine with the host's messaging services:
// its calls in order, the launcher's screen, a touch's dot and the shutdown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTransform>

#include <filesystem>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "TestSupport.h"
#include "ZipWriter.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "guest/GuestBoot.h"
#include "guest/GuestMachine.h"
#include "hcall/Hcall.h"
#include "hcall/HcallHost.h"
#include "vmsg/Inp.h"
#include "vmsg/Vmsg.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

struct Calls {
    std::mutex mutex;
    std::vector<std::string> list;
    void add(std::string c) {
        std::lock_guard lock(mutex);
        list.push_back(std::move(c));
    }
    std::vector<std::string> all() {
        std::lock_guard lock(mutex);
        return list;
    }
    void clear() {
        std::lock_guard lock(mutex);
        list.clear();
    }
};
Calls g_calls;

}  // namespace

// The player's side of the boot calls, recording.
int plrGetPropsHcall(uint8_t* props, int len, uint8_t* count) {
    static const char kText[] = "ro.tvx.a=1\nfb_width=640\nfb_height=360\n";
    const int need = sizeof kText;
    std::memcpy(count, &need, 4);
    if (len < need) return 27;
    std::memcpy(props, kText, sizeof kText);
    g_calls.add("props");
    return 0;
}
void plrInitVolumeHcall(bool, int volume, int maxVolume) {
    g_calls.add("volume " + std::to_string(volume) + "/" + std::to_string(maxVolume));
}
void plrOnImeChangedHcall(const std::string& ime) { g_calls.add("ime " + ime); }
void plrInitInputDebuggingStatusHcall(bool, bool) { g_calls.add("input debugging"); }
void plrOnOrientationChangedHcall(int orientation) { g_calls.add("orientation " + std::to_string(orientation)); }
int plrSyncInstalledAppsHcall(const std::string& json) {
    g_calls.add("apps " + json);
    return 0;
}
void plrOnActivityDisplayedHcall(const std::string& package, const std::string&, const std::string&) {
    g_calls.add("displayed " + package);
}
void plrSetAppConfigDbParamsHcall(const std::string& package, bool macrosDisabled, bool feedback,
                                  const std::string& cursor, bool gamepad) {
    g_calls.add("config " + package + " macros " + (macrosDisabled ? "off" : "on") + " feedback " +
                (feedback ? "1" : "0") + " cursor [" + cursor + "] gamepad " + (gamepad ? "1" : "0"));
}
void plrRemoveBootScreenOnAdShownHcall(bool flag) {
    g_calls.add(std::string("boot screen removed ") + (flag ? "1" : "0"));
}
// The guest's answers to the host's calls.
void plrOnVolumeChangedHcall(bool mute, int volume) {
    g_calls.add("volume changed " + std::to_string(mute) + " " + std::to_string(volume));
}
void plrOnScreenshotSavedHcall(const std::string& filename) { g_calls.add("screenshot " + filename); }
void plrOnInstallApkCompletedHcall(int status, const std::string& apk, const std::string& error,
                                   const std::string& attempt, const std::string& package) {
    g_calls.add("install " + std::to_string(status) + " " + apk + " [" + error + "] " + attempt + " " + package);
}
void plrOnAppInstalledHcall(const std::string& package, const std::string& activity, const std::string& label, int,
                            const std::string&, const std::string&, const std::string& source, bool, bool,
                            const std::string& attempt) {
    g_calls.add("installed " + package + " " + activity + " " + label + " " + source + " " + attempt);
}
void plrOnDifferentImagePkgClickedHcall(const std::string& package) { g_calls.add("other image " + package); }
void plrOnImportFilesCompletedHcall(int status, const std::string& folder) {
    g_calls.add("imported " + std::to_string(status) + " " + folder);
}

namespace {

QGuiApplication& guiApp() { return *tvxtest::guiApp(); }

bool isDot(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return p[0] > 200 && p[1] < 90 && p[2] < 90;
}

TEST(GuestBoot, BootsInOrderDrawsTheLauncherATouchAndShutsDown) {
    guiApp();
    GuestMachine machine(TVX_DEVSVC_PATH);
    vmsgLibInit(&machine);
    inpInit();
    hcallInit();
    gcallInit();
    vmsgInitRegisteredServices();
    ASSERT_EQ(machine.start(), 0);

    std::atomic<int> powerOffs{0};
    GuestBoot boot([&] { ++powerOffs; });
    boot.start();
    ASSERT_TRUE(boot.waitStage("home", 20s)) << boot.stage();
    // Posted calls run on the service's worker in their order; wait for the last.
    for (int i = 0; i < 100 && g_calls.all().size() < 11; ++i) std::this_thread::sleep_for(20ms);
    EXPECT_THAT(g_calls.all(), ElementsAre("props", "volume 7/15", "ime com.android.inputmethod.latin/.LatinIME",
                                           "input debugging", "orientation 0", "displayed com.android.systemui",
                                           "boot screen removed 1", "displayed com.tarvix.launcher",
                                           "config com.tarvix.launcher macros on feedback 0 cursor [default] gamepad 0",
                                           testing::StartsWith("apps {\"apps\":[{")));
    // Without a shared folder the list travels in the call itself.
    for (const std::string& c : g_calls.all()) {
        if (c.rfind("apps ", 0) == 0) {
            EXPECT_NE(c.find(R"("filename":"")"), std::string::npos) << c;
        }
    }

    int width = 0, height = 0;
    std::vector<uint8_t> home = boot.lastFrame(&width, &height);
    ASSERT_EQ(width, 640) << "the frame size comes from the properties";
    ASSERT_EQ(height, 360);
    EXPECT_FALSE(isDot(home, width, 160, 288));
    // Not a flat colour: the first tile shows its colour where the wallpaper does not.
    const uint32_t tile = guestHomeTileColor(0);
    bool tileSeen = false;
    for (size_t i = 0; i + 3 < home.size() && !tileSeen; i += 4)
        tileSeen = home[i] == (tile >> 16) && home[i + 1] == ((tile >> 8) & 0xFF) && home[i + 2] == (tile & 0xFF);
    EXPECT_TRUE(tileSeen);

    // A touch at a quarter across and four fifths down: a dot there.
    int32_t table[16][2];
    for (auto& slot : table) slot[0] = slot[1] = 0x7FFFFFFF;
    table[0][0] = 0x8000 / 4;
    table[0][1] = 0x8000 * 4 / 5;
    ASSERT_EQ(inpSendTouchPoints(table), 0);
    for (int i = 0; i < 200 && boot.touches() < 1; ++i) std::this_thread::sleep_for(10ms);
    ASSERT_EQ(boot.touches(), 1u);
    std::vector<uint8_t> touched = boot.lastFrame(&width, &height);
    EXPECT_TRUE(isDot(touched, width, 160, 288));
    std::filesystem::create_directories(TVX_SCREENSHOT_DIR);
    stbi_write_png(TVX_SCREENSHOT_DIR "/guest_touch.png", width, height, 4, touched.data(), width * 4);

    // The host's shutdown request: the guest leaves and powers the machine off.
    ASSERT_EQ(inpSendShutdownRequest(), 0);
    ASSERT_TRUE(boot.waitStage("shutdown", 10s)) << boot.stage();
    // The power-off follows the stage change on the guest's thread.
    for (int i = 0; i < 500 && powerOffs.load() == 0; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(powerOffs.load(), 1);
    boot.stop();
    machine.stop();
}

// A booted guest on the host's services, with its folders in a temporary one.
class GuestAnswers : public testing::Test {
protected:
    // The service's own step after an install reads the configuration.
    static void SetUpTestSuite() {
        static tvxtest::TempDir conf;
        tvxtest::writeFile(conf.file("tarvix.conf"), "");
        ASSERT_EQ(confInit(conf.file("tarvix.conf"), false, false), 0);
        confSetBool("tvx.create_desktop_shortcuts", false);
    }
    void SetUp() override {
        guiApp();
        g_calls.clear();
        std::filesystem::create_directories(shared());
        std::filesystem::create_directories(TVX_SCREENSHOT_DIR);
        vmsgLibInit(&machine_);
        inpInit();
        hcallInit();
        gcallInit();
        vmsgInitRegisteredServices();
        ASSERT_EQ(machine_.start(), 0);
        boot_ = std::make_unique<GuestBoot>([] {}, GuestFolders{shared(), storage()});
        boot_->start();
        ASSERT_TRUE(boot_->waitStage("home", 20s)) << boot_->stage();
        for (int i = 0; i < 100 && !has("displayed com.tarvix.launcher"); ++i) std::this_thread::sleep_for(20ms);
    }
    void TearDown() override {
        boot_->stop();
        machine_.stop();
    }
    std::string shared() const { return dir_.file("SharedFolder"); }
    std::string storage() const { return dir_.file("GuestStorage"); }
    static bool has(const std::string& call) {
        const std::vector<std::string> all = g_calls.all();
        return std::find(all.begin(), all.end(), call) != all.end();
    }
    // The calls that start with `prefix`, once `count` of them came (or 5 s passed).
    static std::vector<std::string> waitCalls(const std::string& prefix, size_t count) {
        std::vector<std::string> found;
        for (int i = 0; i < 250; ++i) {
            found.clear();
            for (const std::string& c : g_calls.all())
                if (c.rfind(prefix, 0) == 0) found.push_back(c);
            if (found.size() >= count) break;
            std::this_thread::sleep_for(20ms);
        }
        return found;
    }

    tvxtest::TempDir dir_;
    GuestMachine machine_{TVX_DEVSVC_PATH};
    std::unique_ptr<GuestBoot> boot_;
};

TEST_F(GuestAnswers, AVolumeIsAppliedAndReportedWithinTheGuestsSteps) {
    gcallSetVolumeRpc(false, 9);
    gcallSetVolumeRpc(true, 40);
    gcallSetVolumeRpc(false, -3);
    EXPECT_THAT(waitCalls("volume changed", 3),
                ElementsAre("volume changed 0 9", "volume changed 1 15", "volume changed 0 0"));
    EXPECT_EQ(boot_->volume(), 0);
}

// Rotated, the launcher draws its screen upright for a portrait display into
// the landscape frame buffer, turned as the host turns it back; a touch the
// host maps from the shown picture lands where it was shown.
TEST_F(GuestAnswers, ARotatedHomeScreenIsDrawnUprightAndTouchedWhereShown) {
    gcallSetPreferredOrientationRpc(1);
    EXPECT_THAT(waitCalls("orientation 1", 1), ElementsAre("orientation 1"));
    EXPECT_EQ(boot_->orientation(), 1);
    // The Camera tile's centre in the shown picture (360 x 640), in percent.
    int r[4];
    guestHomeTileRect(360, 640, 2, r);
    const double px = (r[0] + r[2] / 2.0) / 360.0, py = (r[1] + r[3] / 2.0) / 640.0;
    // The host's mapping for orientation 1: x' = 100 - y, y' = x.
    int32_t table[16][2];
    for (auto& slot : table) slot[0] = slot[1] = 0x7FFFFFFF;
    table[0][0] = static_cast<int32_t>((1.0 - py) * 0x7FFF);
    table[0][1] = static_cast<int32_t>(px * 0x7FFF);
    const uint64_t before = boot_->touches();
    ASSERT_EQ(inpSendTouchPoints(table), 0);
    for (int i = 0; i < 200 && boot_->touches() <= before; ++i) std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(50ms);
    int width = 0, height = 0;
    std::vector<uint8_t> frame = boot_->lastFrame(&width, &height);
    ASSERT_EQ(width, 640) << "the frame buffer keeps its size";
    ASSERT_EQ(height, 360);
    const QImage fb(frame.data(), width, height, width * 4, QImage::Format_RGBA8888);
    const QImage shown = fb.transformed(QTransform().rotate(-90)).convertToFormat(QImage::Format_RGBA8888);
    ASSERT_EQ(shown.size(), QSize(360, 640));
    shown.save(TVX_SCREENSHOT_DIR "/guest_portrait_touch.png");
    // The dot's red, not the Camera tile's own (0xEA4335).
    const QRgb centre = shown.pixel(int(px * 360), int(py * 640));
    EXPECT_TRUE(qRed(centre) >= 0xF8 && qGreen(centre) <= 0x40 && qBlue(centre) <= 0x40)
        << "the dot on the Camera tile";
    // The other tiles show their own colours upright.
    int other[4];
    guestHomeTileRect(360, 640, 5, other);
    const QRgb tile = shown.pixel(other[0] + 3, other[1] + other[3] / 2);
    EXPECT_EQ(tile & 0xFFFFFF, guestHomeTileColor(5));
}

TEST_F(GuestAnswers, AScreenshotIsAPngOfTheShownDisplayInTheSharedFolder) {
    gcallTakeScreenshotRpc();
    const std::vector<std::string> saved = waitCalls("screenshot ", 1);
    ASSERT_EQ(saved.size(), 1u);
    const std::string prefix = "screenshot /mnt/shared/TvxSharedFolder/Screenshot_";
    ASSERT_EQ(saved[0].rfind(prefix, 0), 0u) << saved[0];
    const std::string name = saved[0].substr(saved[0].rfind('/') + 1);
    const std::string bytes = tvxtest::readFile(shared() + "/" + name);
    ASSERT_GE(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    const QImage image(QString::fromStdString(shared() + "/" + name));
    EXPECT_EQ(image.size(), QSize(640, 360));
}

TEST_F(GuestAnswers, AnApkInstallsOnlyAsAZipHoldingItsManifest) {
    tvxtest::ZipWriter apk;
    apk.add("AndroidManifest.xml", "<manifest package=\"com.example.game\"/>");
    apk.add("classes.dex", "dex");
    apk.write(shared() + "/Tvx-12game.apk");
    tvxtest::ZipWriter noManifest;
    noManifest.add("classes.dex", "dex");
    noManifest.write(shared() + "/Tvx-13nomanifest.apk");
    tvxtest::writeFile(shared() + "/Tvx-14eight.apk", "01234567");

    gcallInstallApkRpc("Tvx-12game.apk", "a1", "sidebar_install_apk");
    gcallInstallApkRpc("Tvx-13nomanifest.apk", "a2", "apk_dragdrop");
    gcallInstallApkRpc("Tvx-14eight.apk", "a3", "apk_dragdrop");
    gcallInstallApkRpc("Tvx-15missing.apk", "a4", "apk_dragdrop");
    gcallInstallApkRpc("../Tvx-12game.apk", "a5", "apk_dragdrop");
    const std::string root = "/mnt/shared/TvxSharedFolder/";
    EXPECT_THAT(waitCalls("install ", 5),
                ElementsAre("install 0 " + root + "Tvx-12game.apk [] a1 com.example.game",
                            "install -2 " + root + "Tvx-13nomanifest.apk [INSTALL_FAILED_INVALID_APK] a2 ",
                            "install -2 " + root + "Tvx-14eight.apk [INSTALL_FAILED_INVALID_APK] a3 ",
                            "install -2 " + root + "Tvx-15missing.apk [INSTALL_FAILED_INVALID_APK] a4 ",
                            "install -2 " + root + "../Tvx-12game.apk [INSTALL_FAILED_INVALID_URI] a5 "));
    EXPECT_THAT(waitCalls("installed com.example", 1),
                ElementsAre("installed com.example.game com.example.game.MainActivity Game sidebar_install_apk a1"));
}

TEST_F(GuestAnswers, ImportedFilesAreStoredAndAnswered) {
    std::filesystem::create_directories(shared() + "/Tvx-77");
    tvxtest::writeFile(shared() + "/Tvx-77/a.png", "png");
    tvxtest::writeFile(shared() + "/Tvx-77/b.txt", "text");
    gcallImportFilesRpc("Tvx-77");
    gcallImportFilesRpc("");  // a cancelled pick: nothing to answer
    gcallImportFilesRpc("Tvx-78");
    EXPECT_THAT(waitCalls("imported ", 2), ElementsAre("imported 0 Tvx-77", "imported 1 Tvx-78"));
    EXPECT_EQ(tvxtest::readFile(storage() + "/Media/a.png"), "png");
    EXPECT_EQ(tvxtest::readFile(storage() + "/Media/b.txt"), "text");
}

TEST_F(GuestAnswers, TheFirstBootInstallsTheTileAppsAndEveryBootSendsTheWholeList) {
    EXPECT_THAT(waitCalls("installed ", 4),
                ElementsAre("installed com.tarvix.browser com.tarvix.browser.MainActivity Browser preinstalled ",
                            "installed com.tarvix.music com.tarvix.music.MainActivity Music preinstalled ",
                            "installed com.tarvix.filemanager com.tarvix.filemanager.MainActivity Files preinstalled ",
                            "installed com.arcade.rush com.arcade.rush.MainActivity Games preinstalled "));
    // The icons wait in the shared folder for the host.
    const QImage icon(QString::fromStdString(shared() + "/com.arcade.rush.png"));
    EXPECT_EQ(icon.size(), QSize(96, 96));
    EXPECT_EQ(icon.pixel(48, 5) & 0xFFFFFF, guestHomeTileColor(6));
    EXPECT_TRUE(std::filesystem::exists(storage() + "/installed_apps"));
    EXPECT_THAT(waitCalls("apps ", 1), ElementsAre(R"(apps {"filename":".installed_apps.json"})"));
    const QJsonArray apps =
        QJsonDocument::fromJson(QByteArray::fromStdString(tvxtest::readFile(shared() + "/.installed_apps.json")))
            .object()
            .value("apps")
            .toArray();
    ASSERT_EQ(apps.size(), 9);
    std::vector<std::string> users;
    for (const QJsonValue& a : apps) {
        const QJsonObject o = a.toObject();
        for (const char* key : {"package", "activity", "appLabel", "versionName"})
            EXPECT_TRUE(o.value(key).isString()) << key;
        EXPECT_TRUE(o.value("versionCode").isDouble());
        if (!o.value("isSystemApp").toBool()) users.push_back(o.value("package").toString().toStdString());
    }
    EXPECT_THAT(users,
                ElementsAre("com.tarvix.browser", "com.tarvix.music", "com.tarvix.filemanager", "com.arcade.rush"));
}

TEST_F(GuestAnswers, ATapOnATileTheHostListedReportsItsPackageOnce) {
    tvxtest::writeFile(shared() + "/.package_image_pref.json", "[\n    \"com.arcade.rush\"\n]\n");
    gcallSetDifferentImagesPkgRpc(".package_image_pref.json");
    gcallSetVolumeRpc(false, 5);  // answered after the list was taken
    ASSERT_THAT(waitCalls("volume changed", 1), ElementsAre("volume changed 0 5"));
    auto touch = [](int tile, bool down) {
        int32_t table[16][2];
        for (auto& slot : table) slot[0] = slot[1] = 0x7FFFFFFF;
        if (down) {
            int r[4];
            guestHomeTileRect(640, 360, tile, r);
            table[0][0] = (r[0] + r[2] / 2) * 0x8000 / 640;
            table[0][1] = (r[1] + r[3] / 2) * 0x8000 / 360;
        }
        ASSERT_EQ(inpSendTouchPoints(table), 0);
        std::this_thread::sleep_for(30ms);
    };
    touch(6, true);  // Games, held over two events
    touch(6, true);
    touch(6, false);
    touch(7, true);  // Settings is not listed (a system app: it opens nothing)
    touch(7, false);
    touch(6, true);
    touch(6, false);
    EXPECT_THAT(waitCalls("other image ", 2),
                ElementsAre("other image com.arcade.rush", "other image com.arcade.rush"));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(waitCalls("other image ", 3).size(), 2u);
    // With apps opening, a user app's tile opens its app.
    guestSetOpensApps(true);
    touch(4, true);
    touch(4, false);
    EXPECT_THAT(waitCalls("displayed com.tarvix.music", 1), ElementsAre("displayed com.tarvix.music"));
    // Back (as the side bar and the macro layer send it) brings the launcher back, each time.
    const auto back = [&] {
        const size_t shown = waitCalls("displayed com.tarvix.launcher", 0).size();
        ASSERT_EQ(inpSendKey(0xE06A, true), 0);
        ASSERT_EQ(inpSendKey(0xE06A, false), 0);
        EXPECT_EQ(waitCalls("displayed com.tarvix.launcher", shown + 1).size(), shown + 1)
            << testing::PrintToString(g_calls.all());
    };
    back();
    // The host's own launch (after its check refused the tap) opens a user app, never a system one.
    gcallLaunchActivityRpc("com.android.camera2", "com.android.camera2.MainActivity", "");
    gcallLaunchActivityRpc("com.arcade.rush", "com.arcade.rush.MainActivity", "");
    EXPECT_THAT(waitCalls("displayed com.arcade.rush", 1), ElementsAre("displayed com.arcade.rush"));
    EXPECT_FALSE(has("displayed com.android.camera2"));
    // Each app in front is followed by its configuration: the game's asks for feedback, the music app's not.
    EXPECT_THAT(waitCalls("config com.arcade.rush", 1),
                ElementsAre("config com.arcade.rush macros on feedback 1 cursor [default] gamepad 0"));
    EXPECT_THAT(waitCalls("config com.tarvix.music", 1),
                ElementsAre("config com.tarvix.music macros on feedback 0 cursor [default] gamepad 0"));
    {
        const std::vector<std::string> all = g_calls.all();
        const auto shown = std::find(all.begin(), all.end(), "displayed com.arcade.rush");
        ASSERT_TRUE(shown != all.end() && shown + 1 != all.end());
        EXPECT_EQ(shown[1].rfind("config com.arcade.rush", 0), 0u) << "right after the display";
    }
    back();
    // The host stopping the app that shows (a new game orientation) brings the launcher back; another stays.
    gcallLaunchActivityRpc("com.arcade.rush", "com.arcade.rush.MainActivity", "");
    EXPECT_EQ(waitCalls("displayed com.arcade.rush", 2).size(), 2u);
    const size_t shown = waitCalls("displayed com.tarvix.launcher", 0).size();
    gcallStopAppRpc("com.tarvix.music");
    gcallStopAppRpc("com.arcade.rush");
    EXPECT_EQ(waitCalls("displayed com.tarvix.launcher", shown + 1).size(), shown + 1);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(waitCalls("displayed com.tarvix.launcher", 0).size(), shown + 1) << "once";
    guestSetOpensApps(false);
}

// The guest's own screens: the location provider and the quest app the host launches, and the
// recent apps their key shows; Back or the host's StopApp leaves each for the launcher.
TEST_F(GuestAnswers, TheServiceAppsAndTheRecentAppsShowTheirScreens) {
    const auto frame = [&] {
        std::this_thread::sleep_for(1500ms);  // the launcher's next frame
        int width = 0, height = 0;
        std::vector<uint8_t> rgba = boot_->lastFrame(&width, &height);
        return QImage(rgba.data(), width, height, width * 4, QImage::Format_RGBA8888).copy();
    };
    const auto key = [](uint32_t scan) {
        ASSERT_EQ(inpSendKey(scan, true), 0);
        ASSERT_EQ(inpSendKey(scan, false), 0);
    };
    // The launcher shows where a tile shows its colour (the clock may change between frames).
    const auto isHome = [](const QImage& image) {
        int r[4];
        guestHomeTileRect(image.width(), image.height(), 5, r);
        return (image.pixel(r[0] + 3, r[1] + r[3] / 2) & 0xFFFFFF) == guestHomeTileColor(5);
    };
    const QImage home = frame();
    ASSERT_TRUE(isHome(home));
    // Recent apps before any app opened: its screen says there are none.
    key(0xE019);
    const QImage none = frame();
    EXPECT_FALSE(isHome(none));
    EXPECT_EQ(none.pixel(4, none.height() / 2) & 0xFFFFFF, 0x202124u) << "the recent apps' backdrop";
    none.save(TVX_SCREENSHOT_DIR "/guest_recents_empty.png");
    // Home leaves it; the launcher was shown all along, so nothing is displayed anew.
    key(0xE010);
    EXPECT_TRUE(isHome(frame()));

    gcallLaunchActivityRpc("com.location.provider", "com.location.provider.MapsActivity", "");
    EXPECT_THAT(waitCalls("displayed com.location.provider", 1), ElementsAre("displayed com.location.provider"));
    const QImage map = frame();
    EXPECT_EQ(map.pixel(2, map.height() - 2) & 0xFFFFFF, 0xE8EAD8u) << "the map's ground";
    map.save(TVX_SCREENSHOT_DIR "/guest_location.png");
    // Recent apps over the map: one card, the location provider's.
    key(0xE019);
    const QImage recents = frame();
    recents.save(TVX_SCREENSHOT_DIR "/guest_recents.png");
    EXPECT_NE(recents, none) << "a card";
    const size_t shown = waitCalls("displayed com.tarvix.launcher", 0).size();
    key(0xE06A);
    EXPECT_EQ(waitCalls("displayed com.tarvix.launcher", shown + 1).size(), shown + 1);
    EXPECT_TRUE(isHome(frame())) << "Back returns home";

    gcallLaunchActivityRpc("com.tarvix.quest", "com.tarvix.quest.QuestActivity", "");
    EXPECT_THAT(waitCalls("displayed com.tarvix.quest", 1), ElementsAre("displayed com.tarvix.quest"));
    const QImage quests = frame();
    EXPECT_EQ(quests.pixel(2, quests.height() - 2) & 0xFFFFFF, 0x2B1B4Fu) << "the quest app's backdrop";
    quests.save(TVX_SCREENSHOT_DIR "/guest_quests.png");
    gcallStopAppRpc("com.tarvix.quest");
    EXPECT_EQ(waitCalls("displayed com.tarvix.launcher", shown + 2).size(), shown + 2);
    EXPECT_TRUE(isHome(frame()));
}

TEST(GuestBoot, WithoutDevicesTheBootFails) {
    GuestBoot boot({});
    boot.start();
    EXPECT_TRUE(boot.waitStage("failed", 10s)) << boot.stage();
}

TEST(GuestBoot, TheAgentsSettingsNameItsFolders) {
    const GuestFolders f = guestParseFolders("Documents=/d\nTvxSharedFolder=/x/Shared Folder\nstorage=/s\nbad\n");
    EXPECT_EQ(f.shared, "/x/Shared Folder");
    EXPECT_EQ(f.storage, "/s");
}

TEST(GuestBoot, PropertyValuesAreReadByWholeKey) {
    const std::string props = "fb_width_max=1\nfb_width=800\r\nfb_height=450\n";
    EXPECT_EQ(guestPropValue(props, "fb_width"), "800");
    EXPECT_EQ(guestPropValue(props, "fb_height"), "450");
    EXPECT_EQ(guestPropValue(props, "fb"), "");
}

}  // namespace
