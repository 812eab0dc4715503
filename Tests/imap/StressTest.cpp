// Keys, mouse, gamepad and detection results from threads of their own against
// the runtime thread's tick, over a scheme of every kind of runtime that moves
// touches by itself. Run it under ThreadSanitizer to find unguarded state.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "GuestFixture.h"
#include "imap/ImapRtMoba.h"
#include "imap/ImapScript.h"
#include "imap/ImapUtils.h"
#include "ui/UiKeyNames.h"

namespace imaptest {
namespace {

// Runs on real time, unlike the other pointer tests. The override must come after the base SetUp
// so that its clock setting is the one that stays.
class StressTest : public GuestPointerTest {
protected:
    void SetUp() override {
        GuestPointerTest::SetUp();
        imapSetClock(nullptr);  // every thread reads the clock
    }
};

TEST_F(StressTest, InputThreadsAgainstTheTick) {
    auto* skill = add(std::make_unique<ImapControlMOBASkill>());
    skill->x = 80, skill->y = 70, skill->cancelX = 90, skill->cancelY = 90;
    skill->keyActivate = imapMakeKeyBindings("Q", "");
    skill->gamepadStick = "LeftStick";
    skill->tweaks = 1;
    auto* dpad = add(std::make_unique<ImapControlMOBADpad>());
    dpad->x = 20, dpad->y = 80, dpad->originX = 50, dpad->originY = 50;
    auto* script = add(std::make_unique<ImapControlScript>());
    // An endless loop that puts two fingers down and lifts them again on alternate turns, so the
    // script keeps changing slots for as long as E is held.
    script->commands = {"loop", "touch 10 10 20 20", "wait 0", "touch", "loopend", "onrelease", "tap 50 50 20"};
    script->key = imapMakeKeyBindings("E", "");
    script->enableCondition = "!hidden";
    addTap(40, 40, "GamepadA");
    apply();

    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    // Ticks without a pause, to meet the input threads at as many points as possible.
    threads.emplace_back([&] {
        while (!stop) imapTimerStep();
    });
    threads.emplace_back([&] {
        const int keys[] = {uiKeyCodeFromName("Q"), uiKeyCodeFromName("E")};
        for (int i = 0; !stop; ++i) {
            const int k = keys[i % 2];
            imapHandleEventKey(UI_KEY_EVENT_PRESS, k, 0);
            // Gives the tick a chance to run between press and release, so that some presses are
            // seen as held.
            std::this_thread::yield();
            imapHandleEventKey(UI_KEY_EVENT_RELEASE, k, 0);
        }
    });
    threads.emplace_back([&] {
        for (int i = 0; !stop; ++i) {
            ImapMouseEvent e;
            // The remainders keep the pointer inside 1280 by 720, and the percentages are derived
            // from the same pixels so that both forms agree.
            e.windowX = i % 1280, e.windowY = (i * 7) % 720;
            e.xPercent = e.windowX * 100.0f / 1280, e.yPercent = e.windowY * 100.0f / 720;
            imapProcessMouseEvent(i % 3 == 0 ? 8 : (i % 3 == 1 ? 3 : 9), &e, 0);
        }
    });
    threads.emplace_back([&] {
        for (int i = 0; !stop; ++i) {
            UiGamepadAnalogState s;
            // One state in four is centred, so the stick is both pushed and let go again and
            // again.
            s.leftStickX = (i % 4 == 0) ? 0.0f : 0.7f;
            imapHandleEventGamepadAnalog(0, s, false);
            imapHandleEventKey(i % 2 ? UI_KEY_EVENT_PRESS : UI_KEY_EVENT_RELEASE, UI_KEY_GAMEPAD_A,
                               IMAP_KEY_FLAG_GAMEPAD);
        }
    });
    threads.emplace_back([&] {
        for (int i = 0; !stop; ++i) {
            imapSetTags(i % 2 ? std::unordered_set<std::string>{} : std::unordered_set<std::string>{"hidden"});
            {
                // Hides and shows the script within one hold of the mutex, while imapSetTags above
                // is called without holding it here, so tags change by both routes.
                std::lock_guard lock(g_imap->imapMutex);
                ImapUtils::activateTag("hidden");
                imapEvaluateConditions();
                ImapUtils::deactivateTag("hidden");
                imapEvaluateConditions();
            }
            std::this_thread::yield();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    stop = true;
    // Joining must come before the release: a thread still running could put a finger down
    // afterwards, and the slot count would not have to be 0.
    for (std::thread& t : threads) t.join();
    imapReleaseAllControls();
    EXPECT_EQ(usedSlots(), 0);
}

}  // namespace
}  // namespace imaptest
