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

// The "key=value" lines of the guest properties: the value of `key`, or "".
std::string guestPropValue(const std::string& props, const std::string& key);

class GuestBoot {
public:
    // Asks the machine to power off (the guest's shutdown); called from the
    // boot's own thread, never from a vCPU.
    using PowerOff = std::function<void()>;

    explicit GuestBoot(PowerOff powerOff) : powerOff_(std::move(powerOff)) {}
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

private:
    void run();
    void setStage(const std::string& stage);
    bool sleepFor(std::chrono::milliseconds wait);  // false once stopping

    PowerOff powerOff_;
    std::thread thread_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool stopping_ = false;
    bool redraw_ = false;
    bool shutdownAsked_ = false;
    std::string stage_ = "kernel";
    std::vector<GuestTouchDot> pendingTouches_;  // in 0..0x7FFF
    std::vector<uint32_t> pendingAnswers_;       // guest-to-host calls that answer a setting
    std::vector<uint8_t> lastFrame_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    std::atomic<uint64_t> frames_{0};
    std::atomic<uint64_t> touches_{0};
};
