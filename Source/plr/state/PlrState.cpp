// The player record and the operations on the player state.
#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

#include <condition_variable>
#include <future>
#include <mutex>
#include <new>
#include <ostream>
#include <thread>

#include "bridge/client/BridgeClient.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "hst/Hst.h"
#include "mns/Mns.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrHcall.h"
#include "vmsg/Vmsg.h"
#include "xpl/Xpl.h"

namespace {
// Owns the process-wide player record and the operations that change it, with separate locks for
// the state, the ads object, the shutdown list and the GUI answer. plrSetState is the centre: a
// change of state is passed on to the waiting services, the log tag and the bridge client, and a
// stop also ends the waits for Ready and for the first frame. The GUI answer is a one-shot promise
// that must be reset before each question.
constexpr int kLogModule = XLOG_MODULE_PLR;

struct FirstFrame {
    std::mutex mutex;
    std::condition_variable changed;
    // While this is false, waiters return at once, since no frame is due.
    bool expected = false;
    bool drawn = false;
    bool stopping = false;
};
FirstFrame& firstFrame() {
    // Never freed, so a thread still waiting at process exit keeps a valid mutex and condition.
    static FirstFrame* f = new FirstFrame;
    return *f;
}
template <typename Change>
void changeFirstFrame(Change change) {
    FirstFrame& f = firstFrame();
    {
        // The flags change under the mutex, so a waiter cannot miss a change between its test and
        // its sleep. The notify comes after the unlock, so a woken waiter need not block on the
        // mutex again.
        std::lock_guard lock(f.mutex);
        change(f);
    }
    f.changed.notify_all();
}
}  // namespace

void plrExpectFirstFrame() {
    changeFirstFrame([](FirstFrame& f) { f.expected = true; });
}

void plrFirstFrameDrawn() {
    XLOGI(kLogModule, "The main window's first frame is drawn");
    changeFirstFrame([](FirstFrame& f) { f.drawn = true; });
}

// True only if the frame is drawn. False can mean that the bound ran out, that no frame was
// expected, that the player is stopping, or that the GUI thread asked too early.
bool plrWaitForFirstFrame(std::chrono::milliseconds bound) {
    FirstFrame& f = firstFrame();
    std::unique_lock lock(f.mutex);
    // The GUI thread draws the frame: it must not wait for it.
    const QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() != app->thread())
        f.changed.wait_for(lock, bound, [&] { return !f.expected || f.drawn || f.stopping; });
    return f.drawn;
}

PlrGlobal::PlrGlobal() = default;

// Built before main and never freed; stays null when the allocation fails.
PlrGlobal* g_plr = new (std::nothrow) PlrGlobal;

// A copy: the state may change as soon as the lock is released.
PlrState plrGetState() {
    XplLock lock(g_plr->stateMutex);
    return g_plr->state;
}

// The returned pointer shares ownership, so the object outlives a replacement made while the
// caller uses it.
std::shared_ptr<InterstitialAds> plrGetInterstitialAds() {
    XplLock lock(g_plr->interstitialAdsMutex);
    return g_plr->interstitialAds;
}

std::shared_ptr<InterstitialAds> plrSetInterstitialAds(std::shared_ptr<InterstitialAds> ads) {
    XplLock lock(g_plr->interstitialAdsMutex);
    // After the swap the parameter holds the previous object. It goes back to the caller, so its
    // destructor does not run under this lock.
    g_plr->interstitialAds.swap(ads);
    return ads;
}

void plrSetState(PlrState newState) {
    // Held for the whole transition, so the side effects of two changes cannot interleave.
    XplLock lock(g_plr->stateMutex);
    // Setting the same state again has no effects, so a repeated Stopping writes no second stop
    // entry.
    if (newState == g_plr->state) return;
    g_plr->state = newState;
    // The waits for the guest, for the renderer and for Ready end at once on a stop.
    gcallSetStopping(newState == Stopping);
    vmsgSetStopping(newState == Stopping);
    hstSetStopping(newState == Stopping);
    changeFirstFrame([&](FirstFrame& f) { f.stopping = newState == Stopping; });
    if (newState == Stopping) {
        try {
            // Releases whoever waits for Ready with -1. A promise takes one value only, so
            // set_value throws if Ready has already been given.
            g_plr->readyPromise.set_value(-1);
        } catch (const std::future_error&) {
            // Ready came first.
        }
    }
    xlogSetTag(xstrFmt("{} [{}]", g_plr->instanceName, newState));
    if (g_plr->bridgeClient) {
        bridgeOnInstanceStateUpdatedRpc(g_plr->bridgeClient, g_plr->instanceName.c_str(), int(newState),
                                        g_plr->stateReason.c_str());
    }
    if (newState == Stopping && !g_plr->isWarmup && g_plr->instanceSelected) {
        // The stop entry of the shared macro log; the store and the log may be
        // slow, so the transition does not wait for them.
        std::thread([] {
            std::string displayName = confGetInstanceString("display_name");
            mnsLogMacroEvent(QDateTime::currentDateTime(), displayName, displayName, 1, true, true);
        }).detach();
    }
}

// Takes an int, so a number outside the five states can arrive; it ends at the fatal break after
// the switch.
std::string plrStateToString(int state) {
    switch (state) {
        case Initializing: return "Initializing";
        case StartingKernel: return "StartingKernel";
        case StartingAndroid: return "StartingAndroid";
        case Ready: return "Ready";
        case Stopping: return "Stopping";
        default: break;
    }
    XPL_FATAL_BREAK(kLogModule, "plrStateToString");
    return "";
}

std::ostream& operator<<(std::ostream& os, PlrState state) { return os << plrStateToString(state); }

void plrNotifyInstanceConfigurationChanged() {
    if (g_plr->bridgeClient) bridgeOnInstanceConfigurationChangedRpc(g_plr->bridgeClient, g_plr->instanceName.c_str());
}

void plrUpdateListOnShutdown(const char* list) {
    // Split before locking, with null treated as an empty text. The result replaces the former
    // list: "a,b" followed by "c" leaves only "c".
    std::vector<std::string> names = xstrSplit(list ? list : "", ",");
    XplLock lock(g_plr->shutdownListMutex);
    g_plr->shutdownList = std::move(names);
}

bool plrIsInstanceInShutdownList(std::string name) {
    XplLock lock(g_plr->shutdownListMutex);
    for (const std::string& entry : g_plr->shutdownList) {
        // Whole names must match, so "vm1" does not find "vm10".
        if (entry == name) return true;
    }
    return false;
}

// Call this before asking the question, then wait on the returned future. Replacing a promise that
// was never answered makes its old future fail with a broken promise.
std::future<int> plrGuiAnswerReset() {
    XplLock lock(g_plr->guiAnswerMutex);
    g_plr->guiAnswer = std::promise<int>();
    g_plr->guiAnswered = false;
    return g_plr->guiAnswer.get_future();
}

bool plrGuiAnswer(int value) {
    XplLock lock(g_plr->guiAnswerMutex);
    // The first answer wins. A second set_value on the same promise would throw, so the flag is
    // tested and set under one lock.
    if (g_plr->guiAnswered) {
        XLOGW(kLogModule, "%s: answer %d ignored, the question was already answered", __func__, value);
        return false;
    }
    g_plr->guiAnswer.set_value(value);
    g_plr->guiAnswered = true;
    return true;
}

// The guest-call service's one question about the player.
bool plrIsReadyHcall() { return plrGetState() == Ready; }
