/*
 * Replaces the functions that the player window calls in other modules, so a test can see which
 * calls were made and decide what they answer. Each recording fake turns its arguments into one
 * line of text and passes it to record(), which appends it to a single log under a mutex, because
 * calls may come from worker threads. Fakes whose answer matters read it from the shared knobs. A
 * test calls reset(), sets knobs, drives the window and then compares calls() or callsOf() with
 * the expected text, so the exact spelling of a line is part of the tests.
 */
#include "PlrWindowFakes.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <thread>

#include "cld/Cld.h"
#include "effect/Effect.h"
#include "gcall/Gcall.h"
#include "imap/Imap.h"
#include "imap/ImapRuntime.h"
#include "imgd/Imgd.h"
#include "kmm/Kmm.h"
#include "mns/Mns.h"
#include "plr/PlrWindow.h"
#include "qst/Qst.h"
#include "ui/UiInput.h"
#include "vmsg/Inp.h"
#include "win/WinInput.h"

namespace plrfake {
namespace {
// Never freed: the backend's detached sender thread may still record a guest
// call while static objects go at exit.
std::mutex& mutex() {
    // Built on first use, which C++ makes thread-safe, so the first caller may be on any thread.
    static std::mutex* m = new std::mutex;
    return *m;
}
// Hands out the log itself, so the caller must hold mutex() for as long as it uses the reference.
std::vector<std::string>& log() {
    static std::vector<std::string>* l = new std::vector<std::string>;
    return *l;
}
// The comma goes in only once something has been written: {"1", "0"} gives "1,0" and an empty list
// gives an empty string.
std::string args(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ",") + p;
    return out;
}
std::string b(bool v) { return v ? "1" : "0"; }
}  // namespace

// The copy is made while the lock is held, so the caller can walk through it while other threads
// go on recording.
std::vector<std::string> calls() {
    std::lock_guard lock(mutex());
    return log();
}
// Empties the log only; the knobs keep their values, which lets a test clear between two steps.
void clear() {
    std::lock_guard lock(mutex());
    log().clear();
}
// Takes the lock itself, and the mutex is not recursive, so it must not be called with the lock
// held.
void record(const std::string& call) {
    std::lock_guard lock(mutex());
    log().push_back(call);
}
// Matches at position 0 only and keeps the order of the calls. Include the opening bracket to get
// one function: "shortcuts" also finds "shortcutsMouse(0)", while "shortcuts(" does not.
std::vector<std::string> callsOf(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& c : calls())
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}
// One object for the whole process, so a knob set in one test stays set until reset().
Knobs& knobs() {
    static Knobs k;
    return k;
}
// Puts the knobs back one by one, because the atomic member makes the struct impossible to assign
// as a whole. A new knob needs its line here too, or its value carries over into the next test.
void reset() {
    Knobs& k = knobs();
    k.shortcutTakesKey = k.macroShortcutTakesKey = k.editorTakesKey = k.shortcutTakesMouse = false;
    k.editorCapturesGamepad = k.macroPlaying = k.gamepadMouseMode = false;
    k.pressedKeys.clear();
    // Also lets go of a thread that is still waiting in imgdUpdateScreenPoint.
    k.holdScreenPoint = false;
    k.shortcutCombo.clear();
    clear();
}

// These overrides do not call PlrBackend, so the log entry is their whole effect.
void RecordingBackend::muteUnmuteVolume() { record("muteUnmuteVolume()"); }
void RecordingBackend::checkSplitAdAndSetFullScreen(bool f) { record("checkSplitAdAndSetFullScreen(" + b(f) + ")"); }
void RecordingBackend::temporarilyToggleSplitAds(bool e, bool f) {
    record("temporarilyToggleSplitAds(" + args({b(e), b(f)}) + ")");
}
void RecordingBackend::resetSplitAdsState() { record("resetSplitAdsState()"); }
void RecordingBackend::shake() { record("shake()"); }
void RecordingBackend::onRestoreClicked() { record("onRestoreClicked()"); }
void RecordingBackend::enableEcoMode(bool e) { record("enableEcoMode(" + b(e) + ")"); }
// Shares its name with the overload above; the argument count tells them apart in the log, as in
// "enableEcoMode(1)" and "enableEcoMode(1,30)".
void RecordingBackend::enableEcoMode(bool e, int fps) {
    record("enableEcoMode(" + b(e) + "," + std::to_string(fps) + ")");
}
void RecordingBackend::setEcoModeMaxFps(int fps) { record("setEcoModeMaxFps(" + std::to_string(fps) + ")"); }
void RecordingBackend::forceMuteUnmute(bool mute) { record("forceMuteUnmute(" + b(mute) + ")"); }
void RecordingBackend::onLockMouseCursorClicked() { record("onLockMouseCursorClicked()"); }
void RecordingBackend::onRotateClicked() { record("onRotateClicked()"); }
void RecordingBackend::setAirplaneModeSetting(bool e) { record("setAirplaneModeSetting(" + b(e) + ")"); }
void RecordingBackend::takeScreenshot() { record("takeScreenshot()"); }
void RecordingBackend::onTrimMemoryClicked() { record("onTrimMemoryClicked()"); }
void RecordingBackend::showChatWindow() { record("showChatWindow()"); }
void RecordingBackend::setGameOrientation(const QString& orientation) {
    record("setGameOrientation(" + orientation.toStdString() + ")");
}
void RecordingBackend::enableMuteModeForRunningInstances(bool mute) {
    record("enableMuteModeForRunningInstances(" + b(mute) + ")");
}
void RecordingBackend::installApkFromFile(const QUrl& file) {
    record("installApkFromFile(" + file.toLocalFile().toStdString() + ")");
}

}  // namespace plrfake

using plrfake::knobs;
using plrfake::record;

namespace {
// The fakes below sit in the global namespace to match the names their callers use, where the
// helpers in plrfake's unnamed namespace cannot be seen.
std::string s(int v) { return std::to_string(v); }
std::string b(bool v) { return v ? "1" : "0"; }
}  // namespace

// The call is logged whatever the knob answers. Unnamed parameters, here the window handle and the
// last number, do not reach the log.
bool plrShortcutsOnKeyEvent(PlrWindowHandle, int type, int key, uint16_t) {
    record("shortcuts(" + s(type) + "," + s(key) + ")");
    return knobs().shortcutTakesKey;
}
bool plrShortcutsOnMouseEvent(PlrWindowHandle, int type) {
    record("shortcutsMouse(" + s(type) + ")");
    return knobs().shortcutTakesMouse;
}
void plrUsageStatsOnInput() { record("usageStats()"); }
bool mnsShortcutPressed(uintptr_t, UiKeyEventType type, int key, uint16_t) {
    record("macroShortcut(" + s(type) + "," + s(key) + ")");
    return knobs().macroShortcutTakesKey;
}
// Pure queries like this one leave no entry, so tests that compare the log need not know how often
// the window asks.
bool mnsIsEditingShortcut() { return false; }
void mnsHandleKeyEvent(uintptr_t, UiKeyEventType type, int key, uint16_t) {
    record("macroKey(" + s(type) + "," + s(key) + ")");
}
void mnsHandleMouseEvent(int type, const UiMouseEvent&, int delta) {
    record("macroMouse(" + s(type) + "," + s(delta) + ")");
}
void mnsHandleImeEvent(const std::string& line) { record("ime(" + line + ")"); }
void mnsHandleUiSetVolume(bool muted, int level, int maxLevel) {
    record("macroVolume(" + b(muted) + "," + s(level) + "," + s(maxLevel) + ")");
}
bool mnsIsPlayingOrSyncing() { return knobs().macroPlaying; }
bool kmmRecordComboKey(int type, int key, uint16_t) {
    record("comboKey(" + s(type) + "," + s(key) + ")");
    // Fixed answer with no knob behind it: the key is never reported as taken here.
    return false;
}
bool kmmEditorOnKeyEvent(uintptr_t, int type, int key, uint16_t) {
    record("editorKey(" + s(type) + "," + s(key) + ")");
    return knobs().editorTakesKey;
}
void kmmEditorOnMouseEvent(int type, const UiMouseEvent&, double, const int[4], double) {
    record("editorMouse(" + s(type) + ")");
}
void kmmEditorOnFocusChanged(bool active) { record("editorFocus(" + b(active) + ")"); }
bool kmmEditorIsCapturingGamepadKey() { return knobs().editorCapturesGamepad; }
void qstUpdateClickForPackage(const std::string& package) { record("questClick(" + package + ")"); }
// A key counts as pressed while its code is in the pressedKeys set.
bool imapIsKeyPressed(int key) { return knobs().pressedKeys.count(key) > 0; }
bool imapIsGamepadMouseMode() { return knobs().gamepadMouseMode; }
int imapHandleEventKey(UiKeyEventType type, int key, uint16_t) {
    record("imapKey(" + s(type) + "," + s(key) + ")");
    return 0;
}
void imapSetWindowFocus(bool focused) { record("imapFocus(" + b(focused) + ")"); }
std::string f(float v) {
    char text[32];
    // Seven significant digits hide the noise of widening a float to double: 0.1f is written as
    // "0.1".
    std::snprintf(text, sizeof text, "%.7g", double(v));
    return text;
}
// One entry holds the whole batch. A point with id 1 at 0.25, 0.5 and state 0 gives "imapTouch([1
// 0.25 0.5 0])", and an empty batch gives "imapTouch()".
int imapHandleEventTouch(const std::vector<ImapTouchPoint>& points) {
    std::string text = "imapTouch(";
    for (const ImapTouchPoint& p : points) text += "[" + s(p.id) + " " + f(p.x) + " " + f(p.y) + " " + s(p.state) + "]";
    record(text + ")");
    return 0;
}
void mnsHandleTabletEvent(const MnsTabletPoint& p) {
    record("mnsPen(" + s(p.id) + "," + f(p.x) + "," + f(p.y) + "," + s(p.type) + ")");
}
void mnsHandleUiShake(int state) { record("mnsShake(" + s(state) + ")"); }
void imapEnableGamepadDetection(bool on) { record("imapGamepadDetection(" + b(on) + ")"); }
void ImapSetGamepadMode(int mode) { record("imapGamepadMode(" + s(mode) + ")"); }
int imapHandleEventMouse(int source, int kind, float x, float y, int delta) {
    record("imapMouse(" + s(source) + "," + s(kind) + "," + f(x) + "," + f(y) + "," + s(delta) + ")");
    return 0;
}
void gcallEnableClickSoundRpc(bool enable) { record("gcallEnableClickSound(" + b(enable) + ")"); }
void gcallEnableInputDebuggingRpc(bool touches, bool pointer) {
    record("gcallEnableInputDebugging(" + b(touches) + "," + b(pointer) + ")");
}
void plrOnboardingCloseWindow() { record("onboardingClose()"); }
void plrShortcutSetRecording(bool recording) { record("shortcutRecording(" + b(recording) + ")"); }
std::string plrShortcutGetCombo() { return knobs().shortcutCombo; }
void plrShortcutListReinit() { record("shortcutListReinit()"); }
int imapHandleEventTablet(const ImapTabletEvent& e) {
    record("imapPen(" + s(int(e.x)) + "," + s(int(e.y)) + "," + s(e.state) + ")");
    return 0;
}
void imapEnableScrollOnEdge(bool on) { record("edgeScroll(" + b(on) + ")"); }
bool imapHandleEventGamepadAnalog(int pad, const UiGamepadAnalogState&, bool child) {
    record("imapAnalog(" + s(pad) + "," + b(child) + ")");
    return true;
}
void effectOnWindowActivate(bool active) { record("effectActivate(" + b(active) + ")"); }
void cldSendGamepadStats(const std::string& package, const std::string& kind, const std::string& name) {
    record("gamepadStats(" + package + "," + kind + "," + name + ")");
}
// Blocks the calling thread while holdScreenPoint is set, checking every 5 ms, so the entry
// appears only after the release. The point is left unchanged, and the log drops its fractions:
// 12.9 is recorded as 12.
void imgdUpdateScreenPoint(float* x, float* y) {
    while (knobs().holdScreenPoint) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    record("screenPoint(" + s(int(*x)) + "," + s(int(*y)) + ")");
}
void gcallSetVolumeRpc(bool mute, int volume) { record("gcallSetVolume(" + b(mute) + "," + s(volume) + ")"); }
void gcallSetClipboardTextRpc(const std::string& text) { record("gcallSetClipboardText(" + text + ")"); }
void gcallSetGamepadStateRpc(bool enabled) { record("gcallSetGamepadState(" + b(enabled) + ")"); }
void gcallLaunchActivityRpc(const std::string& package, const std::string& activity, const std::string& data) {
    record("gcallLaunchActivity(" + package + "," + activity + "," + data + ")");
}
void gcallSetAirplaneModeRpc(bool enable) { record("gcallSetAirplaneMode(" + b(enable) + ")"); }
void gcallTakeScreenshotRpc() { record("gcallTakeScreenshot()"); }
// Only the file, the bridge flag and the source are logged.
void plrInstallApk(const std::string& apk, bool bridge, const std::string&, const std::string& source,
                   const std::string&, const std::string&, bool) {
    record("plrInstallApk(" + apk + "," + b(bridge) + "," + source + ")");
}
int inpSendKey(uint32_t scanCode, bool down) {
    char text[40];
    // The scan code is written in upper-case hex without a prefix: 0x1C going down gives
    // "inpSendKey(1C,1)".
    std::snprintf(text, sizeof text, "inpSendKey(%X,%d)", scanCode, int(down));
    record(text);
    return 0;
}
int imapSetGlWindowParams(int x, int y, int width, int height) {
    record("imapGlWindow(" + s(x) + "," + s(y) + "," + s(width) + "," + s(height) + ")");
    return 0;
}
void imapClearTouchEvents() { record("imapClearTouches()"); }
void gcallSynchronizeTimeRpc() { record("gcallSynchronizeTime()"); }
void plrCheckChargerWarning() { record("chargerWarning()"); }
// The drop's paths and whether the worker ran off the GUI thread; it ends the drop.
void plrGetDropFiles(uintptr_t* drop) {
    std::string paths;
    for (uint32_t i = 0; i < winDragQueryFileCount(*drop); ++i) paths += (i ? "," : "") + winDragQueryFile(*drop, i);
    // Without an application object there is no GUI thread to compare with, and the entry says
    // "worker".
    const bool gui = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    // The paths are read before this ends the drop, and the entry is recorded after it: a test
    // that has waited for the entry can then expect winOpenDropCount() to be 0.
    winDragFinish(*drop);
    record("dropFiles(" + paths + (gui ? ",gui" : ",worker") + ")");
}
