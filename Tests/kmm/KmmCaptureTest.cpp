// Key capture, display texts and the state the key-map module shares with the
// player window, the runtime, the overlay and the editor.
#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include <QCoreApplication>
#include <QVariant>
#include <QWindow>

#include <filesystem>

#include "GuiTestSupport.h"
#include "KmmFakes.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "kmm/KmmBackend.h"
#include "ui/UiKeyNames.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

namespace kmmtest {
namespace {
// The kmmEditor and kmmOverlay functions below append to these four lists, and SetUp clears them,
// so a test sees just the calls it caused itself.
std::vector<QString> g_assigned;
std::vector<std::string> g_rebuilds;  // the selected scheme's name at each rebuild
std::vector<bool> g_crosshairs;
std::vector<std::pair<std::vector<int>, int>> g_popups;
}  // namespace
}  // namespace kmmtest

// The side bar's part: records the choice it is told.
class KmmFakeSidebar : public QObject {
    Q_OBJECT
public:
    std::vector<bool> calls;
    // Q_INVOKABLE makes the method callable by name; such a call must pass a QVariant, since the
    // parameter type is part of the signature.
    Q_INVOKABLE void fToggleGamepadControlsState(const QVariant& selected) { calls.push_back(selected.toBool()); }
};

void kmmEditorAssignGamepadKey(const QString& text) { kmmtest::g_assigned.push_back(text); }
void kmmOverlayRebuild(KmmCfg& cfg) {
    kmmtest::g_rebuilds.push_back(cfg.hasSelectedScheme() ? cfg.selectedScheme().name.toStdString() : "");
}
void kmmOverlayShowCrosshair(bool show) { kmmtest::g_crosshairs.push_back(show); }
void kmmOverlayShowSmartScrollPopup(const std::vector<int>& entries, int index) {
    kmmtest::g_popups.emplace_back(entries, index);
}

namespace kmmtest {
namespace {

int code(const char* name) { return uiKeyCodeFromName(name); }

KmmCfg cfgOf(const std::string& text) { return KmmCfg("p", boost::json::parse(text)); }

std::string pan(const std::string& key, const std::string& alt) {
    return R"({"Type":"Pan","X":50,"Y":50,"KeyStartStop":")" + key + R"(","KeyStartStop_alt1":")" + alt + R"("})";
}

// Controls and images are comma-separated JSON objects without the brackets; an empty text gives
// an empty array.
std::string cfgText(const std::string& controls, const std::string& images = "") {
    return R"({"MetaData":{"ParserVersion":"17"},"ControlSchemes":[{"Name":"S","BuiltIn":false,"Selected":true,)"
           R"("GameControls":[)" +
           controls + R"(],"Images":[)" + images + R"(]}],"Strings":{}})";
}

class KmmCapture : public testing::Test {
protected:
    // The configuration is set up once from an empty file and shared by the suite's tests. It has
    // to exist before SetUp runs, because SetUp writes a setting to it.
    static void SetUpTestSuite() {
        const std::string path = tvxtest::testRoot() + "/kmm-capture.conf";
        tvxtest::writeFile(path, "");
        ASSERT_EQ(confInit(path, false, false), 0);
    }
    static void TearDownTestSuite() { confDiscard(); }
    void SetUp() override {
        tvxtest::guiApp();
        xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", tvxtest::testRoot() + "/data");
        XplLock lock(g_kmm->lock);
        g_kmm->comboCaptureActive = false;
        g_kmm->capturedCombo.clear();
        g_kmm->capturedGamepadKeys.clear();
        g_kmm->gameControlsState.clear();
        g_kmm->gamepadConnected = false;
        g_kmm->activePackage.clear();
        g_kmm->activeCfg = KmmCfg();
        // GamepadAttachAndDetach stores the address of a local window here, and a pointer kept
        // past that test would dangle.
        g_kmm->mainWindow = nullptr;
        g_assigned.clear();
        g_rebuilds.clear();
        g_crosshairs.clear();
        g_popups.clear();
        // Two tests switch detection off in the shared configuration, so it is switched on again
        // for the next one.
        confSetBool("tvx.enable_gamepad_detection", true);
    }
    void press(const char* key, int type = UI_KEY_EVENT_PRESS, uint16_t flags = 0) {
        EXPECT_FALSE(kmmRecordComboKey(type, code(key), flags)) << "a capture never consumes the key";
    }
    void release(const char* key) { press(key, UI_KEY_EVENT_RELEASE); }
};

TEST_F(KmmCapture, HeldCombinationShowsTheLastTwoKeys) {
    press("A");
    EXPECT_EQ(kmmGetCurrentCombo(), "") << "nothing is recorded while capture is off";
    kmmSetComboCaptureActive(true);
    press("Ctrl");
    EXPECT_EQ(kmmGetCurrentCombo(), "Ctrl");
    press("Shift");
    // The keys are now held in the order Ctrl, Shift, A and the text shows the last two. Releasing
    // Shift takes it out of the middle, which brings Ctrl back as "Ctrl + A".
    press("A");
    EXPECT_EQ(kmmGetCurrentCombo(), "Shift + A");
    release("Shift");
    EXPECT_EQ(kmmGetCurrentCombo(), "Ctrl + A");
    // None of the next three presses may enter the list. A second A would give "A + A", and a
    // recorded Esc or B would push Ctrl out of the text.
    press("A");  // a repeat of a held key
    press("Esc");
    press("B", UI_KEY_EVENT_PRESS, 0x10);  // a Windows key held
    EXPECT_EQ(kmmGetCurrentCombo(), "Ctrl + A");
    kmmSetComboCaptureActive(false);
    release("A");
    EXPECT_EQ(kmmGetCurrentCombo(), "Ctrl + A") << "turning capture off keeps what was recorded";
    kmmSetComboCaptureActive(true);
    release("A");
    release("Ctrl");
    EXPECT_EQ(kmmGetCurrentCombo(), "");
}

TEST_F(KmmCapture, GamepadButtonsReachTheEditor) {
    // Each recorded press hands the editor the last two buttons held: A alone, then A with
    // LTrigger, then LTrigger with X. GamepadStart adds no text and takes no place in the later
    // ones, and the releases hand over nothing.
    kmmCaptureKey("GamepadA", true);
    kmmCaptureKey("GamepadStart", true);
    kmmCaptureKey("GamepadLTrigger", true);
    kmmCaptureKey("GamepadX", true);
    kmmCaptureKey("GamepadLTrigger", false);
    kmmCaptureKey("GamepadX", false);
    kmmCaptureKey("GamepadA", false);  // the list is empty: nothing handed
    EXPECT_EQ(g_assigned,
              (std::vector<QString>{"GamepadA", "GamepadA + GamepadLTrigger", "GamepadLTrigger + GamepadX"}));
    g_assigned.clear();
    confSetBool("tvx.enable_gamepad_detection", false);
    kmmCaptureKey("GamepadB", true);
    EXPECT_TRUE(g_assigned.empty()) << "gamepad detection is off";
}

TEST_F(KmmCapture, DisplayTexts) {
    // A suffix after the dot is kept while the name before it is translated, so "GamepadA.2"
    // becomes "A.2". Names without a text of their own, such as GamepadStart and OemBackSlash,
    // come back unchanged.
    const std::pair<const char*, const char*> names[] = {
        {"GamepadRStickUp", "RS Up"},
        {"GamepadRStickUp.3", "RS Up.3"},
        {"GamepadA.2", "A.2"},
        {"LeftStick", "Left stick"},
        {"GamepadStart", "GamepadStart"},
        {"Delete", "Delete key"},
        {"F5", "F5"},
        {"Oem1", ";"},
        {"OemMinus", "-"},
        {"OemBackSlash", "OemBackSlash"},
        {"", ""},
    };
    for (const auto& [name, text] : names) EXPECT_EQ(kmmKeyDisplayName(name), text) << name;
    EXPECT_EQ(kmmComboToDisplayText("Ctrl+ GamepadLTrigger"), "Ctrl + LT");
    // The text is split at each plus, the pieces are trimmed and empty ones dropped: GamepadB and
    // Oem2 are left, translated to "B" and "/" and joined with " + ".
    EXPECT_EQ(kmmComboToDisplayText("+GamepadB++Oem2 "), "B + /");
    EXPECT_EQ(kmmComboToDisplayText(""), "");
}

// A name stays as it is while no existing name begins with it, ignoring case. Otherwise the number
// is one above the highest found in the form "S (n)", so "S (3)" leads to "S (4)". "Sx", "S (x)",
// "S(5)" and "S (-2)" carry no usable number, and counting starts at 1.
TEST_F(KmmCapture, UniqueSchemeNames) {
    const struct {
        QStringList existing;
        const char* name;
        const char* unique;
    } cases[] = {
        {{}, "S", "S"},         {{"Other"}, "S", "S"},     {{"S", "S (3)"}, "S", "S (4)"},
        {{"Sx"}, "S", "S (1)"}, {{"s (2)"}, "S", "S (3)"}, {{"S (x)", "S(5)", "S (-2)"}, "S", "S (1)"},
    };
    for (const auto& c : cases) EXPECT_EQ(kmmMakeUniqueSchemeName(c.existing, c.name), c.unique) << c.name;
}

// State 0 picks KeyStartStop and state 1 picks KeyStartStop_alt1, each as display text. A scheme
// with no Pan, or with an image, gives false. With both keys empty the result is true but the text
// stays untouched, so a true result does not prove that a text was written.
TEST_F(KmmCapture, PanToggleKeyText) {
    std::string text = "kept";
    EXPECT_FALSE(kmmGetPanToggleKeyText(text)) << "no selected scheme";
    const struct {
        std::string cfg;
        int state;
        bool result;
        const char* text;
    } cases[] = {
        {cfgText(R"({"Type":"Tap","X":1,"Y":1,"Key":"A"})"), 0, false, "kept"},
        {cfgText(pan("Ctrl + F1", "GamepadLTrigger"), R"({"ImageId":"i","ImageType":"t"})"), 0, false, "kept"},
        {cfgText(pan("Ctrl + F1", "GamepadLTrigger")), 0, true, "Ctrl + F1"},
        {cfgText(pan("Ctrl + F1", "GamepadLTrigger")), 1, true, "LT"},
        {cfgText(pan("", "")), 0, true, "kept"},
    };
    for (const auto& c : cases) {
        {
            XplLock lock(g_kmm->lock);
            g_kmm->activePackage = "p";
            g_kmm->activeCfg = cfgOf(c.cfg);
            kmmtest::setGameControlsState("p", c.state);
        }
        // Starting from "kept" tells a call that leaves the text alone from one that empties it.
        text = "kept";
        EXPECT_EQ(kmmGetPanToggleKeyText(text), c.result) << c.cfg;
        EXPECT_EQ(text, c.text) << c.cfg;
    }
}

TEST_F(KmmCapture, CrosshairImagesStayInTheirFolders) {
    std::error_code ec;
    fs::remove_all(kmmCfgDir(), ec);
    tvxtest::writeFile((kmmCfgDir() / "Crosshair" / "both.png").string(), "x");
    tvxtest::writeFile((kmmCfgDir() / "Crosshair_temp" / "both.png").string(), "x");
    tvxtest::writeFile((kmmCfgDir() / "Crosshair_temp" / "picked.png").string(), "x");
    tvxtest::writeFile((kmmCfgDir() / "secret.png").string(), "x");
    // With the same name in both folders, Crosshair wins over Crosshair_temp.
    EXPECT_EQ(kmmGetCrosshairFolder("both.png"), (kmmCfgDir() / "Crosshair" / "both.png").string());
    EXPECT_EQ(kmmGetCrosshairFolder("picked.png"), (kmmCfgDir() / "Crosshair_temp" / "picked.png").string());
    // secret.png does exist one level up, so an empty result for it shows that the path was
    // refused and not merely that no file was found.
    for (const char* name : {"none.png", "", "..", "../secret.png", "..\\secret.png"})
        EXPECT_EQ(kmmGetCrosshairFolder(name), "") << name;
}

TEST_F(KmmCapture, GamepadAttachAndDetach) {
    QWindow window;
    // The window becomes the side bar's parent and deletes it, hence the plain new. The module is
    // given just the window, so the side bar has to be reached through it.
    auto* sidebar = new KmmFakeSidebar;
    sidebar->setObjectName("sidebar");
    sidebar->setParent(&window);
    {
        XplLock lock(g_kmm->lock);
        g_kmm->mainWindow = &window;
        g_kmm->activePackage = "p";
        g_kmm->gameControlsState = {{"p", 0}, {"q", 0}};
    }
    kmmSetGamepadConnectedState(true);
    EXPECT_TRUE(kmmIsGamepadConnected());
    // Both packages start at 0; attaching moves q to 1 and the active p to 3. Package r had no
    // entry and must not gain one, which is checked with count because operator[] would insert it.
    EXPECT_EQ(kmmtest::gameControlsState()["q"], 1);
    EXPECT_EQ(kmmtest::gameControlsState()["p"], 3) << "the app in front switches at its next foreground switch";
    EXPECT_EQ(kmmtest::gameControlsState().count("r"), 0u);
    EXPECT_TRUE(sidebar->calls.empty());
    kmmSetGamepadConnectedState(false);
    kmmSetGamepadConnectedState(false);
    EXPECT_FALSE(kmmIsGamepadConnected());
    EXPECT_EQ(sidebar->calls, std::vector<bool>{false}) << "told once";
    EXPECT_EQ(kmmtest::gameControlsState()["p"], 0);
    EXPECT_EQ(kmmtest::gameControlsState()["q"], 0);
    // The window is destroyed at the end of the test, so the module must let go of its address
    // first.
    kmmtest::setMainWindow(nullptr);
}

TEST_F(KmmCapture, KeyMappingToggleReachesTheRuntime) {
    kmmtest::reset();
    kmmSetKeyMappingState(true);
    // The toggle returns the new state: true becomes false, then true again. The runtime hears of
    // the first set as well as both toggles.
    EXPECT_FALSE(kmmToggleKeyMapping());
    EXPECT_TRUE(kmmToggleKeyMapping());
    EXPECT_EQ(kmmtest::record().keyMappingStates, (std::vector<bool>{true, false, true}));
}

TEST_F(KmmCapture, PostsRunLaterOnTheGuiThreadWithTheCurrentKeyMap) {
    // This has to come before the imap calls below, since it connects the runtime's overlay
    // requests to this module's posts.
    kmmInstallOverlayCalls();
    kmmtest::setActiveCfg(cfgOf(cfgText("")));
    kmmPostOverlayUpdate();
    imapPostOverlayUpdate();  // the runtime's request reaches the same post
    EXPECT_TRUE(g_rebuilds.empty()) << "queued even on the GUI thread";
    QCoreApplication::processEvents();
    EXPECT_EQ(g_rebuilds, (std::vector<std::string>{"S", "S"}));
    // Posted while scheme S is still current; the key map is emptied before the queue runs, so an
    // empty name shows that the task reads the key map late.
    kmmPostOverlayUpdate();
    kmmtest::setActiveCfg(KmmCfg());
    imapShowCrosshair(true);
    imapShowSmartScrollPopup({2, 5}, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(g_rebuilds.back(), "") << "the key map current when the task runs";
    EXPECT_EQ(g_crosshairs, std::vector<bool>{true});
    ASSERT_EQ(g_popups.size(), 1u);
    EXPECT_EQ(g_popups[0].first, (std::vector<int>{2, 5}));
    EXPECT_EQ(g_popups[0].second, 1);
}

TEST_F(KmmCapture, BackendSlotsAndProperties) {
    kmmRegisterBackend();
    KmmBackend* backend = g_kmm->backend;
    ASSERT_NE(backend, nullptr);
    kmmRegisterBackend();
    EXPECT_EQ(g_kmm->backend, backend) << "made once";
    int clipboardSignals = 0;
    QObject::connect(backend, &KmmBackend::clipboardTextChanged, [&] { ++clipboardSignals; });
    kmmSetClipboardText("copied");
    EXPECT_EQ(backend->property("clipboardText").toString(), "copied");
    EXPECT_EQ(clipboardSignals, 1);
    kmmInstallOverlayCalls();
    {
        XplLock lock(g_kmm->lock);
        g_kmm->activePackage = "p";
        g_kmm->activeCfg = cfgOf(cfgText(pan("F1", "GamepadA")));
    }
    EXPECT_TRUE(backend->property("hasGamepadControls").toBool());
    EXPECT_TRUE(backend->setProperty("gamepadControlsSelected", true));
    EXPECT_EQ(kmmtest::gameControlsState()["p"], 1);
    EXPECT_TRUE(backend->property("gamepadControlsSelected").toBool());
    confSetBool("tvx.enable_gamepad_detection", false);
    EXPECT_FALSE(backend->property("gamepadControlsSelected").toBool()) << "only with gamepad detection on";
    // The rebuild was queued by the property write, so the queue must run before the count is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(g_rebuilds.size(), 1u) << "the choice redraws the overlay";
    // Calling isEditing with true turns key capture on, so it must come before the press;
    // kmmEditorClose turns it off again.
    QMetaObject::invokeMethod(backend, "isEditing", Q_ARG(bool, true));
    press("Ctrl");
    QString combo;
    QMetaObject::invokeMethod(backend, "getCurrentCombo", Q_RETURN_ARG(QString, combo));
    EXPECT_EQ(combo, "Ctrl");
    QMetaObject::invokeMethod(backend, "kmmEditorClose");
    EXPECT_FALSE(kmmtest::comboCaptureActive());
    QString keys;
    QMetaObject::invokeMethod(backend, "getKeyList", Q_RETURN_ARG(QString, keys), Q_ARG(QString, "GamepadA+GamepadB"));
    EXPECT_EQ(keys, "A + B");
}

}  // namespace
}  // namespace kmmtest

#include "KmmCaptureTest.moc"
