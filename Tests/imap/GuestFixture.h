// The runtime on the real messaging device with the simulated guest's input
// agent, which parses every touch table and key the runtime sends.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "PlayerCalls.h"
#include "RuntimeFixture.h"
#include "guest/Guest.h"
#include "vmsg/Inp.h"
#include "vmsg/Vmsg.h"

namespace imaptest {

using namespace std::chrono_literals;
inline constexpr auto kLong = 10s;
inline constexpr uint32_t kFree = 0x7fffffff;

class GuestRuntimeTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        machine_ = std::make_unique<GuestMachine>(TVX_DEVSVC_PATH);
        vmsgLibInit(machine_.get());
        inpInit();
        vmsgInitRegisteredServices();
        machine_->start();
        ASSERT_EQ(driver_.open(vmsgDeviceIndex()), 0);
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        driver_.close();
        machine_->stop();
    }
    tvxtest::LogCapture log_;
    std::unique_ptr<GuestMachine> machine_;
    GuestVmsg driver_;
    GuestInp agent_{driver_};
};

using GuestPoint = std::array<uint32_t, 2>;
inline constexpr GuestPoint kLifted = {kFree, kFree};

// A percent point as the guest gets it (the runtime keeps points as floats).
inline GuestPoint guestAt(double x, double y) {
    const auto c = [](double v) { return static_cast<uint32_t>(double(float(v)) * 32767 / 100.0); };
    return {c(x), c(y)};
}

// A connected guest, the player window's calls recorded, and a guest view of
// the framebuffer's size at the window's origin (window pixels are
// framebuffer pixels).
class GuestPointerTest : public GuestRuntimeTest {
protected:
    void SetUp() override {
        GuestRuntimeTest::SetUp();
        ASSERT_EQ(agent_.connect(), 0);
        clearCalls();
        recordPlayerCalls();
        ImapGlobal& g = *g_imap;
        g.mouseButtons = 0;
        g.lastMouseEvent = {};
        g.cursorLocked = false;
        imapSetGlWindowParams(0, 0, 1280, 720);
    }
    void TearDown() override {
        imapWaitOffLock();
        imapSetPlayerCalls({});
        GuestRuntimeTest::TearDown();
    }
    // A host mouse event at window pixels (px, py), also the screen point.
    static void mouseAt(int kind, int px, int py) {
        ImapMouseEvent e;
        e.screenX = px, e.screenY = py;
        e.windowX = px, e.windowY = py;
        e.xPercent = static_cast<float>(px * 100.0 / 1280), e.yPercent = static_cast<float>(py * 100.0 / 720);
        imapProcessMouseEvent(kind, &e, 0);
    }
    // Waits for `expected` more messages and gives the first slot of each
    // table among them (and of any further table that has arrived).
    std::vector<GuestPoint> landed(size_t expected, size_t slot = 0) {
        agent_.waitCount(seen_ + expected, kLong);
        std::vector<GuestInpEvent> e = agent_.events();
        std::vector<GuestPoint> out;
        for (size_t i = seen_; i < e.size(); ++i)
            if (e[i].type == 2) out.push_back(e[i].touch[slot]);
        seen_ = e.size();
        return out;
    }
    size_t seen_ = 0;
};

}  // namespace imaptest
