#include "ClbkFakes.h"

#include <sstream>

#include "imap/Imap.h"
#include "mns/Mns.h"
#include "plr/PlrStop.h"
#include "plr/PlrStreamHost.h"
#include "plr/PlrWindow.h"

using plrfake::record;

void tvxtest::FakeBackend::setPlayerLocale(const QString& oldLocale, const QString& newLocale) {
    record("setPlayerLocale", oldLocale.toStdString(), newLocale.toStdString());
}

void plrStopPlayer(bool onlyIfHidden, const std::string& reason, bool discardPendingConf) {
    record(__func__, onlyIfHidden, reason, discardPendingConf);
}
void plrSetEcoMode(bool enable) { record(__func__, enable); }
void plrSetMuted(bool mute) { record(__func__, mute); }
void plrSetGuestVolume(bool mute, int level, int maxLevel) { record(__func__, mute, level, maxLevel); }
void plrResizeWindow(int x, int y, int width, int height) { record(__func__, x, y, width, height); }
void plrInjectUiEvent(int eventCode) { record(__func__, eventCode); }
void plrUpdateWindowTitle() { record(__func__); }
void plrOnboardingReloadMetaData() { record(__func__); }
void plrUpdateMediaGalleryOnSignOut() { record(__func__); }

void mnsSyncStart(const std::string& leader, const std::string& targets) { record(__func__, leader, targets); }
void mnsSyncStop(const std::string& leader) { record(__func__, leader); }
// Widening the pid to 64 bits keeps -1 distinct from all pids; compared as 32 bits it would equal
// 0xffffffff.
bool mnsIsBeingSyncedBy(uint32_t pid) { return tvxtest::syncLeaderPid() == int64_t(pid); }
// Only whether a macro was passed is recorded, since an address differs from run to run.
void mnsOnMetaDataModified(std::shared_ptr<MnsMacroInfo> playedMacro) { record(__func__, playedMacro != nullptr); }
void mnsOnSyncPauseResumeRequested() { record(__func__); }
void mnsOnMacroLogsChanged() { record(__func__); }
void mnsOnConfChanged() { record(__func__); }
void plrStreamConfigurationChanged() { record(__func__); }

int imapHandleEventKey(UiKeyEventType type, int key, uint16_t flags) {
    record(__func__, type, key, flags);
    return 0;
}
int imapHandleEventMouse(int source, int kind, float xPercent, float yPercent, int delta) {
    record(__func__, source, kind, xPercent, yPercent, delta);
    return 0;
}
int imapHandleEventIme(const std::string& text) {
    record(__func__, text);
    return 0;
}
int imapHandleEventTouch(const std::vector<ImapTouchPoint>& points) {
    std::ostringstream out;
    // The stream position is 0 before the first point, so spaces go only between points, and an
    // empty list gives an empty string.
    for (const ImapTouchPoint& p : points)
        out << (out.tellp() > 0 ? " " : "") << "[" << p.id << " " << p.state << " " << p.x << " " << p.y << "]";
    record(__func__, out.str());
    return 0;
}
int imapHandleEventTablet(const ImapTabletEvent& event) {
    record(__func__, event.x, event.y, event.state);
    return 0;
}
