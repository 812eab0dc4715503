// The real player's live stream, clicked through with XTest on a private X
// server against the scripted cloud: the side bar's stream button, onboarding,
// the streamer's name, the share link, the chat window showing the streamer's
// own message, and "End GameRoom". Each window's pixels go to the screenshot
// folder for review.
#include <gtest/gtest.h>

// This program alone writes PNGs: the writer is compiled here.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CldTestSupport.h"
#include "PlayerRun.h"
#include "PrivateXServer.h"

// Last: Xlib's macros would clash with the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "XWindows.h"

namespace {

using namespace std::chrono_literals;
using e2e::Installation;
using e2e::Player;

constexpr char kConnectReply[] = R"({"success": true, "data": {
    "api_key": "e2e-api-key", "app_id": "1:1:web:e2e", "project_id": "tvx-e2e-stream",
    "events_path": "live/e2e/events", "text_chat_path": "live/e2e/chat",
    "live_stream_status_path": "live/e2e/status/live", "viewers_path": "live/e2e/viewers",
    "live_stream_share_url": "https://watch.example/e2e",
    "agora_connection_config": {"channel_id": "e2e-room", "app_id": "e2e-rtc", "app_certificate": "e2e-cert",
                                "rtc_token": "e2e-token"}}})";

struct Geometry {
    int w = 0, h = 0;
};

// The mapped window of that title, waited for; 0 when it did not show.
Window waitWindow(Display* d, const char* title, std::chrono::seconds bound = 20s) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < end) {
        if (Window w = tvxtest::findWindowByTitle(d, DefaultRootWindow(d), title)) {
            XWindowAttributes a;
            if (XGetWindowAttributes(d, w, &a) != 0 && a.map_state == IsViewable && a.width > 1) return w;
        }
        std::this_thread::sleep_for(100ms);
    }
    return 0;
}

bool waitGone(Display* d, const char* title, std::chrono::seconds bound = 20s) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < end) {
        Window w = tvxtest::findWindowByTitle(d, DefaultRootWindow(d), title);
        XWindowAttributes a;
        if (w == 0 || XGetWindowAttributes(d, w, &a) == 0 || a.map_state != IsViewable) return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

Geometry sizeOf(Display* d, Window w) {
    XWindowAttributes a;
    if (XGetWindowAttributes(d, w, &a) == 0) return {};
    return {a.width, a.height};
}

void clickAt(Display* d, Window w, int x, int y) {
    int rx = 0, ry = 0;
    Window child = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &rx, &ry, &child);
    XTestFakeMotionEvent(d, DefaultScreen(d), rx, ry, CurrentTime);
    XFlush(d);
    std::this_thread::sleep_for(80ms);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XFlush(d);
    std::this_thread::sleep_for(50ms);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XFlush(d);
    std::this_thread::sleep_for(300ms);
}

// Lower-case letters and Return, typed into the focused window.
void typeText(Display* d, const std::string& text) {
    for (char c : text) {
        const KeySym key = c == '\n' ? XK_Return : XStringToKeysym(std::string(1, c).c_str());
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, key), True, CurrentTime);
        XFlush(d);
        std::this_thread::sleep_for(40ms);
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, key), False, CurrentTime);
        XFlush(d);
        std::this_thread::sleep_for(40ms);
    }
}

// What the screen shows in the window's rectangle (a toast's window over it included), after a
// pause: a window just mapped may not have drawn yet.
void screenshot(Display* d, Window w, const char* name) {
    std::this_thread::sleep_for(700ms);
    const Geometry g = sizeOf(d, w);
    int left = 0, top = 0;
    Window child = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &left, &top, &child);
    XImage* shot = XGetImage(d, DefaultRootWindow(d), left, top, static_cast<unsigned>(g.w), static_cast<unsigned>(g.h),
                             AllPlanes, ZPixmap);
    if (shot == nullptr) return;
    std::vector<uint8_t> rgba(static_cast<size_t>(g.w) * g.h * 4);
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            const unsigned long p = XGetPixel(shot, x, y);
            uint8_t* s = &rgba[(static_cast<size_t>(y) * g.w + x) * 4];
            s[0] = static_cast<uint8_t>(p >> 16), s[1] = static_cast<uint8_t>(p >> 8), s[2] = static_cast<uint8_t>(p);
            s[3] = 255;
        }
    XDestroyImage(shot);
    std::filesystem::create_directories(TVX_SCREENSHOT_DIR);
    stbi_write_png((std::string(TVX_SCREENSHOT_DIR) + "/" + name + ".png").c_str(), g.w, g.h, 4, rgba.data(), g.w * 4);
}

// The requests to `path` after `from`, waited for until there are `count`.
std::vector<cldtest::Recorded> waitRequests(size_t from, const std::string& path, size_t count) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    for (;;) {
        std::vector<cldtest::Recorded> out;
        const auto all = cldtest::requests();
        for (size_t i = from; i < all.size(); ++i)
            if (all[i].path() == path) out.push_back(all[i]);
        if (out.size() >= count || std::chrono::steady_clock::now() > end) return out;
        std::this_thread::sleep_for(100ms);
    }
}

std::string formValue(const cldtest::Recorded& r, const std::string& key) {
    for (const auto& [k, v] : cldtest::formItems(r.body))
        if (k == key) return v;
    return {};
}

// A player of "Pie64" on its own X server against the scripted cloud, its live-stream rules set.
struct StreamRun {
    StreamRun(const std::string& connectReply, const std::string& bootData, std::vector<std::string> env = {})
        : from(cldtest::requests().size()), server("1920x1200x24") {
        cldtest::setRule("/loft_player/get_boot_time_data", {200, QByteArray::fromStdString(bootData)});
        cldtest::setRule("/lsg/v1/connect", {200, QByteArray::fromStdString(connectReply)});
        cldtest::setRule("/lsg/v1/disconnect", {200, "{}"});
        cldtest::setRule("/lsg/v1/stats", {200, "{}"});
        {
            std::ofstream conf(install.data() + "/tarvix.conf", std::ios::app);
            conf << "tvx.tarvix_cloud_url=\"" << cldtest::base() << "\"\n"
                 << "tvx.cloud_ca_file=\"" << cldtest::caFile() << "\"\n"
                 << "tvx.log_levels=\"*:I PLR:D LSG:D\"\n";
        }
        env.push_back("DISPLAY=" + server.display());
        env.push_back("QT_QPA_PLATFORM=xcb");
        player = std::make_unique<Player>(std::vector<std::string>{"--instance", "Pie64"}, env);
    }
    size_t from;
    Installation install;
    tvxtest::PrivateXServer server;
    std::unique_ptr<Player> player;
};

// From the side bar's stream button through onboarding, the name "ana" and the share prompt to the
// chat window; 0 (after a failed expectation) when a step did not come.
Window openGameRoom(StreamRun& run, Display* d, bool shots) {
    Installation& install = run.install;
    EXPECT_TRUE(install.waitLog("Player state: ready", e2e::kBootBound)) << install.log();
    EXPECT_EQ(waitRequests(run.from, "/loft_player/get_boot_time_data", 1).size(), 1u);
    const Window main = waitWindow(d, "Pie64");
    EXPECT_NE(main, 0u);
    if (main == 0) return 0;
    // The boot screen gives way and the bar's buttons enable with the guest's first frame.
    EXPECT_TRUE(install.waitLog("plrShowGuestView", e2e::kBootBound)) << install.log();
    // Before the boot-time data's list is applied the button says the app cannot stream.
    EXPECT_TRUE(install.waitLog("packages can stream", e2e::kBootBound)) << install.log();
    std::this_thread::sleep_for(2s);

    // The stream button: the side bar's sixteenth, 17 px in from the right edge. A loaded
    // machine may enable it late: one more click when the first opened nothing.
    clickAt(d, main, sizeOf(d, main).w - 17, 455);
    Window onboarding = waitWindow(d, "Go live", 10s);
    if (onboarding == 0) {
        clickAt(d, main, sizeOf(d, main).w - 17, 455);
        onboarding = waitWindow(d, "Go live");
    }
    EXPECT_NE(onboarding, 0u) << install.log();
    if (onboarding == 0) return 0;
    if (shots) screenshot(d, onboarding, "stream_onboarding");
    const Geometry og = sizeOf(d, onboarding);
    clickAt(d, onboarding, og.w - 74, og.h - 41);

    const Window name = waitWindow(d, "Create Gameroom");
    EXPECT_NE(name, 0u);
    if (name == 0) return 0;
    EXPECT_TRUE(waitGone(d, "Go live"));
    typeText(d, "ana");
    if (shots) screenshot(d, name, "stream_name");
    const Geometry ng = sizeOf(d, name);
    clickAt(d, name, ng.w - 107, ng.h - 41);

    const auto connects = waitRequests(run.from, "/lsg/v1/connect", 1);
    EXPECT_EQ(connects.size(), 1u) << install.log();
    if (connects.empty()) return 0;
    EXPECT_EQ(formValue(connects[0], "streamer_id"), "ana");
    EXPECT_EQ(formValue(connects[0], "app_pkg"), "com.tarvix.launcher");
    const Window prompt = waitWindow(d, "Share your GameRoom");
    EXPECT_NE(prompt, 0u) << install.log();
    if (prompt == 0) return 0;
    EXPECT_TRUE(install.waitLog("Agora::: Host joined the channel", 10s));
    if (shots) screenshot(d, prompt, "stream_share_url");
    const Geometry pg = sizeOf(d, prompt);
    clickAt(d, prompt, pg.w - 74, pg.h - 41);

    const Window chat = waitWindow(d, "GameRoom");
    EXPECT_NE(chat, 0u);
    return chat;
}

TEST(PlayerStream, TheSideBarsStreamButtonWalksAGameRoomFromOnboardingToItsEnd) {
    StreamRun run(kConnectReply, R"({"live_stream_config":{"supported_packages":["com.tarvix.launcher"]}})");
    Installation& install = run.install;
    const size_t from = run.from;
    ASSERT_FALSE(run.server.display().empty());
    ASSERT_TRUE(run.player->started());
    Display* d = XOpenDisplay(run.server.display().c_str());
    ASSERT_NE(d, nullptr);
    const Window chat = openGameRoom(run, d, true);
    ASSERT_NE(chat, 0u);
    const Geometry cg = sizeOf(d, chat);
    clickAt(d, chat, 149, cg.h - 87);
    typeText(d, "hello\n");
    // The message comes back from the stream's store as the chat window's line.
    EXPECT_TRUE(install.waitLog("plrGameRoomChatPublish: chat_msg from ana", 10s)) << install.log();
    std::this_thread::sleep_for(500ms);
    screenshot(d, chat, "stream_chat");
    clickAt(d, chat, cg.w - 98, cg.h - 41);

    const Window warning = waitWindow(d, "End your GameRoom?");
    ASSERT_NE(warning, 0u);
    screenshot(d, warning, "stream_exit_warning");
    clickAt(d, warning, 172, 125);
    EXPECT_EQ(waitRequests(from, "/lsg/v1/disconnect", 1).size(), 1u) << install.log();
    EXPECT_TRUE(install.waitLog("Agora::: Host left the channel", 10s));
    EXPECT_TRUE(waitGone(d, "GameRoom"));

    // The events the windows sent, in order.
    std::vector<std::string> events;
    for (const cldtest::Recorded& r : waitRequests(from, "/lsg/v1/stats", 3)) {
        const std::string e = formValue(r, "events");
        for (const char* event : {"side_bar_clicked", "continue_button_clicked", "create_game_room_button_clicked"})
            if (e.find(std::string("\"") + event + "\"") != std::string::npos) events.push_back(event);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"side_bar_clicked", "continue_button_clicked",
                                                "create_game_room_button_clicked"}));
    XCloseDisplay(d);
    ASSERT_TRUE(e2e::requestStop("Pie64"));
    EXPECT_EQ(run.player->waitExit(), 0);
}

// The local cloud's viewer (Tests/fakecloud/lsg_viewer.tsv, played by the Firestore stand-in once
// the streamer has written): the viewer joins and chats in the window, its key reaches the input
// map, it leaves, and the room's "not live" status ends the stream.
TEST(PlayerStream, TheLocalCloudsViewerJoinsChatsPressesAKeyAndTheRoomEnds) {
    std::ifstream in(TVX_SOURCE_DIR "/Tests/fakecloud/lsg_connect.json");
    std::string connect((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (size_t at; (at = connect.find("{{BASE}}")) != std::string::npos;) connect.replace(at, 8, cldtest::base());
    StreamRun run(connect,
                  R"({"live_stream_config":{"supported_packages":["com.tarvix.launcher"],)"
                  R"("survey_url":"https://survey.example/live"}})",
                  {"TVX_FIREBASE_VIEWER=" TVX_SOURCE_DIR "/Tests/fakecloud/lsg_viewer.tsv"});
    Installation& install = run.install;
    ASSERT_FALSE(run.server.display().empty());
    ASSERT_TRUE(run.player->started());
    Display* d = XOpenDisplay(run.server.display().c_str());
    ASSERT_NE(d, nullptr);
    const Window chat = openGameRoom(run, d, false);
    ASSERT_NE(chat, 0u);
    // To the screen's left edge, over little of the centred player window (there is no window
    // manager to place it): the guest's tiles stay in sight.
    XMoveWindow(d, chat, 0, 100);
    XSync(d, False);
    std::this_thread::sleep_for(300ms);
    const Geometry cg = sizeOf(d, chat);
    clickAt(d, chat, 149, cg.h - 87);
    typeText(d, "hello\n");
    EXPECT_TRUE(install.waitLog("plrGameRoomViewerPublish: added Robin", 10s)) << install.log();
    EXPECT_TRUE(install.waitLog("plrGameRoomChatPublish: chat_msg from Robin", 10s)) << install.log();
    EXPECT_TRUE(install.waitLog("Performing imap down->up action for key: 2 with downtime: 300", 10s));
    // The key map's "2" taps the Browser tile, though the chat window has the focus: the guest
    // draws its dot there (up and left of the tile's centre, clear of the overlay's label).
    const Window main = tvxtest::findWindowByTitle(d, DefaultRootWindow(d), "Pie64");
    const Window view = tvxtest::largestMappedChild(d, main);
    auto browserTileTouched = [&] {
        const Geometry vg = sizeOf(d, view);
        if (vg.w < 1280 || vg.h < 720) return false;
        XImage* shot = XGetImage(d, view, 494, 264, 1, 1, AllPlanes, ZPixmap);
        if (shot == nullptr) return false;
        const unsigned long p = XGetPixel(shot, 0, 0);
        XDestroyImage(shot);
        return ((p >> 16) & 0xFF) > 0xE0 && ((p >> 8) & 0xFF) < 0x60 && (p & 0xFF) < 0x60;
    };
    bool touched = false;
    for (auto end = std::chrono::steady_clock::now() + 10s; !touched && std::chrono::steady_clock::now() < end;)
        touched = browserTileTouched() || (std::this_thread::sleep_for(200ms), false);
    EXPECT_TRUE(touched) << "the viewer's key reaches the guest as the key map's touch";
    screenshot(d, main, "stream_viewer_key_touch");
    EXPECT_TRUE(install.waitLog("plrGameRoomChatPublish: comment from Robin", 10s));
    std::this_thread::sleep_for(700ms);
    screenshot(d, chat, "stream_chat_viewer");
    EXPECT_TRUE(install.waitLog("plrGameRoomViewerPublish: removed Robin", 15s)) << install.log();
    // Not live any more: the stream ends by itself, its window goes and the cloud is told.
    EXPECT_EQ(waitRequests(run.from, "/lsg/v1/disconnect", 1).size(), 1u) << install.log();
    EXPECT_TRUE(waitGone(d, "GameRoom"));
    screenshot(d, main, "stream_room_ended");
    EXPECT_TRUE(install.waitLog("Agora::: Host left the channel", 10s));
    XCloseDisplay(d);
    ASSERT_TRUE(e2e::requestStop("Pie64"));
    EXPECT_EQ(run.player->waitExit(), 0);
}

}  // namespace
