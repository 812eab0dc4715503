// Recording fakes of the modules the player window calls (strong definitions
// over their stand-ins), and the knobs that decide their answers.
#pragma once

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"

namespace plrfake {

// Every recorded call in order, as "name(args)".
std::vector<std::string> calls();
void clear();
void record(const std::string& call);
// Only the calls whose text starts with `prefix`.
std::vector<std::string> callsOf(const std::string& prefix);

struct Knobs {
    bool shortcutTakesKey = false;
    bool macroShortcutTakesKey = false;
    bool editorTakesKey = false;
    bool shortcutTakesMouse = false;
    bool editorCapturesGamepad = false;
    bool macroPlaying = false;
    bool gamepadMouseMode = false;
    std::set<int> pressedKeys;
    // imgdUpdateScreenPoint waits until released.
    std::atomic<bool> holdScreenPoint{false};
    // What the shortcut module recorded (UTF-8).
    std::string shortcutCombo;
};
Knobs& knobs();
void reset();

// The backend's calls that the window makes.
class RecordingBackend : public PlrBackend {
public:
    void muteUnmuteVolume() override;
    void checkSplitAdAndSetFullScreen(bool fullScreen) override;
    void temporarilyToggleSplitAds(bool enable, bool fromEditor) override;
    void resetSplitAdsState() override;
    void shake() override;
    void onRestoreClicked() override;
    void enableEcoMode(bool enable) override;
    void enableEcoMode(bool enable, int fps) override;
    void setEcoModeMaxFps(int fps) override;
    void forceMuteUnmute(bool mute) override;
    void onLockMouseCursorClicked() override;
    void onRotateClicked() override;
    void setAirplaneModeSetting(bool enable) override;
    void takeScreenshot() override;
    void onTrimMemoryClicked() override;
    void installApkFromFile(const QUrl& file) override;
    void enableMuteModeForRunningInstances(bool mute) override;
    void showChatWindow() override;
    int getAdsScreenWidth() override { return adsWidth; }
    int adsWidth = 0;
    void setGameOrientation(const QString& orientation) override;
    bool isGameOrientationSupported() override { return gameOrientation; }
    bool gameOrientation = false;
};

// A started window with the recording backend in place, the player Ready and
// the fakes cleared; the started window comes from the including test.
class RecordingTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset();
        saved_ = g_plr->plrBackend;
        g_plr->plrBackend = &backend_;
        g_plr->isHidden = false;
        plrSetState(Ready);
    }
    void TearDown() override {
        g_plr->plrBackend = saved_;
        g_plr->isHidden = false;
        plrSetState(Initializing);
    }
    RecordingBackend backend_;
    PlrBackend* saved_ = nullptr;
};

}  // namespace plrfake
