// The runtime core: the state record, the runtime thread and its tick, scheme
// application and the state switches.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <thread>

#include "conf/Conf.h"
#include "imap/ImapControlScroll.h"
#include "imap/ImapExpr.h"
#include "imap/ImapRtTap.h"
#include "imap/ImapRuntime.h"
#include "ui/UiKeyNames.h"
#include "vmsg/Inp.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_IMAP;
// Upper limit for one sleep call. A longer wait is split up, because imapTimerStep loops until its
// deadline.
constexpr int64_t kMaxSleepNs = 864'000'000'000'000;  // ten days

// The steady clock does not jump when the wall time is changed, so deadlines and intervals hold.
int64_t monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void realSleep(int64_t ns) { std::this_thread::sleep_for(std::chrono::nanoseconds(ns)); }

// Atomic because the timer thread calls through these pointers while imapSetClock may replace
// them.
std::atomic<ImapClockFn> g_clock{monotonicNs};
std::atomic<ImapSleepFn> g_sleep{realSleep};

using Lock = std::lock_guard<XplRecursiveMutex>;

}  // namespace

// Never deleted, so the detached timer thread can still reach the state while static objects are
// being destroyed at exit.
ImapGlobal* const g_imap = new ImapGlobal;

int64_t imapNowNs() { return g_clock.load(std::memory_order_relaxed)(); }

// A null argument puts the real function back, each one on its own.
void imapSetClock(ImapClockFn now, ImapSleepFn sleep) {
    g_clock = now ? now : monotonicNs;
    g_sleep = sleep ? sleep : realSleep;
}

// Sets up the state without starting the thread, so ticks can also be driven by hand through
// imapTimerStep or imapTick.
void imapInitState(int32_t fbWidth, int32_t fbHeight, bool imageDetection, bool gamepadDetection) {
    ImapGlobal& g = *g_imap;
    Lock lock(g.imapMutex);
    g.fbWidth = fbWidth;
    g.fbHeight = fbHeight;
    // Stored inverted: 0 means enabled, which is what imapIsImageDetectionEnabled tests for.
    g.imageDetectionDisabled = imageDetection ? 0 : 1;
    g.gamepadDetection = gamepadDetection;
    g.mouseTouchEnabled = true;
    g.inputEnabled = true;
    g.mouseTouch = std::make_unique<ImapTouch>(0.0f, 0.0f, -1);
    imapExprInitOperators();
    for (auto& t : g.autoMouseTouches) t = std::make_unique<ImapTouch>();
    int64_t now = imapNowNs();
    // Starts at 1, so slot 0 is not marked free here. All the others share one time stamp.
    for (int i = 1; i < IMAP_STICK_COUNT; ++i) {
        g.stickFree[i] = true;
        g.stickFreeSinceNs[i] = now;
    }
    imapRegisterRtFactories();
}

void imapInit() {
    imapInitState(confGetInstanceI32("fb_width"), confGetInstanceI32("fb_height"),
                  confGetBool("tvx.enable_image_detection"), confGetBool("tvx.enable_gamepad_detection"));
    // The state and the effect calls are set up before the thread starts, because its first tick
    // already walks the runtimes.
    imapInstallEffectCalls();
    // std::thread raises the system error for an unavailable resource itself.
    std::thread([] {
        for (;;) imapTimerStep();
    }).detach();
}

// Waits one tick length from its own start, then runs a tick. Time spent in the tick is added to
// the period: work of 3 ms delays the next tick by 3 ms, and missed ticks are not made up. The
// clock is read again after each sleep, so a sleep that returns early only causes another one.
void imapTimerStep() {
    int64_t now = imapNowNs();
    // Compares before adding, since the sum would overflow a signed integer near the top of the
    // range; there the deadline stays at INT64_MAX.
    const int64_t deadline = now > INT64_MAX - IMAP_TICK_NS ? INT64_MAX : now + IMAP_TICK_NS;
    while ((now = imapNowNs()) < deadline) g_sleep.load()(std::min(deadline - now, kMaxSleepNs));
    imapTick();
}

// The lock covers the whole tick. The flush comes last so that it follows the changes of all
// runtimes in this tick.
void imapTick() {
    Lock lock(g_imap->imapMutex);
    imapRetryPendingKeys();
    imapForEachEnabledRt([](ImapRt* rt) { rt->onTimerEvent(imapNowNs()); });
    imapFlushIfDirty();
}

// --- Keys

int imapShake() {
    // Holding the recursive lock over both events keeps a tick or other locked input from coming
    // between press and release. The key is the one builtInShake binds.
    Lock lock(g_imap->imapMutex);
    imapHandleEventKey(UI_KEY_EVENT_PRESS, UI_KEY_SHAKE, 0);
    imapHandleEventKey(UI_KEY_EVENT_RELEASE, UI_KEY_SHAKE, 0);
    return 0;
}

bool imapIsKeyBound(int key) {
    auto it = g_imap->keyRuntimes.find(key);
    if (it == g_imap->keyRuntimes.end()) return false;
    // A key whose runtimes are all disabled counts as not bound.
    return std::any_of(it->second.begin(), it->second.end(), imapRtIsEnabled);
}

// Looks for a combination made of exactly this key and the modifiers in `flags`, in any order.
// With flags 0xA (0x2 and 0x8) the wanted set is the key, Ctrl and Shift; a combination of the key
// and Ctrl alone does not match.
bool imapIsKeyComboBound(int key, uint16_t flags) {
    std::vector<int> wanted = {key};
    const std::pair<uint16_t, int> modifiers[] = {
        {0x2, UI_KEY_CTRL}, {0x4, UI_KEY_ALT}, {0x8, UI_KEY_SHIFT}, {0x10, UI_KEY_WINCMD}};
    // When the key is itself a modifier, its own bit must not add it a second time: the stored
    // keys are stripped of duplicates below, so a doubled entry could not match.
    for (const auto& [bit, code] : modifiers)
        if ((flags & bit) && code != key) wanted.push_back(code);
    std::sort(wanted.begin(), wanted.end());
    Lock lock(g_imap->imapMutex);
    for (const auto& [rt, combo] : g_imap->keyCombos) {
        std::vector<int> keys(combo.begin(), combo.end());
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        if (keys == wanted && imapRtIsEnabled(rt)) return true;
    }
    return false;
}

ImapMouseEvent imapGetLastMouseEvent() {
    Lock lock(g_imap->imapMutex);
    return g_imap->lastMouseEvent;
}

// A first filter, not a full test. A combination of several keys passes whatever `key` is, so the
// caller has to check with isComboPressed. A single key must be equal, and unless `type` is 2 it
// is refused while one of its partners is down: if the partners of A include Ctrl, A alone does
// not match while Ctrl is held.
bool keyMatches(const ImapKeyCombo& combo, int key, int type) {
    if (combo.empty()) return false;
    if (combo.size() > 1) return true;
    if (combo[0] != key) return false;
    if (type != 2) {
        auto it = g_imap->comboPartners.find(key);
        if (it != g_imap->comboPartners.end())
            for (int partner : it->second)
                if (g_imap->pressedKeys.count(partner)) return false;
    }
    return true;
}

bool isComboPressed(const ImapKeyCombo& combo) {
    // Needed because all_of is true for an empty range, which would make an unbound combination
    // count as pressed.
    if (combo.empty()) return false;
    return std::all_of(combo.begin(), combo.end(), [](UiKeyCode k) { return g_imap->pressedKeys.count(k) > 0; });
}

bool isBindingPressed(const ImapKeyBinding& binding) {
    return std::any_of(binding.begin(), binding.end(), isComboPressed);
}

bool bindingUsesKey(const ImapKeyBinding& binding, int key) {
    return std::any_of(binding.begin(), binding.end(),
                       [key](const ImapKeyCombo& c) { return std::find(c.begin(), c.end(), key) != c.end(); });
}

// The set of pressed keys is shared, so other controls that use these keys also see them as up
// until they are pressed again.
void imapForgetPressedKeys(const ImapKeyBinding& binding) {
    for (const ImapKeyCombo& combo : binding)
        for (UiKeyCode k : combo) g_imap->pressedKeys.erase(k);
}

bool imapIsKeyPressed(int key) {
    Lock lock(g_imap->imapMutex);
    return g_imap->pressedKeys.count(key) > 0;
}

// --- Scheme application

void imapSetSkillData(const std::unordered_map<std::string, std::vector<double>>& skillData) {
    Lock lock(g_imap->imapMutex);
    g_imap->skillData = skillData;
}

// Replaces the whole scheme under one lock. The controls are borrowed: the runtimes are made over
// them, so the caller must keep them alive until the next call has dropped those runtimes.
void imapSetControls(const std::vector<ImapControl*>& controls, const std::string& package) {
    ImapGlobal& g = *g_imap;
    Lock lock(g.imapMutex);
    imapRegisterRtFactories();
    // Must come while the old runtimes still exist, since it calls abort on them. It takes the
    // lock again, which the recursive mutex allows.
    imapReleaseAllControls();
    // Runtimes point at the built-in models: they go first.
    g.exclusiveOwners.clear();
    g.runtimes.clear();
    // The MOBA records point at runtimes that are gone now.
    g.activeMobaDpad = nullptr;
    g.activeMobaSkill = nullptr;
    g.mouseTouchEnabled = true;
    g.builtInControls.clear();
    // Reset before the new runtimes are made, because imapAddBuiltInControls reads these flags
    // afterwards; a leftover true would hold back a built-in control.
    g.schemeHasZoom = g.schemeHasMouseZoom = g.schemeHasScroll = false;
    g.dontForwardKeys = false;
    g.nativePanEnabled = false;
    g.activeTags.clear();
    g.registeredImages.clear();
    g.positionNames.clear();
    g.comboPartners.clear();
    // These maps hold pointers to runtimes that were just destroyed, so they have to be emptied
    // before a key is looked up again.
    g.keyRuntimes.clear();
    g.keyCombos.clear();
    // The first test needs the exact name, while the other two accept any package that begins with
    // the text, so names with a suffix match as well.
    g.isBrawlStarsPackage = package == "com.supercell.brawlstars";
    g.isFreeFirePackage = package.starts_with("com.dts.freefire");
    g.isMinecraftPackage = package.starts_with("com.mojang.minecraft");
    imapWarnBrokenConditions(controls);
    for (ImapControl* c : controls) {
        if (c == nullptr) continue;
        // A type whose runtime is not built makes none.
        if (std::unique_ptr<ImapRt> rt = c->createRt()) g.runtimes.push_back(std::move(rt));
    }
    imapAddBuiltInControls();
    // Comes last so that the built-in runtimes are there too when the conditions are worked out.
    imapEvaluateConditions();
}

namespace {

// Moving the pointer does not move the control, so what the runtime refers to stays valid. The
// control is kept even if no runtime was made.
void addBuiltIn(std::unique_ptr<ImapControl> control) {
    std::unique_ptr<ImapRt> rt = control->createRt();
    g_imap->builtInControls.push_back(std::move(control));
    if (rt) g_imap->runtimes.push_back(std::move(rt));
}

std::unique_ptr<ImapControl> builtInShake() {
    auto raw = std::make_unique<ImapControlRaw>();
    raw->key.push_back({static_cast<UiKeyCode>(UI_KEY_SHAKE)});
    return raw;
}

// The shake: 20 accelerometer readings 50 ms apart, swinging wider, then back.
void fillShake(ImapRtRaw* rawRt) {
    // One random offset from 0 to 9 serves the whole sequence and stays the same until the
    // controls are set again. With 0 the swing runs 0, 5, -15, 30 and so on up to 225 at the tenth
    // reading, then back down to 0.
    const int r = std::rand() % 10;
    const int p[20] = {-r,        r + 5,      -(r + 15), r + 30,     -(r + 50), r + 75,     -(r + 105),
                       r + 140,   -(r + 180), r + 225,   -(r + 180), r + 140,   -(r + 105), r + 75,
                       -(r + 50), r + 30,     -(r + 15), r + 5,      -r,        0};
    for (int i = 0; i < 20; ++i) {
        ImapRawEvent e;
        e.type = "Tilt";
        e.timeMs = 50 * i;
        // With p = 0, the last reading, x comes to -1. With p = 225 it is 234.81 / -9.81, about
        // -23.9.
        e.tiltX = (p[i] + 9.81) / -9.81;
        e.tiltY = (p[i] + 0.23) / -9.81;
        e.tiltZ = (p[i] + 1.71) / 9.81;
        rawRt->events.push_back(std::move(e));
    }
}

}  // namespace

void imapAddBuiltInControls() {
    ImapGlobal& g = *g_imap;
    if (!g.schemeHasZoom) {
        auto zoom = std::make_unique<ImapControlZoom>();
        zoom->x1 = 30, zoom->y1 = 50, zoom->x2 = 70, zoom->y2 = 50;
        zoom->keyModifier = imapMakeKeyBindings("Ctrl", "");
        addBuiltIn(std::move(zoom));
    }
    if (!g.schemeHasMouseZoom) {
        auto mouseZoom = std::make_unique<ImapControlMouseZoom>();
        mouseZoom->x1 = 30, mouseZoom->y1 = 50, mouseZoom->x2 = 30, mouseZoom->y2 = 70;
        addBuiltIn(std::move(mouseZoom));
    }
    addBuiltIn(builtInShake());
    // Relies on the shake's runtime being the last one added, so nothing may be put between these
    // two lines. The cast is unchecked and needs the Raw factory, which imapSetControls registers
    // beforehand.
    fillShake(static_cast<ImapRtRaw*>(g.runtimes.back().get()));
    if (!g.schemeHasScroll) addBuiltIn(std::make_unique<ImapControlScroll>());
}

void imapReleaseAllControls() {
    ImapGlobal& g = *g_imap;
    Lock lock(g.imapMutex);
    for (size_t i = 0; i < g.runtimes.size(); ++i) {
        ImapRt* rt = g.runtimes[i].get();
        // Scripts keep running while text is edited, but the set of pressed keys is emptied for
        // them as well.
        if (g.textEditMode && imapRtIsScript(rt)) continue;
        rt->abort();
    }
    // Cleared after the loop, so each abort can still see which keys were down.
    g.pressedKeys.clear();
    imapFlushIfDirty();
}

// Sends the guest a release for each key held, unlike imapReleaseAllControls, which only empties
// the set. The caller must hold the lock.
void imapGenerateFakeKeyUps() {
    XPL_ASSERT_HELD(g_imap->imapMutex);
    ImapGlobal& g = *g_imap;
    for (int key : g.pressedKeys) {
        XLOGFD(kLogModule, "Generating fake key up for key {}", uiKeyDisplayName(key));
        imapSendKeyToGuest(key, false);
    }
    g.pressedKeys.clear();
}

// --- State switches

void imapSetWindowFocus(bool focused) {
    ImapGlobal& g = *g_imap;
    Lock lock(g.imapMutex);
    g.inputEnabled = focused;
    // Runtimes hear of the change before the keys and touches are cleared, and the flush follows
    // both. Gaining focus brings back no earlier key: they have to be pressed again.
    imapForEachEnabledRt([focused](ImapRt* rt) { rt->onEnableChanged(focused); });
    if (!focused) {
        imapGenerateFakeKeyUps();
        imapClearTouchEvents();
    }
    imapFlushIfDirty();
}

int imapSetOrientation(int orientation) {
    Lock lock(g_imap->imapMutex);
    g_imap->orientation = orientation;
    return 0;
}

int imapSetGlWindowParams(int x, int y, int width, int height) {
    Lock lock(g_imap->imapMutex);
    g_imap->glX = x;
    g_imap->glY = y;
    g_imap->glWidth = width;
    g_imap->glHeight = height;
    XLOGD(kLogModule, "GL Width %d, GL height %d", width, height);
    return 0;
}

void imapSetHorizontalInsetPercent(double percent) {
    g_imap->horizontalInsetPercent = percent;
    // Evaluated at once, so that a condition that reads the inset does not wait for the next
    // scheme.
    imapEvaluateConditions();
}

void imapEnableScrollOnEdge(bool on) {
    XLOGFD(kLogModule, "Scroll edge enabled: {}", on);
    g_imap->scrollOnEdge = on;
}

void imapEnableGamepadDetection(bool on) { g_imap->gamepadDetection = on; }

bool imapIsTextEditMode() { return g_imap->textEditMode; }
bool imapIsGamepadMouseMode() { return g_imap->gamepadMouseMode; }
bool imapIsImageDetectionEnabled() { return g_imap->imageDetectionDisabled == 0; }
