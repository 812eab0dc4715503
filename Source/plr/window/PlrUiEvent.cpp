// The navigation and volume UI events of the macro layer and synced
// instances. Its own unit, so that a test may bring its own.
#include "imap/Imap.h"
#include "plr/PlrBackend.h"
#include "plr/PlrBackendPost.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "vmsg/Inp.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

void sendKey(uint32_t scanCode) {
    inpSendKey(scanCode, true);
    inpSendKey(scanCode, false);
}

void volumeStep(bool up) {
    struct Levels {
        bool found = false;
        int current = 0;
        int maximum = 0;
    };
    Levels levels;
    auto read = [] {
        Levels l;
        if (QObject* bar = plrMainChild("sidebar")) {
            l.found = true;
            l.current = bar->property("pCurrentVolumeLevel").toInt();
            l.maximum = bar->property("pMaxVolumeLevel").toInt();
        }
        return l;
    };
    if (!plrReadOnGui(read, &levels, "plrInjectUiEvent") || !levels.found) return;
    if (up && levels.current == levels.maximum) {
        XLOGW(kLogModule, "Current volume already maximum!");
        return;
    }
    if (!up && levels.current == 0) {
        XLOGW(kLogModule, "Current volume already minimum!");
        return;
    }
    if (g_plr->plrBackend) g_plr->plrBackend->requestSetVolume(false, levels.current + (up ? 1 : -1), levels.maximum);
}
}  // namespace

void plrInjectUiEvent(int eventCode) {
    switch (eventCode) {
        case 0: sendKey(0xE06A); break;
        case 1: sendKey(0xE010); break;
        case 2: sendKey(0xE019); break;
        case 3: volumeStep(true); break;
        case 4: volumeStep(false); break;
        case 5:  // performed only: where the shake came from, it was mirrored and recorded
            imapHandleEventKey(UI_KEY_EVENT_PRESS, UI_KEY_SHAKE, 0);
            imapHandleEventKey(UI_KEY_EVENT_RELEASE, UI_KEY_SHAKE, 0);
            plrBackendStartWorker("shake", plrShakeWindow);
            break;
        default: break;
    }
}
