// The simulated guest's boot on a machine with the host's messaging services:
// its calls in order, the launcher's screen, a touch's dot and the shutdown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <QGuiApplication>

#include <filesystem>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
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
void plrRemoveBootScreenOnAdShownHcall(bool flag) {
    g_calls.add(std::string("boot screen removed ") + (flag ? "1" : "0"));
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
    for (int i = 0; i < 100 && g_calls.all().size() < 10; ++i) std::this_thread::sleep_for(20ms);
    EXPECT_THAT(g_calls.all(), ElementsAre("props", "volume 7/15", "ime com.android.inputmethod.latin/.LatinIME",
                                           "input debugging", "orientation 0", "displayed com.android.systemui",
                                           "apps []", "boot screen removed 1", "displayed com.tarvix.launcher"));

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

TEST(GuestBoot, WithoutDevicesTheBootFails) {
    GuestBoot boot({});
    boot.start();
    EXPECT_TRUE(boot.waitStage("failed", 10s)) << boot.stage();
}

TEST(GuestBoot, PropertyValuesAreReadByWholeKey) {
    const std::string props = "fb_width_max=1\nfb_width=800\r\nfb_height=450\n";
    EXPECT_EQ(guestPropValue(props, "fb_width"), "800");
    EXPECT_EQ(guestPropValue(props, "fb_height"), "450");
    EXPECT_EQ(guestPropValue(props, "fb"), "");
}

}  // namespace
