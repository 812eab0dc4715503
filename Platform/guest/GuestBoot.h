// The simulated guest's boot: what an Android guest does from power-up until
// its launcher shows, and then the launcher itself. It writes the kernel's
// console lines, connects the input, guest-to-host and host-to-guest services,
// makes its boot calls in the order a real guest makes them, draws the home
// screen (a grid of app tiles and a clock) through the graphics stream, draws
// a dot where a touch arrives, and powers the machine off when the host asks
// it to shut down.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "guest/GuestApps.h"
#include "guest/GuestCall.h"

struct GuestTouchDot {
    int x = 0;
    int y = 0;
};

// The launcher's screen as RGBA pixels, rows top first: wallpaper, status bar
// with the clock, a big clock, a grid of app tiles, the dock and the dots.
std::vector<uint8_t> guestDrawHomeScreen(int width, int height, const std::string& clock,
                                         const std::vector<GuestTouchDot>& dots);
// The colour of the i-th app tile (0xRRGGBB), as drawn.
uint32_t guestHomeTileColor(int index);
// The i-th tile's rectangle (x, y, width, height) on a home screen of that size.
void guestHomeTileRect(int width, int height, int index, int rect[4]);
// Whether a user app's tile opens the app's screen (TVX_GUEST_OPEN_APPS, off by default).
void guestSetOpensApps(bool open);

// The display's frame buffer (fbWidth x fbHeight, RGBA) in an orientation
// (0-3, quarter turns): the home screen is drawn upright at the shown size
// (the frame's sides swapped in orientations 1 and 3) and turned clockwise into
// the frame buffer, which the host turns back when it shows it. `dots` are in
// the shown picture's pixels.
// Screens beside the tiles' apps that a display may show.
constexpr int kGuestLocationScreen = 8;  // the location provider's map
constexpr int kGuestRecentsScreen = 9;   // the recent apps' cards
constexpr int kGuestQuestScreen = 10;    // the quest app's list of quests

// With `openApp` (a tile's index or one of the screens above) the screen is that app's
// instead of the launcher's; `recents` are the recent apps' screens, the latest first.
std::vector<uint8_t> guestDrawDisplay(int fbWidth, int fbHeight, int orientation, const std::string& clock,
                                      const std::vector<GuestTouchDot>& dots, int openApp = -1,
                                      const std::vector<int>& recents = {});
// The screen of the app of the i-th tile: its name over a game-like scene, and the dots.
std::vector<uint8_t> guestDrawAppScreen(int width, int height, int tile, const std::string& clock,
                                        const std::vector<GuestTouchDot>& dots);
// A touch of the frame buffer (0..0x7FFF each way) as a point of the shown picture.
GuestTouchDot guestShownPoint(int fbWidth, int fbHeight, int orientation, int x, int y);

// The package of the i-th app tile, and whether it is a system app.
const char* guestHomeTilePackage(int index);
bool guestHomeTileIsSystemApp(int index);
// The tile (0..7) under a point of the shown picture, or -1.
int guestHomeTileAt(int width, int height, int x, int y);
// The installed-app list of the guest's SyncInstalledApps call: {"apps": [...]},
// one record per tile and the launcher, user apps with "isSystemApp" false.
std::string guestInstalledAppsJson();
// The i-th tile's icon, size x size RGBA pixels.
std::vector<uint8_t> guestDrawTileIcon(int index, int size);

// The "key=value" lines of the guest properties: the value of `key`, or "".
std::string guestPropValue(const std::string& props, const std::string& key);

class GuestBoot {
public:
    // Asks the machine to power off (the guest's shutdown); called from the
    // boot's own thread, never from a vCPU.
    using PowerOff = std::function<void()>;

    explicit GuestBoot(PowerOff powerOff, GuestFolders folders = {})
        : powerOff_(std::move(powerOff)), folders_(std::move(folders)) {}
    ~GuestBoot() { stop(); }
    GuestBoot(const GuestBoot&) = delete;
    GuestBoot& operator=(const GuestBoot&) = delete;

    // Starts the boot on a thread of its own; the devices must be running.
    void start();
    // Ends the boot and the launcher (before the devices go). Idempotent.
    void stop();

    // Where the boot is: "kernel", "android", "home", "shutdown", "failed".
    std::string stage() const;
    // Frames the launcher sent, and the touches it drew.
    uint64_t frames() const { return frames_; }
    uint64_t touches() const { return touches_; }
    bool waitStage(const std::string& stage, std::chrono::milliseconds timeout) const;
    // The launcher's latest screen (RGBA) and its size, also without a stream.
    std::vector<uint8_t> lastFrame(int* width, int* height) const;
    // The display's orientation (0-3) and the volume (0-15) as last set by the host.
    int orientation() const;
    int volume() const;

private:
    void run();
    // One host call, on the boot's thread, answered with the guest's own calls.
    // width x height: the frame buffer; dots: those of the shown picture.
    void answer(const GuestGcallMessage& m, GuestHcall& hcall, int width, int height,
                const std::vector<GuestTouchDot>& dots);
    void setStage(const std::string& stage);
    // The first boot installs the tiles' user apps (their icons through the
    // shared folder); every boot then sends the whole list.
    void syncApps(GuestHcall& hcall);
    // A new press on a tile whose package the host listed: OnDifferentImagePkgClicked;
    // on another user app's tile: the app opens (OnActivityDisplayed).
    void checkTilePresses(GuestHcall& hcall, int width, int height);
    // Back or Home in an open app: the launcher is displayed again; Recent apps shows their cards.
    void checkNavigationKeys(GuestHcall& hcall);
    int openApp() const;
    std::vector<int> recentApps() const;
    // Shows a screen (-1 the launcher); an app's joins the front of the recent apps.
    void openScreen(int screen);
    bool sleepFor(std::chrono::milliseconds wait);  // false once stopping

    PowerOff powerOff_;
    GuestFolders folders_;
    std::thread thread_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool stopping_ = false;
    bool redraw_ = false;
    bool shutdownAsked_ = false;
    std::string stage_ = "kernel";
    std::vector<GuestTouchDot> pendingTouches_;  // in 0..0x7FFF
    std::vector<GuestGcallMessage> hostCalls_;   // read, not answered yet
    // Each touch event's points (0..0x7FFF), an empty one for a lift.
    std::vector<std::vector<GuestTouchDot>> touchFrames_;
    std::vector<int> pressedTiles_;                // the tiles the last touch event held
    std::vector<uint8_t> keyBytes_;                // key bytes not looked at yet
    bool extendedPending_ = false;                 // the boot thread's: the last look ended on an E0
    int openApp_ = -1;                             // the tile whose app shows, -1 for the launcher
    std::vector<int> recents_;                     // the apps' screens opened, the latest first
    std::vector<std::string> otherImagePackages_;  // the host's list of SetDifferentImagesPkg
    int orientation_ = 0;
    bool muted_ = false;
    int volume_ = 7;
    // The shown frame under a lock of its own: a touch's dots are redrawn in it
    // while the vCPU's listener, which takes mutex_, notes the next event.
    mutable std::mutex frameMutex_;
    std::vector<uint8_t> lastFrame_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    std::atomic<uint64_t> frames_{0};
    std::atomic<uint64_t> touches_{0};
};
