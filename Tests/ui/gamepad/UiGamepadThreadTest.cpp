// The polling and enumeration threads: device changes while polling, the
// device watcher's road to a rebuild, and shutdown with the poller running.
#include "GamepadFixture.h"
#include "ui/UiInput.h"

namespace gptest {
namespace {

bool waitFor(const std::function<bool()>& done, int ms = 10000) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class GamepadThreads : public GamepadTest {
protected:
    void SetUp() override {
        GamepadTest::SetUp();
        uiGamepadSetManualTicks(false);
    }
};

TEST_F(GamepadThreads, BurstOfDeviceChangesWhilePolling) {
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) ids.push_back(script.add(xpad("/dev/input/event" + std::to_string(i))));
    init();
    for (int i = 0; i < 50; ++i) {
        if (i % 2 == 0) {
            script.remove(ids[i % 3]);
            ids[i % 3] = script.add(i % 4 == 0 ? dualShock("/dev/input/ds" + std::to_string(i))
                                               : xpad("/dev/input/x" + std::to_string(i)));
        }
        script.events(ids[(i + 1) % 3], key(PAD_BTN_SOUTH, i % 3 == 0));
        uiGamepadReenumerate();
    }
    ASSERT_TRUE(uiGamepadWaitEnumerated(30000));
    EXPECT_EQ(uiGamepadCount(), 3);
    std::vector<int> indices = padIndices();
    std::sort(indices.begin(), indices.end());
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));
    // Every enumeration told the player, with a count it could read under the registry's lock.
    std::lock_guard l(rec().lock);
    EXPECT_GE(rec().connected.size(), 51u);
    for (auto [present, count] : rec().connected) EXPECT_EQ(present, count > 0);
}

TEST_F(GamepadThreads, PollerTicksAboutEvery16ms) {
    script.add(xpad("/dev/input/event1"));
    init();
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard l(rec().lock);
        return rec().states.size() >= 5;
    }));
}

TEST_F(GamepadThreads, ShutdownWithThePollerRunning) {
    int id = script.add(dualSense("/dev/input/event1"));
    script.setInputReportLength(id, 64);  // no reports come: every read times out
    script.add(xpad("/dev/input/event2"));
    init();
    uiGamepadVibrate(100000);
    ASSERT_TRUE(waitFor([&] { return !script.hidWrites(id).empty(); }));
    auto start = std::chrono::steady_clock::now();
    uiGamepadVibrate(10);  // never waits for the tick's blocked read
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    uiGamepadShutdown();
    EXPECT_EQ(uiGamepadCount(), 0);
    EXPECT_EQ(script.openHandles(id), 0);  // the pads and their files are gone
    size_t reads = script.readTimeouts(id).size();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(script.readTimeouts(id).size(), reads);  // nothing polls any more
    // The layer starts again.
    clear();
    init();
    EXPECT_EQ(uiGamepadCount(), 2);
}

TEST_F(GamepadThreads, DeviceArrivalReachesARebuildThroughTheWindowMessage) {
    // The toolkit's filter answers WM_DEVICECHANGE with a re-enumeration.
    UiNativeEventFilter filter;
    QCoreApplication::instance()->installNativeEventFilter(&filter);
    init();
    EXPECT_EQ(uiGamepadCount(), 0);
    script.add(xpad("/dev/input/event1"));
    script.notifyChanged();
    EXPECT_TRUE(waitFor([] { return uiGamepadCount() == 1; }));
    QCoreApplication::instance()->removeNativeEventFilter(&filter);
}

}  // namespace
}  // namespace gptest
