// The player's forwards to the modules behind them; the device calls are faked
// here (the test's own definitions win over the libraries').
#include <gtest/gtest.h>

#include <QString>

#include "PlrGuardedState.h"
#include "PlrWindowFakes.h"
#include "plr/PlrWindow.h"
#include "ui/Ui.h"

// The fakes in this group each write one line per call to the plrfake log, the name and then the
// arguments as received. A test can so compare the whole log at once and notice a wrong target,
// swapped arguments, a missing call or an extra one. The signatures must match the real functions:
// a different parameter list would make a new overload and leave the real one in use.
void audPlaybackSetDeviceId(uint32_t id) { plrfake::record("audPlaybackSetDeviceId(" + std::to_string(id) + ")"); }
void audCaptureSetDeviceId(uint32_t id) { plrfake::record("audCaptureSetDeviceId(" + std::to_string(id) + ")"); }
void camSetDeviceId(const std::string& name) { plrfake::record("camSetDeviceId(" + name + ")"); }
void effectGetShareData(const std::string& k, const std::string& p) { plrfake::record("effect(" + k + "," + p + ")"); }
void tmapOnGetShareData(const std::string& k, const std::string& p) { plrfake::record("tmap(" + k + "," + p + ")"); }
void gfilterOnGetShareData(const std::string& k, const std::string& p) {
    plrfake::record("gfilter(" + k + "," + p + ")");
}
void effectCheckUpdate(const std::string& uid, const std::string& token) {
    plrfake::record("effectCheckUpdate(" + uid + "," + token + ")");
}

namespace {

using Calls = std::vector<std::string>;

TEST(PlrForwards, DevicesGoToTheAudioAndCameraModules) {
    plrfake::reset();
    plrSetAudioDevice(3, true);
    plrSetAudioDevice(5, false);
    // The accented letters check the conversion from QString: anything but UTF-8 would give bytes
    // that differ from the expected name.
    plrSetCameraDevice(QString::fromUtf8("Caméra intégrée"));
    EXPECT_EQ(plrfake::calls(),
              (Calls{"audPlaybackSetDeviceId(3)", "audCaptureSetDeviceId(5)", "camSetDeviceId(Caméra intégrée)"}));
    EXPECT_TRUE(plrIsCameraSupported(0, "any"));
}

TEST(PlrForwards, ShareDataGoesToEffectsThenTextureMapsThenColourFilter) {
    plrfake::reset();
    plrOnGetShareData("K7", "com.game");
    // The key "0" gets no special treatment. The log also shows that all three modules get one key
    // before the next key starts.
    plrOnGetShareData("0", "com.game");
    EXPECT_EQ(plrfake::calls(), (Calls{"effect(K7,com.game)", "tmap(K7,com.game)", "gfilter(K7,com.game)",
                                       "effect(0,com.game)", "tmap(0,com.game)", "gfilter(0,com.game)"}));
}

TEST(PlrForwards, EffectUpdateHandsTheAccountToTheEffects) {
    plrfake::reset();
    plrCheckEffectUpdate("u1", "tok");
    EXPECT_EQ(plrfake::calls(), (Calls{"effectCheckUpdate(u1,tok)"}));
}

TEST(PlrForwards, MouseButtonDownOnlyForThePressCodes) {
    // The pressed codes are the even numbers from 4 to 12. 14 is even too but gives false, so a
    // plain test for even numbers would not pass.
    const std::pair<int, bool> cases[] = {{4, true},   {6, true},   {8, true},  {10, true}, {12, true},
                                          {3, false},  {5, false},  {7, false}, {9, false}, {11, false},
                                          {13, false}, {14, false}, {0, false}};
    for (auto [code, down] : cases) {
        g_plr->lastMouseEventOnMainWindow = code;
        EXPECT_EQ(plrIsMouseButtonDown(), down) << code;
    }
    g_plr->lastMouseEventOnMainWindow = 0;
}

TEST(PlrForwards, UiBackendStateAndTheForegroundPackage) {
    // g_plr outlives the test while the backend below is a local, so the old pointer has to be
    // back in place before the test returns.
    UiBackend* saved = g_plr->uiBackend;
    g_plr->uiBackend = nullptr;
    EXPECT_FALSE(plrIsEditingTextField()) << "no backend yet";
    EXPECT_FALSE(plrAreShortcutsEnabled());
    UiBackend backend;
    g_plr->uiBackend = &backend;
    // A fresh backend has shortcuts on and no text field in use. Reversing both properties
    // afterwards shows that each call reads the current value.
    EXPECT_TRUE(plrAreShortcutsEnabled());
    EXPECT_FALSE(plrIsEditingTextField());
    backend.setProperty("pIsShortcutsEnabled", false);
    backend.setProperty("pIsEditingTextfield", true);
    EXPECT_FALSE(plrAreShortcutsEnabled());
    EXPECT_TRUE(plrIsEditingTextField());
    g_plr->uiBackend = saved;

    plrtest::setForegroundPackage("com.example.game");
    EXPECT_EQ(plrGetCurrentPackage(), "com.example.game");
    plrtest::setForegroundPackage("");
}

}  // namespace
