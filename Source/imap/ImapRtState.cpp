#include "imap/ImapRtState.h"

#include "imap/ImapUtils.h"
#include "ui/UiKeyNames.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_IMAP;

void parsePositions(ImapRt* rt, const ImapControl& c) {
    imapParsePositionExpr(c.xExpr, rt->xTerms);
    imapParsePositionExpr(c.yExpr, rt->yTerms);
}

// The first key of the binding's primary combination; when only the alternate
// one is set, its first key. 0 without any.
int firstKey(const ImapKeyBinding& binding) {
    for (const ImapKeyCombo& combo : binding)
        if (!combo.empty()) return combo[0];
    return 0;
}

}  // namespace

// --- State

ImapRtState::ImapRtState(ImapControlState& c) : control(&c) {
    parsePositions(this, c);
    ImapUtils::registerKeys(this, c.key);
}

void ImapRtState::onKeyEvent(int, int key, uint16_t) { onUserEvent(key, true); }

void ImapRtState::onUserEvent(int key, bool mayQueue) {
    if (!bindingUsesKey(control->key, key)) return;
    const bool pressed = isBindingPressed(control->key);
    if (mayQueue && control->delay != 0) {
        queue.push_back({pressed ? 1 : 0, imapNowNs()});
        return;
    }
    XLOGFI(kLogModule, "Got State with Key {}, pressed {}", uiKeyNameFromCode(key), pressed ? 1 : 0);
    if (control->model == "Modifier") {
        if (pressed)
            ImapUtils::activateTag(control->name);
        else
            ImapUtils::deactivateTag(control->name);
        imapEvaluateConditions();
    } else if (control->model == "Toggle") {
        if (!pressed) return;
        toggled = !toggled;
        if (toggled)
            ImapUtils::activateTag(control->name);
        else
            ImapUtils::deactivateTag(control->name);
        imapEvaluateConditions();
    } else {
        XLOGFE(kLogModule, "Unexpected Model {}\n", control->model);
    }
}

void ImapRtState::onTimerEvent(const int64_t& now) {
    if (queue.empty()) return;
    const ImapStateEvent e = queue.front();
    const int64_t delayNs = int64_t{control->delay} * 1'000'000;
    int64_t due = e.timeNs + delayNs;
    if (e.timeNs - lastQueuedNs < delayNs) due += delayNs;
    if (now <= due) return;
    queue.pop_front();
    lastQueuedNs = e.timeNs;
    onUserEvent(firstKey(control->key), false);
}

// --- Alias

ImapRtAlias::ImapRtAlias(ImapControlAlias& c) : control(&c) {
    parsePositions(this, c);
    ImapUtils::registerKeys(this, c.keyIn);
    ImapUtils::registerKeys(this, c.keyOut);
}

void ImapRtAlias::onKeyEvent(int type, int key, uint16_t flags) {
    if (forwarding_ || !bindingUsesKey(control->keyIn, key)) return;
    const int out = firstKey(control->keyOut);
    if (out == 0) return;
    forwarding_ = true;
    imapHandleEventKey(static_cast<UiKeyEventType>(type), out, flags);
    forwarding_ = false;
}

// --- Key forwarding

ImapRtSendOriginalKeys::ImapRtSendOriginalKeys(ImapControlSendOriginalKeys& c) : control(&c) {
    parsePositions(this, c);
}

void ImapRtSendOriginalKeys::onKeyEvent(int type, int key, uint16_t) { imapSendKeyToGuest(key, type == 1); }

ImapRtDontForwardKeys::ImapRtDontForwardKeys(ImapControlDontForwardKeys& c) : control(&c) {
    parsePositions(this, c);
    g_imap->dontForwardKeys = true;
}

// --- Callback

ImapRtCallback::ImapRtCallback(ImapControlCallback& c) : control(&c) { parsePositions(this, c); }

// --- Factories

void imapRegisterKeyRtFactories() {
    imapSetRtFactory(ImapControlType::State, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
        return std::make_unique<ImapRtState>(static_cast<ImapControlState&>(c));
    });
    imapSetRtFactory(ImapControlType::Alias, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
        return std::make_unique<ImapRtAlias>(static_cast<ImapControlAlias&>(c));
    });
    imapSetRtFactory(ImapControlType::SendOriginalKeys, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
        return std::make_unique<ImapRtSendOriginalKeys>(static_cast<ImapControlSendOriginalKeys&>(c));
    });
    imapSetRtFactory(ImapControlType::DontForwardKeys, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
        return std::make_unique<ImapRtDontForwardKeys>(static_cast<ImapControlDontForwardKeys&>(c));
    });
    imapSetRtFactory(ImapControlType::Callback, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
        return std::make_unique<ImapRtCallback>(static_cast<ImapControlCallback&>(c));
    });
}
