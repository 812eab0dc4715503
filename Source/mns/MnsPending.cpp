// Until the macro module lands these keep no macro state.
#include "imap/Imap.h"
#include "mns/Mns.h"
#include "mns/MnsMetaData.h"
#include "ui/UiInput.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_MNS;
}

XPL_PENDING void mnsInit(const std::string&, QQuickWindow*) { xplPendingNotice(kLogModule, "mns", __func__); }
XPL_PENDING void mnsLogMacroEvent(QDateTime, std::string activity, std::string, int status, bool, bool) {
    XLOGD(kLogModule, "%s: %s status %d (no macro log yet)", __func__, activity.c_str(), status);
}
XPL_PENDING void mnsSyncStart(const std::string&, const std::string&) {}
XPL_PENDING void mnsSyncStop(const std::string&) {}
XPL_PENDING void mnsOnSyncPauseResumeRequested() {}
XPL_PENDING void mnsOnMacroLogsChanged() {}
XPL_PENDING void mnsOnConfChanged() {}
XPL_PENDING void mnsCloseMacroManagerWindow() {}
XPL_PENDING bool mnsIsPlayingOrSyncing() { return false; }
XPL_PENDING bool mnsIsMacroOrSyncRunning() { return false; }
XPL_PENDING bool mnsPlayStartupMacro() { return false; }
XPL_PENDING void mnsStopMacroOnHomeScreen() {}

// The input path: no macro shortcuts, playback or recording; keys and text go
// straight to the input-map runtime.
XPL_PENDING bool mnsShortcutPressed(uintptr_t, UiKeyEventType, int, uint16_t) { return false; }
XPL_PENDING void mnsHandleKeyEvent(uintptr_t, UiKeyEventType type, int key, uint16_t flags) {
    imapHandleEventKey(type, key, flags);
}
XPL_PENDING void mnsHandleMouseEvent(int type, const UiMouseEvent& event, int wheelDelta) {
    ImapMouseEvent e;
    e.screenX = event.screenX, e.screenY = event.screenY;
    e.windowX = event.windowX, e.windowY = event.windowY;
    e.xPercent = event.percentX, e.yPercent = event.percentY;
    imapProcessMouseEvent(type, &e, wheelDelta);
}
XPL_PENDING void mnsHandleImeEvent(const std::string& line) { imapHandleEventIme(line); }
XPL_PENDING bool mnsIsMacroPlaying() { return false; }
XPL_PENDING void mnsOnSyncPaused() {}
XPL_PENDING void mnsSetSelfInstanceDisplayName(const QString&) {}

// No schedules yet: a removed or renamed macro has none to change.
XPL_PENDING void mnsRemoveMacroSchedules(const QString&) {}
XPL_PENDING void mnsRenameMacroSchedules(const QString&, const QString&) {}
