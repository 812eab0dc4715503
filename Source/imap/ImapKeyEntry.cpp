// The key and text entry points: a unit of their own so that a program may
// bring its own (the player's handler tests record them).
#include "imap/ImapRuntime.h"
#include "vmsg/Inp.h"

using Lock = std::lock_guard<XplRecursiveMutex>;

int imapHandleEventKey(UiKeyEventType type, int key, uint16_t flags) {
    ImapGlobal& g = *g_imap;
    Lock lock(g.imapMutex);
    if (type == UI_KEY_EVENT_PRESS) {
        // Insert fails for a key that is already down, so a repeated press ends here, before the
        // controls or the guest see it.
        if (!g.pressedKeys.insert(key).second) return 0;
    } else if (type == UI_KEY_EVENT_RELEASE) {
        if (g.pressedKeys.erase(key) == 0) return 0;
    }
    // Tested ahead of inputEnabled and the bindings, so these keys go to the guest even while the
    // controls get no input.
    if (key == UI_KEY_ESC || g.textEditMode) {
        imapSendKeyToGuest(key, type == UI_KEY_EVENT_PRESS);
        return 0;
    }
    if (flags & IMAP_KEY_FLAG_GAMEPAD) {
        if (!g.gamepadDetection) return 0;
        if (!imapGamepadKeyPath(type, key, flags)) return 0;
    }
    if (!g.inputEnabled) return 0;
    // A key taken here ends here: the guest does not get it. With dontForwardKeys set, that holds
    // for unbound keys too.
    if (g.keyMappingEnabled && (imapIsKeyBound(key) || g.dontForwardKeys)) {
        imapForEachEnabledRt([&](ImapRt* rt) { rt->onKeyEvent(type, key, flags); });
        // Ctrl sent to the guest for a shortcut must be lifted here, as a bound Ctrl's own release
        // stops at the controls.
        if (type == UI_KEY_EVENT_RELEASE && key == UI_KEY_CTRL && g.ctrlForwarded) {
            imapSendKeyToGuest(UI_KEY_CTRL, false);
            g.ctrlForwarded = false;
        }
        imapFlushIfDirty();
        return 0;
    }
    if ((key == UI_KEY_A || key == UI_KEY_C || key == UI_KEY_V) && (flags & IMAP_KEY_FLAG_CTRL) && !g.ctrlForwarded) {
        imapSendKeyToGuest(UI_KEY_CTRL, type == UI_KEY_EVENT_PRESS);
        g.ctrlForwarded = true;
    }
    imapSendKeyToGuest(key, type == UI_KEY_EVENT_PRESS);
    return 0;
}

int imapHandleEventIme(const std::string& text) {
    Lock lock(g_imap->imapMutex);
    inpSendText(text);
    return 0;
}
