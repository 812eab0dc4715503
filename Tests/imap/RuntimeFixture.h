// The runtime core on a fake clock, with its state reset before each case.
// Without a guest every send fails, so the touch table and the kept keys show
// what the runtime would have sent.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "imap/ImapRtTap.h"
#include "imap/ImapRuntime.h"
#include "ui/UiKeyNames.h"

namespace imaptest {

inline constexpr int64_t kMs = 1'000'000;
inline constexpr int kKeyA = 46;
inline constexpr int kKeyB = 47;
inline constexpr int kKeyCtrl = 7;

// Fake time: starts far from 0, moved by the cases.
inline int64_t g_now = 0;
inline int64_t fakeNow() { return g_now; }

// Accelerometer samples the runtime sent.
struct Accel {
    int x, y, z;
    bool locked = false;  // made with the input lock held
};
std::vector<Accel>& accelSent();

class RuntimeTest : public testing::Test {
protected:
    void SetUp() override {
        g_now = 1'000'000 * kMs;
        imapSetClock(fakeNow);
        ImapGlobal& g = *g_imap;
        imapInitState(1280, 720, true, true);
        g.textEditMode = false;
        g.inputEnabled = true;
        g.keyMappingEnabled = true;
        g.orientation = 0;
        imapSetControls({}, "");
        g.pendingKeys.clear();
        g.ctrlForwarded = false;
        g.sendFailing = false;
        g_imapTouch = ImapTouchTable{};
        imapWaitOffLock();
        accelSent().clear();
    }
    void TearDown() override {
        imapSetControls({}, "");
        imapSetClock(nullptr);
    }
    // The runtimes go before the models they point at.
    void clearControls() {
        imapSetControls({}, "");
        controls_.clear();
    }
    void apply() {
        std::vector<ImapControl*> list;
        for (auto& c : controls_) list.push_back(c.get());
        imapSetControls(list, "");
    }
    ImapControlTap* addTap(double x, double y, const std::string& key, bool exclusive = false) {
        auto c = std::make_unique<ImapControlTap>();
        c->x = x, c->y = y, c->key = imapMakeKeyBindings(key, "");
        c->exclusive = exclusive;
        auto* p = c.get();
        controls_.push_back(std::move(c));
        return p;
    }
    template <typename C>
    // Keeps the model for apply().
    C* add(std::unique_ptr<C> c) {
        C* p = c.get();
        controls_.push_back(std::move(c));
        return p;
    }
    // The first runtime of that type.
    template <typename Rt>
    static Rt* runtime() {
        for (auto& rt : g_imap->runtimes)
            if (auto* p = dynamic_cast<Rt*>(rt.get())) return p;
        return nullptr;
    }
    static void key(int type, int k, uint16_t flags = 0) {
        imapHandleEventKey(static_cast<UiKeyEventType>(type), k, flags);
    }
    static void advance(int64_t ns) { g_now += ns; }
    // Ticks every 16 ms of fake time for `ms`.
    static void tickFor(int64_t ms) {
        for (int64_t t = 0; t < ms; t += 16) {
            advance(16 * kMs);
            imapTick();
        }
    }
    static int usedSlots() {
        int n = 0;
        for (int i = 0; i < IMAP_TOUCH_SLOTS; ++i) n += imapIsTouchSlotUsed(i);
        return n;
    }
    static std::array<int32_t, 2> slot(int i) { return {g_imapTouch.touchPoints[i][0], g_imapTouch.touchPoints[i][1]}; }

    std::vector<std::unique_ptr<ImapControl>> controls_;
};

}  // namespace imaptest
